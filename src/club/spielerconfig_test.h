// What only the tests reach of spielerconfig: the game itself never calls these.
#pragma once
#include "club/spielerconfig.h"

// Frees the records and forgets that a players file was read, as before the first
// Spieler(): the next read is a first one again. The game never calls it; tests that
// load a world in one process with others put the module back with it.
void Spieler_Config_Zuruecksetzen();

// What only the tests reach of nachspiel: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "club/nachspiel.h"

// A tool the game does not call: the contract countdown of the routine for every club
// but the market; a contract that cannot be offered again keeps its player.
void Team_Vertraege_Abzaehlen();

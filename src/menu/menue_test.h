// What only the tests reach of menue: the game itself never calls these.
#pragma once
#include "menu/menue.h"

// Whether the active manager has ended his turn (cleared when a screen opens).
int Menue_Zug_Beendet();

// The game itself does not call these; only the tests do.
void Menue_Client_Daten_Aktualisieren();

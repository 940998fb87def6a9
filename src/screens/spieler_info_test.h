// What only the tests reach of spieler_info: the game itself never calls these.
#pragma once
#include "screens/spieler_info.h"

// The player the card shows, -1 when it is closed.
int Spieler_Info_Screen_Spieler();

// The game itself does not call these; only the tests do.
// Takes the card off the screen and frees its statistics.
void Spieler_Info_Screen_Schliessen();

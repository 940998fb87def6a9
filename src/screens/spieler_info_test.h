// What only the tests reach of spieler_info: the game itself never calls these.
#pragma once
#include "screens/spieler_info.h"

// The player the card shows, -1 when it is closed.
int Spieler_Info_Screen_Spieler();

// What only the tests reach of spieler_talente: the game itself never calls these.
#pragma once
#include "screens/spieler_talente.h"

// The player the panel shows, -1 when it is closed or shows nobody.
int Spieler_Talente_Screen_Spieler();
// The icon number of an attribute's place on the map, -1 for none.
int Spieler_Talente_Icon(int attribut);

// What only the tests reach of spieler_suche: the game itself never calls these.
#pragma once
#include "screens/spieler_suche.h"

int Spieler_Suche_Seite();

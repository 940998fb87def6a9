// What only the tests reach of spielerliste: the game itself never calls these.
#pragma once
#include "net/spielerliste.h"

int Spielstart_Spielerliste_Offen();
// The number of listed clubs.
int Spielstart_Spielerliste_Anzahl();

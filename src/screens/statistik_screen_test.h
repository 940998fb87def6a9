// What only the tests reach of statistik_screen: the game itself never calls these.
#pragma once
#include "screens/statistik_screen.h"

const char* Staerke_Screen_Zeile(int n);
// The lines the last drawing wrote, for the tests.
int Staerke_Screen_Zeilen();

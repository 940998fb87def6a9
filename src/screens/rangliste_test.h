// What only the tests reach of rangliste: the game itself never calls these.
#pragma once
#include "screens/rangliste.h"

// State for tests.
int Rangliste_Screen_Tab();
int Rangliste_Screen_Anzahl();
int Rangliste_Screen_Offset();
int Rangliste_Screen_Schrittzahl();

// The game itself does not call these; only the tests do.
// The top 30 of the own league system for the current tab; the number taken.
int Rangliste_Screen_Statistik_Sammeln();

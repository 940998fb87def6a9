// What only the tests reach of rangliste: the game itself never calls these.
#pragma once
#include "screens/rangliste.h"

// State for tests.
int Rangliste_Screen_Tab();
int Rangliste_Screen_Anzahl();
int Rangliste_Screen_Offset();
int Rangliste_Screen_Schrittzahl();

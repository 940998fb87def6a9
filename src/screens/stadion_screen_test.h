// What only the tests reach of stadion_screen: the game itself never calls these.
#pragma once
#include "screens/stadion_screen.h"

// The targets the screen works towards (the manager's button states).
int Stadion_Screen_Ziel_Komfort();
int Stadion_Screen_Ziel_Kapazitaet();

// What only the tests reach of spielansicht_sound: the game itself never calls these.
#pragma once
#include "matchview/spielansicht_sound.h"

// The current crowd set, -1 none.
int Spielansicht_Zuschauer_Set();

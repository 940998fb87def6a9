// What only the tests reach of spieler_training2: the game itself never calls these.
#pragma once
#include "screens/spieler_training2.h"

// The amount booked at the start of the open session (0 before).
int Spieler_Training2_Gebucht();

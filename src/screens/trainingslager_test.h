// What only the tests reach of trainingslager: the game itself never calls these.
#pragma once
#include "screens/trainingslager.h"

// The camp chosen on the selection, 0..7.
int Trainingslager_Screen_Lager();

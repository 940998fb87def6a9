// What only the tests reach of optionen: the game itself never calls these.
#pragma once
#include "screens/optionen.h"

// The first row shown.
int Optionen_Screen_Versatz();

// What only the tests reach of spielansicht_zuschauer: the game itself never calls these.
#pragma once
#include "matchview/spielansicht_zuschauer.h"

int Spielansicht_Zuschaueranimationen_Geladen();

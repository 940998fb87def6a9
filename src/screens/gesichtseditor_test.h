// What only the tests reach of gesichtseditor: the game itself never calls these.
#pragma once
#include "screens/gesichtseditor.h"

int Gesichtseditor_Gewaehlt();
// The window's state, for tests: the selected part (-1 none), the grid's part (-1
// closed), the grid's scroll positions.
int Gesichtseditor_Rasterteil();
int Gesichtseditor_Raster_Schritte();

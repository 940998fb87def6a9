// What only the tests reach of vereinseditor: the game itself never calls these.
#pragma once
#include "screens/vereinseditor.h"

// The window's state, for tests: an item's current value, the grid's item (-1 closed),
// page and scroll positions, the field being edited and its text.
int Vereinseditor_Wert(int item);
int Vereinseditor_Rasteritem();
void Vereinseditor_Seite_Setzen(int seite);
int Vereinseditor_Raster_Schritte();
int Vereinseditor_Feld();
char* Vereinseditor_Text();

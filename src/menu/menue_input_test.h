// What only the tests reach of menue_input: the game itself never calls these.
#pragma once
#include "menu/menue_input.h"

// The block of the last snapped cell.
Icon_Raster* Menue_Letzter_Raster_Block();
// Back to the state of a fresh start (no hover icon, nothing dragged or pending).
void Menue_Eingabe_Zuruecksetzen();

// What only the tests reach of resf: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "gfx/resf.h"

int Resf_Eintrag_Gueltig(int slot, int eintrag);

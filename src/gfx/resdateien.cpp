#include "gfx/resdateien.h"

int Resdateien_Oeffnen() { return 1; }
void Resdateien_Schliessen() {}

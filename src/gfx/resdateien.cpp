#include "gfx/resdateien.h"

Resdateien_Tabelle_Struct Resdateien_Tabelle = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 0};

int Resdateien_Oeffnen() { return 1; }
void Resdateien_Schliessen() {}

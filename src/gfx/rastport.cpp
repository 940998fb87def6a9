#include "gfx/rastport.h"

Rastport* Screen_Rastport = nullptr;

// The screen rastport and the shade table arrive with the drawing code; until then
// start-up goes on without them.
int Rastport_Screen_Init() { return 1; }
int Rastport_Schattentabelle_Init(int) { return 1; }
void Rastport_Schattentabelle_Befreien() {}

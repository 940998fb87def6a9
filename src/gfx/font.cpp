#include "gfx/font.h"

int Font_Alle_Laden(int, int, int) { return 1; }
void Font_Alle_Befreien() {}

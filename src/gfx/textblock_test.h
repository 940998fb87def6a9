// What only the tests reach of textblock: the game itself never calls these.
#pragma once
#include "gfx/textblock.h"

// The layout font, as the measuring functions use it (tests set it to measure words).
void Textblock_Font_Setzen(FONT* font);

// The game itself does not call these; only the tests do.
void Textblock_Hindernis_Setzen(int left_x, int top, int right_x, int bottom);
void Textblock_Hindernis_Loeschen();

// What only the tests reach of font: the game itself never calls these.
#pragma once
#include "gfx/font.h"

// A font in its stored form from an open file.
FONT* Font_Lesen(int file);

// The game itself does not call these; only the tests do.
int Font_Schreiben(int file, const FONT* font);

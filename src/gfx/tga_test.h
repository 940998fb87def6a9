// What only the tests reach of tga: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "gfx/tga.h"

// A rastport of the header's size at the depth (-1 = 16) with the pixels read.
Rastport* Tga_Rastport_Aus_Datei(const char* name, int depth);

// Writes depth 8 (with the palette; palette_6bit: its channels are 0..63) or depth 15
// and 16 (as 24-bit pixels). 1 or 0.
int Tga_Datei_Schreiben(const char* name, const void* pixels, int depth, int width, int height,
                        const uint8_t* palette, int palette_6bit);

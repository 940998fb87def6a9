// What only the tests reach of gfx: the game itself never calls these.
#pragma once
#include "gfx/gfx.h"

// How many areas the cache holds.
int Gfx_Textcache_Belegt();
// The fingerprint of the pixels of a rastport's area (clipped to the rastport), by which
// the cache tells whether what lies below an area changed.
uint64_t Gfx_Flaechen_Abdruck(const Rastport* rp, int x, int y, int w, int h);

// The game itself does not call these; only the tests do.
// A 16-bit TGA file read bottom-up into pixels (capacity in pixels): the words as they
// are for depth 15, turned into 565 for depth 16. 1 when read; 0 when the file is not
// an uncompressed 16-bit TGA, is short, or does not fit the buffer.
int Gfx_Tga16_Laden(const char* datei, int tiefe, uint16_t* pixels, size_t kapazitaet);

// What only the tests reach of gfx: the game itself never calls these.
#pragma once
#include "gfx/gfx.h"

// How many areas the cache holds.
int Gfx_Textcache_Belegt();
// The fingerprint of the pixels of a rastport's area (clipped to the rastport), by which
// the cache tells whether what lies below an area changed.
uint64_t Gfx_Flaechen_Abdruck(const Rastport* rp, int x, int y, int w, int h);

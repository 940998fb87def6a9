// What only the tests reach of gfx: the game itself never calls these.
#pragma once
#include "gfx/gfx.h"

// How many areas the cache holds.
int Gfx_Textcache_Belegt();

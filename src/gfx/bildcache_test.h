// What only the tests reach of bildcache: the game itself never calls these.
#pragma once
#include "gfx/bildcache.h"

// Entries holding a picture.
int Bildcache_Belegt();

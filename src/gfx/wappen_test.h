// What only the tests reach of wappen: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "gfx/wappen.h"

void Pokal_Cache_Statistik(int* hits = nullptr, int* misses = nullptr);

#include "gfx/wappen.h"

void Wappen_Cache_Statistik() {}

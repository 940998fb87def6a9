#include "gfx/bildcache.h"

void Bildcache_Aufraeumen() {}

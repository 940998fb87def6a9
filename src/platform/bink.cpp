#include "platform/bink.h"

void Bink_DrawAll(uint16_t*, int, int) {}

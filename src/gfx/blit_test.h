// Test seams of the blit module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "gfx/blit.h"

// Tests watch which pixel loop the dispatcher picks; nullptr removes the hook.
using Blit_Kernel_Fn = void (*)(const char* kernel);
void Blit_Kernel_Hook_Setzen(Blit_Kernel_Fn fn);

// The game itself does not call these; only the tests do.
void Blit_Linie_Waagerecht(uint16_t* pixels, int x0, int x1, int y, int stride, uint16_t colour);
void Blit_Linie(uint16_t* pixels, int x0, int y0, int x1, int y1, int stride, uint16_t colour);

// Test seams of the blit module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "gfx/blit.h"

// Tests watch which pixel loop the dispatcher picks; nullptr removes the hook.
using Blit_Kernel_Fn = void (*)(const char* kernel);
void Blit_Kernel_Hook_Setzen(Blit_Kernel_Fn fn);

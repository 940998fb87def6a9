// Test seams of the global module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "club/global.h"

// The widgets draw each star picture from the picture cache onto the screen rastport;
// with a hook set, the hook gets the picture and its place instead and nothing is
// drawn. Tests watch the layout through it; nullptr draws again.
using Global_Stern_Fn = void (*)(int bild, int x, int y);
void Global_Stern_Hook_Setzen(Global_Stern_Fn fn);

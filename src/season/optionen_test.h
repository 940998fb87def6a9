// Test seams of the options store: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "season/optionen.h"

// Tests stand in for the options store; nullptr restores it.
using News_Optionen_Fn = int (*)(int code, int mode, int value);
void News_Optionen_Hook_Setzen(News_Optionen_Fn fn);

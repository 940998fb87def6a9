// Test seams of the training module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "screens/training.h"

// Tests watch the computer's training; nullptr removes the hook.
using Compi_Training_Fn = void (*)(int team);
void Compi_Training_Hook_Setzen(Compi_Training_Fn fn);

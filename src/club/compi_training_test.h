// Test seams of the computer's training: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "club/compi_training.h"

// Tests of the after-match routine count the computer's trainings; while a hook is set
// it is called instead of the training. nullptr restores the module.
using Compi_Training_Fn = void (*)(int team);
void Compi_Training_Hook_Setzen(Compi_Training_Fn fn);

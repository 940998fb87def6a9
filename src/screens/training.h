// The training screen.
#pragma once
#include "screens/screens.h"

// Tests watch the computer's training; nullptr removes the hook.
using Compi_Training_Fn = void (*)(int team);
void Compi_Training_Set_Hook(Compi_Training_Fn fn);

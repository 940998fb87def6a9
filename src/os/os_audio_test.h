// What only the tests reach of os_audio: the game itself never calls these.
#pragma once
#include "os/os_audio.h"

// Tests install their own backend (nullptr returns to the normal choice). Takes
// effect at the next Os_Audio_Open.
void Os_Audio_Set_Backend(const Os_Audio_Backend* backend);

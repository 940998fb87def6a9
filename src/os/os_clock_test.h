// Test seams of the os_clock module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "os/os_clock.h"

// Tests replace the clock; nullptr restores the steady clock.
using Os_Clock_Fn = uint32_t (*)();
void Os_Clock_Hook_Setzen(Os_Clock_Fn fn);

// Tests replace the wall clock alone (Os_Echtzeit_Millis), so that the game's clock and the
// wall clock can run apart as they do under TESSAROL_TICK; nullptr gives the wall clock back
// to the clock hook, or to the steady clock.
void Os_Echtzeit_Hook_Setzen(Os_Clock_Fn fn);

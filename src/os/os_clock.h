// Monotonic millisecond clock: the frame clock and the stopwatch clock of the game.
#pragma once
#include <cstdint>

// Milliseconds since an arbitrary start, wrapping at 2^32 like the system's multimedia clock.
uint32_t Os_Millis();

// Tests replace the clock; nullptr restores the steady clock.
using Os_Clock_Fn = uint32_t (*)();
void Os_Clock_Set_Hook(Os_Clock_Fn fn);

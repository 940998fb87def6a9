// Monotonic millisecond clock: the frame clock and the stopwatch clock of the game.
#pragma once
#include <cstdint>

// Milliseconds since an arbitrary start, wrapping at 2^32 like the system's multimedia clock.
// With TESSAROL_TICK=N the clock is virtual instead: it stands still while a frame runs and
// moves on by N milliseconds whenever the game waits for it, so a headless run with a fixed
// random table replays bit for bit.
uint32_t Os_Millis();

// Milliseconds of the wall clock, also while the game runs on the virtual clock: what a
// network peer's silence is measured in (another copy of the game does not share this
// copy's virtual time). Tests that set the clock hook set this clock too.
uint32_t Os_Echtzeit_Millis();

// The game found the clock unchanged and waits for it. A virtual clock moves on by its tick;
// the real clock needs nothing (the main thread never sleeps on the game's behalf).
void Os_Clock_Idle();

// The tick of the virtual clock in milliseconds, 0 when the real clock runs.
uint32_t Os_Clock_Fixed_Tick();

// Test seams of the bank module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "club/bank.h"

// The clock in seconds that picks where the rate drift reads the random table; tests
// fix it, nullptr restores the wall clock.
using Bank_Uhr_Fn = long long (*)();
void Bank_Uhr_Hook_Setzen(Bank_Uhr_Fn fn);

// The game itself does not call these; only the tests do.
float Bank_Get_Kreditlinie(int team, int waehrung);
void Bank_Set_Kreditlinie(int team, float betrag, int waehrung);

// Test seam of the random table: what a test cannot reach through the module itself.
// Only tests include this header.
#pragma once
#include <cstdint>

// While on, a loaded block may hold any table (a test's own values, a constant table
// that makes every draw the same); the cursors are still checked.
void SortMisch_Test_Jede_Tabelle(bool an);
// Every value of the table `wert`, the cursors at 0: every draw the same from here on.
void SortMisch_Test_Konstant(int32_t wert);

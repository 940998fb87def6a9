// Test seam of the random table: what a test cannot reach through the module itself.
// Only tests and benchmarks include this header.
#pragma once
#include <cstdint>

// While on, a loaded block may hold any table (a test's own values, a constant table
// that makes every draw the same); the cursors are still checked.
void SortMisch_Test_Jede_Tabelle(bool an);
// Every value of the table `wert`, the cursors at 0: every draw the same from here on.
void SortMisch_Test_Konstant(int32_t wert);
// The plain generator's state, read and put back by a benchmark that draws the same
// frames again and again; 0, which the generator never holds, is refused.
uint32_t SortMisch_Ansicht_Zustand();
void SortMisch_Ansicht_Zustand_Setzen(uint32_t zustand);

// The game itself does not call these; only the tests do.
void SortMisch_Neu_Fuellen();
void SortMisch_Mische_Short(int16_t* array, int16_t n);
void SortMisch_Tausche_4(void* a, void* b);
void SortMisch_Tausche_Block(void* p, void* q, size_t n);

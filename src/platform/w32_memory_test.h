// What only the tests reach of w32_memory: the game itself never calls these.
#pragma once
#include "platform/w32_memory.h"

int W32_Memory_V_Statistik(int* count_out, size_t* bytes_out);
int W32_Memory_H_Check_All();
// Checks every block of a kind; 1 when all are valid.
int W32_Memory_V_Check_All();

int W32_Memory_V_Check(const void* address);

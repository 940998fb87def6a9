// What only the tests reach of util: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "platform/util.h"

int Util_Abs_Diff(int a, int b);
int Util_Power(int base, int exponent);
int Util_Index_Of(const int* array, int count, int value);
void Util_Fill_Short(int16_t* array, int16_t value, int count);

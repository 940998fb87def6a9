// What only the tests reach of w32_file: the game itself never calls these.
#pragma once
#include "platform/w32_file.h"

// Always creates (or truncates) the file for writing.
int W32_File_Create(const char* name);

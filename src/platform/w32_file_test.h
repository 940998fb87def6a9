// What only the tests reach of w32_file: the game itself never calls these.
#pragma once
#include "platform/w32_file.h"

// Always creates (or truncates) the file for writing.
int W32_File_Create(const char* name);

// The game itself does not call these; only the tests do.
int W32_File_Open_Read_Write(const char* name);
int W32_File_Delete(const char* name);

// Progress hook of the file packers: calls the function with the value when given.
void W32_File_Callback(void (*function)(void*), void* user);

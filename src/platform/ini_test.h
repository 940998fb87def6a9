// What only the tests reach of ini: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "platform/ini.h"

void Ini_Close();

// Finds the text anywhere in the file (also at its very end); the position
// moves two characters past it, over the line break that follows a header.
bool Ini_Find(const char* text);

// From the position up to the next '[': the key directly followed by '='.
bool Ini_Get_Int(const char* key, int* value_out);
bool Ini_Next_Int(int* value_out);
bool Ini_Get_String(const char* key, char* buffer, size_t size);
bool Ini_Next_String(char* buffer, size_t size);

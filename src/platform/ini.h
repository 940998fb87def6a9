// A small reader for INI-style text files: "[Section]" headers followed by lines
// of key=number, key=number,number,... or key="text","text". One file at a time.
#pragma once
#include <cstddef>

bool Ini_Open(const char* path);

// What only the tests reach of spielstand: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "season/spielstand.h"

// The name of set n into a 100-byte buffer (left as it was unless the marker matches);
// true whenever the file exists.
int Spielstand_Config_Bin_Name(int satz, char* name);

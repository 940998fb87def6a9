// Test seams of the teamconfig module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "club/teamconfig.h"

// Names are measured in font 8 as the lists draw them; tests and tools give their own
// measure. nullptr restores the font's.
using Team_Namensbreite_Fn = int (*)(const char* text);
void Team_Namensbreite_Hook_Setzen(Team_Namensbreite_Fn fn);

// The game itself does not call these; only the tests do.
// One alias line per team except the transfer market into an open stream.
void Team_Alias_Liste_Schreiben(FILE* strom);

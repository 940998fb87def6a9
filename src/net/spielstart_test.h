// Test seams of the spielstart module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "net/spielstart.h"

// What a new game loads as its world when there is no settings cache: by default the
// clubs, players and competitions files. Tests put their own (nullptr: nothing) and
// restore the default.
using Spielstart_Welt_Fn = void (*)();
void Spielstart_Welt_Hook_Setzen(Spielstart_Welt_Fn fn);
void Spielstart_Welt_Hook_Zuruecksetzen();

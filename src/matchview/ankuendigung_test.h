// Test seams of the pre-match presentation.
#pragma once
#include "matchview/ankuendigung.h"

// Receives every shirt drawn on the perspective pitch: its top-left point, its depth
// column and row, the back number and the side.
using Ankuendigung_Trikot_Fn = void (*)(int x, int y, int tiefe, int reihe, int nummer, int seite);
void Ankuendigung_Trikot_Hook_Setzen(Ankuendigung_Trikot_Fn fn);

// Test seam of the set pieces: with it on, a kick-off taker on the spot waits as if a
// player still stood in the way, for the given number of his turns; for tests of what
// a kick-off that takes long does to the clock and the match day.
// Only tests and the module itself include this header.
#pragma once
#include "match/ki_standard.h"

void KI_Standard_Anstoss_Halten_Hook_Setzen(int zuege);

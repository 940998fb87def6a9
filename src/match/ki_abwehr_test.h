// Test seam of the defenders: with it on, a defender asked to decide stays as he is, for
// tests of the engine's clock, set pieces and officials that need the players to stand.
// Only tests and the module itself include this header.
#pragma once
#include "match/ki_abwehr.h"

void KI_Abwehr_Ruhe_Hook_Setzen(int an);

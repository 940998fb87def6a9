// Test seam of the attackers off the ball: with it on, a team-mate of the holder asked to
// decide stays as he is, for tests of the engine's clock, set pieces and officials that
// need the players to stand. Only tests and the module itself include this header.
#pragma once
#include "match/ki_angriff.h"

void KI_Angriff_Ruhe_Hook_Setzen(int an);

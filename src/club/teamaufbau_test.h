// What only the tests reach of teamaufbau: the game itself never calls these.
#pragma once
#include "club/teamaufbau.h"

// Spreads the strengths of every league club's players by their remaining appearances.
void Team_Set_Ligaspanne();

// The game itself does not call these; only the tests do.
int Team_Basisnation_Heisst_Deutschland();

// What only the tests reach of teamaufbau: the game itself never calls these.
#pragma once
#include "club/teamaufbau.h"

// Spreads the strengths of every league club's players by their remaining appearances.
void Team_Set_Ligaspanne();

// What only the tests reach of kalender: the game itself never calls these.
#pragma once
#include "season/kalender.h"

// Tests set today and the season counter in the running block.
void Kalender_Set_Tag(int tag);
void Kalender_Set_Saison(int saison);

// Goals, match grades and the evaluation of a matchday.
#pragma once
#include "match/spielfeld_daten.h"

// Counts a goal in the goal at x = 10800 (1) or at x = 0 (0).
void Spielfeld_Tor(Spielfeld_Daten* d, int tor);

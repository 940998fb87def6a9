// The ball carrier: ball control, the chase of a loose ball, and the order of shot, pass and dribble.
#pragma once
#include "match/spielfeld_daten.h"

// One decision of the holder or chaser p of side s.
void KI_Ballfuehrer(Spielfeld_Daten* d, int p, int s);

// Attacking off the ball: claiming the ball, support runs, staying onside, the box at set pieces.
#pragma once
#include "match/spielfeld_daten.h"

// One decision of attacker p, for his own side (the side in possession).
void KI_Angriff(Spielfeld_Daten* d, int p);

// Defending decisions: tackling, chasing, cutting out, marking and keeping the line.
#pragma once
#include "match/spielfeld_daten.h"

// One decision of a defender p of side s.
void KI_Abwehr(Spielfeld_Daten* d, int p, int s);

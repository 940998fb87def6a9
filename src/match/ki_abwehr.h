// Defending decisions: tackling, chasing, cutting out, marking and keeping the line.
#pragma once
#include "match/spielfeld_daten.h"

// One decision of a defender p, for his own side.
void KI_Abwehr(Spielfeld_Daten* d, int p);
// Side s steps its back line up: the players behind the attackers' front line are asked
// to decide at once, and the step-up runs until the ball or the line ends it.
void KI_Linie_Aufruecken(Spielfeld_Daten* d, int s);

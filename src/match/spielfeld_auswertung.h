// Goals, match grades and the evaluation of a matchday.
#pragma once
#include "match/spielfeld_daten.h"

// Counts a goal in the goal at x = 10800 (1) or at x = 0 (0).
void Spielfeld_Tor(Spielfeld_Daten* d, int tor);
// A goal scorer's chance of an attribute: the first goal marks him (64), a later one may
// turn the mark into attribute v (kept as v + 1) for the evaluation to hand out.
void Spielfeld_Attribut_Merken(int v, Spielfeld_Daten* d, int e);

// Evaluates every full-engine match of the competition (grades, the team of the
// matchday) once its matches of the day are over.
void Spielfeld_Spieltag_Auswertung(int wettbewerb);

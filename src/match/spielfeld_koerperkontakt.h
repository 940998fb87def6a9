// Body contact between players, every third frame: the holder shields the ball or is
// tackled, challengers stumble, sliding and poking tackles win the ball cleanly or
// become fouls, the referee sees a foul or waves play on, dives are seen through or
// not, fouled players may be injured, and bodies are kept apart.
#pragma once
#include "match/spielfeld_daten.h"

// Every pair of the listed players (in player-number order) closer than 50 cm along
// both axes meets. A whistled foul is left in the record's whistle fields for the
// frame step; an injury stops play at once.
void Spielfeld_Koerperkontakte(Spielfeld_Daten* d, const int* liste, int anzahl);
// The first pair (i, j), i < j < n, at or after (i0, j0) in that order, whose positions
// lie closer than 50 cm along both axes; false when there is none. A position that is
// no number is near nobody.
bool Spielfeld_Nahes_Paar(const float* x, const float* y, int n, int i0, int j0, int* i, int* j);

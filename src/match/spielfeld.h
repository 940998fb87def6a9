// The pitch of a running match: zones, pause and fast play.
#pragma once
#include <cstdint>

// A player's zone record for a formation-grid cell: the running box and the action
// box (left, top, right, bottom each), in pitch units.
void Spielfeld_Spieler_Zone_Berechnen(int team, int16_t* zone, int spalte, int zeile);

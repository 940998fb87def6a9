// Match events, the players' match counters, cards and the reaction to a goal.
#pragma once
#include "match/spielfeld_daten.h"

#include <cstdint>

// Completes, records and announces one event of kind art for entry e and a second
// entry e2 (-1 none); true only for a goal that went into a player's career statistics.
int Spielfeld_Ereignis(Spielfeld_Daten* d, uint32_t art, int e, int e2);
// Adds one to counter 0..7 of entry 0..33.
void Spielfeld_Statistik(Spielfeld_Daten* d, int e, int zaehler);
// The card decision for the whistled foul.
void Spielfeld_Karte(Spielfeld_Daten* d);
// The crowd's, the scorers', the bench's and the coach's reaction to a goal of the side.
void Spielfeld_Tor_Reaktion(Spielfeld_Daten* d, int seite);

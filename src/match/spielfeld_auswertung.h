// Goals, match grades and the evaluation of a matchday.
#pragma once
#include "match/spielfeld_daten.h"

// Counts a goal in the goal at x = 10800 (1) or at x = 0 (0).
void Spielfeld_Tor(Spielfeld_Daten* d, int tor);
// A goal scorer's chance of an attribute: the first goal marks him (64), a later one may
// turn the mark into attribute v (kept as v + 1) for the evaluation to hand out.
void Spielfeld_Attribut_Merken(int v, Spielfeld_Daten* d, int e);

// The grade x 10 (10 best .. 60 worst) of entry e from his eight match counters, also
// written into the record's grades; the score behind it (higher is better) into *score
// when given. -1 when the entry has no counters, for bad arguments and before the
// module is started.
int Spielfeld_Get_Spielernote(Spielfeld_Daten* d, int e, float* score);

// The streak of matches played in a row: cleared, or one more (at most 9) with a small
// risk of an injury from playing too often.
void Spielfeld_Spieler_Einsatzserie_Loeschen(int spieler);
void Spielfeld_Spieler_Einsatzserie_Erhoehen(int team, int spieler);

// Evaluates every full-engine match of the competition once its matches of the day are
// over: attributes earned by scorers, the streaks, form, career statistics, grades and
// the team of the matchday; a side that played with fewer than eleven is fined.
void Spielfeld_Spieltag_Auswertung(int wettbewerb);

// The team of the matchday of a competition from the last evaluation: slot 0 the
// goalkeeper, 1..3 defenders, 4..7 midfielders, 8..10 forwards; player -1 in an empty
// slot.
struct Spielfeld_Elf_Platz {
    int spieler;
    int team;
    float score;
};

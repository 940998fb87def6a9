// Player strength in the match: overall strength, the 37 skills and the side-wide
// effects of special attributes.
#pragma once
#include "match/spielfeld_daten.h"

// Fills the entry's strength and skills; 0 when the module is not started.
int Spielfeld_Get_Spielerstaerke(Spielfeld_Daten* d, int team, int p);
// What working out entry p's strength draws from the game's table (the number of
// attribute 42), without the strength: for a match whose strengths nothing reads.
int Spielfeld_Spielerstaerke_Ziehen(Spielfeld_Daten* d, int p);
// The special-attribute part of skill 0..36; skill 0 also sets the entry's attribute flags.
int Spielfeld_Attribut_Bonus(Spielfeld_Daten* d, int team, int p, int faehigkeit);
// Entry p is on the pitch and the centre of his running box lies strictly inside the rectangle.
int Spielfeld_Spieler_In_Bereich(const Spielfeld_Daten* d, int p, int x1, int y1, int x2, int y2);
int Spielfeld_Spielmacher_Zaehlen(Spielfeld_Daten* d, int team);
int Spielfeld_Strafraumspieler_Zaehlen(Spielfeld_Daten* d, int team);
int Spielfeld_Nervenschwache_Zaehlen(Spielfeld_Daten* d, int team);

// ---- what the game-state loop calls
// Clears the attribute-training counters of the team's players.
void Spielfeld_Team_Trainingszaehler_Loeschen(int team);

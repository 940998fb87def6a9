// Player strength in the match: overall strength, the 37 skills and the side-wide
// effects of special attributes.
#pragma once
#include "match/spielfeld_daten.h"

// Fills the entry's strength and skills; 0 when the module is not started.
int Spielfeld_Get_Spielerstaerke(Spielfeld_Daten* d, int team, int p);
int Spielfeld_Spielmacher_Zaehlen(Spielfeld_Daten* d, int team);
int Spielfeld_Strafraumspieler_Zaehlen(Spielfeld_Daten* d, int team);
int Spielfeld_Nervenschwache_Zaehlen(Spielfeld_Daten* d, int team);

// The club rankings over the last matches.
#pragma once
#include "season/season.h"
#include <cstdint>

// Set up when a game starts, freed at the exit; the daily run; a club's match entered.
void Rangliste_Init();
void Rangliste_Free();
int Rangliste_Berechnen();
void Rangliste_Spiel_Eintragen(int team, void* spiel);

// The club rankings over the last matches.
#pragma once
#include <cstdint>

// What other modules read of a club's ranking record.
struct Rangliste_Daten {
    int32_t wert = 0;          // 0: the club has no rank
    int32_t platz = 0;         // the ranking place, from 0
    int32_t zehntletzter = 0;  // the value of the oldest of the last ten ranked matches; not 0 once ten are in
};

// The club's ranking record; false when it has none. No rankings are kept yet.
int Rangliste_Get_Team(int team, Rangliste_Daten* daten);
// The number of ranked clubs.
int Rangliste_Anzahl();
void Rangliste_Init_Falls_Noetig();

// Tests stand in for the rankings; nullptr restores them.
using Rangliste_Get_Team_Fn = int (*)(int team, Rangliste_Daten* daten);
void Rangliste_Set_Hook(Rangliste_Get_Team_Fn fn, int anzahl);

// Set up when a game starts, freed at the exit; the daily run; a club's match entered.
void Rangliste_Init();
void Rangliste_Free();
int Rangliste_Berechnen();
void Rangliste_Spiel_Eintragen(int team, void* spiel);

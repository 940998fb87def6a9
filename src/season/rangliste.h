// The club rankings over the last matches.
#pragma once
#include "season/season.h"
#include <cstdint>
#include <cstdio>

// Set up when a game starts, freed at the exit; the daily run; a club's match entered.
void Rangliste_Init();
void Rangliste_Free();
int Rangliste_Berechnen();
// The server's answer to a client's ranking fetch: a copy of the table for the club of
// the request being served, as variable output; its length.
int Rangliste_Internet_Server_Send(void** ausgabe, int team);
void Rangliste_Spiel_Eintragen(int team, void* spiel);
// The rankings' block of the save game; true when written or taken.
int Rangliste_Speichern(FILE* stream);
int Rangliste_Laden(FILE* stream);

// The match day: the table of today's fixtures, kick-off, results, morale.
#pragma once
#include "match/match.h"

// The team's network user is ready for today's matches (team flag 0x800).
void Spieltag_Server_Team_Bereit(int team);

// On a client: true when it has no match slot to fetch.
int Spieltag_Client_Kein_Spiel();

// The match length in minutes (90; the engine's clock and stamina scale with it).
int Spieltag_Get_Spiellaenge();

struct Spielfeld_Daten;
// The frame step of a full-engine match asks at the end of each minute whether its
// period is over; true when it is (the record's period has then ended).
int Spieltag_Periode_Ende_Pruefen(Spielfeld_Daten* d);

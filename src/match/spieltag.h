// The match day: the table of today's fixtures, kick-off, results, morale.
#pragma once
#include "match/match.h"

// The team's network user is ready for today's matches (team flag 0x800).
void Spieltag_Server_Team_Bereit(int team);

// The match-day table: emptied at a new game and at the exit, filled each new day.
void Spieltag_Init();
void Spieltag_Beenden();
void Spieltag_Neuer_Tag();
// One tick of the match day; true when a match with a match record was processed.
int Spieltag_Run();
// True while today's table holds a match that is not processed.
int Spieltag_Spiele_Offen();
// Starts today's waiting matches.
void Spieltag_Spiele_Starten();
// True while the team's match today runs or is ready to start.
int Spieltag_Team_Spielbereit(int team);
// True while the team has a match today that is not processed.
int Spieltag_Team_Hat_Offenes_Spiel(int team);
// Fills the announcement record with the team's match of today.
void Spieltag_Ankuendigung_Setzen(int team);
// On a client: true when it has no match slot to fetch.
int Spieltag_Client_Kein_Spiel();

// The match day: the table of today's fixtures, kick-off, results, morale.
#pragma once

// The team's network user is ready for today's matches (team flag 0x800).
void Spieltag_Server_Team_Bereit(int team);

// The team's opponent today, else in its next fixture; -1 when it has none. Side 0
// home, 1 away (-1 without an opponent); any out pointer may be NULL.
int Spieltag_Get_Gegner(int team, int* seite, int* wichtigkeit, int* slot, int* wettbewerb);
// True when the team plays in today's match table.
int Spieltag_Spielt_Heute(int team);
// On a network client: announces its own club for today's matches.
void Spieltag_Client_Bereit_Melden();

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

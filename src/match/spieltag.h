// The match day: kick-off, results, morale.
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

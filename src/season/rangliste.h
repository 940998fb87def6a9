// The club rankings: every ordinary club's running score of its results against the
// strength of its opponents, its last ten matches, its titles and its places in the
// total and the last-ten ranking. The record is Rangliste_Eintrag (season.h).
#pragma once
#include "season/season.h"
#include <cstdint>
#include <cstdio>

// (Re)builds the records for the team table: one slot per team, a record for every
// ordinary club in team-number order. Freed at the end of the game.
void Rangliste_Init();
void Rangliste_Free();
// True when set up; otherwise a debug line and false.
int Rangliste_Ist_Init();
// Fills the record in the slot for the team (nothing when the slot holds no record).
void Rangliste_Team_Init(int slot, int team);
// Enters a finished match (a Spiele_Datensatz) for one of its two clubs.
void Rangliste_Spiel_Eintragen(int team, void* spiel);
// Counts a title of the competition (a root id) for the club.
void Rangliste_Titel_Eintragen(int wettbewerb, int team);
// The daily run: sums and places anew when a match or a set-up changed anything since
// the last run; true when it ran.
int Rangliste_Berechnen();
// The clubs at places erster .. erster + anzahl - 1, written at index place - erster:
// art 1 by the total ranking with the totals, art 2 by the last ten with their sums,
// any other art by the last ten with the totals. True when one was written.
int Rangliste_Get_Plaetze(int erster, int anzahl, int* teams, int* werte, int art);
// The ten clubs from place erster on by title points, descending. Places past the
// last ranked club give team -1 and 0 points. Always true.
int Rangliste_Get_Titel_Bestenliste(int erster, int, int* teams, int* punkte, int);
// The rankings' block of the save game; true when written or taken.
int Rangliste_Speichern(FILE* stream);
int Rangliste_Laden(FILE* stream);

// Network. The server's answer to a client's ranking fetch: a copy of the records when
// the club asking is the club named, as variable output; its length, 0 for nothing.
int Rangliste_Internet_Server_Send(void** ausgabe, int team);
// A client fetches the server's records once after every reset (the calendar's refresh
// resets); true when it has them.
int Rangliste_Internet_Client_Get(int team);
void Rangliste_Internet_Client_Reset();

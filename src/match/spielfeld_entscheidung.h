// Decision dispatch: which behaviour an object runs when it decides, each side's ball
// chaser and the set-piece takers, the moment a player takes the ball, and each
// player's presence grid.
#pragma once
#include "match/spielfeld_daten.h"

// Runs the behaviour of one object (0..52) whose decide flag is set.
void Spielfeld_Entscheidung(Spielfeld_Daten* d, int o);
// The side in possession for the dispatch: 1 when the holder is an away entry, else 0.
int Spielfeld_Ballbesitz_Seite(const Spielfeld_Daten* d);
// The set-piece start pass of an interruption; 1 or 2 holds the frame's object pass.
int Spielfeld_Standard_Start(Spielfeld_Daten* d);
// Chooses each side's ball chaser and the takers of a set piece.
void Spielfeld_Ballholer(Spielfeld_Daten* d);
// Player p (or -1: nobody) takes the ball; true when the holder changed.
int Spielfeld_Ball_Annehmen(Spielfeld_Daten* d, int p);
// Counts entry e's presence in the grid cell of the point (x, y) when he has entered it.
void Spielfeld_Aufenthalt_Zaehlen(Spielfeld_Daten* d, int e, int x, int y);
// Turns every presence grid by half a turn, for the change of ends.
void Spielfeld_Aufenthalt_Drehen(Spielfeld_Daten* d);

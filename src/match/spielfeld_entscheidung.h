// Decision dispatch: which behaviour an object runs when it decides, each side's ball
// chaser and the set-piece takers, and the moment a player takes the ball.
#pragma once
#include "match/spielfeld_daten.h"

// Runs the behaviour of one object (0..52) whose decide flag is set.
void Spielfeld_Entscheidung(Spielfeld_Daten* d, int o);
// The set-piece start pass of an interruption; 1 or 2 holds the frame's object pass.
int Spielfeld_Standard_Start(Spielfeld_Daten* d);
// Chooses each side's ball chaser and the takers of a set piece.
void Spielfeld_Ballholer(Spielfeld_Daten* d);
// Player p (or -1: nobody) takes the ball; true when the holder changed.
int Spielfeld_Ball_Annehmen(Spielfeld_Daten* d, int p);

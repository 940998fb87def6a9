// Player generation: start values of new players, free records filled with new
// players, and the regeneration of a player whose career starts over.
#pragma once

// Generated start attributes (percentage 0..100 scales how many skills he gets).
void Spieler_Init_Start_Dummies(int spieler, int prozent);
// Old data: generated attributes; current data: the attributes he has, checked again.
void Spieler_Startwerte_Setzen(int spieler);
// A new player in the first free record ("WEG!"); his number, -1 when none is free.
int Spieler_Get_Und_Init_Leeren_Spieler(int nation, int staerke);
// Draws the personal values again and clears the counters; with reset_only that is all.
void Spieler_Auferstehung(int team, int spieler, int nur_zuruecksetzen, int ziel);
// A new maximum strength from the strength and the remaining appearances; stored and returned.
int Spieler_Set_Maxstaerke(int spieler);

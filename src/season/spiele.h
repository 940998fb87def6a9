// The match store: results and events of the matches played.
#pragma once

// Counts stored match events per player (kind 1) over the competitions, inside the
// match and event ranges (-1 open); the count of mask k for player p lands at
// table[k * player count + p].
void Spiele_Get_Statistik(int art, int flag, int, int, const int* wettbewerbe, int wettbewerb_anzahl,
                          const int* masken, int masken_anzahl, int spiel_von, int spiel_bis, int ereignis_von,
                          int ereignis_bis, int* tabelle, int tabellen_flags);

// Tests stand in for the match store; nullptr restores it.
using Spiele_Get_Statistik_Fn = void (*)(const int* wettbewerbe, int wettbewerb_anzahl, const int* masken,
                                         int masken_anzahl, int spiel_von, int spiel_bis, int ereignis_von,
                                         int ereignis_bis, int* tabelle);
void Spiele_Get_Statistik_Set_Hook(Spiele_Get_Statistik_Fn fn);

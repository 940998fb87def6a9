// The match store: results and events of the matches played.
#pragma once
#include "season/season.h"

// Tests stand in for the match store; nullptr restores it.
using Spiele_Get_Statistik_Fn = void (*)(const int* wettbewerbe, int wettbewerb_anzahl, const int* masken,
                                         int masken_anzahl, int spiel_von, int spiel_bis, int ereignis_von,
                                         int ereignis_bis, int* tabelle);
void Spiele_Get_Statistik_Set_Hook(Spiele_Get_Statistik_Fn fn);

// A competition event counter (1..8) of the player, or the sum over the team's players
// (player -1; status filter as for Teamspieler_Ins_Array, type mask -1 for every type);
// -1 for a counter outside 1..8 or neither team nor player. Counter 8 is the suspension
// state: the matches still to serve, with 0x80 for a red card, 0x40 for yellow-red and
// 0x20 for yellow cards.
int Spiele_Get_Wettbewerb_Ereignis(int wettbewerb, int zaehler, int team, int spieler, int status_filter,
                                   int typ_filter);
// Tests stand in for the stored counters of one player; nullptr restores them.
using Spiele_Wettbewerb_Ereignis_Fn = int (*)(int wettbewerb, int zaehler, int spieler);
void Spiele_Wettbewerb_Ereignis_Set_Hook(Spiele_Wettbewerb_Ereignis_Fn fn);

#include <cstdint>

// Sets the match store up for a new game (an earlier one is freed first), and frees it.
void Spiele_Init();
void Spiele_Free();

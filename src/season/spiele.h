// The match store: results and events of the matches played.
#pragma once
#include "season/season.h"

// Tests stand in for the match store; nullptr restores it.
using Spiele_Get_Statistik_Fn = void (*)(const int* wettbewerbe, int wettbewerb_anzahl, const int* masken,
                                         int masken_anzahl, int spiel_von, int spiel_bis, int ereignis_von,
                                         int ereignis_bis, int* tabelle);
void Spiele_Get_Statistik_Set_Hook(Spiele_Get_Statistik_Fn fn);

#include <cstdint>

// Sets the match store up for a new game (an earlier one is freed first), and frees it.
void Spiele_Init();
void Spiele_Free();

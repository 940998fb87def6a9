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

#include <cstdint>

// What the club modules read of a stored match: attendance, teams, competition,
// goals and the two values the stadium history keeps as match info.
struct Spiele_Datensatz {
    int32_t zuschauer = 0;
    int16_t heim = -1;
    int16_t gast = -1;
    uint8_t wettbewerb = 0;
    uint8_t heimtore = 0;
    uint8_t gasttore = 0;
    uint8_t info_byte = 0;
    uint16_t info_wert = 0;
};

// Sets the match store up for a new game (an earlier one is freed first), and frees it.
void Spiele_Init();
void Spiele_Free();

// Team rating: strength sums by player type and availability, the part-by-part
// comparison of two teams, the seven tactic bytes, the season budget and the rating
// that the end of a league season sets, and the star texts and drawings.
#pragma once
#include "club/club.h"
#include <cstdint>

struct Rastport;

// The largest value of each tactic byte, and the bytes a new team starts with.
inline constexpr int8_t TEAM_TAKTIK_MAXIMUM[7] = {1, 1, 9, 1, 4, 6, 4};
inline constexpr int8_t TEAM_TAKTIK_STANDARD[7] = {0, 0, 4, 1, 2, 3, 2};

// Filter bits: the low four select player types (as the player lists do); 0x10 counts
// only available players, each with his position-adjusted half stars; with
// TEAM_STAERKE_STARTELF only the starting eleven counts, 0..132 half stars, the scale
// the match weighs the two sides on.
constexpr int TEAM_STAERKE_VERFUEGBAR = 0x10;
constexpr int TEAM_STAERKE_STARTELF = 0x100000;

int Team_Get_Staerke_Summe(int team);
int Team_Get_Maxstaerke(int team, int filter);
int Team_Get_Maxstaerke_Summe(int team);
int Team_Get_Spieler_Art_Array(int team, int* anzahl, int n, const int* liste);
int Team_Vergleiche_Abw_Mit_Stu(int team_a, int team_b, int* gesamt, int* abwehr, int* mittelfeld, int* sturm,
                                int filter);
void Team_Zeichne_Sterne(int wert, Rastport* ziel, int x, int y);
void Team_Get_Aktuelle_Taktik(int team, int8_t* bytes);
void Team_Set_Aktuelle_Taktik(int team, int8_t* bytes);
// Outcome 0 the team stays in its league, 1 it is promoted, 2 it is relegated.
void Team_Set_Finanzdaten(int team, int ergebnis);
int Team_Get_Budget(int team, int* basis);

// The season-budget news in the finance screen's texts (4 to 18 are the screen's own).
constexpr int TEAM_TEXT_ABSTIEG = 2;
constexpr int TEAM_TEXT_MEISTER = 3;
constexpr int TEAM_TEXT_AUFSTIEG = 28;
constexpr int TEAM_TEXT_SAISON = 29;

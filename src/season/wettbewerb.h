// Competitions: what the club records ask of them.
#pragma once
#include <cstdint>

// The competition the team plays in this season (base leagues only when asked), -1 when none.
int Wettbewerb_Von_Team(int team, int nur_basisligen);
// The number of teams of a competition, their numbers stored in the list when one is given;
// -1 when the competitions are not set up or the competition is unknown.
int Wettbewerb_Get_Teams(int wettbewerb, int* liste);
// The number of the country's competitions played this season (all countries for -1).
int Wettbewerb_Wettbewerbe_Von_Land(int land, int* liste, int nur_basisligen);
// The picture number of the active competition with this key (the trophy is entry
// 135 + number of resource file 2), -1 when none; *wert (may be NULL) receives its
// calendar position. No competitions are set up yet, so it is -1 unless a test hook
// answers.
int Wettbewerb_Get_Grafik_Nummer(int wettbewerb, int* wert);
using Wettbewerb_Grafik_Fn = int (*)(int wettbewerb, int* wert);
void Wettbewerb_Grafik_Hook_Setzen(Wettbewerb_Grafik_Fn fn);
// Non-zero when the competition is international; 0 when it is not, is unknown or the
// competitions are not set up. No competitions are set up yet: 0 unless a test hook answers.
int Wettbewerb_Ist_International(int wettbewerb);
using Wettbewerb_International_Fn = int (*)(int wettbewerb);
void Wettbewerb_International_Hook_Setzen(Wettbewerb_International_Fn fn);

// What the team rating reads of the league tables. Without competitions: level 0,
// table percentage 80 at place 0, importance 0, and values unscaled by the league size.
int Wettbewerb_Ligastufe_Prozent(int team);
float Wettbewerb_Team_Tabellen_Prozent(int team, int* platz);
int Wettbewerb_Team_Wichtigkeit(int team, int wichtige, int, int);
int Wettbewerb_Wert_Nach_Teamzahl(int team, int wert, int modus);
// Tests stand in for the league tables; nullptr restores them.
struct Wettbewerb_Tabellen_Hooks {
    int (*ligastufe_prozent)(int team) = nullptr;
    float (*tabellen_prozent)(int team, int* platz) = nullptr;
    int (*wichtigkeit)(int team) = nullptr;
    int (*wert_nach_teamzahl)(int team, int wert) = nullptr;
    int (*von_team)(int team, int nur_basisligen) = nullptr;
    int (*wurzel)(int wettbewerb) = nullptr;
};
// The root competition of the competition's chain, -1 when it does not exist.
int Wettbewerb_Get_Wurzel(int wettbewerb);
void Wettbewerb_Tabellen_Hooks_Setzen(const Wettbewerb_Tabellen_Hooks* hooks);

// The league averages the computer transfers keep up to date: the average team
// strength sum stored at the set-up, the percentage of that average to today's, and
// the average maximum strength in half stars of the league's players. -1 when unknown.
void Wettbewerb_Set_Team_Mittel(int wettbewerb, int wert);
int Wettbewerb_Get_Team_Mittel(int wettbewerb);
void Wettbewerb_Set_Mittel_Prozent(int wettbewerb, int prozent);
int Wettbewerb_Get_Mittel_Prozent(int wettbewerb);
void Wettbewerb_Set_Spieler_Mittel(int wettbewerb, int wert);
int Wettbewerb_Get_Spieler_Mittel(int wettbewerb);
// Forgets the stored averages.
void Wettbewerb_Mittel_Loeschen();
// The competition's country number, -1 when unknown.
int Wettbewerb_Get_Land(int wettbewerb);
// 0..100: the level of the team's league and the importance of its competitions.
int Wettbewerb_Team_Liga_Wert(int team);
// Tests stand in for the competitions' country and league value; nullptr restores them.
using Wettbewerb_Team_Fn = int (*)(int);
void Wettbewerb_Land_Hook_Setzen(Wettbewerb_Team_Fn fn);
void Wettbewerb_Liga_Wert_Hook_Setzen(Wettbewerb_Team_Fn fn);
// Tests stand in for the competitions' team lists; nullptr restores them.
using Wettbewerb_Teams_Fn = int (*)(int wettbewerb, int* liste);
void Wettbewerb_Teams_Hook_Setzen(Wettbewerb_Teams_Fn fn);

// A competition's shared info record (one static record, overwritten by the next call).
struct Wettbewerb_Info {
    int32_t flags = 0;        // 4: the league is played in two halves
    int32_t anzahl_teams = 0;
    int32_t land = -1;
    int32_t basisliga = 0;
};
// NULL while no competitions are set up.
Wettbewerb_Info* Wettbewerb_Get_Info(int wettbewerb);
// The team's 0-based place over the league table, 255 when it has none.
int Wettbewerb_Get_Tabellenplatz_Bereich(int liga, int team, int, int, int, int);

// The competition records: set up for a new game, freed at the exit.
void Wettbewerb_Anlegen();
void Wettbewerb_Free();
// The competitions' daily step and their set-up for a new season.
void Jeden_Tag();
void Jedes_Jahr();
// The competition holding a calendar slot, -1 when none; the parallel groups of a
// competition from the first on, -1 after the last.
int Wettbewerb_Nach_Kalender_Id(int slot);
int Wettbewerb_Erste_Gruppe(int wettbewerb);
int Wettbewerb_Naechste_Gruppe(int wettbewerb);

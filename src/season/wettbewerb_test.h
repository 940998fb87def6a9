// Test seams of the wettbewerb module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "season/wettbewerb.h"

// Tests stand in for parts of the competitions; nullptr restores them.
using Wettbewerb_Grafik_Fn = int (*)(int wettbewerb, int* wert);
void Wettbewerb_Grafik_Hook_Setzen(Wettbewerb_Grafik_Fn fn);
using Wettbewerb_International_Fn = int (*)(int wettbewerb);
void Wettbewerb_International_Hook_Setzen(Wettbewerb_International_Fn fn);
struct Wettbewerb_Tabellen_Hook {
    int (*ligastufe_prozent)(int team) = nullptr;
    float (*tabellen_prozent)(int team, int* platz) = nullptr;
    int (*wichtigkeit)(int team) = nullptr;
    int (*wert_nach_teamzahl)(int team, int wert) = nullptr;
    int (*von_team)(int team, int nur_basisligen) = nullptr;
    int (*wurzel)(int wettbewerb) = nullptr;
};
void Wettbewerb_Tabellen_Hook_Setzen(const Wettbewerb_Tabellen_Hook* hooks);
using Wettbewerb_Team_Fn = int (*)(int);
void Wettbewerb_Liga_Wert_Hook_Setzen(Wettbewerb_Team_Fn fn);
// The seams in force, for the module's own files.
const Wettbewerb_Tabellen_Hook& Wettbewerb_Tabellen_Hook_Stand();
Wettbewerb_Team_Fn Wettbewerb_Liga_Wert_Hook_Stand();
using Wettbewerb_Teams_Fn = int (*)(int wettbewerb, int* liste);
void Wettbewerb_Teams_Hook_Setzen(Wettbewerb_Teams_Fn fn);
// Tests stand in for this season's competitions (Wettbewerb_Wettbewerbe_Der_Saison).
using Wettbewerb_Saison_Fn = int (*)(int* liste);
void Wettbewerb_Saison_Hook_Setzen(Wettbewerb_Saison_Fn fn);

// While one lives, the pairings of a group's matchday are read once and then kept, for the
// questions whether a team plays then (Wettbewerb_Team_Noch_Dabei, Wettbewerb_Team_In_Paarungen,
// Wettbewerb_Team_Wichtigkeit). Only for a stretch in which no record and no stored match
// changes: the settlement of a league asks the same for each of its teams. They nest.
class Paarungen_Merken {
public:
    Paarungen_Merken();
    ~Paarungen_Merken();
    Paarungen_Merken(const Paarungen_Merken&) = delete;
    Paarungen_Merken& operator=(const Paarungen_Merken&) = delete;
};

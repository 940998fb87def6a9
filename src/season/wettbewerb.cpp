#include "season/wettbewerb.h"

// No competitions are set up yet: no team plays in one, and no country has a league.
int Wettbewerb_Von_Team(int, int) { return -1; }
int Wettbewerb_Get_Teams(int, int*) { return -1; }
int Wettbewerb_Wettbewerbe_Von_Land(int, int*, int) { return 0; }

namespace {
Wettbewerb_Grafik_Fn grafik_hook = nullptr;
}

int Wettbewerb_Get_Grafik_Nummer(int wettbewerb, int* wert)
{
    if (grafik_hook) return grafik_hook(wettbewerb, wert);
    return -1;
}

void Wettbewerb_Grafik_Hook_Setzen(Wettbewerb_Grafik_Fn fn) { grafik_hook = fn; }

namespace {
Wettbewerb_International_Fn international_hook = nullptr;
}

int Wettbewerb_Ist_International(int wettbewerb) { return international_hook ? international_hook(wettbewerb) : 0; }

void Wettbewerb_International_Hook_Setzen(Wettbewerb_International_Fn fn) { international_hook = fn; }

namespace {
Wettbewerb_Tabellen_Hooks tabellen_hooks;
}

int Wettbewerb_Ligastufe_Prozent(int team)
{
    return tabellen_hooks.ligastufe_prozent ? tabellen_hooks.ligastufe_prozent(team) : 0;
}

float Wettbewerb_Team_Tabellen_Prozent(int team, int* platz)
{
    if (tabellen_hooks.tabellen_prozent) return tabellen_hooks.tabellen_prozent(team, platz);
    if (platz) *platz = 0;
    return 80.0f;
}

int Wettbewerb_Team_Wichtigkeit(int team, int, int, int)
{
    return tabellen_hooks.wichtigkeit ? tabellen_hooks.wichtigkeit(team) : 0;
}

int Wettbewerb_Wert_Nach_Teamzahl(int team, int wert, int)
{
    return tabellen_hooks.wert_nach_teamzahl ? tabellen_hooks.wert_nach_teamzahl(team, wert) : wert;
}

void Wettbewerb_Tabellen_Hooks_Setzen(const Wettbewerb_Tabellen_Hooks* hooks)
{
    tabellen_hooks = hooks ? *hooks : Wettbewerb_Tabellen_Hooks{};
}

int Wettbewerb_Get_Land(int) { return -1; }
void Wettbewerb_Set_Team_Mittel(int, int) {}
int Wettbewerb_Get_Team_Mittel(int) { return -1; }

#include "season/wettbewerb.h"

#include <map>

// No competitions are set up yet: no team plays in one, and no country has a league.
namespace {
Wettbewerb_Teams_Fn teams_hook = nullptr;
}
int Wettbewerb_Get_Teams(int wettbewerb, int* liste) { return teams_hook ? teams_hook(wettbewerb, liste) : -1; }
void Wettbewerb_Teams_Hook_Setzen(Wettbewerb_Teams_Fn fn) { teams_hook = fn; }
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

namespace {
struct Mittel {
    int team = -1, prozent = -1, spieler = -1;
};
std::map<int, Mittel> mittel;
Wettbewerb_Team_Fn land_hook = nullptr;
Wettbewerb_Team_Fn liga_wert_hook = nullptr;
int lesen(int w, int Mittel::*feld)
{
    auto it = mittel.find(w);
    return it == mittel.end() ? -1 : it->second.*feld;
}
} // namespace

// The competitions keep these values with their records once they exist; until then
// they are kept per competition number.
void Wettbewerb_Set_Team_Mittel(int wettbewerb, int wert) { mittel[wettbewerb].team = wert; }
int Wettbewerb_Get_Team_Mittel(int wettbewerb) { return lesen(wettbewerb, &Mittel::team); }
void Wettbewerb_Set_Mittel_Prozent(int wettbewerb, int prozent) { mittel[wettbewerb].prozent = prozent; }
int Wettbewerb_Get_Mittel_Prozent(int wettbewerb) { return lesen(wettbewerb, &Mittel::prozent); }
void Wettbewerb_Set_Spieler_Mittel(int wettbewerb, int wert) { mittel[wettbewerb].spieler = wert; }
int Wettbewerb_Get_Spieler_Mittel(int wettbewerb) { return lesen(wettbewerb, &Mittel::spieler); }
void Wettbewerb_Mittel_Loeschen() { mittel.clear(); }

int Wettbewerb_Get_Land(int wettbewerb) { return land_hook ? land_hook(wettbewerb) : -1; }
int Wettbewerb_Team_Liga_Wert(int team) { return liga_wert_hook ? liga_wert_hook(team) : 0; }
void Wettbewerb_Land_Hook_Setzen(Wettbewerb_Team_Fn fn) { land_hook = fn; }
void Wettbewerb_Liga_Wert_Hook_Setzen(Wettbewerb_Team_Fn fn) { liga_wert_hook = fn; }

// No competitions are set up yet: no info record and no table place.
Wettbewerb_Info* Wettbewerb_Get_Info(int) { return nullptr; }
int Wettbewerb_Get_Tabellenplatz_Bereich(int, int, int, int, int, int) { return 255; }

int Wettbewerb_Von_Team(int team, int nur_basisligen)
{
    return tabellen_hooks.von_team ? tabellen_hooks.von_team(team, nur_basisligen) : -1;
}

int Wettbewerb_Get_Wurzel(int wettbewerb)
{
    return tabellen_hooks.wurzel ? tabellen_hooks.wurzel(wettbewerb) : -1;
}

// No competition records exist yet: nothing to set up or free, no daily or yearly step,
// no calendar slot held, and every competition is its only group.
void Wettbewerb_Anlegen() {}
void Wettbewerb_Free() {}
void Jeden_Tag() {}
void Jedes_Jahr() {}
int Wettbewerb_Nach_Kalender_Id(int) { return -1; }
int Wettbewerb_Erste_Gruppe(int wettbewerb) { return wettbewerb; }
int Wettbewerb_Naechste_Gruppe(int) { return -1; }

#include "season/spiele.h"

#include "club/spieler.h"
#include "club/teamspieler.h"
#include "platform/msg.h"

namespace {
Spiele_Get_Statistik_Fn statistik_hook = nullptr;
Spiele_Wettbewerb_Ereignis_Fn ereignis_hook = nullptr;

int zaehler_von(int wettbewerb, int zaehler, int spieler)
{
    return ereignis_hook ? ereignis_hook(wettbewerb, zaehler, spieler) : 0;
}
}

// No matches are stored yet, so nothing is counted.
void Spiele_Get_Statistik(int, int, int, int, const int* wettbewerbe, int wettbewerb_anzahl, const int* masken,
                          int masken_anzahl, int spiel_von, int spiel_bis, int ereignis_von, int ereignis_bis,
                          int* tabelle, int)
{
    if (masken_anzahl < 1 || masken_anzahl > 10) {
        Msg_Debug("Cl: Spiele Get_Statistik");
        return;
    }
    if (statistik_hook)
        statistik_hook(wettbewerbe, wettbewerb_anzahl, masken, masken_anzahl, spiel_von, spiel_bis, ereignis_von,
                       ereignis_bis, tabelle);
}

void Spiele_Get_Statistik_Set_Hook(Spiele_Get_Statistik_Fn fn) { statistik_hook = fn; }

// The match store keeps no schedules yet: nothing to set up or free.
void Spiele_Init() {}
void Spiele_Free() {}

// No match is stored yet, so every player's counters are 0.
int Spiele_Get_Wettbewerb_Ereignis(int wettbewerb, int zaehler, int team, int spieler, int status_filter,
                                   int typ_filter)
{
    if (zaehler < 1 || zaehler > 8 || (team == -1 && spieler == -1)) return -1;
    if (spieler != -1) return zaehler_von(wettbewerb, zaehler, spieler);
    if (status_filter == -1) {
        Msg_Debug("Spiele_Get_Wettbewerb_Ereignis: Status&Spieler==NIX");
        status_filter = 16;
    }
    int liste[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, status_filter);
    int summe = 0;
    for (int i = 0; i < n && i < MAX_SPIELER_PRO_TEAM; ++i) {
        if (typ_filter != -1 && (Spieler_Wert(SP_ART, liste[i], 0, READ) & typ_filter) == 0) continue;
        summe += zaehler_von(wettbewerb, zaehler, liste[i]);
    }
    return summe;
}

void Spiele_Wettbewerb_Ereignis_Set_Hook(Spiele_Wettbewerb_Ereignis_Fn fn) { ereignis_hook = fn; }

#include "season/spiele.h"

#include "platform/msg.h"

namespace {
Spiele_Get_Statistik_Fn statistik_hook = nullptr;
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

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

#include "screens/tabelle.h"
#include "screens/tabelle_test.h"

namespace {
Tabelle_Sammeln_Fn sammeln_hook = nullptr;
}

// No competitions are set up yet, so the list is empty unless a test fills it.
int Tabelle_Screen_Wettbewerbe_Sammeln(int* liste, int modus)
{
    return sammeln_hook ? sammeln_hook(liste, modus) : 0;
}

void Tabelle_Screen_Sammeln_Hook_Setzen(Tabelle_Sammeln_Fn fn) { sammeln_hook = fn; }

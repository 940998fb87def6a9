#include "match/spielfeld_wechsel.h"

void Spielfeld_Spiel_Fortsetzen(Spielfeld_Daten* d)
{
    if (!d) return;
    d->phase = d->wechsel_laeuft > 0 ? PHASE_WECHSEL : PHASE_SPIEL;
}

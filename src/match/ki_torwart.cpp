#include "match/ki_torwart.h"

// Until the keepers think for themselves, a keeper who is asked to decide stays in his
// place.
void KI_Torwart(Spielfeld_Daten* d, int k, int, int)
{
    if (!d || k < 0 || k >= SPIELFELD_SPIELER) return;
    d->objekt[k].entscheiden = 0;
}

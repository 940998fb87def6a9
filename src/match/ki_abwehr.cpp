#include "match/ki_abwehr.h"

// Until the defenders think for themselves, a defender who is asked to decide stays
// where he is.
void KI_Abwehr(Spielfeld_Daten* d, int p, int)
{
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) return;
    d->objekt[p].entscheiden = 0;
}

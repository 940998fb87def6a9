#include "match/ki_standard.h"

// Until the set pieces are played out, a player with a task who is asked to decide
// stands where he is and keeps his task.
void KI_Standard_Situation(Spielfeld_Daten* d, int p, int)
{
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) return;
    d->objekt[p].entscheiden = 0;
}

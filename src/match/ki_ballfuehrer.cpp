#include "match/ki_ballfuehrer.h"

// Until the ball carrier thinks for himself, the holder or chaser who is asked to
// decide stays where he is.
void KI_Ballfuehrer(Spielfeld_Daten* d, int p, int)
{
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) return;
    d->objekt[p].entscheiden = 0;
}

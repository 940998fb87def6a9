#include "match/ki_angriff.h"

// Until the attackers think for themselves, a team-mate of the ball holder who is asked
// to decide stays where he is.
void KI_Angriff(Spielfeld_Daten* d, int p, int)
{
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) return;
    d->objekt[p].entscheiden = 0;
}

#include "match/spielfeld_entscheidung.h"

// Until the behaviours are written, an object that is asked to decide stands where it
// is: nobody chases the ball, no set piece is arranged, and a player who meets the
// ball simply holds it.

void Spielfeld_Entscheidung(Spielfeld_Daten* d, int o)
{
    if (!d || o < 0 || o >= SPIELFELD_OBJEKTE) return;
    d->objekt[o].entscheiden = 0;
}

int Spielfeld_Standard_Start(Spielfeld_Daten*) { return 0; }

void Spielfeld_Ballholer(Spielfeld_Daten*) {}

int Spielfeld_Ball_Annehmen(Spielfeld_Daten* d, int p)
{
    if (!d || p < -1 || p >= SPIELFELD_SPIELER) return 0;
    if (p == d->ballhalter || d->ball_zustand != 0) return 0;
    if (p >= 0) d->letzter_ballhalter = static_cast<int8_t>(p);
    d->ballhalter = static_cast<int8_t>(p);
    return 1;
}

#include "match/spielfeld_ereignis.h"

#include "platform/msg.h"

// Until events are recorded in the match store and shown in the ticker, a match
// event, a card and the goal reaction change nothing; the counters the grades are
// made from are kept.

int Spielfeld_Ereignis(Spielfeld_Daten*, uint32_t, int, int) { return 0; }

void Spielfeld_Statistik(Spielfeld_Daten* d, int e, int zaehler)
{
    if (!d || zaehler < 0 || zaehler > 7) {
        Msg_Debug("Falsches Statistik-Element");
        return;
    }
    if (e < 0 || e >= SPIELFELD_SPIELER) {
        Msg_Debug("Falscher Statistik-Spieler");
        return;
    }
    ++d->statistik[e][zaehler];
}

void Spielfeld_Karte(Spielfeld_Daten*) {}
void Spielfeld_Tor_Reaktion(Spielfeld_Daten*, int) {}

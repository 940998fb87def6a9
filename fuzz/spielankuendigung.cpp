// The announcement queue's block of a save game: twenty queued announcements and the
// current one. What was read is then run as the game runs its queue, one step after
// another with the clock moving on, each announcement's panel built from its record.
#include "ziel.h"
#include "ankuendigung.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    return Fuzz_Block_Lauf(
        daten, groesse, Spielankuendigung_Laden, true, [] { Fuzz_Ankuendigung_Auf(); }, Fuzz_Ankuendigung_Ablaufen,
        Fuzz_Ankuendigung_Ab);
}

// An empty queue, and a queue of every kind.
std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    if (!Fuzz_Ankuendigung_Auf()) return s;
    s.push_back(Fuzz_Strom_Schreiben(Spielankuendigung_Speichern, true));
    Fuzz_Ankuendigung_Fuellen();
    s.push_back(Fuzz_Strom_Schreiben(Spielankuendigung_Speichern, true));
    Fuzz_Ankuendigung_Ab();
    return s;
}

} // namespace

FUZZ_ZIEL(spielankuendigung, lauf, saat)

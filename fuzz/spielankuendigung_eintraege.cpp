// The announcement queue's saved entries themselves: the input is the twenty queued
// records and the current one as they lie in memory (cut short or padded with zeros),
// packed and sealed by the save game's own writer, so that every change of the input is
// a change of an entry, not of the packing. What the block's reader takes is then run
// as the game runs its queue, one step after another with the clock moving on, each
// announcement's panel built from its record.
#include "ziel.h"
#include "ankuendigung.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t EINTRAEGE = sizeof(Spielankuendigung) * (SPIELANKUENDIGUNG_PLAETZE + 1);
const uint8_t* roh = nullptr;
size_t roh_groesse = 0;

int roh_schreiben(FILE* f)
{
    Fuzz_Bytes b(EINTRAEGE, 0);
    std::memcpy(b.data(), roh, std::min(roh_groesse, EINTRAEGE));
    const size_t puffer = sizeof(Spielankuendigung) * SPIELANKUENDIGUNG_PLAETZE;
    return IO_Write_Packed(f, b.data(), puffer) && IO_Write_Packed(f, b.data() + puffer, EINTRAEGE - puffer);
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (!Fuzz_Ankuendigung_Auf()) return 0;
    roh = daten;
    roh_groesse = groesse;
    const Fuzz_Bytes block = Fuzz_Strom_Schreiben(roh_schreiben, true);
    const int ok = !block.empty() && Fuzz_Strom_Lesen(block.data(), block.size(), Spielankuendigung_Laden, true);
    if (ok) Fuzz_Ankuendigung_Ablaufen();
    Fuzz_Ankuendigung_Ab();
    return ok;
}

// The block's entries as the game's writer leaves them: the raw records behind the packing.
int eintraege_schreiben(FILE* f) { return Spielankuendigung_Speichern(f); }

Fuzz_Bytes eintraege()
{
    const Fuzz_Bytes block = Fuzz_Strom_Schreiben(eintraege_schreiben, false);
    // The unsealed block read back raw: what its reader unpacks.
    Fuzz_Bytes b(EINTRAEGE, 0);
    const std::string pfad = Fuzz_Datei("eintraege", block.data(), block.size());
    FILE* f = IO_Open_Read(pfad.c_str());
    if (!f) return {};
    const size_t puffer = sizeof(Spielankuendigung) * SPIELANKUENDIGUNG_PLAETZE;
    const bool ok = IO_Read_Packed(f, b.data(), puffer) && IO_Read_Packed(f, b.data() + puffer, EINTRAEGE - puffer);
    IO_Close(f);
    return ok ? b : Fuzz_Bytes{};
}

// An empty queue, and a queue of every kind.
std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    if (!Fuzz_Ankuendigung_Auf()) return s;
    s.push_back(eintraege());
    Fuzz_Ankuendigung_Fuellen();
    s.push_back(eintraege());
    Fuzz_Ankuendigung_Ab();
    return s;
}

} // namespace

FUZZ_ZIEL(spielankuendigung_eintraege, lauf, saat)

// The competitions' blocks of the save game and of the binary settings cache: record
// images, counts and module state read back through the binary stream. The first
// byte chooses the block.
#include "ziel.h"
#include "wettbewerbe.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse == 0) return 0;
    Fuzz_Wettbewerbe_Auf();
    const bool cache = daten[0] & 1;
    const int ok = cache ? Fuzz_Strom_Lesen(daten + 1, groesse - 1, Wettbewerb_Binaer_Laden, false)
                         : Fuzz_Strom_Lesen(daten + 1, groesse - 1, Wettbewerb_Laden, true);
    if (ok) Fuzz_Wettbewerbe_Befragen();
    Fuzz_Wettbewerbe_Ab();
    return ok;
}

Fuzz_Bytes mit_wahl(uint8_t wahl, const Fuzz_Bytes& b)
{
    Fuzz_Bytes s;
    s.reserve(1 + b.size());
    s.push_back(wahl);
    s.insert(s.end(), b.begin(), b.end());
    return s;
}

std::vector<Fuzz_Bytes> saat()
{
    Fuzz_Wettbewerbe_Auf();
    std::vector<Fuzz_Bytes> s;
    if (Fuzz_Wettbewerbe_Lesen()) {
        Wettbewerb_Set_Freundschaftsspiele(251);
        s.push_back(mit_wahl(0, Fuzz_Strom_Schreiben(Wettbewerb_Speichern, true)));
        s.push_back(mit_wahl(1, Fuzz_Strom_Schreiben(Wettbewerb_Binaer_Speichern, false)));
    }
    Fuzz_Wettbewerbe_Ab();
    return s;
}

} // namespace

FUZZ_ZIEL(wettbewerb_spielstand, lauf, saat)

// The competitions file (n_wettbewerb.cfg with its alias file): keyword lines, lists
// and names of other competitions, resolved into the records after the last line.
#include "ziel.h"
#include "wettbewerbe.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    Fuzz_Wettbewerbe_Auf();
    const std::string alias = "Land\t\t 3\r\nVerein\t\t 29\r\n";
    Fuzz_Config_Schreiben("1_wettbewerb.cfg", daten, groesse);
    Fuzz_Config_Schreiben("1_wettbewerb_alias.cfg", alias.data(), alias.size());
    Wettbewerb_Alias_Listen_Init();
    const int ok = Wettbewerb_Config_Lesen(0, 0);
    if (ok) Fuzz_Wettbewerbe_Befragen();
    Fuzz_Wettbewerbe_Ab();
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    const std::string text = Fuzz_Wettbewerbsdatei();
    return {Fuzz_Bytes(text.begin(), text.end())};
}

} // namespace

FUZZ_ZIEL(wettbewerbconfig, lauf, saat)

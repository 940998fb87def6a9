// The competitions file and its alias file as the start of a new game reads them: the
// alias lists made from the alias file, the competitions file read with them, the
// fixture patterns made from the records. The first two bytes give the alias file's
// length, its text follows, the rest is the competitions file. What got in is asked
// what the game asks its competitions.
#include "ziel.h"
#include "wettbewerbe.h"

#include <fstream>
#include <iterator>

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse < 2) return 0;
    const size_t alias = std::min<size_t>(daten[0] | static_cast<size_t>(daten[1]) << 8, groesse - 2);
    Fuzz_Wettbewerbe_Auf();
    Fuzz_Config_Schreiben("1_wettbewerb_alias.cfg", daten + 2, alias);
    Fuzz_Config_Schreiben("1_wettbewerb.cfg", daten + 2 + alias, groesse - 2 - alias);
    Wettbewerb_Spielstart_Laden(0, 0);
    const int ok = W32_Win_Quit_Status == 0 && Wettbewerb_Aktive_Wettbewerbe(nullptr, -1, -1) > 0 ? 1 : 0;
    if (ok) Fuzz_Wettbewerbe_Befragen();
    Fuzz_Wettbewerbe_Ab();
    return ok;
}

Fuzz_Bytes eingabe(const std::string& alias, const std::string& wettbewerbe)
{
    Fuzz_Bytes b{static_cast<uint8_t>(alias.size()), static_cast<uint8_t>(alias.size() >> 8)};
    b.insert(b.end(), alias.begin(), alias.end());
    b.insert(b.end(), wettbewerbe.begin(), wettbewerbe.end());
    return b;
}

std::string datei(const char* name)
{
    std::ifstream in(std::string(TESSAROL_SOURCE_DIR) + "/data/config/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The small file of every kind of record, and the game's own files.
std::vector<Fuzz_Bytes> saat()
{
    return {eingabe("Land\t\t 3\r\nVerein\t\t 29\r\n", Fuzz_Wettbewerbsdatei()),
            eingabe(datei("1_wettbewerb_alias.cfg"), datei("1_wettbewerb.cfg"))};
}

} // namespace

FUZZ_ZIEL(wettbewerb_start, lauf, saat)

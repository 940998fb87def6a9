// Resource containers "HRF" (plain entries) and "HCF" (scrambled entries).
#include "ziel.h"

#include "platform/res.h"

namespace {

// Taken only when at least one entry came back with a source; a container that opens but yields
// nothing returns 0.
int lauf(const uint8_t* daten, size_t groesse)
{
    const std::string pfad = Fuzz_Datei("container.res", daten, groesse);
    Res_Datei* d = Res_Open_Path(pfad.c_str());
    if (!d) return 0;
    int genommen = 0;
    const int n = Res_Get_Count(d);
    // Both ends lie outside the container on purpose: with 4 entries, i runs from -1 to 4, and -1
    // and 4 must be refused. The limit of 24 keeps a large claimed count from stretching the run.
    for (int i = -1; i <= n && i < 24; ++i) {
        Res_Get_Content_Kind(d, i);
        uint32_t g = 0;
        Res_Seek_Entry(d, i, &g);
        Res_Eintrag e = Res_ReadMemoryResource(d, i);
        genommen |= e.quelle != 0;
        Res_Free_Entry(&e);
        // A handle entry is the container itself: freeing it would close the container.
        e = Res_Open_Entry(d, i, 1);
    }
    Res_Close(d);
    return genommen;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    const std::string eintraege[] = {"TEXT 1\r\n", std::string("\xFF\xD8\xFF\xE0", 4) + "jpeg", "", "RIFF....AVI "};
    // The sources hold pointers into the strings of eintraege, which therefore have to outlive the
    // writing. The empty string gives an entry of length 0.
    std::vector<Res_Quelle> q;
    for (const std::string& e : eintraege) q.push_back({e.data(), e.size()});
    // Both kinds are written to the same path, so each file is read back before the next
    // overwrites it.
    for (bool verwuerfelt : {false, true}) {
        const std::string pfad = Fuzz_Verzeichnis() + "/saat.res";
        if (Res_Write(pfad.c_str(), verwuerfelt, q.data(), static_cast<int>(q.size()))) s.push_back(Fuzz_Datei_Lesen(pfad));
    }
    return s;
}

} // namespace

FUZZ_ZIEL(res, lauf, saat)

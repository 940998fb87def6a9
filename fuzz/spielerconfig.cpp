// The players file (n_spieler.cfg), read after the clubs file that sets the count and
// completed with drawn values.
#include "ziel.h"
#include "vereine.h"
#include "club/spieler.h"

namespace {

std::string vereine;

int lauf(const uint8_t* daten, size_t groesse)
{
    Fuzz_Vereine_Auf();
    if (vereine.empty()) {
        vereine = Fuzz_Vereinsdatei();
        Fuzz_Vereine_Ab();
        Fuzz_Vereine_Auf();
    }
    Fuzz_Config_Schreiben("1_team.cfg", vereine.data(), vereine.size());
    Fuzz_Config_Schreiben("1_spieler.cfg", daten, groesse);
    bool ok = Team(0);
    bool anzahl_ok = false;
    ok = ok && Spieler(0, -1, false, &anzahl_ok);
    Fuzz_Vereine_Ab();
    return ok;
}

// The writer's file of the small world, cut after its first players (the rest are
// completed by the reader as for any file that names fewer players than the count).
std::vector<Fuzz_Bytes> saat()
{
    Fuzz_Vereine_Auf();
    vereine = Fuzz_Vereinsdatei();
    const std::string kopf = "DATA_VERSION 1\r\nLETZTER_SPIELER 1739\r\n";
    Fuzz_Config_Schreiben("1_spieler.cfg", kopf.data(), kopf.size());
    std::string datei;
    if (Spieler(0, -1, false, nullptr)) {
        Spieler_Fix_Array[0].gesicht = static_cast<int32_t>(0x80000000u | 4711u);
        Spieler_Struktur_Array[1].attribute[4] = 120;
        Spieler_Struktur_Array[2].attribute[3] = -1;
        const std::string pfad = Fuzz_Config_Pfad("geschrieben_spieler.cfg");
        if (Convert_Spieler_Config_Speichern_Nach(pfad.c_str(), "Probe")) {
            std::ifstream in(pfad, std::ios::binary);
            datei.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    Fuzz_Vereine_Ab();
    size_t schnitt = 0;
    for (int i = 0; i < 13 && schnitt != std::string::npos; ++i) schnitt = datei.find("NEUER_SPIELER", schnitt + 1);
    if (schnitt != std::string::npos) datei.resize(schnitt);
    return {Fuzz_Bytes(datei.begin(), datei.end())};
}

} // namespace

FUZZ_ZIEL(spielerconfig, lauf, saat)

// A whole save game as the load panel reads it: the plain header (magic, version, the
// slot's info record), then every module's block inside the scrambled section, each
// followed by its check byte. The small world runs as a game, put back before each run,
// so that a refused file has a game to go back to; the slot list reads the same file's
// record.
#include "ziel.h"
#include "spiel.h"

#include <fstream>

namespace {

Fuzz_Spielbild bild;

bool bauen()
{
    Fuzz_Spiel_Auf(true);
    return true;
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (!Fuzz_Spiel_Bereit(bild, bauen, Fuzz_Spiel_Ab)) return 0;
    const std::string pfad = Fuzz_Slot_Pfad();
    std::ofstream(pfad, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    Spielstand_Info info;
    Spielstand_Lese_Info(FUZZ_SLOT, &info);
    const int ok = Spielstand_Laden(pfad.c_str());
    // A loaded or a kept game is a game: it is saved again.
    if (W32_Win_Quit_Status == 0) Spielstand_Speichern(pfad.c_str(), 1);
    std::filesystem::remove(pfad);
    Fuzz_Spiel_Zurueck(bild);
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    return Fuzz_Spiel_Saaten([] {
        const std::string pfad = Fuzz_Slot_Pfad();
        const Fuzz_Bytes b = Spielstand_Speichern(pfad.c_str(), 1) ? Fuzz_Datei_Lesen(pfad) : Fuzz_Bytes{};
        std::filesystem::remove(pfad);
        return b;
    });
}

} // namespace

FUZZ_ZIEL(spielstand, lauf, saat)

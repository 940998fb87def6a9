// A whole save game through the load button whose content, not its seal, comes from the
// input: the input holds the module blocks of the scrambled section in plain form, each
// as its length (4 bytes) and its bytes, and the target seals them as the game would
// (header, scrambling, a matching check byte behind every block). So every changed
// record reaches its module's reader, and a game that was taken goes on as after the
// load button: the manager's turn is started, a day is run and the game is saved again.
#include "game/ablauf.h"
#include "ziel.h"
#include "spiel.h"

#include "menu/menue.h"
#include "net/spielstart.h"
#include "platform/io.h"
#include "game/spielstand_test.h"

namespace {

void versiegeln(const std::string& pfad, const uint8_t* daten, size_t groesse)
{
    FILE* f = IO_Open_Write(pfad.c_str());
    if (!f) return;
    Spielstand_Info info{};
    std::snprintf(info.beschreibung, sizeof info.beschreibung, "Probe");
    IO_Write(f, SPIELSTAND_MAGIC, SPIELSTAND_MAGIC_LAENGE);
    IO_Write(f, SPIELSTAND_VERSION, SPIELSTAND_VERSION_LAENGE);
    IO_Write(f, &info, sizeof info);
    IO_Begin_Write_Scrambled(f);
    Fuzz_Eingabe e(daten, groesse);
    for (int b = 0; b < SPIELSTAND_BLOECKE; ++b) {
        const Fuzz_Bytes block = e.bytes(static_cast<uint32_t>(e.zahl()));
        IO_Write(f, block.data(), block.size());
        IO_Write_Check_Byte(f);
    }
    IO_End_Write_Scrambled(f);
    IO_Close(f);
}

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
    versiegeln(pfad, daten, groesse);
    const int ok = Spielstand_Laden(pfad.c_str());
    if (ok) {
        Spielstart_Set_Spiel_Gestartet(1);
        Menue_Manager_Zug_Starten(Team_Globale.aktives_team, 0);
        Kalender_Neuer_Tag();
    }
    if (W32_Win_Quit_Status == 0) Spielstand_Speichern(pfad.c_str(), 1);
    W32_Win_Quit_Status = 0;
    std::filesystem::remove(pfad);
    Spielstart_Set_Spiel_Gestartet(0);
    Fuzz_Spiel_Zurueck(bild);
    return ok;
}

// The blocks of the running game, with and without managers.
std::vector<Fuzz_Bytes> saat()
{
    return Fuzz_Spiel_Saaten([] {
        Fuzz_Bytes b;
        for (int i = 0; i < SPIELSTAND_BLOECKE; ++i) {
            const Fuzz_Bytes block = Fuzz_Strom_Schreiben(Spielstand_Bloecke()[i].schreiben, false);
            for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(block.size() >> (8 * k)));
            b.insert(b.end(), block.begin(), block.end());
        }
        return b;
    });
}

} // namespace

FUZZ_ZIEL(spielstand_bloecke, lauf, saat)

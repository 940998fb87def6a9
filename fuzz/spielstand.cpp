// A whole save game as the load panel reads it: the plain header (magic, version, the
// slot's info record), then every module's block inside the scrambled section, each
// followed by its check byte. The small world is set up as a running game before each
// run, so that a refused file has a game to go back to; the slot list reads the same
// file's record.
#include "ziel.h"
#include "welt.h"
#include "wettbewerbe.h"

#include "club/bank.h"
#include "club/stadion.h"
#include "club/werbung.h"
#include "match/match.h"
#include "match/spielfeld.h"
#include "menu/menue_icon.h"
#include "platform/sortmisch.h"
#include "platform/w32_registry.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/rangliste.h"
#include "season/spiele.h"
#include "season/spielstand.h"
#include "season/statistik.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr int SLOT = 2;

std::string slot_pfad()
{
    std::filesystem::create_directories(W32_Dir_Tabelle[W32_DIR_SPIELSTAND]);
    char pfad[W32_DIR_LAENGE + 32];
    Spielstand_Pfad(pfad, sizeof pfad, SLOT);
    return pfad;
}

void auf(bool mit_managern)
{
    Fuzz_Welt_Bauen(mit_managern);
    SortMisch_Init();
    Bank_Init();
    Stadion_Init();
    Werbung_Init();
    Fuzz_Wettbewerbe_Auf();
    Fuzz_Wettbewerbe_Lesen();
    for (int t = 1; t < FUZZ_TEAMS; ++t) {
        Bank_Konto_Eroeffnen(t, 1000000 * t, 0);
        Stadion_Daten v{};
        std::snprintf(v.name, sizeof v.name, "Arena %d", t);
        v.sitze = 9000 * t;
        v.kapazitaet = v.sitze;
        Stadion_Neu(t, &v);
    }
    Kalender_Init(nullptr);
    // A game is saved while it runs, never in the new game's first frame.
    Kalender_Set_Runmodus(18);
    News_Optionen_Vorgabe();
    News_Init();
    Statistik_Init();
    Spiele_Init();
    Spielfeld_Init();
    Spieltag_Init();
    Rangliste_Init();
    Menue_Init();
}

void ab()
{
    Menue_Alles_Loeschen();
    Rangliste_Free();
    Spieltag_Beenden();
    Spielfeld_Beenden();
    Spiele_Free();
    Statistik_Free();
    News_Free();
    Kalender_Free();
    Werbung_DeInit();
    Stadion_DeInit();
    Bank_DeInit();
    Fuzz_Wettbewerbe_Ab();
    Fuzz_Welt_Abbauen();
    News_Optionen_Vorgabe();
    SortMisch_Init();
}

int lauf(const uint8_t* daten, size_t groesse)
{
    auf(true);
    const std::string pfad = slot_pfad();
    std::ofstream(pfad, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    Spielstand_Info info;
    Spielstand_Lese_Info(SLOT, &info);
    const int ok = Spielstand_Laden(pfad.c_str());
    // A loaded or a kept game is a game: it is saved again.
    if (W32_Win_Quit_Status == 0) Spielstand_Speichern(pfad.c_str(), 1);
    std::filesystem::remove(pfad);
    ab();
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    for (bool mit_managern : {false, true}) {
        auf(mit_managern);
        const std::string pfad = slot_pfad();
        if (Spielstand_Speichern(pfad.c_str(), 1)) s.push_back(Fuzz_Datei_Lesen(pfad));
        std::filesystem::remove(pfad);
        ab();
    }
    return s;
}

} // namespace

FUZZ_ZIEL(spielstand, lauf, saat)

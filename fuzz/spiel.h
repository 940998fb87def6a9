// A running game of the small world for the save-game targets: every module a save
// holds set up, the clubs with accounts and stadiums, the competitions read, the
// calendar in its daily run. Made before a run and taken down after it, so that a
// refused file has a game to go back to and every run starts alike.
#pragma once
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
#include <vector>

constexpr int FUZZ_SLOT = 2;

inline std::string Fuzz_Slot_Pfad()
{
    std::filesystem::create_directories(W32_Dir_Tabelle[W32_DIR_SPIELSTAND]);
    char pfad[W32_DIR_LAENGE + 32];
    Spielstand_Pfad(pfad, sizeof pfad, FUZZ_SLOT);
    return pfad;
}

inline void Fuzz_Spiel_Auf(bool mit_managern, int kader = FUZZ_KADER)
{
    Fuzz_Welt_Bauen(mit_managern, kader);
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

inline void Fuzz_Spiel_Ab()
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

// The seeds of a save-game target: what `machen` makes of the running game, once without
// managers and once with them.
template <class F> std::vector<Fuzz_Bytes> Fuzz_Spiel_Saaten(F machen)
{
    std::vector<Fuzz_Bytes> s;
    for (bool mit_managern : {false, true}) {
        Fuzz_Spiel_Auf(mit_managern);
        Fuzz_Bytes b = machen();
        if (!b.empty()) s.push_back(b);
        Fuzz_Spiel_Ab();
    }
    return s;
}

// The match view's frame with four shown matches of shipped clubs (clubs, players and
// line-ups read from data/config into a private home, the stadium's resource files of
// the build's work directory): per iteration every viewport's camera takes one step and
// the view draws pitch window, goals and figures of all four matches into the frame
// buffer of the null display.
//
// Spielansicht_Vier_Fenster: one view frame per iteration, in milliseconds (goal < 4 ms).
#include <benchmark/benchmark.h>

#include "club/aufstellung.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamconfig.h"
#include "club/teamdaten.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_frame.h"
#include "matchview/spielansicht.h"
#include "net/net.h"
#include "os/os_registry.h"
#include "os/os_video.h"
#include "platform/w32_registry.h"
#include "platform/w32_win.h"
#include "season/spiele.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Ansichtwelt {
    fs::path dir;
    std::vector<Spielfeld_Daten*> spiele;
    bool ok = false;

    Ansichtwelt()
    {
        dir = fs::temp_directory_path() / ("tessarol_bench_ansicht_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "work" / "config");
        ::setenv("TESSAROL_HOME", dir.c_str(), 1);
        ::setenv("TESSAROL_VIDEO", "null", 1);
        Os_Registry_Create_Key(W32_REGISTRY_WERTE);
        Os_Registry_Set(W32_REGISTRY_WERTE, "Installation", "TRUE");
        Os_Registry_Set(W32_REGISTRY_WERTE, "Work_dir", (dir / "work").c_str());
        if (W32_Dir_Init() != 1) return;
        for (const char* n : {"1_global.cfg", "1_team.cfg", "1_spieler.cfg"})
            fs::copy_file(fs::path(TESSAROL_SOURCE_DIR "/data/config") / n, dir / "work" / "config" / n);
        if (!Os_Video_Open("Bench", 800, 600) || W32_Win_Init_Display(&W32_Win_Display) != 1 || Rastport_Screen_Init() != 1)
            return;
        const fs::path res = fs::path(TESSAROL_BINARY).parent_path() / "work" / "resfile";
        const std::pair<int, const char*> dateien[] = {
            {RESDATEI_STADION_GFX, "stadion_gfx.res"},         {RESDATEI_RASEN, "rasen_hg.res"},
            {RESDATEI_RASEN_SPRITE, "rasen_hg_sprite.res"},    {RESDATEI_TRIBUENEN, "rasen_tribuenen.res"},
            {RESDATEI_STADION_BITMAPS, "stadion_bitmaps.res"}, {RESDATEI_STADION_SPRITES, "stadion_sprites.res"},
            {RESDATEI_STADION_MENUE, "stadion_menue.res"},
        };
        for (const auto& [eintrag, name] : dateien) {
            Resdateien_Tabelle.handle[eintrag] = Resf_Oeffnen((res / name).c_str(), 0);
            if (Resdateien_Tabelle.handle[eintrag] < 0) return;
        }
        Netzwerk_Modus = 0;
        Team_Globale.daten_version = 1;
        Team_Globale.aktives_team = -1;
        Global_Tabellen_Leeren();
        Stadion_Init();
        Global_Config_Lesen();
        bool anzahl_ok = false;
        if (!Team(0) || !Spieler(0, -1, false, &anzahl_ok)) return;
        Team_Nach_Spieler(0);
        for (int t = 0; t < Team_Globale.anzahl_vereinsteams; ++t)
            if (t != Team_Globale.transfermarkt_team) Team_Init_Computerteam(t);
        Team_Alle_Aufstellungen_Bauen();
        Spiele_Init();
        Spielfeld_Init();
        for (int i = 0; i < 4; ++i) {
            const int plan = Spiele_Spielplan_Anlegen(1, 2, 1, 1, 50, 1);
            const int spiel = Spiele_Lock_Index(plan, 0);
            Spiele_Set_Teams(spiel, 1 + 2 * i, 2 + 2 * i);
            Spiele_Set_Zuschauer(spiel, 20000);
            if (!Spielfeld_Erzeugen(spiel, 0, 0, 20000, 1 + 2 * i, 1)) return;
            spiele.push_back(Spielfeld_Suchen(spiel));
            if (!spiele.back()) return;
        }
        // Some play, so that the figures stand spread over the pitch.
        uint32_t jetzt = 1000;
        for (int f = 0; f < 200; ++f)
            for (Spielfeld_Daten* d : spiele) {
                uint8_t ende = 0;
                jetzt += 45;
                Spielfeld_Frame(d, 0, &ende, jetzt);
            }
        ok = true;
    }
    ~Ansichtwelt()
    {
        Spielansicht_Resourcen_Freigeben();
        Spielfeld_Beenden();
        Spiele_Free();
        Team_Freigeben(1);
        Stadion_DeInit();
        for (int& h : Resdateien_Tabelle.handle)
            if (h >= 0) h = Resf_Schliessen(h);
        W32_Win_Release_Display(&W32_Win_Display);
        Screen_Rastport = Screen_Rastport_Spiel = nullptr;
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void Spielansicht_Vier_Fenster(benchmark::State& state)
{
    Ansichtwelt welt;
    if (!welt.ok) {
        state.SkipWithError("the matches or the view's resources could not be set up");
        return;
    }
    Spielfeld_Steuerung steuerung{};
    // The first call loads, the second builds the four viewports.
    Spielansicht_Prozedur(welt.spiele.data(), 4, &steuerung, 0);
    if (!Spielansicht_Prozedur(welt.spiele.data(), 4, &steuerung, 0)) {
        state.SkipWithError("the view drew nothing");
        return;
    }
    for (auto _ : state) {
        for (Spielfeld_Daten* d : welt.spiele) d->frame_zaehler = 1;
        benchmark::DoNotOptimize(Spielansicht_Prozedur(welt.spiele.data(), 4, &steuerung, 0));
    }
}
BENCHMARK(Spielansicht_Vier_Fenster)->Unit(benchmark::kMillisecond);

} // namespace

// The match engine's frame step on a match of two shipped clubs (clubs, players and
// line-ups read from data/config into a private home), unshown, so that every call
// computes a frame: the clock, the rules of the live frame, and the 53 objects'
// decision, animation and move.
//
// Spielfeld_Frame_Schritt: a stretch of 100 frame steps of the first half per iteration,
// always the same 100 (the record is put back to their start outside the timing); the
// counter je_frame is the time of one step (goal <= 20 us).
#include "spielfeld_stand.h"

#include <benchmark/benchmark.h>

#include "club/aufstellung.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/spielerconfig.h"
#include "club/teamaufbau.h"
#include "club/teamconfig.h"
#include "club/teamdaten.h"
#include "match/spielfeld.h"
#include "match/spielfeld_frame.h"
#include "match/spieltag_lauf.h"
#include "net/net.h"
#include "os/os_registry.h"
#include "platform/sortmisch.h"
#include "platform/w32_registry.h"
#include "season/spiele.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Spielwelt {
    fs::path dir;
    int spiel = -1;
    bool ok = false;

    Spielwelt()
    {
        dir = fs::temp_directory_path() / ("tessarol_bench_spielfeld_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "work" / "config");
        ::setenv("TESSAROL_HOME", dir.c_str(), 1);
        const std::string work = (dir / "work").string();
        Os_Registry_Create_Key(W32_REGISTRY_WERTE);
        Os_Registry_Set(W32_REGISTRY_WERTE, "Installation", "TRUE");
        Os_Registry_Set(W32_REGISTRY_WERTE, "Work_dir", work.c_str());
        if (W32_Dir_Init() != 1) return;
        for (const char* n : {"1_global.cfg", "1_team.cfg", "1_spieler.cfg"})
            fs::copy_file(fs::path(TESSAROL_SOURCE_DIR "/data/config") / n, dir / "work" / "config" / n);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Team_Globale.daten_version = 1;
        Team_Globale.aktives_team = -1;
        if (!Spieltag_Lauf_Welt_Lesen()) return;
        const int plan = Spiele_Spielplan_Anlegen(1, 2, 1, 1, 50, 1);
        spiel = Spiele_Lock_Index(plan, 0);
        Spiele_Set_Teams(spiel, 1, 2);
        Spiele_Set_Zuschauer(spiel, 20000);
        ok = Spielfeld_Erzeugen(spiel, 0, 0, 20000, 1, 1) != 0;
    }
    ~Spielwelt()
    {
        Spielfeld_Beenden();
        Spiele_Free();
        Team_Freigeben(1);
        Stadion_DeInit();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

constexpr int STRECKE = 100;

void Spielfeld_Frame_Schritt(benchmark::State& state)
{
    // The same match in every run and every repetition: the table from a fixed seed,
    // read from its start.
    ::setenv("TESSAROL_SEED", "4711", 1);
    SortMisch_Init();
    SortMisch_Set_Index(0, 0);
    Spielwelt welt;
    Spielfeld_Daten* d = welt.ok ? Spielfeld_Suchen(welt.spiel) : nullptr;
    if (!d) {
        state.SkipWithError("the match could not be set up");
        return;
    }
    // Some play first, so that the stretch is play and not the kick-off.
    uint32_t start = 1000;
    for (int f = 0; f < 200; ++f) {
        start += 45;
        uint8_t ende = 0;
        Spielfeld_Frame(d, 0, &ende, start);
    }
    Spielfeld_Strecke_Messen(state, d, STRECKE, start, 45);
}
BENCHMARK(Spielfeld_Frame_Schritt)->Unit(benchmark::kMicrosecond);

} // namespace

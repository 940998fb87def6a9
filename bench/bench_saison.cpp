// A season's set-up for the shipped world: every competition of the first season
// started, drawn, its fixtures written into the match store and its matchdays spread
// over the calendar (what the game does on 3 July and at its start). The competitions
// start each run from the records as the file gave them.
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/team.h"
#include "club/teamconfig.h"
#include "menu/texte.h"
#include "net/netzwerk.h"
#include "os/os_registry.h"
#include "platform/w32_file.h"
#include "platform/w32_registry.h"
#include "season/kalender.h"
#include "season/wettbewerb.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Saison_Home {
    fs::path dir;
    bool ok = false;
    std::vector<Wettbewerb_Struktur> wie_gelesen;
    Saison_Home()
    {
        dir = fs::temp_directory_path() / ("tessarol_bench_saison_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "work" / "config");
        ::setenv("TESSAROL_HOME", dir.c_str(), 1);
        for (const char* n : {"1_global.cfg", "1_team.cfg", "1_spieler.cfg", "1_text.cfg", "1_wettbewerb.cfg",
                              "1_wettbewerb_alias.cfg"})
            fs::copy_file(fs::path(TESSAROL_SOURCE_DIR "/data/config") / n, dir / "work" / "config" / n);
        ok = Os_Registry_Create_Key(W32_REGISTRY_WERTE) &&
             Os_Registry_Set(W32_REGISTRY_WERTE, "Installation", "TRUE") == Os_Registry_Result::Ok &&
             Os_Registry_Set(W32_REGISTRY_WERTE, "Work_dir", (dir / "work").c_str()) == Os_Registry_Result::Ok &&
             W32_Dir_Init() == 1;
        if (!ok) return;
        Netzwerk_Modus = 0;
        Global_Config_Lesen();
        bool anzahl_ok = true;
        ok = Team(0) && Spieler(0, -1, false, &anzahl_ok);
        Text_cfg_Init();
        Kalender_Init(nullptr);
        ok = ok && Wettbewerb_Anlegen() != nullptr;
        if (!ok) return;
        Wettbewerb_Spielstart_Laden(0, 0);
        wie_gelesen.assign(Wettbewerb_Array, Wettbewerb_Array + WETTBEWERB_ANZAHL);
    }
    ~Saison_Home() { fs::remove_all(dir); }
};

Saison_Home& home()
{
    static Saison_Home h;
    return h;
}

void Saison_Kalender(benchmark::State& state)
{
    Saison_Home& h = home();
    if (!h.ok) {
        state.SkipWithError("no world");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(h.wie_gelesen.begin(), h.wie_gelesen.end(), Wettbewerb_Array);
        state.ResumeTiming();
        Kalender_Jedes_Jahr();
    }
    int slots = 0;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) slots += Wettbewerb_Array[i].kalender_id >= 0;
    state.counters["geplant"] = slots;
}
BENCHMARK(Saison_Kalender)->Unit(benchmark::kMillisecond);

} // namespace

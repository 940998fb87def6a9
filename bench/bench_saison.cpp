// A season's set-up for the shipped world: every competition of the first season
// started, drawn, its fixtures written into the match store and its matchdays spread
// over the calendar (what the game does on 3 July and at its start). The competitions
// start each run from the records as the file gave them.
#include "bench_welt.h"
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


#include <vector>

namespace {

struct Saison_Home : Bench_Welt {
    std::vector<Wettbewerb_Struktur> wie_gelesen;
    Saison_Home() : Bench_Welt("saison")
    {
        ok = ok && Wettbewerb_Anlegen() != nullptr;
        if (!ok) return;
        Wettbewerb_Spielstart_Laden(0, 0);
        wie_gelesen.assign(Wettbewerb_Array, Wettbewerb_Array + WETTBEWERB_ANZAHL);
    }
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

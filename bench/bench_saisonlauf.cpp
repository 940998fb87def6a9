// A whole season of the shipped world played headless by the built game itself
// (TESSAROL_SAISONLAUF): every club in the computer's hands, every match of every
// competition simulated, the game-state loop run frame after frame on the virtual clock
// without waiting. The play command's preparation in a private home and work directory.
//
// Season_Headless: CPU time (user + system) of the run from 3 July 2009 to 3 July 2010
// less that of a run ended on the first day (the start-up and the first season's set-up,
// which the counter "start_s" shows); "wall_s" is the season's wall time the same way.
// CPU, because a loaded machine stretches the wall time and not the work.
#include "kind_zeit.h"
#include "saisonlauf_home.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

struct Saison_Home : Saisonlauf_Home {
    Saison_Home() : Saisonlauf_Home("saison") {}

    // CPU and wall seconds of one run up to the given day; negative on failure.
    Kind_Zeit lauf(int tage) const { return kind_lauf(befehl(tage)); }
};

void Season_Headless(benchmark::State& state)
{
    static const Saison_Home home;
    if (!home.ok) {
        state.SkipWithError("work directory not prepared");
        return;
    }
    Kind_Zeit start, saison;
    for (auto _ : state) {
        start = home.lauf(1);
        saison = home.lauf(365);
        if (start.cpu < 0 || saison.cpu < 0) {
            state.SkipWithError("game run failed");
            return;
        }
        state.SetIterationTime(std::max(saison.cpu - start.cpu, 0.0));
    }
    state.counters["start_s"] = start.cpu;
    state.counters["wall_s"] = saison.wand - start.wand;
}
BENCHMARK(Season_Headless)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

// A whole season of the shipped world played headless by the built game itself
// (TESSAROL_SAISONLAUF): every club in the computer's hands, every match of every
// competition simulated, the game-state loop run frame after frame on the virtual clock
// without waiting. The play command's preparation in a private home and work directory.
//
// Season_Headless: CPU time (user + system) of the run from 3 July 2009 to 3 July 2010
// less that of a run ended on the first day (the start-up and the first season's set-up,
// which the counter "start_s" shows); "wall_s" is the season's wall time the same way.
// CPU, because a loaded machine stretches the wall time and not the work.
#include "saisonlauf_home.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Saison_Home : Saisonlauf_Home {
    Saison_Home() : Saisonlauf_Home("saison") {}

    struct Zeit {
        double cpu = -1, wand = -1;
    };
    // CPU and wall seconds of one run up to the given day; negative on failure.
    Zeit lauf(int tage) const
    {
        const std::string cmd = befehl(tage);
        const double cpu0 = kinder_cpu();
        const auto t0 = std::chrono::steady_clock::now();
        const int status = std::system(cmd.c_str());
        Zeit z;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return z;
        z.wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        z.cpu = kinder_cpu() - cpu0;
        return z;
    }
    // User and system seconds of the finished child processes so far.
    static double kinder_cpu()
    {
        rusage r{};
        getrusage(RUSAGE_CHILDREN, &r);
        auto sek = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
        return sek(r.ru_utime) + sek(r.ru_stime);
    }
};

void Season_Headless(benchmark::State& state)
{
    static const Saison_Home home;
    if (!home.ok) {
        state.SkipWithError("work directory not prepared");
        return;
    }
    Saison_Home::Zeit start, saison;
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

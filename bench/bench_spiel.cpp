// The built game run headless as a player starts it (the play command's preparation
// in a private home, the null display, the virtual clock so that frames follow each
// other without waiting): its start-up, and a steady frame of the menus.
//
// Game_Start: start-up to the first frame shown and out again (TESSAROL_FRAMES=1),
// CPU time (user + system) of the game's process per run; "wall_s" its wall time.
// Game_Menu_Frame: one frame of the shell on its opening page (header, menu bar, the
// page's title), from the difference in CPU time of a run of 1 frame and one of
// 1 + 2000 frames. CPU, because a loaded machine stretches the wall time and not the work.
#include "kind_zeit.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Spiel_Home {
    fs::path dir;
    bool ok = false;
    Spiel_Home()
    {
        dir = fs::temp_directory_path() / ("tessarol_bench_home_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
        const std::string cmd = "TESSAROL_HOME='" + dir.string() + "' bash '" TESSAROL_SOURCE_DIR
                                "/scripts/prepare.sh' '" + build + "' >/dev/null";
        ok = std::system(cmd.c_str()) == 0;
    }
    ~Spiel_Home() { fs::remove_all(dir); }

    // One run of the game for the given number of frames.
    Kind_Zeit lauf(int frames) const
    {
        return kind_lauf("env -u DISPLAY -u WAYLAND_DISPLAY TESSAROL_VIDEO=null SDL_AUDIODRIVER=dummy "
                         "TESSAROL_TICK=1 TESSAROL_SEED=1 TESSAROL_FRAMES=" +
                         std::to_string(frames) + " TESSAROL_HOME='" + dir.string() + "' '" TESSAROL_BINARY
                         "' -i >/dev/null 2>&1");
    }
};

const Spiel_Home& home()
{
    static const Spiel_Home h;
    return h;
}

void Game_Start(benchmark::State& state)
{
    if (!home().ok) {
        state.SkipWithError("work directory not prepared");
        return;
    }
    Kind_Zeit z;
    for (auto _ : state) {
        z = home().lauf(1);
        if (z.cpu < 0) {
            state.SkipWithError("game run failed");
            return;
        }
        state.SetIterationTime(z.cpu);
    }
    state.counters["wall_s"] = z.wand;
}
BENCHMARK(Game_Start)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void Game_Menu_Frame(benchmark::State& state)
{
    constexpr int FRAMES = 2000;
    if (!home().ok) {
        state.SkipWithError("work directory not prepared");
        return;
    }
    for (auto _ : state) {
        const Kind_Zeit kurz = home().lauf(1);
        const Kind_Zeit lang = home().lauf(1 + FRAMES);
        if (kurz.cpu < 0 || lang.cpu < 0) {
            state.SkipWithError("game run failed");
            return;
        }
        state.SetIterationTime(std::max(lang.cpu - kurz.cpu, 0.0) / FRAMES);
    }
}
BENCHMARK(Game_Menu_Frame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

} // namespace

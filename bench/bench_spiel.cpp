// The built game run headless as a player starts it (the play command's preparation
// in a private home, the null display, the virtual clock so that frames follow each
// other without waiting): its start-up, and a steady frame of the menus.
//
// Game_Start: start-up to the first frame shown and out again (TESSAROL_FRAMES=1),
// wall time per run.
// Game_Menu_Frame: one frame of the shell on its opening page (header, menu bar, the
// page's title), from the difference of a run of 1 frame and one of 1 + 2000 frames.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

    // Seconds of one run of the game for the given number of frames; negative on failure.
    double lauf(int frames) const
    {
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY TESSAROL_VIDEO=null SDL_AUDIODRIVER=dummy "
                                "TESSAROL_TICK=1 TESSAROL_SEED=1 TESSAROL_FRAMES=" +
                                std::to_string(frames) + " TESSAROL_HOME='" + dir.string() +
                                "' '" TESSAROL_BINARY "' -i >/dev/null 2>&1";
        const auto t0 = std::chrono::steady_clock::now();
        const int status = std::system(cmd.c_str());
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? s : -1.0;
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
    for (auto _ : state) {
        const double s = home().lauf(1);
        if (s < 0) {
            state.SkipWithError("game run failed");
            return;
        }
        state.SetIterationTime(s);
    }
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
        const double kurz = home().lauf(1);
        const double lang = home().lauf(1 + FRAMES);
        if (kurz < 0 || lang < 0) {
            state.SkipWithError("game run failed");
            return;
        }
        state.SetIterationTime(std::max(lang - kurz, 0.0) / FRAMES);
    }
}
BENCHMARK(Game_Menu_Frame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

} // namespace

// A private home and work directory prepared as the play command prepares them, for
// benchmarks that let the built game play seasons headless (TESSAROL_SAISONLAUF): every
// club in the computer's hands, the null display, the virtual clock, a fixed seed.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

struct Saisonlauf_Home {
    std::filesystem::path dir;
    bool ok = false;
    explicit Saisonlauf_Home(const std::string& name)
    {
        namespace fs = std::filesystem;
        dir = fs::temp_directory_path() / ("tessarol_bench_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "home");
        const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
        const std::string cmd = "TESSAROL_HOME='" + (dir / "home").string() + "' TESSAROL_WORK='" +
                                (dir / "work").string() + "' bash '" TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" +
                                build + "' >/dev/null";
        ok = std::system(cmd.c_str()) == 0;
    }
    ~Saisonlauf_Home() { std::filesystem::remove_all(dir); }
    Saisonlauf_Home(const Saisonlauf_Home&) = delete;
    Saisonlauf_Home& operator=(const Saisonlauf_Home&) = delete;

    // The command of one run up to the given day; with mit_log its debug log goes to
    // log.txt of the directory.
    std::string befehl(int tage, bool mit_log = false, int seed = 4711) const
    {
        return "env -u DISPLAY -u WAYLAND_DISPLAY TESSAROL_VIDEO=null SDL_AUDIODRIVER=dummy TESSAROL_TICK=20 "
               "TESSAROL_SEED=" +
               std::to_string(seed) + " TESSAROL_SAISONLAUF=" + std::to_string(tage) + " TESSAROL_HOME='" +
               (dir / "home").string() + "'" + (mit_log ? " TESSAROL_LOG='" + log().string() + "'" : std::string()) +
               " '" TESSAROL_BINARY "' -i >/dev/null 2>&1";
    }
    std::filesystem::path log() const { return dir / "log.txt"; }
};

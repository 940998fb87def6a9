// Saving and loading a full game: the built game started in this process as the headless
// season starts it (the play command's preparation in a private home and work directory,
// the null display, the virtual clock, a fixed seed, every club in the computer's hands),
// played frame by frame to the middle of the season, then saved into a slot and loaded
// from it the way the key handler does. Each iteration is one save and one load of the
// game at day 182.
#include "game/ablauf.h"
#include "game/spielstand.h"
#include "menu/meldung.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "net/net.h"
#include "platform/app.h"
#include "platform/w32_win.h"
#include "season/kalender.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int TAGE = 182; // half a season

void meldung_schliessen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(714)) Menue_Meldung_Klick(Menue_Screen_Icon_Aus_Nummer(714), 0);
}

void frame()
{
    W32_Win_Pump_Messages();
    Kalender_Hauptschleife();
    meldung_schliessen();
}

struct Spiel {
    fs::path dir;
    std::string pfad;
    bool ok = false;
    Spiel()
    {
        dir = fs::temp_directory_path() / ("tessarol_bench_spielstand_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
        // A work directory of its own, so that the saves never touch the build's slots.
        const std::string cmd = "TESSAROL_HOME='" + dir.string() + "' TESSAROL_WORK='" + (dir / "work").string() +
                                "' bash '" TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" + build + "' >/dev/null";
        if (std::system(cmd.c_str()) != 0) return;
        ::setenv("TESSAROL_HOME", dir.c_str(), 1);
        ::setenv("TESSAROL_VIDEO", "null", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("TESSAROL_SAISONLAUF", "365", 1);
        ::setenv("TESSAROL_TICK", "20", 1);
        ::setenv("TESSAROL_SEED", "1", 1);
        Ablauf_Anmelden();
        if (W32_Win_Create_Window(nullptr, 1) < 0 || !App_Start_Checks() || !W32_Win_Init_Display(&W32_Win_Display) ||
            !App_Init())
            return;
        for (long i = 0; i < 1000000 && Kalender_Get_Tag() < TAGE && !W32_Win_Quit_Status; ++i) frame();
        if (!Spielstart_Ist_Spiel_Gestartet() || Kalender_Get_Tag() != TAGE) return;
        char p[512];
        Spielstand_Pfad(p, sizeof p, 0);
        pfad = p;
        ok = true;
    }
    ~Spiel() { fs::remove_all(dir); }
};

Spiel& spiel()
{
    static Spiel s;
    return s;
}

void Spielstand_Speichern_Laden(benchmark::State& state)
{
    Spiel& s = spiel();
    if (!s.ok) {
        state.SkipWithError("no running game");
        return;
    }
    for (auto _ : state) {
        const int gespeichert = Spielstand_Speichern(s.pfad.c_str(), 0);
        const int geladen = gespeichert && Spielstand_Laden(s.pfad.c_str());
        if (!geladen) {
            state.SkipWithError("save or load failed");
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(s.pfad));
    state.counters["tag"] = Kalender_Get_Tag();
}
BENCHMARK(Spielstand_Speichern_Laden)->Unit(benchmark::kMillisecond);

} // namespace

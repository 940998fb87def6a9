// Saving and loading a full game: the built game started in this process as a player
// starts it (the play command's preparation in a private home, the null display), days
// played through the manager's turns, then the game saved into a slot and loaded from
// it the way the key handler does. Each iteration is one save and one load.
#include "menu/meldung.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "platform/app.h"
#include "platform/w32_win.h"
#include "season/kalender.h"
#include "season/spielstand.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int TAGE = 182; // half a season

bool zug_offen()
{
    Screen_Icon* weiter = Menue_Screen_Icon_Aus_Nummer(707);
    return weiter && Menue_Screen_Icon_Ist_Vorhanden(707) && !(weiter->status & ICON_DEAKTIVIERT) &&
           !Menue_Ist_Modal();
}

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
        const std::string cmd = "TESSAROL_HOME='" + dir.string() + "' bash '" TESSAROL_SOURCE_DIR
                                "/scripts/prepare.sh' '" + build + "' >/dev/null";
        if (std::system(cmd.c_str()) != 0) return;
        ::setenv("TESSAROL_HOME", dir.c_str(), 1);
        ::setenv("TESSAROL_VIDEO", "null", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (W32_Win_Create_Window(nullptr, 1) < 0 || !App_Start_Checks() || !W32_Win_Init_Display(&W32_Win_Display) ||
            !App_Init())
            return;
        for (int i = 0; i < 100 && !(Kalender_Get_Runmodus() == 1 && zug_offen()); ++i) frame();
        for (int t = 0; t < TAGE; ++t) {
            const int heute = Kalender_Get_Tag();
            Menue_Manager_Zug_Beenden();
            for (int i = 0; i < 200 && !(Kalender_Get_Tag() > heute && zug_offen()); ++i) frame();
            if (Kalender_Get_Tag() <= heute) return;
        }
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

// Whole matches in the full engine, headless, between clubs of the shipped data (clubs,
// players and line-ups read from data/config into a private home), every club run by
// the computer.
//
// Spiel_Lauf_Frame_Mitte: a stretch of 100 frame steps of a live match from a moment of
// its 30th minute per iteration, always the same 100 (the record is put back to that
// moment outside the timing); the counter je_frame is the time of one step.
// Spiel_Lauf_Ganz: one whole match from its kick-off to the final whistle, in
// milliseconds, with its frame count: the mean of the same eight matches (eight places
// of the random table) in every run, so that builds are timed on the same play.
// Spiel_Lauf_Plausibel: 200 matches of pairs of shipped clubs drawn from a fixed seed.
// The counters give goals, shots, fouls and cards per match, the home side's share of
// possession, and how often the stronger and the weaker club won; the run reports an
// error when one of them leaves the ranges of football in match/spieltag_lauf_bilanz.h
// (the plausibility test checks the same ranges over fewer matches), or when a match
// does not end within the frame cap there.
#include "spielfeld_stand.h"

#include <benchmark/benchmark.h>

#include "club/aufstellung.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamconfig.h"
#include "club/teamdaten.h"
#include "match/spielfeld.h"
#include "match/spielfeld_frame.h"
#include "match/spieltag_lauf.h"
#include "match/spieltag_lauf_bilanz.h"
#include "net/net.h"
#include "os/os_registry.h"
#include "platform/sortmisch.h"
#include "platform/w32_registry.h"
#include "season/spiele.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int FRAME_GRENZE = 100000;
constexpr int STRECKE = 100;

struct Welt {
    fs::path dir;
    bool ok = false;
    std::vector<int> vereine;

    Welt()
    {
        ::setenv("TESSAROL_SEED", "4711", 1);
        SortMisch_Init();
        dir = fs::temp_directory_path() / ("tessarol_bench_spiel_lauf_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "work" / "config");
        ::setenv("TESSAROL_HOME", dir.c_str(), 1);
        Os_Registry_Create_Key(W32_REGISTRY_WERTE);
        Os_Registry_Set(W32_REGISTRY_WERTE, "Installation", "TRUE");
        Os_Registry_Set(W32_REGISTRY_WERTE, "Work_dir", (dir / "work").c_str());
        if (W32_Dir_Init() != 1) return;
        for (const char* n : {"1_global.cfg", "1_team.cfg", "1_spieler.cfg"})
            fs::copy_file(fs::path(TESSAROL_SOURCE_DIR "/data/config") / n, dir / "work" / "config" / n);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Team_Globale.daten_version = 1;
        Team_Globale.aktives_team = -1;
        if (!Spieltag_Lauf_Welt_Lesen()) return;
        for (int t = 1; t < Team_Globale.anzahl_vereinsteams; ++t)
            if (t != Team_Globale.transfermarkt_team && Team_Struktur_Array[t].spieleranzahl >= 14) vereine.push_back(t);
        ok = vereine.size() >= 2;
    }
    ~Welt()
    {
        Spielfeld_Beenden();
        Spiele_Free();
        Team_Freigeben(1);
        Stadion_DeInit();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Welt& welt()
{
    static Welt w;
    return w;
}

// A fixture of its own in the match store with its event memory; its handle.
int fixture(int heim, int gast)
{
    const int plan = Spiele_Spielplan_Anlegen(1, 2, 1, 1, 50, 1);
    const int h = Spiele_Lock_Index(plan, 0);
    Spiele_Set_Teams(h, heim, gast);
    Spiele_Set_Zuschauer(h, 20000);
    Spiele_Ereignis_Speicher_Anlegen(h);
    return h;
}

// The match store and the engine afresh, so that many matches do not fill them.
void neu_anfangen()
{
    Spielfeld_Beenden();
    Spiele_Free();
    Spiele_Init();
    Spielfeld_Init();
}

// The squads as they stand, to be put back after a match (injuries and cards stay out).
struct Kader {
    std::vector<std::pair<int, Spieler_Struktur>> spieler;
    explicit Kader(std::initializer_list<int> teams)
    {
        for (int t : teams)
            for (int i = 0; i < Team_Struktur_Array[t].spieleranzahl; ++i) {
                const int p = Team_Spielerlisten[t][i];
                if (p >= 0) spieler.emplace_back(p, Spieler_Struktur_Array[p]);
            }
    }
    ~Kader()
    {
        for (const auto& [p, s] : spieler) Spieler_Struktur_Array[p] = s;
    }
};

void Spiel_Lauf_Frame_Mitte(benchmark::State& state)
{
    Welt& w = welt();
    if (!w.ok) {
        state.SkipWithError("no world");
        return;
    }
    neu_anfangen();
    Kader kader{1, 2};
    SortMisch_Set_Index(0, 0);
    const int h = fixture(1, 2);
    Spielfeld_Daten* d = Spieltag_Lauf_Anpfiff(h, 0, 20000, 1);
    if (!d) {
        state.SkipWithError("the match could not be set up");
        return;
    }
    Spieltag_Lauf_Weiter(h, 30, FRAME_GRENZE, nullptr, nullptr, nullptr);
    Spielfeld_Strecke_Messen(state, d, STRECKE, 1000, SPIELFELD_FRAME_MS);
}
BENCHMARK(Spiel_Lauf_Frame_Mitte)->Unit(benchmark::kMicrosecond);

void Spiel_Lauf_Ganz(benchmark::State& state)
{
    Welt& w = welt();
    if (!w.ok) {
        state.SkipWithError("no world");
        return;
    }
    Kader kader{1, 2};
    int64_t frames = 0;
    int nr = 0;
    for (auto _ : state) {
        state.PauseTiming();
        neu_anfangen();
        SortMisch_Set_Index(nr++ * 97 % SORTMISCH_ANZAHL, 0);
        const int h = fixture(1, 2);
        state.ResumeTiming();
        if (!Spieltag_Lauf_Anpfiff(h, 0, 20000, 1)) {
            state.SkipWithError("the match could not be set up");
            return;
        }
        int fertig = 0;
        frames += Spieltag_Lauf_Weiter(h, -1, FRAME_GRENZE, nullptr, nullptr, &fertig);
        if (!fertig) {
            state.SkipWithError("a match did not end within the frame cap");
            return;
        }
    }
    state.counters["frames_je_spiel"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
// The iterations are the eight matches: as many as the library would pick, the play
// would follow the speed of the build.
BENCHMARK(Spiel_Lauf_Ganz)->Iterations(8)->Unit(benchmark::kMillisecond);

void Spiel_Lauf_Plausibel(benchmark::State& state)
{
    Welt& w = welt();
    if (!w.ok) {
        state.SkipWithError("no world");
        return;
    }
    const int n = static_cast<int>(state.range(0));
    Spiel_Bilanz bilanz;
    for (auto _ : state) {
        bilanz = Spiel_Bilanz{};
        for (int i = 0; i < n; ++i) {
            // Each match from a place of its own in the table: following on from where
            // the last one ended soon plays the same matches again.
            SortMisch_Set_Index(i * BILANZ_SCHRITT % SORTMISCH_ANZAHL, 0);
            const int a = SortMisch_Zufall(0, static_cast<int>(w.vereine.size()) - 1);
            int b = SortMisch_Zufall(0, static_cast<int>(w.vereine.size()) - 2);
            if (b >= a) ++b;
            const int heim = w.vereine[static_cast<size_t>(a)], gast = w.vereine[static_cast<size_t>(b)];
            const int cursor = SortMisch_Get_Index();
            neu_anfangen();
            Kader kader{heim, gast};
            SortMisch_Set_Index(cursor, 0);
            const int h = fixture(heim, gast);
            Spielfeld_Daten* d = Spieltag_Lauf_Anpfiff(h, 0, 20000, heim);
            if (!d) continue;
            Spiel_Bilanz::Besitz besitz;
            int fertig = 0;
            const int frames = Spieltag_Lauf_Weiter(h, -1, BILANZ_FRAME_GRENZE, Spiel_Bilanz::besitz_zaehlen,
                                                    &besitz, &fertig);
            bilanz.zaehlen(d, besitz, frames, fertig != 0);
        }
    }
    state.counters["spiele"] = bilanz.spiele;
    state.counters["tore"] = bilanz.mittel(bilanz.tore);
    state.counters["schuesse"] = bilanz.mittel(bilanz.schuesse);
    state.counters["fouls"] = bilanz.mittel(bilanz.fouls);
    state.counters["karten"] = bilanz.mittel(bilanz.karten);
    state.counters["besitz_heim"] = bilanz.mittel(bilanz.besitz_heim);
    state.counters["staerker_siegt"] = bilanz.staerker;
    state.counters["schwaecher_siegt"] = bilanz.schwaecher;
    state.counters["remis"] = bilanz.remis;
    state.counters["max_frames"] = bilanz.max_frames;
    state.counters["ohne_abpfiff"] = bilanz.ohne_abpfiff;
    const std::string ausserhalb = bilanz.ausserhalb();
    if (!ausserhalb.empty()) state.SkipWithError(("outside football:" + ausserhalb).c_str());
}
BENCHMARK(Spiel_Lauf_Plausibel)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

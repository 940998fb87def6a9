// The money of the shipped world over ten seasons: the built game started in this process
// as the headless season run starts it (every club in the computer's hands, the null
// display, the virtual clock, a fixed random table), played by its own loop from 3 July
// 2009 to the end of June 2019, and then every league club's balance by the division it
// plays in at the end and by the one it started in, beside the per-match amounts of the
// data (salaries, the stadium's running costs, a full house). The tables go to stderr;
// the counters hold the base nation's three divisions by the division a club started in
// (median, lowest and highest balance in millions).
//
//   build-rel/bench_finanzen --benchmark_filter=Money_TenSeasons
//   TESSAROL_FINANZ_TAGE=365 ... plays one season instead.
#include "club/bank.h"
#include "club/club.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "game/ablauf.h"
#include "platform/app.h"
#include "platform/w32_win.h"
#include "season/kalender.h"
#include "season/wettbewerb.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int ZEHN_SAISONS = 3650; // 30 June 2019, after the last league matches

struct Liga {
    std::string name;
    std::vector<double> millionen;
    // Per club, per match, in thousands: the salaries, the stadium's running costs and a
    // full house at the ticket price.
    double gehaelter = 0, betrieb = 0, volles_haus = 0;
};

double quantil(const std::vector<double>& v, double q)
{
    return v.empty() ? 0.0 : v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

// Every club's balance by a league (its league at the start of the run when given,
// else its league now); leagues in the order of the competition table.
std::vector<Liga> kontostaende(const std::vector<int>* start_ligen = nullptr)
{
    std::map<int, Liga> ligen;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        const int liga = start_ligen ? (*start_ligen)[static_cast<size_t>(t)] : Team_Wert(TEAM_LIGA, t, 0, READ);
        if (liga < 0) continue;
        Liga& l = ligen[liga];
        if (l.name.empty()) {
            const char* n = Wettbewerb_Get_Name(liga, 0);
            l.name = n ? n : std::to_string(liga);
        }
        l.millionen.push_back(Bank_Get_Kontostand(t, 0, -1) / 1e6);
        int kader[MAX_SPIELER_PRO_TEAM];
        const int n = std::min(Teamspieler_Ins_Array(t, kader, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
        for (int i = 0; i < n; ++i) l.gehaelter += Spieler_Get_Gehalt(kader[i]) / 1e3;
        if (const Stadion_Daten* s = Stadion_Get_Stadion(t, 0)) {
            const Stadion_Modell& m = Stadion_Modelle[s->modell];
            l.betrieb += (s->kapazitaet / 1000 * m.platzkosten + m.grundpreis_pro_spiel) / 1e3;
            l.volles_haus += static_cast<double>(s->kapazitaet) * s->preis / 1e3;
        }
    }
    std::vector<Liga> r;
    for (auto& [id, l] : ligen) {
        std::sort(l.millionen.begin(), l.millionen.end());
        const double n = static_cast<double>(l.millionen.size());
        l.gehaelter /= n;
        l.betrieb /= n;
        l.volles_haus /= n;
        r.push_back(l);
    }
    return r;
}

void tabelle(const char* titel, const std::vector<Liga>& ligen)
{
    std::fprintf(stderr, "%s\n%-28s %5s %8s %8s %8s %8s %8s | je Spiel (Tsd.): %8s %8s %8s\n", titel, "Liga (Mio.)",
                 "Teams", "min", "10%", "Median", "90%", "max", "Gehalt", "Stadion", "Voll");
    for (const Liga& l : ligen)
        std::fprintf(stderr, "%-28s %5zu %8.1f %8.1f %8.1f %8.1f %8.1f |                  %8.0f %8.0f %8.0f\n",
                     l.name.c_str(), l.millionen.size(), l.millionen.front(), quantil(l.millionen, 0.1),
                     quantil(l.millionen, 0.5), quantil(l.millionen, 0.9), l.millionen.back(), l.gehaelter, l.betrieb,
                     l.volles_haus);
}

struct Lauf {
    fs::path dir;
    std::vector<Liga> start, ende, ende_nach_start;
    std::vector<int> start_ligen;
    int tag = 0;
    bool ok = false;
    Lauf()
    {
        dir = fs::temp_directory_path() / ("tessarol_bench_finanzen_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
        const std::string cmd = "TESSAROL_HOME='" + dir.string() + "' TESSAROL_WORK='" + (dir / "work").string() +
                                "' bash '" TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" + build + "' >/dev/null";
        if (std::system(cmd.c_str()) != 0) return;
        const char* tage_text = std::getenv("TESSAROL_FINANZ_TAGE");
        const int tage = tage_text ? std::atoi(tage_text) : ZEHN_SAISONS;
        ::setenv("TESSAROL_HOME", dir.c_str(), 1);
        ::setenv("TESSAROL_VIDEO", "null", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("TESSAROL_TICK", "20", 1);
        ::setenv("TESSAROL_SEED", "4711", 1);
        // The run would end itself on its last day; this one stops a day before.
        ::setenv("TESSAROL_SAISONLAUF", std::to_string(tage + 1).c_str(), 1);
        Ablauf_Anmelden();
        if (W32_Win_Create_Window(nullptr, 1) < 0 || !App_Start_Checks() || !W32_Win_Init_Display(&W32_Win_Display) ||
            !App_Init())
            return;
        for (long i = 0; i < 100000000L && Kalender_Get_Tag() < tage; ++i) {
            W32_Win_Pump_Messages();
            Kalender_Hauptschleife();
            if (Kalender_Get_Tag() == 1 && start.empty()) {
                start = kontostaende();
                for (int t = 0; t < Team_Globale.anzahl_teams; ++t)
                    start_ligen.push_back(Team_Wert(TEAM_LIGA, t, 0, READ));
            }
        }
        tag = Kalender_Get_Tag();
        ende = kontostaende();
        ende_nach_start = kontostaende(&start_ligen);
        ok = tag >= tage && !start.empty();
    }
    ~Lauf() { fs::remove_all(dir); }
};

void Money_TenSeasons(benchmark::State& state)
{
    static Lauf lauf;
    for (auto _ : state) {
    }
    if (!lauf.ok) {
        state.SkipWithError("headless seasons did not run");
        return;
    }
    tabelle("Kontostand am ersten Tag", lauf.start);
    std::fprintf(stderr, "Tag %d:\n", lauf.tag);
    tabelle("Kontostand nach dem Lauf, nach der Liga am Ende", lauf.ende);
    tabelle("Kontostand nach dem Lauf, nach der Liga am Anfang", lauf.ende_nach_start);
    // The first three leagues of the table are the base nation's divisions; a club
    // counts for the division it started in.
    for (size_t i = 0; i < 3 && i < lauf.ende_nach_start.size(); ++i) {
        const auto& m = lauf.ende_nach_start[i].millionen;
        const std::string k = "liga" + std::to_string(i + 1);
        state.counters[k + "_median_mio"] = quantil(m, 0.5);
        state.counters[k + "_min_mio"] = m.front();
        state.counters[k + "_max_mio"] = m.back();
    }
}
BENCHMARK(Money_TenSeasons)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

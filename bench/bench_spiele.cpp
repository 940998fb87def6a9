// The match store over a season: four leagues of 18 clubs, each a double round of 34
// matchdays (1224 matches), every match with the events a quick simulation writes
// (shots, goals, fouls, cards, injuries, substitutions; 26 on average), the result,
// the long-term records, and the day's packing of the event array.
//
// Spiele_Saison_Ereignisse: one season per iteration; the rate is events entered per
// second, all the store's work around them included.
// Spiele_Block_Speichern_Laden: the match store's save block after such a season,
// written and read back through the binary stream.
// Spiele_Tabelle, Spiele_Teamstatistik_Saison: a league table and a club's statistics
// worked out from such a season's records and events.
#include <benchmark/benchmark.h>

#include "club/spieler.h"
#include "club/team.h"
#include "platform/io.h"
#include "platform/sortmisch.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"
#include "season/wettbewerb_test.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int LIGEN = 4;
constexpr int VEREINE = 18;
constexpr int SPIELTAGE = 2 * (VEREINE - 1);
constexpr int KADER = 20;
constexpr int TEAMS = 1 + LIGEN * VEREINE;

int eigene_familie(int wettbewerb) { return wettbewerb; }

struct Welt {
    Welt()
    {
        Team_Arrays_Anlegen(TEAMS, TEAMS, 0);
        Spieler_Arrays_Anlegen(TEAMS * KADER);
        for (int t = 1; t < TEAMS; ++t) {
            for (int i = 0; i < KADER; ++i) {
                const int p = t * KADER + i;
                Team_Spielerlisten[t][i] = p;
                Spieler_Struktur_Array[p].status = i < 11 ? 0x10 : 0x20;
                Spieler_Fix_Array[p].art = static_cast<int8_t>(i == 0 ? 0 : 1 + i % 3);
            }
            Team_Struktur_Array[t].spieleranzahl = KADER;
        }
        Wettbewerb_Tabellen_Hook h;
        h.wurzel = eigene_familie;
        Wettbewerb_Tabellen_Hook_Setzen(&h);
        SortMisch_Zufall(0, 1);
    }
    ~Welt()
    {
        Wettbewerb_Tabellen_Hook_Setzen(nullptr);
        Spieler_Free();
        Team_Freigeben(1);
    }
};

// The pairing of a matchday by the circle method: club k of the league meets club
// gegner(k); the second half of the season swaps home and away.
void paarung(int tag, int paar, int* heim, int* gast)
{
    const int n = VEREINE, r = tag % (n - 1);
    int a = n - 1, b = r;
    if (paar > 0) {
        a = (r + paar) % (n - 1);
        b = (r + n - 1 - paar) % (n - 1);
    }
    if (tag >= n - 1) std::swap(a, b);
    *heim = a;
    *gast = b;
}

// One season: returns the number of events entered; the schedules' ids go to plaene
// when it is given.
int64_t saison(uint32_t saat, int* plaene_aus = nullptr)
{
    int64_t ereignisse = 0;
    uint32_t z = saat;
    auto zufall = [&](int n) {
        z = z * 1664525u + 1013904223u;
        return static_cast<int>((z >> 8) % static_cast<uint32_t>(n));
    };
    int plaene[LIGEN];
    for (int l = 0; l < LIGEN; ++l) plaene[l] = Spiele_Spielplan_Anlegen(1, VEREINE, SPIELTAGE, 1, 50 + l, -1);
    if (plaene_aus) std::copy(plaene, plaene + LIGEN, plaene_aus);
    for (int tag = 0; tag < SPIELTAGE; ++tag) {
        Spiele_Ereignisse_Packen_Alle();
        for (int l = 0; l < LIGEN; ++l)
            for (int paar = 0; paar < VEREINE / 2; ++paar) {
                const int h = Spiele_Lock_Index(plaene[l], tag * (VEREINE / 2) + paar);
                int a = 0, b = 0;
                paarung(tag, paar, &a, &b);
                const int heim = 1 + l * VEREINE + a, gast = 1 + l * VEREINE + b;
                Spiele_Set_Teams(h, heim, gast);
                Spiele_Set_Anpfiff(h);
                Spiele_Ereignis_Speicher_Anlegen(h);
                const int n = 16 + zufall(21);
                for (int k = 0; k < n; ++k) {
                    const bool seite = zufall(2) != 0;
                    const int team = seite ? heim : gast;
                    const int p = team * KADER + zufall(11);
                    uint32_t art = seite ? SPIEL_EREIGNIS_HEIM : 0;
                    const int w = zufall(100);
                    if (w < 45) art |= SPIEL_EREIGNIS_SCHUSS | (zufall(2) ? SPIEL_EREIGNIS_VORBEI : SPIEL_EREIGNIS_GEHALTEN);
                    else if (w < 55) art |= SPIEL_EREIGNIS_SCHUSS | SPIEL_EREIGNIS_TOR;
                    else if (w < 80) art |= SPIEL_EREIGNIS_FOUL;
                    else if (w < 90) art |= SPIEL_EREIGNIS_FOUL | SPIEL_EREIGNIS_GELB;
                    else if (w < 91) art |= SPIEL_EREIGNIS_FOUL | SPIEL_EREIGNIS_ROT;
                    else if (w < 93) art |= SPIEL_EREIGNIS_VERLETZUNG;
                    else art |= SPIEL_EREIGNIS_WECHSEL;
                    Spiele_Set_Minute(h, 1 + k * 90 / n);
                    Spiele_Ereignis_Eintragen(h, art, -1, p, SPIEL_EREIGNIS_KEIN_SPIELER);
                    // The sent-off player is back for the next match.
                    if (art & SPIEL_EREIGNIS_ROT) Spieler_Struktur_Array[p].status = 0x10;
                    ++ereignisse;
                }
                Spiele_Set_Nachspiel_Statistik(h);
                Spiele_Unlock(h);
            }
    }
    return ereignisse;
}

void Spiele_Saison_Ereignisse(benchmark::State& state)
{
    Welt welt;
    int64_t gesamt = 0;
    uint32_t saat = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Spiele_Init();
        state.ResumeTiming();
        gesamt += saison(saat++);
        state.PauseTiming();
        Spiele_Free();
        state.ResumeTiming();
    }
    state.counters["Ereignisse"] = benchmark::Counter(static_cast<double>(gesamt), benchmark::Counter::kIsRate);
    state.counters["Ereignisse_pro_Saison"] =
        benchmark::Counter(static_cast<double>(gesamt), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Spiele_Saison_Ereignisse)->Unit(benchmark::kMillisecond);

void Spiele_Block_Speichern_Laden(benchmark::State& state)
{
    Welt welt;
    Spiele_Init();
    saison(7);
    const std::string pfad = (std::filesystem::temp_directory_path() /
                              ("tessarol_bench_spiele_" + std::to_string(::getpid()) + ".bin"))
                                 .string();
    int64_t bytes = 0;
    for (auto _ : state) {
        FILE* f = IO_Open_Write(pfad.c_str());
        Spiele_Speichern(f);
        IO_Close(f);
        f = IO_Open_Read(pfad.c_str());
        if (!Spiele_Laden(f)) state.SkipWithError("Spiele_Laden");
        IO_Close(f);
        bytes = static_cast<int64_t>(std::filesystem::file_size(pfad));
    }
    state.counters["Bytes"] = static_cast<double>(bytes);
    std::filesystem::remove(pfad);
    Spiele_Free();
}
BENCHMARK(Spiele_Block_Speichern_Laden)->Unit(benchmark::kMillisecond);

// The four leagues as competitions over the season's schedules: slots, schedule, three
// points for a win, two halves of 45 minutes.
void ligen_anlegen(const int* plaene)
{
    for (int l = 0; l < LIGEN; ++l) {
        Wettbewerb_Struktur& w = Wettbewerb_Array[l];
        std::snprintf(w.name, sizeof w.name, "Liga %d", l + 1);
        w.id = 50 + l;
        w.teams = w.anzahl_teams = VEREINE;
        w.spieltage = SPIELTAGE;
        w.spieltag = SPIELTAGE - 1;
        w.spielplan_id = plaene[l];
        w.modus = WETTBEWERB_ENGLISCHE_TABELLE;
        w.halbzeiten = 2;
        w.halbzeit_laenge = 45;
        w.kalender_id = l;
        w.wurzel = l;
        w.naechste_runde = w.naechste_gruppe = w.vorige_runde = w.vorige_gruppe = -1;
        w.runde_laeuft = 1;
        for (int k = 0; k < VEREINE; ++k) w.slot_teams[k] = static_cast<int16_t>(1 + l * VEREINE + k);
    }
}

// The world with its competitions and a season of the four leagues in the store.
struct Ligen_Saison {
    Welt welt;
    bool ok = Wettbewerb_Anlegen() != nullptr;
    Ligen_Saison()
    {
        if (!ok) return;
        int plaene[LIGEN];
        saison(11, plaene);
        ligen_anlegen(plaene);
    }
    ~Ligen_Saison()
    {
        if (ok) Wettbewerb_Free();
    }
};

// The league table of a whole season from the stored matches, the cache off (arg 0), a
// live table that counts goal events up to minute 58 of the last matchday (arg 1), and
// the same table again from the cache (arg 2); the rate is tables per second.
void Spiele_Tabelle(benchmark::State& state)
{
    Ligen_Saison welt;
    if (!welt.ok) {
        state.SkipWithError("Wettbewerb_Anlegen");
        return;
    }
    const int art = static_cast<int>(state.range(0));
    Spiele_Tabellen_Cache_Leeren();
    Spiele_Tabellen_Cache_Aus(art == 2 ? 0 : 1);
    Wettbewerb_Tabelle t{};
    int64_t tabellen = 0;
    for (auto _ : state) {
        Wettbewerb_Tabelle_Vorbereiten(50, &t);
        benchmark::DoNotOptimize(Spiele_Tabelle_Berechnen(50, &t, {.team = 1, .end_minute = art == 1 ? 60 : -1}));
        ++tabellen;
    }
    // Every club has played its 34 matches.
    if (t.anzahl != VEREINE || t.spiele[0][0] != SPIELTAGE) state.SkipWithError("Tabelle unvollstaendig");
    Spiele_Tabellen_Cache_Aus(0);
    Spiele_Tabellen_Cache_Leeren();
    state.counters["Tabellen"] = benchmark::Counter(static_cast<double>(tabellen), benchmark::Counter::kIsRate);
}
BENCHMARK(Spiele_Tabelle)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One club's season statistics from its league's schedule and events.
void Spiele_Teamstatistik_Saison(benchmark::State& state)
{
    Ligen_Saison welt;
    if (!welt.ok) {
        state.SkipWithError("Wettbewerb_Anlegen");
        return;
    }
    Spiele_Teamstatistik s{};
    for (auto _ : state) benchmark::DoNotOptimize(Spiele_Get_Teamstatistik(1, -1, 50, -1, -1, -1, 0, &s));
    if (s.spiele != SPIELTAGE) state.SkipWithError("Statistik unvollstaendig");
}
BENCHMARK(Spiele_Teamstatistik_Saison)->Unit(benchmark::kMicrosecond);

} // namespace

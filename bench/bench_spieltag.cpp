// The match day on the shipped world: the clubs, players and competitions of the game's
// data files, set up as a new game sets them up. Each benchmark starts from the players,
// clubs and random table as the set-up left them, whichever ran before it. The clock is
// the virtual one a headless season runs on (TESSAROL_TICK), so no minute step reads the
// system clock here that a season would not read either.
//
// Spieltag_Schnellsimulation_Spiel: the matches nobody watches, played the way a season
// plays them: each match's record made at the kick-off (both sides' strengths worked out
// from every player's values, weather, crowd) and the 90 minutes stepped through the
// match day's loop, half time and the final whistle included, cards and goals drawn
// into the match store (goal < 10 us a match). The first league's first matchday is
// played as one group, all its matches in the table at once as on a season's day; the
// figure is per match. The squads, the matches and their records are put back after
// each matchday outside the measured time.
// Spieltag_Ligaspieltag: a Saturday of every base league of the shipped competitions
// (each league's first matchday, paired by the circle method), from the morning's
// preparation (weather, suspensions, line-ups) through the kick-offs and the ticks to the
// processing after the matches (statistics, morale, bookings, bonuses). The match store
// and the match day start afresh for each run, outside the measured time.
#include "bench_welt.h"
#include "club/bank.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamconfig.h"
#include "club/teamdaten.h"
#include "club/teamspieler.h"
#include "match/spielfeld.h"
#include "match/spieltag.h"
#include "match/spieltag_test.h"
#include "menu/texte.h"
#include "net/netzwerk.h"
#include "os/os_registry.h"
#include "platform/sortmisch.h"
#include "platform/w32_file.h"
#include "platform/w32_registry.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/spiele.h"
#include "season/statistik.h"
#include "season/wettbewerb.h"

#include <benchmark/benchmark.h>


#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

struct Liga {
    int wettbewerb;
    std::vector<int> teams;
};

// The season's virtual clock, set before the world is built: the game takes the tick once,
// at its first reading of the clock.
struct Virtuelle_Uhr {
    Virtuelle_Uhr() { ::setenv("TESSAROL_TICK", "20", 0); }
};

struct Welt_Home : Virtuelle_Uhr, Bench_Welt {
    std::vector<Liga> ligen;
    std::vector<Spieler_Struktur> spieler;
    std::vector<Team_Struktur> teams;
    int zufall = 0;
    // Players, clubs and the random table's place as the set-up left them.
    void zuruecksetzen() const
    {
        std::copy(spieler.begin(), spieler.end(), Spieler_Struktur_Array);
        std::copy(teams.begin(), teams.end(), Team_Struktur_Array);
        SortMisch_Set_Index(zufall, 0);
    }
    Welt_Home() : Bench_Welt("spieltag")
    {
        if (!ok) return;
        News_Init();
        Bank_Init();
        Stadion_Init();
        Statistik_Init();
        ok = ok && Wettbewerb_Anlegen() != nullptr;
        if (!ok) return;
        Wettbewerb_Spielstart_Laden(0, 0);
        SortMisch_Zufall(0, 1);
        Team_Nach_Spieler(0);
        Team_Alle_Aufstellungen_Bauen();
        for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
            const Wettbewerb_Struktur& w = Wettbewerb_Array[i];
            if (!w.name[0] || !Wettbewerb_Ist_Basisliga(w.id) || w.anzahl_teilnehmer < 2) continue;
            Liga l{w.id, {}};
            for (int k = 0; k < w.anzahl_teilnehmer; ++k) l.teams.push_back(w.teilnehmer[k]);
            ligen.push_back(std::move(l));
        }
        ok = !ligen.empty();
        spieler.assign(Spieler_Struktur_Array, Spieler_Struktur_Array + Spieler_Anzahl);
        teams.assign(Team_Struktur_Array, Team_Struktur_Array + Team_Globale.anzahl_teams);
        zufall = SortMisch_Get_Index();
    }
};

Welt_Home& home()
{
    static Welt_Home h;
    return h;
}

// A fresh match store with one schedule per league.
void store_anlegen()
{
    Spiele_Free();
    Spiele_Init();
    for (const Liga& l : home().ligen) {
        const int n = static_cast<int>(l.teams.size());
        const int id = Spiele_Spielplan_Anlegen(1, n, 2 * (n - 1), 1, l.wettbewerb, n / 2);
        Wettbewerb_Rec(l.wettbewerb)->spielplan_id = id;
    }
}

// The league's first matchday by the circle method, locked into the match day's table.
int liga_eintragen(const Liga& l, int slot)
{
    const int n = static_cast<int>(l.teams.size());
    for (int paar = 0; paar < n / 2; ++paar) {
        const int a = paar == 0 ? n - 1 : paar;
        const int b = paar == 0 ? 0 : n - 1 - paar;
        const int h = Spiele_Lock(l.wettbewerb, 0, 0, paar);
        if (h <= 0) continue;
        Spiele_Set_Teams(h, l.teams[static_cast<size_t>(a)], l.teams[static_cast<size_t>(b)]);
        Spieltag_Slot* s = Spieltag_Get_Slot(slot++);
        *s = Spieltag_Slot{};
        s->spiel = static_cast<int16_t>(h);
    }
    return slot;
}

void Spieltag_Schnellsimulation_Spiel(benchmark::State& state)
{
    Welt_Home& w = home();
    if (!w.ok) {
        state.SkipWithError("no world");
        return;
    }
    w.zuruecksetzen();
    store_anlegen();
    Spieltag_Init();
    // The first league's first matchday, started together as one group like a day's matches.
    const Liga& l = w.ligen.front();
    const int n = liga_eintragen(l, 0);
    if (n <= 0) {
        state.SkipWithError("no match");
        return;
    }
    struct Paarung {
        int spiel;
        Spiele_Datensatz* m;
        Spiele_Datensatz vorher;
    };
    std::vector<Paarung> paarungen;
    std::vector<std::pair<int, Spieler_Struktur>> kader; // the squads as they stand
    for (int i = 0; i < n; ++i) {
        Spieltag_Slot* s = Spieltag_Get_Slot(i);
        s->startgruppe = 1;
        const int spiel = s->spiel;
        Spiele_Ereignis_Speicher_Anlegen(spiel);
        Spiele_Set_Anpfiff(spiel);
        Spiele_Datensatz* m = Spiele_Get_Spiel(spiel, 1);
        paarungen.push_back({spiel, m, *m});
        for (int t : {m->heim, m->gast})
            for (int k = 0; k < Team_Struktur_Array[t].spieleranzahl; ++k) {
                const int p = Team_Spielerlisten[t][k];
                if (p >= 0) kader.emplace_back(p, Spieler_Struktur_Array[p]);
            }
    }
    std::vector<Spieltag_Slot> slots_vorher(Spieltag_Get_Slot(0), Spieltag_Get_Slot(0) + n);
    int64_t tore = 0, ereignisse = 0, minuten = 0;
    while (state.KeepRunningBatch(n)) {
        bool erzeugt = true;
        for (int i = 0; i < n && erzeugt; ++i) {
            const Paarung& p = paarungen[static_cast<size_t>(i)];
            erzeugt = Spielfeld_Erzeugen(p.spiel, 0, 0, 20000, p.m->heim, 0) != 0;
            Spieltag_Get_Slot(i)->zustand = SLOT_LAEUFT;
        }
        if (!erzeugt) {
            state.SkipWithError("no match record");
            break;
        }
        // Each pass of the loop is one minute of every match, or the break at half time. A
        // match that has ended leaves the table at once (its slot is parked, the match day's
        // loop skips it): the processing after the whistle, which the day's loop would start
        // for it, is not part of the match.
        int beendet = 0;
        for (int schritte = 0; beendet < n && schritte < 200; ++schritte) {
            Spieltag_Run(0);
            for (int i = 0; i < n; ++i) {
                Spieltag_Slot* s = Spieltag_Get_Slot(i);
                if (s->spiel > 0 && s->zustand == SLOT_BEENDET) {
                    s->spiel = 0;
                    ++beendet;
                }
            }
        }
        state.PauseTiming();
        for (const Paarung& p : paarungen) {
            tore += p.m->heimtore + p.m->gasttore;
            ereignisse += p.m->ereignisse;
            minuten += p.m->minute;
            p.m->heimtore = p.vorher.heimtore;
            p.m->gasttore = p.vorher.gasttore;
            p.m->ereignisse = p.vorher.ereignisse;
            p.m->minute = p.vorher.minute;
            p.m->status = p.vorher.status;
        }
        Spielfeld_Wettbewerb_Entfernen(l.wettbewerb);
        for (const auto& [p, st] : kader) Spieler_Struktur_Array[p] = st;
        std::copy(slots_vorher.begin(), slots_vorher.end(), Spieltag_Get_Slot(0));
        state.ResumeTiming();
        if (beendet < n) {
            state.SkipWithError("a match did not end");
            break;
        }
    }
    const double spiele = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["spiele_je_lauf"] = n;
    state.counters["tore_je_spiel"] = static_cast<double>(tore) / spiele;
    state.counters["ereignisse_je_spiel"] = static_cast<double>(ereignisse) / spiele;
    state.counters["letzte_minute"] = static_cast<double>(minuten) / spiele;
    Spieltag_Beenden();
}
BENCHMARK(Spieltag_Schnellsimulation_Spiel)->Unit(benchmark::kMicrosecond);

void Spieltag_Ligaspieltag(benchmark::State& state)
{
    Welt_Home& w = home();
    if (!w.ok) {
        state.SkipWithError("no world");
        return;
    }
    w.zuruecksetzen();
    int spiele = 0, ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store_anlegen();
        Spieltag_Init();
        state.ResumeTiming();
        int n = 0;
        for (const Liga& l : w.ligen) n = liga_eintragen(l, n);
        for (int i = 0; i < n; ++i) Spieltag_Spiel_Vorbereiten(i);
        Spieltag_Spiele_Starten();
        ticks = 0;
        while (Spieltag_Spiele_Offen() && ticks < 1000) {
            Spieltag_Run(0);
            ++ticks;
        }
        spiele = n;
    }
    state.counters["spiele"] = spiele;
    state.counters["ticks"] = ticks;
    Spieltag_Beenden();
}
BENCHMARK(Spieltag_Ligaspieltag)->Unit(benchmark::kMillisecond);

} // namespace

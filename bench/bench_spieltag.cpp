// The match day on the shipped world: the clubs, players and competitions of the game's
// data files, set up as a new game sets them up.
//
// Spieltag_Schnellsimulation_Spiel: one match nobody watches, its 90 minutes of cards
// and goals drawn into the match store from a work record filled once (both strengths
// and starting elevens). With /1 the kick-off fills the work record for every match
// (the two team strengths are worked out from every player's values). The two squads
// are put back after each match, so that every match starts with eleven a side.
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
#include "match/spieltag.h"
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


#include <utility>
#include <vector>

namespace {

struct Liga {
    int wettbewerb;
    std::vector<int> teams;
};

struct Welt_Home : Bench_Welt {
    std::vector<Liga> ligen;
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
    store_anlegen();
    Spieltag_Init();
    const Liga& l = w.ligen.front();
    liga_eintragen(l, 0);
    Spieltag_Slot* s = Spieltag_Get_Slot(0);
    const int spiel = s->spiel;
    Spiele_Ereignis_Speicher_Anlegen(spiel);
    Spiele_Datensatz* m = Spiele_Get_Spiel(spiel, 1);
    const int teams[2] = {m->heim, m->gast};
    // The squads as they stand, to be put back after every match.
    std::vector<std::pair<int, Spieler_Struktur>> kader;
    for (int t : teams)
        for (int i = 0; i < Team_Struktur_Array[t].spieleranzahl; ++i) {
            const int p = Team_Spielerlisten[t][i];
            if (p >= 0) kader.emplace_back(p, Spieler_Struktur_Array[p]);
        }
    const bool mit_staerke = state.range(0) != 0;
    const auto fuellen = [&](Spieltag_Schnell& wr) {
        wr = Spieltag_Schnell{};
        for (int seite = 0; seite < 2; ++seite) {
            wr.staerke[seite] = Spieltag_Schnell_Staerke(teams[seite]);
            wr.anzahl[seite] = Teamspieler_Ins_Array(teams[seite], wr.spieler[seite], 20, 16);
        }
    };
    Spieltag_Schnell vorbereitet{};
    fuellen(vorbereitet);
    int64_t tore = 0, karten = 0;
    for (auto _ : state) {
        m->heimtore = m->gasttore = 0;
        m->ereignisse = 0;
        Spieltag_Schnell wr = vorbereitet;
        if (mit_staerke) fuellen(wr);
        s->zustand = SLOT_LAEUFT;
        s->periode = 0;
        for (int minute = 0; minute < SPIELTAG_SPIELLAENGE; ++minute) {
            if (minute == 46) s->periode = 1;
            Spiele_Set_Minute(spiel, minute);
            Spieltag_Schnellsimulation(0, &wr);
        }
        tore += m->heimtore + m->gasttore;
        karten += m->ereignisse;
        for (const auto& [p, st] : kader) Spieler_Struktur_Array[p] = st;
    }
    state.counters["tore_je_spiel"] = benchmark::Counter(static_cast<double>(tore) / state.iterations());
    state.counters["ereignisse_je_spiel"] = benchmark::Counter(static_cast<double>(karten) / state.iterations());
    Spieltag_Beenden();
}
BENCHMARK(Spieltag_Schnellsimulation_Spiel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Spieltag_Ligaspieltag(benchmark::State& state)
{
    Welt_Home& w = home();
    if (!w.ok) {
        state.SkipWithError("no world");
        return;
    }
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

// The match day on the shipped world: the clubs, players and competitions of the game's
// data files, set up as a new game sets them up. Each benchmark starts from the players,
// clubs and random table as the set-up left them, whichever ran before it.
//
// Spieltag_Schnellsimulation_Spiel: one match nobody watches, played the way a season
// plays it: the match record made at the kick-off (both sides' strengths worked out
// from every player's values, weather, crowd) and the 90 minutes stepped through the
// match day's loop, half time and the final whistle included, cards and goals drawn
// into the match store (goal < 10 us a match). The two squads, the match and its
// record are put back after each match outside the measured time.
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
#include <utility>
#include <vector>

namespace {

struct Liga {
    int wettbewerb;
    std::vector<int> teams;
};

struct Welt_Home : Bench_Welt {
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
    // The league's first pairing, alone in the match day's table.
    const Liga& l = w.ligen.front();
    const int spiel = Spiele_Lock(l.wettbewerb, 0, 0, 0);
    if (spiel <= 0) {
        state.SkipWithError("no match");
        return;
    }
    Spiele_Set_Teams(spiel, l.teams.back(), l.teams.front());
    Spieltag_Slot* s = Spieltag_Get_Slot(0);
    *s = Spieltag_Slot{};
    s->spiel = static_cast<int16_t>(spiel);
    Spiele_Ereignis_Speicher_Anlegen(spiel);
    Spiele_Set_Anpfiff(spiel);
    Spiele_Datensatz* m = Spiele_Get_Spiel(spiel, 1);
    const Spiele_Datensatz spiel_vorher = *m;
    const Spieltag_Slot slot_vorher = *s;
    // The squads as they stand, to be put back after every match.
    std::vector<std::pair<int, Spieler_Struktur>> kader;
    for (int t : {m->heim, m->gast})
        for (int i = 0; i < Team_Struktur_Array[t].spieleranzahl; ++i) {
            const int p = Team_Spielerlisten[t][i];
            if (p >= 0) kader.emplace_back(p, Spieler_Struktur_Array[p]);
        }
    int64_t tore = 0, ereignisse = 0, minuten = 0;
    for (auto _ : state) {
        if (!Spielfeld_Erzeugen(spiel, 0, 0, 20000, m->heim, 0)) {
            state.SkipWithError("no match record");
            break;
        }
        s->zustand = SLOT_LAEUFT;
        // Each pass of the loop is one minute, or the break at half time.
        int schritte = 0;
        while (s->zustand != SLOT_BEENDET && schritte < 200) {
            Spieltag_Run(0);
            ++schritte;
        }
        state.PauseTiming();
        const bool beendet = s->zustand == SLOT_BEENDET;
        tore += m->heimtore + m->gasttore;
        ereignisse += m->ereignisse;
        minuten += m->minute;
        Spielfeld_Wettbewerb_Entfernen(l.wettbewerb);
        for (const auto& [p, st] : kader) Spieler_Struktur_Array[p] = st;
        m->heimtore = spiel_vorher.heimtore;
        m->gasttore = spiel_vorher.gasttore;
        m->ereignisse = spiel_vorher.ereignisse;
        m->minute = spiel_vorher.minute;
        m->status = spiel_vorher.status;
        *s = slot_vorher;
        state.ResumeTiming();
        if (!beendet) {
            state.SkipWithError("the match did not end");
            break;
        }
    }
    const double n = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["tore_je_spiel"] = static_cast<double>(tore) / n;
    state.counters["ereignisse_je_spiel"] = static_cast<double>(ereignisse) / n;
    state.counters["letzte_minute"] = static_cast<double>(minuten) / n;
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

// The match days of a started game with one human manager, in this process and without
// a display: the game's own start of a new game by the quick path (one manager at the
// first ordinary club), the season set up by the calendar, then day after day the
// calendar's new day and the match day's kick-offs and ticks until every match of the day
// is over. Every match of a competition the manager's club plays in runs in the full
// engine, as the match day decides at the kick-off; the others are simulated. The
// manager's match is shown, but there is no display and the match graphics are off, and
// FAST gives a frame on every tick, so the time is the engine's and the match day's.
//
// Spieltag_Mensch: one match day of the manager's club (from the kick-offs to the last
// final whistle and the processing after the matches), in milliseconds. Counters: the
// full-engine matches and all matches of such a day, and the match day's ticks (means).
// The days between pass outside the measured time.
#include "bench_welt.h"

#include "club/bank.h"
#include "club/manager.h"
#include "club/stadion.h"
#include "club/teamaufbau.h"
#include "club/teamdaten.h"
#include "club/werbung.h"
#include "game/ablauf.h"
#include "game/ablauf_test.h"
#include "match/match.h"
#include "match/spielfeld.h"
#include "match/spieltag.h"
#include "match/spieltag_test.h"
#include "menu/menue.h"
#include "net/spielstart.h"
#include "net/spielstart_test.h"
#include "platform/sortmisch.h"
#include "season/ereignis.h"
#include "season/news.h"
#include "season/rangliste.h"
#include "season/spiele.h"
#include "season/statistik.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int TICK_GRENZE = 200000;  // ticks of one match day, far more than it takes

// The world of a new game: clubs, players and the competitions of the same set.
void welt_lesen()
{
    bool anzahl_ok = true;
    if (!Team(0) || !Spieler(0, -1, false, &anzahl_ok)) return;
    Wettbewerb_Spielstart_Laden(0, 0);
}

struct Mensch_Welt : Bench_Welt {
    int verein = -1;
    Mensch_Welt() : Bench_Welt("spieltag_mensch")
    {
        if (!ok) return;
        ok = false;
        ::setenv("TESSAROL_SEED", "4711", 1);
        SortMisch_Init();
        // A new game as the calendar starts it: the modules, then the start screen's quick
        // path (the world as read, one manager), then the season's set-up.
        Ereignis_Init();
        News_Init();
        if (!Wettbewerb_Anlegen()) return;
        Bank_Init();
        Spieltag_Init();
        Stadion_Init();
        Werbung_Init();
        Statistik_Init();
        Team_Init_Ein_Team();
        Spielstart_Welt_Hook_Setzen(welt_lesen);
        Spielstart_Schnellstart();
        verein = Team_Globale.aktives_team;
        if (!Spielstart_Ist_Spiel_Gestartet() || verein < 0 || !Team_Hat_Manager(verein)) return;
        Werbung_Neue_Angebote_Alle();
        Kalender_Jedes_Jahr();
        Team_Nach_Spieler(0);
        Team_Alle_Aufstellungen_Bauen();
        Rangliste_Init();
        Spieltag_Mit_Spielfeldern(1);
        // The manager's match is shown; without a display nothing is drawn, and FAST
        // computes a frame on every tick instead of waiting for the clock.
        Kalender_Set_Ohne_Spielgrafik(1);
        Spielfeld_Set_Fast(1);
        ok = true;
    }
};

Mensch_Welt& welt()
{
    static Mensch_Welt w;
    return w;
}

struct Tag {
    int spiele = 0;
    int voll = 0;
    int ticks = 0;
    bool fertig = false;
};

// The day's matches from their kick-offs to the end, as the calendar's loop ticks them.
Tag spieltag_spielen()
{
    Tag t;
    if (!Spieltag_Spiele_Offen()) return t;
    for (int i = 0; i < SPIELTAG_SLOTS; ++i) {
        const Spieltag_Slot* s = Spieltag_Get_Slot(i);
        if (!s || s->spiel == -1) break;
        t.spiele += s->spiel > 0;
    }
    Spieltag_Spiele_Starten();
    for (int ticks = 0; ticks < TICK_GRENZE && Spieltag_Spiele_Offen(); ++ticks) {
        int voll = 0;
        for (int i = 0; i < SPIELTAG_SLOTS; ++i) {
            const Spieltag_Slot* s = Spieltag_Get_Slot(i);
            if (!s || s->spiel == -1) break;
            const Spielfeld_Daten* d = s->spiel > 0 ? Spielfeld_Suchen(s->spiel) : nullptr;
            voll += d && d->voll;
        }
        t.voll = std::max(t.voll, voll);
        // A pass of the calendar's loop: the show list emptied, the ticks, the drawing.
        Spielfeld_Anzeige_Liste_Leeren();
        Spieltag_Run(1);
        Spielfeld_Anzeige_Zeichnen();
        ++t.ticks;
    }
    t.fertig = !Spieltag_Spiele_Offen();
    return t;
}

void Spieltag_Mensch(benchmark::State& state)
{
    Mensch_Welt& w = welt();
    if (!w.ok) {
        state.SkipWithError("no started game with a manager");
        return;
    }
    int tage = 0, spiele = 0, voll = 0;
    int64_t ticks = 0;
    for (auto _ : state) {
        // The days up to the next one with a match of the manager's club pass outside the
        // measured time, each with its matches.
        state.PauseTiming();
        bool gefunden = false;
        for (int n = 0; n < 400 && !gefunden; ++n) {
            Kalender_Neuer_Tag();
            if (Spieltag_Spielt_Heute(w.verein))
                gefunden = true;
            else
                spieltag_spielen();
        }
        state.ResumeTiming();
        if (!gefunden) {
            state.SkipWithError("no match day of the manager's club within 400 days");
            return;
        }
        const Tag t = spieltag_spielen();
        if (!t.fertig) {
            state.SkipWithError("a match day did not end");
            return;
        }
        ++tage;
        spiele += t.spiele;
        voll += t.voll;
        ticks += t.ticks;
    }
    const double n = tage ? tage : 1;
    state.counters["spiele_je_tag"] = spiele / n;
    state.counters["voll_je_tag"] = voll / n;
    state.counters["ticks_je_tag"] = static_cast<double>(ticks) / n;
}
BENCHMARK(Spieltag_Mensch)->Iterations(6)->Unit(benchmark::kMillisecond);

} // namespace

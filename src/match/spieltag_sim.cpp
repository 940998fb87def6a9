// The quick simulation: matches nobody watches get their cards and goals drawn minute
// by minute from the two teams' strengths and the score so far. Every draw moves the
// game's random table, so the order of the draws below is the behaviour.
#include "club/club.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "match/spielfeld.h"
#include "match/spieltag.h"
#include "match/spieltag_intern.h"
#include "platform/sortmisch.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <algorithm>

using namespace spieltag;

namespace {

constexpr int POOL = 20;
constexpr int KEIN_ZWEITER = 0xffff;

// An event carries the next minute, or the period's end minute once it is reached.
// Asked only when an event is entered: most minutes have none, and the competition's
// record is looked up by its id.
int ereignis_minute(const Spiele_Datensatz* m, int periode)
{
    const int ende = periode_ende(m->wettbewerb, m->minute, periode);
    return ende != -1 ? ende : m->minute + 1;
}

// The kind of a chance: a plain one, or a header, penalty, corner or free kick.
uint32_t chance_art()
{
    if (SortMisch_Zufall(0, 10) == 3) return 0x86;
    if (SortMisch_Zufall(0, 17) == 5) return 0x8006;
    if (SortMisch_Zufall(0, 12) == 7) return 0x2006;
    if (SortMisch_Zufall(0, 10) == 2) return 0x4006;
    return 6;
}

uint32_t seiten_bit(int seite) { return seite == 0 ? SPIEL_EREIGNIS_HEIM : 0; }

int team_von(const Spiele_Datensatz* m, int seite) { return seite == 0 ? m->heim : m->gast; }

// The second player of a chance: another pool player where the pool has one.
int zweiter_spieler(const int* pool, int n, int erster)
{
    int zweiter = pool[SortMisch_Zufall(0, n - 1)];
    for (int versuch = 1; zweiter == erster && n > 1 && versuch < SORTMISCH_VERSUCHE; ++versuch)
        zweiter = pool[SortMisch_Zufall(0, n - 1)];
    return zweiter;
}

} // namespace

int Spieltag_Schnell_Staerke(int team)
{
    return std::clamp(Team_Get_Staerke(team, TEAM_STAERKE_VERFUEGBAR | TEAM_STAERKE_STARTELF) * 999 / 132 / 10, 0, 99);
}

void Spieltag_Schnellsimulation(int slot, Spieltag_Schnell* w)
{
    if (slot < 0 || slot >= SPIELTAG_SLOTS || !w) return;
    const Spieltag_Slot& s = Z.slot[slot];
    const int spiel = s.spiel;
    const Spiele_Datensatz* m = Spiele_Get_Spiel(spiel, 1);
    if (!m) return;
    const bool laeuft = s.zustand == SLOT_LAEUFT;

    if (SortMisch_Zufall(0, 30) == 4) {
        const int seite = SortMisch_Zufall(1, 5) > 2 ? 0 : 1;
        const int anzahl = std::clamp(w->anzahl[seite], 0, POOL);
        if (anzahl != 0) {
            const int i = SortMisch_Zufall(0, anzahl - 1);
            const int spieler = w->spieler[seite][i];
            if (spieler != -1) {
                uint32_t art = SPIEL_EREIGNIS_GELB;
                if (SortMisch_Zufall(0, 10) == 2) {
                    art = SPIEL_EREIGNIS_ROT;
                    w->spieler[seite][i] = -1;
                } else if (w->gebucht[seite][i]) {
                    art = SPIEL_EREIGNIS_GELBROT;
                    w->spieler[seite][i] = -1;
                } else {
                    w->gebucht[seite][i] = 1;
                }
                Spiele_Ereignis_Eintragen(spiel, art | seiten_bit(seite), ereignis_minute(m, s.periode), spieler,
                                          SPIEL_EREIGNIS_KEIN_SPIELER);
            }
        }
    }

    if (SortMisch_Zufall(0, 3 * m->heimtore + 3 * m->gasttore + 7) != 4 || !laeuft) return;
    if (SortMisch_Zufall(0, 15) <= 5) return;
    int a = std::clamp(w->staerke[0] - w->staerke[1] + 6, 10, 20);
    int b = std::clamp(w->staerke[1] - w->staerke[0], 8, 14);
    a = SortMisch_Zufall(0, 5 * a);
    b = SortMisch_Zufall(0, 5 * b);
    uint32_t art = chance_art();
    const int seite = a >= b ? 0 : 1;
    art |= seiten_bit(seite);
    int pool[POOL];
    const int n = Teamspieler_Ins_Array(team_von(m, seite), pool, POOL, 16);
    if (n <= 0) return;
    if (SortMisch_Zufall(0, 7) > 4) art &= ~SPIEL_EREIGNIS_TOR;
    const int spieler = pool[SortMisch_Zufall(0, n - 1)];
    int zweiter = KEIN_ZWEITER;
    if (!(art & (SPIEL_EREIGNIS_FREISTOSS | SPIEL_EREIGNIS_ELFMETER))) zweiter = zweiter_spieler(pool, n, spieler);
    // A side that has scored already sees a third of its further chances come to nothing.
    const int tore = seite == 0 ? m->heimtore : m->gasttore;
    if (tore > 0 && SortMisch_Zufall(0, 2) == 0) return;
    Spiele_Ereignis_Eintragen(spiel, art, ereignis_minute(m, s.periode), spieler, zweiter);
}

void Spieltag_Minutensimulation(int slot, const Spiele_Datensatz* m, const Spielfeld_Daten* d)
{
    if (slot < 0 || slot >= SPIELTAG_SLOTS) return;
    Spieltag_Slot& s = Z.slot[slot];
    const int spiel = s.spiel;
    if (!m) return;
    const bool ohne_engine = d && !d->voll;
    int pool[POOL];

    if (SortMisch_Zufall(0, 25) == 4 && ohne_engine) {
        const int seite = SortMisch_Zufall(1, 5) > 2 ? 0 : 1;
        const int team = team_von(m, seite);
        const int n = Teamspieler_Ins_Array(team, pool, POOL, 16);
        if (n > 0) {
            const int spieler = pool[SortMisch_Zufall(0, n - 1)];
            uint32_t art = SPIEL_EREIGNIS_GELB;
            if (SortMisch_Zufall(0, 10) == 2) {
                art = SPIEL_EREIGNIS_ROT;
            } else {
                const int gelb = Spiele_Get_Wettbewerb_Ereignis(m->wettbewerb, SPIELE_ZAEHLER_GELB, team, spieler, 16, -1);
                if (gelb > 0 && (gelb & SPIELE_GELB_IM_LETZTEN_SPIEL)) art = SPIEL_EREIGNIS_GELBROT;
            }
            Spiele_Ereignis_Eintragen(spiel, art | seiten_bit(seite), ereignis_minute(m, s.periode), spieler,
                                          SPIEL_EREIGNIS_KEIN_SPIELER);
        }
    }

    if (SortMisch_Zufall(0, 2 * m->heimtore + 2 * m->gasttore + 6) != 4 || !ohne_engine || s.zustand != SLOT_LAEUFT)
        return;
    const int huerde = 5 + (m->heimtore > 0 ? 1 : 0) + (m->gasttore > 0 ? 1 : 0);
    if (SortMisch_Zufall(0, 15) <= huerde) return;
    const int s1 = d->staerke_prozent[0];
    const int s2 = d->staerke_prozent[1];
    int a = std::clamp(s1 - s2 + 6, 10, 14);
    int b = std::clamp(s2 - s1, 8, 14);
    a = SortMisch_Zufall(0, 5 * a);
    b = SortMisch_Zufall(0, 5 * b);
    uint32_t art = chance_art();
    const int seite = a >= b ? 0 : 1;
    art |= seiten_bit(seite);
    const int n = Teamspieler_Ins_Array(team_von(m, seite), pool, POOL, 16);
    if (n > 0) {
        if (SortMisch_Zufall(0, 7) > 4) art &= ~SPIEL_EREIGNIS_TOR;
        const int spieler = pool[SortMisch_Zufall(0, n - 1)];
        int zweiter = KEIN_ZWEITER;
        if (art & (SPIEL_EREIGNIS_FREISTOSS | SPIEL_EREIGNIS_ELFMETER)) zweiter = zweiter_spieler(pool, n, spieler);
        Spiele_Ereignis_Eintragen(spiel, art, ereignis_minute(m, s.periode), spieler, zweiter);
    }
    if (Wettbewerb_Ist_Golden_Goal(m->wettbewerb, s.periode) && (art & SPIEL_EREIGNIS_TOR)) s.zustand = SLOT_BEENDET;
}

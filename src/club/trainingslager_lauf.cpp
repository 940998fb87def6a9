/*
 * Simulates a training camp tick by tick from a seeded stream of draws. The start takes the squad
 * and builds a falling plan of targets for each of the three bars; a tick then moves morale and
 * recovery, lets the strength bar follow, and turns the bar heights into effects on players. Those
 * effects are written to the player records at once, while morale and exhaustion change only in
 * the closing step, which needs the final positions and tick count. Since the bars, effects and
 * injuries share one stream, adding, dropping or reordering a draw changes everything after it.
 */
#include "club/trainingslager_lauf.h"

#include "club/attribut.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/rueckgabe.h"
#include "club/spieler.h"
#include "club/teamspieler.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "season/season.h"

#include <algorithm>

namespace {

// ---- the camp's own draws ----------------------------------------------------------------

uint64_t mischen(uint64_t x)
{
    // One SplitMix64 step. The sums and products are meant to wrap at 64 bits, which unsigned
    // types guarantee.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

uint64_t saat(int team, int nummer, uint64_t art, int64_t wert)
{
    // Each value is mixed in before the next is added, so team 1 with camp 2 does not get the seed
    // of team 2 with camp 1. The casts through uint32_t keep a negative number from spreading its
    // sign into the upper half. `art` separates the running stream (1) from the closing one (2).
    uint64_t s = mischen(static_cast<uint64_t>(static_cast<uint32_t>(Kalender_Get_Saison())));
    s = mischen(s ^ static_cast<uint32_t>(team));
    s = mischen(s ^ static_cast<uint32_t>(nummer));
    s = mischen(s ^ art);
    return mischen(s ^ static_cast<uint64_t>(wert));
}

// A draw von..bis from the stream z (von when the range is empty).
int ziehen(uint64_t& z, int von, int bis)
{
    // An empty range leaves the stream where it is, so whether a draw is used up depends on the
    // bounds.
    if (bis <= von) return von;
    z = mischen(z);
    // Worked out in 64 bits so that wide bounds cannot overflow. For -3..3 the span is 7 and the
    // remainder 0..6 gives -3..3.
    const uint64_t spanne = static_cast<uint64_t>(static_cast<int64_t>(bis) - von) + 1;
    return static_cast<int>(von + static_cast<int64_t>(z % spanne));
}

int prozent(int position) { return Util_Percent(static_cast<float>(position), 361.0f); }
bool verletzt(int p) { return (Spieler_Wert(SP_STATUS, p, 0, READ) & SP_STATUS_VERLETZT) != 0; }

struct Werte {
    int moral, erholung, staerke;
};
Werte werte(const Trainingslager_Lauf& l)
{
    const Global_Trainingslager_Struct& g = Global_Trainingslager[std::clamp(l.lager, 0, GLOBAL_MAX_TRAININGSLAGER - 1)];
    return {std::clamp(g.moral, 0, 100), std::clamp(g.erholung, 0, 100), std::clamp(g.staerke, 0, 100)};
}

// n targets drawn from von..top, highest first; the first entry climbs to top.
void plan_bauen(Trainingslager_Lauf& l, Trainingslager_Balken& b, int top, int n, int von, int d_lang, int d_kurz)
{
    // Room for nine targets, as entry 0 is the top; n must therefore lie in 1..9, which both
    // callers' draws keep.
    int ziele[LAGER_PLAN_EINTRAEGE - 1];
    for (int i = 0; i < n; ++i) ziele[i] = ziehen(l.zufall, von, top);
    // Highest first, by hand: gcc reads std::sort's threshold of 16 as an index into these nine.
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && ziele[j] > ziele[j - 1]; --j) std::swap(ziele[j], ziele[j - 1]);
    b.plan[0][0] = top;
    b.plan[0][1] = d_lang;
    for (int i = 0; i < n; ++i) {
        b.plan[i + 1][0] = ziele[i];
        b.plan[i + 1][1] = d_kurz;
    }
    // The climb moves the phase on to 1 before the hold begins, so the hold at the top reads its
    // time from entry 1. That entry's target is never slid to, because the end of the hold moves
    // on to entry 2.
    b.plan[1][1] = d_lang;
    b.eintraege = n + 1;
    if (!l.melden) return;
    Msg_Debug("time %d", d_kurz);
    for (int i = 0; i < b.eintraege; ++i) Msg_Debug("%d %d", b.plan[i][0], b.plan[i][1]);
    Msg_Debug("max f %d", top);
}

int oben_begrenzen(Trainingslager_Lauf& l, int r) { return r > LAGER_BALKEN_MAX ? ziehen(l.zufall, 321, 341) : r; }

void balken_schritt(Trainingslager_Lauf& l, int nr)
{
    Trainingslager_Balken& b = l.balken[nr];
    const Werte w = werte(l);
    const int32_t uhr = Trainingslager_Lauf_Uhr(l);
    // The phase is -1 while the strength bar waits and can run one past the last entry, so the
    // index is clamped for reading while the phase itself keeps its value.
    const int idx = std::clamp(b.phase, 0, LAGER_PLAN_EINTRAEGE - 1);
    const int ziel = b.plan[idx][0], dauer = b.plan[idx][1];
    if (b.phase >= b.eintraege) b.zustand = LAGER_FERTIG;
    switch (b.zustand) {
    case LAGER_WARTET: b.position += ziehen(l.zufall, -3, 3); break;
    case LAGER_STEIGT:
        b.position += nr == LAGER_STAERKE ? w.staerke / 20 : 4;
        if (b.position >= ziel) {
            b.zustand = LAGER_HAELT;
            b.phase_zeit = uhr;
            b.phase = std::min(b.phase + 1, LAGER_PLAN_EINTRAEGE - 1);
        }
        break;
    case LAGER_FERTIG:
        b.position -= ziehen(l.zufall, 2, 4);
        if (b.position <= 0) {
            b.zustand = LAGER_HAELT;
            if (l.melden) Msg_Debug("F Neutral");
        }
        break;
    case LAGER_HAELT: b.position += ziehen(l.zufall, -3, 3); break;
    case LAGER_SINKT:
        if (nr == LAGER_STAERKE && Trainingslager_Lauf_Gefahr(l)) {
            // In danger the players fight back: the strength bar rises, the faster the
            // higher the three bars stand.
            const Trainingslager_Balken* bb = l.balken;
            const int summe = prozent(bb[0].position) + prozent(bb[1].position) + prozent(bb[2].position) + w.staerke;
            // The wait falls with the mean of the four values: a sum of 200 gives 1000 - 50 * 10 =
            // 500 ms, so the bar rises at the fifth tick (505 ms). During danger it does not
            // slide, and its plan stands still.
            const int32_t takt = std::max(0, 1000 - summe / 4 * 10);
            if (uhr - l.letzter_anstieg > takt) {
                l.letzter_anstieg = uhr;
                const int p = Global_Parameter.training_lager_balken_staerke;
                b.position += w.staerke / 10 + ziehen(l.zufall, p, 2 * p) - 11;
            }
        } else {
            b.position -= ziehen(l.zufall, 2, 4);
            if (b.position <= ziel) {
                b.zustand = LAGER_HAELT;
                b.phase_zeit = uhr;
                if (l.melden) Msg_Debug("F Neutral");
            }
        }
        break;
    default: break;
    }
    // A hold that began in this tick has run 0 ms and goes on. When one ends, the bar first jumps
    // up and then slides: a morale value of 50 adds 0..200.
    if (b.zustand == LAGER_HAELT && uhr - b.phase_zeit > dauer) {
        ++b.phase;
        b.zustand = LAGER_SINKT;
        const int sprung = nr == LAGER_MORAL ? 4 * w.moral : 2 * (nr == LAGER_ERHOLUNG ? w.erholung : w.staerke);
        b.position += ziehen(l.zufall, 0, sprung);
        if (l.melden) Msg_Debug("F Slide Down");
    }
    // Whatever the step did, the bar leaves it within 0..360; each redraw uses the stream only
    // when its bound was crossed.
    if (b.position > LAGER_BALKEN_MAX) b.position = ziehen(l.zufall, 351, 355);
    if (b.position < 0) b.position = ziehen(l.zufall, 0, 10);
}

void staerke_wirkung(Trainingslager_Lauf& l, Trainingslager_Ereignis* ereignisse, int& anzahl)
{
    const Trainingslager_Balken* bb = l.balken;
    int q = std::max(5, prozent(bb[LAGER_STAERKE].position) * 50 - 750);
    // Danger multiplies the chance, more so the lower recovery stands. With the strength bar at 60
    // percent q is 2250; in danger that becomes 18000 at position 120 and 20400 at position 0.
    if (Trainingslager_Lauf_Gefahr(l)) q = q * 8 - bb[LAGER_ERHOLUNG].position * 20 + 2400;
    for (int k = 0; k < l.kader_anzahl; ++k) {
        // Each draw starts below the last, so one tick seldom brings more than one effect.
        q = ziehen(l.zufall, 10, q);
        const int f = ziehen(l.zufall, 0, Global_Parameter.training_lager_staerke * 10000 + 10000);
        if (q < f) continue;
        // k only counts the attempts; the player is drawn anew, so one player can be hit twice in
        // a tick. An attempt adds at most one event, which keeps the list within its room.
        const int p = l.kader[ziehen(l.zufall, 0, l.kader_anzahl - 1)];
        if (verletzt(p)) continue;
        int schwaechen[3];
        if (Attribute_Get_Attribute(p, schwaechen, 3, 2) > 0 && Attribut_Spieler_Setze_Wert(p, schwaechen[0], 3) == 1) {
            // With no weakness removed, 85 of the 101 rolls try for a half star, which has no
            // effect on a player already at his maximum. The other rolls, and any player learning
            // the star, go to the maximum instead, which rises by two half stars.
            ereignisse[anzahl++] = {p, LAGER_SCHWAECHE_WEG, schwaechen[0]};
        } else if (ziehen(l.zufall, 0, 100) < 85 && Attribute_Get_Lernattribut(p) != ATTRIBUT_STERN) {
            const int s = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ);
            if (s < Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ)) {
                Spieler_Wert(SP_HALBSTERN_STAERKE, p, s + 1, WRITE);
                ereignisse[anzahl++] = {p, LAGER_HALBSTERN, 0};
            }
        } else {
            const int m = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ);
            if (m < SPIELER_HALBSTERNE_MAX) {
                Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, m + 2, WRITE);
                ereignisse[anzahl++] = {p, LAGER_MAXIMUM, 0};
            }
        }
    }
}

// The start of a bar that climbs from near the middle to its top.
void steigender_balken(Trainingslager_Lauf& l, int nr, int wert, int von, int parameter)
{
    Trainingslager_Balken& b = l.balken[nr];
    // A value of 50 gives 270, then 250..290 after the draw; a value of 100 can pass 360 and is
    // then redrawn into 321..341.
    int r = wert * 180 / 100 + 180;
    r += ziehen(l.zufall, -20, 20);
    r = oben_begrenzen(l, r);
    b.position = ziehen(l.zufall, 20, 60) + 180;
    b.phase = 0;
    b.zustand = LAGER_STEIGT;
    b.phase_zeit = 0;
    const int n = ziehen(l.zufall, 3, 9);
    plan_bauen(l, b, r, n, von, wert * parameter * 70, wert * parameter * 20);
}

} // namespace

void Trainingslager_Lauf_Starten(Trainingslager_Lauf& l, int team, int lager, int nummer)
{
    // The caller sets `melden` before the start, so it has to outlive the reset of the whole
    // struct.
    const bool melden = l.melden;
    l = Trainingslager_Lauf{};
    l.melden = melden;
    l.team = team;
    l.lager = std::clamp(lager, 0, GLOBAL_MAX_TRAININGSLAGER - 1);
    l.nummer = nummer;
    l.zufall = saat(team, nummer, 1, 0);

    // The squad in line-up order.
    if (team >= 0) {
        l.kader_anzahl = std::clamp(Teamspieler_Ins_Array(team, l.kader, LAGER_KADER, 0), 0, LAGER_KADER);
        int schluessel[LAGER_KADER];
        for (int i = 0; i < l.kader_anzahl; ++i) schluessel[i] = Spieler_Wert(SP_AUFSTELLUNGSPLATZ, l.kader[i], 0, READ);
        // Players are later picked by their index, so the same draws hit the same players only if
        // the squad stands in the same order.
        SortMisch_Sortiere(l.kader, schluessel, l.kader_anzahl, 0);
    }

    const Werte w = werte(l);
    steigender_balken(l, LAGER_ERHOLUNG, w.erholung, 40, Global_Parameter.training_lager_balken_erholung);
    steigender_balken(l, LAGER_MORAL, w.moral, 100, Global_Parameter.training_lager_balken_moral);

    Trainingslager_Balken& s = l.balken[LAGER_STAERKE];
    int r = w.staerke * 270 / 100 + 90;
    r += ziehen(l.zufall, 10, 80);
    r = oben_begrenzen(l, r);
    s.position = 180;
    s.phase = -1;
    s.zustand = LAGER_WARTET;
    s.phase_zeit = 0;
    const int n = ziehen(l.zufall, 4, 9);
    const int ps = Global_Parameter.training_lager_balken_staerke;
    plan_bauen(l, s, r, n, r / 4, ps * w.staerke * 100, ps * w.staerke * 30);
}

bool Trainingslager_Lauf_Tick(Trainingslager_Lauf& l, Trainingslager_Ereignis* ereignisse, int* anzahl)
{
    int n = 0;
    if (anzahl) *anzahl = 0;
    Trainingslager_Balken* bb = l.balken;
    const bool fertig = bb[0].zustand == LAGER_FERTIG || bb[1].zustand == LAGER_FERTIG || bb[2].zustand == LAGER_FERTIG;
    // The roll is made only once a bar has used up its plan, so the order of the two conditions
    // matters to the stream. A recovery bar at 0 ends the camp for certain, one at 10 only on a
    // roll of 10.
    if (fertig && bb[LAGER_ERHOLUNG].position <= ziehen(l.zufall, 0, 10)) return false;
    if (l.ticks >= LAGER_TICKS_MAX) return false;
    ++l.ticks;
    balken_schritt(l, LAGER_MORAL);
    balken_schritt(l, LAGER_ERHOLUNG);
    Trainingslager_Balken& s = bb[LAGER_STAERKE];
    // Phase 1 means that bar has just reached its top. Checked after both have moved, so the
    // strength bar starts climbing in the same tick.
    if (s.zustand == LAGER_WARTET && (bb[LAGER_MORAL].phase == 1 || bb[LAGER_ERHOLUNG].phase == 1)) {
        s.zustand = LAGER_STEIGT;
        s.phase = 0;
    }
    balken_schritt(l, LAGER_STAERKE);
    Trainingslager_Ereignis eigene[LAGER_EREIGNISSE_PRO_TICK];
    // A caller that passes no list still gets the effects on the players; only the report is
    // dropped.
    Trainingslager_Ereignis* e = ereignisse ? ereignisse : eigene;
    if (s.zustand != LAGER_WARTET) staerke_wirkung(l, e, n);
    if (Trainingslager_Lauf_Gefahr(l) && l.kader_anzahl > 0) {
        // The range shrinks with the recovery bar: 0..182000 at position 120, but 0..3500 at 0 or
        // 1, so the same threshold is met far more often near the bottom. The squad test above
        // keeps an empty squad from being drawn from.
        const int r = ziehen(l.zufall, 0, std::max(1, bb[LAGER_ERHOLUNG].position) * 1500 + 2000);
        if (r < Global_Parameter.training_lager_verletzung * 100) {
            const int p = l.kader[ziehen(l.zufall, 0, std::min(l.kader_anzahl, LAGER_KADER) - 1)];
            if (!verletzt(p)) {
                // The injury draws from the camp's own stream, so a second run of the camp comes
                // to the same injury.
                Spieler_Verletzen_Gezogen(
                    l.team, p, 2, [&l](int von, int bis) { return ziehen(l.zufall, von, bis); }, l.melden);
                e[n++] = {p, LAGER_VERLETZT, 0};
                if (l.melden) Msg_Debug("Trainingslager: Spieler %d verletzt", p);
            }
        }
    }
    if (anzahl) *anzahl = n;
    return true;
}

int Trainingslager_Spiel_Moral_Gewinn(int a, int e)
{
    if (a <= 54) return e < 10 ? 1 : 0;
    // At 60 percent a roll of 14 gives 2, 39 gives 1 and 40 gives nothing.
    if (a <= 69) return e <= 14 ? 2 : e <= 39 ? 1 : 0;
    if (a <= 84) return e <= 24 ? 2 : e <= 59 ? 1 : 0;
    if (a <= 99) return e <= 9 ? LAGER_MORAL_GEWINN_MAX : e <= 39 ? 2 : e <= 59 ? 1 : 0;
    return 0;
}

int Trainingslager_Spiel_Erholung(int b, int g)
{
    // Mirrors the morale bands with negative signs, except that the lowest band reaches up to a
    // roll of 14 instead of 9.
    if (b <= 54) return g < 15 ? -1 : 0;
    if (b <= 69) return g <= 14 ? -2 : g <= 39 ? -1 : 0;
    if (b <= 84) return g <= 24 ? -2 : g <= 59 ? -1 : 0;
    if (b <= 99) return g <= 9 ? -3 : g <= 39 ? -2 : g <= 59 ? -1 : 0;
    return 0;
}

void Trainingslager_Lauf_Abschluss(const Trainingslager_Lauf& l)
{
    // A stream of its own, so the finished camp stays unchanged and calling this draws nothing
    // from it. Players are handled in squad order, and an injured one uses no draws.
    uint64_t z = saat(l.team, l.nummer, 2, l.ticks);
    const int a = prozent(l.balken[LAGER_MORAL].position);
    const int b = prozent(l.balken[LAGER_ERHOLUNG].position);
    for (int i = 0; i < l.kader_anzahl; ++i) {
        const int p = l.kader[i];
        if (verletzt(p)) continue;
        int d = 0;
        // The first draw is a gate: a bar at 16 percent or less gains nothing, one above 32 always
        // gets its roll.
        if (ziehen(z, 16, 32) < a) d = Trainingslager_Spiel_Moral_Gewinn(a, ziehen(z, 0, 100));
        const int moral = Spieler_Wert(SP_MORAL, p, 0, READ);
        Spieler_Wert(SP_MORAL, p, Trainingslager_Neue_Moral(moral, d), WRITE);
        int f = 0;
        if (ziehen(z, 16, 33) < b) f = Trainingslager_Spiel_Erholung(b, ziehen(z, 0, 100));
        // Only a change is written: an odd exhaustion the camp did not touch stays as it was.
        if (f != 0) {
            // f is negative here: a half of 3 with f -2 gives 6 - 4 = 2, and a half of 1 with f -3
            // gives -4, which is stored as 0.
            int neu = 2 * Spieler_Get_Halbe_Erschoepfung(p) + 2 * f;
            if (neu > 6) neu = 9;
            Spieler_Wert(SP_EINSATZSERIE, p, std::max(0, neu), WRITE);
        }
    }
}

bool Trainingslager_Lauf_Gefahr(const Trainingslager_Lauf& l) { return l.balken[LAGER_ERHOLUNG].position <= LAGER_GEFAHR; }

int32_t Trainingslager_Lauf_Uhr(const Trainingslager_Lauf& l) { return l.ticks * LAGER_TICK_MS; }

// A full quota gives 0 and one camp taken gives 1, so this has to be asked before the new camp is
// taken off the quota. An empty quota stays at the last number.
int Trainingslager_Lauf_Nummer(int kontingent) { return std::clamp(MANAGER_LAGER_PRO_SAISON - kontingent, 0, MANAGER_LAGER_PRO_SAISON - 1); }

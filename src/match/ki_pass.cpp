#include "match/ki_pass.h"
#include "match/ki_pass_test.h"

#include "match/ki_routinen.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_meldung.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr float SCHWERKRAFT = 981.0f;
constexpr int ANIM_TW_PARADE_1 = 51;
constexpr int ANIM_TW_PARADE_2 = 52;
constexpr float KEIN_BESTER = -10000.0f;
// The furthest metre row a sweep looks at.
constexpr int REIHEN_MAX = 57;
static_assert(REIHEN_MAX < KI_BF_FAECHER && REIHEN_MAX < 64);

int ja(bool b) { return b ? 1 : 0; }

bool gueltig(const KI_Ballfuehrer_Werte* w)
{
    return w && w->d && w->O && w->E && w->I && w->ball && w->BI && w->p >= 0 && w->p < SPIELFELD_SPIELER &&
           (w->s == 0 || w->s == 1);
}

// A keeper's save that he has just made: whatever he does with the ball now counts.
bool nach_parade(const Anweisung& I)
{
    return I.animation == ANIM_TW_FAUST || I.animation == ANIM_TW_PARADE_1 || I.animation == ANIM_TW_PARADE_2;
}

// The best option so far.
struct Wahl {
    float wert = KEIN_BESTER;
    int idx = -1;          // the receiver's player number; -1 a clearance into space
    bool gibt = false;
    bool flanke = false;
    int blockiert = 0;
    int linie = 0;
    float tor_abstand = 0.0f;
    float ziel_x = 0.0f, ziel_y = 0.0f;  // a clearance's point
};

struct Lage {
    KI_Ballfuehrer_Werte& w;
    Spielfeld_Daten* d;
    const Spielfeld_Spieler& E;
    bool torwart;
    bool abseitsgefahr;
    float gx, gy;
    int cross_bonus = 0;
};

// The receiver may stand offside: near the holder side's last attacker, or beyond the line.
bool abseits_verdacht(const Spielfeld_Daten* d, float gx, float cx, float cy)
{
    return (std::fabs(d->abwehrlinie_y - cy) < 2000.0f && std::fabs(d->abwehrlinie_x - cx) < 1000.0f) ||
           std::fabs(gx - cx) < d->abseits_spieler;
}

// Team-mate k as a receiver, at signed distance a along the sweep.
struct Anspiel {
    int k;
    const Spielfeld_Objekt& C;
    float betrag;    // |a|
    float cx, cy;    // where he stands
    float dG;        // his distance to the goal point
    float dC;        // the holder's distance to him
    float gain;      // what the pass gains towards the goal line
    int bedr;        // opponents pressing him
    bool flanke = false;
    bool fluegel = false;
    int blockiert = 0;  // who could cut the ball out on its way
    int linie = 0;      // of those, the ones right on its line
};

Anspiel anspiel(const Lage& L, int k, float a)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    const Spielfeld_Objekt& C = L.d->objekt[k];
    const float cx = C.x, cy = C.y;
    return Anspiel{k,
                   C,
                   std::fabs(a),
                   cx,
                   cy,
                   Util_Length(cx - L.gx, cy - L.gy),
                   Util_Length(w.px - cx, w.py - cy),
                   static_cast<float>(w.G) - std::fabs(L.gx - cx),
                   L.d->spieler[k].bedraengung};
}

// A keeper's goal kick goes long and his throw short; a keeper plays nobody standing
// near the goal nor a pressed team-mate close to him.
bool anspielbar(const Lage& L, const Anspiel& A)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    if (w.O->aktion == AKTION_TW_ABSCHLAG && A.betrag < 3000.0f) return false;
    if (w.O->aktion == AKTION_TW_ABWURF && A.betrag > 2500.0f) return false;
    if (L.torwart && A.dG < 500.0f) return false;
    if (L.torwart && A.bedr != 0 && A.dC < 1500.0f) return false;
    return true;
}

// The sweep's base, less the dribbler's bonus, moved by how much the side likes to play
// forward when the pass gains much ground.
float grundwert(const Lage& L, const Anspiel& A, float B0, int bonus8)
{
    const uint8_t* tk = L.d->taktik[L.w.s];
    float sc = B0 - 6000.0f - static_cast<float>(bonus8);
    if (tk[4] < 33 && A.gain > 3000.0f)
        sc -= 3000.0f;
    else if (tk[4] > 66 && A.gain > 3000.0f)
        sc += 3000.0f;
    return sc;
}

// Length: the side's taste for long balls, once he is out of his own third; a short ball
// costs, more so to a pressed team-mate.
void laenge_werten(const Lage& L, const Anspiel& A, float& sc)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    const uint8_t* tk = L.d->taktik[w.s];
    const float dC = A.dC, gain = A.gain;
    if (dC >= 650.0f) {
        int wl = tk[0];
        if (gain < 0.0f) wl >>= 1;
        if (w.G > 3000) {
            const float e = 4.0f * dC - 10000.0f;
            sc += static_cast<float>(wl) * e / 100.0f - static_cast<float>(100 - wl) * e / 100.0f;
        }
        sc += dC + gain;
    } else {
        sc -= 6000.0f;
        if (A.bedr >= ja(w.N[5] == 0)) sc -= 6000.0f;
    }
}

// Near the goal line a ball to the middle is worth more, and a cross to a team-mate near
// goal most; elsewhere a pressed receiver far across costs. True for a cross.
bool flanke_werten(const Lage& L, const Anspiel& A, float& sc)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    const float cy = A.cy;
    bool flanke = false;
    if (w.G < 1800) {
        const float wy = std::fabs(cy - 3403.0f);
        sc += 4000.0f - wy;
        if (wy < 1300.0f && A.dG < 2300.0f && A.betrag > 1200.0f) {
            sc += static_cast<float>(L.cross_bonus + 2000);
            flanke = true;
        }
    } else if (A.bedr > 1) {
        sc -= std::fabs(cy - w.py);
    }
    return flanke;
}

// A ball back is worth something as a cross or where the side plays it back, else it
// costs, the more the further back. A ball forward to a receiver who may stand offside is
// worth nothing by a draw; else it gains with the ground won, up to a limit.
void richtung_werten(const Lage& L, const Anspiel& A, float& sc)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    const Spielfeld_Daten* d = L.d;
    const int s = w.s;
    const uint8_t* tk = d->taktik[s];
    const float cx = A.cx, cy = A.cy, gain = A.gain;
    const float G = static_cast<float>(w.G);
    if (gain <= -100.0f) {
        if (A.flanke) {
            sc += 1000.0f;
        } else if (tk[9]) {
            sc += 2500.0f;
        } else {
            sc -= 2500.0f;
            if (gain < -700.0f) sc -= 2000.0f;
            if (gain < -1000.0f) sc -= 4000.0f;
        }
    } else {
        if (L.abseitsgefahr) {
            const int zufall = SortMisch_Zufall(0, 100);
            if (zufall < d->taktik_abgeleitet[s][6] && abseits_verdacht(d, L.gx, cx, cy) &&
                std::fabs(cx - L.gx) < G)
                sc = 0.0f;
        }
        if (sc != 0.0f) sc += std::min(gain + 1000.0f, 3500.0f);
    }
}

// Away from goal, to an unpressed receiver up the pitch or near: the side's taste for the
// wings decides how much a ball out wide is worth. True when he is such a wing receiver.
bool fluegel_werten(const Lage& L, const Anspiel& A, float& sc)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    const uint8_t* tk = L.d->taktik[w.s];
    const float cy = A.cy;
    bool fluegel = false;
    if (w.G > 2500 && A.bedr == 0) {
        if (A.gain > 2500.0f || A.dC < 4253.0f) {
            const float wy = std::fabs(cy - 3403.0f);
            sc += (wy - std::fabs(w.py - 3403.0f)) + wy * (static_cast<float>(tk[2] / 20) - 2.5f);
            fluegel = true;
        } else {
            sc -= 2000.0f;
        }
    }
    return fluegel;
}

// Far from goal the side's style decides whether the receiver's distance to goal should
// differ much from the holder's; with little difference, a ball straight up is best.
void torabstand_werten(const Lage& L, const Anspiel& A, float& sc)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    const uint8_t* tk = L.d->taktik[w.s];
    if (w.D > 6900) {
        const float dd = std::fabs(A.dG - static_cast<float>(w.D));
        if (dd >= 1500.0f) {
            const int k1 = tk[1] / 34;
            if (k1 == 0)
                sc -= dd;
            else if (k1 == 2)
                sc += dd;
        } else {
            sc -= std::fabs(w.py - A.cy);
        }
    }
}

// The lane: who could cut the ball out on its way to him (a cross goes over them).
void passweg_zaehlen(const Lage& L, Anspiel& A)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    Spielfeld_Daten* d = L.d;
    const int s = w.s;
    const uint8_t* tk = d->taktik[s];
    const Spielfeld_Objekt& C = A.C;
    const float cx = A.cx, cy = A.cy;
    int b = 0, linie = 0;
    if (!A.flanke) {
        const float h = A.betrag / 2.0f;
        int neben = 0;
        int anzahl = 0;
        if (h <= 700.0f) {
            const float W = tk[1] < 30 ? h + 600.0f : h + 100.0f;
            anzahl = KI_Passweg_Zaehlen(d, w.p, w.p, cx, cy, 1 - s, nullptr, nullptr, W, &neben, &linie);
        } else {
            const float W = tk[1] < 30 ? 1300.0f : 900.0f;
            anzahl = KI_Passweg_Zaehlen(d, w.p, w.p, cx + 0.5f * C.vx, cy + 0.5f * C.vy, 1 - s, nullptr, nullptr, W,
                                        &neben, &linie);
        }
        b = anzahl + 4 * linie - neben;
    }
    A.blockiert = b;
    A.linie = linie;
}

// A free lane out wide is worth more or less by the wing the tactics favour; with
// opponents within 7 m of the holder a free lane or a cross is worth more, the more central.
// Each opponent in the lane costs: more when the holder is far from goal with opponents
// within 8 m (or is the keeper), where a free lane forward earns a bonus and a side that
// defends high pays extra.
void passweg_werten(const Lage& L, const Anspiel& A, float& sc)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    const Spielfeld_Daten* d = L.d;
    const int s = w.s;
    const uint8_t* tk = d->taktik[s];
    const float cy = A.cy;
    const int b = A.blockiert;
    if (b == 0 && A.fluegel) {
        const float Wb = 2.0f * std::fabs(cy - 3403.0f);
        const bool gleich = (cy >= 3403.0f) == ((d->seiten_getauscht ? 1 : 0) == s);
        if (tk[8]) sc += gleich ? Wb : -Wb;
        if (tk[7]) sc += gleich ? -Wb : Wb;
    }
    if ((A.flanke || b == 0) && w.N[6] > 0) sc += 4500.0f - std::fabs(cy - 3403.0f);
    if (w.D <= 5400 || (w.N[7] == 0 && !L.torwart)) {
        sc -= 1300.0f * static_cast<float>(b);
        if (b > 1) sc -= static_cast<float>((100 - tk[1]) * 8 * b + 800);
    } else {
        if (b == 0 && A.gain > -500.0f) sc += 3000.0f;
        sc -= 2500.0f * static_cast<float>(b);
        if (L.E.anweisung[2] > 2) sc -= static_cast<float>((L.E.anweisung[2] - 2) * 1500);
    }
}

// Near goal a player with special attribute 41 mostly passes to nobody: each receiver's
// score then takes a draw.
bool zoegert(const Lage& L) { return sonder_flagge(L.E, 41) && L.w.D < 3500; }

// What overrides the score: a ball he must play on, or the keeper's ball after a save,
// goes to somebody; a keeper on the ground rolls it out by distance; running on allows
// only a clean pass; near goal a player with special attribute 41 mostly passes to nobody
// (five draws in six).
void sonderfaelle(const Lage& L, const Anspiel& A, float& sc)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    const float betrag = A.betrag;
    if (w.st == 3 || nach_parade(*w.I)) sc += 32400.0f;
    if (w.O->aktion == AKTION_TW_BODEN) {
        if (betrag > 4000.0f)
            sc = 7001.0f;
        else if (betrag > 3000.0f)
            sc = 7200.0f;
        else if (betrag > 2000.0f)
            sc = 7500.0f;
    }
    if (w.run_on && (A.bedr > 0 || A.blockiert > 0 || A.dC > 1000.0f)) sc = 0.0f;
    if (zoegert(L)) {
        if (SortMisch_Zufall(0, 5) != 0) sc = 0.0f;
    }
}

// The most that the lane and the overrides can leave of score sc for a receiver not crossed
// to, whoever stands in his lane: each step of passweg_werten and sonderfaelle taken on
// this bound with the outcome that gives the most. Every step adds, subtracts or sets, and
// a float sum never rounds below a smaller one, so no lane gives a higher score. Infinity
// where opponents in the lane could add (a defensive line beyond 100).
float hoechstens(const Lage& L, const Anspiel& A, float sc)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    const Spielfeld_Daten* d = L.d;
    const int s = w.s;
    const uint8_t* tk = d->taktik[s];
    const float cy = A.cy;
    if (A.fluegel) {
        const float Wb = 2.0f * std::fabs(cy - 3403.0f);
        const bool gleich = (cy >= 3403.0f) == ((d->seiten_getauscht ? 1 : 0) == s);
        float frei = sc;
        if (tk[8]) frei += gleich ? Wb : -Wb;
        if (tk[7]) frei += gleich ? -Wb : Wb;
        sc = std::max(sc, frei);
    }
    if (w.N[6] > 0) sc = std::max(sc, sc + (4500.0f - std::fabs(cy - 3403.0f)));
    if (w.D <= 5400 || (w.N[7] == 0 && !L.torwart)) {
        if (tk[1] > 100) return std::numeric_limits<float>::infinity();
    } else if (A.gain > -500.0f) {
        sc += 3000.0f;
    }
    if (w.st == 3 || nach_parade(*w.I)) sc += 32400.0f;
    if (w.O->aktion == AKTION_TW_BODEN) {
        if (A.betrag > 4000.0f)
            sc = std::max(sc, 7001.0f);
        else if (A.betrag > 3000.0f)
            sc = std::max(sc, 7200.0f);
        else if (A.betrag > 2000.0f)
            sc = std::max(sc, 7500.0f);
    }
    if (w.run_on || zoegert(L)) sc = std::max(sc, 0.0f);
    return sc;
}

// Whether a receiver who cannot beat the best so far even with a free lane is turned
// down before his lane is counted (off only for the test that holds it to the count).
bool schranke = true;

// The score of team-mate k at signed distance a in one sweep with base score B0.
void bewerten(Lage& L, int k, float a, float B0, int bonus8, Wahl& beste)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    Anspiel A = anspiel(L, k, a);
    if (!anspielbar(L, A)) return;
    float sc = grundwert(L, A, B0, bonus8);
    laenge_werten(L, A, sc);
    // From deep in his own half: the further up the receiver, the better.
    if (w.D > 9168) sc += 10800.0f - A.dG;
    A.flanke = flanke_werten(L, A, sc);
    richtung_werten(L, A, sc);
    // A ball across most of the pitch's width costs.
    if (std::fabs(A.cy - w.py) > 3500.0f) sc -= 2000.0f;
    A.fluegel = fluegel_werten(L, A, sc);
    torabstand_werten(L, A, sc);
    // A pressed receiver costs, less so for a cross.
    sc += static_cast<float>(2000 - ((1000 / (2 * ja(A.flanke) + 1)) * A.bedr) / 2);
    // Most receivers cannot beat the best so far whoever stands in their lane: the count
    // would decide nothing. What it and the rest of his score do besides is done alone.
    if (schranke && !A.flanke && hoechstens(L, A, sc) <= beste.wert) {
        KI_Passweg_Ohne_Zaehlen(L.d, w.p);
        if (zoegert(L)) SortMisch_Zufall(0, 5);
        return;
    }
    passweg_zaehlen(L, A);
    passweg_werten(L, A, sc);
    sonderfaelle(L, A, sc);
    if (sc > beste.wert) {
        beste.wert = sc;
        beste.idx = k;
        beste.gibt = true;
        beste.flanke = A.flanke;
        beste.blockiert = A.blockiert;
        beste.linie = A.linie;
        beste.tor_abstand = A.dG;
    }
}

// The flight of the pass: the launch speed for the lift class of the side, at ball speed Vp
// (which a long high ball may raise) over dL to the pass point.
float anheben(const KI_Ballfuehrer_Werte& w, int klasse, float dL, float* Vp, bool flanke)
{
    constexpr float GRENZE[3] = {6001.0f, 3001.0f, 1501.0f};
    const float oz = w.O->z;
    float steig;
    if (dL < GRENZE[klasse] && !flanke && w.I->animation != ANIM_TW_FAUST) {
        float teiler;
        if (klasse == 0)
            teiler = 2.0f * ((6000.0f - dL) / 2500.0f) + 1.0f;
        else if (klasse == 1)
            teiler = ((3000.0f - dL) / 2500.0f) * 4.0f + 1.0f;
        else
            teiler = ((1500.0f - dL) / 2500.0f) * 4.5f + 1.0f;
        steig = (dL / *Vp) * (SCHWERKRAFT - *Vp / 10.0f) / teiler - oz;
    } else {
        // A long ball stays in the air at most two seconds: it is struck harder instead.
        float t = dL / *Vp;
        for (int i = 0; i < 200 && t > 2.0f; ++i) {
            *Vp = *Vp * 1.1f;
            t = dL / *Vp;
        }
        steig = (SCHWERKRAFT - *Vp / 10.0f) * t - oz + (flanke ? 150.0f : 0.0f);
    }
    if (klasse == 0 && steig < 0.0f) steig = 0.0f;
    return steig;
}

// How many metre rows ahead he looks at the most: the keeper by his kicking, an outfield
// player by his passing with a draw for a good or a bad moment. Also settles whether a
// receiver may be offside.
int reichweite_vorbereiten(Lage& L)
{
    Spielfeld_Daten* d = L.d;
    const Spielfeld_Spieler& E = L.E;
    if (std::fabs(d->abwehrlinie_x - L.gx) > 5400.0f) d->abwehrlinie_x = 5400.0f;
    L.abseitsgefahr = d->abseits_spieler != 0.0f && d->foul == 0 && d->abseits_spieler <= 5400.0f &&
                      std::fabs(d->abwehrlinie_x - L.gx) <= d->abseits_spieler;
    if (L.torwart) return E.faehigkeit[FAEHIGKEIT_TW_ABWURF] >> 5;
    int m0 = E.faehigkeit[FAEHIGKEIT_TECHNIK] >> 5;
    const int zufall = SortMisch_Zufall(3000, 4000);
    if (4 * E.faehigkeit[FAEHIGKEIT_TECHNIK] > zufall)
        m0 += SortMisch_Zufall(6, 10);
    else
        m0 -= 5;
    return m0;
}

// The base score of a sweep: forward passes count for more with his vision, a keeper and
// a player beyond his zone pass sooner, a tired one too.
float sweep_basis(const Lage& L, int sweep)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    const Spielfeld_Spieler& E = L.E;
    const int m1 = sweep == 0 ? 2 * E.faehigkeit[FAEHIGKEIT_PASSSPIEL] + 7000 : 2000;
    float B0 = static_cast<float>(m1 * w.N[3] + 4000 - 3000 * ja(w.N[6] == 0) + 10000 * ja(L.torwart) + 24000 -
                                  12000 * E.anweisung[2]);
    const int j = 1 - (w.s ^ (L.d->seiten_getauscht ? 1 : 0));
    const int dir = 2 * j - 1;
    const int f = dir * (static_cast<int>(w.px) - E.laufzone[j]);
    if (w.D > 3000 && E.anweisung[3] != 4 && f > 2500 - 500 * E.anweisung[3])
        B0 += static_cast<float>(f * (4 - E.anweisung[3]));
    if (w.k_st < 0.3f) B0 += (0.5f - w.k_st) * 30000.0f;
    return B0;
}

// The last metre row a sweep looks at: the base reach, further when the side likes long
// balls, never less than 8 ahead or for a cross, not far with the ball in the air.
int sweep_reihen(const Lage& L, int m0, int sweep)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    Spielfeld_Daten* d = L.d;
    const int s = w.s;
    const uint8_t* tk = d->taktik[s];
    int r = m0 + 30 * ja(w.st == 3) + 27 - 15 * sweep;
    const int weit = SortMisch_Zufall(0, 50);
    if (tk[4] >= 100 - weit) {
        const int zufall = SortMisch_Zufall(0, 120);
        if (zufall < d->taktik_abgeleitet[s][4]) r += 8;
    }
    if ((sweep == 0 || L.cross_bonus != 0) && r < 8) r = 8;
    if (r > REIHEN_MAX) r = REIHEN_MAX;
    if (w.ball->z > 150.0f && r > 20) r = 20;
    if (r > KI_BF_FAECHER - 1) r = KI_BF_FAECHER - 1;
    return r;
}

// The team-mates a sweep may look at, in the order the sweeps meet them: row by row from
// the furthest a sweep reaches, in a row as listed. Both sweeps walk the rows in the same
// order and nothing in a sweep changes them, so they are gathered once for both; most
// rows are empty, and only the filled ones are opened.
struct Anspielfolge {
    int n = 0;
    int8_t fach[SPIELFELD_SPIELER];  // each one's row, from the furthest down
    int8_t idx[SPIELFELD_SPIELER];   // his place in the carrier's list
};

void anspielfolge_sammeln(const KI_Ballfuehrer_Werte& w, Anspielfolge& f)
{
    uint64_t belegt = 0;
    for (int fach = 0; fach <= REIHEN_MAX; ++fach)
        belegt |= static_cast<uint64_t>(w.mit_faecher[fach * SPIELFELD_SPIELER] != -1) << fach;
    f.n = 0;
    while (belegt != 0) {
        const int fach = 63 - std::countl_zero(belegt);
        belegt &= ~(uint64_t{1} << fach);
        const int8_t* zeile = w.mit_faecher + fach * SPIELFELD_SPIELER;
        for (int i = 0; i < SPIELFELD_SPIELER && zeile[i] != -1; ++i) {
            const int idx = zeile[i];
            if (idx < 0 || idx >= w.mit_anzahl || idx >= SPIELFELD_SPIELER) continue;
            const int k = w.mitspieler[idx];
            if (k < 0 || k >= SPIELFELD_SPIELER || k == w.p || f.n >= SPIELFELD_SPIELER) continue;
            f.fach[f.n] = static_cast<int8_t>(fach);
            f.idx[f.n] = static_cast<int8_t>(idx);
            ++f.n;
        }
    }
}

// Two sweeps: the team-mates ahead of him, then the ones beside and behind, each row by
// row from the furthest.
Wahl empfaenger_suchen(Lage& L, int m0)
{
    KI_Ballfuehrer_Werte& w = L.w;
    Wahl beste;
    Anspielfolge folge;
    anspielfolge_sammeln(w, folge);
    const bool py_aussen = std::fabs(w.py - 3403.0f) > 800.0f;
    for (int sweep = 0; sweep < 2; ++sweep) {
        L.cross_bonus = (w.G < 1600 && py_aussen) ? 5300 - 3 * w.G : 0;
        const float B0 = sweep_basis(L, sweep);
        const int r = sweep_reihen(L, m0, sweep);
        const int bonus8 = gehoben(L.E, FAEHIGKEIT_BALLFUEHRUNG) ? 8000 : 0;

        int j = 0;
        while (j < folge.n && folge.fach[j] > r) ++j;
        for (; j < folge.n; ++j) {
            const int idx = folge.idx[j];
            const float a = w.mit_abstand[idx];
            if (sweep == 0 ? a < 0.0f : a > 0.0f) continue;
            bewerten(L, w.mitspieler[idx], a, B0, bonus8, beste);
        }
    }
    return beste;
}

// A pressed player refuses a poor pass; with nothing on, a keeper under attack, a player
// who must play it on or a tiring side clears it.
void ablehnen_oder_klaeren(const Lage& L, Wahl& beste)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    const Spielfeld_Daten* d = L.d;
    const Spielfeld_Objekt& O = *w.O;
    const int s = w.s;
    if (w.P && beste.gibt &&
        beste.wert < static_cast<float>(9000 + 1500 * ja(L.E.anweisung[2] > 2) - 40 * d->taktik[s][5]) && w.st != 3)
        beste = Wahl{};
    bool gegner_da = false;
    if (L.torwart) {
        for (int k = (1 - s) * SPIELFELD_SEITE; k < (2 - s) * SPIELFELD_SEITE; ++k)
            if (d->spieler[k].status == SF_STATUS_FELD &&
                Util_Length(d->objekt[k].x - O.x, d->objekt[k].y - O.y) < static_cast<float>(KI_BF_RADIUS))
                gegner_da = true;
    }
    const bool wechsel = d->wechsel_stand[s] && d->wechsel_ki[s] && w.G > 2700 && w.G < 8100;
    if (wechsel || (!beste.gibt && (w.st == 3 || nach_parade(*w.I) || (L.torwart && gegner_da) || w.P))) {
        // Away with it: fifty metres forward, towards the nearer touch line.
        const float vor = static_cast<float>(2 * (s ^ (d->seiten_getauscht ? 1 : 0)) - 1);
        const int streu = SortMisch_Zufall(0, 5);
        beste.ziel_x = O.x - vor * 5000.0f;
        beste.ziel_y =
            O.y + 2000.0f - 4000.0f * static_cast<float>(ja(O.y < 3403.0f)) + 200.0f * static_cast<float>(streu);
        beste.wert = 7001.0f;
        beste.idx = -1;
        beste.flanke = false;
        beste.gibt = true;
    }
    if (beste.gibt && L.torwart && w.G < 9168) beste.wert = 20000.0f;
}

// Where the receiver is and runs to, and how fast: a team-mate, or the clearance's point
// at rest.
struct Empfaenger {
    float x, y;
    float ziel_x, ziel_y;
    float tempo = 0.0f;
};

Empfaenger empfaenger_von(const Spielfeld_Daten* d, const Wahl& beste)
{
    if (beste.idx < 0) return {beste.ziel_x, beste.ziel_y, beste.ziel_x, beste.ziel_y};
    const Spielfeld_Objekt& o = d->objekt[beste.idx];
    const Anweisung& RI = o.anweisungen[o.slot & 3];
    return {o.x, o.y, RI.ziel_x, RI.ziel_y, RI.tempo};
}

// The pass's speed in cm/s over dR to the receiver: a short touch, or by the length with
// a draw; a long ball is heard in the stands.
float pass_tempo(const Lage& L, float dR)
{
    Spielfeld_Daten* d = L.d;
    const uint8_t* tk = d->taktik[L.w.s];
    float Vk;
    if (dR < 500.0f) {
        Vk = static_cast<float>(SortMisch_Zufall(15, 25));
    } else {
        Vk = dR / 300.0f + static_cast<float>(SortMisch_Zufall(60, 80));
        if (dR < 3301.0f && tk[1] < 50) Vk = static_cast<float>(125 - tk[1] / 2) * Vk / 100.0f;
        if (dR >= 3301.0f) {
            Spielfeld_Meldung_Zuschauer(d, Zuschauer_Situation::RAUNEN, false, 3);
            d->langer_ball = 1;
        }
    }
    return Vk * 1000.0f / 36.0f;
}

// The linesman sees a receiver offside; the pass still goes and the referee whistles it.
void abseits_fahne(const Lage& L, const Wahl& beste, const Empfaenger& R)
{
    Spielfeld_Daten* d = L.d;
    if (!(beste.idx >= 0 && L.abseitsgefahr && abseits_verdacht(d, L.gx, R.x, R.y) &&
          std::fabs(R.x - L.gx) < static_cast<float>(L.w.G)))
        return;
    d->foul = 1;
    const int l = d->abwehrlinie_x > 5400.0f ? OBJ_LINIENRICHTER_2 : OBJ_LINIENRICHTER_1;
    const Spielfeld_Objekt& lr = d->objekt[l];
    const Spielfeld_Animation* fahne = Spielfeld_Animation_Zeile(ANIM_FAHNE_HOCH);
    SetZSA(d, l, lr.x, lr.y, 0.0f, 0.0f, ANIM_FAHNE_HOCH, 0, fahne ? fahne->ms_pro_phase : 0.0f, 0, -1, 1, 1, 0, 1);
    d->foul_x = d->abwehrlinie_x;
    d->foul_y = d->abwehrlinie_y;
    d->foul_seite = 1 - L.w.s;
}

// The pass point: where the receiver will be when the ball at speed V gets there, or
// where he stands or runs to when the side plays it to his feet. Its distance from the
// ball.
float pass_punkt(const Lage& L, const Empfaenger& R, float dR, float V, float* qx, float* qy)
{
    Spielfeld_Daten* d = L.d;
    const Spielfeld_Objekt& ball = *L.w.ball;
    const int s = L.w.s;
    const uint8_t* tk = d->taktik[s];
    const int lc = ja(dR > 1200.0f) + ja(dR > 2800.0f);
    const int x20 = d->taktik_abgeleitet[s][0] * ja(lc == tk[0] / 34) / 20;
    bool genau = false;
    if (lc < 2) {
        const int z1 = SortMisch_Zufall(10, 67);
        if (z1 > tk[1]) {
            const int z2 = SortMisch_Zufall(0, 100);
            genau = z2 < d->taktik_abgeleitet[s][1];
        }
    }
    const int z3 = SortMisch_Zufall(0, x20 + (genau ? 6 : 4));
    const bool ohne_vorlauf = z3 == 0 && L.w.O->aktion != AKTION_TW_BODEN;
    int ix = 0, iy = 0;
    float dL = -1.0f;
    if (!ohne_vorlauf) {
        const int n = Util_Find_Intercept(ball.x, ball.y, V, R.x, R.y, R.ziel_x, R.ziel_y, 0.8f * R.tempo, 50.0f, 25.0f,
                                          -1.0f, 1, &ix, &iy, static_cast<float>(SPIELFELD_LAENGE),
                                          static_cast<float>(SPIELFELD_BREITE), 1, 1);
        if (n != -1) dL = static_cast<float>(n);
    }
    if (dL >= 0.0f) {
        *qx = static_cast<float>(ix);
        *qy = static_cast<float>(iy);
        return dL;
    }
    const float bis_ziel = Util_Length(ball.x - R.ziel_x, ball.y - R.ziel_y);
    if (Util_Length(R.x - R.ziel_x, R.y - R.ziel_y) * V <= bis_ziel * R.tempo) {
        *qx = R.ziel_x;
        *qy = R.ziel_y;
    } else {
        *qx = R.x;
        *qy = R.y;
    }
    return std::trunc(Util_Length(ball.x - *qx, ball.y - *qy));
}

// Whether the receiver can keep it; a cross scatters by the crosser's skill, or is struck
// harder, and goes a little beyond the near post's line.
void annahme_und_streuung(const Lage& L, const Wahl& beste, float* qx, float* qy, float* V)
{
    const KI_Ballfuehrer_Werte& w = L.w;
    Spielfeld_Daten* d = L.d;
    const Spielfeld_Spieler& E = L.E;
    const Spielfeld_Objekt& ball = *w.ball;
    if (!beste.flanke) {
        if (w.D <= 5400 || beste.tor_abstand - static_cast<float>(w.D) <= -500.0f) {
            const int zufall = SortMisch_Zufall(0, 1200);
            if (zufall < E.faehigkeit[FAEHIGKEIT_SCHUSSKRAFT] && w.O->aktion != AKTION_BALL_2) d->ballbesitz_wert = 1;
        } else if (gehoben(E, FAEHIGKEIT_WEITE_BAELLE)) {
            d->ballbesitz_wert = 1;
        }
    } else {
        int q = (w.Q >> 2) + 250;
        if (d->standard_zaehler[0]) q = (q + (E.faehigkeit[FAEHIGKEIT_ECKE] >> 1)) >> 1;
        q += E.faehigkeit[FAEHIGKEIT_FLANKE] >> 1;
        bool streut = false;
        if (!gehoben(E, FAEHIGKEIT_FLANKE)) streut = SortMisch_Zufall(0, 2) > 0;
        if (streut) {
            const int zx = SortMisch_Zufall(0, 79);
            *qx += static_cast<float>((zx - 40) * 10);
            const int zy = SortMisch_Zufall(0, 79);
            *qy += static_cast<float>((zy - 40) * 10);
        } else if (SortMisch_Zufall(0, 2499) < q) {
            *V = static_cast<float>(SortMisch_Zufall(10, 30) + 100) * *V / 100.0f;
        }
        const int h = ja(ball.x > 5400.0f);
        if (*qx > 1400.0f && *qx < 9400.0f) *qx += static_cast<float>((2 * h - 1) * 600);
        *qx = std::clamp(*qx, 100.0f, 10700.0f);
        if (ball.y > 3403.0f)
            *qy -= 1000.0f;
        else
            *qy += 1000.0f;
    }
    if (sonder_flagge(E, 37)) d->ballbesitz_wert = 3;
}

// The lift, by how high the side likes to play it (a keeper at least middling), and the
// ball's flight clock when it leaves the ground already in the air.
void heben(const Lage& L, const Wahl& beste, float dL, float dR, float* Vp)
{
    KI_Ballfuehrer_Werte& w = L.w;
    Spielfeld_Objekt& ball = *w.ball;
    int lv = L.d->taktik[w.s][1];
    if (L.torwart && lv < 60) lv = 60;
    const int klasse = std::min(lv / 34, 2);
    float steig = anheben(w, klasse, dL, Vp, beste.flanke);
    if (dR < 500.0f && steig > 600.0f) steig = 600.0f;
    w.BI->steig_tempo = steig;
    ball.flug_start = ball.flug_zeit = 0.0f;
    if (ball.z != 0.0f) {
        if (w.BI->steig_tempo >= 950.0f || ball.z < 200.0f) {
            if (w.BI->steig_tempo < 650.0f && ball.z >= 90.0f) w.BI->steig_tempo = 650.0f;
        } else {
            w.BI->steig_tempo = 950.0f;
        }
        KI_Flugzeit_Steigend(L.d);
    }
}

} // namespace

void KI_Pass_Entscheiden(KI_Ballfuehrer_Werte* wp)
{
    if (!gueltig(wp)) {
        Msg_Debug("KI_Pass_Entscheiden: no carrier");
        return;
    }
    KI_Ballfuehrer_Werte& w = *wp;
    Spielfeld_Daten* d = w.d;
    Spielfeld_Objekt& O = *w.O;
    Lage L{w, d, *w.E, O.torwart != 0, false, static_cast<float>(w.gx), static_cast<float>(w.gy)};

    const int m0 = reichweite_vorbereiten(L);
    Wahl beste = empfaenger_suchen(L, m0);
    ablehnen_oder_klaeren(L, beste);

    // The pass.
    if (!beste.gibt || w.S >= 75.0f || !(w.st == 3 || beste.wert > 7000.0f)) return;
    Spielfeld_Objekt& ball = *w.ball;
    w.A = KI_BF_PASS;
    w.w = 4;
    w.u = w.v;
    w.S = 75.0f;
    if (L.torwart) {
        w.anim = ANIM_TW_PASS;
        if (w.I->animation == ANIM_TW_ABWURF) ball.z = 90.0f;
    } else {
        w.anim = ANIM_PASS;
        if (O.aktion == AKTION_TW_BODEN) ball.z = 220.0f;
    }

    const Empfaenger R = empfaenger_von(d, beste);
    const float dR = Util_Length(ball.x - R.x, ball.y - R.y);
    float V = pass_tempo(L, dR);
    abseits_fahne(L, beste, R);
    float qx, qy;
    const float dL = pass_punkt(L, R, dR, V, &qx, &qy);
    annahme_und_streuung(L, beste, &qx, &qy, &V);

    float Vp = std::min(V, 2800.0f);
    if ((O.aktion == AKTION_BALL_2 || beste.linie > 0) && !beste.flanke) Vp = Vp * 70.0f / 100.0f;
    w.bx = w.tx = qx;
    w.by = w.ty = qy;
    if (beste.idx >= 0) d->objekt[beste.idx].entscheiden = 1;
    d->ball_empfaenger = beste.idx;
    d->empfang_wert = 0.0f;
    d->empfang_merker[0] = d->empfang_merker[1] = -1;
    const Spielfeld_Animation* ia = Spielfeld_Animation_Zeile(w.I->animation);
    if (ball.z < 200.0f && O.aktion != AKTION_TW_BODEN && (!ia || ia->kontakthoehe == 0.0f) &&
        w.I->animation != ANIM_TW_ABWURF)
        ball.z = 0.0f;
    heben(L, beste, dL, dR, &Vp);

    d->schuetze = w.p;
    d->pass_von = w.p;
    d->pass_unterwegs = 1;
    Spielfeld_Statistik(d, w.p, 1);
    w.I->blick = static_cast<int16_t>(beste.idx);
    O.entscheiden = 0;
    d->objekt[OBJ_SCHIRI].entscheiden = 1;
    w.u = 2.0f;
    w.Vb = Vp;
}

void KI_Pass_Schranke_Setzen(int an) { schranke = an != 0; }

/*
 * Judges a shot by the ball carrier and, for a ball struck first time, launches it and sets the
 * keepers. KI_Schuss_Entscheiden passes one shared KI_Ballfuehrer_Werte through scoring (wertung),
 * aiming (zielen), the draw of the speed and, for a first-time strike, the lift (heben). Each step
 * reads what the earlier ones left there, such as chip, Q or the aim in bx and by, so their order
 * matters. KI_Schuss_Abgeben comes after that: it uses the finished aim and may still slow the
 * ball when a penalty is taken.
 */
#include "match/ki_schuss.h"

#include "match/ki_routinen.h"
#include "match/animation_tabelle.h"
#include "match/spielfeld.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_meldung.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"

#include <cmath>

namespace {

// In cm/s². hoehe takes V / 10 off it, so fast balls drop less: at 3000 cm/s the factor on t * t
// is 681 instead of 981.
constexpr float SCHWERKRAFT = 981.0f;
constexpr float SCHUSS_TEMPO = 3194.44f;      // 115 km/h
constexpr float FESTER_SCHUSS = 3055.56f;     // 110 km/h and more: the hard kick
// A lift search lowers the launch speed step by step; a broken speed must not hold
// the frame, so it stops after this many steps.
constexpr int HUB_SCHRITTE = 200;

int N(const KI_Ballfuehrer_Werte& w, int k) { return w.N[k]; }

// The ball's height after t seconds of a kick with launch speed steig at ground speed V.
float hoehe(float steig, float V, float t) { return t * steig - (SCHWERKRAFT - V / 10.0f) * t * t; }

// The precondition of both entry points: every pointer the steps dereference is set, p is a valid
// index into objekt and s into the two-sided arrays. weg_naechster is not covered, so wertung
// checks it itself.
bool gueltig(const KI_Ballfuehrer_Werte* w)
{
    return w && w->d && w->O && w->E && w->I && w->ball && w->BI && w->p >= 0 && w->p < SPIELFELD_SPIELER &&
           (w->s == 0 || w->s == 1);
}

// Steps 2 and 3: the score of a shot from here; false when the decision ends.
bool wertung(KI_Ballfuehrer_Werte& w)
{
    Spielfeld_Daten* d = w.d;
    const Spielfeld_Spieler& E = *w.E;
    const float F = w.F ? 1.0f : 0.0f;
    const bool a36 = sonder_flagge(E, 36);

    // Worked through for D = 1500, anweisung[1] = 1 and no F: (1000 + 1000) / 50 + 20 = 60. The
    // shot needs 75 in the end, so the bonuses below have to bring the rest.
    float S = static_cast<float>((2500 - w.D) + 1000 * E.anweisung[1]) / 50.0f + 20.0f + 10.0f * F;
    // The bonus starts with a jump: nothing at 0.4, about 14 just below it, 42 at 0.
    if (w.k_st < 0.4f) S += (0.6f - w.k_st) * 70.0f;
    if (w.D > 2200) {
        // Flag 36 lifts the right side above the highest draw of 2000, so with a long-shot skill
        // above 0 only the ball's height can still deny the bonus.
        const int zufall = SortMisch_Zufall(0, 2000);
        if (zufall < E.faehigkeit[FAEHIGKEIT_FERNSCHUSS] + 2000 * (a36 ? 1 : 0) && w.ball->z < 120.0f)
            S += 10.0f * (gehoben(E, FAEHIGKEIT_FERNSCHUSS) ? 1.0f : 0.0f) + 5.0f;
    }
    if (w.D < 2000 && E.faehigkeit[FAEHIGKEIT_ABSCHLUSS] + 1000 * (a36 ? 1 : 0) > E.staerke) S += 10.0f;
    if ((d->taktik[w.s][9] && w.D > 2500) || d->torchance) S -= 35.0f;
    // A high ball from afar wipes out all that was added so far. In the wide-angle case the test
    // for px on the goal line also keeps the division below it from a zero divisor.
    if (w.ball->z > 120.0f && w.D > 2200) {
        S = 0.0f;
    } else if (1.8f * static_cast<float>(w.G) < static_cast<float>(w.D)) {
        // A wide angle: from the goal line, or too near it along x, nobody shoots.
        if (static_cast<int>(w.px) == w.gx || static_cast<float>(w.G) <= 1700.0f - 300.0f * F)
            S = 0.0f;
        else
            S -= 10.0f * std::fabs(w.py - static_cast<float>(w.gy)) / std::fabs(w.px - static_cast<float>(w.gx));
    }
    // Stored before the exit below, so a shot already ruled out gets no bonus for free lanes and
    // cannot come back. With F set the weighing goes on even from 0 or less.
    w.S = S;
    if (!(S > 0.0f || w.F)) return true;

    w.chip = false;
    w.run_on = false;
    const int B = w.B;
    // B = 0 adds 80 and B = 1 adds 40, or 25 beyond 2000. With B = 3 and N 4 at zero the factor
    // turns negative and takes 40 off.
    if (B < 2 || N(w, 4) == 0) {
        S += static_cast<float>(2 - B) * 40.0f;
        if (B == 1 && w.D > 2000) S -= 15.0f;
    }
    if (B == 2) S += 20.0f;
    if (B > 0) {
        // Squeezes technique into a narrow band around its middle: 600 gives (300 + 500) / 2 =
        // 400. The higher q is, the shorter the distance from which a chip is allowed.
        const int q = ((E.faehigkeit[FAEHIGKEIT_TECHNIK] >> 1) + 500) >> 1;
        const int T = w.T ? 1 : 0;
        // Without a known blocker entry 0 stands in, which keeps the index valid.
        const int wer = w.weg_naechster >= 0 && w.weg_naechster < SPIELFELD_SPIELER ? w.weg_naechster : 0;
        const Spielfeld_Objekt& n = d->objekt[wer];
        // The nearest blocker has come out towards him: a lofted shot over him is on.
        const float heraus = std::fabs(n.x - static_cast<float>(w.gx)) - std::fabs(n.x - w.O->x) + 200.0f;
        // The blocker must be nearer to the carrier than to the goal line by a margin. One 900 cm
        // from the line and 600 cm from the carrier gives 900 - 600 + 200 = 500, enough for either
        // limit, 100 or 400. With T set, q = 400 and no flag 36, D must also exceed 1800 - 200 -
        // 400 = 1200.
        const float frei = 400.0f - 300.0f * (N(w, 4 - 2 * T) == 0 ? 1.0f : 0.0f);
        if ((w.st == 0 || w.T) && B >= 1 && heraus > frei &&
            w.D > 1800 - 200 * T - q - 200 * (a36 ? 1 : 0)) {
            w.chip = true;
            S += 25.0f;
        } else if (B == 1) {
            // z pushes the upper limit for running on from 3000 to 4000, for a player whose long
            // shot is not raised and when N 12 is zero.
            const int z = (N(w, 12) == 0 && !gehoben(E, FAEHIGKEIT_FERNSCHUSS)) ? 1 : 0;
            if (w.D < 3000 + 1000 * z && w.D > 1500 && N(w, 9) == 0) {
                S = 0.0f;
                w.run_on = true;
            }
        }
    }
    // A free way from middle distance is used for running on, in spite of the 80 points given
    // above for B = 0.
    if (B == 0 && w.D > 1800 && w.D < 3500) {
        S = 0.0f;
        w.run_on = true;
    }
    // Comes after the resets to 0 on purpose of order: at D = 1900 a score just cleared climbs to
    // 30 + 50 = 80 and passes the limit of 75, with run_on still set.
    if (N(w, 12) > 0 && N(w, 4) == 0) {
        S += 30.0f;
        if (w.D < 2000) S += 50.0f;
    }
    if (d->minute_halten && w.st != 1) {
        // The clock is held: he gives the ball up.
        w.S = 0.0f;
        w.O->sperre_a = 100.0f;
        d->ballhalter = -1;
        d->ballbesitz_wert = 0;
        w.O->entscheiden = 0;
        w.O->aktion = 0;
        return false;
    }
    // These two kicks do not depend on the score: within 3500, or with T, they get the full 100.
    // Otherwise st becomes 3 and the score worked out above stands.
    if (w.st == 1 || w.st == 2) {
        if (w.D < 3500 || w.T)
            S = 100.0f;
        else
            w.st = 3;
    }
    w.S = S;
    return true;
}

// Step 4: the precision and the aim on the goal line; returns c and sets placed.
int zielen(KI_Ballfuehrer_Werte& w, bool* placed)
{
    Spielfeld_Daten* d = w.d;
    const Spielfeld_Spieler& E = *w.E;
    const bool a36 = sonder_flagge(E, 36);
    const float F = w.F ? 1.0f : 0.0f;

    w.bx = static_cast<float>(d->tor_x[w.s] + 10);
    // c is the precision used for the rest of the shot; Q = 800 gives 200 + 250 = 450. After a
    // free kick, which sets standard_zaehler[1], it is averaged with half the free-kick skill: a
    // skill of 700 makes (450 + 350) / 2 = 400.
    int c = (w.Q >> 2) + 250;
    if (d->standard_zaehler[1]) c = (c + (E.faehigkeit[FAEHIGKEIT_FREISTOSS] >> 1)) >> 1;
    if (d->standard_laeuft == 0) {
        if (w.D <= 2500) {
            c = (E.faehigkeit[FAEHIGKEIT_ABSCHLUSS] >> 1) + c + 600 * (gehoben(E, FAEHIGKEIT_ABSCHLUSS) ? 1 : 0);
        } else {
            // Beyond 2500 the long-shot skill replaces c instead of adding to it. Q = 1000 then
            // shuts the branch below that needs Q under 950.
            c = E.faehigkeit[FAEHIGKEIT_FERNSCHUSS] + 500 * (gehoben(E, FAEHIGKEIT_FERNSCHUSS) ? 1 : 0) +
                200 * (100 * E.faehigkeit[FAEHIGKEIT_FERNSCHUSS] > 120 * E.staerke ? 1 : 0);
            w.Q = 1000;
        }
    } else {
        // Two draws in three set Q to 800, after c was already taken from the old Q. The formula
        // squeezes c: with c = 500 and both skills at 800 it is (450 + 400) / 5 + 590 = 760.
        if (SortMisch_Zufall(0, 2) > 0) w.Q = 800;
        c = (((c + (E.faehigkeit[FAEHIGKEIT_ABSCHLUSS] >> 1)) >> 1) + (E.faehigkeit[FAEHIGKEIT_STANDARDSCHUSS] >> 1)) / 5 +
            590;
        if (c > 800) c = 800;
        if (gehoben(E, FAEHIGKEIT_STANDARDSCHUSS)) w.Q = 1000;
    }

    *placed = false;
    const float ty = static_cast<float>(d->tor_y[w.s]);
    // The only branch that sets placed; heben then draws the lift of a ball on the ground instead
    // of seeking it. The aim is 250 cm to either side of the goal's centre.
    if (N(w, 0) == N(w, 10) && w.D < 1000 && w.Q > 900) {
        const int seite = SortMisch_Zufall(0, 1);
        w.by = ty - 250.0f + 500.0f * static_cast<float>(seite);
        *placed = true;
        return c;
    }
    // One draw in four aims 450 cm from the centre, 30 cm wider than the corner aim at the end.
    const int pfosten = SortMisch_Zufall(0, 3);
    if (pfosten == 0 && w.Q < 950 && !a36) {
        const int seite = SortMisch_Zufall(0, 1);
        w.by = std::trunc(ty - 450.0f + 2.0f * 450.0f * static_cast<float>(seite));
        return c;
    }
    // A higher c widens the second draw and makes the scattered aim rarer. With r = 200 and D =
    // 1500 the limit is 400 and a draw up to 150 scatters; with r = 0 and D = 2000 the limit is
    // 100, so without F it happens each time.
    const int r = SortMisch_Zufall(0, c) / 3;
    if (!w.chip && !a36) {
        const int grenze = r + 100 + 100 * (w.D < 2000 ? 1 : 0) + 100 * (w.D < 1200 ? 1 : 0);
        const int zufall = SortMisch_Zufall(0, grenze);
        if (static_cast<float>(zufall) <= 150.0f - 100.0f * F) {
            const int streu = SortMisch_Zufall(0, 840);
            w.by = std::trunc(ty - 420.0f + static_cast<float>(streu));
            return c;
        }
    }
    // The freer corner: whoever stands in the lanes to the two corners.
    const int gegner = 1 - w.s;
    // An opponent right on the line to a corner counts fully, and the lane's total adds half: 3 in
    // the lane with 1 on the line give 1 + 1 = 2. The aim goes to the side with the lower sum, and
    // a tie is drawn.
    int linie_a = 0, linie_b = 0;
    const float gx = static_cast<float>(w.gx), gy = static_cast<float>(w.gy);
    const int n_a = KI_Passweg_Zaehlen(d, w.p, w.p, gx, gy - 440.0f, gegner, nullptr, nullptr, 200.0f, nullptr,
                                       &linie_a);
    const int n_b = KI_Passweg_Zaehlen(d, w.p, w.p, gx, gy + 440.0f, gegner, nullptr, nullptr, 200.0f, nullptr,
                                       &linie_b);
    const int e_a = linie_a + n_a / 2, e_b = linie_b + n_b / 2;
    int seite = e_a > e_b ? 1 : 0;
    if (e_a == e_b) seite = SortMisch_Zufall(0, 1);
    w.by = ty - 420.0f + 840.0f * static_cast<float>(seite);
    return c;
}

// Step 6: how the ball rises when it is struck now.
void heben(KI_Ballfuehrer_Werte& w, float V, float Db, int c, bool placed)
{
    Spielfeld_Daten* d = w.d;
    Spielfeld_Objekt& ball = *w.ball;
    Anweisung& BI = *w.BI;
    // The time the ball needs to the aim point; 0 when it has no way to go or no speed.
    float t = Db > 0.0f && V > 0.0f ? Db / V : 0.0f;
    // A ball below 65 cm is treated as struck from a fresh start, so no earlier flight time enters
    // the lift.
    if (ball.z < 65.0f) ball.flug_start = ball.flug_zeit = 0.0f;

    // The two rules for a ball already in the air: up to Hz the lift is sought from
    // 1800 down, in coarse and then fine steps on the clock of its present flight;
    // above Hz it drops from there.
    auto in_der_luft = [&](float Hz) {
        if (ball.z <= Hz) {
            BI.steig_tempo = 1800.0f;
            for (int i = 0; i < HUB_SCHRITTE && hoehe(BI.steig_tempo, V, t) > Hz + 20.0f; ++i)
                BI.steig_tempo -= 100.0f;
            // The coarse search comes first, then the clock is moved to the rising part and its
            // milliseconds are added to t, because the arc began before this strike. The fine
            // search has to run on that longer time.
            KI_Flugzeit_Steigend(d);
            t += ball.flug_zeit / 1000.0f;
            for (int i = 0; i < 2 * HUB_SCHRITTE && hoehe(BI.steig_tempo, V, t) > Hz; ++i) BI.steig_tempo -= 50.0f;
        } else {
            BI.steig_tempo = Db / 10.0f + 550.0f;
            KI_Flugzeit_Fallend(d, std::trunc(Hz));
        }
    };

    // Slowing V and stretching t by the same factor keeps V * t equal to the distance. The
    // stronger slowing by 2.8 goes to the better technique: q = 500 wins about half the draws.
    if (w.chip && Db < 2500.0f) {
        if (N(w, 3) == 0) {
            V = V / 2.0f;
            t = 2.0f * t;
        } else {
            const int q = ((w.E->faehigkeit[FAEHIGKEIT_TECHNIK] >> 1) + 500) >> 1;
            if (q > SortMisch_Zufall(0, 999)) {
                V = V / 2.8f;
                t = 2.8f * t;
            } else {
                V = V / 2.3f;
                t = 2.3f * t;
            }
        }
        // Solved so that hoehe gives exactly 280 cm at the aim point. For Db = 2000 and V = 1250,
        // t is 1.6 and the lift 175 + 856 * 1.6 = 1544.6; hoehe returns 2471.4 - 2191.4 = 280.
        BI.steig_tempo = (Db > 0.0f ? V / Db : 0.0f) * 280.0f + (SCHWERKRAFT - V / 10.0f) * t;
        if (ball.flug_zeit != 0.0f) in_der_luft(w.K);
    } else {
        const float latte = static_cast<float>(Spielfeld_Geo.latte[w.s] > 0 ? Spielfeld_Geo.latte[w.s] : 300);
        // The height aimed at is any up to 20 cm below the bar. With a chance of c in 1000 it
        // becomes one of the two extremes, 30 cm or just under the bar.
        float Hz = static_cast<float>(SortMisch_Zufall(0, static_cast<int>(latte) - 20));
        if (SortMisch_Zufall(0, 999) < c) {
            const int flach = SortMisch_Zufall(0, 1);
            Hz = flach > 0 ? 30.0f : latte - 20.0f;
        }
        if (ball.z == 0.0f) {
            if (placed) {
                BI.steig_tempo = static_cast<float>(SortMisch_Zufall(0, 600) + 300);
            } else {
                // Takes the first lift that stays at or below Hz. For V = 3000, t = 0.5 and Hz =
                // 200 the search ends at 700, since 350 - 170 = 180, while 800 would still give
                // 230.
                BI.steig_tempo = 1800.0f;
                for (int i = 0; i < HUB_SCHRITTE && hoehe(BI.steig_tempo, V, t) > Hz; ++i) BI.steig_tempo -= 100.0f;
            }
        } else {
            in_der_luft(Hz);
        }
    }
    if (ball.z == 0.0f) ball.flug_start = ball.flug_zeit = 0.0f;
    // A chip has slowed V, which is a copy here, so the new speed must go back to the record.
    w.Vb = V;
}

} // namespace

int KI_Schuss_Entscheiden(KI_Ballfuehrer_Werte* w)
{
    if (!gueltig(w)) {
        Msg_Debug("KI_Schuss_Entscheiden: no carrier");
        return 1;
    }
    const Spielfeld_Spieler& E = *w->E;
    w->S = 0.0f;
    w->chip = false;
    w->run_on = false;
    // From 2000 up to 5000 with both additions. Beyond it, or with st = 3, he does not shoot
    // unless F is set; S stays 0 and the caller goes on.
    const int weit = 2000 + 1000 * (E.anweisung[1] > 2 ? 1 : 0) + 2000 * (gehoben(E, FAEHIGKEIT_FERNSCHUSS) ? 1 : 0);
    if (!(w->F || (w->D < weit && w->st != 3))) return 1;
    if (!wertung(*w)) return 0;
    if (w->S < 75.0f) return 1;

    bool placed = false;
    const int c = zielen(*w, &placed);

    const float Db = Util_Length(w->ball->x - w->bx, w->ball->y - w->by);
    float V = SCHUSS_TEMPO;
    // A free kick or a penalty is struck under this task, both set in ki_standard.cpp.
    if (w->O->aktion == AKTION_BALL_1) V = V * 130.0f / 100.0f;
    // The upper end of the percentage is drawn first and the percentage below it second, so low
    // values are more frequent. With c = 600 and power 800, kraft is 850: a far shot gets 108 to
    // at most 136 percent, a near one 78 to 120, before the bonus.
    const int kraft = (c >> 2) + 500 + (E.faehigkeit[FAEHIGKEIT_SCHUSSKRAFT] >> 2);
    const int bonus = gehoben(E, FAEHIGKEIT_INSTINKT) ? 16 + 8 * (sonder_flagge(E, 34) ? 1 : 0) : 0;
    if (Db > 1500.0f) {
        const int innen = SortMisch_Zufall(0, kraft);
        V = static_cast<float>(SortMisch_Zufall(108, innen / 30 + 108 + bonus)) * V / 100.0f;
    } else {
        const int innen = SortMisch_Zufall(0, kraft);
        V = static_cast<float>(SortMisch_Zufall(78, innen / 20 + 78 + bonus)) * V / 100.0f;
    }
    // The other free-kick variant is made a chip only after the aim, so zielen has not yet treated
    // it as one.
    if (w->O->aktion == AKTION_BALL_2) {
        w->chip = true;
        w->run_on = true;
    }
    w->Vb = V;
    if (w->T) heben(*w, V, Db, c, placed);

    w->u = w->v / 10.0f;
    w->tx = w->bx;
    w->ty = w->by;
    w->A = KI_BF_SCHUSS;
    if (w->T) {
        w->anim = ANIM_SPRINT;
    } else {
        // Beyond 1500 cm the draw starts at 108 percent, so such a shot counts as hard each time.
        // Nearer, without the factor for AKTION_BALL_1, 96 percent is the least that does:
        // 3066.66.
        const bool fest = V >= FESTER_SCHUSS;
        if (w->O->torwart)
            w->anim = fest ? ANIM_TW_SCHUSS_FEST : ANIM_TW_SCHUSS_PLAZIERT;
        else if (w->ball->z > 60.0f)
            w->anim = ANIM_VOLLEY;
        else
            w->anim = fest ? ANIM_SCHUSS_FEST : ANIM_SCHUSS_PLAZIERT;
    }
    return 1;
}

void KI_Schuss_Abgeben(KI_Ballfuehrer_Werte* w)
{
    if (!gueltig(w)) {
        Msg_Debug("KI_Schuss_Abgeben: no carrier");
        return;
    }
    Spielfeld_Daten* d = w->d;
    const int s = w->s;
    d->hoher_ball = w->ball->z >= 200.0f ? 1 : 0;
    // Clears the set-piece task, which KI_Schuss_Entscheiden must have read by now for speed and
    // chip.
    w->O->entscheiden = 0;
    w->O->sperre_a = 200.0f;
    w->O->aktion = 0;
    Spielfeld_Meldung_Zuschauer(d, Zuschauer_Situation::RAUNEN, false, 3);
    Spielfeld_Statistik(d, w->p, 2);
    d->schuetze = w->p;

    for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
        Spielfeld_Objekt& tw = d->objekt[k];
        const Spielfeld_Spieler& te = d->spieler[k];
        if (!tw.torwart || te.status != SF_STATUS_FELD) continue;
        tw.entscheiden = 0;
        const int seite = k >= SPIELFELD_SEITE ? 1 : 0;
        // 2 marks a penalty whose guess is still open; the branch replaces it by 0 or 1.
        if (d->torwart_standard == 2 && seite != s) {
            // A penalty: the keeper's guess, which a cunning taker mostly fools.
            float rt = static_cast<float>(120 - (te.faehigkeit[FAEHIGKEIT_TW_REFLEXE] >> 3)) / 1000.0f;
            if (rt < 0.0f) rt = 0.0f;
            // Against a raised penalty skill the value becomes 1 in one draw of five, otherwise in
            // nineteen of twenty. One time in three such a taker also slows the ball to 70
            // percent.
            if (gehoben(*w->E, FAEHIGKEIT_ELFMETER)) {
                d->torwart_standard = SortMisch_Zufall(0, 4) == 4 ? 1 : 0;
                rt = 0.0f;
                if (SortMisch_Zufall(0, 2) == 0) w->Vb = w->Vb * 70.0f / 100.0f;
            } else {
                d->torwart_standard = SortMisch_Zufall(0, 19) == 19 ? 0 : 1;
            }
            if (SortMisch_Zufall(0, 1) == 0 && te.anweisung[4] != 1) rt = 0.0f;
            tw.reaktion = 0.97f - rt;
            // A fixed corner in the keeper's instruction overrides the drawn guess. Corner 2 with
            // the aim beyond the goal's centre gives 0; the result is turned round when the ends
            // and the shooter's side do not match, because left and right swap with the goal.
            const int ecke = te.anweisung[4];
            if (ecke == 2 || ecke == 3) {
                const bool jenseits = w->by > static_cast<float>(d->tor_y[s]);
                int wahl = jenseits ? (ecke == 2 ? 0 : 1) : (ecke == 2 ? 1 : 0);
                if ((d->seiten_getauscht ? 1 : 0) != s) wahl = 1 - wahl;
                d->torwart_standard = static_cast<uint8_t>(wahl);
            }
            if (d->torwart_standard != 0) tw.reaktion = 0.9f;
        } else {
            // Reflexes of 600 give 0.85 - 100 / 500 = 0.65, and 0.5 after a free kick.
            float r = 0.85f - static_cast<float>(250 - (te.faehigkeit[FAEHIGKEIT_TW_REFLEXE] >> 2)) / 500.0f;
            if (d->standard_zaehler[1]) {
                r -= 0.15f;
                if (r <= 0.0f) r = 0.01f;
            }
            tw.reaktion = r;
        }
        tw.entscheiden = 0;
    }
}

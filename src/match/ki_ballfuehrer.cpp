/*
 * Each decision fills one record of working values, KI_Ballfuehrer_Werte, which passes through the
 * stages by reference. eintritt measures the situation and may end the decision. Then either
 * kontrolle weighs what to do with the ball or jagen plans the run to it, and both can end the
 * decision too. wiederanstoss corrects the resulting target for the current phase, so it has to
 * run after them. ausgeben comes last and turns the record into instructions, where a speed of 0
 * in u or Vb means that the player or the ball keeps the instruction he or it has.
 */
#include "match/ki_ballfuehrer.h"
#include "match/ki_ballfuehrer_intern.h"
#include "match/ki_pass.h"
#include "match/ki_schuss.h"

#include "match/ki_routinen.h"
#include "match/ki_torwart.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_meldung.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// The player on the ball first finds out whether he can play it now. If not, he runs to
// meet it; if so, he weighs a shot, then a pass, and otherwise traps a bouncing ball and
// dribbles. While the ball is dead he is walked to a legal spot for the restart. Last the
// new instructions for the ball and for him are written.

namespace {

constexpr int ANIM_AUTO = ANIM_SPRINT;   // in an instruction: the gait chosen by the speed
constexpr int ANIM_TW_PARADE_1 = 51;
constexpr int ANIM_TW_PARADE_2 = 52;


constexpr float REICHWEITE = 45.0f;        // the ball at his feet
// The reach in action state 1. eintritt also sets that state for a volley, a flying header, an
// overhead kick and a shot that has come to its contact phase.
constexpr float REICHWEITE_STANDARD = 85.0f;
constexpr int SECHZEHNER_LINKS = 1632;     // depth of the penalty area at either end
constexpr int SECHZEHNER_RECHTS = SPIELFELD_LAENGE - SECHZEHNER_LINKS;


int R(int a, int b) { return SortMisch_Zufall(a, b); }



// The height limit lies 5 cm under the contact height of the table, so a row with 185 gives 180.
// Without a row, or with no height in it, the limit is 200.
float kontakthoehe(int animation)
{
    const Spielfeld_Animation* a = Spielfeld_Animation_Zeile(animation);
    return a && a->kontakthoehe > 0.0f ? a->kontakthoehe - 5.0f : 200.0f;
}

// Without a row the contact phase is 0, so the phase tests in eintritt do not hold him back.
int kontakt_phase(int animation)
{
    const Spielfeld_Animation* a = Spielfeld_Animation_Zeile(animation);
    return a ? a->kontakt_phase : 0;
}

// Whole milliseconds. Without a row the result is -1, the value ausgeben also passes for the
// automatic gait.
float ms_pro_phase(int animation)
{
    const Spielfeld_Animation* a = Spielfeld_Animation_Zeile(animation);
    return a ? std::trunc(a->ms_pro_phase) : -1.0f;
}

bool ist_schuss_animation(int a)
{
    return a == ANIM_TW_SCHUSS_FEST || a == ANIM_SCHUSS_FEST || a == ANIM_TW_SCHUSS_PLAZIERT ||
           a == ANIM_SCHUSS_PLAZIERT;
}

bool ist_abgabe_animation(int a) { return a == ANIM_TW_ABSCHLAG || a == ANIM_TW_ABWURF || a == ANIM_EINWURF; }

float laenge(float dx, float dy) { return Util_Length(dx, dy); }

// ---- entry and control test ----------------------------------------------------------------

// False when the decision ends here; *kann says whether he can play the ball now.
bool eintritt(KI_Ballfuehrer_Werte& w, bool* kann, bool* bereit_aus)
{
    Spielfeld_Daten* d = w.d;
    Spielfeld_Objekt& O = *w.O;
    Anweisung& I = *w.I;
    Spielfeld_Objekt& ball = *w.ball;
    // A merker of 2 costs him this decision. It is cleared here, so the next one, after the
    // reaction time, runs normally.
    if (I.merker == 2) {
        O.reaktion = 0.5f;
        I.merker = 0;
        O.entscheiden = 0;
        return false;
    }
    w.E->ki_merker = 255;
    w.px = std::trunc(O.x);
    w.py = std::trunc(O.y);
    int liste[SPIELFELD_SPIELER];
    KI_Umgebung_Suchen(d, KI_BF_RADIUS, 2, 1, w.p, 0.0f, 0.0f, liste, nullptr, nullptr, w.N, SPIELFELD_SPIELER);
    // N counts cumulatively, so an opponent within 3 m is counted twice: one at 2 m and one at 5 m
    // give 2 + 1 = 3.
    w.E->bedraengung = w.N[6] + w.N[2];
    w.d_ball = laenge(ball.x - O.x, ball.y - O.y);
    w.K = kontakthoehe(I.animation);
    w.st = O.aktion;
    w.T = false;
    bool bereit = true;

    // With merker 1 the running animation decides. bereit drops to false, and the cases below
    // raise it again for the animations in which the ball may be played.
    if (I.merker == 1) {
        bereit = false;
        const int a = I.animation;
        if (a == ANIM_TW_ABSCHLAG) w.st = O.aktion = AKTION_TW_ABSCHLAG;
        if (a == ANIM_TW_ABWURF) w.st = O.aktion = AKTION_TW_ABWURF;
        // One phase before contact is enough: with contact phase 5 the ball is released from phase
        // 4 on. Setting d_ball to 0 lets the reach test below pass whatever the measured distance
        // was.
        if (w.d_ball < 200.0f && ist_abgabe_animation(a) && I.anim_phase >= kontakt_phase(a) - 1) {
            // The ball leaves the hands.
            w.d_ball = 0.0f;
            bereit = true;
            ball.z = 200.0f;
        }
        if (a == ANIM_TW_FAUST || a == ANIM_TW_PARADE_1 || a == ANIM_TW_PARADE_2) bereit = true;
        if (a == ANIM_KOPFBALL) {
            bereit = true;
            // Only a ball above 2 m is headed on first time; a lower one leaves T false.
            w.T = ball.z > 200.0f;
        }
        if (a == ANIM_FLUGKOPFBALL || a == ANIM_FALLRUECKZIEHER) {
            bereit = true;
            w.st = 1;
            w.T = true;
            // State 1 widens the reach to 85 cm, and the limit in height rises by 30 cm over that
            // of the table.
            w.K += 30.0f;
        } else if (a == ANIM_VOLLEY) {
            bereit = true;
            w.st = 1;
            w.T = true;
            // The volley has a fixed limit in height, whatever its row says.
            w.K = 140.0f;
        }
        // Before the contact phase the whole decision ends, so the kick is not replaced by another
        // instruction. From that phase on T is set, and kontrolle can have the shot struck in this
        // same decision.
        if (!bereit && ist_schuss_animation(a)) {
            // The kick is still being wound up.
            if (I.anim_phase < kontakt_phase(a)) return false;
            bereit = true;
            w.st = 1;
            w.T = true;
        }
    }
    // The keeper's states are folded into 3 in the working copy. O.aktion keeps its value until
    // kontrolle clears it.
    if (w.st == AKTION_TW_BODEN || w.st == AKTION_TW_ABSCHLAG || w.st == AKTION_TW_ABWURF) w.st = 3;
    // While the ball is dead he never plays it: he is walked to the restart.
    if (d->phase != PHASE_SPIEL || (d->ball_zustand != 0 && d->ball_zustand != 3)) {
        // The distance is raised to 1 cm beyond the reach, 46 or 86, so that the test for kann
        // fails even with the ball at his feet.
        const float mindestens = w.st == 1 ? REICHWEITE_STANDARD + 1.0f : REICHWEITE + 1.0f;
        if (w.d_ball < mindestens) w.d_ball = mindestens;
    }
    const float reichweite = w.st == 1 ? REICHWEITE_STANDARD : REICHWEITE;
    *kann = w.d_ball <= reichweite && ball.z <= w.K && O.sperre_a == 0.0f && bereit;
    w.v = 0.0f;
    w.tx = w.px;
    w.ty = w.py;
    *bereit_aus = bereit;
    return true;
}

// ---- chase -----------------------------------------------------------------------------------

// False when the decision ends here.
bool jagen(KI_Ballfuehrer_Werte& w, bool bereit)
{
    Spielfeld_Daten* d = w.d;
    Spielfeld_Objekt& O = *w.O;
    Spielfeld_Objekt& ball = *w.ball;
    const Anweisung& BI = *w.BI;
    w.v = KI_Sprintgeschwindigkeit(w.E, 1, d->einsatzwert[w.s]);
    if (w.d_ball > 500.0f && O.torwart) {
        // Too far out for him: the keeper's own behaviour takes over, and nobody holds the ball.
        d->ballhalter = -1;
        d->ballbesitz_wert = 0;
        KI_Torwart(d, w.p, w.s);
        return false;
    }
    // In an action state he must not be sent running while he stands in an animation that is not
    // ready, nor during a release from the hands; the run would replace that animation.
    if (w.st != 0) {
        if (O.vx == 0.0f && O.vy == 0.0f && !bereit) return false;
        if (ist_abgabe_animation(w.I->animation)) return false;
    }
    const float breite = static_cast<float>(SPIELFELD_LAENGE), hoehe = static_cast<float>(SPIELFELD_BREITE);
    int mx = 0, my = 0;
    // The meeting point is sought on the ball's way from its position to its target at its present
    // speed. A result of -1 means that there is none, and the target stays as it was.
    int weg = Util_Find_Intercept(O.x, O.y, w.v, ball.x, ball.y, BI.ziel_x, BI.ziel_y, BI.tempo, 50.0f, 25.0f, -1.0f, 1,
                                  &mx, &my, breite, hoehe, 1, 1);
    if (weg != -1) {
        w.tx = static_cast<float>(mx);
        w.ty = static_cast<float>(my);
    }
    if (w.d_ball < 300.0f || (weg != -1 && w.d_ball < static_cast<float>(weg))) {
        // The ball is close: where it is a quarter of a second from now may be nearer.
        int nx = 0, ny = 0;
        // The same search with a much nearer end of the ball's way: at 1200 cm/s it looks 300 cm
        // ahead. Its point is taken if it is the shorter way or the only one found.
        const int kurz = Util_Find_Intercept(O.x, O.y, w.v, ball.x, ball.y, ball.x + ball.vx / 4.0f,
                                             ball.y + ball.vy / 4.0f, BI.tempo, 50.0f, 25.0f, -1.0f, 1, &nx, &ny,
                                             breite, hoehe, 1, 1);
        if (kurz != -1 && (weg == -1 || kurz < weg)) {
            weg = kurz;
            w.tx = static_cast<float>(nx);
            w.ty = static_cast<float>(ny);
        }
    }
    if (weg == -1) {
        // No meeting point: after the ball, a little faster, to where it will be.
        w.tx = std::trunc(ball.x + 0.7f * ball.vx);
        w.ty = std::trunc(ball.y + 0.7f * ball.vy);
        // A tenth faster, so 700 cm/s becomes 770.
        w.v = std::trunc(w.v * 110.0f / 100.0f);
        O.glaett_rest = -1;
    }
    if (d->phase == PHASE_EINWURF) KI_Freien_Punkt_Suchen(d, w.p, w.p, OBJ_BALL, 500.0f, &w.tx, &w.ty, 1);
    w.u = w.v;
    w.anim = ANIM_AUTO;
    // Any value but 0 will do for the throw-in and corner cases of wiederanstoss, which leave a
    // player with S = 0 where he was going.
    w.S = 50.0f;
    // The step from 1 to 2 waits until the ball lies on the ground with no set piece running and
    // no penalty to be taken. ausgeben has a step of its own for a pass or a dribble.
    if (d->halbzeit_ende == 1 && ball.z == 0.0f && d->ball_zustand == 0 && d->standard_laeuft == 0 &&
        d->phase != PHASE_ELFMETER)
        d->halbzeit_ende = 2;
    w.r_t = 0.7f;
    return true;
}

// ---- trap and dribble ------------------------------------------------------------------------

void dribbeln(KI_Ballfuehrer_Werte& w)
{
    Spielfeld_Daten* d = w.d;
    Spielfeld_Objekt& O = *w.O;
    Spielfeld_Objekt& ball = *w.ball;
    Anweisung& BI = *w.BI;
    const int s = w.s;
    const int taktik1 = d->taktik[s][1], taktik2 = d->taktik[s][2];

    // A bouncing ball is trapped.
    if ((BI.steig_tempo != 0.0f || ball.z != 0.0f) && ball.z < 200.0f) {
        // The sum of both skills is compared with a draw from 0 to 999, so from 1000 on the draw
        // cannot fail.
        int q = w.E->faehigkeit[FAEHIGKEIT_BALLFUEHRUNG] + w.E->faehigkeit[FAEHIGKEIT_ABSCHLUSS];
        if (ball.z >= 150.0f) {
            if (taktik1 / 34 == 2 && R(34, 99) < taktik1 && R(0, 100) < d->taktik_abgeleitet[s][1]) q += q >> 2;
        } else {
            // With the tactic in the middle band, 34 to 67, two further draws can raise the chance
            // by a quarter, from 600 to 750 for example.
            if (taktik1 / 34 == 1 && R(0, 67) < taktik1 && R(0, 100) < d->taktik_abgeleitet[s][1]) q += q >> 2;
        }
        // Height and climbing speed are cleared together; with one of them left the ball would
        // still count as bouncing at the next decision.
        if (R(0, 999) < q && ball.z < 30.0f) {
            BI.steig_tempo = 0.0f;
            ball.z = 0.0f;
        }
    }

    // Where to: out to the wing, back towards his own line, or at the goal; always 1 m
    // beyond the attacked goal line, so he decides again long before he gets there.
    const int wd = gehoben(*w.E, FAEHIGKEIT_FLANKE) ? 100 : taktik2;
    const int ay = w.E->aktionszone[3];
    const float mitte = static_cast<float>(SPIELFELD_MITTE_Y);
    const bool gedraengt = (w.weg_anzahl >= 2 && w.N[16] > 1) || w.N[8 + wd / 15] > 0;
    if (w.G > 300 && std::fabs(mitte - w.py) > static_cast<float>(1300 - 6 * wd) &&
        std::fabs(mitte - static_cast<float>(ay)) > static_cast<float>(1500 - 6 * taktik2) && gedraengt) {
        // Close to the goal line and not too far out he keeps his y. Otherwise y1 lies 60 percent
        // of the way to a line near the touch line: from y = 5000 it is 5843, and the target below
        // becomes 2 * 5843 - 5000 = 6686.
        float y1;
        if (w.G < 1400 && std::fabs(mitte - w.py) <= 2268.0f)
            y1 = std::trunc(O.y);
        else if (w.py > mitte)
            y1 = std::trunc((6406.0f * 60.0f + O.y * 40.0f) / 100.0f);
        else
            y1 = std::trunc((O.y * 40.0f + 400.0f * 60.0f) / 100.0f);
        w.ty = std::trunc(2.0f * y1 - O.y);
    } else if (w.G > 800 && w.N[16 - 10 * (w.run_on ? 1 : 0)] > 0) {
        // With run_on set, opponents count from within 7 m (N[6]), otherwise from within 17 m
        // (N[16]). The target is mirrored in ay, so he heads past his zone's line and not just up
        // to it.
        w.ty = std::trunc(2.0f * static_cast<float>(ay) - O.y);
    } else {
        w.ty = static_cast<float>(d->tor_y[s]);
    }
    // The exclusive or tells which end he attacks: 0 adds 100 cm to the goal's x, 1 takes 100 cm
    // off.
    w.tx = static_cast<float>(d->tor_x[s] + 100 - 200 * (s ^ (d->seiten_getauscht ? 1 : 0)));

    // How fast he runs and how far ahead he pushes the ball.
    int pct = w.E->faehigkeit[FAEHIGKEIT_BALLFUEHRUNG] >= 991 ? 120 : 100;
    const bool breit = std::fabs(w.ty - mitte) > 1701.5f;
    // Between 5 and 15 percent for a derived value from 100 down to 0. With 40 it is 11, so in the
    // low band a run at the middle has 111 percent and in the middle band any run has 89.
    const int zug = (100 - d->taktik_abgeleitet[s][2]) / 10 + 5;
    switch (taktik2 / 34) {
    case 0:
        pct += breit ? -10 : zug;
        break;
    case 1:
        pct -= zug;
        break;
    default:
        pct += breit ? zug : -10;
        break;
    }
    float schub;
    // Exhaustion is tested first and overrides the opponents. After that the ball is kept closer
    // when somebody is within 9 m or while he is still changing direction.
    if (w.k_st <= 0.15f) {
        schub = 1.3f;
        pct -= 20;
    } else if (w.N[8] > 0 || (O.glaett_rest != 0 && (std::fabs(O.dvx) > 0.5f || std::fabs(O.dvy) > 0.5f))) {
        schub = d->bodenfaktor * 1.1f;
    } else {
        schub = d->bodenfaktor * 2.3f;
    }
    w.u = w.v * static_cast<float>(pct) / 100.0f;
    // From km/h to cm/s: 1.3 becomes about 36.
    const float schub_cms = schub * 1000.0f / 36.0f;
    if (ball.z < 200.0f) {
        const float soll = w.u + schub_cms;
        w.Vb = BI.tempo;
        // The ball keeps its own speed if it is within 20 cm of him and at most 8 percent too
        // fast. For a wanted 600 cm/s that means 600 to 648.
        if (w.Vb < soll || w.Vb > 1.08f * soll || w.d_ball > 20.0f) w.Vb = soll;
        w.anim = ANIM_AUTO;
        if ((w.N[8] == 0 || BI.steig_tempo != 0.0f) && O.aktion == 0) O.entscheiden = 0;
    }

    // A feint past a lone opponent close by.
    if (w.N[2] == 1 && w.N[12] == 1) {
        // Both counts being 1 means one opponent within 3 m and no second within 13 m.
        w.Vb += 400.0f;
        const int seite = R(0, 1);
        w.ty = w.ty - 800.0f + 400.0f * static_cast<float>(seite);
    }

    w.A = KI_BF_DRIBBLING;
    d->foul = 0;
    // Ball and player get the same target; the ball stays ahead because it is given the higher
    // speed.
    w.bx = w.tx;
    w.by = w.ty;
}

// ---- control ---------------------------------------------------------------------------------

// False when the decision ends here.
bool kontrolle(KI_Ballfuehrer_Werte& w)
{
    Spielfeld_Daten* d = w.d;
    Spielfeld_Objekt& O = *w.O;
    const int s = w.s;
    w.mit_anzahl = KI_Umgebung_Suchen(d, KI_BF_RADIUS, 1, 0, w.p, 0.0f, 0.0f, w.mitspieler,
                                             w.mit_abstand, w.mit_faecher, nullptr, SPIELFELD_SPIELER);
    // Held to the size of the list, so that loops over the team-mates stay inside the arrays.
    if (w.mit_anzahl > SPIELFELD_SPIELER) w.mit_anzahl = SPIELFELD_SPIELER;
    w.v = KI_Sprintgeschwindigkeit(w.E, 0, d->einsatzwert[s]);
    d->ball_empfaenger = -1;
    d->ballbesitz = static_cast<int8_t>(s);
    w.gx = d->tor_x[s];
    w.gy = d->tor_y[s];
    w.D = static_cast<int>(laenge(static_cast<float>(w.gx) - std::trunc(O.x), static_cast<float>(w.gy) - std::trunc(O.y)));
    w.G = static_cast<int>(std::fabs(w.px - static_cast<float>(w.gx)));
    w.k_st = static_cast<float>(w.E->kondition) / 10000.0f;
    // With the tactic at 50 this holds in the last 15 m before his own goal line: 2000 - 500 =
    // 1500. An opponent must also be within 5 m.
    w.P = w.G + 2000 - 10 * d->taktik[s][5] > SPIELFELD_LAENGE && w.N[4] > 0;
    w.weg_anzahl = KI_Passweg_Zaehlen(d, w.p, w.p, static_cast<float>(w.gx), static_cast<float>(w.gy), 1 - s, &w.weg_abstand,
                                   &w.weg_naechster, 350.0f, &w.weg_nebenan, &w.weg_linie);
    w.B = w.weg_anzahl - w.weg_nebenan;
    const int vorsprung = d->tore[s] - d->tore[1 - s];
    // Level or one goal behind counts as close, one goal ahead does not.
    w.Q = vorsprung == -1 || vorsprung == 0 ? w.E->faehigkeit[FAEHIGKEIT_NERVEN] : 1000;
    // A chance needs 21 m without an opponent, where those behind him by more than a metre do not
    // count.
    if (w.D < SPIELFELD_LAENGE && w.N[20] == 0) d->torchance = 1;
    w.F = w.st == 1 || w.st == 2;

    // The order matters: the shot is weighed first and can end the decision, the pass follows, and
    // dribbling remains when neither was chosen. O.aktion is cleared only after both have been
    // weighed.
    if (!KI_Schuss_Entscheiden(&w)) return false;
    KI_Pass_Entscheiden(&w);
    O.aktion = 0;
    if (w.A == KI_BF_SCHUSS && w.T && w.S >= 75.0f) KI_Schuss_Abgeben(&w);
    if (w.A != KI_BF_SCHUSS && w.A != KI_BF_PASS) dribbeln(w);
    return true;
}

// ---- restart positions -----------------------------------------------------------------------

bool in_gegner_haelfte(const KI_Ballfuehrer_Werte& w, float x)
{
    const bool getauscht = w.d->seiten_getauscht != 0;
    // Side 0 before the change of ends has the opponent's half above the middle x; the other side
    // or the change turns this round, and both together cancel out. A point exactly on the
    // half-way line is in neither half.
    return (w.s != 0) != getauscht ? x < static_cast<float>(SPIELFELD_MITTE_X) : x > static_cast<float>(SPIELFELD_MITTE_X);
}

// Changes the target that the decision has found when the phase forbids it; phases without a case
// of their own leave it alone. Nearly everything goes into the working values for ausgeben, but
// am_ball and, in the shoot-out, his current target are written directly.
void wiederanstoss(KI_Ballfuehrer_Werte& w)
{
    Spielfeld_Daten* d = w.d;
    Spielfeld_Objekt& O = *w.O;
    const Spielfeld_Objekt& ball = *w.ball;
    const float dx = w.tx - ball.x, dy = w.ty - ball.y;
    const float px = w.px, py = w.py;
    switch (d->phase) {
    case PHASE_EINWURF:
        O.am_ball = 0;
        if (w.S != 0.0f && laenge(dx, dy) < 1000.0f) {
            KI_Freien_Punkt_Suchen(d, w.p, w.p, OBJ_BALL, 1000.0f, &w.tx, &w.ty, 1);
            // He moves away at 60 percent of his speed, 420 cm/s out of 700.
            w.u = w.v * 60.0f / 100.0f;
            w.S = 100.0f;
        }
        break;
    case PHASE_ABSTOSS:
    case PHASE_ELFMETER: {
        O.am_ball = 0;
        const int h = ball.x > static_cast<float>(SPIELFELD_MITTE_X) ? 1 : 0;
        // The ball's half selects the end. Only x is tested, so the whole strip in front of the
        // goal line is cleared and not just the width of the penalty area. He leaves it straight,
        // keeping his y.
        if ((h == 0 && w.tx < SECHZEHNER_LINKS) || (h == 1 && w.tx > SECHZEHNER_RECHTS)) {
            w.u = w.v;
            w.tx = static_cast<float>(h == 0 ? SECHZEHNER_LINKS : SECHZEHNER_RECHTS);
            w.ty = py;
            w.anim = ANIM_AUTO;
            w.S = 100.0f;
        }
        break;
    }
    case PHASE_ECKE:
        O.am_ball = 0;
        if (w.S != 0.0f && laenge(dx, dy) < 1800.0f) {
            KI_Freien_Punkt_Suchen(d, w.p, w.p, OBJ_BALL, 1800.0f, &w.tx, &w.ty, 0);
            w.u = w.v;
            w.anim = ANIM_AUTO;
            w.S = 100.0f;
        }
        break;
    case PHASE_ANSTOSS: {
        O.am_ball = 0;
        const bool er_drueben = in_gegner_haelfte(w, px);
        if (in_gegner_haelfte(w, w.tx)) {
            // A target across the line is not allowed. If he is over there himself he returns to
            // the half-way line at his own y, otherwise he stays where he is.
            if (er_drueben) {
                w.tx = static_cast<float>(SPIELFELD_MITTE_X);
                w.ty = py;
                w.S = 100.0f;
            } else {
                w.tx = px;
                w.ty = py;
                w.S = 99.0f;
            }
            w.u = w.v;
            w.anim = ANIM_AUTO;
        }
        // Out of the centre circle unless he may stand there.
        if (laenge(w.tx - ball.x, w.ty - ball.y) < 950.0f) {
            // Somebody already legally placed just stays. A new point is needed only if he stands
            // in the circle or in the opponent's half himself.
            if (laenge(px - ball.x, py - ball.y) < 950.0f || er_drueben) {
                KI_Freien_Punkt_Suchen(d, w.p, w.p, OBJ_BALL, 950.0f, &w.tx, &w.ty, 1);
            } else {
                w.tx = px;
                w.ty = py;
            }
        }
        break;
    }
    case PHASE_ELFERSCHIESSEN: {
        O.am_ball = 0;
        const float mx = static_cast<float>(SPIELFELD_MITTE_X), my = static_cast<float>(SPIELFELD_MITTE_Y);
        if (laenge(w.tx - mx, w.ty - my) > 915.0f || w.u == 0.0f) {
            // Already in the centre circle he gets no new instruction, and his current target
            // becomes his own position so that he stops there.
            if (laenge(px - mx, py - my) <= 915.0f) {
                w.S = 0.0f;
                w.u = 0.0f;
                w.I->ziel_x = O.x;
                w.I->ziel_y = O.y;
            } else {
                w.u = w.v;
                // Points are drawn from a square of 1800 cm in steps of 10 cm until one lies in
                // the circle. The repetition is needed because the corners of the square stick out
                // of it.
                do {
                    const int zx = R(0, 180);
                    w.tx = 4500.0f + 10.0f * static_cast<float>(zx);
                    const int zy = R(0, 180);
                    w.ty = 2503.0f + 10.0f * static_cast<float>(zy);
                } while (laenge(w.tx - mx, w.ty - my) > 915.0f);
                w.anim = ANIM_AUTO;
                w.S = 100.0f;
            }
        }
        break;
    }
    case PHASE_FREISTOSS:
        O.am_ball = 0;
        if (laenge(w.tx - ball.x, w.ty - ball.y) < 915.0f) {
            KI_Freien_Punkt_Suchen(d, w.p, w.p, OBJ_BALL, 915.0f, &w.tx, &w.ty, 0);
            w.u = w.v;
            w.anim = ANIM_AUTO;
            w.S = 100.0f;
        }
        break;
    default:
        break;
    }
}

// ---- issuing ---------------------------------------------------------------------------------

bool standard_geschuetzt(const Spielfeld_Daten* d)
{
    // While one of these is set, the ball must not be moved to the feet of a player who winds up.
    return d->standard_laeuft || d->standard_zaehler[0] || d->standard_zaehler[1];
}

// The ball is kept at his feet while he winds up a shot.
void ball_an_den_fuessen(KI_Ballfuehrer_Werte& w)
{
    Spielfeld_Daten* d = w.d;
    const Spielfeld_Objekt& O = *w.O;
    Spielfeld_Objekt& ball = *w.ball;
    int ox = static_cast<int>(O.vx), oy = static_cast<int>(O.vy);
    // The smoothing steps still to come are added to his velocity, so the ball goes where he is
    // turning and not where he was heading.
    const int rest = O.glaett_rest - O.glaett_schritt;
    if (rest > 0) {
        ox += static_cast<int>(static_cast<float>(rest) * O.dvx);
        oy += static_cast<int>(static_cast<float>(rest) * O.dvy);
    }
    // The ball is put a tenth of a second ahead of him and sent to where he will be in one second.
    // At 500 cm/s that is 50 cm and 500 cm.
    ball.x = O.x + static_cast<float>(ox / 10);
    ball.y = O.y + static_cast<float>(oy / 10);
    SetZSA(d, OBJ_BALL, O.x + static_cast<float>(ox), O.y + static_cast<float>(oy), 0.0f, std::trunc(w.u + 13.89f),
           ANIM_BALL, 0, -1.0f, 0, -1, 1, -1, -1, 0);
}

void ausgeben(KI_Ballfuehrer_Werte& w)
{
    Spielfeld_Daten* d = w.d;
    Spielfeld_Objekt& O = *w.O;
    Spielfeld_Objekt& ball = *w.ball;
    const bool schuss_ausholen = w.A == KI_BF_SCHUSS && !w.T;

    if (w.A == KI_BF_SCHUSS || w.A == KI_BF_PASS) {
        std::memset(d->angestossen, 0, sizeof d->angestossen);
    } else {
        // Without a shot or pass the first entry of the nearest list of either side is asked to
        // decide anew; an entry that is not a player is passed over.
        for (int seite = 0; seite < 2; ++seite) {
            const int n = d->naechster[seite][0];
            if (n >= 0 && n < SPIELFELD_SPIELER) d->objekt[n].entscheiden = 1;
        }
    }
    if ((w.A == KI_BF_PASS || w.A == KI_BF_DRIBBLING) && d->halbzeit_ende == 1 && d->ball_zustand == 0)
        d->halbzeit_ende = 2;

    if (w.Vb != 0.0f) {
        if (schuss_ausholen) {
            if (!standard_geschuetzt(d)) ball_an_den_fuessen(w);
        } else {
            // Held over the ball's instruction and put back afterwards, so that instructing the
            // ball does not change whether he has to decide.
            const uint8_t entscheiden = O.entscheiden;
            // eintritt requires sperre_a to be 0, so he cannot play his own pass again until it
            // has run down.
            if (w.A == KI_BF_PASS) O.sperre_a = 500.0f;
            if (w.Vb > 1250.0f) {
                // The level grows with the speed and ends at 4: 2000 cm/s gives 2.6 and so level
                // 2, and from 3055.56 on it is 4.
                const int stufe = std::min(4, static_cast<int>(w.Vb * 4.0f / 3055.56f));
                Spielfeld_Meldung_Effekt(d, Spielfeld_Effekt_Schuss(stufe), static_cast<int>(O.x));
            }
            SetZSA(d, OBJ_BALL, w.bx, w.by, 0.0f, w.Vb, ANIM_BALL, 0, -1.0f, 0, -1, 1, -1, -1, 0);
            if (w.I->animation == ANIM_TW_ABSCHLAG) {
                ball.x = O.x + 0.07f * ball.vx;
                ball.y = O.y + 0.07f * ball.vy;
            }
            O.entscheiden = entscheiden;
        }
    }

    if (w.u == 0.0f) return;
    const bool eigen = w.anim != ANIM_AUTO;
    const float rate = eigen ? ms_pro_phase(w.anim) : -1.0f;
    const int modus = eigen ? 1 : -1;
    // An animation of his own is not started while merker holds the running one. The automatic
    // gait is issued regardless.
    if (w.I->merker == 0 || !eigen) {
        if (w.u >= 2.0f) {
            SetZSA(d, w.p, w.tx, w.ty, 0.0f, w.u, w.anim, 0, rate, w.w, -1, 1, modus, 0, 1);
            // A reaction time of 0 is replaced by a tiny one, so the field is not left at 0.
            O.reaktion = w.r_t != 0.0f ? w.r_t : 0.001f;
        } else {
            // He stands; a speed of exactly 1 stops the ball where it lies as well.
            const float px = w.px, py = w.py;
            SetZSA(d, w.p, px, py, 0.0f, 0.0f, ANIM_STEHEN, 0, -1.0f, w.w, -1, 0, modus, 0, 1);
            if (w.u == 1.0f) SetZSA(d, OBJ_BALL, ball.x, ball.y, 0.0f, 0.0f, ANIM_BALL, 0, -1.0f, 0, -1, 0, -1, -1, 0);
            O.entscheiden = 0;
        }
        if (schuss_ausholen) {
            // Set after the instruction, and over the 0 of the standing case, because the shot
            // still has to be struck in a later decision. The ball is placed again since his
            // movement has just been changed.
            O.entscheiden = 1;
            if (!standard_geschuetzt(d)) ball_an_den_fuessen(w);
        }
    } else {
        // The throw-in goes on undisturbed; only its target is brought up to date.
        if (w.I->animation == ANIM_EINWURF && w.A == KI_BF_PASS) {
            w.I->ziel_x = w.tx;
            w.I->ziel_y = w.ty;
        }
        O.reaktion = 0.001f;
    }
}

} // namespace

// ---- the decision ----------------------------------------------------------------------------

void KI_Ballfuehrer(Spielfeld_Daten* d, int p, int s)
{
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) {
        Msg_Debug("KI_Ballfuehrer: kein Spieler %d", p);
        return;
    }
    KI_Ballfuehrer_Werte w;
    w.d = d;
    w.p = p;
    // Reduced to 0 or 1, since it serves as an index and 1 - s as the other side.
    w.s = s ? 1 : 0;
    w.O = &d->objekt[p];
    w.E = &d->spieler[p];
    w.I = &aktuell(*w.O);
    w.ball = &d->objekt[OBJ_BALL];
    w.BI = &aktuell(*w.ball);

    bool kann = false, bereit = false;
    if (!eintritt(w, &kann, &bereit)) return;
    if (kann) {
        if (!kontrolle(w)) return;
    } else {
        if (!jagen(w, bereit)) return;
    }
    wiederanstoss(w);
    ausgeben(w);
}

/*
 * Takes one player one step further through a set piece, a substitution or an injury each time he
 * is asked. KI_Standard_Situation gathers the player, the ball and the direction signs in a
 * Schritt, tries the walks on and off first and then picks the handler for the phase. Progress is
 * kept in the player's aktion, which the handlers advance, while reaktion and entscheiden govern
 * when he is asked again. Players wait for each other by reading those tasks, and wechsel_laeuft
 * holds the kick in every set piece until the substitutes are done. Once the kick may be taken, a
 * handler resumes play and leaves the ball to the carrier's or receiver's own decision.
 */
#include "match/ki_standard.h"
#include "match/ki_standard_test.h"

#include "club/spieler.h"
#include "club/teamspieler.h"
#include "match/ki_offizielle.h"
#include "match/ki_routinen.h"
#include "match/netzspiel.h"
#include "match/spielfeld.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_meldung.h"
#include "match/spielfeld_wechsel.h"
#include "platform/netzmodus.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "season/spiele.h"

#include <algorithm>
#include <cmath>

// A player with a task (aktion) goes through it one step per decision: he walks to his
// place, waits there until the set piece may be taken (opponents far enough away, the
// referee ready, no substitute still walking), then takes the ball and play resumes;
// the kick itself is the ball carrier's. A waiting player asks again a moment later.
// Substitutes walk on and off through a meeting point on the touch line; an injured
// player either gets up or limps off and is replaced.

namespace {

int anstoss_halten = 0;  // test seam: turns the kick-off taker still waits
constexpr float MAUER_RAND = 20.0f;  // the wall stands this far inside the goal lines


// An animation without a table row gives 0 here and in phasen, so callers need no null test.
float ms_pro_phase(int animation)
{
    const Spielfeld_Animation* a = Spielfeld_Animation_Zeile(animation);
    return a ? a->ms_pro_phase : 0.0f;
}
int phasen(int animation)
{
    const Spielfeld_Animation* a = Spielfeld_Animation_Zeile(animation);
    return a ? a->phasen : 0;
}

bool steht(const Spielfeld_Objekt& ob) { return ob.vx == 0.0f && ob.vy == 0.0f; }
// An exact comparison: a player even slightly off his target still counts as on the way.
bool am_ziel(Spielfeld_Objekt& ob)
{
    const Anweisung& a = aktuell(ob);
    return ob.x == a.ziel_x && ob.y == a.ziel_y;
}

// The working set of a single call. ob and ball refer to the live objects, so changes take effect
// at once, while the signs are fixed when it is built. They are factors of 1 or -1: ball.x - 330 *
// h is a spot on the pitch side of the ball, ball.x + 300 * h one towards the goal line, at either
// end.
struct Schritt {
    Spielfeld_Daten* d;
    int p, s;
    Spielfeld_Objekt& ob;
    Spielfeld_Objekt& ball;
    float r;   // his running speed
    float t;   // along x towards his own goal
    float h;   // along x towards the goal line of the ball's half
    float v;   // across towards the touch line of the ball's half

    // He stays and is asked again shortly.
    void halten()
    {
        // The steps below read a phasendauer of 0 as an instruction that has ended.
        if (steht(ob)) aktuell(ob).phasendauer = 0.0f;
        ob.reaktion = 0.001f;
        ob.entscheiden = 0;
    }
    // A run at his speed with the gait it chooses.
    int laufen(float x, float y, float tempo = -1.0f, int wiederholungen = -1, int flags = 1, int offset = 0)
    {
        // A negative tempo stands for his running speed r. spielen takes the tempo as given, with
        // 0 for a picture played on the spot.
        ob.glaett_rest = -1;
        return SetZSA(d, p, x, y, 0.0f, tempo < 0.0f ? r : tempo, ANIM_SPRINT, 0, -1.0f, 0, -1, 1, wiederholungen,
                      offset, flags);
    }
    int spielen(float x, float y, float tempo, int animation, int wiederholungen, int flags = 1, int offset = 0)
    {
        return SetZSA(d, p, x, y, 0.0f, tempo, animation, 0, ms_pro_phase(animation), 0, -1, 1, wiederholungen, offset,
                      flags);
    }
    void fortsetzen()
    {
        // For a taker who keeps the ball at his feet. The kick-off does not use it, because there
        // the ball is already on its way and belongs to nobody.
        d->ballhalter = static_cast<int8_t>(p);
        d->ballbesitz_wert = 0;
        Spielfeld_Spiel_Fortsetzen(d);
    }
    void sound(Spielfeld_Effekt effekt) const { Spielfeld_Meldung_Effekt(d, effekt, static_cast<int>(ob.x)); }
    // An opponent without a task within r of the point.
    bool gegner_frei_nah(float x, float y, float radius) const { return KI_Gegner_Im_Umkreis(d, p, x, y, radius) != -1; }
    // Any opponent on the pitch within r of the ball.
    bool gegner_nah_am_ball(float radius) const
    {
        // Unlike gegner_frei_nah this counts opponents with a task too, such as those of the wall,
        // which is why its callers use a radius of 415, well inside the wall's 915.
        const int von = s == 0 ? SPIELFELD_SEITE : 0;
        for (int k = von; k < von + SPIELFELD_SEITE; ++k) {
            if (d->spieler[k].status != SF_STATUS_FELD) continue;
            if (Util_Length(d->objekt[k].x - ball.x, d->objekt[k].y - ball.y) < radius) return true;
        }
        return false;
    }
    // Looks at both sides and does not test the status, so a task left on a player off the pitch
    // would count as well.
    bool hat_aufgabe(uint8_t a) const
    {
        for (int k = 0; k < SPIELFELD_SPIELER; ++k)
            if (d->objekt[k].aktion == a) return true;
        return false;
    }
    // The penalty area of the ball's half, widened by 50 cm towards the pitch.
    void strafraum(float* x1, float* y1, float* x2, float* y2) const
    {
        // x1 is the goal line and x2 the front edge, so at the right-hand goal x1 is the larger of
        // the two.
        const int g = h > 0.0f ? 1 : 0;
        *x1 = g ? static_cast<float>(SPIELFELD_LAENGE) : 0.0f;
        *x2 = static_cast<float>(Spielfeld_Geo.strafraum_x[g]) - 50.0f * h;
        *y1 = static_cast<float>(Spielfeld_Geo.strafraum_y1[g]);
        *y2 = static_cast<float>(Spielfeld_Geo.strafraum_y2[g]);
    }
    void wechsel_fertig()
    {
        // Each walk on or off must report here exactly once. Only the last one ends a pure
        // substitution phase; during a set piece the phase stays and the waiting taker finds the
        // way free.
        --d->wechsel_laeuft;
        if (d->wechsel_laeuft == 0) {
            d->ballholer_frei = 0;
            if (d->phase == PHASE_WECHSEL) d->phase = PHASE_SPIEL;
        }
    }
    // The other player walking on or off to the same meeting point.
    int wechselpartner()
    {
        // Partners are matched by the same ziel_x, so several changes at once stay apart as long
        // as their meeting points differ. Once one of them has moved on to his next task he is no
        // longer found.
        const float zx = aktuell(ob).ziel_x;
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
            if (k == p) continue;
            Spielfeld_Objekt& o = d->objekt[k];
            if ((o.aktion == AKTION_EINLAUFEN || o.aktion == AKTION_AUSLAUFEN) && aktuell(o).ziel_x == zx) return k;
        }
        return -1;
    }

    void einwurf();
    void abstoss();
    void ecke();
    void anstoss();
    void elfmeter();
    void freistoss();
    void mauer();
    bool wechsel();
    void verletzung();
};

void Schritt::einwurf()
{
    // Points away from the pitch: the thrower stands 15 cm outside the ball, and at the throw the
    // ball is moved 15 cm inwards.
    const float o = ball.y >= 3400.0f ? 15.0f : -15.0f;
    switch (ob.aktion) {
    case AKTION_EINWURF:
        laufen(ball.x, ball.y + o);
        ob.aktion = AKTION_EINWURF_WARTEN;
        break;
    case AKTION_EINWURF_WARTEN:
        // Substitutes still walking hold the throw, and so do opponents without a task within 900
        // cm.
        if (d->wechsel_laeuft > 0 || gegner_frei_nah(ball.x, ball.y + o, 900.0f)) {
            halten();
            return;
        }
        spielen(ball.x, ball.y, r, ANIM_EINWURF, 1);
        aktuell(ob).blick = OBJ_BALL;
        SetAnim(d, OBJ_BALL, ball.x, ball.y - o, ball.z);
        fortsetzen();
        // The partners must be woken before the next loop clears the tasks, since the task is what
        // marks them. The thrower's own new task is set after both.
        for (int k = 0; k < SPIELFELD_SPIELER; ++k)
            if (d->objekt[k].aktion == AKTION_EINWURF_PARTNER) d->objekt[k].entscheiden = 1;
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) d->objekt[k].aktion = 0;
        ob.aktion = AKTION_EINWURF_LAEUFT;
        ob.entscheiden = 1;
        return;
    case AKTION_EINWURF_PARTNER: {
        float x = ball.x, y = ball.y;
        // The task stays as it is, so he looks for a new free spot 1010 cm from the ball each time
        // he is asked, until the throw clears it.
        KI_Freien_Punkt_Suchen(d, p, p, OBJ_BALL, 1000.0f, &x, &y, 0);
        laufen(x, y);
        ob.reaktion = 0.001f;
        break;
    }
    default:
        break;
    }
}

void Schritt::abstoss()
{
    switch (ob.aktion) {
    case AKTION_ABSTOSS:
        // He starts behind the ball, towards the goal line, and closes in over the next steps from
        // 300 to 100 and then 10 cm.
        laufen(ball.x + 300.0f * h, ball.y);
        ob.aktion = AKTION_ABSTOSS_WARTEN;
        break;
    case AKTION_ABSTOSS_WARTEN: {
        float x1, y1, x2, y2;
        strafraum(&x1, &y1, &x2, &y2);
        int gefunden = -1;
        // Players of both sides count, apart from the taker. Of those still in the area the last
        // one found loses his task at each asking, and the kick waits until nobody is left.
        const int n = KI_Spieler_In_Box(d, p, x1, y1, x2, y2, &gefunden);
        if (gefunden >= 0 && d->objekt[gefunden].aktion) d->objekt[gefunden].aktion = 0;
        if (d->wechsel_laeuft > 0 || n > 0) {
            halten();
            return;
        }
        laufen(ball.x + 100.0f * h, ball.y);
        ob.aktion = AKTION_ABSTOSS_ANLAUF;
        break;
    }
    case AKTION_ABSTOSS_ANLAUF:
        laufen(ball.x + 10.0f * h, ball.y);
        // The task must be set and play resumed before he decides again: the next decision is then
        // that of a ball carrier, who plays the kick.
        ob.aktion = AKTION_BALL_3;
        fortsetzen();
        ob.entscheiden = 1;
        return;
    default:
        break;
    }
}

void Schritt::ecke()
{
    switch (ob.aktion) {
    case AKTION_ECKE:
        // Outside the pitch on both axes when the ball lies in the corner: behind the goal line by
        // h and beyond the touch line by v.
        laufen(ball.x + 300.0f * h, ball.y + 100.0f * v);
        ob.aktion = AKTION_ECKE_WARTEN;
        break;
    case AKTION_ECKE_WARTEN:
        // 50 cm less than the 915 cm distance, so an opponent who stops slightly short does not
        // block the corner. Those with a task are not counted.
        if (d->wechsel_laeuft > 0 || gegner_frei_nah(ball.x, ball.y, 865.0f)) {
            halten();
            return;
        }
        laufen(ball.x + 100.0f * h, ball.y + 30.0f * v);
        ob.aktion = AKTION_ECKE_ANLAUF;
        sound(Spielfeld_Effekt::PFIFF_KURZ);
        break;
    case AKTION_ECKE_ANLAUF:
        laufen(ball.x, ball.y);
        ob.aktion = AKTION_BALL_3;
        fortsetzen();
        d->standard_zaehler[0] = 2;
        ob.entscheiden = 1;
        return;
    default:
        break;
    }
}

void Schritt::anstoss()
{
    // 30 cm inside his own half, since t points to his own goal.
    const float punkt_x = static_cast<float>(SPIELFELD_MITTE_X) + 30.0f * t;
    switch (ob.aktion) {
    case AKTION_ANSTOSS:
        // He is sent to the spot only after he has come to rest from the run before.
        if (!steht(ob)) {
            halten();
            return;
        }
        laufen(punkt_x, SPIELFELD_MITTE_Y);
        ob.aktion = AKTION_ANSTOSS_PUNKT;
        break;
    case AKTION_ANSTOSS_PARTNER:
        // Waits at the side on the y to which the taker plays the ball; his task remains and marks
        // him as the receiver.
        laufen(punkt_x, 3703.0f);
        ob.reaktion = 0.001f;
        break;
    case AKTION_ANSTOSS_PUNKT: {
        // Puts him exactly on the spot each time he is asked, whatever small rest of the run was
        // left.
        SetAnim(d, p, punkt_x, SPIELFELD_MITTE_Y, 0.0f);
        const bool getauscht = d->seiten_getauscht != 0;
        bool bereit = true;
        for (int k = 0; k < SPIELFELD_SPIELER && bereit; ++k) {
            if (d->spieler[k].status != SF_STATUS_FELD || d->objekt[k].aktion == AKTION_VERLETZT_RAUS) continue;
            // Side 0 plays in the half at x = 0 unless the ends are changed.
            const bool links = (k >= SPIELFELD_SEITE) == getauscht;
            const float x = d->objekt[k].x;
            if (links ? x > 5490.0f : x < 5310.0f) bereit = false;
        }
        // The taker and his partner may stand near the ball; a third player of either side within
        // 870 cm holds the kick-off.
        int nah = 0;
        for (int k = 0; k < SPIELFELD_SPIELER; ++k)
            if (d->spieler[k].status == SF_STATUS_FELD &&
                Util_Length(d->objekt[k].x - ball.x, d->objekt[k].y - ball.y) < 870.0f)
                ++nah;
        if (anstoss_halten > 0) {
            --anstoss_halten;
            bereit = false;
        }
        if (!bereit || nah >= 3 || !KI_Schiedsrichter_Bereit(d) || d->wechsel_laeuft > 0) {
            halten();
            return;
        }
        const float zx = getauscht ? 5405.0f : 5395.0f;
        // The pass itself is given to the ball as an instruction, to the y where the partner
        // stands, at 1000 cm/s.
        SetZSA(d, OBJ_BALL, zx, 3703.0f, 0.0f, 1000.0f, ANIM_BALL, 0, ms_pro_phase(ANIM_BALL), 0, -1, 1, -1, -1, 0);
        d->empfang_wert = 0.0f;
        d->empfang_merker[0] = d->empfang_merker[1] = -1;
        for (uint8_t& a : d->angestossen) a = 0;
        // The receiver has to be noted before the loop below clears all tasks, because his task is
        // the only thing that tells him apart.
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
            if (d->objekt[k].aktion != AKTION_ANSTOSS_PARTNER) continue;
            d->objekt[k].entscheiden = 1;
            d->ball_empfaenger = k;
        }
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) d->objekt[k].aktion = 0;
        // The ball is rolling, so nobody holds it; the partner picks it up by his own decision.
        d->ballhalter = -1;
        d->ballbesitz_wert = 0;
        ob.sperre_a = 500.0f;
        ob.entscheiden = 0;
        Spielfeld_Spiel_Fortsetzen(d);
        sound(Spielfeld_Effekt::PFIFF_LANG);
        return;
    }
    default:
        break;
    }
}

void Schritt::elfmeter()
{
    switch (ob.aktion) {
    case AKTION_ELFMETER:
        // The run-up starts 330 cm from the ball on the pitch side, then shortens to 110 and 40
        // cm.
        laufen(ball.x - 330.0f * h, ball.y);
        ob.aktion = AKTION_ELFMETER_WARTEN;
        break;
    case AKTION_ELFMETER_WARTEN: {
        float x1, y1, x2, y2;
        // In the match the penalty area has to be empty. In the shoot-out the box reaches from the
        // goal line to 1000 cm short of the halfway line, within the middle strip. One player
        // besides the taker is allowed, which leaves room for the keeper.
        if (d->phase == PHASE_ELFMETER) {
            strafraum(&x1, &y1, &x2, &y2);
        } else {
            x1 = h > 0.0f ? static_cast<float>(SPIELFELD_LAENGE) : 0.0f;
            x2 = static_cast<float>(SPIELFELD_MITTE_X) + 1000.0f * h;
            y1 = 2403.0f;
            y2 = 4403.0f;
        }
        // The keeper on his line, still along it; a side without a keeper is not waited for.
        const int von = s == 0 ? SPIELFELD_SEITE : 0;
        // Ready means within 100 cm of the middle of the goal, 980 to 1060 cm from the ball along
        // x and without speed along x; speed along the line is allowed.
        bool torwart_da = false, torwart_bereit = false;
        for (int k = von; k < von + SPIELFELD_SEITE; ++k) {
            if (d->spieler[k].status != SF_STATUS_FELD) continue;
            const Spielfeld_Objekt& o = d->objekt[k];
            if (o.torwart) torwart_da = true;
            if (std::fabs(o.y - static_cast<float>(SPIELFELD_MITTE_Y)) <= 100.0f &&
                std::fabs(std::fabs(o.x - ball.x) - 1020.0f) <= 40.0f && o.vx == 0.0f)
                torwart_bereit = true;
        }
        if (!torwart_da) torwart_bereit = true;
        if (!KI_Schiedsrichter_Bereit(d)) torwart_bereit = false;
        bool warten = false;
        // Checked across the full width of the pitch: nobody but the taker and the keepers may be
        // more than 100 cm nearer the goal line than the area's front edge.
        if (d->phase == PHASE_ELFMETER) {
            const float links = static_cast<float>(Spielfeld_Geo.strafraum_x[0]) - 100.0f;
            const float rechts = static_cast<float>(Spielfeld_Geo.strafraum_x[1]) + 100.0f;
            for (int k = 0; k < SPIELFELD_SPIELER && !warten; ++k) {
                if (k == p || d->spieler[k].status != SF_STATUS_FELD || d->objekt[k].torwart) continue;
                const float x = d->objekt[k].x;
                if ((ball.x < SPIELFELD_MITTE_X && x < links) || (ball.x > SPIELFELD_MITTE_X && x > rechts))
                    warten = true;
            }
        }
        // At one computer the taker keeps the keeper guessing a moment longer.
        if (!Netzwerk_Ist_Netzspiel() && SortMisch_Zufall(0, 1) == 1) warten = true;
        const int im_raum = KI_Spieler_In_Box(d, p, x1, y1, x2, y2, nullptr);
        if (!warten && torwart_bereit && d->wechsel_laeuft <= 0 && im_raum <= 1) {
            if (!steht(ob)) {
                ob.entscheiden = 0;
                ob.reaktion = 0.001f;
                return;
            }
            laufen(ball.x - 110.0f * h, ball.y - 10.0f);
            ob.aktion = AKTION_ELFMETER_ANLAUF;
            sound(Spielfeld_Effekt::PFIFF_LANG);
            break;
        }
        halten();
        return;
    }
    case AKTION_ELFMETER_ANLAUF:
        laufen(ball.x - 40.0f * h, ball.y - 10.0f);
        ob.aktion = AKTION_BALL_1;
        fortsetzen();
        // Read by zielen in ki_schuss.cpp, which then uses the penalty's own formula for
        // precision.
        d->standard_laeuft = 1;
        // Everybody else is set back at the moment of the run-up, the keeper included.
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
            if (k == p) continue;
            d->objekt[k].entscheiden = 0;
            d->objekt[k].reaktion = 0.0f;
        }
        ob.entscheiden = 1;
        return;
    default:
        break;
    }
}

void Schritt::freistoss()
{
    // Steers the whole free kick. With 0 and 3 the taker acts alone, with 1 and 2 a partner goes
    // to the ball first, and with 2 that partner lays it off and the taker meets it on the run.
    const int variante = d->mauer;
    switch (ob.aktion) {
    case AKTION_FREISTOSS: {
        // Gives a start 200 to 300 cm back towards his own goal and 50 to 400 cm towards the
        // nearer touch line: a = 4 and b = 20 mean 240 and 200 cm.
        const int a = SortMisch_Zufall(0, 10);
        const int b = SortMisch_Zufall(5, 40);
        laufen(ball.x + static_cast<float>(200 + 10 * a) * t, ball.y + static_cast<float>(10 * b) * v);
        ob.aktion = AKTION_FREISTOSS_WARTEN;
        ob.entscheiden = 0;
        ob.sperre_b = 0.0f;
        return;
    }
    case AKTION_FREISTOSS_WARTEN: {
        bool gesperrt = false;
        bool partner_am_ball = false, partner_weg = false;
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
            const Spielfeld_Objekt& o = d->objekt[k];
            if (o.aktion != AKTION_PARTNER_BALL) continue;
            partner_am_ball = true;
            // In variant 1 the partner blocks the shot while he is more than 100 cm from the ball,
            // in variant 2 as long as he still has this task, so the lay-off comes first.
            if (variante == 2 || Util_Length(o.x - ball.x, o.y - ball.y) > 100.0f) partner_weg = true;
        }
        if ((variante == 1 || variante == 2) && (gegner_nah_am_ball(415.0f) || hat_aufgabe(AKTION_PARTNER) ||
                                                 hat_aufgabe(AKTION_PARTNER_WARTEN) || partner_weg))
            gesperrt = true;
        // Variant 2 skips the referee here, as the partner has waited for him before going to the
        // ball.
        if (!KI_Schiedsrichter_Bereit(d) && variante != 2) gesperrt = true;
        if (d->wechsel_laeuft > 0) gesperrt = true;
        // With a partner the full distance is demanded only while he is at the ball; once the ball
        // is laid off, opponents may close in.
        if ((variante == 0 || variante == 3 || partner_am_ball) && gegner_frei_nah(ball.x, ball.y, 865.0f))
            gesperrt = true;
        if (gesperrt) {
            // Waiting must not use up a sperre_b that is already running, so it is refilled for
            // players with a task; a value of 0 stays 0.
            for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
                Spielfeld_Objekt& o = d->objekt[k];
                if (o.sperre_b != 0.0f && o.aktion) o.sperre_b = 1500.0f;
            }
            halten();
            return;
        }
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
            Spielfeld_Objekt& o = d->objekt[k];
            if (d->spieler[k].status != SF_STATUS_FELD) continue;
            if (std::fabs(o.y - static_cast<float>(SPIELFELD_MITTE_Y)) <= 100.0f &&
                std::fabs(o.x - ball.x) <= 7200.0f && o.vx == 0.0f)
                aktuell(o).merker = 0;
        }
        if (variante == 2) {
            // The ball is already rolling, so he needs a meeting point rather than the ball's
            // place. If there is none within 2500 cm he runs to where the ball is heading and
            // gives up the task.
            float abstand = Util_Length(ob.x - ball.x, ob.y - ball.y);
            int mx = 0, my = 0;
            float hoehe = 0.0f;
            const int n = KI_Ball_Treffpunkt(d, p, p, &abstand, &r, &mx, &my, &hoehe, 2500.0f);
            if (n == -1) {
                laufen(d->ball_ziel_x, d->ball_ziel_y);
                ob.aktion = 0;
            } else {
                laufen(static_cast<float>(mx), static_cast<float>(my));
                ob.aktion = AKTION_BALL_1;
            }
            d->ballholer_ziel = p;
            fortsetzen();
            // Makes zielen use the free-kick skill and KI_Schuss_Abgeben lower the keepers'
            // reaction.
            d->standard_zaehler[1] = 2;
        } else {
            laufen(ball.x - 30.0f * h, ball.y);
            ob.aktion = AKTION_FREISTOSS_BALL;
            ob.entscheiden = 0;
        }
        ob.sperre_b = 0.0f;
        sound(Spielfeld_Effekt::PFIFF_LANG);
        return;
    }
    case AKTION_FREISTOSS_BALL: {
        laufen(ball.x, ball.y);
        // The wall has to be found by its task before the next loop clears it.
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
            Spielfeld_Objekt& o = d->objekt[k];
            if (o.aktion == AKTION_MAUER_STEHT) {
                o.sperre_b = 800.0f;
                o.entscheiden = 0;
            }
        }
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
            Spielfeld_Objekt& o = d->objekt[k];
            // Injured players on their way off keep their task; losing it would leave them without
            // the step that requests their replacement.
            if (o.aktion != AKTION_VERLETZT_GEHT && o.aktion != AKTION_VERLETZT_RAUS) o.aktion = 0;
            o.am_ball = 0;
        }
        // Three in four times the direct shot, struck with 130 percent speed; otherwise the task
        // that KI_Schuss_Entscheiden turns into a chip.
        ob.aktion = SortMisch_Zufall(0, 3) != 0 ? AKTION_BALL_1 : AKTION_BALL_2;
        fortsetzen();
        d->standard_zaehler[1] = 2;
        ob.entscheiden = 1;
        ob.sperre_a = 0.0f;
        return;
    }
    case AKTION_PARTNER: {
        const int a = SortMisch_Zufall(0, 20);
        const int b = SortMisch_Zufall(0, 40);
        // 300 to 500 cm back towards his own goal and up to 200 cm to either side of the ball.
        laufen(ball.x + static_cast<float>(300 + 10 * a) * t, ball.y + static_cast<float>(10 * b - 200));
        ob.aktion = AKTION_PARTNER_WARTEN;
        ob.entscheiden = 0;
        ob.sperre_b = 0.0f;
        return;
    }
    case AKTION_PARTNER_WARTEN:
        // The partner waits for the referee and has the whistle blown, so in variant 2 play is
        // already released when the taker's turn comes.
        if (gegner_nah_am_ball(415.0f) || d->wechsel_laeuft > 0 || !KI_Schiedsrichter_Bereit(d)) {
            halten();
            return;
        }
        laufen(ball.x, ball.y);
        ob.aktion = AKTION_PARTNER_BALL;
        ob.reaktion = 0.0f;
        ob.entscheiden = 0;
        sound(Spielfeld_Effekt::PFIFF_LANG);
        return;
    case AKTION_PARTNER_BALL: {
        // Lays the ball 70 cm forward and 400 cm away from the nearer touch line, at 450 cm/s. The
        // partner himself then runs on towards that touch line and so clears the way.
        if (variante == 2)
            SetZSA(d, OBJ_BALL, ball.x - 70.0f * t, ball.y - 400.0f * v, 0.0f, 450.0f, ANIM_BALL, 0,
                   ms_pro_phase(ANIM_BALL), 0, -1, 1, -1, 0, 1);
        const Anweisung& a = aktuell(ob);
        laufen(a.ziel_x - 200.0f * t, a.ziel_y + 400.0f * v);
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
            Spielfeld_Objekt& o = d->objekt[k];
            if (o.aktion == AKTION_MAUER_STEHT) {
                o.sperre_b = 800.0f;
                o.aktion = 0;
                o.entscheiden = 0;
            }
        }
        // Wakes the taker at once. Clearing the partner's own task a few lines on is what lifts
        // the taker's block.
        for (int k = 0; k < SPIELFELD_SPIELER; ++k)
            if (d->objekt[k].aktion == AKTION_FREISTOSS_WARTEN) d->objekt[k].entscheiden = 1;
        ob.sperre_a = ob.sperre_b = 500.0f;
        ob.entscheiden = 0;
        ob.aktion = 0;
        return;
    }
    default:
        mauer();
        return;
    }
}

// The wall stands 915 cm from the ball towards the middle of its own goal, its members
// 60 cm apart, alternating to either side of that line.
void Schritt::mauer()
{
    // Relies on the six wall tasks being consecutive numbers; the difference is the member's place
    // in the wall.
    if (ob.aktion >= AKTION_MAUER_0 && ob.aktion <= AKTION_MAUER_5) {
        const int k = ob.aktion - AKTION_MAUER_0;
        // The ball serves as a compass: it is aimed at the wall's own goal and given a speed of
        // 915, which makes its velocity the vector from ball to wall. The velocity has to be
        // cleared again below, or the ball would roll off.
        Anweisung& b = aktuell(ball);
        b.ziel_x = static_cast<float>(d->tor_x[1 - s]);
        b.ziel_y = static_cast<float>(d->tor_y[1 - s]);
        SetVel(&ball, 915.0f);
        const float wx = ball.x + ball.vx, wy = ball.y + ball.vy;
        const float ux = ball.vx * 60.0f / 915.0f, uy = ball.vy * 60.0f / 915.0f;
        // Counts the places outwards: members 0 to 5 get 0, 1, 1, 2, 2 and 3 times 60 cm, odd ones
        // to one side and even ones to the other. The offset is the direction vector turned by 90
        // degrees.
        const float q = static_cast<float>((k + 1) / 2);
        float x = k % 2 ? wx + q * uy : wx - q * uy;
        const float y = k % 2 ? wy - q * ux : wy + q * ux;
        // Beside a ball on the goal line the wall's place lies on or behind that line.
        // The set piece puts its players on their places at once, but one sent over a
        // goal line stops where he stands, maybe right at the ball, and the kick waits
        // for him for ever: the wall stands on the pitch.
        x = std::clamp(x, MAUER_RAND, static_cast<float>(SPIELFELD_LAENGE) - MAUER_RAND);
        laufen(x, y);
        ball.vx = ball.vy = 0.0f;
        ob.aktion = AKTION_MAUER_STEHT;
        return;
    }
    if (ob.aktion != AKTION_MAUER_STEHT) return;
    Anweisung& a = aktuell(ob);
    // Acts only when the last instruction has ended: short of his place he runs on at 600 cm/s, on
    // it he takes up the endless wall picture, facing the ball.
    if (a.phasendauer == 0.0f) {
        if (!am_ziel(ob)) {
            laufen(a.ziel_x, a.ziel_y, 600.0f);
        } else {
            spielen(a.ziel_x, a.ziel_y, 0.0f, ANIM_STEHEN_MAUER, -1);
            aktuell(ob).blick = OBJ_BALL;
        }
    }
    ob.entscheiden = 0;
    // There is nothing to hurry for in the wall, so he is asked far less often than by halten.
    ob.reaktion = 0.5f;
}

// True when the player's task was a walk on or off (handled in any phase).
bool Schritt::wechsel()
{
    switch (ob.aktion) {
    case AKTION_EINLAUFEN: {
        // Both must have reached the meeting point before either goes on; without a partner he
        // goes at once.
        const int partner = wechselpartner();
        if (partner >= 0 && !am_ziel(d->objekt[partner])) {
            halten();
            return true;
        }
        SetZSA(d, p, ob.x + 30.0f, 200.0f, 0.0f, 600.0f, ANIM_SPRINT, 0, -1.0f, 0, -1, 1, -1, 0, 1);
        // With this task wechselpartner no longer finds him, so the partner woken below meets no
        // condition and can leave.
        ob.aktion = AKTION_EINGELAUFEN;
        if (partner >= 0) d->objekt[partner].entscheiden = 1;
        ob.entscheiden = 0;
        return true;
    }
    case AKTION_EINGELAUFEN:
        // A keeper does not walk to his goal: he vanishes here and appears there in the next step.
        // An outfield player is done once he is on the pitch.
        if (ob.torwart) {
            spielen(ob.x, ob.y + 20.0f, 0.0f, ANIM_TW_BEAMEN, 1);
            ob.aktion = AKTION_TORWART_BRINGEN;
            ob.entscheiden = 0;
        } else {
            ob.aktion = 0;
            wechsel_fertig();
        }
        return true;
    case AKTION_TORWART_BRINGEN:
        // Waits for the vanishing picture to run through before he is moved.
        if (aktuell(ob).anim_phase >= phasen(ANIM_TW_BEAMEN)) {
            // Side 0 with the ends unchanged gets the goal at x = 0, and so does side 1 when they
            // are changed.
            const float x = s == d->seiten_getauscht ? 100.0f : 10700.0f;
            SetAnim(d, p, x, SPIELFELD_MITTE_Y, 0.0f);
            // The appearing picture is the vanishing one played backwards: it starts at the last
            // phase with a step of -1.
            const int letzte = phasen(ANIM_BEAMEN);
            SetZSA(d, p, x, SPIELFELD_MITTE_Y + 20.0f, 0.0f, 0.0f, ANIM_BEAMEN, letzte, ms_pro_phase(ANIM_BEAMEN), 0,
                   -1, -1, 1, 0, 1);
            ob.aktion = 0;
            wechsel_fertig();
        }
        ob.entscheiden = 0;
        return true;
    case AKTION_AUSLAUFEN: {
        const int partner = wechselpartner();
        if (partner >= 0 && !am_ziel(d->objekt[partner])) {
            halten();
            return true;
        }
        KI_Bank_Platz(d, p, &ob, &ob.x, &ob.y);
        const bool karte = (d->spieler[p].status & SF_STATUS_PLATZVERWEIS) != 0;
        SetZSA(d, p, ob.x, ob.y - 200.0f, 0.0f, 600.0f, ANIM_SPRINT, 0, -1.0f, 0, -1, 1, karte ? 2 : -1, 0,
               karte ? 0 : 2);
        // Placed behind the walk with offset 1, so he vanishes only after it.
        spielen(ob.x, ob.y + 20.0f, 0.0f, ob.torwart ? ANIM_TW_BEAMEN : ANIM_BEAMEN, 1, 1, 1);
        ob.aktion = AKTION_AUSGELAUFEN;
        if (partner >= 0) d->objekt[partner].entscheiden = 1;
        ob.entscheiden = 0;
        return true;
    }
    case AKTION_AUSGELAUFEN:
        if (aktuell(ob).phasendauer == 0.0f) {
            // Without SF_STATUS_FELD the checks of the set pieces skip him from now on. A player
            // marked to stay keeps that bit but still counts as substituted.
            int32_t& status = d->spieler[p].status;
            if (!(status & SF_STATUS_BLEIBT_AUF_FELD)) status &= ~SF_STATUS_FELD;
            status |= SF_STATUS_AUSGEWECHSELT;
            ob.aktion = 0;
            wechsel_fertig();
            ob.aktiv = 0;
        }
        ob.entscheiden = 0;
        return true;
    default:
        return false;
    }
}

void Schritt::verletzung()
{
    Anweisung& a = aktuell(ob);
    const bool client = Netzwerk_Ist_Client();
    switch (ob.aktion) {
    case AKTION_VERLETZT: {
        // The rolling and getting-up pictures must match the way he fell. After any other picture
        // nothing is added and he goes straight on to the next step.
        int waelzen = -1, aufstehen = -1;
        if (a.animation == ANIM_FOUL_HINFALLEN) {
            waelzen = ANIM_FOUL_WAELZEN;
            aufstehen = ANIM_FOUL_AUFSTEHEN;
        } else if (a.animation == ANIM_HINFALLEN) {
            waelzen = ANIM_WAELZEN;
            aufstehen = ANIM_AUFSTEHEN;
        }
        if (waelzen >= 0) {
            // Copied first, because a new instruction may overwrite the one a refers to.
            const float x = a.ziel_x, y = a.ziel_y;
            spielen(x, y, 0.0f, waelzen, SortMisch_Zufall(3, 6), 17, 1);
            spielen(x, y, 0.0f, aufstehen, 1, 17, 2);
        }
        ob.aktion = AKTION_VERLETZT_LIEGT;
        break;
    }
    case AKTION_VERLETZT_LIEGT:
        // Half the time he is really injured. The draw lies outside the block for the server, so a
        // client makes it too.
        if (SortMisch_Zufall(0, 1) == 1) {
            int verletzung = 0;
            // Club data changes on the server or the single computer; a client's copy
            // follows from the server. The injury's own draws are not the match's.
            if (!client) {
                Spielfeld_Netz_Eigene_Ziehungen eigene;
                verletzung = Spieler_Verletzen(d->team[s], d->spieler[p].spieler, 1);
            }
            ob.aktion = AKTION_VERLETZT_GEHT;
            // The place beyond the touch line depends on the entry, so two injured players do not
            // meet: entry 10 goes to x = 5100.
            SetZSA(d, p, static_cast<float>(3900 + 120 * p), -100.0f, 0.0f, 416.0f, ANIM_GEHEN, 0,
                   ms_pro_phase(ANIM_GEHEN), 0, -1, 1, 5, 0, 1);
            Spielfeld_Ereignis(d, SPIEL_EREIGNIS_VERLETZUNG, d->pfiff_opfer, verletzung);
        } else {
            // He recovers: the mark is removed, he gets up in the way that fits his fall and play
            // goes on at once.
            d->spieler[p].status &= ~SF_STATUS_VERLETZT;
            const float x = a.ziel_x, y = a.ziel_y;
            if (a.animation == ANIM_FOUL_HINFALLEN || a.animation == ANIM_FOUL_WAELZEN)
                spielen(x, y, 0.0f, ANIM_FOUL_AUFSTEHEN, 1, 17, 1);
            else if (a.animation == ANIM_HINFALLEN || a.animation == ANIM_WAELZEN)
                spielen(x, y, 0.0f, ANIM_AUFSTEHEN, 1, 17, 1);
            ob.aktion = 0;
            Spielfeld_Spiel_Fortsetzen(d);
        }
        break;
    case AKTION_VERLETZT_GEHT:
        spielen(ob.x, ob.y + 20.0f, 0.0f, ob.torwart ? ANIM_TW_BEAMEN : ANIM_BEAMEN, 1);
        ob.aktion = AKTION_VERLETZT_RAUS;
        break;
    case AKTION_VERLETZT_RAUS:
        // Play resumes and the replacement is requested only after he has vanished. The injury
        // mark is set after the request.
        if (a.phasendauer == 0.0f) {
            Spielfeld_Spiel_Fortsetzen(d);
            Spielfeld_Wechsel_Anfordern(d, s, p);
            ob.aktiv = 0;
            ob.aktion = 0;
            d->spieler[p].status |= SF_STATUS_VERLETZT;
            if (!client && d->spieler[p].spieler >= 0) Spieler_Wert(SP_STATUS, d->spieler[p].spieler, 16, CLR_FLAG);
        }
        break;
    default:
        break;
    }
    ob.entscheiden = 0;
}

} // namespace

void KI_Standard_Situation(Spielfeld_Daten* d, int p, int s)
{
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) return;
    // The side follows from the entry; the value passed in has no effect.
    s = p >= SPIELFELD_SEITE ? 1 : 0;
    Spielfeld_Objekt& ob = d->objekt[p];
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    float t = s == 0 ? -1.0f : 1.0f;
    if (d->seiten_getauscht) t = -t;
    Schritt st{d,
               p,
               s,
               ob,
               ball,
               KI_Laufgeschwindigkeit(&d->spieler[p]),
               t,
               ball.x > static_cast<float>(SPIELFELD_MITTE_X) ? 1.0f : -1.0f,
               ball.y > static_cast<float>(SPIELFELD_MITTE_Y) ? 1.0f : -1.0f};
    // Walks on and off come first because they happen in any phase, and a player handled there
    // takes no part in the set piece in the same call.
    if (!st.wechsel()) {
        const uint8_t a = ob.aktion;
        // Each phase accepts only its own tasks, so one left over from another set piece does
        // nothing. The range tests depend on the order of the task numbers.
        switch (d->phase) {
        case PHASE_EINWURF:
            if (a == AKTION_EINWURF || a == AKTION_EINWURF_WARTEN || a == AKTION_EINWURF_PARTNER) st.einwurf();
            break;
        case PHASE_ABSTOSS:
            if (a >= AKTION_ABSTOSS && a <= AKTION_ABSTOSS_ANLAUF) st.abstoss();
            break;
        case PHASE_ECKE:
            if (a >= AKTION_ECKE && a <= AKTION_ECKE_ANLAUF) st.ecke();
            break;
        case PHASE_ANSTOSS:
            if (a >= AKTION_ANSTOSS && a <= AKTION_ANSTOSS_PUNKT) st.anstoss();
            break;
        case PHASE_ELFMETER:
        case PHASE_ELFERSCHIESSEN:
            if (a >= AKTION_ELFMETER && a <= AKTION_ELFMETER_ANLAUF) st.elfmeter();
            break;
        case PHASE_FREISTOSS:
            if ((a >= AKTION_FREISTOSS && a <= AKTION_FREISTOSS_BALL) || (a >= AKTION_PARTNER && a <= AKTION_PARTNER_BALL) ||
                (a >= AKTION_MAUER_0 && a <= AKTION_MAUER_STEHT))
                st.freistoss();
            break;
        case PHASE_VERLETZUNG:
            if (a == AKTION_VERLETZT || a == AKTION_VERLETZT_LIEGT || a == AKTION_VERLETZT_GEHT || a == AKTION_VERLETZT_RAUS)
                st.verletzung();
            break;
        default:
            break;
        }
    }
    // Reads the phase again, since the step above may just have resumed play.
    if (d->phase == PHASE_SPIEL) d->ballholer_frei = 0;
}

// Each asking of the taker on the spot uses up one turn; negative values count as none.
void KI_Standard_Anstoss_Halten_Hook_Setzen(int zuege) { anstoss_halten = zuege > 0 ? zuege : 0; }

/*
 * Watches the ball after each step of its movement and turns it into goals, hits on the frame,
 * corners, goal kicks and throw-ins. Spielfeld_Ball_Regeln is the hub: it first lets the ball's
 * holder and the intended receiver act on the ball, then tests the goal lines and after them the
 * touch lines. The tests share ball_zustand, which carries an outcome from the frame it happens to
 * the restart and keeps it from being judged twice. Two further counters matter: minute_halten
 * delays a restart, and halbzeit_ende turns one into the end of the period. The remaining
 * functions brake, bounce and project the ball.
 */
#include "match/spielfeld_ball.h"

#include "match/ki_routinen.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_auswertung.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_intern.h"
#include "match/spielfeld_wechsel.h"
#include "platform/sortmisch.h"
#include "season/spiele.h"

#include <cmath>

// The ball goes out of play in three ways: into the goal, behind a goal line beside
// it, or over a touch line. Each is marked in ball_zustand the frame it happens; the
// restart follows once the ball has come to rest in the net, has stopped rolling
// behind the goal, or is clearly off the field, and only in open play.

namespace {

constexpr int ZUSTAND_IM_SPIEL = 0;
constexpr int ZUSTAND_TOR = 1;
constexpr int ZUSTAND_TORAUS = 2;
constexpr int ZUSTAND_PFOSTEN = 3;
constexpr int ZUSTAND_SEITENAUS = 4;
constexpr int ZUSTAND_ERZWUNGEN = 5;

constexpr float BALL_RADIUS = 11.0f;      // half the ball's diameter of 22
constexpr float PFOSTEN_HALB = 6.0f;      // half the width of a post or the bar
// The sum of the two values above, 11 + 6: the ball's centre is this far from the middle of a post
// when the two just touch.
constexpr float PFOSTEN_TREFFER = 17.0f;  // within this of the frame the ball hits it

int besitz(const Spielfeld_Daten* d) { return d->ballbesitz == 1 ? 1 : 0; }

// wert may be negative; the result is held within 0..100, so a large swing near either end is
// partly lost.
void stimmung_plus(Spielfeld_Daten* d, int seite, int wert)
{
    int32_t& s = d->stimmung[seite];
    s += wert;
    if (s > 100) s = 100;
    if (s < 0) s = 0;
}

// Takes its bounds in either order, so that the direction in which the ball travelled does not
// matter.
bool zwischen(float wert, float a, float b) { return a <= b ? (wert >= a && wert <= b) : (wert >= b && wert <= a); }

// The distance of a point from the ball's way in this frame; -1 when the ball did not move.
float strecken_abstand(float px, float py, float ax, float ay, float bx, float by)
{
    const float dx = bx - ax, dy = by - ay;
    const float laenge = dx * dx + dy * dy;
    if (laenge == 0.0f) return -1.0f;
    // t is the foot of the perpendicular as a share of the way, held to 0..1 so that a point
    // beyond an end is measured to that end. For a way from (0, 0) to (100, 0) and the point (120,
    // 30), t falls from 1.2 to 1 and the distance is about 36.
    float t = ((px - ax) * dx + (py - ay) * dy) / laenge;
    if (t < 0.0f) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    const float fx = ax + t * dx - px, fy = ay + t * dy - py;
    return std::sqrt(fx * fx + fy * fy);
}

// Height after t seconds for a given climbing speed. A faster ball is pulled down less: with t =
// 1, steig = 1000 and tempo = 810 the pull is 981 - 81 = 900, which leaves a height of 100.
float flughoehe(float t, float steig, float tempo) { return t * steig - (981.0f - tempo / 10.0f) * t * t; }

void ball_ganz_langsamer(Spielfeld_Objekt* ball)
{
    ball->vx /= 1.2f;
    ball->vy /= 1.2f;
}

// When the period's time is up, the next restart ends it.
void halbzeit_ende_bei_neustart(Spielfeld_Daten* d)
{
    // The caller must have set ball_zustand back to in play and cleared standard_laeuft before the
    // call, otherwise nothing happens here. Moving halbzeit_ende from 1 to 2 makes the step run
    // once.
    if (d->halbzeit_ende != 1 || d->ball_zustand != ZUSTAND_IM_SPIEL || d->standard_laeuft != 0 ||
        d->phase == PHASE_ELFMETER)
        return;
    d->halbzeit_ende = 2;
    if (d->minute < 60) Spielfeld_Ereignis(d, SPIEL_EREIGNIS_HALBZEIT, -1, -1);
    d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
    d->standard_laeuft = 0;
    d->unterbrechung = 0;
    Spielfeld_Spiel_Fortsetzen(d);
    d->minute_halten = 0;
    d->elfmeterschiessen = 0;
}

// The ball that hit the frame is back in the field: the shot goes down as one against
// the woodwork, and the crowd behind that goal breathes again.
void pfosten_ende(Spielfeld_Daten* d, int g)
{
    if (!d->minute_halten && d->elfmeterschiessen != 2)
        Spielfeld_Ereignis(d, SPIEL_EREIGNIS_SCHUSS | SPIEL_EREIGNIS_PFOSTEN, d->schuetze, d->passgeber);
    d->ball_zustand = ZUSTAND_IM_SPIEL;
    d->tor_reaktion = 0;
    if (d->angezeigt) {
        // The exclusive or with seiten_getauscht turns an end of the field into a side: end 1 is
        // side 1 before the change of ends and side 0 after it.
        const int t = g ^ d->seiten_getauscht;
        d->stimmung_anlass[t] = 2;
        stimmung_plus(d, t, 12);
    }
}

// Only marks the ball as out and settles the pass and the counters; the corner or goal kick comes
// from neustart_torlinie once seitennetz lets the ball go.
void toraus(Spielfeld_Daten* d, const Spielfeld_Objekt* ball, int g, float yc)
{
    d->ballhalter = -1;
    d->ballbesitz_wert = 0;
    if (d->pass_unterwegs) Spielfeld_Statistik(d, d->pass_von, 0);
    d->pass_unterwegs = 0;
    d->ball_zustand = ZUSTAND_TORAUS;
    d->tor_reaktion = 0;
    d->wechsel_stand[0] = d->wechsel_stand[1] = 0;
    d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
    d->standard_laeuft = 0;
    const int b = besitz(d);
    // The attackers put it out: the keeper's goal kick is not taken from him.
    if (d->tor_x[b] == SPIELFELD_LAENGE * g) {
        // tor_x[b] is the goal that side b attacks, so 1 - b is the side about to take the goal
        // kick. The 12 has to be set after both counters were cleared above.
        d->standard_merker[2] = 1;
        d->standard_merker[3] = static_cast<uint8_t>(1 - b);
        d->standard_zaehler[0] = 12;
    }
    if (!d->angezeigt) return;
    const int t = 1 - (g ^ d->seiten_getauscht);
    const bool weit = std::fabs(yc - static_cast<float>(Spielfeld_Geo.pfosten_rechts_y[g])) > 400.0f || ball->z != 0.0f;
    d->stimmung_anlass[t] = weit ? 3 : 5;
    stimmung_plus(d, t, weit ? 12 : 3);
    stimmung_plus(d, 1 - t, weit ? -15 : -5);
}

// Puts the ball back in front of the frame with 60 percent of its speed and randomly chosen
// directions, then makes players react. The state stays on the post until torlinie finds the ball
// in the field again or over the line.
void pfosten(Spielfeld_Daten* d, Spielfeld_Objekt* ball, Anweisung* a, int g, float yc, float zc)
{
    const float unten = static_cast<float>(Spielfeld_Geo.pfosten_links_y[g]);
    const float oben = static_cast<float>(Spielfeld_Geo.pfosten_rechts_y[g]);
    const float latte = static_cast<float>(Spielfeld_Geo.latte[g]);
    const float dz = std::fabs(zc - latte), d1 = std::fabs(yc - unten), d2 = std::fabs(yc - oben);
    const bool am_pfosten = d1 <= PFOSTEN_TREFFER || d2 <= PFOSTEN_TREFFER;
    int sx = 1, sy = 1;
    // A post always turns the ball in at least one direction.
    int versuch = 0;
    // Each sign is -1 or 1, so a sum of 2 means that neither direction was turned and the draw is
    // repeated. A hit on the bar may keep both directions, and the number of repeats is capped so
    // that the loop must end.
    do {
        sx = SortMisch_Zufall(0, 1) * 2 - 1;
        sy = 1;
        if (am_pfosten) sy = SortMisch_Zufall(0, 1) * 2 - 1;
    } while (sx + sy == 2 && dz > PFOSTEN_TREFFER && ++versuch < SORTMISCH_VERSUCHE);
    ball->x = static_cast<float>(SPIELFELD_LAENGE * g);
    if (d1 <= PFOSTEN_TREFFER)
        ball->y = unten;
    else if (d2 <= PFOSTEN_TREFFER)
        ball->y = oben;
    // Gives x = 17 or 10783, which lies inside the margin of 10 that torlinie uses to tell a ball
    // in the field.
    ball->x += g ? -PFOSTEN_TREFFER : PFOSTEN_TREFFER;
    ball->vx = static_cast<float>(sx) * 0.6f * ball->vx;
    ball->vy = static_cast<float>(sy) * 0.6f * ball->vy;
    // The rebound is braked hard, but the limit keeps a second hit from multiplying again: 60 + 60
    // is below 200 and becomes 1080 on each axis, whose sum is then far above it.
    if (ball->boden_bremse_x + ball->boden_bremse_y < 200.0f) {
        ball->boden_bremse_x *= 18.0f;
        ball->boden_bremse_y *= 18.0f;
    }
    d->ballhalter = -1;
    d->ballbesitz_wert = 0;
    for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
        const Spielfeld_Spieler& e = d->spieler[k];
        if (!(e.status & SF_STATUS_FELD)) continue;
        d->angestossen[k] = 0;
        const bool nah = std::fabs(d->objekt[k].x - ball->x) <= 1500.0f;
        // Two ways to react to the rebound: an instinct above the player's base value, which
        // counts only within 1500 along the field, or sonder[5], which works at any distance.
        if ((e.faehigkeit[FAEHIGKEIT_INSTINKT] > e.faehigkeit[FAEHIGKEIT_GRUNDWERT] && nah) || e.sonder[5])
            d->objekt[k].entscheiden = 1;
    }
    if (dz <= PFOSTEN_TREFFER) {
        ball->z = latte;
        // Flight time in seconds, a little past the present moment, so that h tells where the
        // current curve would take the ball next.
        const float t = (ball->flug_zeit - ball->flug_start + 5.0f) / 1000.0f;
        float h = flughoehe(t, a->steig_tempo, a->tempo);
        const int erste = SortMisch_Zufall(0, 1);
        if (erste == 0 || h > latte) {
            // Off the bar and down.
            const int zweite = SortMisch_Zufall(0, 1);
            if (zweite == 1 && h > latte) {
                // Each pass lowers the curve at time t by 200 * t, that is by 100 at half a
                // second, until it runs no higher than the bar. A climbing speed that has turned
                // negative ends the loop as well.
                while (h > latte) {
                    a->steig_tempo -= 200.0f;
                    if (a->steig_tempo < 0.0f) break;
                    h = flughoehe(t, a->steig_tempo, a->tempo);
                }
            }
        } else {
            // Off the bar and on upwards.
            KI_Flugzeit_Steigend(d);
        }
    }
    // Speeds are per second, so the new target lies two seconds ahead on the rebound's path; the
    // old one belonged to the shot.
    a->ziel_x = ball->x + 2.0f * ball->vx;
    a->ziel_y = ball->y + 2.0f * ball->vy;
    if (d->minute_halten > 1) --d->minute_halten;
    d->ball_zustand = ZUSTAND_PFOSTEN;
    d->tor_reaktion = 0;
}

// Marks the goal and stops the play around it, but does not count it: Spielfeld_Tor is called from
// neustart_torlinie when the ball lies still in the net.
void tor(Spielfeld_Daten* d, int g)
{
    d->ballhalter = -1;
    d->ballbesitz_wert = 0;
    d->ball_zustand = ZUSTAND_TOR;
    d->wechsel_stand[0] = d->wechsel_stand[1] = 0;
    Spielfeld_Schiri_Pfeift(d);
    d->tor_reaktion = 2;
    // The side opposite to the one that belongs to this end: a ball in goal 1 gives side 0 before
    // the change of ends and side 1 after it.
    d->tor_reaktion_seite = static_cast<uint8_t>(g ^ d->seiten_getauscht ^ 1);
    // A foul the scorers committed first is punished; the fouled side's goal stands.
    if (d->unterbrechung) d->unterbrechung = d->tor_reaktion_seite != d->pfiff_seite ? 1 : 0;
}

// How far the net reaches behind the goal line at height z. It slopes: 135 at the height of the
// bar, 205 on the ground.
float netztiefe(float latte, float z) { return 70.0f / latte * (latte - z) + 135.0f; }

void netz(Spielfeld_Daten* d, Spielfeld_Objekt* ball, Anweisung* a, int g)
{
    const float unten = static_cast<float>(Spielfeld_Geo.pfosten_links_y[g]);
    const float oben = static_cast<float>(Spielfeld_Geo.pfosten_rechts_y[g]);
    const float latte = static_cast<float>(Spielfeld_Geo.latte[g]);
    // The roof has to be applied before the back of the net, because the depth there is worked out
    // from the ball's height.
    if (ball->z > latte - 25.0f) {
        ball->z = latte - 25.0f;
        a->steig_tempo -= 100.0f;
    }
    const auto schnell = [ball](float grenze) { return std::fabs(ball->vx) > grenze || std::fabs(ball->vy) > grenze; };
    if (ball->y <= unten || ball->y >= oben) {
        ball->y = ball->y <= unten ? unten : oben;
        // The speed must be read before the ball is slowed, or a shot just above the limit would
        // no longer shake the net.
        const bool schuetteln = schnell(400.0f);
        ball_ganz_langsamer(ball);
        if (schuetteln) Spielfeld_Tornetz_Bewegen(d, g);
    }
    const float tiefe = netztiefe(latte, ball->z);
    if (g == 0 && ball->x <= -tiefe) {
        ball->x = -tiefe;
        const bool schuetteln = schnell(600.0f);
        ball_ganz_langsamer(ball);
        const Spielfeld_Objekt& teil = d->objekt[OBJ_TORTEIL];
        if (schuetteln && teil.anweisungen[teil.slot & 3].merker == 0) Spielfeld_Tornetz_Bewegen(d, 0);
    } else if (g == 1 && ball->x >= SPIELFELD_LAENGE + tiefe) {
        ball->x = SPIELFELD_LAENGE + tiefe;
        const bool schuetteln = schnell(600.0f);
        ball_ganz_langsamer(ball);
        if (schuetteln) Spielfeld_Tornetz_Bewegen(d, 1);
    }
    // Dividing by 1.2 alone would take very long to reach zero, while the restart after a goal
    // waits for both speeds to be exactly zero. Slow remains are therefore cut off, and tempo
    // takes over the other axis.
    if (std::fabs(ball->vx) < 50.0f) {
        ball->vx = 0.0f;
        a->tempo = ball->vy;
    }
    if (std::fabs(ball->vy) < 50.0f) {
        ball->vy = 0.0f;
        a->tempo = ball->vx;
    }
}

// Behind the goal beside it the ball is stopped by the side netting and the roof of the
// net; true while it still rolls there, so that the restart waits.
bool seitennetz(Spielfeld_Objekt* ball, int g, float alt_y, float alt_z)
{
    // False means that the restart need not wait any longer: the ball has almost stopped, will be
    // 800 behind the goal line within 35 ms, or has left the field's width.
    if (std::fabs(ball->vx) + std::fabs(ball->vy) <= 50.0f) return false;
    const float voraus = ball->x + ball->vx * 35.0f / 1000.0f;
    if (voraus <= -800.0f || voraus >= SPIELFELD_LAENGE + 800.0f) return false;
    if (ball->y < 0.0f || ball->y > SPIELFELD_BREITE) return false;
    const float unten = static_cast<float>(Spielfeld_Geo.pfosten_links_y[g]);
    const float oben = static_cast<float>(Spielfeld_Geo.pfosten_rechts_y[g]);
    const float latte = static_cast<float>(Spielfeld_Geo.latte[g]);
    // The previous y shows from which side the ball came, so only one that enters the goal's width
    // from outside in this frame is held, one unit outside the post.
    if (alt_y < unten && ball->y >= unten) {
        ball->y = unten - 1.0f;
        ball_ganz_langsamer(ball);
    } else if (alt_y > oben && ball->y <= oben) {
        ball->y = oben + 1.0f;
        ball_ganz_langsamer(ball);
    }
    const float tiefe = netztiefe(latte, ball->z);
    const bool im_netz = g == 0 ? (ball->x < 0.0f && ball->x > -tiefe)
                                : (ball->x > SPIELFELD_LAENGE && ball->x < SPIELFELD_LAENGE + tiefe);
    // Holds a ball that drops onto the net from above. Setting it to 15 below the bar keeps it
    // above the limit of 16, so the same test catches it again in the next frame.
    if (alt_z >= latte - 16.0f && ball->z < latte - 16.0f && im_netz && ball->y > unten && ball->y < oben) {
        ball->z = latte - 15.0f;
        ball_ganz_langsamer(ball);
    }
    return true;
}

// Goal, corner or goal kick once the ball is out behind a goal line.
void neustart_torlinie(Spielfeld_Daten* d, Spielfeld_Objekt* ball, Anweisung* a)
{
    const int zustand = d->ball_zustand;
    d->foul = 0;
    const int s = ball->x >= SPIELFELD_MITTE_X ? 1 : 0;
    ball->vx = ball->vy = ball->vz = 0.0f;
    const bool unten = ball->y <= SPIELFELD_MITTE_Y;
    if (zustand == ZUSTAND_TOR) {
        Spielfeld_Tor(d, s);
        Spielfeld_Get_Steuerung()->tor_gefallen = 1;
    }
    // With minute_halten at 2 or more there is no restart: the counter only goes down by one and
    // the ball is marked as in play again.
    if (d->minute_halten < 2) {
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
            Spielfeld_Objekt& p = d->objekt[k];
            if (d->spieler[k].status & SF_STATUS_FELD) {
                const Anweisung& z = p.anweisungen[p.slot & 3];
                // Players whose own target lies near the ball's must choose anew. The second
                // condition needs the old aktion, so it has to be read before the line below
                // clears it.
                if (std::fabs(z.ziel_x - a->ziel_x) <= 500.0f ||
                    (std::fabs(z.ziel_y - a->ziel_y) <= 500.0f && p.aktion == 0))
                    p.entscheiden = 1;
            }
            p.aktion = 0;
        }
        if (d->elfmeterschiessen) d->foul = 0;
        if (zustand == ZUSTAND_TOR) {
            Spielfeld_Neuer_Anstoss(d);
            Spielfeld_Spiel_Fortsetzen(d);
            // In a shoot-out there is no celebration: the phase goes straight on and the ball is
            // put on the centre spot at once.
            if (!d->elfmeterschiessen) {
                d->phase = PHASE_JUBEL;
                d->jubel = 30;
            } else {
                d->phase = PHASE_ANSTOSS;
                SetAnim(d, OBJ_BALL, SPIELFELD_MITTE_X, SPIELFELD_MITTE_Y, 0.0f);
            }
        } else {
            if (!d->minute_halten && d->elfmeterschiessen != 2)
                Spielfeld_Ereignis(d, SPIEL_EREIGNIS_SCHUSS | SPIEL_EREIGNIS_VORBEI | (s ^ d->seiten_getauscht),
                                   d->schuetze, d->passgeber);
            const int b = besitz(d);
            Spielfeld_Spiel_Fortsetzen(d);
            d->ballholer_frei = 0;
            if (d->tor_x[b] != SPIELFELD_LAENGE * s) {
                // The defenders put it behind their own line: a corner for the attackers.
                ++d->ecken[1 - b];
                d->phase = PHASE_ECKE;
                // The corner is on the half where the ball went out: 8 from one touch line or 8
                // from the other. The goal kick below picks its corner of the goal area the same
                // way.
                SetAnim(d, OBJ_BALL, static_cast<float>(SPIELFELD_LAENGE * s),
                        unten ? 8.0f : static_cast<float>(SPIELFELD_BREITE - 8), 0.0f);
                d->standard_zaehler[1] = 0;
                d->standard_laeuft = 0;
            } else {
                d->phase = PHASE_ABSTOSS;
                SetAnim(d, OBJ_BALL, static_cast<float>(Spielfeld_Geo.torraum_x[s]),
                        static_cast<float>(unten ? Spielfeld_Geo.torraum_y1[s] : Spielfeld_Geo.torraum_y2[s]), 0.0f);
            }
            a->tempo = 0.0f;
            d->neu_angestossen = 1;
        }
        // Must come before halbzeit_ende_bei_neustart, which returns at once unless the ball is in
        // play.
        d->ball_zustand = ZUSTAND_IM_SPIEL;
        d->tor_reaktion = 0;
        d->ballhalter = -1;
        d->ballbesitz_wert = 0;
        SetSteig(d, OBJ_BALL, 0.0f);
        halbzeit_ende_bei_neustart(d);
    } else {
        --d->minute_halten;
    }
    d->ball_zustand = ZUSTAND_IM_SPIEL;
    d->tor_reaktion = 0;
}

bool ganz_ueber_torlinie(const Spielfeld_Daten* d, const Spielfeld_Objekt* ball)
{
    // The whole ball must be over: x below -11, or at least 10811. While ball_frei is 0 it never
    // counts as over.
    return (ball->x < -BALL_RADIUS || ball->x >= SPIELFELD_LAENGE + BALL_RADIUS) && d->ball_frei;
}

// Works in two steps. The first judges where the ball crosses the line and may change
// ball_zustand; the second acts on the resulting state, so a goal scored in this frame already
// meets the net in this frame.
void torlinie(Spielfeld_Daten* d, Spielfeld_Objekt* ball, Anweisung* a, float alt_x, float alt_y, float alt_z)
{
    const int zustand = d->ball_zustand;
    if (zustand == ZUSTAND_SEITENAUS) return;
    const int g = ball->x >= 1000.0f ? 1 : 0;
    const bool im_feld = ball->x > 10.0f && ball->x <= SPIELFELD_LAENGE - 10.0f;
    if ((zustand != ZUSTAND_IM_SPIEL && zustand != ZUSTAND_PFOSTEN) || im_feld) {
        if (zustand == ZUSTAND_PFOSTEN && im_feld) pfosten_ende(d, g);
    } else {
        // Where the ball's way of this frame crosses the goal line.
        const float linie = static_cast<float>(SPIELFELD_LAENGE * g);
        float yc = ball->y, zc = ball->z;
        if (ball->x != alt_x) {
            // From x = 10780 to 10820 the line at 10800 is reached at t = 0.5, so y going from
            // 3300 to 3340 gives 3320. If the ball was already past the line in the last frame, t
            // is negative and the way is traced back to the line. An unchanged x would divide by
            // zero.
            const float t = (linie - alt_x) / (ball->x - alt_x);
            yc = alt_y + t * (ball->y - alt_y);
            zc = alt_z + t * (ball->z - alt_z);
        }
        // Once the ball has hit the frame, radius and width are 0: its centre alone decides
        // between goal and out, and it cannot strike the same frame again before returning to the
        // field.
        const float r = zustand == ZUSTAND_IM_SPIEL ? BALL_RADIUS : 0.0f;
        const float w = zustand == ZUSTAND_IM_SPIEL ? PFOSTEN_HALB : 0.0f;
        const float unten = static_cast<float>(Spielfeld_Geo.pfosten_links_y[g]);
        const float oben = static_cast<float>(Spielfeld_Geo.pfosten_rechts_y[g]);
        const float latte = static_cast<float>(Spielfeld_Geo.latte[g]);
        const bool voll = ganz_ueber_torlinie(d, ball);
        // Around the upper post this makes three zones: yc up to 17 short of it passes inside,
        // more than 17 beyond it is out, and between the two the ball hits the frame. Goal and out
        // also wait for voll, a hit does not.
        if (yc - r < unten + w || oben - w < r + yc || latte - w < r + zc) {
            if (zustand == ZUSTAND_PFOSTEN || yc + r < unten - w || oben + w < yc - r || latte + w < zc - r) {
                if (voll) toraus(d, ball, g, yc);
            } else {
                pfosten(d, ball, a, g, yc, zc);
            }
        } else if (voll) {
            tor(d, g);
        }
    }

    // Read again because the calls above may have changed it.
    const int jetzt = d->ball_zustand;
    if (!ganz_ueber_torlinie(d, ball) && jetzt != ZUSTAND_TOR && jetzt != ZUSTAND_TORAUS) return;
    const int g2 = ball->x >= 11.0f ? 1 : 0;
    const bool still = ball->vx == 0.0f && ball->vy == 0.0f && ball->z == 0.0f;
    if (jetzt == ZUSTAND_TOR && (!still || !ganz_ueber_torlinie(d, ball))) netz(d, ball, a, g2);
    if (jetzt == ZUSTAND_TORAUS && seitennetz(ball, g2, alt_y, alt_z)) return;
    // Worked out anew since netz may just have stopped the ball. A goal needs it to lie still on
    // the ground, whereas a ball beside the goal restarts as soon as seitennetz returns false.
    const bool liegt = ball->vx == 0.0f && ball->vy == 0.0f && ball->z == 0.0f;
    if (jetzt != ZUSTAND_PFOSTEN && (jetzt != ZUSTAND_TOR || liegt) && d->phase == PHASE_SPIEL)
        neustart_torlinie(d, ball, a);
}

void seitenlinie(Spielfeld_Daten* d, Spielfeld_Objekt* ball, float alt_x, float alt_y)
{
    const int zustand = d->ball_zustand;
    const bool draussen = ball->y < -BALL_RADIUS || ball->y > SPIELFELD_BREITE + BALL_RADIUS;
    // Handles the frame of the crossing, the later frames in which the ball still rolls outside,
    // and a forced throw-in, for which the ball need not be outside at all.
    if (!(((zustand == ZUSTAND_IM_SPIEL || zustand == ZUSTAND_SEITENAUS) && draussen) || zustand == ZUSTAND_ERZWUNGEN))
        return;
    const float linie = ball->y < SPIELFELD_MITTE_Y ? 0.0f : static_cast<float>(SPIELFELD_BREITE);
    d->foul = 0;
    if (zustand == ZUSTAND_IM_SPIEL) {
        if (d->pass_unterwegs) {
            Spielfeld_Statistik(d, d->pass_von, 0);
            if (d->angezeigt) {
                d->stimmung_anlass[besitz(d)] = 4;
                if (d->pass_von >= 0 && d->pass_von < SPIELFELD_SPIELER) stimmung_plus(d, seite_von(d->pass_von), -5);
            }
        }
        d->pass_unterwegs = 0;
        // The throw-in is taken where the ball crossed the line, not where it stops.
        float x = ball->x;
        // From (5000, 10) to (5080, -30) the line y = 0 is reached after a quarter of the way, at
        // x = 5020. This runs only while the state is still in play, so later frames keep the
        // place; a forced throw-in uses the einwurf_x already set.
        if (ball->y != alt_y) x = alt_x + (linie - alt_y) * (ball->x - alt_x) / (ball->y - alt_y);
        d->einwurf_x = x < 0.0f ? 0.0f : (x > SPIELFELD_LAENGE ? static_cast<float>(SPIELFELD_LAENGE) : x);
    }
    if (zustand != ZUSTAND_ERZWUNGEN) {
        d->ball_zustand = ZUSTAND_SEITENAUS;
        d->tor_reaktion = 0;
        d->wechsel_stand[0] = d->wechsel_stand[1] = 0;
    }
    const bool weit = ball->x < 0.0f || ball->x > SPIELFELD_LAENGE || ball->y < -250.0f ||
                      ball->y > SPIELFELD_BREITE + 250.0f;
    // An ordinary throw-in waits until the ball has stopped or is well away, 250 past the touch
    // line or beyond a goal line; a forced one goes ahead at once.
    if (zustand != ZUSTAND_ERZWUNGEN && !weit && ball->vx + ball->vy != 0.0f) return;
    if (d->minute_halten < 2 && d->phase == PHASE_SPIEL) {
        ball->z = 0.0f;
        SetAnim(d, OBJ_BALL, d->einwurf_x, linie, 0.0f);
        ball->vx = ball->vy = ball->vz = 0.0f;
        d->objekt[OBJ_BALL].anweisungen[ball->slot & 3].steig_tempo = 0.0f;
        Spielfeld_Spiel_Fortsetzen(d);
        d->phase = PHASE_EINWURF;
        d->ballholer_frei = 0;
        d->ballhalter = -1;
        d->ballbesitz_wert = 0;
        // As after a goal line restart, the state has to be in play before the end of the period
        // can be checked.
        d->ball_zustand = ZUSTAND_IM_SPIEL;
        d->tor_reaktion = 0;
        d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
        d->standard_laeuft = 0;
        halbzeit_ende_bei_neustart(d);
    } else if (d->minute_halten >= 2) {
        --d->minute_halten;
    }
}

} // namespace

// Only resets the state for a restart. The phase and the ball's place are left to the caller,
// which sets them afterwards.
void Spielfeld_Neuer_Anstoss(Spielfeld_Daten* d)
{
    d->neu_angestossen = 1;
    d->ballhalter = -1;
    d->ballbesitz_wert = 0;
    d->ballholer_frei = 0;
    d->unterbrechung = 0;
    d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
    d->standard_laeuft = 0;
}

// Starts the whistle animation at the referee's present place. It changes neither phase nor
// ball_zustand, so whoever calls it must record the reason for the whistle.
void Spielfeld_Schiri_Pfeift(Spielfeld_Daten* d)
{
    const Spielfeld_Objekt& s = d->objekt[OBJ_SCHIRI];
    SetZSA(d, OBJ_SCHIRI, s.x, s.y, 0.0f, 0.0f, ANIM_PFIFF, 0, Spielfeld_Animationen[ANIM_PFIFF].ms_pro_phase, 0,
           -1, 1, 1, 0, 1);
}

void Spielfeld_Ball_Bremsen(Spielfeld_Daten* d, Spielfeld_Objekt* ball, Anweisung* a, int dt)
{
    float bx, by;
    // The braking is read before it grows, so this frame uses the old value. It grows per call and
    // not per millisecond: with a bodenfaktor of 1.1, 500 becomes 550 and then 605.
    if (ball->z == 0.0f) {
        bx = ball->boden_bremse_x;
        by = ball->boden_bremse_y;
        // On the ground the braking grows with every frame the ball rolls.
        ball->boden_bremse_x *= d->bodenfaktor;
        ball->boden_bremse_y *= d->bodenfaktor;
    } else {
        bx = ball->luft_bremse_x;
        by = ball->luft_bremse_y;
    }
    const float zeit = static_cast<float>(dt);
    const float sx = std::fabs(zeit * bx / 1000.0f), sy = std::fabs(zeit * by / 1000.0f);
    // A speed no greater than this frame's loss becomes exactly 0 instead of changing sign. With
    // dt = 40 and a braking of 500 the loss is 20, so 15 stops and 100 becomes 80. Other code here
    // compares speeds with 0 and relies on this.
    if ((ball->vx > 0.0f && ball->vx <= sx) || (ball->vx < 0.0f && -ball->vx <= sx)) {
        ball->vx = 0.0f;
        a->tempo = ball->vy;
    } else if (ball->vx > 0.0f) {
        ball->vx -= sx;
    } else if (ball->vx < 0.0f) {
        ball->vx += sx;
    }
    if ((ball->vy > 0.0f && ball->vy <= sy) || (ball->vy < 0.0f && -ball->vy <= sy)) {
        ball->vy = 0.0f;
        a->tempo = ball->vx;
    } else if (ball->vy > 0.0f) {
        ball->vy -= sy;
    } else if (ball->vy < 0.0f) {
        ball->vy += sy;
    }
}

void Spielfeld_Ball_Vorausschau(Spielfeld_Daten* d, const Spielfeld_Objekt* ball)
{
    // The point one second ahead stays put until the ball has passed it on either axis: at x =
    // 5000 and 800 per second it is 5800, and a new one is set only beyond that.
    if ((ball->vy > 0.0f && ball->y > d->ball_ziel_y) || (ball->vx > 0.0f && ball->x > d->ball_ziel_x) ||
        (ball->vy < 0.0f && ball->y < d->ball_ziel_y) || (ball->vx < 0.0f && ball->x < d->ball_ziel_x)) {
        d->ball_ziel_x = ball->x + ball->vx;
        d->ball_ziel_y = ball->y + ball->vy;
    }
}

void Spielfeld_Ball_Aufsetzen(const Spielfeld_Daten* d, Anweisung* a)
{
    // A heavy pitch swallows the bounce.
    if (d->bodenfaktor >= 1.4f) {
        a->steig_tempo = 0.0f;
        return;
    }
    // With a bodenfaktor of 1 each bounce keeps half the climbing speed: 100, 50, 25, 12.5, and
    // then 6.25, which is below 10 and becomes 0. Without that limit the ball would go on with
    // ever smaller hops.
    a->steig_tempo = a->steig_tempo / (2.0f * d->bodenfaktor);
    if (a->steig_tempo < 10.0f) a->steig_tempo = 0.0f;
}

// Expects the ball already moved, with alt_x, alt_y and alt_z as its place before the move. The
// order of the last two calls matters: a ball marked as a goal or as out behind the goal line is
// then left alone by the touch line test.
void Spielfeld_Ball_Regeln(Spielfeld_Daten* d, Spielfeld_Objekt* ball, Anweisung* a, float alt_x, float alt_y,
                           float alt_z, int dt)
{
    const float zeit = static_cast<float>(dt);
    if (ball->vx != 0.0f || ball->vy != 0.0f) {
        const float nx = a->ziel_x + ball->vx * zeit / 1000.0f, ny = a->ziel_y + ball->vy * zeit / 1000.0f;
        // The target moves along with the ball, but a step that would take it off the field is
        // dropped whole, so it keeps its last place inside.
        if (nx >= 0.0f && nx <= SPIELFELD_LAENGE && ny >= 0.0f && ny <= SPIELFELD_BREITE) {
            a->ziel_x = nx;
            a->ziel_y = ny;
        }
    }

    const int h = d->ballhalter;
    if (h >= 0 && h < SPIELFELD_SPIELER) {
        const int seite = seite_von(h);
        const float abstand = std::fabs(static_cast<float>(d->angriffs_torlinie) - ball->x);
        const float schwelle = Spielfeld_Modul.schwellen[seite];
        // Fires only in the frame in which the ball comes within the threshold, as
        // abstand_torlinie still holds the last distance: with a threshold of 3000, going from
        // 3100 to 2950 clears the other side's entry, staying at 2950 does not.
        if (d->abstand_torlinie > schwelle && abstand <= schwelle) d->naechster[1 - seite][0] = -1;
        d->abstand_torlinie = abstand;

        Spielfeld_Objekt& p = d->objekt[h];
        if (d->ball_empfaenger == -1 && d->phase == PHASE_SPIEL && ball->z < 150.0f &&
            std::fabs(ball->y - p.y) <= 50.0f && std::fabs(ball->x - p.x) <= 70.0f) {
            const int geschick = d->spieler[h].faehigkeit[FAEHIGKEIT_BALLFUEHRUNG];
            if (ball->vy != 0.0f) ball->y = p.y - 1.0f;
            if (ball->z == 0.0f) {
                // The ball runs a little ahead of the dribbler, less for a skilled one.
                const float n = static_cast<float>(geschick / 40 + 10 + 25);
                // The divisor is 35 for skill 0 and 37 for skill 80, so each frame adds about 2.9
                // or 2.7 percent. This works against the braking, which would otherwise stop the
                // ball at his feet.
                ball->vx += ball->vx / n;
                ball->vy += ball->vy / n;
                a->tempo += a->tempo / n;
            } else {
                // Raises the braking in the air in steps until one axis reaches 2000: 300 becomes
                // 1500, then 7500, and there it stays.
                if (ball->luft_bremse_x < 2000.0f && ball->luft_bremse_y < 2000.0f) {
                    ball->luft_bremse_x *= 5.0f;
                    ball->luft_bremse_y *= 5.0f;
                }
                if (std::fabs(ball->x - p.x) <= 30.0f && std::fabs(ball->y - p.y) <= 30.0f) {
                    const float n = static_cast<float>(geschick / 10 + 25 + 100);
                    ball->vx += ball->vx / n;
                    ball->vy += ball->vy / n;
                    a->tempo += a->tempo / n;
                }
            }
            // The ground braking grows with every rolling frame, so a ball kept at the feet for
            // long finally makes its holder decide again.
            if (ball->boden_bremse_x > 4000.0f) p.entscheiden = 1;
        }
    }

    const int e = d->ball_empfaenger;
    if (e >= 0 && e < SPIELFELD_SPIELER && ball->z < 200.0f) {
        Spielfeld_Objekt& r = d->objekt[e];
        // A fast ball can jump past the receiver between two frames, so its way is tested and not
        // just its new place. The cheap comparison comes first; the -1 for a ball that did not
        // move is turned away by the check below.
        if (zwischen(r.x, alt_x, ball->x) || zwischen(r.y, alt_y, ball->y)) {
            const float abstand = strecken_abstand(r.x, r.y, alt_x, alt_y, ball->x, ball->y);
            if (abstand >= 0.0f && abstand < 50.0f) {
                // The ball is taken to the receiver and then set 20 further on in its direction of
                // travel, on each axis that moves. The line tests below already see this new
                // place.
                ball->x = r.x;
                ball->y = r.y;
                r.sperre_b = 0.0f;
                r.entscheiden = 1;
                if (ball->vx > 0.0f) ball->x += 20.0f;
                if (ball->vx < 0.0f) ball->x -= 20.0f;
                if (ball->vy > 0.0f) ball->y += 20.0f;
                if (ball->vy < 0.0f) ball->y -= 20.0f;
            }
        }
    }

    torlinie(d, ball, a, alt_x, alt_y, alt_z);
    seitenlinie(d, ball, alt_x, alt_y);
}

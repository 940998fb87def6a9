#include "match/ki_torwart.h"

#include "match/ki_routinen.h"
#include "match/spielfeld.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "platform/sortmisch.h"
#include "platform/util.h"

#include <cmath>

namespace {

constexpr float STANDARD_ABSTAND = 650.0f;   // how far the keeper stands off his line by default
constexpr float ELFMETER_ABSTAND = 1100.0f;  // the penalty spot's distance from the goal centre
constexpr float KLEINE_SCHRITTE_TEMPO = 277.78f;  // 10 km/h
constexpr float KREIS = 915.0f;              // the centre circle's radius

Anweisung& aktuell(Spielfeld_Objekt& ob) { return ob.anweisungen[ob.slot & 3]; }

int seite_von(int e) { return e >= SPIELFELD_SEITE ? 1 : 0; }

float abstand(float x1, float y1, float x2, float y2) { return Util_Length(x1 - x2, y1 - y2); }

float kontaktradius(int animation)
{
    const Spielfeld_Animation* a = Spielfeld_Animation_Zeile(animation);
    return a ? a->kontaktradius : 0.0f;
}

bool haelt_ball(int animation)
{
    const Spielfeld_Animation* a = Spielfeld_Animation_Zeile(animation);
    return a && a->link_animation != -1;
}

float ms_pro_phase(int animation)
{
    const Spielfeld_Animation* a = Spielfeld_Animation_Zeile(animation);
    return a ? a->ms_pro_phase : -1.0f;
}

// A diving save exists for the right and for the left; the left one is taken when the
// ball comes from the side that the foot point of its path lies on, as seen from the
// keeper.
bool links_hechten(float px, float py, float bx, float by, float q0x, float q0y)
{
    if (bx > px) {
        if (by > py) return px < q0x && (q0y <= py || by > q0y);
        return py >= q0y;
    }
    if (by > py) return py < q0y;
    return px >= q0x && (q0y >= py || by <= q0y);
}

// After a catch: the keeper bounces the ball now and then and punts or throws it out;
// the instructions queue behind the catch.
void ball_abgeben(Spielfeld_Daten* d, int k, int s, float ziel_z)
{
    Spielfeld_Objekt& ob = d->objekt[k];
    const Spielfeld_Spieler& e = d->spieler[k];
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    // The penalty area of the goal in whose half the ball is.
    const int h = ball.x <= static_cast<float>(SPIELFELD_MITTE_X) ? 0 : 1;
    const int tor_x = h == 0 ? 0 : SPIELFELD_LAENGE;
    const int g = Spielfeld_Geo.strafraum_x[h];
    int c = 0;
    if (KI_Zone_Gegner_Waehlen(d, s, tor_x, Spielfeld_Geo.strafraum_y1[h], g, Spielfeld_Geo.strafraum_y2[h], nullptr,
                               nullptr, nullptr, 0) < 1)
        c = SortMisch_Zufall(0, 2);
    if (c == 2 && e.anweisung[5] == 0) c = 0;
    if (c == 0 && e.anweisung[5] == 1) c = SortMisch_Zufall(1, 2);

    Anweisung& b = aktuell(ball);
    b.ziel_x = static_cast<float>(SPIELFELD_MITTE_X);
    b.ziel_y = static_cast<float>(SPIELFELD_MITTE_Y);

    const auto folgen = [&](int animation, int wiederholungen) {
        SetZSA(d, k, static_cast<float>(SPIELFELD_MITTE_X), static_cast<float>(SPIELFELD_MITTE_Y), ziel_z, 0.0f,
               animation, 0, ms_pro_phase(animation), 0, -1, 1, wiederholungen, 0, 1);
    };
    if (SortMisch_Zufall(0, 2) != 0) {
        if (SortMisch_Zufall(0, 1) != 0 || c == 1) {
            const int mal = SortMisch_Zufall(1, 3);
            folgen(ANIM_TW_AUFTICKEN, mal);
        }
    }
    if (c == 1) c = 2;
    if (c == 0) {
        folgen(ANIM_TW_ABSCHLAG, 1);
        ob.aktion = TORWART_ABSCHLAG;
    } else {
        folgen(ANIM_TW_ABWURF, 1);
        ob.aktion = TORWART_ABWURF;
    }
}

} // namespace

void KI_Torwart(Spielfeld_Daten* d, int k, int s, int)
{
    if (!d || k < 0 || k >= SPIELFELD_SPIELER) return;
    s = s ? 1 : 0;
    Spielfeld_Objekt& ob = d->objekt[k];
    const Spielfeld_Spieler& e = d->spieler[k];
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const Anweisung& bi = aktuell(ball);

    // ---- set-up ----
    ob.aktion = 0;
    const float px = ob.x, py = ob.y;
    float tx = px, ty = py, tz = 0.0f;
    int A = ANIM_SPRINT;
    float dauer = -1.0f;
    int wiederholungen = -1;
    int f = 0;
    float r = STANDARD_ABSTAND;
    bool raus = false, pruefen = false, abfangen = false, nah = false;

    const float Gx = static_cast<float>(d->tor_x[1 - s]), Gy = static_cast<float>(d->tor_y[1 - s]);
    const int g = Gx == 0.0f ? 0 : 1;
    const int h = d->ballhalter;
    const bool mit_halter = h >= 0 && h < SPIELFELD_SPIELER;
    const bool eigen = mit_halter && seite_von(h) == s;
    // Where the ball will be in a second; a slow ball is taken as staying on its y.
    float bx = ball.x + ball.vx;
    float by = bi.tempo >= 1000.0f ? ball.y + ball.vy : ball.y;
    const bool ueber_linie = (g == 0 && bx < 0.0f) || (g == 1 && bx > static_cast<float>(SPIELFELD_LAENGE));
    if (ueber_linie) {
        by = KI_Gerade_Y(bx, by, ball.x, ball.y, Gx);
        bx = Gx;
    }
    const float dG = ueber_linie ? abstand(Gx, Gy, bx, by) : abstand(Gx, Gy, ball.x, ball.y);
    const float dK = abstand(px, py, bx, by);
    const float gx = std::fabs(Gx - bx);
    float lauf = KI_Laufgeschwindigkeit(&e);
    float dh = 5000.0f;
    const float faehigkeit = static_cast<float>(e.faehigkeit[24]);

    if (eigen && d->empfang_merker[s] != k) {
        // His side has the ball: he moves up with it and may claim a ball played back.
        r = gx > 2500.0f ? 1300.0f : (gx < 2000.0f ? 325.0f : 650.0f);
        if (d->ball_empfaenger != -1 &&
            (d->empfang_wert > dK || (d->empfang_wert == -1.0f && d->empfang_merker[s] == -1)) &&
            d->phase == PHASE_SPIEL && d->ball_frei) {
            float weg = abstand(px, py, ball.x, ball.y);
            if (weg < 1500.0f) {
                int mx = static_cast<int>(tx), my = static_cast<int>(ty);
                float q = ball.z;
                const int t = KI_Ball_Treffpunkt(d, k, k, &weg, &lauf, &mx, &my, &q, 2500.0f);
                tx = static_cast<float>(mx);
                ty = static_cast<float>(my);
                if (t != -1 && d->naechster[s][0] == k) d->empfang_merker[s] = k;
            }
        }
    } else {
        // ---- coming out ----
        if (mit_halter) {
            const Spielfeld_Objekt& H = d->objekt[h];
            dh = abstand(H.x, H.y, ball.x, ball.y);
            float dg = dG;
            if (e.anweisung[6] == 0)
                dg -= 500.0f;
            else if (e.anweisung[6] == 1)
                dg += 500.0f;
            const int bedraengt = d->spieler[h].bedraengung;
            const bool im_strafraum = py > static_cast<float>(Spielfeld_Geo.strafraum_y1[g]) &&
                                      py < static_cast<float>(Spielfeld_Geo.strafraum_y2[g]);
            if (dg < 2.0f * faehigkeit ||
                (dg < 2500.0f && bedraengt < (dK < 600.0f ? 2 : 1) && !ueber_linie && im_strafraum)) {
                // Is the way from the ball to the goal free of his own players?
                int an_ball = 0;
                const int n = KI_Passweg_Zaehlen(d, k, OBJ_BALL, Gx, Gy, s, nullptr, nullptr, 350.0f, &an_ball, nullptr);
                if ((d->phase == PHASE_SPIEL && n < 2) || (n - an_ball < 2 && dG < 1000.0f)) {
                    const float quer = std::fabs(ball.x - Gx);
                    const int a = quer == 0.0f ? 0 : static_cast<int>(10.0f * std::fabs(ball.y - Gy) / quer);
                    if (a < 6 || dg < 1200.0f) raus = true;
                }
            }
        }
        if (dG == ELFMETER_ABSTAND) {
            raus = false;
        } else if (!raus) {
            if (dh > 300.0f && dG < 1200.0f) raus = true;
            // A high ball dropping in front of the goal.
            const float mitte1 = static_cast<float>(Spielfeld_Geo.strafraum_y1[g] + 1000);
            const float mitte2 = static_cast<float>(Spielfeld_Geo.strafraum_y2[g] - 1000);
            if (mitte1 < d->ball_ziel_y && d->ball_ziel_y < mitte2 && std::fabs(d->ball_ziel_x - Gx) < 800.0f &&
                ball.z > 400.0f)
                raus = true;
        }

        // ---- what coming out gives ----
        if (!raus) {
            if (dG < 5400.0f) r -= (5400.0f - dG) / 12.0f;
            if (2.0f * r >= gx) r = gx / 2.0f;
            if (dG == ELFMETER_ABSTAND) r = 80.0f;
            pruefen = ueber_linie;
        } else {
            float weg = abstand(px, py, ball.x, ball.y);
            float q = ball.z;
            int t;
            if (weg > 2500.0f || d->halter_am_ball == 0) {
                int mx = static_cast<int>(tx), my = static_cast<int>(ty);
                t = KI_Ball_Treffpunkt(d, k, k, &weg, &lauf, &mx, &my, &q, 2500.0f);
                tx = static_cast<float>(mx);
                ty = static_cast<float>(my);
            } else {
                t = static_cast<int>(weg);
                tx = ball.x;
                ty = ball.y;
                nah = weg < 800.0f;
                if (weg < 200.0f) {
                    tx = ball.x + ball.vx * 0.1f;
                    ty = ball.y + ball.vy * 0.1f;
                }
            }
            if (!eigen && static_cast<float>(t) > 4800.0f - 2.0f * faehigkeit) t = -1;
            if (t == -1) {
                pruefen = true;
                raus = false;
                r = gx / 10.0f;
                if (gx > 1500.0f) {
                    bx = Gx;
                    by = Gy;
                }
            } else {
                pruefen = q > 200.0f;
            }
        }

        // ---- save check ----
        if ((pruefen || (dK < 2500.0f && bi.tempo > 2200.0f)) && aktuell(ob).merker == 0 && ball.x >= 0.0f &&
            ball.x <= static_cast<float>(SPIELFELD_LAENGE)) {
            float qx = 0.0f, qy = 0.0f;
            float t3 = KI_Lot_Auf_Bahn(ball.x, ball.y, d->ball_ziel_x, d->ball_ziel_y, px, py, &qx, &qy);
            if (t3 == -1.0f)
                t3 = KI_Lot_Auf_Bahn(ball.x, ball.y, ball.x + 2.0f * ball.vx, ball.y + 2.0f * ball.vy, px, py, &qx,
                                     &qy);
            const float q0x = t3 == -1.0f ? 0.0f : qx, q0y = t3 == -1.0f ? 0.0f : qy;
            if (ueber_linie && t3 == -1.0f) {
                t3 = dK;
                qx = bx;
                qy = by;
            }
            if (t3 != -1.0f && bi.tempo != 0.0f) {
                float qh = ball.z;
                KI_Ballflug_Bis(d, k, abstand(ball.x, ball.y, qx, qy), bi.tempo, 300.0f, &qx, &qy, &qh);
                const bool dahinter = g == 1 ? (t3 > 50.0f && qx > static_cast<float>(SPIELFELD_LAENGE)) : qx < 0.0f;
                if (dahinter) {
                    qx = Gx;
                    qy = by;
                    qh = ball.z;
                    KI_Ballflug_Bis(d, k, abstand(ball.x, ball.y, qx, qy), bi.tempo, 300.0f, &qx, &qy, &qh);
                }
                // When the ball is there, and where he is by then.
                const float T = abstand(ball.x, ball.y, qx, qy) / bi.tempo;
                Spielfeld_Objekt kopie = ob;
                aktuell(kopie).ziel_x = qx;
                aktuell(kopie).ziel_y = qy;
                SetVel(&kopie, lauf);
                const float tK = abstand(px, py, qx, qy) / lauf;
                float mx = qx, my = qy;
                if (tK > T && T != 0.0f) {
                    mx = px + kopie.vx * T;
                    my = py + kopie.vy * T;
                }
                const float spalt = abstand(mx, my, qx, qy);
                if (T < 0.6f && mx >= -10.0f && mx <= static_cast<float>(SPIELFELD_LAENGE + 10)) {
                    int wahl = KI_Torwart_Parade_Waehlen(d, k, k, spalt, qh, T);
                    if (wahl != -1) {
                        if (kontaktradius(wahl) > 1.0f) {
                            const bool fangen = haelt_ball(wahl);
                            f = fangen ? 2 : 1;
                            if (links_hechten(px, py, ball.x, ball.y, q0x, q0y)) {
                                wahl += fangen ? 2 : 1;
                                f = -f;
                            }
                            ob.torwart_merker = 255;
                        }
                        A = wahl;
                        tz = 300.0f;
                        wiederholungen = 1;
                        dauer = ms_pro_phase(A);
                    }
                }
                if (mx >= -20.0f && mx <= static_cast<float>(SPIELFELD_LAENGE + 20) &&
                    (kontaktradius(A) > 1.0f || (dh < 600.0f && dG < 1000.0f))) {
                    abfangen = true;
                    tx = qx;
                    ty = qy;
                }
            }
        }
    }

    // ---- the penalty guess, and where he stands ----
    const bool eigene_haelfte =
        g == 0 ? ball.x <= static_cast<float>(SPIELFELD_MITTE_X) : ball.x > static_cast<float>(SPIELFELD_MITTE_X);
    const bool ball_rollt = ball.vx != 0.0f || ball.vy != 0.0f;
    if (d->torwart_standard != 0 && eigene_haelfte && !abfangen && ball_rollt) d->torwart_standard = 0;

    if (!abfangen || d->phase == PHASE_ELFERSCHIESSEN) {
        if (d->phase == PHASE_ELFMETER || d->phase == PHASE_ELFERSCHIESSEN) {
            r = 80.0f;
            raus = false;
        } else if (d->phase == PHASE_FREISTOSS) {
            r = 150.0f;
            raus = false;
        }
        if (!raus) {
            const float pfosten1 = static_cast<float>(Spielfeld_Geo.pfosten_links_y[g]);
            const float pfosten2 = static_cast<float>(Spielfeld_Geo.pfosten_rechts_y[g]);
            tx = g == 0 ? r : static_cast<float>(SPIELFELD_LAENGE) - r;
            ty = KI_Gerade_Y(ball.x, ball.y, Gx, by, tx);
            if (ty < pfosten1 || ty > pfosten2) {
                ty = KI_Gerade_Y(ball.x, ball.y, Gx, Gy, tx);
                ty = ty < pfosten1 ? pfosten1 : (ty > pfosten2 ? pfosten2 : ty);
            }
        }
        if (d->phase == PHASE_ECKE && !eigen)
            ty = ball.y < static_cast<float>(SPIELFELD_MITTE_Y) ? 3653.0f : 3153.0f;
        if (d->phase == PHASE_ELFERSCHIESSEN) {
            const float mx = static_cast<float>(SPIELFELD_MITTE_X), my = static_cast<float>(SPIELFELD_MITTE_Y);
            if (!eigene_haelfte && abstand(tx, ty, mx, my) > KREIS) {
                // The keeper who is not in goal waits in the centre circle.
                if (abstand(px, py, mx, my) <= KREIS) {
                    aktuell(ob).ziel_x = px;
                    aktuell(ob).ziel_y = py;
                    return;
                }
                // A broken random table must not hold the frame: the centre spot after enough tries.
                tx = mx;
                ty = my;
                for (int versuch = 0; versuch < 1000; ++versuch) {
                    const float x = 4500.0f + 10.0f * static_cast<float>(SortMisch_Zufall(0, 180));
                    const float y = 2503.0f + 10.0f * static_cast<float>(SortMisch_Zufall(0, 180));
                    if (abstand(x, y, mx, my) <= KREIS) {
                        tx = x;
                        ty = y;
                        break;
                    }
                }
            }
            ob.am_ball = 0;
        }
    }

    // A keeper who guessed the wrong side at a penalty goes the other way.
    if (eigene_haelfte && d->torwart_standard != 0 && ball_rollt) {
        ty = 2.0f * py - ty;
        if (f != 0) A += f;
    }

    KI_Spielfeld_Begrenzen(&tx, &ty);

    // Small steps near his place.
    const float dT = abstand(px, py, tx, ty);
    if (dT < 100.0f && A == ANIM_SPRINT && bi.tempo < 2600.0f) {
        lauf = abfangen && lauf > KLEINE_SCHRITTE_TEMPO ? lauf : KLEINE_SCHRITTE_TEMPO;
        if (dT < 10.0f) lauf = 0.0f;
        const float sx = std::fabs(px - tx), sy = std::fabs(py - ty);
        if (sx < 30.0f && 4.0f * sx < sy && sx + sy > 30.0f) {
            if (d->ball_zustand != 0 || d->phase == PHASE_JUBEL)
                lauf = 0.0f;
            else
                A = ANIM_TW_KLEINE_SCHRITTE;
        }
    }

    // ---- the instruction ----
    ob.glaett_rest = -1;
    SetZSA(d, k, std::trunc(tx), std::trunc(ty), std::trunc(tz), std::trunc(lauf), A, 0, dauer, 0, -1, 1,
           wiederholungen, 0, 1);
    Anweisung& jetzt = aktuell(ob);
    const Spielfeld_Animation* gewaehlt = Spielfeld_Animation_Zeile(A);
    if (jetzt.animation == ANIM_TW_KLEINE_SCHRITTE || jetzt.animation == ANIM_TW_FANGEN_STEHEND)
        jetzt.blick = OBJ_BALL;
    else if (gewaehlt && gewaehlt->kontakthoehe != 0.0f)
        jetzt.blick = -1;
    if (jetzt.animation == ANIM_TW_STEHEN && d->phase != PHASE_SPIEL && dK < 3000.0f && d->ball_zustand == 0 &&
        d->phase != PHASE_JUBEL)
        jetzt.animation = ANIM_TW_GESPANNT;

    if (haelt_ball(A)) ball_abgeben(d, k, s, std::trunc(tz));

    // ---- when he thinks again ----
    if (!eigen || ueber_linie) {
        if (dG > 3500.0f) {
            ob.reaktion = 0.5f;
            ob.entscheiden = 0;
        } else if (ueber_linie) {
            ob.reaktion = 1.0f;
        } else if (nah) {
            ob.reaktion = 1.0f;
            ob.entscheiden = 1;
        } else {
            ob.reaktion = 0.7f;
        }
    } else {
        ob.entscheiden = 0;
    }
}

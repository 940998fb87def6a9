#include "match/ki_angriff.h"
#include "match/ki_angriff_test.h"

#include "match/ki_routinen.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"

#include <cmath>

// A team-mate of the ball holder: a loose ball or a pass to him comes first (the one who
// gets there soonest claims it); otherwise he offers himself, into space ahead and away
// from the ball, into the box near goal, or ahead of the ball as an outlet, and drifts
// back to his zone when nothing calls him. He keeps onside, crowds the box at corners
// and keeps the distances restarts demand. One instruction at the end.

namespace {

int ruhe = 0;  // test seam: nobody moves

constexpr int P_ABSEITS = 1;
constexpr int P_ZONE = 50;
constexpr int P_LAUF = 70;
constexpr int P_BALL = 100;

bool ist_spieler(int k) { return k >= 0 && k < SPIELFELD_SPIELER; }

// Stops where he stands without a new instruction.
void stehen_bleiben(Spielfeld_Objekt& ob)
{
    Anweisung& a = aktuell(ob);
    ob.vx = ob.vy = 0.0f;
    a.ziel_x = ob.x;
    a.ziel_y = ob.y;
    a.tempo = 0.0f;
}

struct Angriff {
    Spielfeld_Daten* d;
    int p, s;
    Spielfeld_Objekt& ob;
    Spielfeld_Spieler& e;
    Spielfeld_Objekt& ball;
    Anweisung& BI;
    float px, py, bx, by;
    float gx, gy;  // the goal he attacks
    float dir;     // -1 when he attacks x = 10800
    float Gp, Gb, d_ball;
    float v;       // his run speed
    float margin;
    int n_opp = 0;
    // The choice so far.
    float tx, ty, u = 0.0f;
    int anim = ANIM_SPRINT;
    float rate = -1.0f;
    int prio = KI_P_KEINE;
    float r_t = 0.0f;
    bool claim = false;

    Angriff(Spielfeld_Daten* dd, int pp, int ss)
        : d(dd), p(pp), s(ss), ob(dd->objekt[pp]), e(dd->spieler[pp]), ball(dd->objekt[OBJ_BALL]),
          BI(aktuell(dd->objekt[OBJ_BALL]))
    {
        px = ob.x;
        py = ob.y;
        bx = ball.x;
        by = ball.y;
        gx = static_cast<float>(d->tor_x[s]);
        gy = static_cast<float>(d->tor_y[s]);
        dir = static_cast<float>(2 * (s ^ (d->seiten_getauscht ? 1 : 0)) - 1);
        tx = px;
        ty = py;
    }

    bool in_laufzone(float x, float y) const
    {
        return x >= static_cast<float>(e.laufzone[0]) && x <= static_cast<float>(e.laufzone[1]) &&
               y >= static_cast<float>(e.laufzone[2]) && y <= static_cast<float>(e.laufzone[3]);
    }
    bool im_gegnerischen_feld(float x) const
    {
        return s != (d->seiten_getauscht ? 1 : 0) ? x < SPIELFELD_MITTE_X : x > SPIELFELD_MITTE_X;
    }
    // Counts around him as if he stood at (x, y).
    int zaehlen_bei(float x, float y, int art, float r)
    {
        const float ax = ob.x, ay = ob.y;
        ob.x = x;
        ob.y = y;
        const int n = Spielfeld_Gegner_Zaehlen(d, p, art, r, 1, 0);
        ob.x = ax;
        ob.y = ay;
        return n;
    }

    void vorbereiten();
    void ball_holen();
    void anbieten();
    void zurueck_und_abseits();
    // The distance from where he is going to the ball.
    float ziel_zum_ball() const { return Util_Length(tx - bx, ty - by); }
    void freier_punkt(float r, int eigene_seite)
    {
        KI_Freien_Punkt_Suchen(d, p, p, OBJ_BALL, r, &tx, &ty, eigene_seite);
    }

    void standards();
    void in_den_strafraum();
    void einwurf_abstand(float dB);
    void vor_den_strafraum();
    void ecke_abstand(float dB);
    void anstoss_aufstellen(float dB);
    void in_den_mittelkreis();
    void freistoss_abstand(float dB);
    void verletzungspause();
    void ausgeben();
};

void Angriff::vorbereiten()
{
    e.ki_merker = 255;
    ob.aktion = 0;
    v = KI_Sprintgeschwindigkeit(&e, 0, d->einsatzwert[s]);
    n_opp = Spielfeld_Gegner_Zaehlen(d, p, 1 - s, 500.0f, 0, 1);
    e.bedraengung = n_opp;
    d_ball = Util_Length(bx - px, by - py);
    Gp = std::fabs(px - gx);
    Gb = std::fabs(bx - gx);
    margin = static_cast<float>((1000 - e.faehigkeit[FAEHIGKEIT_LAUFWEGE]) * 4);
    // Whoever marks him looks at him again.
    if (ist_spieler(e.gedeckt_von)) {
        d->spieler[e.gedeckt_von].ki_merker = static_cast<uint8_t>(p);
        d->objekt[e.gedeckt_von].entscheiden = 1;
    }
}

// A loose ball, or one played to him.
void Angriff::ball_holen()
{
    const bool empfaenger = d->ball_empfaenger == p;
    const float md = empfaenger ? 10800.0f : (d->phase == PHASE_SPIEL ? 4000.0f : 800.0f);
    float abstand = d_ball;
    int mx = static_cast<int>(d->ball_ziel_x), my = static_cast<int>(d->ball_ziel_y);
    float mh = 0.0f;
    int N = KI_Ball_Treffpunkt(d, p, p, &abstand, &v, &mx, &my, &mh, md);
    if (empfaenger || d->ball_empfaenger == -1) {
        d->empfang_wert = -1.0f;
        d->empfang_merker[s] = -1;
    }
    if (!((N != -1 && d_ball < md) || empfaenger)) {
        r_t = 0.8f;
        // A ball that has slowed down is not faster than it rolls.
        const float rollt = Util_Length(ball.vx, ball.vy);
        if ((std::fabs(ball.vx) + std::fabs(ball.vy)) * 1.1f < BI.tempo) BI.tempo = rollt;
        return;
    }
    claim = true;
    if (N != -1 && (d->empfang_wert == -1.0f || static_cast<float>(N) < d->empfang_wert)) {
        tx = static_cast<float>(mx);
        ty = static_cast<float>(my);
        u = v;
        prio = P_BALL;
        d->ball_empfaenger = p;
        d->empfang_wert = static_cast<float>(N);
        d->empfang_merker[s] = p;
        r_t = 0.001f;
    } else {
        if (N != -1) {
            tx = static_cast<float>(mx);
            ty = static_cast<float>(my);
            u = v;
        }
        if (empfaenger) {
            mx = static_cast<int>(d->ball_ziel_x);
            my = static_cast<int>(d->ball_ziel_y);
            r_t = 0.001f;
        }
    }

    // Near goal the receiver cuts across the ball's flight.
    Anweisung& I = aktuell(ob);
    float Fx = static_cast<float>(mx), Fy = static_cast<float>(my), dd = 0.0f;
    if (Gp < 1500.0f && empfaenger && I.merker == 0 && BI.tempo != 0.0f) {
        float fx = -1.0f, fy = -1.0f, lot;
        if (N == -1)
            lot = KI_Lot_Auf_Bahn(bx, by, bx + 1.5f * ball.vx, by + 1.5f * ball.vy, px, py, &fx, &fy);
        else
            lot = KI_Lot_Auf_Bahn(bx, by, bx + 2.0f * ball.vx, by + 2.0f * ball.vy, px - 0.18f * ball.vx,
                                  py - 0.18f * ball.vy, &fx, &fy);
        if (lot > 30.0f && lot < 3000.0f) {
            float dist = Util_Length(bx - fx, by - fy);
            KI_Ballflug_Bis(d, p, dist, BI.tempo, 220.0f, &fx, &fy, &mh);
            dist = Util_Length(bx - fx, by - fy);
            const float tb = dist / BI.tempo;
            const float d2 = Util_Length(fx - px, fy - py);
            float qx = fx;
            if (!(d2 / v <= tb || tb == 0.0f) && d2 > 0.0f) {
                qx = px + (fx - px) / d2 * v * tb;
                const float qy = py + (fy - py) / d2 * v * tb;
                dd = Util_Length(qx - fx, qy - fy);
            }
            Fx = fx;
            Fy = fy;
            if (tb < 0.8f && qx >= -10.0f && qx <= 10810.0f) {
                N = static_cast<int>(dist);
                mh = KI_HOEHE_QUER;
            }
            mx = static_cast<int>(fx);
            my = static_cast<int>(fy);
        }
    }

    // A header, volley or overhead kick that meets the ball.
    if (N != -1 && N < 1200 && (empfaenger || mh > 70.0f || mh < -210.0f) && I.merker == 0 && BI.tempo != 0.0f) {
        if (mh < 0.0f) {
            const float t = static_cast<float>(N) / BI.tempo + (ball.flug_zeit - ball.flug_start) / 1000.0f;
            mh = t * BI.steig_tempo - (981.0f - BI.tempo / 10.0f) * t * t;
        }
        r_t = 1.0f;
        const float tm = Util_Length(static_cast<float>(mx) - bx, static_cast<float>(my) - by) / BI.tempo;
        const float dG = Util_Length(px - gx, py - gy);
        const int a = KI_Abfang_Animation(d, p, p, dd, mh, tm, dG < 2300.0f, dG < 2900.0f);
        if (a != -1) {
            const Spielfeld_Animation* z = Spielfeld_Animation_Zeile(a);
            anim = a;
            rate = z ? z->ms_pro_phase : -1.0f;
            if (z && z->kontaktradius != 0.0f) {
                tx = Fx;
                ty = Fy;
                u = v * 130.0f / 100.0f;
                ob.glaett_rest = -1;
            }
        }
    }
}

// Runs that offer the holder a pass.
void Angriff::anbieten()
{
    const float dx_b = std::fabs(bx - px);
    if (!(dx_b < 1500.0f && (Gp < 4400.0f || std::fabs(static_cast<float>(e.laufzone[1]) - gx) < 5400.0f))) return;
    const float dy_c = std::fabs(py - SPIELFELD_MITTE_Y);
    const float weg = py > by ? 1.0f : -1.0f;
    // His own side around him is counted only here, where it is wanted: nothing since the
    // count of opponents has moved anybody.
    int eigene = Spielfeld_Gegner_Zaehlen(d, p, s, 500.0f, 0, 0);
    if (dx_b < 1200.0f && std::fabs(by - py) < 1200.0f) eigene += 4;

    const float x_von = static_cast<float>(e.laufzone[0]), x_bis = static_cast<float>(e.laufzone[1]);
    if ((n_opp + eigene > 0 && Gp > 2000.0f) || Gb > 6400.0f) {
        // Into space: 15 m forward and 10 m away from the ball's side, if it is less crowded.
        float cx = px - 1500.0f * dir, cy = py + 1000.0f * weg;
        if (x_von - margin <= cx && cx - margin <= x_bis) {
            KI_Spielfeld_Begrenzen(&cx, &cy);
            const int andere = zaehlen_bei(cx, cy, 1 - s, 500.0f);
            const int nah = zaehlen_bei(cx, cy, s, 400.0f) / 2;
            const int gedraenge = andere + nah;
            const int eigen = zaehlen_bei(cx, cy, s, 500.0f) + nah;
            if (gedraenge + eigen < n_opp + eigene) {
                tx = cx;
                ty = cy;
                u = v;
                prio = P_LAUF;
                r_t = 0.001f;
            }
            const float angriff_x = static_cast<float>(e.aktionszone[1]);
            if (prio < P_LAUF && std::fabs(angriff_x - gx) < Gp) {
                tx = angriff_x;
                ty = cy;
                u = v;
                r_t = 0.001f;
                prio = P_LAUF;
            }
        }
    } else if (Gp <= 2500.0f && Gb < 5400.0f) {
        // Into the box.
        if (Gb <= 3900.0f || dy_c <= 1500.0f) {
            const int z = SortMisch_Zufall(0, 40);
            ty = SPIELFELD_MITTE_Y + weg * static_cast<float>(2000 - 100 * z);
        } else {
            const int z = SortMisch_Zufall(2, 8);
            ty = SPIELFELD_MITTE_Y + weg * static_cast<float>(1701 - 100 * z);
        }
        const int z = SortMisch_Zufall(10, 20);
        tx = gx + 100.0f * dir * static_cast<float>(z);
        if (Spielfeld_Gegner_Zaehlen(d, p, s, 600.0f, 1, 0) < 2) {
            u = v;
            prio = P_LAUF;
        }
    }

    // An outlet 15 m ahead of the ball.
    if (tx == px && ty == py && dx_b < static_cast<float>(20 * d->taktik[s][5] + 500)) {
        const int j = 1 - (s ^ (d->seiten_getauscht ? 1 : 0));
        const float vorne = static_cast<float>(e.laufzone[j]);
        const int stufe = e.anweisung[3];
        if (Gb <= 3000.0f || stufe >= 3 || -dir * (tx - vorne) <= static_cast<float>(3000 - 500 * stufe)) {
            const int z = SortMisch_Zufall(0, 10);
            const float y1 = py + 100.0f * static_cast<float>(z - 5);
            ty = 2.0f * y1 - py;
            tx = bx - 1500.0f * dir;
            if (x_von - 500.0f - margin <= tx && tx <= x_bis + 500.0f + margin) {
                u = KI_Sprintgeschwindigkeit(&e, 0, d->einsatzwert[s]);
                prio = P_LAUF;
            }
        }
    }
    KI_Spielfeld_Begrenzen(&tx, &ty);
}

void Angriff::zurueck_und_abseits()
{
    const float zx = static_cast<float>(e.aktionszone[1]), zy = static_cast<float>(e.aktionszone[3]);
    if ((prio < P_ZONE || d->phase == PHASE_ANSTOSS || d->phase == PHASE_ABSTOSS) &&
        (!in_laufzone(tx, ty) || Util_Length(tx - zx, ty - zy) > 500.0f)) {
        tx = zx;
        ty = 2.0f * zy - py;
        const int z = SortMisch_Zufall(80, 100);
        u = static_cast<float>(z) * v / 100.0f;
        prio = P_ZONE;
    }
    // Onside: 150 cm behind the nearer of the offside line and the ball.
    const float linie = d->abseits_spieler;
    if (!claim && linie != 0.0f && std::fabs(tx - gx) < linie && Gp < Gb) {
        const float L = linie < Gb ? linie : Gb;
        tx = gx + dir * (L + 150.0f);
        if (u == 0.0f) {
            u = v;
            prio = P_ABSEITS;
        }
    }
}

// Restarts: at a free kick or a corner near goal he runs into the box; at every restart he
// keeps the distance the rules demand.
void Angriff::standards()
{
    in_den_strafraum();
    const float dB = Util_Length(px - bx, py - by);
    switch (d->phase) {
    case PHASE_EINWURF:
        einwurf_abstand(dB);
        break;
    case PHASE_ABSTOSS:
    case PHASE_ELFMETER:
        vor_den_strafraum();
        break;
    case PHASE_ECKE:
        ecke_abstand(dB);
        break;
    case PHASE_ANSTOSS:
        anstoss_aufstellen(dB);
        break;
    case PHASE_ELFERSCHIESSEN:
        in_den_mittelkreis();
        break;
    case PHASE_FREISTOSS:
        freistoss_abstand(dB);
        break;
    case PHASE_VERLETZUNG:
        verletzungspause();
        break;
    default:
        break;
    }
}

// A free kick or a corner within shooting range: a random spot in the box.
void Angriff::in_den_strafraum()
{
    if ((d->phase == PHASE_FREISTOSS || d->phase == PHASE_ECKE) &&
        Gp < static_cast<float>(30 * d->taktik[s][5] + 5000) && Gb < 2500.0f &&
        static_cast<int>(std::fabs(static_cast<float>(e.aktionszone[1]) - gx)) < 6400) {
        const int a = SortMisch_Zufall(0, 10);
        const int b = SortMisch_Zufall(0, 36);
        tx = gx + dir * static_cast<float>(100 * a + 800);
        ty = static_cast<float>(100 * b + 1603);
        u = v;
        prio = P_BALL;
    }
}

// A throw-in: 10 to 15 m from the ball he stays where he is; heading nearer than 10 m he
// goes to a free spot 10 m away.
void Angriff::einwurf_abstand(float dB)
{
    ob.am_ball = 0;
    if (dB > 990.0f && dB < 1500.0f) {
        stehen_bleiben(ob);
        u = 0.0f;
        prio = KI_P_KEINE;
    }
    if (prio != KI_P_KEINE && (ziel_zum_ball() < 1000.0f || dB < 1000.0f)) {
        freier_punkt(1000.0f, 1);
        u = v * 60.0f / 100.0f;
        r_t = 0.0f;
        prio = P_BALL;
    }
}

// A goal kick or a penalty: just outside the area; the taker waits while anybody stands
// within 50 cm of its line.
void Angriff::vor_den_strafraum()
{
    ob.am_ball = 0;
    const int h = bx > SPIELFELD_MITTE_X ? 1 : 0;
    const float links = 1632.0f + KI_STRAFRAUM_ABSTAND, rechts = 9168.0f - KI_STRAFRAUM_ABSTAND;
    if ((h == 0 && tx < links) || (h == 1 && tx > rechts)) {
        u = v;
        tx = h ? rechts : links;
        ty = py;
        anim = ANIM_SPRINT;
        prio = KI_P_ABSTAND;
        r_t = 0.0f;
    }
}

// A corner: 18 to 54 m from the ball he stays where he is; heading nearer than 18 m he
// goes to a free spot 18 m away.
void Angriff::ecke_abstand(float dB)
{
    ob.am_ball = 0;
    if (dB > 1790.0f && dB < 5400.0f) {
        stehen_bleiben(ob);
        u = 0.0f;
        prio = KI_P_KEINE;
    }
    if (prio != KI_P_KEINE && (ziel_zum_ball() < 1800.0f || dB < 1800.0f)) {
        freier_punkt(1800.0f, 0);
        u = v * 60.0f / 100.0f;
        anim = ANIM_SPRINT;
        prio = KI_P_ABSTAND;
        r_t = 0.0f;
    }
}

// A kick-off: back into his own half and out of the centre circle.
void Angriff::anstoss_aufstellen(float dB)
{
    ob.am_ball = 0;
    if (im_gegnerischen_feld(tx)) {
        if (im_gegnerischen_feld(px)) {
            tx = SPIELFELD_MITTE_X;
            ty = py;
            r_t = 0.0f;
        } else {
            tx = px;
            ty = py;
        }
        u = v;
        anim = ANIM_SPRINT;
        prio = KI_P_ABSTAND;
    }
    if (ziel_zum_ball() < 950.0f) {
        if (dB < 950.0f || im_gegnerischen_feld(px)) {
            freier_punkt(950.0f, 1);
            u = v;
            prio = KI_P_ABSTAND;
        } else {
            tx = std::trunc(px);
            ty = std::trunc(py);
            u = 0.0f;
            prio = KI_P_KEINE;
        }
    }
}

// The shoot-out: he waits in the centre circle; from outside he runs to a random spot in it.
void Angriff::in_den_mittelkreis()
{
    ob.am_ball = 0;
    const float mx = SPIELFELD_MITTE_X, my = SPIELFELD_MITTE_Y;
    if (Util_Length(px - mx, py - my) <= KI_ANSTOSSKREIS) {
        stehen_bleiben(ob);
        u = 0.0f;
        prio = KI_P_KEINE;
        return;
    }
    u = v;
    if (Util_Length(tx - mx, ty - my) > KI_ANSTOSSKREIS) {
        KI_Punkt_Im_Anstosskreis(mx, my, &tx, &ty);
        anim = ANIM_SPRINT;
        r_t = 0.0f;
    }
    prio = KI_P_ABSTAND;
}

// A free kick: 9.15 m or more from the ball he stays where he is; heading nearer he goes
// to a free spot 9.15 m away.
void Angriff::freistoss_abstand(float dB)
{
    ob.am_ball = 0;
    if (dB >= KI_ANSTOSSKREIS) {
        prio = KI_P_KEINE;
        stehen_bleiben(ob);
    } else if (ziel_zum_ball() < KI_ANSTOSSKREIS) {
        freier_punkt(915.0f, 0);
        u = v * 60.0f / 100.0f;
        anim = ANIM_SPRINT;
        r_t = 0.0f;
        prio = KI_P_ABSTAND;
    }
}

// While a player is treated everybody jogs, at a random pace.
void Angriff::verletzungspause()
{
    ob.am_ball = 0;
    const int kmh = SortMisch_Zufall(5, 8);
    v = u = static_cast<float>(kmh) * 1000.0f / 36.0f;
}

void Angriff::ausgeben()
{
    if (prio != KI_P_KEINE) {
        KI_Spielfeld_Begrenzen(&tx, &ty);
        const float nah = std::fabs(px - tx) + std::fabs(py - ty);
        if (prio < KI_P_ABSTAND && anim == ANIM_SPRINT && nah < 50.0f) u = nah >= 10.0f ? KI_SCHRITT_TEMPO : 0.0f;
        SetZSA(d, p, std::trunc(tx), std::trunc(ty), 0.0f, std::trunc(u), anim, 0, rate, 0, -1, 1, -1, 0, 1);
        Anweisung& I = aktuell(ob);
        if (I.animation == ANIM_FALLRUECKZIEHER) I.blick = OBJ_BALL;
    }
    ob.reaktion = r_t;
    ob.entscheiden = 0;
}

} // namespace

void KI_Angriff_Ruhe_Hook_Setzen(int an) { ruhe = an; }

void KI_Angriff(Spielfeld_Daten* d, int p)
{
    if (!d || !ist_spieler(p)) {
        Msg_Debug("KI_Angriff:%d\n", p);
        return;
    }
    const int s = seite_von(p);
    if (ruhe) {
        d->objekt[p].entscheiden = 0;
        return;
    }
    Angriff a(d, p, s);
    a.vorbereiten();
    if ((d->ball_frei && d->halter_am_ball == 0) || d->ball_empfaenger == p)
        a.ball_holen();
    else
        a.anbieten();
    a.zurueck_und_abseits();
    a.standards();
    a.ausgeben();
}

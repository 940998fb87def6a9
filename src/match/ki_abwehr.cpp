#include "match/ki_abwehr.h"
#include "match/ki_abwehr_test.h"

#include "match/ki_routinen.h"
#include "match/spielfeld.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"

#include <cmath>

// A defender climbs a ladder of wishes: slide in, chase the ball, cut out a pass, mark a
// man, meet a ball in his box, go back to his place. The highest rung that applies sets
// where he goes and a priority; lower rungs only act while the priority is below their
// own. Set pieces and restarts come last, because the distances the rules demand win
// over everything else. One instruction is issued at the end.

namespace {

int ruhe = 0;  // test seam: nobody moves

// Priorities of the ladder.
constexpr int P_TORNAH = 1;
constexpr int P_POSITION = 50;
constexpr int P_BALL_IN_ZONE = 60;
constexpr int P_ZONE = 65;
constexpr int P_DECKEN = 70;
constexpr int P_PASS_ABFANGEN = 80;
constexpr int P_BALL_ABFANGEN = 90;
constexpr int P_ANGRIFF = 100;

// A man-marker follows his man only while he stays within a third of the width of the
// middle line; out wide the zone takes over.
constexpr float MANNDECKUNG_BREITE = 2268.67f;

bool ist_spieler(int k) { return k >= 0 && k < SPIELFELD_SPIELER; }
float begrenzt(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The depth the side defends at, 0 (deep) to 4 (high), as the tactics hand it to each
// player with the other levels the depth sets.
int tiefe_stufe(const Spielfeld_Spieler& e) { return e.anweisung[2] > 4 ? 4 : e.anweisung[2]; }

// Stops where he stands without a new instruction.
void stehen_bleiben(Spielfeld_Objekt& ob)
{
    Anweisung& a = aktuell(ob);
    ob.vx = ob.vy = 0.0f;
    a.ziel_x = ob.x;
    a.ziel_y = ob.y;
    a.tempo = 0.0f;
}

// A high ball cut out across its flight: the point on the flight, and how far short of
// it he would arrive.
struct Querflug {
    float fx = -1.0f, fy = -1.0f;
    float verfehlt = 0.0f;
    bool quer = false;
};

struct Abwehr {
    Spielfeld_Daten* d;
    int p, s;
    Spielfeld_Objekt& ob;
    Spielfeld_Spieler& e;
    Spielfeld_Objekt& ball;
    Anweisung& BI;  // the ball's current instruction
    float G;        // x of the goal he defends
    float r;        // +1 when that goal lies at x = 0
    float Dball, Bg, Pg;
    int tiefe;
    float basis = 0.0f;
    bool sprint = false;
    // The choice so far.
    int prio = KI_P_KEINE;
    float tx, ty, tempo = 0.0f;
    int animation = ANIM_SPRINT;
    float rate = -1.0f;
    int flags = 0;
    float reaktion = 0.0f;
    // The step-up band along x.
    bool band = false;
    float band_lo = 0.0f, band_hi = static_cast<float>(SPIELFELD_LAENGE);

    Abwehr(Spielfeld_Daten* dd, int pp, int ss)
        : d(dd), p(pp), s(ss), ob(dd->objekt[pp]), e(dd->spieler[pp]), ball(dd->objekt[OBJ_BALL]),
          BI(aktuell(dd->objekt[OBJ_BALL]))
    {
        G = static_cast<float>(d->tor_x[1 - s]);
        r = G < static_cast<float>(SPIELFELD_MITTE_X) ? 1.0f : -1.0f;
        Dball = Util_Length(ball.x - ob.x, ball.y - ob.y);
        Bg = std::fabs(ball.x - G);
        Pg = std::fabs(ob.x - G);
        tiefe = tiefe_stufe(e);
        tx = ob.x;
        ty = ob.y;
    }

    float sprinttempo() const { return KI_Sprintgeschwindigkeit(&e, 0, d->einsatzwert[s]); }
    void sprinten()
    {
        basis = sprinttempo();
        sprint = true;
    }
    bool im_gegnerischen_feld(float x) const { return r > 0.0f ? x > SPIELFELD_MITTE_X : x < SPIELFELD_MITTE_X; }
    bool in_laufzone(float x, float y) const
    {
        return x >= static_cast<float>(e.laufzone[0]) && x <= static_cast<float>(e.laufzone[1]) &&
               y >= static_cast<float>(e.laufzone[2]) && y <= static_cast<float>(e.laufzone[3]);
    }
    void ziel(float x, float y, float v, int pr)
    {
        tx = x;
        ty = y;
        tempo = v;
        prio = pr;
    }

    void vorbereiten();
    void linie();
    void angreifen(int N, int mx, int my, float mh);
    bool graetsche_wagen(int N, const Anweisung& I);
    void graetsche_ansetzen();
    bool ball_jagen(int N) const;
    void pass_abfangen(int N, int mx, int my);
    void auf_den_ball_gehen(int N, int mx, int my);
    void quer_abfangen(const Anweisung& I, int& N, int& mx, int& my, float& mh, Querflug& q);
    void freien_ball_abfangen(int mx, int my);
    void am_treffpunkt_abfangen(const Anweisung& I, int N, int mx, int my, float mh, const Querflug& q);
    void decken();
    void position(int N, int mx, int my);
    void standard_strafraum();
    void neustart();
    void ausgeben();
};

void Abwehr::vorbereiten()
{
    ob.aktion = 0;
    e.bedraengung = Spielfeld_Gegner_Zaehlen(d, p, 1 - s, 600.0f, 1, 0);
    const bool pressing = d->taktik[s][10] != 0;
    basis = KI_Laufgeschwindigkeit(&e);
    const float schon = tiefe <= 1 ? 300.0f : 500.0f;
    if (pressing || (Dball < static_cast<float>(tiefe * 250 + 1000) && aktuell(ob).tempo > schon)) sprinten();
    if (pressing) {
        if (e.kondition > 50) e.kondition -= 50;
        if (e.ermuedung < 980) ++e.ermuedung;
    }
    if (Pg < static_cast<float>(tiefe * 300 + 1900)) prio = P_TORNAH;
}

// The offside trap: near the line of the furthest attackers, with the ball well in front,
// the back line steps up; while it does, a band keeps the defenders in front of that line.
void Abwehr::linie()
{
    const int falle = d->taktik[s][6];
    if (!d->abwehr_wert && falle) {
        if (SortMisch_Zufall(0, 2) < 2) {
            const float Lg = std::fabs(d->abwehrlinie_x - G);
            if (Bg < static_cast<float>(1000 * falle + 2400) && Pg - d->abseits_spieler < 500.0f &&
                Bg - Pg > 1000.0f && std::fabs(Lg - Pg) < 600.0f)
                KI_Linie_Aufruecken(d, s);
        }
    }
    if (!d->abwehr_wert || d->phase != PHASE_SPIEL) return;
    const float L = d->abwehrlinie_x;
    if (r > 0.0f) {
        if (L > SPIELFELD_MITTE_X || L + 150.0f >= Bg) {
            d->abwehr_wert = 0;
            return;
        }
        band_lo = L + 100.0f;
        if (ball.x - 200.0f <= band_lo) band_lo = ball.x - 350.0f;
        if (band_lo > 5100.0f) band_lo = 5100.0f;
        band_hi = static_cast<float>(SPIELFELD_LAENGE);
    } else {
        if (L < SPIELFELD_MITTE_X) {
            d->abwehr_wert = 0;
            return;
        }
        band_hi = L - 100.0f;
        if (ball.x + 200.0f > band_hi) band_hi = ball.x + 250.0f;
        if (band_hi < 5700.0f) band_hi = 5700.0f;
        band_lo = 0.0f;
    }
    band = true;
}

// Going for the ball: he slides in where he may; otherwise he chases it, or else cuts out
// a pass to a team-mate of the holder. A chase ends where he meets the ball: a high ball
// across his way is cut out in flight, a loose ball is intercepted, and a ball he meets
// in the air is headed or volleyed away. N is his run to the meeting point (mx, my), -1
// when there is none; mh the ball's height there.
void Abwehr::angreifen(int N, int mx, int my, float mh)
{
    const Anweisung& I = aktuell(ob);
    if (graetsche_wagen(N, I)) {
        graetsche_ansetzen();
        return;
    }
    if (!ball_jagen(N)) {
        pass_abfangen(N, mx, my);
        return;
    }
    auf_den_ball_gehen(N, mx, my);
    Querflug q;
    quer_abfangen(I, N, mx, my, mh, q);
    if (N == -1) {
        freien_ball_abfangen(mx, my);
        return;
    }
    am_treffpunkt_abfangen(I, N, mx, my, mh, q);
}

// Sliding in or poking the ball away: on a ball on the ground within his reach, by his
// tackling, his zeal and the side's commitment.
bool Abwehr::graetsche_wagen(int N, const Anweisung& I)
{
    const int h = d->ballhalter;
    const bool halter = ist_spieler(h);
    const int ew = d->einsatzwert[s];
    const int T = e.faehigkeit[FAEHIGKEIT_TACKLING] - e.staerke + 114 - 32 * e.einsatz;
    bool graetsche = false;
    if (ball.z < 50.0f && N == -1 && Dball < static_cast<float>(T) / 8.0f + 350.0f && I.merker == 0 &&
        !(halter && aktuell(d->objekt[h]).animation == ANIM_EINWURF)) {
        // Nobody slides in on a loose ball he is nearest to: he goes and gets it.
        if (halter || d->naechster[s][0] != p) {
            bool los = Bg < 3500.0f && halter && d->spieler[h].bedraengung == 0;
            if (!los) {
                const int eifrig = e.sonder[11] ? 1 : 0;
                los = SortMisch_Zufall(0, 3 - 2 * eifrig) == 0;
                if (los) los = SortMisch_Zufall(0, 99) < ew;
                if (los) los = SortMisch_Zufall(0, 99) < T;
            }
            if (los && e.sonder[9]) los = false;
            if (los && ew <= 70) los = SortMisch_Zufall(0, 100) < ew + ew / 3;
            graetsche = los;
        }
    }
    return graetsche;
}

void Abwehr::graetsche_ansetzen()
{
    ziel(ball.x + 0.3f * ball.vx, ball.y + 0.3f * ball.vy, basis * 170.0f / 100.0f, P_ANGRIFF);
    animation = Dball > 120.0f && ball.z < 10.0f ? ANIM_GRAETSCHE : ANIM_AUSKICKEN;
    // The slide plays at its own pace: a still picture would count as standing, and
    // the frame step would put the idle picture back before anybody was tackled.
    const Spielfeld_Animation* z = Spielfeld_Animation_Zeile(animation);
    rate = z ? z->ms_pro_phase : -1.0f;
    flags = 1;
}

// He chases the ball when it is close, or when it is loose and he is the nearest or the
// one who covers, with the ball near him or near his goal.
bool Abwehr::ball_jagen(int N) const
{
    bool jagd = N < 200 && Dball < 300.0f;
    if (!jagd && (d->naechster[s][0] == p || d->deckung[s] == p) && d->ball_frei) {
        const float nah = static_cast<float>(2000 - (1600 - 400 * tiefe));
        const float tief = static_cast<float>(4000 + 500 * (4 - tiefe) + 1000 - 20 * d->taktik[s][5]);
        jagd = Dball < nah || Bg < tief;
    }
    return jagd;
}

// Cutting out a pass to a team-mate of the holder; the nearest of his side claims it.
void Abwehr::pass_abfangen(int N, int mx, int my)
{
    if (N != -1 && d->ball_empfaenger != -1 && d->empfang_wert == -1.0f && d->empfang_merker[s] == -1 &&
        d->phase == PHASE_SPIEL && d->ball_frei) {
        ziel(static_cast<float>(mx), static_cast<float>(my), basis, P_PASS_ABFANGEN);
        if (d->naechster[s][0] == p) d->empfang_merker[s] = p;
    }
}

// The chase: at a sprint, to the ball when it is near, else to the meeting point.
void Abwehr::auf_den_ball_gehen(int N, int mx, int my)
{
    sprinten();
    prio = P_ANGRIFF;
    const float zum_treffpunkt = Util_Length(static_cast<float>(mx) - ob.x, static_cast<float>(my) - ob.y);
    if (Dball < 400.0f && (N == -1 || zum_treffpunkt < static_cast<float>(N))) {
        ziel(ball.x, ball.y, basis, P_ANGRIFF);
    } else if (N != -1 && mx >= 100 && mx <= 10700 && my >= 300 && my <= 6506) {
        ziel(static_cast<float>(mx), static_cast<float>(my), basis, P_ANGRIFF);
    } else {
        ziel(ball.x, ball.y, basis, P_ANGRIFF);
    }
    reaktion = 0.001f;
}

// A cross or a high ball may be cut out across its flight, between him and his goal: the
// point on the flight becomes the meeting point.
void Abwehr::quer_abfangen(const Anweisung& I, int& N, int& mx, int& my, float& mh, Querflug& q)
{
    if (N == -1 && I.merker == 0 && ball.z > 0.0f && BI.tempo != 0.0f) {
        float& fx = q.fx;
        float& fy = q.fy;
        const float e_lot = KI_Lot_Auf_Bahn(ball.x, ball.y, BI.ziel_x, BI.ziel_y, ob.x, ob.y, &fx, &fy);
        if (e_lot > 70.0f && e_lot < 1000.0f && std::fabs(fx - G) < Pg) {
            float h_f = ball.z;
            KI_Ballflug_Bis(d, p, Util_Length(fx - ball.x, fy - ball.y), BI.tempo, 220.0f, &fx, &fy, &h_f);
            const float tb = Util_Length(fx - ball.x, fy - ball.y) / BI.tempo;
            const float weg = Util_Length(fx - ob.x, fy - ob.y);
            float qx = fx, qy = fy;
            if (basis > 0.0f && weg / basis > tb && weg > 0.0f) {
                qx = ob.x + (fx - ob.x) / weg * basis * tb;
                qy = ob.y + (fy - ob.y) / weg * basis * tb;
                q.verfehlt = Util_Length(qx - fx, qy - fy);
            }
            if (tb < 0.4f && qx >= -10.0f && qx <= 10810.0f) {
                N = static_cast<int>(weg);
                mh = KI_HOEHE_QUER;
                q.quer = true;
                mx = static_cast<int>(fx);
                my = static_cast<int>(fy);
                ziel(fx, fy, basis, P_ANGRIFF);
            }
        }
    }
}

// A loose ball he cannot meet on its way: the nearest, or one close to it, runs to where
// he can intercept it.
void Abwehr::freien_ball_abfangen(int mx, int my)
{
    if (d->naechster[s][0] == p || Dball < static_cast<float>(tiefe * 50 + 300)) {
        int ix = 0, iy = 0;
        const int n = Util_Find_Intercept(ob.x, ob.y, basis * 130.0f / 100.0f, ball.x, ball.y, BI.ziel_x, BI.ziel_y,
                                          BI.tempo, 50.0f, 25.0f, -1.0f, 1, &ix, &iy,
                                          static_cast<float>(SPIELFELD_LAENGE), static_cast<float>(SPIELFELD_BREITE),
                                          1, 1);
        if (n != -1) {
            tx = static_cast<float>(ix);
            ty = static_cast<float>(iy);
        } else if (Spielfeld_Auf_Platz(static_cast<float>(mx), static_cast<float>(my))) {
            tx = static_cast<float>(mx);
            ty = static_cast<float>(my);
        }
        prio = P_BALL_ABFANGEN;
    }
}

// To the meeting point, which he covers for his side; a ball that arrives in the air is
// headed or volleyed away there.
void Abwehr::am_treffpunkt_abfangen(const Anweisung& I, int N, int mx, int my, float mh, const Querflug& q)
{
    d->deckung[s] = p;
    tx = static_cast<float>(mx);
    ty = static_cast<float>(my);
    prio = P_BALL_ABFANGEN;
    if (std::fabs(mh - ball.z) > 210.0f && I.merker == 0 && BI.tempo != 0.0f) {
        if (mh < 0.0f) {
            const float t = static_cast<float>(N) / BI.tempo + (ball.flug_zeit - ball.flug_start) / 1000.0f;
            mh = t * BI.steig_tempo - (981.0f - BI.tempo / 10.0f) * t * t;
        }
        const float tm = Util_Length(static_cast<float>(mx) - ball.x, static_cast<float>(my) - ball.y) / BI.tempo;
        // A defender heads or volleys it away; the overhead kick is left to the attackers.
        const int a = KI_Abfang_Animation(d, p, p, q.verfehlt, mh, tm, 0, 1);
        if (a != -1) {
            const Spielfeld_Animation* z = Spielfeld_Animation_Zeile(a);
            animation = a;
            rate = z ? z->ms_pro_phase : -1.0f;
            if (z && z->kontaktradius != 0.0f && q.quer) {
                tx = q.fx;
                ty = q.fy;
                tempo = basis * 130.0f / 100.0f;
                ob.glaett_rest = -1;
            }
            reaktion = 1.0f;
        }
    }
}

// Marking: his own man while the man stays central, else the best opponent in his box.
void Abwehr::decken()
{
    if (prio >= P_PASS_ABFANGEN) return;
    int m = e.ki_merker == 255 ? -1 : e.ki_merker;
    if (m == -1 && e.deckt != -1 && e.deckt != p) m = e.deckt;
    bool mann = false;
    if (ist_spieler(m) && seite_von(m) != s && d->spieler[m].status == SF_STATUS_FELD &&
        std::fabs(d->objekt[m].y - static_cast<float>(SPIELFELD_MITTE_Y)) <= MANNDECKUNG_BREITE)
        mann = true;
    int anzahl = 0;
    if (!mann) {
        m = -1;
        int rx = 0, ry = 0;
        const int prozent = 36 + 10 * tiefe - d->taktik[s][5] / 3;
        anzahl = KI_Zone_Gegner_Waehlen(d, s, e.laufzone[0], e.laufzone[2], e.laufzone[1], e.laufzone[3], &m, &rx,
                                        &ry, prozent);
    }
    if (!ist_spieler(m)) return;
    const Spielfeld_Objekt& g = d->objekt[m];
    const Anweisung& ga = g.anweisungen[g.slot & 3];
    float mark_x = g.x + 0.5f * g.vx, mark_y = g.y + 0.5f * g.vy;
    const float reichweite = static_cast<float>(500 * tiefe + 4000 + 1000 - 20 * d->taktik[s][5]);
    if (!mann && std::fabs(g.x - G) >= reichweite) return;

    int ix = 0, iy = 0;
    const int n = Util_Find_Intercept(ob.x, ob.y, basis, g.x, g.y, ga.ziel_x, ga.ziel_y, ga.tempo, 50.0f, 25.0f,
                                      -1.0f, 1, &ix, &iy, static_cast<float>(SPIELFELD_LAENGE),
                                      static_cast<float>(SPIELFELD_BREITE), 1, 1);
    if (n != -1) {
        ziel(static_cast<float>(ix) - 110.0f * r, static_cast<float>(iy), basis, P_DECKEN);
    } else if (anzahl > 1 || mann) {
        if (!mann && d->ball_empfaenger == m) {
            mark_x = ga.ziel_x;
            mark_y = ga.ziel_y;
        }
        ziel(mark_x - 110.0f * r, mark_y, basis, mann ? P_DECKEN : P_ZONE);
    } else {
        ziel(ga.ziel_x, ga.ziel_y, basis, P_DECKEN);
    }
    if (!sprint && Pg - 5000.0f > Bg) sprinten();
    tempo = basis;
}

// A ball in his box, else back to his place.
void Abwehr::position(int N, int mx, int my)
{
    if (prio < P_DECKEN && N != -1 && in_laufzone(ball.x, ball.y))
        ziel(static_cast<float>(mx), static_cast<float>(my), basis, P_BALL_IN_ZONE);

    if (prio < P_POSITION || d->phase == PHASE_ABSTOSS || d->phase == PHASE_ANSTOSS) {
        const float px = static_cast<float>(e.aktionszone[0]), py = static_cast<float>(e.aktionszone[2]);
        if (!in_laufzone(tx, ty) || Util_Length(tx - px, ty - py) > 500.0f) {
            float x = begrenzt(px, 1100.0f, 9700.0f);
            if (d->phase == PHASE_SPIEL && std::fabs(x - G) > Bg && std::fabs(x - ball.x) < 2000.0f)
                x = begrenzt(ball.x + 1000.0f * r, 500.0f, 10300.0f);
            const int z = SortMisch_Zufall(80, 100);
            ziel(x, 2.0f * py - ob.y, basis * static_cast<float>(z) / 100.0f, P_POSITION);
        }
    }
}

// At a corner or a free kick near his goal he takes a place in the box.
void Abwehr::standard_strafraum()
{
    if (d->phase != PHASE_FREISTOSS && d->phase != PHASE_ECKE) return;
    const float verteidigen = std::fabs(static_cast<float>(e.aktionszone[0]) - G);
    const float angreifen = std::fabs(static_cast<float>(e.aktionszone[1]) - G);
    const float weit = static_cast<float>(7000 - 30 * d->taktik[s][5] + 20 * d->taktik[1 - s][5]);
    if ((Pg < weit && Bg < 2500.0f && verteidigen < 5400.0f) || (Pg < 5000.0f && Bg < 3000.0f && angreifen < 5400.0f)) {
        const int a = SortMisch_Zufall(0, 10);
        const int b = SortMisch_Zufall(0, 36);
        ziel(G + r * static_cast<float>(800 + 100 * a), static_cast<float>(1603 + 100 * b), basis, P_ANGRIFF);
    }
}

// The distances a restart demands.
void Abwehr::neustart()
{
    const float dB = Util_Length(ob.x - ball.x, ob.y - ball.y);
    auto dT = [&] { return Util_Length(tx - ball.x, ty - ball.y); };
    auto freier_punkt = [&](float abstand, int eigene_seite, float v) {
        float x = tx, y = ty;
        KI_Freien_Punkt_Suchen(d, p, p, OBJ_BALL, abstand, &x, &y, eigene_seite);
        ziel(x, y, v, KI_P_ABSTAND);
        animation = ANIM_SPRINT;
        reaktion = 0.0f;
    };
    switch (d->phase) {
    case PHASE_EINWURF:
        if (dB > 990.0f && dB < 2000.0f) {
            stehen_bleiben(ob);
            prio = KI_P_KEINE;
            break;
        }
        if (dT() < 1000.0f) freier_punkt(1000.0f, 1, basis * 60.0f / 100.0f);
        if (prio != KI_P_KEINE) prio = KI_P_ABSTAND;
        break;
    case PHASE_ABSTOSS:
    case PHASE_ELFMETER: {
        // Just outside the area: the taker waits while anybody stands within 50 cm of its line.
        const int t = ball.x > SPIELFELD_MITTE_X ? 1 : 0;
        const float linie = static_cast<float>(Spielfeld_Geo.strafraum_x[t]) + (t ? -KI_STRAFRAUM_ABSTAND : KI_STRAFRAUM_ABSTAND);
        const bool drin = (t == 0 ? tx < linie : tx > linie) && ty > static_cast<float>(Spielfeld_Geo.strafraum_y1[t]) &&
                          ty < static_cast<float>(Spielfeld_Geo.strafraum_y2[t]);
        if (drin) {
            ziel(linie, ob.y, basis, KI_P_ABSTAND);
            animation = ANIM_SPRINT;
            reaktion = 0.0f;
        }
        break;
    }
    case PHASE_ECKE:
        if (dB > 1790.0f && dB < 5400.0f) {
            stehen_bleiben(ob);
            prio = KI_P_KEINE;
            break;
        }
        if (dT() < 1800.0f) freier_punkt(1800.0f, 0, basis * 60.0f / 100.0f);
        break;
    case PHASE_ANSTOSS:
        if (im_gegnerischen_feld(tx)) {
            // He goes back at his base pace: a target moved without a speed would leave
            // him standing in the other half, and the kick-off waits for him for ever.
            tx = im_gegnerischen_feld(ob.x) ? static_cast<float>(SPIELFELD_MITTE_X) : ob.x;
            tempo = basis;
            animation = ANIM_SPRINT;
            prio = KI_P_ABSTAND;
        }
        // One who stands in the centre circle leaves it first: on his way along the
        // centre line he would bump into the taker and his partner and stay there, and
        // the kick-off waits while three stand near the ball.
        if (dT() < 950.0f || dB < 950.0f) {
            if (dB >= 950.0f && !im_gegnerischen_feld(ob.x)) {
                stehen_bleiben(ob);
                prio = KI_P_KEINE;
            } else {
                freier_punkt(950.0f, 1, basis);
            }
        }
        break;
    case PHASE_ELFERSCHIESSEN: {
        const float mx = static_cast<float>(SPIELFELD_MITTE_X), my = static_cast<float>(SPIELFELD_MITTE_Y);
        if (Util_Length(ob.x - mx, ob.y - my) <= KI_ANSTOSSKREIS) {
            stehen_bleiben(ob);
            prio = KI_P_KEINE;
        } else {
            if (Util_Length(tx - mx, ty - my) > KI_ANSTOSSKREIS) {
                KI_Punkt_Im_Anstosskreis(mx, my, &tx, &ty);
                animation = ANIM_SPRINT;
                tempo = basis;
            }
            prio = KI_P_ABSTAND;
        }
        reaktion = 0.0f;
        break;
    }
    case PHASE_FREISTOSS: {
        if (Pg < 5000.0f && Bg < 3000.0f) {
            const int a = SortMisch_Zufall(0, 10);
            const int b = SortMisch_Zufall(0, 36);
            ziel(G + r * static_cast<float>(800 + 100 * a), static_cast<float>(1603 + 100 * b), basis, KI_P_ABSTAND);
        }
        const Anweisung& I = aktuell(ob);
        const bool laeuft = I.tempo > 0.0f && I.animation != -1;
        if (laeuft && Util_Length(I.ziel_x - ball.x, I.ziel_y - ball.y) >= KI_ANSTOSSKREIS) {
            prio = KI_P_KEINE;
        } else if (dT() < KI_ANSTOSSKREIS || prio <= P_TORNAH) {
            if (dB >= KI_ANSTOSSKREIS) {
                stehen_bleiben(ob);
                prio = KI_P_KEINE;
            } else {
                freier_punkt(915.0f, 0, basis * 80.0f / 100.0f);
            }
        }
        reaktion = 0.0f;
        break;
    }
    case PHASE_VERLETZUNG: {
        const int kmh = SortMisch_Zufall(5, 8);
        tempo = static_cast<float>(kmh) * 1000.0f / 36.0f;
        break;
    }
    default:
        break;
    }
    const int ph = d->phase;
    if ((ph >= PHASE_EINWURF && ph <= PHASE_ANSTOSS) || (ph >= PHASE_ELFMETER && ph <= PHASE_FREISTOSS)) ob.am_ball = 0;
}

void Abwehr::ausgeben()
{
    if (prio != KI_P_KEINE) {
        KI_Spielfeld_Begrenzen(&tx, &ty);
        const float nah = std::fabs(tx - ob.x) + std::fabs(ty - ob.y);
        if (nah < 50.0f) tempo = nah >= 10.0f ? KI_SCHRITT_TEMPO : 0.0f;
        SetZSA(d, p, tx, ty, 0.0f, tempo, animation, 0, rate, 0, -1, 1, -1, 0, flags);
    }
    ob.reaktion = reaktion;
    ob.entscheiden = 0;
    e.ki_merker = 255;
}

} // namespace

void KI_Linie_Aufruecken(Spielfeld_Daten* d, int s)
{
    if (!d || (s != 0 && s != 1)) {
        Msg_Debug("KI_Linie_Aufruecken:%d\n", s);
        return;
    }
    const float G = static_cast<float>(d->tor_x[1 - s]);
    const float Lg = std::fabs(d->abwehrlinie_x - G);
    const int chance = d->taktik_abgeleitet[s][6];
    for (int k = s * SPIELFELD_SEITE; k < (s + 1) * SPIELFELD_SEITE; ++k) {
        if (d->spieler[k].status != SF_STATUS_FELD) continue;
        Spielfeld_Objekt& ob = d->objekt[k];
        if (SortMisch_Zufall(0, 90) > chance) continue;
        const Anweisung& a = aktuell(ob);
        const bool hinter = std::fabs(ob.x - G) < Lg || (d->freistoss_wert[s] == 4 && std::fabs(a.ziel_x - G) < Lg);
        if (hinter && ob.aktion == 0) ob.entscheiden = 1;
    }
    d->abwehr_wert = 1;
}

void KI_Abwehr_Ruhe_Hook_Setzen(int an) { ruhe = an; }

void KI_Abwehr(Spielfeld_Daten* d, int p)
{
    if (!d || !ist_spieler(p)) {
        Msg_Debug("KI_Abwehr:%d\n", p);
        return;
    }
    const int s = seite_von(p);
    if (ruhe) {
        d->objekt[p].entscheiden = 0;
        return;
    }
    Spielfeld_Objekt& ob = d->objekt[p];
    // A busy instruction (a fall, a slide) plays out; he is asked again when it ends. A
    // picture held at his place is no such thing: it may never end, and he would stand
    // there, deaf to every restart, for the rest of the match.
    if (aktuell(ob).merker) {
        ob.abbrechen = 1;
        ob.entscheiden = 0;
        return;
    }
    Abwehr a(d, p, s);
    a.vorbereiten();
    a.linie();

    int N = -1;
    int mx = static_cast<int>(d->ball_ziel_x), my = static_cast<int>(d->ball_ziel_y);
    float mh = 0.0f;
    if (d->ball_frei) {
        float abstand = a.Dball;
        N = KI_Ball_Treffpunkt(d, p, p, &abstand, &a.basis, &mx, &my, &mh, 6000.0f);
    }
    a.angreifen(N, mx, my, mh);
    a.decken();
    a.position(N, mx, my);
    a.standard_strafraum();
    if (a.band && a.prio < P_BALL_ABFANGEN) {
        a.tx = begrenzt(a.tx, a.band_lo, a.band_hi);
        const int z = SortMisch_Zufall(80, 100);
        a.tempo = a.basis * static_cast<float>(z) / 100.0f;
    }
    a.neustart();
    a.ausgeben();
}

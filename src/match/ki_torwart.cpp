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

// Distances (cm) and speeds (cm/s) the keeper reads the play by.
constexpr float LANGSAMER_BALL = 1000.0f;       // below this speed a ball is taken as staying on its y
constexpr float KEIN_HALTER = 5000.0f;          // the holder's distance from the ball when nobody holds it
constexpr float AUFRUECKEN_WEIT_AB = 2500.0f;   // own ball this far from his line: he moves up far
constexpr float AUFRUECKEN_NAH_AB = 2000.0f;    // own ball nearer than this: he stays close to his line
constexpr float AUFRUECKEN_WEIT = 1300.0f;
constexpr float AUFRUECKEN_NAH = 325.0f;
constexpr float RUECKPASS_REICHWEITE = 1500.0f; // a ball played back to him within this is his
constexpr float TREFFPUNKT_REICHWEITE = 2500.0f;  // how far he runs to meet a ball
constexpr float ANWEISUNG_VERSATZ = 500.0f;     // his instruction has him come out this much later or sooner
constexpr float RAUS_REICHWEITE = 2500.0f;      // a holder within this of the goal can be met
constexpr float BEDRAENGT_NAH = 600.0f;         // the ball this near him: a pressed holder may still be met
constexpr float PASSWEG_BREITE = 350.0f;        // half width of the way from the ball to the goal
constexpr float TORNAH = 1000.0f;               // the ball this near the goal centre
constexpr float STEILER_WINKEL_NAH = 1200.0f;   // within this he comes out at any angle
constexpr float HALTER_WEG = 300.0f;            // the holder this far from the ball has lost it
constexpr float LOSER_BALL_NAH = 1200.0f;       // a loose ball this near the goal is his
constexpr float TORRAUM_RAND = 1000.0f;         // a dropping ball this far inside the box's sides ...
constexpr float TORRAUM_TIEFE = 800.0f;         // ... and this near the line is his
constexpr float HOHER_BALL = 400.0f;
constexpr float ZURUECK_AB = 5400.0f;           // nearer than this, the ball draws him back to his line
constexpr float ZURUECK_TEILER = 12.0f;
constexpr float ELFMETER_STAND = 80.0f;         // off his line at a penalty
constexpr float FREISTOSS_STAND = 150.0f;       // off his line at a free kick
constexpr float AM_BALL = 800.0f;               // coming out, the ball this near counts as at his feet
constexpr float DIREKT_AM_BALL = 200.0f;        // nearer: he goes where the ball is about to be
constexpr float VORHALT = 0.1f;                 // s
constexpr float TREFFPUNKT_GRENZE = 4800.0f;    // a meeting point further than this (less his skill) is too far
constexpr float LINIE_GRENZE = 1500.0f;         // a ball he cannot meet further off: he guards the goal centre
constexpr float FLACH = 200.0f;                 // a ball met higher than this needs a save
constexpr float SCHUSS_NAH = 2500.0f;           // a fast ball within this needs a save
constexpr float SCHUSS_TEMPO = 2200.0f;
constexpr float PARADE_HOEHE = 300.0f;          // the height his save is aimed at
constexpr float HINTER_LINIE = 50.0f;
constexpr float PARADE_ZEIT = 0.6f;             // s: a save only for a ball there sooner
constexpr float PARADE_RAND = 10.0f;            // a save only this far beyond the goal line at most
constexpr float ABFANG_RAND = 20.0f;            // nor an interception
constexpr float ABFANG_HALTER = 600.0f;         // a holder this near the ball close to goal: he goes in
constexpr float ECKE_VON_UNTEN_Y = 3653.0f;      // at a corner he stands by the post away from the flag
constexpr float ECKE_VON_OBEN_Y = 3153.0f;
constexpr float WARTEPLATZ_X = 4500.0f;         // the corner of the square in the circle he waits in
constexpr float WARTEPLATZ_Y = 2503.0f;
constexpr float KLEINE_SCHRITTE_AB = 100.0f;    // this near his place he takes small steps
constexpr float KLEINE_SCHRITTE_SCHUSS = 2600.0f;  // not against a ball faster than this
constexpr float STILL = 10.0f;                  // this near he stands still
constexpr float SEITWAERTS = 30.0f;             // sideways within this across, more than this in all
constexpr float GESPANNT_AB = 3000.0f;          // a dead ball this near: he crouches ready
constexpr float WEIT_WEG = 3500.0f;             // the ball further from goal: he thinks again sooner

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

// What the keeper sees at the start of his decision.
struct Lage {
    float px, py;           // where he stands
    float Gx, Gy;           // the centre of the goal he keeps
    int g;                  // 0 the goal at x = 0, 1 the other
    int h;                  // the ball holder
    bool mit_halter;        // somebody holds the ball
    bool eigen;             // his own side does
    bool ueber_linie;       // the ball will be over his goal line in a second
    float dG;               // the ball from the goal centre
    float dK;               // the ball from him
    float gx;               // the ball's x distance from his goal line
    float faehigkeit;       // his goalkeeping
};

// What he is about to do; the steps of his decision fill it in turn.
struct Plan {
    float tx, ty, tz = 0.0f;          // where he goes, and the height of a save
    float bx, by;                     // the point of the ball he guards against
    float lauf;                       // his speed
    int A = ANIM_SPRINT;
    float dauer = -1.0f;
    int wiederholungen = -1;
    int f = 0;                        // a save: 1 parry, 2 catch, negative to the left
    float r = STANDARD_ABSTAND;       // how far off his line he stands
    float dh = KEIN_HALTER;           // the holder's distance from the ball
    bool raus = false;                // he comes out to the ball
    bool pruefen = false;             // a save may be needed
    bool abfangen = false;            // he goes for the ball's path
    bool nah = false;                 // he is at the ball
};

Lage lage_lesen(const Spielfeld_Daten* d, int k, int s, const Anweisung& bi, Plan& P)
{
    const Spielfeld_Objekt& ob = d->objekt[k];
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    Lage L{};
    L.px = ob.x;
    L.py = ob.y;
    P.tx = L.px;
    P.ty = L.py;
    L.Gx = static_cast<float>(d->tor_x[1 - s]);
    L.Gy = static_cast<float>(d->tor_y[1 - s]);
    L.g = L.Gx == 0.0f ? 0 : 1;
    L.h = d->ballhalter;
    L.mit_halter = L.h >= 0 && L.h < SPIELFELD_SPIELER;
    L.eigen = L.mit_halter && seite_von(L.h) == s;
    // Where the ball will be in a second; a slow ball is taken as staying on its y.
    P.bx = ball.x + ball.vx;
    P.by = bi.tempo >= LANGSAMER_BALL ? ball.y + ball.vy : ball.y;
    L.ueber_linie = (L.g == 0 && P.bx < 0.0f) || (L.g == 1 && P.bx > static_cast<float>(SPIELFELD_LAENGE));
    if (L.ueber_linie) {
        P.by = KI_Gerade_Y(P.bx, P.by, ball.x, ball.y, L.Gx);
        P.bx = L.Gx;
    }
    L.dG = L.ueber_linie ? abstand(L.Gx, L.Gy, P.bx, P.by) : abstand(L.Gx, L.Gy, ball.x, ball.y);
    L.dK = abstand(L.px, L.py, P.bx, P.by);
    L.gx = std::fabs(L.Gx - P.bx);
    P.lauf = KI_Laufgeschwindigkeit(&d->spieler[k]);
    L.faehigkeit = static_cast<float>(d->spieler[k].faehigkeit[FAEHIGKEIT_TW_HERAUSLAUFEN]);
    return L;
}

// His side has the ball: he moves up with it and may claim a ball played back.
void aufruecken(Spielfeld_Daten* d, int k, int s, const Lage& L, Plan& P)
{
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    P.r = L.gx > AUFRUECKEN_WEIT_AB ? AUFRUECKEN_WEIT : (L.gx < AUFRUECKEN_NAH_AB ? AUFRUECKEN_NAH : STANDARD_ABSTAND);
    if (d->ball_empfaenger != -1 &&
        (d->empfang_wert > L.dK || (d->empfang_wert == -1.0f && d->empfang_merker[s] == -1)) &&
        d->phase == PHASE_SPIEL && d->ball_frei) {
        float weg = abstand(L.px, L.py, ball.x, ball.y);
        if (weg < RUECKPASS_REICHWEITE) {
            int mx = static_cast<int>(P.tx), my = static_cast<int>(P.ty);
            float q = ball.z;
            const int t = KI_Ball_Treffpunkt(d, k, k, &weg, &P.lauf, &mx, &my, &q, TREFFPUNKT_REICHWEITE);
            P.tx = static_cast<float>(mx);
            P.ty = static_cast<float>(my);
            if (t != -1 && d->naechster[s][0] == k) d->empfang_merker[s] = k;
        }
    }
}

// Whether he leaves his line for the ball: a holder near the goal with the way to it
// open, a loose ball close in, a high ball dropping in front of the goal.
bool raus_gehen(Spielfeld_Daten* d, int k, int s, const Lage& L, Plan& P)
{
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const Spielfeld_Spieler& e = d->spieler[k];
    bool raus = false;
    if (L.mit_halter) {
        const Spielfeld_Objekt& H = d->objekt[L.h];
        P.dh = abstand(H.x, H.y, ball.x, ball.y);
        float dg = L.dG;
        if (e.anweisung[6] == 0)
            dg -= ANWEISUNG_VERSATZ;
        else if (e.anweisung[6] == 1)
            dg += ANWEISUNG_VERSATZ;
        const int bedraengt = d->spieler[L.h].bedraengung;
        const bool im_strafraum = L.py > static_cast<float>(Spielfeld_Geo.strafraum_y1[L.g]) &&
                                  L.py < static_cast<float>(Spielfeld_Geo.strafraum_y2[L.g]);
        if (dg < 2.0f * L.faehigkeit ||
            (dg < RAUS_REICHWEITE && bedraengt < (L.dK < BEDRAENGT_NAH ? 2 : 1) && !L.ueber_linie && im_strafraum)) {
            // Is the way from the ball to the goal free of his own players?
            int an_ball = 0;
            const int n =
                KI_Passweg_Zaehlen(d, k, OBJ_BALL, L.Gx, L.Gy, s, nullptr, nullptr, PASSWEG_BREITE, &an_ball, nullptr);
            if ((d->phase == PHASE_SPIEL && n < 2) || (n - an_ball < 2 && L.dG < TORNAH)) {
                const float quer = std::fabs(ball.x - L.Gx);
                const int a = quer == 0.0f ? 0 : static_cast<int>(10.0f * std::fabs(ball.y - L.Gy) / quer);
                if (a < 6 || dg < STEILER_WINKEL_NAH) raus = true;
            }
        }
    }
    if (L.dG == ELFMETER_ABSTAND) return false;
    if (!raus) {
        if (P.dh > HALTER_WEG && L.dG < LOSER_BALL_NAH) raus = true;
        // A high ball dropping in front of the goal.
        const float mitte1 = static_cast<float>(Spielfeld_Geo.strafraum_y1[L.g]) + TORRAUM_RAND;
        const float mitte2 = static_cast<float>(Spielfeld_Geo.strafraum_y2[L.g]) - TORRAUM_RAND;
        if (mitte1 < d->ball_ziel_y && d->ball_ziel_y < mitte2 && std::fabs(d->ball_ziel_x - L.Gx) < TORRAUM_TIEFE &&
            ball.z > HOHER_BALL)
            raus = true;
    }
    return raus;
}

// Staying: he draws back towards his line as the ball comes nearer. Coming out: he runs
// to where he meets the ball, and gives up when that is too far.
void raus_oder_stellen(Spielfeld_Daten* d, int k, const Lage& L, Plan& P)
{
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    if (!P.raus) {
        if (L.dG < ZURUECK_AB) P.r -= (ZURUECK_AB - L.dG) / ZURUECK_TEILER;
        if (2.0f * P.r >= L.gx) P.r = L.gx / 2.0f;
        if (L.dG == ELFMETER_ABSTAND) P.r = ELFMETER_STAND;
        P.pruefen = L.ueber_linie;
        return;
    }
    float weg = abstand(L.px, L.py, ball.x, ball.y);
    float q = ball.z;
    int t;
    if (weg > TREFFPUNKT_REICHWEITE || d->halter_am_ball == 0) {
        int mx = static_cast<int>(P.tx), my = static_cast<int>(P.ty);
        t = KI_Ball_Treffpunkt(d, k, k, &weg, &P.lauf, &mx, &my, &q, TREFFPUNKT_REICHWEITE);
        P.tx = static_cast<float>(mx);
        P.ty = static_cast<float>(my);
    } else {
        t = static_cast<int>(weg);
        P.tx = ball.x;
        P.ty = ball.y;
        P.nah = weg < AM_BALL;
        if (weg < DIREKT_AM_BALL) {
            P.tx = ball.x + ball.vx * VORHALT;
            P.ty = ball.y + ball.vy * VORHALT;
        }
    }
    if (!L.eigen && static_cast<float>(t) > TREFFPUNKT_GRENZE - 2.0f * L.faehigkeit) t = -1;
    if (t == -1) {
        P.pruefen = true;
        P.raus = false;
        P.r = L.gx / 10.0f;
        if (L.gx > LINIE_GRENZE) {
            P.bx = L.Gx;
            P.by = L.Gy;
        }
    } else {
        P.pruefen = q > FLACH;
    }
}

// A shot or a ball into his area: where its path passes him, when it is there and where he
// can be by then; a save when it is close enough in time, and a run to the path when he
// can reach it.
void parade_pruefen(Spielfeld_Daten* d, int k, const Lage& L, const Anweisung& bi, Plan& P)
{
    Spielfeld_Objekt& ob = d->objekt[k];
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    if (!((P.pruefen || (L.dK < SCHUSS_NAH && bi.tempo > SCHUSS_TEMPO)) && aktuell(ob).merker == 0 &&
          ball.x >= 0.0f && ball.x <= static_cast<float>(SPIELFELD_LAENGE)))
        return;
    const float px = L.px, py = L.py;
    float qx = 0.0f, qy = 0.0f;
    float t3 = KI_Lot_Auf_Bahn(ball.x, ball.y, d->ball_ziel_x, d->ball_ziel_y, px, py, &qx, &qy);
    if (t3 == -1.0f)
        t3 = KI_Lot_Auf_Bahn(ball.x, ball.y, ball.x + 2.0f * ball.vx, ball.y + 2.0f * ball.vy, px, py, &qx, &qy);
    const float q0x = t3 == -1.0f ? 0.0f : qx, q0y = t3 == -1.0f ? 0.0f : qy;
    if (L.ueber_linie && t3 == -1.0f) {
        t3 = L.dK;
        qx = P.bx;
        qy = P.by;
    }
    if (t3 == -1.0f || bi.tempo == 0.0f) return;
    float qh = ball.z;
    KI_Ballflug_Bis(d, k, abstand(ball.x, ball.y, qx, qy), bi.tempo, PARADE_HOEHE, &qx, &qy, &qh);
    const bool dahinter = L.g == 1 ? (t3 > HINTER_LINIE && qx > static_cast<float>(SPIELFELD_LAENGE)) : qx < 0.0f;
    if (dahinter) {
        qx = L.Gx;
        qy = P.by;
        qh = ball.z;
        KI_Ballflug_Bis(d, k, abstand(ball.x, ball.y, qx, qy), bi.tempo, PARADE_HOEHE, &qx, &qy, &qh);
    }
    // When the ball is there, and where he is by then.
    const float T = abstand(ball.x, ball.y, qx, qy) / bi.tempo;
    Spielfeld_Objekt kopie = ob;
    aktuell(kopie).ziel_x = qx;
    aktuell(kopie).ziel_y = qy;
    SetVel(&kopie, P.lauf);
    const float tK = abstand(px, py, qx, qy) / P.lauf;
    float mx = qx, my = qy;
    if (tK > T && T != 0.0f) {
        mx = px + kopie.vx * T;
        my = py + kopie.vy * T;
    }
    const float spalt = abstand(mx, my, qx, qy);
    if (T < PARADE_ZEIT && mx >= -PARADE_RAND && mx <= static_cast<float>(SPIELFELD_LAENGE) + PARADE_RAND) {
        int wahl = KI_Torwart_Parade_Waehlen(d, k, k, spalt, qh, T);
        if (wahl != -1) {
            if (kontaktradius(wahl) > 1.0f) {
                const bool fangen = haelt_ball(wahl);
                P.f = fangen ? 2 : 1;
                if (links_hechten(px, py, ball.x, ball.y, q0x, q0y)) {
                    wahl += fangen ? 2 : 1;
                    P.f = -P.f;
                }
                ob.torwart_merker = 255;
            }
            P.A = wahl;
            P.tz = PARADE_HOEHE;
            P.wiederholungen = 1;
            P.dauer = ms_pro_phase(P.A);
        }
    }
    if (mx >= -ABFANG_RAND && mx <= static_cast<float>(SPIELFELD_LAENGE) + ABFANG_RAND &&
        (kontaktradius(P.A) > 1.0f || (P.dh < ABFANG_HALTER && L.dG < TORNAH))) {
        P.abfangen = true;
        P.tx = qx;
        P.ty = qy;
    }
}

// Where he stands when he does not go for the ball: on the line from the ball to his goal,
// r off his line and within the posts; at a penalty shoot-out the keeper not in goal waits
// in the centre circle. False when he stays where he is.
bool stellung(Spielfeld_Daten* d, int k, const Lage& L, bool eigene_haelfte, Plan& P)
{
    Spielfeld_Objekt& ob = d->objekt[k];
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    if (d->phase == PHASE_ELFMETER || d->phase == PHASE_ELFERSCHIESSEN) {
        P.r = ELFMETER_STAND;
        P.raus = false;
    } else if (d->phase == PHASE_FREISTOSS) {
        P.r = FREISTOSS_STAND;
        P.raus = false;
    }
    if (!P.raus) {
        const float pfosten1 = static_cast<float>(Spielfeld_Geo.pfosten_links_y[L.g]);
        const float pfosten2 = static_cast<float>(Spielfeld_Geo.pfosten_rechts_y[L.g]);
        P.tx = L.g == 0 ? P.r : static_cast<float>(SPIELFELD_LAENGE) - P.r;
        P.ty = KI_Gerade_Y(ball.x, ball.y, L.Gx, P.by, P.tx);
        if (P.ty < pfosten1 || P.ty > pfosten2) {
            P.ty = KI_Gerade_Y(ball.x, ball.y, L.Gx, L.Gy, P.tx);
            P.ty = P.ty < pfosten1 ? pfosten1 : (P.ty > pfosten2 ? pfosten2 : P.ty);
        }
    }
    if (d->phase == PHASE_ECKE && !L.eigen)
        P.ty = ball.y < static_cast<float>(SPIELFELD_MITTE_Y) ? ECKE_VON_UNTEN_Y : ECKE_VON_OBEN_Y;
    if (d->phase != PHASE_ELFERSCHIESSEN) return true;
    const float mx = static_cast<float>(SPIELFELD_MITTE_X), my = static_cast<float>(SPIELFELD_MITTE_Y);
    if (!eigene_haelfte && abstand(P.tx, P.ty, mx, my) > KREIS) {
        // The keeper who is not in goal waits in the centre circle.
        if (abstand(L.px, L.py, mx, my) <= KREIS) {
            aktuell(ob).ziel_x = L.px;
            aktuell(ob).ziel_y = L.py;
            return false;
        }
        // A broken random table must not hold the frame: the centre spot after enough tries.
        P.tx = mx;
        P.ty = my;
        for (int versuch = 0; versuch < 1000; ++versuch) {
            const float x = WARTEPLATZ_X + 10.0f * static_cast<float>(SortMisch_Zufall(0, 180));
            const float y = WARTEPLATZ_Y + 10.0f * static_cast<float>(SortMisch_Zufall(0, 180));
            if (abstand(x, y, mx, my) <= KREIS) {
                P.tx = x;
                P.ty = y;
                break;
            }
        }
    }
    ob.am_ball = 0;
    return true;
}

// Small steps near his place: slowly, sideways along his line with the ball in play.
void kleine_schritte(const Spielfeld_Daten* d, const Lage& L, float ball_tempo, Plan& P)
{
    const float dT = abstand(L.px, L.py, P.tx, P.ty);
    if (!(dT < KLEINE_SCHRITTE_AB && P.A == ANIM_SPRINT && ball_tempo < KLEINE_SCHRITTE_SCHUSS)) return;
    P.lauf = P.abfangen && P.lauf > KLEINE_SCHRITTE_TEMPO ? P.lauf : KLEINE_SCHRITTE_TEMPO;
    if (dT < STILL) P.lauf = 0.0f;
    const float sx = std::fabs(L.px - P.tx), sy = std::fabs(L.py - P.ty);
    if (sx < SEITWAERTS && 4.0f * sx < sy && sx + sy > SEITWAERTS) {
        if (d->ball_zustand != 0 || d->phase == PHASE_JUBEL)
            P.lauf = 0.0f;
        else
            P.A = ANIM_TW_KLEINE_SCHRITTE;
    }
}

// The new instruction, where he looks, and the release of a ball he catches.
void anweisung_geben(Spielfeld_Daten* d, int k, int s, const Lage& L, const Plan& P)
{
    Spielfeld_Objekt& ob = d->objekt[k];
    ob.glaett_rest = -1;
    SetZSA(d, k, std::trunc(P.tx), std::trunc(P.ty), std::trunc(P.tz), std::trunc(P.lauf), P.A, 0, P.dauer, 0, -1, 1,
           P.wiederholungen, 0, 1);
    Anweisung& jetzt = aktuell(ob);
    const Spielfeld_Animation* gewaehlt = Spielfeld_Animation_Zeile(P.A);
    if (jetzt.animation == ANIM_TW_KLEINE_SCHRITTE || jetzt.animation == ANIM_TW_FANGEN_STEHEND)
        jetzt.blick = OBJ_BALL;
    else if (gewaehlt && gewaehlt->kontakthoehe != 0.0f)
        jetzt.blick = -1;
    if (jetzt.animation == ANIM_TW_STEHEN && d->phase != PHASE_SPIEL && L.dK < GESPANNT_AB && d->ball_zustand == 0 &&
        d->phase != PHASE_JUBEL)
        jetzt.animation = ANIM_TW_GESPANNT;

    if (haelt_ball(P.A)) ball_abgeben(d, k, s, std::trunc(P.tz));
}

// When he thinks again.
void reaktion_setzen(Spielfeld_Objekt& ob, const Lage& L, const Plan& P)
{
    if (L.eigen && !L.ueber_linie) {
        ob.entscheiden = 0;
    } else if (L.dG > WEIT_WEG) {
        ob.reaktion = 0.5f;
        ob.entscheiden = 0;
    } else if (L.ueber_linie) {
        ob.reaktion = 1.0f;
    } else if (P.nah) {
        ob.reaktion = 1.0f;
        ob.entscheiden = 1;
    } else {
        ob.reaktion = 0.7f;
    }
}

} // namespace

void KI_Torwart(Spielfeld_Daten* d, int k, int s)
{
    if (!d || k < 0 || k >= SPIELFELD_SPIELER) return;
    s = s ? 1 : 0;
    Spielfeld_Objekt& ob = d->objekt[k];
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const Anweisung& bi = ball.anweisungen[ball.slot & 3];
    ob.aktion = 0;
    Plan P;
    const Lage L = lage_lesen(d, k, s, bi, P);

    if (L.eigen && d->empfang_merker[s] != k) {
        aufruecken(d, k, s, L, P);
    } else {
        P.raus = raus_gehen(d, k, s, L, P);
        raus_oder_stellen(d, k, L, P);
        parade_pruefen(d, k, L, bi, P);
    }

    // The penalty guess is dropped once the ball rolls in his half and he does not go for it.
    const bool eigene_haelfte =
        L.g == 0 ? ball.x <= static_cast<float>(SPIELFELD_MITTE_X) : ball.x > static_cast<float>(SPIELFELD_MITTE_X);
    const bool ball_rollt = ball.vx != 0.0f || ball.vy != 0.0f;
    if (d->torwart_standard != 0 && eigene_haelfte && !P.abfangen && ball_rollt) d->torwart_standard = 0;
    if ((!P.abfangen || d->phase == PHASE_ELFERSCHIESSEN) && !stellung(d, k, L, eigene_haelfte, P)) return;

    // A keeper who guessed the wrong side at a penalty goes the other way.
    if (eigene_haelfte && d->torwart_standard != 0 && ball_rollt) {
        P.ty = 2.0f * L.py - P.ty;
        if (P.f != 0) P.A += P.f;
    }

    KI_Spielfeld_Begrenzen(&P.tx, &P.ty);
    kleine_schritte(d, L, bi.tempo, P);
    anweisung_geben(d, k, s, L, P);
    reaktion_setzen(ob, L, P);
}

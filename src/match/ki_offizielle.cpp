/*
 * Steers the people around the match and the walk off the pitch by comparing where somebody is
 * with where he belongs. Each decision function handles one object, issues a run or an animation
 * through the small helpers if something has to change, and clears entscheiden at the end. The
 * bench functions share one table of seats: KI_Bank_Platz assigns the seat number that
 * KI_Ersatzspieler later reads from the player's entry. KI_Schiedsrichter leaves velocity and
 * merker in the state that KI_Schiedsrichter_Bereit asks for.
 */
#include "match/ki_offizielle.h"

#include "match/ki_routinen.h"
#include "match/spielfeld.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_wechsel.h"
#include "platform/sortmisch.h"

#include <cmath>

// The referee keeps near the play without standing in it: a few metres short of where
// the ball will be in a second, towards the half-way line and the middle of the pitch,
// never deeper than the penalty areas. The linesmen shadow the offside line along their
// touch lines, each in his half. The bench: eight seats per side beside the touch line;
// a substitute about to come on jogs to a warm-up point and warms up there, others sit;
// the coach sits at seat 7. At the end of a period every player walks to the tunnel
// and out of sight.

namespace {
constexpr int BANK_Y = -820;
// The x values rise in both rows, so the last seat is the nearest to the half-way line for side 0
// and the farthest from it for side 1.
constexpr int BANK_X[2][SPIELFELD_BANKPLAETZE] = {
    {3640, 3715, 3811, 3899, 3995, 4071, 4167, 4252},
    {5667, 5753, 5839, 5935, 6020, 6106, 6192, 6290},
};
constexpr float SPRINT = 830.0f;
constexpr float LAUFEN = 415.0f;
constexpr float TRAB = 430.0f;
constexpr float SCHLENDERN = 111.11f;  // 4 km/h
constexpr float AUSGANG_X = 5400.0f, AUSGANG_Y = -500.0f;
constexpr float WEG_Y = -4000.0f;  // out of sight behind the tunnel
constexpr float LINIE_Y[2] = {-20.0f, 6826.0f};


// Without a row the duration is 0, and the value is not rounded.
float ms_pro_phase(int animation)
{
    const Spielfeld_Animation* a = Spielfeld_Animation_Zeile(animation);
    return a ? a->ms_pro_phase : 0.0f;
}

// A run with the gait the speed chooses, the legs in step with the ground.
int laufen(Spielfeld_Daten* d, int o, float x, float y, float tempo, int wiederholungen, int flags, int offset = 0)
{
    return SetZSA(d, o, x, y, 0.0f, tempo, ANIM_SPRINT, 0, -1.0f, 0, -1, 1, wiederholungen, offset, flags);
}

// An animation at its own rate.
int spielen(Spielfeld_Daten* d, int o, float x, float y, float tempo, int animation, int wiederholungen, int flags,
            float phasendauer = -2.0f, int offset = 0)
{
    // The default is -2 because -1 already has a meaning for SetZSA: laufen passes it for legs in
    // step with the ground.
    if (phasendauer == -2.0f) phasendauer = ms_pro_phase(animation);
    return SetZSA(d, o, x, y, 0.0f, tempo, animation, 0, phasendauer, 0, -1, 1, wiederholungen, offset, flags);
}

void ball_ansehen(Spielfeld_Objekt& ob) { aktuell(ob).blick = OBJ_BALL; }

// Puts somebody on the seat at once, without a walk. Leftover smoothing is cleared so that it does
// not move him off again.
void hinsetzen(Spielfeld_Daten* d, int o, int x, int y, int animation, float phasendauer)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    spielen(d, o, fx, fy, 0.0f, animation, -1, 1, phasendauer);
    SetAnim(d, o, fx, fy, 0.0f);
    Spielfeld_Objekt& ob = d->objekt[o];
    ob.glaett_rest = 0;
    ball_ansehen(ob);
    ob.entscheiden = 0;
}

int sitz_animation(const Spielfeld_Objekt& ob) { return ob.torwart ? ANIM_TW_SITZT : ANIM_ERSATZ_SITZT; }

// Compared exactly, so even a centimetre beside the point counts as not there. The runs therefore
// have to end on the very same coordinates.
bool steht_auf(const Spielfeld_Objekt& ob, float x, float y) { return ob.x == x && ob.y == y; }

} // namespace

void KI_Bank_Punkt(int seite, int platz, int* x, int* y)
{
    seite = seite ? 1 : 0;
    // An invalid seat number becomes seat 0, so the result is a point on the bench in any case.
    if (platz < 0 || platz >= SPIELFELD_BANKPLAETZE) platz = 0;
    if (x) *x = BANK_X[seite][platz];
    if (y) *y = BANK_Y;
}

void KI_Bank_Platz(Spielfeld_Daten* d, int p, Spielfeld_Objekt*, float* x, float* y)
{
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) return;
    const int seite = p >= SPIELFELD_SEITE ? 1 : 0;
    // The seats of all bench players of his side are marked and the first gap is taken: with 0, 1
    // and 3 occupied he gets 2. If he already has the bench status himself, his old seat counts as
    // occupied too.
    bool belegt[SPIELFELD_BANKPLAETZE] = {};
    for (int k = seite * SPIELFELD_SEITE; k < (seite + 1) * SPIELFELD_SEITE; ++k)
        if (d->spieler[k].status == SF_STATUS_BANK && d->spieler[k].bankplatz < SPIELFELD_BANKPLAETZE)
            belegt[d->spieler[k].bankplatz] = true;
    int platz = 0;
    while (platz < SPIELFELD_BANKPLAETZE && belegt[platz]) ++platz;
    // With every seat occupied he shares seat 0.
    if (platz == SPIELFELD_BANKPLAETZE) platz = 0;
    d->spieler[p].bankplatz = static_cast<uint8_t>(platz);
    int bx = 0, by = 0;
    KI_Bank_Punkt(seite, platz, &bx, &by);
    if (x) *x = static_cast<float>(bx);
    if (y) *y = static_cast<float>(by);
}

void KI_Ersatzspieler(Spielfeld_Daten* d, int p, int sitzen)
{
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) return;
    Spielfeld_Objekt& ob = d->objekt[p];
    const int seite = p >= SPIELFELD_SEITE ? 1 : 0;
    const int c = d->spieler[p].bankplatz < SPIELFELD_BANKPLAETZE ? d->spieler[p].bankplatz : 0;
    int ix = 0, iy = 0;
    KI_Bank_Punkt(seite, c, &ix, &iy);
    const float sx = static_cast<float>(ix), sy = static_cast<float>(iy);
    if (sitzen) {
        // The seat number shifts y by as many centimetres, so seat 3 is at -817. The rate is that
        // of animation 2 and not of the sitting animation.
        hinsetzen(d, p, ix, iy + c, sitz_animation(ob), ms_pro_phase(2));
        return;
    }
    // The warm-up point lies beyond the bench towards the half-way line, staggered in
    // three rows.
    const float weit = static_cast<float>(150 * c + 500);
    const float wx = seite == 0 ? sx + weit : sx - weit;
    const float wy = sy + 80.0f + static_cast<float>(60 * (c % 3));
    const bool kommt = Spielfeld_Einwechsel_Platz(d, p, nullptr) != 0;
    const int jetzt = aktuell(ob).animation;
    const bool sitzt = jetzt == ANIM_ERSATZ_SITZT || jetzt == ANIM_TW_SITZT;
    // Only a mismatch between sitting and being called leads to a new way: a sitter who is called
    // gets up, and one who is up without being called goes back.
    if (sitzt && kommt) {
        laufen(d, p, wx, wy, TRAB, -1, 1);
        // Raised only from 0, so a substitution that has already got further is not set back.
        if (d->wechsel_stand[seite] == 0) d->wechsel_stand[seite] = d->wechsel_ki[seite] ? 2 : 1;
    } else if (!sitzt && !kommt && ob.aktiv) {
        if (steht_auf(ob, sx, sy)) {
            spielen(d, p, sx, sy, 0.0f, sitz_animation(ob), -1, 1, ms_pro_phase(2));
            ball_ansehen(ob);
        } else if (d->spieler[p].status & SF_STATUS_KARTEN) {
            laufen(d, p, 5400.0f, -1000.0f, TRAB, -1, 3);
        } else {
            Anweisung& a = aktuell(ob);
            if (a.merker == 2) a.merker = 0;
            // The run ends 20 cm short of the seat. If it was accepted, a second instruction
            // behind it covers the rest and ends exactly on the seat, where the test above then
            // lets him sit down.
            if (laufen(d, p, sx, sy + 20.0f, TRAB, -1, 3))
                spielen(d, p, sx, sy, 200.0f, 2, 1, 1, -2.0f, 1);
        }
    }
    if (steht_auf(ob, wx, wy) && !ob.torwart) {
        // One of three consecutive animations, repeated 3 to 8 times; he then chooses anew when he
        // next decides on the same spot.
        const int art = SortMisch_Zufall(0, 2);
        const int mal = SortMisch_Zufall(3, 8);
        spielen(d, p, wx, wy, 0.0f, ANIM_AUFWAERMEN + art, mal, 5);
    }
    ob.entscheiden = 0;
}

void KI_Trainer(Spielfeld_Daten* d, int o, int sitzen)
{
    if (!d || (o != OBJ_TRAINER && o != OBJ_TRAINER + 1)) return;
    int x = 0, y = 0;
    // The two coaches have neighbouring object numbers, so the difference is the side.
    KI_Bank_Punkt(o - OBJ_TRAINER, SPIELFELD_BANKPLAETZE - 1, &x, &y);
    if (sitzen) {
        hinsetzen(d, o, x, y, ANIM_TRAINER_SITZT, ms_pro_phase(ANIM_TRAINER_SITZT));
        return;
    }
    Spielfeld_Objekt& ob = d->objekt[o];
    if (!steht_auf(ob, static_cast<float>(x), static_cast<float>(y)))
        spielen(d, o, static_cast<float>(x), static_cast<float>(y), TRAB, ANIM_TRAINER_SITZT, -1, 2);
    ob.entscheiden = 0;
}

void KI_Schiedsrichter(Spielfeld_Daten* d, int o)
{
    if (!d || o != OBJ_SCHIRI) return;
    Spielfeld_Objekt& s = d->objekt[o];
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const float px = ball.x + ball.vx, py = ball.y + ball.vy;
    const float e = std::hypot(s.x - px, s.y - py);
    // A remnant below 10 cm/s is set to 0, because KI_Schiedsrichter_Bereit compares with exactly
    // 0.
    if (std::fabs(s.vx) < 10.0f) s.vx = 0.0f;
    if (std::fabs(s.vy) < 10.0f) s.vy = 0.0f;
    if (e > 700.0f) {
        float tempo = e < 2000.0f ? LAUFEN : SPRINT;
        // With the ball expected at 8000, 2000 he aims for 7600, 3000. The limits at the penalty
        // areas are applied to x afterwards.
        float tx = px > static_cast<float>(SPIELFELD_MITTE_X) ? px - 400.0f : px + 400.0f;
        const float links = static_cast<float>(Spielfeld_Geo.strafraum_x[0]);
        const float rechts = static_cast<float>(Spielfeld_Geo.strafraum_x[1]);
        tx = tx < links ? links : (tx > rechts ? rechts : tx);
        const float ty = py > static_cast<float>(SPIELFELD_MITTE_Y) ? py - 1000.0f : py + 1000.0f;
        const float rest = std::fabs(s.x - tx) + std::fabs(s.y - ty);
        // Close to the target he slows down so as not to run on the spot: 100 cm left means
        // strolling, less than 65 cm standing.
        if (rest < 150.0f) tempo = rest >= 65.0f ? SCHLENDERN : 0.0f;
        laufen(d, o, tx, ty, tempo, -1, 0);
    } else {
        Anweisung& a = aktuell(s);
        const Spielfeld_Animation* anim = Spielfeld_Animation_Zeile(a.animation);
        // An animation that sets merker would keep him from being ready. It is replaced by a
        // creeping run of a few centimetres, and merker is cleared first.
        if (anim && anim->merker_vorgabe) {
            a.merker = 0;
            laufen(d, o, s.x + 10.0f, s.y + 10.0f, 5.0f, -1, 0);
        }
        // The current instruction is fetched again, since laufen may have issued one since the
        // reference was taken.
        aktuell(s).merker = 0;
    }
    s.reaktion = 0.5f;
    s.entscheiden = 0;
}

bool KI_Schiedsrichter_Bereit(const Spielfeld_Daten* d)
{
    if (!d) return false;
    const Spielfeld_Objekt& s = d->objekt[OBJ_SCHIRI];
    const Anweisung& a = aktuell(s);
    // An instruction with speed 0 counts as standing even if some velocity is left.
    const bool steht = (s.vx == 0.0f && s.vy == 0.0f) || a.tempo == 0.0f;
    return steht && a.animation != ANIM_PFIFF && a.merker == 0;
}

void KI_Linienrichter(Spielfeld_Daten* d, int o)
{
    if (!d || (o != OBJ_LINIENRICHTER_1 && o != OBJ_LINIENRICHTER_2 && o != OBJ_OFFIZIELLER)) return;
    Spielfeld_Objekt& l = d->objekt[o];
    // Linesman 35 runs the half at x = 0, the others the half at x = 10800.
    const int h = o == OBJ_LINIENRICHTER_1 ? 0 : 1;
    float e = d->abseits_spieler;
    if (e == -1.0f) e = (h == 0 ? 0.0f : static_cast<float>(SPIELFELD_LAENGE)) - 4400.0f;
    // While sperre_a runs he gets no new way.
    if (l.sperre_a == 0.0f) {
        // The offside line is measured from the goal line of either half: 3000 means x = 3000 for
        // one linesman and 7800 for the other. Then it is limited to his half.
        const float ziel = h == 0 ? e : static_cast<float>(SPIELFELD_LAENGE) - e;
        const float von = h == 0 ? 0.0f : static_cast<float>(SPIELFELD_MITTE_X);
        const float bis = h == 0 ? static_cast<float>(SPIELFELD_MITTE_X) : static_cast<float>(SPIELFELD_LAENGE);
        const float tx = ziel < von ? von : (ziel > bis ? bis : ziel);
        if (std::fabs(l.x - ziel) > 200.0f) {
            const float linie = LINIE_Y[h];
            const float s = std::fabs(l.x - tx) + std::fabs(l.y - linie);
            // The distance to the touch line counts as well, so a linesman who has left it
            // returns. Under 80 cm he stands, under 150 he strolls, and from 800 cm along the line
            // he sprints.
            float tempo = 0.0f;
            if (s >= 150.0f)
                tempo = std::fabs(l.x - tx) >= 800.0f ? SPRINT : LAUFEN;
            else if (s >= 80.0f)
                tempo = SCHLENDERN;
            laufen(d, o, tx, linie, tempo, -1, 0);
        }
    }
    l.reaktion = 0.1f;
    l.entscheiden = 0;
}

void KI_Rauslaufen(Spielfeld_Daten* d, int p)
{
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) return;
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    // The first player to decide puts the ball back; the later ones find it on the spot and leave
    // its bounce alone.
    if (ball.x != static_cast<float>(SPIELFELD_MITTE_X) || ball.y != static_cast<float>(SPIELFELD_MITTE_Y)) {
        // The ball goes back to the centre spot and bounces there.
        SetAnim(d, OBJ_BALL, SPIELFELD_MITTE_X, SPIELFELD_MITTE_Y, 0.0f);
        ball.z = 0.0f;
        Anweisung& a = aktuell(ball);
        a.steig_tempo = 0.0f;
        ball.vx = ball.vy = 0.0f;
        a.tempo = 1.0f;
        const Spielfeld_Animation* b = Spielfeld_Animation_Zeile(ANIM_BALL);
        // The duration of a phase is scaled to a speed of 800, as the ball hardly moves along the
        // ground: with a nenn_tempo of 400 it is halved.
        a.phasendauer = b ? b->ms_pro_phase * b->nenn_tempo / 800.0f : 0.0f;
        SetSteig(d, OBJ_BALL, 1200.0f);
    }
    Spielfeld_Objekt& ob = d->objekt[p];
    const float v = KI_Laufgeschwindigkeit(&d->spieler[p]);
    const Anweisung& a = aktuell(ob);
    const bool geste = a.animation == ANIM_BEAMEN || a.animation == ANIM_TW_BEAMEN;
    // While a gesture runs this branch is taken and does nothing, so no run interrupts it. When it
    // is over, or at the tunnel, the player is put out of sight at once.
    if (steht_auf(ob, AUSGANG_X, AUSGANG_Y) || geste) {
        const Spielfeld_Animation* beamen = Spielfeld_Animation_Zeile(ANIM_BEAMEN);
        if (steht_auf(ob, AUSGANG_X, AUSGANG_Y) || (beamen && a.anim_phase >= beamen->phasen)) {
            SetAnim(d, p, AUSGANG_X, WEG_Y, 0.0f);
            ob.vx = ob.vy = 0.0f;
        }
    } else if (SortMisch_Zufall(0, 300) == 0) {
        spielen(d, p, ob.x, ob.y + 20.0f, 0.0f, ob.torwart ? ANIM_TW_BEAMEN : ANIM_BEAMEN, 1, 1);
    } else if (!steht_auf(ob, AUSGANG_X, WEG_Y)) {
        laufen(d, p, AUSGANG_X, AUSGANG_Y, v, -1, 1);
        ob.reaktion = 1.0f;
    }
    ob.entscheiden = 0;
}

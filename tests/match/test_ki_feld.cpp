// Field players off the ball on a bare pitch, with attackers and defenders put where
// each case needs them: whom a defender marks and where he stands against fixed
// attacking positions, how the back line steps up, when he slides in and when he
// chases, the distances he keeps at restarts; where a team-mate of the holder runs to
// offer himself, who claims a loose ball, and how attackers keep onside.
#include "match/ki_abwehr.h"
#include "match/ki_angriff.h"
#include "match/ki_routinen.h"
#include "match/spielfeld.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_bewegung_test.h"
#include "platform/sortmisch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Side 0 plays towards x = 10800 and defends the goal at x = 0; side 1 the other way.
struct Feld : ::testing::Test {
    std::unique_ptr<Spielfeld_Daten> platz = std::make_unique<Spielfeld_Daten>();
    Spielfeld_Daten* d = platz.get();

    int zufall_vorher = 0;  // the random table's place, given back for the tests after these

    void SetUp() override
    {
        zufall_vorher = SortMisch_Get_Index();
        std::memset(d, 0, sizeof *d);
        Spielfeld_Init();
        d->laengenfaktor = 1.0f;
        d->phase = PHASE_SPIEL;
        d->ballhalter = d->letzter_ballhalter = -1;
        d->ball_empfaenger = -1;
        d->empfang_wert = -1.0f;
        d->empfang_merker[0] = d->empfang_merker[1] = -1;
        d->deckung[0] = d->deckung[1] = -1;
        d->naechster[0][0] = d->naechster[1][0] = -1;
        d->tor_x[0] = SPIELFELD_LAENGE;
        d->tor_x[1] = 0;
        d->tor_y[0] = d->tor_y[1] = SPIELFELD_MITTE_Y;
        d->abwehrlinie_x = 5400.0f;
        for (int s = 0; s < 2; ++s) {
            d->einsatzwert[s] = 100;
            d->taktik[s][5] = 50;
        }
        for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
            Spielfeld_Spieler& e = d->spieler[i];
            e.spieler = -1;
            e.status = SF_STATUS_BANK;
            e.kondition = 10000;
            e.faehigkeit[7] = 500;
            e.faehigkeit[17] = 300;
            e.faehigkeit[19] = 500;
            e.staerke = 500;
            e.einsatz = 2;
            e.anweisung[2] = e.anweisung[3] = 2;
            e.ki_merker = 255;
            e.deckt = e.gedeckt_von = -1;
        }
        for (Spielfeld_Objekt& o : d->objekt) {
            o.aktiv = 1;
            for (Anweisung& a : o.anweisungen) {
                a.animation = -1;
                a.wiederholungen = -1;
            }
        }
        d->objekt[OBJ_BALL].ist_ball = 1;
        d->ball_frei = 1;
        ball_rollen(SPIELFELD_MITTE_X, SPIELFELD_MITTE_Y, SPIELFELD_MITTE_X, SPIELFELD_MITTE_Y, 0.0f);
        SortMisch_Set_Index(0, 0);
    }
    void TearDown() override
    {
        Spielfeld_Beenden();
        SortMisch_Set_Index(zufall_vorher, 0);
    }
    // A fresh pitch for the next case of a table.
    void neu()
    {
        TearDown();
        SetUp();
    }

    // Puts k on the pitch at (x, y), standing; his box and home points around (x, y)
    // unless a case sets them.
    void stellen(int k, float x, float y)
    {
        Spielfeld_Spieler& e = d->spieler[k];
        e.status = SF_STATUS_FELD;
        Spielfeld_Objekt& ob = d->objekt[k];
        ob.x = x;
        ob.y = y;
        ob.vx = ob.vy = 0.0f;
        Anweisung& a = ob.anweisungen[ob.slot & 3];
        a.ziel_x = x;
        a.ziel_y = y;
        a.tempo = 0.0f;
        a.animation = ANIM_STEHEN;
        zone(k, x - 1000.0f, x + 1000.0f, y - 1000.0f, y + 1000.0f, x, x, y, y);
    }
    void zone(int k, float x1, float x2, float y1, float y2, float vx, float ax, float vy, float ay)
    {
        Spielfeld_Spieler& e = d->spieler[k];
        e.laufzone[0] = static_cast<int32_t>(x1);
        e.laufzone[1] = static_cast<int32_t>(x2);
        e.laufzone[2] = static_cast<int32_t>(y1);
        e.laufzone[3] = static_cast<int32_t>(y2);
        e.aktionszone[0] = static_cast<int32_t>(vx);
        e.aktionszone[1] = static_cast<int32_t>(ax);
        e.aktionszone[2] = static_cast<int32_t>(vy);
        e.aktionszone[3] = static_cast<int32_t>(ay);
    }
    // k runs from where he stands towards (x, y) at speed v.
    void laufen(int k, float x, float y, float v)
    {
        Spielfeld_Objekt& ob = d->objekt[k];
        Anweisung& a = ob.anweisungen[ob.slot & 3];
        a.ziel_x = x;
        a.ziel_y = y;
        a.tempo = v;
        SetVel(&ob, v);
        ob.dvx = ob.dvy = 0.0f;
    }
    void ball_rollen(float x, float y, float zx, float zy, float tempo)
    {
        SetAnim(d, OBJ_BALL, x, y, 0.0f);
        SetSteig(d, OBJ_BALL, 0.0f);
        SetZiel(d, OBJ_BALL, zx, zy, 0.0f, 0, 0);
        SetSpeed(d, OBJ_BALL, tempo, 0);
        const Spielfeld_Objekt& b = d->objekt[OBJ_BALL];
        d->ball_ziel_x = x + b.vx;
        d->ball_ziel_y = y + b.vy;
    }
    // H of side s holds the ball at his feet.
    void halten(int H, float x, float y)
    {
        stellen(H, x, y);
        ball_rollen(x, y, x, y, 0.0f);
        d->ballhalter = d->letzter_ballhalter = static_cast<int8_t>(H);
        d->halter_am_ball = 1;
    }
    const Anweisung& anweisung(int k) const { return d->objekt[k].anweisungen[d->objekt[k].slot & 3]; }
};

// Where a defender of the side defending x = 0 goes against attackers standing or running
// at fixed places: goal-side of the man he picks up in his box, of his own man while that
// man stays central, back to his place when nobody is there to mark.
TEST_F(Feld, ADefenderMarksGoalSideOfTheAttackerHePicksUp)
{
    constexpr int V = 4, A = 20, B = 21, H = 26;
    struct Fall {
        const char* was;
        float ax, ay;        // attacker A (-1: not on the pitch)
        float a_zx, a_v;     // A runs along y towards x = a_zx at a_v (0: stands)
        float bx, by;        // attacker B, V's own man (-1: none)
        float vx, vy;        // the defender
        float zx, zy;        // where he goes; zx -1: somewhere goal-side of A on A's line
        int stufe = 2;       // his depth level
        int taktik = 50;     // the side's defensive depth
    } const faelle[] = {
        {"zone", 2000.0f, 3200.0f, 0.0f, 0.0f, -1.0f, -1.0f, 2500.0f, 3000.0f, 1890.0f, 3200.0f},
        {"running man in the zone", 2800.0f, 3200.0f, 500.0f, 600.0f, -1.0f, -1.0f, 2500.0f, 3000.0f, -1.0f, 3200.0f},
        {"own man central", 2000.0f, 3200.0f, 0.0f, 0.0f, 5000.0f, 4000.0f, 2500.0f, 3000.0f, 4890.0f, 4000.0f},
        {"own man wide: the zone", 2000.0f, 3200.0f, 0.0f, 0.0f, 5000.0f, 6000.0f, 2500.0f, 3000.0f, 1890.0f, 3200.0f},
        {"nobody to mark", -1.0f, -1.0f, 0.0f, 0.0f, -1.0f, -1.0f, 3500.0f, 3800.0f, 2500.0f, 2200.0f},
        // Deep and low: the zone reaches 3000 cm from goal, his box to x 4410.
        {"attacker beyond reach", 3500.0f, 3000.0f, 0.0f, 0.0f, -1.0f, -1.0f, 3500.0f, 3800.0f, 2500.0f, 2200.0f, 0, 100},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        neu();
        halten(H, 6500.0f, 3400.0f);
        stellen(V, f.vx, f.vy);
        zone(V, 1500.0f, 4500.0f, 2000.0f, 4500.0f, 2500.0f, 6000.0f, 3000.0f, 3000.0f);
        if (f.ax >= 0.0f) {
            stellen(A, f.ax, f.ay);
            if (f.a_v > 0.0f) laufen(A, f.a_zx, f.ay, f.a_v);
        }
        if (f.bx >= 0.0f) {
            stellen(B, f.bx, f.by);
            d->spieler[V].deckt = B;
        }
        d->spieler[V].anweisung[2] = static_cast<uint8_t>(f.stufe);
        d->taktik[0][5] = static_cast<uint8_t>(f.taktik);

        KI_Abwehr(d, V);
        const Anweisung& a = anweisung(V);
        EXPECT_EQ(d->objekt[V].entscheiden, 0);
        EXPECT_EQ(d->spieler[V].ki_merker, 255);
        EXPECT_GT(a.tempo, 0.0f);
        EXPECT_FLOAT_EQ(a.ziel_y, f.zy);
        if (f.zx >= 0.0f) {
            EXPECT_FLOAT_EQ(a.ziel_x, f.zx);
        } else {
            // He meets the runner's line ahead of him and stands 110 cm nearer his goal.
            EXPECT_LT(a.ziel_x, d->objekt[A].x - 110.0f);
            EXPECT_GE(a.ziel_x, f.a_zx - 110.0f);
        }
    }
}

// With the offside trap the back line steps up: the players behind the attackers' front
// line are asked to decide, and while the step-up runs the defenders keep in front of
// that line (behind the ball when it comes close). The ball behind the line ends it.
TEST_F(Feld, TheBackLineStepsUpInFrontOfTheFurthestAttackers)
{
    constexpr int V1 = 3, V2 = 4, V3 = 5, V4 = 6;
    stellen(V1, 1500.0f, 2000.0f);
    stellen(V2, 2300.0f, 3000.0f);
    stellen(V3, 3000.0f, 4000.0f);  // already in front of the line
    stellen(V4, 1800.0f, 5000.0f);
    d->objekt[V4].aktion = 21;      // busy with a set-piece task
    d->abwehrlinie_x = 2400.0f;
    d->taktik_abgeleitet[0][6] = 100;
    KI_Linie_Aufruecken(d, 0);
    EXPECT_EQ(d->abwehr_wert, 1);
    EXPECT_EQ(d->objekt[V1].entscheiden, 1);
    EXPECT_EQ(d->objekt[V2].entscheiden, 1);
    EXPECT_EQ(d->objekt[V3].entscheiden, 0);
    EXPECT_EQ(d->objekt[V4].entscheiden, 0);

    // A defender on his way back to his place at x 1500 (or 9300 for the other side).
    struct Fall {
        const char* was;
        int seite;
        float linie, ball_x;
        int laeuft;     // abwehr_wert afterwards
        float ziel_x;   // the x he goes to
    } const faelle[] = {
        {"band in front of the line", 0, 2400.0f, 4500.0f, 1, 2500.0f},
        {"ball near the line: behind the ball", 0, 2400.0f, 2600.0f, 1, 2250.0f},
        {"ball behind the line ends it", 0, 2400.0f, 2500.0f, 0, 1500.0f},
        {"line in the other half ends it", 0, 5500.0f, 8000.0f, 0, 1500.0f},
        {"the other side, mirrored", 1, 8400.0f, 6300.0f, 1, 8300.0f},
        {"the other side, ball near the line", 1, 8400.0f, 8250.0f, 1, 8500.0f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        neu();
        const int V = f.seite ? 20 : 4;
        const float heim = f.seite ? 9300.0f : 1500.0f;
        stellen(V, f.seite ? 7800.0f : 3000.0f, 3400.0f);
        zone(V, heim - 500.0f, heim + 500.0f, 2400.0f, 4400.0f, heim, heim, 3400.0f, 3400.0f);
        halten(f.seite ? 10 : 30, f.ball_x, 3400.0f);
        d->abwehrlinie_x = f.linie;
        d->abwehr_wert = 1;
        KI_Abwehr(d, V);
        EXPECT_EQ(d->abwehr_wert, f.laeuft);
        EXPECT_FLOAT_EQ(anweisung(V).ziel_x, f.ziel_x);
    }
}

// Next to a holder with nobody pressing him near goal a defender slides in (or pokes the
// ball away when it is at his feet); with the no-sliding attribute he does not. The
// player nearest a loose ball never slides: he sprints to it and presses.
TEST_F(Feld, ADefenderSlidesInOnAnUnpressedHolderAndChasesALooseBall)
{
    constexpr int V = 4, H = 20;
    struct Fall {
        const char* was;
        float vx;            // the defender, at y 3400; the holder and ball at x 2000
        int keine_graetsche;
        int animation;       // -1: no tackle
    } const faelle[] = {
        {"slides in", 2300.0f, 0, ANIM_GRAETSCHE},
        {"pokes it away", 2100.0f, 0, ANIM_AUSKICKEN},
        {"never slides", 2300.0f, 1, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        neu();
        halten(H, 2000.0f, 3400.0f);
        d->ball_frei = 0;  // carried: no meeting point
        stellen(V, f.vx, 3400.0f);
        d->spieler[V].sonder[9] = static_cast<uint8_t>(f.keine_graetsche);
        KI_Abwehr(d, V);
        const Anweisung& a = anweisung(V);
        if (f.animation >= 0) {
            EXPECT_EQ(a.animation, f.animation);
            EXPECT_FLOAT_EQ(a.ziel_x, 2000.0f);
            const float basis = KI_Laufgeschwindigkeit(&d->spieler[V]);
            EXPECT_NEAR(a.tempo, basis * 1.7f, 0.5f);
            // The slide plays: a still picture would be taken for standing and replaced
            // by an idle one before the body contact ever saw it.
            EXPECT_GT(a.phasendauer, 0.0f);
            const int phase = a.anim_phase;
            for (int t = 0; t < 4; ++t) StepAnim(d, V, &d->objekt[V], 30);
            EXPECT_EQ(anweisung(V).animation, f.animation);
            EXPECT_NE(anweisung(V).anim_phase, phase);
        } else {
            EXPECT_NE(a.animation, ANIM_GRAETSCHE);
            EXPECT_NE(a.animation, ANIM_AUSKICKEN);
        }
    }

    neu();
    stellen(V, 2300.0f, 3400.0f);
    ball_rollen(2000.0f, 3400.0f, 2000.0f, 3400.0f, 0.0f);
    d->naechster[0][0] = V;
    KI_Abwehr(d, V);
    const Anweisung& a = anweisung(V);
    EXPECT_NE(a.animation, ANIM_GRAETSCHE);
    EXPECT_NE(a.animation, ANIM_AUSKICKEN);
    EXPECT_FLOAT_EQ(a.ziel_x, 2000.0f);
    EXPECT_FLOAT_EQ(a.ziel_y, 3400.0f);
    EXPECT_FLOAT_EQ(a.tempo, KI_Sprintgeschwindigkeit(&d->spieler[V], 0, d->einsatzwert[0]));
    EXPECT_EQ(d->deckung[0], V);
    EXPECT_FLOAT_EQ(d->objekt[V].reaktion, 0.001f);
}

// A held instruction (a fall) plays out: it is only marked to end.
TEST_F(Feld, AHeldDefenderOnlyEndsHisInstruction)
{
    constexpr int V = 4;
    stellen(V, 2300.0f, 3400.0f);
    Anweisung& a = d->objekt[V].anweisungen[d->objekt[V].slot & 3];
    a.merker = 1;
    a.ziel_x = 2222.0f;
    d->objekt[V].entscheiden = 1;
    d->spieler[V].ki_merker = 21;
    halten(20, 2000.0f, 3400.0f);
    KI_Abwehr(d, V);
    EXPECT_EQ(d->objekt[V].abbrechen, 1);
    EXPECT_EQ(d->objekt[V].entscheiden, 0);
    EXPECT_FLOAT_EQ(a.ziel_x, 2222.0f);
    EXPECT_EQ(d->spieler[V].ki_merker, 21);

    // A still picture held at his place is not busy: at a free kick 5 m from the ball he
    // still goes to his distance (such a picture never ends, and the kick waited for him).
    neu();
    d->phase = PHASE_FREISTOSS;
    ball_rollen(4500.0f, 3900.0f, 4500.0f, 3900.0f, 0.0f);
    stellen(V, 4980.0f, 3600.0f);
    Anweisung& h = d->objekt[V].anweisungen[d->objekt[V].slot & 3];
    h.halten = 1;
    h.phasendauer = 0.0f;
    KI_Abwehr(d, V);
    const Anweisung& n = anweisung(V);
    EXPECT_EQ(d->objekt[V].abbrechen, 0);
    EXPECT_NEAR(std::hypot(n.ziel_x - 4500.0f, n.ziel_y - 3900.0f), 925.0f, 2.0f);
    EXPECT_GT(n.tempo, 0.0f);
}

// The distances at restarts: a defender near the ball goes to a free spot at the distance
// the restart demands; one at a middling distance stops where he is.
TEST_F(Feld, DefendersKeepTheirDistanceAtRestarts)
{
    constexpr int V = 4;
    struct Fall {
        int phase;
        float abstand;  // the defender's distance from the ball
        float frei;     // the free spot's distance; 0: he stops
    } const faelle[] = {
        {PHASE_EINWURF, 400.0f, 1010.0f},  {PHASE_EINWURF, 1500.0f, 0.0f},   {PHASE_ECKE, 900.0f, 1810.0f},
        {PHASE_ECKE, 3000.0f, 0.0f},       {PHASE_FREISTOSS, 500.0f, 925.0f}, {PHASE_FREISTOSS, 2000.0f, 0.0f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "phase " << f.phase << " at " << f.abstand);
        neu();
        d->phase = f.phase;
        ball_rollen(6000.0f, 3400.0f, 6000.0f, 3400.0f, 0.0f);
        stellen(V, 6000.0f - f.abstand, 3400.0f);
        laufen(V, 6000.0f, 3400.0f, 400.0f);
        zone(V, 4000.0f, 8000.0f, 1400.0f, 5400.0f, 6000.0f, 7000.0f, 3400.0f, 3400.0f);
        KI_Abwehr(d, V);
        const Spielfeld_Objekt& ob = d->objekt[V];
        const Anweisung& a = anweisung(V);
        if (f.frei == 0.0f) {
            EXPECT_EQ(ob.vx, 0.0f);
            EXPECT_FLOAT_EQ(a.ziel_x, ob.x);
            EXPECT_FLOAT_EQ(a.ziel_y, ob.y);
        } else {
            EXPECT_NEAR(std::hypot(a.ziel_x - 6000.0f, a.ziel_y - 3400.0f), f.frei, 2.0f);
            EXPECT_GT(a.tempo, 0.0f);
        }
    }
}

// At a kick-off a defender caught in the other half at his own place goes back to the
// centre line, and on his legs: a target moved without a pace left him standing there,
// and the kick-off, which waits until every player is in his own half, never came.
TEST_F(Feld, ADefenderInTheOtherHalfWalksBackForTheKickOff)
{
    constexpr int V = 4;
    d->phase = PHASE_ANSTOSS;
    stellen(V, 6500.0f, 1500.0f);
    KI_Abwehr(d, V);
    const Anweisung& a = anweisung(V);
    EXPECT_FLOAT_EQ(a.ziel_x, static_cast<float>(SPIELFELD_MITTE_X));
    EXPECT_FLOAT_EQ(a.ziel_y, 1500.0f);
    EXPECT_GT(a.tempo, 0.0f);
    EXPECT_LT(d->objekt[V].vx, 0.0f);

    // One in the centre circle whose place lies beyond it leaves the circle first instead
    // of walking past the ball, where he would stand in the taker's way.
    neu();
    d->phase = PHASE_ANSTOSS;
    stellen(V, 5300.0f, 3000.0f);
    zone(V, 4300.0f, 6300.0f, 2000.0f, 6700.0f, 5300.0f, 5300.0f, 6000.0f, 6000.0f);
    KI_Abwehr(d, V);
    const Anweisung& b = anweisung(V);
    // His place lies straight across the circle; he goes to a free point just outside it.
    EXPECT_NEAR(std::hypot(b.ziel_x - SPIELFELD_MITTE_X, b.ziel_y - SPIELFELD_MITTE_Y), 960.0f, 15.0f);
    EXPECT_LE(b.ziel_x, static_cast<float>(SPIELFELD_MITTE_X));
    EXPECT_GT(b.tempo, 0.0f);
}

// A team-mate of the holder offers himself: out of a crowd into space 15 m forward and
// 10 m away from the ball's side; near goal into the box in front of it; otherwise as an
// outlet 15 m ahead of the ball.
TEST_F(Feld, TeamMatesOfTheHolderRunIntoFreeSpace)
{
    constexpr int H = 5, S = 7, G1 = 20, G2 = 21, G3 = 22, G4 = 23;
    // Crowded where he stands, free 15 m ahead.
    halten(H, 5000.0f, 3400.0f);
    stellen(S, 5500.0f, 4000.0f);
    zone(S, 4000.0f, 8000.0f, 2500.0f, 5500.0f, 4500.0f, 7000.0f, 4000.0f, 4000.0f);
    stellen(G1, 5600.0f, 4100.0f);
    stellen(G2, 5400.0f, 3900.0f);
    KI_Angriff(d, S);
    const float v = KI_Sprintgeschwindigkeit(&d->spieler[S], 0, d->einsatzwert[0]);
    EXPECT_FLOAT_EQ(anweisung(S).ziel_x, 7000.0f);
    EXPECT_FLOAT_EQ(anweisung(S).ziel_y, 5000.0f);
    EXPECT_FLOAT_EQ(anweisung(S).tempo, std::trunc(v));
    EXPECT_EQ(d->spieler[S].bedraengung, 4);
    EXPECT_EQ(d->spieler[G1].ki_merker, S);  // the opponents near him pick him up

    // The space ahead is more crowded than where he is: he comes short as an outlet 15 m
    // ahead of the ball instead.
    neu();
    halten(H, 5000.0f, 3400.0f);
    stellen(S, 5500.0f, 4000.0f);
    zone(S, 4000.0f, 8000.0f, 2500.0f, 5500.0f, 4500.0f, 5000.0f, 4000.0f, 4000.0f);
    stellen(G1, 5600.0f, 4100.0f);
    stellen(G2, 7000.0f, 5000.0f);
    stellen(G3, 7100.0f, 5050.0f);
    stellen(G4, 6900.0f, 4950.0f);
    KI_Angriff(d, S);
    EXPECT_FLOAT_EQ(anweisung(S).ziel_x, 6500.0f);
    EXPECT_LE(std::fabs(anweisung(S).ziel_y - 4000.0f), 1000.0f);
    EXPECT_GT(anweisung(S).tempo, 0.0f);

    // Near goal with nobody about: into the box.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        neu();
        SortMisch_Set_Index(37 * i, 0);
        halten(H, 7500.0f, 3400.0f);
        stellen(S, 8800.0f, 2000.0f);
        zone(S, 7000.0f, 10000.0f, 500.0f, 3500.0f, 7500.0f, 8800.0f, 2000.0f, 2000.0f);
        KI_Angriff(d, S);
        const Anweisung& a = anweisung(S);
        EXPECT_GE(a.ziel_x, 8800.0f);
        EXPECT_LE(a.ziel_x, 9800.0f);
        EXPECT_LE(std::fabs(a.ziel_y - 3403.0f), 2000.0f);
        EXPECT_GT(a.tempo, 0.0f);
    }
}

// Two team-mates can reach a loose ball: whichever decides first, the one who gets there
// sooner ends up as the receiver.
TEST_F(Feld, TheTeamMateWhoMeetsALooseBallSoonerClaimsIt)
{
    constexpr int NAH = 7, FERN = 8;
    for (int zuerst = 0; zuerst < 2; ++zuerst) {
        SCOPED_TRACE(zuerst);
        neu();
        ball_rollen(5000.0f, 3400.0f, 7000.0f, 3400.0f, 600.0f);
        stellen(NAH, 6000.0f, 3000.0f);
        stellen(FERN, 6200.0f, 4600.0f);
        d->letzter_ballhalter = 5;
        if (zuerst == 0) {
            KI_Angriff(d, NAH);
            KI_Angriff(d, FERN);
        } else {
            KI_Angriff(d, FERN);
            KI_Angriff(d, NAH);
        }
        EXPECT_EQ(d->ball_empfaenger, NAH);
        EXPECT_EQ(d->empfang_merker[0], NAH);
        EXPECT_GT(d->empfang_wert, 0.0f);
        // He runs to where he meets it, on the ball's line.
        EXPECT_NEAR(anweisung(NAH).ziel_y, 3400.0f, 1.0f);
        EXPECT_GT(anweisung(NAH).ziel_x, 5000.0f);
    }
}

// An attacker ahead of the ball and beyond the offside line drops back 150 cm behind the
// nearer of the line and the ball; one onside stays where he is.
TEST_F(Feld, AnAttackerBeyondTheLineDropsBackOnside)
{
    constexpr int H = 5, S = 9;
    struct Fall {
        float linie, ziel_x;
    } const faelle[] = {{1800.0f, 8850.0f}, {1000.0f, 9500.0f}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.linie);
        neu();
        halten(H, 7000.0f, 5000.0f);
        stellen(S, 9500.0f, 3000.0f);
        d->abseits_spieler = f.linie;
        KI_Angriff(d, S);
        EXPECT_FLOAT_EQ(anweisung(S).ziel_x, f.ziel_x);
        EXPECT_FLOAT_EQ(anweisung(S).ziel_y, 3000.0f);
        EXPECT_EQ(anweisung(S).tempo > 0.0f, f.ziel_x != 9500.0f);
    }
}

// At a throw-in attackers 9.9 to 15 m from the ball stop, nearer ones go 10 m away; in an
// injury stoppage everybody walks at 5 to 8 km/h.
TEST_F(Feld, AttackersKeepRestartDistancesAndWalkDuringAnInjury)
{
    constexpr int S = 9;
    struct Fall {
        float abstand, frei;
    } const faelle[] = {{500.0f, 1010.0f}, {1200.0f, 0.0f}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.abstand);
        neu();
        d->phase = PHASE_EINWURF;
        d->ballhalter = 4;
        d->spieler[4].status = SF_STATUS_FELD;
        d->ball_frei = 0;
        ball_rollen(6000.0f, 10.0f, 6000.0f, 10.0f, 0.0f);
        stellen(S, 6000.0f - f.abstand, 300.0f);
        laufen(S, 6000.0f, 200.0f, 400.0f);
        zone(S, 4000.0f, 8000.0f, 0.0f, 3000.0f, 6000.0f, 7000.0f, 1400.0f, 1400.0f);
        KI_Angriff(d, S);
        const Anweisung& a = anweisung(S);
        if (f.frei == 0.0f) {
            EXPECT_EQ(d->objekt[S].vx, 0.0f);
            EXPECT_FLOAT_EQ(a.ziel_x, d->objekt[S].x);
        } else {
            EXPECT_NEAR(std::hypot(a.ziel_x - 6000.0f, a.ziel_y - 10.0f), f.frei, 2.0f);
        }
    }

    neu();
    d->phase = PHASE_VERLETZUNG;
    halten(4, 3000.0f, 3400.0f);
    stellen(S, 8000.0f, 1000.0f);
    zone(S, 4000.0f, 8000.0f, 0.0f, 3000.0f, 6000.0f, 6000.0f, 2000.0f, 2000.0f);
    KI_Angriff(d, S);
    EXPECT_GE(anweisung(S).tempo, std::trunc(5000.0f / 36.0f));
    EXPECT_LE(anweisung(S).tempo, 8000.0f / 36.0f);
    constexpr int V = 20;
    stellen(V, 3000.0f, 1000.0f);
    zone(V, 5000.0f, 9000.0f, 2000.0f, 4000.0f, 7000.0f, 6000.0f, 3000.0f, 3000.0f);
    KI_Abwehr(d, V);
    EXPECT_GE(anweisung(V).tempo, 5000.0f / 36.0f);
    EXPECT_LE(anweisung(V).tempo, 8000.0f / 36.0f);
}

} // namespace

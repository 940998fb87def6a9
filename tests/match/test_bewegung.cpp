// Object motion and the ball on a bare pitch (a record with nobody on it, the pitch of
// the geometry block): a player running to his target, braking, turning with and without
// smoothing, his gait by speed and his stamina per played phase; an animation played in
// place; the ball rolling and bouncing on dry and heavy ground; a table of shots at the
// goal (goal, post, bar, wide, behind the line by either side); a throw-in where the ball
// crossed the line; a pass that snaps to its receiver.
#include "club/cfg_welt.h"
#include "match/spielfeld.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_bewegung_test.h"
#include "match/spielfeld_frame.h"
#include "platform/sortmisch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr int SPIELER = 5;      // a field player of side 0, which attacks x = 10800
constexpr int EMPFAENGER = 20;  // a player of side 1

struct Bewegung : ::testing::Test {
    std::unique_ptr<Spielfeld_Daten> platz = std::make_unique<Spielfeld_Daten>();
    Spielfeld_Daten* d = platz.get();

    void SetUp() override
    {
        Spielfeld_Init();
        d->laengenfaktor = 1.0f;
        d->bodenfaktor = 1.2f;
        d->kondition_takt = 1.0f;
        d->phase = PHASE_SPIEL;
        d->ballhalter = d->letzter_ballhalter = -1;
        d->ball_traeger = -1;
        d->ball_empfaenger = -1;
        d->pfiff_taeter = d->pfiff_opfer = -1;
        d->schuetze = d->passgeber = d->pass_von = -1;
        d->ball_frei = 1;
        d->tor_x[0] = SPIELFELD_LAENGE;
        d->tor_x[1] = 0;
        d->einsatzwert[0] = d->einsatzwert[1] = 65;
        for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
            d->spieler[i].spieler = -1;
            d->spieler[i].kondition = 10000;
        }
        for (Spielfeld_Objekt& o : d->objekt) {
            o.aktiv = 1;
            for (Anweisung& a : o.anweisungen) {
                a.animation = -1;
                a.wiederholungen = -1;
            }
        }
        d->objekt[OBJ_BALL].ist_ball = 1;
        ball_setzen(SPIELFELD_MITTE_X, SPIELFELD_MITTE_Y);
        SortMisch_Set_Index(0, 0);
    }
    void TearDown() override { Spielfeld_Beenden(); }

    Spielfeld_Objekt& ob(int o) { return d->objekt[o]; }
    Anweisung& akt(int o) { return ob(o).anweisungen[ob(o).slot & 3]; }
    Spielfeld_Objekt& ball() { return ob(OBJ_BALL); }

    // One frame of one object as the frame step takes it: animation, then motion.
    void takt(int o)
    {
        if (akt(o).phasendauer != 0.0f) StepAnim(d, o, &ob(o), SPIELFELD_OBJEKT_SCHRITT);
        if (akt(o).tempo != 0.0f || akt(o).steig_tempo != 0.0f)
            StepMove(d, o, &ob(o), SPIELFELD_OBJEKT_SCHRITT, o == OBJ_BALL);
    }
    bool ball_rollt() { return akt(OBJ_BALL).tempo != 0.0f || akt(OBJ_BALL).steig_tempo != 0.0f; }
    // Frames until the ball lies still (or the limit).
    int ball_bis_still(int grenze = 2000)
    {
        int n = 0;
        while (ball_rollt() && n < grenze) {
            takt(OBJ_BALL);
            ++n;
        }
        return n;
    }

    void ball_setzen(float x, float y)
    {
        SetZSA(d, OBJ_BALL, x, y, 0.0f, 0.0f, ANIM_BALL, 0, 0.0f, 0, -1, 0, -1, 0, 0);
        SetAnim(d, OBJ_BALL, x, y, 0.0f);
        ball().vx = ball().vy = 0.0f;
    }
    // A kick from (x, y) towards (zx, zy) at the speed with a vertical launch speed.
    void schuss(float x, float y, float zx, float zy, float tempo, float steig = 0.0f)
    {
        ball_setzen(x, y);
        SetSteig(d, OBJ_BALL, steig);
        SetZiel(d, OBJ_BALL, zx, zy, 0.0f, 0, 0);
        SetSpeed(d, OBJ_BALL, tempo, 0);
    }
    // A player placed and sent running at the speed, in the gait for it.
    void laufen(int o, float x, float y, float zx, float zy, float tempo)
    {
        SetAnim(d, o, x, y, 0.0f);
        ASSERT_TRUE(SetZSA(d, o, zx, zy, 0.0f, tempo, ANIM_SPRINT, 0, -1.0f, 0, -1, 1, -1, 0, 0));
    }
};

// ---- players ------------------------------------------------------------------------------

// A player runs at his speed in the gait that goes with it, stops on his target, stops
// animating, asks for a decision and has covered the way.
TEST_F(Bewegung, APlayerRunsToHisTargetStopsThereAndAsksForADecision)
{
    laufen(SPIELER, 1000.0f, 1000.0f, 1300.0f, 1000.0f, 400.0f);
    const Spielfeld_Animation& lauf = Spielfeld_Animationen[ANIM_LAUFEN_1];
    EXPECT_EQ(akt(SPIELER).animation, ANIM_LAUFEN_1);
    EXPECT_FLOAT_EQ(akt(SPIELER).phasendauer, lauf.ms_pro_phase * lauf.nenn_tempo / 400.0f);
    EXPECT_FLOAT_EQ(ob(SPIELER).vx, 400.0f);
    EXPECT_EQ(ob(SPIELER).entscheiden, 0);
    const int phase0 = akt(SPIELER).anim_phase;
    for (int i = 0; i < 10; ++i) takt(SPIELER);
    EXPECT_FLOAT_EQ(ob(SPIELER).x, 1120.0f);
    EXPECT_NE(akt(SPIELER).anim_phase, phase0) << "the legs move";
    EXPECT_EQ(ob(SPIELER).entscheiden, 0);
    for (int i = 0; i < 15; ++i) takt(SPIELER);
    EXPECT_FLOAT_EQ(ob(SPIELER).x, 1300.0f);
    EXPECT_FLOAT_EQ(ob(SPIELER).vx, 0.0f);
    EXPECT_EQ(ob(SPIELER).entscheiden, 1);
    // The next frame ends the instruction: he stands, and the way is counted.
    takt(SPIELER);
    EXPECT_FLOAT_EQ(akt(SPIELER).tempo, 0.0f);
    EXPECT_FLOAT_EQ(akt(SPIELER).phasendauer, 0.0f);
    EXPECT_EQ(ob(SPIELER).laufweg, 300);
    const float x = ob(SPIELER).x;
    for (int i = 0; i < 20; ++i) takt(SPIELER);
    EXPECT_FLOAT_EQ(ob(SPIELER).x, x);
}

// A running player who plays the stopping animation brakes by its divisor at every
// played phase from its brake phase on (in frames where the stamina clock has run out),
// and stands when the animation ends, short of his target.
TEST_F(Bewegung, AStoppingPlayerBrakesPhaseByPhaseAndStandsShortOfHisTarget)
{
    d->kondition_takt = 0.0f;
    SetAnim(d, SPIELER, 1000.0f, 1000.0f, 0.0f);
    const Spielfeld_Animation& stop = Spielfeld_Animationen[ANIM_LAUFEN_STOP];
    ASSERT_GT(stop.brems_phase, 0);
    ASSERT_GT(stop.brems_teiler, 1.0f);
    // One phase per frame.
    ASSERT_TRUE(SetZSA(d, SPIELER, 5000.0f, 1000.0f, 0.0f, 600.0f, ANIM_LAUFEN_STOP, 0, 30.0f, 0, -1, 1, 1, 0, 0));
    float v = 600.0f;
    for (int frame = 1; frame <= stop.phasen + 1; ++frame) {
        takt(SPIELER);
        // The first frame only starts the clock; from then on one phase a frame.
        const int phase = frame - 1;
        if (phase >= stop.brems_phase) v /= stop.brems_teiler;
        ASSERT_FLOAT_EQ(ob(SPIELER).vx, v) << frame;
    }
    // The last phase is passed: the instruction ends and he stands.
    takt(SPIELER);
    EXPECT_FLOAT_EQ(ob(SPIELER).vx, 0.0f);
    EXPECT_EQ(ob(SPIELER).entscheiden, 1);
    EXPECT_LT(ob(SPIELER).x, 1000.0f + 600.0f);
    EXPECT_GT(ob(SPIELER).x, 1000.0f + 2 * 18.0f);
}

// A running player given a new target turns over glaett_min + 1 frames, the target
// walking over to the new one; with smoothing switched off he turns at once.
TEST_F(Bewegung, ARunningPlayerTurnsOverSeveralFramesUnlessSmoothingIsOff)
{
    for (const int aus : {0, 1}) {
        SCOPED_TRACE(aus);
        Spielfeld_Objekt& o = ob(SPIELER);
        o.vx = o.vy = 0.0f;
        o.glaett_min = 3;
        laufen(SPIELER, 1000.0f, 1000.0f, 3000.0f, 1000.0f, 400.0f);
        takt(SPIELER);
        ASSERT_FLOAT_EQ(o.vx, 400.0f);
        // Smoothing is off until the next target: a negative rest.
        if (aus) o.glaett_rest = -1;
        // Now straight up the pitch.
        const float x = ob(SPIELER).x;
        ASSERT_TRUE(SetZSA(d, SPIELER, x, 3000.0f, 0.0f, 400.0f, ANIM_SPRINT, 0, -1.0f, 0, -1, 1, -1, 0, 0));
        if (aus) {
            EXPECT_FLOAT_EQ(ob(SPIELER).vx, 0.0f);
            EXPECT_FLOAT_EQ(ob(SPIELER).vy, 400.0f);
            EXPECT_FLOAT_EQ(akt(SPIELER).ziel_y, 3000.0f);
            continue;
        }
        EXPECT_EQ(ob(SPIELER).glaett_rest, 3);
        // A quarter of the turn at once, the target a quarter of the way over.
        EXPECT_FLOAT_EQ(ob(SPIELER).vx, 300.0f);
        EXPECT_FLOAT_EQ(ob(SPIELER).vy, 100.0f);
        EXPECT_FLOAT_EQ(akt(SPIELER).ziel_y, 1000.0f + 2000.0f / 4);
        takt(SPIELER);
        takt(SPIELER);
        EXPECT_FLOAT_EQ(ob(SPIELER).vx, 100.0f);
        EXPECT_FLOAT_EQ(ob(SPIELER).vy, 300.0f);
        takt(SPIELER);
        EXPECT_EQ(ob(SPIELER).glaett_rest, 0);
        EXPECT_FLOAT_EQ(akt(SPIELER).ziel_y, 3000.0f);
        EXPECT_NEAR(std::hypot(ob(SPIELER).vx, ob(SPIELER).vy), 400.0f, 0.01f);
        EXPECT_NEAR(ob(SPIELER).vx, 0.0f, 20.0f);
    }
}

TEST_F(Bewegung, TheGaitFollowsTheSpeed)
{
    struct Fall {
        float tempo;
        int animation;
    } const faelle[] = {
        {0.0f, ANIM_STEHEN},      {277.0f, ANIM_GEHEN},     {278.0f, ANIM_LAUFEN_1},
        {444.44f, ANIM_LAUFEN_1}, {445.0f, ANIM_LAUFEN_2},  {555.56f, ANIM_LAUFEN_2},
        {556.0f, ANIM_LAUFEN_3},  {833.33f, ANIM_LAUFEN_3}, {834.0f, ANIM_SPRINT},
    };
    for (const Fall& f : faelle) {
        Anweisung a{};
        a.tempo = f.tempo;
        EXPECT_EQ(SpeedAnim(&a), f.animation) << f.tempo;
    }
    // A keeper runs in his own gaits.
    ob(SPIELER).torwart = 1;
    laufen(SPIELER, 1000.0f, 1000.0f, 3000.0f, 1000.0f, 900.0f);
    EXPECT_EQ(akt(SPIELER).animation, ANIM_TW_SPRINT);
    laufen(SPIELER, 1000.0f, 1000.0f, 3000.0f, 1000.0f, 200.0f);
    EXPECT_EQ(akt(SPIELER).animation, ANIM_TW_GEHEN);
}

// Stamina per played phase: sprinting costs, walking recovers up to the full 10000; a
// tired player on a hard-working side pays more.
TEST_F(Bewegung, StaminaFallsWhileSprintingAndComesBackWhileWalking)
{
    struct Fall {
        float tempo;
        int kondition, ermuedung, stufe, einsatz, einsatzwert;
        int danach;
    } const faelle[] = {
        // 6 x ((900 - 700) / 180 + (39 + 2 / 0.03 + 35 x 2.2) / 200) = 12.1
        {900.0f, 10000, 0, 0, 2, 65, 10000 - 12},
        // -(6 x (-400 / 180 x 12)) = 160
        {300.0f, 5000, 0, 0, 2, 65, 5000 + 160},
        {300.0f, 9950, 0, 0, 2, 65, 10000},
        // Tired (ermuedung 600): 12 - 5 = 7 times the walking rate.
        {300.0f, 5000, 600, 0, 2, 65, 5000 + 93},
        // A better stamina class (3) pays less: 3 x 2.0244.
        {900.0f, 10000, 0, 3, 2, 65, 10000 - 6},
    };
    for (const Fall& f : faelle) {
        Spielfeld_Spieler& e = d->spieler[SPIELER];
        e.kondition = f.kondition;
        e.ermuedung = static_cast<int16_t>(f.ermuedung);
        e.ausdauer_stufe = static_cast<uint8_t>(f.stufe);
        e.einsatz = static_cast<uint8_t>(f.einsatz);
        d->einsatzwert[0] = static_cast<uint8_t>(f.einsatzwert);
        d->kondition_takt = 0.0f;
        SetAnim(d, SPIELER, 1000.0f, 1000.0f, 0.0f);
        for (Anweisung& a : ob(SPIELER).anweisungen) a.animation = -1;
        ASSERT_TRUE(SetZSA(d, SPIELER, 9000.0f, 1000.0f, 0.0f, f.tempo, ANIM_SPRINT, 0, 30.0f, 0, -1, 1, -1, 0, 0));
        takt(SPIELER);  // starts the animation clock
        ASSERT_EQ(e.kondition, f.kondition);
        takt(SPIELER);  // one played phase
        EXPECT_EQ(e.kondition, f.danach) << f.tempo << " " << f.kondition;
    }
}

// An animation played in place three times holds the player there and then asks him to
// decide.
TEST_F(Bewegung, AnAnimationInPlacePlaysItsRepeatsThenAsksForADecision)
{
    SetAnim(d, SPIELER, 2000.0f, 2000.0f, 0.0f);
    ASSERT_TRUE(SetZSA(d, SPIELER, 2000.0f, 2000.0f, 0.0f, 0.0f, ANIM_JUBEL, 0, 30.0f, 0, -1, 1, 3, 0, 0));
    EXPECT_EQ(akt(SPIELER).halten, 1);
    const int zyklus = Spielfeld_Animationen[ANIM_JUBEL].phasen + 1;
    int frames = 0;
    while (!ob(SPIELER).entscheiden && frames < 1000) {
        takt(SPIELER);
        ++frames;
    }
    EXPECT_EQ(frames, 3 * zyklus + 1);
    EXPECT_FLOAT_EQ(ob(SPIELER).x, 2000.0f);
    EXPECT_FLOAT_EQ(akt(SPIELER).phasendauer, 0.0f);
}

// When an instruction ends in the frame's loop, the next one in the ring takes over in
// that same frame: the loop moves the player on it at once, as the single-object steps do
// with the instruction looked up afresh (a twin of the record, stepped that way, stays
// byte for byte the same).
TEST_F(Bewegung, TheFramesLoopGoesOnWithTheNextInstructionInTheFrameTheLastOneEnds)
{
    SetAnim(d, SPIELER, 2000.0f, 2000.0f, 0.0f);
    ASSERT_TRUE(SetZSA(d, SPIELER, 2000.0f, 2000.0f, 0.0f, 0.0f, ANIM_JUBEL, 0, 30.0f, 0, -1, 1, 1, 0, 0));
    ASSERT_TRUE(SetZSA(d, SPIELER, 3000.0f, 2000.0f, 0.0f, 500.0f, ANIM_SPRINT, 0, -1.0f, 0, -1, 1, -1, 1, 0));
    const int erster = ob(SPIELER).slot & 3;
    auto zwilling = std::make_unique<Spielfeld_Daten>(*d);
    Spielfeld_Objekt& z = zwilling->objekt[SPIELER];
    int uebernahme = -1;
    for (int frame = 0; frame < 60 && (uebernahme < 0 || frame < uebernahme + 5); ++frame) {
        SCOPED_TRACE(frame);
        Spielfeld_Objekte_Bewegen(d, 0.0f);
        Anweisung& za = z.anweisungen[z.slot & 3];
        if (za.phasendauer != 0.0f) StepAnim(zwilling.get(), SPIELER, &z, SPIELFELD_OBJEKT_SCHRITT);
        Anweisung& zb = z.anweisungen[z.slot & 3];
        if (zb.tempo != 0.0f || zb.steig_tempo != 0.0f)
            StepMove(zwilling.get(), SPIELER, &z, SPIELFELD_OBJEKT_SCHRITT, 0);
        ASSERT_EQ(std::memcmp(&ob(SPIELER), &z, sizeof z), 0);
        if (uebernahme < 0 && (ob(SPIELER).slot & 3) != erster) {
            uebernahme = frame;
            EXPECT_GT(ob(SPIELER).x, 2000.0f);  // moved in the frame of the change already
        }
    }
    EXPECT_GE(uebernahme, 1);
}

// Calls for objects outside the pitch's 53 write a debug line and change nothing; a ring
// with no room makes every instruction end after its cycle.
TEST_F(Bewegung, BadObjectsAndAFullRingAreRefused)
{
    Meldungen meldungen;
    EXPECT_EQ(SetZiel(d, 53, 1.0f, 1.0f, 0.0f, 0, 0), -1);
    EXPECT_FALSE(SetZSA(d, -1, 1.0f, 1.0f, 0.0f, 1.0f, ANIM_GEHEN, 0, -1.0f, 0, -1, 1, 1, 0, 0));
    SetNum(d, 99, ANIM_GEHEN, 0, -1.0f, 0, -1, 1, 1, 0);
    SetSpeed(d, 60, 1.0f, 0);
    SetAnim(d, -5, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ(Meldungen::gezaehlt("SetZiel:53"), 1);
    EXPECT_EQ(Meldungen::gezaehlt("SetZSA:-1"), 1);
    EXPECT_EQ(Meldungen::gezaehlt("SetNum:99"), 1);
    EXPECT_EQ(Meldungen::gezaehlt("SetSpeed:60"), 1);
    EXPECT_EQ(Meldungen::gezaehlt("SetAnim:-5"), 1);

    // Four busy instructions, the current one moving.
    SetAnim(d, SPIELER, 1000.0f, 1000.0f, 0.0f);
    for (int k = 0; k < SPIELFELD_ANWEISUNGEN; ++k) {
        Anweisung& a = ob(SPIELER).anweisungen[k];
        a.animation = ANIM_JUBEL;
        a.merker = 1;
        a.phasendauer = 30.0f;
        a.wiederholungen = static_cast<int8_t>(k == 0 ? -1 : 4);
    }
    EXPECT_EQ(SetZiel(d, SPIELER, 3000.0f, 1000.0f, 0.0f, 0, 1), -1);
    for (const Anweisung& a : ob(SPIELER).anweisungen) EXPECT_EQ(a.wiederholungen, 1);
    EXPECT_FALSE(SetZSA(d, SPIELER, 3000.0f, 1000.0f, 0.0f, 1.0f, ANIM_GEHEN, 0, -1.0f, 0, -1, 1, 1, 0, 1));
    // Forced, the current slot takes it.
    EXPECT_EQ(SetZiel(d, SPIELER, 3000.0f, 1000.0f, 0.0f, -1, 0), 0);
    EXPECT_FLOAT_EQ(akt(SPIELER).ziel_x, 3000.0f);
}

// ---- ball -----------------------------------------------------------------------------

// A rolled ball stops sooner the heavier the ground; a ball in the air bounces less each
// time, and not at all on a heavy pitch.
TEST_F(Bewegung, TheBallRollsToAStopAndBouncesLessOnHeavyGround)
{
    struct Fall {
        float boden;
        int roll_min, roll_max;  // frames a ball rolled at 1000 cm/s takes to stop
        int aufsetzer;           // touchdowns of a ball launched at 600 cm/s
    } const faelle[] = {
        {1.2f, 20, 26, 5},
        {1.3f, 14, 19, 5},
        {1.4f, 12, 17, 1},
        {1.57f, 9, 13, 1},
    };
    int vorher = 1000;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.boden);
        d->bodenfaktor = f.boden;
        schuss(2000.0f, 3403.0f, 9000.0f, 3403.0f, 1000.0f);
        ASSERT_FLOAT_EQ(ball().vx, 1000.0f);
        const int n = ball_bis_still();
        EXPECT_GE(n, f.roll_min);
        EXPECT_LE(n, f.roll_max);
        EXPECT_LT(n, vorher);
        vorher = n;
        EXPECT_FLOAT_EQ(ball().vx, 0.0f);
        EXPECT_GT(ball().x, 2000.0f + 100.0f);

        schuss(2000.0f, 3403.0f, 2000.0f, 3403.0f, 0.0f, 600.0f);
        int aufsetzer = 0;
        float hoch = 0.0f;
        for (int i = 0; i < 200 && ball_rollt(); ++i) {
            d->aufprall = 0;
            takt(OBJ_BALL);
            hoch = std::max(hoch, ball().z);
            aufsetzer += d->aufprall;
            ASSERT_GE(ball().z, 0.0f);
        }
        EXPECT_EQ(aufsetzer, f.aufsetzer);
        // The top of the first flight of z = 600 t - 981 t²: 600² / (4 x 981).
        EXPECT_NEAR(hoch, 600.0f * 600.0f / (4 * 981.0f), 1.0f);
        EXPECT_FLOAT_EQ(ball().z, 0.0f);
    }
}

// Shots at the goal at x = 10800 by side 0 (which attacks it), and what follows once
// the ball is dead: the goal with the celebration, a wide shot's goal kick on the
// goal-area line of its half, a defender's touch behind the line giving a corner.
TEST_F(Bewegung, ShotsAtTheGoalEndInAGoalAGoalKickOrACorner)
{
    struct Fall {
        const char* name;
        float y, zy;
        int besitz;     // side in possession
        int zustand;    // ball state once over the line
        int phase;      // restart
        float bx, by;   // where the ball is laid for it
    } const faelle[] = {
        {"goal", 3403.0f, 3450.0f, 0, 1, PHASE_JUBEL, -1.0f, -1.0f},
        {"wide low", 1500.0f, 1400.0f, 0, 2, PHASE_ABSTOSS, 10250.0f, 2487.0f},
        {"wide high", 5500.0f, 5600.0f, 0, 2, PHASE_ABSTOSS, 10250.0f, 4319.0f},
        {"defender low", 1500.0f, 1400.0f, 1, 2, PHASE_ECKE, 10800.0f, 8.0f},
        {"defender high", 5500.0f, 5600.0f, 1, 2, PHASE_ECKE, 10800.0f, 6798.0f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        d->phase = PHASE_SPIEL;
        d->ballbesitz = static_cast<int8_t>(f.besitz);
        d->tore[0] = d->tore[1] = 0;
        d->ecken[0] = d->ecken[1] = 0;
        d->jubel = 0;
        d->ball_zustand = 0;
        schuss(9500.0f, f.y, 10900.0f, f.zy, 2500.0f);
        int zustand = 0;
        for (int i = 0; i < 400 && d->phase == PHASE_SPIEL; ++i) {
            takt(OBJ_BALL);
            if (d->ball_zustand != 0) zustand = d->ball_zustand;
        }
        EXPECT_EQ(zustand, f.zustand);
        ASSERT_EQ(d->phase, f.phase);
        EXPECT_EQ(d->ball_zustand, 0);
        EXPECT_FLOAT_EQ(ball().vx, 0.0f);
        if (f.phase == PHASE_JUBEL) {
            EXPECT_EQ(d->tore[0], 1);
            EXPECT_EQ(d->jubel, 30);
            // It came to rest in the net.
            EXPECT_GT(ball().x, 10800.0f + 11.0f);
            EXPECT_LE(ball().x, 10800.0f + 205.0f);
            continue;
        }
        EXPECT_EQ(d->tore[0] + d->tore[1], 0);
        EXPECT_FLOAT_EQ(ball().x, f.bx);
        EXPECT_FLOAT_EQ(ball().y, f.by);
        EXPECT_EQ(d->ecken[0], f.phase == PHASE_ECKE ? 1 : 0);
    }
}

// A shot that meets a post turns away at 0.6 of its speed, one direction at least
// reversed; one at the bar 18 or more from both posts keeps its sideways direction.
// Either way the ball is back in play once it is in the field again.
TEST_F(Bewegung, TheFrameTurnsTheBallBackAtSixTenthsOfItsSpeed)
{
    const Spielfeld_Geometrie& g = Spielfeld_Geo;
    const float unten = static_cast<float>(g.pfosten_links_y[1]);
    const float latte = static_cast<float>(g.latte[1]);
    for (int versuch = 0; versuch < 6; ++versuch) {
        SCOPED_TRACE(versuch);
        SortMisch_Set_Index(versuch * 7, 0);
        d->ball_zustand = 0;
        d->phase = PHASE_SPIEL;
        const bool an_der_latte = versuch >= 3;
        float vx = 0.0f, vy = 0.0f;
        if (!an_der_latte) {
            // Along the ground onto the lower post, 5 inside it, slightly outwards.
            schuss(10400.0f, unten + 45.0f, 10900.0f, unten - 5.0f, 2000.0f);
        } else {
            // A lob that meets the bar in the middle of the goal: it reaches the line after
            // 0.43 s, at 0.43 x 1090 - (981 - 700 / 10) x 0.43² = 300.
            schuss(10500.0f, 3403.0f, 10900.0f, 3433.0f, 700.0f, 1090.0f);
        }
        int i = 0;
        for (; i < 200 && d->ball_zustand != 3; ++i) {
            vx = ball().vx;
            vy = ball().vy;
            takt(OBJ_BALL);
        }
        ASSERT_EQ(d->ball_zustand, 3);
        EXPECT_FLOAT_EQ(ball().x, 10800.0f - 17.0f);
        // 0.6 of the speed after this frame's braking, which keeps the direction.
        const float vorher = std::hypot(vx, vy), nachher = std::hypot(ball().vx, ball().vy);
        EXPECT_LE(nachher, 0.6f * vorher);
        EXPECT_GE(nachher, 0.58f * vorher);
        EXPECT_NEAR(std::fabs(ball().vx / ball().vy), std::fabs(vx / vy), 0.001f);
        if (an_der_latte) {
            EXPECT_FLOAT_EQ(ball().z, latte);
            EXPECT_EQ(ball().vy > 0.0f, vy > 0.0f) << "the bar does not turn it sideways";
        } else {
            EXPECT_FLOAT_EQ(ball().y, unten);
            EXPECT_TRUE(ball().vx < 0.0f || (ball().vy > 0.0f) != (vy > 0.0f)) << "a post turns it";
        }
        // It bounces off into the field or drops behind the line; then play goes on.
        for (int k = 0; k < 300 && d->ball_zustand == 3; ++k) takt(OBJ_BALL);
        EXPECT_NE(d->ball_zustand, 3);
    }
}

// A ball that leaves over the touch line at an angle is thrown in where it crossed the
// line, not where it comes to rest.
TEST_F(Bewegung, AThrowInIsTakenWhereTheBallCrossedTheLine)
{
    struct Fall {
        float x, y, zx, zy;
        float linie_x, linie_y;
    } const faelle[] = {
        {5000.0f, 6700.0f, 5600.0f, 7300.0f, 5106.0f, 6806.0f},
        {3000.0f, 100.0f, 2400.0f, -500.0f, 2900.0f, 0.0f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.x);
        d->phase = PHASE_SPIEL;
        schuss(f.x, f.y, f.zx, f.zy, 800.0f);
        for (int i = 0; i < 400 && d->phase == PHASE_SPIEL; ++i) takt(OBJ_BALL);
        ASSERT_EQ(d->phase, PHASE_EINWURF);
        EXPECT_NEAR(ball().x, f.linie_x, 1.0f);
        EXPECT_FLOAT_EQ(ball().y, f.linie_y);
        EXPECT_FLOAT_EQ(ball().vx, 0.0f);
        EXPECT_FLOAT_EQ(ball().vy, 0.0f);
        EXPECT_EQ(d->ball_zustand, 0);
    }
}

// A pass towards its named receiver snaps to him when it passes within 49 of him and
// goes on 20 in its direction; also for a ball moving only in -x; not at 50. (A ball on
// the ground brakes harder every frame: at 1500 cm/s it rolls some six metres.)
TEST_F(Bewegung, APassSnapsToItsReceiverWhenItPassesCloseBy)
{
    struct Fall {
        float von_x, nach_x, abstand;
        bool faengt;
    } const faelle[] = {
        {5000.0f, 7000.0f, 17.0f, true},
        {7000.0f, 5000.0f, 17.0f, true},
        {7000.0f, 5000.0f, 49.0f, true},
        {5000.0f, 7000.0f, 50.0f, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.von_x << " " << f.abstand);
        d->ball_empfaenger = EMPFAENGER;
        const float rx = f.von_x + (f.nach_x > f.von_x ? 300.0f : -300.0f);
        SetAnim(d, EMPFAENGER, rx, 3403.0f + f.abstand, 0.0f);
        ob(EMPFAENGER).entscheiden = 0;
        ob(EMPFAENGER).sperre_b = 100.0f;
        schuss(f.von_x, 3403.0f, f.nach_x, 3403.0f, 1500.0f);
        bool gefangen = false;
        for (int i = 0; i < 200 && ball_rollt() && !gefangen; ++i) {
            takt(OBJ_BALL);
            gefangen = ob(EMPFAENGER).entscheiden != 0;
        }
        EXPECT_EQ(gefangen, f.faengt);
        if (!f.faengt) continue;
        EXPECT_FLOAT_EQ(ball().x, rx + (f.nach_x > f.von_x ? 20.0f : -20.0f));
        EXPECT_FLOAT_EQ(ball().y, 3403.0f + f.abstand);
        EXPECT_FLOAT_EQ(ob(EMPFAENGER).sperre_b, 0.0f);
    }
}

// The frame's loop runs each bar of every object down by 30 ms a frame, to +0 at the end;
// either bar counts alone, and a bar that is not +0 (a negative or a -0 one) ends as +0.
TEST_F(Bewegung, TheFramesLoopRunsEveryBarDown)
{
    struct Fall {
        int o;
        float a, b, a_nach, b_nach;
    } const faelle[] = {
        {SPIELER, 100.0f, 0.0f, 70.0f, 0.0f},     {EMPFAENGER, 0.0f, 100.0f, 0.0f, 70.0f},
        {OBJ_BALL, 45.0f, 31.0f, 15.0f, 1.0f},   {OBJ_SCHIRI, 30.0f, 20.0f, 0.0f, 0.0f},
        {3, -5.0f, 0.0f, 0.0f, 0.0f},            {4, 0.0f, -0.0f, 0.0f, 0.0f},
        {6, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Fall& f : faelle) {
        ob(f.o).sperre_a = f.a;
        ob(f.o).sperre_b = f.b;
    }
    Spielfeld_Objekte_Bewegen(d, 0.0f);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "object " << f.o);
        EXPECT_EQ(ob(f.o).sperre_a, f.a_nach);
        EXPECT_EQ(ob(f.o).sperre_b, f.b_nach);
        EXPECT_FALSE(std::signbit(ob(f.o).sperre_a));
        EXPECT_FALSE(std::signbit(ob(f.o).sperre_b));
    }
}

// A player standing on the pitch, in a frame whose stamina clock runs out, regains the
// whole part of 18 times the frame's result: a fraction, even one near the next whole,
// is dropped.
TEST_F(Bewegung, AStandingPlayerRegainsTheWholePartOfHisRest)
{
    struct Fall {
        float ergebnis;
        int gewinn;
    } const faelle[] = {{1.0f, 18}, {0.99f, 17}, {0.5f, 9}, {0.04f, 0}, {0.0f, 0}};
    Spielfeld_Spieler& e = d->spieler[SPIELER];
    e.status = SF_STATUS_FELD;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ergebnis);
        e.kondition = 5000;
        for (Anweisung& a : ob(SPIELER).anweisungen) a.phasendauer = a.tempo = 0.0f;  // he stands
        ob(SPIELER).entscheiden = 0;
        d->kondition_takt = 0.5f;  // runs out in this frame
        Spielfeld_Objekte_Bewegen(d, f.ergebnis);
        EXPECT_EQ(e.kondition, 5000 + f.gewinn);
    }
}

} // namespace

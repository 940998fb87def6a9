// The ball carrier's shot: from where he shoots and from where he runs on, where he
// aims, how hard and how high he strikes, and how the keepers react to the strike.
#include "ki_ballfuehrer_platz.h"
#include "match/animation_tabelle.h"
#include "match/ki_schuss.h"

#include <vector>

namespace {

constexpr int P = 9;        // the shooter, side 0, attacking x = 10800
constexpr int TW = 17;      // the other side's keeper
constexpr float TOR_Y = 3403.0f;

float hoehe_nach(float steig, float V, float t) { return t * steig - (981.0f - V / 10.0f) * t * t; }

struct Schuss : Ballfuehrer_Platz {};

// Whether he shoots, for a table of places and situations.
TEST_F(Schuss, HeShootsFromGoodPlacesAndNotFromWideOrFarOnes)
{
    struct Gegner {
        float x, y;
    };
    struct Fall {
        const char* was;
        float x, y, ball_z;
        int aktion, weit;                   // set-piece kick 1/2; his shooting instruction
        std::vector<Gegner> gegner;
        bool schuss, run_on, chip;
        int st;                             // the action state afterwards
    } const faelle[] = {
        {"penalty spot, nobody near", 9700, 3403, 0, 0, 0, {}, true, false, false, 0},
        {"on the goal line at a wide angle", 10500, 1000, 0, 0, 3, {}, false, false, false, 0},
        {"25 m, nobody in the lane", 8300, 3403, 0, 0, 3, {}, false, true, false, 0},
        {"25 m, ball at chest height", 8300, 3403, 130, 0, 3, {{8700, 3403}, {9000, 3300}}, false, false, false, 0},
        {"keeper come out: chip", 8850, 3403, 0, 0, 0, {{9800, 3403}}, true, false, true, 0},
        {"free kick at 30 m through a wall", 7800, 3403, 0, 1, 0, {{8715, 3303}, {8715, 3403}, {8715, 3503}},
         true, false, false, 1},
        {"free kick at 40 m: played on", 6800, 3403, 0, 1, 0, {{7715, 3303}, {7715, 3403}, {7715, 3503}},
         false, false, false, 3},
        {"wide free kick within 14 m still a shot", 9500, 1000, 0, 1, 0, {}, true, true, false, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        leeren();
        fuehrer(P, f.x, f.y, f.ball_z);
        d->objekt[P].aktion = static_cast<uint8_t>(f.aktion);
        d->spieler[P].anweisung[1] = static_cast<uint8_t>(f.weit);
        int k = 18;
        for (const Gegner& g : f.gegner) stellen(k++, g.x, g.y);
        KI_Ballfuehrer_Werte w = werte(P);
        ASSERT_EQ(KI_Schuss_Entscheiden(&w), 1);
        EXPECT_EQ(w.S >= 75.0f, f.schuss) << w.S;
        EXPECT_EQ(w.A == KI_BF_SCHUSS, f.schuss);
        EXPECT_EQ(w.run_on, f.run_on);
        EXPECT_EQ(w.chip, f.chip);
        EXPECT_EQ(w.st, f.st);
        if (!f.schuss) {
            EXPECT_EQ(w.Vb, 0.0f);
            EXPECT_EQ(w.u, 0.0f);
        } else {
            EXPECT_EQ(w.bx, 10810.0f);
            EXPECT_EQ(w.tx, w.bx);
            EXPECT_EQ(w.ty, w.by);
            EXPECT_FLOAT_EQ(w.u, w.v / 10.0f);
        }
    }
}

// While the clock is held he gives the ball up instead of shooting, unless he takes a kick.
TEST_F(Schuss, WhileTheClockIsHeldHeGivesTheBallUp)
{
    fuehrer(P, 9700, 3403);
    d->minute_halten = 1;
    KI_Ballfuehrer_Werte w = werte(P);
    EXPECT_EQ(KI_Schuss_Entscheiden(&w), 0);
    EXPECT_EQ(d->ballhalter, -1);
    EXPECT_EQ(d->objekt[P].sperre_a, 100.0f);
    EXPECT_EQ(w.A, KI_BF_NICHTS);

    fuehrer(P, 9700, 3403);
    d->objekt[P].aktion = 1;
    w = werte(P);
    EXPECT_EQ(KI_Schuss_Entscheiden(&w), 1);
    EXPECT_EQ(d->ballhalter, P);
    EXPECT_EQ(w.S, 100.0f);
}

// The aim: a calm finish close in goes 250 beside the centre, the freer corner 420
// inside the post away from the man in the lane, any other shot inside the posts; the
// speed stays in its band and a hard kick gets the hard animation.
TEST_F(Schuss, TheAimFindsTheFreerCornerAndStaysBetweenThePosts)
{
    fuehrer(P, 10000, 3403);
    KI_Ballfuehrer_Werte w = werte(P);
    ASSERT_EQ(KI_Schuss_Entscheiden(&w), 1);
    ASSERT_EQ(w.A, KI_BF_SCHUSS);
    EXPECT_TRUE(w.by == TOR_Y - 250.0f || w.by == TOR_Y + 250.0f) << w.by;

    // A player who always finds the corner (special attribute 36) with one man in the lane
    // to one corner.
    struct Fall {
        float gegner_y, ziel_y;
    } const ecken[] = {{3190.0f, TOR_Y + 420.0f}, {3616.0f, TOR_Y - 420.0f}};
    for (const Fall& f : ecken) {
        SCOPED_TRACE(f.gegner_y);
        leeren();
        fuehrer(P, 9300, 3403);
        d->spieler[P].sonder[1] = 1;
        stellen(18, 10000, f.gegner_y);
        KI_Ballfuehrer_Werte v = werte(P);
        ASSERT_EQ(KI_Schuss_Entscheiden(&v), 1);
        ASSERT_EQ(v.A, KI_BF_SCHUSS);
        EXPECT_EQ(v.by, f.ziel_y);
    }

    // From the penalty spot, over many draws.
    leeren();
    int fest = 0, plaziert = 0;
    for (int i = 0; i < 300; ++i) {
        fuehrer(P, 9700, 3403);
        SortMisch_Set_Index(i * 7, 0);
        KI_Ballfuehrer_Werte v = werte(P);
        ASSERT_EQ(KI_Schuss_Entscheiden(&v), 1);
        ASSERT_EQ(v.A, KI_BF_SCHUSS);
        EXPECT_GE(v.by, 2953.0f);
        EXPECT_LE(v.by, 3853.0f);
        // 78 % to 118 % of 115 km/h for a shot from 11 m with these skills.
        EXPECT_GE(v.Vb, 3194.44f * 0.78f - 0.5f);
        EXPECT_LE(v.Vb, 3194.44f * 1.18f + 0.5f);
        if (v.Vb >= 3055.56f) {
            ++fest;
            EXPECT_EQ(v.anim, ANIM_SCHUSS_FEST);
        } else {
            ++plaziert;
            EXPECT_EQ(v.anim, ANIM_SCHUSS_PLAZIERT);
        }
    }
    EXPECT_GT(fest, 0);
    EXPECT_GT(plaziert, 0);
}

// A ball met first time is struck at once: from the ground it crosses the line under
// the bar, and a chip over a keeper who came out comes down to 280 cm at the line.
TEST_F(Schuss, AFirstTimeShotCrossesTheLineUnderTheBar)
{
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        fuehrer(P, 9200, static_cast<float>(3000 + 4 * i % 800));
        SortMisch_Set_Index(i * 13, 0);
        KI_Ballfuehrer_Werte w = werte(P);
        w.T = true;
        ASSERT_EQ(KI_Schuss_Entscheiden(&w), 1);
        ASSERT_EQ(w.A, KI_BF_SCHUSS);
        EXPECT_EQ(w.anim, ANIM_SPRINT);
        const float Db = std::hypot(w.ball->x - w.bx, w.ball->y - w.by);
        const float h = hoehe_nach(w.BI->steig_tempo, w.Vb, Db / w.Vb);
        EXPECT_LT(h, 300.0f);
    }
    leeren();
    fuehrer(P, 8850, 3403);
    torwart(TW, 9800, 3403);
    KI_Ballfuehrer_Werte w = werte(P);
    w.T = true;
    ASSERT_EQ(KI_Schuss_Entscheiden(&w), 1);
    ASSERT_TRUE(w.chip);
    ASSERT_EQ(w.A, KI_BF_SCHUSS);
    const float Db = std::hypot(w.ball->x - w.bx, w.ball->y - w.by);
    // Half speed or less for the lob.
    EXPECT_LT(w.Vb, 3194.44f * 1.4f / 2.0f);
    EXPECT_NEAR(hoehe_nach(w.BI->steig_tempo, w.Vb, Db / w.Vb), 280.0f, 1.0f);
}

// The strike: counted as a shot, and both keepers set to react by their reflexes; a
// keeper after a set piece reacts 0.15 s sooner.
TEST_F(Schuss, TheStrikeSetsTheKeepersReactionByTheirReflexes)
{
    struct Fall {
        int reflexe, standard;
        float reaktion;
    } const faelle[] = {{600, 0, 0.65f}, {1000, 0, 0.85f}, {600, 1, 0.5f}, {0, 1, 0.2f}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.reflexe);
        fuehrer(P, 9000, 3403, 250.0f);
        torwart(TW, 10700, 3403);
        torwart(0, 300, 3403);
        d->spieler[TW].faehigkeit[22] = static_cast<int16_t>(f.reflexe);
        d->spieler[0].faehigkeit[22] = static_cast<int16_t>(f.reflexe);
        d->standard_zaehler[1] = static_cast<uint8_t>(f.standard);
        d->statistik[P][2] = 0;
        KI_Ballfuehrer_Werte w = werte(P);
        w.T = true;
        w.A = KI_BF_SCHUSS;
        w.S = 80.0f;
        w.Vb = 3000.0f;
        d->objekt[TW].entscheiden = 1;
        KI_Schuss_Abgeben(&w);
        EXPECT_FLOAT_EQ(d->objekt[TW].reaktion, f.reaktion);
        EXPECT_FLOAT_EQ(d->objekt[0].reaktion, f.reaktion);
        EXPECT_EQ(d->objekt[TW].entscheiden, 0);
        EXPECT_EQ(d->statistik[P][2], 1);
        EXPECT_EQ(d->schuetze, P);
        EXPECT_EQ(d->hoher_ball, 1);
        EXPECT_EQ(d->objekt[P].sperre_a, 200.0f);
        EXPECT_EQ(w.Vb, 3000.0f);
    }
}

// At a penalty the keeper mostly guesses the right corner, but against a cunning taker
// (skill 23 raised) only about once in five, and then the kick is sometimes softer.
TEST_F(Schuss, APenaltyKeeperGuessesRightRarelyAgainstACunningTaker)
{
    struct Fall {
        bool gerissen;
        double min, max;
    } const faelle[] = {{false, 0.88, 1.0}, {true, 0.1, 0.3}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gerissen);
        int richtig = 0, weicher = 0;
        constexpr int N = 400;
        for (int i = 0; i < N; ++i) {
            fuehrer(P, 9700, 3403);
            torwart(TW, 10750, 3403);
            d->spieler[P].faehigkeit[23] = static_cast<int16_t>(f.gerissen ? 900 : 100);
            d->torwart_standard = 2;
            SortMisch_Set_Index(i * 11, 0);
            KI_Ballfuehrer_Werte w = werte(P);
            w.T = true;
            w.Vb = 3000.0f;
            w.by = 3000.0f;
            KI_Schuss_Abgeben(&w);
            if (d->torwart_standard == 1) {
                ++richtig;
                EXPECT_FLOAT_EQ(d->objekt[TW].reaktion, 0.9f);
            }
            if (w.Vb < 3000.0f) {
                ++weicher;
                EXPECT_FLOAT_EQ(w.Vb, 2100.0f);
            }
        }
        EXPECT_GE(richtig, static_cast<int>(f.min * N));
        EXPECT_LE(richtig, static_cast<int>(f.max * N));
        EXPECT_EQ(weicher > 0, f.gerissen);
    }
}

} // namespace

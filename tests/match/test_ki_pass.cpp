// The ball carrier's pass: whom he picks, that a man in the lane or an offside position
// turns him to another team-mate, the linesman's flag when he plays it offside anyway,
// the keeper's punt, throw and clearance, and the speed and lift of short and long balls.
#include "ki_ballfuehrer_platz.h"
#include "match/animation_tabelle.h"
#include "match/ki_pass.h"

namespace {

constexpr int P = 9;  // the carrier, side 0, attacking x = 10800
constexpr int A = 10, B = 11;
constexpr int TW = 17;  // the away keeper, attacking x = 0

struct Pass : Ballfuehrer_Platz {
    // Weighs the pass for P; the receiver chosen (-1 a clearance), -2 when none was played.
    int spielen(KI_Ballfuehrer_Werte& w)
    {
        d->ball_empfaenger = -5;
        KI_Pass_Entscheiden(&w);
        if (w.A != KI_BF_PASS) return -2;
        return d->ball_empfaenger;
    }
};

// He passes to the better placed free team-mate; a man standing in that lane turns him
// to the other one. A prepared shot plays no pass.
TEST_F(Pass, AManInTheLaneTurnsThePassToTheFreeTeamMate)
{
    fuehrer(P, 5400, 3403);
    stellen(A, 7500, 3403);
    stellen(B, 7000, 1200);
    KI_Ballfuehrer_Werte w = werte(P);
    ASSERT_EQ(spielen(w), A);
    EXPECT_EQ(w.S, 75.0f);
    EXPECT_EQ(w.anim, ANIM_PASS);
    EXPECT_EQ(w.u, 2.0f);
    EXPECT_EQ(w.w, 4);
    EXPECT_GT(w.Vb, 0.0f);
    EXPECT_EQ(w.bx, w.tx);
    // He stands: the ball goes to his feet.
    EXPECT_NEAR(w.bx, 7500.0f, 30.0f);
    EXPECT_NEAR(w.by, 3403.0f, 30.0f);
    EXPECT_EQ(d->objekt[A].entscheiden, 1);
    EXPECT_EQ(d->statistik[P][1], 1);
    EXPECT_EQ(d->pass_von, P);
    EXPECT_EQ(d->pass_unterwegs, 1);
    EXPECT_EQ(w.I->blick, A);

    leeren();
    fuehrer(P, 5400, 3403);
    stellen(A, 7500, 3403);
    stellen(B, 7000, 1200);
    stellen(20, 6500, 3403);
    w = werte(P);
    EXPECT_EQ(spielen(w), B);

    leeren();
    fuehrer(P, 5400, 3403);
    stellen(A, 7500, 3403);
    w = werte(P);
    w.S = 80.0f;
    w.A = KI_BF_SCHUSS;
    const int cursor = SortMisch_Get_Index();
    EXPECT_EQ(spielen(w), -2);
    EXPECT_EQ(w.A, KI_BF_SCHUSS);
    EXPECT_EQ(d->ball_empfaenger, -5);
    EXPECT_NE(SortMisch_Get_Index(), cursor);  // its draws are made all the same
}

// A side that watches the offside line does not play to a man beyond it; one that does
// not plays him, and the linesman raises his flag while the ball is on its way.
TEST_F(Pass, AnOffsideTeamMateIsLeftOrFlagged)
{
    struct Fall {
        int achtet;  // how often the side looks at the line, of 100
        int empfaenger;
        bool fahne;
    } const faelle[] = {{0, A, true}, {101, B, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.achtet);
        leeren();
        fuehrer(P, 6000, 3403);
        stellen(A, 9300, 3403);   // beyond the line
        stellen(B, 8000, 2000);   // onside
        stellen(20, 8700, 5000);  // the last defender, far from the lanes
        d->abseits_spieler = 2000.0f;
        d->abwehrlinie_x = 9300.0f;
        d->abwehrlinie_y = 3403.0f;
        d->taktik_abgeleitet[0][6] = static_cast<uint8_t>(f.achtet);
        d->taktik[0][0] = 100;  // a side that likes the long ball
        d->taktik[0][4] = 50;
        KI_Ballfuehrer_Werte w = werte(P);
        EXPECT_EQ(spielen(w), f.empfaenger);
        EXPECT_EQ(d->foul, f.fahne ? 1 : 0);
        const Spielfeld_Objekt& lr = d->objekt[OBJ_LINIENRICHTER_2];
        EXPECT_EQ(lr.anweisungen[lr.slot & 3].animation == ANIM_FAHNE_HOCH, f.fahne);
        if (f.fahne) {
            EXPECT_EQ(d->foul_x, 9300.0f);
            EXPECT_EQ(d->foul_y, 3403.0f);
            EXPECT_EQ(d->foul_seite, 1);
        }
    }
}

// The keeper punts only to team-mates 30 m or more away and throws only to ones within
// 25 m; with nobody to find and an opponent about he clears fifty metres up the pitch
// towards the nearer touch line.
TEST_F(Pass, TheKeeperPuntsLongThrowsShortAndClearsWhenNobodyIsFree)
{
    struct Fall {
        int aktion, empfaenger;
    } const faelle[] = {{41, B}, {42, A}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aktion);
        leeren();
        fuehrer(P, 600, 3403);
        d->objekt[P].torwart = 1;
        d->objekt[P].aktion = static_cast<uint8_t>(f.aktion);
        stellen(A, 2100, 3000);
        stellen(B, 4100, 3403);
        KI_Ballfuehrer_Werte w = werte(P);
        EXPECT_EQ(spielen(w), f.empfaenger);
        EXPECT_EQ(w.anim, ANIM_TW_PASS);
    }

    // The away keeper at the other end clears the mirrored way.
    struct Klaerung {
        int torwart, gegner;
        float x, y, ziel_x, y_min, y_max;
    } const klaerungen[] = {{P, 20, 600, 3000, 5600, 1000, 2000}, {TW, 3, 10200, 3800, 5200, 5800, 6800}};
    for (const Klaerung& k : klaerungen) {
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(testing::Message() << k.torwart << " draw " << i);
            leeren();
            fuehrer(k.torwart, k.x, k.y);
            d->objekt[k.torwart].torwart = 1;
            stellen(k.gegner, k.x + (k.ziel_x > k.x ? 1900.0f : -1900.0f), k.y);
            SortMisch_Set_Index(i * 17, 0);
            KI_Ballfuehrer_Werte w = werte(k.torwart);
            ASSERT_EQ(spielen(w), -1);
            EXPECT_EQ(w.bx, k.ziel_x);
            EXPECT_GE(w.by, k.y_min);
            EXPECT_LE(w.by, k.y_max);
            EXPECT_EQ(static_cast<int>(w.by - k.y) % 200, 0);
        }
    }
    // Without an opponent about he keeps it.
    leeren();
    fuehrer(P, 600, 3000);
    d->objekt[P].torwart = 1;
    KI_Ballfuehrer_Werte w = werte(P);
    EXPECT_EQ(spielen(w), -2);
}

// A keeper kicking from the ground scores every team-mate over 40 m alike, so the first one
// the sweeps meet is played: the one in the furthest row, in a row the one listed first.
// A sweep looks 57 rows ahead at the most; with nobody in reach he clears it (-1).
TEST_F(Pass, TheSweepsMeetTheFurthestRowFirstAndReachFiftySevenRows)
{
    struct Fall {
        const char* was;
        float ax, ay, bx, by;  // B at x < 0: only A plays
        int empfaenger;
    } const faelle[] = {
        {"rows 45 and 55", 5100, 3403, 6100, 3403, B},
        {"rows 55 and 45", 6100, 3403, 5100, 3403, A},
        {"both in row 50", 5650, 2403, 5650, 4403, A},
        {"row 57 alone", 6350, 3403, -1, 0, A},
        {"row 58 alone", 6450, 3403, -1, 0, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        leeren();
        fuehrer(P, 600, 3403);
        d->objekt[P].torwart = 1;
        d->objekt[P].aktion = AKTION_TW_BODEN;
        d->spieler[P].faehigkeit[FAEHIGKEIT_TW_ABWURF] = 1300;  // he looks as far as a sweep may
        stellen(A, f.ax, f.ay);
        if (f.bx >= 0.0f) stellen(B, f.bx, f.by);
        KI_Ballfuehrer_Werte w = werte(P);
        EXPECT_EQ(spielen(w), f.empfaenger);
    }
}

// A pass under 5 m travels at 15 to 25 km/h and rises at most 600 cm/s; a pass of 33 m
// or more is a long ball.
TEST_F(Pass, ShortPassesAreSoftAndLongOnesAreMarked)
{
    struct Fall {
        float x;
        float v_min, v_max;
        bool lang;
    } const faelle[] = {
        {5750.0f, 15.0f * 1000.0f / 36.0f * 0.7f, 25.0f * 1000.0f / 36.0f, false},
        {9000.0f, 60.0f * 1000.0f / 36.0f, 2800.0f, true},
    };
    for (const Fall& f : faelle) {
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(testing::Message() << f.x << " draw " << i);
            leeren();
            fuehrer(P, 5400, 3403);
            stellen(A, f.x, 3403);
            SortMisch_Set_Index(i * 29, 0);
            KI_Ballfuehrer_Werte w = werte(P);
            ASSERT_EQ(spielen(w), A);
            EXPECT_GE(w.Vb, f.v_min - 0.01f);
            EXPECT_LE(w.Vb, f.v_max + 0.01f);
            EXPECT_EQ(d->langer_ball, f.lang ? 1 : 0);
            if (!f.lang) {
                EXPECT_LE(w.BI->steig_tempo, 600.0f);
            }
        }
    }
}

} // namespace

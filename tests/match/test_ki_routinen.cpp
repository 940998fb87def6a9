// The behaviours' shared routines on a bare pitch with players put where each case needs
// them: where a runner meets a rolling or lofted ball (and that he gets there in the
// frame the distance says), the flight clock, the foot point on a path, who stands in a
// lane, around a point, in a box or near a point, a free spot by the ball, and the
// interception, save and idle pictures.
#include "match/animation_tabelle.h"
#include "match/ki_routinen.h"
#include "match/ki_routinen_test.h"
#include "match/spielfeld.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_bewegung_test.h"
#include "platform/sortmisch.h"
#include "platform/util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Routinen : ::testing::Test {
    std::unique_ptr<Spielfeld_Daten> platz = std::make_unique<Spielfeld_Daten>();
    Spielfeld_Daten* d = platz.get();

    void SetUp() override
    {
        Spielfeld_Init();
        d->laengenfaktor = 1.0f;
        d->phase = PHASE_SPIEL;
        d->ballhalter = d->letzter_ballhalter = -1;
        d->ball_empfaenger = -1;
        d->empfang_wert = 0.0f;
        d->tor_x[0] = SPIELFELD_LAENGE;
        d->tor_x[1] = 0;
        d->tor_y[0] = d->tor_y[1] = SPIELFELD_MITTE_Y;
        // Nobody plays until a case puts him on the pitch.
        for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
            d->spieler[i].spieler = -1;
            d->spieler[i].status = SF_STATUS_BANK;
            d->spieler[i].kondition = 10000;
            d->spieler[i].faehigkeit[7] = 500;
            d->spieler[i].faehigkeit[17] = 300;
            d->spieler[i].einsatz = 2;
        }
        for (Spielfeld_Objekt& o : d->objekt) {
            o.aktiv = 1;
            for (Anweisung& a : o.anweisungen) {
                a.animation = -1;
                a.wiederholungen = -1;
            }
        }
        d->objekt[OBJ_BALL].ist_ball = 1;
        ball_rollen(SPIELFELD_MITTE_X, SPIELFELD_MITTE_Y, SPIELFELD_MITTE_X, SPIELFELD_MITTE_Y, 0.0f);
        SortMisch_Set_Index(0, 0);
    }
    void TearDown() override { Spielfeld_Beenden(); }

    void stellen(int k, float x, float y)
    {
        d->spieler[k].status = SF_STATUS_FELD;
        Spielfeld_Objekt& ob = d->objekt[k];
        ob.x = x;
        ob.y = y;
        ob.vx = ob.vy = 0.0f;
        Anweisung& a = ob.anweisungen[ob.slot & 3];
        a.ziel_x = x;
        a.ziel_y = y;
    }
    // The ball rolls (or stands) from (x, y) towards (zx, zy); its look-ahead point is
    // where it will be in one second.
    void ball_rollen(float x, float y, float zx, float zy, float tempo, float steig = 0.0f)
    {
        SetAnim(d, OBJ_BALL, x, y, 0.0f);
        SetSteig(d, OBJ_BALL, steig);
        SetZiel(d, OBJ_BALL, zx, zy, 0.0f, 0, 0);
        SetSpeed(d, OBJ_BALL, tempo, 0);
        const Spielfeld_Objekt& b = d->objekt[OBJ_BALL];
        d->ball_ziel_x = x + b.vx;
        d->ball_ziel_y = y + b.vy;
    }
};

// A runner meets a rolling ball where he gets there no later than the ball; running
// there with the engine's motion takes the frames the distance says (30 ms each).
TEST_F(Routinen, ARunnerMeetsTheBallWhereAndWhenTheDistanceSays)
{
    constexpr int P = 6;
    struct Fall {
        float bx, by, zx, zy, ball_tempo;  // the ball's flight
        float px, py, laeufer;             // the runner and his speed
    } const faelle[] = {
        {2000.0f, 3000.0f, 9000.0f, 3000.0f, 1200.0f, 5000.0f, 1500.0f, 700.0f},  // across his path
        {2000.0f, 1000.0f, 8000.0f, 5000.0f, 900.0f, 6000.0f, 2000.0f, 600.0f},   // diagonal
        {7000.0f, 3400.0f, 1000.0f, 3400.0f, 2000.0f, 3000.0f, 3000.0f, 800.0f},  // coming at him
        {5400.0f, 3403.0f, 5400.0f, 3403.0f, 0.0f, 4000.0f, 1000.0f, 500.0f},     // a ball at rest
        {3000.0f, 5000.0f, 6000.0f, 6000.0f, 700.0f, 5200.0f, 5000.0f, 450.0f},   // a slow runner
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.bx << "," << f.by << " at " << f.ball_tempo << " / " << f.laeufer);
        ball_rollen(f.bx, f.by, f.zx, f.zy, f.ball_tempo);
        stellen(P, f.px, f.py);
        float abstand = std::hypot(f.px - f.bx, f.py - f.by);
        const float v = f.laeufer;
        int mx = -1, my = -1;
        float hoehe = -1.0f;
        const int N = KI_Ball_Treffpunkt(d, P, P, &abstand, &v, &mx, &my, &hoehe, 20000.0f);
        ASSERT_GE(N, 0);
        EXPECT_EQ(hoehe, 0.0f);
        EXPECT_NEAR(static_cast<float>(N), std::hypot(mx - f.px, my - f.py), 2.0f);
        // The ball, going on at its speed, is not there before him.
        const float t_laeufer = static_cast<float>(N) / v;
        if (f.ball_tempo > 0.0f) {
            const float t_ball = std::hypot(mx - f.bx, my - f.by) / f.ball_tempo;
            EXPECT_LE(t_laeufer, t_ball + 0.03f);
        } else {
            EXPECT_EQ(mx, static_cast<int>(f.bx));
            EXPECT_EQ(my, static_cast<int>(f.by));
        }
        // He runs there and arrives in the computed frame.
        SetZSA(d, P, static_cast<float>(mx), static_cast<float>(my), 0.0f, v, ANIM_SPRINT, 0, -1.0f, 0, -1, 1, -1, 0,
               0);
        Spielfeld_Objekt& ob = d->objekt[P];
        const int frame = static_cast<int>(std::ceil(t_laeufer / 0.03f));
        int angekommen = -1;
        for (int n = 1; n <= frame + 5 && angekommen < 0; ++n) {
            StepMove(d, P, &ob, 30, 0);
            if (ob.x == static_cast<float>(mx) && ob.y == static_cast<float>(my)) angekommen = n;
        }
        EXPECT_NEAR(angekommen, frame, 1);
    }
}

// A lofted ball is met where it has come down to the height a player reaches (300 cm for
// a keeper); a distance at or beyond the limit finds nothing and leaves the point alone.
TEST_F(Routinen, ALoftedBallIsMetWhereItComesDownAndALimitEndsTheSearch)
{
    constexpr int P = 6, K = 0;
    // Up at 1200 cm/s and along at 1000 cm/s: above 200 cm from 0.19 s to 1.17 s, above
    // 300 cm from 0.33 s to 1.03 s.
    ball_rollen(2000.0f, 3400.0f, 9000.0f, 3400.0f, 1000.0f, 1200.0f);
    d->objekt[OBJ_BALL].z = 1.0f;
    stellen(P, 2700.0f, 2700.0f);
    stellen(K, 2700.0f, 4100.0f);
    d->objekt[K].torwart = 1;
    struct Fall {
        int wer;
        float reicht, x;  // the height he reaches, where the ball has come down to it
    } const faelle[] = {{P, 200.0f, 3168.0f}, {K, 300.0f, 3032.0f}};
    for (const Fall& f : faelle) {
        float abstand = std::hypot(700.0f, 700.0f);
        const float v = 900.0f;
        int mx = -1, my = -1;
        float hoehe = 0.0f;
        const int N = KI_Ball_Treffpunkt(d, f.wer, f.wer, &abstand, &v, &mx, &my, &hoehe, 20000.0f);
        ASSERT_GE(N, 0) << f.wer;
        EXPECT_FLOAT_EQ(hoehe, f.reicht) << f.wer;
        EXPECT_NEAR(mx, f.x, 1.0f) << f.wer;
        EXPECT_EQ(my, 3400) << f.wer;
    }

    float abstand = 900.0f;
    const float v = 600.0f;
    int mx = 77, my = 88;
    float hoehe = 5.0f;
    EXPECT_EQ(KI_Ball_Treffpunkt(d, P, P, &abstand, &v, &mx, &my, &hoehe, 700.0f), -1);
    EXPECT_EQ(mx, 77);
    EXPECT_EQ(my, 88);
    EXPECT_EQ(hoehe, 5.0f);
}

// The flight clock is set to where the flight passes the ball's present height: on the
// way up, or searched back on the way down.
TEST_F(Routinen, TheFlightClockFindsTheBallsHeightOnTheWayUpAndDown)
{
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    ball_rollen(3000.0f, 3000.0f, 6000.0f, 3000.0f, 0.0f, 1500.0f);
    ball.z = 500.0f;  // h(0.5 s) = 504.75
    KI_Flugzeit_Steigend(d);
    EXPECT_FLOAT_EQ(ball.flug_start, 0.0f);
    EXPECT_FLOAT_EQ(ball.flug_zeit, 500.0f);
    ball.z = 600.0f;  // never reached: the clock stops past the top (0.76 s)
    KI_Flugzeit_Steigend(d);
    EXPECT_FLOAT_EQ(ball.flug_zeit, 800.0f);

    ball.flug_zeit = 0.0f;
    ball.z = 387.0f;  // h(1.2 s) = 387.4 on the way down
    KI_Flugzeit_Fallend(d, 1500.0f);
    EXPECT_FLOAT_EQ(ball.flug_start, 0.0f);
    EXPECT_FLOAT_EQ(ball.flug_zeit, 1200.0f);
}

// Lines, angles and the foot point on a path.
TEST_F(Routinen, PointsLinesAndFootPoints)
{
    EXPECT_EQ(KI_Winkel(0, 5), 156);
    EXPECT_EQ(KI_Winkel(100, 100), 78);
    EXPECT_TRUE(Spielfeld_Auf_Platz(9000.0f, 100.0f));
    EXPECT_TRUE(Spielfeld_Auf_Platz(10800.0f, 6806.0f));
    EXPECT_FALSE(Spielfeld_Auf_Platz(-1.0f, 100.0f));
    EXPECT_FALSE(Spielfeld_Auf_Platz(100.0f, 6807.0f));
    float x = -20.0f, y = 7000.0f;
    KI_Spielfeld_Begrenzen(&x, &y);
    EXPECT_EQ(x, 50.0f);
    EXPECT_EQ(y, 6756.0f);
    EXPECT_FLOAT_EQ(KI_Gerade_Y(0.0f, 100.0f, 100.0f, 300.0f, 50.0f), 200.0f);

    struct Fall {
        float x1, y1, x2, y2, px, py;
        float abstand, fx, fy;  // -1: off the path
    } const faelle[] = {
        {1000.0f, 1000.0f, 3000.0f, 3000.0f, 3000.0f, 1000.0f, 1414.21f, 2000.0f, 2000.0f},
        {1000.0f, 1000.0f, 3000.0f, 3000.0f, 0.0f, 0.0f, -1.0f, -1.0f, -1.0f},      // behind the start
        {1000.0f, 1000.0f, 3000.0f, 3000.0f, 3050.0f, 3050.0f, 0.0f, 3050.0f, 3050.0f}, // just past the end
        {1000.0f, 1000.0f, 3000.0f, 3000.0f, 3200.0f, 3200.0f, -1.0f, -1.0f, -1.0f},
        {1000.0f, 500.0f, 3000.0f, 500.0f, 0.0f, 800.0f, 2022.38f, 2000.0f, 500.0f},
        {700.0f, 100.0f, 700.0f, 900.0f, 700.0f, 900.0f, 400.0f, 700.0f, 500.0f},
    };
    for (const Fall& f : faelle) {
        float fx = 0.0f, fy = 0.0f;
        const float a = KI_Lot_Auf_Bahn(f.x1, f.y1, f.x2, f.y2, f.px, f.py, &fx, &fy);
        EXPECT_NEAR(a, f.abstand, 0.05f) << f.px << "," << f.py;
        EXPECT_NEAR(fx, f.fx, 0.05f) << f.px << "," << f.py;
        EXPECT_NEAR(fy, f.fy, 0.05f) << f.px << "," << f.py;
    }
}

// A lane from O: who stands in it, who right on the line, who next to O, and the nearest
// one; a keeper in the lane is taken as the nearest whatever his distance.
TEST_F(Routinen, ALaneCountsThePlayersInItAndNamesTheNearest)
{
    constexpr int O = 5;
    stellen(O, 2000.0f, 2000.0f);
    d->objekt[O].anweisungen[d->objekt[O].slot & 3].ziel_x = 2100.0f;
    // The lane runs to (6000, 4000): slope 0.5.
    const float zx = 6000.0f, zy = 4000.0f;
    const auto auf_bahn = [&](float t, float quer) {
        const float lx = 2000.0f + t * 4000.0f, ly = 2000.0f + t * 2000.0f;
        const float n = std::sqrt(1.25f);
        return std::pair<float, float>(lx - quer * 0.5f / n, ly + quer / n);
    };
    const auto setzen = [&](int k, float t, float quer) {
        const auto p = auf_bahn(t, quer);
        stellen(k, p.first, p.second);
    };
    setzen(20, 0.5f, 100.0f);   // in the lane, on the line
    setzen(21, 0.9f, 230.0f);   // in the lane, off the line
    setzen(22, 0.5f, 400.0f);   // outside the half width
    setzen(23, -0.3f, 0.0f);    // behind O
    setzen(24, 0.02f, 60.0f);   // next to O: narrowed away
    setzen(3, 0.5f, 0.0f);      // the other side is not scanned
    float naechster_abstand = 0.0f;
    int naechster = -1, neben = -1, linie = -1;
    int n = KI_Passweg_Zaehlen(d, O, O, zx, zy, 1, &naechster_abstand, &naechster, 300.0f, &neben, &linie);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(linie, 1);
    EXPECT_EQ(neben, 0);
    EXPECT_EQ(naechster, 20);
    EXPECT_NEAR(naechster_abstand, 100.0f, 0.5f);
    // O stood: it was aimed at its target for the query and is still again.
    EXPECT_EQ(d->objekt[O].vx, 0.0f);
    EXPECT_EQ(d->objekt[O].vy, 0.0f);

    d->objekt[21].torwart = 1;
    n = KI_Passweg_Zaehlen(d, O, O, zx, zy, 1, &naechster_abstand, &naechster, 300.0f, &neben, &linie);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(naechster, 21);
}

// Around a point: the players within R in entry order, those behind it (as the side in
// possession attacks) with negative distances, buckets along x and the running counts.
TEST_F(Routinen, AroundAPointThePlayersAreListedBucketedAndCounted)
{
    // Side 0 attacks x = 10800 and holds the ball.
    d->ballhalter = 2;
    stellen(2, 1000.0f, 6000.0f);
    stellen(4, 5150.0f, 3000.0f);   // 250 behind
    stellen(18, 5500.0f, 3000.0f);  // 100 ahead
    stellen(19, 5400.0f, 3380.0f);  // 380 across: behind as well
    stellen(20, 5000.0f, 2700.0f);  // 500 away, behind
    stellen(21, 5400.0f, 3700.0f);  // 700: outside R
    int liste[34];
    float abstaende[34];
    int8_t faecher[6 * SPIELFELD_SPIELER];
    uint8_t summen[6];
    const int n = KI_Umgebung_Suchen(d, 600, 0, 0, -1, 5400.0f, 3000.0f, liste, abstaende, faecher, summen, 34);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(std::vector<int>(liste, liste + 4), (std::vector<int>{4, 18, 19, 20}));
    EXPECT_FLOAT_EQ(abstaende[0], -250.0f);
    EXPECT_FLOAT_EQ(abstaende[1], 100.0f);
    EXPECT_FLOAT_EQ(abstaende[2], -380.0f);
    EXPECT_FLOAT_EQ(abstaende[3], -500.0f);
    // Bucket 0 (within 100 along x): the one across; bucket 1: the one ahead; 2: the one
    // behind at 250; 4: the one at 400 along x.
    EXPECT_EQ(faecher[0 * SPIELFELD_SPIELER + 0], 2);
    EXPECT_EQ(faecher[0 * SPIELFELD_SPIELER + 1], -1);
    EXPECT_EQ(faecher[1 * SPIELFELD_SPIELER + 0], 1);
    EXPECT_EQ(faecher[2 * SPIELFELD_SPIELER + 0], 0);
    EXPECT_EQ(faecher[3 * SPIELFELD_SPIELER + 0], -1);
    EXPECT_EQ(faecher[4 * SPIELFELD_SPIELER + 0], 3);
    EXPECT_EQ(std::vector<int>(summen, summen + 6), (std::vector<int>{0, 1, 2, 3, 3, 4}));
    // Counting only those not behind; the list of kind 2 holds the other side alone.
    KI_Umgebung_Suchen(d, 600, 0, 1, -1, 5400.0f, 3000.0f, nullptr, nullptr, nullptr, summen, 34);
    EXPECT_EQ(std::vector<int>(summen, summen + 6), (std::vector<int>{0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(KI_Umgebung_Suchen(d, 600, 2, 0, -1, 5400.0f, 3000.0f, liste, nullptr, nullptr, nullptr, 2), 3);
    EXPECT_EQ(liste[0], 18);
    EXPECT_EQ(liste[1], 19);
}

// The bucket rows read as their reader reads them, up to the first -1, in a buffer used
// before: one call after another in the same buffer, each row must hold this call's
// players alone, and a full row holds all 34 without an end mark.
TEST_F(Routinen, BucketRowsHoldThisCallsPlayersWhateverTheBufferHeld)
{
    struct Fall {
        std::vector<std::pair<int, float>> stehen;  // player and his x; y = 3000 for all
        std::vector<std::vector<int>> reihen;       // rows 0..5 as read
    };
    std::vector<std::pair<int, float>> alle;
    std::vector<int> alle_indizes;
    for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
        alle.emplace_back(k, 5400.0f);
        alle_indizes.push_back(k);
    }
    const Fall faelle[] = {
        {{{4, 5450.0f}, {5, 5300.0f}, {6, 5390.0f}, {20, 5950.0f}, {21, 5000.0f}},
         {{0, 2}, {1}, {}, {}, {4}, {3}}},
        {{{6, 5390.0f}}, {{0}, {}, {}, {}, {}, {}}},
        {alle, {alle_indizes, {}, {}, {}, {}, {}}},
        {{{3, 5500.0f}, {9, 5350.0f}}, {{1}, {0}, {}, {}, {}, {}}},
    };
    int8_t faecher[6 * SPIELFELD_SPIELER];
    std::memset(faecher, 0x55, sizeof faecher);
    int liste[SPIELFELD_SPIELER];
    int nr = 0;
    for (const Fall& f : faelle) {
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) d->spieler[k].status = SF_STATUS_BANK;
        for (const auto& [k, x] : f.stehen) stellen(k, x, 3000.0f);
        KI_Umgebung_Suchen(d, 600, 0, 0, -1, 5400.0f, 3000.0f, liste, nullptr, faecher, nullptr, SPIELFELD_SPIELER);
        for (int r = 0; r < 6; ++r) {
            const int8_t* zeile = faecher + r * SPIELFELD_SPIELER;
            std::vector<int> gelesen;
            for (int i = 0; i < SPIELFELD_SPIELER && zeile[i] != -1; ++i) gelesen.push_back(zeile[i]);
            EXPECT_EQ(gelesen, f.reihen[static_cast<size_t>(r)]) << "case " << nr << ", row " << r;
        }
        ++nr;
    }
}

// The running counts: count k holds the players nearer than (k + 1) metres, those on a
// bucket's edge in the bucket above it, and none that lie within R but beyond the last
// whole bucket.
TEST_F(Routinen, RunningCountsTakeEachPlayerFromHisOwnBucketOn)
{
    // R = 650: six counts; the players at 600 and 640 are listed but in no count.
    const std::pair<int, float> stehen[] = {{1, 0.0f},   {2, 99.5f},  {3, 100.0f}, {4, 250.0f},
                                            {5, 599.5f}, {6, 600.0f}, {7, 640.0f}, {8, 700.0f}};
    for (const auto& [k, weg] : stehen) stellen(k, 5400.0f + weg, 3000.0f);
    uint8_t summen[6];
    std::memset(summen, 0x55, sizeof summen);
    int liste[SPIELFELD_SPIELER];
    EXPECT_EQ(KI_Umgebung_Suchen(d, 650, 0, 0, -1, 5400.0f, 3000.0f, liste, nullptr, nullptr, summen, 34), 7);
    EXPECT_EQ(std::vector<int>(summen, summen + 6), (std::vector<int>{2, 3, 4, 4, 4, 5}));
}

// The running counts of any number of buckets, eight at a time or fewer, come out as the
// players counted bucket by bucket: count k holds those nearer than (k + 1) metres.
TEST_F(Routinen, RunningCountsOfAnyLengthHoldTheNearerPlayers)
{
    std::mt19937 zufall(17);
    const int radien[] = {50, 100, 700, 800, 900, 1599, 1600, 1700, 3300, 6400, 6500};
    for (int r : radien) {
        for (int fall = 0; fall < 50; ++fall) {
            SCOPED_TRACE(testing::Message() << r << " case " << fall);
            for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
                const float weg = std::uniform_real_distribution<float>(0.0f, 1.1f * static_cast<float>(r))(zufall);
                const float winkel = std::uniform_real_distribution<float>(0.0f, 6.28f)(zufall);
                stellen(k, 5400.0f + weg * std::cos(winkel), 3400.0f + weg * std::sin(winkel));
            }
            const int nb = r / 100;
            std::vector<int> erwartet(static_cast<size_t>(nb), 0);
            for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
                const float dist = Util_Length(d->objekt[k].x - 5400.0f, d->objekt[k].y - 3400.0f);
                if (!(dist < static_cast<float>(r))) continue;
                for (int b = static_cast<int>(dist / 100.0f); b < nb; ++b) ++erwartet[static_cast<size_t>(b)];
            }
            uint8_t summen[SPIELFELD_SPIELER * 2];
            std::memset(summen, 0x55, sizeof summen);
            int liste[SPIELFELD_SPIELER];
            KI_Umgebung_Suchen(d, r, 0, 0, -1, 5400.0f, 3400.0f, liste, nullptr, nullptr, summen, SPIELFELD_SPIELER);
            EXPECT_EQ(std::vector<int>(summen, summen + nb), erwartet);
            // Nothing is written beyond the last bucket.
            EXPECT_EQ(summen[nb], 0x55);
        }
    }
}

// Boxes, circles and the zone pick-up.
TEST_F(Routinen, BoxesCirclesAndTheZonePickUp)
{
    stellen(16, 3000.0f, 3000.0f);
    stellen(33, 3100.0f, 3100.0f);
    stellen(17, 3500.0f, 3400.0f);
    stellen(18, 3300.0f, 3000.0f);
    stellen(19, 4000.0f, 3000.0f);  // on the box's edge: not inside
    int letzter = -1;
    EXPECT_EQ(KI_Spieler_In_Box(d, -1, 4000.0f, 3500.0f, 2900.0f, 2900.0f, &letzter), 4);
    EXPECT_EQ(letzter, 33);
    EXPECT_EQ(KI_Spieler_In_Box(d, 33, 2900.0f, 2900.0f, 4000.0f, 3500.0f, &letzter), 3);
    EXPECT_EQ(letzter, 18);

    // Side 0 picks up from its own goal's edge (x = 2900), near the middle line.
    int gewaehlt = -1, rx = 0, ry = 0;
    EXPECT_EQ(KI_Zone_Gegner_Waehlen(d, 0, 4000, 3500, 2900, 2900, &gewaehlt, &rx, &ry, 0), 3);
    EXPECT_EQ(rx, 2900);
    EXPECT_EQ(ry, 3403);
    EXPECT_EQ(gewaehlt, 33);
    d->spieler[33].bedraengung = 3;  // too pressed to pick up
    KI_Zone_Gegner_Waehlen(d, 0, 4000, 3500, 2900, 2900, &gewaehlt, &rx, &ry, 0);
    EXPECT_EQ(gewaehlt, 18);
    // Half the box from the reference edge: the far ones drop out.
    EXPECT_EQ(KI_Zone_Gegner_Waehlen(d, 0, 2900, 2900, 4000, 3500, &gewaehlt, &rx, &ry, 50), 2);
    // Side 1 counts side 0, from the other edge; after the change of ends it is side 0's edge.
    EXPECT_EQ(KI_Zone_Gegner_Waehlen(d, 1, 2900, 2900, 4000, 3500, &gewaehlt, &rx, &ry, 0), 1);
    EXPECT_EQ(rx, 4000);
    d->seiten_getauscht = 1;
    KI_Zone_Gegner_Waehlen(d, 1, 2900, 2900, 4000, 3500, &gewaehlt, &rx, &ry, 0);
    EXPECT_EQ(rx, 2900);
    EXPECT_EQ(KI_Zone_Gegner_Waehlen(d, 0, 2900, 4000, 4000, 5000, &gewaehlt, &rx, &ry, 0), 0);
    EXPECT_EQ(ry, 4000);

    EXPECT_EQ(KI_Gegner_Im_Umkreis(d, 16, -1.0f, 0.0f, 200.0f), 33);
    d->objekt[33].aktion = 7;  // a player with a task is passed over
    EXPECT_EQ(KI_Gegner_Im_Umkreis(d, 16, -1.0f, 0.0f, 200.0f), -1);
    EXPECT_EQ(KI_Gegner_Im_Umkreis(d, -1, 3300.0f, 3050.0f, 100.0f), 18);
    EXPECT_EQ(KI_Gegner_Im_Umkreis(d, 18, 3050.0f, 3000.0f, 100.0f), 16);
    EXPECT_EQ(KI_Spieler_Im_Umkreis(d, -1, 3050.0f, 3000.0f, 100.0f), 16);
    EXPECT_EQ(KI_Spieler_Im_Umkreis(d, 16, -1.0f, 0.0f, 100.0f), -1);

    // Close opponents of entry 16 in a square of half size 400: 18 is also close across.
    d->objekt[33].aktion = 0;
    EXPECT_EQ(Spielfeld_Gegner_Zaehlen(d, 16, 1, 400.0f, 0, 1), 4);
    EXPECT_EQ(d->spieler[18].ki_merker, 16);
    EXPECT_EQ(d->objekt[18].entscheiden, 1);
    EXPECT_EQ(d->spieler[17].ki_merker, 0);
}

// A free spot lies 1010 cm from the ball on the pitch with nobody within 50 cm; asked for
// his own side, a player of side 0 (own goal at x = 0) gets one towards it.
TEST_F(Routinen, AFreeSpotLiesOnTheCircleAboutTheBall)
{
    ball_rollen(600.0f, 3403.0f, 600.0f, 3403.0f, 0.0f);
    stellen(3, 1000.0f, 3403.0f);
    for (int n = 0; n < 40; ++n) {
        SortMisch_Set_Index(n * 7, 0);
        float x = -1.0f, y = -1.0f;
        KI_Freien_Punkt_Suchen(d, 3, 3, OBJ_BALL, 1000.0f, &x, &y, n % 2);
        EXPECT_TRUE(Spielfeld_Auf_Platz(x, y)) << x << "," << y;
        EXPECT_EQ(x, std::trunc(x));
        EXPECT_EQ(KI_Spieler_Im_Umkreis(d, -1, x, y, 50.0f), -1);
        // Near the goal line the circle is pushed along x onto the pitch; across it
        // stays within the radius.
        EXPECT_LE(std::fabs(y - 3403.0f), 1010.5f) << x << "," << y;
    }
    ball_rollen(6000.0f, 3403.0f, 6000.0f, 3403.0f, 0.0f);
    for (int n = 0; n < 20; ++n) {
        SortMisch_Set_Index(n * 5, 0);
        float x = -1.0f, y = -1.0f;
        KI_Freien_Punkt_Suchen(d, 3, 3, OBJ_BALL, 1000.0f, &x, &y, 1);
        EXPECT_LE(x, 6000.0f);
        EXPECT_NEAR(std::hypot(x - 6000.0f, y - 3403.0f), 1010.0f, 1.5f);
    }
    // A ball off the centimetre grid: at the top and bottom of the circle the rounding
    // must not leave a negative square, whose root put a player at a position of NaN.
    ball_rollen(2233.057373f, 1369.788452f, 2233.057373f, 1369.788452f, 0.0f);
    for (int n = 0; n < SORTMISCH_ANZAHL; n += 7) {
        SortMisch_Set_Index(n, 0);
        float x = -1.0f, y = -1.0f;
        KI_Freien_Punkt_Suchen(d, 3, 3, OBJ_BALL, 915.0f, &x, &y, 0);
        ASSERT_TRUE(std::isfinite(x) && std::isfinite(y)) << "from table place " << n;
        EXPECT_NEAR(std::hypot(x - 2233.057373f, y - 1369.788452f), 925.0f, 1.5f);
    }
}

// The interception and save pictures fit the ball's gap, height and time; a header is
// never chosen for a ball too high, and no save fits a ball at 5000 cm/s.
TEST_F(Routinen, InterceptionAndSavePicturesFitTheBall)
{
    constexpr int P = 6, K = 0;
    stellen(P, 3000.0f, 3000.0f);
    stellen(K, 500.0f, 3403.0f);
    const auto zeit = [](int animation) {
        const Spielfeld_Animation* a = Spielfeld_Animation_Zeile(animation);
        return a->kontakt_phase * a->ms_pro_phase / 1000.0f;
    };
    const Spielfeld_Animation* kopf = Spielfeld_Animation_Zeile(ANIM_KOPFBALL);
    const float reichweite = static_cast<float>(d->spieler[P].faehigkeit[17] / 30);
    EXPECT_EQ(KI_Abfang_Animation(d, P, P, kopf->kontaktradius, kopf->kontakthoehe, zeit(ANIM_KOPFBALL), 0, 0),
              ANIM_KOPFBALL);
    EXPECT_EQ(KI_Abfang_Animation(d, P, P, kopf->kontaktradius, kopf->kontakthoehe + reichweite + 59.0f,
                                  zeit(ANIM_KOPFBALL), 0, 0),
              ANIM_KOPFBALL);
    EXPECT_NE(KI_Abfang_Animation(d, P, P, kopf->kontaktradius, kopf->kontakthoehe + reichweite + 60.0f,
                                  zeit(ANIM_KOPFBALL), 0, 0),
              ANIM_KOPFBALL);
    const Spielfeld_Animation* volley = Spielfeld_Animation_Zeile(ANIM_VOLLEY);
    EXPECT_EQ(KI_Abfang_Animation(d, P, P, volley->kontaktradius, volley->kontakthoehe, zeit(ANIM_VOLLEY), 0, 0), -1);
    EXPECT_EQ(KI_Abfang_Animation(d, P, P, volley->kontaktradius, volley->kontakthoehe, zeit(ANIM_VOLLEY), 0, 1),
              ANIM_VOLLEY);
    // The overhead kick needs both flags and nobody of the other side close by.
    const Spielfeld_Animation* fall = Spielfeld_Animation_Zeile(ANIM_FALLRUECKZIEHER);
    EXPECT_EQ(KI_Abfang_Animation(d, P, P, fall->kontaktradius, fall->kontakthoehe, zeit(ANIM_FALLRUECKZIEHER), 1, 1),
              ANIM_FALLRUECKZIEHER);
    stellen(20, 3100.0f, 3000.0f);
    EXPECT_NE(KI_Abfang_Animation(d, P, P, fall->kontaktradius, fall->kontakthoehe, zeit(ANIM_FALLRUECKZIEHER), 1, 1),
              ANIM_FALLRUECKZIEHER);

    // A ball at the body, chest high, slow: caught standing; the stance ends.
    ball_rollen(1500.0f, 3403.0f, 0.0f, 3403.0f, 2000.0f);
    d->torwart_standard = 2;
    EXPECT_EQ(KI_Torwart_Parade_Waehlen(d, K, K, 0.0f, 150.0f, zeit(45)), 45);
    EXPECT_EQ(d->torwart_standard, 0);
    // Far to the side and high: a full-length dive.
    const Spielfeld_Animation* weit = Spielfeld_Animation_Zeile(194);
    EXPECT_EQ(KI_Torwart_Parade_Waehlen(d, K, K, weit->kontaktradius, 240.0f, zeit(194)), 194);
    ball_rollen(1500.0f, 3403.0f, 0.0f, 3403.0f, 5000.0f);
    for (const float h : {0.0f, 100.0f, 200.0f, 280.0f})
        for (const float g : {0.0f, 100.0f, 150.0f, 250.0f})
            for (const float t : {0.0f, 0.1f, 0.2f, 0.3f})
                EXPECT_EQ(KI_Torwart_Parade_Waehlen(d, K, K, g, h, t), -1) << g << " " << h << " " << t;
}

// A standing figure that plays endlessly gets one of the three standing pictures, ten
// times; one with finite repeats or a running animation keeps what it has.
TEST_F(Routinen, AnIdleFigureTakesOneOfTheStandingPictures)
{
    Spielfeld_Objekt& ob = d->objekt[4];
    Anweisung& a = ob.anweisungen[ob.slot & 3];
    int gesehen[3] = {};
    for (int n = 0; n < 60; ++n) {
        a.animation = ANIM_STEHEN;
        a.wiederholungen = -1;
        const int r = KI_Ruhe_Animation(&ob, -1);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 2);
        ++gesehen[r];
        EXPECT_EQ(a.animation, r);
        EXPECT_EQ(a.wiederholungen, 10);
        EXPECT_EQ(a.phasen, Spielfeld_Animation_Zeile(r)->phasen);
    }
    for (const int g : gesehen) EXPECT_GT(g, 0);
    a.animation = ANIM_STEHEN;
    a.wiederholungen = 3;
    EXPECT_EQ(KI_Ruhe_Animation(&ob, -1), -1);
    a.wiederholungen = -1;
    a.animation = ANIM_LAUFEN_1;
    EXPECT_EQ(KI_Ruhe_Animation(&ob, -1), -1);
    EXPECT_GE(KI_Ruhe_Animation(&ob, ANIM_STEHEN), 0);
}

} // namespace

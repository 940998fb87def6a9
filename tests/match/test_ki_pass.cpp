// The ball carrier's pass: whom he picks, that a man in the lane or an offside position
// turns him to another team-mate, the linesman's flag when he plays it offside anyway,
// the keeper's punt, throw and clearance, and the speed and lift of short and long balls.
#include "ki_ballfuehrer_platz.h"
#include "match/animation_tabelle.h"
#include "match/ki_pass.h"
#include "match/ki_pass_test.h"

#include <cstring>
#include <random>
#include <type_traits>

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

// A receiver who cannot beat the best so far even with a free lane is turned down before
// his lane is counted. Over drawn scenes (holder, keeper's kicks, a ball to play on,
// running on, team-mates, opponents close and far, tactics, offside line, attributes) the
// pass comes out as with every lane counted: the same choice and values, the same pitch
// to the byte and the same number of draws.
TEST_F(Pass, TurningDownHopelessReceiversEarlyChangesNoPass)
{
    static_assert(std::is_trivially_copyable_v<Spielfeld_Daten>);
    static_assert(std::is_trivially_copyable_v<KI_Ballfuehrer_Werte>);
    std::mt19937 zufall(4711);
    const auto zahl = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(zufall); };
    const auto wert = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(zufall); };
    auto vorher = std::make_unique<Spielfeld_Daten>();
    auto voll = std::make_unique<Spielfeld_Daten>();
    int gespielt = 0;
    for (int fall = 0; fall < 40000; ++fall) {
        SCOPED_TRACE(fall);
        leeren();
        // A third of them near the goal he attacks, where crosses come in.
        const float px = zahl(0, 2) == 0 ? wert(9000.0f, 10600.0f) : wert(200.0f, 10600.0f);
        const float py = wert(200.0f, 6600.0f);
        fuehrer(P, px, py, zahl(0, 3) == 0 ? wert(0.0f, 400.0f) : 0.0f);
        Spielfeld_Objekt& O = d->objekt[P];
        Spielfeld_Spieler& E = d->spieler[P];
        if (zahl(0, 3) == 0) O.torwart = 1;
        const uint8_t aktionen[] = {0, 0, 0, AKTION_BALL_2, AKTION_TW_BODEN, AKTION_TW_BODEN, AKTION_TW_ABSCHLAG,
                                    AKTION_TW_ABWURF};
        O.aktion = aktionen[zahl(0, 7)];
        if (zahl(0, 9) == 0) O.anweisungen[O.slot & 3].animation = ANIM_TW_FAUST;
        if (zahl(0, 1) == 0) {
            O.vx = wert(-300.0f, 300.0f);
            O.vy = wert(-300.0f, 300.0f);
        }
        for (int16_t& f : E.faehigkeit) f = static_cast<int16_t>(zahl(200, 1300));
        for (uint8_t& f : E.sonder) f = static_cast<uint8_t>(zahl(0, 2) == 0);
        E.anweisung[2] = static_cast<uint8_t>(zahl(0, 4));
        E.anweisung[3] = static_cast<uint8_t>(zahl(0, 4));
        E.kondition = zahl(1000, 10000);
        for (int i = 0; i < 12; ++i) {
            d->taktik[0][i] = static_cast<uint8_t>(zahl(0, 100));
            d->taktik_abgeleitet[0][i] = static_cast<uint8_t>(zahl(0, 100));
        }
        if (zahl(0, 9) == 0) d->taktik[0][1] = static_cast<uint8_t>(zahl(101, 255));
        d->seiten_getauscht = static_cast<uint8_t>(zahl(0, 4) == 0);
        if (zahl(0, 2) == 0) {
            d->abseits_spieler = wert(100.0f, 5400.0f);
            d->abwehrlinie_x = wert(3000.0f, 10800.0f);
            d->abwehrlinie_y = wert(0.0f, 6806.0f);
        }
        const int mitspieler = zahl(1, 10), gegner = zahl(0, 10);
        for (int i = 0; i < mitspieler; ++i) {
            const int k = zahl(1, 16);
            if (k == P) continue;
            stellen(k, std::clamp(px + wert(-6000.0f, 6000.0f), 0.0f, 10800.0f),
                    std::clamp(py + wert(-4000.0f, 4000.0f), 0.0f, 6806.0f));
            d->spieler[k].bedraengung = zahl(0, 3);
            if (zahl(0, 1) == 0) {
                d->objekt[k].vx = wert(-500.0f, 500.0f);
                d->objekt[k].vy = wert(-500.0f, 500.0f);
            }
        }
        for (int i = 0; i < gegner; ++i) {
            const float r = zahl(0, 1) == 0 ? 1000.0f : 5000.0f;
            stellen(zahl(17, 33), std::clamp(px + wert(-r, r), 0.0f, 10800.0f),
                    std::clamp(py + wert(-r, r), 0.0f, 6806.0f));
        }
        KI_Ballfuehrer_Werte w0 = werte(P);
        w0.run_on = zahl(0, 4) == 0;
        // Standing again, and smoothing: aimed for a count he would be left moving.
        if (zahl(0, 2) == 0) {
            O.vx = O.vy = 0.0f;
            O.glaett_schritt = 0;
            O.glaett_rest = static_cast<int8_t>(zahl(1, 4));
        }
        if (zahl(0, 4) == 0) w0.P = true;
        const int index = zahl(0, SORTMISCH_ANZAHL - 1);
        std::memcpy(vorher.get(), d, sizeof *d);

        KI_Ballfuehrer_Werte alle, frueh;
        std::memcpy(&alle, &w0, sizeof w0);
        KI_Pass_Schranke_Setzen(0);
        SortMisch_Set_Index(index, 0);
        KI_Pass_Entscheiden(&alle);
        KI_Pass_Schranke_Setzen(1);
        const int zuege = SortMisch_Get_Index();
        std::memcpy(voll.get(), d, sizeof *d);

        std::memcpy(d, vorher.get(), sizeof *d);
        std::memcpy(&frueh, &w0, sizeof w0);
        SortMisch_Set_Index(index, 0);
        KI_Pass_Entscheiden(&frueh);
        EXPECT_EQ(SortMisch_Get_Index(), zuege);
        EXPECT_EQ(frueh.A, alle.A);
        EXPECT_EQ(frueh.S, alle.S);
        EXPECT_EQ(frueh.Vb, alle.Vb);
        EXPECT_EQ(frueh.bx, alle.bx);
        EXPECT_EQ(frueh.by, alle.by);
        ASSERT_EQ(std::memcmp(d, voll.get(), sizeof *d), 0);
        if (alle.A == KI_BF_PASS) ++gespielt;
    }
    // The scenes play passes and keep the ball alike.
    EXPECT_GT(gespielt, 10000);
    EXPECT_LT(gespielt, 38000);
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

// Free kicks with a wall and penalties: where the ball is laid, who forms the wall and
// how the kick will be played.
#include "match/spielfeld_elfmeter.h"
#include "match/spielfeld_wechsel.h"
#include "match_welt.h"
#include "platform/sortmisch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct Standard : Match_Welt {
    static constexpr int HEIM = 1, GAST = 2;
    Spielfeld_Daten* d = nullptr;
    float richtung = 1.0f; // from side 0's target goal into the pitch

    void SetUp() override
    {
        Match_Welt::SetUp();
        const int handle = spiel(HEIM, GAST);
        ASSERT_TRUE(Spielfeld_Erzeugen(handle, 0, 0, 20000, HEIM, 1));
        d = Spielfeld_Suchen(handle);
        ASSERT_NE(d, nullptr);
        richtung = d->tor_x[0] > 5400 ? -1.0f : 1.0f;
        std::memset(d->auswechseln, 0xFF, sizeof d->auswechseln);
        // Side 1's players stand far from everything the tests put near the ball.
        for (int k = SPIELFELD_SEITE; k < 2 * SPIELFELD_SEITE; ++k) {
            d->objekt[k].x = static_cast<float>(d->tor_x[1]);
            d->objekt[k].y = 100.0f;
            d->objekt[k].aktion = 0;
        }
    }
    // A point at distance along x from side 0's target goal and sideways from its centre.
    float gx(float laengs) const { return static_cast<float>(d->tor_x[0]) + richtung * laengs; }
    void stellen(int k, float laengs, float y)
    {
        d->objekt[k].x = gx(laengs);
        d->objekt[k].y = y;
    }
    std::vector<int> mauer() const
    {
        std::vector<int> m(4, -1);
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
            const int a = d->objekt[k].aktion;
            if (a >= 29 && a <= 32) {
                EXPECT_EQ(m[a - 29], -1) << "two players at one wall place";
                m[a - 29] = k;
            }
        }
        return m;
    }
};

// The wall grows as the kick comes closer to goal; its members are taken nearest first,
// never the keeper nor a player about to go off.
TEST_F(Standard, TheWallGrowsNearGoalAndTakesTheNearestDefenders)
{
    ASSERT_TRUE(d->objekt[SPIELFELD_SEITE].torwart);
    const int y0 = d->tor_y[0];
    // Defenders 18..22 stand ever further from where the ball will lie; the keeper is nearest.
    const auto aufstellen = [&](float ball) {
        stellen(SPIELFELD_SEITE, ball - 100.0f, static_cast<float>(y0));
        for (int i = 0; i < 5; ++i) stellen(18 + i, ball - 300.0f - 200.0f * i, static_cast<float>(y0) + 50.0f);
    };
    struct Fall {
        float laengs, quer;
        int groesse;
    };
    const Fall faelle[] = {{4000.0f, 0.0f, 1}, {3000.0f, 0.0f, 2}, {2500.0f, 300.0f, 3}, {1900.0f, 0.0f, 4},
                           {1000.0f, 1200.0f, 1}, {2000.0f, 2600.0f, 1}};
    for (const Fall& f : faelle) {
        aufstellen(f.laengs);
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) d->objekt[k].aktion = 0;
        Spielfeld_Freistoss(d, gx(f.laengs) + 0.7f, static_cast<float>(y0) + f.quer + 0.4f, 0);
        EXPECT_EQ(d->phase, PHASE_FREISTOSS);
        EXPECT_EQ(d->ballbesitz, 1);
        EXPECT_EQ(d->ballhalter, -1);
        EXPECT_FLOAT_EQ(d->objekt[OBJ_BALL].x, std::trunc(gx(f.laengs) + 0.7f));
        const std::vector<int> m = mauer();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(m[k], k < f.groesse ? 18 + k : -1) << f.laengs << " place " << k;
    }

    // A player queued to go off is passed over; with one outfield player left the wall holds one.
    aufstellen(1900.0f);
    d->auswechseln[7] = 18;
    for (int k = 0; k < SPIELFELD_SPIELER; ++k) d->objekt[k].aktion = 0;
    Spielfeld_Freistoss(d, gx(1900.0f), static_cast<float>(y0), 0);
    std::vector<int> m = mauer();
    EXPECT_EQ(m[0], 19);
    EXPECT_EQ(m[3], 22);
    for (int k = SPIELFELD_SEITE + 1; k < 2 * SPIELFELD_SEITE; ++k)
        if (k != 20) d->spieler[k].status = SF_STATUS_BANK;
    d->auswechseln[7] = -1;
    for (int k = 0; k < SPIELFELD_SPIELER; ++k) d->objekt[k].aktion = 0;
    Spielfeld_Freistoss(d, gx(1900.0f), static_cast<float>(y0), 0);
    m = mauer();
    EXPECT_EQ(m[0], 20);
    EXPECT_EQ(m[1], -1);
    EXPECT_EQ(d->objekt[SPIELFELD_SEITE].aktion, 0);
}

// Far from goal the kick is always played straight; near it the three variants are drawn,
// the short one most often.
TEST_F(Standard, TheVariantIsDrawnOnlyNearGoal)
{
    int zaehler[3] = {};
    for (int n = 0; n < 400; ++n) {
        SortMisch_Set_Index(n * 3, 0);
        Spielfeld_Freistoss(d, gx(3600.0f), static_cast<float>(d->tor_y[0]), 0);
        EXPECT_EQ(d->mauer, 0);
        Spielfeld_Freistoss(d, gx(3000.0f), static_cast<float>(d->tor_y[0]), 0);
        ASSERT_LE(d->mauer, 2);
        ++zaehler[d->mauer];
    }
    EXPECT_GT(zaehler[0], 40);
    EXPECT_GT(zaehler[1], 40);
    EXPECT_GT(zaehler[2], zaehler[0]);
    EXPECT_GT(zaehler[2], zaehler[1]);
}

// A penalty is taken at the goal of the half the ball lies in, by the side attacking it.
TEST_F(Standard, APenaltyIsLaidOnTheSpotOfTheBallsHalf)
{
    for (const uint8_t getauscht : {0, 1})
        for (const float x : {3000.0f, 8000.0f}) {
            d->seiten_getauscht = getauscht;
            d->objekt[OBJ_BALL].x = x;
            Spielfeld_Elfmeter(d);
            EXPECT_EQ(d->phase, PHASE_ELFMETER);
            EXPECT_FLOAT_EQ(d->objekt[OBJ_BALL].x, x > 5400.0f ? 9700.0f : 1100.0f);
            EXPECT_FLOAT_EQ(d->objekt[OBJ_BALL].y, 3403.0f);
            const int schuetzen = (x > 5400.0f ? 0 : 1) ^ getauscht;
            EXPECT_EQ(d->ballbesitz, 1 - schuetzen);
            EXPECT_EQ(d->torwart_standard, 2);
        }
}

} // namespace

// The projection from pitch centimetres to the pitch picture, the facing sectors and the
// camera that follows the play without ever showing past the picture's edges.
#include "match/spielfeld_daten.h"
#include "matchview/spielansicht.h"
#include "matchview/spielansicht_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

struct Punkt {
    const char* name;
    float x, y, z;
    int voll_x, voll_y, halb_x, halb_y;
};

// Pitch 10800 x 6806 cm; goal posts 366 cm either side of the middle of a goal line
// (the goal at x = 0 lies upper left in the picture), spots 11 m in front of the goals.
constexpr Punkt PUNKTE[] = {
    {"Anstosspunkt", 5400, 3403, 0, 1800, 518, 900, 259},
    {"Ecke hinten links", 0, 0, 0, 1418, 93, 709, 46},
    {"Ecke vorne rechts", 10800, 0, 0, 3498, 613, 1749, 307},
    {"Ecke vorne links", 10800, 6806, 0, 2182, 942, 1091, 471},
    {"Ecke hinten rechts", 0, 6806, 0, 102, 422, 51, 211},
    {"Elfmeterpunkt hinten", 1100, 3403, 0, 972, 310, 486, 155},
    {"Elfmeterpunkt vorne", 9700, 3403, 0, 2628, 725, 1314, 362},
    {"Pfosten hinten 1", 0, 3037, 0, 831, 240, 415, 120},
    {"Pfosten hinten 2", 0, 3769, 0, 689, 275, 345, 138},
    {"Pfosten vorne 1", 10800, 3037, 0, 2911, 760, 1455, 380},
    {"Pfosten vorne 2", 10800, 3769, 0, 2769, 795, 1385, 398},
    {"Lattenkreuz hinten", 0, 3037, 244, 831, 193, 415, 96},
    {"ein Meter ueber der Mitte", 5400, 3403, 100, 1800, 498, 900, 249},
};

TEST(Spielansicht_Projektion, PitchPointsLandOnTheirPixelsAtBothScales)
{
    Spielansicht_Daten v{};
    for (const Punkt& p : PUNKTE) {
        SCOPED_TRACE(p.name);
        int px = -1, py = -1;
        v.groesse = ANSICHT_VOLL;
        Spielansicht_Projektion(&v, p.x, p.y, p.z, &px, &py);
        EXPECT_EQ(px, p.voll_x);
        EXPECT_EQ(py, p.voll_y);
        for (int klasse : {ANSICHT_BREIT, ANSICHT_VIERTEL}) {
            v.groesse = klasse;
            Spielansicht_Projektion(&v, p.x, p.y, p.z, &px, &py);
            EXPECT_EQ(px, p.halb_x);
            EXPECT_EQ(py, p.halb_y);
        }
    }
    // Back from the picture to the ground: within a centimetre or two of the point.
    v.groesse = ANSICHT_VOLL;
    int x = 0, y = 0;
    Spielansicht_Projektion_Umkehren(&v, 1800, 518, &x, &y);
    EXPECT_NEAR(x, 5400, 20);
    EXPECT_NEAR(y, 3403, 20);
    Spielansicht_Projektion_Umkehren(&v, 102, 422, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 6806);
}

TEST(Spielansicht_Projektion, RoundingGoesHalfAwayFromZero)
{
    EXPECT_EQ(Spielansicht_Runden(2.5f), 3);
    EXPECT_EQ(Spielansicht_Runden(2.49f), 2);
    EXPECT_EQ(Spielansicht_Runden(-2.5f), -3);
    EXPECT_EQ(Spielansicht_Runden(-2.49f), -2);
    EXPECT_EQ(Spielansicht_Runden(0.0f), 0);
}

// Sector 0 points up the screen, numbers grow clockwise; the bands of atan x 100 end
// at 24, 64, 92 and 129.
TEST(Spielansicht_Projektion, FacingSectorsFollowTheUnevenBands)
{
    struct Fall {
        float dx, dy;
        int sektor;
    };
    const Fall faelle[] = {
        {0, 0, 4},      {5, 0, 4},       {-5, 0, 12},     {0, -5, 0},      {0, 5, 8},
        {100, 23, 4},   {100, 25, 5},    {100, 100, 6},   {100, -100, 2},  {100, 150, 7},
        {100, 400, 8},  {100, -400, 0},  {-100, -400, 0}, {-100, 400, 8},  {-100, -25, 13},
        {-100, 25, 11}, {-100, -150, 15}, {-100, 150, 9},  {100, -25, 3},   {-100, 100, 10},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Spielansicht_Richtung(nullptr, 10.0f, 10.0f, 10.0f + f.dx, 10.0f + f.dy), f.sektor)
            << f.dx << ", " << f.dy;
    EXPECT_FLOAT_EQ(Spielansicht_Abstand(0, 0, 30, 40), 50.0f);
}

struct Kamera : ::testing::Test {
    std::unique_ptr<Spielfeld_Daten> spiel = std::make_unique<Spielfeld_Daten>();
    Spielfeld_Steuerung steuerung{};
    Spielansicht_Daten v{};
    void SetUp() override
    {
        std::memset(spiel.get(), 0, sizeof *spiel);
        v.spiel = spiel.get();
    }
    void ziel(float x, float y, int schritte)
    {
        spiel->kamera_x = x;
        spiel->kamera_y = y;
        spiel->frame_zaehler = schritte;
    }
    void kamera(int klasse)
    {
        v.groesse = klasse;
        Spielansicht_Kamera(&v, spiel.get(), &steuerung, 0, Spielansicht_Breite(klasse), Spielansicht_Hoehe(klasse));
    }
};

// The target is clamped in place to x 800..10000, y 1360..5440; the camera eases by a
// truncated fifteenth of the way per pending step (a fifth during a shoot-out).
TEST_F(Kamera, TargetIsClampedAndTheCameraEasesByTruncatedSteps)
{
    ziel(500.0f, 6000.0f, 1);
    kamera(ANSICHT_VOLL);
    EXPECT_EQ(spiel->kamera_x, 800.0f);
    EXPECT_EQ(spiel->kamera_y, 5440.0f);
    EXPECT_EQ(v.kamera[0], 800 / 15);
    EXPECT_EQ(v.kamera[1], 5440 / 15);
    EXPECT_EQ(spiel->frame_zaehler, 0);

    // Far from the edges the camera ends short of the target by less than 15 cm.
    v.kamera[0] = v.kamera[1] = 0;
    ziel(5400.0f, 3403.0f, 400);
    kamera(ANSICHT_VOLL);
    EXPECT_GE(v.kamera[0], 5400 - 14);
    EXPECT_LT(v.kamera[0], 5400);
    EXPECT_GE(v.kamera[1], 3403 - 14);
    // It stands while no step is pending, and while the match is paused.
    const int x = v.kamera[0];
    ziel(9000.0f, 3403.0f, 0);
    kamera(ANSICHT_VOLL);
    EXPECT_EQ(v.kamera[0], x);
    steuerung.pause = 1;
    spiel->frame_zaehler = 10;
    kamera(ANSICHT_VOLL);
    EXPECT_EQ(v.kamera[0], x);
    EXPECT_EQ(spiel->frame_zaehler, 10);
    steuerung.pause = 0;

    spiel->elfmeterschiessen = 1;
    v.kamera[0] = 5000;
    ziel(5100.0f, 3403.0f, 1);
    kamera(ANSICHT_VOLL);
    EXPECT_EQ(v.kamera[0], 5020);
}

// The scroll puts the camera point in the middle and never leaves the picture; the
// match record keeps a copy for the replay recorder.
TEST_F(Kamera, ScrollCentresTheCameraAndStaysInsideThePicture)
{
    struct Fall {
        int klasse;
        float x, y;
        int scroll_x, scroll_y;
    };
    const Fall faelle[] = {
        // centre: projection (1800, 518) minus half the viewport
        {ANSICHT_VOLL, 5400, 3403, 1800 - 400, 518 - 282},
        {ANSICHT_BREIT, 5400, 3403, 900 - 400, 259 - 141},
        {ANSICHT_VIERTEL, 5400, 3403, 900 - 200, 259 - 141},
        // the camera's far corners: projections (520, 394) and (3081, 640) at full
        // scale, (1540, 320) and (655, 99) at half scale; the smaller windows meet
        // the picture's right and top edges
        {ANSICHT_VOLL, 800, 5440, 520 - 400, 394 - 282},
        {ANSICHT_VOLL, 10000, 1360, 3081 - 400, 640 - 282},
        {ANSICHT_BREIT, 10000, 1360, 1805 - 800, 320 - 141},
        {ANSICHT_VIERTEL, 800, 1360, 655 - 200, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.klasse) + " " + std::to_string(f.x) + "," + std::to_string(f.y));
        // Started on the target (a centimetre above it, too little for a step): one
        // pending step puts the window in place.
        v.kamera[0] = static_cast<int>(f.x);
        v.kamera[1] = static_cast<int>(f.y);
        v.kamera[2] = 0;
        ziel(f.x, f.y, 1);
        spiel->kamera_z = 1.0f;
        spiel->kamera_ist_x = spiel->kamera_ist_y = -1;
        kamera(f.klasse);
        EXPECT_EQ(v.scroll[0], f.scroll_x);
        EXPECT_EQ(v.scroll[1], f.scroll_y);
        EXPECT_EQ(spiel->kamera_ist_x, f.scroll_x);
        EXPECT_EQ(spiel->kamera_ist_y, f.scroll_y);
    }
}

} // namespace

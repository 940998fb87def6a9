// The pace of a shown match through the play command's game: without the fast button
// held the match in the view runs in real time, a minute of match time in about two
// seconds (45 frames of the engine, 1000 / 22 ms each), whatever the match day does
// beside it. The substitution window, opened twice far apart, tells the minute. A click
// on the control bar acts however short it is.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int ERSTES = 300, ZWEITES = 620;

// The automatic line-up, the match day, then the substitution button of the control bar
// pressed at two frames, the window closed again after the first.
const char* const SKRIPT = "50 move 97 450\n54 click left\n60 move 745 582\n64 click left\n"
                           "296 move 460 582\n300 down left\n304 up left\n310 down left\n314 up left\n"
                           "620 down left\n624 up left\n"
                           "# a click shorter than a frame on the pause button, the pointer resting a frame\n"
                           "640 move 194 582\n642 click left\n660 quit\n";

TEST(Spieltempo_E2E, AShownMatchRunsInRealTimeUnlessTheFastButtonIsHeld)
{
    Spiel_Skript lauf{"tessarol_spieltempo"};
    lauf.umgebung = "TESSAROL_ANKUENDIGUNGEN=0 TESSAROL_SCHNELLSIMULATION=0 ";
    ASSERT_EQ(lauf.laufen(SKRIPT, 730), 0);

    std::vector<int> minuten;
    bool pause = false, nach_klick = false;
    std::istringstream in(lauf.log());
    for (std::string z; std::getline(in, z);) {
        int verein = -1, minute = -1;
        if (std::sscanf(z.c_str(), "EINSETZEN IM SPIEL: offen fuer Verein %d, Minute %d", &verein, &minute) == 2)
            minuten.push_back(minute);
        if (z.rfind("Eingabe 642:", 0) == 0) nach_klick = true;
        if (nach_klick && z == "PAUSE: 1") pause = true;
    }
    EXPECT_TRUE(pause) << "the short click paused the match";
    ASSERT_EQ(minuten.size(), 2u) << "the window opened at both presses";
    // The virtual clock moves 16 ms a frame: 45 engine frames of 45 ms are 127 frames, and
    // every stoppage makes a minute longer, never shorter; the two readings may each sit
    // next to a minute's turn. At fast-forward the match is over before the first press.
    const int vergangen = minuten[1] - minuten[0];
    EXPECT_GE(vergangen, 1);
    EXPECT_LE(vergangen, (ZWEITES - ERSTES) / 127 + 1);
    std::printf("minute %d at frame %d, minute %d at frame %d\n", minuten[0], ERSTES, minuten[1], ZWEITES);
}

} // namespace

// The calendar through the play command's game: thirty presses of the continue button
// on a null display with a virtual clock; each press ends the day's only turn, the day
// advances by one and the next turn starts, so the run ends thirty days later.
#include "temp_ordner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const skript = "# thirty presses of the continue button, one a day, then quit\n5 capture tag1\n6 move 745 582\n10 click left\n22 click left\n34 click left\n46 click left\n58 click left\n70 click left\n82 click left\n94 click left\n106 click left\n118 click left\n130 click left\n142 click left\n154 click left\n166 click left\n178 click left\n190 click left\n202 click left\n214 click left\n226 click left\n238 click left\n250 click left\n262 click left\n274 click left\n286 click left\n298 click left\n310 click left\n322 click left\n334 click left\n346 click left\n358 click left\n370 capture tag31\n372 quit\n";

std::string inhalt(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Kalender_E2E, ThirtyPressesOfContinueAdvanceThirtyDays)
{
    Temp_Ordner ordner{"tessarol_kalender"};
    const fs::path dir = ordner.dir;
    fs::create_directories(dir / "capture");
    fs::create_directories(dir / "home");
    std::ofstream(dir / "script.txt") << skript;
    const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
    const std::string prepare = "TESSAROL_HOME='" + (dir / "home").string() + "' TESSAROL_WORK='" +
                                (dir / "work").string() + "' bash '" TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" +
                                build + "' >/dev/null";
    ASSERT_EQ(std::system(prepare.c_str()), 0);
    const std::string cmd = "env TESSAROL_VIDEO=null TESSAROL_TICK=16 TESSAROL_SEED=1 TESSAROL_FRAMES=3000 TESSAROL_HOME='" +
                            (dir / "home").string() + "' TESSAROL_SCRIPT='" + (dir / "script.txt").string() +
                            "' TESSAROL_CAPTURE='" + (dir / "capture").string() + "' TESSAROL_LOG='" +
                            (dir / "log.txt").string() + "' SDL_AUDIODRIVER=dummy '" TESSAROL_BINARY "' -i";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // The new days in order: the game starts on 4 July 2009, a Saturday, and each press
    // adds the next day with its own weekday.
    const char* const wochentage[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    std::vector<std::string> erwartet;
    for (int tag = 1; tag <= 31; ++tag) {
        const int d = 3 + tag;
        const std::string datum = d <= 31 ? std::to_string(d) + ".7.2009" : std::to_string(d - 31) + ".8.2009";
        erwartet.push_back(std::string("JEDEN TAG ") + wochentage[(5 + tag) % 7] + ", " + datum);
    }
    std::vector<std::string> tage;
    std::istringstream log(inhalt(dir / "log.txt"));
    for (std::string z; std::getline(log, z);)
        if (z.rfind("JEDEN TAG", 0) == 0) tage.push_back(z.substr(0, z.find_last_not_of(" \r") + 1));
    EXPECT_EQ(tage, erwartet);
    const std::string alles = inhalt(dir / "log.txt");
    EXPECT_NE(alles.find("Eingabe 358: Knopf 1 745 582"), std::string::npos);
    EXPECT_EQ(alles.find("kein Verein"), std::string::npos);
    EXPECT_EQ(alles.find("fehlt"), std::string::npos);

    // The shell stands at both ends, the opponent side reading "Kein Gegner".
    for (const char* name : {"tag1", "tag31"}) EXPECT_GT(inhalt(dir / "capture" / (std::string(name) + ".png")).size(), 1000u) << name;
}

} // namespace

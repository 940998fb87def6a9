// The calendar through the play command's game: twenty presses of the continue button
// on a null display with a virtual clock. The days without a match of the manager's club
// pass by themselves; each press ends the turn of one of the club's match days, and the
// run stops at every one of them.
#include "temp_ordner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Twenty presses, a hundred frames apart: a day passes in a frame, so the longest stretch
// without a match (the winter break) is over long before the next press.
std::string skript()
{
    std::string s = "# twenty presses of the continue button, then quit\n5 capture tag1\n6 move 745 582\n";
    for (int i = 1; i <= 20; ++i) s += std::to_string(100 * i) + " click left\n";
    return s + "2090 capture tag20\n2095 quit\n";
}

std::string inhalt(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Kalender_E2E, EachPressOfContinueEndsOneMatchDayOfTheClub)
{
    Temp_Ordner ordner{"tessarol_kalender"};
    const fs::path dir = ordner.dir;
    fs::create_directories(dir / "capture");
    fs::create_directories(dir / "home");
    std::ofstream(dir / "script.txt") << skript();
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

    // The log in order: each new day, the club's match of the day, each press.
    struct Tag {
        std::string datum;
        std::string spiel; // the club's match, empty when it has none
        int druecke = 0;
    };
    std::vector<Tag> tage;
    std::istringstream log(inhalt(dir / "log.txt"));
    int vor_dem_ersten_tag = 0;
    for (std::string z; std::getline(log, z);) {
        if (z.rfind("JEDEN TAG", 0) == 0) tage.push_back({z.substr(10, z.find_last_not_of(" \r") - 9), "", 0});
        if (z.rfind("SPIELTAG", 0) == 0 && !tage.empty()) tage.back().spiel = z;
        if (z.find(": Knopf 1 745 582") != std::string::npos) (tage.empty() ? vor_dem_ersten_tag : tage.back().druecke)++;
    }
    // The days follow one another from 4 July 2009, a Saturday.
    ASSERT_GT(tage.size(), 40u);
    EXPECT_EQ(tage.front().datum, "Samstag, 4.7.2009");
    EXPECT_EQ(tage[1].datum, "Sonntag, 5.7.2009");
    // Every press ends a match day of the club, and the run stops on each of them until
    // the press comes: no day with a match of the club passes without one, no other day
    // takes one.
    EXPECT_EQ(vor_dem_ersten_tag, 0);
    int druecke = 0, spieltage = 0;
    for (size_t i = 0; i + 1 < tage.size(); ++i) {
        const bool spiel = tage[i].spiel.find("Drachloh") != std::string::npos;
        EXPECT_EQ(tage[i].druecke, spiel ? 1 : 0) << tage[i].datum << " " << tage[i].spiel;
        druecke += tage[i].druecke;
        spieltage += spiel;
    }
    EXPECT_EQ(druecke, 20);
    EXPECT_EQ(spieltage, 20);
    // The first is the super cup at the end of July, then the league starts in August.
    const auto erster = std::find_if(tage.begin(), tage.end(), [](const Tag& t) { return !t.spiel.empty(); });
    ASSERT_NE(erster, tage.end());
    EXPECT_NE(erster->spiel.find("Supercup"), std::string::npos) << erster->spiel;
    EXPECT_NE(erster->datum.find(".7.2009"), std::string::npos) << erster->datum;
    const std::string alles = inhalt(dir / "log.txt");
    EXPECT_NE(alles.find("SPIELTAG Erste Liga: "), std::string::npos);
    EXPECT_EQ(alles.find("kein Verein"), std::string::npos);
    EXPECT_EQ(alles.find("fehlt"), std::string::npos);
    EXPECT_EQ(alles.find("Keine Termine"), std::string::npos);

    // The shell at both ends, the header with the club and its next opponent.
    for (const char* name : {"tag1", "tag20"}) EXPECT_GT(inhalt(dir / "capture" / (std::string(name) + ".png")).size(), 1000u) << name;
}

} // namespace

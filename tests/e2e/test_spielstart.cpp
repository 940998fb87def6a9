// The play command's game from its start screen: a new game on one computer for two
// human managers through every page of the wizard (count, difficulty, names typed,
// faces, nation, clubs, leagues, the final question), up to the first manager's turn in
// the shell with a club that was chosen. Each page is captured and differs from the one
// before.
#include "temp_ordner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Positions: "Neues Spiel" (425, 214); the count's up arrow (592, 276); "next" (759, 519);
// the difficulty rows from y 204 in steps of 50; the faces in a 4 x 3 grid from (435,
// 178), 84 x 77 apart; the list rows from y 190 in steps of 34; the dialog's first
// button (110, 425).
const char* const skript = "# two managers through the wizard, then the first turn\n"
                           "5 capture start\n"
                           "6 move 425 214\n"
                           "10 click left\n"
                           "20 capture anzahl\n"
                           "21 move 592 276\n"
                           "25 click left\n"
                           "30 capture anzahl_zwei\n"
                           "31 move 759 519\n"
                           "35 click left\n"
                           "45 capture schwierigkeit\n"
                           "46 move 600 320\n"
                           "50 click left\n"
                           "60 capture name\n"
                           "61 text Heiner Brandt\n"
                           "90 capture name_getippt\n"
                           "91 key Enter\n"
                           "100 capture gesicht\n"
                           "101 move 472 215\n"
                           "105 click left\n"
                           "115 capture land\n"
                           "116 move 600 206\n"
                           "120 click left\n"
                           "130 capture verein\n"
                           "131 move 600 206\n"
                           "135 click left\n"
                           "145 capture liga\n"
                           "146 move 759 519\n"
                           "150 click left\n"
                           "160 capture name_zwei\n"
                           "161 text Uwe Kolbe\n"
                           "185 key Enter\n"
                           "195 capture gesicht_zwei\n"
                           "196 move 556 215\n"
                           "200 click left\n"
                           "210 move 600 206\n"
                           "215 click left\n"
                           "225 capture verein_zwei\n"
                           "226 move 600 240\n"
                           "230 click left\n"
                           "240 capture liga_zwei\n"
                           "241 move 759 519\n"
                           "245 click left\n"
                           "255 capture frage\n"
                           "256 move 110 425\n"
                           "260 click left\n"
                           "330 capture shell\n"
                           "340 quit\n";

std::string inhalt(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Spielstart_E2E, TwoManagersThroughTheWizardReachTheFirstTurn)
{
    Temp_Ordner ordner{"tessarol_spielstart"};
    const fs::path dir = ordner.dir;
    fs::create_directories(dir / "capture");
    fs::create_directories(dir / "home");
    std::ofstream(dir / "script.txt") << skript;
    const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
    const std::string prepare = "TESSAROL_HOME='" + (dir / "home").string() + "' TESSAROL_WORK='" +
                                (dir / "work").string() + "' bash '" TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" +
                                build + "' >/dev/null";
    ASSERT_EQ(std::system(prepare.c_str()), 0);
    const std::string cmd = "env TESSAROL_VIDEO=null TESSAROL_TICK=16 TESSAROL_SEED=1 TESSAROL_FRAMES=1000 TESSAROL_HOME='" +
                            (dir / "home").string() + "' TESSAROL_SCRIPT='" + (dir / "script.txt").string() +
                            "' TESSAROL_CAPTURE='" + (dir / "capture").string() + "' TESSAROL_LOG='" +
                            (dir / "log.txt").string() + "' SDL_AUDIODRIVER=dummy '" TESSAROL_BINARY "' -i";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string log = inhalt(dir / "log.txt");

    // Both managers with their typed names at two different clubs, normal difficulty.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Spielstart: Manager 1 Heiner Brandt, Verein (\\d+)"))) << log.substr(0, 3000);
    const int erster = std::stoi(m[1]);
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Spielstart: Manager 2 Uwe Kolbe, Verein (\\d+)")));
    const int zweiter = std::stoi(m[1]);
    EXPECT_NE(erster, zweiter);
    EXPECT_NE(log.find("Spielstart: 2 Manager, Schwierigkeit 2"), std::string::npos);
    // The records after the finishing: each club (the first and the second of the
    // German list) has its manager with the face clicked, stays in the top league it
    // was chosen for, and starts at normal difficulty with 3,000,000 blended with that
    // league's level, plus 500,000.
    const std::string verein1 = "Spielstart: Verein " + std::to_string(erster) +
                                " 1. FC Drachloh 09, Liga (\\d+), Manager Heiner Brandt, Kopf 0, Konto 3500000";
    const std::string verein2 = "Spielstart: Verein " + std::to_string(zweiter) +
                                " FSV Fennrode, Liga (\\d+), Manager Uwe Kolbe, Kopf 1, Konto 3500000";
    ASSERT_TRUE(std::regex_search(log, m, std::regex(verein1))) << log.substr(0, 3000);
    const std::string liga1 = m[1];
    ASSERT_TRUE(std::regex_search(log, m, std::regex(verein2)));
    EXPECT_EQ(m[1], liga1);
    // The first turn after the start belongs to one of the two clubs.
    const size_t start = log.find("Spielstart: 2 Manager");
    ASSERT_TRUE(std::regex_search(log.cbegin() + static_cast<std::ptrdiff_t>(start), log.cend(), m,
                                  std::regex("Zug: Team (\\d+)")));
    const int am_zug = std::stoi(m[1]);
    EXPECT_TRUE(am_zug == erster || am_zug == zweiter) << am_zug;
    EXPECT_NE(log.find("JEDEN TAG Samstag, 4.7.2009"), std::string::npos);
    EXPECT_EQ(log.find("fehlt"), std::string::npos);
    EXPECT_EQ(log.find("Kein Base-Icon"), std::string::npos) << "every picture of the screens exists";
    EXPECT_EQ(log.find("BnkOpen"), std::string::npos) << "every film of the wizard opens";

    // Every page was shown, each different from the one before.
    std::vector<std::string> bilder;
    for (const char* name : {"start", "anzahl", "anzahl_zwei", "schwierigkeit", "name", "name_getippt", "gesicht", "land",
                             "verein", "liga", "name_zwei", "gesicht_zwei", "verein_zwei", "liga_zwei", "frage",
                             "shell"}) {
        const fs::path p = dir / "capture" / (std::string(name) + ".png");
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(inhalt(p));
        EXPECT_GT(bilder.back().size(), 1000u) << name;
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;
}

} // namespace

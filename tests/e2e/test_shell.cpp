// The play command's game, driven by an input script through the null display: the
// shell comes up over the loaded world, a drop-down opens, a click on its tab chooses
// nothing, its last entry (the statistics, low on the screen) is clicked, and the quit
// question ends the game.
#include "spiel_skript.h"
#include "temp_ordner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The tab of the competitions menu clicked where the pointer opened it: the list has
// slid up under the pointer, yet the click chooses nothing. The pointer goes up into the
// list and back down to its last entry, the statistics; the game menu's last entry, the
// quit question, the same way.
const char* const besuch = "# the competitions menu: its tab, its statistics entry, then quit through the question\n"
                           "5 capture shell\n"
                           "6 move 420 585\n"
                           "40 capture dropdown\n"
                           "41 click left\n"
                           "50 capture tab_geklickt\n"
                           "51 move 420 520\n"
                           "55 move 420 580\n"
                           "60 click left\n"
                           "70 capture statistik\n"
                           "71 move 630 585\n"
                           "105 move 630 520\n"
                           "109 move 630 581\n"
                           "110 click left\n"
                           "120 capture frage\n"
                           "121 move 110 425\n"
                           "125 click left\n"
                           "400 capture nie\n";

std::string inhalt(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Shell_E2E, TheGameComesUpInTheShellAndTheQuitQuestionEndsIt)
{
    Temp_Ordner ordner{"tessarol_shell"};
    const fs::path dir = ordner.dir;
    fs::create_directories(dir / "capture");
    fs::create_directories(dir / "home");
    std::ofstream(dir / "script.txt") << besuch;
    const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
    const std::string prepare = "TESSAROL_HOME='" + (dir / "home").string() + "' TESSAROL_WORK='" +
                                (dir / "work").string() + "' bash '" TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" +
                                build + "' >/dev/null";
    ASSERT_EQ(std::system(prepare.c_str()), 0);
    // The script counts frames, the drop-down slides in milliseconds: on the virtual clock
    // every frame is 16 ms, as at sixty frames a second, whatever else the machine is doing.
    const std::string cmd = "env TESSAROL_SCHNELLSTART=1 TESSAROL_VIDEO=null TESSAROL_TICK=16 TESSAROL_FRAMES=3000 TESSAROL_HOME='" + (dir / "home").string() +
                            "' TESSAROL_SCRIPT='" + (dir / "script.txt").string() + "' TESSAROL_CAPTURE='" +
                            (dir / "capture").string() + "' TESSAROL_LOG='" + (dir / "log.txt").string() +
                            "' SDL_AUDIODRIVER=dummy '" TESSAROL_BINARY "' -i";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // Each step changed the picture; the game ended at the answer, long before frame 400.
    std::vector<std::string> bilder;
    for (const char* name : {"shell", "dropdown", "statistik", "frage"}) {
        const fs::path p = dir / "capture" / (std::string(name) + ".png");
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(inhalt(p));
        EXPECT_GT(bilder.back().size(), 1000u) << name;
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;
    EXPECT_FALSE(fs::exists(dir / "capture" / "nie.png"));

    const std::string log = inhalt(dir / "log.txt");
    EXPECT_NE(log.find("Eingabe 125: Knopf 1 110 425"), std::string::npos);
    // The click on the tab opened nothing: the statistics came with the second click.
    const size_t tab = log.find("Eingabe 41: Knopf 1 420 585"), zweiter = log.find("Eingabe 60: Knopf 1 420 580");
    ASSERT_NE(tab, std::string::npos);
    ASSERT_NE(zweiter, std::string::npos);
    EXPECT_EQ(log.substr(tab, zweiter - tab).find("Erfolge:"), std::string::npos) << log.substr(tab, zweiter - tab);
    EXPECT_NE(log.find("Erfolge:", zweiter), std::string::npos);
    EXPECT_EQ(log.find("kein Verein"), std::string::npos);
    EXPECT_EQ(log.find("fehlt"), std::string::npos);  // every screen text the shell names is there
}

// The natural path to a menu's last entry: the pointer rests on the tab until the list
// stands open, then goes straight up onto the last entry, which lies where the tab was,
// and clicks; never higher up into the list first. For each of the four menus in turn,
// the game menu's quit question last.
TEST(Shell_E2E, TheLastEntryOfEveryMenuOpensOnTheDirectPathUpFromTheTab)
{
    struct Fall {
        int x, klick;
        const char* wahl;
    };
    const Fall faelle[] = {
        {324, 46, "Menue: Knopf 702 Eintrag 5"},   // Team: training camp
        {424, 101, "Menue: Knopf 703 Eintrag 5"},  // competitions: statistics
        {524, 156, "Menue: Knopf 704 Eintrag 3"},  // finances: the match's finances
        {624, 211, "Menue: Knopf 705 Eintrag 3"},  // game: the quit question
    };
    std::string skript;
    for (const Fall& f : faelle) {
        const std::string x = std::to_string(f.x);
        skript += std::to_string(f.klick - 40) + " move " + x + " 585\n";
        skript += std::to_string(f.klick - 5) + " move " + x + " 578\n";
        skript += std::to_string(f.klick) + " click left\n";
    }
    skript += "225 capture frage\n226 move 110 425\n230 click left\n400 capture nie\n";
    Spiel_Skript spiel{"tessarol_shell_direkt"};
    ASSERT_EQ(spiel.laufen(skript.c_str(), 3000), 0);
    EXPECT_TRUE(fs::exists(spiel.bild("frage")));
    EXPECT_FALSE(fs::exists(spiel.bild("nie")));
    const std::string log = spiel.log();
    for (size_t i = 0; i < std::size(faelle); ++i) {
        const Fall& f = faelle[i];
        const std::string klick = "Eingabe " + std::to_string(f.klick) + ": Knopf 1 " + std::to_string(f.x) + " 578";
        const size_t von = log.find(klick);
        ASSERT_NE(von, std::string::npos) << klick;
        const size_t bis = i + 1 < std::size(faelle) ? log.find("Eingabe " + std::to_string(faelle[i + 1].klick - 40) + ":", von)
                                                     : log.size();
        EXPECT_NE(log.substr(von, bis - von).find(f.wahl), std::string::npos) << f.wahl;
    }
    EXPECT_NE(log.find("Meldung beantwortet: Ja"), std::string::npos);
}

} // namespace

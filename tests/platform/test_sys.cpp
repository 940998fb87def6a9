// Launching the intro player and the colours of a player's face.
#include "box_capture.h"
#include "os/os_movie.h"
#include "platform/sortmisch.h"
#include "platform/sys.h"
#include "platform/sys_test.h"
#include "platform/w32_registry.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty list, so a program that never wrote its output shows
// up as a failed comparison.
std::vector<std::string> lines_of(const fs::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> v;
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

TEST(Sys_Launch, ArgumentsReachTheProgramExactlyWithoutAShell)
{
    Temp_Home home;
    fs::path out = home.dir / "args.txt";
    // This file appears only if some shell evaluates the $(touch ...) word, so its absence proves
    // that the word was passed on as plain text.
    fs::path trap = home.dir / "trap";
    // The shell here only prints what it was given; no shell parses our words.
    std::vector<std::string> words = {"-WndClass:Tessarol V1.14d", "-File1:/a dir/two  spaces.avi",
                                      "semi;colon|pipe", "$(touch " + trap.string() + ")", "quote\"'back`tick`"};
    // After -c and the script, sh takes the next argument as $0, here the output file, and the
    // rest as the list that the loop prints one per line.
    std::vector<const char*> argv = {"sh", "-c", "for a; do printf '%s\\n' \"$a\"; done > \"$0\"", out.c_str()};
    // argv only borrows the strings, so words must stay unchanged until the program has ended. The
    // closing null marks the end of the list.
    for (auto& w : words) argv.push_back(w.c_str());
    argv.push_back(nullptr);
    ASSERT_EQ(Sys_Run_Program("/bin/sh", argv.data(), 1), 1);
    EXPECT_EQ(lines_of(out), words);
    EXPECT_FALSE(fs::exists(trap));
}

TEST(Sys_Launch, WaitsForTheProgramAndFailsForOneThatCannotRun)
{
    const char* argv[] = {"sleep", "0.3", nullptr};
    auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(Sys_Run_Program("/bin/sleep", argv, 1), 1);
    // The limit is 10 ms below the sleep to allow for timer rounding; returning without waiting
    // would take far less.
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(290));

    const char* none[] = {"fehlt", nullptr};
    EXPECT_EQ(Sys_Run_Program("/nonexistent/fehlt", none, 1), 0);
    EXPECT_EQ(Sys_Run_Program("/etc/hostname", none, 1), 0); // not executable
    EXPECT_EQ(Sys_Run_Program(nullptr, none, 1), 0);
}

struct Intro_Fixture : ::testing::Test {
    Temp_Home home;
    fs::path resdir, log;
    void SetUp() override
    {
        // The folder and two of the videos have spaces in their names, so a command line split at
        // spaces would fail to find them.
        resdir = home.dir / "res files";
        fs::create_directories(resdir);
        std::snprintf(W32_Dir_Tabelle[W32_DIR_RESFILE], W32_DIR_LAENGE, "%s", resdir.c_str());
        // The numbers do not follow the playing order: the intro plays 25, 23, 24, and 22 belongs
        // to the outro.
        home.write("registry.ini", "[Software\\Talwex\\Tessarol\\a_value]\nInstallation=TRUE\nres_22=ende film.avi\n"
                                   "res_23=zwei.avi\nres_24=drei.avi\nres_25=eins mit leer.avi\n");
        // The player needs files it can really open, but the pictures do not matter, so the frame
        // callback draws nothing.
        for (const char* name : {"eins mit leer.avi", "zwei.avi", "drei.avi", "ende film.avi"})
            ASSERT_TRUE(Os_Movie_Encode((resdir / name).c_str(), 32, 32, 50, 3, 3, [](int, uint16_t*) {}));
        log = home.dir / "intro.log";
        // The player is a separate process and inherits this variable; its log is how the test
        // learns what was played.
        setenv("TESSAROL_LOG", log.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("TESSAROL_LOG");
        Sys_Player_Program_Set(nullptr);
        W32_Dir_Tabelle[W32_DIR_RESFILE][0] = 0;
    }
    // The videos the player opened, in order.
    std::vector<std::string> played()
    {
        std::ifstream in(log);
        std::stringstream ss;
        ss << in.rdbuf();
        std::vector<std::string> v;
        std::string text = ss.str();
        const std::string mark = "Bnk_InitV(...) VID:0 INFO:";
        // Each name runs from the mark to the end of its line. If the last line has no line break,
        // find returns npos and substr takes the rest of the text.
        for (size_t p = text.find(mark); p != std::string::npos; p = text.find(mark, p + 1)) {
            size_t start = p + mark.size();
            v.push_back(text.substr(start, text.find('\n', start) - start));
        }
        return v;
    }
};

TEST_F(Intro_Fixture, IntroPlaysItsThreeVideosInTheirOrder)
{
    // Checked first so that a player that was not built fails here and not as a puzzling empty
    // list of videos.
    ASSERT_TRUE(fs::exists(Sys_Player_Program()));
    EXPECT_EQ(Sys_Run_Intro(), 1);
    EXPECT_EQ(played(), (std::vector<std::string>{"eins mit leer.avi", "zwei.avi", "drei.avi"}));
}

TEST_F(Intro_Fixture, OutroPlaysItsVideo)
{
    EXPECT_EQ(Sys_Run_Outro(), 1);
    EXPECT_EQ(played(), std::vector<std::string>{"ende film.avi"});
}

TEST_F(Intro_Fixture, AMissingPlayerIsReportedForTheIntroOnly)
{
    Sys_Player_Program_Set((home.dir / "intro").c_str());
    Box_Capture cap;
    EXPECT_EQ(Sys_Run_Intro(), 0);
    ASSERT_EQ(cap.boxes().size(), 1u);
    EXPECT_EQ(cap.boxes()[0].caption, "Error");
    EXPECT_EQ(cap.boxes()[0].text, "Don't find Intro.exe");
    EXPECT_EQ(Sys_Run_Outro(), 0);
    // The count is still one after the outro, so its failure shows in the return value alone.
    EXPECT_EQ(cap.boxes().size(), 1u);
}

// Channels of a 565 pixel, widened back to 0..255 steps (multiples of 8 or 4).
struct Rgb {
    int r, g, b;
};
// The low bits lost in packing come back as zero, so white, 0xFFFF, becomes 248, 252, 248.
Rgb channels(uint16_t p) { return {(p >> 11) << 3, ((p >> 5) & 0x3F) << 2, (p & 0x1F) << 3}; }

// Whether a pixel can come from channels drawn within the ranges.
bool in_ranges(uint16_t p, int r0, int r1, int g0, int g1, int b0, int b1)
{
    Rgb c = channels(p);
    // Only the lower bounds are rounded down, because packing can only make a value smaller: a red
    // of 147 comes back as 144. An upper bound still holds without rounding.
    return c.r >= (r0 & ~7) && c.r <= r1 && c.g >= (g0 & ~3) && c.g <= g1 && c.b >= (b0 & ~7) && c.b <= b1;
}
// Red and blue lose the same three bits and stay equal, while green keeps one bit more and may be
// 4 higher: a grey of 30 comes back as 24, 28, 24.
bool grey_in(uint16_t p, int lo, int hi)
{
    Rgb c = channels(p);
    return in_ranges(p, lo, hi, lo, hi, lo, hi) && std::abs(c.r - c.g) < 8 && c.r == c.b;
}

TEST(Sys_Player_Colors, EachFamilyDrawsWithinItsRanges)
{
    struct Case {
        int family, hair_kind;
    };
    // Kinds from the family table: 0 -> 1, 1 -> 2, 3 -> 3, 7 -> 4, 29 -> 4, 61 -> 3, 62 and up none.
    const Case cases[] = {{0, 1}, {1, 2}, {3, 3}, {7, 4}, {29, 4}, {50, 2}, {61, 3}, {62, 0}, {127, 0}};
    for (const Case& c : cases) {
        for (int kind_bit = 0; kind_bit < 2; ++kind_bit) {
            // The family sits in the bits from 13 up and the kind bit is bit 0. Bit 30 is set as
            // well, to show that higher bits do not disturb the family.
            uint32_t word = (uint32_t(c.family) << 13) | 0x40000000u | kind_bit;
            // The colours are drawn at random, so each case is repeated to catch a range that is
            // only sometimes exceeded.
            for (int i = 0; i < 50; ++i) {
                // Both start at 1, so the 0 expected for a family without hair colour must really
                // have been written.
                uint16_t hair = 1, skin = 1;
                Sys_Player_Colors(word, &hair, &skin);
                SCOPED_TRACE(::testing::Message() << "family " << c.family << " bit " << kind_bit);
                // With the kind bit set, the family no longer matters: every family gets the same
                // skin and hair ranges.
                if (kind_bit) {
                    ASSERT_TRUE(in_ranges(skin, 147, 152, 87, 91, 36, 40));
                    ASSERT_TRUE(grey_in(hair, 5, 30));
                    continue;
                }
                ASSERT_TRUE(in_ranges(skin, 240, 245, 178, 182, 108, 111));
                switch (c.hair_kind) {
                case 1: ASSERT_TRUE(in_ranges(hair, 235, 240, 179, 183, 107, 110)); break;
                case 2: ASSERT_TRUE(grey_in(hair, 5, 30)); break;
                case 3: ASSERT_TRUE(in_ranges(hair, 150, 154, 91, 93, 39, 41)); break;
                case 4: ASSERT_TRUE(grey_in(hair, 180, 225)); break;
                default: ASSERT_EQ(hair, 0); break;
                }
            }
        }
    }
}

TEST(Sys_Player_Colors, DrawsBlueGreenRedSkinBeforeHairFromTheSharedSequence)
{
    const uint32_t word = 3u << 13; // family 3: hair kind 3
    SortMisch_Set_Index(1234, 0);
    // Initialisers in one declaration run from left to right, which fixes the order of the draws.
    // As arguments of one call their order would be open.
    int sb = Rnd(108, 111), sg = Rnd(178, 182), sr = Rnd(240, 245);
    int hb = Rnd(39, 41), hg = Rnd(91, 93), hr = Rnd(150, 154);
    int after = SortMisch_Get_Index();
    // Packs by dropping low bits: red 150, green 91, blue 39 give 0x9000, 0x02C0 and 0x0004,
    // together 0x92C4.
    auto px = [](int r, int g, int b) { return uint16_t(((r << 8) & 0xF800) | ((g << 3) & 0x07E0) | (b >> 3)); };

    // Going back to the same position makes the function draw the very numbers predicted above;
    // any other order or count would change the colours or the final index.
    SortMisch_Set_Index(1234, 0);
    uint16_t hair = 0, skin = 0;
    Sys_Player_Colors(word, &hair, &skin);
    EXPECT_EQ(skin, px(sr, sg, sb));
    EXPECT_EQ(hair, px(hr, hg, hb));
    EXPECT_EQ(SortMisch_Get_Index(), after);

    // No hair kind: three draws only. Kind bit: four draws. NULL outputs are fine.
    SortMisch_Set_Index(77, 0);
    Sys_Player_Colors(100u << 13, nullptr, nullptr);
    // 77 + 3 = 80: the skin is drawn even when nobody takes the result. The next call adds three
    // for the skin and one for the grey hair, which ends at 84.
    EXPECT_EQ(SortMisch_Get_Index(), 80);
    Sys_Player_Colors(1, nullptr, &skin);
    EXPECT_EQ(SortMisch_Get_Index(), 84);
}

} // namespace

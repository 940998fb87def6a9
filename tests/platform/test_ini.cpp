/*
 * Reads sections, numbers and quoted texts from small ini files written to the temp directory. The
 * reader holds one open file and one position for all calls: finding a section header sets the
 * position, a lookup by key searches from there, and the Next calls carry on through the
 * comma-separated values. Ini_File supplies the file and closes the reader at the end of each
 * test.
 */
#include "platform/ini.h"
#include "platform/ini_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Ini_File {
    fs::path path;
    explicit Ini_File(const std::string& text, const char* name = "a.ini")
    {
        // The process id keeps parallel test runs apart; a test with two files must give them
        // different names.
        path = fs::temp_directory_path() / ("tessarol_ini_" + std::to_string(::getpid()) + "_" + name);
        std::ofstream(path, std::ios::binary) << text;
    }
    ~Ini_File()
    {
        // Runs even when an ASSERT leaves the test early, so the next test can open its file.
        Ini_Close();
        fs::remove(path);
    }
};

} // namespace

TEST(Ini, SectionsNumbersAndLists)
{
    Ini_File f("[Video]\r\nBreite=800\r\nTiefe=-5\r\nListe=12,7,x\r\n[Ton]\r\nLautstaerke=90\r\nNur=\r\n");
    ASSERT_TRUE(Ini_Open(f.path.c_str()));
    ASSERT_TRUE(Ini_Find("[Video]"));
    int v = 0;
    EXPECT_TRUE(Ini_Get_Int("Breite", &v));
    EXPECT_EQ(v, 800);
    EXPECT_TRUE(Ini_Get_Int("Tiefe", &v)); // the first character after '=' is always taken
    EXPECT_EQ(v, -5);
    EXPECT_TRUE(Ini_Get_Int("Liste", &v));
    EXPECT_EQ(v, 12);
    EXPECT_TRUE(Ini_Next_Int(&v));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(Ini_Next_Int(&v));
    EXPECT_EQ(v, 0); // 'x' is taken as the first character and reads as 0
    EXPECT_FALSE(Ini_Next_Int(&v));
    // the search stops at the next section
    v = 33;
    EXPECT_FALSE(Ini_Get_Int("Lautstaerke", &v));
    EXPECT_EQ(v, 33);
    ASSERT_TRUE(Ini_Find("[Ton]"));
    EXPECT_TRUE(Ini_Get_Int("Lautstaerke", nullptr));
}

TEST(Ini, KeyWithoutEqualsSignStopsTheSearch)
{
    Ini_File f("[A]\r\nWert 5\r\nWert=6\r\n");
    ASSERT_TRUE(Ini_Open(f.path.c_str()));
    int v = 0;
    // "Wert 5" matches the key but has no '=', so the lookup gives up before it reaches Wert=6.
    EXPECT_FALSE(Ini_Get_Int("Wert", &v));
    EXPECT_EQ(v, 0);
}

TEST(Ini, QuotedTextsWithEscapedQuotesAndSmallBuffers)
{
    Ini_File f("[T]\r\nName=\"Er sagt /\"ja/\"\",\"zwei\",\"drei\"\r\nLeer=7\r\n");
    ASSERT_TRUE(Ini_Open(f.path.c_str()));
    char buf[64] = "alt";
    // before the header is found the search ends at once at its '['
    EXPECT_FALSE(Ini_Get_String("Name", buf, sizeof buf));
    ASSERT_TRUE(Ini_Find("[T]"));
    EXPECT_TRUE(Ini_Get_String("Name", buf, sizeof buf));
    // A slash before a quote keeps the text open, and the slash stays in the result.
    EXPECT_STREQ(buf, "Er sagt /\"ja/\"");
    EXPECT_TRUE(Ini_Next_String(buf, sizeof buf));
    EXPECT_STREQ(buf, "zwei");
    char small[3];
    EXPECT_TRUE(Ini_Next_String(small, sizeof small));
    // Three bytes hold two characters and the terminator.
    EXPECT_STREQ(small, "dr");
    EXPECT_FALSE(Ini_Next_String(buf, sizeof buf));
    // a key without a quoted text: found, buffer unchanged
    std::strcpy(buf, "alt");
    EXPECT_TRUE(Ini_Get_String("Leer", buf, sizeof buf));
    EXPECT_STREQ(buf, "alt");
}

TEST(Ini, FindReachesTheVeryEndOfTheFile)
{
    Ini_File f("a=1\r\n[Ende]");
    ASSERT_TRUE(Ini_Open(f.path.c_str()));
    EXPECT_TRUE(Ini_Find("[Ende]"));
    EXPECT_FALSE(Ini_Find("[Ende]x"));
    EXPECT_FALSE(Ini_Get_Int("a", nullptr)); // the position stands at the end
}

TEST(Ini, OneFileAtATime)
{
    Ini_File a("[A]\r\nx=1\r\n", "a.ini"), b("[B]\r\nx=2\r\n", "b.ini");
    ASSERT_TRUE(Ini_Open(a.path.c_str()));
    EXPECT_FALSE(Ini_Open(b.path.c_str()));
    // The refused second open leaves the first file in use.
    EXPECT_TRUE(Ini_Find("[A]"));
    Ini_Close();
    EXPECT_FALSE(Ini_Open("/nonexistent/tessarol.ini"));
    ASSERT_TRUE(Ini_Open(b.path.c_str()));
    EXPECT_TRUE(Ini_Find("[B]"));
}

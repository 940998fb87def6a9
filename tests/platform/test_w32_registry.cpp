#include "os/os_registry.h"
#include "platform/w32_registry.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string KEY = "[Software\\Talwex\\Tessarol]\n";
const std::string VALUES = "[Software\\Talwex\\Tessarol\\a_value]\n";

std::string read_value(const char* name)
{
    char buf[256] = "";
    W32_Win_Registry_Read(name, buf, sizeof buf);
    return buf;
}

bool is_dir(const std::string& p)
{
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

TEST(Registry, WithoutTheKeyNothingIsReadOrWritten)
{
    Temp_Home home;
    // No file at all, then values under some other product's key.
    for (std::string text : {std::string(), std::string("[Software\\Other\\Game\\a_value]\nInstallation=TRUE\n"
                                                        "Work_dir=/tmp\n")}) {
        if (!text.empty()) home.write("registry.ini", text);
        EXPECT_EQ(W32_Win_Check_Installation(), 0);
        char buf[16] = "keep";
        EXPECT_EQ(W32_Win_Registry_Read("Installation", buf, sizeof buf), 0);
        EXPECT_STREQ(buf, "keep");
        EXPECT_EQ(W32_Win_Registry_Write("gme", "3"), 0);
        EXPECT_EQ(home.read("registry.ini"), text);
    }
    // The product key alone, without its value subkey: the check fails, writes do nothing.
    home.write("registry.ini", KEY);
    EXPECT_EQ(W32_Win_Check_Installation(), 0);
    EXPECT_EQ(W32_Win_Registry_Write("gme", "3"), 0);
    EXPECT_EQ(home.read("registry.ini"), KEY);
    EXPECT_FALSE(std::filesystem::exists(home.dir / "registry.lock"));
}

TEST(Registry, InstallationValueIsComparedWithoutCase)
{
    Temp_Home home;
    struct Case {
        const char* line;
        int want;
    };
    for (Case c : {Case{"Installation=TRUE", 1}, Case{"Installation=true", 1}, Case{"INSTALLATION=TrUe", 1},
                   Case{"Installation=YES", 0}, Case{"Installation=TRUEX", 0}, Case{"Installation=", 0},
                   Case{"Work_dir=/x", 0}}) {
        home.write("registry.ini", KEY + VALUES + c.line + "\n");
        EXPECT_EQ(W32_Win_Check_Installation(), c.want) << c.line;
    }
    // The subkey alone implies its parent key, as a registry would.
    home.write("registry.ini", VALUES + "Installation=TRUE\n");
    EXPECT_EQ(W32_Win_Check_Installation(), 1);
}

TEST(Registry, ValuesReadAndWrittenWithoutCaseInTheirNames)
{
    Temp_Home home;
    home.write("registry.ini", "; Kommentar bleibt\n" + KEY + VALUES + "Work_dir=/spiel\n\n[Software\\Other]\nx=1\n");
    EXPECT_EQ(W32_Win_Registry_Write("gme", "4"), 0);
    EXPECT_EQ(read_value("Gme"), "4");
    EXPECT_EQ(W32_Win_Registry_Write("GME", "7"), 0);
    EXPECT_EQ(read_value("gme"), "7");
    EXPECT_EQ(read_value("work_DIR"), "/spiel");

    std::string file = home.read("registry.ini");
    EXPECT_NE(file.find("; Kommentar bleibt"), std::string::npos);
    EXPECT_EQ(file.find("gme="), std::string::npos) << "one value per name, replaced in place";
    EXPECT_NE(file.find("[Software\\Other]\nx=1"), std::string::npos);
    EXPECT_EQ(Os_Registry_Key_Exists("Software\\Other"), true);
    std::string other;
    EXPECT_EQ(Os_Registry_Get("Software\\Other", "x", &other), Os_Registry_Result::Ok);
    EXPECT_EQ(other, "1");

    // A missing value: 1, the cleared buffer stays empty.
    char buf[8] = "";
    EXPECT_EQ(W32_Win_Registry_Read("res_3", buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "");
    // A long value is cut to the buffer and terminated.
    EXPECT_EQ(W32_Win_Registry_Write("res_4", "animationen.res"), 0);
    EXPECT_EQ(W32_Win_Registry_Read("res_4", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "animati");
    // A value that would break the file's lines is refused, the file stays as it was.
    std::string before = home.read("registry.ini");
    EXPECT_EQ(W32_Win_Registry_Write("res_5", "a\nInstallation=TRUE"), 1);
    EXPECT_EQ(W32_Win_Registry_Write("a=b", "x"), 1);
    EXPECT_EQ(home.read("registry.ini"), before);
}

TEST(Registry, DirectoryTableWithDefaultsWrittenBack)
{
    Temp_Home home;
    std::string work = home.path("werk");
    home.write("registry.ini", KEY + VALUES + "Installation=TRUE\nWork_dir=" + work + "/\nverz_5=cfg\n");
    ASSERT_EQ(W32_Dir_Init(), 1);

    EXPECT_EQ(std::string(W32_Dir_Tabelle[W32_DIR_WORK]), work);
    EXPECT_EQ(std::string(W32_Dir_Tabelle[W32_DIR_CONFIG]), work + "/cfg");
    EXPECT_EQ(std::string(W32_Dir_Tabelle[W32_DIR_RESFILE]), work + "/resfile");
    EXPECT_EQ(std::string(W32_Dir_Tabelle[W32_DIR_TEMP]), work + "/temp");
    for (int n : {1, 2, 4}) EXPECT_STREQ(W32_Dir_Tabelle[n], "") << n;
    const char* expected[] = {"", "", "", "libraries", "", "cfg", "spielstand", "resfile", "backup", "intro",
                              "spielerbilder", "managerbilder", "wappenbilder", "szenario", "autopatch",
                              "usersounds", "temp"};
    for (int n = 1; n < W32_DIR_ANZAHL; ++n) {
        if (n == 3 || n >= 5) {
            EXPECT_TRUE(is_dir(work + "/" + expected[n])) << n;
        }
        // Every slot's name is in the registry afterwards, the empty ones too.
        char name[16];
        std::snprintf(name, sizeof name, "verz_%d", n);
        char buf[100] = "unset";
        EXPECT_EQ(W32_Win_Registry_Read(name, buf, sizeof buf), 0) << name;
        EXPECT_STREQ(buf, expected[n]) << name;
    }
    // Running again finds everything in place.
    EXPECT_EQ(W32_Dir_Init(), 1);
}

TEST(Registry, SeveralValuesStoredInTheirOrderAndAFileThatWouldNotChangeStaysUntouched)
{
    Temp_Home home;
    const std::string file = home.path("registry.ini");
    auto inode = [&] {
        struct stat st {};
        return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    home.write("registry.ini", KEY + VALUES + "Installation=TRUE\ngme=1\n");
    // In their order, a bad one left out and reported, the others stored.
    EXPECT_EQ(Os_Registry_Set_Many(W32_REGISTRY_WERTE, {{"a", "1"}, {"GME", "2"}, {"b=c", "x"}, {"a", "3"}}),
              Os_Registry_Result::Failed);
    EXPECT_EQ(read_value("a"), "3");
    EXPECT_EQ(read_value("gme"), "2");
    EXPECT_EQ(home.read("registry.ini"), KEY + VALUES + "Installation=TRUE\nGME=2\na=3\n");
    // The same values again, one alone or several: nothing to write.
    const auto before = inode();
    EXPECT_EQ(Os_Registry_Set_Many(W32_REGISTRY_WERTE, {{"a", "3"}, {"GME", "2"}}), Os_Registry_Result::Ok);
    EXPECT_EQ(W32_Win_Registry_Write("a", " 3 "), 0);
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(W32_Win_Registry_Write("a", "4"), 0);
    EXPECT_NE(inode(), before);
    EXPECT_EQ(read_value("a"), "4");
    // Without the key nothing is written.
    home.write("registry.ini", KEY);
    EXPECT_EQ(Os_Registry_Set_Many(W32_REGISTRY_WERTE, {{"a", "1"}}), Os_Registry_Result::No_Key);
    EXPECT_EQ(home.read("registry.ini"), KEY);

    // The defaults a first start fills in arrive together, and the next start finds
    // them in place and writes nothing (the empty names of the unused slots too).
    home.write("registry.ini", KEY + VALUES + "Installation=TRUE\nWork_dir=" + home.path("werk") + "\n");
    ASSERT_EQ(W32_Dir_Init(), 1);
    EXPECT_EQ(read_value("verz_16"), "temp");
    const auto after_first = inode();
    ASSERT_EQ(W32_Dir_Init(), 1);
    EXPECT_EQ(inode(), after_first);
}

TEST(Registry, UnsafeOrLongDirectoryNamesAreRefused)
{
    Temp_Home home;
    std::string work = home.path("werk");
    const char* bad[] = {"../draussen", "a/b", "a\\b", "..", "."};
    for (const char* name : bad) {
        home.write("registry.ini", KEY + VALUES + "Work_dir=" + work + "\nverz_6=" + name + "\n");
        EXPECT_EQ(W32_Dir_Init(), 0) << name;
        EXPECT_STREQ(W32_Dir_Tabelle[W32_DIR_SPIELSTAND], "") << name;
        EXPECT_EQ(read_value("verz_6"), name) << "the refused value is not overwritten";
        // The other slots are still built.
        EXPECT_TRUE(is_dir(work + "/temp")) << name;
    }
    EXPECT_FALSE(is_dir(home.path("draussen")));
    home.write("registry.ini", KEY + VALUES + "Work_dir=" + work + "\nverz_6=" + std::string(99, 'x') + "\n");
    EXPECT_EQ(W32_Dir_Init(), 0);
    home.write("registry.ini", KEY + VALUES + "Work_dir=" + work + "\nverz_6=" + std::string(98, 'x') + "\n");
    EXPECT_EQ(W32_Dir_Init(), 1);
    // Slots without a path take any name: they are never used to build one.
    home.write("registry.ini", KEY + VALUES + "Work_dir=" + work + "\nverz_2=../egal\n");
    EXPECT_EQ(W32_Dir_Init(), 1);
}

TEST(Registry, DirectoryFailuresDoNotStopTheLaterSlots)
{
    Temp_Home home;
    std::string work = home.path("werk");
    // No work directory value at all.
    home.write("registry.ini", KEY + VALUES);
    EXPECT_EQ(W32_Dir_Init(), 0);
    EXPECT_STREQ(W32_Dir_Tabelle[W32_DIR_WORK], "");
    // A work directory two levels deep is not created (one level only).
    home.write("registry.ini", KEY + VALUES + "Work_dir=" + home.path("a/b") + "\n");
    EXPECT_EQ(W32_Dir_Init(), 0);
    EXPECT_FALSE(is_dir(home.path("a")));
    // A file in the place of slot 8's directory.
    fs::create_directories(work);
    home.write("werk/backup", "kein Verzeichnis");
    home.write("registry.ini", KEY + VALUES + "Work_dir=" + work + "\n");
    EXPECT_EQ(W32_Dir_Init(), 0);
    for (const char* later : {"intro", "szenario", "temp"}) EXPECT_TRUE(is_dir(work + "/" + later)) << later;
}

TEST(Registry, CountingAndListingFiles)
{
    Temp_Home home;
    fs::create_directories(home.dir / "bilder" / "sub.jpg");
    for (const char* f : {"3.jpg", "1.JPG", "2.jpg", "7.tga", "x.jpeg"}) home.write(std::string("bilder/") + f, "x");
    std::string dir = home.path("bilder");
    EXPECT_EQ(W32_Dir_Count_Files(dir.c_str(), "*.jpg"), 4);
    EXPECT_EQ(W32_Dir_Count_Files(dir.c_str(), "*.tga"), 1);
    EXPECT_EQ(W32_Dir_Count_Files(home.path("fehlt").c_str(), "*.jpg"), 0);

    char names[3][256];
    std::memset(names, 0, sizeof names);
    EXPECT_EQ(W32_Dir_List_Files(dir.c_str(), "*.jpg", 2, names), 2);
    EXPECT_STREQ(names[0], "1.JPG");
    EXPECT_STREQ(names[1], "2.jpg");
    EXPECT_STREQ(names[2], "") << "never more than the maximum";
    EXPECT_EQ(W32_Dir_List_Files(dir.c_str(), "*.jpg", 0, names), 0);
}

TEST(Registry, AReaderMadeOnceAnswersAsSingleReadsDidWhenItWasMade)
{
    Temp_Home home;
    // Without the key: nothing read, the buffer untouched, as with a single read.
    {
        const W32_Registry_Leser leser;
        char buf[8] = "keep";
        EXPECT_EQ(leser.lesen("Installation", buf, sizeof buf), 0);
        EXPECT_STREQ(buf, "keep");
    }
    home.write("registry.ini", KEY + VALUES + "Work_dir=/spiel\nres_4=animationen.res\nconf_2=  1_eigene.cfg \n");
    struct Case {
        const char* name;
        int size;
    };
    const Case cases[] = {{"Work_dir", 64}, {"WORK_DIR", 64}, {"res_4", 8}, {"res_4", 1},
                          {"conf_2", 64},   {"res_3", 64},    {"", 64}};
    auto single = [](const Case& c, std::string* text) {
        char buf[64] = "";
        int r = W32_Win_Registry_Read(c.name, buf, c.size);
        *text = buf;
        return r;
    };
    auto from = [](const W32_Registry_Leser& leser, const Case& c, std::string* text) {
        char buf[64] = "";
        int r = leser.lesen(c.name, buf, c.size);
        *text = buf;
        return r;
    };
    const W32_Registry_Leser frueher;
    std::string before[std::size(cases)];
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string a, b;
        EXPECT_EQ(from(frueher, cases[i], &a), single(cases[i], &b)) << cases[i].name;
        EXPECT_EQ(a, b) << cases[i].name;
        before[i] = a;
    }
    EXPECT_EQ(before[0], "/spiel");
    EXPECT_EQ(before[2], "animati");
    EXPECT_EQ(before[4], "1_eigene.cfg");
    // Values written later are not seen by the reader made before, but by a new one.
    ASSERT_EQ(W32_Win_Registry_Write("res_3", "neu.res"), 0);
    ASSERT_EQ(W32_Win_Registry_Write("Work_dir", "/anders"), 0);
    const W32_Registry_Leser spaeter;
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string a, b, c;
        from(frueher, cases[i], &a);
        EXPECT_EQ(a, before[i]) << cases[i].name;
        EXPECT_EQ(from(spaeter, cases[i], &b), single(cases[i], &c)) << cases[i].name;
        EXPECT_EQ(b, c) << cases[i].name;
    }
    std::string neu;
    EXPECT_EQ(spaeter.hole("res_3", &neu), Os_Registry_Result::Ok);
    EXPECT_EQ(neu, "neu.res");
}

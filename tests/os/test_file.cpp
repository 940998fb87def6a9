#include "os/os_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Scratch {
    fs::path dir;
    Scratch()
    {
        static int n = 0;
        dir = fs::temp_directory_path() / ("tessarol_os_file_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Scratch()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string path(const char* name) const { return (dir / name).string(); }
    // Every name in the directory: a temporary file left behind shows here.
    std::vector<std::string> names() const
    {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(dir)) v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
};

std::string inhalt(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

unsigned rechte(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

} // namespace

TEST(OsFile, ReplacesTheFileWholeWithThePermissionsAskedFor)
{
    Scratch s;
    const std::string ziel = s.path("stand.dat");
    const mode_t alt = ::umask(022);
    EXPECT_TRUE(Os_File_Write_Safely(ziel, "erste", 5));
    EXPECT_EQ(inhalt(ziel), "erste");
    EXPECT_EQ(rechte(ziel), 0644u);
    EXPECT_TRUE(Os_File_Write_Safely(ziel, "zweite Fassung", 14, 0600));
    EXPECT_EQ(inhalt(ziel), "zweite Fassung");
    EXPECT_EQ(rechte(ziel), 0600u);
    EXPECT_TRUE(Os_File_Write_Safely(ziel, nullptr, 0));
    EXPECT_EQ(inhalt(ziel), "");
    ::umask(alt);
    EXPECT_EQ(s.names(), std::vector<std::string>{"stand.dat"});

    // Streamed in pieces through the open file.
    Os_Safe_File f(ziel);
    ASSERT_TRUE(f.ok());
    EXPECT_TRUE(f.write("ab", 2));
    std::fputs("cd", f.file());
    EXPECT_EQ(inhalt(ziel), ""); // the target stays as it was until the commit
    EXPECT_TRUE(f.commit());
    EXPECT_EQ(inhalt(ziel), "abcd");
    EXPECT_FALSE(f.commit()); // once only
    EXPECT_EQ(s.names(), std::vector<std::string>{"stand.dat"});
}

TEST(OsFile, FailuresKeepTheOldFileAndLeaveNoTemporaryFile)
{
    Scratch s;
    const std::string ziel = s.path("stand.dat");
    ASSERT_TRUE(Os_File_Write_Safely(ziel, "alt", 3));

    {
        Os_Safe_File f(ziel);
        ASSERT_TRUE(f.ok());
        f.write("halb", 4);
        // Never committed: dropped with the object.
    }
    {
        Os_Safe_File f(ziel);
        f.write("halb", 4);
        f.discard();
        EXPECT_FALSE(f.commit());
    }
    {
        // The writer lost its temporary file under way: nothing replaces the target.
        Os_Safe_File f(ziel);
        f.write("neu", 3);
        f.remove_temp();
        EXPECT_FALSE(f.commit());
    }
    EXPECT_EQ(inhalt(ziel), "alt");
    EXPECT_EQ(s.names(), std::vector<std::string>{"stand.dat"});

    // A directory in the target's place cannot be replaced by a file.
    fs::create_directory(s.path("ordner"));
    EXPECT_FALSE(Os_File_Write_Safely(s.path("ordner"), "x", 1));
    EXPECT_TRUE(fs::is_directory(s.path("ordner")));
    // No directory to write in, or no name at all.
    EXPECT_FALSE(Os_File_Write_Safely(s.path("fehlt/stand.dat"), "x", 1));
    EXPECT_FALSE(Os_Safe_File("").ok());
    EXPECT_EQ(s.names(), (std::vector<std::string>{"ordner", "stand.dat"}));
}

TEST(OsFile, ALaterRunRemovesOnlyTheTemporaryFilesNobodyIsWriting)
{
    Scratch s;
    const std::string ziel = s.path("game_0.tsl");
    // What a killed writer left: a temporary file of the same form that nobody holds.
    const std::string verwaist = ziel + ".aB3xY9.tmp";
    std::ofstream(verwaist) << "halb";
    std::ofstream(ziel) << "alt";
    // A writer still at work: its temporary file stays, and it still commits.
    Os_Safe_File offen(ziel);
    ASSERT_TRUE(offen.ok() && offen.write("neu", 3));
    // Names that only look alike are the user's and stay.
    for (const char* name : {"game_0.tsl.backup", "game_0.tsl.aB3xY.tmp", "notiz.tmp", "game_0.tsl.ab-cde.tmp"})
        std::ofstream(s.path(name)) << "x";
    EXPECT_TRUE(Os_Safe_File_Is_Temp("game_0.tsl.aB3xY9.tmp"));
    EXPECT_FALSE(Os_Safe_File_Is_Temp(".aB3xY9.tmp"));

    EXPECT_EQ(Os_File_Remove_Leftovers(s.dir.string(), Os_Safe_File_Is_Temp), 1);
    EXPECT_FALSE(fs::exists(verwaist));
    EXPECT_EQ(s.names().size(), 6u); // the target, the writer's file and the four look-alikes
    EXPECT_TRUE(offen.commit());
    EXPECT_EQ(inhalt(ziel), "neu");
    EXPECT_EQ(s.names(), (std::vector<std::string>{"game_0.tsl", "game_0.tsl.aB3xY.tmp", "game_0.tsl.ab-cde.tmp",
                                                   "game_0.tsl.backup", "notiz.tmp"}));
}

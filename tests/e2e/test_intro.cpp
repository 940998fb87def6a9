// The game plays its intro and outro through the player beside it, unless started with -i.
#include "os/os_movie.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Intro_Home {
    fs::path dir, work, log;
    Intro_Home()
    {
        dir = fs::temp_directory_path() / ("tessarol_e2e_intro_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        work = dir / "work";
        log = dir / "log.txt";
        fs::create_directories(work / "resfile");
    }
    ~Intro_Home() { fs::remove_all(dir); }

    int prepare() const
    {
        std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
        std::string cmd = "TESSAROL_HOME='" + dir.string() + "' TESSAROL_WORK='" + work.string() + "' bash '" +
                          TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" + build + "' >/dev/null";
        if (std::system(cmd.c_str()) != 0) return 1;
        // The installer's video names: the values section is the file's last.
        std::ofstream(dir / "registry.ini", std::ios::app)
            << "res_22=ende.avi\nres_23=zwei.avi\nres_24=drei.avi\nres_25=eins.avi\n";
        for (const char* name : {"eins.avi", "zwei.avi", "drei.avi", "ende.avi"})
            if (!Os_Movie_Encode((work / "resfile" / name).c_str(), 32, 32, 50, 2, 2, [](int, uint16_t*) {}))
                return 1;
        return 0;
    }

    int run(const char* args) const
    {
        fs::remove(log);
        std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY TESSAROL_VIDEO=null TESSAROL_FRAMES=10 TESSAROL_HOME='" +
                          dir.string() + "' TESSAROL_LOG='" + log.string() + "' SDL_AUDIODRIVER=dummy '" +
                          TESSAROL_BINARY "' " + args + " 2>/dev/null";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> played() const
    {
        std::ifstream in(log);
        std::vector<std::string> v;
        const std::string mark = "Bnk_InitV(...) VID:0 INFO:";
        for (std::string l; std::getline(in, l);)
            if (l.rfind(mark, 0) == 0) v.push_back(l.substr(mark.size()));
        return v;
    }
};

TEST(Intro, PlaysIntroBeforeAndOutroAfterTheGameUnlessSkipped)
{
    Intro_Home home;
    ASSERT_EQ(home.prepare(), 0);
    ASSERT_EQ(home.run(""), 0);
    EXPECT_EQ(home.played(), (std::vector<std::string>{"eins.avi", "zwei.avi", "drei.avi", "ende.avi"}));
    ASSERT_EQ(home.run("-i"), 0);
    EXPECT_TRUE(home.played().empty());
}

} // namespace

// Runs the built game without a display, as a player would start it after the
// play command prepared the registry and the work directory.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Lauf {
    int exit_code = -1;
    std::string err;
};

struct E2e_Home {
    fs::path dir;
    explicit E2e_Home(const char* tag)
    {
        dir = fs::temp_directory_path() / ("tessarol_e2e_" + std::string(tag) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~E2e_Home() { fs::remove_all(dir); }

    // The same preparation that the play command runs.
    int prepare() const
    {
        std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
        std::string cmd = "TESSAROL_HOME='" + dir.string() + "' bash '" TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" +
                          build + "'";
        return std::system(cmd.c_str());
    }

    // Runs the game for the given frames; with a script, its captures go to dir/bilder.
    Lauf run(int frames, const std::string& skript = "") const
    {
        fs::path err = dir / "stderr.txt";
        std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY TESSAROL_VIDEO=null TESSAROL_FRAMES=" +
                          std::to_string(frames) + " TESSAROL_HOME='" + dir.string() + "'";
        if (!skript.empty()) {
            const fs::path datei = dir / "skript.txt";
            std::ofstream(datei) << skript;
            fs::create_directories(dir / "bilder");
            cmd += " TESSAROL_SCRIPT='" + datei.string() + "' TESSAROL_CAPTURE='" + (dir / "bilder").string() + "'";
        }
        cmd += " SDL_AUDIODRIVER=dummy '" TESSAROL_BINARY "' -i 2>'" + err.string() + "'";
        int status = std::system(cmd.c_str());
        Lauf r;
        if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
        std::ifstream in(err);
        std::stringstream ss;
        ss << in.rdbuf();
        r.err = ss.str();
        return r;
    }
};

} // namespace

TEST(Headless, RunsAFixedNumberOfFramesAndExitsCleanly)
{
    E2e_Home home("run");
    ASSERT_EQ(home.prepare(), 0);
    // Preparing twice leaves the registry as it was.
    std::ifstream first(home.dir / "registry.ini");
    std::stringstream before;
    before << first.rdbuf();
    ASSERT_EQ(home.prepare(), 0);
    std::ifstream second(home.dir / "registry.ini");
    std::stringstream after;
    after << second.rdbuf();
    EXPECT_EQ(before.str(), after.str());

    // The run ends after its 120 frames: the 120th is shown, the 130th never comes.
    Lauf r = home.run(120, "120 capture letztes\n130 capture danach\n");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(fs::exists(home.dir / "bilder" / "letztes.png")) << r.err;
    EXPECT_FALSE(fs::exists(home.dir / "bilder" / "danach.png"));
    // The first start wrote the subdirectory names into the registry.
    std::ifstream reg(home.dir / "registry.ini");
    std::stringstream text;
    text << reg.rdbuf();
    EXPECT_NE(text.str().find("verz_7=resfile"), std::string::npos) << text.str();
}

TEST(Headless, WithoutRegistryKeyTheInstallationIsMissing)
{
    E2e_Home home("nokey");
    Lauf r = home.run(5);
    EXPECT_NE(r.exit_code, 0);
    EXPECT_NE(r.err.find("Es konnte keine gültige \"Tessarol\" - Installation gefunden werden."), std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(home.dir / "registry.ini"));
}

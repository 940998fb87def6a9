// Runs the built game without a display for a fixed number of frames.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

TEST(Headless, RunsAFixedNumberOfFramesAndExitsCleanly)
{
    fs::path home = fs::temp_directory_path() / ("tessarol_e2e_" + std::to_string(::getpid()));
    fs::create_directories(home);
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY TESSAROL_VIDEO=null TESSAROL_FRAMES=120 TESSAROL_HOME='" +
                      home.string() + "' SDL_AUDIODRIVER=dummy '" TESSAROL_BINARY "' -i";
    auto t0 = std::chrono::steady_clock::now();
    int status = std::system(cmd.c_str());
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_LT(seconds, 60.0);
    fs::remove_all(home);
}

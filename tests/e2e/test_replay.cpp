// A headless run with a virtual clock and a fixed random table replays bit for bit:
// the same script gives the same frames, although the money display glides over time.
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

const char* const ablauf = "3 capture a\n"
                           "4 move 420 585\n"
                           "30 capture b\n"
                           "31 move 300 300\n"
                           "60 capture c\n"
                           "61 quit\n";

std::string inhalt(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lauf(const fs::path& dir, const std::string& name)
{
    const fs::path cap = dir / name;
    fs::create_directories(cap);
    const std::string cmd = "env TESSAROL_SCHNELLSTART=1 TESSAROL_VIDEO=null TESSAROL_TICK=20 TESSAROL_SEED=4711 TESSAROL_HOME='" +
                            (dir / "home").string() + "' TESSAROL_SCRIPT='" + (dir / "script.txt").string() +
                            "' TESSAROL_CAPTURE='" + cap.string() + "' SDL_AUDIODRIVER=dummy '" TESSAROL_BINARY
                            "' -i >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name;
    std::vector<std::string> bilder;
    for (const char* b : {"a", "b", "c"}) bilder.push_back(inhalt(cap / (std::string(b) + ".png")));
    return bilder;
}

TEST(Replay_E2E, FixedTicksAndSeedGiveTheSameFramesTwice)
{
    Temp_Ordner ordner{"tessarol_replay"};
    const fs::path dir = ordner.dir;
    fs::create_directories(dir / "home");
    std::ofstream(dir / "script.txt") << ablauf;
    const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
    const std::string prepare = "TESSAROL_HOME='" + (dir / "home").string() + "' TESSAROL_WORK='" +
                                (dir / "work").string() + "' bash '" TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" +
                                build + "' >/dev/null";
    ASSERT_EQ(std::system(prepare.c_str()), 0);

    const std::vector<std::string> erster = lauf(dir, "eins");
    const std::vector<std::string> zweiter = lauf(dir, "zwei");
    ASSERT_EQ(erster.size(), 3u);
    for (size_t i = 0; i < erster.size(); ++i) {
        EXPECT_GT(erster[i].size(), 1000u) << i;
        EXPECT_EQ(erster[i], zweiter[i]) << "frame " << i << " differs between the two runs";
    }
    // The picture moves on between the captures (the money glides, a menu rises),
    // so the equality above is not that of a still screen.
    EXPECT_NE(erster[0], erster[1]);
    EXPECT_NE(erster[1], erster[2]);
}

} // namespace

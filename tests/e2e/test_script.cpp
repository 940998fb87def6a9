// Drives the built game by an input script and checks what its window procedure
// received, frame by frame, through the debug log; and that captures are written.
#include "temp_ordner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const script_text = "# a short visit\n"
                                "2 move 100 200\n"
                                "3 click left\n"
                                "4 capture early\n"
                                "5 key A\n"
                                "6 wheel towards\n"
                                "7 text Ü\n"
                                "9 hide\n"
                                "10 show\n"
                                "11 capture late\n"
                                "12 quit\n"
                                "40 capture never\n";

// What the game's window procedure must have seen, with the frame it was in.
// The window hidden at frame 9 runs no frames until it is shown again.
const std::vector<std::string> expected_trace = {
    "Eingabe 2: Maus 100 200",
    "Eingabe 3: Knopf 1 100 200",
    "Eingabe 3: Knopf los 1 100 200",
    "Eingabe 3: Maustasten 1",  // the latch kept the click that was over before the frame began
    "Eingabe 5: Taste 65",
    "Eingabe 5: Zeichen 97",
    "Eingabe 5: Taste los 65",
    "Eingabe 6: Rad 1",
    "Eingabe 7: Taste 16",
    "Eingabe 7: Taste 186",
    "Eingabe 7: Zeichen 220",
    "Eingabe 7: Taste los 186",
    "Eingabe 7: Taste los 16",
    "Eingabe 9: verborgen",
    "Eingabe 9: gezeigt",
};

struct Script_Run {
    std::unique_ptr<Temp_Ordner> ordner = std::make_unique<Temp_Ordner>("tessarol_script");
    fs::path dir = ordner->dir;
    int status = -1;
    std::vector<std::string> trace;
    std::string fehler; // what the game said on stderr
};

Script_Run run_script(const std::string& launcher, const std::string& video_env)
{
    Script_Run r;
    fs::create_directories(r.dir / "capture");
    fs::create_directories(r.dir / "home");
    std::ofstream(r.dir / "script.txt") << script_text;
    // The same preparation that the play command runs: registry and work directory.
    std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
    std::string prepare = "TESSAROL_HOME='" + (r.dir / "home").string() + "' bash '" TESSAROL_SOURCE_DIR
                          "/scripts/prepare.sh' '" + build + "' >/dev/null";
    if (std::system(prepare.c_str()) != 0) return r;
    std::string cmd = launcher + " env " + video_env + " TESSAROL_FRAMES=5000 TESSAROL_HOME='" +
                      (r.dir / "home").string() + "' TESSAROL_SCRIPT='" + (r.dir / "script.txt").string() +
                      "' TESSAROL_CAPTURE='" + (r.dir / "capture").string() + "' TESSAROL_LOG='" +
                      (r.dir / "log.txt").string() + "' SDL_AUDIODRIVER=dummy '" TESSAROL_BINARY "' -i 2>'" +
                      (r.dir / "stderr.txt").string() + "'";
    r.status = std::system(cmd.c_str());
    std::ifstream err(r.dir / "stderr.txt", std::ios::binary);
    r.fehler.assign(std::istreambuf_iterator<char>(err), {});
    std::ifstream log(r.dir / "log.txt");
    for (std::string line; std::getline(log, line);)
        if (line.rfind("Eingabe ", 0) == 0) r.trace.push_back(line);
    return r;
}

bool is_png_800x600(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (!in || std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    auto u32 = [&](int o) { return (head[o] << 24) | (head[o + 1] << 16) | (head[o + 2] << 8) | head[o + 3]; };
    return u32(16) == 800 && u32(20) == 600;
}

void check(const Script_Run& r)
{
    ASSERT_TRUE(WIFEXITED(r.status));
    EXPECT_EQ(WEXITSTATUS(r.status), 0);
    EXPECT_EQ(r.trace, expected_trace);
    EXPECT_TRUE(is_png_800x600(r.dir / "capture" / "early.png"));
    EXPECT_TRUE(is_png_800x600(r.dir / "capture" / "late.png"));
    // The script's quit at frame 12 ended the run long before frame 40.
    EXPECT_FALSE(fs::exists(r.dir / "capture" / "never.png"));
}

} // namespace

TEST(Script, HeadlessRunReceivesScriptedInputInFrameOrder)
{
    Script_Run r = run_script("env -u DISPLAY -u WAYLAND_DISPLAY", "TESSAROL_VIDEO=null");
    check(r);
}

TEST(Script, SdlWindowUnderXvfbReceivesTheSameInput)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // The system's display libraries that SDL loads (D-Bus, the GL driver) keep
    // allocations of their own at exit; our own leaks are checked by the headless run.
    Script_Run r = run_script("xvfb-run -a -s '-screen 0 1024x768x24'",
                              "-u TESSAROL_VIDEO TESSAROL_WINDOWED=1 ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
    check(r);
}

TEST(Script, AWindowOnAServerWithoutAGraphicsCardLoadsNoGl)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // Xvfb has no graphics card: its GL is Mesa's on the processor, which scales no better
    // than the game does, after loading LLVM and some hundred libraries. The loader's own
    // list of the files it opens tells what the game loaded.
    Script_Run r = run_script("xvfb-run -a -s '-screen 0 1024x768x24'",
                              "-u TESSAROL_VIDEO -u SDL_RENDER_DRIVER TESSAROL_WINDOWED=1 LD_DEBUG=files "
                              "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
    check(r);
    EXPECT_NE(r.fehler.find("file=libSDL2"), std::string::npos) << "the window was opened through SDL";
    for (const char* gl : {"file=libGL.so", "file=libGLX", "file=libEGL", "swrast_dri", "libLLVM"})
        EXPECT_EQ(r.fehler.find(gl), std::string::npos) << gl;
}

TEST(Script, WithoutAWindowManagerTheGameStaysInItsWindow)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // A bare X server grants no full screen: asked for it at the start, the game keeps
    // its window (and says so) instead of drawing into a window it takes for the screen.
    Script_Run r = run_script("xvfb-run -a -s '-screen 0 1024x768x24'",
                              "-u TESSAROL_VIDEO -u TESSAROL_WINDOWED ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
    check(r);
    EXPECT_NE(r.fehler.find("kein Fenstermanager, das Spiel bleibt im Fenster"), std::string::npos) << r.fehler;
}

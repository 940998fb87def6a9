// Video slots over a small video made here: every frame shows its own number as
// six black or white 16x16 blocks, so a test reads back which frame was drawn.
#include "box_capture.h"
#include "os/os_clock.h"
#include "os/os_clock_test.h"
#include "os/os_movie.h"
#include "platform/bink.h"
#include "platform/res.h"
#include "platform/w32_memory.h"
#include "platform/w32_registry.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Frames are numbered 1 to 12, which fits the six bits of the picture and keeps 0 free to mean
// that nothing was drawn.
constexpr int W = 64, H = 48, RATE = 10, FRAMES = 12;
constexpr int STEP_MS = 1000 / RATE;
// Marks screen pixels that no video has touched; it differs from the black, white and grey of the
// frames.
constexpr uint16_t SENTINEL = 0x1234;

void draw_number(int frame, uint16_t* px)
{
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Blocks count from the left, four to a row: pixel (20, 18) lies in block 1 * 4 + 1 =
            // 5.
            int block = (y / 16) * 4 + x / 16;
            uint16_t c = 0x8410; // third row: grey
            // Block k shows bit k of the number, so frame 5 has blocks 0 and 2 white. Blocks 6 and
            // up stay grey in each frame.
            if (block < 6) c = ((frame >> block) & 1) ? 0xFFFF : 0x0000;
            px[y * W + x] = c;
        }
}

// The frame number drawn at (x, y) of a 565 buffer `pitch` pixels wide.
int read_number(const uint16_t* buf, int pitch, int x, int y)
{
    int n = 0;
    for (int block = 0; block < 6; ++block) {
        // Samples the middle of each block, where a neighbour's colour is least likely to bleed
        // in.
        uint16_t p = buf[(y + 8 + 16 * (block / 4)) * pitch + x + 8 + 16 * (block % 4)];
        // Takes the six green bits and splits them near the middle, so colours shifted a little by
        // the codec still read correctly.
        if (((p >> 5) & 0x3F) > 32) n |= 1 << block;
    }
    return n;
}

// The count includes the entries for . and .. and the handle opendir itself holds, so only the
// difference between two calls means anything. Without /proc the result is 0.
int open_fds()
{
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d)) ++n;
        closedir(d);
    }
    return n;
}

// Read by the clock hook; only the tests move it, so playback does not depend on real time.
uint32_t now_ms = 50000;

// The video is encoded once for the suite, then each test starts the slots anew for a 16-bit
// screen of 800x600 and releases them at its end.
struct Bink_Fixture : ::testing::Test {
    static fs::path dir;
    static std::vector<char> video;
    std::vector<uint16_t> screen = std::vector<uint16_t>(800 * 600, SENTINEL);

    static void SetUpTestSuite()
    {
        dir = fs::temp_directory_path() / ("tessarol_bink_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        fs::path file = dir / "zahlen.avi";
        ASSERT_TRUE(Os_Movie_Encode(file.c_str(), W, H, RATE, FRAMES, 4, draw_number));
        std::ifstream in(file, std::ios::binary);
        // Kept in memory too, for the container below and for the test that plays from a memory
        // block.
        video.assign(std::istreambuf_iterator<char>(in), {});
        // The animation container: the video between two entries that are no video.
        std::string before(300, 'x'), after(500, 'y');
        // The entries point into before, video and after, which must stay alive until Res_Write
        // has run. The video is entry 1, so opening a wrong index shows up as a failure.
        Res_Quelle e[3] = {{before.data(), before.size()}, {video.data(), video.size()}, {after.data(), after.size()}};
        ASSERT_EQ(Res_Write((dir / "anim_test.res").c_str(), false, e, 3), 1);
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }

    void SetUp() override
    {
        Os_Clock_Hook_Setzen([] { return now_ms; });
        // The tests name the container without a path, so the resource directory must point at the
        // temporary one.
        std::snprintf(W32_Dir_Tabelle[W32_DIR_RESFILE], W32_DIR_LAENGE, "%s", dir.c_str());
        ASSERT_EQ(Bink_InitBink(800, 600, 102, nullptr, 16), 1);
    }
    void TearDown() override
    {
        Bink_ReleaseAll();
        W32_Dir_Tabelle[W32_DIR_RESFILE][0] = 0;
        Os_Clock_Hook_Setzen(nullptr);
    }

    Bink_Slot* open_entry(int loops, int loop_start, int x, int y)
    {
        // loop_start counts from 1 like the frame numbers, while Bnk_InitV counts from 0.
        return Bnk_InitV(Bink_Eintrag(1), "anim_test.res", loops, loop_start - 1, x, y, BINK_CONTAINER, "Zahlen", 0);
    }
    // One frame tick: the clock moves on, the screen is cleared, the videos drawn.
    // Returns the number drawn at (x, y), or 0 when nothing was drawn there.
    int tick(int x, int y, int ms = STEP_MS)
    {
        now_ms += ms;
        std::fill(screen.begin(), screen.end(), SENTINEL);
        // The pitch is in bytes: 800 pixels of two bytes.
        Bink_DrawAll(screen.data(), 800 * 2, 600);
        // Row 40 lies in the grey third row, which each frame paints, so a sentinel there means no
        // draw. The caller must pick (x, y) so that this point is on the screen.
        if (screen[(y + 40) * 800 + x] == SENTINEL) return 0;
        return read_number(screen.data(), 800, x, y);
    }
};
fs::path Bink_Fixture::dir;
std::vector<char> Bink_Fixture::video;

TEST_F(Bink_Fixture, OpensAContainerEntryPausedWithItsSizeAndFrameCount)
{
    Bink_Slot* s = open_entry(0, 1, 0, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->id, 0);
    EXPECT_EQ(s->breite, W);
    EXPECT_EQ(s->hoehe, H);
    EXPECT_EQ(Os_Movie_Frames(s->handle), FRAMES);
    EXPECT_EQ(Bnk_GetFrameV(s), 1);
    EXPECT_EQ(Bnk_IsPlayingV(s), 0);
    // Opened paused: nothing is drawn until it is played.
    EXPECT_EQ(tick(0, 0), 0);
    EXPECT_EQ(Bnk_PlayV(s, 0), 1);
    EXPECT_EQ(Bnk_IsPlayingV(s), 1);
    // The first tick after play shows frame 1, although a whole step has passed since.
    EXPECT_EQ(tick(0, 0), 1);
    EXPECT_EQ(tick(0, 0), 2);
}

TEST_F(Bink_Fixture, FailedOpensGiveBackWhatTheyTook)
{
    Box_Capture cap;
    int fds = open_fds();
    int blocks = 0, blocks_after = 0;
    // Entry 0 is no video, entry 7 does not exist, the container does not exist.
    EXPECT_EQ(Bnk_InitV(Bink_Eintrag(0), "anim_test.res", 0, 0, 0, 0, BINK_CONTAINER, "x", 0), nullptr);
    EXPECT_EQ(Bnk_InitV(Bink_Eintrag(7), "anim_test.res", 0, 0, 0, 0, BINK_CONTAINER, "x", 0), nullptr);
    EXPECT_EQ(Bnk_InitV(Bink_Eintrag(1), "fehlt.res", 0, 0, 0, 0, BINK_CONTAINER, "x", 0), nullptr);
    EXPECT_EQ(Bnk_InitV((dir / "fehlt.avi").c_str(), nullptr, 0, 0, 0, 0, 0, "x", 0), nullptr);
    // Equal counts mean that the failed opens closed the files they had opened.
    EXPECT_EQ(open_fds(), fds);
    EXPECT_TRUE(cap.logged("BnkOpen VID:0"));
    EXPECT_TRUE(cap.logged("hResFile == NULL"));
    EXPECT_TRUE(cap.logged("hResource.lpAdresse == NULL"));

    // Counted before the junk block is allocated, so equal numbers at the end mean the failed open
    // freed it. With BINK_SPEICHER the block is handed over even on failure, and the caller must
    // not free it again.
    W32_Memory_H_Statistik(&blocks, nullptr);
    void* junk = W32_Memory_H_Alloc(4096, reinterpret_cast<const void*>(&open_fds));
    std::memset(junk, 0x5A, 4096);
    EXPECT_EQ(Bnk_InitV(junk, nullptr, 0, 0, 0, 0, BINK_SPEICHER, "x", 0), nullptr);
    W32_Memory_H_Statistik(&blocks_after, nullptr);
    EXPECT_EQ(blocks_after, blocks);
    // All eight slots are still free.
    for (int i = 0; i < BINK_SLOTS; ++i) EXPECT_NE(open_entry(0, 1, 0, 0), nullptr);
}

TEST_F(Bink_Fixture, PlaysFromMemoryAndFromAFile)
{
    void* block = W32_Memory_H_Alloc(video.size(), reinterpret_cast<const void*>(&open_fds));
    std::memcpy(block, video.data(), video.size());
    int blocks = 0, blocks_after = 0;
    W32_Memory_H_Statistik(&blocks, nullptr);
    Bink_Slot* m = Bnk_InitV(block, nullptr, 1, 0, 0, 0, BINK_SPEICHER, "Speicher", 0);
    ASSERT_NE(m, nullptr);
    Bink_Slot* f = Bnk_InitV((dir / "zahlen.avi").c_str(), nullptr, 1, 0, 100, 100, 0, "Datei", 0);
    ASSERT_NE(f, nullptr);
    Bnk_PlayV(m, 0);
    Bnk_PlayV(f, 0);
    EXPECT_EQ(tick(0, 0), 1);
    // The same tick drew the file video at its own position.
    EXPECT_EQ(read_number(screen.data(), 800, 100, 100), 1);
    EXPECT_EQ(tick(0, 0), 2);
    // Releasing the memory video frees its block.
    EXPECT_EQ(Bink_ReleaseVideo(m), 1);
    W32_Memory_H_Statistik(&blocks_after, nullptr);
    EXPECT_EQ(blocks_after, blocks - 1);
    EXPECT_EQ(m->id, -1);
    // An own surface comes and goes with its slot.
    Bink_Slot* eigen = Bnk_InitV((dir / "zahlen.avi").c_str(), nullptr, 1, 0, 0, 0, 0, "Eigen", 1);
    ASSERT_NE(eigen, nullptr);
    ASSERT_NE(eigen->flaeche, nullptr);
    EXPECT_EQ(f->flaeche, nullptr);
    int with_surface = 0;
    W32_Memory_H_Statistik(&with_surface, nullptr);
    // The own surface shows up as additional heap blocks, which must be gone again after the
    // release.
    EXPECT_GT(with_surface, blocks_after);
    Bink_ReleaseVideo(eigen);
    W32_Memory_H_Statistik(&blocks, nullptr);
    EXPECT_EQ(blocks, blocks_after);
}

TEST_F(Bink_Fixture, LoopCountTwoReplaysFromTheLoopStartThenHoldsAndVanishes)
{
    Bink_Slot* s = open_entry(2, 5, 0, 0);
    ASSERT_NE(s, nullptr);
    Bnk_PlayV(s, 0);
    std::vector<int> seen;
    // These 23 ticks are 12 for the first pass, 8 for frames 5 to 12 and 3 more. The last frame of
    // the second pass is not drawn, so the result is 12 numbers, then 7, then 4 zeros.
    for (int i = 0; i < FRAMES + 8 + 3; ++i) seen.push_back(tick(0, 0));
    std::vector<int> expect;
    for (int k = 1; k <= FRAMES; ++k) expect.push_back(k);
    for (int k = 5; k < FRAMES; ++k) expect.push_back(k);
    // The second pass ends on its last frame: the slot pauses and is no longer drawn.
    expect.insert(expect.end(), {0, 0, 0, 0});
    EXPECT_EQ(seen, expect);
    EXPECT_EQ(s->schleifen_gespielt, 2);
    EXPECT_EQ(s->pausiert, 1);
    EXPECT_EQ(Bnk_GetFrameV(s), FRAMES);
}

TEST_F(Bink_Fixture, EndlessLoopRestartsAtTheLoopStartAfterEveryLastFrame)
{
    Bink_Slot* s = open_entry(0, 1, 10, 20);
    ASSERT_NE(s, nullptr);
    Bnk_PlayV(s, 0);
    std::vector<int> seen;
    for (int i = 0; i < 3 * FRAMES + 2; ++i) seen.push_back(tick(10, 20));
    // Tick 11 shows frame 12 and tick 12 shows frame 1 again, with no gap or repeated frame at the
    // turn.
    for (int i = 0; i < int(seen.size()); ++i) EXPECT_EQ(seen[i], i % FRAMES + 1) << i;
    // The count includes the pass still running: 38 ticks are three whole passes and two frames of
    // the fourth.
    EXPECT_EQ(s->schleifen_gespielt, 4);
}

TEST_F(Bink_Fixture, FramesAreDueByTheVideosRateNotByTheFrameTick)
{
    Bink_Slot* s = open_entry(0, 1, 0, 0);
    Bnk_PlayV(s, 0);
    EXPECT_EQ(tick(0, 0, 1), 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tick(0, 0, 16), 1); // 81 ms: frame 2 not yet due
    // 1 + 5 * 16 + 19 = 100 ms since play, one full step. Counted from the first drawing it would
    // be only 99, so the time runs from play.
    EXPECT_EQ(tick(0, 0, 19), 2);
}

TEST_F(Bink_Fixture, GotoSeeksBothWaysAcrossKeyFrames)
{
    Bink_Slot* s = open_entry(0, 1, 0, 0);
    Bnk_PlayV(s, 0);
    EXPECT_EQ(tick(0, 0), 1);
    EXPECT_EQ(Bnk_GotoV(s, 10), 10);
    // The frame sought is itself the next one shown, not the one after it.
    EXPECT_EQ(tick(0, 0), 10);
    EXPECT_EQ(tick(0, 0), 11);
    EXPECT_EQ(Bnk_GotoV(s, 3), 3);
    EXPECT_EQ(tick(0, 0), 3);
    EXPECT_EQ(tick(0, 0), 4);
    // A target past the end is held to the last frame.
    EXPECT_EQ(Bnk_GotoV(s, 99), FRAMES);
    EXPECT_EQ(tick(0, 0), FRAMES);
    // Stop rewinds and pauses.
    Bnk_StopV(s);
    EXPECT_EQ(Bnk_GetFrameV(s), 1);
    EXPECT_EQ(Bnk_IsPlayingV(s), 0);
    EXPECT_EQ(tick(0, 0), 0);
    Bnk_PlayV(s, 0);
    EXPECT_EQ(tick(0, 0), 1);
}

TEST_F(Bink_Fixture, DrawsAtItsPositionAndClipsAtTheEdges)
{
    Bink_Slot* s = open_entry(0, 1, 300, 200);
    // Only 20 columns and 10 rows of this one lie on the screen; the next ends at x = -6 and is
    // wholly outside.
    Bink_Slot* edge = open_entry(0, 1, 780, 590);
    Bink_Slot* outside = open_entry(0, 1, -70, 10);
    ASSERT_TRUE(s && edge && outside);
    // 0 sets all slots playing, 1 further down pauses them.
    Bink_PauseAll(0);
    EXPECT_EQ(tick(300, 200), 1);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            bool in_video = x >= 300 && x < 300 + W && y >= 200 && y < 200 + H;
            bool in_edge = x >= 780 && y >= 590;
            if (!in_video && !in_edge) {
                ASSERT_EQ(screen[y * 800 + x], SENTINEL) << x << "," << y;
            }
        }
    // The clipped video must still reach the very last pixel of the screen.
    EXPECT_NE(screen[599 * 800 + 799], SENTINEL);
    // Paused through PlayV: drawing stops at once.
    Bink_PauseAll(1);
    EXPECT_EQ(tick(300, 200), 0);
    // Only frame 1 was drawn, yet the slot stands at 2: the number is that of the frame to show
    // next.
    EXPECT_EQ(Bnk_GetFrameV(s), 2);
    EXPECT_EQ(std::count(screen.begin(), screen.end(), SENTINEL), 800 * 600);
}

TEST_F(Bink_Fixture, EightSlotsAndReleaseRules)
{
    Box_Capture cap;
    std::vector<Bink_Slot*> open;
    for (int i = 0; i < BINK_SLOTS; ++i) {
        open.push_back(open_entry(0, 1, 0, 0));
        ASSERT_NE(open.back(), nullptr);
        EXPECT_EQ(open.back()->id, i);
    }
    EXPECT_EQ(open_entry(0, 1, 0, 0), nullptr);
    for (Bink_Slot* s : open) EXPECT_EQ(Bnk_GetFrameV(s), 1);
    EXPECT_EQ(Bink_ReleaseVideo(nullptr), 0);
    EXPECT_TRUE(cap.logged("Bink_ReleaseVideo(...) == NULL"));
    EXPECT_EQ(Bink_ReleaseVideo(open[3]), 1);
    EXPECT_EQ(Bink_ReleaseVideo(open[3]), 1); // now free: left alone
    EXPECT_EQ(Bnk_GetFrameV(open[3]), -1);
    EXPECT_EQ(Bnk_GotoV(nullptr, 2), -1);
    EXPECT_EQ(Bnk_PlayV(nullptr, 0), 0);
    // A released slot still gives 1 here; only the null pointer gave 0.
    EXPECT_EQ(Bnk_PlayV(open[3], 0), 1);
    // Slot 3 is the only free one, so the next open has to return it.
    EXPECT_EQ(open_entry(0, 1, 0, 0), open[3]);
}

TEST_F(Bink_Fixture, DepthChoosesTheCopyFormat)
{
    Box_Capture cap;
    EXPECT_EQ(Bink_InitBink(0, 0, 0, nullptr, 8), 0);
    EXPECT_TRUE(cap.logged("Bink_InitBink(...) fail"));
    ASSERT_EQ(Bink_InitBink(0, 0, 0, nullptr, 15), 1);
    Bink_Slot* s = open_entry(0, 1, 0, 0);
    Bnk_PlayV(s, 0);
    // Three steps pass before the first draw, and it still shows frame 1.
    now_ms += 3 * STEP_MS;
    Bink_DrawAll(screen.data(), 800 * 2, 600);
    // Frame 1: block 0 white, block 1 black; 5-5-5 white leaves bit 15 clear.
    uint16_t white = screen[8 * 800 + 8];
    EXPECT_EQ(white & 0x8000, 0);
    // In 5-5-5 the green field has five bits with a maximum of 31, so above 28 is nearly white.
    EXPECT_GT((white >> 5) & 0x1F, 28);
    // 0x0421 is 1 in each of the three colour fields, so the limit lies at 3 in each: nearly
    // black.
    EXPECT_LT(screen[8 * 800 + 24] & 0x7FFF, 0x0421 * 3);
    // 32-bit copies fill four bytes per pixel.
    ASSERT_EQ(Bink_InitBink(0, 0, 0, nullptr, 32), 1);
    s = open_entry(0, 1, 0, 0);
    Bnk_PlayV(s, 0);
    // Wider and higher than the video, so pixels beside it can show that nothing was written
    // there.
    std::vector<uint32_t> wide(100 * 60, 0);
    now_ms += STEP_MS;
    Bnk_DrawV(s, wide.data(), 100 * 4, 60);
    EXPECT_GT(wide[8 * 100 + 8] & 0xFF, 220u);
    EXPECT_EQ(wide[8 * 100 + 70], 0u); // beyond the video's 64 columns
}

} // namespace

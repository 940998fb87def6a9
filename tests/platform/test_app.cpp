/*
 * Drives the window layer's frame loop with a fake clock and a null video display, and checks when
 * a frame is presented, what an end request does and how waiting network blocks are answered. The
 * fixture installs the clock and game hooks, opens the display and starts the frame clock at the
 * fake time. Three tests then move fake_now by hand and call the tick, pump or show function; the
 * fourth runs whole application frames. Quit status, frame clock and peer table are globals, so
 * state has to be put back between tests.
 */
#include "box_capture.h"
#include "game/ablauf_test.h"
#include "net/netzwerk.h"
#include "net/spielstart.h"
#include "net/spielstart_test.h"
#include "os/os_clock.h"
#include "os/os_clock_test.h"
#include "os/os_video.h"
#include "os/os_video_test.h"
#include "platform/app.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"
#include "season/kalender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Not reset between tests: SetUp takes the current value as the loop start, so only differences
// matter.
uint32_t fake_now = 1000;
uint32_t fake_clock() { return fake_now; }

struct Frame_Fixture : ::testing::Test {
    void SetUp() override
    {
        Ablauf_Anmelden(); // the frame runs the game's loop, as in the program
        Os_Clock_Hook_Setzen(fake_clock);
        Spielstart_Welt_Hook_Setzen(nullptr); // the loop only, no game world
        Ablauf_Neues_Spiel_Hook_Setzen(nullptr);
        ASSERT_TRUE(Os_Video_Open("Test", 800, 600));
        ASSERT_TRUE(Os_Video_Is_Null());
        ASSERT_EQ(W32_Win_Init_Display(&W32_Win_Display), 1);
        W32_Win_Quit_Status = 0;
        W32_Win_Frame_Clock = {};
        // With start and last tick equal to the fake time, a tick before the clock moves counts as
        // the same millisecond.
        W32_Win_Frame_Clock.start = W32_Win_Frame_Clock.last_tick = fake_now;
    }
    void TearDown() override
    {
        W32_Win_Release_Display(&W32_Win_Display);
        Os_Clock_Hook_Setzen(nullptr);
        Spielstart_Welt_Hook_Zuruecksetzen();
        Ablauf_Neues_Spiel_Hook_Zuruecksetzen();
        // A test that reached the end state must not leave the loop ended for the next one.
        Ablauf_Schleife_Zuruecksetzen();
        W32_Win_Quit_Status = 0;
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
    }
};

} // namespace

TEST_F(Frame_Fixture, AtMostOneFramePerMillisecond)
{
    uint32_t frames = W32_Win_Display.frame_counter;
    unsigned shown = Os_Video_Frames_Shown();
    W32_Win_Frame_Tick();  // same millisecond as the loop start
    EXPECT_EQ(W32_Win_Display.frame_counter, frames);
    fake_now += 1;
    W32_Win_Frame_Tick();
    W32_Win_Frame_Tick();
    EXPECT_EQ(W32_Win_Display.frame_counter, frames + 1);
    EXPECT_EQ(Os_Video_Frames_Shown(), shown + 1);
    // Delta reads 0 after the second call, which falls in the same millisecond and adds no frame.
    EXPECT_EQ(W32_Win_Frame_Clock.delta, 0u);
    fake_now += 16;
    W32_Win_Frame_Tick();
    EXPECT_EQ(W32_Win_Frame_Clock.delta, 16u);
    EXPECT_EQ(W32_Win_Display.frame_counter, frames + 2);
}

TEST_F(Frame_Fixture, EndRequestStopsPresentingAndReachesLeaveState)
{
    unsigned shown = Os_Video_Frames_Shown();
    W32_Win_Quit_Status = 1;
    fake_now += 1;
    W32_Win_Frame_Tick();
    EXPECT_EQ(W32_Win_Quit_Status, 2);  // the game-state loop saw the request
    EXPECT_EQ(Os_Video_Frames_Shown(), shown);
    fake_now += 1;
    W32_Win_Show_Frame();
    EXPECT_EQ(Os_Video_Frames_Shown(), shown);
}

TEST_F(Frame_Fixture, PumpResetsTheFrameClockWithoutTicking)
{
    uint32_t frames = W32_Win_Display.frame_counter;
    // If the pump left last_tick alone, the tick below would report 5002 ms and not 2.
    fake_now += 5000;  // a long network wait
    W32_Win_Pump_Messages();
    EXPECT_EQ(W32_Win_Frame_Clock.last_tick, fake_now);
    EXPECT_EQ(W32_Win_Display.frame_counter, frames);
    fake_now += 2;
    W32_Win_Frame_Tick();
    EXPECT_EQ(W32_Win_Frame_Clock.delta, 2u);
}

TEST_F(Frame_Fixture, ServerAnswersWaitingBlocksInSlotOrderAndFreesThem)
{
    // The frame's network part as the process entry registers it.
    Netzwerk_Anmelden();
    Box_Capture cap;
    App_Frame();  // the first pass sets the game up; measure the frames after it
    Box_Capture::log().clear();
    int before = 0;
    W32_Memory_H_Statistik(&before, nullptr);
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    // Fills a slot as if a peer's block had just arrived. The copy is limited to the block's
    // length, so the 2-byte block is not overrun.
    auto put = [](int slot, uint32_t first, int length) {
        auto* b = static_cast<unsigned char*>(W32_Memory_H_Alloc_Fill(length, nullptr, 0));
        std::memcpy(b, &first, std::min(length, 4));
        Verbindung_Peer[slot].in_use = 1;
        Verbindung_Peer[slot].new_peer = 1;
        Verbindung_Peer[slot].block = b;
        Verbindung_Peer[slot].length = length;
    };
    put(1, 0x12345678u, 16);
    // This first word gets the MIN_ANTW answer, provided the block is long enough to hold it.
    put(3, 0xCFCECDCCu, 12);
    put(4, 0xCFCECDCCu, 2);  // too short to carry the marker: an ordinary request
    App_Frame();
    std::vector<std::string> trace;
    // Keeps the two kinds of answer and drops whatever else the frame logs.
    for (auto& l : Box_Capture::log())
        if (l == "ANTW" || l.rfind("MIN_ANTW:", 0) == 0) trace.push_back(l);
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0], "ANTW");
    EXPECT_EQ(trace[1].substr(0, 9), "MIN_ANTW:");
    EXPECT_EQ(trace[2], "ANTW");
    for (int slot : {1, 3, 4}) {
        EXPECT_EQ(Verbindung_Peer[slot].block, nullptr);
        EXPECT_EQ(Verbindung_Peer[slot].length, 0);
        EXPECT_EQ(Verbindung_Peer[slot].new_peer, 0);
        // The table outlives the test, so the slots are emptied for the next one.
        Verbindung_Peer[slot] = Verbindung_Peer_Struct{};
    }
    // The count in before was taken ahead of the three allocations, so equal numbers mean the
    // frame freed the blocks.
    int after = 0;
    W32_Memory_H_Statistik(&after, nullptr);
    EXPECT_EQ(after, before);
}

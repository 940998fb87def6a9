// The window procedure's input state, the mouse latch, the keyboard states,
// the present and the display set-up's error boxes, through the null display.
#include "box_capture.h"
#include "temp_ordner.h"
#include "gfx/rastport.h"
#include "os/os_clock.h"
#include "os/os_clock_test.h"
#include "os/os_video.h"
#include "os/os_video_test.h"
#include "platform/app.h"
#include "platform/w32_win.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

uint32_t fake_now = 5000;
uint32_t fake_clock() { return fake_now; }

Os_Event make(Os_Event_Type type, int key = 0, int value = 0, bool shift = false, bool ctrl = false)
{
    Os_Event ev;
    ev.type = type;
    ev.key = key;
    ev.value = value;
    ev.shift = shift;
    ev.ctrl = ctrl;
    return ev;
}

Os_Event mouse(Os_Event_Type type, int bit, int x = 0, int y = 0)
{
    Os_Event ev = make(type, 0, bit);
    ev.x = x;
    ev.y = y;
    return ev;
}

// Posts the events and lets the message pump hand them to the window procedure.
void deliver(std::initializer_list<Os_Event> events)
{
    for (const Os_Event& e : events) Os_Video_Post(e);
    W32_Win_Pump_Messages();
}

struct Win_Fixture : ::testing::Test {
    void SetUp() override
    {
        Os_Clock_Hook_Setzen(fake_clock);
        ASSERT_TRUE(Os_Video_Open("Test", 800, 600));
        ASSERT_TRUE(Os_Video_Is_Null());
        W32_Win_Quit_Status = 0;
        ASSERT_EQ(W32_Win_Init_Display(&W32_Win_Display), 1);
        // Start every test from a released mouse, cleared keys and an empty latch.
        deliver({mouse(Os_Event_Type::Mouse_Up, 3), make(Os_Event_Type::Key_Up, 16)});
        App_Mouse_Poll();
        App_Mouse_Buttons();
        App_Mouse_Poll();
        App_Right_Button_Hold = 0;
        IO_Clear_Keys();
        W32_Win_Wheel = 0;
    }
    void TearDown() override
    {
        Os_Video_Null_Set_Faults(nullptr);
        W32_Win_Release_Display(&W32_Win_Display);
        Os_Clock_Hook_Setzen(nullptr);
        W32_Win_Quit_Status = 0;
    }
};

} // namespace

TEST_F(Win_Fixture, ClickBetweenTwoPollsIsReportedInExactlyOneFrame)
{
    deliver({mouse(Os_Event_Type::Mouse_Down, 1, 30, 40), mouse(Os_Event_Type::Mouse_Up, 1, 30, 40)});
    EXPECT_EQ(W32_Win_Mouse_Buttons(), 1);  // pressed since the latch last looked
    App_Mouse_Poll();
    EXPECT_EQ(App_Mouse_Buttons(), 1);
    EXPECT_EQ(App_Mouse_Buttons(), 1);  // every reader in that frame sees it
    App_Mouse_Poll();
    EXPECT_EQ(App_Mouse_Buttons(), 0);
    App_Mouse_Poll();
    EXPECT_EQ(App_Mouse_Buttons(), 0);
}

TEST_F(Win_Fixture, LatchOutlivesAFrameInWhichNobodyReadIt)
{
    deliver({mouse(Os_Event_Type::Mouse_Down, 2), mouse(Os_Event_Type::Mouse_Up, 2)});
    App_Mouse_Poll();
    App_Mouse_Poll();  // a frame whose screens never asked
    EXPECT_EQ(App_Mouse_Buttons(), 2);
    App_Mouse_Poll();
    EXPECT_EQ(App_Mouse_Buttons(), 0);
}

TEST_F(Win_Fixture, ClickInsideAFrameIsReportedOnceAndNotLatchedAgain)
{
    App_Mouse_Poll();
    // A blocking wait pumps messages in the middle of a frame.
    deliver({mouse(Os_Event_Type::Mouse_Down, 1), mouse(Os_Event_Type::Mouse_Up, 1)});
    EXPECT_EQ(App_Mouse_Buttons(), 1);
    EXPECT_EQ(App_Mouse_Buttons(), 0);
    App_Mouse_Poll();
    EXPECT_EQ(App_Mouse_Buttons(), 0);
}

TEST_F(Win_Fixture, HeldButtonReadsDownUntilReleased)
{
    deliver({mouse(Os_Event_Type::Mouse_Down, 1)});
    for (int frame = 0; frame < 3; ++frame) {
        App_Mouse_Poll();
        EXPECT_EQ(App_Mouse_Buttons(), 1) << frame;
    }
    deliver({mouse(Os_Event_Type::Mouse_Down, 2)});
    App_Mouse_Poll();
    EXPECT_EQ(App_Mouse_Buttons(), 3);
    deliver({mouse(Os_Event_Type::Mouse_Up, 1), mouse(Os_Event_Type::Mouse_Up, 2)});
    App_Mouse_Poll();
    EXPECT_EQ(App_Mouse_Buttons(), 0);
}

TEST_F(Win_Fixture, RightButtonHoldMasksTheHeldButtonAndClearsOnRelease)
{
    deliver({mouse(Os_Event_Type::Mouse_Down, 2)});
    App_Mouse_Poll();
    EXPECT_EQ(App_Mouse_Buttons(), 2);
    App_Right_Button_Hold = 1;  // the screen acted on the right click
    for (int frame = 0; frame < 2; ++frame) {
        App_Mouse_Poll();
        EXPECT_EQ(App_Mouse_Buttons(), 0);
        EXPECT_EQ(App_Right_Button_Hold, 1);
    }
    deliver({mouse(Os_Event_Type::Mouse_Down, 1)});
    App_Mouse_Poll();
    EXPECT_EQ(App_Mouse_Buttons(), 0);  // both down: still masked as a whole
    deliver({mouse(Os_Event_Type::Mouse_Up, 2)});
    App_Mouse_Poll();
    EXPECT_EQ(App_Mouse_Buttons(), 1);  // the right button is up: the hold ends
    EXPECT_EQ(App_Right_Button_Hold, 0);
}

TEST_F(Win_Fixture, WheelKeepsItsSignUntilItsReaderClearsIt)
{
    deliver({make(Os_Event_Type::Wheel, 0, 1)});
    EXPECT_EQ(W32_Win_Wheel, 1);
    IO_Clear_Keys();
    App_Mouse_Poll();
    EXPECT_EQ(W32_Win_Wheel, 1);  // neither the frame end nor the poll clear it
    W32_Win_Wheel = 0;            // the menu framework read it
    deliver({make(Os_Event_Type::Wheel, 0, -1)});
    EXPECT_EQ(W32_Win_Wheel, -1);
}

TEST_F(Win_Fixture, CursorPositionAndRectangleEdges)
{
    deliver({mouse(Os_Event_Type::Mouse_Move, 0, 15, 15)});
    EXPECT_EQ(W32_Win_Mouse_X_Now(), 15);
    EXPECT_EQ(W32_Win_Mouse_Y_Now(), 15);
    EXPECT_EQ(App_Mouse_In_Rect(10, 10, 5, 5), 1);
    deliver({mouse(Os_Event_Type::Mouse_Move, 0, 16, 15)});
    EXPECT_EQ(App_Mouse_In_Rect(10, 10, 5, 5), 0);
    deliver({mouse(Os_Event_Type::Mouse_Move, 0, 10, 10)});
    EXPECT_EQ(App_Mouse_In_Rect(10, 10, 5, 5), 1);
    deliver({mouse(Os_Event_Type::Mouse_Move, 0, 10, 9)});
    EXPECT_EQ(App_Mouse_In_Rect(10, 10, 5, 5), 0);
}

TEST_F(Win_Fixture, MaskHitFollowsMaskBitsOrOpaquePixels)
{
    // A 4 x 2 picture drawn at (100, 50); the second row is opaque only at its right end.
    uint8_t mask[1] = {0x8F};  // bits 0-3 (row 0) and bit 7 (row 1, x 3)
    uint8_t pix8[8] = {1, 1, 1, 1, 0, 0, 0, 9};
    uint16_t pix16[8] = {1, 1, 1, 1, 0, 0, 0, 0xF800};
    Bitmap b8, b16, b24, empty;
    b8.width = b16.width = b24.width = 4;
    b8.height = b16.height = b24.height = 2;
    b8.depth = 8;
    b8.pixels = pix8;
    b16.depth = 16;
    b16.pixels = pix16;
    b24.depth = 24;
    b24.pixels = pix16;
    Rastport with_mask, p8, p16, p24, unpacked, small;
    for (Rastport* r : {&with_mask, &p8, &p16, &p24, &unpacked, &small}) {
        r->width = 4;
        r->height = 2;
    }
    with_mask.mask = mask;
    with_mask.bitmap = &b16;
    p8.bitmap = &b8;
    p16.bitmap = &b16;
    p24.bitmap = &b24;
    unpacked.bitmap = &empty;
    Bitmap tiny = b8;
    tiny.height = 1;
    small.bitmap = &tiny;
    struct Case {
        const Rastport* rp;
        int cx, cy, hit;
    };
    const Case cases[] = {
        {&with_mask, 100, 50, 1}, {&with_mask, 101, 51, 0}, {&with_mask, 103, 51, 1},
        {&p8, 102, 51, 0},        {&p8, 103, 51, 1},        {&p16, 103, 50, 1}, {&p16, 100, 51, 0},
        {&p24, 100, 50, 0},       {&unpacked, 101, 51, 1},  {&small, 103, 51, 0},
        {&p16, 104, 50, 0},       {&p16, 99, 50, 0},        {&p16, 100, 52, 0}, {nullptr, 100, 50, 0},
    };
    for (const Case& c : cases) {
        deliver({mouse(Os_Event_Type::Mouse_Move, 0, c.cx, c.cy)});
        EXPECT_EQ(App_Mouse_In_Mask(c.rp, 100, 50), c.hit) << c.cx << "," << c.cy;
    }
}

TEST_F(Win_Fixture, ShiftAndCtrlStatesAcrossClearKeys)
{
    // Shift held, then A: the character comes lowered, Shift reads held.
    deliver({make(Os_Event_Type::Key_Down, 16, 0, true), make(Os_Event_Type::Key_Down, 'A', 0, true),
             make(Os_Event_Type::Text, 'A')});
    EXPECT_EQ(IO_Get_Char(), 'a');
    EXPECT_EQ(IO_Get_Key(), 'A');
    EXPECT_EQ(IO_Shift_Held(), 1);
    EXPECT_LT(W32_Win_Display.shift_state, 0);
    EXPECT_EQ(W32_Win_Display.ctrl_state, 0);

    // A frame without keys: nothing pending, Shift still reads held.
    IO_Clear_Keys();
    EXPECT_EQ(IO_Get_Char(), 0);
    EXPECT_EQ(IO_Get_Key(), 0);
    EXPECT_EQ(IO_Shift_Held(), 1);
    EXPECT_EQ(W32_Win_Display.ctrl_state, -1);

    // Shift let go, Ctrl held, C: Shift is no longer held, Ctrl is, Ctrl+C posts 3.
    deliver({make(Os_Event_Type::Key_Up, 16, 0, false), make(Os_Event_Type::Key_Down, 17, 0, false, true),
             make(Os_Event_Type::Key_Down, 'C', 0, false, true), make(Os_Event_Type::Text, 3)});
    EXPECT_EQ(IO_Shift_Held(), 0);
    EXPECT_LT(W32_Win_Display.ctrl_state, 0);
    EXPECT_EQ(IO_Get_Key(), 'C');
    EXPECT_EQ(IO_Get_Char(), 3);
    IO_Clear_Keys();
    EXPECT_EQ(W32_Win_Display.ctrl_state, -1);

    // Ctrl pressed and released unseen (its key-down went to the system), then a
    // key: the state is "pressed since the last query", positive.
    deliver({make(Os_Event_Type::Key_Up, 17, 0, false, false), make(Os_Event_Type::Key_Up, 18, 0, false, true),
             make(Os_Event_Type::Key_Up, 18, 0, false, false), make(Os_Event_Type::Key_Down, 'X', 0, false, false)});
    EXPECT_EQ(W32_Win_Display.ctrl_state, 1);
    deliver({make(Os_Event_Type::Key_Down, 'Y')});
    EXPECT_EQ(W32_Win_Display.ctrl_state, 0);  // taking the state forgot the press
}

TEST_F(Win_Fixture, CapitalIsKeptOnlyWhenShiftWasPressedAndReleasedBeforeTheKey)
{
    // Caps Lock types a capital without Shift: it comes lowered, as the game always had it.
    deliver({make(Os_Event_Type::Key_Down, 'Q'), make(Os_Event_Type::Text, 'Q')});
    EXPECT_EQ(IO_Get_Char(), 'q');
    EXPECT_EQ(IO_Shift_Held(), 0);
    // Shift down and up seen only as state, then the key: a positive state keeps the capital.
    deliver({make(Os_Event_Type::Key_Up, 18, 0, true), make(Os_Event_Type::Key_Up, 16, 0, false),
             make(Os_Event_Type::Key_Down, 'Q'), make(Os_Event_Type::Text, 'Q')});
    EXPECT_EQ(W32_Win_Display.shift_state, 1);
    EXPECT_EQ(IO_Get_Char(), 'Q');
    // Other CP1252 characters are never lowered.
    deliver({make(Os_Event_Type::Key_Down, 0xBA), make(Os_Event_Type::Text, 0xDC)});
    EXPECT_EQ(IO_Get_Char(), 0xDC);
}

TEST_F(Win_Fixture, KeyDownForgetsTheCharacterOfTheKeyBefore)
{
    deliver({make(Os_Event_Type::Key_Down, 'X'), make(Os_Event_Type::Text, 'x'), make(Os_Event_Type::Key_Down, 46)});
    EXPECT_EQ(IO_Get_Char(), 0);
    EXPECT_EQ(IO_Get_Key(), 46);
}

TEST_F(Win_Fixture, InputWaitingSeesKeysAndSingleButtonChanges)
{
    EXPECT_EQ(IO_Input_Waiting(1), 0);
    deliver({make(Os_Event_Type::Key_Down, 13), make(Os_Event_Type::Text, 13)});
    EXPECT_EQ(IO_Input_Waiting(0), 1);
    IO_Clear_Keys();
    EXPECT_EQ(IO_Input_Waiting(0), 0);

    deliver({mouse(Os_Event_Type::Mouse_Down, 1)});
    App_Mouse_Poll();
    EXPECT_EQ(IO_Input_Waiting(0), 0);  // the mouse only counts when asked for
    EXPECT_EQ(IO_Input_Waiting(1), 1);
    EXPECT_EQ(IO_Input_Waiting(1), 0);  // still held: no change
    deliver({mouse(Os_Event_Type::Mouse_Down, 2)});
    App_Mouse_Poll();
    EXPECT_EQ(IO_Input_Waiting(1), 0);  // both buttons is neither left nor right
    deliver({mouse(Os_Event_Type::Mouse_Up, 1), mouse(Os_Event_Type::Mouse_Up, 2)});
    App_Mouse_Poll();
    EXPECT_EQ(IO_Mouse_Click(), 0);  // 3 -> 0 is a change, but reported as 0
}

TEST_F(Win_Fixture, WaitKeyReturnsTheNextTypedCharacter)
{
    W32_Win_Display.last_char = 'x';  // typed earlier in this frame: does not count
    Os_Video_Post(make(Os_Event_Type::Key_Down, 'Q'));
    Os_Video_Post(make(Os_Event_Type::Text, 'q'));
    EXPECT_EQ(IO_Wait_Key(), 'q');
    EXPECT_EQ(W32_Win_Quit_Status, 0);
}

TEST_F(Win_Fixture, WaitKeyWithoutAnyPossibleInputEndsTheRun)
{
    Box_Capture cap;
    EXPECT_EQ(IO_Wait_Key(), 0);
    EXPECT_EQ(W32_Win_Quit_Status, 1);
    EXPECT_TRUE(cap.logged("keine Eingabe mehr"));
    EXPECT_EQ(IO_Wait_Key(), 0);  // an end is requested: returns at once
}

TEST_F(Win_Fixture, HidingStopsAndShowingResumesTheWindow)
{
    deliver({make(Os_Event_Type::Shown)});
    EXPECT_EQ(W32_Win_Display.active, 1);
    deliver({make(Os_Event_Type::Hidden)});
    EXPECT_EQ(W32_Win_Display.active, 0);
    deliver({make(Os_Event_Type::Shown)});
    EXPECT_EQ(W32_Win_Display.active, 1);
}

TEST_F(Win_Fixture, PresentCopiesRowsOrConvertsThemFor555)
{
    struct Case {
        const char* name;
        bool surface_555;
        int pitch;
    };
    const Case cases[] = {{"565 packed", false, -1}, {"565 padded", false, 1700}, {"565 no pitch", false, 0},
                          {"555 padded", true, 1664}, {"555 no pitch", true, 0}};
    const uint16_t in[] = {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x0020, 0x8410};
    const uint16_t as_555[] = {0x0000, 0x7FFF, 0x7C00, 0x03E0, 0x001F, 0x0000, 0x4210};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Os_Video_Null_Faults f;
        f.surface_555 = c.surface_555;
        f.pitch_bytes = c.pitch;
        Os_Video_Null_Set_Faults(&f);
        ASSERT_EQ(W32_Win_Init_Display(&W32_Win_Display), 1);
        EXPECT_EQ(W32_Win_Display.flag_555, c.surface_555 ? 1 : 0);
        uint16_t* fb = W32_Win_Display.frame_buffer;
        // A frame that starts black, then a row of test colours at the start of the last row.
        for (size_t i = 0; i < 7; ++i) fb[599 * 800 + i] = in[i];
        fb[123 * 800 + 456] = 0x1234;
        unsigned shown = Os_Video_Frames_Shown();
        ASSERT_EQ(W32_Win_Present(fb), 0);
        EXPECT_EQ(Os_Video_Frames_Shown(), shown + 1);
        const uint16_t* s = Os_Video_Last_Frame();
        ASSERT_NE(s, nullptr);
        for (size_t i = 0; i < 7; ++i) EXPECT_EQ(s[599 * 800 + i], c.surface_555 ? as_555[i] : in[i]) << i;
        EXPECT_EQ(s[123 * 800 + 456], c.surface_555 ? 0x0914u : 0x1234u);
        EXPECT_EQ(s[0], 0);
        Os_Video_Null_Set_Faults(nullptr);
    }
}

TEST_F(Win_Fixture, AHeadlessSeasonLeavesTheSurfaceAloneOnlyWhenNoCaptureIsToCome)
{
    // A script that captures the second frame: in a headless season the frames up to it
    // reach the surface and those after it only count; outside one every frame reaches it.
    Temp_Ordner ordner;
    std::ofstream(ordner.dir / "script.txt") << "2 capture zwei\n";
    const char* video_vorher = std::getenv("TESSAROL_VIDEO");
    const std::string video = video_vorher ? video_vorher : "";
    W32_Win_Release_Display(&W32_Win_Display);
    Os_Video_Close();
    setenv("TESSAROL_VIDEO", "null", 1);
    setenv("TESSAROL_SCRIPT", (ordner.dir / "script.txt").c_str(), 1);
    setenv("TESSAROL_CAPTURE", ordner.dir.c_str(), 1);
    ASSERT_TRUE(Os_Video_Open("Test", 800, 600));
    ASSERT_EQ(W32_Win_Init_Display(&W32_Win_Display), 1);
    struct Schritt {
        uint16_t farbe;
        bool saisonlauf;
        uint16_t sichtbar;
    };
    const Schritt schritte[] = {{0x1111, true, 0x1111}, {0x2222, true, 0x2222}, {0x3333, true, 0x2222},
                                {0x4444, false, 0x4444}, {0x5555, true, 0x4444}};
    unsigned n = Os_Video_Frames_Shown();
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.farbe);
        W32_Win_Bilder_Ungesehen_Auslassen(s.saisonlauf);
        std::fill_n(W32_Win_Display.frame_buffer, 800 * 600, s.farbe);
        ASSERT_EQ(W32_Win_Present(W32_Win_Display.frame_buffer), 0);
        EXPECT_EQ(Os_Video_Frames_Shown(), ++n);
        const uint16_t* bild = Os_Video_Last_Frame();
        ASSERT_NE(bild, nullptr);
        EXPECT_EQ(bild[0], s.sichtbar);
        EXPECT_EQ(bild[599 * 800 + 799], s.sichtbar);
        for (Os_Event ev; Os_Video_Poll(&ev);) {
        }
    }
    EXPECT_TRUE(std::filesystem::exists(ordner.dir / "zwei.png"));
    W32_Win_Bilder_Ungesehen_Auslassen(false);
    W32_Win_Release_Display(&W32_Win_Display);
    Os_Video_Close();
    unsetenv("TESSAROL_CAPTURE");
    unsetenv("TESSAROL_SCRIPT");
    if (video_vorher)
        setenv("TESSAROL_VIDEO", video.c_str(), 1);
    else
        unsetenv("TESSAROL_VIDEO");
    ASSERT_TRUE(Os_Video_Open("Test", 800, 600));
    ASSERT_EQ(W32_Win_Init_Display(&W32_Win_Display), 1);
}

TEST_F(Win_Fixture, FailedLockDropsTheFrameAndReturnsTheError)
{
    Os_Video_Null_Faults f;
    f.lock_error = -7;
    Os_Video_Null_Set_Faults(&f);
    unsigned shown = Os_Video_Frames_Shown();
    EXPECT_EQ(W32_Win_Present(W32_Win_Display.frame_buffer), -7);
    EXPECT_EQ(Os_Video_Frames_Shown(), shown);
    EXPECT_EQ(W32_Win_Present(nullptr), 0);
    Os_Video_Null_Set_Faults(nullptr);
    EXPECT_EQ(W32_Win_Present(W32_Win_Display.frame_buffer), 0);
    EXPECT_EQ(Os_Video_Frames_Shown(), shown + 1);
}

TEST_F(Win_Fixture, FailedSetUpStepShowsItsBoxAndReleasesEverything)
{
    struct Case {
        int step;
        Os_Video_Error error;
        const char* text;
    };
    const Case cases[] = {
        {2, Os_Video_Error::Out_Of_Memory, "DirectDrawCreate: Error (Step 2): DDERR_OUTOFMEMORY"},
        {3, Os_Video_Error::Exclusive_Mode_Already_Set, "SetCooperativeLevel: Error (Step 3): DDERR_EXCLUSIVEMODEALREADYSET"},
        {4, Os_Video_Error::Unsupported_Mode, "SetDisplayMode: Error (Step 4): DDERR_UNSUPPORTEDMODE"},
        {5, Os_Video_Error::Invalid_Object, "CreateSurface: Error (Step 5): DDERR_INVALIDOBJECT "},
        {6, Os_Video_Error::Generic, "GetPixelFormat: Error (Step 6): DDERR_GENERIC"},
        {4, static_cast<Os_Video_Error>(99), "SetDisplayMode: Error (Step 4): UNKNOWN "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Box_Capture cap;
        Os_Video_Null_Faults f;
        f.fail_step = c.step;
        f.fail_error = c.error;
        Os_Video_Null_Set_Faults(&f);
        EXPECT_EQ(W32_Win_Init_Display(&W32_Win_Display), 0);
        ASSERT_EQ(Box_Capture::boxes().size(), 1u);
        EXPECT_EQ(Box_Capture::boxes()[0].caption, "Error");
        EXPECT_EQ(Box_Capture::boxes()[0].text, c.text);
        EXPECT_EQ(W32_Win_Display.initialised, 0);
        EXPECT_EQ(W32_Win_Display.frame_buffer, nullptr);
        EXPECT_FALSE(Os_Video_Display_Is_Open());
        std::vector<uint16_t> stale(800 * 600);
        EXPECT_EQ(W32_Win_Present(stale.data()), -1);  // no surface to lock
        W32_Win_Release_Display(&W32_Win_Display);  // a second release finds nothing
    }
    Os_Video_Null_Set_Faults(nullptr);
    EXPECT_EQ(W32_Win_Init_Display(&W32_Win_Display), 1);
}

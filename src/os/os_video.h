// The window and display facility: one window showing an 800x600 RGB565 frame,
// with an SDL backend and a null backend that keeps frames in memory.
//
// The game sees the display the way it saw DirectDraw: a window is opened first,
// the display (renderer, scaling and a 16-bit surface) is set up in numbered
// steps, and every frame is written into a locked surface and then shown.
// Input arrives as events already translated into what a Windows window
// procedure would have been told: virtual-key codes, CP1252 characters, button
// bits and cursor positions in game pixels.
#pragma once
#include <cstdint>

enum class Os_Event_Type {
    Quit,       // the window was closed or a quit was requested
    Hidden,     // minimised, hidden, or full screen lost the focus: the game stops ticking
    Shown,      // shown, restored or resized: the game ticks again
    Key_Down,   // key: Windows virtual-key code; shift, ctrl: held after this event
    Key_Up,     // key, shift, ctrl as for Key_Down
    Text,       // key: one CP1252 character (1..255)
    Wheel,      // value: +1 one notch towards the user, -1 away from the user
    Mouse_Move, // x, y: cursor in game pixels
    Mouse_Down, // value: the button bit (1 left, 2 right); x, y: cursor
    Mouse_Up,   // as Mouse_Down
    Frame_End   // a modal loop ended; its time must not count as frame time
};

struct Os_Event {
    Os_Event_Type type = Os_Event_Type::Quit;
    int key = 0;
    int value = 0;
    int x = 0;
    int y = 0;
    bool shift = false;
    bool ctrl = false;
    // True when the event came from the input script (TESSAROL_SCRIPT).
    bool scripted = false;
    // Key_Down: the keyboard's own auto-repeat of a key held down (Windows: bit 30 of
    // the key message), not a new press.
    bool repeat = false;
};

// Opens the window (or the null display). Chooses the null backend when
// TESSAROL_VIDEO=null or when no display is available. Starts in full screen
// unless TESSAROL_WINDOWED=1. Also loads the input script named by TESSAROL_SCRIPT.
bool Os_Video_Open(const char* title_cp1252, int width, int height);
void Os_Video_Close();
bool Os_Video_Is_Open();
bool Os_Video_Is_Null();

// What went wrong in a display set-up step, in the words the game's error box uses.
enum class Os_Video_Error {
    None = 0,
    Hwnd_Already_Set,
    Hwnd_Subclassed,
    Exclusive_Mode_Already_Set,
    Invalid_Params,
    Invalid_Object,
    Out_Of_Memory,
    Generic,
    Locked_Surfaces,
    Surface_Busy,
    Unsupported_Mode,
    Invalid_Mode,
    No_Exclusive_Mode,
    Unsupported,
    Was_Still_Drawing
};

// The set-up steps, numbered as the game's error box counts them.
enum Os_Video_Step {
    OS_VIDEO_STEP_CREATE = 2,       // the renderer
    OS_VIDEO_STEP_COOPERATIVE = 3,  // full screen for the window
    OS_VIDEO_STEP_MODE = 4,         // the logical 800x600 display
    OS_VIDEO_STEP_SURFACE = 5,      // the 16-bit surface
    OS_VIDEO_STEP_FORMAT = 6        // its pixel format
};

struct Os_Video_Display_Result {
    int failed_step = 0;                     // 0 on success
    Os_Video_Error error = Os_Video_Error::None;
    bool format_555 = false;                 // the surface takes 5-5-5 pixels
};

// Sets up the display on the open window; on failure everything made is released.
Os_Video_Display_Result Os_Video_Display_Open(int width, int height);
void Os_Video_Display_Close();

// Locks the surface for writing one frame: pixels and the row pitch in bytes
// (a pitch of 0 means one block of width x height pixels). Returns 0 or an error
// code; a surface that had been lost is restored first.
int Os_Video_Lock(void** pixels, int* pitch_bytes);
// Shows the locked surface; counts the frame, takes the captures the script asks
// for, and after TESSAROL_FRAMES frames queues a quit event. Returns 0 or an error code.
int Os_Video_Unlock();
// The next frame shown is a picture between the game's frames (the indicator a client
// draws while it waits for its server, as often as the wait lasts): it is shown, but
// input scripts and TESSAROL_FRAMES do not count it, so that a script's frame numbers
// do not depend on how long a peer takes to answer.
void Os_Video_Zwischenbild();

// Shows one whole 5-6-5 frame of the display's size from the caller's memory (rows of
// the display's width), as Os_Video_Lock, a copy and Os_Video_Unlock would; where the
// backend can, only the rows that changed are taken. 0 or an error code; -1 when the
// display is not open, is 5-5-5 or is locked.
int Os_Video_Zeigen(const uint16_t* pixels);
// Shows one whole 5-6-5 frame on a display set up with Os_Video_Display_Open: for
// programs beside the game that draw their own frames (the game presents through
// W32_Win_Present). False when the display is not open, the surface is 5-5-5 or
// cannot be locked.
bool Os_Video_Present(const uint16_t* pixels, int width, int height);

// Takes the next pending event without waiting; false when none.
bool Os_Video_Poll(Os_Event* ev);
// Waits for the next event. The null backend has nobody at the keyboard: it hands
// out the next scripted line at once, and a quit when the script has nothing left.
bool Os_Video_Wait(Os_Event* ev);
// Queues an event as if the window had sent it (frame limit, input scripts, tests).
void Os_Video_Post(const Os_Event& ev);

// For code that waits for input without presenting frames: releases the next
// scripted line now (its frame number cannot come while no frames are shown).
// False when no input can ever arrive (the null display with its script done).
bool Os_Video_Input_Advance();
// True while an input script is loaded (its trace goes to the debug log).
bool Os_Video_Script_Active();

// The surface of the null display as last shown, in rows of the display's width
// (nullptr before the first frame, on a window, and while the surface is locked).
// Valid until the next call.
const uint16_t* Os_Video_Last_Frame();
// True while the input script still holds a frame capture to take, or a feed line that
// may bring one.
bool Os_Video_Capture_Pending();

// Test hooks for the null display: a set-up step that fails with an error, a
// surface in 5-5-5, a padded or zero row pitch, a lock that fails.
struct Os_Video_Null_Faults {
    int fail_step = 0;
    Os_Video_Error fail_error = Os_Video_Error::Generic;
    bool surface_555 = false;
    int pitch_bytes = -1;  // -1: width x 2
    int lock_error = 0;
};

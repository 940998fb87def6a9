// The window and display facility: one window showing an 800x600 RGB565 frame,
// with an SDL backend and a null backend that keeps frames in memory.
#pragma once
#include <cstdint>

enum class Os_Event_Type {
    Quit,      // the window was closed or a quit was requested
    Hidden,    // minimised or hidden: the game stops ticking
    Shown,     // restored: the game ticks again
    Key_Down,  // key: Windows virtual-key code, shift/ctrl: held
    Text,      // text: one CP1252 character
    Wheel,     // value: +1 towards the user, -1 away from the user
    Mouse_Down,// value: button bits (1 left, 2 right)
    Mouse_Up,
    Frame_End  // a modal loop ended; its time must not count as frame time
};

struct Os_Event {
    Os_Event_Type type = Os_Event_Type::Quit;
    int key = 0;
    int value = 0;
    bool shift = false;
    bool ctrl = false;
};

// Opens the window (or the null display). Chooses the null backend when
// TESSAROL_VIDEO=null or when no display is available.
bool Os_Video_Open(const char* title_cp1252, int width, int height);
void Os_Video_Close();
bool Os_Video_Is_Open();
bool Os_Video_Is_Null();

// Shows one frame of width x height 565 pixels. Counts frames; after
// TESSAROL_FRAMES frames a quit event is queued.
bool Os_Video_Present(const uint16_t* pixels, int width, int height);

// Takes the next pending event without waiting; false when none.
bool Os_Video_Poll(Os_Event* ev);
// Waits for the next event (the null backend never waits); false when none came.
bool Os_Video_Wait(Os_Event* ev);
// Queues an event as if the window had sent it (frame limit, input scripts, tests).
void Os_Video_Post(const Os_Event& ev);

// Cursor position in game pixels and the button bits held now.
void Os_Video_Mouse(int* x, int* y, int* buttons);

// The last frame shown through the null backend (nullptr before the first).
const uint16_t* Os_Video_Last_Frame();
unsigned Os_Video_Frames_Shown();

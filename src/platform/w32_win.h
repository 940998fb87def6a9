// The window, the display record and the input state.
#pragma once
#include <cstdint>

struct Os_Event;
struct Rastport;

struct W32_Win_Display_Struct {
    int initialised = 0;
    // 102: the full-screen display; modes above 103 would be a GDI window, never chosen.
    int mode = 102;
    int width = 800;
    int height = 600;
    int depth = 16;
    // 1 while the window is shown and not minimised.
    int active = 0;
    // Everything is drawn here, always 5-6-5; the present converts for a 5-5-5 surface.
    uint16_t* frame_buffer = nullptr;
    int flag_555 = 0;
    char class_name[64] = "Tessarol V1.14d";
    char title[64] = "Tessarol V1.14d";
    uint32_t frame_counter = 0;
    uint32_t fps = 0;
    // Key state written by the window procedure: -1 when none. Shift and Ctrl hold
    // the asynchronous key state taken at the last key-down (negative while held,
    // 1 when pressed and released since the state was last taken, 0 otherwise).
    int last_char = -1;
    int last_key = -1;
    // 1 when the last key-down was the keyboard's auto-repeat of a held key.
    int last_key_repeat = 0;
    int shift_state = -1;
    int ctrl_state = -1;
};
extern W32_Win_Display_Struct W32_Win_Display;

// Wheel: +1 after a notch towards the user, -1 away; its reader sets it back to 0.
extern int W32_Win_Wheel;
// Set by a screen that has acted on a right click, so the still-held button does not act again.
extern int App_Right_Button_Hold;
// The same for the left button: set by whatever took a left click for itself (a panel
// over the screens), so that the screens below do not see the press.
extern int App_Left_Button_Hold;

// Opens and shows the window; 0 on success, negative when it cannot be created.
int W32_Win_Create_Window(void* instance, int show_command);
// Sets up the display and the frame buffer: 1, or 0 after the step's error box.
int W32_Win_Init_Display(W32_Win_Display_Struct* display);
// Releases what the set-up made; a second call finds nothing to release.
void W32_Win_Release_Display(W32_Win_Display_Struct* display);
// Shows the frame buffer: 0, or the error code when the surface cannot be locked.
int W32_Win_Present(const uint16_t* frame_buffer);
// A headless season on the null display: while no frame capture is still to come nobody
// can see the surface, and a frame shown leaves its pixels there as they were (the frame
// counts all the same).
void W32_Win_Bilder_Ungesehen_Auslassen(bool an);
// True while that holds and nobody can see the display: the screen's pixels may be left
// as they are.
bool W32_Win_Bilder_Ungesehen();

// The window procedure: what one window event does to the game's state.
int W32_Win_Window_Proc(const Os_Event& ev);

// Button bits (1 left, 2 right) held now or pressed since the latch last took them.
int W32_Win_Mouse_Buttons();
int W32_Win_Mouse_X_Now();
int W32_Win_Mouse_Y_Now();
// The cursor as sampled at the start of the frame; screens use these.
int App_Mouse_X();
int App_Mouse_Y();
// Once per frame: renews the button latch so that a click shorter than a frame is not lost.
void App_Mouse_Poll();
// The buttons down now, else the latched ones; a held right (left) button is masked
// while App_Right_Button_Hold (App_Left_Button_Hold) is set.
int App_Mouse_Buttons();
// 1 when the cursor lies in the rectangle, edges included.
int App_Mouse_In_Rect(int x, int y, int width, int height);
// 1 when the cursor lies over an opaque pixel of the rastport drawn at (x, y).
int App_Mouse_In_Mask(const Rastport* rastport, int x, int y);

// The last typed character (A..Z lowered unless Shift was pressed and released
// before the key), 0 when none.
int IO_Get_Char();
// The last virtual-key code, 0 when none.
int IO_Get_Key();
// 1 when the pending key (and its character) is the keyboard's auto-repeat of a key held
// down, 0 for a new press.
int IO_Key_Repeat();
// 1 when the stored Shift state is non-zero (also right after IO_Clear_Keys).
int IO_Shift_Held();
// Forgets character, key, Shift and Ctrl state; once per frame.
void IO_Clear_Keys();
// App_Mouse_Buttons when it changed since the previous call, else 0.
int IO_Mouse_Click();
// 1 when a character or key is pending, or (check_mouse) exactly one button was just pressed.
int IO_Input_Waiting(int check_mouse);
// Waits, pumping messages, for the next typed character; 0 when the program is ending.
int IO_Wait_Key();
// The calendar's debug pause; returns the switch.
int IO_Debug_Pause(int code);

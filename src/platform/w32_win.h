// The window, the display record and the input state.
#pragma once
#include <cstdint>

struct W32_Win_Display_Struct {
    int initialised = 0;
    int mode = 102;
    int width = 800;
    int height = 600;
    int depth = 16;
    int active = 0;
    uint16_t* frame_buffer = nullptr;
    int flag_555 = 0;
    char class_name[64] = "Tessarol V1.14d";
    char title[64] = "Tessarol V1.14d";
    uint32_t frame_counter = 0;
    uint32_t fps = 0;
    int last_char = -1;
    int last_key = -1;
    int shift_state = -1;
    int ctrl_state = -1;
};
extern W32_Win_Display_Struct W32_Win_Display;

// Wheel: +1 after a notch towards the user, -1 away; cleared by its reader.
extern int W32_Win_Wheel;

// Opens the window; 0 on success, negative when it cannot be created.
int W32_Win_Create_Window(void* instance, int show_command);
int W32_Win_Init_Display(W32_Win_Display_Struct* display);
void W32_Win_Release_Display(W32_Win_Display_Struct* display);
int W32_Win_Present(const uint16_t* frame_buffer);

// Handles one window event (the window procedure's work).
void W32_Win_Handle_Event(const struct Os_Event& ev);

int W32_Win_Mouse_Buttons();
int W32_Win_Mouse_X_Now();
int W32_Win_Mouse_Y_Now();
int App_Mouse_X();
int App_Mouse_Y();
void App_Mouse_Poll();
int App_Mouse_Buttons();

void IO_Clear_Keys();

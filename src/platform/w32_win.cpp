#include "platform/w32_win.h"

#include "os/os_clock.h"
#include "os/os_video.h"
#include "platform/app.h"
#include "platform/w32_memory.h"

#include <cstring>

W32_Win_Display_Struct W32_Win_Display;
int W32_Win_Wheel = 0;

int W32_Win_Create_Window(void*, int)
{
    if (!Os_Video_Open(W32_Win_Display.title, W32_Win_Display.width, W32_Win_Display.height)) return -1;
    // Showing the window makes it active, as the first size message does.
    W32_Win_Display.active = 1;
    return 0;
}

int W32_Win_Init_Display(W32_Win_Display_Struct* display)
{
    if (!display) return 0;
    if (display->initialised) W32_Win_Release_Display(display);
    if (display->depth == 15) display->depth = 16;
    size_t bytes = static_cast<size_t>(display->width) * display->height * ((display->depth + 1) / 8);
    display->frame_buffer = static_cast<uint16_t*>(W32_Memory_H_Alloc_Fill(bytes, reinterpret_cast<const void*>(&W32_Win_Init_Display), 0));
    if (!display->frame_buffer) {
        W32_Win_Release_Display(display);
        return 0;
    }
    display->flag_555 = 0;
    display->initialised = 1;
    return 1;
}

void W32_Win_Release_Display(W32_Win_Display_Struct* display)
{
    if (!display) return;
    if (display->frame_buffer) display->frame_buffer = static_cast<uint16_t*>(W32_Memory_H_Free(display->frame_buffer));
    display->initialised = 0;
    Os_Video_Close();
}

int W32_Win_Present(const uint16_t* frame_buffer)
{
    if (!frame_buffer) return 0;
    return Os_Video_Present(frame_buffer, W32_Win_Display.width, W32_Win_Display.height) ? 0 : -1;
}

void W32_Win_Handle_Event(const Os_Event& ev)
{
    switch (ev.type) {
    case Os_Event_Type::Hidden:
        W32_Win_Display.active = 0;
        App_Sound_Focus(0);
        break;
    case Os_Event_Type::Shown:
        W32_Win_Display.active = 1;
        App_Sound_Focus(1);
        break;
    case Os_Event_Type::Frame_End:
        W32_Win_Frame_Clock.last_tick = Os_Millis();
        break;
    default:
        break;
    }
}

int W32_Win_Mouse_Buttons()
{
    int b = 0;
    Os_Video_Mouse(nullptr, nullptr, &b);
    return b;
}

int W32_Win_Mouse_X_Now()
{
    int x = 0;
    Os_Video_Mouse(&x, nullptr, nullptr);
    return x;
}

int W32_Win_Mouse_Y_Now()
{
    int y = 0;
    Os_Video_Mouse(nullptr, &y, nullptr);
    return y;
}

int App_Mouse_X() { return W32_Win_Frame_Clock.mouse_x; }
int App_Mouse_Y() { return W32_Win_Frame_Clock.mouse_y; }

void App_Mouse_Poll() {}
int App_Mouse_Buttons() { return W32_Win_Mouse_Buttons(); }

void IO_Clear_Keys()
{
    W32_Win_Display.last_char = -1;
    W32_Win_Display.last_key = -1;
    W32_Win_Display.shift_state = -1;
    W32_Win_Display.ctrl_state = -1;
}

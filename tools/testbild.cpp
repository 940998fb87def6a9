// Shows a test card through the game's own window, display and input code: for
// checking the scaling (the circle must stay round, the border must touch the
// bars), full screen (F11, Alt+Enter) and what keys, characters, buttons and the
// wheel arrive as. Escape or closing the window ends it. Honours the same
// environment as the game (TESSAROL_VIDEO, TESSAROL_WINDOWED, TESSAROL_SCRIPT,
// TESSAROL_CAPTURE, TESSAROL_FRAMES).
#include "os/os_clock.h"
#include "platform/app.h"
#include "platform/w32_win.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr uint16_t rgb(int r, int g, int b)
{
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

void draw_card(uint16_t* fb, int w, int h, int mx, int my, int buttons, int wheel_marks)
{
    const uint16_t bars[] = {rgb(255, 255, 255), rgb(255, 255, 0), rgb(0, 255, 255), rgb(0, 255, 0),
                             rgb(255, 0, 255),   rgb(255, 0, 0),   rgb(0, 0, 255),   rgb(0, 0, 0)};
    const int cx = w / 2, cy = h / 2, radius = 250;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint16_t c = y < h / 3 ? bars[x * 8 / w] : rgb(48, 48, 56);
            if (y >= h / 3 && (x % 100 == 0 || y % 100 == 0)) c = rgb(96, 96, 112);
            int dx = x - cx, dy = y - cy, d2 = dx * dx + dy * dy;
            if (d2 >= (radius - 2) * (radius - 2) && d2 <= radius * radius) c = rgb(255, 255, 255);
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) c = rgb(255, 128, 0);
            fb[y * w + x] = c;
        }
    }
    // The cursor as the game samples it: red with the left button, blue with the right.
    uint16_t marker = buttons & 1 ? rgb(255, 0, 0) : (buttons & 2 ? rgb(0, 96, 255) : rgb(255, 255, 255));
    for (int i = -16; i <= 16; ++i)
        for (int t = -1; t <= 1; ++t) {
            if (mx + i >= 0 && mx + i < w && my + t >= 0 && my + t < h) fb[(my + t) * w + mx + i] = marker;
            if (my + i >= 0 && my + i < h && mx + t >= 0 && mx + t < w) fb[(my + i) * w + mx + t] = marker;
        }
    // One small block per wheel notch, green towards the user, yellow away.
    for (int n = 0; n < (wheel_marks < 0 ? -wheel_marks : wheel_marks) && n < 30; ++n)
        for (int y = h - 20; y < h - 8; ++y)
            for (int x = 10 + n * 16; x < 22 + n * 16; ++x) fb[y * w + x] = wheel_marks > 0 ? rgb(0, 255, 0) : rgb(255, 255, 0);
}

} // namespace

int main()
{
    if (W32_Win_Create_Window(nullptr, 1) < 0) return 1;
    if (!W32_Win_Init_Display(&W32_Win_Display)) return 1;
    W32_Win_Display_Struct& d = W32_Win_Display;
    int wheel_marks = 0;
    W32_Win_Frame_Clock.start = W32_Win_Frame_Clock.last_tick = Os_Millis();
    while (W32_Win_Quit_Status == 0) {
        W32_Win_Pump_Messages();
        if (W32_Win_Quit_Status != 0) break;
        if (!d.active) continue;
        W32_Win_Frame_Clock.mouse_x = W32_Win_Mouse_X_Now();
        W32_Win_Frame_Clock.mouse_y = W32_Win_Mouse_Y_Now();
        App_Mouse_Poll();
        int buttons = App_Mouse_Buttons();
        if (W32_Win_Wheel) {
            std::printf("Rad %+d\n", W32_Win_Wheel);
            wheel_marks += W32_Win_Wheel;
            W32_Win_Wheel = 0;
        }
        if (IO_Get_Key() || IO_Get_Char()) {
            std::printf("Taste %3d  Zeichen %3d  Shift %d (%d)  Ctrl %d\n", IO_Get_Key(), IO_Get_Char(), IO_Shift_Held(),
                        d.shift_state, d.ctrl_state);
            std::fflush(stdout);
        }
        if (IO_Get_Key() == 27) W32_Win_Quit_Status = 1;
        draw_card(d.frame_buffer, d.width, d.height, App_Mouse_X(), App_Mouse_Y(), buttons, wheel_marks);
        W32_Win_Present(d.frame_buffer);
        ++d.frame_counter;
        IO_Clear_Keys();
    }
    W32_Win_Release_Display(&W32_Win_Display);
    return 0;
}

#include "platform/w32_win.h"

#include "gfx/gfx.h"
#include "os/os_clock.h"
#include "os/os_msgbox.h"
#include "os/os_video.h"
#include "platform/app.h"
#include "platform/bink.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"

#include <cstdio>
#include <cstring>

W32_Win_Display_Struct W32_Win_Display;
int W32_Win_Wheel = 0;
int App_Right_Button_Hold = 0;
int App_Left_Button_Hold = 0;

namespace {

// The asynchronous state of a key as Windows keeps it: down now, and pressed
// since the state was last taken.
struct Async_Key {
    bool down = false;
    bool pressed = false;
};
Async_Key shift_key, ctrl_key;

// Negative while held, 1 when pressed and released since the last call, else 0;
// taking it forgets the press, as on Windows.
int take_async_state(Async_Key& k)
{
    int v = (k.down ? -32768 : 0) | (k.pressed ? 1 : 0);
    k.pressed = false;
    return v;
}

void follow_modifier(Async_Key& k, bool held)
{
    if (held && !k.down) k.pressed = true;
    k.down = held;
}

// The cursor and the buttons as the window's events left them. A button pressed
// and released before anybody looked stays in buttons_pressed until the latch
// (or a caller that got it) has taken it.
int mouse_x = 0, mouse_y = 0;
int buttons_down = 0;
int buttons_pressed = 0;

// A headless season's frames on the null display: see W32_Win_Bilder_Ungesehen_Auslassen.
bool ungesehen_auslassen = false;

int mouse_latch = 0;
int mouse_latch_read = 0;
int mouse_click_previous = 0;
unsigned key_downs = 0;
int input_button = 0;

const char* step_name(int step)
{
    switch (step) {
    case OS_VIDEO_STEP_CREATE: return "DirectDrawCreate";
    case OS_VIDEO_STEP_COOPERATIVE: return "SetCooperativeLevel";
    case OS_VIDEO_STEP_MODE: return "SetDisplayMode";
    case OS_VIDEO_STEP_SURFACE: return "CreateSurface";
    case OS_VIDEO_STEP_FORMAT: return "GetPixelFormat";
    default: return "DirectDraw";
    }
}

const char* error_format(Os_Video_Error e)
{
    switch (e) {
    case Os_Video_Error::Hwnd_Already_Set: return "%s: Error (Step %d): DDERR_HWNDALREADYSET";
    case Os_Video_Error::Hwnd_Subclassed: return "%s: Error (Step %d): DDERR_HWNDSUBCLASSED";
    case Os_Video_Error::Exclusive_Mode_Already_Set: return "%s: Error (Step %d): DDERR_EXCLUSIVEMODEALREADYSET";
    case Os_Video_Error::Invalid_Params: return "%s: Error (Step %d): DDERR_INVALIDPARAMS";
    case Os_Video_Error::Invalid_Object: return "%s: Error (Step %d): DDERR_INVALIDOBJECT ";
    case Os_Video_Error::Out_Of_Memory: return "%s: Error (Step %d): DDERR_OUTOFMEMORY";
    case Os_Video_Error::Generic: return "%s: Error (Step %d): DDERR_GENERIC";
    case Os_Video_Error::Locked_Surfaces: return "%s: Error (Step %d): DDERR_LOCKEDSURFACES";
    case Os_Video_Error::Surface_Busy: return "%s: Error (Step %d): DDERR_SURFACEBUSY";
    case Os_Video_Error::Unsupported_Mode: return "%s: Error (Step %d): DDERR_UNSUPPORTEDMODE";
    case Os_Video_Error::Invalid_Mode: return "%s: Error (Step %d): DDERR_INVALIDMODE";
    case Os_Video_Error::No_Exclusive_Mode: return "%s: Error (Step %d): DDERR_NOEXCLUSIVEMODE";
    case Os_Video_Error::Unsupported: return "%s: Error (Step %d): DDERR_UNSUPPORTED";
    case Os_Video_Error::Was_Still_Drawing: return "%s: Error (Step %d): DDERR_WASSTILLDRAWING";
    default: return "%s: Error (Step %d): UNKNOWN ";
    }
}

// The display's own box: the system's plain box with its default caption.
void display_error_box(int step, Os_Video_Error e)
{
    char text[160];
    std::snprintf(text, sizeof text, error_format(e), step_name(step), step);
    Msg_Debug("%s", text);
    Os_Message_Box("Error", text);
}

void trace(const Os_Event& ev)
{
    const unsigned f = W32_Win_Display.frame_counter;
    switch (ev.type) {
    case Os_Event_Type::Hidden: Msg_Debug("Eingabe %u: verborgen", f); break;
    case Os_Event_Type::Shown: Msg_Debug("Eingabe %u: gezeigt", f); break;
    case Os_Event_Type::Key_Down: Msg_Debug("Eingabe %u: Taste %d", f, ev.key); break;
    case Os_Event_Type::Key_Up: Msg_Debug("Eingabe %u: Taste los %d", f, ev.key); break;
    case Os_Event_Type::Text: Msg_Debug("Eingabe %u: Zeichen %d", f, ev.key); break;
    case Os_Event_Type::Wheel: Msg_Debug("Eingabe %u: Rad %d", f, ev.value); break;
    case Os_Event_Type::Mouse_Move: Msg_Debug("Eingabe %u: Maus %d %d", f, ev.x, ev.y); break;
    case Os_Event_Type::Mouse_Down: Msg_Debug("Eingabe %u: Knopf %d %d %d", f, ev.value, ev.x, ev.y); break;
    case Os_Event_Type::Mouse_Up: Msg_Debug("Eingabe %u: Knopf los %d %d %d", f, ev.value, ev.x, ev.y); break;
    default: break;
    }
}

// Called by code that waits for input without showing frames when a pump brought
// nothing it waits for.
void need_more_input()
{
    if (Os_Video_Input_Advance()) return;
    // Without a display and with the script done no key can come: end the run the
    // way a closed window would, instead of waiting for ever.
    Msg_Debug("IO_Wait_Key: keine Eingabe mehr möglich");
    Os_Event quit;
    quit.type = Os_Event_Type::Quit;
    Os_Video_Post(quit);
}

} // namespace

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
    Os_Video_Display_Result r = Os_Video_Display_Open(display->width, display->height);
    if (r.failed_step) {
        display_error_box(r.failed_step, r.error);
        W32_Win_Release_Display(display);
        return 0;
    }
    display->flag_555 = r.format_555 ? 1 : 0;
    size_t bytes = static_cast<size_t>(display->width) * display->height * ((display->depth + 1) / 8);
    display->frame_buffer = static_cast<uint16_t*>(
        W32_Memory_H_Alloc_Fill(bytes, reinterpret_cast<const void*>(&W32_Win_Init_Display), 0));
    if (!display->frame_buffer) {
        W32_Win_Release_Display(display);
        return 0;
    }
    // The videos draw into the frame buffer; the window, DirectDraw object and
    // surface they were once handed have no counterpart here.
    Bink_InitBink(0, 0, 0, nullptr, display->depth);
    display->initialised = 1;
    return 1;
}

void W32_Win_Release_Display(W32_Win_Display_Struct* display)
{
    if (!display) return;
    Os_Video_Display_Close();
    if (display->frame_buffer) display->frame_buffer = static_cast<uint16_t*>(W32_Memory_H_Free(display->frame_buffer));
    display->initialised = 0;
}

int W32_Win_Present(const uint16_t* frame_buffer)
{
    if (!frame_buffer) return 0;
    const bool convert = W32_Win_Display.flag_555 != 0;
    const bool ungesehen = W32_Win_Bilder_Ungesehen();
    // A 5-6-5 frame goes to the display as it is, which takes only the rows that changed.
    if (!convert && !ungesehen) return Os_Video_Zeigen(frame_buffer);
    void* surface = nullptr;
    int pitch = 0;
    int rc = Os_Video_Lock(&surface, &pitch);
    if (rc != 0) return rc;
    const int w = W32_Win_Display.width, h = W32_Win_Display.height;
    if (ungesehen) {
        // Nobody can see this surface and no capture will read it: the frame counts, its
        // pixels need not go there.
    } else if (pitch == 0) {
        // No row pitch reported: the surface is one block of the frame's size.
        Blt_Zeile_565_Zu_555(static_cast<uint16_t*>(surface), frame_buffer, w * h);
    } else {
        auto* row = static_cast<unsigned char*>(surface);
        for (int y = 0; y < h; ++y, row += pitch, frame_buffer += w)
            Blt_Zeile_565_Zu_555(reinterpret_cast<uint16_t*>(row), frame_buffer, w);
    }
    return Os_Video_Unlock();
}

void W32_Win_Bilder_Ungesehen_Auslassen(bool an) { ungesehen_auslassen = an; }

bool W32_Win_Bilder_Ungesehen() { return ungesehen_auslassen && Os_Video_Is_Null() && !Os_Video_Capture_Pending(); }

int W32_Win_Window_Proc(const Os_Event& ev)
{
    if (ev.scripted) trace(ev);
    W32_Win_Display_Struct& d = W32_Win_Display;
    switch (ev.type) {
    case Os_Event_Type::Hidden:
        d.active = 0;
        App_Sound_Focus(0);
        break;
    case Os_Event_Type::Shown:
        d.active = 1;
        App_Sound_Focus(1);
        break;
    case Os_Event_Type::Key_Down:
        follow_modifier(shift_key, ev.shift);
        follow_modifier(ctrl_key, ev.ctrl);
        ++key_downs;
        d.last_char = -1;
        d.last_key = ev.key;
        d.last_key_repeat = ev.repeat ? 1 : 0;
        d.shift_state = take_async_state(shift_key);
        d.ctrl_state = take_async_state(ctrl_key);
        break;
    case Os_Event_Type::Key_Up:
        follow_modifier(shift_key, ev.shift);
        follow_modifier(ctrl_key, ev.ctrl);
        break;
    case Os_Event_Type::Text:
        d.last_char = ev.key;
        break;
    case Os_Event_Type::Wheel:
        W32_Win_Wheel = ev.value > 0 ? 1 : -1;
        break;
    case Os_Event_Type::Mouse_Move:
        mouse_x = ev.x;
        mouse_y = ev.y;
        break;
    case Os_Event_Type::Mouse_Down:
        mouse_x = ev.x;
        mouse_y = ev.y;
        buttons_down |= ev.value & 3;
        buttons_pressed |= ev.value & 3;
        break;
    case Os_Event_Type::Mouse_Up:
        mouse_x = ev.x;
        mouse_y = ev.y;
        buttons_down &= ~(ev.value & 3);
        break;
    case Os_Event_Type::Frame_End:
        W32_Win_Frame_Clock.last_tick = Os_Millis();
        break;
    case Os_Event_Type::Quit:
        break;
    }
    return 0;
}

int W32_Win_Mouse_Buttons() { return buttons_down | buttons_pressed; }
int W32_Win_Mouse_X_Now() { return mouse_x; }
int W32_Win_Mouse_Y_Now() { return mouse_y; }

int App_Mouse_X() { return W32_Win_Frame_Clock.mouse_x; }
int App_Mouse_Y() { return W32_Win_Frame_Clock.mouse_y; }

void App_Mouse_Poll()
{
    if (mouse_latch_read) {
        mouse_latch = 0;
        mouse_latch_read = 0;
    }
    int now = W32_Win_Mouse_Buttons();
    buttons_pressed = 0;
    // A held press that a screen took for itself ends when its button is let go, whether
    // or not anything read the buttons meanwhile: the next press belongs to the screen
    // under it, not to the one the earlier press ended.
    if (!(now & 1) && !(mouse_latch & 1)) App_Left_Button_Hold = 0;
    if (!(now & 2) && !(mouse_latch & 2)) App_Right_Button_Hold = 0;
    if (now) {
        if (now != mouse_latch && Os_Video_Script_Active())
            Msg_Debug("Eingabe %u: Maustasten %d", W32_Win_Display.frame_counter, now);
        mouse_latch = now;
    }
}

int App_Mouse_Buttons()
{
    int result = W32_Win_Mouse_Buttons();
    if (result) {
        mouse_latch = 0;
        buttons_pressed = 0;  // delivered: the next poll must not latch it again
    } else {
        result = mouse_latch;
    }
    mouse_latch_read = 1;
    if (App_Right_Button_Hold) {
        if (!(result & 2))
            App_Right_Button_Hold = 0;
        else
            result = 0;
    }
    if (App_Left_Button_Hold) {
        if (!(result & 1))
            App_Left_Button_Hold = 0;
        else
            result &= ~1;
    }
    return result;
}

int App_Mouse_In_Rect(int x, int y, int width, int height)
{
    int cx = W32_Win_Mouse_X_Now(), cy = W32_Win_Mouse_Y_Now();
    return (cx >= x && cx <= x + width && cy >= y && cy <= y + height) ? 1 : 0;
}

int App_Mouse_In_Mask(const Rastport* rp, int x, int y)
{
    const int cx = W32_Win_Mouse_X_Now(), cy = W32_Win_Mouse_Y_Now();
    if (!rp || cx < x || cx >= x + rp->width || cy < y || cy >= y + rp->height) return 0;
    const size_t index = static_cast<size_t>(cy - y) * rp->width + (cx - x);
    if (rp->mask) return (rp->mask[index >> 3] >> (index & 7)) & 1;
    const Bitmap* bm = rp->bitmap;
    if (!bm || !bm->pixels) return 1;
    // A bitmap smaller than its rastport has nothing under the cursor.
    if (bm->width <= 0 || bm->height <= 0 || index >= static_cast<size_t>(bm->width) * bm->height) return 0;
    switch (bm->depth) {
    case 8: return static_cast<const uint8_t*>(bm->pixels)[index] != 0;
    case 15:
    case 16: return static_cast<const uint16_t*>(bm->pixels)[index] != 0;
    default: return 0;
    }
}

int IO_Get_Char()
{
    int c = W32_Win_Display.last_char;
    if (c == -1) return 0;
    c &= 0xFF;
    if (c >= 'A' && c <= 'Z' && W32_Win_Display.shift_state <= 0) c += 'a' - 'A';
    return c;
}

int IO_Get_Key()
{
    int k = W32_Win_Display.last_key;
    return k == -1 ? 0 : (k & 0xFF);
}

int IO_Key_Repeat() { return W32_Win_Display.last_key > 0 && W32_Win_Display.last_key_repeat ? 1 : 0; }

int IO_Shift_Held() { return W32_Win_Display.shift_state != 0 ? 1 : 0; }

void IO_Clear_Keys()
{
    W32_Win_Display.last_char = -1;
    W32_Win_Display.last_key = -1;
    W32_Win_Display.last_key_repeat = 0;
    W32_Win_Display.shift_state = -1;
    W32_Win_Display.ctrl_state = -1;
}

int IO_Mouse_Click()
{
    int now = App_Mouse_Buttons();
    int result = now != mouse_click_previous ? now : 0;
    mouse_click_previous = now;
    return result;
}

int IO_Input_Waiting(int check_mouse)
{
    input_button = 0;
    const int c = W32_Win_Display.last_char, k = W32_Win_Display.last_key;
    if ((c != 0 && c != -1) || (k != 0 && k != -1)) return 1;
    if (check_mouse) {
        int click = IO_Mouse_Click();
        if (click == 1 || click == 2) {
            input_button = click;
            return 1;
        }
    }
    return 0;
}

int IO_Wait_Key()
{
    if (W32_Win_Quit_Status != 0) return 0;
    // A character still pending from before the wait does not count: wait for the
    // next key-down, which clears it. One pump may bring that key-down and its
    // character together, so the key-down is what this waits for.
    if (W32_Win_Display.last_char > 0) {
        const unsigned seen = key_downs;
        while (key_downs == seen) {
            W32_Win_Pump_Messages();
            if (W32_Win_Quit_Status != 0) return 0;
            if (key_downs == seen) need_more_input();
        }
    }
    while (W32_Win_Display.last_char <= 0) {
        W32_Win_Pump_Messages();
        if (W32_Win_Quit_Status != 0) return 0;
        if (W32_Win_Display.last_char <= 0) need_more_input();
    }
    return IO_Get_Char();
}

int IO_Debug_Pause(int code)
{
    int on = App_Spiel_Debug_Pause_Aktiv();
    if (on && code != 7000 && code != 8000 && code != 9000) {
        Msg_Log(1, "Taste !\n");
        IO_Wait_Key();
    }
    return on;
}

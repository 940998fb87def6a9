// SDL display: a window showing the 800x600 frame through an RGB565 streaming
// texture, scaled to the window with the aspect kept. F11 and Alt+Enter switch
// between full screen and a window.
#include "os/os_text.h"
#include "os/os_video_backend.h"
#include "os/os_video_keys.h"
#include "os/os_x11.h"

// After the game's own headers: SDL's window header brings X's macros (None, ...).
#include "os/os_sdl_lib.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// SDL, once the window has asked for it; every other call comes after that.
const Os_Sdl* sdl = nullptr;
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
int frame_w = 0, frame_h = 0;
bool want_fullscreen = false;
bool surface_lost = false;

bool fullscreen_moeglich();

// SDL reports failures as text; the game's box names a DirectDraw result, so
// pick the nearest and leave the SDL text in stderr for whoever reads it.
Os_Video_Error classify_sdl_error(const char* call)
{
    const char* text = sdl->SDL_GetError();
    std::fprintf(stderr, "Tessarol: %s: %s\n", call, text ? text : "");
    if (!text) return Os_Video_Error::Generic;
    if (std::strstr(text, "emory")) return Os_Video_Error::Out_Of_Memory;
    if (std::strstr(text, "nsupported") || std::strstr(text, "ot supported")) return Os_Video_Error::Unsupported;
    if (std::strstr(text, "nvalid")) return Os_Video_Error::Invalid_Params;
    return Os_Video_Error::Generic;
}

void destroy_display()
{
    if (texture) sdl->SDL_DestroyTexture(texture);
    if (renderer) sdl->SDL_DestroyRenderer(renderer);
    texture = nullptr;
    renderer = nullptr;
    surface_lost = false;
}

void sdl_close()
{
    destroy_display();
    if (window) sdl->SDL_DestroyWindow(window);
    window = nullptr;
    if (sdl->SDL_WasInit(SDL_INIT_VIDEO)) {
        sdl->SDL_StopTextInput();
        sdl->SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool sdl_open(const char* title, int width, int height, bool fullscreen)
{
    sdl = Os_Sdl_Laden();
    if (!sdl) return false;
    // Focus loss in full screen is handled below, where the game hears of it.
    sdl->SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    sdl->SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (sdl->SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    window = sdl->SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "Tessarol: SDL_CreateWindow: %s\n", sdl->SDL_GetError());
        sdl_close();
        return false;
    }
    want_fullscreen = fullscreen;
    sdl->SDL_ShowCursor(SDL_ENABLE);
    sdl->SDL_StartTextInput();
    return true;
}

bool make_texture()
{
    texture = sdl->SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, frame_w, frame_h);
    return texture != nullptr;
}

Os_Video_Display_Result sdl_display_open(int width, int height)
{
    Os_Video_Display_Result r;
    auto fail = [&](int step, const char* call) {
        r.failed_step = step;
        r.error = classify_sdl_error(call);
        destroy_display();
        return r;
    };
    if (!window) {
        r.failed_step = OS_VIDEO_STEP_CREATE;
        r.error = Os_Video_Error::Invalid_Object;
        return r;
    }
    frame_w = width;
    frame_h = height;
    renderer = sdl->SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = sdl->SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return fail(OS_VIDEO_STEP_CREATE, "SDL_CreateRenderer");
    if (want_fullscreen && !fullscreen_moeglich()) {
        std::fprintf(stderr, "Tessarol: kein Fenstermanager, das Spiel bleibt im Fenster\n");
        want_fullscreen = false;
    }
    if (want_fullscreen && sdl->SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return fail(OS_VIDEO_STEP_COOPERATIVE, "SDL_SetWindowFullscreen");
    if (sdl->SDL_RenderSetLogicalSize(renderer, width, height) != 0) return fail(OS_VIDEO_STEP_MODE, "SDL_RenderSetLogicalSize");
    if (!make_texture()) return fail(OS_VIDEO_STEP_SURFACE, "SDL_CreateTexture");
    Uint32 format = 0;
    if (sdl->SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0)
        return fail(OS_VIDEO_STEP_FORMAT, "SDL_QueryTexture");
    if (format == SDL_PIXELFORMAT_RGB555) {
        r.format_555 = true;
    } else if (format != SDL_PIXELFORMAT_RGB565) {
        sdl->SDL_SetError("Unsupported texture format %s", sdl->SDL_GetPixelFormatName(format));
        return fail(OS_VIDEO_STEP_FORMAT, "SDL_QueryTexture");
    }
    // Black until the first frame, also behind the bars the scaling leaves.
    sdl->SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    sdl->SDL_RenderClear(renderer);
    sdl->SDL_RenderPresent(renderer);
    return r;
}

void sdl_display_close()
{
    if (window && (sdl->SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) sdl->SDL_SetWindowFullscreen(window, 0);
    destroy_display();
}

int sdl_lock(void** pixels, int* pitch)
{
    if (!renderer) return -1;
    if (surface_lost) {
        // The renderer's device was reset: its textures are gone and must be made anew.
        if (texture) sdl->SDL_DestroyTexture(texture);
        texture = nullptr;
        if (!make_texture()) return -1;
        surface_lost = false;
    }
    if (!texture) return -1;
    if (sdl->SDL_LockTexture(texture, nullptr, pixels, pitch) != 0) return -1;
    return 0;
}

int sdl_unlock()
{
    if (!texture) return -1;
    sdl->SDL_UnlockTexture(texture);
    sdl->SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    sdl->SDL_RenderClear(renderer);
    sdl->SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    sdl->SDL_RenderPresent(renderer);
    return 0;
}

bool is_fullscreen() { return window && (sdl->SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

bool fullscreen_moeglich()
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!sdl->SDL_GetWindowWMInfo(window, &info)) return true;
    // On X11 full screen is the window manager's to grant (_NET_WM_STATE_FULLSCREEN).
    // With none running nobody does: SDL would take the window for the whole screen and
    // draw an enlarged picture into the window that stayed as it was, clipped and never
    // put right again.
    if (info.subsystem == SDL_SYSWM_X11) return Os_X11_Fenstermanager(info.info.x11.display);
    return true;
}

// Goes full screen or back to the window; full screen only where it takes effect.
bool set_fullscreen(bool to_full)
{
    if (to_full && !fullscreen_moeglich()) {
        std::fprintf(stderr, "Tessarol: kein Fenstermanager, das Spiel bleibt im Fenster\n");
        return false;
    }
    if (sdl->SDL_SetWindowFullscreen(window, to_full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        std::fprintf(stderr, "Tessarol: SDL_SetWindowFullscreen: %s\n", sdl->SDL_GetError());
        return false;
    }
    return true;
}

void toggle_fullscreen()
{
    if (!window) return;
    bool to_full = !is_fullscreen();
    if (set_fullscreen(to_full)) want_fullscreen = to_full;
}

int clamp(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

void mouse_position(int x, int y, Os_Event* ev)
{
    ev->x = clamp(x, frame_w > 0 ? frame_w - 1 : 0);
    ev->y = clamp(y, frame_h > 0 ? frame_h - 1 : 0);
}

bool translate_key(const SDL_KeyboardEvent& k, Os_Event* ev)
{
    const Uint16 mod = k.keysym.mod;
    const bool shift = (mod & KMOD_SHIFT) != 0;
    const bool ctrl = (mod & KMOD_CTRL) != 0;
    const bool sys_alt = (mod & KMOD_LALT) != 0;
    if (k.type == SDL_KEYDOWN) {
        if (k.keysym.scancode == SDL_SCANCODE_F11 ||
            (sys_alt && (k.keysym.scancode == SDL_SCANCODE_RETURN || k.keysym.scancode == SDL_SCANCODE_KP_ENTER))) {
            if (!k.repeat) toggle_fullscreen();
            return false;
        }
    }
    int vk = Os_Vk_From_Sdl(k.keysym.scancode, k.keysym.sym);
    if (vk == 0) return false;
    ev->type = k.type == SDL_KEYDOWN ? Os_Event_Type::Key_Down : Os_Event_Type::Key_Up;
    ev->key = vk;
    ev->shift = shift;
    ev->ctrl = ctrl;
    ev->repeat = k.type == SDL_KEYDOWN && k.repeat != 0;
    // With the left Alt held Windows sends system keys, which the game's window
    // never records; the key-up still goes out so the Shift and Ctrl states stay true.
    if (k.type == SDL_KEYDOWN && sys_alt && !ctrl) {
        ev->type = Os_Event_Type::Key_Up;
        return true;
    }
    if (k.type == SDL_KEYDOWN) {
        int c = Os_Vk_Control_Char(vk, ctrl);
        if (c) {
            Os_Event text;
            text.type = Os_Event_Type::Text;
            text.key = c;
            Os_Video_Post(text);
        }
    }
    return true;
}

bool translate(const SDL_Event& e, Os_Event* ev)
{
    *ev = Os_Event{};
    switch (e.type) {
    case SDL_QUIT:
        ev->type = Os_Event_Type::Quit;
        return true;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            ev->type = Os_Event_Type::Hidden;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A full-screen window that loses the focus gets out of the way, as the
            // exclusive display did; the game then stands still until it is restored.
            if (!is_fullscreen()) return false;
            sdl->SDL_MinimizeWindow(window);
            ev->type = Os_Event_Type::Hidden;
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            ev->type = Os_Event_Type::Shown;
            return true;
        default:
            return false;
        }
    case SDL_RENDER_DEVICE_RESET:
        surface_lost = true;
        return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return translate_key(e.key, ev);
    case SDL_TEXTINPUT: {
        std::string cp = Os_Utf8_To_Cp1252(e.text.text);
        bool first = true;
        for (unsigned char c : cp) {
            if (c < 32 || c == 127) continue;
            Os_Event t;
            t.type = Os_Event_Type::Text;
            t.key = c;
            if (first) {
                *ev = t;
                first = false;
            } else {
                Os_Video_Post(t);
            }
        }
        return !first;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        ev->type = Os_Event_Type::Mouse_Move;
        mouse_position(e.motion.x, e.motion.y, ev);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int bit = e.button.button == SDL_BUTTON_LEFT ? 1 : (e.button.button == SDL_BUTTON_RIGHT ? 2 : 0);
        if (!bit) return false;
        ev->type = e.type == SDL_MOUSEBUTTONDOWN ? Os_Event_Type::Mouse_Down : Os_Event_Type::Mouse_Up;
        ev->value = bit;
        mouse_position(e.button.x, e.button.y, ev);
        return true;
    }
    case SDL_MOUSEWHEEL: {
        int y = e.wheel.y;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
        if (y == 0) return false;
        ev->type = Os_Event_Type::Wheel;
        ev->value = y > 0 ? -1 : 1;  // turned away from the user scrolls up: -1
        return true;
    }
    default:
        return false;
    }
}

bool sdl_poll(Os_Event* ev)
{
    if (!sdl->SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_Event e;
    while (sdl->SDL_PollEvent(&e))
        if (translate(e, ev)) return true;
    return false;
}

bool sdl_wait(Os_Event* ev)
{
    if (!sdl->SDL_WasInit(SDL_INIT_VIDEO)) return false;
    // Bounded, so that a minimised program still pumps the network now and then.
    SDL_Event e;
    if (!sdl->SDL_WaitEventTimeout(&e, 100)) return false;
    if (translate(e, ev)) return true;
    return sdl_poll(ev);
}

} // namespace

const Os_Video_Backend os_video_sdl_backend = {"sdl",           sdl_open,  sdl_close,  sdl_display_open,
                                               sdl_display_close, sdl_lock, sdl_unlock, sdl_poll, sdl_wait};

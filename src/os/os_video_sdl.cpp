// SDL display: a window showing the 800x600 frame through an RGB565 streaming
// texture, scaled to the window with the aspect kept. F11 and Alt+Enter switch
// between full screen and a window.
#include "os/os_text.h"
#include "os/os_video_backend.h"
#include "os/os_video_keys.h"
#include "os/os_video_sdl_test.h"
#include "os/os_x11.h"

// After the game's own headers: SDL's window header brings X's macros (None, ...).
#include "os/os_sdl_lib.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

// SDL, once the window has asked for it; every other call comes after that.
const Os_Sdl* sdl = nullptr;
SDL_Window* window = nullptr;
// With a graphics card the renderer scales and shows the frame; without one the frame
// goes to the window's own surface, scaled here, and no GL library is ever loaded.
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
bool renderer_vsync = false;
bool ueber_oberflaeche = false;
// The frame in the window's pixel format at the frame's size, for the scaling.
SDL_Surface* zwischen = nullptr;
int frame_w = 0, frame_h = 0;
bool want_fullscreen = false;
bool surface_lost = false;

// The frame on the screen, and the buffer a frame written through lock goes into. Only
// the rows in which a frame differs from the one on the screen are taken over and sent,
// and a frame like the last is not sent at all. Until the window has been drawn whole
// again (opened, exposed, resized, restored) every frame goes out whole.
std::vector<uint16_t> neues_bild, gezeigtes_bild;
bool alles_zeigen = true;
unsigned gezeigt_zahl = 0;
unsigned long long uebernommen = 0;
// The window's surface the frame went to last, by its size.
int oberflaeche_w = 0, oberflaeche_h = 0;

// The display's refresh, which a frame waits for when it was not sent or no vsync held it.
Uhr::duration periode = std::chrono::microseconds(16667);
Uhr::time_point naechste_auffrischung{};

// Input ends that wait. The screens take a few frames to show what input did (the frame
// that takes the pointer, the one that chooses the icon under it, the one in which the
// icon answers, the one that draws the answer), so the frames after it go at once instead
// of one refresh each; so do those after input the game took without a wait ended by it
// (it came while a frame was drawn). Once in two refreshes at most, so that a pointer
// moving all the time costs a few frames more every other refresh, not a frame per event.
constexpr int ANTWORT_FRAMES = 4;
constexpr int ANTWORT_ABSTAND = 2;      // refreshes from one answer to the next, at least
int antwort_frames = 0;                 // frames of the answer still to go without waiting
Uhr::time_point geweckt_vor{};          // the refresh before which input ended the wait last
// On X the wait watches the display's connection itself, which costs no more than a
// sleep. Elsewhere SDL waits for events, without polling from 2.0.22 on; an older one
// would wake every millisecond while the game rests, so there the wait sleeps as before.
_XDisplay* x11_anzeige = nullptr;
bool ereignis_weckt = false;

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
    x11_anzeige = nullptr;
    if (texture) sdl->SDL_DestroyTexture(texture);
    if (renderer) sdl->SDL_DestroyRenderer(renderer);
    if (zwischen) sdl->SDL_FreeSurface(zwischen);
    texture = nullptr;
    renderer = nullptr;
    zwischen = nullptr;
    ueber_oberflaeche = false;
    surface_lost = false;
    neues_bild.clear();
    gezeigtes_bild.clear();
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
    SDL_version v{};
    sdl->SDL_GetVersion(&v);
    ereignis_weckt = SDL_VERSIONNUM(v.major, v.minor, v.patch) >= SDL_VERSIONNUM(2, 0, 22);
    sdl->SDL_ShowCursor(SDL_ENABLE);
    sdl->SDL_StartTextInput();
    return true;
}

// Whether a renderer would scale on a graphics card. One asked for by name
// (SDL_RENDER_DRIVER) is taken as asked. On X the server tells whether it has a card;
// Wayland and the other systems have one as a rule; SDL's dummy driver has none.
bool grafikkarte_hilft()
{
    const char* wahl = std::getenv("SDL_RENDER_DRIVER");
    if (wahl && *wahl) return true;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!sdl->SDL_GetWindowWMInfo(window, &info)) return false;
    if (info.subsystem == SDL_SYSWM_X11) return Os_X11_Grafikkarte(info.info.x11.display);
    return info.subsystem != SDL_SYSWM_UNKNOWN;
}

// The X display the window is on, nullptr on any other system.
_XDisplay* x11_anzeige_lesen()
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!sdl->SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

void periode_lesen()
{
    SDL_DisplayMode mode{};
    int hz = sdl->SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
    if (hz <= 0 || hz > 1000) hz = 60;
    periode = std::chrono::microseconds(1000000 / hz);
}

bool make_texture()
{
    texture = sdl->SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, frame_w, frame_h);
    alles_zeigen = true;
    return texture != nullptr;
}

// Where the frame lies in a window of that size: as large as it fits with its aspect
// kept, centred, the rest black.
SDL_Rect bild_lage(int w, int h)
{
    SDL_Rect r{0, 0, w, h};
    if (frame_w <= 0 || frame_h <= 0 || w <= 0 || h <= 0) return r;
    if (static_cast<long long>(w) * frame_h > static_cast<long long>(h) * frame_w) {
        r.w = static_cast<int>(static_cast<long long>(h) * frame_w / frame_h);
        r.x = (w - r.w) / 2;
    } else {
        r.h = static_cast<int>(static_cast<long long>(w) * frame_h / frame_w);
        r.y = (h - r.h) / 2;
    }
    return r;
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
    const size_t pixel = static_cast<size_t>(width) * height;
    neues_bild.assign(pixel, 0);
    gezeigtes_bild.assign(pixel, 0);
    alles_zeigen = true;
    if (grafikkarte_hilft()) {
        renderer = sdl->SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) renderer = sdl->SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) return fail(OS_VIDEO_STEP_CREATE, "SDL_CreateRenderer");
        SDL_RendererInfo info{};
        renderer_vsync = sdl->SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    } else {
        // SDL would back the window's surface with a GL texture of its own: the surface
        // shall go to the X server as it is.
        sdl->SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!sdl->SDL_GetWindowSurface(window)) return fail(OS_VIDEO_STEP_CREATE, "SDL_GetWindowSurface");
        ueber_oberflaeche = true;
        renderer_vsync = false;
    }
    if (want_fullscreen && !fullscreen_moeglich()) {
        std::fprintf(stderr, "Tessarol: kein Fenstermanager, das Spiel bleibt im Fenster\n");
        want_fullscreen = false;
    }
    if (want_fullscreen && sdl->SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return fail(OS_VIDEO_STEP_COOPERATIVE, "SDL_SetWindowFullscreen");
    periode_lesen();
    naechste_auffrischung = Uhr::now();
    antwort_frames = 0;
    geweckt_vor = Uhr::time_point{};
    x11_anzeige = x11_anzeige_lesen();
    if (ueber_oberflaeche) return r;  // 5-6-5 always: the frame is converted for the window here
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

// 0 when a frame can go to the window; a surface the renderer's device lost is made anew.
int bereit()
{
    if (!renderer && !ueber_oberflaeche) return -1;
    if (surface_lost) {
        // The renderer's device was reset: its textures are gone and must be made anew.
        if (texture) sdl->SDL_DestroyTexture(texture);
        texture = nullptr;
        if (!make_texture()) return -1;
        surface_lost = false;
    }
    if (!ueber_oberflaeche && !texture) return -1;
    return neues_bild.empty() ? -1 : 0;
}

int sdl_lock(void** pixels, int* pitch)
{
    if (bereit() != 0) return -1;
    *pixels = neues_bild.data();
    *pitch = frame_w * 2;
    return 0;
}

// The first and one past the last row in which the new frame differs from the one on
// the screen; both 0 when none does.
void geaenderte_zeilen(const uint16_t* neu, int* von, int* bis)
{
    const size_t zeile = static_cast<size_t>(frame_w);
    const uint16_t* alt = gezeigtes_bild.data();
    int a = 0, b = frame_h;
    while (a < b && std::memcmp(neu + a * zeile, alt + a * zeile, zeile * 2) == 0) ++a;
    while (b > a && std::memcmp(neu + (b - 1) * zeile, alt + (b - 1) * zeile, zeile * 2) == 0) --b;
    *von = a;
    *bis = b;
}

int zeigen_ueber_renderer(int von, int bis)
{
    const SDL_Rect band{0, von, frame_w, bis - von};
    if (sdl->SDL_UpdateTexture(texture, &band, gezeigtes_bild.data() + static_cast<size_t>(von) * frame_w, frame_w * 2) != 0)
        return -1;
    sdl->SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    sdl->SDL_RenderClear(renderer);
    sdl->SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    sdl->SDL_RenderPresent(renderer);
    return 0;
}

int zeigen_ueber_oberflaeche(int von, int bis)
{
    SDL_Surface* ziel = sdl->SDL_GetWindowSurface(window);
    if (!ziel) return -1;
    const SDL_Rect lage = bild_lage(ziel->w, ziel->h);
    if (lage.w <= 0 || lage.h <= 0) return 0;
    // A surface of another size (the window changed before its event came) holds nothing of ours.
    const bool ganz = alles_zeigen || ziel->w != oberflaeche_w || ziel->h != oberflaeche_h;
    oberflaeche_w = ziel->w;
    oberflaeche_h = ziel->h;
    if (ganz) {
        sdl->SDL_FillRect(ziel, nullptr, 0);
        von = 0;
        bis = frame_h;
    }
    const Uint32 format = ziel->format->format;
    const int bpp = ziel->format->BytesPerPixel;
    SDL_Rect neu = lage;
    if (lage.w == frame_w && lage.h == frame_h) {
        // Unscaled: the changed rows go straight into the window.
        const uint16_t* band = gezeigtes_bild.data() + static_cast<size_t>(von) * frame_w;
        auto* an = static_cast<unsigned char*>(ziel->pixels) + static_cast<size_t>(lage.y + von) * ziel->pitch +
                   static_cast<size_t>(lage.x) * bpp;
        if (sdl->SDL_ConvertPixels(frame_w, bis - von, SDL_PIXELFORMAT_RGB565, band, frame_w * 2, format, an, ziel->pitch) != 0)
            return -1;
        neu.y += von;
        neu.h = bis - von;
    } else {
        if (zwischen && zwischen->format->format != format) {
            sdl->SDL_FreeSurface(zwischen);
            zwischen = nullptr;
        }
        if (!zwischen || ganz) {
            // A new buffer holds none of the old frame, nor does one the unscaled frames passed by.
            if (!zwischen) zwischen = sdl->SDL_CreateRGBSurfaceWithFormat(0, frame_w, frame_h, ziel->format->BitsPerPixel, format);
            if (!zwischen) return -1;
            von = 0;
            bis = frame_h;
        }
        const uint16_t* band = gezeigtes_bild.data() + static_cast<size_t>(von) * frame_w;
        auto* an = static_cast<unsigned char*>(zwischen->pixels) + static_cast<size_t>(von) * zwischen->pitch;
        if (sdl->SDL_ConvertPixels(frame_w, bis - von, SDL_PIXELFORMAT_RGB565, band, frame_w * 2, format, an,
                                   zwischen->pitch) != 0)
            return -1;
        // Smoothly where the window's pixels are whole words, as the renderer would.
        SDL_Rect z = lage;
        const int rc = bpp == 4 ? sdl->SDL_SoftStretchLinear(zwischen, nullptr, ziel, &z)
                                : sdl->SDL_UpperBlitScaled(zwischen, nullptr, ziel, &z);
        if (rc != 0) return -1;
    }
    if (ganz) neu = SDL_Rect{0, 0, ziel->w, ziel->h};
    return sdl->SDL_UpdateWindowSurfaceRects(window, &neu, 1) == 0 ? 0 : -1;
}

// Sleeps until the time; true, and at once, when an event is there or comes before its
// last millisecond.
bool schlafen_bis_ereignis(Uhr::time_point bis)
{
    if (x11_anzeige) {
        for (;;) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(bis - Uhr::now()).count();
            const int r = Os_X11_Warten(x11_anzeige, ns);
            if (r == 0) return false;
            if (r < 0) {
                std::this_thread::sleep_until(bis);
                return false;
            }
            // The connection carries more than events: the pointer's raw motion, which SDL
            // reads and drops, comes a little before the motion itself. Only an event in
            // SDL's queue ends the wait; the answer's frames would go before it otherwise.
            sdl->SDL_PumpEvents();
            if (sdl->SDL_HasEvents(SDL_FIRSTEVENT + 1, SDL_POLLSENTINEL - 1)) return true;
        }
    }
    // SDL counts whole milliseconds: the part of one that is left is slept.
    const auto ms = std::chrono::floor<std::chrono::milliseconds>(bis - Uhr::now()).count();
    if (ereignis_weckt && ms > 0) {
        const bool da = sdl->SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)) != 0;
        // The wait leaves SDL's mark of a pass over the queue behind it; the game's next
        // pass would stop at that mark before fetching what came since.
        sdl->SDL_FlushEvent(SDL_POLLSENTINEL);
        if (da) return true;
    }
    std::this_thread::sleep_until(bis);
    return false;
}

bool darf_antworten() { return naechste_auffrischung - geweckt_vor >= ANTWORT_ABSTAND * periode; }

void antworten()
{
    geweckt_vor = naechste_auffrischung;
    antwort_frames = ANTWORT_FRAMES - 1;
}

// Stands for the display's refresh where no vsync held the frame: the next frame begins
// at the next refresh, as under vsync, never at once again; unless input comes first,
// which the next frames answer at once.
void auf_auffrischung_warten(bool vsync_gewartet)
{
    if (antwort_frames > 0) {
        --antwort_frames;
        return;
    }
    const Uhr::time_point jetzt = Uhr::now();
    if (vsync_gewartet || jetzt >= naechste_auffrischung) {
        naechste_auffrischung = jetzt + periode;
        return;
    }
    if (darf_antworten() && schlafen_bis_ereignis(naechste_auffrischung)) {
        antworten();
        return;
    }
    std::this_thread::sleep_until(naechste_auffrischung);
    naechste_auffrischung += periode;
}

// The frame's rows that differ from the screen's go over into the frame on the screen and
// out to the window; the rest of the frame is the screen's already.
int zeigen(const uint16_t* bild)
{
    int von = 0, bis = frame_h;
    if (!alles_zeigen) geaenderte_zeilen(bild, &von, &bis);
    bool gezeigt = false;
    if (von < bis) {
        const size_t ab = static_cast<size_t>(von) * frame_w, anzahl = static_cast<size_t>(bis - von) * frame_w;
        std::memcpy(gezeigtes_bild.data() + ab, bild + ab, anzahl * 2);
        uebernommen += anzahl * 2;
        const int rc = ueber_oberflaeche ? zeigen_ueber_oberflaeche(von, bis) : zeigen_ueber_renderer(von, bis);
        if (rc != 0) {
            alles_zeigen = true;
            auf_auffrischung_warten(false);
            return rc;
        }
        ++gezeigt_zahl;
        gezeigt = true;
        alles_zeigen = false;
    }
    auf_auffrischung_warten(gezeigt && renderer_vsync);
    return 0;
}

int sdl_unlock()
{
    if ((!ueber_oberflaeche && !texture) || neues_bild.empty()) return -1;
    // The whole frame was written into the buffer lock handed out.
    uebernommen += neues_bild.size() * 2;
    return zeigen(neues_bild.data());
}

int sdl_zeigen(const uint16_t* pixels) { return pixels && bereit() == 0 ? zeigen(pixels) : -1; }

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
    alles_zeigen = true;
    periode_lesen();  // the screen may be another one now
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
    if (ueber_oberflaeche) {
        // The renderer maps the pointer into the frame by itself; the window's surface does not.
        int w = 0, h = 0;
        sdl->SDL_GetWindowSize(window, &w, &h);
        const SDL_Rect lage = bild_lage(w, h);
        if (lage.w > 0 && lage.h > 0) {
            x = static_cast<int>(static_cast<long long>(x - lage.x) * frame_w / lage.w);
            y = static_cast<int>(static_cast<long long>(y - lage.y) * frame_h / lage.h);
        }
    }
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
        case SDL_WINDOWEVENT_EXPOSED:
            alles_zeigen = true;
            return false;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            alles_zeigen = true;
            ev->type = Os_Event_Type::Shown;
            return true;
        default:
            return false;
        }
    case SDL_RENDER_DEVICE_RESET:
        surface_lost = true;
        return false;
    case SDL_RENDER_TARGETS_RESET:
        alles_zeigen = true;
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
        if (translate(e, ev)) {
            // Input the game takes: the frames that answer it go at once, unless input ended
            // a wait or was answered so a moment ago (its answer is running then).
            if (ev->type >= Os_Event_Type::Key_Down && ev->type <= Os_Event_Type::Mouse_Up && darf_antworten())
                antworten();
            return true;
        }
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

unsigned Os_Video_Sdl_Gezeigt() { return gezeigt_zahl; }
unsigned long long Os_Video_Sdl_Uebernommen() { return uebernommen; }
SDL_Window* Os_Video_Sdl_Fenster() { return window; }

const Os_Video_Backend os_video_sdl_backend = {"sdl",           sdl_open,  sdl_close,  sdl_display_open,
                                               sdl_display_close, sdl_lock, sdl_unlock, sdl_poll, sdl_wait,
                                               sdl_zeigen};

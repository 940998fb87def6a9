#include "os/os_video.h"
#include "os/os_video_test.h"

#include "os/os_png.h"
#include "os/os_text.h"
#include "os/os_video_backend.h"
#include "os/os_video_script.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const Os_Video_Backend* backend = nullptr;
std::deque<Os_Event> posted;
unsigned frames_shown = 0;
long frame_limit = -1;

// The display as set up, and a copy of the last frame shown, kept only while the
// input script still has a capture to take (a window's surface is gone after the
// unlock; copying every frame for nobody would cost a frame's bytes each time).
bool display_open = false;
int display_w = 0, display_h = 0;
bool display_555 = false;
void* locked_pixels = nullptr;
int locked_pitch = 0;
std::vector<uint16_t> last_frame;
bool shown_since_open = false;

// The input script and where its captures go; the captures, and the feed lines that may
// bring more of them, lie before captures_end.
std::vector<Os_Script_Item> script;
size_t script_next = 0;
// Frames the script stood still at its "waitfor" lines: later lines count from there.
unsigned script_versatz = 0;
size_t captures_end = 0;
std::string capture_dir;
bool exhausted_noted = false;
bool zwischenbild = false;

void captures_zaehlen()
{
    captures_end = 0;
    for (size_t i = 0; i < script.size(); ++i)
        if (script[i].capture || script[i].einlesen) captures_end = i + 1;
}

bool display_available()
{
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

bool env_true(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v && std::strcmp(v, "0") != 0;
}

void load_script()
{
    script.clear();
    script_next = 0;
    script_versatz = 0;
    exhausted_noted = false;
    const char* path = std::getenv("TESSAROL_SCRIPT");
    if (path && *path) {
        std::string errors;
        if (!Os_Script_Load_File(path, &script, &errors)) std::fprintf(stderr, "Tessarol: TESSAROL_SCRIPT %s nicht lesbar\n", path);
        if (!errors.empty()) std::fputs(errors.c_str(), stderr);
    }
    captures_zaehlen();
    const char* dir = std::getenv("TESSAROL_CAPTURE");
    capture_dir = (dir && *dir) ? dir : "";
}

void take_capture(const Os_Script_Item& item)
{
    if (capture_dir.empty()) {
        std::fprintf(stderr, "Tessarol: Aufnahme \"%s\" ohne TESSAROL_CAPTURE übergangen\n", item.name.c_str());
        return;
    }
    // The null display keeps what it shows; a window's copy was taken at its last frame.
    const uint16_t* bild = Os_Video_Is_Null() ? Os_Video_Last_Frame() : last_frame.empty() ? nullptr : last_frame.data();
    if (!bild) {
        std::fprintf(stderr, "Tessarol: Aufnahme \"%s\": noch kein Bild gezeigt\n", item.name.c_str());
        return;
    }
    std::string path = capture_dir + "/" + item.name + ".png";
    if (!Os_Png_Write(path, bild, display_w, display_h, display_555))
        std::fprintf(stderr, "Tessarol: Aufnahme %s nicht geschrieben\n", path.c_str());
}

bool capture_pending() { return script_next < captures_end; }

// A frame has gone to the backend: it counts, unless it was a picture between frames.
int gezeigt(int rc)
{
    if (zwischenbild) {
        zwischenbild = false;
        return rc;
    }
    ++frames_shown;
    if (frame_limit >= 0 && frames_shown == static_cast<unsigned long>(frame_limit)) {
        Os_Event quit;
        quit.type = Os_Event_Type::Quit;
        posted.push_back(quit);
    }
    return rc;
}

// Rows of pitch bytes (0: packed) into rows of the display's width.
void copy_rows(uint16_t* to, const void* from, int pitch)
{
    const size_t row_bytes = static_cast<size_t>(display_w) * 2;
    if (pitch <= 0) {
        std::memcpy(to, from, row_bytes * display_h);
        return;
    }
    auto* src = static_cast<const unsigned char*>(from);
    for (int y = 0; y < display_h; ++y)
        std::memcpy(to + static_cast<size_t>(y) * display_w, src + static_cast<size_t>(y) * pitch, row_bytes);
}

void release_item(const Os_Script_Item& item)
{
    if (!item.warte_datei.empty()) return;
    if (item.capture)
        take_capture(item);
    else
        posted.push_back(item.event);
}

// Whether the line due next may go: a "waitfor" or "feed" only once its file is there.
// A feed's lines follow it, counted from its frame; they are read once, when it goes.
bool warte_vorbei()
{
    const Os_Script_Item& item = script[script_next];
    if (item.warte_datei.empty()) return true;
    if (::access(item.warte_datei.c_str(), F_OK) != 0) return false;
    if (frames_shown > item.frame + script_versatz) script_versatz = frames_shown - item.frame;
    if (!item.einlesen) return true;
    const unsigned ab = item.frame;
    std::vector<Os_Script_Item> neu;
    std::string errors;
    if (!Os_Script_Load_File(item.warte_datei.c_str(), &neu, &errors))
        std::fprintf(stderr, "Tessarol: feed %s nicht lesbar\n", item.warte_datei.c_str());
    if (!errors.empty()) std::fputs(errors.c_str(), stderr);
    for (Os_Script_Item& n : neu) n.frame += ab;
    script.insert(script.begin() + static_cast<std::ptrdiff_t>(script_next) + 1, neu.begin(), neu.end());
    captures_zaehlen();
    return true;
}

// Hands the scripted lines whose frame has come to the event queue.
void release_due_items()
{
    while (script_next < script.size() && script[script_next].frame + script_versatz <= frames_shown) {
        if (!warte_vorbei()) return;
        release_item(script[script_next++]);
    }
}

} // namespace

bool Os_Video_Open(const char* title, int width, int height)
{
    if (backend) return true;
    const char* limit = std::getenv("TESSAROL_FRAMES");
    frame_limit = (limit && *limit) ? std::strtol(limit, nullptr, 10) : -1;
    frames_shown = 0;
    posted.clear();
    last_frame.clear();
    load_script();

    const char* choice = std::getenv("TESSAROL_VIDEO");
    bool want_null = (choice && std::strcmp(choice, "null") == 0) || !display_available();
    bool fullscreen = !env_true("TESSAROL_WINDOWED");
    std::string utf8 = Os_Cp1252_To_Utf8(title ? title : "");
    static bool close_at_exit = false;
    if (!close_at_exit) {
        // The window lives until the process ends, as the game's window did.
        close_at_exit = true;
        std::atexit(Os_Video_Close);
    }
    if (!want_null && os_video_sdl_backend.open(utf8.c_str(), width, height, fullscreen)) {
        backend = &os_video_sdl_backend;
        return true;
    }
    if (!want_null) std::fprintf(stderr, "Tessarol: kein Fenster möglich, laufe ohne Anzeige.\n");
    if (!os_video_null_backend.open(utf8.c_str(), width, height, fullscreen)) return false;
    backend = &os_video_null_backend;
    return true;
}

void Os_Video_Close()
{
    if (!backend) return;
    Os_Video_Display_Close();
    backend->close();
    backend = nullptr;
}

bool Os_Video_Is_Open() { return backend != nullptr; }
bool Os_Video_Is_Null() { return backend == &os_video_null_backend; }

Os_Video_Display_Result Os_Video_Display_Open(int width, int height)
{
    Os_Video_Display_Result r;
    if (!backend || width <= 0 || height <= 0) {
        r.failed_step = OS_VIDEO_STEP_CREATE;
        r.error = backend ? Os_Video_Error::Invalid_Params : Os_Video_Error::Invalid_Object;
        return r;
    }
    if (display_open) Os_Video_Display_Close();
    r = backend->display_open(width, height);
    if (r.failed_step) return r;
    display_open = true;
    display_w = width;
    display_h = height;
    display_555 = r.format_555;
    last_frame.clear();
    shown_since_open = false;
    return r;
}

void Os_Video_Display_Close()
{
    if (!display_open) return;
    if (locked_pixels) Os_Video_Unlock();
    backend->display_close();
    display_open = false;
}

bool Os_Video_Display_Is_Open() { return display_open; }

int Os_Video_Lock(void** pixels, int* pitch_bytes)
{
    if (!display_open || !pixels || !pitch_bytes) return -1;
    if (locked_pixels) return -1;
    int rc = backend->lock(pixels, pitch_bytes);
    if (rc != 0) return rc;
    locked_pixels = *pixels;
    locked_pitch = *pitch_bytes;
    return 0;
}

int Os_Video_Unlock()
{
    if (!display_open || !locked_pixels) return -1;
    // A capture to come needs what the surface shows; a window's backend may take the
    // memory back at unlock (the null display keeps it).
    if (capture_pending() && !Os_Video_Is_Null()) {
        last_frame.resize(static_cast<size_t>(display_w) * display_h);
        copy_rows(last_frame.data(), locked_pixels, locked_pitch);
    }
    shown_since_open = true;
    locked_pixels = nullptr;
    return gezeigt(backend->unlock());
}

void Os_Video_Zwischenbild() { zwischenbild = true; }

int Os_Video_Zeigen(const uint16_t* pixels)
{
    if (!display_open || display_555 || !pixels || locked_pixels) return -1;
    if (backend->zeigen) {
        // The backend takes the rows that changed straight from the caller's frame.
        if (capture_pending()) last_frame.assign(pixels, pixels + static_cast<size_t>(display_w) * display_h);
        shown_since_open = true;
        return gezeigt(backend->zeigen(pixels));
    }
    void* surface = nullptr;
    int pitch = 0;
    const int rc = Os_Video_Lock(&surface, &pitch);
    if (rc != 0) return rc;
    const size_t row_bytes = static_cast<size_t>(display_w) * 2;
    if (pitch <= 0) {
        std::memcpy(surface, pixels, row_bytes * display_h);
    } else {
        for (int y = 0; y < display_h; ++y)
            std::memcpy(static_cast<unsigned char*>(surface) + static_cast<size_t>(y) * pitch,
                        pixels + static_cast<size_t>(y) * display_w, row_bytes);
    }
    return Os_Video_Unlock();
}

bool Os_Video_Present(const uint16_t* pixels, int width, int height)
{
    return width == display_w && height == display_h && Os_Video_Zeigen(pixels) == 0;
}

bool Os_Video_Poll(Os_Event* ev)
{
    release_due_items();
    if (!posted.empty()) {
        *ev = posted.front();
        posted.pop_front();
        return true;
    }
    return backend ? backend->poll(ev) : false;
}

bool Os_Video_Input_Advance()
{
    if (script_next < script.size()) {
        unsigned frame = script[script_next].frame;
        while (script_next < script.size() && script[script_next].frame == frame) {
            // A "waitfor" holds also here, until its file is there.
            if (!warte_vorbei()) return true;
            release_item(script[script_next++]);
        }
        return true;
    }
    return backend && !Os_Video_Is_Null();
}

bool Os_Video_Wait(Os_Event* ev)
{
    if (Os_Video_Poll(ev)) return true;
    if (!backend) return false;
    if (script_next < script.size()) {
        Os_Video_Input_Advance();
        return Os_Video_Poll(ev);
    }
    if (Os_Video_Is_Null()) {
        // Nobody can restore a window that does not exist: end the run like a closed window.
        if (!exhausted_noted) std::fprintf(stderr, "Tessarol: keine Eingabe mehr zu erwarten, Ende.\n");
        exhausted_noted = true;
        *ev = Os_Event{};
        ev->type = Os_Event_Type::Quit;
        return true;
    }
    return backend->wait(ev);
}

void Os_Video_Post(const Os_Event& ev) { posted.push_back(ev); }

bool Os_Video_Script_Active() { return !script.empty(); }

const uint16_t* Os_Video_Last_Frame()
{
    static std::vector<uint16_t> view;
    int pitch = 0;
    const uint16_t* surface = Os_Video_Is_Null() ? os_video_null_surface(&pitch) : nullptr;
    if (!display_open || !shown_since_open || !surface || locked_pixels) return nullptr;
    view.resize(static_cast<size_t>(display_w) * display_h);
    copy_rows(view.data(), surface, pitch);
    return view.data();
}
unsigned Os_Video_Frames_Shown() { return frames_shown; }
bool Os_Video_Capture_Pending() { return capture_pending(); }

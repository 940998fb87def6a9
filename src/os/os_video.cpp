#include "os/os_video.h"

#include "os/os_text.h"
#include "os/os_video_backend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

const Os_Video_Backend* backend = nullptr;
std::deque<Os_Event> posted;
std::vector<uint16_t> last_frame;
unsigned frames_shown = 0;
long frame_limit = -1;

bool display_available()
{
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

} // namespace

bool Os_Video_Open(const char* title, int width, int height)
{
    if (backend) return true;
    const char* limit = std::getenv("TESSAROL_FRAMES");
    frame_limit = (limit && *limit) ? std::strtol(limit, nullptr, 10) : -1;
    frames_shown = 0;
    posted.clear();

    const char* choice = std::getenv("TESSAROL_VIDEO");
    bool want_null = (choice && std::strcmp(choice, "null") == 0) || !display_available();
    std::string utf8 = Os_Cp1252_To_Utf8(title ? title : "");
    if (!want_null && os_video_sdl_backend.open(utf8.c_str(), width, height)) {
        backend = &os_video_sdl_backend;
        return true;
    }
    if (!want_null) std::fprintf(stderr, "Tessarol: kein Fenster möglich, laufe ohne Anzeige.\n");
    if (!os_video_null_backend.open(utf8.c_str(), width, height)) return false;
    backend = &os_video_null_backend;
    return true;
}

void Os_Video_Close()
{
    if (!backend) return;
    backend->close();
    backend = nullptr;
}

bool Os_Video_Is_Open() { return backend != nullptr; }
bool Os_Video_Is_Null() { return backend == &os_video_null_backend; }

bool Os_Video_Present(const uint16_t* pixels, int width, int height)
{
    if (!backend || !pixels || width <= 0 || height <= 0) return false;
    bool ok = backend->present(pixels, width, height);
    if (backend == &os_video_null_backend) last_frame.assign(pixels, pixels + static_cast<size_t>(width) * height);
    ++frames_shown;
    if (frame_limit >= 0 && frames_shown == static_cast<unsigned long>(frame_limit)) {
        Os_Event quit;
        quit.type = Os_Event_Type::Quit;
        posted.push_back(quit);
    }
    return ok;
}

bool Os_Video_Poll(Os_Event* ev)
{
    if (!posted.empty()) {
        *ev = posted.front();
        posted.pop_front();
        return true;
    }
    return backend ? backend->poll(ev) : false;
}

bool Os_Video_Wait(Os_Event* ev)
{
    if (Os_Video_Poll(ev)) return true;
    return backend ? backend->wait(ev) : false;
}

void Os_Video_Post(const Os_Event& ev) { posted.push_back(ev); }

void Os_Video_Mouse(int* x, int* y, int* buttons)
{
    int mx = 0, my = 0, mb = 0;
    if (backend) backend->mouse(&mx, &my, &mb);
    if (x) *x = mx;
    if (y) *y = my;
    if (buttons) *buttons = mb;
}

const uint16_t* Os_Video_Last_Frame() { return last_frame.empty() ? nullptr : last_frame.data(); }
unsigned Os_Video_Frames_Shown() { return frames_shown; }

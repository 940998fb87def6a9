// Null display: no window; the surface lives in memory and input comes from
// posted events and the input script.
#include "os/os_video_backend.h"
#include "os/os_video_test.h"

#include <cstddef>
#include <vector>

namespace {

// These outlive null_close and null_display_close, so faults can be set before the display is
// opened and stay until replaced.
Os_Video_Null_Faults faults;
bool faults_set = false;
std::vector<uint16_t> surface;
int surface_pitch = 0;
bool display_open = false;

bool null_open(const char*, int, int, bool) { return true; }
void null_close()
{
    surface.clear();
    display_open = false;
}

// Walks the steps in number order so that a requested failure is reported under its own step
// number; a failure at the format step also drops the surface made just before.
Os_Video_Display_Result null_display_open(int width, int height)
{
    Os_Video_Display_Result r;
    for (int step = OS_VIDEO_STEP_CREATE; step <= OS_VIDEO_STEP_FORMAT; ++step) {
        if (faults_set && faults.fail_step == step) {
            surface.clear();
            r.failed_step = step;
            r.error = faults.fail_error;
            return r;
        }
        if (step == OS_VIDEO_STEP_SURFACE) {
            surface_pitch = width * 2;
            // A test may ask for a padded pitch or none; never one shorter than a row.
            if (faults_set && (faults.pitch_bytes == 0 || faults.pitch_bytes > width * 2)) surface_pitch = faults.pitch_bytes;
            // The pitch is in bytes and the surface in 16-bit pixels: width 800 with pitch 1700
            // gives rows of 850 pixels. Pitch 0 means packed rows of the width.
            int row_pixels = surface_pitch > 0 ? surface_pitch / 2 : width;
            surface.assign(static_cast<std::size_t>(row_pixels) * height, 0);
        }
    }
    r.format_555 = faults_set && faults.surface_555;
    display_open = true;
    return r;
}

void null_display_close()
{
    surface.clear();
    display_open = false;
}

int null_lock(void** pixels, int* pitch)
{
    if (!display_open) return -1;
    if (faults_set && faults.lock_error) return faults.lock_error;
    *pixels = surface.data();
    *pitch = surface_pitch;
    return 0;
}

// Nothing is copied or cleared here, so the frame stays readable through os_video_null_surface.
int null_unlock() { return display_open ? 0 : -1; }
bool null_poll(Os_Event*) { return false; }
bool null_wait(Os_Event*) { return false; }

} // namespace

// Copies the faults; nullptr switches them off. A lock error acts from the next lock, the others
// from the next display_open.
void Os_Video_Null_Set_Faults(const Os_Video_Null_Faults* f)
{
    faults_set = f != nullptr;
    faults = f ? *f : Os_Video_Null_Faults{};
}

const uint16_t* os_video_null_surface(int* pitch_bytes)
{
    if (!display_open || surface.empty()) return nullptr;
    *pitch_bytes = surface_pitch;
    return surface.data();
}

// The last entry is zeigen: with nullptr, Os_Video_Zeigen goes through lock, copy and unlock, and
// so meets the lock and pitch faults too.
const Os_Video_Backend os_video_null_backend = {"null",     null_open,   null_close,  null_display_open,
                                                null_display_close, null_lock, null_unlock, null_poll, null_wait, nullptr};

// Null display: no window; frames are kept by the front end, input comes from posted events.
#include "os/os_video_backend.h"

namespace {
bool null_open(const char*, int, int) { return true; }
void null_close() {}
bool null_present(const uint16_t*, int, int) { return true; }
bool null_poll(Os_Event*) { return false; }
bool null_wait(Os_Event*) { return false; }
void null_mouse(int* x, int* y, int* b)
{
    *x = 0;
    *y = 0;
    *b = 0;
}
} // namespace

const Os_Video_Backend os_video_null_backend = {"null", null_open, null_close, null_present,
                                                null_poll, null_wait, null_mouse};

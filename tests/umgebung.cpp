// The environment every test program runs in, however it is started: no window, no
// sound device, and the same random table for every test, so that a failure replays
// exactly. What the caller sets already stays.
#include <stdlib.h>

namespace {

struct Umgebung {
    Umgebung()
    {
        ::setenv("TESSAROL_VIDEO", "null", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        ::setenv("TESSAROL_SEED", "1", 0);
    }
} umgebung;

} // namespace

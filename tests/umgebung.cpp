// The environment every test program runs in, however it is started: no window, no
// sound device, the same random table for every test, so that a failure replays
// exactly, and a registry home of its own that holds nothing, so that what the game
// or an installation left in the user's registry cannot change a test. A test that
// needs a registry makes its own (Temp_Home). What the caller sets already stays.
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace {

struct Umgebung {
    Umgebung()
    {
        ::setenv("TESSAROL_VIDEO", "null", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        ::setenv("TESSAROL_SEED", "1", 0);
        // Never made: a test that writes into it leaves it behind, and the test run says so.
        const char* tmp = ::getenv("TMPDIR");
        std::string home = std::string(tmp && *tmp ? tmp : "/tmp") + "/tessarol_kein_home_" + std::to_string(::getpid());
        ::setenv("TESSAROL_HOME", home.c_str(), 0);
    }
} umgebung;

} // namespace

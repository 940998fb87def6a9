// The environment every test program runs in, however it is started: no window, no
// sound device, the same random table for every test, so that a failure replays
// exactly, and a registry home of its own that holds nothing, so that what the game
// or an installation left in the user's registry cannot change a test. A test that
// needs a registry makes its own (Temp_Home). What the caller sets already stays.
//
// The temporary directory is the program's own: "prozess_<program>_<pid>" below the
// TMPDIR it was given, beside a mark "prozess_<program>_<pid>.laeuft" that only the
// program's normal end takes away, together with the directory if the tests left it
// empty. What a test leaves behind stays there for the test run to report; a program
// that was killed or crashed keeps its mark, so that the run can tell its directory
// from what a test left (the killed program's test fails on its own).
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

constexpr const char* EIGENES_TMP = "TESSAROL_TEST_TMP";

struct Umgebung {
    pid_t prozess = 0;
    std::string ordner, marke;

    Umgebung()
    {
        ::setenv("TESSAROL_VIDEO", "null", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        ::setenv("TESSAROL_SEED", "1", 0);
        eigenes_tmp();
        // Never made: a test that writes into it leaves it behind, and the test run says so.
        const char* tmp = ::getenv("TMPDIR");
        std::string home = std::string(tmp && *tmp ? tmp : "/tmp") + "/tessarol_kein_home_" + std::to_string(::getpid());
        ::setenv("TESSAROL_HOME", home.c_str(), 0);
    }
    ~Umgebung()
    {
        // A forked child that ends through exit() leaves its parent's directory alone.
        if (ordner.empty() || ::getpid() != prozess) return;
        ::rmdir(ordner.c_str());
        ::unlink(marke.c_str());
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

    void eigenes_tmp()
    {
        const char* tmp = ::getenv("TMPDIR");
        const std::string basis = tmp && *tmp ? tmp : "/tmp";
        // A test program this one started (a death test run anew) works in its directory.
        const char* eigen = ::getenv(EIGENES_TMP);
        if (eigen && basis == eigen) return;
        const std::string name =
            basis + "/prozess_" + program_invocation_short_name + "_" + std::to_string(::getpid());
        FILE* f = std::fopen((name + ".laeuft").c_str(), "w");
        if (!f) return;
        std::fclose(f);
        if (::mkdir(name.c_str(), 0700) != 0) {
            ::unlink((name + ".laeuft").c_str());
            return;
        }
        prozess = ::getpid();
        ordner = name;
        marke = name + ".laeuft";
        ::setenv("TMPDIR", ordner.c_str(), 1);
        ::setenv(EIGENES_TMP, ordner.c_str(), 1);
    }
};

// Made before any other object of the program, so that none of them saw the TMPDIR it
// was given; taken away after all of them, with what they cleared.
__attribute__((init_priority(101))) Umgebung umgebung;

} // namespace

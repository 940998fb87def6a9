// Plays films of the built animation container through the game's own video layer:
// a slot opened from the container entry, drawn by the frame tick into a screen
// that starts filled with a marker colour, on a clock the test moves.
#pragma once
#include "data/manifest.h"
#include "os/os_clock.h"
#include "os/os_clock_test.h"
#include "os/os_movie.h"
#include "os/os_movie_test.h"
#include "platform/bink.h"
#include "platform/temp_home.h"
#include "platform/w32_registry.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

constexpr uint16_t FILM_MARKE = 0x1234;

inline uint32_t& film_uhr()
{
    static uint32_t ms = 100000;
    return ms;
}

// The resource directory points at the built work directory's; the registry lives
// in a scratch home, so the container is found under its default name.
struct Film_Umgebung {
    Temp_Home home;
    std::vector<uint16_t> schirm = std::vector<uint16_t>(800 * 600, FILM_MARKE);

    Film_Umgebung()
    {
        Os_Clock_Hook_Setzen([] { return film_uhr(); });
        std::snprintf(W32_Dir_Tabelle[W32_DIR_RESFILE], W32_DIR_LAENGE, "%s",
                      (arbeitsverzeichnis() / "resfile").c_str());
        Bink_InitBink(800, 600, 102, nullptr, 16);
    }
    ~Film_Umgebung()
    {
        Bink_ReleaseAll();
        W32_Dir_Tabelle[W32_DIR_RESFILE][0] = 0;
        Os_Clock_Hook_Setzen(nullptr);
    }

    // The shell's call: the entry at (0, 0), endless from frame 1, started.
    Bink_Slot* oeffnen(int eintrag)
    {
        Bink_Slot* s = Bnk_InitV(Bink_Eintrag(eintrag), "animationen.res", 0, 0, 0, 0, BINK_CONTAINER, "Film", 0);
        if (s) Bnk_PlayV(s, 0);
        return s;
    }
    // One frame tick a frame's time later: the screen is refilled and the videos drawn.
    void tick(const Bink_Slot* s)
    {
        film_uhr() += static_cast<uint32_t>(1000.0 / Os_Movie_Rate(s->handle)) + 1;
        std::fill(schirm.begin(), schirm.end(), FILM_MARKE);
        Bink_DrawAll(schirm.data(), 800 * 2, 600);
    }
    // The box (0, 0, w, h) of the screen.
    std::vector<uint16_t> kasten(int w, int h) const
    {
        std::vector<uint16_t> k;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) k.push_back(schirm[static_cast<size_t>(y) * 800 + x]);
        return k;
    }
};

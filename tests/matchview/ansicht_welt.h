// The match view's world for its tests: the display in memory, the stadium's resource
// files of the build's work directory in their places of the resource-file table, and a
// live match between two shipped clubs.
#pragma once
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "match/match_welt.h"
#include "match/spielfeld_animation.h"
#include "matchview/spielansicht.h"
#include "os/os_video.h"
#include "platform/w32_win.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace ansicht_test {

inline std::filesystem::path resfile(const char* name)
{
    return std::filesystem::path(TESSAROL_BINARY).parent_path() / "work" / "resfile" / name;
}

// The stadium files by their table entry.
struct Stadion_Dateien {
    struct Datei {
        int eintrag;
        const char* name;
    };
    static constexpr Datei DATEIEN[] = {
        {RESDATEI_STADION_GFX, "stadion_gfx.res"},         {RESDATEI_RASEN, "rasen_hg.res"},
        {RESDATEI_RASEN_SPRITE, "rasen_hg_sprite.res"},    {RESDATEI_TRIBUENEN, "rasen_tribuenen.res"},
        {RESDATEI_STADION_BITMAPS, "stadion_bitmaps.res"}, {RESDATEI_STADION_SPRITES, "stadion_sprites.res"},
        {RESDATEI_STADION_MENUE, "stadion_menue.res"},
    };
    bool ok = true;
    Stadion_Dateien()
    {
        for (const Datei& d : DATEIEN) {
            Resdateien_Tabelle.handle[d.eintrag] = Resf_Oeffnen(resfile(d.name).c_str(), 0);
            ok = ok && Resdateien_Tabelle.handle[d.eintrag] >= 0;
        }
    }
    ~Stadion_Dateien()
    {
        for (const Datei& d : DATEIEN) {
            if (Resdateien_Tabelle.handle[d.eintrag] >= 0) Resf_Schliessen(Resdateien_Tabelle.handle[d.eintrag]);
            Resdateien_Tabelle.handle[d.eintrag] = -1;
        }
    }
};

// The display as the null backend gives it: an 800 x 600 frame buffer.
struct Bildschirm {
    bool ok = false;
    Bildschirm()
    {
        ok = Os_Video_Open("Test", 800, 600) && W32_Win_Init_Display(&W32_Win_Display) == 1 && Rastport_Screen_Init() == 1;
    }
    ~Bildschirm()
    {
        W32_Win_Release_Display(&W32_Win_Display);
        Screen_Rastport = Screen_Rastport_Spiel = nullptr;
    }
    static uint16_t* pixel() { return static_cast<uint16_t*>(Screen_Rastport_Spiel->bitmap->pixels); }
};

// Every viewport empty and the view stopped, before and after a test.
inline void ansicht_leeren()
{
    Spielansicht_Resourcen_Freigeben();
    for (Spielansicht_Daten& v : Spielansicht_Fenster) Spielansicht_Fenster_Loeschen(&v);
    Spielansicht_Eingabe_Gesperrt = 0;
    Spielansicht_Seite = 0;
    Spielansicht_Kunstpalette_Setzen(nullptr);
}

} // namespace ansicht_test

// A small world for the composed pictures: resource files for the face parts, the
// crests and the trophies opened into the resource-file table, a few teams and
// players, and private picture folders.
#pragma once
#include "res_fixture.h"

#include "club/spieler.h"
#include "club/team.h"
#include "gfx/bildcache.h"
#include "gfx/gesicht.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "platform/w32_registry.h"

#include <cstring>
#include <functional>
#include <map>

// Saves the global folder and resource-handle tables, points three picture folders into a scratch
// directory and creates four teams and eight players; the destructor undoes this. In between, a
// test calls datei() to write a resource file and open it in a table slot, and farben() to set a
// club's colours. Both tables and the picture caches are global state, so one object should live
// at a time.
struct Bild_Welt {
    Res_Temp_Dir tmp;
    char saved_dirs[W32_DIR_ANZAHL][W32_DIR_LAENGE];
    int saved_handles[RESDATEIEN_ANZAHL];

    Bild_Welt()
    {
        std::memcpy(saved_dirs, W32_Dir_Tabelle, sizeof saved_dirs);
        std::memcpy(saved_handles, Resdateien_Tabelle.handle, sizeof saved_handles);
        for (int slot : {W32_DIR_SPIELERBILDER, W32_DIR_WAPPENBILDER, W32_DIR_MANAGERBILDER}) {
            const std::string d = tmp.path("bilder" + std::to_string(slot));
            std::filesystem::create_directories(d);
            std::snprintf(W32_Dir_Tabelle[slot], W32_DIR_LAENGE, "%s", d.c_str());
        }
        EXPECT_EQ(Team_Arrays_Anlegen(4, 4, -1), 1);
        EXPECT_EQ(Spieler_Arrays_Anlegen(8), 1);
        Bildcache_Leeren();
        Gesicht_Teile_Befreien();
    }
    ~Bild_Welt()
    {
        Bildcache_Leeren();
        Gesicht_Teile_Befreien();
        // Runs before tmp is destroyed, so the files are closed before their directory goes.
        for (int& h : Resdateien_Tabelle.handle)
            if (h >= 0) h = Resf_Schliessen(h);
        std::memcpy(Resdateien_Tabelle.handle, saved_handles, sizeof saved_handles);
        std::memcpy(W32_Dir_Tabelle, saved_dirs, sizeof saved_dirs);
        Spieler_Free();
        Team_Freigeben(1);
    }

    // Resource-table file `datei` with `count` entries; entry e is the picture that
    // `make(e)` gives (NULL: a placeholder).
    void datei(int datei, int count, const std::function<Rastport*(int)>& make)
    {
        Resf_Schreiber w;
        for (int e = 0; e < count; ++e) {
            // Each picture is freed at the end of its pass, so make must return a new one every
            // time.
            Rastport* rp = make(e);
            if (rp)
                Resf_Schreiber_Rastport(&w, rp);
            else
                Resf_Schreiber_Leer(&w);
            Rastport_Befreien(rp);
        }
        const std::string name = tmp.path("res" + std::to_string(datei) + ".res");
        // A failed ASSERT leaves only this function; the calling test runs on.
        ASSERT_EQ(Resf_Schreiber_Speichern(&w, name.c_str()), 1);
        if (Resdateien_Tabelle.handle[datei] >= 0) Resf_Schliessen(Resdateien_Tabelle.handle[datei]);
        Resdateien_Tabelle.handle[datei] = Resf_Oeffnen(name.c_str(), 0);
        ASSERT_GE(Resdateien_Tabelle.handle[datei], 0);
    }

    // Takes at most 36 values; bytes not given are zero, so {255, 0, 0} leaves the other 33 at 0.
    static void farben(int team, std::initializer_list<uint8_t> rgb)
    {
        uint8_t f[36] = {};
        int i = 0;
        for (uint8_t v : rgb) f[i++] = v;
        Team_Zeiger(TEAM_FARBEN, team, f, WRITE);
    }
};

// The caller owns the result, unless datei() gets it through make and frees it.
inline Rastport* solid(int w, int h, uint16_t v)
{
    return make_pattern(w, h, 16, [&](int, int) { return v; });
}

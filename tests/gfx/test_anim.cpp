#include "text_fixture.h"

#include "gfx/anim.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "menu/menue_bildcache.h"
#include "os/os_clock.h"
#include "os/os_clock_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

uint32_t uhr = 0;
uint32_t test_uhr() { return uhr; }

constexpr int DATEI = 5;                        // a table file the tests lend
constexpr int ERSTES = 4000 * (DATEI + 1) + 0;  // picture number of its entry 0

// Ten 2 x 2 frames in colours 101..110 as menu pictures, drawn onto a target of our own.
struct Anim_Umgebung {
    Rastport* alter_bildschirm = Screen_Rastport;
    int alter_slot = Resdateien_Tabelle.handle[DATEI];
    Rp_Guard ziel{text_target(20, 20)};
    std::string name;
    int slot = -1;
    Anim_Umgebung()
    {
        Resf_Schreiber w;
        for (int i = 0; i < 10; ++i) {
            Rastport* rp = text_target(2, 2);
            for (int p = 0; p < 4; ++p) static_cast<uint16_t*>(rp->bitmap->pixels)[p] = static_cast<uint16_t>(101 + i);
            Resf_Schreiber_Rastport(&w, rp);
            Rastport_Befreien(rp);
        }
        name = (std::filesystem::temp_directory_path() / ("tessarol_anim_" + std::to_string(::getpid()) + ".res"))
                   .string();
        Resf_Schreiber_Speichern(&w, name.c_str());
        slot = Resf_Oeffnen(name.c_str(), 0);
        Resdateien_Tabelle.handle[DATEI] = slot;
        Screen_Rastport = ziel.rp;
        Menue_Slave_Rastports_Init();
        Os_Clock_Hook_Setzen(test_uhr);
        uhr = 5000;
    }
    ~Anim_Umgebung()
    {
        Os_Clock_Hook_Setzen(nullptr);
        Menue_Slave_Rastports_Bilder_Befreien();
        Menue_Slave_Rastports_Init();
        Screen_Rastport = alter_bildschirm;
        Resdateien_Tabelle.handle[DATEI] = alter_slot;
        Resf_Schliessen(slot);
        std::filesystem::remove(name);
    }
    // The colour drawn at the slot's place this frame, 0 for none.
    int gezeigt(Anim_Slot* slots, int n, int x, int y)
    {
        std::memset(ziel.rp->bitmap->pixels, 0, ziel.rp->bitmap->raw_size);
        Anim_Zeichnen(slots, n);
        return text_px(ziel.rp, x + 1, y + 1);
    }
};

} // namespace

TEST(Anim, FramesRunToTheLastButOneThenStopOrLoop)
{
    Anim_Umgebung u;
    ASSERT_GE(u.slot, 0);
    Anim_Slot slots[2];
    Anim_Slots_Leeren(slots, 2);
    EXPECT_EQ(slots[0].erstes_bild, -1);
    EXPECT_EQ(Anim_Starten(slots, 2, 3, 4, ERSTES, 10, 100, 0, 0), 0);
    EXPECT_EQ(Anim_Starten(slots, 2, 10, 10, ERSTES, 10, 0, 1, 3), 1);
    EXPECT_EQ(Anim_Starten(slots, 2, 0, 0, ERSTES, 10, 0, 0, 0), -1); // both running

    // Slot 0 steps every 100 ms: frames 0 .. 8, then the slot is free.
    std::vector<int> einmal;
    for (int i = 0; i < 12; ++i) {
        uhr += 100;
        einmal.push_back(u.gezeigt(slots, 1, 3, 4) - 101);
    }
    EXPECT_EQ(einmal, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, -101, -101, -101}));
    EXPECT_FALSE(Anim_Ist_Aktiv(slots, 0));
    EXPECT_EQ(slots[0].erstes_bild, -1);

    // Slot 1 with frame time 0 steps on every drawing and loops back to frame 3.
    std::vector<int> schleife;
    for (int i = 0; i < 16; ++i) schleife.push_back(u.gezeigt(slots + 1, 1, 10, 10) - 101);
    EXPECT_EQ(schleife, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5, 6, 7, 8, 3}));
    EXPECT_TRUE(Anim_Ist_Aktiv(slots, 1));
    EXPECT_EQ(Anim_Get_Frame(slots, 1), 4);

    // Within its frame time a slot shows the same frame.
    EXPECT_EQ(Anim_Starten(slots, 2, 3, 4, ERSTES, 10, 100, 0, 0), 0);
    uhr += 99;
    EXPECT_EQ(u.gezeigt(slots, 1, 3, 4), 101);
    EXPECT_EQ(u.gezeigt(slots, 1, 3, 4), 101);
    uhr += 1;
    EXPECT_EQ(u.gezeigt(slots, 1, 3, 4), 101);
    EXPECT_EQ(u.gezeigt(slots, 1, 3, 4), 102);
}

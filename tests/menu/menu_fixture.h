// A menu screen in the null display: an injected clock, input through the window
// events, a resource file of test pictures in the first slot of the resource-file
// table, and one helper that runs a whole frame of the menus.
#pragma once
#include "season/rangliste.h"
#include "box_capture.h"
#include "club/manager.h"
#include "club/manager_test.h"
#include "club/spieler.h"
#include "club/team.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "menu/menue_bildcache.h"
#include "menu/menue_icon.h"
#include "menu/menue_input.h"
#include "menu/menue_input_test.h"
#include "menu/menue_refresh.h"
#include "menu/menue_scroll.h"
#include "menu/menue_scroll_test.h"
#include "os/os_clock.h"
#include "os/os_clock_test.h"
#include "os/os_video.h"
#include "platform/app.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

namespace menu_test {

inline uint32_t jetzt = 100000;
inline uint32_t uhr() { return jetzt; }

// Pictures of the test resource file, entry i = picture 4000 + i.
enum Bild {
    BILD_HINTERGRUND = 4000,  // 800 x 600
    BILD_KNOPF = 4001,        // 60 x 20, green (4002: the variant, blue)
    BILD_KNOPF_VARIANTE = 4002,
    BILD_AN = 4003,           // 60 x 20, yellow
    BILD_GEDRUECKT = 4004,    // 60 x 20, red
    BILD_LOCH = 4005,         // 40 x 40, white with a transparent 20 x 20 hole
    BILD_KLEIN = 4006,        // 10 x 10, grey
};
constexpr int BILD_ANZAHL = 7;

constexpr uint16_t GRUEN = 0x07E0, BLAU = 0x001F, GELB = 0xFFE0, ROT = 0xF800, WEISS = 0xFFFF, GRAU = 0x8410;

inline uint16_t hintergrund_pixel(int x, int y)
{
    // A dark gradient, so that every icon stands out against it.
    return static_cast<uint16_t>(((y * 8 / 600) << 11) | ((x * 16 / 800) << 5) | 4);
}

inline Rastport* bild_machen(int w, int h, uint16_t (*f)(int, int))
{
    Rastport* rp = Rastport_Erzeugen(w, h, 16, 0, 0);
    auto* p = static_cast<uint16_t*>(rp->bitmap->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p[y * w + x] = f(x, y);
    return rp;
}

// Events received by the test icons' handler, in order.
struct Ereignis {
    int nummer;
    int event;
    bool operator==(const Ereignis&) const = default;
};
inline std::vector<Ereignis> ereignisse;
inline void mitschreiben(Screen_Icon* icon, int event) { ereignisse.push_back({icon->nummer, event}); }
inline int anzahl(int nummer, int event)
{
    int n = 0;
    for (const Ereignis& e : ereignisse)
        if (e.nummer == nummer && e.event == event) ++n;
    return n;
}

struct Menu_Fixture : ::testing::Test {
    Box_Capture capture;
    std::filesystem::path dir;
    int slot = -1;
    // The screen's icons live as long as the fixture, like a screen's static tables.
    std::vector<std::unique_ptr<Screen_Icon>> icons;

    Screen_Icon* neu(const Screen_Icon& vorlage)
    {
        icons.push_back(std::make_unique<Screen_Icon>(vorlage));
        return icons.back().get();
    }
    Screen_Icon* dazu(const Screen_Icon& vorlage)
    {
        Screen_Icon* i = neu(vorlage);
        Menue_Screen_Icon_Hinzufuegen(i);
        return i;
    }

    void SetUp() override
    {
        Os_Clock_Hook_Setzen(uhr);
        jetzt = 100000;
        ASSERT_TRUE(Os_Video_Open("Test", 800, 600));
        ASSERT_EQ(W32_Win_Init_Display(&W32_Win_Display), 1);
        ASSERT_EQ(Rastport_Screen_Init(), 1);
        dir = std::filesystem::temp_directory_path() /
              ("tessarol_menu_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        schreibe_bilder();
        for (int& h : Resdateien_Tabelle.handle) h = -1;
        slot = Resf_Oeffnen((dir / "menue_res.res").c_str(), 0);
        ASSERT_GE(slot, 0);
        Resdateien_Tabelle.handle[0] = slot;

        Team_Globale = Team_Globale_Struct{};
        // Team 1 is the active human club: the icon states live in its manager record.
        ASSERT_EQ(Team_Arrays_Anlegen(2, 2, 0), 1);
        Team_Zeiger(TEAM_MANAGER, 1, W32_Memory_H_New<Manager_Struktur>(1, this), WRITE);
        Team_Globale.aktives_team = 1;
        Manager_Icon_Status_Loeschen();
        for (Hook_Procedure& h : Menue_Hooks) h = Hook_Procedure{};
        Menue_Init();
        Menue_Eingabe_Zuruecksetzen();
        Menue_Scrollbar_Gedaechtnis_Loeschen();
        ereignisse.clear();
        Menue_Hintergrund_Setzen(-1);
        Menue_Rechtsklick_Icon_Setzen(-1);
        // Released buttons, an empty latch, the pointer in a corner.
        ereignis(Os_Event_Type::Mouse_Up, 3, 799, 599);
        App_Mouse_Poll();
        App_Mouse_Buttons();
        App_Mouse_Poll();
        App_Right_Button_Hold = 0;
        App_Left_Button_Hold = 0;
        W32_Win_Wheel = 0;
        frame();
        frame();
        capture.log().clear();
    }

    void TearDown() override
    {
        // Ranking records sized for this test's team table must not reach the next test.
        Rangliste_Free();
        Menue_Alles_Loeschen();
        Menue_Init();
        Menue_Eingabe_Zuruecksetzen();
        for (Screen_Icon*& r : Menue_Registry.nach_nummer) r = nullptr;
        ereignisse.clear();
        Resdateien_Tabelle.handle[0] = -1;
        if (slot >= 0) Resf_Schliessen(slot);
        W32_Win_Release_Display(&W32_Win_Display);
        // The screen's rastport drew into the display just freed: a later test without a
        // display must find none rather than draw into freed memory (a message box of a
        // refused save, say).
        Screen_Rastport = Screen_Rastport_Spiel = nullptr;
        Os_Clock_Hook_Setzen(nullptr);
        Team_Freigeben(1);
        Team_Globale = Team_Globale_Struct{};
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void schreibe_bilder()
    {
        Resf_Schreiber w;
        std::vector<Rastport*> bilder = {
            bild_machen(800, 600, hintergrund_pixel),
            bild_machen(60, 20, [](int, int) { return GRUEN; }),
            bild_machen(60, 20, [](int, int) { return BLAU; }),
            bild_machen(60, 20, [](int, int) { return GELB; }),
            bild_machen(60, 20, [](int, int) { return ROT; }),
            bild_machen(40, 40,
                        [](int x, int y) { return (x >= 10 && x < 30 && y >= 10 && y < 30) ? uint16_t(0) : WEISS; }),
            bild_machen(10, 10, [](int, int) { return GRAU; }),
        };
        for (Rastport* rp : bilder) {
            ASSERT_GE(Resf_Schreiber_Rastport(&w, rp), 0);
            Rastport_Befreien(rp);
        }
        ASSERT_EQ(Resf_Schreiber_Speichern(&w, (dir / "menue_res.res").c_str()), 1);
    }

    static void ereignis(Os_Event_Type typ, int wert, int x, int y)
    {
        Os_Event ev;
        ev.type = typ;
        ev.value = wert;
        ev.x = x;
        ev.y = y;
        Os_Video_Post(ev);
    }

    // One frame of the game: the window events, the frame's pointer sample, the
    // button latch, then the menus' frame step; the clock moves on by ms.
    static void frame(uint32_t ms = 20)
    {
        W32_Win_Pump_Messages();
        W32_Win_Frame_Clock.mouse_x = W32_Win_Mouse_X_Now();
        W32_Win_Frame_Clock.mouse_y = W32_Win_Mouse_Y_Now();
        App_Mouse_Poll();
        Menue_Screen_Frame();
        jetzt += ms;
    }

    static void bewegen(int x, int y) { ereignis(Os_Event_Type::Mouse_Move, 0, x, y); }
    static void druecken(int knopf, int x, int y) { ereignis(Os_Event_Type::Mouse_Down, knopf, x, y); }
    static void loslassen(int knopf, int x, int y) { ereignis(Os_Event_Type::Mouse_Up, knopf, x, y); }
    static void rad(int wert)
    {
        Os_Event ev;
        ev.type = Os_Event_Type::Wheel;
        ev.value = wert;
        Os_Video_Post(ev);
    }

    // The pointer rests on (x, y) (a frame to leave the previous icon, one to choose
    // this one), is pressed for a frame and released (at rx, ry) in the next.
    static void klick(int x, int y, int knopf = 1) { klick_nach(x, y, x, y, knopf); }
    static void klick_nach(int x, int y, int rx, int ry, int knopf = 1)
    {
        bewegen(x, y);
        frame();
        frame();
        druecken(knopf, x, y);
        frame();
        loslassen(knopf, rx, ry);
        frame();
    }

    static uint16_t screen_pixel(int x, int y)
    {
        return static_cast<const uint16_t*>(Screen_Rastport->bitmap->pixels)[y * Screen_Rastport->width + x];
    }
};

// A plain button of generated colour at (x, y).
inline Screen_Icon knopf(int nummer, int x, int y, int w = 40, int h = 20, int pri = 5, uint32_t flags = 1,
                         uint32_t status = 0)
{
    Screen_Icon i;
    i.nummer = static_cast<int16_t>(nummer);
    i.flags = flags;
    i.x = static_cast<int16_t>(x);
    i.y = static_cast<int16_t>(y);
    i.breite = static_cast<int16_t>(w);
    i.hoehe = static_cast<int16_t>(h);
    i.prioritaet = static_cast<int8_t>(pri);
    i.status = status;
    i.farbe = 0x7BEF;
    i.event_handler = mitschreiben;
    return i;
}

} // namespace menu_test

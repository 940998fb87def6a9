// The live results and table windows over a shown match: a goal redraws both with the
// new score and the new order; they are dragged only within the screen above the match
// bar and close on a right click, switching the bar's button off; a knock-out round
// shows its return matches and has no table.
//
// Set TESSAROL_CAPTURE to a directory to get both windows over a plain pitch as
// livefenster.png.
#include "season/tabellen_welt.h"
#include "../screens/spalten.h"

#include "club/club.h"
#include "club/manager.h"
#include "club/manager_test.h"
#include "gfx/blit.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/resf.h"
#include "match/spielfeld.h"
#include "matchview/spielankuendigung_live.h"
#include "matchview/spielankuendigung_test.h"
#include "matchview/spielansicht.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "os/os_png.h"
#include "os/os_video.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> zeilen;

// A printed line without its colour and style codes; every tab stop becomes a "|".
std::string klartext(const std::string& z)
{
    std::string s;
    for (size_t i = 0; i < z.size(); ++i) {
        if (z[i] != '^') {
            s += z[i];
            continue;
        }
        const std::string code = z.substr(i + 1, 2);
        if (code[0] == 'c') {
            i += 6;
        } else if (code == "fe") {
            i += 2;
        } else {
            if (code[0] == 't') s += '|';
            i += 6;
        }
    }
    return s;
}

std::vector<std::string> klar()
{
    std::vector<std::string> v;
    for (const std::string& z : zeilen) v.push_back(klartext(z));
    return v;
}

struct Livefenster : Tabellen_Welt {
    static inline Spielfeld_Daten gezeigt;
    int fonts = -1;
    bool bildschirm = false;

    void SetUp() override
    {
        Tabellen_Welt::SetUp();
        bildschirm = Os_Video_Open("Test", 800, 600) && W32_Win_Init_Display(&W32_Win_Display) == 1 &&
                     Rastport_Screen_Init() == 1;
        ASSERT_TRUE(bildschirm);
        const auto pfad = std::filesystem::path(TESSAROL_BINARY).parent_path() / "work" / "resfile" / "fontres.res";
        fonts = Resf_Oeffnen(pfad.c_str(), 0);
        ASSERT_GE(fonts, 0);
        ASSERT_EQ(Font_Alle_Laden(fonts, 0, FONT_ANZAHL), 1);
        Menue_Init();
        for (Spielansicht_Daten& v : Spielansicht_Fenster) Spielansicht_Fenster_Loeschen(&v);
        // Team 1 is the active human club.
        Team_Zeiger(TEAM_MANAGER, 1, W32_Memory_H_New<Manager_Struktur>(1, this), WRITE);
        Team_Globale.aktives_team = 1;
        Manager_Icon_Status_Loeschen();
        zeilen.clear();
        Spielankuendigung_Livefenster_Text_Hook_Setzen([](int, int, int, const char* z) { zeilen.push_back(z); });
        maus(799, 599, false);
    }
    void TearDown() override
    {
        Spielankuendigung_Livefenster_Schliessen(0);
        Spielankuendigung_Livefenster_Schliessen(1);
        Spielankuendigung_Livefenster_Text_Hook_Setzen(nullptr);
        Spielfeld_Anzeige_Liste_Leeren();
        maus(799, 599, false);
        Menue_Alles_Loeschen();
        Menue_Init();
        for (Screen_Icon*& r : Menue_Registry.nach_nummer) r = nullptr;
        Font_Alle_Befreien();
        if (fonts >= 0) Resf_Schliessen(fonts);
        if (bildschirm) W32_Win_Release_Display(&W32_Win_Display);
        Screen_Rastport = Screen_Rastport_Spiel = nullptr;
        Team_Globale.aktives_team = -1;
        Tabellen_Welt::TearDown();
    }

    // The pointer at (x, y), the left button held or not, as a frame of the game sees it.
    static void maus(int x, int y, bool links)
    {
        Os_Event ev;
        ev.type = links ? Os_Event_Type::Mouse_Down : Os_Event_Type::Mouse_Up;
        ev.value = 1;
        ev.x = x;
        ev.y = y;
        Os_Video_Post(ev);
        W32_Win_Pump_Messages();
        W32_Win_Frame_Clock.mouse_x = W32_Win_Mouse_X_Now();
        W32_Win_Frame_Clock.mouse_y = W32_Win_Mouse_Y_Now();
        // The frame takes the press latch, so that only a held button counts.
        App_Mouse_Poll();
        App_Mouse_Buttons();
    }

    // The shown match: today's match of the competition, home and away as given.
    static void zeigen(int wettbewerb, int heim, int gast, int minute)
    {
        std::memset(&gezeigt, 0, sizeof gezeigt);
        gezeigt.wettbewerb = wettbewerb;
        gezeigt.team[0] = heim;
        gezeigt.team[1] = gast;
        gezeigt.minute = static_cast<int16_t>(minute);
        Spielfeld_Anzeige_Liste_Leeren();
        Spielfeld_Anzeige_Hinzufuegen(&gezeigt, 0);
        ASSERT_EQ(Spielfeld_Get_Angezeigtes_Spiel(), &gezeigt);
    }

    // The three-point league on its second matchday: 1-2 2:0 and 3-4 2:1 played, 3-1 and
    // 4-2 kicked off and goalless so far.
    static void liga()
    {
        starten(T_LIGA, {1, 2, 3, 4});
        plan(T_LIGA, 1, 4, 3, 1);
        spiel(T_LIGA, 0, 0, 0, 1, 2, 2, 0);
        spiel(T_LIGA, 0, 0, 1, 3, 4, 2, 1);
        live(T_LIGA, 1, 0, 3, 1, {});
        live(T_LIGA, 1, 1, 4, 2, {});
        Wettbewerb_Rec(T_LIGA)->spieltag = 1;
        zeigen(T_LIGA, 3, 1, 20);
    }

    static void tor(int wettbewerb, int runde, int index, bool heim, int minute)
    {
        const int h = Spiele_Lock(wettbewerb, runde, 0, index);
        ASSERT_GT(h, 0);
        Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR | (heim ? SPIEL_EREIGNIS_HEIM : 0u), minute, -1, -1);
        Spiele_Unlock(h);
    }

    static Screen_Icon* icon(int nummer) { return Menue_Screen_Icon_Aus_Nummer(nummer); }
    static bool offen(int nummer) { return Menue_Screen_Icon_Ist_Vorhanden(nummer) != 0; }
    // One frame of both windows' steps.
    static void frame()
    {
        if (Screen_Icon* i = icon(LIVE_TABELLE_RAHMEN); i && offen(LIVE_TABELLE_RAHMEN))
            i->draw_handler(i, i->x, i->y, 0);
        if (Screen_Icon* i = icon(LIVE_ERGEBNISSE_RAHMEN); i && offen(LIVE_ERGEBNISSE_RAHMEN))
            i->draw_handler(i, i->x, i->y, 0);
    }
};

// Both windows open over the shown match; the frames after it leave them as they are
// until a goal marks them; then each redraws once with the new score and order.
TEST_F(Livefenster, AGoalRedrawsTheResultsAndTheTableWithTheNewOrder)
{
    liga();
    ASSERT_EQ(Spielankuendigung_Livefenster_Oeffnen(0), 1);
    ASSERT_EQ(Spielankuendigung_Livefenster_Oeffnen(1), 1);
    for (int n : {LIVE_TABELLE_RAHMEN, LIVE_TABELLE_INHALT, LIVE_ERGEBNISSE_RAHMEN, LIVE_ERGEBNISSE_INHALT})
        EXPECT_TRUE(offen(n)) << n;
    EXPECT_EQ(icon(LIVE_TABELLE_RAHMEN)->hoehe, 4 * 8 + 2);
    EXPECT_EQ(icon(LIVE_ERGEBNISSE_RAHMEN)->hoehe, 2 * 8 + 2);
    EXPECT_EQ(klar(), (std::vector<std::string>{
                          "|1.|(|1.)|Verein A|4|2",
                          "|2.|(|2.)|Verein C|4|1",
                          "|3.|(|3.)|Verein D|1|-1",
                          "|4.|(|4.)|Verein B|1|-2",
                          "|Verein C|-|Verein A |0|:|0",
                          "|Verein D|-|Verein B |0|:|0",
                      }));
    // The active manager's club in its own colour.
    EXPECT_EQ(zeilen[0].rfind("^c61261", 0), 0u) << zeilen[0];
    EXPECT_EQ(zeilen[1].rfind("^c57115", 0), 0u) << zeilen[1];

    // The minute's check, then nothing new: nothing is drawn again.
    frame();
    zeilen.clear();
    frame();
    frame();
    EXPECT_TRUE(zeilen.empty());

    // Club 3 scores at home against club 1; the engine marks the windows.
    tor(T_LIGA, 1, 0, true, 23);
    frame();
    EXPECT_TRUE(zeilen.empty()) << "unmarked, the windows wait";
    Spielankuendigung_Livefenster_Aktualisieren();
    frame();
    EXPECT_EQ(klar(), (std::vector<std::string>{
                          "|1.|(|2.)|Verein C|6|2",
                          "|2.|(|1.)|Verein A|3|1",
                          "|3.|(|3.)|Verein D|1|-1",
                          "|4.|(|4.)|Verein B|1|-2",
                          "|Verein C|-|Verein A |1|:|0",
                          "|Verein D|-|Verein B |0|:|0",
                      }));
    zeilen.clear();
    frame();
    EXPECT_TRUE(zeilen.empty()) << "one redraw per goal";

    // A new minute of the shown match brings the other matches' scores as well.
    tor(T_LIGA, 1, 1, false, 24);
    gezeigt.minute = 24;
    frame();
    ASSERT_EQ(zeilen.size(), 6u);
    EXPECT_EQ(klartext(zeilen[5]), "|Verein D|-|Verein B |0|:|1");

    if (const char* dir = std::getenv("TESSAROL_CAPTURE")) {
        // A plain pitch under the windows, then the windows as the menus' frame draws them.
        Blit_Fill(Screen_Rastport, 0, 0, 800, 600, 0x2CC5, nullptr);
        for (int n : {LIVE_TABELLE_RAHMEN, LIVE_ERGEBNISSE_RAHMEN, LIVE_TABELLE_INHALT, LIVE_ERGEBNISSE_INHALT})
            Menue_Icon_Blit(icon(n));
        Os_Png_Write((std::filesystem::path(dir) / "livefenster.png").string(),
                     static_cast<const uint16_t*>(Screen_Rastport->bitmap->pixels), 800, 600, false);
    }
}

// Dragged, a window follows the pointer but stays whole on the screen above the match
// bar, and stays where it was let go; a right click closes it and switches its bar
// button off, and it opens again where it was.
TEST_F(Livefenster, WindowsStayOnTheScreenAndCloseOnARightClick)
{
    liga();
    struct Fall {
        int ergebnisse, rahmen, inhalt, knopf, breite, hoehe;
    };
    for (const Fall& f : {Fall{1, LIVE_ERGEBNISSE_RAHMEN, LIVE_ERGEBNISSE_INHALT, 720, 186, 18},
                          Fall{0, LIVE_TABELLE_RAHMEN, LIVE_TABELLE_INHALT, 719, 164, 34}}) {
        SCOPED_TRACE(f.rahmen);
        Manager_Icon_Button_An_Aus(1, f.knopf, 1);
        ASSERT_EQ(Spielankuendigung_Livefenster_Oeffnen(f.ergebnisse), 1);
        Screen_Icon* rahmen = icon(f.rahmen);
        Screen_Icon* inhalt = icon(f.inhalt);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_NE(inhalt, nullptr);
        EXPECT_EQ(rahmen->breite, f.breite);
        EXPECT_EQ(rahmen->hoehe, f.hoehe);
        // Grabbed 10, 5 into the window.
        maus(rahmen->x + 10, rahmen->y + 5, true);
        inhalt->event_handler(inhalt, MENUE_EVENT_MAUS_REIN);
        struct Ziel {
            int maus_x, maus_y, x, y;
        };
        for (const Ziel& z : {Ziel{-500, 2000, 0, 565 - f.hoehe}, Ziel{5000, -100, 800 - f.breite, 31},
                              Ziel{310, 205, 300, 200}}) {
            maus(z.maus_x, z.maus_y, true);
            frame();
            EXPECT_EQ(rahmen->x, z.x) << z.maus_x << "," << z.maus_y;
            EXPECT_EQ(rahmen->y, z.y) << z.maus_x << "," << z.maus_y;
            EXPECT_EQ(inhalt->x, rahmen->x);
            EXPECT_EQ(inhalt->y, rahmen->y);
        }
        // Let go away from the window: it stays where it is.
        maus(700, 500, false);
        frame();
        maus(600, 100, false);
        frame();
        EXPECT_EQ(rahmen->x, 300);
        EXPECT_EQ(rahmen->y, 200);

        inhalt->event_handler(inhalt, MENUE_EVENT_RECHTSKLICK);
        EXPECT_FALSE(offen(f.rahmen));
        EXPECT_FALSE(offen(f.inhalt));
        EXPECT_EQ(Manager_Icon_Button_Lesen(1, f.knopf), 0);
        ASSERT_EQ(Spielankuendigung_Livefenster_Oeffnen(f.ergebnisse), 1);
        EXPECT_EQ(icon(f.rahmen)->x, 300);
        EXPECT_EQ(icon(f.rahmen)->y, 200);
        Spielankuendigung_Livefenster_Schliessen(f.ergebnisse);
        EXPECT_FALSE(offen(f.rahmen));
    }
}

// Every club named with the widest club name of the data: in both windows each name ends
// before the column after it and nothing runs past the window's edge.
TEST_F(Livefenster, TheLongestClubNamesStayInTheirColumns)
{
    const std::string verein =
        screen_test::breitester(screen_test::daten_werte("1_team.cfg", "NAME"), Util_Get_Font(5));
    ASSERT_GT(verein.size(), 12u);
    liga();
    for (int t : {1, 2, 3, 4}) Team_String(TEAM_NAME, t, verein.c_str(), WRITE);
    Spielankuendigung_Livefenster_Text_Hook_Setzen(
        [](int font, int x, int y, const char* z) { screen_test::laeufe_sammeln(Util_Get_Font(font), z, x, y); });
    for (int fenster : {0, 1}) {
        screen_test::laeufe.clear();
        ASSERT_EQ(Spielankuendigung_Livefenster_Oeffnen(fenster), 1);
        screen_test::spalten_pruefen(fenster ? "Ergebnisse" : "Tabelle", 4, fenster ? 186 : 164);
        Spielankuendigung_Livefenster_Schliessen(fenster);
    }
}

// A knock-out round shows each tie's return match with its own home club first, counts
// the first period's goals apart, and has no table to open; without a shown match
// nothing opens.
TEST_F(Livefenster, AKnockOutRoundShowsItsReturnMatchesAndNoTable)
{
    starten(T_KO, {5, 6, 7, 8});
    plan(T_KO, 1, 4, 2, 2);
    Wettbewerb_Struktur& w = *Wettbewerb_Rec(T_KO);
    w.halbzeit_laenge = 45;
    w.spieltag = 0;
    // 5-6: 2:1 with goals at 10 (home), 44 (away) and 80 (home); the return match 6-5 1:1.
    live(T_KO, 0, 0, 5, 6, {10, -44, 80});
    spiel(T_KO, 0, 1, 0, 6, 5, 1, 1);
    live(T_KO, 0, 1, 7, 8, {});

    Spielankuendigung_Ergebnisse e;
    ASSERT_EQ(Spielankuendigung_Ergebnisse_Holen(T_KO, -1, &e), 2);
    EXPECT_EQ(e.runde, 0);
    const Spielankuendigung_Ergebniszeile& z = e.zeile[0];
    EXPECT_EQ(z.heim, 5);
    EXPECT_EQ(z.gast, 6);
    EXPECT_EQ(z.tore[0][0], 2);
    EXPECT_EQ(z.tore[0][1], 1);
    EXPECT_EQ(z.halbzeit[0][0], 1);
    EXPECT_EQ(z.halbzeit[0][1], 1);
    EXPECT_EQ(z.tore[1][0], 1);
    EXPECT_EQ(z.tore[1][1], 1);
    EXPECT_EQ(e.zeile[1].tore[1][0], -1) << "no return match stored";

    zeigen(T_KO, 5, 6, 80);
    ASSERT_EQ(Spielankuendigung_Livefenster_Oeffnen(1), 1);
    EXPECT_EQ(klar(), (std::vector<std::string>{"|Verein F|-|Verein E |1|:|1", "|Verein G|-|Verein H |0|:|0"}));

    Spielankuendigung_Tabellenzeilen t;
    EXPECT_EQ(Spielankuendigung_Tabelle_Holen(T_KO, 1, &t), 0);
    EXPECT_EQ(Spielankuendigung_Livefenster_Oeffnen(0), 0);
    EXPECT_FALSE(offen(LIVE_TABELLE_RAHMEN));

    Spielankuendigung_Livefenster_Schliessen(1);
    Spielfeld_Anzeige_Liste_Leeren();
    EXPECT_EQ(Spielankuendigung_Livefenster_Oeffnen(1), 0) << "no match is shown";
    EXPECT_FALSE(offen(LIVE_ERGEBNISSE_RAHMEN));
}

} // namespace

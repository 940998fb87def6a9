// The pages after a match day on the game's own page pictures, an injected clock and a
// scripted mouse: the page size rule, the result page and then the table page of one
// match day paged and closed by clicks, the winner page, and the closing click used up
// so that the screen opening after a page does not receive it.
#include "game/ablauf_test.h"
#include "menu/menu_fixture.h"
#include "menu/shell_fixture.h"

#include "club/manager.h"
#include "club/team.h"
#include "gfx/blit.h"
#include "gfx/gfx.h"
#include "gfx/resdateien.h"
#include "gfx/rastport.h"
#include "gfx/resf.h"
#include "match/spieltag.h"
#include "matchview/spielankuendigung.h"
#include "matchview/spielankuendigung_test.h"
#include "matchview/spielankuendigung_live.h"
#include "matchview/spielankuendigung_seite.h"
#include "matchview/spielankuendigung_seite_test.h"
#include "menu/menue_icon.h"
#include "menu/texte.h"
#include "os/os_png.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/news.h"
#include "season/season.h"
#include "season/wettbewerb.h"
#include "season/wettbewerbconfig.h"
#include "season/wettbewerbconfig_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

using menu_test::jetzt;

constexpr int LIGA = WETTBEWERB_ERSTE_ID;
constexpr int TEAMS = 26;

int tabellen_zeilen = 25;
int ergebnis_zeilen = 7;
bool mit_rueckspiel = false;

// Rows as the competitions would give them: club k on place k, every match 2:1.
int zeilen(int seite, Spielankuendigung_Ergebnisse* e, Spielankuendigung_Tabellenzeilen* t)
{
    if (seite == SEITE_TABELLE) {
        t->wettbewerb = LIGA;
        t->anzahl = tabellen_zeilen;
        for (int i = 0; i < tabellen_zeilen; ++i) {
            Spielankuendigung_Tabellenzeile& z = t->zeile[i];
            z.team = 1 + i;
            z.spiele = 3;
            z.punkte = 9 - i / 3;
            z.tore = 8 - i / 4;
            z.gegentore = 2 + i / 5;
            z.differenz = z.tore - z.gegentore;
            z.vorher = i == 4 ? -1 : (i % 3 == 0 ? i + 2 : i + 1);
        }
        return tabellen_zeilen;
    }
    e->wettbewerb = LIGA;
    e->anzahl = ergebnis_zeilen;
    for (int i = 0; i < ergebnis_zeilen; ++i) {
        Spielankuendigung_Ergebniszeile& z = e->zeile[i];
        z.heim = 1 + 2 * i;
        z.gast = 2 + 2 * i;
        z.tore[0][0] = 2;
        z.tore[0][1] = 1;
        z.halbzeit[0][0] = 1;
        z.halbzeit[0][1] = 0;
        if (mit_rueckspiel) {
            z.tore[1][0] = 0;
            z.tore[1][1] = 3;
            z.ko_sieger = z.gast;
        }
    }
    return ergebnis_zeilen;
}

struct Zeile {
    int font, y;
    std::string text;
};
std::vector<Zeile> gedruckt;

// The page texts the tests read, in place of the screen-text files.
struct Text {
    int section, n;
    const char* text;
};
constexpr Text TEXTE[] = {
    {TEXT_REST_QUILLE, 138, "Tore"},       {TEXT_REST_QUILLE, 146, "Platz"},     {TEXT_REST_QUILLE, 147, "Verein"},
    {TEXT_REST_QUILLE, 148, "Punkte"},     {TEXT_REST_QUILLE, 149, "Diff."},     {TEXT_REST_QUILLE, 152, "Schliessen"},
    {TEXT_REST_QUILLE, 153, "Begegnung"},  {TEXT_REST_QUILLE, 154, "Ergebnis"},  {TEXT_REST_QUILLE, 155, "Hinspiel"},
    {TEXT_REST_QUILLE, 156, "Halbzeit"},   {TEXT_OPTIONEN_SCREEN, 28, "Siegerehrung"},
};

struct Seiten : menu_test::Menu_Fixture {
    int quille = -1, wappen = -1;
    const char* alt[std::size(TEXTE)] = {};

    void SetUp() override
    {
        Menu_Fixture::SetUp();
        Team_Freigeben(1);
        ASSERT_EQ(Team_Arrays_Anlegen(TEAMS + 1, TEAMS + 1, 0), 1);
        for (int t : {1, 2}) Team_Zeiger(TEAM_MANAGER, t, W32_Memory_H_New<Manager_Struktur>(1, this), WRITE);
        for (int t = 1; t <= TEAMS; ++t) {
            char n[32];
            std::snprintf(n, sizeof n, "Verein %c%c", 'A' + (t - 1) % 26, 'a' + (t * 7) % 26);
            Team_String(TEAM_NAME, t, n, WRITE);
        }
        Team_Globale.aktives_team = 1;
        Kalender_Init(nullptr);
        Kalender_Set_Saison(0);
        Wettbewerb_Config_Zuruecksetzen();
        ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
        Wettbewerb_Vorlage_Setzen(0);
        Wettbewerb_Array[0].id = LIGA;
        Wettbewerb_Array[0].teams = TEAMS;
        std::snprintf(Wettbewerb_Array[0].name, sizeof Wettbewerb_Array[0].name, "Landesliga");
        quille = Resf_Oeffnen(shell_test::resfile("quille_res.res").c_str(), 0);
        ASSERT_GE(quille, 0);
        Resdateien_Tabelle.handle[3] = quille;
        wappen = Resf_Oeffnen(shell_test::resfile("wappen.res").c_str(), 0);
        Resdateien_Tabelle.handle[RESDATEI_WAPPEN] = wappen;
        const int fonts = Resf_Oeffnen(shell_test::resfile("fontres.res").c_str(), 0);
        ASSERT_GE(fonts, 0);
        ASSERT_EQ(Font_Alle_Laden(fonts, 0, FONT_ANZAHL), 1);
        Resf_Schliessen(fonts);
        for (size_t i = 0; i < std::size(TEXTE); ++i) {
            alt[i] = Screen_Texte[TEXTE[i].section][TEXTE[i].n];
            Screen_Texte[TEXTE[i].section][TEXTE[i].n] = TEXTE[i].text;
        }
        News_Optionen_Vorgabe();
        Spielankuendigung_Zuruecksetzen();
        tabellen_zeilen = 25;
        ergebnis_zeilen = 7;
        mit_rueckspiel = false;
        gedruckt.clear();
        Spielankuendigung_Seite_Zeilen_Hook_Setzen(zeilen);
        Spielankuendigung_Seite_Text_Hook_Setzen(
            [](int f, int, int y, const char* t) { gedruckt.push_back({f, y, t}); });
    }
    void TearDown() override
    {
        Spielankuendigung_Seite_Zeilen_Hook_Setzen(nullptr);
        Spielankuendigung_Seite_Text_Hook_Setzen(nullptr);
        Spielankuendigung_Zuruecksetzen();
        for (size_t i = 0; i < std::size(TEXTE); ++i) Screen_Texte[TEXTE[i].section][TEXTE[i].n] = alt[i];
        Resdateien_Tabelle.handle[3] = -1;
        Resdateien_Tabelle.handle[RESDATEI_WAPPEN] = -1;
        if (quille >= 0) Resf_Schliessen(quille);
        if (wappen >= 0) Resf_Schliessen(wappen);
        Font_Alle_Befreien();
        Wettbewerb_Free();
        Wettbewerb_Config_Zuruecksetzen();
        Kalender_Free();
        Menu_Fixture::TearDown();
    }
    // What the match day queues for club 1 after its match: the round's results and the
    // table, each with the day's payload.
    static void spieltag_ende(std::initializer_list<int> arten)
    {
        Spieltag_Ergebnis_Daten d{};
        d.team[0] = 1;
        d.team[1] = 2;
        d.tore[0] = 2;
        d.tore[1] = 1;
        d.wettbewerb = LIGA;
        Spielankuendigung_Daten_Setzen(LIGA, 1, 2, 0, 0, 0, &d);
        for (int art : arten) ASSERT_TRUE(Spielankuendigung_In_Buffer(art, 1 * 50 + (art == 5 ? 7 : art == 6 ? 6 : 5)));
    }
    // One frame of the game loop around the announcements: a page holds the loop in its
    // run state and only the menus run; otherwise the announcement steps.
    static void schritt()
    {
        if (!Spielankuendigung_Ergebnisfenster_Offen()) Spielankuendigung_Ablauf(jetzt);
        frame();
    }
    static void warten(int n)
    {
        for (int i = 0; i < n; ++i) schritt();
    }
    static void klicken(int x, int y, int knopf = 1)
    {
        bewegen(x, y);
        warten(2);
        druecken(knopf, x, y);
        schritt();
        loslassen(knopf, x, y);
        warten(2);
    }
    static bool aus(int nummer)
    {
        const Screen_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
        return i && (i->status & ICON_DEAKTIVIERT);
    }
    static int blatt_erste() { return Spielankuendigung_Seite_Blatt()->erste; }
    void festhalten(const char* name)
    {
        if (const char* dir = std::getenv("TESSAROL_CAPTURE")) {
            const auto* px = static_cast<const uint16_t*>(Screen_Rastport->bitmap->pixels);
            EXPECT_TRUE(Os_Png_Write(std::string(dir) + "/" + name + ".png", px, 800, 600, false));
        }
    }
    static bool gedruckt_mit(const std::string& teil)
    {
        for (const Zeile& z : gedruckt)
            if (z.text.find(teil) != std::string::npos) return true;
        return false;
    }
};

TEST(Seitengroesse, TheLastPageComesOutFullest)
{
    struct Fall {
        int gesamt, maximum, groesse;
    };
    for (const Fall f : {Fall{0, 20, 0}, Fall{7, 10, 7}, Fall{9, 20, 9}, Fall{10, 10, 10}, Fall{18, 20, 18},
                         Fall{25, 20, 12}, Fall{23, 10, 7}, Fall{40, 20, 20}, Fall{21, 20, 7}})
        EXPECT_EQ(Spielankuendigung_Seitengroesse(f.gesamt, f.maximum), f.groesse) << f.gesamt << "/" << f.maximum;
}

// After a match day: the result page first (run state 17), with 7 matches on one page,
// then a click anywhere ends it and the table page follows (run state 18): 25 places in
// pages of 12 starting at rows 0, 12 and 24; a right click closes it and the queue is done.
TEST_F(Seiten, ResultsThenTablePagedAndClosedByClicks)
{
    spieltag_ende({ANKUENDIGUNG_ERGEBNISSE, ANKUENDIGUNG_TABELLE});
    ASSERT_TRUE(Spielankuendigung_Aus_Buffer(jetzt));
    EXPECT_EQ(Kalender_Get_Runmodus(), RM_ERGEBNISSE);
    ASSERT_TRUE(Spielankuendigung_Tabellenseite_Offen());
    warten(2);
    EXPECT_EQ(Spielankuendigung_Seite_Blatt()->groesse, 7);
    EXPECT_TRUE(aus(1706));
    EXPECT_TRUE(aus(1707));
    // The rows: 7 matches from y (10 - 7) * 38 / 2 + 125 - 10 + 1 + 40, 38 apart.
    std::vector<int> ys;
    for (const Zeile& z : gedruckt)
        if (z.font == 2 && z.text.find("^tz0297-") != std::string::npos) ys.push_back(z.y);
    ASSERT_GE(ys.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(ys[i], 213 + 38 * i) << i;
    EXPECT_TRUE(gedruckt_mit("^c61261^tl0076Verein A"));  // a human manager's club
    festhalten("seite_ergebnisse");

    klicken(100, 300);  // anywhere on the page: the next step already shows the table
    EXPECT_TRUE(capture.logged("--> SPIELANKUENDIGUNG ENDE3!"));
    warten(2);
    EXPECT_EQ(Kalender_Get_Runmodus(), RM_TABELLE);
    ASSERT_TRUE(Spielankuendigung_Tabellenseite_Offen());
    EXPECT_EQ(Spielankuendigung_Aktuell()->art, ANKUENDIGUNG_TABELLE);
    EXPECT_EQ(Spielankuendigung_Seite_Blatt()->groesse, 12);
    EXPECT_TRUE(aus(1706));
    EXPECT_FALSE(aus(1707));
    gedruckt.clear();
    warten(1);
    EXPECT_TRUE(gedruckt_mit(" ^c50744 ^tz0110Platz^tz0235Verein^tz0443Punkte^tz0543Diff.^tz0650Tore"));
    EXPECT_TRUE(gedruckt_mit("^fb0013^tr00901^fe.^tl0093("));
    EXPECT_TRUE(gedruckt_mit("^tr0165-- )"));  // place 5 had no place before
    festhalten("seite_tabelle");

    const int weiter_x = 377 + 10, weiter_y = 527 + 10, zurueck_x = 333 + 10;
    for (int erwartet : {12, 24, 24}) {
        klicken(weiter_x, weiter_y);
        EXPECT_EQ(blatt_erste(), erwartet);
    }
    EXPECT_TRUE(aus(1707));
    EXPECT_FALSE(aus(1706));
    gedruckt.clear();
    warten(1);
    // The last page holds one row: place 25.
    int zeilen_gezeigt = 0;
    for (const Zeile& z : gedruckt) zeilen_gezeigt += z.font == 11 && z.text.find("^tl0205") != std::string::npos;
    EXPECT_EQ(zeilen_gezeigt, 1);
    EXPECT_TRUE(gedruckt_mit("^tr009025^fe."));
    for (int erwartet : {12, 0}) {
        klicken(zurueck_x, weiter_y);
        EXPECT_EQ(blatt_erste(), erwartet);
    }
    EXPECT_TRUE(aus(1706));

    klicken(600, 200, 2);  // a right click goes to the close button
    EXPECT_FALSE(Spielankuendigung_Tabellenseite_Offen());
    warten(3);
    EXPECT_TRUE(Spielankuendigung_Buffer_Leer());
    EXPECT_FALSE(Spielankuendigung_Ergebnisfenster_Offen());
}

// The same pages under the game loop: the running day's announcement step opens the
// result page, and the loop keeps the page's run state, in which only the menus run, until
// the click that ends it; the table page follows the same way, then the day runs on.
TEST_F(Seiten, TheGameLoopStaysOnEachPageUntilItsClick)
{
    Ablauf_Schleife_Zuruecksetzen();
    Kalender_Init(nullptr);
    spieltag_ende({ANKUENDIGUNG_ERGEBNISSE, ANKUENDIGUNG_TABELLE});
    auto schleife = [](int n) {
        for (int i = 0; i < n; ++i) {
            W32_Win_Pump_Messages();
            W32_Win_Frame_Clock.mouse_x = W32_Win_Mouse_X_Now();
            W32_Win_Frame_Clock.mouse_y = W32_Win_Mouse_Y_Now();
            jetzt += 20;
            Kalender_Hauptschleife();
        }
    };
    auto klick_schleife = [&](int x, int y) {
        bewegen(x, y);
        schleife(2);
        druecken(1, x, y);
        schleife(1);
        loslassen(1, x, y);
        schleife(3);  // the page closes, the running day comes back, the next entry starts
    };
    // A page's run state with no page on screen: the next frame is the running day's.
    ASSERT_EQ(Kalender_Set_Runmodus(RM_ERGEBNISSE), 1);
    schleife(2);
    ASSERT_TRUE(Spielankuendigung_Tabellenseite_Offen());
    EXPECT_EQ(Spielankuendigung_Aktuell()->art, ANKUENDIGUNG_ERGEBNISSE);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Kalender_Get_Runmodus(), RM_ERGEBNISSE) << i;
        schleife(1);
    }
    klick_schleife(100, 300);
    EXPECT_TRUE(capture.logged("--> SPIELANKUENDIGUNG ENDE3!"));
    ASSERT_TRUE(Spielankuendigung_Tabellenseite_Offen());
    EXPECT_EQ(Spielankuendigung_Aktuell()->art, ANKUENDIGUNG_TABELLE);
    EXPECT_EQ(Kalender_Get_Runmodus(), RM_TABELLE);
    klick_schleife(100, 300);
    EXPECT_FALSE(Spielankuendigung_Ergebnisfenster_Offen());
    EXPECT_TRUE(Spielankuendigung_Buffer_Leer());
    EXPECT_EQ(Kalender_Get_Runmodus(), RM_TAG);
    Ablauf_Schleife_Zuruecksetzen();
}

// The crests of the result rows stay inside the sheet: right of where the column heads'
// band starts and below its frame. The crests are what a frame drawn without the crests
// file lacks; the band is found by its own picture's pixels.
TEST_F(Seiten, TheResultRowsCrestsStayBelowTheBandAndInsideTheSheet)
{
    spieltag_ende({ANKUENDIGUNG_ERGEBNISSE});
    ASSERT_TRUE(Spielankuendigung_Aus_Buffer(jetzt));
    Resdateien_Tabelle.handle[RESDATEI_WAPPEN] = -1;
    warten(2);
    ASSERT_TRUE(Spielankuendigung_Tabellenseite_Offen());
    const auto* px = static_cast<const uint16_t*>(Screen_Rastport->bitmap->pixels);
    const std::vector<uint16_t> ohne(px, px + 800 * 600);
    Resdateien_Tabelle.handle[RESDATEI_WAPPEN] = wappen;
    warten(1);
    const std::vector<uint16_t> mit(px, px + 800 * 600);
    int links = 800, oben = 600, anzahl = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (mit[y * 800 + x] != ohne[y * 800 + x]) {
                ++anzahl;
                links = std::min(links, x);
                oben = std::min(oben, y);
            }
    ASSERT_GT(anzahl, 0) << "the crests were drawn";

    auto* gepackt = static_cast<Rastport*>(Resf_Laden(quille, 166, 16, nullptr));
    ASSERT_NE(gepackt, nullptr);
    Rastport* band = Rastport_Erzeugen(gepackt->width, gepackt->height, 16, 0, 0);
    ASSERT_TRUE(band && band->bitmap);
    std::memset(band->bitmap->pixels, 0, static_cast<size_t>(band->width) * band->height * 2);
    Blit_Draw(gepackt, 0, 0, gepackt->width, gepackt->height, band, 0, 0, Blit_Preset[0]);
    Rastport_Befreien(gepackt);
    const auto* bp = static_cast<const uint16_t*>(band->bitmap->pixels);
    const int spalte = 450 - 36;  // a column of the band between the heads' texts
    int unten = -1;               // the band's last row with a pixel of its own
    for (int by = 0; by < band->height; ++by)
        if (bp[by * band->width + spalte] != 0) unten = by;
    int band_y = -1;
    for (int y = 0; y + band->height <= 600 && band_y < 0; ++y) {
        bool passt = true;
        for (int by = 0; by < band->height && passt; ++by) {
            const uint16_t b = bp[by * band->width + spalte];
            passt = b == 0 || mit[(y + by) * 800 + 450] == b;
        }
        if (passt && bp[unten * band->width + spalte] == mit[(y + unten) * 800 + 450]) band_y = y;
    }
    const int breite = band->width;
    Rastport_Befreien(band);
    ASSERT_GE(band_y, 0) << "the band is on the page";
    EXPECT_GT(oben, band_y + unten) << "a crest reaches into the band's frame";
    EXPECT_GE(links, 36) << "a crest sticks out left of the sheet";
    EXPECT_LT(links, 36 + breite);
}

// A round with return matches shows them in their own order, the first leg beside them.
TEST_F(Seiten, ReturnMatchesAreShownInTheirOwnOrder)
{
    mit_rueckspiel = true;
    ergebnis_zeilen = 2;
    spieltag_ende({ANKUENDIGUNG_ERGEBNISSE});
    ASSERT_TRUE(Spielankuendigung_Aus_Buffer(jetzt));
    warten(1);
    // Club 2 (the pair's away club, the return match's home side) first, 0:3, then the first leg 1:2.
    EXPECT_TRUE(gedruckt_mit("^tl0345Verein Ah ^c57115^tz05900^tz0605:^tz06203"));
    EXPECT_TRUE(gedruckt_mit("^tl0076Verein Bo^tz0297-"));
    EXPECT_TRUE(gedruckt_mit("^c57115^tz0717( 1^tz0735:^tz07532 )"));
    EXPECT_TRUE(gedruckt_mit("^tz0297Begegnung^tz0605Ergebnis^tz0735Hinspiel"));
}

// Nothing to show: no page, and the announcement ends in its next step.
TEST_F(Seiten, AnEmptyRoundOpensNoPage)
{
    ergebnis_zeilen = 0;
    spieltag_ende({ANKUENDIGUNG_ERGEBNISSE});
    ASSERT_TRUE(Spielankuendigung_Aus_Buffer(jetzt));
    EXPECT_FALSE(Spielankuendigung_Tabellenseite_Offen());
    EXPECT_FALSE(Spielankuendigung_Ergebnisfenster_Offen());
    warten(2);
    EXPECT_TRUE(Spielankuendigung_Buffer_Leer());
}

// The winner page: run state 24, ended by a click; the click is the page's, so a
// button of the next screen under the pointer does not receive it.
TEST_F(Seiten, TheWinnerPageEndsWithAClickThatStaysItsOwn)
{
    Spielankuendigung_Daten_Setzen(LIGA, 1, -1, -1, 0, 0, nullptr);
    ASSERT_TRUE(Spielankuendigung_In_Buffer(ANKUENDIGUNG_SIEGER, 55));
    ASSERT_TRUE(Spielankuendigung_Aus_Buffer(jetzt));
    EXPECT_EQ(Kalender_Get_Runmodus(), RM_SIEGER);
    EXPECT_TRUE(Spielankuendigung_Ergebnisfenster_Offen());
    gedruckt.clear();
    warten(2);
    EXPECT_TRUE(gedruckt_mit("^c65535^tz0417Verein Ah"));
    // The title keeps one space before the year.
    EXPECT_TRUE(gedruckt_mit("^tz0417Siegerehrung Landesliga "));
    EXPECT_FALSE(gedruckt_mit("Landesliga  "));
    festhalten("seite_sieger");

    // The click closes the page; the next screen has a button where the pointer is,
    // which must not take the same click.
    bewegen(400, 300);
    warten(2);
    druecken(1, 400, 300);
    warten(2);
    loslassen(1, 400, 300);
    schritt();
    EXPECT_FALSE(Spielankuendigung_Ergebnisfenster_Offen());
    EXPECT_TRUE(capture.logged("--> SPIELANKUENDIGUNG ENDE4!"));
    dazu(menu_test::knopf(3000, 380, 290, 40, 20, 20));
    warten(3);
    EXPECT_EQ(menu_test::anzahl(3000, MENUE_EVENT_KLICK), 0);
    // A new click does reach it.
    klick(400, 300);
    EXPECT_EQ(menu_test::anzahl(3000, MENUE_EVENT_KLICK), 1);
}

} // namespace

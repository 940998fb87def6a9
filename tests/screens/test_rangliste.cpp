// The rankings screen's rules as tables: the statistic and the scrollbar's step count
// of every tab, the trophy marks of a title count, and the scroll arrows' walk, which
// must keep the offset inside the list and put the button where the bar maps it back;
// the titles screen's tabs.
#include "screen_welt.h"
#include "spalten.h"

#include "menu/menue_icon.h"
#include "screens/rangliste.h"
#include "screens/rangliste_test.h"
#include "screens/screens.h"

#include <gtest/gtest.h>

#include <string>

TEST(Rangliste_Screen, EveryTabHasItsStatisticAndStepCount)
{
    struct Fall {
        int tab, code, schritte;
    };
    // 25 entries, 40 ranked clubs, 13 own title points.
    const Fall faelle[] = {
        {0, -1, 0},  {1, -1, 31}, {2, -1, 31}, {3, 0, 16},  {4, 1, 16},  {5, 2, 16},
        {6, 22, 16}, {7, 23, 16}, {8, 24, 16}, {9, -1, 0},  {10, -1, 4}, {11, -1, 31},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tab);
        EXPECT_EQ(Rangliste_Screen_Statistik_Code(f.tab), f.code);
        EXPECT_EQ(Rangliste_Screen_Schritte(f.tab, 25, 40, 13), f.schritte);
    }
    EXPECT_EQ(Rangliste_Screen_Statistik_Code(12), -1);
}

TEST(Rangliste_Screen, TrophyMarksWidenPastEightAndShowHalves)
{
    struct Fall {
        int anzahl, pro;
        int pro_danach, voll;
        bool rest, halb;
    };
    const Fall faelle[] = {
        {0, 1, 1, 0, false, false},   {3, 1, 1, 3, false, false},   {8, 1, 1, 8, false, false},
        {9, 1, 2, 4, true, true},     {17, 1, 3, 5, true, true},    {24, 10, 10, 2, true, false},
        {25, 10, 10, 2, true, true},  {80, 10, 10, 8, false, false}, {81, 10, 20, 4, true, false},
        {100, 10, 20, 5, false, false}, {170, 10, 30, 5, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.anzahl) + "/" + std::to_string(f.pro));
        const Rangliste_Pokal_Marken m = Rangliste_Screen_Pokal_Marken(f.anzahl, f.pro);
        EXPECT_EQ(m.pro, f.pro_danach);
        EXPECT_EQ(m.voll, f.voll);
        EXPECT_EQ(m.rest, f.rest);
        EXPECT_EQ(m.halb, f.halb);
        // Never more than nine marks in the row.
        EXPECT_LE(m.voll + (m.rest ? 1 : 0), 9);
    }
}

// Down to the end and back up, for lists of every length: one step per arrow, the
// offset never leaves 0 .. steps - 1, and the button's y maps back to the offset.
TEST(Rangliste_Screen, ArrowsStepOncePerClickAndStayInTheList)
{
    for (int schritte : {1, 2, 3, 7, 21, 91, 300}) {
        SCOPED_TRACE(schritte);
        int offset = 0;
        int y_vorher = RANGLISTE_SCROLL_MIN;
        EXPECT_EQ(Rangliste_Screen_Pfeil_Schritt(&offset, schritte, true), -1);
        EXPECT_EQ(offset, 0);
        for (int k = 1; k < schritte; ++k) {
            const int y = Rangliste_Screen_Pfeil_Schritt(&offset, schritte, false);
            ASSERT_EQ(offset, k);
            if (y < 0) continue; // the bar has fewer pixels than the list has steps
            EXPECT_GE(y, y_vorher);
            EXPECT_LE(y, RANGLISTE_SCROLL_MAX);
            EXPECT_EQ((schritte - 1) * (y - RANGLISTE_SCROLL_MIN) / (RANGLISTE_SCROLL_MAX - RANGLISTE_SCROLL_MIN), k);
            y_vorher = y;
        }
        EXPECT_EQ(Rangliste_Screen_Pfeil_Schritt(&offset, schritte, false), -1);
        EXPECT_EQ(offset, std::max(0, schritte - 1));
        for (int k = schritte - 2; k >= 0; --k) {
            const int y = Rangliste_Screen_Pfeil_Schritt(&offset, schritte, true);
            ASSERT_EQ(offset, k);
            if (y >= 0) {
                EXPECT_GE(y, RANGLISTE_SCROLL_MIN);
                EXPECT_EQ((schritte - 1) * (y - RANGLISTE_SCROLL_MIN) / (RANGLISTE_SCROLL_MAX - RANGLISTE_SCROLL_MIN), k);
            }
        }
        EXPECT_EQ(offset, 0);
    }
    int offset = 0;
    EXPECT_EQ(Rangliste_Screen_Pfeil_Schritt(&offset, 0, false), -1);
    EXPECT_EQ(offset, 0);
}

// The titles screen has pages for the titles only: it opens on one of them whatever it
// showed before (the screen remembers its page for the whole run, so an earlier test may
// have left it on the years), offers no tab without a page, and a click where one would
// be does nothing.
namespace screen_test {
namespace {

struct Erfolge : Screen_Welt {};

TEST_F(Erfolge, TheTitlesScreenOpensOnTheTitlesAndShowsOnlyItsTabs)
{
    Erfolge_Screen_Oeffnen();
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(ERFOLGE_HINTERGRUND));
    const int erster = Rangliste_Screen_Tab();
    EXPECT_TRUE(erster == RANGLISTE_TAB_TITEL || erster == RANGLISTE_TAB_TITEL_JAHRE) << erster;
    // Left on the titles, it opens on them again.
    Erfolge_Screen_Tab_Klick(Menue_Screen_Icon_Aus_Nummer(RANGLISTE_ERSTER_REITER + RANGLISTE_TAB_TITEL),
                             MENUE_EVENT_KLICK);
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    Erfolge_Screen_Oeffnen();
    EXPECT_EQ(Rangliste_Screen_Tab(), RANGLISTE_TAB_TITEL);
    for (int tab = 0; tab < RANGLISTE_REITER; ++tab) {
        const Screen_Icon* i = Menue_Screen_Icon_Aus_Nummer(RANGLISTE_ERSTER_REITER + tab);
        ASSERT_NE(i, nullptr) << tab;
        const bool gezeigt = !(i->status & ICON_VERSTECKT);
        EXPECT_EQ(gezeigt, tab == RANGLISTE_TAB_TITEL || tab == RANGLISTE_TAB_TITEL_JAHRE) << tab;
    }
    Erfolge_Screen_Tab_Klick(Menue_Screen_Icon_Aus_Nummer(RANGLISTE_ERSTER_REITER + RANGLISTE_TAB_TITEL_JAHRE),
                             MENUE_EVENT_KLICK);
    EXPECT_EQ(Rangliste_Screen_Tab(), RANGLISTE_TAB_TITEL_JAHRE);
    Erfolge_Screen_Tab_Klick(Menue_Screen_Icon_Aus_Nummer(RANGLISTE_ERSTER_REITER), MENUE_EVENT_KLICK);
    EXPECT_EQ(Rangliste_Screen_Tab(), RANGLISTE_TAB_TITEL_JAHRE);
    // Reopened, it keeps the years.
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    Erfolge_Screen_Oeffnen();
    EXPECT_EQ(Rangliste_Screen_Tab(), RANGLISTE_TAB_TITEL_JAHRE);
}

// The titles with the widest club name of the data and managers' names up to as long as
// the wizard takes: nothing runs off the panel or over a row's frame (the list's rows end
// at the scroll bar, 773, the own line at its frame, 793), and a name the row has room
// for is shown whole, moved left from 710 where it must.
TEST_F(Erfolge, TheLongestNamesStayOnThePanel)
{
    struct Fall {
        const char* name;
    };
    for (const Fall& f : {Fall{"Maximilian-Alexander Hohenberger"}, Fall{"Lena Schmiedinger"}, Fall{"Karl Brenner"}}) {
        lange_namen({1});
        Team_String(TEAM_MANAGER_NAME, 1, f.name, WRITE);
        Erfolge_Screen_Oeffnen();
        for (const int tab : {RANGLISTE_TAB_TITEL, RANGLISTE_TAB_TITEL_JAHRE}) {
            Erfolge_Screen_Tab_Klick(Menue_Screen_Icon_Aus_Nummer(RANGLISTE_ERSTER_REITER + tab), MENUE_EVENT_KLICK);
            Spalten_Wache wache;
            Erfolge_Screen_Zeichnen(nullptr, 0, 0, 0);
            spalten_pruefen("Erfolge");
            int manager = 0;
            for (const Lauf& l : laeufe) {
                // The run's text without its colour code.
                const std::string t = l.text.rfind("^c", 0) == 0 ? l.text.substr(7) : l.text;
                if (t.rfind(std::string(f.name).substr(0, 4), 0) != 0) continue;
                ++manager;
                EXPECT_LE(l.links, 710) << t;
                EXPECT_LE(l.rechts, l.zeile > 420 ? 793 - 4 : 773 - 4) << t << " " << l.zeile;
                EXPECT_EQ(t, f.name) << "the row has room for the whole name";
            }
            if (tab == RANGLISTE_TAB_TITEL) {
                EXPECT_GT(manager, 0) << f.name;
            }
            if (f.name[0] == 'M') bild_sichern(tab == RANGLISTE_TAB_TITEL ? "spalten_titel" : "spalten_titel_jahre");
        }
        Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    }
}

} // namespace
} // namespace screen_test

// A click on a viewport makes it the main one and hands the teams of its match to the
// substitution window in turn; a press that began over a menu icon selects nothing.
#include "ansicht_welt.h"

#include "menu/menu_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace ansicht_test;

struct Fensterklick : menu_test::Menu_Fixture {
    static inline Spielfeld_Daten spiele[4];
    Spielfeld_Daten* liste[4] = {};
    Spielfeld_Steuerung steuerung{};

    void SetUp() override
    {
        Menu_Fixture::SetUp();
        ansicht_leeren();
        for (int i = 0; i < 4; ++i) {
            std::memset(&spiele[i], 0, sizeof spiele[i]);
            spiele[i].team[0] = 1;
            spiele[i].team[1] = 0;
            liste[i] = &spiele[i];
            // Four viewports as the first frames leave them (no pitch picture needed here).
            Spielansicht_Daten& v = Spielansicht_Fenster[i];
            v.gueltig = 1;
            v.spiel = &spiele[i];
            v.groesse = ANSICHT_VIERTEL;
        }
        Spielansicht_Zustand = 1;
        schritt();
    }
    void TearDown() override
    {
        ansicht_leeren();
        Menu_Fixture::TearDown();
    }
    // A frame of the menus, then one of the view.
    int schritt()
    {
        frame();
        return Spielansicht_Prozedur(liste, 4, &steuerung, 0);
    }
    static int haupt()
    {
        int h = -1;
        for (int i = 0; i < 4; ++i)
            if (Spielansicht_Fenster[i].haupt) {
                EXPECT_EQ(h, -1) << "two main viewports";
                h = i;
            }
        return h;
    }
};

TEST_F(Fensterklick, EachClickMakesTheViewportMainAndAlternatesTheSide)
{
    EXPECT_EQ(haupt(), 0);
    const int seite = Spielansicht_Seite;
    // A press on the bottom-right quarter.
    bewegen(600, 400);
    schritt();
    druecken(1, 600, 400);
    schritt();
    EXPECT_EQ(haupt(), 3);
    EXPECT_EQ(Spielansicht_Seite, 1 - seite);
    EXPECT_EQ(Spielansicht_Get_Haupt_Spiel(), &spiele[3]);
    // Held, it selects nothing more; released and pressed again, the side changes back.
    schritt();
    EXPECT_EQ(Spielansicht_Seite, 1 - seite);
    loslassen(1, 600, 400);
    schritt();
    druecken(1, 600, 400);
    schritt();
    EXPECT_EQ(haupt(), 3);
    EXPECT_EQ(Spielansicht_Seite, seite);
    loslassen(1, 600, 400);
    schritt();
    // The top-left quarter's edge pixel belongs to it.
    bewegen(399, 281);
    schritt();
    druecken(1, 399, 281);
    schritt();
    EXPECT_EQ(haupt(), 0);
    loslassen(1, 399, 281);
    schritt();
}

TEST_F(Fensterklick, APressOverAMenuIconSelectsNoViewport)
{
    dazu(menu_test::knopf(900, 500, 300, 60, 20));
    bewegen(510, 305);
    schritt();
    schritt();
    druecken(1, 510, 305);
    schritt();
    EXPECT_EQ(haupt(), 0);
    EXPECT_EQ(Spielansicht_Eingabe_Gesperrt, 1);
    // Moved off the icon with the button still held: the block lasts.
    bewegen(600, 400);
    schritt();
    EXPECT_EQ(haupt(), 0);
    loslassen(1, 600, 400);
    schritt();
    EXPECT_EQ(Spielansicht_Eingabe_Gesperrt, 0);
    druecken(1, 600, 400);
    schritt();
    EXPECT_EQ(haupt(), 3);
}

} // namespace

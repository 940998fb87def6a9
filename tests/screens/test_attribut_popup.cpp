// The attribute pop-up and the developer's attribute window: which attribute a choice
// switches on and which it drops, where the panel opens and how far it may be dragged,
// what other clubs' players and players without attributes show, and the window's
// columns.
#include "screen_welt.h"

#include "screens/attribut_fenster.h"
#include "screens/attribut_popup.h"
#include "screens/attribut_popup_test.h"

#include <array>

using namespace screen_test;

namespace {

struct Popup : Screen_Welt {
    const int p = spieler(1, 0);  // a defender of the active club

    // The player owns these attributes, none active; weaknesses are active.
    void besitzt(std::initializer_list<int> gelernt, std::initializer_list<int> schwaechen = {})
    {
        for (int a : gelernt) setze(p, a, T);
        for (int a : schwaechen) setze(p, a, T + 1);
    }
    std::array<int, 3> liste()
    {
        std::array<int, 3> l;
        Attribut_Popup_Aktive_Liste(l.data());
        return l;
    }
    void oeffnen(int spieler_nr, int team = 1, int x = 300, int y = 200)
    {
        Attribut_Popup_Oeffnen(spieler_nr, x, y, team);
        ASSERT_TRUE(offen(POPUP_KOPF));
    }
};

TEST_F(Popup, AFourthAttributeDropsTheFirstOfTheList)
{
    besitzt({2, 5, 7, 9});
    oeffnen(p);
    Attribut_Popup_Waehlen(2);
    Attribut_Popup_Waehlen(5);
    Attribut_Popup_Waehlen(7);
    EXPECT_EQ(liste(), (std::array<int, 3>{2, 5, 7}));
    EXPECT_TRUE(aktiv(p, 2) && aktiv(p, 5) && aktiv(p, 7));

    Attribut_Popup_Waehlen(9);
    EXPECT_EQ(liste(), (std::array<int, 3>{5, 7, 9}));
    EXPECT_FALSE(aktiv(p, 2));
    EXPECT_EQ(zustand(p, 2), T);  // learned, only no longer active
    EXPECT_TRUE(aktiv(p, 5) && aktiv(p, 7) && aktiv(p, 9));

    // Choosing an active one switches it off and the list is read from the player.
    Attribut_Popup_Waehlen(7);
    EXPECT_FALSE(aktiv(p, 7));
    int gelesen[3];
    Attribute_Get_Attribute(p, gelesen, 3, 0);
    EXPECT_EQ(liste(), (std::array<int, 3>{gelesen[0], gelesen[1], gelesen[2]}));
    EXPECT_EQ(liste()[2], -1);
}

TEST_F(Popup, AWeaknessTakesAPlaceAndTheThirdChoiceDropsTheFirstOfTheTwo)
{
    besitzt({1, 3, 6}, {42});
    oeffnen(p);
    EXPECT_EQ(liste(), (std::array<int, 3>{-1, -1, 42})) << "the weakness holds the last place";
    Attribut_Popup_Waehlen(1);
    Attribut_Popup_Waehlen(3);
    EXPECT_EQ(liste(), (std::array<int, 3>{1, 3, 42}));
    Attribut_Popup_Waehlen(6);
    EXPECT_EQ(liste(), (std::array<int, 3>{3, 6, 42}));
    EXPECT_FALSE(aktiv(p, 1));
    EXPECT_TRUE(aktiv(p, 3) && aktiv(p, 6) && aktiv(p, 42));
}

TEST_F(Popup, ThreeWeaknessesLeaveNoPlaceButAnActiveOneStillSwitchesOff)
{
    besitzt({1, 3}, {40, 41, 42});
    setze(p, 3, T + 1);  // active from before the weaknesses came
    oeffnen(p);
    Attribut_Popup_Waehlen(1);
    EXPECT_EQ(zustand(p, 1), T);
    EXPECT_TRUE(aktiv(p, 40) && aktiv(p, 41) && aktiv(p, 42));
    Attribut_Popup_Waehlen(3);
    EXPECT_EQ(zustand(p, 3), T);
}

TEST_F(Popup, OpeningPlacesThePanelAtThePointerAndKeepsItOnTheScreen)
{
    struct Fall {
        int maus_x, maus_y, zeilen, gelernt, x, y;
    };
    const Fall faelle[] = {
        {100, 100, 2, 2, 90, 90},     // at the pointer
        {100, 400, 3, 3, 90, 336},    // low: up by 18 per learned attribute
        {100, 560, 10, 10, 90, 335},  // and never below the work area
        {100, 15, 1, 1, 90, 100},     // too high
        {564, 100, 1, 1, 534, 90},    // the right edge
        {780, 300, 0, 0, 534, 290},
    };
    for (const Fall& f : faelle) {
        int x = 0, y = 0;
        Attribut_Popup_Position(f.maus_x, f.maus_y, f.zeilen, f.gelernt, &x, &y);
        EXPECT_EQ(x, f.x) << f.maus_x << "," << f.maus_y;
        EXPECT_EQ(y, f.y) << f.maus_x << "," << f.maus_y;
    }
    struct Zieh {
        int x, y, zeilen, ex, ey;
    };
    for (Zieh f : {Zieh{560, 200, 2, 553, 200}, Zieh{0, 200, 2, 1, 200}, Zieh{-40, 83, 2, 1, 84},
                   Zieh{300, 400, 8, 300, 355}, Zieh{300, 300, 8, 300, 300}}) {
        Attribut_Popup_Zieh_Position(f.zeilen, &f.x, &f.y);
        EXPECT_EQ(f.x, f.ex);
        EXPECT_EQ(f.y, f.ey);
    }

    // Laid out: header 20 above the first row's line, rows 22 apart, the last one a
    // pixel left; the weakness row takes no clicks; the buttons beside the header.
    besitzt({2, 5}, {43});
    oeffnen(p, 1, 300, 200);
    EXPECT_EQ(icon(POPUP_KOPF)->x, 290);
    EXPECT_EQ(icon(POPUP_KOPF)->y, 170);
    EXPECT_EQ(icon(POPUP_SPIELER)->wert2, 3);
    const int erwartet_x[3] = {290, 290, 289};
    for (int k = 0; k < 3; ++k) {
        Screen_Icon* r = icon(POPUP_ERSTE_ZEILE + k);
        EXPECT_EQ(r->x, erwartet_x[k]);
        EXPECT_EQ(r->y, 190 + 22 * (k + 1));
        EXPECT_FALSE(r->status & ICON_VERSTECKT);
    }
    EXPECT_EQ(icon(POPUP_ERSTE_ZEILE + 2)->wert1, 43);
    EXPECT_EQ(icon(POPUP_ERSTE_ZEILE + 2)->event_handler, nullptr);
    EXPECT_EQ(icon(POPUP_ERSTE_ZEILE + 2)->bild, 28304);
    EXPECT_TRUE(icon(POPUP_ERSTE_ZEILE + 3)->status & ICON_VERSTECKT);
    EXPECT_EQ(icon(POPUP_SCHLIESSEN)->x, 515);
    EXPECT_EQ(icon(POPUP_ZURUECK)->x, 475);
    EXPECT_EQ(icon(POPUP_VOR)->x, 495);
    // Dragged by its header against the right edge: the whole panel moves with it.
    bewegen(300, 175);
    frame();
    frame();
    druecken(1, 300, 175);
    frame();
    bewegen(790, 175);
    frame();
    frame();
    loslassen(1, 790, 175);
    frame();
    EXPECT_EQ(icon(POPUP_KOPF)->x, 553);
    EXPECT_EQ(icon(POPUP_ERSTE_ZEILE)->x, 553);
    EXPECT_EQ(icon(POPUP_SCHLIESSEN)->x, 553 + 225);
    const int y_danach = icon(POPUP_KOPF)->y;
    bewegen(200, 400);
    frame();
    frame();
    EXPECT_EQ(icon(POPUP_KOPF)->x, 553) << "the drag ended with the button";
    EXPECT_EQ(icon(POPUP_KOPF)->y, y_danach);
}

TEST_F(Popup, OtherClubsRowsAreCoveredAndDoNotReact)
{
    const int fremd = spieler(2, 4);
    setze(fremd, 8, T);
    oeffnen(fremd, 2);
    zeichnen();
    EXPECT_TRUE(gezeichnet(28310));
    EXPECT_TRUE(gezeichnet(ATTRIBUTBILD_KLEIN + 8));
    Screen_Icon* r = icon(POPUP_ERSTE_ZEILE);
    klick(r->x + 100, r->y + 9);
    EXPECT_EQ(zustand(fremd, 8), T);
    EXPECT_TRUE(offen(POPUP_KOPF));

    // The own club's row switches the attribute on with a click.
    EXPECT_EQ(Attribut_Popup_Schliessen(), 1);
    EXPECT_EQ(Attribut_Popup_Schliessen(), 0);
    setze(p, 8, T);
    oeffnen(p);
    zeichnen();
    EXPECT_FALSE(gezeichnet(28310));
    r = icon(POPUP_ERSTE_ZEILE);
    klick(r->x + 100, r->y + 9);
    EXPECT_TRUE(aktiv(p, 8));
    zeichnen();
    EXPECT_TRUE(gezeichnet(28307));
}

TEST_F(Popup, APlayerWithoutAttributesShowsTheEmptyPanel)
{
    oeffnen(p, 1, 300, 200);
    EXPECT_EQ(icon(POPUP_SPIELER)->wert2, 0);
    EXPECT_EQ(icon(POPUP_SPIELER)->bild, 28306);
    EXPECT_EQ(icon(POPUP_SPIELER)->x, 289);
    EXPECT_EQ(icon(POPUP_SPIELER)->y, 212);
    for (int k = 0; k < POPUP_ZEILEN; ++k) EXPECT_TRUE(icon(POPUP_ERSTE_ZEILE + k)->status & ICON_VERSTECKT);
    zeichnen();
    EXPECT_TRUE(text_da(shell_test::Texte_Guard::name(TEXT_SPIELER_TRAINING_SCREEN, 19)));
}

TEST_F(Popup, BrowsingStepsThroughTheSquadInPlace)
{
    oeffnen(p, 1, 300, 200);
    const int kopf_y = icon(POPUP_KOPF)->y;
    Screen_Icon* zurueck = icon(POPUP_ZURUECK);
    klick(zurueck->x + 7, zurueck->y + 7);
    EXPECT_EQ(icon(POPUP_SPIELER)->wert1, spieler(1, 19)) << "slot 0 back to slot 19";
    EXPECT_EQ(icon(POPUP_KOPF)->y, kopf_y);
    // Within 250 ms a second click does nothing.
    Screen_Icon* vor = icon(POPUP_VOR);
    bewegen(vor->x + 7, vor->y + 7);
    frame(1);
    frame(1);
    druecken(1, vor->x + 7, vor->y + 7);
    frame(1);
    loslassen(1, vor->x + 7, vor->y + 7);
    frame(1);
    EXPECT_EQ(icon(POPUP_SPIELER)->wert1, spieler(1, 19));
    jetzt += 300;
    klick(vor->x + 7, vor->y + 7);
    EXPECT_EQ(icon(POPUP_SPIELER)->wert1, spieler(1, 0));
    // A right click on a button closes the pop-up.
    klick(vor->x + 7, vor->y + 7, 2);
    EXPECT_FALSE(offen(POPUP_KOPF));
}

TEST_F(Popup, TheTestMarkOpensTheWindowWithItsSecondColumnAndNoLimit)
{
    for (int a = 0; a < 25; ++a) setze(p, a, T);
    Global_Testflag = 1;
    Attribut_Popup_Oeffnen(p, 500, 300, 1);
    EXPECT_FALSE(offen(POPUP_KOPF));
    ASSERT_TRUE(offen(FENSTER_KOPF));
    EXPECT_EQ(icon(FENSTER_KOPF)->x, 288) << "kept on the screen";
    EXPECT_EQ(icon(FENSTER_KOPF)->y, 1);
    EXPECT_EQ(icon(FENSTER_FUSS)->wert2, 25);
    // Twenty-two rows in the first column, the rest 200 pixels to the right.
    EXPECT_EQ(icon(FENSTER_ERSTE_ZEILE + 21)->x, 288);
    EXPECT_EQ(icon(FENSTER_ERSTE_ZEILE + 21)->y, 20 + 18 * 22);
    EXPECT_EQ(icon(FENSTER_ERSTE_ZEILE + 22)->x, 488);
    EXPECT_EQ(icon(FENSTER_ERSTE_ZEILE + 22)->y, 20 + 18 * 2);
    EXPECT_TRUE(icon(FENSTER_ERSTE_ZEILE + 25)->status & ICON_VERSTECKT);
    // Every click switches at once: five active attributes.
    for (int k = 0; k < 5; ++k) Attribut_Fenster_Zeile_Ereignis(icon(FENSTER_ERSTE_ZEILE + k), MENUE_EVENT_KLICK);
    int aktive = 0;
    for (int a = 0; a < 25; ++a) aktive += aktiv(p, a);
    EXPECT_EQ(aktive, 5);
    Attribut_Fenster_Zeile_Ereignis(icon(FENSTER_ERSTE_ZEILE), MENUE_EVENT_KLICK);
    EXPECT_EQ(zustand(p, icon(FENSTER_ERSTE_ZEILE)->wert1), T);
    // Forward from the last slot of the own club finds nobody on slot 20.
    Attribut_Fenster_Schliessen();
    EXPECT_FALSE(offen(FENSTER_KOPF));
    Attribut_Popup_Oeffnen(spieler(1, 19), 100, 300, 1);
    Attribut_Fenster_Knopf_Ereignis(icon(FENSTER_VOR), MENUE_EVENT_KLICK);
    EXPECT_EQ(icon(FENSTER_FUSS)->wert1, spieler(1, 19));
}

} // namespace

// The player card: opened and closed through its buttons, its browse modes with their
// orders and pace, the transfer market's list, and what it draws for a market player,
// an injured or suspended one and one with many attributes.
#include "screen_welt.h"

#include "screens/spieler_info.h"
#include "screens/spieler_info_test.h"

using namespace screen_test;

namespace {

// Fixture for the card's tests on top of Screen_Welt's prepared clubs, players and recorded
// drawing. A test opens the card for a player with a mode, works it through real clicks or direct
// browse calls, then checks the player shown, the icons' state or what the last drawing recorded.
struct Karte : Screen_Welt {
    // Clicks the centre of the icon, so the hit goes through the normal pointer path and depends
    // on where the icon stands. Button 1 is the left one, 2 the right one.
    static void knopf(int n, int taste = 1)
    {
        Screen_Icon* i = icon(n);
        klick(i->x + i->breite / 2, i->y + i->hoehe / 2, taste);
    }
    // Moves only the clock, by 250 ms: enough to get past the 200 ms between two browse steps,
    // without drawing a frame.
    static void warten() { jetzt += 250; }
};

TEST_F(Karte, OpensOnceAndClosesByItsButtonsAndClicks)
{
    Spieler_Info_Screen_Oeffnen(spieler(1, 4), 1, KARTE_MODUS_EIGENER_CLUB);
    ASSERT_TRUE(offen(KARTE));
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), spieler(1, 4));
    EXPECT_TRUE(Menue_Ist_Modal() || (icon(KARTE)->flags & ICON_FLAG_MODAL));
    // Asks for slot 9 while slot 4 is shown; the second call must change neither the player nor
    // the card.
    Spieler_Info_Screen_Oeffnen(spieler(1, 9), 1, KARTE_MODUS_EIGENER_CLUB);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), spieler(1, 4)) << "an open card stays as it is";
    EXPECT_FALSE(icon(KARTE_LINKS)->status & ICON_DEAKTIVIERT);
    EXPECT_EQ(icon(KARTE_LINKS)->bild, 28004);
    EXPECT_EQ(icon(KARTE_RECHTS)->bild, 28005);
    frame();
    knopf(KARTE_SCHLIESSEN);
    EXPECT_FALSE(offen(KARTE));
    EXPECT_FALSE(offen(KARTE_HINTERGRUND));
    // -1 means that no card is open, so callers can't mistake the last player for a current one.
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), -1);

    // A click on the card itself, a right click on an arrow and one on the backdrop.
    for (int wo : {0, 1, 2}) {
        // Reopened in each pass, because the pass before has closed it.
        Spieler_Info_Screen_Oeffnen(spieler(1, 4), 1, KARTE_MODUS_EIGENER_CLUB);
        frame();
        if (wo == 0) klick(400, 200);
        if (wo == 1) knopf(KARTE_RECHTS, 2);
        if (wo == 2) klick(10, 10, 2);
        EXPECT_FALSE(offen(KARTE)) << wo;
    }
    // The talents button keeps the card open.
    Spieler_Info_Screen_Oeffnen(spieler(1, 4), 1, KARTE_MODUS_EIGENER_CLUB);
    frame();
    knopf(KARTE_TALENTE);
    EXPECT_TRUE(offen(KARTE));
}

TEST_F(Karte, OwnClubBrowsesBySlotOneStepPer200Ms)
{
    Spieler_Info_Screen_Oeffnen(spieler(1, 19), 1, KARTE_MODUS_EIGENER_CLUB);
    frame();
    knopf(KARTE_RECHTS);
    // The ring has the slots 0 to 19. This click also uses up the current 200 ms, which is why
    // neither of the two calls below moves back to slot 19.
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), spieler(1, 0)) << "19 goes round to 0";
    // Two quick clicks move one step.
    Spieler_Info_Screen_Blaettern(-1);
    Spieler_Info_Screen_Blaettern(-1);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), spieler(1, 0));
    warten();
    Spieler_Info_Screen_Blaettern(-1);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), spieler(1, 19));
}

TEST_F(Karte, AnotherClubBrowsesItsListOrderLeftForward)
{
    // Slot 10 is followed by 17 and slot 0 is reached from 16, so the steps follow the list's
    // order and not the slot numbers. The direction is turned round as well: -1 goes forward in
    // the list and 1 goes back.
    Spieler_Info_Screen_Oeffnen(spieler(2, 10), 2, KARTE_MODUS_ANDERER_CLUB);
    Spieler_Info_Screen_Blaettern(-1);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), spieler(2, 17));
    warten();
    Spieler_Info_Screen_Blaettern(1);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), spieler(2, 10));
    Spieler_Info_Screen_Schliessen();
    Spieler_Info_Screen_Oeffnen(spieler(2, 0), 2, KARTE_MODUS_ANDERER_CLUB);
    // Past the pace of the step taken before closing, so the check doesn't depend on whether
    // closing resets it.
    warten();
    Spieler_Info_Screen_Blaettern(1);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), spieler(2, 16));
}

TEST_F(Karte, WithoutBrowsingTheArrowsAreInactive)
{
    Spieler_Info_Screen_Oeffnen(spieler(1, 3), 1, KARTE_MODUS_FEST);
    EXPECT_TRUE(icon(KARTE_LINKS)->status & ICON_DEAKTIVIERT);
    EXPECT_TRUE(icon(KARTE_RECHTS)->status & ICON_DEAKTIVIERT);
    EXPECT_EQ(icon(KARTE_LINKS)->bild, 28063);
    EXPECT_EQ(icon(KARTE_RECHTS)->bild, 28062);
    frame();
    // A left click on the card itself closes it, so an inactive arrow must swallow the click:
    // neither the player nor the open card may change.
    knopf(KARTE_RECHTS);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), spieler(1, 3));
    EXPECT_TRUE(offen(KARTE));
    // Opened again for browsing, the arrows come back.
    Spieler_Info_Screen_Schliessen();
    // Both the status bit and the picture must be set back on opening, or the arrows would keep
    // the look of the fixed mode.
    Spieler_Info_Screen_Oeffnen(spieler(1, 3), 1, KARTE_MODUS_EIGENER_CLUB);
    EXPECT_FALSE(icon(KARTE_RECHTS)->status & ICON_DEAKTIVIERT);
    EXPECT_EQ(icon(KARTE_RECHTS)->bild, 28005);
}

TEST_F(Karte, TheTransferListRunsForwardsFirstThenTheScoutedPlayer)
{
    // Market players of each type in the active club's transfer window.
    const int typen[4] = {0, 3, 1, 2};
    // Empty places of the window hold -1; only the first four get a player, so the list must come
    // out with four entries.
    int32_t fenster[TEAM_TRANSFERFENSTER];
    for (int32_t& f : fenster) f = -1;
    for (int i = 0; i < 4; ++i) {
        fenster[i] = 10 + i;
        Spieler_Fix_Array[10 + i].art = static_cast<int8_t>(typen[i]);
    }
    Team_Zeiger(TEAM_TRANSFERFENSTER_BLOCK, 1, fenster, WRITE);
    int liste[12];
    // Ordered by falling type: players 10, 11, 12, 13 have types 0, 3, 1, 2, which gives 11, 13,
    // 12, 10.
    ASSERT_EQ(Spieler_Info_Screen_Transferliste(liste), 4);
    EXPECT_EQ(liste[0], 11);  // forward
    EXPECT_EQ(liste[1], 13);  // midfielder
    EXPECT_EQ(liste[2], 12);  // defender
    EXPECT_EQ(liste[3], 10);  // keeper

    Spieler_Info_Screen_Oeffnen(10, 0, KARTE_MODUS_TRANSFERLISTE);
    Spieler_Info_Screen_Blaettern(1);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), 11) << "from the last one round to the first";
    // Written while the card is open: the next step must already find him, so the list can't be
    // one kept from opening. The ring is now 11, 13, 12, 10, 500, and one step back from 11 lands
    // on 500.
    Team_Wert(TEAM_VERHANDLUNGS_SPIELER, 1, 500, WRITE);
    warten();
    Spieler_Info_Screen_Blaettern(-1);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), 500) << "before the first the scouted player";
    warten();
    Spieler_Info_Screen_Blaettern(-1);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), 10);
    warten();
    Spieler_Info_Screen_Blaettern(1);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), 500);
    // A player outside the list stays.
    Spieler_Info_Screen_Schliessen();
    // Player 900 is neither in the window nor the scouted one, so there is no position to step
    // from.
    Spieler_Info_Screen_Oeffnen(900, 0, KARTE_MODUS_TRANSFERLISTE);
    warten();
    Spieler_Info_Screen_Blaettern(1);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), 900);
}

TEST_F(Karte, AMarketPlayerShowsNoShirtNumber)
{
    // A number is stored on purpose: it must be left out because he is a market player, not
    // because there is none.
    Spieler_Struktur_Array[10].rueckennummer = 77;
    Spieler_Info_Screen_Oeffnen(10, 0, KARTE_MODUS_FEST);
    zeichnen();
    EXPECT_FALSE(text_da("^tr002577"));
    EXPECT_TRUE(gezeichnet(8333) || gezeichnet(8332) || gezeichnet(8334) || gezeichnet(8335));
    Spieler_Info_Screen_Schliessen();
    const int p = spieler(1, 5);
    Spieler_Info_Screen_Oeffnen(p, 1, KARTE_MODUS_EIGENER_CLUB);
    zeichnen();
    // The same prefix with a club player's number; it shows that the search above could have found
    // a number.
    EXPECT_TRUE(text_da("^tr00256"));
}

TEST_F(Karte, AttributesAsLargePicturesOrOneCompactRow)
{
    const int p = spieler(1, 2);
    for (int a : {3, 5, 8}) setze(p, a, T);
    // The value one above T makes attribute 5 the active one; 3 and 8 stay at T and get the medium
    // picture.
    setze(p, 5, T + 1);
    Spieler_Info_Screen_Oeffnen(p, 1, KARTE_MODUS_EIGENER_CLUB);
    zeichnen();
    EXPECT_TRUE(gezeichnet(ATTRIBUTBILD_GROSS + 5));
    EXPECT_TRUE(gezeichnet(ATTRIBUTBILD_MITTEL + 8));
    EXPECT_TRUE(gezeichnet(ATTRIBUTBILD_MITTEL + 3));
    int marken = 0;
    for (const Gezeichnet& g : bilder) marken += g.bild == 28018;
    EXPECT_EQ(marken, 1) << "only the active attribute is marked";
    EXPECT_FALSE(gezeichnet(28001));

    // Eleven more attributes make 14 with the three above, too many for the larger pictures.
    for (int a = 10; a < 21; ++a) setze(p, a, T);
    zeichnen();
    EXPECT_TRUE(gezeichnet(28001));
    EXPECT_FALSE(gezeichnet(28018));
    EXPECT_FALSE(gezeichnet(ATTRIBUTBILD_MITTEL + 8));
    int klein = 0;
    for (const Gezeichnet& g : bilder)
        if (g.bild >= ATTRIBUTBILD_KLEIN_AN && g.bild < ATTRIBUTBILD_KLEIN_AN + 54) {
            // Counts in drawing order, so the pictures must be drawn from left to right without
            // gaps: the first at x 45, the second at 71, the fourteenth at 45 + 26 * 13 = 383.
            EXPECT_EQ(g.x, 45 + 26 * klein);
            ++klein;
        }
    EXPECT_EQ(klein, 14);
}

TEST_F(Karte, InjuryAndSuspensionWithTheirCounts)
{
    // Fetches the card's text by number, so the checks don't depend on the wording. Text 20 is the
    // plural unit, 21 the singular.
    const auto t = [](int n) { return shell_test::Texte_Guard::name(TEXT_SPIELER_INFO_SCREEN, n); };
    const int p = spieler(1, 6);
    Spieler_Struktur_Array[p].status = SP_STATUS_VERLETZT;
    Spieler_Struktur_Array[p].verletzung = 2;
    Spieler_Struktur_Array[p].verletzt_wochen = 3;
    Spieler_Info_Screen_Oeffnen(p, 1, KARTE_MODUS_EIGENER_CLUB);
    zeichnen();
    EXPECT_TRUE(gezeichnet(24013));
    EXPECT_TRUE(text_da(t(23)));
    EXPECT_TRUE(text_da("(3 " + t(20) + ")"));

    // Red-card ban for two more matches.
    Spieler_Struktur_Array[p].status = 0x200;
    // The low hex digit is the count shown, 2 here and 1 in 0x21 below; the high digit tells the
    // red-card ban from the yellow-card one.
    sperre = 0x82;
    zeichnen();
    EXPECT_TRUE(gezeichnet(24010));
    // The status was overwritten, so the injury's picture must go although its weeks are still
    // stored.
    EXPECT_FALSE(gezeichnet(24013));
    EXPECT_TRUE(text_da(t(17) + ": (2 " + t(20) + ")"));
    // A yellow-card ban of one match.
    sperre = 0x21;
    zeichnen();
    EXPECT_TRUE(gezeichnet(24012));
    EXPECT_TRUE(text_da(t(18) + ": (1 " + t(21) + ")"));
    // Marks without a count in the competition: ready to play.
    sperre = 0;
    zeichnen();
    EXPECT_TRUE(text_da(t(25)));
}

// The contract is shown with its unit: matches, one match in the singular.
TEST_F(Karte, TheContractShowsItsUnit)
{
    const auto t = [](int n) { return shell_test::Texte_Guard::name(TEXT_SPIELER_INFO_SCREEN, n); };
    const int p = spieler(1, 4);
    Spieler_Struktur_Array[p].rest_einsaetze = 109;
    Spieler_Info_Screen_Oeffnen(p, 1, KARTE_MODUS_EIGENER_CLUB);
    zeichnen();
    EXPECT_TRUE(text_da("109 " + t(20)));
    // Changed under the open card: the next drawing must read the new value and switch to the
    // singular.
    Spieler_Struktur_Array[p].rest_einsaetze = 1;
    zeichnen();
    EXPECT_TRUE(text_da("1 " + t(21)));
}

} // namespace

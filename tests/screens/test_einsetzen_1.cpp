// The line-up screen: the pitch preview's grid, the deduction a place costs and the
// stars a drag would leave, what the rows and tokens show for the own club and the
// opponent, the swaps by clicks with their refusals, the drags onto rows, tokens and the
// pitch, the automatic line-up, the marks that outlast a swap and the pop-up.
#include "aufstellung_welt.h"
#include "box_capture.h"
#include "spalten.h"

#include "menu/menue_input.h"
#include "screens/attribut_popup.h"
#include "screens/einsetzen_1.h"
#include "screens/einsetzen_1_test.h"
#include "screens/spieler_info.h"
#include "screens/spieler_info_test.h"

#include <utility>

using namespace screen_test;

namespace {

struct E1 : Aufstellung_Welt {
    void SetUp() override
    {
        Aufstellung_Welt::SetUp();
        E1_Screen_Oeffnen();
        frame();
    }
    using Punkt = std::pair<int, int>;
    // The middle of the row of slot k, and of a player's token.
    static Punkt zeile_mitte(int k, int x = 400)
    {
        const int y = k < 11 ? 136 + 17 * k : k < 17 ? 344 + 17 * (k - 11) : 467 + 17 * (k - 17);
        return {x, y + 8};
    }
    static Punkt zelle_mitte(int spalte, int reihe) { return {10 + 24 * spalte + 14, 342 - 25 * reihe + 11}; }
    static Punkt marke_mitte(int p) { return zelle_mitte(spalte(p), reihe(p)); }
    static void klick_auf(Punkt p, int knopf = 1) { klick(p.first, p.second, knopf); }
    static void ziehen(Punkt von, Punkt nach) { Aufstellung_Welt::ziehen(von.first, von.second, nach.first, nach.second); }
    // Pressed on `von` and moved over `nach`, not yet let go.
    static void halten_ueber(Punkt von, Punkt nach)
    {
        bewegen(von.first, von.second);
        frame();
        frame();
        druecken(1, von.first, von.second);
        frame();
        bewegen(von.first + 3, von.second + 2);
        frame();
        bewegen(nach.first, nach.second);
        frame();
        frame();  // the image reaches the pointer's cell one frame after the pointer
    }
    static bool gewaehlt(int icon) { return Manager_Icon_Button_Lesen(1, icon) != 0; }
    static void meldung_schliessen()
    {
        for (int n : {713, 714})
            if (offen(n)) Menue_Meldung_Klick(icon(n), MENUE_EVENT_KLICK);
    }
    static int bilder_bei(int bild, int y)
    {
        int n = 0;
        for (const Gezeichnet& g : bilder) n += g.bild == bild && g.y == y;
        return n;
    }
};

TEST_F(E1, PitchPointsBecomeGridCellsAndTheGoalBandIsTheGoalkeepersCell)
{
    struct Fall {
        int x, y;
        bool treffer;
        int spalte, reihe;
    };
    const Fall faelle[] = {
        {9, 200, false, 0, 0},   {10, 200, true, 0, 6},    {183, 200, true, 6, 6},  {184, 200, false, 0, 0},
        {50, 90, false, 0, 0},   {50, 91, true, 2, 10},    {50, 317, true, 2, 1},   {50, 341, true, 2, 1},
        {82, 341, true, 3, 0},   {82, 342, true, 3, 0},    {99, 363, true, 3, 0},   {100, 342, true, 3, 0},
        {108, 363, true, 3, 0},  {81, 350, false, 0, 0},   {109, 350, false, 0, 0}, {100, 364, false, 0, 0},
    };
    for (const Fall& f : faelle) {
        int x = f.x, y = f.y;
        EXPECT_EQ(E1_Screen_Position_In_Raster(&x, &y), f.treffer ? 1 : 0) << f.x << "," << f.y;
        if (f.treffer) {
            EXPECT_EQ(x, f.spalte) << f.x << "," << f.y;
            EXPECT_EQ(y, f.reihe) << f.x << "," << f.y;
        } else {
            EXPECT_EQ(x, f.x);
            EXPECT_EQ(y, f.y);
        }
    }
    // A token at its own cell converts back to it, and so does every snap cell.
    for (int c = 0; c < 7; ++c)
        for (int r = 1; r <= 10; ++r) {
            int x = 10 + 24 * c, y = 342 - 25 * r;
            ASSERT_EQ(E1_Screen_Position_In_Raster(&x, &y), 1);
            EXPECT_EQ(x, c);
            EXPECT_EQ(y, r);
            x = 10 + 24 * c;
            y = 92 + 25 * (10 - r);
            E1_Screen_Position_In_Raster(&x, &y);
            EXPECT_EQ(y, r);
        }
    int x = 82, y = 342;
    E1_Screen_Position_In_Raster(&x, &y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(3, 0));
}

TEST_F(E1, TheDeductionOfAPlaceOutsideTheTypesRows)
{
    struct Fall {
        int typ, halbsterne, reihe;
        bool verletzt;
        int e1, e2;
    };
    const Fall faelle[] = {
        {1, 7, 9, false, 4, 4},   // defender in the attack: two classes away
        {1, 3, 9, false, 3, 4},   // the line-up screen keeps it within his strength
        {0, 7, 5, false, 5, 5},   // goalkeeper in midfield: 80 %
        {3, 10, 0, false, 8, 8},  // forward in goal: 80 %
        {2, 7, 5, false, 0, 0},   // midfielder in midfield
        {2, 7, 5, true, 7, 7},    // injured: all of it
        {0, 6, 0, true, 6, 6},    // injured keeper in goal as well
        {1, 7, 11, false, 2, 2},  // a row beyond the grid counts as midfield
    };
    const int p = spieler(1, 19);
    for (const Fall& f : faelle) {
        Spieler_Fix_Array[p].art = static_cast<int8_t>(f.typ);
        Spieler_Wert(SP_HALBSTERN_STAERKE, p, f.halbsterne, WRITE);
        Spieler_Wert(SP_STATUS, p, static_cast<int>(SP_STATUS_VERLETZT), f.verletzt ? OR_FLAG : CLR_FLAG);
        EXPECT_EQ(E1_Screen_Positionsabzug(p, f.reihe), f.e1) << f.typ << " " << f.reihe;
        EXPECT_EQ(Aufstellung_Positionsabzug(p, f.reihe, false), f.e2) << f.typ << " " << f.reihe;
    }
}

TEST_F(E1, ADraggedTokenShowsTheStarsAndSlotsTheDropWouldGive)
{
    // Slot 0 is a defender at (3, 9): the attack costs him two of his three and a half stars.
    const int p = spieler(1, 0);
    zeichnen();
    EXPECT_EQ(bilder_bei(8329, 137), 1) << "a lost star in row 0";
    EXPECT_EQ(bilder_bei(8328, 137), 1) << "and the lost half star";
    // Over the free defence cell (0, 2) he would hold slot 9 without a deduction.
    halten_ueber(marke_mitte(p), zelle_mitte(0, 2));
    EXPECT_EQ(Menue_Get_Drag_Icon(), icon(E1_ERSTE_MARKE));
    EXPECT_EQ(E1_Screen_Preview(9), p);
    EXPECT_EQ(E1_Screen_Preview(0), spieler(1, 1));
    EXPECT_EQ(E1_Screen_Preview(10), spieler(1, 10));
    zeichnen();
    const int reihe_9 = 136 + 17 * 9 + 1;
    EXPECT_EQ(bilder_bei(8329, reihe_9) + bilder_bei(8328, reihe_9) + bilder_bei(8330, reihe_9), 0);
    EXPECT_EQ(bilder_bei(8324, reihe_9), 3);
    EXPECT_EQ(platz(p), 0) << "nothing changes before the drop";
    loslassen(1, zelle_mitte(0, 2).first, zelle_mitte(0, 2).second);
    frame();
    EXPECT_EQ(spalte(p), 0);
    EXPECT_EQ(reihe(p), 2);
    EXPECT_EQ(platz(p), 9);
    EXPECT_EQ(platz(spieler(1, 1)), 0);
}

TEST_F(E1, RowsShowTheSlotsAndTheOpponentsListStartsWithHisGoalkeeperMirrored)
{
    for (int k = 0; k < 20; ++k) EXPECT_EQ(icon(E1_ERSTE_ZEILE + k)->wert1, spieler(1, k)) << k;
    const Screen_Icon* tor = icon(E1_ERSTE_MARKE + 10);
    EXPECT_EQ(tor->x, 82);
    EXPECT_EQ(tor->y, 342);
    // No opponent: the button stays disabled and the own club is shown.
    Manager_Icon_Button_An_Aus(1, E1_GEGNER, 1);
    E1_Screen_Team_Zeigen();
    frame();
    EXPECT_TRUE(icon(E1_GEGNER)->status & ICON_DEAKTIVIERT);
    EXPECT_EQ(icon(E1_ERSTE_ZEILE)->wert1, spieler(1, 0));

    // With an opponent the button asks for him.
    Team_Globale.gegner = 2;
    Manager_Icon_Button_An_Aus(1, E1_GEGNER, 1);
    E1_Screen_Team_Zeigen();
    frame();
    EXPECT_EQ(E1_Screen_Gezeigtes_Team(), 2);
    EXPECT_FALSE(icon(E1_GEGNER)->status & ICON_DEAKTIVIERT);
    EXPECT_TRUE(icon(E1_AUTOMATIK)->status & ICON_DEAKTIVIERT);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(icon(E1_ERSTE_ZEILE + k)->wert1, spieler(2, 10 - k)) << k;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(icon(E1_ERSTE_ZEILE + 11 + k)->wert1, spieler(2, 16 - k)) << k;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(icon(E1_ERSTE_ZEILE + 17 + k)->wert1, spieler(2, 19 - k)) << k;
    // His goalkeeper's token stands at the top, his attack comes downwards.
    EXPECT_EQ(icon(E1_ERSTE_MARKE)->wert1, spieler(2, 10));
    EXPECT_EQ(icon(E1_ERSTE_MARKE)->x, 82);
    EXPECT_EQ(icon(E1_ERSTE_MARKE)->y, 92);
    EXPECT_EQ(icon(E1_ERSTE_MARKE + 10)->x, 154 - 24 * 3);
    EXPECT_EQ(icon(E1_ERSTE_MARKE + 10)->y, 92 + 25 * 9);
    EXPECT_EQ(icon(E1_ERSTE_MARKE + 6)->x, 154 - 24 * 6);  // slot 4 at (6, 6)
    EXPECT_FALSE(icon(E1_ERSTE_ZEILE)->flags & ICON_FLAG_ZIEHBAR);
    // His rows only open cards: two clicks swap nothing.
    klick_auf(zeile_mitte(12));
    klick_auf(zeile_mitte(3));
    EXPECT_EQ(platz(spieler(2, 4)), 4);
    EXPECT_EQ(platz(spieler(2, 15)), 15);
}

TEST_F(E1, TwoClicksSwapAndTheMarksOutlastTheSwapForAMoment)
{
    automatik_an(1);
    E1_Screen_Listen_Fuellen(1);
    klick_auf(zeile_mitte(12));
    EXPECT_TRUE(gewaehlt(E1_ERSTE_ZEILE + 12));
    klick_auf(zeile_mitte(3));
    EXPECT_EQ(platz(spieler(1, 12)), 3);
    EXPECT_EQ(platz(spieler(1, 3)), 12);
    EXPECT_FALSE(automatik(1));
    EXPECT_TRUE(E1_Screen_Markierung_Verzoegert());
    EXPECT_TRUE(gewaehlt(E1_ERSTE_ZEILE + 12));
    for (int i = 0; i < 10; ++i) frame();  // 200 ms
    EXPECT_TRUE(gewaehlt(E1_ERSTE_ZEILE + 12));
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_FALSE(E1_Screen_Markierung_Verzoegert());
    for (int k = 0; k < 20; ++k) EXPECT_FALSE(gewaehlt(E1_ERSTE_ZEILE + k)) << k;

    // The same row twice chooses and drops it, with the token of an available starter.
    klick_auf(zeile_mitte(5));
    EXPECT_TRUE(gewaehlt(E1_ERSTE_ZEILE + 5));
    EXPECT_TRUE(gewaehlt(E1_ERSTE_MARKE + 5));
    klick_auf(zeile_mitte(5));
    EXPECT_FALSE(gewaehlt(E1_ERSTE_ZEILE + 5));
    EXPECT_FALSE(gewaehlt(E1_ERSTE_MARKE + 5));
    // Two tokens swap as well.
    const int a = spieler(1, 1), b = spieler(1, 6);
    klick_auf(marke_mitte(a));
    klick_auf(marke_mitte(b));
    EXPECT_EQ(platz(a), 6);
    EXPECT_EQ(platz(b), 1);
}

TEST_F(E1, UnavailablePlayersCannotBeSwappedIntoOrInsideTheEleven)
{
    struct Fall {
        int a, b;
        bool a_fehlt, b_fehlt, verweigert;
    };
    const Fall faelle[] = {
        {12, 3, true, true, true},    // both unavailable
        {2, 3, true, false, true},    // an unavailable starter with another starter
        {11, 3, true, false, true},   // the first bench slot is outside the eleven too
        {12, 3, true, false, true},
        {3, 12, false, true, true},   // the other way round
        {12, 18, true, false, false}, // outside the eleven they may change places
        {12, 3, false, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.a << " " << f.b);
        aufstellen();
        E1_Screen_Team_Zeigen();
        const int pa = spieler(1, f.a), pb = spieler(1, f.b);
        if (f.a_fehlt) verletzen(pa);
        if (f.b_fehlt) verletzen(pb);
        E1_Screen_Listen_Fuellen(1);
        frame();
        klick_auf(zeile_mitte(f.a));
        klick_auf(zeile_mitte(f.b));
        if (f.verweigert) {
            EXPECT_EQ(meldung(), shell_test::Texte_Guard::name(TEXT_EINSETZEN_1_SCREEN, 48));
            EXPECT_EQ(platz(pa), f.a);
            EXPECT_EQ(platz(pb), f.b);
        } else {
            EXPECT_FALSE(meldung_offen());
            EXPECT_EQ(platz(pa), f.b);
            EXPECT_EQ(platz(pb), f.a);
        }
        meldung_schliessen();
        frame();
        ASSERT_FALSE(meldung_offen());
        Shell_Fixture::frame(400);  // the marks are gone before the next case
        frame();
    }
}

TEST_F(E1, ABenchRowDroppedOnThePitchTakesTheInjuredStartersPlaceThenTheCell)
{
    const int bank = spieler(1, 12), krank = spieler(1, 4);
    verletzen(krank);
    E1_Screen_Listen_Fuellen(1);
    frame();
    ziehen(zeile_mitte(12), zelle_mitte(2, 4));
    EXPECT_FALSE(meldung_offen());
    EXPECT_LT(platz(bank), 11);
    EXPECT_EQ(spalte(bank), 2);
    EXPECT_EQ(reihe(bank), 4);
    EXPECT_EQ(platz(krank), 12);
    EXPECT_TRUE(gewaehlt(E1_ERSTE_ZEILE + platz(bank)));
}

TEST_F(E1, ABenchPlayerHasNoCellOfHisOwnWithoutAStarterToReplace)
{
    const int bank = spieler(1, 12);
    ziehen(zeile_mitte(12), zelle_mitte(2, 4));
    EXPECT_EQ(meldung(), shell_test::Texte_Guard::name(TEXT_EINSETZEN_1_SCREEN, 48));
    EXPECT_EQ(platz(bank), 12);
    meldung_schliessen();
    frame();
    // Chosen and then placed by a click on the pitch: the same.
    klick_auf(zeile_mitte(12));
    klick_auf(zelle_mitte(2, 4));
    EXPECT_EQ(meldung(), shell_test::Texte_Guard::name(TEXT_EINSETZEN_1_SCREEN, 48));
    meldung_schliessen();
    frame();
    // A starter chosen goes where the pitch is clicked.
    const int p = spieler(1, 7);
    klick_auf(zeile_mitte(7));
    klick_auf(zelle_mitte(2, 4));
    EXPECT_EQ(spalte(p), 2);
    EXPECT_EQ(reihe(p), 4);
    for (int k = 0; k < 20; ++k) EXPECT_FALSE(gewaehlt(E1_ERSTE_ZEILE + k)) << k;
}

TEST_F(E1, TheAutomaticButtonHandsTheLineUpToTheBuilderAndADragTakesItBack)
{
    klick(28 + 70, 431 + 19);
    EXPECT_TRUE(automatik(1));
    EXPECT_TRUE(gewaehlt(E1_AUTOMATIK));
    int elf = 0;
    for (int k = 0; k < 20; ++k) elf += platz(spieler(1, k)) < 11;
    EXPECT_EQ(elf, 11);
    const int bank = icon(E1_ERSTE_ZEILE + 12)->wert1, starter = icon(E1_ERSTE_ZEILE + 3)->wert1;
    ziehen(zeile_mitte(12), zeile_mitte(3));
    EXPECT_FALSE(automatik(1));
    EXPECT_FALSE(gewaehlt(E1_AUTOMATIK));
    EXPECT_EQ(platz(bank), 3);
    EXPECT_EQ(platz(starter), 12);
}

TEST_F(E1, TheDailyRefreshWithoutAnActiveClubAsksAboutNoClub)
{
    Box_Capture log;
    Team_Globale.aktives_team = -1;
    Team_Globale.gegner = -1;
    E1_Screen_Aktualisieren();
    Team_Globale.aktives_team = 1;
    EXPECT_FALSE(log.logged("Team_Ist_Normal")) << "a line-up check of no club";
}

TEST_F(E1, TheOpenPopUpFollowsTheRowClickedAndARightClickOnlyClosesIt)
{
    klick_auf(zeile_mitte(0, 560));
    ASSERT_EQ(Attribut_Popup_Spieler(), spieler(1, 0));
    klick_auf(zeile_mitte(5, 300));
    EXPECT_EQ(Attribut_Popup_Spieler(), spieler(1, 5));
    frame();
    EXPECT_TRUE(gewaehlt(E1_ERSTE_ZEILE + 5));
    EXPECT_EQ(platz(spieler(1, 0)), 0);
    klick_auf(zeile_mitte(5, 300), 2);
    EXPECT_EQ(Attribut_Popup_Spieler(), -1);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), -1);
    klick_auf(zeile_mitte(5, 300), 2);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), spieler(1, 5));
}

TEST_F(E1, TooltipsNameTheColumnsTheBlocksAndTheOwnPlayersRoles)
{
    const auto e1 = [](int n) { return shell_test::Texte_Guard::name(TEXT_EINSETZEN_1_SCREEN, n); };
    const auto tip_bei = [](int nummer, int x, int y) {
        bewegen(x, y);
        frame();
        const char* t = E1_Screen_Tooltip(icon(nummer));
        return std::string(t ? t : "");
    };
    struct Fall {
        int x, y, eintrag;
    };
    const Fall faelle[] = {{210, 100, 16}, {250, 100, 17}, {300, 100, 18}, {450, 100, 19}, {520, 100, 20},
                           {600, 100, 21}, {660, 100, 22}, {740, 100, 23}, {640, 100, -1}, {230, 128, 24},
                           {300, 335, 25}, {250, 455, 26}, {600, 128, 27}};
    for (const Fall& f : faelle)
        EXPECT_EQ(tip_bei(E1_LISTE, f.x, f.y), f.eintrag < 0 ? "" : e1(f.eintrag)) << f.x << "," << f.y;
    EXPECT_EQ(tip_bei(E1_SPIELFELD, 50, 200), e1(28));
    EXPECT_EQ(tip_bei(E1_AUTOMATIK, 60, 440), e1(35));

    // The own captain's row names his role under the roles heading; the opponent's rows
    // tell nothing of roles.
    const int p = spieler(1, 4);
    Spieler_Wert(SP_STATUS, p, static_cast<int>(SP_STATUS_SONDERROLLE | SP_STATUS_ECKE), OR_FLAG);
    const auto taktik = [](int n) { return shell_test::Texte_Guard::name(TEXT_TAKTIK_SCREEN, n); };
    std::string t = tip_bei(E1_ERSTE_ZEILE + 4, 300, zeile_mitte(4).second);
    EXPECT_NE(t.find(taktik(6) + ":"), std::string::npos) << t;
    EXPECT_LT(t.find(taktik(36)), t.find(taktik(39))) << t;
    // Over the attribute pictures: the attribute's name.
    setze(p, 2, T + 1);
    EXPECT_EQ(tip_bei(E1_ERSTE_ZEILE + 4, 550, zeile_mitte(4).second), "Attr2");
    // His token adds the names of his active attributes.
    t = tip_bei(E1_ERSTE_MARKE + 4, marke_mitte(p).first, marke_mitte(p).second);
    EXPECT_NE(t.find(e1(31)), std::string::npos) << t;
    EXPECT_NE(t.find("Attr2"), std::string::npos) << t;

    const int q = spieler(2, 6);
    Spieler_Wert(SP_STATUS, q, static_cast<int>(SP_STATUS_SONDERROLLE), OR_FLAG);
    Team_Globale.gegner = 2;
    Manager_Icon_Button_An_Aus(1, E1_GEGNER, 1);
    E1_Screen_Team_Zeigen();
    frame();
    ASSERT_EQ(icon(E1_ERSTE_ZEILE + 4)->wert1, q);
    t = tip_bei(E1_ERSTE_ZEILE + 4, 300, zeile_mitte(4).second);
    EXPECT_FALSE(t.empty());
    EXPECT_EQ(t.find(taktik(6)), std::string::npos) << t;
}

// The list, the small pitch and the header with the longest names of the data: no text
// runs into the next column or off the screen.
TEST_F(E1, TheLongestNamesStayInTheirColumns)
{
    lange_namen({1, 2});
    Spalten_Wache wache;
    frame();
    spalten_pruefen("Aufstellung");
    bild_sichern("spalten_aufstellung");
}

} // namespace

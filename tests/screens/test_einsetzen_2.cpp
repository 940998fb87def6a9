// The formation screen: the grid conversion and the uncapped deduction, choosing one of
// the three formations (the automatic mark stays), moves and swaps by drags and by
// clicks, the reset to the built-in shape, the opponent's mirrored view and an injured
// starter who has neither plate nor diagram point.
#include "aufstellung_welt.h"

#include "menu/menue.h"
#include "screens/einsetzen_1.h"
#include "screens/einsetzen_2.h"
#include "screens/spieler_info.h"
#include "screens/spieler_info_test.h"
#include "spalten.h"
#include "platform/util.h"

#include <string>
#include <utility>

namespace screen_test {
namespace {

struct E2 : Aufstellung_Welt {
    using Punkt = std::pair<int, int>;
    void SetUp() override
    {
        Aufstellung_Welt::SetUp();
        E2_Screen_Oeffnen();
        frame();
    }
    // The name part of the plate at a cell (clear of its attribute pictures), and the
    // middle of a cell of the own grid.
    static Punkt zelle(int spalte, int reihe) { return {149 + 90 * spalte + 20, 469 - 35 * reihe + 8}; }
    static Punkt plakette(int p) { return zelle(spalte(p), reihe(p)); }
    static void klick_auf(Punkt p, int knopf = 1) { klick(p.first, p.second, knopf); }
    static void ziehen(Punkt von, Punkt nach) { Aufstellung_Welt::ziehen(von.first, von.second, nach.first, nach.second); }
    static bool gewaehlt(int icon) { return Manager_Icon_Button_Lesen(1, icon) != 0; }
    static int tabelle(int team, int formation, int wert)
    {
        const auto* t = static_cast<const int16_t*>(Team_Zeiger(TEAM_FORMATIONSTABELLE, team, nullptr, READ));
        return t[22 * formation + wert];
    }
    // Every starter stands on the cell formation f gives his slot.
    static void steht_in_formation(int team, int f)
    {
        for (int k = 0; k < 20; ++k) {
            const int p = spieler(team, k), s = platz(p);
            if (s >= 11) continue;
            EXPECT_EQ(spalte(p), tabelle(team, f, s)) << "slot " << s;
            EXPECT_EQ(reihe(p), tabelle(team, f, 11 + s)) << "slot " << s;
        }
    }
};

TEST_F(E2, ScreenPointsBecomeCellsClampedToTheGrid)
{
    struct Fall {
        int x, y, spalte, reihe;
    };
    const Fall faelle[] = {
        {0, 300, 0, 5},     {149, 300, 0, 5},   {238, 300, 0, 5},  {239, 300, 1, 5},  {776, 300, 6, 5},
        {777, 300, 6, 5},   {799, 300, 6, 5},   {464, 501, 3, 0},  {464, 599, 3, 0},  {200, 501, 0, 1},
        {700, 560, 6, 1},   {464, 119, 3, 10},  {464, 0, 3, 10},   {464, 468, 3, 1},  {464, 469, 3, 0},
    };
    for (const Fall& f : faelle) {
        int x = f.x, y = f.y;
        E2_Screen_Position_In_Raster(&x, &y);
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(f.spalte, f.reihe)) << f.x << "," << f.y;
    }
    // A plate at its own cell converts back to it.
    for (int c = 0; c < 7; ++c)
        for (int r = 1; r <= 10; ++r) {
            int x = 149 + 90 * c, y = 469 - 35 * r;
            E2_Screen_Position_In_Raster(&x, &y);
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(c, r));
        }
    int x = 149 + 90 * 3, y = 469;
    E2_Screen_Position_In_Raster(&x, &y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(3, 0));
    // Here the deduction is not held to the player's strength.
    const int p = spieler(1, 19);
    Spieler_Fix_Array[p].art = 1;
    Spieler_Wert(SP_HALBSTERN_STAERKE, p, 3, WRITE);
    EXPECT_EQ(E2_Screen_Positionsabzug(p, 9), 4);
    EXPECT_EQ(E1_Screen_Positionsabzug(p, 9), 3);
}

TEST_F(E2, ChoosingAFormationKeepsTheAutomaticMarkAndPutsTheElevenOnItsCells)
{
    automatik_an(1);
    klick(60, 430);  // formation 2's button
    EXPECT_EQ(Aufstellung_Aktive_Formation(1), 2);
    EXPECT_TRUE(automatik(1));
    EXPECT_EQ(Team_Wert(TEAM_AKTIVE_FORMATION, 1, 0, READ) & 0xFF, 0x82);
    EXPECT_TRUE(gewaehlt(E2_FORMATION + 2));
    EXPECT_FALSE(gewaehlt(E2_FORMATION));
    steht_in_formation(1, 2);
    // Formation 0's diagram chooses formation 0: its goalkeeper's point.
    const Screen_Icon* punkt = icon(E2_ERSTER_PUNKT + 10);
    klick(punkt->x + 6, punkt->y + 5);
    EXPECT_EQ(Aufstellung_Aktive_Formation(1), 0);
    EXPECT_TRUE(automatik(1));
    steht_in_formation(1, 0);
    // The plates follow: slot k's plate at its player's cell.
    for (int k = 0; k < 11; ++k) {
        const Screen_Icon* i = icon(E2_ERSTE_PLAKETTE + k);
        EXPECT_EQ(i->x, 149 + 90 * spalte(i->wert1)) << k;
        EXPECT_EQ(i->y, 469 - 35 * reihe(i->wert1)) << k;
    }
}

TEST_F(E2, DragsSwapTwoPlatesOrMoveOneAndEndTheAutomaticLineUp)
{
    automatik_an(1);
    const int a = spieler(1, 6), b = spieler(1, 7);  // (3, 5) and (3, 3)
    ziehen(plakette(a), plakette(b));
    EXPECT_EQ(platz(a), 7);
    EXPECT_EQ(platz(b), 6);
    EXPECT_FALSE(automatik(1));
    // Onto a free cell: the player goes there and his formation with him.
    ziehen(plakette(a), zelle(1, 5));
    EXPECT_EQ(spalte(a), 1);
    EXPECT_EQ(reihe(a), 5);
    EXPECT_EQ(tabelle(1, 0, platz(a)), 1);
    EXPECT_EQ(tabelle(1, 0, 11 + platz(a)), 5);
    EXPECT_EQ(icon(E2_ERSTE_PLAKETTE + platz(a))->x, 149 + 90);
}

TEST_F(E2, AChosenPlateGoesToTheCellClickedAndSwapsWithThePlateClicked)
{
    const int p = spieler(1, 5);  // (0, 6)
    klick_auf(plakette(p));
    EXPECT_TRUE(gewaehlt(E2_ERSTE_PLAKETTE + 5));
    klick_auf(zelle(2, 6));
    EXPECT_EQ(spalte(p), 2);
    EXPECT_EQ(reihe(p), 6);
    for (int k = 0; k < 11; ++k) EXPECT_FALSE(gewaehlt(E2_ERSTE_PLAKETTE + k)) << k;
    // A second click on the chosen plate lets it go.
    klick_auf(plakette(p));
    klick_auf(plakette(p));
    EXPECT_FALSE(gewaehlt(E2_ERSTE_PLAKETTE + platz(p)));
    // Chosen, then a right click on another plate: the two swap and his card opens.
    const int a = spieler(1, 1), b = spieler(1, 8);
    klick_auf(plakette(a));
    klick_auf(plakette(b), 2);
    EXPECT_EQ(platz(a), 8);
    EXPECT_EQ(platz(b), 1);
    EXPECT_EQ(Spieler_Info_Screen_Spieler(), b);
}

TEST_F(E2, TheResetGivesTheActiveFormationItsBuiltInShapeAgain)
{
    const int p = spieler(1, 6);
    ziehen(plakette(p), zelle(1, 5));
    ASSERT_EQ(tabelle(1, 0, 6), 1);
    klick(316 + 70, 518 + 15);
    EXPECT_EQ(tabelle(1, 0, 6), Standard_Formationen[0][6]);
    EXPECT_EQ(tabelle(1, 0, 17), Standard_Formationen[0][17]);
    EXPECT_EQ(spalte(p), Standard_Formationen[0][6]);
    EXPECT_EQ(reihe(p), Standard_Formationen[0][17]);
}

TEST_F(E2, TheOpponentIsShownMirroredWithOnlyTheMiddleDiagramAndCannotBeChanged)
{
    // No opponent: the button is disabled and the own club is shown.
    EXPECT_TRUE(icon(E2_GEGNER)->status & ICON_DEAKTIVIERT);
    EXPECT_EQ(E2_Screen_Gezeigtes_Team(), 1);
    Team_Globale.gegner = 2;
    frame();
    EXPECT_FALSE(icon(E2_GEGNER)->status & ICON_DEAKTIVIERT);
    klick(166 + 70, 518 + 15);
    ASSERT_EQ(E2_Screen_Gezeigtes_Team(), 2);
    EXPECT_TRUE(gewaehlt(E1_GEGNER)) << "the line-up screen shows him too";
    EXPECT_TRUE(icon(E2_FORMATION)->status & ICON_DEAKTIVIERT);
    EXPECT_TRUE(icon(E2_FORMATION + 2)->status & ICON_DEAKTIVIERT);
    EXPECT_FALSE(icon(E2_FORMATION + 1)->status & ICON_DEAKTIVIERT);
    EXPECT_TRUE(icon(E2_ZURUECKSETZEN)->status & ICON_DEAKTIVIERT);
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(icon(E2_ERSTER_PUNKT + i)->status & ICON_VERSTECKT) << i;
        EXPECT_TRUE(icon(E2_ERSTER_PUNKT + 22 + i)->status & ICON_VERSTECKT) << i;
        EXPECT_FALSE(icon(E2_ERSTER_PUNKT + 11 + i)->status & ICON_VERSTECKT) << i;
    }
    // A computer opponent's line-up is built first; his goalkeeper stands at the top
    // and everybody mirrored, in the plates and in the middle diagram.
    const Screen_Icon* tor = icon(E2_ERSTE_PLAKETTE + 10);
    EXPECT_EQ(tor->x, 688 - 90 * 3);
    EXPECT_EQ(tor->y, 119);
    EXPECT_EQ(icon(E2_ERSTER_PUNKT + 11 + 10)->y, 235);
    for (int k = 0; k < 10; ++k) {
        const Screen_Icon* i = icon(E2_ERSTE_PLAKETTE + k);
        const int c = spalte(i->wert1), r = reihe(i->wert1);
        EXPECT_EQ(i->x, 688 - 90 * c) << k;
        EXPECT_EQ(i->y, 119 + 35 * r) << k;
        const Screen_Icon* punkt = icon(E2_ERSTER_PUNKT + 11 + k);
        EXPECT_EQ(punkt->x, 95 - 11 * c + (c <= 2 ? 1 : c == 3 ? -1 : -2)) << k;
        EXPECT_EQ(punkt->y, 232 + 12 * r) << k;
    }
    EXPECT_FALSE(icon(E2_ERSTE_PLAKETTE)->flags & ICON_FLAG_ZIEHBAR);
    // Neither a formation nor a reset nor a drag reaches his records.
    const int vorher = Team_Wert(TEAM_AKTIVE_FORMATION, 2, 0, READ);
    const Screen_Icon* platte = icon(E2_ERSTE_PLAKETTE + 6);
    const int p = platte->wert1, s = spalte(p), r = reihe(p);
    klick(40, 160);
    klick(316 + 70, 518 + 15);
    ziehen({platte->x + 20, platte->y + 8}, {platte->x + 20 + (s > 0 ? 90 : -90), platte->y + 8});
    EXPECT_EQ(Team_Wert(TEAM_AKTIVE_FORMATION, 2, 0, READ), vorher);
    EXPECT_EQ(Team_Wert(TEAM_AKTIVE_FORMATION, 1, 0, READ), 0);
    EXPECT_EQ(spalte(p), s);
    EXPECT_EQ(reihe(p), r);
    // Back to the own club.
    klick(166 + 70, 518 + 15);
    EXPECT_EQ(E2_Screen_Gezeigtes_Team(), 1);
    EXPECT_FALSE(gewaehlt(E1_GEGNER));
    EXPECT_EQ(icon(E2_ERSTE_PLAKETTE + 10)->y, 469);
}

TEST_F(E2, TheOpponentGoesAlongToTheTwinScreenButAScreenOpenedFromTheMenuShowsTheOwnClub)
{
    // The manager's turn: the shell with his screen, the line-up.
    Team_Globale.gegner = 2;
    Menue_Manager_Screen_Oeffnen();
    frame();
    ASSERT_TRUE(offen(E1_LISTE));
    klick(28 + 70, 476 + 15);
    ASSERT_EQ(E1_Screen_Gezeigtes_Team(), 2);
    // The button to the formations keeps the club shown, and so does the way back.
    klick(28 + 70, 386 + 15);
    ASSERT_TRUE(offen(E2_FORMATION));
    EXPECT_EQ(E2_Screen_Gezeigtes_Team(), 2);
    EXPECT_EQ(icon(E2_ERSTE_PLAKETTE + 10)->y, 119) << "his goalkeeper at the top";
    klick(16 + 70, 518 + 15);
    ASSERT_TRUE(offen(E1_LISTE));
    EXPECT_EQ(E1_Screen_Gezeigtes_Team(), 2);
    EXPECT_EQ(icon(E1_ERSTE_ZEILE)->wert1, spieler(2, 10));

    // Opened from the team menu, or as the manager's screen again when a turn starts or a
    // game is loaded, each shows the own club.
    struct Fall {
        void (*oeffnen)();
        int (*gezeigt)();
    };
    for (const Fall& f : {Fall{E1_Screen_Oeffnen, E1_Screen_Gezeigtes_Team}, Fall{E2_Screen_Oeffnen, E2_Screen_Gezeigtes_Team},
                          Fall{Menue_Manager_Screen_Oeffnen, E1_Screen_Gezeigtes_Team}}) {
        Manager_Icon_Button_An_Aus(1, E1_GEGNER, 1);
        Manager_Icon_Button_An_Aus(1, E2_GEGNER, 1);
        Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
        f.oeffnen();
        frame();
        EXPECT_EQ(f.gezeigt(), 1);
        EXPECT_FALSE(gewaehlt(E1_GEGNER));
        EXPECT_FALSE(gewaehlt(E2_GEGNER));
    }
    EXPECT_EQ(icon(E1_ERSTE_ZEILE)->wert1, spieler(1, 0));
}

// Chosen in the team menu while that very screen shows the opponent, the line-up and the
// formation screen come back to the own club; the opponent button's tooltip says what a
// click on it does: show the opponent, or the own club again.
TEST_F(E2, ChosenInTheMenuWhileShowingTheOpponentAScreenShowsTheOwnClub)
{
    const auto text = [](int n) { return shell_test::Texte_Guard::name(TEXT_EINSETZEN_1_SCREEN, n); };
    Team_Globale.gegner = 2;
    Menue_Manager_Screen_Oeffnen();
    frame();
    ASSERT_TRUE(offen(E1_LISTE));
    EXPECT_EQ(E1_Screen_Tooltip(icon(E1_GEGNER)), text(36));
    klick(28 + 70, 476 + 15);
    ASSERT_EQ(E1_Screen_Gezeigtes_Team(), 2);
    EXPECT_EQ(E1_Screen_Tooltip(icon(E1_GEGNER)), text(33));
    // The team menu calls the screen's opening again, the screen still standing.
    Menue_Screen_Funktion_Aufrufen(E1_Screen_Oeffnen);
    frame();
    EXPECT_EQ(E1_Screen_Gezeigtes_Team(), 1);
    EXPECT_FALSE(gewaehlt(E1_GEGNER));
    EXPECT_EQ(icon(E1_ERSTE_ZEILE)->wert1, spieler(1, 0));
    EXPECT_EQ(E1_Screen_Tooltip(icon(E1_GEGNER)), text(36));

    // The same on the formation screen, reached with the opponent shown.
    klick(28 + 70, 476 + 15);
    klick(28 + 70, 386 + 15);
    ASSERT_TRUE(offen(E2_FORMATION));
    ASSERT_EQ(E2_Screen_Gezeigtes_Team(), 2);
    ASSERT_EQ(icon(E2_ERSTE_PLAKETTE + 10)->y, 119) << "his goalkeeper at the top";
    Menue_Screen_Funktion_Aufrufen(E2_Screen_Oeffnen);
    frame();
    EXPECT_EQ(E2_Screen_Gezeigtes_Team(), 1);
    EXPECT_FALSE(gewaehlt(E2_GEGNER));
    EXPECT_EQ(icon(E2_ERSTE_PLAKETTE + 10)->wert1, spieler(1, 10));
    EXPECT_NE(icon(E2_ERSTE_PLAKETTE + 10)->y, 119) << "the own goalkeeper at the bottom";
}

TEST_F(E2, AnInjuredStarterHasNoPlateNoPointAndCannotBeChosen)
{
    const int p = spieler(1, 3);  // (3, 7)
    verletzen(p);
    E2_Screen_Anordnen(1);
    frame();
    EXPECT_TRUE(icon(E2_ERSTE_PLAKETTE + 3)->status & ICON_VERSTECKT);
    for (int f = 0; f < 3; ++f) EXPECT_TRUE(icon(E2_ERSTER_PUNKT + 11 * f + 3)->status & ICON_VERSTECKT) << f;
    EXPECT_FALSE(icon(E2_ERSTER_PUNKT + 4)->status & ICON_VERSTECKT);
    klick_auf(zelle(3, 7));
    for (int k = 0; k < 11; ++k) EXPECT_FALSE(gewaehlt(E2_ERSTE_PLAKETTE + k)) << k;
    EXPECT_EQ(spalte(p), 3);
    EXPECT_EQ(reihe(p), 7);
}

TEST_F(E2, APlatesTooltipTellsFitnessAndMoraleOnlyForTheOwnClub)
{
    const auto text = [](int s, int n) { return shell_test::Texte_Guard::name(s, n); };
    const auto tip_bei = [](int nummer, int x, int y) {
        bewegen(x, y);
        frame();
        const char* t = E2_Screen_Tooltip(icon(nummer));
        return std::string(t ? t : "");
    };
    const int p = spieler(1, 6);
    Spieler_Wert(SP_REST_EINSAETZE, p, 1, WRITE);
    std::string t = tip_bei(E2_ERSTE_PLAKETTE + 6, plakette(p).first, plakette(p).second);
    EXPECT_NE(t.find("(1 " + text(TEXT_EINSETZEN_1_SCREEN, 42)), std::string::npos) << t;
    EXPECT_NE(t.find(text(TEXT_EINSETZEN_1_SCREEN, 9) + ":"), std::string::npos) << t;
    EXPECT_NE(t.find(text(TEXT_EINSETZEN_1_SCREEN, 10) + ":"), std::string::npos) << t;
    EXPECT_EQ(tip_bei(E2_FORMATION, 40, 160), text(TEXT_EINSETZEN_2_SCREEN, 52));

    Team_Globale.gegner = 2;
    frame();
    klick(166 + 70, 518 + 15);
    ASSERT_EQ(E2_Screen_Gezeigtes_Team(), 2);
    const Screen_Icon* platte = icon(E2_ERSTE_PLAKETTE + 6);
    t = tip_bei(E2_ERSTE_PLAKETTE + 6, platte->x + 20, platte->y + 8);
    EXPECT_FALSE(t.empty());
    EXPECT_EQ(t.find(text(TEXT_EINSETZEN_1_SCREEN, 9)), std::string::npos) << t;
    EXPECT_EQ(tip_bei(E2_FORMATION + 1, 40, 300), text(TEXT_EINSETZEN_2_SCREEN, 51));
}

// Three names of the squad that the card's width would cut to the same text keep their
// ends apart; a name that fits stays whole and one cut alone keeps the plain cut.
TEST_F(E2, NamesCutOnTheCardsStayApartWithinTheSquad)
{
    ASSERT_NO_FATAL_FAILURE(echte_fonts());
    const char* const kader[] = {"Schmiedberg", "Schmiednecker", "Schmiedbach", "Kurz", "Hohenzollernberg"};
    char name[5][64];
    for (int i = 0; i < 5; ++i) {
        const int w = Util_Name_Einpassen(kader[i], kader, 5, name[i], sizeof name[i], 9, 65);
        EXPECT_LE(w, 65) << name[i];
        EXPECT_EQ(w, Font_Text_Breite(Util_Get_Font(9), name[i])) << name[i];
    }
    char allein[64];
    Util_Text_Einpassen(kader[4], allein, sizeof allein, 9, 65);
    ASSERT_STRNE(allein, kader[4]) << "the long name is cut at all";
    EXPECT_STREQ(name[4], allein);
    EXPECT_STREQ(name[3], "Kurz");
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(std::string(name[i]).find("..."), std::string::npos) << name[i];
        EXPECT_EQ(std::string(name[i]).compare(0, 2, "Sc"), 0) << name[i];
        for (int j = 0; j < i; ++j) EXPECT_STRNE(name[i], name[j]);
    }

    // On the screen: three starters of the own club under those names.
    for (int k = 0; k < 3; ++k) Spieler_String(SP_NACHNAME, spieler(1, k), kader[k], WRITE);
    zeichnen();
    int gefunden = 0;
    for (int k = 0; k < 3; ++k)
        for (const std::string& t : geschrieben) gefunden += t.find(name[k]) != std::string::npos;
    EXPECT_GE(gefunden, 3) << "each card shows its own shortened name";
}

} // namespace
} // namespace screen_test

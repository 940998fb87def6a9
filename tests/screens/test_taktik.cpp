// The tactics screen: the graded values step with arrows that wrap round and wait
// between steps, a click on a value picture raises it, the switches with their labels,
// man-marking through its switch (markers) and through its picture (the value only),
// the four role columns and an injured starter's disabled roles.
#include "aufstellung_welt.h"

#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "menu/menue_refresh.h"
#include "screens/taktik.h"

#include <array>

namespace screen_test {
namespace {

// Drives the tactics screen by simulated clicks and frames and compares what it leaves behind: the
// seven tactic bytes of club 1, the icons' pictures, labels and pressed states, and the role flags
// in the players' status. The fixture opens the screen once in SetUp; a test that needs other
// start values writes them through setzen, which opens the screen anew. A click goes through
// druecke, which also lets time pass, because the arrows ignore a click that comes too soon after
// the last step.
struct Taktik : Aufstellung_Welt {
    void SetUp() override
    {
        Aufstellung_Welt::SetUp();
        Taktik_Screen_Oeffnen();
        frame();
    }
    static std::array<int, 7> werte()
    {
        int8_t b[7] = {};
        Team_Get_Aktuelle_Taktik(1, b);
        return {b[0], b[1], b[2], b[3], b[4], b[5], b[6]};
    }
    // Writes the bytes behind the screen's back, so the screen is cleared and opened again; the
    // next clicks then start from these values.
    static void setzen(std::array<int, 7> w)
    {
        int8_t b[7];
        for (int i = 0; i < 7; ++i) b[i] = static_cast<int8_t>(w[i]);
        Team_Set_Aktuelle_Taktik(1, b);
        Menue_Alles_Loeschen();
        Taktik_Screen_Oeffnen();
        frame();
    }
    // A click on an icon's top left part, then time for the next step.
    static void druecke(int nummer, uint32_t danach = 200)
    {
        const Screen_Icon* i = icon(nummer);
        klick(i->x + 6, i->y + 6);
        frame(danach);
    }
    // Each row has four role icons in sequence, so row 2, column 3 is the first role icon plus 11.
    // A wait of 20 is enough here, since role clicks do not share the arrows' pause.
    static void rolle(int zeile, int spalte) { druecke(TAKTIK_ERSTE_ROLLE + 4 * zeile + spalte, 20); }
    static bool gewaehlt(int nummer) { return Manager_Icon_Button_Lesen(1, nummer) != 0; }
    // Only for icons whose extra holds a text entry, as the cast is unchecked. A missing entry or
    // text gives an empty string, so the comparison fails instead of the test crashing.
    static std::string label(int nummer)
    {
        const auto* e = static_cast<const Icon_Text_Eintrag*>(icon(nummer)->extra);
        return e && e->text ? e->text : "";
    }
    static std::string taktik_text(int n) { return shell_test::Texte_Guard::name(TEXT_TAKTIK_SCREEN, n); }
    static uint32_t status(int p) { return static_cast<uint32_t>(Spieler_Wert(SP_STATUS, p, 0, READ)); }
};

TEST_F(Taktik, AStepWrapsRoundAtBothEnds)
{
    struct Fall {
        int wert, richtung, anzahl, ergebnis;
    };
    // The result stays within 0 to count - 1: 9 + 1 of 10 gives 0, and 0 - 1 of 7 gives 6.
    const Fall faelle[] = {{9, 1, 10, 0}, {0, -1, 10, 9}, {4, 1, 10, 5}, {4, -1, 5, 3},
                           {4, 1, 5, 0},  {6, 1, 7, 0},   {0, -1, 7, 6}, {0, -1, 5, 4}};
    for (const Fall& f : faelle)
        EXPECT_EQ(Taktik_Screen_Schritt(f.wert, f.richtung, f.anzahl), f.ergebnis) << f.wert << " " << f.richtung;
}

TEST_F(Taktik, ArrowsStepTheGradedValuesRoundAndWaitBetweenSteps)
{
    // Each graded value starts at the end its click will cross: byte 2 at 9 of ten, byte 4 at 4 of
    // five, byte 5 at 6 of seven, byte 6 at 0 of five.
    setzen({0, 0, 9, 0, 4, 6, 0});
    druecke(2517);  // byte 2 up from 9
    EXPECT_EQ(werte()[2], 0);
    // The picture number is a base plus the value, so 24124 stands for 0 and 24133 for 9.
    EXPECT_EQ(icon(2509)->bild, 24124);
    druecke(2516);
    EXPECT_EQ(werte()[2], 9);
    EXPECT_EQ(icon(2509)->bild, 24124 + 9);
    druecke(2520);  // byte 4 up from 4
    druecke(2522);  // byte 5 up from 6
    druecke(2523);  // byte 6 down from 0
    EXPECT_EQ(werte(), (std::array<int, 7>{0, 0, 9, 0, 0, 0, 4}));
    EXPECT_EQ(icon(2511)->bild, 24144);
    EXPECT_EQ(icon(2512)->bild, 24153);
    EXPECT_EQ(icon(2513)->bild, 24164 + 4);
    // Two clicks within 150 ms make one step.
    druecke(2516, 0);
    // No time has passed since the click before, so this one is dropped and the value goes from 9
    // to 8, not 7.
    druecke(2516);
    EXPECT_EQ(werte()[2], 8);
}

TEST_F(Taktik, AClickOnAValuePictureCountsAsItsUpArrow)
{
    // Byte 5 starts one below its top value 6, so the step up shows without wrapping.
    setzen({0, 0, 0, 0, 0, 5, 0});
    druecke(2512);
    EXPECT_EQ(werte()[5], 6);
    EXPECT_EQ(icon(2512)->bild, 24153 + 6);
    druecke(2509);
    EXPECT_EQ(werte()[2], 1);
}

TEST_F(Taktik, SwitchesAndTheirPicturesFlipTheValueTogether)
{
    EXPECT_EQ(label(2507), taktik_text(8));
    druecke(2514);
    EXPECT_EQ(werte()[0], 1);
    EXPECT_TRUE(gewaehlt(2514));
    EXPECT_TRUE(gewaehlt(2507));
    EXPECT_EQ(label(2507), taktik_text(41));
    druecke(2508);  // the second value through its picture
    EXPECT_EQ(werte()[1], 1);
    EXPECT_TRUE(gewaehlt(2515));
    EXPECT_EQ(label(2508), taktik_text(42));
    // Switched on by the switch, off by the picture: both must act on the same value, and the
    // second value must stay as it was.
    druecke(2507);
    EXPECT_EQ(werte()[0], 0);
    EXPECT_FALSE(gewaehlt(2514));
    EXPECT_EQ(label(2507), taktik_text(8));
    EXPECT_EQ(werte()[1], 1);
}

TEST_F(Taktik, ManMarkingsSwitchGivesTheOpponentsBestMarkersAndTakesThemAwayItsPictureOnlyTheValue)
{
    Team_Globale.gegner = 2;
    // The opponent's three forwards are far the strongest: more than twice his average.
    for (int k = 0; k < 20; ++k) {
        // Players 2, 5 and 8 get 12, the other seventeen 4. The average of the twenty is 104 / 20
        // = 5.2, and 12 lies above twice that, 10.4.
        Spieler_Wert(SP_HALBSTERN_STAERKE, spieler(2, k), k % 3 == 2 && k < 9 ? 12 : 4, WRITE);
        Spieler_Wert(SP_MANNDECKER, spieler(2, k), -1, WRITE);
    }
    // Counts the opponents with a marker, -1 meaning none, and checks that each marker's id lies
    // in the range of club 1's first twenty players.
    auto markiert = [&] {
        int n = 0;
        for (int k = 0; k < 20; ++k) {
            const int m = Spieler_Wert(SP_MANNDECKER, spieler(2, k), 0, READ);
            if (m < 0) continue;
            ++n;
            EXPECT_GE(m, spieler(1, 0));
            EXPECT_LE(m, spieler(1, 19));
        }
        return n;
    };
    ASSERT_EQ(markiert(), 0);
    druecke(2518);
    EXPECT_EQ(werte()[3], 1);
    EXPECT_EQ(label(2510), taktik_text(43));
    EXPECT_EQ(markiert(), 3);
    druecke(2518);
    EXPECT_EQ(werte()[3], 0);
    EXPECT_EQ(markiert(), 0);
    // The value and the switch's pressed state follow the picture, but no markers are handed out.
    druecke(2510);
    EXPECT_EQ(werte()[3], 1);
    EXPECT_TRUE(gewaehlt(2518));
    EXPECT_EQ(markiert(), 0);
}

TEST_F(Taktik, TheCaptainIsOneAndTheOtherRolesMaySeveral)
{
    const int a = spieler(1, 2), b = spieler(1, 5), c = spieler(1, 1), d = spieler(1, 4);
    rolle(2, 3);
    EXPECT_TRUE(status(a) & SP_STATUS_SONDERROLLE);
    // Column 3 holds a single player: choosing row 5 must also clear the flag and the button of
    // row 2.
    rolle(5, 3);
    EXPECT_FALSE(status(a) & SP_STATUS_SONDERROLLE);
    EXPECT_TRUE(status(b) & SP_STATUS_SONDERROLLE);
    EXPECT_FALSE(gewaehlt(TAKTIK_ERSTE_ROLLE + 4 * 2 + 3));
    EXPECT_TRUE(gewaehlt(TAKTIK_ERSTE_ROLLE + 4 * 5 + 3));
    rolle(5, 3);  // chosen again: he keeps it
    EXPECT_TRUE(status(b) & SP_STATUS_SONDERROLLE);
    rolle(1, 0);
    rolle(1, 1);
    rolle(4, 0);
    // The mask leaves out the status bits that are not roles. One player may hold several roles,
    // and two players the same one.
    EXPECT_EQ(status(c) & SP_STATUS_ROLLEN, SP_STATUS_ECKE | SP_STATUS_FREISTOSS);
    EXPECT_EQ(status(d) & SP_STATUS_ROLLEN, SP_STATUS_ECKE);
    // Unlike column 3, a second click here takes the role away, and the free kick role beside it
    // stays.
    rolle(1, 0);
    EXPECT_EQ(status(c) & SP_STATUS_ROLLEN, SP_STATUS_FREISTOSS);
    EXPECT_FALSE(gewaehlt(TAKTIK_ERSTE_ROLLE + 4));
    EXPECT_TRUE(gewaehlt(TAKTIK_ERSTE_ROLLE + 5));
}

TEST_F(Taktik, AnInjuredStartersRolesAreDisabled)
{
    const int p = spieler(1, 3);
    verletzen(p);
    // He holds a role before the rows are arranged, so the unpressed buttons below come from his
    // injury and not from a lack of roles.
    Spieler_Wert(SP_STATUS, p, static_cast<int>(SP_STATUS_ELFMETER), OR_FLAG);
    Taktik_Screen_Anordnen(1);
    frame();
    for (int c = 0; c < 4; ++c) {
        // Offset 12 is row 3, the injured player; offset 8 is row 2, a fit one whose buttons must
        // stay enabled.
        EXPECT_TRUE(icon(TAKTIK_ERSTE_ROLLE + 12 + c)->status & ICON_DEAKTIVIERT) << c;
        EXPECT_FALSE(gewaehlt(TAKTIK_ERSTE_ROLLE + 12 + c)) << c;
        EXPECT_FALSE(icon(TAKTIK_ERSTE_ROLLE + 8 + c)->status & ICON_DEAKTIVIERT) << c;
    }
    rolle(3, 0);
    EXPECT_FALSE(status(p) & SP_STATUS_ECKE);
}

TEST_F(Taktik, TooltipsOfTheHeadingsAndTheControls)
{
    // The pointer must be moved first, since the panel's tooltip depends on where it stands; no
    // tooltip becomes an empty string.
    const auto tip_bei = [](int nummer, int x, int y) {
        bewegen(x, y);
        frame();
        const char* t = Taktik_Screen_Tooltip(icon(nummer));
        return std::string(t ? t : "");
    };
    EXPECT_EQ(tip_bei(TAKTIK_TAFEL, 300, 100), shell_test::Texte_Guard::name(TEXT_EINSETZEN_1_SCREEN, 18));
    EXPECT_EQ(tip_bei(TAKTIK_TAFEL, 700, 100), shell_test::Texte_Guard::name(TEXT_ZUSATZTEXTE_BRANN, 10));
    EXPECT_EQ(tip_bei(TAKTIK_TAFEL, 700, 120), "");
    for (int n : {2507, 2513, 2514, 2518, 2524}) {
        const Screen_Icon* i = icon(n);
        // The texts run parallel to the icon numbers: 2507 has text 17, 2524 text 34.
        EXPECT_EQ(tip_bei(n, i->x + 4, i->y + 4), taktik_text(17 + n - 2507)) << n;
    }
}

} // namespace
} // namespace screen_test

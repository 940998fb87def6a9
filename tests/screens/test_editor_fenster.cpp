// The data editor's windows and tools: the face word's parts and choices, stepping,
// the kind switch and the sample grid within the face's pictures, the colours on
// closing, random faces; the attribute window's rows, prerequisites, locks and arrows;
// the club window's crest and shirt steps, its grid, the capacity and Tab.
#include "screen_welt.h"

#include "../config_home.h"
#include "club/stadion.h"
#include "club/trikot.h"
#include "gfx/gesicht.h"
#include "screens/editor.h"
#include "screens/editor_attribute.h"
#include "screens/editor_attribute_test.h"
#include "screens/editor_fenster.h"
#include "screens/gesichtseditor.h"
#include "screens/gesichtseditor_test.h"
#include "screens/spieler_daten.h"
#include "screens/spieler_daten_test.h"
#include "screens/vereinseditor.h"
#include "screens/vereinseditor_test.h"

#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <set>
#include <string>

namespace screen_test {
namespace {

// ---- faces ---------------------------------------------------------------------------

TEST(Gesicht_Wort, PartsKeepEachOther)
{
    // The alternating bit pattern puts ones and zeros into every part, so a setter that clears or
    // spills into a neighbouring part changes the word visibly.
    const uint32_t wort = 0xA5A5A5A5u;
    struct Fall {
        int teil;
        // The five masks adjoin without overlapping and, with the two lowest bits for the kind,
        // cover the whole 32-bit word. Part 1, for example, holds bits 2 to 6, so 11 is stored as
        // 0x2C.
        uint32_t wert, maske;
    } faelle[] = {{1, 11, 0x7Cu}, {2, 30, 0x1F80u}, {3, 61, 0xFE000u}, {4, 30, 0x3F00000u}, {5, 31, 0xFC000000u}};
    for (const Fall& f : faelle) {
        const uint32_t neu = Gesicht_Wort_Setzen(wort, f.teil, f.wert);
        EXPECT_EQ(Gesicht_Wort_Teil(neu, f.teil), f.wert) << f.teil;
        // Both sides are compared with the written part masked out, so any change there would be a
        // write outside the part.
        EXPECT_EQ(neu & ~f.maske, wort & ~f.maske) << f.teil;
    }
    // Part 0 is not symmetrical: it reads as 0 although the two lowest bits of this word hold 1,
    // while writing 1 to it on the next line does reach those bits.
    EXPECT_EQ(Gesicht_Wort_Teil(wort, 0), 0u);
    EXPECT_EQ(Gesicht_Wort_Setzen(0xFFFFFFF0u, 0, 1), 0xFFFFFFF1u);
    EXPECT_EQ(Gesicht_Wort_Art_1(1), 1);
    // Only the value 1 in the two lowest bits counts as kind 1; 2 and 3 are treated like 0. The
    // added 0x100 shows that bits of other parts do not influence the answer.
    for (uint32_t art : {0u, 2u, 3u}) EXPECT_EQ(Gesicht_Wort_Art_1(0x100u | art), 0) << art;
}

// A row of the table is a kind and a column a part. Part 0 has nothing to choose and gives -1, so
// it is left out of the comparison with the number of pictures.
TEST(Gesicht_Wort, ChoicesStayWithinTheFacesPictures)
{
    // The editor's table, cut where the face has no further picture.
    const int erwartet[2][6] = {{-1, 12, 31, 62, 31, 32}, {-1, 1, 2, 10, 10, 10}};
    for (int art = 0; art < 2; ++art)
        for (int teil = 0; teil < 6; ++teil) {
            EXPECT_EQ(Gesichtseditor_Auswahl_Anzahl(art, teil), erwartet[art][teil]) << art << " " << teil;
            if (teil) {
                EXPECT_LE(Gesichtseditor_Auswahl_Anzahl(art, teil), Gesicht_Teil_Anzahl(art, teil));
            }
        }
}

// Fixture for the face window, working on the player in slot 4 of team 1. The face word in the
// player data is the shared state: the tests set it, let the window change it and read it back
// from there.
struct Gesichter : Screen_Welt {
    int p = -1;
    void SetUp() override
    {
        Screen_Welt::SetUp();
        p = spieler(1, 4);
        Editor_Screen_Team_Zeigen(1);
    }
    void TearDown() override
    {
        // A test may already have closed the window, in which case its close icon is gone. If it
        // is still open, it has to go before the base class takes the small world down.
        if (Screen_Icon* s = icon(3805)) Gesichtseditor_Schliessen(s, MENUE_EVENT_KLICK);
        Screen_Welt::TearDown();
    }
    // The word is written before the window opens, because the window keeps the word it finds then
    // as the one to return to. The ASSERT ends only this helper, not the calling test.
    void oeffnen(uint32_t wort)
    {
        Spieler_Wert(SP_GESICHT, p, static_cast<int>(wort), WRITE);
        Gesichtseditor_Oeffnen(p);
        ASSERT_TRUE(offen(GESICHTSEDITOR_FENSTER));
    }
    uint32_t wort() const { return static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, p, 0, READ)); }
};

// Starting at 0, n steps forward visit 1 to n - 1 and then 0 again, so the set must hold n values
// and the part must be back at 0. For part 3, n is 62 with kind 0 and 10 with kind 1.
TEST_F(Gesichter, StepsRunThroughThePartsChoicesAndWrap)
{
    for (uint32_t art : {0u, 1u}) {
        oeffnen(art);
        const int n = Gesichtseditor_Auswahl_Anzahl(static_cast<int>(art), 3);
        std::set<uint32_t> gesehen;
        for (int i = 0; i < n; ++i) {
            Gesichtseditor_Teil_Schritt(3, 1);
            gesehen.insert(Gesicht_Wort_Teil(wort(), 3));
        }
        EXPECT_EQ(static_cast<int>(gesehen.size()), n) << art;
        EXPECT_EQ(Gesicht_Wort_Teil(wort(), 3), 0u) << "round once, back at 0";
        Gesichtseditor_Teil_Schritt(3, 0);
        EXPECT_EQ(static_cast<int>(Gesicht_Wort_Teil(wort(), 3)), n - 1) << "back from 0 to the last";
        EXPECT_EQ(wort() & 3u, art) << "the kind stays";
        EXPECT_EQ(Gesichtseditor_Gewaehlt(), 3);
        // Each round needs its own opening, since the starting word is taken at that moment.
        Gesichtseditor_Schliessen(icon(3805), MENUE_EVENT_KLICK);
    }
    // A word from outside the choices steps back into them.
    oeffnen(Gesicht_Wort_Setzen(0, 4, 63));
    // Part 4 of kind 0 has 31 choices, 0 to 30, but its six bits can hold 63. One step back must
    // land on 30, not on 62, which has no picture.
    Gesichtseditor_Teil_Schritt(4, 0);
    EXPECT_EQ(Gesicht_Wort_Teil(wort(), 4), 30u);
}

// Switching the kind does not convert the parts: the first switch leaves a bare word of the other
// kind, and the second brings the starting word back whole, parts included.
TEST_F(Gesichter, SwitchingTheKindTwiceReturnsToTheStart)
{
    const uint32_t null_wort = Gesicht_Wort_Setzen(Gesicht_Wort_Setzen(0, 2, 7), 5, 9);
    oeffnen(null_wort);
    Gesichtseditor_Art_Wechseln();
    EXPECT_EQ(wort(), 1u) << "a cleared word of kind 1";
    Gesichtseditor_Art_Wechseln();
    EXPECT_EQ(wort(), null_wort);
    Gesichtseditor_Schliessen(icon(3805), MENUE_EVENT_KLICK);

    const uint32_t eins = Gesicht_Wort_Setzen(1, 3, 4);
    oeffnen(eins);
    Gesichtseditor_Art_Wechseln();
    EXPECT_EQ(wort(), 0u);
    Gesichtseditor_Art_Wechseln();
    EXPECT_EQ(wort(), eins);
    Gesichtseditor_Schliessen(icon(3805), MENUE_EVENT_KLICK);

    // Kind value 2 behaves as kind 0, so the first switch leads to 1. The way back must restore
    // the 2 and not a plain 0.
    const uint32_t zwei = Gesicht_Wort_Setzen(2, 3, 40);
    oeffnen(zwei);
    Gesichtseditor_Art_Wechseln();
    EXPECT_EQ(wort(), 1u);
    Gesichtseditor_Art_Wechseln();
    EXPECT_EQ(wort(), zwei);
    // The reset button gives the starting word back after any step.
    Gesichtseditor_Teil_Schritt(3, 1);
    // Guards the reset check below: without a real change, a reset button that did nothing would
    // pass too.
    EXPECT_NE(wort(), zwei);
    Gesichtseditor_Zuruecksetzen(icon(3806), MENUE_EVENT_KLICK);
    EXPECT_EQ(wort(), zwei);
}

// Walks the grid through every scroll position, probes the middle of each cell and collects the
// choices found, then picks the last one by mouse. This ties the grid's arithmetic to the number
// of choices the steps use.
TEST_F(Gesichter, EverySampleOfTheGridIsAChoiceOfThePart)
{
    for (uint32_t art : {0u, 1u}) {
        oeffnen(art);
        for (int teil = 1; teil <= 5; ++teil) {
            // The part buttons have consecutive icon numbers, 3798 for part 1 to 3802 for part 5.
            Gesichtseditor_Teil_Waehlen(icon(3797 + teil), MENUE_EVENT_KLICK);
            ASSERT_EQ(Gesichtseditor_Rasterteil(), teil);
            const int n = Gesichtseditor_Auswahl_Anzahl(static_cast<int>(art), teil);
            // Integer division truncates towards zero, which matters when fewer than 28 choices
            // leave the difference negative. 62 choices give 34 / 7 + 7 = 11 positions, 10 give
            // -18 / 7 + 7 = 5, and a single one gives -27 / 7 + 7 = 4.
            EXPECT_EQ(Gesichtseditor_Raster_Schritte(), (n - 28) / 7 + 7);
            std::set<int> gesehen;
            for (int seite = 0; seite < Gesichtseditor_Raster_Schritte(); ++seite) {
                Gesichtseditor_Raster_Scroll(nullptr, seite, 0);
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 7; ++c) {
                        // Cells are 88 wide and 103 high, starting at 81, 147; the added 40 and 50
                        // aim near the middle of a cell, away from its edges.
                        const int v = Gesichtseditor_Raster_Probe(81 + 88 * c + 40, 147 + 103 * r + 50);
                        // A negative answer means an empty cell. The last scroll positions run
                        // past the end, so many cells there are empty: with 62 choices, position
                        // 10 would begin at 70.
                        if (v < 0) continue;
                        // One scroll position moves the grid by one row of seven, not by a whole
                        // page. Neighbouring positions therefore show the same choices again,
                        // which is why they are gathered in a set.
                        EXPECT_EQ(v, 7 * seite + 7 * r + c);
                        EXPECT_LT(v, n) << art << " " << teil;
                        gesehen.insert(v);
                    }
            }
            EXPECT_EQ(static_cast<int>(gesehen.size()), n) << "every choice can be picked";
            // Picking the last one writes it; the kind and the other parts stay.
            const uint32_t vorher = wort();
            // Scrolls the row of the last choice to the top, so that only its column has to be
            // worked out. For 62 choices, number 61 lies in row 8, column 5, and the mouse goes to
            // x = 81 + 440 + 40 = 561.
            Gesichtseditor_Raster_Scroll(nullptr, (n - 1) / 7, 0);
            bewegen(81 + 88 * ((n - 1) % 7) + 40, 147 + 50);
            // The click below carries no coordinates, so the mouse must already be over the sample
            // and a frame must have run.
            frame();
            Gesichtseditor_Raster_Klick(icon(GESICHTSEDITOR_RASTER), MENUE_EVENT_KLICK);
            EXPECT_EQ(static_cast<int>(Gesicht_Wort_Teil(wort(), teil)), n - 1);
            // Setting the picked part to 0 on both sides leaves just the kind and the other four
            // parts to compare.
            EXPECT_EQ(Gesicht_Wort_Setzen(wort(), teil, 0), Gesicht_Wort_Setzen(vorher, teil, 0));
            EXPECT_EQ(Gesichtseditor_Rasterteil(), -1) << "the grid closes";
        }
        Gesichtseditor_Schliessen(icon(3805), MENUE_EVENT_KLICK);
    }
}

// Two words are remembered separately: the one the window opened with and the one the grid opened
// with. The step before the grid opens makes them differ, so the test can tell which of them comes
// back.
TEST_F(Gesichter, TheRightButtonRestoresTheWordTheGridOpenedWith)
{
    oeffnen(0);
    Gesichtseditor_Teil_Schritt(2, 1);
    const uint32_t beim_oeffnen = wort();
    Gesichtseditor_Teil_Waehlen(icon(3799), MENUE_EVENT_KLICK);
    // Part 4 is changed while the grid belongs to part 2, so the right button has to restore the
    // whole word and not just the grid's own part.
    Gesichtseditor_Teil_Schreiben(4, 5);
    ASSERT_NE(wort(), beim_oeffnen);
    Gesichtseditor_Raster_Klick(icon(GESICHTSEDITOR_RASTER), MENUE_EVENT_RECHTSKLICK);
    EXPECT_EQ(wort(), beim_oeffnen);
    EXPECT_NE(wort(), 0u) << "not the starting word";
}

TEST_F(Gesichter, ClosingDerivesTheColoursEveryTime)
{
    oeffnen(0);
    // The colours are cleared after the opening, so a value other than 0 can only come from the
    // closing. The face word itself is not changed in between, which shows that no edit is needed
    // for the colours to be derived.
    Spieler_Wert(SP_HAUTFARBE, p, 0, WRITE);
    Spieler_Wert(SP_HAARFARBE, p, 0, WRITE);
    Gesichtseditor_Schliessen(icon(3805), MENUE_EVENT_KLICK);
    EXPECT_FALSE(offen(GESICHTSEDITOR_FENSTER));
    EXPECT_NE(Spieler_Wert(SP_HAUTFARBE, p, 0, READ), 0);
    EXPECT_NE(Spieler_Wert(SP_HAARFARBE, p, 0, READ), 0);
    // Kind 1 takes the darker skin of its range (red 147..152).
    oeffnen(1);
    Spieler_Wert(SP_HAUTFARBE, p, 0, WRITE);
    Gesichtseditor_Schliessen(icon(3805), MENUE_EVENT_KLICK);
    // The skin colour is a 16-bit value with red in its top five bits, so the 8-bit range is
    // compared after dropping three bits: 147 >> 3 is 18 and 152 >> 3 is 19.
    const int rot = (Spieler_Wert(SP_HAUTFARBE, p, 0, READ) >> 11) & 0x1F;
    EXPECT_GE(rot, 147 >> 3);
    EXPECT_LE(rot, 152 >> 3);
}

// Random faces for the whole small world: club 1's nation lies in region 3 (always
// kind 1), club 2's in region 0 (never); the market's players have no region.
struct Zufallsgesichter : Screen_Welt {
    // Gives the test a config directory of its own to look in; the random faces write their backup
    // there.
    Config_Home home;
};

TEST_F(Zufallsgesichter, StayWithinTheSelectorsTheFaceDraws)
{
    // A fixed seed makes the draws repeatable, which the exact maxima at the end rely on. The
    // variable is removed straight after the generator is set up, so that later tests in the same
    // process do not inherit it.
    setenv("TESSAROL_SEED", "7", 1);
    SortMisch_Init();
    unsetenv("TESSAROL_SEED");
    Team_String(TEAM_NAME_ZEIGER, 1, "Nordland", WRITE);
    Team_String(TEAM_NAME_ZEIGER, 2, "Suedland", WRITE);
    // The players' nations 1 and 2, set below, refer to these two teams, so the region written
    // here decides which kind their players get.
    Team_Wert(TEAM_KONTINENT, 1, 3, WRITE);
    Team_Wert(TEAM_KONTINENT, 2, 0, WRITE);
    for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
        Spieler_Wert(SP_NATION, spieler(1, k), 1, WRITE);
        Spieler_Wert(SP_NATION, spieler(2, k), 2, WRITE);
    }
    // Named as in every players file, so that the backup reads back.
    for (int q = 0; q < SPIELER; ++q) Spieler_String(SP_NACHNAME, q, Msg_Format("Spieler%d", q), WRITE);
    Spieler_Daten_Zufallsgesichter();
    // The largest value drawn so far, by kind and part.
    int groesster[2][6] = {};
    for (int q = 0; q < SPIELER; ++q) {
        const uint32_t w = static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, q, 0, READ));
        const int art = static_cast<int>(w & 3u);
        ASSERT_LE(art, 1);
        // Club 1 covers twenty slots in a row and must be all kind 1; everything from club 2's
        // first player to the end must be kind 0. For the players before them either kind is
        // accepted.
        if (q >= spieler(1, 0) && q <= spieler(1, 19)) {
            EXPECT_EQ(art, 1) << q;
        }
        if (q >= spieler(2, 0)) {
            EXPECT_EQ(art, 0) << q;
        }
        for (int teil = 1; teil <= 5; ++teil) {
            const int v = static_cast<int>(Gesicht_Wort_Teil(w, teil));
            EXPECT_LT(v, Gesicht_Teil_Anzahl(art, teil)) << q << " " << teil;
            groesster[art][teil] = std::max(groesster[art][teil], v);
        }
        // Kind 1 has a single choice for part 1, so 0 is the only value allowed.
        if (art == 1) {
            EXPECT_EQ(Gesicht_Wort_Teil(w, 1), 0u);
        }
    }
    // The market's many players reach the top of every range of kind 0.
    EXPECT_EQ(groesster[0][4], 30);
    // The maxima are the last indices of the choice counts: 62 choices end at 61 and 12 end at 11.
    // Staying below them would mean that the draw never reaches the last picture.
    EXPECT_EQ(groesster[0][3], 61);
    EXPECT_EQ(groesster[0][1], 11);
    EXPECT_LE(groesster[1][2], 1);
    EXPECT_TRUE(std::filesystem::exists(home.config_path("11_spieler.cfg"))) << "set 10, the backup";
}

TEST(Spieler_Daten, FaceCodeTextsAndRegions)
{
    // A code needs the full 32 characters, so the short text fails although its digits are good.
    // The second text differs from the accepted third one just by a 2 in its second-last place.
    EXPECT_EQ(Spieler_Daten_Gesichtscode_Pruefen("0101", 32), -1);
    EXPECT_EQ(Spieler_Daten_Gesichtscode_Pruefen("01010101010101010101010101010121", 32), -1);
    EXPECT_EQ(Spieler_Daten_Gesichtscode_Pruefen("01010101010101010101010101010101", 32), 0);
    struct Fall {
        // r is the drawn number, and a small one favours kind 1 up to a limit that depends on the
        // region. Region 5 still gives kind 1 at 3 but not at 4, region 8 at 1 but not at 2;
        // region 3 gives it even at 10, region 0 not even at 1.
        int region, r;
        bool typ_1;
    } faelle[] = {{3, 10, true}, {0, 1, false}, {1, 2, true},  {14, 3, false}, {5, 3, true},  {5, 4, false},
                  {8, 1, true},  {8, 2, false}, {9, 8, true},  {10, 7, false}, {6, 7, true}, {11, 1, false}};
    for (const Fall& f : faelle) EXPECT_EQ(Spieler_Daten_Typ_1(f.region, f.r), f.typ_1) << f.region << " " << f.r;
}

// Thirty clubs for the stadium tools, which leave the first 27 teams alone.
struct Stadien_Werkzeug : Screen_Welt {
    Config_Home home;
    void SetUp() override
    {
        Screen_Welt::SetUp();
        // The base class has already created team arrays for its small world; they are released
        // before the larger ones for thirty teams are created.
        Team_Freigeben(1);
        ASSERT_EQ(Team_Arrays_Anlegen(30, 30, 0), 1);
        Team_Globale.transfermarkt_team = 0;
        Stadion_Init();
        // Each pair is standing places first, then seats, for teams 27, 28 and 29.
        const int plaetze[3][2] = {{30000, 10000}, {1428, 1500}, {700, 50000}};
        for (int k = 0; k < 3; ++k) {
            Stadion_Daten v{};
            std::snprintf(v.name, sizeof v.name, "Alt %d", k);
            v.stehplaetze = plaetze[k][0];
            v.sitze = plaetze[k][1];
            v.kapazitaet = v.stehplaetze + v.sitze;
            ASSERT_TRUE(Stadion_Neu(27 + k, &v));
        }
        // Team 26 lies just below the first team the tools touch and serves as the control for
        // that limit.
        Stadion_Daten v{};
        v.stehplaetze = v.sitze = 30000;
        v.kapazitaet = 60000;
        ASSERT_TRUE(Stadion_Neu(26, &v));
        for (int t = 1; t < 30; ++t) Team_String(TEAM_NAME_ZEIGER, t, Msg_Format("Verein %d", t), WRITE);
        // Named as in every clubs file, so that the backup reads back.
        Team_String(TEAM_NAME_ZEIGER, 0, "Transfermarkt", WRITE);
    }
    void TearDown() override
    {
        // The stadiums were set up after the base world and are released before it, in reverse
        // order.
        Stadion_DeInit();
        Screen_Welt::TearDown();
    }
};

TEST_F(Stadien_Werkzeug, CapacitiesAreRescaledAndStadiumsNamedOnce)
{
    // The expected figures come from a factor of 0.7, with the old standing places giving the new
    // seats and the old seats the new standing places. Team 27 turns 30000 standing and 10000
    // seats into 21000 seats and 7000 standing; team 29's 700 standing places would give 490 and
    // come out as 1000.
    Spieler_Daten_Stadien_Umrechnen();
    struct Fall {
        int team, sitze, steh;
    } faelle[] = {{27, 21000, 7000}, {28, 1000, 1000}, {29, 1000, 35000}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(Team_Wert(TEAM_STADION_SITZPLAETZE, f.team, 0, READ), f.sitze) << f.team;
        EXPECT_EQ(Team_Wert(TEAM_STADION_STEHPLAETZE, f.team, 0, READ), f.steh) << f.team;
        // The capacity in the stadium record must follow the two team values, or the two places
        // would disagree about the same ground.
        EXPECT_EQ(Stadion_Get_Stadion(f.team, 1)->kapazitaet, f.sitze + f.steh) << f.team;
    }
    EXPECT_EQ(Team_Wert(TEAM_STADION_SITZPLAETZE, 26, 0, READ), 30000) << "team 26 stays";
    EXPECT_TRUE(std::filesystem::exists(home.config_path("11_team.cfg"))) << "set 10, the backup";

    Spieler_Daten_Stadionnamen();
    EXPECT_STREQ(Team_String(TEAM_STADION_NAME, 27, nullptr, READ), "Verein 27");
    // The club is renamed between the calls, as a second run would otherwise write the same name
    // and could not be noticed.
    Team_String(TEAM_NAME_ZEIGER, 27, "Umbenannt", WRITE);
    Spieler_Daten_Stadionnamen();
    EXPECT_STREQ(Team_String(TEAM_STADION_NAME, 27, nullptr, READ), "Verein 27") << "only the first call";
}

// New surnames are taken from players of the same nation. The prefixes Eins and Zwei mark where a
// name came from, so a name that crossed over between nations shows at once.
TEST_F(Zufallsgesichter, NamesComeFromTheSameNationAndASolePlayerKeepsHis)
{
    setenv("TESSAROL_SEED", "11", 1);
    SortMisch_Init();
    unsetenv("TESSAROL_SEED");
    // Club 1's players are of nation 1, club 2's of nation 2 except one of nation 0 alone;
    // the market's players are of nation 0 too, so give them nation 3.
    for (int q = 0; q < SPIELER; ++q) Spieler_Wert(SP_NATION, q, 3, WRITE);
    for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
        Spieler_Wert(SP_NATION, spieler(1, k), 1, WRITE);
        Spieler_Wert(SP_NATION, spieler(2, k), 2, WRITE);
        Spieler_String(SP_NACHNAME, spieler(1, k), Msg_Format("Eins%d", k), WRITE);
        Spieler_String(SP_NACHNAME, spieler(2, k), Msg_Format("Zwei%d", k), WRITE);
    }
    // The one player of nation 0 has nobody to take a name from, so his own must survive.
    const int allein = spieler(2, 5);
    Spieler_Wert(SP_NATION, allein, 0, WRITE);
    Spieler_String(SP_NACHNAME, allein, "Einsam", WRITE);
    Spieler_Daten_Zufallsnamen();
    for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
        const std::string eins = Spieler_String(SP_NACHNAME, spieler(1, k), nullptr, READ);
        // Finding the prefix at position 0 with a search limited to position 0 is a test for
        // "starts with".
        EXPECT_EQ(eins.rfind("Eins", 0), 0u) << eins;
        const char* v = Spieler_String(SP_VORNAME, spieler(1, k), nullptr, READ);
        // The first name becomes an initial with a full stop, such as "K."; the length is asserted
        // first because both characters are read below.
        ASSERT_EQ(std::strlen(v), 2u);
        EXPECT_TRUE(v[0] >= 'A' && v[0] <= 'Z' && v[1] == '.') << v;
        // Slot 5 of club 2 holds the sole player of nation 0, who is checked after the loop.
        if (k == 5) continue;
        const std::string zwei = Spieler_String(SP_NACHNAME, spieler(2, k), nullptr, READ);
        EXPECT_TRUE(zwei.rfind("Zwei", 0) == 0) << zwei;
    }
    EXPECT_STREQ(Spieler_String(SP_NACHNAME, allein, nullptr, READ), "Einsam");
}

// ---- attributes ----------------------------------------------------------------------

struct Attribute : Screen_Welt {
    // p is a field player and tw a keeper, told apart by SP_ART 2 and 0. Both start with every
    // attribute at 0; in these tests 0 means neither held nor locked, -1 means locked, and T or
    // more means held.
    int p = -1, tw = -1;
    void SetUp() override
    {
        Screen_Welt::SetUp();
        p = spieler(1, 2);
        tw = spieler(1, 10);
        Spieler_Wert(SP_ART, p, 2, WRITE);
        Spieler_Wert(SP_ART, tw, 0, WRITE);
        for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) {
            setze(p, a, 0);
            setze(tw, a, 0);
        }
        // 5 needs 4, 4 needs 3 and 2; 8 needs 5.
        Attribut_Definition[5].voraussetzung[0] = 4;
        Attribut_Definition[4].voraussetzung[0] = 3;
        Attribut_Definition[4].voraussetzung[1] = 2;
        Attribut_Definition[8].voraussetzung[0] = 5;
    }
    void TearDown() override
    {
        // Tests may end with the attribute window open, so it is closed while the world it shows
        // still exists.
        Editor_Screen_Attribute_Schliessen();
        Screen_Welt::TearDown();
    }
    bool hat(int a) const { return zustand(p, a) >= T; }
};

// Rows count from 1. A keeper's row n shows attribute n + 39, giving 40 to 52, and a field
// player's row n shows attribute n - 1, giving 0 to 46.
TEST_F(Attribute, AKeeperGetsThirteenRowsAFieldPlayerFortySeven)
{
    Editor_Attribute_Oeffnen(tw, 0, 0, 1);
    EXPECT_EQ(Editor_Attribute_Zeilen(), EDITOR_ATTRIBUT_TORWART_ZEILEN);
    EXPECT_EQ(Editor_Attribute_Zeile_Attribut(1), 40);
    EXPECT_EQ(Editor_Attribute_Zeile_Attribut(13), 52);
    Editor_Screen_Attribute_Schliessen();
    // The states are set before the opening, since the rows are checked right after it.
    setze(p, 7, -1);
    setze(p, 9, T);
    Editor_Attribute_Oeffnen(p, 0, 0, 1);
    EXPECT_EQ(Editor_Attribute_Zeilen(), EDITOR_ATTRIBUT_ZEILEN);
    EXPECT_EQ(Editor_Attribute_Zeile_Attribut(1), 0);
    EXPECT_EQ(Editor_Attribute_Zeile_Attribut(47), 46);
    EXPECT_EQ(Editor_Attribute_Zeile_Zustand(8), 2);  // attribute 7 locked
    EXPECT_EQ(Editor_Attribute_Zeile_Zustand(10), 1); // 9 held
    EXPECT_EQ(Editor_Attribute_Zeile_Zustand(11), 0);
    // Rows are 22 apart and the left column takes the first 23. Row 24 comes out at 30 + 528 - 506
    // = 52, the height the same spacing gives row 1.
    EXPECT_EQ(icon(3760)->y, 30 + 22 * 24 - 22 * 23) << "row 24 heads the right column";
}

TEST_F(Attribute, GivingBringsThePrerequisitesWhileEighteenAreNotExceeded)
{
    // The count follows the chain: 5 lacks 4, and 4 in turn lacks 3 and 2, which makes three.
    EXPECT_EQ(Editor_Screen_Fehlende_Voraussetzungen(p, 5), 3);
    // The returned number is the new state: 1 for given, 2 for locked, 0 for free again.
    EXPECT_EQ(Editor_Screen_Attribut_Weiter(p, 5), 1);
    for (int a : {2, 3, 4, 5}) EXPECT_TRUE(hat(a)) << a;
    // 8 needs 5 only, which is held.
    EXPECT_EQ(Editor_Screen_Fehlende_Voraussetzungen(p, 8), 0);

    // Fifteen held: 5 itself and its three would make nineteen.
    for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) setze(p, a, 0);
    for (int a = 20; a < 35; ++a) setze(p, a, T);
    // 15 held plus 5 and its three prerequisites would be 19, over the limit of 18. The step then
    // goes on to the lock, and none of the prerequisites is left behind half given.
    EXPECT_EQ(Editor_Screen_Attribut_Weiter(p, 5), 2);
    EXPECT_EQ(zustand(p, 5), -1);
    for (int a : {2, 3, 4}) EXPECT_EQ(zustand(p, a), 0) << a;
    // Three missing with fourteen held: exactly eighteen.
    setze(p, 34, 0);
    // The lock from the previous step has to be taken off, or the next step would free the
    // attribute instead of giving it.
    setze(p, 5, 0);
    EXPECT_EQ(Editor_Screen_Attribut_Weiter(p, 5), 1);
    for (int a : {2, 3, 4, 5}) EXPECT_TRUE(hat(a)) << a;
}

TEST_F(Attribute, LockingClearsWhatDependsOnItAndFreeingUnlocks)
{
    for (int a : {2, 3, 4, 5, 8}) setze(p, a, T);
    setze(p, 9, -1);
    // 4 is held, so its next state is the lock. What needs it falls too, 5 directly and 8 because
    // it needs 5, while 2 and 3, which 4 itself needs, are kept.
    EXPECT_EQ(Editor_Screen_Attribut_Weiter(p, 4), 2);
    EXPECT_EQ(zustand(p, 4), -1);
    EXPECT_EQ(zustand(p, 5), 0);
    EXPECT_EQ(zustand(p, 8), 0) << "through 5";
    EXPECT_TRUE(hat(2));
    EXPECT_TRUE(hat(3));
    EXPECT_EQ(zustand(p, 9), -1) << "an unrelated lock stays";
    EXPECT_EQ(Editor_Screen_Attribut_Weiter(p, 4), 0);
    EXPECT_EQ(zustand(p, 4), 0);
}

TEST_F(Attribute, AFourthWeaknessEndsLocked)
{
    // Three weaknesses are the most a player may hold. A fourth skips the held state and goes
    // straight to the lock; once one of the three is cleared, the next can be given again, and the
    // locked 43 does not count.
    for (int a : {40, 41, 42}) setze(p, a, T + 1);
    EXPECT_EQ(Editor_Screen_Attribut_Weiter(p, 43), 2);
    EXPECT_EQ(zustand(p, 43), -1);
    setze(p, 42, 0);
    EXPECT_EQ(Editor_Screen_Attribut_Weiter(p, 44), 1);
    EXPECT_GE(zustand(p, 44), T);
}

TEST_F(Attribute, ArrowsWalkTheSquadBySlotAndStopAtItsEnds)
{
    Editor_Attribute_Oeffnen(spieler(1, 0), 0, 0, 1);
    Screen_Icon* vor = icon(3793);
    Screen_Icon* zurueck = icon(3792);
    ASSERT_NE(vor, nullptr);
    for (int i = 0; i < 3; ++i) {
        // The arrows ignore a press within 200 ms of the last one, so the test clock is moved just
        // past that before each press that should count.
        jetzt += 201;
        Editor_Attribut_Blaettern(zurueck, MENUE_EVENT_KLICK);
    }
    EXPECT_EQ(Editor_Attribute_Spieler(), spieler(1, 0));
    jetzt += 201;
    Editor_Attribut_Blaettern(vor, MENUE_EVENT_KLICK);
    EXPECT_EQ(Editor_Attribute_Spieler(), spieler(1, 1));
    Editor_Attribut_Blaettern(vor, MENUE_EVENT_KLICK);  // within 200 ms
    EXPECT_EQ(Editor_Attribute_Spieler(), spieler(1, 1));
    // 18 steps lead from slot 1 to slot 19; the remaining presses show that the arrow stops there
    // and does not wrap to slot 0.
    for (int i = 0; i < 25; ++i) {
        jetzt += 201;
        Editor_Attribut_Blaettern(vor, MENUE_EVENT_KLICK);
    }
    EXPECT_EQ(Editor_Attribute_Spieler(), spieler(1, 19));
    Editor_Attribut_Blaettern(vor, MENUE_EVENT_RECHTSKLICK);
    EXPECT_FALSE(offen(3736)) << "the right button closes";
    // Back to slot 0 for the next opening.
    Editor_Attribute_Oeffnen(spieler(1, 0), 0, 0, 1);
    // The position in the squad outlives the window, so it is walked back to keep later tests
    // independent; 20 presses are enough from any slot. The arrow is looked up afresh because the
    // window has been closed and opened since.
    for (int i = 0; i < 20; ++i) {
        jetzt += 201;
        Editor_Attribut_Blaettern(icon(3792), MENUE_EVENT_KLICK);
    }
}

// ---- the club window -----------------------------------------------------------------

struct Vereinsfenster : Screen_Welt {
    // Holds the global stadium model table while the standard one takes its place, so that the
    // capacity limits do not depend on what ran before; TearDown copies it back.
    Stadion_Modell gemerkt[STADION_MODELLE];
    void SetUp() override
    {
        Screen_Welt::SetUp();
        std::memcpy(gemerkt, Stadion_Modelle, sizeof gemerkt);
        std::memcpy(Stadion_Modelle, Stadion_Modelle_Standard, sizeof gemerkt);
        Stadion_Init();
        Stadion_Daten v{};
        std::strcpy(v.name, "Am Wehr");
        v.kapazitaet = v.sitze = 20000;
        ASSERT_TRUE(Stadion_Neu(2, &v));
        Stadion_Get_Stadion(2, 1)->modell = 2;
        // Designs 5, 6 and 7 go to the three shirt kinds before the window opens, because it
        // remembers the values found then for its reset buttons. Being neighbours, they make the
        // very first step run into designs already worn.
        ASSERT_TRUE(Trikot_Set_TrikotNr(2, 5, 0));
        ASSERT_TRUE(Trikot_Set_TrikotNr(2, 6, 1));
        ASSERT_TRUE(Trikot_Set_TrikotNr(2, 7, 2));
        Team_Wert(TEAM_WAPPEN, 2, 999, WRITE);
        Vereinseditor_Oeffnen(2);
        ASSERT_TRUE(offen(VEREINSEDITOR_FENSTER));
    }
    void TearDown() override
    {
        if (Screen_Icon* s = icon(3832)) Vereinseditor_Schliessen(s, MENUE_EVENT_KLICK);
        Stadion_DeInit();
        std::memcpy(Stadion_Modelle, gemerkt, sizeof gemerkt);
        Screen_Welt::TearDown();
    }
    static int trikot(int art) { return Trikot_Get_Team_TrikotNr(2, art); }
};

// Item 0 is the crest and items 1 to 3 are shirt kinds 0 to 2; the second argument is 1 for
// forward and 0 for back. The rule kept throughout is that the three kinds never share a design.
TEST_F(Vereinsfenster, ShirtStepsSkipTheOtherKindsDesigns)
{
    Vereinseditor_Schritt(1, 1);
    EXPECT_EQ(trikot(0), 8) << "6 and 7 are worn by the other kinds";
    Vereinseditor_Schritt(1, 0);
    EXPECT_EQ(trikot(0), 5);
    Trikot_Set_TrikotNr(2, 0, 1);
    Trikot_Set_TrikotNr(2, 79, 2);
    Vereinseditor_Schritt(2, 0);
    EXPECT_EQ(trikot(1), 78) << "back from 0 past the keeper's 79";
    // Forward from 79 wraps to 0, which is free again because the step before moved kind 1 from 0
    // to 78.
    Vereinseditor_Schritt(3, 1);
    EXPECT_EQ(trikot(2), 0);
    // Mixes the three kinds and both directions, so that the designs keep running into each other,
    // and checks the rule after every single step.
    for (int i = 0; i < 200; ++i) {
        Vereinseditor_Schritt(1 + i % 3, i % 2);
        EXPECT_NE(trikot(0), trikot(1));
        EXPECT_NE(trikot(0), trikot(2));
        EXPECT_NE(trikot(1), trikot(2));
    }
    // Back to the opening's values, one item and all.
    Vereinseditor_Einzeln_Zuruecksetzen(icon(3845), MENUE_EVENT_KLICK);
    EXPECT_EQ(Vereinseditor_Wert(1), 5);
    // Kinds 1 and 2 were also set past the window above, yet they return to 6 and 7: the reset
    // uses the values from the opening, not the last ones before a step.
    Vereinseditor_Zuruecksetzen(icon(3833), MENUE_EVENT_KLICK);
    EXPECT_EQ(trikot(0), 5);
    EXPECT_EQ(trikot(1), 6);
    EXPECT_EQ(trikot(2), 7);
}

TEST_F(Vereinsfenster, OneCrestRangeForArrowsGridAndClicks)
{
    // From 999 a step forward leads to the lowest crest, and a step back from there wraps to the
    // highest.
    Vereinseditor_Schritt(0, 1);
    EXPECT_EQ(Team_Wert(TEAM_WAPPEN, 2, 0, READ), VEREINSEDITOR_WAPPEN_MIN);
    Vereinseditor_Schritt(0, 0);
    EXPECT_EQ(Team_Wert(TEAM_WAPPEN, 2, 0, READ), VEREINSEDITOR_WAPPEN_MAX);
    Vereinseditor_Auswahl_Oeffnen_Item(0);
    ASSERT_EQ(Vereinseditor_Rasteritem(), 0);
    std::set<int> gesehen;
    for (int seite = 0; seite < Vereinseditor_Raster_Schritte(); ++seite) {
        Vereinseditor_Seite_Setzen(seite);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 7; ++c) {
                const int w = Vereinseditor_Auswahl_Probe(113 + 78 * c + 30, 251 + 78 * r + 30);
                if (w < 0) continue;
                EXPECT_GE(w, VEREINSEDITOR_WAPPEN_MIN);
                EXPECT_LE(w, VEREINSEDITOR_WAPPEN_MAX);
                gesehen.insert(w);
            }
    }
    // The count equals the size of the range, so together with the limits checked above no crest
    // is missing from the grid.
    EXPECT_EQ(static_cast<int>(gesehen.size()), VEREINSEDITOR_WAPPEN_MAX - VEREINSEDITOR_WAPPEN_MIN + 1);
    // The shirt grid: the other kinds' designs cannot be picked.
    Vereinseditor_Auswahl_Oeffnen_Item(1);
    Vereinseditor_Seite_Setzen(0);
    // The grid still shows a design worn by another kind, here 6 in the top row's last cell, but a
    // click on it changes nothing and leaves the grid open.
    EXPECT_EQ(Vereinseditor_Auswahl_Probe(113 + 78 * 6 + 30, 251 + 30), 6);
    EXPECT_FALSE(Vereinseditor_Trikot_Frei(6));
    bewegen(113 + 78 * 6 + 30, 251 + 30);
    frame();
    Vereinseditor_Auswahl_Klick(icon(VEREINSEDITOR_RASTER), MENUE_EVENT_KLICK);
    EXPECT_EQ(trikot(0), 5);
    EXPECT_EQ(Vereinseditor_Rasteritem(), 1) << "still open";
    // Column 3 of the second row is design 7 + 3 = 10, which nobody wears, so the click takes it
    // and closes the grid.
    bewegen(113 + 78 * 3 + 30, 251 + 78 + 30);
    frame();
    Vereinseditor_Auswahl_Klick(icon(VEREINSEDITOR_RASTER), MENUE_EVENT_KLICK);
    EXPECT_EQ(trikot(0), 10);
    EXPECT_EQ(Vereinseditor_Rasteritem(), -1);
}

TEST_F(Vereinsfenster, CapacityIsClampedToTheModelAndTabGoesRound)
{
    const Stadion_Modell& m = Stadion_Modelle[2];
    struct Fall {
        const char* text;
        int plaetze;
    } faelle[] = {{"25000", 25000}, {"999999", m.max_kapazitaet}, {"0", m.min_kapazitaet}, {"x", m.min_kapazitaet}};
    // If 25000 lay outside the model's limits, the first case would test the clamping instead of
    // an accepted value.
    ASSERT_LE(m.min_kapazitaet, 25000);
    ASSERT_GE(m.max_kapazitaet, 25000);
    for (const Fall& f : faelle) {
        Vereinseditor_Feld_Starten(VEREINSEDITOR_FELD_KAPAZITAET);
        // Writes into the window's own input buffer in place of typing; the field must be started
        // first, and the value takes effect only when the input is accepted.
        std::snprintf(Vereinseditor_Text(), 400, "%s", f.text);
        Vereinseditor_Eingabe_Uebernehmen();
        const Stadion_Daten* s = Stadion_Get_Stadion(2, 1);
        EXPECT_EQ(s->kapazitaet, f.plaetze) << f.text;
        // The whole capacity is booked as seats and no standing places remain, so the seats alone
        // must match the stadium record.
        EXPECT_EQ(Team_Wert(TEAM_STADION_SITZPLAETZE, 2, 0, READ), f.plaetze);
        EXPECT_EQ(Team_Wert(TEAM_STADION_STEHPLAETZE, 2, 0, READ), 0);
    }
    Vereinseditor_Feld_Starten(TEAM_STADT);
    std::snprintf(Vereinseditor_Text(), 400, "%s", "Nebelhafen");
    Vereinseditor_Eingabe_Uebernehmen();
    EXPECT_STREQ(Team_String(TEAM_STADT, 2, nullptr, READ), "Nebelhafen");
    // The three fields follow each other as name, city and capacity. The clock is moved on between
    // the calls, as with the arrows of the attribute window.
    Vereinseditor_Naechstes_Feld(0);
    EXPECT_EQ(Vereinseditor_Feld(), TEAM_NAME_ZEIGER);
    jetzt += 201;
    Vereinseditor_Naechstes_Feld(1);
    EXPECT_EQ(Vereinseditor_Feld(), TEAM_STADT);
    jetzt += 201;
    Vereinseditor_Naechstes_Feld(1);
    EXPECT_EQ(Vereinseditor_Feld(), VEREINSEDITOR_FELD_KAPAZITAET);
    // The capacity field opens with the current value as its text. That is the model's minimum,
    // left by the last case above, where "x" was entered.
    EXPECT_STREQ(Vereinseditor_Text(), std::to_string(m.min_kapazitaet).c_str());
}

} // namespace
} // namespace screen_test

// The game shell on the screen: a human manager's turn at club 1 of a small world,
// the drop-downs driven by the pointer through the input dispatch.
#include "../screens/spalten.h"
#include "club/bank.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "game/ablauf.h"
#include "game/ablauf_test.h"
#include "gfx/gfx.h"
#include "match/spielfeld.h"
#include "menu/meldung.h"
#include "menu/meldung_test.h"
#include "menu/menue.h"
#include "menu/menue_test.h"
#include "menu/shell_fixture.h"
#include "net/netzwerk.h"
#include "screens/screens.h"
#include "screens/bank_screen.h"
#include "screens/disk.h"
#include "screens/einsetzen_1.h"
#include "screens/einsetzen_2.h"
#include "screens/rangliste.h"
#include "screens/stadion_screen.h"
#include "screens/tabelle.h"
#include "screens/taktik.h"
#include "screens/training.h"
#include "screens/trainingslager.h"
#include "screens/transfer.h"
#include "screens/werbung_screen.h"
#include "platform/app.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/news.h"
#include "season/news_test.h"

#include <cstdlib>
#include <set>
#include <vector>

using namespace menu_test;
using namespace shell_test;

namespace {

int option_24 = 1;
int optionen(int code, int, int wert) { return code == 24 ? option_24 : wert; }

constexpr int TEAMS = 4;
constexpr int CLUB = 1;

struct Shell : Shell_Fixture {
    void SetUp() override
    {
        Shell_Fixture::SetUp();
        option_24 = 1;
        News_Optionen_Hook_Setzen(optionen);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        ASSERT_EQ(Team_Arrays_Anlegen(TEAMS, TEAMS, 0), 1);
        ASSERT_EQ(Spieler_Arrays_Anlegen(MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (TEAMS - 1)), 1);
        for (int t = 1; t < TEAMS; ++t) Team_Fix_Array[t].nation = 1;
        Manager_Neuer_Mitspieler(CLUB, "Erika Test", -1);
        Bank_Init();
        Bank_Konto_Eroeffnen(CLUB, 1000000, 0);
        starter(11);
        Menue_Registry.zug_beendet = 0;
        Menue_Manager_Zug_Starten(CLUB, 0);
        frame();
    }
    void TearDown() override
    {
        Menue_Alles_Loeschen();
        Bank_DeInit();
        Spieler_Free();
        Team_Freigeben(1);
        News_Optionen_Hook_Setzen(nullptr);
        W32_Win_Quit_Status = 0;
        Shell_Fixture::TearDown();
    }

    // The club's squad of 16 on the slots of their places in it, the first n of them in the
    // starting eleven.
    static void starter(int n)
    {
        const int erster = MAX_TRANSFERMARKTSPIELER;
        for (int i = 0; i < 16; ++i) {
            Team_Spielerlisten[CLUB][i] = erster + i;
            Spieler_Fix_Array[erster + i].art = static_cast<int8_t>(i == 0 ? 0 : 1 + i % 3);
            Spieler_Struktur_Array[erster + i].status = i < n ? 0x10 : 0;
            Spieler_Struktur_Array[erster + i].aufstellungsplatz = static_cast<int8_t>(i);
        }
        Team_Struktur_Array[CLUB].spieleranzahl = 16;
    }
    static Screen_Icon* knopf(int n) { return Menue_Screen_Icon_Aus_Nummer(n); }
    static int mitte_x(int button) { return knopf(button)->x + knopf(button)->breite / 2; }
    // The pointer rests on the button until its drop-down stands at its raised y.
    static void aufklappen(int button)
    {
        bewegen(mitte_x(button), 585);
        for (int i = 0; i < 12; ++i) frame();
        ASSERT_EQ(knopf(button)->y, Menue_Hauptmenue_Hoch_Y(button)) << button;
    }
    // The pointer goes up into the raised list, as a person's does who reads it.
    static void in_die_liste(int button)
    {
        bewegen(mitte_x(button), Menue_Hauptmenue_Hoch_Y(button) + 40);
        frame();
    }
    // The middle of the row that shows the entry of the screen table.
    static int zeile_y(int button, int eintrag)
    {
        return Menue_Hauptmenue_Hoch_Y(button) + 23 + 22 * Menue_Hauptmenue_Zeile(button, eintrag) + 11;
    }
    static std::vector<int> wahl()
    {
        int w[2] = {-1, -1};
        Team_Zeiger(MANAGER_LETZTES_MENUE, CLUB, w, COPY_OUT);
        return {w[0], w[1]};
    }
};

TEST_F(Shell, TheTurnOpensTheBarTheStatusIconsAndTheStoredScreen)
{
    for (int n : {702, 703, 704, 705, 707, 701, 708, 709, 710, 711}) EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(n)) << n;
    // No choice stored yet: the line-up screen.
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(2401));
    EXPECT_EQ(Team_Globale.aktives_team, CLUB);
    // No fixtures yet: no opponent, and the side counts as home.
    EXPECT_EQ(Team_Globale.gegner, -1);
    EXPECT_EQ(Team_Globale.seite, 0);
    for (int n = 702; n <= 705; ++n) EXPECT_EQ(knopf(n)->y, MENUE_LEISTE_Y);
}

TEST_F(Shell, DropDownsSlideUpBy20AndDownBy24OrJumpWithTheOptionOff)
{
    bewegen(mitte_x(703), 585);
    std::vector<int> hoch;
    for (int i = 0; i < 9; ++i) {
        frame();
        hoch.push_back(knopf(703)->y);
    }
    // The first frame finds the button under the pointer, the next ones slide.
    EXPECT_EQ(hoch, (std::vector<int>{571, 551, 531, 511, 491, 471, 458, 458, 458}));
    // Off the drop-down onto a spot where the line-up screen below has no icon either,
    // so that the next button is found in the first frame.
    bewegen(100, 545);
    std::vector<int> runter;
    for (int i = 0; i < 7; ++i) {
        frame();
        runter.push_back(knopf(703)->y);
    }
    EXPECT_EQ(runter, (std::vector<int>{458, 482, 506, 530, 554, 571, 571}));

    option_24 = 0;
    bewegen(mitte_x(704), 585);
    frame();
    frame();
    EXPECT_EQ(knopf(704)->y, 480);
    bewegen(mitte_x(705), 585);
    for (int i = 0; i < 3; ++i) frame();
    // Entering another button sends the open one back at once.
    EXPECT_EQ(knopf(704)->y, MENUE_LEISTE_Y);
    EXPECT_EQ(knopf(705)->y, 480);
}

TEST_F(Shell, EveryEntryLiesOnTheScreenAndOpensItsScreen)
{
    struct Fall {
        int button, eintrag, icon;
        bool gemerkt;
    };
    const Fall faelle[] = {
        {702, 0, E1_LISTE, true},
        {702, 1, E2_FORMATION, true},
        {702, 2, TAKTIK_TAFEL, true},
        {702, 3, TRANSFER_HINTERGRUND, true},
        {702, 4, TRAINING_HINTERGRUND, true},
        {702, 5, LAGER_AUSWAHL, true},
        {703, 0, TABELLE_ERSTE_ZEILE, true},
        {703, 1, TABELLE_ERSTE_PAARUNG, true},
        {703, 2, TABELLE_ERSTE_STAERKE, true},
        {703, 3, RANGLISTE_HINTERGRUND, true},
        {703, 5, ERFOLGE_HINTERGRUND, true},
        {704, 0, BANK_SCREEN_TAFEL, true},
        {704, 1, WERBUNG_SCREEN_TAFEL, true},
        {704, 2, STADION_SCREEN_TAFEL, true},
        {704, 3, 1731, true},  // the finances' panel, named only inside its module
        {705, 0, DISK_SCREEN_LADEN_TAFEL, false},
        {705, 1, DISK_SCREEN_SPEICHERN_TAFEL, false},
        {705, 2, OPTIONEN_SCREEN_TAFEL, false},
    };
    for (const Fall& f : faelle) {
        const std::vector<int> vorher = wahl();
        aufklappen(f.button);
        in_die_liste(f.button);
        const int y = zeile_y(f.button, f.eintrag);
        ASSERT_LT(y, 600) << f.button << "/" << f.eintrag;
        klick(mitte_x(f.button), y);
        EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(f.icon)) << f.button << "/" << f.eintrag;
        if (f.gemerkt)
            EXPECT_EQ(wahl(), (std::vector<int>{f.button - 702, f.eintrag}));
        else
            EXPECT_EQ(wahl(), vorher);
        // Load, save and options are modal panels: a right click cancels them.
        if (!f.gemerkt) klick(400, 300, 2);
        EXPECT_FALSE(Menue_Ist_Modal()) << f.button << "/" << f.eintrag;
        bewegen(100, 300);
        for (int i = 0; i < 8; ++i) frame();
    }
}

TEST_F(Shell, TheCompetitionsMenuHasNoEmptyRowAndTheRowsBelowTheLastChangeNothing)
{
    // Its cell without a screen gets no row: five rows, the statistics right below the
    // rankings, and the list ends at the screen's bottom edge.
    EXPECT_EQ(Menue_Hauptmenue_Zeile(703, 3), 3);
    EXPECT_EQ(Menue_Hauptmenue_Zeile(703, 4), -1);
    EXPECT_EQ(Menue_Hauptmenue_Zeile(703, 5), 4);
    EXPECT_EQ(Menue_Hauptmenue_Hoch_Y(703) + knopf(703)->hoehe, 600);
    EXPECT_EQ(Menue_Hauptmenue_Hoch_Y(702) + knopf(702)->hoehe, 600);
    EXPECT_EQ(Menue_Hauptmenue_Hoch_Y(704) + knopf(704)->hoehe, 600);
    aufklappen(703);
    klick(mitte_x(703), zeile_y(703, 3));  // rankings: stored
    ASSERT_EQ(wahl(), (std::vector<int>{1, 3}));
    bewegen(100, 300);
    frame();
    aufklappen(703);
    in_die_liste(703);
    klick(mitte_x(703), zeile_y(703, 3) + 22);  // the row below: the statistics
    EXPECT_EQ(wahl(), (std::vector<int>{1, 5}));
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(1760));
    bewegen(100, 300);
    frame();
    aufklappen(704);
    in_die_liste(704);
    klick(mitte_x(704), 596);  // below the finance menu's fourth entry
    EXPECT_EQ(wahl(), (std::vector<int>{1, 5}));
    EXPECT_EQ(knopf(704)->y, 480);
}

// The drop-down slides up under a pointer resting on its tab, its last entry coming to
// lie where the tab was: a click there is a click on the tab and chooses nothing, and no
// entry shows as picked, until the pointer moves. A click while the list still slides
// chooses nothing either.
TEST_F(Shell, AClickOnTheTabThatOpenedTheMenuChoosesNothing)
{
    for (const int button : {702, 705}) {
        aufklappen(button);
        const int letzte = button == 702 ? 5 : 3;
        ASSERT_GE(zeile_y(button, letzte), MENUE_LEISTE_Y) << "the last entry lies under the tab";
        klick(mitte_x(button), 585);
        EXPECT_FALSE(Menue_Screen_Icon_Ist_Vorhanden(3537)) << button << ": no training camp";
        EXPECT_FALSE(Menue_Screen_Icon_Ist_Vorhanden(712)) << button << ": no quit question";
        EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(2401)) << button << ": the line-up screen stays";
        EXPECT_EQ(wahl(), (std::vector<int>{0, 0}));
        EXPECT_EQ(Menue_Hauptmenue_Eintrag(knopf(button), Menue_Hauptmenue_Hoch_Y(button)), -1) << "nothing picked";
        bewegen(100, 300);
        for (int i = 0; i < 8; ++i) frame();
    }
    // While the list slides, nothing stands where it is drawn: no choice either.
    bewegen(mitte_x(702), 585);
    frame();
    frame();
    ASSERT_GT(knopf(702)->y, Menue_Hauptmenue_Hoch_Y(702));
    klick(mitte_x(702), 540);
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(2401));
    EXPECT_EQ(wahl(), (std::vector<int>{0, 0}));
    bewegen(100, 300);
    for (int i = 0; i < 8; ++i) frame();
    // Up into the list and back down to the last entry: that is a choice.
    aufklappen(702);
    in_die_liste(702);
    klick(mitte_x(702), zeile_y(702, 5));
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(3537));
    EXPECT_EQ(wahl(), (std::vector<int>{0, 5}));
}

// The list follows the pointer, also across a new turn that closes every menu under a
// pointer resting on a tab: it opens again there and closes when the pointer goes.
TEST_F(Shell, AMenuFollowsThePointerAcrossANewTurn)
{
    aufklappen(703);
    Menue_Registry.zug_beendet = 0;
    Menue_Manager_Zug_Starten(CLUB, 0);
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_EQ(knopf(703)->y, Menue_Hauptmenue_Hoch_Y(703)) << "open under the pointer";
    bewegen(100, 300);
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_EQ(knopf(703)->y, MENUE_LEISTE_Y) << "closed behind it";
    aufklappen(703);
    in_die_liste(703);
    klick(mitte_x(703), zeile_y(703, 5));
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(ERFOLGE_HINTERGRUND));
}

TEST_F(Shell, TheTabOfTheScreenOnShowIsMarked)
{
    // The title of the menu whose screen shows is drawn in the chosen colour; load, save
    // and options are not stored as the choice, yet while they show, the game menu is
    // the marked one.
    auto titel_farbe = [](int button) {
        return static_cast<const Icon_Text_Eintrag*>(knopf(button)->extra)->farbe_aus;
    };
    frame();
    EXPECT_EQ(titel_farbe(702), 52743);
    EXPECT_EQ(titel_farbe(705), 65535);
    for (int eintrag : {0, 1, 2}) {
        aufklappen(705);
        klick(mitte_x(705), zeile_y(705, eintrag));
        bewegen(100, 300);
        for (int i = 0; i < 8; ++i) frame();
        // The panels are modal: the bar beneath stays as it was until it is drawn again.
        for (int b = 702; b <= 705; ++b) Menue_Hauptmenue_Zeichnen(knopf(b), knopf(b)->x, knopf(b)->y, 0);
        EXPECT_EQ(titel_farbe(705), 52743) << eintrag;
        EXPECT_EQ(titel_farbe(702), 65535) << eintrag;
        EXPECT_EQ(wahl(), (std::vector<int>{0, 0})) << eintrag;  // the stored choice stays
        klick(400, 300, 2);  // the modal panel cancelled
    }
    // Back to a stored screen: its tab is marked again.
    aufklappen(704);
    klick(mitte_x(704), zeile_y(704, 1));
    bewegen(100, 300);
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_EQ(titel_farbe(704), 52743);
    EXPECT_EQ(titel_farbe(705), 65535);
}

// The rankings and the titles show their own tab marked, not the game menu's, and the
// options open over them.
TEST_F(Shell, TheOptionsOpenOverTheRankingsAndTheTitles)
{
    auto titel_farbe = [](int button) {
        return static_cast<const Icon_Text_Eintrag*>(knopf(button)->extra)->farbe_aus;
    };
    for (const int eintrag : {3, 5}) {
        aufklappen(703);
        in_die_liste(703);
        klick(mitte_x(703), zeile_y(703, eintrag));
        ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(eintrag == 3 ? 1742 : 1760)) << eintrag;
        bewegen(100, 300);
        for (int i = 0; i < 8; ++i) frame();
        EXPECT_EQ(titel_farbe(703), 52743) << eintrag;
        EXPECT_EQ(titel_farbe(705), 65535) << eintrag;
        aufklappen(705);
        klick(mitte_x(705), zeile_y(705, 2));
        EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(OPTIONEN_SCREEN_TAFEL)) << eintrag;
        klick(400, 300, 2);  // closed by a right click
        EXPECT_FALSE(Menue_Screen_Icon_Ist_Vorhanden(OPTIONEN_SCREEN_TAFEL)) << eintrag;
        bewegen(100, 300);
        for (int i = 0; i < 8; ++i) frame();
    }
}

TEST_F(Shell, TheMoneyCountsInColourAndSettlesInWhite)
{
    // The money text's pixels at (50, 588): which of the three colours show.
    auto farben = [] {
        std::set<uint16_t> f;
        for (int y = 575; y < 598; ++y)
            for (int x = 50; x < 250; ++x) {
                const uint16_t p = text_px(Screen_Rastport, x, y);
                if (p == 0xFFFF || p == 42897 || p == 60688) f.insert(p);
            }
        return f;
    };
    for (int i = 0; i < 200 && Bank_Get_Kontostand_Anzeige(CLUB, 0, -1) != Bank_Get_Kontostand(CLUB, 0, -1); ++i) frame();
    frame();
    ASSERT_EQ(farben(), std::set<uint16_t>{0xFFFF});
    // A rise of a quarter of the balance: same number of digits all the way up.
    ASSERT_EQ(Bank_Einzahlung(CLUB, 250000.0f, 1, -1), 1);
    frame();
    EXPECT_EQ(farben(), std::set<uint16_t>{42897});
    int bilder = 0;
    while (Bank_Get_Kontostand_Anzeige(CLUB, 0, -1) != Bank_Get_Kontostand(CLUB, 0, -1) && bilder < 200) {
        frame();
        ++bilder;
    }
    ASSERT_LT(bilder, 200);
    // The frame after the count reached the balance shows it settled, in white.
    frame();
    EXPECT_EQ(farben(), std::set<uint16_t>{0xFFFF});
    frame();
    EXPECT_EQ(farben(), std::set<uint16_t>{0xFFFF});
}

// The club names at the top stay between the boxes beside them (the office and the
// crest on the left, the two crests on the right), also the longest ones; a short one
// keeps its place in the middle.
TEST_F(Shell, TheClubNamesAtTheTopStayClearOfTheBoxesBesideThem)
{
    // The game's own fonts: the names as wide as the player sees them.
    Font_Alle_Befreien();
    const int schriften = Resf_Oeffnen(resfile("fontres.res").c_str(), 0);
    ASSERT_GE(schriften, 0);
    ASSERT_EQ(Font_Alle_Laden(schriften, 0, FONT_ANZAHL), 1);
    Resf_Schliessen(schriften);
    Team_Globale.gegner = 2;
    // The white letters in the name's line (its base line at y 25) between two x.
    auto weiss = [](int von, int bis) {
        int n = 0;
        for (int y = 8; y < 34; ++y)
            for (int x = von; x < bis; ++x) n += text_px(Screen_Rastport, x, y) == 0xFFFF;
        return n;
    };
    // The widest name of our data, one of the 23 letters a name keeps, and a short one.
    const std::string breitester =
        screen_test::breitester(screen_test::daten_werte("1_team.cfg", "NAME"), Util_Get_Font(14));
    for (const std::string& name : {breitester, std::string("Eintracht Wormsweiler 1909"), std::string("FC Kessel")}) {
        SCOPED_TRACE(name);
        Team_String(TEAM_NAME, CLUB, name.c_str(), WRITE);
        Team_String(TEAM_NAME, 2, name.c_str(), WRITE);
        Gfx_Textcache_Leeren();
        frame();
        EXPECT_GT(weiss(71, 271), 0);
        EXPECT_GT(weiss(353, 550), 0);
        EXPECT_EQ(weiss(0, 71) + weiss(271, 353) + weiss(550, 800), 0);
    }
    // The short name is centred where it always was: as much of it left of 182 as right.
    const int links = weiss(71, 182), rechts = weiss(182, 271);
    EXPECT_LT(std::abs(links - rechts), (links + rechts) / 5);
}

TEST_F(Shell, UnderADialogTheMoneyIsTheAccountAsItIs)
{
    // The money's place on the screen, with a message over the shell.
    const auto unter_meldung = [] {
        Menue_Meldung_Anzeigen(1, CLUB, "Bezahlt.", nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr);
        frame();
        EXPECT_TRUE(Menue_Ist_Modal());
        std::vector<uint16_t> px;
        for (int y = 575; y < 598; ++y)
            for (int x = 40; x < 260; ++x) px.push_back(text_px(Screen_Rastport, x, y));
        Menue_Meldung_Klick(knopf(714), 0);
        return px;
    };
    const auto ruhig = [] {
        for (int i = 0; i < 200 && Bank_Get_Kontostand_Anzeige(CLUB, 0, -1) != Bank_Get_Kontostand(CLUB, 0, -1); ++i)
            frame();
        frame();
    };
    ruhig();
    const std::vector<uint16_t> alt = unter_meldung();
    // A payment and the message about it in one step (a stadium built, a loan paid out):
    // the shell under the message shows the new balance, as it shows it once settled.
    // (The test fonts give every digit one width: the new balance has one digit more.)
    ASSERT_EQ(Bank_Get_Kontostand(CLUB, 0, -1), 1000000);
    ASSERT_EQ(Bank_Einzahlung(CLUB, 9250000.0f, 1, -1), 1);
    const std::vector<uint16_t> sofort = unter_meldung();
    ruhig();
    const std::vector<uint16_t> neu = unter_meldung();
    EXPECT_TRUE(sofort == neu);
    EXPECT_FALSE(sofort == alt);
}

TEST_F(Shell, ATurnBeginsWithTheMoneyAsItIs)
{
    const auto geld = [] {
        std::vector<uint16_t> px;
        for (int y = 575; y < 598; ++y)
            for (int x = 40; x < 260; ++x) px.push_back(text_px(Screen_Rastport, x, y));
        return px;
    };
    const auto ruhig = [] {
        for (int i = 0; i < 200 && Bank_Get_Kontostand_Anzeige(CLUB, 0, -1) != Bank_Get_Kontostand(CLUB, 0, -1); ++i)
            frame();
        frame();
    };
    ruhig();
    const std::vector<uint16_t> vorher = geld();
    // Between two turns the club is paid (a match day's bookings): the next turn's first
    // frame, which the match announcement keeps as its picture of the screen, shows the
    // new balance as it shows it once settled, not a step of the count toward it.
    ASSERT_EQ(Bank_Einzahlung(CLUB, 9250000.0f, 1, -1), 1);
    Menue_Manager_Zug_Starten(CLUB, 0);
    frame();
    const std::vector<uint16_t> erstes = geld();
    ruhig();
    EXPECT_TRUE(erstes == geld());
    EXPECT_FALSE(erstes == vorher);
}

TEST_F(Shell, TheNextTurnReopensTheStoredScreen)
{
    aufklappen(704);
    klick(mitte_x(704), zeile_y(704, 2));
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(1720));
    Menue_Manager_Zug_Beenden();
    EXPECT_FALSE(Menue_Screen_Icon_Ist_Vorhanden(702));
    EXPECT_EQ(Menue_Zug_Beendet(), 1);
    // A turn start while the turn is over opens nothing; the calendar's new day does.
    Menue_Manager_Zug_Starten(CLUB, 0);
    EXPECT_FALSE(Menue_Screen_Icon_Ist_Vorhanden(1720));
    Menue_Registry.zug_beendet = 0;
    Menue_Manager_Zug_Starten(CLUB, 0);
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(1720));
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(702));
}

TEST_F(Shell, ContinueNeedsElevenStartersOrTheManagersConsent)
{
    starter(10);
    Screen_Icon* weiter = knopf(707);
    klick(weiter->x + 20, weiter->y + 10);
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(712));
    EXPECT_EQ(Menue_Zug_Beendet(), 0);
    // Back out: nothing happens.
    Screen_Icon* zurueck = knopf(714);
    klick(zurueck->x + 20, zurueck->y + 10);
    EXPECT_FALSE(Menue_Screen_Icon_Ist_Vorhanden(712));
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(702));
    EXPECT_EQ(Menue_Zug_Beendet(), 0);
    // The first button ends the turn anyway.
    klick(weiter->x + 20, weiter->y + 10);
    Screen_Icon* trotzdem = knopf(713);
    klick(trotzdem->x + 20, trotzdem->y + 10);
    EXPECT_EQ(Menue_Zug_Beendet(), 1);
    EXPECT_FALSE(Menue_Screen_Icon_Ist_Vorhanden(702));

    // With eleven starters the turn ends at once.
    Menue_Registry.zug_beendet = 0;
    Menue_Manager_Zug_Starten(CLUB, 0);
    starter(11);
    frame();
    klick(weiter->x + 20, weiter->y + 10);
    EXPECT_FALSE(Menue_Screen_Icon_Ist_Vorhanden(712));
    EXPECT_EQ(Menue_Zug_Beendet(), 1);
}

TEST_F(Shell, TheQuitQuestion)
{
    aufklappen(705);
    in_die_liste(705);
    klick(mitte_x(705), zeile_y(705, 3));
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(712));
    EXPECT_EQ(std::string(Menue_Meldung_Text()), Texte_Guard::name(TEXT_REST_QUILLE, 162));
    Screen_Icon* nein = knopf(714);
    klick(nein->x + 20, nein->y + 10);
    EXPECT_EQ(W32_Win_Quit_Status, 0);
    Menue_Beenden_Fragen();
    frame();
    Screen_Icon* ja = knopf(713);
    klick(ja->x + 20, ja->y + 10);
    EXPECT_EQ(W32_Win_Quit_Status, 1);
}

TEST_F(Shell, MatchBarFollowsTheManagersButtons)
{
    Manager_Icon_Button_An_Aus(CLUB, 718, 1);
    Menue_Spielleiste_Oeffnen();
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(726));
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(702));  // the bar's protected icons stay
    EXPECT_EQ(Spielfeld_Get_Fast(), 1);
    EXPECT_FALSE(knopf(716)->status & ICON_DEAKTIVIERT);
    // No frame of a shown match is recorded: the replay button says so and takes no click.
    frame();
    EXPECT_TRUE(knopf(716)->status & ICON_DEAKTIVIERT);
    klick(knopf(716)->x + 10, knopf(716)->y + 10);
    EXPECT_EQ(Manager_Icon_Button_Lesen(CLUB, 716), 0);
    // Pause by its button, then fast play clears it.
    klick(knopf(717)->x + 10, knopf(717)->y + 10);
    EXPECT_EQ(Spielfeld_Get_Pause(), 1);
    EXPECT_EQ(Manager_Icon_Button_Lesen(CLUB, 717), 1);
    klick(knopf(718)->x + 10, knopf(718)->y + 10);
    EXPECT_EQ(Spielfeld_Get_Fast(), 0);
    klick(knopf(718)->x + 10, knopf(718)->y + 10);
    EXPECT_EQ(Spielfeld_Get_Fast(), 1);
    EXPECT_EQ(Spielfeld_Get_Pause(), 0);
    EXPECT_EQ(Manager_Icon_Button_Lesen(CLUB, 717), 0);
    // Holding the match keeps the pause until it is let go.
    Menue_Spiel_Anhalten(1);
    EXPECT_EQ(Spielfeld_Get_Pause(), 1);
    Menue_Spiel_Anhalten(0);
    EXPECT_EQ(Spielfeld_Get_Pause(), 0);
    Menue_Zugende_Aufraeumen();
    EXPECT_EQ(Manager_Icon_Button_Lesen(CLUB, 718), 0);

    // In a network game replay and pause are disabled, on a client load and save too.
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Menue_Spielleiste_Oeffnen();
    EXPECT_TRUE(knopf(716)->status & ICON_DEAKTIVIERT);
    EXPECT_TRUE(knopf(724)->status & ICON_DEAKTIVIERT);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
}

} // namespace

namespace {

TEST_F(Shell, TheLineUpScreensSwitchThroughTheTeamMenu)
{
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(2401));
    Menue_Hauptmenue_Ereignis(knopf(702), 516);
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(2438));
    EXPECT_FALSE(Menue_Screen_Icon_Ist_Vorhanden(2401));
    EXPECT_EQ(wahl(), (std::vector<int>{0, 1}));
    Menue_Hauptmenue_Ereignis(knopf(702), 516);
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(2401));
    EXPECT_EQ(wahl(), (std::vector<int>{0, 0}));
}

TEST_F(Shell, TheContinueLabelShowsTheDateWithATwoDigitYearWhileDisabled)
{
    const auto label = [] {
        frame();
        return std::string(static_cast<Icon_Text_Eintrag*>(knopf(707)->extra)->text);
    };
    EXPECT_EQ(label(), Texte_Guard::name(TEXT_MENUE_SCREEN, 22));
    Menue_Statuszeile_Umschalten(1);
    const struct {
        int tag;
        const char* text;
    } faelle[] = {{0, "3.7.09"}, {29, "1.8.09"}, {200, "19.1.10"}, {971, "29.2.12"}};
    for (const auto& f : faelle) {
        Kalender_Set_Tag(f.tag);
        EXPECT_EQ(label(), f.text) << f.tag;
    }
    // Disabled, the button takes no clicks.
    klick(knopf(707)->x + 20, knopf(707)->y + 10);
    EXPECT_EQ(Menue_Zug_Beendet(), 0);
    Menue_Statuszeile_Umschalten(0);
    Ablauf_Schleife_Zuruecksetzen();
    EXPECT_EQ(label(), Texte_Guard::name(TEXT_MENUE_SCREEN, 22));
}

} // namespace

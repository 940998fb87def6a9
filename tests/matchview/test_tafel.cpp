// The panels after a match on the game's own panel pictures: the statistics sums and
// the even share when nothing was counted, the finance panel made for the away club
// with that club's bookings while the active club stays, the score as digits or, past
// the digit picture, as text, the goals list with its own goals marked, and a panel left
// out when its picture is missing.
#include "menu/menu_fixture.h"
#include "menu/shell_fixture.h"

#include "club/bank.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "match/spieltag.h"
#include "matchview/spielankuendigung.h"
#include "matchview/spielankuendigung_test.h"
#include "menu/texte.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/news.h"
#include "season/season.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"
#include "season/wettbewerbconfig.h"
#include "season/wettbewerbconfig_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Zeile {
    int font, y;
    std::string text;
};
std::vector<Zeile> zeilen;

struct Tafeln : menu_test::Menu_Fixture {
    int quille = -1;

    void SetUp() override
    {
        Menu_Fixture::SetUp();
        Team_Freigeben(1);
        ASSERT_EQ(Team_Arrays_Anlegen(6, 6, 0), 1);
        for (int t : {1, 2}) Team_Zeiger(TEAM_MANAGER, t, W32_Memory_H_New<Manager_Struktur>(1, this), WRITE);
        Team_Globale.aktives_team = 1;
        Kalender_Set_Saison(0);
        Wettbewerb_Config_Zuruecksetzen();
        ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
        Wettbewerb_Vorlage_Setzen(0);
        Wettbewerb_Array[0].id = WETTBEWERB_ERSTE_ID;
        std::snprintf(Wettbewerb_Array[0].name, sizeof Wettbewerb_Array[0].name, "Liga");
        quille = Resf_Oeffnen(shell_test::resfile("quille_res.res").c_str(), 0);
        ASSERT_GE(quille, 0);
        Resdateien_Tabelle.handle[3] = quille;
        Bank_Init();
        for (int t : {1, 2}) ASSERT_EQ(Bank_Konto_Eroeffnen(t, 1000000, 0), 1);
        News_Optionen_Vorgabe();
        Spielankuendigung_Zuruecksetzen();
        zeilen.clear();
        Spielankuendigung_Text_Hook_Setzen([](int f, int, int y, const char* t) { zeilen.push_back({f, y, t}); });
    }
    void TearDown() override
    {
        Spielankuendigung_Text_Hook_Setzen(nullptr);
        Spielankuendigung_Zuruecksetzen();
        Bank_DeInit();
        Resdateien_Tabelle.handle[3] = -1;
        if (quille >= 0) Resf_Schliessen(quille);
        Wettbewerb_Free();
        Wettbewerb_Config_Zuruecksetzen();
        Menu_Fixture::TearDown();
    }
    static Spieltag_Ergebnis_Daten ergebnis(int tore_heim, int tore_gast)
    {
        Spieltag_Ergebnis_Daten d{};
        d.team[0] = 1;
        d.team[1] = 2;
        d.tore[0] = static_cast<int8_t>(tore_heim);
        d.tore[1] = static_cast<int8_t>(tore_gast);
        d.wettbewerb = WETTBEWERB_ERSTE_ID;
        d.zuschauer = 12000;
        return d;
    }
    // Queues the entry for the club and shows it; the panel built.
    static Rastport* zeigen(int art, int fuer, const Spieltag_Ergebnis_Daten& d)
    {
        Spielankuendigung_Daten_Setzen(WETTBEWERB_ERSTE_ID, fuer, fuer == 1 ? 2 : 1, 0, 0, 0, &d);
        EXPECT_TRUE(Spielankuendigung_In_Buffer(art, 100));
        EXPECT_TRUE(Spielankuendigung_Aus_Buffer(menu_test::jetzt));
        return Spielankuendigung_Panel.bild;
    }
    static std::vector<std::string> bei(int y)
    {
        std::vector<std::string> v;
        for (const Zeile& z : zeilen)
            if (z.y == y) v.push_back(z.text);
        return v;
    }
};

TEST_F(Tafeln, StatisticsSumEachSideAndShareEvenlyWhenNothingWasCounted)
{
    Spieltag_Ergebnis_Daten d = ergebnis(2, 1);
    for (int s = 0; s < 34; ++s) {
        d.statistik[s][0] = static_cast<uint8_t>(s < 17 ? 2 : 1);  // first club 34, second 17
        d.statistik[s][4] = 5;
        d.statistik[s][3] = static_cast<uint8_t>(s < 17 ? 1 : 3);  // won: 68 and 34
    }
    d.fouls[0] = 7;
    d.fouls[1] = 12;
    Rastport* p = zeigen(ANKUENDIGUNG_STATISTIK, 1, d);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 800);
    EXPECT_EQ(bei(223), (std::vector<std::string>{"^c52743^tz040012.000 "}));  // the texts are not loaded
    EXPECT_EQ(bei(316), (std::vector<std::string>{"^c52743^tz015034^tz065017"}));
    EXPECT_EQ(bei(392), (std::vector<std::string>{"^c52743^tz01507^tz065012"}));
    EXPECT_EQ(bei(468), (std::vector<std::string>{"^c52743^tz015068^tz065034"}));
    EXPECT_EQ(bei(544), (std::vector<std::string>{"^c52743^tz015050%^tz065050%"}));
    // The score came from the digit picture: no score line as text.
    EXPECT_TRUE(bei(142).empty());
}

// A quick-simulated match counted nothing: the page leaves the rows out and says that
// the match was simulated, instead of zeros and an even share that look measured.
TEST_F(Tafeln, AQuickSimulatedMatchShowsNoRowsOfCountsItNeverMade)
{
    const char* vorher[SCREEN_TEXTE_ENTRIES];
    std::copy(std::begin(Screen_Texte[TEXT_REST_QUILLE]), std::end(Screen_Texte[TEXT_REST_QUILLE]), vorher);
    for (int t : {142, 143, 144, 145}) Screen_Texte[TEXT_REST_QUILLE][t] = "Reihe";
    Screen_Texte[TEXT_REST_QUILLE][196] = "Simuliert";
    Rastport* p = zeigen(ANKUENDIGUNG_STATISTIK, 1, ergebnis(3, 1));
    std::copy(std::begin(vorher), std::end(vorher), Screen_Texte[TEXT_REST_QUILLE]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(bei(223), (std::vector<std::string>{"^c52743^tz040012.000 "}));
    EXPECT_EQ(bei(313), (std::vector<std::string>{"^c57115^tz0400Simuliert"}));
    for (int y : {316, 389, 392, 465, 468, 541, 544}) EXPECT_TRUE(bei(y).empty()) << "a row at y " << y;
}

TEST_F(Tafeln, TheAwayClubsFinancePanelShowsItsBookingsAndLeavesTheActiveClub)
{
    Bank_Einzahlung(2, 250000, BANK_KAT_ZUSCHAUER, -1);
    Bank_Auszahlung(2, 400000, BANK_KAT_GEHALT, 1, -1);
    Bank_Einzahlung(1, 999000, BANK_KAT_ZUSCHAUER, -1);
    Spiele_Datensatz s{};
    s.heim = 1;
    s.gast = 2;
    for (int t : {1, 2}) Bank_Nachspiel_Abrechnung(t, &s);
    Team_String(TEAM_NAME_ZEIGER, 1, "Zebra FC Wolke", WRITE);
    Team_String(TEAM_NAME_ZEIGER, 2, "FSV Fennrode", WRITE);
    Rastport* p = zeigen(ANKUENDIGUNG_FINANZEN, 2, ergebnis(25, 3));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Team_Globale.aktives_team, 1);
    // The panel names the club whose money it shows.
    EXPECT_EQ(bei(223), (std::vector<std::string>{"^c52743^tz0400FSV Fennrode"}));
    const std::vector<std::string> einnahme = bei(281);  // the gate money row
    ASSERT_EQ(einnahme.size(), 1u);
    EXPECT_NE(einnahme[0].find(Bank_Geld_Zu_Text(250000, 2, -1)), std::string::npos) << einnahme[0];
    // Expenses above income: the loss on the right in the colour of a loss, with its sign.
    const std::vector<std::string> bilanz = bei(544);
    ASSERT_EQ(bilanz.size(), 1u);
    EXPECT_EQ(bilanz[0].rfind("^c64160^tl0128", 0), 0u) << bilanz[0];
    EXPECT_NE(bilanz[0].find(std::string("^tr0714") + Bank_Geld_Zu_Text(-150000, 2, -1)), std::string::npos) << bilanz[0];
    EXPECT_NE(bilanz[0].find("-150"), std::string::npos) << bilanz[0];
    // 25 goals have no row in the digit picture: the score is written out.
    EXPECT_EQ(bei(142), (std::vector<std::string>{"^c52743^tz040025 : 3"}));
}

// The goals list keeps the running score by the side each goal counts for; an own goal
// counts for the other side but names the player who put it into his own net, and the
// line says it was an own goal, as the ticker did.
TEST_F(Tafeln, TheGoalsListMarksAnOwnGoalAndCountsItForTheOtherSide)
{
    Spiele_Init();
    ASSERT_EQ(Spieler_Arrays_Anlegen(4), 1);
    Spieler_String(SP_NACHNAME, 1, "Brenner", WRITE);  // of the home side
    Spieler_String(SP_NACHNAME, 2, "Wolkbach", WRITE);  // the away side's keeper
    Spieler_String(SP_NACHNAME, 3, "Hagen", WRITE);  // of the away side
    const int plan = Spiele_Spielplan_Anlegen(1, 2, 1, 1, WETTBEWERB_ERSTE_ID, -1);
    ASSERT_GE(plan, 0);
    Wettbewerb_Array[0].spielplan_id = plan;
    const int h = Spiele_Lock(WETTBEWERB_ERSTE_ID, 0, 0, 0);
    ASSERT_GT(h, 0);
    Spiele_Set_Teams(h, 1, 2);
    Spiele_Ereignis_Speicher_Anlegen(h);
    const uint32_t tor = SPIEL_EREIGNIS_TOR, heim = SPIEL_EREIGNIS_HEIM, eigen = SPIEL_EREIGNIS_EIGENTOR;
    Spiele_Ereignis_Eintragen(h, tor | heim, 12, 1, -1);
    Spiele_Ereignis_Eintragen(h, tor | heim | eigen, 60, 2, -1);  // Wolkbach into his own net
    Spiele_Ereignis_Eintragen(h, tor, 75, 3, -1);
    Spiele_Unlock(h);
    const char* vorher[SCREEN_TEXTE_ENTRIES];
    std::copy(std::begin(Screen_Texte[TEXT_REST_QUILLE]), std::end(Screen_Texte[TEXT_REST_QUILLE]), vorher);
    Screen_Texte[TEXT_REST_QUILLE][139] = "Min.";
    Screen_Texte[TEXT_REST_QUILLE][181] = "Eigentor von";
    Rastport* p = zeigen(ANKUENDIGUNG_TORE, 1, ergebnis(2, 1));
    std::copy(std::begin(vorher), std::end(vorher), Screen_Texte[TEXT_REST_QUILLE]);
    Spieler_Free();
    Spiele_Free();
    ASSERT_NE(p, nullptr);
    const struct {
        int y;
        const char* zeile;
    } faelle[] = {
        {267, "^c57115^fb00121:0^fe^tl0070Brenner^fb0012^tr028412^fe^tl0278Min."},
        {297, "^c57115^fb00122:0^fe^tl0070Eigentor von Wolkbach^fb0012^tr028460^fe^tl0278Min."},
        {327, "^c57115^fb00122:1^fe^tl0070Hagen^fb0012^tr028475^fe^tl0278Min."},
    };
    for (const auto& f : faelle) EXPECT_EQ(bei(f.y), (std::vector<std::string>{f.zeile})) << f.y;
}

TEST_F(Tafeln, APanelWhosePictureIsMissingIsPassedOver)
{
    Resdateien_Tabelle.handle[3] = -1;
    Spieltag_Ergebnis_Daten d = ergebnis(1, 0);
    Spielankuendigung_Daten_Setzen(WETTBEWERB_ERSTE_ID, 1, 2, 0, 0, 0, &d);
    ASSERT_TRUE(Spielankuendigung_In_Buffer(ANKUENDIGUNG_STATISTIK, 20));
    ASSERT_TRUE(Spielankuendigung_In_Buffer(ANKUENDIGUNG_FINANZEN, 10));
    menu_test::jetzt += 20;
    EXPECT_EQ(Spielankuendigung_Ablauf(menu_test::jetzt), 1);
    EXPECT_EQ(Spielankuendigung_Panel.bild, nullptr);
    menu_test::jetzt += 20;
    EXPECT_EQ(Spielankuendigung_Ablauf(menu_test::jetzt), 1);
    EXPECT_EQ(Spielankuendigung_Aktuell()->art, ANKUENDIGUNG_FINANZEN);
    EXPECT_TRUE(Spielankuendigung_Buffer_Leer());
}

} // namespace

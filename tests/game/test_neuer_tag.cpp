// The loop's new day: the season change on 3 July, the random sequence every day moves,
// the weekly autosave, and a won competition's announcement.
#include "club/manager.h"
#include "club/team.h"
#include "game/ablauf_test.h"
#include "matchview/spielankuendigung.h"
#include "matchview/spielankuendigung_test.h"
#include "net/netzwerk.h"
#include "net/spielstart.h"
#include "platform/msg.h"
#include "platform/msg_test.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"
#include "season/kalender_welt.h"
#include "season/news.h"
#include "season/news_test.h"
#include "season/rueckrufe.h"
#include "season/wettbewerb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kalender_test::Kalender_Test;

// Filled by the log hook. At namespace scope, a hook lambda without captures can reach it; since
// it outlives a test, each test that counts lines clears it first.
std::vector<std::string> log_zeilen;

// SetUp sets the manager count to zero before adding one manager, on club 1, so tests can rely on
// that count. TearDown unhooks log and options before the teams are freed.
struct Saison_Test : Kalender_Test {
    void SetUp() override
    {
        Kalender_Test::SetUp();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        ASSERT_EQ(Team_Arrays_Anlegen(3, 3, 0), 1);
        Manager_Anzahl = 0;
        Manager_Neuer_Mitspieler(1, "Erika Test", -1);
        Spielstart_Set_Spiel_Gestartet(1);
    }
    void TearDown() override
    {
        Msg_Log_Hook_Setzen(nullptr);
        News_Optionen_Hook_Setzen(nullptr);
        Team_Freigeben(1);
        Kalender_Test::TearDown();
    }
};

TEST_F(Saison_Test, ThirdJulyStartsTheNewSeasonOnce)
{
    log_zeilen.clear();
    Msg_Log_Hook_Setzen([](int, const char* t) { log_zeilen.emplace_back(t); });
    const int teams_saison = Team_Globale.saison_zaehler;
    // Day 0 is 3 July 2009, so 363 calls end on 1 July 2010. Of these only the very first returns
    // 1.
    for (int i = 0; i < 363; ++i) EXPECT_EQ(Kalender_Neuer_Tag(), i == 0 ? 1 : 0) << i;
    EXPECT_EQ(Kalender_Get_Tag(), 363);
    // Puts a match day on a day already past, so that the season change has an entry to clear; the
    // slot, owner and counter checks below depend on it.
    Kalender_Setze_Spieltag(300, Kalender_Neue_Id(), 2);

    EXPECT_EQ(Kalender_Neuer_Tag(), 0); // 2 July
    EXPECT_EQ(Kalender_Get_Saison(), 0);
    EXPECT_EQ(Kalender_Neuer_Tag(), 1); // 3 July 2010
    EXPECT_EQ(Kalender_Get_Tag(), 365);
    EXPECT_EQ(Kalender_Get_Saison(), 1);
    EXPECT_EQ(Kalender_Get_Saisonstart(), 365);
    EXPECT_EQ(Kalender_Get_Daten()->saisonstart_wochentag, 6);
    EXPECT_EQ(Kalender_Slot_Am_Tag(300, 0), 0u);
    EXPECT_EQ(Kalender_Get_Tag_Besitzer(300), -1);
    EXPECT_EQ(Kalender_Get_Daten()->slot_zaehler, 0);
    // Compared with the value read at the start, because the counter is global.
    EXPECT_EQ(Team_Globale.saison_zaehler, teams_saison + 1);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(Kalender_Neuer_Tag(), 0);
    EXPECT_EQ(Kalender_Get_Saison(), 1);
    EXPECT_EQ(Team_Globale.saison_zaehler, teams_saison + 1);

    int jahre = 0, tage = 0, monate = 0;
    for (const std::string& z : log_zeilen) {
        jahre += z.find("JEDES JAHR") != std::string::npos;
        tage += z.find("JEDEN TAG") != std::string::npos;
        monate += z.find("JEDEN MONAT") != std::string::npos;
    }
    // 363 + 1 + 1 + 30 calls make 395 daily lines. They run to 2 August 2010 and cross thirteen
    // firsts of a month, August 2009 to August 2010, but only one 3 July.
    EXPECT_EQ(jahre, 1);
    EXPECT_EQ(tage, 395);
    EXPECT_EQ(monate, 13);
    // The daily line names the new day.
    EXPECT_NE(std::find_if(log_zeilen.begin(), log_zeilen.end(),
                           [](const std::string& z) { return z.find("JEDEN TAG Samstag, 3.7.2010") != std::string::npos; }),
              log_zeilen.end());
}

TEST_F(Saison_Test, EachDayMovesTheRandomSequenceAndOnAClientNothingMoves)
{
    const int vorher = SortMisch_Get_Index();
    Kalender_Neuer_Tag();
    // The index wraps at 6000, so adding 6000 before the modulo keeps the step positive: from 5999
    // to 2 gives -5997 + 6000 = 3.
    EXPECT_EQ((SortMisch_Get_Index() - vorher + 6000) % 6000, 3);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    // The client's call returns 1, yet the day stays at the 1 reached by the local call above.
    EXPECT_EQ(Kalender_Neuer_Tag(), 1);
    EXPECT_EQ(Kalender_Get_Tag(), 1);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
}

// Read by the options hook on each query, so the test can switch the autosave on between days
// without setting a new hook.
int autosave_option = 0;
std::vector<std::string> gespeichert;

TEST_F(Saison_Test, TheWeeklyAutosaveGoesToSlotNineBeforeTheSeventhDay)
{
    log_zeilen.clear();
    Msg_Log_Hook_Setzen([](int, const char* t) { log_zeilen.emplace_back(t); });
    // Only code 19 is answered from the variable; other options get back the value passed in.
    News_Optionen_Hook_Setzen([](int code, int, int wert) { return code == 19 ? autosave_option : wert; });
    const auto saves = [] {
        int n = 0;
        // Without a world the save is refused; its line names the slot's file.
        for (const std::string& z : log_zeilen) n += z.find("game_9.tsl") != std::string::npos;
        return n;
    };
    autosave_option = 0;
    // Passes day 7 with the option off, so a week boundary alone must not save.
    for (int i = 0; i < 7; ++i) Kalender_Neuer_Tag();
    EXPECT_EQ(saves(), 0);
    autosave_option = 1;
    for (int i = 0; i < 6; ++i) Kalender_Neuer_Tag();
    EXPECT_EQ(Kalender_Get_Tag(), 13);
    EXPECT_EQ(saves(), 0);
    Kalender_Neuer_Tag(); // 13 -> 14
    // The log is not cleared in between, so this is the total over all 14 days.
    EXPECT_EQ(saves(), 1);
}

// A competition the season's daily run ends reaches the loop, which queues its winner's
// announcement once for every manager.
TEST_F(Saison_Test, AWonCompetitionIsAnnouncedOnceForEveryManager)
{
    News_Optionen_Hook_Setzen([](int, int, int) { return 1; });
    Manager_Neuer_Mitspieler(2, "Max Test", -1);
    // The second is the manager added in SetUp.
    ASSERT_EQ(Manager_Anzahl, 2);
    Spielankuendigung_Zuruecksetzen();
    Saison_Sieger_Ankuendigen(WETTBEWERB_ERSTE_ID, 2, 1, 0);
    EXPECT_EQ(Spielankuendigung_Aktuell()->wettbewerb, WETTBEWERB_ERSTE_ID);
    EXPECT_EQ(Spielankuendigung_Aktuell()->heim, 2);
    EXPECT_EQ(Spielankuendigung_Aktuell()->gast, 1);
    const Spielankuendigung* puffer = Spielankuendigung_Puffer();
    // The whole buffer is scanned, and entries with priority 0 are skipped as unoccupied. One
    // winner entry for each of the two managers gives 2.
    const auto sieger = std::count_if(puffer, puffer + SPIELANKUENDIGUNG_PLAETZE, [](const Spielankuendigung& e) {
        return e.prioritaet != 0 && e.art == ANKUENDIGUNG_SIEGER;
    });
    EXPECT_EQ(sieger, 2);
    // The queue is global and this fixture's TearDown does not reset it, so the entries are
    // dropped here.
    Spielankuendigung_Zuruecksetzen();
}

} // namespace

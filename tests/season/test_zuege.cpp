// The human managers' turns in the shell: the order shuffled every round, the end of the
// last turn starting the day's matches, a day per round, and the turn timer.
#include "club/bank.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "match/spieltag.h"
#include "menu/menue.h"
#include "menu/shell_fixture.h"
#include "net/netzwerk.h"
#include "net/spielstart.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/news.h"
#include "season/news_test.h"

#include <algorithm>
#include <set>
#include <vector>

using namespace menu_test;
using namespace shell_test;

namespace {

constexpr int TEAMS = 6;
int zugzeit = 0;

struct Zuege : Shell_Fixture {
    void SetUp() override
    {
        Shell_Fixture::SetUp();
        zugzeit = 0;
        News_Optionen_Hook_Setzen([](int code, int, int wert) { return code == 0 ? zugzeit : wert; });
        Netzwerk_Modus = 0;
        ASSERT_EQ(Team_Arrays_Anlegen(TEAMS, TEAMS, 0), 1);
        ASSERT_EQ(Spieler_Arrays_Anlegen(MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (TEAMS - 1)), 1);
        Bank_Init();
        Kalender_Schleife_Zuruecksetzen();
        Kalender_Init(nullptr);
    }
    void TearDown() override
    {
        Kalender_Schleife_Zuruecksetzen();
        Menue_Alles_Loeschen();
        Bank_DeInit();
        Spieler_Free();
        Team_Freigeben(1);
        News_Optionen_Hook_Setzen(nullptr);
        Shell_Fixture::TearDown();
    }
    static void manager(int n)
    {
        Manager_Anzahl = 0;
        for (int t = 1; t <= n; ++t) Manager_Neuer_Mitspieler(t, "Test", -1);
    }
    static std::vector<int> reihenfolge()
    {
        std::vector<int> r(KALENDER_ZUG_MAX);
        r.resize(Kalender_Get_Zugreihenfolge(r.data()));
        return r;
    }
    // One loop frame after ms of clock.
    static void schleife(uint32_t ms = 20)
    {
        W32_Win_Pump_Messages();
        W32_Win_Frame_Clock.mouse_x = W32_Win_Mouse_X_Now();
        W32_Win_Frame_Clock.mouse_y = W32_Win_Mouse_Y_Now();
        jetzt += ms;
        Kalender_Hauptschleife();
    }
};

TEST_F(Zuege, EveryRoundShufflesTheManagersAndTheirTurnsFollowTheOrder)
{
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        Team_Freigeben(1);
        ASSERT_EQ(Team_Arrays_Anlegen(TEAMS, TEAMS, 0), 1);
        manager(n);
        std::vector<int> alle;
        for (int t = 1; t <= n; ++t) alle.push_back(t);
        std::set<std::vector<int>> gesehen;
        for (int runde = 0; runde < 8; ++runde) {
            // The order is the managers' teams shuffled by the game's random table.
            const int cursor = SortMisch_Get_Index();
            std::vector<int> erwartet = alle;
            SortMisch_Mische_Int(erwartet.data(), n);
            SortMisch_Set_Index(cursor, 0);
            Kalender_Neue_Runde();
            const std::vector<int> r = reihenfolge();
            ASSERT_EQ(r, erwartet);
            gesehen.insert(r);
            // Each manager takes his turn in that order; the last one's end starts the day's
            // matches with the announcements.
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(Team_Globale.aktives_team, r[i]) << runde << "/" << i;
                EXPECT_EQ(Kalender_Get_Runmodus(), 20);
                Kalender_Aktion(6, 0);
            }
            EXPECT_EQ(Kalender_Get_Runmodus(), 22);
            Kalender_Schleife_Zuruecksetzen();
            Kalender_Init(nullptr);
        }
        if (n >= 3) {
            EXPECT_GE(gesehen.size(), 3u);
        }
        if (n == 1) {
            EXPECT_EQ(gesehen.size(), 1u);
        }
    }
}

TEST_F(Zuege, EachEndOfTheRoundGivesTheNextDayAndANewTurn)
{
    manager(2);
    Spielstart_Set_Spiel_Gestartet(1);
    // The game as the start screen leaves it: day 0, the first round open.
    Kalender_Jedes_Jahr();
    Kalender_Neue_Runde();
    Menue_Registry.zug_beendet = 0;
    Menue_Manager_Zug_Starten(Team_Globale.aktives_team, 0);
    // Run state 0 moves to day 1 and the day runs.
    Kalender_Tag_Starten();
    ASSERT_EQ(Kalender_Get_Runmodus(), 1);
    ASSERT_EQ(Kalender_Get_Tag(), 1);
    for (int tag = 1; tag <= 5; ++tag) {
        for (int i = 0; i < 3; ++i) schleife();
        // Both managers have their day's business: the day stands, the first turn runs.
        EXPECT_EQ(Kalender_Get_Tag(), tag);
        EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(707));
        EXPECT_FALSE(Menue_Screen_Icon_Aus_Nummer(707)->status & ICON_DEAKTIVIERT);
        const std::vector<int> r = reihenfolge();
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(Team_Globale.aktives_team, r[0]);
        Menue_Manager_Zug_Beenden();
        for (int i = 0; i < 3; ++i) schleife();
        EXPECT_EQ(Kalender_Get_Tag(), tag);
        EXPECT_EQ(Team_Globale.aktives_team, r[1]);
        Menue_Manager_Zug_Beenden();
        EXPECT_EQ(Kalender_Get_Runmodus(), 22);
        for (int i = 0; i < 6; ++i) schleife();
        EXPECT_EQ(Kalender_Get_Runmodus(), 1);
        EXPECT_EQ(Kalender_Get_Tag(), tag + 1);
    }
}

TEST_F(Zuege, ADayWithoutTheManagersBusinessPassesByItself)
{
    manager(1);
    Spielstart_Set_Spiel_Gestartet(1);
    Kalender_Jedes_Jahr();
    Kalender_Neue_Runde();
    Menue_Registry.zug_beendet = 0;
    Menue_Manager_Zug_Starten(1, 0);
    Kalender_Tag_Starten();
    for (int i = 0; i < 3; ++i) schleife();
    // While no competition holds a date, every day gives the manager his turn.
    ASSERT_EQ(Kalender_Get_Tag(), 1);
    EXPECT_EQ(Kalender_Ist_Zug_Ohne_Spiel(), 0);
    // Once one does, only a match of his club holds a day: after today's turn the days
    // without one pass by themselves.
    ASSERT_GE(Kalender_Neue_Id(), 0);
    Kalender_Aktion(6, 0);
    for (int i = 0; i < 12; ++i) schleife();
    EXPECT_GE(Kalender_Get_Tag(), 3);
    EXPECT_EQ(Kalender_Get_Runmodus(), 1);
    EXPECT_EQ(Kalender_Ist_Zug_Ohne_Spiel(), 1);
}

TEST_F(Zuege, TheTurnTimerEndsTheTurnAfterItsTimeAndALateFrameRestartsIt)
{
    manager(2);
    Spielstart_Set_Spiel_Gestartet(1);
    Kalender_Jedes_Jahr();
    Kalender_Neue_Runde();
    Menue_Registry.zug_beendet = 0;
    Menue_Manager_Zug_Starten(Team_Globale.aktives_team, 0);
    Kalender_Tag_Starten();
    zugzeit = 30000;
    schleife();
    const int erster = Team_Globale.aktives_team;
    // 30 s in frames of half a second: still the first manager; the next frame ends his turn.
    for (int i = 0; i < 59; ++i) schleife(500);
    EXPECT_EQ(Team_Globale.aktives_team, erster);
    schleife(500);
    EXPECT_NE(Team_Globale.aktives_team, erster);
    // A frame more than a second past the end restarts the turn instead of ending it.
    const int zweiter = Team_Globale.aktives_team;
    schleife(31500);
    EXPECT_EQ(Team_Globale.aktives_team, zweiter);
    schleife();
    EXPECT_EQ(Team_Globale.aktives_team, zweiter);
}

TEST(Kalender_Runmodus, OnlyTheResultScreensAreAccepted)
{
    Kalender_Schleife_Zuruecksetzen();
    EXPECT_EQ(Kalender_Set_Runmodus(17), 0); // not initialised
    Kalender_Init(nullptr);
    for (int m : {0, 1, 20, 21, 22, 23, 99}) {
        EXPECT_EQ(Kalender_Set_Runmodus(m), 0) << m;
        EXPECT_EQ(Kalender_Get_Runmodus(), 20);
    }
    for (int m : {17, 18, 24}) {
        EXPECT_EQ(Kalender_Set_Runmodus(m), 1);
        EXPECT_EQ(Kalender_Get_Runmodus(), m);
    }
    EXPECT_EQ(Kalender_Ist_Spielbetrieb(), 0);
    Kalender_Schleife_Zuruecksetzen();
}

} // namespace

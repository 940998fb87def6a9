// Finishing a new game: start money by league level and difficulty, the human clubs
// placed into the leagues their managers chose (and never a human club swapped out),
// stadium and squad brought to the new league, the keep-squad choice; and the wizard's
// pages: what "next" needs, going back across managers, faces taken by another; the
// players' list of a network game.
#include "net/netzmanager.h"
#include "net/netzmanager_test.h"
#include "spielstart_welt.h"
#include "netz_welt.h"
#include "net/sockettools.h"
#include "net/spielerliste.h"
#include "net/spielerliste_test.h"

#include "club/teamdaten.h"
#include "game/ablauf_test.h"
#include "menu/meldung.h"
#include "menu/meldung_test.h"
#include "menu/menue_icon.h"
#include "net/net.h"
#include "os/os_registry.h"
#include "os/os_socket.h"
#include "platform/sortmisch.h"
#include "platform/temp_home.h"
#include "platform/w32_registry.h"
#include "platform/w32_win.h"
#include "season/news.h"
#include "net/spielstart_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string>
#include <cstdarg>
#include <cstdlib>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace spielstart_test;

namespace {

struct Spielstart_Test : Spielstart_Welt {};

int geld(int team) { return static_cast<int>(Bank_Block.kontostand[team]); }

std::vector<int> staerken(int team)
{
    std::vector<int> v;
    for (int j = 0; j < MAX_SPIELER_PRO_TEAM; ++j) v.push_back(Spieler_Wert(SP_STAERKE, Spielstart_Welt::spieler(team, j), 0, READ));
    return v;
}

TEST_F(Spielstart_Test, StartMoneyFollowsTheLeagueLevelAndTheDifficulty)
{
    // The base of each difficulty blended fully with the league's level, plus 500,000,
    // rounded down to a multiple of 100,000. "Nord 1" is the top of a system counted as
    // four levels (100 %), "Nord 2" the next (75 %), "Sued" the top of its own.
    struct Fall {
        int team, schwierigkeit, geld;
    };
    const Fall faelle[] = {
        {3, 0, 6500000},  {3, 1, 5000000},  {3, 2, 3500000}, {3, 3, 3000000}, {3, 4, 2500000},
        {7, 0, 5000000},  {7, 1, 3800000},  {7, 2, 2700000}, {7, 3, 2300000}, {7, 4, 2000000},
        {11, 2, 3500000},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Spielstart_Startgeld(f.team, f.schwierigkeit), f.geld) << f.team << "/" << f.schwierigkeit;

    // The finished game books it on each human club's account at the chosen difficulty.
    teilnehmer(0, "Erster", 4, NORD_1, 0, 1);
    teilnehmer(1, "Zweiter", 8, NORD_2, 1, 1);
    Spielstart_Schwierigkeit_Wahl = 1;
    Spielstart_Fertig();
    EXPECT_EQ(Spiel_Schwierigkeit, 1);
    EXPECT_EQ(geld(4), 5000000);
    EXPECT_EQ(geld(8), 3800000);
}

TEST_F(Spielstart_Test, FinishingGivesEachParticipantHisManagerAndStartsTheGame)
{
    teilnehmer(0, "Erster", 4, NORD_1, 3, 1);
    teilnehmer(1, "Zweiter", 10, SUED, 5, 1);
    ASSERT_TRUE(Team_Hat_Manager(MARKT));  // the start screen's placeholder
    Spielstart_Schwierigkeit_Wahl = 4;
    Spielstart_Fertig();
    EXPECT_FALSE(Team_Hat_Manager(MARKT));
    EXPECT_EQ(Manager_Anzahl, 2);
    EXPECT_STREQ(Team_String(TEAM_MANAGER_NAME, 4, nullptr, READ), "Erster");
    EXPECT_STREQ(Team_String(TEAM_MANAGER_NAME, 10, nullptr, READ), "Zweiter");
    EXPECT_EQ(Team_Wert(TEAM_MANAGER_KOPF, 4, 0, READ), 3);
    EXPECT_EQ(Team_Wert(TEAM_MANAGER_KOPF, 10, 0, READ), 5);
    EXPECT_EQ(Spielstart_Menschen[0], 4);
    EXPECT_EQ(Spielstart_Menschen[1], 10);
    EXPECT_EQ(Spiel_Schwierigkeit, 4);
    EXPECT_EQ(Spielstart_Ist_Spiel_Gestartet(), 1);
    // The options know the two managers and their clubs (the network option needs two).
    EXPECT_EQ(News_Optionen(OPTION_MANAGER_ANZAHL, 0, 0), 2);
    EXPECT_EQ(News_Optionen(OPTION_MANAGER_TEAM, 0, 0), 4);
    EXPECT_EQ(News_Optionen(OPTION_MANAGER_TEAM, 0, 1), 10);
    News_Optionen(OPTION_MANAGER_ANZAHL, 1, 1);
}

TEST_F(Spielstart_Test, AGameWithoutTheWizardKeepsItsDifficulty)
{
    teilnehmer(0, "Client", 4, NORD_1, 0, 1);
    Spiel_Schwierigkeit = 3;
    Spielstart_Schwierigkeit_Wahl = -1;
    Spielstart_Fertig();
    EXPECT_EQ(Spiel_Schwierigkeit, 3);
    EXPECT_EQ(geld(4), Spielstart_Startgeld(4, 3));
}

TEST_F(Spielstart_Test, AClubChosenForAnotherLeagueSwapsWithItsLastFreeClub)
{
    struct Fall {
        const char* was;
        std::vector<std::pair<int, int>> wahl;  // club, chosen league
        std::vector<int> nord_1, nord_2, sued;
    };
    const Fall faelle[] = {
        {"down a level", {{3, NORD_2}}, {9, 4, 5, 6}, {7, 8, 3}, {10, 11, 12}},
        {"two into one league", {{3, NORD_2}, {4, NORD_2}}, {9, 8, 5, 6}, {7, 4, 3}, {10, 11, 12}},
        {"into another country", {{7, SUED}}, {3, 4, 5, 6}, {12, 8, 9}, {10, 11, 7}},
        {"its own league", {{5, NORD_1}}, {3, 4, 5, 6}, {7, 8, 9}, {10, 11, 12}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TearDown();
        SetUp();
        for (size_t i = 0; i < f.wahl.size(); ++i)
            teilnehmer(static_cast<int>(i), "M", f.wahl[i].first, f.wahl[i].second);
        Spielstart_Teams_Einordnen();
        EXPECT_EQ(teams_von(NORD_1), f.nord_1);
        EXPECT_EQ(teams_von(NORD_2), f.nord_2);
        EXPECT_EQ(teams_von(SUED), f.sued);
        for (const auto& [verein, liga_id] : f.wahl) EXPECT_EQ(Team_Wert(TEAM_LIGA, verein, 0, READ), liga_id) << verein;
        for (int liga_id : {NORD_1, NORD_2, SUED})
            for (int t : teams_von(liga_id)) EXPECT_EQ(Team_Wert(TEAM_LIGA, t, 0, READ), liga_id) << t;
    }
}

TEST_F(Spielstart_Test, AHumanClubIsNeverSwappedOutOfItsLeague)
{
    // Every club of "Sued" has a manager: the fourth manager's club stays where it is.
    teilnehmer(0, "A", 10, SUED);
    teilnehmer(1, "B", 11, SUED);
    teilnehmer(2, "C", 12, SUED);
    teilnehmer(3, "D", 3, SUED);
    Spielstart_Teams_Einordnen();
    EXPECT_EQ(teams_von(SUED), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(teams_von(NORD_1), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(Team_Wert(TEAM_LIGA, 3, 0, READ), NORD_1);
}

TEST_F(Spielstart_Test, StadiumsFollowTheLeagueAlsoForLeaguesOfThreeClubs)
{
    // "Sued": 6000/7000/4000 seats and 8000/8500/9000 terraces; below 16,000 places a
    // league leaves out its three largest grounds, which a league of three does not
    // have to spare: its plain average less 3,000 (14,166 - 3,000, rounded to 11,000).
    // "Nord 1": 10,750 on average, 9,000 without its three largest, less 3,000, at least 8,000.
    teilnehmer(0, "A", 10, SUED);
    teilnehmer(1, "B", 11, SUED);
    teilnehmer(2, "C", 3, NORD_1);
    teilnehmer(3, "D", 6, NORD_1);
    Spielstart_Teams_Einordnen();
    EXPECT_EQ(kapazitaet(10), 11000);
    EXPECT_EQ(kapazitaet(11), 11000);  // the second club of a league: the same stadium
    EXPECT_EQ(kapazitaet(3), 8000);
    EXPECT_EQ(kapazitaet(6), 8000);
    EXPECT_EQ(kapazitaet(12), 13000);  // no manager: untouched
    EXPECT_STREQ(Stadion_Get_Stadion(10, 0)->name, "Stadion 10");
}

TEST_F(Spielstart_Test, TheSquadComesToTheLevelOfItsNewLeagueUnlessItIsKept)
{
    // Club 3 is the strongest of "Nord 1"; moved into the weaker "Nord 2" its players
    // come down to that league's average. Club 4 keeps squad and stadium.
    const std::vector<int> vorher_3 = staerken(3), vorher_4 = staerken(4);
    const int stadion_4 = kapazitaet(4);
    teilnehmer(0, "A", 3, NORD_2);
    teilnehmer(1, "B", 4, NORD_2, -1, 1);
    Spielstart_Teams_Einordnen();
    const std::vector<int> nachher_3 = staerken(3);
    int schwaecher = 0;
    for (size_t j = 0; j < nachher_3.size(); ++j) schwaecher += nachher_3[j] < vorher_3[j];
    EXPECT_EQ(schwaecher, MAX_SPIELER_PRO_TEAM);
    EXPECT_EQ(staerken(4), vorher_4);
    EXPECT_EQ(kapazitaet(4), stadion_4);
    // Kept in place but moved all the same.
    EXPECT_EQ(Team_Wert(TEAM_LIGA, 4, 0, READ), NORD_2);
}

// ---- the wizard's pages ----------------------------------------------------------------------

struct Assistent_Test : Spielstart_Welt {
    void SetUp() override
    {
        Spielstart_Welt::SetUp();
        Spielstart_Nationen_Anzahl = 2;
        Spielstart_Nationen[0] = NORDLAND;
        Spielstart_Nationen[1] = SUEDLAND;
        Spielstart_Assistent_Seite(1);
    }
    static void klick(int nummer)
    {
        Screen_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
        ASSERT_NE(i, nullptr) << nummer;
        i->event_handler(i, MENUE_EVENT_KLICK);
    }
    static bool gesperrt(int nummer)
    {
        Screen_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
        return !i || (i->status & ICON_DEAKTIVIERT);
    }
    static int seite() { return Spielstart_Assistent_Get_Seite(); }
    // Name, face, nation, club and league of the current manager, leaving page 6.
    static void manager_waehlen(const char* name, int gesicht_zeile, int verein_zeile)
    {
        ASSERT_EQ(seite(), 2);
        const int i = Spielstart_Assistent_Get_Teilnehmer();
        std::snprintf(Spielstart_Teilnehmer[i].name, sizeof Spielstart_Teilnehmer[i].name, "%s", name);
        frame();  // the name field sees its text
        klick(ASSISTENT_WEITER);
        ASSERT_EQ(seite(), 3);
        klick(ASSISTENT_ZEILE_0 + gesicht_zeile);
        ASSERT_EQ(seite(), 4);
        klick(ASSISTENT_ZEILE_0);  // Nordland
        ASSERT_EQ(seite(), 5);
        klick(ASSISTENT_ZEILE_0 + verein_zeile);
        ASSERT_EQ(seite(), 6);
    }
};

TEST_F(Assistent_Test, NextWaitsForEachPagesChoice)
{
    EXPECT_EQ(seite(), 0);
    EXPECT_TRUE(gesperrt(ASSISTENT_ZURUECK));  // nothing before the first page
    EXPECT_FALSE(gesperrt(ASSISTENT_WEITER));
    for (int k = 0; k < 8; ++k) klick(ASSISTENT_MEHR);
    EXPECT_EQ(Spielstart_Teilnehmer_Anzahl, SPIELSTART_MANAGER_MAX);
    for (int k = 0; k < 8; ++k) klick(ASSISTENT_WENIGER);
    EXPECT_EQ(Spielstart_Teilnehmer_Anzahl, 1);
    klick(ASSISTENT_WEITER);
    ASSERT_EQ(seite(), 1);
    EXPECT_TRUE(gesperrt(ASSISTENT_WEITER));
    Spielstart_Assistent_Seite(1);  // refused: no difficulty yet
    EXPECT_EQ(seite(), 1);
    klick(ASSISTENT_ZEILE_0 + 3);
    EXPECT_EQ(Spielstart_Schwierigkeit_Wahl, 3);
    ASSERT_EQ(seite(), 2);
    EXPECT_TRUE(gesperrt(ASSISTENT_WEITER));  // no name yet
    manager_waehlen("Erster", 0, 1);
    // The club's own league is taken unless another is chosen; the list has every league.
    EXPECT_EQ(Spielstart_Teilnehmer[0].team, 4);
    EXPECT_EQ(Spielstart_Teilnehmer[0].liga, NORD_1);
    EXPECT_FALSE(gesperrt(ASSISTENT_WEITER));
    int n = 0;
    Spielstart_Assistent_Liste(&n, nullptr);
    EXPECT_EQ(n, 3);
    klick(ASSISTENT_ZEILE_0 + 2);  // "Sued"
    EXPECT_EQ(Spielstart_Teilnehmer[0].liga, SUED);
    // The last page asks whether to begin; its page stays behind the question.
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(712));
    EXPECT_EQ(seite(), 6);
}

// A name typed longer than a manager keeps: the field refuses the letters past that
// length, so the wizard goes on with exactly the name the game will play with.
TEST_F(Assistent_Test, TheNameFieldRefusesLettersPastTheLengthAManagerKeeps)
{
    klick(ASSISTENT_WEITER);
    klick(ASSISTENT_ZEILE_0 + 2);
    ASSERT_EQ(seite(), 2);
    frame();  // the field opens
    // One key a frame, as the window delivers it; the game clears the keys after a frame.
    auto taste = [](int vk, int zeichen) {
        Os_Event ev;
        ev.type = Os_Event_Type::Key_Down;
        ev.key = vk;
        Os_Video_Post(ev);
        ev.type = Os_Event_Type::Text;
        ev.key = zeichen;
        Os_Video_Post(ev);
        ev.type = Os_Event_Type::Key_Up;
        ev.key = vk;
        Os_Video_Post(ev);
        frame(200);
        IO_Clear_Keys();
    };
    const std::string getippt = "abcdefghijklmnopqrstu";
    ASSERT_GT(getippt.size(), size_t(MANAGER_NAME_MAX));
    for (char c : getippt) taste(c - 32, c);
    EXPECT_EQ(std::string(Spielstart_Teilnehmer[0].name), getippt.substr(0, MANAGER_NAME_MAX));
    taste(13, 13);
    EXPECT_EQ(seite(), 3);
    EXPECT_EQ(std::string(Spielstart_Teilnehmer[0].name), getippt.substr(0, MANAGER_NAME_MAX));
}

// The final question shows the manager as he chose himself: the name as it stands after
// going back and changing it, his face and his club's crest, though no manager has taken
// his club yet. "Nein" returns to the league page.
TEST_F(Assistent_Test, TheFinalQuestionShowsTheManagerAsChosen)
{
    klick(ASSISTENT_WEITER);
    klick(ASSISTENT_ZEILE_0 + 2);
    manager_waehlen("Erster", 2, 1);
    for (int k = 0; k < 4; ++k) klick(ASSISTENT_ZURUECK);
    ASSERT_EQ(seite(), 2);
    std::snprintf(Spielstart_Teilnehmer[0].name, sizeof Spielstart_Teilnehmer[0].name, "%s", "Anders");
    frame();
    for (int k = 0; k < 4; ++k) klick(ASSISTENT_WEITER);
    ASSERT_EQ(seite(), 6);
    klick(ASSISTENT_WEITER);
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(712));
    int kopf = -2, wappen = -2;
    EXPECT_STREQ(Menue_Meldung_Manager(&kopf, &wappen), "Anders");
    EXPECT_EQ(kopf, 2);
    EXPECT_EQ(wappen, 4);
    klick(714);  // "Nein"
    EXPECT_FALSE(Menue_Screen_Icon_Ist_Vorhanden(712));
    EXPECT_EQ(seite(), 6);
    // Any later dialog shows its team's manager again.
    Menue_Meldung_Anzeigen(1, Team_Globale.transfermarkt_team, "Text", nullptr, nullptr, nullptr, nullptr, 0, nullptr,
                           0, nullptr);
    EXPECT_STRNE(Menue_Meldung_Manager(nullptr, &wappen), "Anders");
    EXPECT_EQ(wappen, Team_Globale.transfermarkt_team);
    Menue_Screen_Icon_Liste_Loeschen(Menue_Screen_Icon_Aus_Nummer(715));
}

TEST_F(Assistent_Test, BackFromTheSecondManagersNameReturnsToTheFirstManagersLeague)
{
    klick(ASSISTENT_MEHR);
    klick(ASSISTENT_MEHR);
    klick(ASSISTENT_WEITER);
    klick(ASSISTENT_ZEILE_0 + 2);
    manager_waehlen("Erster", 0, 0);
    klick(ASSISTENT_WEITER);
    EXPECT_EQ(seite(), 2);
    EXPECT_EQ(Spielstart_Assistent_Get_Teilnehmer(), 1);
    klick(ASSISTENT_ZURUECK);
    EXPECT_EQ(seite(), 6);
    EXPECT_EQ(Spielstart_Assistent_Get_Teilnehmer(), 0);
    klick(ASSISTENT_WEITER);
    EXPECT_EQ(Spielstart_Assistent_Get_Teilnehmer(), 1);
    // The second manager's face page greys the first manager's face; his club list
    // greys the first manager's club.
    manager_waehlen("Zweiter", 1, 1);
    klick(ASSISTENT_ZURUECK);
    klick(ASSISTENT_ZURUECK);
    ASSERT_EQ(seite(), 4);
    klick(ASSISTENT_ZURUECK);
    ASSERT_EQ(seite(), 3);
    EXPECT_TRUE(gesperrt(ASSISTENT_ZEILE_0));
    EXPECT_FALSE(gesperrt(ASSISTENT_ZEILE_0 + 1));
    klick(ASSISTENT_ZEILE_0);  // taken: nothing happens
    EXPECT_EQ(seite(), 3);
    EXPECT_EQ(Spielstart_Teilnehmer[1].kopf, 1);
    klick(ASSISTENT_WEITER);
    klick(ASSISTENT_ZEILE_0);
    ASSERT_EQ(seite(), 5);
    EXPECT_TRUE(gesperrt(ASSISTENT_ZEILE_0));  // club 3, the first manager's
    EXPECT_FALSE(gesperrt(ASSISTENT_ZEILE_0 + 1));
}

TEST_F(Assistent_Test, TheLastConfirmationStartsTheGameWithBothManagers)
{
    klick(ASSISTENT_MEHR);
    klick(ASSISTENT_WEITER);
    klick(ASSISTENT_ZEILE_0 + 2);
    manager_waehlen("Erster", 0, 0);
    klick(ASSISTENT_WEITER);
    manager_waehlen("Zweiter", 1, 2);
    klick(ASSISTENT_WEITER);
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(713));
    klick(713);  // "Ja"
    EXPECT_EQ(Spielstart_Ist_Spiel_Gestartet(), 1);
    EXPECT_STREQ(Team_String(TEAM_MANAGER_NAME, 3, nullptr, READ), "Erster");
    EXPECT_STREQ(Team_String(TEAM_MANAGER_NAME, 5, nullptr, READ), "Zweiter");
    EXPECT_EQ(Spiel_Schwierigkeit, 2);
}


// A game that read no competitions: no club has a league, yet the start screen's new game
// offers the nations with clubs, every club of the chosen nation, and a league page that
// is complete without a choice; the club keeps its place and gets its manager.
TEST_F(Spielstart_Test, WithoutCompetitionsTheWizardStillLeadsToTheStart)
{
    Wettbewerb_Free();
    Assistent_Test::klick(SPIELSTART_NEU);
    ASSERT_EQ(Team_Wert(TEAM_LIGA, 4, 0, READ), -1);
    ASSERT_EQ(Spielstart_Assistent_Get_Seite(), 0);
    Assistent_Test::klick(ASSISTENT_WEITER);
    Assistent_Test::klick(ASSISTENT_ZEILE_0 + 2);
    ASSERT_EQ(Spielstart_Assistent_Get_Seite(), 2);
    ASSERT_EQ(Spielstart_Nationen_Anzahl, 2);
    EXPECT_EQ(Spielstart_Nationen[0], NORDLAND);
    EXPECT_EQ(Spielstart_Nationen[1], SUEDLAND);
    Assistent_Test::manager_waehlen("Erster", 0, 1);
    int n = -1;
    Spielstart_Assistent_Liste(&n, nullptr);
    EXPECT_EQ(n, 0) << "no league to choose";
    EXPECT_FALSE(Assistent_Test::gesperrt(ASSISTENT_WEITER));
    EXPECT_EQ(Spielstart_Teilnehmer[0].liga, -1);
    Assistent_Test::klick(ASSISTENT_WEITER);
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(713));
    Assistent_Test::klick(713);  // "Ja"
    EXPECT_EQ(Spielstart_Ist_Spiel_Gestartet(), 1);
    const int team = Spielstart_Teilnehmer[0].team;
    EXPECT_EQ(Team_Fix_Array[team].nation, NORDLAND);
    EXPECT_STREQ(Team_String(TEAM_MANAGER_NAME, team, nullptr, READ), "Erster");
    EXPECT_EQ(Team_Wert(TEAM_LIGA, team, 0, READ), -1);
    EXPECT_EQ(geld(team), 3500000) << "a club without a league counts as the top";
}


// A client joining a server: the server's table of human clubs reaches the client
// (request 17, answered here by the server's own handler over the test's stand-in for
// the remote call), the wizard starts on the nation page and lists only the clubs the
// server offers, greys the one whose manager is online, and after the club asks at once
// whether to begin (no league page).
struct Client_Assistent_Test : Spielstart_Welt {
    static int antwort(int request, const char*, va_list werte)
    {
        if (request != Anfrage_Id(Anfrage::TEAM_STARTTEAMS)) return 0;
        auto* tabelle = va_arg(werte, Mitspieler_Zeile*);
        int* zeilen = va_arg(werte, int*);
        const Netzmodus modus = Netzwerk_Modus_Lesen();
        Netzwerk_Modus_Setzen(Netzmodus::Server);
        Team_Internet_Server_Send_Startteams(tabelle, zeilen);
        Netzwerk_Modus_Setzen(modus);
        return 1;
    }
    void SetUp() override
    {
        Spielstart_Welt::SetUp();
        ASSERT_EQ(Netzwerk_Init(), 1);
        Verbindung_Warten_Setzen(NETZ_TEST_MS);
    }
    void TearDown() override
    {
        Internet_Client_Read_Hook_Setzen(nullptr);
        for (Verbindung_Daten* v : Verbindung_Tabelle)
            if (v) Verbindung_Schliessen(v);
        Verbindung_Server = nullptr;
        Verbindung_Warten_Setzen(VERBINDUNG_WARTEN_MS);
        // A server start that did not open leaves joins shut, as in the wizard.
        Verbindung_Beitritte_Erlauben(true);
        Verbindung_Beitritt_Setzen(false);
        Verbindung_Lokaler_Port = VERBINDUNG_GAME_PORT;
        for (auto& p : Verbindung_Peer) p = {};
        Verbindung_Peer_Vereine_Vergessen();
        Netzmanager_Anmelden();
        for (auto& z : Mitspieler_Tabelle) z = {};
        Spielstart_Welt::TearDown();
    }
};

TEST_F(Client_Assistent_Test, AClientSeesOnlyTheClubsTheServerOffers)
{
    // The server's game: clubs 4 and 8 of Nordland and 11 of Suedland wait for managers;
    // a connection is bound to club 8 already.
    Internet_Sitzung.server_team = -1;
    for (int team : {4, 8, 11}) {
        Manager_Neuer_Mitspieler(team, "Client", 0);
        Team_Struktur_Array[team].flags |= TEAM_FLAG_NETZ_USER;
    }
    Verbindung_Peer[2] = {1, 0, nullptr, 0};
    Verbindung_Peer_Verein_Setzen(2, 8);
    Internet_Client_Read_Hook_Setzen(antwort);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Team_Internet_Client_Get_Startteams();
    EXPECT_EQ(Mitspieler_Tabelle[4].team, 4);
    EXPECT_EQ(Mitspieler_Tabelle[3].team, -1);

    Spielstart_Nationen_Anzahl = 2;
    Spielstart_Nationen[0] = NORDLAND;
    Spielstart_Nationen[1] = SUEDLAND;
    Spielstart_Assistent_Seite(5);
    ASSERT_EQ(Spielstart_Assistent_Get_Seite(), 4);
    Assistent_Test::klick(ASSISTENT_ZEILE_0);  // Nordland
    ASSERT_EQ(Spielstart_Assistent_Get_Seite(), 5);
    int n = 0;
    const int* liste = Spielstart_Assistent_Liste(&n, nullptr);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(liste[0], 4);
    EXPECT_EQ(liste[1], 8);
    EXPECT_FALSE(Assistent_Test::gesperrt(ASSISTENT_ZEILE_0));
    EXPECT_TRUE(Assistent_Test::gesperrt(ASSISTENT_ZEILE_0 + 1));  // its manager is online
    const Screen_Icon* dritte = Menue_Screen_Icon_Aus_Nummer(ASSISTENT_ZEILE_0 + 2);
    EXPECT_TRUE(!dritte || (dritte->status & ICON_VERSTECKT)) << "no third row";
    Assistent_Test::klick(ASSISTENT_ZEILE_0 + 1);
    EXPECT_EQ(Spielstart_Assistent_Get_Seite(), 5);
    Assistent_Test::klick(ASSISTENT_ZEILE_0);
    EXPECT_EQ(Spielstart_Teilnehmer[0].team, 4);
    EXPECT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(712)) << "the final question follows the club";
    // Behind it the club page, never the league page; "Nein" stays on the club page.
    EXPECT_EQ(Spielstart_Assistent_Get_Seite(), 5);
    const Screen_Icon* tafel = Menue_Screen_Icon_Aus_Nummer(ASSISTENT_LISTE);
    ASSERT_NE(tafel, nullptr);
    EXPECT_EQ(tafel->bild, 12044) << "the club list's panel";
    Assistent_Test::klick(714);
    EXPECT_EQ(Spielstart_Assistent_Get_Seite(), 5);
}

// Another client took the chosen club while this one's manager answered the final
// question: the box that says so speaks for network play (the client's manager chose no
// name nor face), and no game starts.
TEST_F(Client_Assistent_Test, AClubTakenMeanwhileIsToldInABoxOfNetworkPlay)
{
    // The start screen's headline of network play, the text of a club taken.
    constexpr int NETZWERK = 145, VERGEBEN = 143;
    Internet_Sitzung.server_team = -1;
    Manager_Neuer_Mitspieler(4, "Client", 0);
    Team_Struktur_Array[4].flags |= TEAM_FLAG_NETZ_USER;
    Verbindung_Peer[2] = {1, 0, nullptr, 0};
    Verbindung_Peer_Verein_Setzen(2, 4);  // another client is online with club 4
    Internet_Client_Read_Hook_Setzen(antwort);
    Roh_Server wirt;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    ASSERT_NE(Verbindung_Server = Verbindung_Oeffnen(VERBINDUNG_CLIENT, wirt.game_port, LOOPBACK), nullptr);
    Spielstart_Teilnehmer[0].team = 4;
    Spielstart_Fertig(nullptr, nullptr);
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(712));
    EXPECT_EQ(std::string(Menue_Meldung_Text()), texte.name(TEXT_VOSK_ZUSATZ, VERGEBEN));
    int kopf = 0, wappen = 0;
    EXPECT_EQ(std::string(Menue_Meldung_Manager(&kopf, &wappen)), texte.name(TEXT_VOSK_ZUSATZ, NETZWERK));
    EXPECT_EQ(kopf, -1);
    EXPECT_EQ(wappen, -1);
    EXPECT_EQ(Spielstart_Ist_Spiel_Gestartet(), 0);
}

// A server in a second process with this one's world, for a test in which this process
// is a whole client through the start screen. Two pipes join them: the test's end of the
// first, closed when the test is done with the server, and the server's reports back.
struct Server_Prozess {
    // The server's side, in the child.
    struct Kind {
        int fertig = -1, bericht = -1;
        bool melden(const void* daten, size_t n) { return ::write(bericht, daten, n) == static_cast<ssize_t>(n); }
        // Answers its clients as the game's frame does, with `schritt` after each round,
        // until the test is done with it (at most 20 s).
        void antworten(const std::function<void()>& schritt)
        {
            const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            pollfd p{fertig, POLLIN, 0};
            while (std::chrono::steady_clock::now() < ende && ::poll(&p, 1, 0) == 0) {
                netz_server_runde();
                schritt();
                ::usleep(200);
            }
        }
    };
    pid_t kind = -1;
    int fertig = -1, bericht = -1;

    Server_Prozess() = default;
    Server_Prozess(const Server_Prozess&) = delete;
    Server_Prozess& operator=(const Server_Prozess&) = delete;
    ~Server_Prozess()
    {
        if (kind > 0) beenden();
        if (bericht >= 0) ::close(bericht);
    }
    // Forks the server, which runs `server` and exits with what it returns; false without a child.
    bool starten(const std::function<int(Kind&)>& server)
    {
        int an_server[2], vom_server[2];
        if (::pipe(an_server) != 0) return false;
        if (::pipe(vom_server) != 0) {
            ::close(an_server[0]);
            ::close(an_server[1]);
            return false;
        }
        kind = ::fork();
        if (kind == 0) {
            ::close(an_server[1]);
            ::close(vom_server[0]);
            Kind k{an_server[0], vom_server[1]};
            ::_exit(server(k));
        }
        ::close(an_server[0]);
        ::close(vom_server[1]);
        fertig = an_server[1];
        bericht = vom_server[0];
        return kind > 0;
    }
    // Forks a server that listens on a port the system has just called free and reports
    // "l" then (`server` gets the port, and returns 3 when it cannot listen). A port that
    // a parallel test took meanwhile is given up for another. The port the server listens
    // on, 0 when none did.
    int lauschend_starten(const std::function<int(Kind&, int)>& server)
    {
        for (int versuch = 0; versuch < 10; ++versuch) {
            const int port = freier_game_port();
            if (port <= 0 || !starten([&](Kind& k) { return server(k, port); })) return 0;
            if (bericht_lesen() == 'l') return port;
            beenden();
            ::close(bericht);
            bericht = -1;
        }
        return 0;
    }
    // The n bytes the server reports next; false when they do not come in time.
    bool lesen(void* ziel, size_t n)
    {
        size_t gelesen = 0;
        pollfd p{bericht, POLLIN, 0};
        while (gelesen < n && ::poll(&p, 1, NETZ_TEST_MS) == 1) {
            const ssize_t r = ::read(bericht, static_cast<char*>(ziel) + gelesen, n - gelesen);
            if (r <= 0) break;
            gelesen += static_cast<size_t>(r);
        }
        return gelesen == n;
    }
    // The server's next one-letter report, '?' when none comes.
    char bericht_lesen()
    {
        char z = '?';
        return lesen(&z, 1) ? z : '?';
    }
    // Tells the server that the test is done and waits for its end: its exit code, -1 when
    // it did not exit by itself.
    int beenden()
    {
        if (fertig >= 0) ::close(fertig);
        fertig = -1;
        if (kind <= 0) return -1;
        int status = 0;
        const pid_t k = ::waitpid(kind, &status, 0);
        kind = -1;
        return k > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// The start screen of a client joins the server on this machine at `port`: network play
// on, the address typed, and the button that starts a new game clicked.
void beitreten(int port)
{
    Verbindung_Lokaler_Port = port;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Spielstart_Modus_Icons();
    const int adresse[4] = {127, 0, 0, 1};
    std::copy(adresse, adresse + 4, Spielstart_Netz.adresse);
    Assistent_Test::klick(SPIELSTART_NEU);
}

// The server of a child process that a joining client may take club 4 of, listening on
// `port`; it reports "l" once it listens.
bool server_fuer_club_4_oeffnen(Server_Prozess::Kind& kind, int port)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.server_team = -1;
    Manager_Neuer_Mitspieler(4, "Client", 0);
    Team_Struktur_Array[4].flags |= TEAM_FLAG_NETZ_USER;
    Verbindung_Lokaler_Port = port;
    Spielstart_Set_Spiel_Gestartet(1);
    return Internet_Verbindung_Oeffnen() && kind.melden("l", 1);
}

// A full server's refusal: the frame that says so, and the connection closed after it.
bool abgewiesen(Roh& r) { return r.voll_gehoert([] {}) && r.geschlossen([] {}); }

// While one machine (127.0.0.`adresse`) holds every slot of the server at `port`, a player
// joins through the start screen: `aeltester`, the machine's oldest connection, gives way,
// the machine coming again is turned away while he chooses, and he takes club 4.
void durch_den_assistenten(int port, Roh& aeltester, uint8_t adresse, Server_Prozess& server)
{
    beitreten(port);
    ASSERT_NE(Verbindung_Server, nullptr) << "the player's connection stands";
    ASSERT_EQ(Spielstart_Assistent_Get_Seite(), 4) << "the wizard opens at the nation page";
    EXPECT_TRUE(abgewiesen(aeltester)) << "the oldest of the six gave way";

    Roh zurueck;
    ASSERT_TRUE(zurueck.verbinden(port, adresse));
    EXPECT_TRUE(abgewiesen(zurueck)) << "the machine does not push the player out of the wizard";

    Assistent_Test::klick(ASSISTENT_ZEILE_0);  // Nordland
    Assistent_Test::klick(ASSISTENT_ZEILE_0);  // club 4
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(713));
    Assistent_Test::klick(713);  // "Ja"
    EXPECT_EQ(Spielstart_Ist_Spiel_Gestartet(), 1);
    EXPECT_EQ(Internet_Sitzung.aktuelles_team, 4);
    EXPECT_EQ(server.bericht_lesen(), 'b') << "the server has bound club 4 to the player";
}

// A client joins a server over the loopback: the start screen's start in client mode
// tests the address, opens the connection, takes the server's records and its table of
// offered clubs, and opens the wizard at the nation page. The server (a second process
// with the same world) offers clubs 4 and 8 of Nordland and 11 of Suedland, under names
// of its own, so what the client lists can only have come over the wire. Once the client
// has taken its club it draws from the server's random table: each copy filled its own
// (from another seed, as two copies fill theirs from their clocks), and both compute a
// shown match from the draws of one table.
TEST_F(Client_Assistent_Test, AClientJoiningALoopbackServerSeesTheOfferedClubsAndTakesItsRandomTable)
{
    // This process's table and seed as they were, whatever happens below.
    struct Zurueck {
        SortMisch_Block block{};
        std::string saat = std::getenv("TESSAROL_SEED") ? std::getenv("TESSAROL_SEED") : "";
        Zurueck() { SortMisch_Block_Holen(&block); }
        ~Zurueck()
        {
            ::setenv("TESSAROL_SEED", saat.c_str(), 1);
            SortMisch_Block_Setzen(block);
        }
    } zurueck;
    // A table of its own, and a few draws on it.
    auto tabelle_mit = [](const char* saat, int ziehungen) {
        ::setenv("TESSAROL_SEED", saat, 1);
        SortMisch_Init();
        for (int k = 0; k < ziehungen; ++k) SortMisch_Zufall(0, 9);
    };
    Server_Prozess server;
    const int port = server.lauschend_starten([&](Server_Prozess::Kind& kind, int port) {
        // The server: "listening" and its random table, then it answers until the client is done.
        Netzwerk_Modus_Setzen(Netzmodus::Server);
        Internet_Sitzung.server_team = -1;
        for (int team : {4, 8, 11}) {
            Manager_Neuer_Mitspieler(team, "Client", 0);
            std::snprintf(Team_Fix_Array[team].name, sizeof Team_Fix_Array[team].name, "Server %d", team);
        }
        Team_Struktur_Array[4].flags |= TEAM_FLAG_NETZ_USER;  // waits for a client
        tabelle_mit("4711", 37);
        std::memcpy(Verbindung_Lokale_Adresse, LOOPBACK, 4);
        Verbindung_Lokaler_Port = port;
        // The server's own game stands: it takes clients.
        Spielstart_Set_Spiel_Gestartet(1);
        if (!Internet_Verbindung_Oeffnen()) return 3;
        SortMisch_Block b{};
        SortMisch_Block_Holen(&b);
        if (!kind.melden("l", 1) || !kind.melden(&b, sizeof b)) return 3;
        kind.antworten([] {});
        return 0;
    });
    ASSERT_GT(port, 0) << "the server listens";
    SortMisch_Block beim_server{};
    ASSERT_TRUE(server.lesen(&beim_server, sizeof beim_server));
    tabelle_mit("815", 5);
    ASSERT_NE(std::memcmp(SortMisch_Tabelle(), beim_server.table, sizeof beim_server.table), 0);
    const std::string vorher = Team_Fix_Array[4].name;
    beitreten(port);
    EXPECT_TRUE(Netzwerk_Ist_Client()) << "the connection stands";
    EXPECT_EQ(Spielstart_Assistent_Get_Seite(), 4) << "the wizard opens at the nation page";
    ASSERT_EQ(Spielstart_Nationen_Anzahl, 2);
    EXPECT_EQ(Spielstart_Nationen[0], NORDLAND);
    EXPECT_EQ(Spielstart_Nationen[1], SUEDLAND);
    Assistent_Test::klick(ASSISTENT_ZEILE_0);  // Nordland
    ASSERT_EQ(Spielstart_Assistent_Get_Seite(), 5);
    int n = 0;
    const int* liste = Spielstart_Assistent_Liste(&n, nullptr);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(liste[0], 4);
    EXPECT_EQ(liste[1], 8);
    EXPECT_STREQ(Team_Fix_Array[4].name, "Server 4");
    EXPECT_STRNE(vorher.c_str(), "Server 4");
    EXPECT_STREQ(Mitspieler_Tabelle[8].manager, "Client");

    Assistent_Test::klick(ASSISTENT_ZEILE_0);  // club 4
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(713));
    Assistent_Test::klick(713);  // "Ja"
    EXPECT_EQ(Spielstart_Ist_Spiel_Gestartet(), 1);
    EXPECT_EQ(Internet_Sitzung.aktuelles_team, 4);
    SortMisch_Block beim_client{};
    SortMisch_Block_Holen(&beim_client);
    EXPECT_EQ(std::memcmp(beim_client.table, beim_server.table, sizeof beim_server.table), 0);
    EXPECT_EQ(beim_client.cursor, beim_server.cursor);
    EXPECT_EQ(beim_client.saved_cursor, beim_server.saved_cursor);
    EXPECT_EQ(beim_client.reference_cursor, beim_server.reference_cursor);

    Verbindung_Server = Verbindung_Schliessen(Verbindung_Server);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    EXPECT_EQ(server.beenden(), 0);
}

// A server whose port another program holds says that the port is in use, and which: the
// game's port and the TCP port it is on the wire. It stays on the start screen, on one
// computer.
struct Server_Spielstart_Test : Client_Assistent_Test {};

TEST_F(Server_Spielstart_Test, AServerWhosePortIsBusySaysWhichPort)
{
    // The message's text, with the two ports where the game's has them.
    constexpr int PORT_BELEGT = 156;
    texte.speicher[TEXT_VOSK_ZUSATZ][PORT_BELEGT] = "Port %d, TCP %d belegt";
    Screen_Texte[TEXT_VOSK_ZUSATZ][PORT_BELEGT] = texte.speicher[TEXT_VOSK_ZUSATZ][PORT_BELEGT].c_str();
    Roh_Server anderes_programm;
    const int port = anderes_programm.game_port;
    Verbindung_Lokaler_Port = port;
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Spielstart_Modus_Icons();
    Assistent_Test::klick(SPIELSTART_NEU);
    EXPECT_FALSE(Netzwerk_Ist_Netzspiel());
    EXPECT_EQ(Verbindung_Listen, nullptr);
    EXPECT_EQ(Spielstart_Ist_Spiel_Gestartet(), 0);
    const char* text = Menue_Meldung_Text();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), "Port " + std::to_string(port) + ", TCP " +
                                     std::to_string(Os_Socket_Wire_Port(static_cast<uint16_t>(port))) + " belegt");
    // No manager exists yet: the box speaks for network play (the start screen's headline
    // of it), with no face and no crest.
    int kopf = 0, wappen = 0;
    EXPECT_EQ(std::string(Menue_Meldung_Manager(&kopf, &wappen)), texte.name(TEXT_VOSK_ZUSATZ, 145));
    EXPECT_EQ(kopf, -1);
    EXPECT_EQ(wappen, -1);
}

// A server in a second process with the same world offers club 4 of Nordland; this
// process joins it as a whole client through the start screen and the wizard.
struct Verein_4_Test : Client_Assistent_Test {
    Temp_Home home;
    int port = 0;
    Server_Prozess server;

    // The server: "l" once it listens; after each time the club's binder left, "g" while
    // the club stays locked to its manager, "f" when it is free. It exits with 0 when the
    // club was bound twice. `gespielt`: the club counts as played from its first binding on.
    ::testing::AssertionResult server_starten(bool gespielt)
    {
        if (!Os_Registry_Create_Key(W32_REGISTRY_WERTE)) return ::testing::AssertionFailure() << "no home";
        port = server.lauschend_starten([&](Server_Prozess::Kind& kind, int port) {
            if (!server_fuer_club_4_oeffnen(kind, port)) return 3;
            int bindungen = 0;
            bool gebunden = false;
            kind.antworten([&] {
                const bool jetzt = std::any_of(std::begin(Verbindung_Peer), std::end(Verbindung_Peer),
                                               [](const Verbindung_Peer_Struct& v) { return v.in_use && Verbindung_Peer_Verein(static_cast<int>(&v - Verbindung_Peer)) == 4; });
                if (jetzt && !gebunden) {
                    ++bindungen;
                    if (gespielt) Team_Internet_Server_Verein_Gespielt(4);
                }
                if (!jetzt && gebunden) {
                    uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES];
                    Manager_Netz_Geheimnis(4, geheimnis);
                    const bool gesperrt = std::any_of(std::begin(geheimnis), std::end(geheimnis), [](uint8_t b) { return b != 0; });
                    if (!kind.melden(gesperrt ? "g" : "f", 1)) ::_exit(3);
                }
                gebunden = jetzt;
            });
            return bindungen == 2 ? 0 : 4;
        });
        if (port <= 0) return ::testing::AssertionFailure() << "the server does not listen";
        return ::testing::AssertionSuccess();
    }
    // Through the start screen in client mode at 127.0.0.<letzte_stelle>, the nation, the
    // club and "Ja".
    ::testing::AssertionResult beitreten(int letzte_stelle)
    {
        Verbindung_Lokaler_Port = port;
        Netzwerk_Modus_Setzen(Netzmodus::Client);
        Spielstart_Modus_Icons();
        const int adresse[4] = {127, 0, 0, letzte_stelle};
        std::copy(adresse, adresse + 4, Spielstart_Netz.adresse);
        Assistent_Test::klick(SPIELSTART_NEU);
        if (Spielstart_Assistent_Get_Seite() != 4) return ::testing::AssertionFailure() << "no nation page";
        Assistent_Test::klick(ASSISTENT_ZEILE_0);  // Nordland
        Assistent_Test::klick(ASSISTENT_ZEILE_0);  // club 4
        if (!Menue_Screen_Icon_Ist_Vorhanden(713)) return ::testing::AssertionFailure() << "no final question";
        Assistent_Test::klick(713);  // "Ja"
        if (Spielstart_Ist_Spiel_Gestartet() == 1 && Internet_Sitzung.aktuelles_team == 4 && Verbindung_Server)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the club not taken: game started " << Spielstart_Ist_Spiel_Gestartet()
                                             << ", club " << Internet_Sitzung.aktuelles_team;
    }
    // The connection closed; what the server says about the club then.
    char gehen()
    {
        Verbindung_Server = Verbindung_Schliessen(Verbindung_Server);
        return server.bericht_lesen();
    }
    // The program started again: the start screen as at its first pass.
    static void neu_starten()
    {
        Menue_Alles_Loeschen();
        Spielstart_Zuruecksetzen();
        Internet_Sitzung.aktuelles_team = -1;
        Spielstart_Run(nullptr);
    }
    int server_beenden()
    {
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        return server.beenden();
    }
};

// A player whose club has played comes back to the same server through another of its
// addresses (the server listens on all of them; on the loopback 127.0.0.1 and 127.0.0.2
// both reach it): the secret his computer kept for the club belongs to the server's game,
// not to the address he typed, so he gets his own club back. The club counts as played
// from its first binding on, so it stays locked to its manager while he is gone.
TEST_F(Verein_4_Test, AManagerComingBackThroughAnotherAddressOfHisServerGetsHisOwnClub)
{
    ASSERT_TRUE(server_starten(true));
    EXPECT_TRUE(beitreten(1)) << "the first join, at 127.0.0.1";
    EXPECT_EQ(gehen(), 'g') << "the played club waits for its manager";
    neu_starten();
    EXPECT_TRUE(beitreten(2)) << "the way back, at 127.0.0.2";
    EXPECT_EQ(gehen(), 'g');
    EXPECT_EQ(server_beenden(), 0) << "the club was bound twice";
}

// A peer binds the club with the client's own request and goes before the club has
// played, as one that only wants to lock clubs would: the club is free again, and the
// next player finds it in the wizard's list and takes it.
TEST_F(Verein_4_Test, AClubItsBinderLeftUnplayedIsTakenByTheNextPlayerThroughTheWizard)
{
    ASSERT_TRUE(server_starten(false));
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Verbindung_Server = nullptr;
    ASSERT_TRUE(bis([&] { return (Verbindung_Server = Verbindung_Oeffnen(VERBINDUNG_CLIENT, port, LOOPBACK)) != nullptr; },
                    [] { ::usleep(20000); }));
    Team_Globale.aktives_team = 4;
    Internet_Sitzung.aktuelles_team = 4;
    uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES] = {};
    ASSERT_EQ(Team_Internet_Client_Set_User_Active(0, 4, "Sperrer", 0, geheimnis), 1);
    EXPECT_EQ(gehen(), 'f') << "the club is free again";
    Team_Globale.aktives_team = -1;
    neu_starten();
    EXPECT_TRUE(beitreten(1)) << "the player takes the club";
    EXPECT_EQ(gehen(), 'f');
    EXPECT_EQ(server_beenden(), 0) << "the club was bound twice";
}


// One machine holds all six slots of a server with connections that bind no club (here
// at 127.0.0.5, never saying a word). A player comes to join from another address through
// the start screen: the oldest of the six gives way, and he is in the wizard. While he
// chooses, the machine comes again and is turned away: he keeps his slot, takes club 4
// and his game starts.
TEST_F(Client_Assistent_Test, APlayerJoinsThroughTheWizardWhileOneMachineHoldsEverySlotUnbound)
{
    Server_Prozess server;
    const int port = server.lauschend_starten([&](Server_Prozess::Kind& kind, int port) {
        if (!server_fuer_club_4_oeffnen(kind, port)) return 3;
        // "6" once six peers hold the slots, "b" once club 4 is bound.
        bool voll = false, gebunden = false;
        kind.antworten([&] {
            if (!voll && netz_peers_belegt() == 6) voll = kind.melden("6", 1);
            if (!gebunden && std::any_of(std::begin(Verbindung_Peer), std::end(Verbindung_Peer),
                                         [](const Verbindung_Peer_Struct& v) { return v.in_use && Verbindung_Peer_Verein(static_cast<int>(&v - Verbindung_Peer)) == 4; }))
                gebunden = kind.melden("b", 1);
        });
        return gebunden ? 0 : 4;
    });
    ASSERT_GT(port, 0) << "the server listens";
    constexpr uint8_t EINE = 5;
    Roh sechs[6];
    for (Roh& r : sechs) ASSERT_TRUE(r.verbinden(port, EINE));
    ASSERT_EQ(server.bericht_lesen(), '6') << "the six hold every slot";
    durch_den_assistenten(port, sechs[0], EINE, server);
    if (HasFatalFailure()) return;

    Verbindung_Server = Verbindung_Schliessen(Verbindung_Server);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    EXPECT_EQ(server.beenden(), 0);
}

// One machine (127.0.0.5) holds all six slots of a server with six clubs it bound under a
// manager's name, showing no secret, and keeps alive; none of them has played. A player
// comes to join from another address through the start screen: the oldest of the six gives
// way (its club is free again), and he is in the wizard. While he chooses, the machine
// comes again and is turned away. He takes club 4 and his game starts; the five clubs the
// machine kept stay bound to it.
TEST_F(Client_Assistent_Test, APlayerJoinsThroughTheWizardWhileOneMachineHoldsEverySlotWithClubsItNeverPlayed)
{
    constexpr int GEHALTEN[6] = {5, 6, 7, 8, 9, 10};
    Server_Prozess server;
    const int port = server.lauschend_starten([&](Server_Prozess::Kind& kind, int port) {
        for (int team : GEHALTEN) {
            Manager_Neuer_Mitspieler(team, "Client", 0);
            Team_Struktur_Array[team].flags |= TEAM_FLAG_NETZ_USER;
        }
        if (!server_fuer_club_4_oeffnen(kind, port)) return 3;
        // "6" once six peers hold clubs, "b" once club 4 is bound; at its end the clubs
        // still bound, and whether the first held one is free again.
        bool voll = false, gebunden = false;
        auto bindet = [](int team) {
            return std::any_of(std::begin(Verbindung_Peer), std::end(Verbindung_Peer),
                               [&](const Verbindung_Peer_Struct& v) { return v.in_use && Verbindung_Peer_Verein(static_cast<int>(&v - Verbindung_Peer)) == team; });
        };
        kind.antworten([&] {
            if (!voll && std::all_of(std::begin(GEHALTEN), std::end(GEHALTEN), bindet)) voll = kind.melden("6", 1);
            if (!gebunden && bindet(4)) gebunden = kind.melden("b", 1);
        });
        int noch = 0;
        for (int team : GEHALTEN) noch += bindet(team);
        const char* manager = Team_String(TEAM_MANAGER_NAME, GEHALTEN[0], nullptr, READ);
        const bool frei = !bindet(GEHALTEN[0]) && manager && std::string(manager) == "Client";
        return gebunden && voll && noch == 5 && frei ? 0 : 4;
    });
    ASSERT_GT(port, 0) << "the server listens";
    constexpr uint8_t EINE = 5;
    Roh sechs[6];
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(sechs[i].verbinden(port, EINE));
        ASSERT_TRUE(roh_binden(sechs[i], GEHALTEN[i], "Sperrer")) << "club " << GEHALTEN[i];
    }
    ASSERT_EQ(server.bericht_lesen(), '6') << "the six hold every slot with clubs";
    // Signs of life, as every ten seconds: the server takes them for a living connection.
    for (Roh& r : sechs) {
        int32_t a = 0, b = 0, ergebnis = 0;
        ASSERT_TRUE(roh_aufruf(r, Anfrage::KALENDER_ZEITPLAN, {{.zeiger = &a}, {.zeiger = &b}}, &ergebnis));
    }
    durch_den_assistenten(port, sechs[0], EINE, server);
    if (HasFatalFailure()) return;

    Verbindung_Server = Verbindung_Schliessen(Verbindung_Server);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    EXPECT_EQ(server.beenden(), 0) << "five held clubs stay bound, the first is free again";
}

// A server whose answer to the join's team counts (a proxy between the two changed it)
// holds counts this client cannot build its game from: the join ends there, back on the
// start screen with a message, on one computer, the connection closed. Nothing of the
// wizard opens.
TEST_F(Client_Assistent_Test, AJoinWhoseTeamCountsTheClientCannotUseReturnsToTheStartScreen)
{
    struct Fall {
        const char* was;
        int teams, vereine;
    };
    const Fall faelle[] = {
        {"more teams than a game holds", TEAM_MAX_ANZAHL + 1, TEAMS},
        {"no teams", 0, 0},
        {"more clubs than teams", TEAMS, TEAMS + 7},
    };
    // The start screen's text for a server's answer the client cannot use.
    constexpr int ANTWORT_UNBRAUCHBAR = 157;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        static Fall jetzt;
        jetzt = f;
        Server_Prozess server;
        const int port = server.lauschend_starten([&](Server_Prozess::Kind& kind, int port) {
            if (!server_fuer_club_4_oeffnen(kind, port)) return 3;
            // The server's own answers, but the counts of request 16 as the proxy made them.
            auto verfaelscht = [](int peer, int team, const uint8_t* block, size_t laenge, std::vector<uint8_t>& antwort) {
                uint32_t id = 0;
                if (laenge >= 8) std::memcpy(&id, block + 4, 4);
                const Team_Globale_Struct echt = Team_Globale;
                if (id == static_cast<uint32_t>(Anfrage_Id(Anfrage::TEAM_STARTINFO))) {
                    Team_Globale.anzahl_teams = jetzt.teams;
                    Team_Globale.anzahl_vereinsteams = jetzt.vereine;
                }
                const Internet_Status s = Internet_Server_Peer_Ausfuehren(peer, team, block, laenge, antwort);
                Team_Globale = echt;
                return s;
            };
            const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            pollfd p{kind.fertig, POLLIN, 0};
            while (std::chrono::steady_clock::now() < ende && ::poll(&p, 1, 0) == 0) {
                W32_Win_Pump_Messages();
                for (int slot = 0; slot < VERBINDUNG_PEER_ANZAHL; ++slot) {
                    Verbindung_Peer_Struct& v = Verbindung_Peer[slot];
                    if (!v.in_use || !v.block) continue;
                    Internet_Server_Anfrage_Beantworten(slot, v.block, v.length, verfaelscht);
                    v.block = W32_Memory_H_Free(v.block);
                    v.length = 0;
                }
                ::usleep(200);
            }
            return 0;
        });
        ASSERT_GT(port, 0) << "the server listens";
        Ablauf_Schleife_Zuruecksetzen();
        Menue_Alles_Loeschen();
        Spielstart_Zuruecksetzen();
        Spielstart_Run(nullptr);
        beitreten(port);
        EXPECT_EQ(Verbindung_Server, nullptr) << "the connection is closed";
        EXPECT_FALSE(Verbindung_Beitritt_Laeuft());
        EXPECT_NE(Spielstart_Assistent_Get_Seite(), 4) << "no wizard on counts it cannot use";
        EXPECT_NE(Spielstart_Assistent_Get_Seite(), 5);
        const char* meldung = Ablauf_Neubeginn_Meldung();
        ASSERT_NE(meldung, nullptr) << "the start screen comes back";
        EXPECT_STREQ(meldung, Screen_Texte[TEXT_VOSK_ZUSATZ][ANTWORT_UNBRAUCHBAR]) << "it says why";
        Verbindung_Server = Verbindung_Schliessen(Verbindung_Server);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        EXPECT_EQ(server.beenden(), 0);
        Ablauf_Schleife_Zuruecksetzen();
        // The world the next case joins from.
        Team_Freigeben(1);
        Spielstart_Welt::TearDown();
        Spielstart_Welt::SetUp();
        ASSERT_EQ(Netzwerk_Init(), 1);
        Verbindung_Warten_Setzen(NETZ_TEST_MS);
    }
}

// The server's answer spoiled as a client cannot take it: the first output block (or
// pointer output) filled with 0xFF, which each reader of the join refuses by its content,
// or the answer's marker, which the remote call itself refuses. True when there was such
// an output to spoil.
bool antwort_verderben(std::vector<uint8_t>& antwort, bool nur_kopf)
{
    const size_t kopf = sizeof(Internet_Antwort_Kopf);
    if (antwort.size() < kopf) return false;
    if (nur_kopf) {
        antwort[0] ^= 0xFF;
        return true;
    }
    int32_t l = 0;
    std::memcpy(&l, antwort.data() + 8, 4);
    if (l < 2 || kopf + static_cast<size_t>(l) > antwort.size()) return false;
    std::vector<Internet_Typ> r;
    if (!Internet_Typen_Zerlegen(reinterpret_cast<const char*>(antwort.data() + kopf), r)) return false;
    size_t pos = kopf + static_cast<size_t>(l);
    for (const Internet_Typ& x : r) {
        if (!x.zeiger) {
            if (x.buchstabe != 'v') pos += 4;
            continue;
        }
        pos += 4;
        if (x.groesser) continue;
        const size_t n = static_cast<size_t>(x.laenge);
        if (n > 0 && pos + n <= antwort.size()) {
            std::fill(antwort.begin() + static_cast<std::ptrdiff_t>(pos), antwort.begin() + static_cast<std::ptrdiff_t>(pos + n), 0xFF);
            return true;
        }
        pos += (n + 3) / 4 * 4;
    }
    return false;
}

// A join reads the server's records one answer after another. Whichever answer it does
// not take (each reader's own, spoiled in its content, or one the remote call cannot
// read), the join ends right there: the client asks nothing after it, the connection is
// closed and the start screen comes back saying why. The server (a second process) reports
// every request it answered; a join left alone asks each of the table's.
TEST_F(Client_Assistent_Test, AJoinEndsAtTheFirstAnswerItDoesNotTakeAndAsksNothingAfterIt)
{
    struct Fall {
        Anfrage anfrage;
        bool nur_kopf; // the remote call refuses it, not the reader
    };
    // (The calendar's requests come before them where the client's calendar is set up;
    // this world's is not.)
    const Fall faelle[] = {
        {Anfrage::WETTBEWERB_VOR_MENUE, false}, {Anfrage::SPIELE_VOR_MENUE, false},
        {Anfrage::MANAGER_STARTINFO_1, true},
        {Anfrage::SPIELER_STARTINFO, false},    {Anfrage::TEAM_STARTINFO, false},
        {Anfrage::TEAM_T_FIX_BLOCK, true},      {Anfrage::TEAM_T_BLOCK, true},
        {Anfrage::TEAM_SPIELERBLOCK, false},    {Anfrage::SPIELER, true},
        {Anfrage::TEAM_STARTTEAMS, true},
    };
    constexpr int ANTWORT_UNBRAUCHBAR = 157;
    // One join: the requests the server answered, in order; `verdorben` is the one spoiled
    // (-1 none).
    auto join = [&](int verdorben, bool nur_kopf, std::vector<int32_t>& gefragt) {
        static int jetzt_verdorben;
        static bool jetzt_nur_kopf;
        static Server_Prozess::Kind* jetzt_kind;
        jetzt_verdorben = verdorben;
        jetzt_nur_kopf = nur_kopf;
        Server_Prozess server;
        const int port = server.lauschend_starten([&](Server_Prozess::Kind& kind, int port) {
            if (!server_fuer_club_4_oeffnen(kind, port)) return 3;
            jetzt_kind = &kind;
            auto berichtet = [](int peer, int team, const uint8_t* block, size_t laenge, std::vector<uint8_t>& antwort) {
                int32_t id = -1;
                if (laenge >= 8) std::memcpy(&id, block + 4, 4);
                const Internet_Status s = Internet_Server_Peer_Ausfuehren(peer, team, block, laenge, antwort);
                if (id == jetzt_verdorben && !antwort_verderben(antwort, jetzt_nur_kopf)) id = -2;
                jetzt_kind->melden(&id, sizeof id);
                return s;
            };
            const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            pollfd p{kind.fertig, POLLIN, 0};
            while (std::chrono::steady_clock::now() < ende && ::poll(&p, 1, 0) == 0) {
                W32_Win_Pump_Messages();
                for (int slot = 0; slot < VERBINDUNG_PEER_ANZAHL; ++slot) {
                    Verbindung_Peer_Struct& v = Verbindung_Peer[slot];
                    if (!v.in_use || !v.block) continue;
                    Internet_Server_Anfrage_Beantworten(slot, v.block, v.length, berichtet);
                    v.block = W32_Memory_H_Free(v.block);
                    v.length = 0;
                }
                ::usleep(200);
            }
            return 0;
        });
        ASSERT_GT(port, 0) << "the server listens";
        Ablauf_Schleife_Zuruecksetzen();
        Menue_Alles_Loeschen();
        Spielstart_Zuruecksetzen();
        Spielstart_Run(nullptr);
        beitreten(port);
        if (verdorben >= 0) {
            EXPECT_EQ(Verbindung_Server, nullptr) << "the connection is closed";
            EXPECT_FALSE(Verbindung_Beitritt_Laeuft());
            EXPECT_NE(Spielstart_Assistent_Get_Seite(), 4) << "no wizard";
            const char* meldung = Ablauf_Neubeginn_Meldung();
            EXPECT_TRUE(meldung && std::strcmp(meldung, Screen_Texte[TEXT_VOSK_ZUSATZ][ANTWORT_UNBRAUCHBAR]) == 0)
                << "the start screen comes back and says why";
        } else {
            EXPECT_EQ(Spielstart_Assistent_Get_Seite(), 4) << "the wizard opens at the nation page";
        }
        Verbindung_Server = Verbindung_Schliessen(Verbindung_Server);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        EXPECT_EQ(server.beenden(), 0);
        int32_t id = 0;
        while (server.lesen(&id, sizeof id)) gefragt.push_back(id);
        Ablauf_Schleife_Zuruecksetzen();
        // The world the next join starts from.
        Team_Freigeben(1);
        Spielstart_Welt::TearDown();
        Spielstart_Welt::SetUp();
        ASSERT_EQ(Netzwerk_Init(), 1);
        Verbindung_Warten_Setzen(NETZ_TEST_MS);
    };
    std::vector<int32_t> ganz;
    join(-1, false, ganz);
    std::string alle;
    for (int32_t id : ganz) alle += std::to_string(id) + " ";
    for (const Fall& f : faelle)
        ASSERT_NE(std::find(ganz.begin(), ganz.end(), Anfrage_Id(f.anfrage)), ganz.end())
            << "a join asks request " << Anfrage_Id(f.anfrage) << "; it asked " << alle;
    for (const Fall& f : faelle) {
        const int id = Anfrage_Id(f.anfrage);
        SCOPED_TRACE("request " + std::to_string(id) + (f.nur_kopf ? " (marker)" : " (content)"));
        std::vector<int32_t> gefragt;
        join(id, f.nur_kopf, gefragt);
        ASSERT_EQ(std::find(gefragt.begin(), gefragt.end(), -2), gefragt.end()) << "the answer had an output to spoil";
        const auto erste = std::find(gefragt.begin(), gefragt.end(), id);
        ASSERT_NE(erste, gefragt.end()) << "the join came to the request";
        std::string danach;
        for (auto it = erste + 1; it != gefragt.end(); ++it) danach += std::to_string(*it) + " ";
        EXPECT_TRUE(danach.empty()) << "asked after the answer it did not take: " << danach;
    }
}

} // namespace

namespace {

// The players' list of a server: its own club, a client that is online, one that is ready.
TEST_F(Spielstart_Test, ThePlayersListShowsEachHumanClubWithItsRoleAndStateAndClosesByItsExitOrCover)
{
    Internet_Sitzung.server_team = 4;
    for (int team : {4, 10, 11}) Manager_Neuer_Mitspieler(team, team == 4 ? "Wirt" : "Gast", 0);
    for (int team : {10, 11}) Team_Struktur_Array[team].flags |= TEAM_FLAG_NETZ_USER; // offered to the clients
    Verbindung_Peer[1] = {1, 0, nullptr, 0};
    Verbindung_Peer_Verein_Setzen(1, 10);
    Team_Struktur_Array[11].flags |= TEAM_FLAG_BEREIT;
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Spielstart_Spielerliste_Oeffnen();
    ASSERT_TRUE(Spielstart_Spielerliste_Offen());
    ASSERT_EQ(Spielstart_Spielerliste_Anzahl(), 3);
    struct Zeile {
        int team;
        const char* rolle;
        const char* online;
        const char* bereit;
    };
    const Zeile soll[3] = {{4, "SERVER", "ONLINE!", ""}, {10, "CLIENT", "ONLINE!", ""}, {11, "CLIENT", "", "...ist bereit..."}};
    for (int z = 0; z < 3; ++z) {
        SCOPED_TRACE(z);
        Spielerliste_Texte t{};
        ASSERT_TRUE(Spielstart_Spielerliste_Texte(z, &t));
        EXPECT_EQ(Spielstart_Spielerliste_Eintrag(z), soll[z].team);
        const std::string verein = std::string(Team_String(TEAM_NAME_ZEIGER, soll[z].team, nullptr, READ)) + " (" +
                                   (z == 0 ? "Wirt" : "Gast") + ")";
        EXPECT_EQ(verein, t.verein);
        EXPECT_STREQ(t.rolle, soll[z].rolle);
        EXPECT_STREQ(t.online, soll[z].online);
        EXPECT_STREQ(t.bereit, soll[z].bereit);
    }
    Spielerliste_Texte leer{};
    EXPECT_FALSE(Spielstart_Spielerliste_Texte(3, &leer)) << "the rows below the last club stay empty";
    EXPECT_FALSE(Menue_Screen_Icon_Ist_Vorhanden(SPIELERLISTE_BALKEN)) << "three clubs need no scroll bar";
    frame();

    // The exit row closes it, and so does a click on the cover beside the rows.
    for (int nummer : {SPIELERLISTE_RAUS, SPIELERLISTE_DECKE}) {
        Spielstart_Spielerliste_Oeffnen();
        Screen_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
        ASSERT_NE(i, nullptr) << nummer;
        i->event_handler(i, MENUE_EVENT_KLICK);
        EXPECT_FALSE(Spielstart_Spielerliste_Offen()) << nummer;
        for (int n = SPIELERLISTE_BALKEN; n <= SPIELERLISTE_DECKE; ++n) EXPECT_FALSE(Menue_Screen_Icon_Ist_Vorhanden(n)) << n;
    }
    Verbindung_Peer[1] = {};
    for (auto& z : Mitspieler_Tabelle) z = {};
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Internet_Sitzung = {};
}

} // namespace

// The human managers' turns in the shell: the order shuffled every round, the end of the
// last turn starting the day's matches, a day per round, and the turn timer.
#include "box_capture.h"
#include "club/aufstellung.h"
#include "club/bank.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "game/ablauf.h"
#include "game/ablauf_test.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "match/spieltag.h"
#include "menu/meldung.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "menu/shell_fixture.h"
#include "net/netzwerk.h"
#include "net/spielstart.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/news_test.h"
#include "season/news_welt.h"
#include "season/spielstand.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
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
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        ASSERT_EQ(Team_Arrays_Anlegen(TEAMS, TEAMS, 0), 1);
        ASSERT_EQ(Spieler_Arrays_Anlegen(MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (TEAMS - 1)), 1);
        Bank_Init();
        Ablauf_Schleife_Zuruecksetzen();
        Kalender_Init(nullptr);
    }
    void TearDown() override
    {
        Ablauf_Schleife_Zuruecksetzen();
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
        r.resize(Ablauf_Get_Zugreihenfolge(r.data()));
        return r;
    }
    // Two managers in the first turn of day 1, as the start screen leaves the game.
    static void zwei_manager_am_zug()
    {
        manager(2);
        Spielstart_Set_Spiel_Gestartet(1);
        Kalender_Jedes_Jahr();
        Kalender_Neue_Runde();
        Menue_Registry.zug_beendet = 0;
        Menue_Manager_Zug_Starten(Team_Globale.aktives_team, 0);
        Kalender_Tag_Starten();
    }
    // The same with a turn timer of `ms`, one frame in: the club whose turn it is.
    static int erster_zug_mit_uhr(int ms)
    {
        zwei_manager_am_zug();
        zugzeit = ms;
        schleife();
        return Team_Globale.aktives_team;
    }
    static int starter(int team)
    {
        int spieler[MAX_SPIELER_PRO_TEAM];
        return Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, static_cast<int>(SP_STATUS_STARTELF));
    }
    // A squad of two goalkeepers and six of each other kind in its 4-4-2, the first
    // `elf` of them starters and the rest up to slot 16 on the bench.
    static void kader(int team, int elf)
    {
        const int erster = MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (team - 1);
        for (int i = 0; i < 20; ++i) {
            const int p = erster + i;
            Spieler_Fix_Array[p].art = static_cast<int8_t>(i < 2 ? 0 : 1 + (i - 2) / 6);
            Spieler_Struktur_Array[p].staerke = 6000;
            Spieler_Struktur_Array[p].aufstellungsplatz = static_cast<int8_t>(i);
            Spieler_Struktur_Array[p].status = i < elf ? SP_STATUS_STARTELF : i < AUFSTELLUNG_BANK_ENDE ? SP_STATUS_BANK : 0;
            Team_Spielerlisten[team][i] = p;
        }
        Team_Struktur_Array[team].spieleranzahl = 20;
        std::memcpy(Team_Own_Array[team].formationen, Standard_Formationen, sizeof Standard_Formationen);
        Team_Own_Array[team].aktive_formation = 1;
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
                EXPECT_EQ(Kalender_Get_Runmodus(), RM_NEUES_SPIEL);
                Kalender_Aktion(Ablauf_Aktion::Zug_Beenden, 0);
            }
            EXPECT_EQ(Kalender_Get_Runmodus(), RM_ANKUENDIGUNG);
            Ablauf_Schleife_Zuruecksetzen();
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
    // The game as the start screen leaves it; run state 0 moves to day 1 and the day runs.
    zwei_manager_am_zug();
    ASSERT_EQ(Kalender_Get_Runmodus(), RM_TAG);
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
        EXPECT_EQ(Kalender_Get_Runmodus(), RM_ANKUENDIGUNG);
        for (int i = 0; i < 6; ++i) schleife();
        EXPECT_EQ(Kalender_Get_Runmodus(), RM_TAG);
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
    Kalender_Aktion(Ablauf_Aktion::Zug_Beenden, 0);
    for (int i = 0; i < 12; ++i) schleife();
    EXPECT_GE(Kalender_Get_Tag(), 3);
    EXPECT_EQ(Kalender_Get_Runmodus(), RM_TAG);
    EXPECT_EQ(Kalender_Ist_Zug_Ohne_Spiel(), 1);
}

TEST_F(Zuege, AManagerWhoseTurnEndedOnADayThatRanOnGetsHisTurnOnTheNextMatchDay)
{
    // Two managers at the start of the game; a competition holds a date, so that the
    // days without the managers' business run on by themselves.
    manager(2);
    Spielstart_Set_Spiel_Gestartet(1);
    Kalender_Jedes_Jahr();
    Kalender_Neue_Runde();
    Menue_Registry.zug_beendet = 0;
    Menue_Manager_Zug_Starten(Team_Globale.aktives_team, 0);
    ASSERT_GE(Kalender_Neue_Id(), 0);
    Kalender_Tag_Starten();
    const std::vector<int> r = reihenfolge();
    ASSERT_EQ(r.size(), 2u);
    schleife();
    ASSERT_EQ(Kalender_Ist_Zug_Ohne_Spiel(), 1);
    // The first manager ends his turn on such a day; the days run on under the second.
    Menue_Manager_Zug_Beenden();
    ASSERT_EQ(Team_Globale.aktives_team, r[1]);
    const int tag = Kalender_Get_Tag();
    for (int i = 0; i < 3; ++i) schleife();
    ASSERT_GT(Kalender_Get_Tag(), tag);
    // Then both clubs have business again: that day's matches wait for both managers'
    // turns, each in his menus.
    Kalender_Get_Daten()->slot_zaehler = 0;
    for (int i = 0; i < 3; ++i) schleife();
    ASSERT_EQ(Kalender_Ist_Zug_Ohne_Spiel(), 0);
    const int heute = Kalender_Get_Tag();
    std::set<int> dran;
    for (int zug = 0; zug < 2; ++zug) {
        SCOPED_TRACE(zug);
        for (int i = 0; i < 3; ++i) schleife();
        EXPECT_EQ(Kalender_Get_Tag(), heute);
        EXPECT_EQ(Kalender_Get_Runmodus(), RM_TAG);
        dran.insert(Team_Globale.aktives_team);
        Menue_Manager_Zug_Beenden();
    }
    EXPECT_EQ(dran, (std::set<int>{1, 2}));
    EXPECT_EQ(Kalender_Get_Runmodus(), RM_ANKUENDIGUNG);
}

TEST_F(Zuege, TheTurnTimerEndsTheTurnAfterItsTimeAndALateFrameRestartsIt)
{
    const int erster = erster_zug_mit_uhr(30000);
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

TEST_F(Zuege, AQuestionOnTheScreenHoldsTheTurnTimer)
{
    const int erster = erster_zug_mit_uhr(30000);
    // Ten seconds of the turn, then a minute on a question: the turn goes on.
    for (int i = 0; i < 20; ++i) schleife(500);
    Menue_Meldung_Anzeigen(2, erster, "Frage?", "Ja", "Nein", nullptr, nullptr, 0, nullptr, 0, nullptr);
    for (int i = 0; i < 120; ++i) schleife(500);
    ASSERT_TRUE(Menue_Ist_Modal());
    EXPECT_EQ(Team_Globale.aktives_team, erster);
    // Answered, the twenty seconds that were left run out.
    Menue_Meldung_Klick(Menue_Screen_Icon_Aus_Nummer(714), 0);
    for (int i = 0; i < 36; ++i) schleife(500);
    EXPECT_EQ(Team_Globale.aktives_team, erster);
    for (int i = 0; i < 6; ++i) schleife(500);
    EXPECT_NE(Team_Globale.aktives_team, erster);
}

TEST_F(Zuege, ATurnTheClockEndsDoesNotSendOutFewerThanEleven)
{
    zwei_manager_am_zug();
    schleife();
    const int erster = Team_Globale.aktives_team;
    // The first manager's eleven lost a player (a card, an injury).
    kader(erster, 10);
    zugzeit = 30000;
    Kalender_Starte_Zugzeit();
    for (int i = 0; i < 61 && Team_Globale.aktives_team == erster; ++i) schleife(500);
    ASSERT_NE(Team_Globale.aktives_team, erster);
    // His turn ended by the clock: the automatic line-up put eleven on the pitch, as the
    // continue button would have warned him to.
    EXPECT_EQ(starter(erster), 11);
}

// In the hot seat, the first manager's starter was hurt (in a camp or a match: he keeps his
// starter's mark beside the injury) and the manager ends his turn without opening the
// line-up. The continue button asks him; he ends it all the same, and his club's eleven is
// the automatic line-up's, without the injured player. He is told so.
TEST_F(Zuege, AnInjuredStarterDoesNotPlayWhenHisManagerEndsTheTurnWithoutTheLineUp)
{
    static std::vector<std::pair<int, std::string>> news;
    news.clear();
    News_Neu_Hook_Setzen([](int, int an, int, int, const void*, const char* t) { news.emplace_back(an, t); });
    zwei_manager_am_zug();
    schleife();
    const int erster = Team_Globale.aktives_team;
    kader(erster, 11);
    const int verletzt = Team_Spielerlisten[erster][3];
    Spieler_Wert(SP_STATUS, verletzt, static_cast<int>(SP_STATUS_VERLETZT), OR_FLAG);
    Spieler_Wert(SP_VERLETZT_WOCHEN, verletzt, 3, WRITE);

    Menue_Weiter_Klick(nullptr, 0);
    schleife();
    ASSERT_TRUE(Menue_Ist_Modal()) << "the continue button asks";
    EXPECT_EQ(Team_Globale.aktives_team, erster);
    Menue_Meldung_Klick(Menue_Screen_Icon_Aus_Nummer(713), 0); // "Ja": end the turn all the same
    for (int i = 0; i < 3 && Team_Globale.aktives_team == erster; ++i) schleife();
    ASSERT_NE(Team_Globale.aktives_team, erster);
    EXPECT_EQ(starter(erster), 11);
    EXPECT_FALSE(Spieler_Wert(SP_STATUS, verletzt, 0, READ) & SP_STATUS_STARTELF);
    EXPECT_TRUE(std::any_of(news.begin(), news.end(), [&](const auto& n) {
        return n.first == erster && n.second.find("automatische Aufstellung") != std::string::npos;
    }));
    News_Neu_Hook_Setzen(nullptr);
}

TEST_F(Zuege, ASaveSlotsRowNamesTheManagerWhoSavedAndTheAutosaveAlwaysTheSameOne)
{
    zwei_manager_am_zug();
    Team_String(TEAM_MANAGER_NAME, 1, "Anna Roth", WRITE);
    Team_String(TEAM_MANAGER_NAME, 2, "Bernd Vogt", WRITE);
    kader(1, 11);
    std::set<int> gespeichert_von;
    // Both turns of the round, whichever the shuffle put first: a manager's save names
    // him and his club (its strength too), the autosave always the first club's manager.
    for (int zug = 0; zug < 2; ++zug) {
        const int am_zug = Team_Globale.aktives_team;
        gespeichert_von.insert(am_zug);
        for (const auto& [autosave, team, name] : {std::tuple{0, am_zug, am_zug == 1 ? "Anna Roth" : "Bernd Vogt"},
                                                   std::tuple{1, 1, "Anna Roth"}}) {
            SCOPED_TRACE(testing::Message() << "turn " << zug << ", autosave " << autosave);
            Spielstand_Info info{};
            Spielstand_Info_Fuellen(&info, autosave);
            EXPECT_EQ(info.team, team);
            EXPECT_STREQ(info.manager, name);
            EXPECT_EQ(info.staerke, Team_Get_Staerke(team, 16));
        }
        Kalender_Aktion(Ablauf_Aktion::Zug_Beenden, 0);
    }
    EXPECT_EQ(gespeichert_von, (std::set<int>{1, 2}));
    EXPECT_GT(Team_Get_Staerke(1, 16), Team_Get_Staerke(2, 16));
}

// A server whose own two managers take their turns, with a news store: what its clients
// send arrives between two frames.
struct Zuege_Auf_Dem_Server : Zuege, News_Verzeichnis {
    void SetUp() override
    {
        Zuege::SetUp();
        auf();
    }
    void TearDown() override
    {
        ab();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Internet_Sitzung = {};
        Zuege::TearDown();
    }
};

TEST_F(Zuege_Auf_Dem_Server, AClientsEndOfTurnNoticeDoesNotHoldTheManagersTurnButton)
{
    constexpr int CLIENT = 3;
    zwei_manager_am_zug();
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Team_Wert(TEAM_FLAGS, CLIENT, TEAM_FLAG_NETZ_AKTIV, OR_FLAG);
    for (int i = 0; i < 4; ++i) schleife();
    const int aktiv = Team_Globale.aktives_team;
    ASSERT_GT(aktiv, 0);
    Screen_Icon* knopf = Menue_Screen_Icon_Aus_Nummer(707);
    ASSERT_NE(knopf, nullptr);
    ASSERT_FALSE(knopf->status & ICON_DEAKTIVIERT);

    // The client's manager ends his turn: his notice reaches the server's managers while
    // the first of them is still at it.
    Internet_Sitzung.aktuelles_team = CLIENT;
    const int32_t block[10] = {Kalender_Get_Tag(), CLIENT, -1, -1, -1, -1, -1, -1, -1, -1};
    const char text[] = "Client (Gastverein) hat seinen Zug beendet.";
    ASSERT_GT(News_Internet_Server_Eintragen(CLIENT, -1, -1, NEWS_ZUG_ENDE | NEWS_MELDUNG, block, sizeof block, text,
                                             sizeof text),
              0);
    Internet_Sitzung.aktuelles_team = -1;
    ASSERT_GE(News_Finde(aktiv, -1, NEWS_ZEIGEN, NEWS_NICHT_ZEIGEN), 0);

    // The notice is dealt with in the next frames, not when the judge next looks (seconds
    // later): the button says what it does again and ends the turn.
    schleife();
    schleife();
    EXPECT_LT(News_Finde(aktiv, -1, NEWS_ZEIGEN, NEWS_NICHT_ZEIGEN), 0);
    EXPECT_FALSE(knopf->status & ICON_DEAKTIVIERT);
    ASSERT_EQ(Team_Globale.aktives_team, aktiv);
    kader(aktiv, 11);
    klick(knopf->x + knopf->breite / 2, knopf->y + knopf->hoehe / 2);
    EXPECT_NE(Team_Globale.aktives_team, aktiv);
}

// The turn timer's digits on the picture of the calendar's file, which stands in the
// container table at its number, in another slot of the container list: the pictures
// come through the table. Two empty files take the slots before it.
struct Zugzeit_Anzeige : Zuege {
    int leer[2] = {-1, -1};
    int lumo = -1;
    Rastport* ziffern = nullptr;
    void SetUp() override
    {
        Zuege::SetUp();
        for (int& l : leer) l = Resf_Oeffnen(resfile("mausres.res").c_str(), 0);
        lumo = Resf_Oeffnen(resfile("lumo_res.res").c_str(), 0);
        ASSERT_GE(lumo, 0);
        ASSERT_NE(lumo, RESDATEI_KALENDER);
        Resdateien_Tabelle.handle[RESDATEI_KALENDER] = lumo;
        ziffern = Resdateien_Bild_Laden(RESDATEI_KALENDER, 164);
        ASSERT_NE(ziffern, nullptr);
        ASSERT_EQ(Rastport_Bitmap_Entpacken(ziffern), 1);
        ASSERT_EQ(ziffern->width, 51);
        ASSERT_EQ(ziffern->height, 400);
        zwei_manager_am_zug();
        zugzeit = 60000;
    }
    void TearDown() override
    {
        Rastport_Befreien(ziffern);
        Kalender_Free();
        Resdateien_Tabelle.handle[RESDATEI_KALENDER] = -1;
        for (int slot : {lumo, leer[0], leer[1]})
            if (slot >= 0) Resf_Schliessen(slot);
        Zuege::TearDown();
    }
    uint16_t pixel(const Rastport* rp, int x, int y) const
    {
        return static_cast<const uint16_t*>(rp->bitmap->pixels)[y * rp->width + x];
    }
    // The pixels of the timer's place that differ from the cells of the digit rows given.
    int anders(const std::array<int, 5>& zeilen) const
    {
        static constexpr int SPALTE[6] = {0, 14, 22, 32, 40, 51};
        int n = 0;
        for (int s = 0; s < 5; ++s)
            for (int y = 0; y < 20; ++y)
                for (int x = SPALTE[s]; x < SPALTE[s + 1]; ++x)
                    n += pixel(Screen_Rastport, 215 + x, 574 + y) != pixel(ziffern, x, 20 * zeilen[static_cast<size_t>(s)] + y);
        return n;
    }
};

TEST_F(Zugzeit_Anzeige, TheDigitsComeFromTheCalendarsFileAndTurnToTheWarningColour)
{
    // Minutes, tens of seconds, seconds, tenths and hundredths at x 215 + 0, 14, 22, 32, 40
    // of y 574, each the cell of its column in the digit's row; the last twenty seconds in
    // the warning rows below.
    schleife();
    Kalender_Starte_Zugzeit();
    schleife(35000);
    EXPECT_EQ(anders({0, 2, 5, 0, 0}), 0);
    schleife(10000);
    EXPECT_EQ(anders({10, 11, 15, 10, 10}), 0);
    schleife(1230);
    EXPECT_EQ(anders({10, 11, 13, 17, 17}), 0);
}

TEST_F(Zugzeit_Anzeige, APictureTheFileDoesNotHoldIsLookedForOnce)
{
    // A file without the digits: nothing shows, and the file is not searched again in
    // every frame: the digits stay away when the file changes under the running game.
    Resdateien_Tabelle.handle[RESDATEI_KALENDER] = leer[0];
    Box_Capture log;
    schleife();
    Kalender_Starte_Zugzeit();
    for (int i = 0; i < 10; ++i) schleife(100);
    EXPECT_GT(anders({0, 5, 9, 0, 0}), 51 * 20 / 2);
    int gesucht = 0;
    for (const std::string& z : log.log()) gesucht += z.find("164") != std::string::npos;
    EXPECT_LE(gesucht, 1);
    Resdateien_Tabelle.handle[RESDATEI_KALENDER] = lumo;
    schleife(1000);
    EXPECT_GT(anders({0, 5, 7, 0, 0}), 51 * 20 / 2);
}

TEST(Kalender_Runmodus, OnlyTheResultScreensAreAccepted)
{
    Ablauf_Schleife_Zuruecksetzen();
    EXPECT_EQ(Kalender_Set_Runmodus(RM_ERGEBNISSE), 0); // not initialised
    Kalender_Init(nullptr);
    for (int m : {RM_NEUER_TAG, RM_TAG, RM_NEUES_SPIEL, RM_ENDE, RM_ANKUENDIGUNG, RM_STARTSCREEN, 99}) {
        EXPECT_EQ(Kalender_Set_Runmodus(m), 0) << m;
        EXPECT_EQ(Kalender_Get_Runmodus(), RM_NEUES_SPIEL);
    }
    for (int m : {RM_ERGEBNISSE, RM_TABELLE, RM_SIEGER}) {
        EXPECT_EQ(Kalender_Set_Runmodus(m), 1);
        EXPECT_EQ(Kalender_Get_Runmodus(), m);
    }
    EXPECT_EQ(Kalender_Ist_Spielbetrieb(), 0);
    Ablauf_Schleife_Zuruecksetzen();
}

} // namespace

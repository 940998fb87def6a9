// The announcement queue on an injected clock and mouse: the order of the entries, a
// panel ended by a click once it stands whole (and a held button not ending the next),
// the gliding panel's blocker, the time limit, the clean-ups after a page and on a
// server, the save-game block and the entries a client takes from the server.
#include "menu/menu_fixture.h"

#include "club/manager.h"
#include "club/team.h"
#include "match/spieltag.h"
#include "matchview/spielankuendigung.h"
#include "matchview/spielankuendigung_test.h"
#include "net/netzwerk.h"
#include "platform/io.h"
#include "platform/io_test.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/news.h"
#include "season/wettbewerb.h"
#include "season/wettbewerbconfig.h"
#include "season/wettbewerbconfig_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using menu_test::jetzt;

constexpr int LIGA = WETTBEWERB_ERSTE_ID;
constexpr int POKAL = WETTBEWERB_ERSTE_ID + 1;

// Every panel a plain 100 x 60 picture; the kinds built are written down.
std::vector<int> gebaut;
Rastport* tafel(int art)
{
    gebaut.push_back(art);
    Rastport* r = Rastport_Erzeugen(100, 60, 16, 0, 0);
    // Black all over: a new picture's memory holds whatever was there before.
    if (r) {
        auto* p = static_cast<uint16_t*>(r->bitmap->pixels);
        std::fill(p, p + r->width * r->height, uint16_t{0});
    }
    return r;
}

std::vector<std::pair<int, int>> gesendet;  // (kind, club)

struct Ankuendigung : menu_test::Menu_Fixture {
    void SetUp() override
    {
        Menu_Fixture::SetUp();
        // The screen starts black, whatever an earlier test left in the memory it reuses.
        auto* bild = static_cast<uint16_t*>(Screen_Rastport->bitmap->pixels);
        std::fill(bild, bild + Screen_Rastport->width * Screen_Rastport->height, uint16_t{0});
        // Clubs 0..5: 1 and 2 have managers.
        Team_Freigeben(1);
        ASSERT_EQ(Team_Arrays_Anlegen(6, 6, 0), 1);
        for (int t : {1, 2}) Team_Zeiger(TEAM_MANAGER, t, W32_Memory_H_New<Manager_Struktur>(1, this), WRITE);
        Team_Globale.aktives_team = 1;
        Kalender_Set_Saison(0);
        Wettbewerb_Config_Zuruecksetzen();
        ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
        for (int i = 0; i < 2; ++i) {
            Wettbewerb_Vorlage_Setzen(i);
            Wettbewerb_Array[i].id = WETTBEWERB_ERSTE_ID + i;
            Wettbewerb_Array[i].teams = 4;
            std::snprintf(Wettbewerb_Array[i].name, sizeof Wettbewerb_Array[i].name, "W%d", i);
        }
        News_Optionen_Vorgabe();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Spielankuendigung_Zuruecksetzen();
        Spielankuendigung_Vor_Menue_Zuruecksetzen();
        gebaut.clear();
        gesendet.clear();
        Spielankuendigung_Tafel_Hook_Setzen(tafel);
        Spielankuendigung_Senden_Hook_Setzen([](const Spielankuendigung* e, int t) { gesendet.push_back({e->art, t}); });
    }
    void TearDown() override
    {
        Spielankuendigung_Zuruecksetzen();
        Spielankuendigung_Tafel_Hook_Setzen(nullptr);
        Spielankuendigung_Senden_Hook_Setzen(nullptr);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        News_Optionen_Vorgabe();
        Wettbewerb_Free();
        Wettbewerb_Config_Zuruecksetzen();
        Menu_Fixture::TearDown();
    }

    // The current record of an after-match announcement of heim against gast.
    static void nach_spiel(int wettbewerb, int heim, int gast, int tore_heim = 2, int tore_gast = 1)
    {
        Spieltag_Ergebnis_Daten d{};
        d.team[0] = heim;
        d.team[1] = gast;
        d.tore[0] = static_cast<int8_t>(tore_heim);
        d.tore[1] = static_cast<int8_t>(tore_gast);
        d.wettbewerb = wettbewerb;
        Spielankuendigung_Daten_Setzen(wettbewerb, heim, gast, 3, 0, 0, &d);
    }
    static int belegt()
    {
        int n = 0;
        for (int i = 0; i < SPIELANKUENDIGUNG_PLAETZE; ++i) n += Spielankuendigung_Puffer()[i].prioritaet != 0;
        return n;
    }
    // One frame of the sequence with the buttons as given (1 left held, 0 none).
    static int schritt(int knopf, uint32_t ms = 20)
    {
        if (knopf) druecken(1, 400, 300);
        else loslassen(1, 400, 300);
        W32_Win_Pump_Messages();
        App_Mouse_Poll();
        jetzt += ms;
        return Spielankuendigung_Ablauf(jetzt);
    }
};

TEST_F(Ankuendigung, HighestPriorityFirstLowerSlotOnTiesAndAClickEndsOnlyAWholePanel)
{
    nach_spiel(LIGA, 1, 3);
    ASSERT_TRUE(Spielankuendigung_In_Buffer(4, 500));
    ASSERT_TRUE(Spielankuendigung_In_Buffer(2, 900));
    nach_spiel(LIGA, 2, 4);
    ASSERT_TRUE(Spielankuendigung_In_Buffer(3, 500));
    ASSERT_TRUE(Spielankuendigung_In_Buffer(4, 700));
    EXPECT_FALSE(Spielankuendigung_Buffer_Leer());

    // Nothing runs: the first step takes the highest priority and builds its panel.
    EXPECT_EQ(schritt(0), 1);
    EXPECT_EQ(gebaut, (std::vector<int>{2}));
    ASSERT_NE(Spielankuendigung_Panel.bild, nullptr);
    EXPECT_EQ(Spielankuendigung_Aktuell()->heim, 1);
    // Drawn whole at once and centred; then it waits for a click.
    EXPECT_EQ(schritt(0), 2);
    EXPECT_EQ(Spielankuendigung_Panel.blocker, 0);
    EXPECT_EQ(screen_pixel(400, 300), 0);
    EXPECT_EQ(schritt(0, 40000), 2);
    // A press ends it; the press still held does not end the next one.
    EXPECT_EQ(schritt(1), 0);
    EXPECT_EQ(Spielankuendigung_Panel.bild, nullptr);
    EXPECT_EQ(schritt(1), 1);
    EXPECT_EQ(gebaut, (std::vector<int>{2, 4}));
    EXPECT_EQ(Spielankuendigung_Aktuell()->heim, 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(schritt(1), 2);
    EXPECT_EQ(schritt(0), 2);
    EXPECT_EQ(schritt(1), 0);
    // Of the two at 500 the lower slot (club 1's finances) comes first.
    EXPECT_EQ(schritt(0), 1);
    EXPECT_EQ(Spielankuendigung_Aktuell()->art, 4);
    EXPECT_EQ(Spielankuendigung_Aktuell()->heim, 1);
    EXPECT_EQ(belegt(), 1);
}

// The fast-forward button held for half a minute through the end of a shown match: the
// goals panel comes up under the held button, and letting it go is no click on the panel,
// whether it is let go at once or after the panel has stood a while; a press begun on
// the panel itself ends it.
TEST_F(Ankuendigung, AButtonHeldSinceBeforeThePanelIsNoClickWhenLetGo)
{
    for (const int stehen : {0, 1, 5, 200}) {  // frames the panel stands under the held button
        Spielankuendigung_Zuruecksetzen();
        gebaut.clear();
        // Half a minute of the held button with nothing to show.
        for (int i = 0; i < 1500; ++i) EXPECT_EQ(schritt(1), 0);
        nach_spiel(LIGA, 1, 3);
        ASSERT_TRUE(Spielankuendigung_In_Buffer(ANKUENDIGUNG_TORE, 900));
        EXPECT_EQ(schritt(1), 1) << stehen;
        for (int i = 0; i < stehen; ++i) EXPECT_EQ(schritt(1), 2) << stehen;
        EXPECT_EQ(schritt(0), 2) << stehen;
        EXPECT_EQ(schritt(0), 2) << stehen;
        ASSERT_NE(Spielankuendigung_Panel.bild, nullptr) << stehen;
        // Its own click.
        EXPECT_EQ(schritt(1), 0) << stehen;
        EXPECT_EQ(schritt(0), 0) << stehen;
        EXPECT_EQ(Spielankuendigung_Panel.bild, nullptr) << stehen;
        EXPECT_EQ(gebaut, (std::vector<int>{ANKUENDIGUNG_TORE})) << stehen;
    }
}

// The click that ends a panel is the panel's while it is held; once let go, a new press
// is the next screen's, also when nothing read the buttons while none was down (the
// fast-forward button pressed right after the kick-off, the pre-match presentation
// ended by a click a moment before).
TEST_F(Ankuendigung, ThePanelsClickEndsWhenLetGoEvenIfNobodyReadTheRelease)
{
    nach_spiel(LIGA, 1, 3);
    ASSERT_TRUE(Spielankuendigung_In_Buffer(ANKUENDIGUNG_TORE, 900));
    EXPECT_EQ(schritt(0), 1);
    EXPECT_EQ(schritt(0), 2);
    EXPECT_EQ(schritt(1), 0);
    EXPECT_EQ(App_Mouse_Buttons(), 0) << "held, the press is the panel's";
    // Let go for a few frames in which nothing asks for the buttons, then pressed again.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(schritt(0), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(schritt(1), 0);
        EXPECT_EQ(App_Mouse_Buttons(), 1) << i;
    }
}

TEST_F(Ankuendigung, TheTimeLimitEndsAPanelNobodyClicks)
{
    nach_spiel(LIGA, 1, 3);
    ASSERT_TRUE(Spielankuendigung_In_Buffer(3, 10));
    ASSERT_TRUE(Spielankuendigung_In_Buffer(2, 5));
    EXPECT_EQ(schritt(0), 1);
    EXPECT_EQ(schritt(0, SPIELANKUENDIGUNG_LIMIT_MS - 100), 2);
    EXPECT_EQ(Spielankuendigung_Aktuell()->art, 3);
    // Past the limit the panel goes, and the next entry follows a step later.
    EXPECT_EQ(schritt(0, 200), 0);
    EXPECT_EQ(schritt(0), 1);
    EXPECT_EQ(Spielankuendigung_Aktuell()->art, 2);
    EXPECT_EQ(gebaut, (std::vector<int>{3, 2}));
}

TEST_F(Ankuendigung, TheGlidingBeforeMenuPanelTakesNoClickUntilWholeAndGoesAFrameAfterIt)
{
    Team_Globale.gegner = 3;
    ASSERT_TRUE(Spielankuendigung_Starten(0, 5000, 1));
    ASSERT_NE(Spielankuendigung_Panel.bild, nullptr);
    EXPECT_EQ(Spielankuendigung_Panel.blocker, 1);
    // Not twice for the same opponent while it runs or after it.
    EXPECT_FALSE(Spielankuendigung_Starten(0, 5000, 1));
    // Growing: a press before the seventh step is ignored.
    int breite = -1;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(schritt(i == 3 ? 1 : 0, 30), 1) << i;
        EXPECT_GT(Spielankuendigung_Panel.breite, breite);
        breite = Spielankuendigung_Panel.breite;
        if (i == 3) schritt(0, 0);
    }
    EXPECT_EQ(breite, 100 * 6 / 7);
    EXPECT_EQ(schritt(0, 30), 2);
    EXPECT_EQ(Spielankuendigung_Panel.breite, 100);
    // The click at the seventh step stops it, but the blocker keeps the panel for this frame.
    EXPECT_EQ(schritt(1), 0);
    EXPECT_NE(Spielankuendigung_Panel.bild, nullptr);
    EXPECT_EQ(schritt(1), 0);
    EXPECT_EQ(Spielankuendigung_Panel.bild, nullptr);
    EXPECT_FALSE(Spielankuendigung_Starten(0, 5000, 1));
    // Another opponent (another manager's turn) shows it again.
    Team_Globale.gegner = 4;
    EXPECT_TRUE(Spielankuendigung_Starten(0, 5000, 1));
}

// Two managers on one computer (clubs 1 and 2) greeted one after another: each greeting
// is that of a club, its opponent and its day, so a manager whose opponent is the one the
// manager before him was greeted for on an earlier day is greeted too.
TEST_F(Ankuendigung, TheGreetingIsOncePerClubOpponentAndDay)
{
    struct Fall {
        int team, gegner, tag;
        bool gruss;
    };
    const Fall faelle[] = {
        {1, 4, 36, true},   // 8.8.: club 1 meets club 4
        {2, 3, 36, true},   // the other manager's turn: club 2 meets club 3
        {2, 3, 36, false},  // not twice the same day
        {1, 3, 43, true},   // 15.8.: club 1's turn first, against the opponent club 2 had on 8.8.
        {1, 3, 43, false},
        {2, 5, 43, true},
        {2, 3, 50, true},   // the same pair again on another day
    };
    for (const Fall& f : faelle) {
        Kalender_Set_Tag(f.tag);
        Team_Globale.aktives_team = f.team;
        Team_Globale.gegner = f.gegner;
        const int gestartet = Spielankuendigung_Starten(0, 5000, 1);
        EXPECT_EQ(gestartet != 0, f.gruss) << "club " << f.team << " against " << f.gegner << " on day " << f.tag;
        if (!gestartet) continue;
        ASSERT_NE(Spielankuendigung_Panel.bild, nullptr);
        // Grown whole, closed by a click, gone the frame after.
        for (int i = 0; i < 10; ++i) schritt(0, 30);
        schritt(1);
        schritt(1);
        schritt(0);
        EXPECT_EQ(Spielankuendigung_Panel.bild, nullptr);
    }
}

// A day on which a manager's club played and a cup was won (the cup's winner page queued
// once per manager): the panels, then the round's results and table, then the winner
// page, whichever club won and whichever clubs the managers have.
TEST_F(Ankuendigung, TheWinnerPageComesAfterTheDaysResultsWhoeverWon)
{
    struct Fall {
        int team, gegner;
        bool gegner_auch;  // both clubs managed: the away club's finances too
        int sieger;
    };
    const Fall faelle[] = {{1, 3, false, 5}, {4, 0, false, 2}, {1, 2, true, 4}, {2, 1, true, 2}};
    for (const Fall& f : faelle) {
        Spielankuendigung_Zuruecksetzen();
        Spieltag_Ergebnis_Daten d{};
        d.team[0] = f.team;
        d.team[1] = f.gegner;
        d.tore[0] = 1;
        d.wettbewerb = LIGA;
        Spielankuendigung_Ergebnis(d, f.team, f.gegner, 3, 0, 0, f.gegner_auch);
        Spielankuendigung_Daten_Setzen(POKAL, f.sieger, f.gegner, 0, 0, 0, nullptr);
        for (int manager = 0; manager < 2; ++manager)
            ASSERT_TRUE(Spielankuendigung_In_Buffer(ANKUENDIGUNG_SIEGER,
                                                    Spielankuendigung_Prioritaet(ANKUENDIGUNG_SIEGER, f.sieger)));
        std::vector<Spielankuendigung> q(Spielankuendigung_Puffer(), Spielankuendigung_Puffer() + SPIELANKUENDIGUNG_PLAETZE);
        std::stable_sort(q.begin(), q.end(), [](const auto& a, const auto& b) { return a.prioritaet > b.prioritaet; });
        std::vector<int> arten;
        for (const Spielankuendigung& e : q)
            if (e.prioritaet != 0 && (arten.empty() || arten.back() != e.art)) arten.push_back(e.art);
        EXPECT_EQ(arten, (std::vector<int>{ANKUENDIGUNG_TORE, ANKUENDIGUNG_STATISTIK, ANKUENDIGUNG_FINANZEN,
                                           ANKUENDIGUNG_ERGEBNISSE, ANKUENDIGUNG_TABELLE, ANKUENDIGUNG_SIEGER}))
            << "club " << f.team << ", winner " << f.sieger;
    }
}

TEST_F(Ankuendigung, QueueLimitsAndTheCleanUpsAfterAPageAndOnAServer)
{
    // One pre-match entry per home club; a full queue drops the rest.
    Spielankuendigung_Daten_Setzen(LIGA, 1, 3, 0, 0, 0, nullptr);
    EXPECT_TRUE(Spielankuendigung_In_Buffer(1, 40));
    EXPECT_FALSE(Spielankuendigung_In_Buffer(1, 41));
    for (int i = 1; i < SPIELANKUENDIGUNG_PLAETZE; ++i) EXPECT_TRUE(Spielankuendigung_In_Buffer(2, i));
    EXPECT_FALSE(Spielankuendigung_In_Buffer(2, 99));
    Spielankuendigung_Zuruecksetzen();

    // A result list is shown once per competition.
    nach_spiel(LIGA, 1, 3);
    ASSERT_TRUE(Spielankuendigung_In_Buffer(5, 57));
    nach_spiel(LIGA, 2, 4);
    ASSERT_TRUE(Spielankuendigung_In_Buffer(5, 107));
    nach_spiel(POKAL, 2, 5);
    ASSERT_TRUE(Spielankuendigung_In_Buffer(5, 20));
    ASSERT_TRUE(Spielankuendigung_Aus_Buffer(jetzt));
    EXPECT_EQ(Spielankuendigung_Aktuell()->heim, 2);
    ASSERT_EQ(belegt(), 1);
    EXPECT_EQ(Spielankuendigung_Puffer()[2].wettbewerb, POKAL);
    Spielankuendigung_Zuruecksetzen();

    // A server sends the entries of a client's club and keeps only its own clubs' ones.
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Team_Wert(TEAM_FLAGS, 2, TEAM_FLAG_NETZ_AKTIV, OR_FLAG);
    nach_spiel(LIGA, 3, 4);  // two computer clubs
    ASSERT_TRUE(Spielankuendigung_In_Buffer(2, 900));
    nach_spiel(LIGA, 2, 1);  // the client's club at home against ours
    ASSERT_TRUE(Spielankuendigung_In_Buffer(2, 800));
    ASSERT_TRUE(Spielankuendigung_In_Buffer(4, 850));
    nach_spiel(LIGA, 1, 2);  // ours at home: its finances stay here, the goals go to both
    ASSERT_TRUE(Spielankuendigung_In_Buffer(4, 10));
    ASSERT_TRUE(Spielankuendigung_In_Buffer(3, 5));
    EXPECT_EQ(gesendet, (std::vector<std::pair<int, int>>{{2, 2}, {4, 2}, {3, 2}}));
    ASSERT_TRUE(Spielankuendigung_Aus_Buffer(jetzt));
    // The computer clubs' entry and the client's finances are gone unseen.
    EXPECT_EQ(Spielankuendigung_Aktuell()->prioritaet, 800);
    EXPECT_EQ(belegt(), 2);
    EXPECT_EQ(Spielankuendigung_Puffer()[0].prioritaet, 0);
    EXPECT_EQ(Spielankuendigung_Puffer()[2].prioritaet, 0);
}

// The block of a save game as bytes.
std::string block_bytes()
{
    char* daten = nullptr;
    size_t groesse = 0;
    FILE* f = IO_Open_Write_Memory(&daten, &groesse);
    EXPECT_TRUE(Spielankuendigung_Speichern(f));
    IO_Close(f);
    std::string s(daten, groesse);
    std::free(daten);
    return s;
}
int block_laden(const std::string& s)
{
    IO_Set_Soft_Errors(1);
    FILE* f = IO_Open_Read_Memory(s.data(), s.size());
    const int ok = Spielankuendigung_Laden(f);
    IO_Close(f);
    IO_Set_Soft_Errors(0);
    return ok;
}

TEST_F(Ankuendigung, TheSaveBlockKeepsQueueAndCurrentRecordAndRefusesADamagedOne)
{
    nach_spiel(LIGA, 1, 3, 4, 0);
    ASSERT_TRUE(Spielankuendigung_In_Buffer(3, 30));
    nach_spiel(POKAL, 2, 5);
    ASSERT_TRUE(Spielankuendigung_In_Buffer(6, 20));
    ASSERT_TRUE(Spielankuendigung_In_Buffer(2, 10));
    ASSERT_TRUE(Spielankuendigung_Aus_Buffer(jetzt));  // a running one is not saved
    ASSERT_NE(Spielankuendigung_Panel.bild, nullptr);
    std::vector<Spielankuendigung> vorher(Spielankuendigung_Puffer(), Spielankuendigung_Puffer() + SPIELANKUENDIGUNG_PLAETZE);
    const Spielankuendigung aktuell = *Spielankuendigung_Aktuell();
    const std::string bytes = block_bytes();

    Spielankuendigung_Zuruecksetzen();
    ASSERT_TRUE(Spielankuendigung_Buffer_Leer());
    ASSERT_TRUE(block_laden(bytes));
    EXPECT_EQ(std::memcmp(vorher.data(), Spielankuendigung_Puffer(), sizeof(Spielankuendigung) * vorher.size()), 0);
    EXPECT_EQ(std::memcmp(&aktuell, Spielankuendigung_Aktuell(), sizeof aktuell), 0);
    EXPECT_EQ(Spielankuendigung_Panel.bild, nullptr);
    EXPECT_EQ(belegt(), 2);

    // Cut short, or holding a kind nobody shows: refused, the queue stays as it was.
    EXPECT_FALSE(block_laden(bytes.substr(0, bytes.size() - 5)));
    EXPECT_EQ(belegt(), 2);
    // A block that unpacks well but holds a kind nobody shows (an edited save).
    std::vector<Spielankuendigung> fremd(SPIELANKUENDIGUNG_PLAETZE + 1);
    std::memset(fremd.data(), 0, sizeof(Spielankuendigung) * fremd.size());
    fremd[4] = vorher[1];
    fremd[4].art = 12;
    char* daten = nullptr;
    size_t groesse = 0;
    FILE* f = IO_Open_Write_Memory(&daten, &groesse);
    ASSERT_TRUE(IO_Write_Packed(f, fremd.data(), sizeof(Spielankuendigung) * SPIELANKUENDIGUNG_PLAETZE));
    ASSERT_TRUE(IO_Write_Packed(f, &fremd[SPIELANKUENDIGUNG_PLAETZE], sizeof(Spielankuendigung)));
    IO_Close(f);
    const std::string kaputt(daten, groesse);
    std::free(daten);
    EXPECT_FALSE(block_laden(kaputt));
    EXPECT_EQ(belegt(), 2);
    fremd[4].art = 2;
    f = IO_Open_Write_Memory(&daten, &groesse);
    IO_Write_Packed(f, fremd.data(), sizeof(Spielankuendigung) * SPIELANKUENDIGUNG_PLAETZE);
    IO_Write_Packed(f, &fremd[SPIELANKUENDIGUNG_PLAETZE], sizeof(Spielankuendigung));
    IO_Close(f);
    const std::string heil(daten, groesse);
    std::free(daten);
    EXPECT_TRUE(block_laden(heil));
    EXPECT_EQ(belegt(), 1);
}

TEST_F(Ankuendigung, AClientTakesOnlyWellFormedNewEntriesFromTheServer)
{
    nach_spiel(LIGA, 1, 3);
    ASSERT_TRUE(Spielankuendigung_In_Buffer(2, 900));
    const Spielankuendigung gut = Spielankuendigung_Puffer()[0];
    Spielankuendigung_Zuruecksetzen();

    struct Fall {
        const char* was;
        void (*aendern)(Spielankuendigung&);
    };
    const Fall faelle[] = {
        {"kind 10", [](Spielankuendigung& e) { e.art = 10; }},
        {"kind -1", [](Spielankuendigung& e) { e.art = -1; }},
        {"no priority", [](Spielankuendigung& e) { e.prioritaet = 0; }},
        {"club beyond the table", [](Spielankuendigung& e) { e.heim = 6; }},
        {"away club -2", [](Spielankuendigung& e) { e.gast = -2; }},
        {"unknown competition", [](Spielankuendigung& e) { e.wettbewerb = WETTBEWERB_ERSTE_ID + 7; }},
        {"100 goals", [](Spielankuendigung& e) { e.daten[8] = 100; }},
        {"goals of a match not played", [](Spielankuendigung& e) { e.daten[9] = 0xFF; }},
        {"payload club beyond the table", [](Spielankuendigung& e) { e.daten[4] = 99; }},
    };
    for (const Fall& f : faelle) {
        Spielankuendigung e = gut;
        f.aendern(e);
        EXPECT_FALSE(Spielankuendigung_Aus_News_Uebernehmen(&e, sizeof e)) << f.was;
    }
    EXPECT_FALSE(Spielankuendigung_Aus_News_Uebernehmen(&gut, sizeof gut - 1));
    EXPECT_TRUE(Spielankuendigung_Buffer_Leer());
    // The good one once; the same again is a duplicate.
    EXPECT_TRUE(Spielankuendigung_Aus_News_Uebernehmen(&gut, sizeof gut));
    EXPECT_FALSE(Spielankuendigung_Aus_News_Uebernehmen(&gut, sizeof gut));
    EXPECT_EQ(belegt(), 1);
    EXPECT_EQ(std::memcmp(&Spielankuendigung_Puffer()[0], &gut, sizeof gut), 0);
}

} // namespace

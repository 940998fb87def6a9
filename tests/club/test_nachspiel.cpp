#include "box_capture.h"
#include "club/bank.h"
#include "club/compi_training_test.h"
#include "club/global.h"
#include "club/nachspiel.h"
#include "club/nachspiel_test.h"
#include "club/spielervertrag.h"
#include "club/stadion.h"
#include "club/teamspieler.h"
#include "club_welt.h"
#include "platform/sortmisch.h"
#include "platform/w32_memory.h"
#include "screens/tabelle.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/news.h"
#include "season/news_test.h"
#include "season/news_welt.h"
#include "season/richter.h"
#include "season/wettbewerb.h"
#include "season/wettbewerb_test.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

namespace {

struct Angebot {
    int flags;
    Richter_Anfrage daten;
};
std::vector<Angebot>& angebote()
{
    static std::vector<Angebot> a;
    return a;
}
std::vector<int>& geloescht()
{
    static std::vector<int> g;
    return g;
}
int& trainings()
{
    static int n = 0;
    return n;
}

// Club 1 human-run, clubs 2 and 3 computer-run, all in league 1; full squads of
// 2, 6, 6, 6 players by type; the market 100 players.
struct Nachspiel_Test : Club_Welt {
    void SetUp() override
    {
        Club_Welt::SetUp();
        SortMisch_Init();
        Bank_Init();
        // League 1, the clubs' league, keeps the league averages.
        ASSERT_TRUE(Wettbewerb_Anlegen());
        std::strcpy(Wettbewerb_Array[0].name, "Liga");
        Wettbewerb_Array[0].id = 1;
        for (int t = 1; t < TEAMS; ++t) {
            for (int i = 0; i < MAX_SPIELER_PRO_TEAM; ++i) {
                int p = erster(t) + i;
                spieler(p, i < 2 ? 0 : i < 8 ? 1 : i < 14 ? 2 : 3, 4000);
                Spieler_Struktur_Array[p].max_staerke = 8000;
                Spieler_Struktur_Array[p].rest_einsaetze = 50;
                Team_Spielerlisten[t][i] = p;
            }
            Team_Struktur_Array[t].spieleranzahl = MAX_SPIELER_PRO_TEAM;
            Team_Fix_Array[t].liga = 1;
        }
        for (int p = 0; p < 100; ++p) {
            spieler(p, p % 4, 1000 * (p % 8));
            Spieler_Struktur_Array[p].max_staerke = static_cast<int16_t>(2000 * (p % 6));
            Spieler_Struktur_Array[p].rest_einsaetze = 100;
            Team_Spielerlisten[0][p] = p;
        }
        Team_Struktur_Array[0].spieleranzahl = 100;
        Team_Manager[1] = static_cast<Manager_Struktur*>(W32_Memory_H_Alloc_Fill(33848, nullptr, 0));
        Team_Fix_Array[1].manager = 1;
        ASSERT_EQ(Bank_Konto_Eroeffnen(1, 10000000, 0), 1);
        // No weekly run unless a test asks for it.
        Team_Globale.wochenlauf_team = 0;
        Team_Globale.wochenlauf_countdown = 5;
        Faktor_0_100.verlaengerung_kosten = 50;
        Faktor_0_100.gehalt = 10;
        Faktor_0_100.marktwert_abs = 1000;
        Faktor_0_100.progression = 100;
        Faktor_0_100.progression_grenze = 50;
        for (int* l : {Faktor_0_100.staerke_spiele_art_transfer, Faktor_0_100.staerke_spiele_art_gehalt}) {
            l[0] = 100;
            l[1] = 50;
            l[2] = 20;
        }
        angebote().clear();
        geloescht().clear();
        trainings() = 0;
        News_Neu_Hook_Setzen([](int, int, int, int f, const void* d, const char*) {
            Angebot a{f, {}};
            if (d) std::memcpy(&a.daten, d, sizeof a.daten);
            angebote().push_back(a);
        });
        News_Loesche_Hook_Setzen([](int k, int feld, int wert) {
            if (k == 12 && feld == 4) geloescht().push_back(wert);
        });
        Compi_Training_Hook_Setzen([](int) { ++trainings(); });
    }
    void TearDown() override
    {
        News_Neu_Hook_Setzen(nullptr);
        News_Loesche_Hook_Setzen(nullptr);
        Compi_Training_Hook_Setzen(nullptr);
        Wettbewerb_Saison_Hook_Setzen(nullptr);
        Wettbewerb_Teams_Hook_Setzen(nullptr);
        Wettbewerb_Liga_Wert_Hook_Setzen(nullptr);
        Wettbewerb_Free();
        Bank_DeInit();
        Global_Tabellen_Leeren();
        Club_Welt::TearDown();
    }
    static std::multiset<int> alle_spieler()
    {
        std::multiset<int> m;
        for (int t = 0; t < TEAMS; ++t) {
            int n = 0;
            int32_t* l = Team_Spielerliste(t, &n);
            for (int i = 0; i < n; ++i) m.insert(l[i]);
        }
        return m;
    }
};

TEST(Nachspiel_Chance, DevelopmentChanceFollowsTheLeaguesStrengthPercentage)
{
    struct Fall {
        int prozent, chance;
    };
    for (Fall f : {Fall{100, 210}, Fall{104, 0}, Fall{150, 0}, Fall{103, 113}, Fall{99, 212}, Fall{94, 1050},
                   Fall{-1, 1050}}) {
        EXPECT_EQ(Team_Entwicklungschance(f.prozent), f.chance) << f.prozent;
    }
}

// The news store of the offers in a private work directory, for one test.
struct Nachrichten : News_Verzeichnis {
    Nachrichten() { auf(); }
    ~Nachrichten() { ab(); }
};

TEST_F(Nachspiel_Test, HumanClubGetsOneOfferPerContractAndPaysSalaries)
{
    Nachrichten store;
    ASSERT_TRUE(News_Ist_Init());
    const auto fragen = [] {
        return std::count_if(angebote().begin(), angebote().end(), [](const Angebot& a) { return a.flags == 0x101; });
    };
    const int p = erster(1) + 5;
    Spieler_Struktur_Array[p].rest_einsaetze = 1;
    Spieler_Struktur_Array[p].verlaengerungen = 4;
    const int verletzt = erster(1) + 9;
    Spieler_Struktur_Array[verletzt].status = SP_STATUS_VERLETZT;
    Spieler_Struktur_Array[verletzt].verletzt_wochen = 2;
    Team_Own_Array[1].tausch_countdown = 1;
    Team_Own_Array[1].freie_tausche = 5;
    Kalender_Set_Tag(30);
    int gehaelter = 0;
    for (int i = 0; i < MAX_SPIELER_PRO_TEAM; ++i) gehaelter += Spieler_Get_Gehalt(erster(1) + i);
    const int betrag = static_cast<int>((3.0 * 4 + 10) * Spieler_Get_Gehalt(p) * 50 * 1.4 / 10);
    const int konto = Bank_Get_Kontostand(1, 0, -1);
    ASSERT_GT(gehaelter, 0);
    ASSERT_GT(betrag, 0);

    Team_Nach_Spieltag(1);
    EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ), 0);
    ASSERT_EQ(angebote().size(), 1u);
    const Angebot& a = angebote()[0];
    EXPECT_EQ(a.flags, 0x101);
    EXPECT_EQ(a.daten.typ, 12);
    EXPECT_EQ(a.daten.team, 1);
    EXPECT_EQ(a.daten.anderes_team, 1);
    EXPECT_EQ(a.daten.frist, 70);
    EXPECT_EQ(a.daten.wert_16, p);
    EXPECT_EQ(a.daten.wert_20, betrag);
    EXPECT_EQ(a.daten.antwort, RICHTER_OFFEN); // open until the manager answers
    EXPECT_NEAR(Bank_Get_Kontostand(1, 0, -1), konto - gehaelter, 2);
    EXPECT_EQ(Team_Own_Array[1].tausch_countdown, 3);
    EXPECT_EQ(Team_Own_Array[1].freie_tausche, 5);
    EXPECT_EQ(Spieler_Wert(SP_VERLETZT_WOCHEN, verletzt, 0, READ), 1);
    EXPECT_TRUE(Spieler_Struktur_Array[verletzt].status & SP_STATUS_VERLETZT);
    // The human club's players do not develop by themselves.
    EXPECT_EQ(Spieler_Wert(SP_STAERKE, erster(1) + 2, 0, READ), 4000);

    // The question is open: the next match asks nothing more.
    Team_Nach_Spieltag(1);
    EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ), 0);
    EXPECT_EQ(fragen(), 1);
    EXPECT_FALSE(Spieler_Struktur_Array[verletzt].status & SP_STATUS_VERLETZT);
    EXPECT_EQ(Team_Own_Array[1].tausch_countdown, 2);
    EXPECT_EQ(trainings(), 0); // the automatic training switch is off

    // The manager says yes; until the judge carries it out a match asks nothing either.
    const int frage = News_Finde_Nach_Daten(RICHTER_VERTRAGSVERLAENGERUNG, 4, p);
    ASSERT_GE(frage, 0);
    ASSERT_EQ(News_Antwort_Geben(News_Get_Id(frage), 1, 1), 1);
    Team_Nach_Spieltag(1);
    EXPECT_EQ(fragen(), 1);
    Kalender_Set_Tag(31);
    Richter_Pruefe_Anfragen();
    EXPECT_EQ(Spieler_Wert(SP_VERLAENGERUNGEN, p, 0, READ), 6);
    EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ), 60);
    EXPECT_EQ(News_Finde_Nach_Daten(RICHTER_VERTRAGSVERLAENGERUNG, 4, p), -1);
    Team_Nach_Spieltag(1);
    EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ), 59);
    EXPECT_EQ(fragen(), 1);
}

TEST_F(Nachspiel_Test, AHumanClubsPlayerWithAHundredExtensionsLeavesAndHisOffersGo)
{
    const int p = erster(1) + 12;
    Spieler_Struktur_Array[p].rest_einsaetze = 1;
    Spieler_Struktur_Array[p].verlaengerungen = 100;
    Team_Nach_Spieltag(1);
    EXPECT_EQ(Spieler_Get_Team(p), 0);
    EXPECT_EQ(geloescht(), std::vector<int>{p});
    EXPECT_TRUE(angebote().empty());
    int n = 0;
    Team_Spielerliste(1, &n);
    EXPECT_EQ(n, MAX_SPIELER_PRO_TEAM);
}

TEST_F(Nachspiel_Test, ComputerClubSettlesContractsDevelopsAndTrains)
{
    Wettbewerb_Set_Mittel_Prozent(1, 104); // chance 0: every player below his maximum improves
    std::vector<int> auslaufend, abgelaufen;
    for (int i = 0; i < 10; ++i) {
        int p = erster(2) + i;
        Spieler_Struktur_Array[p].rest_einsaetze = 1;
        auslaufend.push_back(p);
    }
    for (int i = 10; i < 12; ++i) {
        int p = erster(2) + i;
        Spieler_Struktur_Array[p].rest_einsaetze = 0;
        abgelaufen.push_back(p);
    }
    Team_Nach_Spieltag(2);
    // A player who leaves is regenerated (120..150 appearances) and goes to the market,
    // from where a later replacement may bring him straight back.
    int gegangen = 0;
    for (int p : auslaufend) {
        if (Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ) >= 120) {
            ++gegangen;
        } else {
            EXPECT_EQ(Spieler_Get_Team(p), 2);
            EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ), 60);
            EXPECT_EQ(Spieler_Wert(SP_VERLAENGERUNGEN, p, 0, READ), 2);
        }
    }
    EXPECT_GT(gegangen, 5); // nine in ten leave
    for (int p : abgelaufen) EXPECT_GE(Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ), 120);
    for (int i = 12; i < MAX_SPIELER_PRO_TEAM; ++i)
        EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_STAERKE, erster(2) + i, 0, READ), 5);
    EXPECT_EQ(trainings(), 2);
    EXPECT_TRUE(angebote().empty());
    int n = 0;
    Team_Spielerliste(2, &n);
    EXPECT_EQ(n, MAX_SPIELER_PRO_TEAM);
}

// Each computer club finds one other club it may trade with (the third is human); with
// fewer than two candidates the partner is the market. So both trade with the market,
// and only for market players of their own players' maximum 8000: market players 3 and
// 5 (maximum 6000 and 10000) stay on the market whatever the draws.
TEST_F(Nachspiel_Test, TheWeeklyRunMovesTheMarketOnAndTheComputerClubsTrade)
{
    Faktor_0_100.compi_transfer_haeufigkeit_abs = 0; // every computer club trades
    Faktor_0_100.compi_transfer_mit_tm = 0;          // and looks for a club of similar strength first
    Faktor_0_100.compi_transfer_delta_teams_abs = 1000;
    Faktor_0_100.compi_transfer_delta_spieler_abs = 0;
    Spieler_Struktur_Array[3].rest_einsaetze = 1; // a market player at the end of his career
    Team_Globale.wochenlauf_countdown = 0;
    std::vector<int32_t> vorher1(Team_Spielerlisten[1], Team_Spielerlisten[1] + 20);
    std::vector<int32_t> vorher2(Team_Spielerlisten[2], Team_Spielerlisten[2] + 20);
    std::vector<int32_t> vorher3(Team_Spielerlisten[3], Team_Spielerlisten[3] + 20);
    const auto bestand = alle_spieler();

    Team_Nach_Spieltag(3);
    EXPECT_EQ(Team_Globale.wochenlauf_team, 3);
    EXPECT_GE(Team_Globale.wochenlauf_countdown, 3);
    EXPECT_LE(Team_Globale.wochenlauf_countdown, 9);
    EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, 5, 0, READ), 99);
    EXPECT_GE(Spieler_Wert(SP_REST_EINSAETZE, 3, 0, READ), 120); // regenerated
    EXPECT_EQ(std::vector<int32_t>(Team_Spielerlisten[1], Team_Spielerlisten[1] + 20), vorher1);
    // One trade each, club 2 first: it gets a market player and gives one of its own to the
    // market, where club 3 may pick him up.
    auto wechsel = [](const int32_t* liste, const std::vector<int32_t>& aus) {
        std::vector<int32_t> r;
        for (int i = 0; i < 20; ++i)
            if (std::find(aus.begin(), aus.end(), liste[i]) == aus.end()) r.push_back(liste[i]);
        return r;
    };
    const std::vector<int32_t> zu2 = wechsel(Team_Spielerlisten[2], vorher2);
    const std::vector<int32_t> weg2 = wechsel(vorher2.data(), std::vector<int32_t>(Team_Spielerlisten[2], Team_Spielerlisten[2] + 20));
    const std::vector<int32_t> zu3 = wechsel(Team_Spielerlisten[3], vorher3);
    ASSERT_EQ(zu2.size(), 1u);
    ASSERT_EQ(weg2.size(), 1u);
    ASSERT_EQ(zu3.size(), 1u);
    EXPECT_LT(zu2[0], 100);
    EXPECT_TRUE(zu3[0] < 100 || zu3[0] == weg2[0]) << zu3[0];
    for (int32_t p : {zu2[0], zu3[0]}) EXPECT_EQ(Spieler_Struktur_Array[p].max_staerke, 8000) << p;
    EXPECT_EQ(alle_spieler(), bestand); // players move, none is lost or doubled
}

TEST_F(Nachspiel_Test, ATradeWithTheMarketHappensWhenTheDrawSaysSo)
{
    Faktor_0_100.compi_transfer_haeufigkeit_abs = 0;
    Faktor_0_100.compi_transfer_mit_tm = 100;
    Faktor_0_100.compi_transfer_delta_spieler_abs = 12;
    const auto bestand = alle_spieler();
    std::vector<int32_t> markt_vorher(Team_Spielerlisten[0], Team_Spielerlisten[0] + 100);
    Team_Simuliere_Agieren();
    EXPECT_NE(std::vector<int32_t>(Team_Spielerlisten[0], Team_Spielerlisten[0] + 100), markt_vorher);
    EXPECT_EQ(alle_spieler(), bestand);
}

TEST_F(Nachspiel_Test, AComputerClubTradesNoPlayerOfTheTypeItLacks)
{
    Faktor_0_100.compi_transfer_haeufigkeit_abs = 0;
    Faktor_0_100.compi_transfer_mit_tm = 100;
    Faktor_0_100.compi_transfer_delta_spieler_abs = 12;
    const int minimum[4] = {2, 4, 5, 4};
    std::copy(minimum, minimum + 4, Team_Globale.min_spieler_pro_art);
    // Club 2's block holds 2, 6, 6, 6 players by type from these slots on; in each case
    // one type is one short of its minimum, the only type the club lacks.
    const int ab[4] = {0, 2, 8, 14};
    const std::vector<int32_t> markt(Team_Spielerlisten[0], Team_Spielerlisten[0] + 100);
    const std::vector<int32_t> club3(Team_Spielerlisten[3], Team_Spielerlisten[3] + 20);
    for (int art = 0; art < 4; ++art) {
        std::copy(markt.begin(), markt.end(), Team_Spielerlisten[0]);
        std::copy(club3.begin(), club3.end(), Team_Spielerlisten[3]);
        Team_Struktur_Array[0].spieleranzahl = 100;
        Team_Struktur_Array[3].spieleranzahl = 20;
        std::vector<int> vorher;
        for (int t = 0; t < 4; ++t)
            for (int i = 0; i < (t == art ? minimum[t] - 1 : t == 0 ? 2 : 6); ++i) vorher.push_back(erster(2) + ab[t] + i);
        for (size_t i = 0; i < vorher.size(); ++i) Team_Spielerlisten[2][i] = vorher[i];
        Team_Struktur_Array[2].spieleranzahl = static_cast<int16_t>(vorher.size());
        Team_Simuliere_Agieren();
        std::vector<int> weg;
        for (int p : vorher)
            if (Spieler_Get_Team(p) != 2) weg.push_back(p);
        ASSERT_EQ(weg.size(), 1u) << "type " << art;
        EXPECT_NE(Spieler_Wert(SP_ART, weg[0], 0, READ), art) << "type " << art;
    }
}

TEST_F(Nachspiel_Test, LeagueAveragesAreUpdatedFromTheClubsOfEachCompetition)
{
    Wettbewerb_Saison_Hook_Setzen([](int* l) {
        l[0] = 1;
        l[1] = 2; // a competition without teams
        return 2;
    });
    Wettbewerb_Teams_Hook_Setzen([](int w, int* l) {
        if (w != 1) return 0;
        l[0] = 2;
        l[1] = 3;
        return 2;
    });
    // The clubs look for a trade but no player is ever close enough to one of theirs:
    // no trade changes the strengths, whatever the draws.
    Faktor_0_100.compi_transfer_delta_spieler_abs = -1;
    Wettbewerb_Set_Team_Mittel(1, 100);
    Team_Simuliere_Agieren();
    // Each club: 20 players of 4 half stars (sum 80), maximum 8 half stars each.
    EXPECT_EQ(Wettbewerb_Get_Mittel_Prozent(1), 100 * 100 / 80);
    EXPECT_EQ(Wettbewerb_Get_Spieler_Mittel(1), 8);
    EXPECT_EQ(Wettbewerb_Get_Mittel_Prozent(2), -1);
}

TEST_F(Nachspiel_Test, AClubInSeveralCompetitionsCountsWithItsOwnSquadInEach)
{
    std::strcpy(Wettbewerb_Array[1].name, "Pokal");
    Wettbewerb_Array[1].id = 3;
    Wettbewerb_Saison_Hook_Setzen([](int* l) {
        l[0] = 1;
        l[1] = 3;
        return 2;
    });
    // Club 3 plays in both; in the cup it stands first, in the league second.
    Wettbewerb_Teams_Hook_Setzen([](int w, int* l) {
        if (w == 1) {
            l[0] = 2;
            l[1] = 3;
        } else {
            l[0] = 3;
            l[1] = 1;
        }
        return 2;
    });
    Faktor_0_100.compi_transfer_delta_spieler_abs = -1; // no trade
    // Club 1: 20 players of 6 half stars, maximum 12; club 2 as set up (4 and 8);
    // club 3: 10 players of 4 half stars, maximum 10.
    for (int i = 0; i < MAX_SPIELER_PRO_TEAM; ++i) {
        Spieler_Struktur_Array[erster(1) + i].staerke = 6000;
        Spieler_Struktur_Array[erster(1) + i].max_staerke = 12000;
        Spieler_Struktur_Array[erster(3) + i].max_staerke = 10000;
    }
    Team_Struktur_Array[3].spieleranzahl = 10;
    Wettbewerb_Set_Team_Mittel(1, 100);
    Wettbewerb_Set_Team_Mittel(3, 120);
    struct Fall {
        int wettbewerb, prozent, spieler_mittel;
    };
    const auto pruefen = [](const char* wann, std::initializer_list<Fall> faelle) {
        Team_Simuliere_Agieren();
        for (const Fall& f : faelle) {
            EXPECT_EQ(Wettbewerb_Get_Mittel_Prozent(f.wettbewerb), f.prozent) << wann << " " << f.wettbewerb;
            EXPECT_EQ(Wettbewerb_Get_Spieler_Mittel(f.wettbewerb), f.spieler_mittel) << wann << " " << f.wettbewerb;
        }
    };
    // League: (80 + 40) / 2 = 60, maxima (8 + 10) / 2; cup: (40 + 120) / 2 = 80, (10 + 12) / 2.
    pruefen("first run", {{1, 100 * 100 / 60, 9}, {3, 120 * 100 / 80, 11}});
    // Club 3 grows to 20 players before the next run: both competitions see it.
    Team_Struktur_Array[3].spieleranzahl = MAX_SPIELER_PRO_TEAM;
    pruefen("second run", {{1, 100 * 100 / 80, 9}, {3, 120 * 100 / 100, 11}});
}

TEST_F(Nachspiel_Test, SeasonStrengthVariationForPromotedAndRelegatedClubs)
{
    Wettbewerb_Liga_Wert_Hook_Setzen([](int) { return 50; });
    const int a = erster(3), b = erster(3) + 1;
    Team_Spielerlisten[3][0] = a;
    Team_Spielerlisten[3][1] = b;
    Team_Struktur_Array[3].spieleranzahl = 2;
    Spieler_Struktur_Array[a].staerke = 6000;
    Spieler_Struktur_Array[a].max_staerke = 8000;
    Spieler_Struktur_Array[b].staerke = 12000;
    Spieler_Struktur_Array[b].max_staerke = 12000;
    for (int runde = 0; runde < 6; ++runde) {
        Spieler_Struktur_Array[a].staerke = 6000;
        Spieler_Struktur_Array[a].max_staerke = 8000;
        int cursor = SortMisch_Get_Index();
        int r_s = Rnd(1, 2);
        int r_m = Rnd(1, 2);
        SortMisch_Set_Index(cursor, 0);
        Team_Saison_Staerken_Variieren(3, 1);
        EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_STAERKE, a, 0, READ), r_s == 2 ? 7 : 6);
        int m = r_m == 2 ? 9 : 8;
        EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, a, 0, READ), m % 2 ? m + 1 : m);
        EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_STAERKE, b, 0, READ), 12);
        EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, b, 0, READ), 12);
    }
    Wettbewerb_Liga_Wert_Hook_Setzen([](int) { return 100; });
    Spieler_Struktur_Array[b].staerke = 12000;
    int cursor = SortMisch_Get_Index();
    Rnd(0, 1);
    int r_b = Rnd(1, 2);
    SortMisch_Set_Index(cursor, 0);
    Team_Saison_Staerken_Variieren(3, 0);
    EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_STAERKE, b, 0, READ), 12 - r_b);
    EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, b, 0, READ), 12); // the maximum stays
}

TEST_F(Nachspiel_Test, ClientRunsNothingAndTheSeasonCounterCounts)
{
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Spieler_Struktur_Array[erster(2)].rest_einsaetze = 0;
    Box_Capture cap;
    Team_Nach_Spieltag(2);
    Team_Simuliere_Agieren();
    Team_Variiere_Staerken_Und_Attribute(2, erster(2), 0);
    EXPECT_EQ(Spieler_Get_Team(erster(2)), 2);
    EXPECT_EQ(Spieler_Wert(SP_STAERKE, erster(2), 0, READ), 4000);
    EXPECT_TRUE(cap.logged("Team_Simuliere_Agieren: CLIENT-WRITE!"));
    EXPECT_TRUE(cap.logged("Team_Variiere_Staerken_Und_Attribute: CLIENT-WRITE!"));
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    const int s = Team_Globale.saison_zaehler;
    EXPECT_EQ(Team_Saisonzaehler_Erhoehen(), s + 1);
}

TEST_F(Nachspiel_Test, PartnerSearchKeepsToTheToleranceHumanClubsAndSpareTypes)
{
    // Clubs 1..3 have equal maximum sums; club 1 is human-run.
    EXPECT_EQ(Team_Suche_Team_Aehnlicher_Staerke(2, 0, -1, 0, 0), 0); // only club 3 fits: the market
    for (int runde = 0; runde < 20; ++runde) {
        int t = Team_Suche_Team_Aehnlicher_Staerke(2, 0, -1, 1, 0);
        EXPECT_TRUE(t == 1 || t == 3) << t;
    }
    // Club 3 one goalkeeper short of a spare one: asking for a goalkeeper excludes it.
    Spieler_Fix_Array[erster(3) + 2].art = 0;
    for (int runde = 0; runde < 20; ++runde) EXPECT_NE(Team_Suche_Team_Aehnlicher_Staerke(2, 0, 0, 1, 0), 1);
    // A stronger club 3 falls outside a small tolerance.
    Spieler_Struktur_Array[erster(3)].max_staerke = 12000;
    EXPECT_EQ(Team_Suche_Team_Aehnlicher_Staerke(2, 1, -1, 1, 0), 0);
    EXPECT_EQ(Team_Suche_Team_Aehnlicher_Staerke(2, 4, -1, 0, 0), 0);
}

TEST_F(Nachspiel_Test, TheContractToolCountsDownEveryClubAndKeepsPlayersItCannotOfferAgain)
{
    const int alt = erster(1) + 3, offen = erster(1) + 4, computer = erster(2) + 5;
    Spieler_Struktur_Array[alt].rest_einsaetze = 1;
    Spieler_Struktur_Array[alt].verlaengerungen = 100;
    Spieler_Struktur_Array[offen].rest_einsaetze = 1;
    Spieler_Struktur_Array[computer].rest_einsaetze = 0;
    Team_Vertraege_Abzaehlen();
    EXPECT_EQ(Spieler_Get_Team(alt), 1);
    EXPECT_EQ(geloescht(), std::vector<int>{alt});
    ASSERT_EQ(angebote().size(), 1u);
    EXPECT_EQ(angebote()[0].daten.wert_16, offen);
    EXPECT_EQ(Spieler_Get_Team(computer), 2);
    EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, erster(3), 0, READ), 49);
    EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, 5, 0, READ), 100); // the market keeps its own countdown
}

TEST_F(Nachspiel_Test, SeasonStatisticsClearTheSeasonCounters)
{
    const int p = erster(2) + 3;
    Spieler_Struktur_Array[p].zaehler_l = 5;
    Spieler_Struktur_Array[p].zaehler_m = 6;
    Spieler_Struktur_Array[p].zaehler_n = 7;
    int teams[] = {2, 3};
    Team_Spieler_Saisonstatistik_Sichern(teams, 2);
    EXPECT_EQ(Spieler_Wert(SP_ZWEIKAEMPFE, p, 0, READ), 0);
    EXPECT_EQ(Spieler_Wert(SP_ZWEIKAEMPFE_GEWONNEN, p, 0, READ), 0);
    EXPECT_EQ(Spieler_Wert(SP_ZAEHLER_N, p, 0, READ), 0);
}

} // namespace

// The endurance run: 34 rounds of salaries and running costs, gate money of four fifths of
// the places every second round; the human club's players neither develop nor move.
TEST_F(Nachspiel_Test, TheEnduranceRunBooksThirtyFourMatchesOfEveryClub)
{
    Stadion_Modell gemerkt[STADION_MODELLE];
    std::memcpy(gemerkt, Stadion_Modelle, sizeof gemerkt);
    Stadion_Init();
    for (int t = 1; t < TEAMS; ++t) {
        Stadion_Daten v{};
        v.kapazitaet = v.sitze = 10000;
        ASSERT_TRUE(Stadion_Neu(t, &v, nullptr));
        Stadion_Get_Stadion(t, 1)->preis = 25;
    }
    const Stadion_Modell& m = Stadion_Modelle[Stadion_Get_Stadion(1, 0)->modell];
    const int kosten = 10 * m.platzkosten + m.grundpreis_pro_spiel;
    int gehaelter = 0;
    for (int i = 0; i < MAX_SPIELER_PRO_TEAM; ++i) gehaelter += Spieler_Get_Gehalt(erster(1) + i);
    const int konto = Bank_Get_Kontostand(1, 0, -1);
    const int konto_2 = Bank_Get_Kontostand(2, 0, -1);
    ASSERT_GT(gehaelter, 0);
    ASSERT_GT(kosten, 0);

    Team_Dauerspiel();
    EXPECT_NEAR(Bank_Get_Periodensumme(1, 0, BANK_KAT_ZUSCHAUER | BANK_KAT_EINNAHME), 17 * 10000 * 25 * 80 / 100, 1);
    EXPECT_NEAR(Bank_Get_Periodensumme(1, 0, BANK_KAT_STADIONKOSTEN), 34.0 * kosten, 1);
    // Salaries follow the players' values, which the routine moves on.
    const float gezahlt = Bank_Get_Periodensumme(1, 0, BANK_KAT_GEHALT);
    EXPECT_GT(gezahlt, 34.0f * gehaelter / 2);
    EXPECT_LT(gezahlt, 34.0f * gehaelter * 2);
    EXPECT_NEAR(Bank_Get_Kontostand(1, 0, -1), konto + 17 * 200000 - 34 * kosten - gezahlt, 40);
    // The computer clubs' money moves too, and their players count their matches down.
    EXPECT_NE(Bank_Get_Kontostand(2, 0, -1), konto_2);
    EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, erster(1), 0, READ), 50 - 34);
    Stadion_DeInit();
    std::memcpy(Stadion_Modelle, gemerkt, sizeof gemerkt);
}

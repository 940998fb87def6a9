// Fixtures: the round robins for 2 to 24 teams (fixed tables and generator), the second
// half of a double round robin, knock-out brackets and their legs, the match counts,
// the pairings written into the match store, the order of importance and the amateur
// home right, and the matches handed to the match day.
#include "wettbewerb_welt.h"

#include "match/match.h"
#include "platform/sortmisch.h"
#include "platform/w32_win.h"
#include "season/spiele.h"
#include "season/wettbewerb_test.h"
#include "season/kalender_test.h"

#include <array>
#include <set>
#include <utility>

namespace {

struct Spielplan_Test : Wettbewerb_Welt {
    void SetUp() override
    {
        Wettbewerb_Welt::SetUp();
        Kalender_Init(nullptr);
        SortMisch_Set_Index(321, 0);
    }
    void TearDown() override
    {
        Wettbewerb_Tabellen_Hook_Setzen(nullptr);
        Kalender_Re_Init();
        Wettbewerb_Welt::TearDown();
    }

    static std::vector<std::pair<int, int>> paare(const Wettbewerb_Struktur& r, int spieltag, int leg)
    {
        const uint8_t* p = Wettbewerb_Paarungen_Spieltag(&r, spieltag, leg);
        std::vector<std::pair<int, int>> v;
        for (int i = 0; i < WETTBEWERB_PAARUNGSPUFFER / 2 && p[2 * i] != 0xff; ++i) v.emplace_back(p[2 * i], p[2 * i + 1]);
        return v;
    }
    static std::pair<int, int> gespeichert(int id, int spieltag, int leg, int index)
    {
        const int h = Spiele_Lock(id, spieltag, leg, index);
        EXPECT_GT(h, 0);
        if (h <= 0) return {-2, -2};
        const Spiele_Datensatz* s = Spiele_Get_Spiel(h, 1);
        const std::pair<int, int> t{s->heim, s->gast};
        Spiele_Unlock(h);
        return t;
    }
};

// Checks a single round robin of n teams given as days of (home, away) pairs.
void einfache_runde_pruefen(int n, const std::vector<std::vector<std::pair<int, int>>>& tage)
{
    SCOPED_TRACE(n);
    ASSERT_EQ(static_cast<int>(tage.size()), n % 2 == 0 ? n - 1 : n);
    std::set<std::pair<int, int>> getroffen;
    std::vector<int> frei(static_cast<size_t>(n), 0);
    for (const auto& tag : tage) {
        ASSERT_EQ(static_cast<int>(tag.size()), n / 2);
        std::set<int> heute;
        for (auto [h, g] : tag) {
            ASSERT_TRUE(h >= 0 && h < n && g >= 0 && g < n && h != g) << h << "-" << g;
            EXPECT_TRUE(heute.insert(h).second) << h;
            EXPECT_TRUE(heute.insert(g).second) << g;
            EXPECT_TRUE(getroffen.insert({std::min(h, g), std::max(h, g)}).second) << h << "-" << g;
        }
        for (int t = 0; t < n; ++t) frei[static_cast<size_t>(t)] += !heute.count(t);
    }
    EXPECT_EQ(static_cast<int>(getroffen.size()), n * (n - 1) / 2);
    for (int f : frei) EXPECT_EQ(f, n % 2); // an odd count: every team free once
}

} // namespace

TEST_F(Spielplan_Test, TheGeneratorMakesASingleRoundRobinFor2To24Teams)
{
    for (int n = 2; n <= 24; ++n) {
        uint8_t bytes[WETTBEWERB_PAARUNGEN];
        const int anzahl = Wettbewerb_Spielplan_Generator(n, bytes);
        const int tage = n % 2 == 0 ? n - 1 : n;
        ASSERT_EQ(anzahl, tage * (n / 2) * 2);
        std::vector<std::vector<std::pair<int, int>>> runde(static_cast<size_t>(tage));
        for (int d = 0; d < tage; ++d)
            for (int i = 0; i < n / 2; ++i)
                runde[static_cast<size_t>(d)].emplace_back(bytes[2 * (d * (n / 2) + i)], bytes[2 * (d * (n / 2) + i) + 1]);
        einfache_runde_pruefen(n, runde);
    }
    EXPECT_EQ(Wettbewerb_Spielplan_Generator(25, nullptr), 0);
    EXPECT_EQ(Wettbewerb_Spielplan_Generator(1, nullptr), 0);
}

// Every league size through the season pattern (fixed tables for 4, 6, 10, 16, 18, 20):
// each pair meets once per half, the second half is the first mirrored, nobody plays
// twice on a matchday, and every team plays as often at home as away.
TEST_F(Spielplan_Test, ADoubleRoundRobinForEveryLeagueSizeIsMirroredAndBalanced)
{
    for (int n = 2; n <= 24; ++n) {
        SCOPED_TRACE(n);
        const int p = n % 2 == 0 ? n - 1 : n;
        Wettbewerb_Struktur& r = anlegen(0, n, 0, 2 * p);
        r.spielplan_id = -1;
        Wettbewerb_Spielplan_Muster();
        const bool fest = n == 4 || n == 6 || n == 10 || n == 16 || n == 18 || n == 20;
        EXPECT_EQ(r.muster, fest ? static_cast<uint32_t>(n) : 0u);
        EXPECT_GE(r.spielplan_id, 0);
        std::vector<std::vector<std::pair<int, int>>> hinrunde;
        std::vector<int> heim(static_cast<size_t>(n), 0), gast(static_cast<size_t>(n), 0);
        std::set<std::pair<int, int>> gerichtet;
        for (int m = 0; m < 2 * p; ++m) {
            const auto v = paare(r, m, 0);
            if (m < p) hinrunde.push_back(v);
            for (auto [h, g] : v) {
                ++heim[static_cast<size_t>(h)];
                ++gast[static_cast<size_t>(g)];
                EXPECT_TRUE(gerichtet.insert({h, g}).second) << h << "-" << g;
            }
            if (m >= p) {
                const auto erste = paare(r, m - p, 0);
                ASSERT_EQ(v.size(), erste.size());
                for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i], std::make_pair(erste[i].second, erste[i].first));
            }
        }
        einfache_runde_pruefen(n, hinrunde);
        for (int t = 0; t < n; ++t) {
            EXPECT_EQ(heim[static_cast<size_t>(t)], n - 1) << t;
            EXPECT_EQ(gast[static_cast<size_t>(t)], n - 1) << t;
        }
        Spiele_Wettbewerb_Loeschen(r.spielplan_id);
    }
}

TEST_F(Spielplan_Test, TheFixedTableOfFourTeamsPlaysTheShuffledSlotsInOrder)
{
    Wettbewerb_Struktur& r = anlegen(0, 4, 0, 6);
    r.muster = 4;
    const int cursor = SortMisch_Get_Index();
    std::array<int, 24> p{};
    for (int i = 0; i < 24; ++i) p[static_cast<size_t>(i)] = i;
    SortMisch_Mische_Int(p.data(), 4);
    SortMisch_Set_Index(cursor, 0);
    Wettbewerb_Spielplan_Erzeugen(&r);
    EXPECT_EQ(paare(r, 0, 0), (std::vector<std::pair<int, int>>{{p[0], p[1]}, {p[2], p[3]}}));
    // "cadb": c against a, d against b.
    EXPECT_EQ(paare(r, 1, 0), (std::vector<std::pair<int, int>>{{p[2], p[0]}, {p[3], p[1]}}));
    // The pattern is drawn again each season.
    Wettbewerb_Spielplan_Erzeugen(&r);
    std::set<std::vector<std::pair<int, int>>> muster = {paare(r, 0, 0)};
    for (int k = 0; k < 8; ++k) {
        Wettbewerb_Spielplan_Erzeugen(&r);
        muster.insert(paare(r, 0, 0));
    }
    EXPECT_GT(muster.size(), 1u);
}

TEST_F(Spielplan_Test, ReturnMatchAtOnceAndOddLegsReverseHomeAndAway)
{
    Wettbewerb_Struktur& r = anlegen(0, 6, WETTBEWERB_RUECKSPIEL_SOFORT, 10);
    Wettbewerb_Spielplan_Muster();
    for (int m = 0; m < 10; m += 2) {
        const auto hin = paare(r, m, 0), rueck = paare(r, m + 1, 0);
        ASSERT_EQ(hin.size(), 3u);
        for (size_t i = 0; i < hin.size(); ++i) EXPECT_EQ(rueck[i], std::make_pair(hin[i].second, hin[i].first));
        EXPECT_EQ(paare(r, m, 1), rueck); // a second leg reverses once more
    }
    EXPECT_NE(paare(r, 0, 0), paare(r, 2, 0));
}

TEST_F(Spielplan_Test, KnockOutRoundsPairTheirBracket)
{
    // Match counts: 12 teams give 6, 3, 1; the bracket position adds two per match.
    Wettbewerb_Struktur& zwoelf = anlegen(0, 12, WETTBEWERB_KO_SYSTEM, 3);
    EXPECT_EQ(Wettbewerb_Anzahl_Spiele_Runde(&zwoelf, 0), 6);
    EXPECT_EQ(Wettbewerb_Anzahl_Spiele_Runde(&zwoelf, 1), 3);
    EXPECT_EQ(Wettbewerb_Anzahl_Spiele_Runde(&zwoelf, 2), 1);
    EXPECT_EQ(Wettbewerb_Anzahl_Spiele_Bis(&zwoelf, 2), 18);
    EXPECT_EQ(Wettbewerb_Anzahl_Spiele_Legs(&zwoelf, 2, 1), 9);

    // Without a pairing list the bracket is paired in order; the second leg reverses.
    Wettbewerb_Struktur& r = anlegen(1, 8, WETTBEWERB_KO_SYSTEM, 3, 2);
    const uint8_t folge[8] = {5, 2, 7, 0, 1, 6, 3, 4};
    std::copy(folge, folge + 8, r.ko_plaetze);
    EXPECT_EQ(paare(r, 0, 0), (std::vector<std::pair<int, int>>{{5, 2}, {7, 0}, {1, 6}, {3, 4}}));
    EXPECT_EQ(paare(r, 0, 1), (std::vector<std::pair<int, int>>{{2, 5}, {0, 7}, {6, 1}, {4, 3}}));
    // The second round's entries follow at bracket position 8.
    r.ko_plaetze[8] = 2, r.ko_plaetze[9] = 7, r.ko_plaetze[10] = 1, r.ko_plaetze[11] = 4;
    EXPECT_EQ(paare(r, 1, 0), (std::vector<std::pair<int, int>>{{2, 7}, {1, 4}}));

    // A pairing list names bracket positions of the round.
    r.anzahl_paarungen = 8;
    const uint8_t liste[8] = {0, 7, 1, 6, 2, 5, 3, 4};
    std::copy(liste, liste + 8, r.paarungen);
    EXPECT_EQ(paare(r, 0, 0), (std::vector<std::pair<int, int>>{{5, 4}, {2, 3}, {7, 6}, {0, 1}}));
    // It does not reach the second round, which pairs in order; and with only the first
    // round drawn the first round keeps the bracket order.
    EXPECT_EQ(paare(r, 1, 0), (std::vector<std::pair<int, int>>{{2, 7}, {1, 4}}));
    r.modus |= WETTBEWERB_NUR_ERSTE_RUNDE_LOSEN;
    EXPECT_EQ(paare(r, 0, 0), (std::vector<std::pair<int, int>>{{5, 2}, {7, 0}, {1, 6}, {3, 4}}));

    // A matchday without matches shows the one before it.
    Wettbewerb_Struktur& vier = anlegen(2, 4, WETTBEWERB_KO_SYSTEM, 2);
    vier.ko_plaetze[4] = 3, vier.ko_plaetze[5] = 0;
    int teams[8];
    EXPECT_EQ(Wettbewerb_Get_Paarungen(vier.id, 2, teams), 2);
    EXPECT_EQ(teams[0], 4);
    EXPECT_EQ(teams[1], 1);
    EXPECT_EQ(Wettbewerb_Anzahl_Spiele_Spieltag(vier.id, 2), 0);
    EXPECT_EQ(Wettbewerb_Anzahl_Spiele_Spieltag(vier.id, -2), -1);
    EXPECT_EQ(Wettbewerb_Anzahl_Spiele_Spieltag(999, 0), -1);
}

TEST_F(Spielplan_Test, ALeagueOfMoreThan24TeamsEndsTheProgramAKnockOutRoundDoesNot)
{
    Wettbewerb_Struktur& ko = anlegen(0, 25, WETTBEWERB_KO_SYSTEM, 4);
    Wettbewerb_Spielplan_Muster();
    EXPECT_TRUE(boxen().empty());
    EXPECT_GE(ko.spielplan_id, 0);
    EXPECT_EQ(W32_Win_Quit_Status, 0);
    anlegen(1, 25, 0, 50);
    Wettbewerb_Spielplan_Muster();
    ASSERT_EQ(boxen_mit("Wettbewerb W1 kann nicht gestartet werden, Spielplan nicht vorhanden"), 1);
    EXPECT_NE(W32_Win_Quit_Status, 0);
}

TEST_F(Spielplan_Test, PairingsGoIntoTheMatchStore)
{
    // A league: every matchday at the season start, both halves.
    Wettbewerb_Struktur& liga = anlegen(0, 6, 0, 10);
    Wettbewerb_Spielplan_Muster();
    Wettbewerb_Paarungen_Eintragen(&liga);
    for (int m = 0; m < 10; ++m) {
        const auto v = paare(liga, m, 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(gespeichert(liga.id, m, 0, i), std::make_pair(v[static_cast<size_t>(i)].first + 1,
                                                                    v[static_cast<size_t>(i)].second + 1));
    }
    // A knock-out competition: only the current round; the next stays undrawn.
    Wettbewerb_Struktur& ko = anlegen(1, 8, WETTBEWERB_KO_SYSTEM, 3, 2);
    Wettbewerb_Spielplan_Muster();
    Wettbewerb_Paarungen_Eintragen(&ko);
    EXPECT_EQ(gespeichert(ko.id, 0, 0, 1), std::make_pair(3, 4));
    EXPECT_EQ(gespeichert(ko.id, 0, 1, 1), std::make_pair(4, 3));
    EXPECT_EQ(gespeichert(ko.id, 1, 0, 0).first, -1);
}

TEST_F(Spielplan_Test, TheMostImportantPairingComesFirstAndAmateursPlayAtHome)
{
    teams({1, 1, 1, 1, 1, 1, 1, 1, 1});
    Team_Globale.basis_nation = 1;
    // Level percentages by team: the higher the number, the higher the league.
    Wettbewerb_Tabellen_Hook h;
    h.ligastufe_prozent = [](int team) { return team * 10; };
    Wettbewerb_Tabellen_Hook_Setzen(&h);
    Wettbewerb_Struktur& ko = anlegen(0, 8, WETTBEWERB_KO_SYSTEM, 3);
    Wettbewerb_Spielplan_Muster();
    Wettbewerb_Paarungen_Eintragen(&ko);
    Wettbewerb_Heimrecht_Setzen(&ko);
    // (7, 8) before (5, 6) before (3, 4) before (1, 2); the slots follow the matches.
    const std::pair<int, int> erwartet[4] = {{7, 8}, {5, 6}, {3, 4}, {1, 2}};
    int teams_aus[8];
    ASSERT_EQ(Wettbewerb_Get_Paarungen(ko.id, 0, teams_aus), 8);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gespeichert(ko.id, 0, 0, i), erwartet[i]) << i;
        EXPECT_EQ(std::make_pair(teams_aus[2 * i], teams_aus[2 * i + 1]), erwartet[i]) << i;
    }

    // Amateur home right: teams 1..4 play in a base league, 5..8 have none (clubs of the
    // base nation: amateur sides). An amateur drawn away against a professional plays at home.
    Wettbewerb_Struktur& liga = anlegen(1, 4, 0, 6);
    liga.basisliga = 1;
    Wettbewerb_Tabellen_Hook_Setzen(nullptr);
    Wettbewerb_Struktur& pokal = anlegen(2, 8, WETTBEWERB_KO_SYSTEM | WETTBEWERB_AMATEUR_HEIMRECHT, 3);
    const uint8_t folge[8] = {0, 4, 5, 1, 2, 6, 7, 3}; // 1-5, 6-2, 3-7, 8-4
    std::copy(folge, folge + 8, pokal.ko_plaetze);
    pokal.spielplan_id = -1;
    Wettbewerb_Spielplan_Muster();
    Wettbewerb_Paarungen_Eintragen(&pokal);
    Wettbewerb_Heimrecht_Setzen(&pokal);
    std::set<std::pair<int, int>> spiele;
    for (int i = 0; i < 4; ++i) spiele.insert(gespeichert(pokal.id, 0, 0, i));
    EXPECT_EQ(spiele, (std::set<std::pair<int, int>>{{5, 1}, {6, 2}, {7, 3}, {8, 4}}));
    ASSERT_EQ(Wettbewerb_Get_Paarungen(pokal.id, 0, teams_aus), 8);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(spiele.count({teams_aus[2 * i], teams_aus[2 * i + 1]})) << i;
    (void)liga;
}

TEST_F(Spielplan_Test, TodaysMatchesGoIntoFreeSlotsOfTheMatchDay)
{
    Wettbewerb_Struktur& ko = anlegen(0, 8, WETTBEWERB_KO_SYSTEM, 3);
    Wettbewerb_Spielplan_Muster();
    Spieltag_Slot slots[5];
    for (Spieltag_Slot& s : slots) s.spiel = -1;
    slots[1].spiel = 77;
    // Without dates this season nothing is handed over.
    EXPECT_EQ(Wettbewerb_Spieltag_Spiele(slots, 5, ko.id, -1, -1), 0);
    ko.kalender_id = 3;
    ko.anzahl_teams = 7;
    EXPECT_EQ(Wettbewerb_Spieltag_Spiele(slots, 5, ko.id, -1, -1), 4);
    EXPECT_EQ(protokoll_mit("enth\xe4lt die falsche Teamanzahl"), 1);
    EXPECT_EQ(ko.anzahl_teams, 8);
    EXPECT_EQ(slots[1].spiel, 77);
    std::set<int> handles;
    for (int i : {0, 2, 3, 4}) {
        EXPECT_GT(slots[i].spiel, 0);
        EXPECT_EQ(slots[i].zustand, 0);
        handles.insert(slots[i].spiel);
    }
    EXPECT_EQ(handles.size(), 4u);
    EXPECT_EQ(Spiele_Get_Spiel(slots[4].spiel, 1)->index, 3);
    // A full table gives no slot to the rest.
    Spieltag_Slot voll[2] = {};
    voll[0].spiel = voll[1].spiel = -1;
    EXPECT_EQ(Wettbewerb_Spieltag_Spiele(voll, 2, ko.id, 0, 0), 2);
    EXPECT_EQ(Wettbewerb_Spieltag_Spiele(nullptr, 0, 999, 0, 0), -1);
    Spiele_Unlock(-1);
}

TEST_F(Spielplan_Test, TheCalendarCountsTheLegsOfAMatchday)
{
    Wettbewerb_Struktur& ko = anlegen(0, 8, WETTBEWERB_KO_SYSTEM, 3, 2);
    ko.kalender_id = 4;
    for (int d : {10, 24, 40, 54}) ASSERT_TRUE(Kalender_Setze_Spieltag(d, 4, 2));
    int leg = -1;
    EXPECT_EQ(Kalender_Spieltag_Von_Tag(9, ko.id, &leg), -1);
    EXPECT_EQ(Kalender_Spieltag_Von_Tag(10, ko.id, &leg), 0);
    EXPECT_EQ(leg, 0);
    EXPECT_EQ(Kalender_Spieltag_Von_Tag(30, ko.id, &leg), 0);
    EXPECT_EQ(leg, 1);
    EXPECT_EQ(Kalender_Spieltag_Von_Tag(40, ko.id, &leg), 1);
    EXPECT_EQ(leg, 0);
    EXPECT_EQ(Kalender_Tag_Von_Spieltag(ko.id, 1, 1), 54);
    EXPECT_EQ(Kalender_Tag_Von_Spieltag(ko.id, 2, 0), Kalender_Get_Saisonstart());
    int ids[200];
    ASSERT_EQ(Kalender_Wettbewerbe_Am_Tag(24, 1, ids), 1);
    EXPECT_EQ(ids[0], ko.id);
    EXPECT_TRUE(Kalender_Ist_Wettbewerb_Am_Tag(40, 4));
    EXPECT_FALSE(Kalender_Ist_Wettbewerb_Am_Tag(41, 4));
    Kalender_Wettbewerb_Austragen(ko.id);
    EXPECT_EQ(Kalender_Wettbewerbe_Am_Tag(24, 1, ids), 0);
}

// The competition overview's chain operations on a chain of rounds and groups, its
// order keys (form arrow, interest of a pairing), the label formats, and the own
// fixtures capped at the fixture table's rows.
#include "season/wettbewerb_welt.h"

#include "club/spieler.h"
#include "club/team.h"
#include "menu/texte.h"
#include "platform/sortmisch.h"
#include "screens/tabelle.h"
#include "screens/tabelle_test.h"
#include "season/spiele.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Tabelle_Test : Wettbewerb_Welt {
    void SetUp() override
    {
        Wettbewerb_Welt::SetUp();
        Kalender_Init(nullptr);
        SortMisch_Set_Index(5, 0);
    }
    void TearDown() override
    {
        Kalender_Re_Init();
        Wettbewerb_Welt::TearDown();
    }
    // A chain: round A of two groups (indices 0, 1; 6 matchdays), knock-out round B
    // (index 2; 2 matchdays), final C (index 3; 1 matchday).
    static void kette()
    {
        anlegen(0, 4, 0, 6);
        anlegen(1, 4, 0, 6);
        anlegen(2, 4, WETTBEWERB_KO_SYSTEM, 2);
        anlegen(3, 2, WETTBEWERB_KO_SYSTEM, 1);
        w(0).naechste_gruppe = 1;
        w(1).vorige_gruppe = 0;
        w(0).naechste_runde = w(1).naechste_runde = 2;
        w(2).vorige_runde = 0;
        w(2).naechste_runde = 3;
        w(3).vorige_runde = 2;
    }
    static int id(int i) { return w(i).id; }
};

TEST_F(Tabelle_Test, TheChainOperationsWalkRoundsGroupsAndMatchdays)
{
    kette();
    int l[TABELLE_LISTE_MAX];
    ASSERT_EQ(Tabelle_Screen_Runden_Liste(id(3), l), 3);
    EXPECT_EQ(std::vector<int>(l, l + 4), (std::vector<int>{id(0), id(2), id(3), -1}));
    ASSERT_EQ(Tabelle_Screen_Gruppen_Liste(id(1), l), 2);
    EXPECT_EQ(std::vector<int>(l, l + 3), (std::vector<int>{id(0), id(1), -1}));
    EXPECT_EQ(Tabelle_Screen_Gruppen_Liste(id(2), l), 1);
    EXPECT_EQ(Tabelle_Screen_Runden_Liste(WETTBEWERB_ERSTE_ID + 150, l), 0);
    EXPECT_EQ(l[0], -1);
    EXPECT_EQ(Tabelle_Screen_Spieltage_Gesamt(id(2)), 9);
    EXPECT_EQ(Tabelle_Screen_Spieltage_Runde(id(2)), 2);
    w(0).spieltag = 6;
    w(2).spieltag = 1;
    EXPECT_EQ(Tabelle_Screen_Spieltage_Gespielt(id(3)), 7);

    // Overall matchday index -> (round, index in the round). At the chain's exact end the
    // index counts inside the last round.
    const struct {
        int index, runde, in_runde;
    } faelle[] = {{0, 0, 0}, {5, 0, 5}, {6, 2, 0}, {7, 2, 1}, {8, 3, 0}, {9, 3, 0}, {20, 3, 0}};
    for (const auto& f : faelle) {
        int in = -99;
        EXPECT_EQ(Tabelle_Screen_Runde_Von_Spieltag(id(0), f.index, &in), id(f.runde)) << f.index;
        EXPECT_EQ(in, f.in_runde) << f.index;
    }
    int in = 0;
    EXPECT_EQ(Tabelle_Screen_Runde_Von_Spieltag(WETTBEWERB_ERSTE_ID + 150, 0, &in), -1);

    // Overall 1-based matchday -> (first group of the round, matchday in the round).
    const struct {
        int tag, runde, in_runde;
    } tage[] = {{1, 0, 1}, {6, 0, 6}, {7, 2, 1}, {8, 2, 2}, {9, 3, 1}, {12, 3, 1}};
    for (const auto& t : tage) {
        int wb = id(1), tag = t.tag;
        Tabelle_Screen_Spieltag_In_Runde(&wb, &tag);
        EXPECT_EQ(wb, id(t.runde)) << t.tag;
        EXPECT_EQ(tag, t.in_runde) << t.tag;
    }
    // The group n steps further in its round.
    int wb = id(0);
    Tabelle_Screen_Gruppe_Waehlen(&wb, 1);
    EXPECT_EQ(wb, id(1));
    Tabelle_Screen_Gruppe_Waehlen(&wb, 0);
    EXPECT_EQ(wb, id(1));
}

TEST_F(Tabelle_Test, TheFormArrowAndTheInterestOfAPairing)
{
    // Form byte against the thresholds of the matchday (rows by min(matchday - 1, 4)).
    const struct {
        int spieltag, form, pfeil;
    } formen[] = {{0, 9, 2}, {1, 4, 0}, {1, 3, 1}, {1, 1, 2}, {1, 0, 3}, {1, -1, 4}, {3, 6, 1},
                  {3, 3, 3}, {5, 12, 0}, {9, 8, 2}, {9, 3, 4}, {9, 5, 3}};
    for (const auto& f : formen) EXPECT_EQ(Tabelle_Screen_Formpfeil(f.spieltag, f.form), f.pfeil) << f.spieltag << " " << f.form;

    // Clubs 1, 2 of the base nation, 3, 4 of another; none in a league.
    teams({1, 1, 2, 2});
    Team_Globale.basis_nation = 1;
    for (int t = 1; t <= 4; ++t) Team_Wert(TEAM_LIGA, t, -1, WRITE);
    EXPECT_GT(Tabelle_Screen_Interesse(1, 2, 5, 6), Tabelle_Screen_Interesse(3, 4, 1, 2));
    EXPECT_GT(Tabelle_Screen_Interesse(3, 4, 1, 2), Tabelle_Screen_Interesse(3, 4, 5, 6));
    EXPECT_EQ(Tabelle_Screen_Interesse(1, 2, 1, 2) - Tabelle_Screen_Interesse(3, 4, 1, 2), 2 * (1 + 99999));
}

TEST(Tabelle_Formate, TheLabelFormatsTakeAColourAndOneText)
{
    // Exactly one %05d and one %s, and no other conversion: no stray '%' before a code.
    for (const char* f : {TABELLE_SPIELTAG_FORMAT, TABELLE_GRUPPE_FORMAT}) {
        std::vector<std::string> konv;
        for (const char* p = f; *p; ++p) {
            if (*p != '%') continue;
            std::string k = "%";
            while (*++p && !std::isalpha(static_cast<unsigned char>(*p))) k += *p;
            k += *p;
            konv.push_back(k);
            if (!*p) break;
        }
        EXPECT_EQ(konv, (std::vector<std::string>{"%05d", "%s"})) << f;
        // The game's checked formatter takes them for a colour and a text, and only so.
        EXPECT_TRUE(Gfx_Text_Format_Passt(f, "ds", false)) << f;
        EXPECT_FALSE(Gfx_Text_Format_Passt(f, "sd", false)) << f;
        EXPECT_STREQ(Gfx_Text_Format(f, "ds"), f);
        char buf[64];
        std::snprintf(buf, sizeof buf, f, 0xFFFF, "Gruppe A");
        EXPECT_NE(std::string(buf).find("^c65535"), std::string::npos) << buf;
        EXPECT_NE(std::string(buf).find("Gruppe A"), std::string::npos) << buf;
    }
}

TEST_F(Tabelle_Test, TheOwnFixturesStopAtTheFixtureTablesRows)
{
    // 70 rounds of two clubs, two matchdays each: club 1 plays 140 matches in the chain.
    constexpr int RUNDEN = 70;
    for (int r = 0; r < RUNDEN; ++r) {
        anlegen(r, 2, 0, 2);
        if (r > 0) {
            w(r - 1).naechste_runde = r;
            w(r).vorige_runde = r - 1;
        }
    }
    Wettbewerb_Spielplan_Muster();
    for (int r = 0; r < RUNDEN; ++r) Wettbewerb_Paarungen_Eintragen(&w(r));
    int liste[TABELLE_EIGENE_MAX][4];
    EXPECT_EQ(Tabelle_Screen_Eigene_Spiele(id(5), 1, 0, liste, TABELLE_EIGENE_MAX), 2 * RUNDEN);
    EXPECT_EQ(Tabelle_Screen_Eigene_Spiele(id(5), 1, 0, liste, TABELLE_PAARUNGEN_MAX), TABELLE_PAARUNGEN_MAX);
    // In chain order: round, matchday, index; the leg is always the first.
    EXPECT_EQ(liste[0][0], id(0));
    EXPECT_EQ(liste[1][0], id(0));
    EXPECT_EQ(liste[1][1], 1);
    EXPECT_EQ(liste[2][0], id(1));
    EXPECT_EQ(liste[134][0], id(67));
    EXPECT_EQ(liste[134][2], 0);
    // A club that is not in the chain has none.
    EXPECT_EQ(Tabelle_Screen_Eigene_Spiele(id(5), 7, 0, liste, TABELLE_EIGENE_MAX), 0);
}

} // namespace

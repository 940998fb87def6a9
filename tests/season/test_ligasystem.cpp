// League systems and importance values: levels and their percentages, values scaled by
// level and league size, the importance of a matchday, whether and how much a team
// still plays in a competition, and the display flags of a chain.
#include "wettbewerb_welt.h"

#include <algorithm>

namespace {

struct Liga_Test : Wettbewerb_Welt {
    void SetUp() override
    {
        Wettbewerb_Welt::SetUp();
        Kalender_Init(nullptr);
    }
    void TearDown() override
    {
        Kalender_Re_Init();
        Wettbewerb_Welt::TearDown();
    }
    // Base leagues stacked from the top: team 100 * (k + 1) + s in slot s of league k.
    static void system(std::initializer_list<int> indizes, int n = 18)
    {
        int oben = -1, k = 0;
        for (int i : indizes) {
            Wettbewerb_Struktur& r = anlegen(i, n, 0, 2 * (n - 1));
            r.basisliga = 1;
            for (int s = 0; s < n; ++s) r.slot_teams[s] = static_cast<int16_t>(100 * (k + 1) + s);
            r.visuell_vorgaenger = oben;
            if (oben >= 0) w(oben).visuell_nachfolger = i;
            oben = i;
            ++k;
        }
    }
};

} // namespace

TEST_F(Liga_Test, LevelsCountAtLeastFourForThePercentages)
{
    system({0, 1});
    int ebenen = 0, ebene = -1;
    Wettbewerb_Visuell_Vertikal_Anz(w(1).id, &ebenen, &ebene);
    EXPECT_EQ(ebenen, 2);
    EXPECT_EQ(ebene, 1);
    EXPECT_EQ(Wettbewerb_Ligastufe_Prozent(100), 100);
    EXPECT_EQ(Wettbewerb_Ligastufe_Prozent(205), 75);
    EXPECT_EQ(Wettbewerb_Ligastufe_Prozent(999), 100); // no league

    system({2, 3, 4, 5, 6});
    Wettbewerb_Visuell_Vertikal_Anz(w(6).id, &ebenen, &ebene);
    EXPECT_EQ(ebenen, 5);
    EXPECT_EQ(ebene, 4);
    EXPECT_EQ(Wettbewerb_Ligastufe_Prozent(500), 100 - 20 * 4);
    int ids[200];
    ASSERT_EQ(Wettbewerb_Get_Ligasysteme(ids), 2);
    EXPECT_EQ(ids[0], w(0).id);
    EXPECT_EQ(ids[1], w(2).id);
    EXPECT_EQ(Wettbewerb_Get_Ligasysteme(nullptr), -1);

    // A cup is no league system: one level, level 0.
    anlegen(7, 16, WETTBEWERB_KO_SYSTEM, 4);
    Wettbewerb_Visuell_Vertikal_Anz(w(7).id, &ebenen, &ebene);
    EXPECT_EQ(ebenen, 1);
    EXPECT_EQ(ebene, 0);

    // Links in a circle end the walk with the debug line.
    w(0).visuell_vorgaenger = 1;
    w(1).visuell_nachfolger = 0;
    Wettbewerb_Visuell_Vertikal_Anz(w(1).id, &ebenen, &ebene);
    EXPECT_EQ(ebenen, 4);
    EXPECT_EQ(ebene, 0);
    EXPECT_EQ(protokoll_mit("Counter-Overflow #1!"), 1);
}

TEST_F(Liga_Test, ValuesFollowTheLevelAndTheLeagueSize)
{
    system({0, 1});
    w(1).wichtig = 40;
    // 75 % of a value of 1000, 40 % of it following the level: 600 + 400 * 75 / 100.
    EXPECT_EQ(Wettbewerb_Wert_Nach_Ligastufe(205, 1000, 40), 900);
    EXPECT_EQ(Wettbewerb_Wert_Nach_Ligastufe(999, 1000, 40), 1000);
    // 18 teams: 90 % with the share, 10 % without; no league: unchanged.
    EXPECT_EQ(Wettbewerb_Wert_Nach_Teamzahl(205, 1000, 1), 900);
    EXPECT_EQ(Wettbewerb_Wert_Nach_Teamzahl(205, 1000, 0), 100);
    EXPECT_EQ(Wettbewerb_Wert_Nach_Teamzahl(999, 1000, 1), 1000);
    // 70 % level and 30 % importance of the league.
    EXPECT_EQ(Wettbewerb_Team_Liga_Wert(205), (75 * 70 + 40 * 30) / 100);
    EXPECT_EQ(Wettbewerb_Team_Liga_Wert(999), 100);
    Wettbewerb_Free();
    EXPECT_EQ(Wettbewerb_Team_Liga_Wert(205), -1);
}

TEST_F(Liga_Test, AMatchdayMattersByImportanceProgressAndLevel)
{
    // A league of 18 at its first matchday, WICHTIG 50, on level 0 of at least four:
    // r = 50 * 100 / 112 = 44, d = 25, e = 88 + (88 - 100) * 88 / 100 = 78.
    system({0});
    w(0).wichtig = 50;
    EXPECT_EQ(Wettbewerb_Spieltag_Wichtigkeit(w(0).id, 0), 78);
    // Late in the season the progress bonus raises it: matchday 33 of 34, bonus 9.
    EXPECT_EQ(Wettbewerb_Spieltag_Wichtigkeit(w(0).id, 33), 88 + (2 * (59 * 100 / 112) - 100) * 88 / 100);
    // -1 and a matchday past the last take the current one.
    w(0).spieltag = 33;
    EXPECT_EQ(Wettbewerb_Spieltag_Wichtigkeit(w(0).id, -1), Wettbewerb_Spieltag_Wichtigkeit(w(0).id, 33));
    EXPECT_EQ(Wettbewerb_Spieltag_Wichtigkeit(w(0).id, 90), Wettbewerb_Spieltag_Wichtigkeit(w(0).id, 33));
    // A second round of three matchdays after a first of ten: the progress index is capped.
    anlegen(1, 8, 0, 10);
    anlegen(2, 4, WETTBEWERB_KO_SYSTEM, 3);
    w(1).naechste_runde = 2;
    w(2).vorige_runde = 1;
    w(2).wichtig = 50;
    EXPECT_EQ(Wettbewerb_Spieltag_Wichtigkeit(w(2).id, 0), 88 + (2 * ((50 + 12) * 100 / 112) - 100) * 88 / 100);
    EXPECT_EQ(Wettbewerb_Spieltag_Wichtigkeit(999, 0), 0);
}

TEST_F(Liga_Test, ATeamsPairingsChainAndImportance)
{
    // A league of four (6 matchdays) and a cup of four; team 2 plays in both.
    Wettbewerb_Struktur& liga = anlegen(0, 4, 0, 6);
    liga.wichtig = 80;
    Wettbewerb_Struktur& pokal = anlegen(1, 4, WETTBEWERB_KO_SYSTEM, 2);
    pokal.wichtig = 20;
    Wettbewerb_Spielplan_Muster();
    for (int t = 1; t <= 4; ++t) liga.teilnehmer[t - 1] = static_cast<int16_t>(t);
    liga.anzahl_teilnehmer = 4;
    // In a league the current matchday and the next count: 2 of 6 matchdays.
    int anteil = -1;
    EXPECT_TRUE(Wettbewerb_Team_In_Paarungen(liga.id, 2, 0, &anteil));
    EXPECT_EQ(anteil, 2 * 100 / 6);
    EXPECT_FALSE(Wettbewerb_Team_In_Paarungen(liga.id, 9, 0, &anteil));
    EXPECT_EQ(anteil, 0);
    EXPECT_TRUE(Wettbewerb_Team_In_Paarungen(liga.id, 3, 1, nullptr)); // entered in the root
    // Importance: the league counts with half its WICHTIG, the cup (below 30) not at all.
    int anzahl = 0, gewichtet = 0;
    EXPECT_EQ(Wettbewerb_Team_Wichtigkeit(2, 0, &anzahl, &gewichtet), 40);
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(gewichtet, 33 * 80 / 100);
    // Still taking part: the league's every matchday lies ahead.
    int erreicht = 0, kette = 0;
    EXPECT_TRUE(Wettbewerb_Team_Noch_Dabei(liga.id, 2, &anteil, &erreicht, &kette, 1));
    EXPECT_EQ(kette, 6);
    EXPECT_EQ(erreicht, 6);
    EXPECT_EQ(anteil, 100);
    EXPECT_FALSE(Wettbewerb_Team_Noch_Dabei(liga.id, 9, &anteil, nullptr, nullptr, 1));
    EXPECT_EQ(Wettbewerb_Team_Wichtigkeit(2, 1, nullptr, nullptr), 40);
    // A human club in the competition.
    EXPECT_FALSE(Wettbewerb_Hat_Manager_Team(liga.id));
}

TEST_F(Liga_Test, DisplayFlagsBelongToTheChain)
{
    anlegen(0, 4, 0, 6);
    anlegen(1, 4, 0, 6);
    anlegen(2, 4, WETTBEWERB_KO_SYSTEM, 2);
    anlegen(3, 4, 0, 6);
    for (int i : {0, 1, 2}) w(i).wurzel = 0;
    Wettbewerb_Set_Anzeige_Flag(w(2).id, 5, 8);
    for (int i : {0, 1, 2}) EXPECT_EQ(Wettbewerb_Get_Anzeige_Flag(w(i).id, 5), 1) << i;
    EXPECT_EQ(Wettbewerb_Get_Anzeige_Flag(w(3).id, 5), 0);
    EXPECT_EQ(Wettbewerb_Get_Anzeige_Flag(w(1).id, 4), 0);
    Wettbewerb_Set_Anzeige_Flag(w(1).id, 2, 2);
    EXPECT_EQ(Wettbewerb_Get_Anzeige_Flag(w(2).id, 2), 1);
    Wettbewerb_Set_Anzeige_Flag(w(0).id, 2, 2);
    EXPECT_EQ(Wettbewerb_Get_Anzeige_Flag(w(2).id, 2), 0);
    Wettbewerb_Set_Anzeige_Flag(w(0).id, 5, 4);
    EXPECT_EQ(Wettbewerb_Get_Anzeige_Flag(w(1).id, 5), 0);
    Wettbewerb_Set_Anzeige_Flag(w(0).id, 5, 1); // not an action
    EXPECT_EQ(Wettbewerb_Get_Anzeige_Flag(w(1).id, 5), 0);
    EXPECT_EQ(Wettbewerb_Get_Anzeige_Flag(w(0).id, 6), 0);
}

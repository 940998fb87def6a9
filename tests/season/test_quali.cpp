// The qualification network: places of a league or of parallel groups sent on along
// their lines, pooled places with a count, the carry of places that cannot be used,
// teams that qualify twice, full targets, and the queries of the places' targets.
#include "wettbewerb_welt.h"

#include "club/manager.h"
#include "club/team.h"
#include "platform/sortmisch.h"
#include "platform/w32_memory.h"
#include "season/wettbewerb_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Record indexes in file order.
enum { LIGA, OBEN, UNTEN, POKAL, HOCH, TIEF, GA, GB, GC, GD, RUNDE2, M1, M2, M3, M4, M5, M6, ZWISCHEN, VOLL, VOLL2 };

const std::string QUALI_WETTBEWERBE = Wettbewerb_Welt::crlf({
    "VERSION 201",
    // Places 1 and 2 to the cup, 1 to 3 up, 4 down; the best to the important
    // competition, the first two to the lesser one of the same family.
    "NEUER_WETTBEWERB", "IDENTIFIKATION LIGA", "NAME Liga", "TEAMS 5", "BASISLIGA JA", "LAND 1",
    "QUALI_FUER POKAL,POKAL", "QUALI_FUER OBEN,OBEN,OBEN,NIX,UNTEN", "QUALI_FUER HOCH", "QUALI_FUER TIEF,TIEF",
    "NEUER_WETTBEWERB", "IDENTIFIKATION OBEN", "NAME Oben", "TEAMS 6", "BASISLIGA JA", "LAND 1",
    "NEUER_WETTBEWERB", "IDENTIFIKATION UNTEN", "NAME Unten", "TEAMS 6", "BASISLIGA JA", "LAND 1",
    "NEUER_WETTBEWERB", "IDENTIFIKATION POKAL", "NAME Pokal", "TEAMS 8", "MODUS KO_SYSTEM", "LAND 1",
    "NEUER_WETTBEWERB", "IDENTIFIKATION HOCH", "NAME Hoch", "TEAMS 8", "MODUS KO_SYSTEM", "WICHTIG 80",
    "SUPER_ART EUROPA",
    "NEUER_WETTBEWERB", "IDENTIFIKATION TIEF", "NAME Tief", "TEAMS 8", "MODUS KO_SYSTEM", "WICHTIG 50",
    "SUPER_ART EUROPA",
    // Four groups whose first two go on to the next round.
    "NEUER_WETTBEWERB", "IDENTIFIKATION GA", "NAME Gruppen", "TEAMS 4", "PARALLELGRUPPE GB",
    "NACHFOLGERUNDE RUNDE2", "QUALI_FUER RUNDE2,RUNDE2", "SUPER_ART GRUPPEN",
    "NEUER_WETTBEWERB", "IDENTIFIKATION GB", "TEAMS 4", "PARALLELGRUPPE GC", "NACHFOLGERUNDE RUNDE2",
    "QUALI_FUER RUNDE2,RUNDE2",
    "NEUER_WETTBEWERB", "IDENTIFIKATION GC", "TEAMS 4", "PARALLELGRUPPE GD", "NACHFOLGERUNDE RUNDE2",
    "QUALI_FUER RUNDE2,RUNDE2",
    "NEUER_WETTBEWERB", "IDENTIFIKATION GD", "TEAMS 4", "NACHFOLGERUNDE RUNDE2", "QUALI_FUER RUNDE2,RUNDE2",
    "NEUER_WETTBEWERB", "IDENTIFIKATION RUNDE2", "NAME Runde", "TEAMS 8", "MODUS KO_SYSTEM", "SUPER_ART GRUPPEN",
    // Six groups whose four best third-placed teams go on.
    "NEUER_WETTBEWERB", "IDENTIFIKATION M1", "NAME Misch", "TEAMS 4", "PARALLELGRUPPE M2",
    "QUALIFIKANTEN_MISCHEN JA", "WEITERKOMM_ANZ 4", "QUALI_FUER NIX,NIX,ZWISCHEN",
    "NEUER_WETTBEWERB", "IDENTIFIKATION M2", "TEAMS 4", "PARALLELGRUPPE M3",
    "NEUER_WETTBEWERB", "IDENTIFIKATION M3", "TEAMS 4", "PARALLELGRUPPE M4",
    "NEUER_WETTBEWERB", "IDENTIFIKATION M4", "TEAMS 4", "PARALLELGRUPPE M5",
    "NEUER_WETTBEWERB", "IDENTIFIKATION M5", "TEAMS 4", "PARALLELGRUPPE M6",
    "NEUER_WETTBEWERB", "IDENTIFIKATION M6", "TEAMS 4",
    "NEUER_WETTBEWERB", "IDENTIFIKATION ZWISCHEN", "NAME Zwischen", "TEAMS 8", "MODUS KO_SYSTEM",
    // A target of two groups of one place each.
    "NEUER_WETTBEWERB", "IDENTIFIKATION VOLL", "NAME Voll", "TEAMS 1", "MODUS KO_SYSTEM", "PARALLELGRUPPE VOLL2",
    "NEUER_WETTBEWERB", "IDENTIFIKATION VOLL2", "TEAMS 1", "MODUS KO_SYSTEM",
});

struct Quali_Test : Wettbewerb_Welt {
    void SetUp() override
    {
        Wettbewerb_Welt::SetUp();
        ASSERT_EQ(Team_Arrays_Anlegen(41, 41, 0), 1);
        ASSERT_EQ(lesen(QUALI_WETTBEWERBE), 1);
        ASSERT_TRUE(boxen().empty()) << boxen().front();
        SortMisch_Zufall(0, 1);
    }

    // The final order of a finished round (place 1 first) with falling place values
    // unless they are given.
    static void abschluss(int i, std::vector<int> teams, std::vector<int> werte = {})
    {
        for (size_t p = 0; p < teams.size(); ++p) {
            w(i).reihenfolge[p] = static_cast<int16_t>(teams[p]);
            w(i).platz_wert[p] = werte.empty() ? 1000 - static_cast<int>(p) : werte[p];
        }
    }
    static std::vector<int> eingetragen(int i)
    {
        return std::vector<int>(w(i).teilnehmer, w(i).teilnehmer + w(i).anzahl_teilnehmer);
    }
    static std::vector<int> sortiert(std::vector<int> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
    static void eintragen(int i, int team, int herkunft)
    {
        const int k = w(i).anzahl_teilnehmer++;
        w(i).teilnehmer[k] = static_cast<int16_t>(team);
        w(i).herkunft[k] = herkunft;
    }
};

} // namespace

TEST_F(Quali_Test, ALeaguesPlacesGoToTheCupUpDownAndToTheMoreImportantOfTwoCompetitions)
{
    abschluss(LIGA, {1, 2, 3, 4, 5});
    Wettbewerb_Neuronales_System(&w(LIGA));
    EXPECT_EQ(w(LIGA).abschluss, 1);
    EXPECT_EQ(eingetragen(POKAL), (std::vector<int>{1, 2}));
    EXPECT_EQ(eingetragen(OBEN), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(eingetragen(UNTEN), (std::vector<int>{5}));
    EXPECT_EQ(w(POKAL).herkunft[0], LIGA);
    // The champion plays the important competition; its place in the lesser one of the
    // family moves on to the next places of the line.
    EXPECT_EQ(eingetragen(HOCH), (std::vector<int>{1}));
    EXPECT_EQ(eingetragen(TIEF), (std::vector<int>{2, 3}));
    EXPECT_EQ(protokoll_mit("Fehler in neuronalem System"), 0);
}

TEST_F(Quali_Test, ATeamEnteredInALesserCompetitionLeavesItForAMoreImportantOneAndTheNextTakesItsPlace)
{
    // Team 1 came into the lesser competition from the second league; the league below
    // sends it to the important one.
    abschluss(UNTEN, {9, 1, 7, 8, 6, 10});
    eintragen(TIEF, 1, UNTEN);
    eintragen(TIEF, 11, UNTEN);
    EXPECT_FALSE(Wettbewerb_Doppelte_Quali(HOCH, 1, 1, 1));
    // Team 9 is not entered anywhere in the family: it takes the entry, whose origin stays.
    EXPECT_EQ(eingetragen(TIEF), (std::vector<int>{9, 11}));
    EXPECT_EQ(w(TIEF).herkunft[0], UNTEN);
    // The other way round the team stays where it is.
    eintragen(HOCH, 12, UNTEN);
    EXPECT_TRUE(Wettbewerb_Doppelte_Quali(TIEF, 12, 1, 1));
    EXPECT_EQ(eingetragen(HOCH), (std::vector<int>{12}));
    // Without an origin to replace it from, the entry goes and the later ones move up.
    w(TIEF).herkunft[1] = -1;
    EXPECT_FALSE(Wettbewerb_Doppelte_Quali(HOCH, 11, 1, 1));
    EXPECT_EQ(eingetragen(TIEF), (std::vector<int>{9}));
    // A team that stands nowhere goes.
    EXPECT_FALSE(Wettbewerb_Doppelte_Quali(HOCH, 30, 1, 1));
}

TEST_F(Quali_Test, EachOfFourGroupsSendsItsFirstTwoToTheNextRound)
{
    abschluss(GA, {1, 2, 3, 4});
    abschluss(GB, {5, 6, 7, 8});
    abschluss(GC, {9, 10, 11, 12});
    abschluss(GD, {13, 14, 15, 16});
    Wettbewerb_Neuronales_System(&w(GA));
    EXPECT_EQ(sortiert(eingetragen(RUNDE2)), (std::vector<int>{1, 2, 5, 6, 9, 10, 13, 14}));
    for (int g : {GA, GB, GC, GD}) EXPECT_EQ(w(g).abschluss, 1) << g;
    EXPECT_EQ(Wettbewerb_Freie_Plaetze(&w(RUNDE2)), 0);
}

TEST_F(Quali_Test, PooledPlacesSendTheBestThirdPlacedTeamsUpToTheCount)
{
    // The third places with their place values: 23 and 63 are the weakest.
    const int werte[6] = {50, 20, 70, 90, 60, 10};
    for (int g = 0; g < 6; ++g) {
        const int basis = 10 * (g + 1);
        abschluss(M1 + g, {basis + 1, basis + 2, basis + 3, basis + 4}, {900, 800, werte[g], 5});
    }
    Wettbewerb_Neuronales_System(&w(M1));
    EXPECT_EQ(sortiert(eingetragen(ZWISCHEN)), (std::vector<int>{13, 33, 43, 53}));
}

TEST_F(Quali_Test, AFullTargetTakesNoTeamAndTheSearchForAFreeGroupEnds)
{
    w(VOLL).teams = w(VOLL2).teams = 1;
    eintragen(VOLL2, 7, -1);
    // The designated group is full: the other one takes the team. Club 3 has a human
    // manager, so the group is shown to the players.
    Team_Manager[3] = static_cast<Manager_Struktur*>(W32_Memory_H_Alloc_Fill(sizeof(Manager_Struktur), "test", 0));
    Team_Qualifiziert(&w(LIGA), &w(VOLL2), VOLL2, 3);
    W32_Memory_H_Free(Team_Manager[3]);
    Team_Manager[3] = nullptr;
    EXPECT_EQ(eingetragen(VOLL), (std::vector<int>{3}));
    EXPECT_EQ(w(VOLL).herkunft[0], LIGA);
    EXPECT_EQ(w(VOLL).anzeige_45 & 2, 2);
    EXPECT_EQ(w(VOLL2).anzeige_45 & 2, 0);
    EXPECT_EQ(Wettbewerb_Freie_Plaetze(&w(VOLL2)), 0);
    // Both full: nothing is entered, and the network goes on with the other lines.
    Team_Qualifiziert(&w(LIGA), &w(VOLL), -1, 4);
    EXPECT_EQ(protokoll_mit("Team_Qualifiziert: kein Platz mehr!"), 1);
    EXPECT_EQ(eingetragen(VOLL), (std::vector<int>{3}));
    EXPECT_EQ(eingetragen(VOLL2), (std::vector<int>{7}));
    for (int i = 0; i < 2; ++i) w(LIGA).quali_ziele[0][i] = VOLL;
    abschluss(LIGA, {1, 2, 3, 4, 5});
    Wettbewerb_Neuronales_System(&w(LIGA));
    EXPECT_EQ(eingetragen(VOLL), (std::vector<int>{3}));
    EXPECT_EQ(eingetragen(OBEN), (std::vector<int>{1, 2, 3}));
}

TEST_F(Quali_Test, TeamZeroStandsForAnyClubNotYetInTheFamily)
{
    // Every club but 17 stands in the family already.
    w(TIEF).teams = 128;
    for (int t = 1; t <= 40; ++t)
        if (t != 17) eintragen(TIEF, t, -1);
    Team_Qualifiziert(&w(LIGA), &w(HOCH), -1, 0);
    EXPECT_EQ(eingetragen(HOCH), (std::vector<int>{17}));
    EXPECT_EQ(protokoll_mit("e:Team 0 eingetragen"), 1);
    // With no club left the place stays empty rather than holding team 0.
    Team_Qualifiziert(&w(LIGA), &w(HOCH), -1, 0);
    EXPECT_EQ(eingetragen(HOCH), (std::vector<int>{17}));
}

TEST_F(Quali_Test, ThePlacesTargetsAreAskedLineByLine)
{
    const int32_t* z = Get_Qualifikanten(w(LIGA).id, 0);
    EXPECT_EQ((std::vector<int>(z, z + 6)),
              (std::vector<int>{w(POKAL).id, w(OBEN).id, w(HOCH).id, w(TIEF).id, -1, -1}));
    // The lines end at the first without a target of the place.
    z = Get_Qualifikanten(w(LIGA).id, 2);
    EXPECT_EQ((std::vector<int>(z, z + 6)), (std::vector<int>{-1, -1, -1, -1, -1, -1}));
    z = Get_Qualifikanten(w(LIGA).id, 1);
    EXPECT_EQ((std::vector<int>(z, z + 3)), (std::vector<int>{w(POKAL).id, w(OBEN).id, -1}));
    for (int platz : {-1, 5}) EXPECT_EQ(Get_Qualifikanten(w(LIGA).id, platz)[0], -1) << platz;
    EXPECT_EQ(Get_Qualifikanten(999, 0)[0], -1);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    EXPECT_EQ(Get_Qualifikanten(w(LIGA).id, 0)[0], -1);
    EXPECT_EQ(protokoll_mit("Cl: Wettbewerb Get_Qualifikanten"), 1);
}

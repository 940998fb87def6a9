// What the game asks the competitions: the active ones and their roots, a
// competition's teams, the team's competition, the international test, names and
// round names, the info record, yellow-card bans and the walks through a league system.
#include "wettbewerb_welt.h"
#include "season/kalender_test.h"
#include "season/wettbewerb_test.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Record indexes of the fixture; ids are 50 + index.
enum { LIGA, LIGA_B, POKAL, EURO, GRA, GRB, ENDE, WM, ALLE4, QUOTE, NULLRUNDE, ZWEITE, DFB };
int id(int i) { return 50 + i; }

const std::string FIXTURE = Wettbewerb_Welt::crlf({
    "VERSION 201",
    "NEUER_WETTBEWERB", "IDENTIFIKATION LIGA", "NAME Liga", "TEAMS 4", "BASISLIGA JA", "LAND 1",
    "VISUELL_NACHFOLGER LIGA_B", "STARTTEILNEHMER 4,5,6,7", "GRAFIK_NUMMER 12", "KALENDER_POSITION 60",
    "NEUER_WETTBEWERB", "IDENTIFIKATION LIGA_B", "NAME \"Liga B\"", "TEAMS 4", "BASISLIGA JA", "LAND 1",
    "STARTTEILNEHMER 12,15,16,17",
    "NEUER_WETTBEWERB", "IDENTIFIKATION POKAL", "NAME Pokal", "TEAMS 4", "MODUS KO_SYSTEM", "LAND 1",
    "STARTTEILNEHMER 4,5,6,7", "RUNDENTEXT HALBFINALE", "RUNDENTEXT FINALE",
    "NEUER_WETTBEWERB", "IDENTIFIKATION EURO", "NAME Euro", "TEAMS 4", "MODUS KO_SYSTEM", "STARTTEILNEHMER 4,8",
    "NEUER_WETTBEWERB", "IDENTIFIKATION GRA", "NAME Cup", "GRUPPEN_NAME \"Gruppe A\"", "TEAMS 4",
    "PARALLELGRUPPE GRB", "NACHFOLGERUNDE ENDE", "STARTTEILNEHMER 4,5,8,9",
    "NEUER_WETTBEWERB", "IDENTIFIKATION GRB", "GRUPPEN_NAME \"Gruppe B\"", "TEAMS 4", "NACHFOLGERUNDE ENDE",
    "STARTTEILNEHMER 6,7,10,11",
    "NEUER_WETTBEWERB", "IDENTIFIKATION ENDE", "NAME Endspiel", "TEAMS 2", "MODUS KO_SYSTEM",
    "NEUER_WETTBEWERB", "IDENTIFIKATION WM", "NAME WM", "TEAMS 2", "MODUS KO_SYSTEM", "STARTTEILNEHMER 13,14",
    "NEUER_WETTBEWERB", "IDENTIFIKATION ALLE4", "NAME Alle4", "TEAMS 2", "MODUS KO_SYSTEM", "ALLE_X_JAHRE 4",
    "STARTJAHR 1", "STARTTEILNEHMER 4,8",
    "NEUER_WETTBEWERB", "IDENTIFIKATION QUOTE", "NAME Quote", "TEAMS 2", "MODUS KO_SYSTEM", "QUALI_LAND 2,1",
    "STARTTEILNEHMER 4,5", "ERSTE_GELBSPERRE 2", "INTERVALL_GELBSPERRE 3",
    "NEUER_WETTBEWERB", "IDENTIFIKATION NULLRUNDE", "NAME Leer", "TEAMS 4", "SPIELTAGE 0", "NACHFOLGERUNDE ZWEITE",
    "NEUER_WETTBEWERB", "IDENTIFIKATION ZWEITE", "NAME Zweite", "TEAMS 4", "STARTTEILNEHMER 4,8",
    "NEUER_WETTBEWERB", "IDENTIFIKATION DFB", "NAME DFB-Pokal2", "GRUPPEN_NAME Nord", "TEAMS 2", "MODUS KO_SYSTEM",
    "STARTTEILNEHMER 4,5",
});

struct Abfrage_Test : Wettbewerb_Welt {
    void SetUp() override
    {
        Wettbewerb_Welt::SetUp();
        // Country teams 1..3; clubs 4..7 and 12, 15..17 of nation 1, 8..11 of nation 2;
        // national teams 13 and 14 of countries 3 and 2.
        teams({1, 2, 3, 1, 1, 1, 1, 2, 2, 2, 2, 1, -3, -2, 1, 1, 1});
        ASSERT_EQ(lesen(FIXTURE), 1);
        ASSERT_TRUE(boxen().empty()) << boxen().front();
    }

    static std::vector<int> aktive(int basis_aus, int international)
    {
        int ids[WETTBEWERB_ANZAHL];
        const int n = Wettbewerb_Aktive_Wettbewerbe(ids, basis_aus, international);
        return std::vector<int>(ids, ids + n);
    }
    static std::vector<int> von_land(int land, int nur_basisligen)
    {
        int ids[WETTBEWERB_ANZAHL];
        const int n = Wettbewerb_Wettbewerbe_Von_Land(land, ids, nur_basisligen);
        return std::vector<int>(ids, ids + n);
    }
    static std::vector<int> teams_von(int wettbewerb, int (*f)(int, int*) = Wettbewerb_Get_Teams)
    {
        int t[WETTBEWERB_ANZAHL];
        const int n = f(wettbewerb, t);
        return n < 0 ? std::vector<int>{n} : std::vector<int>(t, t + n);
    }
};

} // namespace

TEST_F(Abfrage_Test, ActiveCompetitionsAreListedByTheRootOfTheirChain)
{
    // The groups and their final are one competition, named by the first group; the
    // empty round is skipped to the round after it; Alle4 is not played in season 0.
    EXPECT_EQ(aktive(-1, -1),
              (std::vector<int>{id(LIGA), id(LIGA_B), id(POKAL), id(EURO), id(GRA), id(WM), id(QUOTE), id(ZWEITE), id(DFB)}));
    EXPECT_EQ(aktive(1, -1),
              (std::vector<int>{id(POKAL), id(EURO), id(GRA), id(WM), id(QUOTE), id(ZWEITE), id(DFB)}));
    EXPECT_EQ(aktive(-1, 1), (std::vector<int>{id(EURO), id(GRA), id(QUOTE)}));
    EXPECT_EQ(von_land(1, 0), (std::vector<int>{id(LIGA), id(LIGA_B), id(POKAL)}));
    EXPECT_EQ(von_land(1, 1), (std::vector<int>{id(LIGA), id(LIGA_B)}));
    EXPECT_EQ(Wettbewerb_Wettbewerbe_Von_Land(2, nullptr, 1), 0);

    // In record order, one after the other; every fourth season from season 1 for Alle4.
    std::vector<int> folge;
    for (int w = Wettbewerb_Erste_Aktive(); w != -1; w = Wettbewerb_Naechste_Aktive(-1)) folge.push_back(w);
    EXPECT_EQ(folge, (std::vector<int>{50, 51, 52, 53, 54, 55, 56, 57, 59, 61, 62}));
    EXPECT_EQ(Wettbewerb_Naechste_Aktive(id(GRB)), id(ENDE));
    for (int saison : {1, 5, 9}) {
        Kalender_Set_Saison(saison);
        EXPECT_EQ(Wettbewerb_Naechste_Aktive(id(WM)), id(ALLE4)) << saison;
    }
    for (int saison : {2, 3, 4, 6}) {
        Kalender_Set_Saison(saison);
        EXPECT_EQ(Wettbewerb_Naechste_Aktive(id(WM)), id(QUOTE)) << saison;
    }
}

TEST_F(Abfrage_Test, ACompetitionsTeamsComeFromItsSlotsOnceItHasStarted)
{
    // Not started: the entered teams.
    EXPECT_EQ(teams_von(id(POKAL)), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(teams_von(999), (std::vector<int>{-1}));
    w(POKAL).slot_teams[0] = 9;
    w(POKAL).slot_teams[1] = 4;
    w(POKAL).slot_teams[2] = -1;
    EXPECT_EQ(teams_von(id(POKAL)), (std::vector<int>{9, 4}));
    // Every round and group of the chain, each team once.
    EXPECT_EQ(teams_von(id(ENDE), Wettbewerb_Get_System_Teams), (std::vector<int>{4, 5, 8, 9, 6, 7, 10, 11}));

    // A team's competition: slots first, then entrants, base leagues when asked; never
    // the transfer market.
    EXPECT_EQ(Wettbewerb_Von_Team(9, 0), id(POKAL));
    EXPECT_EQ(Wettbewerb_Von_Team(8, 0), id(EURO));
    EXPECT_EQ(Wettbewerb_Von_Team(4, 1), id(LIGA));
    EXPECT_EQ(Wettbewerb_Von_Team(17, 0), id(LIGA_B));
    EXPECT_EQ(Wettbewerb_Von_Team(10, 1), -1);
    EXPECT_EQ(Wettbewerb_Von_Team(0, 0), -1);
    EXPECT_EQ(Wettbewerb_Team_Slot(&w(POKAL), 4), 1);
    EXPECT_EQ(Wettbewerb_Team_Slot(&w(POKAL), 5), -1);
}

TEST_F(Abfrage_Test, ACompetitionIsInternationalWhenClubsOfSeveralNationsOrQuotasMeetInIt)
{
    struct Fall {
        int index, erwartet;
    } faelle[] = {
        {LIGA, 0},      // a base league
        {POKAL, 0},     // clubs of one nation
        {EURO, 1},      // clubs of two nations
        {ENDE, 1},      // answered by the root of its chain, the first group
        {GRB, 1},       // the same
        {WM, 0},        // national teams do not count
        {QUOTE, 1},     // country quotas
        {NULLRUNDE, 0}, // no matchdays
        {ZWEITE, 0},    // its root has no matchdays
        {ALLE4, 0},     // not played this season
    };
    for (const Fall& f : faelle) EXPECT_EQ(Wettbewerb_Ist_International(id(f.index)), f.erwartet) << f.index;
    Kalender_Set_Saison(1);
    EXPECT_EQ(Wettbewerb_Ist_International(id(ALLE4)), 1);
    // The slots decide once a competition has started.
    for (int s = 0; s < 4; ++s) w(POKAL).slot_teams[s] = static_cast<int16_t>(s == 3 ? 8 : 4 + s);
    EXPECT_EQ(Wettbewerb_Ist_International(id(POKAL)), 1);
    EXPECT_EQ(Wettbewerb_Ist_International(999), 0);
}

TEST_F(Abfrage_Test, RootsNamesAndTheInfoRecord)
{
    EXPECT_EQ(Wettbewerb_Get_Wurzel(id(ENDE)), id(GRA));
    EXPECT_EQ(Wettbewerb_Get_Wurzel(id(GRB)), id(GRA));
    EXPECT_EQ(Wettbewerb_Get_Wurzel(id(ZWEITE)), id(ZWEITE));
    EXPECT_EQ(Wettbewerb_Get_Wurzel(id(POKAL)), id(POKAL));
    EXPECT_EQ(Wettbewerb_Get_Wurzel(999), -1);
    EXPECT_EQ(w(ENDE).wurzel, GRA);

    EXPECT_STREQ(Wettbewerb_Get_Name(id(DFB), 1), "Deutscher Pokal, Nord");
    EXPECT_STREQ(Wettbewerb_Get_Name(id(DFB), 0), "Deutscher Pokal");
    EXPECT_STREQ(Wettbewerb_Get_Name(id(GRB), 1), "Cup, Gruppe B");
    EXPECT_STREQ(Wettbewerb_Get_Name(999, 1), "");
    EXPECT_STREQ(Wettbewerb_Get_Alias(id(LIGA_B)), "LIGA_B");
    EXPECT_STREQ(Wettbewerb_Get_Gruppen_Name(id(GRA)), "Gruppe A");
    int position = 0;
    EXPECT_EQ(Wettbewerb_Get_Grafik_Nummer(id(LIGA), &position), 12);
    EXPECT_EQ(position, 60);
    EXPECT_EQ(Wettbewerb_Get_Grafik_Nummer(999, nullptr), -1);

    // Round names: the options screen's texts; a matchday without one is numbered.
    const char* alt_finale = Screen_Texte[TEXT_OPTIONEN_SCREEN][43];
    const char* alt_spieltag = Screen_Texte[TEXT_KALENDER_SCREEN][20];
    Screen_Texte[TEXT_OPTIONEN_SCREEN][43] = "Finale";
    Screen_Texte[TEXT_KALENDER_SCREEN][20] = ". Spieltag";
    const std::string finale = Wettbewerb_Spieltag_Name(id(POKAL), 1, 0);
    const std::string sechster = Wettbewerb_Spieltag_Name(id(POKAL), 5, -1);
    w(POKAL).spieltag = 1;
    const std::string aktuell = Wettbewerb_Spieltag_Name(id(POKAL), -1, -1);
    Screen_Texte[TEXT_OPTIONEN_SCREEN][43] = alt_finale;
    Screen_Texte[TEXT_KALENDER_SCREEN][20] = alt_spieltag;
    EXPECT_EQ(finale, "Finale");
    EXPECT_EQ(sechster, "6. Spieltag");
    EXPECT_EQ(aktuell, "Finale");
    EXPECT_STREQ(Wettbewerb_Spieltag_Name(999, 0, 0), "");

    EXPECT_EQ(Wettbewerb_Get_Info(999), nullptr);
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(id(ENDE));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->teams, 2);
    EXPECT_EQ(info->spieltage, 1);
    EXPECT_EQ(info->wurzel_id, id(GRA));
    EXPECT_EQ(info->flags, static_cast<int32_t>(WETTBEWERB_KO_SYSTEM | WETTBEWERB_ELFMETERSCHIESSEN));
    EXPECT_EQ(info->halbzeit_laenge, 45);
    EXPECT_EQ(info->best_of, 1);
    EXPECT_EQ(info->ausrichter, -1);
    info = Wettbewerb_Get_Info(id(LIGA));
    EXPECT_EQ(info->land, 1);
    EXPECT_EQ(info->grafik, 12);
    EXPECT_EQ(info->basisliga, 1);
    EXPECT_EQ(info->flags, 0);
    // The friendly matches are reported as a knock-out competition.
    Wettbewerb_Set_Freundschaftsspiele(id(LIGA));
    EXPECT_TRUE(Wettbewerb_Ist_Freundschaftsspiele(id(LIGA)));
    EXPECT_EQ(Wettbewerb_Get_Info(id(LIGA))->flags, static_cast<int32_t>(WETTBEWERB_KO_SYSTEM));
}

TEST_F(Abfrage_Test, YellowCardsTurnIntoBansAtTheFirstCountAndEveryIntervalAfterIt)
{
    for (int karten : {3, 103, 203}) EXPECT_TRUE(Wettbewerb_Ist_Gelbsperre(id(LIGA), karten)) << karten;
    for (int karten : {0, 2, 4, 100, 102}) EXPECT_FALSE(Wettbewerb_Ist_Gelbsperre(id(LIGA), karten)) << karten;
    for (int karten : {2, 5, 8}) EXPECT_TRUE(Wettbewerb_Ist_Gelbsperre(id(QUOTE), karten)) << karten;
    EXPECT_FALSE(Wettbewerb_Ist_Gelbsperre(id(QUOTE), 3));
    EXPECT_FALSE(Wettbewerb_Ist_Gelbsperre(999, 3));
}

TEST_F(Abfrage_Test, LeagueSystemsAreWalkedDownAndAcrossTheirScheduledRows)
{
    EXPECT_EQ(Wettbewerb_Hierarchie_Spitze(id(LIGA_B)), id(LIGA));
    EXPECT_EQ(Wettbewerb_Hierarchie_Naechste(), id(LIGA_B));
    EXPECT_EQ(Wettbewerb_Hierarchie_Naechste(), -1);
    // Links in a circle (a broken file or save) end the walk down.
    w(LIGA_B).visuell_nachfolger = LIGA;
    int schritte = 0;
    for (int e = Wettbewerb_Hierarchie_Spitze(id(LIGA)); e != -1 && schritte < 1000; e = Wettbewerb_Hierarchie_Naechste())
        ++schritte;
    EXPECT_LE(schritte, WETTBEWERB_ANZAHL);
    w(LIGA_B).visuell_nachfolger = -1;
    // A row counts only its scheduled records; unscheduled, a record stands alone.
    EXPECT_EQ(Visuell_Horizontal(id(GRB)), id(GRB));
    EXPECT_EQ(Hierarchien(), -1);
    w(GRA).kalender_id = 3;
    w(GRB).kalender_id = 3;
    EXPECT_EQ(Visuell_Horizontal(id(GRB)), id(GRA));
    EXPECT_EQ(Hierarchien(), id(GRB));
    EXPECT_EQ(Hierarchien(), -1);
    EXPECT_EQ(Wettbewerb_Index_Nach_Kalender_Id(3), GRA);
    EXPECT_EQ(Wettbewerb_Nach_Kalender_Id(3), id(GRA));
    EXPECT_EQ(Wettbewerb_Get_Kalender_Id(id(POKAL)), -1);

    // The editor inserts a record before the groups: links from there on move down.
    Wettbewerb_Indizes_Verschieben(GRA, 1);
    EXPECT_EQ(w(GRA).naechste_gruppe, GRB + 1);
    EXPECT_EQ(w(GRA).naechste_runde, ENDE + 1);
    EXPECT_EQ(w(GRB).vorige_gruppe, GRA + 1);
    EXPECT_EQ(w(LIGA).visuell_nachfolger, LIGA_B);
    EXPECT_EQ(w(NULLRUNDE).naechste_runde, ZWEITE + 1);
}

// A mark is found wherever it stands: every entry of a step of the search, places deep in
// the lists, the last one, and in records with no competition as well.
TEST_F(Abfrage_Test, AMarkIsClearedWhereverItStands)
{
    constexpr int N = WETTBEWERB_QUALI_LISTEN * WETTBEWERB_MAX_TEAMS;
    const int stellen[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 255, 383, N - 16, N - 1};
    for (int satz : {static_cast<int>(LIGA), static_cast<int>(DFB), 150, WETTBEWERB_ANZAHL - 1})
        for (int stelle : stellen) {
            SCOPED_TRACE(testing::Message() << "record " << satz << " entry " << stelle);
            int32_t* ziele = &Wettbewerb_Array[satz].quali_ziele[0][0];
            const int32_t alt = ziele[stelle];
            ziele[stelle] = -3;
            const std::vector<Wettbewerb_Struktur> vorher(Wettbewerb_Array, Wettbewerb_Array + WETTBEWERB_ANZAHL);
            Wettbewerb_Qualiziele_Bereinigen();
            EXPECT_EQ(ziele[stelle], -1);
            ziele[stelle] = -3;
            // Nothing else changes.
            EXPECT_EQ(std::memcmp(vorher.data(), Wettbewerb_Array, sizeof(Wettbewerb_Struktur) * WETTBEWERB_ANZAHL), 0);
            ziele[stelle] = alt;
        }
}

TEST_F(Abfrage_Test, AveragesLiveInTheRecordsAndRefuseNegativeValues)
{
    EXPECT_TRUE(Wettbewerb_Set_Team_Mittel(id(LIGA), 240));
    EXPECT_FALSE(Wettbewerb_Set_Team_Mittel(id(LIGA), -1));
    EXPECT_FALSE(Wettbewerb_Set_Mittel_Prozent(999, 10));
    EXPECT_TRUE(Wettbewerb_Set_Spieler_Mittel(id(LIGA), 9));
    EXPECT_EQ(Wettbewerb_Get_Team_Mittel(id(LIGA)), 240);
    EXPECT_EQ(Wettbewerb_Get_Spieler_Mittel(id(LIGA)), 9);
    EXPECT_EQ(Wettbewerb_Get_Mittel_Prozent(999), -1);
    EXPECT_EQ(Wettbewerb_Get_Info(id(LIGA))->team_mittel, 240);
    EXPECT_EQ(Wettbewerb_Get_Land(id(POKAL)), 1);
    EXPECT_EQ(Wettbewerb_Get_Land(999), -1);
    // Marks anywhere in the lists, their first and last places too, become free places;
    // the other entries stay.
    w(EURO).quali_ziele[3][7] = -3;
    w(EURO).quali_ziele[0][0] = -3;
    w(EURO).quali_ziele[WETTBEWERB_QUALI_LISTEN - 1][WETTBEWERB_MAX_TEAMS - 1] = -3;
    w(EURO).quali_ziele[3][8] = -2;
    w(LIGA).quali_ziele[1][WETTBEWERB_MAX_TEAMS - 1] = -3;
    Wettbewerb_Qualiziele_Bereinigen();
    EXPECT_EQ(w(EURO).quali_ziele[3][7], -1);
    EXPECT_EQ(w(EURO).quali_ziele[0][0], -1);
    EXPECT_EQ(w(EURO).quali_ziele[WETTBEWERB_QUALI_LISTEN - 1][WETTBEWERB_MAX_TEAMS - 1], -1);
    EXPECT_EQ(w(EURO).quali_ziele[3][8], -2);
    EXPECT_EQ(w(LIGA).quali_ziele[1][WETTBEWERB_MAX_TEAMS - 1], -1);
    // Without competitions every query gives its neutral answer.
    Wettbewerb_Free();
    EXPECT_EQ(Wettbewerb_Get_Team_Mittel(id(LIGA)), -1);
    EXPECT_EQ(Wettbewerb_Aktive_Wettbewerbe(nullptr, -1, -1), 0);
    EXPECT_EQ(Wettbewerb_Von_Team(4, 0), -1);
    EXPECT_EQ(Wettbewerb_Get_Info(id(LIGA)), nullptr);
    EXPECT_EQ(Wettbewerb_Hierarchie_Spitze(id(LIGA)), -1);
}

// Rounds, groups and draws on small fixtures: the week a round starts in, country
// quotas, fill-up lists, the clubs of a nation spread over drawn groups, knock-out draws
// that keep a nation's clubs and the amateur sides apart, fixed slots, the iterators,
// and a family played again within the season.
#include "wettbewerb_welt.h"

#include "club/spieler.h"
#include "club/team.h"
#include "platform/sortmisch.h"
#include "season/spiele.h"
#include "season/kalender_test.h"
#include "season/wettbewerb_test.h"

#include <map>
#include <set>

namespace {

// Drives the start of a round, the draw and the walk over linked rounds, then reads the
// competition records back to see what changed. A test names the nation of each club it uses with
// teams(), writes entrants into a record with runde(), sets quotas, fill lists or group links, and
// only then calls Wettbewerb_Runde_Starten, which turns the entrants into slots. Knock-out pairs
// need Wettbewerb_Auslosung after that. Calendar day and random cursor are shared state, so tests
// that repeat a draw set the cursor in each pass, which keeps every pass different but repeatable.
struct Runde_Test : Wettbewerb_Welt {
    void SetUp() override
    {
        Wettbewerb_Welt::SetUp();
        Kalender_Init(nullptr);
        // A fixed cursor makes each test draw the same numbers whichever tests ran before it.
        SortMisch_Set_Index(17, 0);
    }
    void TearDown() override
    {
        Spieler_Free();
        Kalender_Re_Init();
        Wettbewerb_Welt::TearDown();
    }

    // Replaces the entrants and empties every slot, so slots found after a start were filled by
    // that start and are not left over from building the record.
    static void eintragen(Wettbewerb_Struktur& r, std::initializer_list<int> teams)
    {
        r.anzahl_teilnehmer = 0;
        for (int t : teams) {
            r.teilnehmer[r.anzahl_teilnehmer] = static_cast<int16_t>(t);
            // The count goes up here, after both arrays were written at the same index.
            r.herkunft[r.anzahl_teilnehmer++] = -1;
        }
        r.anzahl_teams = 0;
        for (int s = 0; s < WETTBEWERB_MAX_TEAMS; ++s) r.slot_teams[s] = -1;
    }
    // A round not yet started with these entrants.
    static Wettbewerb_Struktur& runde(int i, int n, uint32_t modus, int spieltage, std::initializer_list<int> teams)
    {
        // n is the number of places and may exceed the entrants: three places with the single
        // entrant 1 leave two for a quota or fill list.
        Wettbewerb_Struktur& r = anlegen(i, n, modus, spieltage);
        eintragen(r, teams);
        return r;
    }
    // Links the records both ways by array index, not by id. The last record's naechste_gruppe is
    // not written, so the chain ends only if anlegen has just built that record.
    static void gruppen_verbinden(std::initializer_list<int> indizes)
    {
        int vorher = -1;
        for (int i : indizes) {
            w(i).vorige_gruppe = vorher;
            if (vorher >= 0) w(vorher).naechste_gruppe = i;
            vorher = i;
        }
    }
    static int nation(int team) { return Team_Fix_Array[team].nation; }
    static std::vector<int> slots(const Wettbewerb_Struktur& r)
    {
        return std::vector<int>(r.slot_teams, r.slot_teams + r.anzahl_teams);
    }
    // The teams of each pair of the current knock-out round.
    static std::vector<std::pair<int, int>> paare(const Wettbewerb_Struktur& r)
    {
        int t[2 * WETTBEWERB_PAARUNGSPUFFER];
        // The result counts teams, not pairs: 16 means eight pairs, stored as neighbours in t.
        const int n = Wettbewerb_Get_Paarungen(r.id, -1, t);
        std::vector<std::pair<int, int>> v;
        for (int i = 0; i + 1 < n; i += 2) v.emplace_back(t[i], t[i + 1]);
        return v;
    }
};

} // namespace

// A result of 1 does not say that the round began, as waiting for the right week also gives 1;
// runde_laeuft has to be read too. A round already running gives 0.
TEST_F(Runde_Test, ARoundWithAQualificationWeekStartsInThatWeekOnly)
{
    teams({20, 20, 20, 20});
    Wettbewerb_Struktur& r = runde(0, 4, 0, 6, {1, 2, 3, 4});
    r.qualiwoche = 5;
    EXPECT_EQ(Wettbewerb_Runde_Starten(&r, 0), 1); // the season set-up leaves it
    EXPECT_FALSE(r.runde_laeuft);
    // Days 28 and 29 lie on either side of a week change: 28 = 4 * 7 still closes week 4, and 29
    // opens week 5.
    Kalender_Set_Tag(28); // week 4
    EXPECT_EQ(Wettbewerb_Runde_Starten(&r, 1), 1);
    EXPECT_FALSE(r.runde_laeuft);
    Kalender_Set_Tag(29); // week 5
    EXPECT_EQ(Wettbewerb_Runde_Starten(&r, 1), 1);
    EXPECT_TRUE(r.runde_laeuft);
    EXPECT_EQ(slots(r), (std::vector<int>{1, 2, 3, 4}));
    // The start uses up the entrants; from here on the clubs are found in the slots only.
    EXPECT_EQ(r.anzahl_teilnehmer, 0);
    EXPECT_EQ(Wettbewerb_Runde_Starten(&r, 1), 0); // it runs already
    Kalender_Set_Tag(0);
    // A round without a qualification week starts at the set-up, not in the daily step.
    Wettbewerb_Struktur& s = runde(1, 4, 0, 6, {1, 2, 3, 4});
    EXPECT_EQ(Wettbewerb_Runde_Starten(&s, 1), 1);
    EXPECT_FALSE(s.runde_laeuft);
    EXPECT_EQ(Wettbewerb_Runde_Starten(&s, 0), 1);
    EXPECT_TRUE(s.runde_laeuft);
    EXPECT_EQ(Wettbewerb_Runde_Starten(&s, 0), 0); // already running
}

TEST_F(Runde_Test, ACountryQuotaTakesTheMissingClubsTheStrongerOnesMoreOften)
{
    // Clubs 1..6 of nation 20, one player each, club t as strong as t; club 7 of nation 21.
    teams({20, 20, 20, 20, 20, 20, 21});
    ASSERT_EQ(Spieler_Arrays_Anlegen(MAX_TRANSFERMARKTSPIELER + 200), 1);
    // The strengths rise from 1 to 6, so a draw weighted by strength must favour club 6 over club
    // 2.
    for (int t = 1; t <= 6; ++t) {
        const int p = MAX_TRANSFERMARKTSPIELER + t;
        Team_Spielerlisten[t][0] = p;
        Team_Struktur_Array[t].spieleranzahl = 1;
        Spieler_Struktur_Array[p].staerke = static_cast<int16_t>(t);
    }
    std::map<int, int> gezogen;
    for (int k = 0; k < 60; ++k) {
        SortMisch_Set_Index(100 * k, 0);
        // The record is built anew in each pass, because a round that is already running refuses
        // to start.
        Wettbewerb_Struktur& r = runde(0, 3, 0, 4, {1});
        r.anzahl_quali_land = 1;
        r.quali_land[0][0] = 20;
        // The quota of 3 includes club 1, which is entered already, so 3 - 1 = 2 clubs are drawn
        // and land in slots 1 and 2.
        r.quali_land[0][1] = 3;
        ASSERT_EQ(Wettbewerb_Runde_Starten(&r, 0), 1);
        const std::vector<int> s = slots(r);
        ASSERT_EQ(s.size(), 3u);
        EXPECT_EQ(s[0], 1);
        EXPECT_NE(s[1], s[2]);
        for (int t : s) EXPECT_EQ(nation(t), 20);
        ++gezogen[s[1]];
        ++gezogen[s[2]];
    }
    // Club 1 must not be drawn a second time. The 120 draws fall on clubs 2 to 6, and only strong
    // against weak is compared, since exact numbers would depend on the random table.
    EXPECT_EQ(gezogen.count(1), 0u);
    EXPECT_GT(gezogen[6], gezogen[2]);
    EXPECT_GT(gezogen[6] + gezogen[5], gezogen[3] + gezogen[2]);
}

TEST_F(Runde_Test, AFillListDrawsThenScansAndARoundStillShortIsNotPlayed)
{
    teams({20, 20, 20, 20, 20, 20, 20, 20});
    // Teams 5..8 play in another competition of the same family: none of them fits.
    Wettbewerb_Struktur& andere = runde(1, 4, 0, 6, {5, 6, 7, 8});
    andere.familie = 3;
    Wettbewerb_Struktur& r = runde(0, 4, 0, 6, {1});
    r.familie = 3;
    r.anzahl_auffuellen = 1;
    // First club, last club and how many to take: three out of 5 to 8.
    r.auffuellen[0][0] = 5, r.auffuellen[0][1] = 8, r.auffuellen[0][2] = 3;
    const int vorher = SortMisch_Get_Index();
    EXPECT_EQ(Wettbewerb_Runde_Starten(&r, 0), 0);
    // The cursor wraps at SORTMISCH_ANZAHL; adding it before the modulo keeps the distance right
    // when the end lies below the start.
    EXPECT_EQ((SortMisch_Get_Index() - vorher + SORTMISCH_ANZAHL) % SORTMISCH_ANZAHL, 400);
    EXPECT_EQ(protokoll_mit("Wettbewerb W0 angehalten: Zu wenig Teams"), 1);
    // A round that cannot be filled is taken out of the season by this -1, so it is not merely
    // waiting for a later start.
    EXPECT_EQ(r.alle_x_jahre, -1);
    EXPECT_FALSE(Wettbewerb_Saison_Aktiv(&r));
    EXPECT_FALSE(r.runde_laeuft);

    // A list with suitable teams fills the round.
    Wettbewerb_Struktur& s = runde(2, 4, 0, 6, {1});
    s.familie = 3;
    s.anzahl_auffuellen = 1;
    // Clubs 5 to 8 are still bound to the other competition of family 3, so of 2 to 8 only 2, 3
    // and 4 fit, exactly the three needed.
    s.auffuellen[0][0] = 2, s.auffuellen[0][1] = 8, s.auffuellen[0][2] = 3;
    EXPECT_EQ(Wettbewerb_Runde_Starten(&s, 0), 1);
    const std::vector<int> t = slots(s);
    EXPECT_EQ(std::set<int>(t.begin(), t.end()).size(), 4u);
    for (int team : t) EXPECT_TRUE(team >= 1 && team <= 4) << team;
}

TEST_F(Runde_Test, DrawnGroupsGetTheClubsOfOneNationApart)
{
    // Four nations with two clubs each, two clubs per group.
    teams({20, 20, 21, 21, 22, 22, 23, 23});
    for (int k = 0; k < 10; ++k) {
        SortMisch_Set_Index(37 * k, 0);
        // Each group is entered with two nations, for example clubs 1 and 3 from 20 and 21, so a
        // valid spread exists and the draw has to end in one.
        const int eintraege[4][2] = {{1, 3}, {2, 4}, {5, 7}, {6, 8}};
        for (int g = 0; g < 4; ++g) runde(g, 2, WETTBEWERB_LOSEN, 6, {eintraege[g][0], eintraege[g][1]});
        gruppen_verbinden({0, 1, 2, 3});
        // A country quota makes the competition international; its two clubs are entered.
        w(0).anzahl_quali_land = 1;
        w(0).quali_land[0][0] = 20;
        w(0).quali_land[0][1] = 2;
        for (int g = 0; g < 4; ++g) ASSERT_EQ(Wettbewerb_Runde_Starten(&w(g), 0), 1) << g;
        std::set<int> alle;
        for (int g = 0; g < 4; ++g) {
            const std::vector<int> s = slots(w(g));
            ASSERT_EQ(s.size(), 2u);
            EXPECT_NE(nation(s[0]), nation(s[1])) << k << " " << g;
            alle.insert(s.begin(), s.end());
        }
        // Eight different clubs over four groups of two: the draw has neither lost nor doubled
        // one.
        EXPECT_EQ(alle.size(), 8u);
    }
}

TEST_F(Runde_Test, AnInternationalDrawNeverPairsTwoClubsOfANation)
{
    // Eight nations with two clubs each.
    teams({20, 20, 21, 21, 22, 22, 23, 23, 24, 24, 25, 25, 26, 26, 27, 27});
    for (int k = 0; k < 20; ++k) {
        SortMisch_Set_Index(53 * k, 0);
        // Four matchdays carry 16 clubs to a winner: 8, 4, 2 and 1 pairs.
        Wettbewerb_Struktur& r = runde(0, 16, WETTBEWERB_KO_SYSTEM | WETTBEWERB_LOSEN, 4,
                                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        ASSERT_EQ(Wettbewerb_Runde_Starten(&r, 0), 1);
        // Guards the premise: no quota is set here, yet the round must count as international for
        // the nation rule to be tested.
        ASSERT_TRUE(Wettbewerb_Ist_International(r.id));
        Wettbewerb_Auslosung(&r);
        const auto v = paare(r);
        ASSERT_EQ(v.size(), 8u);
        std::set<int> alle;
        for (auto [h, g] : v) {
            EXPECT_NE(nation(h), nation(g)) << k << ": " << h << "-" << g;
            alle.insert(h);
            alle.insert(g);
        }
        EXPECT_EQ(alle.size(), 16u);
    }
}

TEST_F(Runde_Test, ANationalCupPairsAmateurSidesWithProfessionals)
{
    // Sixteen clubs of the base nation; 1..8 play in a base league, 9..16 in none.
    teams({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    Team_Globale.basis_nation = 1;
    // anlegen puts clubs 1 to 8 into this league; with basisliga set they count as professionals
    // and 9 to 16 as amateurs.
    Wettbewerb_Struktur& liga = anlegen(1, 8, 0, 14);
    liga.basisliga = 1;
    for (int k = 0; k < 20; ++k) {
        SortMisch_Set_Index(71 * k, 0);
        Wettbewerb_Struktur& r = runde(0, 16, WETTBEWERB_KO_SYSTEM | WETTBEWERB_LOSEN, 4,
                                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        ASSERT_EQ(Wettbewerb_Runde_Starten(&r, 0), 1);
        ASSERT_FALSE(Wettbewerb_Ist_International(r.id));
        Wettbewerb_Auslosung(&r);
        // With eight of each kind every pair can be mixed, and a single pair of two amateurs would
        // force two professionals together elsewhere.
        for (auto [h, g] : paare(r)) EXPECT_NE(Wettbewerb_Ist_Amateur(h), Wettbewerb_Ist_Amateur(g)) << h << "-" << g;
    }
    EXPECT_TRUE(Wettbewerb_Ist_Amateur(9));
    EXPECT_FALSE(Wettbewerb_Ist_Amateur(1));
}

TEST_F(Runde_Test, TheSlotsAreFixedAndTeamZeroIsReplaced)
{
    teams({20, 20, 20, 20, 20, 20});
    Wettbewerb_Struktur& r = runde(0, 4, 0, 6, {3, 0, 5, 2});
    r.basisliga = 1;
    ASSERT_EQ(Wettbewerb_Runde_Starten(&r, 0), 1);
    EXPECT_EQ(protokoll_mit("c:Team 0 eingetragen"), 1);
    const std::vector<int> s = slots(r);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], 3);
    // Of clubs 1 to 6, the entrants 3, 5 and 2 are taken, which leaves 1, 4 or 6 for the place of
    // team 0. The others keep their entry order, as the round has no WETTBEWERB_LOSEN.
    EXPECT_TRUE(s[1] == 1 || s[1] == 4 || s[1] == 6) << s[1];
    EXPECT_EQ(s[2], 5);
    EXPECT_EQ(s[3], 2);
    for (int k = 0; k < 4; ++k) {
        // Bracket places hold slot numbers, not clubs; at the start place k points to slot k.
        EXPECT_EQ(r.ko_plaetze[k], k);
        EXPECT_EQ(Team_Wert(TEAM_LIGA, s[static_cast<size_t>(k)], 0, READ), r.id);
    }
    EXPECT_EQ(r.slot_teams[4], -1);
    EXPECT_EQ(r.anzahl_teilnehmer, 0);
    EXPECT_FALSE(r.abschluss);
}

TEST_F(Runde_Test, TheIteratorsWalkRoundsAndGroups)
{
    anlegen(0, 4, 0, 6);
    anlegen(1, 4, 0, 6);
    anlegen(2, 4, WETTBEWERB_KO_SYSTEM, 2);
    gruppen_verbinden({0, 1});
    // Both groups lead to the same next round, but that round can point back to one of them only,
    // here group 0.
    w(0).naechste_runde = w(1).naechste_runde = 2;
    w(2).vorige_runde = 0;
    EXPECT_EQ(Wettbewerb_Erste_Runde(w(2).id), w(0).id);
    // The step takes no argument: it goes on from the preceding Wettbewerb_Erste_Runde call, so
    // that call must come first. The walk ends with -1.
    EXPECT_EQ(Wettbewerb_Naechste_Runde(), w(2).id);
    EXPECT_EQ(Wettbewerb_Naechste_Runde(), -1);
    EXPECT_EQ(Wettbewerb_Erste_Gruppe(w(1).id), w(0).id);
    EXPECT_EQ(Wettbewerb_Naechste_Gruppe(), w(1).id);
    EXPECT_EQ(Wettbewerb_Naechste_Gruppe(), -1);
    EXPECT_EQ(Wettbewerb_Anzahl_Gruppen(w(1).id), 2);
    // A record without group links counts as one group.
    EXPECT_EQ(Wettbewerb_Anzahl_Gruppen(w(2).id), 1);
    EXPECT_EQ(Wettbewerb_Naechste_Runde_Rec(&w(0)), &w(2));
    EXPECT_EQ(Wettbewerb_Vorige_Runde_Rec(&w(2)), &w(0));
    EXPECT_EQ(Wettbewerb_Naechste_Gruppe_Rec(&w(0)), &w(1));
    EXPECT_EQ(Wettbewerb_Vorige_Gruppe_Rec(&w(0)), nullptr);
    // An id without a record comes back unchanged.
    EXPECT_EQ(Wettbewerb_Erste_Runde(999), 999);
}

TEST_F(Runde_Test, AFamilyPlayedSeveralTimesStartsAgainOnceItsRoundsAreOver)
{
    teams({20, 20, 20, 20});
    Wettbewerb_Struktur& r = runde(0, 4, WETTBEWERB_KO_SYSTEM, 2, {1, 2, 3, 4});
    r.familie = 5;
    r.mehrmals_pro_jahr = 1;
    r.startwoche = 2;
    r.endwoche = 40;
    Wettbewerb_Struktur& andere = anlegen(1, 4, 0, 6);
    andere.familie = 5;
    andere.spieltag = 3;
    Wettbewerb_Spielplan_Muster();
    // Another round of the family still has matchdays: nothing starts.
    Wettbewerb_Familie_Neustart(&r);
    EXPECT_FALSE(r.runde_laeuft);
    // Both rounds now stand at their last matchday, 6 of 6 and 2 of 2, which is what lets the
    // family start again.
    andere.spieltag = 6;
    r.spieltag = 2;
    Wettbewerb_Familie_Neustart(&r);
    EXPECT_TRUE(r.runde_laeuft);
    EXPECT_EQ(r.spieltag, 0);
    ASSERT_GE(r.kalender_id, 0);
    // Each of the two matchdays must have got one date of its own in the season's calendar.
    int tage = 0;
    for (int d = 0; d < KALENDER_SAISONTAGE; ++d) tage += Kalender_Slot_Am_Tag(d, r.kalender_id);
    EXPECT_EQ(tage, 2);
    // Its first round is drawn into the match store.
    const int h = Spiele_Lock(r.id, 0, 0, 0);
    ASSERT_GT(h, 0);
    // An undrawn match holds -1 as home team, so a positive number shows that the draw reached the
    // store.
    EXPECT_GT(Spiele_Get_Spiel(h, 1)->heim, 0);
    Spiele_Unlock(h);
}

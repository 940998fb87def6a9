#include "cfg_welt.h"
#include "club/spielergen.h"
#include "club/teamaufbau.h"
#include "club/teamaufbau_test.h"
#include "club/teamspieler.h"
#include "platform/sortmisch.h"
#include "platform/sortmisch_test.h"
#include "platform/w32_memory.h"

#include <algorithm>
#include <set>

namespace {

// Market (0), two country teams (1 Deutschland, the base nation; 2 Nordland), two
// clubs (3 human, 4 computer) in a league; 1780 players.
struct Teamaufbau_Test : Cfg_Welt {
    static constexpr int TEAMS = 5;
    static constexpr int SPIELER = MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (TEAMS - 1);
    void SetUp() override
    {
        Cfg_Welt::SetUp();
        kontinente({"Mitte", "Norden"});
        ASSERT_EQ(Team_Arrays_Anlegen(TEAMS, TEAMS, 0), 1);
        ASSERT_EQ(Spieler_Arrays_Anlegen(SPIELER), 1);
        Team_Globale.daten_version = 0;
        Team_Globale.basis_nation = 1;
        const char* namen[TEAMS] = {"Transfermarkt", "Deutschland", "Nordland", "SV Kesselbach", "FC Varnloh"};
        for (int t = 0; t < TEAMS; ++t) Team_String(TEAM_NAME, t, namen[t], WRITE);
        for (int t : {1, 2}) {
            Team_Struktur_Array[t].flags = TEAM_FLAG_LANDNAME;
            Team_Land_Map[t] = static_cast<int16_t>(t);
            Team_Fix_Array[t].kontinent = static_cast<int8_t>(t - 1);
            Team_Fix_Array[t].nation = static_cast<int16_t>(t);
        }
        for (int t : {3, 4}) {
            Team_Fix_Array[t].liga = 0;
            Team_Fix_Array[t].nation = 1;
            Stadion_Daten d{};
            d.sitze = 10000;
            d.kapazitaet = 10000;
            Stadion_Neu(t, &d);
        }
        Team_Manager[3] = static_cast<Manager_Struktur*>(
            W32_Memory_H_Alloc_Fill(64, reinterpret_cast<const void*>(&Team_Nach_Spieler), 0));
        for (int p = 0; p < SPIELER; ++p) {
            Spieler_Fix_Array[p].art = static_cast<int8_t>(p % 4);
            Spieler_Struktur_Array[p].staerke = 6000;
            Spieler_Struktur_Array[p].max_staerke = 8000;
            std::snprintf(Spieler_Fix_Array[p].nachname, sizeof Spieler_Fix_Array[p].nachname, "S%d", p);
        }
        // Everyone on the market; Deutschland's 20; none for Nordland.
        for (int i = 0; i < MAX_TRANSFERMARKTSPIELER; ++i) Team_Spielerlisten[0][i] = i;
        Team_Struktur_Array[0].spieleranzahl = MAX_TRANSFERMARKTSPIELER;
        liste(1, 1700, 20);
    }
    static void liste(int team, int von, int anzahl)
    {
        for (int i = 0; i < anzahl; ++i) Team_Spielerlisten[team][i] = von + i;
        Team_Struktur_Array[team].spieleranzahl = static_cast<int16_t>(anzahl);
    }
    static std::vector<int> kader(int team)
    {
        int n = 0;
        const int32_t* l = Team_Spielerliste(team, &n);
        return std::vector<int>(l, l + n);
    }
};

// Club 3: 17 players and one that club 4 lists as well (18); 1757..1759 and the
// 20 records of Nordland's block are in no list.
TEST_F(Teamaufbau_Test, SetUpFindsDuplicatesAndOrphansAndFillsTheSquads)
{
    liste(3, 1740, 17);
    Team_Spielerlisten[3][17] = 1760;
    Team_Struktur_Array[3].spieleranzahl = 18;
    liste(4, 1760, 20);
    Meldungen m;
    Team_Nach_Spieler(0);

    EXPECT_EQ(m.gezaehlt("SPIELER DOPPELT!"), 1);
    EXPECT_STREQ(Spieler_Fix_Array[1759].nachname, "WEG!"); // the one orphan left over
    // Nordland's empty list took 20 free records, club 3 the next two.
    const std::vector<int> nordland = kader(2);
    ASSERT_EQ(nordland.size(), 20u);
    EXPECT_EQ(nordland[0], 1720);
    EXPECT_EQ(nordland[19], 1739);
    const std::vector<int> club = kader(3);
    ASSERT_EQ(club.size(), 20u);
    EXPECT_EQ(club[18], 1757);
    EXPECT_EQ(club[19], 1758);
    for (int p : {1757, 1758}) {
        SCOPED_TRACE(p);
        EXPECT_STREQ(Spieler_Fix_Array[p].nachname, std::to_string(p + 20000).c_str());
        EXPECT_STREQ(Spieler_Fix_Array[p].vorname, "L.");
        EXPECT_EQ(Spieler_Fix_Array[p].nation, 1);
        // The club's 18 players of six half stars: 108 x 1000 / 240.
        EXPECT_EQ(Spieler_Struktur_Array[p].staerke, 450);
    }
    for (int p : nordland) EXPECT_EQ(Spieler_Fix_Array[p].nation, 2);
    EXPECT_EQ(m.gezaehlt("Team_Spielercheck: ERROR!"), 0);

    // The set-up ends with the computer clubs' trades. With every factor 0 club 4 trades
    // each time, with the market (the only other club is human), one of its players of
    // maximum 8000 for a market player of exactly that maximum. Which one depends on the
    // draws; he takes the market player's place in the list.
    const std::vector<int> markt = kader(0);
    ASSERT_EQ(markt.size(), 1700u);
    std::vector<int> zugang;
    for (int p : markt)
        if (p >= MAX_TRANSFERMARKTSPIELER) zugang.push_back(p);
    std::vector<int> abgang;
    for (int p : kader(4))
        if (p < MAX_TRANSFERMARKTSPIELER) abgang.push_back(p);
    ASSERT_LE(zugang.size(), 1u);
    ASSERT_EQ(abgang.size(), zugang.size());
    std::vector<int> vor_dem_handel = markt;
    if (zugang.empty()) {
        // No trade only when the market had no partner for him.
        for (int p : markt) EXPECT_NE(Spieler_Wert(SP_MAX_STAERKE, p, 0, READ), 8000) << p;
    } else {
        const int t = zugang[0], q = abgang[0];
        EXPECT_GE(t, 1760);
        EXPECT_LT(t, SPIELER);
        EXPECT_EQ(Spieler_Wert(SP_MAX_STAERKE, t, 0, READ), 8000);
        EXPECT_EQ(Spieler_Wert(SP_MAX_STAERKE, q, 0, READ), 8000);
        EXPECT_EQ(Spieler_Get_Team(t), 0);
        EXPECT_EQ(Spieler_Get_Team(q), 4);
        *std::find(vor_dem_handel.begin(), vor_dem_handel.end(), t) = q;
    }

    // The market before the trade: base nation up to position 499, then 80 positions per
    // scouting region; every player of the base nation got start values.
    EXPECT_EQ(Spieler_Fix_Array[vor_dem_handel[499]].nation, 1);
    EXPECT_FALSE(Spieler_Struktur_Array[vor_dem_handel[499]].status & SP_STATUS_SCOUT);
    EXPECT_EQ(Spieler_Fix_Array[vor_dem_handel[650]].nation, 2);
    EXPECT_TRUE(Spieler_Struktur_Array[vor_dem_handel[650]].status & SP_STATUS_SCOUT);
    EXPECT_TRUE(Spieler_Struktur_Array[vor_dem_handel[1699]].status & SP_STATUS_SCOUT);
    for (int i = 0; i < 500; ++i) {
        const int p = vor_dem_handel[static_cast<size_t>(i)];
        const int max = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ);
        ASSERT_TRUE(max >= 4 && max <= 12 && max % 2 == 0) << p;
        ASSERT_EQ(Spieler_Client_Egal_Array[p].max_staerke_start, max * 1000) << p;
        const int s = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ);
        ASSERT_LE(s, std::max(max, Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ) / 50 * 2)) << p;
    }

    // Clubs in a league: shirt numbers, stadiums, the human club's window.
    // Distinct numbers; the duplicate 1760 took its number again with club 4, which lists it too.
    std::set<int> nummern;
    for (int p : club)
        if (p != 1760) nummern.insert(Spieler_Wert(SP_RUECKENNUMMER, p, 0, READ));
    EXPECT_EQ(nummern.size(), 19u);
    for (int p : club) EXPECT_EQ(Spieler_Wert(SP_HEIMATLAND, p, 0, READ), -1); // no competitions yet: no home country
    EXPECT_EQ(Stadion_Get_Stadion(3, 0)->sitze, 10000);
    std::set<int> fenster;
    for (int32_t p : Team_Own_Array[3].transferfenster) {
        ASSERT_GE(p, 0);
        EXPECT_EQ(Spieler_Get_Team(p), 0);
        EXPECT_FALSE(Spieler_Struktur_Array[p].status & SP_STATUS_SCOUT);
        fenster.insert(p);
    }
    EXPECT_EQ(fenster.size(), 11u);
    for (int32_t p : Team_Own_Array[4].transferfenster) EXPECT_EQ(p, -1); // computer clubs keep none
}

TEST_F(Teamaufbau_Test, ShirtNumbers)
{
    liste(3, 1740, 20);
    const int neu = 1759;
    for (int i = 0; i < 19; ++i) Spieler_Wert(SP_RUECKENNUMMER, 1740 + i, 2 + i, WRITE); // 2..20
    struct Fall {
        int art, eigene, erwartet;
    };
    for (const Fall& f : {Fall{2, 7, 21}, Fall{2, 33, 33}, Fall{0, 7, 1}}) {
        Spieler_Wert(SP_ART, neu, f.art, WRITE);
        Spieler_Wert(SP_RUECKENNUMMER_DATEI, neu, f.eigene, WRITE);
        Team_Vergib_Rueckennummer(3, neu);
        EXPECT_EQ(Spieler_Wert(SP_RUECKENNUMMER, neu, 0, READ), f.erwartet) << f.eigene;
    }
    Spieler_Wert(SP_RUECKENNUMMER, 5, 44, WRITE);
    Team_Vergib_Rueckennummer(0, 5); // nothing on the market
    EXPECT_EQ(Spieler_Wert(SP_RUECKENNUMMER, 5, 0, READ), 44);
}

TEST_F(Teamaufbau_Test, ExchangeKeepsNumbersAndWindows)
{
    liste(3, 1740, 20);
    liste(4, 1760, 20);
    for (int i = 0; i < 20; ++i) {
        Spieler_Wert(SP_RUECKENNUMMER, 1740 + i, i + 1, WRITE);
        Spieler_Wert(SP_RUECKENNUMMER, 1760 + i, i + 1, WRITE);
    }
    Team_Transferfenster_Refresh(3, -1, -1);
    const int gekauft = Team_Own_Array[3].transferfenster[4];
    ASSERT_GE(gekauft, 0);
    Spieler_Wert(SP_RUECKENNUMMER_DATEI, gekauft, 0, WRITE);
    const int verkauft = 1745; // wears 6
    Meldungen m;
    Team_Spieler_Tauschen(3, 0, verkauft, gekauft, 0);
    EXPECT_EQ(Spieler_Get_Team(gekauft), 3);
    EXPECT_EQ(Spieler_Get_Team(verkauft), 0);
    EXPECT_EQ(Spieler_Wert(SP_RUECKENNUMMER, gekauft, 0, READ), 6);
    EXPECT_FALSE(Team_Ist_In_Transferfenster(3, gekauft));
    EXPECT_FALSE(Team_Ist_In_Transferfenster(3, verkauft));
    for (int32_t p : Team_Own_Array[3].transferfenster) EXPECT_EQ(Spieler_Get_Team(p), 0);

    // A window player bought by another club is replaced.
    const int weg = Team_Own_Array[3].transferfenster[0];
    Team_Spieler_Tauschen(4, 0, 1761, weg, 0);
    EXPECT_FALSE(Team_Ist_In_Transferfenster(3, weg));
    EXPECT_EQ(Spieler_Wert(SP_RUECKENNUMMER, weg, 0, READ), 2); // took over 1761's number

    // Two clubs: the numbers follow the clubs' free numbers.
    Team_Spieler_Tauschen(3, 4, 1740, 1762, 0);
    EXPECT_EQ(Spieler_Get_Team(1740), 4);
    EXPECT_EQ(Spieler_Get_Team(1762), 3);
    EXPECT_EQ(m.warnungen().size(), 0u) << m.warnungen()[0];

    // Nothing moves for a player missing from his list, or for a team beyond the count.
    Team_Spieler_Tauschen(3, 4, 1760, 1741, 0);
    EXPECT_EQ(m.gezaehlt("Team_Spieler_Kommt_Und_Geht: VON-Spieler nicht gefunden!"), 1);
    EXPECT_EQ(m.gezaehlt("Team_Spieler_Kommt_Und_Geht: NACH-Spieler nicht gefunden!"), 1);
    EXPECT_EQ(Spieler_Get_Team(1760), 4);
    Team_Spieler_Tauschen(3, TEAMS, 1741, 1760, 0);
    EXPECT_EQ(m.gezaehlt("Team_Spieler_Kommt_Und_Geht: Team falsch!"), 1);
    EXPECT_EQ(Spieler_Get_Team(1741), 3);
}

TEST_F(Teamaufbau_Test, Morale)
{
    liste(3, 1740, 4);
    const int vorher[4] = {4, 1, 1, 3};
    struct Fall {
        int prozent;
        int nachher[4];
    };
    for (const Fall& f : {Fall{50, {6, 1, 1, 4}}, Fall{-50, {2, 1, 1, 2}}}) {
        for (int i = 0; i < 4; ++i) Spieler_Wert(SP_MORAL, 1740 + i, vorher[i], WRITE);
        EXPECT_TRUE(Team_Set_Moral(f.prozent));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Spieler_Wert(SP_MORAL, 1740 + i, 0, READ), f.nachher[i]) << f.prozent << " " << i;
    }
    EXPECT_FALSE(Team_Set_Moral(101));
    EXPECT_EQ(Spieler_Wert(SP_MORAL, 1740, 0, READ), 2);
}

TEST_F(Teamaufbau_Test, PickersAndWeakening)
{
    Meldungen m;
    EXPECT_EQ(Team_Suche_Zufaelligen_Spieler_Von_Kontinent(15), -1);
    EXPECT_EQ(m.gezaehlt("Team_Suche_Zufaelligen_Spieler_Von_Kontinent: falscher Kontinent!"), 1);
    EXPECT_EQ(Team_Suche_Zufaelligen_Spieler_Von_Kontinent(1), 2);
    EXPECT_EQ(Team_Suche_Zufaelligen_Spieler_Von_Kontinent(5), -1);

    for (int i = 0; i < 16; ++i) Spieler_Struktur_Array[100 + i].staerke = 1000;
    for (int k = 0; k < 20; ++k) {
        const int p = Team_Suche_Billigen_Tausch_Transferspieler();
        EXPECT_TRUE(p >= 100 && p < 116) << p;
    }

    liste(3, 1740, 20);
    Team_Schwaeche_Vier_Spieler(3);
    int halbiert = 0;
    for (int p : kader(3)) halbiert += Spieler_Struktur_Array[p].staerke == 3000;
    EXPECT_EQ(halbiert, 4);
    liste(4, 1760, 2);
    Team_Schwaeche_Vier_Spieler(4);
    EXPECT_EQ(Spieler_Struktur_Array[1760].staerke, 3000);
    EXPECT_EQ(Spieler_Struktur_Array[1761].staerke, 3000);

    EXPECT_TRUE(Team_Basisnation_Heisst_Deutschland());
}

// A damaged table makes every draw the same. Choosing four different players to weaken
// then finds only the one every draw names, and a new player's skills, drawn until
// enough fit, stop at those the one draw can give; both come to an end.
TEST_F(Teamaufbau_Test, PicksDrawnUntilTheyDifferEndOnATableOfOneValue)
{
    liste(3, 1740, 20);
    SortMisch_Test_Konstant(7);
    Team_Schwaeche_Vier_Spieler(3);
    int halbiert = 0;
    for (int p : kader(3)) halbiert += Spieler_Struktur_Array[p].staerke == 3000;
    EXPECT_EQ(halbiert, 1);
    EXPECT_EQ(Spieler_Struktur_Array[1740 + 7].staerke, 3000);

    for (int32_t wert = 0; wert < 40; ++wert) {
        SortMisch_Test_Konstant(wert);
        for (int p = 1740; p < 1744; ++p) {
            Spieler_Init_Start_Dummies(p, 100);
            // Of the skills 0..19 at most the one the draws name is given.
            int gegeben = 0;
            for (int a = 0; a < 20; ++a) gegeben += Spieler_Wert(a, p, 0, READ) > 0 && a != wert % 20;
            EXPECT_EQ(gegeben, 0) << wert << " " << p;
        }
    }
    SortMisch_Init();
}

TEST_F(Teamaufbau_Test, LeagueSpreadMovesOnlyLeagueClubs)
{
    liste(3, 1740, 20);
    liste(4, 1760, 20);
    for (int p = 1740; p < 1780; ++p) {
        Spieler_Wert(SP_STAERKE, p, p % 2 ? 11500 : 500, WRITE);
        Spieler_Wert(SP_REST_EINSAETZE, p, 12 + (p % 5) * 30, WRITE);
    }
    Team_Fix_Array[4].liga = -1;
    Team_Set_Ligaspanne();
    bool bewegt = false;
    for (int p = 1740; p < 1760; ++p) {
        const int s = Spieler_Struktur_Array[p].staerke;
        EXPECT_TRUE(s >= 0 && s <= 12000) << p;
        bewegt = bewegt || s != (p % 2 ? 11500 : 500);
        const int m = Spieler_Struktur_Array[p].max_staerke;
        EXPECT_EQ(m % 2000, 0) << p;
        EXPECT_LE(m, 12000) << p;
        EXPECT_GE(m, s / 2000 * 2000) << p;
        EXPECT_EQ(Spieler_Client_Egal_Array[p].max_staerke_start, m) << p;
    }
    EXPECT_TRUE(bewegt);
    for (int p = 1760; p < 1780; ++p) EXPECT_EQ(Spieler_Struktur_Array[p].staerke, p % 2 ? 11500 : 500);
    EXPECT_EQ(Spieler_Struktur_Array[7].staerke, 6000); // the market
}

TEST_F(Teamaufbau_Test, AverageMarketValue)
{
    home.config("1_global.cfg", datei_lesen(TESSAROL_SOURCE_DIR "/data/config/1_global.cfg"));
    Global_Config_Lesen();
    liste(3, 1740, 3);
    const int staerken[3] = {2000, 6000, 10000};
    int werte[3];
    for (int i = 0; i < 3; ++i) {
        Spieler_Wert(SP_STAERKE, 1740 + i, staerken[i], WRITE);
        Spieler_Wert(SP_REST_EINSAETZE, 1740 + i, 90, WRITE);
        werte[i] = Team_Get_Durchschnitts_Marktwert(3, 1740 + i, 0);
    }
    EXPECT_LT(werte[0], werte[1]);
    EXPECT_LT(werte[1], werte[2]);
    EXPECT_EQ(Team_Get_Durchschnitts_Marktwert(3, -1, 0), (werte[0] + werte[1] + werte[2]) / 3);
    // Only the goalkeepers (type 0: player 1740) by the filter; no players, no value.
    EXPECT_EQ(Team_Get_Durchschnitts_Marktwert(3, -1, 1), werte[0]);
    EXPECT_EQ(Team_Get_Durchschnitts_Marktwert(2, -1, 0), 0);
}

TEST_F(Teamaufbau_Test, ClientsChangeNothing)
{
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Meldungen m;
    Team_Nach_Spieler(0);
    EXPECT_EQ(m.gezaehlt("Team_Nach_Spieler: CLIENT-WRITE!"), 1);
    EXPECT_EQ(Team_Struktur_Array[2].spieleranzahl, 0);
}

} // namespace

#include "box_capture.h"
#include "club/teamspieler.h"
#include "club/teamspieler_test.h"
#include "club_welt.h"
#include "match/match.h"
#include "platform/sortmisch.h"
#include "platform/sortmisch_test.h"
#include "season/news.h"
#include "season/news_test.h"
#include "season/spiele.h"
#include "season/spiele_test.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> nachrichten;
std::vector<int> nachricht_flags;

// The player texts the news are made of.
const char* texte[200];

struct Liste_Test : Club_Welt {
    void SetUp() override
    {
        Club_Welt::SetUp();
        nachrichten.clear();
        nachricht_flags.clear();
        for (auto& t : texte) t = nullptr;
        texte[SPIELER_TEXT_VERLETZUNG + 5] = "Zerrung";
        texte[SPIELER_TEXT_VERL_FORMAT_1] = "%s: %s Diagnose: %s.";
        texte[SPIELER_TEXT_VERL_FORMAT_2] = "%s fällt aus. %s Diagnose: %s.";
        texte[SPIELER_TEXT_VERL_FORMAT_3] = "%s hat sich verletzt: %s.";
        Spieler_Texte_Quelle_Setzen(texte);
        Spieler_Init_Texte();
        News_Neu_Hook_Setzen([](int, int, int, int flags, const void*, const char* t) {
            nachrichten.emplace_back(t);
            nachricht_flags.push_back(flags);
        });
    }
    void TearDown() override
    {
        News_Neu_Hook_Setzen(nullptr);
        Spiele_Get_Statistik_Hook_Setzen(nullptr);
        Spieler_Texte_Quelle_Setzen(nullptr);
        Spieler_Init_Texte();
        Club_Welt::TearDown();
    }
    // Team 1: 18 players; 2 goalkeepers, 6 defenders, 6 midfielders, 4 forwards; the first
    // eleven start, the next three are on the bench.
    void verein_18()
    {
        const int b = erster(1);
        const int arten[18] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 0, 1, 2, 1, 2, 3, 3};
        for (int i = 0; i < 18; ++i) {
            uint32_t st = i < 11 ? SP_STATUS_STARTELF : (i < 14 ? SP_STATUS_BANK : 0);
            spieler(b + i, arten[i], 1000 * (i % 12), st);
        }
        Team_Struktur_Array[1].spieleranzahl = 18;
        for (int i = 0; i < 18; ++i) Team_Spielerlisten[1][i] = b + i;
    }
};

TEST_F(Liste_Test, FiltersOfTheTeamList)
{
    verein_18();
    const int b = erster(1);
    int feld[20];
    EXPECT_EQ(Teamspieler_Ins_Array(1, feld, 20, 0), 18);
    EXPECT_EQ(Teamspieler_Ins_Array(1, feld, 20, 0x10), 11);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(feld[i], b + i);

    int n = Teamspieler_Ins_Array(1, feld, 20, TS_FILTER_ABWEHR | TS_FILTER_MITTELFELD);
    EXPECT_EQ(n, 12);
    for (int i = 0; i < n; ++i) {
        int art = Spieler_Wert(SP_ART, feld[i], 0, READ);
        EXPECT_TRUE(art == 1 || art == 2);
    }
    EXPECT_EQ(Teamspieler_Ins_Array(1, feld, 20, TS_FILTER_OHNE_KADER), 4);
    EXPECT_EQ(feld[0], b + 14);
    EXPECT_EQ(Teamspieler_Ins_Array(1, feld, 20, 0x20 | TS_FILTER_TORWART), 1);
    EXPECT_EQ(feld[0], b + 11);

    // The count covers every passing player; only the limit is stored.
    int knapp[6] = {-9, -9, -9, -9, -9, -9};
    EXPECT_EQ(Teamspieler_Ins_Array(1, knapp, 5, 0), 18);
    EXPECT_EQ(knapp[5], -9);
    EXPECT_EQ(Teamspieler_Ins_Array(1, nullptr, -1, 0x10), 11);

    // Negative entries are emptied and skipped.
    Team_Spielerlisten[1][3] = -7;
    EXPECT_EQ(Teamspieler_Ins_Array(1, feld, 20, 0), 17);
    EXPECT_EQ(Team_Spielerlisten[1][3], -1);
}

// A list with room for every entry whose players all have records is walked without the
// checks for others: it must answer as the walk entry by entry (which a place short of
// the list's length takes), the same count and the same players in order, for each filter.
TEST_F(Liste_Test, AListWithRoomForAllAnswersAsTheWalkEntryByEntry)
{
    verein_18();
    const int b = erster(1);
    Spieler_Struktur_Array[b + 4].status |= SP_STATUS_SCOUT;
    Spieler_Struktur_Array[b + 15].status |= SP_STATUS_SCOUT;
    const int filter[] = {0,
                          static_cast<int>(SP_STATUS_STARTELF),
                          static_cast<int>(SP_STATUS_BANK),
                          TS_FILTER_OHNE_KADER,
                          TS_FILTER_OHNE_SCOUTS,
                          TS_FILTER_ABWEHR | TS_FILTER_MITTELFELD,
                          TS_FILTER_STURM,
                          static_cast<int>(SP_STATUS_STARTELF) | TS_FILTER_TORWART,
                          TS_FILTER_OHNE_KADER | TS_FILTER_OHNE_SCOUTS | TS_FILTER_ABWEHR};
    for (int f : filter) {
        int voll[20], einzeln[17];
        std::fill(std::begin(voll), std::end(voll), -9);
        std::fill(std::begin(einzeln), std::end(einzeln), -9);
        const int n = Teamspieler_Ins_Array(1, voll, 20, f);
        EXPECT_EQ(Teamspieler_Ins_Array(1, einzeln, 17, f), n) << "filter " << f;
        EXPECT_EQ(Teamspieler_Ins_Array(1, nullptr, -1, f), n) << "filter " << f;
        for (int i = 0; i < std::min(n, 17); ++i) EXPECT_EQ(voll[i], einzeln[i]) << "filter " << f << ", place " << i;
        for (int i = n; i < 20; ++i) EXPECT_EQ(voll[i], -9) << "filter " << f << ", place " << i;
    }
}

// A number in a club's list beyond the player count is nobody: read through the accessor,
// he has no status (no status filter passes him) and the type 0; the walk without a
// filter lists him all the same.
TEST_F(Liste_Test, AListedNumberBeyondThePlayerCountIsNobody)
{
    verein_18();
    const int b = erster(1);
    const int alle = Spieler_Anzahl;
    // The records of the club's players from b + 6 on are there, but beyond the count.
    Spieler_Anzahl = b + 6;
    int feld[20];
    Box_Capture cap;
    EXPECT_EQ(Teamspieler_Ins_Array(1, feld, 20, 0x10), 6);
    EXPECT_EQ(feld[5], b + 5);
    EXPECT_EQ(Teamspieler_Ins_Array(1, feld, 20, 0), 18);
    EXPECT_EQ(feld[17], b + 17);
    EXPECT_EQ(Teamspieler_Ins_Array(1, feld, 20, TS_FILTER_TORWART | TS_FILTER_ABWEHR), 17);
    EXPECT_EQ(Teamspieler_Ins_Array(1, feld, 20, TS_FILTER_MITTELFELD), 1);
    Spieler_Anzahl = alle;
}

TEST_F(Liste_Test, MarketListAndDamagedCounts)
{
    kader(0, {0, 1, 2, 3});
    Spieler_Struktur_Array[1].status = SP_STATUS_SCOUT;
    Spieler_Struktur_Array[3].status = SP_STATUS_SCOUT;
    int feld[4];
    EXPECT_EQ(Teamspieler_Ins_Array(0, feld, 1700, TS_FILTER_OHNE_SCOUTS), 2);
    EXPECT_EQ(feld[1], 2);
    EXPECT_EQ(Teamspieler_Ins_Array(0, feld, 1700, 0x20000), 2); // the scout flag as a status filter
    EXPECT_EQ(feld[0], 1);

    // A club count beyond its list stops the walk at the list's end.
    Team_Struktur_Array[2].spieleranzahl = 25;
    Box_Capture cap;
    EXPECT_EQ(Teamspieler_Ins_Array(2, nullptr, -1, 0), 19);
    EXPECT_TRUE(cap.logged("Teamspieler_Ins_Array: i==MAX_SPIELER_PRO_TEAM !"));
}

int statistik_ereignis_von = 0;

TEST_F(Liste_Test, StatisticsModes)
{
    // Player p has (p % 5) + 1 events of the first mask and (p % 3) of the second and third.
    Spiele_Get_Statistik_Hook_Setzen([](const int*, int, const int* masken, int anzahl, int, int, int ev_von, int,
                                     int* tabelle) {
        statistik_ereignis_von = ev_von;
        for (int k = 0; k < anzahl; ++k)
            for (int p = 0; p < Spieler_Anzahl; ++p) tabelle[k * Spieler_Anzahl + p] = k == 0 ? p % 5 + 1 : p % 3;
        (void)masken;
    });
    const int p = 7; // counts 3, 1, 1
    spieler(p, 2, 8000);
    Spieler_Struktur_Array[p].attribute[11] = 55;
    const int wettbewerb = 4;
    struct Fall {
        int modus, masken, wert;
    };
    const Fall faelle[] = {
        {0, 1, 3},  {1, 1, 3},       {2, 2, 1 + 2 * 3}, {7, 3, 3 * 3 + 2 * 1 + 1}, {25, 1, 3},
        {31, -1, 8000}, {36, -1, 55}, {12, -1, 0},       {30, 2, 33433 * 10000 + 100 + 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        int masken = 0, aus = 0, werte[3] = {};
        EXPECT_EQ(Spieler_Get_Spieler_Statistik(f.modus, &wettbewerb, 1, 1, p, 4, -1, -1, -1, nullptr, &masken, werte,
                                                1, &aus),
                  f.wert);
        EXPECT_EQ(masken, f.masken);
        EXPECT_EQ(aus, f.wert);
        if (f.masken == 2) {
            EXPECT_EQ(werte[1], 1);
        }
    }
    EXPECT_EQ(statistik_ereignis_von, 5); // event bounds are passed raised by one

    // A goalkeeper's attribute modes read his strength; a first count of 0 makes no division.
    spieler(p, 0, 4000);
    int masken = 0, aus = 0;
    EXPECT_EQ(Spieler_Get_Spieler_Statistik(38, &wettbewerb, 1, 1, p, -1, -1, -1, -1, nullptr, &masken, nullptr, 1, &aus), 4000);
    Spiele_Get_Statistik_Hook_Setzen([](const int*, int, const int*, int anzahl, int, int, int, int, int* tabelle) {
        for (int k = 0; k < anzahl; ++k) tabelle[k * Spieler_Anzahl + 7] = k == 0 ? 0 : 6;
    });
    EXPECT_EQ(Spieler_Get_Spieler_Statistik(30, &wettbewerb, 1, 1, p, -1, -1, -1, -1, nullptr, &masken, nullptr, 1, &aus),
              600 * 10000 + 600);
    // Player -1 gives 0; bad modes and missing outputs are refused.
    EXPECT_EQ(Spieler_Get_Spieler_Statistik(0, &wettbewerb, 1, 1, -1, -1, -1, -1, -1, nullptr, &masken, nullptr, 1, &aus), 0);
    Box_Capture cap;
    EXPECT_EQ(Spieler_Get_Spieler_Statistik(45, &wettbewerb, 1, 1, p, -1, -1, -1, -1, nullptr, &masken, nullptr, 1, &aus), 0);
    EXPECT_TRUE(cap.logged("Spieler_Get_Spieler_Statistik: modus falsch (45)"));
    EXPECT_EQ(masken, -1);
    EXPECT_EQ(Spieler_Get_Spieler_Statistik(0, &wettbewerb, 1, 1, p, -1, -1, -1, -1, nullptr, nullptr, nullptr, 1, &aus), 0);
    EXPECT_TRUE(cap.logged("Spieler_Get_Spieler_Statistik: NULL-Pointer-Aufruf!"));
}

// A damaged table makes every draw the same: the injury (a rare one wants a second
// coin) and its news text (drawn by weight until one stands) still come to an end, with an
// injury of the category.
TEST_F(Liste_Test, AnInjuryIsDrawnToItsEndOnATableOfOneValue)
{
    const int p = erster(1);
    kader(1, {p});
    Spieler_String(SP_NACHNAME, p, "Kessler", WRITE);
    for (int32_t wert : {0, 1, 7, 34, 1000, 32767}) {
        SortMisch_Test_Konstant(wert);
        for (int flags : {1, 2, 4, 16}) {
            SCOPED_TRACE(testing::Message() << wert << " " << flags);
            Spieler_Struktur_Array[p].verletzt_wochen = 0;
            const size_t vorher = nachrichten.size();
            const int nr = Spieler_Verletzen(1, p, flags);
            ASSERT_GE(nr, 0);
            ASSERT_LT(nr, VERLETZUNG_ANZAHL);
            EXPECT_TRUE(Verletzung[nr].kategorie & flags);
            EXPECT_EQ(nachrichten.size(), vorher + (flags == 1 ? 0 : 1));
        }
    }
    SortMisch_Init();
}

TEST_F(Liste_Test, InjuriesOnTheRandomTable)
{
    const int p = erster(1);
    kader(1, {p});
    Spieler_String(SP_NACHNAME, p, "Kessler", WRITE);
    SortMisch_Init();

    // Many injuries from one table position: each fits the category and lasts its weeks.
    for (int flags : {1, 2, 4, 16}) {
        for (int runde = 0; runde < 40; ++runde) {
            Spieler_Struktur_Array[p].verletzt_wochen = 0;
            Spieler_Struktur_Array[p].status = 0;
            size_t vorher = nachrichten.size();
            int nr = Spieler_Verletzen(1, p, flags);
            EXPECT_EQ(nachrichten.size(), vorher + (flags == 1 ? 0 : 1)); // bit 1: no news
            ASSERT_GE(nr, 0);
            ASSERT_LT(nr, VERLETZUNG_ANZAHL);
            EXPECT_TRUE(Verletzung[nr].kategorie & flags) << nr;
            EXPECT_EQ(Spieler_Wert(SP_VERLETZUNG, p, 0, READ), nr);
            EXPECT_TRUE(Spieler_Wert(SP_STATUS, p, 0, READ) & SP_STATUS_VERLETZT);
            int wochen = Spieler_Wert(SP_VERLETZT_WOCHEN, p, 0, READ);
            int lo = Verletzung[nr].min_tage / 7 + 1, hi = Verletzung[nr].max_tage / 7;
            if (lo <= hi) {
                EXPECT_GE(wochen, 1 + lo);
                EXPECT_LE(wochen, 1 + hi);
            } else {
                EXPECT_EQ(wochen, 1);
            }
        }
    }
    nachrichten.clear();
    nachricht_flags.clear();

    // The same table position gives the same injury.
    SortMisch_Set_Index(1234, 0);
    Spieler_Struktur_Array[p].verletzt_wochen = 0;
    int erste = Spieler_Verletzen(1, p, 4 | 1);
    SortMisch_Set_Index(1234, 0);
    Spieler_Struktur_Array[p].verletzt_wochen = 0;
    EXPECT_EQ(Spieler_Verletzen(1, p, 4 | 1), erste);

    // Injured already: no new injury, no draw.
    int cursor = SortMisch_Get_Index();
    EXPECT_EQ(Spieler_Verletzen(1, p, 16), erste);
    EXPECT_EQ(SortMisch_Get_Index(), cursor);

    Spieler_Struktur_Array[p].verletzt_wochen = 0;
    int nr = Spieler_Verletzen(1, p, 16);
    ASSERT_EQ(nachrichten.size(), 1u);
    EXPECT_EQ(nachricht_flags[0], 0x104);
    EXPECT_NE(nachrichten[0].find("Kessler"), std::string::npos) << nachrichten[0];
    EXPECT_NE(nachrichten[0].find(Spieler_Get_Verletzungsname(nr)), std::string::npos) << nachrichten[0];
    EXPECT_EQ(nachrichten[0], std::string("Kessler hat sich verletzt: ") + Spieler_Get_Verletzungsname(nr) + ".");

    // A format text whose conversions do not fit is not used.
    texte[SPIELER_TEXT_VERL_FORMAT_3] = "%s %d %s";
    Spieler_Struktur_Array[p].verletzt_wochen = 0;
    Spieler_Verletzen(1, p, 16);
    EXPECT_EQ(nachrichten.back(), "");

    // On a client only the own club's players get hurt.
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = 2;
    Box_Capture cap;
    EXPECT_EQ(Spieler_Verletzen(1, p, 16), 0);
    EXPECT_TRUE(cap.logged("Spieler_Verletzen: CLIENT-AUFRUF!"));
}

// Injuries of at most six days (a bruise, a cramp) have no extra week to draw: they last
// one week, without a draw for the weeks and without the log's complaint of an empty
// range. Drawn from every table position until each such kind has come up.
TEST_F(Liste_Test, AnInjuryOfLessThanAWeekLastsOneWeekWithoutAnEmptyDraw)
{
    const int p = erster(1);
    kader(1, {p});
    Spieler_String(SP_NACHNAME, p, "Kessler", WRITE);
    SortMisch_Init();
    std::set<int> kurz, gesehen;
    for (int v = 0; v < VERLETZUNG_ANZAHL; ++v)
        if (Verletzung[v].max_tage / 7 < Verletzung[v].min_tage / 7 + 1) kurz.insert(v);
    ASSERT_FALSE(kurz.empty());
    Box_Capture cap;
    for (int flags : {1, 2, 4, 16}) {
        for (int pos = 0; pos < 6000; pos += 7) {
            SortMisch_Set_Index(pos, 0);
            Spieler_Struktur_Array[p].verletzt_wochen = 0;
            Spieler_Struktur_Array[p].status = 0;
            const int nr = Spieler_Verletzen(1, p, flags);
            ASSERT_GE(nr, 0);
            if (!kurz.count(nr)) continue;
            gesehen.insert(nr);
            EXPECT_EQ(Spieler_Wert(SP_VERLETZT_WOCHEN, p, 0, READ), 1) << nr;
        }
    }
    EXPECT_EQ(gesehen, kurz);
    EXPECT_FALSE(cap.logged("Rnd: bis"));
    nachrichten.clear();
    nachricht_flags.clear();
}

TEST_F(Liste_Test, ManMarkingAssistant)
{
    verein_18();
    const int b = erster(1);
    // Strong midfielders and forwards qualify; a strong goalkeeper does not.
    for (int i = 0; i < 18; ++i) Spieler_Struktur_Array[b + i].staerke = 1000;
    Spieler_Struktur_Array[b + 0].staerke = 12000;     // goalkeeper: counts 0
    for (int i : {5, 6, 7, 8, 9, 10}) Spieler_Struktur_Array[b + i].staerke = 12000;
    for (int i = 0; i < 18; ++i) Spieler_Struktur_Array[b + i].manndecker = 77;

    // Team 2: a starting defender at (2,8), a midfielder at (4,5), a forward at (3,9) and a goalkeeper.
    const int g = erster(2);
    spieler(g, 1, 5000, SP_STATUS_STARTELF);
    spieler(g + 1, 2, 5000, SP_STATUS_STARTELF);
    spieler(g + 2, 3, 5000, SP_STATUS_STARTELF);
    spieler(g + 3, 0, 5000, SP_STATUS_STARTELF);
    Spieler_Struktur_Array[g].raster_x = 2;
    Spieler_Struktur_Array[g].raster_y = 8;
    Spieler_Struktur_Array[g + 1].raster_x = 4;
    Spieler_Struktur_Array[g + 1].raster_y = 5;
    Spieler_Struktur_Array[g + 2].raster_x = 3;
    Spieler_Struktur_Array[g + 2].raster_y = 9;
    kader(2, {g, g + 1, g + 2, g + 3});
    // Team 1's player 5 plays at (5,3): mirrored (2,8), the defender's cell.
    Spieler_Struktur_Array[b + 5].raster_x = 5;
    Spieler_Struktur_Array[b + 5].raster_y = 3;

    auto gewaehlt = [&]() {
        int n = 0;
        for (int i = 0; i < 18; ++i) n += Spieler_Struktur_Array[b + i].manndecker != -1;
        return n;
    };
    Assi_Mannschaftsaufstellung(2, 1, 0);
    EXPECT_EQ(gewaehlt(), 0);
    Assi_Mannschaftsaufstellung(2, 1, 30);
    EXPECT_EQ(gewaehlt(), 1);
    EXPECT_EQ(Spieler_Struktur_Array[b + 5].manndecker, g);
    Assi_Mannschaftsaufstellung(2, 1, 100);
    EXPECT_EQ(gewaehlt(), 5);
    for (int i = 0; i < 18; ++i) {
        int m = Spieler_Struktur_Array[b + i].manndecker;
        EXPECT_TRUE(m == -1 || m == g || m == g + 1) << m; // never the forward or the goalkeeper
    }
    EXPECT_EQ(Spieler_Struktur_Array[b + 0].manndecker, -1);

    kader(3, {});
    Box_Capture cap;
    Assi_Mannschaftsaufstellung(3, 1, 30);
    EXPECT_TRUE(cap.logged("Assi_Mannschaftsaufstellung: keinen Manndecker gefunden!"));
}

TEST_F(Liste_Test, UnionPresidentIsNeverPlayerZeroOrOne)
{
    kader(0, {0, 1, 2, 3, 4});
    for (int p = 0; p < 5; ++p) Spieler_Struktur_Array[p].staerke = static_cast<int16_t>(9000 - 1000 * p);
    EXPECT_EQ(Spieler_Setze_Gewerkschafts_Praesi(0), 1);
    EXPECT_EQ(Spieler_Get_Gewerkschafts_Praesi(), 2); // the strongest two are 0 and 1
    Spieler_Struktur_Array[4].staerke = 100;
    EXPECT_EQ(Spieler_Setze_Gewerkschafts_Praesi(1), 1);
    EXPECT_EQ(Spieler_Get_Gewerkschafts_Praesi(), -4); // weakest first is stored negated
    kader(0, {0, 1});
    EXPECT_EQ(Spieler_Setze_Gewerkschafts_Praesi(0), 0);
    EXPECT_EQ(Spieler_Get_Gewerkschafts_Praesi(), -1);

    // A long list starts at a random place, still never at player 0 or 1.
    std::vector<int> liste;
    for (int p = 0; p < 200; ++p) {
        Team_Spielerlisten[0][p] = p;
        Spieler_Struktur_Array[p].staerke = static_cast<int16_t>(p * 10);
    }
    Team_Struktur_Array[0].spieleranzahl = 200;
    for (int runde = 0; runde < 20; ++runde) {
        ASSERT_EQ(Spieler_Setze_Gewerkschafts_Praesi(runde % 2), 1);
        int praesi = Spieler_Get_Gewerkschafts_Praesi();
        int nr = praesi < 0 ? -praesi : praesi;
        EXPECT_GE(nr, 2);
    }
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Box_Capture cap;
    EXPECT_EQ(Spieler_Setze_Gewerkschafts_Praesi(0), 0);
    EXPECT_TRUE(cap.logged("Client-Zugriff: Spieler_Setze_Gewerkschafts_Praesi"));
}

TEST_F(Liste_Test, ZonesFollowTheGridCells)
{
    kader(1, {erster(1), erster(1) + 1});
    Spieler_Struktur_Array[erster(1)].raster_x = 3;
    Spieler_Struktur_Array[erster(1) + 1].raster_x = 6;
    Spieler_Struktur_Array[erster(1) + 1].raster_y = 10;
    Spieler_Setze_Zonen(1, -1);
    const int16_t* a = Spieler_Struktur_Array[erster(1)].zonen;
    const int16_t* b = Spieler_Struktur_Array[erster(1) + 1].zonen;
    EXPECT_LT(a[4], a[6]);
    EXPECT_LT(a[4], b[4]); // further up the pitch
    EXPECT_LT(a[5], b[5]); // further across
}

// Every player of a squad gets the zone record of his own grid cell for his own club's
// push-up, whichever club was set before.
TEST_F(Liste_Test, ASquadsZonesAreEachPlayersCellAtItsClubsPushUp)
{
    const int a = erster(1), b = erster(2);
    kader(1, {a, a + 1, a + 2, a + 3});
    kader(2, {b, b + 1});
    const int zellen[6][2] = {{3, 0}, {0, 10}, {5, 2}, {1, 7}, {6, 4}, {2, 9}};
    const int spieler[6] = {a, a + 1, a + 2, a + 3, b, b + 1};
    for (int i = 0; i < 6; ++i) {
        Spieler_Struktur_Array[spieler[i]].raster_x = static_cast<int16_t>(zellen[i][0]);
        Spieler_Struktur_Array[spieler[i]].raster_y = static_cast<int16_t>(zellen[i][1]);
    }
    Team_Own_Array[1].taktik[5] = 6;
    Team_Own_Array[2].taktik[5] = 1;
    Spieler_Setze_Zonen(1, -1);
    Spieler_Setze_Zonen(2, -1);
    for (int i = 0; i < 6; ++i) {
        const int team = i < 4 ? 1 : 2;
        int16_t soll[8] = {};
        Spielfeld_Spieler_Zone_Bei(Spielfeld_Vorruecken(team), soll, zellen[i][0], zellen[i][1]);
        const int16_t* ist = Spieler_Struktur_Array[spieler[i]].zonen;
        for (int k = 0; k < 8; ++k) EXPECT_EQ(ist[k], soll[k]) << "player " << i << " value " << k;
    }
    // The two push-ups give the same cell different records.
    int16_t weit[8] = {}, eng[8] = {};
    Spielfeld_Spieler_Zone_Bei(Spielfeld_Vorruecken(1), weit, 2, 9);
    Spielfeld_Spieler_Zone_Bei(Spielfeld_Vorruecken(2), eng, 2, 9);
    EXPECT_NE(weit[2], eng[2]);
}

} // namespace

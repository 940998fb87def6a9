/*
 * Tests of how a club's strength is summed, compared and shown, how its tactic bytes are stored,
 * and how the season budget is worked out and paid. The base fixture gives clubs 1 and 2 identical
 * squads of 20, so an expected value follows from how many players count and their half stars. The
 * budget fixture builds on it and puts hooks in place of the league table and the news. Those
 * hooks read and write function-level statics, which outlive a test and must be reset around each
 * one. Several tests change the squad step by step, so later checks rest on earlier changes.
 */
#include "box_capture.h"
#include "club/bank.h"
#include "club/manager.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "club_welt.h"
#include "gfx/rastport.h"
#include "gfx/rastport_test.h"
#include "menu/menue_bildcache.h"
#include "menu/texte.h"
#include "platform/w32_memory.h"
#include "season/news.h"
#include "season/news_test.h"
#include "season/wettbewerb.h"
#include "season/wettbewerb_test.h"

#include <string>
#include <vector>

namespace {

// Club 1 and club 2: 2 goalkeepers, 6 defenders, 6 midfielders, 6 forwards.
struct Wertung_Test : Club_Welt {
    // The base SetUp runs first, because the players and lists are written into the world it
    // prepares. Strength 6000 is six half stars, so each club totals 20 * 6 = 120.
    void SetUp() override
    {
        Club_Welt::SetUp();
        for (int t : {1, 2}) {
            std::vector<int> k;
            for (int i = 0; i < 20; ++i) {
                int p = erster(t) + i;
                // The index decides the type: 0-1 goalkeeper, 2-7 defender, 8-13 midfielder, 14-19
                // forward. The tests address players by these fixed ranges.
                const int art = i < 2 ? 0 : i < 8 ? 1 : i < 14 ? 2 : 3;
                spieler(p, art, 6000);
                // Each in a row of his own type's part, so that no one plays out of position.
                const int16_t zeile[4] = {0, 2, 5, 9};
                Spieler_Struktur_Array[p].raster_y = zeile[art];
                k.push_back(p);
            }
            for (size_t i = 0; i < k.size(); ++i) Team_Spielerlisten[t][i] = k[i];
            Team_Struktur_Array[t].spieleranzahl = 20;
        }
    }
    // Player i of the club with a strength of half stars.
    void setze(int team, int i, int halbsterne, uint32_t status = 0)
    {
        int p = erster(team) + i;
        // Strength is held in thousandths of a half star. The int16_t field limits this to 32 half
        // stars.
        Spieler_Struktur_Array[p].staerke = static_cast<int16_t>(halbsterne * 1000);
        // The status is replaced, not merged, so a call without the last argument also clears an
        // injury or a starting-eleven mark set before.
        Spieler_Struktur_Array[p].status = status;
    }
};

TEST_F(Wertung_Test, StrengthSumsByTypeAndAvailability)
{
    EXPECT_EQ(Team_Get_Staerke_Summe(1), 120);
    EXPECT_EQ(Team_Get_Staerke(1, TS_FILTER_TORWART), 12);
    EXPECT_EQ(Team_Get_Staerke(1, TS_FILTER_ABWEHR | TS_FILTER_STURM), 72);
    EXPECT_EQ(Team_Get_Staerke(1, TEAM_STAERKE_VERFUEGBAR), 120);
    // Players 3 and 4 are both defenders. The plain sum still counts them, but the available sum
    // drops to 120 - 12 = 108, and four available defenders leave 24.
    setze(1, 3, 6, SP_STATUS_VERLETZT);
    setze(1, 4, 6, 0x100); // a card mark
    EXPECT_EQ(Team_Get_Staerke_Summe(1), 120);
    EXPECT_EQ(Team_Get_Staerke(1, TEAM_STAERKE_VERFUEGBAR), 108);
    EXPECT_EQ(Team_Get_Staerke(1, TEAM_STAERKE_VERFUEGBAR | TS_FILTER_ABWEHR), 24);
    // The starting eleven alone: the first eleven of the list, the two marked ones out.
    for (int i = 0; i < 20; ++i) Spieler_Struktur_Array[erster(1) + i].status |= i < 11 ? SP_STATUS_STARTELF : 0;
    // Players 0 to 10 without 3 and 4 are nine men, 9 * 6 = 54. All six defenders are in the
    // eleven, so their figure stays 24.
    EXPECT_EQ(Team_Get_Staerke(1, TEAM_STAERKE_VERFUEGBAR | TEAM_STAERKE_STARTELF), 54);
    EXPECT_EQ(Team_Get_Staerke(1, TEAM_STAERKE_VERFUEGBAR | TEAM_STAERKE_STARTELF | TS_FILTER_ABWEHR), 24);
    // The maximum follows the same filters: 20 * 10 = 200 for all, 2 * 10 for the goalkeepers and
    // 18 * 10 = 180 without the two marked players.
    for (int i = 0; i < 20; ++i) Spieler_Struktur_Array[erster(1) + i].max_staerke = 10000;
    EXPECT_EQ(Team_Get_Maxstaerke_Summe(1), 200);
    EXPECT_EQ(Team_Get_Maxstaerke(1, TS_FILTER_TORWART), 20);
    EXPECT_EQ(Team_Get_Maxstaerke(1, TEAM_STAERKE_VERFUEGBAR), 180);
    EXPECT_EQ(Team_Get_Maxstaerke_Summe(77), -1);
    // A club without players sums to 0, while a club number out of range gives -1, so callers can
    // tell the two apart.
    EXPECT_EQ(Team_Get_Staerke_Summe(3), 0);
    EXPECT_EQ(Team_Get_Staerke_Summe(77), -1);

    int anzahl[4];
    EXPECT_EQ(Team_Get_Spieler_Art_Array(1, anzahl, -1, nullptr), 20);
    EXPECT_EQ(anzahl[0], 2);
    EXPECT_EQ(anzahl[1], 6);
    EXPECT_EQ(anzahl[3], 6);
    // With a count and a list given, the players in that list are counted, not the club's squad:
    // here a goalkeeper and a forward of club 2, although club 1 is passed.
    int zwei[] = {erster(2) + 0, erster(2) + 19};
    EXPECT_EQ(Team_Get_Spieler_Art_Array(1, anzahl, 2, zwei), 2);
    EXPECT_EQ(anzahl[0] + anzahl[3], 2);
    EXPECT_EQ(Team_Get_Spieler_Art_Array(1, nullptr, -1, nullptr), 0);
}


TEST_F(Wertung_Test, AvailableStrengthTakesEachPlayersDeductionForHisGridRow)
{
    // Player, grid row, place in the line-up, half stars: out of position in the eleven, and
    // once on the bench, where no deduction is taken.
    const struct {
        int i, zeile, platz, halbsterne;
    } faelle[] = {
        {0, 9, 0, 6},   // goalkeeper among the forwards
        {2, 9, 1, 6},   // defender among the forwards
        {3, 9, 2, 3},   // ... too weak to lose the whole deduction
        {8, 0, 3, 6},   // midfielder in goal
        {9, 0, 14, 6},  // ... on the bench
        {14, 2, 4, 5},  // forward among the defenders
    };
    for (const auto& f : faelle) {
        setze(1, f.i, f.halbsterne);
        Spieler_Struktur_Array[erster(1) + f.i].raster_y = static_cast<int16_t>(f.zeile);
        Spieler_Struktur_Array[erster(1) + f.i].aufstellungsplatz = static_cast<int8_t>(f.platz);
    }
    // An injured player in the wrong row must drop out completely, neither counted nor deducted
    // for.
    setze(1, 15, 6, SP_STATUS_VERLETZT);
    Spieler_Struktur_Array[erster(1) + 15].raster_y = 0;
    int erwartet = 0, ohne_abzug = 0;
    for (int i = 0; i < 20; ++i) {
        const int p = erster(1) + i;
        if (i == 15) continue;
        // The expected sum is built player by player, because a weak player cannot lose the whole
        // deduction and a flat amount per misplaced man would be wrong.
        erwartet += Spieler_Wert(SP_HALBSTERN_STAERKE_MIT_ABZUG, p, 0, READ);
        ohne_abzug += Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ);
    }
    // Guards the test itself: if no deduction took effect, the next check would pass without
    // proving anything.
    EXPECT_LT(erwartet, ohne_abzug);
    EXPECT_EQ(Team_Get_Staerke(1, TEAM_STAERKE_VERFUEGBAR), erwartet);
    // The plain sum ignores both position and injury, so player 15 comes back with his full 6.
    EXPECT_EQ(Team_Get_Staerke_Summe(1), ohne_abzug + 6);
}
TEST_F(Wertung_Test, PartComparison)
{
    int g, a, m, s;
    // Equal squads: defenders count 55 percent against the forwards, so 36 half stars
    // of defenders (19.8, cut to 19) fall behind 36 of forwards.
    EXPECT_EQ(Team_Vergleiche_Abw_Mit_Stu(1, 2, &g, &a, &m, &s, 0), 50);
    EXPECT_EQ(m, 50);
    EXPECT_EQ(a, 35); // 19 * 100 / 27, halved
    EXPECT_EQ(s, 66); // 36 * 100 / 27, halved

    // Defenders of 40 against forwards of 22 balance: all four figures are even.
    for (int t : {1, 2}) {
        // Five defenders at 8 make 40, and 55 percent of that is 22. The forwards give 4 * 4 + 3 +
        // 3 = 22 as well.
        for (int i = 2; i < 7; ++i) setze(t, i, 8);
        setze(t, 7, 0);
        for (int i = 14; i < 18; ++i) setze(t, i, 4);
        setze(t, 18, 3);
        setze(t, 19, 3);
    }
    EXPECT_EQ(Team_Vergleiche_Abw_Mit_Stu(1, 2, &g, &a, &m, &s, 0), 50);
    EXPECT_EQ(a, 50);
    EXPECT_EQ(m, 50);
    EXPECT_EQ(s, 50);

    // Club 1 loses its forwards and club 2 its midfielders.
    for (int i = 14; i < 20; ++i) setze(1, i, 0);
    for (int i = 8; i < 14; ++i) setze(2, i, 0);
    // The result compares the weighted sums without goalkeepers: club 1 has 22 + 36 + 0 = 58, club
    // 2 has 22 + 0 + 22 = 44, and 51 is their mean. Defence is set against the other side's
    // attack, so a stays even while s falls to 0.
    EXPECT_EQ(Team_Vergleiche_Abw_Mit_Stu(1, 2, &g, &a, &m, &s, 0), 56); // 58 * 100 / 51, halved
    EXPECT_EQ(s, 0);
    EXPECT_EQ(m, 100);
    EXPECT_EQ(a, 50);

    // Without midfielders on both sides the midfield is even.
    for (int i = 8; i < 14; ++i) setze(1, i, 0);
    Team_Vergleiche_Abw_Mit_Stu(1, 2, &g, &a, &m, &s, 0);
    EXPECT_EQ(m, 50);

    Box_Capture cap;
    EXPECT_EQ(Team_Vergleiche_Abw_Mit_Stu(1, 2, &g, nullptr, &m, &s, 0), 0);
    EXPECT_TRUE(cap.logged("Team_Vergleiche_Abw_Mit_Stu: NULL-Pointer!"));
    EXPECT_EQ(Team_Vergleiche_Abw_Mit_Stu(1, -1, &g, &a, &m, &s, 0), 0);
    EXPECT_TRUE(cap.logged("Team_Vergleiche_Abw_Mit_Stu: Parameter-Fehler (NIX)!"));
}

TEST_F(Wertung_Test, TacticBytesAreClampedToTheirMaxima)
{
    Box_Capture cap;
    // Three values lie above their maxima: 2, 12 and 7, which become 1, 9 and 6. The array handed
    // to the setter is corrected too, not just the stored copy.
    int8_t bytes[7] = {2, 0, 12, 1, 4, 7, 0};
    Team_Set_Aktuelle_Taktik(1, bytes);
    const int8_t erwartet[7] = {1, 0, 9, 1, 4, 6, 0};
    int8_t gelesen[7] = {};
    Team_Get_Aktuelle_Taktik(1, gelesen);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(bytes[i], erwartet[i]) << i;
        EXPECT_EQ(gelesen[i], erwartet[i]) << i;
    }
    int n = 0;
    // The sharp s is written as its single byte, since the log text is not UTF-8.
    for (const auto& l : Box_Capture::log()) n += l.find("Team_Get_Aktuelle_Taktik: Wert zu gro\xDF") != std::string::npos;
    EXPECT_EQ(n, 3);

    int8_t negativ[7] = {0, -1, 4, 1, 2, 3, -128};
    Team_Set_Aktuelle_Taktik(1, negativ);
    Team_Get_Aktuelle_Taktik(1, gelesen);
    EXPECT_EQ(gelesen[1], 0);
    EXPECT_EQ(gelesen[6], 0);

    // A client writes only its own club's tactics.
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = 2;
    int8_t fremd[7] = {1, 1, 1, 1, 1, 1, 1};
    Team_Set_Aktuelle_Taktik(1, fremd);
    EXPECT_TRUE(cap.logged("Team_String: CLIENT-WRITE!"));
    Team_Get_Aktuelle_Taktik(1, gelesen);
    // The 0 comes from the negative array stored before. Had the refused write gone through, it
    // would be 1.
    EXPECT_EQ(gelesen[0], 0);
    Team_Set_Aktuelle_Taktik(2, fremd);
    Team_Get_Aktuelle_Taktik(2, gelesen);
    EXPECT_EQ(gelesen[0], 1);
}

TEST(Wertung, HalfStarTexts)
{
    struct Fall {
        int n;
        const char* text;
    } faelle[] = {{12, "6.0"}, {7, "3.5"}, {0, "0.0"}, {1, "0.5"}, {24, "12.0"}};
    for (const auto& f : faelle) EXPECT_STREQ(Team_Halbsterne_Text(f.n), f.text);
}

TEST(Wertung, StarsAreDrawnFullThenHalf)
{
    Menue_Slave_Rastports_Init();
    Rastport* voll = Rastport_Erzeugen_Einfach(10, 4, 16);
    Rastport* halb = Rastport_Erzeugen_Einfach(5, 4, 16);
    Rastport* ziel = Rastport_Erzeugen_Einfach(60, 10, 16);
    ASSERT_TRUE(voll && halb && ziel);
    // Pixels are 16 bits wide and a row is exactly as long as the bitmap is wide.
    auto pixel = [](Rastport* rp, int x, int y) -> uint16_t& {
        return static_cast<uint16_t*>(rp->bitmap->pixels)[y * rp->bitmap->width + x];
    };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 10; ++x) pixel(voll, x, y) = x == 9 ? 0 : 0x1111; // the key column stays clear
        for (int x = 0; x < 5; ++x) pixel(halb, x, y) = 0x2222;
    }
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 60; ++x) pixel(ziel, x, y) = 0;
    Menue_Slave_Rastports[0] = {8324, 0, voll, nullptr};
    Menue_Slave_Rastports[1] = {8325, 0, halb, nullptr};

    // 100: two full stars (each 10 wide plus 2) and a half star.
    Team_Zeichne_Sterne(100, ziel, 3, 2);
    // Row 3 lies inside the stars drawn from row 2. Each gap of three is the clear key column plus
    // the spacing of 2, so the stars start at 3, 15 and 27.
    std::string zeile;
    for (int x = 0; x < 40; ++x)
        zeile += pixel(ziel, x, 3) == 0x1111 ? 'V' : pixel(ziel, x, 3) == 0x2222 ? 'H' : '.';
    EXPECT_EQ(zeile, "...VVVVVVVVV...VVVVVVVVV...HHHHH........");
    EXPECT_EQ(pixel(ziel, 5, 1), 0);

    // 60: one full star and a half; 40: one full star only.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 60; ++x) pixel(ziel, x, y) = 0;
    Team_Zeichne_Sterne(40, ziel, 0, 0);
    EXPECT_EQ(pixel(ziel, 0, 0), 0x1111);
    EXPECT_EQ(pixel(ziel, 12, 0), 0);
    // Drawn from row 5, below the four rows of the previous star, so both results fit on one
    // target.
    Team_Zeichne_Sterne(60, ziel, 0, 5);
    EXPECT_EQ(pixel(ziel, 12, 5), 0x2222);

    // Without pictures nothing is drawn, and nothing breaks.
    Menue_Slave_Rastports[0] = {8324, 0, nullptr, nullptr};
    Menue_Slave_Rastports[1] = {8325, 0, nullptr, nullptr};
    Team_Zeichne_Sterne(100, ziel, 0, 0);
    Menue_Slave_Rastports_Init();
    Rastport_Befreien_Einfach(voll);
    Rastport_Befreien_Einfach(halb);
    Rastport_Befreien_Einfach(ziel);
}

// ------------------------------------------------------------------ season budget

struct Tabelle {
    // Place and percentage live in statics because the hook lambdas capture nothing and could not
    // reach fixture members. The place counts from 0.
    static int& platz()
    {
        static int p = 0;
        return p;
    }
    static float& prozent()
    {
        static float p = 100;
        return p;
    }
};

struct Nachricht {
    int empfaenger;
    std::string text;
};
std::vector<Nachricht>& nachrichten()
{
    static std::vector<Nachricht> n;
    return n;
}

struct Budget_Test : Wertung_Test {
    void SetUp() override
    {
        Wertung_Test::SetUp();
        // Unit and thousands separator for amounts, which give texts such as "6.400.000 T".
        Screen_Texte[TEXT_BANK_SCREEN][29] = " T";
        Screen_Texte[TEXT_BANK_SCREEN][30] = ".";
        auto& f = Screen_Texte[TEXT_FINANZ_SCREEN];
        f[TEAM_TEXT_ABSTIEG] = "Abstieg";
        f[TEAM_TEXT_MEISTER] = "Meister %s";
        f[TEAM_TEXT_AUFSTIEG] = "Aufstieg %s und %s";
        f[TEAM_TEXT_SAISON] = "Platz %d, %s";
        Bank_Init();
        Team_Manager[1] = static_cast<Manager_Struktur*>(
            W32_Memory_H_Alloc_Fill(33848, reinterpret_cast<const void*>(&nachrichten), 0));
        Bank_Konto_Eroeffnen(1, 0, 0);
        Spiel_Schwierigkeit = 2;
        Wettbewerb_Tabellen_Hook h;
        h.ligastufe_prozent = [](int) { return 100; };
        h.tabellen_prozent = [](int, int* p) {
            // The place is optional for the caller, so the pointer is tested before it is written.
            if (p) *p = Tabelle::platz();
            return Tabelle::prozent();
        };
        h.wichtigkeit = [](int) { return 40; };
        Wettbewerb_Tabellen_Hook_Setzen(&h);
        // The list is static and would otherwise still hold the messages of an earlier test.
        nachrichten().clear();
        News_Neu_Hook_Setzen([](int, int e, int, int, const void*, const char* t) { nachrichten().push_back({e, t}); });
    }
    // The hooks go first, then the bank and the texts, and the base fixture last. The statics
    // return to place 0 and 100 percent for the next test.
    void TearDown() override
    {
        News_Neu_Hook_Setzen(nullptr);
        Wettbewerb_Tabellen_Hook_Setzen(nullptr);
        Bank_DeInit();
        for (int i : {TEAM_TEXT_ABSTIEG, TEAM_TEXT_MEISTER, TEAM_TEXT_AUFSTIEG, TEAM_TEXT_SAISON})
            Screen_Texte[TEXT_FINANZ_SCREEN][i] = nullptr;
        Screen_Texte[TEXT_BANK_SCREEN][29] = Screen_Texte[TEXT_BANK_SCREEN][30] = nullptr;
        Tabelle::platz() = 0;
        Tabelle::prozent() = 100;
        Wertung_Test::TearDown();
    }
};

TEST_F(Budget_Test, BudgetFromLeagueLevelDifficultyAndTable)
{
    int basis = 0;
    EXPECT_EQ(Team_Get_Budget(1, &basis), 6400000);
    EXPECT_EQ(basis, 4200000);
    Spiel_Schwierigkeit = 4;
    Tabelle::prozent() = 49.6f; // rounds to 50
    // B = 7.5e6 / 2 = 3.7e6; X = 925000 + (1850000 * 50 / 100) / 10 * 25 = 3237500.
    EXPECT_EQ(Team_Get_Budget(1, &basis), 3300000);
    EXPECT_EQ(basis, 3700000);
}

TEST_F(Budget_Test, SeasonEndRatesEveryTeamAndPaysTheHumanClub)
{
    struct Fall {
        // The result code outranks the place: the last case stands first in the table but is
        // relegated and gets nothing. With code 0, place 0 means champion, and place 7 is shown as
        // "Platz 8".
        int ergebnis, platz;
        float prozent;
        const char* news;
        int geld;
    } faelle[] = {
        {0, 0, 100, "Meister 9.200.000 T", 6400000 + 2800000},
        {1, 3, 100, "Aufstieg 6.400.000 T und 2.100.000 T", 6400000 + 2100000},
        {0, 7, 100, "Platz 8, 6.400.000 T", 6400000},
        {2, 0, 100, "Abstieg", 0},
    };
    for (const auto& f : faelle) {
        // The expected amounts are absolute, so each case starts from an empty account.
        Bank_Block.kontostand[1] = 0;
        nachrichten().clear();
        Tabelle::platz() = f.platz;
        Tabelle::prozent() = f.prozent;
        // Team -1 runs over all clubs, yet just one message may appear, the one for club 1.
        Team_Set_Finanzdaten(-1, f.ergebnis);
        ASSERT_EQ(nachrichten().size(), 1u) << f.news;
        EXPECT_EQ(nachrichten()[0].empfaenger, 1);
        EXPECT_EQ(nachrichten()[0].text, f.news);
        EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), f.geld) << f.news;
        EXPECT_EQ(Bank_Get_Periodensumme(1, 0, BANK_KAT_PRAEMIE | 0x80), static_cast<float>(f.geld));
        // Moves on to a new period, so that the premium sum checked above does not include the
        // payments of earlier cases.
        Bank_Get_Konto(1)->periode++;
    }
    // Rating 0.8 * 100 + 0.2 * 40 for every club, the market included only when named.
    Tabelle::prozent() = 55.5f;
    // A marker value: the run over all clubs must leave entry 0 as it is.
    Team_Own_Array[0].bewertung = 3;
    Team_Set_Finanzdaten(-1, 0);
    EXPECT_EQ(Team_Own_Array[2].bewertung, 52); // 44.4 + 8
    EXPECT_EQ(Team_Own_Array[0].bewertung, 3);
    // Club 2 is rated like the others but receives no money.
    EXPECT_EQ(Bank_Get_Kontostand(2, 0, -1), 0);

    Box_Capture cap;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Team_Set_Finanzdaten(1, 0);
    EXPECT_TRUE(cap.logged("Client-Zugriff: Team_Set_Finanzdaten"));
}

} // namespace

// The pre-match texts: the head-to-head lines of two clubs and the sentences about a
// club's season, chosen by the rules over its statistics and series. Each sentence text
// of the test names its entry and prints its arguments, so a result shows which rule
// wrote what with which values.
#include "spiele_welt.h"

#include "mitgelieferte_texte.h"
#include "menu/texte.h"
#include "season/statistik.h"

#include <map>
#include <string>
#include <vector>

namespace {

// The entries and the kinds of their arguments.
const std::map<int, std::string> ARTEN = {
    {32, "ss"},   {33, "s"},    {34, "s"},    {35, "sd"},   {36, "sd"},   {37, "sd"},   {38, "sd"},  {39, "s"},
    {40, "s"},    {49, "ss"},   {50, "ss"},   {51, "ss"},   {52, "ss"},   {53, "sds"},  {54, "sds"}, {55, "sdsd"},
    {56, "sds"},  {57, "sds"},  {58, "sdsd"}, {79, "sd"},   {80, "sdd"},  {81, "sdd"},  {82, "sdd"}, {83, "sd"},
    {84, "sdd"},  {85, "sdd"},  {86, "sdd"},  {87, "sd"},   {88, "sdd"},  {89, "sdd"},  {90, "sdd"}, {91, "sd"},
    {92, "sdsdd"}, {93, "sdd"}, {94, "sdd"},  {95, "sd"},   {96, "sdd"},  {97, "sd"},   {98, "sdd"}, {99, "sd"},
    {100, "s"},   {101, "dd"},  {102, "sd"},  {103, "s"},   {104, "dd"},  {105, "sd"},  {106, "dd"}, {107, "sdd"},
    {108, "dd"},  {109, "sd"},  {110, "dd"},  {111, "sdd"}, {112, "dd"},  {113, "sd"},  {114, "dd"}, {115, "sdd"},
    {116, "dd"},  {117, "sd"},  {118, "dd"},  {119, "sdd"}, {120, "dd"},
};

struct Vorbericht_Test : Spiele_Welt {
    std::vector<std::string> texte;
    void SetUp() override
    {
        Spiele_Welt::SetUp();
        plan(LIGA, 1, 4, 6, 1);
        texte.reserve(ARTEN.size() + 16);
        for (const auto& [n, arten] : ARTEN) {
            std::string t = "E" + std::to_string(n);
            for (char a : arten) t += a == 's' ? " %s" : " %d";
            setzen(n, t);
        }
        for (const auto& [n, t] : std::map<int, std::string>{{1, "Bilanz:"},
                                                             {3, "#Sieg#Siege"},
                                                             {5, "#Remis#Remis"},
                                                             {7, "#Niederlage#Niederlagen"},
                                                             {8, "Ergebnisse:"},
                                                             {9, "Nie gespielt."},
                                                             {10, "Keine Ergebnisse."},
                                                             {14, "immer"},
                                                             {126, "Spielen"}})
            setzen(n, t);
    }
    void TearDown() override
    {
        for (int n = 1; n <= 126; ++n) Screen_Texte[TEXT_REST_QUILLE][n] = nullptr;
        Spiele_Welt::TearDown();
    }
    void setzen(int n, const std::string& t)
    {
        texte.push_back(t);
        Screen_Texte[TEXT_REST_QUILLE][n] = texte.back().c_str();
    }

    static std::vector<std::string> saetze(int team, int seite, int kapazitaet)
    {
        char b[16][STATISTIK_TEXT_GROESSE];
        const int n = Statistik_Vorbericht_Texte(team, seite, b, kapazitaet);
        return std::vector<std::string>(b, b + n);
    }

    // A played league match of club 1 (at home on even matchdays) with its events: each
    // entry a minute and whether club 1 or the opponent shot, and whether it went in.
    struct Schuss {
        int minute;
        bool eigen;
        bool tor;
    };
    static void spiel(int runde, const std::vector<Schuss>& schuesse)
    {
        const bool heim = runde % 2 == 0;
        const int h = anpfiff(LIGA, runde, 0, heim ? 1 : 2, heim ? 2 : 1);
        int tore[2] = {0, 0};
        for (const Schuss& s : schuesse) {
            const bool heim_schuss = s.eigen == heim;
            uint32_t art = SPIEL_EREIGNIS_SCHUSS | (s.tor ? SPIEL_EREIGNIS_TOR : 0) | (heim_schuss ? SPIEL_EREIGNIS_HEIM : 0);
            Spiele_Ereignis_Eintragen(h, art, s.minute, spieler(heim_schuss ? (heim ? 1 : 2) : (heim ? 2 : 1), 9), -1);
            if (s.tor) ++tore[heim_schuss ? 0 : 1];
        }
        Spiele_Set_Minute(h, 90);
        Spiele_Set_Ergebnis(h, tore[0], tore[1], 0);
        Spiele_Unlock(h);
    }
};

} // namespace

// Two clubs that never met, then a record of wins, draws and losses with the forms for
// one and for more, and the latest results newest first.
TEST_F(Vorbericht_Test, HeadToHeadLines)
{
    char z[STATISTIK_TEXT_GROESSE], e[STATISTIK_TEXT_GROESSE];
    Statistik_Spiele_Gegen_Text(1, 2, z, e);
    EXPECT_STREQ(z, "Nie gespielt.");
    EXPECT_STREQ(e, "Keine Ergebnisse.");

    Spiele_Set_Spiele_Gegen(LIGA, 1, 2, 3, 1);
    Spiele_Set_Spiele_Gegen(LIGA, 1, 2, 2, 0);
    Spiele_Set_Spiele_Gegen(POKAL, 1, 2, 1, 1);
    Spiele_Set_Spiele_Gegen(LIGA, 2, 1, 0, 5); // club 2 at home: kept as a record of its own
    // Both grounds count; results at the other ground are turned round, and the two
    // grounds take turns in the list, the other ground first.
    Statistik_Spiele_Gegen_Text(1, 2, z, e);
    EXPECT_STREQ(z, "Bilanz: 3 Siege, 1 Remis, 0 Niederlagen");
    EXPECT_STREQ(e, "Ergebnisse: 5:0,2:0,3:1,1:1");
    Statistik_Spiele_Gegen_Text(2, 1, z, e);
    EXPECT_STREQ(z, "Bilanz: 0 Siege, 1 Remis, 3 Niederlagen");
    EXPECT_STREQ(e, "Ergebnisse: 0:2,0:5,1:3,1:1");
}

// A first and a return match, in the league and in the cup's two legs, with and without
// a save and load between them: the greeting before the return match counts the first
// one, seen from the club at home that day.
TEST_F(Vorbericht_Test, TheReturnMatchKnowsTheFirstOne)
{
    plan(POKAL, 0, 4, 2, 2);
    const struct Fall {
        int wettbewerb, hin_runde, hin_durchgang, rueck_runde, rueck_durchgang;
        bool speichern;
    } faelle[] = {
        {LIGA, 0, 0, 3, 0, false},
        {LIGA, 0, 0, 3, 0, true},
        {POKAL, 0, 0, 0, 1, false},
        {POKAL, 0, 0, 0, 1, true},
    };
    const auto spiel = [](const Fall& f, bool rueck, int heim, int gast, int th, int tg) {
        const int h = Spiele_Lock(f.wettbewerb, rueck ? f.rueck_runde : f.hin_runde,
                                  rueck ? f.rueck_durchgang : f.hin_durchgang, 0);
        ASSERT_GT(h, 0);
        Spiele_Set_Teams(h, heim, gast);
        Spiele_Set_Anpfiff(h);
        Spiele_Set_Ergebnis(h, th, tg, 0);
        Spiele_Set_Nachspiel_Statistik(h);
        Spiele_Unlock(h);
    };
    const auto gruss = [](int heim, int gast) {
        char z[STATISTIK_TEXT_GROESSE], e[STATISTIK_TEXT_GROESSE];
        Statistik_Spiele_Gegen_Text(heim, gast, z, e);
        return std::string(z) + " | " + e;
    };
    // Club pairs of their own per case, so the records of the cases do not meet.
    const int paare[4][2] = {{1, 2}, {3, 4}, {2, 3}, {4, 1}};
    for (size_t i = 0; i < std::size(faelle); ++i) {
        const Fall& f = faelle[i];
        const int a = paare[i][0], b = paare[i][1];
        SCOPED_TRACE(testing::Message() << "case " << i);
        EXPECT_EQ(gruss(a, b), "Nie gespielt. | Keine Ergebnisse.");
        spiel(f, false, a, b, 2, 1);
        if (f.speichern) {
            const std::string bytes = speichern(Spiele_Speichern);
            Spiele_Free();
            Spiele_Init();
            ASSERT_EQ(laden(bytes, Spiele_Laden), 1);
        }
        EXPECT_EQ(gruss(b, a), "Bilanz: 0 Siege, 0 Remis, 1 Niederlage | Ergebnisse: 1:2");
        EXPECT_EQ(gruss(a, b), "Bilanz: 1 Sieg, 0 Remis, 0 Niederlagen | Ergebnisse: 2:1");
        spiel(f, true, b, a, 3, 3);
        EXPECT_EQ(gruss(a, b), "Bilanz: 1 Sieg, 1 Remis, 0 Niederlagen | Ergebnisse: 3:3,2:1");
        // Asked from the other side, the other ground's list leads again.
        EXPECT_EQ(gruss(b, a), "Bilanz: 0 Siege, 1 Remis, 1 Niederlage | Ergebnisse: 1:2,3:3");
    }
}

// Series: a streak longer than two; "without a win" only when it is longer than the
// drawn, lost and scoreless streaks.
TEST_F(Vorbericht_Test, SeriesSentences)
{
    Screen_Texte[TEXT_REST_QUILLE][132] = "%d Remis%s";
    Screen_Texte[TEXT_REST_QUILLE][134] = "%d ohne Sieg%s";
    for (int i = 0; i < 4; ++i) Spiele_Set_Serien(-1, 1, 0, 0, 0, 1, 0, 1, 0, 0);
    EXPECT_EQ(saetze(1, -1, 3), std::vector<std::string>{"E32 Verein A 4 Remis"});
    EXPECT_EQ(saetze(1, 1, 3), std::vector<std::string>{"E32 Verein A 4 Remis daheim"});

    Spiele_Set_Serien(-1, 2, 0, 0, 0, 0, 1, 1, 0, 1);
    for (int i = 0; i < 3; ++i) Spiele_Set_Serien(-1, 2, 0, 0, 0, 1, 0, 1, 0, 1);
    EXPECT_EQ(saetze(2, -1, 3), (std::vector<std::string>{"E32 Verein B 3 Remis", "E32 Verein B 4 ohne Sieg"}));
    EXPECT_EQ(saetze(2, 2, 1), std::vector<std::string>{"E32 Verein B 3 Remis auswärts"});
}

// Shots and goals and the goal counts need three matches; the conversion rate names
// its number.
TEST_F(Vorbericht_Test, ShotsGoalsAndGoalCounts)
{
    // 13 shots a match, one goal in the first match only; one shot of the opponent.
    auto schuesse = [](bool mit_tor) {
        std::vector<Schuss> v;
        for (int k = 0; k < 13; ++k) v.push_back({10 + k, true, mit_tor && k == 0});
        v.push_back({50, false, false});
        return v;
    };
    spiel(0, schuesse(true));
    spiel(1, schuesse(false));
    EXPECT_TRUE(saetze(1, -1, 8).empty()) << "two matches give no sentence of these rules";

    spiel(2, schuesse(false));
    // 1 goal from 39 shots (2 %), 3 shots against and no goal: far more shots, no goal in
    // two of three matches, none conceded in all three.
    const std::vector<std::string> soll = {"E33 Verein A", "E36 Verein A 2", "E38 Verein A 0", "E39 Verein A",
                                           "E53 Verein A 2 Spielen", "E56 Verein A 3 Spielen"};
    EXPECT_EQ(saetze(1, -1, 8), soll);
    EXPECT_EQ(saetze(1, -1, 2), std::vector<std::string>(soll.begin(), soll.begin() + 2));
}

// A club with 20 goals, 5 before half time and 15 after, its shots spread like its goals:
// the low share of the first half, and then no high share of the second.
TEST_F(Vorbericht_Test, TimeSectionsOfTheClubsPlay)
{
    int tor = 0;
    for (int runde = 0; runde < 5; ++runde) {
        std::vector<Schuss> s;
        for (int k = 0; k < 4; ++k, ++tor) s.push_back({tor < 5 ? 5 + 8 * tor : 46 + 2 * (tor - 5), true, true});
        s.push_back({50, false, false});
        spiel(runde, s);
    }
    const std::vector<std::string> alle = saetze(1, -1, 16);
    const auto a = std::find(alle.begin(), alle.end(), "E87 Verein A 1");
    ASSERT_NE(a, alle.end()) << ::testing::PrintToString(alle);
    ASSERT_NE(a + 1, alle.end());
    EXPECT_EQ(*(a + 1), "E88 Verein A 5 20");
    for (const std::string& s : alle) {
        EXPECT_NE(s.rfind("E79", 0), 0u) << s;
        EXPECT_NE(s.rfind("E83", 0), 0u) << s;
    }
    // With room for one sentence only, a rule of two writes its first.
    std::vector<std::string> eins;
    for (int k = 1; k <= 16 && eins.empty(); ++k) {
        const auto v = saetze(1, -1, k);
        if (v.size() == static_cast<size_t>(k) && v.back() == "E87 Verein A 1") eins = v;
    }
    EXPECT_FALSE(eins.empty());
}

// A text that does not take the arguments its entry is printed with is found at the
// check and printed as nothing.
TEST_F(Vorbericht_Test, TextsAreCheckedAgainstTheirArguments)
{
    EXPECT_EQ(Statistik_Texte_Pruefen(), 0);
    setzen(33, "%d Schüsse mehr von %s");
    setzen(80, "%s %d %d %s");
    EXPECT_EQ(Statistik_Texte_Pruefen(), 2);
    std::vector<Schuss> viel;
    for (int k = 0; k < 13; ++k) viel.push_back({10 + k, true, false});
    viel.push_back({50, false, false});
    for (int r = 0; r < 3; ++r) spiel(r, viel);
    EXPECT_EQ(saetze(1, -1, 1), std::vector<std::string>{""});
}

// The shipped screen texts take the arguments they are printed with, and two clubs'
// lines read as German.
TEST(Vorbericht_Texte, TheShippedTextsTakeTheirArguments)
{
    Mitgelieferte_Texte texte;
    ASSERT_NO_FATAL_FAILURE(texte.laden());
    EXPECT_EQ(Statistik_Texte_Pruefen(), 0);
    for (int n : {1, 3, 5, 7, 8, 9, 10, 11, 14, 32, 36, 49, 55, 87, 88, 92, 101, 120, 126})
        EXPECT_STRNE(Screen_Texte[TEXT_REST_QUILLE][n], "") << n;
    char z[STATISTIK_TEXT_GROESSE], e[STATISTIK_TEXT_GROESSE];
    Statistik_Spiele_Gegen_Text(1, 2, z, e);
    EXPECT_STREQ(z, "Die beiden Mannschaften sind noch nie aufeinandergetroffen.");
}

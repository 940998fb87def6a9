/*
 * Exercises the life of a player's contract: extensions, the swap of a club's player for one from
 * the market, the judge's answers, exchanges between club and market, renaming and the reuse of
 * free records. The fixture builds squads, a market as team 0, a bank account and salary factors,
 * and collects news texts through a hook. Tests set fields directly, call a routine, then read the
 * result from squad lists, balance, messages and log. Records, lists, random cursor and network
 * mode are shared global state, so cases in a loop have to rebuild what the case before has moved.
 */
#include "box_capture.h"
#include "club/bank.h"
#include "club/global.h"
#include "club/spielergen.h"
#include "club/spielervertrag.h"
#include "club/spielervertrag_test.h"
#include "club/teamspieler.h"
#include "club_welt.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "os/os_text.h"
#include "platform/sortmisch.h"
#include "platform/w32_memory.h"
#include "screens/transfer.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/news_test.h"
#include "season/richter.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The list is a static inside a function, so the hook, a lambda without captures, can reach it. It
// lives through the whole run, and SetUp has to clear it for each test.
std::vector<std::string>& nachrichten()
{
    static std::vector<std::string> n;
    return n;
}

// Club 1 is human-run with an account, clubs 2 and 3 are computer-run; every club has
// a full squad of its own block of players, the market 100 players.
struct Vertrag_Test : Club_Welt {
    void SetUp() override
    {
        // The base comes first, because what follows writes into its player and team arrays.
        Club_Welt::SetUp();
        SortMisch_Init();
        Bank_Init();
        // Starts at 1 because team 0 is the market, which is filled separately below.
        for (int t = 1; t < TEAMS; ++t) {
            std::vector<int> k;
            for (int i = 0; i < MAX_SPIELER_PRO_TEAM; ++i) {
                int p = erster(t) + i;
                // Places 0 and 1 are goalkeepers, type 0; places 2 to 7 are type 1, 8 to 13 type 2
                // and the rest type 3. Tests pick players by their offset from erster(t) and rely
                // on this split.
                spieler(p, i < 2 ? 0 : i < 8 ? 1 : i < 14 ? 2 : 3, 6000);
                Spieler_Struktur_Array[p].max_staerke = 8000;
                Spieler_Struktur_Array[p].rest_einsaetze = 50;
                k.push_back(p);
            }
            kader_aus(t, k);
            Team_Fix_Array[t].liga = 1;
            // The nation equals the club number, so a player with heimatland 2 counts as a
            // compatriot of club 2 and one with 99 belongs to no club's nation.
            Team_Fix_Array[t].nation = static_cast<int16_t>(t);
        }
        std::vector<int> markt;
        for (int p = 0; p < 100; ++p) {
            // Strength repeats every 10 numbers and the maximum every 7, so the two are
            // independent: player 10 has strength 0 and maximum 6000, player 7 strength 7000 and
            // maximum 0. Tests that need a certain relation set both themselves.
            spieler(p, p % 4, 1000 * (p % 10));
            Spieler_Struktur_Array[p].max_staerke = static_cast<int16_t>(2000 * (p % 7));
            Spieler_Struktur_Array[p].rest_einsaetze = 100;
            markt.push_back(p);
        }
        kader_aus(0, markt);
        Team_Manager[1] = static_cast<Manager_Struktur*>(W32_Memory_H_Alloc_Fill(33848, nullptr, 0));
        Team_Fix_Array[1].manager = 1;
        // A failed assertion here ends SetUp, and googletest then skips the test body. The opening
        // balance of 1000000 is the figure on which the price limit in the exchange table is
        // built.
        ASSERT_EQ(Bank_Konto_Eroeffnen(1, 1000000, 0), 1);
        Team_Own_Array[1].freie_tausche = 2;
        Faktor_0_100.gehalt = 10;
        Faktor_0_100.marktwert_abs = 100000;
        Faktor_0_100.progression = 100;
        Faktor_0_100.progression_grenze = 50;
        for (int* l : {Faktor_0_100.staerke_spiele_art_transfer, Faktor_0_100.staerke_spiele_art_gehalt}) {
            l[0] = 100;
            l[1] = 50;
            l[2] = 20;
        }
        nachrichten().clear();
        // Just the text is kept. Each one is copied into a std::string, so it does not matter how
        // long the sender's pointer stays valid.
        News_Neu_Hook_Setzen([](int, int, int, int, const void*, const char* t) { nachrichten().push_back(t); });
    }
    void TearDown() override
    {
        // The steps undo SetUp from the outside in: the hook goes first and the base last, after
        // the bank and the tables that were built on it.
        News_Neu_Hook_Setzen(nullptr);
        Bank_DeInit();
        Global_Tabellen_Leeren();
        Club_Welt::TearDown();
    }
    static void kader_aus(int team, const std::vector<int>& l)
    {
        // Replaces a squad by writing the first l.size() places. Older numbers stay behind them,
        // so the count set afterwards is what marks the end of the list. An empty list simply sets
        // the count to 0.
        for (size_t i = 0; i < l.size(); ++i) Team_Spielerlisten[team][i] = l[i];
        Team_Struktur_Array[team].spieleranzahl = static_cast<int16_t>(l.size());
    }
    // Asks the game's own lookup instead of scanning the list, so it also shows that the lookup
    // agrees with the lists after a move.
    static bool in_liste(int team, int p) { return Spieler_Get_Team(p) == team; }
};

// The extensions rise from 3 to 5. The appearances start at 50 from SetUp and end at 60, not at
// 110, and the judge's test reaches the same 60 from 0. On a client both calls return 0 and the
// record stays as it was.
TEST_F(Vertrag_Test, ExtensionAddsTwoExtensionsAndSixtyAppearancesButNotOnAClient)
{
    const int p = erster(2);
    Spieler_Struktur_Array[p].verlaengerungen = 3;
    EXPECT_EQ(Spieler_Verlaengerung(p), 60);
    EXPECT_EQ(Spieler_Wert(SP_VERLAENGERUNGEN, p, 0, READ), 5);
    EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ), 60);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Box_Capture cap;
    EXPECT_EQ(Spieler_Verlaengerung(p), 0);
    EXPECT_EQ(Spieler_Set_Maxstaerke(p), 0);
    EXPECT_EQ(Spieler_Wert(SP_VERLAENGERUNGEN, p, 0, READ), 5);
    EXPECT_TRUE(cap.logged("Client-Zugriff: Spieler_Verlaengerung()"));
}

// Below 75 appearances 75 are added, so 74 becomes 149 and 0 becomes 75; from 75 on the number
// stays. The value is asked for first and given afterwards, to show that the question alone does
// not write.
TEST_F(Vertrag_Test, TheScoutsSigningRaisesTheAppearancesBelow75)
{
    const int p = erster(2);
    static constexpr int FAELLE[][2] = {{74, 149}, {75, 75}, {80, 80}, {0, 75}};
    for (const auto& f : FAELLE) {
        Spieler_Struktur_Array[p].rest_einsaetze = static_cast<int16_t>(f[0]);
        EXPECT_EQ(Spieler_Suche_Vertragswert(p), f[1]) << f[0];
        EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ), f[0]) << "asking changes nothing";
        Spieler_Suche_Vertrag_Geben(p);
        EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ), f[1]) << f[0];
    }
    // -1 and Spieler_Anzahl are the nearest numbers outside the array on either side; both give 0.
    EXPECT_EQ(Spieler_Suche_Vertragswert(-1), 0);
    EXPECT_EQ(Spieler_Suche_Vertragswert(Spieler_Anzahl), 0);
}

TEST_F(Vertrag_Test, MaximumStrengthIsAMultipleOf2000FromTheStrengthAndTwoDraws)
{
    const int p = erster(2);
    for (int staerke : {0, 3000, 7999, 12999}) {
        Spieler_Struktur_Array[p].staerke = static_cast<int16_t>(staerke);
        Spieler_Struktur_Array[p].rest_einsaetze = 150;
        // The draws come from a shared sequence with a cursor. The test draws ahead, then sets the
        // cursor back, so the routine meets the same two numbers. Their order matters: the draw up
        // to 2 comes first, then the one up to 5.
        int cursor = SortMisch_Get_Index();
        int a = SortMisch_Zufall(0, 2);
        int b = SortMisch_Zufall(0, 5);
        SortMisch_Set_Index(cursor, 0);
        // Adding 1000 before the integer division rounds to the nearest multiple of 2000. With
        // strength 3000 and draws of 1 and 2 the sum is 7000, the division gives 3 and the result
        // is 6000. Large sums are cut to 12000.
        int erwartet = (staerke + 1000 * a + 1000 * b + 1000) / 2000 * 2000;
        if (erwartet > 12000) erwartet = 12000;
        EXPECT_EQ(Spieler_Set_Maxstaerke(p), erwartet) << staerke;
        EXPECT_EQ(Spieler_Wert(SP_MAX_STAERKE, p, 0, READ), erwartet);
    }
}

// A regenerated player goes to the market and the market player with the smallest key takes over.
// The key is the distance from the aim, lowered when the club needs that type of player.
TEST_F(Vertrag_Test, RegenerationReplacesTheClubsPlayerFromTheMarketByNeedAndKey)
{
    // Club 2 lacks a goalkeeper: 1, 4, 5, 4 after the regenerated goalkeeper leaves.
    const int torwart = erster(2);
    kader_aus(2, {torwart, erster(2) + 2, erster(2) + 3, erster(2) + 4, erster(2) + 5, erster(2) + 8,
                  erster(2) + 9, erster(2) + 10, erster(2) + 11, erster(2) + 12, erster(2) + 14, erster(2) + 15,
                  erster(2) + 16, erster(2) + 17});
    // The test also fills the starting maximum of the player who leaves, apart from the
    // max_staerke in his main record.
    Spieler_Client_Egal_Array[torwart].max_staerke_start = 6000;
    // A small market (fewer than 26 in the pool): the smallest key wins every time.
    std::vector<int> markt = {10, 11, 12, 13, 14};
    kader_aus(0, markt);
    // All five start out equal: type 2, maximum right on the aim of 6000 and no compatriot. The
    // lines after the loop then make the difference.
    for (int p : markt) {
        Spieler_Fix_Array[p].art = 2;
        Spieler_Struktur_Array[p].max_staerke = 6000;
        Spieler_Fix_Array[p].heimatland = 99;
    }
    Spieler_Fix_Array[13].art = 0; // the needed type: key 0 - 1500 * 3
    // Player 12 is a goalkeeper as well and would tie with 13 at -4500, but his scout flag keeps
    // him out of the choice.
    Spieler_Struktur_Array[12].status = SP_STATUS_SCOUT; // not in the pool
    Spieler_Fix_Array[12].art = 0;
    Spieler_Auferstehung(2, torwart, 0, 6000);
    EXPECT_TRUE(in_liste(2, 13));
    EXPECT_TRUE(in_liste(0, torwart));
    EXPECT_LE(Spieler_Wert(SP_STAERKE, 13, 0, READ), 6000);
    // The player who left starts over on the market with at least 120 appearances instead of the
    // 50 from SetUp.
    EXPECT_GE(Spieler_Wert(SP_REST_EINSAETZE, torwart, 0, READ), 120);

    // Aim -1: the weakest by strength.
    Spieler_Struktur_Array[11].staerke = 0;
    // Player 11 now has strength 0 and the others in the pool 5000, which makes the choice by
    // strength unambiguous. The former goalkeeper is included because the first call put him on
    // the market.
    for (int p : {10, 14, torwart}) Spieler_Struktur_Array[p].staerke = 5000;
    const int geht = erster(2) + 2;
    Spieler_Auferstehung(2, geht, 0, -1);
    EXPECT_TRUE(in_liste(2, 11));
}

// The need is worth 4500. A goalkeeper 4000 from the aim has key 4000 - 4500 = -500 and beats the
// field player's 0; at 6000 his key is 1500 and the field player comes.
TEST_F(Vertrag_Test, TheNeededTypeOutweighsTwoStarsOfDistanceFromTheAimButNotThree)
{
    // Club 2 lacks a goalkeeper (weight 3 x 1500, as above); on the market a field player
    // right on the aim and a goalkeeper whose maximum lies two or three stars above it.
    const struct {
        int abstand, feld, torwart, kommt;
    } faelle[] = {{4000, 10, 13, 13}, {6000, 20, 23, 20}};
    // Both lists are rebuilt for each case, since the call moves players between them. The second
    // case also uses two other market players, so nothing changed by the first case carries over.
    for (const auto& f : faelle) {
        const int geht = erster(2);
        kader_aus(2, {geht, erster(2) + 2, erster(2) + 3, erster(2) + 4, erster(2) + 5, erster(2) + 8,
                      erster(2) + 9, erster(2) + 10, erster(2) + 11, erster(2) + 12, erster(2) + 14,
                      erster(2) + 15, erster(2) + 16, erster(2) + 17});
        kader_aus(0, {f.feld, f.torwart});
        spieler(f.feld, 2, 3000);
        spieler(f.torwart, 0, 3000);
        for (int p : {f.feld, f.torwart}) Spieler_Fix_Array[p].heimatland = 99;
        Spieler_Struktur_Array[f.feld].max_staerke = 6000;
        Spieler_Struktur_Array[f.torwart].max_staerke = static_cast<int16_t>(6000 + f.abstand);
        Spieler_Auferstehung(2, geht, 0, 6000);
        EXPECT_TRUE(in_liste(2, f.kommt)) << "distance " << f.abstand;
    }
}

// With a full squad and both candidates of type 2, need does not separate them. Taken exactly,
// 7999 would lie 1999 from the aim and even the largest bonus would leave 499, so the foreigner
// would win; rounded down to 6000 the compatriot does. With 9999 the distance is 2000 and the best
// key is 500, still behind the foreigner's 0.
TEST_F(Vertrag_Test, ACompatriotIsKeyedByHisMaximumInWholeStars)
{
    // Aim 6000 and a foreigner on it; a compatriot of club 2 whose maximum counts in whole
    // stars: 7999 as 6000, so that his bonus of 500 to 1500 puts him ahead, and 9999 as
    // 8000, too far for any bonus.
    const struct {
        int maximum, kommt;
    } faelle[] = {{7999, 21}, {9999, 20}};
    std::vector<int> kader;
    for (int i = 0; i < MAX_SPIELER_PRO_TEAM; ++i) kader.push_back(erster(2) + i);
    for (const auto& f : faelle) {
        kader_aus(2, kader);
        kader_aus(0, {20, 21});
        for (int p : {20, 21}) spieler(p, 2, 3000);
        Spieler_Struktur_Array[20].max_staerke = 6000;
        Spieler_Fix_Array[20].heimatland = 99;
        Spieler_Struktur_Array[21].max_staerke = static_cast<int16_t>(f.maximum);
        Spieler_Fix_Array[21].heimatland = 2;
        Spieler_Auferstehung(2, kader[5], 0, 6000);
        // Looks at place 5 itself, because the newcomer has to take over the place of the player
        // who left.
        EXPECT_EQ(Team_Spielerlisten[2][5], f.kommt) << "maximum " << f.maximum;
    }
}

// Repeats the choice twelve times with more candidates than the small markets above, and compares
// against a minimum worked out here. At first the strengths run from 30 to 9000, so player 0 with
// 30 is the weakest.
TEST_F(Vertrag_Test, WithALargePoolTheReplacementIsStillTheBestKeyed)
{
    // 300 in the pool; with aim -1 the key is the strength, every one a different one.
    std::vector<int> markt;
    for (int p = 0; p < 300; ++p) {
        markt.push_back(p);
        spieler(p, 2, 30 * (p + 1));
        Spieler_Struktur_Array[p].max_staerke = 12000;
    }
    kader_aus(0, markt);
    for (int runde = 0; runde < 12; ++runde) {
        // The market as it is now: the players regenerated so far have joined it, at 0..4000.
        std::map<int, int> staerke;
        // Starts above any strength a 16-bit field can hold, so the first player on the list
        // replaces it.
        int schwaechste = 1 << 30;
        for (int i = 0; i < Team_Struktur_Array[0].spieleranzahl; ++i) {
            const int p = Team_Spielerlisten[0][i];
            staerke[p] = Spieler_Wert(SP_STAERKE, p, 0, READ);
            schwaechste = std::min(schwaechste, staerke[p]);
        }
        // The strengths had to be noted before this call, because it takes the chosen player off
        // the market and may give him a new strength.
        Spieler_Auferstehung(3, Team_Spielerlisten[3][5], 0, -1);
        const int neu = Team_Spielerlisten[3][5];
        // Makes sure the newcomer was on the market before. Without it, staerke[neu] would insert
        // a 0 for an unknown number and the comparison would mean nothing.
        ASSERT_EQ(staerke.count(neu), 1u) << runde;
        EXPECT_EQ(staerke[neu], schwaechste) << runde;
    }
}

// With equal maxima the distance is the same for all 300: 4000, 0 or 5000 for the three aims. That
// leaves the type to decide, and one of the 30 goalkeepers has to come each time.
TEST_F(Vertrag_Test, AClubWithoutAGoalkeeperGetsOneFromALargeMarket)
{
    // 300 in the pool, 30 of them goalkeepers, all as far from the aim; the club has
    // eighteen field players and no goalkeeper.
    std::vector<int> markt;
    for (int p = 0; p < 300; ++p) {
        markt.push_back(p);
        // Every tenth number is a goalkeeper; the others spread over types 1 to 3, so no candidate
        // but a goalkeeper has type 0.
        spieler(p, p % 10 == 0 ? 0 : 1 + p % 3, 3000);
        Spieler_Struktur_Array[p].max_staerke = 6000;
        Spieler_Fix_Array[p].heimatland = 99;
    }
    kader_aus(0, markt);
    std::vector<int> feld;
    // Starting at 2 skips the two goalkeepers with which SetUp begins each squad.
    for (int i = 2; i < MAX_SPIELER_PRO_TEAM; ++i) feld.push_back(erster(2) + i);
    for (int ziel : {2000, 6000, 11000}) {
        // Both lists go back to their starting state for each aim, since the round before has
        // brought a goalkeeper into the club.
        kader_aus(0, markt);
        kader_aus(2, feld);
        Spieler_Auferstehung(2, feld[5], 0, ziel);
        const int neu = Team_Spielerlisten[2][5];
        // If the player had not left, place 5 would still hold him and the type check below would
        // be about the wrong man.
        ASSERT_TRUE(in_liste(0, feld[5])) << "aim " << ziel;
        EXPECT_EQ(Spieler_Wert(SP_ART, neu, 0, READ), 0) << "aim " << ziel;
    }
}

TEST_F(Vertrag_Test, TheReplacementComesNoStrongerThanHisMaximum)
{
    // Maxima of one star and less against a new strength of up to three stars.
    for (int p = 0; p < 100; ++p) Spieler_Struktur_Array[p].max_staerke = static_cast<int16_t>(2000 * (p % 2));
    for (int runde = 0; runde < 12; ++runde) {
        // Place 5 is regenerated again and again, so from the second round on the one who leaves
        // is the newcomer of the round before.
        const int geht = Team_Spielerlisten[3][5];
        Spieler_Auferstehung(3, geht, 0, 4000);
        const int neu = Team_Spielerlisten[3][5];
        ASSERT_NE(neu, geht);
        EXPECT_LE(Spieler_Wert(SP_STAERKE, neu, 0, READ), Spieler_Wert(SP_MAX_STAERKE, neu, 0, READ)) << runde;
        // The half-star values are compared too, since an order that holds for the raw numbers
        // need not survive the conversion of both.
        EXPECT_LE(Spieler_Wert(SP_HALBSTERN_STAERKE, neu, 0, READ), Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, neu, 0, READ));
    }
}

// With nobody to take over, the swap must not start at all: the player stays in his squad and the
// reason goes to the log.
TEST_F(Vertrag_Test, EmptyMarketLeavesTheRegeneratedPlayerWithHisClub)
{
    kader_aus(0, {});
    const int p = erster(3);
    Box_Capture cap;
    Spieler_Auferstehung(3, p, 0, -1);
    EXPECT_TRUE(in_liste(3, p));
    EXPECT_TRUE(cap.logged("Transfermarkt leer"));
}

// The last value of the request is the answer, the fifth is the player and the sixth the amount.
// Yes extends the contract and takes 154000 from the account; no sends the player to the market.
// Each answer posts one message.
TEST_F(Vertrag_Test, JudgeCarriesOutExtensionsAndRefusals)
{
    // The appearances are set to 0, the state of a contract that has run out, in which the judge's
    // question still applies.
    const int p = erster(1) + 3;
    Spieler_Struktur_Array[p].verlaengerungen = 0;
    Spieler_Struktur_Array[p].rest_einsaetze = 0;
    const float vorher = static_cast<float>(Bank_Get_Kontostand(1, 0, -1));
    Richter_Anfrage ja{RICHTER_VERTRAGSVERLAENGERUNG, 1, 1, 40, p, 154000, 0, 0, 0, 1};
    Spieler_Richter_Vertragsverlaengerung(&ja);
    EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ), 60);
    EXPECT_EQ(Spieler_Wert(SP_VERLAENGERUNGEN, p, 0, READ), 2);
    EXPECT_FLOAT_EQ(static_cast<float>(Bank_Get_Kontostand(1, 0, -1)), vorher - 154000);
    ASSERT_EQ(nachrichten().size(), 1u);

    const int q = erster(1) + 4;
    Spieler_Struktur_Array[q].rest_einsaetze = 0;
    Richter_Anfrage nein{RICHTER_VERTRAGSVERLAENGERUNG, 1, 1, 40, q, 154000, 0, 0, 0, 0};
    Spieler_Richter_Vertragsverlaengerung(&nein);
    EXPECT_TRUE(in_liste(0, q));
    // Two in total, because the list is not cleared between the two answers.
    EXPECT_EQ(nachrichten().size(), 2u);
}

TEST_F(Vertrag_Test, AnAnswerToAQuestionThatNoLongerAppliesChangesNothingAndSaysSo)
{
    // An answer to a copy of a question whose contract was settled since: the player has
    // been extended, has left the club, or was never the club's.
    const int verlaengert = erster(1) + 3, gegangen = erster(1) + 4, fremd = erster(2);
    // 60 appearances stand for a contract that has already been extended.
    Spieler_Struktur_Array[verlaengert].rest_einsaetze = 60;
    Spieler_Struktur_Array[gegangen].rest_einsaetze = 0;
    // Moves the player to the market in the regular way, so that he has really left club 1 when
    // the answer arrives.
    Spieler_Auferstehung(1, gegangen, 0, -1);
    ASSERT_TRUE(in_liste(0, gegangen));
    // team is where the player has to be before and after. Both answers are tried for the other
    // club's player: a yes must not charge club 1, and a no must not release him.
    const struct {
        int spieler, antwort, team;
    } faelle[] = {{verlaengert, 0, 1}, {gegangen, 1, 0}, {fremd, 0, 2}, {fremd, 1, 2}};
    for (const auto& f : faelle) {
        nachrichten().clear();
        // These three values are taken just before the call, so the checks do not depend on what
        // earlier cases or the preparation have done.
        const int einsaetze = Spieler_Wert(SP_REST_EINSAETZE, f.spieler, 0, READ);
        const int verlaengerungen = Spieler_Wert(SP_VERLAENGERUNGEN, f.spieler, 0, READ);
        const float konto = static_cast<float>(Bank_Get_Kontostand(1, 0, -1));
        Richter_Anfrage a{RICHTER_VERTRAGSVERLAENGERUNG, 1, 1, 40, f.spieler, 154000, 0, 0, 0, f.antwort};
        Box_Capture cap;
        Spieler_Richter_Vertragsverlaengerung(&a);
        EXPECT_TRUE(in_liste(f.team, f.spieler)) << f.spieler;
        EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, f.spieler, 0, READ), einsaetze) << f.spieler;
        EXPECT_EQ(Spieler_Wert(SP_VERLAENGERUNGEN, f.spieler, 0, READ), verlaengerungen) << f.spieler;
        EXPECT_FLOAT_EQ(static_cast<float>(Bank_Get_Kontostand(1, 0, -1)), konto) << f.spieler;
        ASSERT_EQ(nachrichten().size(), 1u) << f.spieler;
        EXPECT_NE(nachrichten()[0].find("Ihre Antwort ändert nichts mehr"_cp), std::string::npos) << nachrichten()[0];
        EXPECT_NE(nachrichten()[0].find(Spieler_String(SP_NACHNAME, f.spieler, nullptr, READ)), std::string::npos);
        // The log tells the two reasons apart: one player is still at club 1 but has his contract,
        // the others are not at club 1.
        EXPECT_TRUE(cap.logged(f.spieler == verlaengert ? "schon einen neuen Vertrag" : "nicht bei Team 1"));
    }
}

// One row of the exchange table. sitzung is the team whose session sends the request, the next
// five values are passed on as they are, freie_tausche is the stock before the call and erfolg the
// expected answer.
struct Tausch_Fall {
    const char* name;
    int sitzung, team_1, team_2, spieler_1, spieler_2, preis, freie_tausche;
    int erfolg;
};

TEST_F(Vertrag_Test, ExchangeChecksTheRequesterThePriceAndTheSwapsBeforeMovingAnyone)
{
    const int eigen = erster(1) + 4, fremd = erster(2) + 4, markt_spieler = 7;
    Spieler_Struktur_Array[eigen].staerke = 6000;
    Spieler_Struktur_Array[markt_spieler].staerke = 4000;
    // The proceeds are what the club gets for the player it gives away. They have to be positive,
    // or the balance after a successful swap would look the same as before.
    const int d = Transfer_Screen_Verkaufserloes(eigen);
    ASSERT_GT(d, 0);
    // The single row that succeeds stands last, because it moves eigen to the market and the
    // refused rows need him in club 1. The price row asks for 10000 more than balance and proceeds
    // together. A free swap has price 0 and names -1 as the market player.
    const Tausch_Fall faelle[] = {
        {"not a party", 1, 2, 3, fremd, erster(3), 0, 2, 0},
        {"another club's player, not the market's", 1, 1, 2, eigen, fremd, 1, 2, 0},
        {"another club's player, free swap", 1, 2, 1, fremd, eigen, 0, 2, 0},
        {"negative price", 1, 1, 0, eigen, markt_spieler, -5000000, 2, 0},
        {"no free swap left", 1, 1, 0, eigen, markt_spieler, 0, 0, 0},
        {"player not in the named club", 1, 1, 0, fremd, markt_spieler, 0, 2, 0},
        {"both sides the same club", 1, 1, 1, eigen, eigen + 1, 0, 2, 0},
        {"price above balance and proceeds", 1, 1, 0, eigen, markt_spieler, 1000000 + d + 10000, 2, 0},
        {"price below the negotiation's first offer", 1, 1, 0, eigen, markt_spieler,
         Global_Get_Spieler_Eroeffnungsgebot(markt_spieler) - 1, 2, 0},
        {"free swap naming the market player", 1, 1, 0, eigen, markt_spieler, 0, 2, 0},
        {"free swap", 1, 1, 0, eigen, -1, 0, 2, 1},
    };
    for (const Tausch_Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Internet_Sitzung.aktuelles_team = f.sitzung;
        Team_Own_Array[1].freie_tausche = static_cast<int8_t>(f.freie_tausche);
        const float konto = static_cast<float>(Bank_Get_Kontostand(1, 0, -1));
        // Starts at -1, which is neither answer, so a routine that returned without writing a
        // result would be noticed.
        int erfolg = -1;
        Spieler_Internet_Server_Tausch_Okay(f.team_1, f.team_2, f.spieler_1, f.spieler_2, f.preis, &erfolg);
        EXPECT_EQ(erfolg, f.erfolg);
        if (!f.erfolg) {
            // A refusal has to leave everything alone: balance, number of free swaps and the
            // squads of both players.
            EXPECT_FLOAT_EQ(static_cast<float>(Bank_Get_Kontostand(1, 0, -1)), konto);
            EXPECT_EQ(Team_Own_Array[1].freie_tausche, f.freie_tausche);
            EXPECT_TRUE(in_liste(1, eigen));
            EXPECT_TRUE(in_liste(2, fremd));
        } else {
            EXPECT_EQ(Team_Own_Array[1].freie_tausche, f.freie_tausche - 1);
            // A free swap costs one of the free swaps but no money, and the proceeds for the
            // player given away are still credited.
            EXPECT_FLOAT_EQ(static_cast<float>(Bank_Get_Kontostand(1, 0, -1)), konto + static_cast<float>(d));
            // The server picks the market player of a free swap; he takes the given one's place.
            const int gekommen = Team_Spielerlisten[1][eigen - erster(1)];
            // The fixture's market consists of players 0 to 99, so the number shows where the
            // newcomer came from.
            EXPECT_TRUE(gekommen >= 0 && gekommen < 100 && in_liste(1, gekommen)) << gekommen;
            EXPECT_TRUE(in_liste(0, eigen));
        }
    }
}

// Goes through the request routine as the club's own screen would and not straight to the server's
// check. A success has to close the open negotiation, which both fields show with -1.
TEST_F(Vertrag_Test, PaidExchangeEndsTheNegotiationAndBooksPriceAndProceeds)
{
    const int eigen = erster(1) + 6, markt_spieler = 10;
    // Puts club 1 into a running negotiation for the same market player whom the exchange names.
    Team_Own_Array[1].verhandlungs_spieler = markt_spieler;
    Team_Own_Array[1].verhandlung = 2;
    Team_Globale.aktives_team = 1;
    const float konto = static_cast<float>(Bank_Get_Kontostand(1, 0, -1));
    const int d = Transfer_Screen_Verkaufserloes(eigen);
    const int preis = Global_Get_Spieler_Eroeffnungsgebot(markt_spieler) + 20000; // two steps above the first offer
    ASSERT_LE(static_cast<float>(preis - d), konto); // covered by the balance and the proceeds
    EXPECT_EQ(Spieler_Tausch_Anfrage(1, 0, eigen, markt_spieler, preis), 1);
    EXPECT_EQ(Team_Own_Array[1].verhandlungs_spieler, -1);
    EXPECT_EQ(Team_Own_Array[1].verhandlung, -1);
    // Paying leaves the two free swaps untouched; just a swap at price 0 uses one up.
    EXPECT_EQ(Team_Own_Array[1].freie_tausche, 2);
    EXPECT_FLOAT_EQ(static_cast<float>(Bank_Get_Kontostand(1, 0, -1)), konto - static_cast<float>(preis) + static_cast<float>(d));
    EXPECT_TRUE(in_liste(1, markt_spieler));
}

std::vector<int>& anfragen()
{
    // Static for the same reason as the list of messages: the hook cannot capture a local
    // variable.
    static std::vector<int> a;
    return a;
}

// On a client the request must travel to the server first, and the answer comes back through the
// last pointer. After a success the client fetches players and teams anew, since the exchange was
// carried out on the server's records.
TEST_F(Vertrag_Test, AClientAsksTheServerWithRequest4AndRefreshesItsRecords)
{
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = 1;
    anfragen().clear();
    Internet_Client_Read_Hook_Setzen([](int request, const char*, va_list werte) {
        anfragen().push_back(request);
        if (request == Anfrage_Id(Anfrage::SPIELER_TAUSCH_OKAY)) {
            int w[5];
            // Takes the five numbers in the order they were passed. The answer is 1 just when all
            // five arrive unchanged, so a swapped or lost argument makes the exchange fail.
            for (int& x : w) x = va_arg(werte, int);
            int* erfolg = va_arg(werte, int*);
            *erfolg = w[0] == 1 && w[1] == 0 && w[2] == erster(1) && w[3] == 7 && w[4] == 20000;
        }
        return 0;
    });
    EXPECT_EQ(Spieler_Tausch_Anfrage(1, 0, erster(1), 7, 20000), 1);
    // Removed before the assertions, because a failing ASSERT leaves the test at once and would
    // otherwise leave the hook installed.
    Internet_Client_Read_Hook_Setzen(nullptr);
    ASSERT_FALSE(anfragen().empty());
    EXPECT_EQ(anfragen().front(), Anfrage_Id(Anfrage::SPIELER_TAUSCH_OKAY));
    // The order of the two refreshes is left open; it is enough that both requests were made after
    // the exchange.
    EXPECT_NE(std::find(anfragen().begin(), anfragen().end(), 0), anfragen().end());  // players
    EXPECT_NE(std::find(anfragen().begin(), anfragen().end(), 13), anfragen().end()); // teams
}

// Covers a changed umlaut, two changed plain vowels and a name without a vowel, which stays. The
// name of the player with the scout flag stays as well.
TEST_F(Vertrag_Test, NamesChangeOneLetterOncePerRun)
{
    struct Fall {
        const char* vorher;
        const char* nachher;
    };
    const Fall faelle[] = {{"Müller", "Möller"}, {"Schmidt", "Schmydt"}, {"Brandt", "Brendt"}, {"XZ", "XZ"}};
    int p = erster(3);
    // The record holds names in code page 1252, where ü is a single byte, so a letter can be
    // replaced without moving the rest. In UTF-8 it would take two bytes.
    for (const Fall& f : faelle) std::strcpy(Spieler_Fix_Array[p++].nachname, Os_Utf8_To_Cp1252(f.vorher).c_str());
    std::strcpy(Spieler_Fix_Array[p].nachname, "Otto");
    Spieler_Struktur_Array[p].status = SP_STATUS_SCOUT;
    Spieler_Namen_Abwandeln();
    Spieler_Namen_Abwandeln(); // the second call changes nothing
    // Goes back to the first of the prepared players, because p was advanced while the names were
    // written.
    p = erster(3);
    for (const Fall& f : faelle) EXPECT_EQ(std::string(Spieler_Fix_Array[p++].nachname), Os_Utf8_To_Cp1252(f.nachher)) << f.vorher;
    EXPECT_STREQ(Spieler_Fix_Array[p].nachname, "Otto");
}

// A last name of WEG! marks a record as free. Taking it returns its number, gives it a name made
// of that number plus 20000 and the first name L., and so removes the mark, which brings the count
// of free records from 1 to 0.
TEST_F(Vertrag_Test, FreeRecordBecomesANumberedPlayerOfADrawnType)
{
    const int frei = erster(3) + 19;
    std::strcpy(Spieler_Fix_Array[frei].nachname, "WEG!");
    EXPECT_EQ(Spieler_Anzahl_Leere(), 1);
    EXPECT_EQ(Spieler_Get_Und_Init_Leeren_Spieler(2, 3000), frei);
    EXPECT_EQ(std::string(Spieler_Fix_Array[frei].nachname), std::to_string(frei + 20000));
    EXPECT_STREQ(Spieler_Fix_Array[frei].vorname, "L.");
    EXPECT_EQ(Spieler_Anzahl_Leere(), 0);
}

} // namespace

// Match periods and knock-out ties: period ends and added time, the number of periods,
// golden goals, two-legged ties on away goals, extra time and penalties, best-of-three
// series decided on wins, replays outside knock-out competitions, and a knock-out
// round's winners with the coin for a tie nothing else decided.
#include "tabellen_welt.h"

#include <gtest/gtest.h>

namespace {

struct KO_Test : Tabellen_Welt {
    // A round of n ties over the competition's legs between the given pairs.
    static void runde(int wettbewerb, std::initializer_list<std::pair<int, int>> paare)
    {
        const int legs = Wettbewerb_Rec(wettbewerb)->best_of;
        plan(wettbewerb, 0, 2 * static_cast<int>(paare.size()), 1, legs, static_cast<int>(paare.size()));
        int i = 0;
        for (const auto& [heim, gast] : paare) {
            for (int j = 0; j < legs; ++j) spiel(wettbewerb, 0, j, i, j % 2 ? gast : heim, j % 2 ? heim : gast);
            ++i;
        }
    }
    // The result of leg j of tie i, as the home side of that leg scored it.
    static void leg(int wettbewerb, int i, int j, int h, int a)
    {
        const int handle = Spiele_Lock(wettbewerb, 0, j, i);
        ASSERT_GT(handle, 0);
        Spiele_Set_Ergebnis(handle, h, a, 0);
        Spiele_Unlock(handle);
    }
};

} // namespace

TEST_F(KO_Test, PeriodsEndWhereTheCompetitionSaysAndAddedTimeIsAtMostFiveMinutes)
{
    struct Fall {
        int minute, periode, ende;
    };
    for (const Fall& f : {Fall{45, 0, 45}, Fall{90, 1, 90}, Fall{88, 1, -1}, Fall{93, 1, 90}, Fall{105, 2, 105},
                          Fall{120, 3, 120}, Fall{130, 4, -1}})
        EXPECT_EQ(Wettbewerb_Periode_Ende(T_KO, f.minute, f.periode), f.ende) << f.minute << "/" << f.periode;
    EXPECT_EQ(Wettbewerb_Periode_Ende(99, 90, 1), -1);

    // Not yet at the end: play on, and nothing is drawn.
    const int cursor = SortMisch_Get_Index();
    EXPECT_EQ(Wettbewerb_Periode_Entscheidung(T_KO, 88, 1, 0, 1), 2);
    EXPECT_EQ(SortMisch_Get_Index(), cursor);
    // Five minutes over: always the end of regular time; the half-time break after
    // period 0, the end of extra time after period 3.
    EXPECT_EQ(Wettbewerb_Periode_Entscheidung(T_KO, 95, 1, 0, 1), 8);
    EXPECT_EQ(Wettbewerb_Periode_Entscheidung(T_KO, 50, 0, 0, 1), 4);
    EXPECT_EQ(Wettbewerb_Periode_Entscheidung(T_KO, 125, 3, 0, 1), 8);
    EXPECT_EQ(Wettbewerb_Periode_Entscheidung(T_KO, 90, 1, 1, 1), 8);
    // A minute over without the right to stop: play on; the period never runs past five.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Wettbewerb_Periode_Entscheidung(T_KO, 91, 1, 0, 0), 2);
    int gestoppt = 0;
    for (int i = 0; i < 200; ++i) gestoppt += Wettbewerb_Periode_Entscheidung(T_KO, 91, 1, 0, 1) == 8;
    EXPECT_GT(gestoppt, 0);
    EXPECT_LT(gestoppt, 200);

    EXPECT_EQ(Wettbewerb_Anzahl_Perioden(T_KO), 5);
    EXPECT_EQ(Wettbewerb_Anzahl_Perioden(T_KO_OHNE), 3);
    EXPECT_EQ(Wettbewerb_Anzahl_Perioden(T_LIGA), 2);
    EXPECT_FALSE(Wettbewerb_Ist_Golden_Goal(T_KO, 2));
    Wettbewerb_Rec(T_KO)->modus |= WETTBEWERB_SUDDEN_DEATH;
    EXPECT_TRUE(Wettbewerb_Ist_Golden_Goal(T_KO, 2));
    EXPECT_FALSE(Wettbewerb_Ist_Golden_Goal(T_KO, 1));
}

TEST_F(KO_Test, TwoLegsAreDecidedOnGoalsThenAwayGoalsThenExtraTimeAndPenalties)
{
    starten(T_KO, {1, 2, 3, 4});
    runde(T_KO, {{1, 2}, {3, 4}});
    starten(T_KO_OHNE, {5, 6});
    runde(T_KO_OHNE, {{5, 6}});
    // Not played yet, then only the first leg: open.
    EXPECT_EQ(Wettbewerb_KO_Ergebnis(T_KO, 0, 0, -1, 0, 0), -2);
    leg(T_KO, 0, 0, 1, 0);
    EXPECT_EQ(Wettbewerb_KO_Ergebnis(T_KO, 0, 0, -1, 0, 0), -2);
    // 1:0 and 2:1: level on wins and goals, 1 scored the only away goal.
    leg(T_KO, 0, 1, 2, 1);
    int sieger = 0, verlierer = 0;
    EXPECT_EQ(Wettbewerb_KO_Sieger(Wettbewerb_Rec(T_KO), 0, 0, &sieger, &verlierer, -1, 0, 0), 1);
    EXPECT_EQ(sieger, 1);
    EXPECT_EQ(verlierer, 2);
    EXPECT_EQ(Wettbewerb_Team_KO_Ergebnis(T_KO, 2, -1, -1), 1);
    EXPECT_EQ(Wettbewerb_Team_KO_Ergebnis(T_KO, 7, -1, -1), -1);
    leg(T_KO_OHNE, 0, 0, 1, 0);
    leg(T_KO_OHNE, 0, 1, 2, 1);
    EXPECT_EQ(Wettbewerb_KO_Ergebnis(T_KO_OHNE, 0, 0, -1, 0, 0), -1) << "without the away-goals rule";
    // 2:1 and 2:1: level on every count.
    leg(T_KO, 1, 0, 2, 1);
    leg(T_KO, 1, 1, 2, 1);
    EXPECT_EQ(Wettbewerb_KO_Ergebnis(T_KO, 0, 1, -1, 0, 0), -1);

    // Level after the second leg's regular time: extra time, then penalties when still level.
    Wettbewerb_Rec(T_KO)->durchgang = 1;
    EXPECT_FALSE(Wettbewerb_Elfmeterschiessen_Noetig(T_KO, 0, 1, 1, -1, 0, 0)) << "extra time comes first";
    EXPECT_TRUE(Wettbewerb_Elfmeterschiessen_Noetig(T_KO, 0, 1, 3, -1, 0, 0));
    // An away goal for 3 in extra time of the second leg decides it.
    EXPECT_EQ(Wettbewerb_KO_Ergebnis(T_KO, 0, 1, -1, 0, 1), 3);
    EXPECT_FALSE(Wettbewerb_Elfmeterschiessen_Noetig(T_KO, 0, 1, 3, -1, 0, 1));
    // The shoot-out's goals for the second leg's home side.
    EXPECT_EQ(Wettbewerb_KO_Ergebnis(T_KO, 0, 1, 1, 5, 4), 4);
}

TEST_F(KO_Test, ABestOfThreeSeriesGoesToTheSideWithMoreWinsWhateverTheGoals)
{
    starten(T_SERIE, {1, 2});
    runde(T_SERIE, {{1, 2}});
    // 2:0 at home, 1:0 away: decided before the third match.
    leg(T_SERIE, 0, 0, 2, 0);
    EXPECT_EQ(Wettbewerb_KO_Ergebnis(T_SERIE, 0, 0, -1, 0, 0), -2);
    leg(T_SERIE, 0, 1, 0, 1);
    EXPECT_EQ(Wettbewerb_KO_Ergebnis(T_SERIE, 0, 0, -1, 0, 0), 1);
    // One win each with a match to play: open.
    leg(T_SERIE, 0, 1, 1, 0);
    EXPECT_EQ(Wettbewerb_KO_Ergebnis(T_SERIE, 0, 0, -1, 0, 0), -2);
    // 5:0, then lost 0:1 away and 0:1 at home: 2 won two of three.
    leg(T_SERIE, 0, 0, 5, 0);
    leg(T_SERIE, 0, 2, 0, 1);
    int sieger = 0, verlierer = 0;
    EXPECT_EQ(Wettbewerb_KO_Sieger(Wettbewerb_Rec(T_SERIE), 0, 0, &sieger, &verlierer, -1, 0, 0), 2);
    EXPECT_EQ(verlierer, 1);
}

TEST_F(KO_Test, ALevelTieOutsideAKnockOutCompetitionIsReplayedUnlessExtraTimeOrPenaltiesFollow)
{
    starten(T_HINRUECK, {1, 2});
    runde(T_HINRUECK, {{1, 2}});
    leg(T_HINRUECK, 0, 0, 1, 1);
    leg(T_HINRUECK, 0, 1, 2, 2);
    EXPECT_EQ(Wettbewerb_KO_Ergebnis(T_HINRUECK, 0, 0, -1, 0, 0), -2);
    Wettbewerb_Rec(T_HINRUECK)->modus |= WETTBEWERB_AUSWTORE_DOPPELT;
    EXPECT_EQ(Wettbewerb_KO_Ergebnis(T_HINRUECK, 0, 0, -1, 0, 0), 1) << "2 away goals against 1";
    Wettbewerb_Rec(T_HINRUECK)->modus &= ~WETTBEWERB_AUSWTORE_DOPPELT;
    Wettbewerb_Rec(T_HINRUECK)->modus |= WETTBEWERB_ELFMETERSCHIESSEN;
    EXPECT_EQ(Wettbewerb_KO_Ergebnis(T_HINRUECK, 0, 0, -1, 0, 0), -1);
}

TEST_F(KO_Test, ARoundsWinnersComeFirstAndACoinSettlesWhatNothingElseDid)
{
    Wettbewerb_Struktur& ko = starten(T_KO, {1, 2, 3, 4});
    runde(T_KO, {{1, 2}, {3, 4}});
    leg(T_KO, 0, 0, 1, 0);
    leg(T_KO, 0, 1, 2, 1);
    leg(T_KO, 1, 0, 2, 1);
    leg(T_KO, 1, 1, 2, 1);
    ko.spieltag = 0;
    ko.durchgang = 1;
    // A second round follows: no winner is recorded.
    ko.naechste_runde = Wettbewerb_Index(T_SERIE);
    SortMisch_Set_Index(1234, 0);
    Wettbewerb_Tabellen_Berechnen(&ko);
    EXPECT_EQ(protokoll_mit("Fehler: Kein Sieger in Wettbewerb Pokal"), 1);
    EXPECT_EQ(ko.reihenfolge[0], 1);
    EXPECT_EQ(ko.reihenfolge[2], 2);
    const int muenze = ko.reihenfolge[1];
    EXPECT_TRUE(muenze == 3 || muenze == 4);
    EXPECT_EQ(ko.reihenfolge[3], 7 - muenze);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(ko.platz_slot[p], p);
    EXPECT_EQ(ko.platz_wert[0], 4);
    EXPECT_EQ(ko.platz_wert[1], 3);
    EXPECT_EQ(ko.platz_wert[2], 2);
    EXPECT_EQ(ko.platz_wert[3], 1);
    // The same place in the random table tosses the same coin.
    for (int i = 0; i < 3; ++i) {
        SortMisch_Set_Index(1234, 0);
        Wettbewerb_Tabellen_Berechnen(&ko);
        EXPECT_EQ(ko.reihenfolge[1], muenze);
    }
    const int jahr = Kalender_Get_Datum()->jahr;
    EXPECT_EQ(Spiele_Get_Wettbewerb_Sieger(T_KO, jahr, nullptr, nullptr, nullptr), -1);

    // The final of the other competition: its winner and the first leg's score go into
    // the winners' records, the larger count first.
    Wettbewerb_Struktur& finale = starten(T_KO_OHNE, {5, 6});
    runde(T_KO_OHNE, {{5, 6}});
    leg(T_KO_OHNE, 0, 0, 1, 3);
    leg(T_KO_OHNE, 0, 1, 1, 1);
    finale.durchgang = 1;
    Wettbewerb_Tabellen_Berechnen(&finale);
    EXPECT_EQ(finale.reihenfolge[0], 6);
    int zweiter = 0, tore_sieger = 0, tore_zweiter = 0;
    EXPECT_EQ(Spiele_Get_Wettbewerb_Sieger(T_KO_OHNE, jahr, &zweiter, &tore_sieger, &tore_zweiter), 6);
    EXPECT_EQ(zweiter, 5);
    EXPECT_EQ(tore_sieger, 3);
    EXPECT_EQ(tore_zweiter, 1);
}

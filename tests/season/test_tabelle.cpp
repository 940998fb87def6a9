// League tables from stored results: points, goals, parts, per-matchday results, form
// and the previous order; the two-point rule; one team's matches; live windows; the
// cache and forecasts; the places the game asks for; reserve sides; promotion,
// relegation and the colours of the places.
#include "tabellen_welt.h"

#include "club/manager.h"
#include "club/team.h"
#include "gfx/farbe.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"
#include "season/spiele_test.h"
#include "season/wettbewerb_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Tabelle_Test : Tabellen_Welt {
    Wettbewerb_Tabelle t{};

    // Three matchdays of the three-point league:
    //   1-2 2:0, 3-4 1:1 | 3-1 1:0, 4-2 1:3 | 1-4 3:0, 2-3 2:2
    void liga_spielen(bool letzter_spieltag = true)
    {
        starten(T_LIGA, {1, 2, 3, 4});
        plan(T_LIGA, 1, 4, 3, 1);
        spiel(T_LIGA, 0, 0, 0, 1, 2, 2, 0);
        spiel(T_LIGA, 0, 0, 1, 3, 4, 1, 1);
        spiel(T_LIGA, 1, 0, 0, 3, 1, 1, 0);
        spiel(T_LIGA, 1, 0, 1, 4, 2, 1, 3);
        spiel(T_LIGA, 2, 0, 0, 1, 4, letzter_spieltag ? 3 : -1, 0);
        spiel(T_LIGA, 2, 0, 1, 2, 3, letzter_spieltag ? 2 : -1, 2);
    }

    // The two-point league lies below the league; its first two go up, the last two
    // sides of the league go down.
    static void ligen_verbinden()
    {
        Wettbewerb_Struktur& oben = *Wettbewerb_Rec(T_LIGA);
        Wettbewerb_Struktur& unten = *Wettbewerb_Rec(T_ZWEI);
        const int io = Wettbewerb_Index(T_LIGA), iu = Wettbewerb_Index(T_ZWEI);
        oben.visuell_nachfolger = iu;
        unten.visuell_vorgaenger = io;
        unten.quali_ziele[0][0] = unten.quali_ziele[0][1] = io;
        unten.quali_ziele[0][2] = unten.quali_ziele[0][3] = iu;
        oben.quali_ziele[0][0] = oben.quali_ziele[0][1] = io;
        oben.quali_ziele[0][2] = oben.quali_ziele[0][3] = iu;
    }
};

} // namespace

TEST_F(Tabelle_Test, AThreePointTableCountsPointsGoalsPartsResultsAndForm)
{
    liga_spielen();
    const int schluessel = rechnen(t, T_LIGA, -1, 2, 3);
    EXPECT_EQ(schluessel, static_cast<int>(t.schluessel[1]));
    EXPECT_EQ(reihe(t), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(t.wettbewerb, T_LIGA);
    struct Zeile {
        int team, punkte, tore, gegentore, spiele_heim, spiele_aus, punkte_heim, form;
    };
    for (const Zeile& z : {Zeile{1, 6, 5, 1, 2, 1, 6, 6}, Zeile{2, 4, 5, 5, 1, 2, 1, 4}, Zeile{3, 5, 4, 3, 2, 1, 4, 5},
                           Zeile{4, 1, 2, 7, 1, 2, 0, 1}}) {
        const int s = slot(t, z.team);
        EXPECT_EQ(t.punkte[0][s], z.punkte) << z.team;
        EXPECT_EQ(t.tore[0][s], z.tore) << z.team;
        EXPECT_EQ(t.gegentore[0][s], z.gegentore) << z.team;
        EXPECT_EQ(t.spiele[0][s], 3) << z.team;
        EXPECT_EQ(t.spiele[1][s], z.spiele_heim) << z.team;
        EXPECT_EQ(t.spiele[2][s], z.spiele_aus) << z.team;
        EXPECT_EQ(t.punkte[1][s], z.punkte_heim) << z.team;
        EXPECT_EQ(t.form[s], z.form) << z.team;
    }
    // Team 1: won at home, lost away, won at home.
    const int s1 = slot(t, 1);
    EXPECT_EQ(t.ergebnis[0 * 24 + s1], 0);
    EXPECT_EQ(t.ergebnis[1 * 24 + s1], 2);
    EXPECT_EQ(t.heim[1 * 24 + s1], 0);
    EXPECT_EQ(Spiele_Tabelle_Zaehle_Ergebnisse(&t, s1, 0, 0, 2, 0), 2);
    EXPECT_EQ(Spiele_Tabelle_Zaehle_Ergebnisse(&t, s1, 0, 0, 2, 1), 2);
    EXPECT_EQ(Spiele_Tabelle_Zaehle_Ergebnisse(&t, s1, 2, 0, 2, 2), 1);
    // The order before the last matchday: 3 (4 points), 1 and 2 (3 points, +1 ahead of 0), 4.
    std::vector<int> vorher;
    for (int p = 0; p < 4; ++p) vorher.push_back(t.teams[t.vorher[p]]);
    EXPECT_EQ(vorher, (std::vector<int>{3, 1, 2, 4}));

    // After the first matchday alone there is no previous order.
    rechnen(t, T_LIGA, 0, 0);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(t.vorher[p], -1);
    // A matchday without a counted match keeps -1 and counts as nothing.
    EXPECT_EQ(t.ergebnis[2 * 24 + s1], -1);
    EXPECT_EQ(Spiele_Tabelle_Zaehle_Ergebnisse(&t, s1, 0, 2, 2, 0), 0);
}

TEST_F(Tabelle_Test, EqualPointsRankByGoalDifferenceThenGoalsScored)
{
    starten(T_LIGA, {4, 3, 2, 1});
    plan(T_LIGA, 1, 4, 2, 1);
    // 1 and 3 on 3 points and +2: 1 scored more. 2 and 4 on 0 and -2: 2 scored more.
    spiel(T_LIGA, 0, 0, 0, 1, 2, 3, 1);
    spiel(T_LIGA, 0, 0, 1, 3, 4, 2, 0);
    rechnen(t, T_LIGA);
    EXPECT_EQ(reihe(t), (std::vector<int>{1, 3, 2, 4}));
    // +3 beats +2 on equal points.
    // Then 3-2 1:0 and 1-4 1:0: both leaders on +3, 1 with more goals; both others on -3.
    spiel(T_LIGA, 1, 0, 0, 3, 2, 1, 0);
    spiel(T_LIGA, 1, 0, 1, 1, 4, 1, 0);
    Spiele_Tabellen_Cache_Leeren();
    rechnen(t, T_LIGA);
    EXPECT_EQ(reihe(t), (std::vector<int>{1, 3, 2, 4}));
    // 3-2 3:0 instead: +5 beats +3, and 4 (-3) passes 2 (-5).
    spiel(T_LIGA, 1, 0, 0, 3, 2, 3, 0);
    Spiele_Tabellen_Cache_Leeren();
    rechnen(t, T_LIGA);
    EXPECT_EQ(reihe(t), (std::vector<int>{3, 1, 4, 2}));
}

TEST_F(Tabelle_Test, UnderTheTwoPointRuleFewerPointsLostRankHigherInTheTableAndAllTime)
{
    // Team 5: won 4:0, drew, lost (3 points from 3 games). Team 7: drew, won (3 points
    // from 2 games) with the worse goal difference. 6 and 8 have a point each, 8 from
    // one game.
    starten(T_ZWEI, {5, 6, 7, 8});
    plan(T_ZWEI, 1, 4, 3, 1);
    spiel(T_ZWEI, 0, 0, 0, 5, 6, 4, 0);
    spiel(T_ZWEI, 0, 0, 1, 7, 8);
    spiel(T_ZWEI, 1, 0, 0, 5, 8, 0, 0);
    spiel(T_ZWEI, 1, 0, 1, 7, 6, 0, 0);
    spiel(T_ZWEI, 2, 0, 0, 5, 7, 0, 1);
    spiel(T_ZWEI, 2, 0, 1, 6, 8);
    rechnen(t, T_ZWEI);
    EXPECT_EQ(t.punkte[0][slot(t, 5)], 3);
    EXPECT_EQ(t.punkte[0][slot(t, 7)], 3);
    EXPECT_EQ(reihe(t), (std::vector<int>{7, 5, 8, 6}));

    // The same ranking in the all-time table of the family.
    for (int i = 0; i < 3; ++i) {
        const int h = Spiele_Lock(T_ZWEI, i, 0, 0), g = Spiele_Lock(T_ZWEI, i, 0, 1);
        Spiele_Set_Nachspiel_Statistik(h);
        if (Spiele_Get_Spiel(g, 0)->heimtore >= 0) Spiele_Set_Nachspiel_Statistik(g);
        Spiele_Unlock(h);
        Spiele_Unlock(g);
    }
    Wettbewerb_Tabelle ewig{};
    ASSERT_EQ(Wettbewerb_Tabelle_Vorbereiten(T_ZWEI, &ewig), 1);
    EXPECT_EQ(Spiele_Tabelle_Berechnen(T_ZWEI, &ewig, {.ewig = 1}), -1);
    EXPECT_EQ(reihe(ewig), (std::vector<int>{7, 5, 8, 6}));
    EXPECT_EQ(ewig.spiele[0][1], 3);
    EXPECT_EQ(ewig.ergebnis[(0 * 3 + 2) * 24 + 1], 1); // team 5's one loss over both parts

    // Under three points the same results rank by points and goals alone: 5 has +3.
    starten(T_LIGA, {5, 6, 7, 8});
    Wettbewerb_Rec(T_LIGA)->spielplan_id = Wettbewerb_Rec(T_ZWEI)->spielplan_id;
    Spiele_Tabellen_Cache_Leeren();
    rechnen(t, T_LIGA);
    EXPECT_EQ(t.punkte[0][slot(t, 5)], 4);
    EXPECT_EQ(t.punkte[0][slot(t, 7)], 4);
    EXPECT_EQ(reihe(t), (std::vector<int>{5, 7, 8, 6}));
}

TEST_F(Tabelle_Test, OneTeamsMatchesLiveWindowsAndTheEndMinute)
{
    liga_spielen(false);
    // Only the matches of team 2.
    rechnen(t, T_LIGA, -1, -1, 2, TABELLE_NORMAL | TABELLE_NUR_TEAM);
    EXPECT_EQ(t.spiele[0][slot(t, 2)], 2);
    EXPECT_EQ(t.spiele[0][slot(t, 1)], 1);
    EXPECT_EQ(t.spiele[0][slot(t, 3)], 0);
    EXPECT_EQ(t.spiele[0][slot(t, 4)], 1);

    // The last matchday is running: 1 against 4 with goals at 10 and 28 for the home side
    // and 29 for the away side.
    live(T_LIGA, 2, 0, 1, 4, {10, 28, -29});
    rechnen(t, T_LIGA, 0, 2, 0, TABELLE_NORMAL, 2);
    EXPECT_EQ(t.tore[0][slot(t, 1)], 2 + 2);
    EXPECT_EQ(t.gegentore[0][slot(t, 1)], 1 + 1);
    // At minute 30 of the live table, goals up to minute 28.
    rechnen(t, T_LIGA, 0, 2, 0, TABELLE_NORMAL, 2, 30);
    EXPECT_EQ(t.tore[0][slot(t, 1)], 2 + 2);
    EXPECT_EQ(t.gegentore[0][slot(t, 1)], 1);
    rechnen(t, T_LIGA, 0, 2, 0, TABELLE_NORMAL, 2, 28);
    EXPECT_EQ(t.tore[0][slot(t, 1)], 2 + 1);
    // A minute window counts goals of every matchday by their events: the earlier
    // matchdays have none stored and count as goalless.
    EXPECT_EQ(Wettbewerb_Tabelle_Vorbereiten(T_LIGA, &t), 1);
    Spiele_Tabelle_Berechnen(T_LIGA, &t, {.erste_minute = 0, .letzte_minute = 15, .prognose = 2});
    EXPECT_EQ(t.tore[0][slot(t, 1)], 1);
    EXPECT_EQ(t.gegentore[0][slot(t, 1)], 0);
    EXPECT_EQ(t.spiele[0][slot(t, 1)], 3);
}

TEST_F(Tabelle_Test, TheCacheKeepsTablesUntilEmptiedAndForecastsStayTheSame)
{
    liga_spielen(false);
    const int spielplan = Wettbewerb_Get_Spielplan_Id(T_LIGA);
    rechnen(t, T_LIGA);
    EXPECT_EQ(t.punkte[0][slot(t, 1)], 3);
    spiel(T_LIGA, 2, 0, 0, 1, 4, 3, 0);
    rechnen(t, T_LIGA);
    EXPECT_EQ(t.punkte[0][slot(t, 1)], 3) << "the cached table";
    // A live table is never taken from the cache nor kept in it.
    rechnen(t, T_LIGA, -1, -1, 0, TABELLE_NORMAL, 2);
    EXPECT_EQ(t.punkte[0][slot(t, 1)], 6);
    Spiele_Tabellen_Cache_Loeschen(spielplan + 1);
    rechnen(t, T_LIGA);
    EXPECT_EQ(t.punkte[0][slot(t, 1)], 3);
    Spiele_Tabellen_Cache_Loeschen(spielplan);
    rechnen(t, T_LIGA);
    EXPECT_EQ(t.punkte[0][slot(t, 1)], 6);
    // With storing off the next change shows at once.
    Spiele_Tabellen_Cache_Leeren();
    Spiele_Tabellen_Cache_Aus(1);
    rechnen(t, T_LIGA);
    EXPECT_EQ(t.punkte[0][slot(t, 1)], 6);
    spiel(T_LIGA, 2, 0, 0, 1, 4, 0, 3);
    rechnen(t, T_LIGA);
    EXPECT_EQ(t.punkte[0][slot(t, 1)], 3);
    Spiele_Tabellen_Cache_Aus(0);

    // Forecasts fill the unplayed match of the last matchday; twice the same, and the
    // game's random sequence does not move.
    Spiele_Tabellen_Cache_Leeren();
    const int cursor = SortMisch_Get_Index();
    Wettbewerb_Tabelle zweite{};
    rechnen(t, T_LIGA, -1, -1, 0, TABELLE_NORMAL, 1);
    Spiele_Tabellen_Cache_Leeren();
    rechnen(zweite, T_LIGA, -1, -1, 0, TABELLE_NORMAL, 1);
    EXPECT_EQ(SortMisch_Get_Index(), cursor);
    for (int team = 1; team <= 4; ++team) EXPECT_EQ(t.spiele[0][slot(t, team)], 3) << team;
    EXPECT_EQ(std::memcmp(&t, &zweite, sizeof t), 0);
}

TEST_F(Tabelle_Test, PlacesPercentagesRangesAndMatchImportance)
{
    liga_spielen();
    EXPECT_EQ(Wettbewerb_Get_Tabellenplatz(T_LIGA, 3), 2);
    EXPECT_EQ(Wettbewerb_Get_Tabellenplatz(T_LIGA, 5), -1);
    EXPECT_EQ(Wettbewerb_Get_Tabellenplatz_Bereich(T_LIGA, 3, -1, -1, -1, 0), 1);
    EXPECT_EQ(Wettbewerb_Get_Tabellenplatz_Bereich(T_LIGA, 3, 0, 1, -1, 0), 0);
    int platz = 99;
    EXPECT_EQ(Wettbewerb_Team_Tabellen_Prozent(2, &platz), 50.0f);
    EXPECT_EQ(platz, 2);
    // A knock-out competition, and one without dates, have no places.
    starten(T_KO, {1, 2, 3, 4});
    EXPECT_EQ(Wettbewerb_Get_Tabellenplatz(T_KO, 1), -1);
    Wettbewerb_Rec(T_LIGA)->kalender_id = -1;
    EXPECT_EQ(Wettbewerb_Get_Tabellenplatz(T_LIGA, 1), -1);
    EXPECT_EQ(Wettbewerb_Team_Tabellen_Prozent(1, &platz), 80.0f);
    EXPECT_EQ(platz, -1);
    Wettbewerb_Rec(T_LIGA)->kalender_id = 0;
    // A team not in the table: place -1, 80 % and a match importance of 80.
    EXPECT_EQ(Wettbewerb_Team_Tabellen_Prozent(0, &platz), 80.0f);
    int teams[2] = {6, 7}, werte[2] = {};
    EXPECT_EQ(Wettbewerb_Spiel_Tabellen_Werte(T_LIGA, teams, werte, 2), 0);
    EXPECT_EQ(werte[0], 80);
    EXPECT_EQ(werte[1], 80);
    EXPECT_EQ(Wettbewerb_Spiel_Tabellen_Werte(T_KO, teams, werte, 2), 0);

    // One matchday left in the four-matchday league: 1 (6 points) cannot be caught by 3
    // (5 points, 1 behind) but can by nobody below; 4 (1 point) cannot reach 1.
    Wettbewerb_Struktur& liga = *Wettbewerb_Rec(T_LIGA);
    liga.spieltage = 4;
    liga.spieltag = 3;
    int worst[3], best[3], jetzt[3];
    const int drei[3] = {1, 3, 4};
    EXPECT_EQ(Wettbewerb_Platz_Spanne(T_LIGA, 3, drei, worst, best, jetzt), 4);
    EXPECT_EQ(jetzt[0], 0);
    EXPECT_EQ(best[0], 0);
    EXPECT_EQ(worst[0], 2);
    EXPECT_EQ(jetzt[2], 3);
    EXPECT_EQ(best[2], 2);
    EXPECT_EQ(worst[2], 3);
    // 4 (1 point) draws level with 2 (4 points) by a win, so 2 can still end last.
    const int zwei[1] = {2};
    EXPECT_EQ(Wettbewerb_Platz_Spanne(T_LIGA, 1, zwei, worst, best, jetzt), 4);
    EXPECT_EQ(jetzt[0], 2);
    EXPECT_EQ(worst[0], 3);
    // No matchday left: best and worst are the current place.
    liga.spieltag = 4;
    EXPECT_EQ(Wettbewerb_Platz_Spanne(T_LIGA, 3, drei, worst, best, jetzt), 4);
    EXPECT_EQ(worst[1], jetzt[1]);
    EXPECT_EQ(best[1], jetzt[1]);
    // Matches that still matter weigh the importance of the places in.
    teams[0] = 1;
    teams[1] = 4;
    liga.spieltag = 3;
    EXPECT_EQ(Wettbewerb_Spiel_Tabellen_Werte(T_LIGA, teams, werte, 2), 1);
    // 1 can still fall to third of four: unmixed. 4 lies between the last two places:
    // its 25 mixed with the importance of those places (as high as place 1's).
    EXPECT_EQ(werte[0], 100);
    EXPECT_EQ(werte[1], (25 * 70 + 100 * 30) / 100);
}

TEST_F(Tabelle_Test, ReserveSidesDropBelowOthersInThePromotionPlaces)
{
    ligen_verbinden();
    Wettbewerb_Struktur& oben = *Wettbewerb_Rec(T_LIGA);
    Wettbewerb_Struktur& unten = *Wettbewerb_Rec(T_ZWEI);
    int auf = -1, ab = -1;
    Wettbewerb_Get_Auf_Abstieg(T_ZWEI, &auf, &ab);
    EXPECT_EQ(auf, 2);
    EXPECT_EQ(ab, 0);
    Wettbewerb_Get_Auf_Abstieg(T_LIGA, &auf, &ab);
    EXPECT_EQ(auf, 0);
    EXPECT_EQ(ab, 3);
    EXPECT_EQ(Wettbewerb_Get_Platz_Farbe(T_LIGA, 2), 0xC387);
    EXPECT_EQ(Wettbewerb_Get_Platz_Farbe(T_ZWEI, 1), Farbe_RGB_Zu_Screen_Pixel(17, 255, 34));
    EXPECT_EQ(Wettbewerb_Get_Platz_Farbe(T_LIGA, 0), -1);
    EXPECT_EQ(Wettbewerb_Get_Platz_Farbe(T_LIGA, 4), -1);
    EXPECT_EQ(protokoll_mit("Platzangabe falsch!"), 1);

    // The table is 5, 6, 8, 7; 5 is a reserve side and may not go up: it falls below
    // the two sides behind it, out of the two promotion places.
    starten(T_ZWEI, {5, 6, 7, 8});
    plan(T_ZWEI, 1, 4, 1, 1);
    spiel(T_ZWEI, 0, 0, 0, 5, 7, 3, 0);
    spiel(T_ZWEI, 0, 0, 1, 6, 8, 1, 0);
    Team_Struktur_Array[5].flags |= TEAM_FLAG_ZWEITE_MANNSCHAFT;
    Wettbewerb_Tabellen_Berechnen(&unten);
    EXPECT_EQ((std::vector<int>(unten.reihenfolge, unten.reihenfolge + 4)), (std::vector<int>{6, 8, 5, 7}));
    // The place values go with their teams.
    EXPECT_LT(unten.platz_wert[0], unten.platz_wert[2]);
    EXPECT_GT(unten.platz_wert[1], unten.platz_wert[3]);
    // Two reserve sides on top: the first other side below them comes up, as long as it
    // is not on the last place.
    Team_Struktur_Array[6].flags |= TEAM_FLAG_ZWEITE_MANNSCHAFT;
    Spiele_Tabellen_Cache_Leeren();
    Wettbewerb_Tabellen_Berechnen(&unten);
    EXPECT_EQ((std::vector<int>(unten.reihenfolge, unten.reihenfolge + 4)), (std::vector<int>{8, 6, 5, 7}));
    Team_Struktur_Array[6].flags &= ~TEAM_FLAG_ZWEITE_MANNSCHAFT;
    // Below an amateur league the order stays.
    oben.amateur_liga = 1;
    Spiele_Tabellen_Cache_Leeren();
    Wettbewerb_Tabellen_Berechnen(&unten);
    EXPECT_EQ(unten.reihenfolge[0], 5);
    EXPECT_EQ(unten.reihenfolge[1], 6);
    EXPECT_EQ(unten.platz_slot[0], 0);
}

// The spread of places asked for a match reads the table the cache holds as it reads the
// one it works out, the reserve-side rule included: the same places, best and worst, and
// the same records left behind, whether the cache is off, empty or holds the table, also
// after another league's table was worked out in between.
TEST_F(Tabelle_Test, ThePlaceSpreadReadsACachedTableAsAFreshOne)
{
    ligen_verbinden();
    liga_spielen(false);
    Wettbewerb_Struktur& unten = *Wettbewerb_Rec(T_ZWEI);
    Wettbewerb_Struktur& oben = *Wettbewerb_Rec(T_LIGA);
    starten(T_ZWEI, {5, 6, 7, 8});
    plan(T_ZWEI, 1, 4, 3, 1);
    spiel(T_ZWEI, 0, 0, 0, 5, 7, 3, 0);
    spiel(T_ZWEI, 0, 0, 1, 6, 8, 1, 0);
    spiel(T_ZWEI, 1, 0, 0, 5, 6, 2, 0);
    spiel(T_ZWEI, 1, 0, 1, 7, 8, 0, 1);
    unten.spieltag = 2;
    oben.spieltag = 2;
    Team_Struktur_Array[5].flags |= TEAM_FLAG_ZWEITE_MANNSCHAFT;
    Wettbewerb_Tabellen_Berechnen(&unten);
    Wettbewerb_Tabellen_Berechnen(&oben);
    const Wettbewerb_Struktur unten_vorher = unten, oben_vorher = oben;

    struct Antwort {
        int anzahl, worst[4], best[4], jetzt[4];
        std::vector<int> reihenfolge, slots, werte;
        bool operator==(const Antwort&) const = default;
    };
    const auto fragen = [&](int wettbewerb, std::vector<int> teams) {
        const Wettbewerb_Struktur& w = *Wettbewerb_Rec(wettbewerb);
        Antwort a{};
        a.anzahl = Wettbewerb_Platz_Spanne(wettbewerb, 4, teams.data(), a.worst, a.best, a.jetzt);
        a.reihenfolge.assign(w.reihenfolge, w.reihenfolge + 4);
        a.slots.assign(w.platz_slot, w.platz_slot + 4);
        a.werte.assign(w.platz_wert, w.platz_wert + 4);
        return a;
    };
    const auto fragenfolge = [&](bool cache) {
        unten = unten_vorher;
        oben = oben_vorher;
        Spiele_Tabellen_Cache_Leeren();
        Spiele_Tabellen_Cache_Aus(cache ? 0 : 1);
        std::vector<Antwort> antworten;
        for (int wettbewerb : {T_ZWEI, T_ZWEI, T_LIGA, T_ZWEI, T_LIGA})
            antworten.push_back(wettbewerb == T_ZWEI ? fragen(T_ZWEI, {5, 6, 7, 8}) : fragen(T_LIGA, {1, 2, 3, 4}));
        Spiele_Tabellen_Cache_Aus(0);
        return antworten;
    };
    const std::vector<Antwort> ohne = fragenfolge(false), mit = fragenfolge(true);
    ASSERT_EQ(ohne.size(), 5u);
    EXPECT_EQ(ohne[0].anzahl, 4);
    // The reserve side 5 leads but falls out of the promotion places; 7, without a point,
    // can no longer catch it with one matchday left.
    EXPECT_EQ(ohne[0].jetzt[0], 2);
    EXPECT_EQ(ohne[0].jetzt[2], 3);
    EXPECT_EQ(ohne[0].best[2], 1);
    for (size_t i = 0; i < ohne.size(); ++i) EXPECT_TRUE(ohne[i] == mit[i]) << "question " << i;
    Team_Struktur_Array[5].flags &= ~TEAM_FLAG_ZWEITE_MANNSCHAFT;
}

TEST_F(Tabelle_Test, PlacesThatQualifyInternationallyTakeTheColourOfTheirImportance)
{
    Wettbewerb_Struktur& liga = *Wettbewerb_Rec(T_LIGA);
    Wettbewerb_Struktur& ko = *Wettbewerb_Rec(T_KO);
    ko.anzahl_quali_land = 1;
    ko.spieltage = 2;
    liga.quali_ziele[1][0] = Wettbewerb_Index(T_KO);
    liga.kalender_id = 0;
    static constexpr int RGB[5][3] = {{198, 216, 244}, {164, 221, 244}, {53, 227, 253}, {0, 159, 250}, {252, 254, 40}};
    struct Fall {
        int wichtig, index;
    };
    for (const Fall& f : {Fall{0, 0}, Fall{20, 0}, Fall{21, 1}, Fall{69, 3}, Fall{70, 4}, Fall{100, 4}}) {
        ko.wichtig = f.wichtig;
        EXPECT_EQ(Wettbewerb_Get_Platz_Farbe(T_LIGA, 0),
                  Farbe_RGB_Zu_Screen_Pixel(RGB[f.index][0], RGB[f.index][1], RGB[f.index][2]))
            << f.wichtig;
    }
    EXPECT_EQ(Platz_Quali_Wichtig(T_LIGA, 0), 100);
    EXPECT_EQ(Platz_Quali_Wichtig(T_LIGA, 1), 50);
    EXPECT_EQ(Wettbewerb_Get_Platz_Farbe(99, 0), -1);
    EXPECT_EQ(protokoll_mit("Wettbewerb nicht da!"), 1);
}

TEST_F(Tabelle_Test, AtTheEndOfALeagueItsPromotedAndRelegatedTeamsGetTheirNewSeasonAndTheScreensFollowTheHumanClub)
{
    ligen_verbinden();
    Wettbewerb_Struktur& oben = *Wettbewerb_Rec(T_LIGA);
    starten(T_LIGA, {1, 2, 3, 4});
    for (int p = 0; p < 4; ++p) oben.reihenfolge[p] = static_cast<int16_t>(4 - p);
    for (int t = 1; t <= 8; ++t) Team_Own_Array[t].bewertung = 255;
    // Club 1 has a human manager, and the league's screens are shown.
    Team_Manager[1] = static_cast<Manager_Struktur*>(W32_Memory_H_Alloc_Fill(sizeof(Manager_Struktur), "test", 0));
    Wettbewerb_Set_Anzeige_Flag(T_LIGA, 1, 8);
    Wettbewerb_Set_Anzeige_Flag(T_LIGA, 2, 8);
    Wettbewerb_Auf_Abstieg_Markieren(&oben);
    // Every club of the league gets its new season's rating; the league below is left alone.
    for (int t = 1; t <= 4; ++t) EXPECT_NE(Team_Own_Array[t].bewertung, 255) << t;
    EXPECT_EQ(Team_Own_Array[5].bewertung, 255);
    // The human club went down: the screens go with it, and the league has none left.
    EXPECT_EQ(Wettbewerb_Get_Anzeige_Flag(T_ZWEI, 1), 1);
    EXPECT_EQ(Wettbewerb_Get_Anzeige_Flag(T_ZWEI, 2), 1);
    EXPECT_EQ(Wettbewerb_Get_Anzeige_Flag(T_LIGA, 1), 0);
    EXPECT_EQ(Wettbewerb_Get_Anzeige_Flag(T_LIGA, 2), 0);
    W32_Memory_H_Free(Team_Manager[1]);
    Team_Manager[1] = nullptr;
}

// With the log off a matchday's table writes no lines, but its club names still pass
// through the ring of text buffers as with the log on: every text after it lies where it
// would, with the same contents around it.
TEST_F(Tabelle_Test, WithTheLogOffATablesNamesStillTakeTheirPlacesInTheTextRing)
{
    if (std::getenv("TESSAROL_LOG")) GTEST_SKIP() << "a log file takes the lines";
    liga_spielen();
    Wettbewerb_Struktur& liga = *Wettbewerb_Rec(T_LIGA);
    // The whole ring from the next buffer on; a full turn leaves it where it was.
    const auto ring = [] {
        std::vector<std::string> texte;
        for (int i = 0; i < MSG_TEXTPUFFER_ANZAHL; ++i) texte.emplace_back(Msg_Get_Buffer());
        return texte;
    };
    const auto nach_tabelle = [&] {
        for (int i = 0; i < MSG_TEXTPUFFER_ANZAHL; ++i) std::strcpy(Msg_Get_Buffer(), "leer");
        Wettbewerb_Tabellen_Berechnen(&liga);
        return ring();
    };
    const std::vector<std::string> mit_log = nach_tabelle();
    EXPECT_EQ(protokoll_mit("Tabelle Liga"), 1);
    EXPECT_EQ(std::count_if(mit_log.begin(), mit_log.end(), [](const std::string& s) { return s.find("Verein") == 0; }), 4);
    Msg_Log_Hook_Setzen(nullptr);
    ASSERT_FALSE(Msg_Debug_Aktiv());
    const std::vector<std::string> ohne_log = nach_tabelle();
    Msg_Log_Hook_Setzen([](int, const char* t) { protokoll().push_back(t); });
    EXPECT_EQ(ohne_log, mit_log);
    EXPECT_EQ(protokoll_mit("Tabelle Liga"), 1);
}

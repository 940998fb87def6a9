// A team's statistics over the stored matches (shots and goals per minute, results,
// goal counts, who scored first, comebacks and their newest matches, minutes since the
// last goals) and the event counts per player and per team.
#include "tabellen_welt.h"

#include "club/spieler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Teamstatistik_Test : Tabellen_Welt {
    // A played match with its events: minute, kind, home side or not, player.
    struct Ereignis {
        int minute;
        uint32_t art;
        bool heim;
        int spieler;
    };
    static void gespielt(int wettbewerb, int runde, int index, int heim, int gast, int h, int a,
                         std::initializer_list<Ereignis> ereignisse, int zuschauer = 0, uint8_t status = 0)
    {
        spiel(wettbewerb, runde, 0, index, heim, gast, h, a);
        const int handle = Spiele_Lock(wettbewerb, runde, 0, index);
        ASSERT_GT(handle, 0);
        Spiele_Set_Zuschauer(handle, zuschauer);
        Spiele_Ereignis_Speicher_Anlegen(handle);
        for (const Ereignis& e : ereignisse)
            Spiele_Ereignis_Eintragen(handle, e.art | (e.heim ? SPIEL_EREIGNIS_HEIM : 0u), e.minute, e.spieler, -1);
        // The goal events counted into the score; the final score is the one given.
        Spiele_Set_Ergebnis(handle, h, a, status);
        Spiele_Unlock(handle);
    }

    // Three matchdays of the league, team 1 at home in the first and third:
    //   1-2 2:1 (2 leads at 10, 1 turns it at 50 and 80; shots at 5 and 30),
    //   3-1 1:0 (1 leads never; conceded at 70),
    //   1-4 1:1 (1 scores first at 20, 4 levels at 85).
    void spielen()
    {
        starten(T_LIGA, {1, 2, 3, 4});
        plan(T_LIGA, 1, 4, 3, 1);
        constexpr uint32_t S = SPIEL_EREIGNIS_SCHUSS, T = SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_SCHUSS;
        gespielt(T_LIGA, 0, 0, 1, 2, 2, 1, {{5, S, true, 11}, {10, T, false, 21}, {30, S, false, 22},
                                             {50, T, true, 11}, {80, T, true, 12}}, 20000);
        gespielt(T_LIGA, 0, 1, 3, 4, 0, 0, {}, 5000);
        gespielt(T_LIGA, 1, 0, 3, 1, 1, 0, {{70, T, true, 31}}, 8000);
        gespielt(T_LIGA, 1, 1, 4, 2, 0, 3, {}, 1000);
        gespielt(T_LIGA, 2, 0, 1, 4, 1, 1, {{20, T, true, 12}, {85, T, false, 41}}, 30000);
    }

    // A second league of one played match: 5-6 2:0, player 12 at 3 and player 45 at 60.
    void zweite_liga()
    {
        starten(T_ZWEI, {5, 6, 7, 8});
        plan(T_ZWEI, 2, 4, 1, 1);
        constexpr uint32_t T = SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_SCHUSS;
        gespielt(T_ZWEI, 0, 0, 5, 6, 2, 0, {{3, T, true, 12}, {60, T, true, 45}});
    }
};

} // namespace

TEST_F(Teamstatistik_Test, ATeamsSeasonInTotalsPerMinuteResultsAndItsNewestMatches)
{
    spielen();
    Spiele_Teamstatistik s{};
    ASSERT_TRUE(Spiele_Get_Teamstatistik(1, -1, T_LIGA, -1, -1, -1, 0, &s));
    EXPECT_EQ(s.spiele, 3);
    EXPECT_EQ(s.siege, 1);
    EXPECT_EQ(s.unentschieden, 1);
    EXPECT_EQ(s.niederlagen, 1);
    EXPECT_EQ(s.tore, 3);
    EXPECT_EQ(s.gegentore, 3);
    EXPECT_EQ(s.schuesse, 4);
    EXPECT_EQ(s.gegenschuesse, 4);
    EXPECT_EQ(s.tore_minute[50], 1);
    EXPECT_EQ(s.gegentore_minute[70], 1);
    EXPECT_EQ(s.schuesse_minute[5], 1);
    EXPECT_EQ(s.gegenschuesse_minute[30], 1);
    EXPECT_EQ(s.spiele_mit_toren[0], 1);
    EXPECT_EQ(s.spiele_mit_toren[1], 1);
    EXPECT_EQ(s.spiele_mit_toren[2], 1);
    EXPECT_EQ(s.spiele_mit_gegentoren[1], 3);
    // Newest first: the draw (0), the loss (1), the win (2).
    EXPECT_EQ(s.letzter_sieg, 2);
    EXPECT_EQ(s.letzte_niederlage, 1);
    EXPECT_EQ(s.fuehrung_zuerst, 1);
    EXPECT_EQ(s.rueckstand_zuerst, 2);
    EXPECT_EQ(s.siege_nach_rueckstand, 1);
    EXPECT_EQ(s.niederlagen_nach_fuehrung, 0);
    EXPECT_EQ(s.niederlagen_nach_fuehrung_position, -1);
    EXPECT_GE(s.siege_nach_rueckstand_position, 0);
    EXPECT_EQ(s.siege_nach_rueckstand_position, s.letzter_sieg_position);
    // The newest goal fell in minute 20 of a 90-minute match, the newest conceded in 85.
    EXPECT_EQ(s.minuten_ohne_tor, 70);
    EXPECT_EQ(s.minuten_ohne_gegentor, 5);

    // Home matches only, and one player's share of them.
    ASSERT_TRUE(Spiele_Get_Teamstatistik(1, -1, T_LIGA, -1, -1, -1, 1, &s));
    EXPECT_EQ(s.spiele, 2);
    ASSERT_TRUE(Spiele_Get_Teamstatistik(1, 12, T_LIGA, -1, -1, -1, 0, &s));
    EXPECT_EQ(s.tore, 2);
    EXPECT_EQ(s.gegentore, 0);
    // Over every competition of the season no newest match is named.
    ASSERT_TRUE(Spiele_Get_Teamstatistik(1, -1, -1, -1, -1, -1, 0, &s));
    EXPECT_EQ(s.spiele, 3);
    for (int32_t f : {s.letzter_sieg, s.letzte_niederlage, s.fuehrung_zuerst_position, s.rueckstand_zuerst_position,
                      s.siege_nach_rueckstand_position, s.niederlagen_nach_fuehrung_position})
        EXPECT_EQ(f, -1);
    // Nothing counted: false.
    EXPECT_FALSE(Spiele_Get_Teamstatistik(1, -1, T_LIGA, 5, 6, -1, 0, &s));
    EXPECT_EQ(s.spiele, 0);
}

TEST_F(Teamstatistik_Test, EventCountsPerPlayerAndPerTeam)
{
    spielen();
    const int vorher = Spieler_Anzahl;
    Spieler_Anzahl = 50;
    const int liga = T_LIGA;
    const int tor = static_cast<int>(SPIEL_EREIGNIS_TOR);
    std::vector<int> aus(50 * 2, -5);
    // Goals per player, and in the second half only.
    const int arten[2] = {tor, tor};
    ASSERT_EQ(Spiele_Get_Statistik(1, 0, &liga, 1, arten, 1, -1, -1, -1, -1, aus.data(), 0), 1);
    EXPECT_EQ(aus[11], 1);
    EXPECT_EQ(aus[12], 2);
    EXPECT_EQ(aus[31], 1);
    EXPECT_EQ(aus[0], 0);
    ASSERT_EQ(Spiele_Get_Statistik(1, 0, &liga, 1, arten, 2, -1, -1, 46, -1, aus.data(), 0), 1);
    EXPECT_EQ(aus[50 + 12], 1);
    EXPECT_EQ(aus[50 + 11], 1);
    // Per team: goals, goals against, attendance at home, home matches and matches, away-side goals.
    const int team_arten[5] = {tor, tor | 0x4000000, 0x8000000, 0x20000000, 0x10000000};
    std::vector<int> t(9 * 5, -5);
    ASSERT_EQ(Spiele_Get_Statistik(0, 1, &liga, 1, team_arten, 5, -1, -1, -1, -1, t.data(), 0), 1);
    EXPECT_EQ(t[0 * 9 + 1], 3);
    EXPECT_EQ(t[1 * 9 + 1], 3);
    EXPECT_EQ(t[2 * 9 + 1], 50000);
    EXPECT_EQ(t[3 * 9 + 1], 2);
    EXPECT_EQ(t[4 * 9 + 1], 3);
    EXPECT_EQ(t[4 * 9 + 4], 3);
    ASSERT_EQ(Spiele_Get_Statistik(0, 1, &liga, 1, team_arten, 1, -1, -1, -1, -1, t.data(), 2), 1);
    EXPECT_EQ(t[1], 0);
    EXPECT_EQ(t[4], 1);
    // Bad counts of kinds, or both or neither flag.
    EXPECT_EQ(Spiele_Get_Statistik(1, 0, &liga, 1, arten, 11, -1, -1, -1, -1, aus.data(), 0), 0);
    EXPECT_EQ(protokoll_mit("Cl: Spiele Get_Statistik"), 1);
    EXPECT_EQ(Spiele_Get_Statistik(1, 1, &liga, 1, arten, 1, -1, -1, -1, -1, aus.data(), 0), 0);
    Spieler_Anzahl = vorher;
}

// Counted over several competitions at once, each schedule counts once, whichever order
// the competitions come in and wherever their schedules stand in the list; a competition
// without a schedule adds nothing.
TEST_F(Teamstatistik_Test, EventCountsOverSeveralCompetitionsCountEachScheduleOnce)
{
    spielen();
    zweite_liga();
    const int vorher = Spieler_Anzahl;
    Spieler_Anzahl = 50;
    const int tor = static_cast<int>(SPIEL_EREIGNIS_TOR);
    struct Fall {
        std::vector<int> wettbewerbe;
        int spieler_12, spieler_45, spieler_11;
    };
    const Fall faelle[] = {
        {{T_LIGA}, 2, 0, 1},
        {{T_ZWEI}, 1, 1, 0},
        {{T_LIGA, T_ZWEI}, 3, 1, 1},
        {{T_ZWEI, T_KO, T_LIGA}, 3, 1, 1},
        {{T_ZWEI, T_LIGA, T_ZWEI}, 3, 1, 1},
        {{T_KO}, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        std::vector<int> aus(50, -5);
        ASSERT_EQ(Spiele_Get_Statistik(1, 0, f.wettbewerbe.data(), static_cast<int>(f.wettbewerbe.size()), &tor, 1, -1,
                                       -1, -1, -1, aus.data(), 0),
                  1);
        EXPECT_EQ(aus[12], f.spieler_12) << f.wettbewerbe.size() << " " << f.wettbewerbe[0];
        EXPECT_EQ(aus[45], f.spieler_45) << f.wettbewerbe.size() << " " << f.wettbewerbe[0];
        EXPECT_EQ(aus[11], f.spieler_11) << f.wettbewerbe.size() << " " << f.wettbewerbe[0];
    }
    Spieler_Anzahl = vorher;
}

// One player's counts, asked for alone, are his column of the table of every player:
// each kind, as the event's first or second player, over several competitions.
TEST_F(Teamstatistik_Test, OnePlayersCountsAreHisColumnOfTheTable)
{
    spielen();
    zweite_liga();
    // Goals with the player who set them up, second players among them.
    const int handle = Spiele_Lock(T_ZWEI, 0, 0, 0);
    ASSERT_GT(handle, 0);
    constexpr uint32_t T = SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_SCHUSS;
    Spiele_Ereignis_Eintragen(handle, T | SPIEL_EREIGNIS_HEIM, 70, 12, 45);
    Spiele_Ereignis_Eintragen(handle, T, 75, 46, 12);
    Spiele_Unlock(handle);
    const int vorher = Spieler_Anzahl;
    Spieler_Anzahl = 50;
    const int tor = static_cast<int>(SPIEL_EREIGNIS_TOR), schuss = static_cast<int>(SPIEL_EREIGNIS_SCHUSS);
    const int arten[3] = {tor, static_cast<int>(0x80000000u | SPIEL_EREIGNIS_TOR), schuss};
    const int wettbewerbe[2] = {T_LIGA, T_ZWEI};
    std::vector<int> tabelle(50 * 3, -5);
    ASSERT_EQ(Spiele_Get_Statistik(1, 0, wettbewerbe, 2, arten, 3, -1, -1, -1, -1, tabelle.data(), 0), 1);
    int gezaehlt = 0;
    for (int p = 0; p < 50; ++p) {
        int werte[3] = {-5, -5, -5};
        ASSERT_EQ(Spiele_Get_Spielerstatistik(p, wettbewerbe, 2, arten, 3, werte), 1);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(werte[k], tabelle[static_cast<size_t>(k) * 50 + p]) << "player " << p << " kind " << k;
            gezaehlt += werte[k];
        }
    }
    // Player 12: goals 2 + 1 + 1, set up one; player 45 set up one.
    int werte[3] = {};
    Spiele_Get_Spielerstatistik(12, wettbewerbe, 2, arten, 3, werte);
    EXPECT_EQ(werte[0], 4);
    EXPECT_EQ(werte[1], 1);
    Spiele_Get_Spielerstatistik(45, wettbewerbe, 2, arten, 2, werte);
    EXPECT_EQ(werte[1], 1);
    EXPECT_GT(gezaehlt, 10);
    // No such player, or a bad count of kinds: nothing, and zeros where there is room.
    for (int p : {-1, 50}) {
        int w[2] = {-5, -5};
        EXPECT_EQ(Spiele_Get_Spielerstatistik(p, wettbewerbe, 2, arten, 2, w), 0);
        EXPECT_EQ(w[0], 0);
        EXPECT_EQ(w[1], 0);
    }
    int w[11] = {};
    EXPECT_EQ(Spiele_Get_Spielerstatistik(12, wettbewerbe, 2, arten, 11, w), 0);
    EXPECT_EQ(protokoll_mit("Cl: Spiele Get_Statistik"), 1);
    Spieler_Anzahl = vorher;
}

// The money of the shipped world at the start of a new game: in each of the base
// nation's three divisions the gate of a club's home matches pays for about what the
// club pays out per match, so that clubs run by the computer neither sink into debt
// nor pile up money season after season. The seasons themselves are played by the
// benchmark Money_TenSeasons (bench/bench_finanzen.cpp), which prints the balances.
#include "spielstand_welt.h"

#include "club/club.h"
#include "club/global.h"
#include "club/teamspieler.h"

namespace {

struct Finanzen : spielstand_test::Spielstand_Welt {};

TEST_F(Finanzen, EveryDivisionsGatePaysForItsSalariesAndRunningCosts)
{
    struct Liga {
        const char* name;
        int teams = 0;
        double gehaelter = 0, betrieb = 0, volles_haus = 0;
    };
    Liga ligen[] = {{"Erste Liga"}, {"Zweite Liga"}, {"Dritte Liga"}};
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        const int w = Team_Wert(TEAM_LIGA, t, 0, READ);
        const char* name = w >= 0 ? Wettbewerb_Get_Name(w, 0) : nullptr;
        for (Liga& l : ligen) {
            if (!name || std::strcmp(name, l.name) != 0) continue;
            ++l.teams;
            int kader[MAX_SPIELER_PRO_TEAM];
            const int n = std::min(Teamspieler_Ins_Array(t, kader, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
            for (int i = 0; i < n; ++i) {
                const int gehalt = Spieler_Get_Gehalt(kader[i]);
                EXPECT_GT(gehalt, 0) << kader[i];
                l.gehaelter += gehalt;
            }
            const Stadion_Daten* s = Stadion_Get_Stadion(t, 0);
            ASSERT_NE(s, nullptr) << t;
            const Stadion_Modell& m = Stadion_Modelle[s->modell];
            l.betrieb += s->kapazitaet / 1000 * m.platzkosten + m.grundpreis_pro_spiel;
            l.volles_haus += static_cast<double>(s->kapazitaet) * s->preis;
        }
    }
    for (const Liga& l : ligen) {
        SCOPED_TRACE(l.name);
        ASSERT_GE(l.teams, 18);
        // Per club and match: half of the matches at home before a crowd of about 85
        // percent of the places; out go the salaries, the stadium's running costs and
        // the computer's training (a budget of 10000 to 160000 twice per match). A lower
        // division may start further above its costs: its salaries rise the most over
        // the seasons, towards those of the divisions above.
        const double ein = 0.5 * 0.85 * l.volles_haus / l.teams;
        const double aus = (l.gehaelter + l.betrieb) / l.teams + 2 * 85000.0;
        EXPECT_GE(ein / aus, 0.8) << ein << " gegen " << aus;
        EXPECT_LE(ein / aus, 1.3) << ein << " gegen " << aus;
    }
    // A better division pays better.
    EXPECT_GT(ligen[0].gehaelter / ligen[0].teams, ligen[1].gehaelter / ligen[1].teams);
    EXPECT_GT(ligen[1].gehaelter / ligen[1].teams, ligen[2].gehaelter / ligen[2].teams);
}

} // namespace

// The team strength statistics: one line per competition with its clubs' average, weakest
// and strongest squad and their average maximum per player, the transfer market's players
// by stars with and without the scouted mark, the learned attributes, and the clubs whose
// squads lack a type of player.
#include "screen_welt.h"

#include "screens/screens.h"
#include "screens/statistik_screen.h"
#include "screens/statistik_screen_test.h"
#include "screens/tabelle_test.h"
#include "season/wettbewerb_test.h"
#include "season/wettbewerb_welt.h"
#include "season/kalender_test.h"
#include "season/wettbewerbconfig_test.h"

#include <string>
#include <vector>

namespace {

using namespace screen_test;

struct Statistik_Test : Screen_Welt {
    static inline std::vector<int> liste;

    void SetUp() override
    {
        Screen_Welt::SetUp();
        Kalender_Set_Saison(0);
        Wettbewerb_Config_Zuruecksetzen();
        ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
        Wettbewerb_Welt::anlegen(0, 2, 0, 2);   // clubs 1 and 2
        Wettbewerb_Welt::anlegen(1, 0, 0, 2);   // no clubs
        liste = {Wettbewerb_Welt::w(0).id, Wettbewerb_Welt::w(1).id};
        Wettbewerb_Saison_Hook_Setzen([](int* aus) {
            for (size_t i = 0; i < liste.size(); ++i) aus[i] = liste[i];
            return static_cast<int>(liste.size());
        });
        for (int team = 1; team <= 2; ++team) {
            Team_Fix_Array[team].liga = 0;
            for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
                Spieler_Struktur& s = Spieler_Struktur_Array[spieler(team, k)];
                s.staerke = static_cast<int16_t>(team == 1 ? 6000 : 4000);      // 6 and 4 half stars
                s.max_staerke = static_cast<int16_t>(team == 1 ? 10000 : 8000);
            }
        }
        // Club 1 has one keeper, club 2 a second one.
        Spieler_Fix_Array[spieler(2, 0)].art = 0;
        // The market: half stars 2, 5, 5 unscouted; 10 and 0 scouted.
        const int staerke[5] = {2000, 5000, 5000, 10000, 0};
        for (int p = 0; p < 5; ++p) {
            Team_Spielerlisten[0][p] = p;
            Spieler_Struktur_Array[p].staerke = static_cast<int16_t>(staerke[p]);
            if (p >= 3) Spieler_Struktur_Array[p].status |= SP_STATUS_SCOUT;
        }
        Team_Struktur_Array[0].spieleranzahl = 5;
        // Three learned attributes over two players.
        setze(spieler(1, 0), 4, T + 1);
        setze(spieler(1, 0), 7, T + 1);
        setze(spieler(2, 5), 1, T + 1);
    }
    void TearDown() override
    {
        Wettbewerb_Saison_Hook_Setzen(nullptr);
        Wettbewerb_Free();
        Wettbewerb_Config_Zuruecksetzen();
        Screen_Welt::TearDown();
    }
};

TEST_F(Statistik_Test, TheLinesSumUpCompetitionsMarketAttributesAndShortSquads)
{
    Staerke_Screen_Oeffnen();
    ASSERT_TRUE(offen(STAERKE_SCREEN_ICON));
    Staerke_Screen_Zeichnen(icon(STAERKE_SCREEN_ICON), 0, 0, 0);

    const std::string spieler_zeile = "^c65535" + std::to_string(SPIELER) + " Spieler, 3 Attribute, Schnitt=" +
                                      [] {
                                          char b[32];
                                          std::snprintf(b, sizeof b, "%2.2f", 3.0 / SPIELER);
                                          return std::string(b);
                                      }() +
                                      " pro Spieler";
    const std::vector<std::string> soll = {
        // Clubs of 120 and 80 half stars; maxima 10 and 8 half stars a player.
        "^c65535W0^fb0010^tr0270D= 100^tr0370Min=  80^tr0470Max= 120^tr0570D-Max= 9^fe",
        "^c65535W1^fb0010^tr0270D=   -^tr0370Min=   -^tr0470Max=   -^tr0570D-Max= -^fe",
        "^c65535Transfermarkt-St\xe4rken (ohne Scouts):",
        "^c65535^fb0010<1: 0^fe",
        "^c65535^fb0010<2: 1^fe",
        "^c65535^fb0010<3: 2^fe",
        "^c65535^fb0010<4: 0^fe",
        "^c65535^fb0010<5: 0^fe",
        "^c65535^fb0010<6: 0^fe",
        "^c65535Transfermarkt-St\xe4rken (nur Scouts):",
        "^c65535^fb0010<1: 1^fe",
        "^c65535^fb0010<2: 0^fe",
        "^c65535^fb0010<3: 0^fe",
        "^c65535^fb0010<4: 0^fe",
        "^c65535^fb0010<5: 0^fe",
        "^c65535^fb0010<6: 1^fe",
        spieler_zeile,
        "NOT-Teams: 1",
    };
    std::vector<std::string> ist;
    for (int n = 0; n < Staerke_Screen_Zeilen(); ++n) ist.emplace_back(Staerke_Screen_Zeile(n));
    EXPECT_EQ(ist, soll);
}

} // namespace

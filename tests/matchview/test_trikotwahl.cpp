// The shirts of every match the shipped clubs can play, home and away: as the match view
// paints them (before the shirts were settled, for a watched match without an announcement,
// and after), the two sides and both goalkeepers stand clearly apart from each other.
#include "club/cfg_welt.h"
#include "club/spieler.h"
#include "club/trikot.h"
#include "match/spielfeld_daten.h"
#include "matchview/spielansicht.h"
#include "platform/sortmisch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Trikotwahl : Cfg_Welt {
    std::unique_ptr<Spielfeld_Daten> spiel = std::make_unique<Spielfeld_Daten>();
    std::unique_ptr<Spielansicht_Daten> v = std::make_unique<Spielansicht_Daten>();

    void SetUp() override
    {
        Cfg_Welt::SetUp();
        // The clubs alone: the players' hair and skin do not matter here.
        for (const char* n : {"1_global.cfg", "1_team.cfg"})
            home.config(n, datei_lesen(std::string(TESSAROL_SOURCE_DIR "/data/config/") + n));
        Global_Config_Lesen();
        ASSERT_TRUE(Team(0));
        ASSERT_EQ(Spieler_Arrays_Anlegen(1), 1);
        std::memset(spiel.get(), 0, sizeof *spiel);
        std::memset(v.get(), 0, sizeof *v);
        // One field player and one goalkeeper a side are enough to read the shirts.
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) spiel->spieler[k].spieler = -1;
        for (int k : {0, 1, SPIELFELD_SEITE, SPIELFELD_SEITE + 1}) spiel->spieler[k].spieler = 0;
        spiel->objekt[1].torwart = spiel->objekt[SPIELFELD_SEITE + 1].torwart = 1;
        v->spiel = spiel.get();
    }
    void TearDown() override
    {
        Spieler_Free();
        Cfg_Welt::TearDown();
    }

    // What settling a match may change of a club: its alternative shirts and their colours.
    struct Trikots {
        int8_t alternativ, alternativ_torwart;
        uint8_t farben[36];
        explicit Trikots(int t)
            : alternativ(Team_Fix_Array[t].trikot_alternativ), alternativ_torwart(Team_Fix_Array[t].trikot_alternativ_torwart)
        {
            std::memcpy(farben, Team_Fix_Array[t].farben, 36);
        }
        void zurueck(int t) const
        {
            Team_Fix_Array[t].trikot_alternativ = alternativ;
            Team_Fix_Array[t].trikot_alternativ_torwart = alternativ_torwart;
            std::memcpy(Team_Fix_Array[t].farben, farben, 36);
        }
    };

    // The clubs that play: every team with a colour set but the market.
    static std::vector<int> vereine()
    {
        std::vector<int> r;
        for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
            const uint8_t* f = Team_Fix_Array[t].farben;
            if (t != Team_Globale.transfermarkt_team && std::any_of(f, f + 36, [](uint8_t b) { return b != 0; }))
                r.push_back(t);
        }
        return r;
    }

    // Body and sleeve colour of the four figures as the view paints them: home field player,
    // away field player, home goalkeeper, away goalkeeper.
    struct Hemd {
        int32_t koerper, aermel;
    };
    std::array<Hemd, 4> hemden()
    {
        Spielansicht_Farben_Aufhellen(v.get());
        std::array<Hemd, 4> r{};
        static constexpr int OBJEKT[4] = {0, SPIELFELD_SEITE, 1, SPIELFELD_SEITE + 1};
        for (int i = 0; i < 4; ++i) {
            uint8_t satz[21] = {};
            const int k = OBJEKT[i];
            Spielansicht_Spielerfarben(v.get(), k, k < SPIELFELD_SEITE ? v->farben_a : v->farben_b, satz);
            // The figure's triples: hair, skin, shirt 1 (the body), shirt 2 (the sleeves), ...
            r[static_cast<size_t>(i)] = {satz[6] + satz[7] * 256 + satz[8] * 65536, satz[9] + satz[10] * 256 + satz[11] * 65536};
        }
        return r;
    }

    // Two figures that differ by less than the tolerance in every channel of their body or
    // of their sleeve colour cannot be told apart on the pitch.
    static std::string vergleichen(const std::array<Hemd, 4>& h)
    {
        static constexpr const char* NAME[4] = {"Heim", "Gast", "Heim-Torwart", "Gast-Torwart"};
        std::string fehler;
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                const Hemd &x = h[static_cast<size_t>(a)], &y = h[static_cast<size_t>(b)];
                if (Trikot_Farbe_Aehnlich(x.koerper, y.koerper, TRIKOT_TOLERANZ) ||
                    Trikot_Farbe_Aehnlich(x.aermel, y.aermel, TRIKOT_TOLERANZ))
                    fehler += std::string(" ") + NAME[a] + "/" + NAME[b];
            }
        return fehler;
    }
};

TEST_F(Trikotwahl, EveryPairingOfTheShippedClubsStandsApartOnThePitch)
{
    const std::vector<int> teams = vereine();
    ASSERT_GT(teams.size(), 200u);
    SortMisch_Set_Index(0, 0);
    int verglichen = 0, falsch = 0;
    std::string beispiele;
    for (int heim : teams)
        for (int gast : teams) {
            if (heim == gast) continue;
            // Each pairing from the shipped records: settling one match may change a club's
            // alternative shirts, which the next pairing must not inherit.
            const Trikots vorher[2] = {Trikots(heim), Trikots(gast)};
            spiel->team[0] = heim;
            spiel->team[1] = gast;
            const std::string ungeklaert = vergleichen(hemden());
            int h = -1, a = -1, k = -1, g = -1;
            ASSERT_TRUE(Trikot_Team_VS_Team(heim, gast, &h, &a, 0));
            ASSERT_TRUE(Trikot_Team_VS_Team(heim, gast, &k, &g, 2));
            // The view shows the shirts the settling chose.
            Trikot_Spiel s{};
            ASSERT_TRUE(Trikot_Spiel_Zeigen(heim, gast, &s));
            EXPECT_EQ(s.heim, h);
            EXPECT_EQ(s.gast, a);
            EXPECT_EQ(s.heim_torwart, k);
            EXPECT_EQ(s.gast_torwart, g);
            const std::string geklaert = vergleichen(hemden());
            ++verglichen;
            if (!ungeklaert.empty() || !geklaert.empty()) {
                if (++falsch <= 10)
                    beispiele += "\n" + std::string(Team_Fix_Array[heim].name) + " - " + Team_Fix_Array[gast].name +
                                 ": vorher" + ungeklaert + "; nachher" + geklaert;
            }
            vorher[0].zurueck(heim);
            vorher[1].zurueck(gast);
        }
    EXPECT_EQ(falsch, 0) << "von " << verglichen << " Paarungen" << beispiele;
}

} // namespace

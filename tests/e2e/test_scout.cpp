// Scouting through the play command's game: the transfer market's send button opens the
// scout's world map, a region is chosen, the fee paid; the scout searches until he has
// persuaded a prospect, who is signed; the market then shows him in the scouted row,
// and a right click there opens his card. The script starts once the first turn has
// begun (the days before the club's first match pass by themselves) and gives the search
// time to the persuasion.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const skript = "# transfer market, scout, region, fee, search, sign, scouted row, card\n"
                           "55 move 320 585\n"
                           "90 move 320 536\n"
                           "95 click left\n"
                           "110 move 693 491\n"
                           "115 click left\n"
                           "130 capture karte\n"
                           "131 move 180 310\n"
                           "145 capture gebiet\n"
                           "150 click left\n"
                           "165 capture gebuehr\n"
                           "166 move 730 383\n"
                           "170 click left\n"
                           "190 capture suche\n"
                           "2050 capture ueberredet\n"
                           "2051 move 691 361\n"
                           "2055 click left\n"
                           "2070 capture frage\n"
                           "2071 move 110 423\n"
                           "2075 click left\n"
                           "2095 capture verpflichtet\n"
                           "2096 move 600 550\n"
                           "2100 click right\n"
                           "2120 capture karte_scout\n"
                           "2150 quit\n";

TEST(Scout_E2E, TheScoutFindsAndPersuadesAProspectWhoJoinsTheTransferList)
{
    // Whether a prospect says yes within the run is the random table's: a run whose seed
    // brings no persuasion is followed by one with the next seed.
    Spiel_Skript spiel{"tessarol_scout"};
    std::string log;
    for (int seed = 5; seed <= 7; ++seed) {
        spiel.seed = seed;
        ASSERT_EQ(spiel.laufen(skript, 3000), 0);
        log = spiel.log();
        if (log.find(" ueberredet") != std::string::npos) break;
    }

    std::smatch m;
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Transfer: Verein (\\d+), Konto (-?\\d+), Verhandlungen \\d+, Scoutspieler -1")))
        << log.substr(0, 2000);
    const int konto = std::stoi(m[2]);
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Scout: Scout 0 nach Kontinent (\\d+), Gebuehr (\\d+), Konto (-?\\d+)")))
        << log.substr(0, 4000);
    const int gebuehr = std::stoi(m[2]);
    EXPECT_GT(gebuehr, 0);
    EXPECT_EQ(std::stoi(m[3]), konto - gebuehr) << "the fee is paid once";

    ASSERT_TRUE(std::regex_search(log, m, std::regex("Scout: Spieler (\\d+) ueberredet"))) << log.substr(0, 6000);
    const std::string spieler = m[1];
    EXPECT_NE(log.find("Scout: Spieler " + spieler + " gefunden"), std::string::npos);
    EXPECT_NE(log.find("Scout: Spieler " + spieler + " verpflichtet von Scout 0"), std::string::npos);
    EXPECT_NE(log.find("Scoutspieler " + spieler), std::string::npos) << "the market shows him in the scouted row";
    EXPECT_NE(log.find("Spielerkarte: Spieler " + spieler + ", Verein 0, Modus 3"), std::string::npos);
    EXPECT_EQ(log.find("fehlt"), std::string::npos);
    EXPECT_EQ(log.find("Kein Base-Icon"), std::string::npos) << "every picture of the screens exists";

    std::vector<std::string> bilder;
    for (const char* name :
         {"karte", "gebiet", "gebuehr", "suche", "ueberredet", "frage", "verpflichtet", "karte_scout"}) {
        const fs::path p = spiel.bild(name);
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(Datei_Inhalt(p));
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;
}

} // namespace

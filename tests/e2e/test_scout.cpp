// Scouting through the play command's game: the transfer market's send button opens the
// scout's world map, a region is chosen, the fee paid; the scout searches until he has
// persuaded a prospect, who is signed; the market then shows him in the scouted row,
// and a right click there opens his card.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const skript = "# transfer market, scout, region, fee, search, sign, scouted row, card\n"
                           "5 move 320 585\n"
                           "40 move 320 536\n"
                           "45 click left\n"
                           "60 move 693 491\n"
                           "65 click left\n"
                           "80 capture karte\n"
                           "81 move 357 221\n"
                           "95 capture gebiet\n"
                           "100 click left\n"
                           "115 capture gebuehr\n"
                           "116 move 730 383\n"
                           "120 click left\n"
                           "140 capture suche\n"
                           "1300 capture ueberredet\n"
                           "1301 move 691 361\n"
                           "1305 click left\n"
                           "1320 capture frage\n"
                           "1321 move 110 423\n"
                           "1325 click left\n"
                           "1345 capture verpflichtet\n"
                           "1346 move 600 550\n"
                           "1350 click right\n"
                           "1370 capture karte_scout\n"
                           "1400 quit\n";

TEST(Scout_E2E, TheScoutFindsAndPersuadesAProspectWhoJoinsTheTransferList)
{
    const Spiel_Skript spiel{"tessarol_scout"};
    ASSERT_EQ(spiel.laufen(skript, 2000), 0);
    const std::string log = spiel.log();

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

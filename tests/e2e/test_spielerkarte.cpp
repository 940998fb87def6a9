// The player card and the attribute pop-up through the play command's game: the team
// menu's line-up page lists the squad; a right click on the first row opens that
// player's card, the right arrow shows the next one, the close button ends it; a click
// on the first row's attribute pictures opens the pop-up, whose row switches the
// attribute off and on again. The game writes what the record holds after each choice.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const skript = "# line-up page, card, next player, close, pop-up, switch the attribute twice\n"
                           "5 capture shell\n"
                           "6 move 320 585\n"
                           "40 move 320 470\n"
                           "45 click left\n"
                           "60 capture aufstellung\n"
                           "61 move 400 150\n"
                           "65 click right\n"
                           "80 capture karte\n"
                           "81 move 100 425\n"
                           "85 click left\n"
                           "100 capture karte_weiter\n"
                           "101 move 720 430\n"
                           "105 click left\n"
                           "115 move 560 145\n"
                           "120 click left\n"
                           "135 capture popup\n"
                           "136 move 620 165\n"
                           "141 click left\n"
                           "155 capture aus\n"
                           "160 click left\n"
                           "175 capture an\n"
                           "180 quit\n";

TEST(Spielerkarte_E2E, CardNextPlayerPopUpAndTheAttributeSwitchedInTheRecord)
{
    const Spiel_Skript spiel{"tessarol_spielerkarte"};
    ASSERT_EQ(spiel.laufen(skript, 1000), 0);
    const std::string log = spiel.log();

    // The card opened for the first row's player of the active club, and the arrow
    // showed another player.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Spielerkarte: Spieler (\\d+), Verein (\\d+), Modus 0")));
    const int erster = std::stoi(m[1]);
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Spielerkarte: Spieler (\\d+)\\r?\\n")));
    EXPECT_NE(std::stoi(m[1]), erster);

    // The pop-up's row for that player: the record says off after the first choice and
    // active after the second.
    std::vector<std::string> wahl;
    const std::regex zeile("Attribut_Popup: Spieler (\\d+) Attribut (\\d+) aktiv (\\d)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), zeile); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ(std::stoi((*it)[1]), erster);
        wahl.push_back((*it)[2].str() + ":" + (*it)[3].str());
    }
    ASSERT_EQ(wahl.size(), 2u) << log.substr(0, 2000);
    EXPECT_EQ(wahl[0].substr(0, wahl[0].find(':')), wahl[1].substr(0, wahl[1].find(':')));
    EXPECT_EQ(wahl[0].back(), '0');
    EXPECT_EQ(wahl[1].back(), '1');
    EXPECT_EQ(log.find("fehlt"), std::string::npos);
    EXPECT_EQ(log.find("Kein Base-Icon"), std::string::npos) << "every picture of the card and the pop-up exists";

    // Every step changed the picture.
    std::vector<std::string> bilder;
    for (const char* name : {"shell", "aufstellung", "karte", "karte_weiter", "popup", "aus", "an"}) {
        const fs::path p = spiel.bild(name);
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(Datei_Inhalt(p));
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;
}

} // namespace

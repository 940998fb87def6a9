// The training camp through the play command's game: the team menu opens the camp
// selection, the next camp is chosen and booked; the camp window plays its film while
// the bars run, the manager ends the camp and the result table lists the squad with
// what changed; a click closes it and the camps show again. The booking took the camp's cost and one camp of
// the season's two, and no player's morale went down or past 5 through the camp.
// The talents panel opens from the player card of the line-up screen, shows what an
// attribute does while the pointer rests on it, steps to the next player and closes.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* SKRIPT = "# camp selection, booking, the camp, its result\n"
                               "5 move 320 585\n"
                               "36 move 320 520\n"
                               "40 move 320 580\n"
                               "45 click left\n"
                               "60 capture auswahl\n"
                               "61 move 90 448\n"
                               "65 click left\n"
                               "80 capture naechstes\n"
                               "81 move 676 315\n"
                               "85 click left\n"
                               "150 capture lager\n"
                               "400 capture lager_spaeter\n"
                               "401 move 561 287\n"
                               "405 click left\n"
                               "420 capture ergebnis\n"
                               "421 move 400 300\n"
                               "425 click left\n"
                               "440 capture geschlossen\n"
                               "450 quit\n";

TEST(Trainingslager_E2E, ACampIsBookedPlayedToItsEndAndItsResultShown)
{
    const Spiel_Skript spiel{"tessarol_trainingslager"};
    ASSERT_EQ(spiel.laufen(SKRIPT, 700), 0);
    const std::string log = spiel.log();

    std::smatch m;
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Trainingslager Oeffnen: Verein (\\d+) Lager (\\d+) Kontingent (\\d+) Konto (-?\\d+)")))
        << log.substr(0, 2000);
    const int verein = std::stoi(m[1]), konto = std::stoi(m[4]);
    EXPECT_EQ(std::stoi(m[3]), 2) << "two camps a season";
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Trainingslager: gebucht Lager (\\d+) fuer (\\d+)")));
    EXPECT_EQ(std::stoi(m[1]), 1) << "the next camp after the first";
    const int kosten = std::stoi(m[2]);
    EXPECT_GT(kosten, 0);
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Trainingslager Start: Verein (\\d+) Lager 1 Kontingent (\\d+) Konto (-?\\d+)")));
    EXPECT_EQ(std::stoi(m[1]), verein);
    EXPECT_EQ(std::stoi(m[2]), 1);
    EXPECT_EQ(std::stoi(m[3]), konto - kosten);

    // The camp ran and ended by the button: every player of the squad has his line.
    ASSERT_NE(log.find("Trainingslager: Abschluss"), std::string::npos);
    const std::regex zeile("Trainingslager Ergebnis: Spieler (\\d+) Moral (\\d+)->(\\d+) Erschoepfung (\\d+)->(\\d+) "
                           "Halbsterne (\\d+)->(\\d+) Maximum (\\d+)->(\\d+)");
    int zeilen = 0, besser = 0;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), zeile); it != std::sregex_iterator(); ++it) {
        const std::smatch& z = *it;
        const int vorher = std::stoi(z[2]), nachher = std::stoi(z[3]);
        EXPECT_GE(nachher, vorher) << z[0];
        EXPECT_LE(nachher, std::max(vorher, 5)) << z[0];
        EXPECT_LE(std::stoi(z[5]), std::stoi(z[4])) << "a camp never tires: " << z[0];
        EXPECT_GE(std::stoi(z[7]), std::stoi(z[6])) << z[0];
        besser += nachher > vorher || std::stoi(z[5]) < std::stoi(z[4]);
        ++zeilen;
    }
    EXPECT_EQ(zeilen, 20);
    EXPECT_GT(besser, 0) << "the bars stood high enough to help someone";
    // Closed, the result gives way to the camps, one camp fewer left.
    const size_t zu = log.find("Trainingslager: Ergebnis geschlossen");
    ASSERT_NE(zu, std::string::npos);
    EXPECT_TRUE(std::regex_search(log.cbegin() + static_cast<std::ptrdiff_t>(zu), log.cend(), m,
                                  std::regex("Trainingslager Oeffnen: Verein (\\d+) Lager 1 Kontingent 1")));
    EXPECT_EQ(log.find("Kein Base-Icon"), std::string::npos) << "every picture of the screens exists";

    std::vector<std::string> bilder;
    for (const char* name : {"auswahl", "naechstes", "lager", "lager_spaeter", "ergebnis", "geschlossen"}) {
        const fs::path p = spiel.bild(name);
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(Datei_Inhalt(p));
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;
}

constexpr const char* TALENTE = "# line-up, card, talents, pointing, next player, closing\n"
                                 "6 move 320 585\n"
                                 "40 move 320 470\n"
                                 "45 click left\n"
                                 "60 move 400 150\n"
                                 "65 click right\n"
                                 "80 capture karte\n"
                                 "81 move 78 425\n"
                                 "85 click left\n"
                                 "100 capture talente\n"
                                 "101 move 20 90\n"
                                 "110 capture zeigen\n"
                                 "111 move 650 410\n"
                                 "120 capture zeigen_gross\n"
                                 "121 move 758 546\n"
                                 "125 click left\n"
                                 "140 capture naechster\n"
                                 "141 click right\n"
                                 "155 capture geschlossen\n"
                                 "160 quit\n";

TEST(Trainingslager_E2E, TheTalentsPanelOpensFromTheCardAndBrowsesTheSquad)
{
    const Spiel_Skript spiel{"tessarol_talente"};
    ASSERT_EQ(spiel.laufen(TALENTE, 400), 0);
    const std::string log = spiel.log();
    const std::regex r("Talente: Spieler (-?\\d+) Modus (\\d+)");
    std::vector<int> spieler;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), r); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ((*it)[2], "0") << "opened for the own club";
        spieler.push_back(std::stoi((*it)[1]));
    }
    ASSERT_EQ(spieler.size(), 2u) << log.substr(0, 3000);
    EXPECT_GE(spieler[0], 0);
    EXPECT_GE(spieler[1], 0);
    EXPECT_NE(spieler[0], spieler[1]) << "the arrow showed the next player";
    EXPECT_NE(log.find("Talente: geschlossen"), std::string::npos);
    EXPECT_EQ(log.find("Kein Base-Icon"), std::string::npos);

    std::vector<std::string> bilder;
    for (const char* name : {"karte", "talente", "zeigen", "zeigen_gross", "naechster", "geschlossen"}) {
        const fs::path p = spiel.bild(name);
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(Datei_Inhalt(p));
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;
}

} // namespace

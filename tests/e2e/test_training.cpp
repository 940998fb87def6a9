// A training session through the play command's game: the training screen opens from
// the team menu with the first player of the squad chosen; a session for him is booked
// with the auto-stop on and ends safely at its goal, and the attribute's progress grows
// by the points; a second session without the auto-stop climbs into its fast phases
// until it is stopped (or a setback stops it) and is applied as well.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const skript = "# training screen, session with auto-stop, a second session stopped by hand\n"
                           "5 move 320 585\n"
                           "40 move 320 558\n"
                           "45 click left\n"
                           "60 capture training\n"
                           "61 move 683 526\n"
                           "65 click left\n"
                           "80 capture sitzung\n"
                           "81 move 300 453\n"
                           "83 click left\n"
                           "86 move 477 453\n"
                           "90 click left\n"
                           "96 capture anlauf\n"
                           "160 capture zusammenfassung\n"
                           "161 move 397 453\n"
                           "165 click left\n"
                           "180 capture nach_training\n"
                           "181 move 683 526\n"
                           "185 click left\n"
                           "200 move 300 453\n"
                           "202 click left\n"
                           "206 move 477 453\n"
                           "210 click left\n"
                           "300 capture balken\n"
                           "420 capture spaeter\n"
                           "421 click left\n"
                           "440 capture ende\n"
                           "441 move 397 453\n"
                           "445 click left\n"
                           "460 capture weiter\n"
                           "465 click left\n"
                           "490 capture nach_zwei\n"
                           "500 quit\n";

TEST(Training_E2E, ASessionBookedForAPlayerChangesHisAttribute)
{
    const Spiel_Skript spiel{"tessarol_training"};
    ASSERT_EQ(spiel.laufen(skript, 1000), 0);
    const std::string log = spiel.log();

    // The first session: opened, booked once, ended at the goal without a setback.
    std::smatch m;
    const std::regex offen("Training: Spieler (\\d+) Attribut (\\d+) ab (\\d+), Ziel (\\d+), Konto (-?\\d+)");
    ASSERT_TRUE(std::regex_search(log, m, offen)) << log.substr(0, 3000);
    const std::string spieler = m[1], attribut = m[2];
    const int start = std::stoi(m[3]), ziel = std::stoi(m[4]), konto = std::stoi(m[5]);
    EXPECT_GT(ziel, 0);
    const std::string rest = m.suffix();
    ASSERT_TRUE(std::regex_search(rest, m, std::regex("Training: Spieler " + spieler + " Attribut " + attribut +
                                                      " gebucht (\\d+), Konto (-?\\d+)")));
    const int kosten = std::stoi(m[1]);
    EXPECT_GT(kosten, 0);
    EXPECT_EQ(std::stoi(m[2]), konto - kosten) << "booked once, at the start";
    const std::regex angewendet("Training: Spieler " + spieler + " Attribut " + attribut +
                                " von (\\d+) auf (\\d+), Ergebnis (-?\\d+), Trainingsgeld (\\d+), Einheiten (\\d+)");
    ASSERT_TRUE(std::regex_search(rest, m, angewendet)) << rest.substr(0, 3000);
    EXPECT_EQ(std::stoi(m[1]), start);
    const int nach_eins = std::stoi(m[2]);
    EXPECT_GE(nach_eins, start + ziel) << "the auto-stop ends at the goal with all its points";
    EXPECT_LT(nach_eins, start + ziel + 20) << "within the run-up's last step";
    EXPECT_EQ(std::stoi(m[3]), -1) << "no setback";
    const int geld = std::stoi(m[4]);
    EXPECT_GE(geld, kosten) << "the money spent grows by what was booked";
    EXPECT_EQ(std::stoi(m[5]), 1);

    // The second session for the same player goes on from there.
    const std::string danach = m.suffix();
    ASSERT_TRUE(std::regex_search(danach, m, offen)) << danach.substr(0, 3000);
    EXPECT_EQ(m[1], spieler);
    EXPECT_EQ(m[2], attribut) << "the attribute being learned";
    EXPECT_EQ(std::stoi(m[3]), nach_eins);
    ASSERT_TRUE(std::regex_search(danach, m, angewendet)) << danach.substr(0, 3000);
    EXPECT_EQ(std::stoi(m[1]), nach_eins);
    EXPECT_GE(std::stoi(m[2]), std::stoi(m[1]) == 0 ? 1 : 0);
    EXPECT_EQ(std::stoi(m[5]), 2);
    EXPECT_GT(std::stoi(m[4]), geld);

    EXPECT_EQ(log.find("fehlt"), std::string::npos);
    EXPECT_EQ(log.find("Kein Base-Icon"), std::string::npos) << "every picture of the screens exists";

    std::vector<std::string> bilder;
    for (const char* name : {"training", "sitzung", "anlauf", "zusammenfassung", "nach_training", "balken", "spaeter",
                             "ende", "nach_zwei"}) {
        const fs::path p = spiel.bild(name);
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(Datei_Inhalt(p));
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;
}

} // namespace

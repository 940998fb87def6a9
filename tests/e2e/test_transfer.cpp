// The transfer market through the play command's game: the team menu opens the market,
// a market player is chosen and an own player offered in exchange; the negotiation
// starts, the bid rises until the two sides agree, and closing the panel books the
// exchange: the bought player stands in the line-up screen's list, the money moved by
// price and proceeds. A second negotiation is started and abandoned: it costs the
// negotiation and moves nobody.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string skript()
{
    std::string s = "# transfer market, negotiation, purchase, line-up, abandoned negotiation\n"
                    "5 move 320 585\n"
                    "40 move 320 536\n"
                    "45 click left\n"
                    "60 capture transfer\n"
                    "61 move 450 306\n"
                    "65 click left\n"
                    "80 capture gewaehlt\n"
                    "81 move 200 501\n"
                    "85 click left\n"
                    "100 capture verhandlung\n"
                    "101 move 690 225\n"
                    "105 click left\n"
                    "120 capture laeuft\n"
                    "121 move 600 225\n";
    // Steps of 100000, each a click some frames apart (the button takes one per 150 ms).
    for (int f = 125; f <= 395; f += 10) s += std::to_string(f) + " click left\n";
    s += "400 capture einig\n"
         "401 move 720 475\n"
         "410 click left\n"
         "430 capture gekauft\n"
         "431 move 320 585\n"
         "460 move 320 470\n"
         "465 click left\n"
         "480 capture aufstellung\n"
         "481 move 320 585\n"
         "510 move 320 536\n"
         "515 click left\n"
         "530 move 450 145\n"
         "535 click left\n"
         "545 move 200 484\n"
         "550 click left\n"
         "565 move 690 225\n"
         "570 click left\n"
         "585 move 720 475\n"
         "590 click left\n"
         "605 capture abbrechen\n"
         "606 move 110 423\n"
         "610 click left\n"
         "625 capture abgebrochen\n"
         "630 quit\n";
    return s;
}

TEST(Transfer_E2E, ABuyThroughTheNegotiationReachesTheLineUpAndAWalkAwayMovesNobody)
{
    const Spiel_Skript spiel{"tessarol_transfer"};
    ASSERT_EQ(spiel.laufen(skript().c_str(), 1000), 0);
    const std::string log = spiel.log();

    std::smatch m;
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Transfer: Verein (\\d+), Konto (-?\\d+), Verhandlungen (\\d+)")))
        << log.substr(0, 2000);
    const int verein = std::stoi(m[1]), konto = std::stoi(m[2]), verhandlungen = std::stoi(m[3]);
    ASSERT_GE(verhandlungen, 2);

    // The purchase: agreed at the bid, booked at it, the proceeds paid.
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Verhandlung: Einigung bei (\\d+) fuer Spieler (\\d+)")))
        << log.substr(0, 4000);
    const int preis = std::stoi(m[1]), gekauft = std::stoi(m[2]);
    ASSERT_TRUE(std::regex_search(
        log, m, std::regex("Transfer: Kauf Spieler (\\d+) fuer (\\d+) gegen Spieler (\\d+) \\(Erloes (\\d+)\\), Verein (\\d+), Konto (-?\\d+)")));
    EXPECT_EQ(std::stoi(m[1]), gekauft);
    EXPECT_EQ(std::stoi(m[2]), preis);
    const int abgegeben = std::stoi(m[3]), erloes = std::stoi(m[4]);
    EXPECT_EQ(std::stoi(m[5]), verein);
    EXPECT_EQ(std::stoi(m[6]), konto - preis + erloes) << "price paid, proceeds received";

    // The line-up screen lists the bought player and not the one handed over.
    const size_t kauf = log.find("Transfer: Kauf");
    const std::regex aufstellung("Aufstellung Oeffnen: Verein " + std::to_string(verein) + "[^\\n]*\\n[^\\n]*");
    ASSERT_TRUE(std::regex_search(log.begin() + static_cast<long>(kauf), log.end(), m, aufstellung));
    const std::string liste = m[0].str() + " ";
    EXPECT_NE(liste.find("=" + std::to_string(gekauft) + " "), std::string::npos) << liste;
    EXPECT_EQ(liste.find("=" + std::to_string(abgegeben) + " "), std::string::npos) << liste;
    EXPECT_EQ(liste.find("=" + std::to_string(abgegeben) + "("), std::string::npos) << liste;

    // The second negotiation: started (one fewer left), abandoned, nobody moved.
    const std::vector<std::string> gestartet = [&] {
        std::vector<std::string> v;
        const std::regex r("Verhandlung: gestartet, Verhandlungen (\\d+)");
        for (auto it = std::sregex_iterator(log.begin(), log.end(), r); it != std::sregex_iterator(); ++it)
            v.push_back((*it)[1]);
        return v;
    }();
    ASSERT_EQ(gestartet.size(), 2u);
    EXPECT_EQ(std::stoi(gestartet[0]), verhandlungen - 1);
    EXPECT_EQ(std::stoi(gestartet[1]), verhandlungen - 2);
    EXPECT_NE(log.find("Verhandlung: abgebrochen"), std::string::npos);
    EXPECT_EQ(log.find("Transfer: Kauf", kauf + 1), std::string::npos) << "the abandoned one bought nobody";
    EXPECT_EQ(log.find("fehlt"), std::string::npos);
    EXPECT_EQ(log.find("Kein Base-Icon"), std::string::npos) << "every picture of the screens exists";

    std::vector<std::string> bilder;
    for (const char* name : {"transfer", "gewaehlt", "verhandlung", "laeuft", "einig", "gekauft", "aufstellung",
                             "abbrechen", "abgebrochen"}) {
        const fs::path p = spiel.bild(name);
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(Datei_Inhalt(p));
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;
}

} // namespace

// The office screens through the play command's game: on the stadium screen one comfort
// point and a thousand places are built and the ticket price goes one up; on the sponsor
// screen a new offer is looked for and accepted; a credit of 1 100 000 is taken from the
// bank; the game is saved into slot 3 under a typed name, the ticket price changed once
// more, and slot 3 loaded back; the options' help texts are switched twice. The screens
// write their records after every change and whenever they open; the frames the game
// captured stay in <build dir>/test-frames/verwaltung.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const skript =
                           "# stadium: one comfort point and 1000 places built, the ticket price one up\n"
                           "5 move 520 585\n"
                           "35 move 520 557\n"
                           "39 click left\n"
                           "45 move 400 40\n"
                           "55 capture stadion\n"
                           "60 move 729 282\n"
                           "62 click left\n"
                           "70 move 730 358\n"
                           "72 click left\n"
                           "90 capture stadion_komfort\n"
                           "100 move 400 300\n"
                           "102 click left\n"
                           "110 move 729 424\n"
                           "112 click left\n"
                           "120 move 730 500\n"
                           "122 click left\n"
                           "140 capture stadion_plaetze\n"
                           "150 move 400 300\n"
                           "152 click left\n"
                           "160 move 678 182\n"
                           "162 click left\n"
                           "170 move 400 40\n"
                           "180 capture stadion_fertig\n"
                           "# sponsors: look for an offer and take it\n"
                           "190 move 520 585\n"
                           "220 move 520 535\n"
                           "224 click left\n"
                           "230 move 119 539\n"
                           "232 click left\n"
                           "250 capture werbung_angebot\n"
                           "260 move 119 423\n"
                           "262 click left\n"
                           "270 move 400 40\n"
                           "276 capture werbung_vertrag\n"
                           "278 move 689 422\n"
                           "280 click left\n"
                           "284 move 400 40\n"
                           "# loans: 1 100 000 from the bank\n"
                           "290 move 520 585\n"
                           "320 move 520 510\n"
                           "324 click left\n"
                           "330 move 175 358\n"
                           "332 click left\n"
                           "340 move 509 491\n"
                           "342 click left\n"
                           "350 move 400 40\n"
                           "360 capture bank_kredit\n"
                           "# save into slot 3 under a typed name\n"
                           "370 move 620 585\n"
                           "400 move 620 535\n"
                           "404 click left\n"
                           "420 move 200 278\n"
                           "422 click left\n"
                           "430 capture speichern_platz\n"
                           "440 text .\n"
                           "452 text .\n"
                           "464 text /Umbau\n"
                           "475 capture speichern_name\n"
                           "480 key return\n"
                           "500 capture gespeichert\n"
                           "504 move 689 422\n"
                           "506 click left\n"
                           "# the ticket price one more up, then slot 3 loaded back\n"
                           "510 move 520 585\n"
                           "540 move 520 557\n"
                           "544 click left\n"
                           "550 move 678 182\n"
                           "552 click left\n"
                           "560 move 400 40\n"
                           "570 move 620 585\n"
                           "600 move 620 510\n"
                           "604 click left\n"
                           "620 move 400 160\n"
                           "630 capture laden_platz\n"
                           "640 move 713 385\n"
                           "642 click left\n"
                           "680 capture geladen\n"
                           "690 move 689 422\n"
                           "692 click left\n"
                           "700 move 520 585\n"
                           "730 move 520 557\n"
                           "734 click left\n"
                           "740 move 400 40\n"
                           "750 capture stadion_geladen\n"
                           "# options: the help texts off\n"
                           "760 move 620 585\n"
                           "790 move 620 557\n"
                           "794 click left\n"
                           "810 capture optionen\n"
                           "820 move 300 386\n"
                           "822 click left\n"
                           "830 capture optionen_hilfe\n"
                           "834 click left\n"
                           "840 move 724 478\n"
                           "842 click left\n"
                           "850 quit\n";

std::vector<std::smatch> alle(const std::string& log, const std::regex& r)
{
    std::vector<std::smatch> v;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), r); it != std::sregex_iterator(); ++it) v.push_back(*it);
    return v;
}

int zahl(const std::smatch& m, int i) { return std::stoi(m[i].str()); }

TEST(Verwaltung_E2E, BuildSponsorCreditSaveAndLoadReachTheRecords)
{
    const Spiel_Skript spiel{"tessarol_verwaltung"};
    ASSERT_EQ(spiel.laufen(skript, 1000), 0);
    const std::string log = spiel.log();

    // The stadium: (1) what, (2) club, (3) model, (4) comfort, (5) places, (6) price, (7) balance.
    const auto stadion =
        alle(log, std::regex("Stadion (\\w+): Verein (\\d+) Modell (\\d+) Komfort (\\d+) Plaetze (\\d+) Preis (\\d+) Konto (-?\\d+)"));
    ASSERT_GE(stadion.size(), 7u) << log.substr(0, 3000);
    ASSERT_EQ(stadion[0][1].str(), "Oeffnen");
    const int komfort = zahl(stadion[0], 4), plaetze = zahl(stadion[0], 5), preis = zahl(stadion[0], 6);
    const int konto = zahl(stadion[0], 7);
    EXPECT_EQ(stadion[1][1].str(), "Bau");
    EXPECT_EQ(zahl(stadion[1], 4), komfort + 1);
    EXPECT_LT(zahl(stadion[1], 7), konto) << "the comfort is paid";
    EXPECT_EQ(stadion[2][1].str(), "Bau");
    EXPECT_EQ(zahl(stadion[2], 5), plaetze + 1000);
    EXPECT_LT(zahl(stadion[2], 7), zahl(stadion[1], 7)) << "the places are paid";
    EXPECT_EQ(stadion[3][1].str(), "Preis");
    // The arrows keep the price within 5..60, also one a club's file gave lower.
    const int preis_1 = std::clamp(preis + 1, 5, 60), preis_2 = std::clamp(preis_1 + 1, 5, 60);
    EXPECT_EQ(zahl(stadion[3], 6), preis_1);
    EXPECT_EQ(zahl(stadion[3], 7), zahl(stadion[2], 7)) << "the price costs nothing";

    // The sponsors: (1) what, (2) offer amount, (3) balance, (4) the eight slots.
    const auto werbung =
        alle(log, std::regex("Werbung (\\w+): Verein \\d+ Angebot -?\\d+/-?\\d+/(-?\\d+) Automatik \\d Konto (-?\\d+) Vertraege ([-\\d ]+) Ersatz"));
    ASSERT_EQ(werbung.size(), 3u) << log.substr(0, 3000);
    EXPECT_EQ(werbung[1][1].str(), "Suchen");
    EXPECT_LT(std::stoi(werbung[1][3].str()), std::stoi(werbung[0][3].str())) << "the search is paid";
    EXPECT_EQ(werbung[2][1].str(), "Annehmen");
    const int angebot = std::stoi(werbung[1][2].str());
    // Without a ranking a club gets no offer worth anything; with one it is signed.
    if (angebot > 0)
        EXPECT_NE((" " + werbung[2][4].str() + " ").find(" " + std::to_string(angebot) + " "), std::string::npos);
    else
        EXPECT_EQ(werbung[2][4].str(), werbung[0][4].str());

    // The credit: (1) what, (2) amount, (3) contracts, (4) balance.
    const auto bank = alle(log, std::regex("Bank (\\w+): Verein \\d+ Geldgeber 0 Betrag (\\d+) Laufzeit \\d+ Zins \\d+ Vertraege (\\d+) Konto (-?\\d+)"));
    size_t k = 1;
    while (k < bank.size() && bank[k][1].str() != "Kredit") ++k;
    ASSERT_LT(k, bank.size()) << log.substr(log.find("Bank "), 600);
    const std::smatch& kredit = bank[k];
    EXPECT_EQ(zahl(kredit, 2), 1100000);
    EXPECT_EQ(zahl(kredit, 3), zahl(bank[k - 1], 3) + 1);
    EXPECT_EQ(zahl(kredit, 4), zahl(bank[k - 1], 4) + 1100000);

    // Saved into slot 3 under the typed name, which stays a description: the file is the
    // slot's, and nothing else appeared in or beside the save folder.
    EXPECT_NE(log.find("Spielstand speichern: Platz 3 \"../Umbau\""), std::string::npos);
    // (The weekly autosave may have written slot 9 meanwhile.)
    const fs::path ordner = spiel.ordner.dir / "work" / "spielstand";
    bool drei = false;
    for (const auto& e : fs::directory_iterator(ordner)) {
        const std::string n = e.path().filename().string();
        EXPECT_TRUE(std::regex_match(n, std::regex("game_[0-9]\\.tsl"))) << n;
        drei |= n == "game_3.tsl";
    }
    EXPECT_TRUE(drei);
    for (const auto& e : fs::recursive_directory_iterator(spiel.ordner.dir))
        EXPECT_EQ(e.path().filename().string().find("Umbau"), std::string::npos) << e.path();

    // After the price went up once more, slot 3 brought the saved stadium and balance back.
    EXPECT_NE(log.find("Spielstand laden: Platz 3"), std::string::npos);
    const std::smatch& gespeichert = stadion[3];
    const std::smatch& geaendert = stadion[5];
    const std::smatch& geladen = stadion.back();
    EXPECT_EQ(zahl(geaendert, 6), preis_2);
    EXPECT_EQ(geladen[1].str(), "Oeffnen");
    EXPECT_EQ(zahl(geladen, 4), komfort + 1);
    EXPECT_EQ(zahl(geladen, 5), plaetze + 1000);
    EXPECT_EQ(zahl(geladen, 6), zahl(gespeichert, 6));
    EXPECT_EQ(zahl(geladen, 7), zahl(kredit, 4)) << "the balance with the credit, as saved";

    // The help texts switched and switched back.
    const auto optionen = alle(log, std::regex("Optionen: Option 40 Wert (\\d+)"));
    ASSERT_EQ(optionen.size(), 2u);
    EXPECT_NE(optionen[0][1].str(), optionen[1][1].str());

    EXPECT_EQ(log.find("Kein Base-Icon"), std::string::npos) << "every picture of the screens exists";
    EXPECT_EQ(log.find("fehlt"), std::string::npos);

    // Every step changed the picture.
    std::vector<std::string> bilder;
    for (const char* name : {"stadion", "stadion_komfort", "stadion_plaetze", "stadion_fertig", "werbung_angebot",
                             "werbung_vertrag", "bank_kredit", "speichern_platz", "speichern_name", "gespeichert",
                             "laden_platz", "geladen", "stadion_geladen", "optionen", "optionen_hilfe"}) {
        const fs::path p = spiel.bild(name);
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(Datei_Inhalt(p));
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;
    const fs::path behalten = fs::path(TESSAROL_BINARY).parent_path() / "test-frames" / "verwaltung";
    fs::create_directories(behalten);
    for (const auto& e : fs::directory_iterator(spiel.ordner.dir / "capture"))
        fs::copy_file(e.path(), behalten / e.path().filename(), fs::copy_options::overwrite_existing);
}

} // namespace

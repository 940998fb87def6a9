// The play command's game from its start screen: a new game on one computer for two
// human managers through every page of the wizard (count, difficulty, names typed,
// faces, nation, clubs, leagues, the final question; "no", back to the first manager's
// name, which is changed, and on to the question again), up to the first manager's turn in
// the shell with a club that was chosen; there the options switch network play on and
// open the list of the human players. Each page is captured and differs from the one
// before.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Positions: "Neues Spiel" (425, 214); the count's up arrow (592, 276); "next" (759, 519);
// the difficulty rows from y 204 in steps of 50; the faces in a 4 x 3 grid from (435,
// 178), 84 x 77 apart; the list rows from y 190 in steps of 34; the dialog's first
// button (110, 425).
const char* const skript = "# two managers through the wizard, then the first turn\n"
                           "5 capture start\n"
                           "6 move 425 214\n"
                           "10 click left\n"
                           "20 capture anzahl\n"
                           "21 move 592 276\n"
                           "25 click left\n"
                           "30 capture anzahl_zwei\n"
                           "31 move 759 519\n"
                           "35 click left\n"
                           "45 capture schwierigkeit\n"
                           "46 move 600 320\n"
                           "50 click left\n"
                           "60 capture name\n"
                           "61 text Heiner Brandt\n"
                           "90 capture name_getippt\n"
                           "91 key Enter\n"
                           "100 capture gesicht\n"
                           "101 move 472 215\n"
                           "105 click left\n"
                           "115 capture land\n"
                           "116 move 600 206\n"
                           "120 click left\n"
                           "130 capture verein\n"
                           "131 move 600 206\n"
                           "135 click left\n"
                           "145 capture liga\n"
                           "146 move 759 519\n"
                           "150 click left\n"
                           "160 capture name_zwei\n"
                           "161 text Uwe Kolbe\n"
                           "185 key Enter\n"
                           "195 capture gesicht_zwei\n"
                           "196 move 556 215\n"
                           "200 click left\n"
                           "210 move 600 206\n"
                           "215 click left\n"
                           "225 capture verein_zwei\n"
                           "226 move 600 240\n"
                           "230 click left\n"
                           "240 capture liga_zwei\n"
                           "241 move 759 519\n"
                           "245 click left\n"
                           "255 capture frage\n"
                           "# no: back to the first manager's name, 'Brandt' becomes 'Kellner', on again\n"
                           "256 move 688 422\n"
                           "260 click left\n"
                           "270 capture nein\n"
                           "271 move 449 512\n"
                           "275 click left\n"
                           "283 click left\n"
                           "291 click left\n"
                           "299 click left\n"
                           "307 click left\n"
                           "315 click left\n"
                           "323 click left\n"
                           "331 click left\n"
                           "339 click left\n"
                           "350 capture name_zurueck\n"
                           "351 key Backspace\n"
                           "353 key Backspace\n"
                           "355 key Backspace\n"
                           "357 key Backspace\n"
                           "359 key Backspace\n"
                           "361 key Backspace\n"
                           "363 text Kellner\n"
                           "375 capture name_neu\n"
                           "376 move 759 519\n"
                           "380 click left\n"
                           "388 click left\n"
                           "396 click left\n"
                           "404 click left\n"
                           "412 click left\n"
                           "420 click left\n"
                           "428 click left\n"
                           "436 click left\n"
                           "444 click left\n"
                           "452 click left\n"
                           "465 capture frage_neu\n"
                           "466 move 110 425\n"
                           "470 click left\n"
                           "540 capture shell\n"
                           "# the options: network play on, its message closed, the players' list opened and left\n"
                           "545 move 620 585\n"
                           "575 move 620 520\n"
                           "579 move 620 557\n"
                           "583 click left\n"
                           "594 capture optionen\n"
                           "595 move 300 300\n"
                           "599 click left\n"
                           "609 capture netz_an\n"
                           "610 click right\n"
                           "619 move 574 471\n"
                           "623 click left\n"
                           "634 capture mitspieler\n"
                           "635 move 120 570\n"
                           "639 click left\n"
                           "649 capture mitspieler_zu\n"
                           "654 quit\n";

TEST(Spielstart_E2E, TwoManagersThroughTheWizardReachTheFirstTurn)
{
    Spiel_Skript lauf{"tessarol_spielstart", false};
    // Network play is switched on below: a port of its own keeps the listener clear of
    // the network tests that run beside it on the game's port.
    lauf.port = 20000 + static_cast<int>(::getpid() % 20000);
    EXPECT_EQ(lauf.laufen(skript, 1000), 0);
    const std::string log = lauf.log();

    // Both managers with their typed names at two different clubs, normal difficulty; the
    // first one's name as it was changed on the way back, its two l typed a frame apart.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Spielstart: Manager 1 Heiner Kellner, Verein (\\d+)"))) << log.substr(0, 3000);
    const int erster = std::stoi(m[1]);
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Spielstart: Manager 2 Uwe Kolbe, Verein (\\d+)")));
    const int zweiter = std::stoi(m[1]);
    EXPECT_NE(erster, zweiter);
    EXPECT_NE(log.find("Spielstart: 2 Manager, Schwierigkeit 2"), std::string::npos);
    // The records after the finishing: each club (the first and the second of the
    // German list) has its manager with the face clicked, stays in the top league it
    // was chosen for (both without a league when the game read no competitions), and
    // starts at normal difficulty with 3,000,000 blended with that league's level, plus
    // 500,000. The set-up fills the nine sponsor places; the offer made when the last one
    // is taken finds no place open, so its search is paid (whole 5,000s, well below 100,000).
    const std::string verein1 = "Spielstart: Verein " + std::to_string(erster) +
                                " 1. FC Drachloh 09, Liga (-?\\d+), Manager Heiner Kellner, Kopf 0, Konto (\\d+)";
    const std::string verein2 = "Spielstart: Verein " + std::to_string(zweiter) +
                                " FSV Fennrode, Liga (-?\\d+), Manager Uwe Kolbe, Kopf 1, Konto (\\d+)";
    auto suche_bezahlt = [](const std::string& konto) {
        const int k = std::stoi(konto);
        EXPECT_TRUE(k < 3500000 && k > 3400000 && k % 5000 == 0) << k;
    };
    ASSERT_TRUE(std::regex_search(log, m, std::regex(verein1))) << log.substr(0, 3000);
    const std::string liga1 = m[1];
    suche_bezahlt(m[2]);
    ASSERT_TRUE(std::regex_search(log, m, std::regex(verein2)));
    EXPECT_EQ(m[1], liga1);
    suche_bezahlt(m[2]);
    // The first turn after the start belongs to one of the two clubs.
    const size_t start = log.find("Spielstart: 2 Manager");
    ASSERT_TRUE(std::regex_search(log.cbegin() + static_cast<std::ptrdiff_t>(start), log.cend(), m,
                                  std::regex("Zug: Team (\\d+)")));
    const int am_zug = std::stoi(m[1]);
    EXPECT_TRUE(am_zug == erster || am_zug == zweiter) << am_zug;
    EXPECT_NE(log.find("JEDEN TAG Samstag, 4.7.2009"), std::string::npos);
    EXPECT_EQ(log.find("fehlt"), std::string::npos);
    EXPECT_EQ(log.find("Kein Base-Icon"), std::string::npos) << "every picture of the screens exists";
    EXPECT_EQ(log.find("BnkOpen"), std::string::npos) << "every film of the wizard opens";
    // The final question showed the first manager and his club's crest: as typed, and
    // after the change.
    const std::string frage1 = "Meldung: Heiner Brandt, Verein " + std::to_string(erster);
    const std::string frage2 = "Meldung: Heiner Kellner, Verein " + std::to_string(erster);
    const size_t f1 = log.find(frage1);
    EXPECT_NE(f1, std::string::npos) << frage1;
    EXPECT_NE(log.find(frage2, f1 == std::string::npos ? 0 : f1), std::string::npos) << frage2;
    // With network play switched on in the options, the players' list shows both clubs.
    EXPECT_NE(log.find("Spielerliste: 2 Vereine, Netzwerk 2"), std::string::npos) << log.substr(log.find("Optionen"), 2000);
    EXPECT_NE(log.find("Spielerliste: geschlossen"), std::string::npos);

    // Every page was shown, each different from the one before.
    std::vector<std::string> bilder;
    for (const char* name : {"start", "anzahl", "anzahl_zwei", "schwierigkeit", "name", "name_getippt", "gesicht", "land",
                             "verein", "liga", "name_zwei", "gesicht_zwei", "verein_zwei", "liga_zwei", "frage", "nein",
                             "name_zurueck", "name_neu", "frage_neu", "shell", "optionen", "netz_an", "mitspieler",
                             "mitspieler_zu"}) {
        const fs::path p = lauf.bild(name);
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(Datei_Inhalt(p));
        EXPECT_GT(bilder.back().size(), 1000u) << name;
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;
}

// A name longer than a manager keeps: the field takes no more letters than that, so the
// wizard's last question shows the name the game then plays with.
TEST(Spielstart_E2E, TheNameFieldStopsAtTheLengthAManagerKeeps)
{
    const char* const lang = "# one manager, a name of 21 letters typed\n"
                             "6 move 425 214\n"
                             "10 click left\n"
                             "31 move 759 519\n"
                             "35 click left\n"
                             "46 move 600 320\n"
                             "50 click left\n"
                             "61 text Müller Otto Hammmer X\n"
                             "90 capture name_lang\n"
                             "91 key Enter\n"
                             "101 move 472 215\n"
                             "105 click left\n"
                             "116 move 600 206\n"
                             "120 click left\n"
                             "131 move 600 206\n"
                             "135 click left\n"
                             "146 move 759 519\n"
                             "150 click left\n"
                             "160 capture frage_lang\n"
                             "161 move 110 425\n"
                             "165 click left\n"
                             "240 quit\n";
    Spiel_Skript lauf{"tessarol_spielstart_name", false};
    EXPECT_EQ(lauf.laufen(lang, 400), 0);
    const std::string log = lauf.log();
    // The log is in the game's code page.
    const std::string name = "M\xfcller Otto Hammmer";
    EXPECT_NE(log.find("Meldung: " + name + ", Verein"), std::string::npos) << log.substr(0, 3000);
    EXPECT_NE(log.find("Spielstart: Manager 1 " + name + ", Verein"), std::string::npos);
    EXPECT_NE(log.find("Manager " + name + ", Kopf"), std::string::npos);
    EXPECT_EQ(log.find(name + " X"), std::string::npos);
}

// The start screen's network line: on makes this computer the server, the switch makes
// it a client with the address field, test and search; an address typed into the field
// becomes the server's address and sets its test back to unknown; off returns to one
// computer with the data editor.
const Skript_Bau netz_skript = Skript_Bau{}
                                .kommentar("network on, client, a typed address, network off")
                                .capture(5, "netz_aus")
                                .klick(6, 390, 536)
                                .capture(20, "netz_server")
                                .klick(21, 390, 502)
                                .capture(35, "netz_client")
                                .klick(36, 270, 460)
                                .key(45, "Backspace", 11, 10)
                                .tippen(160, "10.0.0.7")
                                .capture(175, "adresse_getippt")
                                .key(176, "Enter")
                                .capture(185, "adresse")
                                .klick(186, 390, 536)
                                .capture(200, "netz_wieder_aus")
                                .quit(210);

TEST(Spielstart_E2E, TheNetworkLineSwitchesServerAndClientAndTakesATypedAddress)
{
    const Spiel_Skript lauf{"tessarol_spielstart_netz", false};
    EXPECT_EQ(lauf.laufen(netz_skript, 1000), 0);
    const std::string log = lauf.log();
    std::vector<std::string> folge;
    const std::regex zeile("Spielstart: (Netzwerk_Modus \\d|Serveradresse [0-9.]+, Test -?\\d)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), zeile); it != std::sregex_iterator(); ++it)
        folge.push_back((*it)[1].str());
    const std::vector<std::string> erwartet = {"Netzwerk_Modus 0", "Netzwerk_Modus 2", "Netzwerk_Modus 1",
                                               "Serveradresse 10.0.0.7, Test -1", "Netzwerk_Modus 0"};
    EXPECT_EQ(folge, erwartet) << log.substr(0, 3000);
    EXPECT_EQ(log.find("Kein Base-Icon"), std::string::npos);

    std::vector<std::string> bilder;
    ASSERT_EQ(netz_skript.bilder.size(), 6u);
    for (const std::string& name : netz_skript.bilder) {
        const fs::path p = lauf.bild(name);
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(Datei_Inhalt(p));
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;
    EXPECT_EQ(bilder.front(), bilder.back()) << "off again looks as at the start";
}

} // namespace

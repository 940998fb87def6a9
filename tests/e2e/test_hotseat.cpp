// Two managers on one computer, through the play command's game: the wizard makes
// Heiner Brandt the manager of 1. FC Drachloh 09 and Uwe Kolbe that of FSV Fennrode. On
// the first match day Brandt sets a turn time of one minute, asks Kolbe for a loan of
// 1 100 000 and lets the clock end his turn; Kolbe lends the money, looks at his loans,
// saves into slot 0, loads slot 0 back and ends his turn, and the day's matches are
// played. The announcements are on, as a new game has them: the match day greets Brandt
// over his screen, and after the match its panels and pages wait for a click each, up to
// the greeting of the next match day. The virtual clock moves half a second a frame, so
// the minute passes in 120 frames.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The wizard as the start screen's own test drives it, in fewer frames; then the menu
// bar's drop-downs (Spiel at x 620, Finanzen at x 520) and the panels' buttons.
const char* const skript = "# two managers through the wizard\n"
                           "2 move 425 214\n"
                           "4 click left\n"
                           "8 move 592 276\n"
                           "10 click left\n"
                           "14 move 759 519\n"
                           "16 click left\n"
                           "20 move 600 320\n"
                           "22 click left\n"
                           "26 text Heiner Brandt\n"
                           "42 key Enter\n"
                           "46 move 472 215\n"
                           "48 click left\n"
                           "52 move 600 206\n"
                           "54 click left\n"
                           "58 move 600 206\n"
                           "60 click left\n"
                           "64 move 759 519\n"
                           "66 click left\n"
                           "70 text Uwe Kolbe\n"
                           "82 key Enter\n"
                           "86 move 556 215\n"
                           "88 click left\n"
                           "92 move 600 206\n"
                           "94 click left\n"
                           "98 move 600 240\n"
                           "100 click left\n"
                           "104 move 759 519\n"
                           "106 click left\n"
                           "111 move 110 425\n"
                           "113 click left\n"
                           "# the match day greets Brandt: the panel over his screen, closed by a click\n"
                           "151 capture ankuendigung\n"
                           "155 move 400 300\n"
                           "157 click left\n"
                           "# Brandt: one minute per turn in the options\n"
                           "160 move 620 585\n"
                           "174 move 620 557\n"
                           "176 click left\n"
                           "179 move 300 222\n"
                           "181 click left\n"
                           "183 capture zugzeit_an\n"
                           "184 click right\n"
                           "# a loan of 1 100 000 asked of Kolbe, the message closed\n"
                           "186 move 520 585\n"
                           "200 move 520 510\n"
                           "202 click left\n"
                           "205 move 175 295\n"
                           "207 click left\n"
                           "209 move 175 358\n"
                           "211 click left\n"
                           "213 move 509 491\n"
                           "215 click left\n"
                           "218 capture kredit_gefragt\n"
                           "219 move 689 422\n"
                           "221 click left\n"
                           "# the clock runs down and ends his turn\n"
                           "229 capture zugzeit\n"
                           "279 capture zugzeit_warnung\n"
                           "# Kolbe: yes to the loan, his loans, save into slot 0, load it back, turn ended\n"
                           "317 capture kredit_frage\n"
                           "318 move 110 421\n"
                           "320 click left\n"
                           "322 move 520 585\n"
                           "336 move 520 510\n"
                           "338 click left\n"
                           "342 capture kredit_geber\n"
                           "343 move 620 585\n"
                           "357 move 620 535\n"
                           "359 click left\n"
                           "363 move 200 197\n"
                           "365 click left\n"
                           "368 capture speichern\n"
                           "369 key Enter\n"
                           "374 move 689 422\n"
                           "376 click left\n"
                           "378 move 620 585\n"
                           "392 move 620 510\n"
                           "394 click left\n"
                           "398 capture laden\n"
                           "399 move 713 385\n"
                           "401 click left\n"
                           "409 capture geladen\n"
                           "410 move 689 422\n"
                           "412 click left\n"
                           "415 move 750 580\n"
                           "417 click left\n"
                           "# the match: the presentation, the three panels after it, results, table and the winner,\n"
                           "# then the next match day's greeting of the manager whose turn comes first\n"
                           "422 move 400 300\n"
                           "426 click left\n"
                           "434 click left\n"
                           "442 click left\n"
                           "450 click left\n"
                           "458 click left\n"
                           "466 click left\n"
                           "474 click left\n"
                           "482 click left\n"
                           "# the days of the week pass after the pages, then the greeting zooms in\n"
                           "498 capture ankuendigung_zwei\n"
                           "500 click left\n"
                           "510 capture nach_spiel\n"
                           "512 quit\n";

// The lines of the log from the first that holds `ab` on.
std::string ab(const std::string& log, const std::string& ab)
{
    const size_t p = log.find(ab);
    return p == std::string::npos ? std::string() : log.substr(p);
}

TEST(Hotseat_E2E, ATurnEndedByTheClockALoanBetweenTheManagersAndASaveLoaded)
{
    Spiel_Skript lauf{"tessarol_hotseat", false};
    lauf.tick = 500;
    lauf.umgebung = "";  // the announcements as a new game has them: on
    ASSERT_EQ(lauf.laufen(skript, 600), 0);
    const std::string log = lauf.log();

    std::smatch m;
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Spielstart: Manager 1 Heiner Brandt, Verein (\\d+)"))) << log.substr(0, 3000);
    const int brandt = std::stoi(m[1]);
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Spielstart: Manager 2 Uwe Kolbe, Verein (\\d+)")));
    const int kolbe = std::stoi(m[1]);
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Spielstart: Verein " + std::to_string(kolbe) + " .*Konto (\\d+)")));
    const int kolbe_konto = std::stoi(m[1]);
    const std::string b = std::to_string(brandt), k = std::to_string(kolbe);

    // Brandt's turn: the match day's greeting, closed by his click; the minute set, the
    // loan asked of Kolbe, then the clock ends it.
    const std::string zug = ab(log, "Zug: Team " + b);
    ASSERT_FALSE(zug.empty()) << "Brandt's club has the first turn";
    const std::string gruss = ab(zug, "VOR DEM MENUE");
    ASSERT_FALSE(gruss.empty());
    EXPECT_LT(gruss.find("SPIELANKUENDIGUNG ENDE0"), gruss.find("Optionen: Option 0 Wert 60000"));
    EXPECT_NE(zug.find("Optionen: Option 0 Wert 60000"), std::string::npos);
    EXPECT_NE(zug.find("Bank Angebot: Verein " + b + " Geldgeber " + k + " Betrag 1100000"), std::string::npos);
    const std::string nach_uhr = ab(zug, "Zugzeit abgelaufen: Team " + b);
    ASSERT_FALSE(nach_uhr.empty()) << zug.substr(0, 4000);
    // Kolbe lends: his account is down by the loan, his list holds the contract.
    EXPECT_NE(nach_uhr.find("(Uwe Kolbe sagt ja!)"), std::string::npos);
    EXPECT_NE(nach_uhr.find("Bank Oeffnen: Verein " + k + " Geldgeber 0 Betrag 100000 Laufzeit 10 Zins 8 Vertraege 1 Konto " +
                            std::to_string(kolbe_konto - 1100000)),
              std::string::npos)
        << nach_uhr.substr(0, 3000);
    // Saved and loaded back in Kolbe's turn, which the loaded game gives him again; his
    // button ends it and the day's match is played with Brandt's club and its loan.
    const std::string gespeichert = ab(nach_uhr, "Spielstand speichern: Platz 0");
    ASSERT_FALSE(gespeichert.empty());
    const std::string geladen = ab(gespeichert, "Binaeren Spielstand geladen!");
    ASSERT_FALSE(geladen.empty());
    ASSERT_TRUE(std::regex_search(geladen, m, std::regex("Zug: Team (\\d+)")));
    EXPECT_EQ(m[1].str(), k) << geladen.substr(0, 500);
    EXPECT_TRUE(std::regex_search(geladen, m, std::regex("Bank: Verein " + b + " nach Spiel 1, Konto -?\\d+; 3:1100000 ")))
        << geladen.substr(0, 3000);
    EXPECT_EQ(geladen.find("Zugzeit abgelaufen"), std::string::npos) << "the button ended Kolbe's turn";

    // After the match its panels and pages came one after another, each closed by a click.
    const std::string nach = ab(geladen, "VOR_SPIEL_REIN");
    size_t stelle = 0;
    for (const char* seite : {"ANKUENDIGUNG_NACH_SPIEL_REIN", "ANKUENDIGUNG_NACH_SPIEL_REIN", "ANKUENDIGUNG_NACH_SPIEL_REIN",
                              "ERGEBNISSE_NACH_SPIEL_REIN", "TABELLE_NACH_SPIEL_REIN", "SIEGER_NACH_SPIEL_REIN",
                              "VOR_MENUE_REIN"}) {
        stelle = nach.find(seite, stelle);
        ASSERT_NE(stelle, std::string::npos) << seite << "\n" << nach.substr(0, 3000);
        ++stelle;
    }

    // The save's row names Kolbe, who saved: his name, his club's short name, number and
    // account (the loan paid out).
    std::ifstream datei(lauf.ordner.dir / "work" / "spielstand" / "game_0.tsl", std::ios::binary);
    char kopf[119] = {};
    ASSERT_TRUE(datei.read(kopf, sizeof kopf));
    const char* info = kopf + 15;
    EXPECT_STREQ(info, "Spielstand 0");
    EXPECT_STREQ(info + 30, "Uwe Kolbe");
    EXPECT_STREQ(info + 60, "Fennrode");
    int32_t zahlen[3];
    std::memcpy(zahlen, info + 92, sizeof zahlen);
    EXPECT_EQ(zahlen[0], kolbe);
    EXPECT_EQ(zahlen[1], kolbe_konto - 1100000);

    // Nothing asked about no club, no picture looked for in vain.
    EXPECT_EQ(log.find("Team_Ist_Normal"), std::string::npos);
    EXPECT_EQ(log.find("kein solcher Eintrag"), std::string::npos);
    EXPECT_EQ(log.find("Kein Base-Icon"), std::string::npos);

    // The timer counted on the screen and went into its warning rows.
    std::vector<std::string> bilder;
    for (const char* name : {"ankuendigung", "zugzeit_an", "kredit_gefragt", "zugzeit", "zugzeit_warnung", "kredit_frage",
                             "kredit_geber", "speichern", "laden", "geladen", "ankuendigung_zwei", "nach_spiel"}) {
        const fs::path p = lauf.bild(name);
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(Datei_Inhalt(p));
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;

    // The money under a greeting is the manager's account, as under a dialog over the same
    // screen with the same account (both dim the screen alike): Brandt's under the note
    // that his loan request went to Kolbe, Kolbe's under his save panel after the loan.
    const auto geld = [&](const char* name) { return Bild_Ausschnitt(lauf.bild(name), 40, 575, 200, 598); };
    EXPECT_FALSE(geld("ankuendigung").empty());
    EXPECT_TRUE(geld("ankuendigung") == geld("kredit_gefragt"));
    EXPECT_TRUE(geld("ankuendigung_zwei") == geld("speichern"));
    EXPECT_FALSE(geld("ankuendigung") == geld("speichern")) << "two accounts, two pictures";
}

} // namespace

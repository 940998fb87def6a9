// The data editor through the play command's game: from the start screen into the
// editor, a player's surname clicked, typed anew and taken over with Return, the files
// saved after the question, the notice closed, and the editor quit, which ends the game.
// The players file of the run's own work directory then names the player so; the frames
// the game captured stay in <build dir>/test-frames/editor.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The surname has a letter twice in a row, typed a frame apart: both are taken.
const Skript_Bau skript = Skript_Bau{}
                              .capture(5, "start")
                              .move(6, 425, 470)
                              .click(10)
                              .capture(30, "editor")
                              .move(31, 500, 158)
                              .click(40)
                              .capture(50, "nachname_klick")
                              .tippen(55, "Quellmaier")
                              .capture(75, "nachname_getippt")
                              .key(76, "Enter")
                              .capture(85, "nachname_fertig")
                              .klick(90, 654, 583)
                              .capture(105, "speichern_frage")
                              .klick(106, 110, 422)
                              .capture(125, "gespeichert")
                              .klick(126, 688, 422)
                              .klick(140, 754, 583)
                              .capture(155, "beenden_frage")
                              .klick(156, 110, 422);

TEST(Editor_E2E, ATypedSurnameIsSavedIntoThePlayersFile)
{
    const Spiel_Skript spiel{"tessarol_editor", false};
    ASSERT_EQ(spiel.laufen(skript, 1000), 0);
    const std::string log = spiel.log();

    std::smatch m;
    ASSERT_TRUE(std::regex_search(log, m, std::regex("Editor: Feld 63 von (\\d+) uebernommen: \"Quellmaier\"")))
        << log.substr(0, 3000);
    EXPECT_NE(log.find("Editor: Vereine, Spieler und Wettbewerbe gespeichert"), std::string::npos);
    // The quit button ended the game before its frames ran out.
    EXPECT_NE(log.find("Editor: beendet"), std::string::npos);
    EXPECT_EQ(log.find("Kein Base-Icon"), std::string::npos) << "every picture of the editor exists";

    // The run's own players file: written by the editor, the new surname once.
    const std::string datei = Datei_Inhalt(spiel.ordner.dir / "work" / "config" / "1_spieler.cfg");
    EXPECT_NE(datei.find("INFOTEXT"), std::string::npos);
    EXPECT_NE(datei.find("\"test01\""), std::string::npos);
    const size_t stelle = datei.find("\"Quellmaier\"");
    ASSERT_NE(stelle, std::string::npos);
    EXPECT_EQ(datei.find("\"Quellmaier\"", stelle + 1), std::string::npos);
    EXPECT_FALSE(fs::exists(spiel.ordner.dir / "work" / "config" / "1_config.bin"));

    // Every step changed the picture.
    ASSERT_EQ(skript.bilder.size(), 8u);
    std::vector<std::string> bilder;
    for (const std::string& name : skript.bilder) {
        const fs::path p = spiel.bild(name);
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(Datei_Inhalt(p));
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;
    spiel.bilder_behalten("editor");
}

// A full field, a long shipped name and the nation picker through the editor's screens:
// the maximum strength "10" (two digits, the field's length) opens selected and takes
// "8" at once; the picker closes on Escape and on a click beside it, and stays open
// after a choice;
// in the club window of 1. FC Drachloh 09 the stadium "Waldstadion Drachloh", longer
// than the field's 18 letters, is clicked and confirmed unchanged and still stands
// whole in the clubs file the editor saves.
const Skript_Bau skript_felder = Skript_Bau{}
                                     .klick(5, 425, 470, 5)
                                     .move(25, 200, 560)
                                     .capture(30, "editor")
                                     .klick(31, 583, 124)
                                     .capture(45, "maximum_klick")
                                     .tippen(46, "8")
                                     .capture(56, "maximum_getippt")
                                     .key(57, "Enter")
                                     .klick(66, 730, 141)
                                     .capture(80, "picker")
                                     .key(81, "Escape")
                                     .move(86, 200, 560)
                                     .capture(90, "picker_escape")
                                     .klick(91, 730, 141)
                                     .move(102, 350, 108)
                                     .klick(112, 530, 131)
                                     .move(122, 200, 560)
                                     .capture(126, "picker_gewaehlt")
                                     .klick(127, 200, 560)
                                     .capture(150, "picker_daneben")
                                     .klick(151, 355, 141)
                                     .klick(170, 150, 212)
                                     .capture(184, "stadion_klick")
                                     .key(185, "Enter")
                                     .capture(195, "stadion_bestaetigt")
                                     .klick(196, 697, 94)
                                     .klick(210, 654, 583)
                                     .klick(225, 110, 422)
                                     .klick(240, 688, 422)
                                     .klick(255, 754, 583)
                                     .klick(270, 110, 422);

TEST(Editor_E2E, AFullFieldALongNameAndTheNationPicker)
{
    const Spiel_Skript spiel{"tessarol_editor_felder", false};
    ASSERT_EQ(spiel.laufen(skript_felder, 1000), 0);
    const std::string log = spiel.log();

    // The maximum took the typed digit without a Backspace first.
    EXPECT_TRUE(std::regex_search(log, std::regex("Editor: Feld \\d+ von \\d+ uebernommen: \"8\""))) << log.substr(0, 3000);
    // Two openings of the picker, two closings: Escape and the click beside it; the choice
    // left it open.
    size_t geschlossen = 0;
    for (size_t p = log.find("Editor: Nationenauswahl geschlossen"); p != std::string::npos;
         p = log.find("Editor: Nationenauswahl geschlossen", p + 1))
        ++geschlossen;
    EXPECT_EQ(geschlossen, 2u);
    EXPECT_TRUE(std::regex_search(log, std::regex("Editor: Spieler \\d+ Nation \\d+")));
    // The pictures: the club list's right part, where the continents open, stands as
    // before the picker opened, each time it closed.
    const auto unter_picker = [&](const char* name) { return Bild_Ausschnitt(spiel.bild(name), 300, 100, 362, 440); };
    const auto vorher = unter_picker("editor");
    ASSERT_FALSE(vorher.empty());
    EXPECT_TRUE(unter_picker("picker") != vorher);
    EXPECT_TRUE(unter_picker("picker_gewaehlt") != vorher);
    for (const char* name : {"picker_escape", "picker_daneben"}) EXPECT_TRUE(unter_picker(name) == vorher) << name;

    // The stadium confirmed unchanged was not written, and the saved clubs file has it whole.
    EXPECT_EQ(log.find("Feld 702"), std::string::npos);
    EXPECT_NE(log.find("Editor: Vereine, Spieler und Wettbewerbe gespeichert"), std::string::npos);
    const std::string vereine = Datei_Inhalt(spiel.ordner.dir / "work" / "config" / "1_team.cfg");
    EXPECT_NE(vereine.find("\"Waldstadion Drachloh\""), std::string::npos);
    EXPECT_EQ(vereine.find("\"Waldstadion Drachl\""), std::string::npos);

    spiel.bilder_behalten("editor_felder");
}


// What the editor takes it keeps, and what the files could not hold or the game would not
// read back it refuses. One run of the editor edits and saves; the next opens it again
// and saves without an edit; a third starts a new game from what was saved.
struct Feldprobe {
    const char* was;
    const char* log; // the debug line the take-over writes
};

const Skript_Bau skript_bearbeiten =
    Skript_Bau{}
        .klick(5, 425, 470, 5)
        .move(25, 200, 560)
        // The first club's name: three blanks, then emptied.
        .klick(31, 100, 124)
        .key(43, "Space", 3, 12)
        .key(80, "Enter")
        .klick(90, 100, 124)
        .key(102, "Backspace")
        .key(112, "Enter")
        // The second club's name, longer than the record keeps.
        .klick(120, 100, 141)
        .tippen(132, "Abcdefghijklmnopqrstuvwxyzabcd")
        .key(170, "Enter")
        // Surnames: every character a file cannot hold, emptied, a blank, too long.
        .klick(180, 500, 124)
        .tippen(192, "O\"Neil [x];y")
        .key(212, "Enter")
        .klick(220, 500, 141)
        .key(232, "Backspace")
        .key(242, "Enter")
        .klick(250, 500, 158)
        .key(262, "Space")
        .key(272, "Enter")
        .klick(280, 460, 175)
        .tippen(292, "1")
        .key(302, "Enter")
        .klick(310, 500, 192)
        .tippen(322, "Abcdefghijklmnopqrstuvwxyzab")
        .key(360, "Enter")
        // Maximum 12, strength 4, then the odd maximum 7: the nearest even above is 8.
        .klick(370, 583, 209)
        .tippen(382, "12")
        .key(392, "Enter")
        .klick(400, 565, 209)
        .tippen(412, "4")
        .key(422, "Enter")
        .klick(430, 583, 209)
        .tippen(442, "7")
        .key(452, "Enter")
        // Remaining appearances.
        .klick(460, 610, 226)
        .tippen(472, "77")
        .key(482, "Enter")
        // The second club's window: a stadium name longer than any shipped one, an emptied city.
        .klick(490, 355, 141)
        .klick(510, 150, 212)
        .tippen(522, "Abcdefghijklmnopqrstuvwxyzabcdefgh")
        .key(565, "Enter")
        .klick(575, 440, 190)
        .key(587, "Backspace")
        .key(597, "Enter")
        .capture(605, "vereinsfenster")
        .klick(606, 697, 94)
        // Saved, the notice closed, quit.
        .klick(620, 654, 583)
        .klick(635, 110, 422)
        .capture(650, "gespeichert")
        .klick(651, 688, 422)
        .klick(665, 754, 583)
        .klick(680, 110, 422);

// The editor opened again and saved as it came.
const Skript_Bau skript_wieder = Skript_Bau{}
                                     .klick(5, 425, 470, 5)
                                     .move(25, 200, 560)
                                     .klick(31, 654, 583)
                                     .klick(46, 110, 422)
                                     .klick(62, 688, 422)
                                     .klick(76, 754, 583)
                                     .klick(91, 110, 422);

TEST(Editor_E2E, WhatTheEditorTakesTheGameReadsBackTheSame)
{
    Spiel_Skript spiel{"tessarol_editor_zurueck", false};
    ASSERT_EQ(spiel.laufen(skript_bearbeiten, 1200), 0);
    const std::string log = spiel.log();
    const Feldprobe proben[] = {
        {"an emptied club name", R"(Feld 721 von \d+ abgelehnt: "")"},
        {"a club name of blanks", R"(Feld 721 von \d+ abgelehnt: "   ")"},
        {"a club name as long as the record", R"(Feld 721 von \d+ uebernommen: "Abcdefghijklmnopqrstuvw")"},
        {"a surname without what the file cannot hold", R"(Feld 63 von \d+ uebernommen: "ONeil xy")"},
        {"an emptied surname", R"(Feld 63 von \d+ abgelehnt: "")"},
        {"a surname of a blank", R"(Feld 63 von \d+ abgelehnt: " ")"},
        {"an initial that is no letter", R"(Feld 64 von \d+ abgelehnt: "1")"},
        {"a surname as long as the record", R"(Feld 63 von \d+ uebernommen: "Abcdefghijklmnopqrstuvwx")"},
        {"an odd maximum", R"(Feld 97 von \d+ uebernommen: "8")"},
        {"a stadium as long as the file's", R"(Verein \d+ Feld 702: "Abcdefghijklmnopqrstuvwxyzabc")"},
        {"an emptied city", R"(Verein \d+ Feld 703 abgelehnt: "")"},
    };
    for (const Feldprobe& p : proben) EXPECT_TRUE(std::regex_search(log, std::regex(p.log))) << p.was;
    EXPECT_EQ(log.find("uebernommen: \"\""), std::string::npos);
    ASSERT_NE(log.find("Editor: Vereine, Spieler und Wettbewerbe gespeichert"), std::string::npos) << log.substr(0, 3000);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(log, m, std::regex(R"(Feld 55 von (\d+) uebernommen: "77")")));
    const std::string einsaetze_spieler = m[1];

    const auto config = spiel.ordner.dir / "work" / "config";
    const std::string spieler_gespeichert = Datei_Inhalt(config / "1_spieler.cfg");
    EXPECT_NE(spieler_gespeichert.find("NAME          \"ONeil xy\""), std::string::npos);
    // The edited player's record, with his remaining appearances.
    const size_t satz = spieler_gespeichert.find("NUMMER" + std::string(28 - einsaetze_spieler.size(), ' ') +
                                                 einsaetze_spieler + "\r\n");
    ASSERT_NE(satz, std::string::npos);
    const size_t einsaetze = spieler_gespeichert.find("REST_EINS\xC4TZE", satz);
    ASSERT_NE(einsaetze, std::string::npos);
    EXPECT_EQ(spieler_gespeichert.substr(einsaetze, spieler_gespeichert.find('\r', einsaetze) - einsaetze),
              "REST_EINS\xC4TZE                  77");

    // Opened again and saved without an edit: the players file stands byte for byte.
    ASSERT_EQ(spiel.laufen(skript_wieder, 600, true), 0) << spiel.log().substr(0, 3000);
    EXPECT_NE(spiel.log().find("Editor: Vereine, Spieler und Wettbewerbe gespeichert"), std::string::npos);
    EXPECT_TRUE(Datei_Inhalt(config / "1_spieler.cfg") == spieler_gespeichert);

    // A new game from the saved files starts and plays.
    spiel.schnellstart = true;
    EXPECT_EQ(spiel.laufen("", 200, true), 0);
    EXPECT_EQ(spiel.log().find("Das Programm wird beendet"), std::string::npos);
    EXPECT_NE(spiel.log().find("Spielstart: Schnellstart, Verein"), std::string::npos) << spiel.log().substr(0, 3000);
}

} // namespace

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

} // namespace

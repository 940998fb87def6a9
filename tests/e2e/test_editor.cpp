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
const char* const skript = "5 capture start\n"
                           "6 move 425 470\n"
                           "10 click left\n"
                           "30 capture editor\n"
                           "31 move 500 158\n"
                           "40 click left\n"
                           "50 capture nachname_klick\n"
                           "55 text Quellmaier\n"
                           "75 capture nachname_getippt\n"
                           "76 key Enter\n"
                           "85 capture nachname_fertig\n"
                           "90 move 654 583\n"
                           "94 click left\n"
                           "105 capture speichern_frage\n"
                           "106 move 110 422\n"
                           "110 click left\n"
                           "125 capture gespeichert\n"
                           "126 move 688 422\n"
                           "130 click left\n"
                           "140 move 754 583\n"
                           "144 click left\n"
                           "155 capture beenden_frage\n"
                           "156 move 110 422\n"
                           "160 click left\n";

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
    std::vector<std::string> bilder;
    for (const char* name : {"start", "editor", "nachname_klick", "nachname_getippt", "nachname_fertig", "speichern_frage",
                             "gespeichert", "beenden_frage"}) {
        const fs::path p = spiel.bild(name);
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(Datei_Inhalt(p));
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;
    const fs::path behalten = fs::path(TESSAROL_BINARY).parent_path() / "test-frames" / "editor";
    fs::create_directories(behalten);
    for (const auto& e : fs::directory_iterator(spiel.ordner.dir / "capture"))
        fs::copy_file(e.path(), behalten / e.path().filename(), fs::copy_options::overwrite_existing);
}

// A full field, a long shipped name and the nation picker through the editor's screens:
// the maximum strength "10" (two digits, the field's length) opens selected and takes
// "8" at once; the picker closes on Escape and on a click beside it, and stays open
// after a choice;
// in the club window of 1. FC Drachloh 09 the stadium "Waldstadion Drachloh", longer
// than the field's 18 letters, is clicked and confirmed unchanged and still stands
// whole in the clubs file the editor saves.
const char* const skript_felder = "5 move 425 470\n"
                                  "10 click left\n"
                                  "25 move 200 560\n"
                                  "30 capture editor\n"
                                  "31 move 583 124\n"
                                  "35 click left\n"
                                  "45 capture maximum_klick\n"
                                  "46 text 8\n"
                                  "56 capture maximum_getippt\n"
                                  "57 key Enter\n"
                                  "66 move 730 141\n"
                                  "70 click left\n"
                                  "80 capture picker\n"
                                  "81 key Escape\n"
                                  "86 move 200 560\n"
                                  "90 capture picker_escape\n"
                                  "91 move 730 141\n"
                                  "95 click left\n"
                                  "102 move 350 108\n"
                                  "112 move 530 131\n"
                                  "116 click left\n"
                                  "122 move 200 560\n"
                                  "126 capture picker_gewaehlt\n"
                                  "127 move 200 560\n"
                                  "131 click left\n"
                                  "150 capture picker_daneben\n"
                                  "151 move 355 141\n"
                                  "155 click left\n"
                                  "170 move 150 212\n"
                                  "174 click left\n"
                                  "184 capture stadion_klick\n"
                                  "185 key Enter\n"
                                  "195 capture stadion_bestaetigt\n"
                                  "196 move 697 94\n"
                                  "200 click left\n"
                                  "210 move 654 583\n"
                                  "214 click left\n"
                                  "225 move 110 422\n"
                                  "229 click left\n"
                                  "240 move 688 422\n"
                                  "244 click left\n"
                                  "255 move 754 583\n"
                                  "259 click left\n"
                                  "270 move 110 422\n"
                                  "274 click left\n";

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

    const fs::path behalten = fs::path(TESSAROL_BINARY).parent_path() / "test-frames" / "editor_felder";
    fs::create_directories(behalten);
    for (const auto& e : fs::directory_iterator(spiel.ordner.dir / "capture"))
        fs::copy_file(e.path(), behalten / e.path().filename(), fs::copy_options::overwrite_existing);
}

} // namespace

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

} // namespace

// The prepare script copies the shipped config files into the work directory and
// never overwrites one the game wrote: a shipped file that changed replaces its copy
// only while that copy is still as it was shipped.
#include "temp_ordner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string inhalt(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void schreiben(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A copy of the script beside shipped data of the test's own, so that the shipped
// files can change between two runs.
struct Auslieferung {
    Temp_Ordner ordner{"tessarol_prepare"};
    fs::path quelle = ordner.dir / "quelle", daten = quelle / "data" / "config", home = ordner.dir / "home",
             arbeit = ordner.dir / "work";
    Auslieferung()
    {
        fs::create_directories(quelle / "scripts");
        fs::create_directories(daten);
        fs::create_directories(home);
        fs::copy_file(TESSAROL_SOURCE_DIR "/scripts/prepare.sh", quelle / "scripts" / "prepare.sh");
    }
    // The script's exit code; its messages land in `meldungen`.
    int vorbereiten(std::string* meldungen = nullptr) const
    {
        const fs::path err = ordner.dir / "stderr.txt";
        const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
        const std::string cmd = "TESSAROL_HOME='" + home.string() + "' TESSAROL_WORK='" + arbeit.string() + "' bash '" +
                                (quelle / "scripts" / "prepare.sh").string() + "' '" + build + "' >/dev/null 2>'" +
                                err.string() + "'";
        const int rc = std::system(cmd.c_str());
        if (meldungen) *meldungen = inhalt(err);
        return rc;
    }
    fs::path kopie(const char* name) const { return arbeit / "config" / name; }
};

} // namespace

TEST(Prepare, ShippedConfigFilesNeverOverwriteWhatTheGameWrote)
{
    Auslieferung a;
    schreiben(a.daten / "1_team.cfg", "TEAM geliefert 1\r\n");
    schreiben(a.daten / "1_spieler.cfg", "SPIELER geliefert 1\r\n");
    schreiben(a.daten / "1_text.cfg", "TEXT geliefert 1\r\n");
    ASSERT_EQ(a.vorbereiten(), 0);
    EXPECT_EQ(inhalt(a.kopie("1_team.cfg")), "TEAM geliefert 1\r\n");
    EXPECT_EQ(inhalt(a.kopie("1_spieler.cfg")), "SPIELER geliefert 1\r\n");

    // The game's editor writes the clubs file; the next start keeps it.
    schreiben(a.kopie("1_team.cfg"), "TEAM vom Editor\r\n");
    ASSERT_EQ(a.vorbereiten(), 0);
    EXPECT_EQ(inhalt(a.kopie("1_team.cfg")), "TEAM vom Editor\r\n");

    // A new release changes the shipped files: the untouched copy takes the new one,
    // the game's own file stays and the script says so.
    schreiben(a.daten / "1_team.cfg", "TEAM geliefert 2\r\n");
    schreiben(a.daten / "1_spieler.cfg", "SPIELER geliefert 2\r\n");
    std::string meldungen;
    ASSERT_EQ(a.vorbereiten(&meldungen), 0);
    EXPECT_EQ(inhalt(a.kopie("1_spieler.cfg")), "SPIELER geliefert 2\r\n");
    EXPECT_EQ(inhalt(a.kopie("1_team.cfg")), "TEAM vom Editor\r\n");
    // Beside it the shipped files as they are now, for the game to offer in its place.
    EXPECT_EQ(inhalt(a.kopie("ausgeliefert/1_team.cfg")), "TEAM geliefert 2\r\n");
    EXPECT_EQ(inhalt(a.kopie("ausgeliefert/1_spieler.cfg")), "SPIELER geliefert 2\r\n");
    EXPECT_NE(meldungen.find(a.kopie("1_team.cfg").string()), std::string::npos) << meldungen;
    EXPECT_EQ(meldungen.find("1_spieler.cfg"), std::string::npos) << meldungen;
    // Said once: the next start is quiet and still keeps it.
    ASSERT_EQ(a.vorbereiten(&meldungen), 0);
    EXPECT_EQ(meldungen, "");
    EXPECT_EQ(inhalt(a.kopie("1_team.cfg")), "TEAM vom Editor\r\n");

    // A file that is gone is copied again; a copy the player changed while the shipped
    // file stayed as it was is left alone.
    fs::remove(a.kopie("1_team.cfg"));
    schreiben(a.kopie("1_text.cfg"), "TEXT eigener\r\n");
    ASSERT_EQ(a.vorbereiten(), 0);
    EXPECT_EQ(inhalt(a.kopie("1_team.cfg")), "TEAM geliefert 2\r\n");
    EXPECT_EQ(inhalt(a.kopie("1_text.cfg")), "TEXT eigener\r\n");
}

TEST(Prepare, AWorkDirectoryFromBeforeTheStampKeepsFilesThatDiffer)
{
    // Config files that are there without a stamp may be the game's: only those equal to
    // the shipped ones are counted as shipped.
    Auslieferung a;
    schreiben(a.daten / "1_team.cfg", "TEAM geliefert\r\n");
    schreiben(a.daten / "1_global.cfg", "GLOBAL geliefert\r\n");
    fs::create_directories(a.arbeit / "config");
    schreiben(a.kopie("1_team.cfg"), "TEAM vom Konverter\r\n");
    schreiben(a.kopie("1_global.cfg"), "GLOBAL geliefert\r\n");
    std::string meldungen;
    ASSERT_EQ(a.vorbereiten(&meldungen), 0);
    EXPECT_EQ(inhalt(a.kopie("1_team.cfg")), "TEAM vom Konverter\r\n");
    EXPECT_NE(meldungen.find("1_team.cfg"), std::string::npos) << meldungen;
    // The equal one now counts as shipped and follows the next release.
    schreiben(a.daten / "1_global.cfg", "GLOBAL neu\r\n");
    ASSERT_EQ(a.vorbereiten(), 0);
    EXPECT_EQ(inhalt(a.kopie("1_global.cfg")), "GLOBAL neu\r\n");
}

// The game starts from the work directory the build made: with the built files it
// reaches its main loop and ends cleanly; a missing resource file, a font file without
// fonts or missing screen texts stop it at the start-up checks, naming the problem.
#include "data/manifest.h"

#include "gfx/resdateien.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

struct Startlauf {
    int rc = -1;
    std::string fehler;
};

// A registry home and a work directory of its own, filled by the prepare script.
struct Start_Home {
    fs::path home, arbeit;
    explicit Start_Home(const char* tag)
    {
        fs::path basis = fs::temp_directory_path() / ("tessarol_start_" + std::string(tag) + "_" + std::to_string(::getpid()));
        fs::remove_all(basis);
        home = basis / "home";
        arbeit = basis / "work";
        fs::create_directories(home);
        fs::create_directories(arbeit);
        std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
        std::string cmd = "TESSAROL_HOME='" + home.string() + "' TESSAROL_WORK='" + arbeit.string() + "' bash '" +
                          TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" + build + "' >/dev/null";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
    ~Start_Home() { fs::remove_all(home.parent_path()); }

    Startlauf starten() const
    {
        fs::path err = home / "stderr.txt";
        std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY TESSAROL_VIDEO=null SDL_AUDIODRIVER=dummy TESSAROL_FRAMES=30 "
                          "TESSAROL_HOME='" + home.string() + "' '" TESSAROL_BINARY "' -i 2>'" + err.string() + "'";
        int status = std::system(cmd.c_str());
        Startlauf r;
        if (WIFEXITED(status)) r.rc = WEXITSTATUS(status);
        std::ifstream in(err);
        r.fehler.assign(std::istreambuf_iterator<char>(in), {});
        return r;
    }
};

} // namespace

TEST(Start, TheManifestNamesTheGamesResourceTableInOrder)
{
    std::string fehler;
    std::vector<std::string> dateien;
    for (const auto& z : manifest_lesen(TESSAROL_SOURCE_DIR "/data/manifest.txt", &fehler))
        if (z.art == "datei") dateien.push_back(z.datei);
    ASSERT_EQ(dateien.size(), static_cast<size_t>(RESDATEIEN_ANZAHL));
    for (int n = 0; n < RESDATEIEN_ANZAHL; ++n) EXPECT_EQ(dateien[n], Resdateien_Standardnamen[n]) << n;
}

TEST(Start, WithTheBuiltFilesTheGameReachesItsMainLoopAndEndsCleanly)
{
    Start_Home h("gut");
    ASSERT_TRUE(fs::exists(h.arbeit / "resfile" / "fontres.res"));
    Startlauf r = h.starten();
    EXPECT_EQ(r.rc, 0) << r.fehler;
    EXPECT_EQ(r.fehler.find("Fehler"), std::string::npos) << r.fehler;
}

TEST(Start, AMissingOrWrongResourceFileStopsTheStart)
{
    Start_Home h("schlecht");
    // A valid RESF file whose entries are pictures, not fonts.
    fs::copy_file(h.arbeit / "resfile" / "menue_res.res", h.arbeit / "resfile" / "fontres.res",
                  fs::copy_options::overwrite_existing);
    Startlauf r = h.starten();
    EXPECT_NE(r.rc, 0);
    EXPECT_NE(r.fehler.find("Fehler beim Laden der Fonts"), std::string::npos) << r.fehler;

    fs::remove(h.arbeit / "resfile" / "wappen.res");
    r = h.starten();
    EXPECT_NE(r.rc, 0);
    EXPECT_NE(r.fehler.find("wappen.res"), std::string::npos) << r.fehler;
}

TEST(Start, MissingScreenTextsStopTheStartWithABox)
{
    Start_Home h("texte");
    const fs::path texte = h.arbeit / "config" / "1_text.cfg";
    ASSERT_TRUE(fs::exists(texte));
    fs::remove(texte);
    Startlauf r = h.starten();
    EXPECT_EQ(r.rc, 1);
    // Without a display the box goes to stderr; it names the file.
    EXPECT_NE(r.fehler.find("Bildschirmtexte"), std::string::npos) << r.fehler;
    EXPECT_NE(r.fehler.find(texte.string()), std::string::npos) << r.fehler;

    // A file the game cannot read is no better.
    fs::create_directory(texte);
    r = h.starten();
    EXPECT_EQ(r.rc, 1);
    EXPECT_NE(r.fehler.find("Bildschirmtexte"), std::string::npos) << r.fehler;
}

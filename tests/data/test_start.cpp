// The game starts from the work directory the build made: with the built files it
// reaches its main loop and ends cleanly; a missing resource file, a font file without
// fonts or missing screen texts stop it at the start-up checks, naming the problem.
#include "box_capture.h"
#include "data/manifest.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "platform/temp_home.h"
#include "platform/w32_registry.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

namespace {

// The start's opening of the resource files in this process, on a registry and work
// directory of their own whose resource directory links to the files the build made.
struct Start_Pruefung {
    Temp_Home home;
    fs::path resfile;
    Start_Pruefung()
    {
        const fs::path work = home.dir / "work";
        resfile = work / "resfile";
        fs::create_directories(resfile);
        const fs::path gebaut = fs::path(TESSAROL_BINARY).parent_path() / "work" / "resfile";
        for (int n = 0; n < RESDATEIEN_ANZAHL; ++n)
            fs::create_symlink(gebaut / Resdateien_Standardnamen[n], resfile / Resdateien_Standardnamen[n]);
        home.write("registry.ini", "[Software\\Talwex\\Tessarol\\a_value]\nInstallation=TRUE\nWork_dir=" +
                                       work.string() + "\n");
        EXPECT_EQ(W32_Dir_Init(), 1);
    }
    // 1 when every file opened; they are closed again.
    int pruefen() const
    {
        const int r = Resdateien_Oeffnen();
        Resdateien_Schliessen();
        return r;
    }
};

} // namespace

// Every resource file of the table missing, emptied, cut in half, and with a run of bytes
// flipped in its table of entries (the start reads a file's table; the bytes of a
// picture are read when it is drawn): the start refuses it with a box that names it, and
// the start-up checks end there (AMissingOrWrongResourceFileStopsTheStart).
TEST(Start, EveryResourceFileMissingEmptyCutOrFlippedStopsTheStartNamingIt)
{
    Start_Pruefung p;
    {
        Box_Capture cap;
        ASSERT_EQ(p.pruefen(), 1);
        for (const auto& b : Box_Capture::boxes()) EXPECT_EQ(b.text.find("Fehler"), std::string::npos) << b.text;
    }
    for (int n = 0; n < RESDATEIEN_ANZAHL; ++n) {
        const fs::path datei = p.resfile / Resdateien_Standardnamen[n];
        const fs::path quelle = fs::read_symlink(datei);
        for (const char* schaden : {"fehlt", "leer", "halb", "gekippt"}) {
            SCOPED_TRACE(std::string(Resdateien_Standardnamen[n]) + " " + schaden);
            fs::remove(datei);
            const std::string s = schaden;
            if (s != "fehlt") fs::copy_file(quelle, datei);
            if (s == "leer") fs::resize_file(datei, 0);
            if (s == "halb") fs::resize_file(datei, fs::file_size(quelle) / 2);
            if (s == "gekippt") {
                // The table of entries, or the head where a file has no entries.
                std::fstream f(datei, std::ios::in | std::ios::out | std::ios::binary);
                Resf_Kopf kopf{};
                f.read(reinterpret_cast<char*>(&kopf), sizeof kopf);
                const uint64_t von = kopf.anzahl ? kopf.verzeichnis : 0;
                const uint64_t bis = std::min<uint64_t>(von + 64, fs::file_size(quelle));
                std::string b(static_cast<size_t>(bis - von), 0);
                f.seekg(static_cast<std::streamoff>(von));
                f.read(b.data(), static_cast<std::streamsize>(b.size()));
                for (char& c : b) c = static_cast<char>(~c);
                f.seekp(static_cast<std::streamoff>(von));
                f.write(b.data(), static_cast<std::streamsize>(b.size()));
            }
            Box_Capture cap;
            EXPECT_EQ(p.pruefen(), 0);
            bool genannt = false;
            for (const auto& b : Box_Capture::boxes())
                genannt = genannt || b.text.find("Fehler: " + datei.string()) != std::string::npos;
            EXPECT_TRUE(genannt);
            fs::remove(datei);
            fs::create_symlink(quelle, datei);
        }
    }
}

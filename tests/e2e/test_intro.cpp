// The game plays its intro and outro through the player beside it, unless started with
// -i: the films the data kit made, under the names the work directory's preparation
// records; a film that is missing is left out with a message naming it.
#include "os/os_movie.h"
#include "platform/sys.h"
#include "temp_ordner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string inhalt(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Intro_Home {
    Temp_Ordner ordner{"tessarol_e2e_intro"};
    fs::path dir = ordner.dir, work = dir / "work", log = dir / "log.txt", err = dir / "stderr.txt";

    // The play command's preparation; then each film is swapped for a short one of the
    // same name, so that the runs take a moment, not the films' seconds.
    int prepare() const
    {
        std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
        std::string cmd = "TESSAROL_HOME='" + dir.string() + "' TESSAROL_WORK='" + work.string() + "' bash '" +
                          TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" + build + "' >/dev/null";
        if (std::system(cmd.c_str()) != 0) return 1;
        for (const char* name : Sys_Film_Standardnamen) {
            if (!fs::exists(work / "resfile" / name)) return 2;
            if (!Os_Movie_Encode((work / "resfile" / name).c_str(), 32, 32, 50, 2, 2, [](int, uint16_t*) {}))
                return 3;
        }
        return 0;
    }

    // A run on the null display, ended after a few frames.
    int run(const char* args, const std::string& env = "") const
    {
        return starten(args, "-u DISPLAY -u WAYLAND_DISPLAY " + env + " TESSAROL_VIDEO=null TESSAROL_FRAMES=10");
    }

    // umgebung: env's options and assignments.
    int starten(const char* args, const std::string& umgebung) const
    {
        fs::remove(log);
        std::string cmd = "env " + umgebung + " TESSAROL_HOME='" + dir.string() + "' TESSAROL_LOG='" + log.string() +
                          "' SDL_AUDIODRIVER=dummy '" + TESSAROL_BINARY "' " + args + " 2>'" + err.string() + "'";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // What the dynamic loader reports for a run: every object it maps, linked or opened later.
    std::string geladen(const char* args) const
    {
        const fs::path lader = dir / "lader";
        fs::remove_all(lader);
        fs::create_directories(lader);
        EXPECT_EQ(run(args, "LD_DEBUG=files LD_DEBUG_OUTPUT='" + (lader / "l").string() + "'"), 0);
        std::string alles;
        for (const auto& e : fs::directory_iterator(lader)) alles += inhalt(e.path());
        return alles;
    }

    std::vector<std::string> played() const
    {
        std::ifstream in(log);
        std::vector<std::string> v;
        const std::string mark = "Bnk_InitV(...) VID:0 INFO:";
        // The shell's background film of the next fixture's competition plays in between.
        for (std::string l; std::getline(in, l);)
            if (l.rfind(mark, 0) == 0 && l.substr(mark.size()) != "TestVideo") v.push_back(l.substr(mark.size()));
        return v;
    }
};

} // namespace

TEST(Intro, PlaysTheKitsFilmsBeforeAndAfterTheGameUnlessSkipped)
{
    Intro_Home home;
    ASSERT_EQ(home.prepare(), 0);
    // The preparation recorded the films, in the player's order.
    const std::string registry = inhalt(home.dir / "registry.ini");
    for (int i = 0; i < SYS_FILME; ++i)
        EXPECT_NE(registry.find(std::string(Sys_Film_Registry[i]) + "=" + Sys_Film_Standardnamen[i]), std::string::npos)
            << registry;
    ASSERT_EQ(home.run(""), 0);
    EXPECT_EQ(home.played(), (std::vector<std::string>{"vorspann_1.avi", "vorspann_2.avi", "vorspann_3.avi", "abspann.avi"}));
    EXPECT_EQ(inhalt(home.err).find("intro:"), std::string::npos) << inhalt(home.err);
    ASSERT_EQ(home.run("-i"), 0);
    EXPECT_TRUE(home.played().empty());
}

TEST(Intro, AMissingFilmIsLeftOutWithAMessageNamingIt)
{
    Intro_Home home;
    ASSERT_EQ(home.prepare(), 0);
    const fs::path fehlt = home.work / "resfile" / "vorspann_2.avi";
    fs::remove(fehlt);
    ASSERT_EQ(home.run(""), 0);
    EXPECT_EQ(home.played(), (std::vector<std::string>{"vorspann_1.avi", "vorspann_3.avi", "abspann.avi"}));
    EXPECT_NE(inhalt(home.err).find("intro: Film " + fehlt.string() + " fehlt"), std::string::npos) << inhalt(home.err);

    // A registry value without a name hands the player no folder in place of a film.
    std::string registry = inhalt(home.dir / "registry.ini");
    const std::string eintrag = "res_24=vorspann_3.avi";
    ASSERT_NE(registry.find(eintrag), std::string::npos);
    registry.replace(registry.find(eintrag), eintrag.size(), "res_24=");
    std::ofstream(home.dir / "registry.ini", std::ios::binary) << registry;
    ASSERT_EQ(home.run(""), 0);
    EXPECT_EQ(home.played(), (std::vector<std::string>{"vorspann_1.avi", "abspann.avi"}));
    EXPECT_EQ(inhalt(home.err).find("resfile/ "), std::string::npos) << inhalt(home.err);
    EXPECT_NE(inhalt(home.log).find("res_24 nennt keinen Film"), std::string::npos);
}

// The film libraries (and the hundred libraries they bring) are loaded by the first film:
// a game started with -i maps none of them, the intro player maps them when it plays.
// The dynamic loader itself reports every object it maps, linked or opened later.
TEST(Intro, OnlyAFilmLoadsTheFilmLibraries)
{
    Intro_Home home;
    ASSERT_EQ(home.prepare(), 0);
    const char* film_bibliotheken[] = {"libavformat.so", "libavcodec.so", "libswscale.so", "libavutil.so"};

    const std::string ohne = home.geladen("-i");
    ASSERT_NE(ohne.find("file=libz.so.1"), std::string::npos) << "the loader reported nothing";
    for (const char* b : film_bibliotheken) EXPECT_EQ(ohne.find(b), std::string::npos) << b;

    const std::string mit = home.geladen("");
    const std::string intro = fs::path(TESSAROL_BINARY).parent_path() / "intro";
    for (const char* b : film_bibliotheken)
        EXPECT_NE(mit.find(std::string(b) + ".", 0), std::string::npos) << b;
    // The intro program opens them itself; in a build with AddressSanitizer the loader names the
    // sanitizer's runtime, which stands in for dlopen, as the one that opened them.
    const bool vom_intro = mit.find("dynamically loaded by " + intro) != std::string::npos;
    const bool vom_asan = mit.find("dynamically loaded by ") != std::string::npos &&
                          mit.find("libasan.so") != std::string::npos;
    EXPECT_TRUE(vom_intro || vom_asan) << "the film libraries were not opened at run time";
    EXPECT_EQ(home.played(), (std::vector<std::string>{"vorspann_1.avi", "vorspann_2.avi", "vorspann_3.avi", "abspann.avi"}));
}

// Libraries for what a start may never use are loaded when it is used: SDL (and the fifty
// libraries it brings) when a window or the sound opens, which a game without a display
// never does, and with it the sound mixer and the X library; the zip library (with its
// cryptography) when an archive is made or read. That they still work once loaded show
// the window's and the sound device's tests on SDL's dummy drivers and the archive tests.
TEST(Intro, AStartWithoutDisplayMapsNoWindowSoundOrArchiveLibrary)
{
    Intro_Home home;
    ASSERT_EQ(home.prepare(), 0);
    const std::string ohne = home.geladen("-i");
    ASSERT_NE(ohne.find("file=libz.so.1"), std::string::npos) << "the loader reported nothing";
    for (const char* b : {"libSDL2-2.0", "libSDL2_mixer", "libfluidsynth", "libpulse", "libwayland-client", "libX11.so",
                          "libxcb", "libzip.so", "libcrypto"})
        EXPECT_EQ(ohne.find(b), std::string::npos) << b;
}

// A library opened at run time that cannot be used (here: a stand-in under its name that
// holds none of its functions, found first through LD_LIBRARY_PATH) takes away what it is
// for and nothing else: without SDL no window (the game runs without display) and no sound,
// without the mixer no sound, without one of the film libraries no film. The game starts
// all the same, with a window runs a day that plays itself, and ends as it should.
TEST(Intro, AStartWithAnUnusableLibraryGoesOnWithoutWhatItIsFor)
{
    Intro_Home home;
    ASSERT_EQ(home.prepare(), 0);
    enum { FENSTER = 1, SOUND = 2, FILM = 4 };
    // A window on SDL's own dummy drivers, so that a start with the real libraries opens the
    // window and the sound; the films are those of the intro, which -i leaves out.
    const std::string fenster = "-u TESSAROL_VIDEO -u TESSAROL_FRAMES DISPLAY=:0 SDL_VIDEODRIVER=dummy "
                                "TESSAROL_WINDOWED=1 TESSAROL_SAISONLAUF=1 TESSAROL_TICK=20";
    const std::string filme = "-u DISPLAY TESSAROL_VIDEO=null TESSAROL_FRAMES=10 TESSAROL_TICK=20";
    const struct {
        const char* ersatz; // the build's stand-in directory, or none
        const std::string& umgebung;
        const char* args;
        int fehlt;
    } faelle[] = {{"", fenster, "-i", 0},
                  {"SDL2", fenster, "-i", FENSTER | SOUND},
                  {"SDL2_MIXER", fenster, "-i", SOUND},
                  {"", filme, "", 0},
                  {"FFMPEG_AVFORMAT", filme, "", FILM},
                  {"FFMPEG_AVUTIL", filme, "", FILM}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.ersatz) + " " + f.args);
        std::string env = "-u WAYLAND_DISPLAY " + f.umgebung +
                          " LSAN_OPTIONS=suppressions=" TESSAROL_SOURCE_DIR "/tests/e2e/fremde_lecks.supp";
        if (*f.ersatz) env += std::string(" LD_LIBRARY_PATH=" TESSAROL_ERSATZ_DIR "/") + f.ersatz;
        ASSERT_EQ(home.starten(f.args, env), 0) << inhalt(home.err);
        const std::string err = inhalt(home.err), log = inhalt(home.log);
        EXPECT_EQ(err.find("kein Fenster möglich") != std::string::npos, (f.fehlt & FENSTER) != 0) << err;
        EXPECT_EQ(log.find("kein Sound-Geraet") != std::string::npos, (f.fehlt & SOUND) != 0);
        EXPECT_EQ(err.find("kann nicht abgespielt werden") != std::string::npos, (f.fehlt & FILM) != 0) << err;
        if (&f.umgebung == &fenster) {
            EXPECT_NE(log.find("Saisonlauf: Tag 1 erreicht"), std::string::npos);
        } else {
            EXPECT_EQ(home.played().size(), (f.fehlt & FILM) ? 0u : 4u);
        }
    }
}

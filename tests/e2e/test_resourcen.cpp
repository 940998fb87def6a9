// Start-up with damaged resource files, in a work directory of its own.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Prepares a throwaway home directory with prepare.sh, starts the real game there for five frames
// without a display, and judges it by exit code and error output. Each test builds its own home,
// damages a file under work/resfile and then calls run(), which launches a new process that meets
// the changed files.
struct Resource_Home {
    fs::path dir;
    explicit Resource_Home(const char* tag)
    {
        // Tag and process id keep the homes of different tests and parallel runs apart.
        dir = fs::temp_directory_path() / ("tessarol_res_e2e_" + std::string(tag) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
        const std::string cmd = "TESSAROL_HOME='" + dir.string() + "' TESSAROL_WORK='" + (dir / "work").string() +
                                "' bash '" TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" + build + "' >/dev/null";
        // A constructor cannot use ASSERT_EQ, which returns from its function, so a failed
        // preparation is recorded and the test body still runs.
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
    ~Resource_Home() { fs::remove_all(dir); }
    fs::path resfile(const char* name) const { return dir / "work" / "resfile" / name; }

    // Exit code and standard error of a short headless run.
    std::pair<int, std::string> run() const
    {
        const fs::path err = dir / "stderr.txt";
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY TESSAROL_VIDEO=null TESSAROL_FRAMES=5 TESSAROL_HOME='" +
                                dir.string() + "' SDL_AUDIODRIVER=dummy '" TESSAROL_BINARY "' -i 2>'" + err.string() + "'";
        const int status = std::system(cmd.c_str());
        std::ifstream in(err);
        std::stringstream ss;
        ss << in.rdbuf();
        // -1 lies outside the exit codes 0 to 255, so it marks an abnormal end.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ss.str()};
    }
};

} // namespace

TEST(Resourcen, AMissingResourceFileIsNamedAndEndsTheStart)
{
    Resource_Home home("missing");
    ASSERT_TRUE(fs::exists(home.resfile("rilve_res.res")));
    // The undamaged run must succeed first, so that the later failure can be put down to the
    // removed file.
    auto [code, err] = home.run();
    EXPECT_EQ(code, 0) << err;
    fs::remove(home.resfile("rilve_res.res"));
    std::tie(code, err) = home.run();
    EXPECT_NE(code, 0);
    EXPECT_NE(err.find("Fehler: " + home.resfile("rilve_res.res").string()), std::string::npos) << err;
    EXPECT_NE(err.find("Es liegt ein Fehler in der Resource-File Struktur vor (evtl. nochmals installieren).\nDas "
                       "Programm wird beendet."),
              std::string::npos)
        << err;
    // The start has to stop at the missing file, before the font error that the next test expects.
    EXPECT_EQ(err.find("Fonts"), std::string::npos) << err;
}

TEST(Resourcen, AFontFileWithoutFontsEndsTheStart)
{
    Resource_Home home("fonts");
    // The target must exist and be readable but hold the wrong content; without
    // overwrite_existing, copy_file would throw on a fontres.res already there.
    fs::copy_file(home.resfile("mausres.res"), home.resfile("fontres.res"), fs::copy_options::overwrite_existing);
    const auto [code, err] = home.run();
    EXPECT_NE(code, 0);
    EXPECT_NE(err.find("Fehler beim Laden der Fonts.\nDas Programm wird beendet."), std::string::npos) << err;
}

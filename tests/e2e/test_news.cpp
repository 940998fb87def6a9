// The news display through the play command's game: the manager switches on the
// automatic line-up on his first match day and ends one match day after the other with
// "Weiter" until a news arrives (the random events of the shipped event file: the
// spectators' riots or euphoria on some day, at the latest the players' union's election
// early in the second season); its message dialog stands over the shell. The days
// without a match of the club pass by themselves behind it, but the club's next match
// day holds until the manager closes it, then the days go on and the news is gone. A
// short run whose random table brings an event within a few weeks comes first; when
// other draws have moved it away, a run into the second season brings the union's news.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int ERSTER_KLICK = 60;
constexpr int TAKT = 6;

std::string skript(int tage)
{
    std::ostringstream s;
    s << "# a press of the continue button every " << TAKT << " frames; a news dialog holds the day\n";
    s << "50 move 97 450\n54 click left\n58 move 745 582\n";
    int f = ERSTER_KLICK;
    for (int i = 0; i < tage; ++i, f += TAKT) s << f << " click left\n";
    s << f << " capture meldung\n";
    s << f + 1 << " click right\n"; // a right click anywhere closes a one-button dialog
    s << f + 6 << " capture danach\n";
    // The next news of the day may follow in its own dialog: each press comes after a
    // right click.
    for (int i = 0; i < 3; ++i) s << f + 10 + TAKT * i << " click right\n" << f + 13 + TAKT * i << " click left\n";
    s << f + 40 << " capture weiter\n";
    // A match day of the club held behind the dialog is played once it is closed.
    for (int i = 0; i < 10; ++i) s << f + 46 + TAKT * i << " click left\n";
    s << f + 110 << " quit\n";
    return s.str();
}

std::string inhalt(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the start of a news text (cut at some length) is one of the event file's texts
// with its names and numbers filled in: the literal pieces between the conversions
// follow one another in the news, the last one perhaps cut off.
bool aus_ereignisdatei(const std::string& text)
{
    std::istringstream datei(inhalt(TESSAROL_SOURCE_DIR "/data/config/1_ereignis.cfg"));
    for (std::string z; std::getline(datei, z);) {
        const size_t a = z.find("TEXT \""), b = z.rfind('"');
        if (a == std::string::npos || b <= a + 6) continue;
        const std::string vorlage = z.substr(a + 6, b - a - 6);
        std::vector<std::string> stuecke{""};
        for (size_t i = 0; i < vorlage.size(); ++i) {
            if (vorlage[i] == '%' && i + 1 < vorlage.size() && vorlage[i + 1] != '%') {
                ++i;
                stuecke.emplace_back();
            } else {
                stuecke.back() += vorlage[i];
            }
        }
        size_t pos = 0;
        bool passt = true;
        for (size_t k = 0; k < stuecke.size() && passt && pos < text.size(); ++k) {
            const std::string& s = stuecke[k];
            const size_t f = k == 0 ? (text.compare(0, s.size(), s) == 0 ? 0 : std::string::npos) : text.find(s, pos);
            if (f != std::string::npos) {
                pos = f + s.size();
                continue;
            }
            // Cut off inside this piece: the news ends with the piece's beginning.
            passt = false;
            for (size_t q = k == 0 ? 0 : pos; q < text.size() && !passt; ++q)
                passt = s.compare(0, text.size() - q, text, q, text.size() - q) == 0 && (k > 0 || q == 0);
            pos = text.size();
        }
        if (passt) return true;
    }
    return false;
}

struct Lauf {
    fs::path dir;
    int tage = 0;
    std::vector<std::string> zeilen;
    size_t neu = 0;
};

// Plays the days with the seed; the log's lines.
Lauf spielen(const fs::path& dir, int seed, int tage)
{
    Lauf l{dir, tage, {}, 0};
    fs::remove_all(dir);
    fs::create_directories(dir / "capture");
    fs::create_directories(dir / "home");
    std::ofstream(dir / "script.txt") << skript(tage);
    const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
    const std::string prepare = "TESSAROL_HOME='" + (dir / "home").string() + "' TESSAROL_WORK='" +
                                (dir / "work").string() + "' bash '" TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" +
                                build + "' >/dev/null";
    EXPECT_EQ(std::system(prepare.c_str()), 0);
    const std::string cmd = "env TESSAROL_SCHNELLSTART=1 TESSAROL_SCHNELLSIMULATION=1 TESSAROL_VIDEO=null TESSAROL_TICK=16 TESSAROL_SEED=" + std::to_string(seed) +
                            " TESSAROL_FRAMES=4000 TESSAROL_HOME='" + (dir / "home").string() + "' TESSAROL_SCRIPT='" +
                            (dir / "script.txt").string() + "' TESSAROL_CAPTURE='" + (dir / "capture").string() +
                            "' TESSAROL_LOG='" + (dir / "log.txt").string() + "' SDL_AUDIODRIVER=dummy '" TESSAROL_BINARY
                            "' -i";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::istringstream log(inhalt(dir / "log.txt"));
    for (std::string z; std::getline(log, z);) l.zeilen.push_back(z);
    l.neu = l.zeilen.size();
    for (size_t i = 0; i < l.zeilen.size() && l.neu == l.zeilen.size(); ++i)
        if (l.zeilen[i].rfind("NEWS ", 0) == 0) l.neu = i;
    return l;
}

TEST(News_E2E, ANewsHoldsTheDayInItsDialogUntilTheManagerClosesIt)
{
    const fs::path dir = fs::temp_directory_path() / ("tessarol_news_e2e_" + std::to_string(::getpid()));
    Lauf l = spielen(dir, 9, 40);
    if (l.neu == l.zeilen.size()) l = spielen(dir, 1, 450);
    const std::vector<std::string>& zeilen = l.zeilen;
    auto finde = [&](const std::string& anfang, size_t ab) {
        for (size_t i = ab; i < zeilen.size(); ++i)
            if (zeilen[i].rfind(anfang, 0) == 0) return i;
        return zeilen.size();
    };
    // The log in order: the first news is stored, shown, and held until the right click;
    // then the days go on.
    const size_t neu = l.neu;
    ASSERT_LT(neu, zeilen.size()) << "no news in " << l.tage << " days";
    const std::string id = zeilen[neu].substr(5, zeilen[neu].find(' ', 5) - 5);
    const size_t gezeigt = finde("NEWS " + id + " gezeigt", neu);
    ASSERT_LT(gezeigt, zeilen.size());
    const int rechtsklick = ERSTER_KLICK + TAKT * l.tage + 1;
    const size_t zu = finde("Eingabe " + std::to_string(rechtsklick) + ": Knopf 2", gezeigt);
    ASSERT_LT(zu, zeilen.size());
    // Days without a match of the club may begin behind the dialog, no match day of the
    // club passes: the day it holds at the right click is the first of them.
    std::vector<size_t> tage; // the days begun after the news was shown
    for (size_t i = gezeigt; i < zu; ++i)
        if (zeilen[i].rfind("JEDEN TAG", 0) == 0) tage.push_back(i);
    size_t gehalten = gezeigt;
    while (gehalten > 0 && zeilen[gehalten].rfind("JEDEN TAG", 0) != 0) --gehalten;
    if (!tage.empty()) gehalten = tage.back();
    for (size_t t = 0; t + 1 < tage.size(); ++t)
        EXPECT_GT(finde("SPIELTAG", tage[t]), tage[t + 1]) << zeilen[tage[t]];
    // It holds the club's next match day, or the weekly autosave at the end of a sixth day,
    // which is written once the dialog is closed.
    const bool spieltag = finde("SPIELTAG", gehalten) < zu;
    const bool sicherung = finde("Binaeren Spielstand gespeichert", zu) < finde("JEDEN TAG", zu);
    EXPECT_TRUE(spieltag || sicherung) << "the dialog held neither a match day nor the autosave: " << zeilen[gehalten];
    EXPECT_LT(finde("JEDEN TAG", zu), zeilen.size());
    // The news came from the shipped event file, its names and numbers filled in.
    const std::string text = zeilen[neu].substr(zeilen[neu].find(": ") + 2, 40);
    EXPECT_TRUE(aus_ereignisdatei(text)) << text;
    EXPECT_EQ(inhalt(dir / "log.txt").find("nicht initialisiert"), std::string::npos);

    for (const char* name : {"meldung", "danach", "weiter"})
        EXPECT_GT(inhalt(dir / "capture" / (std::string(name) + ".png")).size(), 1000u) << name;
    fs::remove_all(dir);
}

} // namespace

// The announcements through the play command's game: on the club's first match day the
// greeting panel stands over the menus until a click; the manager switches on the
// automatic line-up and presses on; the press plays the day, and after the
// quick-simulated matches the three panels after a match (goals, statistics, the
// day's finances) follow one another, each until a click, then the round's results and
// the finished cup's winner as full-screen pages, each until a click, before the days go on.
// A match watched in the view to its end, with a substitution queued and the fast button
// held, keeps the same order: its panels and pages on its own day, then the days, then
// the next match's greeting on that match's day; the greeting shows the clubs as the
// match has them, the home club on the left also in the Supercup.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int ERSTER = 100;
constexpr int TAKT = 60;
constexpr int KLICKS = 14;

// A press every TAKT frames at the continue button, each with a capture two frames
// before it.
std::string skript()
{
    // The first match day comes in the first frames: a press ends its greeting, then the
    // automatic line-up.
    std::string s = "# the greeting, the automatic line-up, then presses of the continue button\n"
                    "50 move 400 300\n54 click left\n70 move 97 450\n74 click left\n80 move 745 582\n";
    for (int i = 0; i < KLICKS; ++i) {
        const int f = ERSTER + TAKT * i;
        s += std::to_string(f - 2) + " capture vor_" + std::to_string(f) + "\n" + std::to_string(f) + " click left\n";
    }
    return s + std::to_string(ERSTER + TAKT * KLICKS) + " quit\n";
}

std::vector<std::string> zeilen(const std::string& text)
{
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string z; std::getline(in, z);) v.push_back(z);
    return v;
}

// The first line from ab on that begins with the text; the end when there is none.
size_t erste(const std::vector<std::string>& log, const std::string& anfang, size_t ab)
{
    for (size_t i = ab; i < log.size(); ++i)
        if (log[i].rfind(anfang, 0) == 0) return i;
    return log.size();
}

// Set TESSAROL_CAPTURE to a directory to keep the frame before the press of frame f.
void behalten(const Spiel_Skript& lauf, int f, const std::string& name)
{
    const char* dir = std::getenv("TESSAROL_CAPTURE");
    if (!dir) return;
    std::error_code ec;
    std::filesystem::copy_file(lauf.bild("vor_" + std::to_string(f)), std::filesystem::path(dir) / ("e2e_" + name + ".png"),
                               std::filesystem::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << name;
}

TEST(Ankuendigung_E2E, AfterTheMatchDayItsPanelsWaitForAClickEach)
{
    Spiel_Skript lauf{"tessarol_ankuendigung"};
    lauf.umgebung = "TESSAROL_ANKUENDIGUNGEN=1 ";
    ASSERT_EQ(lauf.laufen(skript().c_str(), ERSTER + TAKT * KLICKS + 100), 0);

    const std::vector<std::string> log = zeilen(lauf.log());
    auto finde = [&](const std::string& anfang, size_t ab) { return erste(log, anfang, ab); };
    // The press of the frame a log line names.
    auto klick_nach = [&](size_t ab, int* frame) {
        for (size_t i = ab; i < log.size(); ++i)
            if (log[i].rfind("Eingabe ", 0) == 0 && log[i].find("Maustasten 1") != std::string::npos) {
                *frame = std::stoi(log[i].substr(8));
                return i;
            }
        return log.size();
    };

    // The greeting before the menus on the first match day, ended by a press.
    const size_t vor = finde("VOR DEM MENUE", 0);
    ASSERT_LT(vor, log.size());
    int f = 0;
    const size_t vor_ende = klick_nach(vor, &f);
    ASSERT_LT(vor_ende, log.size());
    EXPECT_LT(finde("--> SPIELANKUENDIGUNG ENDE0!", vor), finde("NACH DEM SPIEL", vor));

    // Before the match: the presentation of both clubs, until a press.
    const size_t praesentation = finde("--> VOR_SPIEL_REIN!", vor_ende);
    ASSERT_LT(praesentation, finde("NACH DEM SPIEL", vor_ende));
    const size_t praesentation_ende = klick_nach(praesentation, &f);
    ASSERT_LT(praesentation_ende, log.size());
    EXPECT_LT(finde("--> SPIELANKUENDIGUNG ENDE0!", praesentation_ende), finde("NACH DEM SPIEL", vor_ende));
    behalten(lauf, f, "praesentation");

    // After the match day: goals, statistics, finances, each shown until a press.
    size_t ab = praesentation_ende;
    std::vector<int> frames;
    for (int k = 0; k < 3; ++k) {
        const size_t nach = finde("NACH DEM SPIEL", ab);
        ASSERT_LT(nach, log.size()) << "panel " << k;
        const size_t ende = klick_nach(nach, &f);
        ASSERT_LT(ende, log.size());
        EXPECT_LT(finde("--> SPIELANKUENDIGUNG ENDE0!", nach), finde("NACH DEM SPIEL", nach + 1)) << k;
        // No other announcement came between the panel and its press.
        EXPECT_GT(finde("--> SPIELANKUENDIGUNG JETZT!", nach), ende);
        frames.push_back(f);
        EXPECT_TRUE(std::filesystem::exists(lauf.bild("vor_" + std::to_string(f))));
        ab = ende;
    }
    EXPECT_LT(frames[0], frames[1]);
    EXPECT_LT(frames[1], frames[2]);
    // Then the pages: the round's results, and the one-match cup's winner (a cup has no
    // table: its entry passes without a page). They come by priority, so the winner page
    // comes first when the cup's winner is the club of the higher number. Each page waits
    // for a press that ends it, and the next page follows from the running day.
    struct Seite {
        const char* rein;
        const char* ende;
        const char* bild;
    };
    std::vector<Seite> seiten{{"--> ERGEBNISSE_NACH_SPIEL_REIN!", "--> SPIELANKUENDIGUNG ENDE3!", "ergebnisse"},
                              {"--> SIEGER_NACH_SPIEL_REIN!", "--> SPIELANKUENDIGUNG ENDE4!", "sieger"}};
    if (finde(seiten[1].rein, ab) < finde(seiten[0].rein, ab)) std::swap(seiten[0], seiten[1]);
    for (const Seite& s : seiten) {
        const size_t rein = finde(s.rein, ab);
        ASSERT_LT(rein, log.size()) << s.rein;
        // Built once: a page that is built again every frame holds the game without its click.
        EXPECT_GT(finde(s.rein, rein + 1), finde("JEDEN TAG", rein)) << s.rein;
        const size_t druck = klick_nach(rein, &f);
        ASSERT_LT(druck, log.size()) << s.rein;
        const size_t ende = finde(s.ende, rein);
        EXPECT_GT(ende, druck) << s.rein;
        EXPECT_LT(ende, finde("JEDEN TAG", rein)) << s.rein;
        behalten(lauf, f, s.bild);
        ab = ende;
    }
    // Then the days go on.
    EXPECT_LT(finde("JEDEN TAG", ab), log.size());
    std::printf("after-match panels before the presses of frames %d, %d, %d\n", frames[0], frames[1], frames[2]);
}

// The first match day (the Supercup, away): the greeting, the turn ended, the
// presentation; in the match, paused, a substitution queued in its window and the
// tactics window opened; then the fast button held to the final whistle, each panel and
// page pressed away, and the news of the following days answered.
std::string skript_spiel()
{
    std::string s = "76 capture gruss_supercup\n76 move 400 300\n80 click left\n100 move 745 582\n104 click left\n"
                    "156 move 400 300\n160 click left\n"
                    "230 move 194 582\n234 down left\n238 up left\n250 move 460 582\n254 down left\n258 up left\n"
                    "270 move 525 582\n274 down left\n278 up left\n290 move 450 382\n294 down left\n298 up left\n"
                    "306 move 450 174\n310 down left\n314 up left\n330 move 194 582\n334 down left\n338 up left\n"
                    "350 move 770 582\n354 down left\n540 up left\n550 move 400 300\n";
    for (int i = 0; i < 6; ++i) s += std::to_string(580 + 60 * i) + " click left\n";
    s += "930 move 689 420\n";
    for (int i = 0; i < 6; ++i) {
        const int f = 960 + 60 * i;
        s += std::to_string(f - 2) + " capture ok_" + std::to_string(f) + "\n" + std::to_string(f) + " click left\n";
    }
    return s + "1340 quit\n";
}

TEST(Ankuendigung_E2E, AWatchedMatchsPagesComeOnItsDayAndTheNextGreetingOnTheNextMatchsDay)
{
    Spiel_Skript lauf{"tessarol_ankuendigung_spiel"};
    lauf.umgebung = "TESSAROL_ANKUENDIGUNGEN=1 TESSAROL_SCHNELLSIMULATION=0 ";
    ASSERT_EQ(lauf.laufen(skript_spiel().c_str(), 1440), 0);

    const std::vector<std::string> log = zeilen(lauf.log());
    auto finde = [&](const std::string& anfang, size_t ab) { return erste(log, anfang, ab); };
    auto endet = [](const std::string& z, const std::string& ende) {
        return z.size() >= ende.size() && z.compare(z.size() - ende.size(), ende.size(), ende) == 0;
    };

    // The Supercup's greeting shows the clubs in the order of the match, home first.
    const size_t supercup = finde("SPIELTAG Supercup: ", 0);
    ASSERT_LT(supercup, log.size());
    const size_t gruss = finde("Vor dem Menue: ", supercup);
    ASSERT_LT(gruss, log.size());
    EXPECT_EQ(log[gruss].substr(std::strlen("Vor dem Menue: ")), log[supercup].substr(std::strlen("SPIELTAG Supercup: ")));

    // The substitution was queued in the match.
    EXPECT_LT(finde("EINSETZEN IM SPIEL: Wechsel vorgemerkt", gruss), log.size());
    // After the club's match is settled, every panel and page of it comes before the next day.
    const size_t abrechnung = finde("Bank: Verein ", gruss);
    ASSERT_LT(abrechnung, log.size());
    const size_t naechster_tag = finde("JEDEN TAG", abrechnung);
    ASSERT_LT(naechster_tag, log.size());
    int seiten = 0;
    for (size_t i = abrechnung; i < log.size(); ++i) {
        if (log[i].rfind("--> ", 0) != 0 || !endet(log[i], "_NACH_SPIEL_REIN!")) continue;
        ++seiten;
        EXPECT_LT(i, naechster_tag) << log[i] << " after the day moved on";
    }
    EXPECT_GE(seiten, 4) << "the goals, statistics and finance panels and the results";

    // The next greeting comes on the day of the club's next match, after the pages.
    const size_t naechster_gruss = finde("VOR DEM MENUE", abrechnung);
    ASSERT_LT(naechster_gruss, log.size());
    EXPECT_GT(naechster_gruss, naechster_tag);
    size_t tag = naechster_gruss;
    while (tag > 0 && log[tag].rfind("JEDEN TAG", 0) != 0) --tag;
    const size_t spieltag = finde("SPIELTAG ", tag);
    EXPECT_LT(spieltag, naechster_gruss) << "greeted on " << log[tag] << " without a match of the club";
    EXPECT_NE(log[spieltag].find("1. FC Drachloh 09"), std::string::npos) << log[spieltag];
}

} // namespace

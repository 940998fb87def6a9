// The files the start meets. Every file it reads of the game's data, each missing,
// empty, cut in half and with a run of its bytes flipped: the start ends with a message
// that names the file and exit code 1 and never gets as far as the game, or, for the
// settings cache that the game makes itself, builds it anew. Each case is a start for the
// one frame of the quick path that reads every file, in a work directory of its own; the
// cases run four at a time. What a killed run left behind goes with the next start; a
// damaged save chosen on the start screen is refused and the start screen stays.
#include "os/os_file.h"
#include "platform/io.h"
#include "season/news.h"
#include "temp_ordner.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string lesen(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void schreiben(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

enum class Schaden { Fehlt, Leer, Halb, Gekippt };

const char* name_von(Schaden s)
{
    switch (s) {
    case Schaden::Fehlt: return "fehlt";
    case Schaden::Leer: return "leer";
    case Schaden::Halb: return "halb";
    case Schaden::Gekippt: return "gekippt";
    }
    return "?";
}

// Damage as it happens to a file on disk: gone, emptied, cut off in the middle, or 64
// bytes in its middle turned to rubbish (every bit flipped).
void beschaedigen(const fs::path& p, Schaden s)
{
    if (s == Schaden::Fehlt) {
        fs::remove(p);
        return;
    }
    std::string b = lesen(p);
    if (s == Schaden::Leer) b.clear();
    if (s == Schaden::Halb) b.resize(b.size() / 2);
    if (s == Schaden::Gekippt)
        for (size_t i = b.size() / 2; i < b.size() / 2 + 64 && i < b.size(); ++i) b[i] = static_cast<char>(~b[i]);
    schreiben(p, b);
}

struct Lauf {
    int code = -1;
    std::string fehler; // standard error: the message boxes without a display
    std::string log;
};

// What every case starts from: the config files we ship, and the resource files and
// the music the build made, which every case links to.
struct Basis {
    Temp_Ordner ordner{"tessarol_startdateien"};
    fs::path config() const { return ordner.dir / "config"; }
    fs::path gebaut() const { return fs::path(TESSAROL_BINARY).parent_path() / "work"; }
    Basis()
    {
        fs::create_directories(config());
        for (const auto& e : fs::directory_iterator(TESSAROL_SOURCE_DIR "/data/config"))
            fs::copy_file(e.path(), config() / e.path().filename());
    }
};

// A case's own registry and work directory. The files a case leaves whole are links to
// the shared ones: the game replaces a file it writes by renaming a new one into place,
// so a link is never written through.
struct Fall_Ordner {
    Temp_Ordner ordner{"tessarol_startfall"};
    fs::path work() const { return ordner.dir / "work"; }
    fs::path config(const std::string& name) const { return work() / "config" / name; }

    Fall_Ordner(const Basis& b, const std::string& eigene)
    {
        fs::create_directories(work() / "config");
        fs::create_directories(ordner.dir / "home");
        for (const auto& e : fs::directory_iterator(b.config())) {
            const fs::path ziel = work() / "config" / e.path().filename();
            if (e.path().filename() == eigene)
                fs::copy_file(e.path(), ziel);
            else
                fs::create_hard_link(e.path(), ziel);
        }
        fs::create_directory_symlink(b.gebaut() / "resfile", work() / "resfile");
        fs::create_symlink(b.gebaut() / "background.wav", work() / "background.wav");
        schreiben(ordner.dir / "home" / "registry.ini",
                  "[Software\\Talwex\\Tessarol\\a_value]\nInstallation=TRUE\nWork_dir=" + work().string() + "\n");
    }

    // The game for one frame, the one that reads every file, on the quick path or up to
    // the start screen; or for more frames driven by an input script, whose captures go
    // to capture/.
    Lauf starten(bool schnell = true, int frames = 1, const std::string& skript = "") const
    {
        const fs::path& d = ordner.dir;
        std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY TESSAROL_VIDEO=null SDL_AUDIODRIVER=dummy ") +
                          (schnell ? "TESSAROL_SCHNELLSTART=1 " : "") + "TESSAROL_TICK=16 TESSAROL_SEED=1 TESSAROL_FRAMES=" +
                          std::to_string(frames) + " ";
        if (!skript.empty()) {
            schreiben(d / "skript.txt", skript);
            fs::create_directories(d / "capture");
            cmd += "TESSAROL_SCRIPT='" + (d / "skript.txt").string() + "' TESSAROL_CAPTURE='" + (d / "capture").string() +
                   "' TESSAROL_ANKUENDIGUNGEN=0 ";
        }
        cmd += "TESSAROL_HOME='" + (d / "home").string() + "' TESSAROL_LOG='" + (d / "log.txt").string() + "' '" +
               TESSAROL_BINARY "' -i 2>'" + (d / "stderr.txt").string() + "'";
        fs::remove(d / "log.txt");
        const int status = std::system(cmd.c_str());
        Lauf l;
        l.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        l.fehler = lesen(d / "stderr.txt");
        l.log = lesen(d / "log.txt");
        return l;
    }
    std::string bild(const char* name) const { return lesen(ordner.dir / "capture" / (std::string(name) + ".png")); }
};

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// The game got to its first turn on the data it read.
bool gestartet(const Lauf& l) { return enthaelt(l.log, "Spielstart: Schnellstart, Verein"); }

constexpr char CACHE_MARKE[] = "<!-BIN-!conf00>";

struct Fall {
    const char* datei;
    Schaden schaden;
    // The end of the sentence the message begins with the file's path; for a cut or
    // flipped file one of two, by where the damage fell. Empty: the start goes on.
    std::vector<std::string> grund;
};

} // namespace

TEST(Startdateien, EveryFileMissingEmptyCutOrFlippedEndsTheStartNamingItOrIsBuiltAnew)
{
    Basis basis;
    // Whole, the files start the game without a word, and the start writes the settings
    // cache that the cases below damage.
    std::string cache_ganz;
    {
        Fall_Ordner f(basis, "");
        const Lauf l = f.starten();
        ASSERT_EQ(l.code, 0) << l.fehler;
        ASSERT_TRUE(gestartet(l)) << l.log;
        EXPECT_EQ(l.fehler, "");
        cache_ganz = lesen(f.config("1_config.bin"));
        ASSERT_EQ(cache_ganz.rfind(CACHE_MARKE, 0), 0u);
        schreiben(basis.config() / "1_config.bin", cache_ganz);
    }

    const std::vector<std::string> kaputt = {"ist beschädigt", "ist unvollständig"};
    const std::vector<std::string> fehlt = {"fehlt oder kann nicht gelesen werden"};
    const std::vector<std::string> leer = {"ist leer"};
    std::vector<Fall> faelle;
    for (const char* d : {"1_text.cfg", "1_ereignis.cfg", "1_global.cfg", "1_team.cfg", "1_spieler.cfg",
                          "1_wettbewerb.cfg"}) {
        faelle.push_back({d, Schaden::Fehlt, fehlt});
        faelle.push_back({d, Schaden::Leer, leer});
        faelle.push_back({d, Schaden::Halb, kaputt});
        faelle.push_back({d, Schaden::Gekippt, kaputt});
    }
    // The names the competitions use after "#": without the file none of them is known,
    // with part of it some.
    const std::vector<std::string> namen = {"enthält nicht alle Namen, die die Wettbewerbe verwenden"};
    faelle.push_back({"1_wettbewerb_alias.cfg", Schaden::Fehlt, fehlt});
    faelle.push_back({"1_wettbewerb_alias.cfg", Schaden::Leer, namen});
    faelle.push_back({"1_wettbewerb_alias.cfg", Schaden::Halb, namen});
    faelle.push_back({"1_wettbewerb_alias.cfg", Schaden::Gekippt, namen});
    // The settings cache is the game's own copy of what the text files hold: whatever
    // became of it, the start builds the world from the texts and writes it anew.
    for (Schaden s : {Schaden::Fehlt, Schaden::Leer, Schaden::Halb, Schaden::Gekippt})
        faelle.push_back({"1_config.bin", s, {}});

    struct Ergebnis {
        Lauf lauf;
        std::string pfad, cache;
    };
    std::vector<Ergebnis> ergebnisse(faelle.size());
    std::atomic<size_t> naechster{0};
    auto arbeiter = [&] {
        for (size_t i; (i = naechster++) < faelle.size();) {
            Fall_Ordner f(basis, faelle[i].datei);
            beschaedigen(f.config(faelle[i].datei), faelle[i].schaden);
            ergebnisse[i].lauf = f.starten();
            ergebnisse[i].pfad = f.config(faelle[i].datei).string();
            ergebnisse[i].cache = lesen(f.config("1_config.bin"));
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(arbeiter);
    for (std::thread& t : threads) t.join();

    for (size_t i = 0; i < faelle.size(); ++i) {
        const Fall& fall = faelle[i];
        const Lauf& l = ergebnisse[i].lauf;
        SCOPED_TRACE(std::string(fall.datei) + " " + name_von(fall.schaden) + "\n" + l.fehler);
        if (fall.grund.empty()) {
            EXPECT_EQ(l.code, 0);
            EXPECT_TRUE(gestartet(l));
            EXPECT_EQ(ergebnisse[i].cache, cache_ganz);
            continue;
        }
        EXPECT_EQ(l.code, 1);
        EXPECT_FALSE(gestartet(l));
        // The first text file has its own words for "missing"; the rest share one.
        const bool texte_fehlen = std::string(fall.datei) == "1_text.cfg" && fall.schaden == Schaden::Fehlt;
        const std::string anfang = texte_fehlen ? "Die Bildschirmtexte \"" + ergebnisse[i].pfad + "\" fehlen"
                                                : "Die Datei \"" + ergebnisse[i].pfad + "\" ";
        EXPECT_TRUE(enthaelt(l.fehler, anfang));
        EXPECT_TRUE(enthaelt(l.fehler, "Das Programm wird beendet."));
        if (!texte_fehlen) {
            EXPECT_TRUE(std::any_of(fall.grund.begin(), fall.grund.end(),
                                    [&](const std::string& g) { return enthaelt(l.fehler, anfang + g); }));
        }
        // One message names the file; the few before it are the reader's own about the
        // lines it could not take, never one for every line that follows from the damage.
        size_t boxen = 0;
        for (size_t p = 0; (p = l.fehler.find("rror:", p)) != std::string::npos; ++p) ++boxen;
        EXPECT_LE(boxen, 7u);
    }
}

// A save that a crash cut off leaves its temporary file, and every run that was killed
// its news file. The next start takes both away, and leaves what another copy of the
// game, still running, is writing.
TEST(Startdateien, WhatAnInterruptedSaveAndAKilledRunLeftIsGoneAfterTheNextStart)
{
    Basis basis;
    Fall_Ordner f(basis, "");
    const fs::path spielstand = f.work() / "spielstand";
    fs::create_directories(spielstand);
    const std::string slot = (spielstand / "game_0.tsl").string();
    schreiben(slot, "der alte Spielstand");
    // Another copy of the game runs all along: it has its news file and is saving.
    News_Datei andere;
    ASSERT_TRUE(andere.oeffnen(f.work().c_str()));
    EXPECT_EQ(fs::path(andere.pfad()).filename(), "vz_tsl_000.nws");
    Os_Safe_File schreibt((spielstand / "game_1.tsl").string());
    ASSERT_TRUE(schreibt.ok());

    // A third copy is killed half way through its save, with its news file open.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        News_Datei news;
        FILE* datei = IO_Open_Write(slot.c_str());
        if (!datei || !news.oeffnen(f.work().c_str())) ::_exit(2);
        const std::string halb(700000, 'x');
        IO_Write(datei, halb.data(), halb.size());
        std::fflush(datei);
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    std::vector<fs::path> reste;
    for (const auto& e : fs::directory_iterator(spielstand))
        if (e.path() != slot && Os_Safe_File_Is_Temp(e.path().filename().c_str())) reste.push_back(e.path());
    ASSERT_EQ(reste.size(), 2u); // the killed copy's and the running one's
    ASSERT_TRUE(fs::exists(f.work() / "vz_tsl_001.nws"));

    const Lauf l = f.starten(false);
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_EQ(lesen(slot), "der alte Spielstand");
    // Of the temporary files only the running copy's is left.
    int uebrig = 0;
    for (const fs::path& r : reste) uebrig += fs::exists(r) ? 1 : 0;
    EXPECT_EQ(uebrig, 1);
    // The killed run's news file went at the start, the new run's own with its end.
    EXPECT_FALSE(fs::exists(f.work() / "vz_tsl_001.nws"));
    EXPECT_TRUE(fs::exists(andere.pfad()));
    ASSERT_TRUE(schreibt.write("neu", 3));
    EXPECT_TRUE(schreibt.commit());
    EXPECT_EQ(lesen(spielstand / "game_1.tsl"), "neu");
    andere.schliessen();
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(spielstand)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"game_0.tsl", "game_1.tsl"}));
}

// A save damaged past its head, chosen with "Spiel fortsetzen" on the start screen: the
// game tells the player and stays, and the start screen is as it was before, ready for a
// new game.
TEST(Startdateien, ADamagedSaveContinuedFromTheStartScreenIsRefusedAndTheStartScreenStays)
{
    Basis basis;
    Fall_Ordner f(basis, "");
    // A game saved at its first turn (the key K saves into the first slot, which then is
    // the one "Spiel fortsetzen" offers).
    Lauf l = f.starten(true, 30, "20 key K\n");
    ASSERT_EQ(l.code, 0) << l.fehler;
    const fs::path slot = f.work() / "spielstand" / "game_0.tsl";
    std::string bytes = lesen(slot);
    ASSERT_GT(bytes.size(), 10000u);
    beschaedigen(slot, Schaden::Gekippt);

    l = f.starten(false, 70,
                  "8 capture vorher\n"
                  "10 move 425 300\n"
                  "12 click left\n"
                  "30 capture meldung\n"
                  "31 move 688 422\n"
                  "33 click left\n"
                  "40 move 0 0\n"
                  "45 capture danach\n"
                  "50 move 425 214\n"
                  "52 click left\n"
                  "65 capture neues_spiel\n");
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_TRUE(enthaelt(l.log, "game_0.tsl' defekt!")) << l.log;
    EXPECT_FALSE(enthaelt(l.log, "Binaeren Spielstand geladen"));
    // The game ran on to the end of the script.
    EXPECT_TRUE(enthaelt(l.log, "Eingabe 52: Knopf 1 425 214")) << l.log;
    const std::string vorher = f.bild("vorher"), meldung = f.bild("meldung"), danach = f.bild("danach");
    ASSERT_FALSE(vorher.empty());
    EXPECT_NE(meldung, vorher);
    EXPECT_EQ(danach, vorher);
    EXPECT_NE(f.bild("neues_spiel"), vorher);
    EXPECT_EQ(lesen(slot).size(), bytes.size());
}

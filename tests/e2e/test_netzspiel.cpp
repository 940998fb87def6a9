// Two copies of the play command's game on loopback, each with its own home and work
// directory, a null display, the virtual clock and an input script: the server's manager
// comes through the wizard with 1. FC Drachloh 09, the client joins through the start
// screen (network on, "join", the address typed) and takes a club of the same league. The
// client must hold the server's world (its club in its league, a squad with every
// position, the server's day). Every match the copies do not show is simulated at its
// kick-off. The copies wait for each other through files this test makes when a log shows
// that the other side got there; every wait has a generous limit and nothing depends on
// how fast a copy runs.
#include "net/netz_welt.h"
#include "platform/rle.h"
#include "spiel_skript.h"
#include "transport/fernaufruf.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

// The row of SG Blauswede in the client's club list, rolled on by the wheel.
#define CLIENT_ZEILE_Y "342"

namespace {

// A game port (TESSAROL_PORT) whose TCP port nobody listens on now.
int freier_port()
{
    for (int i = 0; i < 100; ++i) {
        const int port = freier_game_port();
        if (port >= 1024) return port;
    }
    return 0;
}

// One copy of the game: prepared into its own folder, started in its own process group.
struct Kopie {
    fs::path dir;
    pid_t pid = -1;
    int status = -1;
    // TESSAROL_SCHNELLSIMULATION: 2 shows a match of two human managers' clubs in lock-step.
    std::string schnell = "2";

    // Prepares the registry and the work directory and starts the game, both in the
    // copy's own process, so that two copies prepare side by side.
    bool starten(const std::string& skript, int port)
    {
        // The frame limit only ends a copy that a killed test run left behind: idle under the
        // virtual clock a copy runs thousands of frames a second, and the test's own limits
        // are what bound a run.
        fs::create_directories(dir / "capture");
        fs::create_directories(dir / "home");
        std::ofstream(dir / "script.txt") << skript;
        const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
        const std::string umgebung = "TESSAROL_HOME='" + (dir / "home").string() + "' TESSAROL_WORK='" + (dir / "work").string() + "' ";
        const std::string cmd = umgebung + "bash '" TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" + build +
                                "' >/dev/null && exec env " + umgebung +
                                "TESSAROL_ANKUENDIGUNGEN=0 TESSAROL_SCHNELLSIMULATION=" + schnell + " TESSAROL_PORT=" + std::to_string(port) +
                                " TESSAROL_VIDEO=null TESSAROL_TICK=16 TESSAROL_SEED=1 TESSAROL_FRAMES=20000000 TESSAROL_SCRIPT='" +
                                (dir / "script.txt").string() + "' TESSAROL_CAPTURE='" + (dir / "capture").string() +
                                "' TESSAROL_LOG='" + (dir / "log.txt").string() + "' SDL_AUDIODRIVER=dummy '" TESSAROL_BINARY
                                "' -i >'" + (dir / "out.txt").string() + "' 2>&1";
        pid = ::fork();
        if (pid == 0) {
            ::setpgid(0, 0);
            ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return pid > 0;
    }
    bool laeuft()
    {
        if (pid <= 0) return false;
        if (::waitpid(pid, &status, WNOHANG) == pid) pid = -1;
        return pid > 0;
    }
    void abbrechen()
    {
        if (pid <= 0) return;
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        pid = -1;
    }
    int exit_code() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
    std::string log() const { return Datei_Inhalt(dir / "log.txt"); }
};

// The server: network on (this computer is the server), a new game for one manager;
// then what `weiter` says.
std::string server_skript(const char* weiter)
{
    return "# the server's manager through the wizard\n"
           "2 move 390 536\n4 click left\n8 move 425 214\n10 click left\n14 move 759 519\n16 click left\n"
           "20 move 600 320\n22 click left\n26 text Server Chef\n42 key Enter\n46 move 472 215\n48 click left\n"
           "52 move 600 206\n54 click left\n58 move 600 206\n60 click left\n64 move 759 519\n66 click left\n"
           "71 move 110 425\n73 click left\n100 capture shell\n" +
           std::string(weiter);
}

// The client: network on, switched to joining, the address typed; once the server is
// up, "join", the first nation; then the lines given, their frames counted from there.
template <size_t N>
std::string client_skript(const char* const (&rest)[N])
{
    std::string s = "# the client joins through the start screen\n"
                    "2 move 390 536\n4 click left\n8 move 390 502\n10 click left\n14 move 270 460\n16 click left\n";
    int f = 20;
    for (int i = 0; i < 11; ++i, f += 3) s += std::to_string(f) + " key Backspace\n";
    s += std::to_string(f) + " text 127.0.0.1\n";
    s += std::to_string(f + 14) + " key Enter\n";
    s += std::to_string(f + 18) + " waitfor @/server_da\n";
    for (const char* zeile : rest) {
        const std::string z = zeile;
        const size_t leer = z.find(' ');
        s += std::to_string(f + std::stoi(z.substr(0, leer))) + z.substr(leer) + "\n";
    }
    return s;
}

std::string mit_ordner(std::string skript, const fs::path& dir)
{
    for (size_t p; (p = skript.find("@/")) != std::string::npos;) skript.replace(p, 1, dir.string());
    return skript;
}

size_t zaehlen(const std::string& text, const std::regex& muster, size_t ab = 0)
{
    if (ab >= text.size()) return 0;
    return static_cast<size_t>(std::distance(std::sregex_iterator(text.begin() + static_cast<std::ptrdiff_t>(ab), text.end(), muster),
                                             std::sregex_iterator()));
}

// The last line in a log from the text on (some lines follow others' text without a break).
std::string letzte_zeile(const std::string& log, const std::string& anfang)
{
    const size_t p = log.rfind(anfang);
    return p == std::string::npos ? std::string() : log.substr(p, log.find('\n', p) - p);
}

// The hand at one copy's mouse: it answers what the copy's log shows, each thing once,
// by feeding the copy's script the next few lines. A message box is closed (its only
// button, or "Nein" of a question, sits at the same place), and clicked again while it
// stays open; while turns are wanted, a turn button that offers the match ("Zum Spiel")
// is clicked, also again after a box that came in its way; the first turn sets the
// automatic line-up; a match view that opens is sped up by its toggle. (Some lines follow
// others' text without a break, so they are looked for anywhere in the log.)
struct Hand {
    Hand(Kopie& k, fs::path d, std::string n) : kopie(k), dir(std::move(d)), name(std::move(n)) {}
    Kopie& kopie;
    fs::path dir;
    std::string name;
    int stuecke = 0;
    size_t meldungen = 0, ansichten = 0, knoepfe = 0, box_klicks = 0, automatik_klicks = 0;
    // Clicks at a box that the log still counts as open, since its last answer; a box that
    // takes none of many was taken away without its answer, and the test says so.
    size_t antworten = 0, ohne_antwort = 0;
    std::string fehler;

    void fuettern(const std::string& zeilen)
    {
        const fs::path datei = dir / (name + "_" + std::to_string(stuecke));
        const fs::path naechste = dir / (name + "_" + std::to_string(stuecke + 1));
        {
            std::ofstream(dir / "neu.tmp") << zeilen << "30 feed " << naechste.string() << "\n";
        }
        fs::rename(dir / "neu.tmp", datei);
        ++stuecke;
    }
    // The first turn's end sets the automatic line-up; a click on it that a box took
    // instead (the log shows the click but no automatic line-up) is made again, one that
    // has not been played yet is not doubled.
    std::string zug_beenden(const std::string& log)
    {
        static const std::regex automatik_klick("Eingabe \\d+: Knopf los 1 97 450\n");
        std::string z;
        if (log.find("Aufstellung Automatik: Verein ") == std::string::npos && zaehlen(log, automatik_klick) >= automatik_klicks) {
            z = "10 move 97 450\n12 click left\n";
            ++automatik_klicks;
        }
        return z + "16 move 745 582\n18 click left\n";
    }
    // One look at the log; zuege: whether turns may still be ended.
    void schauen(bool zuege)
    {
        static const std::regex meldung("Meldung: "), meldung_irgendwo("Meldung: "), beantwortet("Meldung beantwortet: "),
            ansicht("Spielansicht_Animationen_Laden"), knopf("Zugknopf: Zum Spiel"), nach_klick("\nEingabe \\d+: Maus 687 421\n");
        const std::string log = kopie.log();
        const size_t erster_zug = log.find("Zug: Team ");
        if (erster_zug == std::string::npos) return;
        const size_t m = zaehlen(log, meldung, erster_zug), a = zaehlen(log, ansicht, erster_zug),
                     k = zaehlen(log, knopf, erster_zug);
        const size_t beantwortet_bisher = zaehlen(log, beantwortet);
        const bool box_offen = zaehlen(log, meldung_irgendwo) > beantwortet_bisher;
        if (beantwortet_bisher > antworten) {
            antworten = beantwortet_bisher;
            ohne_antwort = 0;
        }
        const size_t letzter_knopf = log.rfind("Zugknopf: ");
        const bool knopf_an = letzter_knopf != std::string::npos && log.compare(letzter_knopf, 19, "Zugknopf: Zum Spiel") == 0;
        // A box click is followed, 18 frames on, by a move that only shows that the copy got
        // there: a box still open by then did not take the click (it came while the day's
        // matches were worked through) and is clicked again.
        const std::string box_klick = "0 move 688 421\n2 click left\n";
        const std::string nachweis = "20 move 687 421\n";
        if (m > meldungen) {
            meldungen = m;
            ++box_klicks;
            const bool auch_zug = zuege && knopf_an;
            if (auch_zug) knoepfe = k;
            fuettern(box_klick + (auch_zug ? zug_beenden(log) : std::string()) + nachweis);
        } else if (box_offen && box_klicks > 0 && zaehlen(log, nach_klick, erster_zug) >= box_klicks) {
            if (++ohne_antwort > 30) {
                fehler = name + ": a message box took none of 30 clicks: it left without its answer (" +
                         letzte_zeile(log, "Meldung: ") + ")";
                return;
            }
            ++box_klicks;
            fuettern(box_klick + nachweis);
        } else if (a > ansichten) {
            ansichten = a;
            fuettern("0 move 250 580\n10 click left\n");
        } else if (k > knoepfe && zuege) {
            knoepfe = k;
            fuettern(zug_beenden(log));
        }
    }
};

// The date "d.m.yyyy" in a line, or nothing.
std::string datum(const std::string& zeile)
{
    std::smatch m;
    return std::regex_search(zeile, m, std::regex("\\d+\\.\\d+\\.\\d{4}")) ? m[0].str() : std::string();
}

// The rows of the last table of a league in a log after the given header.
std::string tabelle(const std::string& log, const std::string& kopf)
{
    const size_t p = log.rfind("\n" + kopf);
    if (p == std::string::npos) return {};
    std::string zeilen;
    static const std::regex zeile("^ ?\\d+\\.\\(.*\\) +(?:\\^ub)?(.*?)(?:\\^ue)? {2,}(\\d+) +(\\d+): *(\\d+)$");
    std::istringstream in(log.substr(log.find('\n', p + 1) + 1));
    std::smatch m;
    for (std::string z; std::getline(in, z);) {
        if (z.empty()) continue;
        if (!std::regex_match(z, m, zeile)) break;
        zeilen += m[1].str() + " " + m[2].str() + " " + m[3].str() + ":" + m[4].str() + "\n";
    }
    return zeilen;
}

// Two copies side by side, each waiting as long as the copies it needs run, all within one
// limit. A failed run keeps both copies' folders (logs, scripts, frames) for a look.
struct Netzspiel_E2E : ::testing::Test {
    Temp_Ordner ordner{"tessarol_netzspiel"};
    const fs::path dir = ordner.dir;
    Kopie server{dir / "server"}, client{dir / "client"}, zweiter{dir / "client2"};
    std::chrono::steady_clock::time_point beginn = std::chrono::steady_clock::now();
    int port = 0;

    void TearDown() override
    {
        zweiter.abbrechen();
        client.abbrechen();
        server.abbrechen();
        if (!HasFailure()) return;
        std::cerr << "the copies' folders are kept in " << dir.string() << "\n";
        ordner.dir.clear();
    }
    bool starten(const std::string& server_skript, const std::string& client_skript)
    {
        port = freier_port();
        return port > 0 && server.starten(mit_ordner(server_skript, dir), port) &&
               client.starten(mit_ordner(client_skript, dir), port);
    }
    template <class F>
    bool warten(const char* was, F erreicht, bool client_noetig = true)
    {
        while (!erreicht()) {
            const bool abgelaufen = std::chrono::steady_clock::now() - beginn > std::chrono::seconds(900);
            const bool server_weg = !server.laeuft(), client_weg = client_noetig && !client.laeuft();
            if (abgelaufen || server_weg || client_weg) {
                const std::string sl = server.log(), cl = client.log();
                const std::string grund = abgelaufen ? " in time"
                                          : server_weg ? ": the server ended (exit code " + std::to_string(server.exit_code()) + ")"
                                                       : ": the client ended (exit code " + std::to_string(client.exit_code()) + ")";
                ADD_FAILURE() << "no " << was << grund << "\n--- server:\n"
                              << sl.substr(sl.size() > 2500 ? sl.size() - 2500 : 0) << "\n--- client:\n"
                              << cl.substr(cl.size() > 2500 ? cl.size() - 2500 : 0);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    }
    auto im_log(const Kopie& k, const char* text)
    {
        return [&k, text] { return k.log().find(text) != std::string::npos; };
    }
    // The client leaves first (a server that goes first ends its clients' games), then the
    // server; both must end by themselves with code 0.
    void beenden(const std::function<void()>& client_ende, const std::function<void()>& server_ende, bool& ok)
    {
        client_ende();
        ok = ok && warten("client's end", [&] { return !client.laeuft(); }, false);
        server_ende();
        for (const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(60);
             server.laeuft() && std::chrono::steady_clock::now() < bis;)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        client.abbrechen();
        server.abbrechen();
        EXPECT_EQ(client.exit_code(), 0) << Datei_Inhalt(client.dir / "out.txt");
        EXPECT_EQ(server.exit_code(), 0) << Datei_Inhalt(server.dir / "out.txt");
    }

    // The server: its own manager, every other club waiting for a client; the client's
    // binding of its club. The client's world: its club in the server's first league with
    // its 18 clubs, a squad with goalkeepers, defenders, midfielders and forwards, and the
    // day the server had reached when the client took its club (or a later one up to the
    // first match day, where the server waits for its manager); its line-up made.
    void welt_pruefen(const std::string& s, const std::string& c, int verein)
    {
        const std::string v = std::to_string(verein);
        EXPECT_NE(s.find("Spielstart: 1 Manager, Schwierigkeit 2, erster Verein 40"), std::string::npos);
        EXPECT_NE(s.find("Spielstart: 191 Vereine warten auf einen Client"), std::string::npos);
        const size_t bindung = s.find("Set_User_Active: Verein " + v + " an Verbindung");
        ASSERT_NE(bindung, std::string::npos) << s.substr(s.size() > 3000 ? s.size() - 3000 : 0);
        EXPECT_EQ(s.find("vor der Anmeldung abgelehnt", bindung), std::string::npos);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(c, m, std::regex("Netzspiel: Welt vom Server: (\\d+)\\.(\\d+)\\.2009, Verein " + v +
                                                        " Liga 50 mit 18 Vereinen, Kader TW (\\d+) AB (\\d+) MF (\\d+) ST (\\d+)")))
            << c.substr(0, 4000);
        for (int i = 3; i <= 6; ++i) EXPECT_GT(std::stoi(m[i]), 0) << m[0];
        const int tag = std::stoi(m[1]), monat = std::stoi(m[2]);
        EXPECT_EQ(monat, 7) << m[0];
        int server_tag = 3;
        const std::regex jeden_tag("JEDEN TAG [A-Za-z]+, (\\d+)\\.7\\.2009");
        for (auto it = std::sregex_iterator(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(bindung), jeden_tag);
             it != std::sregex_iterator(); ++it)
            server_tag = std::stoi((*it)[1]);
        EXPECT_GE(tag, server_tag) << m[0];
        EXPECT_LE(tag, 25) << m[0];
        const size_t abgelehnt = c.find("abgelehnt");
        EXPECT_EQ(abgelehnt, std::string::npos) << c.substr(abgelehnt > 200 ? abgelehnt - 200 : 0, 400);
        EXPECT_NE(c.find("Aufstellung Automatik: Verein " + v), std::string::npos);
    }
    // The one match both copies showed ended on both with one final whistle, at the same
    // minute and with the same score, after a whole match: its ninety minutes at least (a
    // whistle at half-time or earlier is no end).
    static void abpfiff_pruefen(const std::string& s, const std::string& c)
    {
        static const std::regex abpfiff("ABPFIFF: (\\d+)\\. Minute, \\d+:\\d+");
        EXPECT_EQ(zaehlen(s, abpfiff), 1u);
        EXPECT_EQ(zaehlen(c, abpfiff), 1u);
        const std::string zeile = letzte_zeile(s, "ABPFIFF: ");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(zeile, m, abpfiff)) << zeile;
        EXPECT_GE(std::stoi(m[1]), 90) << zeile;
        EXPECT_EQ(letzte_zeile(c, "ABPFIFF: "), zeile);
    }
    void bilder_pruefen(std::initializer_list<const char*> bilder)
    {
        for (const char* bild : bilder) {
            EXPECT_TRUE(fs::exists(client.dir / "capture" / (std::string(bild) + ".png"))) << bild;
            EXPECT_TRUE(fs::exists(server.dir / "capture" / (std::string(bild) + ".png"))) << bild;
        }
    }
};

// The client takes TuS Ruhmborn. Both managers end their turn, the server's first, and
// watch their first match day, the Supercup between their clubs, in the full engine in
// lock-step; both copies must end the match at the same minute with the same score.
TEST_F(Netzspiel_E2E, AClientJoinsHoldsTheServersWorldAndBothWatchTheirFirstMatchInLockStep)
{
    const char* const server_weiter = "# once the client has its turn: any message closed, automatic line-up, turn ended\n"
                                      "110 waitfor @/client_da\n111 click right\n112 move 97 450\n114 click left\n"
                                      "118 move 745 582\n120 click left\n"
                                      "# the match: the fast button held\n"
                                      "130 waitfor @/spiel_server\n132 move 770 582\n134 down left\n140 capture spiel\n"
                                      "150 waitfor @/ende_server\n152 up left\n154 quit\n";
    // TuS Ruhmborn, yes; in its shell, once the server's manager has ended his turn, that
    // message closed, the automatic line-up and the turn ended; the match with the fast
    // button held.
    const char* const client_weiter[] = {
        "20 move 425 214",  "22 click left",    "31 move 600 206",  "33 click left",      "41 move 600 376",
        "43 click left",    "51 move 110 425",  "53 click left",    "80 capture shell",   "90 waitfor @/client_zug",
        "91 click right",   "95 move 97 450",   "97 click left",    "101 move 745 582",   "103 click left",
        "110 waitfor @/spiel_client", "112 move 770 582", "114 down left", "120 capture spiel", "130 waitfor @/ende_client",
        "132 up left",      "134 quit"};
    ASSERT_TRUE(starten(server_skript(server_weiter), client_skript(client_weiter)));
    auto datei = [&](const char* name) { std::ofstream(dir / name); };
    bool ok = warten("server game", im_log(server, "Spielstart: 1 Manager"));
    if (ok) datei("server_da");
    ok = ok && warten("client's turn", im_log(client, "Zug: Team 45"));
    if (ok) datei("client_da");
    ok = ok && warten("the server manager's news on the client",
                      [&] { return std::regex_search(client.log(), std::regex("NEWS \\d+ gezeigt")); });
    if (ok) datei("client_zug");
    ok = ok && warten("the match on the server", im_log(server, "Spielansicht_Animationen_Laden"));
    if (ok) datei("spiel_server");
    ok = ok && warten("the match on the client", im_log(client, "Spielansicht_Animationen_Laden"));
    if (ok) datei("spiel_client");
    ok = ok && warten("the Supercup's winner", im_log(server, "SIEGER Supercup"));
    // The final whistle on both copies, whether the players walked off or the time ran out
    // (a period that does not find its whistle ends five minutes after its time).
    ok = ok && warten("the final whistle on the server", im_log(server, "ABPFIFF: "));
    ok = ok && warten("the final whistle on the client", im_log(client, "ABPFIFF: "));
    // The client goes on to its next turn by itself (it may leave the match a little after
    // the whistle line, so the test waits for it before it ends).
    ok = ok && warten("the client's next turn after the match", [&] {
             const std::string c = client.log();
             const size_t abpfiff = c.rfind("ABPFIFF: ");
             return abpfiff != std::string::npos && c.find("Aufstellung Oeffnen: Verein 45", abpfiff) != std::string::npos;
         });
    beenden([&] { datei("ende_client"); }, [&] { datei("ende_server"); }, ok);
    ASSERT_TRUE(ok);

    const std::string s = server.log(), c = client.log();
    welt_pruefen(s, c, 45);
    // Both managers' turns, each seen on the other copy.
    EXPECT_TRUE(std::regex_search(s, std::regex("NEWS \\d+ von 45 .*Client \\(TuS Ruhmborn\\) hat seinen Zug beendet")));
    EXPECT_NE(c.find("Server Chef (1. FC Drachloh 09) hat seinen Zug beendet"), std::string::npos);
    // The match in lock-step: the client reported its minutes, both copies blew the final
    // whistle once, at the same minute with the same score, after a whole match (a copy
    // that lost the step on the way fetched the record anew), and the client went on to
    // its next turn.
    EXPECT_NE(s.find("SPIELTAG Supercup: 1. FC Drachloh 09 - TuS Ruhmborn"), std::string::npos);
    EXPECT_NE(c.find("SEND-MIN_SIGNAL"), std::string::npos);
    abpfiff_pruefen(s, c);
    EXPECT_NE(c.find("Aufstellung Oeffnen: Verein 45", c.rfind("ABPFIFF: ")), std::string::npos);
    bilder_pruefen({"shell", "spiel"});
}

// The client takes SG Blauswede, so that league day 1 (1. FC Drachloh 09 - SG Blauswede)
// is the match both watch in lock-step, and the Supercup is the server's against a
// computer club. After the join both copies are played by the hand that reads their logs,
// for three league days. Afterwards both must hold the same table and the same day, and
// the server's operator was asked for nothing but his own club.
TEST_F(Netzspiel_E2E, TwoManagersPlayThreeLeagueDaysOverTheNetworkOneOfThemInLockStep)
{
    // SG Blauswede: the club list rolled on by six wheel notches, its row clicked, yes.
    const char* const client_weiter[] = {"20 move 425 214",   "22 click left",     "31 move 600 206",   "33 click left",
                                         "41 move 600 300",   "43 wheel towards",  "83 wheel towards",  "123 wheel towards",
                                         "163 wheel towards", "203 wheel towards", "243 wheel towards", "283 capture vereine",
                                         ("285 move 600 " CLIENT_ZEILE_Y), "287 click left", "295 move 110 425", "297 click left",
                                         "320 capture shell", "330 feed @/client_0"};
    ASSERT_TRUE(starten(server_skript("110 feed @/server_0\n"), client_skript(client_weiter)));
    bool ok = warten("server game", im_log(server, "Spielstart: 1 Manager"));
    if (ok) std::ofstream(dir / "server_da");
    // The server's manager stands in his first turn (the Supercup day); he waits for the
    // client, or the league would begin without it.
    ok = ok && warten("client's turn", im_log(client, "Zug: Team 51"));

    // Both copies are played until the server has the league's third table; no turn is
    // ended after that, so the days stand still at the next turn of either manager. Then
    // the client must hold the server's day, and its table taken on that day.
    Hand s_hand{server, dir, "server"}, c_hand{client, dir, "client"};
    const std::string liga_kopf = "Tabelle Erste Liga";
    auto steht_im_zug = [](const std::string& log, size_t ab) {
        const size_t k = log.rfind("Zugknopf: ");
        return k != std::string::npos && k > ab && log.compare(k, 19, "Zugknopf: Zum Spiel") == 0;
    };
    ok = ok && warten("three league days on both copies", [&] {
             const std::string cl = client.log(), sl = server.log();
             const size_t dritte = sl.find("\n" + liga_kopf + ", 3.Spieltag");
             const bool zuege = dritte == std::string::npos;
             c_hand.schauen(zuege);
             s_hand.schauen(zuege);
             if (!c_hand.fehler.empty() || !s_hand.fehler.empty()) return true;
             if (zuege) return false;
             const size_t tag_client = cl.rfind("\nNetzspiel: Tag vom Server: ");
             const std::string tag = datum(letzte_zeile(sl, "JEDEN TAG "));
             const std::string t = tabelle(cl, liga_kopf + "\n");
             return (steht_im_zug(sl, dritte) || steht_im_zug(cl, tag_client)) && !tag.empty() &&
                    datum(letzte_zeile(cl, "Netzspiel: Tag vom Server: ")) == tag &&
                    cl.rfind("\n" + liga_kopf + "\n") > tag_client && std::count(t.begin(), t.end(), '\n') == 18;
         });
    for (const Hand* h : {&c_hand, &s_hand})
        if (!h->fehler.empty()) {
            const std::string l = h->kopie.log();
            ADD_FAILURE() << h->fehler << "\n--- " << h->name << ":\n" << l.substr(l.size() > 2500 ? l.size() - 2500 : 0);
            ok = false;
        }
    beenden([&] { c_hand.fuettern("0 quit\n"); }, [&] { s_hand.fuettern("0 quit\n"); }, ok);
    ASSERT_TRUE(ok);

    const std::string s = server.log(), c = client.log();
    welt_pruefen(s, c, 51);
    // The server's operator was asked only for his own club: every turn, every box and
    // every end of a turn on the server names club 40, or the client's club for the
    // client's own turns.
    const std::regex zug("Zug: Team (-?\\d+)"), meldung("Meldung: .*, Verein (-?\\d+)"),
        zug_ende("NEWS \\d+ von (-?\\d+) .*hat seinen Zug beendet");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), zug); it != std::sregex_iterator(); ++it)
        EXPECT_EQ((*it)[1], "40") << (*it)[0];
    const size_t erster_zug = s.find("Zug: Team ");
    ASSERT_NE(erster_zug, std::string::npos);
    for (auto it = std::sregex_iterator(s.begin() + static_cast<std::ptrdiff_t>(erster_zug), s.end(), meldung);
         it != std::sregex_iterator(); ++it)
        EXPECT_EQ((*it)[1], "40") << (*it)[0];
    int zuege_server = 0, zuege_client = 0;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), zug_ende); it != std::sregex_iterator(); ++it) {
        const std::string von = (*it)[1];
        EXPECT_TRUE(von == "40" || von == "51") << (*it)[0];
        zuege_server += von == "40";
        zuege_client += von == "51";
    }
    // The Supercup and three league days for the server's club, three league days for the client's.
    EXPECT_GE(zuege_server, 4);
    EXPECT_GE(zuege_client, 3);

    // The first league day, 1. FC Drachloh 09 - SG Blauswede, both copies showed in the
    // engine in lock-step: the client reported its minutes, both walked off at the same
    // minute with the same score after a whole match. The Supercup against a computer
    // club was played at its kick-off, so this is the only match either copy showed.
    EXPECT_NE(s.find("SPIELTAG Erste Liga: 1. FC Drachloh 09 - SG Blauswede"), std::string::npos);
    EXPECT_NE(s.find("SIEGER Supercup"), std::string::npos);
    EXPECT_NE(c.find("SEND-MIN_SIGNAL"), std::string::npos);
    EXPECT_EQ(zaehlen(s, std::regex("Spielansicht_Animationen_Laden")), 1u);
    EXPECT_EQ(zaehlen(c, std::regex("Spielansicht_Animationen_Laden")), 1u);
    abpfiff_pruefen(s, c);

    // Afterwards both copies hold the same table of the league after three days (places,
    // points, goals: the results behind it) and the same day. The client is closed first:
    // from then on its club goes as a computer club and the server's days run on without
    // it, so the server's day is the one it stood at when the client left.
    const std::string tabelle_server = tabelle(s, liga_kopf + ", 3.Spieltag"), tabelle_client = tabelle(c, liga_kopf + "\n");
    EXPECT_EQ(std::count(tabelle_server.begin(), tabelle_server.end(), '\n'), 18) << tabelle_server;
    EXPECT_EQ(tabelle_client, tabelle_server);
    const size_t client_weg = s.find("Netzspiel: Client (Verein 51) hat das Spiel verlassen");
    EXPECT_EQ(datum(letzte_zeile(c, "Netzspiel: Tag vom Server: ")), datum(letzte_zeile(s.substr(0, client_weg), "JEDEN TAG ")));
    bilder_pruefen({"shell"});
}

// The client takes TuS Ruhmborn and has its turn; the server's manager ends his, and the
// client's copy is killed before the Supercup between their clubs kicks off. The server's
// day goes on by itself: the Supercup is played (the client's club as a computer club),
// the server's manager is told who left, and a new client takes the club again.
TEST_F(Netzspiel_E2E, AClientKilledBeforeItsKickOffHoldsNothingAndItsClubIsFreeAgain)
{
    const char* const server_weiter = "# once the client has its turn: any message closed, automatic line-up, turn ended\n"
                                      "110 waitfor @/client_da\n111 click right\n112 move 97 450\n114 click left\n"
                                      "118 move 745 582\n120 click left\n"
                                      "150 waitfor @/ende_server\n154 quit\n";
    const char* const client_weiter[] = {"20 move 425 214", "22 click left",  "31 move 600 206",  "33 click left",
                                         "41 move 600 376", "43 click left",  "51 move 110 425",  "53 click left",
                                         "90 waitfor @/ende_client", "94 quit"};
    const std::string client_text = client_skript(client_weiter);
    ASSERT_TRUE(starten(server_skript(server_weiter), client_text));
    bool ok = warten("server game", im_log(server, "Spielstart: 1 Manager"));
    if (ok) std::ofstream(dir / "server_da");
    ok = ok && warten("client's turn", im_log(client, "Zug: Team 45"));
    if (ok) std::ofstream(dir / "client_da");
    ok = ok && warten("the server manager's turn end",
                      [&] { return std::regex_search(server.log(), std::regex("NEWS \\d+ von 40 .*hat seinen Zug beendet")); });
    // The client goes without a word, before its club's match kicks off.
    client.abbrechen();
    ok = ok && warten("the server seeing the client go", im_log(server, "(Verein 45) hat das Spiel verlassen"), false);
    ok = ok && warten("the Supercup's winner", im_log(server, "SIEGER Supercup"), false);
    // A new client joins (a copy of its own) and takes the same club.
    ok = ok && zweiter.starten(mit_ordner(client_text, dir), port);
    ok = ok && warten("the new client's turn", [&] {
             return zweiter.log().find("Zug: Team 45") != std::string::npos || !zweiter.laeuft();
         }, false);
    std::ofstream(dir / "ende_client");
    for (const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         zweiter.laeuft() && std::chrono::steady_clock::now() < bis;)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::ofstream(dir / "ende_server");
    for (const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         server.laeuft() && std::chrono::steady_clock::now() < bis;)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    zweiter.abbrechen();
    server.abbrechen();
    ASSERT_TRUE(ok);
    const std::string s = server.log(), z = zweiter.log();
    EXPECT_NE(z.find("Zug: Team 45"), std::string::npos) << z.substr(z.size() > 3000 ? z.size() - 3000 : 0);
    EXPECT_EQ(zaehlen(s, std::regex("Set_User_Active: Verein 45 an Verbindung")), 2u);
    EXPECT_NE(s.find("Verein 45 wieder frei"), std::string::npos);
    // The server's manager is told who left.
    EXPECT_TRUE(std::regex_search(s, std::regex("NEWS \\d+ von 45 .*hat das Spiel verlassen")));
    EXPECT_EQ(zweiter.exit_code(), 0) << Datei_Inhalt(zweiter.dir / "out.txt");
    EXPECT_EQ(server.exit_code(), 0) << Datei_Inhalt(server.dir / "out.txt");
}

// A machine that bound TuS Ruhmborn without ever ending a turn, and asks the server
// something new every few seconds, so that it never looks idle. The server's manager sets a
// turn clock of one minute in the options; the client takes SG Blauswede. Every match is
// simulated at its kick-off. On the Supercup day (1. FC Drachloh 09 - TuS Ruhmborn) the
// server's manager waits for the machine, on league day 1 both managers do, and each sees
// whom: "Sperrer (TuS Ruhmborn)". Each day the server ends the machine's turn once it has
// waited the turn clock and the minute the client's own clock is given, tells every manager,
// and the day goes on.
TEST_F(Netzspiel_E2E, ANetworkManagerWhoNeverEndsHisTurnHoldsTheDayNoLongerThanTheTurnClock)
{
    // The options: "X Minuten Bedenkzeit je Zug" once clicked (one minute), the panel closed.
    const char* const server_weiter = "110 waitfor @/gebunden\n111 click right\n112 move 620 585\n140 move 620 557\n"
                                      "144 click left\n160 move 300 220\n162 click left\n170 capture optionen\n"
                                      "172 move 724 478\n174 click left\n180 feed @/server_0\n";
    const char* const client_weiter[] = {"20 move 425 214",   "22 click left",     "31 move 600 206",   "33 click left",
                                         "41 move 600 300",   "43 wheel towards",  "83 wheel towards",  "123 wheel towards",
                                         "163 wheel towards", "203 wheel towards", "243 wheel towards",
                                         ("285 move 600 " CLIENT_ZEILE_Y), "287 click left", "295 move 110 425", "297 click left",
                                         "320 capture shell", "330 feed @/client_0"};
    server.schnell = client.schnell = "1";
    ASSERT_TRUE(starten(server_skript(server_weiter), client_skript(client_weiter)));
    bool ok = warten("server game", im_log(server, "Spielstart: 1 Manager"));
    if (ok) std::ofstream(dir / "server_da");
    // The machine, from another address of this computer.
    Roh sperrer;
    ok = ok && sperrer.verbinden(port, 5) && roh_binden(sperrer, 45, "Sperrer");
    EXPECT_TRUE(ok) << "the machine binds TuS Ruhmborn";
    ok = ok && warten("client's turn", im_log(client, "Zug: Team 51"));
    if (ok) std::ofstream(dir / "gebunden");

    Hand s_hand{server, dir, "server"}, c_hand{client, dir, "client"};
    int neu = 0;
    auto zuletzt = std::chrono::steady_clock::now();
    bool server_gesehen = false, client_gesehen = false;
    const std::string wartet_auf = "Warteanzeige: Sperrer (TuS Ruhmborn)";
    const std::regex abgenommen("Zug von Sperrer \\(Verein 45\\) beendet: ([^,]*), gewartet (\\d+) ms");
    ok = ok && warten("two days whose turn the server took, the league's first table", [&] {
             // Something new every three seconds: player n's record.
             if (std::chrono::steady_clock::now() - zuletzt > std::chrono::seconds(3)) {
                 void* var = nullptr;
                 int32_t ergebnis = 0;
                 const bool gut = roh_aufruf(sperrer, Anfrage::SPIELER, {{.zeiger = &var}, {.zahl = 1}, {.zahl = -1}, {.zahl = -1}, {.zahl = neu++}},
                                            &ergebnis);
                 if (var) W32_Memory_H_Free(var);
                 if (!gut) ADD_FAILURE() << "the machine's request went unanswered";
                 zuletzt = std::chrono::steady_clock::now();
             }
             const std::string sl = server.log(), cl = client.log();
             if (!server_gesehen && sl.find(wartet_auf) != std::string::npos) {
                 server_gesehen = true;
                 s_hand.fuettern("0 capture warten_server\n");
             }
             if (!client_gesehen && cl.find(wartet_auf) != std::string::npos) {
                 client_gesehen = true;
                 c_hand.fuettern("0 capture warten_client\n");
             }
             const bool weiter = zaehlen(sl, abgenommen) < 2 || sl.find("\nTabelle Erste Liga, 1.Spieltag") == std::string::npos;
             s_hand.schauen(weiter);
             c_hand.schauen(weiter);
             return !weiter && fs::exists(server.dir / "capture" / "warten_server.png") &&
                    fs::exists(client.dir / "capture" / "warten_client.png");
         });
    beenden([&] { c_hand.fuettern("0 quit\n"); }, [&] { s_hand.fuettern("0 quit\n"); }, ok);
    ASSERT_TRUE(ok);

    const std::string s = server.log(), c = client.log();
    // Both days the turn clock ended the machine's turn (not its silence: it always had
    // something new), after the minute of the clock and the minute more, on the game's clock.
    // The clock ends the managers' turns too, so the copies go on by themselves until they
    // quit: under the virtual clock a loaded machine may see a further day before that. The
    // days counted are those up to the league's first table; every turn the clock took counts
    // for the minutes.
    const size_t erste_tabelle = s.find("\nTabelle Erste Liga, 1.Spieltag");
    int tage = 0;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), abgenommen); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ((*it)[1], "Zugzeit abgelaufen");
        EXPECT_GE(std::stoi((*it)[2]), 120000) << (*it)[0];
        EXPECT_LE(std::stoi((*it)[2]), 121000) << (*it)[0];
        if (static_cast<size_t>(it->position(0)) < erste_tabelle) ++tage;
    }
    EXPECT_EQ(tage, 2);
    // The Supercup was played after the first, the league's first day after the second.
    const size_t erster = s.find("Zug von Sperrer"), zweiter = s.find("Zug von Sperrer", erster + 1);
    EXPECT_NE(s.find("SIEGER Supercup", erster), std::string::npos);
    EXPECT_LT(s.find("SIEGER Supercup"), zweiter);
    EXPECT_NE(s.find("Tabelle Erste Liga, 1.Spieltag", zweiter), std::string::npos);
    // Every manager was told, the machine's too, and both managers saw whom they waited for.
    EXPECT_TRUE(std::regex_search(s, std::regex("NEWS \\d+ von -1 an \\d+ Teams.*Sperrer \\(TuS Ruhmborn\\) hat seinen Zug nicht rechtz")));
    EXPECT_NE(s.find(wartet_auf), std::string::npos);
    EXPECT_NE(c.find(wartet_auf), std::string::npos);
    EXPECT_NE(s.find("Optionen: Option 0 Wert 60000"), std::string::npos);
    bilder_pruefen({"shell"});
}

// The longest run of one line repeated line after line in a log from `ab` on: the line and
// how often it came in a row.
std::pair<std::string, size_t> laengste_wiederholung(const std::string& log, size_t ab)
{
    std::istringstream in(log.substr(std::min(ab, log.size())));
    std::string zeile, vorige, beste;
    size_t lauf = 0, meiste = 0;
    while (std::getline(in, zeile)) {
        lauf = zeile == vorige ? lauf + 1 : 1;
        vorige = zeile;
        if (lauf > meiste) {
            meiste = lauf;
            beste = zeile;
        }
    }
    return {beste, meiste};
}

// A client whose turn the server takes. The server's manager sets a turn clock of one minute;
// the client's manager (TuS Ruhmborn, in the Supercup against the server's club) opens the
// quit question at the start of his first turn and leaves it open, which stops his own
// clock, until the server has ended his turn on its clock and the minute more. Then he says
// "Nein" and plays on by the hand. His copy asks for the day's match the server played
// without him and goes on to the next day, where it stays a while in its turn; from his
// answer on, its log tells each step once, no line again frame after frame.
TEST_F(Netzspiel_E2E, AClientWhoseTurnTheServerTookGoesOnToTheNextDayWithoutRepeatingALine)
{
    const char* const server_weiter = "110 waitfor @/gebunden\n111 click right\n112 move 620 585\n140 move 620 557\n"
                                      "144 click left\n160 move 300 220\n162 click left\n"
                                      "172 move 724 478\n174 click left\n180 feed @/server_0\n";
    const char* const client_weiter[] = {"20 move 425 214", "22 click left",   "31 move 600 206", "33 click left", "41 move 600 376",
                                         "43 click left",   "51 move 110 425", "53 click left",   "80 feed @/client_0"};
    server.schnell = client.schnell = "1";
    ASSERT_TRUE(starten(server_skript(server_weiter), client_skript(client_weiter)));
    bool ok = warten("server game", im_log(server, "Spielstart: 1 Manager"));
    if (ok) std::ofstream(dir / "server_da");
    ok = ok && warten("client's turn", im_log(client, "Zug: Team 45"));
    Hand s_hand{server, dir, "server"}, c_hand{client, dir, "client"};
    // The quit question, through the game menu's last entry: the pointer rests on the tab
    // until the list stands open.
    if (ok) {
        c_hand.fuettern("0 click right\n10 move 624 585\n");
        c_hand.fuettern("10 move 624 578\n15 click left\n");
    }
    ok = ok && warten("the quit question on the client", [&] {
             const std::string c = client.log();
             const size_t wahl = c.find("Menue: Knopf 705 Eintrag 3");
             return wahl != std::string::npos && c.find("Meldung: ", wahl) != std::string::npos;
         });
    if (ok) std::ofstream(dir / "gebunden");
    const std::regex abgenommen("\\(Verein 45\\) beendet: ([^,]*), gewartet (\\d+) ms");
    ok = ok && warten("the client's turn taken by the server", [&] {
             s_hand.schauen(true);
             return std::regex_search(server.log(), abgenommen);
         });
    // "Nein", then the hand plays the client on: its turn ends, the server's next day comes,
    // and the client's days have three seconds more (the hand ends only a turn before a
    // match; the client's own clock ends the others).
    if (ok) {
        const std::string c = client.log();
        c_hand.meldungen = zaehlen(c, std::regex("Meldung: "), c.find("Zug: Team "));
        c_hand.fuettern("0 move 688 421\n2 click left\n");
    }
    auto beantwortet = [&](const std::string& c) { return c.find("Meldung beantwortet: ", c.find("Menue: Knopf 705 Eintrag 3")); };
    // The server's hand rests (a box holds its day) until the client has ended its turn and
    // waits for the server, so that the server does not run on for weeks with the club whose
    // records the client then sends back.
    ok = ok && warten("the client waiting for the server after its turn", [&] {
             c_hand.schauen(true);
             const std::string c = client.log();
             const size_t antwort = beantwortet(c);
             return antwort != std::string::npos && c.find("Warteanzeige: ", antwort) != std::string::npos;
         });
    ok = ok && warten("the client's next day", [&] {
             s_hand.schauen(true);
             c_hand.schauen(true);
             const std::string c = client.log();
             const size_t antwort = beantwortet(c);
             return antwort != std::string::npos && c.find("Netzspiel: Tag vom Server", antwort) != std::string::npos;
         });
    const auto drei_sekunden = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    ok = ok && warten("three seconds of the client's next days", [&] {
             s_hand.schauen(true);
             c_hand.schauen(true);
             return std::chrono::steady_clock::now() > drei_sekunden;
         });
    beenden([&] { c_hand.fuettern("0 quit\n"); }, [&] { s_hand.fuettern("0 quit\n"); }, ok);
    ASSERT_TRUE(ok);

    const std::string s = server.log(), c = client.log();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(s, m, abgenommen));
    EXPECT_EQ(m[1], "Zugzeit abgelaufen");
    const size_t frage = beantwortet(c);
    ASSERT_NE(frage, std::string::npos);
    EXPECT_NE(c.find("Netzspiel: Tag vom Server", frage), std::string::npos);
    EXPECT_EQ(c.find("Spieltag wurde nicht initialisiert", frage), std::string::npos);
    // A line comes again only as often as there are things to tell (the announcements a day
    // queues), never once a frame.
    const auto [zeile, mal] = laengste_wiederholung(c, frage);
    EXPECT_LE(mal, 20u) << zeile;
}

// What a camp's result screen shows of each player, and what the server holds after it
// took a camp (player: morale, half exhaustion, half stars, maximum).
std::map<int, std::string> lager_werte(const std::string& log, const std::regex& zeile, size_t ab, size_t bis)
{
    std::map<int, std::string> w;
    bis = std::min(bis, log.size());
    if (ab >= bis) return w;
    for (auto it = std::sregex_iterator(log.begin() + static_cast<std::ptrdiff_t>(ab), log.begin() + static_cast<std::ptrdiff_t>(bis), zeile);
         it != std::sregex_iterator(); ++it)
        w[std::stoi((*it)[1])] = (*it)[2].str() + " " + (*it)[3].str() + " " + (*it)[4].str() + " " + (*it)[5].str();
    return w;
}

// The client takes TuS Ruhmborn; the server's manager gives every turn one minute. On the
// Supercup day the client books the season's first camp, and while the camp runs (its
// window holds the client's own turn clock; here the client's copy stands still) the
// server's manager ends his turn and the server's clock ends the client's. The server
// plays the paid camp to its end and takes it: the squad as the client's camp left it when
// it ran to its end, with the fee spent; the result that comes after the turn is refused
// and costs nothing more. The client's copy is then closed and started again on the same
// computer, and joins for the club anew: it holds the one camp the season has left, books
// it and the server takes it, and a third is not booked. The server's money and its
// records of the squad are the client's after each camp.
TEST_F(Netzspiel_E2E, ACampCutByTheServersClockCountsAndARejoinedClientHoldsTheSeasonsCamps)
{
    // The options: a turn clock of one minute, as the turn clock's test sets it.
    const char* const server_weiter = "110 waitfor @/gebunden\n111 click right\n112 move 620 585\n140 move 620 557\n"
                                      "144 click left\n160 move 300 220\n162 click left\n"
                                      "172 move 724 478\n174 click left\n180 feed @/server_0\n";
    const char* const client_weiter[] = {"20 move 425 214", "22 click left", "31 move 600 206", "33 click left",
                                         "41 move 600 376", "43 click left", "51 move 110 425", "53 click left",
                                         "90 feed @/client_0"};
    const char* const zweiter_weiter[] = {"20 move 425 214", "22 click left", "31 move 600 206", "33 click left",
                                          "41 move 600 376", "43 click left", "51 move 110 425", "53 click left",
                                          "90 feed @/zweiter_0"};
    server.schnell = client.schnell = "1";
    ASSERT_TRUE(starten(server_skript(server_weiter), client_skript(client_weiter)));
    bool ok = warten("server game", im_log(server, "Spielstart: 1 Manager"));
    if (ok) std::ofstream(dir / "server_da");
    ok = ok && warten("client's turn", im_log(client, "Zug: Team 45"));
    if (ok) std::ofstream(dir / "gebunden");
    ok = ok && warten("the turn clock", im_log(server, "Optionen: Option 0 Wert 60000"));

    Hand s_hand{server, dir, "server"}, c_hand{client, dir, "client"}, z_hand{client, dir, "zweiter"};
    // Clicks fed to a copy again every few seconds until its log shows the text after `ab`
    // (a box, or a day the server's clock moved on, may take them).
    const auto bis = [&](const char* was, Kopie& k, Hand& h, std::initializer_list<std::string> stuecke, const char* text, size_t ab) {
        auto zuletzt = std::chrono::steady_clock::now() - std::chrono::seconds(60);
        return warten(was, [&] {
            h.schauen(false);
            s_hand.schauen(false);
            if (k.log().find(text, ab) != std::string::npos) return true;
            if (std::chrono::steady_clock::now() - zuletzt > std::chrono::seconds(5)) {
                for (const std::string& z : stuecke) h.fuettern(z);
                zuletzt = std::chrono::steady_clock::now();
            }
            return false;
        }, false);
    };
    // The team menu's camps (the pointer rests on the tab while the next piece waits its 30
    // frames), and the camp shown booked. The camp runs to its own end.
    const std::string tab = "0 move 320 585\n", eintrag = "1 move 320 520\n5 move 320 580\n10 click left\n";
    const std::string start = "1 move 676 315\n5 click left\n";

    // The first camp: booked, and the client's copy held still while it runs.
    ok = ok && bis("the camps", client, c_hand, {tab, eintrag}, "Trainingslager Oeffnen: Verein 45", 0);
    ok = ok && bis("the first camp booked", client, c_hand, {start}, "Trainingslager: gebucht", 0);
    if (ok) ::kill(-client.pid, SIGSTOP);
    // The server's manager ends his turn; the server's clock ends the client's.
    const std::regex abgenommen("Zug von [^\n]*\\(Verein 45\\) beendet: Zugzeit abgelaufen");
    ok = ok && warten("the client's turn ended by the server's clock", [&] {
             s_hand.schauen(true);
             return zaehlen(server.log(), abgenommen) > 0;
         }, false);
    if (client.pid > 0) ::kill(-client.pid, SIGCONT);
    // The camp runs on to its end at the client, which sends its result (the send is
    // answered before the result shows).
    const std::regex ergebnis("Trainingslager Ergebnis: Spieler (\\d+) Moral \\d+->(\\d+) Erschoepfung \\d+->(\\d+) "
                              "Halbsterne \\d+->(\\d+) Maximum \\d+->(\\d+)");
    ok = ok && warten("the first camp's result at the client", [&] {
             c_hand.schauen(false);
             s_hand.schauen(false);
             return client.log().find("Trainingslager: beendet") != std::string::npos;
         });
    // The client's copy goes, and is started again on the same computer (its home and work
    // directory, which keep its proof of the club); it joins for the club anew, with a log
    // of its own.
    client.abbrechen();
    const std::string c = client.log();
    fs::rename(client.dir / "log.txt", client.dir / "log_erster.txt");
    ok = ok && warten("the server seeing the client go", im_log(server, "(Verein 45) hat das Spiel verlassen"), false);
    ok = ok && client.starten(mit_ordner(client_skript(zweiter_weiter), dir), port);
    ok = ok && warten("the new client's turn", [&] {
             s_hand.schauen(false);
             return client.log().find("Zug: Team 45") != std::string::npos || !client.laeuft();
         }, false);
    // The season's second camp. The server takes it, from the client's result or (should its
    // clock end this turn too) at the turn's end.
    ok = ok && bis("the new client's camps", client, z_hand, {tab, eintrag}, "Trainingslager Oeffnen: Verein 45", 0);
    ok = ok && bis("the second camp booked", client, z_hand, {start}, "Trainingslager: gebucht", 0);
    ok = ok && warten("the second camp's result", [&] {
             z_hand.schauen(false);
             s_hand.schauen(false);
             return client.log().find("Trainingslager: beendet") != std::string::npos || !client.laeuft();
         }, false);
    const std::regex genommen_zeile("Spieler_Rueckgabe: Trainingslager von Team 45 genommen");
    for (const auto bis_spaetestens = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         ok && zaehlen(server.log(), genommen_zeile) < 2 && std::chrono::steady_clock::now() < bis_spaetestens;) {
        z_hand.schauen(false);
        s_hand.schauen(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // A third: a click closes the result, the next one asks for a camp the season has not.
    ok = ok && bis("the third camp refused by the screen", client, z_hand, {start}, "Trainingslager kein Kontingent",
                   client.log().find("Trainingslager: beendet"));
    const std::string s = server.log(), z = client.log();
    client.abbrechen();
    server.abbrechen();
    ASSERT_TRUE(ok);
    std::smatch m;
    // The client started again holds the camps the server counts.
    ASSERT_TRUE(std::regex_search(z, m, std::regex("Trainingslager Oeffnen: Verein 45 Lager \\d+ Kontingent (\\d+)")));
    EXPECT_EQ(m[1], "1") << "the camps of the season the server counts";

    // The first camp: the server's clock ended the turn while it ran; the server played it
    // to its end (the season's first) and took it. The late result changed nothing it took:
    // refused whole while the turn stood taken, or, once the day went on, every record
    // that differs refused as late.
    const size_t schnitt = s.find("(Verein 45) beendet: Zugzeit abgelaufen");
    ASSERT_NE(schnitt, std::string::npos);
    const size_t gespielt = s.find("(Nummer 0) von Team 45 ohne Ergebnis bis zum Zugende, vom Server zu Ende gespielt", schnitt);
    ASSERT_NE(gespielt, std::string::npos) << s.substr(schnitt, 3000);
    const std::regex verworfen("Datensatz von Spieler \\d+ \\(Team 45\\) verworfen! \\(([^\n]*)\\)");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), verworfen); it != std::sregex_iterator(); ++it)
        EXPECT_NE((*it)[1].str().find("das Trainingslager hat der Server zum Zugende zu Ende gespielt"), std::string::npos) << (*it)[0];
    const std::regex gehalten("Spieler_Rueckgabe: Team 45 Spieler (\\d+) Moral (\\d+) Erschoepfung (\\d+) Halbsterne (\\d+) Maximum (\\d+)");
    const std::regex genommen("Spieler_Rueckgabe: Trainingslager von Team 45 genommen, Kontingent (\\d+) Konto (-?\\d+)");
    const size_t erstes = s.find("Spieler_Rueckgabe: Trainingslager von Team 45 genommen", gespielt);
    const size_t zweites = s.find("Spieler_Rueckgabe: Trainingslager von Team 45 genommen", erstes + 1);
    const size_t zweites_danach = s.find("Spieler_Rueckgabe: Trainingslager von Team 45 genommen", zweites + 1);
    ASSERT_NE(zweites, std::string::npos);
    EXPECT_EQ(zweites_danach, std::string::npos) << "two camps a season";
    // What the client's result screen showed of the first camp is what the server holds.
    const auto gleich = [](const std::map<int, std::string>& client_werte, const std::map<int, std::string>& server_werte) {
        EXPECT_GE(client_werte.size(), 11u);
        for (const auto& [p, w] : client_werte) {
            const auto it = server_werte.find(p);
            EXPECT_TRUE(it != server_werte.end() && it->second == w)
                << "player " << p << ": client " << w << ", server " << (it == server_werte.end() ? "-" : it->second);
        }
    };
    gleich(lager_werte(c, ergebnis, 0, c.size()), lager_werte(s, gehalten, erstes, zweites));
    ASSERT_TRUE(std::regex_search(s.cbegin() + static_cast<std::ptrdiff_t>(erstes), s.cend(), m, genommen));
    EXPECT_EQ(m[1], "1");
    const std::string konto_erstes = m[2];
    ASSERT_TRUE(std::regex_search(c, m, std::regex("Trainingslager Start: Verein 45 Lager \\d+ Kontingent 1 Konto (-?\\d+)")));
    EXPECT_EQ(m[1], konto_erstes) << "the fee, and nothing more, left the club's account";

    // The client started again books the one camp left, and the server takes it as its
    // result screen shows it, with the second fee.
    gleich(lager_werte(z, ergebnis, 0, z.size()), lager_werte(s, gehalten, zweites, s.size()));
    ASSERT_TRUE(std::regex_search(s.cbegin() + static_cast<std::ptrdiff_t>(zweites), s.cend(), m, genommen));
    EXPECT_EQ(m[1], "0");
    const std::string konto_zweites = m[2];
    ASSERT_TRUE(std::regex_search(z, m, std::regex("Trainingslager Start: Verein 45 Lager \\d+ Kontingent 0 Konto (-?\\d+)")));
    EXPECT_EQ(m[1], konto_zweites);
    // The third is not booked: no fee went to a camp the server refused, none came back.
    EXPECT_TRUE(std::regex_search(z, std::regex("Trainingslager kein Kontingent: Verein 45 Lager \\d+ Kontingent 0")));
    EXPECT_EQ(zaehlen(z, std::regex("Trainingslager: gebucht")), 1u);
    EXPECT_EQ(s.find("Kontingent der Saison"), std::string::npos);
    EXPECT_EQ(s.find("zurueckgezahlt"), std::string::npos);
}

// Six peers hold the server's six slots; a seventh copy that joins is told that the server
// is full and stays on the start screen, with the program running, until it quits.
TEST_F(Netzspiel_E2E, ASeventhClientHearsTheServerIsFullAndStaysOnTheStartScreen)
{
    // "Join" clicked; the start screen that comes back is captured with its message.
    const char* const client_weiter[] = {"20 move 425 214", "22 click left", "80 capture voll", "90 waitfor @/ende_client",
                                         "94 quit"};
    ASSERT_TRUE(starten(server_skript("150 waitfor @/ende_server\n154 quit\n"), client_skript(client_weiter)));
    bool ok = warten("server game", im_log(server, "Spielstart: 1 Manager"));
    Roh peers[VERBINDUNG_PEER_ANZAHL];
    for (Roh& p : peers) ok = ok && p.verbinden(port);
    if (ok) std::ofstream(dir / "server_da");
    ok = ok && warten("the client turned away", im_log(client, "Beitritt gescheitert, Grund 1"));
    // Back on the start screen: it is set up anew, in client mode, the reason shown.
    ok = ok && warten("the start screen again", [&] {
             const std::string c = client.log();
             const size_t p = c.find("Beitritt gescheitert");
             return p != std::string::npos && c.find("Spielstart: Netzwerk_Modus 1", p) != std::string::npos &&
                    fs::exists(client.dir / "capture" / "voll.png");
         });
    std::ofstream(dir / "ende_client");
    std::ofstream(dir / "ende_server");
    for (const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         (client.laeuft() || server.laeuft()) && std::chrono::steady_clock::now() < bis;)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    client.abbrechen();
    server.abbrechen();
    ASSERT_TRUE(ok);
    const std::string c = client.log();
    EXPECT_EQ(c.find("Zug: Team"), std::string::npos);
    EXPECT_EQ(client.exit_code(), 0) << Datei_Inhalt(client.dir / "out.txt");
    EXPECT_EQ(server.exit_code(), 0) << Datei_Inhalt(server.dir / "out.txt");
}

// Between a client and its server on the loopback: every frame passes as it came, but the
// first answer to the request set with `setzen`, which passes changed (unpacked, changed
// by the function given, packed again), as a proxy that damages what it carries would.
struct Zwischenstation {
    int lauschen = -1;
    int server_port = 0;
    int port = 0; // the game port the client is given
    std::atomic<bool> aus{false};
    std::mutex m;
    int ziel = -1;
    std::function<void(std::vector<uint8_t>&)> aendern;
    int geaendert = 0;
    std::thread faden;

    struct Paar {
        int c = -1, s = -1;
        std::vector<uint8_t> vom_server;
    };

    bool starten(int ziel_port)
    {
        server_port = ziel_port;
        Roh_Server r;
        lauschen = r.fd;
        port = r.game_port;
        r.fd = -1;
        if (lauschen < 0) return false;
        faden = std::thread([this] { laufen(); });
        return true;
    }
    ~Zwischenstation()
    {
        aus = true;
        if (faden.joinable()) faden.join();
        if (lauschen >= 0) ::close(lauschen);
    }
    void setzen(Anfrage a, std::function<void(std::vector<uint8_t>&)> f)
    {
        std::lock_guard<std::mutex> l(m);
        ziel = Anfrage_Id(a);
        aendern = std::move(f);
    }
    int anzahl_geaendert()
    {
        std::lock_guard<std::mutex> l(m);
        return geaendert;
    }
    static bool alles_senden(int fd, const uint8_t* p, size_t n)
    {
        while (n > 0) {
            const ssize_t r = ::send(fd, p, n, MSG_NOSIGNAL);
            if (r <= 0) return false;
            p += r;
            n -= static_cast<size_t>(r);
        }
        return true;
    }
    // A whole frame from the server, changed when it answers the request asked for.
    std::vector<uint8_t> rahmen_weiter(const uint8_t* r, size_t n)
    {
        std::vector<uint8_t> roh;
        const int64_t groesse = Util_RLE_Raw_Length(r + 16, n - 16);
        if (groesse >= 12 && groesse < (1 << 24)) {
            roh.resize(static_cast<size_t>(groesse));
            if (Util_RLE_Unpack(r + 16, n - 16, roh.data(), roh.size()) != groesse) roh.clear();
        }
        uint32_t marke = 0, id = 0, code = 0;
        if (!roh.empty()) std::memcpy(&marke, roh.data(), 4), std::memcpy(&id, roh.data() + 4, 4);
        std::memcpy(&code, r + 12, 4);
        std::lock_guard<std::mutex> l(m);
        if (roh.empty() || marke != 0xAAAAAAAAu || static_cast<int>(id) != ziel) return {r, r + n};
        aendern(roh);
        ziel = -1;
        ++geaendert;
        std::vector<uint8_t> gepackt(static_cast<size_t>(Util_RLE_Max_Packed(roh.size())));
        gepackt.resize(Util_RLE_Pack(roh.data(), gepackt.data(), static_cast<uint32_t>(roh.size())));
        return rahmen(gepackt, code);
    }
    void laufen()
    {
        std::vector<Paar> paare;
        while (!aus) {
            std::vector<pollfd> p{{lauschen, POLLIN, 0}};
            for (const Paar& x : paare) p.push_back({x.c, POLLIN, 0}), p.push_back({x.s, POLLIN, 0});
            if (::poll(p.data(), p.size(), 50) <= 0) continue;
            if (p[0].revents & POLLIN) {
                Paar x;
                x.c = ::accept4(lauschen, nullptr, nullptr, SOCK_CLOEXEC);
                Roh s;
                if (x.c >= 0 && s.verbinden(server_port)) {
                    x.s = s.fd;
                    s.fd = -1;
                    paare.push_back(std::move(x));
                } else if (x.c >= 0) {
                    ::close(x.c);
                }
            }
            // A pair accepted just now has no place in this poll's list.
            const size_t gepollt = (p.size() - 1) / 2;
            for (size_t i = 0; i < gepollt; ++i) {
                Paar& x = paare[i];
                uint8_t puffer[65536];
                bool zu = false;
                if (p[1 + 2 * i].revents) {
                    const ssize_t r = ::recv(x.c, puffer, sizeof puffer, 0);
                    zu = r <= 0 || !alles_senden(x.s, puffer, static_cast<size_t>(r));
                }
                if (!zu && p[2 + 2 * i].revents) {
                    const ssize_t r = ::recv(x.s, puffer, sizeof puffer, 0);
                    zu = r <= 0;
                    if (!zu) x.vom_server.insert(x.vom_server.end(), puffer, puffer + r);
                    while (!zu && x.vom_server.size() >= 16) {
                        uint32_t gesamt = 0;
                        std::memcpy(&gesamt, x.vom_server.data(), 4);
                        if (gesamt < 16 || x.vom_server.size() < gesamt) break;
                        const std::vector<uint8_t> f = rahmen_weiter(x.vom_server.data(), gesamt);
                        x.vom_server.erase(x.vom_server.begin(), x.vom_server.begin() + gesamt);
                        zu = !alles_senden(x.c, f.data(), f.size());
                    }
                }
                if (zu) {
                    ::close(x.c);
                    ::close(x.s);
                    x.c = x.s = -1;
                }
            }
            paare.erase(std::remove_if(paare.begin(), paare.end(), [](const Paar& x) { return x.c < 0; }), paare.end());
        }
        for (Paar& x : paare) ::close(x.c), ::close(x.s);
    }
};

// The bytes of letter k of an unpacked answer (behind a pointer's slot; a value's slot),
// as its type string lays them out; empty when the answer has no such letter.
std::pair<size_t, size_t> antwort_teil(const std::vector<uint8_t>& roh, size_t k)
{
    uint32_t l = 0;
    if (roh.size() < 12) return {0, 0};
    std::memcpy(&l, roh.data() + 8, 4);
    std::vector<Internet_Typ> t;
    if (12 + static_cast<size_t>(l) > roh.size() || roh[12 + l - 1] != 0 ||
        !Internet_Typen_Zerlegen(reinterpret_cast<const char*>(roh.data() + 12), t) || k >= t.size())
        return {0, 0};
    size_t pos = 12 + l;
    for (size_t i = 0; i <= k; ++i) {
        const Internet_Typ& x = t[i];
        if (!x.zeiger) {
            if (i == k) return {pos, x.buchstabe == 'v' ? 0 : 4};
            pos += x.buchstabe == 'v' ? 0 : 4;
            continue;
        }
        pos += 4;
        const size_t daten = x.groesser ? 0 : static_cast<size_t>(x.laenge);
        if (i == k) return {pos, pos + daten <= roh.size() ? daten : 0};
        pos += (daten + 3) / 4 * 4;
    }
    return {0, 0};
}

// Each block of the join in turn comes damaged so that the client refuses it, the
// competitions, the calendar and the squads before the wizard, the random table and the
// first news after the club is chosen: each join ends there, back on the start screen
// with the message why, and no turn starts. The start screen and its message then stand
// for two hundred frames in which no line of the client's log comes again and again.
TEST_F(Netzspiel_E2E, EachBlockOfTheJoinTheClientRefusesEndsTheJoinOnTheStartScreen)
{
    struct Fall {
        const char* was;
        Anfrage anfrage;
        size_t buchstabe; // the letter of the answer whose data change
        bool am_ende;     // the data's last word changes, else its first
        int32_t wert;
        const char* abgelehnt; // what the client logs when it refuses the block
        bool assistent;        // the block comes after the club is chosen
    };
    const Fall faelle[] = {
        // the count of dummy clubs
        {"competitions", Anfrage::WETTBEWERB_INIT, 3, false, -5,
         "Wettbewerb_Internet_Client_Init: Block des Servers abgelehnt", false},
        // the number of today's competitions
        {"calendar", Anfrage::KALENDER_KALENDER, 3, false, -1, "Kalender: Kalenderblock des Servers abgelehnt", false},
        // the number of clubs in the block
        {"squads", Anfrage::TEAM_SPIELERBLOCK, 1, false, -1,
         "Team_Internet_Client_Get_Spielerblock: Block des Servers abgelehnt", false},
        // the table's cursor
        {"random table", Anfrage::ZUFALLSTABELLE, 1, false, -7, "Zufallstabelle des Servers abgelehnt", true},
        // the block's end mark
        {"news", Anfrage::NEWS_NEU, 1, true, 1, "News_Internet_Client_Get_Neue: Block des Servers abgelehnt", true},
    };
    port = freier_port();
    Zwischenstation zwischen;
    ASSERT_GT(port, 0);
    ASSERT_TRUE(zwischen.starten(port));
    const char* const client_weiter[] = {"20 feed @/client_0"};
    ASSERT_TRUE(server.starten(mit_ordner(server_skript("150 waitfor @/ende_server\n154 quit\n"), dir), port));
    ASSERT_TRUE(client.starten(mit_ordner(client_skript(client_weiter), dir), zwischen.port));
    bool ok = warten("server game", im_log(server, "Spielstart: 1 Manager"));
    if (ok) std::ofstream(dir / "server_da");
    // The client's next lines, then its wait for the lines after them.
    int stueck = 0;
    auto fuettern = [&](const std::string& zeilen, int danach) {
        const fs::path naechste = dir / ("client_" + std::to_string(stueck + 1));
        std::ofstream(dir / "neu.tmp") << zeilen << danach << " feed " << naechste.string() << "\n";
        fs::rename(dir / "neu.tmp", dir / ("client_" + std::to_string(stueck++)));
    };
    for (size_t k = 0; ok && k < std::size(faelle); ++k) {
        const Fall& f = faelle[k];
        SCOPED_TRACE(f.was);
        zwischen.setzen(f.anfrage, [f](std::vector<uint8_t>& roh) {
            const auto [stelle, laenge] = antwort_teil(roh, f.buchstabe);
            if (laenge < 4) return;
            const size_t wo = f.am_ende ? stelle + laenge - 4 : stelle;
            std::memcpy(roh.data() + wo, &f.wert, 4);
        });
        const size_t ab = client.log().size();
        auto nach = [&](const std::string& text, size_t von) {
            const std::string l = client.log();
            return von < l.size() ? l.find(text, von) : std::string::npos;
        };
        fuettern("2 move 425 214\n4 click left\n", 10);
        if (f.assistent) {
            // Nordland, the third club of its list, yes.
            ok = warten("the wizard", [&] { return nach("INFO:Assistent", ab) != std::string::npos; });
            fuettern("10 move 600 206\n12 click left\n21 move 600 376\n23 click left\n"
                     "31 move 110 425\n33 click left\n",
                     40);
        }
        ok = ok && warten("the join's end", [&] {
                 const size_t g = nach("Beitritt gescheitert", ab);
                 return g != std::string::npos && nach("Meldung: ", g) != std::string::npos;
             });
        if (!ok) break;
        // Two hundred frames on the start screen behind the message, then it is closed.
        const std::string bild = "abgelehnt_" + std::to_string(k);
        fuettern("200 capture " + bild + "\n202 move 688 421\n204 click left\n", 210);
        ok = warten("the frames behind the message",
                    [&] { return fs::exists(client.dir / "capture" / (bild + ".png")); });
        if (!ok) break;
        const std::string l = client.log();
        const size_t g = l.find("Beitritt gescheitert", ab);
        const std::string vorher = l.substr(ab, g - ab), danach = l.substr(g);
        EXPECT_EQ(zwischen.anzahl_geaendert(), static_cast<int>(k + 1)) << "the answer passed the proxy changed";
        EXPECT_NE(vorher.find(f.abgelehnt), std::string::npos)
            << vorher.substr(vorher.size() > 2000 ? vorher.size() - 2000 : 0);
        const std::string beendet = "Antwort auf " + std::to_string(Anfrage_Id(f.anfrage)) + " unbrauchbar";
        EXPECT_NE(vorher.find(beendet), std::string::npos);
        EXPECT_EQ(danach.rfind("Beitritt gescheitert, Grund 256", 0), 0u) << "ended as a join the client cannot use";
        EXPECT_NE(danach.find("Spielstart: Netzwerk_Modus 1"), std::string::npos) << "the start screen, in client mode";
        // The message on it speaks for network play: no manager, no club yet.
        EXPECT_NE(danach.find("Meldung: Spiel im Netzwerk, Verein -1"), std::string::npos);
        EXPECT_EQ(l.find("Zug: Team", ab), std::string::npos) << "no turn";
        EXPECT_EQ(l.find("Welt vom Server", ab), std::string::npos);
        // No line comes with every frame (the script's own events aside).
        std::map<std::string, int> zeilen;
        std::istringstream in(danach);
        for (std::string z; std::getline(in, z);)
            if (z.rfind("Eingabe ", 0) != 0) ++zeilen[z];
        const auto meiste = std::max_element(zeilen.begin(), zeilen.end(),
                                             [](const auto& a, const auto& b) { return a.second < b.second; });
        ASSERT_NE(meiste, zeilen.end());
        EXPECT_LT(meiste->second, 20) << meiste->first;
    }
    beenden([&] { fuettern("0 quit\n", 10); }, [&] { std::ofstream(dir / "ende_server"); }, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(client.log().find("Zug: Team"), std::string::npos);
}

} // namespace

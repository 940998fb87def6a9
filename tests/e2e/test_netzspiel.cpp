// Two copies of the play command's game on loopback, each with its own home and work
// directory, a null display, the virtual clock and an input script: the server's manager
// comes through the wizard with 1. FC Drachloh 09, the client joins through the start
// screen (network on, "join", the address typed) and takes TuS Ruhmborn of the same
// league. The client must hold the server's world (its club in its league, a squad with
// every position, the server's day). Both managers end their turn, the server's first, and
// watch their first match day, the Supercup between their clubs, in the full engine in
// lock-step (every other match is simulated at its kick-off); both copies must end the
// match at the same minute with the same score. The copies wait for
// each other through files this test makes when a log shows that the other side got
// there; every wait has a generous limit and nothing depends on how fast a copy runs.
#include "net/netz_welt.h"
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

namespace fs = std::filesystem;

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

    // Prepares the registry and the work directory and starts the game, both in the
    // copy's own process, so that two copies prepare side by side.
    bool starten(const std::string& skript, int port)
    {
        fs::create_directories(dir / "capture");
        fs::create_directories(dir / "home");
        std::ofstream(dir / "script.txt") << skript;
        const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
        const std::string umgebung = "TESSAROL_HOME='" + (dir / "home").string() + "' TESSAROL_WORK='" + (dir / "work").string() + "' ";
        const std::string cmd = umgebung + "bash '" TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" + build +
                                "' >/dev/null && exec env " + umgebung +
                                "TESSAROL_ANKUENDIGUNGEN=0 TESSAROL_SCHNELLSIMULATION=2 TESSAROL_PORT=" + std::to_string(port) +
                                " TESSAROL_VIDEO=null TESSAROL_TICK=16 TESSAROL_SEED=1 TESSAROL_FRAMES=200000 TESSAROL_SCRIPT='" +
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

// The server: network on (this computer is the server), a new game for one manager.
const char* const server_skript = "# the server's manager through the wizard\n"
                                  "2 move 390 536\n"
                                  "4 click left\n"
                                  "8 move 425 214\n"
                                  "10 click left\n"
                                  "14 move 759 519\n"
                                  "16 click left\n"
                                  "20 move 600 320\n"
                                  "22 click left\n"
                                  "26 text Server Chef\n"
                                  "42 key Enter\n"
                                  "46 move 472 215\n"
                                  "48 click left\n"
                                  "52 move 600 206\n"
                                  "54 click left\n"
                                  "58 move 600 206\n"
                                  "60 click left\n"
                                  "64 move 759 519\n"
                                  "66 click left\n"
                                  "71 move 110 425\n"
                                  "73 click left\n"
                                  "100 capture shell\n"
                                  "# once the client has its turn: any message closed, automatic line-up, turn ended\n"
                                  "110 waitfor @/client_da\n"
                                  "111 click right\n"
                                  "112 move 97 450\n"
                                  "114 click left\n"
                                  "118 move 745 582\n"
                                  "120 click left\n"
                                  "# the match: the fast button held\n"
                                  "130 waitfor @/spiel_server\n"
                                  "132 move 770 582\n"
                                  "134 down left\n"
                                  "140 capture spiel\n"
                                  "150 waitfor @/ende_server\n"
                                  "152 up left\n"
                                  "154 quit\n";

// The client: network on, switched to joining, the address typed; once the server
// is up, "join", the first nation, TuS Ruhmborn, yes; in its shell, once the server's
// manager has ended his turn, that message closed, the automatic line-up and the turn
// ended; the match with the fast button held.
std::string client_skript()
{
    std::string s = "# the client joins through the start screen\n"
                    "2 move 390 536\n4 click left\n8 move 390 502\n10 click left\n14 move 270 460\n16 click left\n";
    int f = 20;
    for (int i = 0; i < 11; ++i, f += 3) s += std::to_string(f) + " key Backspace\n";
    s += std::to_string(f) + " text 127.0.0.1\n";
    s += std::to_string(f + 14) + " key Enter\n";
    s += std::to_string(f + 18) + " waitfor @/server_da\n";
    const char* const rest[] = {"20 move 425 214",  "22 click left",           "31 move 600 206",  "33 click left",
                                "41 move 600 376",  "43 click left",           "51 move 110 425",  "53 click left",
                                "80 capture shell", "90 waitfor @/client_zug", "91 click right",   "95 move 97 450",
                                "97 click left",    "101 move 745 582",        "103 click left",   "110 waitfor @/spiel_client",
                                "112 move 770 582", "114 down left",           "120 capture spiel", "130 waitfor @/ende_client",
                                "132 up left",      "134 quit"};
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

TEST(Netzspiel_E2E, AClientJoinsHoldsTheServersWorldAndBothWatchTheirFirstMatchInLockStep)
{
    Temp_Ordner ordner{"tessarol_netzspiel"};
    const fs::path dir = ordner.dir;
    const int port = freier_port();
    ASSERT_GT(port, 0);
    Kopie server{dir / "server"}, client{dir / "client"};
    ASSERT_TRUE(server.starten(mit_ordner(server_skript, dir), port));
    ASSERT_TRUE(client.starten(mit_ordner(client_skript(), dir), port));

    // Each step waits for a line of the other copy's log, as long as the copies it needs
    // run; the limit is generous, the whole run takes some seconds.
    const auto beginn = std::chrono::steady_clock::now();
    auto warten = [&](const char* was, auto erreicht, bool client_noetig) {
        while (!erreicht()) {
            const bool abgelaufen = std::chrono::steady_clock::now() - beginn > std::chrono::seconds(420);
            if (abgelaufen || !server.laeuft() || (client_noetig && !client.laeuft())) {
                const std::string sl = server.log(), cl = client.log();
                ADD_FAILURE() << "no " << was << (abgelaufen ? " in time" : ": a copy ended") << "\n--- server:\n"
                              << sl.substr(sl.size() > 2500 ? sl.size() - 2500 : 0) << "\n--- client:\n"
                              << cl.substr(cl.size() > 2500 ? cl.size() - 2500 : 0);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    };
    auto im_log = [](const Kopie& k, const char* text) { return [&k, text] { return k.log().find(text) != std::string::npos; }; };
    auto datei = [&](const char* name) { std::ofstream(dir / name); };
    // The last walk-off of a match in a log: minute and score.
    auto abpfiff = [](const std::string& log) {
        const size_t p = log.rfind("RAUSLAUFEN1: ");
        return p == std::string::npos ? std::string() : log.substr(p, log.find('\n', p) - p);
    };
    bool ok = warten("server game", im_log(server, "Spielstart: 1 Manager"), true);
    if (ok) datei("server_da");
    ok = ok && warten("client's turn", im_log(client, "Zug: Team 45"), true);
    if (ok) datei("client_da");
    ok = ok && warten("the server manager's news on the client",
                      [&] { return std::regex_search(client.log(), std::regex("NEWS \\d+ gezeigt")); }, true);
    if (ok) datei("client_zug");
    ok = ok && warten("the match on the server", im_log(server, "Spielansicht_Animationen_Laden"), true);
    if (ok) datei("spiel_server");
    ok = ok && warten("the match on the client", im_log(client, "Spielansicht_Animationen_Laden"), true);
    if (ok) datei("spiel_client");
    ok = ok && warten("the Supercup's winner", im_log(server, "SIEGER Supercup"), true);
    ok = ok && warten("the same final whistle on the client", [&] {
             const std::string a = abpfiff(server.log()), b = abpfiff(client.log());
             return !a.empty() && a == b;
         }, true);
    datei("ende_client");
    ok = ok && warten("client's end", [&] { return !client.laeuft(); }, false);
    std::ofstream(dir / "ende_server");
    for (const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         server.laeuft() && std::chrono::steady_clock::now() < bis;)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    client.abbrechen();
    server.abbrechen();
    EXPECT_EQ(client.exit_code(), 0) << Datei_Inhalt(client.dir / "out.txt");
    EXPECT_EQ(server.exit_code(), 0) << Datei_Inhalt(server.dir / "out.txt");

    const std::string s = server.log(), c = client.log();
    // The server: its own manager, every other club waiting for a client; the client's
    // binding.
    EXPECT_NE(s.find("Spielstart: 1 Manager, Schwierigkeit 2, erster Verein 40"), std::string::npos);
    EXPECT_NE(s.find("Spielstart: 191 Vereine warten auf einen Client"), std::string::npos);
    const size_t bindung = s.find("Set_User_Active: Verein 45 an Verbindung");
    ASSERT_NE(bindung, std::string::npos) << s.substr(s.size() > 3000 ? s.size() - 3000 : 0);
    EXPECT_EQ(s.find("vor der Anmeldung abgelehnt", bindung), std::string::npos);

    // The client's world: its club in the server's first league with its 18 clubs, a
    // squad with goalkeepers, defenders, midfielders and forwards, and the day the server
    // had reached when the client took its club (or a later one up to the first match day,
    // where the server waits for its manager).
    std::smatch m;
    ASSERT_TRUE(std::regex_search(c, m, std::regex("Netzspiel: Welt vom Server: (\\d+)\\.(\\d+)\\.2009, Verein 45 Liga 50 mit 18 "
                                                    "Vereinen, Kader TW (\\d+) AB (\\d+) MF (\\d+) ST (\\d+)")))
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
    // Both managers' line-ups and turns, each seen on the other copy.
    EXPECT_NE(c.find("Aufstellung Automatik: Verein 45"), std::string::npos);
    EXPECT_TRUE(std::regex_search(s, std::regex("NEWS \\d+ von 45 .*Client \\(TuS Ruhmborn\\) hat seinen Zug beendet")));
    EXPECT_NE(c.find("Server Chef (1. FC Drachloh 09) hat seinen Zug beendet"), std::string::npos);
    // The match in lock-step: the client reported its minutes, both walked off at the same
    // minute with the same score after a whole match (a copy that lost the step on the way
    // fetched the record anew), and the client went on to its next turn.
    EXPECT_NE(s.find("SPIELTAG Supercup: 1. FC Drachloh 09 - TuS Ruhmborn"), std::string::npos);
    EXPECT_NE(c.find("SEND-MIN_SIGNAL"), std::string::npos);
    EXPECT_TRUE(std::regex_search(abpfiff(s), std::regex("RAUSLAUFEN1: (9\\d|1[0-2]\\d)\\. Minute, \\d+:\\d+"))) << abpfiff(s);
    EXPECT_EQ(abpfiff(c), abpfiff(s));
    EXPECT_NE(c.find("Aufstellung Oeffnen: Verein 45", c.rfind("RAUSLAUFEN1")), std::string::npos);
    for (const char* bild : {"shell", "spiel"}) {
        EXPECT_TRUE(fs::exists(client.dir / "capture" / (std::string(bild) + ".png"))) << bild;
        EXPECT_TRUE(fs::exists(server.dir / "capture" / (std::string(bild) + ".png"))) << bild;
    }
}

} // namespace

// Looking for a server on the loopback: a host that listens answers, a closed port does
// not, a repeated check never returns an earlier answer, the search of a whole /24 finds
// the one listening host, and hosts that never answer end within their time-out with a
// bounded number of connects under way on one worker thread.
#include "netz_welt.h"
#include "transport/serversuche_test.h"

#include <filesystem>
#include <memory>

#include <poll.h>

namespace {

using Uhr = std::chrono::steady_clock;

int threads()
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

int ms_seit(Uhr::time_point t)
{
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Uhr::now() - t).count());
}

// A listening socket on 127.0.0.d, on the given game port or a free one.
struct Lauscher {
    int fd = -1;
    int game_port = 0;
    Lauscher(int d, int backlog, int port = 0)
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(0x7F000000u | static_cast<uint32_t>(d));
        a.sin_port = htons(static_cast<uint16_t>(((port & 0xFF) << 8) | ((port >> 8) & 0xFF)));
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, backlog) != 0) {
            ::close(fd);
            fd = -1;
            return;
        }
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        const uint16_t wire = ntohs(a.sin_port);
        game_port = ((wire & 0xFF) << 8) | (wire >> 8);
    }
    ~Lauscher()
    {
        if (fd >= 0) ::close(fd);
    }
};

// A host that takes no more connections: its accept queue is full and never taken, so
// the system drops every further attempt and a connect waits until it is given up.
struct Stummer_Host {
    std::unique_ptr<Lauscher> l;
    std::vector<int> fuellung;
    Stummer_Host(int d, int port)
    {
        l = std::make_unique<Lauscher>(d, 0, port);
        if (l->fd < 0) return;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(0x7F000000u | static_cast<uint32_t>(d));
        a.sin_port = htons(static_cast<uint16_t>(((port & 0xFF) << 8) | ((port >> 8) & 0xFF)));
        for (int k = 0; k < 3; ++k) {
            int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
            fuellung.push_back(s);
        }
        // The first connection takes the listener's only place in its queue; once it is
        // through, the host answers nobody else.
        pollfd p{fuellung[0], POLLOUT, 0};
        ::poll(&p, 1, 2000);
    }
    ~Stummer_Host()
    {
        for (int s : fuellung) ::close(s);
    }
};

struct Suche_Test : Netz_Fixture {
    void TearDown() override
    {
        // Nothing of one test's checks may reach the next.
        bis([] { return SocketTools_Offen() == 0; }, [] {});
        SocketTools_Warten_Hook_Setzen(0);
        Internet_Server_Suche_Leeren();
        Netz_Fixture::TearDown();
    }
    // Waits until every queued check has ended; the most threads seen meanwhile.
    static int warten(int ms, bool* fertig)
    {
        int meiste = threads();
        *fertig = bis([] { return SocketTools_Offen() == 0; }, [&] { meiste = std::max(meiste, threads()); }, ms);
        return meiste;
    }
};

TEST_F(Suche_Test, AListeningHostAnswersAClosedPortDoesNotAndNoAnswerOutlivesItsHost)
{
    int port = 0;
    Verbindung_Daten* server = server_oeffnen(&port);
    ASSERT_NE(server, nullptr);
    SocketTools_Zaehler_Loeschen();
    EXPECT_EQ(Internet_Server_Pruefen(127, 0, 0, 1, port, 1), 1);
    EXPECT_EQ(Internet_Server_Suche_Ergebnis_Lesen(1), SOCKETTOOLS_ANTWORT);
    // Another address of the loopback has nothing listening on that port.
    EXPECT_EQ(Internet_Server_Pruefen(127, 0, 0, 2, port, 1), 0);
    EXPECT_EQ(Internet_Server_Suche_Ergebnis_Lesen(2), SOCKETTOOLS_KEINE);
    EXPECT_EQ(SocketTools_Zaehler_Lesen().abgelaufen, 0) << "an answer and a refusal come without the time-out";

    // The server goes: the same address checked again starts from a cleared entry and
    // waits for the new answer instead of taking the old one.
    Verbindung_Schliessen(server);
    EXPECT_EQ(Internet_Server_Pruefen(127, 0, 0, 1, port, 1), 0);
    EXPECT_EQ(Internet_Server_Suche_Ergebnis_Lesen(1), SOCKETTOOLS_KEINE);

    // What is not an address never reaches the worker.
    EXPECT_EQ(Internet_Server_Pruefen(127, 0, 0, 256, port, 1), 0);
    EXPECT_EQ(SocketTools_CheckConnection("", port), 0);
}

TEST_F(Suche_Test, TheSearchOfTheNetworkFindsTheOneListeningHost)
{
    Lauscher server(77, 8);
    ASSERT_GE(server.fd, 0);
    const int vorher = threads();
    SocketTools_Zaehler_Loeschen();
    Internet_Server_Suche_Starten(127, 0, 0, server.game_port);
    bool fertig = false;
    const int meiste = warten(NETZ_TEST_MS, &fertig);
    ASSERT_TRUE(fertig);
    // Every other address refuses at once: none of the 255 waits for its time-out.
    EXPECT_EQ(SocketTools_Zaehler_Lesen().abgelaufen, 0);
    // One worker does all 255 checks.
    EXPECT_LE(meiste, vorher + 1);
    int adresse[4] = {127, 0, 0, -1};
    uint8_t offen[256] = {};
    EXPECT_EQ(Internet_Server_Suche_Auswerten(adresse, server.game_port, offen), -1);
    EXPECT_EQ(adresse[3], 77);
    for (int d = 0; d < 255; ++d) {
        if (d == 77) continue;
        EXPECT_EQ(Internet_Server_Suche_Ergebnis_Lesen(d), SOCKETTOOLS_KEINE) << d;
    }

    // Nobody there: every entry has its final answer and none is left open.
    Lauscher leer(1, 8);
    ASSERT_GE(leer.fd, 0);
    const int frei = leer.game_port;
    ::close(leer.fd);
    leer.fd = -1;
    Internet_Server_Suche_Starten(127, 0, 0, frei);
    warten(NETZ_TEST_MS, &fertig);
    ASSERT_TRUE(fertig);
    EXPECT_EQ(Internet_Server_Suche_Auswerten(adresse, frei, offen), 0);
}

TEST_F(Suche_Test, HostsThatNeverAnswerEndWithinTheirTimeOutAFewAtATime)
{
    constexpr int WARTEN = 400;
    constexpr int STUMM = SOCKETTOOLS_GLEICHZEITIG + 8;  // more than fit at once
    SocketTools_Warten_Hook_Setzen(WARTEN);
    Lauscher erster(1, 8);
    ASSERT_GE(erster.fd, 0);
    const int port = erster.game_port;
    ::close(erster.fd);
    erster.fd = -1;
    std::vector<std::unique_ptr<Stummer_Host>> stumme;
    for (int d = 1; d <= STUMM; ++d) {
        stumme.push_back(std::make_unique<Stummer_Host>(d, port));
        ASSERT_GE(stumme.back()->l->fd, 0) << d;
    }
    // One check alone waits its time-out and then reports no answer.
    SocketTools_Zaehler_Loeschen();
    auto t = Uhr::now();
    EXPECT_EQ(Internet_Server_Pruefen(127, 0, 0, 1, port, 1), 0);
    EXPECT_GE(ms_seit(t), WARTEN - 50);
    EXPECT_EQ(Internet_Server_Suche_Ergebnis_Lesen(1), SOCKETTOOLS_KEINE);
    EXPECT_EQ(SocketTools_Zaehler_Lesen().abgelaufen, 1);

    // The whole search: the silent hosts take two rounds of time-outs, not one each,
    // and the table says the search is over.
    const int vorher = threads();
    SocketTools_Zaehler_Loeschen();
    t = Uhr::now();
    Internet_Server_Suche_Starten(127, 0, 0, port);
    bool fertig = false;
    const int meiste = warten(NETZ_TEST_MS, &fertig);
    ASSERT_TRUE(fertig);
    EXPECT_GE(ms_seit(t), 2 * WARTEN - 50);
    // Every silent host, and only those, waited for its time-out; they were checked
    // together, as many at once as the worker takes, not one after another.
    const SocketTools_Zaehler z = SocketTools_Zaehler_Lesen();
    EXPECT_EQ(z.abgelaufen, STUMM);
    EXPECT_EQ(z.meiste_gleichzeitig, SOCKETTOOLS_GLEICHZEITIG);
    EXPECT_LE(meiste, vorher + 1);
    int adresse[4] = {127, 0, 0, -1};
    uint8_t offen[256] = {};
    EXPECT_EQ(Internet_Server_Suche_Auswerten(adresse, port, offen), 0);
    EXPECT_EQ(adresse[3], -1);
}

} // namespace

// The socket layer: refusals before the system is asked, reads and writes on a broken
// connection, a pool that runs out, and the trace.
#include "netz_welt.h"
#include "platform/temp_home.h"
#include "transport/socket_test.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace {

struct Spur_Datei {
    Temp_Home home;
    std::string pfad = (home.dir / "socket.log").string();
    Spur_Datei() { Socket_Log_Open(pfad.c_str()); }
    ~Spur_Datei() { Socket_Log_Close(); }
    std::string text()
    {
        std::ifstream f(pfad, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

} // namespace

TEST_F(Netz_Fixture, RefusalsNeedNoSystemCall)
{
    Spur_Datei spur;
    Socket_Info* s = Socket_Init_Get_Socket_Info();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(Socket_Create(s), 1);
    struct Fall {
        int (*op)(Socket_Info*, int, const uint8_t*);
        int port;
        const uint8_t* adresse;
        const char* meldung;
    };
    const Fall faelle[] = {
        {Socket_Bind, 0, LOOPBACK, "no Port Address specified."},
        {Socket_Bind, 3040, nullptr, "no IP Address specified."},
        {Socket_Connect, 0, LOOPBACK, "no Port Address specified."},
        {Socket_Connect, 3040, nullptr, "no IP Address specified."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.op(s, f.port, f.adresse), 0) << f.meldung;
        EXPECT_NE(spur.text().find(std::string("ERROR LO: ") + f.meldung), std::string::npos) << f.meldung;
    }
    EXPECT_EQ(Socket_Option(s, 305, 1), 0);
    EXPECT_NE(spur.text().find("ERROR LO: parameter not available"), std::string::npos);
    EXPECT_EQ(Socket_Option(s, SOCKET_OPT_KEEPALIVE, 1), 1);
    // The socket is still unbound and unconnected: nothing was done with it.
    sockaddr_in a{};
    socklen_t len = sizeof a;
    ASSERT_EQ(::getsockname(s->sock, reinterpret_cast<sockaddr*>(&a), &len), 0);
    EXPECT_EQ(a.sin_port, 0);
    EXPECT_EQ(Socket_Destroy(s), 1);
    EXPECT_EQ(s->in_use, 0);
    EXPECT_EQ(s->sock, SOCKET_UNGUELTIG);

    // A notification for a socket no record holds is ignored.
    int aufrufe = 0;
    static int* zaehler;
    zaehler = &aufrufe;
    Socket_Set_Event_Funktion(SOCKET_EVENT_READ, [](Socket_Info*) { ++*zaehler; });
    EXPECT_EQ(Socket_Event(987654, OS_SOCKET_FD_READ | OS_SOCKET_FD_CLOSE), nullptr);
    Socket_Set_Event_Funktion(SOCKET_EVENT_READ, nullptr);
    EXPECT_EQ(aufrufe, 0);
}

// The end of the stream and a reset are failures of a read, a broken connection fails a
// write: the caller closes instead of waiting for data that never comes.
TEST_F(Netz_Fixture, ReadAndWriteReportABrokenConnection)
{
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "close");
        Roh_Server gegenueber;
        Socket_Info* s = Socket_Init_Get_Socket_Info();
        ASSERT_EQ(Socket_Create(s), 1);
        ASSERT_EQ(Socket_Connect(s, gegenueber.game_port, LOOPBACK), 1);
        Roh andere = gegenueber.annehmen();
        unsigned char puffer[16];
        int n = -1;
        EXPECT_EQ(Socket_Read(s, puffer, sizeof puffer, &n), 1); // nothing there yet
        EXPECT_EQ(n, 0);
        ASSERT_TRUE(andere.senden("abc", 3));
        ASSERT_TRUE(bis([&] { return Socket_Read(s, puffer, sizeof puffer, &n) == 1 && n == 3; }, [] {}));
        if (reset)
            andere.abbrechen();
        else
            andere.zu();
        EXPECT_TRUE(bis([&] { return Socket_Read(s, puffer, sizeof puffer, &n) == 0; }, [] {}));
        EXPECT_EQ(n, 0);
        // The first send after the peer left may still be taken; a later one fails.
        EXPECT_TRUE(bis([&] { return Socket_Write(s, "xyz", 3, &n) == 0; }, [] {}));
        EXPECT_EQ(n, 0);
        Socket_Destroy(s);
    }
}

TEST_F(Netz_Fixture, FullPoolTurnsTheCallerAway)
{
    // Two records: the listening socket and one peer. The full pool comes back afterwards,
    // once nothing uses the small one any more.
    struct Zurueck {
        Netz_Fixture* f;
        ~Zurueck()
        {
            f->TearDown();
            Socket_Init(SOCKET_POOL_MAX);
        }
    } zurueck{this};
    ASSERT_EQ(Socket_Init(2), 1);
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    Roh erster, zweiter;
    ASSERT_TRUE(peer_dazu(erster, port));
    Spur_Datei spur;
    ASSERT_TRUE(zweiter.verbinden(port));
    EXPECT_TRUE(zweiter.geschlossen(server));
    EXPECT_NE(spur.text().find("no sockets available"), std::string::npos);
    EXPECT_EQ(peers_in_use(), 1);
}

TEST_F(Netz_Fixture, TraceNestsOperationsWithTheirTimes)
{
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    Spur_Datei spur;
    Roh peer;
    ASSERT_TRUE(peer_dazu(peer, port));
    const std::string t = spur.text();
    ASSERT_EQ(t.rfind("--- logfile ---\r", 0), 0u);
    // The accept runs inside the notification and takes its record inside the accept.
    const std::regex zeilen("Socket_Event BEGIN\r\n"
                            "Socket_EventMESSAGE: FD_ACCEPT\r\n"
                            "   Socket_Accept BEGIN\r\n"
                            "       Socket_Init_Get_Socket_Info BEGIN\r\n"
                            "       Socket_Init_Get_Socket_InfoMESSAGE: OK!\r\n"
                            "       Socket_Init_Get_Socket_Info END [0-9]+ mmsec\r\n"
                            "   Socket_AcceptMESSAGE: OK!, IP-Adr: 127\\.0\\.0\\.1, Port: 0x[0-9a-f]{4}\r\n"
                            "   Socket_Accept END [0-9]+ mmsec\r\n");
    EXPECT_TRUE(std::regex_search(t, zeilen)) << t;
}

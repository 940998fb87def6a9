// The frames a server sends to its client, as the client's side of the connection layer
// puts them back together: the client's connection to a listening socket of this program
// over the loopback, the server's bytes written there before the client asks, then either
// the client's requests (each waiting for its answer, taking a frame pushed before it
// as a signal) or the client's polls for what the server pushes. A frame that says the
// server turns the client away ends the join it is in; a stream that ends inside a
// frame leaves the client waiting no longer than its waiting time.
//
// The input: a byte (bit 0: requests, else polls; bits 1-3: how many), then the stream.
#include "ziel.h"

#include "net/net.h"
#include "net/netzwerk.h"
#include "platform/compress.h"
#include "platform/w32_memory.h"
#include "platform/app.h"
#include "transport/verbindung.h"
#include "transport/verbindung_test.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr uint8_t LOOPBACK[4] = {127, 0, 0, 1};

// The listening socket, made once for the program; its port as the game writes it.
int lauscher = -1, game_port = 0;

bool lauschen()
{
    if (lauscher >= 0) return true;
    lauscher = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (lauscher < 0) return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(lauscher, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(lauscher, 8) != 0 ||
        ::getsockname(lauscher, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(lauscher);
        lauscher = -1;
        return false;
    }
    const uint16_t draht = ntohs(a.sin_port);
    game_port = ((draht & 0xFF) << 8) | (draht >> 8);
    return true;
}

void frame_dazu(Fuzz_Bytes& strom, const Fuzz_Bytes& daten, uint32_t gepackt, uint32_t nutzlaenge)
{
    const uint32_t kopf[4] = {static_cast<uint32_t>(daten.size() + 16), gepackt, nutzlaenge, VERBINDUNG_CODE_ZUM_CLIENT};
    for (uint32_t w : kopf)
        for (int i = 0; i < 4; ++i) strom.push_back(static_cast<uint8_t>(w >> (8 * i)));
    strom.insert(strom.end(), daten.begin(), daten.end());
}

// Reads and drops what the client sent, so that its requests never fill the socket.
void abholen(int fd)
{
    uint8_t sink[4096];
    while (::recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
    }
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (!lauschen() || !Netzwerk_Init()) return 0;
    Fuzz_Eingabe e(daten, groesse);
    const uint8_t art = e.byte();
    const bool anfragen = art & 1;
    const int schritte = 1 + ((art >> 1) & 7);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    // A client joining: a lost or refused connection brings the start screen back, it
    // ends no program.
    Verbindung_Beitritt_Setzen(true);
    Verbindung_Warten_Setzen(20);
    Verbindung_Server = Verbindung_Oeffnen(VERBINDUNG_CLIENT, game_port, LOOPBACK);
    int server = -1;
    pollfd p{lauscher, POLLIN, 0};
    if (Verbindung_Server && ::poll(&p, 1, 1000) == 1) server = ::accept4(lauscher, nullptr, nullptr, SOCK_CLOEXEC);
    int genommen = 0;
    if (server >= 0) {
        const Fuzz_Bytes strom = e.bytes(e.rest());
        size_t raus = 0;
        while (raus < strom.size()) {
            const ssize_t n = ::send(server, strom.data() + raus, strom.size() - raus, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n <= 0) break;
            raus += static_cast<size_t>(n);
        }
        // The server's side is done: what it did not send will not come.
        ::shutdown(server, SHUT_WR);
        const uint8_t frage[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        for (int i = 0; i < schritte && Verbindung_Server; ++i) {
            int laenge = 0;
            void* antwort = anfragen ? Verbindung_Client_Anfrage(Verbindung_Server, frage, 4 + i % 5, &laenge)
                                     : Verbindung_Client_Empfangen(Verbindung_Server, &laenge);
            if (antwort) {
                ++genommen;
                W32_Memory_H_Free(antwort);
            }
            abholen(server);
            if (!anfragen) W32_Win_Pump_Messages();
        }
        ::close(server);
    }
    if (Verbindung_Server) Verbindung_Server = Verbindung_Schliessen(Verbindung_Server);
    for (Verbindung_Daten* v : Verbindung_Tabelle)
        if (v) Verbindung_Schliessen(v);
    Verbindung_Beitritt_Setzen(false);
    Verbindung_Warten_Setzen(VERBINDUNG_WARTEN_MS);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    W32_Win_Quit_Status = 0;
    return genommen > 0 ? 1 : 0;
}

// Answers as a server sends them: plain, packed, two at once for two requests, and a
// signal pushed before the answer; polls of two pushed frames.
std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    Fuzz_Bytes roh(300);
    for (size_t i = 0; i < roh.size(); ++i) roh[i] = static_cast<uint8_t>(i < 150 ? 'a' : i * 7);
    Fuzz_Bytes gepackt(1024);
    size_t n = 0;
    if (Compress_Pack(roh.data(), roh.size(), gepackt.data(), gepackt.size(), &n, COMPRESS_LZW)) gepackt.resize(n);
    const Fuzz_Bytes kurz = {0xCC, 0xCD, 0xCE, 0xCF, 1, 0, 0, 0};
    {
        Fuzz_Bytes b = {1 | (2 << 1)};
        frame_dazu(b, roh, 0, static_cast<uint32_t>(roh.size()));
        frame_dazu(b, gepackt, 1, static_cast<uint32_t>(roh.size()));
        frame_dazu(b, kurz, 0, static_cast<uint32_t>(kurz.size()));
        s.push_back(b);
    }
    {
        Fuzz_Bytes b = {0 | (3 << 1)};
        frame_dazu(b, kurz, 0, static_cast<uint32_t>(kurz.size()));
        frame_dazu(b, gepackt, 1, static_cast<uint32_t>(roh.size()));
        s.push_back(b);
    }
    return s;
}

} // namespace

FUZZ_ZIEL(verbindung_client, lauf, saat)

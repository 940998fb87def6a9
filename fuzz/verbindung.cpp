// The frames a peer sends to the server, as the connection layer puts them back together:
// the bytes come through a real socket in pieces of changing size, the server takes each
// complete frame and answers it, until the input ends or the layer closes the peer.
// The first byte chooses how the stream is cut; the rest is the stream.
#include "ziel.h"

#include "net/net.h"
#include "transport/socket.h"
#include "transport/verbindung.h"
#include "platform/compress.h"
#include "platform/w32_memory.h"

#include <sys/socket.h>
#include <unistd.h>

namespace {

void frame_dazu(Fuzz_Bytes& strom, const Fuzz_Bytes& daten, uint32_t gepackt, uint32_t nutzlaenge)
{
    const uint32_t kopf[4] = {static_cast<uint32_t>(daten.size() + 16), gepackt, nutzlaenge, 250};
    for (uint32_t w : kopf)
        for (int i = 0; i < 4; ++i) strom.push_back(static_cast<uint8_t>(w >> (8 * i)));
    strom.insert(strom.end(), daten.begin(), daten.end());
}

// Reads and drops what the server answered, so that its answers never fill the socket.
void abholen(int fd)
{
    uint8_t sink[4096];
    while (::recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
    }
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (!Netzwerk_Init()) return 0;
    int paar[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, paar) != 0) return 0;
    Socket_Info* s = Socket_Init_Get_Socket_Info();
    if (!s) {
        ::close(paar[0]);
        ::close(paar[1]);
        return 0;
    }
    s->sock = paar[0];
    Verbindung_Daten* v = Verbindung_Annehmen(s);
    Fuzz_Eingabe e(daten, groesse);
    const unsigned schnitt = e.byte();
    int frames = 0;
    size_t stueck_nr = 0;
    bool offen = v != nullptr;
    // Bounded: every pass hands over at least one byte or ends.
    while (offen) {
        if (!e.leer()) {
            const size_t n = 1 + (schnitt * 7 + stueck_nr++ * 13) % 61;
            Fuzz_Bytes b = e.bytes(n);
            if (::send(paar[1], b.data(), b.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(b.size())) break;
        }
        const bool war_leer = e.leer();
        for (int i = 0; i < 4; ++i) {
            Verbindung_Alle_Bearbeiten();
            Verbindung_Server_Bearbeiten();
            Verbindung_Peer_Struct& p = Verbindung_Peer[0];
            if (p.in_use && p.block) {
                ++frames;
                p.block = W32_Memory_H_Free(p.block);
                p.length = 0;
                const uint8_t antwort[1] = {1};
                Verbindung_Server_Antwort_Senden(0, antwort, 1);
            }
            abholen(paar[1]);
        }
        offen = Verbindung_Peer[0].in_use != 0;
        if (war_leer) break;
    }
    const bool genommen = offen && frames > 0;
    Verbindung_Server_Client_Entfernen(0);
    ::close(paar[1]);
    return genommen ? 1 : 0;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    Fuzz_Bytes roh(300);
    for (size_t i = 0; i < roh.size(); ++i) roh[i] = static_cast<uint8_t>(i < 150 ? 'a' : i * 7);
    Fuzz_Bytes gepackt(1024);
    size_t n = 0;
    if (Compress_Pack(roh.data(), roh.size(), gepackt.data(), gepackt.size(), &n, COMPRESS_LZW)) gepackt.resize(n);
    for (uint8_t schnitt : {0, 5}) {
        Fuzz_Bytes strom = {schnitt};
        frame_dazu(strom, roh, 0, static_cast<uint32_t>(roh.size()));
        frame_dazu(strom, {0xCC, 0xCD, 0xCE, 0xCF, 1, 0, 0, 0}, 0, 8);
        frame_dazu(strom, gepackt, 1, static_cast<uint32_t>(roh.size()));
        s.push_back(strom);
    }
    return s;
}

} // namespace

FUZZ_ZIEL(verbindung, lauf, saat)

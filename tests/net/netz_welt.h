// Network tests on the loopback address: the game's connection layer on one side and
// plain sockets of the test on the other, so that a test can send any bytes it likes
// (a frame in pieces, a broken header, a reset) and see exactly what the game sends.
// Every wait is bounded in passes and time.
#pragma once
#include "net/net.h"
#include "net/netzwerk.h"
#include "transport/socket.h"
#include "os/os_socket.h"
#include "platform/app.h"
#include "platform/rle.h"
#include "platform/w32_memory.h"
#include "transport/verbindung_test.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

inline constexpr uint8_t LOOPBACK[4] = {127, 0, 0, 1};
// No wait in these tests comes near this.
inline constexpr int NETZ_TEST_MS = 5000;

// Runs step until done() or the time is up; true when done.
inline bool bis(const std::function<bool()>& done, const std::function<void()>& step, int ms = NETZ_TEST_MS)
{
    auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > ende) return false;
        step();
        ::usleep(200);
    }
    return true;
}

// One pass of a game server: the pump, then every complete block answered as the
// game's frame does.
inline void netz_server_runde()
{
    W32_Win_Pump_Messages();
    for (int slot = 0; slot < VERBINDUNG_PEER_ANZAHL; ++slot) {
        Verbindung_Peer_Struct& p = Verbindung_Peer[slot];
        if (!p.in_use || !p.block) continue;
        uint32_t erstes = 0;
        if (p.length >= 4) std::memcpy(&erstes, p.block, 4);
        if (erstes == SIGNAL_MARKER) Netzspiel_Server_Signal_Beantworten(slot, p.block, p.length);
        else Internet_Server_Antwort(slot, p.block, p.length);
        p.block = W32_Memory_H_Free(p.block);
        p.length = 0;
    }
}

// How many of the server's peer slots are taken.
inline int netz_peers_belegt()
{
    int n = 0;
    for (const Verbindung_Peer_Struct& p : Verbindung_Peer) n += p.in_use;
    return n;
}

// A frame as the game puts it on the stream.
inline std::vector<unsigned char> rahmen(const std::vector<unsigned char>& payload, uint32_t code,
                                         uint32_t gepackt = 0, uint32_t nutzlaenge = UINT32_MAX)
{
    std::vector<unsigned char> r(16 + payload.size());
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) r[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    put(0, static_cast<uint32_t>(r.size()));
    put(4, gepackt);
    put(8, nutzlaenge == UINT32_MAX ? static_cast<uint32_t>(payload.size()) : nutzlaenge);
    put(12, code);
    std::memcpy(r.data() + 16, payload.data(), payload.size());
    return r;
}

// The payload of the server's last word to a peer it turns away.
inline std::vector<unsigned char> absage_von(uint32_t grund)
{
    std::vector<unsigned char> a(8);
    for (int i = 0; i < 4; ++i) {
        a[i] = static_cast<unsigned char>(VERBINDUNG_ABSAGE_MARKE >> (8 * i));
        a[4 + i] = static_cast<unsigned char>(grund >> (8 * i));
    }
    return a;
}

inline std::vector<unsigned char> muster(size_t n, unsigned seed = 1)
{
    std::vector<unsigned char> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>((i * 31 + seed * 7 + i / 251) & 0xFF);
    return v;
}

inline sockaddr_in loopback_an(int game_port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(((game_port & 0xFF) << 8) | ((game_port >> 8) & 0xFF)));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A game port whose TCP port (the byte-swapped number) the system has just called free.
inline int freier_game_port()
{
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    uint16_t wire = ntohs(a.sin_port);
    return ((wire & 0xFF) << 8) | (wire >> 8);
}

// The other side, written with plain sockets.
struct Roh {
    int fd = -1;
    Roh() = default;
    explicit Roh(int f) : fd(f) {}
    Roh(const Roh&) = delete;
    Roh& operator=(const Roh&) = delete;
    Roh(Roh&& o) noexcept : fd(o.fd) { o.fd = -1; }
    ~Roh() { zu(); }
    void zu()
    {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    // Connects to a game port on the loopback (the kernel completes it from the backlog),
    // from 127.0.0.<von> when given: another machine, as the server sees it.
    bool verbinden(int game_port, uint8_t von = 0)
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        timeval tv{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        if (von) {
            sockaddr_in quelle{};
            quelle.sin_family = AF_INET;
            quelle.sin_addr.s_addr = htonl(0x7F000000u | von);
            if (::bind(fd, reinterpret_cast<sockaddr*>(&quelle), sizeof quelle) != 0) return false;
        }
        sockaddr_in a = loopback_an(game_port);
        return ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    // Sends everything (bounded by the send time-out); false when the peer is gone.
    bool senden(const void* data, size_t n)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        while (n > 0) {
            ssize_t r = ::send(fd, p, n, MSG_NOSIGNAL);
            if (r <= 0) return false;
            p += r;
            n -= static_cast<size_t>(r);
        }
        return true;
    }
    bool senden(const std::vector<unsigned char>& v) { return senden(v.data(), v.size()); }
    // Whatever has arrived, without waiting; -1 at the end of the stream or on an error.
    ssize_t nehmen(void* buffer, size_t n)
    {
        ssize_t r = ::recv(fd, buffer, n, MSG_DONTWAIT);
        if (r > 0) return r;
        if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
        return -1;
    }
    // Reads exactly n bytes while step() runs the game's side.
    bool lesen(std::vector<unsigned char>& out, size_t n, const std::function<void()>& step)
    {
        out.assign(n, 0);
        size_t have = 0;
        bool broken = false;
        bis([&] { return have == n || broken; },
            [&] {
                step();
                ssize_t r = nehmen(out.data() + have, n - have);
                if (r < 0) broken = true;
                else have += static_cast<size_t>(r);
            });
        return have == n;
    }
    // A whole frame (header and payload).
    bool rahmen_lesen(std::vector<unsigned char>& out, const std::function<void()>& step)
    {
        std::vector<unsigned char> kopf;
        if (!lesen(kopf, 16, step)) return false;
        uint32_t total = kopf[0] | kopf[1] << 8 | kopf[2] << 16 | uint32_t(kopf[3]) << 24;
        if (total < 16 || total > 1u << 24) return false;
        std::vector<unsigned char> rest;
        if (!lesen(rest, total - 16, step)) return false;
        out = kopf;
        out.insert(out.end(), rest.begin(), rest.end());
        return true;
    }
    // True when the next frame is a full server's refusal.
    bool voll_gehoert(const std::function<void()>& step)
    {
        std::vector<unsigned char> absage;
        return rahmen_lesen(absage, step) && absage == rahmen(absage_von(VERBINDUNG_ABSAGE_VOLL), VERBINDUNG_CODE_ZUM_CLIENT);
    }
    // True once the game's side has closed the connection.
    bool geschlossen(const std::function<void()>& step)
    {
        unsigned char sink[4096];
        return bis([&] { return nehmen(sink, sizeof sink) < 0; }, step);
    }
    // Ends the connection with a reset instead of an orderly close.
    void abbrechen()
    {
        linger l{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        zu();
    }
};

// A remote call of row `a` over a raw connection, as another program would make it: the
// request laid out by the row's type string (with `team` in its head), packed and framed;
// the answer read while `step` runs the server's side and taken as the game's client
// takes one. True when an answer that fits came; its result in `ergebnis`.
inline bool roh_aufruf(Roh& r, Anfrage a, const std::vector<Internet_Wert>& werte, int32_t* ergebnis, int team = 0,
                       const std::function<void()>& step = [] {})
{
    const char* typen = Anfrage_Zeile(a).typen;
    std::vector<uint8_t> block;
    if (!Internet_Client_Block_Bauen(Anfrage_Id(a), team, typen, werte.data(), static_cast<int>(werte.size()), block))
        return false;
    std::vector<unsigned char> gepackt(Util_RLE_Max_Packed(block.size()));
    gepackt.resize(Util_RLE_Pack(block.data(), gepackt.data(), static_cast<uint32_t>(block.size())));
    std::vector<unsigned char> antwort;
    if (!r.senden(rahmen(gepackt, VERBINDUNG_CODE_ZUM_SERVER)) || !r.rahmen_lesen(antwort, step)) return false;
    const int64_t n = Util_RLE_Raw_Length(antwort.data() + 16, antwort.size() - 16);
    if (n <= 0) return false;
    std::vector<uint8_t> roh(static_cast<size_t>(n));
    if (Util_RLE_Unpack(antwort.data() + 16, antwort.size() - 16, roh.data(), roh.size()) != n) return false;
    return Internet_Client_Antwort_Lesen(Anfrage_Id(a), typen, werte.data(), static_cast<int>(werte.size()), roh,
                                         ergebnis, nullptr);
}

// A raw connection binds the club as the manager `name`, showing no secret, as one that
// only wants to hold clubs would: it tries every connection key the server may have given
// it. True when the server bound the club.
inline bool roh_binden(Roh& r, int team, const char* name, const std::function<void()>& step = [] {})
{
    char manager[36] = {};
    std::snprintf(manager, sizeof manager, "%s", name);
    for (int schluessel = 0; schluessel < VERBINDUNG_PEER_ANZAHL; ++schluessel) {
        uint8_t geheimnis[8] = {};
        int32_t gebunden = 0;
        const std::vector<Internet_Wert> werte = {{.zahl = schluessel}, {.zahl = team}, {.zeiger = manager}, {.zahl = 0},
                                                  {.zeiger = geheimnis}};
        if (!roh_aufruf(r, Anfrage::TEAM_SET_USER_ACTIVE, werte, &gebunden, 0, step)) return false;
        if (gebunden == 1) return true;
    }
    return false;
}

// A plain listening socket on the loopback, standing in for a server.
struct Roh_Server {
    int fd = -1;
    int game_port = 0;
    Roh_Server()
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 8);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        uint16_t wire = ntohs(a.sin_port);
        game_port = ((wire & 0xFF) << 8) | (wire >> 8);
    }
    ~Roh_Server()
    {
        if (fd >= 0) ::close(fd);
    }
    Roh annehmen()
    {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, NETZ_TEST_MS) != 1) return Roh{};
        return Roh{::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC)};
    }
};

// The game's side: the layer started, nothing open, every connection closed afterwards.
struct Netz_Fixture : ::testing::Test {
    Netzmodus modus_vorher = Netzmodus::Allein;
    void SetUp() override
    {
        ASSERT_EQ(Netzwerk_Init(), 1);
        modus_vorher = Netzwerk_Modus_Lesen();
        Verbindung_Warten_Setzen(NETZ_TEST_MS);
    }
    void TearDown() override
    {
        for (int i = 0; i < VERBINDUNG_PEER_ANZAHL; ++i) Verbindung_Server_Client_Entfernen(i);
        for (Verbindung_Daten* v : Verbindung_Tabelle)
            if (v) Verbindung_Schliessen(v);
        Netzwerk_Modus_Setzen(modus_vorher);
        Verbindung_Warten_Setzen(VERBINDUNG_WARTEN_MS);
        Verbindung_Stille_Setzen(VERBINDUNG_STILLE_MS, VERBINDUNG_RAHMEN_MS);
        Verbindung_Anmeldung_Setzen(VERBINDUNG_ANMELDUNG_MS);
        Verbindung_Beitritte_Erlauben(true);
        Verbindung_Beitritt_Setzen(false);
    }

    // The server's listening connection on a free port of the loopback.
    Verbindung_Daten* server_oeffnen(int* game_port)
    {
        Netzwerk_Modus_Setzen(Netzmodus::Server);
        for (int versuch = 0; versuch < 20; ++versuch) {
            int port = freier_game_port();
            if (Verbindung_Daten* v = Verbindung_Oeffnen(VERBINDUNG_SERVER, port, LOOPBACK)) {
                *game_port = port;
                return v;
            }
        }
        return nullptr;
    }

    // One pass of the server's loop: the message pump with its network work, then the
    // frame's answers; `antworten` decides what a peer's request gets back.
    std::function<std::vector<unsigned char>(int, const std::vector<unsigned char>&)> antworten =
        [](int, const std::vector<unsigned char>& anfrage) {
            std::vector<unsigned char> a = anfrage;
            a[0] ^= 0xFF;
            return a;
        };
    void server_runde()
    {
        W32_Win_Pump_Messages();
        for (int slot = 0; slot < VERBINDUNG_PEER_ANZAHL; ++slot) {
            Verbindung_Peer_Struct& p = Verbindung_Peer[slot];
            if (!p.in_use || !p.block) continue;
            const auto* b = static_cast<const unsigned char*>(p.block);
            std::vector<unsigned char> anfrage(b, b + p.length);
            std::vector<unsigned char> a = antworten(slot, anfrage);
            Verbindung_Server_Antwort_Senden(slot, a.data(), static_cast<int>(a.size()));
            p.block = W32_Memory_H_Free(p.block);
            p.length = 0;
        }
    }
    std::function<void()> server = [this] { server_runde(); };

    int peers_in_use() const { return netz_peers_belegt(); }
    // A new peer of the test, connected and entered in a slot of the server.
    bool peer_dazu(Roh& peer, int game_port)
    {
        int vorher = peers_in_use();
        if (!peer.verbinden(game_port)) return false;
        return bis([&] { return peers_in_use() == vorher + 1; }, server);
    }
};

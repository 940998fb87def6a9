/*
 * Wraps non-blocking IPv4 TCP sockets and turns what the system's poll reports into the event bits
 * of the game. A socket is created or accepted, and joins a shared watch list when it listens or
 * is selected. Os_Socket_Poll takes a snapshot of that list, works out the bits and calls back
 * without the lock; a send that finds no room sets a flag that makes the next poll ask for room.
 * Sockets have to be closed through Os_Socket_Close, which also drops their watch. Failures come
 * back as error numbers, through an optional pointer or in the result.
 */
#include "os/os_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ifaddrs.h>
#include <mutex>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// A socket that asked for notifications. The generation tells a socket apart from a
// later one that got the same number while notifications were being delivered.
struct Wache {
    int sock = -1;
    // Wanted event bits; 0 keeps the entry in the list but leaves it out of the poll.
    int events = 0;
    bool listening = false;
    // One-shot: set by Os_Socket_Select or by a send that found no room, cleared when the poll
    // sees room. Without it an idle socket, which nearly always has room, would be reported on
    // every pass.
    bool write_wanted = false;
    // An ended stream stays readable for good, so this flag takes the socket out of later polls
    // once its end has been reported.
    bool close_reported = false;
    unsigned generation = 0;
};

std::vector<Wache> wachen;
unsigned next_generation = 1;
// Worker threads may make, connect and close sockets of their own; the list of watched
// sockets is shared with them through this lock, never held while a notification runs.
std::mutex wachen_sperre;

// The caller must hold wachen_sperre. The pointer is good only until an entry is added or erased,
// as either may move the others.
Wache* finden(int sock)
{
    for (Wache& w : wachen)
        if (w.sock == sock) return &w;
    return nullptr;
}

// Finds the entry or makes one with a fresh generation, under the caller's lock. Adding may
// reallocate the vector, so references from earlier calls must not be kept.
Wache& holen(int sock)
{
    if (Wache* w = finden(sock)) return *w;
    Wache w;
    w.sock = sock;
    w.generation = next_generation++;
    wachen.push_back(w);
    return wachen.back();
}

void vergessen(int sock)
{
    for (size_t i = 0; i < wachen.size(); ++i)
        if (wachen[i].sock == sock) {
            wachen.erase(wachen.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// Returns 0, so a failing call can store its error and return in one statement. Functions that
// report failure as -1 call it only for the storing.
int fehler(int* error, int value)
{
    if (error) *error = value;
    return 0;
}

sockaddr_in adresse(uint16_t game_port, const uint8_t address[4])
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // For game port 3040 (0x0BE0) the wire port is 57355 (0xE00B), which htons then puts into
    // network order. The address bytes need no swap, as they already stand in the order of the
    // dotted form.
    a.sin_port = htons(Os_Socket_Wire_Port(game_port));
    std::memcpy(&a.sin_addr, address, 4);
    return a;
}

// EINTR counts as "try again later" too: an interrupted call says nothing about the state of the
// connection.
bool would_block(int e) { return e == EAGAIN || e == EWOULDBLOCK || e == EINTR; }

// What a connected socket holds unread: data of the peer, its end (the stream ended or
// the connection broke, with nothing before it left), or nothing yet.
enum class Rest { Daten, Ende, Nichts };
Rest ungelesen(int sock)
{
    char c;
    // MSG_PEEK leaves the byte in the queue for the real read, so asking changes nothing. A result
    // of 0 can only mean the end of the stream here, because one byte was asked for.
    const ssize_t n = recv(sock, &c, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n > 0) return Rest::Daten;
    return n == 0 || !would_block(errno) ? Rest::Ende : Rest::Nichts;
}

} // namespace

int Os_Socket_Max_Sockets()
{
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0) return 0;
    // The limit is wider than int, so "unlimited" and anything too large are cut to INT_MAX. It
    // covers all descriptors of the process, files included.
    if (r.rlim_cur == RLIM_INFINITY || r.rlim_cur > static_cast<rlim_t>(INT_MAX)) return INT_MAX;
    return static_cast<int>(r.rlim_cur);
}

int Os_Socket_Create(int* error)
{
    // Non-blocking from the start, which the connect functions and Os_Socket_Recv rely on;
    // close-on-exec keeps the socket out of programs started later.
    int s = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) {
        fehler(error, errno);
        return -1;
    }
    return s;
}

int Os_Socket_Close(int sock, int* error)
{
    {
        // The watch goes before the descriptor does. After close another thread may get the same
        // number at once, and forgetting it then would remove the entry of the new socket. The
        // entry is gone even if close fails.
        std::lock_guard<std::mutex> lock(wachen_sperre);
        vergessen(sock);
    }
    if (close(sock) != 0) return fehler(error, errno);
    return 1;
}

int Os_Socket_Bind(int sock, uint16_t game_port, const uint8_t address[4], int* error)
{
    // A server started again soon after its last game must get its port back while the
    // old connections linger in TIME_WAIT, as it would on the system the game came from.
    int on = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a = adresse(game_port, address);
    if (bind(sock, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return fehler(error, errno);
    return 1;
}

int Os_Socket_Listen(int sock, int backlog, int* error)
{
    if (listen(sock, backlog) != 0) return fehler(error, errno);
    std::lock_guard<std::mutex> lock(wachen_sperre);
    // Makes the poll report a readable socket as FD_ACCEPT instead of peeking for data. A new
    // entry has no events yet, so nothing is reported before Os_Socket_Select asks for it.
    holen(sock).listening = true;
    return 1;
}

int Os_Socket_Accept(int sock, uint8_t address[4], uint16_t* game_port, int* error)
{
    sockaddr_in a{};
    socklen_t len = sizeof a;
    // On Linux an accepted socket does not inherit the non-blocking flag of the listening one, so
    // it is set here again.
    int s = accept4(sock, reinterpret_cast<sockaddr*>(&a), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (s < 0) {
        fehler(error, errno);
        return -1;
    }
    if (address) std::memcpy(address, &a.sin_addr, 4);
    // Undoes the swap of adresse: wire port 57355 becomes game port 3040.
    if (game_port) *game_port = Os_Socket_Game_Port(ntohs(a.sin_port));
    return s;
}

int Os_Socket_Connect(int sock, uint16_t game_port, const uint8_t address[4], int timeout_ms, int* error)
{
    sockaddr_in a = adresse(game_port, address);
    if (connect(sock, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return 1;
    // Both codes mean that the connect goes on in the background, so it is waited for and not
    // started again.
    if (errno != EINPROGRESS && errno != EINTR) return fehler(error, errno);
    pollfd p{sock, POLLOUT, 0};
    int r;
    // A signal restarts the wait with the full timeout, so the total can exceed timeout_ms. On a
    // timeout the socket stays open and still belongs to the caller.
    do r = poll(&p, 1, timeout_ms);
    while (r < 0 && errno == EINTR);
    if (r < 0) return fehler(error, errno);
    if (r == 0) return fehler(error, ETIMEDOUT);
    int so_error = 0;
    socklen_t len = sizeof so_error;
    // A failed connect wakes the poll as well, so only SO_ERROR tells success from failure.
    // Reading it also clears it.
    if (getsockopt(sock, SOL_SOCKET, SO_ERROR, &so_error, &len) != 0) return fehler(error, errno);
    if (so_error) return fehler(error, so_error);
    return 1;
}

// Does not wait for the outcome; after a 0 it is learned through Os_Socket_Connects_Warten.
int Os_Socket_Connect_Starten(int sock, uint16_t game_port, const uint8_t address[4], int* error)
{
    sockaddr_in a = adresse(game_port, address);
    if (connect(sock, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return 1;
    if (errno == EINPROGRESS || errno == EINTR) return 0;
    fehler(error, errno);
    return -1;
}

int Os_Socket_Connects_Warten(const int* socks, int n, int timeout_ms, uint8_t* zustand)
{
    if (!socks || !zustand || n <= 0) return 0;
    std::vector<pollfd> p(static_cast<size_t>(n));
    // The system's poll skips negative descriptors, so a caller can keep its array and put -1
    // where a connect is already done.
    for (int i = 0; i < n; ++i) p[static_cast<size_t>(i)] = pollfd{socks[i], POLLOUT, 0};
    int r;
    do r = poll(p.data(), static_cast<nfds_t>(n), timeout_ms);
    while (r < 0 && errno == EINTR);
    if (r <= 0) return 0;
    int fertig = 0;
    for (int i = 0; i < n; ++i) {
        if (!p[static_cast<size_t>(i)].revents) continue;
        int so_error = 0;
        socklen_t len = sizeof so_error;
        const bool ok = getsockopt(socks[i], SOL_SOCKET, SO_ERROR, &so_error, &len) == 0 && so_error == 0 &&
                        !(p[static_cast<size_t>(i)].revents & (POLLERR | POLLHUP));
        // Only entries whose connect ended are written. The caller has to zero the array first for
        // the others to read as 0.
        zustand[i] = ok ? 1 : 2;
        ++fertig;
    }
    return fertig;
}

int Os_Socket_Set_Option(int sock, Os_Socket_Option option, int value, int* error)
{
    int name = 0;
    switch (option) {
    case Os_Socket_Option::Dont_Linger: {
        // Not lingering is the ordinary close: the system sends what is left in the background.
        linger l{value ? 0 : 1, 0};
        if (setsockopt(sock, SOL_SOCKET, SO_LINGER, &l, sizeof l) != 0) return fehler(error, errno);
        return 1;
    }
    case Os_Socket_Option::Broadcast: name = SO_BROADCAST; break;
    case Os_Socket_Option::Debug: name = SO_DEBUG; break;
    case Os_Socket_Option::Dont_Route: name = SO_DONTROUTE; break;
    case Os_Socket_Option::Keep_Alive: name = SO_KEEPALIVE; break;
    case Os_Socket_Option::Oob_Inline: name = SO_OOBINLINE; break;
    case Os_Socket_Option::Reuse_Addr: name = SO_REUSEADDR; break;
    }
    if (setsockopt(sock, SOL_SOCKET, name, &value, sizeof value) != 0) return fehler(error, errno);
    return 1;
}

// A negative number gives 0, but a failure of the peek other than "nothing yet" counts as an end,
// so a socket that is not connected gives 1.
int Os_Socket_Beendet(int sock) { return sock >= 0 && ungelesen(sock) == Rest::Ende ? 1 : 0; }

Os_Socket_Result Os_Socket_Recv(int sock, void* buffer, int size)
{
    Os_Socket_Result r;
    ssize_t n = recv(sock, buffer, static_cast<size_t>(size), 0);
    if (n > 0) {
        r.status = Os_Socket_Status::Ok;
        r.bytes = static_cast<int>(n);
    } else if (n == 0) {
        // Reading 0 bytes also returns 0 on a living stream, so only a request for at least one
        // byte may be taken as the end.
        r.status = size > 0 ? Os_Socket_Status::Closed : Os_Socket_Status::Ok;
    } else if (would_block(errno)) {
        r.status = Os_Socket_Status::Would_Block;
    } else {
        // The status is already Error, the default of the result, so only the reason is added.
        r.error = errno;
    }
    return r;
}

Os_Socket_Result Os_Socket_Send(int sock, const void* data, int length)
{
    Os_Socket_Result r;
    ssize_t n = send(sock, data, static_cast<size_t>(length), MSG_NOSIGNAL);
    if (n >= 0) {
        r.status = Os_Socket_Status::Ok;
        // May be less than length when the buffer had room for only a part; the caller has to send
        // the rest.
        r.bytes = static_cast<int>(n);
    } else if (would_block(errno)) {
        r.status = Os_Socket_Status::Would_Block;
        std::lock_guard<std::mutex> lock(wachen_sperre);
        // Only a socket already in the watch list can get the notification; sending alone does not
        // add one.
        if (Wache* w = finden(sock)) w->write_wanted = true;
    } else {
        r.error = errno;
    }
    return r;
}

void Os_Socket_Select(int sock, int events)
{
    if (sock < 0) return;
    std::lock_guard<std::mutex> lock(wachen_sperre);
    Wache& w = holen(sock);
    w.events = events;
    // A connected socket can be written now; the listening socket is never written.
    if ((events & OS_SOCKET_FD_WRITE) && !w.listening) w.write_wanted = true;
}

// Runs in three steps: snapshot and poll, turning results into messages, then the calls. The lock
// is held through the first two, so the entries cannot change between them; the timeout of 0 keeps
// that short.
int Os_Socket_Poll(Os_Socket_Event_Fn fn)
{
    std::vector<pollfd> fds;
    std::vector<unsigned> generations;
    std::unique_lock<std::mutex> lock(wachen_sperre);
    for (const Wache& w : wachen) {
        if (!w.events || w.close_reported) continue;
        // POLLHUP and POLLERR need no request, the system reports them in any case.
        short ev = POLLIN;
        if (w.write_wanted) ev |= POLLOUT;
        fds.push_back({w.sock, ev, 0});
        generations.push_back(w.generation);
    }
    if (fds.empty()) return 0;
    if (poll(fds.data(), fds.size(), 0) <= 0) return 0;

    struct Meldung {
        int sock;
        unsigned generation;
        int events;
    };
    std::vector<Meldung> meldungen;
    for (size_t i = 0; i < fds.size(); ++i) {
        const pollfd& p = fds[i];
        Wache* w = finden(p.fd);
        if (!p.revents || !w) continue;
        int bits = 0;
        if (w->listening) {
            if (p.revents & POLLIN) bits |= OS_SOCKET_FD_ACCEPT;
        } else {
            if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
                // What the peer sent before its end is read first; the end is reported
                // when nothing of it is left, so no answer is lost to an early close.
                switch (ungelesen(p.fd)) {
                case Rest::Daten: bits |= OS_SOCKET_FD_READ; break;
                case Rest::Ende: bits |= OS_SOCKET_FD_CLOSE; break;
                case Rest::Nichts: break;
                }
            }
            if ((p.revents & POLLOUT) && w->write_wanted) {
                w->write_wanted = false;
                bits |= OS_SOCKET_FD_WRITE;
            }
        }
        bits &= w->events;
        // Set after the mask, so an end the caller did not ask for is not marked as reported and
        // can still be delivered if FD_CLOSE is selected later.
        if (bits & OS_SOCKET_FD_CLOSE) w->close_reported = true;
        if (bits) meldungen.push_back({p.fd, generations[i], bits});
    }
    int calls = 0;
    for (const Meldung& m : meldungen) {
        // Looked up anew for each message, since an earlier callback may have changed the list. If
        // it closed socket 7 and a new watched socket got number 7, the generations differ and the
        // old message is dropped.
        Wache* w = finden(m.sock);
        if (!w || w->generation != m.generation) continue; // closed (or replaced) meanwhile
        // fn may call Os_Socket_Close or Os_Socket_Select, which take this same non-recursive
        // mutex; holding it here would deadlock.
        lock.unlock();
        if (fn) fn(m.sock, m.events);
        lock.lock();
        ++calls;
    }
    return calls;
}

int Os_Socket_Local_Host(char* name, int size, uint8_t address[4], int* error)
{
    if (!name || size <= 0 || !address) return fehler(error, EFAULT);
    if (gethostname(name, static_cast<size_t>(size)) != 0) {
        name[0] = 0;
        return fehler(error, errno);
    }
    // A name cut to fit the buffer need not be terminated by gethostname.
    name[size - 1] = 0;
    ifaddrs* liste = nullptr;
    if (getifaddrs(&liste) != 0) return fehler(error, errno);
    static constexpr uint8_t loopback[4] = {127, 0, 0, 1};
    // Stays as the answer when the loop finds no suitable interface.
    std::memcpy(address, loopback, 4);
    for (ifaddrs* i = liste; i; i = i->ifa_next) {
        // An interface without an address has a null ifa_addr, so that is tested before the
        // family.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
        if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        std::memcpy(address, &reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr, 4);
        break;
    }
    freeifaddrs(liste);
    return 1;
}

int Os_Socket_Resolve(const char* name, uint8_t address[4], int* error)
{
    if (!name || !address) return fehler(error, EFAULT);
    // A dotted address is converted directly; anything else goes to the resolver, which may block
    // the caller for a while.
    if (inet_pton(AF_INET, name, address) == 1) return 1;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    int r = getaddrinfo(name, nullptr, &hints, &res);
    // Resolver codes are stored negative to keep them apart from errno values, and
    // Os_Socket_Error_Name accepts both. EAI_SYSTEM means that the real reason is in errno.
    if (r != 0) return fehler(error, r == EAI_SYSTEM ? errno : (r < 0 ? r : -r));
    std::memcpy(address, &reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr, 4);
    freeaddrinfo(res);
    return 1;
}

const char* Os_Socket_Error_Name(int error)
{
    switch (error) {
    case ENETDOWN: return "WSAENETDOWN";
    case EFAULT: return "WSAEFAULT";
    case EINTR: return "WSAEINTR";
    case EINPROGRESS: return "WSAEINPROGRESS";
    case EALREADY: return "WSAEINPROGRESS";
    case EINVAL: return "WSAEINVAL";
    case EMFILE: case ENFILE: return "WSAEMFILE";
    case ENOBUFS: case ENOMEM: return "WSAENOBUFS";
    case ENOTSOCK: case EBADF: return "WSAENOTSOCK";
    case EOPNOTSUPP: return "WSAEOPNOTSUPP";
    // EWOULDBLOCK is the same number on Linux, so a case of its own would not compile.
    case EAGAIN: return "WSAEWOULDBLOCK";
    case EADDRINUSE: return "WSAEADDRINUSE";
    case EAFNOSUPPORT: return "WSAEAFNOSUPPORT";
    case EISCONN: return "WSAEISCONN";
    case EADDRNOTAVAIL: return "WSAEADDRNOTAVAIL";
    case ECONNREFUSED: return "WSAECONNREFUSED";
    case ENETUNREACH: case EHOSTUNREACH: return "WSAENETUNREACH";
    case ETIMEDOUT: return "WSAETIMEDOUT";
    case ENOTCONN: return "WSAENOTCONN";
    case ENETRESET: return "WSAENETRESET";
    case ESHUTDOWN: case EPIPE: return "WSAESHUTDOWN";
    case EMSGSIZE: return "WSAEMSGSIZE";
    case ECONNABORTED: return "WSAECONNABORTED";
    case ECONNRESET: return "WSAECONNRESET";
    case ENOPROTOOPT: return "WSAENOPROTOOPT";
    case EPROTONOSUPPORT: return "WSAEPROTONOSUPPORT";
    case EPROTOTYPE: return "WSAEPROTOTYPE";
    case ESOCKTNOSUPPORT: return "WSAESOCKTNOSUPPORT";
    case EAI_NONAME: return "WSAHOST_NOT_FOUND";
    case EAI_AGAIN: return "WSATRY_AGAIN";
    case EAI_FAIL: return "WSANO_RECOVERY";
#ifdef EAI_NODATA
    case EAI_NODATA: return "WSANO_DATA";
#endif
    default: return nullptr;
    }
}

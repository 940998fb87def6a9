// TCP sockets of the network game: IPv4 stream sockets that never block the game
// thread, and a poll that the message pump runs to learn what happened to them
// (data to read, room to write again, a peer waiting to be accepted, the end of a
// connection), reported as the event bits the game's socket layer dispatches on.
#pragma once
#include <cstdint>

constexpr int OS_SOCKET_UNGUELTIG = -1;

// Event bits of a notification, in the order the socket layer dispatches them.
constexpr int OS_SOCKET_FD_READ = 1;
constexpr int OS_SOCKET_FD_WRITE = 2;
constexpr int OS_SOCKET_FD_OOB = 4;
constexpr int OS_SOCKET_FD_ACCEPT = 8;
constexpr int OS_SOCKET_FD_CONNECT = 16;
constexpr int OS_SOCKET_FD_CLOSE = 32;

enum class Os_Socket_Option { Broadcast, Debug, Dont_Linger, Dont_Route, Keep_Alive, Oob_Inline, Reuse_Addr };

// How one read or write went. Closed: the peer ended the stream (reads only).
// Error: the connection is broken (reset, aborted, not connected); `error` says why.
enum class Os_Socket_Status { Ok, Would_Block, Closed, Error };
struct Os_Socket_Result {
    Os_Socket_Status status = Os_Socket_Status::Error;
    int bytes = 0;
    int error = 0;
};

// The game writes its 16-bit port into the socket address as it stands in memory
// (little-endian), without turning it into network byte order, so the number on
// the wire is the byte-swapped one: the game port 3040 is TCP port 57355. Every
// side of the game does the same, so all of them meet on that port.
constexpr uint16_t Os_Socket_Wire_Port(uint16_t game_port)
{
    return static_cast<uint16_t>((game_port >> 8) | (game_port << 8));
}
constexpr uint16_t Os_Socket_Game_Port(uint16_t wire_port) { return Os_Socket_Wire_Port(wire_port); }

// The most sockets this process may hold open at once.
int Os_Socket_Max_Sockets();

// Every call that can fail returns 1 or 0 (or the socket / -1) and stores the
// system's error number in *error (may be NULL).
int Os_Socket_Create(int* error);
int Os_Socket_Close(int sock, int* error);
int Os_Socket_Bind(int sock, uint16_t game_port, const uint8_t address[4], int* error);
int Os_Socket_Listen(int sock, int backlog, int* error);
// Takes one waiting connection: its socket (non-blocking) and the peer's address and
// port (as the game's port number), or -1 with EAGAIN when none waits.
int Os_Socket_Accept(int sock, uint8_t address[4], uint16_t* game_port, int* error);
// Connects and waits for the answer at most timeout_ms milliseconds (ETIMEDOUT after).
int Os_Socket_Connect(int sock, uint16_t game_port, const uint8_t address[4], int timeout_ms, int* error);
// Starts a connect and returns at once: 1 connected already, 0 under way, -1 failed.
int Os_Socket_Connect_Starten(int sock, uint16_t game_port, const uint8_t address[4], int* error);
// Waits at most timeout_ms for connects under way: zustand[i] becomes 1 (connected) or
// 2 (failed) for each socket whose connect ended, and stays 0 for the others. The
// number that ended.
int Os_Socket_Connects_Warten(const int* socks, int n, int timeout_ms, uint8_t* zustand);
int Os_Socket_Set_Option(int sock, Os_Socket_Option option, int value, int* error);

Os_Socket_Result Os_Socket_Recv(int sock, void* buffer, int size);
// 1 when the peer has ended the stream or the connection broke and everything the peer
// sent before has been read (what the poll reports as FD_CLOSE), without waiting.
int Os_Socket_Beendet(int sock);
// Never raises SIGPIPE; a send that finds the buffer full is Would_Block and asks for a
// write notification once there is room again.
Os_Socket_Result Os_Socket_Send(int sock, const void* data, int length);

// Which notifications a socket wants (event bits; 0 stops them). A connected socket that
// asks for write notifications gets one at once, as it can be written.
void Os_Socket_Select(int sock, int events);
// Looks at every socket that wants notifications without waiting and calls fn once per
// socket with its event bits. A peer's end of stream or a broken connection is reported
// as FD_CLOSE once everything the peer sent before has been read, and only once. fn may
// close sockets and create new ones. Returns the number of calls.
using Os_Socket_Event_Fn = void (*)(int sock, int events);
int Os_Socket_Poll(Os_Socket_Event_Fn fn);

// This computer's name and its address on the local network (the first IPv4 address of
// an interface that is up and not the loopback, else 127.0.0.1); no name service is
// asked, so this never waits.
int Os_Socket_Local_Host(char* name, int size, uint8_t address[4], int* error);
// The first IPv4 address of a host name or a dotted address. Resolver failures are
// stored as negative error numbers.
int Os_Socket_Resolve(const char* name, uint8_t address[4], int* error);

// The name under which the game's socket layer reports an error number
// ("WSAECONNRESET"), or NULL for one it does not know.
const char* Os_Socket_Error_Name(int error);

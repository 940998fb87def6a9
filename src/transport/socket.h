// The socket layer: a pool of socket records over the system's TCP sockets, the
// operations the connection layer builds on, the dispatch of socket notifications to
// the operations it installs, and a trace of every operation.
#pragma once
#include "os/os_socket.h"

#include <cstddef>
#include <cstdint>

constexpr int SOCKET_UNGUELTIG = -1;
// The pool never holds more records than this, whatever the system allows.
constexpr int SOCKET_POOL_MAX = 1024;
// Connects a listening socket holds until they are accepted: a burst of clients is taken
// at once instead of each second one waiting for the system to try again.
constexpr int SOCKET_WARTESCHLANGE = 16;
// Fewer sockets than this and the network game cannot run.
constexpr int SOCKET_MINDESTENS = 8;
// How long a connect waits for the other side to accept or refuse.
constexpr int SOCKET_CONNECT_WARTEN_MS = 10000;

// Ids of the notification operations the connection layer installs.
constexpr int SOCKET_EVENT_ACCEPT = 1001;
constexpr int SOCKET_EVENT_READ = 1002;
constexpr int SOCKET_EVENT_WRITE = 1003;
constexpr int SOCKET_EVENT_CLOSE = 1004;

// Option codes of Socket_Option.
constexpr int SOCKET_OPT_BROADCAST = 300;
constexpr int SOCKET_OPT_DEBUG = 301;
constexpr int SOCKET_OPT_DONTLINGER = 302;
constexpr int SOCKET_OPT_DONTROUTE = 303;
constexpr int SOCKET_OPT_KEEPALIVE = 304;
constexpr int SOCKET_OPT_OOBINLINE = 306;
constexpr int SOCKET_OPT_REUSEADDR = 308;
constexpr int SOCKET_OPT_DEBUG_2 = 310;

// The IPv4 socket address as the game keeps it: family 2, the port as the game wrote
// it (3040 for the game port, which is 57355 on the wire), the address bytes, zeros.
struct __attribute__((packed)) Socket_Adresse {
    uint16_t familie;
    uint16_t port;
    uint8_t ip[4];
    uint8_t null[8];
};
static_assert(sizeof(Socket_Adresse) == 16);
static_assert(offsetof(Socket_Adresse, port) == 2);
static_assert(offsetof(Socket_Adresse, ip) == 4);

struct Socket_Info {
    int sock = SOCKET_UNGUELTIG;
    uint8_t in_use = 0;
    Socket_Adresse adresse{};
};

using Socket_Event_Fn = void (*)(Socket_Info* info);

// Start and stop of the system's sockets. Socket_Start fails when fewer than 8 sockets
// can be had.
int Socket_Start(int* max_sockets);
int Socket_End();
// The pool of count records (at most SOCKET_POOL_MAX), and its release.
int Socket_Init(int count);
void Socket_DeInit();
Socket_Info* Socket_Init_Get_Socket_Info();
int Socket_Init_Clear_Socket_Info(Socket_Info* info);
Socket_Info* Socket_Init_Search_Socket(int sock);

int Socket_Create(Socket_Info* info);
// Closes the socket and gives the record back to the pool.
int Socket_Destroy(Socket_Info* info);
int Socket_Bind(Socket_Info* info, int port, const uint8_t address[4]);
int Socket_Listen(Socket_Info* info);
// Accepts the waiting connection into a free record; NULL when none waits or no record is free.
Socket_Info* Socket_Accept(Socket_Info* listening);
// Connects and waits for the other side's answer (at most SOCKET_CONNECT_WARTEN_MS).
int Socket_Connect(Socket_Info* info, int port, const uint8_t address[4]);
int Socket_Option(Socket_Info* info, int code, int value);
// Asks for notifications (OS_SOCKET_FD_* bits); the message pump delivers them to Socket_Event.
int Socket_Async_Select_Event(Socket_Info* info, int events);

// Reads what is there, at most size bytes, into *read. 1 when the read worked or has to
// wait for data (then *read is 0); 0 when the peer ended the stream or the connection
// broke: the caller must close it.
int Socket_Read(Socket_Info* info, void* buffer, int size, int* read);
// Hands what the system takes, into *written. 1 when it worked or has to wait for room
// (then *written is 0); 0 when the connection broke: the caller must close it.
int Socket_Write(Socket_Info* info, const void* data, int length, int* written);
// Whether the peer has already gone (its end, with nothing before it left unread), before
// the pump reports it.
bool Socket_Gegangen(const Socket_Info* info);

int Socket_Host_Get_Local_Host(char* name, int size, uint8_t address[4]);

// A notification of the message pump: finds the record of the socket and runs, in this
// order, read, write, (out-of-band: logged), accept (the new record to the accept
// operation), (connect: logged), close. A socket no record holds is ignored (NULL).
Socket_Info* Socket_Event(int sock, int events);
// The message pump's look at the sockets: delivers every pending notification.
int Socket_Poll();
// Installs the operation for a notification id (SOCKET_EVENT_*); NULL removes it.
void Socket_Set_Event_Funktion(int id, Socket_Event_Fn fn);
// The peer's (or own) address bytes and port of a record.
void Socket_Get_Adresse(const Socket_Info* info, uint8_t address[4], int* port);

// The trace: nested operation names with their elapsed milliseconds, written to a file
// only once a test has made one (socket_test.h).
void Socket_Log_Close();
void Socket_Log_Begin(const char* name);
void Socket_Log_End();
// Level 0 is an error, 1 a message, others output.
void Socket_Log_Message(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Whether the last call that failed found its address and port in use by another socket.
bool Socket_Letzter_Fehler_Adresse_Belegt();

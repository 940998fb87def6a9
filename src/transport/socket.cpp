/*
 * Keeps a fixed pool of socket records, wraps the system's socket calls around them and writes a
 * nested trace of the operations. Socket_Init builds the pool, Socket_Init_Get_Socket_Info hands
 * out a record, Socket_Create puts a socket into it, and Socket_Destroy closes the socket and
 * frees the record. Socket_Poll passes events through melden to Socket_Event, which finds the
 * record by its socket and calls the function set for that event. Pool, trace stack, event table
 * and last error are shared and unlocked, so calls belong on one thread.
 */
#include "transport/socket.h"
#include "transport/socket_test.h"

#include "os/os_clock.h"
#include "os/os_socket.h"
#include "platform/w32_memory.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// The trace: a stack of open operation names with their start times.
constexpr int SPUR_TIEFE = 8;
// Columns to indent per stack index: the third open name has index 2 and starts at column 7. Needs
// one entry for each level of SPUR_TIEFE.
constexpr int SPUR_EINRUECKUNG[SPUR_TIEFE] = {0, 3, 7, 11, 15, 19, 23, 27};
char spur_name[SPUR_TIEFE][256];
uint32_t spur_start[SPUR_TIEFE];
int spur_tiefe = 0;
int spur_ueberlauf = 0; // names opened beyond the stack, closed without a line
std::FILE* spur_datei = nullptr;

// Callers hold pointers straight into this block, so it never moves while in use; Socket_Init and
// Socket_DeInit make all of them invalid.
Socket_Info* pool = nullptr;
int pool_anzahl = 0;
bool gestartet = false;
// Indexed by id minus SOCKET_EVENT_ACCEPT, so the four event ids must stay consecutive, with
// SOCKET_EVENT_CLOSE last.
Socket_Event_Fn event_funktion[4] = {};

void spur_zeile(const char* text)
{
    if (!spur_datei) return;
    // The innermost open name labels the line. With an empty stack the line has no name and no
    // indent.
    int d = spur_tiefe > 0 ? spur_tiefe - 1 : 0;
    std::fprintf(spur_datei, "%*s%s%s\r\n", SPUR_EINRUECKUNG[d], "", spur_tiefe > 0 ? spur_name[d] : "", text);
    std::fflush(spur_datei);
}

// Opens a trace entry for the lifetime of one operation.
struct Spur {
    explicit Spur(const char* name) { Socket_Log_Begin(name); }
    ~Spur() { Socket_Log_End(); }
    Spur(const Spur&) = delete;
    Spur& operator=(const Spur&) = delete;
};

// "returns WSAECONNRESET" for an error the layer knows, else the fallback text.
int letzter_fehler = 0;

// Keeps the error number before anything is logged, so Socket_Letzter_Fehler_Adresse_Belegt can
// answer even when no trace file is open.
void fehler_melden(const char* prefix, int error, const char* unbekannt)
{
    letzter_fehler = error;
    const char* name = Os_Socket_Error_Name(error);
    if (name)
        Socket_Log_Message(0, "%s%s", prefix, name);
    else
        Socket_Log_Message(0, "%s", unbekannt);
}

// The common checks: a record that exists and holds a socket.
bool pruefen(const Socket_Info* info)
{
    if (!info) {
        Socket_Log_Message(0, "sock_info==NULL");
        return false;
    }
    if (info->sock == SOCKET_UNGUELTIG) {
        Socket_Log_Message(0, "sock_info->sock==INVALID_SOCKET");
        return false;
    }
    return true;
}

// Bind and connect need a socket, an address and a port; without them the system is not asked.
bool ziel_pruefen(const Socket_Info* info, int port, const uint8_t address[4])
{
    if (!pruefen(info)) return false;
    if (!address) {
        Socket_Log_Message(0, "no IP Address specified.");
        return false;
    }
    // Only the low 16 bits count, as in the later cast to uint16_t: 65536 is refused as port 0,
    // while 65537 passes as port 1.
    if ((port & 0xFFFF) == 0) {
        Socket_Log_Message(0, "no Port Address specified.");
        return false;
    }
    return true;
}

void adresse_setzen(Socket_Info* info, int port, const uint8_t address[4])
{
    info->adresse = Socket_Adresse{};
    info->adresse.familie = 2;
    info->adresse.port = static_cast<uint16_t>(port);
    std::memcpy(info->adresse.ip, address, 4);
}

Socket_Event_Fn funktion(int id)
{
    if (id < SOCKET_EVENT_ACCEPT || id > SOCKET_EVENT_CLOSE) return nullptr;
    return event_funktion[id - SOCKET_EVENT_ACCEPT];
}

// Adapter for Socket_Poll: drops the record that Socket_Event returns.
void melden(int sock, int events) { Socket_Event(sock, events); }

} // namespace

void Socket_Log_Open(const char* path)
{
    // An earlier log is closed first, so a null path simply ends logging. The name stack is kept
    // up without a file too, which lets a log opened in mid-operation start at the right depth.
    Socket_Log_Close();
    if (!path) return;
    spur_datei = std::fopen(path, "wb+");
    if (spur_datei) std::fputs("--- logfile ---\r", spur_datei);
}

void Socket_Log_Close()
{
    if (spur_datei) std::fclose(spur_datei);
    spur_datei = nullptr;
}

void Socket_Log_Begin(const char* name)
{
    // Beyond eight open names only a counter grows. With ten nested operations the ninth and tenth
    // are counted, and their two ends are the first to arrive, so Socket_Log_End takes them off
    // the counter before it touches the stack.
    if (spur_tiefe >= SPUR_TIEFE) {
        ++spur_ueberlauf;
        return;
    }
    std::snprintf(spur_name[spur_tiefe], sizeof spur_name[0], "%s", name ? name : "");
    spur_start[spur_tiefe] = Os_Millis();
    // Raised before the line is written, because spur_zeile takes name and indent from the top of
    // the stack.
    ++spur_tiefe;
    spur_zeile(" BEGIN");
}

void Socket_Log_End()
{
    if (spur_ueberlauf > 0) {
        --spur_ueberlauf;
        return;
    }
    if (spur_tiefe == 0) return;
    char text[64];
    // The unsigned difference stays right when the 32-bit clock wraps: a start at 0xFFFFFFF0 and
    // an end at 0x10 give 32.
    std::snprintf(text, sizeof text, " END %d mmsec", static_cast<int>(Os_Millis() - spur_start[spur_tiefe - 1]));
    // Written before the name is popped, so that the END line carries the same name and indent as
    // its BEGIN.
    spur_zeile(text);
    --spur_tiefe;
}

void Socket_Log_Message(int level, const char* format, ...)
{
    // Without a file the arguments are not even formatted, so messages cost little when tracing is
    // off.
    if (!spur_datei) return;
    char text[512];
    va_list ap;
    va_start(ap, format);
    text[0] = 0;
    if (format) std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    const char* art = level == 0 ? "ERROR LO: " : level == 1 ? "MESSAGE: " : "OUTPUT: ";
    // Room for the longest prefix and the 511 characters text can hold; longer messages are cut
    // there.
    char zeile[600];
    std::snprintf(zeile, sizeof zeile, "%s%s", art, text);
    spur_zeile(zeile);
}

int Socket_Start(int* max_sockets)
{
    Spur spur("Socket_Start");
    int max = Os_Socket_Max_Sockets();
    // Reported before the minimum is checked, so the caller learns the number even when the start
    // fails.
    if (max_sockets) *max_sockets = max;
    Socket_Log_Message(1, "Max_Sockets: %d", max);
    if (max < SOCKET_MINDESTENS) {
        Socket_Log_Message(0, "WSAStartup returns only %d Sockets.", max);
        gestartet = false;
        return 0;
    }
    Socket_Log_Message(1, "WSAStartup system status: %s", "Running");
    gestartet = true;
    Socket_Log_Message(1, "OK!");
    return 1;
}

int Socket_End()
{
    Spur spur("Socket_End");
    if (!gestartet) {
        Socket_Log_Message(0, "WSACleanup returns WSANOTINITIALISED");
        return 0;
    }
    gestartet = false;
    Socket_Log_Message(1, "OK!");
    return 1;
}

// Replaces the pool: the old one goes first, together with its open sockets, even when the new
// count is zero or the allocation then fails. A count above SOCKET_POOL_MAX is cut to it without
// an error.
int Socket_Init(int count)
{
    Spur spur("Socket_Init");
    Socket_DeInit();
    if (count > SOCKET_POOL_MAX) count = SOCKET_POOL_MAX;
    if (count <= 0) return 0;
    void* block = W32_Memory_H_Alloc(sizeof(Socket_Info) * static_cast<size_t>(count), "Socket_Init");
    if (!block) {
        Socket_Log_Message(0, "unsufficient memory");
        return 0;
    }
    pool = static_cast<Socket_Info*>(block);
    // The block is raw memory, so each record is constructed in place to get its default values;
    // the search for a free record and Socket_DeInit rely on them.
    for (int i = 0; i < count; ++i) new (&pool[i]) Socket_Info{};
    pool_anzahl = count;
    Socket_Log_Message(1, "OK!");
    return 1;
}

void Socket_DeInit()
{
    if (!pool) return;
    // Sockets still open go with their records; nothing may point at them afterwards.
    for (int i = 0; i < pool_anzahl; ++i)
        if (pool[i].sock != SOCKET_UNGUELTIG) Os_Socket_Close(pool[i].sock, nullptr);
    pool = static_cast<Socket_Info*>(W32_Memory_H_Free(pool));
    // With a count of 0 the loops over the pool find nothing, so a late Socket_Event or request
    // for a record ends in null.
    pool_anzahl = 0;
}

// Hands out the first free record, reset and marked as taken but without a socket. The caller
// gives it back through Socket_Destroy, or through Socket_Init_Clear_Socket_Info if it never got a
// socket.
Socket_Info* Socket_Init_Get_Socket_Info()
{
    Spur spur("Socket_Init_Get_Socket_Info");
    for (int i = 0; i < pool_anzahl; ++i)
        if (!pool[i].in_use) {
            pool[i] = Socket_Info{};
            pool[i].in_use = 1;
            Socket_Log_Message(1, "OK!");
            return &pool[i];
        }
    Socket_Log_Message(0, "no sockets available");
    return nullptr;
}

// Resetting the record also returns it to the pool. The socket is not closed here, so an open one
// must be closed first, as Socket_Destroy does.
int Socket_Init_Clear_Socket_Info(Socket_Info* info)
{
    if (!info) {
        Socket_Log_Message(0, "sinfo==NULL");
        return 0;
    }
    *info = Socket_Info{};
    return 1;
}

Socket_Info* Socket_Init_Search_Socket(int sock)
{
    if (sock == SOCKET_UNGUELTIG) {
        Socket_Log_Message(0, "sock==INVALID_SOCKET");
        return nullptr;
    }
    for (int i = 0; i < pool_anzahl; ++i)
        if (pool[i].in_use && pool[i].sock == sock) return &pool[i];
    return nullptr;
}

int Socket_Create(Socket_Info* info)
{
    Spur spur("Socket_Create");
    if (!info) {
        Socket_Log_Message(0, "sock_info==NULL");
        return 0;
    }
    // A record that still holds a socket is refused, since overwriting the number would leave the
    // old socket open with nobody to close it.
    if (info->sock != SOCKET_UNGUELTIG) {
        Socket_Log_Message(0, "sock_info->sock!=INVALID_SOCKET");
        return 0;
    }
    int error = 0;
    int s = Os_Socket_Create(&error);
    if (s < 0) {
        fehler_melden("returns ", error, "returns a undefined error");
        return 0;
    }
    info->sock = s;
    info->adresse.familie = 2;
    Socket_Log_Message(1, "OK!");
    return 1;
}

int Socket_Destroy(Socket_Info* info)
{
    Spur spur("Socket_Destroy");
    if (!pruefen(info)) return 0;
    int error = 0;
    int ok = Os_Socket_Close(info->sock, &error);
    if (!ok) fehler_melden("closesocket() returns ", error, "closesocket() returns a undefined error");
    // The record is freed even when closing failed; the result tells of the close alone. The
    // caller must drop its pointer either way, as the next request may hand out the same record.
    Socket_Init_Clear_Socket_Info(info);
    if (ok) Socket_Log_Message(1, "OK!");
    return ok;
}

int Socket_Bind(Socket_Info* info, int port, const uint8_t address[4])
{
    Spur spur("Socket_Bind");
    if (!ziel_pruefen(info, port, address)) return 0;
    int error = 0;
    if (!Os_Socket_Bind(info->sock, static_cast<uint16_t>(port), address, &error)) {
        fehler_melden("returns ", error, "returns a undefined error");
        return 0;
    }
    // The address is stored only after success, so a failed bind leaves the record's earlier
    // address as it was.
    adresse_setzen(info, port, address);
    Socket_Log_Message(1, "OK!");
    return 1;
}

int Socket_Listen(Socket_Info* info)
{
    Spur spur("Socket_Listen");
    if (!pruefen(info)) return 0;
    int error = 0;
    if (!Os_Socket_Listen(info->sock, SOCKET_WARTESCHLANGE, &error)) {
        fehler_melden("returns ", error, "returns a undefined error");
        return 0;
    }
    Socket_Log_Message(1, "OK!");
    return 1;
}

Socket_Info* Socket_Accept(Socket_Info* listening)
{
    Spur spur("Socket_Accept");
    if (!pruefen(listening)) return nullptr;
    uint8_t ip[4] = {};
    uint16_t port = 0;
    int error = 0;
    // The record is taken before the accept, but a full pool does not stop the call: the waiting
    // connection still has to be removed from the queue.
    Socket_Info* info = Socket_Init_Get_Socket_Info();
    int s = Os_Socket_Accept(listening->sock, ip, &port, &error);
    if (s < 0) {
        fehler_melden("returns ", error, "returns a undefined error");
        if (info) Socket_Init_Clear_Socket_Info(info);
        return nullptr;
    }
    if (!info) {
        // No record for it: the caller is turned away at once instead of waiting in the
        // queue, which would announce itself again on every look at the sockets.
        Os_Socket_Close(s, nullptr);
        return nullptr;
    }
    info->sock = s;
    adresse_setzen(info, port, ip);
    // The port is written as four hex digits with a prefix: 2000 appears as 0x07d0.
    Socket_Log_Message(1, "OK!, IP-Adr: %d.%d.%d.%d, Port: %#06x", ip[0], ip[1], ip[2], ip[3], port);
    return info;
}

// Blocks the caller, with SOCKET_CONNECT_WARTEN_MS handed down as the limit. After a failure the
// record still holds its socket, and the caller has to destroy it.
int Socket_Connect(Socket_Info* info, int port, const uint8_t address[4])
{
    Spur spur("Socket_Connect");
    if (!ziel_pruefen(info, port, address)) return 0;
    int error = 0;
    if (!Os_Socket_Connect(info->sock, static_cast<uint16_t>(port), address, SOCKET_CONNECT_WARTEN_MS, &error)) {
        fehler_melden("connect returns ", error, "connect returns unknown error");
        return 0;
    }
    adresse_setzen(info, port, address);
    Socket_Log_Message(1, "OK! IP-Adr: %d.%d.%d.%d, Port: %x", address[0], address[1], address[2], address[3],
                       port & 0xFFFF);
    return 1;
}

int Socket_Option(Socket_Info* info, int code, int value)
{
    Spur spur("Socket_Option");
    if (!pruefen(info)) return 0;
    Os_Socket_Option option;
    switch (code) {
    case SOCKET_OPT_BROADCAST: option = Os_Socket_Option::Broadcast; break;
    case SOCKET_OPT_DEBUG:
    case SOCKET_OPT_DEBUG_2: option = Os_Socket_Option::Debug; break;
    case SOCKET_OPT_DONTLINGER: option = Os_Socket_Option::Dont_Linger; break;
    case SOCKET_OPT_DONTROUTE: option = Os_Socket_Option::Dont_Route; break;
    case SOCKET_OPT_KEEPALIVE: option = Os_Socket_Option::Keep_Alive; break;
    case SOCKET_OPT_OOBINLINE: option = Os_Socket_Option::Oob_Inline; break;
    case SOCKET_OPT_REUSEADDR: option = Os_Socket_Option::Reuse_Addr; break;
    default: Socket_Log_Message(0, "parameter not available"); return 0;
    }
    // No error number is asked for, so a failed option leaves letzter_fehler unchanged.
    if (!Os_Socket_Set_Option(info->sock, option, value, nullptr)) {
        Socket_Log_Message(0, "returns unknowmn error");
        return 0;
    }
    Socket_Log_Message(1, "OK!");
    return 1;
}

int Socket_Async_Select_Event(Socket_Info* info, int events)
{
    Spur spur("Socket_Async_Select_Event");
    if (!pruefen(info)) return 0;
    Os_Socket_Select(info->sock, events);
    Socket_Log_Message(1, "OK!");
    // 1 means only that the record held a socket; the outcome of the request itself is not looked
    // at.
    return 1;
}

// A result of 1 with *read at 0 means nothing to read for now, not the end; 0 means the peer
// closed, the call failed or the record holds no socket.
int Socket_Read(Socket_Info* info, void* buffer, int size, int* read)
{
    Spur spur("Socket_Read");
    if (read) *read = 0;
    if (!pruefen(info)) return 0;
    if (!buffer || size <= 0) {
        Socket_Log_Message(1, "no more data to read?");
        return 1;
    }
    Os_Socket_Result r = Os_Socket_Recv(info->sock, buffer, size);
    switch (r.status) {
    case Os_Socket_Status::Ok:
        if (read) *read = r.bytes;
        Socket_Log_Message(1, "%d Bytes readed.", r.bytes);
        return 1;
    case Os_Socket_Status::Would_Block: return 1;
    case Os_Socket_Status::Closed: Socket_Log_Message(0, "connection closed by peer"); return 0;
    case Os_Socket_Status::Error: break;
    }
    fehler_melden("returns ", r.error, "returns a undefined error");
    return 0;
}

int Socket_Write(Socket_Info* info, const void* data, int length, int* written)
{
    Spur spur("Socket_Write");
    if (written) *written = 0;
    if (!pruefen(info)) return 0;
    if (!data || length <= 0) {
        Socket_Log_Message(1, "no more data to write");
        return 1;
    }
    Os_Socket_Result r = Os_Socket_Send(info->sock, data, length);
    if (r.status == Os_Socket_Status::Ok) {
        // This can be less than length, so the caller must keep the rest and send it later. When
        // the socket would block, the result is also 1, with *written left at 0.
        if (written) *written = r.bytes;
        Socket_Log_Message(1, "%d Bytes sended.", r.bytes);
        return 1;
    }
    if (r.status == Os_Socket_Status::Would_Block) return 1;
    fehler_melden("returns ", r.error, "returns a undefined error");
    return 0;
}

bool Socket_Gegangen(const Socket_Info* info) { return info && info->sock != SOCKET_UNGUELTIG && Os_Socket_Beendet(info->sock); }

int Socket_Host_Get_Local_Host(char* name, int size, uint8_t address[4])
{
    Spur spur("Socket_Host_Get_Local_Host");
    if (!name || size <= 0 || !address) {
        Socket_Log_Message(0, "error");
        return 0;
    }
    int error = 0;
    if (!Os_Socket_Local_Host(name, size, address, &error)) {
        // A name already in the buffer is kept; only an empty one is replaced. The address is
        // zeroed in both cases.
        if (!name[0]) std::snprintf(name, static_cast<size_t>(size), "%s", "error");
        std::memset(address, 0, 4);
        fehler_melden("returns ", error, "returns a undefined error");
        return 0;
    }
    Socket_Log_Message(1, "hostname=%s", name);
    return 1;
}

void Socket_Set_Event_Funktion(int id, Socket_Event_Fn fn)
{
    // Ids outside the range are ignored. A null function removes the handler, and the event is
    // then only logged.
    if (id < SOCKET_EVENT_ACCEPT || id > SOCKET_EVENT_CLOSE) return;
    event_funktion[id - SOCKET_EVENT_ACCEPT] = fn;
}

void Socket_Get_Adresse(const Socket_Info* info, uint8_t address[4], int* port)
{
    if (address) {
        if (info)
            std::memcpy(address, info->adresse.ip, 4);
        else
            std::memset(address, 0, 4);
    }
    if (port) *port = info ? info->adresse.port : 0;
}

// Handles all bits of one report in a fixed order, with close last, so that a read handler can
// still fetch data that arrived before the end.
Socket_Info* Socket_Event(int sock, int events)
{
    Socket_Info* info = Socket_Init_Search_Socket(sock);
    // Tested before the trace entry opens, so events for unknown sockets leave no BEGIN and END
    // lines.
    if (!info) return nullptr;
    Spur spur("Socket_Event");
    // An operation may close the socket; what follows is then no longer its business.
    auto noch_da = [&] { return info->in_use && info->sock == sock; };
    if (events & OS_SOCKET_FD_READ) {
        Socket_Log_Message(1, "FD_READ");
        if (Socket_Event_Fn fn = funktion(SOCKET_EVENT_READ)) fn(info);
        // If a read handler destroys the record, a close bit in the same report is no longer
        // delivered. The pointer returned may then belong to a free or reused record.
        if (!noch_da()) return info;
    }
    if (events & OS_SOCKET_FD_WRITE) {
        Socket_Log_Message(1, "FD_WRITE");
        if (Socket_Event_Fn fn = funktion(SOCKET_EVENT_WRITE)) fn(info);
        if (!noch_da()) return info;
    }
    if (events & OS_SOCKET_FD_OOB) Socket_Log_Message(1, "FD_OOB");
    if (events & OS_SOCKET_FD_ACCEPT) {
        Socket_Log_Message(1, "FD_ACCEPT");
        // The handler gets the new connection's record, not the listening one; a failed accept
        // calls nobody.
        if (Socket_Info* neu = Socket_Accept(info))
            if (Socket_Event_Fn fn = funktion(SOCKET_EVENT_ACCEPT)) fn(neu);
        if (!noch_da()) return info;
    }
    if (events & OS_SOCKET_FD_CONNECT) Socket_Log_Message(1, "FD_CONNECT");
    if (events & OS_SOCKET_FD_CLOSE) {
        Socket_Log_Message(1, "FD_CLOSE");
        // Nothing here closes the socket: the record stays taken until someone calls
        // Socket_Destroy.
        if (Socket_Event_Fn fn = funktion(SOCKET_EVENT_CLOSE)) fn(info);
    }
    return info;
}

int Socket_Poll() { return Os_Socket_Poll(melden); }

// A later success does not reset the stored error, so the answer means something only right after
// a failed call such as Socket_Bind.
bool Socket_Letzter_Fehler_Adresse_Belegt() { return letzter_fehler == EADDRINUSE; }

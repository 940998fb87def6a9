// Connections that carry whole messages: every message travels as one frame, a 16-byte
// header and its payload. A connection is either sending one frame or receiving one,
// never both; the protocol above strictly alternates (the client asks and waits, the
// server receives and answers). The layer keeps up to 16 connections, moves their bytes
// in small non-blocking steps from the main loop, keeps the server's table of six peers
// and gives the client a blocking request that keeps the window alive while it waits.
#pragma once
#include <cstddef>
#include <cstdint>

struct Socket_Info;

constexpr int VERBINDUNG_ANZAHL = 16;
constexpr int VERBINDUNG_PEER_ANZAHL = 6;
constexpr int VERBINDUNG_GAME_PORT = 3040;
// The port the game listens and connects on: VERBINDUNG_GAME_PORT unless TESSAROL_PORT
// names another unprivileged one.
int Verbindung_Game_Port();

// Roles.
constexpr int VERBINDUNG_SERVER = 0xF0001;  // the server's listening connection
constexpr int VERBINDUNG_CLIENT = 0xF0002;  // a client's connection to its server
constexpr int VERBINDUNG_PARTNER = 0xF0003; // a connection the server accepted

// Status of a connection.
constexpr int VERBINDUNG_STATUS_FREI = 0;
constexpr int VERBINDUNG_STATUS_SENDET = 1;
constexpr int VERBINDUNG_STATUS_GESENDET = 2;
constexpr int VERBINDUNG_STATUS_EMPFANGEN = 8;
constexpr int VERBINDUNG_STATUS_GESCHLOSSEN = 16;

// State of the transfer block.
constexpr int VERBINDUNG_SENDEN_BEREIT = 0xFF01;
constexpr int VERBINDUNG_SENDEN_LAEUFT = 0xFF02;
constexpr int VERBINDUNG_SENDEN_FERTIG = 0xFF04;
constexpr int VERBINDUNG_LESEN_LAENGE = 0xFF08;
constexpr int VERBINDUNG_LESEN_RAHMEN = 0xFF10;
constexpr int VERBINDUNG_LESEN_FERTIG = 0xFF20;
constexpr int VERBINDUNG_ZU = 0xFF80;

// Frame codes: client to server, server to client (receivers do not look at them).
constexpr uint32_t VERBINDUNG_CODE_ZUM_SERVER = 250;
constexpr uint32_t VERBINDUNG_CODE_ZUM_CLIENT = 251;

// A payload that begins with this word is a signal block of a shown match.
constexpr uint32_t VERBINDUNG_SIGNAL_MARKE = 0xCFCECDCC;
// A payload of this word and a reason is the server's last word to a peer it turns away
// before the connection closes. (No packed reply begins with it: it would claim a raw
// length of more than 3 GB.)
constexpr uint32_t VERBINDUNG_ABSAGE_MARKE = 0xCFCECDCB;
constexpr uint32_t VERBINDUNG_ABSAGE_VOLL = 1;        // all six slots are taken
constexpr uint32_t VERBINDUNG_ABSAGE_NICHT_BEREIT = 2; // the server's game is not set up yet
constexpr uint32_t VERBINDUNG_ABSAGE_ZU_LANGE = 3;    // no club bound within the join's time
// Never on the wire: the client itself ends its join, the server's answer was of no use.
constexpr uint32_t VERBINDUNG_BEITRITT_UNBRAUCHBAR = 0x100;

// The frame header on the TCP stream, little-endian.
struct __attribute__((packed)) Verbindung_Kopf {
    uint32_t laenge;     // the whole frame: payload (packed, when packed) + 16
    uint32_t gepackt;    // 0 payload as is, else LZW-packed (method 3696); senders write 0
    uint32_t nutzlaenge; // payload length, unpacked
    uint32_t code;       // 250 or 251
};
static_assert(sizeof(Verbindung_Kopf) == 16);
static_assert(offsetof(Verbindung_Kopf, gepackt) == 4);
static_assert(offsetof(Verbindung_Kopf, nutzlaenge) == 8);
static_assert(offsetof(Verbindung_Kopf, code) == 12);

// The largest payload a frame may carry: the largest remote-call block (5,000,000 bytes)
// run-length packed at its worst, with room to spare. A peer announcing more, or a frame
// too short for its header, is closed: it is not speaking the game's protocol.
constexpr uint32_t VERBINDUNG_MAX_NUTZLAST = 5'100'000;
constexpr uint32_t VERBINDUNG_MAX_RAHMEN = VERBINDUNG_MAX_NUTZLAST + sizeof(Verbindung_Kopf);

// How long a client waits for its frame to leave and for the answer before it gives the
// server up; a setting, changed with Verbindung_Warten_Setzen.
constexpr uint32_t VERBINDUNG_WARTEN_MS = 60000;
// How long the server lets an accepted peer be silent (no complete frame since its last
// frame or answer) and how long it waits for the rest of a frame that has begun; past
// either the peer loses its slot. A playing client is never quiet for long: in a shown
// match it re-sends its minute signal every 2 s while it waits, and in the menus it asks
// at least every VERBINDUNG_LEBENSZEICHEN_MS. Settings, changed with Verbindung_Stille_Setzen.
constexpr uint32_t VERBINDUNG_STILLE_MS = 30000;
constexpr uint32_t VERBINDUNG_RAHMEN_MS = 10000;
constexpr uint32_t VERBINDUNG_LEBENSZEICHEN_MS = 10000;
// How long an accepted peer may go without binding a club: a real join fetches the
// world and lets its player choose a country and a club, on a slow machine too; a peer
// that only asks and never binds gives its slot up after this (a setting, changed with
// Verbindung_Anmeldung_Setzen).
constexpr uint32_t VERBINDUNG_ANMELDUNG_MS = 180000;
// The exit code of a client whose server is gone.
constexpr int VERBINDUNG_EXIT_VERLOREN = 3;

// One send or one receive under way.
struct Verbindung_Transfer {
    unsigned char* sendepuffer = nullptr; // header and payload of the frame being sent
    int rest = 0;                         // bytes not yet handed to the socket
    int gesendet = 0;                     // bytes handed to the socket so far
    unsigned char* empfangspuffer = nullptr; // the rest of the frame, later the payload (guarded block)
    int erwartet = 0;                     // bytes still to read; after completion the payload length
    int gelesen = 0;                      // bytes read into the current part
    uint32_t laengenwort = 0;             // the frame's total length as read
    int zustand = 0;                      // VERBINDUNG_SENDEN_* / VERBINDUNG_LESEN_* / VERBINDUNG_ZU, 0 none
};

struct Verbindung_Daten {
    Socket_Info* socket = nullptr;
    uint8_t adresse[4] = {}; // own (listening), server (client) or peer (accepted) address
    int port = 0;            // game port, or the peer's port for an accepted connection
    int rolle = 0;
    int gerahmt = 1;
    int status = VERBINDUNG_STATUS_FREI;
    Verbindung_Transfer transfer;
    // Wall-clock milliseconds of the last complete frame received or answer sent (or of
    // the accept), and of the first byte of the frame being received.
    uint32_t letzte_aktivitaet = 0;
    uint32_t rahmen_beginn = 0;
    // Wall-clock milliseconds of the last frame queued on this connection.
    uint32_t letzter_versand = 0;
    // Wall-clock milliseconds of the accept (a connection the server accepted).
    uint32_t angenommen = 0;
    // The frame queued is the last: the connection closes once it is out.
    bool schliessen_nach_senden = false;
};

// The connection table; a free entry is NULL.
extern Verbindung_Daten* Verbindung_Tabelle[VERBINDUNG_ANZAHL];

// The client's connection to its server, and a server's listening connection.
extern Verbindung_Daten* Verbindung_Server;
extern Verbindung_Daten* Verbindung_Listen;

// What the layer tells the game above it, which registers these once before the layer
// starts (Verbindung_Rueckrufe_Setzen). The layer knows no game; an operation not set is
// not called.
struct Verbindung_Rueckrufe {
    // On a client: a signal block of a shown match arrived while it waited for an answer
    // (the block stays the layer's).
    void (*signal_empfangen)(void* block, int length) = nullptr;
    // On a client: it waits for its server's answer; the wait indicator shows it.
    void (*warten_anzeigen)() = nullptr;
    // On a client: its join failed for the reason the server gave (VERBINDUNG_ABSAGE_*,
    // 0 when the connection was lost): the start screen comes back and says why.
    void (*beitritt_gescheitert)(uint32_t grund) = nullptr;
    // On a client: its server is gone; the player is told, then the game ends.
    void (*verbindung_verloren)() = nullptr;
    // On a server: the peer of a slot is gone (the slot still holds it while told).
    void (*peer_gegangen)(int slot) = nullptr;
    // On a server: the club the peer of a slot bound, -1 none. The layer keeps no club:
    // the game answers. Not set: no slot has bound one.
    int (*slot_verein)(int slot) = nullptr;
    // On a server: whether a peer's club holds its slot no more than an unbound connection
    // does (taken without its secret and never played), so that it may give way to a
    // newcomer. Not set: every bound club keeps its slot.
    bool (*verein_ohne_anspruch)(int team) = nullptr;
};
void Verbindung_Rueckrufe_Setzen(const Verbindung_Rueckrufe& rueckrufe);
// The club the peer of a slot bound, as the game's slot_verein says (-1 none).
int Verbindung_Slot_Verein(int slot);

// One of the server's six peer slots. `block` holds a complete request (a guarded block
// the server's frame answers and frees); `schliessen` is told (with the slot's number)
// when the peer is gone: every slot gets the game's peer_gegangen. Which club the peer
// plays the game keeps (slot_verein).
struct Verbindung_Peer_Struct {
    int in_use = 0;
    int new_peer = 0;
    void* block = nullptr;
    int length = 0;
    Verbindung_Daten* verbindung = nullptr;
    int index = 0;
    void (*schliessen)(int slot) = nullptr;
};
extern Verbindung_Peer_Struct Verbindung_Peer[VERBINDUNG_PEER_ANZAHL];

// Start-up, once: installs the socket notifications and the new-peer operation, starts
// the sockets and makes the pool. Both arguments are ignored. Returns the started flag.
int Verbindung_Init(const char* log_pfad = nullptr, int nummer = 0);
// The local host name, its address on the local network and the game port; 0 when the
// layer is not started or the host is not found.
int Verbindung_Get_Lokale_Adresse(char* name, int size, int* port, uint8_t address[4]);
// This computer's name, the game port and its address on the local network, as the
// start-up asks them of Verbindung_Get_Lokale_Adresse.
extern char Verbindung_Lokaler_Name[256];
extern int Verbindung_Lokaler_Port;
extern uint8_t Verbindung_Lokale_Adresse[4];

// Opens a listening connection (VERBINDUNG_SERVER, bound to address and port) or a
// client connection (VERBINDUNG_CLIENT, connected to address and port); NULL when the
// table is full, no socket record is free or a step fails.
Verbindung_Daten* Verbindung_Oeffnen(int rolle, int port, const uint8_t address[4]);
// The socket layer's accept operation: enters the new peer, arms its receive and hands
// it to the new-peer operation. NULL when refused.
Verbindung_Daten* Verbindung_Annehmen(Socket_Info* socket);
void Verbindung_Server_Neuer_Client(Verbindung_Daten* verbindung);
// The socket layer's close operation: the socket goes, the connection is marked closed.
void Verbindung_Socket_Geschlossen(Socket_Info* socket);
// Closes the socket if it is still there, removes the connection and frees it; NULL.
Verbindung_Daten* Verbindung_Schliessen(Verbindung_Daten* verbindung);

// Queues one frame with the given code; 1 when queued. Refused for an empty payload, one
// over the limit, or a connection that is busy (sending, holding or partly reading a frame).
int Verbindung_Senden(Verbindung_Daten* verbindung, const void* payload, int length, uint32_t code);
// Arms the receive of the next frame; 0 for a closed connection.
int Verbindung_Empfang_Starten(Verbindung_Daten* verbindung);
void Verbindung_Puffer_Freigeben(Verbindung_Transfer* transfer);
// One step of every connection. Returns 16.
int Verbindung_Alle_Bearbeiten();

// The client's request: sends the block and waits for the answer, pumping the window and
// handing signal blocks that arrive first to the match's lock-step. Returns the answer
// payload (a guarded block the caller frees) and its length. A lost connection, or no
// answer within the waiting time, gives NULL: the connection is closed (and
// Verbindung_Server cleared when it was that one), the player is told, and the game is
// asked to end with VERBINDUNG_EXIT_VERLOREN.
void* Verbindung_Client_Anfrage(Verbindung_Daten* verbindung, const void* block, int length, int* answer_length);
// The client's per-frame poll for a frame the server pushed (a guarded block the caller
// frees), NULL when none is complete.
void* Verbindung_Client_Empfangen(Verbindung_Daten* verbindung, int* length);
// Sends a signal block without waiting for its answer; non-zero when sent. A lost
// connection is handled as in Verbindung_Client_Anfrage.
int Verbindung_Client_Signal_Senden(Verbindung_Daten* verbindung, const void* block, int length);
// Whether the server takes new peers: while its own game is still being set up, a peer
// that connects is told so and closed. Taken unless switched off.
void Verbindung_Beitritte_Erlauben(bool ja);
// On a client: while it joins (from opening the connection until its club is bound), a
// connection lost or refused ends no program: the connection is closed and the start
// screen comes back with a message that says why.
void Verbindung_Beitritt_Setzen(bool laeuft);
bool Verbindung_Beitritt_Laeuft();
// On a client that joins: the join ends for `grund` as a refused one does (the connection
// closes, the start screen comes back and says why); nothing while no join runs.
void Verbindung_Beitritt_Abbrechen(uint32_t grund);

// The server's poll of its peers. Returns 6. With trennen false a silent or closed peer
// keeps its slot for now (the poll of a step that must not take a club from the game).
int Verbindung_Server_Bearbeiten(bool trennen = true);
// Queues an answer to a peer; 0 when the slot is not in use or the connection is busy.
int Verbindung_Server_Antwort_Senden(int slot, const void* block, int length);
void Verbindung_Server_Client_Entfernen(int slot);
// The waiting time as it is set: the server waits no longer for a busy peer.
uint32_t Verbindung_Warten();

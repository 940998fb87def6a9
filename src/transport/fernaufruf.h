// Remote calls, as the transport carries them: a client reads and changes the game state
// the server owns. Every call names a request id and a type string; the client lays its
// arguments out by that string, the server lays the same block out again, runs the
// handler the game gave for the id and sends the block back with the result and the
// returned data. The game's handlers and its session stay above (net).
//
// The type string: the first letter is the result, every further letter one argument.
// Values "c" "w" "i" "f" ("v" nothing) take a 4-byte slot each. Pointers "C" "W" "I"
// "F" "V" take a 4-byte presence slot (1 or 0; addresses never travel) and their data,
// padded to 4, followed by direction markers ("<" or "-" server to client only, ">"
// client to server only, "=" the caller gets the data as a guarded block of its own,
// which it frees) and the decimal byte length. Length 0 marks the one variable output, which
// must be the first pointer.
#pragma once
#include "transport/anfragen.h"

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr uint32_t INTERNET_MARKER = 0xAAAAAAAAu;
// The largest data area of a call, on both sides.
constexpr int SENDBLOCK_SIZE = 5000000;
// The longest type string (without its NUL), also after the server rewrote it.
constexpr int INTERNET_TYPES_MAX = 49;
// A refused request is answered with this id, so the client sees a failure at once.
constexpr int32_t INTERNET_ID_ABGELEHNT = -1;
// The argument lists a handler receives, by kind.
constexpr int INTERNET_MAX_C = 56, INTERNET_MAX_W = 50, INTERNET_MAX_I = 50, INTERNET_MAX_F = 50,
              INTERNET_MAX_ZEIGER = 30;

// The request as it is before packing (little-endian), then the type string with its
// NUL, then the data area.
struct __attribute__((packed)) Internet_Block {
    uint32_t marker;
    int32_t id;
    int32_t typen_laenge; // with the NUL
    int32_t team;         // the sender's idea of its club; the server never trusts it
};
static_assert(sizeof(Internet_Block) == 16);
static_assert(offsetof(Internet_Block, id) == 4);
static_assert(offsetof(Internet_Block, typen_laenge) == 8);
static_assert(offsetof(Internet_Block, team) == 12);

// The reply's head, then the rewritten type string and the reply's data area.
struct __attribute__((packed)) Internet_Antwort_Kopf {
    uint32_t marker;
    int32_t id;
    int32_t typen_laenge;
};
static_assert(sizeof(Internet_Antwort_Kopf) == 12);
static_assert(offsetof(Internet_Antwort_Kopf, id) == 4);
static_assert(offsetof(Internet_Antwort_Kopf, typen_laenge) == 8);

// One letter of a type string.
struct Internet_Typ {
    char buchstabe = 0;
    bool zeiger = false;
    bool kleiner = false, gleich = false, groesser = false;
    bool var = false;    // the variable output (length 0, not ">")
    int laenge = 0;      // bytes of a pointer's data
    int ziffern_pos = 0; // where its length digits start in the string
    int ziffern = 0;
};

// The cursor stands on a pointer letter and is left behind its last digit. Returns the
// byte length (1 without digits); -1 for a length beyond SENDBLOCK_SIZE.
int Internet_Get_Pointer_Bytes(const char** cursor, int* ziffern, int* kleiner, int* gleich, int* groesser);
// Splits a type string; false (and a debug line) for an unknown letter, a string over
// the limit, a length too large, or a variable output that is not the first pointer.
bool Internet_Typen_Zerlegen(const char* typen, std::vector<Internet_Typ>& letters);

// The data area of a call before the server ran it: what the handler sees.
struct Internet_Argumente {
    int8_t c[INTERNET_MAX_C] = {};
    int16_t w[INTERNET_MAX_W] = {};
    int32_t i[INTERNET_MAX_I] = {};
    float f[INTERNET_MAX_F] = {};
    void* zeiger[INTERNET_MAX_ZEIGER] = {};
    int zeiger_laenge[INTERNET_MAX_ZEIGER] = {};
    int anzahl_c = 0, anzahl_w = 0, anzahl_i = 0, anzahl_f = 0, anzahl_zeiger = 0;
    // The variable output (a guarded block the handler allocated) and its length.
    void* var = nullptr;
    // The output's length when the handler gives it apart from the result (else the
    // result is the length).
    int var_laenge = -1;
    int32_t ergebnis = 0;
    // Set by the accessors below when the request lacks what its handler needs.
    bool fehler = false;

    // The n-th value of a kind; a missing one marks the request as bad.
    int32_t I(int n);
    int8_t C(int n);
    // The n-th pointer; it must be present and hold at least `mindestens` bytes.
    void* P(int n, int mindestens);
    // The n-th pointer, which may be absent (NULL); when present it holds `mindestens`.
    void* P_Oder_Null(int n, int mindestens);
};

// What became of a request on the server.
enum class Internet_Status { ANTWORT, ABGELEHNT, FEHLER };

// The server's dispatch of one unpacked request block: checks the head, the type string
// and the layout against the block, applies its row's rules, runs the row's handler of
// `handler` and builds the unpacked reply. `team` is the club bound to the asking connection
// (-1: none yet), which decides whether the request may come at all (before the binding
// only rows that allow it), which club it may name (the row's `verein`), and, with
// `zug_abgenommen` telling whether the server took that club's turn today, whether it comes
// too late (the row's `zug`). The handler runs in the game's context of that club, which
// the game sets up around this call. FEHLER means the block is broken (the peer goes);
// ABGELEHNT a request the peer may not make (answered with a refusal). `gelaufen` gets the
// row of a request that ran (nullptr for one refused, broken, or of an id no row names).
Internet_Status Internet_Server_Verteilen(const Anfrage_Handler_Liste& handler, int team, const uint8_t* block,
                                          size_t laenge, std::vector<uint8_t>& antwort,
                                          bool (*zug_abgenommen)(int team) = nullptr,
                                          const Anfrage_Eintrag** gelaufen = nullptr);
// How the game runs one unpacked request of the peer in slot `peer`, which bound `team`
// (its dispatch with its handlers, in the context of that peer and club).
using Internet_Ausfuehren_Fn = Internet_Status (*)(int peer, int team, const uint8_t* block, size_t laenge,
                                                   std::vector<uint8_t>& antwort);
// Answers a peer's packed request through `ausfuehren`; a broken one drops the peer.
// 0 for a null block or a slot not in use.
int Internet_Server_Anfrage_Beantworten(int peer, void* block, int length, Internet_Ausfuehren_Fn ausfuehren);
// On a server inside a long step of its own: its clients' signs of life that came
// meanwhile are answered through `ausfuehren`, so that a client waiting for that answer
// does not take its server for gone. Nothing else is answered there, and no peer is
// dropped: that waits for the next frame.
void Internet_Server_Lebenszeichen(Internet_Ausfuehren_Fn ausfuehren);
// The game's run of a peer's request, registered once at start-up, for the answers given
// where the game's handlers are not at hand (the match view loading its figures).
void Internet_Server_Ausfuehren_Setzen(Internet_Ausfuehren_Fn ausfuehren);
// Internet_Server_Lebenszeichen through the registered run; nothing before one is
// registered (no connection can have been made then).
void Internet_Server_Lebenszeichen_Beantworten();

// The row of the table that a request of this id and type string runs; NULL when no row
// has that form. `id_bekannt` tells whether any row names the id.
const Anfrage_Eintrag* Anfrage_Suchen(int id, const char* typen, bool* id_bekannt);

// The packed request that the client sends for the values given, and the unpacked reply
// the client reads; exposed so that the layouts can be checked byte for byte. `team` is
// the club the request speaks for (the header's team).
struct Internet_Wert {
    int32_t zahl = 0;
    float gleitkomma = 0.0f;
    void* zeiger = nullptr;
};
bool Internet_Client_Block_Bauen(int id, int team, const char* typen, const Internet_Wert* werte, int anzahl,
                                 std::vector<uint8_t>& block);
// Takes the unpacked reply of the call that `typen` and `werte` described: checks marker,
// id, type string and layout, and only then copies the data out. Returns false (nothing
// copied) for a reply that does not fit. `ergebnis` gets the result slot; `zeiger` the
// address of the data of a pointer result.
bool Internet_Client_Antwort_Lesen(int id, const char* typen, const Internet_Wert* werte, int anzahl,
                                   std::vector<uint8_t>& antwort, int32_t* ergebnis, void** zeiger);

// ---- the client's calls

// The club a client's call speaks for (the request head's team) is the game's to say; it
// is asked once the request is built. Without one the call speaks for club 0.
using Internet_Verein_Fn = int (*)();
void Internet_Client_Verein_Setzen(Internet_Verein_Fn verein);
// Whether the last call went through and its answer was taken (a call with no value
// gives back 0 either way).
int Internet_Client_Letzter_Aufruf_Ok();
// The request of the client's last call (-1 before the first).
int Internet_Client_Letzte_Anfrage();
// A client's module refused what the answer to `request` brought (it does not fit this
// client's records). While the client joins, that ends the join as an answer it could not
// read does: back to the start screen with the reason; later it changes nothing here.
void Internet_Client_Antwort_Abgelehnt(int request);
inline void Internet_Client_Antwort_Abgelehnt(Anfrage a) { Internet_Client_Antwort_Abgelehnt(Anfrage_Id(a)); }
// The client's packed traffic since the start: bytes sent and received and the largest
// block each way; the screen refresh logs them on a client.
struct Internet_Client_Statistik {
    int64_t gesamt_out = 0;
    int max_out_block = 0;
    int64_t gesamt_in = 0;
    int max_in_block = 0;
};
Internet_Client_Statistik Internet_Client_Statistik_Lesen();
// On a client, once per frame: when nothing has gone to the server for
// VERBINDUNG_LEBENSZEICHEN_MS, an empty call tells it that this client is still there
// (a player may sit over a message for minutes; the server drops a peer that is silent
// for VERBINDUNG_STILLE_MS).
void Internet_Client_Lebenszeichen();

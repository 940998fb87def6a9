// The server's dispatch of game requests, and the minute signals of a shown match.
#pragma once
#include "net/internet.h"

#include <cstddef>
#include <cstdint>

// A payload that starts with this marker is a signal block, never a remote call.
constexpr uint32_t SIGNAL_MARKER = 0xCFCECDCCu;
// A signal block (its own marker, before any remote call): the server answers it by
// sending it back; the client hands it to its shown match.
void Netzspiel_Server_Signal_Beantworten(int peer, void* block, int length);
void* Netzspiel_Client_Signal_Empfangen(void* block, int length);

// Type 1: the minute signal of a shown match.
constexpr int32_t SIGNAL_MIN = 1;
constexpr int SIGNAL_MIN_GROESSE = 6284;

struct __attribute__((packed)) Signal_Block {
    uint32_t marker;
    int32_t typ;
    int32_t team; // the sending client's club; the server takes the bound one
};
static_assert(sizeof(Signal_Block) == 12);
static_assert(offsetof(Signal_Block, typ) == 4);
static_assert(offsetof(Signal_Block, team) == 8);

// On a server, the close notification of every peer slot (its binding goes with it): a
// client that goes for any reason (closed, killed, cut off, dropped) no longer holds the
// match day; its club plays on as a computer club, it is free again unless it played,
// and every manager is told who left.
void Netzspiel_Server_Client_Gegangen(int slot);

// ---- whom the day of a network game waits for

// One manager the day waits for, as the server tells its clients (little-endian): his
// club and his name.
struct __attribute__((packed)) Netz_Wartender {
    int32_t team;
    char manager[36];
};
static_assert(sizeof(Netz_Wartender) == 40);
static_assert(offsetof(Netz_Wartender, manager) == 4);
constexpr int NETZ_WARTENDE_MAX = 12;
// On a server: the clubs whose managers the day waits for now, as the game finds them in
// every frame of the running day (at most NETZ_WARTENDE_MAX are kept).
void Netzspiel_Server_Warteliste_Setzen(const int* teams, int anzahl);
// The server's answer to a client that asks (request 1048): the list with each manager's
// name into room for `max` entries; their number.
int Netzspiel_Server_Warteliste_Senden(Netz_Wartender* liste, int max);
// On a client: asks its server whom the day waits for; the number of entries (names
// ending inside their field), 0 when the call failed.
int Netzspiel_Client_Warteliste_Holen(Netz_Wartender* liste, int max);

// On a server, after a peer's request ran: what its club's client did. A request counts as
// its row of the request table says (`taetigkeit`; nothing for one the server refused or
// that no row names), and only when the client has not made it before today (whatever club
// its head names): asking again what it asked before does not (signs of life, the money
// and news an idle client looks at every few seconds, any one request sent again and
// again). A change of its club's records counts as well as the end of a stretch of mere
// looks. What changed where the manager's turn stands (`zug_geaendert`: the end of his
// turn) counts however often it came; its goodbye (1029 with -1) and a binding of its club
// sent again or refused never do.
void Netzspiel_Server_Anfrage_Gesehen(int peer, int team, const uint8_t* block, size_t laenge,
                                      Anfrage_Taetigkeit taetigkeit, bool zug_geaendert);
// Milliseconds of the wall clock since the client of the club last did something (or bound
// it); 0 when no peer holds the club.
uint32_t Netzspiel_Server_Stille_Ms(int team);
// Milliseconds of the wall clock since the client of the club last changed its records
// (UINT32_MAX: not since it bound the club); 0 when no peer holds the club or its client
// has done nothing since it bound it.
uint32_t Netzspiel_Server_Unveraendert_Ms(int team);

// The one place where a joining client acts on a reader's verdict: an answer it did not
// take (false) ends the join as a refused one, and the start screen comes back with the
// reason, with one line naming the request (none when the remote call or a module ended the
// join on that answer already). Returns the verdict. Outside a join nothing happens.
bool Netzspiel_Client_Beitritt_Urteil(bool genommen);
// On a client after it connected: the calendar, the match store and the news. False when
// a block the client refused on the way ended its join (nothing more is asked then).
bool Netzspiel_Client_Daten_Holen();
// On a client whose first turn is set up: its club's first news, the last block of its
// join; then the join is done, and from now on a lost server ends the game. False when a
// block the client refused ended the join on the way.
bool Netzspiel_Client_Beitritt_Abschliessen(int team);
// On a client that has taken its club: the server's random table and its cursors take
// the place of this copy's, so that the matches both compute draw the same numbers.
// False (and this copy's table kept) when no whole, sound block came.
bool Netzspiel_Client_Zufallstabelle_Holen();

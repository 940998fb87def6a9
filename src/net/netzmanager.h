// On a server, the human clubs of a network game: one record per club a client took, with
// the peer slot its client holds, whether it has played the club, whether the server took
// its turn today, what the day waited for it and what its client did last. The transport
// keeps the connections alone; this module answers which club a slot's client plays (the
// transport, the club and the day's matches ask it through what it registers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The club the client in a peer slot bound, -1 none (a free slot, one not bound yet, or
// one that holds another connection since).
int Verbindung_Peer_Verein(int slot);
// The client in the slot plays the club from now on (-1: none).
void Verbindung_Peer_Verein_Setzen(int slot, int team);
// The slot's peer is gone: its binding is dropped; the club it played, -1 none.
int Verbindung_Peer_Verein_Loesen(int slot);
// Whether a client has played the club since it took it (then nobody else may take it
// without its secret, and it does not give way to a newcomer).
bool Netz_Verein_Gespielt(int team);
void Netz_Verein_Gespielt_Setzen(int team, bool gespielt);

// Whether the server took the club's turn today (its sides of today's matches are played
// as a computer club's). A binding of the club that changes keeps it; the day's end drops
// it for every club.
bool Netz_Verein_Zug_Abgenommen(int team);
void Netz_Verein_Zug_Abnehmen(int team);
void Netz_Vereine_Zuege_Zurueckgeben();

// What the club's turn paid and began (the club's check of its returned records keeps it,
// the turn's end clears it); nullptr for no club. A binding that changes keeps it.
struct Verein_Zug;
Verein_Zug* Netz_Verein_Zug(int team);

// What the day has waited for a client's club: on the game's clock for the end of his turn,
// added up over the whole day (a club that announces itself and takes it back starts no new
// turn), since when (wall clock) a kicked-off match waits for him to take it, and since
// when (wall clock) the day first waited for the end of his turn (what his copy did counts
// from there at the earliest). Kept only from the first frame that waited for the club
// (`gefuehrt`) on.
struct Netz_Wartezeit {
    bool gefuehrt = false;
    int tag = -1;
    uint32_t gewartet = 0;
    uint32_t laden_seit = 0; // 0: no match waits to be taken
    uint32_t zug_seit = 0;   // 0: the day has not waited for his turn yet
};
// The club's record of it; nullptr for no club.
Netz_Wartezeit* Netz_Verein_Wartezeit(int team);
// What was waited for is no longer kept: for every club, or what it was on another day.
void Netz_Wartezeiten_Vergessen();
void Netz_Wartezeiten_Anderer_Tage_Vergessen(int tag);

// What a bound club's client did last: the wall-clock time of it and of its last change of
// its club's records, and the different requests it made on the day `tag` (by a hash of
// their bytes, sorted; at most NETZ_GESEHEN_ANZAHL, more than a manager's screens make in a
// day: nothing later is new that day).
constexpr size_t NETZ_GESEHEN_ANZAHL = 4096;
struct Netz_Taetigkeit {
    uint32_t zuletzt = 0;
    uint32_t geaendert = 0; // 0: no change since the binding
    int tag = -1;
    std::vector<uint64_t> gesehen;
};
// The record of the club the client in the slot plays (`team`, as bound now), begun afresh
// (now) when the client bound it since the last one; nullptr when the slot's client does
// not play that club.
Netz_Taetigkeit* Netz_Verein_Taetigkeit(int slot, int team);
// The record of a club a client plays, once it has done something since it bound the club;
// nullptr before, and when no peer plays the club.
const Netz_Taetigkeit* Netz_Verein_Taetigkeit_Lesen(int team);

// Registers the questions above with the club's session (Sitzung_Netz_Setzen). Network
// play's start does it; a test that binds clubs without that start calls it.
void Netzmanager_Anmelden();

// Lock-step of a shown match in network play.
#pragma once
#include "match/match.h"
#include "match/spielfeld_daten.h"

#include <cstddef>
#include <cstdint>

// The minute signal a client sends at every minute boundary and the server sends back
// filled with its own state (little-endian).
constexpr uint32_t SPIELFELD_NETZ_MARKER = 0xCFCECDCCu;
constexpr int32_t SPIELFELD_NETZ_SIGNAL_TYP = 1;
struct __attribute__((packed)) Spielfeld_Netz_Signal {
    uint32_t marker;
    int32_t typ;
    int32_t team;                // the sending client's club
    int32_t netz_minute[2];      // per side the reported progress: its minute + 2
    int32_t netz_halbzeit[2];    // per side its period
    int32_t pruefsumme[2];       // per side the checksum of minute `minute_alt`
    int32_t minute_alt[2];       // the sender's minute - 2, twice
    Netz_Befehl befehle[SPIELFELD_BEFEHLE];
};
static_assert(sizeof(Spielfeld_Netz_Signal) == 6284);
static_assert(offsetof(Spielfeld_Netz_Signal, netz_minute) == 12);
static_assert(offsetof(Spielfeld_Netz_Signal, netz_halbzeit) == 20);
static_assert(offsetof(Spielfeld_Netz_Signal, pruefsumme) == 28);
static_assert(offsetof(Spielfeld_Netz_Signal, minute_alt) == 36);
static_assert(offsetof(Spielfeld_Netz_Signal, befehle) == 44);

// Fills the pending command from the record (tactics, effort, queues, home points)
// with no change bits: the state the next change sends in full.
void Spielfeld_Netz_Befehl_Vorbereiten(Spielfeld_Daten* d);
// The position checksum of the players and the ball: the hundredths of a centimetre
// of their coordinates summed; 0 without a record.
int32_t Spielfeld_Netz_Checksumme(const Spielfeld_Daten* d);
// Recomputes which sides have reported the current minute (bit 0 side 0, bit 1 side 1);
// the sides this copy drives itself are moved on to it first.
void Spielfeld_Netz_Warte_Bits(Spielfeld_Daten* d);
// On a client: sends the minute signal; the transport's result, 0 elsewhere.
int Spielfeld_Netz_Min_Signal_Senden(Spielfeld_Daten* d);
// Applies the queued commands due in this minute, and frees those long past.
void Spielfeld_Netz_Befehle_Ausfuehren(Spielfeld_Daten* d);
// Queues the pending command of each side that changed something, due four minutes on.
void Spielfeld_Netz_Befehl_Puffern(Spielfeld_Daten* d, Netz_Befehl* befehl);

// Whether a received minute signal may be used: long enough, marker and type, progress
// values and the sender's side of its queue in range. With team >= 0 the signal must
// also name that club. A refused signal leaves a debug line.
int Spielfeld_Netz_Signal_Pruefen(const void* block, int laenge, int team);
// Takes side `seite` of a received queue into the record: only that side's part of each
// command, every value held to its range (tactic bytes, effort, flags, home points on
// the pitch, substitution entries of the side's own players); then compares the
// sender's checksum with the record's and marks a mismatch in the record's first
// command. The server's merge of a client's changes; i51's windows can test through it.
void Spielfeld_Netz_Befehle_Mischen(Spielfeld_Daten* d, const Spielfeld_Netz_Signal* signal, int seite);

// The server merges a client's minute signal into its running match and writes its own
// state into the answer (the same buffer when the transport calls it); true when it had
// a record of the club. The block must hold a whole signal of that club: one naming
// another club, or with values out of range, is dropped (false, the answer untouched).
int Spielfeld_Netz_Server_Sync(void* block, void* antwort, int team);
// The client takes the server's answer into its shown match; team is its own club.
void Spielfeld_Netz_Client_Sync(void* antwort, int team);
// The server hands a client the whole record of its club's running match (42276 bytes)
// and three values; 1 when it found one, SPIELFELD_NETZ_SPIEL_VORBEI when the club has
// no match of today left to play (settled without a record, called off, or over and
// gone), 0 when the record is not to be had yet (not kicked off, at a break).
constexpr int SPIELFELD_NETZ_SATZ = 42276;
constexpr int SPIELFELD_NETZ_SPIEL_VORBEI = 2;
static_assert(sizeof(Spielfeld_Daten) == SPIELFELD_NETZ_SATZ);
int Spielfeld_Netz_Server_Spielfeld_Senden(void* satz, int* frei_1, float* wert, int* frei_2, int* zuschauer);

struct Spiele_Datensatz;
// A client fetches its match record from the server; 1 when it arrived and passed the
// record checks, SPIELFELD_NETZ_SPIEL_VORBEI when the server has no match of the club
// left to play today, else 0.
int Spielfeld_Netz_Client_Spielfeld_Holen(const Spiele_Datensatz* spiel, int schluessel);
// A client's resync after a lock-step error; true when the record needed it. A failed
// fetch is tried again after a growing pause (400 ms doubling up to 6.4 s), never in
// every tick.
int Spielfeld_Netz_Neu_Holen(Spielfeld_Daten* d);

// Every copy of a network match draws the same numbers in the same order, or the copies
// part. What only the copy that keeps the club data does inside the match (the length of
// an injury, the ban of a sent-off player, which hangs on whether that copy knows the
// club's manager) must not take the match's draws: while one of these lives, what is
// drawn goes back to where the match had the random table. On one computer the draws
// stay taken, as they always were.
class Spielfeld_Netz_Eigene_Ziehungen {
public:
    Spielfeld_Netz_Eigene_Ziehungen();
    ~Spielfeld_Netz_Eigene_Ziehungen();
    Spielfeld_Netz_Eigene_Ziehungen(const Spielfeld_Netz_Eigene_Ziehungen&) = delete;
    Spielfeld_Netz_Eigene_Ziehungen& operator=(const Spielfeld_Netz_Eigene_Ziehungen&) = delete;

private:
    int zeiger;
};

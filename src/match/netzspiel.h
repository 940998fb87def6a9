// Lock-step of a shown match in network play.
#pragma once
#include "match/match.h"
#include "match/spielfeld_daten.h"

#include <cstdint>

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

// The server merges a client's minute signal into its running match and writes its own
// state into the answer (the same buffer when the transport calls it); true when synced.
int Spielfeld_Netz_Server_Sync(void* block, void* antwort, int team);
// The client takes the server's answer into its shown match.
void Spielfeld_Netz_Client_Sync(void* antwort, int team);
// The server hands a client the whole record of its club's running match (42276 bytes)
// and three values; true when it found one.
constexpr int SPIELFELD_NETZ_SATZ = 42276;
int Spielfeld_Netz_Server_Spielfeld_Senden(void* satz, int* frei_1, float* wert, int* frei_2, int* zuschauer);

struct Spiele_Datensatz;
// A client fetches its match record from the server; true when it arrived.
int Spielfeld_Netz_Client_Spielfeld_Holen(const Spiele_Datensatz* spiel, int schluessel);
// A client's resync after a lock-step error; true when the record needed it.
int Spielfeld_Netz_Neu_Holen(Spielfeld_Daten* d);

// Looking for a server before a client joins: whether a host answers on the game
// port, the search of the local network for one, and the opening of the game's own
// connection (the server's listening connection, the client's connection to its
// server).
//
// Checks run on one worker thread of this module that keeps a bounded number of
// connects under way at once, each with a time-out; the worker shares with the game
// only the table of results (one atomic byte per last address byte) and its own queue,
// and never touches the game's guarded memory.
#pragma once
#include "transport/verbindung.h"

#include <cstdint>

// Results in the table, by the last byte of the address.
constexpr uint8_t SOCKETTOOLS_OFFEN = 0;      // no result yet
constexpr uint8_t SOCKETTOOLS_ANTWORT = 1;    // the host accepted a connection
constexpr uint8_t SOCKETTOOLS_KEINE = 2;      // no answer (not resolved, refused, timed out)
// Connects under way at once, and how long one may take by default.
constexpr int SOCKETTOOLS_GLEICHZEITIG = 32;
constexpr int SOCKETTOOLS_WARTEN_MS = 1500;

// The server's address as entered on the start screen.
extern uint8_t Internet_Server_Adresse[4];

// Queues a check of the host (a dotted address or a name) at the port; the result
// lands in the entry of the address's last byte, which is cleared first. 1 when
// queued, 0 when the host text is not an address or the queue is full.
int SocketTools_CheckConnection(const char* host, int port);
// Writes 1 (answered) or 2 at the entry of the fourth number.
void Internet_Server_Suche_Ergebnis(int a, int b, int c, int d, int port, int beantwortet);
// Clears every entry of the table (before a search).
void Internet_Server_Suche_Leeren();
// Checks a.b.c.d. With the wait flag it waits for the answer (pumping the window, at
// most the check's time-out and a little) and returns whether the host answered;
// without it, it returns 0 at once.
int Internet_Server_Pruefen(int a, int b, int c, int d, int port, int warten);
// Starts the search of a.b.c.0 .. a.b.c.254: the table cleared and 255 checks queued.
void Internet_Server_Suche_Starten(int a, int b, int c, int port);
// The table after a search: -1 when a host answered (its byte goes into adresse[3]);
// otherwise the number of entries still without a final answer, whose bytes are listed.
int Internet_Server_Suche_Auswerten(int adresse[4], int port, uint8_t* offen);
// The game connection: none on one computer; a server opens its listening connection
// once, on `port` (taking new peers or not, as `beitritte` says), a client its connection
// to the server on that port. A failure sets the network mode to a single computer. The connection opened
// last, or NULL.
Verbindung_Daten* Verbindung_Spiel_Oeffnen(int port, bool beitritte);

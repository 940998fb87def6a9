// The game's side of the remote calls: the server's run of a request with the game's
// handlers, for the club and the peer that ask. The mechanics (type strings, packing, the
// client's call, the dispatch) are the transport's: transport/fernaufruf.h.
#pragma once
#include "net/netzwerk.h"
#include "transport/fernaufruf.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The server's work on one unpacked request block: the dispatch with the game's handlers,
// for the club bound to the connection (-1: none yet), which is the session's current team
// while the request runs. FEHLER means the block is broken (the peer goes); ABGELEHNT a
// request the peer may not make (answered with a refusal). `gelaufen` gets the row of a
// request that ran (see Internet_Server_Verteilen).
Internet_Status Internet_Server_Block_Ausfuehren(int team, const uint8_t* block, size_t laenge,
                                                 std::vector<uint8_t>& antwort, const Anfrage_Eintrag** gelaufen = nullptr);
// Answers a peer's packed request; a broken one drops the peer. 0 for a null block.
int Internet_Server_Antwort(int peer, void* block, int length);
// A peer's request: Internet_Server_Block_Ausfuehren with the peer in slot `peer` as the
// session's asking one while it runs. Netzwerk_Init gives it to the transport.
Internet_Status Internet_Server_Peer_Ausfuehren(int peer, int team, const uint8_t* block, size_t laenge,
                                                std::vector<uint8_t>& antwort);

// The club a client's call speaks for: its active club; a client without a club yet
// speaks for club 0 and takes it as its own, so that the calls that follow name the club
// this one named. Netzwerk_Init gives it to the transport.
int Internet_Client_Verein();

// The developer test call: id 499 has no handler, so the reply carries the request's
// own values back (logged as "buffer=..."). Its producer is the shape of a handler with
// a variable output: 100 bytes of the digits 0 to 8 in turn, the last a NUL.
constexpr int INTERNET_ID_TEST = 499;
constexpr int INTERNET_TEST_LAENGE = 100;

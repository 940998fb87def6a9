// Network play for the floors above it (screens, the game's top floor): its headers in
// one. No lower folder includes a header of this folder: what the lower floors must do
// for network play (the message pump's part, the program's end, the transport's news)
// network play registers with them from above at the start (Netzwerk_Anmelden,
// Netzwerk_Init). A floor above the transport that makes remote calls includes
// transport/fernaufruf.h; the mode and its questions are in platform/netzmodus.h; the
// session's current team and the game-started flag in club/sitzung.h.
#pragma once
#include "net/internet.h"
#include "net/netzspiel.h"
#include "net/netzwerk.h"

// The face of network play towards the lower folders: the server's answers, the
// connections and sockets the message pump polls, and the game-started flag.
// Lower folders (the order is os < platform < transport < gfx < menu < club < season <
// match < matchview < net < screens < game) include no other header of this folder; what
// they may call here is declared below, and a new upward call adds its declaration here.
// The transport's connections and remote calls are used whole by the start-up and the
// message pump, so their headers come with the face; a floor above the transport that
// only makes remote calls includes transport/fernaufruf.h instead. The mode and its
// questions live in platform/netzmodus.h, which a floor that needs nothing else of
// network play includes instead of this face; so does the session's current team in
// club/sitzung.h, which the club's records read.
#pragma once
#include "club/sitzung.h"
#include "transport/fernaufruf.h"
#include "transport/verbindung.h"
#include "platform/netzmodus.h"
#include <cstdint>

// ---- internet.cpp
// Answers a peer's packed request; a broken one drops the peer. 0 for a null block.
int Internet_Server_Antwort(int peer, void* block, int length);

// ---- netzwerk.cpp
// Start-up, once: the game's answers to what the connection layer tells (a signal
// block, the wait, a failed join, the server lost, a peer gone) and the club a client's
// call speaks for are registered, then the layer starts (Verbindung_Init's result).
int Netzwerk_Init();

// ---- netzspiel.cpp
// A payload that starts with this marker is a signal block, never a remote call.
constexpr uint32_t SIGNAL_MARKER = 0xCFCECDCCu;
// A signal block (its own marker, before any remote call): the server answers it by
// sending it back; the client hands it to its shown match.
void Netzspiel_Server_Signal_Beantworten(int peer, void* block, int length);
void* Netzspiel_Client_Signal_Empfangen(void* block, int length);

// ---- socket.cpp
// The message pump's look at the sockets: delivers every pending notification.
int Socket_Poll();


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

// On a server, the close notification of every peer slot (with its club, -1 unbound): a
// client that goes for any reason (closed, killed, cut off, dropped) no longer holds the
// match day; its club plays on as a computer club, it is free again unless it played,
// and every manager is told who left.
void Netzspiel_Server_Client_Gegangen(int* team);

// On a client after it connected: the calendar, the match store and the news.
void Netzspiel_Client_Daten_Holen();
// On a client that has taken its club: the server's random table and its cursors take
// the place of this copy's, so that the matches both compute draw the same numbers.
// False (and this copy's table kept) when no whole, sound block came.
bool Netzspiel_Client_Zufallstabelle_Holen();

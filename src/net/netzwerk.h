// Network play: the mode, the session and the remote calls.
#pragma once
#include "club/sitzung.h"
#include "platform/netzmodus.h"
#include "transport/fernaufruf.h"
#include "transport/verbindung.h"

#include <cstdarg>
#include <cstdint>

// Start-up, once: the game's answers to what the connection layer tells (a signal
// block, the wait, a failed join, the server lost, a peer gone), the club a client's
// call speaks for and the run of a peer's request are registered, and so is the
// message pump's part (Netzwerk_Anmelden); then the layer starts (Verbindung_Init's
// result).
int Netzwerk_Init();
// Registers with the program's spine what it does for network play (App_Netz_Setzen):
// the start with the game (Netzwerk_Init and this computer's address), the sockets' and
// connections' pumping, a server's answers to its peers before each pass of the
// game-state loop, a client's signals from its server after it, and a client's goodbye
// and the connections closed at the program's end. The process entry calls it first.
void Netzwerk_Anmelden();

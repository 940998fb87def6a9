// Whether this computer plays alone, as a client of another or as the server of a
// network game. The start screen and the connection set the mode; every floor asks it
// through the questions below, never by its raw number.
#pragma once

// How this computer plays; the values are those of the start screen's log and the
// tests' worlds.
enum class Netzmodus : int {
    Allein = 0,  // a single computer
    Client = 1,  // through a server on another computer
    Server = 2,  // serving the game to clients
};
// The mode as a number (the log prints it); set it with Netzwerk_Modus_Setzen.
extern int Netzwerk_Modus;
void Netzwerk_Modus_Setzen(Netzmodus modus);

// This computer plays through a server on another computer.
inline bool Netzwerk_Ist_Client() { return Netzwerk_Modus == 1; }
// This computer serves a network game to its clients.
inline bool Netzwerk_Ist_Server() { return Netzwerk_Modus == 2; }
// A network game at all, as client or as server.
inline bool Netzwerk_Ist_Netzspiel() { return Netzwerk_Modus != 0; }

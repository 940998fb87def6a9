// Whether this computer plays alone, as a client of another or as the server of a
// network game. The start screen and the connection set the mode; every floor asks it
// through the questions below, never by its raw number.
#pragma once

// 0 single computer, 1 client, 2 server.
extern int Netzwerk_Modus;

// This computer plays through a server on another computer.
inline bool Netzwerk_Ist_Client() { return Netzwerk_Modus == 1; }
// This computer serves a network game to its clients.
inline bool Netzwerk_Ist_Server() { return Netzwerk_Modus == 2; }
// A network game at all, as client or as server.
inline bool Netzwerk_Ist_Netzspiel() { return Netzwerk_Modus != 0; }

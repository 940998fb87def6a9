// Whether this computer plays alone, as a client of another or as the server of a
// network game. The start screen, the options and the connection set the mode through
// Netzwerk_Modus_Setzen, the only writer; every floor asks it through the questions below.
#pragma once

// How this computer plays; the numbers are those the start screen's log prints.
enum class Netzmodus : int {
    Allein = 0,  // a single computer
    Client = 1,  // through a server on another computer
    Server = 2,  // serving the game to clients
};
void Netzwerk_Modus_Setzen(Netzmodus modus);
Netzmodus Netzwerk_Modus_Lesen();

// This computer plays through a server on another computer.
bool Netzwerk_Ist_Client();
// This computer serves a network game to its clients.
bool Netzwerk_Ist_Server();
// A network game at all, as client or as server.
bool Netzwerk_Ist_Netzspiel();

// The game's side of looking for a server: the opening of the game connection, which
// takes peers only once the server's own game stands, and the text a server shows when
// it cannot open. The search itself and the opening are the transport's
// (transport/serversuche.h).
#pragma once
#include "net/net.h"
#include "transport/serversuche.h"

// The game connection (Verbindung_Spiel_Oeffnen) on the local port: until the server's
// own game stands (its managers still in the wizard) it offers no club, and a client
// that comes is told to come again.
Verbindung_Daten* Internet_Verbindung_Oeffnen();
// What a server whose listening connection did not open tells its operator: that its
// port is in use, and which (the game's port and the TCP port on the wire), when another
// program holds it; otherwise that the connection could not be opened.
const char* Internet_Server_Fehler_Text();

// ---- what the game-state loop calls
// A developer's read test of the connection: the fixed records of the players of
// teams 1 to 49 fetched from the server.
void Internet_Test_Block_Lesen();

// What only the tests reach of the network club records: the game itself never calls these.
#pragma once
#include "net/netzmanager.h"

// Every record dropped (a test's fresh peer table).
void Verbindung_Peer_Vereine_Vergessen();
// Forgets what every club's client did, as at the start of a server.
void Netz_Vereine_Taetigkeit_Vergessen();

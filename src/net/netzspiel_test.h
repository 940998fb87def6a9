// What only the tests reach of netzspiel: the game itself never calls these.
#pragma once
#include "net/netzspiel.h"

// Forgets what every peer slot's client did, as at the start of a server.
void Netzspiel_Server_Taetigkeit_Vergessen();

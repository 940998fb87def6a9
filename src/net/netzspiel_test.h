// What only the tests reach of netzspiel: the game itself never calls these.
#pragma once
#include "net/netzspiel.h"

// Forgets what every club's client did, as at the start of a server (the clubs' records
// keep it: netzmanager defines it).
void Netzspiel_Server_Taetigkeit_Vergessen();

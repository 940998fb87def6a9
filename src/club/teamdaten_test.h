// Test seams of the team records' network module: what a test cannot reach through the
// module itself. Only tests and the module's own folder include this header.
#pragma once
#include "club/teamdaten.h"

// Stores the lists of a player-list block as a client takes its server's answer; the
// number of teams taken (0 when one entry of the block is bad: nothing is taken then).
int Team_Client_Spielerblock_Uebernehmen(const void* block, int laenge);

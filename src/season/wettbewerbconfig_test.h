// What only the tests reach of wettbewerbconfig: the game itself never calls these.
#pragma once
#include "season/wettbewerbconfig.h"

// Forgets which set was read last (the fallback for a broken file).
void Wettbewerb_Config_Zuruecksetzen();

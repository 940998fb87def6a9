// What only the tests reach of aufstellung: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "club/aufstellung.h"

void Spieler_Zufallsgesicht(int spieler);

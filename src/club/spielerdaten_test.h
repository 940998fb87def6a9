// What only the tests reach of spielerdaten: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "club/spielerdaten.h"

void Spieler_Internet_Client_Hole_Spieler(int spieler);

// Test seams of the tabelle module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "screens/tabelle.h"

const Wettbewerb_Tabelle* Tabelle_Screen_Tabelle();
int Tabelle_Screen_Zeilen();
const Tabelle_Paarung* Tabelle_Screen_Paarungen();
const Tabelle_Staerke* Tabelle_Screen_Staerken();

// The game itself does not call these; only the tests do.
int Tabelle_Screen_Spieltage_Runde(int wettbewerb);

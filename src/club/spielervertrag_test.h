// What only the tests reach of spielervertrag: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "club/spielervertrag.h"

// The number of free records ("WEG!").
int Spieler_Anzahl_Leere();

// Once per program run, one letter of every surname but the scouted players' turns
// into its partner (o/u, e/a, ö/ü, i/y, g/k, b/d, f/v); a tool the game does not call.
void Spieler_Namen_Abwandeln();

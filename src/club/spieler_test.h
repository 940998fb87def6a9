// What only the tests reach of spieler: the game itself never calls these.
#pragma once
#include "club/spieler.h"

// A player's attributes as one array of SPIELER_ATTRIBUTE_FELD values, read or written.
void Spieler_Attribute(int spieler, int* werte, int modus);

// The game itself does not call these; only the tests do.
char* Spieler_Staerke_Text(int staerke);

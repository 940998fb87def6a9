// What only the tests reach of autoaufstellung: the game itself never calls these.
#pragma once
#include "club/autoaufstellung.h"

// The 27 shapes the last build scored, in variant order (tests and the presentation).
const Autoaufstellung_Variante* Autoaufstellung_Letzte_Varianten();

// Fills the lists of a variant of the formation from the active players.
void B_F_L(int team, Autoaufstellung_Variante* variante, const int* aktiv, Autoaufstellung_Listen* listen);

// The game itself does not call these; only the tests do.
void Autoaufstellung_Attribute_Ordnen(Autoaufstellung_Eintrag* eintrag, int modus, int f26, int f27, int f28);

// What only the tests reach of autoaufstellung: the game itself never calls these.
#pragma once
#include "club/autoaufstellung.h"

// The 27 shapes the last build scored, in variant order (tests and the presentation).
const Autoaufstellung_Variante* Autoaufstellung_Letzte_Varianten();

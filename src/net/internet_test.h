// What only the tests reach of internet: the game itself never calls these.
#pragma once
#include "net/internet.h"

int Internet_Test_Anfrage();
// Whether row n of the start table names a club (its team is not -1).
int Internet_Mitspieler_Belegt(int n);

// The game itself does not call these; only the tests do.
int Internet_Test_Erzeuger(void** ausgabe);

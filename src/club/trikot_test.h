// What only the tests reach of trikot: the game itself never calls these.
#pragma once
#include "club/trikot.h"

int Berechne_TrikotArt(int team, int art, int grenze);

// The game itself does not call these; only the tests do.
bool Trikot_Zeichne_Team_Trikot(Rastport* ziel, int team, int x, int y, int offset, int art, int modus,
                                int wert_1 = -1, int wert_2 = -1);

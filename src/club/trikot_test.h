// What only the tests reach of trikot: the game itself never calls these.
#pragma once
#include "club/trikot.h"

int Berechne_TrikotArt(int team, int art, int grenze);

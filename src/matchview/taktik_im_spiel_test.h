// What only the tests reach of taktik_im_spiel: the game itself never calls these.
#pragma once
#include "matchview/taktik_im_spiel.h"

// A left click on switch or arrow 2614..2623.
void Taktik_Im_Spiel_Knopf(int nummer);
// The window's state as at the start of the game, like Einsetzen_Im_Spiel_Zuruecksetzen.
void Taktik_Im_Spiel_Zuruecksetzen();

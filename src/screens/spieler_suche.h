// Scouting: a scout sent to a continent searches it while the scouting screen is open,
// finds prospects among the market's scout players, studies them and tries to persuade
// them; a persuaded one can be signed for the manager's transfer list.
#pragma once
#include "screens/screens.h"

// Opens the scouting screen for the scout (0..3) over the transfer market.
void Spieler_Suche_Screen_Oeffnen(int scout);

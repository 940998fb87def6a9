// Set-piece and walk behaviour: the takers and their partners, the wall, the players
// walking on and off, an injured player leaving.
#pragma once
#include "match/spielfeld_daten.h"

// One step of the task (aktion) of player p of side s.
void KI_Standard_Situation(Spielfeld_Daten* d, int p, int s);

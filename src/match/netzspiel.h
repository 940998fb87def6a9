// Lock-step of a shown match in network play.
#pragma once
#include "match/match.h"
#include "match/spielfeld_daten.h"

// Fills the pending command from the record (tactics, effort, queues, home points)
// with no change bits: the state the next change sends in full.
void Spielfeld_Netz_Befehl_Vorbereiten(Spielfeld_Daten* d);

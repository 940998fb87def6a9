// Goalkeeper behaviour: standing off, coming out, saves, penalties and the release of a caught ball.
#pragma once
#include "match/spielfeld_daten.h"

// One decision of goalkeeper k of side s; the hint is not read, possession comes from
// the ball holder.
void KI_Torwart(Spielfeld_Daten* d, int k, int s, int hinweis);

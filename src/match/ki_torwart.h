// Goalkeeper behaviour: standing off, coming out, saves, penalties and the release of a caught ball.
#pragma once
#include "match/spielfeld_daten.h"

#include <cstdint>

// The keeper's action after a catch: how the ball carrier's behaviour lets him release it.
constexpr uint8_t TORWART_ABSCHLAG = 41;  // a punt
constexpr uint8_t TORWART_ABWURF = 42;    // a throw

// One decision of goalkeeper k of side s; whether his side has the ball comes from the
// ball holder.
void KI_Torwart(Spielfeld_Daten* d, int k, int s);

// The calendar's own pictures: the progress box with its bar (shown while the match
// view loads) and the network indicator of a client (in the status line while the menus
// run, in the corner while it waits for its server).
#pragma once
#include "datakit/leinwand.h"

namespace datakit {

constexpr int FORTSCHRITT_BREITE = 300, FORTSCHRITT_HOEHE = 36;
constexpr int BALKEN_BREITE = 280, BALKEN_HOEHE = 9;
constexpr int NETZ_MENUE_BREITE = 24, NETZ_MENUE_HOEHE = 22;
constexpr int NETZ_WARTEN_GROESSE = 16;

Leinwand fortschritt_kasten();
Leinwand fortschritt_balken();
// Stufe 0 idle, 1 and 2 the two blink phases of a request under way.
Leinwand netz_menue(int stufe);
Leinwand netz_warten(int stufe);

} // namespace datakit

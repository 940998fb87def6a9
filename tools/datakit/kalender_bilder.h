// The calendar's own pictures: the progress box with its bar (shown while the match
// view loads), the network indicator of a client (in the status line while the menus
// run, in the corner while it waits for its server) and the digits of the turn timer.
#pragma once
#include "datakit/leinwand.h"

namespace datakit {

constexpr int FORTSCHRITT_BREITE = 300, FORTSCHRITT_HOEHE = 36;
constexpr int BALKEN_BREITE = 280, BALKEN_HOEHE = 9;
constexpr int NETZ_MENUE_BREITE = 24, NETZ_MENUE_HOEHE = 22;
constexpr int NETZ_WARTEN_GROESSE = 16;
// The turn timer "M:SS.hh": twenty rows of ZUGZEIT_ZEILE pixels, rows 0..9 the digits
// 0..9 and rows 10..19 the same in the warning colour. The calendar copies each of the
// five digits from its column of the digit's row, so every row carries the whole plate,
// the colon after the minutes and the point after the seconds.
constexpr int ZUGZEIT_BREITE = 51, ZUGZEIT_ZEILE = 20;
constexpr int ZUGZEIT_SPALTE[5] = {0, 14, 22, 32, 40};

Leinwand fortschritt_kasten();
Leinwand fortschritt_balken();
// Stufe 0 idle, 1 and 2 the two blink phases of a request under way.
Leinwand netz_menue(int stufe);
Leinwand netz_warten(int stufe);
Leinwand zugzeit_ziffern();

} // namespace datakit

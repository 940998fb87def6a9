// The scouting screen: the two boards, the world map with the fifteen regions as
// buttons, each region chosen and small, the info lines, the search bar, the log and
// prospect panels, the buttons and the turning globe.
#pragma once
#include "datakit/kunst.h"

namespace datakit {

Leinwand suche_brett(bool seite_3);          // 800 x 566: pages 1 and 2, or page 3
Leinwand suche_karte();                      // 620 x 165: the sea and every region, dim
Leinwand kontinent_knopf(int k, bool an);    // 620 x 165: one region alone (its button)
Leinwand kontinent_gewaehlt(int k);          // 620 x 165: the map with the region lit
Leinwand kontinent_klein(int k);             // 120 x 52: the region on its own
Leinwand suche_knopf(bool gedrueckt, Farbe basis, int breite);  // 34 high
Leinwand suche_rahmen();                     // 100 x 42: behind the page buttons
Leinwand info_zeile();                       // 240 x 28
Leinwand suche_balken(bool deckel);          // 211 x 12: the filled bar, or its cover
Leinwand suche_fertig(bool klein);           // 300 x 26 the closing band, 120 x 52 the mark
Leinwand suche_log();                        // 500 x 105
Leinwand suche_fund();                       // 500 x 112: the prospect panel
Leinwand globus(int bild);                   // 64 x 64: frame 0..49 of the turning globe

} // namespace datakit

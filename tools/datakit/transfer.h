// The transfer market and the price negotiation: the market board with its two lists,
// the row bands, the scout corner with the four scouts' portraits and buttons, the
// negotiation panel with its bar and buttons. Same look as the frame: slate panels,
// teal accents, gold for what is chosen.
#pragma once
#include "datakit/kunst.h"

namespace datakit {

// A framed field on a board: darker inside (by `dunkel`), a thin light rim.
void kasten(Leinwand& l, float x0, float y0, float x1, float y1, float dunkel = 0.24f);

Leinwand transfer_brett();                 // 794 x 478: the board at (3, 86)
// A list row band, 382 x 17: 0 plain, 1 chosen, 2 under the pointer, 3 unavailable.
Leinwand transfer_zeile(int art, bool markt);
// A scout's portrait, 96 x 104 (klein: 52 x 56).
Leinwand scout_portrait(int scout, bool klein = false);
// The scout arrows (36 x 30) and the send button (170 x 32).
Leinwand scout_pfeil(bool vor, bool gedrueckt);
Leinwand scout_senden(bool gedrueckt);

Leinwand verhandlung_tafel();              // 736 x 440
// The bar, 228 x 16: 0 ground, 1 the demand's fall, 2 the bid.
Leinwand verhandlung_balken(int art);
// A bid button: + 10000 (40 x 30) or + 100000 (58 x 30).
Leinwand gebot_knopf(bool gross, bool gedrueckt);
Leinwand verhandlung_knopf(int breite, bool gedrueckt, Farbe basis);  // a captioned button, 30 high
Leinwand karte_knopf(bool gedrueckt);      // 16 x 26: the player card

} // namespace datakit

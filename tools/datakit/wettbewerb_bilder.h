// The competition screens: the frame of the league table, pairings and strength views
// (backgrounds, arrows, toggles, labels, form arrows, tie bands, the scrollbar), and the
// ranking and title screens (backgrounds, tabs, result bands, medals, scroll arrows).
// Same look as the frame: slate panels, teal accents, gold for what is chosen.
#pragma once
#include "datakit/kunst.h"

namespace datakit {

// ---- the competition overview (menu pictures from 12200)
// The board behind a view, 794 x 478: 0 league table, 1 knock-out table, 2 pairings,
// 3 strengths.
Leinwand tabelle_tafel(int art);
// An arrow button, 30 x 30: direction -1 left, 1 right; pressed darker.
Leinwand tabelle_pfeil(int richtung, bool gedrueckt);
// A toggle button, 186 x 30, whose label the game writes on it; `an` lights it.
Leinwand tabelle_schalter(bool an);
// The plate behind the matchday and group labels, 230 x 62.
Leinwand tabelle_schild();
// A form arrow, 18 x 14: 0 rising fast .. 2 level .. 4 falling fast.
Leinwand tabelle_form(int stufe);
// The scrollbar: its button (8 x 8) and its track (9 x h).
Leinwand tabelle_balken_knopf();
Leinwand tabelle_balken_spur(int h);
// The band over a knock-out row, 768 x 16: through or out.
Leinwand tabelle_ko_band(bool weiter);

// ---- the ranking and title screens (menu pictures from 16148)
// The board, 792 x 360: 0 the last ten matches, 1 the lists.
Leinwand rangliste_tafel(int art);
Leinwand rangliste_reiter(bool an);        // 196 x 38, the label is the game's
Leinwand rangliste_band(int ergebnis);     // 766 x 25: 0 lost, 1 won, 2 drawn
Leinwand rangliste_medaille(int platz);    // 22 x 22 for places 1..3
Leinwand rangliste_pfeil(bool hoch, bool an); // 9 x 10

} // namespace datakit

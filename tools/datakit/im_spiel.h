// The windows over a running match: the substitution list with its rows, marks and
// warm-up box, the small pitch the shirts are dragged on, and the tactics window with
// its sliders, arrows and switches. Same look as the team screens.
#pragma once
#include "datakit/kunst.h"

namespace datakit {

Leinwand einsetzen_liste();               // 386 x 357: the list window
Leinwand einsetzen_zeile(bool gewaehlt);  // 382 x 16: a row, plain or selected
Leinwand einsetzen_grau();                // 382 x 16: an unavailable row (blended)
Leinwand einsetzen_zeiger();              // 384 x 16: the row under the pointer
Leinwand einsetzen_haken(bool an);        // 17 x 17: the warm-up box
Leinwand einsetzen_wechsel(bool rein);    // 14 x 14: going off (down, red) or coming on (up, green)
Leinwand einsetzen_stern_umriss();        // 14 x 14: one star of the maximum
Leinwand einsetzen_feld();                // 182 x 280: the small pitch, attacking upwards
Leinwand taktik_im_spiel_fenster();       // 246 x 113
Leinwand taktik_im_spiel_spur();          // 36 x 12: a slider's track
Leinwand taktik_im_spiel_knauf();         // 6 x 12: its knob
// An arrow button, 19 x 16 up or 18 x 16 down.
Leinwand taktik_im_spiel_pfeil(bool hoch, bool gedrueckt);

} // namespace datakit

// The announcement pictures and the match finances screen: the greeting panel before
// the menus, the three panels after a match, the score digits, the finance sheet with
// its paging arrows and balance marks. Same look as the office screens.
#pragma once
#include "datakit/kunst.h"

namespace datakit {

Leinwand vor_menue_tafel();              // 736 x 460
Leinwand nach_spiel_tafel(int art);      // 800 x 566: 2 goals, 3 statistics, 4 finances
Leinwand ergebnis_ziffern();             // 112 x 630: two columns of 56, row n shows n (0..20)
Leinwand finanz_tafel();                 // 690 x 450
Leinwand finanz_pfeil(bool frueher, bool gedrueckt); // 28 x 24
Leinwand bilanz_zeichen(bool plus);      // 24 x 24
// The full-screen pages after a match day.
Leinwand seite_blatt();                  // 800 x 600: the sheet under the result and table rows
Leinwand seite_kopf();                   // 728 x 30: the band behind the column heads
Leinwand seite_pfeil(bool zurueck, bool gedrueckt); // 36 x 30
Leinwand seite_schliessen(bool gedrueckt);          // 96 x 30
Leinwand sieger_tafel();                 // 646 x 510: the winner page
Leinwand sieger_pokal(int k);            // 640 x 400: the trophy of competition picture k (0..17)

} // namespace datakit

// The club's office screens: the save and load panels, the options panel, the
// stadium, the sponsors and the loans. Same look as the frame: slate panels, teal
// accents, gold for what is chosen.
#pragma once
#include "datakit/kunst.h"

namespace datakit {

constexpr int WERBEPARTNER = 20;

// A plain screen button of any size; `an` lights it (a toggle that is on).
Leinwand buero_knopf(int w, int h, Knopfzustand z, bool an = false);
// An arrow strip, 97 x 22: two steps down, one down, one up, two up. `lit` -1 none,
// else the part drawn pressed (0 minus ten, 1 minus one, 2 plus one, 3 plus ten).
Leinwand pfeilleiste(int lit);
// A list band over a row, w x h: 0 chosen, 1 under the pointer (blended, pulsing).
Leinwand listenband(int w, int h, int art);

// ---- save, load and options
Leinwand spielstand_tafel(bool speichern); // 736 x 400: the ten slot rows
Leinwand optionen_tafel();                 // 736 x 430: ten option rows and the bar's track
Leinwand scroll_bahn();                    // 9 x 196
Leinwand haken();                          // 16 x 16: an option that is on

// ---- stadium
Leinwand stadion_tafel();                  // 800 x 458
Leinwand stadion_modell(int modell);       // 388 x 290: model 0 (a sports ground) .. 5
Leinwand stadion_info_tafel();             // 652 x 560: the message panel
Leinwand stadion_info_bild(bool komfort);  // 640 x 480: a new stand or new seats

// ---- sponsors
Leinwand werbung_tafel();                  // 794 x 478
Leinwand werbepartner_logo(int sponsor, bool gross); // 180 x 48 or 90 x 26
Leinwand marke_abloesbar();                // 16 x 16
Leinwand marke_ohne();                     // 16 x 16: a kind the offer does not pay for

// ---- loans
Leinwand bank_tafel();                     // 800 x 458
Leinwand bank_bild();                      // 140 x 90: the bank's building

} // namespace datakit

// The training: the training screen's board, rows and buttons, the session window with
// its bars, plates, bonus symbols and bursts, the learned-attribute window, and the
// session's films (an attribute being trained, the heart of a setback, the ambulance).
// Same look as the frame: slate panels, teal accents, gold for what is chosen.
#pragma once
#include "datakit/kunst.h"

namespace datakit {

// ---- the training screen
Leinwand training_brett();                 // 794 x 478: the board at (3, 86)
Leinwand training_zeile(bool an);          // 456 x 17: a squad row, chosen or plain
Leinwand training_knopf(int w, int h, bool gedrueckt, Farbe basis);

// ---- the session window
Leinwand sitzung_tafel();                  // 636 x 400 at (82, 88)
Leinwand lern_tafel();                     // 266 x 80: behind the two progress bars
Leinwand sitzung_balken_senkrecht();       // 24 x 219: the climbing bar, green to red
Leinwand auto_anzeige(bool an);            // 40 x 40: auto-stop off / on
Leinwand fortschritt_balken(bool voll, Farbe farbe); // 183 x 12
Leinwand bericht_tafel(int w, int h, Farbe rand);    // the summary and the setback plates
Leinwand abzug_marke();                    // 30 x 20: behind the deduction's number
Leinwand gelernt_tafel();                  // 334 x 350: the learned-attribute window
// The bonus symbol (56 frames, 40 x 40) and the paid bonus "+25".."+100" (k = 1..4;
// 30 frames, the last 33), 76 x 34.
constexpr int BONUS_SYMBOL_FRAMES = 56;
Leinwand bonus_symbol(int frame);
int bonus_zahl_frames(int k);
Leinwand bonus_zahl(int k, int frame);

// ---- the session's films: 9 the ambulance, 10 the heart (looping from frame 25),
// 11..50 the field attributes, 51 the star, 52 the keeper.
constexpr int SITZUNG_FILM_BREITE = 140;
constexpr int SITZUNG_FILM_HOEHE = 100;
constexpr int SITZUNG_FILM_RATE = 12;
constexpr int SITZUNG_FILM_ERSTER = 9;
constexpr int SITZUNG_FILM_LETZTER = 52;
int sitzung_film_bilder(int eintrag);
// Frame 1..sitzung_film_bilder(eintrag) of the film.
Leinwand sitzung_film_bild(int eintrag, int bild);

} // namespace datakit

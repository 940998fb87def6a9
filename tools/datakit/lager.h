// The training camp and the talents panel: the camp selection with its eight camp
// pictures, bars and buttons, the camp window and the result table; the talents map of
// a field player and of a keeper with its marks, the effect zones and the info panel;
// the camps' films and the learned-attribute film. Same look as the frame: slate
// panels, teal accents, gold for what is chosen.
#pragma once
#include "datakit/kunst.h"

namespace datakit {

// ---- the camp
constexpr int LAGER_ANZAHL = 8;
Leinwand lager_tafel();                    // 782 x 452: the selection at (9, 107)
Leinwand lager_wert_decke();               // 179 x 14: the empty part of a value bar
Leinwand lager_pfeil(bool vor, bool gedrueckt);  // 30 x 26
Leinwand lager_knopf(int w, int h, bool gedrueckt, Farbe basis);
Leinwand lager_ausfall();                  // 612 x 17: behind an unavailable player's row
Leinwand lager_bild(int lager);            // 440 x 310: the camp's picture
Leinwand lager_fenster();                  // 668 x 390: the camp window at (66, 87)
Leinwand lager_balken(bool voll);          // 360 x 16: a bar of the camp window, full or its cover
Leinwand lager_ergebnis();                 // 670 x 452: the result table at (65, 79)

// The camps' films: entry 0..7, at (71, 92) in the camp window, looping.
constexpr int LAGER_FILM_BREITE = 300;
constexpr int LAGER_FILM_HOEHE = 220;
constexpr int LAGER_FILM_RATE = 12;
constexpr int LAGER_FILM_BILDER = 24;
Leinwand lager_film_bild(int lager, int bild);  // frame 1..LAGER_FILM_BILDER

// ---- the training screen's rows, bars, arrows and buttons
Leinwand training_zeile_gesperrt();        // 456 x 17: over an unavailable player's row
Leinwand training_zeile_zeiger();          // 456 x 17: the row under the pointer (pulsing)
Leinwand training_lernbalken(bool voll, int breite, int hoehe);  // a progress bar or its empty part
Leinwand training_bildrahmen(bool gedrueckt);     // 68 x 68: around the current attribute's picture
Leinwand training_pfeil(bool vor, bool gedrueckt);  // 30 x 26
Leinwand training_fensterpfeil(bool vor);  // 58 x 58: over a neighbour of the window

// ---- the talents panel
// Where the map draws attribute j (0..39 field, 47..52 keeper), and the size of its place.
struct Talent_Platz {
    int x, y, groesse;
};
Talent_Platz talent_platz(int attribut);
Leinwand talente_karte(bool torwart);      // 800 x 600
Leinwand talente_info();                   // 686 x 140 at (114, 460)
Leinwand talente_feld(bool gross);         // 36 x 36 or 66 x 66: the place of an attribute
Leinwand talente_knopf(bool schliessen, bool vor, bool gedrueckt);  // close 16 x 26, arrows 32 x 26
Leinwand talente_wirkung(int attribut);    // the zone the field attribute works in
Leinwand talente_gelernt(bool gross);      // 40 x 40 or 70 x 70: the gold ring of a held attribute
Leinwand talente_gesperrt(int groesse);    // the veil over an attribute out of reach

// The learned-attribute film (entry 77): a common opening of 125 frames, then 48 frames
// for each attribute 0..53, 320 x 236 at (240, 134) in the film window.
constexpr int GELERNT_BREITE = 320;
constexpr int GELERNT_HOEHE = 236;
constexpr int GELERNT_RATE = 24;
constexpr int GELERNT_OEFFNUNG = 125;
constexpr int GELERNT_SEGMENT = 48;
constexpr int GELERNT_BILDER = GELERNT_OEFFNUNG + GELERNT_SEGMENT * 54;
Leinwand gelernt_film_bild(int bild);  // frame 1..GELERNT_BILDER

} // namespace datakit

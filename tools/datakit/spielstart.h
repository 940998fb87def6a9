// The start screen and the new-game wizard: the start screen's background and
// buttons, the wizard's panels, rows, arrows, counter digits and marks, and the
// six short films that play on the wizard's pages. Same look as the frame: slate
// panels, teal accents, gold for what is chosen.
#pragma once
#include "datakit/leinwand.h"

namespace datakit {

// The start screen.
Leinwand start_hintergrund();
Leinwand start_knopf(bool an);          // 12027 pressed / 12028
Leinwand netz_schalter(bool an);        // 12029 on / 12030 off
Leinwand adress_feld();                 // 12024
Leinwand adress_etikett();              // 12025

// The wizard: its background (12057, and 12058 for another base nation).
Leinwand assistent_hintergrund(bool heimat);
enum class Zeilenart { land_liga, verein, schwierigkeit };
Leinwand zeile_hover(Zeilenart art);    // 12031, 12032, 12033
Leinwand halten_hover();                // 12034
Leinwand rollbalken();                  // 12035, the track of the list's scroll bar
Leinwand rollknopf();                   // 12128
// The list of the network game's players.
Leinwand spielerliste_decke();          // 12036, the full-screen cover with the plate of the rows
Leinwand spielerliste_zeile(bool raus); // 12037 a row under the pointer, 12038 the exit row
Leinwand spielerliste_balken();         // 12039, the track of its scroll bar
Leinwand portrait_rahmen();             // 12040
Leinwand name_tafel();                  // 12041
enum class Tafelart { schwierigkeit, portrait, verein, land_liga };
Leinwand listen_tafel(Tafelart art);    // 12042, 12043, 12044, 12051
Leinwand zaehler_tafel();               // 12045
Leinwand ziffern_streifen();            // 12046: the digits 0..9, each a band of ZIFFER_HOEHE
Leinwand zaehler_knopf(bool hoch, bool gedrueckt);  // 12047/12048 up, 12049/12050 down
Leinwand gewaehlt_marke();              // 12052
Leinwand halten_haken();                // 12054
Leinwand blaetter_knopf(bool weiter, bool gedrueckt); // 12059/12060 back, 12061/12062 next
Leinwand land_platte();                 // 12063, the crest of the nation is drawn on it
Leinwand schwierigkeit_plakette(int stufe); // 12065 + level 0..4

constexpr int ZIFFER_BREITE = 70;
constexpr int ZIFFER_HOEHE = 46;
constexpr int LISTE_BREITE = 380;
constexpr int LISTE_HOEHE = 322;

// The wizard's films in the animation container.
constexpr int FILM_ASSISTENT_ERSTER = 53;  // 53 nation, 54 league, 55 background, 56 portrait, 57 name, 58 club
constexpr int FILM_ASSISTENT_ANZAHL = 6;
constexpr int ASSISTENT_RATE = 12;
constexpr int ASSISTENT_BILDER = 36;
// Size of film 53 + k.
int assistent_film_breite(int k);
int assistent_film_hoehe(int k);
// Frame 1..ASSISTENT_BILDER of film 53 + k; the last frame leads back into the first.
Leinwand assistent_film_bild(int k, int bild);

} // namespace datakit

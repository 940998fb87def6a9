// The drawn pictures of the game's frame: backgrounds, panels, buttons, the match
// bar's symbols, manager portraits, trophies and crests. One look throughout:
// dark slate panels, a teal accent, gold for what is chosen.
#pragma once
#include "datakit/leinwand.h"

namespace datakit {

namespace farbe {
constexpr Farbe nacht = rgb(12, 18, 30);
constexpr Farbe navy = rgb(18, 28, 44);
constexpr Farbe schiefer = rgb(34, 48, 68);
constexpr Farbe schiefer_hell = rgb(60, 80, 106);
constexpr Farbe kante_hell = rgb(118, 140, 168);
constexpr Farbe akzent = rgb(32, 136, 146);
constexpr Farbe akzent_hell = rgb(86, 196, 200);
constexpr Farbe gold = rgb(214, 178, 72);
constexpr Farbe rasen = rgb(40, 104, 58);
constexpr Farbe weiss = rgb(240, 243, 246);
} // namespace farbe

enum class Knopfzustand { normal, gedrueckt, gesperrt };

// The panel look shared by dialogs, drop-downs, the card and the pop-up: a dark body
// in a vertical gradient, a light inner edge at the top, a dark outer border.
void tafel(Leinwand& l, float x0, float y0, float x1, float y1, float r, Farbe oben, Farbe unten);

// A bevelled button in the base colour; pressed buttons are darker and lit from below.
Leinwand knopf(int w, int h, Knopfzustand z, Farbe basis, float radius = 5);

// Full-screen backgrounds: 0 the screens' background, 1 and 2 the start screen's
// (home and foreign base nation), 3 and 4 the other start picture pair.
Leinwand hintergrund(int variante);
// The dark picture blended over the screen behind dialogs.
Leinwand abdunkler();

Leinwand status_plakette(bool heimat);   // status icon beside the header, both variants
Leinwand dekoration();                   // the rail under the menu buttons
Leinwand menue_knopf(int eintraege);     // a drop-down button with its list
Leinwand menue_markierung(bool letzte);  // highlight of one drop-down entry
Leinwand weiter_knopf(bool gedrueckt);
Leinwand dialog_tafel();
Leinwand dialog_wappen_platte();
Leinwand dialog_knopf(bool gedrueckt, bool rechts);
Leinwand kein_manager();

Leinwand spielleiste();
// A match-bar button: symbol 0..9 (replay, pause, fast, table, results,
// substitution, tactics, load, save, fast while held), on or off.
Leinwand spielleiste_knopf(int symbol, bool an);
Leinwand ankuendigung_knopf();

Leinwand manager_portrait(int n);
Leinwand pokal(int n, int massstab = 1); // massstab: drawn that many times larger
// Crest n; with a shirt design (0..79) in that design's colours, else in colours of its own.
Leinwand wappen(int n, int trikot = -1);

// A stylised ball (white with black pentagons) centred at (cx, cy), its pattern turned
// by `drehung` radians (a rolling ball).
void ball(Leinwand& l, float cx, float cy, float r, float drehung = 0);

} // namespace datakit

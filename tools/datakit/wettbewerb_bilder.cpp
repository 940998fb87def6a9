/*
 * Paints the pictures of the competition and ranking screens, each call building a fresh canvas
 * and returning it by value. Later shapes cover earlier ones, so a picture is built from back to
 * front: ground, fields, lines, then highlights. The boards start from a shaded panel and share
 * the field helper and the two translucent colours below; the buttons start from a ready-made
 * button shape and add arrow, lamp or gold frame. Coordinates are pixels from the top left corner,
 * fixed numbers that must fit one another, since nothing is laid out at run time.
 */
#include "datakit/wettbewerb_bilder.h"

#include <algorithm>

namespace datakit {

using namespace farbe;

namespace {

// Translucent black, so the board's gradient still shows through the title strip of both boards.
const Farbe DUNKEL = mit_alpha(rgb(0, 0, 0), 0.25f);
const Farbe LINIE = mit_alpha(weiss, 0.05f);

// A dark field with a thin frame, as the boards draw their areas.
void feld(Leinwand& l, float x0, float y0, float x1, float y1, Farbe rand = mit_alpha(schiefer_hell, 0.55f))
{
    l.rundrechteck(x0, y0, x1, y1, 6, mit_alpha(rgb(0, 0, 0), 0.24f));
    l.rahmen(x0, y0, x1, y1, 6, 1, rand);
}

} // namespace

// Kinds 0 and 2 share the same blue top; 1 and 3 have their own. Any other value gets the blue
// top, 17 pixel rows and no column bands.
Leinwand tabelle_tafel(int art)
{
    const int w = 794, h = 478;
    Leinwand l(w, h);
    const Farbe oben = art == 1 ? rgb(56, 48, 70) : art == 3 ? rgb(36, 60, 64) : rgb(40, 56, 80);
    tafel(l, 0, 0, static_cast<float>(w), static_cast<float>(h), 10, oben, rgb(18, 26, 40));
    // Title, column headings, the rows (18 of 17 pixels or 9 of 34), the bottom area.
    l.rundrechteck(6, 4, w - 6, 30, 5, DUNKEL);
    l.rundrechteck(4, 33, w - 24, 49, 4, mit_alpha(akzent, 0.22f));
    l.linie(10, 49.5f, w - 30, 49.5f, 1, mit_alpha(akzent_hell, 0.45f));
    feld(l, 3, 50, w - 22, 358);
    // Both pitches fill the same 306 pixels from y 50: 18 times 17 and 9 times 34 each end at 356.
    // The limit of 357 therefore still lets through the line below the last row. A new pitch
    // should divide 306 or the last row is cut short.
    const int schritt = art == 2 ? 34 : 17;
    // A line one pixel thick centred at y - 0.5 covers just the pixel row y - 1, which keeps it
    // from spreading over two rows.
    for (int y = 50 + schritt; y < 357; y += schritt) l.linie(8, y - 0.5f, w - 27, y - 0.5f, 1, LINIE);
    if (art == 0) {
        // Bands behind the counts and the points.
        l.rundrechteck(322, 51, 470, 357, 0, mit_alpha(weiss, 0.025f));
        l.rundrechteck(560, 51, 640, 357, 0, mit_alpha(akzent, 0.08f));
    }
    // The trophy stand between the selection plates.
    feld(l, 258, 364, 540, 474, mit_alpha(gold, 0.45f));
    // A small gold bar near the bottom of the stand; it has to stay within the field drawn just
    // before, 258 to 540 across and 364 to 474 down.
    l.rundrechteck(396, 456, 468, 466, 3, mit_alpha(gold, 0.35f));
    return l;
}

Leinwand tabelle_pfeil(int richtung, bool gedrueckt)
{
    Leinwand l = knopf(30, 30, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(48, 70, 102), 5);
    // A pressed arrow moves one pixel right and down with its button: the left tip goes from (9,
    // 15) to (10, 16).
    const float d = gedrueckt ? 1 : 0;
    // The two triangles mirror each other about x = 15, the middle of the button. A direction of 0
    // counts as right.
    if (richtung < 0)
        l.polygon({9 + d, 15 + d, 20 + d, 7 + d, 20 + d, 23 + d}, weiss);
    else
        l.polygon({21 + d, 15 + d, 10 + d, 7 + d, 10 + d, 23 + d}, weiss);
    return l;
}

Leinwand tabelle_schalter(bool an)
{
    // The switched-on state borrows the pressed look of the button, so no third button state is
    // needed.
    Leinwand l = knopf(186, 30, an ? Knopfzustand::gedrueckt : Knopfzustand::normal,
                       an ? rgb(40, 132, 128) : rgb(48, 70, 102), 6);
    // The lamp at the left shows the state.
    l.kreis(14, 15, 5.5f, an ? gold : rgb(30, 40, 56));
    l.ring(14, 15, 6, 1, mit_alpha(weiss, 0.5f));
    if (an) l.rahmen(1, 1, 185, 29, 5, 1.5f, mit_alpha(gold, 0.9f));
    return l;
}

Leinwand tabelle_schild()
{
    Leinwand l(230, 62);
    l.rundrechteck(0, 0, 230, 62, 7, senkrecht(rgb(52, 72, 100), rgb(26, 38, 56), 0, 62));
    l.rahmen(0.5f, 0.5f, 229.5f, 61.5f, 7, 1, mit_alpha(akzent_hell, 0.6f));
    return l;
}

Leinwand tabelle_form(int stufe)
{
    Leinwand l(18, 14);
    static const Farbe farben[5] = {rgb(60, 200, 90), rgb(150, 210, 90), rgb(210, 210, 210), rgb(230, 150, 60),
                                    rgb(220, 60, 50)};
    // Clamping keeps the index inside the five colours: -2 gives the green arrow up, 9 the red one
    // down. The switch clamps the same way, so its default case stands for 4 alone.
    const Farbe c = farben[std::clamp(stufe, 0, 4)];
    switch (std::clamp(stufe, 0, 4)) {
    case 0: l.polygon({9, 1, 17, 13, 1, 13}, c); break;              // up
    case 1: l.polygon({2, 12, 15, 2, 15, 12}, c); break;             // up a little
    case 2: l.polygon({1, 3, 12, 3, 12, 0, 17, 7, 12, 14, 12, 11, 1, 11}, c); break; // level
    case 3: l.polygon({2, 2, 15, 12, 15, 2}, c); break;              // down a little
    default: l.polygon({1, 1, 17, 1, 9, 13}, c); break;              // down
    }
    return l;
}

Leinwand tabelle_balken_knopf()
{
    Leinwand l(8, 8);
    l.rundrechteck(0, 0, 8, 8, 2, senkrecht(akzent_hell, akzent, 0, 8));
    return l;
}

Leinwand tabelle_balken_spur(int h)
{
    // The width is one pixel more than the scrollbar button's 8. The lower frame edge follows the
    // height: for h = 120 it lies at 119.5.
    Leinwand l(9, h);
    l.rundrechteck(0, 0, 9, static_cast<float>(h), 4, rgb(14, 20, 32));
    l.rahmen(0.5f, 0.5f, 8.5f, h - 0.5f, 4, 1, mit_alpha(schiefer_hell, 0.7f));
    return l;
}

Leinwand tabelle_ko_band(bool weiter)
{
    Leinwand l(768, 16);
    const Farbe c = weiter ? rgb(40, 170, 80) : rgb(190, 50, 44);
    l.rundrechteck(0, 0, 768, 16, 3, senkrecht(heller(c, 0.15f), c, 0, 16));
    return l;
}

Leinwand rangliste_tafel(int art)
{
    const int w = 792, h = 360;
    Leinwand l(w, h);
    tafel(l, 0, 0, static_cast<float>(w), static_cast<float>(h), 10, art == 0 ? rgb(40, 60, 74) : rgb(40, 56, 80),
          rgb(18, 26, 40));
    l.rundrechteck(6, 4, w - 6, 30, 5, DUNKEL);
    l.rundrechteck(4, 33, w - 24, 50, 4, mit_alpha(akzent, 0.22f));
    l.linie(10, 50.5f, w - 30, 50.5f, 1, mit_alpha(akzent_hell, 0.45f));
    feld(l, 3, 51, w - 22, 322);
    // Lines at 78, 105 and so on to 294 part ten rows of 27 pixels. The next would fall on 321,
    // which the limit shuts out because the field's own edge closes the last row.
    for (int y = 51 + 27; y < 321; y += 27) l.linie(8, y - 0.5f, w - 27, y - 0.5f, 1, LINIE);
    // The own line at the bottom.
    feld(l, 3, 326, w - 3, 356, mit_alpha(gold, 0.5f));
    return l;
}

Leinwand rangliste_reiter(bool an)
{
    Leinwand l = knopf(196, 38, an ? Knopfzustand::gedrueckt : Knopfzustand::normal,
                       an ? rgb(40, 132, 128) : rgb(48, 70, 102), 7);
    if (an) l.rahmen(1, 1, 195, 37, 6, 1.5f, mit_alpha(gold, 0.9f));
    return l;
}

Leinwand rangliste_band(int ergebnis)
{
    Leinwand l(766, 25);
    // Every value other than 0 and 1 takes the grey of a draw.
    const Farbe c = ergebnis == 1 ? rgb(40, 170, 80) : ergebnis == 0 ? rgb(190, 50, 44) : rgb(150, 150, 160);
    l.rundrechteck(0, 0, 766, 25, 4, senkrecht(heller(c, 0.15f), c, 0, 25));
    return l;
}

Leinwand rangliste_medaille(int platz)
{
    Leinwand l(22, 22);
    // Places are not checked: whatever is neither 1 nor 2 becomes bronze.
    const Farbe c = platz == 1 ? gold : platz == 2 ? rgb(196, 200, 210) : rgb(186, 120, 64);
    // The darker disc must come first; the smaller one on top leaves 1.5 pixels of it visible as
    // the rim.
    l.kreis(11, 11, 10, dunkler(c, 0.35f));
    l.kreis(11, 11, 8.5f, c);
    l.ring(11, 11, 6, 1, mit_alpha(weiss, 0.45f));
    return l;
}

Leinwand rangliste_pfeil(bool hoch, bool an)
{
    Leinwand l(9, 10);
    // The flag changes the plate alone; the arrow is white in both states.
    l.rundrechteck(0, 0, 9, 10, 2, an ? akzent : rgb(48, 70, 102));
    if (hoch)
        l.polygon({4.5f, 2, 8, 8, 1, 8}, weiss);
    else
        l.polygon({1, 2, 8, 2, 4.5f, 8}, weiss);
    return l;
}

} // namespace datakit

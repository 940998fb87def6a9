/*
 * Paints the single pieces of a list editor's screen: rows, frames, buttons, panels and small
 * marks. Each function makes its own Leinwand in a fixed or passed size, paints it from back to
 * front and returns it, so the pieces can be built in any order. Calls share nothing but constant
 * colours. State comes in as a flag or a number, and the switches give numbers they do not list a
 * default picture.
 */
#include "datakit/editor.h"

#include <algorithm>

namespace datakit {

using namespace farbe;

namespace {

const Farbe ZEILE = rgb(36, 52, 74);
const Farbe ZEILE_GEWAEHLT = rgb(40, 120, 124);

} // namespace

Leinwand editor_kopf()
{
    Leinwand l(794, 30);
    l.rundrechteck(0, 0, 794, 30, 6, senkrecht(rgb(48, 66, 92), rgb(26, 38, 56), 0, 30));
    l.rahmen(0, 0, 794, 30, 6, 1, mit_alpha(kante_hell, 0.5f));
    l.linie(377, 4, 377, 26, 1, mit_alpha(akzent_hell, 0.5f));
    return l;
}

Leinwand editor_zeile(int w, int art)
{
    // The plates end at y = 16, which leaves the last of the 17 pixel rows clear between stacked
    // rows. Only case 0 draws there: its hairline at 16.5 runs through the middle of that pixel
    // row.
    Leinwand l(w, 17);
    const float fw = static_cast<float>(w);
    switch (art) {
    case 0:
        l.rundrechteck(0, 0, fw, 16, 3, mit_alpha(ZEILE, 0.92f));
        l.linie(3, 16.5f, fw - 3, 16.5f, 1, mit_alpha(weiss, 0.08f));
        // The hold strip at the row's start.
        l.rundrechteck(1, 2, 15, 14, 2, mit_alpha(akzent, 0.55f));
        break;
    case 1:
        l.rundrechteck(0, 0, fw, 16, 3, senkrecht(ZEILE_GEWAEHLT, dunkler(ZEILE_GEWAEHLT, 0.3f), 0, 16));
        l.rahmen(0, 0, fw, 16, 3, 1, mit_alpha(gold, 0.8f));
        break;
    case 2: l.rundrechteck(0, 0, fw, 16, 3, senkrecht(rgb(120, 200, 204), rgb(70, 150, 160), 0, 16)); break;
    case 3:
        l.rundrechteck(0, 0, fw, 16, 3, senkrecht(rgb(96, 80, 36), rgb(64, 52, 24), 0, 16));
        l.rahmen(0, 0, fw, 16, 3, 1.5f, gold);
        break;
    case 4:
        l.rundrechteck(0, 0, fw, 16, 3, senkrecht(rgb(200, 160, 60), rgb(150, 110, 30), 0, 16));
        l.rahmen(0, 0, fw, 16, 3, 1, weiss);
        break;
    default: l.rundrechteck(0, 0, fw, 16, 3, rgb(10, 14, 22)); break;
    }
    return l;
}

Leinwand editor_rahmen(int w, int h)
{
    Leinwand l(w, h);
    l.rundrechteck(0, 0, static_cast<float>(w), static_cast<float>(h), 3, rgb(12, 20, 32));
    l.rahmen(0, 0, static_cast<float>(w), static_cast<float>(h), 3, 1.5f, gold);
    return l;
}

Leinwand editor_typ(int typ)
{
    // typ indexes this table directly, so callers must pass 0 to 3.
    static const Farbe FARBE[4] = {rgb(235, 235, 235), rgb(72, 108, 156), rgb(200, 160, 56), rgb(192, 56, 56)};
    Leinwand l(32, 17);
    l.rundrechteck(0, 1, 32, 16, 4, senkrecht(FARBE[typ], dunkler(FARBE[typ], 0.35f), 1, 16));
    l.rahmen(0, 1, 32, 16, 4, 1, mit_alpha(rgb(0, 0, 0), 0.5f));
    return l;
}

Leinwand editor_bahn(int h)
{
    Leinwand l(10, h);
    l.rundrechteck(1, 0, 9, static_cast<float>(h), 4, rgb(16, 22, 34));
    l.rahmen(1, 0, 9, static_cast<float>(h), 4, 1, schiefer_hell);
    return l;
}

Leinwand editor_eintrag(bool an, bool letzter)
{
    const int h = letzter ? 24 : 22;
    Leinwand l(170, h);
    tafel(l, 0, 0, 170, static_cast<float>(h), letzter ? 6 : 2, an ? rgb(50, 140, 144) : rgb(44, 60, 86),
          an ? rgb(30, 96, 104) : rgb(24, 34, 52));
    return l;
}

Leinwand editor_fenster(int w, int h)
{
    Leinwand l(w, h);
    tafel(l, 0, 0, static_cast<float>(w), static_cast<float>(h), 10, rgb(40, 56, 80), rgb(18, 26, 40));
    return l;
}

Leinwand editor_pfeil(bool vor, bool gedrueckt)
{
    Leinwand l = knopf(22, 22, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(48, 70, 102), 4);
    // Mirrors the arrow about x = 11: with r = 1 the tip is at 16 and the base at 7, with r = -1
    // the tip is at 6 and the base at 15.
    const float r = vor ? 1.0f : -1.0f;
    l.polygon({11 + 5 * r, 11, 11 - 4 * r, 5, 11 - 4 * r, 17}, gedrueckt ? gold : weiss);
    return l;
}

Leinwand editor_symbol(int art, bool gedrueckt)
{
    Leinwand l = knopf(28, 24, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(48, 70, 102), 4);
    const Farbe c = gedrueckt ? gold : weiss;
    switch (art) {
    case 0: l.polygon({8, 12, 18, 6, 18, 18}, c); break;
    case 1: l.polygon({20, 12, 10, 6, 10, 18}, c); break;
    case 2:
        // The arrowhead sits on the ring's left side, around x = 8, and points down, which turns
        // the ring into a circular arrow.
        l.ring(14, 12, 6, 2, c);
        l.polygon({6, 9, 12, 9, 9, 14}, c);
        break;
    case 3:
        // Cells are 4 wide at a pitch of 5, so one pixel stays free between them: 7 to 11, 12 to
        // 16, 17 to 21 across, centred on the button's x = 14.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) l.rundrechteck(7.0f + 5 * i, 5.0f + 5 * j, 11.0f + 5 * i, 9.0f + 5 * j, 1, c);
        break;
    default: l.kreis(14, 12, 3, c); break;
    }
    return l;
}

Leinwand editor_raster(int spalten, int zeilen, int zw, int zh, int x0, int y0, int w, int h)
{
    Leinwand l(w, h);
    // The panel takes its size from w and h alone, so the caller has to choose them large enough
    // for the grid and its offset.
    l.rundrechteck(0, 0, static_cast<float>(w), static_cast<float>(h), 8, mit_alpha(rgb(10, 16, 26), 0.96f));
    for (int r = 0; r < zeilen; ++r)
        for (int c = 0; c < spalten; ++c) {
            // Each cell is inset by 1 at the left and top and by 2 at the right and bottom. With
            // x0 = 10 and zw = 40 the first covers 11 to 48 and the second starts at 51.
            const float x = static_cast<float>(x0 + zw * c), y = static_cast<float>(y0 + zh * r);
            l.rundrechteck(x + 1, y + 1, x + zw - 2, y + zh - 2, 4, mit_alpha(schiefer, 0.9f));
        }
    return l;
}

Leinwand editor_zellrahmen(int w, int h, bool gewaehlt)
{
    Leinwand l(w, h);
    l.rahmen(1, 1, w - 1.0f, h - 1.0f, 4, gewaehlt ? 3 : 2, gewaehlt ? gold : kante_hell);
    return l;
}

Leinwand editor_marke(int w, int h)
{
    Leinwand l(w, h);
    l.rahmen(1, 1, w - 1.0f, h - 1.0f, 6, 3, gold);
    return l;
}

Leinwand editor_gesicht_rahmen()
{
    Leinwand l(100, 115);
    tafel(l, 0, 0, 100, 115, 8, rgb(60, 80, 106), rgb(26, 38, 56));
    return l;
}

Leinwand editor_schloss()
{
    Leinwand l(14, 12);
    // The shackle goes down first so that the body, starting at y = 5, covers its lower half.
    l.ring(7, 4.5f, 3, 1.5f, rgb(200, 206, 216));
    l.rundrechteck(2, 5, 12, 12, 2, rgb(200, 206, 216));
    l.rundrechteck(6, 7, 8, 10, 0, rgb(40, 48, 60));
    l.matte(rgb(30, 42, 60));
    return l;
}

} // namespace datakit

/*
 * Paints the fixed-size pictures for line-up changes and tactics during play: panels, list rows,
 * markers, a pitch, and the pieces of a slider and its arrow buttons. Each function returns one
 * finished picture and keeps no state. Later calls paint over earlier ones, so a dark plate goes
 * down first and a smaller, lighter face leaves its edge as a rim. Positions are mostly literal
 * pixels, and pictures meant to fit each other repeat the same sizes.
 */
#include "datakit/im_spiel.h"
#include "datakit/mannschaft.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace datakit {

using namespace farbe;

namespace {

constexpr Farbe KREIDE = rgb(236, 240, 236, 0.85f);
constexpr Farbe RAND = rgb(6, 10, 16);

// A five-pointed star's outline points round (cx, cy).
std::vector<float> stern_punkte(float cx, float cy, float aussen, float innen)
{
    // Ten points 36 degrees apart as x, y pairs, starting straight up and alternating between the
    // outer and the inner radius.
    std::vector<float> p;
    for (int i = 0; i < 10; ++i) {
        const float w = -1.5707963f + i * 0.62831853f;
        const float r = (i % 2) ? innen : aussen;
        p.push_back(cx + r * std::cos(w));
        p.push_back(cy + r * std::sin(w));
    }
    return p;
}

} // namespace

Leinwand einsetzen_liste()
{
    const int w = 386, h = 357;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 7, schiefer, navy);
    // The column heads, the pitch block and the bench block.
    l.rundrechteck(4, 3, w - 4, 22, 4, mit_alpha(akzent, 0.55f));
    l.rundrechteck(2, 28, w - 2, 44, 3, mit_alpha(nacht, 0.6f));
    // Eleven steps of 17 pixels, y 45 to 232, which fit the 16-pixel rows of einsetzen_zeile with
    // a gap of one. The separator at 233 and the head at 235 follow from this end.
    l.rundrechteck(1, 45, w - 1, 45 + 17 * 11, 2, mit_alpha(nacht, 0.35f));
    l.rundrechteck(2, 235, w - 2, 252, 3, mit_alpha(nacht, 0.6f));
    l.rundrechteck(1, 253 + 14, w - 1, 254 + 14 + 17 * 6, 2, mit_alpha(nacht, 0.35f));
    l.linie(6, 233, w - 6, 233, 1, mit_alpha(akzent_hell, 0.6f));
    return l;
}

Leinwand einsetzen_zeile(bool gewaehlt)
{
    Leinwand l(382, 16);
    if (gewaehlt) {
        l.rundrechteck(0, 0, 382, 16, 3, senkrecht(rgb(70, 92, 60), rgb(52, 70, 44), 0, 16));
        l.rahmen(0, 0, 382, 16, 3, 1, mit_alpha(gold, 0.95f));
    } else {
        // Same size and corners as the selected row, so either state can replace the other in
        // place.
        l.rundrechteck(0, 0, 382, 16, 3, senkrecht(rgb(40, 54, 74), rgb(30, 40, 56), 0, 16));
    }
    return l;
}

Leinwand einsetzen_grau()
{
    Leinwand l(382, 16);
    l.rundrechteck(0, 0, 382, 16, 2, rgb(120, 124, 130));
    return l;
}

Leinwand einsetzen_zeiger()
{
    Leinwand l(384, 16);
    l.rundrechteck(0, 0, 384, 16, 3, senkrecht(akzent_hell, akzent, 0, 16));
    return l;
}

Leinwand einsetzen_haken(bool an)
{
    Leinwand l(17, 17);
    l.rundrechteck(0, 0, 17, 17, 3, RAND);
    l.rundrechteck(1, 1, 16, 16, 2, senkrecht(rgb(60, 74, 96), rgb(36, 46, 62), 1, 16));
    if (an) {
        // Both strokes share the point 7.5, 12.5, so the tick closes at its bend.
        l.linie(4, 9, 7.5f, 12.5f, 2.2f, heller(gold, 0.15f));
        l.linie(7.5f, 12.5f, 13, 4.5f, 2.2f, heller(gold, 0.15f));
    }
    return l;
}

Leinwand einsetzen_wechsel(bool rein)
{
    // A full disc in the signal colour with a white arrow (up: comes on, down: goes off),
    // so that a queued change reads at a glance in the 16-pixel row.
    Leinwand l(14, 14);
    const Farbe c = rein ? rgb(56, 192, 84) : rgb(226, 60, 48);
    const Farbe pfeil = rgb(250, 250, 250);
    l.kreis(7, 7, 6.9f, RAND);
    l.kreis(7, 7, 6.0f, c);
    if (rein)
        l.polygon({7, 1.6f, 12.2f, 7, 9.2f, 7, 9.2f, 12.2f, 4.8f, 12.2f, 4.8f, 7, 1.8f, 7}, pfeil);
    else
        l.polygon({7, 12.4f, 12.2f, 7, 9.2f, 7, 9.2f, 1.8f, 4.8f, 1.8f, 4.8f, 7, 1.8f, 7}, pfeil);
    // This colour equals the lower tone of the unselected row in einsetzen_zeile and has to follow
    // it when that changes.
    l.matte(rgb(30, 40, 56));
    return l;
}

Leinwand einsetzen_stern_umriss()
{
    Leinwand l(14, 14);
    const std::vector<float> p = stern_punkte(7, 7.5f, 6.8f, 2.9f);
    l.polygon(p, rgb(70, 80, 96));
    // The smaller star has the same centre and covers the inside of the first, leaving an outline.
    l.polygon(stern_punkte(7, 7.5f, 5.0f, 2.0f), rgb(34, 42, 56));
    return l;
}

Leinwand einsetzen_feld()
{
    const int w = 182, h = 280;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 6, schiefer, navy);
    const float x0 = 10, y0 = 8, x1 = w - 10, y1 = h - 8;
    l.rundrechteck(x0, y0, x1, y1, 3, [](float, float y) {
        // Bands are 23 high and counted from the picture's top edge, not the pitch's: the first
        // visible one is light and covers only y 8 to 22, the next is dark.
        const int b = static_cast<int>(std::floor(y / 23));
        return (b & 1) ? dunkler(rasen, 0.07f) : heller(rasen, 0.04f);
    });
    const float mx = (x0 + x1) / 2, my = (y0 + y1) / 2, fw = x1 - x0, fh = y1 - y0;
    l.rahmen(x0, y0, x1, y1, 0, 1, KREIDE);
    l.linie(x0, my, x1, my, 1, KREIDE);
    l.ring(mx, my, fw * 0.14f, 1, KREIDE);
    for (int seite = 0; seite < 2; ++seite) {
        // g is the goal line and r points into the pitch, so one body draws both ends. At the
        // lower end g + r * st is less than g, hence the min and max below: the larger box spans y
        // 8 to 47.6 at the top and 232.4 to 272 at the bottom.
        const float g = seite == 0 ? y0 : y1, r = seite == 0 ? 1.0f : -1.0f;
        const float st = fh * 0.15f, sb = fw * 0.31f, tr = fh * 0.055f, tb = fw * 0.14f;
        l.rahmen(mx - sb, std::min(g, g + r * st), mx + sb, std::max(g, g + r * st), 0, 1, KREIDE);
        l.rahmen(mx - tb, std::min(g, g + r * tr), mx + tb, std::max(g, g + r * tr), 0, 1, KREIDE);
    }
    l.rahmen(0, 0, w, h, 6, 1, mit_alpha(akzent, 0.8f));
    return l;
}

Leinwand taktik_im_spiel_fenster()
{
    const int w = 246, h = 113;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 7, schiefer, navy);
    // Four strips 18 high in steps of 19; the last ends at y 112, one pixel above the lower edge.
    for (int i = 0; i < 4; ++i) l.rundrechteck(2, 37.0f + 19 * i, w - 2, 55.0f + 19 * i, 3, mit_alpha(nacht, 0.45f));
    l.rahmen(0, 0, w, h, 7, 1, mit_alpha(akzent, 0.8f));
    return l;
}

Leinwand taktik_im_spiel_spur()
{
    Leinwand l(36, 12);
    // The groove fills the middle 6 of 12 pixels; taktik_im_spiel_knauf is 12 high too, so both
    // share a centre line.
    l.rundrechteck(0, 3, 36, 9, 3, RAND);
    l.rundrechteck(1, 4, 35, 8, 2, senkrecht(rgb(30, 96, 90), rgb(60, 150, 136), 4, 8));
    return l;
}

Leinwand taktik_im_spiel_knauf()
{
    Leinwand l(6, 12);
    l.rundrechteck(0, 0, 6, 12, 2, RAND);
    l.rundrechteck(1, 1, 5, 11, 1.5f, senkrecht(heller(gold, 0.25f), dunkler(gold, 0.2f), 1, 11));
    return l;
}

Leinwand taktik_im_spiel_pfeil(bool hoch, bool gedrueckt)
{
    const int w = hoch ? 19 : 18, h = 16;
    Leinwand l = knopf(w, h, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(48, 70, 102), 3);
    // When pressed, the arrow moves one pixel right and down. Its middle comes from w because the
    // two directions differ in width.
    const float d = gedrueckt ? 1 : 0, mx = w / 2.0f;
    if (hoch)
        l.polygon({mx + d, 4 + d, mx + 5 + d, 11 + d, mx - 5 + d, 11 + d}, weiss);
    else
        l.polygon({mx - 5 + d, 5 + d, mx + 5 + d, 5 + d, mx + d, 12 + d}, weiss);
    return l;
}

} // namespace datakit

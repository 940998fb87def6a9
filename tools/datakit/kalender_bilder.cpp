#include "datakit/kalender_bilder.h"

#include "datakit/bauen.h"
#include "datakit/kunst.h"
#include "datakit/schrift.h"

#include <algorithm>

namespace datakit {

using namespace farbe;

Leinwand fortschritt_kasten()
{
    const float w = FORTSCHRITT_BREITE, h = FORTSCHRITT_HOEHE;
    Leinwand l(FORTSCHRITT_BREITE, FORTSCHRITT_HOEHE);
    tafel(l, 0, 0, w, h, 6, rgb(40, 56, 80), rgb(18, 26, 40));
    // The groove the bar fills, one pixel round the bar at (10, 19).
    l.rundrechteck(9, 18, 11 + BALKEN_BREITE, 20 + BALKEN_HOEHE, 2, rgb(8, 12, 20));
    l.rahmen(8, 17, 12 + BALKEN_BREITE, 21 + BALKEN_HOEHE, 3, 1, mit_alpha(schiefer_hell, 0.8f));
    l.matte(rgb(18, 26, 40));
    return l;
}

Leinwand fortschritt_balken()
{
    const float w = BALKEN_BREITE, h = BALKEN_HOEHE;
    Leinwand l(BALKEN_BREITE, BALKEN_HOEHE, rgb(8, 12, 20));
    l.fuellen(senkrecht(heller(akzent_hell, 0.25f), dunkler(akzent, 0.2f), 0, h));
    // Thin stripes so that a bar cut anywhere still reads as a bar.
    for (float x = 6; x < w; x += 12) l.linie(x, 1, x - 3, h - 1, 1.5f, mit_alpha(weiss, 0.12f));
    l.linie(0, 0.5f, w, 0.5f, 1, mit_alpha(weiss, 0.35f));
    return l;
}

namespace {

// Two screens joined by a line: the sign of the network.
void netz_zeichen(Leinwand& l, float x0, float y0, float s, Farbe links, Farbe rechts, Farbe linie)
{
    l.linie(x0 + 0.30f * s, y0 + 0.55f * s, x0 + 0.70f * s, y0 + 0.55f * s, 0.08f * s, linie);
    l.rundrechteck(x0, y0 + 0.30f * s, x0 + 0.38f * s, y0 + 0.62f * s, 0.05f * s, links);
    l.rundrechteck(x0 + 0.62f * s, y0 + 0.30f * s, x0 + s, y0 + 0.62f * s, 0.05f * s, rechts);
    l.linie(x0 + 0.19f * s, y0 + 0.62f * s, x0 + 0.19f * s, y0 + 0.74f * s, 0.06f * s, links);
    l.linie(x0 + 0.81f * s, y0 + 0.62f * s, x0 + 0.81f * s, y0 + 0.74f * s, 0.06f * s, rechts);
}

Farbe lampe(int stufe, int seite) { return stufe == seite ? akzent_hell : schiefer_hell; }

} // namespace

Leinwand netz_menue(int stufe)
{
    // Copied plainly into the status line: an opaque plate.
    Leinwand l(NETZ_MENUE_BREITE, NETZ_MENUE_HOEHE);
    tafel(l, 0, 0, NETZ_MENUE_BREITE, NETZ_MENUE_HOEHE, 4, rgb(34, 48, 68), rgb(18, 26, 40));
    netz_zeichen(l, 3, 2, 18, lampe(stufe, 1), lampe(stufe, 2), stufe ? gold : kante_hell);
    l.matte(rgb(18, 26, 40), 0.0f);
    return l;
}

Leinwand netz_warten(int stufe)
{
    const float s = NETZ_WARTEN_GROESSE;
    Leinwand l(NETZ_WARTEN_GROESSE, NETZ_WARTEN_GROESSE);
    l.kreis(s / 2, s / 2, s / 2 - 0.5f, rgb(12, 18, 30));
    netz_zeichen(l, 1.5f, 1, s - 3, lampe(stufe, 1), lampe(stufe, 2), gold);
    l.matte(rgb(12, 18, 30));
    return l;
}

Leinwand zugzeit_ziffern()
{
    constexpr Farbe grund = rgb(8, 12, 20), normal = rgb(150, 226, 230), warnung = rgb(255, 96, 64);
    Leinwand l(ZUGZEIT_BREITE, 20 * ZUGZEIT_ZEILE, grund);
    static const Schrift_Bild& fett = schrift_satz("DejaVuSans-Bold.ttf", 12, schriftordner());
    for (int zeile = 0; zeile < 20; ++zeile) {
        const float y0 = static_cast<float>(zeile * ZUGZEIT_ZEILE);
        const Farbe c = zeile < 10 ? normal : warnung;
        // The plate: a dark display with a light edge, the same in every row.
        l.rundrechteck(0, y0, ZUGZEIT_BREITE, y0 + ZUGZEIT_ZEILE, 3, rgb(44, 60, 82));
        l.rundrechteck(1, y0 + 1, ZUGZEIT_BREITE - 1, y0 + ZUGZEIT_ZEILE - 1, 2, grund);
        const char ziffer[2] = {static_cast<char>('0' + zeile % 10), 0};
        const Leinwand t = text(fett, ziffer, c);
        for (int s = 0; s < 5; ++s) {
            // Each digit in the first eight pixels of its column (the minutes two further in,
            // clear of the plate's edge), so that no digit reaches into its neighbour.
            const int x = ZUGZEIT_SPALTE[s] + (s == 0 ? 2 : 0) + std::max(0, (8 - t.breite()) / 2);
            l.einsetzen(t, x, zeile * ZUGZEIT_ZEILE + (ZUGZEIT_ZEILE - t.hoehe()) / 2);
        }
        l.kreis(11.5f, y0 + 8.0f, 1.1f, c);   // the colon after the minutes
        l.kreis(11.5f, y0 + 13.0f, 1.1f, c);
        l.kreis(30.5f, y0 + 14.0f, 1.0f, c);  // the point after the seconds
    }
    return l;
}

} // namespace datakit

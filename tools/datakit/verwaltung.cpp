#include "datakit/verwaltung.h"

#include "datakit/bauen.h"
#include "datakit/schrift.h"
#include "os/os_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace datakit {

using namespace farbe;

namespace {

const Farbe KNOPF_BASIS = rgb(48, 70, 102);
const Farbe KNOPF_AN = rgb(40, 132, 128);

// A framed field on a board: darker inside, a thin light rim.
void kasten(Leinwand& l, float x0, float y0, float x1, float y1, float a = 0.24f)
{
    l.rundrechteck(x0, y0, x1, y1, 7, mit_alpha(rgb(0, 0, 0), a));
    l.rahmen(x0, y0, x1, y1, 7, 1, mit_alpha(schiefer_hell, 0.55f));
}

// A thin accent line under a heading.
void strich(Leinwand& l, float x0, float x1, float y)
{
    l.linie(x0, y, x1, y, 1, mit_alpha(akzent_hell, 0.45f));
}

Leinwand brett(int w, int h)
{
    Leinwand l(w, h);
    tafel(l, 0, 0, static_cast<float>(w), static_cast<float>(h), 10, rgb(40, 56, 80), rgb(18, 26, 40));
    return l;
}

// The ten rows of a slot or option list: x 5..617 of the panel, 27 apart from y0.
void zeilen(Leinwand& l, float x0, float x1, float y0)
{
    l.rundrechteck(x0 - 3, y0 - 4, x1 + 3, y0 + 27 * 10 + 1, 6, mit_alpha(rgb(0, 0, 0), 0.28f));
    for (int i = 0; i < 10; ++i) {
        const float y = y0 + 27.0f * i;
        if (i % 2) l.rundrechteck(x0, y, x1, y + 26, 3, mit_alpha(weiss, 0.035f));
        if (i) l.linie(x0 + 4, y - 0.5f, x1 - 4, y - 0.5f, 1, mit_alpha(weiss, 0.06f));
    }
}

// A seat seen from the side.
void sitz(Leinwand& l, float x, float y, float s, Farbe c)
{
    l.rundrechteck(x, y, x + s, y + s * 0.35f, s * 0.1f, c);
    l.rundrechteck(x + s * 0.08f, y - s * 0.55f, x + s * 0.92f, y + s * 0.02f, s * 0.1f, heller(c, 0.15f));
    l.rundrechteck(x + s * 0.1f, y + s * 0.35f, x + s * 0.2f, y + s * 0.7f, 1, dunkler(c, 0.3f));
    l.rundrechteck(x + s * 0.8f, y + s * 0.35f, x + s * 0.9f, y + s * 0.7f, 1, dunkler(c, 0.3f));
}

// An oval stadium seen from above at a slant: stands in rings around the pitch.
void stadion_oval(Leinwand& l, float cx, float cy, float rx, float ry, int ringe, float dach, bool flutlicht)
{
    // Shadow, then the stands from the outside in.
    l.form([=](float x, float y) { return sd_ellipse(x, y, cx + 6, cy + 8, rx, ry); }, mit_alpha(rgb(0, 0, 0), 0.35f),
           cx - rx, cy - ry, cx + rx + 12, cy + ry + 16);
    for (int r = 0; r < ringe; ++r) {
        const float f = 1.0f - 0.12f * r;
        const Farbe c = r % 2 ? rgb(150, 158, 170) : rgb(176, 182, 192);
        l.form([=](float x, float y) { return sd_ellipse(x, y, cx, cy, rx * f, ry * f); }, c, cx - rx, cy - ry, cx + rx,
               cy + ry);
        // Crowd speckles on each ring.
        l.form([=](float x, float y) { return sd_ellipse(x, y, cx, cy, rx * f - 3, ry * f - 2); },
               [=](float x, float y) {
                   const float n = rauschen(static_cast<int>(x), static_cast<int>(y), 77u + r);
                   Farbe p = n > 0.66f ? rgb(200, 60, 50) : n > 0.4f ? rgb(40, 60, 120) : rgb(220, 210, 190);
                   return mit_alpha(p, 0.55f);
               },
               cx - rx, cy - ry, cx + rx, cy + ry);
    }
    const float f = 1.0f - 0.12f * ringe;
    l.form([=](float x, float y) { return sd_ellipse(x, y, cx, cy, rx * f, ry * f); }, rgb(30, 90, 48), cx - rx, cy - ry,
           cx + rx, cy + ry);
    // The pitch inside.
    const float px = rx * f * 0.72f, py = ry * f * 0.62f;
    l.rundrechteck(cx - px, cy - py, cx + px, cy + py, 2, senkrecht(heller(rasen, 0.08f), dunkler(rasen, 0.05f), cy - py, cy + py));
    for (int b = 0; b < 8; b += 2)
        l.rundrechteck(cx - px + 2 * px * b / 8, cy - py, cx - px + 2 * px * (b + 1) / 8, cy + py, 0,
                       mit_alpha(weiss, 0.05f));
    const Farbe kreide = mit_alpha(weiss, 0.7f);
    l.rahmen(cx - px + 2, cy - py + 2, cx + px - 2, cy + py - 2, 0, 1, kreide);
    l.linie(cx, cy - py + 2, cx, cy + py - 2, 1, kreide);
    l.ring(cx, cy, py * 0.3f, 1, kreide);
    if (dach > 0) {
        // A roof ring over the stands, translucent.
        l.form(
            [=](float x, float y) {
                return std::max(sd_ellipse(x, y, cx, cy, rx + 2, ry + 2), -sd_ellipse(x, y, cx, cy, rx * (1 - dach), ry * (1 - dach)));
            },
            mit_alpha(rgb(228, 232, 238), 0.55f), cx - rx - 3, cy - ry - 3, cx + rx + 3, cy + ry + 3);
    }
    if (flutlicht)
        for (int k = 0; k < 4; ++k) {
            const float x = cx + (k % 2 ? 1 : -1) * rx * 0.92f, y = cy + (k / 2 ? 1 : -1) * ry * 0.85f;
            l.linie(x, y, x, y - 34, 2, rgb(90, 96, 108));
            l.rundrechteck(x - 7, y - 42, x + 7, y - 33, 2, rgb(250, 246, 200));
            l.form([=](float a, float b) { return sd_kreis(a, b, x, y - 38, 16); }, mit_alpha(rgb(255, 250, 210), 0.18f),
                   x - 17, y - 55, x + 17, y - 21);
        }
}

const char* const LOGO_WORT[WERBEPARTNER] = {
    "KORNBLUM", "ALPENWERK", "FELDMANN", "HANSETAL", "ROTKAMM", "SONNBERG", "NORDLICHT",
    "GRÜNAU",   "TELLERHOF", "WEIDLER", "BRÜCKNER", "SEEWIND", "LINDHOLM", "FALKENSTEIN",
    "OSTBACH",  "KANAL 3",   "SPORTFUNK", "TV NORDWEST", "WELTBILD", "ARENA TV",
};
const Farbe LOGO_GRUND[WERBEPARTNER] = {
    rgb(190, 150, 40), rgb(30, 80, 150), rgb(220, 120, 20), rgb(20, 60, 110), rgb(170, 30, 40),
    rgb(240, 240, 230), rgb(20, 30, 70), rgb(40, 120, 60), rgb(120, 80, 50), rgb(200, 40, 40),
    rgb(60, 60, 70), rgb(30, 150, 170), rgb(150, 60, 120), rgb(60, 130, 200), rgb(240, 130, 0),
    rgb(20, 20, 20), rgb(0, 90, 160), rgb(0, 120, 110), rgb(110, 30, 130), rgb(200, 160, 0),
};

Farbe logo_schrift(int s)
{
    const Farbe g = LOGO_GRUND[s];
    return (g.r + g.g + g.b) / 3 > 0.6f ? rgb(30, 30, 40) : weiss;
}

// The word scaled into the box (shrunk horizontally when it is too wide).
void wort(Leinwand& l, const Leinwand& t, float x0, float y0, float x1, float y1)
{
    const float bw = x1 - x0, bh = y1 - y0;
    const float s = std::min(bh / t.hoehe(), bw / t.breite());
    const float sx = std::min(s * 1.0f, bw / t.breite()), sy = s;
    const float w = t.breite() * sx, h = t.hoehe() * sy;
    const float ox = x0 + (bw - w) / 2, oy = y0 + (bh - h) / 2;
    for (int y = static_cast<int>(oy); y < static_cast<int>(oy + h) && y < l.hoehe(); ++y)
        for (int x = static_cast<int>(ox); x < static_cast<int>(ox + w) && x < l.breite(); ++x) {
            if (x < 0 || y < 0) continue;
            const int tx = std::clamp(static_cast<int>((x + 0.5f - ox) / sx), 0, t.breite() - 1);
            const int ty = std::clamp(static_cast<int>((y + 0.5f - oy) / sy), 0, t.hoehe() - 1);
            const Farbe q = t.at(tx, ty);
            if (q.a <= 0) continue;
            Farbe& d = l.at(x, y);
            d = mischen(d, Farbe{q.r, q.g, q.b, 1}, q.a);
        }
}

} // namespace

Leinwand buero_knopf(int w, int h, Knopfzustand z, bool an)
{
    Leinwand l = knopf(w, h, z, an ? KNOPF_AN : KNOPF_BASIS, 6);
    if (an) l.rahmen(1, 1, w - 1.0f, h - 1.0f, 5, 1.5f, mit_alpha(gold, 0.9f));
    return l;
}

Leinwand pfeilleiste(int lit)
{
    Leinwand l(97, 22);
    // Parts: 0..29, 30..49, 50..67, 68..96 as the screens split the pointer's x.
    const float teile[4][2] = {{0, 29}, {30, 49}, {50, 67}, {68, 96}};
    for (int k = 0; k < 4; ++k) {
        const bool an = k == lit;
        Leinwand t = knopf(static_cast<int>(teile[k][1] - teile[k][0] + 1), 22,
                           an ? Knopfzustand::gedrueckt : Knopfzustand::normal, an ? KNOPF_AN : KNOPF_BASIS, 4);
        l.einsetzen(t, static_cast<int>(teile[k][0]), 0);
        const float mx = (teile[k][0] + teile[k][1] + 1) / 2, my = 11;
        const Farbe c = an ? gold : weiss;
        const int n = k == 0 || k == 3 ? 2 : 1;
        const float r = k < 2 ? -1.0f : 1.0f;
        for (int i = 0; i < n; ++i) {
            const float x = mx + (n == 2 ? (i ? 4.0f : -4.0f) : 0.0f);
            l.polygon({x + 4 * r, my, x - 3 * r, my - 5, x - 3 * r, my + 5}, c);
        }
    }
    return l;
}

Leinwand listenband(int w, int h, int art)
{
    Leinwand l(w, h);
    if (art == 0) {
        l.rundrechteck(0, 0, static_cast<float>(w), static_cast<float>(h), 4,
                       senkrecht(rgb(60, 140, 140), rgb(30, 90, 96), 0, static_cast<float>(h)));
        l.rahmen(0, 0, static_cast<float>(w), static_cast<float>(h), 4, 1, mit_alpha(gold, 0.9f));
    } else {
        l.rundrechteck(0, 0, static_cast<float>(w), static_cast<float>(h), 4,
                       senkrecht(rgb(120, 200, 204), rgb(70, 150, 160), 0, static_cast<float>(h)));
    }
    return l;
}

// ---- save, load and options ------------------------------------------------------------

Leinwand spielstand_tafel(bool speichern)
{
    Leinwand l = brett(736, 400);
    // Title band (the title is written at y 146 of the screen, 59 in the panel).
    l.rundrechteck(8, 8, 728, 78, 8, mit_alpha(rgb(0, 0, 0), 0.22f));
    strich(l, 20, 716, 78.5f);
    // A disk symbol in the title band: a floppy, its arrow in or out.
    const float dx = 40, dy = 22;
    l.rundrechteck(dx, dy, dx + 40, dy + 40, 4, rgb(70, 92, 124));
    l.rundrechteck(dx + 8, dy + 3, dx + 30, dy + 15, 1, rgb(200, 208, 220));
    l.rundrechteck(dx + 6, dy + 22, dx + 34, dy + 38, 2, rgb(236, 238, 242));
    const float ax = dx + 62, ay = dy + 20;
    const float r = speichern ? 1.0f : -1.0f;
    l.linie(ax, ay - 12 * r, ax, ay + 6 * r, 4, akzent_hell);
    l.polygon({ax - 9, ay + 4 * r, ax + 9, ay + 4 * r, ax, ay + 14 * r}, akzent_hell);
    // The ten rows at y 97 of the panel (184 on the screen), x 5..617.
    zeilen(l, 5, 617, 97);
    // Column rules: description, crest, club, manager, strength.
    for (float x : {212.0f, 242.0f, 418.0f, 544.0f})
        l.linie(x, 93, x, 368, 1, mit_alpha(kante_hell, 0.18f));
    // Right of the rows: the two buttons stand on a plinth.
    kasten(l, 628, 270, 728, 372, 0.18f);
    return l;
}

Leinwand optionen_tafel()
{
    Leinwand l = brett(736, 430);
    l.rundrechteck(8, 8, 728, 78, 8, mit_alpha(rgb(0, 0, 0), 0.22f));
    strich(l, 20, 716, 82.5f);
    // A cog in the title band.
    const float cx = 60, cy = 42;
    for (int z = 0; z < 8; ++z) {
        const float a = z * 3.14159265f / 4;
        l.linie(cx + std::cos(a) * 10, cy + std::sin(a) * 10, cx + std::cos(a) * 19, cy + std::sin(a) * 19, 6,
                rgb(170, 186, 206));
    }
    l.kreis(cx, cy, 14, rgb(170, 186, 206));
    l.kreis(cx, cy, 6, rgb(40, 56, 80));
    // Ten rows at 101 of the panel (184 on the screen), and the tick boxes.
    zeilen(l, 5, 617, 101);
    // The scroll track's place (748 on the screen) on a dark strip.
    l.rundrechteck(712, 94, 726, 300, 4, mit_alpha(rgb(0, 0, 0), 0.3f));
    return l;
}

Leinwand scroll_bahn()
{
    Leinwand l(9, 196);
    l.rundrechteck(0, 0, 9, 196, 4, rgb(14, 20, 30));
    l.rundrechteck(3, 3, 6, 193, 1.5f, mit_alpha(akzent, 0.6f));
    return l;
}

Leinwand haken()
{
    Leinwand l(16, 16);
    l.rundrechteck(0, 0, 16, 16, 3, rgb(14, 40, 44));
    l.rahmen(0, 0, 16, 16, 3, 1, mit_alpha(akzent_hell, 0.8f));
    l.linie(3.5f, 8.5f, 6.5f, 12, 2.2f, gold);
    l.linie(6.5f, 12, 12.5f, 3.5f, 2.2f, gold);
    return l;
}

// ---- stadium -----------------------------------------------------------------------------

Leinwand stadion_tafel()
{
    Leinwand l = brett(800, 458);
    // Left: the model picture (9, 116 on the screen) and the model block below it.
    kasten(l, 5, 5, 401, 303);
    kasten(l, 28, 312, 418, 410);
    // Ticket price, comfort, capacity: three blocks on the right.
    kasten(l, 400 + 6, 30, 794, 100);
    kasten(l, 540, 134, 794, 270);
    kasten(l, 480, 278, 794, 412);
    strich(l, 552, 782, 164);
    strich(l, 492, 782, 306);
    // A ticket between the price and its arrows.
    l.rundrechteck(530, 50, 580, 76, 3, rgb(214, 178, 72));
    l.kreis(530, 63, 5, rgb(30, 42, 60));
    l.kreis(580, 63, 5, rgb(30, 42, 60));
    l.linie(566, 52, 566, 74, 1, mit_alpha(rgb(80, 60, 20), 0.8f));
    return l;
}

Leinwand stadion_modell(int modell)
{
    Leinwand l(388, 290);
    // Sky over a town's edge, then the ground the stadium stands on.
    l.fuellen(senkrecht(rgb(70, 120, 180), rgb(170, 200, 226), 0, 150));
    l.rundrechteck(0, 110, 388, 290, 0, senkrecht(rgb(60, 110, 62), rgb(36, 80, 44), 110, 290));
    for (int k = 0; k < 14; ++k) {
        const float x = 10 + k * 28.0f, h = 16 + 18 * rauschen(k, 3, 5u);
        l.rundrechteck(x, 112 - h, x + 22, 112, 1, rgb(120 + k % 3 * 12, 126, 140));
    }
    const float cx = 194, cy = 200;
    const int m = std::clamp(modell, 0, 5);
    if (m == 0) {
        // A sports ground: a pitch with a low terrace along one side.
        l.rundrechteck(60, 150, 328, 262, 2, senkrecht(heller(rasen, 0.1f), rasen, 150, 262));
        l.rahmen(66, 156, 322, 256, 0, 1.2f, mit_alpha(weiss, 0.75f));
        l.linie(194, 156, 194, 256, 1.2f, mit_alpha(weiss, 0.75f));
        l.ring(194, 206, 16, 1.2f, mit_alpha(weiss, 0.75f));
        l.rundrechteck(70, 132, 318, 148, 2, rgb(150, 158, 170));
        l.rundrechteck(160, 120, 230, 134, 2, rgb(140, 80, 60));
    } else {
        const float rx = 100 + 16.0f * m, ry = 46 + 10.0f * m;
        stadion_oval(l, cx, cy, rx, ry, 1 + m, m >= 4 ? 0.22f + 0.05f * (m - 4) : 0.0f, m >= 2);
    }
    l.rahmen(0, 0, 388, 290, 6, 2, rgb(6, 10, 16));
    return l;
}

Leinwand stadion_info_tafel()
{
    Leinwand l = brett(652, 560);
    l.rundrechteck(4, 4, 648, 490, 6, rgb(6, 10, 16));
    l.rundrechteck(8, 490, 644, 554, 6, mit_alpha(rgb(0, 0, 0), 0.25f));
    return l;
}

Leinwand stadion_info_bild(bool komfort)
{
    Leinwand l(640, 480);
    if (!komfort) {
        l.fuellen(senkrecht(rgb(40, 70, 130), rgb(230, 160, 110), 0, 300));
        l.rundrechteck(0, 250, 640, 480, 0, senkrecht(rgb(50, 110, 60), rgb(24, 60, 34), 250, 480));
        stadion_oval(l, 320, 330, 270, 120, 5, 0.2f, true);
        // Bunting over the new stadium.
        for (int k = 0; k < 24; ++k) {
            const float x = 40 + k * 24.0f, y = 40 + 10 * std::sin(k * 0.5f);
            const Farbe c = k % 3 == 0 ? gold : k % 3 == 1 ? akzent_hell : rgb(210, 60, 60);
            l.polygon({x, y, x + 16, y + 2, x + 7, y + 20}, c);
        }
        l.linie(30, 40, 620, 50, 1.5f, rgb(30, 30, 40));
    } else {
        // Rows of new seats seen from the side, a cushion on the front row.
        l.fuellen(senkrecht(rgb(24, 32, 46), rgb(50, 66, 90), 0, 480));
        for (int r = 0; r < 6; ++r) {
            const float y = 110 + r * 62.0f, s = 36 + r * 6.0f;
            for (float x = 20 - r * 8.0f; x < 640; x += s * 1.25f)
                sitz(l, x, y, s, r % 2 ? rgb(40, 132, 128) : rgb(32, 110, 118));
        }
        l.rundrechteck(0, 0, 640, 80, 0, senkrecht(rgb(10, 14, 22), mit_alpha(rgb(10, 14, 22), 0.0f), 0, 80));
    }
    l.rahmen(0, 0, 640, 480, 0, 2, rgb(6, 10, 16));
    return l;
}

// ---- sponsors ----------------------------------------------------------------------------

Leinwand werbung_tafel()
{
    Leinwand l = brett(794, 478);
    // The offer on the left (x 6..250), the contracts on the right.
    kasten(l, 6, 6, 252, 306);
    kasten(l, 262, 6, 788, 420);
    strich(l, 274, 776, 290);
    strich(l, 274, 776, 50);
    // The eight contract rows (154..365 on the screen, 68..279 here).
    const float zeilen_y[8] = {154, 187, 220, 249, 278, 307, 336, 365};
    for (int s = 0; s < 8; ++s) {
        const float y = zeilen_y[s] - 86 - 19;
        if (s % 2 == 0) l.rundrechteck(268, y, 782, y + 26, 3, mit_alpha(weiss, 0.035f));
    }
    // Where the two search buttons and the automatic stand.
    kasten(l, 6, 312, 252, 472, 0.18f);
    kasten(l, 430, 426, 788, 472, 0.18f);
    return l;
}

Leinwand werbepartner_logo(int sponsor, bool gross)
{
    const int s = std::clamp(sponsor, 0, WERBEPARTNER - 1);
    // The offer's logo ends above the sponsor's name below it (baseline 173 in font 11).
    const int w = gross ? 180 : 90, h = gross ? 36 : 26;
    Leinwand l(w, h);
    const Farbe g = LOGO_GRUND[s];
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    l.rundrechteck(0, 0, W, H, gross ? 6.0f : 4.0f, rgb(6, 10, 16));
    l.rundrechteck(1, 1, W - 1, H - 1, gross ? 5.0f : 3.0f, senkrecht(heller(g, 0.15f), dunkler(g, 0.15f), 0, H));
    // An emblem on the left: one of four shapes by sponsor.
    const float e = H * 0.36f, ex = H * 0.5f, ey = H * 0.5f;
    const Farbe ec = logo_schrift(s);
    switch (s % 4) {
    case 0: l.kreis(ex, ey, e, ec); l.kreis(ex, ey, e * 0.5f, g); break;
    case 1: l.polygon({ex, ey - e, ex + e, ey + e * 0.8f, ex - e, ey + e * 0.8f}, ec); break;
    case 2: l.rundrechteck(ex - e, ey - e, ex + e, ey + e, e * 0.3f, ec); break;
    default:
        l.polygon({ex, ey - e, ex + e, ey, ex, ey + e, ex - e, ey}, ec);
        break;
    }
    static const Schrift_Bild& fett = schrift_satz("DejaVuSans-Bold.ttf", 26, schriftordner());
    const Leinwand t = text(fett, Os_Utf8_To_Cp1252(LOGO_WORT[s]).c_str(), logo_schrift(s));
    wort(l, t, H * 0.95f, H * 0.16f, W - 4, H * 0.84f);
    return l;
}

Leinwand marke_abloesbar()
{
    Leinwand l(16, 16);
    l.kreis(8, 8, 7.5f, rgb(4, 8, 12));
    l.kreis(8, 8, 6.5f, rgb(60, 170, 90));
    l.linie(4.5f, 8.5f, 7, 11, 1.8f, weiss);
    l.linie(7, 11, 11.5f, 5, 1.8f, weiss);
    return l;
}

Leinwand marke_ohne()
{
    Leinwand l(16, 16);
    l.kreis(8, 8, 7.5f, rgb(4, 8, 12));
    l.kreis(8, 8, 6.5f, rgb(150, 50, 50));
    l.linie(5, 5, 11, 11, 1.8f, weiss);
    l.linie(11, 5, 5, 11, 1.8f, weiss);
    return l;
}

// ---- loans ---------------------------------------------------------------------------------

Leinwand bank_tafel()
{
    Leinwand l = brett(800, 458);
    // The contract list on top (rows 145.. on the screen, 38.. here) with its header.
    kasten(l, 186, 6, 672, 126);
    strich(l, 196, 662, 25);
    // The four values on the left, the lender's card on the right.
    kasten(l, 86, 150, 382, 410);
    kasten(l, 400, 150, 794, 350);
    for (float y : {222.0f, 287.0f, 352.0f}) strich(l, 96, 372, y);
    return l;
}

Leinwand bank_bild()
{
    Leinwand l(140, 90);
    l.rundrechteck(0, 0, 140, 90, 6, senkrecht(rgb(90, 130, 180), rgb(160, 190, 214), 0, 90));
    // A bank hall: steps, columns and a pediment.
    l.rundrechteck(16, 76, 124, 84, 1, rgb(180, 184, 190));
    l.rundrechteck(22, 70, 118, 77, 1, rgb(200, 204, 210));
    for (int k = 0; k < 5; ++k) l.rundrechteck(28 + k * 19.0f, 34, 36 + k * 19.0f, 70, 1, rgb(230, 232, 236));
    l.rundrechteck(22, 28, 118, 35, 1, rgb(210, 214, 220));
    l.polygon({18, 28, 122, 28, 70, 8}, rgb(220, 224, 230));
    l.kreis(70, 20, 4, gold);
    l.rahmen(0, 0, 140, 90, 6, 1.5f, rgb(6, 10, 16));
    return l;
}

} // namespace datakit

#include "datakit/transfer.h"

#include "datakit/karte.h"

#include <algorithm>
#include <cmath>

namespace datakit {

using namespace farbe;

namespace {

// The heading strip of a list and the thin lines between its rows.
void liste(Leinwand& l, float x0, float x1, float kopf_y, std::initializer_list<std::pair<float, int>> bloecke)
{
    l.rundrechteck(x0, kopf_y, x1, kopf_y + 17, 4, mit_alpha(rgb(0, 0, 0), 0.32f));
    l.linie(x0 + 4, kopf_y + 17.5f, x1 - 4, kopf_y + 17.5f, 1, mit_alpha(akzent_hell, 0.5f));
    for (const auto& [y, zeilen] : bloecke) {
        l.rundrechteck(x0, y - 1, x1, y + 17 * zeilen + 1, 4, mit_alpha(rgb(0, 0, 0), 0.22f));
        for (int k = 1; k < zeilen; ++k) l.linie(x0 + 6, y + 17 * k, x1 - 6, y + 17 * k, 1, mit_alpha(kante_hell, 0.12f));
    }
}

// Scales a surface down by whole-pixel boxes (portraits for the small frames).
Leinwand verkleinern(const Leinwand& q, int w, int h)
{
    Leinwand l(w, h);
    const float fx = static_cast<float>(q.breite()) / w, fy = static_cast<float>(q.hoehe()) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Farbe s{0, 0, 0, 0};
            int n = 0;
            for (int yy = static_cast<int>(y * fy); yy < static_cast<int>((y + 1) * fy) && yy < q.hoehe(); ++yy)
                for (int xx = static_cast<int>(x * fx); xx < static_cast<int>((x + 1) * fx) && xx < q.breite(); ++xx) {
                    const Farbe& c = q.at(xx, yy);
                    s.r += c.r * c.a;
                    s.g += c.g * c.a;
                    s.b += c.b * c.a;
                    s.a += c.a;
                    ++n;
                }
            if (n == 0 || s.a <= 0) continue;
            l.at(x, y) = Farbe{s.r / s.a, s.g / s.a, s.b / s.a, s.a / n};
        }
    return l;
}

} // namespace

void kasten(Leinwand& l, float x0, float y0, float x1, float y1, float dunkel)
{
    l.rundrechteck(x0, y0, x1, y1, 6, mit_alpha(rgb(0, 0, 0), dunkel));
    l.rahmen(x0, y0, x1, y1, 6, 1, mit_alpha(schiefer_hell, 0.55f));
}

Leinwand transfer_brett()
{
    const int w = 794, h = 478;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 10, rgb(40, 56, 80), rgb(18, 26, 40));
    // The squad on the left: starters, bench, the rest.
    liste(l, 4, 390, 10, {{50, 11}, {258, 6}, {381, 3}});
    // The transfer window on the right and the hint below it.
    liste(l, 396, 790, 10, {{50, 11}});
    kasten(l, 396, 244, 790, 292, 0.18f);
    // The scout corner: the portrait's frame and the panel for his name and fee.
    kasten(l, 396, 298, 790, 444);
    l.rundrechteck(404, 319, 508, 431, 5, rgb(6, 10, 16));
    l.rahmen(404, 319, 508, 431, 5, 2, mit_alpha(akzent, 0.9f));
    l.linie(574, 356, 780, 356, 1, mit_alpha(akzent_hell, 0.35f));
    // The scouted player's row, and the hint under the squad.
    kasten(l, 396, 448, 790, 474, 0.3f);
    l.rahmen(396, 448, 790, 474, 6, 1.5f, mit_alpha(gold, 0.7f));
    kasten(l, 4, 444, 390, 474, 0.18f);
    return l;
}

Leinwand transfer_zeile(int art, bool markt)
{
    const int w = 382, h = 17;
    Leinwand l(w, h);
    const float W = w, H = h;
    switch (art) {
    case 0:
        // Plain: a dark band in the list's colour, a thin separator and a mark at the left.
        l.rundrechteck(0, 0, W, H, 2, senkrecht(rgb(28, 40, 58), rgb(22, 32, 48), 0, H));
        l.linie(2, H - 0.5f, W - 2, H - 0.5f, 1, rgb(44, 60, 84));
        l.rundrechteck(0, 1, 3, H - 1, 1, markt ? dunkler(gold, 0.3f) : akzent);
        break;
    case 1:
        l.rundrechteck(0, 0, W, H, 3, senkrecht(rgb(70, 92, 60), rgb(52, 70, 44), 0, H));
        l.rahmen(0, 0, W, H, 3, 1, mit_alpha(gold, 0.95f));
        break;
    case 2: l.rundrechteck(0, 0, W, H, 3, senkrecht(akzent_hell, akzent, 0, H)); break;
    default: l.rundrechteck(0, 0, W, H, 2, rgb(200, 40, 36)); break;
    }
    return l;
}

Leinwand scout_portrait(int scout, bool klein)
{
    // Four faces of the portrait family, chosen to look unlike each other.
    static constexpr int GESICHT[4] = {3, 17, 26, 41};
    Leinwand p = manager_portrait(GESICHT[std::clamp(scout, 0, 3)]);
    Leinwand l(p.breite(), p.hoehe());
    l.einsetzen(p, 0, 0);
    l.rahmen(0, 0, static_cast<float>(p.breite()), static_cast<float>(p.hoehe()), 3, 2, mit_alpha(gold, 0.85f));
    return klein ? verkleinern(l, 52, 56) : l;
}

Leinwand scout_pfeil(bool vor, bool gedrueckt)
{
    Leinwand l = knopf(36, 30, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(44, 112, 118), 6);
    const float dy = gedrueckt ? 1 : 0;
    if (vor)
        l.polygon({13, 8 + dy, 13, 22 + dy, 25, 15 + dy}, weiss);
    else
        l.polygon({23, 8 + dy, 23, 22 + dy, 11, 15 + dy}, weiss);
    return l;
}

Leinwand scout_senden(bool gedrueckt)
{
    Leinwand l = knopf(170, 32, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(54, 84, 124), 7);
    l.rahmen(1, 1, 169, 31, 6, 1, mit_alpha(gold, 0.6f));
    return l;
}

Leinwand verhandlung_tafel()
{
    const int w = 736, h = 440;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 12, rgb(44, 62, 88), rgb(18, 26, 40));
    // Title band.
    l.rundrechteck(8, 6, w - 8, 36, 8, mit_alpha(weiss, 0.05f));
    l.linie(40, 36.5f, w - 40, 36.5f, 1, mit_alpha(akzent_hell, 0.45f));
    // The player: face frame (55, 135 on the screen) and his lines.
    l.rundrechteck(18, 58, 118, 176, 6, mit_alpha(rgb(0, 0, 0), 0.3f));
    l.rahmen(21, 64, 110, 168, 4, 2, mit_alpha(akzent, 0.9f));
    kasten(l, 8, 178, 420, 252);
    // The demand and the bid, each in its own field.
    kasten(l, 120, 72, 330, 136);
    kasten(l, 420, 72, 720, 136);
    // The clock and the bar.
    kasten(l, 460, 186, 728, 228);
    l.rundrechteck(470, 205, 708, 229, 5, mit_alpha(rgb(0, 0, 0), 0.3f));
    // The account lines at the foot.
    kasten(l, 4, 318, 726, 380, 0.28f);
    l.linie(12, 361, 716, 361, 1, mit_alpha(kante_hell, 0.4f));
    kasten(l, 4, 396, 560, 428, 0.2f);
    return l;
}

Leinwand verhandlung_balken(int art)
{
    const int w = 228, h = 16;
    Leinwand l(w, h);
    switch (art) {
    case 0:
        l.rundrechteck(0, 0, w, h, 4, rgb(6, 10, 16));
        l.rundrechteck(1, 1, w - 1, h - 1, 3, senkrecht(rgb(52, 62, 78), rgb(30, 38, 50), 1, h - 1));
        break;
    case 1: l.rundrechteck(1, 2, w - 1, h - 2, 3, senkrecht(rgb(250, 150, 70), rgb(196, 84, 34), 2, h - 2)); break;
    default: l.rundrechteck(1, 2, w - 1, h - 2, 3, senkrecht(rgb(120, 220, 150), rgb(40, 150, 88), 2, h - 2)); break;
    }
    return l;
}

Leinwand gebot_knopf(bool gross, bool gedrueckt)
{
    const int w = gross ? 58 : 40;
    Leinwand l = knopf(w, 30, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(40, 132, 96), 6);
    const float dy = gedrueckt ? 1 : 0;
    // One plus for the small step, two for the large.
    const int n = gross ? 2 : 1;
    for (int i = 0; i < n; ++i) {
        const float cx = w / 2.0f + (n == 2 ? (i ? 9.0f : -9.0f) : 0.0f), cy = 15 + dy;
        l.linie(cx - 6, cy, cx + 6, cy, 3, weiss);
        l.linie(cx, cy - 6, cx, cy + 6, 3, weiss);
    }
    return l;
}

Leinwand verhandlung_knopf(int breite, bool gedrueckt, Farbe basis)
{
    return knopf(breite, 30, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, basis, 6);
}

Leinwand karte_knopf(bool gedrueckt)
{
    Leinwand l = knopf(16, 26, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(150, 116, 36), 4);
    const float dy = gedrueckt ? 1 : 0;
    // A small card.
    l.rahmen(4, 6 + dy, 12, 19 + dy, 1, 1.2f, weiss);
    l.linie(6, 10 + dy, 10, 10 + dy, 1, weiss);
    return l;
}

} // namespace datakit

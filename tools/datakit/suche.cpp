/*
 * Paints the pictures of a scouting screen in code: the board, a world map of 15 regions, its
 * highlighted and thumbnail variants, small interface parts and the frames of a turning globe. All
 * geography comes from one table of outlines in degrees; Projektion turns degrees into map pixels,
 * and gebiet_malen fills the result, optionally scaled and shifted. suche_karte assembles the
 * whole map, which suche_brett, kontinent_gewaehlt and globus then build on. The public functions
 * each return a new Leinwand and share nothing but that constant table, so they can be called in
 * any order.
 */
#include "datakit/suche.h"

#include "datakit/karte.h"
#include "datakit/transfer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace datakit {

using namespace farbe;

namespace {

constexpr float PI = 3.14159265358979f;
// The sea gradient is shared by the map and the thumbnails; the globe uses the lower tone at its
// rim.
constexpr Farbe MEER_OBEN = rgb(22, 58, 96);
constexpr Farbe MEER_UNTEN = rgb(12, 34, 62);
constexpr Farbe LAND = rgb(78, 128, 92);
constexpr Farbe LAND_AN = rgb(226, 190, 88);

// The regions in degrees (longitude, latitude), several polygons a region.
using Umriss = std::vector<float>;
const std::vector<std::vector<Umriss>>& gebiete()
{
    // Built once, on the first call, and handed out by reference. The position in the outer list
    // is the region number k, so the order must not change. Neighbours repeat each other's
    // corners, such as (6.5, 47) in regions 0 and 1; a corner moved in one has to move in the
    // other or a gap opens.
    static const std::vector<std::vector<Umriss>> g = {
        // 0 Central Europe
        {{6, 53.5f, 14, 54.5f, 19, 50, 16.5f, 47, 10, 46, 6.5f, 47, 7.5f, 49.5f}},
        // 1 Western Europe
        {{-4.5f, 48.5f, 2, 51, 6, 53.5f, 7.5f, 49.5f, 6.5f, 47, 7, 44, 3, 43, -1.5f, 43.5f, -1, 46.5f}},
        // 2 British Isles
        {{-5.5f, 58.5f, -2, 59, 1.5f, 52.5f, 1, 51, -5.5f, 50, -3, 53.5f}, {-10, 54.5f, -6, 55, -6, 52, -10, 51.5f}},
        // 3 Northern Europe
        {{5, 58, 9, 63.5f, 18, 70, 29, 71, 31, 62, 24, 60, 18, 56, 12.5f, 56, 8, 57}},
        // 4 Southern Europe
        {{-9.5f, 43.5f, -1.5f, 43.5f, 3, 43, 7, 44, 10, 46, 13.5f, 45.5f, 18.5f, 40, 16, 38, 12, 41.5f, 8.5f, 44,
          3, 41.5f, 0, 39, -2, 36.8f, -6, 36.2f, -9.5f, 37}},
        // 5 Eastern Europe
        {{19, 50, 14, 54.5f, 20, 55, 24, 60, 31, 62, 40, 66, 55, 60, 50, 50, 40, 47, 30, 45.5f, 23, 48}},
        // 6 The Balkans
        {{13.5f, 45.5f, 16.5f, 47, 23, 48, 30, 45.5f, 28, 41, 24, 37.5f, 21, 39.5f, 19.5f, 41.5f}},
        // 7 North Africa
        {{-17, 27, -6, 36, 10, 37.2f, 20, 31, 32, 31.5f, 35, 24, 37, 17, -16, 17}},
        // 8 West Africa
        {{-17, 17, 14, 17, 14, 6, 9, 4, -8, 4.5f, -17, 12}},
        // 9 Southern Africa
        {{9, 4, 14, 6, 14, 17, 37, 17, 43, 12, 51, 11.5f, 41, -2, 40, -15, 33, -34, 18.5f, -34.5f, 12, -17, 9, -1}},
        // 10 North America
        {{-165, 68, -140, 70, -95, 72, -60, 68, -55, 50, -70, 42, -80, 31, -97, 27, -117, 32.5f, -125, 48, -140, 59,
          -165, 60}},
        // 11 Central America
        {{-117, 32.5f, -97, 27, -97, 21, -87, 21.5f, -83, 9, -77.5f, 8, -80, 7, -86, 11, -105, 19.5f}},
        // 12 South America
        {{-80, 9, -60, 10.5f, -35, -6, -40, -23, -58, -38.5f, -66, -55, -74, -50, -71, -20, -81, -5}},
        // 13 Asia
        {{40, 47, 50, 50, 55, 60, 40, 66, 60, 71, 100, 77, 180, 69, 175, 62, 160, 58, 142, 46, 128, 35, 122, 30,
          108, 20, 103, 8, 98, 16, 80, 8, 72, 20, 57, 25, 52, 17, 44, 12, 35, 30, 28, 37, 40, 42},
         {130, 33, 136, 35, 142, 41, 140, 36}},
        // 14 Oceania
        {{113, -22, 123, -15, 131, -11.5f, 137, -12, 143, -10.5f, 153, -26, 150, -37.5f, 141, -38.5f, 131, -31.5f, 115,
          -34.5f},
         {166.5f, -46, 174, -41, 178, -37.5f, 173, -35, 172.5f, -41.5f}},
    };
    return g;
}

// Linear between the corners of a piecewise mapping.
float stueckweise(float v, const float (&von)[4], const float (&nach)[4])
{
    // von must be strictly ascending. The last segment takes whatever is left, so values beyond
    // either end are extrapolated along the outer segment and not clamped; a caller that needs a
    // valid pixel has to clamp.
    for (int i = 0; i < 3; ++i)
        if (v <= von[i + 1] || i == 2) return nach[i] + (v - von[i]) / (von[i + 1] - von[i]) * (nach[i + 1] - nach[i]);
    return nach[3];
}

// The map's projection onto w x h: longitude -170..180, latitude 78..-56, with Europe
// drawn larger than the rest of the world so that its eight regions can be clicked.
struct Projektion {
    float w, h;
    float x(float lon) const
    {
        // Longitudes -15 to 45 get 0.31 of the width. On a 620 pixel map that is about 3.2 pixels
        // a degree, against 1.3 to the west of it; longitude 15 lands at 0.485, or x = 300.7.
        static constexpr float VON[4] = {-170, -15, 45, 180}, ANTEIL[4] = {0, 0.33f, 0.64f, 1};
        const float a = stueckweise(lon, VON, ANTEIL);
        return a * w;
    }
    float y(float lat) const
    {
        static constexpr float VON[4] = {78, 60, 33, -56}, ANTEIL[4] = {0, 0.17f, 0.5f, 1};
        // Latitude falls as y grows, so both the value and the breakpoints are negated to give
        // stueckweise its ascending order. Latitude 46.5 is halfway between 60 and 33, which gives
        // 0.335, or y = 55.3 at a height of 165.
        const float a = stueckweise(-lat, {-VON[0], -VON[1], -VON[2], -VON[3]}, ANTEIL);
        return a * h;
    }
};

std::vector<float> projizieren(const Umriss& u, const Projektion& p, float dx = 0, float dy = 0, float s = 1)
{
    std::vector<float> v;
    // The outline is a flat list of longitude, latitude pairs. Scale and shift apply after the
    // projection, so dx and dy are in target pixels.
    for (size_t i = 0; i + 1 < u.size(); i += 2) {
        v.push_back(dx + s * p.x(u[i]));
        v.push_back(dy + s * p.y(u[i + 1]));
    }
    return v;
}

void gebiet_malen(Leinwand& l, int k, const Projektion& p, Farbe c, float dx = 0, float dy = 0, float s = 1)
{
    // k must be 0 to 14, as the index is not checked.
    for (const Umriss& u : gebiete()[static_cast<size_t>(k)]) {
        auto v = projizieren(u, p, dx, dy, s);
        l.polygon(v, c);
    }
}

// The bounding box of a region on the map.
void gebiet_rahmen(int k, const Projektion& p, float* x0, float* y0, float* x1, float* y1)
{
    *x0 = *y0 = 1e9f;
    *x1 = *y1 = -1e9f;
    // The corners are enough, because outlines are projected corner by corner and joined by
    // straight edges afterwards.
    for (const Umriss& u : gebiete()[static_cast<size_t>(k)])
        for (size_t i = 0; i + 1 < u.size(); i += 2) {
            *x0 = std::min(*x0, p.x(u[i]));
            *x1 = std::max(*x1, p.x(u[i]));
            *y0 = std::min(*y0, p.y(u[i + 1]));
            *y1 = std::max(*y1, p.y(u[i + 1]));
        }
}

// The board of the scout's pages: the area over the work screen.
Leinwand brett()
{
    Leinwand l(800, 566);
    tafel(l, 3, 86, 797, 564, 10, rgb(40, 56, 80), rgb(18, 26, 40));
    // The head: globe and scout at the left, his name and fee beside them.
    kasten(l, 12, 98, 786, 178, 0.2f);
    l.rundrechteck(228, 110, 290, 176, 5, rgb(6, 10, 16));
    return l;
}

} // namespace

Leinwand suche_brett(bool seite_3)
{
    Leinwand l = brett();
    if (!seite_3) {
        // The map's frame, the info lines' field and the buttons' corner.
        l.rundrechteck(31, 182, 659, 355, 6, rgb(6, 10, 16));
        kasten(l, 34, 350, 286, 452, 0.18f);
        kasten(l, 676, 356, 786, 452, 0.18f);
        // The 620 x 165 map at (35, 186) leaves a border of 4 pixels inside the frame drawn above;
        // a new map size means changing both.
        l.einsetzen(suche_karte(), 35, 186);
        return l;
    }
    // The search: the bar, the log, the prospect and the buttons.
    kasten(l, 20, 186, 786, 238, 0.2f);
    kasten(l, 604, 336, 786, 460, 0.18f);
    return l;
}

Leinwand suche_karte()
{
    // These have to stay compile-time constants: the braces of Projektion accept an int for a
    // float only when its value is known and fits exactly.
    const int w = 620, h = 165;
    Leinwand l(w, h);
    l.rundrechteck(0, 0, w, h, 4, senkrecht(MEER_OBEN, MEER_UNTEN, 0, h));
    // Lines of longitude and latitude.
    const Projektion p{w, h};
    for (int lon = -150; lon <= 180; lon += 30) l.linie(p.x(lon), 0, p.x(lon), h, 1, mit_alpha(weiss, 0.07f));
    for (int lat = -40; lat <= 70; lat += 20) l.linie(0, p.y(lat), w, p.y(lat), 1, mit_alpha(weiss, 0.07f));
    // Later regions paint over earlier ones where outlines overlap. The count must match the
    // table.
    for (int k = 0; k < 15; ++k) gebiet_malen(l, k, p, dunkler(LAND, 0.35f));
    return l;
}

Leinwand kontinent_knopf(int k, bool an)
{
    const int w = 620, h = 165;
    Leinwand l(w, h);
    const Projektion p{w, h};
    // Same size and projection as suche_karte, so the region falls on the same pixels as on the
    // map. k % 3 spreads three tints over the regions: k = 5 is lightened by 0.16.
    gebiet_malen(l, k, p, an ? LAND_AN : heller(LAND, 0.08f * (k % 3)));
    return l;
}

Leinwand kontinent_gewaehlt(int k)
{
    Leinwand l = suche_karte();
    const Projektion p{620, 165};
    gebiet_malen(l, k, p, LAND_AN);
    return l;
}

Leinwand kontinent_klein(int k)
{
    const int w = 120, h = 52;
    Leinwand l(w, h);
    l.rundrechteck(0, 0, w, h, 5, rgb(6, 10, 16));
    l.rundrechteck(1, 1, w - 1, h - 1, 4, senkrecht(MEER_OBEN, MEER_UNTEN, 1, h - 1));
    const Projektion p{620, 165};
    float x0, y0, x1, y1;
    gebiet_rahmen(k, p, &x0, &y0, &x1, &y1);
    // The tighter direction sets the scale, with 6 pixels kept free at the sides and 5 above and
    // below. Region 0 is about 41.6 x 17.1 on the map, so the height decides: 42 / 17.1 = 2.45.
    // The floor of 1 keeps a degenerate box from dividing by zero.
    const float s = std::min((w - 12) / std::max(x1 - x0, 1.0f), (h - 10) / std::max(y1 - y0, 1.0f));
    // Centres the scaled box; subtracting s * x0 and s * y0 cancels the region's own place on the
    // map.
    const float dx = (w - s * (x1 - x0)) / 2 - s * x0, dy = (h - s * (y1 - y0)) / 2 - s * y0;
    gebiet_malen(l, k, p, LAND_AN, dx, dy, s);
    return l;
}

Leinwand suche_knopf(bool gedrueckt, Farbe basis, int breite)
{
    Leinwand l = knopf(breite, 34, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, basis, 7);
    return l;
}

Leinwand suche_rahmen()
{
    Leinwand l(100, 42);
    l.rundrechteck(0, 0, 100, 42, 7, rgb(6, 10, 16));
    l.rahmen(0, 0, 100, 42, 7, 1.5f, mit_alpha(akzent, 0.8f));
    return l;
}

Leinwand info_zeile()
{
    Leinwand l(240, 28);
    l.rundrechteck(0, 0, 240, 28, 5, senkrecht(rgb(30, 42, 60), rgb(22, 32, 46), 0, 28));
    l.linie(8, 27, 232, 27, 1, mit_alpha(akzent_hell, 0.4f));
    return l;
}

Leinwand suche_balken(bool deckel)
{
    // Both variants have the same size and corners, so one laid on the other covers it exactly.
    Leinwand l(211, 12);
    if (deckel)
        l.rundrechteck(0, 0, 211, 12, 2, senkrecht(rgb(44, 52, 66), rgb(28, 34, 44), 0, 12));
    else
        l.rundrechteck(0, 0, 211, 12, 2, senkrecht(rgb(120, 220, 150), rgb(40, 150, 88), 0, 12));
    return l;
}

Leinwand suche_fertig(bool klein)
{
    if (klein) {
        Leinwand l(120, 52);
        l.rundrechteck(0, 0, 120, 52, 5, rgb(20, 70, 44));
        l.rahmen(0, 0, 120, 52, 5, 2, gold);
        l.polygon({38, 26, 50, 38, 82, 12, 86, 16, 50, 46, 34, 30}, weiss);
        return l;
    }
    // From (194, 184) it ends before the percentage, which stays readable beside it.
    Leinwand l(300, 26);
    l.rundrechteck(0, 0, 300, 26, 6, senkrecht(rgb(40, 110, 74), rgb(22, 70, 44), 0, 26));
    l.rahmen(0, 0, 300, 26, 6, 1.5f, mit_alpha(gold, 0.9f));
    return l;
}

Leinwand suche_log()
{
    Leinwand l(500, 105);
    l.rundrechteck(0, 0, 500, 105, 6, rgb(6, 10, 16));
    l.rundrechteck(1, 1, 499, 104, 5, senkrecht(rgb(26, 36, 52), rgb(16, 22, 34), 1, 104));
    for (int i = 0; i < 5; ++i) l.linie(8, 21.5f + 20 * i, 492, 21.5f + 20 * i, 1, mit_alpha(kante_hell, 0.12f));
    return l;
}

Leinwand suche_fund()
{
    Leinwand l(500, 112);
    tafel(l, 0, 0, 500, 112, 8, rgb(44, 62, 88), rgb(20, 28, 42));
    l.rundrechteck(5, 0, 94, 104, 4, rgb(6, 10, 16));
    l.rahmen(5, 0, 94, 104, 4, 2, mit_alpha(akzent, 0.9f));
    l.linie(110, 26, 490, 26, 1, mit_alpha(akzent_hell, 0.4f));
    return l;
}

Leinwand globus(int bild)
{
    const int w = 64, h = 64;
    Leinwand l(w, h);
    const float cx = 32, cy = 32, r = 29;
    // Fifty pictures make one full turn, 7.2 degrees each, so picture 50 equals picture 0.
    const float drehung = 2 * PI * static_cast<float>(bild) / 50.0f;
    l.kreis(cx, cy, r + 1.5f, rgb(6, 10, 16));
    // Each pixel of the disc looks up the map at its longitude and latitude.
    const Projektion p{620, 165};
    Leinwand karte = suche_karte();
    l.form([=](float x, float y) { return sd_kreis(x, y, cx, cy, r); },
           [&](float x, float y) {
               const float nx = (x - cx) / r, ny = (y - cy) / r;
               const float z2 = 1 - nx * nx - ny * ny;
               // Edge pixels can have their centre just outside the disc, where no point of the
               // sphere lies and the root would be of a negative number.
               if (z2 <= 0) return MEER_UNTEN;
               const float nz = std::sqrt(z2);
               const float lat = std::asin(-ny) * 180 / PI;
               // The wraps leave lon between -170 and 190: 185 becomes -175 and then 185 again.
               // There p.x gives about 628, and the clamp below takes column 619. Latitudes beyond
               // 78 and -56 likewise repeat the first and last row.
               float lon = (std::atan2(nx, nz) + drehung) * 180 / PI;
               while (lon > 180) lon -= 360;
               while (lon < -170) lon += 360;
               const int kx = std::clamp(static_cast<int>(p.x(lon)), 0, 619);
               const int ky = std::clamp(static_cast<int>(p.y(lat)), 0, 164);
               Farbe c = karte.at(kx, ky);
               c.a = 1;
               // Light from the upper left.
               const float licht = std::clamp(0.45f + 0.55f * (-0.5f * nx - 0.5f * ny + 0.7f * nz), 0.25f, 1.15f);
               return Farbe{std::min(c.r * licht, 1.0f), std::min(c.g * licht, 1.0f), std::min(c.b * licht, 1.0f), 1};
           },
           0, 0, w, h);
    l.ring(cx, cy, r, 1.2f, mit_alpha(akzent_hell, 0.6f));
    return l;
}

} // namespace datakit

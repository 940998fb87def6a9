/*
 * Paints the pictures of the camp screens, the training rows and the talents panel, and computes
 * single frames of two films. Each public painter builds a canvas from its arguments and returns
 * it by value. The camp pictures and camp film frames share one path: landschaft fills the whole
 * canvas with a scene chosen from a table, then laeufer puts figures in the camp's shirt colour on
 * top. For the talents map, talent_platz decides where a badge goes and how large it is, and
 * talente_karte follows it. Changing state is kept between calls only in gelernt_film_bild, which
 * remembers its background and the last badge.
 */
#include "datakit/lager.h"

#include "datakit/karte.h"
#include "datakit/transfer.h"

#include <algorithm>
#include <cmath>

namespace datakit {

using namespace farbe;

namespace {

constexpr float PI = 3.14159265358979f;

// The look of each camp: sky, ground, what stands on the horizon, the shirts.
struct Lager_Art {
    Farbe himmel_oben, himmel_unten, boden, ferne;
    int landschaft;  // 0 mountains, 1 sea, 2 buildings, 3 palms and sea, 4 forest, 5 snow, 6 lake, 7 desert
    Farbe trikot;
};
// The index is the camp number, but the scenery follows the landschaft field, so rows can be
// reordered or share a landscape without touching the drawing code.
constexpr Lager_Art LAGER[LAGER_ANZAHL] = {
    {rgb(70, 120, 190), rgb(170, 200, 230), rgb(62, 120, 64), rgb(110, 120, 140), 0, rgb(200, 50, 50)},
    {rgb(90, 150, 210), rgb(200, 220, 235), rgb(216, 196, 140), rgb(40, 110, 160), 1, rgb(40, 90, 200)},
    {rgb(96, 130, 170), rgb(190, 200, 214), rgb(48, 118, 60), rgb(150, 140, 130), 2, rgb(230, 230, 230)},
    {rgb(40, 150, 220), rgb(240, 220, 160), rgb(230, 210, 150), rgb(20, 140, 170), 3, rgb(240, 160, 30)},
    {rgb(80, 110, 150), rgb(170, 190, 200), rgb(44, 96, 48), rgb(30, 70, 40), 4, rgb(60, 160, 80)},
    {rgb(120, 150, 200), rgb(220, 230, 240), rgb(236, 240, 246), rgb(150, 160, 180), 5, rgb(30, 30, 40)},
    {rgb(110, 140, 190), rgb(230, 200, 170), rgb(58, 112, 60), rgb(70, 120, 170), 6, rgb(150, 40, 140)},
    {rgb(200, 150, 90), rgb(250, 220, 160), rgb(210, 170, 110), rgb(180, 120, 70), 7, rgb(250, 250, 250)},
};

// Smooth step from 0 at a to 1 at b with a flat slope at both ends: glatt(0.6, 0.8, 0.7) has t =
// 0.5 and gives 0.5. a and b must differ, since their distance is the divisor.
float glatt(float a, float b, float x)
{
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The scene of a camp in a box of w x h: sky, horizon, ground; `zeit` moves clouds and waves.
void landschaft(Leinwand& l, int lager, int w, int h, float zeit)
{
    // A camp number outside the table takes the look of the first or last camp instead of reading
    // past the array.
    const Lager_Art& a = LAGER[std::clamp(lager, 0, LAGER_ANZAHL - 1)];
    const float horizont = h * 0.48f;
    // The seed depends on the camp and not on zeit, so every frame of one film samples the same
    // noise field and the clouds drift instead of flickering.
    const uint32_t saat = 900u + static_cast<uint32_t>(lager);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Farbe c;
            if (y < horizont) {
                c = mischen(a.himmel_oben, a.himmel_unten, y / horizont);
                // Cells of 40 by 18 pixels stretch the noise into flat clouds. zeit only shifts
                // the sampling point, 20 pixels for a whole unit.
                const float wolke = rauschen_glatt((x + zeit * 20) / 40.0f, y / 18.0f, saat);
                // Noise below 0.6 stays clear sky, from 0.8 on the cloud is densest at 70 percent
                // white, and the last factor thins the clouds out towards the horizon.
                c = mischen(c, weiss, glatt(0.6f, 0.8f, wolke) * 0.7f * (1 - y / horizont));
            } else {
                const float t = (y - horizont) / (h - horizont);
                c = mischen(dunkler(a.boden, 0.15f), a.boden, t);
                // Integer division gives each block of 3 x 3 pixels the same noise value, so the
                // ground looks grainy rather than speckled.
                c = mischen(c, dunkler(a.boden, 0.2f), rauschen(x / 3, y / 3, saat) * 0.25f);
            }
            l.at(x, y) = c;
        }
    // Sizes below are meant for a picture 300 wide: the film frame gets s = 1, the 440-wide camp
    // picture about 1.47.
    const float s = w / 300.0f;
    switch (a.landschaft) {
    case 0:
    case 5:
        for (int k = 0; k < 4; ++k) {
            const float mx = (30 + 80 * k) * s, hoch = (50 + 18 * (k % 2)) * s;
            l.polygon({mx - 70 * s, horizont, mx, horizont - hoch, mx + 70 * s, horizont}, a.ferne);
            // The cap must follow the slopes. At 0.77 of the height the mountain is still 70 *
            // 0.23 = 16.1 units wide to each side, hence the 16; change one of these numbers and
            // the others have to follow.
            l.polygon({mx - 16 * s, horizont - hoch * 0.77f, mx, horizont - hoch, mx + 16 * s, horizont - hoch * 0.77f},
                      weiss);
        }
        break;
    case 1:
    case 3:
    case 6:
        // Water overwrites the ground already painted, in a band 30 units deep below the horizon;
        // the test against h keeps a low picture from being written past its last row.
        for (int y = static_cast<int>(horizont); y < static_cast<int>(horizont + 30 * s) && y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // zeit enters as a full sine period, so the waves at zeit 1 equal those at zeit 0
                // and the film can loop. welle lies in 0..1 and adds at most 18 percent white.
                const float welle = 0.5f + 0.5f * std::sin(x * 0.12f + y * 0.8f + zeit * 2 * PI);
                l.at(x, y) = mischen(a.ferne, weiss, welle * 0.18f);
            }
        if (a.landschaft == 3)
            for (int k = 0; k < 3; ++k) {
                const float px = (40 + 100 * k) * s, py = horizont + 40 * s;
                l.linie(px, py, px + 6 * s, py - 60 * s, 4 * s, rgb(110, 76, 40));
                for (int b = 0; b < 5; ++b) {
                    // y grows downwards, so -PI / 2 points up; the leaves fan out 0.6 radians
                    // apart around it. Adding k to the phase keeps the palms from swaying in step.
                    const float wk = -PI / 2 + (b - 2) * 0.6f + 0.05f * std::sin(zeit * 2 * PI + k);
                    // The extra 14 units let the leaves droop: the middle one ends 14 - 20 = 6
                    // units above the crown, the outer ones about 7 units below it.
                    l.linie(px + 6 * s, py - 60 * s, px + 6 * s + 24 * s * std::cos(wk), py - 60 * s + 14 * s + 20 * s * std::sin(wk),
                            3 * s, rgb(40, 130, 50));
                }
            }
        break;
    case 2:
        // k % 3 varies the heights as 30, 42, 54, 30, 42 units. The windows start 13 units apart
        // and end at 39, inside the 44-unit wall.
        for (int k = 0; k < 5; ++k) {
            const float bx = (10 + 60 * k) * s, hoch = (30 + 12 * (k % 3)) * s;
            l.rundrechteck(bx, horizont - hoch, bx + 44 * s, horizont, 2, a.ferne);
            for (int f = 0; f < 3; ++f)
                l.rundrechteck(bx + (6 + 13 * f) * s, horizont - hoch + 6 * s, bx + (13 + 13 * f) * s, horizont - hoch + 13 * s,
                               1, mit_alpha(rgb(250, 236, 170), 0.8f));
        }
        break;
    case 4:
        for (int k = 0; k < 12; ++k) {
            const float tx = (10 + 25 * k) * s, hoch = (34 + 10 * (k % 3)) * s;
            // The feet of the trees reach 2 pixels under the horizon, so no strip of sky shows
            // between forest and ground.
            l.polygon({tx - 12 * s, horizont + 2, tx, horizont - hoch, tx + 12 * s, horizont + 2}, a.ferne);
        }
        break;
    default:
        for (int k = 0; k < 3; ++k) {
            const float dx = (60 + 100 * k) * s;
            // The ellipse is centred on the horizon and the box passed to form ends there, so
            // apart from a pixel of margin only its upper half appears, as a dune.
            l.form([=](float x, float y) { return sd_ellipse(x, y, dx, horizont, 60 * s, 18 * s); }, a.ferne, dx - 62 * s,
                   horizont - 20 * s, dx + 62 * s, horizont);
        }
        break;
    }
}

// A running figure from the side at phase t of its stride, standing on (x, y).
void laeufer(Leinwand& l, float x, float y, float t, Farbe trikot, float s)
{
    // One stride is t from 0 to 1. Legs follow the sine and arms the cosine, so the arms are
    // spread widest at the moment the feet pass each other.
    const float a = std::sin(t * 2 * PI), b = std::cos(t * 2 * PI);
    const Farbe haut = rgb(226, 186, 150), hose = rgb(30, 34, 44);
    l.linie(x, y - 12 * s, x + 7 * a * s, y, 3 * s, hose);
    l.linie(x, y - 12 * s, x - 7 * a * s, y, 3 * s, hose);
    // The shirt comes after the legs to cover the hip joint at 12 units, and before the arms so
    // that they show on top of it.
    l.rundrechteck(x - 4 * s, y - 26 * s, x + 4 * s, y - 11 * s, 2 * s, trikot);
    l.linie(x, y - 23 * s, x + 6 * b * s, y - 15 * s, 2.2f * s, haut);
    l.linie(x, y - 23 * s, x - 6 * b * s, y - 15 * s, 2.2f * s, haut);
    l.kreis(x, y - 31 * s, 4.2f * s, haut);
}

// Draws a triangle 11 wide and 14 high around (cx, cy). dy moves only the arrow; the buttons pass
// 1 when pressed so that it sinks with the face.
void knopf_pfeil(Leinwand& l, bool vor, float cx, float cy, float dy, Farbe c)
{
    if (vor)
        l.polygon({cx - 5, cy - 7 + dy, cx - 5, cy + 7 + dy, cx + 6, cy + dy}, c);
    else
        l.polygon({cx + 5, cy - 7 + dy, cx + 5, cy + 7 + dy, cx - 6, cy + dy}, c);
}

// The pitch drawn on the talents map: lines on stripes inside the box.
void spielfeld(Leinwand& l, float x0, float y0, float x1, float y1)
{
    // The brush receives canvas coordinates, so x0 is taken off first; the stripes then start at
    // the left edge of the box wherever it lies.
    l.rundrechteck(x0, y0, x1, y1, 8, [=](float x, float) {
        const bool streifen = static_cast<int>((x - x0) / 40) % 2 == 0;
        return streifen ? rgb(40, 108, 60) : rgb(36, 98, 54);
    });
    const Farbe linie = mit_alpha(weiss, 0.55f);
    l.rahmen(x0 + 6, y0 + 6, x1 - 6, y1 - 6, 2, 1.5f, linie);
    const float mx = (x0 + x1) / 2, my = (y0 + y1) / 2, hh = (y1 - y0) / 2 - 6;
    l.linie(mx, y0 + 6, mx, y1 - 6, 1.5f, linie);
    l.ring(mx, my, std::min(40.0f, hh * 0.6f), 1.5f, linie);
    // Circle and penalty areas shrink with a low pitch. For a box 60 high hh is 24, so the circle
    // gets radius 14.4 instead of 40 and the area a half height of 28.8 instead of 70, still
    // within the box.
    const float strafraum = std::min(70.0f, hh * 1.2f);
    l.rahmen(x0 + 6, my - strafraum, x0 + 80, my + strafraum, 0, 1.5f, linie);
    l.rahmen(x1 - 80, my - strafraum, x1 - 6, my + strafraum, 0, 1.5f, linie);
}

} // namespace

// ---- the camp ------------------------------------------------------------------------

Leinwand lager_tafel()
{
    const int w = 782, h = 452;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 10, rgb(40, 56, 80), rgb(18, 26, 40));
    // The picture's frame on the left, the name under it.
    kasten(l, 4, 5, 446, 322);
    kasten(l, 4, 326, 446, 446, 0.18f);
    // The values and the cost on the right, the description below.
    kasten(l, 452, 10, 776, 150);
    // The bars are painted at full length, each 10 further right and 25 lower. lager_wert_decke
    // has the same 179 x 14 size and corner radius, so it fits over the empty part; change the
    // sizes together.
    for (int k = 0; k < 3; ++k) {
        const float x = 497 + 10 * k, y = 45 + 25 * k;
        l.rundrechteck(x, y, x + 179, y + 14, 4, senkrecht(rgb(60, 200, 140), rgb(30, 130, 90), y, y + 14));
    }
    kasten(l, 452, 298, 776, 440, 0.3f);
    l.linie(462, 295, 766, 295, 1, mit_alpha(akzent_hell, 0.35f));
    return l;
}

Leinwand lager_wert_decke()
{
    Leinwand l(179, 14);
    l.rundrechteck(0, 0, 179, 14, 4, rgb(14, 20, 30));
    l.rahmen(0, 0, 179, 14, 4, 1, mit_alpha(schiefer_hell, 0.6f));
    return l;
}

Leinwand lager_pfeil(bool vor, bool gedrueckt)
{
    Leinwand l = knopf(30, 26, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(44, 112, 118), 6);
    knopf_pfeil(l, vor, 15, 13, gedrueckt ? 1 : 0, weiss);
    return l;
}

Leinwand lager_knopf(int w, int h, bool gedrueckt, Farbe basis)
{
    return knopf(w, h, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, basis, 7);
}

Leinwand lager_ausfall()
{
    Leinwand l(612, 17);
    l.rundrechteck(0, 0, 612, 17, 3, rgb(190, 40, 40));
    return l;
}

Leinwand lager_bild(int lager)
{
    const int w = 440, h = 310;
    Leinwand l(w, h);
    Leinwand szene(w, h);
    // The scene gets its own canvas because landschaft paints every pixel up to the square
    // corners. Time 0 gives the same backdrop phase as the first film frame.
    landschaft(szene, lager, w, h, 0.0f);
    const Lager_Art& a = LAGER[std::clamp(lager, 0, LAGER_ANZAHL - 1)];
    for (int k = 0; k < 5; ++k) laeufer(szene, 60.0f + 80 * k, h * 0.8f + 10 * (k % 2), 0.2f * k, a.trikot, 1.6f);
    l.rundrechteck(0, 0, w, h, 8, rgb(6, 10, 16));
    // The inset of 3 keeps the square scene inside the rounded plate: the pixel centre (3.5, 3.5)
    // lies 6.4 from the corner's centre (8, 8), less than the radius 8.
    for (int y = 3; y < h - 3; ++y)
        for (int x = 3; x < w - 3; ++x) l.at(x, y) = szene.at(x, y);
    // The frame goes on last because its rounded inner corners overlap the copied scene.
    l.rahmen(0, 0, w, h, 8, 3, mit_alpha(gold, 0.85f));
    return l;
}

Leinwand lager_fenster()
{
    const int w = 668, h = 390;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 10, rgb(40, 56, 80), rgb(18, 26, 40));
    // The film's frame, the name plate, the three bars and the message line.
    l.rundrechteck(2, 2, 308, 230, 6, rgb(6, 10, 16));
    // The film lies at (71, 92) on the screen and this window at (66, 87), so its 300 x 220 pixels
    // cover (5, 5) to (305, 225), just within this rim.
    l.rahmen(2, 2, 308, 230, 6, 2, mit_alpha(akzent, 0.9f));
    kasten(l, 318, 120, 660, 168);
    // The rows start at 248, 281 and 314 and are 26 high, leaving 5 pixels above and below a
    // centred 16-pixel bar from lager_balken.
    for (int k = 0; k < 3; ++k) kasten(l, 8, 248 + 33 * k, 660, 274 + 33 * k, 0.2f);
    kasten(l, 8, 350, 660, 384, 0.3f);
    return l;
}

Leinwand lager_balken(bool voll)
{
    Leinwand l(360, 16);
    if (voll) {
        // The colours run over the whole 360 pixels and not over the filled part. A bar uncovered
        // to the middle therefore ends at the mixed tone (130, 130, 80) and reaches green only
        // when full.
        l.rundrechteck(0, 0, 360, 16, 5, [](float x, float) {
            return mischen(rgb(200, 60, 50), rgb(60, 200, 110), std::clamp(x / 360.0f, 0.0f, 1.0f));
        });
        l.rundrechteck(1, 1, 359, 7, 4, mit_alpha(weiss, 0.18f));
    } else {
        l.rundrechteck(0, 0, 360, 16, 5, rgb(14, 20, 30));
        l.rahmen(0, 0, 360, 16, 5, 1, mit_alpha(schiefer_hell, 0.6f));
    }
    return l;
}

Leinwand lager_ergebnis()
{
    const int w = 670, h = 452;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 10, rgb(40, 56, 80), rgb(18, 26, 40));
    l.rundrechteck(4, 32, w - 4, 49, 4, mit_alpha(rgb(0, 0, 0), 0.32f));
    l.linie(8, 49.5f, w - 8, 49.5f, 1, mit_alpha(akzent_hell, 0.5f));
    // The rows: starters, bench, reserves, as in the line-up.
    static constexpr int BLOCK[3][2] = {{49, 11}, {49 + 17 * 11 + 21, 6}, {49 + 17 * 17 + 42, 3}};
    // Each entry holds the top of a block and its number of rows, 17 pixels apiece. The blocks
    // start at 49, 257 and 380, with 21 pixels between the end of one and the start of the next.
    for (const auto& b : BLOCK) {
        l.rundrechteck(4, b[0] - 1, w - 4, b[0] + 17 * b[1] + 1, 4, mit_alpha(rgb(0, 0, 0), 0.22f));
        // Starting at 1 puts lines only between rows: 11 rows get 10 lines.
        for (int k = 1; k < b[1]; ++k)
            l.linie(10, b[0] + 17.0f * k, w - 10, b[0] + 17.0f * k, 1, mit_alpha(kante_hell, 0.12f));
    }
    return l;
}

Leinwand lager_film_bild(int lager, int bild)
{
    const int w = LAGER_FILM_BREITE, h = LAGER_FILM_HOEHE;
    // bild counts from 1, so frame 1 gives t = 0 and frame 24 gives 23 / 24. t never reaches 1,
    // which would repeat the first frame; frame 25 wraps round to frame 1.
    const float t = static_cast<float>((bild - 1) % LAGER_FILM_BILDER) / LAGER_FILM_BILDER;
    Leinwand l(w, h);
    landschaft(l, lager, w, h, t);
    const Lager_Art& a = LAGER[std::clamp(lager, 0, LAGER_ANZAHL - 1)];
    // The squad runs its laps across the picture, the ball rolls beside them.
    for (int k = 0; k < 4; ++k) {
        // The path is 40 longer than the picture and shifted by 20, so x runs from -20 to just
        // under 320. A figure is fully outside at one edge before it comes in at the other.
        const float x = std::fmod(t * w + k * w / 4.0f, static_cast<float>(w + 40)) - 20;
        // Two whole strides fit into one loop, so the pose after the last frame continues in the
        // first. The quarter offsets keep the four out of step.
        laeufer(l, x, h * 0.82f + 8 * (k % 2), t * 2 + 0.25f * k, a.trikot, 1.3f);
    }
    // The ball travels exactly one picture width per loop: 30 at t = 0, 180 at half time, 17.5 in
    // the last frame, and the next step of 12.5 brings it back to 30.
    const float bx = std::fmod(t * w + 30, static_cast<float>(w));
    ball(l, bx, h * 0.9f, 5, t * 4 * PI);
    return l;
}

// ---- the training screen ---------------------------------------------------------------

Leinwand training_zeile_gesperrt()
{
    Leinwand l(456, 17);
    l.rundrechteck(0, 0, 456, 17, 3, rgb(170, 40, 40));
    return l;
}

Leinwand training_zeile_zeiger()
{
    Leinwand l(456, 17);
    l.rundrechteck(0, 0, 456, 17, 3, rgb(120, 170, 190));
    return l;
}

Leinwand training_lernbalken(bool voll, int breite, int hoehe)
{
    Leinwand l(breite, hoehe);
    const float w = static_cast<float>(breite), h = static_cast<float>(hoehe);
    if (voll) {
        // The corner radius is a third of the height, so bars of any size keep their shape; the
        // empty part uses the same outline and matches the full one at the ends.
        l.rundrechteck(0, 0, w, h, h / 3, senkrecht(heller(gold, 0.2f), dunkler(gold, 0.25f), 0, h));
    } else {
        l.rundrechteck(0, 0, w, h, h / 3, rgb(14, 20, 30));
        l.rahmen(0, 0, w, h, h / 3, 1, mit_alpha(schiefer_hell, 0.7f));
    }
    return l;
}

Leinwand training_bildrahmen(bool gedrueckt)
{
    Leinwand l(68, 68);
    // rahmen grows inwards from its outer edge, so the pressed frame gets thicker without changing
    // the size of the picture.
    l.rahmen(0, 0, 68, 68, 8, gedrueckt ? 4 : 3, gedrueckt ? heller(gold, 0.3f) : gold);
    return l;
}

Leinwand training_pfeil(bool vor, bool gedrueckt)
{
    Leinwand l = knopf(30, 26, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(44, 112, 118), 6);
    knopf_pfeil(l, vor, 15, 13, gedrueckt ? 1 : 0, weiss);
    return l;
}

Leinwand training_fensterpfeil(bool vor)
{
    // The place of a neighbour in the window: a thin rim and a small arrow at its outer edge.
    Leinwand l(58, 58);
    l.rahmen(0, 0, 58, 58, 7, 1.2f, mit_alpha(akzent_hell, 0.8f));
    // The arrow sits at the side it points to: its tip reaches x = 56 for forward and x = 2 for
    // back in the 58-pixel place.
    knopf_pfeil(l, vor, vor ? 50 : 8, 29, 0, mit_alpha(weiss, 0.9f));
    return l;
}

// ---- the talents panel -----------------------------------------------------------------

Talent_Platz talent_platz(int a)
{
    // The branches turn an attribute number into the top left corner and size of its place. This
    // row steps by 40, so attribute 19 starts at 763 and ends at 799, just inside the 800-pixel
    // map.
    if (a >= 0 && a < 20) return {3 + 40 * a, 72, 36};
    if (a >= 20 && a < 35) return {33 + 50 * (a - 20), 272, 36};
    // This row runs from right to left: attribute 35 stands at x = 616 and 38 at x = 256.
    if (a >= 35 && a < 39) return {616 - 120 * (a - 35), 386, 66};
    if (a == 39) return {32, 496, 66};
    if (a >= 47 && a <= 52) return {76 + 120 * (a - 47), 236, 66};
    // Numbers without a place, such as 40 to 46, get size 0. A caller has to treat that as nothing
    // to draw, since (0, 0) alone would look like a position.
    return {0, 0, 0};
}

Leinwand talente_karte(bool torwart)
{
    Leinwand l = hintergrund(0);
    // The header band for the player's line.
    l.rundrechteck(0, 0, 800, 40, 0, senkrecht(rgb(10, 16, 26), rgb(22, 32, 48), 0, 40));
    l.linie(0, 40.5f, 800, 40.5f, 1.5f, mit_alpha(akzent, 0.8f));
    if (torwart) {
        spielfeld(l, 20, 60, 780, 440);
        // The goal the keeper's skills are about.
        l.rahmen(20, 200, 46, 300, 2, 3, weiss);
        kasten(l, 60, 222, 770, 318, 0.35f);
    } else {
        // The first row of skills over the pitch, the second below it, the big four last.
        kasten(l, 0, 64, 800, 114, 0.3f);
        spielfeld(l, 10, 118, 790, 266);
        // The boxes are fixed numbers fitted around the rows of talent_platz: this one spans 266
        // to 316 around places from 272 to 308. Moving a row means moving its box too.
        kasten(l, 20, 266, 790, 316, 0.3f);
        spielfeld(l, 10, 320, 790, 380);
        kasten(l, 240, 382, 700, 456, 0.3f);
        kasten(l, 26, 490, 104, 566, 0.3f);
    }
    // The loop visits only numbers that have a place, 47 to 52 for the keeper and 0 to 39
    // otherwise. It comes after boxes and pitches because the badges are blended over them.
    for (int a = torwart ? 47 : 0; a <= (torwart ? 52 : 39); ++a) {
        const Talent_Platz p = talent_platz(a);
        if (p.groesse == 36)
            l.einsetzen(attribut_bild(a, Attributgroesse::mittel), p.x - 1, p.y - 1);
        else
            l.einsetzen(attribut_bild(a, Attributgroesse::gross), p.x + 1, p.y + 1);
    }
    return l;
}

Leinwand talente_info()
{
    const int w = 686, h = 140;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 10, rgb(40, 56, 80), rgb(18, 26, 40));
    kasten(l, 6, 4, 126, 70, 0.25f);
    kasten(l, 150, 4, 680, 72, 0.25f);
    l.linie(150, 76, 680, 76, 1, mit_alpha(akzent_hell, 0.35f));
    return l;
}

Leinwand talente_feld(bool gross)
{
    // Both sizes must equal the groesse values talent_platz returns, or the mark no longer fits
    // the place on the map.
    const int n = gross ? 66 : 36;
    Leinwand l(n, n);
    l.rahmen(0, 0, static_cast<float>(n), static_cast<float>(n), gross ? 8 : 5, 1.2f, mit_alpha(akzent_hell, 0.9f));
    return l;
}

Leinwand talente_knopf(bool schliessen, bool vor, bool gedrueckt)
{
    // vor matters only for the arrows; for the close button it is ignored.
    if (!schliessen) return karten_knopf(vor ? Kartenknopf::rechts : Kartenknopf::links, gedrueckt);
    Leinwand l = knopf(16, 26, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(150, 56, 50), 4);
    const float dy = gedrueckt ? 1 : 0;
    l.linie(4, 9 + dy, 12, 17 + dy, 1.8f, weiss);
    l.linie(12, 9 + dy, 4, 17 + dy, 1.8f, weiss);
    return l;
}

// A zone on the pitch under the row the attribute stands in, and a line up to it.
Leinwand talente_wirkung(int a)
{
    static constexpr int ORT[40][2] = {{13, 103},  {50, 104},  {93, 101},  {139, 104}, {178, 104}, {216, 104}, {253, 96},
                                       {0, 0},     {302, 103}, {378, 104}, {418, 103}, {456, 104}, {55, 104},  {536, 104},
                                       {578, 104}, {620, 103}, {452, 103}, {698, 104}, {0, 0},     {0, 0},     {13, 103},
                                       {18, 103},  {23, 103},  {103, 103}, {221, 103}, {257, 104}, {262, 104}, {267, 101},
                                       {272, 96},  {378, 104}, {341, 104}, {461, 104}, {541, 104}, {624, 103}, {658, 104},
                                       {598, 304}, {300, 304}, {107, 101}, {59, 303},  {54, 304}};
    // Numbers outside 0 to 39 are pulled to the nearest end, which keeps the lookup inside the
    // table.
    a = std::clamp(a, 0, 39);
    const int ox = ORT[a][0], oy = ORT[a][1];
    // The pair (0, 0) is the mark for no zone, used by attributes 7, 18 and 19. A real place must
    // therefore never be entered as (0, 0).
    if (ox == 0 && oy == 0) {
        // These skills work everywhere: nothing to point at.
        Leinwand l(2, 2);
        l.at(0, 0) = mit_alpha(akzent_hell, 0.8f);
        return l;
    }
    // The zone: a grid of lit pixels (keyed pictures cannot blend), denser to the middle,
    // with a ring where the skill counts most.
    const int breite = 100, hoehe = oy >= 300 ? 74 : 150;
    Leinwand l(breite, hoehe);
    // The centre moves with a % 3 to 38, 50 or 62, so neighbouring attributes get different zones.
    // With the side positions the picture edge cuts the ellipse.
    const float zx = breite / 2.0f + (a % 3 - 1) * 12.0f, zy = hoehe / 2.0f;
    const float rx = breite / 2.0f - 3, ry = hoehe / 2.0f - 3;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            // d is 0 at the centre and 1 on the rim of the ellipse, whatever its proportions.
            const float d = std::hypot((x - zx) / rx, (y - zy) / ry);
            // The chequer lights half of the pixels. Inside d < 0.5 the even columns are filled as
            // well, which raises it to three quarters, and the colour gets whiter towards the
            // centre.
            if (d < 1 && ((x + y) % 2 == 0 || (d < 0.5f && x % 2 == 0))) l.at(x, y) = mischen(akzent_hell, weiss, 0.3f * (1 - d));
        }
    l.ring(zx, zy, 7, 2.5f, gold);
    l.kreis(zx, zy, 2.5f, gold);
    return l;
}

Leinwand talente_gelernt(bool gross)
{
    // Two pixels larger on each side than the 36 and 66 pixel places, so the ring has to be placed
    // 2 up and 2 left of the place to surround it evenly.
    const int n = gross ? 70 : 40;
    Leinwand l(n, n);
    l.rahmen(0, 0, static_cast<float>(n), static_cast<float>(n), gross ? 10 : 7, gross ? 4 : 3, gold);
    l.rahmen(1, 1, n - 1.0f, n - 1.0f, gross ? 9 : 6, 1, mit_alpha(heller(gold, 0.5f), 0.8f));
    return l;
}

Leinwand talente_gesperrt(int groesse)
{
    const int n = groesse;
    Leinwand l(n, n);
    // Every other pixel darkened: a keyed picture cannot blend, so the veil is a fine grid.
    for (int y = 1; y < n - 1; ++y)
        for (int x = 1; x < n - 1; ++x)
            if ((x + y) % 2 == 0) l.at(x, y) = rgb(14, 18, 24);
    // A small padlock.
    const float c = n / 2.0f, s = n / 36.0f;
    // The shackle comes first: its ring reaches down to 2 units below the centre, and the body
    // painted next hides that lower part. s is 1 for a 36-pixel place and grows with it.
    l.ring(c, c - 3 * s, 5 * s, 2 * s, rgb(170, 176, 186));
    l.rundrechteck(c - 7 * s, c - 2 * s, c + 7 * s, c + 9 * s, 2 * s, rgb(170, 176, 186));
    return l;
}

// ---- the learned-attribute film -------------------------------------------------------

Leinwand gelernt_film_bild(int bild)
{
    const int w = GELERNT_BREITE, h = GELERNT_HOEHE;
    // The backdrop is painted on the first call only, and every frame draws on a copy of it. The
    // rays are 260 long, beyond the 199 pixels from the centre to a corner, so their ends stay out
    // of sight.
    static Leinwand grund = [] {
        Leinwand g(GELERNT_BREITE, GELERNT_HOEHE);
        g.fuellen(senkrecht(rgb(16, 24, 40), rgb(40, 56, 84), 0, GELERNT_HOEHE));
        for (int k = 0; k < 24; ++k) {
            const float wk = k * 2 * PI / 24;
            g.linie(GELERNT_BREITE / 2.0f, GELERNT_HOEHE / 2.0f, GELERNT_BREITE / 2.0f + 260 * std::cos(wk),
                    GELERNT_HOEHE / 2.0f + 260 * std::sin(wk), 10, mit_alpha(akzent, k % 2 ? 0.10f : 0.04f));
        }
        return g;
    }();
    Leinwand l = grund;
    const float cx = w / 2.0f, cy = h / 2.0f;
    bild = std::clamp(bild, 1, GELERNT_BILDER);
    if (bild <= GELERNT_OEFFNUNG) {
        // The opening: a ring of light closes in and a question mark waits in it.
        const float t = static_cast<float>(bild - 1) / (GELERNT_OEFFNUNG - 1);
        // The ring shrinks from radius 150 to 50 by t = 0.7 and then holds; at t = 0.35 it stands
        // at 100.
        const float r = 150 - 100 * glatt(0, 0.7f, t);
        l.ring(cx, cy, r, 4, mit_alpha(gold, 0.4f + 0.5f * t));
        for (int k = 0; k < 8; ++k) {
            const float wk = t * 6 * PI + k * PI / 4;
            l.kreis(cx + r * std::cos(wk), cy + r * std::sin(wk), 4, mit_alpha(weiss, 0.8f));
        }
        l.kreis(cx, cy, 30 * glatt(0.3f, 1.0f, t), mit_alpha(weiss, 0.18f));
        return l;
    }
    // A segment: the attribute's badge grows out of the light and settles, shining.
    const int a = std::clamp((bild - GELERNT_OEFFNUNG - 1) / GELERNT_SEGMENT, 0, 53);
    // Frame 126 is attribute 0 at t = 0 and frame 173 the same attribute at t = 1; frame 174
    // begins attribute 1. Dividing by one less than the segment length lets the last frame reach
    // exactly 1.
    const float t = static_cast<float>((bild - GELERNT_OEFFNUNG - 1) % GELERNT_SEGMENT) / (GELERNT_SEGMENT - 1);
    const float wachsen = glatt(0, 0.5f, t);
    // The badge is fetched again only when the attribute changes, once per 48 frames if they are
    // asked for in order. -1 matches no attribute, so the first segment frame fetches it.
    static int zuletzt = -1;
    static Leinwand abzeichen(64, 64);
    if (zuletzt != a) {
        abzeichen = attribut_bild(a, Attributgroesse::gross);
        zuletzt = a;
    }
    l.kreis(cx, cy, 50 + 40 * wachsen, mit_alpha(gold, 0.25f * wachsen));
    l.ring(cx, cy, 56 + 30 * wachsen, 3, mit_alpha(gold, 0.8f));
    // The badge at its size: drawn pixel by pixel scaled from the 64-pixel picture.
    const float groesse = 16 + 80 * wachsen;
    const float x0 = cx - groesse / 2, y0 = cy - groesse / 2;
    for (int y = 0; y < static_cast<int>(groesse); ++y)
        for (int x = 0; x < static_cast<int>(groesse); ++x) {
            // Takes the nearest source pixel: at size 96, x = 95 reads column 63; at size 16 every
            // fourth column is used. The limit of 63 guards against rounding past the edge.
            const Farbe& q = abzeichen.at(std::min(63, static_cast<int>(x * 64 / groesse)), std::min(63, static_cast<int>(y * 64 / groesse)));
            const int px = static_cast<int>(x0) + x, py = static_cast<int>(y0) + y;
            if (px < 0 || py < 0 || px >= w || py >= h || q.a <= 0) continue;
            // The badge's alpha serves only as the weight. Its colour goes in with alpha 1,
            // otherwise mischen would pull down the alpha of the frame as well.
            l.at(px, py) = mischen(l.at(px, py), Farbe{q.r, q.g, q.b, 1}, q.a);
        }
    // A glint runs across once the badge has settled.
    const float glanz = (t - 0.55f) / 0.45f;
    if (glanz > 0 && glanz < 1) {
        const float gx = x0 + groesse * glanz;
        l.linie(gx - 10, y0, gx + 10, y0 + groesse, 6, mit_alpha(weiss, 0.35f));
    }
    for (int k = 0; k < 6; ++k) {
        const float wk = k * PI / 3 + t * PI;
        // The sparks move from 70 to 120 pixels out while making half a turn, shrinking from
        // radius 4 to 1 and fading to nothing at the end of the segment.
        const float rr = 70 + 50 * t;
        l.kreis(cx + rr * std::cos(wk), cy + rr * std::sin(wk), 3 * (1 - t) + 1, mit_alpha(weiss, 0.7f * (1 - t)));
    }
    return l;
}

} // namespace datakit

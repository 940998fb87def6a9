// Manager portraits, trophies and crests: many variations of a few designs,
// each chosen by hashing its number so that the same number always draws the
// same picture.
#include "datakit/kunst.h"

#include "club/trikot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace datakit {

using namespace farbe;

namespace {

constexpr float PI = 3.14159265358979f;

// A repeatable sequence of choices: the same seed and the same order of calls give the same
// values. Each call moves the state on, so adding, removing or reordering a call changes the
// choices after it and with them the existing pictures. Append new choices behind the last one.
struct Wahl {
    uint32_t h;
    // The arithmetic is unsigned, so a large seed wraps around instead of overflowing, and seed 0
    // still starts from a mixed 12345.
    explicit Wahl(uint32_t seed) : h(mische_bits(seed * 2654435761U + 12345)) {}
    // The next choice of n, drawn from the hash.
    int von(int n)
    {
        // n is a divisor and must be at least 1. The remainder is taken unsigned before the cast,
        // so the result lies in 0 to n - 1 even when the top bit of h is set.
        h = mische_bits(h + 0x68E31DA4U);
        return static_cast<int>(h % static_cast<uint32_t>(n));
    }
};

// Averages a region test over 4 x 4 points of the pixel: smooth pattern edges.
Pinsel zweifarbig(std::function<bool(float, float)> zweite, Farbe a, Farbe b)
{
    // Captures the test and both colours by value, so the returned brush stays usable after this
    // call ends. The sample points lie at -0.375, -0.125, 0.125 and 0.375 around the given point
    // in both directions.
    return [=](float x, float y) {
        int n = 0;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                if (zweite(x - 0.5f + (i + 0.5f) / 4, y - 0.5f + (j + 0.5f) / 4)) ++n;
        // n runs from 0 to 16: 0 gives pure a, 16 pure b, and a pixel cut in half by an edge, with
        // n = 8, an even mix.
        return mischen(a, b, n / 16.0f);
    };
}

} // namespace

Leinwand manager_portrait(int n)
{
    const int W = 96, H = 104;
    Leinwand l(W, H);
    // Portraits, trophies and crests add different offsets to their number, so number 5 seeds 705
    // here, 3005 in pokal and 5 in wappen, and the three do not follow the same sequence.
    Wahl w(static_cast<uint32_t>(n) + 700);
    static const Farbe gruende[] = {rgb(58, 84, 112), rgb(62, 96, 88), rgb(92, 80, 98), rgb(96, 88, 70),
                                    rgb(70, 78, 90),  rgb(48, 92, 110)};
    Farbe grund = gruende[w.von(6)];
    l.fuellen([=](float x, float y) {
        // Distance from a bright spot at (48, 40), scaled per axis. The lower corners reach about
        // 1.05, which is why the mix factor is clamped.
        float d = std::hypot((x - 48) / 70, (y - 40) / 80);
        return mischen(heller(grund, 0.18f), dunkler(grund, 0.45f), std::clamp(d, 0.0f, 1.0f));
    });
    static const Farbe haut[] = {rgb(246, 214, 186), rgb(236, 194, 160), rgb(214, 166, 124),
                                 rgb(178, 124, 86),  rgb(140, 94, 64),   rgb(98, 66, 46)};
    static const Farbe haare[] = {rgb(30, 24, 20),    rgb(78, 52, 32),   rgb(150, 110, 60), rgb(200, 170, 110),
                                  rgb(150, 150, 152), rgb(220, 220, 224), rgb(140, 60, 30)};
    static const Farbe anzuege[] = {rgb(34, 40, 56), rgb(50, 52, 58), rgb(70, 56, 44), rgb(96, 100, 110),
                                    rgb(24, 70, 130), rgb(130, 30, 40), rgb(30, 90, 60)};
    Farbe h = haut[w.von(6)];
    Farbe hh = haare[w.von(7)];
    Farbe anzug = anzuege[w.von(7)];
    Farbe krawatte = rgb(150 + w.von(100), 40 + w.von(120), 40 + w.von(120));
    // One value in five gives the tracksuit; further down, one in four gives glasses.
    bool trainingsanzug = w.von(5) == 0;
    int frisur = w.von(6);
    bool brille = w.von(4) == 0;
    int bart = w.von(6); // 0 moustache, 1 full beard, else none
    // The half-axes come out as 18.5 to 21.5 and 23.5 to 25.5. Ears and hair are placed from them
    // and follow the head's size, while eyes, nose and mouth hang on kx and ky alone.
    float kopf_rx = 18.5f + w.von(4), kopf_ry = 23.5f + w.von(3);
    const float kx = 48, ky = 46;

    // Body: shoulders, collar, tie.
    l.form([=](float x, float y) { return sd_ellipse(x, y, 48, 122, 46, 40); },
           senkrecht(heller(anzug, 0.15f), dunkler(anzug, 0.3f), 82, 104), 0, 80, 96, 104);
    // The neck starts at y = 60. Even the smallest head, painted later, reaches down to 46 + 23.5
    // = 69.5, so no gap opens between them.
    l.rundrechteck(kx - 8, ky + 14, kx + 8, ky + 36, 4, dunkler(h, 0.15f));
    if (trainingsanzug) {
        l.polygon({38, 84, 48, 96, 58, 84, 56, 82, 48, 91, 40, 82}, weiss);
        l.linie(48, 95, 48, 104, 1.5f, mit_alpha(weiss, 0.7f));
    } else {
        // Shirt, tie, knot and lapel lines go down in this order because each overlaps the one
        // before.
        l.polygon({36, 82, 48, 104, 60, 82, 54, 80, 48, 86, 42, 80}, rgb(236, 238, 240));
        l.polygon({45.5f, 86, 50.5f, 86, 52, 104, 44, 104}, krawatte);
        l.polygon({45, 84, 51, 84, 50, 88, 46, 88}, dunkler(krawatte, 0.2f));
        l.linie(36, 82, 46, 104, 1.5f, dunkler(anzug, 0.4f));
        l.linie(60, 82, 50, 104, 1.5f, dunkler(anzug, 0.4f));
    }
    // Hair behind the head for long styles.
    if (frisur == 4) l.form([=](float x, float y) { return sd_ellipse(x, y, kx, ky - 2, kopf_rx + 4, kopf_ry + 3); },
                            dunkler(hh, 0.2f), 0, 0, 96, 90);
    // Ears, head with light from the upper left.
    l.form([=](float x, float y) { return sd_ellipse(x, y, kx - kopf_rx, ky + 2, 4, 6.5f); }, dunkler(h, 0.1f), 0, 0,
           96, 104);
    l.form([=](float x, float y) { return sd_ellipse(x, y, kx + kopf_rx, ky + 2, 4, 6.5f); }, dunkler(h, 0.1f), 0, 0,
           96, 104);
    l.form([=](float x, float y) { return sd_ellipse(x, y, kx, ky, kopf_rx, kopf_ry); },
           [=](float x, float y) {
               // Measures the position along a diagonal to the lower right: the centre gives 0.5,
               // the head's left edge 0.25 and its right edge 0.75, so the skin darkens away from
               // the light.
               float t = std::clamp(((x - kx) * 0.6f + (y - ky) * 0.4f) / (kopf_rx * 1.2f) * 0.5f + 0.5f, 0.0f, 1.0f);
               return mischen(heller(h, 0.08f), dunkler(h, 0.16f), t);
           },
           kx - kopf_rx - 1, ky - kopf_ry - 1, kx + kopf_rx + 1, ky + kopf_ry + 1);
    // Hair on top.
    float stirn = ky - kopf_ry * 0.45f;
    // The shapes are signed distances, negative inside: std::max of two keeps what lies in both,
    // and a negated one is cut away. y - stirn is negative above the hairline, so it trims a cap
    // to the forehead; with kopf_ry = 23.5 that line lies at about y = 35.4.
    switch (frisur) {
    case 0: // short
    // Style 4 shares the short top. Its length comes from the larger ellipse painted before ears
    // and head, of which just the edge stays visible.
    case 4:
        l.form([=](float x, float y) {
            return std::max(sd_ellipse(x, y, kx, ky - 3, kopf_rx + 1.5f, kopf_ry + 1), y - stirn);
        }, hh, 0, 0, 96, 60);
        break;
    case 1: // side parting
        // The hairline slants: 20 pixels left of the middle it lies at stirn + 5, 20 pixels right
        // of it at stirn - 1, so the hair hangs lower on the left of the picture.
        l.form([=](float x, float y) {
            float kappe = std::max(sd_ellipse(x, y, kx, ky - 3, kopf_rx + 2, kopf_ry + 1.5f), y - (stirn + 2 - (x - kx) * 0.15f));
            return kappe;
        }, hh, 0, 0, 96, 60);
        l.linie(kx - 8, ky - kopf_ry + 2, kx - 6, stirn, 1, dunkler(hh, 0.35f));
        break;
    case 2: // thinning: hair only at the sides
        // Cuts a smaller, higher ellipse out of the hair shape and keeps the remainder only
        // between y = 34 and y = 50, which leaves a strip on either side of a bare crown.
        l.form([=](float x, float y) {
            float seite = std::max(sd_ellipse(x, y, kx, ky - 2, kopf_rx + 1.5f, kopf_ry), -sd_ellipse(x, y, kx, ky - 7, kopf_rx - 3, kopf_ry - 2));
            return std::max(seite, std::max(y - (ky + 4), (ky - 12) - y));
        }, hh, 0, 0, 96, 70);
        break;
    case 3: // curls
        // Nine curls follow an arc from left to right; i = 4 gives a quarter turn and so the top
        // of the head. The cap painted afterwards fills the space beneath them.
        for (int i = 0; i < 9; ++i) {
            float a = PI * (0.05f + 0.9f * i / 8);
            l.kreis(kx - std::cos(a) * kopf_rx, ky - 6 - std::sin(a) * kopf_ry * 0.85f, 6.5f, hh);
        }
        l.form([=](float x, float y) { return std::max(sd_ellipse(x, y, kx, ky - 4, kopf_rx, kopf_ry), y - stirn); },
               hh, 0, 0, 96, 60);
        break;
    default: // crew cut
        // The hairline sits 2 pixels higher than for the short style, and the partly transparent
        // colour lets the skin show through.
        l.form([=](float x, float y) {
            return std::max(sd_ellipse(x, y, kx, ky - 2, kopf_rx + 0.5f, kopf_ry), y - (stirn - 2));
        }, mit_alpha(hh, 0.75f), 0, 0, 96, 60);
        break;
    }
    // Face: brows, eyes, nose, mouth.
    float ay = ky - 2;
    // Draws both sides from one mirrored offset, with eye centres at x = 40.5 and 55.5. The left
    // brow is level; the inner end of the right one sits half a pixel lower.
    for (float s : {-1.0f, 1.0f}) {
        float ax = kx + s * 7.5f;
        l.linie(ax - 4, ay - 5 - (s < 0 ? 0.5f : 0), ax + 4, ay - 5.5f, 1.6f, dunkler(hh, 0.3f));
        l.form([=](float x, float y) { return sd_ellipse(x, y, ax, ay, 3.2f, 2.0f); }, rgb(246, 246, 244), ax - 4,
               ay - 3, ax + 4, ay + 3);
        l.kreis(ax + 0.3f, ay + 0.2f, 1.5f, rgb(40, 36, 34));
        if (brille) l.ring(ax, ay, 5.2f, 1.1f, rgb(30, 30, 34));
    }
    // The lenses' inner edges lie at about 45.7 and 50.3, so a bridge from 45.5 to 50.5 touches
    // both.
    if (brille) l.linie(kx - 2.5f, ay - 0.5f, kx + 2.5f, ay - 0.5f, 1.1f, rgb(30, 30, 34));
    l.linie(kx + 0.5f, ay + 2, kx + 2, ay + 9, 1.3f, dunkler(h, 0.28f));
    l.linie(kx - 1, ay + 10, kx + 2.5f, ay + 10, 1.1f, dunkler(h, 0.25f));
    // Keeps the part of a slightly lowered head ellipse below y = 51. Beard and moustache come
    // before the mouth, which would otherwise be hidden.
    if (bart == 1) {
        l.form([=](float x, float y) {
            return std::max(sd_ellipse(x, y, kx, ky + 4, kopf_rx + 0.5f, kopf_ry + 0.5f), (ay + 7) - y);
        }, mit_alpha(hh, 0.9f), 0, 40, 96, 80);
    }
    if (bart == 0) l.rundrechteck(kx - 6, ay + 11, kx + 6, ay + 14, 1.5f, hh);
    // Taking the absolute distance to a circle and subtracting 0.7 gives an outline 1.4 thick.
    // Only its part below y = 58.5 is kept, a short arc at the circle's bottom, which is at y =
    // 60.
    l.form([=](float x, float y) {
        float bogen = std::fabs(sd_kreis(x, y, kx, ay + 9, 7)) - 0.7f;
        return std::max(bogen, (ay + 14.5f) - y);
    }, rgb(130, 60, 60), kx - 8, ay + 12, kx + 8, ay + 18);
    // A thin frame keeps the portrait tidy on every panel.
    l.rahmen(0, 0, W, H, 0, 1, mit_alpha(rgb(0, 0, 0), 0.55f));
    return l;
}

// The shapes are given in a 66 x 66 grid whatever the scale: massstab 2 makes a 132 x 132 canvas
// while the coordinates below stay the same.
Leinwand pokal(int n, int massstab)
{
    Leinwand l(66 * massstab, 66 * massstab);
    l.massstab(static_cast<float>(massstab));
    Wahl w(static_cast<uint32_t>(n) + 3000);
    // Shape and metal come straight from n, which has to be 0 or more; just the ribbon's colour is
    // hashed. n = 7 gives form 3 and metal 7 / 4 = 1. After twelve numbers the pairs repeat, so 12
    // can differ from 0 only in its ribbon.
    int form = n % 4;
    static const std::array<Farbe, 3> metalle = {rgb(226, 186, 80), rgb(196, 202, 210), rgb(196, 128, 74)};
    Farbe m = metalle[(n / 4) % 3];
    static const Farbe baender[] = {rgb(180, 40, 40), rgb(40, 90, 170), rgb(30, 130, 70), rgb(120, 50, 140),
                                    rgb(20, 20, 24),  rgb(200, 120, 30)};
    Farbe band = baender[w.von(6)];
    // The highlight lies at x = 28, left of the trophy's axis at 33, and the metal darkens to its
    // full shade 26 units to either side.
    Pinsel metall = [=](float x, float) {
        float t = std::fabs(x - 28) / 26;
        return mischen(heller(m, 0.45f), dunkler(m, 0.35f), std::clamp(t, 0.0f, 1.0f));
    };
    // Plinth.
    l.rundrechteck(16, 52, 50, 64, 2, senkrecht(rgb(80, 56, 40), rgb(46, 30, 20), 52, 64));
    l.rundrechteck(18, 56, 48, 60, 1, band);
    l.rundrechteck(20, 48, 46, 53, 2, metall);
    switch (form) {
    case 0: // cup with two handles
        // The handles go first so that the cup covers their inner halves.
        l.ring(14, 22, 8, 3, m);
        l.ring(52, 22, 8, 3, m);
        l.polygon({12, 6, 54, 6, 48, 30, 38, 38, 28, 38, 18, 30}, metall);
        l.rundrechteck(29, 37, 37, 48, 2, metall);
        l.form([](float x, float y) { return sd_ellipse(x, y, 33, 6, 21, 3); }, dunkler(m, 0.45f), 10, 2, 56, 10);
        break;
    case 1: // tall goblet
        l.form([](float x, float y) { return sd_ellipse(x, y, 33, 17, 15, 16); }, metall, 16, 0, 50, 34);
        l.form([](float x, float y) { return sd_ellipse(x, y, 33, 3.5f, 14, 2.5f); }, dunkler(m, 0.45f), 18, 0, 48, 7);
        // The stem starts at y = 30, inside the bowl that ends at 33, so the two join without a
        // gap.
        l.rundrechteck(30, 30, 36, 48, 2, metall);
        l.form([](float x, float y) { return sd_ellipse(x, y, 33, 40, 6, 3); }, heller(m, 0.2f), 26, 36, 40, 44);
        break;
    case 2: { // shield plate
        l.form([](float x, float y) { return sd_kreis(x, y, 33, 25, 22); }, metall, 10, 2, 56, 48);
        l.ring(33, 25, 18, 2, dunkler(m, 0.3f));
        l.ring(33, 25, 11, 1.5f, heller(m, 0.3f));
        l.kreis(33, 25, 5, band);
        break;
    }
    default: { // star on a column
        std::vector<float> stern;
        // Ten corners, 36 degrees apart, alternate between the outer and inner radius, starting at
        // the top with (33, 1). The lower notch ends at y = 21 + 8.5 = 29.5, where the column
        // takes over.
        for (int i = 0; i < 10; ++i) {
            float a = i * PI / 5, r = (i % 2) ? 8.5f : 20.0f;
            stern.push_back(33 + r * std::sin(a));
            stern.push_back(21 - r * std::cos(a));
        }
        l.polygon(stern, metall);
        l.polygon({26, 48, 40, 48, 36, 30, 30, 30}, metall);
        break;
    }
    }
    // A glint.
    l.linie(22, 12, 24, 24, 2, mit_alpha(weiss, 0.55f));
    l.matte(navy);
    return l;
}

Leinwand wappen(int n, int trikot)
{
    Leinwand l(66, 66);
    Wahl w(static_cast<uint32_t>(n));
    static const Farbe farben[] = {
        rgb(200, 30, 40),  rgb(20, 60, 150),  rgb(30, 130, 60), rgb(240, 200, 40), rgb(245, 245, 245),
        rgb(25, 25, 30),   rgb(110, 40, 130), rgb(120, 20, 40), rgb(90, 170, 230), rgb(240, 120, 30),
        rgb(0, 110, 110),  rgb(150, 150, 155)};
    // The second index is drawn from one fewer and shifted past the first, so the two differ: with
    // i1 = 4, a drawn 3 stays 3 and a drawn 4 becomes 5.
    int i1 = w.von(12), i2 = w.von(11);
    if (i2 >= i1) ++i2;
    Farbe a = farben[i1], b = farben[i2];
    auto hell = [](Farbe c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    // Holds a by reference and reads it when called, so a must have its final value before
    // kontrast is used, as in the shirt branch below. A bright a gets near black, a dark one near
    // white.
    const auto kontrast = [&] { return hell(a) > 0.5f ? rgb(25, 25, 30) : rgb(245, 245, 245); };
    // A negative trikot or a lookup that yields null keeps the hashed colours. Those were drawn in
    // either case, so shield, pattern and charge of a number are the same with and without a
    // shirt. The brightness test in the other branch is not applied to shirt colours.
    if (const Trikot_Struktur* t = trikot >= 0 ? Trikot_Get_TrikotStructure(trikot) : nullptr) {
        // A club's crest carries the colours its players wear at home: the shirt's body
        // colour and its trim, or its sleeves where the trim is the body's colour; a shirt
        // of one colour pairs it with white or black.
        const auto farbe = [](int32_t c) { return rgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
        // farbe reads red from the lowest byte, then green, then blue: 0x0000C8 becomes rgb(200,
        // 0, 0).
        a = farbe(t->farbe_1);
        const int32_t zweite = t->farbe_3 != t->farbe_1 ? t->farbe_3 : t->farbe_2;
        b = zweite != t->farbe_1 ? farbe(zweite) : kontrast();
    } else if (std::fabs(hell(a) - hell(b)) < 0.18f) {
        // Two colours too close in brightness read badly: pair the second with white or black.
        b = kontrast();
    }
    // Patterns and shields use every value drawn, the highest through default. Charges 5 and 6
    // have no case of their own and leave the field empty.
    int schild = w.von(7), muster = w.von(12), zeichen = w.von(7);
    if (n == 1000) { // the transfer market's plain crest
        a = rgb(120, 128, 140);
        b = rgb(230, 232, 236);
        schild = 0;
        muster = 0;
        zeichen = 3;
    }

    const float x0 = 6, y0 = 4, x1 = 60, y1 = 62, cx = 33;
    // The outline as a signed distance, negative inside. Shadow, border, field, rim and gloss are
    // all derived from it, so a new shield needs just one more case here.
    Abstand form;
    switch (schild) {
    case 0: // heater shield
        // std::min joins the two parts. They overlap between y = 30 and y = 40, which avoids a
        // seam where the straight sides turn into the point.
        form = [=](float x, float y) {
            float oben = sd_rundrechteck(x, y, x0, y0, x1, 40, 3);
            float unten = sd_polygon(x, y, {x0, 30, x1, 30, x1 - 3, 44, cx, y1, x0 + 3, 44});
            return std::min(oben, unten);
        };
        break;
    case 1: // round-bottomed
        // The ellipse's half-width of 27 equals cx - x0, so its sides continue those of the
        // rectangle, and 34 + 28 puts the bottom at y = 62.
        form = [=](float x, float y) {
            return std::min(sd_rundrechteck(x, y, x0, y0, x1, 34, 2), sd_ellipse(x, y, cx, 34, 27, 28) + 0.0f) ;
        };
        break;
    case 2: // roundel
        form = [=](float x, float y) { return sd_kreis(x, y, cx, 33, 28); };
        break;
    case 3: // oval
        form = [=](float x, float y) { return sd_ellipse(x, y, cx, 33, 23, 29); };
        break;
    case 4: // badge with concave top corners
        form = [=](float x, float y) {
            // Starts from a rounded rectangle and cuts a circle of radius 9 out of each upper
            // corner.
            float k = sd_rundrechteck(x, y, x0 + 2, y0, x1 - 2, y1, 6);
            return std::max(k, -std::min(sd_kreis(x, y, x0 + 2, y0, 9), sd_kreis(x, y, x1 - 2, y0, 9)));
        };
        break;
    case 5: // diamond
        form = [=](float x, float y) { return sd_polygon(x, y, {cx, 2, 62, 33, cx, 64, 4, 33}) - 0.0f; };
        break;
    default: // pointed shield with a flat top
        form = [=](float x, float y) { return sd_polygon(x, y, {x0, y0, x1, y0, x1, 36, cx, y1, x0, 36}); };
        break;
    }
    // Tells where the second colour goes: true paints b, false a. The tests need not respect the
    // shield's edge, because the field is painted through form.
    std::function<bool(float, float)> zweite;
    switch (muster) {
    case 0: zweite = [](float, float) { return false; }; break;
    case 1: zweite = [=](float x, float) { return x >= cx; }; break;
    case 2: zweite = [](float, float y) { return y >= 33; }; break;
    case 3: zweite = [](float x, float y) { return x - y > 0; }; break;
    // A V-shaped band 12 high: in the middle it spans y = 50 to 62, and 20 pixels to either side
    // it has risen by 18 to 32 to 44.
    case 4: zweite = [=](float x, float y) { return y > 50 - std::fabs(x - cx) * 0.9f && y < 62 - std::fabs(x - cx) * 0.9f; }; break;
    // Stripes 9 wide counted from the shield's left edge at x = 6; odd ones take b, so the first
    // of them covers 15 to 24.
    case 5: zweite = [](float x, float) { return static_cast<int>((x - 6) / 9) % 2 == 1; }; break;
    case 6: zweite = [](float, float y) { return static_cast<int>((y - 4) / 9.7f) % 2 == 1; }; break;
    // Quarters the field: exactly one condition holds at the upper right and the lower left, and
    // those take b.
    case 7: zweite = [=](float x, float y) { return (x >= cx) != (y >= 33); }; break;
    case 8: zweite = [=](float x, float y) { return std::fabs(x - cx) < 6 || std::fabs(y - 30) < 6; }; break;
    case 9: zweite = [=](float x, float y) { return std::fabs((x - cx) - (y - 33)) < 6 || std::fabs((x - cx) + (y - 33)) < 6; }; break;
    case 10: zweite = [](float, float y) { return y < 20; }; break;
    default: zweite = [](float x, float y) { return ((static_cast<int>(x / 11) + static_cast<int>(y / 11)) & 1) == 1; }; break;
    }
    // Outline, field, then a rim in the second colour when the field is plain.
    l.schatten(form, 1.5f, 2, 2, 0.6f, 0, 0, 66, 66);
    // Subtracting 1.5 from the distance grows the shape by that much, so a dark border remains
    // around the field painted over it.
    l.form([&](float x, float y) { return form(x, y) - 1.5f; }, rgb(16, 18, 24), 0, 0, 66, 66);
    l.form(form, zweifarbig(zweite, a, b), 0, 0, 66, 66);
    // A plain field shows no b, so a band of it is laid inside the edge: the expression is
    // negative only where the distance lies between -3.5 and 0.
    if (muster == 0)
        l.form([&](float x, float y) { float d = form(x, y); return std::max(d, -(d + 3.5f)); }, b, 0, 0, 66, 66);
    // The charge in the middle, in the colour that stands out most.
    Farbe z = hell(a) > 0.55f || hell(b) > 0.55f ? (hell(a) > hell(b) ? dunkler(b, 0.1f) : dunkler(a, 0.1f)) : rgb(250, 250, 250);
    if (muster == 0) z = b;
    float zy = 32;
    switch (zeichen) {
    case 0: {
        std::vector<float> stern;
        for (int i = 0; i < 10; ++i) {
            float ang = i * PI / 5, r = (i % 2) ? 5.0f : 12.0f;
            stern.push_back(cx + r * std::sin(ang));
            stern.push_back(zy - r * std::cos(ang));
        }
        l.polygon(stern, rgb(16, 18, 24));
        // The list holds x and y in turn, hence the step of 2. Shrinking the corners towards the
        // centre takes the tips from 12 to 9.84 and leaves the dark star underneath visible as an
        // outline.
        for (size_t k = 0; k < stern.size(); k += 2) {
            stern[k] = cx + (stern[k] - cx) * 0.82f;
            stern[k + 1] = zy + (stern[k + 1] - zy) * 0.82f;
        }
        l.polygon(stern, z);
        break;
    }
    case 1: // ball
        // The dark disc is 1 pixel larger than the ball and forms its outline.
        l.kreis(cx, zy, 12.5f, rgb(16, 18, 24));
        ball(l, cx, zy, 11.5f);
        break;
    case 2: // ring
        l.ring(cx, zy, 11, 5, rgb(16, 18, 24));
        l.ring(cx, zy, 10, 3, z);
        break;
    case 3: // tower
        l.polygon({cx - 9, zy + 10, cx + 9, zy + 10, cx + 7, zy - 4, cx - 7, zy - 4}, rgb(16, 18, 24));
        l.polygon({cx - 7.5f, zy + 9, cx + 7.5f, zy + 9, cx + 6, zy - 3, cx - 6, zy - 3}, z);
        // Three battlements, 4 wide at a pitch of 6, leave gaps of 2 and together span cx - 8 to
        // cx + 8.
        for (int k = 0; k < 3; ++k) l.rundrechteck(cx - 8 + k * 6, zy - 10, cx - 4 + k * 6, zy - 3, 0.5f, z);
        l.rundrechteck(cx - 2, zy + 2, cx + 2, zy + 9, 1.5f, rgb(16, 18, 24));
        break;
    case 4: // wave bar
        // The bar is 7 thick around a sine of height 3, so it reaches 6.5 from zy and fits the
        // drawing bounds of 8.
        l.form([=](float x, float y) { return std::fabs(y - zy - 3 * std::sin((x - cx) * 0.45f)) - 3.5f; }, z, 6, zy - 8, 60, zy + 8);
        break;
    default:
        break;
    }
    // A soft gloss over the upper half.
    l.form([&](float x, float y) { return std::max(form(x, y) + 3, y - 26); },
           [](float, float y) { return Farbe{1, 1, 1, 0.16f * (1 - y / 26)}; }, 0, 0, 66, 30);
    l.matte(navy);
    return l;
}

} // namespace datakit

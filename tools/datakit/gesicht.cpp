/*
 * Draws the layers of a player portrait, each on its own canvas of the same size: backdrop with
 * shirt, head, eyes, nose with mouth, hair and beard, plus masks for tinting the shirt. Shapes are
 * signed distances, negative inside, so max intersects two shapes, min joins them and max with a
 * negated distance cuts one out. The layers measure from KX, KY and KRY, which makes the parts
 * meet when stacked. A layer decodes its own variant number and isn't told about the others, so
 * hair and beard use fixed head outlines rather than the chosen one.
 */
#include "datakit/gesicht.h"

#include <algorithm>
#include <cmath>

namespace datakit {

namespace {

// The face's frame: every part is drawn for this head position.
constexpr float KX = 42.5f, KY = 43.0f, KRY = 27.0f;

// Picked by n % 6 in gesicht_kopf, so a new order changes the look of existing head numbers.
const Farbe HAUT[6] = {rgb(246, 214, 186), rgb(234, 192, 158), rgb(212, 164, 122),
                       rgb(176, 122, 84),  rgb(138, 92, 62),   rgb(96, 64, 44)};
const Farbe HAAR[6] = {rgb(26, 22, 20), rgb(66, 44, 28), rgb(118, 80, 46), rgb(204, 172, 112), rgb(160, 72, 34),
                       rgb(158, 158, 160)};

// Half-width of the head. gesicht_haare repeats the larger value as its own rx, so the two have to
// change together.
float kopf_rx(int form) { return form == 0 ? 19.5f : 21.5f; }

// The shirt: shoulders with the neck opening cut out; collar around the opening.
float sd_schultern(float x, float y) { return sd_ellipse(x, y, KX, 124, 46, 40); }
// Type 0 is an ellipse reaching down to y 88.5, otherwise a V with its tip at y 93. Shirt, collar,
// masks and neck all take the opening from here.
float sd_ausschnitt(int typ, float x, float y)
{
    if (typ == 0) return sd_ellipse(x, y, KX, 82, 10, 6.5f);
    return sd_polygon(x, y, {KX - 10, 80, KX + 10, 80, KX, 93});
}
float sd_hemd(int typ, float x, float y) { return std::max(sd_schultern(x, y), -sd_ausschnitt(typ, x, y)); }
// The absolute distance minus 2.2 leaves a band on both sides of the opening's edge. The max with
// the shoulders drops the part that would float above the shirt.
float sd_kragen(int typ, float x, float y)
{
    return std::max(std::fabs(sd_ausschnitt(typ, x, y)) - 2.2f, sd_schultern(x, y));
}
float sd_kopf(int form, float x, float y)
{
    // An egg: a little narrower at the chin.
    float rx = kopf_rx(form) * (y > KY ? 1.0f - (y - KY) / KRY * (form == 0 ? 0.22f : 0.12f) : 1.0f);
    return sd_ellipse(x, y, KX, KY, rx, KRY);
}

// Shades the skin as if lit from the upper left: t is 0.5 at the head's centre, smaller up and
// left, larger down and right. h is captured by value because the brush outlives this call.
Pinsel hautpinsel(Farbe h)
{
    return [h](float x, float y) {
        float t = std::clamp(((x - KX) * 0.7f + (y - KY) * 0.5f) / 30.0f * 0.5f + 0.5f, 0.0f, 1.0f);
        return mischen(heller(h, 0.07f), dunkler(h, 0.15f), t);
    };
}

} // namespace

Leinwand gesicht_basis(int typ)
{
    Leinwand l(GESICHT_B, GESICHT_H);
    Farbe oben = typ == 0 ? rgb(96, 112, 132) : rgb(104, 120, 110);
    l.fuellen([=](float x, float y) {
        float d = std::hypot((x - KX) / 60, (y - 40) / 70);
        return mischen(heller(oben, 0.15f), dunkler(oben, 0.35f), std::clamp(d, 0.0f, 1.0f));
    });
    // The shirt in greys: the game gives it the club's hue and keeps this shading.
    l.form([typ](float x, float y) { return sd_hemd(typ, x, y); },
           [](float x, float y) {
               // Darkens mainly away from the middle and slightly downwards: 0 at the top centre
               // of the shoulders, about 0.8 in the lower corners.
               float t = std::clamp((std::fabs(x - KX) / 44) * 0.7f + (y - 84) / 40 * 0.3f, 0.0f, 1.0f);
               return mischen(rgb(176, 176, 176), rgb(96, 96, 96), t);
           },
           0, 80, GESICHT_B, GESICHT_H);
    l.form([typ](float x, float y) { return sd_kragen(typ, x, y); }, rgb(214, 214, 214), 0, 74, GESICHT_B,
           GESICHT_H);
    // Shoulder seams.
    l.linie(14, 96, 24, 88, 1, mit_alpha(rgb(60, 60, 60), 0.5f));
    l.linie(71, 96, 61, 88, 1, mit_alpha(rgb(60, 60, 60), 0.5f));
    return l;
}

// Uses the same distance functions as gesicht_basis, so mask and picture stay aligned. The shirt
// mask cuts the collar out because sd_hemd still contains the outer half of the band, which both
// tints would otherwise claim.
Leinwand gesicht_maske(int typ, int farbe)
{
    Leinwand l(GESICHT_B, GESICHT_H);
    if (farbe == 0)
        l.form([typ](float x, float y) { return std::max(sd_hemd(typ, x, y), -sd_kragen(typ, x, y)); },
               rgb(255, 255, 255), 0, 70, GESICHT_B, GESICHT_H);
    else
        l.form([typ](float x, float y) { return sd_kragen(typ, x, y); }, rgb(255, 255, 255), 0, 70, GESICHT_B,
               GESICHT_H);
    return l;
}

// n must not be negative. n = 8 gives form 1 with skin tone 2, and from 12 on the pictures repeat.
// Neck and ears come first so that the head covers their inner edges.
Leinwand gesicht_kopf(int n)
{
    Leinwand l(GESICHT_B, GESICHT_H);
    const int form = (n / 6) % 2;
    const Farbe h = HAUT[n % 6];
    const float rx = kopf_rx(form);
    // Neck down into the shirt's opening (either type's), then ears and head.
    l.form([](float x, float y) {
        float hals = sd_rundrechteck(x, y, KX - 8, 56, KX + 8, 96, 3);
        // Skin shows above the shoulders or inside an opening. Joining both openings lets one head
        // picture serve either shirt.
        float sichtbar = std::min(-sd_schultern(x, y), std::min(sd_ausschnitt(0, x, y), sd_ausschnitt(1, x, y)));
        return std::max(hals, sichtbar);
    }, dunkler(h, 0.2f), 0, 50, GESICHT_B, GESICHT_H);
    for (float s : {-1.0f, 1.0f}) {
        // The ear's centre lies half a pixel outside the head, so about half of it stays visible
        // once the head is painted.
        float ox = KX + s * (rx + 0.5f);
        l.form([=](float x, float y) { return sd_ellipse(x, y, ox, KY + 3, 4, 7); }, dunkler(h, 0.1f), 0, 0,
               GESICHT_B, 70);
        l.form([=](float x, float y) { return sd_ellipse(x, y, ox + s * 0.8f, KY + 3, 1.6f, 4); },
               mit_alpha(dunkler(h, 0.35f), 0.6f), 0, 0, GESICHT_B, 70);
    }
    l.form([form](float x, float y) { return sd_kopf(form, x, y); }, hautpinsel(h), 0, 0, GESICHT_B, 75);
    // A shadow under the chin on the neck.
    l.form([form](float x, float y) {
        // Subtracting the head keeps this shade off the chin, although it is painted after the
        // face.
        return std::max(sd_rundrechteck(x, y, KX - 8, KY + KRY - 3, KX + 8, KY + KRY + 4, 3), -sd_kopf(form, x, y));
    }, mit_alpha(rgb(0, 0, 0), 0.18f), 0, 60, GESICHT_B, 80);
    return l;
}

Leinwand gesicht_augen(int n)
{
    Leinwand l(GESICHT_B, GESICHT_H);
    const int form = n % 5, braue = (n / 5) % 6;
    static const Farbe iris[5] = {rgb(92, 60, 34), rgb(70, 110, 160), rgb(80, 120, 80), rgb(110, 116, 120),
                                  rgb(46, 32, 24)};
    // With the brow fixed, the five eye shapes get five different colours, since steps of 3 modulo
    // 5 reach every index. n = 7 has brow 1, so (21 + 1) % 5 = 2 selects the green.
    const Farbe ir = iris[(n * 3 + braue) % 5];
    float abstand = form == 2 ? 9.0f : (form == 3 ? 7.0f : 8.0f);
    float rx = form == 1 ? 3.6f : 3.2f, ry = form == 1 ? 1.7f : (form == 4 ? 1.8f : 2.2f);
    const float ay = KY - 1;
    for (float s : {-1.0f, 1.0f}) {
        float ax = KX + s * abstand;
        l.form([=](float x, float y) { return sd_ellipse(x, y, ax, ay, rx, ry); }, rgb(244, 242, 238), ax - 5, ay - 4,
               ax + 5, ay + 4);
        // The clip with the eye's ellipse matters for the flat shapes: the iris reaches 1.9 below
        // ay, while form 1 opens only 1.7.
        l.form([=](float x, float y) { return std::max(sd_kreis(x, y, ax, ay + 0.2f, 1.7f), sd_ellipse(x, y, ax, ay, rx, ry)); },
               ir, ax - 3, ay - 3, ax + 3, ay + 3);
        l.kreis(ax, ay + 0.2f, 0.8f, rgb(16, 14, 12));
        // Offset to the left in both eyes instead of mirrored by s, which matches the light in
        // hautpinsel.
        l.kreis(ax - 0.6f, ay - 0.5f, 0.45f, rgb(255, 255, 255, 0.9f));
        // Upper lid line.
        l.form([=](float x, float y) {
            float e = sd_ellipse(x, y, ax, ay, rx, ry);
            // The first term is a thin outline of the eye, the second removes its lower half.
            return std::max(std::fabs(e) - 0.45f, y - ay);
        }, mit_alpha(rgb(40, 28, 22), form == 4 ? 0.9f : 0.7f), ax - 5, ay - 4, ax + 5, ay + 1);
        // Brow.
        float bw = braue == 1 || braue == 5 ? 1.9f : 1.2f;
        // s points away from the nose, so innen is the end near the nose on both sides. Brow 4
        // runs from ay - 6 to ay - 4.2 and so slopes down outwards.
        float innen = ax - s * 3.8f, aussen = ax + s * 4.2f;
        float hi = ay - 5.0f, ho = ay - (braue == 2 ? 6.2f : (braue == 4 ? 4.2f : 5.2f));
        if (braue == 4) hi = ay - 6.0f;
        Farbe bc = mit_alpha(rgb(44, 32, 24), braue == 0 ? 0.6f : 0.8f);
        if (braue == 2)
            l.form([=](float x, float y) {
                // An arc of a circle with radius 8 whose top is at ay - 5.5. Beyond 4.2 pixels
                // from the middle the last term grows by 4 per pixel and uses up the
                // half-thickness of 0.6 within 0.15 pixels, which ends the brow. The box keeps out
                // the circle's lower side.
                return std::fabs(sd_kreis(x, y, ax, ay + 2.5f, 8.0f)) - bw / 2 + std::max(0.0f, std::fabs(x - ax) - 4.2f) * 4;
            }, bc, ax - 6, ay - 10, ax + 6, ay - 2);
        else
            l.linie(innen, hi, aussen, ho, bw, bc);
    }
    return l;
}

Leinwand gesicht_nase_mund(int n)
{
    Leinwand l(GESICHT_B, GESICHT_H);
    const int nase = n % 5, mund = (n / 5) % 6;
    Farbe schatten = mit_alpha(rgb(60, 30, 20), 0.35f);
    float ny = KY + 9 + (nase == 1 ? 1.5f : 0.0f);
    float nb = nase == 2 ? 4.0f : (nase == 4 ? 2.4f : 3.0f);
    // The bridge's shadow on one side and the nostrils.
    l.linie(KX + 1.2f, KY + 1, KX + 1.8f + (nase == 3 ? 1.2f : 0), ny - 1.5f, 1.1f, mit_alpha(rgb(60, 30, 20), 0.22f));
    // The tip of the nose is an ellipse outline without the part above ny - 0.2.
    l.form([=](float x, float y) { return std::max(std::fabs(sd_ellipse(x, y, KX, ny, nb, 2.0f)) - 0.5f, (ny - 0.2f) - y); },
           schatten, KX - 6, ny - 3, KX + 6, ny + 3);
    for (float s : {-1.0f, 1.0f}) l.kreis(KX + s * 1.5f, ny + 0.6f, 0.7f, mit_alpha(rgb(50, 24, 16), 0.4f));
    // Mouth.
    float my = KY + 16;
    Farbe lippe = mit_alpha(rgb(120, 50, 46), 0.55f), linie = mit_alpha(rgb(70, 24, 20), 0.75f);
    float mb = mund == 2 ? 6.5f : (mund == 3 ? 4.2f : 5.2f);
    // The fuller lip has to be painted before the mouth line, which would otherwise vanish under
    // it.
    if (mund == 4) l.form([=](float x, float y) { return sd_ellipse(x, y, KX, my + 0.8f, mb, 2.2f); }, lippe, KX - 8, my - 3, KX + 8, my + 4);
    float bogen = mund == 1 ? 1.4f : (mund == 2 ? 2.2f : (mund == 5 ? -1.0f : 0.2f));
    l.form([=](float x, float y) {
        float t = (x - KX) / mb;
        // Equals my - bogen * t * t, so the middle stays at my and the corners move. Mouth 2 lifts
        // them by 2.2 into a smile, mouth 5 with -1 lets them hang by one pixel.
        float mitte = my + bogen * (1 - t * t) - bogen;
        return std::max(std::fabs(y - mitte) - 0.55f, std::fabs(x - KX) - mb);
    }, linie, KX - 8, my - 4, KX + 8, my + 4);
    // The shadow under the lower lip.
    l.form([=](float x, float y) { return sd_ellipse(x, y, KX, my + 3.2f, 2.6f, 0.9f); }, mit_alpha(rgb(60, 30, 20), 0.18f),
           KX - 4, my + 1, KX + 4, my + 5);
    return l;
}

Leinwand gesicht_haare(int n)
{
    Leinwand l(GESICHT_B, GESICHT_H);
    // These numbers must leave before the switch: 60 / 6 is 10 and would end in the fringe of the
    // default case. Everything above 60 counts as bald.
    if (n >= 60) {
        if (n == 60) // shaved: a shadow of stubble over the scalp
            l.form([](float x, float y) { return std::max(sd_kopf(0, x, y) + 0.5f, y - (KY - 12)); },
                   mit_alpha(rgb(40, 32, 28), 0.35f), 0, 0, GESICHT_B, 40);
        else // bald: a sheen on the crown
            l.form([](float x, float y) { return sd_ellipse(x, y, KX - 5, KY - 20, 7, 3.5f); },
                   mit_alpha(rgb(255, 255, 255), 0.28f), 0, 0, GESICHT_B, 40);
        return l;
    }
    const int stil = n / 6;
    const Farbe h = HAAR[n % 6];
    const float rx = 21.5f;
    Pinsel haar = [h](float x, float y) {
        // Sampling faster across than down stretches the noise into vertical strands. The term
        // with y darkens the hair downwards.
        float s = rauschen_glatt(x * 0.9f, y * 0.25f, 77) * 0.25f;
        return mischen(heller(h, 0.12f), dunkler(h, 0.25f), std::clamp(s + (y / 40) * 0.5f, 0.0f, 1.0f));
    };
    // Paints a cap that stands dicke off the skull. Its hairline falls in a straight line from
    // stirn in the middle to seiten_bis at the sides: for style 0 that is y 28, then 33.5 halfway
    // out and 39 at rx.
    auto kappe = [&](float stirn, float dicke, float seiten_bis) {
        l.form([=](float x, float y) {
            float aussen = sd_ellipse(x, y, KX, KY - 2, rx + dicke, KRY + dicke);
            float unten = y - (stirn + std::fabs(x - KX) * (seiten_bis - stirn) / rx);
            return std::max(aussen, unten);
        }, haar, 0, 0, GESICHT_B, 70);
    };
    switch (stil) {
    case 0: kappe(KY - 15, 1.5f, KY - 4); break;                      // short crop
    case 1:                                                            // side parting
        kappe(KY - 14, 2.2f, KY - 3);
        l.linie(KX - 7, KY - 28, KX - 5, KY - 19, 1, mit_alpha(dunkler(h, 0.5f), 0.7f));
        l.form([](float x, float y) { return sd_ellipse(x, y, KX + 6, KY - 17, 13, 4); }, haar, 0, 0, GESICHT_B, 40);
        break;
    case 2:                                                            // curls
        for (int i = 0; i < 11; ++i) {
            // The angle runs from almost 0 to almost pi, so the curls go from the left side over
            // the crown, where i = 5 lies at y 12, to the right. The cap painted afterwards closes
            // the inside of the ring.
            float a = 3.14159f * (0.02f + 0.96f * i / 10);
            l.kreis(KX - std::cos(a) * (rx + 1), KY - 5 - std::sin(a) * (KRY - 1), 5.5f, mischen(h, dunkler(h, 0.3f), (i % 2) * 0.5f));
        }
        kappe(KY - 14, 1, KY - 6);
        break;
    case 3: // buzz cut: the scalp shows through
        // Follows the head outline, pulled in by 0.3, instead of kappe, so this cut adds no
        // volume.
        l.form([](float x, float y) { return std::max(sd_kopf(1, x, y) + 0.3f, y - (KY - 13 + std::fabs(x - KX) * 0.45f)); },
               mit_alpha(h, 0.75f), 0, 0, GESICHT_B, 50);
        break;
    case 4:                                                            // long, over the ears
        l.form([](float x, float y) {
            float aussen = sd_ellipse(x, y, KX, KY + 2, 26, 32);
            // The face opening exists only below KY - 12, so hair stays closed above y 31 and
            // hangs beside the face down to y 65.
            return std::max(std::max(aussen, y - (KY + 22)), -std::max(sd_ellipse(x, y, KX, KY + 6, 17, 30), (KY - 12) - y));
        }, haar, 0, 0, GESICHT_B, 75);
        break;
    case 5:                                                            // receding
        l.form([](float x, float y) {
            // A shell between two ellipses. The next line keeps it between y 25 and 46, which
            // leaves hair at the sides and bares the forehead.
            float seite = std::max(sd_ellipse(x, y, KX, KY - 2, 23, 28), -sd_ellipse(x, y, KX, KY - 9, 17, 24));
            return std::max(seite, std::max(y - (KY + 3), (KY - 18) - y));
        }, haar, 0, 0, GESICHT_B, 60);
        l.form([](float x, float y) { return sd_ellipse(x, y, KX, KY - 26, 6, 2.5f); }, mit_alpha(h, 0.6f), 0, 0, GESICHT_B, 30);
        break;
    case 6: {                                                          // spikes
        kappe(KY - 16, 1, KY - 5);
        std::vector<float> zacken;
        // Nine points 4.5 apart: even ones are valleys at y 19, odd ones are tips at y 9 and 11 in
        // turn. The two points added after the loop close the shape along y 27, on the cap.
        for (int i = 0; i <= 8; ++i) {
            float x = KX - 18 + i * 4.5f;
            zacken.push_back(x);
            zacken.push_back(i % 2 ? KY - 32 - (i % 4 == 1 ? 2 : 0) : KY - 24);
        }
        zacken.insert(zacken.end(), {KX + 18, KY - 16, KX - 18, KY - 16});
        l.polygon(zacken, haar);
        break;
    }
    case 7:                                                            // slicked back
        kappe(KY - 17, 1.2f, KY - 6);
        for (int i = -2; i <= 2; ++i)
            l.linie(KX + i * 5, KY - 26, KX + i * 6, KY - 17, 0.8f, mit_alpha(heller(h, 0.35f), 0.5f));
        break;
    case 8: // a big round crown of hair
        l.form([](float x, float y) {
            // Cut like the long hair, with the face opening starting at y 29.
            return std::max(sd_ellipse(x, y, KX, KY - 10, 28, 24), -std::max(sd_ellipse(x, y, KX, KY + 4, 20, 26), (KY - 14) - y));
        }, haar, 0, 0, GESICHT_B, 60);
        break;
    default: // fringe
        kappe(KY - 12, 1.8f, KY - 4);
        l.form([](float x, float y) { return sd_polygon(x, y, {KX - 17, KY - 20, KX + 17, KY - 20, KX + 12, KY - 10, KX - 4, KY - 12, KX - 14, KY - 9}); },
               haar, 0, 0, GESICHT_B, 50);
        break;
    }
    return l;
}

Leinwand gesicht_bart(int n)
{
    Leinwand l(GESICHT_B, GESICHT_H);
    const float my = KY + 16;
    // A shade over the jaw that fades in from the cheeks down, without an edge.
    auto kieferschatten = [&](Farbe c, float a, float ab) {
        l.form([](float x, float y) { return sd_kopf(1, x, y) + 0.5f; },
               [=](float, float y) {
                   // Smoothstep below ab: nothing at ab, half of a at ab + 6, all of it from ab +
                   // 12 on.
                   float t = std::clamp((y - ab) / 12.0f, 0.0f, 1.0f);
                   return mit_alpha(c, a * t * t * (3 - 2 * t));
               },
               0, 40, GESICHT_B, 75);
    };
    if (n < 12) {
        // Clean-shaven: only the soft shade of the jaw, stronger or weaker.
        kieferschatten(rgb(80, 50, 40), 0.05f + 0.012f * n, KY + 8);
        return l;
    }
    static const Farbe bart[4] = {rgb(30, 24, 20), rgb(80, 54, 32), rgb(150, 90, 44), rgb(150, 150, 150)};
    // Needs no subtraction because 12 is a multiple of 4. n = 17 takes colour 1 and style (17 -
    // 12) / 4 = 1, a brown moustache. Numbers from 28 up all get the chin strap.
    const Farbe b = bart[n % 4];
    const int art = (n - 12) / 4; // 0 stubble, 1 moustache, 2 goatee, 3 full beard, 4 chin strap
    auto kinn = [](float x, float y) { return sd_kopf(1, x, y) + 0.4f; };
    switch (art) {
    case 0: // stubble: always darker than the skin under it
        kieferschatten(dunkler(b, 0.45f), 0.4f, KY + 6);
        break;
    case 1:
        l.form([=](float x, float y) { return sd_polygon(x, y, {KX - 6.5f, my - 0.5f, KX - 4, my - 3.2f, KX + 4, my - 3.2f, KX + 6.5f, my - 0.5f, KX, my - 1.6f}); },
               mit_alpha(b, 0.9f), KX - 8, my - 5, KX + 8, my + 1);
        break;
    case 2:
        // A chin beard from under the lip down to the jaw.
        l.form([=](float x, float y) { return std::max(sd_ellipse(x, y, KX, my + 8, 6.5f, 6.5f), std::max(kinn(x, y), (my + 2.8f) - y)); },
               mit_alpha(b, 0.85f), KX - 8, my + 1, KX + 8, my + 16);
        l.form([=](float x, float y) { return sd_polygon(x, y, {KX - 6, my - 0.5f, KX - 4, my - 3, KX + 4, my - 3, KX + 6, my - 0.5f, KX, my - 1.5f}); },
               mit_alpha(b, 0.85f), KX - 8, my - 5, KX + 8, my + 1);
        break;
    case 3:
        l.form([=](float x, float y) {
            // Reaches about 0.8 beyond the head outline to give the beard volume and starts at y
            // 49. The next line leaves the mouth open.
            float bart_flaeche = std::max(kinn(x, y) - 1.2f, (KY + 6) - y);
            return std::max(bart_flaeche, -sd_ellipse(x, y, KX, my + 0.3f, 5.5f, 1.8f));
        }, mit_alpha(b, 0.9f), 0, 45, GESICHT_B, 75);
        break;
    default:
        // Inside the jaw but no deeper than about 3 pixels, which leaves a strip along its edge
        // from y 51 down.
        l.form([=](float x, float y) { return std::max(std::max(kinn(x, y), -(kinn(x, y) + 3.0f)), (KY + 8) - y); }, mit_alpha(b, 0.85f),
               0, 45, GESICHT_B, 75);
        break;
    }
    return l;
}

} // namespace datakit

/*
 * Paints the pictures of the game's frame by layering simple shapes on a canvas, where later
 * shapes cover earlier ones, so the order of the draw calls is the stacking order. Functions that
 * return a Leinwand build one finished picture from their arguments; tafel, ball and symbol
 * instead paint onto a canvas the caller already holds. Panels get their body from tafel and most
 * buttons start from knopf, to which the callers add an arrow or a symbol. Shapes passed as
 * functions are signed distances, negative inside, so std::max intersects two shapes and a minus
 * sign turns one inside out. Nothing is kept between calls.
 */
#include "datakit/kunst.h"

#include <algorithm>
#include <cmath>

namespace datakit {

using namespace farbe;

namespace {

constexpr float PI = 3.14159265358979f;

} // namespace

// Builds the panel from nested rounded rectangles: a dark one at full size, then the gradient body
// one pixel further in. The radius shrinks with each inset so that the corners stay concentric.
// The callers here pass radii from 6 to 10, which keeps r - 2 positive.
void tafel(Leinwand& l, float x0, float y0, float x1, float y1, float r, Farbe oben, Farbe unten)
{
    l.rundrechteck(x0, y0, x1, y1, r, rgb(6, 10, 16));
    l.rundrechteck(x0 + 1, y0 + 1, x1 - 1, y1 - 1, r - 1, senkrecht(oben, unten, y0, y1));
    l.form(
        [=](float x, float y) {
            // Keeps what lies inside the body a but outside the smaller shape b. Both end at y1 -
            // 1, so the light edge vanishes at the bottom. For a panel from y 0 to 62, a begins at
            // 1 and b at 2.2, which leaves a strip 1.2 pixels high along the top and 1 pixel wide
            // at the sides.
            float a = sd_rundrechteck(x, y, x0 + 1, y0 + 1, x1 - 1, y1 - 1, r - 1);
            float b = sd_rundrechteck(x, y, x0 + 2, y0 + 2.2f, x1 - 2, y1 - 1, r - 2);
            return std::max(a, -b);
        },
        mit_alpha(kante_hell, 0.55f), x0, y0, x1, y1);
}

// The state changes the colours, the gloss and the side of the bevel, never the outline, so
// pictures of the same size and radius can replace each other without a jump.
Leinwand knopf(int w, int h, Knopfzustand z, Farbe basis, float radius)
{
    Leinwand l(w, h);
    float W = static_cast<float>(w), H = static_cast<float>(h);
    Farbe oben = heller(basis, 0.28f), unten = dunkler(basis, 0.25f);
    Farbe licht = mit_alpha(heller(basis, 0.6f), 0.8f);
    if (z == Knopfzustand::gedrueckt) {
        // The top is darkened more than the bottom, which turns the gradient round and makes the
        // face look sunk in. licht becomes a dark tone here, so the line near the lower edge is
        // darker than the face.
        oben = dunkler(basis, 0.35f);
        unten = dunkler(basis, 0.05f);
        licht = mit_alpha(dunkler(basis, 0.6f), 0.7f);
    } else if (z == Knopfzustand::gesperrt) {
        // The mean of the three channels removes the hue: the accent (32, 136, 146) becomes a grey
        // of about 105. Mixing half of a fixed slate tone into it then brings disabled buttons of
        // different base colours close together.
        float g = (basis.r + basis.g + basis.b) / 3;
        Farbe grau{g, g, g, 1};
        oben = mischen(heller(grau, 0.1f), rgb(60, 66, 74), 0.5f);
        unten = mischen(dunkler(grau, 0.2f), rgb(40, 44, 50), 0.5f);
        licht = mit_alpha(rgb(120, 124, 130), 0.4f);
    }
    l.rundrechteck(0, 0, W, H, radius, rgb(4, 8, 12));
    l.rundrechteck(1, 1, W - 1, H - 1, radius - 1, senkrecht(oben, unten, 1, H - 1));
    // Gloss on the upper half of a raised button.
    if (z == Knopfzustand::normal)
        l.rundrechteck(2, 2, W - 2, H * 0.48f, radius - 2, mit_alpha(weiss, 0.10f));
    // The bevel: a light line along the top (bottom when pressed).
    float y = z == Knopfzustand::gedrueckt ? H - 2.5f : 1.5f;
    // The line is one pixel wide and centred on a half coordinate, so at y = 1.5 it covers exactly
    // the row from 1 to 2 instead of smearing over two rows. It starts and ends one radius in,
    // clear of the rounded corners.
    l.linie(radius, y, W - radius, y, 1.0f, licht);
    return l;
}

// Variant 0 gets the header band, any other value the pitch with floodlights. Two independent
// choices make up the start pictures: 2 and 4 take the violet sky, and values above 2 the bluish
// grass. Variant 3 therefore has the blue sky of 1 with the grass of 4.
Leinwand hintergrund(int variante)
{
    Leinwand l(800, 600);
    Farbe oben = navy, unten = rgb(26, 40, 58);
    Farbe linie = akzent;
    if (variante == 2 || variante == 4) {
        oben = rgb(22, 26, 40);
        unten = rgb(40, 42, 62);
        linie = rgb(150, 120, 190);
    }
    l.fuellen(senkrecht(oben, unten, 0, 600));
    // Wide, faint bands like a mown pitch seen from far above.
    l.form([](float, float) { return -1.0f; },
           [](float x, float y) {
               // The shape covers the whole rectangle, so the stripes come from this brush alone.
               // Bands are 80 pixels wide and lean left by 0.35 pixels per row; the odd ones get a
               // 2.5 % white veil. At y = 78, x = 0 gives 27.3 / 80, band 0 and clear, while x =
               // 60 gives 87.3 / 80, band 1 and lit.
               int band = static_cast<int>((x + y * 0.35f) / 80.0f);
               return Farbe{1, 1, 1, (band & 1) ? 0.025f : 0.0f};
           },
           0, 78, 800, 566);
    if (variante == 0) {
        // Header band for the two clubs of the next match.
        l.rundrechteck(0, 0, 800, 76, 0, senkrecht(rgb(10, 16, 26), rgb(22, 32, 48), 0, 76));
        l.linie(0, 76.5f, 800, 76.5f, 1.0f, mit_alpha(linie, 0.9f));
        l.linie(0, 78, 800, 78, 1.0f, mit_alpha(rgb(0, 0, 0), 0.5f));
        // Soft plates behind the crests and the club names.
        for (float cx : {312.0f, 591.0f}) l.rundrechteck(cx - 38, 2, cx + 38, 74, 8, mit_alpha(weiss, 0.04f));
    } else {
        // A start picture: a pitch in perspective under a night sky.
        Farbe gras = variante <= 2 ? rasen : rgb(44, 86, 70);
        // Corners as x, y pairs: the far edge is 460 wide at y = 300, the near edge 780 wide at y
        // = 560. The chalk lines below repeat these numbers, so a change here must be made there
        // too.
        std::vector<float> feld = {170, 300, 630, 300, 790, 560, 10, 560};
        l.polygon(feld, senkrecht(dunkler(gras, 0.45f), gras, 300, 560));
        Farbe kreide = mit_alpha(weiss, 0.55f);
        l.linie(170, 300, 630, 300, 1.5f, kreide);
        l.linie(630, 300, 790, 560, 1.5f, kreide);
        l.linie(790, 560, 10, 560, 1.5f, kreide);
        l.linie(10, 560, 170, 300, 1.5f, kreide);
        l.linie(400, 300, 400, 560, 1.5f, kreide);
        // Taking the absolute distance and subtracting 0.8 turns the filled ellipse into an
        // outline about 1.6 pixels thick. The circle is drawn 90 by 34 to lie flat in the
        // perspective, and the box leaves room around it.
        l.form([](float x, float y) { return std::fabs(sd_ellipse(x, y, 400, 415, 90, 34)) - 0.8f; }, kreide, 300,
               370, 500, 460);
        // Floodlights.
        for (float x : {90.0f, 710.0f}) {
            l.linie(x, 120, x, 300, 3, rgb(30, 36, 46));
            l.rundrechteck(x - 22, 104, x + 22, 124, 3, rgb(40, 46, 58));
            for (int i = 0; i < 4; ++i) l.kreis(x - 15 + i * 10, 114, 3.5f, rgb(250, 246, 220));
            l.form([=](float px, float py) { return sd_kreis(px, py, x, 114, 1) - 60; },
                   [=](float px, float py) {
                       // The glow fades with the square of the remaining distance: alpha is 0.16
                       // at the lamp, 0.04 at 30 pixels and 0 at 60, so it has no visible rim
                       // where the shape ends.
                       float d = std::hypot(px - x, py - 114) / 60;
                       return Farbe{1, 0.97f, 0.85f, 0.16f * (1 - d) * (1 - d)};
                   },
                   x - 60, 54, x + 60, 174);
        }
        l.linie(0, 566.5f, 800, 566.5f, 1.0f, mit_alpha(linie, 0.9f));
    }
    // Bottom bar that carries the menu buttons and the continue button.
    l.rundrechteck(0, 566, 800, 600, 0, senkrecht(rgb(20, 30, 46), rgb(8, 12, 20), 566, 600));
    l.linie(0, 566.5f, 800, 566.5f, 1.0f, mit_alpha(linie, 0.8f));
    return l;
}

Leinwand abdunkler()
{
    Leinwand l(800, 600);
    l.fuellen([](float x, float y) {
        // Dividing by half the width and half the height makes the darkening follow the screen's
        // shape. The middle of each edge has d = 1 and a mix of 0.8; a corner has d of about 1.41,
        // which gives 1.13 and is clamped to the darkest tone.
        float d = std::hypot((x - 400) / 400, (y - 300) / 300);
        return mischen(rgb(14, 20, 30), rgb(4, 6, 10), std::clamp(d * 0.8f, 0.0f, 1.0f));
    });
    return l;
}

// A stylised ball: white with a pentagon pattern.
void ball(Leinwand& l, float cx, float cy, float r, float drehung)
{
    // The shadow goes down first, shifted to the lower right, so that the ball leaves only a
    // sliver of it visible.
    l.kreis(cx + r * 0.12f, cy + r * 0.14f, r, mit_alpha(rgb(0, 0, 0), 0.35f));
    l.form([=](float x, float y) { return sd_kreis(x, y, cx, cy, r); },
           [=](float x, float y) {
               // Light comes from the upper left: the centre and everything towards that side
               // clamp to full white, while the lower right rim falls to 1 - 1.41 / 2.2, about
               // 0.36. The turning angle plays no part, so the light stays put while the pattern
               // rolls.
               float s = std::clamp(1 - ((x - cx) + (y - cy)) / (2.2f * r), 0.0f, 1.0f);
               return mischen(rgb(150, 156, 164), weiss, s);
           },
           cx - r, cy - r, cx + r, cy + r);
    // Returns five corners as a flat x, y list. Angle 0 points up and grows clockwise, since y
    // runs downwards. The parameter drehung hides the one of ball, so each patch can have its own
    // angle.
    auto fuenfeck = [&](float mx, float my, float rr, float drehung) {
        std::vector<float> p;
        for (int i = 0; i < 5; ++i) {
            float a = drehung + i * 2 * PI / 5;
            p.push_back(mx + rr * std::sin(a));
            p.push_back(my - rr * std::cos(a));
        }
        return p;
    };
    Farbe schwarz = rgb(28, 32, 40);
    l.polygon(fuenfeck(cx, cy, r * 0.36f, drehung), schwarz);
    for (int i = 0; i < 5; ++i) {
        // The extra PI / 5 (36 degrees) places the outer patches opposite the sides of the central
        // pentagon, not its corners. Turning each by a + PI points one of its corners at the
        // ball's centre.
        float a = i * 2 * PI / 5 + PI / 5 + drehung;
        float mx = cx + r * 0.86f * std::sin(a), my = cy - r * 0.86f * std::cos(a);
        auto p = fuenfeck(mx, my, r * 0.30f, a + PI);
        // An outer patch sits at 0.86 r and reaches past the rim, so it is intersected with the
        // ball's circle. p is captured by reference and lives only for this pass of the loop.
        l.form([&p, cx, cy, r](float x, float y) { return std::max(sd_polygon(x, y, p), sd_kreis(x, y, cx, cy, r)); },
               schwarz, mx - r, my - r, mx + r, my + r);
        // The seam ends at 0.62 r, just inside the outer patch, whose inner corner lies at 0.86 r
        // - 0.30 r = 0.56 r, so the two join without a gap.
        l.linie(cx + r * 0.36f * std::sin(a), cy - r * 0.36f * std::cos(a), cx + r * 0.62f * std::sin(a),
                cy - r * 0.62f * std::cos(a), 1.0f, mit_alpha(schwarz, 0.7f));
    }
}

Leinwand status_plakette(bool heimat)
{
    Leinwand l(150, 62);
    tafel(l, 0, 0, 150, 62, 8, schiefer_hell, navy);
    // Ribbon: three bands in the home variant, two in the other.
    Farbe b1 = heimat ? rgb(30, 30, 34) : rgb(40, 90, 170);
    Farbe b2 = heimat ? rgb(196, 40, 40) : rgb(236, 236, 236);
    // Outside the home variant this repeats the blue of b1, so the same loop of three bands yields
    // blue, white, blue.
    Farbe b3 = heimat ? rgb(236, 190, 40) : rgb(40, 90, 170);
    for (int i = 0; i < 3; ++i) {
        Farbe c = i == 0 ? b1 : (i == 1 ? b2 : b3);
        float y0 = 16 + i * 10.0f;
        l.polygon({60, y0, 140, y0, 140, y0 + 10, 60, y0 + 10}, c);
    }
    l.rahmen(59, 15, 141, 47, 2, 1, mit_alpha(rgb(0, 0, 0), 0.6f));
    ball(l, 31, 31, 19);
    return l;
}

Leinwand dekoration()
{
    Leinwand l(412, 8);
    l.rundrechteck(0, 1, 412, 7, 3, senkrecht(schiefer_hell, navy, 1, 7));
    l.linie(4, 2, 408, 2, 1, mit_alpha(akzent_hell, 0.6f));
    // The studs stand 100 pixels apart around 206, the middle of the 412 pixel rail.
    for (float x : {106.0f, 206.0f, 306.0f}) l.kreis(x, 4, 2, akzent_hell);
    return l;
}

Leinwand menue_knopf(int eintraege)
{
    // The height is the 26 pixel tab, 22 per entry and 6 of margin below: three entries give 98.
    // One picture holds both the closed tab and the open list. The list starts at y = 20, so the
    // tab drawn over it hides its upper rounded corners.
    const int w = 99, h = 26 + 22 * eintraege + 6;
    Leinwand l(w, h);
    // The list body first, then the tab that shows while the menu is closed.
    tafel(l, 0, 20, w, h, 6, rgb(26, 38, 56), rgb(16, 24, 36));
    // Starting at 1 puts lines only between entries: three entries get them at y = 48 and 70, none
    // under the tab or after the last.
    for (int k = 1; k < eintraege; ++k) {
        float y = 26 + 22.0f * k;
        l.linie(8, y, w - 8, y, 1, mit_alpha(schiefer_hell, 0.7f));
    }
    l.rundrechteck(0, 0, w, 26, 6, rgb(4, 8, 12));
    l.rundrechteck(1, 1, w - 1, 25, 5, senkrecht(rgb(72, 96, 124), rgb(36, 52, 74), 1, 25));
    l.rundrechteck(2, 2, w - 2, 12, 4, mit_alpha(weiss, 0.08f));
    l.linie(6, 1.5f, w - 6, 1.5f, 1, akzent_hell);
    return l;
}

// As high as one 22 pixel row of menue_knopf. The last entry's highlight stops a pixel earlier and
// has rounder corners, to suit the rounded end of the list.
Leinwand menue_markierung(bool letzte)
{
    Leinwand l(95, 22);
    float unten = letzte ? 21.0f : 22.0f;
    Pinsel p = [](float x, float y) {
        // t is 0 in the middle and 1 at either side. Squaring it keeps the centre bright for
        // longer: halfway out only a quarter of the darkening applies.
        float t = std::fabs(x - 47.5f) / 47.5f;
        Farbe c = mischen(akzent, dunkler(akzent, 0.35f), t * t);
        return mischen(heller(c, 0.12f), c, y / 22);
    };
    l.rundrechteck(0, 1, 95, unten, letzte ? 4.0f : 2.0f, p);
    l.linie(3, 1.5f, 92, 1.5f, 1, mit_alpha(akzent_hell, 0.8f));
    return l;
}

Leinwand weiter_knopf(bool gedrueckt)
{
    Leinwand l = knopf(88, 30, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(36, 120, 84), 6);
    // A small arrow at the right edge says "go on" without words.
    float dx = gedrueckt ? 1.0f : 0.0f;
    // dx is added to the y values as well, so the arrow moves one pixel right and down with the
    // press.
    l.polygon({72 + dx, 10 + dx, 80 + dx, 15 + dx, 72 + dx, 20 + dx}, mit_alpha(weiss, 0.85f));
    return l;
}

// Other pictures depend on these coordinates: dialog_wappen_platte copies a piece of this panel,
// and kein_manager is laid out to fit the portrait frame. The text area runs from 124 to h - 52 =
// 244, which leaves a free strip beneath it.
Leinwand dialog_tafel()
{
    const int w = 668, h = 296;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 10, rgb(40, 56, 80), rgb(18, 26, 40));
    // Head: portrait frame and name lines. The crest's plate is a picture of its own
    // (dialog_wappen_platte), drawn only where a crest stands: a box without one keeps
    // its head clear.
    l.rundrechteck(8, 8, w - 8, 116, 7, mit_alpha(weiss, 0.04f));
    l.rahmen(62, 11, 164, 121, 3, 2, mit_alpha(akzent, 0.9f)); // around the portrait at (65, 14), 96 x 104
    l.linie(184, 80, 440, 80, 1, mit_alpha(akzent_hell, 0.35f));
    // The text area.
    l.rundrechteck(12, 124, w - 12, h - 52, 6, mit_alpha(rgb(0, 0, 0), 0.28f));
    l.rahmen(12, 124, w - 12, h - 52, 6, 1, mit_alpha(schiefer_hell, 0.6f));
    return l;
}

Leinwand dialog_wappen_platte()
{
    // The panel's own pixels under the plate, so that the picture sits on the panel
    // without a seam: the dialog draws it at (541, 205), (475, 47) of the panel.
    constexpr int x0 = 475, y0 = 47, seite = 82;
    // The whole panel is drawn just to cut out one square. The plate spans rows 47 to 129 and so
    // crosses the end of the head at 116 and the top of the text area at 124; a plain background
    // colour would not match there. The local name hides the function tafel within this body.
    Leinwand tafel = dialog_tafel();
    tafel.rundrechteck(x0, y0, x0 + seite, y0 + seite, 8, mit_alpha(rgb(0, 0, 0), 0.25f));
    Leinwand l(seite, seite);
    // The copy comes after the plate is blended in, so it takes the finished pixels. The source
    // square ends at (557, 129), well within the 668 by 296 panel.
    for (int y = 0; y < seite; ++y)
        for (int x = 0; x < seite; ++x) l.at(x, y) = tafel.at(x0 + x, y0 + y);
    return l;
}

// Both sides share size and shape; only the base colour tells the right button, blue, from the
// left one, teal.
Leinwand dialog_knopf(bool gedrueckt, bool rechts)
{
    Farbe basis = rechts ? rgb(54, 84, 124) : rgb(44, 112, 118);
    return knopf(80, 34, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, basis, 6);
}

// dx moves the whole drawing to the right so that the board starts at x = 14 + 12 = 26. The panel
// lies at (541 - 475, 205 - 47) = (66, 158), so the portrait at (65, 14) on it falls at x = 131 -
// 105 = 26 in this picture. The board's 96 pixel width matches the portrait's.
Leinwand kein_manager()
{
    // A tactics clipboard: the place of the manager stands empty. The dialog draws the
    // picture at (105, 168); the board fills the portrait's frame of the panel, which
    // lies at (23, 1) of the picture and holds 96 x 104.
    const float dx = 12;
    Leinwand l(130, 110);
    l.schatten([=](float x, float y) { return sd_rundrechteck(x, y, 14 + dx, 8, 110 + dx, 104, 6); }, 3, 3, 3, 0.5f,
               14 + dx, 8, 110 + dx, 104);
    l.rundrechteck(14 + dx, 8, 110 + dx, 104, 6, senkrecht(rgb(150, 110, 70), rgb(110, 76, 46), 8, 104));
    l.rundrechteck(20 + dx, 16, 104 + dx, 98, 3, senkrecht(rasen, dunkler(rasen, 0.25f), 16, 98));
    Farbe kreide = mit_alpha(weiss, 0.8f);
    l.rahmen(24 + dx, 20, 100 + dx, 94, 1, 1, kreide);
    l.linie(24 + dx, 57, 100 + dx, 57, 1, kreide);
    l.ring(62 + dx, 57, 11, 1, kreide);
    l.rahmen(44 + dx, 20, 80 + dx, 31, 0, 1, kreide);
    l.rahmen(44 + dx, 83, 80 + dx, 94, 0, 1, kreide);
    // The first element names std::pair so that the type of the list can be deduced; the bare
    // braces after it could not supply one.
    for (auto [x, y] : {std::pair{40.0f, 42.0f}, {84.0f, 42.0f}, {62.0f, 48.0f}})
        l.kreis(x + dx, y, 4, rgb(230, 70, 60));
    for (auto [x, y] : {std::pair{44.0f, 72.0f}, {80.0f, 72.0f}, {62.0f, 80.0f}}) {
        l.linie(x + dx - 3.5f, y - 3.5f, x + dx + 3.5f, y + 3.5f, 2, weiss);
        l.linie(x + dx - 3.5f, y + 3.5f, x + dx + 3.5f, y - 3.5f, 2, weiss);
    }
    l.linie(62 + dx, 66, 62 + dx, 54, 1.5f, rgb(250, 220, 80));
    l.polygon({58 + dx, 56, 66 + dx, 56, 62 + dx, 50}, rgb(250, 220, 80));
    // The clip.
    l.rundrechteck(45 + dx, 2, 79 + dx, 14, 3, senkrecht(rgb(210, 214, 220), rgb(130, 136, 146), 2, 14));
    l.kreis(62 + dx, 6, 2.5f, rgb(60, 64, 70));
    l.matte(navy);
    return l;
}

// Draws only the bar and the shaded plates behind the groups; the button faces with their symbols
// come from spielleiste_knopf.
Leinwand spielleiste()
{
    Leinwand l(800, 35);
    l.fuellen(senkrecht(rgb(28, 40, 58), rgb(10, 14, 22), 0, 35));
    l.linie(0, 0.5f, 800, 0.5f, 1, mit_alpha(akzent, 0.9f));
    // Groups: replay and speed, windows, line-up, files, the fast button.
    for (auto [x0, x1] : {std::pair{106.0f, 334.0f}, {338.0f, 400.0f}, {430.0f, 560.0f}, {568.0f, 696.0f},
                          {748.0f, 798.0f}})
        l.rundrechteck(x0, 2, x1, 34, 5, mit_alpha(rgb(0, 0, 0), 0.25f));
    ball(l, 24, 18, 11);
    return l;
}

namespace {

// Draws symbol s around (cx, cy), staying within about 11 pixels of it, so the caller can shift it
// as a whole. An s outside 0 to 9 draws nothing.
void symbol(Leinwand& l, int s, float cx, float cy, Farbe c)
{
    switch (s) {
    case 0: // replay: a circular arrow
        l.form([=](float x, float y) {
            float ring = std::fabs(sd_kreis(x, y, cx, cy, 7)) - 1.3f;
            // A positive distance counts as outside, which cuts this quarter from the ring. The
            // arrowhead drawn next sits at the upper end of the gap.
            return (x > cx && y < cy) ? 2.0f : ring; // the upper right quarter stays open
        }, c, cx - 10, cy - 10, cx + 10, cy + 10);
        l.polygon({cx + 2, cy - 11, cx + 8, cy - 7, cx + 2, cy - 3}, c);
        break;
    case 1: // pause
        l.rundrechteck(cx - 6, cy - 7, cx - 2, cy + 7, 1, c);
        l.rundrechteck(cx + 2, cy - 7, cx + 6, cy + 7, 1, c);
        break;
    case 2: // fast
        l.polygon({cx - 9, cy - 7, cx, cy, cx - 9, cy + 7}, c);
        l.polygon({cx, cy - 7, cx + 9, cy, cx, cy + 7}, c);
        break;
    case 3: // table: a grid
        l.rahmen(cx - 9, cy - 8, cx + 9, cy + 8, 1, 1.4f, c);
        for (float y : {cy - 3, cy + 2}) l.linie(cx - 8, y, cx + 8, y, 1.2f, c);
        l.linie(cx - 3, cy - 7, cx - 3, cy + 7, 1.2f, c);
        break;
    case 4: // results: two score boxes
        l.rundrechteck(cx - 10, cy - 6, cx - 1, cy + 6, 2, c);
        l.rundrechteck(cx + 1, cy - 6, cx + 10, cy + 6, 2, c);
        // Dark dashes on the filled boxes stand in for the scores, as the boxes already use up the
        // colour c.
        l.linie(cx - 7, cy, cx - 4, cy, 1.5f, rgb(20, 30, 44));
        l.linie(cx + 4, cy, cx + 7, cy, 1.5f, rgb(20, 30, 44));
        break;
    case 5: // substitution: arrows up and down
        // The arrows keep their own green and red and ignore c, so this symbol has the same
        // colours whether the button is on or off.
        l.linie(cx - 4, cy + 7, cx - 4, cy - 3, 2.2f, rgb(90, 210, 110));
        l.polygon({cx - 9, cy - 2, cx - 4, cy - 8, cx + 1, cy - 2}, rgb(90, 210, 110));
        l.linie(cx + 4, cy - 7, cx + 4, cy + 3, 2.2f, rgb(230, 90, 80));
        l.polygon({cx - 1, cy + 2, cx + 4, cy + 8, cx + 9, cy + 2}, rgb(230, 90, 80));
        break;
    case 6: // tactics: dots and an arrow on a board
        l.rahmen(cx - 10, cy - 8, cx + 10, cy + 8, 2, 1.3f, c);
        l.kreis(cx - 5, cy + 3, 2, c);
        l.kreis(cx + 1, cy - 3, 2, c);
        l.linie(cx - 3, cy + 1, cx + 5, cy - 4, 1.2f, c);
        l.kreis(cx + 6, cy + 3, 2, c);
        break;
    case 7: // load: a folder with an arrow up
    case 8: // save: a folder with an arrow down
        // Both cases share the folder, its tab at the upper left; s then decides only which way
        // the dark arrow on it points.
        l.polygon({cx - 10, cy - 6, cx - 4, cy - 6, cx - 2, cy - 4, cx + 10, cy - 4, cx + 10, cy + 8, cx - 10, cy + 8},
                  c);
        if (s == 7) {
            l.linie(cx, cy + 6, cx, cy, 2, rgb(20, 30, 44));
            l.polygon({cx - 4, cy + 1, cx, cy - 3, cx + 4, cy + 1}, rgb(20, 30, 44));
        } else {
            l.linie(cx, cy - 2, cx, cy + 3, 2, rgb(20, 30, 44));
            l.polygon({cx - 4, cy + 2, cx, cy + 7, cx + 4, cy + 2}, rgb(20, 30, 44));
        }
        break;
    case 9: // fast while held: three arrows
        for (int i = 0; i < 3; ++i) {
            // The step of 6.5 is a little less than the arrow's width of 7, so the arrows touch,
            // and the row spans cx - 10 to cx + 10 evenly.
            float x = cx - 10 + i * 6.5f;
            l.polygon({x, cy - 6, x + 7, cy, x, cy + 6}, c);
        }
        break;
    }
}

} // namespace

// A switched-on button uses the pressed look in the accent colour, and its symbol moves one pixel
// right and down with it. Symbol 9 gets a narrower button, 44 instead of 52 pixels.
Leinwand spielleiste_knopf(int s, bool an)
{
    int w = s == 9 ? 44 : 52;
    Farbe basis = an ? akzent : schiefer;
    Leinwand l = knopf(w, 30, an ? Knopfzustand::gedrueckt : Knopfzustand::normal, basis, 5);
    float d = an ? 1.0f : 0.0f;
    symbol(l, s, w / 2.0f + d, 15 + d, an ? weiss : rgb(200, 210, 222));
    return l;
}

Leinwand ankuendigung_knopf()
{
    Leinwand l(70, 70);
    l.kreis(36, 37, 32, mit_alpha(rgb(0, 0, 0), 0.5f));
    l.kreis(35, 35, 32, rgb(4, 8, 12));
    // This disc has radius 31 on the dark one of 32, which leaves a one pixel border; the ring and
    // the ball then follow around the same centre.
    l.form([](float x, float y) { return sd_kreis(x, y, 35, 35, 31); }, senkrecht(schiefer_hell, navy, 4, 66), 3, 3,
           67, 67);
    l.ring(35, 35, 29, 2, akzent_hell);
    ball(l, 35, 35, 20);
    l.matte(navy);
    return l;
}

} // namespace datakit

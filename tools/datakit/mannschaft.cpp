/*
 * Draws the pictures for the line-up, formation and tactics screens; each public function makes
 * its own canvas, paints it from back to front and returns it by value. Dark shapes go down first
 * and lighter ones follow a pixel or so inside them, which leaves the rims. The helpers at the top
 * hold what the screens share: two pitches, the player disc, the arrow, the board and the type
 * colours. These functions keep no state between calls. Where a picture ends with matte(), the
 * call follows the last shape, because it settles the soft edges against a background colour.
 */
#include "datakit/mannschaft.h"

#include "datakit/karte.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace datakit {

using namespace farbe;

namespace {

constexpr float PI = 3.14159265358979f;
const Farbe KREIDE = mit_alpha(weiss, 0.62f);
const Farbe KREIDE_SCHWACH = mit_alpha(weiss, 0.32f);

// Grass in bands across the pitch, one band per `band` pixels from y0.
Pinsel gras(float y0, float band, Farbe basis)
{
    // The paint captures its values by copy, so it stays valid after this function returns.
    return [=](float, float y) {
        // floor() keeps the bands even above y0, where a plain cast would round toward zero and
        // make the first band too tall. With y0 33 and band 35, y 26 gives -0.2 and so band -1,
        // which is odd and dark, while y 33 to 68 is band 0 and light.
        const int b = static_cast<int>(std::floor((y - y0) / band));
        return (b & 1) ? dunkler(basis, 0.07f) : heller(basis, 0.04f);
    };
}

// A pitch seen from above in (x0, y0)-(x1, y1), the goals at the top and the bottom.
void feld_hochkant(Leinwand& l, float x0, float y0, float x1, float y1, float linie)
{
    // Apart from the line width and the goal's depth, the markings are fractions of the pitch's
    // size, so the same code serves the small formation button and the large board.
    const float w = x1 - x0, h = y1 - y0, mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    l.rahmen(x0, y0, x1, y1, 0, linie, KREIDE);
    l.linie(x0, my, x1, my, linie, KREIDE);
    l.ring(mx, my, w * 0.13f, linie, KREIDE);
    l.kreis(mx, my, linie * 1.2f, KREIDE);
    for (int seite = 0; seite < 2; ++seite) {
        // g is the goal line of this half and r points from it into the pitch, down at the top and
        // up at the bottom. One set of formulas thus draws both halves.
        const float g = seite == 0 ? y0 : y1, r = seite == 0 ? 1.0f : -1.0f;
        const float st = h * 0.15f, tr = h * 0.055f;
        const float sb = w * 0.31f, tb = w * 0.14f;
        // Stepping by r reverses the two edges at the bottom goal, so min and max put them back in
        // rising order. With y0 5 and y1 282 the box is 41.55 deep: 5 to 46.55 at the top, 240.45
        // to 282 at the bottom.
        l.rahmen(mx - sb, std::min(g, g + r * st), mx + sb, std::max(g, g + r * st), 0, linie, KREIDE);
        l.rahmen(mx - tb, std::min(g, g + r * tr), mx + tb, std::max(g, g + r * tr), 0, linie, KREIDE);
        // The spot lies at 0.105 of the height, between the small box's edge at 0.055 and the
        // large one's at 0.15. The goal drawn next reaches 3 pixels outside the rectangle, so
        // callers have to leave that margin.
        l.kreis(mx, g + r * h * 0.105f, linie * 1.1f, KREIDE);
        // The goal behind the line.
        l.rundrechteck(mx - w * 0.07f, std::min(g, g - r * 3), mx + w * 0.07f, std::max(g, g - r * 3), 0,
                       mit_alpha(weiss, 0.8f));
    }
}

// A pitch lying across (goals left and right), for the tactics pictures.
void feld_quer(Leinwand& l, float x0, float y0, float x1, float y1)
{
    l.rundrechteck(x0, y0, x1, y1, 3, senkrecht(heller(rasen, 0.05f), dunkler(rasen, 0.12f), y0, y1));
    const float mx = (x0 + x1) / 2, my = (y0 + y1) / 2, h = y1 - y0;
    l.rahmen(x0 + 2, y0 + 2, x1 - 2, y1 - 2, 0, 1, KREIDE_SCHWACH);
    l.linie(mx, y0 + 2, mx, y1 - 2, 1, KREIDE_SCHWACH);
    l.ring(mx, my, h * 0.2f, 1, KREIDE_SCHWACH);
    // The depth of the boxes follows the height and not the width, so they keep their shape on
    // wide pictures: at height 44 they are 13.2 deep and 24.6 high, however long the pitch is.
    l.rahmen(x0 + 2, my - h * 0.28f, x0 + 2 + h * 0.3f, my + h * 0.28f, 0, 1, KREIDE_SCHWACH);
    l.rahmen(x1 - 2 - h * 0.3f, my - h * 0.28f, x1 - 2, my + h * 0.28f, 0, 1, KREIDE_SCHWACH);
}

// A player seen from above: a disc in his team's colour with a dark rim.
void spieler_punkt(Leinwand& l, float x, float y, float r, Farbe c)
{
    // The rim makes the disc one pixel larger than r on each side; arrows and neighbours in the
    // tactics pictures are placed with r + 1 in mind.
    l.kreis(x, y, r + 1, rgb(10, 14, 20));
    l.kreis(x, y, r, c);
    l.kreis(x - r * 0.3f, y - r * 0.3f, r * 0.35f, mit_alpha(weiss, 0.35f));
}

void pfeil(Leinwand& l, float ax, float ay, float bx, float by, float b, Farbe c)
{
    const float dx = bx - ax, dy = by - ay, n = std::hypot(dx, dy);
    // Start and tip nearly coincide here, so there is no direction to draw, and the division by n
    // below would fail at zero.
    if (n < 1) return;
    const float ux = dx / n, uy = dy / n, g = b * 2.6f;
    // The shaft stops 0.8 g before the tip while the head's base lies a full g behind it, so the
    // two overlap and no gap shows. For b 2, g is 5.2: the shaft ends 4.16 before the tip and the
    // head spreads 3.64 to either side.
    l.linie(ax, ay, bx - ux * g * 0.8f, by - uy * g * 0.8f, b, c);
    l.polygon({bx, by, bx - ux * g - uy * g * 0.7f, by - uy * g + ux * g * 0.7f, bx - ux * g + uy * g * 0.7f,
               by - uy * g - ux * g * 0.7f},
              c);
}

// A framed field on a board: darker inside, a thin light rim.
void feld_kasten(Leinwand& l, float x0, float y0, float x1, float y1)
{
    l.rundrechteck(x0, y0, x1, y1, 7, mit_alpha(rgb(0, 0, 0), 0.24f));
    l.rahmen(x0, y0, x1, y1, 7, 1, mit_alpha(schiefer_hell, 0.55f));
}

// The board of a team screen: the whole work area below the header.
Leinwand brett()
{
    // Both the formation board and the tactics board start from this canvas, so a change of size
    // here moves the room their fixed coordinates rely on.
    Leinwand l(794, 478);
    tafel(l, 0, 0, 794, 478, 10, rgb(40, 56, 80), rgb(18, 26, 40));
    return l;
}

// Clamping keeps the index within 0 to 3: type -1 takes the colour of 0 and type 7 that of 3,
// instead of reading outside the table.
Farbe typ_farbe(int typ) { return TYP_FARBE[std::clamp(typ, 0, 3)]; }
Farbe typ_platte(int typ) { return TYP_PLATTE[std::clamp(typ, 0, 3)]; }

} // namespace

Leinwand team_knopf(Knopfzustand z, bool an)
{
    Farbe basis = an ? rgb(40, 132, 128) : rgb(48, 70, 102);
    Leinwand l = knopf(140, 38, z, basis, 7);
    // The gold frame goes on after the button itself, one pixel in from its edge, so the button's
    // face cannot cover it.
    if (an) l.rahmen(1, 1, 139, 37, 6, 1.5f, mit_alpha(gold, 0.9f));
    return l;
}

// ---- the line-up screen -------------------------------------------------------------

Leinwand aufstellung_liste()
{
    const int w = 596, h = 440;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 10, rgb(40, 56, 80), rgb(20, 28, 42));
    // The column headings, then the three blocks: eleven, bench, reserves. Rows start
    // at x 7 of the panel, 578 wide.
    l.rundrechteck(6, 6, w - 6, 28, 5, mit_alpha(rgb(0, 0, 0), 0.25f));
    l.linie(12, 28.5f, w - 12, 28.5f, 1, mit_alpha(akzent_hell, 0.45f));
    // Top and bottom of the blocks, whose heights are multiples of the 17-pixel row: 187 is 11
    // rows, 102 is 6 and 51 is 3. The inner loop starts one row down and stops before the bottom,
    // so the first block gets 10 dividers, at 67 to 220, and none on its border.
    const float bloecke[3][2] = {{50, 237}, {258, 360}, {381, 432}};
    for (const auto& b : bloecke) {
        l.rundrechteck(5, b[0] - 2, w - 5, b[1] + 2, 4, mit_alpha(rgb(0, 0, 0), 0.22f));
        for (float y = b[0] + 17; y < b[1]; y += 17) l.linie(10, y, w - 10, y, 1, mit_alpha(weiss, 0.04f));
    }
    // The column rules: number, type, name, stars, appearances, attributes, fitness, state.
    for (float x : {35.0f, 70.0f, 201.0f, 298.0f, 348.0f, 456.0f, 526.0f})
        l.linie(x, 8, x, 26, 1, mit_alpha(kante_hell, 0.25f));
    return l;
}

Leinwand aufstellung_feld()
{
    const int w = 189, h = 287;
    Leinwand l(w, h);
    // The dark plate stays visible as a one-pixel border around the grass, which is inset by one
    // with a radius smaller by one so the corners run parallel.
    l.rundrechteck(0, 0, w, h, 6, rgb(6, 10, 16));
    l.rundrechteck(1, 1, w - 1, h - 1, 5, gras(7, 25, rasen));
    // The grid's rows are 25 pixels from y 7 of the picture; the goal cell below row 1.
    feld_hochkant(l, 6, 5, w - 6, h - 5, 1);
    // The rim comes after the pitch so that the grass and the chalk cannot paint over it.
    l.rahmen(1, 1, w - 1, h - 1, 5, 1, mit_alpha(akzent, 0.8f));
    return l;
}

// Picks fill and rim by art; a value other than 0, 1 or 2 gets the gold band. The sizes are turned
// into floats once because the shapes and gradients work in real coordinates.
Leinwand zeilen_band(int w, int h, int art)
{
    Leinwand l(w, h);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    switch (art) {
    case 0: // chosen
        l.rundrechteck(0, 0, W, H, 3, senkrecht(rgb(70, 92, 60), rgb(52, 70, 44), 0, H));
        l.rahmen(0, 0, W, H, 3, 1, mit_alpha(gold, 0.95f));
        break;
    case 1: // under the pointer
        l.rundrechteck(0, 0, W, H, 3, senkrecht(akzent_hell, akzent, 0, H));
        break;
    case 2: // unavailable
        l.rundrechteck(0, 0, W, H, 2, rgb(200, 40, 36));
        break;
    default: // the role columns
        l.rundrechteck(0, 0, W, H, 3, senkrecht(heller(gold, 0.2f), gold, 0, H));
        break;
    }
    return l;
}

Leinwand zeilen_typ(int typ)
{
    Leinwand l(26, 16);
    l.rundrechteck(0, 0, 26, 16, 4, rgb(6, 10, 16));
    l.rundrechteck(1, 1, 25, 15, 3, senkrecht(heller(typ_platte(typ), 0.18f), dunkler(typ_platte(typ), 0.15f), 1, 15));
    // The strip in the type's own colour goes over the finished plate near its lower edge, which
    // leaves the middle free.
    l.linie(4, 14.5f, 22, 14.5f, 1, mit_alpha(typ_farbe(typ), 0.9f));
    return l;
}

Leinwand zeilen_fitness(int stufe)
{
    // The level indexes FARBEN and sets the number of lit cells, so it must be within 0 to 4
    // before either use.
    stufe = std::clamp(stufe, 0, 4);
    static constexpr Farbe FARBEN[5] = {rgb(80, 200, 96), rgb(150, 206, 72), rgb(222, 196, 60), rgb(226, 132, 48),
                                        rgb(214, 60, 48)};
    Leinwand l(26, 15);
    l.rundrechteck(0, 1, 24, 14, 2, rgb(8, 12, 18));
    l.rundrechteck(24, 5, 26, 10, 1, rgb(118, 140, 168));
    for (int i = 0; i < 5; ++i) {
        const float x = 2 + i * 4.4f;
        // A cell is lit while i is below 5 - stufe: level 0 lights five green cells, level 3 two
        // orange ones, and level 4 still shows one red cell. The last cell ends at 23, inside the
        // body's edge at 24.
        l.rundrechteck(x, 3, x + 3.4f, 12, 0.5f, i < 5 - stufe ? FARBEN[stufe] : rgb(44, 56, 72));
    }
    return l;
}

Leinwand marke(int typ, bool hell)
{
    const int w = hell ? 33 : 29, h = hell ? 27 : 23;
    // The highlighted token is 4 larger both ways, and the offset of 2 centres the shirt in it.
    // The shirt itself keeps its size; the extra room is for the gold outline.
    const float o = hell ? 2 : 0;
    Leinwand l(w, h);
    // A shirt: body with short sleeves, the number on its front.
    auto trikot = [&](float d) {
        // The outline's corners as x, y pairs, pushed outward by d. Drawn with 2, 1 and 0 in that
        // order, the larger shapes show as a gold and a dark ring around the shirt; reversing the
        // order would bury the shirt.
        return std::vector<float>{o + 7 - d,  o + 1 - d,  o + 11,     o + 3 - d, o + 18,    o + 3 - d,
                                  o + 22 + d, o + 1 - d,  o + 29 + d, o + 7,     o + 25 + d, o + 11 + d,
                                  o + 23 + d, o + 9,      o + 23 + d, o + 23 + d, o + 6 - d, o + 23 + d,
                                  o + 6 - d,  o + 9,      o + 4 - d,  o + 11 + d, o + 0 - d, o + 7};
    };
    if (hell) l.polygon(trikot(2), mit_alpha(gold, 0.95f));
    l.polygon(trikot(1), rgb(6, 10, 16));
    const Farbe c = hell ? heller(typ_platte(typ), 0.3f) : typ_platte(typ);
    l.polygon(trikot(0), senkrecht(heller(c, 0.2f), dunkler(c, 0.15f), o, o + 23));
    l.linie(o + 11, o + 3.5f, o + 18, o + 3.5f, 1.2f, mit_alpha(typ_farbe(typ), 0.95f));
    // Grass is the matte because the token lies on the pitch; its half-covered edge pixels then
    // blend into the ground.
    l.matte(rasen);
    return l;
}

// ---- the formation screen -------------------------------------------------------------

Leinwand formation_tafel()
{
    Leinwand l = brett();
    // The grid: 7 columns of 90 from x 146, rows of 35 from y 33; the goal cell below.
    const float x0 = 140, y0 = 26, x1 = 786, y1 = 426;
    l.rundrechteck(x0 - 2, y0 - 2, x1 + 2, y1 + 2, 6, rgb(6, 10, 16));
    l.rundrechteck(x0, y0, x1, y1, 5, gras(33, 35, rasen));
    // The inset of 3 makes room for the goals: the upper one covers y 26 to 29 and so begins
    // exactly at the edge of the grass.
    feld_hochkant(l, x0 + 4, y0 + 3, x1 - 4, y1 - 3, 1.5f);
    // Six dividers separate the seven columns, from x 235.5 to 685.5. They stop 40 above the lower
    // edge so that they do not run through the goal cell.
    for (int c = 1; c < 7; ++c) {
        const float x = 146 + 90.0f * c - 0.5f;
        l.linie(x, y0 + 4, x, y1 - 40, 1, mit_alpha(weiss, 0.06f));
    }
    // The formations' column on the left.
    for (int k = 0; k < 3; ++k) feld_kasten(l, 14, 0 + 140.0f * k + 1, 128, 140.0f * k + 139);
    return l;
}

Leinwand formation_knopf(bool an)
{
    Leinwand l(92, 136);
    l.rundrechteck(0, 0, 92, 136, 6, an ? gold : rgb(6, 10, 16));
    // The grass of a button that is not chosen is 15 percent darker, so the chosen one stands out
    // by its pitch as well as by its gold border.
    l.rundrechteck(2, 2, 90, 134, 5, gras(5, 12, dunkler(rasen, an ? 0.0f : 0.15f)));
    feld_hochkant(l, 5, 4, 87, 132, 1);
    if (an) l.rahmen(2, 2, 90, 134, 5, 1, mit_alpha(heller(gold, 0.3f), 0.9f));
    return l;
}

Leinwand plakette(bool puls)
{
    Leinwand l(90, 35);
    // The highlight is a plain accent plate and leaves here, before the divider and the matte, so
    // its edge pixels keep their partial alpha.
    if (puls) {
        l.rundrechteck(0, 0, 90, 34, 6, senkrecht(akzent_hell, akzent, 0, 34));
        return l;
    }
    l.rundrechteck(1, 1, 89, 34, 6, rgb(6, 10, 16));
    l.rundrechteck(2, 2, 88, 33, 5, senkrecht(rgb(52, 70, 96), rgb(26, 36, 52), 2, 33));
    l.linie(6, 17.5f, 84, 17.5f, 1, mit_alpha(kante_hell, 0.25f));
    l.matte(rasen);
    return l;
}

Leinwand plaketten_typ(int typ, bool hell)
{
    Leinwand l(16, 13);
    l.rundrechteck(0, 0, 16, 13, 3, hell ? gold : rgb(6, 10, 16));
    // The highlight lightens the base colour before the gradient is built from it, so light and
    // dark ends shift together.
    const Farbe c = hell ? heller(typ_platte(typ), 0.3f) : typ_platte(typ);
    l.rundrechteck(1, 1, 15, 12, 2, senkrecht(heller(c, 0.2f), dunkler(c, 0.1f), 1, 12));
    return l;
}

Leinwand diagramm_punkt(int typ)
{
    Leinwand l(12, 10);
    l.form([](float x, float y) { return sd_ellipse(x, y, 6, 5, 5.5f, 4.5f); }, rgb(6, 10, 16), 0, 0, 12, 10);
    // Both ellipses share the centre (6, 5); the difference of their radii leaves a dark rim of
    // 1.2 at the sides and 1.1 above and below.
    l.form([](float x, float y) { return sd_ellipse(x, y, 6, 5, 4.3f, 3.4f); }, typ_farbe(typ), 0, 0, 12, 10);
    l.matte(rasen);
    return l;
}

// ---- the tactics screen --------------------------------------------------------------

Leinwand taktik_tafel()
{
    Leinwand l = brett();
    // Headings and the eleven rows with the role columns at the right.
    l.rundrechteck(198, 6, 788, 28, 5, mit_alpha(rgb(0, 0, 0), 0.25f));
    l.linie(204, 28.5f, 782, 28.5f, 1, mit_alpha(akzent_hell, 0.45f));
    feld_kasten(l, 198, 46, 788, 256);
    // A faint tint marks the role columns; it lies inside the row box drawn just before and has to
    // follow it.
    l.rundrechteck(670, 48, 784, 254, 5, mit_alpha(akzent, 0.12f));
    // The fields of the seven settings.
    feld_kasten(l, 4, 8, 194, 158);
    feld_kasten(l, 4, 168, 194, 318);
    feld_kasten(l, 4, 330, 194, 462);
    // The box widths leave a margin around the value pictures: 190 holds one of 184, this 290 one
    // of 276, and the 266 of the right-hand boxes one of 256. Left and right boxes meet at x 524.
    feld_kasten(l, 234, 262, 524, 368);
    feld_kasten(l, 234, 372, 524, 462);
    feld_kasten(l, 524, 262, 790, 356);
    feld_kasten(l, 524, 372, 790, 462);
    return l;
}

Leinwand taktik_bild(int byte, bool an)
{
    // Byte 3 is the one wide, low format. The drawing below treats whatever is not 0 or 1 as
    // man-marking, whose positions need that width.
    const int w = byte == 3 ? 276 : 184, h = byte == 3 ? 50 : 88;
    Leinwand l(w, h);
    feld_quer(l, 0, 0, static_cast<float>(w), static_cast<float>(h));
    // The colours carry the state: the switched-off picture uses greys in the same places, so the
    // two versions differ without the scene jumping.
    const Farbe eigen = an ? rgb(72, 200, 152) : rgb(96, 110, 128);
    const Farbe fremd = an ? rgb(214, 76, 60) : rgb(110, 100, 104);
    const Farbe zeichen = an ? gold : mit_alpha(weiss, 0.35f);
    if (byte == 0) {
        // The offside trap: the back four step up together, the striker is caught.
        for (int i = 0; i < 4; ++i) {
            const float y = 18 + i * 17.0f;
            spieler_punkt(l, 76, y, 5, eigen);
            if (an) pfeil(l, 80, y, 98, y, 1.5f, zeichen);
        }
        // The striker stays at x 94 while the line moves from 84 to 104, so he is beyond it with
        // the trap off and behind it with the trap on.
        l.linie(an ? 104 : 84, 8, an ? 104 : 84, 80, 1.5f, zeichen);
        spieler_punkt(l, 94, 44, 5, fremd);
        if (an) l.linie(88, 38, 100, 50, 2, rgb(250, 236, 120));
    } else if (byte == 1) {
        // Going down in the box: a player falls before the penalty area's line.
        l.rahmen(w - 52.0f, 18, w - 2.0f, 70, 0, 1.5f, KREIDE);
        spieler_punkt(l, w - 66.0f, 46, 5, eigen);
        if (an) {
            // The arrow runs from x 122 to 138 and crosses the box's edge at 132; the star of five
            // rays, 72 degrees apart, marks where the fall ends.
            pfeil(l, w - 62.0f, 46, w - 46.0f, 58, 1.5f, zeichen);
            for (int i = 0; i < 5; ++i) {
                const float a = PI * 2 * i / 5;
                l.linie(w - 40.0f, 58, w - 40.0f + 7 * std::cos(a), 58 + 7 * std::sin(a), 1.5f, rgb(250, 236, 120));
            }
        }
        spieler_punkt(l, w - 80.0f, 30, 5, fremd);
    } else {
        // Man-marking: each of the opponent's best has a shadow.
        for (int i = 0; i < 3; ++i) {
            // The middle opponent sits 18 lower than the outer two. His marker is then centred at
            // y 44, and with radius 5 plus the rim it just reaches the picture's height of 50.
            const float x = 70 + i * 68.0f, y = 16 + (i % 2) * 18.0f;
            spieler_punkt(l, x, y, 5, fremd);
            spieler_punkt(l, x - 14, y + 10, 5, eigen);
            if (an) l.linie(x - 10, y + 7, x - 4, y + 3, 1.5f, zeichen);
        }
    }
    // The veil covers players and pitch alike, so it must follow the scene, and it must precede
    // the matte to be part of the blended edge.
    if (!an) l.rundrechteck(0, 0, static_cast<float>(w), static_cast<float>(h), 3, mit_alpha(rgb(10, 14, 22), 0.45f));
    l.matte(schiefer);
    return l;
}

Leinwand taktik_schalter(int w, int h, bool an, bool gedrueckt)
{
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    Leinwand l(w, h);
    Farbe bahn = an ? rgb(36, 130, 120) : rgb(52, 62, 78);
    if (gedrueckt) bahn = dunkler(bahn, 0.3f);
    l.rundrechteck(0, 0, W, H, H / 2, rgb(6, 10, 16));
    // The gradient runs from dark to light, the reverse of the raised plates, so the track looks
    // sunk in.
    l.rundrechteck(1, 1, W - 1, H - 1, H / 2 - 1, senkrecht(dunkler(bahn, 0.2f), heller(bahn, 0.1f), 1, H - 1));
    // The knob sits half a height from its end, in line with the rounded cap. At H 20 its radius
    // is 7 and its rim 8, which leaves 2 pixels of track around it. The height has to be above 6
    // for a radius to remain.
    const float r = H / 2 - 3, cx = an ? W - H / 2 : H / 2;
    l.kreis(cx, H / 2 + (gedrueckt ? 1 : 0), r + 1, rgb(6, 10, 16));
    l.kreis(cx, H / 2 + (gedrueckt ? 1 : 0), r, an ? heller(gold, 0.1f) : rgb(150, 160, 174));
    l.kreis(cx - r * 0.3f, H / 2 - r * 0.35f, r * 0.35f, mit_alpha(weiss, 0.4f));
    return l;
}

Leinwand taktik_wert(int byte, int wert)
{
    if (byte == 2) {
        // Effort: nine bars rising, as many lit as the value.
        Leinwand l(184, 80);
        l.rundrechteck(0, 0, 184, 80, 6, rgb(6, 10, 16));
        l.rundrechteck(1, 1, 183, 79, 5, senkrecht(rgb(34, 46, 64), rgb(20, 28, 40), 1, 79));
        for (int i = 0; i < 9; ++i) {
            const float x = 12 + i * 18.0f, hoehe = 12 + i * 6.5f;
            // Bar i lights when i is below the value, so 0 lights none and 9 lights the whole row.
            // The colour depends on the bar and not on the value: green at the first, red-orange
            // at the ninth, where i / 8 reaches 1.
            const Farbe c = i < wert ? mischen(rgb(80, 200, 96), rgb(226, 90, 48), i / 8.0f) : rgb(46, 58, 76);
            l.rundrechteck(x, 72 - hoehe, x + 13, 72, 2, c);
        }
        return l;
    }
    const int w = byte == 4 ? 276 : 256;
    const float W = static_cast<float>(w), H = 44;
    Leinwand l(w, 44);
    feld_quer(l, 0, 0, W, H);
    const Farbe eigen = rgb(72, 200, 152), z = gold;
    if (byte == 4) {
        // Passing: from short to long balls.
        const float lang = 30 + wert * 48.0f;
        spieler_punkt(l, 24, 22, 5, eigen);
        pfeil(l, 30, 22, 30 + lang, 22, 2, z);
        spieler_punkt(l, 36 + lang, 22, 5, eigen);
    } else if (byte == 5) {
        // The line: how far the team pushes up, from deep to all out.
        const float x = 22 + wert * (W - 60) / 6;
        for (int i = 0; i < 4; ++i) spieler_punkt(l, x, 8 + i * 9.5f, 3.5f, eigen);
        for (int i = 0; i < 3; ++i) spieler_punkt(l, x + 22, 12 + i * 10.0f, 3.5f, eigen);
        pfeil(l, 8, 22, x - 8, 22, 1.5f, mit_alpha(z, 0.8f));
    } else {
        // Wing play: from the middle out to the wings.
        const float breite = 2 + wert * 4.5f;
        spieler_punkt(l, 30, 22, 5, eigen);
        pfeil(l, 36, 22, 200, 22 - breite, 2, z);
        pfeil(l, 36, 22, 200, 22 + breite, 2, z);
    }
    l.matte(schiefer);
    return l;
}

Leinwand taktik_pfeil(bool hoch, bool gedrueckt)
{
    Leinwand l = knopf(20, 20, gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal, rgb(48, 70, 102), 4);
    // Pressing shifts the triangle one pixel right and down, so it appears to sink with the
    // button.
    const float d = gedrueckt ? 1 : 0;
    if (hoch)
        l.polygon({10 + d, 5 + d, 16 + d, 14 + d, 4 + d, 14 + d}, weiss);
    else
        l.polygon({4 + d, 6 + d, 16 + d, 6 + d, 10 + d, 15 + d}, weiss);
    return l;
}

Leinwand rolle(int spalte, bool an)
{
    Leinwand l(25, 16);
    l.rundrechteck(0, 0, 25, 16, 3, rgb(6, 10, 16));
    l.rundrechteck(1, 1, 24, 15, 2, an ? senkrecht(rgb(60, 150, 136), rgb(30, 96, 90), 1, 15)
                                        : senkrecht(rgb(44, 56, 74), rgb(28, 36, 50), 1, 15));
    const Farbe c = an ? heller(gold, 0.2f) : rgb(120, 132, 148);
    switch (spalte) {
    case 0: // the corner flag
        l.linie(9, 3, 9, 13, 1.2f, c);
        l.polygon({9.5f, 3, 16, 5, 9.5f, 7.5f}, c);
        // Taking the absolute distance minus 0.6 turns the disc into a ring 1.2 thick. The
        // bounding box then leaves about the upper right quarter of it, the arc at the foot of the
        // flag.
        l.form([](float x, float y) { return std::fabs(sd_kreis(x, y, 9, 13, 5)) - 0.6f; }, mit_alpha(c, 0.7f), 9, 8,
               16, 14);
        break;
    case 1: // the free kick: a ball curling round the wall
        for (int i = 0; i < 3; ++i) l.rundrechteck(11, 3.0f + i * 3.5f, 13, 5.5f + i * 3.5f, 0.5f, c);
        // The same ring trick with radius 8: the box ends at y 13, just above the circle's centre,
        // which leaves the arch over the wall.
        l.form([](float x, float y) { return std::fabs(sd_kreis(x, y, 12, 14, 8)) - 0.6f; }, c, 4, 6, 20, 13);
        l.kreis(19, 4, 2, c);
        break;
    case 2: // the penalty: spot and goal
        l.rahmen(6, 2, 19, 7, 0, 1, c);
        l.kreis(12.5f, 12, 2.2f, c);
        break;
    default: // the captain's armband
        l.ring(12.5f, 8, 5.5f, 1.2f, c);
        // Right of x 13.5 the function reports 2, which counts as outside, so just the left half
        // of the ring is painted and an open C remains.
        l.form([](float x, float y) { return x > 13.5f ? 2.0f : std::fabs(sd_kreis(x, y, 13.5f, 8, 3)) - 0.7f; }, c,
               9, 4, 17, 12);
        break;
    }
    return l;
}

} // namespace datakit

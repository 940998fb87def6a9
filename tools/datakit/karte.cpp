/*
 * Draws the pictures of the player card and the attribute pop-up, each on a canvas of its own that
 * is handed back by value. Attribute badges are driven by a table: the attribute number picks a
 * symbol and a class, the class picks the ground colour, and the symbol is drawn in unit
 * coordinates so that one drawing serves the different badge sizes. The other pictures are fixed
 * pixel layouts. They share only constant tables, so the functions can be called in any order.
 * Inside a function the order matters, because later shapes cover earlier ones: dark outline
 * first, then the body, then the sign on top.
 */
#include "datakit/karte.h"

#include "datakit/kunst.h"
#include "datakit/sterne.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace datakit {

using namespace farbe;

namespace {

constexpr float PI = 3.14159265358979f;

// ---- the attribute symbols: drawn into the square (x0, y0, s) ---------------------

enum class Symbol {
    // The order carries no meaning, since the table below refers to symbols by name. A new symbol
    // needs its own case in the drawing switch, which has no default and would otherwise leave the
    // badge without a sign.
    kopf, blitz, ball, bogen, zweikampf, herz, mauer, ziel, wellen, birne, schild, doppelpfeil,
    pfeil, zickzack, fernschuss, konter, krone, auge, akku, fuesse, faecher, fahne, kreuz, stern,
};

// Maps unit coordinates, 0 to 1 with v growing downwards, onto the square at (x0, y0) with side s.
// On the 64 pixel badge x0 is 10.88 and s is 42.24, so X(0.5) gives 32, the middle of the badge.
// It holds the canvas by reference and must not outlive it.
struct Feld {
    Leinwand& l;
    float x0, y0, s;
    Farbe c;
    float X(float u) const { return x0 + u * s; }
    float Y(float v) const { return y0 + v * s; }
    float D(float d) const { return d * s; }
    void kreis(float u, float v, float r) const { l.kreis(X(u), Y(v), D(r), c); }
    // Rings and lines are kept at least one pixel thick, or they would fade on the small badges:
    // in a square of 10 pixels a width of 0.08 comes to 0.8 and is raised to 1. Filled shapes have
    // no such floor.
    void ring(float u, float v, float r, float d) const { l.ring(X(u), Y(v), D(r), std::max(1.0f, D(d)), c); }
    void linie(float u0, float v0, float u1, float v1, float b) const
    {
        l.linie(X(u0), Y(v0), X(u1), Y(v1), std::max(1.0f, D(b)), c);
    }
    // Takes u, v pairs one after the other. The list is passed by value because the points are
    // converted to pixels in place. Its length must be even, since the loop reads p[i + 1] for
    // each step.
    void poly(std::vector<float> p) const
    {
        for (size_t i = 0; i < p.size(); i += 2) {
            p[i] = X(p[i]);
            p[i + 1] = Y(p[i + 1]);
        }
        l.polygon(p, c);
    }
    void rechteck(float u0, float v0, float u1, float v1) const { l.rundrechteck(X(u0), Y(v0), X(u1), Y(v1), 0, c); }
};

// The point (u, v) is the middle of the arrowhead's base, not its tip. The tip lies g further
// along the direction and the base reaches 0.8 g to either side. Angles are in radians, and as v
// grows downwards a negative angle points up: with angle 0 at (0.82, 0.22) and g 0.16 the tip is
// at (0.98, 0.22).
void pfeilspitze(const Feld& f, float u, float v, float richtung, float g)
{
    float dx = std::cos(richtung), dy = std::sin(richtung);
    f.poly({u + dx * g, v + dy * g, u - dy * g * 0.8f, v + dx * g * 0.8f, u + dy * g * 0.8f, v - dx * g * 0.8f});
}

// Draws one sign in the field's colour, from simple shapes that may overlap. Points should stay
// within 0 to 1, since the badge leaves only a narrow margin round the square.
void symbol(const Feld& f, Symbol s)
{
    switch (s) {
    case Symbol::kopf:  // a head meeting a ball
        f.kreis(0.42f, 0.6f, 0.22f);
        f.rechteck(0.32f, 0.72f, 0.52f, 0.95f);
        f.kreis(0.76f, 0.26f, 0.13f);
        break;
    case Symbol::blitz:
        f.poly({0.58f, 0.05f, 0.22f, 0.55f, 0.46f, 0.55f, 0.36f, 0.95f, 0.78f, 0.4f, 0.54f, 0.4f});
        break;
    case Symbol::ball:
        f.ring(0.5f, 0.5f, 0.36f, 0.1f);
        f.poly({0.5f, 0.34f, 0.65f, 0.45f, 0.59f, 0.63f, 0.41f, 0.63f, 0.35f, 0.45f});
        break;
    case Symbol::bogen:  // a cross curling in
        // Eight short chords stand in for the upper part of an ellipse, from 1.1 PI to 1.82 PI.
        // The last one ends near (0.82, 0.46), which is where the arrowhead is set; changing the
        // angles means moving the head too.
        for (int i = 0; i < 8; ++i) {
            float a0 = PI * (1.1f + 0.09f * i), a1 = PI * (1.1f + 0.09f * (i + 1));
            f.linie(0.5f + 0.38f * std::cos(a0), 0.75f + 0.55f * std::sin(a0), 0.5f + 0.38f * std::cos(a1),
                    0.75f + 0.55f * std::sin(a1), 0.1f);
        }
        pfeilspitze(f, 0.86f, 0.44f, PI * 0.35f, 0.16f);
        break;
    case Symbol::zweikampf:
        f.poly({0.08f, 0.25f, 0.48f, 0.5f, 0.08f, 0.75f});
        f.poly({0.92f, 0.25f, 0.52f, 0.5f, 0.92f, 0.75f});
        break;
    case Symbol::herz:
        f.kreis(0.34f, 0.38f, 0.2f);
        f.kreis(0.66f, 0.38f, 0.2f);
        // The top edge runs from 0.15 to 0.85, nearly the outer sides of the two discs at 0.14 and
        // 0.86, so lobes and point join into one outline.
        f.poly({0.15f, 0.45f, 0.85f, 0.45f, 0.5f, 0.88f});
        break;
    case Symbol::mauer:
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) {
                // The middle row is shifted by 0.1 to look like laid bricks. Its last brick would
                // run from 0.76 to 1.0, so the right end is cut at 0.92; the other rows end at 0.9
                // and are not cut.
                float u = 0.1f + k * 0.28f + (r % 2) * 0.1f;
                f.rechteck(u, 0.2f + r * 0.22f, std::min(u + 0.24f, 0.92f), 0.38f + r * 0.22f);
            }
        break;
    case Symbol::ziel:
        f.ring(0.5f, 0.5f, 0.38f, 0.09f);
        f.ring(0.5f, 0.5f, 0.22f, 0.09f);
        f.kreis(0.5f, 0.5f, 0.08f);
        break;
    case Symbol::wellen:
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 6; ++i) {
                // Each piece begins where the last one ended, at the same sine value, so the wave
                // has no gaps. A step of 1.6 is close to a quarter turn, so the six pieces make
                // about one and a half waves.
                float u0 = 0.12f + i * 0.13f, u1 = u0 + 0.13f;
                float v = 0.28f + r * 0.22f;
                f.linie(u0, v + 0.06f * std::sin(i * 1.6f), u1, v + 0.06f * std::sin((i + 1) * 1.6f), 0.08f);
            }
        break;
    case Symbol::birne:
        f.kreis(0.5f, 0.4f, 0.26f);
        f.rechteck(0.38f, 0.6f, 0.62f, 0.78f);
        f.rechteck(0.41f, 0.8f, 0.59f, 0.88f);
        break;
    case Symbol::schild:
        f.poly({0.2f, 0.15f, 0.8f, 0.15f, 0.8f, 0.5f, 0.5f, 0.9f, 0.2f, 0.5f});
        break;
    case Symbol::doppelpfeil:
        f.poly({0.1f, 0.2f, 0.45f, 0.5f, 0.1f, 0.8f});
        f.poly({0.5f, 0.2f, 0.85f, 0.5f, 0.5f, 0.8f});
        break;
    case Symbol::pfeil:
        f.linie(0.12f, 0.78f, 0.64f, 0.36f, 0.12f);
        // The head's angle follows the shaft: a rise of 0.42 over 0.52 is about 39 degrees, and
        // 0.22 PI is 39.6. Both have to change together.
        pfeilspitze(f, 0.74f, 0.28f, -PI * 0.22f, 0.2f);
        break;
    case Symbol::zickzack:
        f.linie(0.12f, 0.8f, 0.36f, 0.3f, 0.1f);
        f.linie(0.36f, 0.3f, 0.58f, 0.7f, 0.1f);
        f.linie(0.58f, 0.7f, 0.8f, 0.24f, 0.1f);
        pfeilspitze(f, 0.84f, 0.16f, -PI * 0.36f, 0.14f);
        break;
    case Symbol::fernschuss:  // a ball with a long trail
        f.kreis(0.74f, 0.5f, 0.16f);
        f.linie(0.08f, 0.5f, 0.5f, 0.5f, 0.08f);
        f.linie(0.16f, 0.32f, 0.5f, 0.38f, 0.06f);
        f.linie(0.16f, 0.68f, 0.5f, 0.62f, 0.06f);
        break;
    case Symbol::konter:  // an arrow turning back
        // Half a circle from the bottom, (0.55, 0.78), round the left side to the top, (0.55,
        // 0.22). The two straight lines carry on from exactly these ends.
        for (int i = 0; i < 8; ++i) {
            float a0 = PI * (0.5f + i / 8.0f), a1 = PI * (0.5f + (i + 1) / 8.0f);
            f.linie(0.55f + 0.28f * std::cos(a0), 0.5f + 0.28f * std::sin(a0), 0.55f + 0.28f * std::cos(a1),
                    0.5f + 0.28f * std::sin(a1), 0.1f);
        }
        f.linie(0.55f, 0.78f, 0.72f, 0.78f, 0.1f);
        f.linie(0.55f, 0.22f, 0.7f, 0.22f, 0.1f);
        pfeilspitze(f, 0.82f, 0.22f, 0, 0.16f);
        break;
    case Symbol::krone:
        f.poly({0.12f, 0.78f, 0.12f, 0.3f, 0.32f, 0.52f, 0.5f, 0.2f, 0.68f, 0.52f, 0.88f, 0.3f, 0.88f, 0.78f});
        break;
    case Symbol::auge:
        // The larger of two distances is the overlap of the two shapes. Here two discs of radius
        // 0.62, centred at v 0.95 and 0.05, leave a lens from v 0.33 to 0.67 and about 0.85 wide.
        f.l.form(
            [&](float x, float y) {
                return std::max(sd_kreis(x, y, f.X(0.5f), f.Y(0.95f), f.D(0.62f)),
                                sd_kreis(x, y, f.X(0.5f), f.Y(0.05f), f.D(0.62f)));
            },
            f.c, f.X(0), f.Y(0), f.X(1), f.Y(1));
        // The pupil has a fixed dark colour, since in the sign's own colour it would vanish in the
        // lens. It has to come after it.
        f.l.kreis(f.X(0.5f), f.Y(0.5f), f.D(0.14f), rgb(20, 30, 40));
        break;
    case Symbol::akku:
        f.ring(0.45f, 0.5f, 0.0f, 0.0f);
        f.l.rahmen(f.X(0.1f), f.Y(0.28f), f.X(0.8f), f.Y(0.72f), f.D(0.06f), std::max(1.0f, f.D(0.08f)), f.c);
        f.rechteck(0.8f, 0.4f, 0.9f, 0.6f);
        // The filling ends at 0.56 while the case reaches to 0.8, so the battery reads as partly
        // used.
        f.rechteck(0.2f, 0.38f, 0.56f, 0.62f);
        break;
    case Symbol::fuesse:
        f.l.form([&](float x, float y) { return sd_ellipse(x, y, f.X(0.33f), f.Y(0.45f), f.D(0.13f), f.D(0.24f)); },
                 f.c, f.X(0), f.Y(0), f.X(1), f.Y(1));
        f.l.form([&](float x, float y) { return sd_ellipse(x, y, f.X(0.67f), f.Y(0.58f), f.D(0.13f), f.D(0.24f)); },
                 f.c, f.X(0), f.Y(0), f.X(1), f.Y(1));
        break;
    case Symbol::faecher:
        for (int i = -1; i <= 1; ++i) {
            // Straight up is -PI / 2, and the outer two arrows lean 0.55 radians to either side.
            // The ends lie on an ellipse, 0.34 wide and 0.5 high, so the middle arrow reaches
            // highest.
            float a = -PI / 2 + i * 0.55f;
            float u = 0.5f + 0.34f * std::cos(a), v = 0.78f + 0.5f * std::sin(a);
            f.linie(0.5f, 0.82f, u, v, 0.09f);
            pfeilspitze(f, u, v, a, 0.12f);
        }
        break;
    case Symbol::fahne:
        f.linie(0.3f, 0.12f, 0.3f, 0.9f, 0.08f);
        f.poly({0.32f, 0.12f, 0.82f, 0.28f, 0.32f, 0.46f});
        break;
    case Symbol::kreuz:
        f.rechteck(0.4f, 0.14f, 0.6f, 0.86f);
        f.rechteck(0.14f, 0.4f, 0.86f, 0.6f);
        break;
    case Symbol::stern: {
        std::vector<float> p;
        // Ten corners, 36 degrees apart, take the outer radius 0.42 and the inner 0.19 in turn,
        // which gives five points. Corner 0 is the top one at (0.5, 0.12), because the angle is
        // counted from straight up.
        for (int i = 0; i < 10; ++i) {
            float a = i * PI / 5, r = (i % 2) ? 0.19f : 0.42f;
            p.push_back(0.5f + r * std::sin(a));
            p.push_back(0.54f - r * std::cos(a));
        }
        f.poly(p);
        break;
    }
    }
}

// One row of the attribute table: the sign and the class that colours its ground. The same sign
// may serve several classes, so only both together tell the attributes apart.
struct Attribut_Art {
    Symbol symbol;
    int klasse;  // 0 basic, 1 advanced, 2 master, 3 the top one, 4 weakness, 5 keeper, 6 star
};

// Indexed by attribute number, so the order must not change: 0 to 19 are class 0, 20 to 34 class
// 1, 35 to 38 class 2, 39 class 3, 40 to 46 class 4, 47 to 52 class 5 and 53 the star. Leaving out
// a row would still compile; the rows after it would move up and the last would become a class 0
// head.
constexpr Attribut_Art ARTEN[ATTRIBUTE] = {
    {Symbol::kopf, 0},        {Symbol::blitz, 0},      {Symbol::ball, 0},        {Symbol::bogen, 0},
    {Symbol::zweikampf, 0},   {Symbol::herz, 0},       {Symbol::mauer, 0},       {Symbol::ziel, 0},
    {Symbol::wellen, 0},      {Symbol::birne, 0},      {Symbol::schild, 0},      {Symbol::doppelpfeil, 0},
    {Symbol::pfeil, 0},       {Symbol::zickzack, 0},   {Symbol::fernschuss, 0},  {Symbol::konter, 0},
    {Symbol::krone, 0},       {Symbol::auge, 0},       {Symbol::akku, 0},        {Symbol::fuesse, 0},
    {Symbol::schild, 1},      {Symbol::krone, 1},      {Symbol::ziel, 1},        {Symbol::faecher, 1},
    {Symbol::fahne, 1},       {Symbol::zickzack, 1},   {Symbol::blitz, 1},       {Symbol::herz, 1},
    {Symbol::birne, 1},       {Symbol::zweikampf, 1},  {Symbol::bogen, 1},       {Symbol::mauer, 1},
    {Symbol::pfeil, 1},       {Symbol::auge, 1},       {Symbol::doppelpfeil, 1}, {Symbol::mauer, 2},
    {Symbol::ball, 2},        {Symbol::herz, 2},       {Symbol::faecher, 2},     {Symbol::krone, 3},
    {Symbol::kreuz, 4},       {Symbol::zickzack, 4},   {Symbol::akku, 4},        {Symbol::blitz, 4},
    {Symbol::pfeil, 4},       {Symbol::wellen, 4},     {Symbol::birne, 4},       {Symbol::blitz, 5},
    {Symbol::schild, 5},      {Symbol::ziel, 5},       {Symbol::bogen, 5},       {Symbol::ball, 5},
    {Symbol::faecher, 5},     {Symbol::stern, 6},
};

// Ground colours indexed by class, so a new class needs an entry here as well.
constexpr Farbe KLASSEN_FARBE[7] = {rgb(32, 136, 146), rgb(46, 92, 170), rgb(122, 70, 168), rgb(196, 150, 40),
                                    rgb(176, 48, 44),  rgb(44, 138, 72), rgb(210, 168, 52)};

// Edge length in pixels. The default covers both 15 pixel sizes, the plain row and the selected
// one, which differ only in their colours.
int groesse_von(Attributgroesse g)
{
    switch (g) {
    case Attributgroesse::gross: return 64;
    case Attributgroesse::training: return 56;
    case Attributgroesse::winzig: return 12;
    case Attributgroesse::mittel: return 38;
    default: return 15;
    }
}

} // namespace

// Lays the rim, the coloured ground, the gloss and the sign over one another. An attribute number
// out of range is clamped, so 60 gives the star and -1 gives attribute 0. Sizes from 30 pixels up,
// that is 64, 56 and 38, get the richer finish; 15 and 12 are kept plain.
Leinwand attribut_bild(int attribut, Attributgroesse g)
{
    const int n = groesse_von(g);
    const float s = static_cast<float>(n);
    Leinwand l(n, n);
    const Attribut_Art& art = ARTEN[std::clamp(attribut, 0, ATTRIBUTE - 1)];
    const Farbe basis = KLASSEN_FARBE[art.klasse];
    const float r = std::max(2.0f, s * 0.2f);
    const bool an = g == Attributgroesse::klein_an;
    // Gold marks the selected row. Otherwise large badges have a nearly black rim and small ones a
    // darker shade of their own ground.
    Farbe rand = an ? gold : (n >= 30 ? rgb(8, 12, 18) : dunkler(basis, 0.55f));
    l.rundrechteck(0, 0, s, s, r, rand);
    // Width of the rim: about 2.9 pixels at 64, held at 2 for 38, where s / 22 would give 1.7, and
    // a single pixel on the small badges.
    const float innen = n >= 30 ? std::max(2.0f, s / 22) : 1.0f;
    l.rundrechteck(innen, innen, s - innen, s - innen, r - innen * 0.6f,
                   senkrecht(heller(basis, an ? 0.35f : 0.2f), dunkler(basis, 0.3f), 0, s));
    if (n >= 30) {
        // Gloss and a thin light rim on the large badges.
        l.rundrechteck(innen + 1, innen + 1, s - innen - 1, s * 0.46f, r - innen, mit_alpha(weiss, 0.12f));
        l.rahmen(innen, innen, s - innen, s - innen, r - innen * 0.6f, 1, mit_alpha(heller(basis, 0.5f), 0.6f));
    }
    // The margin round the sign is 17 percent on large badges but only 2 pixels at 15 and 1 pixel
    // at 12, which leaves the sign a square of 11 and 10 pixels.
    const float rand_symbol = n >= 30 ? s * 0.17f : (n >= 15 ? 2.0f : 1.0f);
    Farbe zeichen = art.klasse == 4 ? rgb(255, 226, 214) : rgb(246, 248, 250);
    symbol(Feld{l, rand_symbol, rand_symbol, s - 2 * rand_symbol, zeichen}, art.symbol);
    // Left out at 12 pixels, where a stroke at least one pixel wide would cover much of the sign.
    // At 15 pixels the stroke is about 1.1 wide, at 64 about 4.6.
    if (art.klasse == 4 && n >= 15) {
        // A weakness is struck through.
        l.linie(s * 0.16f, s * 0.84f, s * 0.84f, s * 0.16f, std::max(1.0f, s / 14), mit_alpha(rgb(40, 8, 8), 0.75f));
    }
    l.matte(rgb(24, 34, 48));
    return l;
}

// The dark plate colour fills the ground and the bright type colour is used only for rim and
// divider, so light text stays readable on it. Types outside 0 to 3 are clamped.
Leinwand typ_plakette(int art)
{
    art = std::clamp(art, 0, 3);
    // Drawn plain, so the corners carry the card's colour there.
    Leinwand l(90, 28, rgb(46, 63, 88));
    l.rundrechteck(0, 0, 90, 28, 6, rgb(6, 10, 16));
    l.rundrechteck(1, 1, 89, 27, 5, senkrecht(heller(TYP_PLATTE[art], 0.15f), dunkler(TYP_PLATTE[art], 0.2f), 1, 27));
    l.rahmen(1, 1, 89, 27, 5, 1.5f, mit_alpha(TYP_FARBE[art], 0.85f));
    // A thin divider between shirt number and type.
    l.linie(38, 6, 38, 22, 1, mit_alpha(TYP_FARBE[art], 0.5f));
    return l;
}

// A battery with 5 - stufe lit bars: stage 0 shows five green ones, stage 4 a single red one. The
// lit bars share the colour of the stage instead of each having its own. The body takes 52 pixels
// of the width and the cap the last 4.
Leinwand fitness(int stufe)
{
    stufe = std::clamp(stufe, 0, 4);
    static constexpr Farbe FARBEN[5] = {rgb(80, 200, 96), rgb(150, 206, 72), rgb(222, 196, 60), rgb(226, 132, 48),
                                        rgb(214, 60, 48)};
    Leinwand l(56, 18, rgb(25, 36, 51));  // drawn plain on the card's fitness field
    l.rundrechteck(0, 0, 52, 18, 3, rgb(8, 12, 18));
    l.rundrechteck(1, 1, 51, 17, 2, rgb(28, 38, 52));
    l.rundrechteck(52, 5, 56, 13, 1, rgb(118, 140, 168));
    const int balken = 5 - stufe;
    for (int i = 0; i < 5; ++i) {
        // Bars are 8 wide and 9.6 apart, so the fifth runs from 41.4 to 49.4 and stays inside the
        // body, which ends at 51.
        float x = 3 + i * 9.6f;
        Farbe c = i < balken ? FARBEN[stufe] : rgb(44, 56, 72);
        l.rundrechteck(x, 3, x + 8, 15, 1, c);
    }
    return l;
}

// The number is not clamped: anything other than 0, 1 and 3 comes out as a yellow card.
Leinwand status_zeichen(int art)
{
    Leinwand l(14, 16);
    if (art == 3) {
        l.kreis(7, 8, 6.8f, rgb(240, 243, 246));
        l.rundrechteck(5.5f, 3, 8.5f, 13, 0, rgb(200, 40, 40));
        l.rundrechteck(2, 6.5f, 12, 9.5f, 0, rgb(200, 40, 40));
    } else {
        Farbe gelb = rgb(246, 214, 40), rot = rgb(214, 40, 36);
        if (art == 1) {
            l.rundrechteck(1, 0, 10, 13, 1.5f, rgb(20, 20, 20));
            l.rundrechteck(1.8f, 0.8f, 9.2f, 12.2f, 1, gelb);
            // The red card is drawn second, three pixels right and down, so it covers part of the
            // yellow one. Its black edge keeps the two apart.
            l.rundrechteck(4, 3, 13, 16, 1.5f, rgb(20, 20, 20));
            l.rundrechteck(4.8f, 3.8f, 12.2f, 15.2f, 1, rot);
        } else {
            l.rundrechteck(2, 1, 12, 15, 1.5f, rgb(20, 20, 20));
            l.rundrechteck(2.8f, 1.8f, 11.2f, 14.2f, 1, art == 0 ? rot : gelb);
        }
    }
    l.matte(rgb(30, 40, 56));
    return l;
}

// Only the empty card: its fields are see-through layers over the panel, so the ground's gradient
// shows through and overlapping fields turn darker. The places are fixed pixels that have to agree
// with whatever is later put on the card.
Leinwand karte()
{
    const int w = 736, h = 372;
    Leinwand l(w, h);
    tafel(l, 0, 0, w, h, 12, rgb(44, 62, 88), rgb(18, 26, 40));
    // Head band: the face on the left, name and type, the club on the right.
    l.rundrechteck(8, 6, w - 8, 112, 8, mit_alpha(weiss, 0.04f));
    l.rahmen(81, 0, 174, 106, 4, 2, mit_alpha(akzent, 0.9f));  // around the face at (85, 2)
    l.rundrechteck(495, 48, 589, 132, 10, mit_alpha(rgb(0, 0, 0), 0.25f));  // behind the crest at (509, 59)
    l.linie(220, 72, 470, 72, 1, mit_alpha(akzent_hell, 0.35f));
    // The strength row and the fitness and contract fields.
    l.rundrechteck(164, 108, 480, 164, 8, mit_alpha(rgb(0, 0, 0), 0.22f));
    l.rundrechteck(504, 130, 628, 156, 6, mit_alpha(rgb(0, 0, 0), 0.22f));
    // The active attributes and the owned ones.
    l.rundrechteck(470, 156, w - 8, 262, 8, mit_alpha(rgb(0, 0, 0), 0.22f));
    l.rahmen(470, 156, w - 8, 262, 8, 1, mit_alpha(schiefer_hell, 0.6f));
    l.rundrechteck(8, 202, 464, 262, 6, mit_alpha(rgb(0, 0, 0), 0.22f));
    // Learning and status lines.
    l.rundrechteck(8, 266, 464, 304, 6, mit_alpha(rgb(0, 0, 0), 0.18f));
    // The statistics, salary and value at the foot.
    l.rundrechteck(112, 310, 644, 360, 6, mit_alpha(rgb(0, 0, 0), 0.28f));
    l.rahmen(112, 310, 644, 360, 6, 1, mit_alpha(schiefer_hell, 0.6f));
    // The two dividers split the foot, 112 to 644, into fields 132, 162 and 238 pixels wide.
    l.linie(244, 316, 244, 354, 1, mit_alpha(kante_hell, 0.3f));
    l.linie(406, 316, 406, 354, 1, mit_alpha(kante_hell, 0.3f));
    return l;
}

Leinwand karte_attributleiste()
{
    Leinwand l(472, 48);
    l.rundrechteck(0, 0, 472, 48, 6, rgb(8, 12, 18));
    l.rundrechteck(1, 1, 471, 47, 5, senkrecht(rgb(40, 56, 78), rgb(26, 36, 52), 1, 47));
    l.rahmen(1, 1, 471, 47, 5, 1, mit_alpha(akzent, 0.7f));
    return l;
}

// The button decides size, colour and sign: 76 x 30 for closing, 16 x 26 for the talents, 32 x 26
// for the arrows. Closing gets no sign here, only the plate. For the plate, inactive takes
// precedence over pressed.
Leinwand karten_knopf(Kartenknopf k, bool gedrueckt, bool inaktiv)
{
    const bool schmal = k == Kartenknopf::talente;
    const int w = k == Kartenknopf::schliessen ? 76 : (schmal ? 16 : 32);
    const int h = k == Kartenknopf::schliessen ? 30 : 26;
    const Knopfzustand z = inaktiv ? Knopfzustand::gesperrt : (gedrueckt ? Knopfzustand::gedrueckt : Knopfzustand::normal);
    const Farbe basis = k == Kartenknopf::schliessen ? rgb(54, 84, 124) : (schmal ? rgb(150, 116, 36) : rgb(44, 112, 118));
    Leinwand l = knopf(w, h, z, basis, schmal ? 4 : 6);
    const Farbe zeichen = inaktiv ? rgb(120, 126, 134) : rgb(240, 243, 246);
    // A pressed button's sign moves down one pixel with it. The box given for the leaf below ends
    // at y 14, which leaves room for this shift.
    const float dy = gedrueckt ? 1 : 0;
    if (k == Kartenknopf::links) l.polygon({21, 6 + dy, 21, 20 + dy, 10, 13 + dy}, zeichen);
    if (k == Kartenknopf::rechts) l.polygon({11, 6 + dy, 11, 20 + dy, 22, 13 + dy}, zeichen);
    if (k == Kartenknopf::talente) {
        // A sprouting leaf: the player's talents.
        l.linie(8, 20 + dy, 8, 10 + dy, 1.5f, zeichen);
        l.form([=](float x, float y) { return sd_ellipse(x, y, 8, 8 + dy, 4, 3); }, zeichen, 2, 3, 14, 14);
    }
    return l;
}

// A gold disc with a dark rim and a tick made of two strokes that meet at (6.2, 9.6); both must
// keep that point or the tick breaks apart.
Leinwand aktiv_marke()
{
    Leinwand l(14, 14);
    l.kreis(7, 7, 6.6f, rgb(8, 12, 18));
    l.kreis(7, 7, 5.6f, rgb(214, 178, 72));
    l.linie(4, 7.2f, 6.2f, 9.6f, 1.6f, rgb(30, 24, 8));
    l.linie(6.2f, 9.6f, 10.2f, 4.4f, 1.6f, rgb(30, 24, 8));
    l.matte(rgb(30, 40, 56));
    return l;
}

Leinwand popup_kopf()
{
    Leinwand l(246, 38);
    tafel(l, 0, 0, 246, 38, 6, rgb(52, 72, 100), rgb(28, 40, 58));
    // At y 20.5 a line one pixel wide fills exactly the pixel row 20; at a whole number it would
    // be spread over two rows.
    l.linie(6, 20.5f, 240, 20.5f, 1, mit_alpha(akzent_hell, 0.4f));
    return l;
}

// The last row closes the list, so it is two pixels wider and higher, with rounded lower corners
// and a bottom edge. The other rows have a dark edge only left and right, so that they stack
// without a seam.
Leinwand popup_zeile(bool an, bool letzte)
{
    const int w = letzte ? 202 : 200, h = letzte ? 20 : 18;
    Leinwand l(w, h);
    const Farbe oben = an ? rgb(54, 112, 124) : rgb(36, 50, 70), unten = an ? rgb(34, 84, 96) : rgb(26, 36, 52);
    if (letzte) {
        // Starting six pixels above the canvas with a corner radius of 6 puts the upper corners
        // out of sight, so only the lower ones look round and the top joins the row above.
        l.rundrechteck(0, -6, w, h, 6, rgb(6, 10, 16));
        l.rundrechteck(1, -6, w - 1, h - 1, 5, senkrecht(oben, unten, 0, h));
    } else {
        l.rundrechteck(0, 0, w, h, 0, rgb(6, 10, 16));
        l.rundrechteck(1, 0, w - 1, h, 0, senkrecht(oben, unten, 0, h));
        l.linie(2, 0.5f, w - 2, 0.5f, 1, mit_alpha(kante_hell, 0.25f));
    }
    // The mark column.
    l.rundrechteck(3, 2, 20, h - 2 - (letzte ? 2 : 0), 2, mit_alpha(rgb(0, 0, 0), 0.25f));
    return l;
}

// Built like the last row, with its upper corners above the canvas, but 24 high and without a mark
// column.
Leinwand popup_leer()
{
    Leinwand l(202, 24);
    l.rundrechteck(0, -6, 202, 24, 6, rgb(6, 10, 16));
    l.rundrechteck(1, -6, 201, 23, 5, senkrecht(rgb(36, 50, 70), rgb(26, 36, 52), 0, 24));
    return l;
}

// The minus uses the same red and pale tone as the weakness badges, and the tick the same gold as
// the card's active mark. Changing one of them means changing its partner.
Leinwand popup_marke(bool negativ)
{
    Leinwand l(14, 12);
    if (negativ) {
        l.rundrechteck(1, 1, 13, 11, 2, rgb(176, 48, 44));
        l.rundrechteck(3, 5, 11, 7, 0, rgb(255, 226, 214));
    } else {
        l.kreis(7, 6, 5.6f, rgb(214, 178, 72));
        l.linie(4.2f, 6.2f, 6.2f, 8.4f, 1.5f, rgb(30, 24, 8));
        l.linie(6.2f, 8.4f, 10, 3.6f, 1.5f, rgb(30, 24, 8));
    }
    l.matte(rgb(30, 42, 60));
    return l;
}

// Exactly the size of a row that is not the last, 200 x 18, in one flat colour.
Leinwand popup_decke()
{
    Leinwand l(200, 18);
    l.fuellen(rgb(10, 14, 20));
    return l;
}

// The active state changes only the plate's gradient; the sign keeps its place and colour. The
// switch has no default, so a new button kind would come out as a bare plate.
Leinwand popup_knopf(Popupknopf k, bool aktiv)
{
    Leinwand l(15, 15);
    l.rundrechteck(0, 0, 15, 15, 3, rgb(6, 10, 16));
    l.rundrechteck(1, 1, 14, 14, 2, aktiv ? senkrecht(rgb(70, 150, 160), rgb(40, 110, 120), 1, 14)
                                          : senkrecht(rgb(62, 84, 112), rgb(38, 54, 76), 1, 14));
    const Farbe c = rgb(240, 243, 246);
    switch (k) {
    case Popupknopf::schliessen:
        l.linie(4.5f, 4.5f, 10.5f, 10.5f, 1.6f, c);
        l.linie(10.5f, 4.5f, 4.5f, 10.5f, 1.6f, c);
        break;
    case Popupknopf::zurueck: l.polygon({10, 3.5f, 10, 11.5f, 4, 7.5f}, c); break;
    case Popupknopf::vor: l.polygon({5, 3.5f, 5, 11.5f, 11, 7.5f}, c); break;
    }
    return l;
}

// Uses the bright type colour, not the dark plate tone, because no text stands on the bar. Types
// outside 0 to 3 are clamped.
Leinwand popup_typ(int art)
{
    art = std::clamp(art, 0, 3);
    // A narrow bar: the type's short name is centred just right of it.
    Leinwand l(6, 14, rgb(50, 70, 97));  // drawn plain on the header
    l.rundrechteck(0, 0, 6, 14, 2, rgb(6, 10, 16));
    l.rundrechteck(1, 1, 5, 13, 1.5f, TYP_FARBE[art]);
    return l;
}

} // namespace datakit

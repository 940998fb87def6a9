// The stadium: everything of the match view that is not a figure. Positions come from
// the view's tables (stadion_geometrie.h) and the pitch projection, so that goals,
// stands and seats meet the places where the view draws them.
#include "datakit/stadion.h"

#include "datakit/kunst.h"
#include "matchview/stadion_geometrie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace datakit {

namespace {

constexpr float PI = 3.14159265358979f;

Farbe operator+(Farbe a, Farbe b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a}; }

// ---- the projection ---------------------------------------------------------------

// Full-scale pitch-picture point of a pitch point in centimetres (unrounded).
void projektion(float x, float y, float z, float& px, float& py)
{
    const float X = x / 100, Y = 68.06f - y / 100, Z = z / 100;
    const float e = X * 520 / 108, d = Y * 329 / 68.06f;
    px = (e + d) * 4 + 102;
    py = e - d - (Z * 329 / 68.06f) * 4 + 422;
}

// Pitch metres (x along, y across from the far touchline) of a full-scale picture point
// on the ground.
void umkehren(float px, float py, float& x, float& y)
{
    const float c = (py - 422) / 2, f = (px - 102) / 8;
    x = (f + c) * 108 / 520;
    y = 68.06f - (f - c) * 68.06f / 329;
}

uint16_t zu565(float r, float g, float b)
{
    auto k = [](float v, int bits) {
        const int m = (1 << bits) - 1;
        return std::clamp(static_cast<int>(v * m + 0.5f), 0, m);
    };
    uint16_t p = static_cast<uint16_t>(k(r, 5) << 11 | k(g, 6) << 5 | k(b, 5));
    return p ? p : 1;
}

// A surface's pixels with alpha at least one half, as a sprite of its size.
Sprite16 als_sprite(const Leinwand& l, int ax, int ay)
{
    Sprite16 s;
    s.w = l.breite();
    s.h = l.hoehe();
    s.ax = ax;
    s.ay = ay;
    s.px = l.rgb565();
    return s;
}

// ---- goals --------------------------------------------------------------------------

struct Tor {
    float x_vorn, x_hinten;
};
constexpr Tor TORE[2] = {{0, -185}, {10800, 11000}};
constexpr float PFOSTEN_A = 3037, PFOSTEN_B = 3769, LATTE = 244, HINTEN_OBEN = 190;

struct P3 {
    float x, y, z;
};

// The goal's parts: 0 the frame, 1 the side net at post B, 2 the side net at post A,
// 3 the back net, 4 the roof net, 5 the back frame.
Sprite16 torteil(int tor, int teil)
{
    const Tor& t = TORE[tor];
    const P3 va{t.x_vorn, PFOSTEN_A, 0}, vb{t.x_vorn, PFOSTEN_B, 0}, ha{t.x_hinten, PFOSTEN_A, 0},
        hb{t.x_hinten, PFOSTEN_B, 0};
    auto oben = [](P3 p, float z) { return P3{p.x, p.y, z}; };
    std::vector<std::array<P3, 2>> linien;
    float breite = 1.1f;
    Farbe farbe = rgb(236, 238, 240);
    auto netz = [&](P3 a, P3 b, P3 c, P3 d) { // quad a-b-c-d, lines every 15 cm both ways
        const float la = std::hypot(std::hypot(b.x - a.x, b.y - a.y), b.z - a.z);
        const float lb = std::hypot(std::hypot(d.x - a.x, d.y - a.y), d.z - a.z);
        const int nu = std::max(1, static_cast<int>(la / 15)), nv = std::max(1, static_cast<int>(lb / 15));
        auto punkt = [&](float u, float v) {
            P3 ab{a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u};
            P3 dc{d.x + (c.x - d.x) * u, d.y + (c.y - d.y) * u, d.z + (c.z - d.z) * u};
            return P3{ab.x + (dc.x - ab.x) * v, ab.y + (dc.y - ab.y) * v, ab.z + (dc.z - ab.z) * v};
        };
        for (int i = 0; i <= nu; ++i) linien.push_back({punkt(static_cast<float>(i) / nu, 0), punkt(static_cast<float>(i) / nu, 1)});
        for (int j = 0; j <= nv; ++j) linien.push_back({punkt(0, static_cast<float>(j) / nv), punkt(1, static_cast<float>(j) / nv)});
    };
    switch (teil) {
    case 0:
        breite = 2.6f;
        linien = {{va, oben(va, LATTE)}, {vb, oben(vb, LATTE)}, {oben(va, LATTE), oben(vb, LATTE)}};
        break;
    case 1: netz(vb, oben(vb, LATTE), oben(hb, HINTEN_OBEN), hb); break;
    case 2: netz(va, oben(va, LATTE), oben(ha, HINTEN_OBEN), ha); break;
    case 3: netz(ha, oben(ha, HINTEN_OBEN), oben(hb, HINTEN_OBEN), hb); break;
    case 4: netz(oben(va, LATTE), oben(ha, HINTEN_OBEN), oben(hb, HINTEN_OBEN), oben(vb, LATTE)); break;
    default:
        breite = 1.5f;
        farbe = rgb(200, 204, 210);
        linien = {{ha, oben(ha, HINTEN_OBEN)}, {hb, oben(hb, HINTEN_OBEN)}, {oben(ha, HINTEN_OBEN), oben(hb, HINTEN_OBEN)},
                  {va, ha}, {vb, hb}, {ha, hb}};
        break;
    }
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    std::vector<std::array<float, 4>> schirm;
    for (const auto& l : linien) {
        float ax, ay, bx, by;
        projektion(l[0].x, l[0].y, l[0].z, ax, ay);
        projektion(l[1].x, l[1].y, l[1].z, bx, by);
        schirm.push_back({ax, ay, bx, by});
        x0 = std::min({x0, ax, bx});
        y0 = std::min({y0, ay, by});
        x1 = std::max({x1, ax, bx});
        y1 = std::max({y1, ay, by});
    }
    const int ox = static_cast<int>(std::floor(x0)) - 3, oy = static_cast<int>(std::floor(y0)) - 3;
    Leinwand l(static_cast<int>(std::ceil(x1)) + 4 - ox, static_cast<int>(std::ceil(y1)) + 4 - oy);
    for (const auto& s : schirm) l.linie(s[0] - ox, s[1] - oy, s[2] - ox, s[3] - oy, breite, farbe);
    if (teil == 0) // the frame's shaded side
        for (const auto& s : schirm) l.linie(s[0] - ox + 0.9f, s[1] - oy + 0.4f, s[2] - ox + 0.9f, s[3] - oy + 0.4f, 0.9f, rgb(176, 180, 188));
    // The sprite is drawn at the table's position; its offset brings it to its place.
    const Torteil* tabelle = tor == 0 ? TOR_HINTEN : TOR_VORNE;
    int px = 0, py = 0;
    for (int i = 0; i < 6; ++i)
        if (tabelle[i].sprite == teil) {
            px = tabelle[i].x;
            py = tabelle[i].y;
        }
    return als_sprite(l, px - ox, py - oy);
}

// ---- small sprites --------------------------------------------------------------------

// Digits 0..9 in a 3 x 5 grid.
constexpr uint16_t ZIFFER_3X5[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};

Sprite16 rueckennummer(int n)
{
    const std::string s = std::to_string(n);
    const int w = static_cast<int>(s.size()) * 4 + 1, h = 7;
    Sprite16 sp;
    sp.w = w;
    sp.h = h;
    sp.ax = w / 2;
    sp.ay = h / 2;
    std::vector<uint8_t> ink(static_cast<size_t>(w) * h, 0);
    for (size_t k = 0; k < s.size(); ++k) {
        const uint16_t bits = ZIFFER_3X5[s[k] - '0'];
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                if (bits >> (14 - (y * 3 + x)) & 1) ink[static_cast<size_t>(y + 1) * w + 1 + static_cast<int>(k) * 4 + x] = 1;
    }
    sp.px.assign(static_cast<size_t>(w) * h, 0);
    const uint16_t weiss = zu565(1, 1, 1), rand = zu565(0.05f, 0.06f, 0.08f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            if (ink[i]) {
                sp.px[i] = weiss;
                continue;
            }
            bool nb = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx >= 0 && yy >= 0 && xx < w && yy < h && ink[static_cast<size_t>(yy) * w + xx]) nb = true;
                }
            if (nb) sp.px[i] = rand;
        }
    return sp;
}

// A ring on the ground around a player's feet, 0.4 m across its radius.
Sprite16 marke(int art)
{
    static const Farbe farben[5] = {rgb(70, 140, 255), rgb(90, 230, 110), rgb(240, 60, 50), rgb(255, 214, 40), rgb(245, 245, 245)};
    const float rx = 0.4f * 27.3f, ry = 0.4f * 6.8f;
    const int w = static_cast<int>(2 * rx) + 5, h = static_cast<int>(2 * ry) + 5;
    Leinwand l(w, h);
    const float cx = w / 2.0f, cy = h / 2.0f;
    l.form([=](float x, float y) { return std::fabs(sd_ellipse(x, y, cx, cy, rx, ry)) - 0.8f; }, farben[art], 0, 0,
           static_cast<float>(w), static_cast<float>(h));
    if (art == 2) // exhausted: a drop of sweat over the ring's front
        l.form([=](float x, float y) { return sd_ellipse(x, y, cx, cy + ry, 1.6f, 1.6f); }, farben[art], 0, 0,
               static_cast<float>(w), static_cast<float>(h));
    return als_sprite(l, w / 2, h / 2);
}

Sprite16 regen(int phase)
{
    // Streaks along the drops' path (x + 2v + 3, y + 2v + 8), of varying length.
    const float laenge = 6.0f + static_cast<float>((phase * 5) % 7);
    const float dx = 0.38f, dy = 0.92f;
    const int w = static_cast<int>(laenge * dx) + 4, h = static_cast<int>(laenge * dy) + 4;
    Leinwand l(w, h);
    l.linie(1.5f, 1.5f, 1.5f + laenge * dx, 1.5f + laenge * dy, 1.1f, phase % 3 == 0 ? rgb(230, 236, 250) : rgb(190, 205, 230));
    return als_sprite(l, 1, 1);
}

Sprite16 schnee(int phase)
{
    const int r = 1 + phase % 3;
    const int w = 2 * r + 3;
    Leinwand l(w, w);
    const float c = w / 2.0f;
    if (phase < 3) {
        l.kreis(c, c, r * 0.8f + 0.3f, rgb(250, 252, 255));
    } else {
        l.linie(c - r, c, c + r, c, 1.0f, rgb(250, 252, 255));
        l.linie(c, c - r, c, c + r, 1.0f, rgb(250, 252, 255));
        if (phase >= 6) l.kreis(c, c, 0.9f, rgb(220, 232, 250));
    }
    return als_sprite(l, w / 2, w / 2);
}

Sprite16 ballschatten()
{
    const float rx = 0.15f * 27.3f, ry = 0.15f * 6.8f + 0.6f;
    const int w = static_cast<int>(2 * rx) + 3, h = static_cast<int>(2 * ry) + 3;
    Leinwand l(w, h);
    l.form([=](float x, float y) { return sd_ellipse(x, y, w / 2.0f, h / 2.0f, rx, ry); }, rgb(26, 54, 30), 0, 0,
           static_cast<float>(w), static_cast<float>(h));
    return als_sprite(l, w / 2, h / 2);
}

// Small arrows for the spare marker set: the eight compass points.
Sprite16 pfeil(int richtung)
{
    Leinwand l(15, 15);
    const float w = static_cast<float>(richtung) * PI / 4;
    const float c = 7.5f, s = std::sin(w), k = std::cos(w);
    auto p = [&](float x, float y) { return std::array<float, 2>{c + x * k - y * s, c + x * s + y * k}; };
    auto a = p(0, -6), b = p(4, 1), d = p(-4, 1), e = p(1.5f, 1), f = p(1.5f, 6), g = p(-1.5f, 6), h = p(-1.5f, 1);
    l.polygon({a[0], a[1], b[0], b[1], e[0], e[1], f[0], f[1], g[0], g[1], h[0], h[1], d[0], d[1]}, rgb(255, 214, 40));
    return als_sprite(l, 7, 7);
}

// The players' tunnel with its canopy and the TV platform above it, on the far side.
Sprite16 tunnel()
{
    Leinwand l(150, 96);
    // The canopy: a rounded tube seen from the side, in the club-neutral slate.
    l.polygon({8, 60, 122, 88, 142, 80, 30, 52}, rgb(70, 84, 104));
    l.polygon({8, 60, 122, 88, 122, 94, 8, 66}, rgb(40, 50, 64));
    for (int i = 0; i < 6; ++i) {
        const float x = 20 + i * 20.0f;
        l.linie(x, 57 + i * 5.0f, x + 18, 49 + i * 5.0f, 1.2f, rgb(110, 128, 150));
    }
    // The platform on two posts with its camera and operator.
    l.linie(60, 52, 60, 22, 2.2f, rgb(60, 66, 76));
    l.linie(96, 61, 96, 30, 2.2f, rgb(60, 66, 76));
    l.polygon({50, 20, 104, 32, 110, 28, 58, 16}, rgb(140, 146, 156));
    l.polygon({50, 20, 104, 32, 104, 35, 50, 23}, rgb(90, 96, 106));
    l.rundrechteck(70, 10, 86, 20, 2, rgb(30, 32, 38));
    l.linie(84, 14, 94, 16, 3, rgb(30, 32, 38));
    l.kreis(64, 12, 3, rgb(226, 176, 130));
    l.rundrechteck(60, 14, 68, 24, 2, rgb(200, 60, 40));
    return als_sprite(l, 0, 0);
}

// ---- the pitch ----------------------------------------------------------------------

struct Stil {
    Farbe hell, dunkel;
    float streifen; // width of a mown stripe in metres; 0 checks
    float abnutzung; // worn goal mouths and centre
    Farbe erde;
    float reif;      // frost or snow specks
};

const Stil STILE[RASEN_STILE] = {
    {rgb(78, 150, 66), rgb(62, 130, 56), 5.4f, 0.0f, rgb(120, 100, 62), 0.0f},
    {rgb(76, 148, 64), rgb(62, 128, 54), 0.0f, 0.0f, rgb(120, 100, 62), 0.0f},
    {rgb(70, 140, 60), rgb(58, 122, 52), 2.7f, 0.35f, rgb(126, 104, 64), 0.0f},
    {rgb(92, 140, 62), rgb(80, 126, 56), 5.4f, 0.85f, rgb(134, 110, 70), 0.0f},
    {rgb(128, 158, 120), rgb(114, 146, 108), 5.4f, 0.2f, rgb(118, 110, 92), 0.45f},
    {rgb(228, 234, 242), rgb(214, 222, 234), 5.4f, 0.55f, rgb(150, 160, 150), 0.3f},
    {rgb(48, 104, 48), rgb(40, 90, 42), 5.4f, 0.7f, rgb(84, 70, 48), 0.0f},
};

constexpr float LAENGE = 108.0f, BREITE = 68.06f;

// The colour at a pitch point (metres) of a style.
Farbe rasen_farbe(const Stil& s, int stil, float x, float y, int px, int py)
{
    const float aussen = std::max({-x, x - LAENGE, -y, y - BREITE, 0.0f});
    // The grain repeats every 64 pixels across, which the packer finds again.
    const float fein = rauschen(px & 63, py & 63, 11u + static_cast<uint32_t>(stil)) - 0.5f;
    if (aussen > 9) { // concrete round the stands
        const float n = rauschen_glatt(x * 0.7f, y * 0.7f, 5) * 0.06f + fein * 0.04f;
        return rgb(104, 108, 112) + Farbe{n, n, n, 0};
    }
    if (aussen > 3.2f) { // the running track with its lanes
        const float bahn = std::fmod(aussen - 3.2f, 1.22f);
        if (bahn < 0.06f) return rgb(222, 214, 204);
        const float n = fein * 0.05f;
        return stil >= 4 && stil <= 5 ? rgb(214, 206, 210) + Farbe{n, n, n, 0} : rgb(156, 76, 58) + Farbe{n, n, n, 0};
    }
    float t;
    if (aussen > 0) t = 0.35f;
    else if (s.streifen > 0) t = static_cast<float>(static_cast<int>(std::floor(x / s.streifen)) & 1);
    else t = static_cast<float>((static_cast<int>(std::floor(x / 5.4f)) + static_cast<int>(std::floor(y / 5.67f))) & 1);
    Farbe c = mischen(s.hell, s.dunkel, t);
    // Cloudy patches of a slightly different green, and the grain of the grass.
    const float wolke = rauschen_glatt(x * 0.35f, y * 0.35f, 77u + static_cast<uint32_t>(stil)) - 0.5f;
    c = c + Farbe{wolke * 0.05f, wolke * 0.07f, wolke * 0.03f, 0} + Farbe{fein * 0.03f, fein * 0.045f, fein * 0.02f, 0};
    // Wear in the goal mouths and round the centre spot.
    if (s.abnutzung > 0) {
        auto flecken = [&](float cx, float cy, float rx, float ry) {
            const float dx = (x - cx) / rx, dy = (y - cy) / ry;
            return std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy));
        };
        float w = std::max({flecken(2.5f, BREITE / 2, 5, 8), flecken(LAENGE - 2.5f, BREITE / 2, 5, 8),
                            flecken(LAENGE / 2, BREITE / 2, 8, 6) * 0.6f});
        w *= s.abnutzung * (0.6f + 0.8f * rauschen_glatt(x * 1.3f, y * 1.3f, 91));
        c = mischen(c, s.erde, std::clamp(w, 0.0f, 0.9f));
    }
    if (s.reif > 0) {
        const float r = rauschen((px / 2) & 63, (py / 2) & 63, 23u + static_cast<uint32_t>(stil));
        if (r > 1 - 0.25f * s.reif) c = mischen(c, rgb(250, 252, 255), 0.5f * s.reif);
    }
    return c;
}

// ---- stands --------------------------------------------------------------------------

struct Modell {
    Farbe sitz, stufe, setzstufe, dach;
    bool hat_dach, sitze;
};
// Model 0 a plain terrace, 1 the large modern stand, 2 red seats under a roof, 3 blue
// seats in the open, 4 the old wooden stand.
const Modell MODELLE[TRIBUENEN_MODELLE] = {
    {rgb(120, 120, 120), rgb(150, 150, 146), rgb(112, 112, 108), rgb(0, 0, 0), false, false},
    {rgb(40, 64, 120), rgb(176, 178, 182), rgb(128, 132, 140), rgb(58, 66, 80), true, true},
    {rgb(170, 40, 40), rgb(168, 166, 160), rgb(120, 118, 114), rgb(74, 78, 86), true, true},
    {rgb(36, 96, 170), rgb(172, 172, 168), rgb(124, 124, 122), rgb(0, 0, 0), false, true},
    {rgb(120, 84, 52), rgb(150, 118, 84), rgb(96, 72, 50), rgb(92, 88, 80), true, true},
};

// A surface over a part of the pitch picture: drawn with picture coordinates.
struct Ausschnitt {
    int ox, oy;
    Leinwand l;
    Ausschnitt(int x0, int y0, int x1, int y1) : ox(x0), oy(y0), l(x1 - x0, y1 - y0) {}
    // A convex quadrilateral filled row by row (hard edges: the stands are pixel art).
    void viereck(std::array<float, 8> p, Farbe c)
    {
        float y0 = 1e9f, y1 = -1e9f;
        for (int i = 0; i < 4; ++i) {
            p[2 * i] -= static_cast<float>(ox);
            p[2 * i + 1] -= static_cast<float>(oy);
            y0 = std::min(y0, p[2 * i + 1]);
            y1 = std::max(y1, p[2 * i + 1]);
        }
        const int ya = std::max(0, static_cast<int>(std::floor(y0))), yb = std::min(l.hoehe() - 1, static_cast<int>(std::ceil(y1)));
        for (int y = ya; y <= yb; ++y) {
            const float yc = y + 0.5f;
            float xa = 1e9f, xb = -1e9f;
            for (int i = 0; i < 4; ++i) {
                const float ax = p[2 * i], ay = p[2 * i + 1], bx = p[(2 * i + 2) % 8], by = p[(2 * i + 3) % 8];
                if ((ay <= yc && by > yc) || (by <= yc && ay > yc)) {
                    const float x = ax + (yc - ay) * (bx - ax) / (by - ay);
                    xa = std::min(xa, x);
                    xb = std::max(xb, x);
                }
            }
            if (xb < xa) continue;
            const int xs = std::max(0, static_cast<int>(std::lround(xa))), xe = std::min(l.breite() - 1, static_cast<int>(std::lround(xb)) - 1);
            for (int x = xs; x <= xe; ++x) l.at(x, y) = c;
        }
    }
    // A line as a thin quadrilateral.
    void linie(float ax, float ay, float bx, float by, float b, Farbe c)
    {
        const float len = std::hypot(bx - ax, by - ay);
        if (len <= 0) return;
        const float nx = -(by - ay) / len * b / 2, ny = (bx - ax) / len * b / 2;
        viereck({ax + nx, ay + ny, bx + nx, by + ny, bx - nx, by - ny, ax - nx, ay - ny}, c);
    }
};

// The picture-sized sprite of a surface placed on the picture.
Sprite16 bildgross(const Ausschnitt& a)
{
    Sprite16 s;
    s.w = RASEN_BREITE;
    s.h = RASEN_HOEHE;
    s.px.assign(static_cast<size_t>(s.w) * s.h, 0);
    const auto px = a.l.rgb565();
    for (int y = 0; y < a.l.hoehe(); ++y)
        for (int x = 0; x < a.l.breite(); ++x) {
            const int tx = a.ox + x, ty = a.oy + y;
            if (tx < 0 || ty < 0 || tx >= s.w || ty >= s.h) continue;
            s.px[static_cast<size_t>(ty) * s.w + tx] = px[static_cast<size_t>(y) * a.l.breite() + x];
        }
    return s;
}

// The seat points of a zone's rows, as the view walks them.
std::vector<std::vector<std::array<float, 2>>> sitzreihen(const Zuschauer_Zone& z)
{
    std::vector<std::vector<std::array<float, 2>>> reihen;
    for (int r = 0; r < z.reihen; ++r) {
        std::vector<std::array<float, 2>> reihe;
        float x = static_cast<float>(z.start[r][0]), y = static_cast<float>(z.start[r][1]);
        for (int j = 0; j < z.plaetze[r]; ++j) {
            reihe.push_back({x, y});
            const int* s = j % 4 == 3 ? z.schritt_b : z.schritt_a;
            x += static_cast<float>(s[0]);
            y += static_cast<float>(s[1]);
        }
        reihen.push_back(reihe);
    }
    return reihen;
}

// A stand over the rows of its zones: from the back row to the front, each row a
// tier (tread and riser) with its seats; a roof over the back row.
void tribuene_mit_reihen(Ausschnitt& a, const Modell& m, const std::vector<const Zuschauer_Zone*>& zonen, bool gross)
{
    const float stufe = gross ? 19.5f : 50.0f;
    for (const Zuschauer_Zone* z : zonen) {
        auto reihen = sitzreihen(*z);
        const float ux = static_cast<float>(z->schritt_a[0]), uy = static_cast<float>(z->schritt_a[1]);
        const float ul = std::hypot(ux, uy);
        const float dx = ux / ul, dy = uy / ul;
        // Back rows first: the higher a row starts, the further back it lies.
        std::vector<int> ordnung(reihen.size());
        for (size_t i = 0; i < ordnung.size(); ++i) ordnung[i] = static_cast<int>(i);
        std::sort(ordnung.begin(), ordnung.end(), [&](int p, int q) { return z->start[p][1] < z->start[q][1]; });
        // The roof over the back row.
        for (size_t k = 0; k < ordnung.size(); ++k) {
            const auto& r = reihen[static_cast<size_t>(ordnung[k])];
            if (r.empty()) continue;
            const float x0 = r.front()[0] - dx * 20, y0 = r.front()[1] - dy * 20;
            const float x1 = r.back()[0] + dx * 30, y1 = r.back()[1] + dy * 30;
            const float oben = -stufe * 0.78f, unten = stufe * 0.22f + (gross ? 2 : 6);
            // Tread (lighter) and riser (darker) with a light nosing between them.
            a.viereck({x0, y0 + oben, x1, y1 + oben, x1, y1 + oben + stufe * 0.45f, x0, y0 + oben + stufe * 0.45f}, m.setzstufe);
            a.viereck({x0, y0 + oben + stufe * 0.45f, x1, y1 + oben + stufe * 0.45f, x1, y1 + unten, x0, y0 + unten}, m.stufe);
            a.linie(x0, y0 + oben + stufe * 0.45f, x1, y1 + oben + stufe * 0.45f, 1.0f, heller(m.stufe, 0.25f));
            if (!m.sitze) { // a crush barrier every second step of a terrace
                if (k % 2 == 0) a.linie(x0, y0 + oben + 4, x1, y1 + oben + 4, 1.4f, rgb(70, 72, 76));
                continue;
            }
            for (const auto& s : r) {
                const float sx = s[0] + (gross ? 0 : ZUSCHAUER_A_VERSATZ_X), sy = s[1] + (gross ? -2 : 2);
                const float b = gross ? 7 : 9, h = gross ? 5 : 9;
                a.viereck({sx - b, sy - h + dy * -b, sx + b, sy - h + dy * b, sx + b, sy + 1 + dy * b, sx - b, sy + 1 + dy * -b}, m.sitz);
                a.viereck({sx - b, sy + 1 + dy * -b, sx + b, sy + 1 + dy * b, sx + b, sy + 3 + dy * b, sx - b, sy + 3 + dy * -b},
                          dunkler(m.sitz, 0.4f));
            }
        }
        // The stand's front wall, below the front row.
        const auto& vorn = reihen[static_cast<size_t>(ordnung.back())];
        if (!vorn.empty()) {
            const float x0 = vorn.front()[0] - dx * 20, y0 = vorn.front()[1] - dy * 20;
            const float x1 = vorn.back()[0] + dx * 30, y1 = vorn.back()[1] + dy * 30;
            const float u = stufe * 0.22f + (gross ? 2 : 6);
            a.viereck({x0, y0 + u, x1, y1 + u, x1, y1 + u + 14, x0, y0 + u + 14}, dunkler(m.setzstufe, 0.2f));
            a.linie(x0, y0 + u + 1, x1, y1 + u + 1, 1.6f, heller(m.setzstufe, 0.3f));
        }
        if (m.hat_dach) {
            const auto& hinten = reihen[static_cast<size_t>(ordnung.front())];
            if (!hinten.empty()) {
                const float x0 = hinten.front()[0] - dx * 40, y0 = hinten.front()[1] - dy * 40;
                const float x1 = hinten.back()[0] + dx * 50, y1 = hinten.back()[1] + dy * 50;
                const float o = -stufe * 0.8f - 58, u = -stufe * 0.8f - 30;
                a.viereck({x0, y0 + o, x1, y1 + o, x1, y1 + u, x0, y0 + u}, m.dach);
                a.linie(x0, y0 + u, x1, y1 + u, 2.0f, heller(m.dach, 0.35f));
                // Struts down to the back row.
                const float n = std::hypot(x1 - x0, y1 - y0) / 120;
                for (int i = 1; i < static_cast<int>(n); ++i) {
                    const float t = static_cast<float>(i) / n;
                    const float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
                    a.linie(x, y + u, x, y + u + 26, 1.6f, dunkler(m.dach, 0.3f));
                }
            }
        }
    }
}

// The stands on the near side and at the right-hand end have no seats the view fills:
// seen from behind, their roofs and back walls run along the picture's edge.
void tribuene_rueckseite(Ausschnitt& a, const Modell& m, int platz, int modell)
{
    // Corners on the ground (cm) of the band the stand covers.
    float ax, ay, bx, by, cx, cy, dx, dy;
    auto band = [&](float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
        projektion(x0, y0, 0, ax, ay);
        projektion(x1, y1, 0, bx, by);
        projektion(x2, y2, 0, cx, cy);
        projektion(x3, y3, 0, dx, dy);
    };
    if (platz == 4) band(-600, 7806, 11400, 7806, 11400, 9200, -600, 9200);
    else if (platz == 2) band(11500, -400, 11500, 3403, 12400, 3403, 12400, -400);
    else band(11500, 3403, 11500, 7200, 12400, 7200, 12400, 3403);
    const Farbe dach = modell == 0 ? rgb(128, 128, 124) : (m.hat_dach ? m.dach : dunkler(m.stufe, 0.2f));
    a.viereck({ax, ay, bx, by, cx, cy, dx, dy}, dach);
    // Ribs or steps across the band, and its lit front edge.
    const int n = 40;
    for (int i = 1; i < n; ++i) {
        const float t = static_cast<float>(i) / n;
        a.linie(ax + (bx - ax) * t, ay + (by - ay) * t, dx + (cx - dx) * t, dy + (cy - dy) * t, 1.0f, dunkler(dach, 0.25f));
    }
    a.linie(ax, ay, bx, by, 2.2f, heller(dach, 0.4f));
    // The crowd's backs along the front edge, where the seats are.
    if (m.sitze) {
        const int k = 160;
        for (int i = 0; i < k; ++i) {
            const float t = (static_cast<float>(i) + 0.5f) / k;
            const float x = ax + (bx - ax) * t, y = ay + (by - ay) * t;
            const float r = rauschen(i, platz, 41);
            const Farbe f = r < 0.5f ? rgb(40, 40, 46) : (r < 0.8f ? rgb(190, 190, 196) : m.sitz);
            a.l.kreis(x - static_cast<float>(a.ox) + (dx - ax) * 0.08f, y - static_cast<float>(a.oy) + (dy - ay) * 0.08f, 2.6f, f);
        }
    }
}

// ---- the score digits ----------------------------------------------------------------

// A digit as seven segments within w x h at (x, y).
void segmente(Leinwand& l, float x, float y, float w, float h, int ziffer, float dicke, Farbe c)
{
    static const uint8_t maske[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const uint8_t m = maske[ziffer];
    const float m2 = dicke / 2;
    const float l0 = x + m2, r0 = x + w - m2, o = y + m2, mi = y + h / 2, u = y + h - m2;
    const float seg[7][4] = {{l0, o, r0, o}, {r0, o, r0, mi}, {r0, mi, r0, u}, {l0, u, r0, u}, {l0, mi, l0, u}, {l0, o, l0, mi}, {l0, mi, r0, mi}};
    for (int s = 0; s < 7; ++s)
        if (m >> s & 1) l.linie(seg[s][0], seg[s][1], seg[s][2], seg[s][3], dicke, c);
}

void zahl(Leinwand& l, float x, float y, float w, float h, int n, float dicke, Farbe c)
{
    // A number of goals centred in its cell: one or two digits.
    const float zw = w * 0.36f, abst = w * 0.08f;
    if (n < 10) {
        segmente(l, x + (w - zw) / 2, y, zw, h, n, dicke, c);
    } else {
        const float gesamt = 2 * zw + abst, x0 = x + (w - gesamt) / 2;
        segmente(l, x0, y, zw, h, n / 10, dicke, c);
        segmente(l, x0 + zw + abst, y, zw, h, n % 10, dicke, c);
    }
}

} // namespace

Sprite16 stadion_sprite(int e)
{
    if (e >= 0 && e < 6) return torteil(0, e);
    if (e >= 6 && e < 12) return torteil(1, e - 6);
    if (e >= 12 && e < 21) return regen(e - 12);
    if (e >= 21 && e < 30) return schnee(e - 21);
    if (e >= 30 && e < 129) return rueckennummer(e - 30);
    if (e >= 130 && e < 135) return marke(e - 130);
    if (e >= 135 && e < 144) return pfeil(e - 135);
    if (e == 144) return ballschatten();
    if (e == STADION_SPRITE_EXTRA) return tunnel();
    return {};
}

std::array<std::vector<uint16_t>, 2> rasen_hintergrund(int stil)
{
    const Stil& s = STILE[stil % RASEN_STILE];
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const int w = RASEN_BREITE, h = RASEN_HOEHE;
    std::vector<Farbe> voll(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float mx, my;
            umkehren(x + 0.5f, y + 0.5f, mx, my);
            voll[static_cast<size_t>(y) * w + x] = rasen_farbe(s, stil, mx, my, x, y);
        }
    std::array<std::vector<uint16_t>, 2> out;
    out[0].resize(voll.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Farbe c = voll[static_cast<size_t>(y) * w + x];
            const float d = (bayer[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f;
            out[0][static_cast<size_t>(y) * w + x] = zu565(c.r + d / 31, c.g + d / 63, c.b + d / 31);
        }
    // Half size: each pixel the mean of the four it stands for.
    const int hw = w / 2, hh = h / 2;
    out[1].resize(static_cast<size_t>(hw) * hh);
    for (int y = 0; y < hh; ++y)
        for (int x = 0; x < hw; ++x) {
            float r = 0, g = 0, b = 0;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    const Farbe c = voll[static_cast<size_t>(2 * y + j) * w + 2 * x + i];
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            const float d = (bayer[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f;
            out[1][static_cast<size_t>(y) * hw + x] = zu565(r / 4 + d / 31, g / 4 + d / 63, b / 4 + d / 31);
        }
    return out;
}

Sprite16 rasen_markierung(int eintrag)
{
    const bool halb = eintrag & 1;
    const int art = eintrag / 2; // 0 and 1 summer, 2 winter
    const float k = halb ? 0.5f : 1.0f;
    const int w = static_cast<int>(RASEN_BREITE * k), h = static_cast<int>(RASEN_HOEHE * k);
    // Line coverage stamped along each segment: cheap for the long diagonal lines.
    std::vector<float> deckung(static_cast<size_t>(w) * h, 0.0f), rand(static_cast<size_t>(w) * h, 0.0f);
    auto stempel = [&](std::vector<float>& ziel, float ax, float ay, float bx, float by, float breite) {
        const float len = std::hypot(bx - ax, by - ay);
        const int n = std::max(1, static_cast<int>(len * 2));
        const float r = breite / 2;
        for (int i = 0; i <= n; ++i) {
            const float t = static_cast<float>(i) / n;
            const float cx = ax + (bx - ax) * t, cy = ay + (by - ay) * t;
            for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
                for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
                    if (x < 0 || y < 0 || x >= w || y >= h) continue;
                    const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                    const float c = std::clamp(r + 0.5f - d, 0.0f, 1.0f);
                    float& z = ziel[static_cast<size_t>(y) * w + x];
                    z = std::max(z, c);
                }
        }
    };
    std::vector<std::array<float, 4>> segmente_cm;
    auto strecke = [&](float x0, float y0, float x1, float y1) { segmente_cm.push_back({x0, y0, x1, y1}); };
    auto bogen = [&](float cx, float cy, float r, float w0, float w1) {
        const int n = std::max(8, static_cast<int>(r / 40));
        for (int i = 0; i < n; ++i) {
            const float a = w0 + (w1 - w0) * static_cast<float>(i) / n, b = w0 + (w1 - w0) * static_cast<float>(i + 1) / n;
            strecke(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b), cy + r * std::sin(b));
        }
    };
    const float L = 10800, B = 6806, M = B / 2;
    strecke(0, 0, L, 0);
    strecke(0, B, L, B);
    strecke(0, 0, 0, B);
    strecke(L, 0, L, B);
    strecke(L / 2, 0, L / 2, B);
    bogen(L / 2, M, 915, 0, 2 * PI);
    bogen(L / 2, M, 20, 0, 2 * PI);
    for (int seite = 0; seite < 2; ++seite) {
        const float g = seite ? L : 0, s = seite ? -1.0f : 1.0f;
        // Penalty area, goal area, spot and the arc outside the area.
        strecke(g, M - 2016, g + s * 1650, M - 2016);
        strecke(g + s * 1650, M - 2016, g + s * 1650, M + 2016);
        strecke(g + s * 1650, M + 2016, g, M + 2016);
        strecke(g, M - 916, g + s * 550, M - 916);
        strecke(g + s * 550, M - 916, g + s * 550, M + 916);
        strecke(g + s * 550, M + 916, g, M + 916);
        bogen(g + s * 1100, M, 20, 0, 2 * PI);
        const float w = std::acos(550.0f / 915.0f);
        if (seite == 0) bogen(g + 1100, M, 915, -w, w);
        else bogen(g - 1100, M, 915, PI - w, PI + w);
        // Corner arcs.
        bogen(g, 0, 100, seite ? PI / 2 : 0, seite ? PI : PI / 2);
        bogen(g, B, 100, seite ? PI : -PI / 2, seite ? 1.5f * PI : 0);
    }
    for (const auto& s : segmente_cm) {
        float ax, ay, bx, by;
        projektion(s[0], s[1], 0, ax, ay);
        projektion(s[2], s[3], 0, bx, by);
        stempel(deckung, ax * k, ay * k, bx * k, by * k, halb ? 1.3f : 2.2f);
        if (art == 2) stempel(rand, ax * k, ay * k, bx * k, by * k, halb ? 3.6f : 6.5f);
    }
    Sprite16 sp;
    sp.w = w;
    sp.h = h;
    sp.px.assign(static_cast<size_t>(w) * h, 0);
    // Summer lines white (the second kind a little chalky); in winter the lines are
    // swept clear of snow and drawn in blue.
    const uint16_t weiss = art == 1 ? zu565(0.92f, 0.93f, 0.9f) : zu565(0.97f, 0.98f, 0.98f);
    const uint16_t blau = zu565(0.2f, 0.42f, 0.86f), geraeumt = zu565(0.36f, 0.5f, 0.34f);
    for (size_t i = 0; i < sp.px.size(); ++i) {
        if (deckung[i] >= 0.5f) sp.px[i] = art == 2 ? blau : weiss;
        else if (rand[i] >= 0.5f) sp.px[i] = geraeumt;
    }
    return sp;
}

Sprite16 tribuene(int platz, int modell)
{
    if (platz < 0 || platz >= TRIBUENEN_PLAETZE || modell < 0 || modell >= TRIBUENEN_MODELLE) return {};
    if (modell == 0 && platz == 5) return {};
    const Modell& m = MODELLE[modell];
    const bool gross = modell == 1;
    const Zuschauer_Zone* tabelle = gross ? ZUSCHAUER_ZONEN_B : ZUSCHAUER_ZONEN_A;
    std::vector<const Zuschauer_Zone*> zonen;
    for (int q = 0; q < ZUSCHAUER_ZONEN; ++q)
        if (ZONE_TRIBUENE[q] == platz && tabelle[q].reihen > 0) zonen.push_back(&tabelle[q]);
    if (zonen.empty()) {
        Ausschnitt a(0, 300, RASEN_BREITE, RASEN_HOEHE);
        tribuene_rueckseite(a, m, platz, modell);
        return bildgross(a);
    }
    // The area of the zones' rows, with room for the roof.
    int x0 = RASEN_BREITE, x1 = 0, y1 = 0;
    for (const auto* z : zonen)
        for (const auto& r : sitzreihen(*z))
            for (const auto& s : r) {
                x0 = std::min(x0, static_cast<int>(s[0]));
                x1 = std::max(x1, static_cast<int>(s[0]));
                y1 = std::max(y1, static_cast<int>(s[1]));
            }
    Ausschnitt a(std::max(0, x0 - 80), 0, std::min(RASEN_BREITE, x1 + 80), std::min(RASEN_HOEHE, y1 + 60));
    if (modell == 0) {
        // A terrace: the rows of table A without seats.
        tribuene_mit_reihen(a, m, zonen, false);
    } else {
        tribuene_mit_reihen(a, m, zonen, gross);
    }
    return bildgross(a);
}

Leinwand bande(int art, int werbung)
{
    // A board runs along its line (121 pixels a board); its face stands 0.9 m high.
    const float lx = art == 0 ? 122.0f : 121.0f, ly = art == 0 ? -30.0f : 30.0f;
    const float hoehe = 18;
    const int w = static_cast<int>(lx) + 2, h = static_cast<int>(std::fabs(ly) + hoehe) + 3;
    Leinwand l(w, h);
    const float y0 = ly < 0 ? -ly + 1 : 1;
    const std::vector<float> flaeche = {1, y0, 1 + lx, y0 + ly, 1 + lx, y0 + ly + hoehe, 1, y0 + hoehe};
    if (werbung < 0) {
        l.polygon(flaeche, rgb(30, 30, 34));
        return l;
    }
    static const std::array<Farbe, 16> grund = {rgb(200, 30, 40),  rgb(20, 60, 150), rgb(250, 200, 30), rgb(20, 120, 70),
                                                rgb(240, 240, 240), rgb(30, 30, 36), rgb(240, 120, 20), rgb(110, 40, 130),
                                                rgb(0, 150, 190),   rgb(170, 20, 80), rgb(60, 60, 70),  rgb(230, 80, 60),
                                                rgb(30, 90, 40),    rgb(250, 230, 0), rgb(90, 30, 20),  rgb(40, 100, 200)};
    static const std::array<Farbe, 16> schrift = {rgb(255, 255, 255), rgb(250, 210, 40), rgb(30, 30, 30),   rgb(255, 255, 255),
                                                  rgb(200, 20, 30),   rgb(250, 200, 40), rgb(255, 255, 255), rgb(255, 230, 120),
                                                  rgb(255, 255, 255), rgb(255, 255, 255), rgb(120, 220, 250), rgb(255, 255, 255),
                                                  rgb(230, 230, 200), rgb(20, 20, 120),  rgb(240, 200, 120), rgb(255, 255, 255)};
    const int i = werbung & 15;
    const Farbe g = grund[static_cast<size_t>(i)], s = schrift[static_cast<size_t>((i + art * 5) & 15)];
    l.polygon(flaeche, g);
    // The sponsor's mark and name as shapes along the board: a sign, then letter blocks.
    auto auf = [&](float u, float v) { return std::array<float, 2>{1 + lx * u, y0 + ly * u + hoehe * v}; };
    const uint32_t h0 = mische_bits(static_cast<uint32_t>(i) * 7919u + static_cast<uint32_t>(art));
    const float zeichen = 0.06f + 0.04f * static_cast<float>(h0 % 3);
    auto p = auf(zeichen, 0.5f);
    if (h0 % 2) l.kreis(p[0], p[1], hoehe * 0.32f, s);
    else {
        auto a = auf(zeichen - 0.04f, 0.2f), b = auf(zeichen + 0.04f, 0.2f), c = auf(zeichen + 0.04f, 0.8f), d = auf(zeichen - 0.04f, 0.8f);
        l.polygon({a[0], a[1], b[0], b[1], c[0], c[1], d[0], d[1]}, s);
    }
    float u = zeichen + 0.1f;
    const int buchstaben = 5 + static_cast<int>(h0 >> 4) % 5;
    for (int k = 0; k < buchstaben && u < 0.95f; ++k) {
        const float bw = 0.045f + 0.02f * static_cast<float>((h0 >> (k * 2)) & 1);
        auto a = auf(u, 0.25f), b = auf(u + bw, 0.25f), c = auf(u + bw, 0.75f), d = auf(u, 0.75f);
        l.polygon({a[0], a[1], b[0], b[1], c[0], c[1], d[0], d[1]}, s);
        u += bw + 0.022f;
    }
    // Top and bottom edges.
    auto o0 = auf(0, 0), o1 = auf(1, 0), u0 = auf(0, 1), u1 = auf(1, 1);
    l.linie(o0[0], o0[1], o1[0], o1[1], 1.2f, heller(g, 0.35f));
    l.linie(u0[0], u0[1], u1[0], u1[1], 1.2f, dunkler(g, 0.45f));
    return l;
}

Leinwand stadion_leiste()
{
    Leinwand l(800, 36);
    l.fuellen(senkrecht(rgb(30, 44, 62), rgb(10, 14, 22), 0, 36));
    l.linie(0, 0.5f, 800, 0.5f, 1.0f, farbe::akzent);
    l.linie(0, 35.5f, 800, 35.5f, 1.0f, rgb(6, 8, 12));
    return l;
}

Leinwand stadion_banner(bool breit)
{
    const int w = breit ? 800 : 400, h = breit ? 38 : 22;
    Leinwand l(w, h);
    l.fuellen(senkrecht(rgb(24, 36, 54), rgb(8, 12, 20), 0, static_cast<float>(h)));
    l.linie(0, h - 1.0f, static_cast<float>(w), h - 1.0f, 1.6f, farbe::akzent);
    // The score's box in the middle of the goals.
    const float sx = breit ? 252 : 152, sw = breit ? 66 : 48, sy = breit ? 5 : 1, sh = breit ? 26 : 18;
    l.rundrechteck(sx, sy, sx + sw, sy + sh, 4, rgb(4, 6, 10));
    l.rahmen(sx, sy, sx + sw, sy + sh, 4, 1, rgb(70, 90, 116));
    // The crests' frames at both ends.
    const float c = breit ? 32 : 18;
    l.rahmen(breit ? 13 : 5, 1, (breit ? 13 : 5) + c, 1 + c - (breit ? 0 : 2), 3, 1, rgb(60, 80, 106));
    l.rahmen(w - (breit ? 15 : 5) - c, 1, w - (breit ? 15.0f : 5.0f), 1 + c - (breit ? 0 : 2), 3, 1, rgb(60, 80, 106));
    return l;
}

Leinwand stadion_leisten_knopf(int i, bool an)
{
    return spielleiste_knopf(i % 10, an);
}

Leinwand ziffernstreifen(bool gross)
{
    const int zeile = gross ? ZIFFERN_GROSS_ZEILE : ZIFFERN_KLEIN_ZEILE, spalte = gross ? ZIFFERN_GROSS_SPALTE : ZIFFERN_KLEIN_SPALTE;
    // The last row's cell reaches two pixels below its row.
    Leinwand l(2 * spalte, ZIFFERN_ZEILEN * zeile + 2, rgb(4, 6, 10));
    for (int n = 0; n < ZIFFERN_ZEILEN; ++n)
        for (int s = 0; s < 2; ++s) {
            // The cell the banner copies: from row n x height + 2, 20 (16) pixels high.
            const float y = static_cast<float>(n * zeile + 2), hoch = gross ? 20.0f : 16.0f;
            zahl(l, static_cast<float>(s * spalte) + 2, y + 2, static_cast<float>(spalte) - 4, hoch - 4, n, gross ? 2.6f : 2.0f,
                 rgb(255, 214, 80));
        }
    return l;
}

} // namespace datakit

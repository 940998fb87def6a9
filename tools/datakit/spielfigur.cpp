// The match figures: a small jointed body posed by key frames, seen through the view's
// oblique projection from each of the 16 facing sectors and shaded into the colour
// groups of the sprite palette.
#include "datakit/spielfigur.h"

#include "gfx/rastport.h"
#include "match/animation_tabelle.h"
#include "matchview/sprite_farbgruppen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace datakit {

namespace {

// Renders small figures, balls, cards, flags and spectators and packs the pictures into frame
// sets. An animation number and phase become a Pose of joint angles; gelenke turns it into joint
// positions, koerper hangs tapered parts on these, and a Sicht carries them onto the pitch for one
// facing sector. zeichnen paints the parts through a depth buffer as palette indices, where index
// 0 means nothing drawn. Pictures are then cropped, run-length coded and joined, with equal ones
// stored once. Every colour comes from one table that gruppen builds on first use.
constexpr float PI = 3.14159265358979f;

struct V3 {
    float x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
float punkt(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 kreuz(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A zero vector comes back unchanged instead of being divided by its length of 0, so callers may
// pass a direction that has collapsed.
V3 norm(V3 a)
{
    float l = std::sqrt(punkt(a, a));
    return l > 0 ? a * (1 / l) : a;
}
// Rotations in the body's frame (x forward, y left, z up).
V3 nick(V3 v, float a) // tips up toward forward
{
    // At a = PI / 2 up (0, 0, 1) becomes forward (1, 0, 0) and forward becomes down. A limb
    // hanging along (0, 0, -1) therefore swings backward for a positive angle, which is why
    // gelenke negates the forward angles of arms and thighs but not the knee angle.
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
V3 roll(V3 v, float a) // tips up toward the right (-y)
{
    // Up moves toward -y, so a hanging limb moves toward +y, the left. gelenke multiplies the
    // spread angles by -1 for the right side and +1 for the left, which makes a positive spread
    // point away from the body on both.
    float c = std::cos(a), s = std::sin(a);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}
V3 gier(V3 v, float a) // turns forward toward the left
{
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Eases from 0 to 1 with zero slope at both ends, so a motion starts and stops gently at each key.
// Input outside 0..1 is clamped; 0.25 gives 0.0625 * 2.5 = 0.156 and 0.5 gives 0.5.
float glatt(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// ---- the projection ----------------------------------------------------------------

// Pixels per metre of the full-scale pitch picture: along the pitch, across it
// (toward the near touchline) and up.
constexpr float LX_X = 4 * 520.0f / 108, LX_Y = 520.0f / 108;
constexpr float BY_X = -4 * 329.0f / 68.06f, BY_Y = 329.0f / 68.06f;
constexpr float HZ_Y = -4 * 329.0f / 68.06f;

// The figures stand a little taller than life so that they read at this scale.
constexpr float FIGUR_MASSSTAB = 1.22f;

// The view for one facing sector. It joins two steps: welt takes a body-frame point to pitch
// metres, schirm takes pitch metres to pixels. Parts are stored in pitch metres, so body points
// have to go through welt before zeichnen sees them.
struct Sicht {
    V3 vor, links;       // the body's axes on the pitch (pitch metres, z up)
    V3 ex, ey, ez;       // pitch directions of screen right, screen down, toward the viewer
    V3 licht;            // toward the light
    float massstab = FIGUR_MASSSTAB;

    // Gives pixels relative to the anchor and a depth that grows toward the viewer. The depth is
    // scaled by the same pixels per metre as the radii, so a part's bulge can be added to it
    // directly.
    void schirm(V3 p, float& sx, float& sy, float& tiefe) const
    {
        sx = (LX_X * p.x + BY_X * p.y) * massstab;
        sy = (LX_Y * p.x + BY_Y * p.y + HZ_Y * p.z) * massstab;
        tiefe = punkt(p, ez) * 19.3f * massstab;
    }
    // A body-frame point on the pitch.
    V3 welt(V3 k) const { return vor * k.x + links * k.y + V3{0, 0, k.z}; }
};

// Builds the axes for one of the 16 sectors, 22.5 degrees apart. Only vor and links depend on the
// sector; the screen axes and the light stay the same, so a figure turns under fixed lighting.
Sicht sicht_fuer(int sektor, float massstab = FIGUR_MASSSTAB)
{
    Sicht s;
    s.massstab = massstab;
    // The ground direction that appears in the sector's screen direction (0 up, clockwise).
    const float th = static_cast<float>(sektor) * PI / 8;
    const float sx = std::sin(th), sy = -std::cos(th);
    // Inverts the ground part of the projection to find which pitch direction shows up as (sx, sy)
    // on the screen. Sector 4 asks for (1, 0), screen right, and gets roughly (0.71, -0.71);
    // sector 0 asks for (0, -1), screen up, and gets roughly (-0.71, -0.71).
    const float det = LX_X * BY_Y - BY_X * LX_Y;
    const float dx = (BY_Y * sx - BY_X * sy) / det, dy = (-LX_Y * sx + LX_X * sy) / det;
    s.vor = norm(V3{dx, dy, 0});
    // The pitch's y axis runs toward the viewer: a body facing +x has its left toward -y.
    s.links = V3{s.vor.y, -s.vor.x, 0};
    // Screen right is pitch (1, -1, 0); toward the viewer the direction no pixel moves along.
    s.ex = norm(V3{1, -1, 0});
    // The x and y parts cancel each other in screen x, and the height is chosen so that screen y
    // cancels as well. Normalised this is about (0.67, 0.67, 0.33), so the viewer looks down at a
    // shallow angle.
    s.ez = norm(V3{-BY_X, LX_X, (LX_Y * -BY_X + BY_Y * LX_X) / -HZ_Y});
    s.ey = norm(kreuz(s.ez, s.ex));
    // Screen down has to have a negative height component; the sign of a cross product depends on
    // the order of its operands, so it is settled here.
    if (s.ey.z > 0) s.ey = s.ey * -1;
    // Negative shares of screen right and screen down put the light at the upper left, and the
    // positive share of ez brings it in front of the figure.
    s.licht = norm(s.ex * -0.45f + s.ey * -0.75f + s.ez * 0.55f);
    return s;
}

// ---- the colour groups -------------------------------------------------------------

enum Rolle : uint8_t { HAAR, HAUT, HEMD, HOSE, STUTZEN, DETAIL, DUNKEL, ROLLEN };

// Each role paints with one group of the view's palette.
constexpr int ROLLE_GRUPPE[ROLLEN] = {FARBGRUPPE_HAAR,  FARBGRUPPE_HAUT,     FARBGRUPPE_HEMD_1, FARBGRUPPE_HEMD_2,
                                      FARBGRUPPE_HEMD_3, FARBGRUPPE_HEMD_4_A, FARBGRUPPE_DUNKEL};

// The art colours of the groups at their reference brightness: the linesman's flag
// keeps them (red and yellow), everything else gets the view's colours.
constexpr uint8_t GRUPPE_KUNST[FARBGRUPPE_ANZAHL][3] = {
    {110, 72, 40},  // hair
    {236, 200, 40}, // shirt 3
    {206, 44, 36},  // shirt 1
    {232, 232, 232}, // shirt 2
    {226, 172, 128}, // skin
    {22, 22, 26},   // dark
    {40, 40, 46},   // shirt 4
    {40, 40, 46},   // shirt 4, second list
};
// Brightness offsets (Y, 0..1) from the darkest to the lightest entry of a group.
constexpr float DUNKLER = 0.34f, HELLER = 0.2f;

// The colour tables every picture shares: which group owns a palette index, the shades each group
// has, a ready lookup from shading level to index, and the palette itself with 6-bit channels
// (0..63).
struct Gruppen {
    std::array<int8_t, 256> von{};
    // Per group the indices it keeps, ordered from dark to light, with each one's offset.
    std::vector<std::pair<float, uint8_t>> stufen[FARBGRUPPE_ANZAHL];
    // Per group 64 shading levels (-1..1) to an index.
    uint8_t lut[FARBGRUPPE_ANZAHL][64];
    std::array<uint8_t, 768> palette{};
};

// Built once on the first call, inside the initialiser of a local static, which the language runs
// only once even with several threads. Afterwards the tables are only read.
const Gruppen& gruppen()
{
    static const Gruppen g = [] {
        Gruppen r;
        r.von = Sprite_Farbgruppe_Von_Index();
        for (int k = 0; k < FARBGRUPPE_ANZAHL; ++k) {
            const auto& l = SPRITE_FARBGRUPPEN[k];
            const int ref = l.eintraege[l.referenz];
            std::vector<uint8_t> eigene;
            // A group keeps just the listed entries that the index table assigns to it, so an
            // index listed in two groups is not coloured by both. The reference entry is left out
            // here because it gets its own position below.
            for (int i = 0; i < l.anzahl; ++i)
                if (r.von[l.eintraege[i]] == k && l.eintraege[i] != ref) eigene.push_back(l.eintraege[i]);
            // The reference sits a third of the way up; the others spread around it.
            const int n = static_cast<int>(eigene.size()) + 1;
            // Position 0 is the darkest. With seven entries ref_pos is 6 * 2 / 3 = 4: the four
            // darker ones get the offsets -0.34, -0.255, -0.17 and -0.085, the reference gets 0
            // and the two lighter ones 0.1 and 0.2.
            const int ref_pos = (n - 1) * 2 / 3;
            int j = 0;
            for (int pos = 0; pos < n; ++pos) {
                float t = n > 1 ? static_cast<float>(pos - ref_pos) : 0;
                // The two max calls keep the division valid when the reference is the first or the
                // last entry and one side has no steps.
                float off = t < 0 ? t / std::max(1, ref_pos) * DUNKLER : t / std::max(1, n - 1 - ref_pos) * HELLER;
                // The remaining entries are dealt out in list order, so the list in
                // SPRITE_FARBGRUPPEN decides which index becomes the darker one.
                uint8_t idx = pos == ref_pos ? static_cast<uint8_t>(ref) : eigene[static_cast<size_t>(j++)];
                r.stufen[k].push_back({off, idx});
            }
        }
        // The palette: each entry the group's art colour at its offset (YIQ: the brightness
        // moves, the hue stays).
        for (int i = 0; i < 256; ++i) {
            // Indices that belong to no group, and are not set at the end, keep this near-black
            // grey.
            r.palette[3 * i] = r.palette[3 * i + 1] = r.palette[3 * i + 2] = 8;
        }
        for (int k = 0; k < FARBGRUPPE_ANZAHL; ++k) {
            const float R = GRUPPE_KUNST[k][0] / 255.0f, G = GRUPPE_KUNST[k][1] / 255.0f, B = GRUPPE_KUNST[k][2] / 255.0f;
            const float Y = 0.299f * R + 0.587f * G + 0.114f * B, I = 0.596f * R - 0.275f * G - 0.321f * B,
                        Q = 0.212f * R - 0.523f * G + 0.311f * B;
            for (auto [off, idx] : r.stufen[k]) {
                // Adding to y alone shifts all three channels by the same amount. Shirt 2 (232,
                // 232, 232) has I = Q = 0 and Y = 0.91: its reference entry becomes 57, its
                // darkest entry 36, and its lightest would exceed 1 and is clamped to 63.
                float y = Y + off;
                float rr = y + 0.956f * I + 0.621f * Q, gg = y - 0.272f * I - 0.647f * Q, bb = y - 1.105f * I + 1.702f * Q;
                auto kanal = [](float v) { return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(v * 63)), 0, 63)); };
                r.palette[3 * idx] = kanal(rr);
                r.palette[3 * idx + 1] = kanal(gg);
                r.palette[3 * idx + 2] = kanal(bb);
            }
            // Maps 64 levels onto the few shades of the group. Level 0 stands for -1 and level 63
            // for 1, and the negative half is stretched by DUNKLER, the positive by HELLER. The
            // strict comparison lets the darker shade win a tie, as the shades are visited from
            // dark to light.
            for (int s = 0; s < 64; ++s) {
                float sh = s / 31.5f - 1.0f;
                float ziel = sh >= 0 ? sh * HELLER : sh * DUNKLER;
                float best = 1e9f;
                uint8_t bi = 1;
                for (auto [off, idx] : r.stufen[k])
                    if (std::fabs(off - ziel) < best) {
                        best = std::fabs(off - ziel);
                        bi = idx;
                    }
                r.lut[k][s] = bi;
            }
        }
        // Written after the groups so that the shadow colour holds even if a group lists the same
        // index. The shift by two brings 8-bit channels down to the 6-bit range of the palette.
        r.palette[3 * SPRITE_SCHATTEN_INDEX] = SPRITE_SCHATTEN_RGB[0] >> 2;
        r.palette[3 * SPRITE_SCHATTEN_INDEX + 1] = SPRITE_SCHATTEN_RGB[1] >> 2;
        r.palette[3 * SPRITE_SCHATTEN_INDEX + 2] = SPRITE_SCHATTEN_RGB[2] >> 2;
        r.palette[0] = r.palette[1] = r.palette[2] = 0;
        return r;
    }();
    return g;
}

// Turns a role and a brightness into a palette index. Brightness beyond -1..1 is clamped, so the
// shading code may overshoot; 0.3 gives round(1.3 * 31.5) = 41, which is the level looked up in
// the role's group.
uint8_t farbe(Rolle rolle, float schatten)
{
    int s = static_cast<int>(std::lround((std::clamp(schatten, -1.0f, 1.0f) + 1.0f) * 31.5f));
    return gruppen().lut[ROLLE_GRUPPE[rolle]][std::clamp(s, 0, 63)];
}

// ---- drawing ------------------------------------------------------------------------

enum Muster : uint8_t { GLATT, KOPF, BALL, KARO };

// A rounded, tapered rod between two points. With a equal to b it is a sphere, which is how heads,
// hands and balls are made.
struct Teil {
    V3 a, b;         // pitch metres relative to the anchor
    float ra, rb;    // radius at a and b, metres
    Rolle rolle;
    Muster muster = GLATT;
};

// A flat four-cornered piece. The corners have to run round the outline and the shape has to be
// convex, because the inside test in zeichnen compares the signs along consecutive edges.
struct Viereck {
    V3 p[4];
    Rolle rolle;
    Muster muster = GLATT;
};

// Everything zeichnen needs for one picture. Parts, quadrilaterals, oben, hinten and ballachse are
// all in pitch axes, since they are compared with surface normals in those axes.
struct Zeichnung {
    std::vector<Teil> teile;
    std::vector<Viereck> vierecke;
    // Body axes for the hair test and the ball's turn.
    V3 oben{0, 0, 1}, hinten{-1, 0, 0};
    float ballwinkel = 0;
    V3 ballachse{0, 1, 0};
    bool umriss = true;
    bool schatten = true;
};

// The ball's twelve patches: the vertices of an icosahedron.
const std::array<V3, 12>& ballflecken()
{
    static const std::array<V3, 12> f = [] {
        std::array<V3, 12> r;
        // The golden ratio: the corners of an icosahedron are the cyclic arrangements of (0, ±1,
        // ±g). They are normalised so that a dot product with a surface normal is the cosine of
        // the angle between them.
        const float g = (1 + std::sqrt(5.0f)) / 2;
        const float v[12][3] = {{-1, g, 0}, {1, g, 0},  {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                                {0, -1, -g}, {0, 1, -g}, {g, 0, -1},  {g, 0, 1},  {-g, 0, -1}, {-g, 0, 1}};
        for (int i = 0; i < 12; ++i) r[static_cast<size_t>(i)] = norm(V3{v[i][0], v[i][1], v[i][2]});
        return r;
    }();
    return f;
}

// Turns v about achse by w radians. The axis has to have unit length, or the result is scaled as
// well.
V3 drehen_um(V3 v, V3 achse, float w)
{
    // Rodrigues.
    const float c = std::cos(w), s = std::sin(w);
    return v * c + kreuz(achse, v) * s + achse * (punkt(achse, v) * (1 - c));
}

// Paints in a fixed order: measure the box, mark the shadow in a mask of its own, draw parts and
// then quadrilaterals against one depth buffer, add the rim, and last fill the shadow into what is
// still empty. The rim has to come before the shadow, or it would be drawn around the shadow too.
Figurbild zeichnen(const Zeichnung& z, const Sicht& s)
{
    struct P2 {
        float x, y, t, r;
    };
    // The box: every part's projection with its radius, and its shadow.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    auto erfassen = [&](float x, float y, float r) {
        x0 = std::min(x0, x - r);
        y0 = std::min(y0, y - r);
        x1 = std::max(x1, x + r);
        y1 = std::max(y1, y + r);
    };
    const float pxm = 19.3f * s.massstab;
    std::vector<std::pair<P2, P2>> proj;
    for (const auto& t : z.teile) {
        P2 a{}, b{};
        s.schirm(t.a, a.x, a.y, a.t);
        s.schirm(t.b, b.x, b.y, b.t);
        a.r = t.ra * pxm;
        b.r = t.rb * pxm;
        erfassen(a.x, a.y, a.r);
        erfassen(b.x, b.y, b.r);
        // The ground points under a part also belong to the box, so that a figure in the air has
        // room for a shadow below it.
        if (z.schatten) {
            float gx, gy, gt;
            s.schirm(V3{t.a.x, t.a.y, 0}, gx, gy, gt);
            erfassen(gx, gy, a.r);
            s.schirm(V3{t.b.x, t.b.y, 0}, gx, gy, gt);
            erfassen(gx, gy, b.r);
        }
        proj.push_back({a, b});
    }
    std::vector<std::array<P2, 4>> vproj;
    for (const auto& v : z.vierecke) {
        std::array<P2, 4> q{};
        for (int i = 0; i < 4; ++i) {
            s.schirm(v.p[i], q[static_cast<size_t>(i)].x, q[static_cast<size_t>(i)].y, q[static_cast<size_t>(i)].t);
            // Corners get half a pixel of margin in place of a radius.
            erfassen(q[static_cast<size_t>(i)].x, q[static_cast<size_t>(i)].y, 0.5f);
        }
        vproj.push_back(q);
    }
    Figurbild out;
    // Nothing was measured, so the limits are still reversed, and an empty picture is returned.
    if (x1 < x0) return out;
    // Leaves at least one free pixel on each side for the rim. With x0 = -4.3 and x1 = 5.2, bx is
    // -6 and w is 6 + 2 + 6 = 14, covering columns -6 to 7. The anchor, at 0 in these coordinates,
    // then sits in column ax = 6.
    const int bx = static_cast<int>(std::floor(x0)) - 1, by = static_cast<int>(std::floor(y0)) - 1;
    const int w = static_cast<int>(std::ceil(x1)) + 2 - bx, h = static_cast<int>(std::ceil(y1)) + 2 - by;
    out.w = w;
    out.h = h;
    out.ax = -bx;
    out.ay = -by;
    out.px.assign(static_cast<size_t>(w) * h, 0);
    // Larger depth is nearer, so the buffer starts far behind everything. The depth check skips a
    // pixel on equality too, so of two parts at the same depth the one drawn first stays.
    std::vector<float> zb(static_cast<size_t>(w) * h, -1e9f);
    std::vector<uint8_t> schatten(static_cast<size_t>(w) * h, 0);

    // The shadow: every part pressed flat onto the ground.
    if (z.schatten)
        for (const auto& t : z.teile) {
            if (t.rolle == DETAIL && t.muster == KARO) continue;
            float ax, ay, at, bxx, byy, bt;
            // The shadow slides away from the figure with height: a point 1.5 m up lands 0.27 m
            // along x and 0.18 m along y from the spot beneath it, while a foot on the ground
            // keeps its shadow attached.
            s.schirm(V3{t.a.x + t.a.z * 0.18f, t.a.y + t.a.z * 0.12f, 0}, ax, ay, at);
            s.schirm(V3{t.b.x + t.b.z * 0.18f, t.b.y + t.b.z * 0.12f, 0}, bxx, byy, bt);
            const float r = std::max(t.ra, t.rb) * pxm * 0.9f;
            const int qx0 = std::max(0, static_cast<int>(std::min(ax, bxx) - r) - bx),
                      qx1 = std::min(w - 1, static_cast<int>(std::max(ax, bxx) + r) - bx + 1);
            const int qy0 = std::max(0, static_cast<int>(std::min(ay, byy) - r * 0.5f) - by - 1),
                      qy1 = std::min(h - 1, static_cast<int>(std::max(ay, byy) + r * 0.5f) - by + 1);
            const float dx = bxx - ax, dy = byy - ay, ll = dx * dx + dy * dy;
            for (int y = qy0; y <= qy1; ++y)
                for (int x = qx0; x <= qx1; ++x) {
                    const float px = x + bx + 0.5f, py = y + by + 0.5f;
                    // u is the nearest place on the segment, 0 at a and 1 at b. A part with both
                    // ends on the same pixel position has ll = 0 and is treated as a point.
                    float u = ll > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / ll, 0.0f, 1.0f) : 0;
                    float ex = px - (ax + u * dx), ey = (py - (ay + u * dy)) * 2.0f; // flat on the ground
                    if (ex * ex + ey * ey < r * r) schatten[static_cast<size_t>(y) * w + x] = 1;
                }
        }

    for (size_t k = 0; k < z.teile.size(); ++k) {
        const Teil& t = z.teile[k];
        const P2 a = proj[k].first, b = proj[k].second;
        const float rmax = std::max(a.r, b.r);
        // Only the pixels the part can reach are visited, cut to the picture, so the indices below
        // stay inside the buffers.
        const int qx0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - rmax)) - bx),
                  qx1 = std::min(w - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + rmax)) - bx);
        const int qy0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - rmax)) - by),
                  qy1 = std::min(h - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + rmax)) - by);
        const float dx = b.x - a.x, dy = b.y - a.y, ll = dx * dx + dy * dy;
        for (int y = qy0; y <= qy1; ++y)
            for (int x = qx0; x <= qx1; ++x) {
                const float px = x + bx + 0.5f, py = y + by + 0.5f;
                // The nearest place on the axis also sets the radius, which runs in a straight
                // line from a.r to b.r; beyond the ends u stays at 0 or 1 and gives round caps.
                const float u = ll > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / ll, 0.0f, 1.0f) : 0;
                const float r = a.r + (b.r - a.r) * u;
                if (r < 0.35f) continue;
                const float nx = (px - (a.x + u * dx)) / r, ny = (py - (a.y + u * dy)) / r;
                const float d2 = nx * nx + ny * ny;
                // Thin parts still show one pixel along their line.
                if (d2 >= 1.0f && !(r < 0.75f && d2 < 1.0f / (r * r) * 0.3f)) continue;
                // Treats the cross-section as a sphere of radius r: nx and ny are the position on
                // the visible disc in units of r, and nz is what remains of a unit normal toward
                // the viewer. The max covers pixels of thin parts that lie outside the disc.
                const float nz = std::sqrt(std::max(0.0f, 1 - d2));
                // The bulge nz * r is added to the axis depth, so limbs that cross each other meet
                // along their rounded surfaces and not along their axes.
                const float tiefe = a.t + (b.t - a.t) * u + nz * r;
                const size_t i = static_cast<size_t>(y) * w + x;
                if (tiefe <= zb[i]) continue;
                // The normal is taken back to pitch axes, where the light, the head directions and
                // the ball axis are given.
                const V3 n = s.ex * nx + s.ey * ny + s.ez * nz;
                float hell = punkt(n, s.licht) * 1.05f + 0.05f;
                Rolle rolle = t.rolle;
                // Hair covers what points clearly up or to the back of the head and leaves the
                // face in skin colour. It follows z.oben and z.hinten, so a leaning or lying
                // figure keeps its hair in the right place.
                if (t.muster == KOPF && (punkt(n, z.oben) > 0.25f || punkt(n, z.hinten) > 0.5f)) rolle = HAAR;
                if (t.muster == BALL) {
                    // Turns the normal into the ball's own frame, so the patches move over the
                    // surface as ballwinkel grows. A patch reaches about 21.6 degrees around its
                    // centre (cosine 0.93); neighbouring centres are 63.4 degrees apart, so
                    // patches do not touch.
                    const V3 m = drehen_um(n, z.ballachse, z.ballwinkel);
                    for (const V3& f : ballflecken())
                        if (punkt(m, f) > 0.93f) {
                            rolle = DUNKEL;
                            break;
                        }
                    // Softens the shading and lifts it, which keeps the ball brighter than a body
                    // part under the same light.
                    hell = hell * 0.8f + 0.3f;
                }
                zb[i] = tiefe;
                out.px[i] = farbe(rolle, hell);
            }
    }
    // Flat pieces (cards, flag cloths): filled quadrilaterals, with a check pattern when asked.
    for (size_t k = 0; k < z.vierecke.size(); ++k) {
        const auto& q = vproj[k];
        const Viereck& v = z.vierecke[k];
        float qx0 = 1e9f, qy0 = 1e9f, qx1 = -1e9f, qy1 = -1e9f;
        for (const auto& p : q) {
            qx0 = std::min(qx0, p.x);
            qy0 = std::min(qy0, p.y);
            qx1 = std::max(qx1, p.x);
            qy1 = std::max(qy1, p.y);
        }
        // A quadrilateral has one depth for its whole area, the mean of its corners. The extra
        // half pixel puts it in front of a part at the same depth, such as the hand or pole that
        // holds it.
        const float tiefe = (q[0].t + q[1].t + q[2].t + q[3].t) / 4 + 0.5f;
        for (int y = std::max(0, static_cast<int>(qy0) - by - 1); y <= std::min(h - 1, static_cast<int>(qy1) - by + 1); ++y)
            for (int x = std::max(0, static_cast<int>(qx0) - bx - 1); x <= std::min(w - 1, static_cast<int>(qx1) - bx + 1); ++x) {
                const float px = x + bx + 0.5f, py = y + by + 0.5f;
                // Inside both triangles' union: the sign of every edge (convex, either winding).
                int pos = 0, neg = 0;
                // The cross product tells on which side of each edge the pixel centre lies. A
                // pixel with both positive and negative results is outside. Results within 0.01 of
                // zero count for neither side, so pixels on an edge are kept.
                for (int e = 0; e < 4; ++e) {
                    const auto& p0 = q[static_cast<size_t>(e)];
                    const auto& p1 = q[static_cast<size_t>((e + 1) & 3)];
                    float c = (p1.x - p0.x) * (py - p0.y) - (p1.y - p0.y) * (px - p0.x);
                    if (c > 0.01f) ++pos;
                    if (c < -0.01f) ++neg;
                }
                if (pos && neg) continue;
                const size_t i = static_cast<size_t>(y) * w + x;
                if (tiefe <= zb[i]) continue;
                Rolle rolle = v.rolle;
                if (v.muster == KARO) {
                    // The cell along the first edge and along the last.
                    float ux = q[1].x - q[0].x, uy = q[1].y - q[0].y, vx = q[3].x - q[0].x, vy = q[3].y - q[0].y;
                    float det = ux * vy - uy * vx;
                    if (std::fabs(det) > 1e-3f) {
                        // Solves for the position in units of the two edges that meet at corner 0,
                        // each running from 0 to 1 over the cloth. The doubled values split it
                        // into 2 x 2 cells: a = 0.7, b = 0.2 gives 1 + 0, odd, and takes the
                        // second colour; a = b = 0.7 gives 2 and keeps the first. A cloth seen
                        // edge-on has a tiny det and stays plain.
                        float a = ((px - q[0].x) * vy - (py - q[0].y) * vx) / det;
                        float b = (ux * (py - q[0].y) - uy * (px - q[0].x)) / det;
                        if ((static_cast<int>(a * 2.0f) + static_cast<int>(b * 2.0f)) & 1) rolle = STUTZEN;
                    }
                }
                zb[i] = tiefe;
                out.px[i] = farbe(rolle, 0.3f);
            }
    }
    // A dark rim around the figure keeps it apart from the grass; the shadow lies under it.
    if (z.umriss) {
        // Rim pixels are collected first and painted afterwards. Painting them at once would make
        // them neighbours of the next empty pixels, and the rim would spread across the picture.
        std::vector<uint8_t> rand(out.px.size(), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                if (out.px[i]) continue;
                const bool nb = (x > 0 && out.px[i - 1]) || (x + 1 < w && out.px[i + 1]) ||
                                (y > 0 && out.px[i - static_cast<size_t>(w)]) || (y + 1 < h && out.px[i + static_cast<size_t>(w)]);
                if (nb) rand[i] = 1;
            }
        const uint8_t dunkel = farbe(DUNKEL, -1.0f);
        for (size_t i = 0; i < rand.size(); ++i)
            if (rand[i]) out.px[i] = dunkel;
    }
    // Only pixels that are still 0 take the shadow, so body and rim lie on top of it.
    for (size_t i = 0; i < out.px.size(); ++i)
        if (!out.px[i] && schatten[i]) out.px[i] = SPRITE_SCHATTEN_INDEX;
    return out;
}

// Crops a frame to its drawn pixels.
Figurbild zuschneiden(Figurbild b)
{
    int x0 = b.w, y0 = b.h, x1 = -1, y1 = -1;
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x)
            if (b.px[static_cast<size_t>(y) * b.w + x]) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    Figurbild c;
    if (x1 < 0) return c;
    c.w = x1 - x0 + 1;
    c.h = y1 - y0 + 1;
    // The anchor moves with the cut edge: with ax = 6 and two empty columns removed it becomes 4,
    // which is the same pixel of the figure. It may end up outside the cropped picture, for
    // example for a ball held high.
    c.ax = b.ax - x0;
    c.ay = b.ay - y0;
    c.px.resize(static_cast<size_t>(c.w) * c.h);
    for (int y = 0; y < c.h; ++y)
        std::memcpy(&c.px[static_cast<size_t>(y) * c.w], &b.px[static_cast<size_t>(y + y0) * b.w + x0], static_cast<size_t>(c.w));
    return c;
}

// ---- the body ----------------------------------------------------------------------

// A pose in the body's frame. Index 0 is the right side, 1 the left.
struct Pose {
    float huefte = 0.95f;            // pelvis height
    float vor = 0, seit = 0;         // pelvis shift (forward, left)
    float neig = 0, seitneig = 0, dreh = 0; // torso: forward, to the right, turned left
    float kopf = 0;                  // head bent forward
    float bein_vor[2] = {0, 0}, bein_seit[2] = {0.05f, 0.05f}, knie[2] = {0.08f, 0.08f};
    float arm_vor[2] = {0.05f, 0.05f}, arm_seit[2] = {0.12f, 0.12f}, ellbogen[2] = {0.25f, 0.25f};
    float kipp = 0, rollen = 0, wende = 0; // the whole body: face down, onto its right side, turned left
    float luft = 0;                  // height of the lowest point above the ground
    float ab_vor = 0, ab_seit = 0;   // the whole body moved on the ground
};

constexpr int POSE_FELDER = sizeof(Pose) / sizeof(float);
static_assert(sizeof(Pose) == POSE_FELDER * sizeof(float));

// Blends each field in a straight line, so angles are not wrapped: going from 0 to 2 * PI makes a
// full turn. Writing through a pointer to the first field relies on Pose holding nothing but
// floats.
Pose mischen_pose(const Pose& a, const Pose& b, float t)
{
    Pose r;
    const float* pa = reinterpret_cast<const float*>(&a);
    const float* pb = reinterpret_cast<const float*>(&b);
    float* pr = reinterpret_cast<float*>(&r);
    for (int i = 0; i < POSE_FELDER; ++i) pr[i] = pa[i] + (pb[i] - pa[i]) * t;
    return r;
}

struct Schluessel {
    float t;
    Pose p;
};

// Smooth passage through key poses (t in 0..1).
Pose abspielen(const std::vector<Schluessel>& k, float t)
{
    if (t <= k.front().t) return k.front().p;
    for (size_t i = 1; i < k.size(); ++i)
        if (t <= k[i].t) {
            // The lower bound avoids a division by zero when two keys share one time.
            float u = (t - k[i - 1].t) / std::max(1e-4f, k[i].t - k[i - 1].t);
            return mischen_pose(k[i - 1].p, k[i].p, glatt(u));
        }
    return k.back().p;
}

// Joint positions in the body's frame in metres, right side first, along with the directions the
// torso calls up and forward.
struct Gelenke {
    V3 becken, hals, kopf, schulter[2], ellbogen[2], hand[2], huefte[2], knie[2], knoechel[2], zeh[2];
    V3 oben, vorn;
};

// Builds the skeleton from the pelvis outward, each joint hung on the one before it. Neck, head
// and arms pass through rumpf and follow the torso's lean and turn; the legs do not, so leaning
// forward leaves the feet where they were. Afterwards the finished skeleton is tipped as a whole
// and set on the ground.
Gelenke gelenke(const Pose& p)
{
    Gelenke g;
    auto rumpf = [&](V3 v) { return gier(roll(nick(v, p.neig), p.seitneig), p.dreh); };
    g.becken = {p.vor, p.seit, p.huefte};
    g.hals = g.becken + rumpf({0, 0, 0.5f});
    g.kopf = g.hals + rumpf(nick({0, 0, 0.15f}, p.kopf));
    g.oben = rumpf({0, 0, 1});
    g.vorn = rumpf({1, 0, 0});
    for (int i = 0; i < 2; ++i) {
        const float seite = i == 0 ? -1.0f : 1.0f;
        g.schulter[i] = g.hals + rumpf({0, seite * 0.19f, -0.05f});
        V3 d = nick({0, 0, -1}, -p.arm_vor[i]);
        d = roll(d, seite * p.arm_seit[i]);
        g.ellbogen[i] = g.schulter[i] + rumpf(d * 0.29f);
        // The forearm starts from the direction of the upper arm and bends further forward, so
        // ellbogen = 0 is a straight arm. The knee below uses the opposite sign and folds the shin
        // backward.
        V3 d2 = nick(d, -p.ellbogen[i]);
        g.hand[i] = g.ellbogen[i] + rumpf(d2 * 0.27f);
        // The hips follow only three tenths of the torso's turn, which lets the shoulders twist
        // against them.
        g.huefte[i] = g.becken + gier({0, seite * 0.095f, -0.02f}, p.dreh * 0.3f);
        V3 b = nick({0, 0, -1}, -p.bein_vor[i]);
        b = roll(b, seite * p.bein_seit[i]);
        g.knie[i] = g.huefte[i] + b * 0.45f;
        V3 b2 = nick(b, p.knie[i]);
        g.knoechel[i] = g.knie[i] + b2 * 0.44f;
        // The foot stands at a right angle to the shin: a shin straight down, (0, 0, -1), gives a
        // foot along (1, 0, 0).
        V3 fuss = norm(V3{-b2.z, 0, b2.x});
        // When the shin lies nearly level the right angle would point the toes straight down or
        // back. A shin along (-1, 0, 0) gives (0, 0, -1), and the blend makes it about (0.32, 0,
        // -0.95), so the toes trail a little forward.
        if (fuss.x < 0.2f) fuss = norm(V3{0.6f, 0, -0.8f} + fuss);
        g.zeh[i] = g.knoechel[i] + fuss * 0.17f;
    }
    // The whole body: tipped, rolled and turned about the ground under the pelvis,
    // then set down so that its lowest point is `luft` above the ground.
    const V3 dreh_punkt{p.vor, p.seit, 0};
    auto ganz = [&](V3 v) { return gier(roll(nick(v - dreh_punkt, p.kipp), p.rollen), p.wende) + dreh_punkt; };
    V3* alle[] = {&g.becken, &g.hals, &g.kopf, &g.schulter[0], &g.schulter[1], &g.ellbogen[0], &g.ellbogen[1],
                  &g.hand[0], &g.hand[1], &g.huefte[0], &g.huefte[1], &g.knie[0], &g.knie[1], &g.knoechel[0],
                  &g.knoechel[1], &g.zeh[0], &g.zeh[1]};
    float tief = 1e9f;
    for (V3* v : alle) {
        *v = ganz(*v);
        // The joints stand in for the body's surface, so an allowance for thickness is taken off
        // before the lowest point is found: the head's radius, or 6 cm for the others.
        float r = v == &g.kopf ? 0.12f : 0.06f;
        tief = std::min(tief, v->z - r);
    }
    // These two are directions and get the turns only, without the shift about dreh_punkt.
    g.oben = gier(roll(nick(g.oben, p.kipp), p.rollen), p.wende);
    g.vorn = gier(roll(nick(g.vorn, p.kipp), p.rollen), p.wende);
    // Shifts the body so that its lowest point is at luft, whichever joint that is. For an upright
    // pose the pelvis height therefore cancels out: the figure gets lower through bent knees, not
    // through a smaller huefte. When the body is tipped, huefte still sets how far it swings out
    // sideways or forward.
    for (V3* v : alle) *v = *v + V3{p.ab_vor, p.ab_seit, p.luft - tief};
    return g;
}

enum class Figurart { spieler, torwart, offizieller, zuschauer };

// The body as parts, in body coordinates.
void koerper(std::vector<Teil>& t, const Gelenke& g, Figurart art)
{
    auto teil = [&](V3 a, V3 b, float ra, float rb, Rolle r, Muster m = GLATT) { t.push_back({a, b, ra, rb, r, m}); };
    auto zw = [](V3 a, V3 b, float k) { return a + (b - a) * k; };
    const bool sitzt_nur = art == Figurart::zuschauer;
    // Legs: shorts, thigh, knee, sock, boot.
    for (int i = 0; i < 2; ++i) {
        teil(g.huefte[i], zw(g.huefte[i], g.knie[i], 0.42f), 0.1f, 0.085f, HOSE);
        teil(zw(g.huefte[i], g.knie[i], 0.42f), g.knie[i], 0.075f, 0.062f, sitzt_nur ? HOSE : HAUT);
        teil(g.knie[i], zw(g.knie[i], g.knoechel[i], 0.2f), 0.062f, 0.06f, sitzt_nur ? HOSE : HAUT);
        teil(zw(g.knie[i], g.knoechel[i], 0.2f), g.knoechel[i], 0.062f, 0.05f, sitzt_nur ? HOSE : STUTZEN);
        teil(g.knoechel[i], g.zeh[i], 0.055f, 0.05f, DUNKEL);
    }
    teil(g.huefte[0], g.huefte[1], 0.115f, 0.115f, HOSE);
    // Torso: shirt, with the shorts' band at the waist.
    V3 brust = zw(g.becken, g.hals, 0.62f);
    // The shirt starts 12 percent of the way from pelvis to neck, which leaves the hip bar visible
    // as a band of shorts, and it is widest at the chest.
    teil(zw(g.becken, g.hals, 0.12f), brust, 0.15f, 0.165f, HEMD);
    teil(brust, zw(g.becken, g.hals, 0.9f), 0.165f, 0.12f, HEMD);
    teil(g.schulter[0], g.schulter[1], 0.085f, 0.085f, HEMD);
    teil(g.hals, zw(g.hals, g.kopf, 0.5f), 0.05f, 0.05f, HAUT);
    teil(zw(g.hals, g.kopf, 0.3f), zw(g.hals, g.kopf, 0.32f), 0.065f, 0.065f, DETAIL); // collar
    // Arms: sleeve, arm, hand (the keeper's gloves).
    for (int i = 0; i < 2; ++i) {
        const bool lang = art == Figurart::torwart || art == Figurart::zuschauer;
        V3 aermel_ende = lang ? g.ellbogen[i] : zw(g.schulter[i], g.ellbogen[i], 0.55f);
        teil(g.schulter[i], aermel_ende, 0.075f, 0.065f, HEMD);
        if (!lang) teil(aermel_ende, g.ellbogen[i], 0.055f, 0.052f, HAUT);
        teil(g.ellbogen[i], g.hand[i], 0.052f, 0.045f, lang && art == Figurart::torwart ? HEMD : HAUT);
        teil(g.hand[i], g.hand[i], 0.06f, 0.06f, art == Figurart::torwart ? DETAIL : HAUT);
    }
    teil(g.kopf, g.kopf, 0.12f, 0.12f, HAUT, KOPF);
}

// ---- the animations ------------------------------------------------------------------

Pose stehen()
{
    Pose p;
    p.arm_seit[0] = p.arm_seit[1] = 0.09f;
    return p;
}

// A gait cycle at t (0..1): stride, lean, knee lift, arm swing, elbow, spring.
Pose gang(float t, float schritt, float neig, float knie, float arm, float ellbogen, float sprung, float seitwaerts = 0)
{
    Pose p = stehen();
    const float w = 2 * PI * t;
    for (int i = 0; i < 2; ++i) {
        const float ph = w + (i ? PI : 0);
        p.bein_vor[i] = schritt * std::sin(ph);
        // The leg that swings forward bends its knee.
        p.knie[i] = 0.1f + knie * std::max(0.0f, std::sin(ph + 1.3f)) + 0.15f * knie * std::max(0.0f, -std::sin(ph));
        p.arm_vor[i] = -arm * std::sin(ph);
        p.ellbogen[i] = ellbogen;
    }
    p.neig = neig;
    // The absolute value gives two hops per cycle, highest at the widest stride, one for each
    // step.
    p.luft = sprung * std::fabs(std::sin(w));
    p.huefte = 0.95f - 0.03f * std::fabs(std::cos(w)) * (knie > 0.5f ? 1.0f : 0.3f);
    p.dreh = 0.08f * std::sin(w) * (arm > 0.3f ? 1.0f : 0.5f);
    p.ab_seit = seitwaerts;
    return p;
}

// Tips a standing figure by a quarter turn; gelenke then lowers it until it touches the ground. On
// the belly the arms reach past the head, on the back they stay near the sides, and the unequal
// knees keep the pose from looking stiff.
Pose liegen(float bauch) // on the belly (1) or on the back (-1)
{
    Pose p = stehen();
    p.kipp = bauch * PI / 2;
    p.arm_vor[0] = p.arm_vor[1] = bauch > 0 ? 2.6f : 0.4f;
    p.arm_seit[0] = p.arm_seit[1] = 0.5f;
    p.knie[0] = 0.3f;
    p.knie[1] = 0.05f;
    p.bein_seit[0] = 0.15f;
    return p;
}

// tiefe 1 is a deep squat and 0 is standing. The knee bends almost twice as far as the thigh,
// which keeps the feet under the pelvis: at 1 the thigh goes 0.35 m forward and the shin 0.32 m
// back.
Pose hocken(float tiefe)
{
    Pose p = stehen();
    p.bein_vor[0] = p.bein_vor[1] = 0.9f * tiefe;
    p.knie[0] = p.knie[1] = 1.7f * tiefe;
    p.neig = 0.5f * tiefe;
    p.huefte = 0.95f - 0.3f * tiefe;
    return p;
}

// Sets both arms at once, right arm first, each as forward, outward and elbow angle in radians. A
// forward angle of 0 hangs down, about 1.57 points ahead and about 3.1 straight up.
Pose arme(Pose p, float vor0, float seit0, float ell0, float vor1, float seit1, float ell1)
{
    p.arm_vor[0] = vor0;
    p.arm_seit[0] = seit0;
    p.ellbogen[0] = ell0;
    p.arm_vor[1] = vor1;
    p.arm_seit[1] = seit1;
    p.ellbogen[1] = ell1;
    return p;
}

// The mirror image (right and left swapped): the dives to the left.
Pose spiegeln(Pose p)
{
    std::swap(p.bein_vor[0], p.bein_vor[1]);
    std::swap(p.bein_seit[0], p.bein_seit[1]);
    std::swap(p.knie[0], p.knie[1]);
    std::swap(p.arm_vor[0], p.arm_vor[1]);
    std::swap(p.arm_seit[0], p.arm_seit[1]);
    std::swap(p.ellbogen[0], p.ellbogen[1]);
    p.seit = -p.seit;
    p.seitneig = -p.seitneig;
    p.dreh = -p.dreh;
    p.rollen = -p.rollen;
    p.wende = -p.wende;
    p.ab_seit = -p.ab_seit;
    return p;
}

// A kick with the right foot meeting the ball at tk.
Pose schuss(float t, float tk, float kraft)
{
    Pose aus = stehen();
    Pose an = stehen(); // the last step before the kick
    an.bein_vor[0] = -0.4f;
    an.bein_vor[1] = 0.3f;
    an.knie[0] = 0.5f;
    an.neig = 0.1f;
    Pose hol = arme(stehen(), 0.5f, 0.7f, 0.3f, -0.3f, 0.6f, 0.4f);
    hol.bein_vor[0] = -0.7f * kraft;
    hol.knie[0] = 1.5f;
    hol.bein_vor[1] = 0.1f;
    hol.knie[1] = 0.3f;
    hol.neig = 0.05f;
    hol.dreh = -0.25f * kraft;
    Pose treff = arme(stehen(), -0.2f, 0.6f, 0.3f, 0.5f, 0.7f, 0.3f);
    treff.bein_vor[0] = 0.5f + 0.3f * kraft;
    treff.knie[0] = 0.3f;
    treff.knie[1] = 0.35f;
    treff.neig = -0.1f * kraft;
    treff.dreh = 0.2f * kraft;
    Pose nach = treff;
    nach.bein_vor[0] = 0.9f + 0.5f * kraft;
    nach.knie[0] = 0.15f;
    nach.neig = -0.2f * kraft;
    // The times hang on tk: with 0.45 the keys lie at 0, 0.27, 0.45, 0.7 and 1. The cap at 0.95
    // keeps the follow-through before the last key when contact comes late.
    return abspielen({{0, an}, {tk * 0.6f, hol}, {tk, treff}, {std::min(0.95f, tk + 0.25f), nach}, {1, aus}}, t);
}

// A keeper's dive to his right: reach height h (m above the ground at full stretch),
// a far dive going further; fangen holds the ball to the chest at the end.
Pose hechten(float t, float h, bool weit, bool fangen)
{
    Pose bereit = hocken(0.35f);
    bereit = arme(bereit, 0.6f, 0.4f, 0.6f, 0.6f, 0.4f, 0.6f);
    Pose absprung = bereit;
    absprung.seitneig = 0.3f;
    absprung.bein_seit[1] = 0.3f;
    absprung.knie[0] = 0.9f;
    absprung.huefte = 0.75f;
    Pose flug = stehen();
    flug.rollen = PI / 2 - 0.15f;
    // How far the lowest point leaves the ground: a reach of 0.5 m gives 0, 1 m gives 0.2, and 2 m
    // gives 0.5 * 0.8 + 0.2 = 0.6.
    flug.luft = std::clamp(h - 1.5f, 0.0f, 1.2f) * 0.8f + (h > 0.8f ? 0.2f : 0.0f);
    // Negative is toward the keeper's right. The landing adds another tenth, so a far dive ends
    // 1.76 m from the anchor.
    flug.ab_seit = -(weit ? 1.6f : 0.9f);
    flug = arme(flug, 0.2f, 2.9f, 0.05f, 0.25f, 2.6f, 0.1f);
    flug.bein_seit[0] = 0.2f;
    flug.bein_seit[1] = 0.35f;
    flug.knie[1] = 0.5f;
    flug.seitneig = h > 1.5f ? -0.2f : 0.2f;
    Pose liegt = flug;
    liegt.luft = 0;
    liegt.ab_seit = flug.ab_seit * 1.1f;
    if (fangen) {
        liegt = arme(liegt, 1.3f, 0.3f, 1.6f, 1.3f, -0.1f, 1.6f);
        liegt.knie[0] = liegt.knie[1] = 0.9f;
        liegt.bein_vor[0] = liegt.bein_vor[1] = 0.7f;
    } else {
        liegt = arme(liegt, 0.6f, 1.6f, 0.2f, 0.9f, 1.0f, 0.4f);
    }
    // The landed pose is given twice, so the keeper stays down from 0.7 to the end.
    return abspielen({{0, bereit}, {0.15f, absprung}, {0.45f, flug}, {0.7f, liegt}, {1, liegt}}, t);
}

Pose faust(float t) // a punch over the head
{
    Pose a = arme(hocken(0.3f), 0.6f, 0.3f, 1.2f, 0.6f, 0.3f, 1.2f);
    Pose b = arme(stehen(), 3.0f, 0.1f, 0.0f, 3.0f, 0.1f, 0.0f);
    b.luft = 0.35f;
    b.knie[0] = 0.6f;
    return abspielen({{0, a}, {0.4f, b}, {0.6f, b}, {1, stehen()}}, t);
}

Pose halten(Pose p) // the ball held at the chest
{
    return arme(p, 1.1f, 0.25f, 1.5f, 1.1f, 0.25f, 1.5f);
}

// The referee's and linesmen's signals.
Pose arm_hoch(float t, int seite, float vor, float seit)
{
    Pose a = stehen();
    Pose b = stehen();
    b.arm_vor[seite] = vor;
    b.arm_seit[seite] = seit;
    b.ellbogen[seite] = 0.05f;
    return abspielen({{0, a}, {0.25f, b}, {0.8f, b}, {1, a}}, t);
}

// Thighs level and shins down. bewegung scales a slight rocking of the torso; with 0 the pose does
// not depend on t.
Pose sitzen(float t, float bewegung)
{
    Pose p = stehen();
    p.bein_vor[0] = p.bein_vor[1] = 1.5f;
    p.knie[0] = p.knie[1] = 1.55f;
    p.huefte = 0.5f;
    p.luft = 0.0f;
    p.neig = 0.1f + 0.05f * std::sin(2 * PI * t) * bewegung;
    p = arme(p, 0.7f, 0.15f, 0.8f, 0.7f, 0.15f, 0.8f);
    return p;
}

Pose jubel_arme(float t)
{
    Pose p = gang(t, 0.4f, 0.1f, 0.8f, 0.0f, 0.2f, 0.04f);
    return arme(p, 0.3f, 1.5f + 0.1f * std::sin(4 * PI * t), 0.1f, 0.3f, 1.5f - 0.1f * std::sin(4 * PI * t), 0.1f);
}

Pose springen_jubel(float t)
{
    Pose a = hocken(0.3f);
    Pose b = arme(stehen(), 2.8f, 0.4f, 0.1f, 2.8f, 0.4f, 0.1f);
    b.luft = 0.4f;
    b.knie[0] = b.knie[1] = 0.7f;
    return abspielen({{0, a}, {0.4f, b}, {0.6f, b}, {1, a}}, t);
}

// What an animation number shows, as a pose at phase t (0..1 over its frames).
Pose animation_pose(int n, float t, float zyklus)
{
    switch (n) {
    case 0: case 37: case 149: case 150: case 83: case 84: case 85: case 86: case 97: case 101: {
        Pose p = stehen();
        p.arm_seit[0] += 0.04f * std::sin(2 * PI * zyklus);
        p.neig = 0.02f * std::sin(2 * PI * zyklus);
        if (n == 37 || n == 149 || n == 150) p = arme(hocken(0.15f), 0.4f, 0.35f, 0.5f, 0.4f, 0.35f, 0.5f);
        return p;
    }
    case 1: case 2: {
        Pose p = stehen();
        p.seit = 0.04f * std::sin(2 * PI * zyklus);
        // Number 1 shifts the right leg and number 2 the left. The index comes straight from n, so
        // another number cannot simply be added to these labels.
        p.bein_seit[n - 1] = 0.12f;
        p.dreh = (n == 2 ? 0.3f : 0.0f) * std::sin(2 * PI * zyklus);
        return p;
    }
    case 38: case 152: return halten(stehen());
    case 7: case 39: case 77: return gang(zyklus, 0.42f, 0.03f, 0.5f, 0.35f, 0.25f, 0.0f);
    case 40: return halten(gang(zyklus, 0.4f, 0.03f, 0.5f, 0.0f, 0.25f, 0.0f));
    case 8: case 79: case 126: case 127: case 153: case 154: case 155:
        return gang(zyklus, 0.68f, 0.14f, 1.4f, 0.6f, 1.4f, 0.06f);
    case 9: case 44: case 81: return gang(zyklus, 0.8f, 0.3f, 1.7f, 0.9f, 1.5f, 0.1f);
    case 57: { // small steps sideways, ready
        Pose p = arme(hocken(0.25f), 0.5f, 0.4f, 0.6f, 0.5f, 0.4f, 0.6f);
        p.bein_seit[0] = 0.1f + 0.12f * std::max(0.0f, std::sin(2 * PI * zyklus));
        p.bein_seit[1] = 0.1f + 0.12f * std::max(0.0f, -std::sin(2 * PI * zyklus));
        return p;
    }
    case 43: case 62: { // ready stance, bouncing; directing waves an arm
        Pose p = arme(hocken(0.3f + 0.05f * std::sin(2 * PI * zyklus)), 0.6f, 0.4f, 0.7f, 0.6f, 0.4f, 0.7f);
        if (n == 62) {
            p = stehen();
            p.arm_vor[1] = 1.4f;
            p.arm_seit[1] = 0.6f + 0.5f * std::sin(2 * PI * zyklus);
            p.ellbogen[1] = 0.1f;
        }
        return p;
    }
    case 33: case 53: return schuss(t, 0.45f, 0.5f);
    case 34: case 35: case 54: case 56: case 133: case 163: case 164: return schuss(t, 0.5f, n == 35 || n == 56 || n == 164 ? 1.0f : 0.8f);
    case 131: case 165: { // volley: the kicking leg high
        Pose p = schuss(t, 0.45f, 0.9f);
        // The sine is 0 at both ends of the movement, so the extra lean and spread grow out of the
        // plain kick and fade back into it.
        p.seitneig -= 0.4f * std::sin(PI * t);
        p.bein_seit[0] += 0.6f * std::sin(PI * t);
        return p;
    }
    case 143: return schuss(t, 0.45f, 0.7f);
    case 55: case 211: { // drop kick: the ball falls from the hands onto the boot
        Pose a = halten(stehen());
        Pose p = schuss(t, 0.6f, 1.0f);
        // The first half fades from holding the ball into the kick. At t = 0.5 the weight has
        // reached 1, so the switch to the plain kick shows no jump.
        return t < 0.5f ? mischen_pose(a, p, glatt(t * 2)) : p;
    }
    case 36: case 208: return faust(t);
    case 41: case 160: case 50: { // catch high
        Pose a = hocken(0.3f);
        Pose b = arme(stehen(), 3.0f, 0.15f, 0.2f, 3.0f, 0.15f, 0.2f);
        b.luft = 0.45f;
        b.knie[0] = 0.9f;
        Pose c = halten(stehen());
        return abspielen({{0, a}, {0.3f, b}, {0.55f, b}, {0.85f, c}, {1, c}}, t);
    }
    case 42: case 61: case 218: case 147: case 216: { // pick up (216: put down)
        Pose a = stehen();
        Pose b = arme(hocken(0.7f), 1.2f, 0.2f, 0.2f, 1.2f, 0.2f, 0.2f);
        b.neig = 1.0f;
        Pose c = halten(stehen());
        if (n == 216) return abspielen({{0, c}, {0.5f, b}, {1, a}}, t);
        return abspielen({{0, a}, {0.4f, b}, {0.7f, b}, {1, c}}, t);
    }
    case 146: { // low catch falling onto the ball
        Pose a = hocken(0.3f);
        Pose b = halten(liegen(1.0f));
        b.rollen = 0.9f;
        return abspielen({{0, a}, {0.5f, b}, {1, b}}, t);
    }
    case 45: case 148: case 209: { // catch at the chest
        Pose a = arme(hocken(0.2f), 1.4f, 0.3f, 0.2f, 1.4f, 0.3f, 0.2f);
        return abspielen({{0, a}, {0.4f, a}, {0.7f, halten(stehen())}, {1, halten(stehen())}}, t);
    }
    case 58: case 157: { // throw out: overarm
        Pose a = halten(stehen());
        Pose b = arme(stehen(), -0.6f, 0.3f, 0.4f, 1.2f, 0.3f, 0.3f);
        b.bein_vor[1] = 0.4f;
        b.neig = -0.15f;
        Pose c = arme(stehen(), 2.0f, 0.2f, 0.1f, -0.3f, 0.3f, 0.3f);
        c.neig = 0.3f;
        c.bein_vor[1] = 0.5f;
        c.knie[1] = 0.4f;
        return abspielen({{0, a}, {0.45f, b}, {0.7f, c}, {1, stehen()}}, t);
    }
    case 59: case 213: { // bouncing the ball
        Pose p = arme(stehen(), 0.8f, 0.2f, 0.3f + 0.4f * std::fabs(std::sin(2 * PI * zyklus)), 0.1f, 0.2f, 0.3f);
        p.neig = 0.15f;
        return p;
    }
    case 60: case 235: { // waving, the ball under the arm
        Pose p = arme(stehen(), 0.3f, 0.3f, 1.7f, 2.7f, 0.5f + 0.4f * std::sin(2 * PI * zyklus), 0.2f);
        return p;
    }
    case 46: case 47: case 48: case 49: case 51: case 52: case 166: case 170: case 174: case 178: case 182: case 186:
    case 190: case 194: case 198: case 200: case 202: case 204: case 206: case 168: case 172: case 176: case 180: case 184:
    case 188: case 192: case 196: case 199: case 201: case 203: case 205: case 207: {
        const auto& v = ANIMATION_VORGABE[n];
        // Between 166 and 196 the left dives are 168, 172 and so on in steps of four; between 198
        // and 207 they are the odd numbers. The remaining dives go to the right.
        const bool links = (n >= 166 && n <= 196 && (n - 166) % 4 == 2) || (n >= 198 && n <= 207 && (n % 2 == 1));
        const bool fangen = (n >= 166 && n <= 196) || n == 46 || n == 47;
        // Height and distance come from the animation table, so the picture follows the reach the
        // table gives: hoehe is divided by 100 for metres, and a radius above 200 counts as a far
        // dive.
        Pose p = hechten(t, v.hoehe / 100.0f, v.radius > 200, fangen);
        return links ? spiegeln(p) : p;
    }
    case 108: case 109: case 110: case 111: case 112: case 113: { // saves behind: reaching back
        // 110, 112 and 113 reach up, the others stay low; hoch adds up to 2.8 radians to the arm
        // angles.
        const float hoch = n >= 110 && n != 111 ? 1.0f : 0.0f;
        Pose a = hocken(0.3f);
        Pose b = arme(stehen(), -0.4f + 2.8f * hoch, 1.0f, 0.1f, -0.3f + 2.6f * hoch, 1.2f, 0.1f);
        b.kipp = -0.5f;
        b.luft = 0.2f * hoch;
        b.wende = 0.6f;
        return abspielen({{0, a}, {0.5f, b}, {1, b}}, t);
    }
    case 63: { // sliding tackle
        Pose a = gang(0.25f, 0.75f, 0.14f, 1.4f, 0.6f, 1.4f, 0.06f);
        Pose b = arme(stehen(), 0.5f, 1.2f, 0.2f, 0.2f, 1.0f, 0.3f);
        b.kipp = -1.2f;
        b.bein_vor[0] = 1.45f;
        b.knie[0] = 0.05f;
        b.bein_vor[1] = 0.9f;
        b.knie[1] = 1.2f;
        b.rollen = 0.3f;
        return abspielen({{0, a}, {0.3f, b}, {0.8f, b}, {1, b}}, t);
    }
    case 64: case 144: { // header (144 jumping over a tackle)
        Pose a = hocken(0.4f);
        Pose b = arme(stehen(), 0.6f, 0.8f, 0.5f, 0.6f, 0.8f, 0.5f);
        b.luft = 0.45f;
        b.neig = n == 64 ? -0.25f : 0.1f;
        b.knie[0] = b.knie[1] = 1.0f;
        Pose c = b;
        c.neig = n == 64 ? 0.35f : 0.0f;
        c.kopf = 0.3f;
        return abspielen({{0, a}, {0.35f, b}, {0.55f, c}, {0.8f, b}, {1, stehen()}}, t);
    }
    case 75: { // diving header
        Pose a = gang(0.25f, 0.75f, 0.3f, 1.4f, 0.6f, 1.4f, 0.06f);
        Pose b = arme(stehen(), 1.5f, 0.9f, 0.5f, 1.5f, 0.9f, 0.5f);
        b.kipp = 1.35f;
        b.luft = 0.55f;
        b.kopf = -0.6f;
        Pose c = liegen(1.0f);
        return abspielen({{0, a}, {0.3f, b}, {0.6f, b}, {0.85f, c}, {1, c}}, t);
    }
    case 134: { // overhead kick
        Pose a = hocken(0.3f);
        Pose b = arme(stehen(), 0.3f, 1.2f, 0.2f, 0.3f, 1.2f, 0.2f);
        b.kipp = -1.7f;
        b.luft = 0.7f;
        b.bein_vor[0] = 1.4f;
        b.bein_vor[1] = -0.3f;
        b.knie[1] = 1.0f;
        Pose c = liegen(-1.0f);
        return abspielen({{0, a}, {0.35f, b}, {0.55f, b}, {0.85f, c}, {1, c}}, t);
    }
    case 71: { // falling side volley
        Pose a = stehen();
        Pose b = arme(stehen(), 0.3f, 1.5f, 0.2f, 0.5f, 1.3f, 0.2f);
        b.rollen = -1.2f;
        b.luft = 0.4f;
        b.bein_seit[0] = 1.2f;
        Pose c = liegen(1.0f);
        c.rollen = -1.3f;
        c.kipp = 0;
        return abspielen({{0, a}, {0.35f, b}, {0.6f, b}, {1, c}}, t);
    }
    case 67: return liegen(1.0f);
    case 68: case 137: { // getting up
        Pose a = liegen(n == 68 ? 1.0f : -1.0f);
        Pose b = arme(hocken(0.8f), 1.0f, 0.4f, 0.2f, 1.0f, 0.4f, 0.2f);
        b.neig = 1.1f;
        return abspielen({{0, a}, {0.5f, b}, {1, stehen()}}, t);
    }
    case 69: case 138: case 145: { // falling (138 backwards from a foul, 145 stumbling)
        Pose a = gang(0.25f, 0.7f, 0.14f, 1.4f, 0.6f, 1.4f, 0.04f);
        // The sign flips both the tipping and the arm swing, so one set of keys serves the falls
        // forward and backward. 145 shares the beginning and then recovers its footing.
        const float richtung = n == 138 ? -1.0f : 1.0f;
        Pose b = arme(stehen(), 1.8f * richtung, 0.9f, 0.3f, 1.5f * richtung, 0.9f, 0.3f);
        b.kipp = 0.8f * richtung;
        b.luft = 0.2f;
        Pose c = liegen(richtung);
        if (n == 145) return abspielen({{0, a}, {0.5f, b}, {1, stehen()}}, t);
        return abspielen({{0, a}, {0.4f, b}, {0.8f, c}, {1, c}}, t);
    }
    case 70: case 139: { // rolling in pain, hands at the shin
        Pose p = liegen(-1.0f);
        p.rollen = 0.7f * std::sin(2 * PI * zyklus);
        p.bein_vor[0] = p.bein_vor[1] = 1.2f;
        p.knie[0] = 1.8f;
        p.knie[1] = 1.2f;
        p = arme(p, 1.3f, 0.2f, 0.5f, 1.3f, 0.2f, 0.5f);
        return p;
    }
    case 102: { // hooking a foot
        Pose p = schuss(t, 0.5f, 0.4f);
        p.bein_seit[0] += 0.5f * std::sin(PI * t);
        return p;
    }
    case 72: { // chest control
        Pose a = stehen();
        Pose b = arme(stehen(), 0.3f, 0.9f, 0.4f, 0.3f, 0.9f, 0.4f);
        b.neig = -0.35f;
        b.knie[0] = b.knie[1] = 0.3f;
        return abspielen({{0, a}, {0.4f, b}, {0.7f, b}, {1, a}}, t);
    }
    case 73: case 136: { // taking the ball with the foot
        Pose a = stehen();
        Pose b = arme(stehen(), 0.2f, 0.6f, 0.3f, 0.2f, 0.6f, 0.3f);
        b.bein_vor[0] = n == 73 ? 1.1f : 0.4f;
        b.knie[0] = n == 73 ? 1.0f : 0.2f;
        b.bein_seit[0] = 0.3f;
        return abspielen({{0, a}, {0.4f, b}, {0.7f, b}, {1, a}}, t);
    }
    case 74: { // throw-in
        Pose a = arme(stehen(), 3.0f, 0.1f, 2.0f, 3.0f, 0.1f, 2.0f);
        a.neig = -0.35f;
        a.bein_vor[1] = 0.4f;
        Pose b = arme(stehen(), 2.6f, 0.1f, 0.2f, 2.6f, 0.1f, 0.2f);
        b.neig = 0.3f;
        b.bein_vor[1] = 0.4f;
        return abspielen({{0, stehen()}, {0.35f, a}, {0.8f, b}, {1, stehen()}}, t);
    }
    case 76: case 128: case 129: case 130: case 140: case 142: {
        Pose p = gang(zyklus, 0.6f, 0.18f, 1.2f, 0.4f, 1.2f, 0.04f);
        if (n == 129 || n == 130) p.dreh += 0.4f * std::sin(2 * PI * zyklus);
        return p;
    }
    case 132: case 156: { // stopping from a run
        Pose a = gang(0.25f, 0.75f, 0.14f, 1.4f, 0.6f, 1.4f, 0.04f);
        Pose b = stehen();
        b.bein_vor[1] = 0.5f;
        b.knie[0] = 0.6f;
        b.neig = -0.2f;
        return abspielen({{0, a}, {0.5f, b}, {1, stehen()}}, t);
    }
    case 87: { // advantage: both arms forward
        Pose p = arm_hoch(t, 0, 1.4f, 0.1f);
        // arm_hoch moves only one arm, so the left arm is taken from a second call with the same
        // t, which keeps both in step.
        const Pose q = arm_hoch(t, 1, 1.4f, 0.1f);
        p.arm_vor[1] = q.arm_vor[1];
        p.arm_seit[1] = q.arm_seit[1];
        p.ellbogen[1] = q.ellbogen[1];
        return p;
    }
    case 88: case 89: { // whistling: hand at the mouth, the other arm out
        Pose p = arm_hoch(t, 1, n == 88 ? 1.6f : 0.4f, n == 88 ? 0.2f : 1.4f);
        // The right arm is copied from a fixed pose, so the hand is at the mouth for the whole
        // signal while the left arm rises and falls.
        Pose q = arme(stehen(), 1.3f, -0.4f, 2.3f, 0, 0, 0);
        p.arm_vor[0] = q.arm_vor[0];
        p.arm_seit[0] = q.arm_seit[0];
        p.ellbogen[0] = q.ellbogen[0];
        return p;
    }
    case 90: case 91: case 220: case 221: return arm_hoch(t, 0, 3.0f, 0.15f);
    case 92: case 231: return arm_hoch(t, 0, 3.0f, 0.1f);
    case 93: case 227: { // substitution: the flag held up across with both hands
        Pose p = arm_hoch(t, 0, 2.9f, 0.3f);
        Pose q = arm_hoch(t, 1, 2.9f, 0.3f);
        p.arm_vor[1] = q.arm_vor[1];
        p.arm_seit[1] = q.arm_seit[1];
        p.ellbogen[1] = 0.6f;
        p.ellbogen[0] = 0.6f;
        return p;
    }
    case 94: case 228: return arm_hoch(t, 1, 0.9f, 0.9f);
    case 95: case 229: return arm_hoch(t, 0, 0.9f, 0.9f);
    case 96: case 230: return arm_hoch(t, 0, 1.3f, 0.1f);
    case 98: case 99: case 100: case 114: return sitzen(zyklus, 1.0f);
    case 103: case 118: case 119: case 120: case 121: return springen_jubel(zyklus);
    case 65: return jubel_arme(zyklus);
    case 105: { // running, a finger up
        Pose p = gang(zyklus, 0.7f, 0.12f, 1.3f, 0.5f, 1.3f, 0.05f);
        p.arm_vor[0] = 3.0f;
        p.arm_seit[0] = 0.1f;
        p.ellbogen[0] = 0.1f;
        return p;
    }
    case 106: { // the saw: a fist pulled down again and again
        Pose p = stehen();
        p.knie[0] = p.knie[1] = 0.5f;
        p.bein_seit[0] = p.bein_seit[1] = 0.25f;
        p.arm_vor[0] = 1.4f - 0.9f * std::fabs(std::sin(2 * PI * zyklus));
        p.ellbogen[0] = 1.6f;
        p.arm_seit[1] = 0.4f;
        return p;
    }
    case 107: case 215: { // somersault
        Pose p = hocken(0.6f);
        // One full turn forward over the movement. gelenke measures the lowest point again at each
        // phase, so the tucked body follows the arc of luft whichever way up it is.
        p.kipp = 2 * PI * t;
        p.luft = 0.5f * std::sin(PI * t);
        p = arme(p, 1.2f, 0.3f, 0.8f, 1.2f, 0.3f, 0.8f);
        return p;
    }
    case 66: case 104: { // grief: hands before the face
        Pose p = arme(stehen(), 1.5f, -0.2f, 2.2f, 1.5f, -0.2f, 2.2f);
        p.neig = 0.35f + 0.05f * std::sin(2 * PI * zyklus);
        p.kopf = 0.4f;
        return p;
    }
    case 122: { // hands on the hips
        Pose p = arme(stehen(), -0.2f, 0.7f, 1.9f, -0.2f, 0.7f, 1.9f);
        p.kopf = 0.2f * std::sin(2 * PI * zyklus);
        return p;
    }
    case 123: case 125: case 151: { // hands on the knees
        Pose p = arme(hocken(0.25f), 1.0f, 0.2f, 0.1f, 1.0f, 0.2f, 0.1f);
        p.neig = 0.9f + 0.05f * std::sin(2 * PI * zyklus);
        return p;
    }
    case 124: { // in the wall, hands in front
        Pose p = arme(stehen(), 0.35f, -0.25f, 0.5f, 0.35f, -0.25f, 0.5f);
        p.luft = 0.02f * std::fabs(std::sin(2 * PI * zyklus));
        return p;
    }
    case 115: { // warming up: arms circling
        Pose p = stehen();
        // A full circle per cycle; the end angle 2 * PI is the same direction as 0, so the loop
        // closes.
        p.arm_vor[0] = p.arm_vor[1] = 2 * PI * zyklus;
        p.ellbogen[0] = p.ellbogen[1] = 0.1f;
        return p;
    }
    case 116: { // jumping jack
        const float k = std::fabs(std::sin(PI * zyklus));
        Pose p = arme(stehen(), 0.0f, 0.2f + 2.6f * k, 0.1f, 0.0f, 0.2f + 2.6f * k, 0.1f);
        p.bein_seit[0] = p.bein_seit[1] = 0.05f + 0.3f * k;
        p.luft = 0.1f * std::sin(2 * PI * zyklus) * std::sin(2 * PI * zyklus);
        return p;
    }
    case 117: { // knees up on the spot
        // Stride and knee lift are passed as 0 because the loop below sets the legs itself; the
        // arm swing and the hop of the gait are kept.
        Pose p = gang(zyklus, 0.0f, 0.0f, 0.0f, 0.4f, 1.2f, 0.05f);
        for (int i = 0; i < 2; ++i) {
            float ph = 2 * PI * zyklus + (i ? PI : 0);
            p.bein_vor[i] = 1.3f * std::max(0.0f, std::sin(ph));
            p.knie[i] = 1.8f * std::max(0.0f, std::sin(ph));
        }
        return p;
    }
    default: return stehen();
    }
}

// The figure an animation is drawn for.
Figurart figurart(int n)
{
    if ((n >= 36 && n <= 62) || n == 101 || n == 103 || n == 104 || (n >= 108 && n <= 114) || (n >= 146 && n <= 213) ||
        n == 216 || n == 218 || n == ANIM_EDITOR_TORWART)
        return Figurart::torwart;
    if ((n >= 77 && n <= 96) || n == 99 || n == 100) return Figurart::offizieller;
    return Figurart::spieler;
}

// The animation that carries a linked one (a ball, card or flag) at the same phase.
int traeger(int link)
{
    switch (link) {
    case 222: return 7;
    case 223: return 8;
    case 224: return 126;
    case 225: return 127;
    case 226: return 9;
    default: break;
    }
    for (int n = 0; n < ANIMATION_ANZAHL; ++n)
        if (ANIMATION_VORGABE[n].link == link) return n;
    return -1;
}

// Both ends of the range count as held. The first entry for the animation decides, so a second
// range for the same number would not be reached.
bool traegt_ball(int n, int phase)
{
    for (const auto& t : ANIMATION_BALL_TRAEGT)
        if (t.nummer == n) return phase >= t.von && phase <= t.bis;
    return false;
}

// With five frames the phases 0 to 4 give 0, 0.25, 0.5, 0.75 and 1. A single frame gives 0, which
// avoids dividing by zero.
float phasen_t(int n, int phase)
{
    const int f = Animation_Bilder(n);
    return f > 1 ? static_cast<float>(phase) / static_cast<float>(f - 1) : 0.0f;
}
// With five frames this gives 0, 0.2, 0.4, 0.6 and 0.8; the step back to 0 is then as large as the
// others.
float phasen_zyklus(int n, int phase)
{
    const int f = Animation_Bilder(n);
    return f > 0 ? static_cast<float>(phase) / static_cast<float>(f) : 0.0f;
}

Gelenke pose_gelenke(int n, int phase)
{
    return gelenke(animation_pose(n, phasen_t(n, phase), phasen_zyklus(n, phase)));
}

constexpr float BALL_R = 0.11f * 1.35f;

// Both ends at one point make a sphere. The ground colour is HEMD and zeichnen paints the dark
// patches over it.
void ball_teil(Zeichnung& z, V3 mitte)
{
    z.teile.push_back({mitte, mitte, BALL_R, BALL_R, HEMD, BALL});
}

// A body-frame point through the view's axes.
V3 welt(const Sicht& s, V3 k) { return s.welt(k); }

// Picks what the number stands for in order: rolling ball, corner flag, linked object, and
// otherwise a whole figure. n has to be a valid animation number, because it indexes the table at
// once; animation_bild checks this before calling.
Figurbild figur(int n, int sektor, int phase)
{
    const Sicht s = sicht_fuer(sektor);
    Zeichnung z;
    const auto& v = ANIMATION_VORGABE[n];
    // The ball rolling: turned about the axis across its path by the phase.
    if (n == ANIM_BALL) {
        z.ballwinkel = 2 * PI * phasen_zyklus(n, phase);
        z.ballachse = s.links;
        ball_teil(z, V3{0, 0, 0});
        z.schatten = false;
        return zeichnen(z, s);
    }
    // Corner flags: a pole with a cloth waving in the wind (one sector).
    if (n >= ANIM_ECKFAHNE && n < ANIM_ECKFAHNE + 4) {
        // The sector passed in is ignored here, so a flag looks the same from every sector. Its
        // points are given directly in pitch metres and do not pass through welt.
        const Sicht s0 = sicht_fuer(4);
        const float w = 2 * PI * phasen_zyklus(n, phase);
        const float zipfel = 0.1f * std::sin(w);
        z.teile.push_back({V3{0, 0, 0}, V3{0, 0, 1.5f}, 0.025f, 0.025f, HOSE});
        z.vierecke.push_back({{V3{0, 0, 1.5f}, V3{0.32f, 0.05f + zipfel, 1.48f + zipfel * 0.3f},
                               V3{0.32f, 0.05f + zipfel, 1.18f + zipfel * 0.3f}, V3{0, 0, 1.2f}},
                              HEMD, KARO});
        z.umriss = false;
        return zeichnen(z, s0);
    }
    if (v.link_objekt != 0) {
        // A linked animation: drawn at its carrier's point, from the carrier's pose.
        const int t = traeger(n);
        // The phase is limited by the carrier's entry in ANIMATION_PHASEN, so a longer linked
        // animation holds the carrier's late pose and does not run past it. Without a carrier a
        // standing figure supplies the joints.
        const int tp = t >= 0 ? std::min(phase, static_cast<int>(ANIMATION_PHASEN[t])) : 0;
        const Gelenke g = t >= 0 ? pose_gelenke(t, tp) : gelenke(stehen());
        z.schatten = false;
        if (v.link_objekt == LINK_BALL) {
            if (n == 234) { // the beam: sparks spiralling up around the figure
                const float u = phasen_t(n, phase);
                for (int k = 0; k < 10; ++k) {
                    float w = 2 * PI * (k / 10.0f + u * 1.5f);
                    // Each spark starts 0.21 m above the one before and climbs 2.2 m during the
                    // animation, wrapping to the ground at the top: at u = 0.5 spark 5 is at 2.15
                    // m, while spark 6 would be at 2.36 and appears at 0.16. The ring shrinks from
                    // 0.45 m to 0.315 m meanwhile.
                    float hoehe = std::fmod(k * 0.21f + u * 2.2f, 2.2f);
                    float r = 0.45f * (1 - 0.3f * u);
                    V3 p = welt(s, V3{r * std::cos(w), r * std::sin(w), hoehe});
                    float gr = 0.035f + 0.02f * ((k + phase) % 3);
                    z.teile.push_back({p, p, gr, gr, HEMD});
                }
                z.umriss = false;
                return zeichnen(z, s);
            }
            V3 m;
            if (t == 140 || t == 76) {
                // Dribbling: the ball just ahead of the feet, touched now and then.
                const float c = phasen_zyklus(t, tp);
                // The absolute sine pushes the ball from 0.45 m to 0.7 m ahead and back twice per
                // cycle, once for each step.
                m = V3{0.45f + 0.25f * std::fabs(std::sin(2 * PI * c)), -0.05f, BALL_R};
            } else if (t == 74) {
                // Throw-in: above the head while held, away after.
                if (traegt_ball(t, tp)) {
                    m = (g.hand[0] + g.hand[1]) * 0.5f + g.oben * 0.08f;
                } else {
                    // The throw is measured from phase 18 on: at phase 20 u is 0.5 and the ball is
                    // 0.3 m ahead of the hands and 0.1 m above them.
                    const float u = static_cast<float>(tp - 18) / 4.0f;
                    m = (g.hand[0] + g.hand[1]) * 0.5f + V3{0.6f * u, 0, 0.2f * u};
                }
            } else if (t == 60) {
                m = g.ellbogen[0] + V3{0.06f, 0.08f, -0.05f};
            } else if (t >= 0 && (traegt_ball(t, tp) || t == 38)) {
                // Midway between the hands and 8 cm in front of the chest direction, so the ball
                // does not sink into the palms when the body leans or dives.
                m = (g.hand[0] + g.hand[1]) * 0.5f + g.vorn * 0.08f;
            } else if (t >= 0) {
                // Not yet caught or already gone: the ball object itself is drawn then.
                return Figurbild{};
            } else {
                m = V3{0.3f, 0, 1.0f};
            }
            ball_teil(z, welt(s, m));
            z.ballachse = s.links;
            z.ballwinkel = 0.7f * static_cast<float>(phase);
            return zeichnen(z, s);
        }
        if (v.link_objekt == LINK_ROTE_KARTE || v.link_objekt == LINK_GELBE_KARTE) {
            // Before and after the arm is up the card stays out of sight; arm_hoch reaches its top
            // at 0.25 and starts down at 0.8.
            if (phasen_t(t, tp) < 0.2f || phasen_t(t, tp) > 0.85f) return Figurbild{};
            const V3 h = g.hand[0] + g.oben * 0.02f;
            // A card 10 cm wide and 15 cm tall, standing just above the right hand. It is kept
            // upright in the body's frame and does not tilt with the arm.
            z.vierecke.push_back({{welt(s, h + V3{0, 0.05f, 0.02f}), welt(s, h + V3{0, -0.05f, 0.02f}),
                                   welt(s, h + V3{0, -0.05f, 0.17f}), welt(s, h + V3{0, 0.05f, 0.17f})},
                                  HEMD});
            return zeichnen(z, s);
        }
        // The linesman's flag in his right hand: raised, across, or carried pointing down.
        const V3 h = g.hand[0];
        V3 stock;
        // The order counts: 93 stretches the stick between both hands even though they are raised,
        // and a hand well above its shoulder gives an upright stick before the outstretched-arm
        // signals are tested.
        if (t == 93) stock = g.hand[1] - g.hand[0];
        else if (g.hand[0].z > g.schulter[0].z + 0.1f) stock = V3{0.05f, 0, 0.6f};
        else if (t == 94 || t == 95 || t == 96) stock = norm(g.hand[0] - g.schulter[0]) * 0.55f;
        else stock = V3{0.25f, 0, -0.45f};
        const V3 ende = h + stock;
        z.teile.push_back({welt(s, h), welt(s, ende), 0.018f, 0.018f, DUNKEL});
        // The cloth hangs at a right angle to the stick, 0.22 m wide: for an upright stick it
        // points backward. It covers the last 0.2 m of the stick, and wehen moves only its free
        // edge.
        const V3 quer = norm(kreuz(norm(stock), V3{0, 1, 0})) * 0.22f;
        const float wehen = 0.04f * std::sin(2 * PI * phasen_zyklus(n, phase));
        const V3 a = ende, b = ende - norm(stock) * 0.2f;
        z.vierecke.push_back({{welt(s, a), welt(s, a + quer + V3{0, wehen, 0}), welt(s, b + quer + V3{0, wehen, 0}), welt(s, b)},
                              HEMD, KARO});
        z.umriss = false;
        return zeichnen(z, s);
    }
    const Figurart art = figurart(n);
    const Gelenke g = pose_gelenke(n, phase);
    std::vector<Teil> teile;
    koerper(teile, g, art);
    for (auto& t : teile) {
        // koerper works in the body's frame; this is the step that turns the figure to face its
        // sector.
        t.a = welt(s, t.a);
        t.b = welt(s, t.b);
        z.teile.push_back(t);
    }
    // The hair test compares these with normals in pitch axes, so they need the same turn as the
    // parts.
    z.oben = norm(welt(s, g.oben));
    z.hinten = norm(welt(s, g.vorn)) * -1;
    return zeichnen(z, s);
}

// ---- the spectators --------------------------------------------------------------------

// Sets 3, 4, 10, 11 and 12 sit in the large stands with their rows close together.
bool zuschauer_klein(int satz) { return satz == 3 || satz == 4 || satz == 10 || satz == 11 || satz == 12; }

// Set 0 sways in a loop, sets 1 to 6 stand up and sit down once, and the rest ignore t and hold
// one of four seated poses. This matches zuschauer_phasen, which gives those sets a single frame.
Pose zuschauer_pose(int satz, float t)
{
    Pose p = sitzen(0, 0);
    if (satz == 0) { // waving both arms over the head, again and again
        const float k = std::sin(2 * PI * t);
        // The arms spread in opposite measure, 0.7 against 0.1 at the peak, so both lean to the
        // same side together.
        return arme(p, 2.8f, 0.4f + 0.3f * k, 0.2f, 2.8f, 0.4f - 0.3f * k, 0.2f);
    }
    if (satz >= 1 && satz <= 6) { // jumping up to cheer, once
        Pose auf = arme(stehen(), 2.9f, 0.3f + 0.1f * satz, 0.15f, 2.9f, 0.3f + 0.1f * satz, 0.15f);
        if (satz == 2 || satz == 6) auf = arme(stehen(), 2.9f, 0.2f, 0.1f, 0.3f, 0.3f, 1.5f); // one fist
        if (satz == 5) auf = arme(stehen(), 1.4f, 0.4f, 1.6f, 1.4f, 0.4f, 1.6f);                // clapping
        auf.luft = satz == 1 || satz == 4 ? 0.15f : 0.0f;
        return abspielen({{0, p}, {0.35f, auf}, {0.7f, auf}, {1, p}}, t);
    }
    // Only sets outside 0 to 6 arrive here: 7 and 11 lean back, 8 and 12 fold their arms, 9 has
    // the hands on the knees and 10 the chin in a hand.
    switch (satz % 4) { // sitting still: arms folded, hands on the knees, chin in hand, leaning back
    case 0: return arme(p, 1.1f, -0.3f, 1.9f, 1.1f, -0.3f, 1.9f);
    case 1: return arme(p, 0.8f, 0.15f, 0.6f, 0.8f, 0.15f, 0.6f);
    case 2: {
        Pose q = arme(p, 0.8f, 0.15f, 0.6f, 1.2f, 0.1f, 2.4f);
        q.neig = 0.35f;
        return q;
    }
    default: {
        Pose q = arme(p, 0.4f, 0.3f, 0.6f, 0.4f, 0.3f, 0.6f);
        q.neig = -0.15f;
        return q;
    }
    }
}

} // namespace

// Hands out a copy of the shared palette, three channels of 0..63 for each index.
std::array<uint8_t, 768> kunstpalette() { return gruppen().palette; }

// An unknown animation gives an empty picture. The sector wraps round, so 16 is 0 again and -1 is
// 15; the phase is used as it comes.
Figurbild animation_bild(int animation, int sektor, int phase)
{
    if (animation < 0 || animation >= ANIMATION_ANZAHL) return {};
    Figurbild b = zuschneiden(figur(animation, sektor & 15, phase));
    // The editor's pictures are drawn at (10, 4) of a 70 x 104 frame: their anchor is
    // that corner, the figure standing centred on the bottom of the 60 x 100 inside.
    if (animation == ANIM_EDITOR_TORWART || animation == ANIM_EDITOR_SPIELER) {
        // Replaces the anchor of the figure by one relative to the frame. A picture 40 wide and 90
        // high gets ax = ay = -10 and is drawn 10 to the right and 10 down; a picture larger than
        // the space starts at the corner.
        b.ax = -std::max(0, (60 - b.w) / 2);
        b.ay = -std::max(0, 100 - b.h);
    }
    return b;
}

// The pose code depends on these counts: 8 frames of a loop, 10 frames of one movement, or a
// single still picture.
int zuschauer_phasen(int satz)
{
    if (satz == 0) return 8;
    if (satz >= 1 && satz <= 6) return 10;
    return 1;
}

Figurbild zuschauer_bild(int satz, int sektor, int phase)
{
    // Spectators are drawn smaller than the players' 1.22, and the sets for the dense rows smaller
    // again.
    const Sicht s = sicht_fuer(sektor & 15, zuschauer_klein(satz) ? 0.75f : 1.0f);
    const int f = zuschauer_phasen(satz);
    // The looping set divides by the number of frames, so frame 8 would equal frame 0; the single
    // movements divide by one less, so that frame 9 reaches 1 and the spectator is seated again.
    const float t = satz == 0 ? static_cast<float>(phase) / f : (f > 1 ? static_cast<float>(phase) / (f - 1) : 0.0f);
    const Gelenke g = gelenke(zuschauer_pose(satz, t));
    std::vector<Teil> teile;
    koerper(teile, g, Figurart::zuschauer);
    Zeichnung z;
    for (auto& tl : teile) {
        tl.a = s.welt(tl.a);
        tl.b = s.welt(tl.b);
        z.teile.push_back(tl);
    }
    // Scarves of a few: the club's second colour round the neck.
    if (satz % 3 == 1) {
        V3 a = s.welt(g.hals + V3{0, -0.12f, -0.04f}), b = s.welt(g.hals + V3{0, 0.12f, -0.04f});
        z.teile.push_back({a, b, 0.06f, 0.06f, STUTZEN});
    }
    z.oben = norm(s.welt(g.oben));
    z.hinten = norm(s.welt(g.vorn)) * -1;
    z.schatten = false;
    return zuschneiden(zeichnen(z, s));
}

// Codes one picture as header, row table and runs. A code from 1 to 127 skips that many empty
// pixels; a code above 128 is followed by code - 128 pixels as they are. The row 0 0 0 5 6 0
// becomes 3, 130, 5, 6, 1. Runs stop at 127 because 128 + 127 is the largest byte, so 200 empty
// pixels become 127 and 73, and they do not cross the end of a row.
std::vector<uint8_t> rle8_block(const Figurbild& b)
{
    std::vector<uint8_t> codes;
    std::vector<uint32_t> zeilen;
    for (int y = 0; y < b.h; ++y) {
        const uint8_t* z = &b.px[static_cast<size_t>(y) * b.w];
        int x = 0;
        while (x < b.w) {
            int n = 0;
            if (z[x] == 0) {
                while (x + n < b.w && z[x + n] == 0 && n < 127) ++n;
                codes.push_back(static_cast<uint8_t>(n));
            } else {
                while (x + n < b.w && z[x + n] != 0 && n < 127) ++n;
                codes.push_back(static_cast<uint8_t>(128 + n));
                codes.insert(codes.end(), z + x, z + x + n);
            }
            x += n;
        }
        // Stores where the row ends, counted from the first code: row 0 begins at 0, and each
        // later row begins at the entry of the row above.
        zeilen.push_back(static_cast<uint32_t>(codes.size()));
    }
    RLE_Kopf k{};
    k.width = static_cast<int16_t>(b.w);
    k.height = static_cast<int16_t>(b.h);
    // The header holds the way from the anchor to the picture's top left corner, the opposite sign
    // of ax and ay.
    k.x_offset = static_cast<int16_t>(-b.ax);
    k.y_offset = static_cast<int16_t>(-b.ay);
    k.data_ref = 1;
    k.rows_ref = 1;
    std::vector<uint8_t> out(sizeof k + 4 * zeilen.size() + codes.size());
    std::memcpy(out.data(), &k, sizeof k);
    // An empty picture has neither rows nor codes, and the copies are skipped so that no pointer
    // into an empty vector is used; only the header remains.
    if (!zeilen.empty()) std::memcpy(out.data() + sizeof k, zeilen.data(), 4 * zeilen.size());
    if (!codes.empty()) std::memcpy(out.data() + sizeof k + 4 * zeilen.size(), codes.data(), codes.size());
    return out;
}

// Writes three 32-bit numbers (block size, phases, number of frames), one offset per frame, and
// then the coded pictures. Offsets count from the start of the block, not of the result.
std::vector<uint8_t> framesatz(int phasen, const std::vector<Figurbild>& bilder)
{
    std::vector<uint8_t> block;
    std::vector<uint32_t> offsets;
    std::map<std::vector<uint8_t>, uint32_t> schon;
    for (const auto& b : bilder) {
        auto rec = rle8_block(b);
        // The whole coded record is the key, header included, so two frames share their data only
        // if size, anchor and pixels all agree. The repeated frame costs just its four-byte
        // offset.
        auto it = schon.find(rec);
        if (it != schon.end()) {
            offsets.push_back(it->second);
            continue;
        }
        // The block has been padded after the previous picture, so this is a multiple of four: a
        // first picture of 57 bytes gets three zeros, and the next one starts at 60.
        const uint32_t off = static_cast<uint32_t>(block.size());
        schon.emplace(rec, off);
        offsets.push_back(off);
        block.insert(block.end(), rec.begin(), rec.end());
        // Frames start on four-byte boundaries, so the row tables read aligned.
        while (block.size() % 4) block.push_back(0);
    }
    std::vector<uint8_t> out;
    // The bytes are written one at a time, lowest first, so the header does not depend on the
    // machine's byte order.
    auto le = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    le(static_cast<uint32_t>(block.size()));
    le(static_cast<uint32_t>(phasen));
    le(static_cast<uint32_t>(offsets.size()));
    for (uint32_t o : offsets) le(o);
    out.insert(out.end(), block.begin(), block.end());
    return out;
}

// Orders the frames by sector and then by phase, so phase p of sector s is frame s * f + p. The
// number has to be valid here already, since the table is read before animation_bild can check it.
std::vector<uint8_t> animation_framesatz(int animation)
{
    const int f = Animation_Bilder(animation);
    std::vector<Figurbild> bilder;
    bilder.reserve(static_cast<size_t>(16 * f));
    const bool eine_richtung = ANIMATION_VORGABE[animation].richtungen == 1;
    for (int s = 0; s < 16; ++s)
        for (int p = 0; p < f; ++p) {
            // Something that looks the same from every side is drawn for sector 0 only and
            // repeated from there. The full 16 sectors are still listed, and framesatz folds the
            // copies back into one.
            if (eine_richtung && s > 0) bilder.push_back(bilder[static_cast<size_t>(p)]);
            else bilder.push_back(animation_bild(animation, s, p));
        }
    return framesatz(f, bilder);
}

// Uses the same order as animation_framesatz, sector first and phase within it, and draws all 16
// sectors for each set.
std::vector<uint8_t> zuschauer_framesatz(int satz)
{
    const int f = zuschauer_phasen(satz);
    std::vector<Figurbild> bilder;
    for (int s = 0; s < 16; ++s)
        for (int p = 0; p < f; ++p) bilder.push_back(zuschauer_bild(satz, s, p));
    return framesatz(f, bilder);
}

} // namespace datakit

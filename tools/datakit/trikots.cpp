// The shirt pictures of the 80 designs: for each the large shirt of the pre-match
// presentation, six smaller ones by their place on its perspective pitch, and a grey
// companion six further on whose green is the shirt's alpha.
#include "datakit/trikots.h"

#include "club/trikot.h"

#include <algorithm>
#include <cmath>

namespace datakit {

namespace {

struct Groesse {
    int w, h;
};
// Offsets 0..6; 7..12 are the companions of 1..6.
constexpr Groesse GROESSEN[7] = {{90, 96}, {56, 60}, {56, 60}, {31, 34}, {37, 39}, {39, 45}, {47, 52}};

Farbe aus_design(int32_t c) { return rgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The shirt's outline in the unit square: body with the sleeves spread.
const std::vector<float> UMRISS = {0.37f, 0.05f, 0.63f, 0.05f, 0.85f, 0.12f, 1.0f, 0.4f, 0.85f, 0.48f, 0.79f, 0.36f,
                                   0.8f,  0.97f, 0.2f,  0.97f, 0.21f, 0.36f, 0.15f, 0.48f, 0.0f, 0.4f, 0.15f, 0.12f};
const std::vector<float> AERMEL_R = {0.8f, 0.13f, 0.85f, 0.12f, 1.0f, 0.4f, 0.85f, 0.48f, 0.79f, 0.36f};
const std::vector<float> AERMEL_L = {0.2f, 0.13f, 0.15f, 0.12f, 0.0f, 0.4f, 0.15f, 0.48f, 0.21f, 0.36f};

std::vector<float> skaliert(const std::vector<float>& p, float w, float h, float rand)
{
    std::vector<float> r(p.size());
    for (size_t i = 0; i < p.size(); i += 2) {
        r[i] = rand + p[i] * (w - 2 * rand);
        r[i + 1] = rand + p[i + 1] * (h - 2 * rand);
    }
    return r;
}

} // namespace

Leinwand trikot_bild(int design, int offset)
{
    const Trikot_Struktur* t = Trikot_Get_TrikotStructure(std::clamp(design, 0, TRIKOT_ANZAHL - 1));
    const bool begleiter = offset >= 7;
    const int o = begleiter ? offset - 6 : std::clamp(offset, 0, 6);
    const Groesse g = GROESSEN[o];
    const float w = static_cast<float>(g.w), h = static_cast<float>(g.h), rand = 1.0f;
    Leinwand l(g.w, g.h);
    const auto umriss = skaliert(UMRISS, w, h, rand);
    if (begleiter) {
        // The alpha: the outline's coverage as grey.
        l.polygon(umriss, rgb(255, 255, 255));
        Leinwand grau(g.w, g.h, rgb(0, 0, 0));
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                const float a = l.at(x, y).a;
                grau.at(x, y) = {a, a, a, 1};
            }
        return grau;
    }
    const Farbe c1 = aus_design(t->farbe_1), c2 = aus_design(t->farbe_2), c3 = aus_design(t->farbe_3);
    const bool hinten = o == 1; // the away side is seen from behind
    // Body: colour 1, in stripes of colour 2 for every fourth design.
    const bool streifen = design % 4 == 3 && (t->farbe_1 != t->farbe_2);
    l.polygon(umriss, [=](float x, float y) {
        (void)y;
        if (streifen && static_cast<int>((x - rand) / (w - 2 * rand) * 9) % 2 == 1) return c2;
        return c1;
    });
    // Sleeves in colour 2, cuffs in colour 3.
    l.polygon(skaliert(AERMEL_R, w, h, rand), c2);
    l.polygon(skaliert(AERMEL_L, w, h, rand), c2);
    auto p = [&](float u, float v) { return std::array<float, 2>{rand + u * (w - 2 * rand), rand + v * (h - 2 * rand)}; };
    const float dicke = std::max(1.2f, w / 24);
    auto a = p(1.0f, 0.4f), b = p(0.85f, 0.48f), c = p(0.0f, 0.4f), d = p(0.15f, 0.48f);
    l.linie(a[0], a[1], b[0], b[1], dicke, c3);
    l.linie(c[0], c[1], d[0], d[1], dicke, c3);
    // Collar: a V at the front, a band at the back; the hem's edge.
    auto n0 = p(0.37f, 0.05f), n1 = p(0.63f, 0.05f), nv = p(0.5f, hinten ? 0.09f : 0.2f);
    l.linie(n0[0], n0[1], nv[0], nv[1], dicke, c3);
    l.linie(n1[0], n1[1], nv[0], nv[1], dicke, c3);
    if (hinten) l.linie(n0[0], n0[1], n1[0], n1[1], dicke, c3);
    auto h0 = p(0.2f, 0.97f), h1 = p(0.8f, 0.97f);
    l.linie(h0[0], h0[1] - dicke / 2, h1[0], h1[1] - dicke / 2, dicke, c3);
    // Cloth: lit from the upper left, darker toward the sides and into the folds.
    Leinwand schatten(g.w, g.h);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            Farbe& f = l.at(x, y);
            if (f.a <= 0) continue;
            const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            const float seite = std::fabs(u - 0.45f) * 2;
            float licht = 1.08f - 0.35f * seite * seite - 0.12f * v;
            licht += 0.05f * std::sin(u * 19 + v * 7); // folds
            f.r = std::clamp(f.r * licht, 0.0f, 1.0f);
            f.g = std::clamp(f.g * licht, 0.0f, 1.0f);
            f.b = std::clamp(f.b * licht, 0.0f, 1.0f);
        }
    // Edge pixels keep their colour; the companion's alpha softens them.
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            Farbe& f = l.at(x, y);
            if (f.a > 0) f.a = 1;
        }
    return l;
}

Groesse_Trikot trikot_groesse(int offset)
{
    const int o = offset >= 7 ? offset - 6 : std::clamp(offset, 0, 6);
    return {GROESSEN[o].w, GROESSEN[o].h};
}

} // namespace datakit

// The shirt pictures of the 80 designs: for each the large shirt of the pre-match
// presentation, six smaller ones by their place on its perspective pitch, and a grey
// companion six further on whose green is the shirt's alpha.
#include "datakit/trikots.h"

#include "club/trikot.h"
#include "matchview/ankuendigung_raster.h"
#include "datakit/kunst.h"
#include "datakit/schrift.h"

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


namespace {

// Strip entries by cell size (width, height): 4, 6, 7, 8, 9.
struct Streifen {
    int eintrag, w, h;
};
constexpr Streifen STREIFEN[5] = {{4, 11, 11}, {6, 13, 12}, {7, 17, 15}, {8, 19, 17}, {9, 20, 19}};
constexpr int NUMMERN = 50;

Leinwand hintergrund_praesentation()
{
    Leinwand l(800, 600);
    l.fuellen(senkrecht(rgb(8, 12, 22), rgb(22, 32, 48), 0, 600));
    // Floodlit haze over the far end.
    l.form([](float x, float y) { return sd_ellipse(x, y, 400, 190, 360, 90) * 0.02f; }, mit_alpha(rgb(120, 150, 190), 0.12f), 0, 80,
           800, 300);
    // The pitch: its corners a little outside the outer cells, stripes across the depth.
    const float oy = 196, uy = 470;
    const std::vector<float> feld = {246, oy, 554, oy, 700, uy, 100, uy};
    l.polygon(feld, [=](float, float y) {
        const float t = (y - oy) / (uy - oy);
        const int band = static_cast<int>(std::pow(std::max(0.0f, t), 0.8f) * 12);
        return mischen(band & 1 ? rgb(52, 118, 58) : rgb(62, 134, 66), rgb(24, 60, 32), 0.45f * (1 - t));
    });
    // Lines: the outline, halfway, centre circle and both penalty areas in perspective.
    auto xy = [=](float u, float v) { // u across 0..1, v from the near goal line 0 to the far one 1
        const float y = uy + (oy - uy) * v, halb = 300 - 146 * v;
        return std::array<float, 2>{400 + (u - 0.5f) * 2 * halb, y};
    };
    const Farbe kreide = mit_alpha(rgb(240, 244, 240), 0.8f);
    auto strich = [&](float u0, float v0, float u1, float v1) {
        auto a = xy(u0, v0), b = xy(u1, v1);
        l.linie(a[0], a[1], b[0], b[1], 1.4f, kreide);
    };
    strich(0, 0, 1, 0);
    strich(1, 0, 1, 1);
    strich(1, 1, 0, 1);
    strich(0, 1, 0, 0);
    strich(0, 0.5f, 1, 0.5f);
    for (float v0 : {0.0f, 1.0f}) {
        const float s = v0 == 0 ? 1.0f : -1.0f;
        strich(0.2f, v0, 0.2f, v0 + s * 0.16f);
        strich(0.2f, v0 + s * 0.16f, 0.8f, v0 + s * 0.16f);
        strich(0.8f, v0 + s * 0.16f, 0.8f, v0);
    }
    for (int i = 0; i < 48; ++i) {
        const float a = i * 6.2831853f / 48, b = (i + 1) * 6.2831853f / 48;
        strich(0.5f + 0.13f * std::cos(a), 0.5f + 0.085f * std::sin(a), 0.5f + 0.13f * std::cos(b), 0.5f + 0.085f * std::sin(b));
    }
    // Header: a band for the crests, names and formations; the label columns at the sides.
    l.rundrechteck(0, 0, 800, 112, 0, senkrecht(rgb(10, 16, 26), rgb(22, 32, 48), 0, 112));
    l.linie(0, 112.5f, 800, 112.5f, 1.0f, farbe::akzent);
    for (float x0 : {18.0f, 618.0f}) l.rundrechteck(x0, 140, x0 + 210, 142 + 20 * 17 + 6, 6, mit_alpha(rgb(0, 0, 0), 0.35f));
    return l;
}

Leinwand plakette(bool alpha)
{
    Leinwand l(112, 56);
    if (alpha) {
        l.rundrechteck(2, 2, 110, 54, 12, rgb(255, 255, 255));
        Leinwand g(112, 56, rgb(0, 0, 0));
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 112; ++x) {
                const float a = l.at(x, y).a * 0.85f;
                g.at(x, y) = {a, a, a, 1};
            }
        return g;
    }
    l.fuellen(rgb(14, 20, 32));
    l.rundrechteck(2, 2, 110, 54, 12, senkrecht(rgb(34, 48, 68), rgb(14, 20, 32), 2, 54));
    l.rahmen(2, 2, 110, 54, 12, 1.5f, farbe::gold);
    // Two crossed boots' laces stand for the match: a ball between two bars.
    ball(l, 56, 28, 15, 0.3f);
    l.rundrechteck(14, 24, 34, 32, 3, farbe::akzent_hell);
    l.rundrechteck(78, 24, 98, 32, 3, farbe::akzent_hell);
    return l;
}

Leinwand nummernstreifen(const Streifen& st, const std::string& ordner)
{
    Leinwand l(st.w, NUMMERN * st.h, rgb(0, 0, 0, 0));
    const Schrift_Bild& sb = schrift_satz("DejaVuSans-Bold.ttf", st.h, ordner);
    // Number n sits in the (n + 1)-th cell from the bottom: 0 at the foot, 49 on top.
    for (int n = 0; n < NUMMERN; ++n) {
        const std::string z = std::to_string(n);
        Leinwand t = text(sb, z.c_str(), rgb(255, 255, 255));
        // Narrow the text into its cell when two digits are wider than the cell.
        const int y0 = NUMMERN * st.h - (n + 1) * st.h;
        const float k = std::min(1.0f, static_cast<float>(st.w) / static_cast<float>(t.breite()));
        const int tw = static_cast<int>(t.breite() * k);
        const int x0 = (st.w - tw) / 2;
        for (int y = 0; y < st.h && y < t.hoehe(); ++y)
            for (int x = 0; x < tw; ++x) {
                const Farbe& q = t.at(std::min(t.breite() - 1, static_cast<int>(x / k)), y + (t.hoehe() - st.h) / 2);
                if (q.a > 0) l.at(x0 + x, y0 + y) = q;
            }
    }
    return l;
}

// A shirt's shadow: its outline, soft, as grey whose green is the alpha.
Leinwand trikot_schatten(int groesse)
{
    const Groesse_Trikot g = trikot_groesse(groesse);
    Leinwand umriss(g.w, g.h);
    umriss.polygon(skaliert(UMRISS, static_cast<float>(g.w), static_cast<float>(g.h), 1.0f), rgb(255, 255, 255));
    Leinwand s(g.w, g.h, rgb(0, 0, 0));
    const int r = std::max(1, g.w / 20);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            float summe = 0;
            int n = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx >= 0 && yy >= 0 && xx < g.w && yy < g.h) summe += umriss.at(xx, yy).a;
                    ++n;
                }
            const float a = 0.6f * summe / n;
            s.at(x, y) = {a, a, a, 1};
        }
    return s;
}

} // namespace

void praesentation_zelle(int spalte, int reihe, int& x, int& y) { Ankuendigung_Rasterpunkt(spalte, reihe, x, y); }

bool praesentation_hat(int e) { return e == 0 || e == 2 || e == 3 || e == 4 || (e >= 6 && e <= 15); }

Leinwand praesentation_bild(int e, const std::string& schriftordner)
{
    if (e == 0) return hintergrund_praesentation();
    if (e == 2 || e == 3) return plakette(e == 3);
    for (const auto& st : STREIFEN)
        if (st.eintrag == e) return nummernstreifen(st, schriftordner);
    if (e >= 10 && e <= 15) return trikot_schatten(e - 9);
    return Leinwand(1, 1);
}

} // namespace datakit

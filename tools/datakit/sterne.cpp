#include "datakit/sterne.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace datakit {

namespace {

constexpr float PI = 3.14159265358979f;

struct Ton {
    Farbe hell, dunkel, rand;
};

// Gold for what a player has, a dull brick red for what his position takes away,
// slate greys for the empty places.
constexpr Ton GOLD = {rgb(255, 226, 112), rgb(222, 160, 36), rgb(132, 88, 16)};
constexpr Ton ROT = {rgb(206, 92, 80), rgb(150, 46, 42), rgb(84, 22, 22)};
constexpr Ton GRAU = {rgb(122, 130, 142), rgb(92, 100, 112), rgb(54, 60, 70)};
constexpr Ton GRAU_1 = {rgb(70, 76, 88), rgb(58, 64, 76), rgb(150, 158, 170)};

// The panels the stars sit on; partly covered edge pixels are laid over it.
constexpr Farbe GRUND = rgb(34, 48, 68);

// Five points, the top one straight up, fitted into a square of side s.
std::vector<float> zacken(float s)
{
    // A star is 1.902 R wide and 1.809 R high; the inner radius is kept fat so
    // that the small sizes still read as stars and not as blobs.
    const float rand = s >= 20 ? 1.5f : 0.25f;
    const float r_aussen = (s - 2 * rand) / 1.902f;
    const float r_innen = r_aussen * (s >= 20 ? 0.45f : 0.5f);
    const float cx = s / 2.0f;
    const float cy = (s - 1.809f * r_aussen) / 2.0f + r_aussen;
    std::vector<float> p;
    for (int i = 0; i < 10; ++i) {
        float a = i * PI / 5, r = (i % 2) ? r_innen : r_aussen;
        p.push_back(cx + r * std::sin(a));
        p.push_back(cy - r * std::cos(a));
    }
    return p;
}

Pinsel verlauf(const Ton& t, float s) { return senkrecht(t.hell, t.dunkel, 0, s); }

} // namespace

Leinwand stern(Sternart art, int groesse)
{
    const float s = static_cast<float>(groesse);
    Leinwand l(groesse, groesse);
    const std::vector<float> p = zacken(s);
    // The halves meet on a pixel boundary, so a half star never shares a column.
    const float mitte = std::floor(s / 2 + 0.5f);

    const Ton* links = &GOLD;
    const Ton* rechts = &GOLD;
    bool nur_links = false;
    switch (art) {
    case Sternart::voll: break;
    case Sternart::halb: nur_links = true; break;
    case Sternart::abzug: links = rechts = &ROT; break;
    case Sternart::halb_abzug: links = rechts = &ROT; nur_links = true; break;
    case Sternart::grenze: rechts = &ROT; break;
    case Sternart::hintergrund: links = rechts = &GRAU; break;
    case Sternart::hintergrund_1: links = rechts = &GRAU_1; break;
    }

    auto form = [p, nur_links, mitte](float x, float y) {
        float d = sd_polygon(x, y, p);
        return nur_links ? std::max(d, x - mitte) : d;
    };
    const Pinsel farbe_l = verlauf(*links, s), farbe_r = verlauf(*rechts, s);
    auto fuellung = [=](float x, float y) { return x < mitte ? farbe_l(x, y) : farbe_r(x, y); };

    // Small stars: a rim one pixel wide would swallow the fill, so they get the
    // rim colour only where the shape is partly covered (the matte does that).
    // Large stars: a dark rim, the fill inset, and a soft light on the upper arms.
    if (groesse >= 20) {
        const float rand = std::max(1.5f, s / 24);
        l.form(form, [=](float x, float) { return x < mitte ? links->rand : rechts->rand; }, 0, 0, s, s);
        l.form([=](float x, float y) { return form(x, y) + rand; }, fuellung, 0, 0, s, s);
        l.form([=](float x, float y) { return std::max(form(x, y) + rand + 1, y - s * 0.45f); },
               [=](float, float y) { return Farbe{1, 1, 1, 0.22f * (1 - y / (s * 0.45f))}; }, 0, 0, s, s * 0.5f);
    } else {
        l.form(form, fuellung, 0, 0, s, s);
    }
    l.matte(mischen(GRUND, links->rand, 0.5f), groesse >= 20 ? 0.5f : 0.4f);
    if (!nur_links) return l;
    // A half star is only as wide as its half: drawn at a star's place it covers the
    // left of the star there and nothing else.
    Leinwand h(static_cast<int>(mitte), groesse);
    for (int y = 0; y < groesse; ++y)
        for (int x = 0; x < h.breite(); ++x) h.at(x, y) = l.at(x, y);
    return h;
}

} // namespace datakit

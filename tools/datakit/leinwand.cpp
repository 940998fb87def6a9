/*
 * A software canvas of float colours with straight alpha, stored row by row. Shapes are signed
 * distance functions, negative inside; form turns the distance at each pixel centre into coverage
 * and blends the brush colour over what is there, so later shapes cover earlier ones. The
 * rectangle, frame, circle, ring, line and polygon members only build a distance and a bounding
 * box and hand them to form. Finished pictures leave as 16-bit colour, as alpha bytes or as RGBA
 * bytes, the layout png_schreiben expects.
 */
#include "datakit/leinwand.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace datakit {

namespace {

float klemme(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Straight-alpha "over".
Farbe ueber(Farbe s, Farbe d, float deckung)
{
    float sa = s.a * deckung;
    if (sa <= 0) return d;
    float oa = sa + d.a * (1 - sa);
    if (oa <= 0) return {0, 0, 0, 0};
    // Each colour is weighted by its own alpha and divided by the resulting one. An opaque red at
    // half coverage over a clear pixel stays pure red with alpha 0.5, and whatever colour the
    // clear pixel held does not bleed in.
    auto ch = [&](float sc, float dc) { return (sc * sa + dc * d.a * (1 - sa)) / oa; };
    return {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b), oa};
}

} // namespace

// t is not limited here, so callers keep it within 0..1. Alpha is mixed like the colours.
Farbe mischen(Farbe a, Farbe b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The target carries the alpha of c itself, so heller and dunkler change the colour and leave the
// transparency as it was.
Farbe heller(Farbe c, float f) { return mischen(c, {1, 1, 1, c.a}, f); }
Farbe dunkler(Farbe c, float f) { return mischen(c, {0, 0, 0, c.a}, f); }
Farbe mit_alpha(Farbe c, float a)
{
    c.a = a;
    return c;
}

// Every step can be undone, so different inputs give different outputs. The multiplications rely
// on unsigned wrap-around.
uint32_t mische_bits(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

float rauschen(int x, int y, uint32_t seed)
{
    uint32_t h = mische_bits(static_cast<uint32_t>(x) * 0x9E3779B1U ^ mische_bits(static_cast<uint32_t>(y) + seed));
    // Keeps 24 bits, which a float holds exactly, and gives 0 to 1 with both ends included. The
    // same x, y and seed give the same value on every run, so pictures are reproducible.
    return (h & 0xFFFFFF) / 16777215.0f;
}

float rauschen_glatt(float x, float y, uint32_t seed)
{
    // floor and not a plain cast, because a cast would round negative positions towards zero: -0.3
    // must fall in cell -1 with fx = 0.7.
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    // The eased weights have no slope at the cell borders, which keeps the grid from showing as
    // creases.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = rauschen(ix, iy, seed), b = rauschen(ix + 1, iy, seed);
    float c = rauschen(ix, iy + 1, seed), d = rauschen(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

Pinsel senkrecht(Farbe oben, Farbe unten, float y0, float y1)
{
    return [=](float, float y) {
        // The minimum of 1 avoids a division by zero when both heights are equal; rows outside the
        // range keep the end colours.
        float t = std::clamp((y - y0) / std::max(1.0f, y1 - y0), 0.0f, 1.0f);
        return mischen(oben, unten, t);
    };
}

float sd_rundrechteck(float x, float y, float x0, float y0, float x1, float y1, float r)
{
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // Shrinks the box by r, measures to that core and takes r off again, which rounds the corners.
    // For a 10 x 10 box with r = 2 the centre gives -3 - 2 = -5, the distance to the edge. r
    // should not exceed half the shorter side.
    float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    float ax = std::max(qx, 0.0f), ay = std::max(qy, 0.0f);
    return std::sqrt(ax * ax + ay * ay) + std::min(std::max(qx, qy), 0.0f) - r;
}

float sd_kreis(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float sd_ellipse(float x, float y, float cx, float cy, float rx, float ry)
{
    // Scaled circle distance: exact enough for smooth edges at the sizes used here.
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    float k = std::sqrt(dx * dx + dy * dy);
    // Exactly 0 on the rim but too small beyond the long axis: for radii 60 and 18, a point 10
    // outside the end gives about 3.
    return (k - 1) * std::min(rx, ry);
}

float sd_strecke(float x, float y, float ax, float ay, float bx, float by, float breite)
{
    float px = x - ax, py = y - ay, vx = bx - ax, vy = by - ay;
    float vv = vx * vx + vy * vy;
    // Limiting t to the segment gives the line round ends. If both ends coincide, t is 0 and the
    // line becomes a dot of diameter breite.
    float t = vv > 0 ? klemme((px * vx + py * vy) / vv, 0, 1) : 0;
    return std::hypot(px - vx * t, py - vy * t) - breite / 2;
}

float sd_polygon(float x, float y, const std::vector<float>& p)
{
    size_t n = p.size() / 2;
    // Fewer than three points enclose nothing; the huge distance makes form paint no pixel.
    if (n < 3) return 1e9f;
    float d = 1e30f;
    float s = 1;
    // j trails i by one corner and starts at the last, so the closing edge is included without
    // repeating the first point in the list.
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        float xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
        float ex = xj - xi, ey = yj - yi, wx = x - xi, wy = y - yi;
        float ee = ex * ex + ey * ey;
        float t = ee > 0 ? klemme((wx * ex + wy * ey) / ee, 0, 1) : 0;
        float bx = wx - ex * t, by = wy - ey * t;
        d = std::min(d, bx * bx + by * by);
        bool c1 = y >= yi, c2 = y < yj, c3 = ex * wy > ey * wx;
        // The sign flips for each edge a ray from the point crosses, so an odd number means
        // inside. The direction in which the corners are listed does not matter.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

Leinwand::Leinwand(int w, int h, Farbe grund) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, grund) {}

void Leinwand::fuellen(Farbe c) { std::fill(px_.begin(), px_.end(), c); }

void Leinwand::fuellen(const Pinsel& p)
{
    // Samples at pixel centres like form, but replaces the pixels instead of blending over them.
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) at(x, y) = p(x + 0.5f, y + 0.5f);
}

void Leinwand::form(const Abstand& sd, const Pinsel& p, float bx0, float by0, float bx1, float by1)
{
    if (s_ != 1.0f) {
        // Scaled drawing calls itself once with s_ set to 1 and restores it afterwards. Distances
        // are multiplied by s again so they count in real pixels: at s = 2, half a unit outside is
        // 1 pixel, and edges stay one pixel soft.
        const float s = s_;
        s_ = 1.0f;
        form([&](float x, float y) { return sd(x / s, y / s) * s; }, [&](float x, float y) { return p(x / s, y / s); },
             bx0 * s, by0 * s, bx1 * s, by1 * s);
        s_ = s;
        return;
    }
    // One pixel of margin leaves room for the soft edge, and the limits keep writes on the canvas.
    // Parts of a shape beyond the given box are not painted.
    int x0 = std::max(0, static_cast<int>(std::floor(bx0)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(by0)) - 1);
    int x1 = std::min(w_, static_cast<int>(std::ceil(bx1)) + 1);
    int y1 = std::min(h_, static_cast<int>(std::ceil(by1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            // A centre exactly on the edge gets half coverage, half a pixel inside full, half a
            // pixel outside none.
            float cov = klemme(0.5f - sd(fx, fy), 0, 1);
            if (cov <= 0) continue;
            at(x, y) = ueber(p(fx, fy), at(x, y), cov);
        }
}

void Leinwand::form(const Abstand& sd, Farbe c, float bx0, float by0, float bx1, float by1)
{
    form(sd, [c](float, float) { return c; }, bx0, by0, bx1, by1);
}

void Leinwand::rundrechteck(float x0, float y0, float x1, float y1, float r, const Pinsel& p)
{
    form([=](float x, float y) { return sd_rundrechteck(x, y, x0, y0, x1, y1, r); }, p, x0, y0, x1, y1);
}

void Leinwand::rundrechteck(float x0, float y0, float x1, float y1, float r, Farbe c)
{
    rundrechteck(x0, y0, x1, y1, r, [c](float, float) { return c; });
}

void Leinwand::rahmen(float x0, float y0, float x1, float y1, float r, float dicke, Farbe c)
{
    float ri = std::max(0.0f, r - dicke);
    form(
        [=](float x, float y) {
            float a = sd_rundrechteck(x, y, x0, y0, x1, y1, r);
            float b = sd_rundrechteck(x, y, x0 + dicke, y0 + dicke, x1 - dicke, y1 - dicke, ri);
            // Inside the outer shape and outside the inner one. The thickness therefore goes
            // inwards and the outer size stays as given.
            return std::max(a, -b);
        },
        c, x0, y0, x1, y1);
}

void Leinwand::kreis(float cx, float cy, float r, Farbe c)
{
    form([=](float x, float y) { return sd_kreis(x, y, cx, cy, r); }, c, cx - r, cy - r, cx + r, cy + r);
}

void Leinwand::ring(float cx, float cy, float r, float dicke, Farbe c)
{
    // r is the outer radius: r = 7 with dicke 2.5 covers the band from 4.5 to 7.
    form([=](float x, float y) { return std::fabs(sd_kreis(x, y, cx, cy, r - dicke / 2)) - dicke / 2; }, c,
         cx - r, cy - r, cx + r, cy + r);
}

void Leinwand::linie(float ax, float ay, float bx, float by, float breite, Farbe c)
{
    float m = breite;
    form([=](float x, float y) { return sd_strecke(x, y, ax, ay, bx, by, breite); }, c, std::min(ax, bx) - m,
         std::min(ay, by) - m, std::max(ax, bx) + m, std::max(ay, by) + m);
}

void Leinwand::polygon(const std::vector<float>& punkte, const Pinsel& p)
{
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (size_t i = 0; i + 1 < punkte.size(); i += 2) {
        x0 = std::min(x0, punkte[i]);
        x1 = std::max(x1, punkte[i]);
        y0 = std::min(y0, punkte[i + 1]);
        y1 = std::max(y1, punkte[i + 1]);
    }
    // Holding the points by reference is enough, because form has finished with the distance
    // function before this call returns.
    form([&punkte](float x, float y) { return sd_polygon(x, y, punkte); }, p, x0, y0, x1, y1);
}

void Leinwand::polygon(const std::vector<float>& punkte, Farbe c)
{
    polygon(punkte, [c](float, float) { return c; });
}

void Leinwand::einsetzen(const Leinwand& src, int ox, int oy)
{
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) {
            int tx = ox + x, ty = oy + y;
            // Offsets may be negative or reach past the edge; pixels that fall outside are
            // skipped. Clear source pixels leave the target unchanged.
            if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
            at(tx, ty) = ueber(src.at(x, y), at(tx, ty), 1);
        }
}

void Leinwand::schatten(const Abstand& sd, float dx, float dy, float weich, float staerke, float bx0, float by0,
                        float bx1, float by1)
{
    int x0 = std::max(0, static_cast<int>(std::floor(bx0 + dx - weich)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(by0 + dy - weich)) - 1);
    int x1 = std::min(w_, static_cast<int>(std::ceil(bx1 + dx + weich)) + 1);
    int y1 = std::min(h_, static_cast<int>(std::ceil(by1 + dy + weich)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // The shape is sampled displaced against the offset, which moves its shadow by (dx,
            // dy).
            float d = sd(x + 0.5f - dx, y + 0.5f - dy);
            // The shadow is at half strength on the outline and fades out weich / 2 beyond it. The
            // lower limit of 0.5 avoids dividing by zero for a hard shadow.
            float t = klemme(0.5f - d / std::max(weich, 0.5f), 0, 1);
            float cov = t * t * (3 - 2 * t) * staerke;
            if (cov > 0) at(x, y) = ueber({0, 0, 0, 1}, at(x, y), cov);
        }
}

void Leinwand::matte(Farbe grund, float schwelle)
{
    for (auto& p : px_) {
        if (p.a < schwelle) {
            p.a = 0;
            continue;
        }
        // Afterwards a pixel is either fully clear or fully opaque. The remaining ones are blended
        // onto grund by their own alpha first, so soft edges take on that colour.
        p = ueber(mit_alpha(p, 1), grund, p.a);
        p.a = 1;
    }
}

uint16_t zu_565(Farbe c)
{
    auto q = [](float v, int max) {
        // The limit is needed because dithering may push a channel slightly below 0 or above 1,
        // which would spill into the neighbouring bits.
        int i = static_cast<int>(std::lround(klemme(v, 0, 1) * max));
        return i;
    };
    return static_cast<uint16_t>((q(c.r, 31) << 11) | (q(c.g, 63) << 5) | q(c.b, 31));
}

std::vector<uint16_t> Leinwand::rgb565(Zittern zittern, float schwelle) const
{
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Whether the colour runs at (x, y): a visible neighbour of another colour.
    const auto verlauf = [&](int x, int y) {
        const Farbe& p = at(x, y);
        const auto anders = [&](int nx, int ny) {
            if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) return false;
            const Farbe& q = at(nx, ny);
            // Clear neighbours do not count, so the border of a flat shape is not mistaken for a
            // gradient and gets no pattern.
            return q.a >= schwelle && (q.r != p.r || q.g != p.g || q.b != p.b);
        };
        return anders(x - 1, y) || anders(x + 1, y) || anders(x, y - 1) || anders(x, y + 1);
    };
    std::vector<uint16_t> out(px_.size());
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            size_t i = static_cast<size_t>(y) * w_ + x;
            // Works on a copy, so verlauf keeps comparing the undithered colours of the
            // neighbours.
            Farbe p = px_[i];
            if (p.a < schwelle) {
                out[i] = 0;
                continue;
            }
            if (zittern == Zittern::ueberall || (zittern == Zittern::im_verlauf && verlauf(x, y))) {
                // Half a step of each channel's own width, up or down by the pattern.
                float d = (bayer[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f;
                p.r += d / 31;
                p.g += d / 63;
                p.b += d / 31;
            }
            uint16_t v = zu_565(p);
            // 0 is reserved for clear pixels, so a visible black is stored as 1, the darkest blue,
            // and does not turn into a hole.
            out[i] = v ? v : 1;
        }
    return out;
}

std::vector<uint8_t> Leinwand::alpha8() const
{
    std::vector<uint8_t> out(px_.size());
    for (size_t i = 0; i < px_.size(); ++i) out[i] = static_cast<uint8_t>(std::lround(klemme(px_[i].a, 0, 1) * 255));
    return out;
}

std::vector<uint8_t> Leinwand::rgba8() const
{
    std::vector<uint8_t> out(px_.size() * 4);
    for (size_t i = 0; i < px_.size(); ++i) {
        const Farbe& p = px_[i];
        out[4 * i] = static_cast<uint8_t>(std::lround(klemme(p.r, 0, 1) * 255));
        out[4 * i + 1] = static_cast<uint8_t>(std::lround(klemme(p.g, 0, 1) * 255));
        out[4 * i + 2] = static_cast<uint8_t>(std::lround(klemme(p.b, 0, 1) * 255));
        out[4 * i + 3] = static_cast<uint8_t>(std::lround(klemme(p.a, 0, 1) * 255));
    }
    return out;
}

namespace {

void be32(std::vector<uint8_t>& v, uint32_t x)
{
    // PNG stores its numbers with the highest byte first, whatever the machine uses.
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

void chunk(std::FILE* f, const char* typ, const std::vector<uint8_t>& daten)
{
    std::vector<uint8_t> c;
    be32(c, static_cast<uint32_t>(daten.size()));
    c.insert(c.end(), typ, typ + 4);
    c.insert(c.end(), daten.begin(), daten.end());
    // The checksum covers type and data but not the length in front, hence the 4 bytes skipped.
    // typ must supply four characters.
    uLong crc = crc32(0, c.data() + 4, static_cast<uInt>(c.size() - 4));
    be32(c, static_cast<uint32_t>(crc));
    std::fwrite(c.data(), 1, c.size(), f);
}

} // namespace

bool png_schreiben(const char* pfad, int w, int h, const uint8_t* rgba)
{
    std::vector<uint8_t> roh;
    roh.reserve(static_cast<size_t>(h) * (w * 4 + 1));
    for (int y = 0; y < h; ++y) {
        // Each row starts with its filter type, 0 for unfiltered, so a 2 x 2 picture takes 2 * (1
        // + 8) = 18 bytes.
        roh.push_back(0);
        roh.insert(roh.end(), rgba + static_cast<size_t>(y) * w * 4, rgba + static_cast<size_t>(y + 1) * w * 4);
    }
    uLongf n = compressBound(static_cast<uLong>(roh.size()));
    std::vector<uint8_t> z(n);
    // n goes in as the room available and comes back as the size used, to which the buffer is then
    // cut. Compressing before the file is opened means a failure here leaves an existing file
    // untouched.
    if (compress2(z.data(), &n, roh.data(), static_cast<uLong>(roh.size()), 6) != Z_OK) return false;
    z.resize(n);
    std::FILE* f = std::fopen(pfad, "wb");
    if (!f) return false;
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::fwrite(sig, 1, 8, f);
    std::vector<uint8_t> ihdr;
    be32(ihdr, static_cast<uint32_t>(w));
    be32(ihdr, static_cast<uint32_t>(h));
    // 8 bits per channel, colour type 6 for RGBA, then the standard compression and filter methods
    // and no interlacing.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(f, "IHDR", ihdr);
    chunk(f, "IDAT", z);
    chunk(f, "IEND", {});
    // fclose writes out what is still buffered, so an error at that point is reported as false
    // too.
    return std::fclose(f) == 0;
}

} // namespace datakit

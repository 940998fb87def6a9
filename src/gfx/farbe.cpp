#include "gfx/farbe.h"
#include "gfx/farbe_test.h"

#include "gfx/blitkern.h"
#include "gfx/rastport.h"
#include "platform/msg.h"
#include "platform/w32_win.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

int Farbe_Kanal_Begrenzen(int v) { return std::clamp(v, 0, 255); }

// Clamping comes before the shifts because an oversized channel would wrap or spill: blue 256
// would set the lowest green bit. The low bits are cut, not rounded: (255, 128, 8) gives 0xFC01.
uint16_t Farbe_RGB_Zu_565(int r, int g, int b)
{
    r = Farbe_Kanal_Begrenzen(r);
    g = Farbe_Kanal_Begrenzen(g);
    b = Farbe_Kanal_Begrenzen(b);
    return static_cast<uint16_t>(((r << 8) & 0xF800) | ((g << 3) & 0x07E0) | (b >> 3));
}

uint16_t Farbe_RGB_Zu_555(int r, int g, int b)
{
    r = Farbe_Kanal_Begrenzen(r);
    g = Farbe_Kanal_Begrenzen(g);
    b = Farbe_Kanal_Begrenzen(b);
    return static_cast<uint16_t>(((r << 7) & 0x7C00) | ((g << 2) & 0x03E0) | (b >> 3));
}

uint16_t Farbe_RGB_Zu_Pixel(int depth, int r, int g, int b)
{
    // Depth 8 packs like 16; a depth without a packing gives 0.
    if (depth == 8 || depth == 16) return Farbe_RGB_Zu_565(r, g, b);
    if (depth == 15) return Farbe_RGB_Zu_555(r, g, b);
    return 0;
}

uint16_t Farbe_Pixel_Aus_RGB(int depth, int r, int g, int b) { return Farbe_RGB_Zu_Pixel(depth, r, g, b); }

uint16_t Farbe_RGB_Zu_Screen_Pixel(int r, int g, int b)
{
    // Out of range in either direction reads as full intensity here.
    auto cut = [](int v) { return (v > 255 || v < 0) ? 255 : v; };
    // Without a screen bitmap the pixel is packed as for depth 16.
    const int depth = (Screen_Rastport && Screen_Rastport->bitmap) ? Screen_Rastport->bitmap->depth : 16;
    return Farbe_RGB_Zu_Pixel(depth, cut(r), cut(g), cut(b));
}

// The channels come back with their low bits zero, so 0xFFFF at depth 16 reads as (248, 252, 248).
// Depths other than 15 and 16 leave the outputs untouched, which is why the callers here preset
// them to 0. Null outputs are skipped.
void Farbe_Pixel_Zu_RGB(uint16_t p, int depth, int* r, int* g, int* b)
{
    int R, G, B;
    if (depth == 16) {
        R = (p & 0xF800) >> 8;
        G = (p & 0x07E0) >> 3;
        B = (p & 0x1F) << 3;
    } else if (depth == 15) {
        R = (p & 0x7C00) >> 7;
        G = (p & 0x03E0) >> 2;
        B = (p & 0x1F) << 3;
    } else {
        return;
    }
    if (r) *r = R;
    if (g) *g = G;
    if (b) *b = B;
}

// Shifting by 6 drops blue and the lowest green bit together: 0x07E0 becomes 0x03E0.
uint16_t Farbe_565_Zu_555(uint16_t p) { return static_cast<uint16_t>((((p >> 6) << 5) | (p & 0x1F)) & 0x7FFF); }
// The new lowest green bit is 0, so 0x7FFF becomes 0xFFDF. A set bit 15 falls out in the cast.
uint16_t Farbe_555_Zu_565(uint16_t p) { return static_cast<uint16_t>(((p >> 5) << 6) | (p & 0x1F)); }

// Red sits in the lowest byte. Nothing is clamped, so a channel above 255 carries into the next
// one.
int Blt_RGB_Packen(int r, int g, int b) { return r + g * 256 + b * 65536; }

void Blt_RGB_Entpacken(int packed, int* r, int* g, int* b)
{
    if (r) *r = packed & 0xFF;
    if (g) *g = (packed >> 8) & 0xFF;
    if (b) *b = (packed >> 16) & 0xFF;
}

void Farbe_Zeile_565_Zu_555(const uint16_t* source, uint16_t* target, int count)
{
    for (int i = 0; i < count; ++i)
        target[i] = static_cast<uint16_t>(((source[i] >> 1) & 0x7FE0) | (source[i] & 0x1F));
}

void Blt_Zeile_565_Zu_555(uint16_t* target, const uint16_t* source, int count)
{
    Farbe_Zeile_565_Zu_555(source, target, count);
}

void Farbe_Zeile_555_Zu_565(const uint16_t* source, uint16_t* target, int count)
{
    for (int i = 0; i < count; ++i) target[i] = Farbe_555_Zu_565(source[i]);
}

// Palette channels must be 0 to 63: halving makes them 5 bits wide, and a larger value would run
// into the neighbouring channel. Pixels lie without gaps between rows.
void Farbe_Palette8_Zu_555(const uint8_t* pixels, uint16_t* target, int width, int height, const uint8_t* pal)
{
    const long long n = static_cast<long long>(width) * height;
    for (long long k = 0; k < n; ++k) {
        const uint8_t* e = pal + 3 * pixels[k];
        target[k] = static_cast<uint16_t>(((e[0] / 2) << 10) | ((e[1] / 2) << 5) | (e[2] >> 1));
    }
}

void Farbe_Palette8_Zu_565(const uint8_t* pixels, uint16_t* target, int width, int height, const uint8_t* pal)
{
    const long long n = static_cast<long long>(width) * height;
    for (long long k = 0; k < n; ++k) {
        const uint8_t* e = pal + 3 * pixels[k];
        // Green keeps all six bits here; only red and blue are halved.
        target[k] = static_cast<uint16_t>(((e[0] / 2) << 11) | (e[1] << 5) | (e[2] >> 1));
    }
}

void Farbe_RGB_Zu_YIQ(int R, int G, int B, int* y, int* i, int* q)
{
    const double r = R / 255.0, g = G / 255.0, b = B / 255.0;
    if (y) *y = static_cast<int>((0.299 * r + 0.587 * g + 0.114 * b) * 10000);
    if (i) *i = static_cast<int>((0.596 * r - 0.275 * g - 0.321 * b) * 10000);
    if (q) *q = static_cast<int>((0.212 * r - 0.523 * g + 0.311 * b) * 10000);
}

void Farbe_YIQ_Zu_RGB(int Y, int I, int Q, int* r, int* g, int* b)
{
    if (!r || !g || !b) {
        Msg_Debug("Farbe_YIQ_Zu_RGB: Ausgabe fehlt");
        return;
    }
    const double y = Y / 10000.0, i = I / 10000.0, q = Q / 10000.0;
    *r = Farbe_Kanal_Begrenzen(static_cast<int>((y + 0.956 * i + 0.621 * q) * 255));
    *g = Farbe_Kanal_Begrenzen(static_cast<int>((y - 0.272 * i - 0.647 * q) * 255));
    *b = Farbe_Kanal_Begrenzen(static_cast<int>((y - 1.105 * i + 1.702 * q) * 255));
}

namespace {
int palette_y(const uint8_t* pal6, int e)
{
    int y = 0;
    Farbe_RGB_Zu_YIQ(pal6[3 * e] * 4, pal6[3 * e + 1] * 4, pal6[3 * e + 2] * 4, &y, nullptr, nullptr);
    return y;
}
bool index_ok(int e) { return e >= 0 && e < 256; }
} // namespace

// Shifts each listed entry's brightness by its distance from the reference entry, so shading
// survives. With y0 5000 and a reference of 4000, an entry of 3000 gets 4000. The reference is a
// position in indices, not a palette index.
void Farbe_Palette_Umfaerben(int r, int g, int b, const uint8_t* pal6, const int* indices, int reference, int count,
                             uint16_t* target)
{
    if (!pal6 || !indices || !target || reference < 0 || !index_ok(indices[reference])) {
        Msg_Debug("Farbe_Palette_Umfaerben: ungueltige Angaben");
        return;
    }
    int y0 = 0, i0 = 0, q0 = 0;
    Farbe_RGB_Zu_YIQ(r, g, b, &y0, &i0, &q0);
    const int yref = palette_y(pal6, indices[reference]);
    for (int k = 0; k < count; ++k) {
        const int e = indices[k];
        if (!index_ok(e)) continue;
        int nr, ng, nb;
        Farbe_YIQ_Zu_RGB(y0 + palette_y(pal6, e) - yref, i0, q0, &nr, &ng, &nb);
        // Written at the palette index, not at k, so entries not listed keep their old value.
        target[e] = Farbe_Pixel_Aus_RGB(W32_Win_Display.depth, nr, ng, nb);
    }
}

void Farbe_Pixel_Umfaerben(uint16_t* pixels, const uint8_t* mask, uint16_t base, int depth, int count)
{
    if (!pixels || !mask) return;
    int br = 0, bg = 0, bb = 0, i0 = 0, q0 = 0;
    Farbe_Pixel_Zu_RGB(base, depth, &br, &bg, &bb);
    Farbe_RGB_Zu_YIQ(br, bg, bb, nullptr, &i0, &q0);
    for (int k = 0; k < count; ++k) {
        // Mask bits run from the lowest up: pixel 10 is bit 2 of byte 1.
        if (!((mask[k >> 3] >> (k & 7)) & 1)) continue;
        int pr = 0, pg = 0, pb = 0, y = 0;
        Farbe_Pixel_Zu_RGB(pixels[k], depth, &pr, &pg, &pb);
        Farbe_RGB_Zu_YIQ(pr, pg, pb, &y, nullptr, nullptr);
        int nr, ng, nb;
        Farbe_YIQ_Zu_RGB(y, i0, q0, &nr, &ng, &nb);
        pixels[k] = Farbe_Pixel_Aus_RGB(depth, nr, ng, nb);
    }
}

// The weights add up to 128 but are divided by 100, so the result runs from 0 to 326, not to 255.
int Farbe_RGB_Helligkeit(int r, int g, int b)
{
    r = Farbe_Kanal_Begrenzen(r);
    g = Farbe_Kanal_Begrenzen(g);
    b = Farbe_Kanal_Begrenzen(b);
    return (45 * r + 60 * g + 23 * b) / 100;
}

int Farbe_Pixel_Helligkeit(uint16_t pixel, int depth)
{
    int r = 0, g = 0, b = 0;
    Farbe_Pixel_Zu_RGB(pixel, depth, &r, &g, &b);
    return (45 * r + 60 * g + 23 * b) / 100;
}

// The limit of 180 is on that same scale. The dark result is 1 and not 0, since 0 counts as
// transparent in the Key0 kernels.
uint16_t Farbe_Kontrastfarbe(uint16_t pixel, int depth) { return Farbe_Pixel_Helligkeit(pixel, depth) <= 180 ? 0xFFFF : 1; }

int Farbe_Palette_Naechste(uint16_t pixel, int depth, const uint8_t* pal8)
{
    int r = 0, g = 0, b = 0;
    Farbe_Pixel_Zu_RGB(pixel, depth, &r, &g, &b);
    int best = 1, best_d = 10000000;
    // Entry 0 is never a candidate.
    for (int i = 1; i < 256; ++i) {
        const int d = 35 * std::abs(r - pal8[3 * i]) + 47 * std::abs(g - pal8[3 * i + 1]) + 18 * std::abs(b - pal8[3 * i + 2]);
        if (d < best_d) {
            best_d = d;
            best = i;
            // The first entry under 400 ends the search, even if a later one is closer: a red
            // difference of 11 alone (385) stops it, 12 (420) does not.
            if (d < 400) break;
        }
    }
    return best;
}

void Blt_RGB_Zu_HSL(int packed, Blt_HSL* out)
{
    if (!out) return;
    int r, g, b;
    Blt_RGB_Entpacken(packed, &r, &g, &b);
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    out->lightness = static_cast<float>(mx + mn) / 510.0f;
    if (mx == mn) {
        out->hue = 0.0f;
        out->saturation = 0.0f;
        return;
    }
    const float delta = static_cast<float>(mx - mn);
    // Neither divisor can be 0, as equal channels have already returned.
    if (out->lightness <= 0.5f)
        out->saturation = delta / static_cast<float>(mx + mn);
    else
        out->saturation = delta / static_cast<float>(510 - mx - mn);
    float h;
    if (mx == r)
        h = static_cast<float>(g - b) / delta;
    else if (mx == g)
        h = 2.0f + static_cast<float>(b - r) / delta;
    else
        h = 4.0f + static_cast<float>(r - g) / delta;
    h *= 60.0f;
    // Reds leaning to blue come out negative: (255, 0, 128) gives about -30, stored as 330.
    if (h < 0.0f) h += 360.0f;
    out->hue = h;
}

float Blt_Farbton_Kanal(float m1, float m2, float h)
{
    while (h > 360.0f) h -= 360.0f;
    while (h < 0.0f) h += 360.0f;
    if (h < 60.0f) return m1 + (m2 - m1) * h / 60.0f;
    if (h < 180.0f) return m2;
    if (h < 240.0f) return m1 + (m2 - m1) * (240.0f - h) / 60.0f;
    return m1;
}

void Blt_HSL_Zu_RGB(float hue, float l, float s, uint8_t* r, uint8_t* g, uint8_t* b)
{
    if (!r || !g || !b) return;
    if (s == 0.0f) {
        const auto v = static_cast<uint8_t>(l * 255.0f);
        *r = *g = *b = v;
        return;
    }
    // m1 and m2 are the lowest and highest channel and average to l. With l 0.5 and s 1 they are 0
    // and 1, so hue 0 gives (255, 0, 0).
    const float m2 = l <= 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float m1 = 2.0f * l - m2;
    *r = static_cast<uint8_t>(Blt_Farbton_Kanal(m1, m2, hue + 120.0f) * 255.0f);
    *g = static_cast<uint8_t>(Blt_Farbton_Kanal(m1, m2, hue) * 255.0f);
    *b = static_cast<uint8_t>(Blt_Farbton_Kanal(m1, m2, hue - 120.0f) * 255.0f);
}

/*
 * Darkens, shadows and blends 16-bit pixels. The drop shadow works from a scratch copy of the
 * picture: non-zero pixels stamp a kernel of counts into a plane, the cells under the picture are
 * cleared, the plane goes to the region darkener, and the picture is drawn on top last. The
 * darkener looks pixels up in the global Schattentabelle, which must exist beforehand, and leaves
 * regions reaching past the target to the blitter's clipping. The blends at the end take bare
 * pixel arrays and do no clipping.
 */
#include "gfx/filter.h"
#include "gfx/filter_test.h"

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

#include <algorithm>
#include <cstring>

namespace {

// Shade counts, not weights: a cell says how often the shade table is applied, so the kernels need
// no divisor.
constexpr uint8_t KERN3[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
constexpr uint8_t KERN5[5][5] = {
    {0, 1, 2, 1, 0}, {1, 2, 3, 2, 1}, {2, 3, 4, 3, 2}, {1, 2, 3, 2, 1}, {0, 1, 2, 1, 0},
};
constexpr uint8_t KERN7[7][7] = {
    {0, 1, 1, 2, 1, 1, 0}, {0, 1, 1, 2, 1, 1, 0}, {1, 1, 3, 4, 2, 1, 1}, {1, 2, 4, 5, 4, 2, 1},
    {1, 1, 2, 4, 2, 1, 1}, {0, 1, 1, 2, 1, 1, 0}, {0, 0, 1, 1, 1, 0, 0},
};
constexpr uint8_t KERN9[9][9] = {
    {0, 0, 1, 1, 2, 1, 1, 0, 0}, {0, 0, 1, 2, 2, 2, 1, 0, 0}, {0, 1, 2, 2, 3, 2, 2, 1, 0},
    {0, 1, 2, 4, 4, 3, 2, 1, 0}, {0, 1, 2, 4, 5, 4, 2, 1, 0}, {0, 1, 2, 3, 4, 3, 2, 1, 0},
    {0, 1, 2, 2, 3, 2, 2, 1, 0}, {0, 0, 1, 2, 2, 2, 1, 0, 0}, {0, 0, 1, 1, 2, 1, 1, 0, 0},
};

// Applies the shade table plane[r*w + c] times to each pixel of the w x h region at
// (x, y) of a buffer with the given stride.
void darken(uint16_t* pixels, int stride, const uint8_t* plane, int x, int y, int w, int h)
{
    const uint16_t* shade = Schattentabelle;
    for (int r = 0; r < h; ++r) {
        uint16_t* row = pixels + static_cast<ptrdiff_t>(y + r) * stride + x;
        const uint8_t* counts = plane + static_cast<ptrdiff_t>(r) * w;
        for (int c = 0; c < w; ++c) {
            uint16_t p = row[c];
            // The result is looked up again, so a count of 2 gives shade[shade[p]] and 0 leaves
            // the pixel as it was.
            for (int n = counts[c]; n > 0; --n) p = shade[p];
            row[c] = p;
        }
    }
}

// Weight 0 keeps t and 256 gives s. The division truncates towards zero: t = 10, s = 31, weight
// 128 gives 10 + 2688 / 256 = 20, and the reverse gives 31 - 10 = 21.
inline int blend_channel(int t, int s, int weight) { return t + weight * (s - t) / 256; }

// RS is the bit position of red and GM the green mask: <11, 63> fits 565 pixels, <10, 31> fits
// 555.
template <unsigned RS, unsigned GM> uint16_t blend_pixel(uint16_t s, uint16_t t, int weight)
{
    const int r = blend_channel((t >> RS) & 31, (s >> RS) & 31, weight);
    const int g = blend_channel((t >> 5) & GM, (s >> 5) & GM, weight);
    const int b = blend_channel(t & 31, s & 31, weight);
    // A weight outside 0..256 can push a channel out of its range; unclamped, it would spill into
    // the neighbouring channel's bits.
    auto lim = [](int v, int m) { return std::clamp(v, 0, m); };
    return static_cast<uint16_t>((lim(r, 31) << RS) | (lim(g, GM) << 5) | lim(b, 31));
}

template <unsigned RS, unsigned GM> uint16_t scale_pixel(uint16_t p, int weight)
{
    // 256 leaves a channel unchanged and 128 halves it, rounding down (31 becomes 15); larger
    // weights brighten up to the clamp.
    auto ch = [weight](int v, int m) { return std::clamp(v * weight / 256, 0, m); };
    return static_cast<uint16_t>((ch((p >> RS) & 31, 31) << RS) | (ch((p >> 5) & GM, GM) << 5) | ch(p & 31, 31));
}

} // namespace

int Rastport_Abdunkeln(Rastport* target, const uint8_t* plane, int x, int y, int w, int h)
{
    if (!target || !plane || !Rastport_Bitmap_Entpacken(target)) return 0;
    if (!Schattentabelle) {
        Msg_Debug("Rastport_Abdunkeln: Schattentabelle fehlt");
        return 0;
    }
    // An empty region or a target without 16-bit pixels counts as done, not as a failure.
    if (w <= 0 || h <= 0 || !Rastport_Pixel16(target)) return 1;
    // Only a region that ends before the last column and row is darkened in place; one touching
    // the right or bottom edge takes the copy path below. The sums are 64-bit so that large
    // coordinates cannot wrap past the test.
    if (x >= 0 && y >= 0 && static_cast<long long>(x) + w < target->width &&
        static_cast<long long>(y) + h < target->height) {
        darken(static_cast<uint16_t*>(target->bitmap->pixels), target->width, plane, x, y, w, h);
        return 1;
    }
    // Partly outside: darken a copy and let the blitter's clipping put back only
    // what lies inside the target.
    Rastport* scratch = Rastport_Erzeugen_Leer(w, h, W32_Win_Display.depth);
    if (!Rastport_Pixel16(scratch)) {
        Rastport_Befreien(scratch);
        return 0;
    }
    Blit_Draw(target, x, y, w, h, scratch, 0, 0, Blit_Preset[0]);
    darken(static_cast<uint16_t*>(scratch->bitmap->pixels), w, plane, 0, 0, w, h);
    Blit_Draw(scratch, 0, 0, w, h, target, x, y, Blit_Preset[0]);
    Rastport_Befreien(scratch);
    return 1;
}

int Rastport_Schatten_Kern(int size, int strength, uint8_t* out)
{
    // Rounds to an odd size so that the kernel has a centre cell: 4 and 5 give 5, 6 gives 7, 0
    // ends at 3 and 12 at 9.
    const int k = std::clamp((size / 2) * 2 + 1, 3, 9);
    const uint8_t* table = k == 3 ? &KERN3[0][0] : k == 5 ? &KERN5[0][0] : k == 7 ? &KERN7[0][0] : &KERN9[0][0];
    // The strength is added to zero cells too, so a positive one also darkens the kernel's
    // corners. In the 3 x 3 kernel, strength 2 turns 1 into 3 and 4 into 6.
    for (int i = 0; i < k * k; ++i) out[i] = static_cast<uint8_t>(std::clamp(table[i] + strength, 0, 15));
    return k;
}

int Rastport_Schatten_Zeichnen(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int tx, int ty,
                               const Schatten_Parameter* params)
{
    if (!src || !target || !src->bitmap) return 0;
    const Schatten_Parameter p = params ? *params : Schatten_Parameter{2, 2, 5, 0};
    sx = std::max(sx, 0);
    sy = std::max(sy, 0);
    // A negative width or height stands for the whole source dimension, whatever sx and sy are.
    if (w < 0) w = src->width;
    if (h < 0) h = src->height;
    const int depth = src->bitmap->depth;
    Rastport* scratch = Rastport_Erzeugen_Leer(w, h, depth);
    if (!scratch) return 0;
    Blit_Draw(src, sx, sy, w, h, scratch, 0, 0, Blit_Preset[0]);

    uint8_t kern[81];
    const int k = Rastport_Schatten_Kern(p.size, p.strength, kern);
    // A stamp from the last pixel reaches column w + k - 2, so the plane holds it with one column
    // and row to spare.
    const int pw = w + k, ph = h + k;
    uint8_t* plane = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(static_cast<size_t>(pw) * static_cast<size_t>(ph),
                                                                   reinterpret_cast<const void*>(&Rastport_Schatten_Zeichnen), 0));
    const int bpp = Bitmap_Pixelbytes(depth);
    const uint8_t* pix = static_cast<const uint8_t*>(scratch->bitmap->pixels);
    // Colour 0 is the transparent one. Pixels that are neither one nor two bytes wide count as
    // transparent, so such a picture gets no shadow.
    auto opaque = [&](int x, int y) {
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
        if (bpp == 1) return pix[i] != 0;
        if (bpp == 2) {
            uint16_t v;
            std::memcpy(&v, pix + 2 * i, 2);
            return v != 0;
        }
        return false;
    };
    if (plane) {
        // The shape grown by the kernel, each cell keeping the largest count reaching it.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!opaque(x, y)) continue;
                for (int i = 0; i < k; ++i) {
                    uint8_t* cell = plane + static_cast<size_t>(y + i) * static_cast<size_t>(pw) + x;
                    for (int j = 0; j < k; ++j) cell[j] = std::max(cell[j], kern[i * k + j]);
                }
            }
        // The cells the picture itself will cover stay untouched.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!opaque(x, y)) continue;
                // The plane is laid down at tx + x_offset - k / 2, so the cell above target column
                // tx + x is x + k / 2 - x_offset. With the defaults (offset 2, k = 5) that is
                // column x itself. This must follow the whole growing pass, or later stamps would
                // refill cleared cells.
                const int cx = x + k / 2 - p.x_offset, cy = y + k / 2 - p.y_offset;
                if (cx >= 0 && cy >= 0 && cx < pw && cy < ph) plane[static_cast<size_t>(cy) * pw + cx] = 0;
            }
        Rastport_Abdunkeln(target, plane, tx + p.x_offset - k / 2, ty + p.y_offset - k / 2, pw, ph);
        W32_Memory_H_Free(plane);
    }
    // The picture is drawn even if the plane could not be allocated; the caller then gets 0 for
    // the missing shadow.
    Blit_Draw(scratch, 0, 0, w, h, target, tx, ty, Blit_Preset[1]);
    Rastport_Befreien(scratch);
    return plane ? 1 : 0;
}

int Blt_Text_Transparent(Rastport* target, FONT* font, const char* text, int x, int y, int level)
{
    if (!target || !font || !text) return 0;
    const int w = Font_Text_Breite(font, text);
    // Twice the ascent leaves room below the baseline for descenders.
    const int h = 2 * font->ascent;
    if (w <= 0 || h <= 0) return 0;
    Rastport* scratch = Rastport_Erzeugen_Leer(w, h, W32_Win_Display.depth);
    if (!Rastport_Pixel16(scratch)) {
        Rastport_Befreien(scratch);
        return 0;
    }
    Font_Markup_Ausgabe(scratch, font, static_cast<int>(font->colour & 0xFFFF), text, 0, font->ascent - 1);
    const int result = Gfx_Blit_Transparent(scratch, 0, 0, w, h, target, x, y - font->ascent, level);
    Rastport_Befreien(scratch);
    return result;
}

// Treats pixels as 565 whatever the display uses. Both arrays must hold width * rows pixels
// without gaps between rows; where the source equals key, the target stays.
void Blend_Key_Zeilen(const uint16_t* source, uint16_t* target, int, int width, int rows, uint16_t key, int weight)
{
    const long long n = static_cast<long long>(width) * rows;
    for (long long i = 0; i < n; ++i)
        if (source[i] != key) target[i] = blend_pixel<11, 63>(source[i], target[i], weight);
}

void Blend_Flaechen(const uint16_t* source, uint16_t* target, int depth, int width, int rows, int weight)
{
    const long long n = static_cast<long long>(width) * rows;
    for (long long i = 0; i < n; ++i) {
        // Other depths leave the target untouched.
        if (depth == 16)
            target[i] = blend_pixel<11, 63>(source[i], target[i], weight);
        else if (depth == 15)
            target[i] = blend_pixel<10, 31>(source[i], target[i], weight);
    }
}

// Works in place on gapless rows; each channel is multiplied by weight / 256.
void Blend_Abdunkeln(uint16_t* pixels, int depth, int width, int rows, int weight)
{
    const long long n = static_cast<long long>(width) * rows;
    for (long long i = 0; i < n; ++i) {
        if (depth == 16)
            pixels[i] = scale_pixel<11, 63>(pixels[i], weight);
        else if (depth == 15)
            pixels[i] = scale_pixel<10, 31>(pixels[i], weight);
    }
}

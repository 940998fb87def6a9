/*
 * Decodes run-length sprites into a 16-bit target: opaque, mirrored, at half size, translucent or
 * through a palette. Codes16 and Codes8 hide the two code widths, walk steps through the runs and
 * calls back for each, and the public functions choose the variant and how a pixel is written.
 * Drawing from a given row or through a column window uses its own loop in row16_window. Nothing
 * here clips against the target or checks the runs, so the block must be validated and the drawn
 * area must lie inside the target beforehand.
 */
#include "gfx/sprite.h"
#include "gfx/sprite_test.h"

#include "gfx/blit.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace {

// 16-bit sprites: codes and pixels are 16-bit words; bit 15 marks a literal run.
struct Codes16 {
    // Points at the next code, or at a run's first pixel while that run is being handled. Code
    // 0x8003 means three pixels in the next 6 bytes; 0x0005 means five transparent columns with no
    // bytes behind them.
    const uint8_t* p;
    unsigned next_code()
    {
        uint16_t v;
        std::memcpy(&v, p, 2);
        p += 2;
        return v;
    }
    static bool literal(unsigned code) { return code & 0x8000u; }
    static unsigned length(unsigned code) { return code & 0x7FFFu; }
    const uint8_t* pixels() const { return p; }
    void skip(unsigned n) { p += 2 * static_cast<size_t>(n); }
    // The palette argument is ignored; it is there so that the templates can call both code types
    // alike.
    uint16_t pixel(unsigned j, const uint16_t*) const
    {
        uint16_t v;
        std::memcpy(&v, p + 2 * static_cast<size_t>(j), 2);
        return v;
    }
};

// Palette sprites: one byte per code and per index; 128 and above is a literal run.
struct Codes8 {
    // Code 131 is followed by three palette indices; code 5 skips five columns.
    const uint8_t* p;
    unsigned next_code() { return *p++; }
    static bool literal(unsigned code) { return code >= 128; }
    static unsigned length(unsigned code) { return code >= 128 ? code - 128 : code; }
    void skip(unsigned n) { p += n; }
    uint16_t pixel(unsigned j, const uint16_t* palette) const { return palette[p[j]]; }
};

// Walks h rows of a sprite. For each run: literal(col, n, codes, palette) with the
// codes positioned at the run's pixels, or transparent(col, n); row_end(r) after
// each row. A row ends when its runs reach the width, as the block checker demands.
template <class C, class Lit, class Tr, class End>
inline void walk(C c, int w, int h, const uint16_t* palette, Lit literal, Tr transparent, End row_end)
{
    // Rows have no separator, so the start of a row is known only from having read the one before
    // it completely.
    for (int r = 0; r < h; ++r) {
        unsigned col = 0;
        do {
            const unsigned code = c.next_code();
            const unsigned n = C::length(code);
            if (C::literal(code)) {
                // The reader is passed while it still stands at the run's pixels; skip moves on
                // only afterwards, so a callback need not consume anything itself.
                literal(r, col, n, c, palette);
                c.skip(n);
            } else {
                transparent(r, col, n);
            }
            col += n;
        } while (col < static_cast<unsigned>(w));
        row_end(r);
    }
}

// Also gives the half-size column of an odd column m: 1, 3 and 5 become 0, 1 and 2.
inline unsigned odd_below(unsigned m) { return m / 2; } // odd numbers in 0..m-1

// The stride counts pixels, not bytes: with stride 640, x = 10 and y = 2 the first pixel is
// dst[1290]. 16-bit runs are copied whole, while palette runs need a lookup for each pixel.
template <class C>
int plain(const void* data, int w, int h, uint16_t* dst, int x, int y, int stride, const uint16_t* palette)
{
    uint16_t* row = dst + static_cast<ptrdiff_t>(y) * stride + x;
    walk(
        C{static_cast<const uint8_t*>(data)}, w, h, palette,
        [&](int, unsigned col, unsigned n, const C& c, const uint16_t* pal) {
            if constexpr (std::is_same_v<C, Codes16>)
                Blit_Copy_Bytes(row + col, c.pixels(), 2 * static_cast<size_t>(n));
            else
                for (unsigned j = 0; j < n; ++j) row[col + j] = c.pixel(j, pal);
        },
        [](int, unsigned, unsigned) {}, [&](int) { row += stride; });
    return 1;
}

// Pixels are written one by one because their order is reversed. With w = 8 and x = 10, column 0
// goes to 17 and column 7 to 10.
template <class C>
int mirror(const void* data, int w, int h, uint16_t* dst, int x, int y, int stride, const uint16_t* palette)
{
    // Column c of the sprite lands at x + w - 1 - c.
    uint16_t* last = dst + static_cast<ptrdiff_t>(y) * stride + x + w - 1;
    walk(
        C{static_cast<const uint8_t*>(data)}, w, h, palette,
        [&](int, unsigned col, unsigned n, const C& c, const uint16_t* pal) {
            for (unsigned j = 0; j < n; ++j) *(last - col - j) = c.pixel(j, pal);
        },
        [](int, unsigned, unsigned) {}, [&](int) { last += stride; });
    return 1;
}

// Half size: even rows, odd columns. Mirrored, column 1 lands at x + w/2 - 1.
template <class C, class Put>
int half(const void* data, int w, int h, uint16_t* dst, int x, int y, int stride, const uint16_t* palette,
         bool mirrored, Put put)
{
    // Rounded down, as only odd columns are kept: a width of 5 keeps columns 1 and 3. Rows round
    // up: a height of 5 keeps rows 0, 2 and 4.
    const unsigned tw = static_cast<unsigned>(w) / 2;
    uint16_t* row = dst + static_cast<ptrdiff_t>(y) * stride + x;
    walk(
        C{static_cast<const uint8_t*>(data)}, w, h, palette,
        [&](int r, unsigned col, unsigned n, const C& c, const uint16_t* pal) {
            // Odd rows are still walked, since their codes have to be read to reach the next row;
            // they just draw nothing.
            if (r & 1) return;
            // Starts at the run's first odd column. A run of 4 from column 3 takes j = 0 and 2,
            // columns 3 and 5, which land at 1 and 2.
            for (unsigned j = (col & 1) ? 0 : 1; j < n; j += 2) {
                const unsigned k = odd_below(col + j); // target column of this odd column
                put(mirrored ? &row[tw - 1 - k] : &row[k], c.pixel(j, pal));
            }
        },
        [](int, unsigned, unsigned) {}, [&](int r) {
            // The target moves down only after a drawn row.
            if (!(r & 1)) row += stride;
        });
    return 1;
}

// Translucent at level L: S*L/128 + D*(128-L)/128 per channel, clamped.
template <unsigned RS, unsigned GM> struct Translucent {
    // Source weight from 0 to 128; levels outside are clamped, so 128 - l cannot wrap below zero.
    unsigned l;
    explicit Translucent(int level) : l(static_cast<unsigned>(std::clamp(level, 0, 128))) {}
    void operator()(uint16_t* d, uint16_t s) const
    {
        // Both products are cut to whole numbers separately: at level 64, 31 over 31 gives 15 + 15
        // = 30. Level 128 gives exactly the source, level 0 leaves the target's colour.
        const unsigned il = 128 - l;
        unsigned r = std::min(((s >> RS) & 31u) * l / 128 + ((*d >> RS) & 31u) * il / 128, 31u);
        unsigned g = std::min(((s >> 5) & GM) * l / 128 + ((*d >> 5) & GM) * il / 128, GM);
        unsigned b = std::min((s & 31u) * l / 128 + (*d & 31u) * il / 128, 31u);
        *d = static_cast<uint16_t>((r << RS) | (g << 5) | b);
    }
};
using T565 = Translucent<11, 63>;
using T555 = Translucent<10, 31>;

// Each opaque pixel is mixed with what the target already holds, so the background must be drawn
// first, and drawing a sprite twice makes it denser.
template <class Put>
int translucent(const void* data, int w, int h, uint16_t* dst, int x, int y, int stride, bool mirrored, Put put)
{
    uint16_t* row = dst + static_cast<ptrdiff_t>(y) * stride + x;
    walk(
        Codes16{static_cast<const uint8_t*>(data)}, w, h, nullptr,
        [&](int, unsigned col, unsigned n, const Codes16& c, const uint16_t*) {
            for (unsigned j = 0; j < n; ++j) {
                const unsigned k = col + j;
                put(mirrored ? &row[w - 1 - k] : &row[k], c.pixel(j, nullptr));
            }
        },
        [](int, unsigned, unsigned) {}, [&](int) { row += stride; });
    return 1;
}

// One row of a 16-bit sprite, columns left .. left+count-1 drawn from target d on.
const uint8_t* row16_window(const uint8_t* p, int w, int left, int count, uint16_t* d)
{
    Codes16 c{p};
    unsigned col = 0;
    // A negative left counts as 0 without shortening count.
    const unsigned lo = static_cast<unsigned>(std::max(left, 0));
    const unsigned hi = lo + static_cast<unsigned>(std::max(count, 0));
    do {
        const unsigned code = c.next_code();
        const unsigned n = Codes16::length(code);
        if (Codes16::literal(code)) {
            // Cuts the run to the window. For columns 3 to 6 and a run over columns 2 to 4, pixels
            // 1 and 2 of the run go to d[0] and d[1].
            const unsigned a = std::max(col, lo), b = std::min(col + n, hi);
            for (unsigned k = a; k < b; ++k) d[k - lo] = c.pixel(k - col, nullptr);
            c.skip(n);
        }
        col += n;
    } while (col < static_cast<unsigned>(w));
    return c.p;
}

} // namespace

int Blit_RLE16(BLIT_RLE_ARGS)
{
    (void)unused;
    return plain<Codes16>(data, w, h, dst, x, y, stride, nullptr);
}
int Blit_RLE16_Mirror(BLIT_RLE_ARGS)
{
    (void)unused;
    return mirror<Codes16>(data, w, h, dst, x, y, stride, nullptr);
}
int Blit_RLE16_Half(BLIT_RLE_ARGS)
{
    (void)unused;
    return half<Codes16>(data, w, h, dst, x, y, stride, nullptr, false, [](uint16_t* d, uint16_t s) { *d = s; });
}
int Blit_RLE8(BLIT_RLE_ARGS, const uint16_t* palette)
{
    (void)unused;
    return plain<Codes8>(data, w, h, dst, x, y, stride, palette);
}
int Blit_RLE8_Mirror(BLIT_RLE_ARGS, const uint16_t* palette)
{
    (void)unused;
    return mirror<Codes8>(data, w, h, dst, x, y, stride, palette);
}
int Blit_RLE8_Half(BLIT_RLE_ARGS, const uint16_t* palette)
{
    (void)unused;
    return half<Codes8>(data, w, h, dst, x, y, stride, palette, false, [](uint16_t* d, uint16_t s) { *d = s; });
}
int Blit_RLE8_Half_Mirror(BLIT_RLE_ARGS, const uint16_t* palette)
{
    (void)unused;
    return half<Codes8>(data, w, h, dst, x, y, stride, palette, true, [](uint16_t* d, uint16_t s) { *d = s; });
}
int Blit_RLE565_Translucent(BLIT_RLE_ARGS, int level)
{
    (void)unused;
    return translucent(data, w, h, dst, x, y, stride, false, T565(level));
}
int Blit_RLE555_Translucent(BLIT_RLE_ARGS, int level)
{
    (void)unused;
    return translucent(data, w, h, dst, x, y, stride, false, T555(level));
}
// The blend uses the 5-6-5 layout, so sprite and target must both be in it.
int Blit_RLE16_Half_Translucent(BLIT_RLE_ARGS, int level)
{
    (void)unused;
    return half<Codes16>(data, w, h, dst, x, y, stride, nullptr, false, T565(level));
}
// Mirrored translucent figures are drawn like the plain translucent ones, flipped
// into the same rectangle, so that they do not vanish from the pitch.
int Blit_RLE565_Translucent_Mirror(BLIT_RLE_ARGS, int level)
{
    (void)unused;
    return translucent(data, w, h, dst, x, y, stride, true, T565(level));
}
int Blit_RLE555_Translucent_Mirror(BLIT_RLE_ARGS, int level)
{
    (void)unused;
    return translucent(data, w, h, dst, x, y, stride, true, T555(level));
}

// The window is the full width from column 0; the unnamed argument has no effect.
int Blit_RLE16_Ab_Zeile(const void* data, const uint32_t* row_table, uint32_t, int start_row, int w, int row_count,
                        uint16_t* dst, int x, int y, int stride)
{
    return Blit_RLE16_Ab_Zeile_Fenster(data, row_table, 0, start_row, w, row_count, w, dst, x, y, stride);
}

int Blit_RLE16_Ab_Zeile_Fenster(const void* data, const uint32_t* row_table, int left, int start_row,
                                int window_w, int row_count, int w, uint16_t* dst, int x, int y, int stride)
{
    const uint8_t* p = static_cast<const uint8_t*>(data);
    // The table counts in 16-bit words and has no element for row 0, which starts at data. Row 3
    // uses row_table[2]; a value of 40 there means byte 80.
    if (start_row > 0) p += 2 * static_cast<size_t>(row_table[start_row - 1]);
    uint16_t* row = dst + static_cast<ptrdiff_t>(y) * stride + x;
    // The table is used only for the first row; each later one starts where row16_window stopped.
    // The caller must keep start_row + row_count within the sprite's height.
    for (int r = 0; r < row_count; ++r, row += stride) p = row16_window(p, w, left, window_w, row);
    return 1;
}

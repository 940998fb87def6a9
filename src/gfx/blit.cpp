/*
 * Clips a rectangle against both rastports, unpacks their bitmaps, runs at most one pixel loop and
 * hands the bitmaps back. Blit_Draw first strikes out the options whose plane the source lacks;
 * dispatch then takes the first mode that applies, so the order of its tests is the rank of the
 * options. Blit_Draw_Alpha goes through the same clipping and unpacking but picks its loop by the
 * source's depth. Fills clip against the target only. The functions on raw pixel pointers clip
 * nothing: their callers must pass coordinates inside the buffer.
 */
#include "gfx/blit.h"
#include "gfx/blit_test.h"

#include "gfx/blitkern.h"
#include "gfx/rastport.h"
#include "gfx/sprite.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

const Blit_Parameter Blit_Parameter_Satz[BLIT_PRESET_ANZAHL] = {
    {},                                                   // 0 plain copy
    {.colour_key = 1},                                    // 1 colour key
    {.mask = 1},                                          // 2 mask
    {.glyph = 1},                                         // 3 glyph, colour from the font drawer
    {.colour_key = 1, .tint = 1, .level = 0, .colour = 1}, // 4 key + tint: every visible pixel in the colour
    {.rle = 1},                                           // 5 sprite
    {.mask = 1, .alpha = 1, .rle = 1},                    // 6 whatever the source carries
    {.colour_key = 1, .alpha = 1},                        // 7 key + alpha
    {.alpha = 1},                                         // 8 alpha
    {.colour_key = 1},                                    // 9 the options of fills
};

// Entry i points to record i of the table above, so both must keep the same order and length.
const Blit_Parameter* const Blit_Preset[BLIT_PRESET_ANZAHL] = {
    &Blit_Parameter_Satz[0], &Blit_Parameter_Satz[1], &Blit_Parameter_Satz[2], &Blit_Parameter_Satz[3],
    &Blit_Parameter_Satz[4], &Blit_Parameter_Satz[5], &Blit_Parameter_Satz[6], &Blit_Parameter_Satz[7],
    &Blit_Parameter_Satz[8], &Blit_Parameter_Satz[9],
};

namespace {

// Shared by all blits; while it is null, ran does nothing.
Blit_Kernel_Fn kernel_hook = nullptr;

inline void ran(const char* name)
{
    if (kernel_hook) kernel_hook(name);
}

// A bitmap that the pixel loops may address as width x height pixels of its depth.
bool drawable(const Rastport* rp)
{
    const Bitmap* bm = rp->bitmap;
    // The loops take the rastport's width as their stride, so a bitmap of another size would be
    // read with shifted rows.
    if (!bm || !bm->pixels || bm->width != rp->width || bm->height != rp->height) return false;
    // Computed in size_t, so that large sizes do not overflow an int before the comparison with
    // the buffer's bytes.
    const size_t need = static_cast<size_t>(rp->width) * static_cast<size_t>(rp->height) *
                        static_cast<size_t>(Bitmap_Pixelbytes(bm->depth));
    return bm->raw_size >= need;
}

// The sprite block of a rastport, when it covers exactly the rastport.
bool sprite_fits(const Rastport* rp)
{
    if (!rp->rle || rp->rle_size < sizeof(RLE_Kopf)) return false;
    RLE_Kopf k;
    // The header is copied out, so the block needs no particular alignment.
    std::memcpy(&k, rp->rle, sizeof k);
    return k.width == rp->width && k.height == rp->height;
}

// Expects a rectangle already clipped to both rastports and options already checked against the
// source's planes. The kernels trust both and test neither.
int dispatch(Rastport* src, int sx, int sy, int w, int h, Rastport* dst, int tx, int ty, const Blit_Parameter& o)
{
    // 1. A sprite block: only the whole sprite, and only when it lies inside the target.
    if (o.rle) {
        // Clipping shows up here as a changed rectangle: a sprite 64 wide at tx = -1 arrives with
        // sx = 1 and w = 63 and is left out as a whole.
        if (sx == 0 && sy == 0 && w == src->width && h == src->height && sprite_fits(src) && drawable(dst) &&
            (dst->bitmap->depth == 15 || dst->bitmap->depth == 16)) {
            RLE_Kopf k;
            std::memcpy(&k, src->rle, sizeof k);
            uint16_t* t = static_cast<uint16_t*>(dst->bitmap->pixels);
            if (k.mirrored) {
                ran("Blit_RLE16_Mirror");
                Blit_RLE16_Mirror(RLE_Block_Daten(src->rle), k.decoder_word, w, h, t, tx, ty, dst->width);
            } else {
                ran("Blit_RLE16");
                Blit_RLE16(RLE_Block_Daten(src->rle), k.decoder_word, w, h, t, tx, ty, dst->width);
            }
        }
        // The sprite branch gives 0 whether it drew or not, so a 0 from Blit_Draw does not mean
        // that nothing was drawn.
        return 0;
    }
    if (!drawable(dst)) return 0;
    const int td = dst->bitmap->depth;
    uint16_t* t = static_cast<uint16_t*>(dst->bitmap->pixels);
    const int ts = dst->width;

    // 2. Glyph: a coverage map over the target, chosen by the target's format.
    if (o.glyph) {
        // The alpha plane is preferred as coverage; without one the bitmap's bytes are read as
        // coverage, one per pixel. That is why the source's bitmap is checked only in the second
        // case.
        const uint8_t* cov = src->alpha;
        if (!cov) {
            if (!drawable(src)) return 0;
            cov = static_cast<const uint8_t*>(src->bitmap->pixels);
        }
        if (td == 15) {
            ran("Blit_Glyph555");
            return Blit_Glyph555(cov, sx, sy, w, h, src->width, t, tx, ty, ts, o.colour);
        }
        if (td == 16) {
            ran("Blit_Glyph565");
            return Blit_Glyph565(cov, sx, sy, w, h, src->width, t, tx, ty, ts, o.colour);
        }
        return 0;
    }

    if (!drawable(src)) return 0;
    const int sd = src->bitmap->depth;
    const int ss = src->width;
    const uint16_t* s16 = static_cast<const uint16_t*>(src->bitmap->pixels);
    const bool is555 = sd == 15, is565 = sd == 16;
    // The 16-bit loops write 16-bit pixels: the target must hold them too.
    const bool t16 = td == 15 || td == 16;
// Reports the kernel's name to the hook and returns its result from dispatch. It uses the local
// names s16, ss, t and ts, so these cannot be renamed alone.
#define KERN(name, ...)                                                                                            \
    do {                                                                                                           \
        ran(#name);                                                                                                \
        return name(s16, sx, sy, w, h, ss, t, tx, ty, ts __VA_OPT__(, ) __VA_ARGS__);                              \
    } while (0)
// Picks the kernel by the source's format and returns on every path, so the ifs below need no
// else. An 8-bit source or target draws nothing.
#define KERN2(name555, name565, ...)                                                                               \
    do {                                                                                                           \
        if (is555 && t16) KERN(name555 __VA_OPT__(, ) __VA_ARGS__);                                                \
        if (is565 && t16) KERN(name565 __VA_OPT__(, ) __VA_ARGS__);                                                \
        return 0;                                                                                                  \
    } while (0)

    // 3. Alpha plane.
    if (o.alpha) {
        // Alpha has no grey or tint kernel, so such a combination draws nothing instead of
        // dropping one of the options.
        if (o.grey || o.tint) return 0;
        if (o.mask) KERN2(Blit_Mask_Alpha555, Blit_Mask_Alpha565, src->mask, src->alpha);
        // The kernels take the key but do not test it; a pixel is left out only by its alpha.
        if (o.colour_key) KERN2(Blit_Key_Alpha555, Blit_Key_Alpha565, o.key_colour, src->alpha);
        KERN2(Blit_Alpha555, Blit_Alpha565, src->alpha);
    }
    // 4. Mask plane.
    if (o.mask) {
        if (o.grey) KERN2(Blit_Mask_Grau555, Blit_Mask_Grau565, src->mask);
        if (o.tint) KERN2(Blit_Mask_Tint555, Blit_Mask_Tint565, o.colour, o.level, src->mask);
        // Mask and key copies move whole pixels without looking at the channels, so one kernel
        // serves both formats.
        if (!t16 || !(is555 || is565)) return 0;
        KERN(Blit_Copy16_Mask, src->mask);
    }
    // 5. Colour key.
    if (o.colour_key) {
        if (o.grey) KERN2(Blit_Key_Grau555, Blit_Key_Grau565, o.key_colour);
        if (o.tint) KERN2(Blit_Key_Tint555, Blit_Key_Tint565, o.key_colour, o.colour, o.level);
        if (!t16 || !(is555 || is565)) return 0;
        // The plain key copy takes its key from the source bitmap, while the grey and tint modes
        // above use key_colour from the options. Key 0 has a kernel of its own.
        const uint16_t key = src->bitmap->key_colour;
        if (key != 0) KERN(Blit_Copy16_Key_Farbe, key);
        KERN(Blit_Copy16_Key0);
    }
    // 6. and 7.
    if (o.grey) KERN2(Blit_Grau555, Blit_Grau565);
    if (o.tint) KERN2(Blit_Tint555, Blit_Tint565, o.colour, o.level);
    // 8. Plain copy, pixels of the same size only.
    if (sd == 8 && td == 8) {
        ran("Blit_Copy8");
        return Blit_Copy8(static_cast<const uint8_t*>(src->bitmap->pixels), sx, sy, w, h, ss,
                          static_cast<uint8_t*>(dst->bitmap->pixels), tx, ty, ts);
    }
    if ((is555 || is565) && t16) KERN(Blit_Copy16);
    return 0;
#undef KERN2
#undef KERN
}

// One alpha for every pixel: the alpha mode's kernel by the source's format.
int konst_alpha(Rastport* src, int sx, int sy, int w, int h, Rastport* dst, int tx, int ty, uint8_t alpha)
{
    // Both bitmaps must be unpacked already, which gerahmt sees to.
    if (!drawable(dst) || !drawable(src)) return 0;
    const int sd = src->bitmap->depth, td = dst->bitmap->depth;
    if (td != 15 && td != 16) return 0;
    const uint16_t* s = static_cast<const uint16_t*>(src->bitmap->pixels);
    uint16_t* t = static_cast<uint16_t*>(dst->bitmap->pixels);
    if (sd == 15) {
        ran("Blit_Konst_Alpha555");
        return Blit_Konst_Alpha555(s, sx, sy, w, h, src->width, t, tx, ty, dst->width, alpha);
    }
    if (sd == 16) {
        ran("Blit_Konst_Alpha565");
        return Blit_Konst_Alpha565(s, sx, sy, w, h, src->width, t, tx, ty, dst->width, alpha);
    }
    return 0;
}

// Clips, unpacks both bitmaps for the drawing and packs them again after it.
template <class Fn>
int gerahmt(Rastport* src, int sx, int sy, int w, int h, Rastport* dst, int tx, int ty, Fn zeichnen)
{
    if (!src || !dst) return 0;
    // -1 stands for the full size, even with an offset: sx = 10 in a source 64 wide gives w = 64,
    // which the clipping cuts to 54.
    if (w == -1) w = src->width;
    if (h == -1) h = src->height;
    // Clipping comes before unpacking, so a blit that lies outside costs no unpacking.
    if (!Blit_Clip(&sx, &sy, &w, &h, src->width, src->height, &tx, &ty, dst->width, dst->height)) return 0;
    if (!Rastport_Bitmap_Entpacken(src)) return 0;
    if (!Rastport_Bitmap_Entpacken(dst)) {
        // The source was unpacked already and must be handed back on this path too.
        Rastport_Bitmap_Nach_Blit(src);
        return 0;
    }
    const int result = zeichnen(sx, sy, w, h, tx, ty);
    Rastport_Bitmap_Nach_Blit(dst);
    Rastport_Bitmap_Nach_Blit(src);
    return result;
}

} // namespace

void Blit_Kernel_Hook_Setzen(Blit_Kernel_Fn fn) { kernel_hook = fn; }

// Changes the caller's record, so pass a copy of a preset. Preset 6 relies on this: a source with
// only a mask loses alpha and rle and ends in the mask copy, and one with no plane at all becomes
// a plain copy. src must not be null.
int Blit_Optionen_Pruefen(const Rastport* src, Blit_Parameter* o)
{
    if (!src->bitmap3) o->third_bitmap = 0;
    if (!src->alpha) o->alpha = 0;
    if (!src->mask) o->mask = 0;
    if (!src->rle) o->rle = 0;
    o->level = std::clamp(o->level, -255, 255);
    o->level2 = std::clamp(o->level2, -255, 255);
    return 1;
}

// Shrinks the rectangle until it fits both areas and moves the other side's origin along with each
// cut at the left or top. The callers' values are written only on success; on 0 they are
// unchanged.
int Blit_Clip(int* sx, int* sy, int* w, int* h, int sw, int sh, int* tx, int* ty, int tw, int th)
{
    int x = *sx, y = *sy, cw = *w, ch = *h, px = *tx, py = *ty;
    // Sums in 64 bits: coordinates from callers may be anything.
    auto add = [](int a, int b) { return static_cast<long long>(a) + b; };
    // A rectangle that already fits both sides needs no change.
    if (x >= 0 && y >= 0 && cw > 0 && ch > 0 && add(x, cw) <= sw && add(y, ch) <= sh && px >= 0 && py >= 0 &&
        add(px, cw) <= tw && add(py, ch) <= th)
        return 1;
    if (x >= sw || y >= sh || add(x, cw) <= 0 || add(y, ch) <= 0 || px >= tw || py >= th) return 0;
    // What is cut off the source's left moves the target right: x = -5, w = 20, tx = 10 become 0,
    // 15, 15.
    if (x < 0) {
        cw += x;
        px -= x;
        x = 0;
        if (cw <= 0) return 0;
    }
    if (add(x, cw) > sw) cw = sw - x;
    if (y < 0) {
        ch += y;
        py -= y;
        y = 0;
    }
    if (add(y, ch) > sh) ch = sh - y;
    if (ch <= 0 || cw <= 0) return 0;
    // Tested again because the cuts above changed the size: with x = 5, w = 100, a source 10 wide
    // and tx = -20, only 5 pixels remain, which end left of the target.
    if (add(cw, px) <= 0 || add(ch, py) <= 0) return 0;
    // Now the target's left edge cuts the source: tx = -8 with x = 0 and w = 20 gives x = 8, w =
    // 12, tx = 0. The source's cuts must come first, since they move px.
    if (px < 0) {
        x -= px;
        cw += px;
        px = 0;
        if (cw <= 0) return 0;
    }
    if (py < 0) {
        y -= py;
        ch += py;
        py = 0;
        if (ch <= 0) return 0;
    }
    // px may have passed the right edge through the source's cut: in a target 100 wide, px = 98
    // and x = -5 give 103, so cw becomes -3 and nothing is drawn.
    if (add(px, cw) > tw) {
        cw = tw - px;
        if (cw <= 0) return 0;
    }
    if (add(py, ch) > th) {
        ch = th - py;
        if (ch <= 0) return 0;
    }
    *sx = x;
    *sy = y;
    *w = cw;
    *h = ch;
    *tx = px;
    *ty = py;
    return cw >= 0 && ch >= 0 && px >= 0 && py >= 0 && x >= 0 && y >= 0;
}

// Unlike Blit_Clip it works directly on the caller's values, which may be changed even when it
// returns 0.
int Blit_Clip_Rect(int width, int height, int* x, int* y, int* w, int* h)
{
    auto add = [](int a, int b) { return static_cast<long long>(a) + b; };
    if (*x >= width || *y >= height || add(*x, *w) <= 0 || add(*y, *h) <= 0) return 0;
    if (*x < 0) {
        *w += *x;
        *x = 0;
    }
    if (*y < 0) {
        *h += *y;
        *y = 0;
    }
    if (add(*x, *w) > width) *w = width - *x;
    if (add(*y, *h) > height) *h = height - *y;
    return *w > 0 && *h > 0;
}

int Blit_Draw(Rastport* src, int sx, int sy, int w, int h, Rastport* dst, int tx, int ty,
              const Blit_Parameter* options)
{
    if (!src) return 0;
    // The presets are shared and const, so the check works on a copy; null options mean a plain
    // copy.
    Blit_Parameter o = options ? *options : Blit_Parameter_Satz[0];
    Blit_Optionen_Pruefen(src, &o);
    return gerahmt(src, sx, sy, w, h, dst, tx, ty, [&](int x, int y, int cw, int ch, int px, int py) {
        return dispatch(src, x, y, cw, ch, dst, px, py, o);
    });
}

int Blit_Draw_Alpha(Rastport* src, int sx, int sy, int w, int h, Rastport* dst, int tx, int ty, uint8_t alpha)
{
    return gerahmt(src, sx, sy, w, h, dst, tx, ty, [&](int x, int y, int cw, int ch, int px, int py) {
        return konst_alpha(src, x, y, cw, ch, dst, px, py, alpha);
    });
}

// The options are ignored, and the result is 0 on every path, also after a fill.
int Blit_Fill(Rastport* dst, int x, int y, int w, int h, int colour, const Blit_Parameter*)
{
    if (!dst) return 0;
    if (w == -1) w = dst->width;
    if (h == -1) h = dst->height;
    if (!Blit_Clip_Rect(dst->width, dst->height, &x, &y, &w, &h)) return 0;
    if (!Rastport_Bitmap_Entpacken(dst)) return 0;
    if (drawable(dst) && (dst->bitmap->depth == 15 || dst->bitmap->depth == 16))
        Blit_Fill16(static_cast<uint16_t*>(dst->bitmap->pixels), x, y, w, h, dst->width,
                    static_cast<uint16_t>(colour));
    Rastport_Bitmap_Nach_Blit(dst);
    return 0;
}

int Blit_Frame(Rastport* rp, int x, int y, int w, int h, int colour, int f, const Blit_Parameter* options)
{
    // The four strips share no pixel: for 10 x 6 and f = 1 the top takes 10, the left side 5, the
    // bottom 9 and the right side 4, together 28. The left strip owns the lower left corner, the
    // bottom strip the lower right one.
    Blit_Fill(rp, x, y, w, f, colour, options);
    Blit_Fill(rp, x, y + f, f, h - f, colour, options);
    Blit_Fill(rp, x + f, y + h - f, w - f, f, colour, options);
    Blit_Fill(rp, x + w - f, y + f, f, h - 2 * f, colour, options);
    return 1;
}

void Blit_Fill16(uint16_t* pixels, int x, int y, int w, int h, int stride, uint16_t colour)
{
    // The stride counts pixels, not bytes; the product is formed in ptrdiff_t so that it does not
    // overflow an int.
    uint16_t* row = pixels + static_cast<ptrdiff_t>(y) * stride + x;
    for (int r = 0; r < h; ++r, row += stride) std::fill_n(row, w, colour);
}

// memmove: the same bytes as the unit-wise copy for separate buffers, and sound
// where a caller's rows overlap.
void Blit_Copy_Bytes(void* target, const void* source, size_t count)
{
    // With a count of 0 the pointers are not touched and may be null.
    if (count) std::memmove(target, source, count);
}

void Blit_Linie_Waagerecht(uint16_t* pixels, int x0, int x1, int y, int stride, uint16_t colour)
{
    // x1 is exclusive, and a reversed or empty range draws nothing.
    if (x1 > x0) Blit_Fill16(pixels, x0, y, x1 - x0, 1, stride, colour);
}

// Steps along the longer axis and lets err decide when the other one follows; both end points are
// drawn. From (0,0) to (4,2) err starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1), (4,2).
void Blit_Linie(uint16_t* pixels, int x0, int y0, int x1, int y1, int stride, uint16_t colour)
{
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int stepx = x1 >= x0 ? 1 : -1, stepy = y1 >= y0 ? 1 : -1;
    int x = x0, y = y0;
    if (dx >= dy) {
        int err = dx / 2;
        for (int i = 0; i <= dx; ++i) {
            pixels[static_cast<ptrdiff_t>(y) * stride + x] = colour;
            x += stepx;
            err -= dy;
            if (err < 0) {
                y += stepy;
                err += dx;
            }
        }
    } else {
        // The same walk with the axes exchanged, for lines steeper than 45 degrees; otherwise a
        // steep line would have gaps between its rows.
        int err = dy / 2;
        for (int i = 0; i <= dy; ++i) {
            pixels[static_cast<ptrdiff_t>(y) * stride + x] = colour;
            y += stepy;
            err -= dx;
            if (err < 0) {
                x += stepx;
                err += dy;
            }
        }
    }
}

/*
 * Draws translucent and pulsing blits, halos around text, soft shadows and crests on 15- or 16-bit
 * rastports, and keeps finished areas for reuse. Shadow text, picture shadows and crests take one
 * path: fingerprint the inputs and the target pixels, look in the area cache, and on a miss draw
 * on the target and store a copy of the result. The fingerprint has to be taken before drawing and
 * the copy after it, because the key describes the background and the entry holds the finished
 * pixels. Shadows come from a plane of percent factors built out of the non-zero source pixels,
 * and colour 0 counts as transparent throughout. The caches and pulse slots are file-wide state
 * without locking.
 */
#include "gfx/gfx.h"
#include "gfx/gfx_test.h"

#include "club/club.h"
#include "gfx/bildcache.h"
#include "gfx/blit.h"
#include "gfx/blitkern.h"
#include "gfx/farbe.h"
#include "gfx/font.h"
#include "gfx/font_printf.h"
#include "gfx/font_printf_intern.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "gfx/wappen.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"
#include "platform/w32_registry.h"
#include "platform/w32_win.h"
#include "season/season.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <vector>

namespace {

// ---- pulsing ---------------------------------------------------------------------

struct Puls_Slot {
    bool belegt = false;
    int schluessel = 0;
    // Time of the last step. A new slot has 0 here, so its second call normally moves the level at
    // once instead of waiting 50 ms.
    uint32_t zeit = 0;
    int8_t stufe = 0;
    int8_t schritt = 0;
};
// Kept in order of creation: new positions enter at the end and the oldest falls out at the front.
// A hit does not move a slot.
Puls_Slot puls[GFX_PULS_SLOTS];

// ---- the cache of finished areas -------------------------------------------------

struct Cache_Slot {
    // Owned by the slot; a null pointer marks the slot as free. Callers that get it from a search
    // must not free it.
    Rastport* rp = nullptr;
    // Pairs packed by schluessel(): width and height, source x and y, target x and y.
    int groesse = -1, quelle = -1, ziel = -1;
    uint64_t inhalt = 0;
};
Cache_Slot cache[GFX_TEXTCACHE_SLOTS];

// Packs a pair into one number, e.g. (100, 50) gives 100100. Two pairs are certain to differ only
// while a stays within 0..1999: (2000, 0) and (0, 1) both give 2000.
int schluessel(int a, int b) { return a + 2000 * b; }

// A fingerprint of everything an effect's pixels depend on: what is drawn (the text
// with its font and colour, the picture's pixels, the crest) and the pixels it is drawn
// over. A cached area comes back only for the same thing over the same background, so
// a number that changes in place, a colour that changes with it, or a neighbour that
// moved away since the area was kept can never bring back a stale picture.
struct Abdruck {
    uint64_t h = 1469598103934665603ull;

    // Multiplying after each XOR makes the order of the words count, so the same values fed in
    // another order normally give another fingerprint.
    void wort(uint64_t w)
    {
        h ^= w;
        h *= 1099511628211ull;
        h ^= h >> 29;
    }
    void text(const char* t)
    {
        for (; *t; ++t) wort(static_cast<unsigned char>(*t));
        // The end mark lies outside the range of a byte, so it cannot be mistaken for a character,
        // and the text stays apart from the words that follow it.
        wort(0x100);
    }
    // The pixels of the area that lie on the rastport, four to a word. A row's words go
    // in turn to four lanes of their own, each a chain like the one above, so that a
    // word's multiplication need not wait for the one before it; the lanes start from
    // the fingerprint so far and join it in order at the end. Every step of a lane maps
    // its state one to one, so a change in any one word always changes the result.
    void flaeche(const Rastport* rp, int x, int y, int w, int hoehe)
    {
        // Without readable 16-bit pixels a fixed mark stands in for the area; its position and
        // size do not enter the fingerprint then.
        if (!rp || !rp->bitmap || !rp->bitmap->pixels || (rp->bitmap->depth != 15 && rp->bitmap->depth != 16)) {
            wort(0xDEAD);
            return;
        }
        const int bw = rp->bitmap->width, bh = rp->bitmap->height;
        const int x0 = std::max(x, 0), y0 = std::max(y, 0);
        const int x1 = std::min(x + w, bw), y1 = std::min(y + hoehe, bh);
        // The clipped bounds go in before the pixels, so equal pixels in areas of another shape or
        // place give another fingerprint. With x = -5 and w = 20 the bounds are 0 and 15. An area
        // wholly outside has an end at or before its start, and the loops below read nothing.
        wort(static_cast<uint64_t>(static_cast<uint32_t>(x0)) << 32 | static_cast<uint32_t>(x1));
        wort(static_cast<uint64_t>(static_cast<uint32_t>(y0)) << 32 | static_cast<uint32_t>(y1));
        // Different starting values keep the lanes distinct, so the same word has a different
        // effect in another lane.
        uint64_t b0 = h + K, b1 = h + 2 * K, b2 = h + 3 * K, b3 = h + 4 * K;
        const auto* px = static_cast<const uint16_t*>(rp->bitmap->pixels);
        for (int yy = y0; yy < y1; ++yy) {
            const uint16_t* zeile = px + static_cast<size_t>(yy) * bw;
            const auto vier = [zeile](int bei) {
                uint64_t v;
                // Copying the bytes avoids any demand on alignment, since a row may start at an
                // odd pixel.
                std::memcpy(&v, zeile + bei, sizeof v);
                return v;
            };
            int xx = x0;
            // A row of 23 pixels, for example, gives 16 to this loop, the next 4 to b0 and the
            // last 3, padded with zeros, to b3. No read goes past x1, which matters at the end of
            // the bitmap.
            for (; xx + 16 <= x1; xx += 16) {
                mischen(b0, vier(xx));
                mischen(b1, vier(xx + 4));
                mischen(b2, vier(xx + 8));
                mischen(b3, vier(xx + 12));
            }
            // The rest of the row: whole words to the first lanes, the last pixels,
            // filled up with zeros, to the fourth.
            if (xx + 4 <= x1) {
                mischen(b0, vier(xx));
                xx += 4;
            }
            if (xx + 4 <= x1) {
                mischen(b1, vier(xx));
                xx += 4;
            }
            if (xx + 4 <= x1) {
                mischen(b2, vier(xx));
                xx += 4;
            }
            if (xx < x1) {
                uint64_t rest = 0;
                std::memcpy(&rest, zeile + xx, static_cast<size_t>(x1 - xx) * 2);
                mischen(b3, rest);
            }
        }
        for (uint64_t b : {b0, b1, b2, b3}) wort(b);
    }
    static constexpr uint64_t K = 0x9E3779B97F4A7C15ull;
    static void mischen(uint64_t& v, uint64_t w)
    {
        v ^= w;
        v *= 0xD6E8FEB86659FD93ull;
        v ^= v >> 32;
        // Each lane stays in a register of its own: put side by side in vector lanes,
        // a 64-bit multiplication takes three and the lanes go through memory.
        asm("" : "+r"(v));
    }
    // Never 0, which is the key of areas stored without one.
    uint64_t wert() const { return h ? h : 1; }
};

// ---- shadow kernels in percent ---------------------------------------------------

constexpr int KERN_GROESSE[3] = {2, 3, 5};
// Factors in percent, row by row: 100 would leave a pixel as it is, smaller is darker. Only the
// first 4, 9 or 25 values of a row are read, according to KERN_GROESSE. These serve the shadow
// drawn without its picture.
constexpr uint8_t KERN_BILD[3][25] = {
    {75, 88, 88, 97},
    {75, 80, 90, 80, 85, 95, 90, 95, 98},
    {45, 70, 80, 92, 98, 50, 58, 78, 92, 95, 67, 73, 76, 82, 95, 78, 78, 86, 93, 99, 90, 95, 95, 99, 99},
};
// Used where picture and halo are drawn together. The two small kernels equal those above; the 5 x
// 5 one is somewhat lighter.
constexpr uint8_t KERN_HALO[3][25] = {
    {75, 88, 88, 97},
    {75, 80, 90, 80, 85, 95, 90, 95, 98},
    {50, 75, 85, 95, 98, 55, 63, 83, 95, 95, 72, 78, 78, 85, 95, 83, 88, 88, 96, 99, 90, 95, 95, 99, 99},
};

// Out-of-range kernel numbers fall to the nearest end, so the tables can be indexed with the
// result.
int kern_index(int k) { return k < 0 ? 0 : k > 2 ? 2 : k; }

// Has to hold before pixel() is used on a rastport, since pixel() checks neither pointers nor
// depth.
bool pixel16(const Rastport* rp)
{
    return rp && rp->bitmap && rp->bitmap->pixels && (rp->bitmap->depth == 15 || rp->bitmap->depth == 16);
}

// There is no bounds check: callers clip the rectangle first. A row is as long as the bitmap is
// wide.
uint16_t* pixel(Rastport* rp, int x, int y)
{
    return static_cast<uint16_t*>(rp->bitmap->pixels) + static_cast<size_t>(y) * rp->bitmap->width + x;
}

// Each channel of the pixel, in its own width, times f / 100.
uint16_t abdunkeln(uint16_t p, int depth, int f)
{
    // Channels are scaled apart and rounded down. White in 565, 0xFFFF, at 75 percent becomes 23,
    // 47, 23, which is 0xBDF7.
    int r, g, b;
    if (depth == 16) {
        r = (p >> 11) & 31;
        g = (p >> 5) & 63;
        b = p & 31;
    } else {
        r = (p >> 10) & 31;
        g = (p >> 5) & 31;
        b = p & 31;
    }
    r = r * f / 100;
    g = g * f / 100;
    b = b * f / 100;
    const uint16_t q = depth == 16 ? static_cast<uint16_t>((r << 11) | (g << 5) | b)
                                   : static_cast<uint16_t>((r << 10) | (g << 5) | b);
    return q ? q : 1; // a visible pixel never turns into the transparent key
}

// The factor plane of (w + e) x (h + e) cells: every set pixel of the source lays the
// kernel one cell down and right of itself, each cell keeping the darkest factor.
std::vector<uint8_t> faktor_ebene(Rastport* quelle, int sx, int sy, int w, int h, const uint8_t* kern, int r)
{
    // The kernel starts one cell down and right of its pixel and so reaches r cells beyond the
    // picture; the extra row and column stay at 100. With w = 10 and r = 3 the plane is 14 wide
    // and the last cell touched is column 9 + 1 + 2 = 12.
    const int e = r + 1;
    const int bw = w + e;
    std::vector<uint8_t> f(static_cast<size_t>(bw) * (h + e), 100);
    for (int i = 0; i < h; ++i)
        for (int c = 0; c < w; ++c) {
            if (*pixel(quelle, sx + c, sy + i) == 0) continue;
            for (int ky = 0; ky < r; ++ky)
                for (int kx = 0; kx < r; ++kx) {
                    // Taking the minimum keeps overlapping kernels from adding up: a cell hit by
                    // 88 and 75 ends at 75, however many pixels lie around it. The order in which
                    // the pixels are visited therefore does not matter.
                    uint8_t& zelle = f[static_cast<size_t>(i + 1 + ky) * bw + c + 1 + kx];
                    zelle = std::min(zelle, kern[ky * r + kx]);
                }
        }
    return f;
}

// The factor plane of a picture's shadow depends on nothing but the picture's area and the
// kernel, while the area cache above is emptied whenever a screen opens (and without a
// manager the season opens one every frame): the planes of the last few pictures are kept
// by themselves, by a fingerprint of the area, so a picture changed in place gets its own.
struct Ebene_Slot {
    // 0 marks an unused slot; Abdruck::wert() never returns 0, so an empty slot cannot match.
    uint64_t inhalt = 0;
    int w = 0, h = 0;
    std::vector<uint8_t> f;
};
Ebene_Slot ebenen[8];
// Next slot to overwrite, going round the eight in turn. A hit does not protect a slot from
// replacement.
int ebene_naechste = 0;

// Returns a reference into the slot table. A later call with other contents may overwrite that
// slot, so the plane has to be used before the next call.
const std::vector<uint8_t>& faktor_ebene_gemerkt(Rastport* quelle, int sx, int sy, int w, int h, int ki)
{
    Abdruck abdruck;
    // The kernel number is part of the key, because the same picture has a different plane for
    // each kernel size.
    abdruck.wort(static_cast<uint64_t>(ki));
    abdruck.flaeche(quelle, sx, sy, w, h);
    const uint64_t inhalt = abdruck.wert();
    for (const Ebene_Slot& e : ebenen)
        if (e.inhalt == inhalt && e.w == w && e.h == h) return e.f;
    Ebene_Slot& neu = ebenen[ebene_naechste];
    ebene_naechste = (ebene_naechste + 1) % static_cast<int>(std::size(ebenen));
    neu.f = faktor_ebene(quelle, sx, sy, w, h, KERN_BILD[ki], KERN_GROESSE[ki]);
    neu.inhalt = inhalt;
    neu.w = w;
    neu.h = h;
    return neu.f;
}

// Limits a source rectangle to the source's size.
void quelle_begrenzen(const Rastport* q, int sx, int sy, int* w, int* h)
{
    // A negative source start cannot be read. The size -1 is the signal for refusal: both callers
    // test the size after this call and return.
    if (sx < 0 || sy < 0) {
        *w = *h = -1;
        return;
    }
    *w = std::min(*w, q->bitmap->width - sx);
    *h = std::min(*h, q->bitmap->height - sy);
}

} // namespace

// ---- list colours ----------------------------------------------------------------

int Gfx_Team_Listenfarbe(int team, int wettbewerb)
{
    const int aktiv = Team_Globale.aktives_team;
    if (team == aktiv) return GFX_FARBE_EIGENER_VEREIN;
    if (wettbewerb == -1) return GFX_FARBE_OHNE_WETTBEWERB;
    // The test for an active club comes first, so that no nation is looked up for a negative club
    // number.
    if (aktiv >= 0 && Team_Wert(TEAM_NATION, team, 0, READ) == Team_Wert(TEAM_NATION, aktiv, 0, READ))
        return GFX_FARBE_HERVORGEHOBEN;
    // -2 skips the competition test, so a foreign club then gets the ordinary colour whatever is
    // being played.
    if (wettbewerb != -2 && !Wettbewerb_Ist_International(wettbewerb)) return GFX_FARBE_HERVORGEHOBEN;
    return GFX_FARBE_ANDERE;
}

// ---- pulsing ---------------------------------------------------------------------

int Gfx_Pulswert(int x, int y)
{
    // The position is the identity of the pulse: (10, 20) gives 20011. Positions stay distinct
    // while x lies within 0..999.
    const int k = x + 1000 * y + 1;
    Puls_Slot* s = nullptr;
    for (auto& p : puls)
        if (p.belegt && p.schluessel == k) {
            s = &p;
            break;
        }
    if (!s) {
        // An unknown position pushes out the oldest slot. If more than GFX_PULS_SLOTS positions
        // pulse in turn, each is forgotten before it comes round again and stays at level 5.
        for (int i = 0; i + 1 < GFX_PULS_SLOTS; ++i) puls[i] = puls[i + 1];
        puls[GFX_PULS_SLOTS - 1] = Puls_Slot{true, k, 0, 5, 5};
        return 5;
    }
    const uint32_t jetzt = Os_Millis();
    // Unsigned subtraction stays right when the millisecond counter wraps. However long the pause
    // was, a call moves the level by one step at most, so the speed also depends on how often the
    // caller draws.
    if (jetzt - s->zeit <= 50) return s->stufe;
    s->zeit = jetzt;
    int stufe = s->stufe + s->schritt;
    int schritt = s->schritt;
    if (stufe >= 100) {
        stufe = 100;
        schritt = -schritt;
    }
    if (stufe <= 5) {
        stufe = 5;
        schritt = -schritt;
    }
    // Between 50 and 70 the steps are twice as large. Going up: 45, 50, 60, 70, 75; going down:
    // 75, 70, 60, 50, 45. The tests for equality work because levels start at 5 and move by 5 or
    // 10, so both directions land exactly on 50 and 70.
    if (stufe == 50 && schritt > 0) schritt = 10;
    if (stufe == 70 && schritt > 0) schritt = 5;
    if (stufe == 50 && schritt < 0) schritt = -5;
    if (stufe == 70 && schritt < 0) schritt = -10;
    s->stufe = static_cast<int8_t>(stufe);
    s->schritt = static_cast<int8_t>(schritt);
    return stufe;
}

// The level hangs on the target position alone, so different pictures drawn at one place share a
// pulse, and drawing twice there does not double its speed.
int Gfx_Blit_Alpha_Pulsierend(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y)
{
    return Gfx_Blit_Alpha(src, sx, sy, w, h, target, x, y, Gfx_Pulswert(x, y));
}

int Gfx_Blit_Transparent_Pulsierend(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y)
{
    return Gfx_Blit_Transparent(src, sx, sy, w, h, target, x, y, Gfx_Pulswert(x, y));
}

// ---- translucency ----------------------------------------------------------------

namespace {

bool blit_quelle(const Rastport* src) { return src && src->width > 0 && src->height > 0; }

// The level in percent as an alpha of 0..255.
uint8_t level_alpha(int level) { return static_cast<uint8_t>(std::clamp(level * 255 / 100, 0, 255)); }

// Source pixels 0 stay out, the others mix in through the plane (or with one alpha
// when there is none) in the display's format.
int transparent_mischen(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y,
                        const uint8_t* ebene, uint8_t alpha)
{
    // -1 means the full source width or height; the clipping below then trims it to what fits from
    // sx, sy on.
    if (w == -1) w = src->width;
    if (h == -1) h = src->height;
    // Changes source start, size and target place together, so the rectangles still match
    // afterwards. Nothing left to draw returns 0.
    if (!Blit_Clip(&sx, &sy, &w, &h, src->width, src->height, &x, &y, target->width, target->height)) return 0;
    // Unpacking has to come before the pixel pointers are taken below.
    if (!Rastport_Bitmap_Entpacken(src) || !Rastport_Bitmap_Entpacken(target)) return 0;
    if (!Rastport_Pixel16(src) || !Rastport_Pixel16(target)) return 0;
    const uint16_t* s = static_cast<const uint16_t*>(src->bitmap->pixels);
    uint16_t* d = static_cast<uint16_t*>(target->bitmap->pixels);
    const int ss = src->width, ds = target->width;
    // The mixing routine follows the display's depth, not that of the two rastports, because 555
    // and 565 split a pixel into channels differently.
    if (W32_Win_Display.depth == 15)
        return ebene ? Blit_Key0_Alpha555(s, sx, sy, w, h, ss, d, x, y, ds, ebene)
                     : Blit_Key0_Konst_Alpha555(s, sx, sy, w, h, ss, d, x, y, ds, alpha);
    return ebene ? Blit_Key0_Alpha565(s, sx, sy, w, h, ss, d, x, y, ds, ebene)
                 : Blit_Key0_Konst_Alpha565(s, sx, sy, w, h, ss, d, x, y, ds, alpha);
}

} // namespace

int Gfx_Blit_Transparent(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y, int level)
{
    if (!src || !target) return 0;
    // A source with its own alpha plane ignores the level, so the pulsing variant does not pulse
    // for such a picture.
    if (src->alpha) return Blit_Draw(src, sx, sy, w, h, target, x, y, Blit_Preset[7]);
    if (!blit_quelle(src)) return 0;
    // The level becomes an alpha rounded down and limited to 0..255: 5 gives 12, 50 gives 127, 100
    // gives 255.
    return transparent_mischen(src, sx, sy, w, h, target, x, y, nullptr, level_alpha(level));
}

int Gfx_Blit_Alpha(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y, int level)
{
    if (!blit_quelle(src) || !target) return 0;
    if (src->alpha) return Blit_Draw(src, sx, sy, w, h, target, x, y, Blit_Preset[8]);
    return Blit_Draw_Alpha(src, sx, sy, w, h, target, x, y, level_alpha(level));
}

int Gfx_Blend_Transparent(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y)
{
    if (!src || !target || !src->alpha) return 0;
    // The constant alpha is 0 because it is not read when a plane is given.
    return transparent_mischen(src, sx, sy, w, h, target, x, y, src->alpha, 0);
}

// ---- halos and shadows -----------------------------------------------------------

namespace {

// A place left of or above the target cuts the region there: the source start moves
// along, the size shrinks.
void links_oben_kappen(int& sx, int& sy, int& w, int& h, int& x, int& y)
{
    // With x = -3, w = 20 and sx = 0 this gives sx = 3, w = 17, x = 0. The size can become
    // negative when the whole region lies outside, so callers test it afterwards.
    if (x < 0) {
        sx -= x;
        w += x;
        x = 0;
    }
    if (y < 0) {
        sy -= y;
        h += y;
        y = 0;
    }
}

} // namespace

void Gfx_Schatten_Und_Bild_Zeichnen(Rastport* bild, int sx, int sy, int w, int h, Rastport* target, int x, int y,
                                    int kern, Rastport* maske)
{
    if (!Rastport_Bitmap_Entpacken(bild) || !Rastport_Bitmap_Entpacken(maske) || !Rastport_Bitmap_Entpacken(target))
        return;
    if (!pixel16(bild) || !pixel16(maske) || !pixel16(target)) return;
    // From here to the size test the region is fitted so that picture plus halo stay on the
    // target. This must be finished before the plane is built, because its row length is w + e and
    // the loop indexes it with the same values.
    const int ki = kern_index(kern);
    const int r = KERN_GROESSE[ki];
    const int e = r + 1;
    const int tw = target->bitmap->width, th = target->bitmap->height;
    links_oben_kappen(sx, sy, w, h, x, y);
    // Room for the halo is taken from the picture's width. On a target 800 wide, x = 700, w = 100
    // and e = 6 leave w = 93, and the last column touched is 798.
    if (x + w + e >= tw) w = tw - e - x - 1;
    if (y + h + e >= th) h = th - e - y - 1;
    quelle_begrenzen(bild, sx, sy, &w, &h);
    quelle_begrenzen(maske, sx, sy, &w, &h);
    if (w < 0 || h < 0) return;

    // The plane comes from the mask, not from the picture, so the halo follows the mask's shape
    // even where the picture is filled everywhere.
    const std::vector<uint8_t> f = faktor_ebene(maske, sx, sy, w, h, KERN_HALO[ki], r);
    const int tiefe = target->bitmap->depth;
    for (int i = 0; i < h + e; ++i)
        for (int c = 0; c < w + e; ++c) {
            // The target is darkened in place. Each pixel is visited once, so no darkening is
            // applied twice within a call.
            uint16_t* d = pixel(target, x + c, y + i);
            // Where the mask is set the picture's pixel is copied as it is, even if it is 0, and
            // replaces any halo there. Unset pixels inside the rectangle still get the halo of
            // their neighbours.
            if (c < w && i < h && *pixel(maske, sx + c, sy + i)) {
                *d = *pixel(bild, sx + c, sy + i);
                continue;
            }
            // Cells at 100 are left alone, and so are target pixels of 0, which abdunkeln() would
            // turn into 1.
            const int fk = f[static_cast<size_t>(i) * (w + e) + c];
            if (fk == 0)
                *d = 0;
            else if (fk != 100 && *d)
                *d = abdunkeln(*d, tiefe, fk);
        }
}

void Gfx_Schatten_Zeichnen(Rastport* bild, int sx, int sy, int w, int h, Rastport* target, int x, int y, int kern)
{
    if (!Rastport_Bitmap_Entpacken(bild) || !Rastport_Bitmap_Entpacken(target)) return;
    if (!pixel16(bild) || !pixel16(target)) return;
    const int ki = kern_index(kern);
    const int r = KERN_GROESSE[ki];
    const int e = r + 1;
    const int tw = target->bitmap->width, th = target->bitmap->height;
    links_oben_kappen(sx, sy, w, h, x, y);
    if (x + w + e + 1 >= tw) w = tw - e - x - 1;
    if (y + h + e + 1 >= th) h = th - e - y - 1;
    quelle_begrenzen(bild, sx, sy, &w, &h);
    if (w < 1 || h < 1) return;

    // Taken after clipping and before darkening. A second call over its own shadow finds darker
    // pixels, so it normally misses the cache and darkens again; the background has to be restored
    // first if the shadow is to stay the same.
    Abdruck abdruck;
    abdruck.wort(static_cast<uint64_t>(ki));
    abdruck.flaeche(bild, sx, sy, w, h);
    abdruck.flaeche(target, x, y, w + e, h + e);
    const uint64_t inhalt = abdruck.wert();
    // The stored area holds background and shadow together. It can be copied as a solid block
    // because the matching fingerprint stands for the same background.
    if (Rastport* treffer = Gfx_Textcache_Suchen(sx, sy, w + e, h + e, x, y, inhalt)) {
        Blit_Draw(treffer, 0, 0, w + e, h + e, target, x, y, Blit_Preset[0]);
        return;
    }
    // The reference stays good through the loop, since nothing there asks for another plane.
    const std::vector<uint8_t>& f = faktor_ebene_gemerkt(bild, sx, sy, w, h, ki);
    const int tiefe = target->bitmap->depth;
    for (int i = 0; i < h + e; ++i)
        for (int c = 0; c < w + e; ++c) {
            uint16_t* d = pixel(target, x + c, y + i);
            const int fk = f[static_cast<size_t>(i) * (w + e) + c];
            if (fk == 0)
                *d = 0;
            else if (fk != 100 && *d)
                *d = abdunkeln(*d, tiefe, fk);
        }
    // Reads the result back from the target, so it has to follow the loop; the key still describes
    // the pixels from before it.
    Gfx_Textcache_Einfuegen(target, sx, sy, w + e, h + e, x, y, inhalt);
}

// ---- shadow text -----------------------------------------------------------------

int Gfx_Text_Schatten_Printf(Rastport* target, FONT* font, const char* format, int x, int y, ...)
{
    if (!target || !font || !format || !*format || !font->glyphs || !font->glyphs->bitmap || !target->bitmap)
        return 0;
    // Glyphs without a coverage plane are usable only in the depth of the target.
    if (!font->coverage && font->glyphs->bitmap->depth != target->bitmap->depth) return 0;

    va_list args;
    va_start(args, y);
    const char* text = Msg_VFormat(format, args);
    va_end(args);
    // Kept because font->colour is set back to it before every output, so each layer starts in the
    // same colour.
    const uint16_t farbe = static_cast<uint16_t>(font->colour);
    const int oben = y - font->ascent;
    bool ohne_cache = false;
    // The mark itself is not drawn. It removes what is kept at this place and skips the search,
    // but the new area is still stored at the end.
    if (*text == '#') {
        Gfx_Textcache_Position_Loeschen(x, oben);
        ++text;
        ohne_cache = true;
    }
    Font_Printf_Text_Melden(target, font, text, x, y);
    const int sh = font->glyphs->height;
    // The margins hold the halo. The largest kernel reaches 5 rows below the last glyph row, sh -
    // 1 + 5 = sh + 4, which is the last row of h = sh + 5.
    const int w = Font_Text_Breite(font, text) + 10;
    const int h = sh + 5;

    Abdruck abdruck;
    abdruck.text(text);
    // The font enters by its address, not by its glyph pixels; ascent and glyph height are added
    // two lines further on.
    abdruck.wort(reinterpret_cast<uintptr_t>(font));
    abdruck.wort(farbe);
    abdruck.wort(static_cast<uint64_t>(static_cast<uint32_t>(font->ascent)) << 32 | static_cast<uint32_t>(sh));
    abdruck.flaeche(target, x, oben, w, h);
    const uint64_t inhalt = abdruck.wert();
    if (!ohne_cache) {
        if (Rastport* treffer = Gfx_Textcache_Suchen(0, 0, w, h, x, oben, inhalt)) {
            Blit_Draw(treffer, 0, 0, w, h, target, x, oben, Blit_Preset[0]);
            return 1;
        }
    }
    const int tiefe = target->bitmap->depth;
    // Two layers are needed: schrift holds the text alone and serves as the mask, hinten holds the
    // text over a copy of the background.
    Rastport* schrift = Rastport_Erzeugen_Leer(w, h, tiefe);
    Rastport* hinten = schrift ? Rastport_Erzeugen_Leer(w, h, tiefe) : nullptr;
    if (!schrift || !hinten) {
        Rastport_Befreien(schrift);
        Rastport_Befreien(hinten);
        // Without memory for the layers the text is drawn plain, without halo, and nothing is
        // stored. The result is still 1.
        font->colour = farbe;
        Font_Markup_Ausgabe(target, font, farbe, text, x, y);
        return 1;
    }
    // The background has to be copied before the text is put on it. Drawing at baseline
    // font->ascent makes row 0 of both layers match row oben on the target.
    Blit_Draw(target, x, oben, w, h, hinten, 0, 0, Blit_Preset[0]);
    font->colour = farbe;
    Font_Markup_Ausgabe(hinten, font, farbe, text, 0, font->ascent);
    font->colour = farbe;
    Font_Markup_Ausgabe(schrift, font, farbe, text, 0, font->ascent);

    // The kernel grows with the font: ascent 23 and more takes 5 x 5, 17 to 22 takes 3 x 3,
    // smaller takes 2 x 2.
    if (font->ascent > 22)
        Gfx_Schatten_Und_Bild_Zeichnen(hinten, 0, 0, w, sh, target, x, oben, 2, schrift);
    else if (font->ascent >= 17)
        Gfx_Schatten_Und_Bild_Zeichnen(schrift, 0, 0, w, sh, target, x, oben, 1, schrift);
    else
        Gfx_Schatten_Und_Bild_Zeichnen(hinten, 0, 0, w, sh, target, x, oben, 0, schrift);

    Rastport_Befreien(hinten);
    Rastport_Befreien(schrift);
    Gfx_Textcache_Einfuegen(target, 0, 0, w, h, x, oben, inhalt);
    return 1;
}

// ---- the cache -------------------------------------------------------------------

Rastport* Gfx_Textcache_Suchen(int sx, int sy, int w, int h, int tx, int ty, uint64_t inhalt)
{
    // All three packed keys and the fingerprint must match. The result stays the cache's property
    // and is good until its entry is replaced or cleared, so callers copy from it at once.
    const int g = schluessel(w, h), q = schluessel(sx, sy), z = schluessel(tx, ty);
    for (const auto& s : cache)
        if (s.rp && s.groesse == g && s.quelle == q && s.ziel == z && s.inhalt == inhalt) return s.rp;
    return nullptr;
}

// Copies the area out of the target as it looks now. There is no check for an equal entry, so
// callers search first; if no rastport can be made, the area simply stays uncached.
void Gfx_Textcache_Einfuegen(Rastport* target, int sx, int sy, int w, int h, int tx, int ty, uint64_t inhalt)
{
    if (!target || !target->bitmap || w <= 0 || h <= 0) return;
    Rastport* rp = Rastport_Erzeugen_Leer(w, h, target->bitmap->depth);
    if (!rp) return;
    Blit_Draw(target, tx, ty, w, h, rp, 0, 0, Blit_Preset[0]);
    Cache_Slot neu{rp, schluessel(w, h), schluessel(sx, sy), schluessel(tx, ty), inhalt};
    for (auto& s : cache)
        if (!s.rp) {
            s = neu;
            return;
        }
    // Full: the last area goes, every other moves one place on, the new one comes first.
    Rastport_Befreien(cache[GFX_TEXTCACHE_SLOTS - 1].rp);
    // Running from the end keeps each slot from being overwritten before it has moved on. The
    // slots carry owning pointers, so the old first one is already in place 1 when the new area
    // replaces it.
    for (int i = GFX_TEXTCACHE_SLOTS - 1; i > 0; --i) cache[i] = cache[i - 1];
    cache[0] = neu;
}

void Gfx_Textcache_Position_Loeschen(int x, int y)
{
    const int z = schluessel(x, y);
    // Runs through to the end, because areas of different size or content can share a place.
    for (auto& s : cache)
        if (s.rp && s.ziel == z) {
            Rastport_Befreien(s.rp);
            s = Cache_Slot{};
        }
}

uint64_t Gfx_Flaechen_Abdruck(const Rastport* rp, int x, int y, int w, int h)
{
    Abdruck abdruck;
    abdruck.flaeche(rp, x, y, w, h);
    return abdruck.wert();
}

int Gfx_Textcache_Belegt()
{
    int n = 0;
    for (const auto& s : cache) n += s.rp ? 1 : 0;
    return n;
}

void Gfx_Textcache_Leeren()
{
    for (auto& s : cache) {
        Rastport_Befreien(s.rp);
        s = Cache_Slot{};
    }
    // The picture cache is emptied along with the areas. The remembered factor planes and the
    // pulse slots stay as they are.
    Bildcache_Leeren();
}

// ---- crests with shadow ----------------------------------------------------------

namespace {

Rastport* wappen_bild(int resdatei, int tiefe, int team, int pokal, int wettbewerb)
{
    if (pokal) {
        // -1 stands for the club's own league.
        if (wettbewerb == -1) wettbewerb = Team_Wert(TEAM_LIGA, team, 0, READ);
        const int grafik = Wettbewerb_Get_Grafik_Nummer(wettbewerb, nullptr);
        // Menu picture 12135 + n is entry 135 + n of the trophy file.
        return grafik < 0 ? nullptr : Resdateien_Bild_Laden(RESDATEI_VOSK, POKAL_ERSTER_EINTRAG + grafik);
    }
    // A flagged club's own picture comes first. If it cannot be loaded, the code goes on to the
    // numbered crest below.
    if (team >= 0 && (Team_Wert(TEAM_FLAGS, team, 0, READ) & TEAM_FLAG_WAPPEN))
        if (Rastport* eigenes = Bilder_Laden(team, 2)) return eigenes;
    // No club (-1) takes entry 1000, and larger crest numbers are cut to it; a negative number
    // means no crest.
    int nummer = team == -1 ? 1000 : Team_Wert(TEAM_WAPPEN, team, 0, READ);
    if (nummer > 1000) nummer = 1000;
    if (nummer < 0) return nullptr;
    int typ = -1;
    // The type is checked before loading because Resf_Laden() returns different kinds of object,
    // and the cast below is right only for a rastport.
    if (Resf_Eintrag_Suchen(resdatei, nummer, &typ) < 0 || typ != RESF_TYP_RASTPORT) return nullptr;
    return static_cast<Rastport*>(Resf_Laden(resdatei, nummer, tiefe, nullptr));
}

} // namespace

int Gfx_Wappen_Mit_Schatten(int resdatei, Rastport* target, int tiefe, int team, int x, int y, int mit_key,
                            int breite, int hoehe, int pokal, int wettbewerb)
{
    if (breite == 0) breite = WAPPEN_BOX;
    if (hoehe == 0) hoehe = WAPPEN_BOX;
    if (!target || !target->bitmap) return 0;
    Abdruck abdruck;
    // The arguments enter as passed, before the defaults for file and depth are filled in. A call
    // with 0 and one naming the same file outright are therefore stored apart.
    for (int wert : {resdatei, tiefe, team, mit_key, pokal, wettbewerb}) abdruck.wort(static_cast<uint32_t>(wert));
    // The 5 extra pixels cover the reach of the largest kernel, so the fingerprint includes the
    // background under the shadow.
    abdruck.flaeche(target, x, y, breite + 5, hoehe + 5);
    const uint64_t inhalt = abdruck.wert();
    if (Rastport* treffer = Gfx_Textcache_Suchen(0, 0, breite + 5, hoehe + 5, x, y, inhalt)) {
        Blit_Draw(treffer, 0, 0, breite + 5, hoehe + 5, target, x, y, Blit_Preset[0]);
        return 1;
    }
    if (resdatei <= 0) resdatei = Resdateien_Tabelle.handle[RESDATEI_WAPPEN];
    if (tiefe == 0) tiefe = target->bitmap->depth;
    Rastport* bild = wappen_bild(resdatei, tiefe, team, pokal, wettbewerb);
    if (!bild || !bild->bitmap) {
        Rastport_Befreien(bild);
        return 0;
    }

    // One negative side takes the length of the other: -1 x 40 becomes 40 x 40. With both negative
    // the sum below stays negative, and the picture is drawn at its own size.
    if (breite < 0) breite = hoehe;
    if (hoehe < 0) hoehe = breite;
    Rastport* maske = nullptr;
    if (breite + hoehe > 0) {
        maske = Rastport_Erzeugen_Leer(breite, hoehe, tiefe);
        Rastport* klein = Rastport_Erzeugen_Leer(breite, hoehe, tiefe);
        if (!maske || !klein) {
            Rastport_Befreien(maske);
            Rastport_Befreien(klein);
            Rastport_Befreien(bild);
            return 0;
        }
        // The picture is shrunk twice: over the empty rastport to get the mask for the halo, and
        // over a copy of the target to get the pixels that are shown. The original may be freed
        // only after both.
        Bilder_Verkleinern_Ueber_Hintergrund(bild, maske);
        Blit_Draw(target, x, y, breite, hoehe, klein, 0, 0, Blit_Preset[0]);
        Bilder_Verkleinern_Ueber_Hintergrund(bild, klein);
        Rastport_Befreien(bild);
        bild = klein;
    }

    // Small crests get a small shadow: below 16 pixels 2 x 2, 16 to 32 pixels 3 x 3, wider ones 5
    // x 5. The width is that of the shrunk picture.
    const int kern = bild->width < 16 ? 0 : bild->width <= 32 ? 1 : 2;
    if (maske) {
        Gfx_Schatten_Und_Bild_Zeichnen(bild, 0, 0, bild->width, bild->height, target, x, y, kern, maske);
    } else {
        // The shadow goes first, so that the picture covers the part of it that lies underneath.
        // The key flag has an effect only on this path.
        Gfx_Schatten_Zeichnen(bild, 0, 0, bild->width, bild->height, target, x, y, kern);
        Blit_Draw(bild, 0, 0, bild->width, bild->height, target, x, y, Blit_Preset[mit_key ? 1 : 0]);
    }
    // For a shrunk crest the picture has the size of the box, so this key matches the one searched
    // for above.
    Gfx_Textcache_Einfuegen(target, 0, 0, bild->width + 5, bild->height + 5, x, y, inhalt);
    Rastport_Befreien(maske);
    Rastport_Befreien(bild);
    return 1;
}

// ---- placeholder pictures --------------------------------------------------------

int Gfx_Tga_Kopf_Lesen(const char* datei, int* breite, int* hoehe, int* tiefe)
{
    if (!datei) return 0;
    const int f = W32_File_Open_Read(datei);
    if (f < 0) return 0;
    uint8_t kopf[18] = {};
    const bool ganz = W32_File_Read(kopf, 1, sizeof kopf, f) == sizeof kopf;
    W32_File_Close(f);
    // Width and height are stored low byte first: 0x55, 0x00 gives 85. A file shorter than the
    // header reports 0 x 0 but still counts as opened.
    if (breite) *breite = ganz ? kopf[12] | (kopf[13] << 8) : 0;
    if (hoehe) *hoehe = ganz ? kopf[14] | (kopf[15] << 8) : 0;
    if (tiefe) *tiefe = 16;
    return 1;
}

Rastport* Gfx_Dummy_Bild(const char* name)
{
    if (!name) return nullptr;
    const char* verzeichnis = W32_Path_Join(W32_Dir_Tabelle[W32_DIR_RESFILE], "dummy");
    const char* datei = W32_Path_Join(verzeichnis, Msg_Format("%s.tga", name));
    int w = 0, h = 0, d = 0;
    Gfx_Tga_Kopf_Lesen(datei, &w, &h, &d);
    return nullptr;
}

int Gfx_Tga16_Laden(const char* datei, int tiefe, uint16_t* pixels, size_t kapazitaet)
{
    if (!datei || !pixels) return 0;
    const int f = W32_File_Open_Read(datei);
    if (f < 0) return 0;
    uint8_t kopf[18] = {};
    int ok = 0;
    // Accepts only uncompressed true-colour files with 16 bits per pixel; everything else returns
    // 0 without touching the buffer.
    if (W32_File_Read(kopf, 1, sizeof kopf, f) == sizeof kopf && kopf[2] == 2 && kopf[16] == 16) {
        const size_t w = kopf[12] | (kopf[13] << 8);
        const size_t h = kopf[14] | (kopf[15] << 8);
        // The capacity counts pixels, not bytes, and is checked before the first row is read. The
        // picture data starts after the 18-byte header and an identification field whose length is
        // in byte 0.
        if (w * h <= kapazitaet && W32_File_Seek(f, 18 + kopf[0], W32_FILE_BEGIN) == 18 + kopf[0]) {
            ok = 1;
            for (size_t zeile = 0; zeile < h && ok; ++zeile) {
                uint16_t* ziel = pixels + (h - 1 - zeile) * w;
                ok = W32_File_Read(ziel, 1, 2 * w, f) == 2 * w;
                // Turns 555 into 565 by moving red and green up one bit; the new lowest green bit
                // stays 0. White 0x7FFF becomes 0xFFDF.
                if (ok && tiefe == 16)
                    for (size_t i = 0; i < w; ++i)
                        ziel[i] = static_cast<uint16_t>(((ziel[i] & 0x7FE0) << 1) | (ziel[i] & 0x1F));
            }
        }
    }
    W32_File_Close(f);
    return ok;
}

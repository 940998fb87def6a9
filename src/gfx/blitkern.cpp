#include "gfx/blitkern.h"
#include "gfx/blitkern_test.h"

#include "gfx/blit.h"

#include <algorithm>
#include <cstddef>

#include <cstring>

namespace {

// The two 16-bit formats; blue is bits 0-4 in both.
struct F565 {
    static constexpr unsigned RS = 11, GM = 63, GW = 2; // green: 6 bits, widened by 4
};
struct F555 {
    static constexpr unsigned RS = 10, GM = 31, GW = 3; // green: 5 bits, widened by 8
};

template <class F> inline unsigned kr(unsigned p) { return (p >> F::RS) & 31u; }
template <class F> inline unsigned kg(unsigned p) { return (p >> 5) & F::GM; }
inline unsigned kb(unsigned p) { return p & 31u; }
template <class F> inline uint16_t pack(unsigned r, unsigned g, unsigned b)
{
    return static_cast<uint16_t>((r << F::RS) | (g << 5) | b);
}
inline bool mask_bit(const uint8_t* mask, size_t i) { return (mask[i >> 3] >> (i & 7)) & 1u; }
inline int level_0_128(int level) { return std::clamp(level, 0, 128); }

// Walks the rectangle; fn(source, target, plane index) gives the new target pixel
// (the target itself where nothing is to be written), so every loop stays free of
// branches on the mode.
template <class S, class Fn>
inline void each(const S* src, int sx, int sy, int w, int h, int sstride, uint16_t* dst, int tx, int ty,
                 int dstride, Fn fn)
{
    const S* s = src + static_cast<ptrdiff_t>(sy) * sstride + sx;
    uint16_t* d = dst + static_cast<ptrdiff_t>(ty) * dstride + tx;
    size_t row_index = static_cast<size_t>(sy) * static_cast<size_t>(sstride) + static_cast<size_t>(sx);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) d[x] = fn(s[x], d[x], row_index + static_cast<size_t>(x));
        s += sstride;
        d += dstride;
        row_index += static_cast<size_t>(sstride);
    }
}

// The tint formula with the colour's share worked out once per call.
template <class F> struct Tint {
    unsigned kr_, kg_, kb_, level;
    Tint(uint16_t colour, int lvl)
    {
        level = static_cast<unsigned>(level_0_128(lvl));
        kr_ = kr<F>(colour) * (128 - level) / 128;
        kg_ = kg<F>(colour) * (128 - level) / 128;
        kb_ = kb(colour) * (128 - level) / 128;
    }
    uint16_t operator()(unsigned s) const
    {
        unsigned r = std::min(kr_ + kr<F>(s) * level / 128, 31u);
        unsigned g = std::min(kg_ + kg<F>(s) * level / 128, F::GM);
        unsigned b = std::min(kb_ + kb(s) * level / 128, 31u);
        return pack<F>(r, g, b);
    }
};

template <class F> inline uint16_t grey(unsigned s)
{
    unsigned y8 = (45u * (kr<F>(s) << 3) + 60u * (kg<F>(s) << F::GW) + 23u * (kb(s) << 3)) >> 7;
    return pack<F>(y8 >> 3, y8 >> F::GW, y8 >> 3);
}

// Alpha formula: out8 = D8*(W-a)/256 + S8*a/256 per channel, narrowed and clamped.
template <class F, unsigned W> inline uint16_t blend(unsigned s, unsigned d, unsigned a)
{
    unsigned wa = W - a;
    unsigned r = ((kr<F>(d) << 3) * wa >> 8) + ((kr<F>(s) << 3) * a >> 8);
    unsigned g = ((kg<F>(d) << F::GW) * wa >> 8) + ((kg<F>(s) << F::GW) * a >> 8);
    unsigned b = ((kb(d) << 3) * wa >> 8) + ((kb(s) << 3) * a >> 8);
    return pack<F>(std::min(r >> 3, 31u), std::min(g >> F::GW, F::GM), std::min(b >> 3, 31u));
}

template <class F> inline uint16_t darken(unsigned s, unsigned level)
{
    return pack<F>(kr<F>(s) * level / 128, kg<F>(s) * level / 128, kb(s) * level / 128);
}
inline uint16_t not_zero(uint16_t p) { return p ? p : uint16_t(1); }

template <class F> int tint(BLIT_KERN_ARGS(uint16_t), uint16_t colour, int level)
{
    const Tint<F> t(colour, level);
    each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride,
         [&](uint16_t s, uint16_t, size_t) { return not_zero(t(s)); });
    return 1;
}
template <class F> int mask_tint(BLIT_KERN_ARGS(uint16_t), uint16_t colour, int level, const uint8_t* mask)
{
    const Tint<F> t(colour, level);
    each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride,
         [&](uint16_t s, uint16_t d, size_t i) { return mask_bit(mask, i) ? not_zero(t(s)) : d; });
    return 1;
}
template <class F> int key_tint(BLIT_KERN_ARGS(uint16_t), uint16_t key, uint16_t colour, int level)
{
    if (level == 0) {
        // The font drawer's case: every visible pixel takes the colour.
        each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride,
             [&](uint16_t s, uint16_t d, size_t) { return s ? colour : d; });
        return 1;
    }
    const Tint<F> t(colour, level);
    each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride,
         [&](uint16_t s, uint16_t d, size_t) { return s != key ? t(s) : d; });
    return 1;
}
template <class F> int grau(BLIT_KERN_ARGS(uint16_t))
{
    each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride, [](uint16_t s, uint16_t, size_t) { return grey<F>(s); });
    return 1;
}
template <class F> int mask_grau(BLIT_KERN_ARGS(uint16_t), const uint8_t* mask)
{
    each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride,
         [&](uint16_t s, uint16_t d, size_t i) { return mask_bit(mask, i) ? grey<F>(s) : d; });
    return 1;
}
template <class F> int key_grau(BLIT_KERN_ARGS(uint16_t), uint16_t key)
{
    each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride,
         [&](uint16_t s, uint16_t d, size_t) { return s != key ? grey<F>(s) : d; });
    return 1;
}
// Sixteen pixels per step in 16-bit lanes (GCC vector types: SSE2 everywhere, AVX2
// where the processor has it). Every product of the alpha formula fits a lane
// (252 * 256 at most), and a channel's sum never exceeds 252*W/256 <= 252, so the
// narrowed channels need no clamp: the lanes give exactly the scalar results.
// The alpha comes from a plane, or is one value for every pixel (KONST: the level
// of a translucent blit, no plane needed); KEY0 leaves source pixels 0 out.
typedef uint16_t v16u __attribute__((vector_size(32)));
typedef uint8_t v8u __attribute__((vector_size(16)));

template <class F, unsigned W, bool KEY0, bool KONST>
__attribute__((always_inline)) inline int alpha_row_vec(const uint16_t* s, uint16_t* d, const uint8_t* a, uint8_t a0,
                                                        int w)
{
    int x = 0;
    for (; x + 16 <= w; x += 16) {
        v16u sv, dv, av;
        std::memcpy(&sv, s + x, sizeof sv);
        std::memcpy(&dv, d + x, sizeof dv);
        if constexpr (KONST) {
            av = v16u{} + static_cast<uint16_t>(a0);
        } else {
            v8u a8;
            std::memcpy(&a8, a + x, sizeof a8);
            av = __builtin_convertvector(a8, v16u);
        }
        const v16u wa = static_cast<uint16_t>(W) - av;
        const v16u r8 = (((sv >> (F::RS - 3)) & 0xF8) * av >> 8) + (((dv >> (F::RS - 3)) & 0xF8) * wa >> 8);
        const v16u g8 = (((sv >> (5 - F::GW)) & (F::GW == 2 ? 0xFC : 0xF8)) * av >> 8) +
                        (((dv >> (5 - F::GW)) & (F::GW == 2 ? 0xFC : 0xF8)) * wa >> 8);
        const v16u b8 = (((sv << 3) & 0xF8) * av >> 8) + (((dv << 3) & 0xF8) * wa >> 8);
        const v16u out = ((r8 >> 3) << F::RS) | ((g8 >> F::GW) << 5) | (b8 >> 3);
        v16u keep = av == 0; // all ones where alpha is 0: the target stays
        if constexpr (KEY0) keep |= (v16u)(sv == 0);
        const v16u res = (dv & keep) | (out & ~keep);
        std::memcpy(d + x, &res, sizeof res);
    }
    return x;
}

// The loops that gain from wider lanes come in one version per instruction-set level
// of x86 (SSE2 everywhere, AVX2, AVX-512), each compiled for its level from the same
// code, and every call takes the best one the processor has. They are functions of
// their own rather than compiler clones, so that both compilers build them and a test
// can run each version the processor offers. Other processors build the plain one.
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define KERN_X86 1
#define KERN_AVX2 __attribute__((target("avx2")))
#define KERN_AVX512 __attribute__((target("avx2,avx512f,avx512bw")))
#endif

enum Stufe { STUFE_PLAIN, STUFE_AVX2, STUFE_AVX512, STUFEN };
constexpr const char* STUFE_NAME[STUFEN] = {"plain", "avx2", "avx512"};

int stufe_des_prozessors()
{
#ifdef KERN_X86
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) return STUFE_AVX512;
    if (__builtin_cpu_supports("avx2")) return STUFE_AVX2;
#endif
    return STUFE_PLAIN;
}
const int stufe_beste = stufe_des_prozessors();
int stufe_jetzt = stufe_beste;

// K::rows<N>(args...) is the loop, N the pixels a step of the level's widest lanes takes.
template <class K, class... A> void auf_plain(A... a) { K::template rows<8>(a...); }
#ifdef KERN_X86
template <class K, class... A> KERN_AVX2 void auf_avx2(A... a) { K::template rows<16>(a...); }
template <class K, class... A> KERN_AVX512 void auf_avx512(A... a) { K::template rows<32>(a...); }
#endif
template <class K, class... A> inline void auf_stufe(A... a)
{
#ifdef KERN_X86
    if (stufe_jetzt == STUFE_AVX512) return auf_avx512<K>(a...);
    if (stufe_jetzt == STUFE_AVX2) return auf_avx2<K>(a...);
#endif
    auf_plain<K>(a...);
}

// a is the plane at the rectangle's first pixel (KONST: unused, may be null).
template <class F, unsigned W, bool KEY0, bool KONST> struct Alpha_Rows {
    template <int>
    __attribute__((always_inline)) static inline void rows(const uint16_t* s, uint16_t* d, const uint8_t* a,
                                                           uint8_t a0, int w, int h, int sstride, int dstride)
    {
        for (int y = 0; y < h; ++y, s += sstride, d += dstride) {
            int x = alpha_row_vec<F, W, KEY0, KONST>(s, d, a, a0, w);
            for (; x < w; ++x) {
                const unsigned ax = KONST ? a0 : a[x];
                if (ax && (!KEY0 || s[x])) d[x] = blend<F, W>(s[x], d[x], ax);
            }
            if constexpr (!KONST) a += sstride;
        }
    }
};
template <class F, unsigned W, bool KEY0, bool KONST>
void alpha_rows(const uint16_t* s, uint16_t* d, const uint8_t* a, uint8_t a0, int w, int h, int sstride, int dstride)
{
    auf_stufe<Alpha_Rows<F, W, KEY0, KONST>>(s, d, a, a0, w, h, sstride, dstride);
}

// A glyph's coverage over the target: below 3 the target stays, from 240 the colour
// covers it, between them the alpha formula at weight 255 mixes the colour in.
typedef uint16_t v8h __attribute__((vector_size(16)));
typedef uint8_t v8b __attribute__((vector_size(8)));

// The lanes' new target pixels in res; false (res unset) where every lane keeps the
// target (coverage below 3), which most of a glyph's cell does.
template <class F, class VH, class VB>
__attribute__((always_inline)) inline bool glyph_mix(const VB& c8, const VH& dv, uint16_t colour, VH& res)
{
    const VB zeichnen = (VB)(c8 > 2);
    uint64_t teile[sizeof(VB) / 8];
    std::memcpy(teile, &zeichnen, sizeof teile);
    uint64_t irgendein = 0;
    for (uint64_t t : teile) irgendein |= t;
    if (!irgendein) return false;
    const VH av = __builtin_convertvector(c8, VH);
    const VH wa = 255 - av;
    const VH cv = VH{} + colour;
    const VH r8 = (((cv >> (F::RS - 3)) & 0xF8) * av >> 8) + (((dv >> (F::RS - 3)) & 0xF8) * wa >> 8);
    const VH g8 = (((cv >> (5 - F::GW)) & (F::GW == 2 ? 0xFC : 0xF8)) * av >> 8) +
                  (((dv >> (5 - F::GW)) & (F::GW == 2 ? 0xFC : 0xF8)) * wa >> 8);
    const VH b8 = (((cv << 3) & 0xF8) * av >> 8) + (((dv << 3) & 0xF8) * wa >> 8);
    const VH out = ((r8 >> 3) << F::RS) | ((g8 >> F::GW) << 5) | (b8 >> 3);
    const VH keep = (VH)(av < 3);
    const VH voll = (VH)(av >= 240);
    res = (dv & keep) | (cv & voll) | (out & ~(keep | voll));
    return true;
}

template <class F, class VH, class VB>
__attribute__((always_inline)) inline void glyph_lanes(const uint8_t* c, uint16_t* d, uint16_t colour)
{
    VB c8;
    VH dv, res;
    std::memcpy(&c8, c, sizeof c8);
    std::memcpy(&dv, d, sizeof dv);
    if (glyph_mix<F>(c8, dv, colour, res)) std::memcpy(d, &res, sizeof res);
}

// Rows go sixteen pixels, then eight, per step in the lanes above (the same products,
// so the same results). What is left of a row at least eight wide is one more step of
// eight ending at the row's end, mixed with the target as it was before the row: the
// pixels it shares with the step before come out the same. A row narrower than eight
// takes eight lanes too, when both rows reach eight pixels from the rectangle's left
// edge (platz): the lanes past the width count as coverage 0, and only the width's
// pixels are written. Otherwise such a row goes pixel by pixel.
template <class F> struct Glyph_Rows {
    template <int>
    __attribute__((always_inline)) static inline void rows(const uint8_t* c, uint16_t* d, uint16_t colour, int w, int h,
                                                           int sstride, int dstride, int platz)
    {
        if (w < 8 && platz < 8) {
            for (int y = 0; y < h; ++y, c += sstride, d += dstride)
                for (int x = 0; x < w; ++x) {
                    const uint8_t k = c[x];
                    if (k < 3) continue;
                    d[x] = k >= 240 ? colour : blend<F, 255>(colour, d[x], k);
                }
            return;
        }
        if (w < 8) {
            const v8b spalte = {0, 1, 2, 3, 4, 5, 6, 7};
            const v8b innen = (v8b)(spalte < static_cast<uint8_t>(w));
            for (int y = 0; y < h; ++y, c += sstride, d += dstride) {
                v8b c8;
                v8h dv, res;
                std::memcpy(&c8, c, sizeof c8);
                std::memcpy(&dv, d, sizeof dv);
                c8 &= innen;
                if (!glyph_mix<F>(c8, dv, colour, res)) continue;
                uint16_t px[8];
                std::memcpy(px, &res, sizeof px);
                int x = 0;
                if (w & 4) {
                    std::memcpy(d, px, 8);
                    x = 4;
                }
                if (w & 2) {
                    std::memcpy(d + x, px + x, 4);
                    x += 2;
                }
                if (w & 1) d[x] = px[x];
            }
            return;
        }
        for (int y = 0; y < h; ++y, c += sstride, d += dstride) {
            v8b c_rest;
            v8h d_rest, res;
            std::memcpy(&c_rest, c + w - 8, sizeof c_rest);
            std::memcpy(&d_rest, d + w - 8, sizeof d_rest);
            int x = 0;
            for (; x + 16 <= w; x += 16) glyph_lanes<F, v16u, v8u>(c + x, d + x, colour);
            if (x + 8 <= w) {
                glyph_lanes<F, v8h, v8b>(c + x, d + x, colour);
                x += 8;
            }
            if (x < w && glyph_mix<F>(c_rest, d_rest, colour, res)) std::memcpy(d + w - 8, &res, sizeof res);
        }
    }
};
template <class F>
void glyph_rows(const uint8_t* c, uint16_t* d, uint16_t colour, int w, int h, int sstride, int dstride, int platz)
{
    auf_stufe<Glyph_Rows<F>>(c, d, colour, w, h, sstride, dstride, platz);
}

template <class F> int glyph(BLIT_KERN_ARGS(uint8_t), uint16_t colour)
{
    glyph_rows<F>(src + static_cast<ptrdiff_t>(sy) * sstride + sx, dst + static_cast<ptrdiff_t>(ty) * dstride + tx,
                  colour, w, h, sstride, dstride, std::min(sstride - sx, dstride - tx));
    return 1;
}

template <class F, unsigned W, bool KEY0 = false> int alpha(BLIT_KERN_ARGS(uint16_t), const uint8_t* alpha)
{
    alpha_rows<F, W, KEY0, false>(src + static_cast<ptrdiff_t>(sy) * sstride + sx,
                                  dst + static_cast<ptrdiff_t>(ty) * dstride + tx,
                                  alpha + static_cast<ptrdiff_t>(sy) * sstride + sx, 0, w, h, sstride, dstride);
    return 1;
}
template <class F, unsigned W, bool KEY0> int konst_alpha(BLIT_KERN_ARGS(uint16_t), uint8_t a)
{
    if (a == 0) return 1; // nothing mixes in
    alpha_rows<F, W, KEY0, true>(src + static_cast<ptrdiff_t>(sy) * sstride + sx,
                                 dst + static_cast<ptrdiff_t>(ty) * dstride + tx, nullptr, a, w, h, sstride, dstride);
    return 1;
}
template <class F> int mask_alpha(BLIT_KERN_ARGS(uint16_t), const uint8_t* mask, const uint8_t* alpha)
{
    each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride, [&](uint16_t s, uint16_t d, size_t i) {
        unsigned a = alpha[i];
        return (a && mask_bit(mask, i)) ? blend<F, 255>(s, d, a) : d;
    });
    return 1;
}
template <class F> int dunkel(BLIT_KERN_ARGS(uint16_t), int level)
{
    const unsigned l = static_cast<unsigned>(level_0_128(level));
    each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride, [&](uint16_t s, uint16_t, size_t) {
        uint16_t out = darken<F>(s, l);
        return s ? not_zero(out) : uint16_t(0);
    });
    return 1;
}
template <class F> int key0_dunkel(BLIT_KERN_ARGS(uint16_t), int level)
{
    const unsigned l = static_cast<unsigned>(level_0_128(level));
    each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride,
         [&](uint16_t s, uint16_t d, size_t) { return s ? not_zero(darken<F>(s, l)) : d; });
    return 1;
}
template <class F> int mask_dunkel(BLIT_KERN_ARGS(uint16_t), int level, const uint8_t* mask)
{
    const unsigned l = static_cast<unsigned>(level_0_128(level));
    each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride,
         [&](uint16_t s, uint16_t d, size_t i) { return mask_bit(mask, i) ? not_zero(darken<F>(s, l)) : d; });
    return 1;
}

// Half size: rows 0, 2, 4, ... and in them columns 1, 3, 5, ... of the rectangle.
template <class Keep>
void half(BLIT_KERN_ARGS(uint16_t), Keep keep)
{
    const int tw = w / 2;
    uint16_t* d = dst + static_cast<ptrdiff_t>(ty) * dstride + tx;
    for (int y = 0; y < h; y += 2, d += dstride) {
        const size_t row = static_cast<size_t>(sy + y) * static_cast<size_t>(sstride) + static_cast<size_t>(sx);
        const uint16_t* s = src + row;
        for (int k = 0; k < tw; ++k) {
            const size_t j = static_cast<size_t>(2 * k + 1);
            if (keep(s[j], row + j)) d[k] = s[j];
        }
    }
}

// Key 0: N pixels a step, a source pixel 0 leaving the target. Copying a pixel twice
// gives what copying it once gives, so a row's last step ends at the row's end and goes
// over pixels already done; rows narrower than a step take the next narrower lanes.
template <int N> __attribute__((always_inline)) inline void key0_row(const uint16_t* s, uint16_t* d, int w)
{
    if constexpr (N >= 4) {
        typedef uint16_t V __attribute__((vector_size(2 * N)));
        if (w >= N) {
            auto step = [s, d](int x) {
                V sv, dv;
                std::memcpy(&sv, s + x, sizeof sv);
                std::memcpy(&dv, d + x, sizeof dv);
                const V res = (dv & (V)(sv == 0)) | sv;
                std::memcpy(d + x, &res, sizeof res);
            };
            int x = 0;
            for (; x + N <= w; x += N) step(x);
            if (x < w) step(w - N);
            return;
        }
        key0_row<N / 2>(s, d, w);
    } else {
        for (int x = 0; x < w; ++x)
            if (s[x]) d[x] = s[x];
    }
}
struct Key0_Rows {
    template <int N>
    __attribute__((always_inline)) static inline void rows(const uint16_t* s, uint16_t* d, int w, int h, int sstride,
                                                           int dstride)
    {
        for (int y = 0; y < h; ++y, s += sstride, d += dstride) key0_row<N>(s, d, w);
    }
};

// Whether the bytes a rectangle of source and one of target span share any.
bool ueberlappen(const void* s, int sstride, const void* d, int dstride, int w, int h)
{
    const auto a = reinterpret_cast<uintptr_t>(s), b = reinterpret_cast<uintptr_t>(d);
    const auto spanne = [w, h](int stride) { return (static_cast<uintptr_t>(h - 1) * stride + w) * 2; };
    return a < b + spanne(dstride) && b < a + spanne(sstride);
}

} // namespace

int Blit_Kern_Stufen() { return stufe_beste + 1; }
const char* Blit_Kern_Stufe_Name(int stufe) { return stufe >= 0 && stufe < STUFEN ? STUFE_NAME[stufe] : "?"; }
void Blit_Kern_Stufe_Setzen(int stufe) { stufe_jetzt = stufe >= 0 && stufe <= stufe_beste ? stufe : stufe_beste; }

int Blit_Copy16(BLIT_KERN_ARGS(uint16_t))
{
    const uint16_t* s = src + static_cast<ptrdiff_t>(sy) * sstride + sx;
    uint16_t* d = dst + static_cast<ptrdiff_t>(ty) * dstride + tx;
    const size_t bytes = static_cast<size_t>(w) * 2;
    for (int y = 0; y < h; ++y, s += sstride, d += dstride) Blit_Copy_Bytes(d, s, bytes);
    return 1;
}

int Blit_Copy8(const uint8_t* src, int sx, int sy, int w, int h, int sstride, uint8_t* dst, int tx, int ty,
               int dstride)
{
    const uint8_t* s = src + static_cast<ptrdiff_t>(sy) * sstride + sx;
    uint8_t* d = dst + static_cast<ptrdiff_t>(ty) * dstride + tx;
    for (int y = 0; y < h; ++y, s += sstride, d += dstride) Blit_Copy_Bytes(d, s, static_cast<size_t>(w));
    return 1;
}

int Blit_Copy16_Simple(BLIT_KERN_ARGS(uint16_t))
{
    each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride, [](uint16_t s, uint16_t, size_t) { return s; });
    return 1;
}

int Blit_Copy16_Block(BLIT_KERN_ARGS(uint16_t)) { return Blit_Copy16(src, sx, sy, w, h, sstride, dst, tx, ty, dstride); }

int Blit_Copy16_Key0(BLIT_KERN_ARGS(uint16_t))
{
    if (w <= 0 || h <= 0) return 1;
    const uint16_t* s = src + static_cast<ptrdiff_t>(sy) * sstride + sx;
    uint16_t* d = dst + static_cast<ptrdiff_t>(ty) * dstride + tx;
    if (ueberlappen(s, sstride, d, dstride, w, h)) {
        // A picture over itself: pixel by pixel in order, as the steps would not be.
        each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride,
             [](uint16_t sp, uint16_t dp, size_t) { return sp ? sp : dp; });
        return 1;
    }
    auf_stufe<Key0_Rows>(s, d, w, h, sstride, dstride);
    return 1;
}

int Blit_Copy16_Key_Farbe(BLIT_KERN_ARGS(uint16_t), uint16_t key)
{
    each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride,
         [key](uint16_t s, uint16_t d, size_t) { return s != key ? s : d; });
    return 1;
}

int Blit_Copy16_Key(BLIT_KERN_ARGS(uint16_t), uint16_t key)
{
    return Blit_Copy16_Key_Farbe(src, sx, sy, w, h, sstride, dst, tx, ty, dstride, key);
}

int Blit_Copy16_Mask(BLIT_KERN_ARGS(uint16_t), const uint8_t* mask)
{
    each(src, sx, sy, w, h, sstride, dst, tx, ty, dstride,
         [mask](uint16_t s, uint16_t d, size_t i) { return mask_bit(mask, i) ? s : d; });
    return 1;
}

int Blit_Copy16_Half_Key0(BLIT_KERN_ARGS(uint16_t))
{
    half(src, sx, sy, w, h, sstride, dst, tx, ty, dstride, [](uint16_t s, size_t) { return s != 0; });
    return 1;
}

int Blit_Copy16_Half_Mask(BLIT_KERN_ARGS(uint16_t), const uint8_t* mask)
{
    half(src, sx, sy, w, h, sstride, dst, tx, ty, dstride, [mask](uint16_t, size_t i) { return mask_bit(mask, i); });
    return 1;
}

#define KERN_PASS src, sx, sy, w, h, sstride, dst, tx, ty, dstride

int Blit_Tint555(BLIT_KERN_ARGS(uint16_t), uint16_t colour, int level) { return tint<F555>(KERN_PASS, colour, level); }
int Blit_Tint565(BLIT_KERN_ARGS(uint16_t), uint16_t colour, int level) { return tint<F565>(KERN_PASS, colour, level); }
int Blit_Mask_Tint555(BLIT_KERN_ARGS(uint16_t), uint16_t colour, int level, const uint8_t* mask)
{
    return mask_tint<F555>(KERN_PASS, colour, level, mask);
}
int Blit_Mask_Tint565(BLIT_KERN_ARGS(uint16_t), uint16_t colour, int level, const uint8_t* mask)
{
    return mask_tint<F565>(KERN_PASS, colour, level, mask);
}
int Blit_Key_Tint555(BLIT_KERN_ARGS(uint16_t), uint16_t key, uint16_t colour, int level)
{
    return key_tint<F555>(KERN_PASS, key, colour, level);
}
int Blit_Key_Tint565(BLIT_KERN_ARGS(uint16_t), uint16_t key, uint16_t colour, int level)
{
    return key_tint<F565>(KERN_PASS, key, colour, level);
}
int Blit_Grau555(BLIT_KERN_ARGS(uint16_t)) { return grau<F555>(KERN_PASS); }
int Blit_Grau565(BLIT_KERN_ARGS(uint16_t)) { return grau<F565>(KERN_PASS); }
int Blit_Mask_Grau555(BLIT_KERN_ARGS(uint16_t), const uint8_t* mask) { return mask_grau<F555>(KERN_PASS, mask); }
int Blit_Mask_Grau565(BLIT_KERN_ARGS(uint16_t), const uint8_t* mask) { return mask_grau<F565>(KERN_PASS, mask); }
int Blit_Key_Grau555(BLIT_KERN_ARGS(uint16_t), uint16_t key) { return key_grau<F555>(KERN_PASS, key); }
int Blit_Key_Grau565(BLIT_KERN_ARGS(uint16_t), uint16_t key) { return key_grau<F565>(KERN_PASS, key); }
int Blit_Alpha555(BLIT_KERN_ARGS(uint16_t), const uint8_t* a) { return alpha<F555, 255>(KERN_PASS, a); }
int Blit_Alpha565(BLIT_KERN_ARGS(uint16_t), const uint8_t* a) { return alpha<F565, 255>(KERN_PASS, a); }
int Blit_Mask_Alpha555(BLIT_KERN_ARGS(uint16_t), const uint8_t* mask, const uint8_t* a)
{
    return mask_alpha<F555>(KERN_PASS, mask, a);
}
int Blit_Mask_Alpha565(BLIT_KERN_ARGS(uint16_t), const uint8_t* mask, const uint8_t* a)
{
    return mask_alpha<F565>(KERN_PASS, mask, a);
}
// The key is handed over but never tested: the alpha plane alone decides.
int Blit_Key_Alpha555(BLIT_KERN_ARGS(uint16_t), uint16_t, const uint8_t* a) { return alpha<F555, 256>(KERN_PASS, a); }
int Blit_Key_Alpha565(BLIT_KERN_ARGS(uint16_t), uint16_t, const uint8_t* a) { return alpha<F565, 256>(KERN_PASS, a); }
int Blit_Konst_Alpha555(BLIT_KERN_ARGS(uint16_t), uint8_t a) { return konst_alpha<F555, 255, false>(KERN_PASS, a); }
int Blit_Konst_Alpha565(BLIT_KERN_ARGS(uint16_t), uint8_t a) { return konst_alpha<F565, 255, false>(KERN_PASS, a); }
int Blit_Key0_Alpha555(BLIT_KERN_ARGS(uint16_t), const uint8_t* a) { return alpha<F555, 256, true>(KERN_PASS, a); }
int Blit_Key0_Alpha565(BLIT_KERN_ARGS(uint16_t), const uint8_t* a) { return alpha<F565, 256, true>(KERN_PASS, a); }
int Blit_Key0_Konst_Alpha555(BLIT_KERN_ARGS(uint16_t), uint8_t a) { return konst_alpha<F555, 256, true>(KERN_PASS, a); }
int Blit_Key0_Konst_Alpha565(BLIT_KERN_ARGS(uint16_t), uint8_t a) { return konst_alpha<F565, 256, true>(KERN_PASS, a); }
int Blit_Glyph555(BLIT_KERN_ARGS(uint8_t), uint16_t colour) { return glyph<F555>(KERN_PASS, colour); }
int Blit_Glyph565(BLIT_KERN_ARGS(uint8_t), uint16_t colour) { return glyph<F565>(KERN_PASS, colour); }
int Blit_Dunkel555(BLIT_KERN_ARGS(uint16_t), int level) { return dunkel<F555>(KERN_PASS, level); }
int Blit_Dunkel565(BLIT_KERN_ARGS(uint16_t), int level) { return dunkel<F565>(KERN_PASS, level); }
int Blit_Key0_Dunkel555(BLIT_KERN_ARGS(uint16_t), int level) { return key0_dunkel<F555>(KERN_PASS, level); }
int Blit_Key0_Dunkel565(BLIT_KERN_ARGS(uint16_t), int level) { return key0_dunkel<F565>(KERN_PASS, level); }
int Blit_Mask_Dunkel555(BLIT_KERN_ARGS(uint16_t), int level, const uint8_t* mask)
{
    return mask_dunkel<F555>(KERN_PASS, level, mask);
}
int Blit_Mask_Dunkel565(BLIT_KERN_ARGS(uint16_t), int level, const uint8_t* mask)
{
    return mask_dunkel<F565>(KERN_PASS, level, mask);
}

void Blit_Ebenen_Aus_565(const uint16_t* p, uint8_t* r, uint8_t* g, uint8_t* b, int count)
{
    for (int i = 0; i < count; ++i) {
        r[i] = static_cast<uint8_t>((p[i] & 0xF800) >> 8);
        g[i] = static_cast<uint8_t>((p[i] & 0x07E0) >> 3);
        b[i] = static_cast<uint8_t>((p[i] & 0x1F) << 3);
    }
}
void Blit_Ebenen_Aus_555(const uint16_t* p, uint8_t* r, uint8_t* g, uint8_t* b, int count)
{
    for (int i = 0; i < count; ++i) {
        r[i] = static_cast<uint8_t>((p[i] & 0x7C00) >> 7);
        g[i] = static_cast<uint8_t>((p[i] & 0x03E0) >> 2);
        b[i] = static_cast<uint8_t>((p[i] & 0x1F) << 3);
    }
}
void Blit_Ebenen_Zu_565(uint16_t* p, const uint8_t* r, const uint8_t* g, const uint8_t* b, int count)
{
    for (int i = 0; i < count; ++i)
        p[i] = static_cast<uint16_t>(((r[i] << 8) & 0xF800) | ((g[i] << 3) & 0x07E0) | (b[i] >> 3));
}
void Blit_Ebenen_Zu_555(uint16_t* p, const uint8_t* r, const uint8_t* g, const uint8_t* b, int count)
{
    for (int i = 0; i < count; ++i)
        p[i] = static_cast<uint16_t>(((r[i] << 7) & 0x7C00) | ((g[i] << 2) & 0x03E0) | (b[i] >> 3));
}

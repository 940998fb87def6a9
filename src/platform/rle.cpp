#include "platform/rle.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

void put_u32(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

uint32_t get_u32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Runs are short (the players file averages 16 bytes a run): a library call per
// run would cost more than the bytes. These move at most 125 bytes in fixed-size
// pieces the compiler keeps in registers, the last piece overlapping the one before,
// so exactly the n bytes are read and written.
inline void kurz_kopieren(unsigned char* d, const unsigned char* s, unsigned n)
{
    if (n >= 16) {
        for (unsigned i = 0; i + 16 < n; i += 16) std::memcpy(d + i, s + i, 16);
        std::memcpy(d + n - 16, s + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(d, s, 8);
        std::memcpy(d + n - 8, s + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(d, s, 4);
        std::memcpy(d + n - 4, s + n - 4, 4);
    } else {
        d[0] = s[0];
        d[n / 2] = s[n / 2];
        d[n - 1] = s[n - 1];
    }
}

inline void kurz_fuellen(unsigned char* d, unsigned char b, unsigned n)
{
    if (n >= 16) {
        unsigned char v[16];
        std::memset(v, b, sizeof v);
        for (unsigned i = 0; i + 16 < n; i += 16) std::memcpy(d + i, v, 16);
        std::memcpy(d + n - 16, v, 16);
    } else if (n >= 8) {
        const uint64_t v = 0x0101010101010101ull * b;
        std::memcpy(d, &v, 8);
        std::memcpy(d + n - 8, &v, 8);
    } else if (n >= 4) {
        const uint32_t v = 0x01010101u * b;
        std::memcpy(d, &v, 4);
        std::memcpy(d + n - 4, &v, 4);
    } else {
        d[0] = b;
        d[n / 2] = b;
        d[n - 1] = b;
    }
}

} // namespace

namespace {

static_assert(std::endian::native == std::endian::little, "the scans read byte k of a word as the k-th byte");

constexpr uint64_t EINSEN = 0x0101010101010101ull;
constexpr uint64_t HOCHBITS = 0x8080808080808080ull;

inline uint64_t wort(const unsigned char* p)
{
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

#if defined(__SSE2__)
// Sixteen places at a time: bit k of a mask speaks of the place p + k.
inline __m128i sechzehn(const unsigned char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

inline unsigned maske(__m128i gleich) { return static_cast<unsigned>(_mm_movemask_epi8(gleich)); }

// Bit k: three equal bytes begin at p + k. Reads p[0..17].
inline unsigned dreier_maske(const unsigned char* p)
{
    const __m128i a = sechzehn(p), b = sechzehn(p + 1), c = sechzehn(p + 2);
    return maske(_mm_and_si128(_mm_cmpeq_epi8(a, b), _mm_cmpeq_epi8(b, c)));
}

// True when p[0..125) all equal the byte of muster: a whole fill run. The last piece
// overlaps the one before.
inline bool volle_fuellung(const unsigned char* p, __m128i muster)
{
    __m128i alle = _mm_cmpeq_epi8(sechzehn(p), muster);
    for (int q = 16; q < 112; q += 16) alle = _mm_and_si128(alle, _mm_cmpeq_epi8(sechzehn(p + q), muster));
    alle = _mm_and_si128(alle, _mm_cmpeq_epi8(sechzehn(p + RLE_MAX_RUN - 16), muster));
    return maske(alle) == 0xFFFFu;
}
#endif

// The bytes from i on that equal s[i], counted up to at most bis (exclusive); the
// bytes before j are known to be equal to it.
inline uint32_t gleiche_bis(const unsigned char* s, uint32_t i, uint32_t j, uint32_t bis)
{
#if defined(__SSE2__)
    const __m128i muster16 = _mm_set1_epi8(static_cast<char>(s[i]));
    for (; j + 16 <= bis; j += 16)
        if (const unsigned anders = ~maske(_mm_cmpeq_epi8(sechzehn(s + j), muster16)) & 0xFFFFu)
            return j + static_cast<uint32_t>(std::countr_zero(anders)) - i;
#endif
    const uint64_t muster = EINSEN * s[i];
    for (; j + 8 <= bis; j += 8)
        if (const uint64_t x = wort(s + j) ^ muster) return j + static_cast<uint32_t>(std::countr_zero(x) >> 3) - i;
    while (j < bis && s[j] == s[i]) ++j;
    return j - i;
}

// The first j in [i, bis) at which three equal bytes begin (j + 2 < n), or bis. Eight
// places at a time: a zero byte k of (a ^ b) | (b ^ c) marks three equal bytes at j + k,
// and the lowest marked byte of the zero-byte test is always a true one.
inline uint32_t dreier_ab(const unsigned char* s, uint32_t i, uint32_t bis, uint32_t n)
{
    const uint32_t grenze = bis < n - 2 ? bis : n - 2;
    uint32_t j = i;
#if defined(__SSE2__)
    for (; j + 16 <= grenze; j += 16)
        if (const unsigned m = dreier_maske(s + j)) return j + static_cast<uint32_t>(std::countr_zero(m));
#endif
    for (; j + 8 <= grenze; j += 8) {
        const uint64_t a = wort(s + j), b = wort(s + j + 1), c = wort(s + j + 2);
        const uint64_t t = (a ^ b) | (b ^ c);
        if (const uint64_t null = (t - EINSEN) & ~t & HOCHBITS)
            return j + static_cast<uint32_t>(std::countr_zero(null) >> 3);
    }
    for (; j < grenze; ++j)
        if (s[j] == s[j + 1] && s[j] == s[j + 2]) return j;
    return bis;
}

// Three or more equal bytes make a fill run of up to 125; everything else goes into
// literal runs of up to 125 that end where three equal bytes begin. A literal run never
// takes the last byte: it stands alone unless a fill run ends on it. Where a run begins
// and what it holds depends only on the bytes from its start on and on n, so packing
// may start at any place where a run of the whole block's packing begins.
struct Stand {
    uint32_t i, out;
};

// The raw bytes one run of a packed block stands for, and the bytes it takes there.
inline uint32_t lauf_roh(unsigned char control) { return control & 0x7Fu; }
inline uint32_t lauf_gepackt(unsigned char control) { return control & 0x80u ? 1 + (control & 0x7Fu) : 2; }

// The marks of a block being packed, written in order as its runs are laid down; grenze
// is the raw place of the next mark (past every place when none is left to write).
struct Marken_Schreiber {
    RLE_Marke* marken;
    uint32_t anzahl, k = 0, grenze = 0;

    Marken_Schreiber(RLE_Marke* m, uint32_t a) : marken(m), anzahl(a) { weiter(); }
    void weiter() { grenze = k < anzahl ? k * RLE_MARKE : UINT32_MAX; }
    // A run begins at raw place roh, at place pos of the block.
    void lauf(uint32_t roh, uint32_t pos)
    {
        for (; k < anzahl && k * RLE_MARKE <= roh; ++k) marken[k] = {roh, pos};
        weiter();
    }
    // The runs of the block from pos to bis, beginning at raw place roh, lie there already.
    void gelegt(const unsigned char* block, uint32_t roh, uint32_t pos, uint32_t bis)
    {
        for (; pos < bis; pos += lauf_gepackt(block[pos])) {
            if (roh >= grenze) lauf(roh, pos);
            roh += lauf_roh(block[pos]);
        }
    }
    // The runs of the old block from raw place von (at place alt_pos) up to raw place bis
    // were taken over to place pos: the old marks among them come along, moved.
    void uebernommen(const RLE_Marke* alt, uint32_t alt_anzahl, uint32_t von, uint32_t alt_pos, uint32_t bis, uint32_t pos)
    {
        lauf(von, pos);
        for (; k < anzahl && k < alt_anzahl && alt[k].roh < bis; ++k) marken[k] = {alt[k].roh, alt[k].gepackt - alt_pos + pos};
        weiter();
    }
};

// Packs the runs that begin at i and after into dst from out on, until a run ends at or
// beyond stop; gives the place reached in the source and in the destination. A whole
// block (BIS_STOP false) leaves the test of stop out of the loops; a part of a block is
// packed with the marks of its runs.
template <bool BIS_STOP>
Stand laeufe_packen(const unsigned char* src, uint32_t n, uint32_t i, uint32_t stop, unsigned char* dst, uint32_t out,
                    Marken_Schreiber* marken = nullptr)
{
#if defined(__SSE2__)
    // Most runs are short, so the cost lies in telling where each one ends. Masks of
    // the next 64 places (equal to the next byte; three equal bytes begin here) are
    // made once and each run's end is read off them. The 16 bytes behind a run's
    // control byte are copied before its kind is known: a fill run keeps the first of
    // them, a literal run as many as it takes, and the runs after it overwrite the
    // rest. That stays inside the block while 1024 bytes are left, which pack into
    // more than 16 bytes whatever they hold.
    if (n >= 1024) {
        uint32_t w = 0;
        uint64_t gleich = 0, drei = 0;
        bool neu = true;
        while (i + 1024 <= n && (!BIS_STOP || i < stop)) {
            if (neu) {
                w = i;
                gleich = 0;
                drei = 0;
                for (uint32_t q = 0; q < 4; ++q) {
                    const unsigned char* p = src + w + 16 * q;
                    const __m128i x = sechzehn(p), y = sechzehn(p + 1), z = sechzehn(p + 2);
                    const __m128i xy = _mm_cmpeq_epi8(x, y);
                    gleich |= static_cast<uint64_t>(maske(xy)) << (16 * q);
                    drei |= static_cast<uint64_t>(maske(_mm_and_si128(xy, _mm_cmpeq_epi8(y, z)))) << (16 * q);
                }
            }
            if (BIS_STOP && i >= marken->grenze) marken->lauf(i, out);
            const uint32_t k = i - w;
            const uint64_t ab = drei >> k;
            const bool fuellen = ab & 1;
            const uint32_t gleiche = static_cast<uint32_t>(std::countr_zero(~(gleich >> k)));
            uint32_t laenge = fuellen ? gleiche + 1 : static_cast<uint32_t>(std::countr_zero(ab >> 1)) + 1;
            if (laenge > 64 - k) {
                // The run goes on beyond the masks.
                if (fuellen) {
                    laenge = gleiche_bis(src, i, w + 65, i + RLE_MAX_RUN);
                } else {
                    laenge = dreier_ab(src, w + 64, i + RLE_MAX_RUN, n) - i;
                }
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + out + 1), sechzehn(src + i));
            if (!fuellen && laenge > 16) kurz_kopieren(dst + out + 17, src + i + 16, laenge - 16);
            dst[out] = static_cast<unsigned char>(fuellen ? laenge : 0x80 + laenge);
            out += fuellen ? 2 : 1 + laenge;
            i += laenge;
            if (fuellen && laenge == RLE_MAX_RUN) {
                // Long stretches of one byte (unused records) go by whole runs.
                const unsigned char b = src[i - 1];
                const __m128i muster = _mm_set1_epi8(static_cast<char>(b));
                while (i + 1024 <= n && volle_fuellung(src + i, muster)) {
                    if (BIS_STOP && i >= marken->grenze) marken->lauf(i, out);
                    dst[out] = RLE_MAX_RUN;
                    dst[out + 1] = b;
                    out += 2;
                    i += RLE_MAX_RUN;
                }
            }
            neu = i - w >= 64;
        }
    }
#endif
    while (i < n && (!BIS_STOP || i < stop)) {
        if (BIS_STOP && i >= marken->grenze) marken->lauf(i, out);
        uint32_t control = out++;
        if (i + 2 < n && src[i] == src[i + 1] && src[i] == src[i + 2]) {
            const uint32_t bis = n - i > RLE_MAX_RUN ? i + RLE_MAX_RUN : n;
            const uint32_t count = gleiche_bis(src, i, i + 1, bis);
            dst[control] = static_cast<unsigned char>(count);
            dst[out++] = src[i];
            i += count;
        } else {
            dst[out++] = src[i++];
            uint32_t count = 1;
            if (i < n - 1) {
                const uint32_t bis = n - 1 - i > RLE_MAX_RUN - 1 ? i + RLE_MAX_RUN - 1 : n - 1;
                const uint32_t j = dreier_ab(src, i, bis, n);
                if (j > i) kurz_kopieren(dst + out, src + i, j - i);
                out += j - i;
                count += j - i;
                i = j;
            }
            dst[control] = static_cast<unsigned char>(0x80 + count);
        }
    }
    return {i, out};
}

uint32_t abschliessen(unsigned char* dst, uint32_t n, uint32_t out)
{
    dst[out++] = 0;
    put_u32(dst, n);
    put_u32(dst + 4, out);
    return out;
}

// The first place from i on where a and b differ, or n.
uint32_t erster_unterschied(const unsigned char* a, const unsigned char* b, uint32_t i, uint32_t n)
{
#if defined(__SSE2__)
    for (; i + 64 <= n; i += 64) {
        __m128i gleich = _mm_cmpeq_epi8(sechzehn(a + i), sechzehn(b + i));
        for (uint32_t q = 16; q < 64; q += 16) gleich = _mm_and_si128(gleich, _mm_cmpeq_epi8(sechzehn(a + i + q), sechzehn(b + i + q)));
        if (maske(gleich) != 0xFFFFu) break;
    }
    for (; i + 16 <= n; i += 16)
        if (const unsigned anders = ~maske(_mm_cmpeq_epi8(sechzehn(a + i), sechzehn(b + i))) & 0xFFFFu)
            return i + static_cast<uint32_t>(std::countr_zero(anders));
#endif
    for (; i < n; ++i)
        if (a[i] != b[i]) return i;
    return n;
}

// The first place from d on where a and b agree in STILL bytes in a row (counted in
// pieces of 32), or n: the end of a stretch of changes.
constexpr uint32_t STILL = 64;
uint32_t ruhe_ab(const unsigned char* a, const unsigned char* b, uint32_t d, uint32_t n)
{
    uint32_t ruhig = d;
    for (uint32_t p = d; p + 32 <= n; p += 32) {
#if defined(__SSE2__)
        const bool gleich = maske(_mm_and_si128(_mm_cmpeq_epi8(sechzehn(a + p), sechzehn(b + p)),
                                                _mm_cmpeq_epi8(sechzehn(a + p + 16), sechzehn(b + p + 16)))) == 0xFFFFu;
#else
        const bool gleich = std::memcmp(a + p, b + p, 32) == 0;
#endif
        if (!gleich) {
            ruhig = p + 32;
        } else if (p + 32 - ruhig >= STILL) {
            return ruhig;
        }
    }
    return n;
}

} // namespace

uint32_t Util_RLE_Pack(const void* source, void* destination, uint32_t n)
{
    unsigned char* dst = static_cast<unsigned char*>(destination);
    const Stand s = laeufe_packen<false>(static_cast<const unsigned char*>(source), n, 0, n, dst, RLE_HEADER);
    return abschliessen(dst, n, s.out);
}

void Util_RLE_Marken(const void* block, uint32_t n, RLE_Marke* marken)
{
    const unsigned char* b = static_cast<const unsigned char*>(block);
    const uint32_t anzahl = static_cast<uint32_t>(Util_RLE_Marken_Anzahl(n));
    uint32_t k = 0, roh = 0, pos = RLE_HEADER;
    while (roh < n) {
        for (; k < anzahl && k * RLE_MARKE <= roh; ++k) marken[k] = {roh, pos};
        roh += lauf_roh(b[pos]);
        pos += lauf_gepackt(b[pos]);
    }
    for (; k < anzahl; ++k) marken[k] = {n, pos};
}

namespace {

// The last run of the old block that begins at or before raw place bis, as its marks tell
// (bis lies inside the block; the first run begins at 0).
inline RLE_Marke marke_bis(const RLE_Marke* alt, uint32_t bis)
{
    uint32_t k = bis / RLE_MARKE;
    while (alt[k].roh > bis) --k;
    return alt[k];
}

} // namespace

// A run of the earlier packing is taken over when the bytes its decision rests on are
// unchanged: its own bytes and the two after it (a literal run ends where three equal
// bytes begin), all before the end of the shorter block unless both end alike. Where a
// change lies, runs are packed afresh until one begins where a run of the earlier
// packing began; from there its runs are taken over again. The bytes packed afresh hold
// every change, so copying them brings the kept bytes up to date.
uint32_t Util_RLE_Repack(unsigned char* old_source, uint32_t old_n, const void* old_block, const void* source, void* destination,
                         uint32_t n, const RLE_Marke* old_marks, RLE_Marke* new_marks)
{
    unsigned char* alt = old_source;
    const unsigned char* alt_block = static_cast<const unsigned char*>(old_block);
    const unsigned char* src = static_cast<const unsigned char*>(source);
    unsigned char* dst = static_cast<unsigned char*>(destination);
    const uint32_t gemeinsam = old_n < n ? old_n : n;
    const uint32_t alt_anzahl = static_cast<uint32_t>(Util_RLE_Marken_Anzahl(old_n));
    const bool mit_marken = old_marks != nullptr, marken_schreiben = new_marks != nullptr;
    Marken_Schreiber marken(new_marks, marken_schreiben ? static_cast<uint32_t>(Util_RLE_Marken_Anzahl(n)) : 0);
    // The end byte of the old block, where its runs stop.
    const uint32_t alt_ende = get_u32(alt_block + 4) - 1;
    uint32_t i = 0, out = RLE_HEADER;
    // The earlier run that begins at or after i (or the end of the earlier block): its raw
    // start and its place in the old block.
    uint32_t ai = 0, ao = RLE_HEADER;
    while (i < n) {
        uint32_t stop = ai > i ? ai : n;
        if (ai == i && ai < old_n) {
            const uint32_t d = erster_unterschied(alt, src, i, gemeinsam);
            const bool bis_zum_ende = d == n && old_n == n;
            const uint32_t von = ao;
            if (bis_zum_ende) {
                ai = old_n;
                ao = alt_ende;
            } else {
                // The runs that end well before the change are passed over by the marks.
                if (mit_marken && d >= 3) {
                    const RLE_Marke m = marke_bis(old_marks, d - 3);
                    if (m.roh > ai) {
                        ai = m.roh;
                        ao = m.gepackt;
                    }
                }
                while (ai < old_n) {
                    const unsigned char c = alt_block[ao];
                    if (static_cast<uint64_t>(ai) + lauf_roh(c) + 2 >= d) break;
                    ai += lauf_roh(c);
                    ao += lauf_gepackt(c);
                }
            }
            std::memcpy(dst + out, alt_block + von, ao - von);
            if (marken_schreiben && mit_marken) marken.uebernommen(old_marks, alt_anzahl, i, von, ai, out);
            else if (marken_schreiben) marken.gelegt(dst, i, out, out + (ao - von));
            out += ao - von;
            i = ai;
            if (i == n) break;
            // Changes close together are packed afresh in one go, up to where the bytes
            // stay unchanged long enough for the runs to meet the earlier ones again.
            stop = d < gemeinsam ? ruhe_ab(alt, src, d, gemeinsam) : n;
            if (stop <= i) stop = i + 1;
        }
        const Stand s = laeufe_packen<true>(src, n, i, stop, dst, out, &marken);
        std::memcpy(alt + i, src + i, s.i - i);
        i = s.i;
        out = s.out;
        if (ai < i && ai < old_n) {
            if (i >= old_n) {
                ai = old_n;
                ao = alt_ende;
            } else if (mit_marken) {
                const RLE_Marke m = marke_bis(old_marks, i);
                if (m.roh > ai) {
                    ai = m.roh;
                    ao = m.gepackt;
                }
            }
        }
        while (ai < i && ai < old_n) {
            const unsigned char c = alt_block[ao];
            ai += lauf_roh(c);
            ao += lauf_gepackt(c);
        }
    }
    if (marken_schreiben) marken.lauf(n, out);
    return abschliessen(dst, n, out);
}

int64_t Util_RLE_Raw_Length(const void* block, size_t block_length)
{
    if (!block || block_length < RLE_HEADER) return -1;
    return get_u32(static_cast<const unsigned char*>(block));
}

int64_t Util_RLE_Unpack(const void* block, size_t block_length, void* destination, size_t capacity)
{
    if (!block || block_length < RLE_HEADER) return -1;
    const unsigned char* in = static_cast<const unsigned char*>(block);
    unsigned char* dst = static_cast<unsigned char*>(destination);
    uint64_t packed = get_u32(in + 4);
    if (packed < RLE_HEADER || packed > block_length) return -1;
    uint64_t pos = RLE_HEADER;
    uint64_t total = 0;
    while (pos < packed) {
        unsigned c = in[pos];
        unsigned count = c & 0x7F;
        if (count == 0) break;
        if (c & 0x80) {
            if (pos + 1 + count > packed || total + count > capacity) return -1;
            kurz_kopieren(dst + total, in + pos + 1, count);
            pos += 1 + count;
        } else {
            if (pos + 2 > packed || total + count > capacity) return -1;
            kurz_fuellen(dst + total, in[pos + 1], count);
            pos += 2;
        }
        total += count;
    }
    return static_cast<int64_t>(total);
}

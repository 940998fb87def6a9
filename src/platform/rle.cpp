#include "platform/rle.h"

#include <bit>
#include <cstring>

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

// The bytes from i on that equal s[i], counted up to at most bis (exclusive).
inline uint32_t gleiche_bis(const unsigned char* s, uint32_t i, uint32_t bis)
{
    const uint64_t muster = EINSEN * s[i];
    uint32_t j = i + 1;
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

} // namespace

// Three or more equal bytes make a fill run of up to 125; everything else goes into
// literal runs of up to 125 that end where three equal bytes begin. A literal run never
// takes the last byte: it stands alone unless a fill run ends on it.
uint32_t Util_RLE_Pack(const void* source, void* destination, uint32_t n)
{
    const unsigned char* src = static_cast<const unsigned char*>(source);
    unsigned char* dst = static_cast<unsigned char*>(destination);
    uint32_t out = RLE_HEADER;
    uint32_t i = 0;
    while (i < n) {
        uint32_t control = out++;
        if (i + 2 < n && src[i] == src[i + 1] && src[i] == src[i + 2]) {
            const uint32_t bis = n - i > RLE_MAX_RUN ? i + RLE_MAX_RUN : n;
            const uint32_t count = gleiche_bis(src, i, bis);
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
    dst[out++] = 0;
    put_u32(dst, n);
    put_u32(dst + 4, out);
    return out;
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

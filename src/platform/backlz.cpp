#include "platform/backlz.h"

#include <algorithm>
#include <iterator>
#include <cstring>

namespace {

// Match finder: chains of scanned positions by the bytes a match starts with (the
// byte at the position and those below it), one by two bytes for the short matches
// allowed right after a match, one by three bytes for all others. A chain runs from
// the nearest position upward, so the first of equally long matches is the nearest.
constexpr int HASH_SIZE = 1 << 16;
constexpr int RING = 2048; // > window: a live chain link is never overwritten
struct Chains {
    int32_t head[HASH_SIZE];
    int32_t prev[RING];
};
Chains chain2, chain3;

inline int key2(const uint8_t* in, size_t j) { return (in[j] << 8) | in[j - 1]; }
// Different triples may share a chain; the comparison sorts them out.
inline int key3(const uint8_t* in, size_t j) { return (((in[j] << 8) | in[j - 1]) ^ (in[j - 2] * 0x9E5)) & (HASH_SIZE - 1); }

inline void link(Chains& c, int key, size_t j)
{
    c.prev[j & (RING - 1)] = c.head[key];
    c.head[key] = static_cast<int32_t>(j);
}

inline void insert(const uint8_t* in, size_t j)
{
    if (j >= 1) link(chain2, key2(in, j), j); // no byte below: no match can start here
    if (j >= 2) link(chain3, key3(in, j), j);
}

// Writes packed bytes downward from the top of the work area; `full` once the
// packed data would be as long as the input.
struct Down_Writer {
    uint8_t* area;
    size_t size;
    size_t used = 0;
    bool full = false;

    size_t put(uint8_t b)
    {
        if (used >= size) {
            full = true;
            return 0;
        }
        ++used;
        area[size - used] = b;
        return size - used;
    }
};

void write_header(uint8_t* dst, uint32_t t, uint32_t r, uint32_t p)
{
    const Compress_BackLZ_Header h{t, r, p};
    std::memcpy(dst, &h, sizeof h);
}

} // namespace

size_t Compress_BackLZ_Pack(const void* source, void* destination, size_t length, size_t capacity)
{
    if ((!source && length) || !destination || length > UINT32_MAX) return 0;
    if (capacity < length + COMPRESS_BACKLZ_HEADER) return 0;
    const uint8_t* in = static_cast<const uint8_t*>(source);
    uint8_t* dst = static_cast<uint8_t*>(destination);

    std::fill(std::begin(chain2.head), std::end(chain2.head), -1);
    std::fill(std::begin(chain3.head), std::end(chain3.head), -1);
    Down_Writer w{dst + COMPRESS_BACKLZ_HEADER, length};
    size_t tail = 0;
    bool in_tail = true;
    bool after_match = false;
    size_t run_control = 0; // slot of the open run's control byte
    int run_length = 0;     // 0: no run open
    auto close_run = [&] {
        if (run_length > 0) w.area[run_control] = static_cast<uint8_t>(0x80 | (run_length - 1));
        run_length = 0;
    };

    // Positions are counted from the start; the scan runs from the last byte down,
    // and i is the number of bytes still pending.
    size_t i = length;
    while (i > 0 && !w.full) {
        const size_t pos = i - 1;
        const size_t min_length = after_match ? 2 : 3;
        size_t best = 0, best_distance = 0;
        if (i >= min_length) {
            const size_t limit = std::min<size_t>(BACKLZ_MAX_MATCH, i);
            const Chains& c = min_length == 2 ? chain2 : chain3;
            const int key = min_length == 2 ? key2(in, pos) : key3(in, pos);
            for (int32_t j = c.head[key]; j >= 0 && size_t(j) - pos <= BACKLZ_WINDOW; j = c.prev[j & (RING - 1)]) {
                // A candidate that differs at the byte just past the best match so far
                // cannot beat it.
                if (best > 0 && in[pos - best] != in[size_t(j) - best]) continue;
                size_t n = 0;
                while (n < limit && in[pos - n] == in[size_t(j) - n]) ++n;
                if (n > best) {
                    best = n;
                    best_distance = size_t(j) - pos;
                    if (n == limit) break;
                }
            }
        }
        if (best >= min_length) {
            in_tail = false;
            close_run();
            const size_t offset = best_distance - 1;
            w.put(static_cast<uint8_t>(((offset & 3) << 5) | (best - 2)));
            w.put(static_cast<uint8_t>(offset >> 2));
            for (size_t k = 0; k < best; ++k) insert(in, pos - k);
            i -= best;
            after_match = true;
            continue;
        }
        if (in_tail) {
            w.put(in[pos]);
            ++tail;
        } else {
            if (run_length == BACKLZ_MAX_RUN) close_run();
            if (run_length == 0) run_control = w.put(0);
            w.put(in[pos]);
            ++run_length;
        }
        insert(in, pos);
        --i;
        after_match = false;
    }
    close_run();

    if (w.full || w.used >= length) { // packing does not pay: store
        if (length) std::memmove(dst + COMPRESS_BACKLZ_HEADER, in, length);
        write_header(dst, uint32_t(length), uint32_t(length), uint32_t(length));
        return length + COMPRESS_BACKLZ_HEADER;
    }
    std::memmove(dst + COMPRESS_BACKLZ_HEADER, w.area + (length - w.used), w.used);
    write_header(dst, uint32_t(tail), uint32_t(length), uint32_t(w.used));
    return w.used + COMPRESS_BACKLZ_HEADER;
}

int Compress_BackLZ_Unpack(const void* source, size_t source_length, void* destination, size_t capacity,
                           size_t* out_size)
{
    if (!source || (!destination && capacity) || !out_size || source_length < COMPRESS_BACKLZ_HEADER) return 0;
    Compress_BackLZ_Header h;
    std::memcpy(&h, source, sizeof h);
    const uint8_t* packed = static_cast<const uint8_t*>(source) + COMPRESS_BACKLZ_HEADER;
    uint8_t* out = static_cast<uint8_t*>(destination);
    if (h.packed_length > source_length - COMPRESS_BACKLZ_HEADER || h.raw_length > capacity) return 0;
    if (h.tail_count > h.packed_length || h.tail_count > h.raw_length) return 0;

    // Both positions count the bytes still to go, so that 0 means done.
    size_t wp = h.raw_length;
    size_t rp = h.packed_length;
    for (uint32_t k = 0; k < h.tail_count; ++k) out[--wp] = packed[--rp];

    while (rp > 0) {
        const uint8_t c = packed[--rp];
        if (c >= 0x80 && c != 0xFF) { // literal run
            const size_t n = (c & 0x7Fu) + 1;
            if (n > rp || n > wp) return 0;
            for (size_t k = 0; k < n; ++k) out[--wp] = packed[--rp];
            continue;
        }
        size_t length, offset;
        if (c == 0xFF) {
            if (rp < 4) return 0;
            const uint8_t c2 = packed[--rp];
            const uint8_t o = packed[--rp];
            const uint8_t b1 = packed[--rp];
            const uint8_t b2 = packed[--rp];
            length = (c2 & 0x1Fu) + 2 + b1 + 256u * b2;
            offset = o * 4u + ((c2 >> 5) & 3u);
        } else {
            if (rp < 1) return 0;
            const uint8_t o = packed[--rp];
            length = (c & 0x1Fu) + 2;
            offset = o * 4u + (c >> 5);
        }
        // The copy starts offset + 1 bytes above the next byte to write and must
        // start inside what is already written.
        const size_t distance = offset + 1;
        if (length > wp || wp - 1 + distance >= h.raw_length) return 0;
        for (size_t k = 0; k < length; ++k) {
            --wp;
            out[wp] = out[wp + distance];
        }
    }
    if (wp != 0) return 0; // the block ended before the output was complete
    *out_size = h.raw_length;
    return 1;
}

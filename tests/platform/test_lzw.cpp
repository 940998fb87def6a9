/*
 * Tests the LZW packer and unpacker directly and, at the end, through the general compression
 * dispatcher. Raw data from the generators goes through pack and unpack, which also check the
 * estimate and the reported size; walk reads the packed stream without a dictionary to see its
 * control codes. Hand-made streams from stream_of and randomly damaged ones go to the unpacker
 * alone. The codec keeps its tables between calls, so the fixture frees them after each test.
 */
#include "platform/compress.h"
#include "platform/lzw.h"
#include "platform/w32_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytes_of(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The fixed seed gives the same bytes on each run; the low 8 bits of each number are used.
Bytes random_bytes(size_t n, uint32_t seed)
{
    std::mt19937 rng(seed);
    Bytes b(n);
    for (auto& x : b) x = static_cast<uint8_t>(rng());
    return b;
}

// Words drawn from a small vocabulary: repetitive enough to build long strings,
// varied enough to walk the code width up step by step.
Bytes text_bytes(size_t n, uint32_t seed)
{
    static const char* words[] = {"Abwehr ", "Sturm ", "Mittelfeld ", "Tor! ", "Elfmeter ", "Ecke ", "Foul ", "Tessarol "};
    std::mt19937 rng(seed);
    Bytes b;
    while (b.size() < n) {
        const char* w = words[rng() % 8];
        b.insert(b.end(), w, w + std::char_traits<char>::length(w));
    }
    // The last word may run past n, so it is cut to the exact size.
    b.resize(n);
    return b;
}

Bytes pack(const Bytes& raw)
{
    // The estimate is used as the size of the destination, so one that is too small makes the
    // packing fail, and one that is too large fails the comparison.
    const size_t estimate = Compress_LZW_Estimate(raw.data(), raw.size());
    Bytes out(estimate);
    const size_t size = Compress_LZW_Pack(raw.data(), raw.size(), out.data(), out.size());
    EXPECT_EQ(size, estimate) << "the estimate must size the destination exactly";
    out.resize(size);
    return out;
}

// Unpacks into a heap block of exactly `capacity` bytes, so that AddressSanitizer
// sees any write past it.
bool unpack(const Bytes& stream, size_t capacity, Bytes* raw)
{
    Bytes in(stream); // exact size: an over-read is caught too
    // The extra byte makes sure the vector owns storage, so data() is a real pointer even for
    // capacity 0; shrinking keeps the storage.
    std::vector<uint8_t> dst(capacity + 1);
    dst.resize(capacity);
    // A start value larger than the 64 bytes of the hand-made cases, so an unpacker that succeeded
    // without setting the size would be noticed there.
    size_t n = 12345;
    if (!Compress_LZW_Unpack(in.data(), in.size(), dst.data(), dst.size(), &n)) return false;
    EXPECT_LE(n, capacity);
    dst.resize(n);
    *raw = dst;
    return true;
}

// Builds a stream from (code, width) pairs, most significant bit first.
Bytes stream_of(std::initializer_list<std::pair<int, int>> codes)
{
    Bytes out;
    uint32_t acc = 0;
    int pending = 0;
    for (auto [code, width] : codes) {
        // New bits enter on the right and full bytes leave on the left. 'A' and 256 at 9 bits each
        // give 0x20, then 0xC0, with two zero bits left for the last byte.
        acc = (acc << width) | static_cast<uint32_t>(code);
        pending += width;
        while (pending >= 8) {
            pending -= 8;
            out.push_back(static_cast<uint8_t>(acc >> pending));
        }
        // Drops the bits already written. At most 7 remain, so even a 16-bit code fits into acc.
        acc &= (1u << pending) - 1;
    }
    // The remaining bits move to the top of the last byte, with zeros below.
    if (pending) out.push_back(static_cast<uint8_t>(acc << (8 - pending)));
    return out;
}

// Walks a stream's control codes on its own, so the tests see widening and resets
// independently of the unpacker.
struct Walk {
    int resets = 0, widest = 9;
    bool ended = false;
};
Walk walk(const Bytes& s)
{
    Walk w;
    int width = 9;
    uint64_t pos = 0;
    // Stops when less than a whole code is left; `ended` then stays false.
    while (pos + width <= s.size() * 8) {
        int code = 0;
        for (int i = 0; i < width; ++i, ++pos) code = (code << 1) | ((s[pos >> 3] >> (7 - (pos & 7))) & 1);
        if (code == LZW_CODE_END) {
            w.ended = true;
            break;
        }
        // The wider code size applies from the next code on. A reset returns to 9 bits, while
        // `widest` keeps the maximum.
        if (code == LZW_CODE_WIDEN) w.widest = std::max(w.widest, ++width);
        if (code == LZW_CODE_RESET) {
            w.resets++;
            width = 9;
        }
    }
    return w;
}

class Lzw : public ::testing::Test {
  protected:
    void TearDown() override { Compress_LZW_Free(); }
};

} // namespace

TEST_F(Lzw, OneBytePacksIntoItsCodeAndTheEndCode)
{
    // 'A' = 0x41 and 256, both 9 bits: 0 0100 0001 | 1 0000 0000, then the writer's slack.
    const Bytes raw = {'A'};
    // Two 9-bit codes are 18 bits, thus 3 bytes; the other 4 of the 7 are slack, expected as zeros
    // below.
    EXPECT_EQ(Compress_LZW_Estimate(raw.data(), 1), 7u);
    Bytes dst(7, 0xEE); // the writer must not depend on a zeroed destination
    ASSERT_EQ(Compress_LZW_Pack(raw.data(), 1, dst.data(), dst.size()), 7u);
    EXPECT_EQ(dst, (Bytes{0x20, 0xC0, 0, 0, 0, 0, 0}));
    Bytes back;
    ASSERT_TRUE(unpack(dst, 1, &back));
    EXPECT_EQ(back, raw);
}

TEST_F(Lzw, RoundTrips)
{
    struct Case {
        const char* name;
        Bytes raw;
        int resets;  // at least this many 258 codes
        int widest;  // the widest code width reached (0: not checked)
    };
    // KwKwK is a code used before the unpacker has finished its entry: "abababa" packs as a, b,
    // 259 (ab), 261 (aba), and 261 is the very entry being made. In the long run each code covers
    // one byte more than the last, so 200000 bytes need about 632 codes; the numbers reach roughly
    // 890, which takes 10 bits.
    const std::vector<Case> cases = {
        {"one byte", {0x00}, 0, 9},
        {"two equal bytes", {0xFF, 0xFF}, 0, 9},
        {"KwKwK", bytes_of("abababa"), 0, 9},
        {"KwKwK repeated", bytes_of("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"), 0, 9},
        {"long run", Bytes(200000, 'x'), 0, 10},
        {"all byte values", [] { Bytes b; for (int r = 0; r < 4; ++r) for (int i = 0; i < 256; ++i) b.push_back(uint8_t(i)); return b; }(), 0, 10},
        {"text", text_bytes(60000, 1), 0, 0},
        {"random, past a full dictionary", random_bytes(120000, 7), 2, 15},
        {"text, past a full dictionary", text_bytes(1500000, 2), 1, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes packed = pack(c.raw);
        ASSERT_FALSE(packed.empty());
        // A round trip alone would also succeed if packer and unpacker shared a wrong idea of
        // widening, hence the separate walk.
        const Walk w = walk(packed);
        EXPECT_TRUE(w.ended);
        EXPECT_GE(w.resets, c.resets);
        if (c.widest) {
            EXPECT_EQ(w.widest, c.widest);
        }
        Bytes back;
        ASSERT_TRUE(unpack(packed, c.raw.size(), &back));
        EXPECT_EQ(back, c.raw);
    }
}

TEST_F(Lzw, EmptySourceAndSmallDestinationFailToPack)
{
    const Bytes raw = text_bytes(5000, 3);
    Bytes dst(16);
    EXPECT_EQ(Compress_LZW_Pack(raw.data(), 0, dst.data(), dst.size()), 0u);
    EXPECT_EQ(Compress_LZW_Estimate(raw.data(), 0), 0u);
    EXPECT_EQ(Compress_LZW_Pack(nullptr, 10, dst.data(), dst.size()), 0u);

    const size_t need = Compress_LZW_Estimate(raw.data(), raw.size());
    // One byte short of the estimate is enough to be refused.
    Bytes small(need - 1);
    EXPECT_EQ(Compress_LZW_Pack(raw.data(), raw.size(), small.data(), small.size()), 0u);
}

TEST_F(Lzw, HandMadeStreams)
{
    struct Case {
        const char* name;
        Bytes stream;
        bool ok;
        std::string raw;
    };
    // Codes below 256 are plain bytes, 256 ends, 257 widens, 258 resets, and entries start at 259.
    // After a and b the entry 259 is "ab" and 260 is next, so 261 is refused. After the reset 259
    // is made anew from c and d. Seven widen codes would lead from 9 to 16 bits, one past the
    // limit.
    const std::vector<Case> cases = {
        {"only the end code", stream_of({{256, 9}}), true, ""},
        {"empty generation after a reset", stream_of({{'a', 9}, {258, 9}, {256, 9}}), true, "a"},
        {"reset, then a new generation", stream_of({{'a', 9}, {'b', 9}, {258, 9}, {'c', 9}, {'d', 9}, {259, 9}, {256, 9}}), true, "abcdcd"},
        {"widened codes", stream_of({{'a', 9}, {257, 9}, {'b', 10}, {259, 10}, {256, 10}}), true, "abab"},
        {"code beyond the next free code", stream_of({{'a', 9}, {'b', 9}, {261, 9}, {256, 9}}), false, ""},
        {"dictionary code first", stream_of({{259, 9}, {256, 9}}), false, ""},
        {"widen code first", stream_of({{257, 9}, {'a', 10}, {256, 10}}), false, ""},
        {"wider than 15 bits", stream_of({{'a', 9}, {257, 9}, {257, 10}, {257, 11}, {257, 12}, {257, 13}, {257, 14}, {257, 15}, {256, 16}}), false, ""},
        {"no end code", stream_of({{'a', 9}, {'b', 9}}), false, ""},
        {"empty stream", {}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes back;
        const bool ok = unpack(c.stream, 64, &back);
        EXPECT_EQ(ok, c.ok);
        if (ok) {
            EXPECT_EQ(std::string(back.begin(), back.end()), c.raw);
        }
    }
}

TEST_F(Lzw, OutputIsBoundedByTheDestination)
{
    const Bytes raw = text_bytes(40000, 4);
    const Bytes packed = pack(raw);
    Bytes back;
    // Too small a destination must fail, down to a single missing byte; it must not return a
    // shortened result.
    for (size_t cap : {size_t(0), size_t(1), raw.size() / 2, raw.size() - 1}) {
        SCOPED_TRACE(cap);
        EXPECT_FALSE(unpack(packed, cap, &back));
    }
    // Room to spare is fine, as the true size is reported separately.
    EXPECT_TRUE(unpack(packed, raw.size() + 100, &back));
    EXPECT_EQ(back, raw);
}

TEST_F(Lzw, DamagedStreamsNeverReadOrWriteOutOfBounds)
{
    const Bytes raw = text_bytes(20000, 5);
    const Bytes packed = pack(raw);
    std::mt19937 rng(99);
    int refused = 0;
    for (int round = 0; round < 1500; ++round) {
        Bytes s = packed;
        switch (round % 3) {
        case 0: // flipped bits
            // One to five flips per round; two may hit the same bit and cancel out.
            for (int k = 0; k < 1 + round % 5; ++k) s[rng() % s.size()] ^= uint8_t(1u << (rng() % 8));
            break;
        case 1: // cut short
            s.resize(rng() % s.size());
            break;
        default: // garbage
            s = random_bytes(1 + rng() % 400, rng());
        }
        Bytes back;
        // Damage need not be detected: a flipped bit in a plain code can give a valid stream with
        // other bytes. What counts is that the unpacker stays within its buffers.
        if (!unpack(s, raw.size(), &back)) refused++;
    }
    // Each kind of damage has 500 rounds, so more than 500 refusals cannot come from one kind
    // alone.
    EXPECT_GT(refused, 500);
}

TEST_F(Lzw, TablesAreAllocatedOnceAndFreed)
{
    int before = 0;
    W32_Memory_H_Statistik(&before, nullptr);
    const Bytes raw = bytes_of("Tessarol");
    pack(raw);
    int during = 0;
    W32_Memory_H_Statistik(&during, nullptr);
    // The first use allocates LZW_PAGES blocks.
    EXPECT_EQ(during, before + LZW_PAGES);
    pack(raw);
    Bytes back;
    unpack(pack(raw), raw.size(), &back);
    int again = 0;
    W32_Memory_H_Statistik(&again, nullptr);
    // Further packing and unpacking share these tables and add no blocks.
    EXPECT_EQ(again, during);
    Compress_LZW_Free();
    int after = 0;
    W32_Memory_H_Statistik(&after, nullptr);
    EXPECT_EQ(after, before);
    Compress_LZW_Free(); // a second free is harmless
}

TEST_F(Lzw, ServesMethod3696OfTheDispatcher)
{
    const Bytes raw = text_bytes(3000, 6);
    size_t estimate = 0;
    ASSERT_EQ(Compress_Estimate(raw.data(), raw.size(), &estimate, COMPRESS_LZW), 1);
    Bytes packed(estimate);
    size_t size = 0;
    ASSERT_TRUE(Compress_Pack(raw.data(), raw.size(), packed.data(), packed.size(), &size, COMPRESS_LZW));
    EXPECT_EQ(size, estimate);
    EXPECT_LT(size, raw.size());
    Bytes back(raw.size());
    ASSERT_TRUE(Compress_Unpack(packed.data(), packed.size(), back.data(), back.size(), COMPRESS_LZW));
    EXPECT_EQ(back, raw);
    // The dispatcher passes the exact limit on: one byte less than the raw size fails.
    EXPECT_FALSE(Compress_Unpack(packed.data(), packed.size(), back.data(), back.size() - 1, COMPRESS_LZW));

    // A marker value: none of the three failing calls may write to the size.
    size_t untouched = 77;
    EXPECT_FALSE(Compress_Pack(raw.data(), 0, packed.data(), packed.size(), &untouched, COMPRESS_LZW));
    EXPECT_EQ(Compress_Estimate(raw.data(), 0, &untouched, COMPRESS_LZW), 0);
    EXPECT_FALSE(Compress_Pack(raw.data(), raw.size(), packed.data(), estimate - 1, &untouched, COMPRESS_LZW));
    EXPECT_EQ(untouched, 77u);
}

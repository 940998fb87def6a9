/*
 * Tests the BackLZ packer and unpacker against each other, on hand-built blocks and on damaged
 * ones. A block is a header with tail count, raw length and packed length, followed by packed
 * bytes that are read from the top down: first the tail, stored as it is, then matches and runs
 * led by a control byte, while the output fills from its end. Small helpers wrap the library for
 * whole vectors, look into a block without using the unpacker, or write one by hand. The last test
 * reaches the same method through the general dispatcher.
 */
#include "platform/backlz.h"
#include "platform/compress.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytes_of(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The standard fixes the output of mt19937, so a seed gives the same bytes on every run.
Bytes random_bytes(size_t n, uint32_t seed)
{
    std::mt19937 rng(seed);
    Bytes b(n);
    for (auto& x : b) x = static_cast<uint8_t>(rng());
    return b;
}

// Repeated words give the packer its matches, and the noise byte after about one word in five
// interrupts them.
Bytes text_bytes(size_t n, uint32_t seed)
{
    static const char* words[] = {"Libero ", "Vorstopper ", "Flanke ", "Kopfball ", "Abseits ", "Tessarol "};
    std::mt19937 rng(seed);
    Bytes b;
    while (b.size() < n) {
        const char* w = words[rng() % 6];
        b.insert(b.end(), w, w + std::strlen(w));
        if (rng() % 5 == 0) b.push_back(static_cast<uint8_t>(rng())); // a little noise
    }
    b.resize(n);
    return b;
}

Compress_BackLZ_Header header_of(const Bytes& block)
{
    Compress_BackLZ_Header h;
    // Copied out, not cast, because the vector's bytes need not have the header's alignment. The
    // block must hold a whole header.
    std::memcpy(&h, block.data(), sizeof h);
    return h;
}

Bytes pack(const Bytes& raw)
{
    // The spare bytes leave room for a header on top of data that does not shrink. The fill keeps
    // bytes the packer left unwritten from passing as zeros.
    Bytes dst(raw.size() + 62, 0xCD);
    const size_t n = Compress_BackLZ_Pack(raw.data(), dst.data(), raw.size(), dst.size());
    EXPECT_GE(n, COMPRESS_BACKLZ_HEADER);
    dst.resize(n);
    return dst;
}

bool unpack(const Bytes& block, size_t capacity, Bytes* raw)
{
    // Input and output are vectors of just the sizes given, so a memory checker can notice an
    // access past either end. *raw changes on success only.
    Bytes in(block);
    Bytes out(capacity);
    size_t n = 0;
    if (!Compress_BackLZ_Unpack(in.data(), in.size(), out.data(), out.size(), &n)) return false;
    out.resize(n);
    *raw = out;
    return true;
}

// Reads a block's items on its own: the matches as (length, offset).
struct Item_Walk {
    std::vector<std::pair<int, int>> matches;
    int runs = 0;
};
Item_Walk walk(const Bytes& block)
{
    Item_Walk w;
    const auto h = header_of(block);
    const uint8_t* p = block.data() + COMPRESS_BACKLZ_HEADER;
    // The tail lies at the top without a control byte, so the items begin right below it.
    size_t rp = h.packed_length - h.tail_count;
    while (rp > 0) {
        const uint8_t c = p[--rp];
        // With the high bit set this is a run: the low seven bits plus 1 count its literal bytes,
        // so 0x81 skips two. The 0xFF that leads a long match would be taken for a run of 128
        // here, so the walk suits only blocks without long matches.
        if (c >= 0x80) {
            rp -= (c & 0x7F) + 1;
            w.runs++;
        } else {
            const uint8_t o = p[--rp];
            // The low five bits plus 2 give the length; the second byte times 4 plus bits 5 and 6
            // give the offset. So 0x20 followed by 0 is length 2 at offset 1, a distance of 2.
            w.matches.push_back({(c & 0x1F) + 2, o * 4 + (c >> 5)});
        }
    }
    return w;
}

// Builds a block from its packed bytes given in reading order (top first).
Bytes block_of(uint32_t tail, uint32_t raw, Bytes reading_order)
{
    Bytes b(COMPRESS_BACKLZ_HEADER);
    b.reserve(COMPRESS_BACKLZ_HEADER + reading_order.size());
    // The packed length is taken from the bytes, while tail and raw are used as given, so a case
    // can make the header contradict its contents.
    const Compress_BackLZ_Header h{tail, raw, uint32_t(reading_order.size())};
    std::memcpy(b.data(), &h, sizeof h);
    // Stored back to front, because the unpacker starts at the highest byte.
    b.insert(b.end(), reading_order.rbegin(), reading_order.rend());
    return b;
}

} // namespace

TEST(BackLZ, RoundTrips)
{
    Bytes runs_and_noise = random_bytes(5000, 3);
    // Each stretch of 400 bytes starts with 150 equal ones and keeps 250 bytes of noise.
    for (size_t k = 0; k < runs_and_noise.size(); k += 400) std::fill_n(runs_and_noise.begin() + k, 150, 'z');
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"one byte", {0x42}},
        {"two bytes", {0, 0}},
        {"three equal bytes", {7, 7, 7}},
        {"100 equal bytes", Bytes(100, 0xAA)},
        {"pattern longer than a match", bytes_of(std::string(500, 'a') + "bcd" + std::string(70, 'a'))},
        {"text", text_bytes(20000, 1)},
        {"runs between noise", runs_and_noise},
        {"random", random_bytes(3000, 2)},
        {"text, long", text_bytes(400000, 4)},
    };
    for (const auto& [name, raw] : cases) {
        SCOPED_TRACE(name);
        const Bytes block = pack(raw);
        const auto h = header_of(block);
        EXPECT_EQ(h.raw_length, raw.size());
        EXPECT_EQ(block.size(), COMPRESS_BACKLZ_HEADER + h.packed_length);
        EXPECT_LE(h.packed_length, raw.size());
        Bytes back;
        ASSERT_TRUE(unpack(block, raw.size(), &back));
        EXPECT_EQ(back, raw);
    }
}

TEST(BackLZ, IncompressibleDataIsStored)
{
    for (size_t n : {size_t(1), size_t(2), size_t(64), size_t(10000)}) {
        SCOPED_TRACE(n);
        const Bytes raw = random_bytes(n, uint32_t(n));
        const Bytes block = pack(raw);
        ASSERT_EQ(block.size(), n + COMPRESS_BACKLZ_HEADER);
        const auto h = header_of(block);
        // A stored block is all tail: no control bytes, and the data follows the header in its own
        // order.
        EXPECT_EQ(h.tail_count, n);
        EXPECT_EQ(h.raw_length, n);
        EXPECT_EQ(h.packed_length, n);
        EXPECT_TRUE(std::equal(raw.begin(), raw.end(), block.begin() + COMPRESS_BACKLZ_HEADER));
    }
}

TEST(BackLZ, EqualBytesPackIntoOverlappingMatches)
{
    const Bytes raw(100, 0xAA);
    const Bytes block = pack(raw);
    // A two-byte match covers up to 33 bytes (0x1F + 2), so 100 equal bytes need only a few items.
    EXPECT_LT(block.size(), 30u);
    const Item_Walk w = walk(block);
    ASSERT_FALSE(w.matches.empty());
    // Distance is offset + 1, so this holds it to at most the match length. In a longer match at
    // distance 1, each byte copied is the source of the next.
    for (auto [length, offset] : w.matches) EXPECT_LT(offset, length);
    EXPECT_EQ(w.runs, 0);
}

TEST(BackLZ, TailCountIsTheTrailingBytesBeforeTheFirstMatch)
{
    // From the end: ten distinct digits and "cba" find nothing above them; the
    // leading "abc" then matches the second "abc" three bytes above.
    const Bytes raw = bytes_of("abcabc0123456789");
    const Bytes block = pack(raw);
    const auto h = header_of(block);
    EXPECT_EQ(h.tail_count, 13u);
    // 13 tail bytes plus the two bytes of the single match.
    EXPECT_EQ(h.packed_length, 15u);
    const Item_Walk w = walk(block);
    ASSERT_EQ(w.matches.size(), 1u);
    EXPECT_EQ(w.matches[0], (std::pair<int, int>{3, 2})); // distance 3 = offset 2 + 1
}

TEST(BackLZ, RunsNeverExceed124Bytes)
{
    Bytes raw = random_bytes(1000, 11);
    raw.insert(raw.end(), 300, 'x'); // matches at the end pay for the runs of noise below
    const Bytes block = pack(raw);
    const auto h = header_of(block);
    ASSERT_LT(h.packed_length, raw.size());
    const uint8_t* p = block.data() + COMPRESS_BACKLZ_HEADER;
    size_t rp = h.packed_length - h.tail_count;
    int runs = 0;
    while (rp > 0) {
        const uint8_t c = p[--rp];
        if (c >= 0x80) {
            EXPECT_LE((c & 0x7F) + 1, BACKLZ_MAX_RUN);
            rp -= (c & 0x7F) + 1;
            runs++;
        } else {
            --rp;
        }
    }
    // 1000 bytes of noise need nine runs, as 8 * 124 is only 992.
    EXPECT_GE(runs, 9);
    Bytes back;
    ASSERT_TRUE(unpack(block, raw.size(), &back));
    EXPECT_EQ(back, raw);
}

TEST(BackLZ, HandMadeBlocks)
{
    struct Case {
        const char* name;
        Bytes block;
        bool ok;
        std::string raw;
    };
    // The case "run, match, run" step by step: the tail gives z, run 0x81 puts x and y before it
    // for xyz, match 0x20 0 copies two bytes from distance 2 for xyxyz, and run 0x80 adds the q in
    // front.
    const std::vector<Case> cases = {
        // Tail 'x', then a long match of 99 at distance 1: c2 = 0x1F (33), b1 = 66.
        {"long match", block_of(1, 100, {'x', 0xFF, 0x1F, 0, 66, 0}), true, std::string(100, 'x')},
        // Tail "abcd", long match of 8 at distance 4: offset 3 = o 0 * 4 + (c2 >> 5 & 3) 3.
        {"long match, offset in c2", block_of(4, 12, {'d', 'c', 'b', 'a', 0xFF, 0x60 | 6, 0, 0, 0}), true,
         "abcdabcdabcd"},
        {"run, match, run", block_of(1, 6, {'z', 0x81, 'y', 'x', 0x20, 0, 0x80, 'q'}), true, "qxyxyz"},
        {"stored", block_of(3, 3, {'c', 'b', 'a'}), true, "abc"},
        {"empty", block_of(0, 0, {}), true, ""},
        {"match before any output", block_of(0, 4, {0x02, 0}), false, ""},
        {"match reaching above the output", block_of(1, 5, {'x', 0x02, 1}), false, ""},
        {"match longer than the room left", block_of(1, 3, {'x', 0x05, 0}), false, ""},
        {"run longer than the packed bytes", block_of(0, 10, {0x85, 'a', 'b'}), false, ""},
        {"run longer than the output", block_of(0, 1, {0x81, 'a', 'b'}), false, ""},
        {"match without offset byte", block_of(1, 4, {'x', 0x01}), false, ""},
        {"long match cut short", block_of(1, 40, {'x', 0xFF, 0x1F, 0}), false, ""},
        {"output left incomplete", block_of(1, 5, {'x', 0x81, 'a', 'b'}), false, ""},
        {"tail longer than the packed bytes", block_of(5, 5, {'a'}), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes back;
        // 128 is above every raw length in the list, the largest being 100, so a refusal comes
        // from the block's contents and not from a lack of room.
        const bool ok = unpack(c.block, 128, &back);
        EXPECT_EQ(ok, c.ok);
        if (ok) {
            EXPECT_EQ(std::string(back.begin(), back.end()), c.raw);
        }
    }
}

TEST(BackLZ, DamagedBlocksNeverReadOrWriteOutOfBounds)
{
    const Bytes raw = text_bytes(8000, 9);
    const Bytes block = pack(raw);
    Bytes back;
    EXPECT_FALSE(unpack(block, raw.size() - 1, &back)) << "raw length beyond the capacity";
    Bytes cut(block.begin(), block.end() - 1);
    EXPECT_FALSE(unpack(cut, raw.size(), &back)) << "packed length beyond the block";
    EXPECT_FALSE(unpack(Bytes(11), 100, &back)) << "shorter than the header";

    std::mt19937 rng(5);
    int refused = 0;
    for (int round = 0; round < 1500; ++round) {
        Bytes b = block;
        const int flips = 1 + round % 4;
        for (int k = 0; k < flips; ++k) {
            // Mostly the packed bytes, now and then the header.
            const size_t at = round % 10 == 0 ? rng() % COMPRESS_BACKLZ_HEADER : rng() % b.size();
            b[at] ^= uint8_t(1u << (rng() % 8));
        }
        // Refusals are counted, not demanded in each round, because a flipped bit in a literal can
        // still give a block that unpacks, only to other bytes.
        if (!unpack(b, raw.size(), &back)) refused++;
    }
    EXPECT_GT(refused, 100);
}

TEST(BackLZ, ServesMethod64000OfTheDispatcher)
{
    const Bytes raw = text_bytes(5000, 12);
    Bytes dst(raw.size() + 62);
    size_t size = 0;
    ASSERT_TRUE(Compress_Pack(raw.data(), raw.size(), dst.data(), dst.size(), &size, COMPRESS_BACKLZ));
    EXPECT_LT(size, raw.size());
    // The unpacking below uses size as this call leaves it.
    EXPECT_EQ(Compress_Estimate(raw.data(), raw.size(), &size, COMPRESS_BACKLZ), int(raw.size()));
    Bytes back(raw.size());
    ASSERT_TRUE(Compress_Unpack(dst.data(), size, back.data(), back.size(), COMPRESS_BACKLZ));
    EXPECT_EQ(back, raw);
    // Eleven spare bytes are refused although the packed text is shorter than the raw: the room
    // has to allow for a stored block with its header.
    EXPECT_FALSE(Compress_Pack(raw.data(), raw.size(), dst.data(), raw.size() + 11, &size, COMPRESS_BACKLZ));
    EXPECT_FALSE(Compress_Unpack(dst.data(), 5, back.data(), back.size(), COMPRESS_BACKLZ));
}

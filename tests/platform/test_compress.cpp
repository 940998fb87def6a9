/*
 * Packs and unpacks blocks with the zlib packer, the dispatcher that picks a packer by method
 * number, and the App_ functions that return allocated blocks. Repeating text serves as input that
 * shrinks, seeded random bytes as input that does not. The damage tests start from one good block,
 * change a length word, a stream byte or the block's size, and expect the unpacker to answer with
 * 0, false or null. Output variables are preset to odd values so that a test can tell "set to 0"
 * from "left alone".
 */
#include "platform/compress.h"
#include "platform/util.h"
#include "platform/w32_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// Steps through the 39 characters by 7 and shifts by one more every 13 bytes: index 0, then 7, and
// at i = 13 it is (91 + 1) % 39 = 14. The pattern repeats every 507 bytes, so longer samples
// shrink well.
std::vector<unsigned char> sample_text(size_t n)
{
    std::vector<unsigned char> v(n);
    const char* words = "Abwehr Mittelfeld Sturm Torwart Libero ";
    size_t wl = std::strlen(words);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>(words[(i * 7 + i / 13) % wl]);
    return v;
}

std::vector<unsigned char> random_bytes(size_t n, unsigned seed)
{
    // The standard fixes the mt19937 sequence for a given seed, so the bytes are the same on each
    // run and platform.
    std::mt19937 rng(seed);
    std::vector<unsigned char> v(n);
    for (auto& b : v) b = static_cast<unsigned char>(rng());
    return v;
}

// A packed block held in a vector of exactly its size, so a read past it trips ASan.
std::vector<unsigned char> zlib_block(const std::vector<unsigned char>& raw)
{
    std::vector<unsigned char> dst(raw.size() + COMPRESS_ZLIB_HEADER);
    // A pack that fails returns 0, which leaves an empty vector here; callers that index into the
    // result need a successful pack.
    size_t n = Compress_Zlib_Pack(raw.data(), dst.data(), raw.size(), dst.size());
    dst.resize(n);
    return dst;
}

uint32_t word(const std::vector<unsigned char>& b, size_t at)
{
    uint32_t w;
    // Copied instead of cast, so the offset need not be aligned; at + 4 must lie within the
    // vector.
    std::memcpy(&w, b.data() + at, 4);
    return w;
}

} // namespace

TEST(Compress, ZlibRoundTripAndHeader)
{
    for (size_t n : {1u, 2u, 1000u, 65536u + 3u}) {
        auto raw = sample_text(n);
        if (n <= 2) {
            // Too small to shrink: not packed.
            std::vector<unsigned char> dst(n + 8);
            // A zlib stream carries a 2-byte header and a 4-byte checksum besides its data, which
            // cannot fit into the 1 or 2 bytes left behind the block header.
            EXPECT_EQ(Compress_Zlib_Pack(raw.data(), dst.data(), n, dst.size()), 0u) << n;
            continue;
        }
        auto block = zlib_block(raw);
        ASSERT_GT(block.size(), 8u) << n;
        EXPECT_EQ(word(block, 0), n);
        // The second word counts the stream alone, without the 8 header bytes.
        EXPECT_EQ(word(block, 4), block.size() - 8);
        EXPECT_EQ(Compress_Zlib_Raw_Length(block.data(), block.size()), n);
        std::vector<unsigned char> out(n);
        ASSERT_EQ(Compress_Zlib_Unpack(block.data(), block.size(), out.data(), out.size()), n);
        EXPECT_EQ(out, raw);
    }
}

TEST(Compress, DispatcherByMethod)
{
    std::vector<unsigned char> zeros(1000, 0);
    std::vector<unsigned char> dst(1008);
    size_t out = 12345;
    EXPECT_FALSE(Compress_Pack(zeros.data(), zeros.size(), dst.data(), dst.size(), &out, 12));
    // An unknown method leaves the size untouched, whereas a zlib pack that fails sets it to 0, as
    // the noise case below shows.
    EXPECT_EQ(out, 12345u);
    EXPECT_FALSE(Compress_Unpack(dst.data(), dst.size(), zeros.data(), zeros.size(), 12));

    ASSERT_TRUE(Compress_Pack(zeros.data(), zeros.size(), dst.data(), dst.size(), &out, COMPRESS_ZLIB));
    EXPECT_EQ(word(dst, 0), 1000u);
    EXPECT_LT(out, 100u);
    // Filled with 0xEE because the expected result is all zeros; a fresh zeroed buffer would pass
    // without any unpacking.
    std::vector<unsigned char> back(1000, 0xEE);
    EXPECT_TRUE(Compress_Unpack(dst.data(), out, back.data(), back.size(), COMPRESS_ZLIB));
    EXPECT_EQ(back, zeros);

    // Random data does not shrink: zlib's output does not fit into the raw size.
    auto noise = random_bytes(1000, 7);
    EXPECT_FALSE(Compress_Pack(noise.data(), noise.size(), dst.data(), dst.size(), &out, COMPRESS_ZLIB));
    EXPECT_EQ(out, 0u);

    EXPECT_EQ(Compress_Estimate(zeros.data(), 1000, &out, COMPRESS_BACKLZ), 1000);
    EXPECT_EQ(Compress_Estimate(zeros.data(), 1000, &out, COMPRESS_ZLIB), 0);
}

TEST(Compress, PackNeverWritesPastTheCapacity)
{
    auto raw = sample_text(4000);
    auto full = zlib_block(raw);
    // Exactly enough room works; one byte less fails without touching more.
    std::vector<unsigned char> exact(full.size());
    EXPECT_EQ(Compress_Zlib_Pack(raw.data(), exact.data(), raw.size(), exact.size()), full.size());
    std::vector<unsigned char> tight(full.size() - 1);
    EXPECT_EQ(Compress_Zlib_Pack(raw.data(), tight.data(), raw.size(), tight.size()), 0u);
    // Capacity for the header but not for one byte of stream.
    std::vector<unsigned char> header_only(8);
    EXPECT_EQ(Compress_Zlib_Pack(raw.data(), header_only.data(), raw.size(), header_only.size()), 0u);
}

TEST(Compress, DamagedBlocksAreRefused)
{
    auto raw = sample_text(3000);
    const auto good = zlib_block(raw);
    struct Case {
        const char* what;
        std::vector<unsigned char> block;
        size_t capacity;
    };
    std::vector<Case> cases;
    auto flipped = good;
    // The middle of the stream: with a block of 108 bytes the stream starts at 8 and is 100 long,
    // and 8 + 54 - 4 = 58.
    flipped[8 + flipped.size() / 2 - 4] ^= 0x5A;
    cases.push_back({"corrupted stream", flipped, 3000});
    auto adler = good;
    // A zlib stream ends with its Adler-32 checksum, so the data still unpacks in full and just
    // the final comparison can fail.
    adler.back() ^= 1;
    cases.push_back({"bad checksum", adler, 3000});
    auto truncated = good;
    // Five bytes are more than the 4-byte checksum, so compressed data is lost too.
    truncated.resize(good.size() - 5);
    cases.push_back({"truncated block, header keeps the full length", truncated, 3000});
    auto short_stream = good;
    // The length word shrinks with the block, so comparing the two finds nothing; the stream
    // itself has to be seen as unfinished.
    uint32_t shorter = word(good, 4) - 5;
    std::memcpy(short_stream.data() + 4, &shorter, 4);
    short_stream.resize(good.size() - 5);
    cases.push_back({"stream cut, header agrees", short_stream, 3000});
    cases.push_back({"raw length beyond capacity", good, 2999});
    auto claims_more = good;
    // 3500 fits the capacity of 4000, so the refusal must come from the stream yielding 3000
    // bytes.
    uint32_t more = 3500;
    std::memcpy(claims_more.data(), &more, 4);
    cases.push_back({"raw length larger than the stream gives", claims_more, 4000});
    auto claims_less = good;
    uint32_t less = 2000;
    std::memcpy(claims_less.data(), &less, 4);
    cases.push_back({"raw length smaller than the stream gives", claims_less, 4000});
    cases.push_back({"only a header", std::vector<unsigned char>(good.begin(), good.begin() + 8), 3000});
    cases.push_back({"shorter than a header", std::vector<unsigned char>(good.begin(), good.begin() + 7), 3000});

    for (auto& c : cases) {
        std::vector<unsigned char> out(c.capacity, 0xEE);
        EXPECT_EQ(Compress_Zlib_Unpack(c.block.data(), c.block.size(), out.data(), out.size()), 0u) << c.what;
        EXPECT_FALSE(Compress_Unpack(c.block.data(), c.block.size(), out.data(), out.size(), COMPRESS_ZLIB))
            << c.what;
    }
    // The over-capacity header must not make the unpacker touch the destination.
    std::vector<unsigned char> out(2999, 0xEE);
    Compress_Zlib_Unpack(good.data(), good.size(), out.data(), out.size());
    EXPECT_EQ(out, std::vector<unsigned char>(2999, 0xEE));
}

TEST(Compress, PackedMemoryBlocks)
{
    int blocks_before = 0;
    size_t bytes = 0;
    // Counted first because other blocks may already exist; the end of the test compares against
    // this number.
    W32_Memory_H_Statistik(&blocks_before, &bytes);
    auto raw = sample_text(20000);
    size_t packed = 0;
    auto* block = static_cast<unsigned char*>(App_Pack_Block(raw.data(), raw.size(), &packed));
    ASSERT_NE(block, nullptr);
    std::vector<unsigned char> copy(block, block + packed);
    EXPECT_EQ(word(copy, 0), 20000u);
    EXPECT_EQ(word(copy, 4), 20000u);
    // The raw size stands in front of a complete zlib block, which repeats it: 4 bytes, then the
    // 8-byte header, then the stream from offset 12.
    EXPECT_EQ(word(copy, 8), packed - 12);

    size_t got = 0;
    auto* back = static_cast<unsigned char*>(App_Unpack_Block(copy.data(), copy.size(), &got));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(got, raw.size());
    EXPECT_EQ(std::memcmp(back, raw.data(), got), 0);
    W32_Memory_H_Free(back);
    W32_Memory_H_Free(block);

    // Data that does not shrink gives no block rather than one nobody can read.
    auto noise = random_bytes(500, 3);
    packed = 99;
    EXPECT_EQ(App_Pack_Block(noise.data(), noise.size(), &packed), nullptr);
    EXPECT_EQ(packed, 0u);
    EXPECT_EQ(App_Pack_Block(nullptr, 10, &packed), nullptr);

    struct Bad {
        const char* what;
        size_t at;
        uint32_t value;
        size_t cut;
    };
    // Each entry overwrites one word and cuts bytes off the end. "truncated" writes back the 20000
    // that is already there, so the cut of 9 is its one change.
    for (Bad b : {Bad{"leading size differs", 0, 19999, 0}, Bad{"huge size claim", 0, 0xFFFFFF00u, 0},
                  Bad{"huge size claim in both words", 4, 0xFFFFFF00u, 0}, Bad{"truncated", 0, 20000, 9},
                  Bad{"stream length past the end", 8, 0x7FFFFFFF, 0}}) {
        auto bad = copy;
        std::memcpy(bad.data() + b.at, &b.value, 4);
        // The same claim goes into both words, so they agree and a comparison of the two cannot be
        // what refuses the block.
        if (b.at == 4) std::memcpy(bad.data(), &b.value, 4);
        bad.resize(bad.size() - b.cut);
        got = 77;
        EXPECT_EQ(App_Unpack_Block(bad.data(), bad.size(), &got), nullptr) << b.what;
        EXPECT_EQ(got, 0u) << b.what;
    }
    int count = 0;
    W32_Memory_H_Statistik(&count, &bytes);
    // Back at the starting count: both blocks were freed and the refused unpacks left none behind.
    EXPECT_EQ(count, blocks_before);
}

#include "platform/rle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes pack(const Bytes& raw)
{
    Bytes out(Util_RLE_Max_Packed(raw.size()) + 16, 0xCC);
    uint32_t n = Util_RLE_Pack(raw.data(), out.data(), static_cast<uint32_t>(raw.size()));
    EXPECT_LE(n, Util_RLE_Max_Packed(raw.size()));
    // Nothing is written past the block.
    for (size_t i = n; i < out.size(); ++i) EXPECT_EQ(out[i], 0xCC) << i;
    out.resize(n);
    return out;
}

Bytes repeat(size_t n, unsigned char b) { return Bytes(n, b); }

// No three equal bytes in a row, and no two either, so every byte is a literal.
Bytes no_triples(size_t n)
{
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(i % 7);
    return b;
}

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes r;
    for (auto& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}

} // namespace

TEST(Rle, ExampleBlocksAreExact)
{
    struct Case {
        Bytes raw, block;
    };
    const Case cases[] = {
        {{}, {0x00, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00}},
        {{0x58}, {0x01, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x81, 0x58, 0x00}},
        {{0x41, 0x41, 0x41}, {0x03, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x03, 0x41, 0x00}},
        {{0x41, 0x41, 0x42}, {0x03, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x82, 0x41, 0x41, 0x81, 0x42, 0x00}},
        {{0x41, 0x42, 0x43, 0x43, 0x43},
         {0x05, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x82, 0x41, 0x42, 0x03, 0x43, 0x00}},
        {repeat(300, 0x41),
         {0x2C, 0x01, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x7D, 0x41, 0x7D, 0x41, 0x32, 0x41, 0x00}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pack(c.raw), c.block) << "raw size " << c.raw.size();
        Bytes back(c.raw.size() + 1, 0xEE);
        EXPECT_EQ(Util_RLE_Unpack(c.block.data(), c.block.size(), back.data(), c.raw.size()),
                  static_cast<int64_t>(c.raw.size()));
        back.pop_back();
        EXPECT_EQ(back, c.raw);
    }
}

TEST(Rle, RunBoundaries)
{
    struct Case {
        const char* name;
        Bytes raw;
        Bytes runs; // control bytes in order
        uint32_t packed;
    };
    const Case cases[] = {
        {"125 equal", repeat(125, 7), {125}, 8 + 2 + 1},
        {"126 equal", repeat(126, 7), {125, 0x81}, 8 + 2 + 2 + 1},
        {"127 equal", repeat(127, 7), {125, 0x81, 0x81}, 8 + 2 + 2 + 2 + 1},
        {"128 equal", repeat(128, 7), {125, 3}, 8 + 2 + 2 + 1},
        {"125 literals", no_triples(125), {0x80 + 124, 0x81}, 8 + 125 + 125 / 125 + 1 + 1},
        {"126 literals", no_triples(126), {0x80 + 125, 0x81}, 137},
        {"127 literals", no_triples(127), {0x80 + 125, 0x81, 0x81}, 8 + 127 + 3 + 1},
        {"pair stays literal", {1, 1, 2, 2, 3}, {0x84, 0x81}, 8 + 5 + 2 + 1},
        {"run at the end", cat({{9, 8}, repeat(4, 5)}), {0x82, 4}, 8 + 3 + 2 + 1},
        {"two at the end", {9, 8, 5, 5}, {0x83, 0x81}, 8 + 4 + 2 + 1},
    };
    for (const Case& c : cases) {
        Bytes block = pack(c.raw);
        EXPECT_EQ(block.size(), c.packed) << c.name;
        // Walk the runs and collect their control bytes.
        Bytes runs;
        for (size_t pos = 8; pos < block.size() && (block[pos] & 0x7F);) {
            runs.push_back(block[pos]);
            pos += (block[pos] & 0x80) ? 1 + (block[pos] & 0x7F) : 2;
        }
        EXPECT_EQ(runs, c.runs) << c.name;
        EXPECT_EQ(block.back(), 0) << c.name;
    }
}

TEST(Rle, RoundTripsKeepEveryByteAndTheRawLength)
{
    std::mt19937 rng(1234);
    std::vector<Bytes> shapes = {
        {},
        {0},
        {0, 0},
        repeat(124, 0),
        repeat(250, 0xFF),
        repeat(251, 0xFF),
        no_triples(1000),
        cat({no_triples(124), repeat(3, 1)}),
        cat({repeat(125, 1), repeat(125, 2), {3}}),
        cat({no_triples(300), repeat(2000, 0), no_triples(2)}),
    };
    // Records full of zeros with a few values, and plain noise.
    Bytes record(24012, 0);
    for (size_t i = 0; i < record.size(); i += 37) record[i] = static_cast<unsigned char>(rng());
    shapes.push_back(record);
    Bytes noise(5000);
    for (auto& b : noise) b = static_cast<unsigned char>(rng());
    shapes.push_back(noise);
    Bytes small_alphabet(5000);
    for (auto& b : small_alphabet) b = static_cast<unsigned char>(rng() % 2);
    shapes.push_back(small_alphabet);

    for (const Bytes& raw : shapes) {
        Bytes block = pack(raw);
        EXPECT_EQ(Util_RLE_Raw_Length(block.data(), block.size()), static_cast<int64_t>(raw.size()));
        Bytes back(raw.size());
        EXPECT_EQ(Util_RLE_Unpack(block.data(), block.size(), back.data(), back.size()),
                  static_cast<int64_t>(raw.size()));
        EXPECT_EQ(back, raw) << "size " << raw.size();
    }
}

// The block format byte by byte: every save game ever written packed this way, so the
// packer must give exactly these bytes.
Bytes pack_byteweise(const Bytes& raw)
{
    const uint32_t n = static_cast<uint32_t>(raw.size());
    const unsigned char* src = raw.data();
    Bytes dst(Util_RLE_Max_Packed(n));
    uint32_t out = RLE_HEADER, i = 0;
    while (i < n) {
        const uint32_t control = out++;
        if (i + 2 < n && src[i] == src[i + 1] && src[i] == src[i + 2]) {
            unsigned count = 1;
            while (i < n - 1 && src[i] == src[i + 1] && count < RLE_MAX_RUN) ++count, ++i;
            dst[control] = static_cast<unsigned char>(count);
            dst[out++] = src[i++];
        } else {
            dst[out++] = src[i++];
            unsigned count = 1;
            while (i < n - 1 && count < RLE_MAX_RUN && !(i + 2 < n && src[i] == src[i + 1] && src[i] == src[i + 2])) {
                dst[out++] = src[i++];
                ++count;
            }
            dst[control] = static_cast<unsigned char>(0x80 + count);
        }
    }
    dst[out++] = 0;
    for (int k = 0; k < 4; ++k) {
        dst[k] = static_cast<unsigned char>(n >> (8 * k));
        dst[4 + k] = static_cast<unsigned char>(out >> (8 * k));
    }
    dst.resize(out);
    return dst;
}

TEST(Rle, PacksExactlyAsByteByByte)
{
    // Runs of every length around the word size and the run limit, from a small alphabet
    // so that pairs, triples and runs meet at every offset, and every tail length.
    std::mt19937 rng(71);
    for (int probe = 0; probe < 400; ++probe) {
        Bytes raw;
        const size_t ziel = rng() % 700;
        while (raw.size() < ziel) {
            const unsigned char b = static_cast<unsigned char>(rng() % 3);
            const int art = static_cast<int>(rng() % 4);
            const size_t laenge = art == 0 ? 1 + rng() % 3 : art == 1 ? 1 + rng() % 20 : art == 2 ? 115 + rng() % 20 : 1 + rng() % 300;
            if (art == 3) {
                for (size_t k = 0; k < laenge; ++k) raw.push_back(static_cast<unsigned char>(rng() % 4));
            } else {
                raw.insert(raw.end(), laenge, b);
            }
        }
        ASSERT_EQ(pack(raw), pack_byteweise(raw)) << "probe " << probe << ", " << raw.size() << " bytes";
    }
}

// Blocks of a few kilobytes, as the save game packs them: the packer reads them many
// places at a time and treats its last kilobyte apart, so every kind of run must meet
// every offset, the long stretches of one byte and the end of the block included.
TEST(Rle, PacksLargeBlocksExactlyAsByteByByte)
{
    using Erzeuger = void (*)(std::mt19937&, Bytes&);
    struct Form {
        const char* name;
        Erzeuger anhaengen;
    };
    const Form formen[] = {
        {"stretches of one byte around whole runs",
         [](std::mt19937& rng, Bytes& raw) {
             const size_t laengen[] = {3, 64, 65, 124, 125, 126, 127, 249, 250, 251, 252, 375, 1000, 2100};
             raw.insert(raw.end(), laengen[rng() % std::size(laengen)] + rng() % 3, static_cast<unsigned char>(rng() % 2));
             for (size_t k = rng() % 4; k > 0; --k) raw.push_back(static_cast<unsigned char>(2 + rng() % 5));
         }},
        {"literal runs of every length",
         [](std::mt19937& rng, Bytes& raw) {
             const size_t laenge = 1 + rng() % 140;
             for (size_t k = 0; k < laenge; ++k) raw.push_back(static_cast<unsigned char>(k % 2 ? 7 : 8 + k % 5));
             raw.insert(raw.end(), 2 + rng() % 4, static_cast<unsigned char>(rng() % 9));
         }},
        {"pairs, triples and noise",
         [](std::mt19937& rng, Bytes& raw) {
             const unsigned char b = static_cast<unsigned char>(rng() % 3);
             const size_t laenge = 1 + rng() % 20;
             if (rng() % 2) {
                 raw.insert(raw.end(), laenge, b);
             } else {
                 for (size_t k = 0; k < laenge * 4; ++k) raw.push_back(static_cast<unsigned char>(rng()));
             }
         }},
        {"records",
         [](std::mt19937& rng, Bytes& raw) {
             const size_t r = raw.size();
             raw.resize(r + 96, 0);
             for (size_t k = 0; k < 10; ++k) raw[r + k] = static_cast<unsigned char>('a' + rng() % 26);
             for (size_t k = 16; k < 40; k += 4) raw[r + k] = static_cast<unsigned char>(rng() % 4);
             std::memset(&raw[r + 48], static_cast<int>(rng() % 3), 3 + rng() % 30);
         }},
    };
    std::mt19937 rng(1931);
    for (const Form& form : formen)
        for (int probe = 0; probe < 120; ++probe) {
            Bytes raw;
            const size_t ziel = 1024 + rng() % 4000;
            while (raw.size() < ziel) form.anhaengen(rng, raw);
            raw.resize(ziel - rng() % 200);
            ASSERT_EQ(pack(raw), pack_byteweise(raw)) << form.name << ", probe " << probe << ", " << raw.size() << " bytes";
        }
}

size_t stelle(std::mt19937& rng, const Bytes& b) { return static_cast<size_t>(rng() % b.size()); }

std::vector<RLE_Marke> marken_von(const Bytes& block, size_t n)
{
    std::vector<RLE_Marke> m(Util_RLE_Marken_Anzahl(n));
    Util_RLE_Marken(block.data(), static_cast<uint32_t>(n), m.data());
    return m;
}

bool gleiche_marken(const std::vector<RLE_Marke>& a, const std::vector<RLE_Marke>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const RLE_Marke& x, const RLE_Marke& y) { return x.roh == y.roh && x.gepackt == y.gepackt; });
}

// A block packed again after it changed, taking over the runs of its last packing where
// the bytes stayed: it must be the block a fresh packing gives, whatever changed where.
// Each round changes the block the round before left (its bytes, or its length) and
// repacks from the repacked block, as one weekly save follows the other. The bytes come from a small alphabet, so
// that changes make, break, lengthen and shorten runs of both kinds at every place.
// The rounds take turns at passing over unchanged runs by the last packing's marks (the
// marks each round leaves must be those read off its block), at only writing the new
// marks, and at going run by run.
TEST(Rle, RepackingAChangedBlockGivesItsFreshPacking)
{
    using Aendern = void (*)(std::mt19937&, Bytes&);
    struct Aenderung {
        const char* name;
        Aendern machen;
    };
    const Aenderung aenderungen[] = {
        {"nothing", [](std::mt19937&, Bytes&) {}},
        {"one byte", [](std::mt19937& rng, Bytes& b) { b[stelle(rng, b)] = static_cast<unsigned char>(rng() % 3); }},
        {"the first byte", [](std::mt19937&, Bytes& b) { b[0] = static_cast<unsigned char>(b[0] + 1); }},
        {"the last byte", [](std::mt19937&, Bytes& b) { b.back() = static_cast<unsigned char>(b.back() + 1); }},
        {"a run made",
         [](std::mt19937& rng, Bytes& b) {
             const size_t p = stelle(rng, b), l = std::min<size_t>(3 + rng() % 200, b.size() - p);
             std::memset(&b[p], static_cast<int>(rng() % 3), l);
         }},
        {"a long stretch of one byte",
         [](std::mt19937& rng, Bytes& b) {
             const size_t p = stelle(rng, b), l = std::min<size_t>(250 + rng() % 1200, b.size() - p);
             std::memset(&b[p], static_cast<int>(rng() % 3), l);
         }},
        {"a stretch of noise",
         [](std::mt19937& rng, Bytes& b) {
             const size_t p = stelle(rng, b), l = std::min<size_t>(1 + rng() % 400, b.size() - p);
             for (size_t k = p; k < p + l; ++k) b[k] = static_cast<unsigned char>(rng());
         }},
        {"scattered bytes",
         [](std::mt19937& rng, Bytes& b) {
             for (int k = 0; k < 40; ++k) b[stelle(rng, b)] = static_cast<unsigned char>(rng() % 3);
         }},
        {"every byte",
         [](std::mt19937&, Bytes& b) {
             for (auto& x : b) x = static_cast<unsigned char>(x + 1);
         }},
        {"shorter", [](std::mt19937& rng, Bytes& b) { b.resize(b.size() - rng() % std::min<size_t>(b.size(), 300)); }},
        {"longer",
         [](std::mt19937& rng, Bytes& b) {
             for (size_t k = 1 + rng() % 300; k > 0 && b.size() < 8000; --k) b.push_back(static_cast<unsigned char>(rng() % 3));
         }},
        {"a byte near the end, shorter",
         [](std::mt19937& rng, Bytes& b) {
             b[b.size() - 1 - rng() % std::min<size_t>(b.size(), 5)] ^= 1;
             if (b.size() > 1) b.pop_back();
         }},
    };
    const size_t groessen[] = {1, 2, 3, 130, 1023, 1024, 1200, 6000};  // where each chain begins
    std::mt19937 rng(5077);
    for (const size_t n : groessen) {
        Bytes roh(n);
        for (size_t k = 0; k < n;) {
            const size_t l = std::min<size_t>(rng() % 2 ? 1 + rng() % 4 : 1 + rng() % 140, n - k);
            const unsigned char b = static_cast<unsigned char>(rng() % 3);
            for (size_t e = 0; e < l; ++e) roh[k + e] = rng() % 4 ? b : static_cast<unsigned char>(rng() % 3);
            k += l;
        }
        Bytes gepackt = pack(roh);
        std::vector<RLE_Marke> marken = marken_von(gepackt, roh.size());
        for (int runde = 0; runde < 400; ++runde) {
            const Aenderung& a = aenderungen[rng() % std::size(aenderungen)];
            Bytes neu = roh;
            a.machen(rng, neu);
            Bytes wieder(Util_RLE_Max_Packed(neu.size()) + 16, 0xCC);
            // The kept bytes are brought up to the new ones.
            Bytes gemerkt = roh;
            gemerkt.resize(std::max(roh.size(), neu.size()));
            const int art = runde % 3; // 0: by the marks, 1: writing marks only, 2: none
            std::vector<RLE_Marke> neue_marken(Util_RLE_Marken_Anzahl(neu.size()) + 1, RLE_Marke{0xCCCC, 0xCCCC});
            const uint32_t laenge =
                Util_RLE_Repack(gemerkt.data(), static_cast<uint32_t>(roh.size()), gepackt.data(), neu.data(), wieder.data(),
                                static_cast<uint32_t>(neu.size()), art == 0 ? marken.data() : nullptr,
                                art < 2 ? neue_marken.data() : nullptr);
            const std::string fall = std::string(a.name) + ", " + std::to_string(roh.size()) + " -> " +
                                     std::to_string(neu.size()) + " bytes, round " + std::to_string(runde) +
                                     (art == 0 ? " by the marks" : art == 1 ? " writing marks" : "");
            // Nothing is written past the block.
            for (size_t k = laenge; k < wieder.size(); ++k) ASSERT_EQ(wieder[k], 0xCC) << fall;
            wieder.resize(laenge);
            ASSERT_EQ(wieder, pack(neu)) << fall;
            gemerkt.resize(neu.size());
            ASSERT_EQ(gemerkt, neu) << fall;
            marken = marken_von(wieder, neu.size());
            if (art < 2) {
                // No mark is written past the block's.
                ASSERT_TRUE(neue_marken.back().roh == 0xCCCC && neue_marken.back().gepackt == 0xCCCC) << fall;
                neue_marken.pop_back();
                ASSERT_TRUE(gleiche_marken(neue_marken, marken)) << fall;
            }
            roh = neu;
            gepackt = wieder;
        }
    }
}

TEST(Rle, UnpackerAcceptsRunsUpTo127AndStopsAtThePackedLength)
{
    // Runs of 127 (which the packer never writes) and a block that ends without its end byte.
    Bytes block = {0, 0, 0, 0, 0, 0, 0, 0, 0x7F, 0x33, 0xFF};
    for (int i = 0; i < 127; ++i) block.push_back(static_cast<unsigned char>(i));
    uint32_t packed = static_cast<uint32_t>(block.size());
    std::memcpy(block.data() + 4, &packed, 4);
    block.push_back(0xAA); // beyond the packed length: never read as a run
    Bytes out(254);
    ASSERT_EQ(Util_RLE_Unpack(block.data(), block.size(), out.data(), out.size()), 254);
    EXPECT_EQ(out[0], 0x33);
    EXPECT_EQ(out[126], 0x33);
    EXPECT_EQ(out[127], 0);
    EXPECT_EQ(out[253], 126);
}

TEST(Rle, EveryRunLengthWritesExactlyItsBytes)
{
    // A fill run and a literal run of each length 1..127 behind a 3-byte literal, into a
    // buffer with room to spare: the bytes before and after the runs stay untouched.
    for (unsigned n = 1; n <= 127; ++n) {
        Bytes block = {0, 0, 0, 0, 0, 0, 0, 0, 0x83, 'a', 'b', 'c', static_cast<unsigned char>(n), 0xF1,
                       static_cast<unsigned char>(0x80 + n)};
        Bytes raw = {'a', 'b', 'c'};
        raw.insert(raw.end(), n, 0xF1);
        for (unsigned i = 0; i < n; ++i) {
            block.push_back(static_cast<unsigned char>(i * 7 + n));
            raw.push_back(static_cast<unsigned char>(i * 7 + n));
        }
        block.push_back(0);
        const uint32_t packed = static_cast<uint32_t>(block.size());
        std::memcpy(block.data() + 4, &packed, 4);
        Bytes out(raw.size() + 200, 0xEE);
        ASSERT_EQ(Util_RLE_Unpack(block.data(), block.size(), out.data() + 50, out.size() - 50),
                  static_cast<int64_t>(raw.size()))
            << n;
        EXPECT_EQ(Bytes(out.begin() + 50, out.begin() + 50 + static_cast<std::ptrdiff_t>(raw.size())), raw) << n;
        for (size_t i = 0; i < out.size(); ++i)
            if (i < 50 || i >= 50 + raw.size()) { ASSERT_EQ(out[i], 0xEE) << n << " at " << i; }
    }
}

TEST(Rle, DamagedBlocksAreRefused)
{
    Bytes good = pack(cat({no_triples(40), repeat(100, 9), no_triples(10)}));
    const size_t raw = 150;
    Bytes out(raw + 8, 0x5A);

    auto with_length = [&](uint32_t packed) {
        Bytes b = good;
        std::memcpy(b.data() + 4, &packed, 4);
        return b;
    };
    struct Case {
        const char* name;
        Bytes block;
        size_t block_length;
        size_t capacity;
    };
    Bytes cut_literal = with_length(8 + 10); // the first literal run (40 bytes) reaches past it
    Bytes cut_fill = {0, 0, 0, 0, 10, 0, 0, 0, 0x05, 0x00};
    cut_fill[4] = 9; // the fill run's value byte lies outside the packed length
    const Case cases[] = {
        {"shorter than a header", Bytes(good.begin(), good.begin() + 7), 7, raw},
        {"packed length beyond the block", good, good.size() - 1, raw},
        {"packed length below the header", with_length(7), good.size(), raw},
        {"huge packed length", with_length(0xFFFFFFF0u), good.size(), raw},
        {"literal run leaves the block", cut_literal, cut_literal.size(), raw},
        {"fill run leaves the block", cut_fill, cut_fill.size(), raw},
        {"runs leave the destination", good, good.size(), raw - 1},
        {"no destination room at all", good, good.size(), 0},
    };
    for (const Case& c : cases) {
        std::fill(out.begin(), out.end(), 0x5A);
        EXPECT_EQ(Util_RLE_Unpack(c.block.data(), c.block_length, out.data(), c.capacity), -1) << c.name;
        for (size_t i = c.capacity; i < out.size(); ++i) ASSERT_EQ(out[i], 0x5A) << c.name << " wrote at " << i;
    }
    EXPECT_EQ(Util_RLE_Unpack(nullptr, 9, out.data(), raw), -1);
    EXPECT_EQ(Util_RLE_Unpack(good.data(), good.size(), out.data(), raw), static_cast<int64_t>(raw));
}

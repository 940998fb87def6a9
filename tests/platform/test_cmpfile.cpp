/*
 * Tests the packing of whole files in pieces and the packing of masked changes against a base. A
 * packed file is a four-letter magic followed by blocks, each holding its raw length, its packed
 * length and the packed bytes; the tests walk and damage these by hand before unpacking. Every
 * test gets its own directory and an empty list of progress reports. The delta tests pack a base,
 * a changed copy and a mask into one memory block, then check that only masked changes come back
 * and that a refused block leaves the output as it was.
 */
#include "platform/cmpfile.h"
#include "platform/cmpfile_test.h"
#include "platform/lzw.h"
#include "platform/w32_memory.h"

#include "temp_ordner.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes text_bytes(size_t n, uint32_t seed)
{
    static const char* words[] = {"Saison ", "Spieltag ", "Pokal ", "Meister ", "Abstieg ", "Tessarol "};
    std::mt19937 rng(seed);
    Bytes b;
    while (b.size() < n) {
        const char* w = words[rng() % 6];
        b.insert(b.end(), w, w + std::strlen(w));
    }
    b.resize(n);
    return b;
}

void write_file(const std::string& path, const Bytes& b)
{
    // Truncating matters because the cases reuse the same names, and the end of a longer file must
    // not show through.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

Bytes read_file(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

uint32_t u32_at(const Bytes& b, size_t at)
{
    // Needs four bytes from at onwards. Copied with memcpy because a block behind packed bytes can
    // start at an odd offset.
    uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// The progress callback is a plain function without a context argument, so its results go to this
// shared list. Clear it before each run that is to be checked.
std::vector<int>& reports()
{
    static std::vector<int> r;
    return r;
}
void record(int percent) { reports().push_back(percent); }

class CmpFile : public ::testing::Test {
  protected:
    Temp_Ordner ordner{"tessarol_cmpf"};
    // Must stay below ordner, as members are initialised in the order of their declaration.
    std::string dir = ordner.str();
    void SetUp() override { reports().clear(); }
    void TearDown() override { Compress_LZW_Free(); }
    std::string path(const char* name) const { return dir + "/" + name; }
    // Only the named files: no temporary file is left behind.
    size_t files_in_dir() const
    {
        size_t n = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) n++;
        return n;
    }
};

} // namespace

TEST_F(CmpFile, RoundTripsWithBlocksOfHalfAMegabyte)
{
    struct Case {
        const char* name;
        Bytes raw;
        std::vector<uint32_t> blocks; // raw length of each block
    };
    const std::vector<Case> cases = {
        {"empty", {}, {}},
        {"one byte", {'x'}, {1}},
        {"one byte past a piece", text_bytes(COMPRESS_FILE_PIECE + 1, 1), {uint32_t(COMPRESS_FILE_PIECE), 1}},
        {"three pieces", text_bytes(COMPRESS_FILE_PIECE * 2 + 1000, 2), {uint32_t(COMPRESS_FILE_PIECE), uint32_t(COMPRESS_FILE_PIECE), 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(path("in"), c.raw);
        reports().clear();
        ASSERT_TRUE(Compress_File_Pack(path("in").c_str(), path("packed").c_str(), record));
        const Bytes packed = read_file(path("packed"));
        ASSERT_GE(packed.size(), 4u);
        EXPECT_EQ(std::string(packed.begin(), packed.begin() + 4), "CMPF");
        // Walk the blocks as stored.
        std::vector<uint32_t> blocks;
        for (size_t at = 4; at < packed.size();) {
            // Both lengths must lie inside the file before they are read.
            ASSERT_LE(at + 8, packed.size());
            blocks.push_back(u32_at(packed, at));
            // Eight bytes of lengths plus the packed bytes lead to the next block.
            at += 8 + u32_at(packed, at + 4);
        }
        // For the empty input this means that the packed file is just the four magic bytes.
        EXPECT_EQ(blocks, c.blocks);
        if (!c.blocks.empty()) {
            EXPECT_EQ(reports().back(), 100);
            EXPECT_TRUE(std::is_sorted(reports().begin(), reports().end()));
            // One report per block, never falling and ending at 100.
            EXPECT_EQ(reports().size(), c.blocks.size());
        }

        reports().clear();
        ASSERT_TRUE(Compress_File_Unpack(path("packed").c_str(), path("out").c_str(), record));
        EXPECT_EQ(read_file(path("out")), c.raw);
        if (!c.blocks.empty()) {
            EXPECT_EQ(reports().back(), 100);
        }
        // The three are in, packed and out; a leftover temporary file would make four.
        EXPECT_EQ(files_in_dir(), 3u);
    }
}

TEST_F(CmpFile, LowerCaseMagicIsAccepted)
{
    const Bytes raw = text_bytes(3000, 3);
    write_file(path("in"), raw);
    ASSERT_TRUE(Compress_File_Pack(path("in").c_str(), path("packed").c_str(), nullptr));
    Bytes packed = read_file(path("packed"));
    // The packer writes capitals, so the small letters are patched in; lengths and stream stay as
    // they were.
    std::memcpy(packed.data(), "cmpf", 4);
    write_file(path("packed"), packed);
    ASSERT_TRUE(Compress_File_Unpack(path("packed").c_str(), path("out").c_str(), nullptr));
    EXPECT_EQ(read_file(path("out")), raw);
}

TEST_F(CmpFile, DamagedFilesAreRefusedAndLeaveTheTargetAlone)
{
    // Two blocks, so that damage in the second is met only after the first has been unpacked.
    const Bytes raw = text_bytes(COMPRESS_FILE_PIECE + 5000, 4);
    write_file(path("in"), raw);
    ASSERT_TRUE(Compress_File_Pack(path("in").c_str(), path("packed").c_str(), nullptr));
    const Bytes good = read_file(path("packed"));
    // The packed length of the first block follows the magic and the raw length, four bytes each.
    const size_t first_p = u32_at(good, 8);
    const size_t second = 4 + 8 + first_p; // offset of the second block

    // Replaces one length in a copy of the good file: offset 4 is the first block's raw length and
    // 8 its packed length, second and second + 4 the same for the second block. That block really
    // holds 5000 bytes, so 5001 is one too many.
    auto with = [&](size_t at, uint32_t v) {
        Bytes b = good;
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"wrong magic", [&] { Bytes b = good; b[0] = 'X'; return b; }()},
        {"only part of the magic", Bytes(good.begin(), good.begin() + 3)},
        {"cut inside a block header", Bytes(good.begin(), good.begin() + second + 5)},
        {"cut inside the packed bytes", Bytes(good.begin(), good.end() - 10)},
        {"raw length above a piece", with(4, uint32_t(COMPRESS_FILE_PIECE + 1))},
        {"raw length 0", with(4, 0)},
        {"raw length too small for the stream", with(4, uint32_t(COMPRESS_FILE_PIECE - 1))},
        {"raw length too large for the stream", with(second, 5001)},
        {"packed length beyond the file", with(second + 4, 0x7FFFFFF0)},
        {"packed length 0", with(8, 0)},
        {"damaged stream", [&] { Bytes b = good; for (size_t k = 40; k < 60; ++k) b[k] ^= 0x5A; return b; }()},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        write_file(path("bad"), bytes);
        // An old target is put in place for each case, so a failed unpack that emptied or partly
        // overwrote it would be noticed.
        write_file(path("out"), {'o', 'l', 'd'});
        EXPECT_FALSE(Compress_File_Unpack(path("bad").c_str(), path("out").c_str(), nullptr));
        EXPECT_EQ(read_file(path("out")), (Bytes{'o', 'l', 'd'}));
        EXPECT_EQ(files_in_dir(), 4u); // in, packed, bad, out
    }
    EXPECT_FALSE(Compress_File_Unpack(path("missing").c_str(), path("out").c_str(), nullptr));
    EXPECT_FALSE(Compress_File_Pack(path("missing").c_str(), path("out2").c_str(), nullptr));
    // The source exists here; it is the target's directory that is missing.
    EXPECT_FALSE(Compress_File_Pack(path("in").c_str(), path("no/such/dir").c_str(), nullptr));
}

namespace {

// Base bytes lie in 1 to 200 and changed ones in 201 to 250, so every change is a real one and
// none is to 0, which the packer refuses. Positions divisible by 3 are unmasked and every seventh
// is changed: 0 and 21 are changed without a mask, 7 and 14 with one.
struct Delta_Fixture {
    Bytes base, changed, mask;
    explicit Delta_Fixture(size_t n)
    {
        std::mt19937 rng(8);
        for (size_t i = 0; i < n; ++i) {
            base.push_back(uint8_t(1 + rng() % 200));
            mask.push_back(i % 3 != 0 ? 1 : 0);
        }
        changed = base;
        for (size_t i = 0; i < n; i += 7) changed[i] = uint8_t(201 + i % 50); // masked and unmasked changes
    }
};

// Gives the size the V allocator has recorded for the block, and fails the test if it does not
// know the block.
size_t v_size(const void* block)
{
    W32_Memory_Block h;
    EXPECT_EQ(W32_Memory_V_Info(block, &h), 1);
    return h.user_size;
}

} // namespace

TEST_F(CmpFile, DeltaRoundTripTakesChangesOnlyAtMaskedPositions)
{
    Delta_Fixture f(5000);
    size_t size = 0;
    void* block = Compress_Delta_Pack(f.base.data(), f.changed.data(), f.mask.data(), f.base.size(), true, &size);
    ASSERT_NE(block, nullptr);
    EXPECT_LE(size, v_size(block));
    EXPECT_EQ(std::memcmp(block, "CMPS", 4), 0);
    W32_Memory_Block h;
    ASSERT_EQ(W32_Memory_V_Info(block, &h), 1);
    // The result is read-only, so a test that wants to alter it has to copy it first.
    EXPECT_EQ(h.protection, W32_MEMORY_PROT_RO);

    Bytes out(f.base.size(), 0xEE);
    ASSERT_TRUE(Compress_Delta_Unpack(f.base.data(), out.data(), f.mask.data(), block, size, out.size()));
    // At position 7 the changed byte must come back; at 0 the base byte must, although changed
    // differs there.
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_EQ(out[i], f.mask[i] ? f.changed[i] : f.base[i]) << "at " << i;
    }
    // The caller owns the packed block and returns it to the V allocator.
    W32_Memory_V_Free(block);
}

TEST_F(CmpFile, DeltaRefusals)
{
    Delta_Fixture f(600);
    const uint8_t* b = f.base.data();
    const uint8_t* c = f.changed.data();
    const uint8_t* m = f.mask.data();
    // Each of these four calls differs from the valid one further down in a single argument.
    EXPECT_EQ(Compress_Delta_Pack(b, c, m, f.base.size(), false), nullptr);
    EXPECT_EQ(Compress_Delta_Pack(b, c, m, 0, true), nullptr);
    EXPECT_EQ(Compress_Delta_Pack(nullptr, c, m, f.base.size(), true), nullptr);
    EXPECT_EQ(Compress_Delta_Pack(b, c, nullptr, f.base.size(), true), nullptr);
    Bytes to_zero = f.changed;
    to_zero[1] = 0; // masked: a change to 0 cannot be told from "unchanged"
    EXPECT_EQ(Compress_Delta_Pack(b, to_zero.data(), m, f.base.size(), true), nullptr);

    size_t size = 0;
    void* block = Compress_Delta_Pack(b, c, m, f.base.size(), true, &size);
    ASSERT_NE(block, nullptr);
    // The copy is exactly size bytes long and may be written to.
    Bytes copy(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + size);
    W32_Memory_V_Free(block);

    Bytes other_base = f.base;
    // Base bytes are at most 200, so adding 1 cannot wrap round to 0.
    other_base[1] += 1; // a masked byte: the sum differs
    Bytes lower = copy;
    std::memcpy(lower.data(), "cmps", 4);
    Bytes wrong = copy;
    wrong[0] = 'X';
    Bytes damaged = copy;
    // The first 12 bytes stay as they are, so the refusal has to come from the stream and not from
    // the magic.
    for (size_t k = 12; k < damaged.size(); ++k) damaged[k] ^= 0x33;
    struct Case {
        const char* name;
        // A reference, so both bases must outlive the list of cases.
        const Bytes& base;
        Bytes block;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"as packed", f.base, copy, true},
        {"lower-case magic", f.base, lower, true},
        {"base with another sum", other_base, copy, false},
        {"wrong magic", f.base, wrong, false},
        {"cut short", f.base, Bytes(copy.begin(), copy.begin() + copy.size() / 2), false},
        {"only the header", f.base, Bytes(copy.begin(), copy.begin() + 8), false},
        {"damaged stream", f.base, damaged, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Bytes out(f.base.size(), 0xEE);
        EXPECT_EQ(Compress_Delta_Unpack(k.base.data(), out.data(), m, k.block.data(), k.block.size(), out.size()), k.ok);
        if (!k.ok) {
            // A stream that fails half way must not have written its first part to out, so the
            // unpacker may fill the target only once the whole block has proved good.
            EXPECT_EQ(out, Bytes(f.base.size(), 0xEE)) << "the output stays untouched";
        }
    }
}

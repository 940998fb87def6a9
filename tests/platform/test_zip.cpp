/*
 * Checks the zip compression method against real archives, both through its own functions and
 * through the general compression dispatcher. A fixture points the process-wide temp slot at an
 * empty directory below a scratch root, so a test can count what is left in the temp directory and
 * what has landed beside it. Blocks come either from the packer under test or from libzip
 * directly, the latter to build archives the packer would not write. In both cases a block is a
 * four-byte length followed by the archive. The password and the temp slot are shared state, which
 * the fixture sets before a test and puts back after it.
 */
#include "os/os_zip.h"
#include "os/os_zip_test.h"
#include "platform/compress.h"
#include "platform/w32_registry.h"
#include "platform/zip.h"
#include "platform/zip_test.h"

#include "temp_ordner.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes random_bytes(size_t n, uint32_t seed)
{
    // The standard fixes the output sequence of mt19937, so a seed gives the same bytes on every
    // platform and a failure can be repeated.
    std::mt19937 rng(seed);
    Bytes b(n);
    for (auto& x : b) x = static_cast<uint8_t>(rng());
    return b;
}

// Highly repetitive text, the counterpart to the random bytes. Whole sentences of 57 characters
// are appended until n is reached, then the surplus is cut: for n = 3000 that is 53 copies, 3021
// bytes, trimmed to 3000.
Bytes text_bytes(size_t n)
{
    const std::string s = "Der Ball ist rund, und ein Spiel dauert neunzig Minuten. ";
    Bytes b;
    while (b.size() < n) b.insert(b.end(), s.begin(), s.end());
    b.resize(n);
    return b;
}

// A scratch temp directory in the directory table's temp slot, with a parent of
// its own so that a file escaping it would be seen.
class Zip : public ::testing::Test {
  protected:
    Temp_Ordner ordner{"tessarol_zip"};
    // Initialised from ordner, so ordner must stay declared above it; temp stays empty until
    // SetUp.
    fs::path root = ordner.dir, temp;
    char saved[W32_DIR_LAENGE];

    void SetUp() override
    {
        ASSERT_EQ(Os_Zip_Available(), 1) << "libzip without AES";
        temp = root / "temp";
        fs::create_directory(temp);
        // The slot is a global table entry that outlives the test, so its full length is kept for
        // TearDown before the next line overwrites it.
        std::memcpy(saved, W32_Dir_Tabelle[W32_DIR_TEMP], sizeof saved);
        std::snprintf(W32_Dir_Tabelle[W32_DIR_TEMP], W32_DIR_LAENGE, "%s", temp.c_str());
        // Null selects the default password, so a test does not depend on what an earlier one set.
        Compress_Zip_Set_Password(nullptr);
    }
    void TearDown() override
    {
        std::memcpy(W32_Dir_Tabelle[W32_DIR_TEMP], saved, sizeof saved);
        Compress_Zip_Set_Password(nullptr);
    }
    size_t entries(const fs::path& dir) const
    {
        size_t n = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) n++;
        return n;
    }
    // Packs the way a caller would: ask for an estimate, allocate that plus 64 bytes of slack,
    // then shrink the block to the size actually written. A result of 4 or less would be no more
    // than the length word.
    Bytes pack(const Bytes& raw)
    {
        const size_t estimate = Compress_Zip_Estimate(raw.data(), raw.size());
        EXPECT_GT(estimate, 4u);
        Bytes block(estimate + 64);
        const size_t n = Compress_Zip_Pack(raw.data(), block.data(), raw.size(), block.size());
        EXPECT_GT(n, 4u);
        block.resize(n);
        return block;
    }
    // An archive made directly with libzip, wrapped as a block: members as (name, data).
    Bytes block_of(const std::vector<std::pair<std::string, std::string>>& members, const char* password)
    {
        // Built in root, not in temp, and removed again below, so the counts of both directories
        // stay as the tests expect.
        const fs::path file = root / "made.zip";
        int err = 0;
        zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        EXPECT_NE(za, nullptr);
        std::vector<std::string> keep; // the buffers must live until zip_close
        // The sources point into these strings. Without the reservation a growing vector would
        // move them, and a short string carries its characters inside the object, so earlier
        // pointers would dangle.
        keep.reserve(members.size());
        for (const auto& [name, data] : members) {
            keep.push_back(data);
            zip_source_t* src = zip_source_buffer(za, keep.back().data(), keep.back().size(), 0);
            const zip_int64_t idx = zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8);
            EXPECT_GE(idx, 0);
            // A null password leaves the member unencrypted.
            if (password) zip_file_set_encryption(za, zip_uint64_t(idx), ZIP_EM_AES_256, password);
        }
        EXPECT_EQ(zip_close(za), 0);
        Bytes archive;
        {
            std::FILE* f = std::fopen(file.c_str(), "rb");
            int c;
            while ((c = std::fgetc(f)) != EOF) archive.push_back(uint8_t(c));
            std::fclose(f);
        }
        fs::remove(file);
        // The length counts the archive alone: an archive of 300 bytes becomes a block of 304
        // whose first word is 300.
        Bytes block(4);
        block.reserve(4 + archive.size());
        const uint32_t n = uint32_t(archive.size());
        std::memcpy(block.data(), &n, 4);
        block.insert(block.end(), archive.begin(), archive.end());
        return block;
    }
};

} // namespace

TEST_F(Zip, RoundTripsAndLeavesNoFilesBehind)
{
    for (const Bytes& raw : {Bytes{0x42}, text_bytes(100000), random_bytes(20000, 3)}) {
        SCOPED_TRACE(raw.size());
        const Bytes block = pack(raw);
        uint32_t n;
        std::memcpy(&n, block.data(), 4);
        EXPECT_EQ(n + 4u, block.size());
        // The signature of a zip local file header, directly behind the length word.
        EXPECT_EQ(std::memcmp(block.data() + 4, "PK\3\4", 4), 0);
        EXPECT_EQ(entries(temp), 0u);

        Bytes back(raw.size());
        ASSERT_EQ(Compress_Zip_Unpack(block.data(), block.size(), back.data(), back.size()), raw.size());
        EXPECT_EQ(back, raw);
        EXPECT_EQ(entries(temp), 0u);
        // The one entry is the temp directory itself.
        EXPECT_EQ(entries(root), 1u);
    }
}

TEST_F(Zip, MemberIsEncryptedWithTheDefaultPassword)
{
    const Bytes raw = text_bytes(5000);
    const Bytes block = pack(raw);
    // The member's text must not appear in the archive.
    const std::string archive(block.begin() + 4, block.end());
    EXPECT_EQ(archive.find("neunzig Minuten"), std::string::npos);

    // The archive is opened with libzip straight from memory, so the format is checked
    // independently of the unpacker. The 0 passed for the source leaves the buffer owned by block,
    // which must outlive the archive handle.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(block.data() + 4, block.size() - 4, 0, &error);
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &error);
    ASSERT_NE(za, nullptr);
    ASSERT_EQ(zip_get_num_entries(za, 0), 1);
    EXPECT_STREQ(zip_get_name(za, 0, 0), "w32cmp02.mem");
    EXPECT_EQ(zip_fopen_index_encrypted(za, 0, 0, "falsch"), nullptr);
    zip_file_t* f = zip_fopen_index_encrypted(za, 0, 0, "tobrask");
    ASSERT_NE(f, nullptr);
    // Ten bytes more than expected, so a member that is too long shows up as a larger read count.
    Bytes back(raw.size() + 10);
    EXPECT_EQ(zip_fread(f, back.data(), back.size()), zip_int64_t(raw.size()));
    back.resize(raw.size());
    EXPECT_EQ(back, raw);
    zip_fclose(f);
    zip_close(za);
    zip_error_fini(&error);
}

TEST_F(Zip, PasswordIsASetting)
{
    const Bytes raw = text_bytes(3000);
    Compress_Zip_Set_Password("anderes");
    const Bytes block = pack(raw);
    Bytes back(raw.size());
    EXPECT_EQ(Compress_Zip_Unpack(block.data(), block.size(), back.data(), back.size()), raw.size());
    Compress_Zip_Set_Password(nullptr);
    EXPECT_STREQ(Compress_Zip_Password(), "tobrask");
    // The block was packed under the other password, so after the reset it must be refused with 0.
    EXPECT_EQ(Compress_Zip_Unpack(block.data(), block.size(), back.data(), back.size()), 0u);
    EXPECT_EQ(entries(temp), 0u);
}

TEST_F(Zip, HostileOrDamagedArchivesAreRefused)
{
    const std::string data = "Spielstand";
    const Bytes good = block_of({{"w32cmp02.mem", data}}, "tobrask");
    Bytes cut = good;
    // The length word is left alone and now promises 20 bytes more than the block holds.
    cut.resize(good.size() - 20);
    Bytes flipped = good;
    // Block offsets 60 to 79 are archive offsets 56 to 75; the length word stays intact.
    for (size_t k = 60; k < 80 && k < flipped.size(); ++k) flipped[k] ^= 0xA5;
    Bytes long_length = good;
    // The whole block's size, hence 4 more than the archive bytes that follow the word.
    const uint32_t big = uint32_t(good.size());
    std::memcpy(long_length.data(), &big, 4);

    struct Case {
        const char* name;
        Bytes block;
        // Bytes the unpacker must report; 0 means refused.
        size_t result;
    };
    const std::vector<Case> cases = {
        {"parent directory", block_of({{"w32cmp02.mem", data}, {"../escaped.mem", data}}, "tobrask"), 0},
        {"subdirectory", block_of({{"sub/w32cmp02.mem", data}}, "tobrask"), 0},
        {"absolute path", block_of({{(root / "absolute.mem").string(), data}}, "tobrask"), 0},
        {"backslash", block_of({{"..\\escaped.mem", data}}, "tobrask"), 0},
        {"wrong password", block_of({{"w32cmp02.mem", data}}, "falsch"), 0},
        {"no password", block_of({{"w32cmp02.mem", data}}, nullptr), data.size()},
        {"member missing", block_of({{"anderes.mem", data}}, "tobrask"), 0},
        {"member too large", block_of({{"w32cmp02.mem", std::string(200, 'x')}}, "tobrask"), 0},
        {"cut short", cut, 0},
        {"damaged bytes", flipped, 0},
        {"length beyond the block", long_length, 0},
        {"shorter than its length word", Bytes{1, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 100 bytes hold the 10 of the normal member but not the 200 of the oversized one.
        Bytes back(100, 0xEE);
        // An unencrypted member is read like any other: the password keeps the data
        // from casual eyes, it does not vouch for the sender.
        EXPECT_EQ(Compress_Zip_Unpack(c.block.data(), c.block.size(), back.data(), back.size()), c.result);
        EXPECT_EQ(entries(temp), 0u);
        EXPECT_EQ(entries(root), 1u) << "nothing lands beside the temp directory";
    }
    // The unaltered archive must still unpack, which shows that the variants derived from it were
    // refused for their changes.
    Bytes back(100);
    ASSERT_EQ(Compress_Zip_Unpack(good.data(), good.size(), back.data(), back.size()), data.size());
    EXPECT_EQ(std::string(back.begin(), back.begin() + long(data.size())), data);
}

TEST_F(Zip, ServesMethod31OfTheDispatcher)
{
    const Bytes raw = text_bytes(8000);
    size_t unused = 99;
    const int estimate = Compress_Estimate(raw.data(), raw.size(), &unused, COMPRESS_ZIP);
    ASSERT_GT(estimate, 4);
    // The estimate for this method leaves the size argument untouched.
    EXPECT_EQ(unused, 99u);
    Bytes block(size_t(estimate) + 64);
    size_t size = 0;
    ASSERT_TRUE(Compress_Pack(raw.data(), raw.size(), block.data(), block.size(), &size, COMPRESS_ZIP));
    Bytes back(raw.size());
    ASSERT_TRUE(Compress_Unpack(block.data(), size, back.data(), back.size(), COMPRESS_ZIP));
    EXPECT_EQ(back, raw);
    // A capacity of 10 bytes is too small; the failure must also reset size to 0.
    EXPECT_FALSE(Compress_Pack(raw.data(), raw.size(), block.data(), 10, &size, COMPRESS_ZIP));
    EXPECT_EQ(size, 0u);

    std::memset(W32_Dir_Tabelle[W32_DIR_TEMP], 0, W32_DIR_LAENGE); // no temp directory: the method fails
    EXPECT_EQ(Compress_Estimate(raw.data(), raw.size(), &unused, COMPRESS_ZIP), 0);
    EXPECT_FALSE(Compress_Unpack(block.data(), size, back.data(), back.size(), COMPRESS_ZIP));
}

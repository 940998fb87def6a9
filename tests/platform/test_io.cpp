/*
 * Writes files through the IO_ functions, then checks their bytes, reads them back and provokes
 * errors. A scrambled section opens with a key byte and a checksum seed; every data byte advances
 * both, plain check bytes give the sum so far, and a last checksum closes the section. Reads must
 * therefore follow the order and lengths of the writes. An error stays set, and later reads and
 * writes return 0, until another file is opened. The Strom fixture gives each test its own
 * directory, collects message boxes and counts exits instead of ending the process.
 */
#include "box_capture.h"
#include "os/os_msgbox_test.h"
#include "platform/io.h"
#include "platform/io_test.h"
#include "platform/liste.h"
#include "platform/sortmisch.h"

#include "temp_ordner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

class Strom : public ::testing::Test {
protected:
    Temp_Ordner ordner{"tessarol_strom"};
    // Must be declared after ordner, as members are initialised in order of declaration.
    std::string dir = ordner.str();
    Box_Capture cap;
    // Static because the exit hook is a lambda without captures and can reach no fixture object;
    // SetUp resets it for each test.
    static int exits;
    void SetUp() override
    {
        exits = 0;
        // This hook returns, so the call that failed returns too and the test can look at its
        // result and at the state left behind.
        IO_Exit_Hook_Setzen([](int code) {
            EXPECT_EQ(code, 1);
            ++exits;
        });
    }
    void TearDown() override
    {
        IO_Exit_Hook_Setzen(nullptr);
    }
    std::string path(const char* name) const { return dir + "/" + name; }
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        DIR* d = opendir(dir.c_str());
        // A directory that cannot be opened gives a null entry at once and so an empty list. Names
        // come in the order readdir delivers them, which does not matter for the one-file
        // comparisons here.
        while (dirent* e = d ? readdir(d) : nullptr)
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        if (d) closedir(d);
        return names;
    }
    static Bytes read_all(const std::string& p)
    {
        Bytes b;
        FILE* f = std::fopen(p.c_str(), "rb");
        // A missing file reads as an empty vector, the same as an empty file.
        if (!f) return b;
        // An int, so that a byte of 0xFF stays distinct from EOF.
        int c;
        while ((c = std::fgetc(f)) != EOF) b.push_back(static_cast<unsigned char>(c));
        std::fclose(f);
        return b;
    }
    static void write_all(const std::string& p, const Bytes& b)
    {
        FILE* f = std::fopen(p.c_str(), "wb");
        std::fwrite(b.data(), 1, b.size(), f);
        std::fclose(f);
    }
};
int Strom::exits = 0;

const char header[] = "TSR1";
// Adds up to 507, so the 8-bit checksum is sure to wrap: the block raises it by 507 - 256 = 251.
const unsigned char block1[] = {1, 2, 3, 250, 251, 0};
const char block2[] = "Zweiter Block";

// A save game in the documented calling order: plain header, a scrambled section of
// three module blocks with a check byte after each.
void write_game(const std::string& p, const Bytes& record)
{
    FILE* f = IO_Open_Write(p.c_str());
    ASSERT_NE(f, nullptr);
    // Four bytes, without the terminator that the array also holds. Written before the section
    // begins, they stay readable without a key.
    EXPECT_EQ(IO_Write(f, header, 4), 1);
    IO_Begin_Write_Scrambled(f);
    EXPECT_EQ(IO_Write(f, block1, sizeof block1), 1);
    IO_Write_Check_Byte(f);
    EXPECT_EQ(IO_Write(f, block2, sizeof block2), 1);
    IO_Write_Check_Byte(f);
    // Puts out a 4-byte packed length and then the packed bytes; both pass through the scrambling
    // and the checksum.
    EXPECT_EQ(IO_Write_Packed(f, record.data(), record.size()), 1);
    IO_Write_Check_Byte(f);
    IO_End_Write_Scrambled(f);
    EXPECT_EQ(IO_Close(f), nullptr);
}

Bytes sample_record()
{
    Bytes r(3000, 0);
    // Sets every 41st byte to the low 8 bits of its index, such as 246 at 246 and 31 at 287, and
    // leaves the rest zero so that the record packs small.
    for (size_t i = 0; i < r.size(); i += 41) r[i] = static_cast<unsigned char>(i);
    return r;
}

} // namespace

TEST_F(Strom, SectionRoundTripsAndHasTheDocumentedLayout)
{
    Bytes record = sample_record();
    write_game(path("spiel.sav"), record);

    // The file, byte by byte: plain header, key and seed, scrambled data, plain check bytes.
    Bytes file = read_all(path("spiel.sav"));
    ASSERT_GE(file.size(), 6u);
    EXPECT_EQ(std::memcmp(file.data(), header, 4), 0);
    unsigned char k = file[4], sum = file[5];
    size_t pos = 6;
    // Recomputes the scrambling: a byte becomes (plain ^ key) + key modulo 256, so 3 under key
    // 0x10 gives 0x13 + 0x10 = 0x23. The key then moves on by its step and the sum takes in the
    // plain byte. An ASSERT in here leaves just the lambda, not the test.
    auto expect_data = [&](const unsigned char* plain, size_t n) {
        for (size_t i = 0; i < n; ++i, ++pos) {
            ASSERT_LT(pos, file.size());
            ASSERT_EQ(file[pos], static_cast<unsigned char>((plain[i] ^ k) + k)) << pos;
            k = static_cast<unsigned char>(k + IO_STROM_KEY_STEP);
            sum = static_cast<unsigned char>(sum + plain[i]);
        }
    };
    expect_data(block1, sizeof block1);
    // The check byte advances the position but neither key nor sum, so the next block goes on with
    // the key the last data byte left.
    EXPECT_EQ(file[pos++], sum);
    expect_data(reinterpret_cast<const unsigned char*>(block2), sizeof block2);
    EXPECT_EQ(file[pos++], sum);
    // The packed block's 4-byte length is scrambled like the rest.
    unsigned char len_plain[4];
    for (int i = 0; i < 4; ++i) {
        unsigned char kk = static_cast<unsigned char>(k + i * IO_STROM_KEY_STEP);
        // The inverse of the formula above: 0x23 - 0x10 = 0x13, and 0x13 ^ 0x10 = 3. Key and
        // position are not advanced, as these bytes are only looked at.
        len_plain[i] = static_cast<unsigned char>((file[pos + i] - kk) ^ kk);
    }
    uint32_t packed;
    std::memcpy(&packed, len_plain, 4);
    EXPECT_LT(packed, record.size() / 4); // a record full of zeros packs small
    // Header, key and seed take 6 bytes, the blocks 6 and 14 with a check byte each, then come the
    // length and the packed data. The last two are the third check byte and the closing checksum,
    // 34 + packed in all.
    EXPECT_EQ(file.size(), 6 + sizeof block1 + 1 + sizeof block2 + 1 + 4 + packed + 1 + 1);
    // The count covers data written inside the section, 24 + packed here, and leaves out the plain
    // header, key, seed and check bytes.
    EXPECT_EQ(IO_Get_Count(), static_cast<int>(sizeof block1 + sizeof block2 + 4 + packed));

    FILE* f = IO_Open_Read(path("spiel.sav").c_str());
    ASSERT_NE(f, nullptr);
    char h[4];
    unsigned char b1[sizeof block1];
    char b2[sizeof block2];
    Bytes r(record.size());
    EXPECT_EQ(IO_Read(f, h, 4), 1);
    IO_Begin_Read_Scrambled(f);
    EXPECT_EQ(IO_Read(f, b1, sizeof b1), 1);
    // 0 means the sums agree, the reverse of IO_Read, where 1 is success. The call must stand
    // exactly where the check byte was written, or a data byte would be taken for it.
    EXPECT_EQ(IO_Check_Byte(f), 0);
    EXPECT_EQ(IO_Read(f, b2, sizeof b2), 1);
    EXPECT_EQ(IO_Check_Byte(f), 0);
    EXPECT_EQ(IO_Read_Packed(f, r.data(), r.size()), 1);
    EXPECT_EQ(IO_Check_Byte(f), 0);
    EXPECT_EQ(IO_End_Read_Scrambled(f), 0);
    EXPECT_EQ(IO_Get_Error(), 0);
    f = IO_Close(f);
    EXPECT_EQ(f, nullptr);
    // Closing a null file is allowed, so callers can assign the result of IO_Close and close
    // again.
    EXPECT_EQ(IO_Close(f), nullptr);
    EXPECT_EQ(std::memcmp(h, header, 4), 0);
    EXPECT_EQ(std::memcmp(b1, block1, sizeof b1), 0);
    EXPECT_STREQ(b2, block2);
    EXPECT_EQ(r, record);
    EXPECT_TRUE(cap.boxes().empty());
}

// Writes of every length around the widths the scrambling takes at a time, each starting
// at the key the one before left: every byte and every check byte as the formula gives them.
TEST_F(Strom, ScrambledWritesOfAnyLengthMatchTheFormulaByteForByte)
{
    const size_t laengen[] = {1, 2, 7, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 4095, 4096, 4097, 9000};
    std::vector<Bytes> stuecke;
    for (size_t n : laengen) {
        Bytes b(n);
        // The length goes into the pattern, so pieces of different length also start with
        // different bytes.
        for (size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>((i * 37 + n * 11 + i / 7) & 0xFF);
        stuecke.push_back(b);
    }
    FILE* f = IO_Open_Write(path("laengen.bin").c_str());
    ASSERT_NE(f, nullptr);
    IO_Begin_Write_Scrambled(f);
    for (const Bytes& b : stuecke) {
        EXPECT_EQ(IO_Write(f, b.data(), b.size()), 1);
        IO_Write_Check_Byte(f);
    }
    IO_End_Write_Scrambled(f);
    EXPECT_EQ(IO_Close(f), nullptr);

    const Bytes file = read_all(path("laengen.bin"));
    ASSERT_GE(file.size(), 2u);
    // No plain header was written here, so key and seed are the first two bytes.
    unsigned char k = file[0], sum = file[1];
    size_t pos = 2;
    for (size_t s = 0; s < stuecke.size(); ++s) {
        const Bytes& b = stuecke[s];
        for (size_t i = 0; i < b.size(); ++i, ++pos) {
            ASSERT_LT(pos, file.size());
            ASSERT_EQ(file[pos], static_cast<unsigned char>((b[i] ^ k) + k)) << "length " << b.size() << ", byte " << i;
            k = static_cast<unsigned char>(k + IO_STROM_KEY_STEP);
            sum = static_cast<unsigned char>(sum + b[i]);
        }
        ASSERT_LT(pos, file.size());
        EXPECT_EQ(file[pos++], sum) << "check byte after length " << b.size();
    }
    // The section ends with its checksum.
    ASSERT_EQ(pos + 1, file.size());
    // No data follows the last check byte, so the closing checksum repeats its value.
    EXPECT_EQ(file[pos], sum);
}

TEST_F(Strom, WritingLeavesTheCallersDataTheRandomCursorAndEmptyWritesAlone)
{
    SortMisch_Set_Index(100, 0);
    // The reference draw: the same cursor gives the same number again as long as nothing in
    // between has drawn one.
    int without = SortMisch_Zufall(0, 32767);

    auto write = [&](const char* name, bool empty_writes) {
        SortMisch_Set_Index(100, 0);
        FILE* f = IO_Open_Write(path(name).c_str());
        IO_Begin_Write_Scrambled(f);
        EXPECT_EQ(SortMisch_Zufall(0, 32767), without); // beginning a section moved nothing
        // The draw just made moved the cursor, so it is put back before the data is written.
        SortMisch_Set_Index(100, 0);
        unsigned char data[64];
        for (int i = 0; i < 64; ++i) data[i] = static_cast<unsigned char>(i * 3);
        unsigned char copy[64];
        std::memcpy(copy, data, 64);
        if (empty_writes) {
            // An empty write counts as success.
            EXPECT_EQ(IO_Write(f, data, 0), 1);
        }
        EXPECT_EQ(IO_Write(f, data, 64), 1);
        if (empty_writes) {
            EXPECT_EQ(IO_Write(f, data, 0), 1);
        }
        EXPECT_EQ(std::memcmp(data, copy, 64), 0);
        IO_Write_Check_Byte(f);
        IO_End_Write_Scrambled(f);
        IO_Close(f);
    };
    write("a.sav", false);
    write("b.sav", true);
    // Same key (same cursor), and the empty writes touched neither key, checksum nor file.
    EXPECT_EQ(read_all(path("a.sav")), read_all(path("b.sav")));
    // Key and seed, 64 data bytes, one check byte and the closing checksum make 68.
    EXPECT_EQ(read_all(path("a.sav")).size(), 2u + 64 + 1 + 1);
    EXPECT_EQ(IO_Write(nullptr, "x", 1), 0);
    EXPECT_EQ(IO_Read(nullptr, nullptr, 1), 0);
    EXPECT_EQ(IO_Write_Packed(nullptr, "x", 1), 0);
}

TEST_F(Strom, AFlippedByteIsFoundAtTheNextCheckByte)
{
    Bytes record = sample_record();
    write_game(path("spiel.sav"), record);
    Bytes file = read_all(path("spiel.sav"));
    // Index 16 is the fourth byte of block2: 6 bytes of header, key and seed, 6 of block1 and its
    // check byte come before it. The key depends on position and not on data, so this one byte
    // decodes differently, the rest stays right, and the sum must differ for any key.
    file[6 + sizeof block1 + 1 + 3] ^= 0x10; // inside the second module block
    write_all(path("spiel.sav"), file);

    FILE* f = IO_Open_Read(path("spiel.sav").c_str());
    char h[4];
    unsigned char b1[sizeof block1];
    char b2[sizeof block2];
    EXPECT_EQ(IO_Read(f, h, 4), 1);
    IO_Begin_Read_Scrambled(f);
    EXPECT_EQ(IO_Read(f, b1, sizeof b1), 1);
    EXPECT_EQ(IO_Check_Byte(f), 0);
    EXPECT_TRUE(cap.boxes().empty());
    // The read itself still succeeds; the damage shows at the check byte behind the block.
    EXPECT_EQ(IO_Read(f, b2, sizeof b2), 1);
    EXPECT_EQ(IO_Check_Byte(f), 1);
    ASSERT_EQ(cap.boxes().size(), 1u);
    EXPECT_EQ(cap.boxes()[0].text, IO_TEXT_DEFEKT);
    EXPECT_EQ(IO_Get_Error(), 1);

    // Every later operation returns 0 without touching the (closed) file.
    Bytes r(record.size(), 0xAB);
    EXPECT_EQ(IO_Read(f, b1, 1), 0);
    EXPECT_EQ(IO_Read_Packed(f, r.data(), r.size()), 0);
    EXPECT_EQ(r[0], 0xAB);
    EXPECT_EQ(IO_Write(f, b1, 1), 0);
    // The failure is reported again, but without a second message box.
    EXPECT_EQ(IO_Check_Byte(f), 1);
    EXPECT_EQ(IO_End_Read_Scrambled(f), 1);
    EXPECT_EQ(cap.boxes().size(), 1u);
    // The loader still closes its variable: no second close of the file.
    EXPECT_EQ(IO_Close(f), nullptr);
    // Damaged data brings up a box but does not end the process, unlike a transfer error.
    EXPECT_EQ(exits, 0);

    // Opening the next file clears the error.
    f = IO_Open_Read(path("spiel.sav").c_str());
    EXPECT_EQ(IO_Get_Error(), 0);
    EXPECT_EQ(IO_Read(f, h, 4), 1);
    IO_Close(f);
}

TEST_F(Strom, PackedBlocksThatDoNotFitAreTreatedAsDamage)
{
    Bytes record(500, 7);
    struct Case {
        const char* name;
        size_t expected;
        uint32_t length_override; // 0: the real length
    };
    const Case cases[] = {
        {"raw length above the destination", 499, 0},
        {"stored length beyond any packing", 500, 5000},
        {"stored length below a header", 500, 3},
    };
    for (const Case& c : cases) {
        // Boxes pile up over the cases, so each starts from an empty list to count its own.
        cap.boxes().clear();
        FILE* f = IO_Open_Write(path("p.bin").c_str());
        if (c.length_override) {
            IO_Write(f, &c.length_override, 4);
            // The file holds 64 bytes behind the claimed length. Fetching 5000 would run short and
            // call the exit hook, so exits staying at 0 shows that the length is refused before
            // the data is read.
            Bytes junk(64, 0);
            IO_Write(f, junk.data(), junk.size());
        } else {
            IO_Write_Packed(f, record.data(), record.size());
        }
        IO_Close(f);
        f = IO_Open_Read(path("p.bin").c_str());
        // The 16 extra bytes are a guard zone: whatever the file claims, nothing may be written
        // past the expected length.
        Bytes dest(c.expected + 16, 0x11);
        EXPECT_EQ(IO_Read_Packed(f, dest.data(), c.expected), 0) << c.name;
        EXPECT_EQ(IO_Get_Error(), 1) << c.name;
        ASSERT_EQ(cap.boxes().size(), 1u) << c.name;
        EXPECT_EQ(cap.boxes()[0].text, IO_TEXT_DEFEKT);
        for (size_t i = c.expected; i < dest.size(); ++i) ASSERT_EQ(dest[i], 0x11) << c.name;
        IO_Close(f);
    }
    EXPECT_EQ(exits, 0);
}

TEST_F(Strom, LargeRecordWithoutRepeatsIsWrittenInOnePiece)
{
    Bytes record(2000000);
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<unsigned char>((i * 7 + i / 256) % 251);
    FILE* f = IO_Open_Write(path("gross.bin").c_str());
    IO_Begin_Write_Scrambled(f);
    EXPECT_EQ(IO_Write_Packed(f, record.data(), record.size()), 1);
    IO_End_Write_Scrambled(f);
    IO_Close(f);
    f = IO_Open_Read(path("gross.bin").c_str());
    Bytes back(record.size());
    IO_Begin_Read_Scrambled(f);
    EXPECT_EQ(IO_Read_Packed(f, back.data(), back.size()), 1);
    // The closing checksum covers all the packed data, so 0 shows that key and sum stayed in step
    // from the first byte to the last.
    EXPECT_EQ(IO_End_Read_Scrambled(f), 0);
    IO_Close(f);
    EXPECT_TRUE(back == record);
}

TEST_F(Strom, ARememberedPackingFollowsEveryChangeOfTheBlock)
{
    // The block is changed in place between writes, as the players' arrays are; each
    // write must give the bytes a fresh packing of the block as it is now gives. The
    // memory starts empty, or with room left by bigger blocks whose bytes beyond any
    // packing are never handed on.
    auto geschrieben = [](const Bytes& block, IO_Pack_Gedaechtnis* g) {
        char* daten = nullptr;
        size_t groesse = 0;
        FILE* f = IO_Open_Write_Memory(&daten, &groesse);
        EXPECT_EQ(g ? IO_Write_Packed_Gemerkt(f, block.data(), block.size(), g) : IO_Write_Packed(f, block.data(), block.size()), 1);
        IO_Close(f);
        // The pointer and size are read after the close, and the buffer is the test's to free.
        Bytes b(daten, daten + groesse);
        std::free(daten);
        return b;
    };
    // The rows build on each other: block and memory carry over, so their order matters. "the same
    // byte back" restores the 0 that sample_record left at index 2999.
    const struct {
        const char* name;
        size_t stelle;  // the byte changed before the write; SIZE_MAX: none
        unsigned char wert;
        size_t laenge;
    } faelle[] = {
        {"first write", SIZE_MAX, 0, 3000},
        {"unchanged", SIZE_MAX, 0, 3000},
        {"a byte in a run of zeros", 1500, 0x5A, 3000},
        {"the last byte", 2999, 7, 3000},
        {"the same byte back", 2999, 0, 3000},
        {"shorter", SIZE_MAX, 0, 2000},
        {"a byte of the shorter block", 0, 0xFF, 2000},
        {"empty", SIZE_MAX, 0, 0},
        {"longer again", SIZE_MAX, 0, 3000},
    };
    for (const bool alter_raum : {false, true}) {
        Bytes block = sample_record();
        IO_Pack_Gedaechtnis g;
        if (alter_raum) {
            g.gepackt.assign(8192, 0xA5);
            g.frei.assign(8192, 0x5A);
        }
        Bytes vorher;
        size_t vorige_laenge = 0;
        for (const auto& c : faelle) {
            // Shrinking keeps the front and growing appends zeros, so "longer again" after "empty"
            // is a block of 3000 zeros and not the old record.
            block.resize(c.laenge);
            if (c.stelle != SIZE_MAX) block[c.stelle] = c.wert;
            const Bytes frisch = geschrieben(block, nullptr);
            const Bytes gemerkt = geschrieben(block, &g);
            EXPECT_TRUE(gemerkt == frisch) << c.name << (alter_raum ? " (room left by bigger blocks)" : "");
            // A row that changes the block must also change the packed bytes. Otherwise a memory
            // that merely repeats its last result could pass the comparison above.
            if (c.stelle != SIZE_MAX || c.laenge != vorige_laenge) {
                EXPECT_FALSE(frisch == vorher) << c.name;
            }
            vorher = frisch;
            vorige_laenge = c.laenge;
        }
    }
    EXPECT_EQ(IO_Get_Error(), 0);
}

TEST_F(Strom, ListsTravelThroughTheScrambledSection)
{
    Liste_Element quelle{}, ziel{};
    Liste_Init(&quelle);
    Liste_Init(&ziel);
    Liste_Element* p = nullptr;
    for (int k = 0; k < 5; ++k) {
        Bytes data(100 + k * 50, static_cast<unsigned char>(k));
        // Passing the element inserted last puts the new one behind it, so the list runs in order
        // of k, with keys 0 to 44 and sizes 100 to 300.
        p = Liste_Insert(&quelle, p, data.data(), static_cast<int>(data.size()), k * 11);
    }
    FILE* f = IO_Open_Write(path("liste.bin").c_str());
    IO_Begin_Write_Scrambled(f);
    EXPECT_EQ(Liste_Save_File(f, &quelle), 1);
    IO_Write_Check_Byte(f);
    IO_End_Write_Scrambled(f);
    IO_Close(f);

    // An old element in the target; the walk below starts with key 0 and counts five, so loading
    // must have replaced it.
    Liste_Insert(&ziel, nullptr, "alt", 3, 99);
    f = IO_Open_Read(path("liste.bin").c_str());
    IO_Begin_Read_Scrambled(f);
    EXPECT_EQ(Liste_Load_File(f, &ziel), 1);
    EXPECT_EQ(IO_Check_Byte(f), 0);
    EXPECT_EQ(IO_End_Read_Scrambled(f), 0);
    IO_Close(f);
    int k = 0;
    for (Liste_Element* e = ziel.next; e; e = e->next, ++k) {
        EXPECT_EQ(e->key, k * 11);
        // The stored size includes 24 bytes on top of the data: 124 for the first element, 324 for
        // the last.
        ASSERT_EQ(e->total_size, 24 + 100 + k * 50);
        // Index 99 is the last byte of the smallest element, so it exists in all five.
        EXPECT_EQ(static_cast<unsigned char*>(e->data)[99], k);
    }
    EXPECT_EQ(k, 5);

    // A read that fails ends loading with 0.
    f = IO_Open_Read(path("liste.bin").c_str());
    EXPECT_EQ(Liste_Load_File(f, &ziel), 0); // unscrambled: the words are nonsense, the file runs out
    IO_Close(f);
    Liste_Element stray{};
    // An element that never went through Liste_Init is refused.
    EXPECT_EQ(Liste_Save_File(f, &stray), 0);
    Liste_Delete_All(&quelle);
    Liste_Delete_All(&ziel);
}

TEST_F(Strom, ShortReadShowsTheTransferErrorAndStops)
{
    write_all(path("kurz.bin"), {1, 2, 3});
    FILE* f = IO_Open_Read(path("kurz.bin").c_str());
    unsigned char buf[8];
    // Eight bytes are asked of a file of three. The box comes up and the exit hook is called once,
    // and since the hook returns, so does the read, with 0.
    EXPECT_EQ(IO_Read(f, buf, 8), 0);
    EXPECT_EQ(exits, 1);
    ASSERT_EQ(cap.boxes().size(), 1u);
    EXPECT_EQ(cap.boxes()[0].text, IO_TEXT_TRANSFER);
    EXPECT_EQ(IO_Read(f, buf, 1), 0);
    IO_Transfer_Error(); // already failed: nothing more happens
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(cap.boxes().size(), 1u);
    IO_Close(f);
}

TEST_F(Strom, AFailedSaveKeepsTheOldFile)
{
    write_all(path("slot1.sav"), {'a', 'l', 't'});
    FILE* f = IO_Open_Write(path("slot1.sav").c_str());
    IO_Write(f, "neu!", 4);
    EXPECT_EQ(read_all(path("slot1.sav")), (Bytes{'a', 'l', 't'})); // untouched while writing
    // Raised by hand to stand for a write that fails halfway.
    IO_Transfer_Error();
    EXPECT_EQ(exits, 1);
    IO_Close(f);
    EXPECT_EQ(read_all(path("slot1.sav")), (Bytes{'a', 'l', 't'}));
    // No half-written file is left beside the old one under a name that files() lists.
    EXPECT_EQ(files(), (std::vector<std::string>{"slot1.sav"}));

    f = IO_Open_Write(path("slot1.sav").c_str());
    IO_Write(f, "neu!", 4);
    IO_Close(f);
    // The new content appears under the final name once the file is closed without an error.
    EXPECT_EQ(read_all(path("slot1.sav")), (Bytes{'n', 'e', 'u', '!'}));
    EXPECT_EQ(files(), (std::vector<std::string>{"slot1.sav"}));
    EXPECT_EQ(IO_Open_Read(path("fehlt.sav").c_str()), nullptr);
    // A missing folder gives null from the open itself, with no file to write to.
    EXPECT_EQ(IO_Open_Write((dir + "/kein/ordner.sav").c_str()), nullptr);
}

using StromDeathTest = Strom;
TEST_F(StromDeathTest, ShortReadEndsTheProcessWithAFailureCode)
{
    // Forked at the statement, so the child ends inside this test's directory and the
    // directory goes with the parent's fixture (a re-run child would make one of its own
    // and leave it behind when it ends).
    GTEST_FLAG_SET(death_test_style, "fast");
    write_all(path("kurz.bin"), {1, 2, 3});
    // The fixture's hook returns instead of ending the process, so it is removed before the fork
    // and the child inherits the real exit.
    IO_Exit_Hook_Setzen(nullptr);
    // Passes if the child ends with code 1 and the transfer text is on stderr. Should IO_Read
    // return, the child would print "weiter" and run off the end of the statement, which a death
    // test counts as a failure.
    EXPECT_EXIT(
        {
            Os_Message_Box_Hook_Setzen(nullptr); // the real box: stderr without a window
            FILE* f = IO_Open_Read(path("kurz.bin").c_str());
            unsigned char buf[8];
            IO_Read(f, buf, 8);
            std::fputs("weiter\n", stderr);
        },
        ::testing::ExitedWithCode(1), "Fehler beim Datentransfer");
}

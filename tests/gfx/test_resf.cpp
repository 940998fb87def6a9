/*
 * Checks the resource file writer and loader against each other, then feeds the loader damaged
 * files. A sample file with seven entries is written once per test and its bytes are kept, so that
 * a test can change single fields, write the file again and open it. Damage to the header or the
 * directory must already fail on opening, while damage inside an entry leaves the file usable and
 * fails when that entry is loaded. Open files occupy numbered slots shared by the whole program,
 * so each test has to give its slots back.
 */
#include "res_fixture.h"

#include "gfx/font.h"
#include "gfx/rastport.h"
#include "gfx/resf.h"
#include "gfx/resf_test.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One entry of every type the loader knows, plus a frame-set entry and a placeholder.
struct Sample_File {
    Res_Temp_Dir tmp;
    // Uses tmp, so it has to be declared after it.
    std::string name = tmp.path("sample.res");
    std::vector<uint8_t> bytes;
    Sample_File()
    {
        // Each call that adds an entry returns its number; the tests below rely on these numbers,
        // 0 to 6.
        Resf_Schreiber w;
        // x + 1 keeps all pixels nonzero and distinct: pixel (2, 1) is 0x100 + 2 + 1 = 0x103.
        Rastport* rp = make_pattern(3, 2, 16, [](int x, int y) { return 0x100 * y + x + 1; });
        EXPECT_EQ(Resf_Schreiber_Rastport(&w, rp), 0);
        Rastport_Befreien(rp);
        const uint8_t block[5] = {9, 8, 7, 6, 5};
        EXPECT_EQ(Resf_Schreiber_Block(&w, block, 5), 1);
        // An entry of length 0 may come with a null pointer.
        EXPECT_EQ(Resf_Schreiber_Block(&w, nullptr, 0), 2);
        FONT* font = make_font({{'A', 4}, {'B', 2}});
        font->spacing = 1;
        EXPECT_EQ(Resf_Schreiber_Font(&w, font), 3);
        Font_Befreien(font);
        const uint16_t sprite[6] = {0, 0xF800, 0x07E0, 0x001F, 0, 0xFFFF};
        uint32_t size = 0;
        uint8_t* rle = RLE_Block_Erzeugen16(sprite, 3, 2, &size);
        EXPECT_EQ(Resf_Schreiber_Sprite(&w, rle, size, 12, 30), 4);
        // The block is freed before the file is saved, so the writer must have copied it.
        W32_Memory_H_Free(rle);
        const char frames[] = "frames";
        // Six bytes, without the string's closing zero.
        EXPECT_EQ(Resf_Schreiber_Roh(&w, RESF_TYP_FRAMES, frames, 6), 5);
        EXPECT_EQ(Resf_Schreiber_Leer(&w), 6);
        EXPECT_EQ(Resf_Schreiber_Speichern(&w, name.c_str()), 1);
        // Kept in memory as the undamaged original for the tests that change the file.
        bytes = read_bytes(name);
    }
};

// Closes the slot when a test ends, also after a failed assertion. Declared after the sample file,
// it runs before the temporary folder is removed.
struct Slot_Guard {
    int slot;
    explicit Slot_Guard(int s) : slot(s) {}
    ~Slot_Guard() { Resf_Schliessen(slot); }
};

} // namespace

TEST(Resf, EveryEntryTypeRoundTripsThroughWriterAndLoader)
{
    Sample_File f;
    const int slot = Resf_Oeffnen(f.name.c_str(), 0);
    ASSERT_GE(slot, 0);
    Slot_Guard g(slot);

    Rastport* rp = static_cast<Rastport*>(Resf_Laden(slot, 0, 16, nullptr));
    ASSERT_NE(rp, nullptr);
    EXPECT_EQ(rp->width, 3);
    EXPECT_EQ(rp->height, 2);
    EXPECT_EQ(pixel16(rp, 2, 1), 0x103);
    Rastport_Befreien(rp);

    // 77 is a value the loader would not report here, so a length that was not written is noticed.
    uint32_t len = 77;
    uint8_t* block = static_cast<uint8_t*>(Resf_Laden(slot, 1, 16, &len));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(len, 5u);
    EXPECT_EQ(std::memcmp(block, "\x09\x08\x07\x06\x05", 5), 0);
    W32_Memory_H_Free(block);

    // An empty block: nothing to allocate, yet the length 0 is reported.
    len = 77;
    EXPECT_EQ(Resf_Laden(slot, 2, 16, &len), nullptr);
    EXPECT_EQ(len, 0u);

    FONT* font = static_cast<FONT*>(Resf_Laden(slot, 3, 16, nullptr));
    ASSERT_NE(font, nullptr);
    // The font's tables start with the blank, character 32.
    EXPECT_EQ(font->width['A' - 32], 4);
    // The glyphs lie side by side in one picture: B starts after the 4 columns of A, and the
    // picture is 4 + 2 = 6 wide.
    EXPECT_EQ(font->x_offset['B' - 32], 4);
    EXPECT_EQ(font->spacing, 1);
    ASSERT_NE(font->glyphs, nullptr);
    EXPECT_EQ(font->glyphs->width, 6);
    Font_Befreien(font);

    Rastport* sp = static_cast<Rastport*>(Resf_Laden(slot, 4, 16, nullptr));
    ASSERT_NE(sp, nullptr);
    // A sprite comes as a rastport without a bitmap; the run block alone carries the picture, and
    // the size is taken from it.
    EXPECT_EQ(sp->bitmap, nullptr);
    ASSERT_NE(sp->rle, nullptr);
    EXPECT_EQ(sp->width, 3);
    EXPECT_EQ(sp->height, 2);
    RLE_Kopf k;
    std::memcpy(&k, sp->rle, sizeof k);
    // The writer was given the point (12, 30); the block holds it negated, as an offset to add
    // when drawing.
    EXPECT_EQ(k.x_offset, -12);
    EXPECT_EQ(k.y_offset, -30);
    EXPECT_EQ(k.mirrored, 0);
    EXPECT_EQ(k.palette_ref, 0u);
    EXPECT_TRUE(RLE_Block_Pruefen(sp->rle, sp->rle_size, 16));
    Rastport_Befreien(sp);

    // Resf_Nur_Block() takes the place of the length pointer and asks for the bare block. The
    // result is then plain memory and is freed as such, not with Rastport_Befreien.
    uint8_t* bare = static_cast<uint8_t*>(Resf_Laden(slot, 4, 16, Resf_Nur_Block()));
    ASSERT_NE(bare, nullptr);
    std::memcpy(&k, bare, sizeof k);
    EXPECT_EQ(k.width, 3);
    EXPECT_EQ(k.x_offset, -12);
    W32_Memory_H_Free(bare);

    // Frame sets and placeholders are not loaded; frame sets are read in place.
    EXPECT_EQ(Resf_Laden(slot, 5, 16, nullptr), nullptr);
    EXPECT_EQ(Resf_Laden(slot, 6, 16, nullptr), nullptr);
    int typ = 0;
    // Returns the file handle, already positioned on the entry's data, so the read below needs no
    // seek.
    const int file = Resf_Eintrag_Suchen(slot, 5, &typ);
    ASSERT_GE(file, 0);
    EXPECT_EQ(typ, RESF_TYP_FRAMES);
    EXPECT_EQ(Resf_Eintrag_Groesse(slot, 5), 6);
    char got[6];
    ASSERT_EQ(W32_File_Read(got, 1, 6, file), 6u);
    EXPECT_EQ(std::memcmp(got, "frames", 6), 0);
    EXPECT_EQ(Resf_Eintrag_Groesse(slot, 6), 0);
}

TEST(Resf, EntryNumbersAndSlotsAreRangeChecked)
{
    Sample_File f;
    const int slot = Resf_Oeffnen(f.name.c_str(), 0);
    ASSERT_GE(slot, 0);
    Slot_Guard g(slot);
    EXPECT_TRUE(Resf_Eintrag_Gueltig(slot, 6));
    EXPECT_FALSE(Resf_Eintrag_Gueltig(slot, 7));
    EXPECT_FALSE(Resf_Eintrag_Gueltig(slot, -1));
    // 99 must survive the failed search: the type is written only when the entry is found.
    int typ = 99;
    EXPECT_EQ(Resf_Eintrag_Suchen(slot, 7, &typ), -1);
    EXPECT_EQ(typ, 99);
    // Slots run from 0 to 29, so 30 is the first one outside.
    EXPECT_EQ(Resf_Eintrag_Suchen(30, 0, nullptr), -1);
    EXPECT_EQ(Resf_Laden(slot, 7, 16, nullptr), nullptr);
    EXPECT_EQ(Resf_Laden(-1, 0, 16, nullptr), nullptr);

    // An index base shifts every entry number the callers give.
    const int based = Resf_Oeffnen(f.name.c_str(), 5);
    ASSERT_GE(based, 0);
    Slot_Guard g2(based);
    // The type pointer may be null; the handle returned is the same either way.
    EXPECT_EQ(Resf_Eintrag_Suchen(based, 0, &typ), Resf_Eintrag_Suchen(based, 0, nullptr));
    EXPECT_EQ(typ, RESF_TYP_FRAMES);
    EXPECT_FALSE(Resf_Eintrag_Gueltig(based, 2));

    // Closing returns -1, so a caller can overwrite its slot number with it. The guard closes this
    // slot once more at the end, so a second close has to be harmless.
    EXPECT_EQ(Resf_Schliessen(slot), -1);
    EXPECT_FALSE(Resf_Slot_Gueltig(slot));
    EXPECT_EQ(Resf_Laden(slot, 0, 16, nullptr), nullptr);
}

TEST(Resf, MagicIsComparedWithoutCaseAndForeignFilesAreClosed)
{
    Sample_File f;
    std::vector<uint8_t> b = f.bytes;
    std::memcpy(b.data(), "resf", 4);
    write_bytes(f.name, b);
    const int slot = Resf_Oeffnen(f.name.c_str(), 0);
    EXPECT_GE(slot, 0);
    Resf_Schliessen(slot);

    std::memcpy(b.data(), "RESX", 4);
    write_bytes(f.name, b);
    // Noted before the refused opening; the same slot must be free afterwards.
    const int frei = Resf_Freier_Slot();
    EXPECT_EQ(Resf_Oeffnen(f.name.c_str(), 0), -1);
    EXPECT_EQ(Resf_Freier_Slot(), frei);
    // The refused file's handle was closed: an exclusive writer can open it.
    const int h = W32_File_Open(f.name.c_str(), W32_FILE_GENERIC_WRITE, W32_FILE_OPEN_EXISTING, 0);
    EXPECT_GE(h, 0);
    W32_File_Close(h);
    EXPECT_EQ(Resf_Oeffnen(f.tmp.path("missing.res").c_str(), 0), -1);
}

TEST(Resf, ThirtySlotsThenNone)
{
    Sample_File f;
    std::vector<int> open;
    for (int i = 0; i < RESF_SLOTS; ++i) {
        const int s = Resf_Oeffnen(f.name.c_str(), 0);
        // Slots are handed out in ascending order from 0, which also requires that the earlier
        // tests left none open.
        ASSERT_EQ(s, i);
        open.push_back(s);
    }
    // With all slots taken, -1 is the answer and the next opening fails although the file is good.
    EXPECT_EQ(Resf_Freier_Slot(), -1);
    EXPECT_EQ(Resf_Oeffnen(f.name.c_str(), 0), -1);
    for (int s : open) Resf_Schliessen(s);
    EXPECT_EQ(Resf_Freier_Slot(), 0);
}

TEST(Resf, DamagedDirectoriesAreRefused)
{
    Sample_File f;
    const size_t n = f.bytes.size();
    uint32_t dir;
    // The header holds the magic at 0, the entry count at 4 and the directory's offset at 8.
    std::memcpy(&dir, f.bytes.data() + 8, 4);
    struct Case {
        const char* what;
        // The changes capture nothing, so a plain function pointer is enough; the directory offset
        // and file size are passed in instead.
        void (*damage)(std::vector<uint8_t>&, uint32_t dir, size_t n);
    };
    const Case cases[] = {
        {"directory past the end", [](std::vector<uint8_t>& b, uint32_t, size_t n) {
             // Leaves 4 bytes for a directory whose seven entries need 7 * 8 = 56.
             const uint32_t v = static_cast<uint32_t>(n - 4);
             std::memcpy(b.data() + 8, &v, 4);
         }},
        {"directory inside the header", [](std::vector<uint8_t>& b, uint32_t, size_t) {
             const uint32_t v = 4;
             std::memcpy(b.data() + 8, &v, 4);
         }},
        {"count far beyond the file", [](std::vector<uint8_t>& b, uint32_t, size_t) {
             // Times 8 bytes per entry this is exactly 2^32, which becomes 0 in 32 bits. A size
             // check done in 32 bits would let it pass.
             const uint32_t v = 0x20000000;
             std::memcpy(b.data() + 4, &v, 4);
         }},
        {"file cut inside the directory", [](std::vector<uint8_t>& b, uint32_t, size_t n) { b.resize(n - 3); }},
        {"offsets out of order", [](std::vector<uint8_t>& b, uint32_t dir, size_t) {
             // Swaps the offsets of entries 0 and 1. An entry's extent follows from the next
             // offset, so they have to ascend.
             uint32_t a, c;
             std::memcpy(&a, b.data() + dir + 4, 4);
             std::memcpy(&c, b.data() + dir + 8 + 4, 4);
             std::memcpy(b.data() + dir + 4, &c, 4);
             std::memcpy(b.data() + dir + 8 + 4, &a, 4);
         }},
        {"offset past the end", [](std::vector<uint8_t>& b, uint32_t dir, size_t n) {
             const uint32_t v = static_cast<uint32_t>(n + 100);
             // Entry 6 is the last one, so the order of the offsets is still right and the end of
             // the file is what it violates.
             std::memcpy(b.data() + dir + 6 * 8 + 4, &v, 4);
         }},
        {"offset inside the header", [](std::vector<uint8_t>& b, uint32_t dir, size_t) {
             const uint32_t v = 2;
             std::memcpy(b.data() + dir + 4, &v, 4);
         }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> b = f.bytes;
        c.damage(b, dir, n);
        write_bytes(f.name, b);
        const int slot = Resf_Oeffnen(f.name.c_str(), 0);
        EXPECT_EQ(slot, -1) << c.what;
        // Keeps a file that was opened against expectation from holding its slot during the
        // remaining cases.
        if (slot >= 0) Resf_Schliessen(slot);
    }
}

TEST(Resf, EntriesThatOverrunTheirExtentLoadNothing)
{
    Sample_File f;
    uint32_t dir;
    std::memcpy(&dir, f.bytes.data() + 8, 4);
    // Looks the offset up in the undamaged bytes: each directory entry has 8 bytes, with the
    // offset in the second half.
    auto entry_offset = [&](int i) {
        uint32_t v;
        std::memcpy(&v, f.bytes.data() + dir + 8 * i + 4, 4);
        return v;
    };
    std::vector<uint8_t> b = f.bytes;
    // Block length 6 in an entry that holds 5 bytes; the sprite's length one too large;
    // the rastport's height doubled, so its pixels would run into the next entry.
    const uint32_t six = 6;
    std::memcpy(b.data() + entry_offset(1), &six, 4);
    uint32_t sprite_len;
    // The sprite entry's header keeps the block length behind five four-byte fields, at 20.
    std::memcpy(&sprite_len, b.data() + entry_offset(4) + 20, 4);
    ++sprite_len;
    std::memcpy(b.data() + entry_offset(4) + 20, &sprite_len, 4);
    int32_t h;
    // The stored rastport has its height at byte 8; doubled, it goes from 2 to 4 rows.
    std::memcpy(&h, b.data() + entry_offset(0) + 8, 4);
    h *= 2;
    std::memcpy(b.data() + entry_offset(0) + 8, &h, 4);
    write_bytes(f.name, b);

    const int slot = Resf_Oeffnen(f.name.c_str(), 0);
    // The directory is intact, so the file opens; each entry is checked when it is loaded.
    ASSERT_GE(slot, 0);
    Slot_Guard g(slot);
    uint32_t len = 77;
    EXPECT_EQ(Resf_Laden(slot, 1, 16, &len), nullptr);
    // A refused entry leaves the length alone, which tells it apart from an empty block, where 0
    // is written.
    EXPECT_EQ(len, 77u);
    EXPECT_EQ(Resf_Laden(slot, 4, 16, nullptr), nullptr);
    EXPECT_EQ(Resf_Laden(slot, 0, 16, nullptr), nullptr);
    // The untouched entries still load.
    FONT* font = static_cast<FONT*>(Resf_Laden(slot, 3, 16, nullptr));
    EXPECT_NE(font, nullptr);
    Font_Befreien(font);
}

TEST(Resf, SpriteWhoseRunsLeaveTheRowIsRefused)
{
    Res_Temp_Dir tmp;
    const uint16_t px[4] = {0xF800, 0xF800, 0xF800, 0xF800};
    uint32_t size = 0;
    // Four equal pixels, so both rows hold two visible pixels each.
    uint8_t* rle = RLE_Block_Erzeugen16(px, 2, 2, &size);
    ASSERT_NE(rle, nullptr);
    // Claim a narrower sprite: the stored runs now pass its width.
    RLE_Kopf k;
    std::memcpy(&k, rle, sizeof k);
    k.width = 1;
    std::memcpy(rle, &k, sizeof k);
    Resf_Schreiber w;
    // The writer checks the runs as well and does not take the sprite.
    EXPECT_EQ(Resf_Schreiber_Sprite(&w, rle, size, 0, 0), -1);
    // The damaged entry is put together by hand, header then block, to get it past the writer's
    // check and test the loader's own.
    Resf_Sprite_Kopf sk{0, 0, 0, 0, 0, size};
    std::vector<uint8_t> raw(sizeof sk + size);
    std::memcpy(raw.data(), &sk, sizeof sk);
    std::memcpy(raw.data() + sizeof sk, rle, size);
    W32_Memory_H_Free(rle);
    // Number 0 shows that the refused sprite above did not use up an entry.
    ASSERT_EQ(Resf_Schreiber_Roh(&w, RESF_TYP_SPRITE, raw.data(), raw.size()), 0);
    const std::string name = tmp.path("bad_sprite.res");
    ASSERT_EQ(Resf_Schreiber_Speichern(&w, name.c_str()), 1);
    const int slot = Resf_Oeffnen(name.c_str(), 0);
    ASSERT_GE(slot, 0);
    // The lengths all fit here; it is the check of the runs against the width of 1 that refuses
    // the sprite.
    EXPECT_EQ(Resf_Laden(slot, 0, 16, nullptr), nullptr);
    Resf_Schliessen(slot);
}

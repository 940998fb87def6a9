/*
 * Exercises rastports from creation to release, chiefly their stored byte form. One helper builds
 * a rastport with bitmaps, mask, alpha plane and sprite block, another writes a rastport into a
 * byte vector; the tests read such bytes back and compare them, or damage single fields and expect
 * a null result. Further tests cover the screen rastport over a frame buffer, the run check of
 * sprite blocks, packed bitmaps that are unpacked when drawn, and the split into RGB planes. The
 * screen test changes global display state and puts it back itself.
 */
#include "box_capture.h"
#include "gfx/blit.h"
#include "gfx/rastport.h"
#include "gfx/rastport_test.h"
#include "gfx_fixture.h"
#include "platform/compress.h"
#include "platform/w32_file.h"
#include "platform/w32_file_test.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// Sizes the buffer with Rastport_Groesse and expects the writer to fill it exactly, so each use
// also checks that the size calculation and the writer agree.
std::vector<uint8_t> nalp(const Rastport* rp)
{
    std::vector<uint8_t> out(static_cast<size_t>(Rastport_Groesse(rp)));
    const size_t n = Rastport_Schreiben_Speicher(rp, out.data(), out.size());
    EXPECT_EQ(n, out.size());
    return out;
}

// A rastport with every stored part: bitmap, mask, two more bitmaps, alpha, sprite.
Rastport* full_rastport()
{
    Rastport* rp = Rastport_Erzeugen(6, 3, 16, 0, 1); // with a mask plane, no bitmap
    rp->bitmap = Bitmap_Erzeugen(6, 3, 16, 0);
    // Pixels 0, 4, 8, 12 and 16 become zero and the others 0x1000 + i, so each row mixes zero and
    // nonzero pixels for the sprite coder below.
    for (int i = 0; i < 18; ++i) px(rp)[i] = static_cast<uint16_t>(i % 4 ? 0x1000 + i : 0);
    rp->bitmap->key_colour = 0x0042;
    rp->mask[0] = 0xA5;
    rp->bitmap2 = Bitmap_Erzeugen(2, 2, 8, 0);
    std::memset(rp->bitmap2->pixels, 7, 4);
    rp->bitmap3 = Bitmap_Erzeugen(1, 1, 15, 0);
    *static_cast<uint16_t*>(rp->bitmap3->pixels) = 0x7FFF;
    // One alpha byte for each of the 6 x 3 pixels.
    rp->alpha = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(18, nullptr, 0x80));
    uint32_t size = 0;
    // Built from the colour pixels, so it has to come after the loop that fills them. The size
    // must be kept with the block, because the stored record carries it and the reader needs it to
    // find the block's end.
    rp->rle = RLE_Block_Erzeugen16(px(rp), 6, 3, &size);
    rp->rle_size = size;
    rp->reserved[1] = 77;
    rp->state = 0x0200;
    return rp;
}

} // namespace

TEST(Rastport, CreationAndRelease)
{
    int count0 = 0;
    // Taken before the first creation; the same count after the last release must match, so a
    // block left over by one of the releases shows up.
    W32_Memory_H_Statistik(&count0, nullptr);
    Rastport* m = Rastport_Erzeugen(10, 3, 16, 0, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->bitmap, nullptr);
    ASSERT_NE(m->mask, nullptr);
    // 10 x 3 pixels give 30 / 8 = 3 whole bytes plus 4, hence 7; the loop below checks that all of
    // them start out zero.
    EXPECT_EQ(Rastport_Maskengroesse(10, 3), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(m->mask[i], 0);
    Rastport* b = Rastport_Erzeugen(4, 2, 15, 0, 0);
    ASSERT_NE(b->bitmap, nullptr);
    // A 15-bit pixel takes two bytes: 4 x 2 x 2 = 16.
    EXPECT_EQ(b->bitmap->raw_size, 16u);
    EXPECT_EQ(b->bitmap->keep_pixels, 1);
    EXPECT_EQ(b->bitmap->keep_packed, 0);
    // With the fourth argument set there is no bitmap, even though no mask was asked for either.
    Rastport* none = Rastport_Erzeugen(4, 2, 16, 1, 0);
    EXPECT_EQ(none->bitmap, nullptr);
    EXPECT_EQ(Rastport_Bitmap_Entpacken(none), 1); // nothing to unpack counts as ready
    // Release returns null, also for null input, so a caller can clear its pointer in the same
    // statement.
    EXPECT_EQ(Rastport_Befreien(m), nullptr);
    EXPECT_EQ(Rastport_Befreien(b), nullptr);
    EXPECT_EQ(Rastport_Befreien(none), nullptr);
    EXPECT_EQ(Rastport_Befreien(nullptr), nullptr);
    int count1 = 0;
    W32_Memory_H_Statistik(&count1, nullptr);
    EXPECT_EQ(count1, count0);
}

TEST(Rastport, ScreenRastportOverTheFrameBuffer)
{
    // The display struct is global, so a copy is kept and written back at the end.
    W32_Win_Display_Struct saved = W32_Win_Display;
    W32_Win_Display.initialised = 0;
    // Without an initialised display there is no frame buffer to wrap, and the call reports 0.
    EXPECT_EQ(Rastport_Screen_Init(), 0);
    std::vector<uint16_t> fb(800 * 600);
    W32_Win_Display.initialised = 1;
    W32_Win_Display.frame_buffer = fb.data();
    ASSERT_EQ(Rastport_Screen_Init(), 1);
    ASSERT_NE(Screen_Rastport, nullptr);
    EXPECT_EQ(Screen_Rastport_Spiel, Screen_Rastport);
    EXPECT_EQ(Screen_Rastport->width, 800);
    EXPECT_EQ(Screen_Rastport->height, 600);
    EXPECT_EQ(Screen_Rastport->bitmap->tag, 255);
    EXPECT_EQ(Screen_Rastport->bitmap->screen_flag, 1);
    EXPECT_EQ(Screen_Rastport->bitmap->raw_size, 800u * 600u * 2u);
    // Two pixels from (10, 20); the second lands at index 20 * 800 + 11 = 16011 of our own buffer,
    // which shows that drawing goes straight into the frame buffer and not into a copy.
    Blit_Fill(Screen_Rastport, 10, 20, 2, 1, 0xABCD, nullptr);
    EXPECT_EQ(fb[20 * 800 + 11], 0xABCD);
    // The result is null as for an ordinary release, so the next line reads the bitmap again to
    // see that the screen rastport is still there.
    EXPECT_EQ(Rastport_Befreien(Screen_Rastport), nullptr); // never freed
    EXPECT_EQ(Screen_Rastport->bitmap->pixels, fb.data());
    W32_Win_Display = saved;
    // Both globals still refer to fb, which dies with this test, so they are cleared before it
    // goes.
    Screen_Rastport = nullptr;
    Screen_Rastport_Spiel = nullptr;
}

TEST(Rastport, NalpRoundTripByteForByte)
{
    Rastport* rp = full_rastport();
    const std::vector<uint8_t> first = nalp(rp);
    // Record, colour bitmap, mask, second and third bitmap, alpha plane, sprite block.
    ASSERT_EQ(first.size(), 56 + (76 + 36) + (18 / 8 + 4) + (76 + 4) + (76 + 2) + 18 + size_t{rp->rle_size});
    // The sizes above add up to 56 + 112 + 6 + 80 + 78 + 18 = 350 bytes plus the sprite block. The
    // bitmap section follows the 56-byte record directly and starts with the same four letters.
    EXPECT_EQ(std::memcmp(first.data(), "NALP", 4), 0);
    EXPECT_EQ(std::memcmp(first.data() + 56, "NALP", 4), 0);

    size_t used = 0;
    Rastport* back = Rastport_Lesen_Speicher(first.data(), first.size(), &used);
    ASSERT_NE(back, nullptr);
    // The reader reports how many bytes it consumed; here that is the whole buffer.
    EXPECT_EQ(used, first.size());
    EXPECT_EQ(back->width, 6);
    EXPECT_EQ(back->bitmap->key_colour, 0x0042);
    EXPECT_EQ(back->mask[0], 0xA5);
    EXPECT_EQ(back->alpha[17], 0x80);
    EXPECT_EQ(back->rgb, nullptr);
    // Writing the copy again compares pixels, planes and runs at once, without listing each field.
    EXPECT_EQ(nalp(back), first);

    // Through a file handle and the whole-file forms as well.
    const std::string name = ::testing::TempDir() + "rp_roundtrip.nalp";
    ASSERT_EQ(Rastport_Datei_Speichern(name.c_str(), back), 1);
    Rastport* from_file = Rastport_Datei_Laden(name.c_str());
    ASSERT_NE(from_file, nullptr);
    EXPECT_EQ(nalp(from_file), first);
    int fd = ::open(name.c_str(), O_RDONLY);
    // Ten bytes more than expected, so that surplus bytes at the end of the file would be counted
    // by the read instead of staying unnoticed.
    std::vector<uint8_t> on_disk(first.size() + 10);
    EXPECT_EQ(::read(fd, on_disk.data(), on_disk.size()), static_cast<ssize_t>(first.size()));
    ::close(fd);
    on_disk.resize(first.size());
    EXPECT_EQ(on_disk, first);
    std::remove(name.c_str());

    // On an open handle positioned behind other data, as the resource files keep it.
    int h = W32_File_Create(name.c_str());
    ASSERT_GE(h, 0);
    // Three foreign bytes put the picture at offset 3. A writer or reader that went back to the
    // start of the file would fail here.
    EXPECT_EQ(W32_File_Write("abc", 1, 3, h), 3u);
    EXPECT_EQ(Rastport_Schreiben(h, rp), 1);
    h = W32_File_Close(h);
    h = W32_File_Open_Read(name.c_str());
    ASSERT_GE(h, 0);
    // Reading starts at the handle's current position, so the foreign bytes have to be skipped
    // first.
    W32_File_Seek(h, 3, W32_FILE_BEGIN);
    Rastport* at_offset = Rastport_Lesen(h);
    h = W32_File_Close(h);
    ASSERT_NE(at_offset, nullptr);
    EXPECT_EQ(nalp(at_offset), first);
    Rastport_Befreien(at_offset);
    std::remove(name.c_str());

    EXPECT_EQ(Rastport_Schreiben(-1, rp), 0);
    EXPECT_EQ(Rastport_Schreiben(1, nullptr), 0);
    Rastport_Befreien(rp);
    Rastport_Befreien(back);
    Rastport_Befreien(from_file);
}

TEST(Rastport, DamagedNalpRefused)
{
    Box_Capture cap;
    Rastport* rp = full_rastport();
    const std::vector<uint8_t> good = nalp(rp);
    Rastport_Befreien(rp);
    const size_t bm = 56; // the colour bitmap section
    // The bitmap's own record starts behind its four magic letters. The offsets in the table count
    // from here: the width at + 4 is byte 56 + 4 + 4 = 64 of the whole.
    const size_t bm_rec = bm + 4;
    // Copies the four bytes with memcpy, so the target offset needs no alignment.
    auto put32 = [](std::vector<uint8_t>& v, size_t at, uint32_t x) { std::memcpy(v.data() + at, &x, 4); };
    // std::function rather than a plain function pointer, because several of the changes capture
    // the offsets and put32. The values sit just outside what fits: a raw size of 30 against the
    // 36 bytes that 6 x 3 pixels need, or a cut after 10 of those 36 bytes.
    struct Damage {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> apply;
    } damages[] = {
        {"lower-case magic", [](auto& v) { v[0] = 'n'; }},
        {"bitmap magic", [&](auto& v) { v[bm + 3] = 'Q'; }},
        {"cut inside the record", [](auto& v) { v.resize(30); }},
        {"cut inside the pixels", [&](auto& v) { v.resize(bm + 76 + 10); }},
        {"cut inside the sprite", [](auto& v) { v.resize(v.size() - 1); }},
        {"negative width", [&](auto& v) { put32(v, 4, 0xFFFFFFFF); }},
        {"huge height", [&](auto& v) { put32(v, 8, 0x7FFFFFFF); }},
        {"bitmap width differs", [&](auto& v) { put32(v, bm_rec + 4, 5); }},
        {"raw size too small", [&](auto& v) { put32(v, bm_rec + 40, 30); }},
        {"raw size too large", [&](auto& v) { put32(v, bm_rec + 40, 0x7FFFFFF0); }},
        {"unknown depth", [&](auto& v) { put32(v, bm_rec + 12, 12); }},
        {"packed size past the end", [&](auto& v) { put32(v, bm_rec + 64, 1), put32(v, bm_rec + 36, 0x10000); }},
        {"sprite size past the end", [&](auto& v) { put32(v, 24, 0x100000); }},
    };
    for (const Damage& d : damages) {
        // A fresh copy for each case, so that the damages do not add up and each is refused on its
        // own account.
        std::vector<uint8_t> bad = good;
        d.apply(bad);
        EXPECT_EQ(Rastport_Lesen_Speicher(bad.data(), bad.size(), nullptr), nullptr) << d.what;
    }
    // Sprite damage: find the block (the last rle_size bytes) and break a row's runs.
    uint32_t rle_size;
    // Byte 24 of the record holds the size of the sprite block. The block is stored last, so it
    // starts that many bytes before the end.
    std::memcpy(&rle_size, good.data() + 24, 4);
    const size_t block = good.size() - rle_size;
    {
        std::vector<uint8_t> bad = good;
        uint16_t code;
        // Behind the 36-byte block header come three row table entries of four bytes, so the first
        // run code is at 36 + 12 = 48.
        std::memcpy(&code, bad.data() + block + 36 + 4 * 3, 2);
        // Row 0 now adds up to 7 pixels where the width is 6.
        code = static_cast<uint16_t>(code + 1); // the first run of row 0 one pixel longer
        std::memcpy(bad.data() + block + 36 + 4 * 3, &code, 2);
        EXPECT_EQ(Rastport_Lesen_Speicher(bad.data(), bad.size(), nullptr), nullptr) << "sprite row too wide";
    }
    {
        std::vector<uint8_t> bad = good;
        put32(bad, block + 36, 1); // row table entry 0 not at the start of row 1
        EXPECT_EQ(Rastport_Lesen_Speicher(bad.data(), bad.size(), nullptr), nullptr) << "row table";
    }
    {
        std::vector<uint8_t> bad = good;
        int16_t w = 7;
        // The width is the first field of the block header.
        std::memcpy(bad.data() + block, &w, 2); // block wider than the rastport
        EXPECT_EQ(Rastport_Lesen_Speicher(bad.data(), bad.size(), nullptr), nullptr) << "sprite width";
    }
    int n = 0;
    // Counted after the refused reads, so this pair of numbers covers the good read and its
    // release.
    W32_Memory_H_Statistik(&n, nullptr);
    Rastport* ok = Rastport_Lesen_Speicher(good.data(), good.size(), nullptr);
    EXPECT_NE(ok, nullptr);
    Rastport_Befreien(ok);
    int n2 = 0;
    W32_Memory_H_Statistik(&n2, nullptr);
    EXPECT_EQ(n, n2); // the refused reads left nothing behind either (checked by the sanitizer)
}

TEST(Rastport, SpriteBlocksCheckedForBothCodings)
{
    // 16-bit: width 4, one row: transparent 1, literal 2 (A, B), transparent 1.
    uint8_t block[36 + 4 + 5 * 2] = {};
    RLE_Kopf k{};
    k.width = 4;
    k.height = 1;
    std::memcpy(block, &k, sizeof k);
    // Where row 0 ends, counted in codes from the first one, not in bytes.
    const uint32_t row_end = 5;
    std::memcpy(block + 36, &row_end, 4);
    // The high bit marks a literal run: 0x8002 means that two pixels follow. The row is 1 + 2 + 1
    // = 4 pixels, exactly the width.
    const uint16_t codes[5] = {1, 0x8002, 0xAAAA, 0xBBBB, 1};
    std::memcpy(block + 40, codes, sizeof codes);
    EXPECT_EQ(RLE_Block_Pruefen(block, sizeof block, 16), 1);
    EXPECT_EQ(RLE_Block_Pruefen(block, sizeof block - 1, 16), 0); // last code cut
    // Shorter than the header itself, so not even the width and height may be read.
    EXPECT_EQ(RLE_Block_Pruefen(block, 20, 16), 0);
    // Palette coding of the same picture: 1, 130, a, b, 1 (row table in bytes).
    uint8_t block8[36 + 4 + 5] = {};
    std::memcpy(block8, &k, sizeof k);
    // The entry can stay 5, because a code is one byte in this coding.
    std::memcpy(block8 + 36, &row_end, 4);
    // 130 is 128 + 2, a literal run of two palette indices.
    const uint8_t c8[5] = {1, 130, 3, 4, 1};
    std::memcpy(block8 + 40, c8, 5);
    EXPECT_EQ(RLE_Block_Pruefen(block8, sizeof block8, 8), 1);
    // Byte 44 = 36 + 4 + 4 is the last code; the row becomes 1 + 2 + 2 = 5.
    block8[44] = 2; // row runs to 5 > width
    EXPECT_EQ(RLE_Block_Pruefen(block8, sizeof block8, 8), 0);
}

TEST(Rastport, ZlibBitmapsUnpackOnDemand)
{
    for (int keep : {0, 1}) {
        Rastport* rp = make_rp(8, 4, 16);
        // Each row is filled with its own number, 0 to 3, so a row unpacked to the wrong place
        // would be noticed.
        for (int i = 0; i < 32; ++i) px(rp)[i] = static_cast<uint16_t>(i / 8);
        // Copied now, because packing with keep_pixels 0 gives the raw pixels up.
        const std::vector<uint16_t> pixels(px(rp), px(rp) + 32);
        rp->bitmap->keep_pixels = 0;
        ASSERT_EQ(Bitmap_Packen(rp->bitmap, BITMAP_METHODE_ZLIB), 1);
        EXPECT_EQ(rp->bitmap->pixels, nullptr);
        EXPECT_EQ(rp->bitmap->raw_size, 0u);
        EXPECT_EQ(rp->bitmap->method, BITMAP_METHODE_ZLIB);
        // Set before storing, so that the flag travels with the stored record and decides in the
        // copy whether its packed bytes outlive the unpacking.
        rp->bitmap->keep_packed = static_cast<uint8_t>(keep);

        // The packed form is what gets stored; it reads back and draws.
        const std::vector<uint8_t> stored = nalp(rp);
        Rastport* back = Rastport_Lesen_Speicher(stored.data(), stored.size(), nullptr);
        ASSERT_NE(back, nullptr);
        Rastport* target = make_rp(8, 4, 16);
        // Drawing triggers the unpacking; nothing here unpacks by hand.
        EXPECT_EQ(Blit_Draw(back, 0, 0, -1, -1, target, 0, 0, nullptr), 1);
        EXPECT_EQ(std::vector<uint16_t>(px(target), px(target) + 32), pixels);
        // With keep 0 the packed bytes and their size are gone after the draw, with keep 1 both
        // remain.
        EXPECT_EQ(back->bitmap->packed != nullptr, keep == 1);
        EXPECT_EQ(back->bitmap->packed_size != 0, keep == 1);
        Rastport_Befreien(rp);
        Rastport_Befreien(back);
        Rastport_Befreien(target);
    }
}

TEST(Rastport, DamagedPackedBitmapsFailCleanly)
{
    Box_Capture cap;
    Rastport* rp = make_rp(16, 16, 16);
    for (int i = 0; i < 256; ++i) px(rp)[i] = 0x1234;
    rp->bitmap->keep_pixels = 0;
    ASSERT_EQ(Bitmap_Packen(rp->bitmap, BITMAP_METHODE_ZLIB), 1);
    Rastport* target = make_rp(16, 16, 16);
    // Neither zero nor the source's 0x1234, so a pixel drawn by mistake would show.
    fill(target, 0x5555);

    // A header promising other pixels than the bitmap's, a broken stream, an unknown
    // method and JPEG (decoded by the pictures module, absent here): nothing is drawn.
    Bitmap* bm = rp->bitmap;
    std::vector<uint8_t> good(bm->packed, bm->packed + bm->packed_size);
    // Puts the good bytes and the method back before each change, in that order, because the
    // previous case damaged one or the other. After the failed draw the bitmap must hold no
    // half-unpacked pixels.
    auto retry = [&](auto change) {
        std::memcpy(bm->packed, good.data(), good.size());
        bm->method = BITMAP_METHODE_ZLIB;
        change();
        EXPECT_EQ(Blit_Draw(rp, 0, 0, -1, -1, target, 0, 0, nullptr), 0);
        EXPECT_EQ(bm->pixels, nullptr);
        EXPECT_EQ(at(target, 3, 3), 0x5555);
    };
    retry([&] { bm->packed[0] ^= 0x01; });
    retry([&] { bm->packed[good.size() - 2] ^= 0xFF; });
    retry([&] { bm->method = 12; });
    retry([&] { bm->method = BITMAP_METHODE_JPEG; });
    Rastport_Befreien(rp);
    Rastport_Befreien(target);
}

TEST(Rastport, RgbPlanesSplitOnceAndJoin)
{
    Rastport* rp = make_rp(2, 1, 16, {0xF800, 0x07FF});
    EXPECT_EQ(Rastport_RGB_Ebenen_Zurueck(rp), 0); // no planes yet
    ASSERT_EQ(Rastport_RGB_Ebenen_Erzeugen(rp), 1);
    EXPECT_EQ(Rastport_RGB_Ebenen_Erzeugen(rp), 0); // already current
    ASSERT_NE(rp->rgb, nullptr);
    // Planes lie one after the other: R R, G G, B B. 0xF800 gives red 31 << 3 = 248; 0x07FF gives
    // green 63 << 2 = 252 and blue 31 << 3 = 248.
    const uint8_t want[6] = {248, 0, 0, 252, 0, 248};
    EXPECT_EQ(std::memcmp(rp->rgb, want, 6), 0);
    // The green plane starts at index 2, after two red values. Going back to 16 bits, 8 >> 2 = 2
    // lands in the green field.
    rp->rgb[2] = 8; // G of pixel 0
    ASSERT_EQ(Rastport_RGB_Ebenen_Zurueck(rp), 1);
    EXPECT_EQ(px(rp)[0], 0xF800 | (2 << 5));
    EXPECT_EQ(rp->state & 0xFF, 1u);
    W32_Memory_H_Free(rp->rgb); // the planes belong to whoever attached them
    // Cleared so that the release below does not find a pointer to freed memory.
    rp->rgb = nullptr;
    Rastport_Befreien(rp);
    // A palette picture has no colour fields to split, so the call returns 0.
    Rastport* p8 = make_rp(2, 1, 8);
    EXPECT_EQ(Rastport_RGB_Ebenen_Erzeugen(p8), 0);
    Rastport_Befreien(p8);
}

// JPEG and TGA pictures.
#include "res_fixture.h"

#include "gfx/blit.h"
#include "gfx/jpeg.h"
#include "gfx/jpeg_test.h"
#include "gfx/rastport.h"
#include "gfx/tga.h"
#include "gfx/tga_test.h"
#include "platform/w32_memory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace {

// Owns one buffer handed out by Jpeg_Puffer_Schreiben and gives it back through W32_Memory_H_Free
// when the scope ends, also when an ASSERT leaves the test early.
struct Block {
    uint8_t* p = nullptr;
    size_t n = 0;
    ~Block() { W32_Memory_H_Free(p); }
};

// Red rises from left to right, green from top to bottom and blue along the diagonal, each over
// its full range. For 40 x 30 the last pixel gets 31, 63 and 68 * 31 / 68 = 31, which is 0xFFFF.
// Both w and h must be at least 2, because the code divides by w - 1 and h - 1.
std::vector<uint16_t> gradient565(int w, int h)
{
    std::vector<uint16_t> v(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            v[y * w + x] = static_cast<uint16_t>((x * 31 / (w - 1)) << 11 | (y * 63 / (h - 1)) << 5 | ((x + y) * 31 / (w + h - 2)));
    return v;
}

// Scales each channel's distance to 8-bit steps, 8 for the five-bit channels and 4 for six-bit
// green, and returns the largest. A limit of 24 thus allows three steps of red or blue, or six of
// green.
int channel_diff565(uint16_t a, uint16_t b)
{
    const int dr = std::abs(((a >> 11) & 31) - ((b >> 11) & 31)) * 8;
    const int dg = std::abs(((a >> 5) & 63) - ((b >> 5) & 63)) * 4;
    const int db = std::abs((a & 31) - (b & 31)) * 8;
    return std::max({dr, dg, db});
}

// Joins header, colour map and pixels into a file in memory. A depth of 8 makes a colour-mapped
// picture, any other depth a true-colour one. map_len counts entries of three bytes, not bytes.
// The sizes are not compared with the vectors, so a test can also build files whose data do not
// fit the header.
std::vector<uint8_t> tga(uint8_t depth, uint16_t w, uint16_t h, uint8_t descriptor, const std::vector<uint8_t>& map,
                         uint16_t map_len, const std::vector<uint8_t>& pixels)
{
    // The braces zero the fields that are not set below. The struct is copied out byte for byte,
    // so its layout in memory has to be the header's layout in the file.
    Tga_Kopf k{};
    k.farbtabelle_typ = map_len ? 1 : 0;
    k.bild_typ = depth == 8 ? 1 : 2;
    k.farbtabelle_laenge = map_len;
    k.farbtabelle_bits = map_len ? 24 : 0;
    k.breite = w;
    k.hoehe = h;
    k.tiefe = depth;
    k.beschreibung = descriptor;
    std::vector<uint8_t> out(sizeof k);
    std::memcpy(out.data(), &k, sizeof k);
    out.insert(out.end(), map.begin(), map.end());
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

} // namespace

TEST(Jpeg, PixelConversions)
{
    uint8_t rgb[3];
    const uint16_t magenta = 0xF81F;
    ASSERT_EQ(Jpeg_Pixel_Zu_RGB(&magenta, rgb, 1, 16), 1);
    // Five bits widen by a shift alone: 31 << 3 is 248, and the low three bits stay 0.
    EXPECT_EQ(rgb[0], 248);
    EXPECT_EQ(rgb[1], 0);
    EXPECT_EQ(rgb[2], 248);
    const uint8_t white[3] = {255, 255, 255};
    uint16_t px = 0;
    Jpeg_RGB_Zu_Pixel(white, &px, 1, 16);
    EXPECT_EQ(px, 0xFFFF);
    Jpeg_RGB_Zu_Pixel(white, &px, 1, 15);
    // At depth 15 all three channels have five bits, so white leaves bit 15 clear.
    EXPECT_EQ(px, 0x7FFF);
    // Depths without a conversion, 8 here and 24 below, are reported by a return of 0.
    EXPECT_EQ(Jpeg_RGB_Zu_Pixel(white, &px, 1, 8), 0);
    EXPECT_EQ(Jpeg_Pixel_Zu_RGB(&px, rgb, 1, 24), 0);
}

// Encodes the gradient, decodes it again and limits the loss per channel, first in memory and then
// through a file.
TEST(Jpeg, RoundTripStaysWithinTolerance)
{
    const int w = 40, h = 30;
    const auto src = gradient565(w, h);
    Block b;
    b.p = Jpeg_Puffer_Schreiben(src.data(), w, h, 16, &b.n, 0, 95);
    ASSERT_NE(b.p, nullptr);
    int d = 0, gw = 0, gh = 0;
    ASSERT_EQ(Jpeg_Puffer_Groesse(b.p, b.n, &d, &gw, &gh), 1);
    // The size query reports the JPEG's own three 8-bit components, not the 16 bits the picture
    // was encoded from.
    EXPECT_EQ(d, 24);
    EXPECT_EQ(gw, w);
    EXPECT_EQ(gh, h);
    std::vector<uint16_t> back(w * h);
    // The target size is given in bytes, hence two per pixel.
    ASSERT_EQ(Jpeg_Puffer_Laden(b.p, b.n, back.data(), back.size() * 2, 16), 1);
    int worst = 0;
    for (size_t i = 0; i < back.size(); ++i) worst = std::max(worst, channel_diff565(src[i], back[i]));
    EXPECT_LE(worst, 24);
    // One byte short of the picture: refused, the buffer untouched.
    std::vector<uint16_t> small(w * h, 0xABCD);
    // 40 x 30 pixels at two bytes need 2400 bytes, and 2399 are offered.
    EXPECT_EQ(Jpeg_Puffer_Laden(b.p, b.n, small.data(), small.size() * 2 - 1, 16), 0);
    EXPECT_EQ(small[0], 0xABCD);

    // Through a file, to depth 15.
    Res_Temp_Dir tmp;
    const std::string name = tmp.path("7.jpg");
    ASSERT_EQ(Jpeg_Datei_Schreiben(name.c_str(), src.data(), w, h, 16, 1, 90), 1);
    ASSERT_EQ(Jpeg_Datei_Groesse(name.c_str(), &d, &gw, &gh), 1);
    EXPECT_EQ(gw, w);
    std::vector<uint16_t> p15(w * h);
    ASSERT_EQ(Jpeg_Datei_Laden(name.c_str(), p15.data(), p15.size() * 2, 15), 1);
    // A 15-bit pixel uses bits 0 to 14 only, so bit 15 has to stay clear.
    EXPECT_EQ(p15[0] & 0x8000, 0);
}

// Checks that 8-bit 255 comes out as the highest value of every channel at both depths.
TEST(Jpeg, WhiteDecodesToFullPixels)
{
    // Our encoder starts from 16-bit pixels, whose white is not 255: encode 8-bit white here.
    jpeg_compress_struct c;
    // libjpeg needs its error manager in place before jpeg_create_compress, which may already
    // report through it.
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // With a null pointer and size 0 libjpeg allocates the output itself with malloc. That is why
    // the test releases it with std::free and not through a Block.
    jpeg_mem_dest(&c, &data, &size);
    c.image_width = 16;
    c.image_height = 16;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it has to be set before this call.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(16 * 3, 255);
    // jpeg_write_scanlines advances next_scanline, which ends the loop. The same white row serves
    // all 16 lines.
    while (c.next_scanline < 16) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    // data and size are final only after this call. Destroying the compressor afterwards leaves
    // the output buffer alone.
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<uint16_t> out(16 * 16);
    ASSERT_EQ(Jpeg_Puffer_Laden(data, size, out.data(), out.size() * 2, 16), 1);
    // In a picture 16 wide, index 17 is the pixel at x 1, y 1.
    EXPECT_EQ(out[17], 0xFFFF);
    ASSERT_EQ(Jpeg_Puffer_Laden(data, size, out.data(), out.size() * 2, 15), 1);
    EXPECT_EQ(out[17], 0x7FFF);
    std::free(data);
}

TEST(Jpeg, TinyPicturesEncodeAndArgumentsWrap)
{
    // A 1 x 1 picture's JPEG is far larger than its 3 RGB bytes.
    const uint16_t one = 0x07E0;
    Block tiny;
    tiny.p = Jpeg_Puffer_Schreiben(&one, 1, 1, 16, &tiny.n, 0, 100);
    ASSERT_NE(tiny.p, nullptr);
    // An output buffer sized from width * height * 3 would be too small here.
    EXPECT_GT(tiny.n, 3u);
    uint16_t back = 0;
    ASSERT_EQ(Jpeg_Puffer_Laden(tiny.p, tiny.n, &back, 2, 16), 1);
    // The limit of 16 allows two steps of red or blue, or four of green.
    EXPECT_LE(channel_diff565(one, back), 16);

    const auto src = gradient565(32, 16);
    // Returns the encoded bytes as a vector, so that whole files can be compared after the Block
    // has released the encoder's buffer.
    auto enc = [&](int s, int q) {
        Block b;
        b.p = Jpeg_Puffer_Schreiben(src.data(), 32, 16, 16, &b.n, s, q);
        std::vector<uint8_t> v(b.p, b.p + b.n);
        return v;
    };
    // A quality of 150 gives the same bytes as 49, which fits a remainder by 101 (150 - 101 = 49)
    // and not a clamp to 100. The argument before it behaves alike: 4 acts as 1.
    EXPECT_EQ(enc(0, 150), enc(0, 49));
    EXPECT_NE(enc(0, 150), enc(0, 50));
    EXPECT_EQ(enc(4, 80), enc(1, 80));
    EXPECT_NE(enc(0, 80), enc(1, 80));
    EXPECT_EQ(Jpeg_Puffer_Schreiben(src.data(), 32, 16, 24, &tiny.n, 0, 80), nullptr);
}

// Bad input has to come back as a return of 0 from both the size query and the decoder. An empty
// buffer and a missing file are treated the same way.
TEST(Jpeg, DamagedDataIsRefused)
{
    // The first two bytes are a JPEG's start marker, so looking at those alone would not be enough
    // to refuse the data.
    const std::vector<uint8_t> junk = {0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3, 4, 5};
    int d, w, h;
    EXPECT_EQ(Jpeg_Puffer_Groesse(junk.data(), junk.size(), &d, &w, &h), 0);
    uint16_t out[4];
    EXPECT_EQ(Jpeg_Puffer_Laden(junk.data(), junk.size(), out, sizeof out, 16), 0);
    EXPECT_EQ(Jpeg_Puffer_Laden(nullptr, 0, out, sizeof out, 16), 0);
    Res_Temp_Dir tmp;
    EXPECT_EQ(Jpeg_Datei_Groesse(tmp.path("none.jpg").c_str(), &d, &w, &h), 0);
}

TEST(Jpeg, PackedBitmapsDecodeWhenFirstDrawn)
{
    const auto src = gradient565(24, 12);
    Block b;
    b.p = Jpeg_Puffer_Schreiben(src.data(), 24, 12, 16, &b.n, 0, 100);
    Rastport* rp = Jpeg_Rastport_Aus_Puffer(b.p, b.n, -1);
    ASSERT_NE(rp, nullptr);
    ASSERT_NE(rp->bitmap, nullptr);
    EXPECT_EQ(rp->bitmap->method, BITMAP_METHODE_JPEG);
    // The rastport holds only the packed data so far. Its pixels appear when Blit_Draw needs them.
    EXPECT_EQ(rp->bitmap->pixels, nullptr);
    Rastport* target = make_pattern(24, 12, 16, [](int, int) { return 0; });
    // Width and height of -1 stand for the whole source. The pixel checked below lies near the far
    // corner, so a partly drawn picture would fail.
    Blit_Draw(rp, 0, 0, -1, -1, target, 0, 0, Blit_Preset[0]);
    EXPECT_LE(channel_diff565(pixel16(target, 20, 10), src[10 * 24 + 20]), 24);
    Rastport_Befreien(target);
    Rastport_Befreien(rp);

    // Packing a bitmap as JPEG and unpacking it again.
    Rastport* pic = make_pattern(24, 12, 16, [&](int x, int y) { return src[y * 24 + x]; });
    // With keep_pixels at 0 the raw pixels are gone after packing, so the later comparison reads
    // values that really came back out of the JPEG.
    pic->bitmap->keep_pixels = 0;
    ASSERT_EQ(Bitmap_Packen(pic->bitmap, BITMAP_METHODE_JPEG), 1);
    EXPECT_EQ(pic->bitmap->pixels, nullptr);
    ASSERT_EQ(Bitmap_Entpacken(pic->bitmap), 1);
    EXPECT_LE(channel_diff565(pixel16(pic, 3, 4), src[4 * 24 + 3]), 24);
    Rastport_Befreien(pic);
}

// Reads one indexed picture as plain indices with a palette, then as 16-bit and 15-bit pixels with
// the colour map applied.
TEST(Tga, EightBitFilesIntoEveryTargetDepth)
{
    // Two map entries stored B, G, R; rows stored bottom-up.
    const std::vector<uint8_t> map = {0, 0, 252, /**/ 252, 128, 0};
    const std::vector<uint8_t> rows = {1, 0, 0, /* bottom */ 0, 1, 1 /* top */};
    const auto file = tga(8, 3, 2, 0, map, 2, rows);
    int d, w, h;
    ASSERT_EQ(Tga_Puffer_Groesse(file.data(), file.size(), &d, &w, &h), 1);
    EXPECT_EQ(d, 8);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);

    uint8_t idx[6];
    uint8_t pal[768] = {};
    ASSERT_EQ(Tga_Puffer_Laden(file.data(), file.size(), idx, sizeof idx, 8, pal), 1);
    // The file's second row comes first in the result, because descriptor 0 means the bottom row
    // is stored first.
    EXPECT_EQ(std::vector<uint8_t>(idx, idx + 6), (std::vector<uint8_t>{0, 1, 1, 1, 0, 0}));
    // The palette comes out as R, G, B with six bits each: 252 >> 2 is 63 and 128 >> 2 is 32.
    EXPECT_EQ(pal[0], 63); // red, 6-bit
    EXPECT_EQ(pal[3 + 1], 32);
    EXPECT_EQ(pal[3 + 2], 63);

    uint16_t px[6];
    // No palette is passed, since the map's colours go straight into the pixels.
    ASSERT_EQ(Tga_Puffer_Laden(file.data(), file.size(), px, sizeof px, 16, nullptr), 1);
    EXPECT_EQ(px[0], 0xF800);                     // top row, index 0: red
    EXPECT_EQ(px[3], (0 << 11) | (32 << 5) | 31); // bottom row, index 1
    ASSERT_EQ(Tga_Puffer_Laden(file.data(), file.size(), px, sizeof px, 15, nullptr), 1);
    EXPECT_EQ(px[0], 0x7C00);

    // Descriptor 0x20: rows stored top-down.
    const auto top = tga(8, 3, 2, 0x20, map, 2, rows);
    ASSERT_EQ(Tga_Puffer_Laden(top.data(), top.size(), idx, sizeof idx, 8, pal), 1);
    EXPECT_EQ(std::vector<uint8_t>(idx, idx + 6), (std::vector<uint8_t>{1, 0, 0, 0, 1, 1}));
}

// The palette holds 256 entries of three bytes. Later map entries must not be written to it, yet
// all 1000 have to be stepped over to reach the pixels.
TEST(Tga, AColourMapLongerThanAPaletteIsSkippedBeyond256)
{
    std::vector<uint8_t> map(1000 * 3);
    for (size_t i = 0; i < map.size(); ++i) map[i] = static_cast<uint8_t>(i * 7);
    const auto file = tga(8, 2, 1, 0, map, 1000, {5, 255});
    uint8_t guard_before[16];
    uint8_t pal[768];
    uint8_t guard_after[16];
    std::memset(guard_before, 0xEE, sizeof guard_before);
    std::memset(guard_after, 0xEE, sizeof guard_after);
    uint8_t idx[2];
    ASSERT_EQ(Tga_Puffer_Laden(file.data(), file.size(), idx, sizeof idx, 8, pal), 1);
    EXPECT_EQ(idx[0], 5);
    EXPECT_EQ(idx[1], 255); // the pixels after all 1000 entries
    // Red is the third byte of a map entry, so entry 255 has it at 767. There 767 * 7 cut to a
    // byte is 249, and 249 >> 2 gives 62.
    EXPECT_EQ(pal[255 * 3], static_cast<uint8_t>(map[255 * 3 + 2]) >> 2);
    EXPECT_EQ(guard_after[0], 0xEE);
    EXPECT_EQ(guard_before[15], 0xEE);
}

TEST(Tga, OtherDepthsAreReadBottomUp)
{
    struct Case {
        uint8_t file_depth;
        int target;
        std::vector<uint8_t> pixels; // 1 x 2 picture, bottom row first
        uint32_t top, bottom;
    };
    // Pixels are little-endian, and 24-bit ones are B, G, R. In the second row 0x7FFF with bit 15
    // set becomes 0xFFDF: green's 31 moves to the upper five of six bits, which leaves bit 5
    // clear. The fourth byte of a 32-bit pixel, 9 here, does not affect the result.
    const Case cases[] = {
        {16, 15, {0x1F, 0x00, 0xFF, 0x7F}, 0x7FFF, 0x001F},
        {16, 16, {0x1F, 0x00, 0xFF, 0xFF}, 0xFFDF, 0x001F}, // red and green move up, bit 15 drops
        {24, 16, {0, 0, 255, 255, 0, 0}, 0x001F, 0xF800},
        {24, 15, {0, 255, 0, 8, 16, 24}, (24 >> 3) << 10 | (16 >> 3) << 5 | 8 >> 3, 0x03E0},
        {32, 16, {0, 0, 255, 9, 0, 255, 0, 9}, 0x07E0, 0xF800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.file_depth) << " -> " << c.target);
        const auto file = tga(c.file_depth, 1, 2, 0, {}, 0, c.pixels);
        uint16_t out[2] = {0, 0};
        ASSERT_EQ(Tga_Puffer_Laden(file.data(), file.size(), out, sizeof out, c.target, nullptr), 1);
        EXPECT_EQ(out[0], c.top);
        EXPECT_EQ(out[1], c.bottom);
    }
    // 24 into 24 keeps B, G, R and the file's row order.
    const auto file = tga(24, 1, 2, 0, {}, 0, {1, 2, 3, 4, 5, 6});
    uint8_t raw[6];
    // Unlike the conversions above, this path does not turn the rows over, so the caller gets the
    // bottom row first.
    ASSERT_EQ(Tga_Puffer_Laden(file.data(), file.size(), raw, sizeof raw, 24, nullptr), 1);
    EXPECT_EQ(std::vector<uint8_t>(raw, raw + 6), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
}

TEST(Tga, UnsupportedShortAndAbsurdFilesAreRefused)
{
    uint16_t out[4] = {0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA};
    const auto rgb = tga(24, 1, 2, 0, {}, 0, {1, 2, 3, 4, 5, 6});
    uint8_t idx[2];
    EXPECT_EQ(Tga_Puffer_Laden(rgb.data(), rgb.size(), idx, sizeof idx, 8, nullptr), 0); // 24 into 8
    const auto pal = tga(8, 2, 1, 0, {0, 0, 0}, 1, {0, 0});
    // Six bytes would hold two 24-bit pixels, so the refusal comes from the pair of depths and not
    // from the size.
    uint8_t wide[6];
    EXPECT_EQ(Tga_Puffer_Laden(pal.data(), pal.size(), wide, sizeof wide, 24, nullptr), 0); // 8 into 24
    // One of the six pixel bytes is missing. It belongs to the top row, which is stored last and
    // would land in out[0].
    const auto cut = std::vector<uint8_t>(rgb.begin(), rgb.end() - 1);
    EXPECT_EQ(Tga_Puffer_Laden(cut.data(), cut.size(), out, sizeof out, 16, nullptr), 0);
    EXPECT_EQ(out[0], 0xAAAA);
    EXPECT_EQ(Tga_Puffer_Laden(rgb.data(), rgb.size(), out, 3, 16, nullptr), 0); // target too small
    // 60000 x 60000 x 3 is 10,800,000,000 bytes, more than 32 bits can count.
    const auto huge = tga(24, 60000, 60000, 0, {}, 0, {});
    int d, w, h;
    EXPECT_EQ(Tga_Puffer_Groesse(huge.data(), huge.size(), &d, &w, &h), 0);
    const auto odd = tga(12, 1, 1, 0, {}, 0, {0, 0});
    EXPECT_EQ(Tga_Puffer_Groesse(odd.data(), odd.size(), &d, &w, &h), 0);
    // A TGA header has 18 bytes, so 17 do not even hold that.
    EXPECT_EQ(Tga_Puffer_Groesse(rgb.data(), 17, &d, &w, &h), 0);
}

TEST(Tga, WrittenFilesReadBackPerDepth)
{
    Res_Temp_Dir tmp;
    for (int depth : {15, 16}) {
        SCOPED_TRACE(depth);
        // The white pixel depends on the depth, because bit 15 would not survive a round trip at
        // depth 15.
        const std::vector<uint16_t> px = {0x0001, 0x7C00, depth == 16 ? uint16_t(0xFFFF) : uint16_t(0x7FFF), 0x03E0,
                                          0x1234, 0x0000};
        const std::string name = tmp.path("300.tga");
        ASSERT_EQ(Tga_Datei_Schreiben(name.c_str(), px.data(), depth, 3, 2, nullptr, 0), 1);
        int d, w, h;
        ASSERT_EQ(Tga_Datei_Groesse(name.c_str(), &d, &w, &h), 1);
        // Both depths are written as 24-bit files. Widening and cutting back must still return
        // every pixel exactly.
        EXPECT_EQ(d, 24);
        std::vector<uint16_t> back(6);
        ASSERT_EQ(Tga_Datei_Laden(name.c_str(), back.data(), 12, depth, nullptr), 1);
        EXPECT_EQ(back, px);
        Rastport* rp = Tga_Rastport_Aus_Datei(name.c_str(), depth);
        ASSERT_NE(rp, nullptr);
        EXPECT_EQ(pixel16(rp, 1, 0), px[1]);
        Rastport_Befreien(rp);
    }
    uint8_t pal6[768];
    // The values stay within 0 to 63, the six-bit range in which palettes are passed in and out.
    for (int i = 0; i < 768; ++i) pal6[i] = static_cast<uint8_t>(i % 64);
    const uint8_t idx[4] = {3, 200, 0, 255};
    const std::string name = tmp.path("8.tga");
    ASSERT_EQ(Tga_Datei_Schreiben(name.c_str(), idx, 8, 2, 2, pal6, 1), 1);
    uint8_t back[4];
    uint8_t pal[768];
    ASSERT_EQ(Tga_Datei_Laden(name.c_str(), back, 4, 8, pal), 1);
    EXPECT_EQ(std::memcmp(back, idx, 4), 0);
    EXPECT_EQ(std::memcmp(pal, pal6, 768), 0);
    EXPECT_EQ(Tga_Datei_Schreiben(name.c_str(), idx, 24, 2, 2, nullptr, 0), 0);
}

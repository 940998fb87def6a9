/*
 * Checks the run-length sprite decoders by drawing small pictures into plain 16-bit vectors and
 * comparing the pixels. Some tests feed hand-written codes, so that the expected columns can be
 * worked out on paper; others let the block builder encode a picture and compare the drawn result
 * with it. Targets mostly start from a known background value, which shows which pixels a decoder
 * left alone. Blocks from the builder are freed by the code that requested them.
 */
#include "gfx/rastport.h"
#include "gfx/rastport_test.h"
#include "gfx/sprite.h"
#include "gfx/sprite_test.h"
#include "gfx_fixture.h"
#include "platform/w32_memory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The background is not zero, so a decoder that wrote 0 for a transparent pixel would show up as a
// changed pixel.
constexpr uint16_t A = 0xAAAA, B = 0xBBBB, BG = 0x0101;

// Renders a target row by row: '.' background, letters for pixel values by the legend.
std::string show(const std::vector<uint16_t>& t, int w, int h)
{
    std::string s;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint16_t v = t[y * w + x];
            // Other values wrap at 26 letters: 5 shows as 'f', and so would 31, so test values
            // have to differ modulo 26 to be told apart.
            s += v == BG ? '.' : v == A ? 'A' : v == B ? 'B' : static_cast<char>('a' + (v % 26));
        }
        s += '\n';
    }
    return s;
}

// 16-bit sprite codes of one row each, from a picture (0 transparent).
std::vector<uint16_t> codes16(const std::vector<uint16_t>& pic, int w, int h)
{
    uint32_t size = 0;
    uint8_t* block = RLE_Block_Erzeugen16(pic.data(), w, h, &size);
    const uint8_t* data = RLE_Block_Daten(block);
    // The size counts the whole block, so the bytes in front of the codes are taken off before
    // halving to 16-bit words.
    std::vector<uint16_t> c((size - (data - block)) / 2);
    std::memcpy(c.data(), data, c.size() * 2);
    // The codes lie inside the block, so it can be freed only after the copy.
    W32_Memory_H_Free(block);
    return c;
}

} // namespace

TEST(Sprite, PlainAndMirrored16)
{
    // Width 4: transparent 1, literal 2 (A, B), transparent 1.
    const uint16_t row[] = {1, 0x8002, A, B, 1};
    std::vector<uint16_t> t(6 * 2, BG);
    // Drawn at x 1, the leading transparent pixel moves A to column 2.
    Blit_RLE16(row, 0, 4, 1, t.data(), 1, 0, 6);
    EXPECT_EQ(show(t, 6, 2), "..AB..\n......\n");
    std::fill(t.begin(), t.end(), BG);
    // Source column 1 lands at 1 + (4 - 1 - 1) = 3, so A is now right of B.
    Blit_RLE16_Mirror(row, 0, 4, 1, t.data(), 1, 1, 6);
    EXPECT_EQ(show(t, 6, 2), "......\n..BA..\n");
    // A literal code 0x8000 is a run of no pixels.
    const uint16_t empty_runs[] = {0x8000, 2, 0x8000, 0x8001, A, 0x8000};
    // The two skipped pixels put A in column 2; the empty runs before and after it must not shift
    // it.
    std::fill(t.begin(), t.end(), BG);
    Blit_RLE16(empty_runs, 0, 3, 1, t.data(), 0, 0, 6);
    EXPECT_EQ(show(t, 6, 2).substr(0, 7), "..A...\n");
}

TEST(Sprite, PaletteDecoders)
{
    uint16_t pal[256] = {};
    pal[3] = A;
    pal[4] = B;
    pal[5] = 5;
    // Width 6, two rows of literal 6 (3 4 5 3 4 5), a third row transparent 6, palette codes.
    const uint8_t data[] = {134, 3, 4, 5, 3, 4, 5, 134, 4, 4, 4, 4, 4, 4, 6, 128};
    // In the 8-bit codes 134 is 128 + 6, a literal run of six palette indices, while a plain 6
    // skips six pixels.
    std::vector<uint16_t> t(6 * 3, BG);
    Blit_RLE8(data, 0, 6, 3, t.data(), 0, 0, 6, pal);
    EXPECT_EQ(show(t, 6, 3), "ABfABf\nBBBBBB\n......\n");
    std::fill(t.begin(), t.end(), BG);
    Blit_RLE8_Mirror(data, 0, 6, 2, t.data(), 0, 0, 6, pal);
    EXPECT_EQ(show(t, 6, 3), "fBAfBA\nBBBBBB\n......\n");
    // Half size mirrored, width 6: source columns 5, 3, 1 at target columns x, x+1, x+2.
    std::fill(t.begin(), t.end(), BG);
    // Row 0 holds 5, 3, 4 in columns 5, 3, 1, which gives "fAB" from x 1. The Bs of row 1 must not
    // appear, because odd rows are dropped.
    Blit_RLE8_Half_Mirror(data, 0, 6, 3, t.data(), 1, 0, 6, pal);
    EXPECT_EQ(show(t, 6, 3), ".fAB..\n......\n......\n"); // row 2 is transparent
    std::fill(t.begin(), t.end(), BG);
    Blit_RLE8_Half(data, 0, 6, 3, t.data(), 0, 0, 6, pal);
    EXPECT_EQ(show(t, 6, 3), "BAf...\n......\n......\n");
}

TEST(Sprite, HalfSizeSkipsOddRowsAndEvenColumns)
{
    // 5 x 5 sprite, pixel (x, y) = 'a' + y*5 + x (as 16-bit values 1 + ...).
    std::vector<uint16_t> pic(25);
    // Values start at 1 because 0 means transparent to the builder.
    for (int i = 0; i < 25; ++i) pic[i] = static_cast<uint16_t>(i + 1);
    pic[2 * 5 + 3] = 0; // a transparent pixel in a kept row and column
    const std::vector<uint16_t> codes = codes16(pic, 5, 5);
    std::vector<uint16_t> t(4 * 4, BG);
    Blit_RLE16_Half(codes.data(), 0, 5, 5, t.data(), 1, 0, 4);
    // Writes a 2 x 3 area: rows 0, 2, 4, columns 1, 3.
    std::vector<uint16_t> want(16, BG);
    want[0 * 4 + 1] = 2;
    want[0 * 4 + 2] = 4;
    // Source pixel (3, 2) was cleared, so target column 2 of this row keeps the background.
    want[1 * 4 + 1] = 12;
    want[2 * 4 + 1] = 22;
    want[2 * 4 + 2] = 24;
    EXPECT_EQ(t, want);
}

TEST(Sprite, Translucency)
{
    // Two literal pixels and a transparent one: the third column must keep the target value at
    // every level.
    const uint16_t row[] = {0x8002, 0xF81F, 0x07E0, 1};
    struct Case {
        bool is565;
        int level;
        uint16_t target;
        uint16_t want0, want1;
    } cases[] = {
        {true, 128, 0x1234, 0xF81F, 0x07E0},
        {true, 0, 0x1234, 0x1234, 0x1234},
        // 565, level 64 over black: half of each channel, rounded down.
        {true, 64, 0x0000, (15 << 11) | 15, 31 << 5},
        // 555 reads the same words as 555 pixels.
        {false, 64, 0x0000, static_cast<uint16_t>((((0xF81F >> 10) & 31) / 2) << 10 | (((0xF81F >> 5) & 31) / 2) << 5 | 15),
         static_cast<uint16_t>((((0x07E0 >> 10) & 31) / 2) << 10 | (((0x07E0 >> 5) & 31) / 2) << 5)},
    };
    // Level 128 yields the source and level 0 the target. At 64 over black, 565 green goes from 63
    // to 31; read as 555, 0xF81F has red 30, which becomes 15.
    for (const Case& c : cases) {
        for (bool mirrored : {false, true}) {
            std::vector<uint16_t> t(3, c.target);
            auto fn = c.is565 ? (mirrored ? Blit_RLE565_Translucent_Mirror : Blit_RLE565_Translucent)
                              : (mirrored ? Blit_RLE555_Translucent_Mirror : Blit_RLE555_Translucent);
            EXPECT_EQ(fn(row, 0, 3, 1, t.data(), 0, 0, 3, c.level), 1);
            // Mirrored figures are drawn too, flipped into the same three columns.
            EXPECT_EQ(t[mirrored ? 2 : 0], c.want0) << c.level << " mirrored " << mirrored;
            EXPECT_EQ(t[1], c.want1);
            EXPECT_EQ(t[mirrored ? 0 : 2], c.target);
        }
    }
    // Half size translucent: 4 x 1, columns 1 and 3 blended at level 128.
    const uint16_t half_row[] = {0x8004, 1, 2, 3, 4};
    // Level 128 replaces the target completely, so the result shows exactly which source columns
    // were picked.
    std::vector<uint16_t> t(2, 0x7777);
    Blit_RLE16_Half_Translucent(half_row, 0, 4, 1, t.data(), 0, 0, 2, 128);
    EXPECT_EQ(t, std::vector<uint16_t>({2, 4}));
}

TEST(Sprite, FromARowOnwardAndWindowed)
{
    std::vector<uint16_t> pic(4 * 3);
    // Every third pixel is transparent, and with a width of 4 the gaps fall in different columns
    // from row to row.
    for (int i = 0; i < 12; ++i) pic[i] = static_cast<uint16_t>(i % 3 ? 100 + i : 0);
    uint32_t size;
    uint8_t* block = RLE_Block_Erzeugen16(pic.data(), 4, 3, &size);
    ASSERT_EQ(RLE_Block_Pruefen(block, size, 16), 1);
    std::vector<uint16_t> t(4 * 2, BG);
    // Starts at source row 1 and draws two rows, so target row 0 must match picture row 1.
    Blit_RLE16_Ab_Zeile(RLE_Block_Daten(block), RLE_Block_Zeilen(block), 0, 1, 4, 2, t.data(), 0, 0, 4);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const uint16_t p = pic[(y + 1) * 4 + x];
            EXPECT_EQ(t[y * 4 + x], p ? p : BG) << x << "," << y;
        }
    std::vector<uint16_t> win(2 * 3, BG);
    // The window begins at source column 1 and is 2 wide, so its edges cut through rows that are 4
    // wide; row 1 gives 105 and a gap.
    Blit_RLE16_Ab_Zeile_Fenster(RLE_Block_Daten(block), RLE_Block_Zeilen(block), 1, 0, 2, 3, 4, win.data(), 0, 0, 2);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) {
            const uint16_t p = pic[y * 4 + x + 1];
            EXPECT_EQ(win[y * 2 + x], p ? p : BG) << x << "," << y;
        }
    W32_Memory_H_Free(block);
}

TEST(Sprite, BuilderRoundTripsEveryPicture)
{
    Lcg rnd;
    for (int round = 0; round < 30; ++round) {
        const int w = 1 + static_cast<int>(rnd.next() % 40), h = 1 + static_cast<int>(rnd.next() % 6);
        std::vector<uint16_t> pic(static_cast<size_t>(w * h));
        // Setting the lowest bit keeps an opaque pixel from becoming 0 by chance, which would make
        // it transparent.
        for (auto& p : pic) p = rnd.next() % 3 == 0 ? 0 : static_cast<uint16_t>(rnd.next() | 1);
        uint32_t size;
        uint8_t* block = RLE_Block_Erzeugen16(pic.data(), w, h, &size);
        ASSERT_EQ(RLE_Block_Pruefen(block, size, 16), 1);
        // Both targets start at 0, so skipped pixels equal the picture's zeros and whole vectors
        // can be compared.
        std::vector<uint16_t> t(static_cast<size_t>(w * h), 0), m(static_cast<size_t>(w * h), 0);
        Blit_RLE16(RLE_Block_Daten(block), 0, w, h, t.data(), 0, 0, w);
        Blit_RLE16_Mirror(RLE_Block_Daten(block), 0, w, h, m.data(), 0, 0, w);
        EXPECT_EQ(t, pic);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ASSERT_EQ(m[y * w + x], pic[y * w + (w - 1 - x)]);
        W32_Memory_H_Free(block);
    }
}

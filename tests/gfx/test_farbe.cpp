/*
 * Checks the colour conversions with fixed values and, where the range is small enough, over every
 * 16-bit pixel: RGB to and from 555 and 565, palette lookups, YIQ, HSL, recolouring and the
 * darkening table. Most tests work on local buffers alone. Two touch globals, the screen rastport
 * and the shade table, and put back or free what they set, so the order of the tests does not
 * matter to them.
 */
#include "gfx/farbe.h"
#include "gfx/farbe_test.h"
#include "gfx/rastport.h"
#include "gfx_fixture.h"

#include <gtest/gtest.h>

TEST(Farbe, RgbToPixelFormats)
{
    // Out-of-range channels are limited here: 300 counts as 255 and -5 as 0, so with blue 128 >> 3
    // = 16 the pixel is 0x7C10. Depth 8 packs as 565, while 24 and 32 give 0.
    struct Case {
        int depth, r, g, b;
        uint16_t want;
    } cases[] = {
        {15, 255, 255, 255, 0x7FFF}, {15, 300, -5, 128, 0x7C10}, {16, 255, 255, 255, 0xFFFF},
        {16, 8, 4, 8, 0x0821},       {16, 7, 3, 7, 0x0000},      {8, 255, 0, 0, 0xF800},
        {15, 0, 255, 0, 0x03E0},     {24, 255, 255, 255, 0},     {32, 1, 2, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Farbe_RGB_Zu_Pixel(c.depth, c.r, c.g, c.b), c.want) << c.depth << " " << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(Farbe_Pixel_Aus_RGB(c.depth, c.r, c.g, c.b), c.want);
    }
}

TEST(Farbe, ScreenPixelFollowsTheScreenDepth)
{
    // The global is swapped for the length of the test. The checks in between are EXPECTs, which
    // carry on after a failure, so the restore below is still reached.
    Rastport* saved = Screen_Rastport;
    Screen_Rastport = nullptr; // before the screen exists: 565
    EXPECT_EQ(Farbe_RGB_Zu_Screen_Pixel(255, 0, 0), 0xF800);
    EXPECT_EQ(Farbe_RGB_Zu_Screen_Pixel(-1, 300, 0), 0xFFE0); // out of range either way reads as 255
    Rastport* screen = make_rp(2, 2, 15);
    Screen_Rastport = screen;
    EXPECT_EQ(Farbe_RGB_Zu_Screen_Pixel(255, 0, 0), 0x7C00);
    // Put back before the test's rastport is freed, so the global never points at released memory.
    Screen_Rastport = saved;
    Rastport_Befreien(screen);
}

TEST(Farbe, PixelToRgbWidensEachChannel)
{
    int r = -1, g = -1, b = -1;
    Farbe_Pixel_Zu_RGB(0x7FFF, 15, &r, &g, &b);
    EXPECT_EQ(r, 248);
    EXPECT_EQ(g, 248);
    EXPECT_EQ(b, 248);
    Farbe_Pixel_Zu_RGB(0xFFFF, 16, &r, &g, &b);
    EXPECT_EQ(r, 248);
    EXPECT_EQ(g, 252);
    EXPECT_EQ(b, 248);
    // No widened channel can be -7, so finding it again shows that depth 24 leaves the outputs
    // unwritten.
    r = g = b = -7;
    Farbe_Pixel_Zu_RGB(0xFFFF, 24, &r, &g, &b);
    EXPECT_EQ(r, -7);
    Farbe_Pixel_Zu_RGB(0x0821, 16, nullptr, &g, nullptr); // outs may be missing
    EXPECT_EQ(g, 4);
    // Every pixel survives widening and narrowing again.
    for (int p = 0; p < 0x10000; ++p) {
        Farbe_Pixel_Zu_RGB(static_cast<uint16_t>(p), 16, &r, &g, &b);
        ASSERT_EQ(Farbe_RGB_Zu_565(r, g, b), p);
        // 555 has only 15 bits; above 0x7FFF the top bit would be lost and the round trip could
        // not match.
        if (p < 0x8000) {
            Farbe_Pixel_Zu_RGB(static_cast<uint16_t>(p), 15, &r, &g, &b);
            ASSERT_EQ(Farbe_RGB_Zu_555(r, g, b), p);
        }
    }
}

TEST(Farbe, RowConversionsBetween565And555)
{
    std::vector<uint16_t> all(0x10000), to555(0x10000), back(0x10000), row(0x10000);
    for (int p = 0; p < 0x10000; ++p) all[p] = static_cast<uint16_t>(p);
    Farbe_Zeile_565_Zu_555(all.data(), to555.data(), 0x10000);
    // This variant takes the target first and the source second, the reverse of the call above.
    Blt_Zeile_565_Zu_555(row.data(), all.data(), 0x10000);
    for (int p = 0; p < 0x10000; ++p) {
        int r5 = (p >> 11) & 31, g6 = (p >> 5) & 63, b5 = p & 31;
        ASSERT_EQ(to555[p], (r5 << 10) | ((g6 >> 1) << 5) | b5) << p;
        ASSERT_EQ(row[p], to555[p]);
        ASSERT_EQ(Farbe_565_Zu_555(static_cast<uint16_t>(p)), to555[p]);
    }
    Farbe_Zeile_555_Zu_565(all.data(), back.data(), 0x8000);
    for (int p = 0; p < 0x8000; ++p) {
        int r5 = (p >> 10) & 31, g5 = (p >> 5) & 31, b5 = p & 31;
        // Green gains a low bit of 0 instead of being stretched, which is why 555 white becomes
        // 0xFFDF and not 0xFFFF.
        ASSERT_EQ(back[p], (r5 << 11) | (g5 << 6) | b5);
    }
    EXPECT_EQ(Farbe_555_Zu_565(0x7FFF), 0xFFDF);
}

TEST(Farbe, Palette8ToPixels)
{
    // Components run from 0 to 63. Entry 7 (10, 33, 5) halves red and blue to 5 and 2; green stays
    // 33 in 565 and becomes 16 in 555.
    uint8_t pal[768] = {};
    pal[3 * 5 + 0] = 63;
    pal[3 * 5 + 1] = 63;
    pal[3 * 5 + 2] = 63;
    pal[3 * 7 + 0] = 10;
    pal[3 * 7 + 1] = 33;
    pal[3 * 7 + 2] = 5;
    const uint8_t idx[3] = {5, 7, 0};
    uint16_t out[3];
    Farbe_Palette8_Zu_565(idx, out, 3, 1, pal);
    EXPECT_EQ(out[0], (31 << 11) | (63 << 5) | 31);
    EXPECT_EQ(out[1], (5 << 11) | (33 << 5) | 2);
    EXPECT_EQ(out[2], 0);
    // The same three indices as one column instead of one row.
    Farbe_Palette8_Zu_555(idx, out, 1, 3, pal);
    EXPECT_EQ(out[0], 0x7FFF);
    EXPECT_EQ(out[1], (5 << 10) | (16 << 5) | 2);
}

TEST(Farbe, YiqBothWays)
{
    int y, i, q;
    // White: the weights sum to just under 1 in doubles, and truncation keeps it so.
    Farbe_RGB_Zu_YIQ(255, 255, 255, &y, &i, &q);
    EXPECT_EQ(y, 9999);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(q, 0);
    Farbe_RGB_Zu_YIQ(255, 0, 0, &y, &i, &q);
    EXPECT_EQ(y, 2990);
    EXPECT_EQ(i, 5960);
    EXPECT_EQ(q, 2120);
    Farbe_RGB_Zu_YIQ(0, 0, 255, &y, nullptr, nullptr);
    EXPECT_EQ(y, 1140);
    int r, g, b;
    Farbe_YIQ_Zu_RGB(10000, 0, 0, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
    // Truncated toward zero, then limited: a strong Q drives blue above 255 and green below 0.
    Farbe_YIQ_Zu_RGB(5000, 0, 3000, &r, &g, &b);
    EXPECT_EQ(r, static_cast<int>((0.5 + 0.621 * 0.3) * 255));
    EXPECT_EQ(g, 78); // (0.5 - 0.647*0.3)*255 = 78.004..
    EXPECT_EQ(b, 255);
    Farbe_YIQ_Zu_RGB(0, 0, -3000, &r, &g, &b);
    EXPECT_EQ(b, 0);
}

TEST(Farbe, RecolouringKeepsBrightnessSteps)
{
    uint8_t pal[768] = {};
    // Entries 10 (reference), 11 brighter, 12 darker greys.
    for (int c = 0; c < 3; ++c) {
        pal[30 + c] = 32;
        pal[33 + c] = 48;
        pal[36 + c] = 16;
    }
    const int list[3] = {10, 11, 12};
    uint16_t target[256] = {};
    Farbe_Palette_Umfaerben(200, 40, 40, pal, list, 0, 3, target);
    int r, g, b;
    Farbe_Pixel_Zu_RGB(target[10], 16, &r, &g, &b);
    // The reference entry takes the base colour itself (up to 565 precision and rounding).
    EXPECT_NEAR(r, 200, 8);
    EXPECT_NEAR(g, 40, 8);
    EXPECT_NEAR(b, 40, 8);
    int y10, y11, y12;
    // Measures brightness from the stored pixel, so the comparison covers what is left after
    // rounding to 565.
    auto luma = [](uint16_t p) {
        int r, g, b, y;
        Farbe_Pixel_Zu_RGB(p, 16, &r, &g, &b);
        Farbe_RGB_Zu_YIQ(r, g, b, &y, nullptr, nullptr);
        return y;
    };
    y10 = luma(target[10]);
    y11 = luma(target[11]);
    y12 = luma(target[12]);
    EXPECT_GT(y11, y10);
    EXPECT_LT(y12, y10);
    // Entry 13 is not in the list, so its target keeps the initial 0.
    EXPECT_EQ(target[13], 0);

    // Faces: masked pixels take the base's hue, the others stay.
    uint16_t face[4] = {Farbe_RGB_Zu_565(128, 128, 128), Farbe_RGB_Zu_565(128, 128, 128), 0x1234, 0x4321};
    // Bits count from the lowest: 0x05 selects pixels 0 and 2.
    const uint8_t mask[1] = {0x05};
    Farbe_Pixel_Umfaerben(face, mask, Farbe_RGB_Zu_565(0, 0, 255), 16, 4);
    Farbe_Pixel_Zu_RGB(face[0], 16, &r, &g, &b);
    EXPECT_GT(b, r);
    EXPECT_EQ(face[1], Farbe_RGB_Zu_565(128, 128, 128));
    EXPECT_NE(face[2], 0x1234);
    EXPECT_EQ(face[3], 0x4321);
}

TEST(Farbe, ShadeTable)
{
    // Init keeps a table that already exists, so one left over from elsewhere would hide the depth
    // asked for here.
    Rastport_Schattentabelle_Befreien();
    ASSERT_EQ(Rastport_Schattentabelle_Init(15), 1);
    EXPECT_EQ(Schattentabelle[0x7FFF], 0x77BD);
    // 1 * 120 / 128 truncates to 0, which is stored as 1 so that a visible pixel does not turn
    // into colour 0. Only 0 itself maps to 0.
    EXPECT_EQ(Schattentabelle[0x0001], 0x0001);
    EXPECT_EQ(Schattentabelle[0], 0);
    const uint16_t* first = Schattentabelle;
    EXPECT_EQ(Rastport_Schattentabelle_Init(16), 1); // built once: the second call changes nothing
    EXPECT_EQ(Schattentabelle, first);
    EXPECT_EQ(Schattentabelle[0x7FFF], 0x77BD);
    Rastport_Schattentabelle_Befreien();
    EXPECT_EQ(Schattentabelle, nullptr);

    // Only after the table has been freed does Init build one for another depth.
    ASSERT_EQ(Rastport_Schattentabelle_Init(16), 1);
    // Starts at 1 because 0 stays 0, while the rule below would expect 1 for it.
    for (int p = 1; p < 0x10000; ++p) {
        const int r = ((p >> 11) & 31) * 120 / 128, g = ((p >> 5) & 63) * 120 / 128, b = (p & 31) * 120 / 128;
        const int want = (r << 11) | (g << 5) | b;
        ASSERT_EQ(Schattentabelle[p], want ? want : 1) << p;
    }
    EXPECT_EQ(Schattentabelle[0xFFFF], (29 << 11) | (59 << 5) | 29);
    Rastport_Schattentabelle_Befreien();
}

TEST(Farbe, UnusedHelpers)
{
    // 300 is limited to 255 first: 11475 / 100 gives 114.
    EXPECT_EQ(Farbe_RGB_Helligkeit(300, 0, 0), 45 * 255 / 100);
    EXPECT_EQ(Farbe_Kontrastfarbe(0x0000, 16), 0xFFFF);
    // The dark contrast colour is 1, not 0.
    EXPECT_EQ(Farbe_Kontrastfarbe(0xFFFF, 16), 1);
    int pk = Blt_RGB_Packen(1, 2, 3), r, g, b;
    EXPECT_EQ(pk, 1 + 2 * 256 + 3 * 65536);
    Blt_RGB_Entpacken(pk, &r, &g, &b);
    // One number checks all three channels: 1, 2 and 3 give 123 only in the right order.
    EXPECT_EQ(r * 100 + g * 10 + b, 123);
    uint8_t pal8[768] = {};
    // All other entries are black, so red can only be nearest to entry 9.
    pal8[3 * 9] = 250;
    pal8[3 * 9 + 1] = 0;
    pal8[3 * 9 + 2] = 0;
    EXPECT_EQ(Farbe_Palette_Naechste(0xF800, 16, pal8), 9);
    Blt_HSL hsl;
    Blt_RGB_Zu_HSL(Blt_RGB_Packen(255, 0, 0), &hsl);
    EXPECT_FLOAT_EQ(hsl.hue, 0.0f);
    EXPECT_FLOAT_EQ(hsl.lightness, 0.5f);
    EXPECT_FLOAT_EQ(hsl.saturation, 1.0f);
    uint8_t rr, gg, bb;
    // Hue is in degrees and lightness comes before saturation; with the last two swapped,
    // lightness 1 would give white instead of green.
    Blt_HSL_Zu_RGB(120.0f, 0.5f, 1.0f, &rr, &gg, &bb);
    EXPECT_EQ(rr, 0);
    EXPECT_EQ(gg, 255);
    EXPECT_EQ(bb, 0);
}

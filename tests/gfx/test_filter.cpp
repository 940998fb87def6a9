#include "gfx/filter.h"
#include "gfx/filter_test.h"
#include "gfx/gfx.h"
#include "platform/w32_memory.h"
#include "gfx/rastport.h"
#include "gfx_fixture.h"
#include "platform/w32_win.h"

#include <gtest/gtest.h>

namespace {

struct Shade {
    Shade()
    {
        Rastport_Schattentabelle_Befreien();
        Rastport_Schattentabelle_Init(16);
    }
    ~Shade() { Rastport_Schattentabelle_Befreien(); }
};

uint16_t shade_n(uint16_t p, int n)
{
    while (n-- > 0) p = Schattentabelle[p];
    return p;
}

// Expected target after darkening a background of one colour by a count map placed at (x, y).
void expect_counts(Rastport* t, uint16_t bg, const std::vector<std::vector<int>>& counts, int x, int y)
{
    for (int ty = 0; ty < t->height; ++ty)
        for (int tx = 0; tx < t->width; ++tx) {
            int n = 0;
            const int r = ty - y, c = tx - x;
            if (r >= 0 && r < static_cast<int>(counts.size()) && c >= 0 && c < static_cast<int>(counts[r].size()))
                n = counts[r][c];
            ASSERT_EQ(at(t, tx, ty), shade_n(bg, n)) << tx << "," << ty;
        }
}

} // namespace

TEST(Filter, KernelChoiceAndStrength)
{
    uint8_t k[81];
    struct Case {
        int size, strength, want_k;
        std::vector<uint8_t> first_row;
    } cases[] = {
        {4, 0, 5, {0, 1, 2, 1, 0}},        {8, 0, 9, {0, 0, 1, 1, 2, 1, 1, 0, 0}}, {1, 0, 3, {1, 2, 1}},
        {0, 0, 3, {1, 2, 1}},              {12, 0, 9, {0, 0, 1, 1, 2, 1, 1, 0, 0}}, {7, 0, 7, {0, 1, 1, 2, 1, 1, 0}},
        {-4, 0, 3, {1, 2, 1}},             {3, -1, 3, {0, 1, 0}},                   {9, 20, 9, {15, 15, 15, 15, 15, 15, 15, 15, 15}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Rastport_Schatten_Kern(c.size, c.strength, k), c.want_k) << c.size;
        EXPECT_EQ(std::vector<uint8_t>(k, k + c.want_k), c.first_row) << c.size;
    }
    Rastport_Schatten_Kern(7, 0, k);
    EXPECT_EQ(k[3 * 7 + 3], 5); // centre of the 7 x 7
    Rastport_Schatten_Kern(3, -1, k);
    EXPECT_EQ(k[4], 3);
    Rastport_Schatten_Kern(9, 20, k);
    for (int i = 0; i < 81; ++i) EXPECT_EQ(k[i], 15);
}

TEST(Filter, DarkeningInPlaceAndThroughScratch)
{
    Shade shade;
    const std::vector<uint8_t> plane = {1, 0, 15, 2, 3, 0};
    const std::vector<std::vector<int>> counts = {{1, 0, 15}, {2, 3, 0}};
    // Inside the target (in place), touching its right and bottom edge exactly (scratch),
    // and partly outside (scratch, clipped): the same pixels where they land.
    for (auto [x, y] : {std::pair{1, 1}, std::pair{5, 4}, std::pair{-1, 5}}) {
        Rastport* t = make_rp(8, 6, 16);
        fill(t, 0xFFFF);
        ASSERT_EQ(Rastport_Abdunkeln(t, plane.data(), x, y, 3, 2), 1);
        expect_counts(t, 0xFFFF, counts, x, y);
        Rastport_Befreien(t);
    }
    // 15 steps: (120/128)^15 is about 38%, but each step rounds down: red 31 ends at 8.
    EXPECT_EQ(shade_n(0xFFFF, 15) >> 11, 8);
    EXPECT_EQ(Rastport_Abdunkeln(nullptr, plane.data(), 0, 0, 3, 2), 0);
}

TEST(Filter, DefaultShadowOfOnePixel)
{
    Shade shade;
    Rastport* pic = make_rp(1, 1, 16, {0x001F});
    Rastport* t = make_rp(10, 10, 16);
    fill(t, 0xFFFF);
    ASSERT_EQ(Rastport_Schatten_Zeichnen(pic, 0, 0, -1, -1, t, 2, 2, nullptr), 1);
    // The 5 x 5 kernel centred two right and two down; the pixel's own cell is the picture.
    std::vector<std::vector<int>> counts = {
        {0, 1, 2, 1, 0}, {1, 2, 3, 2, 1}, {2, 3, 4, 3, 2}, {1, 2, 3, 2, 1}, {0, 1, 2, 1, 0},
    };
    EXPECT_EQ(at(t, 2, 2), 0x001F);
    px(t)[2 * 10 + 2] = 0xFFFF;
    expect_counts(t, 0xFFFF, counts, 2, 2);
    EXPECT_EQ(at(t, 4, 4), shade_n(0xFFFF, 4));
    Rastport_Befreien(pic);
    Rastport_Befreien(t);
}

TEST(Filter, ShadowOfASmallPicture)
{
    Shade shade;
    // A 2 x 1 picture cut from a bigger source, kernel 3, offsets 1, 1, strength 0.
    Rastport* src = make_rp(4, 2, 16, {0, 0, 0, 0, 0, 0x0700, 0x0007, 0});
    Rastport* t = make_rp(9, 7, 16);
    fill(t, 0xFFFF);
    const Schatten_Parameter p{1, 1, 3, 0};
    ASSERT_EQ(Rastport_Schatten_Zeichnen(src, 1, 1, 2, 1, t, 3, 2, &p), 1);
    EXPECT_EQ(at(t, 3, 2), 0x0700);
    EXPECT_EQ(at(t, 4, 2), 0x0007);
    px(t)[2 * 9 + 3] = px(t)[2 * 9 + 4] = 0xFFFF;
    // Grown shape (max of the two kernels), cells under the picture cleared, moved by (1,1)-1.
    expect_counts(t, 0xFFFF, {{0, 0, 2, 1}, {2, 4, 4, 2}, {1, 2, 2, 1}}, 3, 2);

    // At the target's corner the shadow is clipped, never written outside.
    Rastport* small = make_rp(3, 3, 16);
    fill(small, 0xFFFF);
    ASSERT_EQ(Rastport_Schatten_Zeichnen(src, 1, 1, 2, 1, small, 2, 2, &p), 1);
    EXPECT_EQ(at(small, 2, 2), 0x0700);
    EXPECT_EQ(at(small, 0, 0), 0xFFFF);
    for (Rastport* r : {src, t, small}) Rastport_Befreien(r);
}

TEST(Filter, UnusedBlends)
{
    // Blend_Key_Zeilen: the key stays out, others move by weight/256 of the difference.
    const uint16_t s[2] = {0xF800, 0x0000};
    uint16_t t[2] = {0x0000, 0x1234};
    Blend_Key_Zeilen(s, t, 0, 2, 1, 0x0000, 128);
    EXPECT_EQ(t[0], 15 << 11);
    EXPECT_EQ(t[1], 0x1234);
    uint16_t d[2] = {0xFFFF, 0x7FFF};
    Blend_Abdunkeln(d, 16, 1, 1, 128);
    EXPECT_EQ(d[0], (15 << 11) | (31 << 5) | 15);
    Blend_Abdunkeln(d + 1, 15, 1, 1, 0);
    EXPECT_EQ(d[1], 0);
    uint16_t f[1] = {0};
    const uint16_t fs[1] = {0x7FFF};
    Blend_Flaechen(fs, f, 15, 1, 1, 256);
    EXPECT_EQ(f[0], 0x7FFF);
}

TEST(Filter, TranslucentBlitAtALevel)
{
    // 50 % gives alpha 127; colour 0 of the source stays transparent.
    Rastport* src = make_rp(3, 1, 16, {0xF800, 0, 0x001F});
    Rastport* t = make_rp(3, 1, 16, {0x07E0, 0x1234, 0x07E0});
    ASSERT_EQ(Gfx_Blit_Transparent(src, 0, 0, -1, -1, t, 0, 0, 50), 1);
    constexpr int a = 127;
    auto mix = [](int d8, int s8) { return d8 * (256 - a) / 256 + s8 * a / 256; };
    EXPECT_EQ(at(t, 0, 0), ((mix(0, 248) >> 3) << 11) | ((mix(252, 0) >> 2) << 5));
    EXPECT_EQ(at(t, 1, 0), 0x1234);
    EXPECT_EQ(at(t, 2, 0), ((mix(252, 0) >> 2) << 5) | (mix(0, 248) >> 3));
    EXPECT_EQ(src->alpha, nullptr); // the temporary plane is gone again
    // With its own alpha plane the source is drawn through it, the level unused.
    src->alpha = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(3, nullptr, 255));
    fill(t, 0x07E0);
    ASSERT_EQ(Gfx_Blit_Transparent(src, 0, 0, -1, -1, t, 0, 0, 1), 1);
    EXPECT_EQ(at(t, 0, 0), (30 << 11) | (0 << 5)); // 248*255/256 = 247 -> 30, target weight 1/256
    Rastport_Befreien(src);
    Rastport_Befreien(t);

    // The faded caption needs the markup renderer's measure: without a width nothing is drawn.
    EXPECT_EQ(Blt_Text_Transparent(nullptr, nullptr, "x", 0, 0, 50), 0);
}

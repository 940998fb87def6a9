/*
 * Draws small generated rastports and compares target pixels, return values and the name of the
 * kernel that did the work. The names arrive through a hook that appends them to one shared list,
 * so a test that reads the list keeps a Watch alive while it draws. Clipping comes first, then the
 * choice of kernel from flags and planes, then fills, frames, lines and glyphs. The tests free
 * their rastports by hand.
 */
#include "gfx/blit.h"
#include "gfx/blit_test.h"
#include "gfx/rastport.h"
#include "gfx_fixture.h"
#include "platform/w32_memory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The hook's lambda captures nothing, so the list has to be reachable without an object.
std::vector<std::string>& picked()
{
    static std::vector<std::string> v;
    return v;
}

// Starts with an empty list and removes the hook at the end, so that later tests record nothing.
// Hook and list are shared, so only one Watch should live at a time.
struct Watch {
    Watch()
    {
        picked().clear();
        Blit_Kernel_Hook_Setzen([](const char* k) { picked().push_back(k); });
    }
    ~Watch() { Blit_Kernel_Hook_Setzen(nullptr); }
    // An empty string means no kernel ran, which matches the empty name in the dispatch table.
    std::string last() const { return picked().empty() ? "" : picked().back(); }
};

// A source carrying the planes named: 'm' mask, 'a' alpha, 'r' sprite, '3' third bitmap.
Rastport* source(int depth, const std::string& planes, uint16_t key = 0)
{
    // The first pixel is 0 and the other seven are not, so one transparent pixel shows whether the
    // key colour or the sprite is respected.
    Rastport* rp = make_rp(4, 2, depth, {0, 5, 6, 7, 8, 9, 10, 11});
    rp->bitmap->key_colour = key;
    if (planes.find('m') != std::string::npos)
        rp->mask = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(5, nullptr, 0xFF));
    // One alpha byte for each of the 4 x 2 pixels.
    if (planes.find('a') != std::string::npos) rp->alpha = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(8, nullptr, 200));
    if (planes.find('r') != std::string::npos) {
        uint32_t size;
        // The block is built from the bitmap's own pixels, and the bitmap stays in place beside
        // it.
        rp->rle = RLE_Block_Erzeugen16(px(rp), 4, 2, &size);
        rp->rle_size = size;
    }
    if (planes.find('3') != std::string::npos) rp->bitmap3 = Bitmap_Erzeugen(1, 1, 16, 0);
    return rp;
}

} // namespace

TEST(Blit, ClipCases)
{
    // The fields after ok are the expected rectangle, compared only when ok is 1. In the second
    // row source x -5 with width 20 leaves 15 columns, and the target moves from 10 to 15 so that
    // the remaining pixels keep their place.
    struct Case {
        const char* what;
        int sx, sy, w, h, tx, ty;
        int ok, wsx, wsy, ww, wh, wtx, wty;
    } cases[] = {
        // source 30 x 20, target 100 x 50
        {"inside", 2, 3, 10, 5, 7, 8, 1, 2, 3, 10, 5, 7, 8},
        {"source left of 0", -5, 0, 20, 5, 10, 10, 1, 0, 0, 15, 5, 15, 10},
        {"source above 0", 0, -3, 5, 10, 0, 0, 1, 0, 0, 5, 7, 0, 3},
        {"source past its right edge", 20, 0, 20, 5, 0, 0, 1, 20, 0, 10, 5, 0, 0},
        {"target left of 0", 0, 0, 10, 5, -4, 0, 1, 4, 0, 6, 5, 0, 0},
        {"target above 0", 0, 0, 10, 5, 0, -2, 1, 0, 2, 10, 3, 0, 0},
        {"target past the right edge", 0, 0, 10, 5, 95, 48, 1, 0, 0, 5, 2, 95, 48},
        {"wholly right of the target", 0, 0, 10, 5, 100, 0, 0, 0, 0, 0, 0, 0, 0},
        {"wholly below the target", 0, 0, 10, 5, 0, 50, 0, 0, 0, 0, 0, 0, 0},
        {"wholly left of the target", 0, 0, 10, 5, -10, 0, 0, 0, 0, 0, 0, 0, 0},
        {"source rectangle outside the source", 30, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"source rectangle before the source", -5, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"zero width", 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"negative height", 0, 0, 5, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Blit_Clip changes its arguments through the pointers, so each case works on copies.
        int sx = c.sx, sy = c.sy, w = c.w, h = c.h, tx = c.tx, ty = c.ty;
        ASSERT_EQ(Blit_Clip(&sx, &sy, &w, &h, 30, 20, &tx, &ty, 100, 50), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(std::vector<int>({sx, sy, w, h, tx, ty}), std::vector<int>({c.wsx, c.wsy, c.ww, c.wh, c.wtx, c.wty}))
                << c.what;
        }
    }
    int x = -3, y = 2, w = 10, h = 100;
    EXPECT_EQ(Blit_Clip_Rect(20, 30, &x, &y, &w, &h), 1);
    // Three of the ten columns lie left of 0, which leaves 7. From y 2 only 28 of the 30 rows
    // remain.
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({0, 2, 7, 28}));
    // x equal to the width is already outside, since the last column is 19.
    x = 20;
    EXPECT_EQ(Blit_Clip_Rect(20, 30, &x, &y, &w, &h), 0);
}

TEST(Blit, DrawClipsAndRefuses)
{
    Rastport* src = make_rp(20, 4, 16);
    // Each pixel holds its index plus one, so a value found in the target tells which source pixel
    // it came from.
    for (int i = 0; i < 80; ++i) px(src)[i] = static_cast<uint16_t>(i + 1);
    Rastport* dst = make_rp(30, 10, 16);
    fill(dst, 0xEEEE);
    // x -5, width 20: drawn from source x 0, 15 wide, target x moved right by 5.
    EXPECT_EQ(Blit_Draw(src, -5, 0, 20, 1, dst, 2, 1, nullptr), 1);
    EXPECT_EQ(at(dst, 6, 1), 0xEEEE);
    EXPECT_EQ(at(dst, 7, 1), 1);
    EXPECT_EQ(at(dst, 21, 1), 15);
    EXPECT_EQ(at(dst, 22, 1), 0xEEEE);
    // Entirely outside, NULL source or target: 0 and no pixel touched.
    std::vector<uint16_t> before(px(dst), px(dst) + 300);
    // The target is 30 wide, so x 30 is just past it. At x -20 the 20 columns of the source end
    // just before column 0.
    EXPECT_EQ(Blit_Draw(src, 0, 0, -1, -1, dst, 30, 0, nullptr), 0);
    EXPECT_EQ(Blit_Draw(src, 0, 0, -1, -1, dst, -20, 0, nullptr), 0);
    EXPECT_EQ(Blit_Draw(nullptr, 0, 0, -1, -1, dst, 0, 0, nullptr), 0);
    EXPECT_EQ(Blit_Draw(src, 0, 0, -1, -1, nullptr, 0, 0, nullptr), 0);
    // A target without a bitmap, or an 8-bit source into a 16-bit target.
    Rastport* bare = Rastport_Erzeugen(30, 10, 16, 1, 0);
    EXPECT_EQ(Blit_Draw(src, 0, 0, -1, -1, bare, 0, 0, nullptr), 0);
    Rastport* s8 = make_rp(4, 4, 8);
    EXPECT_EQ(Blit_Draw(s8, 0, 0, -1, -1, dst, 0, 0, nullptr), 0);
    EXPECT_EQ(Blit_Draw(s8, 0, 0, -1, -1, dst, 0, 0, Blit_Preset[1]), 0);
    EXPECT_EQ(std::vector<uint16_t>(px(dst), px(dst) + 300), before);
    // Partly outside at the bottom right.
    EXPECT_EQ(Blit_Draw(src, 0, 0, -1, -1, dst, 25, 8, nullptr), 1);
    // Target (29, 9) shows source (4, 1), which holds 1 * 20 + 4 + 1 = 25.
    EXPECT_EQ(at(dst, 29, 9), 25);
    for (Rastport* r : {src, dst, bare, s8}) Rastport_Befreien(r);
}

// Where several flags are set, the row shows which one wins: the sprite comes before the glyph,
// and the glyph before mask with alpha. Further down, rows drop flags to reach the next kernel.
// Alpha combined with tint or grey but without mask, key or glyph draws nothing.
TEST(Blit, DispatchOrder)
{
    Watch w;
    struct Case {
        int depth;
        std::string planes;
        Blit_Parameter o;
        uint16_t key;
        const char* want; // "" = nothing drawn
    } cases[] = {
        {16, "", {}, 0, "Blit_Copy16"},
        {15, "", {}, 0, "Blit_Copy16"},
        {16, "", {.colour_key = 1}, 0, "Blit_Copy16_Key0"},
        {16, "", {.colour_key = 1}, 0x0042, "Blit_Copy16_Key_Farbe"},
        {16, "mar", {.colour_key = 1, .mask = 1, .alpha = 1, .tint = 1, .rle = 1, .grey = 1, .glyph = 1}, 0, "Blit_RLE16"},
        {16, "ma", {.colour_key = 1, .mask = 1, .alpha = 1, .tint = 1, .grey = 1, .glyph = 1}, 0, "Blit_Glyph565"},
        {16, "ma", {.colour_key = 1, .mask = 1, .alpha = 1}, 0, "Blit_Mask_Alpha565"},
        {15, "ma", {.colour_key = 1, .alpha = 1}, 0, "Blit_Key_Alpha555"},
        {16, "a", {.alpha = 1}, 0, "Blit_Alpha565"},
        {16, "a", {.alpha = 1, .grey = 1}, 0, ""},
        {16, "a", {.alpha = 1, .tint = 1}, 0, ""},
        {16, "m", {.colour_key = 1, .mask = 1, .tint = 1, .grey = 1}, 0, "Blit_Mask_Grau565"},
        {15, "m", {.colour_key = 1, .mask = 1, .tint = 1}, 0, "Blit_Mask_Tint555"},
        {16, "m", {.colour_key = 1, .mask = 1}, 0, "Blit_Copy16_Mask"},
        {16, "", {.colour_key = 1, .tint = 1, .grey = 1}, 0, "Blit_Key_Grau565"},
        {16, "", {.colour_key = 1, .tint = 1}, 0, "Blit_Key_Tint565"},
        {15, "", {.tint = 1, .grey = 1}, 0, "Blit_Grau555"},
        {16, "", {.tint = 1}, 0, "Blit_Tint565"},
        // Flags whose plane is missing are dropped before the dispatch.
        {16, "", {.mask = 1, .alpha = 1, .rle = 1}, 0, "Blit_Copy16"},
        {16, "", {.colour_key = 1, .alpha = 1}, 0, "Blit_Copy16_Key0"},
        {16, "r", {.mask = 1, .alpha = 1, .rle = 1}, 0, "Blit_RLE16"},
        {16, "ma", {.mask = 1, .alpha = 1, .rle = 1}, 0, "Blit_Mask_Alpha565"},
    };
    for (const Case& c : cases) {
        Rastport* src = source(c.depth, c.planes, c.key);
        // The target has depth 16 in every case. The ending 555 or 565 follows the source's depth.
        Rastport* dst = make_rp(8, 8, 16);
        // Without this a case that draws nothing would still see the name left by the one before.
        picked().clear();
        const int result = Blit_Draw(src, 0, 0, -1, -1, dst, 1, 1, &c.o);
        EXPECT_EQ(w.last(), c.want) << c.planes << " -> " << c.want;
        // The sprite kernel draws but Blit_Draw then returns 0, so a return of 0 does not prove
        // that nothing was drawn.
        const bool kernel = *c.want && std::string(c.want) != "Blit_RLE16";
        EXPECT_EQ(result, kernel ? 1 : 0) << c.want;
        Rastport_Befreien(src);
        Rastport_Befreien(dst);
    }
}

TEST(Blit, PresetsAndOptionChecks)
{
    // Preset 6 is a plain copy of a bitmap-only rastport and draws the sprite of one with a block.
    Watch w;
    Rastport* plain = source(16, "");
    Rastport* sprite = source(16, "r");
    Rastport* dst = make_rp(8, 8, 16);
    EXPECT_EQ(Blit_Draw(plain, 0, 0, -1, -1, dst, 0, 0, Blit_Preset[6]), 1);
    EXPECT_EQ(w.last(), "Blit_Copy16");
    // A background colour shows the difference between a pixel skipped as transparent and one
    // written as 0.
    fill(dst, 0x3333);
    EXPECT_EQ(Blit_Draw(sprite, 0, 0, -1, -1, dst, 2, 2, Blit_Preset[6]), 0);
    EXPECT_EQ(w.last(), "Blit_RLE16");
    EXPECT_EQ(at(dst, 2, 2), 0x3333); // the sprite's transparent pixel
    EXPECT_EQ(at(dst, 3, 2), 5);
    // Mirrored when the block says so.
    sprite->rle[20] = 1;
    EXPECT_EQ(Blit_Draw(sprite, 0, 0, -1, -1, dst, 2, 4, Blit_Preset[5]), 0);
    EXPECT_EQ(w.last(), "Blit_RLE16_Mirror");
    // The sprite is 4 wide and drawn at x 2, so its first, transparent pixel lands at 2 + 3 = 5
    // and the next one at 4.
    EXPECT_EQ(at(dst, 5, 4), 0x3333);
    EXPECT_EQ(at(dst, 4, 4), 5);
    // A sprite sticking out of the target by one pixel, or only part of it: not drawn at all.
    picked().clear();
    // Four columns from x 5 would end at 9 in a target 8 wide. Sprites are not clipped, so the
    // whole drawing is dropped.
    EXPECT_EQ(Blit_Draw(sprite, 0, 0, -1, -1, dst, 5, 0, Blit_Preset[5]), 0);
    EXPECT_EQ(Blit_Draw(sprite, 1, 0, 3, 2, dst, 0, 0, Blit_Preset[5]), 0);
    EXPECT_TRUE(picked().empty());
    // The caller's record is never changed; levels are clamped to -255..255.
    Blit_Parameter o{.mask = 1, .alpha = 1, .third_bitmap = 1, .rle = 1, .level2 = -300, .level = 300};
    const Blit_Parameter copy = o;
    Blit_Draw(plain, 0, 0, -1, -1, dst, 0, 0, &o);
    EXPECT_EQ(std::memcmp(&o, &copy, sizeof o), 0);
    // Works in place, unlike Blit_Draw: it clears the flags whose plane is missing and clamps both
    // levels.
    Blit_Optionen_Pruefen(plain, &o);
    EXPECT_EQ(o.mask + o.alpha + o.third_bitmap + o.rle, 0);
    EXPECT_EQ(o.level, 255);
    EXPECT_EQ(o.level2, -255);
    Rastport* with3 = source(16, "3ma");
    Blit_Parameter o3{.mask = 1, .alpha = 1, .third_bitmap = 1};
    Blit_Optionen_Pruefen(with3, &o3);
    // All three planes exist here, so all three flags have to survive the check.
    EXPECT_EQ(o3.mask + o3.alpha + o3.third_bitmap, 3);
    // Preset table: the references reach the shared records; 4 is key+tint in colour 1 at level 0.
    EXPECT_EQ(Blit_Preset[4], &Blit_Parameter_Satz[4]);
    EXPECT_TRUE(Blit_Preset[4]->colour_key && Blit_Preset[4]->tint);
    EXPECT_EQ(Blit_Preset[4]->colour, 1);
    EXPECT_EQ(Blit_Preset[4]->level, 0);
    EXPECT_TRUE(Blit_Preset[7]->colour_key && Blit_Preset[7]->alpha);
    EXPECT_TRUE(Blit_Preset[3]->glyph);
    for (Rastport* r : {plain, sprite, dst, with3}) Rastport_Befreien(r);
}

TEST(Blit, FillFrameAndByteCopy)
{
    Rastport* dst = make_rp(12, 8, 16);
    // x -2 with width 5 leaves columns 0 to 2, and from y 6 only rows 6 and 7 exist. The colour is
    // cut to 16 bits, so 0x12345 is stored as 0x2345.
    EXPECT_EQ(Blit_Fill(dst, -2, 6, 5, 10, 0x12345, nullptr), 0);
    EXPECT_EQ(at(dst, 0, 6), 0x2345);
    EXPECT_EQ(at(dst, 2, 7), 0x2345);
    EXPECT_EQ(at(dst, 3, 7), 0);
    EXPECT_EQ(at(dst, 0, 5), 0);
    fill(dst, 0);
    Blit_Fill(dst, 0, 0, -1, -1, 7, nullptr);
    EXPECT_EQ(at(dst, 11, 7), 7);
    // Frame 10 x 6, line width 2 at (1, 1): four bands.
    fill(dst, 0);
    // Two pixels go on every side, so the hole is 10 - 4 = 6 wide and 6 - 4 = 2 high.
    EXPECT_EQ(Blit_Frame(dst, 1, 1, 10, 6, 9, 2, nullptr), 1);
    std::string pic;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) pic += at(dst, x, y) ? '#' : '.';
        pic += '\n';
    }
    EXPECT_EQ(pic, "............\n"
                   ".##########.\n"
                   ".##########.\n"
                   ".##......##.\n"
                   ".##......##.\n"
                   ".##########.\n"
                   ".##########.\n"
                   "............\n");
    // An 8-bit target is left alone.
    Rastport* p8 = make_rp(4, 4, 8);
    // Blit_Fill also returns 0 after a fill that worked, so only the pixels can show that nothing
    // was written.
    EXPECT_EQ(Blit_Fill(p8, 0, 0, -1, -1, 0xFFFF, nullptr), 0);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(static_cast<uint8_t*>(p8->bitmap->pixels)[i], 0);
    EXPECT_EQ(Blit_Fill(nullptr, 0, 0, 1, 1, 1, nullptr), 0);
    // Byte copies of every length up to a few units.
    for (size_t n = 0; n < 40; ++n) {
        std::vector<uint8_t> a(n), b(n, 0);
        for (size_t i = 0; i < n; ++i) a[i] = static_cast<uint8_t>(i * 7 + 1);
        Blit_Copy_Bytes(b.data(), a.data(), n);
        EXPECT_EQ(a, b);
    }
    // Lines: ends included, the longer axis stepped.
    fill(dst, 0);
    // The line spans 4 in x and 2 in y, so x is stepped and there is one pixel for each of columns
    // 0 to 4, five in all. The 12 is the row length in pixels.
    Blit_Linie(px(dst), 0, 0, 4, 2, 12, 5);
    EXPECT_EQ(at(dst, 0, 0), 5);
    EXPECT_EQ(at(dst, 4, 2), 5);
    int count = 0;
    for (int i = 0; i < 96; ++i) count += px(dst)[i] == 5;
    EXPECT_EQ(count, 5);
    // Here the end is left out: from 2 to 6 in row 7, column 5 is the last one drawn.
    Blit_Linie_Waagerecht(px(dst), 2, 6, 7, 12, 3);
    EXPECT_EQ(at(dst, 5, 7), 3);
    EXPECT_EQ(at(dst, 6, 7), 0);
    Rastport_Befreien(dst);
    Rastport_Befreien(p8);
}

TEST(Blit, GlyphFromAlphaPlaneOrEightBitPixels)
{
    Rastport* dst = make_rp(4, 1, 16);
    fill(dst, 0x0001);
    // A copy is changed, because the preset is a shared record that other drawings use too.
    Blit_Parameter glyphe = *Blit_Preset[3];
    glyphe.colour = 0xF800;
    Rastport* cov = make_rp(4, 1, 8);
    const uint8_t c[4] = {0, 2, 240, 255};
    std::memcpy(cov->bitmap->pixels, c, 4);
    EXPECT_EQ(Blit_Draw(cov, 0, 0, -1, -1, dst, 0, 0, &glyphe), 1);
    // The source's 8-bit pixels serve as coverage. Values at the ends are not blended: 0 and 2
    // leave the target as it was, while 240 and 255 write the full colour.
    EXPECT_EQ(std::vector<uint16_t>(px(dst), px(dst) + 4), std::vector<uint16_t>({1, 1, 0xF800, 0xF800}));
    // An 8-bit target takes no glyphs.
    Rastport* t8 = make_rp(4, 1, 8);
    EXPECT_EQ(Blit_Draw(cov, 0, 0, -1, -1, t8, 0, 0, &glyphe), 0);
    for (Rastport* r : {dst, cov, t8}) Rastport_Befreien(r);
}

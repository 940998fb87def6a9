// Every kernel against the per-pixel formulas, written out here channel by channel,
// and single pixels worked out by hand.
#include "gfx/blitkern.h"
#include "gfx/blitkern_test.h"
#include "gfx_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Reference formulas, straight from the rules, per channel at its own width.
uint16_t ref_tint(const Fmt& f, uint16_t k, uint16_t s, int l)
{
    auto ch = [l](int kc, int sc, int m) { return std::min(kc * (128 - l) / 128 + sc * l / 128, m); };
    return f.make(ch(f.r(k), f.r(s), 31), ch(f.g(k), f.g(s), f.gmax()), ch(f.b(k), f.b(s), 31));
}
uint16_t ref_grey(const Fmt& f, uint16_t s)
{
    const int gw = f.gbits == 6 ? 4 : 8;
    const int y8 = (45 * f.r(s) * 8 + 60 * f.g(s) * gw + 23 * f.b(s) * 8) >> 7;
    return f.make(y8 >> 3, f.gbits == 6 ? y8 >> 2 : y8 >> 3, y8 >> 3);
}
uint16_t ref_alpha(const Fmt& f, uint16_t s, uint16_t d, int a, int W)
{
    const int gw = f.gbits == 6 ? 4 : 8;
    auto ch = [&](int dc, int sc, int widen, int m) {
        const int out8 = dc * widen * (W - a) / 256 + sc * widen * a / 256;
        return std::min(out8 / widen, m);
    };
    return f.make(ch(f.r(d), f.r(s), 8, 31), ch(f.g(d), f.g(s), gw, f.gmax()), ch(f.b(d), f.b(s), 8, 31));
}
uint16_t ref_dark(const Fmt& f, uint16_t s, int l) { return f.make(f.r(s) * l / 128, f.g(s) * l / 128, f.b(s) * l / 128); }
uint16_t one_for_zero(uint16_t p) { return p ? p : 1; }

using Kernel = std::function<void(const uint16_t* src, uint16_t* dst, const uint8_t* mask, const uint8_t* alpha)>;
using Rule = std::function<uint16_t(uint16_t s, uint16_t d, bool m, int a)>;

// Runs a kernel over a 37 x 9 rectangle at an offset inside bigger buffers of random
// pixels, plane bits and alpha bytes, and compares every pixel with the rule; pixels
// outside the rectangle must stay.
void check(const Fmt& f, const Kernel& kernel, const Rule& rule, const char* name)
{
    constexpr int SW = 50, SH = 14, TW = 45, TH = 12, W = 37, H = 9, SX = 5, SY = 3, TX = 4, TY = 2;
    Lcg rnd;
    for (int round = 0; round < 20; ++round) {
        std::vector<uint16_t> src(SW * SH), dst(TW * TH);
        std::vector<uint8_t> mask(SW * SH / 8 + 4), alpha(SW * SH);
        for (auto& p : src) p = static_cast<uint16_t>(rnd.next() % 5 == 0 ? 0 : rnd.next()) & f.mask();
        for (auto& p : dst) p = static_cast<uint16_t>(rnd.next()) & f.mask();
        for (auto& m : mask) m = static_cast<uint8_t>(rnd.next());
        for (auto& a : alpha) {
            const uint32_t v = rnd.next() % 8;
            a = v == 0 ? 0 : v == 1 ? 255 : static_cast<uint8_t>(rnd.next());
        }
        if (round == 0) src[(SY + 1) * SW + SX + 1] = 0x4208; // a fixed key pixel
        std::vector<uint16_t> out = dst;
        kernel(src.data(), out.data(), mask.data(), alpha.data());
        for (int y = 0; y < TH; ++y)
            for (int x = 0; x < TW; ++x) {
                const uint16_t d = dst[y * TW + x];
                uint16_t want = d;
                if (x >= TX && x < TX + W && y >= TY && y < TY + H) {
                    const int i = (SY + y - TY) * SW + SX + x - TX;
                    want = rule(src[i], d, (mask[i >> 3] >> (i & 7)) & 1, alpha[i]);
                }
                ASSERT_EQ(out[y * TW + x], want) << name << " at " << x << "," << y << " round " << round;
            }
    }
}

// Runs fn once at every instruction-set level of the wide loops this processor has,
// naming the level in what fails, and leaves the best level chosen.
template <class Fn> void at_every_level(Fn fn)
{
    for (int stufe = 0; stufe < Blit_Kern_Stufen(); ++stufe) {
        SCOPED_TRACE(Blit_Kern_Stufe_Name(stufe));
        Blit_Kern_Stufe_Setzen(stufe);
        fn();
    }
    Blit_Kern_Stufe_Setzen(-1);
}

#define RECT SX_, SY_, 37, 9, 50
#define TGT TX_, TY_, 45
constexpr int SX_ = 5, SY_ = 3, TX_ = 4, TY_ = 2;

} // namespace

TEST(BlitKern, CopiesKeysAndMasks)
{
    for (const Fmt& f : {F565, F555}) {
        check(f, [](auto s, auto d, auto, auto) { Blit_Copy16(s, RECT, d, TGT); },
              [](uint16_t s, uint16_t, bool, int) { return s; }, "Copy16");
        check(f, [](auto s, auto d, auto, auto) { Blit_Copy16_Simple(s, RECT, d, TGT); },
              [](uint16_t s, uint16_t, bool, int) { return s; }, "Copy16_Simple");
        check(f, [](auto s, auto d, auto, auto) { Blit_Copy16_Block(s, RECT, d, TGT); },
              [](uint16_t s, uint16_t, bool, int) { return s; }, "Copy16_Block");
        check(f, [](auto s, auto d, auto, auto) { Blit_Copy16_Key0(s, RECT, d, TGT); },
              [](uint16_t s, uint16_t d, bool, int) { return s ? s : d; }, "Key0");
        check(f, [](auto s, auto d, auto, auto) { Blit_Copy16_Key_Farbe(s, RECT, d, TGT, 0x4208); },
              [](uint16_t s, uint16_t d, bool, int) { return s != 0x4208 ? s : d; }, "Key_Farbe");
        check(f, [](auto s, auto d, auto, auto) { Blit_Copy16_Key(s, RECT, d, TGT, 0x4208); },
              [](uint16_t s, uint16_t d, bool, int) { return s != 0x4208 ? s : d; }, "Key");
        check(f, [](auto s, auto d, auto m, auto) { Blit_Copy16_Mask(s, RECT, d, TGT, m); },
              [](uint16_t s, uint16_t d, bool m, int) { return m ? s : d; }, "Mask");
    }
}

TEST(BlitKern, KeyZeroCopyAtEveryLevelAgainstThePlainLoop)
{
    // Every width from 1 to 70 (the steps of every lane width, their last step over the
    // row's end, narrower rows), at source and target offsets that change the alignment,
    // with odd strides, over rows of: random pixels with zeros, 0 at both row ends, no 0
    // at all, nothing but 0; then a picture drawn onto itself one pixel along. The whole
    // target is compared with the plain loop, so a pixel written outside shows too.
    enum Zeile { GEMISCHT, NULL_AN_DEN_ENDEN, OHNE_NULL, NUR_NULL, ZEILEN };
    constexpr int H = ZEILEN;
    auto plain = [](const uint16_t* s, int ss, uint16_t* d, int ds, int w, int h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (s[y * ss + x]) d[y * ds + x] = s[y * ss + x];
    };
    at_every_level([&] {
        Lcg rnd;
        for (int w = 1; w <= 70; ++w)
            for (const int sx : {0, 1, 3})
                for (const int tx : {0, 1, 2}) {
                    const int ss = w + sx + 3 + (w & 1), ds = w + tx + 5 + (w & 1);
                    std::vector<uint16_t> src(static_cast<size_t>(ss) * (H + 1)), dst(static_cast<size_t>(ds) * (H + 1));
                    for (auto& p : src) p = static_cast<uint16_t>(rnd.next() % 3 == 0 ? 0 : rnd.next() | 1);
                    for (auto& p : dst) p = static_cast<uint16_t>(rnd.next());
                    for (int x = 0; x < w; ++x) {
                        uint16_t* z = &src[static_cast<size_t>(1 + NULL_AN_DEN_ENDEN) * ss + sx];
                        z[x] = x == 0 || x == w - 1 ? 0 : static_cast<uint16_t>(rnd.next() | 1);
                        src[static_cast<size_t>(1 + OHNE_NULL) * ss + sx + x] = static_cast<uint16_t>(rnd.next() | 1);
                        src[static_cast<size_t>(1 + NUR_NULL) * ss + sx + x] = 0;
                    }
                    std::vector<uint16_t> want = dst, out = dst;
                    plain(&src[static_cast<size_t>(ss) + sx], ss, &want[static_cast<size_t>(ds) + tx], ds, w, H);
                    Blit_Copy16_Key0(src.data(), sx, 1, w, H, ss, out.data(), tx, 1, ds);
                    ASSERT_EQ(out, want) << "width " << w << " source at " << sx << " target at " << tx;

                    // Onto itself, one pixel right and one left: in order, pixel by pixel.
                    for (const int weiter : {1, -1}) {
                        std::vector<uint16_t> selbst = src, erwartet = src;
                        const size_t von = static_cast<size_t>(ss) + 1;
                        plain(&erwartet[von], ss, &erwartet[von + weiter], ss, w, H);
                        Blit_Copy16_Key0(selbst.data(), 1, 1, w, H, ss, selbst.data(), 1 + weiter, 1, ss);
                        ASSERT_EQ(selbst, erwartet) << "width " << w << " onto itself, " << weiter;
                    }
                }
    });
}

TEST(BlitKern, TintGreyAndDarkenFormulas)
{
    for (const Fmt& f : {F565, F555}) {
        const bool is565 = f.depth == 16;
        for (int level : {0, 1, 64, 100, 127, 128}) {
            const uint16_t k = static_cast<uint16_t>(0x5AB3 & f.mask());
            check(f, [&](auto s, auto d, auto, auto) { (is565 ? Blit_Tint565 : Blit_Tint555)(s, RECT, d, TGT, k, level); },
                  [&](uint16_t s, uint16_t, bool, int) { return one_for_zero(ref_tint(f, k, s, level)); }, "Tint");
            check(f,
                  [&](auto s, auto d, auto m, auto) {
                      (is565 ? Blit_Mask_Tint565 : Blit_Mask_Tint555)(s, RECT, d, TGT, k, level, m);
                  },
                  [&](uint16_t s, uint16_t d, bool m, int) { return m ? one_for_zero(ref_tint(f, k, s, level)) : d; },
                  "Mask_Tint");
            check(f,
                  [&](auto s, auto d, auto, auto) {
                      (is565 ? Blit_Key_Tint565 : Blit_Key_Tint555)(s, RECT, d, TGT, 0x4208, k, level);
                  },
                  [&](uint16_t s, uint16_t d, bool, int) {
                      if (level == 0) return s ? k : d; // the key is not consulted at level 0
                      return s != 0x4208 ? ref_tint(f, k, s, level) : d;
                  },
                  "Key_Tint");
            check(f, [&](auto s, auto d, auto, auto) { (is565 ? Blit_Dunkel565 : Blit_Dunkel555)(s, RECT, d, TGT, level); },
                  [&](uint16_t s, uint16_t, bool, int) { return s ? one_for_zero(ref_dark(f, s, level)) : uint16_t(0); },
                  "Dunkel");
            check(f,
                  [&](auto s, auto d, auto, auto) { (is565 ? Blit_Key0_Dunkel565 : Blit_Key0_Dunkel555)(s, RECT, d, TGT, level); },
                  [&](uint16_t s, uint16_t d, bool, int) { return s ? one_for_zero(ref_dark(f, s, level)) : d; },
                  "Key0_Dunkel");
            check(f,
                  [&](auto s, auto d, auto m, auto) {
                      (is565 ? Blit_Mask_Dunkel565 : Blit_Mask_Dunkel555)(s, RECT, d, TGT, level, m);
                  },
                  [&](uint16_t s, uint16_t d, bool m, int) { return m ? one_for_zero(ref_dark(f, s, level)) : d; },
                  "Mask_Dunkel");
        }
        check(f, [&](auto s, auto d, auto, auto) { (is565 ? Blit_Grau565 : Blit_Grau555)(s, RECT, d, TGT); },
              [&](uint16_t s, uint16_t, bool, int) { return ref_grey(f, s); }, "Grau");
        check(f, [&](auto s, auto d, auto m, auto) { (is565 ? Blit_Mask_Grau565 : Blit_Mask_Grau555)(s, RECT, d, TGT, m); },
              [&](uint16_t s, uint16_t d, bool m, int) { return m ? ref_grey(f, s) : d; }, "Mask_Grau");
        check(f, [&](auto s, auto d, auto, auto) { (is565 ? Blit_Key_Grau565 : Blit_Key_Grau555)(s, RECT, d, TGT, 0x4208); },
              [&](uint16_t s, uint16_t d, bool, int) { return s != 0x4208 ? ref_grey(f, s) : d; }, "Key_Grau");
    }
}

TEST(BlitKern, AlphaAndCoverageFormulas)
{
    at_every_level([&] {
        for (const Fmt& f : {F565, F555}) {
            const bool is565 = f.depth == 16;
            check(f, [&](auto s, auto d, auto, auto a) { (is565 ? Blit_Alpha565 : Blit_Alpha555)(s, RECT, d, TGT, a); },
                  [&](uint16_t s, uint16_t d, bool, int a) { return a ? ref_alpha(f, s, d, a, 255) : d; }, "Alpha");
            check(f,
                  [&](auto s, auto d, auto m, auto a) { (is565 ? Blit_Mask_Alpha565 : Blit_Mask_Alpha555)(s, RECT, d, TGT, m, a); },
                  [&](uint16_t s, uint16_t d, bool m, int a) { return (a && m) ? ref_alpha(f, s, d, a, 255) : d; },
                  "Mask_Alpha");
            check(f,
                  [&](auto s, auto d, auto, auto a) { (is565 ? Blit_Key_Alpha565 : Blit_Key_Alpha555)(s, RECT, d, TGT, 0x4208, a); },
                  [&](uint16_t s, uint16_t d, bool, int a) { return a ? ref_alpha(f, s, d, a, 256) : d; }, "Key_Alpha");
            // Translucent: colour 0 of the source stays out, the rest mixes at weight 256.
            check(f, [&](auto s, auto d, auto, auto a) { (is565 ? Blit_Key0_Alpha565 : Blit_Key0_Alpha555)(s, RECT, d, TGT, a); },
                  [&](uint16_t s, uint16_t d, bool, int a) { return a && s ? ref_alpha(f, s, d, a, 256) : d; }, "Key0_Alpha");
            // One alpha for all pixels: what a plane filled with it gives.
            for (const int k : {0, 1, 127, 128, 254, 255}) {
                const std::string name = "Konst_Alpha " + std::to_string(k);
                const uint8_t a = static_cast<uint8_t>(k);
                check(f, [&](auto s, auto d, auto, auto) { (is565 ? Blit_Konst_Alpha565 : Blit_Konst_Alpha555)(s, RECT, d, TGT, a); },
                      [&](uint16_t s, uint16_t d, bool, int) { return k ? ref_alpha(f, s, d, k, 255) : d; }, name.c_str());
                check(f,
                      [&](auto s, auto d, auto, auto) {
                          (is565 ? Blit_Key0_Konst_Alpha565 : Blit_Key0_Konst_Alpha555)(s, RECT, d, TGT, a);
                      },
                      [&](uint16_t s, uint16_t d, bool, int) { return k && s ? ref_alpha(f, s, d, k, 256) : d; },
                      ("Key0_" + name).c_str());
            }
            // Coverage: the alpha bytes serve as the coverage map.
            const uint16_t k = static_cast<uint16_t>(0xC3A5 & f.mask());
            check(f,
                  [&](auto, auto d, auto, auto a) { (is565 ? Blit_Glyph565 : Blit_Glyph555)(a, RECT, d, TGT, k); },
                  [&](uint16_t, uint16_t d, bool, int c) {
                      if (c <= 2) return d;
                      if (c >= 240) return k;
                      return ref_alpha(f, k, d, c, 255);
                  },
                  "Glyph");
        }
    });
}

TEST(BlitKern, GlyphRowsOfEveryWidth)
{
    // Glyph rows go in steps of sixteen and eight pixels, a row's rest in a step of eight
    // ending at its end, narrow rows in eight lanes or, at a row's end, one by one: every
    // width from 1 to 40 over every coverage value, at odd offsets in both buffers and
    // at the rows' ends, at every level, against the formula; the pixels beside the
    // rectangle must stay.
    constexpr int H = 3, SW = 48, TW = 50;
    at_every_level([&] {
        for (const Fmt& f : {F565, F555}) {
            const bool is565 = f.depth == 16;
            const uint16_t k = static_cast<uint16_t>(0x9E37 & f.mask());
            Lcg rnd;
            for (int w = 1; w <= 40; ++w) {
                const int lage[4][2] = {{3, 5}, {SW - w, TW - w}, {3, TW - w}, {SW - w, 5}};
                for (const auto& [SX, TX] : lage)
                    for (int start = 0; start < 256; start += w * H) {
                        std::vector<uint8_t> cov(SW * H);
                        std::vector<uint16_t> dst(TW * H);
                        for (auto& c : cov) c = static_cast<uint8_t>(rnd.next());
                        for (int y = 0; y < H; ++y)
                            for (int x = 0; x < w; ++x) cov[y * SW + SX + x] = static_cast<uint8_t>(start + y * w + x);
                        for (auto& p : dst) p = static_cast<uint16_t>(rnd.next()) & f.mask();
                        std::vector<uint16_t> out = dst;
                        (is565 ? Blit_Glyph565 : Blit_Glyph555)(cov.data(), SX, 0, w, H, SW, out.data(), TX, 0, TW, k);
                        for (int y = 0; y < H; ++y)
                            for (int x = 0; x < TW; ++x) {
                                const uint16_t d = dst[y * TW + x];
                                uint16_t want = d;
                                if (x >= TX && x < TX + w) {
                                    const int c = cov[y * SW + SX + x - TX];
                                    want = c <= 2 ? d : c >= 240 ? k : ref_alpha(f, k, d, c, 255);
                                }
                                ASSERT_EQ(out[y * TW + x], want)
                                    << "width " << w << " from " << SX << " to " << TX << " at " << x << "," << y
                                    << " depth " << f.depth;
                            }
                    }
            }
        }
    });
}

TEST(BlitKern, EdgeValues)
{
    // Tint to colour 0 at level 0: every pixel becomes 1, never the transparent 0.
    uint16_t src[4] = {0, 0xFFFF, 0x1234, 0}, dst[4] = {9, 9, 9, 9};
    Blit_Tint565(src, 0, 0, 4, 1, 4, dst, 0, 0, 4, 0, 0);
    for (uint16_t d : dst) EXPECT_EQ(d, 1);
    // Key+tint at level 0, key 0, white: visible pixels turn white, zeros leave the target.
    uint16_t dst2[4] = {7, 7, 7, 7};
    Blit_Key_Tint555(src, 0, 0, 4, 1, 4, dst2, 0, 0, 4, 0, 0x7FFF, 0);
    EXPECT_EQ(dst2[0], 7);
    EXPECT_EQ(dst2[1], 0x7FFF);
    EXPECT_EQ(dst2[2], 0x7FFF);
    EXPECT_EQ(dst2[3], 7);
    // Alpha 255 of black over white writes 0 (weight 255 leaves nothing of the target);
    // alpha 0 leaves it; weight 256 keeps D*(256-a)/256 of it.
    uint16_t black = 0, white = 0xFFFF;
    uint8_t a255 = 255, a0 = 0, a128 = 128;
    Blit_Alpha565(&black, 0, 0, 1, 1, 1, &white, 0, 0, 1, &a255);
    EXPECT_EQ(white, 0);
    white = 0xFFFF;
    Blit_Alpha565(&black, 0, 0, 1, 1, 1, &white, 0, 0, 1, &a0);
    EXPECT_EQ(white, 0xFFFF);
    Blit_Key_Alpha565(&black, 0, 0, 1, 1, 1, &white, 0, 0, 1, 0xFFFF, &a128);
    EXPECT_EQ(white, (15 << 11) | (31 << 5) | 15); // 248*128/256 = 124 -> 15, 252*128/256 = 126 -> 31
    // Coverage thresholds 2 and 240.
    uint8_t cov[2] = {2, 240};
    uint16_t t[2] = {0x1111, 0x1111};
    Blit_Glyph555(cov, 0, 0, 2, 1, 2, t, 0, 0, 2, 0x7C00);
    EXPECT_EQ(t[0], 0x1111);
    EXPECT_EQ(t[1], 0x7C00);
    // Grey of 565 white: Y8 = 249 -> red 31, green 62, blue 31.
    uint16_t g = 0;
    white = 0xFFFF;
    Blit_Grau565(&white, 0, 0, 1, 1, 1, &g, 0, 0, 1);
    EXPECT_EQ(g, (31 << 11) | (62 << 5) | 31);
    // Darkening at 120 maps blue 1 to 0, stored as 1; 0 stays 0.
    uint16_t dk[2] = {1, 0};
    Blit_Dunkel565(dk, 0, 0, 2, 1, 2, dk, 0, 0, 2, 120);
    EXPECT_EQ(dk[0], 1);
    EXPECT_EQ(dk[1], 0);
}

// Single pixels worked out by hand from the rules, so that a formula written here the
// way the kernel computes it cannot hide a slip both share. Levels outside 0..128 count
// as the nearer bound.
TEST(BlitKern, PixelsWorkedOutByHand)
{
    auto tint565 = [](uint16_t s, uint16_t k, int l) {
        uint16_t d = 0;
        Blit_Tint565(&s, 0, 0, 1, 1, 1, &d, 0, 0, 1, k, l);
        return d;
    };
    auto dunkel565 = [](uint16_t s, int l) {
        uint16_t d = 0;
        Blit_Dunkel565(&s, 0, 0, 1, 1, 1, &d, 0, 0, 1, l);
        return d;
    };
    auto dunkel555 = [](uint16_t s, int l) {
        uint16_t d = 0;
        Blit_Dunkel555(&s, 0, 0, 1, 1, 1, &d, 0, 0, 1, l);
        return d;
    };
    auto grau555 = [](uint16_t s) {
        uint16_t d = 0;
        Blit_Grau555(&s, 0, 0, 1, 1, 1, &d, 0, 0, 1);
        return d;
    };
    auto grau565 = [](uint16_t s) {
        uint16_t d = 0;
        Blit_Grau565(&s, 0, 0, 1, 1, 1, &d, 0, 0, 1);
        return d;
    };
    auto alpha565 = [](uint16_t s, uint16_t d, uint8_t a) {
        Blit_Alpha565(&s, 0, 0, 1, 1, 1, &d, 0, 0, 1, &a);
        return d;
    };
    auto key0_alpha555 = [](uint16_t s, uint16_t d, uint8_t a) {
        Blit_Key0_Alpha555(&s, 0, 0, 1, 1, 1, &d, 0, 0, 1, &a);
        return d;
    };
    auto glyph565 = [](uint8_t c, uint16_t d, uint16_t k) {
        Blit_Glyph565(&c, 0, 0, 1, 1, 1, &d, 0, 0, 1, k);
        return d;
    };
    struct Fall {
        const char* was;
        uint16_t ist, soll;
    };
    const Fall faelle[] = {
        // red 31 at (128 - 64) / 128 -> 15; blue 31 at 64 / 128 -> 15
        {"tint 565: blue under red at 64", tint565(0x001F, 0xF800, 64), 0x780F},
        {"tint 565 at 128 is the source", tint565(0x1234, 0xF800, 128), 0x1234},
        {"tint 565 at 0 is the colour", tint565(0x1234, 0xF800, 0), 0xF800},
        {"tint 565 at 200 as at 128", tint565(0x1234, 0xF800, 200), 0x1234},
        {"tint 565 at -40 as at 0", tint565(0x1234, 0xF800, -40), 0xF800},
        // 31 * 64 / 128 -> 15, green 63 * 64 / 128 -> 31
        {"darken 565 white at 64", dunkel565(0xFFFF, 64), 0x7BEF},
        {"darken 555 white at 64", dunkel555(0x7FFF, 64), 0x3DEF},
        {"darken 565 white at 300 as at 128", dunkel565(0xFFFF, 300), 0xFFFF},
        {"darken 565 at -5 as at 0: 0 stored as 1", dunkel565(0x1234, -5), 0x0001},
        // red 248: (45 * 248) >> 7 = 87 -> 10 in all three
        {"grey 555 of red", grau555(0x7C00), 0x294A},
        // green 252: (60 * 252) >> 7 = 118 -> red and blue 14, green 29
        {"grey 565 of green", grau565(0x07E0), 0x73AE},
        // white at 128 of 255 over black: 248 * 128 / 256 = 124 -> 15, 252 -> 126 -> 31
        {"alpha 565 half white over black", alpha565(0xFFFF, 0x0000, 128), 0x7BEF},
        // at 255: 248 * 255 / 256 = 247 -> 30, 252 * 255 / 256 = 251 -> 62
        {"alpha 565 at 255 keeps a trace of black", alpha565(0xFFFF, 0x0000, 255), 0xF7DE},
        // weight 256: 248 * 64 / 256 = 62 -> 7 in all three
        {"translucent 555 white at 64 over black", key0_alpha555(0x7FFF, 0x0000, 64), 0x1CE7},
        {"glyph 565 coverage 128 of white over black", glyph565(128, 0x0000, 0xFFFF), 0x7BEF},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.ist, f.soll) << f.was;
}

TEST(BlitKern, HalfSizeCopies)
{
    // 5 x 5 source, values y*10+x+1; a 2 x 3 target area from rows 0, 2, 4, columns 1, 3.
    std::vector<uint16_t> src(25);
    for (int i = 0; i < 25; ++i) src[i] = static_cast<uint16_t>((i / 5) * 10 + i % 5 + 1);
    src[2 * 5 + 3] = 0; // skipped by the key-0 copy
    std::vector<uint16_t> dst(4 * 4, 0xEEEE);
    Blit_Copy16_Half_Key0(src.data(), 0, 0, 5, 5, 5, dst.data(), 1, 0, 4);
    const uint16_t want[4][4] = {{0xEEEE, 2, 4, 0xEEEE}, {0xEEEE, 22, 0xEEEE, 0xEEEE}, {0xEEEE, 42, 44, 0xEEEE},
                                 {0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dst[y * 4 + x], want[y][x]) << x << "," << y;

    // Mask variant: bit of the source pixel decides; only pixel (3,0) is masked in.
    std::vector<uint8_t> mask(25 / 8 + 4, 0);
    mask[0] = 1 << 3;
    std::vector<uint16_t> dst2(4, 0);
    Blit_Copy16_Half_Mask(src.data(), 0, 0, 5, 5, 5, dst2.data(), 0, 0, 2, mask.data());
    EXPECT_EQ(dst2[0], 0);
    EXPECT_EQ(dst2[1], 4);
}

TEST(BlitKern, RgbPlanesRows)
{
    const uint16_t p[3] = {0xFFFF, 0x0821, 0xF800};
    uint8_t r[3], g[3], b[3];
    Blit_Ebenen_Aus_565(p, r, g, b, 3);
    EXPECT_EQ(r[0], 248);
    EXPECT_EQ(g[0], 252);
    EXPECT_EQ(b[1], 8);
    uint16_t back[3];
    Blit_Ebenen_Zu_565(back, r, g, b, 3);
    EXPECT_EQ(std::vector<uint16_t>(back, back + 3), std::vector<uint16_t>(p, p + 3));
    const uint16_t q[2] = {0x7FFF, 0x0421};
    Blit_Ebenen_Aus_555(q, r, g, b, 2);
    EXPECT_EQ(g[0], 248);
    Blit_Ebenen_Zu_555(back, r, g, b, 2);
    EXPECT_EQ(back[0], 0x7FFF);
    EXPECT_EQ(back[1], 0x0421);
}

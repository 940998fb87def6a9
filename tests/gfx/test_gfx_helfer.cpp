#include "text_fixture.h"

#include "club/spieler.h"
#include "club/team.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "season/wettbewerb.h"
#include <filesystem>
#include <unistd.h>

#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/gfx_test.h"
#include "gfx/rastport.h"
#include "os/os_clock.h"
#include "os/os_clock_test.h"
#include "season/wettbewerb_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

uint32_t uhr = 0;
uint32_t test_uhr() { return uhr; }

struct Uhr_Guard {
    Uhr_Guard() { Os_Clock_Hook_Setzen(test_uhr); }
    ~Uhr_Guard() { Os_Clock_Hook_Setzen(nullptr); }
};

void fuellen(Rastport* rp, uint16_t v)
{
    for (int y = 0; y < rp->height; ++y)
        for (int x = 0; x < rp->width; ++x) static_cast<uint16_t*>(rp->bitmap->pixels)[y * rp->width + x] = v;
}

std::vector<uint16_t> bereich(const Rastport* rp, int x, int y, int w, int h)
{
    std::vector<uint16_t> v;
    for (int i = 0; i < h; ++i)
        for (int c = 0; c < w; ++c) v.push_back(text_px(rp, x + c, y + i));
    return v;
}

struct Cache_Guard {
    Cache_Guard() { Gfx_Textcache_Leeren(); }
    ~Cache_Guard() { Gfx_Textcache_Leeren(); }
};

} // namespace

TEST(GfxHelfer, PulseRunsSlowAtTheEndsAndFastBetween)
{
    Uhr_Guard u;
    uhr = 100000;
    EXPECT_EQ(Gfx_Pulswert(3, 4), 5);
    std::vector<int> folge;
    for (int i = 0; i < 40; ++i) {
        uhr += 60;
        folge.push_back(Gfx_Pulswert(3, 4));
    }
    const std::vector<int> erwartet = {10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 75, 80, 85, 90, 95, 100,
                                       95, 90, 85, 80, 75, 70, 60, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5,
                                       10, 15, 20, 25, 30, 35};
    EXPECT_EQ(folge, erwartet);
    uhr += 50; // not more than 50 ms: the same level
    EXPECT_EQ(Gfx_Pulswert(3, 4), 35);
    uhr += 1;
    EXPECT_EQ(Gfx_Pulswert(3, 4), 40);

    // Ten more places push the first one out: it starts again at 5.
    for (int i = 0; i < 10; ++i) Gfx_Pulswert(100 + i, 0);
    EXPECT_EQ(Gfx_Pulswert(3, 4), 5);
}

TEST(GfxHelfer, TransparentBlitMixesAtTheLevelAndKeepsColourZero)
{
    Rp_Guard src(text_target(2, 1));
    Rp_Guard ziel(text_target(3, 1));
    static_cast<uint16_t*>(src.rp->bitmap->pixels)[0] = 0xF800;
    static_cast<uint16_t*>(src.rp->bitmap->pixels)[1] = 0;
    fuellen(ziel.rp, 0x001F);
    // Level 50: alpha 127; red 248*127/256 = 123, blue 248*129/256 = 124, both >> 3 = 15.
    EXPECT_EQ(Gfx_Blit_Transparent(src.rp, 0, 0, 2, 1, ziel.rp, 1, 0, 50), 1);
    EXPECT_EQ(bereich(ziel.rp, 0, 0, 3, 1), (std::vector<uint16_t>{0x001F, 0x780F, 0x001F}));
    EXPECT_EQ(src.rp->alpha, nullptr); // the borrowed plane is gone again

    fuellen(ziel.rp, 0x001F);
    Gfx_Blit_Transparent(src.rp, 0, 0, 2, 1, ziel.rp, 0, 0, 100);
    EXPECT_EQ(text_px(ziel.rp, 0, 0), 0xF000);

    // The alpha blit mixes the key colour too: the target darkens where the source is 0.
    fuellen(ziel.rp, 0x001F);
    Gfx_Blit_Alpha(src.rp, 0, 0, 2, 1, ziel.rp, 0, 0, 50);
    EXPECT_LT(text_px(ziel.rp, 1, 0) & 0x1F, 0x1F);
    EXPECT_EQ(src.rp->alpha, nullptr);
}

TEST(GfxHelfer, TranslucentAndAlphaBlitsFollowTheFormulaOnEveryPixel)
{
    // Wide enough for the sixteen-pixel steps and a tail, placed off the origin and
    // partly outside the target on the right.
    constexpr int SW = 45, SH = 5, TW = 60, TH = 9, X = 20, Y = 2;
    Rp_Guard src(text_target(SW, SH));
    uint16_t* s = static_cast<uint16_t*>(src.rp->bitmap->pixels);
    uint32_t z = 99;
    auto zufall = [&z] { return z = z * 1664525u + 1013904223u, static_cast<uint16_t>(z >> 9); };
    for (int i = 0; i < SW * SH; ++i) s[i] = i % 6 == 0 ? 0 : zufall();
    std::vector<uint16_t> vorher(TW * TH);
    for (auto& p : vorher) p = zufall();
    auto kanal = [](int d8, int s8, int a, int w) { return d8 * (w - a) / 256 + s8 * a / 256; };
    auto misch = [&](uint16_t sp, uint16_t dp, int a, int w) {
        const int r = kanal((dp >> 11) << 3, (sp >> 11) << 3, a, w) >> 3;
        const int g = kanal(((dp >> 5) & 63) << 2, ((sp >> 5) & 63) << 2, a, w) >> 2;
        const int b = kanal((dp & 31) << 3, (sp & 31) << 3, a, w) >> 3;
        return static_cast<uint16_t>((r << 11) | (g << 5) | b);
    };
    for (const int level : {0, 1, 50, 99, 100}) {
        SCOPED_TRACE(level);
        const int a = level * 255 / 100;
        for (const bool transparent : {true, false}) {
            Rp_Guard ziel(text_target(TW, TH));
            uint16_t* d = static_cast<uint16_t*>(ziel.rp->bitmap->pixels);
            std::copy(vorher.begin(), vorher.end(), d);
            if (transparent)
                EXPECT_EQ(Gfx_Blit_Transparent(src.rp, 0, 0, -1, -1, ziel.rp, X, Y, level), 1);
            else
                EXPECT_EQ(Gfx_Blit_Alpha(src.rp, 0, 0, -1, -1, ziel.rp, X, Y, level), 1);
            for (int y = 0; y < TH; ++y)
                for (int x = 0; x < TW; ++x) {
                    const uint16_t alt = vorher[y * TW + x];
                    uint16_t soll = alt;
                    if (x >= X && y >= Y && y < Y + SH) {
                        const uint16_t sp = s[(y - Y) * SW + x - X];
                        if (transparent && sp)
                            soll = misch(sp, alt, a, 256);
                        else if (!transparent && a)
                            soll = misch(sp, alt, a, 255);
                    }
                    ASSERT_EQ(d[y * TW + x], soll) << (transparent ? "translucent" : "alpha") << " at " << x << "," << y;
                }
        }
    }
    EXPECT_EQ(src.rp->alpha, nullptr);
}

TEST(GfxHelfer, HaloDarkensByTheKernelAndDrawsThePictureOverTheMask)
{
    Rp_Guard ziel(text_target(20, 20));
    fuellen(ziel.rp, 0xFFFF);
    static_cast<uint16_t*>(ziel.rp->bitmap->pixels)[8 * 20 + 8] = 0; // an empty pixel stays empty
    Rp_Guard maske(text_target(4, 4));
    Rp_Guard bild(text_target(4, 4));
    fuellen(bild.rp, 0x1234);
    static_cast<uint16_t*>(maske.rp->bitmap->pixels)[1 * 4 + 1] = 1;

    // Kernel 2 (5 x 5) starts at 50 one cell down and right of the mask pixel.
    Gfx_Schatten_Und_Bild_Zeichnen(bild.rp, 0, 0, 4, 4, ziel.rp, 5, 5, 2, maske.rp);
    EXPECT_EQ(text_px(ziel.rp, 6, 6), 0x1234);
    EXPECT_EQ(text_px(ziel.rp, 7, 7), 0x7BEF);
    EXPECT_EQ(text_px(ziel.rp, 8, 8), 0);
    EXPECT_EQ(text_px(ziel.rp, 6, 7), 0xFFFF); // left of the kernel
    EXPECT_EQ(text_px(ziel.rp, 5, 5), 0xFFFF);

    // Kernel 0 (2 x 2): 75 88 / 88 97.
    fuellen(ziel.rp, 0xFFFF);
    Gfx_Schatten_Und_Bild_Zeichnen(bild.rp, 0, 0, 4, 4, ziel.rp, 0, 0, 0, maske.rp);
    auto mal = [](int f) {
        return static_cast<uint16_t>(((31 * f / 100) << 11) | ((63 * f / 100) << 5) | (31 * f / 100));
    };
    EXPECT_EQ(bereich(ziel.rp, 2, 2, 2, 2), (std::vector<uint16_t>{mal(75), mal(88), mal(88), mal(97)}));
    EXPECT_EQ(text_px(ziel.rp, 4, 4), 0xFFFF);

    // Right at the target's edge the region is cut: nothing is written outside.
    Gfx_Schatten_Und_Bild_Zeichnen(bild.rp, 0, 0, 4, 4, ziel.rp, 17, 17, 2, maske.rp);
    Gfx_Schatten_Und_Bild_Zeichnen(bild.rp, 0, 0, 4, 4, ziel.rp, -3, -3, 2, maske.rp);
}

TEST(GfxHelfer, CacheEvictsTheLastSlotWhenFull)
{
    Cache_Guard c;
    Rp_Guard ziel(text_target(100, 100));
    for (int i = 0; i < GFX_TEXTCACHE_SLOTS; ++i) {
        fuellen(ziel.rp, static_cast<uint16_t>(i + 1));
        Gfx_Textcache_Einfuegen(ziel.rp, 0, 0, 4, 2, i, 0);
    }
    for (int i = 0; i < GFX_TEXTCACHE_SLOTS; ++i) ASSERT_NE(Gfx_Textcache_Suchen(0, 0, 4, 2, i, 0), nullptr) << i;
    EXPECT_EQ(Gfx_Textcache_Suchen(0, 0, 4, 3, 0, 0), nullptr); // another size
    EXPECT_EQ(Gfx_Textcache_Suchen(1, 0, 4, 2, 0, 0), nullptr); // another source

    fuellen(ziel.rp, 0x5555);
    Gfx_Textcache_Einfuegen(ziel.rp, 0, 0, 4, 2, 50, 50);
    Rastport* neu = Gfx_Textcache_Suchen(0, 0, 4, 2, 50, 50);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(text_px(neu, 3, 1), 0x5555);
    EXPECT_EQ(Gfx_Textcache_Suchen(0, 0, 4, 2, GFX_TEXTCACHE_SLOTS - 1, 0), nullptr); // the last slot went
    Rastport* erster = Gfx_Textcache_Suchen(0, 0, 4, 2, 0, 0);
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(text_px(erster, 0, 0), 1);

    Gfx_Textcache_Position_Loeschen(50, 50);
    EXPECT_EQ(Gfx_Textcache_Suchen(0, 0, 4, 2, 50, 50), nullptr);
    Gfx_Textcache_Leeren();
    EXPECT_EQ(Gfx_Textcache_Suchen(0, 0, 4, 2, 0, 0), nullptr);
}

TEST(GfxHelfer, ShadowTextIsComputedOnceAndHashBypassesTheCache)
{
    Cache_Guard c;
    Font_Guard font(standard_font());
    font.f->colour = 0xFFFF;
    Rp_Guard ziel(text_target(80, 40));
    fuellen(ziel.rp, 0x8410);
    // Area: width of "AB" (8) + 10, strip 8 + 5, at (10, 20 - 6).
    ASSERT_EQ(Gfx_Text_Schatten_Printf(ziel.rp, font.f, "%s", 10, 20, "AB"), 1);
    const auto ab = bereich(ziel.rp, 10, 14, 18, 13);
    EXPECT_EQ(text_px(ziel.rp, 10, 15), 0xFFFF);              // the text
    EXPECT_NE(text_px(ziel.rp, 13, 16), 0x8410);              // the halo right of the "A"
    EXPECT_EQ(text_px(ziel.rp, 9, 15), 0x8410);               // nothing left of the area
    ASSERT_EQ(Gfx_Textcache_Belegt(), 1);

    // The next frame: the same text over the same background comes from the cache.
    fuellen(ziel.rp, 0x8410);
    Gfx_Text_Schatten_Printf(ziel.rp, font.f, "%s", 10, 20, "AB");
    EXPECT_EQ(bereich(ziel.rp, 10, 14, 18, 13), ab);
    EXPECT_EQ(Gfx_Textcache_Belegt(), 1);

    // Another text of the same width ("7" is as wide as "AB") at the same place is drawn,
    // not the cached one: a settled amount after the counting ones, an attribute count
    // that went up by one.
    fuellen(ziel.rp, 0x8410);
    Gfx_Text_Schatten_Printf(ziel.rp, font.f, "%s", 10, 20, "7");
    const auto cd = bereich(ziel.rp, 10, 14, 18, 13);
    EXPECT_NE(cd, ab);
    EXPECT_EQ(Gfx_Textcache_Belegt(), 2);
    // So is the same text in another colour, and the same text over another background.
    fuellen(ziel.rp, 0x8410);
    font.f->colour = 0x07E0;
    Gfx_Text_Schatten_Printf(ziel.rp, font.f, "%s", 10, 20, "AB");
    EXPECT_EQ(text_px(ziel.rp, 10, 15), 0x07E0);
    font.f->colour = 0xFFFF;
    fuellen(ziel.rp, 0x0001);
    Gfx_Text_Schatten_Printf(ziel.rp, font.f, "%s", 10, 20, "AB");
    EXPECT_EQ(text_px(ziel.rp, 9, 15), 0x0001);
    EXPECT_EQ(text_px(ziel.rp, 11, 14), 0x0001); // above the "A", the background of now
    EXPECT_EQ(text_px(ziel.rp, 10, 15), 0xFFFF);

    // "#": drops what is cached at its place and draws anew.
    fuellen(ziel.rp, 0x8410);
    Gfx_Text_Schatten_Printf(ziel.rp, font.f, "#%s", 10, 20, "7");
    EXPECT_EQ(bereich(ziel.rp, 10, 14, 18, 13), cd);
    EXPECT_EQ(Gfx_Textcache_Belegt(), 1);
    EXPECT_EQ(Gfx_Text_Schatten_Printf(ziel.rp, font.f, "%s", 10, 20, "100%"), 1);

    const char* leer = "";
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wformat-security"  // an empty text as the format, on purpose
#endif
    EXPECT_EQ(Gfx_Text_Schatten_Printf(ziel.rp, font.f, leer, 10, 20), 0);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    EXPECT_EQ(Gfx_Text_Schatten_Printf(nullptr, font.f, "A", 10, 20), 0);
}

TEST(GfxHelfer, TheFingerprintOfAnAreaChangesWithEveryPixelInIt)
{
    // Areas of every width from 1 to 40 (the steps of sixteen pixels, the whole words of a
    // row's rest, its last pixels) and three rows, at an odd place over varied pixels: each
    // pixel of the area changed by one bit, low or high, two neighbours swapped, the area
    // moved or its size changed, all give fingerprints unlike each other and the first;
    // a pixel outside the area changes nothing.
    Rp_Guard ziel(text_target(64, 8));
    auto* px = static_cast<uint16_t*>(ziel.rp->bitmap->pixels);
    std::mt19937 rnd(7);
    for (int i = 0; i < 64 * 8; ++i) px[i] = static_cast<uint16_t>(rnd());
    constexpr int X = 3, Y = 2, H = 3;
    for (int w = 1; w <= 40; ++w) {
        const uint64_t erst = Gfx_Flaechen_Abdruck(ziel.rp, X, Y, w, H);
        std::vector<uint64_t> alle = {erst,
                                      Gfx_Flaechen_Abdruck(ziel.rp, X + 1, Y, w, H),
                                      Gfx_Flaechen_Abdruck(ziel.rp, X, Y + 1, w, H),
                                      Gfx_Flaechen_Abdruck(ziel.rp, X, Y, w + 1, H),
                                      Gfx_Flaechen_Abdruck(ziel.rp, X, Y, w, H + 1)};
        for (int y = Y; y < Y + H; ++y)
            for (int x = X; x < X + w; ++x) {
                uint16_t& p = px[y * 64 + x];
                const uint16_t war = p;
                for (const uint16_t bit : {uint16_t(1), uint16_t(0x8000)}) {
                    p = static_cast<uint16_t>(war ^ bit);
                    alle.push_back(Gfx_Flaechen_Abdruck(ziel.rp, X, Y, w, H));
                }
                p = war;
                if (x + 1 < X + w && px[y * 64 + x + 1] != war) {
                    std::swap(p, px[y * 64 + x + 1]);
                    alle.push_back(Gfx_Flaechen_Abdruck(ziel.rp, X, Y, w, H));
                    std::swap(p, px[y * 64 + x + 1]);
                }
            }
        std::vector<uint64_t> sortiert = alle;
        std::sort(sortiert.begin(), sortiert.end());
        EXPECT_EQ(std::adjacent_find(sortiert.begin(), sortiert.end()), sortiert.end()) << "width " << w;
        // Outside: left, right, above and below the area.
        for (const int stelle : {Y * 64 + X - 1, Y * 64 + X + w, (Y - 1) * 64 + X, (Y + H) * 64 + X}) {
            px[stelle] ^= 0x0101;
            EXPECT_EQ(Gfx_Flaechen_Abdruck(ziel.rp, X, Y, w, H), erst) << "width " << w << " outside at " << stelle;
            px[stelle] ^= 0x0101;
        }
        EXPECT_EQ(Gfx_Flaechen_Abdruck(ziel.rp, X, Y, w, H), erst);
    }
}

TEST(GfxHelfer, PictureShadowIsCachedByItsPictureAndWhatLiesBelow)
{
    Cache_Guard c;
    Rp_Guard ziel(text_target(30, 30));
    fuellen(ziel.rp, 0xFFFF);
    Rp_Guard bild(text_target(3, 3));
    static_cast<uint16_t*>(bild.rp->bitmap->pixels)[0] = 0x1234;
    Gfx_Schatten_Zeichnen(bild.rp, 0, 0, 3, 3, ziel.rp, 5, 5, 0);
    // Only the shadow: the picture's own pixel stays as the target was; 75 at (6, 6).
    EXPECT_EQ(text_px(ziel.rp, 5, 5), 0xFFFF);
    const uint16_t weiss75 = static_cast<uint16_t>((23 << 11) | (47 << 5) | 23);
    EXPECT_EQ(text_px(ziel.rp, 6, 6), weiss75);
    ASSERT_EQ(Gfx_Textcache_Belegt(), 1);
    // Drawn again over the same pixels: one copy from the cache.
    fuellen(ziel.rp, 0xFFFF);
    Gfx_Schatten_Zeichnen(bild.rp, 0, 0, 3, 3, ziel.rp, 5, 5, 0);
    EXPECT_EQ(text_px(ziel.rp, 6, 6), weiss75);
    EXPECT_EQ(Gfx_Textcache_Belegt(), 1);
    // Over other pixels (a neighbour drawn there now, or gone) the shadow falls on those.
    fuellen(ziel.rp, 0x0F0F);
    Gfx_Schatten_Zeichnen(bild.rp, 0, 0, 3, 3, ziel.rp, 5, 5, 0);
    EXPECT_NE(text_px(ziel.rp, 6, 6), weiss75);
    EXPECT_EQ(text_px(ziel.rp, 5, 5), 0x0F0F);
    // And another picture at the same place casts its own shadow.
    fuellen(ziel.rp, 0xFFFF);
    static_cast<uint16_t*>(bild.rp->bitmap->pixels)[0] = 0;
    Gfx_Schatten_Zeichnen(bild.rp, 0, 0, 3, 3, ziel.rp, 5, 5, 0);
    EXPECT_EQ(text_px(ziel.rp, 6, 6), 0xFFFF);
    // A screen that opens empties the area cache; the same picture changed in place once
    // more casts the shadow of its pixels of now, and the first one's comes back as it was.
    struct Fall {
        int stelle, dunkel, hell; // the pixel set, where its 75 falls, a place it leaves
    };
    for (const Fall f : {Fall{4, 7, 6}, Fall{0, 6, 8}}) {
        Gfx_Textcache_Leeren();
        fuellen(ziel.rp, 0xFFFF);
        uint16_t* px = static_cast<uint16_t*>(bild.rp->bitmap->pixels);
        px[0] = px[4] = 0;
        px[f.stelle] = 0x1234;
        Gfx_Schatten_Zeichnen(bild.rp, 0, 0, 3, 3, ziel.rp, 5, 5, 0);
        EXPECT_EQ(text_px(ziel.rp, f.dunkel, f.dunkel), weiss75) << f.stelle;
        EXPECT_EQ(text_px(ziel.rp, f.hell, f.hell), 0xFFFF) << f.stelle;
    }
}

TEST(GfxHelfer, ListColoursByClubNationAndCompetition)
{
    ASSERT_EQ(Team_Arrays_Anlegen(6, 6, 0), 1);
    Team_Wert(TEAM_NATION, 1, 3, WRITE); // the active club's nation
    Team_Wert(TEAM_NATION, 2, 3, WRITE);
    Team_Wert(TEAM_NATION, 4, 7, WRITE);
    Team_Globale.aktives_team = 1;
    Wettbewerb_International_Hook_Setzen([](int w) { return w == 40 ? 1 : 0; });
    struct Fall {
        int team, wettbewerb;
        uint16_t farbe;
    };
    const Fall faelle[] = {
        {1, -1, 0xEF4D}, {1, 40, 0xEF4D}, // the own club, whatever the competition
        {4, -1, 0xFFFA},                  // no competition
        {2, 40, 0xFFFF},                  // same nation, in an international competition
        {4, 5, 0xFFFF},                   // a national competition
        {4, 40, 0xCE99},                  // a foreign club in an international competition
        {4, -2, 0xCE99},                  // a foreign club, no competition to go by
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Gfx_Team_Listenfarbe(f.team, f.wettbewerb), f.farbe) << f.team << " " << f.wettbewerb;
    Wettbewerb_International_Hook_Setzen(nullptr);
    Team_Globale.aktives_team = -1;
    Team_Freigeben(1);
}

TEST(GfxHelfer, CrestWithShadowIsShrunkIntoItsBoxAndCached)
{
    Cache_Guard c;
    // A crest file whose entry 5 is an 80 x 80 red square.
    Resf_Schreiber w;
    for (int i = 0; i < 5; ++i) Resf_Schreiber_Leer(&w);
    Rastport* rot = text_target(80, 80);
    fuellen(rot, 0xF800);
    Resf_Schreiber_Rastport(&w, rot);
    Rastport_Befreien(rot);
    const std::string name =
        (std::filesystem::temp_directory_path() / ("tessarol_crests_" + std::to_string(::getpid()) + ".res")).string();
    ASSERT_EQ(Resf_Schreiber_Speichern(&w, name.c_str()), 1);
    const int slot = Resf_Oeffnen(name.c_str(), 0);
    ASSERT_GE(slot, 0);
    const int alt = Resdateien_Tabelle.handle[RESDATEI_WAPPEN];
    Resdateien_Tabelle.handle[RESDATEI_WAPPEN] = slot;
    ASSERT_EQ(Team_Arrays_Anlegen(3, 3, 0), 1);
    Team_Wert(TEAM_WAPPEN, 1, 5, WRITE);

    Rp_Guard ziel(text_target(200, 200));
    fuellen(ziel.rp, 0x8410);
    EXPECT_EQ(Gfx_Wappen_Mit_Schatten(0, ziel.rp, 0, 1, 10, 10, 1, 0, 0, 0, -1), 1);
    // The default box of 66: red inside, the 5 x 5 halo kernel right of and below it.
    EXPECT_EQ(text_px(ziel.rp, 10, 10), 0xF800);
    EXPECT_EQ(text_px(ziel.rp, 75, 75), 0xF800);
    EXPECT_EQ(text_px(ziel.rp, 76, 40), 0x4208); // factor 50 of the kernel's first column
    EXPECT_EQ(text_px(ziel.rp, 77, 40), 0x528A); // factor 63 of its second
    EXPECT_EQ(text_px(ziel.rp, 9, 40), 0x8410);
    const auto erst = bereich(ziel.rp, 10, 10, 71, 71);
    ASSERT_EQ(Gfx_Textcache_Belegt(), 1);

    // The next frame copies the area back.
    fuellen(ziel.rp, 0x8410);
    EXPECT_EQ(Gfx_Wappen_Mit_Schatten(0, ziel.rp, 0, 1, 10, 10, 1, 0, 0, 0, -1), 1);
    EXPECT_EQ(bereich(ziel.rp, 10, 10, 71, 71), erst);
    EXPECT_EQ(Gfx_Textcache_Belegt(), 1);
    // Another club's crest at the same place is its own.
    Team_Wert(TEAM_WAPPEN, 2, 3, WRITE);
    fuellen(ziel.rp, 0x8410);
    EXPECT_EQ(Gfx_Wappen_Mit_Schatten(0, ziel.rp, 0, 2, 10, 10, 1, 0, 0, 0, -1), 0);
    EXPECT_EQ(text_px(ziel.rp, 40, 40), 0x8410);

    // A team without a crest picture draws nothing.
    fuellen(ziel.rp, 0x8410);
    EXPECT_EQ(Gfx_Wappen_Mit_Schatten(0, ziel.rp, 0, 2, 100, 100, 1, 20, 20, 0, -1), 0);
    EXPECT_EQ(text_px(ziel.rp, 105, 105), 0x8410);

    Team_Freigeben(1);
    Resdateien_Tabelle.handle[RESDATEI_WAPPEN] = alt;
    Resf_Schliessen(slot);
    std::filesystem::remove(name);
}

TEST(GfxHelfer, TgaHeaderAndSixteenBitPixelsBottomUp)
{
    // 2 x 2, type 2, 16 bits, an ID field of one byte; rows stored bottom row first.
    const uint8_t datei[] = {1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 16, 0, 0xAA,
                             0x21, 0x7C, 0x1F, 0x00, 0xE0, 0x03, 0xFF, 0x7F};
    const std::string name =
        (std::filesystem::temp_directory_path() / ("tessarol_tga_" + std::to_string(::getpid()) + ".tga")).string();
    {
        FILE* f = std::fopen(name.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(datei, 1, sizeof datei, f);
        std::fclose(f);
    }
    int w = 0, h = 0, d = 0;
    EXPECT_EQ(Gfx_Tga_Kopf_Lesen(name.c_str(), &w, &h, &d), 1);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(d, 16);
    uint16_t px[4] = {};
    ASSERT_EQ(Gfx_Tga16_Laden(name.c_str(), 15, px, 4), 1);
    EXPECT_EQ(std::vector<uint16_t>(px, px + 4), (std::vector<uint16_t>{0x03E0, 0x7FFF, 0x7C21, 0x001F}));
    ASSERT_EQ(Gfx_Tga16_Laden(name.c_str(), 16, px, 4), 1);
    EXPECT_EQ(std::vector<uint16_t>(px, px + 4), (std::vector<uint16_t>{0x07C0, 0xFFDF, 0xF841, 0x001F}));
    uint16_t klein[3] = {7, 7, 7};
    EXPECT_EQ(Gfx_Tga16_Laden(name.c_str(), 16, klein, 3), 0); // does not fit: nothing written
    EXPECT_EQ(klein[0], 7);
    std::filesystem::remove(name);
    EXPECT_EQ(Gfx_Tga_Kopf_Lesen(name.c_str(), &w, &h, &d), 0);
    EXPECT_EQ(Gfx_Dummy_Bild("gibt_es_nicht"), nullptr);
}

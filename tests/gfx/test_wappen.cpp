#include "bild_welt.h"

#include "gfx/filter.h"
#include "gfx/tga.h"
#include "gfx/tga_test.h"
#include "gfx/wappen.h"
#include "gfx/wappen_test.h"
#include "season/wettbewerb.h"
#include "season/wettbewerb_test.h"

#include <gtest/gtest.h>

namespace {

// Crest entries 17 and 999 are 80 x 80 pictures of value entry + 1; entry 5 is only
// 40 x 40; the others are placeholders.
Rastport* crest(int e)
{
    if (e == 5) return solid(40, 40, 0x0500);
    if (e == 17 || e == 999) return solid(80, 80, static_cast<uint16_t>(e + 1));
    return nullptr;
}

struct Crest_World : Bild_Welt {
    Crest_World()
    {
        datei(RESDATEI_WAPPEN, 1001, crest);
        Team_Wert(TEAM_WAPPEN, 1, 17, WRITE);
        Team_Wert(TEAM_WAPPEN, 2, 1500, WRITE);
        Team_Wert(TEAM_WAPPEN, 3, 5, WRITE);
        Wappen_Cache_Statistik();
    }
};

int count(Rastport* t, uint16_t v)
{
    int n = 0;
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) n += pixel16(t, x, y) == v;
    return n;
}

} // namespace

TEST(Wappen, TheTeamFlagsPickTheCrest)
{
    Crest_World w;
    Rastport* t = solid(200, 100, 0);
    EXPECT_EQ(Wappen_Zeichnen(1, t, 0, 0, 80, 80, nullptr), 1);
    EXPECT_EQ(pixel16(t, 79, 79), 18); // entry 17
    EXPECT_EQ(Wappen_Zeichnen(2, t, 100, 0, 80, 80, nullptr), 1);
    EXPECT_EQ(pixel16(t, 100, 0), 1000); // crest number 1500 takes entry 999

    // Flag 8: the club's own picture from the crest folder.
    const std::vector<uint16_t> own(80 * 80, 0x07E0);
    const std::string name = std::string(W32_Dir_Tabelle[W32_DIR_WAPPENBILDER]) + "/1.tga";
    ASSERT_EQ(Tga_Datei_Schreiben(name.c_str(), own.data(), 16, 80, 80, nullptr, 0), 1);
    Team_Wert(TEAM_FLAGS, 1, TEAM_FLAG_WAPPEN, OR_FLAG);
    EXPECT_EQ(Wappen_Zeichnen(1, t, 0, 10, 80, 80, nullptr), 1);
    EXPECT_EQ(pixel16(t, 40, 50), 0x07E0);
    // With the flag but no picture file the crest file stands in.
    Team_Wert(TEAM_FLAGS, 2, TEAM_FLAG_WAPPEN, OR_FLAG);
    EXPECT_EQ(Wappen_Zeichnen(2, t, 100, 10, 80, 80, nullptr), 1);
    EXPECT_EQ(pixel16(t, 150, 50), 1000);
    // Without the flag the club picture is ignored.
    Team_Wert(TEAM_FLAGS, 1, TEAM_FLAG_WAPPEN, CLR_FLAG);
    EXPECT_EQ(Wappen_Zeichnen(1, t, 0, 12, 80, 80, nullptr), 1);
    EXPECT_EQ(pixel16(t, 40, 50), 18);
    Rastport_Befreien(t);
}

TEST(Wappen, BuiltOnceAndCountedAsHitAndMiss)
{
    Crest_World w;
    Rastport* t = solid(200, 100, 0);
    EXPECT_EQ(Wappen_Zeichnen(1, t, 5, 5, 80, 80, nullptr), 1);
    Bildcache_Aufraeumen(); // the frame ends
    EXPECT_EQ(Wappen_Zeichnen(1, t, 5, 5, 80, 80, nullptr), 0);
    Bildcache_Aufraeumen();
    int hits = -1, misses = -1;
    Wappen_Cache_Statistik(&hits, &misses);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(misses, 1);
    Wappen_Cache_Statistik(&hits, &misses); // reset by the report
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(misses, 0);
    // Same place, another box: built anew.
    EXPECT_EQ(Wappen_Zeichnen(1, t, 5, 5, 70, 70, nullptr), 1);
    Wappen_Cache_Statistik(&hits, &misses);
    EXPECT_EQ(misses, 1);
    Rastport_Befreien(t);
}

TEST(Wappen, SmallPicturesAreNotDrawnLargeOnesShrunk)
{
    Crest_World w;
    Rastport* t = solid(100, 100, 0x1111);
    EXPECT_EQ(Wappen_Zeichnen(3, t, 0, 0, 0, 0, nullptr), 0); // 40 x 40 in the default 66 box
    EXPECT_EQ(count(t, 0x1111), 100 * 100);
    EXPECT_EQ(Wappen_Zeichnen(3, t, 0, 0, 30, 30, nullptr), 1);
    EXPECT_EQ(count(t, 0x0500), 30 * 30);
    EXPECT_EQ(pixel16(t, 30, 30), 0x1111);
    EXPECT_EQ(Wappen_Zeichnen(3, nullptr, 0, 0, 30, 30, nullptr), 0);
    Rastport_Befreien(t);
}

// The resource files keep every larger picture packed; shrinking unpacks it first.
TEST(Wappen, APackedCrestIsShrunkFromItsPixels)
{
    Crest_World w;
    w.datei(RESDATEI_WAPPEN, 8, [](int e) -> Rastport* {
        if (e != 7) return nullptr;
        Rastport* rp = solid(80, 80, 0x0840);
        rp->bitmap->keep_pixels = 0;
        Bitmap_Packen(rp->bitmap, BITMAP_METHODE_ZLIB);
        return rp;
    });
    Team_Wert(TEAM_WAPPEN, 3, 7, WRITE);
    Rastport* t = solid(100, 100, 0x1111);
    EXPECT_EQ(Wappen_Zeichnen(3, t, 10, 10, 28, 28, nullptr), 1);
    EXPECT_EQ(count(t, 0x0840), 28 * 28);
    Rastport_Befreien(t);
}

TEST(Wappen, ACacheHitRepaintsTheShadowAndTheBackgroundUnderIt)
{
    Crest_World w;
    Rastport_Schattentabelle_Init(16);
    const Schatten_Parameter s{2, 2, 3, 0};
    Rastport* t = solid(120, 120, 0xFFFF);
    EXPECT_EQ(Wappen_Zeichnen(1, t, 10, 10, 80, 80, &s), 1);
    EXPECT_EQ(pixel16(t, 50, 50), 18);
    EXPECT_LT(pixel16(t, 91, 91), 0xFFFF); // darkened right of and below the crest
    std::vector<uint16_t> first(static_cast<uint16_t*>(t->bitmap->pixels),
                                static_cast<uint16_t*>(t->bitmap->pixels) + 120 * 120);
    Rastport* u = solid(120, 120, 0xFFFF);
    EXPECT_EQ(Wappen_Zeichnen(1, u, 10, 10, 80, 80, &s), 1); // another target: its own entry
    Rastport_Befreien(u);
    // Drawing into `t` once more comes from the cache, background and shadow included.
    std::fill_n(static_cast<uint16_t*>(t->bitmap->pixels), 120 * 120, 0x0000);
    EXPECT_EQ(Wappen_Zeichnen(1, t, 10, 10, 80, 80, &s), 0);
    EXPECT_EQ(pixel16(t, 91, 91), first[91 * 120 + 91]);
    EXPECT_EQ(pixel16(t, 10 + 80 + 3 + 2, 50), first[50 * 120 + 95]);
    EXPECT_EQ(pixel16(t, 5, 5), 0x0000); // outside the kept area
    Rastport_Befreien(t);
}

TEST(Pokal, TrophiesOfTheCompetitionOrTheTeams)
{
    Bild_Welt w;
    w.datei(RESDATEI_VOSK, 140, [](int e) { return e < 135 ? nullptr : solid(50 + e - 135, 60, static_cast<uint16_t>(e)); });
    Wettbewerb_Grafik_Hook_Setzen([](int wettbewerb, int*) { return wettbewerb == 4 ? 2 : -1; });
    Rastport* t = solid(100, 100, 0x1111);
    // A 66 x 66 box draws the picture at its own size.
    EXPECT_EQ(Pokal_Zeichnen(4, 0, t, 0, 0, 0, 0, nullptr), 1);
    EXPECT_EQ(count(t, 137), 52 * 60);
    // A smaller box shrinks it; a larger one draws nothing.
    EXPECT_EQ(Pokal_Zeichnen(4, 0, t, 60, 60, 20, 20, nullptr), 1);
    EXPECT_EQ(count(t, 137), 52 * 60 + 20 * 20);
    EXPECT_EQ(Pokal_Zeichnen(4, 0, t, 0, 0, 67, 66, nullptr), 0);
    // Competition -1 takes the team's; a team without one, or a competition without a
    // picture, draws nothing.
    Team_Wert(TEAM_LIGA, 1, 4, WRITE);
    EXPECT_EQ(Pokal_Zeichnen(-1, 1, t, 0, 70, 10, 10, nullptr), 1);
    Team_Wert(TEAM_LIGA, 2, -1, WRITE);
    EXPECT_EQ(Pokal_Zeichnen(-1, 2, t, 0, 0, 10, 10, nullptr), 0);
    EXPECT_EQ(Pokal_Zeichnen(3, 0, t, 0, 0, 10, 10, nullptr), 0);
    int hits = -1, misses = -1;
    Pokal_Cache_Statistik(&hits, &misses);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(misses, 4);
    Wettbewerb_Grafik_Hook_Setzen(nullptr);
    Rastport_Befreien(t);
}

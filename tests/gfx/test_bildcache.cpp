/*
 * Checks a picture cache that finds rastports by a kind and a list of integers and frees those
 * that went a frame without a look-up. Bildcache_Aufraeumen ends a frame, so the order of look-ups
 * and clean-ups decides what survives. A stored rastport belongs to the cache, a refused one stays
 * with the caller. The table is shared, so each test empties it on entry and exit through
 * Cache_Reset.
 */
#include "res_fixture.h"

#include "gfx/bildcache.h"
#include "gfx/bildcache_test.h"
#include "gfx/rastport.h"

#include <gtest/gtest.h>

namespace {

Rastport* tiny() { return Rastport_Erzeugen(1, 1, 16, 0, 0); }

struct Cache_Reset {
    Cache_Reset() { Bildcache_Leeren(); }
    ~Cache_Reset() { Bildcache_Leeren(); }
};

} // namespace

TEST(Bildcache, AnEntrySurvivesExactlyOneFrameWithoutALookUp)
{
    Cache_Reset r;
    const int key[4] = {7, 3, 85, 100};
    Rastport* rp = tiny();
    ASSERT_EQ(Bildcache_Einfuegen(rp, key, 4, BILDCACHE_GESICHT), 1);
    Bildcache_Aufraeumen(); // end of the frame it was stored in
    // The look-up itself marks the entry as used, which carries it over the next clean-up.
    EXPECT_EQ(Bildcache_Suchen(key, 4, BILDCACHE_GESICHT), rp);
    Bildcache_Aufraeumen(); // looked up in this frame: kept
    Bildcache_Aufraeumen(); // not looked up in this one: freed
    EXPECT_EQ(Bildcache_Suchen(key, 4, BILDCACHE_GESICHT), nullptr);
    EXPECT_EQ(Bildcache_Belegt(), 0);

    // Looked up every frame, it is never freed.
    Rastport* kept = tiny();
    ASSERT_EQ(Bildcache_Einfuegen(kept, key, 4, BILDCACHE_GESICHT), 1);
    for (int frame = 0; frame < 5; ++frame) {
        Bildcache_Aufraeumen();
        ASSERT_EQ(Bildcache_Suchen(key, 4, BILDCACHE_GESICHT), kept) << frame;
    }
}

TEST(Bildcache, KeysMatchByKindCountAndEveryInteger)
{
    Cache_Reset r;
    const int a[3] = {1, 2, 3};
    const int b[3] = {1, 2, 4};
    Rastport* first = tiny();
    Rastport* second = tiny();
    Rastport* empty = tiny();
    ASSERT_EQ(Bildcache_Einfuegen(first, a, 3, BILDCACHE_WAPPEN), 1);
    ASSERT_EQ(Bildcache_Einfuegen(second, a, 3, BILDCACHE_WAPPEN), 1); // same key twice: two entries
    ASSERT_EQ(Bildcache_Einfuegen(empty, nullptr, 0, BILDCACHE_POKAL), 1);
    // With equal keys the entry stored first is found.
    EXPECT_EQ(Bildcache_Suchen(a, 3, BILDCACHE_WAPPEN), first);
    EXPECT_EQ(Bildcache_Suchen(b, 3, BILDCACHE_WAPPEN), nullptr);
    EXPECT_EQ(Bildcache_Suchen(a, 2, BILDCACHE_WAPPEN), nullptr);
    EXPECT_EQ(Bildcache_Suchen(a, 3, BILDCACHE_POKAL), nullptr);
    // With count 0 no integer is compared, so passing b instead of the null pointer makes no
    // difference.
    EXPECT_EQ(Bildcache_Suchen(b, 0, BILDCACHE_POKAL), empty); // count 0 matches count 0
    EXPECT_EQ(Bildcache_Belegt(), 3);
    Bildcache_Leeren();
    EXPECT_EQ(Bildcache_Belegt(), 0);
}

TEST(Bildcache, AFullTableRefusesAndStaysUnchanged)
{
    Cache_Reset r;
    // Every call passes the address of the same loop variable, so the cache has to keep the
    // integer's value for the look-up of the last key to succeed.
    for (int i = 0; i < BILDCACHE_ANZAHL; ++i) ASSERT_EQ(Bildcache_Einfuegen(tiny(), &i, 1, BILDCACHE_WAPPEN), 1);
    Rastport* extra = tiny();
    const int k = 999;
    EXPECT_EQ(Bildcache_Einfuegen(extra, &k, 1, BILDCACHE_WAPPEN), 0);
    EXPECT_EQ(Bildcache_Belegt(), BILDCACHE_ANZAHL);
    EXPECT_EQ(Bildcache_Suchen(&k, 1, BILDCACHE_WAPPEN), nullptr);
    const int last = BILDCACHE_ANZAHL - 1;
    EXPECT_NE(Bildcache_Suchen(&last, 1, BILDCACHE_WAPPEN), nullptr);
    Rastport_Befreien(extra); // refused: still the caller's
}

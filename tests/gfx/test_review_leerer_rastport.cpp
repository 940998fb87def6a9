// The shared scratch-rastport helpers that the drawing code builds its temporary
// surfaces with.
#include "gfx/rastport.h"
#include "platform/w32_memory.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Leerer_Rastport, EveryPixelIsZeroWhateverTheHeapHeld)
{
    // Fill a block of the same size first, so that reused memory is not zero by chance.
    const int w = 37, h = 23;
    void* dirty = W32_Memory_H_Alloc_Fill(static_cast<size_t>(w) * h * 2, nullptr, 0xA5);
    ASSERT_NE(dirty, nullptr);
    W32_Memory_H_Free(dirty);

    for (int depth : {8, 15, 16}) {
        Rastport* rp = Rastport_Erzeugen_Leer(w, h, depth);
        ASSERT_NE(rp, nullptr) << depth;
        ASSERT_NE(rp->bitmap, nullptr);
        ASSERT_NE(rp->bitmap->pixels, nullptr);
        EXPECT_EQ(rp->width, w);
        EXPECT_EQ(rp->height, h);
        const auto* p = static_cast<const uint8_t*>(rp->bitmap->pixels);
        size_t non_zero = 0;
        for (size_t i = 0; i < rp->bitmap->raw_size; ++i) non_zero += p[i] != 0;
        EXPECT_EQ(non_zero, 0u) << "depth " << depth;
        Rastport_Befreien(rp);
    }
}

TEST(Leerer_Rastport, ImpossibleSizeGivesNothing)
{
    EXPECT_EQ(Rastport_Erzeugen_Leer(-4, 10, 16), nullptr);
    EXPECT_EQ(Rastport_Erzeugen_Leer(100000, 100000, 16), nullptr); // beyond any picture of the game
}

TEST(Leerer_Rastport, Pixel16OnlyForA16BitBitmapCoveringTheRastport)
{
    EXPECT_FALSE(Rastport_Pixel16(nullptr));

    Rastport* rp16 = Rastport_Erzeugen_Leer(5, 4, 16);
    Rastport* rp15 = Rastport_Erzeugen_Leer(5, 4, 15);
    Rastport* rp8 = Rastport_Erzeugen_Leer(5, 4, 8);
    Rastport* ohne = Rastport_Erzeugen(5, 4, 16, 1, 0);
    EXPECT_TRUE(Rastport_Pixel16(rp16));
    EXPECT_TRUE(Rastport_Pixel16(rp15));
    EXPECT_FALSE(Rastport_Pixel16(rp8));
    EXPECT_FALSE(Rastport_Pixel16(ohne));

    // A rastport that claims more rows than its bitmap holds must not be addressed.
    rp16->height = 5;
    EXPECT_FALSE(Rastport_Pixel16(rp16));
    rp16->height = 4;

    Rastport_Befreien(rp16);
    Rastport_Befreien(rp15);
    Rastport_Befreien(rp8);
    Rastport_Befreien(ohne);
}

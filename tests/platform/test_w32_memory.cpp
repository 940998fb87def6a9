#include "box_capture.h"
#include "platform/w32_memory.h"
#include "platform/w32_memory_test.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

void owner_fn() {}
const void* OWNER = reinterpret_cast<const void*>(&owner_fn);

int h_count()
{
    int n = 0;
    W32_Memory_H_Statistik(&n, nullptr);
    return n;
}

} // namespace

TEST(W32Memory, HAllocFreeKeepsListAndStatistics)
{
    Box_Capture cap;
    int base_count = 0;
    size_t base_bytes = 0;
    W32_Memory_H_Statistik(&base_count, &base_bytes);

    EXPECT_EQ(W32_Memory_H_Alloc(0, OWNER), nullptr);
    void* a = W32_Memory_H_Alloc(10, OWNER);
    void* b = W32_Memory_H_Alloc_Fill(33, OWNER, 0x5A);
    void* c = W32_Memory_H_Alloc(7, OWNER);
    ASSERT_TRUE(a && b && c);
    for (void* p : {a, b, c}) EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
    EXPECT_EQ(static_cast<unsigned char*>(b)[32], 0x5A);

    int count = 0;
    size_t bytes = 0;
    EXPECT_EQ(W32_Memory_H_Statistik(&count, &bytes), 1);
    EXPECT_EQ(count, base_count + 3);
    EXPECT_EQ(bytes, base_bytes + 50);

    W32_Memory_Block info{};
    ASSERT_EQ(W32_Memory_H_Info(b, &info), 1);
    EXPECT_EQ(info.guard, W32_MEMORY_GUARD_HEAD);
    EXPECT_EQ(info.guard2, W32_MEMORY_GUARD_TAIL);
    EXPECT_EQ(info.kind, W32_MEMORY_KIND_H);
    EXPECT_EQ(info.user_size, 33u);
    EXPECT_GE(info.allocated_size, 33u + W32_MEMORY_OVERHEAD);
    EXPECT_EQ(info.owner, OWNER);
    EXPECT_EQ(info.protection, -1);

    // Middle block first: its neighbours are linked to each other.
    EXPECT_EQ(W32_Memory_H_Free(b), nullptr);
    W32_Memory_Block ia{}, ic{};
    ASSERT_EQ(W32_Memory_H_Info(a, &ia), 1);
    ASSERT_EQ(W32_Memory_H_Info(c, &ic), 1);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(ia.newer) + sizeof(W32_Memory_Block), c);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(ic.older) + sizeof(W32_Memory_Block), a);

    EXPECT_EQ(W32_Memory_H_Free(c), nullptr);
    EXPECT_EQ(W32_Memory_H_Free(a), nullptr);
    W32_Memory_H_Statistik(&count, &bytes);
    EXPECT_EQ(count, base_count);
    EXPECT_EQ(bytes, base_bytes);
    EXPECT_TRUE(Box_Capture::boxes().empty());
    EXPECT_EQ(W32_Memory_H_Info(nullptr, &info), 0);
    EXPECT_TRUE(Box_Capture::boxes().empty());
}

TEST(W32Memory, HBlockGrowsKeepingItsBytesAndTheList)
{
    Box_Capture cap;
    int base_count = 0;
    size_t base_bytes = 0;
    W32_Memory_H_Statistik(&base_count, &base_bytes);
    auto* a = static_cast<unsigned char*>(W32_Memory_H_Alloc_Fill(40, OWNER, 0xA1));
    auto* b = static_cast<unsigned char*>(W32_Memory_H_Alloc_Fill(40, OWNER, 0xB2));
    auto* c = static_cast<unsigned char*>(W32_Memory_H_Alloc_Fill(40, OWNER, 0xC3));
    ASSERT_TRUE(a && b && c);
    // The middle block and the newest one (the list's head) grow to a megabyte: they move,
    // and the list, the statistics and the checks follow them.
    constexpr size_t GROSS = 1 << 20;
    auto* b2 = static_cast<unsigned char*>(W32_Memory_H_Neue_Groesse(b, GROSS));
    auto* c2 = static_cast<unsigned char*>(W32_Memory_H_Neue_Groesse(c, GROSS));
    ASSERT_TRUE(b2 && c2);
    ASSERT_NE(b2, b);
    EXPECT_EQ(b2[0], 0xB2);
    EXPECT_EQ(b2[39], 0xB2);
    EXPECT_EQ(c2[39], 0xC3);
    EXPECT_EQ(W32_Memory_H_Groesse(b2), GROSS);
    b2[GROSS - 1] = 7; // the whole size is the block's
    for (void* p : {static_cast<void*>(a), static_cast<void*>(b2), static_cast<void*>(c2)})
        EXPECT_EQ(W32_Memory_H_Check(p), 1);
    int count = 0;
    size_t bytes = 0;
    W32_Memory_H_Statistik(&count, &bytes);
    EXPECT_EQ(count, base_count + 3);
    EXPECT_EQ(bytes, base_bytes + 40 + 2 * GROSS);
    W32_Memory_Block ia{}, ic{};
    ASSERT_EQ(W32_Memory_H_Info(a, &ia), 1);
    ASSERT_EQ(W32_Memory_H_Info(c2, &ic), 1);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(ia.newer) + sizeof(W32_Memory_Block), b2);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(ic.older) + sizeof(W32_Memory_Block), b2);
    EXPECT_EQ(ic.newer, nullptr);
    EXPECT_TRUE(Box_Capture::boxes().empty());
    // The old address is no block any more; neither is a foreign one.
    EXPECT_EQ(W32_Memory_H_Neue_Groesse(b, 80), nullptr);
    int on_stack[8] = {};
    EXPECT_EQ(W32_Memory_H_Neue_Groesse(&on_stack[4], 80), nullptr);
    ASSERT_EQ(Box_Capture::boxes().size(), 2u);
    EXPECT_EQ(Box_Capture::boxes()[0].text, "Error: W32_Memory_H_Neue_Groesse wrong ptr");
    for (void* p : {static_cast<void*>(b2), static_cast<void*>(a), static_cast<void*>(c2)})
        EXPECT_EQ(W32_Memory_H_Free(p), nullptr);
    W32_Memory_H_Statistik(&count, &bytes);
    EXPECT_EQ(count, base_count);
    EXPECT_EQ(bytes, base_bytes);
}

// A block that grows to half a megabyte or more lives in pages of its own from then on; at
// every size on its way its first bytes stay, it stays listed and checked, and it is
// freed as any other block.
TEST(W32Memory, HBlockKeepsItsBytesOnItsWayThroughPagesOfItsOwn)
{
    Box_Capture cap;
    int base_count = 0;
    size_t base_bytes = 0;
    W32_Memory_H_Statistik(&base_count, &base_bytes);
    const auto muster = [](size_t i) { return static_cast<unsigned char>(i * 7 + i / 4096); };
    size_t groesse = 100;
    auto* p = static_cast<unsigned char*>(W32_Memory_H_Alloc(groesse, OWNER));
    ASSERT_NE(p, nullptr);
    void* nachbar = W32_Memory_H_Alloc(24, OWNER); // newer: the list must follow the moves
    for (size_t i = 0; i < groesse; ++i) p[i] = muster(i);
    const size_t wege[] = {(1u << 20) - 200, 1u << 20, 3u << 20, 200000, (2u << 20) + 5, 64};
    for (const size_t neu : wege) {
        auto* q = static_cast<unsigned char*>(W32_Memory_H_Neue_Groesse(p, neu));
        ASSERT_NE(q, nullptr) << neu;
        const size_t bleibt = std::min(groesse, neu);
        size_t falsch = 0;
        for (size_t i = 0; i < bleibt; ++i) falsch += q[i] != muster(i);
        EXPECT_EQ(falsch, 0u) << groesse << " -> " << neu;
        for (size_t i = bleibt; i < neu; ++i) q[i] = muster(i);
        EXPECT_EQ(W32_Memory_H_Groesse(q), neu);
        EXPECT_EQ(W32_Memory_H_Check(q), 1);
        W32_Memory_Block info{};
        ASSERT_EQ(W32_Memory_H_Info(nachbar, &info), 1);
        EXPECT_EQ(reinterpret_cast<unsigned char*>(info.older) + sizeof(W32_Memory_Block), q) << neu;
        int count = 0;
        size_t bytes = 0;
        W32_Memory_H_Statistik(&count, &bytes);
        EXPECT_EQ(count, base_count + 2);
        EXPECT_EQ(bytes, base_bytes + 24 + neu);
        p = q;
        groesse = neu;
    }
    EXPECT_EQ(W32_Memory_H_Free(p), nullptr);
    EXPECT_EQ(W32_Memory_H_Free(nachbar), nullptr);
    int count = 0;
    size_t bytes = 0;
    W32_Memory_H_Statistik(&count, &bytes);
    EXPECT_EQ(count, base_count);
    EXPECT_EQ(bytes, base_bytes);
    EXPECT_TRUE(Box_Capture::boxes().empty());
}

// A block in pages of its own lies on a huge page's bound, at every size; when the pages
// after its mapping are taken, it moves to new room with its bytes, and the pages it
// left are given back.
TEST(W32Memory, HBlockInPagesOfItsOwnMovesWhenItCannotGrowWhereItLies)
{
    Box_Capture cap;
    constexpr uintptr_t GROSSE_SEITE = uintptr_t{2} << 20;
    const auto muster = [](size_t i) { return static_cast<unsigned char>(i * 13 + i / 4096); };
    size_t groesse = 3u << 20;
    auto* p = static_cast<unsigned char*>(W32_Memory_H_Alloc(100, OWNER));
    ASSERT_NE(p, nullptr);
    p = static_cast<unsigned char*>(W32_Memory_H_Neue_Groesse(p, groesse));
    ASSERT_NE(p, nullptr);
    for (size_t i = 0; i < groesse; ++i) p[i] = muster(i);
    void* gesperrt = nullptr;
    size_t gesperrt_laenge = 0;
    // Each step: where the block may grow in place, and where the page after it is taken first.
    struct Schritt {
        size_t neu;
        bool sperren;
    };
    const Schritt schritte[] = {{(3u << 20) + 100, false}, {7u << 20, true}, {(7u << 20) + 10, false}, {9u << 20, true},
                                {(1u << 20) + 3, false}};
    for (const Schritt& s : schritte) {
        W32_Memory_Block info{};
        ASSERT_EQ(W32_Memory_H_Info(p, &info), 1);
        auto* kopf = p - sizeof(W32_Memory_Block);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(kopf) % GROSSE_SEITE, 0u) << groesse;
        EXPECT_EQ(info.allocated_size % GROSSE_SEITE, 0u) << groesse;
        if (s.sperren) {
            if (gesperrt) munmap(gesperrt, gesperrt_laenge);
            gesperrt_laenge = 4096;
            gesperrt = mmap(kopf + info.allocated_size, gesperrt_laenge, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE,
                            -1, 0);
            ASSERT_EQ(gesperrt, static_cast<void*>(kopf + info.allocated_size));
        }
        auto* q = static_cast<unsigned char*>(W32_Memory_H_Neue_Groesse(p, s.neu));
        ASSERT_NE(q, nullptr) << s.neu;
        if (s.sperren) {
            EXPECT_NE(q, p) << s.neu;
            // The old pages are gone: the room can be mapped anew.
            void* frei = mmap(kopf, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
            EXPECT_EQ(frei, static_cast<void*>(kopf)) << s.neu;
            if (frei != MAP_FAILED) munmap(frei, 4096);
        }
        const size_t bleibt = std::min(groesse, s.neu);
        size_t falsch = 0;
        for (size_t i = 0; i < bleibt; ++i) falsch += q[i] != muster(i);
        EXPECT_EQ(falsch, 0u) << groesse << " -> " << s.neu;
        for (size_t i = bleibt; i < s.neu; ++i) q[i] = muster(i);
        EXPECT_EQ(W32_Memory_H_Groesse(q), s.neu);
        EXPECT_EQ(W32_Memory_H_Check(q), 1);
        p = q;
        groesse = s.neu;
    }
    if (gesperrt) munmap(gesperrt, gesperrt_laenge);
    EXPECT_EQ(W32_Memory_H_Free(p), nullptr);
    EXPECT_TRUE(Box_Capture::boxes().empty());
}

TEST(W32Memory, HOverrunAndWrongPointersAreRefused)
{
    Box_Capture cap;
    int before = h_count();
    auto* p = static_cast<unsigned char*>(W32_Memory_H_Alloc(16, OWNER));
    ASSERT_NE(p, nullptr);
    p[16] = 0;  // one byte past the data hits the trailing guard
    EXPECT_EQ(W32_Memory_H_Check(p), 0);
    EXPECT_EQ(W32_Memory_H_Free(p), p);
    ASSERT_GE(Box_Capture::boxes().size(), 2u);
    EXPECT_EQ(Box_Capture::boxes().back().caption, "Error:");
    EXPECT_EQ(Box_Capture::boxes().back().text, "Error: W32_Memory_H_Free wrong ptr");

    p[16] = 0xFA;  // repair the guard: the block is still allocated and listed
    EXPECT_EQ(h_count(), before + 1);
    EXPECT_EQ(W32_Memory_H_Free(p), nullptr);
    EXPECT_EQ(h_count(), before);

    int on_stack[32] = {};
    Box_Capture::boxes().clear();
    EXPECT_EQ(W32_Memory_H_Free(&on_stack[20]), &on_stack[20]);
    void* q = W32_Memory_H_Alloc(64, OWNER);
    EXPECT_EQ(W32_Memory_H_Free(static_cast<char*>(q) + 16), static_cast<char*>(q) + 16);
    EXPECT_EQ(W32_Memory_V_Free(q), q);  // an H block is not a V block
    ASSERT_EQ(Box_Capture::boxes().size(), 3u);
    EXPECT_EQ(Box_Capture::boxes()[2].text, "Error: W32_Memory_V_Free wrong ptr");
    EXPECT_EQ(W32_Memory_H_Free(q), nullptr);
}

TEST(W32Memory, VBlocksSizesProtectionAndUnlinking)
{
    Box_Capture cap;
    struct Case {
        size_t size;
        uint64_t allocated;
    };
    for (Case k : {Case{1, 4096}, Case{4096, 8192}, Case{4096 - W32_MEMORY_OVERHEAD, 8192},
                   Case{4095 - W32_MEMORY_OVERHEAD, 4096}, Case{100000, 102400}}) {
        void* v = W32_Memory_V_Alloc(k.size, 0, OWNER);
        ASSERT_NE(v, nullptr);
        W32_Memory_Block info{};
        ASSERT_EQ(W32_Memory_V_Info(v, &info), 1);
        EXPECT_EQ(info.allocated_size, k.allocated) << k.size;
        EXPECT_EQ(info.kind, W32_MEMORY_KIND_V);
        EXPECT_EQ(info.protection, W32_MEMORY_PROT_RW);
        EXPECT_EQ(W32_Memory_V_Free(v), nullptr);
    }
    EXPECT_EQ(W32_Memory_V_Alloc(0, 0, OWNER), nullptr);
    int base_count = 0;
    size_t base_bytes = 0;
    W32_Memory_V_Statistik(&base_count, &base_bytes);

    // Flags 6 means no access: 2 wins over 4. The header stays readable for the V functions.
    auto* a = static_cast<unsigned char*>(W32_Memory_V_Alloc_Fill(3 * 4096, 6, OWNER, 0x11));
    auto* b = static_cast<unsigned char*>(W32_Memory_V_Alloc(100, W32_MEMORY_FLAG_READONLY, OWNER));
    auto* c = static_cast<unsigned char*>(W32_Memory_V_Alloc(100, 0, OWNER));
    ASSERT_TRUE(a && b && c);
    W32_Memory_Block info{};
    ASSERT_EQ(W32_Memory_V_Info(a, &info), 1);
    EXPECT_EQ(info.protection, W32_MEMORY_PROT_NONE);
    ASSERT_EQ(W32_Memory_V_Info(b, &info), 1);
    EXPECT_EQ(info.protection, W32_MEMORY_PROT_RO);
    EXPECT_EQ(W32_Memory_V_Check(a), 1);
    EXPECT_EQ(W32_Memory_V_Check(nullptr), 1);
    EXPECT_EQ(W32_Memory_V_Info(nullptr, &info), 0);
    EXPECT_TRUE(Box_Capture::boxes().empty());

    EXPECT_EQ(W32_Memory_V_Free(a), a);
    ASSERT_EQ(Box_Capture::boxes().size(), 1u);
    EXPECT_EQ(Box_Capture::boxes()[0].text, "Error: W32_Memory_V_Free NO_ACCES ptr");

    EXPECT_NE(W32_Memory_V_Flag(a, 0), 0);
    EXPECT_EQ(a[3 * 4096 - 1], 0x11);  // filled before the protection was applied
    a[0] = 7;

    int count = 0;
    size_t bytes = 0;
    W32_Memory_V_Statistik(&count, &bytes);
    EXPECT_EQ(count, base_count + 3);
    EXPECT_EQ(bytes, base_bytes + 3u * 4096 + 200);

    // Free the middle one, then the newest, then the oldest.
    EXPECT_EQ(W32_Memory_V_Flag(b, 0), 1);
    EXPECT_EQ(W32_Memory_V_Free(b), nullptr);
    EXPECT_EQ(W32_Memory_V_Check_All(), 1);
    EXPECT_EQ(W32_Memory_V_Free(c), nullptr);
    EXPECT_EQ(W32_Memory_V_Free(a), nullptr);
    W32_Memory_V_Statistik(&count, &bytes);
    EXPECT_EQ(count, base_count);
    EXPECT_EQ(bytes, base_bytes);
}

TEST(W32Memory, VOverrunIsFoundEvenOnAnInaccessiblePage)
{
    Box_Capture cap;
    // The data fills the first page exactly: the trailing guard lies on the next page.
    size_t size = 4096 - sizeof(W32_Memory_Block);
    auto* v = static_cast<unsigned char*>(W32_Memory_V_Alloc(size, 0, OWNER));
    ASSERT_NE(v, nullptr);
    v[size] = 0;
    EXPECT_EQ(W32_Memory_V_Flag(v, W32_MEMORY_FLAG_NOACCESS), 0);
    EXPECT_EQ(W32_Memory_V_Check(v), 0);
    EXPECT_EQ(Box_Capture::boxes().back().text, "Error: W32_Memory_V_Check wrong ptr");
    v[size] = 0xFA;
    EXPECT_EQ(W32_Memory_V_Flag(v, W32_MEMORY_FLAG_NOACCESS), 1);
    EXPECT_EQ(W32_Memory_V_Check(v), 1);  // validating an inaccessible block must not fault
    EXPECT_EQ(W32_Memory_V_Flag(v, 0), 1);
    EXPECT_EQ(W32_Memory_V_Free(v), nullptr);
}

TEST(W32Memory, AZeroFilledVBlockReadsZeroAndLeavesItsPagesUntouched)
{
    // The players' arrays of a loaded game are such blocks, megabytes at each load.
    constexpr size_t SEITE = 4096, SEITEN = 64;
    const size_t size = SEITEN * SEITE;
    auto* v = static_cast<unsigned char*>(W32_Memory_V_Alloc_Fill(size, 0, OWNER, 0));
    ASSERT_NE(v, nullptr);
    // The header and the trailer lie on the first and the last page; between them the
    // system's fresh zero pages must still be unmapped in.
    auto* erste = reinterpret_cast<unsigned char*>(reinterpret_cast<uintptr_t>(v) / SEITE * SEITE + SEITE);
    const size_t zwischen = SEITEN - 2;
    unsigned char da[SEITEN] = {};
    ASSERT_EQ(mincore(erste, zwischen * SEITE, da), 0);
    EXPECT_EQ(std::count_if(da, da + zwischen, [](unsigned char b) { return (b & 1) != 0; }), 0);
    EXPECT_TRUE(std::all_of(v, v + size, [](unsigned char b) { return b == 0; }));
    EXPECT_EQ(W32_Memory_V_Free(v), nullptr);
}

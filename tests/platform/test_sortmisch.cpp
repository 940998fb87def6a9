#include "box_capture.h"
#include "platform/io.h"
#include "platform/sortmisch.h"
#include "platform/sortmisch_test.h"

#include "temp_ordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Puts a known table in place the way the game does: by loading a save block.
struct Table {
    std::unique_ptr<SortMisch_Block> block = std::make_unique<SortMisch_Block>();
    Table(int cursor, int saved, int reference)
    {
        block->cursor = cursor;
        block->saved_cursor = saved;
        block->reference_cursor = reference;
        for (int i = 0; i < SORTMISCH_ANZAHL; ++i) block->table[i] = (i * 7919 + 13) % 32768;
    }
    int load() const
    {
        Temp_Ordner ordner;
        std::string path = ordner.path("block.bin");
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(block.get(), sizeof *block, 1, f);
        std::fclose(f);
        f = IO_Open_Read(path.c_str());
        // A table of the test's own values, not one the game fills.
        SortMisch_Test_Jede_Tabelle(true);
        int ok = SortMisch_Laden(f);
        SortMisch_Test_Jede_Tabelle(false);
        IO_Close(f);
        std::remove(path.c_str());
        return ok;
    }
};

std::vector<unsigned char> saved_block()
{
    Temp_Ordner ordner;
    std::string path = ordner.path("saved.bin");
    FILE* f = IO_Open_Write(path.c_str());
    EXPECT_EQ(SortMisch_Speichern(f), 1);
    IO_Close(f);
    std::vector<unsigned char> bytes(sizeof(SortMisch_Block) + 1);
    f = std::fopen(path.c_str(), "rb");
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    std::remove(path.c_str());
    return bytes;
}

} // namespace

TEST(SortMisch, DrawsFollowTheCursorThroughTheTable)
{
    Table t(10, 0, 0);
    t.block->table[11] = 1000;
    t.block->table[12] = 999;
    t.block->table[14] = 32767;
    t.block->table[5999] = 4;
    t.block->table[0] = 17;
    ASSERT_EQ(t.load(), 1);

    EXPECT_EQ(SortMisch_Zufall(3, 9), 3 + 1000 % 7);
    EXPECT_EQ(SortMisch_Zufall(5, 5), 5); // still consumes a value
    EXPECT_EQ(SortMisch_Get_Index(), 12);
    EXPECT_EQ(SortMisch_Zufall(7, 3), 7);
    EXPECT_EQ(SortMisch_Get_Index(), 13);
    EXPECT_EQ(SortMisch_Zufall(-5, 5), -5 + 32767 % 11);

    SortMisch_Set_Index(5998, 0);
    EXPECT_EQ(SortMisch_Zufall(0, 100), 4);
    EXPECT_EQ(SortMisch_Zufall(0, 100), 17); // 5999 wraps to 0
    EXPECT_EQ(SortMisch_Get_Index(), 0);

    struct Index {
        int n, want;
    };
    for (Index c : {Index{-6001, 1}, Index{6000, 0}, Index{5999, 5999}, Index{-7, 7}, Index{18001, 1}}) {
        SortMisch_Set_Index(c.n, 0);
        EXPECT_EQ(SortMisch_Get_Index(), c.want) << c.n;
    }
    SortMisch_Set_Index(10, 0);
    SortMisch_Set_Index(12345, 1); // drawn: the value at 11 decides
    EXPECT_EQ(SortMisch_Get_Index(), 1000);
}

TEST(SortMisch, AReaderGivesTheDrawsAndTheCursorOfAsManyCalls)
{
    Table t(5990, 0, 0);
    ASSERT_EQ(t.load(), 1);
    // Across the end of the table, with draws passed over on both sides of it.
    struct Schritt {
        int a, b, weiter;
    };
    const Schritt folge[] = {{-10, 10, 0}, {-15, 15, 3}, {0, 100, 0}, {5, 5, 5}, {-10, 10, 6000 + 2}, {1, 16, 0}, {0, 9999, 0}};
    std::vector<int> einzeln, gelesen;
    for (const Schritt& s : folge) {
        einzeln.push_back(SortMisch_Zufall(s.a, s.b));
        for (int i = 0; i < s.weiter; ++i) SortMisch_Zufall(0, 1);
    }
    const int cursor_einzeln = SortMisch_Get_Index();
    SortMisch_Set_Index(5990, 0);
    SortMisch_Leser z;
    for (const Schritt& s : folge) {
        gelesen.push_back(z.zufall(s.a, s.b));
        z.weiter(s.weiter);
    }
    EXPECT_EQ(gelesen, einzeln);
    EXPECT_EQ(z.cursor, cursor_einzeln);
    EXPECT_EQ(SortMisch_Get_Index(), 5990) << "the game's cursor moves only when it is handed back";
}

// The pair differences are the draws of the comparisons they stand for, from any cursor
// (across the table's end too) and for every spread, also when more spreads are asked for
// than are kept at once; and they follow the table when it is loaded, filled or set anew.
TEST(SortMisch, PairDifferencesAreTheDrawsOfTheirComparisonsAndFollowTheTable)
{
    auto pruefen = [](const char* tabelle) {
        SCOPED_TRACE(tabelle);
        // Asked again while kept, then put out by others and worked out again.
        for (const int s : {10, 15, 10, 15, 0, 1, 63, 10}) {
            const int8_t* d = SortMisch_Paar_Differenzen(s);
            ASSERT_NE(d, nullptr);
            for (const int start : {0, 17, 5990, 5999}) {
                SortMisch_Set_Index(start, 0);
                for (int i = 0; i < SORTMISCH_PAAR_UEBERHANG / 2; ++i) {
                    const int links = SortMisch_Zufall(-s, s);
                    const int rechts = SortMisch_Zufall(-s, s);
                    ASSERT_EQ(d[start + 2 * i], links - rechts) << "spread " << s << ", cursor " << start << " + " << 2 * i;
                }
            }
        }
    };
    Table t(0, 0, 0);
    ASSERT_EQ(t.load(), 1);
    pruefen("loaded");
    for (int32_t& v : t.block->table) v = (v * 31 + 7) % 32768;
    ASSERT_EQ(t.load(), 1);
    pruefen("another one loaded");
    SortMisch_Neu_Fuellen();
    pruefen("filled");
    SortMisch_Test_Konstant(12345);
    pruefen("constant");
    EXPECT_EQ(SortMisch_Paar_Differenzen(-1), nullptr);
    EXPECT_EQ(SortMisch_Paar_Differenzen(64), nullptr);
}

TEST(SortMisch, RndRules)
{
    Table t(100, 0, 0);
    auto& v = t.block->table;
    v[101] = 25;                                 // Rnd(-10, 10): one draw over 0..20
    v[102] = 10, v[103] = 0, v[104] = 77, v[105] = 202; // Rnd(550, 10599): a miss, then a hit
    v[106] = 42, v[107] = 31234;                 // Rnd(0, 1000000): low, then high
    ASSERT_EQ(t.load(), 1);

    EXPECT_EQ(Rnd(-10, 10), -10 + 25 % 21);
    EXPECT_EQ(SortMisch_Get_Index(), 101);
    // The first attempt gives 10 + 100 * 5 = 510 (below), the second 77 + 100 * (5 + 202 % 101) = 577.
    EXPECT_EQ(Rnd(550, 10599), 577);
    EXPECT_EQ(SortMisch_Get_Index(), 105);
    EXPECT_EQ(Rnd(0, 1000000), 42 + 100 * (31234 % 10001));
    EXPECT_EQ(SortMisch_Get_Index(), 107);

    Box_Capture cap;
    EXPECT_EQ(Rnd(3, 2), 0);
    EXPECT_EQ(SortMisch_Get_Index(), 107);
    EXPECT_TRUE(cap.logged("Rnd: bis (2) < von (3) !"));

    // Over the whole table the results stay inside their ranges.
    struct Range {
        int von, bis;
    };
    for (Range r : {Range{0, 1000000}, Range{-10, 10}, Range{-20000, 5}, Range{12345, 67890}, Range{7, 7}})
        for (int i = 0; i < 3000; ++i) {
            int x = Rnd(r.von, r.bis);
            ASSERT_GE(x, r.von);
            ASSERT_LE(x, r.bis);
        }
}

TEST(SortMisch, RndEndsOnATableThatNeverHits)
{
    Table t(0, 0, 0);
    std::fill(std::begin(t.block->table), std::end(t.block->table), 0);
    ASSERT_EQ(t.load(), 1);
    int x = Rnd(550, 10599); // every attempt gives 500
    EXPECT_GE(x, 550);
    EXPECT_LE(x, 10599);
}

TEST(SortMisch, ReferenceCursorGivesRepeatableDraws)
{
    Table t(300, 0, 4000);
    ASSERT_EQ(t.load(), 1);
    SortMisch_Referenz_An();
    EXPECT_EQ(SortMisch_Get_Index(), 4000);
    SortMisch_Set_Index(17 * 23, 0);
    int a1 = SortMisch_Zufall(0, 1000), a2 = SortMisch_Zufall(0, 1000);
    SortMisch_Referenz_Aus();
    EXPECT_EQ(SortMisch_Get_Index(), 300);
    SortMisch_Zufall(0, 10);
    SortMisch_Zufall(0, 10);
    SortMisch_Referenz_An();
    SortMisch_Set_Index(17 * 23, 0);
    EXPECT_EQ(SortMisch_Zufall(0, 1000), a1);
    EXPECT_EQ(SortMisch_Zufall(0, 1000), a2);
    SortMisch_Referenz_Aus();
    EXPECT_EQ(SortMisch_Get_Index(), 302);
}

TEST(SortMisch, ShufflesDrawOncePerElementInIndexOrder)
{
    Table t(0, 0, 0);
    auto& v = t.block->table;
    v[1] = 2, v[2] = 0, v[3] = 4;
    ASSERT_EQ(t.load(), 1);
    // i = 0 swaps with 2, i = 1 with 0, i = 2 with 4 % 3 = 1.
    int ints[3] = {10, 20, 30};
    SortMisch_Mische_Int(ints, 3);
    EXPECT_EQ(std::vector<int>(ints, ints + 3), (std::vector<int>{20, 10, 30}));

    SortMisch_Set_Index(0, 0);
    int pairs[7] = {1, 2, 3, 4, 5, 6, 99};
    SortMisch_Mische_Paare(pairs, 7);
    EXPECT_EQ(std::vector<int>(pairs, pairs + 7), (std::vector<int>{3, 4, 1, 2, 5, 6, 99}));

    SortMisch_Set_Index(0, 0);
    unsigned char bytes[3] = {1, 2, 3};
    SortMisch_Mische_Byte(bytes, 3);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(bytes[2], 3);

    SortMisch_Set_Index(0, 0);
    int16_t shorts[3] = {1, 2, 3};
    SortMisch_Mische_Short(shorts, 3);
    EXPECT_EQ(shorts[0], 2);
    EXPECT_EQ(shorts[1], 1);

    SortMisch_Set_Index(50, 0);
    int one = 5;
    SortMisch_Mische_Int(&one, 1);
    EXPECT_EQ(one, 5);
    EXPECT_EQ(SortMisch_Get_Index(), 51);
    SortMisch_Mische_Int(ints, 0);
    SortMisch_Mische_Short(shorts, 0);
    SortMisch_Mische_Paare(pairs, 1);
    EXPECT_EQ(SortMisch_Get_Index(), 51);

    int x = 1, y = 2;
    SortMisch_Tausche_4(&x, &y);
    EXPECT_EQ(x, 2);
    char p[5] = "abcd", q[5] = "wxyz";
    SortMisch_Tausche_Block(p, q, 4);
    EXPECT_STREQ(p, "wxyz");
    EXPECT_STREQ(q, "abcd");
}

TEST(SortMisch, SortMovesItemsWithKeysAndKeepsTheQuicksortOrderOfEqualKeys)
{
    int keys[3] = {3, 1, 2}, items[3] = {30, 10, 20};
    SortMisch_Sortiere(items, keys, 3, 0);
    EXPECT_EQ(std::vector<int>(keys, keys + 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(std::vector<int>(items, items + 3), (std::vector<int>{10, 20, 30}));
    SortMisch_Sortiere(items, keys, 3, 1);
    EXPECT_EQ(std::vector<int>(keys, keys + 3), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(std::vector<int>(items, items + 3), (std::vector<int>{30, 20, 10}));

    // Equal keys end where the middle-pivot partition puts them (worked through by hand);
    // a stable sort would give 1, 3, 0, 2, 4.
    int ek[5] = {2, 1, 2, 1, 2}, ei[5] = {0, 1, 2, 3, 4};
    SortMisch_Sortiere(ei, ek, 5, 0);
    EXPECT_EQ(std::vector<int>(ek, ek + 5), (std::vector<int>{1, 1, 2, 2, 2}));
    EXPECT_EQ(std::vector<int>(ei, ei + 5), (std::vector<int>{3, 1, 4, 0, 2}));

    uint32_t uk[3] = {0x80000000u, 1, 5};
    int ui[3] = {0, 1, 2};
    SortMisch_Sortiere_Unsigned(ui, uk, 3, 0);
    EXPECT_EQ(std::vector<int>(ui, ui + 3), (std::vector<int>{1, 2, 0}));
    int sk[3] = {static_cast<int>(0x80000000u), 1, 5}, si[3] = {0, 1, 2};
    SortMisch_Sortiere(si, sk, 3, 0);
    EXPECT_EQ(std::vector<int>(si, si + 3), (std::vector<int>{0, 1, 2}));

    // Larger inputs with many duplicates: sorted keys, and every item still beside its key.
    std::mt19937 rng(7);
    for (int n : {2, 17, 1000, 1700}) {
        for (int descending = 0; descending < 2; ++descending) {
            std::vector<int> k(n), it(n);
            for (int i = 0; i < n; ++i) k[i] = static_cast<int>(rng() % 9) - 4, it[i] = i;
            std::vector<int> original = k;
            SortMisch_Sortiere(it.data(), k.data(), n, descending);
            if (descending)
                EXPECT_TRUE(std::is_sorted(k.rbegin(), k.rend())) << n;
            else
                EXPECT_TRUE(std::is_sorted(k.begin(), k.end())) << n;
            std::vector<int> seen(n, 0);
            for (int i = 0; i < n; ++i) {
                ASSERT_EQ(original[it[i]], k[i]);
                ++seen[it[i]];
            }
            EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), n);
        }
    }
    SortMisch_Sortiere(ei, ek, 1, 0);
    SortMisch_Sortiere(ei, ek, 0, 0);
}

// Among equal keys the sort's first item is not simply the earliest one: the first item
// must be the very one the whole sort puts first, for few and many distinct keys.
TEST(SortMisch, TheFirstItemIsTheOneTheSortPutsFirst)
{
    std::mt19937 rng(11);
    int frueheste_nicht_erste = 0;
    for (int n : {1, 2, 3, 5, 26, 333, 1700})
        for (int spanne : {1, 3, 40, 1 << 20})
            for (int descending = 0; descending < 2; ++descending)
                for (int runde = 0; runde < 4; ++runde) {
                    std::vector<int> k(n), it(n);
                    for (int i = 0; i < n; ++i) k[i] = static_cast<int>(rng() % spanne) - spanne / 2, it[i] = 1000 + i;
                    std::vector<int> k_sort = k, it_sort = it;
                    SortMisch_Sortiere(it_sort.data(), k_sort.data(), n, descending);
                    const auto beste = descending ? std::max_element(k.begin(), k.end()) : std::min_element(k.begin(), k.end());
                    if (it_sort[0] != it[beste - k.begin()]) ++frueheste_nicht_erste;
                    EXPECT_EQ(SortMisch_Erstes(it.data(), k.data(), n, descending), it_sort[0])
                        << n << " " << spanne << " " << descending;
                }
    // The table holds cases where the earliest best key is not the one put first.
    EXPECT_GT(frueheste_nicht_erste, 0);
    int leer = 0;
    EXPECT_EQ(SortMisch_Erstes(&leer, &leer, 0, 0), -1);
}

TEST(SortMisch, SaveBlockLayoutAndContinuation)
{
    Table t(1234, 1234, 4321);
    ASSERT_EQ(t.load(), 1);
    std::vector<unsigned char> bytes = saved_block();
    ASSERT_EQ(bytes.size(), 24012u);
    EXPECT_EQ(std::memcmp(bytes.data(), t.block.get(), bytes.size()), 0);
    int32_t first;
    std::memcpy(&first, bytes.data() + 4, 4);
    EXPECT_EQ(first, 13);

    // A loaded save continues with exactly the draws the saving game would have made.
    SortMisch_Zufall(0, 99);
    Temp_Ordner ordner;
    std::string path = ordner.path("cont.bin");
    FILE* f = IO_Open_Write(path.c_str());
    IO_Begin_Write_Scrambled(f);
    SortMisch_Speichern(f);
    IO_End_Write_Scrambled(f);
    IO_Close(f);
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i) expected.push_back(Rnd(0, 1000000));
    for (int i = 0; i < 77; ++i) Rnd(0, 5); // the game goes on elsewhere
    f = IO_Open_Read(path.c_str());
    IO_Begin_Read_Scrambled(f);
    SortMisch_Test_Jede_Tabelle(true); // the test's own table, saved
    const int geladen = SortMisch_Laden(f);
    SortMisch_Test_Jede_Tabelle(false);
    ASSERT_EQ(geladen, 1);
    EXPECT_EQ(IO_End_Read_Scrambled(f), 0);
    IO_Close(f);
    std::remove(path.c_str());
    for (int want : expected) ASSERT_EQ(Rnd(0, 1000000), want);

    // A block whose cursor lies outside the table is refused and changes nothing.
    int before = SortMisch_Get_Index();
    for (int bad : {6000, -1}) {
        Table broken(bad, 0, 0);
        EXPECT_EQ(broken.load(), 0);
        Table broken2(0, 0, bad);
        EXPECT_EQ(broken2.load(), 0);
    }
    EXPECT_EQ(SortMisch_Get_Index(), before);
}

// Two games that made the same draws save the same block, however often and when
// each asked for reference draws in between: the cursor such a pair put aside and gave
// back is spent. Only while a pair is open does the block hold it.
TEST(SortMisch, ReferenceDrawsLeaveNoTraceInTheSaveBlock)
{
    Table t(300, 77, 4000);
    ASSERT_EQ(t.load(), 1);
    SortMisch_Zufall(0, 10);
    const std::vector<unsigned char> ohne = saved_block();
    Table(300, 77, 4000).load();
    SortMisch_Referenz_An();
    SortMisch_Set_Index(12 * 31, 0);
    SortMisch_Zufall(0, 1000);
    SortMisch_Referenz_Aus();
    SortMisch_Zufall(0, 10);
    EXPECT_EQ(saved_block(), ohne);

    SortMisch_Referenz_An();
    const std::vector<unsigned char> offen = saved_block();
    SortMisch_Referenz_Aus();
    int32_t gemerkt = 0, cursor = 0;
    std::memcpy(&cursor, offen.data(), 4);
    std::memcpy(&gemerkt, offen.data() + 24004, 4);
    EXPECT_EQ(cursor, 4000);
    EXPECT_EQ(gemerkt, 301);
}

TEST(SortMisch, RefillGivesFifteenBitValuesAndSetsTheReference)
{
    SortMisch_Set_Index(777, 0);
    SortMisch_Neu_Fuellen();
    EXPECT_EQ(SortMisch_Get_Index(), 777);
    std::vector<unsigned char> bytes = saved_block();
    ASSERT_EQ(bytes.size(), 24012u);
    SortMisch_Block b;
    std::memcpy(&b, bytes.data(), sizeof b);
    EXPECT_EQ(b.reference_cursor, 777);
    EXPECT_EQ(b.saved_cursor, 777);
    int distinct = 0;
    for (int i = 0; i < SORTMISCH_ANZAHL; ++i) {
        ASSERT_GE(b.table[i], 0);
        ASSERT_LE(b.table[i], 32767);
        distinct += i > 0 && b.table[i] != b.table[i - 1];
    }
    EXPECT_GT(distinct, 5000);
}

// A block is taken only with a table the game can have filled, from whatever seed: a
// constant table (every draw the same, so a loop drawing until two draws differ never
// ends), values outside 0..32767, or one value changed are refused and leave the state
// as it was.
TEST(SortMisch, TakesOnlyTablesTheGameFills)
{
    const char* saat_vorher = std::getenv("TESSAROL_SEED");
    const std::string vorher = saat_vorher ? saat_vorher : "";
    auto block_mit = [](const char* saat) {
        ::setenv("TESSAROL_SEED", saat, 1);
        SortMisch_Init();
        auto b = std::make_unique<SortMisch_Block>();
        SortMisch_Block_Holen(b.get());
        return b;
    };
    for (const char* saat : {"0", "1", "4711", "4294967295", "2147483648"}) {
        SCOPED_TRACE(saat);
        auto b = block_mit(saat);
        b->cursor = 77;
        SortMisch_Init();
        ASSERT_EQ(SortMisch_Block_Setzen(*b), 1);
        EXPECT_EQ(SortMisch_Get_Index(), 77);
    }

    auto gut = block_mit("815");
    gut->cursor = 4321;
    ASSERT_EQ(SortMisch_Block_Setzen(*gut), 1);
    auto falsch = std::make_unique<SortMisch_Block>(*gut);
    auto pruefen = [&](const char* was) {
        SCOPED_TRACE(was);
        falsch->cursor = 10;
        EXPECT_EQ(SortMisch_Block_Setzen(*falsch), 0);
        EXPECT_EQ(SortMisch_Get_Index(), 4321);
        EXPECT_EQ(std::memcmp(SortMisch_Tabelle(), gut->table, sizeof gut->table), 0);
        *falsch = *gut;
    };
    for (int32_t wert : {34, 1000, 0}) {
        for (int32_t& t : falsch->table) t = wert;
        pruefen("constant");
    }
    falsch->table[5999] ^= 1;
    pruefen("last value changed");
    falsch->table[0] = (falsch->table[0] + 1) & 0x7FFF;
    pruefen("first value changed");
    falsch->table[3000] += 32768;
    pruefen("value above 32767");
    falsch->table[17] = -falsch->table[17] - 1;
    pruefen("negative value");

    // Through the stream, as a save game's block.
    Table konstant(0, 0, 0);
    for (int32_t& t : konstant.block->table) t = 34;
    Temp_Ordner ordner;
    const std::string path = ordner.path("konstant.bin");
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(konstant.block.get(), sizeof *konstant.block, 1, f);
    std::fclose(f);
    f = IO_Open_Read(path.c_str());
    EXPECT_EQ(SortMisch_Laden(f), 0);
    IO_Close(f);
    EXPECT_EQ(SortMisch_Get_Index(), 4321);

    if (saat_vorher)
        ::setenv("TESSAROL_SEED", vorher.c_str(), 1);
    else
        ::unsetenv("TESSAROL_SEED");
    SortMisch_Init();
}

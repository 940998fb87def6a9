/*
 * Tests the doubly linked lists whose heads stand in the registry Listen_Verwaltung: inserting,
 * deleting, taking out, searching, copying, change counts and saved blocks. The fixture clears the
 * registry and sets up two heads, a and b; a test builds lists on them, calls the Liste functions
 * and compares order, links, return values and saved bytes. The registry, the cursor, the quit
 * status and the global change count are shared state, so the order of calls within a test
 * matters. Heads that a test declares locally must leave the registry before the test returns,
 * because the cleanup runs after they are gone.
 */
#include "box_capture.h"
#include "os/os_text.h"
#include "platform/app.h"
#include "platform/io.h"
#include "platform/io_test.h"
#include "platform/liste.h"
#include "platform/liste_test.h"
#include "platform/w32_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Every test starts from an empty registry and ends without leaking elements. Heads that
// other tests of the program registered for good (the modules' own lists, once a test has
// set the game up) are put aside meanwhile and stand in their slots again afterwards.
class Liste : public ::testing::Test {
protected:
    Liste_Element a{}, b{};
    Box_Capture cap;
    // Copy of the whole registry, empty slots included, so that each head returns to its old
    // index.
    std::vector<Liste_Element*> beiseite;
    void SetUp() override
    {
        W32_Win_Quit_Status = 0;
        // The copy must come before the fill, and the fill before Liste_Init, so that a and b find
        // free slots and the overflow test can count on exactly LISTEN_ANZAHL - 2 more.
        beiseite.assign(std::begin(Listen_Verwaltung), std::end(Listen_Verwaltung));
        std::fill(std::begin(Listen_Verwaltung), std::end(Listen_Verwaltung), nullptr);
        Liste_Init(&a);
        Liste_Init(&b);
    }
    void TearDown() override
    {
        // Liste_Delete_All frees the elements and also gives up the head's slot.
        for (auto& slot : Listen_Verwaltung)
            if (slot) Liste_Delete_All(slot);
        // Has to follow the loop above; the other way round the loop would delete the lists that
        // were put aside.
        std::copy(beiseite.begin(), beiseite.end(), std::begin(Listen_Verwaltung));
        W32_Win_Quit_Status = 0;
    }
    // Starts at head->next because the head itself holds no data. It follows next alone, so tests
    // that care about prev check it separately.
    static std::vector<int> keys(Liste_Element* head)
    {
        std::vector<int> k;
        for (Liste_Element* e = head->next; e; e = e->next) k.push_back(e->key);
        return k;
    }
    // Reads up to a closing zero, so it suits elements made by add, not ones inserted without a
    // terminator.
    static std::string text(Liste_Element* e) { return std::string(static_cast<const char*>(e->data)); }
    // Counts the closing zero as data: "eins" is passed with length 5. A null `after` puts the
    // element first.
    Liste_Element* add(Liste_Element* head, Liste_Element* after, const char* s, int key)
    {
        return Liste_Insert(head, after, s, static_cast<int>(std::strlen(s)) + 1, key);
    }
};

std::vector<unsigned char> bytes(std::initializer_list<std::vector<unsigned char>> parts)
{
    std::vector<unsigned char> r;
    for (auto& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}
// Lowest byte first, as the numbers stand in a saved block: 26 becomes 1A 00 00 00.
std::vector<unsigned char> u32(uint32_t v)
{
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 24)};
}

} // namespace

TEST_F(Liste, InsertPlacesElementsAndRefusesForeignPoints)
{
    Liste_Element* e1 = add(&a, nullptr, "eins", 1);
    Liste_Element* e3 = add(&a, e1, "drei", 3);
    Liste_Element* e0 = add(&a, nullptr, "null", 0); // after NULL: first
    ASSERT_TRUE(e1 && e3 && e0);
    add(&a, e3, "vier", 4);                            // after the last: appended
    EXPECT_EQ(keys(&a), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(e0->prev, &a);
    // total_size counts 24 bytes for the node plus the data, here four letters and the zero. The
    // distance from node to data in memory is sizeof(Liste_Element), checked further down.
    EXPECT_EQ(e1->total_size, 24 + 5);
    EXPECT_EQ(text(e3), "drei");

    // An insertion point must belong to the list of the given head; this one is in b, so a refuses
    // it.
    Liste_Element* other = add(&b, nullptr, "fremd", 9);
    EXPECT_EQ(Liste_Insert(&a, other, "x", 2, 5), nullptr);
    // Zeroed but never registered. A head is recognised by its registry slot, not by its contents.
    Liste_Element stray{};
    EXPECT_EQ(Liste_Insert(&stray, nullptr, "x", 2, 5), nullptr);
    EXPECT_EQ(Liste_Lookup(&stray), -1);
    EXPECT_EQ(Liste_Lookup(nullptr), -1);

    // Without data an element still gets one zero byte, hence 24 + 1 = 25.
    Liste_Element* empty = Liste_Insert(&a, nullptr, nullptr, 0, 7);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->total_size, 25);
    EXPECT_EQ(static_cast<unsigned char*>(empty->data)[0], 0);
    EXPECT_EQ(empty->data, reinterpret_cast<unsigned char*>(empty) + sizeof(Liste_Element));
    // Length 0 with a data pointer means one byte as well, but it is taken from the source: 'Z'.
    Liste_Element* one = Liste_Insert(&a, nullptr, "Zehn", 0, 8);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->total_size, 25);
    EXPECT_EQ(static_cast<char*>(one->data)[0], 'Z');
    EXPECT_EQ(Liste_Insert(&a, nullptr, "x", -1, 8), nullptr);
}

// An uncleared element holds what its memory held (here a pattern) until its caller writes
// the data; from then on it is the element Liste_Insert makes: place, node, saved block.
TEST_F(Liste, AnUnclearedElementIsAnInsertedOneOnceItsDataIsWritten)
{
    // Switches the pattern off in its destructor, so that it is also reset when an ASSERT leaves
    // the test early.
    struct Zurueck {
        ~Zurueck() { Liste_Ungeloescht_Muster(-1); }
    } zurueck;
    Liste_Ungeloescht_Muster(0xA5);
    Liste_Element* e1 = add(&a, nullptr, "eins", 1);
    Liste_Element* u = Liste_Insert_Ungeloescht(&a, e1, 5, 2);
    // List b is the yardstick: same keys and same data as a, made by plain inserts.
    Liste_Element* v = add(&b, add(&b, nullptr, "eins", 1), "zwei", 2);
    ASSERT_TRUE(u && v);
    // Index 4 is the last of the five requested bytes; the pattern still there shows that the
    // insert did not clear the block.
    EXPECT_EQ(static_cast<unsigned char*>(u->data)[4], 0xA5);
    EXPECT_EQ(u->data, reinterpret_cast<unsigned char*>(u) + sizeof(Liste_Element));
    std::memcpy(u->data, "zwei", 5);
    EXPECT_EQ(keys(&a), (std::vector<int>{1, 2}));
    EXPECT_EQ(u->prev, e1);
    void* block_a = nullptr;
    void* block_b = nullptr;
    // Key -1 saves all elements. The two blocks can be equal although the nodes lie at different
    // addresses, because the saved node holds 0 or 1 in place of its pointers.
    const int size = Liste_Save_Mem(&block_a, &a, -1);
    ASSERT_EQ(Liste_Save_Mem(&block_b, &b, -1), size);
    EXPECT_EQ(std::memcmp(block_a, block_b, static_cast<size_t>(size)), 0);
    W32_Memory_H_Free(block_a);
    W32_Memory_H_Free(block_b);

    // The same refusals as for Liste_Insert: a point from another list, an unregistered head, a
    // negative length. None of them may alter the list.
    EXPECT_EQ(Liste_Insert_Ungeloescht(&a, v, 5, 3), nullptr);
    Liste_Element stray{};
    EXPECT_EQ(Liste_Insert_Ungeloescht(&stray, nullptr, 5, 3), nullptr);
    EXPECT_EQ(Liste_Insert_Ungeloescht(&a, nullptr, -1, 3), nullptr);
    EXPECT_EQ(keys(&a), (std::vector<int>{1, 2}));
}

// Each list has a count of its own: every kind of change of list a moves a's count and
// leaves b's as it was, and the other way round. A count read through the caller's note of
// the slot is the one read without it, also once another list has taken that slot.
TEST_F(Liste, EveryChangeOfAListMovesItsOwnCountOnly)
{
    add(&a, nullptr, "x", 1);
    // Gives the "copy in" step something to copy.
    add(&b, nullptr, "y", 2);
    Liste_Element verschoben{};
    Liste_Element* kopf = &a; // where list a's head is now
    Liste_Element* draussen = nullptr;
    void* block = nullptr;
    struct Fall {
        const char* name;
        std::function<void()> tun;
    };
    // The steps run in this order and build on each other: "insert" makes key 3, which "delete"
    // looks up; "uncleared insert" makes key 4, which "take out" removes and "put back" returns as
    // key 5. After "move head" the remaining steps work on verschoben, since the lambdas hold kopf
    // by reference.
    const Fall faelle[] = {
        {"insert", [&] { add(kopf, nullptr, "z", 3); }},
        {"uncleared insert", [&] { Liste_Insert_Ungeloescht(kopf, nullptr, 4, 4); }},
        {"delete", [&] { Liste_Delete_Element(kopf, Liste_Find_Key(kopf, 3)); }},
        {"take out", [&] { Liste_Aushaengen(kopf, draussen = Liste_Find_Key(kopf, 4)); }},
        {"put back", [&] { Liste_Einhaengen(kopf, draussen, 5); }},
        {"copy in", [&] { Liste_Copy(kopf, nullptr, &b); }},
        {"load", [&] {
             const int groesse = Liste_Save_Mem(&block, kopf, -1);
             Liste_Load_Mem(block, static_cast<size_t>(groesse), kopf);
             W32_Memory_H_Free(block);
         }},
        {"move head", [&] {
             Liste_Move_Head(kopf, &verschoben);
             kopf = &verschoben;
         }},
        {"set up again", [&] { Liste_Init(kopf); }},
        {"delete all", [&] { Liste_Delete_All(kopf); }},
    };
    // -1 stands for no slot known yet. The notes are kept from step to step, so later reads also
    // start from a slot found earlier.
    int notiz_a = -1, notiz_b = -1;
    for (const Fall& f : faelle) {
        const uint32_t a_vorher = Liste_Stand_Von(kopf, &notiz_a), b_vorher = Liste_Stand_Von(&b, &notiz_b);
        f.tun();
        // After "delete all" kopf has no slot any more; the value read then is the global count,
        // which must differ from the old one too.
        EXPECT_NE(Liste_Stand_Von(kopf, &notiz_a), a_vorher) << f.name;
        EXPECT_EQ(Liste_Stand_Von(kopf, &notiz_a), Liste_Stand_Von(kopf)) << f.name;
        EXPECT_EQ(Liste_Stand_Von(&b, &notiz_b), b_vorher) << f.name;
    }
    EXPECT_EQ(Liste_Stand_Von(kopf), Liste_Stand()) << "a head that is not registered";

    // a again; b changes, a's count stays. Then a's slot goes to another list.
    Liste_Init(&a);
    add(&a, nullptr, "x", 1);
    const uint32_t a_stand = Liste_Stand_Von(&a, &notiz_a);
    // An insert and a delete in b: two changes that a's count must not show.
    Liste_Element* y = add(&b, nullptr, "w", 6);
    Liste_Delete_Element(&b, y);
    EXPECT_EQ(Liste_Stand_Von(&a, &notiz_a), a_stand);
    Liste_Delete_All(&a);
    Liste_Element c{};
    Liste_Init(&c); // takes the slot a had
    // The freed slot is given out again, so a's note now names the slot of c.
    EXPECT_EQ(Liste_Lookup(&c), notiz_a);
    add(&b, nullptr, "v", 7);
    // A noted slot has to be checked against the head. Here it holds c, so the answer must be the
    // one for an unregistered head and not the count of c.
    EXPECT_EQ(Liste_Stand_Von(&a, &notiz_a), Liste_Stand());
    // c is a local variable; its slot would otherwise point to a dead object when TearDown walks
    // the registry.
    Liste_Delete_All(&c);
}

// Covers the refused arguments first, then single elements, then null for the whole list, and last
// the removal of the head itself.
TEST_F(Liste, DeleteHandlesHeadStrayAndWholeList)
{
    Liste_Element* e1 = add(&a, nullptr, "eins", 1);
    Liste_Element* e2 = add(&a, e1, "zwei", 2);
    add(&a, e2, "drei", 3);

    // The head is never deleted and the game does not stop for it: a log line only.
    EXPECT_EQ(Liste_Delete_Element(&a, &a), &a);
    EXPECT_TRUE(cap.logged("Listenkopf nicht l"));
    EXPECT_EQ(W32_Win_Quit_Status, 0);

    Liste_Element* other = add(&b, nullptr, "fremd", 9);
    // A refused element is handed back unchanged and stays in its own list.
    EXPECT_EQ(Liste_Delete_Element(&a, other), other);
    EXPECT_TRUE(cap.logged("element nicht da"));
    EXPECT_EQ(keys(&b), (std::vector<int>{9}));

    // A successful delete returns the previous node, which a caller can use as the next insertion
    // point. For the first element that is the head, as seen below.
    EXPECT_EQ(Liste_Delete_Element(&a, e2), e1);
    EXPECT_EQ(Liste_Cursor_Next(), Liste_Find_Key(&a, 3)); // the cursor stood on the previous element
    EXPECT_EQ(keys(&a), (std::vector<int>{1, 3}));
    EXPECT_EQ(Liste_Delete_Element(&a, e1), &a);

    // Null in place of an element empties the list but keeps the head registered, so the insert
    // below still works.
    EXPECT_EQ(Liste_Delete_Element(&a, nullptr), nullptr);
    EXPECT_EQ(a.next, nullptr);
    EXPECT_GE(Liste_Lookup(&a), 0);
    EXPECT_NE(add(&a, nullptr, "wieder", 5), nullptr);

    // Liste_Delete_All goes further and unregisters the head: the second call returns 0 and later
    // inserts are refused until the head is set up again.
    EXPECT_EQ(Liste_Delete_All(&a), 1);
    EXPECT_EQ(Liste_Lookup(&a), -1);
    EXPECT_EQ(Liste_Delete_All(&a), 0);
    EXPECT_EQ(Liste_Insert(&a, nullptr, "x", 2, 1), nullptr);
    EXPECT_EQ(Liste_Delete_Element(&a, nullptr), nullptr);
    EXPECT_EQ(W32_Win_Quit_Status, 0);
}

// An element taken out keeps its memory and data for the caller; put back, it is the
// list's first element under its new key, as a new one would be.
TEST_F(Liste, TakenOutElementKeepsItsDataAndComesBackFirst)
{
    Liste_Element* e1 = add(&a, nullptr, "eins", 1);
    Liste_Element* e2 = add(&a, e1, "zwei", 2);
    add(&a, e2, "drei", 3);
    Liste_Element* other = add(&b, nullptr, "fremd", 9);

    // Only an element of the list: not the head, not another list's, not none.
    EXPECT_EQ(Liste_Aushaengen(&a, &a), nullptr);
    EXPECT_EQ(Liste_Aushaengen(&a, other), nullptr);
    EXPECT_EQ(Liste_Aushaengen(&a, nullptr), nullptr);
    EXPECT_EQ(keys(&a), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(keys(&b), (std::vector<int>{9}));

    // The global count, read without a head; taking out and putting back must both move it.
    const uint32_t stand = Liste_Stand();
    // Returns the previous node, as deleting does, but e2 stays valid and now belongs to the
    // caller.
    EXPECT_EQ(Liste_Aushaengen(&a, e2), e1);
    EXPECT_NE(Liste_Stand(), stand);
    EXPECT_EQ(keys(&a), (std::vector<int>{1, 3}));
    EXPECT_EQ(Liste_Find_Key(&a, 2), nullptr);
    EXPECT_EQ(text(e2), "zwei");

    // A leftover value that putting the element back has to reset to 0.
    e2->spare = 5;
    const uint32_t draussen = Liste_Stand();
    EXPECT_EQ(Liste_Einhaengen(&a, e2, 7), e2);
    EXPECT_NE(Liste_Stand(), draussen);
    EXPECT_EQ(keys(&a), (std::vector<int>{7, 1, 3}));
    EXPECT_EQ(e2->prev, &a);
    EXPECT_EQ(e1->prev, e2);
    EXPECT_EQ(e2->spare, 0);
    EXPECT_EQ(text(e2), "zwei");
    EXPECT_EQ(Liste_Find_Key(&a, 7), e2);

    // Into an empty list, and refused by a head that is not registered.
    Liste_Element* letztes = Liste_Find_Key(&b, 9);
    // The previous node of an only element is the head, so the list is empty afterwards.
    ASSERT_EQ(Liste_Aushaengen(&b, letztes), &b);
    EXPECT_EQ(b.next, nullptr);
    Liste_Element stray{};
    // The refusal leaves the element with the caller, which is why the next line can still insert
    // it.
    EXPECT_EQ(Liste_Einhaengen(&stray, letztes, 4), nullptr);
    EXPECT_EQ(Liste_Einhaengen(&b, letztes, 4), letztes);
    EXPECT_EQ(keys(&b), (std::vector<int>{4}));
    EXPECT_EQ(letztes->next, nullptr);
    EXPECT_EQ(W32_Win_Quit_Status, 0);
}

// The cursor is a single position shared by all lists. Many calls move it as a side effect, so the
// expectations in the first half depend on the calls before them.
TEST_F(Liste, CursorWalkCountAndFind)
{
    Liste_Element* e1 = add(&a, nullptr, "Bank", 10);
    Liste_Element* e2 = add(&a, e1, "STADION", 20);
    Liste_Element* e3 = add(&a, e2, "bank", 10);
    Liste_Element* other = add(&b, nullptr, "x", 1);

    EXPECT_EQ(Liste_First_Element(&a), e1);
    EXPECT_EQ(Liste_Cursor_Next(), e2);
    // Goes on from the given element and moves the cursor to the result. The cursor now stands on
    // e3, the last element, so the next step gives null.
    EXPECT_EQ(Liste_Next_Element(nullptr, e2), e3);
    EXPECT_EQ(Liste_Cursor_Next(), nullptr);
    EXPECT_EQ(Liste_Cursor_Next(), nullptr);
    EXPECT_EQ(Liste_Next_Element(nullptr, nullptr), nullptr);

    EXPECT_EQ(Liste_Set_Cursor(&a, e2), 1);
    // With null the count covers the elements behind the cursor: one after e2, all three when the
    // cursor stands on the head.
    EXPECT_EQ(Liste_Count(nullptr), 1);
    EXPECT_EQ(Liste_Set_Cursor(&a, &a), 1);
    EXPECT_EQ(Liste_Count(nullptr), 3);
    EXPECT_EQ(Liste_Set_Cursor(&a, other), 0);
    EXPECT_EQ(Liste_Last_Element(nullptr), e3); // a foreign element leaves the cursor on the last node
    // Without a head there is no check of membership, so an element of b is accepted and the
    // cursor changes lists.
    EXPECT_EQ(Liste_Set_Cursor(nullptr, other), 1);
    EXPECT_EQ(Liste_Last_Element(nullptr), other);
    Liste_Element stray{};
    EXPECT_EQ(Liste_Set_Cursor(&stray, e1), 0);

    EXPECT_EQ(Liste_Count(&a), 3);
    EXPECT_EQ(Liste_Last_Element(&a), e3);
    // Also takes an element as its start; the last one is its own answer.
    EXPECT_EQ(Liste_Last_Element(e3), e3);

    // The searches start after the given node and never return it.
    EXPECT_EQ(Liste_Find_Key(&a, 10), e1);
    // Searching on from the previous hit is how a caller visits all elements with the same key.
    EXPECT_EQ(Liste_Find_Key(e1, 10), e3);
    EXPECT_EQ(Liste_Find_Key(e3, 10), nullptr);
    // Names are compared without regard to case but in full length: neither the shorter "Ban" nor
    // the longer "Banken" matches "Bank".
    EXPECT_EQ(Liste_Find_Name(&a, "stadion"), e2);
    EXPECT_EQ(Liste_Find_Name(&a, "BANK"), e1);
    EXPECT_EQ(Liste_Find_Name(e1, "BANK"), e3);
    EXPECT_EQ(Liste_Find_Name(&a, "Ban"), nullptr);
    EXPECT_EQ(Liste_Find_Name(&a, "Banken"), nullptr);
    // Data without a closing zero is read only up to its length.
    Liste_Element* raw = Liste_Insert(&b, other, "Tor", 3, 2);
    EXPECT_EQ(Liste_Find_Name(&b, "tor"), raw);

    EXPECT_EQ(Liste_Get_Element(nullptr, e2), e2);
    EXPECT_TRUE(cap.logged("Liste_Get_Element ist sinnlos..."));
}

TEST_F(Liste, CopyReversesBehindTheGivenElement)
{
    Liste_Element* x = add(&b, nullptr, "X", 100);
    add(&b, x, "Y", 200);
    Liste_Element* p = nullptr;
    // Each insert goes behind the one before it, so list a is 1, 2, 3.
    for (int k = 1; k <= 3; ++k) p = add(&a, p, "el", k);
    // Each copy is placed directly behind x and pushes the earlier copies back: 1, then 2 1, then
    // 3 2 1. Key 200 stays last.
    EXPECT_EQ(Liste_Copy(&b, x, &a), 1);
    EXPECT_EQ(keys(&b), (std::vector<int>{100, 3, 2, 1, 200}));
    EXPECT_EQ(text(Liste_Find_Key(&b, 2)), "el");

    // Into itself behind its own last element: each element once, then it stops.
    Liste_Element* last = Liste_Last_Element(&a);
    // The copies land behind the node where the source ended. The walk must stop at that old last
    // element, or it would go on into its own copies.
    EXPECT_EQ(Liste_Copy(&a, last, &a), 1);
    EXPECT_EQ(keys(&a), (std::vector<int>{1, 2, 3, 3, 2, 1}));

    Liste_Element stray{};
    EXPECT_EQ(Liste_Copy(&stray, nullptr, &a), 0);
    EXPECT_EQ(Liste_Copy(&b, nullptr, &stray), 0);
}

TEST_F(Liste, MemoryBlockIsExactAndLoadsBackInOrder)
{
    // Lengths 2, 1 and 3 without closing zeros give total sizes 26, 25 and 27. The negative and
    // the repeated key show that keys are stored as they are and need not be unique.
    Liste_Element* e1 = Liste_Insert(&a, nullptr, "AB", 2, 7);
    Liste_Element* e2 = Liste_Insert(&a, e1, "C", 1, -3);
    Liste_Insert(&a, e2, "DEF", 3, 7);

    void* block = nullptr;
    int size = Liste_Save_Mem(&block, &a, -1);
    // marker, node {prev 0, next 0, data 1, key, 24 + length, spare 0}, data, ..., end marker
    std::vector<unsigned char> want = bytes({
        u32(0xFFFFFFFF), u32(0), u32(0), u32(1), u32(7), u32(26), u32(0), {'A', 'B'},
        u32(0xFFFFFFFF), u32(0), u32(0), u32(1), u32(static_cast<uint32_t>(-3)), u32(25), u32(0), {'C'},
        u32(0xFFFFFFFF), u32(0), u32(0), u32(1), u32(7), u32(27), u32(0), {'D', 'E', 'F'},
        u32(0xF0F0F0F0),
    });
    // Three elements of 4 + 24 bytes, six data bytes and the end marker: 84 + 6 + 4 = 94.
    ASSERT_EQ(size, static_cast<int>(want.size()));
    EXPECT_EQ(std::vector<unsigned char>(static_cast<unsigned char*>(block), static_cast<unsigned char*>(block) + size),
              want);

    ASSERT_EQ(Liste_Load_Mem(block, static_cast<size_t>(size), &b), 1);
    EXPECT_EQ(keys(&b), (std::vector<int>{7, -3, 7}));
    Liste_Element* l = Liste_Find_Key(&b, -3);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->total_size, 25);
    EXPECT_EQ(static_cast<char*>(l->data)[0], 'C');
    EXPECT_EQ(std::memcmp(Liste_Last_Element(&b)->data, "DEF", 3), 0);
    W32_Memory_H_Free(block);

    // A key filter writes only the matching elements.
    size = Liste_Save_Mem(&block, &a, 7);
    // End marker, two elements of 28 bytes, and the data of "AB" and "DEF": 65 bytes.
    EXPECT_EQ(size, 4 + 2 * 28 + 2 + 3);
    // Loading replaces the contents: b still held 7, -3, 7 and has only the two saved elements
    // afterwards.
    ASSERT_EQ(Liste_Load_Mem(block, static_cast<size_t>(size), &b), 1);
    EXPECT_EQ(keys(&b), (std::vector<int>{7, 7}));
    W32_Memory_H_Free(block);

    // An empty list is the end marker alone and loads as an empty list.
    Liste_Element c{};
    Liste_Init(&c);
    size = Liste_Save_Mem(&block, &c, -1);
    EXPECT_EQ(size, 4);
    EXPECT_EQ(std::memcmp(block, "\xF0\xF0\xF0\xF0", 4), 0);
    EXPECT_EQ(Liste_Load_Mem(block, 4, &b), 1);
    EXPECT_EQ(b.next, nullptr);
    W32_Memory_H_Free(block);
    Liste_Delete_All(&c);

    Liste_Element stray{};
    // Starts from a pointer that is not null, so the check below proves that a refused save clears
    // it.
    block = &stray;
    EXPECT_EQ(Liste_Save_Mem(&block, &stray, -1), 0);
    EXPECT_EQ(block, nullptr);
}

TEST_F(Liste, SavingAgainGivesTheBytesOfTheListAsItIsNow)
{
    // The weekly save writes the same lists again and again, changed in place between the
    // saves; every save must give the bytes of the list as it is then, element by element
    // a marker, the node and a fresh packing of its data.
    auto gespeichert = [](Liste_Element* head) {
        char* daten = nullptr;
        size_t groesse = 0;
        // The buffer and its size are read only after IO_Close. The buffer then belongs to the
        // caller and is released with std::free, unlike the blocks of Liste_Save_Mem.
        FILE* f = IO_Open_Write_Memory(&daten, &groesse);
        EXPECT_EQ(Liste_Save_File(f, head), 1);
        IO_Close(f);
        std::vector<unsigned char> r(daten, daten + groesse);
        std::free(daten);
        return r;
    };
    auto erwartet = [](Liste_Element* head) {
        char* daten = nullptr;
        size_t groesse = 0;
        FILE* f = IO_Open_Write_Memory(&daten, &groesse);
        // Writes the expected stream from the live elements without Liste_Save_File, so a save
        // that gave out bytes of an earlier state would differ.
        for (Liste_Element* e = head->next; e; e = e->next) {
            // The saved node holds 0 for prev and next and 1 for present data.
            const Liste_Element_Gespeichert s{0, 0, 1, e->key, e->total_size, e->spare};
            IO_Write(f, &LISTE_MARKE_ELEMENT, 4);
            IO_Write(f, &s, sizeof s);
            IO_Write_Packed(f, e->data, static_cast<size_t>(e->total_size - LISTE_KNOTEN_GROESSE));
        }
        IO_Write(f, &LISTE_MARKE_ENDE, 4);
        IO_Close(f);
        std::vector<unsigned char> r(daten, daten + groesse);
        std::free(daten);
        return r;
    };
    // Returns a reference into the element's memory. Writing through it changes data without a
    // call to any list function, so nothing tells the list about the change.
    auto byte = [](Liste_Element* e, int i) -> unsigned char& { return static_cast<unsigned char*>(e->data)[i]; };
    std::vector<Liste_Element*> el;
    for (int k = 0; k < 5; ++k) {
        // Sizes 40, 740, 1440, 2140 and 2840, with a value at each 13th byte and zeros between.
        std::vector<unsigned char> d(static_cast<size_t>(40 + 700 * k), 0);
        for (size_t i = 0; i < d.size(); i += 13) d[i] = static_cast<unsigned char>(i * 7 + static_cast<size_t>(k));
        el.push_back(Liste_Insert(&a, el.empty() ? nullptr : el.back(), d.data(), static_cast<int>(d.size()), k));
    }
    // The steps add up, each starting from the state the one before left. 701 and 2839 are not
    // multiples of 13, so both bytes were zero at first and "the same bytes back" restores them;
    // the change to the first element stays.
    const struct {
        const char* name;
        std::function<void()> aendern;
    } schritte[] = {
        {"first save", [] {}},
        {"unchanged", [] {}},
        {"a byte in a run of zeros", [&] { byte(el[2], 701) = 0x5A; }},
        {"the last byte, and one of the first element", [&] { byte(el[4], 2839) = 3; byte(el[0], 0) = 1; }},
        {"the same bytes back", [&] { byte(el[2], 701) = 0; byte(el[4], 2839) = 0; }},
        {"an element replaced by one of its size", [&] {
             std::vector<unsigned char> d(740, 0x33);
             // 740 is the size of the old el[1]. The returned previous node puts the new element
             // in the same place, so order and sizes are as before and just key and data differ.
             Liste_Element* vor = Liste_Delete_Element(&a, el[1]);
             el[1] = Liste_Insert(&a, vor, d.data(), static_cast<int>(d.size()), 11);
         }},
        {"an element moved to the front, a byte of it changed", [&] {
             Liste_Aushaengen(&a, el[3]);
             Liste_Einhaengen(&a, el[3], 33);
             byte(el[3], 5) = 0xEE;
         }},
        {"an element moved to another list", [&] {
             Liste_Aushaengen(&a, el[2]);
             Liste_Einhaengen(&b, el[2], 22);
             byte(el[2], 0) = 0x77;
         }},
    };
    for (const auto& s : schritte) {
        s.aendern();
        // Both lists are compared after each step; b is empty, thus a bare end marker, until the
        // last step moves an element there.
        EXPECT_TRUE(gespeichert(&a) == erwartet(&a)) << s.name;
        EXPECT_TRUE(gespeichert(&b) == erwartet(&b)) << s.name;
    }
    EXPECT_EQ(IO_Get_Error(), 0);
}

TEST_F(Liste, LoadingManyElementsKeepsOrder)
{
    // The loader appends behind the element loaded last; order and count must survive.
    std::vector<unsigned char> block;
    // Large enough for a loader that walked from the head for each element to need about 20000 *
    // 20000 / 2 = 200 million steps.
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        // 28 is the node's 24 bytes plus one 4-byte number as data, three times the key, so a
        // mix-up of data between elements would show.
        auto part = bytes({u32(0xFFFFFFFF), u32(0), u32(0), u32(1), u32(static_cast<uint32_t>(i)), u32(28), u32(0),
                           u32(static_cast<uint32_t>(i * 3))});
        block.insert(block.end(), part.begin(), part.end());
    }
    auto end = u32(0xF0F0F0F0);
    block.insert(block.end(), end.begin(), end.end());
    ASSERT_EQ(Liste_Load_Mem(block.data(), block.size(), &a), 1);
    EXPECT_EQ(Liste_Count(&a), n);
    int i = 0;
    for (Liste_Element* e = a.next; e; e = e->next, ++i) {
        int v;
        std::memcpy(&v, e->data, 4);
        ASSERT_EQ(e->key, i);
        ASSERT_EQ(v, i * 3);
    }
}

TEST_F(Liste, DamagedBlocksAreRefusedAndLeaveTheListEmpty)
{
    Liste_Insert(&a, nullptr, "AB", 2, 7);
    Liste_Insert(&a, Liste_Last_Element(&a), "CDE", 3, 8);
    void* saved = nullptr;
    int size = Liste_Save_Mem(&saved, &a, -1);
    // Fixes the layout the offsets below rely on: marker at 0, node at 4, data at 28, second
    // marker at 4 + 24 + 2 = 30.
    ASSERT_EQ(size, 4 + 24 + 2 + 4 + 24 + 3 + 4);
    std::vector<unsigned char> good(static_cast<unsigned char*>(saved), static_cast<unsigned char*>(saved) + size);
    W32_Memory_H_Free(saved);

    // Overwrites four bytes in a copy, leaving `good` intact for the other cases. Offset 4 + 16 is
    // the first node's total size, behind prev, next, data and key.
    auto patched = [&](size_t offset, uint32_t value) {
        auto v = good;
        std::memcpy(v.data() + offset, &value, 4);
        return v;
    };
    struct Case {
        const char* name;
        std::vector<unsigned char> block;
        // Kept apart from the block, so a cut needs no shorter copy: 20 ends inside the first
        // node, 29 after one of its two data bytes.
        size_t length;
    };
    const Case cases[] = {
        {"no first marker", patched(0, 0x12345678), good.size()},
        {"no marker before the second element", patched(4 + 24 + 2, 0x12345678), good.size()},
        {"cut inside a node", good, 20},
        {"cut inside the data", good, 4 + 24 + 1},
        {"no end marker", good, good.size() - 4},
        {"empty", good, 0},
        {"total size below a node", patched(4 + 16, 20), good.size()},
        {"total size of a node alone", patched(4 + 16, 24), good.size()},
        {"negative total size", patched(4 + 16, static_cast<uint32_t>(-5)), good.size()},
        {"data longer than the block", patched(4 + 16, 0x7FFFFFFF), good.size()},
    };
    for (const Case& c : cases) {
        // An old element, to show that a failed load drops the previous contents too. With the
        // second marker damaged, the first element, which is intact, must not remain either.
        Liste_Insert(&b, nullptr, "alt", 3, 1);
        EXPECT_EQ(Liste_Load_Mem(c.block.data(), c.length, &b), 0) << c.name;
        EXPECT_EQ(b.next, nullptr) << c.name;
        // Emptied, but still registered and ready for another load.
        EXPECT_GE(Liste_Lookup(&b), 0) << c.name;
    }
    EXPECT_EQ(Liste_Load_Mem(nullptr, 10, &b), 0);
    Liste_Element stray{};
    EXPECT_EQ(Liste_Load_Mem(good.data(), good.size(), &stray), 0);
    // An element without data (data field 0) is fine: it gets its one zero byte.
    auto no_data = bytes({u32(0xFFFFFFFF), u32(0), u32(0), u32(0), u32(4), u32(0), u32(0), u32(0xF0F0F0F0)});
    // With the data field 0 no data bytes follow the node, and its stored total size of 0 does not
    // count; the element gets 24 + 1.
    ASSERT_EQ(Liste_Load_Mem(no_data.data(), no_data.size(), &b), 1);
    ASSERT_NE(b.next, nullptr);
    EXPECT_EQ(b.next->key, 4);
    EXPECT_EQ(b.next->total_size, 25);
    EXPECT_EQ(W32_Win_Quit_Status, 0);
}

TEST_F(Liste, RegistryOverflowAndCorruptionEndTheProgramWithTheirMessage)
{
    // 2 heads are registered by the fixture; fill the rest.
    std::vector<Liste_Element> heads(LISTEN_ANZAHL - 2);
    for (auto& h : heads) ASSERT_GE(Liste_Register(&h), 0);
    EXPECT_EQ(W32_Win_Quit_Status, 0);
    Liste_Element one_more{};
    // With all slots taken the head is refused, the quit status is set and one message box
    // appears.
    EXPECT_EQ(Liste_Register(&one_more), -1);
    EXPECT_EQ(Liste_Lookup(&one_more), -1);
    EXPECT_EQ(W32_Win_Quit_Status, 1);
    ASSERT_EQ(cap.boxes().size(), 1u);
    EXPECT_EQ(cap.boxes()[0].text, "Listen-Verwaltung ist übergelaufen..."_cp);
    // The vector dies at the end of the test, so its heads have to give up their slots here.
    for (auto& h : heads) Liste_Delete_All(&h);

    // A node that Liste_Insert did not make stands in the list.
    W32_Win_Quit_Status = 0;
    cap.boxes().clear();
    Liste_Element* e1 = add(&a, nullptr, "eins", 1);
    // Lives on the stack and is linked in by hand, so the list functions must notice it without
    // freeing it as one of their own.
    Liste_Element foreign{};
    foreign.prev = e1;
    e1->next = &foreign;
    EXPECT_EQ(Liste_Delete_Element(&a, &foreign), nullptr);
    EXPECT_EQ(W32_Win_Quit_Status, 1);
    ASSERT_EQ(cap.boxes().size(), 1u);
    EXPECT_EQ(cap.boxes()[0].text, "Element Löschen: Liste wurde manipuliert!"_cp);
    // The link to the foreign node is cut, leaving e1 as the end of the list.
    EXPECT_EQ(e1->next, nullptr);

    W32_Win_Quit_Status = 0;
    cap.boxes().clear();
    e1->next = &foreign;
    // Returns 1 and gives up the slot even though the damage was found; the quit status and the
    // log line report it.
    EXPECT_EQ(Liste_Delete_All(&a), 1);
    EXPECT_TRUE(cap.logged("Alle l"));
    EXPECT_EQ(W32_Win_Quit_Status, 1);
    EXPECT_EQ(Liste_Lookup(&a), -1);
}

TEST_F(Liste, InitOnARegisteredHeadDeletesItsElementsAndMoveHeadFollows)
{
    add(&a, nullptr, "eins", 1);
    // Counts the slots in use before and after: setting up a registered head again must not take a
    // second one.
    int slots = 0;
    for (auto* s : Listen_Verwaltung) slots += s != nullptr;
    Liste_Init(&a);
    EXPECT_EQ(a.next, nullptr);
    int after = 0;
    for (auto* s : Listen_Verwaltung) after += s != nullptr;
    EXPECT_EQ(after, slots);

    Liste_Element* e = add(&a, nullptr, "eins", 1);
    Liste_Element moved{};
    // The slot passes to the new head, and the first element's prev has to follow it, since that
    // pointer leads back to the head.
    EXPECT_EQ(Liste_Move_Head(&a, &moved), 1);
    EXPECT_EQ(Liste_Lookup(&a), -1);
    EXPECT_GE(Liste_Lookup(&moved), 0);
    EXPECT_EQ(e->prev, &moved);
    EXPECT_EQ(Liste_First_Element(&moved), e);
    EXPECT_EQ(Liste_Delete_All(&moved), 1);
}

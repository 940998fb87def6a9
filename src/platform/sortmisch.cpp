#include "platform/sortmisch.h"
#include "platform/sortmisch_test.h"

#include "platform/io.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_memory.h"

#include <bit>
#include <iterator>
#include <cstring>
#include <cstdlib>
#include <ctime>

static_assert(std::endian::native == std::endian::little, "the save block is stored in host order");

namespace {

struct Zustand {
    int32_t table[SORTMISCH_ANZAHL];
    int cursor = 0;
    int saved_cursor = 0;
    int reference_cursor = 0;
    unsigned char filled = 0;
    unsigned char reference_open = 0; // between SortMisch_Referenz_An and _Aus
    unsigned fuellung = 0;             // counts every filling and loading of the table
};
Zustand state;

// The pair differences worked out for the table as it was at `fuellung`, a few spreads at once.
struct Paar_Differenzen {
    int streuung = -1;
    unsigned fuellung = 0;
    int8_t wert[SORTMISCH_ANZAHL + SORTMISCH_PAAR_UEBERHANG];
};
Paar_Differenzen paar_differenzen[4];
int paar_naechster = 0;  // the slot taken next, round the slots

// The table only has to look random; what the save game keeps is the table itself.
constexpr uint32_t FILL_MUL = 214013u, FILL_ADD = 2531011u;
uint32_t fill_seed;
int fill_value(uint32_t s) { return static_cast<int>((s >> 16) & 0x7FFF); }
int fill_next()
{
    fill_seed = fill_seed * FILL_MUL + FILL_ADD;
    return fill_value(fill_seed);
}

bool cursor_valid(int32_t c) { return c >= 0 && c < SORTMISCH_ANZAHL; }

bool jede_tabelle = false; // tests put tables of their own choosing in place

// True when the table is one SortMisch_Init can fill: 6000 values in a row from the
// generator, whatever its seed. A value shows bits 16..30 of the generator's state, so
// the first value leaves bit 31 and the low 16 bits open; each of those states is
// followed through the table. Anything else (a constant table, values out of range)
// comes from a damaged file or a peer, and draws from it need not ever stop.
bool vom_spiel_gefuellt(const int32_t* table)
{
    for (int i = 0; i < SORTMISCH_ANZAHL; ++i)
        if (table[i] < 0 || table[i] > 0x7FFF) return false;
    for (uint32_t offen = 0; offen < (1u << 17); ++offen) {
        uint32_t s = (offen >> 16) << 31 | static_cast<uint32_t>(table[0]) << 16 | (offen & 0xFFFFu);
        int i = 1;
        for (; i < SORTMISCH_ANZAHL; ++i) {
            s = s * FILL_MUL + FILL_ADD;
            if (fill_value(s) != table[i]) break;
        }
        if (i == SORTMISCH_ANZAHL) return true;
    }
    return false;
}

template <typename T> void swap_values(T* a, T* b)
{
    T t = *a;
    *a = *b;
    *b = t;
}

// Hoare's partition of n >= 2 keys (and their items, if any) around the middle key;
// the parts are [0, i) and [i, n), and i is returned.
template <typename K> int teilen(int* items, K* keys, int n, bool descending)
{
    K pivot = keys[n >> 1];
    int i = -1, j = n;
    for (;;) {
        if (descending) {
            do ++i;
            while (keys[i] > pivot);
            do --j;
            while (keys[j] < pivot);
        } else {
            do ++i;
            while (keys[i] < pivot);
            do --j;
            while (keys[j] > pivot);
        }
        if (i >= j) return i;
        swap_values(&keys[i], &keys[j]);
        if (items) swap_values(&items[i], &items[j]);
    }
}

// The smaller part recurses so the stack stays shallow on unlucky inputs; the
// parts are disjoint, so the order of work does not change the result.
template <typename K> void quicksort(int* items, K* keys, int n, bool descending)
{
    while (n >= 2) {
        const int i = teilen(items, keys, n, descending);
        if (i <= n - i) {
            quicksort(items, keys, i, descending);
            if (items) items += i;
            keys += i;
            n -= i;
        } else {
            quicksort(items ? items + i : nullptr, keys + i, n - i, descending);
            n = i;
        }
    }
}

// What quicksort leaves in the first place, found by following only the part that holds
// it: the other part's work never touches it, so the partitions on the way are the very
// ones the whole sort makes.
template <typename K> int quicksort_erstes(int* items, K* keys, int n, bool descending)
{
    while (n >= 2) n = teilen(items, keys, n, descending);
    return items[0];
}

} // namespace

void SortMisch_Init()
{
    state.filled = 1;
    // TESSAROL_SEED fixes the table, so that a headless run can be replayed.
    const char* seed = std::getenv("TESSAROL_SEED");
    fill_seed = seed && *seed ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10))
                              : static_cast<uint32_t>(std::time(nullptr));
    fill_next();
    for (int i = 0; i < SORTMISCH_ANZAHL; ++i) state.table[i] = fill_next();
    ++state.fuellung;
    state.saved_cursor = state.cursor;
}

int SortMisch_Zufall(int a, int b)
{
    if (!state.filled) SortMisch_Init();
    state.cursor = state.cursor >= SORTMISCH_ANZAHL - 1 ? 0 : state.cursor + 1;
    if (b < a) return a;
    uint32_t span = static_cast<uint32_t>(b) - static_cast<uint32_t>(a) + 1u;
    uint32_t t = static_cast<uint32_t>(state.table[state.cursor]);
    // A span of the whole 32-bit range is outside what one draw can cover; it wraps to 0.
    uint32_t r = span ? t % span : t;
    return static_cast<int>(static_cast<uint32_t>(a) + r);
}

namespace {
uint32_t ansicht_zustand = 0x2545F491u;
} // namespace

int SortMisch_Ansicht_Zufall(int a, int b)
{
    uint32_t& zustand = ansicht_zustand;
    if (b < a) return a;
    zustand ^= zustand << 13;
    zustand ^= zustand >> 17;
    zustand ^= zustand << 5;
    const uint32_t span = static_cast<uint32_t>(b) - static_cast<uint32_t>(a) + 1u;
    const uint32_t r = span ? zustand % span : zustand;
    return static_cast<int>(static_cast<uint32_t>(a) + r);
}

uint32_t SortMisch_Ansicht_Zustand() { return ansicht_zustand; }

void SortMisch_Ansicht_Zustand_Setzen(uint32_t zustand)
{
    if (zustand) ansicht_zustand = zustand;
}

int Rnd(int von, int bis)
{
    if (bis < von) {
        Msg_Debug("Rnd: bis (%d) < von (%d) !", bis, von);
        return 0;
    }
    int64_t lo = von, hi = bis, shift = 0;
    if (lo < 0) {
        hi -= lo;
        shift = -lo;
        lo = 0;
    }
    int64_t result;
    if (hi - lo < 10000) {
        result = lo + SortMisch_Zufall(0, static_cast<int>(hi - lo));
    } else {
        // Two draws per attempt (the low digits first). After 3000 attempts the cursor and
        // the table are where they started, so an attempt that has not hit the range by
        // then never will; only a degenerate table can get there.
        int attempts = 0;
        for (;;) {
            int64_t low = SortMisch_Zufall(0, 99);
            int64_t high = SortMisch_Zufall(static_cast<int>(lo / 100), static_cast<int>(hi / 100));
            result = low + 100 * high;
            if (result >= lo && result <= hi) break;
            if (++attempts == SORTMISCH_ANZAHL / 2) {
                Msg_Debug("Rnd: Tabelle trifft %lld..%lld nicht", static_cast<long long>(lo),
                          static_cast<long long>(hi));
                result = result < lo ? lo : hi;
                break;
            }
        }
    }
    return static_cast<int>(result - shift);
}

int SortMisch_Get_Index() { return state.cursor; }

const int32_t* SortMisch_Tabelle()
{
    if (!state.filled) SortMisch_Init();
    return state.table;
}

const int8_t* SortMisch_Paar_Differenzen(int streuung)
{
    if (streuung < 0 || streuung > 63) return nullptr;
    const int32_t* table = SortMisch_Tabelle();
    for (const Paar_Differenzen& p : paar_differenzen)
        if (p.streuung == streuung && p.fuellung == state.fuellung) return p.wert;
    Paar_Differenzen& p = paar_differenzen[paar_naechster];
    paar_naechster = (paar_naechster + 1) % static_cast<int>(std::size(paar_differenzen));
    // As SortMisch_Zufall(-streuung, streuung) reads the value at a cursor.
    const uint32_t span = 2u * static_cast<uint32_t>(streuung) + 1u;
    const auto teil = [&](int c) {
        return -streuung + static_cast<int>(static_cast<uint32_t>(table[c % SORTMISCH_ANZAHL]) % span);
    };
    for (int c = 0; c < SORTMISCH_ANZAHL + SORTMISCH_PAAR_UEBERHANG; ++c)
        p.wert[c] = static_cast<int8_t>(teil(c + 1) - teil(c + 2));
    p.streuung = streuung;
    p.fuellung = state.fuellung;
    return p.wert;
}

void SortMisch_Set_Index(int n, int random)
{
    if (random) {
        state.cursor = SortMisch_Zufall(0, SORTMISCH_ANZAHL - 1);
        return;
    }
    int64_t v = n < 0 ? -static_cast<int64_t>(n) : n;
    if (v >= SORTMISCH_ANZAHL) v %= SORTMISCH_ANZAHL;
    state.cursor = static_cast<int>(v);
}

void SortMisch_Referenz_An()
{
    state.saved_cursor = state.cursor;
    state.cursor = state.reference_cursor;
    state.reference_open = 1;
}

void SortMisch_Referenz_Aus()
{
    state.cursor = state.saved_cursor;
    state.reference_open = 0;
}

void SortMisch_Neu_Fuellen()
{
    SortMisch_Init();
    state.reference_cursor = state.cursor;
}

void SortMisch_Block_Holen(SortMisch_Block* block)
{
    if (!block) return;
    block->cursor = state.cursor;
    std::memcpy(block->table, state.table, sizeof block->table);
    // Once the reference draws have given the cursor back, the cursor they put aside is
    // spent; when they were last asked for (a forecast drawn for a screen) must leave no
    // trace in the file, so the block holds the cursor itself in its place.
    block->saved_cursor = state.reference_open ? state.saved_cursor : state.cursor;
    block->reference_cursor = state.reference_cursor;
}

int SortMisch_Block_Setzen(const SortMisch_Block& block)
{
    if (!cursor_valid(block.cursor) || !cursor_valid(block.saved_cursor) || !cursor_valid(block.reference_cursor)) {
        Msg_Debug("SortMisch_Laden: Cursor ausserhalb der Tabelle");
        return 0;
    }
    if (!jede_tabelle && !vom_spiel_gefuellt(block.table)) {
        Msg_Debug("SortMisch_Laden: keine Tabelle des Spiels");
        return 0;
    }
    state.cursor = block.cursor;
    std::memcpy(state.table, block.table, sizeof state.table);
    ++state.fuellung;
    state.saved_cursor = block.saved_cursor;
    state.reference_cursor = block.reference_cursor;
    state.filled = 1;
    state.reference_open = 0;
    return 1;
}

void SortMisch_Test_Jede_Tabelle(bool an) { jede_tabelle = an; }

void SortMisch_Test_Konstant(int32_t wert)
{
    for (int32_t& t : state.table) t = wert;
    ++state.fuellung;
    state.cursor = state.saved_cursor = state.reference_cursor = 0;
    state.filled = 1;
    state.reference_open = 0;
}

int SortMisch_Speichern(FILE* stream)
{
    SortMisch_Block block;
    SortMisch_Block_Holen(&block);
    return IO_Write(stream, &block, sizeof block);
}

int SortMisch_Laden(FILE* stream)
{
    SortMisch_Block block;
    if (!IO_Read(stream, &block, sizeof block)) return 0;
    return SortMisch_Block_Setzen(block);
}

void SortMisch_Mische_Int(int* array, int n)
{
    if (!array) return;
    for (int i = 0; i < n; ++i) {
        int j = SortMisch_Zufall(0, n - 1);
        Util_Swap(&array[i], &array[j]);
    }
}

void SortMisch_Mische_Byte(unsigned char* array, int n)
{
    if (!array) return;
    for (int i = 0; i < n; ++i) {
        int j = SortMisch_Zufall(0, n - 1);
        SortMisch_Tausche_Byte(&array[i], &array[j]);
    }
}

void SortMisch_Mische_Short(int16_t* array, int16_t n)
{
    if (!array) return;
    for (int i = 0; i < n; ++i) {
        int j = SortMisch_Zufall(0, n - 1);
        SortMisch_Tausche_Short(&array[i], &array[j]);
    }
}

void SortMisch_Mische_Paare(int* array, int n)
{
    if (!array) return;
    int pairs = n / 2;
    for (int i = 0; i < pairs; ++i) {
        int j = SortMisch_Zufall(0, pairs - 1);
        Util_Swap(&array[2 * i], &array[2 * j]);
        Util_Swap(&array[2 * i + 1], &array[2 * j + 1]);
    }
}

void SortMisch_Tausche_4(void* a, void* b)
{
    if (!a || !b) return;
    unsigned char t[4];
    std::memcpy(t, a, 4);
    std::memmove(a, b, 4);
    std::memcpy(b, t, 4);
}

void SortMisch_Tausche_Byte(unsigned char* a, unsigned char* b) { swap_values(a, b); }
void SortMisch_Tausche_Short(int16_t* a, int16_t* b) { swap_values(a, b); }

void SortMisch_Tausche_Block(void* p, void* q, size_t n)
{
    if (!p || !q || n == 0) return;
    void* tmp = W32_Memory_H_Alloc(n, reinterpret_cast<const void*>(&SortMisch_Tausche_Block));
    if (!tmp) return;
    std::memcpy(tmp, p, n);
    std::memmove(p, q, n);
    std::memcpy(q, tmp, n);
    W32_Memory_H_Free(tmp);
}

void SortMisch_Sortiere(int* items, int* keys, int n, int descending)
{
    if (!keys) return;
    quicksort(items, keys, n, descending != 0);
}

int SortMisch_Erstes(int* items, int* keys, int n, int descending)
{
    if (!items || !keys || n < 1) return -1;
    return quicksort_erstes(items, keys, n, descending != 0);
}

void SortMisch_Sortiere_Unsigned(int* items, uint32_t* keys, int n, int descending)
{
    if (!keys) return;
    quicksort(items, keys, n, descending != 0);
}

// The game's random table (6000 pre-drawn values read through a cursor and saved
// with the game, so a loaded game continues with the same draws), the shuffles and
// the quicksort of parallel key and item arrays.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int SORTMISCH_ANZAHL = 6000;

#pragma pack(push, 1)
// The block in the save game, little-endian.
struct SortMisch_Block {
    int32_t cursor;
    int32_t table[SORTMISCH_ANZAHL];
    int32_t saved_cursor;
    int32_t reference_cursor;
};
#pragma pack(pop)
static_assert(sizeof(SortMisch_Block) == 24012);
static_assert(offsetof(SortMisch_Block, table) == 4);
static_assert(offsetof(SortMisch_Block, saved_cursor) == 24004);
static_assert(offsetof(SortMisch_Block, reference_cursor) == 24008);

void SortMisch_Init();
int SortMisch_Zufall(int a, int b);
int Rnd(int von, int bis);
// The plain generator for what is only seen or heard (crowd sounds, view effects): a
// number in a..b that never moves the game's table, so a shown match, an unshown one,
// a server and its clients all draw the same game numbers.
int SortMisch_Ansicht_Zufall(int a, int b);

int SortMisch_Get_Index();
// The table itself for SortMisch_Leser; filled first if it has not been yet.
const int32_t* SortMisch_Tabelle();

// Reads the draws that are next in the table without a call per draw, for loops that
// draw thousands of numbers (the computer clubs' training sorts). The numbers and the
// cursor are exactly those of as many SortMisch_Zufall calls in the same order: zufall
// takes the next draw, weiter passes over draws whose values do not matter, and
// SortMisch_Set_Index(leser.cursor, 0) hands the cursor back to the game. Nothing may
// fill or load the table while a reader is in use.
struct SortMisch_Leser {
    const int32_t* tabelle;
    int cursor;
    SortMisch_Leser() : tabelle(SortMisch_Tabelle()), cursor(SortMisch_Get_Index()) {}
    // As SortMisch_Zufall(a, b) for b >= a.
    int zufall(int a, int b)
    {
        cursor = cursor >= SORTMISCH_ANZAHL - 1 ? 0 : cursor + 1;
        const uint32_t span = static_cast<uint32_t>(b) - static_cast<uint32_t>(a) + 1u;
        return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(tabelle[cursor]) % span);
    }
    void weiter(int n) { cursor = static_cast<int>((static_cast<int64_t>(cursor) + n) % SORTMISCH_ANZAHL); }
};

// For the sorts that compare two scores, each given a fresh random part in -streuung..streuung
// and the left one drawn first: entry c is the left part minus the right part of such a
// comparison made with the cursor at c, the two draws SortMisch_Zufall(-streuung, streuung)
// would give. The entries go on SORTMISCH_PAAR_UEBERHANG places past the table's end, round
// to its start again, so that a run of comparisons from any cursor is read without wrapping.
// Worked out once per spread and kept until the table is filled or loaded again; nothing may
// fill or load it while the entries are in use. nullptr for a spread outside 0..63.
constexpr int SORTMISCH_PAAR_UEBERHANG = 64;
const int8_t* SortMisch_Paar_Differenzen(int streuung);

// A loop that draws until a draw fits, where whether an attempt fits depends only on
// the cursor it starts at, can stop after this many attempts in a row that did not fit:
// they started at more cursors than the table has, so the attempts go round a cycle and
// none will ever fit. A table the game fills never gets there; the bound only keeps a
// damaged one from hanging the game.
constexpr int SORTMISCH_VERSUCHE = SORTMISCH_ANZAHL;

void SortMisch_Set_Index(int n, int random);
void SortMisch_Referenz_An();
void SortMisch_Referenz_Aus();

// The whole state in the block's form, for the save game and for a network client, which
// must draw from the same table as its server. Setzen refuses a block with a cursor
// outside the table or a table SortMisch_Init cannot have filled (0) and leaves the
// state as it was.
void SortMisch_Block_Holen(SortMisch_Block* block);
int SortMisch_Block_Setzen(const SortMisch_Block& block);

// Both go through the binary stream; 1 when the whole block passed. A block Setzen
// refuses is refused here too, and the state stays as it was.
int SortMisch_Speichern(FILE* stream);
int SortMisch_Laden(FILE* stream);

void SortMisch_Mische_Int(int* array, int n);
void SortMisch_Mische_Byte(unsigned char* array, int n);
void SortMisch_Mische_Paare(int* array, int n);

void SortMisch_Tausche_Byte(unsigned char* a, unsigned char* b);
void SortMisch_Tausche_Short(int16_t* a, int16_t* b);

// Sorts keys (ascending, or descending when descending is non-zero) and moves the
// parallel items with them. Not stable: equal keys may change their order.
void SortMisch_Sortiere(int* items, int* keys, int n, int descending);
void SortMisch_Sortiere_Unsigned(int* items, uint32_t* keys, int n, int descending);
// The item SortMisch_Sortiere would put first, without sorting the rest (items and keys
// are left partly reordered); -1 for no items.
int SortMisch_Erstes(int* items, int* keys, int n, int descending);

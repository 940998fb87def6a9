// RESF resource files: numbered entries of pictures, fonts, sprites and raw blocks.
//
// File form (little-endian): "RESF" (any case), entry count n, directory offset; the
// directory holds n entries {int16 type, 2 reserved, uint32 data offset}. Our files
// keep the data offsets in ascending order, which gives every entry a known extent
// (up to the next entry, the directory or the end of the file); the loader refuses a
// file whose directory or offsets say otherwise, and never reads past an entry.
#pragma once
#include "gfx/gfx.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Rastport;
struct FONT;

constexpr int RESF_SLOTS = 30;

// Entry types.
constexpr int RESF_TYP_RASTPORT = 14; // a rastport in NALP form
constexpr int RESF_TYP_BLOCK = 16;    // uint32 length L, then L bytes
constexpr int RESF_TYP_FONT = 17;     // a FONT in its stored form
constexpr int RESF_TYP_SPRITE = 40;   // six words, then the run-length sprite block
constexpr int RESF_TYP_FRAMES = 66;   // frame sets, read by their users themselves

// The value of `extra` that asks a sprite entry for its bare block.
constexpr uintptr_t RESF_NUR_BLOCK = 0xFFAAFF;
inline void* Resf_Nur_Block() { return reinterpret_cast<void*>(RESF_NUR_BLOCK); }

struct __attribute__((packed)) Resf_Kopf {
    char magic[4];
    uint32_t anzahl;
    uint32_t verzeichnis;
};
static_assert(sizeof(Resf_Kopf) == 12);
static_assert(offsetof(Resf_Kopf, anzahl) == 4);
static_assert(offsetof(Resf_Kopf, verzeichnis) == 8);

struct __attribute__((packed)) Resf_Verzeichnis_Eintrag {
    int16_t typ;
    uint16_t reserviert;
    uint32_t offset;
};
static_assert(sizeof(Resf_Verzeichnis_Eintrag) == 8);
static_assert(offsetof(Resf_Verzeichnis_Eintrag, offset) == 4);

// The six words in front of a sprite block.
struct __attribute__((packed)) Resf_Sprite_Kopf {
    uint32_t reserviert1;
    uint32_t reserviert2;
    int32_t x_offset;
    int32_t y_offset;
    uint32_t reserviert3;
    uint32_t laenge;
};
static_assert(sizeof(Resf_Sprite_Kopf) == 24);
static_assert(offsetof(Resf_Sprite_Kopf, x_offset) == 8);
static_assert(offsetof(Resf_Sprite_Kopf, laenge) == 20);

int Resf_Init();
int Resf_Freier_Slot();
int Resf_Slot_Gueltig(int slot);

// Opens a RESF file into a free slot; the slot, or -1 (no slot, no file, foreign or
// damaged file).
int Resf_Oeffnen(const char* name, int index_basis);
// Closes the slot's file; returns -1 for the caller to store back.
int Resf_Schliessen(int slot);
// The slot's file handle positioned at the entry's data, its type in *typ; -1 for a
// bad slot or entry number.
int Resf_Eintrag_Suchen(int slot, int eintrag, int* typ);
// Bytes the entry may occupy (up to the next entry, the directory or the file's end);
// -1 for a bad slot or entry number. Readers of type-66 entries bound themselves by it.
long Resf_Eintrag_Groesse(int slot, int eintrag);

// ---- the writer of the data kit and the tests ---------------------------------------

// Collects entries in order; entry i of the file is the i-th one added.
struct Resf_Schreiber {
    std::vector<uint8_t> daten; // the entries' data, from file offset 12 on
    std::vector<Resf_Verzeichnis_Eintrag> verzeichnis;
};

// Each returns the new entry's number, or -1 when the object cannot be written.
int Resf_Schreiber_Roh(Resf_Schreiber* w, int typ, const void* daten, size_t groesse);
int Resf_Schreiber_Leer(Resf_Schreiber* w); // a placeholder (type 0) keeping the numbering
int Resf_Schreiber_Rastport(Resf_Schreiber* w, const Rastport* rp);
int Resf_Schreiber_Block(Resf_Schreiber* w, const void* daten, uint32_t laenge);
int Resf_Schreiber_Font(Resf_Schreiber* w, const FONT* font);
int Resf_Schreiber_Sprite(Resf_Schreiber* w, const uint8_t* block, uint32_t laenge, int x_offset, int y_offset);
// The whole file: header, data, directory.
std::vector<uint8_t> Resf_Schreiber_Bytes(const Resf_Schreiber* w);
// Writes the file through a temporary file renamed into place; 1 or 0.
int Resf_Schreiber_Speichern(const Resf_Schreiber* w, const char* name);

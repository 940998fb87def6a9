// Run-length codec for blocks of records: an 8-byte header (raw length, packed
// length), runs of up to 125 bytes, and an end byte 0.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int RLE_HEADER = 8;
constexpr int RLE_MAX_RUN = 125;

// The largest block that n raw bytes can pack into; every buffer that receives a
// packed block must have room for it.
constexpr uint64_t Util_RLE_Max_Packed(uint64_t n) { return n + (n + RLE_MAX_RUN - 1) / RLE_MAX_RUN + 10; }

// The most raw bytes a block of n packed bytes can announce truthfully: every two bytes
// after the header give at most one run of 127 equal bytes.
constexpr uint64_t Util_RLE_Max_Raw(uint64_t n) { return n < RLE_HEADER ? 0 : (n - RLE_HEADER) / 2 * 127; }
// Packs n source bytes into a complete block; returns the block's size (its packed
// length). The destination must hold Util_RLE_Max_Packed(n) bytes.
uint32_t Util_RLE_Pack(const void* source, void* destination, uint32_t n);

// Where the runs of a packed block of n raw bytes lie: mark k is the first run that
// begins at or after raw place k * RLE_MARKE (its raw start and its place in the block),
// or the end byte (raw place n) when none does. A block of n bytes has
// Util_RLE_Marken_Anzahl(n) marks.
struct RLE_Marke {
    uint32_t roh, gepackt;
};
constexpr uint32_t RLE_MARKE = 64;
constexpr uint64_t Util_RLE_Marken_Anzahl(uint64_t n) { return (n + RLE_MARKE - 1) / RLE_MARKE; }
// Reads the marks of a block of n raw bytes off its runs.
void Util_RLE_Marken(const void* block, uint32_t n, RLE_Marke* marken);

// Packs n source bytes into the same block as Util_RLE_Pack, taking over what it can of
// old_block, the packing of the old_n bytes of old_source: a block that changed in a few
// places is packed only around them. old_source must hold room for n bytes; on return
// its first n bytes are those of source. The destination overlaps none of the others.
// Given the marks of old_block, the unchanged stretches are passed over by them instead
// of run by run; given new_marks (room for Util_RLE_Marken_Anzahl(n)), the marks of the
// new block are written there.
uint32_t Util_RLE_Repack(unsigned char* old_source, uint32_t old_n, const void* old_block, const void* source, void* destination,
                         uint32_t n, const RLE_Marke* old_marks = nullptr, RLE_Marke* new_marks = nullptr);

// Unpacks a block of block_length bytes into a destination of capacity bytes and
// returns the number of bytes written. A block whose packed length lies outside
// block_length, or whose runs leave the block or the destination, is refused
// with -1 (nothing beyond the capacity is touched).
int64_t Util_RLE_Unpack(const void* block, size_t block_length, void* destination, size_t capacity);

// The raw length a block's header announces, or -1 when the block is too short for a header.
int64_t Util_RLE_Raw_Length(const void* block, size_t block_length);

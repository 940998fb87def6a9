// LZW codec (packing method 3696): codes of 9 to 15 bits, most significant bit first.
// 256 ends the stream, 257 widens the codes by one bit, 258 resets the dictionary;
// dictionary codes start at 259.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int LZW_CODE_END = 256;
constexpr int LZW_CODE_WIDEN = 257;
constexpr int LZW_CODE_RESET = 258;
constexpr int LZW_CODE_FIRST = 259;
constexpr int LZW_CODE_MAX = 32767;
constexpr int LZW_TABLE_SIZE = 35023; // a prime, so that the probe sequence visits every slot
constexpr int LZW_PAGE_ENTRIES = 256;
constexpr int LZW_PAGES = 137;

// Allocates the dictionary pages once (zeroed guarded heap blocks); 1 when present,
// 0 when a page could not be had (the pages already taken are freed again).
int Compress_LZW_Alloc();
// Releases the codec's tables; harmless when they are not present.
void Compress_LZW_Free();

// Packs length bytes (at least 1) into destination, which holds capacity bytes.
// Returns the packed size including the bit writer's slack (the same value that
// Compress_LZW_Estimate gives), or 0 when the source is empty, the tables cannot
// be had or the destination is too small.
size_t Compress_LZW_Pack(const void* source, size_t length, void* destination, size_t capacity);
// The packed size of the source without writing anything; 0 as for packing.
size_t Compress_LZW_Estimate(const void* source, size_t length);
// Unpacks a stream of source_size bytes into destination (capacity bytes) and
// stores the number of raw bytes in *out_size. Returns 1, or 0 for a damaged stream:
// a code beyond the next free code, a missing end code, output beyond capacity.
// Nothing is read outside the source nor written outside the destination.
int Compress_LZW_Unpack(const void* source, size_t source_size, void* destination, size_t capacity,
                        size_t* out_size);

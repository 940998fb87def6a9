// Packing memory blocks by method number, so that a stored or sent block can say
// how it was packed, and the zlib method that the game uses directly.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int COMPRESS_ZLIB = 26;     // zlib with an 8-byte length header
constexpr int COMPRESS_ZIP = 31;      // zip archive with a 4-byte length header
constexpr int COMPRESS_LZW = 3696;    // variable-width LZW, no header
constexpr int COMPRESS_BACKLZ = 64000; // backward LZ with a 12-byte header

// The zlib block header, little-endian; the zlib stream follows it.
struct __attribute__((packed)) Compress_Zlib_Header {
    uint32_t raw_length;
    uint32_t data_length;
};
static_assert(sizeof(Compress_Zlib_Header) == 8);
constexpr size_t COMPRESS_ZLIB_HEADER = sizeof(Compress_Zlib_Header);

// Every packer writes at most `capacity` bytes into the destination, and every
// unpacker reads at most `source_length` bytes and writes at most `capacity`.

// Packs by method; true on success, the packed size (header included) in *out_size.
// An unknown method gives false and leaves *out_size untouched.
bool Compress_Pack(const void* source, size_t length, void* destination, size_t capacity, size_t* out_size,
                   int method);
// Size questions per method: 3696 stores the exact size in *out_size and answers 1;
// 31 answers the packed size; 64000 answers the length; 26 and unknown methods 0.
int Compress_Estimate(const void* source, size_t length, size_t* out_size, int method);
// Unpacks by method; true only when the whole block was unpacked within capacity.
bool Compress_Unpack(const void* source, size_t source_length, void* destination, size_t capacity, int method);

// zlib block: header + stream. Returns the packed size with its header, 0 when
// the stream would not be smaller than the raw data or does not fit the capacity.
size_t Compress_Zlib_Pack(const void* source, void* destination, size_t length, size_t capacity);
// Returns the raw length, 0 for a damaged or truncated block, one whose raw length
// exceeds the capacity, or one that does not unpack to exactly its stored length.
size_t Compress_Zlib_Unpack(const void* source, size_t source_length, void* destination, size_t capacity);
// Reads the raw length from a block's header without unpacking; 0 when too short, or
// when the block's data cannot hold that much (its data length lies beyond the block,
// or the raw length beyond what deflate's best ratio gives): a reader may take memory
// for the length it returns.
size_t Compress_Zlib_Raw_Length(const void* source, size_t source_length);
// deflate never packs better than about 1:1032: the most raw bytes n bytes of zlib data
// can give, with room to spare.
constexpr uint64_t Compress_Zlib_Max_Raw(uint64_t n) { return n * 1040u + 64u; }

// Backward LZ codec (packing method 64000): a byte-oriented LZ code written and read
// from the end of the data toward its start.
//
// Block: the header below, then p packed bytes read from the last one toward the
// first. The t topmost packed bytes are copied unchanged to the end of the output;
// then come items, each led by a control byte that lies above its other bytes:
//   0x80-0xFE  literal run of (c & 0x7F) + 1 bytes
//   0x00-0x7F  match, offset byte o: length (c & 0x1F) + 2, offset o * 4 + (c >> 5)
//   0xFF       long match, bytes c2, o, b1, b2: length (c2 & 0x1F) + 2 + b1 + 256 * b2,
//              offset o * 4 + ((c2 >> 5) & 3)
// A match copies from offset + 1 bytes above the write position, byte by byte
// downward, so a match longer than its distance repeats a pattern.
// A block whose data does not pack is stored: t = r = p = length, then the raw bytes.
#pragma once
#include <cstddef>
#include <cstdint>

struct __attribute__((packed)) Compress_BackLZ_Header {
    uint32_t tail_count;    // bytes copied unchanged to the end of the output first
    uint32_t raw_length;    // r
    uint32_t packed_length; // p
};
static_assert(sizeof(Compress_BackLZ_Header) == 12);
static_assert(offsetof(Compress_BackLZ_Header, raw_length) == 4);
static_assert(offsetof(Compress_BackLZ_Header, packed_length) == 8);
constexpr size_t COMPRESS_BACKLZ_HEADER = sizeof(Compress_BackLZ_Header);

constexpr int BACKLZ_WINDOW = 1024;   // the farthest distance a match reaches
constexpr int BACKLZ_MAX_MATCH = 33;  // the longest match the packer writes
constexpr int BACKLZ_MAX_RUN = 124;   // the longest literal run the packer writes

// Packs length bytes into destination; returns the block size (12 + p), 0 when the
// destination holds fewer than length + 12 bytes. Incompressible data is stored.
size_t Compress_BackLZ_Pack(const void* source, void* destination, size_t length, size_t capacity);
// Unpacks a block of source_length bytes into destination (capacity bytes); 1 with
// the raw length in *out_size, 0 for a damaged block: nothing is read outside the
// block and nothing written outside the destination.
int Compress_BackLZ_Unpack(const void* source, size_t source_length, void* destination, size_t capacity,
                           size_t* out_size);

// Packed files "CMPF" and packed change arrays "CMPS", both on the LZW method.
//
// CMPF: "CMPF", then blocks until the end of the file, each
//   uint32 raw length r (1 to 524288), uint32 packed length p, p bytes of LZW stream.
// CMPS: "CMPS", uint32 sum of the base's bytes at the masked positions, LZW stream of
//   the change array (at each masked position where the new array differs from the
//   base the new byte, everywhere else 0).
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t COMPRESS_FILE_PIECE = 524288;

struct __attribute__((packed)) Compress_File_Block_Header {
    uint32_t raw_length;
    uint32_t packed_length;
};
static_assert(sizeof(Compress_File_Block_Header) == 8);

struct __attribute__((packed)) Compress_Delta_Header {
    char magic[4]; // "CMPS"
    uint32_t base_sum;
};
static_assert(sizeof(Compress_Delta_Header) == 8);
static_assert(offsetof(Compress_Delta_Header, base_sum) == 4);

// Progress report in percent (0 to 100), called when the value changes.
using Compress_Progress_Fn = void (*)(int percent);

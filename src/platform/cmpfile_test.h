// What only the tests reach of cmpfile: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "platform/cmpfile.h"

// Packs a whole file into a CMPF file; true on success. The target is written
// under a temporary name beside it and renamed into place only when complete.
bool Compress_File_Pack(const char* source_path, const char* target_path, Compress_Progress_Fn progress);
// Unpacks a CMPF file (magic compared ignoring case); true on success. A damaged
// file (bad magic, bad lengths, truncated or undecodable blocks) gives false and
// leaves the target as it was.
bool Compress_File_Unpack(const char* source_path, const char* target_path, Compress_Progress_Fn progress);

// Packs the changes of `changed` against `base` under `mask` into a new read-only
// V block holding the CMPS block (its size in *out_size when given); NULL when an
// argument is missing, length is 0, flag is false, or a masked byte changes to 0,
// which the change array cannot tell from "unchanged".
void* Compress_Delta_Pack(const uint8_t* base, const uint8_t* changed, const uint8_t* mask, size_t length,
                          bool flag, size_t* out_size = nullptr);
// Applies a CMPS block of block_size bytes to base and writes the result (length
// bytes) to output; true on success. A wrong magic, a base whose masked bytes sum
// differently or a damaged stream fail before the output is touched.
bool Compress_Delta_Unpack(const uint8_t* base, uint8_t* output, const uint8_t* mask, const void* block,
                           size_t block_size, size_t length);

// Packing method 31: a memory block as the one member of a password-protected zip
// archive. Block: uint32 archive length n (little-endian), then the n archive bytes.
// The work files live in the temp directory of the directory table under unique
// names and are removed after every operation.
#pragma once
#include <cstddef>

constexpr const char* COMPRESS_ZIP_MEMBER = "w32cmp02.mem";
constexpr const char* COMPRESS_ZIP_DEFAULT_PASSWORD = "tobrask";
// Registry value that replaces the default password.
constexpr const char* COMPRESS_ZIP_PASSWORD_VALUE = "Zip_Passwort";

// Packs length bytes (at least 1); returns n + 4, or 0 on any failure (no temp
// directory, a file not written, the archive not made, capacity below n + 4).
size_t Compress_Zip_Pack(const void* source, void* destination, size_t length, size_t capacity);
// The same steps without copying: the block size n + 4, or 0.
size_t Compress_Zip_Estimate(const void* source, size_t length);
// Unpacks a block of block_length bytes; returns the member's length, or 0 when the
// block is damaged, the password does not fit, a member name is not a plain file
// name, or the member would not fit into capacity bytes.
size_t Compress_Zip_Unpack(const void* block, size_t block_length, void* destination, size_t capacity);

// The archive password: set here, else the registry value, else the default.
// nullptr removes a password set here.
const char* Compress_Zip_Password();

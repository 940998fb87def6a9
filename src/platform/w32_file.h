// Files: thin calls on system file handles with explicit sizes and positions, and
// whole files read into or written from one guarded memory block.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int W32_FILE_INVALID = -1;

// Seek origins.
constexpr int W32_FILE_BEGIN = 2001;
constexpr int W32_FILE_CURRENT = 2002;
constexpr int W32_FILE_END = 2003;

// Access, creation disposition and attribute values as the callers pass them.
constexpr uint32_t W32_FILE_GENERIC_READ = 0x80000000u;
constexpr uint32_t W32_FILE_GENERIC_WRITE = 0x40000000u;
constexpr uint32_t W32_FILE_CREATE_NEW = 1;
constexpr uint32_t W32_FILE_CREATE_ALWAYS = 2;
constexpr uint32_t W32_FILE_OPEN_EXISTING = 3;
constexpr uint32_t W32_FILE_OPEN_ALWAYS = 4;
constexpr uint32_t W32_FILE_TRUNCATE_EXISTING = 5;
constexpr uint32_t W32_FILE_ATTRIBUTE_NORMAL = 0x80;

// Opens without sharing: while the file is open this way, a second open of it fails,
// in this process and in any other copy of the game. Returns the handle or -1.
int W32_File_Open(const char* name, uint32_t access, uint32_t creation, uint32_t attributes);
int W32_File_Open_Read(const char* name);
// Opens an existing file for reading, shared with other readers but not with writers.
int W32_File_Open_Shared_Read(const char* name);
// Closes the handle and returns -1 for the caller to store back.
int W32_File_Close(int handle);
// Return the number of bytes actually read or written.
size_t W32_File_Read(void* buffer, size_t element_size, size_t count, int handle);
size_t W32_File_Write(const void* buffer, size_t element_size, size_t count, int handle);
// Moves the position; returns the distance, 0 when the move is refused.
long W32_File_Seek(int handle, long distance, int origin);
// Size of the open file, -1 for a handle that is not open.
long W32_File_Size(int handle);

// The whole file in a new H block, its size in *size. NULL when the file cannot be
// opened (size untouched), is empty, cannot be read completely or the block cannot be
// allocated (size 0).
void* IO_Load_File(const char* name, size_t* size);
// Writes the block as the whole file through a temporary file renamed into place;
// 1 when every byte reached the disk, else 0 with the previous file left as it was.
int IO_Save_File(const char* name, const void* block, size_t size);
// Length of an open buffered file; the position is unchanged.
long IO_File_Length(FILE* file);
// Size of the named file, -1 when it cannot be opened for reading.
long Sys_File_Size(const char* name);

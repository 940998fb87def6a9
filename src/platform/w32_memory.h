// Guarded memory: every block carries a header with guard words, its kind, sizes,
// the allocating function and links to its neighbours, and a guard behind the data.
// H blocks come from the heap, V blocks are whole pages whose protection can change.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr uint32_t W32_MEMORY_GUARD_HEAD = 0xFAFAFAFA;
constexpr uint32_t W32_MEMORY_GUARD_TAIL = 0xAFAFAFAF;
constexpr uint32_t W32_MEMORY_KIND_V = 0xFF01;
constexpr uint32_t W32_MEMORY_KIND_H = 0xFF02;
constexpr int W32_MEMORY_PAGE = 4096;

// Protection values stored in a V header (the page-protection values of the original system).
constexpr int W32_MEMORY_PROT_RW = 4;
constexpr int W32_MEMORY_PROT_RO = 2;
constexpr int W32_MEMORY_PROT_NONE = 1;
// Request flags: 2 asks for no access, else 4 asks for read-only.
constexpr int W32_MEMORY_FLAG_NOACCESS = 2;
constexpr int W32_MEMORY_FLAG_READONLY = 4;

// The nine header words, widened for 64-bit pointers; the last guard sits directly
// in front of the caller's data, which stays 16-byte aligned.
struct W32_Memory_Block {
    uint32_t guard;          // 0xFAFAFAFA
    uint32_t kind;           // 0xFF01 V, 0xFF02 H
    uint64_t allocated_size;
    uint64_t user_size;
    W32_Memory_Block* older;
    W32_Memory_Block* newer;
    const void* owner;
    int32_t protection;      // V: 4, 2 or 1; H: -1
    uint32_t reserved;
    uint32_t reserved2;
    uint32_t guard2;         // 0xAFAFAFAF
};
static_assert(sizeof(W32_Memory_Block) % 16 == 0, "user data must stay 16-byte aligned");
constexpr size_t W32_MEMORY_OVERHEAD = sizeof(W32_Memory_Block) + 4;

void* W32_Memory_H_Alloc(size_t size, const void* owner);
void* W32_Memory_H_Alloc_Fill(size_t size, const void* owner, unsigned char fill);
void* W32_Memory_H_Free(void* address);
// Makes an H block `size` bytes long, as realloc does: the first bytes up to the smaller
// size stay, the rest is undefined, and the block may move (the old address is then no
// H block any more). A large block moves without its pages being copied or touched.
// NULL when it cannot (the block stays as it was) or when address is no H block.
void* W32_Memory_H_Neue_Groesse(void* address, size_t size);
int W32_Memory_H_Info(const void* address, W32_Memory_Block* header_out);
// The size an H block was asked for; 0 for NULL (an address that is no H block is
// reported as W32_Memory_H_Info reports it, and gives 0).
size_t W32_Memory_H_Groesse(const void* address);
int W32_Memory_H_Check(const void* address);
int W32_Memory_H_Statistik(int* count_out, size_t* bytes_out);

void* W32_Memory_V_Alloc(size_t size, int flags, const void* owner);
void* W32_Memory_V_Alloc_Fill(size_t size, int flags, const void* owner, unsigned char fill);
void* W32_Memory_V_Free(void* address);
int W32_Memory_V_Flag(void* address, int flags);
int W32_Memory_V_Info(const void* address, W32_Memory_Block* header_out);

// Typed helpers for the common case of one record or an array of records.
template <typename T> T* W32_Memory_H_New(size_t count, const void* owner)
{
    return static_cast<T*>(W32_Memory_H_Alloc_Fill(count * sizeof(T), owner, 0));
}

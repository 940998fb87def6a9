#include "platform/w32_memory.h"
#include "platform/w32_memory_test.h"

#include "platform/msg.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <unordered_map>
#include <unordered_set>

namespace {

W32_Memory_Block* h_head = nullptr;
W32_Memory_Block* v_head = nullptr;

// Every live V mapping, so that a V function never touches memory it does not own:
// a wrong pointer is refused before any page protection is changed.
std::unordered_map<const W32_Memory_Block*, size_t>& v_mappings()
{
    static std::unordered_map<const W32_Memory_Block*, size_t> map;
    return map;
}

W32_Memory_Block* header_of(const void* address)
{
    return reinterpret_cast<W32_Memory_Block*>(const_cast<unsigned char*>(static_cast<const unsigned char*>(address)) -
                                               sizeof(W32_Memory_Block));
}

void* user_of(W32_Memory_Block* block) { return reinterpret_cast<unsigned char*>(block) + sizeof(W32_Memory_Block); }

uint32_t trailer_of(const W32_Memory_Block* block)
{
    uint32_t t;
    std::memcpy(&t, reinterpret_cast<const unsigned char*>(block) + sizeof(W32_Memory_Block) + block->user_size, 4);
    return t;
}

void write_trailer(W32_Memory_Block* block)
{
    uint32_t t = W32_MEMORY_GUARD_HEAD;
    std::memcpy(reinterpret_cast<unsigned char*>(block) + sizeof(W32_Memory_Block) + block->user_size, &t, 4);
}

bool valid(const W32_Memory_Block* block, uint32_t kind)
{
    return block->guard == W32_MEMORY_GUARD_HEAD && block->guard2 == W32_MEMORY_GUARD_TAIL && block->kind == kind &&
           trailer_of(block) == W32_MEMORY_GUARD_HEAD;
}

// The H family accepts only blocks it handed out and has not freed, so a foreign or
// freed pointer is refused without reading memory that may not belong to us.
std::unordered_set<const W32_Memory_Block*>& h_blocks()
{
    static std::unordered_set<const W32_Memory_Block*> set;
    return set;
}

bool h_listed(const W32_Memory_Block* block) { return h_blocks().count(block) != 0; }

bool h_valid(const void* address)
{
    if (!address) return false;
    const W32_Memory_Block* block = header_of(address);
    return h_listed(block) && valid(block, W32_MEMORY_KIND_H);
}

int system_protection(int prot)
{
    switch (prot) {
    case W32_MEMORY_PROT_NONE:
        return PROT_NONE;
    case W32_MEMORY_PROT_RO:
        return PROT_READ;
    default:
        return PROT_READ | PROT_WRITE;
    }
}

int protection_from_flags(int flags)
{
    if (flags & W32_MEMORY_FLAG_NOACCESS) return W32_MEMORY_PROT_NONE;
    if (flags & W32_MEMORY_FLAG_READONLY) return W32_MEMORY_PROT_RO;
    return W32_MEMORY_PROT_RW;
}

void system_error_box() { W32_Win_Error_Message(nullptr); }

// Opens a V mapping for reading and writing (the whole mapping, so that the trailing
// guard can be checked even when it lies in a page beyond the header's).
bool v_open(const W32_Memory_Block* block)
{
    auto it = v_mappings().find(block);
    if (it == v_mappings().end()) return false;
    if (mprotect(const_cast<W32_Memory_Block*>(block), it->second, PROT_READ | PROT_WRITE) != 0) {
        system_error_box();
        return false;
    }
    return true;
}

// Restores the protection the header asks for, over the pages that hold the block.
bool v_apply(W32_Memory_Block* block)
{
    size_t len = sizeof(W32_Memory_Block) + block->user_size;
    int prot = system_protection(block->protection);
    return mprotect(block, len, prot) == 0;
}

// Changes a neighbour's link with its pages opened for the write.
void v_set_link(W32_Memory_Block* block, bool newer_link, W32_Memory_Block* value)
{
    if (!block) return;
    if (!v_open(block)) return;
    if (newer_link)
        block->newer = value;
    else
        block->older = value;
    if (!v_apply(block)) system_error_box();
}

template <typename Fn> int walk_count(W32_Memory_Block* head, int* count, size_t* bytes, Fn info)
{
    if (count) *count = 0;
    if (bytes) *bytes = 0;
    int n = 0;
    size_t sum = 0;
    W32_Memory_Block* b = head;
    while (b) {
        W32_Memory_Block copy{};
        if (!info(user_of(b), &copy)) break;
        ++n;
        sum += copy.user_size;
        b = copy.older;
    }
    if (count) *count = n;
    if (bytes) *bytes = sum;
    return n > 0 ? 1 : 0;
}

} // namespace

namespace {

// A zeroed block is asked of calloc: large blocks then come as fresh pages that are
// already zero, and the many records the game sets up but fills only in part are
// never written over at start-up.
void* h_anlegen(size_t size, const void* owner, bool genullt)
{
    if (size == 0 || size > (SIZE_MAX >> 2)) return nullptr;
    void* raw = genullt ? std::calloc(1, size + W32_MEMORY_OVERHEAD) : std::malloc(size + W32_MEMORY_OVERHEAD);
    if (!raw) return nullptr;
    auto* block = static_cast<W32_Memory_Block*>(raw);
    std::memset(block, 0, sizeof(*block));
    block->guard = W32_MEMORY_GUARD_HEAD;
    block->kind = W32_MEMORY_KIND_H;
    block->allocated_size = malloc_usable_size(raw);
    block->user_size = size;
    block->older = h_head;
    block->newer = nullptr;
    block->owner = owner;
    block->protection = -1;
    block->guard2 = W32_MEMORY_GUARD_TAIL;
    write_trailer(block);
    h_blocks().insert(block);
    if (h_head) h_head->newer = block;
    h_head = block;
    return user_of(block);
}

// A block that grows to half a megabyte or more moves into pages of its own: it then grows
// and shrinks as a mapping does (mremap), without its pages being copied or touched,
// and its old place in the heap is free for the rest. The heap keeps the pages it was
// given (main's allocator settings), so a copy into a new heap block would touch old
// and new pages and leave both behind as the season's peak.
constexpr size_t H_EIGENE_SEITEN_AB = size_t{1} << 19;
constexpr uint32_t H_EIGENE_SEITEN = 1;

// Such a block (the match events, a few megabytes by the end of a season) grows a fifth
// at a time, and every new page is a fault the first time it is written. Its mapping is
// therefore laid out in whole, aligned huge pages and marked for them: the kernel may then
// give a huge page at one fault where small ones took hundreds. Without huge pages the
// mapping works as before, its pages taken as they are touched.
constexpr size_t H_GROSSE_SEITE = size_t{2} << 20;

size_t h_seiten(size_t size)
{
    const size_t n = size + W32_MEMORY_OVERHEAD;
    return (n + H_GROSSE_SEITE - 1) / H_GROSSE_SEITE * H_GROSSE_SEITE;
}

void h_freigeben(W32_Memory_Block* block)
{
    if (block->reserved == H_EIGENE_SEITEN)
        munmap(block, static_cast<size_t>(block->allocated_size));
    else
        std::free(block);
}

// laenge bytes of new pages that begin on a huge page's bound, marked for huge pages before
// the first of them is touched (a huge page is not given where small ones lie already);
// nullptr when the system has none. The bound is found in a mapping one huge page longer,
// whose ends are given back. A mapping grown in place keeps its mark.
void* h_ausgerichtet(size_t laenge)
{
    void* raw = mmap(nullptr, laenge + H_GROSSE_SEITE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    auto* anfang = static_cast<unsigned char*>(raw);
    const size_t vor = (H_GROSSE_SEITE - reinterpret_cast<uintptr_t>(anfang) % H_GROSSE_SEITE) % H_GROSSE_SEITE;
    if (vor) munmap(anfang, vor);
    munmap(anfang + vor + laenge, H_GROSSE_SEITE - vor);
    madvise(anfang + vor, laenge, MADV_HUGEPAGE);
    return anfang + vor;
}

// Gives the block size bytes in a mapping of its own (the header and the first bytes up
// to the smaller size stay); nullptr when the system has no pages for it. A mapping that
// cannot grow where it lies is moved, its pages along, to new aligned room.
W32_Memory_Block* h_in_eigene_seiten(W32_Memory_Block* alt, size_t size)
{
    const size_t laenge = h_seiten(size);
    void* raw;
    if (alt->reserved == H_EIGENE_SEITEN) {
        const size_t alt_laenge = static_cast<size_t>(alt->allocated_size);
        if (laenge == alt_laenge) return alt;
        raw = mremap(alt, alt_laenge, laenge, 0);
        if (raw == MAP_FAILED) {
            void* ziel = h_ausgerichtet(laenge);
            if (!ziel) return nullptr;
            raw = mremap(alt, alt_laenge, laenge, MREMAP_MAYMOVE | MREMAP_FIXED, ziel);
            if (raw == MAP_FAILED) {
                munmap(ziel, laenge);
                return nullptr;
            }
        }
    } else {
        raw = h_ausgerichtet(laenge);
        if (!raw) return nullptr;
        const size_t bleibt = std::min(static_cast<size_t>(alt->user_size), size);
        std::memcpy(raw, alt, sizeof(W32_Memory_Block) + bleibt);
        std::free(alt);
    }
    auto* block = static_cast<W32_Memory_Block*>(raw);
    block->reserved = H_EIGENE_SEITEN;
    block->allocated_size = laenge;
    return block;
}

} // namespace

void* W32_Memory_H_Alloc(size_t size, const void* owner) { return h_anlegen(size, owner, false); }

void* W32_Memory_H_Alloc_Fill(size_t size, const void* owner, unsigned char fill)
{
    void* p = h_anlegen(size, owner, fill == 0);
    if (p && fill != 0) std::memset(p, fill, size);
    return p;
}

void* W32_Memory_H_Free(void* address)
{
    if (!address) return nullptr;
    if (!h_valid(address)) {
        W32_Win_Error_Message("Error: W32_Memory_H_Free wrong ptr");
        return address;
    }
    W32_Memory_Block* block = header_of(address);
    W32_Memory_Block* older = block->older;
    W32_Memory_Block* newer = block->newer;
    h_blocks().erase(block);
    h_freigeben(block);
    if (older) older->newer = newer;
    if (newer) newer->older = older;
    if (h_head == block) h_head = older;
    return nullptr;
}

void* W32_Memory_H_Neue_Groesse(void* address, size_t size)
{
    if (!address || size == 0 || size > (SIZE_MAX >> 2)) return nullptr;
    if (!h_valid(address)) {
        W32_Win_Error_Message("Error: W32_Memory_H_Neue_Groesse wrong ptr");
        return nullptr;
    }
    W32_Memory_Block* alt = header_of(address);
    const bool kopf = h_head == alt;
    h_blocks().erase(alt);
    W32_Memory_Block* block;
    if (alt->reserved == H_EIGENE_SEITEN || size >= H_EIGENE_SEITEN_AB) {
        block = h_in_eigene_seiten(alt, size);
    } else {
        block = static_cast<W32_Memory_Block*>(std::realloc(alt, size + W32_MEMORY_OVERHEAD));
        if (block) block->allocated_size = malloc_usable_size(block);
    }
    if (!block) {
        h_blocks().insert(alt);
        return nullptr;
    }
    block->user_size = size;
    write_trailer(block);
    if (block->older) block->older->newer = block;
    if (block->newer) block->newer->older = block;
    if (kopf) h_head = block;
    h_blocks().insert(block);
    return user_of(block);
}

int W32_Memory_H_Info(const void* address, W32_Memory_Block* header_out)
{
    if (!address || !header_out) return 0;
    if (!h_valid(address)) {
        W32_Win_Error_Message("Error: W32_Memory_H_Info wrong ptr");
        return 0;
    }
    std::memcpy(header_out, header_of(address), sizeof(W32_Memory_Block));
    return 1;
}

size_t W32_Memory_H_Groesse(const void* address)
{
    W32_Memory_Block kopf{};
    return address && W32_Memory_H_Info(address, &kopf) ? static_cast<size_t>(kopf.user_size) : 0;
}

int W32_Memory_H_Check(const void* address)
{
    if (!address) return 0;
    if (!h_valid(address)) {
        W32_Win_Error_Message("Error: W32_Memory_H_Check wrong ptr");
        return 0;
    }
    return 1;
}

int W32_Memory_H_Statistik(int* count_out, size_t* bytes_out)
{
    return walk_count(h_head, count_out, bytes_out,
                      [](const void* a, W32_Memory_Block* h) { return W32_Memory_H_Info(a, h); });
}

void* W32_Memory_V_Alloc(size_t size, int flags, const void* owner)
{
    if (size == 0 || size > (SIZE_MAX >> 2)) return nullptr;
    size_t allocated = ((size + W32_MEMORY_OVERHEAD) / W32_MEMORY_PAGE + 1) * W32_MEMORY_PAGE;
    void* raw = mmap(nullptr, allocated, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    auto* block = static_cast<W32_Memory_Block*>(raw);
    block->guard = W32_MEMORY_GUARD_HEAD;
    block->kind = W32_MEMORY_KIND_V;
    block->allocated_size = allocated;
    block->user_size = size;
    block->older = v_head;
    block->newer = nullptr;
    block->owner = owner;
    block->protection = protection_from_flags(flags);
    block->guard2 = W32_MEMORY_GUARD_TAIL;
    write_trailer(block);
    v_mappings()[block] = allocated;
    v_set_link(v_head, true, block);
    v_head = block;
    if (!v_apply(block)) {
        // A block whose protection could not be set is not handed out.
        system_error_box();
        block->protection = W32_MEMORY_PROT_RW;
        W32_Memory_V_Free(user_of(block));
        return nullptr;
    }
    return user_of(block);
}

void* W32_Memory_V_Alloc_Fill(size_t size, int flags, const void* owner, unsigned char fill)
{
    void* p = W32_Memory_V_Alloc(size, 0, owner);
    if (!p) return nullptr;
    // The block lies in pages just mapped, which the system hands out as zeros: writing
    // zeros over them would only fault every page in long before it is used.
    if (fill != 0) std::memset(p, fill, size);
    W32_Memory_V_Flag(p, flags);
    return p;
}

void* W32_Memory_V_Free(void* address)
{
    if (!address) return nullptr;
    W32_Memory_Block* block = header_of(address);
    if (!v_open(block) || !valid(block, W32_MEMORY_KIND_V)) {
        if (v_mappings().count(block)) v_apply(block);
        W32_Win_Error_Message("Error: W32_Memory_V_Free wrong ptr");
        return address;
    }
    if (block->protection == W32_MEMORY_PROT_NONE) {
        W32_Win_Error_Message("Error: W32_Memory_V_Free NO_ACCES ptr");
        v_apply(block);
        return address;
    }
    W32_Memory_Block* older = block->older;
    W32_Memory_Block* newer = block->newer;
    size_t len = v_mappings()[block];
    if (munmap(block, len) != 0) {
        system_error_box();
        return address;
    }
    v_mappings().erase(block);
    v_set_link(older, true, newer);
    v_set_link(newer, false, older);
    if (v_head == block) v_head = older;
    return nullptr;
}

int W32_Memory_V_Flag(void* address, int flags)
{
    if (!address) return 0;
    W32_Memory_Block* block = header_of(address);
    if (!v_open(block) || !valid(block, W32_MEMORY_KIND_V)) {
        if (v_mappings().count(block)) v_apply(block);
        W32_Win_Error_Message("Error: W32_Memory_V_Flag wrong ptr");
        return 0;
    }
    block->protection = protection_from_flags(flags);
    if (!v_apply(block)) {
        system_error_box();
        return 0;
    }
    return 1;
}

int W32_Memory_V_Info(const void* address, W32_Memory_Block* header_out)
{
    if (!address || !header_out) return 0;
    W32_Memory_Block* block = header_of(address);
    if (!v_open(block) || !valid(block, W32_MEMORY_KIND_V)) {
        if (v_mappings().count(block)) v_apply(block);
        W32_Win_Error_Message("Error: W32_Memory_V_Info wrong ptr");
        return 0;
    }
    std::memcpy(header_out, block, sizeof(W32_Memory_Block));
    v_apply(block);
    return 1;
}

int W32_Memory_V_Check(const void* address)
{
    if (!address) return 1;
    W32_Memory_Block* block = header_of(address);
    if (!v_open(block) || !valid(block, W32_MEMORY_KIND_V)) {
        if (v_mappings().count(block)) v_apply(block);
        W32_Win_Error_Message("Error: W32_Memory_V_Check wrong ptr");
        return 0;
    }
    v_apply(block);
    return 1;
}

int W32_Memory_V_Statistik(int* count_out, size_t* bytes_out)
{
    return walk_count(v_head, count_out, bytes_out,
                      [](const void* a, W32_Memory_Block* h) { return W32_Memory_V_Info(a, h); });
}

int W32_Memory_H_Check_All()
{
    for (W32_Memory_Block* b = h_head; b; b = b->older)
        if (!W32_Memory_H_Check(user_of(b))) return 0;
    return 1;
}

int W32_Memory_V_Check_All()
{
    W32_Memory_Block* b = v_head;
    while (b) {
        W32_Memory_Block copy{};
        if (!W32_Memory_V_Info(user_of(b), &copy)) return 0;
        b = copy.older;
    }
    return 1;
}


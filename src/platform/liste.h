// Doubly linked lists with the element data stored inline behind each node, and the
// registry of list heads: every operation refuses a head that is not registered, so
// a stray or freed head cannot be used. One program-wide cursor remembers the node
// visited last. Lists travel as memory blocks (network) and through the binary stream.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int LISTEN_ANZAHL = 1000;
constexpr uint32_t LISTE_MARKE_ELEMENT = 0xFFFFFFFF;
constexpr uint32_t LISTE_MARKE_ENDE = 0xF0F0F0F0;
constexpr int LISTE_KNOTEN_GROESSE = 24; // the stored node; total_size counts it, not the in-memory node

// A head (embedded in a module's own data, never allocated here) or an element (one
// guarded block: the node, then the data).
struct Liste_Element {
    Liste_Element* prev;  // the head for the first element; none for the head
    Liste_Element* next;  // none at the end
    void* data;           // right behind the node; none for a head
    int32_t key;
    int32_t total_size;   // 24 + data length for an element, 0 for a head
    int32_t spare;
};

#pragma pack(push, 1)
// The node as stored in a list block: data is 1 when data follows, prev and next are 0.
struct Liste_Element_Gespeichert {
    uint32_t prev;
    uint32_t next;
    uint32_t data;
    int32_t key;
    int32_t total_size;
    int32_t spare;
};
#pragma pack(pop)
static_assert(sizeof(Liste_Element_Gespeichert) == LISTE_KNOTEN_GROESSE);
static_assert(offsetof(Liste_Element_Gespeichert, data) == 8);
static_assert(offsetof(Liste_Element_Gespeichert, key) == 12);
static_assert(offsetof(Liste_Element_Gespeichert, total_size) == 16);

// The registered heads, one slot each, nullptr when free.
extern Liste_Element* Listen_Verwaltung[LISTEN_ANZAHL];
// Per slot: the count of every list when the list there last changed or was registered (read it
// through Liste_Stand_Von).
extern uint32_t Listen_Stand[LISTEN_ANZAHL];

Liste_Element* Liste_Init(Liste_Element* head);
// Returns the slot, or -1 when the registry is full (the program end is requested).
int Liste_Register(Liste_Element* head);
int Liste_Lookup(const Liste_Element* head);
Liste_Element* Liste_Insert(Liste_Element* head, Liste_Element* after, const void* data, int length, int key);
// As Liste_Insert without data, but the new element's data is not cleared: for a caller
// that writes every byte of it before anything reads it (a large record set up whole
// at once), so its memory is not written twice. The node is filled in as Liste_Insert does.
Liste_Element* Liste_Insert_Ungeloescht(Liste_Element* head, Liste_Element* after, int length, int key);
Liste_Element* Liste_Delete_Element(Liste_Element* head, Liste_Element* element);
int Liste_Delete_All(Liste_Element* head);
Liste_Element* Liste_First_Element(Liste_Element* head);
Liste_Element* Liste_Next_Element(Liste_Element* ignored, Liste_Element* element);
int Liste_Count(Liste_Element* node);
Liste_Element* Liste_Find_Key(Liste_Element* node, int key);
Liste_Element* Liste_Find_Name(Liste_Element* node, const char* name);

// A new guarded block with the selected elements (key -1: all); returns its size.
int Liste_Save_Mem(void** block, Liste_Element* head, int key);
// Rebuilds the list from a block of length bytes. A short or inconsistent block is
// refused with 0 and leaves the list empty.
int Liste_Load_Mem(const void* block, size_t length, Liste_Element* head);
int Liste_Save_File(FILE* stream, Liste_Element* head);
int Liste_Load_File(FILE* stream, Liste_Element* head);

// Moves a registered head to a new head record: the registry slot, the node and the
// first element's back link follow it. 1, or 0 when the old head is not registered.
int Liste_Move_Head(Liste_Element* old_head, Liste_Element* new_head);

// A count for one list that changes whenever an element is linked into or out of this
// list, or its head is registered, reset, moved or deleted; a head that is not registered
// reads the count of every list, which changes with any list. A cache of one list's
// elements is good while it stays the same, whatever the other lists do. `slot` (may be nullptr) is the caller's note of where the
// head was last found in the registry, kept between calls so the head is not searched for.
// Liste_Stand_Gesucht is its search, for a note that no longer holds.
uint32_t Liste_Stand_Gesucht(const Liste_Element* head, int* slot);
inline uint32_t Liste_Stand_Von(const Liste_Element* head, int* slot = nullptr)
{
    if (slot && *slot >= 0 && *slot < LISTEN_ANZAHL && head && Listen_Verwaltung[*slot] == head)
        return Listen_Stand[*slot];
    return Liste_Stand_Gesucht(head, slot);
}

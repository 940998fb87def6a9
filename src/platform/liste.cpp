#include "platform/liste.h"
#include "platform/liste_test.h"

#include "os/os_text.h"
#include "platform/app.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_memory.h"

#include <bit>
#include <cstring>
#include <unordered_map>

static_assert(std::endian::native == std::endian::little, "list blocks are stored in host order");

Liste_Element* Listen_Verwaltung[LISTEN_ANZAHL];
uint32_t Listen_Stand[LISTEN_ANZAHL];

namespace {

int lookup_cache = 0;
Liste_Element* cursor = nullptr;
// Counts every element linked into or out of a list and every head reset or moved.
uint32_t stand = 0;

// The list in the slot has just changed: it takes the count that change reached.
void geaendert(int slot) { Listen_Stand[slot] = stand; }

const void* owner() { return reinterpret_cast<const void*>(&Liste_Insert); }

int data_length(const Liste_Element* e) { return e->total_size - LISTE_KNOTEN_GROESSE; }

// The game cannot go on with a broken list. The reason is shown (once, before the
// end is requested) and logged, so that the end does not look like a normal quit.
void fatal(const char* text)
{
    Msg_Debug("%s", text);
    if (W32_Win_Quit_Status == 0) W32_Win_Error_Box("%s", text);
    Util_End_Program(text);
}

// Links the element right after the point, which must be the head or one of its elements.
Liste_Element* link_after(Liste_Element* point, Liste_Element* e)
{
    ++stand;
    e->prev = point;
    e->next = point->next;
    if (point->next) point->next->prev = e;
    point->next = e;
    return e;
}

// The byte the data of an uncleared element is filled with (tests), or -1.
int ungeloescht_muster = -1;

// Links a new element right after the point, which must be the head or one of its
// elements. The loaders keep the point at the element inserted last, so loading n
// elements costs n steps.
Liste_Element* insert_after(Liste_Element* point, const void* data, int length, int key, bool loeschen = true)
{
    if (length < 0) {
        Msg_Debug("Liste_Insert: Laenge %d", length);
        return nullptr;
    }
    // Every element has at least one data byte: a zero, or the first byte of the given data.
    if (length == 0) length = 1;
    size_t bytes = sizeof(Liste_Element) + static_cast<size_t>(length);
    Liste_Element* e = nullptr;
    if (loeschen) {
        e = static_cast<Liste_Element*>(W32_Memory_H_Alloc_Fill(bytes, owner(), 0));
        if (!e) return nullptr;
    } else {
        // Only the node is cleared; the caller writes the data.
        e = static_cast<Liste_Element*>(W32_Memory_H_Alloc(bytes, owner()));
        if (!e) return nullptr;
        if (ungeloescht_muster >= 0) std::memset(static_cast<void*>(e), ungeloescht_muster, bytes);
        std::memset(static_cast<void*>(e), 0, sizeof(Liste_Element));
    }
    e->data = reinterpret_cast<unsigned char*>(e) + sizeof(Liste_Element);
    if (data) std::memcpy(e->data, data, static_cast<size_t>(length));
    e->total_size = LISTE_KNOTEN_GROESSE + length;
    e->key = key;
    return link_after(point, e);
}

Liste_Element_Gespeichert stored_node(const Liste_Element* e)
{
    Liste_Element_Gespeichert s{};
    s.data = e->data && e->total_size > LISTE_KNOTEN_GROESSE ? 1 : 0;
    s.key = e->key;
    s.total_size = e->total_size;
    s.spare = e->spare;
    return s;
}

bool selected(const Liste_Element* e, int key) { return key == -1 || e->key == key; }

void empty_again(Liste_Element* head)
{
    Liste_Delete_All(head);
    Liste_Init(head);
}

} // namespace

int Liste_Lookup(const Liste_Element* head)
{
    if (!head) return -1;
    if (Listen_Verwaltung[lookup_cache] == head) return lookup_cache;
    for (int i = 0; i < LISTEN_ANZAHL; ++i)
        if (Listen_Verwaltung[i] == head) {
            lookup_cache = i;
            return i;
        }
    return -1;
}

int Liste_Register(Liste_Element* head)
{
    if (!head) return -1;
    if (Liste_Lookup(head) >= 0) Liste_Delete_All(head);
    for (int i = 0; i < LISTEN_ANZAHL; ++i)
        if (!Listen_Verwaltung[i]) {
            Listen_Verwaltung[i] = head;
            lookup_cache = i;
            // A count no list had before: nothing kept of the slot's last list is taken for this one.
            ++stand;
            geaendert(i);
            return i;
        }
    fatal("Listen-Verwaltung ist übergelaufen..."_cp);
    return -1;
}

Liste_Element* Liste_Init(Liste_Element* head)
{
    if (!head) return nullptr;
    const int slot = Liste_Register(head);
    ++stand;
    if (slot >= 0) geaendert(slot);
    head->prev = nullptr;
    head->next = nullptr;
    head->data = nullptr;
    head->total_size = 0;
    cursor = head;
    return head;
}

namespace {

// Where an insert links its element: the head, or `after` when that is one of its
// elements; nullptr when the head is not registered or `after` is not in the list.
Liste_Element* einfuegepunkt(Liste_Element* head, Liste_Element* after)
{
    if (Liste_Lookup(head) < 0) return nullptr;
    if (!after) return head;
    Liste_Element* point = head->next;
    while (point && point != after) point = point->next;
    return point;
}

// An element linked in after a point found by einfuegepunkt: the head's list has changed.
Liste_Element* eingefuegt(Liste_Element* head, Liste_Element* e)
{
    if (e) geaendert(Liste_Lookup(head));
    return e;
}

} // namespace

Liste_Element* Liste_Insert(Liste_Element* head, Liste_Element* after, const void* data, int length, int key)
{
    Liste_Element* point = einfuegepunkt(head, after);
    return point ? eingefuegt(head, insert_after(point, data, length, key)) : nullptr;
}

Liste_Element* Liste_Insert_Ungeloescht(Liste_Element* head, Liste_Element* after, int length, int key)
{
    Liste_Element* point = einfuegepunkt(head, after);
    return point ? eingefuegt(head, insert_after(point, nullptr, length, key, false)) : nullptr;
}

void Liste_Ungeloescht_Muster(int muster) { ungeloescht_muster = muster >= 0 ? (muster & 0xFF) : -1; }

namespace {

// Unlinks an element found in the list; the element before it.
Liste_Element* unlink(Liste_Element* e)
{
    Liste_Element* prev = e->prev;
    cursor = prev;
    ++stand;
    if (prev) prev->next = e->next;
    if (e->next) e->next->prev = prev;
    return prev;
}

bool in_liste(Liste_Element* head, Liste_Element* element)
{
    Liste_Element* e = head->next;
    while (e && e != element) e = e->next;
    return e != nullptr;
}

} // namespace

Liste_Element* Liste_Delete_Element(Liste_Element* head, Liste_Element* element)
{
    const int slot = Liste_Lookup(head);
    if (slot < 0) return nullptr;
    if (!element) {
        empty_again(head);
        return nullptr;
    }
    if (element == head) {
        // Only logged: waiting for a key here would stall the game (and a server's clients).
        Msg_Debug("%s", "Listenkopf nicht löschen"_cp);
        return element;
    }
    if (!in_liste(head, element)) {
        Msg_Debug("%s", "Löschelement nicht da"_cp);
        return element;
    }
    Liste_Element* prev = unlink(element);
    geaendert(slot);
    if (element->total_size == 0) {
        fatal("Element Löschen: Liste wurde manipuliert!"_cp);
        return nullptr;
    }
    W32_Memory_H_Free(element);
    return prev;
}

Liste_Element* Liste_Aushaengen(Liste_Element* head, Liste_Element* element)
{
    const int slot = Liste_Lookup(head);
    if (slot < 0 || !element || element == head || !in_liste(head, element)) return nullptr;
    Liste_Element* prev = unlink(element);
    geaendert(slot);
    element->prev = element->next = nullptr;
    return prev;
}

Liste_Element* Liste_Einhaengen(Liste_Element* head, Liste_Element* element, int key)
{
    const int slot = Liste_Lookup(head);
    if (slot < 0 || !element) return nullptr;
    element->key = key;
    // As a new element: nothing of the list it was in.
    element->spare = 0;
    link_after(head, element);
    geaendert(slot);
    return element;
}

int Liste_Delete_All(Liste_Element* head)
{
    int slot = Liste_Lookup(head);
    if (slot < 0) return 0;
    while (head->next)
        if (!Liste_Delete_Element(head, head->next)) fatal("Alle löschen: Liste wurde manipuliert!"_cp);
    // Set apart from the count the list had: a head that is not registered reads the global count.
    ++stand;
    geaendert(slot);
    Listen_Verwaltung[slot] = nullptr;
    cursor = nullptr;
    return 1;
}

Liste_Element* Liste_First_Element(Liste_Element* head)
{
    if (Liste_Lookup(head) < 0) return nullptr;
    cursor = head->next;
    return cursor;
}

Liste_Element* Liste_Next_Element(Liste_Element*, Liste_Element* element)
{
    cursor = element ? element->next : nullptr;
    return cursor;
}

Liste_Element* Liste_Cursor_Next()
{
    if (cursor) cursor = cursor->next;
    return cursor;
}

int Liste_Set_Cursor(Liste_Element* head, Liste_Element* element)
{
    if (!head) {
        cursor = element;
        return 1;
    }
    if (Liste_Lookup(head) < 0) return 0;
    if (element == head) {
        cursor = head;
        return 1;
    }
    Liste_Element* e = head;
    while (e->next) {
        e = e->next;
        if (e == element) {
            cursor = e;
            return 1;
        }
    }
    cursor = e;
    return 0;
}

int Liste_Count(Liste_Element* node)
{
    Liste_Element* e = node ? node : cursor;
    int n = 0;
    if (!e) return 0;
    for (e = e->next; e; e = e->next) ++n;
    return n;
}

Liste_Element* Liste_Last_Element(Liste_Element* node)
{
    Liste_Element* e = node ? node : cursor;
    if (!e) return nullptr;
    while (e->next) e = e->next;
    return e;
}

Liste_Element* Liste_Find_Key(Liste_Element* node, int key)
{
    Liste_Element* e = node ? node : cursor;
    if (!e) return nullptr;
    for (e = e->next; e; e = e->next)
        if (e->key == key) return e;
    return nullptr;
}

Liste_Element* Liste_Find_Name(Liste_Element* node, const char* name)
{
    Liste_Element* e = node ? node : cursor;
    if (!e || !name) return nullptr;
    size_t len = std::strlen(name);
    for (e = e->next; e; e = e->next) {
        if (!e->data || e->total_size <= LISTE_KNOTEN_GROESSE) continue;
        // The data need not end in a zero: the text ends at its zero or at the data's end.
        size_t have = static_cast<size_t>(data_length(e));
        const unsigned char* text = static_cast<const unsigned char*>(e->data);
        if (len > have) continue;
        size_t i = 0;
        while (i < len) {
            unsigned char a = text[i], b = static_cast<unsigned char>(name[i]);
            if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a - 'A' + 'a');
            if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b - 'A' + 'a');
            if (a != b) break;
            ++i;
        }
        if (i == len && (len == have || text[len] == 0)) return e;
    }
    return nullptr;
}

int Liste_Copy(Liste_Element* destination, Liste_Element* after, Liste_Element* source)
{
    if (Liste_Lookup(destination) < 0 || Liste_Lookup(source) < 0) return 0;
    // The count is fixed first: copying a list into itself behind its own elements
    // would otherwise walk into the copies without end.
    int remaining = Liste_Count(source);
    int result = 1;
    for (Liste_Element* e = Liste_First_Element(source); e && remaining > 0;
         e = Liste_Next_Element(source, e), --remaining)
        if (!Liste_Insert(destination, after, e->data, data_length(e), e->key)) result = 0;
    return result;
}

int Liste_Save_Mem(void** block, Liste_Element* head, int key)
{
    if (!block) return 0;
    *block = nullptr;
    if (Liste_Lookup(head) < 0) return 0;
    size_t size = 4;
    for (Liste_Element* e = head->next; e; e = e->next)
        if (selected(e, key)) {
            size += 4 + LISTE_KNOTEN_GROESSE;
            if (stored_node(e).data) size += static_cast<size_t>(data_length(e));
        }
    auto* out = static_cast<unsigned char*>(W32_Memory_H_Alloc(size, reinterpret_cast<const void*>(&Liste_Save_Mem)));
    if (!out) return 0;
    size_t pos = 0;
    for (Liste_Element* e = head->next; e; e = e->next) {
        if (!selected(e, key)) continue;
        std::memcpy(out + pos, &LISTE_MARKE_ELEMENT, 4);
        Liste_Element_Gespeichert s = stored_node(e);
        std::memcpy(out + pos + 4, &s, sizeof s);
        pos += 4 + sizeof s;
        if (s.data) {
            std::memcpy(out + pos, e->data, static_cast<size_t>(data_length(e)));
            pos += static_cast<size_t>(data_length(e));
        }
    }
    std::memcpy(out + pos, &LISTE_MARKE_ENDE, 4);
    *block = out;
    return static_cast<int>(size);
}

int Liste_Load_Mem(const void* block, size_t length, Liste_Element* head)
{
    if (Liste_Lookup(head) < 0) return 0;
    empty_again(head);
    const unsigned char* in = static_cast<const unsigned char*>(block);
    if (!in) return 0;
    Liste_Element* tail = head;
    size_t pos = 0;
    for (;;) {
        uint32_t marker;
        if (length - pos < 4) break;
        std::memcpy(&marker, in + pos, 4);
        pos += 4;
        if (marker == LISTE_MARKE_ENDE) return 1;
        if (marker != LISTE_MARKE_ELEMENT || length - pos < sizeof(Liste_Element_Gespeichert)) break;
        Liste_Element_Gespeichert s;
        std::memcpy(&s, in + pos, sizeof s);
        pos += sizeof s;
        const void* data = nullptr;
        int data_len = 0;
        if (s.data && s.total_size) {
            if (s.total_size <= LISTE_KNOTEN_GROESSE) break;
            data_len = s.total_size - LISTE_KNOTEN_GROESSE;
            if (length - pos < static_cast<size_t>(data_len)) break;
            data = in + pos;
            pos += static_cast<size_t>(data_len);
        }
        // A refused allocation skips this element; the rest are still loaded.
        if (Liste_Element* e = eingefuegt(head, insert_after(tail, data, data_len, s.key))) tail = e;
    }
    Msg_Debug("Liste_Load_Mem: Block defekt bei %zu von %zu", pos, length);
    empty_again(head);
    return 0;
}

namespace {

// The lists are saved with every save game, the weekly autosave too, and most of their
// elements come back unchanged: each element keeps the packing of its list's last save,
// taken over while its bytes are equal (compared in full, so an element changed in place
// or a new one at an old one's address is packed anew). Per list slot, only the elements
// of its last save are kept.
using Gemerkte_Elemente = std::unordered_map<const Liste_Element*, IO_Pack_Gedaechtnis>;
std::unordered_map<int, Gemerkte_Elemente> gemerkte_listen;

} // namespace

int Liste_Save_File(FILE* stream, Liste_Element* head)
{
    const int slot = Liste_Lookup(head);
    if (slot < 0) return 0;
    Gemerkte_Elemente& vorige = gemerkte_listen[slot];
    Gemerkte_Elemente jetzt;
    jetzt.reserve(vorige.size());
    int ok = 1;
    for (Liste_Element* e = head->next; e; e = e->next) {
        Liste_Element_Gespeichert s = stored_node(e);
        ok &= IO_Write(stream, &LISTE_MARKE_ELEMENT, 4);
        ok &= IO_Write(stream, &s, sizeof s);
        if (!s.data) continue;
        auto knoten = vorige.extract(e);
        IO_Pack_Gedaechtnis& g = knoten ? jetzt.insert(std::move(knoten)).position->second : jetzt[e];
        ok &= IO_Write_Packed_Gemerkt(stream, e->data, static_cast<size_t>(data_length(e)), &g);
    }
    ok &= IO_Write(stream, &LISTE_MARKE_ENDE, 4);
    vorige.swap(jetzt);
    return ok;
}

int Liste_Load_File(FILE* stream, Liste_Element* head)
{
    if (Liste_Lookup(head) < 0) return 0;
    empty_again(head);
    Liste_Element* tail = head;
    for (;;) {
        uint32_t marker;
        if (!IO_Read(stream, &marker, 4)) return 0;
        if (marker == LISTE_MARKE_ENDE) return 1;
        Liste_Element_Gespeichert s;
        if (!IO_Read(stream, &s, sizeof s)) return 0;
        void* data = nullptr;
        int data_len = 0;
        if (s.data && s.total_size) {
            if (s.total_size <= LISTE_KNOTEN_GROESSE) {
                Msg_Debug("Liste_Load_File: Element mit Groesse %d", s.total_size);
                return 0;
            }
            data_len = s.total_size - LISTE_KNOTEN_GROESSE;
            // The size is the file's word: memory follows the bytes actually there.
            size_t n = 0;
            data = IO_Read_Packed_Block(stream, static_cast<size_t>(data_len), &n);
            if (!data) return 0;
            if (n != static_cast<size_t>(data_len)) {
                Msg_Debug("Liste_Load_File: Element mit %zu statt %d Bytes", n, data_len);
                W32_Memory_H_Free(data);
                return 0;
            }
        }
        if (Liste_Element* e = eingefuegt(head, insert_after(tail, data, data_len, s.key))) tail = e;
        if (data) W32_Memory_H_Free(data);
    }
}

Liste_Element* Liste_Get_Element(Liste_Element*, Liste_Element* element)
{
    Msg_Debug("Liste_Get_Element ist sinnlos...");
    Msg_Debug("%s", "Liste_Next_Element liefert das Element zurück..."_cp);
    return element;
}

int Liste_Move_Head(Liste_Element* old_head, Liste_Element* new_head)
{
    int slot = Liste_Lookup(old_head);
    if (slot < 0 || !new_head) return 0;
    if (old_head == new_head) return 1;
    ++stand;
    geaendert(slot);
    *new_head = *old_head;
    if (new_head->next) new_head->next->prev = new_head;
    Listen_Verwaltung[slot] = new_head;
    if (cursor == old_head) cursor = new_head;
    return 1;
}


uint32_t Liste_Stand() { return stand; }

uint32_t Liste_Stand_Gesucht(const Liste_Element* head, int* slot)
{
    const int s = Liste_Lookup(head);
    if (slot) *slot = s;
    return s < 0 ? stand : Listen_Stand[s];
}

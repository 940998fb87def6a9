/*
 * Opens RESF files into a fixed table of slots, loads their entries as finished objects, and
 * builds such files in memory for saving. Resf_Oeffnen reads and checks the directory once and
 * keeps it in the slot with the open file; Resf_Laden later turns an entry number into an index,
 * reads that entry's bytes into a temporary block and hands them to the loader for its type. A
 * slot number is usable from a successful open until Resf_Schliessen. The writer half is
 * independent of the slots: entries are appended to a Resf_Schreiber, and the directory is put
 * behind the data only when the bytes are assembled.
 */
#include "gfx/resf.h"
#include "gfx/resf_test.h"

#include "gfx/farbe.h"
#include "gfx/font.h"
#include "gfx/rastport.h"
#include "platform/msg.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

#include <cstring>
#include <new>

namespace {

// One open file. The slot owns the file handle and both arrays, which have anzahl elements each,
// or are null when the file has no entries.
struct Resf_Slot {
    int in_use = 0;
    int file = W32_FILE_INVALID;
    uint32_t anzahl = 0;
    uint32_t verzeichnis_offset = 0;
    Resf_Verzeichnis_Eintrag* verzeichnis = nullptr;
    uint32_t* ende = nullptr; // per entry: the first byte after its extent
    // Added to the caller's entry number to get the index in the file: with -100, entry 105 is
    // index 5.
    int index_basis = 0;
};

Resf_Slot slots[RESF_SLOTS];
int initialisiert = 0;

// The address of the public function goes along with each allocation as its owner value, also when
// a helper does the allocating.
const void* owner_oeffnen() { return reinterpret_cast<const void*>(&Resf_Oeffnen); }
const void* owner_laden() { return reinterpret_cast<const void*>(&Resf_Laden); }

// The four bytes carry no terminating zero, so they are compared one by one. Only a to z are
// folded to upper case; "Resf" passes.
bool magic_passt(const char* m)
{
    static constexpr char RESF[4] = {'R', 'E', 'S', 'F'};
    for (int i = 0; i < 4; ++i) {
        char c = m[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != RESF[i]) return false;
    }
    return true;
}

// Serves both a normal close and an open that failed half way, so each member is released only if
// it was set. The final reset makes a second call on the same slot find nothing to release.
void slot_leeren(Resf_Slot& s)
{
    if (s.file != W32_FILE_INVALID) s.file = W32_File_Close(s.file);
    if (s.verzeichnis) W32_Memory_H_Free(s.verzeichnis);
    if (s.ende) W32_Memory_H_Free(s.ende);
    s = Resf_Slot{};
}

// The directory must lie inside the file after the header; every data offset inside
// the file, not inside the directory and not below its predecessor (an empty entry
// may sit where the directory begins). Each entry then ends
// where the next one starts, or at the directory or the file's end.
bool verzeichnis_pruefen(Resf_Slot& s, uint64_t datei_groesse)
{
    // Computed in 64 bits, so a large count times 8 cannot wrap round and look like a small
    // directory.
    const uint64_t dir_start = s.verzeichnis_offset;
    const uint64_t dir_ende = dir_start + uint64_t{s.anzahl} * sizeof(Resf_Verzeichnis_Eintrag);
    if (dir_start < sizeof(Resf_Kopf) || dir_ende > datei_groesse) return false;
    // Starting at the header's 12 bytes keeps the first entry out of the header. Equal offsets are
    // allowed, which is how an empty entry shares its place with its successor.
    uint64_t vorher = sizeof(Resf_Kopf);
    for (uint32_t i = 0; i < s.anzahl; ++i) {
        const uint64_t off = s.verzeichnis[i].offset;
        if (off < vorher || off > datei_groesse) return false;
        if (off > dir_start && off < dir_ende) return false;
        vorher = off;
    }
    // Example: file of 116 bytes, directory of 2 entries at 100, offsets 12 and 40. Entry 0 ends
    // at 40; entry 1 would run to 116, but the directory begins inside that range, so it ends at
    // 100.
    for (uint32_t i = 0; i < s.anzahl; ++i) {
        const uint64_t off = s.verzeichnis[i].offset;
        uint64_t ende = i + 1 < s.anzahl ? s.verzeichnis[i + 1].offset : datei_groesse;
        if (dir_start >= off && dir_start < ende) ende = dir_start;
        s.ende[i] = static_cast<uint32_t>(ende);
    }
    return true;
}

// Entry index inside the file, or -1.
long long eintrag_index(int slot, int eintrag)
{
    // The slot must be checked first, because the next line indexes the table with it. The sum is
    // formed in 64 bits so that a large entry number plus the base cannot overflow.
    if (!Resf_Slot_Gueltig(slot)) return -1;
    const long long i = static_cast<long long>(eintrag) + slots[slot].index_basis;
    if (i < 0 || i >= slots[slot].anzahl) return -1;
    return i;
}

// Reads the entry's extent into a new block; NULL when empty or unreadable.
uint8_t* eintrag_lesen(const Resf_Slot& s, long long i, size_t* groesse)
{
    const uint32_t off = s.verzeichnis[i].offset;
    const size_t n = s.ende[i] - off;
    *groesse = n;
    // An empty entry, such as a type 0 placeholder, ends here without touching the file.
    if (n == 0) return nullptr;
    uint8_t* p = static_cast<uint8_t*>(W32_Memory_H_Alloc(n, owner_laden()));
    if (!p) return nullptr;
    // The seek has to land exactly on the offset and the read has to deliver the full extent; a
    // partly filled block is freed rather than passed on.
    if (W32_File_Seek(s.file, off, W32_FILE_BEGIN) != static_cast<long>(off) ||
        W32_File_Read(p, 1, n, s.file) != n) {
        Msg_Debug("Resf_Laden: Eintrag %lld nicht lesbar", i);
        W32_Memory_H_Free(p);
        return nullptr;
    }
    return p;
}

// Copies the payload behind the length word into a new block. The length may be smaller than the
// extent, never larger: an extent of 14 bytes takes a length of up to 10. The test for 4 bytes
// comes first so that n - 4 cannot wrap.
void* lade_block(const uint8_t* p, size_t n, void* extra)
{
    uint32_t laenge;
    if (n < 4) return nullptr;
    std::memcpy(&laenge, p, 4);
    if (laenge > n - 4) {
        Msg_Debug("Resf_Laden: Blocklaenge %u hinter dem Eintrag", laenge);
        return nullptr;
    }
    // Stored before the zero test, so a caller can tell an entry of length 0 from a damaged one
    // although both give null.
    if (extra) *static_cast<uint32_t*>(extra) = laenge;
    if (laenge == 0) return nullptr;
    void* block = W32_Memory_H_Alloc(laenge, owner_laden());
    if (block) std::memcpy(block, p + 4, laenge);
    return block;
}

// The 8-bit strip of a non-coverage font becomes a strip of the display's depth.
FONT* font_anpassen(FONT* font, int display_tiefe)
{
    Rastport* alt = font->glyphs;
    // Coverage fonts, fonts without a strip and strips already at the display's depth go back
    // unchanged.
    if (font->coverage || !alt || !alt->bitmap || alt->bitmap->depth == display_tiefe) return font;
    if (alt->bitmap->depth != 8 || (display_tiefe != 15 && display_tiefe != 16) || !alt->bitmap->pixels) {
        Msg_Debug("Resf_Laden: Glyphenstreifen der Tiefe %d nicht umwandelbar", alt->bitmap->depth);
        return font;
    }
    const Bitmap* bm = alt->bitmap;
    // The new strip is complete before the old one is freed, since bm and quelle point into the
    // old one. If it cannot be created the whole font is given up.
    Rastport* neu = Rastport_Erzeugen(bm->width, bm->height, display_tiefe, 0, 0);
    if (!neu || !neu->bitmap || !neu->bitmap->pixels) {
        Rastport_Befreien(neu);
        return Font_Befreien(font);
    }
    const uint8_t* quelle = static_cast<const uint8_t*>(bm->pixels);
    uint16_t* ziel = static_cast<uint16_t*>(neu->bitmap->pixels);
    if (display_tiefe == 15)
        Farbe_Palette8_Zu_555(quelle, ziel, bm->width, bm->height, font->palette);
    else
        Farbe_Palette8_Zu_565(quelle, ziel, bm->width, bm->height, font->palette);
    Rastport_Befreien(alt);
    font->glyphs = neu;
    return font;
}

// Checks the stored sprite, copies its run-length block and rewrites the block's header for use in
// memory. The result is either the bare block or a Rastport that carries it.
void* lade_sprite(uint8_t* p, size_t n, void* extra, int display_tiefe)
{
    Resf_Sprite_Kopf k;
    if (n < sizeof k) return nullptr;
    std::memcpy(&k, p, sizeof k);
    // The lower bound guarantees that the RLE_Kopf copied out further down lies inside the block.
    if (k.laenge > n - sizeof k || k.laenge < sizeof(RLE_Kopf)) {
        Msg_Debug("Resf_Laden: Sprite-Block der Laenge %u passt nicht", k.laenge);
        return nullptr;
    }
    // The block keeps the negated offsets in 16-bit fields: an offset whose negation
    // does not fit there has no place in it.
    if (k.x_offset < -32767 || k.x_offset > 32767 || k.y_offset < -32767 || k.y_offset > 32767) {
        Msg_Debug("Resf_Laden: Sprite-Versatz %d, %d passt nicht", k.x_offset, k.y_offset);
        return nullptr;
    }
    // The decoders do not clip: a block whose runs leave its rows would draw outside
    // the target, so it is refused here.
    if (!RLE_Block_Pruefen(p + sizeof k, k.laenge, 16)) {
        Msg_Debug("Resf_Laden: Sprite-Block beschaedigt");
        return nullptr;
    }
    uint8_t* block = static_cast<uint8_t*>(W32_Memory_H_Alloc(k.laenge, owner_laden()));
    if (!block) return nullptr;
    std::memcpy(block, p + sizeof k, k.laenge);
    RLE_Kopf kopf;
    std::memcpy(&kopf, block, sizeof kopf);
    // These fields are set here whatever the file held in them. The offsets change sign: a stored
    // 5 becomes -5.
    kopf.mirrored = 0;
    kopf.x_offset = static_cast<int16_t>(-k.x_offset);
    kopf.y_offset = static_cast<int16_t>(-k.y_offset);
    kopf.data_ref = 1;
    kopf.rows_ref = 1;
    kopf.palette_ref = 0;
    std::memcpy(block, &kopf, sizeof kopf);
    // Here extra is compared as a plain number and never followed as a pointer, unlike in
    // lade_block, where it is the address that receives the length.
    if (reinterpret_cast<uintptr_t>(extra) == RESF_NUR_BLOCK) return block;
    Rastport* rp = Rastport_Erzeugen(kopf.width, kopf.height, display_tiefe, 1, 0);
    if (!rp) {
        W32_Memory_H_Free(block);
        return nullptr;
    }
    // From here the block belongs to the Rastport; only the failure path above frees it.
    rp->rle = block;
    rp->rle_size = k.laenge;
    return rp;
}

} // namespace

int Resf_Init()
{
    initialisiert = 1;
    return 1;
}

// Finds the lowest unused slot but does not reserve it: two calls without an open between them
// give the same number.
int Resf_Freier_Slot()
{
    for (int i = 0; i < RESF_SLOTS; ++i)
        if (!slots[i].in_use) return i;
    return -1;
}

int Resf_Slot_Gueltig(int slot) { return slot >= 0 && slot < RESF_SLOTS && slots[slot].in_use ? 1 : 0; }

int Resf_Eintrag_Gueltig(int slot, int eintrag) { return eintrag_index(slot, eintrag) >= 0 ? 1 : 0; }

// The slot is marked in use only as the last step, so a failure at an earlier point leaves it free
// once slot_leeren has run.
int Resf_Oeffnen(const char* name, int index_basis)
{
    if (!initialisiert) Resf_Init();
    const int nr = Resf_Freier_Slot();
    if (nr < 0 || !name) return -1;
    Resf_Slot& s = slots[nr];
    s.file = W32_File_Open_Shared_Read(name);
    if (s.file == W32_FILE_INVALID) return -1;
    Resf_Kopf k;
    const long groesse = W32_File_Size(s.file);
    if (W32_File_Read(&k, 1, sizeof k, s.file) != sizeof k || !magic_passt(k.magic) || groesse < 0) {
        slot_leeren(s);
        return -1;
    }
    s.anzahl = k.anzahl;
    s.verzeichnis_offset = k.verzeichnis;
    // The 64-bit product matters: a count of 0x20000000 times 8 would be 0 in 32 bits and pass the
    // comparison below.
    const uint64_t dir_bytes = uint64_t{k.anzahl} * sizeof(Resf_Verzeichnis_Eintrag);
    // The count is weighed against the file before anything is allocated for it.
    if (uint64_t{k.verzeichnis} + dir_bytes > static_cast<uint64_t>(groesse)) {
        Msg_Debug("Resf_Oeffnen: Verzeichnis von %s hinter dem Dateiende", name);
        slot_leeren(s);
        return -1;
    }
    // A file without entries opens normally with null arrays; eintrag_index then refuses every
    // number.
    if (k.anzahl) {
        s.verzeichnis = static_cast<Resf_Verzeichnis_Eintrag*>(W32_Memory_H_Alloc(dir_bytes, owner_oeffnen()));
        s.ende = static_cast<uint32_t*>(W32_Memory_H_Alloc(k.anzahl * sizeof(uint32_t), owner_oeffnen()));
        if (!s.verzeichnis || !s.ende ||
            W32_File_Seek(s.file, static_cast<long>(k.verzeichnis), W32_FILE_BEGIN) != static_cast<long>(k.verzeichnis) ||
            W32_File_Read(s.verzeichnis, 1, dir_bytes, s.file) != dir_bytes) {
            slot_leeren(s);
            return -1;
        }
    }
    if (!verzeichnis_pruefen(s, static_cast<uint64_t>(groesse))) {
        Msg_Debug("Resf_Oeffnen: Verzeichnis von %s beschaedigt", name);
        slot_leeren(s);
        return -1;
    }
    s.index_basis = index_basis;
    s.in_use = 1;
    return nr;
}

// A number outside the table is ignored, and an unused slot has nothing to release, so closing
// twice does no harm.
int Resf_Schliessen(int slot)
{
    if (slot >= 0 && slot < RESF_SLOTS) slot_leeren(slots[slot]);
    return -1;
}

// The handle still belongs to the slot and must not be closed by the caller. Its position is
// shared: a later Resf_Laden on the same slot moves it, so read the data before loading something
// else.
int Resf_Eintrag_Suchen(int slot, int eintrag, int* typ)
{
    const long long i = eintrag_index(slot, eintrag);
    if (i < 0) return W32_FILE_INVALID;
    const Resf_Slot& s = slots[slot];
    W32_File_Seek(s.file, static_cast<long>(s.verzeichnis[i].offset), W32_FILE_BEGIN);
    if (typ) *typ = s.verzeichnis[i].typ;
    return s.file;
}

long Resf_Eintrag_Groesse(int slot, int eintrag)
{
    const long long i = eintrag_index(slot, eintrag);
    if (i < 0) return -1;
    return static_cast<long>(slots[slot].ende[i] - slots[slot].verzeichnis[i].offset);
}

// The unnamed third argument has no effect. The meaning of extra depends on the entry's type: an
// address for the length of a raw block, or the marker for a bare sprite block.
void* Resf_Laden(int slot, int eintrag, int, void* extra)
{
    const long long i = eintrag_index(slot, eintrag);
    if (i < 0) {
        Msg_Debug("Resf_Laden(%d, %d): kein solcher Eintrag", slot, eintrag);
        return nullptr;
    }
    const Resf_Slot& s = slots[slot];
    // Other types are turned away before anything is read; frame sets of type 66 are reached
    // through Resf_Eintrag_Suchen instead.
    const int typ = s.verzeichnis[i].typ;
    if (typ != RESF_TYP_RASTPORT && typ != RESF_TYP_BLOCK && typ != RESF_TYP_FONT && typ != RESF_TYP_SPRITE)
        return nullptr;
    size_t n = 0;
    uint8_t* p = eintrag_lesen(s, i, &n);
    if (!p) return nullptr;
    const int display_tiefe = W32_Win_Display.depth;
    void* ergebnis = nullptr;
    switch (typ) {
    case RESF_TYP_RASTPORT:
        ergebnis = Rastport_Lesen_Speicher(p, n, nullptr);
        break;
    case RESF_TYP_BLOCK:
        ergebnis = lade_block(p, n, extra);
        break;
    case RESF_TYP_FONT: {
        FONT* font = Font_Lesen_Speicher(p, n, nullptr);
        ergebnis = font ? font_anpassen(font, display_tiefe) : nullptr;
        break;
    }
    case RESF_TYP_SPRITE:
        ergebnis = lade_sprite(p, n, extra, display_tiefe);
        break;
    }
    // The raw bytes are freed whatever the outcome, so no result may keep a pointer into them.
    W32_Memory_H_Free(p);
    return ergebnis;
}

// ---- the writer ------------------------------------------------------------------------

namespace {

// The source must not lie inside v, because resize may move its storage. With n = 0 the pointer is
// not used and may be null.
void anhaengen(std::vector<uint8_t>& v, const void* p, size_t n)
{
    // Grown and copied into rather than inserted from the pointer: gcc cannot see that a
    // header of a dozen bytes is not overrun by an insert and warns about it.
    if (n == 0) return;
    const size_t alt = v.size();
    v.resize(alt + n);
    std::memcpy(v.data() + alt, p, n);
}

} // namespace

// Data is only ever appended, so the offsets rise as the reader demands: 5 bytes in entry 0 at
// offset 12 put entry 1 at 17. The limit keeps this offset and the end of the data within 32 bits;
// a refused entry leaves the writer unchanged.
int Resf_Schreiber_Roh(Resf_Schreiber* w, int typ, const void* daten, size_t groesse)
{
    if (!w || (groesse && !daten)) return -1;
    const uint64_t offset = sizeof(Resf_Kopf) + w->daten.size();
    if (offset + groesse > 0xFFFFFFFFull) return -1;
    Resf_Verzeichnis_Eintrag e{static_cast<int16_t>(typ), 0, static_cast<uint32_t>(offset)};
    anhaengen(w->daten, daten, groesse);
    w->verzeichnis.push_back(e);
    return static_cast<int>(w->verzeichnis.size() - 1);
}

// Takes no data bytes, so its offset equals that of the next entry, or of the directory when it is
// the last, and its extent comes out as 0.
int Resf_Schreiber_Leer(Resf_Schreiber* w) { return Resf_Schreiber_Roh(w, 0, nullptr, 0); }

int Resf_Schreiber_Rastport(Resf_Schreiber* w, const Rastport* rp)
{
    if (!rp) return -1;
    const int groesse = Rastport_Groesse(rp);
    if (groesse <= 0) return -1;
    std::vector<uint8_t> buf(static_cast<size_t>(groesse));
    const size_t n = Rastport_Schreiben_Speicher(rp, buf.data(), buf.size());
    if (n == 0) return -1;
    return Resf_Schreiber_Roh(w, RESF_TYP_RASTPORT, buf.data(), n);
}

// Puts the 4-byte length in front that lade_block expects. Length 0 is accepted and makes an entry
// of 4 bytes, which loads as null.
int Resf_Schreiber_Block(Resf_Schreiber* w, const void* daten, uint32_t laenge)
{
    if (laenge && !daten) return -1;
    std::vector<uint8_t> buf(4);
    std::memcpy(buf.data(), &laenge, 4);
    anhaengen(buf, daten, laenge);
    return Resf_Schreiber_Roh(w, RESF_TYP_BLOCK, buf.data(), buf.size());
}

int Resf_Schreiber_Font(Resf_Schreiber* w, const FONT* font)
{
    const int groesse = Font_Groesse(font);
    if (groesse <= 0) return -1;
    std::vector<uint8_t> buf(static_cast<size_t>(groesse));
    const size_t n = Font_Schreiben_Speicher(font, buf.data(), buf.size());
    if (n == 0) return -1;
    return Resf_Schreiber_Roh(w, RESF_TYP_FONT, buf.data(), n);
}

// The block has to pass the same check the loader applies. The offsets are stored as given; the
// loader negates them and accepts only -32767 to 32767.
int Resf_Schreiber_Sprite(Resf_Schreiber* w, const uint8_t* block, uint32_t laenge, int x_offset, int y_offset)
{
    if (!block || !RLE_Block_Pruefen(block, laenge, 16)) return -1;
    Resf_Sprite_Kopf k{0, 0, x_offset, y_offset, 0, laenge};
    std::vector<uint8_t> buf(sizeof k);
    std::memcpy(buf.data(), &k, sizeof k);
    anhaengen(buf, block, laenge);
    return Resf_Schreiber_Roh(w, RESF_TYP_SPRITE, buf.data(), buf.size());
}

// With 100 data bytes and 2 entries the directory offset is 112 and the file has 128 bytes. A null
// writer gives an empty vector.
std::vector<uint8_t> Resf_Schreiber_Bytes(const Resf_Schreiber* w)
{
    std::vector<uint8_t> out;
    if (!w) return out;
    Resf_Kopf k{{'R', 'E', 'S', 'F'}, static_cast<uint32_t>(w->verzeichnis.size()),
                static_cast<uint32_t>(sizeof(Resf_Kopf) + w->daten.size())};
    out.reserve(sizeof k + w->daten.size() + w->verzeichnis.size() * sizeof(Resf_Verzeichnis_Eintrag));
    anhaengen(out, &k, sizeof k);
    anhaengen(out, w->daten.data(), w->daten.size());
    anhaengen(out, w->verzeichnis.data(), w->verzeichnis.size() * sizeof(Resf_Verzeichnis_Eintrag));
    return out;
}

int Resf_Schreiber_Speichern(const Resf_Schreiber* w, const char* name)
{
    if (!w || !name) return 0;
    const std::vector<uint8_t> bytes = Resf_Schreiber_Bytes(w);
    return IO_Save_File(name, bytes.data(), bytes.size());
}

/*
 * Reads and writes numbered-entry containers. Opening yields a Res_Datei that holds only the
 * system handle; header and offsets are read from disk again on each call, so nothing cached can
 * go stale. Lookups pass through read_header and entry_range, which read at absolute positions,
 * and only Res_Seek_Entry moves the handle. An entry comes back as that positioned handle or as an
 * unscrambled memory copy, and Res_Free_Entry releases either. Res_Write builds the same layout in
 * memory before saving it.
 */
#include "platform/res.h"

#include "platform/msg.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"
#include "platform/w32_registry.h"

#include <unistd.h>

#include <cstring>
#include <new>
#include <vector>

struct Res_Datei {
    int handle;
};

namespace {

// Reads exactly n bytes at an absolute position, leaving the handle's position alone.
bool read_at(const Res_Datei* d, uint64_t pos, void* out, size_t n)
{
    // pread may deliver fewer bytes than asked, so the loop goes on from where it stopped. End of
    // file before n bytes counts as failure; n = 0 succeeds without reading, which empty entries
    // rely on.
    size_t done = 0;
    auto* p = static_cast<unsigned char*>(out);
    while (done < n) {
        ssize_t r = ::pread(d->handle, p + done, n - done, static_cast<off_t>(pos + done));
        if (r <= 0) return false;
        done += static_cast<size_t>(r);
    }
    return true;
}

// The defaults stand for an unreadable or foreign header, so callers test gueltig before using the
// rest.
struct Kopf {
    bool gueltig = false;
    bool verschluesselt = false;
    int anzahl = 0;
};

Kopf read_header(const Res_Datei* d)
{
    Kopf k;
    unsigned char b[RES_KOPF];
    if (!d || !read_at(d, 0, b, sizeof b)) return k;
    if (b[0] != 'H' || b[2] != 'F' || (b[1] != 'R' && b[1] != 'C')) return k;
    k.gueltig = true;
    k.verschluesselt = b[1] == 'C';
    // Low byte first: 0x2C, 0x01 gives 0x012C = 300 entries.
    k.anzahl = b[3] | (b[4] << 8);
    return k;
}

// The top byte is widened to unsigned first, since shifting it as an int could reach the sign bit.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// The entry's range, checked against the count, each other and the file's size.
bool entry_range(const Res_Datei* d, int entry, uint32_t* start, uint32_t* size)
{
    Kopf k = read_header(d);
    if (!k.gueltig || entry < 0 || entry >= k.anzahl) return false;
    unsigned char b[8];
    // Reads offsets i and i + 1 together; for entry 2 they start at 5 + 8 = 13. The last entry
    // finds its end in the table's extra offset.
    if (!read_at(d, RES_KOPF + 4u * static_cast<uint64_t>(entry), b, sizeof b)) return false;
    uint32_t from = le32(b), to = le32(b + 4);
    long file_size = W32_File_Size(d->handle);
    // Equal offsets are a valid empty entry, and an end equal to the file size is still inside.
    if (from > to || file_size < 0 || to > static_cast<uint64_t>(file_size)) return false;
    *start = from;
    *size = to - from;
    return true;
}

int kind_of(const unsigned char* p, uint32_t n)
{
    if (n >= 3 && p[0] == 'B' && p[1] == 'I' && p[2] == 'K') return RES_INHALT_VIDEO;
    if (n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) return RES_INHALT_JPEG;
    return RES_INHALT_SONST;
}

} // namespace

Res_Datei* Res_Open_Path(const char* path)
{
    int h = W32_File_Open_Shared_Read(path);
    if (h < 0) return nullptr;
    auto* d = new (std::nothrow) Res_Datei{h};
    if (!d) W32_File_Close(h);
    return d;
}

Res_Datei* Res_Open(const char* name)
{
    // Before the directory table is built there is no resource directory to look in.
    if (!name || !*name || !W32_Dir_Tabelle[W32_DIR_RESFILE][0]) return nullptr;
    return Res_Open_Path(W32_Path_Join(W32_Dir_Tabelle[W32_DIR_RESFILE], name));
}

void Res_Close(Res_Datei* datei)
{
    if (!datei) return;
    W32_File_Close(datei->handle);
    delete datei;
}

int Res_Handle(const Res_Datei* datei) { return datei ? datei->handle : W32_FILE_INVALID; }

bool Res_Check_Magic(Res_Datei* datei) { return read_header(datei).gueltig; }

int Res_Get_Count(Res_Datei* datei)
{
    Kopf k = read_header(datei);
    return k.gueltig ? k.anzahl : 0;
}

bool Res_Seek_Entry(Res_Datei* datei, int entry, uint32_t* size)
{
    uint32_t start = 0, n = 0;
    if (!entry_range(datei, entry, &start, &n)) return false;
    if (W32_File_Seek(datei->handle, static_cast<long>(start), W32_FILE_BEGIN) != static_cast<long>(start))
        return false;
    if (size) *size = n;
    return true;
}

int Res_Get_Content_Kind(Res_Datei* datei, int entry)
{
    uint32_t start = 0, n = 0;
    if (!entry_range(datei, entry, &start, &n)) return 0;
    unsigned char b[3] = {};
    // A shorter entry is read only to its own end, so bytes of the next one cannot decide the
    // kind. An empty entry gives RES_INHALT_SONST, not 0.
    uint32_t want = n < 3 ? n : 3;
    if (!read_at(datei, start, b, want)) return 0;
    return kind_of(b, want);
}

// The descriptor takes over the container: Res_Free_Entry closes it, so the caller must not close
// it as well. All entries of one container share one file position, so opening another moves it.
// Bytes read through the handle are as stored, still scrambled in an "HCF" file.
Res_Eintrag Res_Open_Entry_Handle(Res_Datei* datei, int entry)
{
    Res_Eintrag e{};
    int kind = Res_Get_Content_Kind(datei, entry);
    uint32_t size = 0;
    if (kind == 0 || !Res_Seek_Entry(datei, entry, &size)) return e;
    e.inhalt = kind;
    e.quelle = RES_QUELLE_DATEI;
    e.datei = datei;
    e.groesse = size;
    return e;
}

Res_Eintrag Res_ReadMemoryResource(Res_Datei* datei, int entry)
{
    Res_Eintrag e{};
    Kopf k = read_header(datei);
    uint32_t start = 0, size = 0;
    if (!k.gueltig || !entry_range(datei, entry, &start, &size)) return e;
    // An empty entry still gets a real block, so callers can tell it from a failure.
    auto* block = static_cast<unsigned char*>(
        W32_Memory_H_Alloc(size ? size : 1, (const void*)&Res_ReadMemoryResource));
    if (!block) return e;
    if (!read_at(datei, start, block, size)) {
        W32_Memory_H_Free(block);
        return e;
    }
    // Judged on the stored bytes, before unscrambling, so the result matches Res_Get_Content_Kind.
    e.inhalt = kind_of(block, size);
    if (k.verschluesselt)
        for (uint32_t i = 0; i < size; ++i) block[i] ^= RES_HCF_SCHLUESSEL;
    e.quelle = RES_QUELLE_SPEICHER;
    e.speicher = block;
    e.groesse = size;
    return e;
}

Res_Eintrag Res_Open_Entry(Res_Datei* datei, int entry, int mode)
{
    if (!Res_Check_Magic(datei) || Res_Get_Count(datei) <= 0) return Res_Eintrag{};
    return mode == 1 ? Res_Open_Entry_Handle(datei, entry) : Res_ReadMemoryResource(datei, entry);
}

void Res_Free_Entry(Res_Eintrag* eintrag)
{
    if (!eintrag) return;
    if (eintrag->quelle == RES_QUELLE_DATEI && eintrag->datei)
        Res_Close(eintrag->datei);
    else if (eintrag->quelle == RES_QUELLE_SPEICHER && eintrag->speicher)
        W32_Memory_H_Free(eintrag->speicher);
    *eintrag = Res_Eintrag{};
}

int Res_Write(const char* path, bool scrambled, const Res_Quelle* entries, int count)
{
    if (!path || count < 0 || count > RES_MAX_EINTRAEGE || (count > 0 && !entries)) return 0;
    // Summed in 64 bits so that the limit check below sees the real size; past it, the 32-bit
    // offsets would wrap.
    uint64_t total = RES_KOPF + 4ull * (static_cast<uint64_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        if (!entries[i].daten && entries[i].groesse) return 0;
        total += entries[i].groesse;
    }
    if (total > UINT32_MAX) {
        Msg_Debug("Res_Write: Container zu gross");
        return 0;
    }
    std::vector<unsigned char> out;
    out.reserve(static_cast<size_t>(total));
    out.push_back('H');
    out.push_back(scrambled ? 'C' : 'R');
    out.push_back('F');
    out.push_back(static_cast<unsigned char>(count & 0xFF));
    out.push_back(static_cast<unsigned char>(count >> 8));
    uint32_t offset = static_cast<uint32_t>(RES_KOPF + 4u * (static_cast<uint32_t>(count) + 1));
    auto put32 = [&](uint32_t v) {
        for (int s = 0; s < 32; s += 8) out.push_back(static_cast<unsigned char>(v >> s));
    };
    // Writes count + 1 offsets, the last being the end of the file. Two entries of 3 and 4 bytes
    // give 5 + 12 = 17, then 20 and 24.
    for (int i = 0; i <= count; ++i) {
        put32(offset);
        if (i < count) offset += static_cast<uint32_t>(entries[i].groesse);
    }
    for (int i = 0; i < count; ++i) {
        auto* p = static_cast<const unsigned char*>(entries[i].daten);
        for (size_t j = 0; j < entries[i].groesse; ++j)
            out.push_back(scrambled ? static_cast<unsigned char>(p[j] ^ RES_HCF_SCHLUESSEL) : p[j]);
    }
    return IO_Save_File(path, out.data(), out.size());
}

// Resource containers: one file of numbered entries, "HRF" with plain entries and
// "HCF" with scrambled ones. An entry is handed out either as the container's handle
// positioned at its first byte (videos are read from there) or as a memory copy.
//
// Layout, little-endian: 3 magic bytes, a uint16 entry count n, n + 1 uint32 offsets
// from the file's start (entry i covers [offset i, offset i + 1)), then the entry data.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int RES_INHALT_JPEG = 1;
constexpr int RES_INHALT_SONST = 2;
constexpr int RES_INHALT_VIDEO = 3;
constexpr int RES_QUELLE_DATEI = 1;
constexpr int RES_QUELLE_SPEICHER = 2;

// Every byte of an entry in an "HCF" container is stored exclusive-or'ed with this key.
constexpr unsigned char RES_HCF_SCHLUESSEL = 0xA7;
constexpr size_t RES_KOPF = 5;
constexpr int RES_MAX_EINTRAEGE = 0xFFFF;

// An open container; NULL means none.
struct Res_Datei;

// Entry descriptor; all zero means "nothing".
struct Res_Eintrag {
    int inhalt;        // RES_INHALT_*
    int quelle;        // RES_QUELLE_*
    Res_Datei* datei;  // quelle 1: the container's handle, positioned at the entry
    void* speicher;    // quelle 2: an H block of `groesse` bytes (at least one byte allocated)
    uint32_t groesse;
    uint32_t reserviert;
};

// Opens the named container in the resource directory, read-only and shared with
// other readers. NULL when it cannot be opened.
Res_Datei* Res_Open(const char* name);
// Opens a container by its full path.
Res_Datei* Res_Open_Path(const char* path);
void Res_Close(Res_Datei* datei);
// The system handle of an open container (for readers that take a handle).
int Res_Handle(const Res_Datei* datei);

// Mode 1 gives the positioned handle, any other mode a memory copy. A zero descriptor
// for a wrong magic, an empty container, an entry number beyond the count, or offsets
// that run backwards or past the end of the file.
Res_Eintrag Res_Open_Entry(Res_Datei* datei, int entry, int mode);
Res_Eintrag Res_Open_Entry_Handle(Res_Datei* datei, int entry);
Res_Eintrag Res_ReadMemoryResource(Res_Datei* datei, int entry);
// Closes the handle (quelle 1) or frees the block (quelle 2), then zeroes the descriptor.
void Res_Free_Entry(Res_Eintrag* eintrag);

// true for "HRF" or "HCF" exactly; remembers whether the container is scrambled.
bool Res_Check_Magic(Res_Datei* datei);
// The entry count, 0 when unreadable.
int Res_Get_Count(Res_Datei* datei);
// Content kind of an entry from its first bytes, 0 when the entry cannot be reached.
int Res_Get_Content_Kind(Res_Datei* datei, int entry);
// Positions the handle at the entry's first byte; its size in *size. false when the
// entry number or its offsets are not valid for this file.
bool Res_Seek_Entry(Res_Datei* datei, int entry, uint32_t* size);

// Writer for the tools and the tests: builds a container from the entries and saves
// it through a temporary file. 1 on success.
struct Res_Quelle {
    const void* daten;
    size_t groesse;
};
int Res_Write(const char* path, bool scrambled, const Res_Quelle* entries, int count);

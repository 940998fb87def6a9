// The binary stream through which modules write and read their records: the save
// game, the binary settings cache and the data editor's files. A buffered file
// carries the bytes; the stream adds a scrambled section with a running key and a
// running checksum, check bytes after each module block, and run-length packed blocks.
// Only one stream is open at a time; its state is program-wide.
#pragma once
#include "platform/rle.h"

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// The two constants of the scrambled section. Writer and reader share them; a save
// game written with other values cannot be read.
constexpr unsigned char IO_STROM_ADDEND = 0x3B;   // added to the drawn key and seed
constexpr unsigned char IO_STROM_KEY_STEP = 0x65; // added to the key after every byte

constexpr const char* IO_TEXT_DEFEKT =
    "Der Spielstand ist leider defekt und kann nicht geladen werden!\r Um Folgefehler zu vermeiden, muss der "
    "Tessarol nun leider beendet werden.";
constexpr const char* IO_TEXT_TRANSFER = "Fehler beim Datentransfer";

// Opens for binary reading; NULL when the file cannot be opened. Clears the error flag.
FILE* IO_Open_Read(const char* name);
// Opens a new file for binary writing. The bytes go to a temporary file beside it
// that replaces the named file only when it is closed complete, so a failed save
// never destroys the old one. NULL when it cannot be created. Clears the error flag.
FILE* IO_Open_Write(const char* name);
// Closes the file (and puts a written file into place); returns NULL, which callers
// store back. A file the stream closed itself after finding damage closes again as a no-op.
// A written file that could not be put into place leaves the error flag set.
FILE* IO_Close(FILE* file);
// A stream over the caller's bytes in memory, with the rules of a file (they must
// outlive the stream). NULL when it cannot be made.
FILE* IO_Open_Read_Memory(const void* data, size_t size);

int IO_Write(FILE* file, const void* data, size_t n);
int IO_Read(FILE* file, void* buffer, size_t n);
int IO_Write_Packed(FILE* file, const void* data, size_t n);
// A block written packed again and again whose bytes change little (the players' arrays
// in the weekly autosave): the memory keeps the raw bytes of the last write with their
// packing. Unchanged bytes give the kept packing; a block changed in places is packed
// only around the changes, the rest of the kept packing taken over. The bytes are
// compared in full on every write, so no change to the block can leave it stale.
// Room for a packing grows without being cleared: only the bytes a packing has just
// written are read back, and a cleared room of a large block would be pages touched
// (and, new, faulted in) far beyond its packing.
template <typename T> struct IO_Ohne_Fuellung : std::allocator<T> {
    using std::allocator<T>::allocator;
    template <typename U> struct rebind {
        using other = IO_Ohne_Fuellung<U>;
    };
    template <typename U> void construct(U* p) { ::new (static_cast<void*>(p)) U; }
    template <typename U, typename... A> void construct(U* p, A&&... a) { ::new (static_cast<void*>(p)) U(std::forward<A>(a)...); }
};
using IO_Packraum = std::vector<unsigned char, IO_Ohne_Fuellung<unsigned char>>;

struct IO_Pack_Gedaechtnis {
    std::vector<unsigned char> roh;          // the bytes of the last write
    IO_Packraum gepackt, frei;               // their packing (laenge bytes) and room for the next
    std::vector<RLE_Marke> marken, marken_frei; // where the runs of either lie
    uint32_t laenge = 0;                     // 0: nothing kept yet
};
int IO_Write_Packed_Gemerkt(FILE* file, const void* data, size_t n, IO_Pack_Gedaechtnis* gedaechtnis);
// A stream writing into room the caller keeps, with the rules of a file: the bytes go
// behind those the room holds (the caller empties it first). Room once grown stays, so
// a game written to memory again and again is neither regrown nor cleared each time.
// NULL when it cannot be made.
FILE* IO_Open_Write_Raum(IO_Packraum* raum);
// Reads one packed block into a destination of expected_size bytes. A block that
// would not fit or does not hold together counts as a damaged file.
int IO_Read_Packed(FILE* file, void* destination, size_t expected_size);
// Reads one packed block of at most max_size raw bytes into a new H block and gives its
// raw size; NULL (a damaged file) otherwise. Memory is taken only for bytes the file
// holds and for what they can unpack to.
void* IO_Read_Packed_Block(FILE* file, size_t max_size, size_t* raw_size);

void IO_Begin_Write_Scrambled(FILE* file);
void IO_End_Write_Scrambled(FILE* file);
void IO_Begin_Read_Scrambled(FILE* file);
int IO_End_Read_Scrambled(FILE* file);
void IO_Write_Check_Byte(FILE* file);
int IO_Check_Byte(FILE* file);
// Turns the scrambling off or on without writing anything.

int IO_Get_Error();
// Marks the stream as failed, as a damaged block would: every later read and write
// returns 0, and a file being written is discarded when it is closed.
void IO_Set_Error();
// The save game copes with a failed read or write itself: it keeps the old file, puts
// the running game back and tells the player once. While this is on, a short read or
// write and a damaged block only mark the stream as failed: no box, no program end.
void IO_Set_Soft_Errors(int on);

// A short read or write: a box the user closes, then the process ends with exit code 1.
void IO_Transfer_Error();


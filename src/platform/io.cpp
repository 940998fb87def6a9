#include "platform/io.h"
#include "platform/io_test.h"

#include "os/os_file.h"
#include "platform/msg.h"
#include "platform/rle.h"
#include "platform/sortmisch.h"
#include "platform/w32_memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

struct Strom {
    int count = 0;
    unsigned char scrambled = 0;
    unsigned char error = 0;
    unsigned char key = 0;
    unsigned char checksum = 0;
    unsigned char soft = 0;
};
Strom strom;

// A file being written lives under a temporary name until it is closed complete.
std::vector<std::unique_ptr<Os_Safe_File>> write_files;

// The file the stream closed itself on finding damage; the caller still holds it and
// closes it once more, which must not reach the C library a second time.
FILE* closed_by_stream = nullptr;

IO_Exit_Fn exit_hook = nullptr;

// Takes the file being written out of the list; nullptr for a file opened for reading.
std::unique_ptr<Os_Safe_File> take_write(FILE* file)
{
    for (size_t i = 0; i < write_files.size(); ++i)
        if (write_files[i]->file() == file) {
            std::unique_ptr<Os_Safe_File> w = std::move(write_files[i]);
            write_files.erase(write_files.begin() + static_cast<std::ptrdiff_t>(i));
            return w;
        }
    return nullptr;
}

void reset_for_open()
{
    strom.error = 0;
    strom.scrambled = 0;
    closed_by_stream = nullptr;
}

bool usable(FILE* file) { return file && !strom.error && file != closed_by_stream; }

int put_plain(FILE* file, unsigned char b)
{
    if (!usable(file)) return 0;
    if (std::fwrite(&b, 1, 1, file) != 1) {
        IO_Transfer_Error();
        return 0;
    }
    return 1;
}

int get_plain(FILE* file, unsigned char* b)
{
    if (!usable(file)) return 0;
    if (std::fread(b, 1, 1, file) != 1) {
        IO_Transfer_Error();
        return 0;
    }
    return 1;
}

// The file is damaged: the player is told, the file is closed and every later
// operation of the stream returns 0 until another file is opened.
void damaged(FILE* file)
{
    if (!strom.soft) Util_Message("%s", IO_TEXT_DEFEKT);
    strom.error = 1;
    IO_Close(file);
    closed_by_stream = file;
}

// The key of byte i of a stretch is the key at its start plus i steps, so no byte waits
// for the one before it: sixteen bytes are turned at once with the keys of their places,
// and the checksum runs in sixteen lanes of bytes whose sum, taken mod 256, is the same.
// Scrambling reads p and writes the scrambled form to out; unscrambling (ENTWUERFELN)
// turns the bytes in place (p == out allowed). Key and checksum stay in locals
// meanwhile: the stream's state could alias the caller's bytes.
template <bool ENTWUERFELN>
void strom_drehen(const unsigned char* p, unsigned char* out, size_t m, unsigned char* key_stand,
                  unsigned char* checksum_stand)
{
    unsigned char key = *key_stand, checksum = *checksum_stand;
    size_t i = 0;
#if defined(__SSE2__)
    if (m >= 16) {
        alignas(16) unsigned char start[16];
        for (int k = 0; k < 16; ++k) start[k] = static_cast<unsigned char>(key + k * IO_STROM_KEY_STEP);
        __m128i keys = _mm_load_si128(reinterpret_cast<const __m128i*>(start));
        const __m128i schritt = _mm_set1_epi8(static_cast<char>(16 * IO_STROM_KEY_STEP));
        __m128i summen = _mm_setzero_si128();
        for (; i + 16 <= m; i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            __m128i y;
            if constexpr (ENTWUERFELN) {
                y = _mm_xor_si128(_mm_sub_epi8(x, keys), keys);
                summen = _mm_add_epi8(summen, y);
            } else {
                y = _mm_add_epi8(_mm_xor_si128(x, keys), keys);
                summen = _mm_add_epi8(summen, x);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), y);
            keys = _mm_add_epi8(keys, schritt);
        }
        // Two sums of eight lanes each; their low byte is all the checksum keeps.
        const __m128i haelften = _mm_sad_epu8(summen, _mm_setzero_si128());
        checksum = static_cast<unsigned char>(checksum + _mm_cvtsi128_si32(haelften) +
                                              _mm_cvtsi128_si32(_mm_srli_si128(haelften, 8)));
        key = static_cast<unsigned char>(key + i * IO_STROM_KEY_STEP);
    }
#endif
    for (; i < m; ++i) {
        const unsigned char c = p[i];
        unsigned char b;
        if constexpr (ENTWUERFELN) {
            b = static_cast<unsigned char>((c - key) ^ key);
            out[i] = b;
        } else {
            b = c;
            out[i] = static_cast<unsigned char>((c ^ key) + key);
        }
        checksum = static_cast<unsigned char>(checksum + b);
        key = static_cast<unsigned char>(key + IO_STROM_KEY_STEP);
    }
    *key_stand = key;
    *checksum_stand = checksum;
}

} // namespace

FILE* IO_Open_Read(const char* name)
{
    if (!name || !*name) return nullptr;
    FILE* f = std::fopen(name, "rb");
    if (f) reset_for_open();
    return f;
}

FILE* IO_Open_Write(const char* name)
{
    if (!name || !*name) return nullptr;
    auto w = std::make_unique<Os_Safe_File>(name);
    if (!w->ok()) return nullptr;
    FILE* f = w->file();
    write_files.push_back(std::move(w));
    reset_for_open();
    return f;
}

FILE* IO_Close(FILE* file)
{
    if (!file) return nullptr;
    if (file == closed_by_stream) {
        closed_by_stream = nullptr;
        return nullptr;
    }
    std::unique_ptr<Os_Safe_File> w = take_write(file);
    if (!w) {
        std::fclose(file);
        return nullptr;
    }
    // An incomplete file never replaces the old one.
    if (strom.error) {
        w->discard();
        return nullptr;
    }
    if (!w->commit()) IO_Transfer_Error();
    return nullptr;
}

FILE* IO_Open_Read_Memory(const void* data, size_t size)
{
    if (!data || size == 0) return nullptr;
    // The stream only reads, so the bytes are never written through this pointer.
    FILE* f = ::fmemopen(const_cast<void*>(data), size, "rb");
    if (f) reset_for_open();
    return f;
}

FILE* IO_Open_Write_Memory(char** data, size_t* size)
{
    if (!data || !size) return nullptr;
    *data = nullptr;
    *size = 0;
    FILE* f = ::open_memstream(data, size);
    if (f) reset_for_open();
    return f;
}

FILE* IO_Open_Write_Raum(IO_Packraum* raum)
{
    if (!raum) return nullptr;
    cookie_io_functions_t anhaengen{};
    // Room that cannot grow is a failed write, as a full disk would be: nothing is thrown
    // through the C library.
    anhaengen.write = [](void* r, const char* p, size_t n) noexcept -> ssize_t {
        auto& z = *static_cast<IO_Packraum*>(r);
        const size_t alt = z.size();
        try {
            z.resize(alt + n);
        } catch (const std::bad_alloc&) {
            return -1;
        }
        std::memcpy(z.data() + alt, p, n);
        return static_cast<ssize_t>(n);
    };
    FILE* f = ::fopencookie(raum, "wb", anhaengen);
    if (!f) return nullptr;
    // The room is the buffer: a second one in front of it would copy every byte twice.
    std::setvbuf(f, nullptr, _IONBF, 0);
    reset_for_open();
    return f;
}

int IO_Write(FILE* file, const void* data, size_t n)
{
    if (!file) return 0;
    if (n == 0) return 1;
    strom.count = static_cast<int>(static_cast<unsigned>(strom.count) + static_cast<unsigned>(n));
    if (!usable(file)) return 0;
    if (!data) {
        Msg_Debug("IO_Write: keine Daten");
        return 0;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    if (!strom.scrambled) {
        if (std::fwrite(p, 1, n, file) != n) {
            IO_Transfer_Error();
            return 0;
        }
        return 1;
    }
    // The caller's bytes stay as they are: the scrambled form goes through a copy.
    unsigned char chunk[4096];
    while (n > 0) {
        size_t m = n < sizeof chunk ? n : sizeof chunk;
        strom_drehen<false>(p, chunk, m, &strom.key, &strom.checksum);
        if (std::fwrite(chunk, 1, m, file) != m) {
            IO_Transfer_Error();
            return 0;
        }
        p += m;
        n -= m;
    }
    return 1;
}

int IO_Read(FILE* file, void* buffer, size_t n)
{
    if (!file) return 0;
    if (n == 0) return 1;
    if (!usable(file)) return 0;
    if (!buffer) {
        Msg_Debug("IO_Read: kein Puffer");
        return 0;
    }
    unsigned char* p = static_cast<unsigned char*>(buffer);
    if (std::fread(p, 1, n, file) != n) {
        IO_Transfer_Error();
        return 0;
    }
    if (strom.scrambled) strom_drehen<true>(p, p, n, &strom.key, &strom.checksum);
    return 1;
}

namespace {

int gepackt_schreiben(FILE* file, const void* work, uint32_t packed)
{
    unsigned char length[4] = {static_cast<unsigned char>(packed), static_cast<unsigned char>(packed >> 8),
                               static_cast<unsigned char>(packed >> 16), static_cast<unsigned char>(packed >> 24)};
    IO_Write(file, length, 4);
    return IO_Write(file, work, packed);
}

} // namespace

int IO_Write_Packed(FILE* file, const void* data, size_t n) { return IO_Write_Packed_Gemerkt(file, data, n, nullptr); }

int IO_Write_Packed_Gemerkt(FILE* file, const void* data, size_t n, IO_Pack_Gedaechtnis* gedaechtnis)
{
    if (!file) return 0;
    uint64_t bound = Util_RLE_Max_Packed(n);
    if (bound > UINT32_MAX) {
        Msg_Debug("IO_Write_Packed: %zu Bytes sind zu viel", n);
        return 0;
    }
    if (n > 0 && !data) return 0;
    if (gedaechtnis) {
        auto& g = *gedaechtnis;
        const auto* roh = static_cast<const unsigned char*>(data);
        // The buffers only grow: filling room that is written over anyway would cost more
        // than packing what changed.
        const auto platz = [bound](IO_Packraum& v) {
            if (v.size() < bound) v.resize(static_cast<size_t>(bound));
        };
        const size_t marken = static_cast<size_t>(Util_RLE_Marken_Anzahl(n));
        if (g.laenge == 0) {
            platz(g.gepackt);
            g.laenge = Util_RLE_Pack(data, g.gepackt.data(), static_cast<uint32_t>(n));
            g.roh.assign(roh, roh + n);
            g.marken.resize(marken);
            Util_RLE_Marken(g.gepackt.data(), static_cast<uint32_t>(n), g.marken.data());
        } else if (g.roh.size() != n || (n > 0 && std::memcmp(g.roh.data(), roh, n) != 0)) {
            // Changed in places: packed around them, taking over the rest of the last packing.
            platz(g.frei);
            g.marken_frei.resize(marken);
            const size_t alt_n = g.roh.size();
            if (alt_n < n) g.roh.resize(n);
            g.laenge = Util_RLE_Repack(g.roh.data(), static_cast<uint32_t>(alt_n), g.gepackt.data(), data, g.frei.data(),
                                       static_cast<uint32_t>(n), g.marken.data(), g.marken_frei.data());
            g.roh.resize(n);
            g.gepackt.swap(g.frei);
            g.marken.swap(g.marken_frei);
        }
        return gepackt_schreiben(file, g.gepackt.data(), g.laenge);
    }
    // Small blocks (a list's records, most of a save's blocks) are packed in a kept
    // buffer: taking memory and giving it back cost more than packing them.
    constexpr uint64_t KLEIN = 1 << 16;
    if (bound <= KLEIN) {
        thread_local unsigned char klein[KLEIN];
        return gepackt_schreiben(file, klein, Util_RLE_Pack(data, klein, static_cast<uint32_t>(n)));
    }
    void* work = W32_Memory_H_Alloc(static_cast<size_t>(bound), reinterpret_cast<const void*>(&IO_Write_Packed));
    if (!work) return 0;
    const int result = gepackt_schreiben(file, work, Util_RLE_Pack(data, work, static_cast<uint32_t>(n)));
    W32_Memory_H_Free(work);
    return result;
}

namespace {

// Reads a packed block's length and bytes into the front of work and gives its length;
// 0 (the file counted damaged) when the block could not belong to a record of at most
// max_raw bytes. The bytes come in
// pieces: a length that the file does not hold takes no memory before it fails.
size_t packed_lesen(FILE* file, size_t max_raw, IO_Packraum* work)
{
    unsigned char length[4];
    if (!IO_Read(file, length, 4)) return 0;
    uint32_t packed = static_cast<uint32_t>(length[0]) | static_cast<uint32_t>(length[1]) << 8 |
                      static_cast<uint32_t>(length[2]) << 16 | static_cast<uint32_t>(length[3]) << 24;
    // No packing of max_raw bytes is longer than the bound, so a longer block cannot
    // belong to this record.
    if (packed < RLE_HEADER || packed > Util_RLE_Max_Packed(max_raw)) {
        damaged(file);
        return 0;
    }
    // The room is only grown, never cleared: every byte read back has just been read in.
    constexpr size_t STUECK = 1 << 16;
    for (size_t pos = 0; pos < packed;) {
        const size_t n = packed - pos < STUECK ? packed - pos : STUECK;
        if (work->size() < pos + n) work->resize(pos + n);
        if (!IO_Read(file, work->data() + pos, n)) return 0;
        pos += n;
    }
    const unsigned char* h = work->data();
    uint32_t own_length = static_cast<uint32_t>(h[4]) | static_cast<uint32_t>(h[5]) << 8 |
                          static_cast<uint32_t>(h[6]) << 16 | static_cast<uint32_t>(h[7]) << 24;
    const int64_t raw = Util_RLE_Raw_Length(h, packed);
    if (own_length != packed || raw < 0 || static_cast<uint64_t>(raw) > max_raw ||
        static_cast<uint64_t>(raw) > Util_RLE_Max_Raw(packed)) {
        damaged(file);
        return 0;
    }
    return packed;
}

// The room packed blocks are read into, kept from block to block: a load reads hundreds
// of them, and the largest sets its size once.
IO_Packraum& leseraum()
{
    thread_local IO_Packraum raum;
    return raum;
}

} // namespace

int IO_Read_Packed(FILE* file, void* destination, size_t expected_size)
{
    if (!file) return 0;
    IO_Packraum& work = leseraum();
    const size_t packed = packed_lesen(file, expected_size, &work);
    if (!packed) return 0;
    const int64_t raw = Util_RLE_Raw_Length(work.data(), packed);
    if (Util_RLE_Unpack(work.data(), packed, destination, static_cast<size_t>(raw)) != raw) {
        damaged(file);
        return 0;
    }
    return 1;
}

void* IO_Read_Packed_Block(FILE* file, size_t max_size, size_t* raw_size)
{
    if (raw_size) *raw_size = 0;
    if (!file) return nullptr;
    IO_Packraum& work = leseraum();
    const size_t packed = packed_lesen(file, max_size, &work);
    if (!packed) return nullptr;
    const int64_t raw = Util_RLE_Raw_Length(work.data(), packed);
    void* block = W32_Memory_H_Alloc(raw > 0 ? static_cast<size_t>(raw) : 1, reinterpret_cast<const void*>(&IO_Read_Packed_Block));
    if (!block) return nullptr;
    if (Util_RLE_Unpack(work.data(), packed, block, static_cast<size_t>(raw)) != raw) {
        W32_Memory_H_Free(block);
        damaged(file);
        return nullptr;
    }
    if (raw_size) *raw_size = static_cast<size_t>(raw);
    return block;
}

void IO_Begin_Write_Scrambled(FILE* file)
{
    if (!usable(file)) return;
    strom.count = 0;
    strom.scrambled = 1;
    // Saving must not move the game's random sequence.
    int cursor = SortMisch_Get_Index();
    int key = Rnd(0, 255);
    int seed = Rnd(0, 255);
    SortMisch_Set_Index(cursor, 0);
    strom.key = static_cast<unsigned char>(key + IO_STROM_ADDEND);
    strom.checksum = static_cast<unsigned char>(seed + IO_STROM_ADDEND);
    put_plain(file, strom.key);
    put_plain(file, strom.checksum);
}

void IO_End_Write_Scrambled(FILE* file)
{
    strom.scrambled = 0;
    put_plain(file, strom.checksum);
}

void IO_Begin_Read_Scrambled(FILE* file)
{
    if (!usable(file)) return;
    strom.scrambled = 1;
    get_plain(file, &strom.key);
    get_plain(file, &strom.checksum);
}

int IO_End_Read_Scrambled(FILE* file)
{
    strom.scrambled = 0;
    return IO_Check_Byte(file);
}

void IO_Write_Check_Byte(FILE* file) { put_plain(file, strom.checksum); }

int IO_Check_Byte(FILE* file)
{
    if (!file) {
        Msg_Debug("IO_Check_Byte: keine Datei");
        return 1;
    }
    if (!usable(file)) return strom.error;
    unsigned char before = strom.checksum;
    if (!get_plain(file, &strom.checksum)) return strom.error;
    if (strom.checksum != before) damaged(file);
    return strom.error;
}


int IO_Get_Count() { return strom.count; }
int IO_Get_Error() { return strom.error; }
void IO_Set_Error() { strom.error = 1; }
void IO_Set_Soft_Errors(int on) { strom.soft = on ? 1 : 0; }

void IO_Transfer_Error()
{
    if (strom.error) return;
    if (strom.soft) {
        strom.error = 1;
        return;
    }
    W32_Win_Error_Box("%s", IO_TEXT_TRANSFER);
    // The half-written files must not be left behind; the old saves stay as they were.
    for (auto& w : write_files) w->remove_temp();
    if (exit_hook) {
        exit_hook(1);
        strom.error = 1;
        return;
    }
    std::exit(1);
}

void IO_Exit_Hook_Setzen(IO_Exit_Fn fn) { exit_hook = fn; }

#include "platform/lzw.h"

#include "platform/msg.h"
#include "platform/w32_memory.h"

#include <array>
#include <cstring>

namespace {

// One dictionary slot. The packer finds slots by hashing (parent, character);
// the unpacker uses slot c for code c.
struct Lzw_Entry {
    int32_t code; // -1 while the slot is unused
    int32_t parent;
    uint8_t character;
};
static_assert(sizeof(Lzw_Entry) == 12, "a page of 256 entries is 3072 bytes");
constexpr size_t LZW_PAGE_BYTES = LZW_PAGE_ENTRIES * sizeof(Lzw_Entry);
static_assert(LZW_PAGES * LZW_PAGE_ENTRIES >= LZW_TABLE_SIZE);

Lzw_Entry* pages[LZW_PAGES];
bool tables_present = false;

// The characters of one code, filled from the end. A code's chain is strictly
// decreasing, so no string is longer than the dictionary.
std::array<uint8_t, LZW_TABLE_SIZE> decode_stack;

inline Lzw_Entry& entry(int index) { return pages[index >> 8][index & 0xFF]; }

// Coding state of the current dictionary generation.
int next_code;
int code_width;
int width_limit;

void reset_dictionary()
{
    for (int p = 0; p < LZW_PAGES; ++p) {
        Lzw_Entry* page = pages[p];
        for (int i = 0; i < LZW_PAGE_ENTRIES; ++i) page[i].code = -1;
    }
    next_code = LZW_CODE_FIRST;
    code_width = 9;
    width_limit = 511;
}

// Probes downward from the hashed index; the table is never more than 93% full,
// so an unused slot always ends the search.
int find_slot(int parent, int character)
{
    int index = (character << 7) ^ parent;
    const int step = index == 0 ? 1 : LZW_TABLE_SIZE - index;
    for (;;) {
        const Lzw_Entry& e = entry(index);
        if (e.code == -1 || (e.parent == parent && e.character == character)) return index;
        index -= step;
        if (index < 0) index += LZW_TABLE_SIZE;
    }
}

// Counts bits only (the estimate).
struct Bit_Counter {
    uint64_t bits = 0;
    bool ok = true;
    void put(int, int width) { bits += static_cast<uint64_t>(width); }
    void finish(size_t) {}
};

// Writes codes most significant bit first. The stream the game expects ends with
// the writer's slack of zero bytes, so the packed size is the same whatever the
// destination held before.
struct Bit_Writer {
    uint8_t* out;
    size_t capacity;
    size_t pos = 0;
    uint64_t bits = 0;
    uint32_t acc = 0;
    int pending = 0;
    bool ok = true;

    void emit(uint8_t byte)
    {
        if (pos >= capacity) {
            ok = false;
            return;
        }
        out[pos++] = byte;
    }
    void put(int code, int width)
    {
        acc = (acc << width) | static_cast<uint32_t>(code);
        pending += width;
        bits += static_cast<uint64_t>(width);
        while (pending >= 8) {
            pending -= 8;
            emit(static_cast<uint8_t>(acc >> pending));
        }
        acc &= (1u << pending) - 1;
    }
    void finish(size_t size)
    {
        if (pending > 0) emit(static_cast<uint8_t>(acc << (8 - pending)));
        while (ok && pos < size) emit(0);
    }
};

size_t packed_size(uint64_t bits) { return static_cast<size_t>((bits + 32) / 8 + 1); }

template <typename Writer> size_t pack_with(const uint8_t* src, size_t length, Writer& w)
{
    reset_dictionary();
    int string = src[0];
    for (size_t i = 1; i < length && w.ok; ++i) {
        const int c = src[i];
        Lzw_Entry& e = entry(find_slot(string, c));
        if (e.code != -1) {
            string = e.code;
            continue;
        }
        e.code = next_code++;
        e.parent = string;
        e.character = static_cast<uint8_t>(c);
        w.put(string, code_width);
        string = c;
        if (next_code > LZW_CODE_MAX) {
            w.put(LZW_CODE_RESET, code_width);
            reset_dictionary();
        } else if (next_code > width_limit) {
            w.put(LZW_CODE_WIDEN, code_width);
            code_width++;
            width_limit = width_limit * 2 + 1;
        }
    }
    w.put(string, code_width);
    w.put(LZW_CODE_END, code_width);
    const size_t size = packed_size(w.bits);
    w.finish(size);
    return w.ok ? size : 0;
}

// Reads codes most significant bit first, never past the end of the stream.
struct Bit_Reader {
    const uint8_t* in;
    size_t size;
    uint64_t pos = 0;

    bool get(int width, int* code)
    {
        if (pos + static_cast<uint64_t>(width) > static_cast<uint64_t>(size) * 8) return false;
        const size_t byte = static_cast<size_t>(pos >> 3);
        uint32_t window = 0;
        for (size_t k = 0; k < 4; ++k) window = (window << 8) | (byte + k < size ? in[byte + k] : 0u);
        window <<= (pos & 7);
        *code = static_cast<int>(window >> (32 - width));
        pos += static_cast<uint64_t>(width);
        return true;
    }
};

} // namespace

int Compress_LZW_Alloc()
{
    if (tables_present) return 1;
    for (int p = 0; p < LZW_PAGES; ++p) {
        pages[p] = static_cast<Lzw_Entry*>(
            W32_Memory_H_Alloc_Fill(LZW_PAGE_BYTES, reinterpret_cast<const void*>(&Compress_LZW_Alloc), 0));
        if (!pages[p]) {
            for (int q = 0; q < p; ++q) pages[q] = static_cast<Lzw_Entry*>(W32_Memory_H_Free(pages[q]));
            Msg_Debug("Compress_LZW_Alloc: kein Speicher für die Tabellen");
            return 0;
        }
    }
    tables_present = true;
    return 1;
}

void Compress_LZW_Free()
{
    if (!tables_present) return;
    for (int p = 0; p < LZW_PAGES; ++p) pages[p] = static_cast<Lzw_Entry*>(W32_Memory_H_Free(pages[p]));
    tables_present = false;
}

size_t Compress_LZW_Pack(const void* source, size_t length, void* destination, size_t capacity)
{
    if (!source || !destination || length == 0) return 0;
    if (!Compress_LZW_Alloc()) return 0;
    Bit_Writer w{static_cast<uint8_t*>(destination), capacity};
    return pack_with(static_cast<const uint8_t*>(source), length, w);
}

size_t Compress_LZW_Estimate(const void* source, size_t length)
{
    if (!source || length == 0) return 0;
    if (!Compress_LZW_Alloc()) return 0;
    Bit_Counter w;
    return pack_with(static_cast<const uint8_t*>(source), length, w);
}

int Compress_LZW_Unpack(const void* source, size_t source_size, void* destination, size_t capacity,
                        size_t* out_size)
{
    if (!source || !destination || !out_size) return 0;
    if (!Compress_LZW_Alloc()) return 0;
    Bit_Reader r{static_cast<const uint8_t*>(source), source_size};
    uint8_t* out = static_cast<uint8_t*>(destination);
    size_t written = 0;

    for (;;) { // one dictionary generation per pass
        next_code = LZW_CODE_FIRST;
        code_width = 9;
        int old;
        if (!r.get(code_width, &old)) return 0;
        if (old == LZW_CODE_END) break;
        if (old > 0xFF || written >= capacity) return 0; // a generation begins with a plain byte
        out[written++] = static_cast<uint8_t>(old);
        int character = old;

        bool next_generation = false;
        while (!next_generation) {
            int n;
            if (!r.get(code_width, &n)) return 0;
            if (n == LZW_CODE_END) {
                *out_size = written;
                return 1;
            }
            if (n == LZW_CODE_RESET) {
                next_generation = true;
                continue;
            }
            if (n == LZW_CODE_WIDEN) {
                if (code_width >= 15) return 0;
                code_width++;
                continue;
            }
            if (n > next_code || next_code > LZW_CODE_MAX) return 0;

            // Every parent is below its own code, so the chain ends within the stack.
            size_t sp = decode_stack.size();
            int code = n;
            if (n == next_code) { // the code being defined: old's string plus its own first character
                decode_stack[--sp] = static_cast<uint8_t>(character);
                code = old;
            }
            while (code >= LZW_CODE_FIRST) {
                if (sp == 0) return 0;
                const Lzw_Entry& e = entry(code);
                decode_stack[--sp] = e.character;
                code = e.parent;
            }
            if (sp == 0) return 0;
            decode_stack[--sp] = static_cast<uint8_t>(code);
            character = decode_stack[sp];

            const size_t count = decode_stack.size() - sp;
            if (count > capacity - written) return 0;
            std::memcpy(out + written, decode_stack.data() + sp, count);
            written += count;

            Lzw_Entry& e = entry(next_code++);
            e.parent = old;
            e.character = static_cast<uint8_t>(character);
            old = n;
        }
    }
    *out_size = written;
    return 1;
}

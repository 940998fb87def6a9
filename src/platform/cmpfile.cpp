/*
 * Packs whole files and byte-array changes with the LZW method and unpacks them again. The file
 * pair works piece by piece: Compress_File_Pack writes a small header and an LZW stream for each
 * piece, and Compress_File_Unpack checks the header's lengths before it reads or decodes anything
 * into its fixed buffers. The delta pair stores changed bytes under a mask, with a sum that ties
 * the block to its base array. Files go through Os_Safe_File and take effect with its commit,
 * while scoped helpers free buffers and close inputs on the early returns.
 */
#include "platform/cmpfile.h"
#include "platform/cmpfile_test.h"

#include "os/os_file.h"
#include "platform/compress.h"
#include "platform/lzw.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The longest LZW stream a piece can give: at most 15 bits per byte, the control
// codes and the writer's slack stay far below the second half.
constexpr size_t MAX_PACKED_PIECE = COMPRESS_FILE_PIECE * 2 + 64;

// A V block freed when it goes out of scope.
struct V_Block {
    // Null when the allocation failed, so users test it before touching the block. An object must
    // not be copied, or the same block would be freed twice.
    void* p = nullptr;
    V_Block(size_t size, const void* owner) : p(W32_Memory_V_Alloc(size, 0, owner)) {}
    ~V_Block()
    {
        if (p) W32_Memory_V_Free(p);
    }
    uint8_t* bytes() const { return static_cast<uint8_t*>(p); }
};

struct File_Closer {
    std::FILE* f;
    ~File_Closer()
    {
        if (f) std::fclose(f);
    }
};

// Gives -1 when the size cannot be read. Packing then goes on without progress reports, while
// unpacking refuses the file.
long long file_size(std::FILE* f)
{
    struct stat st;
    if (fstat(fileno(f), &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

// Passes a percentage on when it differs from the last one; starting at -1 lets a first 0 through.
// For a source of 1000000 bytes the first piece gives 524288 * 100 / 1000000 = 52 and the second
// 100.
struct Progress {
    Compress_Progress_Fn fn;
    long long total;
    int last = -1;
    void report(long long done)
    {
        if (!fn || total <= 0) return;
        const int percent = static_cast<int>(done * 100 / total);
        if (percent != last) fn(percent);
        last = percent;
    }
};

// Copies the value in the machine's byte order, to an address of any alignment.
void put_u32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

} // namespace

bool Compress_File_Pack(const char* source_path, const char* target_path, Compress_Progress_Fn progress)
{
    if (!source_path || !target_path) return false;
    File_Closer in{std::fopen(source_path, "rb")};
    if (!in.f) return false;
    // A failed run never leaves a half-written file under the target's name; the
    // written file stays private to the user, as it always was.
    Os_Safe_File out(target_path, 0600);
    if (!out.ok()) return false;
    const void* owner = reinterpret_cast<const void*>(&Compress_File_Pack);
    V_Block piece(COMPRESS_FILE_PIECE, owner);
    if (!piece.p || !out.write("CMPF", 4)) return false;

    Progress report{progress, file_size(in.f)};
    long long done = 0;
    for (;;) {
        const size_t n = std::fread(piece.p, 1, COMPRESS_FILE_PIECE, in.f);
        // An empty source ends here at once and leaves a file of just the magic, which
        // Compress_File_Unpack turns back into an empty file.
        if (n == 0) break;
        done += static_cast<long long>(n);
        // The estimate sizes the output buffer of this piece; the length really used comes back in
        // size and goes into the header.
        size_t estimate = 0;
        if (Compress_Estimate(piece.p, n, &estimate, COMPRESS_LZW) != 1) return false;
        V_Block packed(estimate, owner);
        size_t size = 0;
        if (!packed.p || !Compress_Pack(piece.p, n, packed.p, estimate, &size, COMPRESS_LZW)) return false;
        uint8_t header[sizeof(Compress_File_Block_Header)];
        put_u32(header, static_cast<uint32_t>(n));
        put_u32(header + 4, static_cast<uint32_t>(size));
        if (!out.write(header, sizeof header) || !out.write(packed.p, size)) return false;
        report.report(done);
    }
    // A zero count from fread means end of file or a read error; without this test a source read
    // only in part would be committed as complete.
    if (std::ferror(in.f)) return false;
    return out.commit();
}

bool Compress_File_Unpack(const char* source_path, const char* target_path, Compress_Progress_Fn progress)
{
    if (!source_path || !target_path) return false;
    File_Closer in{std::fopen(source_path, "rb")};
    if (!in.f) return false;
    const long long total = file_size(in.f);
    char magic[4];
    // The size test also catches the -1 of file_size.
    if (total < 4 || std::fread(magic, 1, 4, in.f) != 4 || strncasecmp(magic, "CMPF", 4) != 0) return false;

    Os_Safe_File out(target_path, 0600);
    if (!out.ok()) return false;
    const void* owner = reinterpret_cast<const void*>(&Compress_File_Unpack);
    // Both buffers are sized once for the largest block allowed, which is why the length checks in
    // the loop must come before the reads.
    V_Block packed(MAX_PACKED_PIECE, owner);
    V_Block raw(COMPRESS_FILE_PIECE, owner);
    if (!packed.p || !raw.p) return false;

    Progress report{progress, total};
    long long done = 4;
    for (;;) {
        uint8_t header[sizeof(Compress_File_Block_Header)];
        const size_t got = std::fread(header, 1, sizeof header, in.f);
        // The file may end only between blocks. One to seven header bytes, or a read error, fail
        // at the next test.
        if (got == 0 && std::feof(in.f)) break;
        if (got != sizeof header) return false;
        done += static_cast<long long>(sizeof header);
        Compress_File_Block_Header h;
        std::memcpy(&h, header, sizeof h);
        if (h.raw_length == 0 || h.raw_length > COMPRESS_FILE_PIECE) return false;
        // The stream must fit the buffer and the rest of the file: with a total of 100 and the
        // first header read, done is 12 and at most 88 bytes are accepted.
        if (h.packed_length == 0 || h.packed_length > MAX_PACKED_PIECE || h.packed_length > total - done) return false;
        if (std::fread(packed.p, 1, h.packed_length, in.f) != h.packed_length) return false;
        done += h.packed_length;
        // The stream must give exactly the raw length its block announces.
        size_t n = 0;
        if (!Compress_LZW_Unpack(packed.p, h.packed_length, raw.p, h.raw_length, &n) || n != h.raw_length)
            return false;
        if (!out.write(raw.p, n)) return false;
        report.report(done);
    }
    return out.commit();
}

// For base 5, 7, 9, changed 5, 8, 9 and mask 1, 1, 0 the change array is 0, 8, 0 and the sum 5 + 7
// = 12. Differences outside the mask are dropped. The caller owns the returned block.
void* Compress_Delta_Pack(const uint8_t* base, const uint8_t* changed, const uint8_t* mask, size_t length, bool flag,
                          size_t* out_size)
{
    if (!base || !changed || !mask || length == 0 || !flag) return nullptr;
    const void* owner = reinterpret_cast<const void*>(&Compress_Delta_Pack);
    V_Block change(length, owner); // zero-filled
    if (!change.p) return nullptr;
    uint32_t sum = 0;
    for (size_t i = 0; i < length; ++i) {
        if (!mask[i]) continue;
        // Summed before the comparison, so unchanged masked bytes count too, as they do in
        // Compress_Delta_Unpack. The sum wraps at 32 bits on both sides.
        sum += base[i];
        if (changed[i] == base[i]) continue;
        if (changed[i] == 0) {
            Msg_Debug("Compress_Delta_Pack: Änderung auf 0 an Stelle %zu", i);
            return nullptr;
        }
        change.bytes()[i] = changed[i];
    }
    size_t estimate = 0;
    if (Compress_Estimate(change.p, length, &estimate, COMPRESS_LZW) != 1) return nullptr;
    const size_t block_size = sizeof(Compress_Delta_Header) + estimate;
    uint8_t* block = static_cast<uint8_t*>(W32_Memory_V_Alloc(block_size, 0, owner));
    if (!block) return nullptr;
    size_t size = 0;
    if (!Compress_Pack(change.p, length, block + sizeof(Compress_Delta_Header), estimate, &size, COMPRESS_LZW)) {
        W32_Memory_V_Free(block);
        return nullptr;
    }
    std::memcpy(block, "CMPS", 4);
    put_u32(block + 4, sum);
    // Set last, because the stream and the header have to be written first.
    W32_Memory_V_Flag(block, W32_MEMORY_FLAG_READONLY);
    // The allocation was made for the estimate, so this is the length that belongs with the block
    // when it is unpacked.
    if (out_size) *out_size = sizeof(Compress_Delta_Header) + size;
    return block;
}

bool Compress_Delta_Unpack(const uint8_t* base, uint8_t* output, const uint8_t* mask, const void* block,
                           size_t block_size, size_t length)
{
    if (!base || !output || !mask || !block || length == 0 || block_size < sizeof(Compress_Delta_Header))
        return false;
    Compress_Delta_Header h;
    std::memcpy(&h, block, sizeof h);
    if (strncasecmp(h.magic, "CMPS", 4) != 0) return false;
    uint32_t sum = 0;
    for (size_t i = 0; i < length; ++i)
        if (mask[i]) sum += base[i];
    if (sum != h.base_sum) return false;

    V_Block change(length, reinterpret_cast<const void*>(&Compress_Delta_Unpack));
    if (!change.p) return false;
    size_t n = 0;
    // The length is the capacity as well as the expected result, so a stream for an array of
    // another size is refused.
    if (!Compress_LZW_Unpack(static_cast<const uint8_t*>(block) + sizeof h, block_size - sizeof h, change.p, length,
                             &n) ||
        n != length)
        return false;
    // A 0 in the change array means "as in the base", masked or not.
    uint8_t* c = change.bytes();
    // The result is built in the scratch block: base 5, 7, 9 with changes 0, 8, 0 gives 5, 8, 9.
    // Since base is read completely before the copy below, output may be the same array as base.
    for (size_t i = 0; i < length; ++i)
        if (!mask[i] || c[i] == 0) c[i] = base[i];
    std::memcpy(output, c, length);
    return true;
}

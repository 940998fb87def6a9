/*
 * Manages rastports, pictures made of optional layers, and the bitmaps in them: their creation and
 * release, packing and unpacking of pixels, and storage in the NALP form. Reading draws from a
 * Quelle through read_rastport and read_bitmap, which weigh sizes before allocating; writing sends
 * the same sections in the same order into a Senke. Sprite blocks are checked row by row before a
 * loaded rastport may keep them. Shared state is the one screen rastport, which must be set up
 * before Screen_Rastport can be used, and the shade table, built once until it is freed.
 */
#include "gfx/rastport.h"
#include "gfx/rastport_test.h"

#include "gfx/blitkern.h"
#include "gfx/jpeg.h"
#include "platform/compress.h"
#include "platform/msg.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

#include <cstring>
#include <new>
#include <vector>

#include <unistd.h>

namespace {

// These two stand for the display itself and are not heap blocks. The freeing functions compare
// against their addresses and leave them alone; the pixels belong to the window code.
Bitmap screen_bitmap;
Rastport screen_rastport;
bool schatten_gebaut = false;

const void* owner(const void* fn) { return fn; }
#define OWNER owner(reinterpret_cast<const void*>(__func__))

// Stands before the rastport record and again before every bitmap record inside it.
constexpr char MAGIC[4] = {'N', 'A', 'L', 'P'};

bool known_depth(int depth) { return depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32; }

// Bytes of w x h pixels of a depth; -1 for a depth no bitmap has, or when the size
// does not fit the 32-bit size fields. Width and height come straight from files, so
// the product is taken in checked steps.
long long pixel_bytes(long long w, long long h, int depth)
{
    // A side of 0 is valid and gives 0 bytes. 640 x 480 at depth 16 gives 614400; 40000 x 40000 at
    // depth 16 would be 3200000000 and gives -1.
    if (w < 0 || h < 0 || !known_depth(depth)) return -1;
    long long n = 0;
    if (__builtin_mul_overflow(w, h, &n) || __builtin_mul_overflow(n, static_cast<long long>(Bitmap_Pixelbytes(depth)), &n))
        return -1;
    // Beyond 2 GB no picture of this game is meant; the limit keeps all sizes in int.
    return n > 0x7FFFFFFFLL ? -1 : n;
}

// NULL also comes back for n = 0, so a caller for whom nothing to read is fine must test that
// first, as read_part does.
void* h_alloc(size_t n, const void* who) { return n ? W32_Memory_H_Alloc(n, who) : nullptr; }

// ---- sources and sinks of the NALP form --------------------------------------------

// Bytes to read from: a memory range, or an open file from its position to its end.
// Every size from the data is weighed against remaining() before anything is allocated.
struct Quelle {
    // A mem other than NULL selects memory, otherwise fd is read. size and pos count from the
    // start of the record, not of the file, and pos never passes size, so remaining() cannot wrap.
    const uint8_t* mem = nullptr;
    int fd = -1;
    size_t size = 0;
    size_t pos = 0;

    size_t remaining() const { return size - pos; }
    // All or nothing as far as pos is concerned: it moves on only when the full n bytes arrived. A
    // short file read may still have moved the file's own position.
    bool read(void* out, size_t n)
    {
        if (n > remaining()) return false;
        if (mem) {
            std::memcpy(out, mem + pos, n);
        } else {
            if (W32_File_Read(out, 1, n, fd) != n) return false;
        }
        pos += n;
        return true;
    }
    static Quelle from_file(int fd)
    {
        // A file handle is the system's descriptor: its position says where the record starts.
        Quelle q;
        const long size = fd >= 0 ? W32_File_Size(fd) : -1;
        const off_t at = fd >= 0 ? ::lseek(fd, 0, SEEK_CUR) : -1;
        // One test for three failures: a bad handle and a failed lseek give at = -1, a failed size
        // query gives a size below at. The Quelle then keeps fd = -1, which the callers check.
        if (at < 0 || size < at) return q;
        q.fd = fd;
        q.size = static_cast<size_t>(size - at);
        return q;
    }
};

// ok latches: after the first failed write the later ones do nothing. The writers can thus emit
// section after section without tests, and their callers look at ok once at the end.
struct Senke {
    uint8_t* mem = nullptr;
    size_t capacity = 0;
    int fd = -1;
    size_t pos = 0;
    bool ok = true;

    void write(const void* p, size_t n)
    {
        if (!ok) return;
        if (mem) {
            // Written as a subtraction because pos + n could overflow; pos is never larger than
            // capacity, so the difference is not negative.
            if (n > capacity - pos) {
                ok = false;
                return;
            }
            std::memcpy(mem + pos, p, n);
        } else {
            if (W32_File_Write(p, 1, n, fd) != n) {
                ok = false;
                return;
            }
        }
        pos += n;
    }
};

// ---- reading --------------------------------------------------------------------------

bool read_magic(Quelle& q)
{
    // The four bytes are consumed even when they do not match, so a refused record cannot be tried
    // again from the same Quelle.
    char m[4];
    return q.read(m, 4) && std::memcmp(m, MAGIC, 4) == 0;
}

// Reads n bytes into a new block; false (block NULL) when they are not there or no
// memory can be had.
bool read_part(Quelle& q, size_t n, uint8_t** out, const void* who)
{
    *out = nullptr;
    // An empty part counts as read and leaves the block NULL. Where a block is required, the
    // caller has to test the pointer as well.
    if (n == 0) return true;
    // Comes before the allocation, so that a wrong length in the data cannot claim memory the
    // source could never fill.
    if (n > q.remaining()) return false;
    *out = static_cast<uint8_t*>(h_alloc(n, who));
    if (!*out) return false;
    if (!q.read(*out, n)) {
        *out = static_cast<uint8_t*>(W32_Memory_H_Free(*out));
        return false;
    }
    return true;
}

// One bitmap section. When width/height are given (>= 0) the bitmap must have them.
Bitmap* read_bitmap(Quelle& q, int want_w, int want_h)
{
    if (!read_magic(q)) {
        Msg_Debug("Bitmap_Lesen: kein NALP");
        return nullptr;
    }
    Bitmap_Satz s;
    if (!q.read(&s, sizeof s)) {
        Msg_Debug("Bitmap_Lesen: Datei zu kurz");
        return nullptr;
    }
    // The depth decides the pixel size: it is weighed before any size is computed from it.
    const long long raw = known_depth(s.depth) ? pixel_bytes(s.width, s.height, s.depth) : -1;
    // A negative want_w switches the size comparison off; it is used for bitmap2, bitmap3 and
    // bitmaps read on their own.
    bool valid = raw >= 0 && (want_w < 0 || (s.width == want_w && s.height == want_h));
    // The pixels the blits address are exactly w x h of the depth; a packed bitmap
    // may still carry a raw size of 0, which the unpacking fills in.
    if (valid && s.pixels) valid = s.raw_size == static_cast<unsigned long long>(raw);
    if (valid && !s.pixels) valid = s.raw_size == 0 || s.raw_size == static_cast<unsigned long long>(raw);
    // A length without a packed section would contradict itself. write_bitmap stores 0 in that
    // case.
    if (valid && !s.packed) valid = s.packed_size == 0;
    // Palette, packed data and pixels follow the record in this order, and their sum must still be
    // in the source. Depth 16 with 10 x 10 raw pixels and a palette needs 512 + 200 = 712 bytes.
    size_t need = (s.palette ? 512u : 0u) + (s.packed ? size_t{s.packed_size} : 0u) + (s.pixels ? size_t{s.raw_size} : 0u);
    if (valid) valid = need <= q.remaining();
    if (!valid) {
        Msg_Debug("Bitmap_Lesen: ungueltige Groessen (%d x %d, Tiefe %d, roh %u, gepackt %u)", s.width, s.height,
                  s.depth, s.raw_size, s.packed_size);
        return nullptr;
    }
    Bitmap* bm = static_cast<Bitmap*>(h_alloc(sizeof(Bitmap), owner(reinterpret_cast<const void*>(&Bitmap_Lesen))));
    if (!bm) return nullptr;
    // The memory comes raw from the allocator. Its members need defined values before the sections
    // are read, because a failure hands the half-filled bitmap to Bitmap_Befreien.
    new (bm) Bitmap{};
    bm->tag = s.tag;
    bm->width = s.width;
    bm->height = s.height;
    bm->depth = s.depth;
    bm->key_colour = s.key_colour;
    bm->packed_size = s.packed_size;
    bm->raw_size = s.raw_size;
    bm->method = s.method;
    bm->keep_pixels = s.keep_pixels;
    bm->keep_packed = s.keep_packed;
    bm->screen_flag = s.screen_flag;
    const void* who = owner(reinterpret_cast<const void*>(&Bitmap_Lesen));
    uint8_t* pal = nullptr;
    uint8_t* pix = nullptr;
    // The chain stops at the first failure. Palette and pixels are hung into the bitmap before ok
    // is tested, so that Bitmap_Befreien also releases what had been read up to then.
    bool ok = (!s.palette || read_part(q, 512, &pal, who)) && (!s.packed || read_part(q, s.packed_size, &bm->packed, who)) &&
              (!s.pixels || read_part(q, s.raw_size, &pix, who));
    bm->palette = reinterpret_cast<uint16_t*>(pal);
    bm->pixels = pix;
    if (!ok) {
        Msg_Debug("Bitmap_Lesen: Lesefehler oder kein Speicher");
        return Bitmap_Befreien(bm);
    }
    return bm;
}

Rastport* read_rastport(Quelle& q)
{
    if (!read_magic(q)) {
        Msg_Debug("Rastport_Lesen: kein NALP");
        return nullptr;
    }
    Rastport_Satz s;
    if (!q.read(&s, sizeof s)) {
        Msg_Debug("Rastport_Lesen: Datei zu kurz");
        return nullptr;
    }
    // Depth 8 means one byte per pixel, so this is the plain pixel count. A 64 x 32 rastport has
    // 2048, which means 260 bytes of mask and 2048 of alpha.
    const long long pixels = pixel_bytes(s.width, s.height, 8);
    if (pixels < 0 || (s.mask && static_cast<size_t>(pixels / 8 + 4) > q.remaining()) ||
        (s.alpha && static_cast<size_t>(pixels) > q.remaining()) || (s.rle && s.rle_size > q.remaining())) {
        Msg_Debug("Rastport_Lesen: ungueltige Groessen (%d x %d)", s.width, s.height);
        return nullptr;
    }
    Rastport* rp = static_cast<Rastport*>(h_alloc(sizeof(Rastport), owner(reinterpret_cast<const void*>(&Rastport_Lesen))));
    if (!rp) return nullptr;
    new (rp) Rastport{};
    rp->width = s.width;
    rp->height = s.height;
    rp->state = s.state & ~0xFFu; // the RGB planes are never stored: not current
    rp->reserved[0] = s.reserved[0];
    rp->reserved[1] = s.reserved[1];
    const void* who = owner(reinterpret_cast<const void*>(&Rastport_Lesen));
    bool ok = true;
    // The sections must be read in the order write_rastport puts them out. The first bitmap has to
    // match the rastport's size, while the other two may have sizes of their own.
    if (ok && s.bitmap) ok = (rp->bitmap = read_bitmap(q, s.width, s.height)) != nullptr;
    if (ok && s.mask) ok = read_part(q, static_cast<size_t>(Rastport_Maskengroesse(s.width, s.height)), &rp->mask, who);
    if (ok && s.bitmap2) ok = (rp->bitmap2 = read_bitmap(q, -1, -1)) != nullptr;
    if (ok && s.bitmap3) ok = (rp->bitmap3 = read_bitmap(q, -1, -1)) != nullptr;
    if (ok && s.alpha) ok = read_part(q, static_cast<size_t>(pixels), &rp->alpha, who);
    if (ok && s.rle) {
        // rle_size 0 passes read_part with a NULL block, hence the pointer test. The check of the
        // block comes before anything in it is used.
        ok = read_part(q, s.rle_size, &rp->rle, who) && rp->rle && RLE_Block_Pruefen(rp->rle, s.rle_size, 16);
        if (ok) {
            RLE_Kopf k;
            std::memcpy(&k, rp->rle, sizeof k);
            // A sprite block carries its own size and must agree with the rastport. The reference
            // fields are then set to the fixed values RLE_Block_Erzeugen16 uses, whatever the data
            // held.
            ok = k.width == s.width && k.height == s.height;
            k.data_ref = 1;
            k.rows_ref = 1;
            k.palette_ref = 0;
            std::memcpy(rp->rle, &k, sizeof k);
        }
        if (ok) rp->rle_size = s.rle_size;
    }
    if (!ok) {
        Msg_Debug("Rastport_Lesen: beschaedigter Rastport verworfen");
        return Rastport_Befreien(rp);
    }
    return rp;
}

// ---- writing --------------------------------------------------------------------------

void write_bitmap(Senke& out, const Bitmap* bm)
{
    Bitmap_Satz s{};
    s.tag = bm->tag;
    s.width = bm->width;
    s.height = bm->height;
    s.depth = bm->depth;
    s.key_colour = bm->key_colour;
    // Forced to 0 without a packed block, because read_bitmap refuses a length that has no
    // section.
    s.packed_size = bm->packed ? bm->packed_size : 0;
    s.raw_size = bm->raw_size;
    s.method = bm->method;
    s.keep_pixels = bm->keep_pixels;
    s.keep_packed = bm->keep_packed;
    s.screen_flag = bm->screen_flag;
    s.palette = bm->palette ? 1 : 0;
    // The flags state what follows, not just which pointers are set: a block of length 0 is
    // announced as missing and not written.
    s.packed = bm->packed && bm->packed_size ? 1 : 0;
    s.pixels = bm->pixels && bm->raw_size ? 1 : 0;
    out.write(MAGIC, 4);
    out.write(&s, sizeof s);
    if (s.palette) out.write(bm->palette, 512);
    if (s.packed) out.write(bm->packed, bm->packed_size);
    if (s.pixels) out.write(bm->pixels, bm->raw_size);
}

void write_rastport(Senke& out, const Rastport* rp)
{
    Rastport_Satz s{};
    s.width = rp->width;
    s.height = rp->height;
    s.state = rp->state;
    s.reserved[0] = rp->reserved[0];
    s.reserved[1] = rp->reserved[1];
    s.rle_size = rp->rle ? rp->rle_size : 0;
    s.bitmap = rp->bitmap ? 1 : 0;
    s.mask = rp->mask ? 1 : 0;
    s.bitmap2 = rp->bitmap2 ? 1 : 0;
    s.bitmap3 = rp->bitmap3 ? 1 : 0;
    s.alpha = rp->alpha ? 1 : 0;
    s.rle = rp->rle ? 1 : 0;
    // The RGB planes are left out; they can be made again from the bitmap, and read_rastport marks
    // them as not current.
    s.rgb = 0;
    out.write(MAGIC, 4);
    out.write(&s, sizeof s);
    if (rp->bitmap) write_bitmap(out, rp->bitmap);
    if (rp->mask) out.write(rp->mask, static_cast<size_t>(Rastport_Maskengroesse(rp->width, rp->height)));
    if (rp->bitmap2) write_bitmap(out, rp->bitmap2);
    if (rp->bitmap3) write_bitmap(out, rp->bitmap3);
    if (rp->alpha) out.write(rp->alpha, static_cast<size_t>(rp->width) * static_cast<size_t>(rp->height));
    if (rp->rle) {
        // The header is changed in a copy, since rp is const and its block stays in use. rle_size
        // counts the header too, so the rest is rle_size less the header's size.
        RLE_Kopf k;
        std::memcpy(&k, rp->rle, sizeof k);
        k.data_ref = 1;
        k.rows_ref = 1;
        k.palette_ref = 0;
        out.write(&k, sizeof k);
        out.write(rp->rle + sizeof k, rp->rle_size - sizeof k);
    }
}

// ---- sprite blocks --------------------------------------------------------------------

// Walks one row as the decoders do (at least one code; the row ends once its runs
// reach the width) and demands that the runs end exactly at the width.
bool check_row(const uint8_t* data, size_t size, size_t* pos, int w, int bits)
{
    // A 16-bit code with the top bit set announces that many literal pixels, one without it a run
    // of skipped pixels. For width 8 the codes 0x0005, 0x8003 and three pixels give 5 + 3 = 8 and
    // pass; a run to 9 fails. In 8 bits, 0x83 likewise means three literals. A code with count 0
    // does not move col but uses up data, so the loop still ends.
    unsigned long col = 0;
    const size_t unit = bits == 16 ? 2 : 1;
    do {
        if (size - *pos < unit) return false;
        unsigned code;
        if (bits == 16) {
            uint16_t v;
            std::memcpy(&v, data + *pos, 2);
            code = v;
        } else {
            code = data[*pos];
        }
        *pos += unit;
        const bool literal = bits == 16 ? (code & 0x8000u) != 0 : code >= 128;
        const unsigned n = bits == 16 ? (code & 0x7FFFu) : (code >= 128 ? code - 128 : code);
        if (literal) {
            // Compared by dividing the rest rather than multiplying n, and before pos is moved, so
            // pos stays within the data.
            if ((size - *pos) / unit < n) return false;
            *pos += n * unit;
        }
        col += n;
    } while (col < static_cast<unsigned long>(w));
    return col == static_cast<unsigned long>(w);
}

} // namespace

Rastport* Screen_Rastport = nullptr;
Rastport* Screen_Rastport_Spiel = nullptr;
uint16_t* Schattentabelle = nullptr;

// One bit per pixel, rounded down, plus 4 bytes that also cover the remainder: 10 x 10 gives 12 +
// 4 = 16, where 13 are needed. The product is taken in 64 bits.
int Rastport_Maskengroesse(int width, int height)
{
    return static_cast<int>(static_cast<long long>(width) * height / 8 + 4);
}

// Creates an unpacked bitmap whose pixels are not cleared here; Rastport_Erzeugen_Leer does that
// for callers that need zeros. The result is complete or NULL.
Bitmap* Bitmap_Erzeugen(int width, int height, int depth, int tag)
{
    const long long raw = pixel_bytes(width, height, depth);
    if (raw < 0) {
        Msg_Debug("Bitmap_Erzeugen: ungueltige Groesse %d x %d x %d", width, height, depth);
        return nullptr;
    }
    Bitmap* bm = W32_Memory_H_New<Bitmap>(1, reinterpret_cast<const void*>(&Bitmap_Erzeugen));
    if (!bm) return nullptr;
    new (bm) Bitmap{};
    bm->tag = tag;
    bm->width = width;
    bm->height = height;
    bm->depth = depth;
    bm->raw_size = static_cast<uint32_t>(raw);
    bm->keep_pixels = 1;
    bm->keep_packed = 0;
    // An empty bitmap gets one byte, so that pixels is not NULL and a failed allocation can be
    // told from a size of 0.
    bm->pixels = W32_Memory_H_Alloc(raw ? static_cast<size_t>(raw) : 1, reinterpret_cast<const void*>(&Bitmap_Erzeugen));
    if (!bm->pixels) return Bitmap_Befreien(bm);
    return bm;
}

// Returns NULL in every case, so a caller can release and clear its pointer, or release and fail,
// in one statement.
Bitmap* Bitmap_Befreien(Bitmap* bm)
{
    if (!bm || bm == &screen_bitmap) return nullptr;
    if (bm->pixels) W32_Memory_H_Free(bm->pixels);
    if (bm->packed) W32_Memory_H_Free(bm->packed);
    if (bm->palette) W32_Memory_H_Free(bm->palette);
    W32_Memory_H_Free(bm);
    return nullptr;
}

// Bit 0 of flags asks for a zeroed mask. A bitmap is made only when no_bitmap and flags are both
// 0. Failure to get the mask or the bitmap still returns the rastport with that pointer NULL, so
// callers must test the layer they need.
Rastport* Rastport_Erzeugen(int width, int height, int depth, int no_bitmap, int flags)
{
    Rastport* rp = W32_Memory_H_New<Rastport>(1, reinterpret_cast<const void*>(&Rastport_Erzeugen));
    if (!rp) return nullptr;
    new (rp) Rastport{};
    rp->width = width;
    rp->height = height;
    if (flags & 1) {
        const long long n = pixel_bytes(width, height, 8);
        if (n >= 0)
            rp->mask = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(static_cast<size_t>(n / 8 + 4),
                                                                     reinterpret_cast<const void*>(&Rastport_Erzeugen), 0));
    }
    if (!no_bitmap && !flags) rp->bitmap = Bitmap_Erzeugen(width, height, depth, 0);
    return rp;
}

Rastport* Rastport_Befreien(Rastport* rp)
{
    if (!rp || rp == &screen_rastport) return nullptr;
    Bitmap_Befreien(rp->bitmap);
    if (rp->mask) W32_Memory_H_Free(rp->mask);
    Bitmap_Befreien(rp->bitmap2);
    Bitmap_Befreien(rp->bitmap3);
    if (rp->alpha) W32_Memory_H_Free(rp->alpha);
    if (rp->rle) W32_Memory_H_Free(rp->rle);
    W32_Memory_H_Free(rp);
    return nullptr;
}

Rastport* Rastport_Erzeugen_Einfach(int width, int height, int depth) { return Rastport_Erzeugen(width, height, depth, 0, 0); }
Rastport* Rastport_Befreien_Einfach(Rastport* rp) { return Rastport_Befreien(rp); }

Rastport* Rastport_Erzeugen_Leer(int width, int height, int depth)
{
    Rastport* rp = Rastport_Erzeugen(width, height, depth, 0, 0);
    // Unlike Rastport_Erzeugen this gives no rastport without pixels: either the cleared picture
    // is there or the result is NULL.
    if (!rp || !rp->bitmap || !rp->bitmap->pixels) return Rastport_Befreien(rp);
    std::memset(rp->bitmap->pixels, 0, rp->bitmap->raw_size);
    return rp;
}

// True when rp has the fields Rastport_Erzeugen(width, height, depth, 0, 0) would give it; the
// pixels' content is not looked at. A new field set by the creating functions has to be added here
// as well.
bool Rastport_Wie_Erzeugt(const Rastport* rp, int width, int height, int depth)
{
    if (!rp || rp == &screen_rastport || rp->width != width || rp->height != height) return false;
    if (rp->state || rp->reserved[0] || rp->reserved[1] || rp->rle_size) return false;
    if (rp->mask || rp->bitmap2 || rp->bitmap3 || rp->alpha || rp->rle || rp->rgb) return false;
    const Bitmap* bm = rp->bitmap;
    if (!bm || bm == &screen_bitmap || !bm->pixels) return false;
    const long long raw = pixel_bytes(width, height, depth);
    return raw >= 0 && bm->tag == 0 && bm->width == width && bm->height == height && bm->depth == depth &&
           bm->key_colour == 0 && bm->packed_size == 0 && bm->raw_size == static_cast<uint32_t>(raw) &&
           bm->method == 0 && bm->keep_pixels == 1 && bm->keep_packed == 0 && bm->screen_flag == 0 &&
           !bm->palette && !bm->packed;
}

// The condition for treating the pixels as width x height 16-bit words. A bitmap that is still
// packed fails it, since nothing is unpacked here.
bool Rastport_Pixel16(const Rastport* rp)
{
    const Bitmap* bm = rp ? rp->bitmap : nullptr;
    return bm && bm->pixels && (bm->depth == 15 || bm->depth == 16) && bm->width == rp->width &&
           bm->height == rp->height &&
           bm->raw_size >= static_cast<unsigned long long>(rp->width) * static_cast<unsigned long long>(rp->height) * 2;
}

int Rastport_Screen_Init()
{
    const W32_Win_Display_Struct& d = W32_Win_Display;
    // Fails without touching the globals, so an earlier screen rastport stays in place.
    if (!d.initialised || !d.frame_buffer || d.width <= 0 || d.height <= 0) return 0;
    screen_bitmap = Bitmap{};
    screen_bitmap.tag = 255;
    screen_bitmap.width = d.width;
    screen_bitmap.height = d.height;
    screen_bitmap.depth = d.depth;
    screen_bitmap.raw_size = static_cast<uint32_t>(d.width * d.height * Bitmap_Pixelbytes(d.depth));
    screen_bitmap.keep_pixels = 1;
    screen_bitmap.screen_flag = 1;
    // The bitmap borrows the frame buffer. Address, size and depth are copied once, so a change of
    // the display reaches the screen rastport only through another call.
    screen_bitmap.pixels = d.frame_buffer;
    screen_rastport = Rastport{};
    screen_rastport.width = d.width;
    screen_rastport.height = d.height;
    screen_rastport.bitmap = &screen_bitmap;
    // Both pointers start on the same rastport.
    Screen_Rastport = &screen_rastport;
    Screen_Rastport_Spiel = &screen_rastport;
    return 1;
}

// Pixels that are already there count as success, and then only the packed data may be dropped. On
// failure the bitmap keeps its packed block and gets no pixels.
int Bitmap_Entpacken(Bitmap* bm)
{
    if (!bm) return 0;
    if (!bm->pixels) {
        const long long raw = pixel_bytes(bm->width, bm->height, bm->depth);
        if (raw <= 0) return 0;
        // 0 is what Bitmap_Packen leaves after dropping the pixels; the size is restored from
        // width, height and depth.
        if (bm->raw_size == 0) bm->raw_size = static_cast<uint32_t>(raw);
        if (bm->raw_size != static_cast<unsigned long long>(raw) || !bm->packed) return 0;
        // The packed data must be able to give the pixels before memory is taken for them:
        // a zlib block's own header must promise exactly them (and its data hold that
        // much), a JPEG picture cannot be wider or higher than the decoder takes.
        bool passt = false;
        if (bm->method == BITMAP_METHODE_ZLIB)
            passt = Compress_Zlib_Raw_Length(bm->packed, bm->packed_size) == bm->raw_size;
        else if (bm->method == BITMAP_METHODE_JPEG)
            passt = bm->width <= BILD_MAX_SEITE && bm->height <= BILD_MAX_SEITE;
        if (!passt) {
            Msg_Debug("Bitmap_Entpacken: Methode %d passt nicht zu %d x %d", bm->method, bm->width, bm->height);
            return 0;
        }
        void* pixels = W32_Memory_H_Alloc(bm->raw_size, reinterpret_cast<const void*>(&Bitmap_Entpacken));
        if (!pixels) return 0;
        bool ok = false;
        if (bm->method == BITMAP_METHODE_ZLIB) {
            ok = Compress_Zlib_Unpack(bm->packed, bm->packed_size, pixels, bm->raw_size) == bm->raw_size;
        } else if (bm->method == BITMAP_METHODE_JPEG) {
            ok = Jpeg_Puffer_Laden(bm->packed, bm->packed_size, pixels, bm->raw_size, bm->depth) == 1;
        }
        if (!ok) {
            W32_Memory_H_Free(pixels);
            Msg_Debug("Bitmap_Entpacken: Methode %d gescheitert", bm->method);
            return 0;
        }
        // Stored only after the unpacking succeeded, so that a half-filled block is never taken
        // for pixels.
        bm->pixels = pixels;
    }
    // Runs only when pixels exist, so dropping the packed form cannot lose the picture.
    if (!bm->keep_packed && bm->packed) {
        bm->packed = static_cast<uint8_t*>(W32_Memory_H_Free(bm->packed));
        bm->packed_size = 0;
    }
    return 1;
}

int Bitmap_Packen(Bitmap* bm, int method)
{
    if (!bm) return 0;
    // An existing packed block is kept as it is: method is then ignored, and later changes to the
    // pixels do not reach it.
    if (!bm->packed) {
        if ((method != BITMAP_METHODE_ZLIB && method != BITMAP_METHODE_JPEG) || !bm->pixels || bm->raw_size == 0) {
            bm->packed_size = 0;
            return 0;
        }
        size_t n = 0;
        uint8_t* packed = nullptr;
        if (method == BITMAP_METHODE_JPEG) {
            packed = Jpeg_Puffer_Schreiben(bm->pixels, bm->width, bm->height, bm->depth, &n, 0, 100);
        } else {
            uint8_t* scratch = static_cast<uint8_t*>(W32_Memory_H_Alloc(bm->raw_size, reinterpret_cast<const void*>(&Bitmap_Packen)));
            if (!scratch) return 0;
            // Packs into a scratch buffer as large as the raw pixels, because the packed length is
            // known only afterwards; the result then moves to a block of exactly n bytes. A length
            // of 0 means failure.
            n = Compress_Zlib_Pack(bm->pixels, scratch, bm->raw_size, bm->raw_size);
            packed = n ? static_cast<uint8_t*>(W32_Memory_H_Alloc(n, reinterpret_cast<const void*>(&Bitmap_Packen))) : nullptr;
            if (packed) std::memcpy(packed, scratch, n);
            W32_Memory_H_Free(scratch);
        }
        if (!packed) {
            bm->packed_size = 0;
            return 0;
        }
        bm->packed = packed;
        bm->packed_size = static_cast<uint32_t>(n);
        bm->method = static_cast<uint8_t>(method);
    }
    // Reached only with a packed block in place. raw_size goes to 0 with the pixels, which
    // Bitmap_Entpacken and the NALP reader accept for a packed bitmap.
    if (!bm->keep_pixels && bm->pixels) {
        bm->pixels = W32_Memory_H_Free(bm->pixels);
        bm->raw_size = 0;
    }
    return 1;
}

int Rastport_Bitmap_Entpacken(Rastport* rp)
{
    if (!rp) return 0;
    // 1 also comes back when there is no bitmap at all, so success does not promise pixels. With
    // pixels present the packed block is left alone, whatever keep_packed says.
    if (!rp->bitmap || rp->bitmap->pixels) return 1;
    return Bitmap_Entpacken(rp->bitmap);
}

int Rastport_Bitmap_Nach_Blit(Rastport*) { return 0; }

int Bitmap_Groesse(const Bitmap* bm)
{
    if (!bm) return 0;
    // The size of the bitmap's stored form. 10 x 10 unpacked pixels at depth 16 without a palette
    // give 76 + 200 = 276.
    return 76 + (bm->palette ? 512 : 0) + static_cast<int>(bm->packed ? bm->packed_size : 0) +
           static_cast<int>(bm->pixels ? bm->raw_size : 0);
}

int Rastport_Groesse(const Rastport* rp)
{
    if (!rp) return 0;
    // Must agree to the byte with what write_rastport puts out, or Rastport_Datei_Speichern
    // refuses to save. A rastport holding just the 276-byte bitmap counts 332. RGB planes are not
    // counted, as they are not stored.
    int n = 56 + Bitmap_Groesse(rp->bitmap) + Bitmap_Groesse(rp->bitmap2) + Bitmap_Groesse(rp->bitmap3);
    if (rp->mask) n += Rastport_Maskengroesse(rp->width, rp->height);
    if (rp->alpha) n += rp->width * rp->height;
    if (rp->rle) n += static_cast<int>(rp->rle_size);
    return n;
}

Rastport* Rastport_Lesen_Speicher(const void* data, size_t size, size_t* used)
{
    if (!data) return nullptr;
    Quelle q;
    q.mem = static_cast<const uint8_t*>(data);
    q.size = size;
    Rastport* rp = read_rastport(q);
    // Tells how far the record reached, so that a caller can go on with what follows it; 0 after a
    // failure.
    if (used) *used = rp ? q.pos : 0;
    return rp;
}

Bitmap* Bitmap_Lesen_Speicher(const void* data, size_t size, size_t* used)
{
    if (!data) return nullptr;
    Quelle q;
    q.mem = static_cast<const uint8_t*>(data);
    q.size = size;
    Bitmap* bm = read_bitmap(q, -1, -1);
    if (used) *used = bm ? q.pos : 0;
    return bm;
}

size_t Rastport_Schreiben_Speicher(const Rastport* rp, void* out, size_t capacity)
{
    if (!rp || !out) return 0;
    Senke s;
    s.mem = static_cast<uint8_t*>(out);
    s.capacity = capacity;
    write_rastport(s, rp);
    // 0 when the capacity was too small; the sections that did fit are then already in the buffer.
    return s.ok ? s.pos : 0;
}

Rastport* Rastport_Lesen(int file)
{
    Quelle q = Quelle::from_file(file);
    if (q.fd < 0) return nullptr;
    return read_rastport(q);
}

Bitmap* Bitmap_Lesen(int file)
{
    Quelle q = Quelle::from_file(file);
    if (q.fd < 0) return nullptr;
    return read_bitmap(q, -1, -1);
}

int Rastport_Schreiben(int file, const Rastport* rp)
{
    if (!rp || file < 0) return 0;
    Senke s;
    s.fd = file;
    write_rastport(s, rp);
    // A failed write can leave a partial record in the file, as nothing is taken back.
    return s.ok ? 1 : 0;
}

int Bitmap_Schreiben(int file, const Bitmap* bm)
{
    if (!bm || file < 0) return 0;
    Senke s;
    s.fd = file;
    write_bitmap(s, bm);
    return s.ok ? 1 : 0;
}

int Rastport_Datei_Speichern(const char* name, const Rastport* rp)
{
    if (!name || !rp) return 0;
    std::vector<uint8_t> image(static_cast<size_t>(Rastport_Groesse(rp)));
    // The whole record is built in memory first, and the file is saved only when it fills the
    // computed size exactly.
    if (Rastport_Schreiben_Speicher(rp, image.data(), image.size()) != image.size()) return 0;
    return IO_Save_File(name, image.data(), image.size());
}

Rastport* Rastport_Datei_Laden(const char* name)
{
    if (!name) return nullptr;
    size_t size = 0;
    void* block = IO_Load_File(name, &size);
    if (!block) return nullptr;
    Rastport* rp = Rastport_Lesen_Speicher(block, size, nullptr);
    // The rastport holds copies of its sections, so the file's block can go. Bytes after the
    // record are ignored.
    W32_Memory_H_Free(block);
    return rp;
}

// ---- sprite blocks --------------------------------------------------------------------

int RLE_Block_Pruefen(const uint8_t* block, size_t size, int bits)
{
    if (!block || size < sizeof(RLE_Kopf) || (bits != 16 && bits != 8)) return 0;
    RLE_Kopf k;
    std::memcpy(&k, block, sizeof k);
    if (k.width < 0 || k.height < 0) return 0;
    // A block is the header, one 32-bit entry per row, then the codes of the rows without gaps.
    const size_t head = sizeof k + 4 * static_cast<size_t>(k.height);
    if (head > size) return 0;
    const uint8_t* data = block + head;
    const size_t data_size = size - head;
    size_t pos = 0;
    const size_t unit = bits == 16 ? 2 : 1;
    for (int r = 0; r < k.height; ++r) {
        if (!check_row(data, data_size, &pos, k.width, bits)) return 0;
        // Entry r of the row table points at the codes of row r+1.
        uint32_t entry;
        std::memcpy(&entry, block + sizeof k + 4 * static_cast<size_t>(r), 4);
        // Entries count code units, not bytes. A 16-bit first row of 0x0005, 0x8003 and three
        // pixels takes 5 units, so its entry is 5 and pos is 10. Data after the last row is not an
        // error.
        if (static_cast<size_t>(entry) * unit != pos) return 0;
    }
    return 1;
}

// Does not check the block, which should have passed RLE_Block_Pruefen. The pointer leads into the
// block and lives no longer than it.
const uint8_t* RLE_Block_Daten(const uint8_t* block)
{
    RLE_Kopf k;
    std::memcpy(&k, block, sizeof k);
    return block + sizeof k + 4 * static_cast<size_t>(k.height < 0 ? 0 : k.height);
}

const uint32_t* RLE_Block_Zeilen(const uint8_t* block) { return reinterpret_cast<const uint32_t*>(block + sizeof(RLE_Kopf)); }

uint8_t* RLE_Block_Erzeugen16(const uint16_t* pixels, int width, int height, uint32_t* size)
{
    // The header stores both sides as int16_t, so 0x7FFF is the largest that fits.
    if (!pixels || width < 0 || height < 0 || width > 0x7FFF || height > 0x7FFF) return nullptr;
    std::vector<uint16_t> codes;
    std::vector<uint32_t> rows;
    for (int y = 0; y < height; ++y) {
        const uint16_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
        int x = 0;
        // A row needs at least one code even without pixels, because check_row reads one before it
        // looks at the width.
        if (width == 0) codes.push_back(0);
        while (x < width) {
            int n = 0;
            // Pixel value 0 means transparent, so it becomes a skipped run and its value is not
            // stored. The row 0, 0, 7 turns into the codes 2, 0x8001, 7.
            if (row[x] == 0) {
                while (x + n < width && row[x + n] == 0 && n < 0x7FFF) ++n;
                codes.push_back(static_cast<uint16_t>(n));
            } else {
                while (x + n < width && row[x + n] != 0 && n < 0x7FFF) ++n;
                codes.push_back(static_cast<uint16_t>(0x8000 | n));
                codes.insert(codes.end(), row + x, row + x + n);
            }
            x += n;
        }
        // Taken after the row, so entry r is where row r + 1 starts and the last entry is the
        // total number of codes.
        rows.push_back(static_cast<uint32_t>(codes.size()));
    }
    const size_t total = sizeof(RLE_Kopf) + 4 * rows.size() + 2 * codes.size();
    uint8_t* block = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(total, reinterpret_cast<const void*>(&RLE_Block_Erzeugen16), 0));
    if (!block) return nullptr;
    RLE_Kopf k{};
    k.width = static_cast<int16_t>(width);
    k.height = static_cast<int16_t>(height);
    k.data_ref = 1;
    k.rows_ref = 1;
    std::memcpy(block, &k, sizeof k);
    if (!rows.empty()) std::memcpy(block + sizeof k, rows.data(), 4 * rows.size());
    if (!codes.empty()) std::memcpy(block + sizeof k + 4 * rows.size(), codes.data(), 2 * codes.size());
    if (size) *size = static_cast<uint32_t>(total);
    return block;
}

// ---- RGB planes -----------------------------------------------------------------------

int Rastport_RGB_Ebenen_Erzeugen(Rastport* rp)
{
    // Planes already marked current also give 0, so 0 is not only an error. Code that changes the
    // pixels must clear the low byte of state before the planes can be rebuilt.
    if (!rp || (rp->state & 0xFF) == 1 || !rp->bitmap) return 0;
    const int depth = rp->bitmap->depth;
    if ((depth != 15 && depth != 16) || !Rastport_Bitmap_Entpacken(rp)) return 0;
    const long long n = pixel_bytes(rp->width, rp->height, 8);
    if (n <= 0 || rp->bitmap->raw_size < static_cast<unsigned long long>(n) * 2) return 0;
    // An existing block is used again. It holds three planes of n bytes one after the other,
    // starting at 0, n and 2n.
    if (!rp->rgb) rp->rgb = static_cast<uint8_t*>(W32_Memory_H_Alloc(static_cast<size_t>(3 * n),
                                                                     reinterpret_cast<const void*>(&Rastport_RGB_Ebenen_Erzeugen)));
    if (!rp->rgb) return 0;
    const uint16_t* p = static_cast<const uint16_t*>(rp->bitmap->pixels);
    const int count = static_cast<int>(n);
    if (depth == 16)
        Blit_Ebenen_Aus_565(p, rp->rgb, rp->rgb + n, rp->rgb + 2 * n, count);
    else
        Blit_Ebenen_Aus_555(p, rp->rgb, rp->rgb + n, rp->rgb + 2 * n, count);
    // Only the low byte says whether the planes are current; the higher bits of state are kept.
    rp->state = (rp->state & ~0xFFu) | 1u;
    return 1;
}

// Writes the planes back over the pixels. It does not unpack, so the pixels must already be there,
// and it leaves state as it is.
int Rastport_RGB_Ebenen_Zurueck(Rastport* rp)
{
    if (!rp || !rp->rgb || !rp->bitmap || !rp->bitmap->pixels) return 0;
    const int depth = rp->bitmap->depth;
    if (depth != 15 && depth != 16) return 0;
    const long long n = pixel_bytes(rp->width, rp->height, 8);
    if (n <= 0 || rp->bitmap->raw_size < static_cast<unsigned long long>(n) * 2) return 0;
    uint16_t* p = static_cast<uint16_t*>(rp->bitmap->pixels);
    if (depth == 16)
        Blit_Ebenen_Zu_565(p, rp->rgb, rp->rgb + n, rp->rgb + 2 * n, static_cast<int>(n));
    else
        Blit_Ebenen_Zu_555(p, rp->rgb, rp->rgb + n, rp->rgb + 2 * n, static_cast<int>(n));
    return 1;
}

// ---- shade table ----------------------------------------------------------------------

int Rastport_Schattentabelle_Init(int depth)
{
    // The depth counts only at the first build. To change it, the table has to be freed before the
    // next call.
    if (schatten_gebaut) return 1;
    Schattentabelle = static_cast<uint16_t*>(
        W32_Memory_H_Alloc_Fill(65536 * sizeof(uint16_t), reinterpret_cast<const void*>(&Rastport_Schattentabelle_Init), 0));
    if (!Schattentabelle) {
        Msg_Debug("Rastport_Schattentabelle_Init: kein Speicher");
        return 0;
    }
    if (depth == 15) {
        // Each entry first holds its own index as a colour. The table is then darkened in place as
        // a picture one row high, so that entry p ends up as the darkened form of colour p. Depth
        // 15 has 0x8000 colours, and the upper half stays 0.
        for (int p = 0; p < 0x8000; ++p) Schattentabelle[p] = static_cast<uint16_t>(p);
        Blit_Dunkel555(Schattentabelle, 0, 0, 0x8000, 1, 0x8000, Schattentabelle, 0, 0, 0x8000, 120);
    } else if (depth == 16) {
        for (int p = 0; p < 0x10000; ++p) Schattentabelle[p] = static_cast<uint16_t>(p);
        Blit_Dunkel565(Schattentabelle, 0, 0, 0x10000, 1, 0x10000, Schattentabelle, 0, 0, 0x10000, 120);
    }
    schatten_gebaut = true;
    return 1;
}

void Rastport_Schattentabelle_Befreien()
{
    if (Schattentabelle) Schattentabelle = static_cast<uint16_t*>(W32_Memory_H_Free(Schattentabelle));
    // Resetting the flag lets the next init build the table again, for another depth if wanted.
    schatten_gebaut = false;
}

/*
 * Converts between JPEG data and pixel buffers, with RGB triplets as the step in between. Decoding
 * runs from a file or memory block through dekodieren into a temporary RGB block, which is then
 * reduced to the wanted depth; encoding takes the same path backwards. Each codec run keeps its
 * state in a heap object, because a fatal libjpeg error jumps back into the run, which cleans up
 * and reports 0. A picture can also be wrapped still packed in a rastport, to be decoded later by
 * Bitmap_Entpacken.
 */
#include "gfx/jpeg.h"
#include "gfx/jpeg_test.h"

#include "gfx/rastport.h"
#include "platform/msg.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back
// to the call that set up the codec. Nothing with a destructor lives between the two.
struct Fehler {
    // Has to stay the first member: fehler_exit gets only the pointer to mgr and casts it to
    // Fehler to reach sprung.
    jpeg_error_mgr mgr;
    jmp_buf sprung;
};

void fehler_exit(j_common_ptr cinfo)
{
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    // The text is formatted and logged before the jump, since the handler destroys the codec
    // object that holds the error's details.
    Msg_Debug("JPEG: %s", text);
    longjmp(reinterpret_cast<Fehler*>(cinfo->err)->sprung, 1);
}

// Swallows libjpeg's warnings and trace messages. Damage the library can work around is therefore
// neither logged nor a reason to stop; only error_exit ends a run.
void keine_meldung(j_common_ptr, int) {}

const void* owner() { return reinterpret_cast<const void*>(&Jpeg_Puffer_Laden); }

// 0 marks a depth that is not supported, and callers use it as their test.
int bytes_pro_pixel(int depth) { return depth == 24 ? 3 : (depth == 15 || depth == 16) ? 2 : 0; }

// The codec's state lives outside the function that calls setjmp, so nothing it holds
// is left indeterminate by the jump back.
struct Dekoder {
    jpeg_decompress_struct cinfo;
    Fehler fehler;
    // Belongs to the run until it succeeds; every failure path after the allocation frees it, and
    // on success dekodieren hands it to its caller.
    uint8_t* puffer = nullptr;
};

struct Kodierer {
    jpeg_compress_struct cinfo;
    Fehler fehler;
    // Allocated by libjpeg with malloc, not from the H memory, so kodieren releases it with
    // std::free.
    unsigned char* ziel = nullptr;
    unsigned long groesse = 0;
};

int dekodieren_lauf(Dekoder* d, const uint8_t* data, size_t size, int* width, int* height, bool pixel)
{
    jpeg_decompress_struct& cinfo = d->cinfo;
    cinfo.err = jpeg_std_error(&d->fehler.mgr);
    d->fehler.mgr.error_exit = fehler_exit;
    d->fehler.mgr.emit_message = keine_meldung;
    // setjmp gives 0 when first passed and 1 when fehler_exit jumps here. The block is freed only
    // if it had been allocated before the error.
    if (setjmp(d->fehler.sprung)) {
        jpeg_destroy_decompress(&cinfo);
        if (d->puffer) d->puffer = static_cast<uint8_t*>(W32_Memory_H_Free(d->puffer));
        return 0;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return 0;
    }
    const int w = static_cast<int>(cinfo.image_width), h = static_cast<int>(cinfo.image_height);
    // Checked before the allocation; at the limit the RGB block takes 4096 x 4096 x 3 = 50331648
    // bytes.
    if (w <= 0 || h <= 0 || w > BILD_MAX_SEITE || h > BILD_MAX_SEITE) {
        Msg_Debug("JPEG: Bildgroesse %d x %d abgelehnt", w, h);
        jpeg_destroy_decompress(&cinfo);
        return 0;
    }
    *width = w;
    *height = h;
    if (!pixel) {
        jpeg_destroy_decompress(&cinfo);
        return 1;
    }
    // Has to be set between reading the header and starting the decoder. It makes a greyscale
    // picture come out as triplets too.
    cinfo.out_color_space = JCS_RGB;
    d->puffer = static_cast<uint8_t*>(W32_Memory_H_Alloc(static_cast<size_t>(w) * h * 3, owner()));
    if (!d->puffer) {
        jpeg_destroy_decompress(&cinfo);
        return 0;
    }
    jpeg_start_decompress(&cinfo);
    // The block was sized from the header, so the decoder's real output must agree with it before
    // any row is written.
    if (cinfo.output_components != 3 || static_cast<int>(cinfo.output_width) != w ||
        static_cast<int>(cinfo.output_height) != h) {
        jpeg_destroy_decompress(&cinfo);
        d->puffer = static_cast<uint8_t*>(W32_Memory_H_Free(d->puffer));
        return 0;
    }
    // jpeg_read_scanlines advances output_scanline itself. For w = 100, row 2 starts at byte 2 x
    // 100 x 3 = 600.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = d->puffer + static_cast<size_t>(cinfo.output_scanline) * w * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return 1;
}

// Reads the header; with rgb not NULL decodes the picture into a new block of
// w x h x 3 bytes. 1 on success.
int dekodieren(const uint8_t* data, size_t size, int* width, int* height, uint8_t** rgb)
{
    // The length is passed on as unsigned long, which has only 32 bits on some platforms; larger
    // sizes are refused rather than cut off.
    if (!data || size == 0 || size > 0xFFFFFFFFu) return 0;
    Dekoder* d = new (std::nothrow) Dekoder;
    if (!d) return 0;
    const int ok = dekodieren_lauf(d, data, size, width, height, rgb != nullptr);
    if (ok && rgb) *rgb = d->puffer;
    delete d;
    return ok;
}

int kodieren_lauf(Kodierer* k, const uint8_t* rgb, int w, int h, int subsampling, int quality)
{
    jpeg_compress_struct& cinfo = k->cinfo;
    cinfo.err = jpeg_std_error(&k->fehler.mgr);
    k->fehler.mgr.error_exit = fehler_exit;
    k->fehler.mgr.emit_message = keine_meldung;
    // Only the codec is destroyed here. The output buffer stays in k->ziel, because kodieren frees
    // it after success and failure alike.
    if (setjmp(k->fehler.sprung)) {
        jpeg_destroy_compress(&cinfo);
        return 0;
    }
    jpeg_create_compress(&cinfo);
    // The library grows the output buffer as the encoded picture needs.
    jpeg_mem_dest(&cinfo, &k->ziel, &k->groesse);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, JCS_YCbCr);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Luma sampling factors for none, 4:2:2 and 4:1:1; both chroma components stay 1 x 1.
    static constexpr int LUMA_H[3] = {1, 2, 4};
    // The factors must be set after jpeg_set_colorspace, which puts its own 2 x 2 default for
    // luma. With subsampling 1 luma is 2 x 1, so two neighbouring pixels share one chroma sample;
    // with 2, four do.
    cinfo.comp_info[0].h_samp_factor = LUMA_H[subsampling];
    cinfo.comp_info[0].v_samp_factor = 1;
    for (int c = 1; c < 3; ++c) cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The cast is needed only because JSAMPROW is not const; the compressor just reads the
        // row.
        JSAMPROW row = const_cast<uint8_t*>(rgb) + static_cast<size_t>(cinfo.next_scanline) * w * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return 1;
}

// Encodes RGB triplets into a new H block of exactly the encoded size.
uint8_t* kodieren(const uint8_t* rgb, int w, int h, int subsampling, int quality, size_t* used)
{
    Kodierer* k = new (std::nothrow) Kodierer;
    if (!k) return nullptr;
    uint8_t* block = nullptr;
    if (kodieren_lauf(k, rgb, w, h, subsampling, quality) && k->ziel && k->groesse) {
        // Copied so that the caller gets a block it can release with W32_Memory_H_Free like any
        // other from this module.
        block = static_cast<uint8_t*>(W32_Memory_H_Alloc(k->groesse, owner()));
        if (block) {
            std::memcpy(block, k->ziel, k->groesse);
            *used = k->groesse;
        }
    }
    std::free(k->ziel);
    delete k;
    return block;
}

// The result lies in 0 to m - 1 for negative v as well: -1 with m = 3 gives 2. A quality of 100
// stays 100, while 101 becomes 0.
int modulo(int v, int m)
{
    const int r = v % m;
    return r < 0 ? r + m : r;
}

Rastport* rastport_aus_daten(const uint8_t* data, size_t size, int depth)
{
    if (depth == -1) depth = 16;
    int d = 0, w = 0, h = 0;
    // Only the header is decoded here, for the size. Depth 24 is refused, as the later unpacking
    // is set up for two bytes per pixel.
    if (bytes_pro_pixel(depth) != 2 || !Jpeg_Puffer_Groesse(data, size, &d, &w, &h)) return nullptr;
    Rastport* rp = Rastport_Erzeugen(w, h, depth, 1, 0);
    Bitmap* bm = rp ? W32_Memory_H_New<Bitmap>(1, owner()) : nullptr;
    uint8_t* kopie = bm ? static_cast<uint8_t*>(W32_Memory_H_Alloc(size, owner())) : nullptr;
    // Each allocation is tried only if the one before worked, so this one test covers all three
    // failures.
    if (!kopie) {
        if (bm) W32_Memory_H_Free(bm);
        return Rastport_Befreien(rp);
    }
    new (bm) Bitmap{};
    std::memcpy(kopie, data, size);
    bm->width = w;
    bm->height = h;
    bm->depth = depth;
    // Bitmap_Entpacken compares this with width x height x 2 and refuses the bitmap when they
    // differ.
    bm->raw_size = static_cast<uint32_t>(static_cast<size_t>(w) * h * 2);
    bm->method = BITMAP_METHODE_JPEG;
    bm->keep_pixels = 1;
    bm->packed = kopie;
    bm->packed_size = static_cast<uint32_t>(size);
    rp->bitmap = bm;
    return rp;
}

} // namespace

// Cuts off the low bits without rounding. For depth 16 the triplet 200, 100, 50 gives 25, 25, 6,
// packed to 0xCB26; for depth 15 it gives 25, 12, 6 and 0x6586.
int Jpeg_RGB_Zu_Pixel(const uint8_t* rgb, void* pixels, size_t count, int depth)
{
    if (!rgb || !pixels) return 0;
    if (depth == 24) {
        std::memcpy(pixels, rgb, count * 3);
        return 1;
    }
    if (depth != 15 && depth != 16) return 0;
    uint16_t* p = static_cast<uint16_t*>(pixels);
    for (size_t i = 0; i < count; ++i, rgb += 3) {
        const int r = rgb[0], g = rgb[1], b = rgb[2];
        p[i] = depth == 15 ? static_cast<uint16_t>((r / 8) << 10 | (g / 8) << 5 | b / 8)
                           : static_cast<uint16_t>((r / 8) << 11 | (g / 4) << 5 | b / 8);
    }
    return 1;
}

// Shifts the fields back up and leaves the low bits 0, so full white returns as 248 rather than
// 255. 0xCB26 at depth 16 gives 200, 100, 48.
int Jpeg_Pixel_Zu_RGB(const void* pixels, uint8_t* rgb, size_t count, int depth)
{
    if (!rgb || !pixels || (depth != 15 && depth != 16)) return 0;
    const uint16_t* p = static_cast<const uint16_t*>(pixels);
    for (size_t i = 0; i < count; ++i, rgb += 3) {
        const unsigned v = p[i];
        if (depth == 15) {
            rgb[0] = static_cast<uint8_t>(((v >> 10) & 31) << 3);
            rgb[1] = static_cast<uint8_t>(((v >> 5) & 31) << 3);
        } else {
            rgb[0] = static_cast<uint8_t>(((v >> 11) & 31) << 3);
            rgb[1] = static_cast<uint8_t>(((v >> 5) & 63) << 2);
        }
        rgb[2] = static_cast<uint8_t>((v & 31) << 3);
    }
    return 1;
}

// Any of the three result pointers may be NULL, and they are written only on success.
int Jpeg_Puffer_Groesse(const void* data, size_t size, int* depth, int* width, int* height)
{
    int w = 0, h = 0;
    if (!dekodieren(static_cast<const uint8_t*>(data), size, &w, &h, nullptr)) return 0;
    if (depth) *depth = 24;
    if (width) *width = w;
    if (height) *height = h;
    return 1;
}

int Jpeg_Datei_Groesse(const char* name, int* depth, int* width, int* height)
{
    size_t size = 0;
    void* data = name ? IO_Load_File(name, &size) : nullptr;
    if (!data) return 0;
    const int ok = Jpeg_Puffer_Groesse(data, size, depth, width, height);
    W32_Memory_H_Free(data);
    return ok;
}

int Jpeg_Puffer_Laden(const void* data, size_t size, void* target, size_t capacity, int depth)
{
    const int bpp = bytes_pro_pixel(depth);
    if (!target || !bpp) return 0;
    int w = 0, h = 0;
    uint8_t* rgb = nullptr;
    if (!dekodieren(static_cast<const uint8_t*>(data), size, &w, &h, &rgb)) return 0;
    const size_t n = static_cast<size_t>(w) * h;
    int ok = 0;
    // Capacity is checked after decoding, against the size actually decoded: 640 x 480 at depth 16
    // needs 614400 bytes. If it does not fit, the target stays untouched.
    if (n * bpp <= capacity)
        ok = Jpeg_RGB_Zu_Pixel(rgb, target, n, depth);
    else
        Msg_Debug("Jpeg_Puffer_Laden: %d x %d passt nicht in %zu Bytes", w, h, capacity);
    W32_Memory_H_Free(rgb);
    return ok;
}

int Jpeg_Datei_Laden(const char* name, void* target, size_t capacity, int depth)
{
    size_t size = 0;
    void* data = name ? IO_Load_File(name, &size) : nullptr;
    if (!data) return 0;
    const int ok = Jpeg_Puffer_Laden(data, size, target, capacity, depth);
    W32_Memory_H_Free(data);
    return ok;
}

uint8_t* Jpeg_Puffer_Schreiben(const void* pixels, int width, int height, int depth, size_t* used, int subsampling,
                               int quality)
{
    // Cleared first, so every failure leaves 0 in *used along with the NULL result.
    if (used) *used = 0;
    if (!pixels || width <= 0 || height <= 0 || width > BILD_MAX_SEITE || height > BILD_MAX_SEITE ||
        (depth != 15 && depth != 16))
        return nullptr;
    const size_t n = static_cast<size_t>(width) * height;
    uint8_t* rgb = static_cast<uint8_t*>(W32_Memory_H_Alloc(n * 3, owner()));
    if (!rgb) return nullptr;
    Jpeg_Pixel_Zu_RGB(pixels, rgb, n, depth);
    size_t groesse = 0;
    uint8_t* block = kodieren(rgb, width, height, modulo(subsampling, 3), modulo(quality, 101), &groesse);
    W32_Memory_H_Free(rgb);
    if (block && used) *used = groesse;
    return block;
}

int Jpeg_Datei_Schreiben(const char* name, const void* pixels, int width, int height, int depth, int subsampling,
                         int quality)
{
    size_t n = 0;
    uint8_t* block = name ? Jpeg_Puffer_Schreiben(pixels, width, height, depth, &n, subsampling, quality) : nullptr;
    if (!block) return 0;
    const int ok = IO_Save_File(name, block, n);
    W32_Memory_H_Free(block);
    return ok;
}

Rastport* Jpeg_Rastport_Aus_Puffer(const void* data, size_t size, int depth)
{
    return rastport_aus_daten(static_cast<const uint8_t*>(data), size, depth);
}

/*
 * Converts between TGA bytes and pixel buffers, in both directions. Reading has two stages:
 * kopf_lesen vets the header, then Tga_Puffer_Laden checks sizes and decodes the pixels. The file
 * variants fetch bytes and hand them to the buffer variants, while the rastport variants size a
 * rastport from the header and then decode into its bitmap. Writing is separate: the complete file
 * is built in memory and saved in one call. No state is kept between calls.
 */
#include "gfx/tga.h"
#include "gfx/tga_test.h"

#include "gfx/jpeg.h"
#include "gfx/rastport.h"
#include "platform/msg.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"

#include <cstring>
#include <vector>

namespace {

// Bytes per target pixel, and also the test for a supported target depth: callers take 0 as a
// refusal. 32 is accepted as a file depth by kopf_lesen but gives 0 here.
int ziel_bytes(int depth)
{
    switch (depth) {
    case 8: return 1;
    case 15:
    case 16: return 2;
    case 24: return 3;
    default: return 0;
    }
}

// Copies the header out and accepts it only with non-zero sides up to BILD_MAX_SEITE and a known
// pixel depth. The later size arithmetic and row loops rely on these limits.
bool kopf_lesen(const uint8_t* data, size_t size, Tga_Kopf* k)
{
    if (!data || size < sizeof(Tga_Kopf)) return false;
    std::memcpy(k, data, sizeof *k);
    if (k->breite == 0 || k->hoehe == 0 || k->breite > BILD_MAX_SEITE || k->hoehe > BILD_MAX_SEITE) return false;
    return k->tiefe == 8 || k->tiefe == 16 || k->tiefe == 24 || k->tiefe == 32;
}

// Packs 8-bit channels by dropping their low bits: 5-5-5 for depth 15, otherwise 5-6-5. For r 255,
// g 128, b 8 at depth 16 the fields are 31, 32 and 1, giving 63488 + 1024 + 1 = 64513.
uint16_t rgb_pixel(int depth, int r, int g, int b)
{
    return depth == 15 ? static_cast<uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | b >> 3)
                       : static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
}

// Target row of file row i.
int zeile(int i, int h, bool von_oben) { return von_oben ? i : h - 1 - i; }

} // namespace

// Reports the depth of the file, not of a target. Each output may be null, and none is written
// when the header is refused.
int Tga_Puffer_Groesse(const void* data, size_t size, int* depth, int* width, int* height)
{
    Tga_Kopf k;
    if (!kopf_lesen(static_cast<const uint8_t*>(data), size, &k)) return 0;
    if (depth) *depth = k.tiefe;
    if (width) *width = k.breite;
    if (height) *height = k.hoehe;
    return 1;
}

int Tga_Datei_Groesse(const char* name, int* depth, int* width, int* height)
{
    const int file = name ? W32_File_Open_Shared_Read(name) : W32_FILE_INVALID;
    if (file == W32_FILE_INVALID) return 0;
    uint8_t kopf[sizeof(Tga_Kopf)];
    const size_t n = W32_File_Read(kopf, 1, sizeof kopf, file);
    W32_File_Close(file);
    // The count actually read is passed as the size, so a file shorter than the header fails the
    // size test.
    return Tga_Puffer_Groesse(kopf, n, depth, width, height);
}

int Tga_Puffer_Laden(const void* data, size_t size, void* target, size_t capacity, int depth, uint8_t* palette)
{
    const uint8_t* p = static_cast<const uint8_t*>(data);
    Tga_Kopf k;
    const int bpp = ziel_bytes(depth);
    if (!target || !bpp || !kopf_lesen(p, size, &k)) return 0;
    const int w = k.breite, h = k.hoehe;
    const size_t n = static_cast<size_t>(w) * h;
    // The capacity counts bytes, not pixels: 640 x 480 at depth 16 needs 614400.
    if (n * bpp > capacity) {
        Msg_Debug("Tga_Puffer_Laden: %d x %d passt nicht in %zu Bytes", w, h, capacity);
        return 0;
    }
    // The ID field, when there is one, lies between the header and the colour map.
    size_t pos = sizeof(Tga_Kopf) + k.id_laenge;
    // pos is tested first because the ID length can push it past the end, and the unsigned size -
    // pos would then wrap to a huge value. pos is captured by reference, so the test uses its
    // current value.
    auto verfuegbar = [&](size_t bytes) { return pos <= size && bytes <= size - pos; };
    const bool von_oben = (k.beschreibung & 0x20) != 0;

    if (k.tiefe == 8) {
        if (depth == 24) return 0;
        // An 8-bit file's colour map: entries beyond the 256 of a palette are skipped.
        uint8_t karte[768] = {};
        const size_t eintraege = k.farbtabelle_typ ? k.farbtabelle_laenge : 0;
        // One test covers map and pixels together, before either is read. A map of 256 entries and
        // a 10 x 10 picture need 768 + 100 = 868 bytes after the ID field.
        if (!verfuegbar(eintraege * 3 + n)) return 0;
        for (size_t i = 0; i < eintraege && i < 256; ++i) {
            // The file stores blue, green, red; karte holds red, green, blue. Entries the file
            // doesn't supply stay black.
            karte[i * 3 + 0] = p[pos + i * 3 + 2];
            karte[i * 3 + 1] = p[pos + i * 3 + 1];
            karte[i * 3 + 2] = p[pos + i * 3 + 0];
        }
        // Steps over the whole map, including entries past 256 that were not copied, so that idx
        // starts at the pixels.
        pos += eintraege * 3;
        const uint8_t* idx = p + pos;
        if (depth == 8) {
            // Without a colour map in the file the caller's palette is left untouched. The shift
            // brings 255 down to 63.
            if (eintraege && palette)
                for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(karte[i] >> 2);
            uint8_t* t = static_cast<uint8_t*>(target);
            for (int i = 0; i < h; ++i)
                std::memcpy(t + static_cast<size_t>(zeile(i, h, von_oben)) * w, idx + static_cast<size_t>(i) * w, w);
            return 1;
        }
        // Converting the map once saves packing each pixel. The table has an entry for each
        // possible index byte, so no index can fall outside it.
        uint16_t farben[256];
        for (int i = 0; i < 256; ++i) farben[i] = rgb_pixel(depth, karte[i * 3], karte[i * 3 + 1], karte[i * 3 + 2]);
        uint16_t* t = static_cast<uint16_t*>(target);
        for (int i = 0; i < h; ++i) {
            uint16_t* row = t + static_cast<size_t>(zeile(i, h, von_oben)) * w;
            for (int x = 0; x < w; ++x) row[x] = farben[idx[static_cast<size_t>(i) * w + x]];
        }
        return 1;
    }

    const size_t quelle_bpp = k.tiefe / 8;
    if (!verfuegbar(n * quelle_bpp)) return 0;
    const uint8_t* q = p + pos;
    if (k.tiefe == 24 && depth == 24) {
        std::memcpy(target, q, n * 3);
        return 1;
    }
    // Pairs without a conversion end here, such as a 24-bit file for an 8-bit target.
    if (depth != 15 && depth != 16) return 0;
    uint16_t* t = static_cast<uint16_t*>(target);
    for (int i = 0; i < h; ++i) {
        uint16_t* row = t + static_cast<size_t>(h - 1 - i) * w;
        const uint8_t* src = q + static_cast<size_t>(i) * w * quelle_bpp;
        for (int x = 0; x < w; ++x, src += quelle_bpp) {
            if (k.tiefe == 16) {
                const unsigned v = static_cast<unsigned>(src[0] | src[1] << 8);
                // At depth 16, red and green move up one bit to make room for the sixth green bit,
                // which stays 0, while blue stays in place. 0x7FFF becomes 0xFFC0 | 0x1F = 0xFFDF.
                // A set bit 15 is shifted out by the cast.
                row[x] = depth == 15 ? static_cast<uint16_t>(v) : static_cast<uint16_t>(((v >> 5) << 6) | (v & 0x1F));
            } else {
                // The bytes lie as blue, green, red. The fourth byte of a 32-bit pixel is skipped
                // by the step of src.
                row[x] = rgb_pixel(depth, src[2], src[1], src[0]);
            }
        }
    }
    return 1;
}

int Tga_Datei_Laden(const char* name, void* target, size_t capacity, int depth, uint8_t* palette)
{
    size_t size = 0;
    void* data = name ? IO_Load_File(name, &size) : nullptr;
    if (!data) return 0;
    const int ok = Tga_Puffer_Laden(data, size, target, capacity, depth, palette);
    // The loaded bytes are released whether or not decoding succeeded; the pixels are already in
    // target.
    W32_Memory_H_Free(data);
    return ok;
}

// The header is read before the rastport is created, because it supplies the size. The bitmap's
// raw_size then serves as the capacity, so the decoder checks the fit itself.
Rastport* Tga_Rastport_Aus_Puffer(const void* data, size_t size, int depth)
{
    if (depth == -1) depth = 16;
    int d = 0, w = 0, h = 0;
    if (!Tga_Puffer_Groesse(data, size, &d, &w, &h) || !ziel_bytes(depth) || depth == 24) return nullptr;
    Rastport* rp = Rastport_Erzeugen(w, h, depth, 0, 0);
    if (!rp || !rp->bitmap) return Rastport_Befreien(rp);
    uint8_t palette[768];
    if (!Tga_Puffer_Laden(data, size, rp->bitmap->pixels, rp->bitmap->raw_size, depth, palette)) return Rastport_Befreien(rp);
    return rp;
}

Rastport* Tga_Rastport_Aus_Datei(const char* name, int depth)
{
    size_t size = 0;
    void* data = name ? IO_Load_File(name, &size) : nullptr;
    if (!data) return nullptr;
    Rastport* rp = Tga_Rastport_Aus_Puffer(data, size, depth);
    W32_Memory_H_Free(data);
    return rp;
}

// Depth 8 is written as indices with a 256-entry map, depths 15 and 16 as 24-bit pixels. Sides
// above 0xFFFF are refused because the header holds them in 16 bits.
int Tga_Datei_Schreiben(const char* name, const void* pixels, int depth, int width, int height,
                        const uint8_t* palette, int palette_6bit)
{
    if (!name || !pixels || width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return 0;
    if (depth != 8 && depth != 15 && depth != 16) return 0;
    Tga_Kopf k{};
    k.breite = static_cast<uint16_t>(width);
    k.hoehe = static_cast<uint16_t>(height);
    const size_t n = static_cast<size_t>(width) * height;
    // Starts with room for the header, which each branch copies in once its fields are set; map
    // and pixels are appended behind it.
    std::vector<uint8_t> out(sizeof k);
    if (depth == 8) {
        k.farbtabelle_typ = 1;
        k.bild_typ = 1;
        k.farbtabelle_laenge = 256;
        k.farbtabelle_bits = 24;
        k.tiefe = 8;
        std::memcpy(out.data(), &k, sizeof k);
        for (int i = 0; i < 256; ++i) {
            // Widens 6-bit channels to 8 bits, so 63 becomes 252. A null palette writes a black
            // map.
            const int f = palette_6bit ? 4 : 1;
            const uint8_t r = palette ? static_cast<uint8_t>(palette[i * 3] * f) : 0;
            const uint8_t g = palette ? static_cast<uint8_t>(palette[i * 3 + 1] * f) : 0;
            const uint8_t b = palette ? static_cast<uint8_t>(palette[i * 3 + 2] * f) : 0;
            out.insert(out.end(), {b, g, r});
        }
        const uint8_t* idx = static_cast<const uint8_t*>(pixels);
        // Rows go out last first, matching the descriptor left at 0 (not top-down). With width 4
        // and height 3 the first bytes written are 8 to 11.
        for (int y = height - 1; y >= 0; --y) out.insert(out.end(), idx + static_cast<size_t>(y) * width, idx + static_cast<size_t>(y + 1) * width);
    } else {
        k.bild_typ = 2;
        k.tiefe = 24;
        std::memcpy(out.data(), &k, sizeof k);
        out.reserve(out.size() + n * 3);
        const uint16_t* px = static_cast<const uint16_t*>(pixels);
        for (int y = height - 1; y >= 0; --y)
            for (int x = 0; x < width; ++x) {
                const unsigned v = px[static_cast<size_t>(y) * width + x];
                uint8_t r, g;
                if (depth == 15) {
                    // Each channel returns to the top of its byte with the low bits 0, so a full
                    // 31 becomes 248, not 255.
                    r = static_cast<uint8_t>(((v >> 10) & 31) << 3);
                    g = static_cast<uint8_t>(((v >> 5) & 31) << 3);
                } else {
                    r = static_cast<uint8_t>(((v >> 11) & 31) << 3);
                    g = static_cast<uint8_t>(((v >> 5) & 63) << 2);
                }
                out.insert(out.end(), {static_cast<uint8_t>((v & 31) << 3), g, r});
            }
    }
    return IO_Save_File(name, out.data(), out.size());
}

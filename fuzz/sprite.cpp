// Run-length sprite blocks as resource entries carry them: checked as the loader checks
// them, then drawn by every decoder (plain, mirrored, half size, translucent, from a
// row, through a window). The decoders do not clip; the check must make that safe.
#include "ziel.h"

#include "gfx/rastport.h"
#include "gfx/rastport_test.h"
#include "gfx/sprite.h"
#include "gfx/sprite_test.h"
#include "platform/w32_memory.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse < 1) return 0;
    const int bits = (daten[0] & 1) ? 8 : 16;
    // The block as loaded: its own allocation, suitably aligned.
    std::vector<uint8_t> block(daten + 1, daten + groesse);
    if (!RLE_Block_Pruefen(block.data(), block.size(), bits)) return 0;
    RLE_Kopf k;
    std::memcpy(&k, block.data(), sizeof k);
    const int w = k.width, h = k.height;
    if (w > 512 || h > 512) return 1; // checked; too big to draw here
    const int stride = w + 2;
    std::vector<uint16_t> ziel(static_cast<size_t>(stride) * static_cast<size_t>(h + 2));
    uint16_t* d = ziel.data();
    const uint8_t* px = RLE_Block_Daten(block.data());
    const uint32_t* zeilen = RLE_Block_Zeilen(block.data());
    uint16_t palette[256];
    for (int i = 0; i < 256; ++i) palette[i] = static_cast<uint16_t>(i * 257);
    if (bits == 16) {
        Blit_RLE16(px, 0, w, h, d, 1, 1, stride);
        Blit_RLE16_Mirror(px, 0, w, h, d, 1, 1, stride);
        Blit_RLE16_Half(px, 0, w, h, d, 1, 1, stride);
        Blit_RLE565_Translucent(px, 0, w, h, d, 1, 1, stride, 64);
        Blit_RLE555_Translucent(px, 0, w, h, d, 1, 1, stride, 64);
        Blit_RLE16_Half_Translucent(px, 0, w, h, d, 1, 1, stride, 64);
        Blit_RLE565_Translucent_Mirror(px, 0, w, h, d, 1, 1, stride, 64);
        Blit_RLE555_Translucent_Mirror(px, 0, w, h, d, 1, 1, stride, 64);
        if (h > 0) {
            Blit_RLE16_Ab_Zeile(px, zeilen, 0, h / 2, w, h - h / 2, d, 1, 1, stride);
            Blit_RLE16_Ab_Zeile_Fenster(px, zeilen, w / 3, h / 2, w - w / 3, h - h / 2, w, d, 1, 1, stride);
        }
    } else {
        Blit_RLE8(px, 0, w, h, d, 1, 1, stride, palette);
        Blit_RLE8_Mirror(px, 0, w, h, d, 1, 1, stride, palette);
        Blit_RLE8_Half(px, 0, w, h, d, 1, 1, stride, palette);
        Blit_RLE8_Half_Mirror(px, 0, w, h, d, 1, 1, stride, palette);
    }
    return 1;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    uint16_t bild[7 * 5];
    for (int i = 0; i < 35; ++i) bild[i] = static_cast<uint16_t>(i % 4 == 0 ? 0 : 0x8000 | i);
    uint32_t n = 0;
    if (uint8_t* b = RLE_Block_Erzeugen16(bild, 7, 5, &n)) {
        Fuzz_Bytes f{0};
        f.insert(f.end(), b, b + n);
        s.push_back(f);
        W32_Memory_H_Free(b);
    }
    // A palette sprite of 4 x 2: a transparent run of 1, 3 indices; 2 indices, 2 transparent.
    RLE_Kopf k{};
    k.width = 4;
    k.height = 2;
    const uint8_t zeilen8[] = {1, 131, 5, 6, 7, 130, 8, 9, 2};
    const uint32_t tabelle[] = {5, 9};
    Fuzz_Bytes f{1};
    f.insert(f.end(), reinterpret_cast<const uint8_t*>(&k), reinterpret_cast<const uint8_t*>(&k) + sizeof k);
    f.insert(f.end(), reinterpret_cast<const uint8_t*>(tabelle), reinterpret_cast<const uint8_t*>(tabelle) + sizeof tabelle);
    f.insert(f.end(), zeilen8, zeilen8 + sizeof zeilen8);
    s.push_back(f);
    return s;
}

} // namespace

FUZZ_ZIEL(sprite, lauf, saat)

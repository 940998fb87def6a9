// JPEG pictures from memory: decoded at the display's depths, and kept packed in a
// bitmap that is decoded when first drawn.
#include "ziel.h"

#include "gfx/jpeg.h"
#include "gfx/jpeg_test.h"
#include "gfx/rastport.h"
#include "platform/w32_memory.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    int tiefe = 0, breite = 0, hoehe = 0;
    if (!Jpeg_Puffer_Groesse(daten, groesse, &tiefe, &breite, &hoehe)) return 0;
    int genommen = 0;
    // Larger pictures are turned away before the buffer is allocated, which caps it at 512 * 512 *
    // 3 = 786432 bytes.
    if (breite > 0 && hoehe > 0 && breite <= 512 && hoehe <= 512) {
        // Three bytes a pixel is what depth 24 needs; 15 and 16 need two.
        std::vector<uint8_t> ziel(static_cast<size_t>(breite) * static_cast<size_t>(hoehe) * 3);
        for (int t : {15, 16, 24}) genommen |= Jpeg_Puffer_Laden(daten, groesse, ziel.data(), ziel.size(), t);
        // One byte a pixel is half of what depth 16 needs: 128 instead of 256 for a 16 by 8
        // picture. The result does not count towards genommen.
        Jpeg_Puffer_Laden(daten, groesse, ziel.data(), static_cast<size_t>(breite) * static_cast<size_t>(hoehe), 16);
        if (Rastport* rp = Jpeg_Rastport_Aus_Puffer(daten, groesse, 16)) {
            genommen |= Rastport_Bitmap_Entpacken(rp);
            Rastport_Befreien(rp);
        }
    }
    return genommen;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    uint16_t pixel[16 * 8];
    // Left half red, right half blue. Each row adds 64, two steps of green in 5-6-5 pixels; the
    // last row adds 448, still inside the green bits.
    for (int i = 0; i < 128; ++i) pixel[i] = static_cast<uint16_t>((i % 16 < 8 ? 0xF800 : 0x001F) + (i / 16) * 64);
    for (int unterabtastung : {0, 1, 2}) {
        size_t n = 0;
        if (uint8_t* b = Jpeg_Puffer_Schreiben(pixel, 16, 8, 16, &n, unterabtastung, 80)) {
            s.emplace_back(b, b + n);
            W32_Memory_H_Free(b);
        }
    }
    return s;
}

} // namespace

FUZZ_ZIEL(jpeg, lauf, saat)

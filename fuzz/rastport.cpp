// Rastports and bitmaps in their stored NALP form, as resource entries and font strips
// carry them; a loaded rastport is unpacked, split into planes and drawn in every mode.
#include "ziel.h"

#include "gfx/blit.h"
#include "gfx/rastport.h"
#include "gfx/rastport_test.h"
#include "platform/w32_memory.h"

namespace {

void zeichnen(Rastport* rp)
{
    Rastport* ziel = Rastport_Erzeugen_Leer(64, 48, 16);
    if (!ziel) return;
    Blit_Parameter arten[6];
    arten[1].colour_key = 1;
    arten[2].mask = 1;
    arten[3].alpha = 1;
    arten[4].rle = 1;
    arten[5].tint = 1;
    arten[5].level = 64;
    for (const Blit_Parameter& p : arten) Blit_Draw(rp, 0, 0, rp->width, rp->height, ziel, 3, 2, &p);
    Rastport_Befreien(ziel);
}

int lauf(const uint8_t* daten, size_t groesse)
{
    int genommen = 0;
    if (Rastport* rp = Rastport_Lesen_Speicher(daten, groesse, nullptr)) {
        genommen = 1;
        Rastport_Groesse(rp);
        if (Rastport_RGB_Ebenen_Erzeugen(rp)) Rastport_RGB_Ebenen_Zurueck(rp);
        if (rp->rgb) W32_Memory_H_Free(rp->rgb);
        rp->rgb = nullptr;
        zeichnen(rp);
        Rastport_Befreien(rp);
    }
    if (Bitmap* bm = Bitmap_Lesen_Speicher(daten, groesse, nullptr)) {
        genommen = 1;
        Bitmap_Entpacken(bm);
        Bitmap_Groesse(bm);
        Bitmap_Befreien(bm);
    }
    return genommen;
}

Fuzz_Bytes form(const Rastport* rp)
{
    Fuzz_Bytes b(static_cast<size_t>(Rastport_Groesse(rp)));
    b.resize(Rastport_Schreiben_Speicher(rp, b.data(), b.size()));
    return b;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    // Every part a rastport can carry: colour bitmap, mask, two more bitmaps, alpha, sprite.
    Rastport* rp = Rastport_Erzeugen(6, 3, 16, 0, 1);
    rp->bitmap = Bitmap_Erzeugen(6, 3, 16, 0);
    auto* px = static_cast<uint16_t*>(rp->bitmap->pixels);
    for (int i = 0; i < 18; ++i) px[i] = static_cast<uint16_t>(i % 4 ? 0x1000 + 37 * i : 0);
    rp->mask[0] = 0xA5;
    rp->bitmap2 = Bitmap_Erzeugen(2, 2, 8, 0);
    std::memset(rp->bitmap2->pixels, 7, 4);
    rp->bitmap3 = Bitmap_Erzeugen(1, 1, 15, 0);
    *static_cast<uint16_t*>(rp->bitmap3->pixels) = 0x7FFF;
    rp->alpha = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(18, nullptr, 0x80));
    uint32_t groesse = 0;
    rp->rle = RLE_Block_Erzeugen16(px, 6, 3, &groesse);
    rp->rle_size = groesse;
    s.push_back(form(rp));
    // The same bitmap kept packed (zlib, and JPEG) and unpacked on first use.
    for (int methode : {BITMAP_METHODE_ZLIB, BITMAP_METHODE_JPEG}) {
        Rastport* p = Rastport_Erzeugen_Leer(8, 8, 16);
        auto* q = static_cast<uint16_t*>(p->bitmap->pixels);
        for (int i = 0; i < 64; ++i) q[i] = static_cast<uint16_t>(i < 32 ? 0xF800 : 0x07E0);
        p->bitmap->keep_pixels = 0;
        if (Bitmap_Packen(p->bitmap, methode)) s.push_back(form(p));
        Rastport_Befreien(p);
    }
    // A bare bitmap section.
    Fuzz_Bytes ganz = s.front();
    const size_t bitmap_ab = 4 + sizeof(Rastport_Satz);
    s.push_back(Fuzz_Bytes(ganz.begin() + static_cast<std::ptrdiff_t>(bitmap_ab), ganz.end()));
    Rastport_Befreien(rp);
    return s;
}

} // namespace

FUZZ_ZIEL(rastport, lauf, saat)

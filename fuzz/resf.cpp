// RESF resource files: the directory, and every entry loaded by its type (pictures,
// raw blocks, fonts brought to the display's depth, sprites) and drawn or freed.
#include "ziel.h"

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/rastport.h"
#include "gfx/resf.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

namespace {

// The picture's size comes from the input and may exceed the 64 x 48 target, so the draw at 1,1
// also exercises clipping. A sprite's pixels are run-length coded, which p.rle tells the blitter.
void zeichnen(Rastport* rp, bool sprite)
{
    Rastport* ziel = Rastport_Erzeugen_Leer(64, 48, 16);
    if (!ziel) return;
    Blit_Parameter p;
    p.rle = sprite ? 1 : 0;
    Blit_Draw(rp, 0, 0, rp->width, rp->height, ziel, 1, 1, &p);
    Rastport_Befreien(ziel);
}

int lauf(const uint8_t* daten, size_t groesse)
{
    const std::string pfad = Fuzz_Datei("probe.res", daten, groesse);
    const int slot = Resf_Oeffnen(pfad.c_str(), 0);
    if (slot < 0) return 0;
    // Set only once the file is open and put back to 0 after the loop, so the early return above
    // leaves the display untouched.
    W32_Win_Display.depth = 16;
    for (int i = -1; i < 40; ++i) {
        int typ = -1;
        if (Resf_Eintrag_Suchen(slot, i, &typ) < 0) continue;
        Resf_Eintrag_Groesse(slot, i);
        uint32_t laenge = 0;
        void* objekt = Resf_Laden(slot, i, 16, &laenge);
        if (!objekt) continue;
        // The type found by the search decides how the object is released: pictures and sprites as
        // a Rastport, fonts as a FONT, the rest as a plain memory block.
        switch (typ) {
        case RESF_TYP_RASTPORT:
            zeichnen(static_cast<Rastport*>(objekt), false);
            Rastport_Befreien(static_cast<Rastport*>(objekt));
            break;
        case RESF_TYP_FONT: Font_Befreien(static_cast<FONT*>(objekt)); break;
        case RESF_TYP_SPRITE:
            zeichnen(static_cast<Rastport*>(objekt), true);
            Rastport_Befreien(static_cast<Rastport*>(objekt));
            // The sprite is loaded a second time as its bare block, which is not a Rastport and
            // goes back through the memory layer.
            if (void* block = Resf_Laden(slot, i, 16, Resf_Nur_Block())) W32_Memory_H_Free(block);
            break;
        default: W32_Memory_H_Free(objekt); break;
        }
    }
    W32_Win_Display.depth = 0;
    Resf_Schliessen(slot);
    return 1;
}

std::vector<Fuzz_Bytes> saat()
{
    Resf_Schreiber w;
    Rastport* bild = Rastport_Erzeugen_Leer(5, 4, 16);
    auto* px = static_cast<uint16_t*>(bild->bitmap->pixels);
    for (int i = 0; i < 20; ++i) px[i] = static_cast<uint16_t>(i % 3 ? 0xF81F : 0);
    Resf_Schreiber_Rastport(&w, bild);
    const char text[] = "Tabelle";
    // sizeof counts the closing zero, so the block is 8 bytes long.
    Resf_Schreiber_Block(&w, text, sizeof text);
    Resf_Schreiber_Leer(&w);
    uint32_t laenge = 0;
    // Packed from the picture's own pixels, so bild must stay alive until here.
    uint8_t* block = RLE_Block_Erzeugen16(px, 5, 4, &laenge);
    Resf_Schreiber_Sprite(&w, block, laenge, 12, 30);
    W32_Memory_H_Free(block);
    FONT* font = Font_Erzeugen();
    font->glyphs = Rastport_Erzeugen_Leer(8, 6, 8);
    // Four glyphs of width 2 at offsets 0, 2, 4 and 6 fill the strip's 8 columns exactly. The
    // tables start at the space: 'A' (65) has index 33.
    for (int c = 'A'; c <= 'D'; ++c) {
        font->x_offset[c - 32] = 2 * (c - 'A');
        font->width[c - 32] = 2;
    }
    font->ascent = 5;
    // 8 x 6 pixels at one byte each make the 48 bytes.
    std::memset(font->glyphs->bitmap->pixels, 3, 48);
    for (int i = 0; i < 768; ++i) font->palette[i] = static_cast<uint8_t>(i % 64);
    Resf_Schreiber_Font(&w, font);
    Font_Befreien(font);
    Rastport_Befreien(bild);
    return {Resf_Schreiber_Bytes(&w)};
}

} // namespace

FUZZ_ZIEL(resf, lauf, saat)

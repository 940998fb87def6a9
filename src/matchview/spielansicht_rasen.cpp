// The pitch picture of a viewport, composed once when the viewport is set up: the grass
// of the match's pitch style, its markings, the six stands of the stadium and the
// stadium's extra sprite (the players' tunnel), then the spectators in the stands.
// Every frame copies the visible window of it to the screen.
#include "matchview/spielansicht.h"

#include "gfx/blit.h"
#include "gfx/blitkern.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "gfx/sprite.h"
#include "match/spielfeld_daten.h"
#include "matchview/stadion_geometrie.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

#include <algorithm>
#include <cstring>

namespace {

// Stand type by (b + 1) mod 8 of a stand byte b; -1 no stand.
constexpr int TRIBUENEN_TYP[8] = {0, -1, 1, 1, 2, 2, 3, 4};

// Draws a whole 16-bit sprite block into a picture when it lies inside it.
void sprite_auf_bild(Rastport* bild, const uint8_t* block, int x, int y, bool halb)
{
    if (!bild || !block || !bild->bitmap || !bild->bitmap->pixels) return;
    RLE_Kopf k;
    std::memcpy(&k, block, sizeof k);
    const int w = halb ? k.width / 2 : k.width, h = halb ? (k.height + 1) / 2 : k.height;
    if (x < 0 || y < 0 || x + w > bild->width || y + h > bild->height || k.width <= 0 || k.height <= 0) return;
    auto* p = static_cast<uint16_t*>(bild->bitmap->pixels);
    if (halb) Blit_RLE16_Half(RLE_Block_Daten(block), 0, k.width, k.height, p, x, y, bild->width);
    else Blit_RLE16(RLE_Block_Daten(block), 0, k.width, k.height, p, x, y, bild->width);
}

void sprite_eintrag_auf_bild(Rastport* bild, int datei, int eintrag, int x, int y, bool halb)
{
    auto* block = static_cast<uint8_t*>(
        Resf_Laden(Resdateien_Tabelle.handle[datei], eintrag, W32_Win_Display.depth, Resf_Nur_Block()));
    if (!block) return;
    sprite_auf_bild(bild, block, x, y, halb);
    W32_Memory_H_Free(block);
}

} // namespace

int Spielansicht_Tribuenen_Typ(int b)
{
    // The engine gives -1..6; anything beyond counts as the nearest of them.
    b = std::clamp(b, -1, 6);
    return TRIBUENEN_TYP[b + 1];
}

int Spielansicht_Rasen_Laden(Spielansicht_Daten* v)
{
    if (!v || !v->spiel) return 0;
    const int stil = v->spiel->wetter % RASEN_STILE;
    const bool halb = v->groesse != ANSICHT_VOLL;
    v->rasen = Rastport_Befreien(v->rasen);
    v->rasen = Resdateien_Bild_Laden(RESDATEI_RASEN, stil * 2 + (halb ? 1 : 0));
    if (!v->rasen) return 0;
    // The markings: each style's entry is drawn at full size, the entry after it at half
    // size (a full-size overlay would not fit the half-size picture).
    sprite_eintrag_auf_bild(v->rasen, RESDATEI_RASEN_SPRITE, RASEN_UEBERLAGE[stil] + (halb ? 1 : 0), 0, 0, false);
    for (int k = 0; k < TRIBUENEN_PLAETZE; ++k) {
        const int t = Spielansicht_Tribuenen_Typ(v->spiel->tribuene[k]);
        v->tribuenen[k] = t;
        if (t < 0 || (t == 0 && k == 5)) continue;
        sprite_eintrag_auf_bild(v->rasen, RESDATEI_TRIBUENEN, Tribuene_Eintrag(k, t), 0, 0, halb);
    }
    sprite_eintrag_auf_bild(v->rasen, RESDATEI_STADION_SPRITES, STADION_SPRITE_EXTRA,
                            halb ? STADION_SPRITE_EXTRA_X / 2 : STADION_SPRITE_EXTRA_X,
                            halb ? STADION_SPRITE_EXTRA_Y / 2 : STADION_SPRITE_EXTRA_Y, halb);
    Spielansicht_Zuschauer_Setzen(v);
    return 1;
}

void Spielansicht_Rasen_Zeichnen(Spielansicht_Daten* v)
{
    Rastport* s = Screen_Rastport_Spiel;
    if (!v || !v->rasen || !s) return;
    Blit_Draw(v->rasen, v->scroll[0], v->scroll[1], v->fenster[2], v->fenster[3], s, v->fenster[0], v->fenster[1],
              Blit_Preset[0]);
}

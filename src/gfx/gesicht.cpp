/*
 * Builds a player's face from layered part pictures, recolours masked areas with two team colours
 * and draws the result on a target. The part pictures are loaded once, on the first draw, and stay
 * shared by later faces until they are freed. A face code is split into a head type and five part
 * numbers, which pick pictures from per-type tables. One drawing route scales the face and goes
 * through the picture cache; the other draws it at its own size and keeps nothing.
 */
#include "gfx/gesicht.h"

#include "club/club.h"
#include "gfx/bildcache.h"
#include "gfx/blit.h"
#include "gfx/farbe.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

#include <cstring>

// Each row gives a picture count and the first resource entry, so {12, 158} covers entries 158 to
// 169. The counts must agree with the limits in Gesicht_Code_Zerlegen, which are one less.
const Gesicht_Vektor Gesicht_Vektoren[GESICHT_VEKTOREN] = {
    {2, 0},    {12, 158}, {31, 2},    {62, 33},   {31, 95},  {32, 126}, {10, 202},
    {2, 170},  {10, 172}, {10, 182},  {10, 192},  {2, 212},  {2, 214},
};

namespace {

Rastport** teile[GESICHT_VEKTOREN];
int geladen = 0;

// Part vectors of each type, in part order 1..5, and the order they are drawn in.
constexpr int TEIL_VEKTOR[2][5] = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
// Zero-based, so the parts go on in the order 1, 4, 2, 5, 3; a later one covers an earlier one
// where they overlap.
constexpr int ZEICHEN_FOLGE[5] = {0, 3, 1, 4, 2};
constexpr int MASKEN_VEKTOR[2] = {11, 12};

const void* owner() { return reinterpret_cast<const void*>(&Gesicht_Teile_Laden); }

Rastport* teil(int vektor, int i)
{
    // Null here means a table not loaded or an index out of range; a picture that failed to load
    // also comes back as null from its slot.
    if (!teile[vektor] || i < 0 || i >= Gesicht_Vektoren[vektor].anzahl) return nullptr;
    return teile[vektor][i];
}

// The two tint colours as pixels of the depth.
void farben(int spieler, int team, int depth, uint16_t out[2])
{
    const uint8_t* f = static_cast<const uint8_t*>(Team_Zeiger(TEAM_FARBEN, team, nullptr, READ));
    if (!f) {
        out[0] = Farbe_RGB_Zu_Pixel(depth, 180, 180, 180);
        out[1] = Farbe_RGB_Zu_Pixel(depth, 240, 240, 240);
        return;
    }
    // The colour bytes are read as two RGB triples, at offsets 0 to 5 or 24 to 29.
    const int basis = Spieler_Wert_Zugriff(SP_ART, spieler, 0, READ) != 0 ? 0 : 24;
    out[0] = Farbe_RGB_Zu_Pixel(depth, f[basis], f[basis + 1], f[basis + 2]);
    out[1] = Farbe_RGB_Zu_Pixel(depth, f[basis + 3], f[basis + 4], f[basis + 5]);
}

// The composed (or photographed) face at its own size; NULL when it cannot be made.
Rastport* gesicht_bauen(int spieler, int team)
{
    const uint32_t code = static_cast<uint32_t>(Spieler_Wert_Zugriff(SP_GESICHT, spieler, 0, READ));
    // A photo skips both the parts and the tinting. Either way the caller must free the result.
    if (code & GESICHT_FOTO) return Bilder_Laden(spieler, 1);
    const Gesicht_Teile g = Gesicht_Code_Zerlegen(code);
    Rastport* basis = teil(0, g.typ);
    if (!basis || !basis->bitmap) return nullptr;
    const int depth = W32_Win_Display.depth;
    Rastport* rp = Rastport_Erzeugen_Leer(basis->width, basis->height, depth);
    if (!rp) return nullptr;
    Blit_Draw(basis, 0, 0, -1, -1, rp, 0, 0, Blit_Preset[0]);
    for (int k : ZEICHEN_FOLGE) {
        Rastport* t = teil(TEIL_VEKTOR[g.typ][k], g.teil[k]);
        if (t) Blit_Draw(t, 0, 0, -1, -1, rp, 0, 0, Blit_Preset[7]);
    }
    uint16_t farbe[2];
    farben(spieler, team, depth, farbe);
    const int n = rp->width * rp->height;
    for (int m = 0; m < 2; ++m) {
        // A mask is read with the face's pixel numbering, so it must have the face's size.
        const Rastport* maske = teil(MASKEN_VEKTOR[g.typ], m);
        if (!maske || !maske->mask || maske->width != rp->width || maske->height != rp->height) continue;
        Farbe_Pixel_Umfaerben(static_cast<uint16_t*>(rp->bitmap->pixels), maske->mask, farbe[m], depth, n);
    }
    return rp;
}

} // namespace

Gesicht_Teile Gesicht_Code_Zerlegen(uint32_t code)
{
    static constexpr int MAX[2][5] = {{11, 30, 61, 30, 31}, {9, 1, 9, 9, 9}};
    Gesicht_Teile g;
    // Low bits 0 give type 0; 1, 2 and 3 all give type 1.
    g.typ = (code & 3) ? 1 : 0;
    const int feld[5] = {static_cast<int>((code >> 2) & 0x1F), static_cast<int>((code >> 7) & 0x3F),
                         static_cast<int>((code >> 13) & 0x7F), static_cast<int>((code >> 20) & 0x3F),
                         static_cast<int>((code >> 26) & 0x3F)};
    // Too large a number falls back to the last picture: code 0x7C holds 31 in its first field,
    // which becomes 11 for type 0, while 0x7D gives 9 for type 1.
    for (int k = 0; k < 5; ++k) g.teil[k] = feld[k] > MAX[g.typ][k] ? MAX[g.typ][k] : feld[k];
    return g;
}

int Gesicht_Teile_Laden()
{
    if (geladen) return 1;
    for (int v = 0; v < GESICHT_VEKTOREN; ++v) {
        const Gesicht_Vektor& gv = Gesicht_Vektoren[v];
        teile[v] = W32_Memory_H_New<Rastport*>(static_cast<size_t>(gv.anzahl), owner());
        if (!teile[v]) {
            // Tables before this one are completely filled by now, so the cleanup can walk them;
            // it skips those still null.
            Gesicht_Teile_Befreien();
            return 0;
        }
        for (int i = 0; i < gv.anzahl; ++i) teile[v][i] = Resdateien_Bild_Laden(RESDATEI_GESICHT, gv.erster_eintrag + i);
    }
    // Without both head bases no face can be composed; try again on a later face.
    if (!teile[0][0] || !teile[0][1]) {
        Msg_Debug("Gesicht_Teile_Laden: keine Kopfbilder");
        Gesicht_Teile_Befreien();
        return 0;
    }
    // Set only after success, so a failed load is tried again on the next call.
    geladen = 1;
    return 1;
}

void Gesicht_Teile_Befreien()
{
    for (int v = 0; v < GESICHT_VEKTOREN; ++v) {
        if (!teile[v]) continue;
        // The pictures must go before the table, which holds the only pointers to them here.
        for (int i = 0; i < Gesicht_Vektoren[v].anzahl; ++i) Rastport_Befreien(teile[v][i]);
        teile[v] = static_cast<Rastport**>(W32_Memory_H_Free(teile[v]));
    }
    geladen = 0;
}

int Gesicht_Teil_Anzahl(int typ, int teil)
{
    // Parts count from 1 here, but from 0 in the table: type 1, part 2 reads vector 7 and gives 2.
    if (typ < 0 || typ > 1 || teil < 1 || teil > 5) return 0;
    return Gesicht_Vektoren[TEIL_VEKTOR[typ][teil - 1]].anzahl;
}

void Gesicht_Zeichnen(int spieler, int team, Rastport* target, int x, int y, int width, int height)
{
    // Defaults are filled in before the key is built, so size 0 and the explicit default size
    // share one cache entry.
    if (width <= 0) width = GESICHT_BREITE;
    if (height <= 0) height = GESICHT_HOEHE;
    if (!target || !Gesicht_Teile_Laden()) return;
    const int key[4] = {spieler, team, width, height};
    if (Rastport* rp = Bildcache_Suchen(key, 4, BILDCACHE_GESICHT)) {
        Blit_Draw(rp, 0, 0, -1, -1, target, x, y, Blit_Preset[0]);
        return;
    }
    Rastport* bild = gesicht_bauen(spieler, team);
    if (!bild || !bild->bitmap) {
        Rastport_Befreien(bild);
        return;
    }
    Rastport* fertig = bild;
    if (bild->width != width || bild->height != height) {
        fertig = Rastport_Erzeugen_Leer(width, height, bild->bitmap->depth);
        if (!fertig) {
            Rastport_Befreien(bild);
            return;
        }
        // Growth in one direction is enough to choose stretching; shrinking is used only when
        // neither side grows.
        if (width > bild->width || height > bild->height)
            Bilder_Strecken(bild, fertig, width, height);
        else
            Bilder_Verkleinern(bild, fertig);
        Rastport_Befreien(bild);
    }
    Blit_Draw(fertig, 0, 0, -1, -1, target, x, y, Blit_Preset[0]);
    // On success the cache holds the picture and it must not be freed here; if refused, it is
    // still ours.
    if (!Bildcache_Einfuegen(fertig, key, 4, BILDCACHE_GESICHT)) Rastport_Befreien(fertig);
}

void Gesicht_Zeichnen_Direkt(int spieler, int team, Rastport* target, int x, int y)
{
    if (!target || !Gesicht_Teile_Laden()) return;
    Rastport* bild = gesicht_bauen(spieler, team);
    if (bild) Blit_Draw(bild, 0, 0, -1, -1, target, x, y, Blit_Preset[0]);
    Rastport_Befreien(bild);
}

// Everything that moves in the match view is a run-length sprite: the figures are
// palette sprites in frame sets (16 facing sectors x the animation's phases, one
// entry of the stadium graphics file per animation), the goals, shadow, shirt numbers,
// markers and weather are 16-bit sprites of the stadium sprite file, the boards and
// the bar are pictures. This module loads them and places a sprite at a point of the
// pitch picture, at full or half scale, clipped to its viewport.
//
// A frame set comes from a file, so it is checked whole before anything is drawn from
// it: the offset count must be 16 x phases, every offset must leave room for a sprite
// head inside the frame block, and every frame's row table and runs must stay inside
// the block (the decoders do not clip). A set that fails is a failed load, never a
// half-loaded one.
#include "matchview/spielansicht.h"
#include "matchview/spielansicht_test.h"

#include "game/game.h"
#include "gfx/blit.h"
#include "gfx/blitkern.h"
#include "gfx/font.h"
#include "gfx/font_printf.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "gfx/sprite.h"
#include "match/spielfeld_animation.h"
#include "os/os_clock.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"
#include "platform/w32_registry.h"
#include "platform/w32_win.h"
#include "transport/fernaufruf.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

Spielansicht_Animation Spielansicht_Animationen[ANIMATION_ANZAHL];

namespace {

const void* besitzer() { return reinterpret_cast<const void*>(&Spielansicht_Framesatz_Laden); }

int animationen_geladen = 0;

// The largest frame count per sector a set may claim; the engine's longest animation
// has 50.
constexpr uint32_t FRAMESATZ_MAX_PHASEN = 256;

uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

bool animation_ok(int n) { return n >= 0 && n < ANIMATION_ANZAHL; }

// ---- picture and sprite sets ------------------------------------------------------------

struct Satz_Vorgabe {
    int datei, erster, anzahl;
};
constexpr int BILD_SAETZE = 7;
constexpr Satz_Vorgabe BILD_VORGABE[BILD_SAETZE] = {
    {RESDATEI_STADION_BITMAPS, 0, 2},  {RESDATEI_STADION_BITMAPS, 2, 16}, {RESDATEI_STADION_BITMAPS, 18, 16},
    {RESDATEI_STADION_MENUE, 0, 3},    {RESDATEI_STADION_MENUE, 3, 10},   {RESDATEI_STADION_MENUE, 13, 10},
    {RESDATEI_STADION_MENUE, 23, 2},
};
constexpr int LEISTE_KNOEPFE[10] = {111, 169, 224, 282, 342, 435, 501, 573, 639, 752};

constexpr int SPRITE_SAETZE = 8;
constexpr Satz_Vorgabe SPRITE_VORGABE[SPRITE_SAETZE] = {
    {RESDATEI_STADION_SPRITES, 0, 6},   {RESDATEI_STADION_SPRITES, 6, 6},  {RESDATEI_STADION_SPRITES, 144, 1},
    {RESDATEI_STADION_SPRITES, 30, 99}, {RESDATEI_STADION_SPRITES, 130, 5}, {RESDATEI_STADION_SPRITES, 135, 9},
    {RESDATEI_STADION_SPRITES, 12, 9},  {RESDATEI_STADION_SPRITES, 21, 9},
};

std::vector<Rastport*> bilder[BILD_SAETZE];
std::vector<uint8_t*> sprites[SPRITE_SAETZE];

uint8_t kunstpalette[768];
int kunstpalette_da = 0;

// ---- placement ------------------------------------------------------------------------

struct Ziel {
    uint16_t* pixel;
    int stride;
};

bool bildschirm(Ziel& z)
{
    Rastport* s = Screen_Rastport_Spiel;
    if (!s || !s->bitmap || !s->bitmap->pixels || s->width < ANSICHT_BREITE || s->height < ANSICHT_HOEHE) return false;
    z.pixel = static_cast<uint16_t*>(s->bitmap->pixels);
    z.stride = s->width;
    return true;
}

// Where a sprite goes in its viewport: the full rectangle (links, oben, breite, hoehe),
// then the visible part of it after clipping (sx, sy from the rectangle's corner).
struct Lage {
    int links, oben, breite, hoehe;
    int sx, sy, w, h, tx, ty;
    bool ganz;
};

bool lage(const Spielansicht_Daten* v, const RLE_Kopf& k, int x, int y, Lage& l)
{
    const int w = k.width, h = k.height, xo = k.x_offset, yo = k.y_offset;
    const bool m = k.mirrored != 0;
    if (v->groesse == ANSICHT_VOLL) {
        l.breite = w;
        l.hoehe = h;
        l.links = x - v->scroll[0] + (m ? -w - xo : xo);
        l.oben = y - v->scroll[1] + yo;
    } else {
        l.breite = w / 2;
        l.hoehe = h / 2;
        l.links = x - v->scroll[0] + (m ? -(xo / 2) - l.breite : xo / 2);
        l.oben = y - v->scroll[1] + yo / 2;
    }
    l.sx = l.sy = 0;
    l.w = l.breite;
    l.h = l.hoehe;
    l.tx = l.links;
    l.ty = l.oben;
    if (l.w <= 0 || l.h <= 0) return false;
    if (!Blit_Clip(&l.sx, &l.sy, &l.w, &l.h, l.breite, l.hoehe, &l.tx, &l.ty, v->fenster[2], v->fenster[3]))
        return false;
    l.ganz = l.w == l.breite && l.h == l.hoehe;
    return true;
}

// The scratch picture of partly visible sprites, grown as needed and kept.
std::vector<uint16_t> zwischen;

uint16_t* zwischenbild(int w, int h)
{
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (zwischen.size() < n) zwischen.resize(n);
    return zwischen.data();
}

// Draws a sprite through `zeichne(data, w, h, dst, x, y, stride)` (w, h the sprite's own
// size): straight to the screen when wholly visible, else through the scratch picture.
// Opaque sprites go into a cleared scratch and come out with colour 0 as the key;
// translucent ones blend into a copy of the screen under them.
// The target is the screen unless `ziel` names a picture the viewport stands for.
template <class Zeichne>
int platzieren(Spielansicht_Daten* v, const uint8_t* sprite, int x, int y, bool durchscheinend, Zeichne zeichne,
               const Ziel* ziel = nullptr)
{
    if (!v || !sprite) return 0;
    Ziel z;
    if (ziel) z = *ziel;
    else if (!bildschirm(z)) return 0;
    RLE_Kopf k;
    std::memcpy(&k, sprite, sizeof k);
    Lage l;
    if (!lage(v, k, x, y, l)) return 0;
    const void* daten = RLE_Block_Daten(sprite);
    const int vx = v->fenster[0], vy = v->fenster[1];
    // The half-size decoders keep the even rows; without an odd last row they give
    // exactly trunc(h / 2) rows.
    const int zeilen = v->groesse == ANSICHT_VOLL ? k.height : k.height & ~1;
    if (l.ganz) {
        zeichne(daten, k.width, zeilen, z.pixel, vx + l.links, vy + l.oben, z.stride);
        return 1;
    }
    uint16_t* t = zwischenbild(l.breite, l.hoehe);
    const int sx = vx + l.tx, sy = vy + l.ty;
    if (durchscheinend) {
        Blit_Copy16_Simple(z.pixel, sx, sy, l.w, l.h, z.stride, t, l.sx, l.sy, l.breite);
        zeichne(daten, k.width, zeilen, t, 0, 0, l.breite);
        Blit_Copy16_Simple(t, l.sx, l.sy, l.w, l.h, l.breite, z.pixel, sx, sy, z.stride);
    } else {
        std::fill(t, t + static_cast<size_t>(l.breite) * l.hoehe, uint16_t{0});
        zeichne(daten, k.width, zeilen, t, 0, 0, l.breite);
        Blit_Copy16_Key0(t, l.sx, l.sy, l.w, l.h, l.breite, z.pixel, sx, sy, z.stride);
    }
    return 1;
}

// ---- frame sets -------------------------------------------------------------------------

// Reads entry `eintrag` of the stadium graphics file when it is a frame set.
std::vector<uint8_t> eintrag_lesen(int eintrag)
{
    const int slot = Resdateien_Tabelle.handle[RESDATEI_STADION_GFX];
    int typ = -1;
    const int datei = Resf_Eintrag_Suchen(slot, eintrag, &typ);
    if (datei < 0 || typ != RESF_TYP_FRAMES) return {};
    const long groesse = Resf_Eintrag_Groesse(slot, eintrag);
    if (groesse < 12) return {};
    std::vector<uint8_t> daten(static_cast<size_t>(groesse));
    if (W32_File_Read(daten.data(), 1, daten.size(), datei) != daten.size()) return {};
    return daten;
}

// The frame sets of all animations in one file of the resource folder, read once and
// kept until the animations are freed.
constexpr const char* ANIMS_DATEI = "anims.bin";
constexpr long ANIMS_MAX_BYTES = 512L << 20;
std::vector<uint8_t> anims;

bool anims_lesen()
{
    if (!anims.empty()) return true;
    const char* pfad = W32_Path_Join(W32_Dir_Tabelle[W32_DIR_RESFILE], ANIMS_DATEI);
    const int datei = pfad ? W32_File_Open_Read(pfad) : -1;
    if (datei < 0) return false;
    const long groesse = W32_File_Size(datei);
    if (groesse > 0 && groesse <= ANIMS_MAX_BYTES) {
        anims.resize(static_cast<size_t>(groesse));
        if (W32_File_Read(anims.data(), 1, anims.size(), datei) != anims.size()) anims.clear();
    }
    W32_File_Close(datei);
    if (anims.empty()) Msg_Debug("Spielansicht_Framesatz_Aus_Datei: %s nicht lesbar", pfad);
    return !anims.empty();
}

// Bytes of the frame set starting at `p` (head, offsets and block) as its head says,
// 0 when the head does not fit the `rest` bytes left.
size_t framesatz_laenge(const uint8_t* p, size_t rest)
{
    if (rest < 12) return 0;
    const uint64_t laenge = 12ull + 4ull * le32(p + 8) + le32(p);
    return laenge <= rest ? static_cast<size_t>(laenge) : 0;
}

// Takes a frame set from bytes of an entry, whatever the animation's sprite mark says.
int framesatz_annehmen(int n, const uint8_t* daten, size_t groesse, long* gesamt)
{
    Spielansicht_Animation& a = Spielansicht_Animationen[n];
    if (!daten || groesse < 12) {
        Msg_Debug("Spielansicht_Framesatz_Laden: Animation %d ohne Framesatz", n);
        return 0;
    }
    const uint32_t s = le32(daten), f = le32(daten + 4), anzahl = le32(daten + 8);
    if (f == 0 || f > FRAMESATZ_MAX_PHASEN || anzahl != 16 * f) {
        Msg_Debug("Spielansicht_Framesatz_Laden: Animation %d: %u Bilder bei %u Phasen", n, anzahl, f);
        return 0;
    }
    if (12ull + 4ull * anzahl + s > groesse || s < sizeof(RLE_Kopf)) {
        Msg_Debug("Spielansicht_Framesatz_Laden: Animation %d: Block passt nicht in den Eintrag", n);
        return 0;
    }
    const uint8_t* tabelle = daten + 12;
    const uint8_t* quelle = tabelle + 4 * anzahl;
    // Frames that look alike share their bytes; each distinct one is checked once.
    std::vector<uint32_t> offsets(anzahl);
    for (uint32_t i = 0; i < anzahl; ++i) offsets[i] = le32(tabelle + 4 * i);
    std::vector<uint32_t> einzeln(offsets);
    std::sort(einzeln.begin(), einzeln.end());
    einzeln.erase(std::unique(einzeln.begin(), einzeln.end()), einzeln.end());
    for (uint32_t off : einzeln) {
        if (off > s - sizeof(RLE_Kopf) || !RLE_Block_Pruefen(quelle + off, s - off, 8)) {
            Msg_Debug("Spielansicht_Framesatz_Laden: Animation %d: Bild bei %u beschaedigt", n, off);
            return 0;
        }
    }
    auto* block = static_cast<uint8_t*>(W32_Memory_H_Alloc(s, besitzer()));
    auto** zeiger = static_cast<const uint8_t**>(W32_Memory_H_Alloc(sizeof(uint8_t*) * anzahl, besitzer()));
    if (!block || !zeiger) {
        if (block) W32_Memory_H_Free(block);
        if (zeiger) W32_Memory_H_Free(zeiger);
        return 0;
    }
    std::memcpy(block, quelle, s);
    // The view draws every figure unmirrored; the facing sectors carry the directions.
    for (uint32_t off : einzeln) block[off + offsetof(RLE_Kopf, mirrored)] = 0;
    for (uint32_t i = 0; i < anzahl; ++i) zeiger[i] = block + offsets[i];
    a.block = block;
    a.block_groesse = s;
    a.bilder = zeiger;
    a.phasen = static_cast<int>(f);
    a.letzte_phase = static_cast<int>(f) - 1;
    if (gesamt) *gesamt += static_cast<long>(s + sizeof(uint8_t*) * anzahl);
    return 1;
}

} // namespace

// ---- frame sets -------------------------------------------------------------------------

int Spielansicht_Framesatz_Aus_Speicher(int n, const uint8_t* daten, size_t groesse, long* gesamt)
{
    if (!animation_ok(n)) return 0;
    if (Spielansicht_Animationen[n].block) return 1;
    if (!Spielfeld_Animationen[n].geladen) return 0;
    return framesatz_annehmen(n, daten, groesse, gesamt);
}

int Spielansicht_Framesatz_Aus_Datei(int n, long* gesamt)
{
    if (!animation_ok(n)) return 0;
    if (Spielansicht_Animationen[n].block) return 1;
    if (!Spielfeld_Animationen[n].geladen) return 0;
    if (!anims_lesen()) return 0;
    // The file holds the sets of the animations with sprites in their order; walk past
    // those before this one, each as long as its head says.
    size_t stelle = 0;
    for (int m = 0; m < n; ++m) {
        if (!Spielfeld_Animationen[m].geladen) continue;
        const size_t laenge = framesatz_laenge(anims.data() + stelle, anims.size() - stelle);
        if (!laenge) {
            Msg_Debug("Spielansicht_Framesatz_Aus_Datei: %s endet vor Animation %d", ANIMS_DATEI, m);
            return 0;
        }
        stelle += laenge;
    }
    const size_t laenge = framesatz_laenge(anims.data() + stelle, anims.size() - stelle);
    if (!laenge) {
        Msg_Debug("Spielansicht_Framesatz_Aus_Datei: %s endet vor Animation %d", ANIMS_DATEI, n);
        return 0;
    }
    return framesatz_annehmen(n, anims.data() + stelle, laenge, gesamt);
}

int Spielansicht_Framesatz_Eintrag_Laden(int n)
{
    if (!animation_ok(n)) return 0;
    if (Spielansicht_Animationen[n].block) return 1;
    const std::vector<uint8_t> daten = eintrag_lesen(Animation_Framesatz_Eintrag(n));
    return daten.empty() ? 0 : framesatz_annehmen(n, daten.data(), daten.size(), nullptr);
}

int Spielansicht_Framesatz_Laden(int n, long* gesamt)
{
    if (!animation_ok(n)) return 0;
    if (Spielansicht_Animationen[n].block) return 1;
    if (!Spielfeld_Animationen[n].geladen) return 0;
    const std::vector<uint8_t> daten = eintrag_lesen(Spielfeld_Animationen[n].sprite_satz);
    if (daten.empty()) {
        Msg_Debug("Spielansicht_Framesatz_Laden: Eintrag %d fehlt oder ist kein Framesatz",
                  Spielfeld_Animationen[n].sprite_satz);
        return 0;
    }
    return Spielansicht_Framesatz_Aus_Speicher(n, daten.data(), daten.size(), gesamt);
}

void Spielansicht_Framesatz_Freigeben(int n)
{
    if (!animation_ok(n)) return;
    Spielansicht_Animation& a = Spielansicht_Animationen[n];
    if (a.block) W32_Memory_H_Free(a.block);
    if (a.bilder) W32_Memory_H_Free(a.bilder);
    a = Spielansicht_Animation{};
}

const uint8_t* Spielansicht_Framesatz_Bild(int n, int sektor, int phase)
{
    if (!animation_ok(n)) return nullptr;
    const Spielansicht_Animation& a = Spielansicht_Animationen[n];
    if (!a.bilder || sektor < 0 || sektor > 15 || phase < 0 || phase >= a.phasen) return nullptr;
    return a.bilder[sektor * a.phasen + phase];
}

int Spielansicht_Animationen_Laden()
{
    if (animationen_geladen) return 1;
    int gesamt_saetze = 0;
    for (int n = 0; n < ANIMATION_ANZAHL; ++n)
        if (Spielfeld_Animationen[n].geladen) ++gesamt_saetze;
    animationen_geladen = 1;
    int geladen = 0;
    uint32_t letzte_meldung = Os_Millis();
    long bytes = 0;
    for (int n = 0; n < ANIMATION_ANZAHL; ++n) {
        Spielansicht_Animationen[n].beim_start = ANIMATION_VORGABE[n].geladen;
        if (!Spielfeld_Animationen[n].geladen) continue;
        if (!Spielansicht_Framesatz_Laden(n, &bytes)) {
            Msg_Debug("Spielansicht_Animationen_Laden: Animation %d nicht geladen", n);
            animationen_geladen = 0;
            break;
        }
        ++geladen;
        // The figures of a slow disk may take longer than a server lets a client be quiet:
        // a client keeps telling its server that it is still there. Its own wall clock says
        // when; the game's clock may stand still while the figures load. A server loading
        // its own view at the same time answers those signs of life, or a client waiting
        // for the answer would take it for gone before the server's figures are in.
        Internet_Client_Lebenszeichen();
        Internet_Server_Lebenszeichen_Beantworten();
        const uint32_t jetzt = Os_Millis();
        if (jetzt - letzte_meldung > 200) {
            letzte_meldung = jetzt;
            Kalender_Zeichne_Fortschritt(nullptr, gesamt_saetze ? geladen * 100 / gesamt_saetze : 100);
            W32_Win_Show_Frame();
        }
    }
    if (!animationen_geladen) Spielansicht_Animationen_Freigeben();
    else Msg_Debug("Spielansicht_Animationen_Laden: %d Framesaetze, %ld Bytes", geladen, bytes);
    return animationen_geladen;
}

void Spielansicht_Animationen_Freigeben()
{
    for (int n = 0; n < ANIMATION_ANZAHL; ++n) Spielansicht_Framesatz_Freigeben(n);
    animationen_geladen = 0;
    std::vector<uint8_t>().swap(anims);
}

// ---- the art palette ----------------------------------------------------------------------

int Spielansicht_Kunstpalette_Laden()
{
    uint32_t laenge = 0;
    void* block = Resf_Laden(Resdateien_Tabelle.handle[RESDATEI_STADION_GFX], ANIMATION_FRAMESATZ_EINTRAEGE,
                             W32_Win_Display.depth, &laenge);
    if (!block) return 0;
    const bool passt = laenge == sizeof kunstpalette;
    if (passt) Spielansicht_Kunstpalette_Setzen(static_cast<const uint8_t*>(block));
    W32_Memory_H_Free(block);
    return passt ? 1 : 0;
}

void Spielansicht_Kunstpalette_Setzen(const uint8_t* palette6)
{
    if (!palette6) {
        kunstpalette_da = 0;
        return;
    }
    for (size_t i = 0; i < sizeof kunstpalette; ++i) kunstpalette[i] = palette6[i] & 63;
    kunstpalette_da = 1;
}

const uint8_t* Spielansicht_Kunstpalette() { return kunstpalette_da ? kunstpalette : nullptr; }

// ---- picture and sprite sets ---------------------------------------------------------------

int Spielansicht_Bilder_Laden()
{
    for (int s = 0; s < BILD_SAETZE; ++s) {
        if (!bilder[s].empty()) continue;
        const Satz_Vorgabe& v = BILD_VORGABE[s];
        for (int i = 0; i < v.anzahl; ++i) {
            auto* rp = static_cast<Rastport*>(
                Resf_Laden(Resdateien_Tabelle.handle[v.datei], v.erster + i, W32_Win_Display.depth, nullptr));
            if (!rp) {
                Msg_Debug("Spielansicht_Bilder_Laden: Satz %d Bild %d fehlt", s, i);
                Spielansicht_Bilder_Freigeben();
                return 0;
            }
            bilder[s].push_back(rp);
        }
        // The bar's buttons are drawn onto its background once.
        if (s == 4) {
            Rastport* leiste = bilder[3][0];
            for (int i = 0; i < 10; ++i)
                Blit_Draw(bilder[4][static_cast<size_t>(i)], 0, 0, bilder[4][static_cast<size_t>(i)]->width,
                          bilder[4][static_cast<size_t>(i)]->height, leiste, LEISTE_KNOEPFE[i], 1, Blit_Preset[1]);
        }
    }
    return 1;
}

void Spielansicht_Bilder_Freigeben()
{
    for (auto& satz : bilder) {
        for (Rastport*& rp : satz) rp = Rastport_Befreien(rp);
        satz.clear();
    }
}

Rastport* Spielansicht_Bild(int satz, int i)
{
    if (satz < 0 || satz >= BILD_SAETZE || i < 0 || i >= static_cast<int>(bilder[satz].size())) return nullptr;
    return bilder[satz][static_cast<size_t>(i)];
}

int Spielansicht_Sprites_Laden()
{
    for (int s = 0; s < SPRITE_SAETZE; ++s) {
        if (!sprites[s].empty()) continue;
        const Satz_Vorgabe& v = SPRITE_VORGABE[s];
        for (int i = 0; i < v.anzahl; ++i) {
            auto* block = static_cast<uint8_t*>(Resf_Laden(Resdateien_Tabelle.handle[v.datei], v.erster + i,
                                                            W32_Win_Display.depth, Resf_Nur_Block()));
            if (!block) {
                Msg_Debug("Spielansicht_Sprites_Laden: Satz %d Sprite %d fehlt", s, i);
                Spielansicht_Sprites_Freigeben();
                return 0;
            }
            sprites[s].push_back(block);
        }
    }
    return 1;
}

void Spielansicht_Sprites_Freigeben()
{
    for (auto& satz : sprites) {
        for (uint8_t* b : satz) W32_Memory_H_Free(b);
        satz.clear();
    }
}

const uint8_t* Spielansicht_Stadion_Sprite(int satz, int i)
{
    if (satz < 0 || satz >= SPRITE_SAETZE || i < 0 || i >= static_cast<int>(sprites[satz].size())) return nullptr;
    return sprites[satz][static_cast<size_t>(i)];
}

// ---- drawing ------------------------------------------------------------------------------

int Spielansicht_Sprite_Zeichnen(Spielansicht_Daten* v, const uint8_t* sprite, int palette, int x, int y)
{
    if (!v || palette < 0 || palette >= SPIELANSICHT_PALETTEN) return 0;
    const uint16_t* pal = v->paletten[palette];
    RLE_Kopf k;
    if (!sprite) return 0;
    std::memcpy(&k, sprite, sizeof k);
    const bool halb = v->groesse != ANSICHT_VOLL, m = k.mirrored != 0;
    return platzieren(v, sprite, x, y, false, [&](const void* d, int w, int h, uint16_t* dst, int tx, int ty, int st) {
        if (halb) m ? Blit_RLE8_Half_Mirror(d, 0, w, h, dst, tx, ty, st, pal) : Blit_RLE8_Half(d, 0, w, h, dst, tx, ty, st, pal);
        else m ? Blit_RLE8_Mirror(d, 0, w, h, dst, tx, ty, st, pal) : Blit_RLE8(d, 0, w, h, dst, tx, ty, st, pal);
    });
}

int Spielansicht_Sprite_In_Bild(Rastport* bild, const uint8_t* sprite, const uint16_t* palette, int x, int y)
{
    if (!bild || !bild->bitmap || !bild->bitmap->pixels || bild->bitmap->depth < 15 || !sprite || !palette) return 0;
    // The picture stands in for a viewport at full scale, at the screen's corner.
    auto v = std::make_unique<Spielansicht_Daten>();
    std::memset(v.get(), 0, sizeof *v);
    v->groesse = ANSICHT_VOLL;
    v->fenster[2] = bild->width;
    v->fenster[3] = bild->height;
    std::memcpy(v->paletten[0], palette, sizeof v->paletten[0]);
    const Ziel ziel{static_cast<uint16_t*>(bild->bitmap->pixels), bild->width};
    const uint16_t* pal = v->paletten[0];
    RLE_Kopf k;
    std::memcpy(&k, sprite, sizeof k);
    const bool m = k.mirrored != 0;
    return platzieren(
        v.get(), sprite, x, y, false,
        [&](const void* d, int w, int h, uint16_t* dst, int tx, int ty, int st) {
            m ? Blit_RLE8_Mirror(d, 0, w, h, dst, tx, ty, st, pal) : Blit_RLE8(d, 0, w, h, dst, tx, ty, st, pal);
        },
        &ziel);
}

void Spielansicht_RLE_Zeichnen(Spielansicht_Daten* v, const uint8_t* sprite, int x, int y)
{
    if (!v || !sprite) return;
    RLE_Kopf k;
    std::memcpy(&k, sprite, sizeof k);
    const bool halb = v->groesse != ANSICHT_VOLL, m = k.mirrored != 0;
    if (halb && m) return; // no half-size mirrored form of 16-bit sprites
    platzieren(v, sprite, x, y, false, [&](const void* d, int w, int h, uint16_t* dst, int tx, int ty, int st) {
        if (halb) Blit_RLE16_Half(d, 0, w, h, dst, tx, ty, st);
        else m ? Blit_RLE16_Mirror(d, 0, w, h, dst, tx, ty, st) : Blit_RLE16(d, 0, w, h, dst, tx, ty, st);
    });
}

void Spielansicht_RLE_Transparent_Zeichnen(Spielansicht_Daten* v, const uint8_t* sprite, int stufe, int x, int y)
{
    if (!v || !sprite) return;
    RLE_Kopf k;
    std::memcpy(&k, sprite, sizeof k);
    if (k.mirrored) return; // no mirrored translucent form
    const bool halb = v->groesse != ANSICHT_VOLL;
    platzieren(v, sprite, x, y, true, [&](const void* d, int w, int h, uint16_t* dst, int tx, int ty, int st) {
        if (halb) Blit_RLE16_Half_Translucent(d, 0, w, h, dst, tx, ty, st, stufe);
        else Blit_RLE565_Translucent(d, 0, w, h, dst, tx, ty, st, stufe);
    });
}

int Spielansicht_Bild_Zeichnen(Spielansicht_Daten* v, Rastport* bild, int x, int y)
{
    if (!v || !bild || !bild->bitmap || !bild->bitmap->pixels || bild->bitmap->depth < 15) return 0;
    Ziel z;
    if (!bildschirm(z)) return 0;
    const bool halb = v->groesse != ANSICHT_VOLL;
    const int bw = halb ? bild->width / 2 : bild->width, bh = halb ? bild->height / 2 : bild->height;
    int sx = 0, sy = 0, w = bw, h = bh, tx = x - v->scroll[0], ty = y - v->scroll[1];
    if (w <= 0 || h <= 0 || !Blit_Clip(&sx, &sy, &w, &h, bw, bh, &tx, &ty, v->fenster[2], v->fenster[3])) return 0;
    const auto* q = static_cast<const uint16_t*>(bild->bitmap->pixels);
    tx += v->fenster[0];
    ty += v->fenster[1];
    if (halb) {
        // The half-size copies take every second pixel of the full-size picture.
        if (bild->mask) Blit_Copy16_Half_Mask(q, 2 * sx, 2 * sy, 2 * w, 2 * h, bild->width, z.pixel, tx, ty, z.stride, bild->mask);
        else Blit_Copy16_Half_Key0(q, 2 * sx, 2 * sy, 2 * w, 2 * h, bild->width, z.pixel, tx, ty, z.stride);
    } else {
        if (bild->mask) Blit_Copy16_Mask(q, sx, sy, w, h, bild->width, z.pixel, tx, ty, z.stride, bild->mask);
        else Blit_Copy16_Simple(q, sx, sy, w, h, bild->width, z.pixel, tx, ty, z.stride);
    }
    return 1;
}

void Spielansicht_Text_Zeichnen(Spielansicht_Daten* v, FONT* font, const char* format, int x, int y, int farbe, ...)
{
    Rastport* schirm = Screen_Rastport_Spiel;
    if (!v || !font || !format || !schirm || v->groesse != ANSICHT_VOLL) return;
    char text[FONT_PRINTF_PUFFER];
    va_list ap;
    va_start(ap, farbe);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (Font_Text_Breite(font, text) <= 0) return;
    // The glyphs' soft edges are blended into the pitch under them, over a dark shadow one
    // pixel down and to the right: printed into a picture of its own, they would blend
    // into that picture's transparent black and come out grey and thin on the grass.
    constexpr int SCHATTEN = 0x0841;  // near black: black itself is the glyphs' transparent key
    const int sx = x - v->scroll[0], sy = y - v->scroll[1] + font->ascent;
    // The shadow is the same text with every colour code turned to its colour.
    char schatten[FONT_PRINTF_PUFFER + 8];
    int n = std::snprintf(schatten, sizeof schatten, "^c%05d", SCHATTEN);
    for (const char* q = text; *q && n < static_cast<int>(sizeof schatten) - 8;) {
        if (q[0] == '^' && q[1] == 'c' && std::strspn(q + 2, "0123456789") >= 5) {
            n += std::snprintf(schatten + n, sizeof schatten - n, "^c%05d", SCHATTEN);
            q += 7;
        } else {
            schatten[n++] = *q++;
        }
    }
    schatten[n] = 0;
    Font_Markup_Ausgabe(schirm, font, SCHATTEN, schatten, sx + 1, sy + 1);
    Font_Markup_Ausgabe(schirm, font, farbe, text, sx, sy);
}

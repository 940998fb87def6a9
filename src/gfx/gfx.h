// Drawing helpers the screens share: translucent and pulsing blits, texts with a soft
// dark halo, soft drop shadows of pictures, the cache that keeps finished halos and
// shadows as screen areas, and the colour rule of club rows in lists.
//
// The header is also the face of the graphics folder towards platform:
// Lower folders (the order is os < platform < transport < gfx < menu < club < season <
// match < matchview < net < screens < game) include no other header of this folder; what
// they may call here is declared below, and a new upward call adds its declaration here.
// The rastport (with its bitmap) and the open resource files are records the
// display and the start-up use whole, so their headers come with the face.
#pragma once
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include <cstddef>
#include <cstdint>

struct FONT;

// ---- the face: what platform calls --------------------------------------------------

// ---- bildcache.cpp
// The per-frame step: frees the entries not used since the previous step, then clears
// every used mark.
void Bildcache_Aufraeumen();
// Frees every entry.
void Bildcache_Leeren();

// ---- blit.cpp
void Blit_Copy_Bytes(void* target, const void* source, size_t count);

// ---- farbe.cpp
void Blt_Zeile_565_Zu_555(uint16_t* target, const uint16_t* source, int count);
uint16_t Farbe_RGB_Zu_Pixel(int depth, int r, int g, int b);

// ---- font.cpp
constexpr int FONT_ANZAHL = 17;
// The font table.
int Font_Alle_Laden(int resdatei, int first, int count);
void Font_Alle_Befreien();
// Font n of the table, NULL when not loaded or out of range.
FONT* Font_Tabelle_Holen(int n);

// ---- font_printf.cpp
// Width in pixels of the widest line of a markup text; 0 for a missing or empty text.
int Font_Text_Breite(FONT* font, const char* text);

// ---- gesicht.cpp
void Gesicht_Teile_Befreien();

// ---- resf.cpp
// Loads entry `eintrag` of the open resource file `slot`: type 14 a Rastport, 16 a
// memory block (`extra`, when not NULL, points at a uint32_t that receives its
// length), 17 a FONT, 40 a sprite rastport (or the bare block when `extra` is
// Resf_Nur_Block()). The loaded object belongs to the caller; NULL when nothing could
// be loaded. The depth does not change what is loaded.
void* Resf_Laden(int slot, int eintrag, int tiefe, void* extra);

// ---- wappen.cpp
// Reports the hits and misses since the last call (either may be NULL), writes them into
// the strip below the screen and resets them.
void Wappen_Cache_Statistik(int* hits = nullptr, int* misses = nullptr);

// ---- the drawing helpers of the screens ---------------------------------------------

constexpr int GFX_PULS_SLOTS = 10;
constexpr int GFX_TEXTCACHE_SLOTS = 90;

// List colours (565).
constexpr uint16_t GFX_FARBE_EIGENER_VEREIN = 0xEF4D;
constexpr uint16_t GFX_FARBE_OHNE_WETTBEWERB = 0xFFFA;
constexpr uint16_t GFX_FARBE_HERVORGEHOBEN = 0xFFFF;
constexpr uint16_t GFX_FARBE_ANDERE = 0xCE99;

// The colour of a club's row in a list: the active human club, a list without a
// competition (-1), a club of the active club's nation or of a national competition
// (not -2), any other.
int Gfx_Team_Listenfarbe(int team, int wettbewerb);

// Level 5..100 in percent for the position: runs up and down in steps every 50 ms.
int Gfx_Pulswert(int x, int y);
int Gfx_Blit_Alpha_Pulsierend(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y);
int Gfx_Blit_Transparent_Pulsierend(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y);
// Source pixels of colour 0 stay transparent, the others are mixed at the level.
int Gfx_Blit_Transparent(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y, int level);
// The whole rectangle mixed at the level (or through the source's own alpha plane).
int Gfx_Blit_Alpha(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y, int level);
// Mixes the non-zero source pixels through the source's alpha plane.
int Gfx_Blend_Transparent(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y);

// A printf-formatted markup text with a dark halo; y is the baseline. The finished area
// is cached by its size and place, its text, font and colour and the pixels it was
// drawn over. A text starting with "#" drops what is cached at its place and is drawn
// anew. 1 when drawn, 0 when refused.
int Gfx_Text_Schatten_Printf(Rastport* target, FONT* font, const char* format, int x, int y, ...)
    __attribute__((format(printf, 3, 6)));

// The cache of finished areas: keyed by size, source and target place and a fingerprint
// of the content (0 for areas stored without one).
Rastport* Gfx_Textcache_Suchen(int sx, int sy, int w, int h, int tx, int ty, uint64_t inhalt = 0);
void Gfx_Textcache_Einfuegen(Rastport* target, int sx, int sy, int w, int h, int tx, int ty, uint64_t inhalt = 0);
void Gfx_Textcache_Position_Loeschen(int x, int y);
void Gfx_Textcache_Leeren();

// A soft drop shadow of the picture's non-zero pixels (the picture is not drawn); cached
// by the picture's pixels and those below.
void Gfx_Schatten_Zeichnen(Rastport* bild, int sx, int sy, int w, int h, Rastport* target, int x, int y, int kern);
// The halo of the mask's non-zero pixels, with the picture's pixels where the mask is set.
void Gfx_Schatten_Und_Bild_Zeichnen(Rastport* bild, int sx, int sy, int w, int h, Rastport* target, int x, int y,
                                    int kern, Rastport* maske);

// A crest (or, with the trophy flag, the competition's trophy) shrunk into a box of
// width x height (0 means 66) with a soft shadow, at (x, y) on the target. resdatei is
// the RESF slot to take crests from, 0 or less for the crest file of the table; depth
// 0 takes the target's. The drawn area is cached. 1 when drawn.
int Gfx_Wappen_Mit_Schatten(int resdatei, Rastport* target, int tiefe, int team, int x, int y, int mit_key,
                            int breite, int hoehe, int pokal, int wettbewerb);

// Named placeholder pictures: reads the size of "<resource dir>/dummy/<name>.tga" and
// gives no picture.
Rastport* Gfx_Dummy_Bild(const char* name);
// Width and height from an 18-byte TGA header; depth is always 16. 1 when the file opens.
int Gfx_Tga_Kopf_Lesen(const char* datei, int* breite, int* hoehe, int* tiefe);

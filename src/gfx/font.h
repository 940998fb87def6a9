// Fonts: bitmap fonts of our own making. A FONT is one record plus a glyph strip, a
// rastport holding every glyph side by side; 17 of them are loaded at start-up from
// the font resource file and fetched by number through Util_Get_Font.
//
// Stored form (a font file, or a type-17 entry of a resource file): "FONT", the
// 3,124-byte record below, the 65,536-byte extra-advance table when the record says
// so, then the glyph strip in NALP form.
#pragma once
#include "gfx/gfx.h"
#include <cstddef>
#include <cstdint>

struct Rastport;

constexpr int FONT_GLYPHEN = 256;
constexpr size_t FONT_EXTRA_GROESSE = 65536;

// The stored record. Characters 32..255 have glyphs at index c - 32.
struct __attribute__((packed)) FONT_Satz {
    uint8_t unbenutzt[260];
    int32_t x_offset[FONT_GLYPHEN];   // glyph's column in the strip
    int32_t width[FONT_GLYPHEN];      // glyph's width in pixels
    uint32_t extra_advance;           // non-zero: the extra-advance table follows
    int32_t ascent;                   // rows from the strip's top to the baseline
    uint32_t reserviert1;
    uint32_t colour;                  // 16-bit pixel in the display's format, low half
    uint32_t reserviert2;
    int32_t spacing;                  // added after every proportional glyph
    int32_t fixed_pitch;              // 0 proportional, else the cell width
    uint32_t keyed;                   // glyphs keep their colours, 0 transparent
    int32_t bold;
    uint32_t coverage;                // strip holds 8-bit coverage drawn in the colour
    uint32_t reserviert3;
    uint8_t palette[768];             // R, G, B, each 0..63
    uint32_t strip;                   // non-zero when a strip is present; ignored on reading
};
static_assert(sizeof(FONT_Satz) == 3124);
static_assert(offsetof(FONT_Satz, x_offset) == 260);
static_assert(offsetof(FONT_Satz, width) == 1284);
static_assert(offsetof(FONT_Satz, extra_advance) == 2308);
static_assert(offsetof(FONT_Satz, ascent) == 2312);
static_assert(offsetof(FONT_Satz, colour) == 2320);
static_assert(offsetof(FONT_Satz, spacing) == 2328);
static_assert(offsetof(FONT_Satz, fixed_pitch) == 2332);
static_assert(offsetof(FONT_Satz, keyed) == 2336);
static_assert(offsetof(FONT_Satz, bold) == 2340);
static_assert(offsetof(FONT_Satz, coverage) == 2344);
static_assert(offsetof(FONT_Satz, palette) == 2352);
static_assert(offsetof(FONT_Satz, strip) == 3120);

// The font in memory: the record, and beside it what its pointer words stand for.
struct FONT : FONT_Satz {
    uint8_t* extra_table = nullptr; // FONT_EXTRA_GROESSE bytes or NULL
    Rastport* glyphs = nullptr;     // the glyph strip
};

// A new zeroed font (H block); the caller fills it. NULL when out of memory.
FONT* Font_Erzeugen();
FONT* Font_Befreien(FONT* font);

// The stored form from memory; never reads past size; *used (may be NULL) gets the
// bytes taken.
FONT* Font_Lesen_Speicher(const void* data, size_t size, size_t* used);
// Writes the stored form into out (capacity bytes); the bytes written, 0 when it does
// not fit or there is no font or strip.
size_t Font_Schreiben_Speicher(const FONT* font, void* out, size_t capacity);
int Font_Groesse(const FONT* font);

int Font_Zeichen_Breite(const FONT* font, unsigned char c);
// The cell character c takes in text of fixed pitch `pitch` (0: proportional text),
// without the bold pixel; 0 where c keeps its own advance ("." and "," always do, and
// everything in proportional text). Our figures are narrower than the cells the screens
// ask for, and a figure centred in a cell that wide stands apart from its neighbours
// ("7 3"): the cell is never wider than the font's widest figure plus one pixel, but never
// narrower than c's own advance either. The drawer and both measures go by this one rule.
int Font_Zelle(const FONT* font, int pitch, unsigned char c);
// Draws text up to the first '^' or its end with glyph tops at y; moves *x; returns
// the characters consumed.
int Font_Glyphen_Zeichnen(Rastport* target, FONT* font, const char* text, int* x, int y);
int Font_Zeichen_Ausdehnung(const FONT* font, unsigned char c, int* top);

int Font_Anzahl_Geladen();

// The markup renderer and its measures draw whole texts over the glyph runs above.
#include "gfx/font_printf.h"

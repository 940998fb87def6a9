// A font with a glyph for every character 32..255 for the text targets: glyph widths
// vary with the character, ink on the middle rows, 16-bit strip.
#pragma once
#include "gfx/font.h"
#include "gfx/rastport.h"

#include <cstring>

inline FONT* Fuzz_Schrift(int hoehe = 10)
{
    FONT* font = Font_Erzeugen();
    if (!font) return nullptr;
    int x = 0;
    for (int c = 32; c < 256; ++c) {
        const int w = c == ' ' ? 3 : 2 + (c * 7) % 5;
        font->x_offset[c - 32] = x;
        font->width[c - 32] = w;
        x += w;
    }
    font->ascent = hoehe - 3;
    font->spacing = 1;
    font->colour = 0xFFFF;
    font->glyphs = Rastport_Erzeugen_Leer(x, hoehe, 16);
    if (!font->glyphs) return Font_Befreien(font);
    auto* px = static_cast<uint16_t*>(font->glyphs->bitmap->pixels);
    for (int y = 2; y < hoehe - 2; ++y)
        for (int i = 0; i < x; ++i) px[y * x + i] = static_cast<uint16_t>(i % 3 ? 0x7BEF : 0);
    return font;
}

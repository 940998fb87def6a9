// Small fonts and targets for the markup, layout and helper tests.
#pragma once
#include "gfx/font.h"
#include "gfx/rastport.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// A 16-bit target cleared to 0.
inline Rastport* text_target(int w, int h)
{
    Rastport* rp = Rastport_Erzeugen(w, h, 16, 0, 0);
    if (rp && rp->bitmap) std::memset(rp->bitmap->pixels, 0, rp->bitmap->raw_size);
    return rp;
}

inline uint16_t text_px(const Rastport* rp, int x, int y)
{
    return static_cast<const uint16_t*>(rp->bitmap->pixels)[y * rp->width + x];
}

// A font whose glyph for c is widths[c] columns wide, with ink over rows top..bottom of
// a strip of height h (ascent h - 2); glyphs lie side by side.
inline FONT* text_font(const std::vector<std::pair<unsigned char, int>>& widths, int h = 8, int top = 1,
                       int bottom = -1, int depth = 16)
{
    if (bottom < 0) bottom = h - 2;
    FONT* font = Font_Erzeugen();
    int x = 0;
    for (auto [c, w] : widths) {
        font->x_offset[c - 32] = x;
        font->width[c - 32] = w;
        x += w;
    }
    font->ascent = h - 2;
    font->spacing = 1;
    const int sw = x > 0 ? x : 1;
    font->glyphs = Rastport_Erzeugen(sw, h, depth, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < sw; ++i) {
            const uint16_t v = y >= top && y <= bottom ? 0x1234 : 0;
            if (depth == 8)
                static_cast<uint8_t*>(font->glyphs->bitmap->pixels)[y * sw + i] = static_cast<uint8_t>(v ? 255 : 0);
            else
                static_cast<uint16_t*>(font->glyphs->bitmap->pixels)[y * sw + i] = v;
        }
    // The space has no ink.
    for (int y = 0; y < h; ++y)
        for (int i = font->x_offset[0]; i < font->x_offset[0] + font->width[0]; ++i) {
            if (depth == 8)
                static_cast<uint8_t*>(font->glyphs->bitmap->pixels)[y * sw + i] = 0;
            else
                static_cast<uint16_t*>(font->glyphs->bitmap->pixels)[y * sw + i] = 0;
        }
    return font;
}

// The font most tests use: letters 3 wide, digits 7 wide, space 2, spacing 1.
inline FONT* standard_font(int h = 8)
{
    std::vector<std::pair<unsigned char, int>> w;
    for (unsigned char c = 'A'; c <= 'Z'; ++c) w.push_back({c, 3});
    for (unsigned char c = 'a'; c <= 'z'; ++c) w.push_back({c, 3});
    for (unsigned char c = '0'; c <= '9'; ++c) w.push_back({c, 7});
    w.push_back({' ', 2});
    w.push_back({'%', 4});
    w.push_back({'^', 5});
    w.push_back({'.', 1});
    w.push_back({'-', 2});
    w.push_back({'!', 1});
    w.push_back({0xE4, 3}); // ä
    w.push_back({0xF6, 3}); // ö
    w.push_back({0xFC, 3}); // ü
    w.push_back({0xDF, 3}); // ß
    return text_font(w, h);
}

// Runs of equal non-zero pixels on row y: {first x, last x, colour}.
using Lauf = std::tuple<int, int, uint16_t>;
inline std::vector<Lauf> runs(const Rastport* rp, int y)
{
    std::vector<Lauf> out;
    for (int x = 0; x < rp->width; ++x) {
        const uint16_t v = text_px(rp, x, y);
        if (!v) continue;
        if (!out.empty() && std::get<1>(out.back()) == x - 1 && std::get<2>(out.back()) == v)
            std::get<1>(out.back()) = x;
        else
            out.push_back({x, x, v});
    }
    return out;
}

// Rows that hold any non-zero pixel.
inline std::vector<int> ink_rows(const Rastport* rp)
{
    std::vector<int> rows;
    for (int y = 0; y < rp->height; ++y)
        for (int x = 0; x < rp->width; ++x)
            if (text_px(rp, x, y)) {
                rows.push_back(y);
                break;
            }
    return rows;
}

struct Font_Guard {
    FONT* f;
    explicit Font_Guard(FONT* font) : f(font) {}
    ~Font_Guard() { Font_Befreien(f); }
};
struct Rp_Guard {
    Rastport* rp;
    explicit Rp_Guard(Rastport* r) : rp(r) {}
    ~Rp_Guard() { Rastport_Befreien(rp); }
};

// Loads n copies of the standard font into the font table (fonts 0 .. n-1) through a
// resource file, as start-up does; frees them again on destruction.
#include "gfx/resf.h"
#include <filesystem>
#include <unistd.h>
struct Font_Tabelle_Guard {
    bool ok = false;
    explicit Font_Tabelle_Guard(int n = FONT_ANZAHL, int h = 8)
    {
        Font_Alle_Befreien();
        Resf_Schreiber w;
        for (int i = 0; i < n; ++i) {
            FONT* f = standard_font(h);
            Resf_Schreiber_Font(&w, f);
            Font_Befreien(f);
        }
        const std::string name = (std::filesystem::temp_directory_path() /
                                  ("tessarol_text_fonts_" + std::to_string(::getpid()) + ".res"))
                                     .string();
        if (!Resf_Schreiber_Speichern(&w, name.c_str())) return;
        const int slot = Resf_Oeffnen(name.c_str(), 0);
        if (slot >= 0) {
            ok = Font_Alle_Laden(slot, 0, n) == 1;
            Resf_Schliessen(slot);
        }
        std::filesystem::remove(name);
    }
    ~Font_Tabelle_Guard() { Font_Alle_Befreien(); }
};

// The game's bitmap fonts, rasterised with FreeType from the DejaVu faces: one
// glyph strip of 8-bit coverage per font, every Windows-1252 character from 32
// to 255 in it.
#pragma once
#include "datakit/leinwand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

// One line of the font table in data/schriften.txt.
struct Schrift_Rezept {
    int nummer = -1;
    std::string schnitt;   // file name of the face, e.g. DejaVuSans.ttf
    int pixel = 12;        // em size in pixels
    int breite = 100;      // horizontal scale in percent (below 100: condensed)
    int abstand = 0;       // letter spacing added after every glyph
    std::string verwendung;
};

// Reads the font table (CP1252 text, ';' starts a comment). Empty on a syntax
// error, which `fehler` then describes.
std::vector<Schrift_Rezept> schriften_lesen(const std::string& pfad, std::string& fehler);

struct Schrift_Bild {
    int hoehe = 0;  // line height = strip height
    int ascent = 0; // rows from the top to the baseline
    int abstand = 0;
    int strip_breite = 0;
    std::vector<uint8_t> strip; // strip_breite x hoehe coverage bytes
    int x_offset[256] = {};     // by character code - 32
    int breite[256] = {};
};

// The Unicode code point of a Windows-1252 byte; 0 for the five unassigned codes.
uint32_t cp1252_zu_unicode(unsigned char c);

// Rasterises one font; false (with `fehler`) when the face cannot be loaded.
bool schrift_rastern(const Schrift_Rezept& r, const std::string& schriftordner, Schrift_Bild& out,
                     std::string& fehler);

// The glyph strips of one face and size, rasterised once per run (from any thread).
const Schrift_Bild& schrift_satz(const char* schnitt, int pixel, const std::string& ordner);
// A line of Windows-1252 text in the colour, its coverage in alpha; as high as the
// font's line.
Leinwand text(const Schrift_Bild& s, const char* zeile, Farbe c);

} // namespace datakit

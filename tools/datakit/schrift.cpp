/*
 * Turns font files into glyph strips and sets lines of text from them. schriften_lesen() reads the
 * table of recipes, and schrift_rastern() renders one recipe with FreeType into a single row of
 * 224 cells for the codes 32 to 255. schrift_satz() builds a recipe from a face and a size and
 * keeps the result for later calls. text() then copies cells out of such a strip. Both sides must
 * agree on the index, code minus 32, for widths and offsets.
 */
#include "datakit/schrift.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace datakit {

// Only 0x80 to 0x9F need the table, since the other codes equal their Unicode values: 0x80 becomes
// 0x20AC, 0xE4 stays 0xE4. A result of 0 marks a code without a character, which schrift_rastern()
// skips.
uint32_t cp1252_zu_unicode(unsigned char c)
{
    static const uint16_t obere[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (c >= 0x80 && c < 0xA0) return obere[c - 0x80];
    return c;
}

// Failure returns an empty list and sets fehler. A file without recipes also gives an empty list
// but leaves fehler untouched, so the caller has to look at the message to tell them apart.
std::vector<Schrift_Rezept> schriften_lesen(const std::string& pfad, std::string& fehler)
{
    std::ifstream f(pfad, std::ios::binary);
    if (!f) {
        fehler = pfad + " fehlt";
        return {};
    }
    std::vector<Schrift_Rezept> out;
    std::string zeile;
    int nr = 0;
    while (std::getline(f, zeile)) {
        ++nr;
        // The file is opened in binary mode, so the carriage return of a Windows line ending would
        // otherwise end up in the usage note.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        auto k = zeile.find(';');
        std::string daten = k == std::string::npos ? zeile : zeile.substr(0, k);
        std::istringstream z(daten);
        Schrift_Rezept r;
        if (!(z >> r.nummer)) continue; // blank or comment line
        if (!(z >> r.schnitt >> r.pixel >> r.breite >> r.abstand) || r.pixel < 6 || r.pixel > 48 || r.breite < 50 ||
            r.breite > 150) {
            fehler = pfad + ":" + std::to_string(nr) + ": erwartet Nummer Schnitt Pixel Breite Abstand";
            return {};
        }
        if (k != std::string::npos) {
            r.verwendung = zeile.substr(k + 1);
            while (!r.verwendung.empty() && r.verwendung.front() == ' ') r.verwendung.erase(0, 1);
        }
        out.push_back(r);
    }
    // Sorting first lets the file list the fonts in any order. Afterwards number and index must
    // match, which catches gaps and duplicates alike: 0, 1, 1 fails at index 2.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.nummer < b.nummer; });
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i].nummer != static_cast<int>(i)) {
            fehler = pfad + ": Schriftnummern muessen lueckenlos ab 0 laufen";
            return {};
        }
    return out;
}

bool schrift_rastern(const Schrift_Rezept& r, const std::string& ordner, Schrift_Bild& out, std::string& fehler)
{
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib)) {
        fehler = "FreeType startet nicht";
        return false;
    }
    FT_Face face = nullptr;
    std::string datei = ordner + "/" + r.schnitt;
    if (FT_New_Face(lib, datei.c_str(), 0, &face)) {
        fehler = datei + " kann nicht gelesen werden";
        FT_Done_FreeType(lib);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(r.pixel));
    // A condensed cut is the regular face drawn narrower; hinting stays vertical only.
    FT_Matrix m = {static_cast<FT_Fixed>(r.breite * 0x10000L / 100), 0, 0, 0x10000};
    // The matrix is in 16.16 fixed point, so a width of 80 percent gives 52428 of 65536. It has to
    // be set before the glyphs are loaded, because FreeType applies it to image and advance while
    // loading.
    FT_Set_Transform(face, &m, nullptr);
    // FreeType measures in 64ths of a pixel and gives the descender as a negative number. Rounding
    // both up keeps the line high enough: 832 and -200 give 13 and 4, a height of 17.
    const int ascent = static_cast<int>(std::ceil(face->size->metrics.ascender / 64.0));
    const int descent = static_cast<int>(std::ceil(-face->size->metrics.descender / 64.0));
    out = Schrift_Bild{};
    out.ascent = ascent;
    out.hoehe = ascent + descent;
    out.abstand = r.abstand;

    struct Glyphe {
        int breite = 0, links = 0, oben = 0, w = 0, h = 0;
        std::vector<uint8_t> px;
    };
    std::vector<Glyphe> g(224);
    int leer_breite = 0;
    for (int c = 32; c < 256; ++c) {
        Glyphe& gl = g[c - 32];
        uint32_t u = cp1252_zu_unicode(static_cast<unsigned char>(c));
        if (c == 0xA0) u = 0x20; // no-break space looks like a space
        // Skipped codes keep a cell of width 0, so the index stays simple.
        if (u == 0 || c == 127) continue;
        // A character the face lacks gets index 0, FreeType's missing-glyph picture, and still
        // takes a cell.
        FT_UInt idx = FT_Get_Char_Index(face, u);
        if (FT_Load_Glyph(face, idx, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) continue;
        FT_GlyphSlot s = face->glyph;
        gl.breite = static_cast<int>(std::lround(s->advance.x / 64.0));
        gl.links = s->bitmap_left;
        gl.oben = s->bitmap_top;
        gl.w = static_cast<int>(s->bitmap.width);
        gl.h = static_cast<int>(s->bitmap.rows);
        gl.px.resize(static_cast<size_t>(gl.w) * gl.h);
        for (int y = 0; y < gl.h; ++y)
            for (int x = 0; x < gl.w; ++x)
                gl.px[static_cast<size_t>(y) * gl.w + x] = s->bitmap.buffer[y * s->bitmap.pitch + x];
        // Ink that reaches past the advance would be cut off: widen the cell instead.
        int rechts = std::max(0, gl.links) + gl.w;
        // With a left bearing of 1, a bitmap 8 wide and an advance of 8, the cell grows to 9. A
        // negative bearing counts as 0 here and in the copy below, so such ink starts at the
        // cell's edge.
        if (rechts > gl.breite && gl.w > 0) gl.breite = rechts;
        if (c == 32) leer_breite = gl.breite;
    }
    g[0xA0 - 32].breite = leer_breite;

    int x = 0;
    for (int i = 0; i < 224; ++i) {
        // The offsets are running sums of the widths: 4, 5 and 7 give 0, 4 and 9 and a strip 16
        // wide.
        out.x_offset[i] = x;
        out.breite[i] = g[i].breite;
        x += g[i].breite;
    }
    out.strip_breite = std::max(1, x);
    out.strip.assign(static_cast<size_t>(out.strip_breite) * out.hoehe, 0);
    for (int i = 0; i < 224; ++i) {
        const Glyphe& gl = g[i];
        int ox = out.x_offset[i] + std::max(0, gl.links);
        // Aligns the glyphs on a common baseline: with ascent 13, a glyph rising 10 above it
        // starts in row 3. Rows outside the line's height are dropped.
        int oy = ascent - gl.oben;
        for (int y = 0; y < gl.h; ++y) {
            int ty = oy + y;
            if (ty < 0 || ty >= out.hoehe) continue;
            for (int xx = 0; xx < gl.w; ++xx) {
                int tx = ox + xx;
                if (tx >= out.x_offset[i] + gl.breite) break;
                out.strip[static_cast<size_t>(ty) * out.strip_breite + tx] = gl.px[static_cast<size_t>(y) * gl.w + xx];
            }
        }
    }
    // The face belongs to the library, so it is released first.
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return true;
}

// The glyph strips of one face and size, rasterised once per run.
const Schrift_Bild& schrift_satz(const char* schnitt, int pixel, const std::string& ordner)
{
    static std::mutex sperre;
    static std::map<std::pair<std::string, int>, Schrift_Bild> fertig;
    // The lock is held while rasterising, so two threads cannot build the same entry at once. The
    // returned reference stays valid as the map grows, because std::map does not move its
    // elements.
    std::lock_guard<std::mutex> halten(sperre);
    auto schluessel = std::make_pair(std::string(schnitt), pixel);
    auto it = fertig.find(schluessel);
    if (it != fertig.end()) return it->second;
    Schrift_Rezept r;
    r.schnitt = schnitt;
    r.pixel = pixel;
    Schrift_Bild bild;
    std::string fehler;
    if (!schrift_rastern(r, ordner, bild, fehler)) std::fprintf(stderr, "datakit: %s\n", fehler.c_str());
    // A failed face is stored too, so its message is printed once and later calls get the same
    // entry.
    return fertig.emplace(schluessel, std::move(bild)).first->second;
}

// A line of Windows-1252 text in the colour, its coverage in alpha; as high as the
// font's line.
Leinwand text(const Schrift_Bild& s, const char* zeile, Farbe c)
{
    int breite = 0;
    // The bytes are read as unsigned, since codes from 0x80 up could otherwise be negative and
    // index outside the tables. This pass must skip the same codes as the drawing pass, or the
    // width would not match.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(zeile); *p; ++p)
        if (*p >= 32) breite += s.breite[*p - 32] + s.abstand;
    // An empty line still yields a canvas at least one pixel wide. The ground already holds the
    // text's colour at alpha 0, so pixels without coverage can be left alone below.
    Leinwand l(std::max(breite, 1), std::max(s.hoehe, 1), mit_alpha(c, 0));
    int stift = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(zeile); *p; ++p) {
        if (*p < 32) continue;
        const int i = *p - 32;
        for (int y = 0; y < s.hoehe; ++y)
            for (int x = 0; x < s.breite[i]; ++x) {
                const uint8_t a = s.strip[static_cast<size_t>(y) * s.strip_breite + s.x_offset[i] + x];
                if (a) l.at(stift + x, y) = mit_alpha(c, a / 255.0f);
            }
        stift += s.breite[i] + s.abstand;
    }
    return l;
}

} // namespace datakit

// Numbers in fixed-pitch cells, drawn with the fonts the build made: the cells the
// screens ask for are wider than our figures, and a number must still read as one
// ("73 Min.", not "7 3 Min."), while figures right-aligned or padded in a column keep
// their places under one another.
#include "data/manifest.h"
#include "gfx/font.h"
#include "gfx/font_printf.h"
#include "gfx/rastport.h"
#include "gfx/resf.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Schrift {
    FONT* f = nullptr;
    explicit Schrift(int nummer)
    {
        const int slot = Resf_Oeffnen((arbeitsverzeichnis() / "resfile" / "fontres.res").c_str(), 0);
        if (slot < 0) return;
        f = static_cast<FONT*>(Resf_Laden(slot, nummer, 16, nullptr));
        Resf_Schliessen(slot);
        if (f) f->colour = 0xFFFF;
    }
    ~Schrift() { Font_Befreien(f); }
};

constexpr int BREITE = 320;

// The pixels of a text drawn at x 10 on a black line as high as the font's.
std::vector<uint16_t> zeichnen(FONT* font, const std::string& text)
{
    const int hoehe = font->glyphs->height;
    Rastport* rp = Rastport_Erzeugen(BREITE, hoehe, 16, 0, 0);
    std::memset(rp->bitmap->pixels, 0, rp->bitmap->raw_size);
    font->fixed_pitch = 0;
    Font_Markup_Ausgabe(rp, font, 0xFFFF, text.c_str(), 10, font->ascent);
    font->fixed_pitch = 0;
    const uint16_t* px = static_cast<const uint16_t*>(rp->bitmap->pixels);
    std::vector<uint16_t> out(px, px + BREITE * hoehe);
    Rastport_Befreien(rp);
    return out;
}

// Leftmost (or rightmost) column with ink where `mit` differs from `ohne` (an empty
// `ohne`: any ink); -1 when there is none.
int kante(const std::vector<uint16_t>& mit, const std::vector<uint16_t>& ohne, bool rechts)
{
    int best = -1;
    for (size_t i = 0; i < mit.size(); ++i) {
        if (!mit[i] || (!ohne.empty() && mit[i] == ohne[i])) continue;
        const int x = static_cast<int>(i % BREITE);
        if (best < 0 || (rechts ? x > best : x < best)) best = x;
    }
    return best;
}

// Empty columns between the ink of the last character of `vorne` and the ink of `b`
// drawn after it.
int luecke(FONT* font, const std::string& vorne, char b)
{
    const auto ohne = zeichnen(font, vorne), mit = zeichnen(font, vorne + b);
    return kante(mit, ohne, false) - kante(ohne, {}, true) - 1;
}

std::string zelle(int pitch)
{
    char code[8];
    std::snprintf(code, sizeof code, "^fb%04d", pitch);
    return code;
}

} // namespace

TEST(Ziffern, NumbersInWideCellsStayTogether)
{
    // The fonts and cells of the screens' number columns, with what stands in them.
    const struct {
        int font, pitch;
        const char* text;
    } faelle[] = {
        {11, 12, "81.000 T"},    // sponsors, finances, the ranking's points
        {11, 11, "12"},          // league table
        {11, 13, "12"},          // table after the match day
        {1, 12, "73"},           // goal list, many goals
        {2, 12, "73"},           // goal list
        {9, 12, "73"},           // goal list, most goals
        {9, 10, "113"},          // player rows: appearances; bank
        {9, 9, "10.230.000 T"},  // transfer prices
        {5, 6, "12"},            // live table: a cell smaller than the figures
        {15, 6, "18"},           // shirt numbers
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE("Font " + std::to_string(f.font) + ", Zelle " + std::to_string(f.pitch) + ": " + f.text);
        Schrift s(f.font);
        ASSERT_NE(s.f, nullptr);
        const std::string text = f.text;
        for (size_t i = 1; i < text.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i - 1])) || !std::isdigit(static_cast<unsigned char>(text[i])))
                continue;
            // Between two figures at most one empty column more than in running text.
            const int fest = luecke(s.f, zelle(f.pitch) + text.substr(0, i), text[i]);
            const int frei = luecke(s.f, text.substr(0, i), text[i]);
            EXPECT_LE(fest, frei + 1) << "after \"" << text.substr(0, i) << "\"";
            EXPECT_GE(fest, frei - 1) << "after \"" << text.substr(0, i) << "\"";
        }
        // The drawer moves the pen by what the measure says.
        s.f->fixed_pitch = f.pitch;
        int x = 0;
        Rastport* rp = Rastport_Erzeugen(BREITE, s.f->glyphs->height, 16, 0, 0);
        Font_Glyphen_Zeichnen(rp, s.f, f.text, &x, 0);
        Rastport_Befreien(rp);
        s.f->fixed_pitch = 0;
        EXPECT_EQ(x, Font_Text_Breite(s.f, (zelle(f.pitch) + text).c_str()));
    }
}

TEST(Ziffern, ColumnsOfFiguresStayAligned)
{
    const struct {
        int font, pitch;
    } faelle[] = {{11, 12}, {11, 10}, {2, 12}, {1, 12}, {9, 10}, {9, 9}, {5, 6}};
    for (const auto& f : faelle) {
        SCOPED_TRACE("Font " + std::to_string(f.font) + ", Zelle " + std::to_string(f.pitch));
        Schrift s(f.font);
        ASSERT_NE(s.f, nullptr);
        const std::string fb = zelle(f.pitch);
        // Right-aligned at a stop: the last figure of each row in the same columns, its
        // cell ending at the stop.
        int rechts = -1;
        for (const char* zahl : {"5", "15", "815", "1.815", "81.815"}) {
            const int r = kante(zeichnen(s.f, "^tr0200" + fb + zahl), {}, true);
            if (rechts < 0) rechts = r;
            EXPECT_EQ(r, rechts) << zahl;
            EXPECT_LE(r, 10 + 200 - 1) << zahl;
            EXPECT_GT(r, 10 + 200 - 1 - f.pitch) << zahl;
        }
        // Padded with blanks and left-aligned: the ones under one another, the tens too.
        const auto eins = zeichnen(s.f, fb + "  5"), zehn = zeichnen(s.f, fb + " 15"), hundert = zeichnen(s.f, fb + "815");
        EXPECT_EQ(kante(eins, {}, false), kante(zehn, zeichnen(s.f, fb + " 1"), false));
        EXPECT_EQ(kante(eins, {}, false), kante(hundert, zeichnen(s.f, fb + "81"), false));
        EXPECT_EQ(kante(zehn, {}, false), kante(hundert, zeichnen(s.f, fb + "8"), false));
    }
}

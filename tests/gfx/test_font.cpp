/*
 * Checks the bitmap font module from drawing through measuring to storing and loading. The tests
 * build small fonts with known glyph widths, draw strings into a black 16-bit target and compare
 * the set of inked columns in a row, and the pen position, with values worked out by hand. Later
 * tests write fonts to memory, to a file and to a resource file, read them back, and feed the
 * reader cut or damaged forms. Small owner structs free targets and fonts on scope exit, so an
 * ASSERT that leaves a test early still cleans up. The font table and the blit presets are shared
 * by the whole process, so a test that loads the table must also empty it.
 */
#include "res_fixture.h"

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/font_test.h"
#include "gfx/rastport.h"
#include "gfx/resf.h"
#include "platform/util.h"
#include "platform/w32_file.h"
#include "platform/w32_file_test.h"
#include "platform/w32_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Full red in 5-6-5 layout: 31 << 11 = 0xF800. It differs from the target's background of 0, which
// the ink checks rely on.
constexpr uint16_t RED = 0xF800;

// Owns a black 16-bit drawing surface. Copying one would free the same Rastport twice, so it is
// made and used in place.
struct Target {
    Rastport* rp;
    explicit Target(int w = 40, int h = 10) : rp(make_pattern(w, h, 16, [](int, int) { return 0; })) {}
    ~Target() { Rastport_Befreien(rp); }
    // Columns of row y that hold the value.
    std::set<int> columns(int y, uint16_t v) const
    {
        std::set<int> s;
        for (int x = 0; x < rp->width; ++x)
            if (pixel16(rp, x, y) == v) s.insert(x);
        return s;
    }
    // Any non-zero pixel counts as ink, whatever its colour, so this also catches stray drawing
    // that columns() with one colour would miss.
    bool empty() const
    {
        for (int y = 0; y < rp->height; ++y)
            for (int x = 0; x < rp->width; ++x)
                if (pixel16(rp, x, y)) return false;
        return true;
    }
};

// Both ends are included: span(3, 9) is the seven columns of a glyph 7 wide. With b below a the
// set is empty.
std::set<int> span(int a, int b)
{
    std::set<int> s;
    for (int i = a; i <= b; ++i) s.insert(i);
    return s;
}

// A plain union, so runs that touch or overlap merge and the order of the parts does not matter.
std::set<int> join(std::initializer_list<std::set<int>> parts)
{
    std::set<int> s;
    for (const auto& p : parts) s.insert(p.begin(), p.end());
    return s;
}

// Takes ownership of the font. Tests may keep a raw pointer beside it, but must not free that
// pointer themselves.
struct Font_Holder {
    FONT* f;
    explicit Font_Holder(FONT* font) : f(font) {}
    ~Font_Holder() { Font_Befreien(f); }
};

} // namespace

TEST(Font, FixedPitchCentresDigitsAndKeepsStopsProportional)
{
    Font_Holder h(make_font({{'.', 3}, {'1', 7}, {'5', 7}}));
    h.f->spacing = 1;
    h.f->fixed_pitch = 9;
    h.f->colour = RED;
    Target t;
    int x = 2;
    // Digits take the whole cell of 9, the stop its width 3 plus spacing 1, so the pen moves 9 + 4
    // + 9 = 22. The second digit's cell starts at 2 + 9 + 4 = 15 and its ink at 16.
    EXPECT_EQ(Font_Glyphen_Zeichnen(t.rp, h.f, "1.5", &x, 0), 3);
    EXPECT_EQ(x, 2 + 22);
    // Digits one pixel right of their cells (9/2 - 7/2), the stop at its own place.
    EXPECT_EQ(t.columns(1, RED), join({span(3, 9), span(11, 13), span(16, 22)}));
    EXPECT_TRUE(t.columns(0, RED).empty());
    EXPECT_EQ(t.columns(6, RED), t.columns(1, RED));
}

TEST(Font, FixedPitchCellsAreNoWiderThanTheFiguresNeed)
{
    // Figures 5 wide with spacing 1 advance 6: no cell wider than 7, none narrower than a
    // glyph's own advance, a smaller cell as it is.
    std::vector<std::pair<unsigned char, int>> breiten = {{' ', 2}, {'.', 2}, {'M', 9}, {'i', 2}};
    // All ten figures get the same width, so the cap is the same whichever figure is asked for: 5
    // + 1 + 1 = 7.
    for (unsigned char c = '0'; c <= '9'; ++c) breiten.push_back({c, 5});
    Font_Holder h(make_font(breiten));
    h.f->spacing = 1;
    // 'M' shows both limits: its own advance of 9 + 1 = 10 lifts the cap of 7, yet a pitch of 9 is
    // still not exceeded. A result of 0 means no cell, so the character keeps its proportional
    // advance; the stop gets that at any pitch, and every character does at pitch 0.
    const struct {
        int pitch;
        unsigned char c;
        int zelle;
    } faelle[] = {
        {12, '7', 7}, {12, ' ', 7}, {12, 'i', 7}, {12, 'M', 10}, {9, 'M', 9}, {7, '7', 7},
        {6, '7', 6},  {4, '7', 4},  {12, '.', 0}, {0, '7', 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.pitch) + " '" + static_cast<char>(f.c) + "'");
        EXPECT_EQ(Font_Zelle(h.f, f.pitch, f.c), f.zelle);
    }
    // A font without figures keeps the cell it is given.
    Font_Holder ohne(make_font({{'A', 3}}));
    EXPECT_EQ(Font_Zelle(ohne.f, 12, 'A'), 12);

    // "M7 1" in cells of 12: M centred in its own 10, the figures and the blank (inked in
    // this fixture, 2 wide) in 7.
    h.f->fixed_pitch = 12;
    h.f->colour = RED;
    Target t(60);
    int x = 0;
    EXPECT_EQ(Font_Glyphen_Zeichnen(t.rp, h.f, "M7 1", &x, 0), 4);
    EXPECT_EQ(x, 10 + 7 + 7 + 7);
    // Ink starts at cell start + cell/2 - width/2, each half rounded down. M: 0 + 5 - 4 = 1. The
    // 7: 10 + 3 - 2 = 11. The blank: 17 + 3 - 1 = 19. The 1: 24 + 3 - 2 = 25.
    EXPECT_EQ(t.columns(3, RED), join({span(1, 9), span(11, 15), span(19, 20), span(25, 29)}));
}

TEST(Font, BoldDrawsTwiceOnePixelApartAndAdvancesOneMore)
{
    Font_Holder h(make_font({{'A', 6}, {'B', 2}}));
    h.f->spacing = 1;
    h.f->bold = 1;
    h.f->colour = RED;
    Target t;
    int x = 0;
    Font_Glyphen_Zeichnen(t.rp, h.f, "A", &x, 0);
    // Width 6, spacing 1 and one more for bold make 8. The two passes ink columns 0 to 5 and 1 to
    // 6, together 0 to 6.
    EXPECT_EQ(x, 8);
    EXPECT_EQ(t.columns(3, RED), span(0, 6));

    h.f->bold = 0;
    x = 0;
    Font_Glyphen_Zeichnen(t.rp, h.f, "AB", &x, 0);
    EXPECT_EQ(x, 7 + 3);
}

TEST(Font, ARunAboveOrBelowTheTargetDrawsNothingButMovesThePen)
{
    // Glyphs inked in every row: a run that reaches the target by one row shows that row.
    Font_Holder h(make_font({{'A', 6}, {'B', 2}}));
    // Fills the whole strip. With the fixture's blank top row, a run that reaches the target by
    // that row alone would look the same as one that misses it.
    Blit_Fill(h.f->glyphs, 0, 0, -1, -1, 0x1234, nullptr);
    h.f->spacing = 1;
    h.f->colour = RED;
    for (int fett : {0, 1}) {
        h.f->bold = fett;
        // The reference target is 8 high, one row per glyph row, so its row n shows glyph row n
        // for the comparisons below.
        Target ganz(40, 8);
        int x = 3;
        Font_Glyphen_Zeichnen(ganz.rp, h.f, "AB", &x, 0);
        // The pen position after a fully visible run. Clipped and invisible runs must end here
        // too, or text after them would shift.
        const int ende = x;
        // The glyph row each y shows in the target's row 0 or 9 (-1: none reaches it).
        const struct {
            // A glyph row lands on target row y + row. At y = -7 the last row, 7, lands on 0; at y
            // = 9 row 0 lands on 9, the last of the target's 10 rows. One step further on either
            // side nothing is left.
            int y, zeile, glyphzeile;
        } faelle[] = {{-1000, -1, -1}, {-8, -1, -1}, {-7, 0, 7}, {9, 9, 0}, {10, -1, -1}, {1000, -1, -1}};
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::to_string(f.y) + (fett ? " bold" : ""));
            Target t;
            x = 3;
            EXPECT_EQ(Font_Glyphen_Zeichnen(t.rp, h.f, "AB", &x, f.y), 2);
            EXPECT_EQ(x, ende);
            if (f.zeile < 0) {
                EXPECT_TRUE(t.empty());
            } else {
                // Without this, two empty sets would compare equal and the next check would prove
                // nothing.
                EXPECT_FALSE(ganz.columns(f.glyphzeile, RED).empty());
                EXPECT_EQ(t.columns(f.zeile, RED), ganz.columns(f.glyphzeile, RED));
            }
        }
    }
}

TEST(Font, CoverageFontsBlendTheColourAndAreNeverBold)
{
    FONT* font = make_font({{'A', 3}}, 6, 8, 255);
    Font_Holder h(font);
    font->coverage = 1;
    font->bold = 1;
    font->spacing = 1;
    font->colour = RED;
    Target t;
    int x = 0;
    EXPECT_EQ(Font_Glyphen_Zeichnen(t.rp, font, "AA", &x, 0), 2);
    // Drawing itself clears the flag in the font. The advance is therefore 3 + 1 = 4 per glyph and
    // not 5, which gives the pen 8 and leaves column 3 blank.
    EXPECT_EQ(font->bold, 0);
    EXPECT_EQ(x, 8);
    EXPECT_EQ(t.columns(2, RED), join({span(0, 2), span(4, 6)}));
}

TEST(Font, GlyphRunsLeaveTheSharedPresetsAsTheyWere)
{
    // Every other caller draws with presets 3 and 4 as the table defines them, whatever
    // colour the last text was drawn in.
    const Blit_Parameter drei = *Blit_Preset[3], vier = *Blit_Preset[4];
    FONT* coverage = make_font({{'A', 3}}, 6, 8, 255);
    Font_Holder c(coverage);
    coverage->coverage = 1;
    coverage->colour = RED;
    Font_Holder p(make_font({{'A', 3}}));
    p.f->colour = 0x07E0;
    Target t;
    int x = 0;
    ASSERT_EQ(Font_Glyphen_Zeichnen(t.rp, coverage, "A", &x, 0), 1);
    // x is not reset, so the second glyph lands to the right of the first and the red columns
    // checked next are not overdrawn.
    ASSERT_EQ(Font_Glyphen_Zeichnen(t.rp, p.f, "A", &x, 0), 1);
    EXPECT_EQ(t.columns(2, RED), span(0, 2));
    EXPECT_FALSE(t.columns(2, 0x07E0).empty());
    EXPECT_EQ(std::memcmp(Blit_Preset[3], &drei, sizeof drei), 0);
    EXPECT_EQ(std::memcmp(Blit_Preset[4], &vier, sizeof vier), 0);
    EXPECT_EQ(Blit_Preset[4]->colour, 1);
}

TEST(Font, KeyedGlyphsKeepTheirColours)
{
    Font_Holder h(make_font({{'A', 2}}, 4, 16, 0x07E0));
    h.f->keyed = 1;
    h.f->colour = RED;
    Target t;
    int x = 5;
    Font_Glyphen_Zeichnen(t.rp, h.f, "A", &x, 1);
    // The strip's own green arrives although the font's colour is red: a keyed font ignores its
    // colour.
    EXPECT_EQ(t.columns(2, 0x07E0), span(5, 6));
    EXPECT_TRUE(t.columns(1, 0x07E0).empty()); // the glyph's transparent top row
}

TEST(Font, ControlCharactersCaretAndHighCodes)
{
    // 0xE4 is a-umlaut in CP1252: its glyph sits at index 0xE4 - 32, not at a negative one.
    Font_Holder h(make_font({{'A', 2}, {0xE4, 3}}));
    h.f->spacing = 1;
    h.f->colour = RED;
    Target t;
    int x = 4;
    // The result counts characters consumed, not glyphs drawn: three control characters count as 3
    // but leave the pen and the target alone.
    EXPECT_EQ(Font_Glyphen_Zeichnen(t.rp, h.f, "\t\n\x01", &x, 0), 3);
    EXPECT_EQ(x, 4);
    EXPECT_TRUE(t.empty());

    // The run stops before '^', which starts a markup code, so the A after it is not drawn. The
    // pen moves 2 + 1 for A and 3 + 1 for the umlaut.
    EXPECT_EQ(Font_Glyphen_Zeichnen(t.rp, h.f, "A\xE4^cA", &x, 0), 2);
    EXPECT_EQ(x, 4 + 3 + 4);
    EXPECT_EQ(t.columns(2, RED), join({span(4, 5), span(7, 9)}));

    x = 0;
    EXPECT_EQ(Font_Glyphen_Zeichnen(t.rp, h.f, "", &x, 0), 0);
    EXPECT_EQ(Font_Glyphen_Zeichnen(nullptr, h.f, "A", &x, 0), 0);
    EXPECT_EQ(Font_Glyphen_Zeichnen(t.rp, nullptr, "A", &x, 0), 0);
    EXPECT_EQ(x, 0);
}

TEST(Font, WidthsInkExtentAndExtraAdvance)
{
    Font_Holder h(make_font({{'A', 5}}, 8));
    h.f->spacing = 2;
    EXPECT_EQ(Font_Zeichen_Breite(h.f, 'A'), 7);
    EXPECT_EQ(Font_Zeichen_Breite(h.f, 10), 0);
    EXPECT_EQ(Font_Zeichen_Breite(nullptr, 'A'), 0);
    int top = 99;
    // For a glyph with ink the extent is last ink row - first ink row + 6, here 11, and top is the
    // first ink row negated.
    EXPECT_EQ(Font_Zeichen_Ausdehnung(h.f, 'A', &top), 6 - 1 + 6); // ink rows 1..6
    EXPECT_EQ(top, -1);
    EXPECT_EQ(Font_Zeichen_Ausdehnung(h.f, 'B', &top), 6); // no ink
    EXPECT_EQ(top, -2);

    h.f->extra_table = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(FONT_EXTRA_GROESSE, nullptr, 0));
    // The table is indexed like the widths, by code - 32, and adds to the advance: 5 + 2 + 3 = 10,
    // for measuring and drawing alike.
    h.f->extra_table['A' - 32] = 3;
    EXPECT_EQ(Font_Zeichen_Breite(h.f, 'A'), 10);
    Target t;
    int x = 0;
    Font_Glyphen_Zeichnen(t.rp, h.f, "AA", &x, 0);
    EXPECT_EQ(x, 20);
}

TEST(Font, StoredFormRoundTripsWithAndWithoutTheExtraTable)
{
    Res_Temp_Dir tmp;
    for (bool with_table : {false, true}) {
        SCOPED_TRACE(with_table);
        Font_Holder h(make_font({{'A', 5}, {'z', 4}}, 7));
        h.f->spacing = 1;
        h.f->palette[3] = 63;
        if (with_table) {
            h.f->extra_table = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(FONT_EXTRA_GROESSE, nullptr, 0));
            h.f->extra_table['z' - 32] = 2;
        }
        const int size = Font_Groesse(h.f);
        // The stored form is 4 bytes, a fixed block of 3124, the extra table if there is one, then
        // the glyph strip.
        EXPECT_EQ(size, 4 + 3124 + (with_table ? 65536 : 0) + Rastport_Groesse(h.f->glyphs));
        std::vector<uint8_t> mem(size);
        ASSERT_EQ(Font_Schreiben_Speicher(h.f, mem.data(), mem.size()), static_cast<size_t>(size));
        // One byte too few must yield 0, not a partly written font.
        EXPECT_EQ(Font_Schreiben_Speicher(h.f, mem.data(), mem.size() - 1), 0u);

        const std::string name = tmp.path("f.fnt");
        int file = W32_File_Create(name.c_str());
        ASSERT_GE(file, 0);
        EXPECT_EQ(Font_Schreiben(file, h.f), 1);
        W32_File_Close(file);
        EXPECT_EQ(read_bytes(name), mem);

        file = W32_File_Open_Read(name.c_str());
        Font_Holder back(Font_Lesen(file));
        W32_File_Close(file);
        ASSERT_NE(back.f, nullptr);
        size_t used = 0;
        Font_Holder back2(Font_Lesen_Speicher(mem.data(), mem.size(), &used));
        ASSERT_NE(back2.f, nullptr);
        EXPECT_EQ(used, mem.size());
        for (FONT* f : {back.f, back2.f}) {
            EXPECT_EQ(f->width['A' - 32], 5);
            EXPECT_EQ(f->x_offset['z' - 32], 5);
            EXPECT_EQ(f->palette[3], 63);
            EXPECT_EQ(Font_Zeichen_Breite(f, 'z'), 1 + 4 + (with_table ? 2 : 0));
            EXPECT_EQ(f->extra_table != nullptr, with_table);
            ASSERT_NE(f->glyphs, nullptr);
            // Column 8 is the last of the strip: A fills 0 to 4 and z fills 5 to 8. A strip
            // shifted or cut short would show up here.
            EXPECT_EQ(pixel16(f->glyphs, 8, 3), pixel16(h.f->glyphs, 8, 3));
        }
        // Every cut of the stored form is refused.
        for (size_t cut : {size_t{3}, size_t{100}, size_t{3128 + 10}, mem.size() - 1})
            EXPECT_EQ(Font_Lesen_Speicher(mem.data(), cut, nullptr), nullptr) << cut;
    }
    // Glyphs outside their strip, or a spacing beyond any line, mark a damaged font.
    struct Damage {
        const char* what;
        void (*apply)(FONT*);
    };
    // The strip is 9 columns wide, so z at offset 5 with width 5 would read up to column 9, one
    // past the end. Two advances with a spacing of 0x40000000 already exceed a 32-bit int.
    const Damage damages[] = {
        {"glyph past the strip", [](FONT* f) { f->width['z' - 32] = 5; }},
        {"negative offset", [](FONT* f) { f->x_offset['A' - 32] = -1; }},
        {"huge width", [](FONT* f) { f->width['A' - 32] = 0x7FFFFFFF; }},
        {"huge spacing", [](FONT* f) { f->spacing = 0x40000000; }},
    };
    for (const Damage& d : damages) {
        Font_Holder h(make_font({{'A', 5}, {'z', 4}}, 7));
        d.apply(h.f);
        std::vector<uint8_t> mem(Font_Groesse(h.f));
        // The writer stores the damaged values as they are, so the refusal that follows comes from
        // the reader.
        ASSERT_GT(Font_Schreiben_Speicher(h.f, mem.data(), mem.size()), 0u);
        EXPECT_EQ(Font_Lesen_Speicher(mem.data(), mem.size(), nullptr), nullptr) << d.what;
    }
    const std::vector<uint8_t> other = {'N', 'O', 'P', 'E', 0, 0, 0, 0};
    EXPECT_EQ(Font_Lesen_Speicher(other.data(), other.size(), nullptr), nullptr);
    EXPECT_EQ(Font_Groesse(nullptr), 0);
    EXPECT_EQ(Font_Schreiben(1, nullptr), 0);
}

TEST(Font, ResourceLoaderBringsPaletteStripsToTheDisplayDepth)
{
    Res_Temp_Dir tmp;
    Resf_Schreiber w;
    Font_Holder pal(make_font({{'A', 2}}, 3, 8, 5));
    // Palette levels run to 63. Index 5 becomes full red and blue without green, which in 5-6-5 is
    // 31 << 11 | 31 = 0xF81F.
    pal.f->palette[5 * 3 + 0] = 63;
    pal.f->palette[5 * 3 + 1] = 0;
    pal.f->palette[5 * 3 + 2] = 63;
    ASSERT_EQ(Resf_Schreiber_Font(&w, pal.f), 0);
    // The same font is stored twice, and only the flag differs. The first entry must keep the
    // state it had when it was added, as the depth checks below show.
    pal.f->coverage = 1;
    ASSERT_EQ(Resf_Schreiber_Font(&w, pal.f), 1);
    const std::string name = tmp.path("fonts.res");
    ASSERT_EQ(Resf_Schreiber_Speichern(&w, name.c_str()), 1);
    const int slot = Resf_Oeffnen(name.c_str(), 0);
    ASSERT_GE(slot, 0);
    Font_Holder a(static_cast<FONT*>(Resf_Laden(slot, 0, 16, nullptr)));
    Font_Holder b(static_cast<FONT*>(Resf_Laden(slot, 1, 16, nullptr)));
    // Closed before the fonts are looked at: loaded fonts must not depend on the open resource
    // file.
    Resf_Schliessen(slot);
    ASSERT_NE(a.f, nullptr);
    ASSERT_NE(b.f, nullptr);
    EXPECT_EQ(a.f->glyphs->bitmap->depth, 16);
    EXPECT_EQ(pixel16(a.f->glyphs, 1, 1), 0xF81F);
    EXPECT_EQ(b.f->glyphs->bitmap->depth, 8); // coverage stays coverage
}

TEST(Font, TheTableLoadsAllOrNothing)
{
    Res_Temp_Dir tmp;
    // Writes three entries and returns the open slot. The fonts' 'A' widths are 2, 3 and 4, so a
    // width tells which entry was loaded; the broken file has a picture in place of entry 1.
    auto build = [&](const std::string& name, bool broken) {
        Resf_Schreiber w;
        for (int i = 0; i < 3; ++i) {
            if (broken && i == 1) {
                Rastport* rp = make_pattern(2, 2, 16, [](int, int) { return 1; });
                Resf_Schreiber_Rastport(&w, rp);
                Rastport_Befreien(rp);
                continue;
            }
            Font_Holder h(make_font({{'A', 2 + i}}));
            Resf_Schreiber_Font(&w, h.f);
        }
        // EXPECT, because ASSERT returns without a value and cannot be used in a lambda that
        // returns the slot.
        EXPECT_EQ(Resf_Schreiber_Speichern(&w, tmp.path(name).c_str()), 1);
        return Resf_Oeffnen(tmp.path(name).c_str(), 0);
    };
    const int bad = build("bad.res", true);
    ASSERT_GE(bad, 0);
    int before = 0;
    // Taken after the file is open, so the difference covers the failed load alone.
    W32_Memory_H_Statistik(&before, nullptr);
    EXPECT_EQ(Font_Alle_Laden(bad, 0, 3), 0);
    int after = 0;
    W32_Memory_H_Statistik(&after, nullptr);
    EXPECT_EQ(after, before); // the font loaded before the failure was freed
    EXPECT_EQ(Font_Anzahl_Geladen(), 0);
    EXPECT_EQ(Util_Get_Font(0), nullptr);
    Resf_Schliessen(bad);

    const int good = build("good.res", false);
    ASSERT_GE(good, 0);
    EXPECT_EQ(Font_Alle_Laden(good, 0, 0), 0);
    EXPECT_EQ(Font_Alle_Laden(good, 0, 3), 1);
    // The invalid slot proves that a second call on a full table returns success without reading
    // anything.
    EXPECT_EQ(Font_Alle_Laden(-1, 0, 3), 1); // runs once
    ASSERT_NE(Util_Get_Font(2), nullptr);
    EXPECT_EQ(Util_Get_Font(2)->width['A' - 32], 4);
    EXPECT_EQ(Util_Get_Font(3), nullptr);
    EXPECT_EQ(Util_Get_Font(-1), nullptr);
    Font_Alle_Befreien();
    EXPECT_EQ(Util_Get_Font(0), nullptr);
    // Releasing the table allows a new load. Table index 0 now holds entry 1 of the file, whose
    // 'A' is 3 wide: the index counts from the first entry loaded.
    EXPECT_EQ(Font_Alle_Laden(good, 1, 2), 1);
    EXPECT_EQ(Util_Get_Font(0)->width['A' - 32], 3);
    Font_Alle_Befreien();
    Resf_Schliessen(good);
}

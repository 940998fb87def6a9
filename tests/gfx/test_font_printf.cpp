#include "text_fixture.h"

#include "gfx/font_printf.h"
#include "gfx/font_printf_test.h"
#include "gfx/font.h"
#include "gfx/rastport.h"
#include "platform/util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr uint16_t START = 0x1111; // the font's colour before each call
constexpr int X0 = 10, BASE = 10;  // glyph tops at 4: ink rows 5..10
constexpr int ROW = 7;

struct Markup_Fall {
    const char* text;
    std::vector<Lauf> row; // runs on ROW after drawing at (X0, BASE)
};

} // namespace

TEST(FontPrintf, CodesColourPlaceAndWeightTheGlyphs)
{
    const Markup_Fall faelle[] = {
        {"^c31000A^c00000B", {{10, 12, 31000}, {14, 16, START}}},
        {"^c00000B", {{10, 12, 1}}},
        {"^ic12345A^c23456B^yxxxxC", {{10, 12, 12345}, {14, 16, 12345}, {18, 20, 23456}}},
        {"^qX", {{10, 12, START}, {14, 16, START}}},
        {"^^tl0100X", {{110, 112, START}}},
        {"^bX", {{10, 12, START}}},
        {"^bbA^beA", {{10, 13, START}, {15, 17, START}}},
        {"A^ta0020B", {{10, 12, START}, {34, 36, START}}},
        {"^tz0050AB", {{56, 58, START}, {60, 62, START}}},
        // Digits 7 wide centred in cells of 9: the last cell ends at the stop.
        {"^tr0100^fb0009123", {{84, 90, START}, {93, 99, START}, {102, 108, START}}},
        // A wider cell shrinks to the figures' advance plus one: the same places.
        {"^tr0100^fb0012123", {{84, 90, START}, {93, 99, START}, {102, 108, START}}},
        // The colour code after the stop adds nothing to the width that is aligned.
        {"^tr0100^c12345AB", {{102, 104, 12345}, {106, 108, 12345}}},
        {"^tqA", {{10, 12, START}, {14, 16, START}}},
        {"^iA", {{10, 12, START}}},
        {"^sA^p0005B^hbC^heD^uxE", {{10, 12, START}, {14, 16, START}, {18, 20, START}, {22, 24, START}, {26, 28, START}}},
        // Codes cut off by the end of the text end it there.
        {"A^c12", {{10, 12, START}}},
        {"A^tl00", {{10, 12, START}}},
        {"A^ic1", {{10, 12, START}}},
        {"A^x00", {{10, 12, START}}},
        {"A^g", {{10, 12, START}}},
        {"A^", {{10, 12, START}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        Font_Guard font(standard_font());
        font.f->colour = START;
        Rp_Guard t(text_target(160, 40));
        Font_Markup_Ausgabe(t.rp, font.f, START, f.text, X0, BASE);
        EXPECT_EQ(runs(t.rp, ROW), f.row);
        EXPECT_EQ(runs(t.rp, 4), std::vector<Lauf>{}); // nothing above the line's ink
    }
}

TEST(FontPrintf, NewLinesGoTenPixelsOrTheGivenDistanceDown)
{
    Font_Guard font(standard_font(12)); // a tall font still steps 10 on "^l"
    font.f->colour = START;
    Rp_Guard t(text_target(60, 60));
    Font_Markup_Ausgabe(t.rp, font.f, START, "AB^lC^z0025D", 20, 12);
    // Glyph tops at 12 - 10 = 2, ink rows 3..12; then 13..22; then 38..47.
    std::vector<int> erwartet;
    for (int y = 3; y <= 22; ++y) erwartet.push_back(y);
    for (int y = 38; y <= 47; ++y) erwartet.push_back(y);
    EXPECT_EQ(ink_rows(t.rp), erwartet);
    const uint16_t c = START;
    font.f->colour = c;
    EXPECT_EQ(runs(t.rp, 5), (std::vector<Lauf>{{20, 22, c}, {24, 26, c}}));
    EXPECT_EQ(runs(t.rp, 15), (std::vector<Lauf>{{20, 22, c}}));
    EXPECT_EQ(runs(t.rp, 40), (std::vector<Lauf>{{20, 22, c}}));
}

TEST(FontPrintf, BoldAndPitchStayOnTheFontColourDoesToo)
{
    Font_Guard font(standard_font());
    Rp_Guard t(text_target(80, 20));
    Font_Markup_Ausgabe(t.rp, font.f, START, "^bb^fb0009^c00777A", 0, 10);
    EXPECT_EQ(font.f->bold, 1);
    EXPECT_EQ(font.f->fixed_pitch, 9);
    EXPECT_EQ(font.f->colour, 777u);
}

TEST(FontPrintf, MeasuresFollowTheDrawing)
{
    struct Fall {
        const char* text;
        int breite, bis_tab;
    };
    // Letters advance 4, digits 8, bold one more; cells of 9 in fixed pitch.
    const Fall faelle[] = {
        {"AB^lC", 8, 8},
        {"C^lAB", 8, 4},
        {"AB^z0010CDE", 8, 8},
        {"ABC^lA^z0010", 12, 12},
        {"12^p0005", 11, 16},
        {"^bbAB^be", 10, 10},
        {"^ic12345A", 4, 4},
        {"^bXA", 8, 8},
        {"^sA^hxB", 12, 12},
        {"^tl0050A", 54, 0},
        {"A^tr0050AB", 50, 4},
        {"^fb0009123", 27, 27},
        {"^fb00091.2", 9 + 2 + 9, 20},
        {"^fb0012123", 27, 27},
        {"^fb0012A 1", 27, 27},
        {"^c12345AB^tl0010C", 14, 8},
        {"A^c12", 4, 4},
        {"A^fb00", 4, 4},
        {"A^", 4, 4},
        {"^yxxxxA", 4, 4},
        {"^gll0012B", 11 + 2 + 4 + 4, 11 + 2 + 4}, // crest: ink of "A" 6 rows -> 11, plus space
        {"", 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        Font_Guard font(standard_font());
        EXPECT_EQ(Font_Text_Breite(font.f, f.text), f.breite);
        font.f->bold = 0;
        EXPECT_EQ(Font_Text_Breite_Bis_Tab(font.f, f.text), f.bis_tab);
        EXPECT_EQ(font.f->fixed_pitch, 0); // the measures leave the pitch as it was
    }
    EXPECT_EQ(Font_Text_Breite(nullptr, "A"), 0);
    EXPECT_EQ(Font_Text_Breite_Bis_Tab(nullptr, "A"), 0);
}

TEST(FontPrintf, RightAlignedTextEndsAtItsStopWhateverItsCodes)
{
    for (const char* folge : {"AB", "^c00999AB", "^bbAB^be", "^fb0009AB", "^sAB", "^hbAB", "^ic00999AB"}) {
        SCOPED_TRACE(folge);
        Font_Guard font(standard_font());
        font.f->colour = START;
        Rp_Guard t(text_target(120, 20));
        Font_Markup_Ausgabe(t.rp, font.f, START, (std::string("^tr0080") + folge).c_str(), 10, 10);
        const auto r = runs(t.rp, ROW);
        ASSERT_FALSE(r.empty());
        // The last glyph's advance ends at the stop: its ink ends one spacing (plus the
        // bold pixel's own column) before start + 80, or in the middle of its cell.
        const int ende = std::get<1>(r.back());
        EXPECT_GE(ende, 10 + 80 - 4);
        EXPECT_LT(ende, 10 + 80);
    }
}

TEST(FontPrintf, NumberReaders)
{
    EXPECT_EQ(Font_Zahl4_Lesen("0123x"), 123);
    EXPECT_EQ(Font_Zahl5_Lesen("31000"), 31000);
    EXPECT_EQ(Font_Zahl5_Lesen("12"), 12); // stops at the end of the text
    EXPECT_EQ(Font_Hex_Lesen("0000beef", 8), 0xbeefu);
    EXPECT_EQ(Font_Hex_Lesen("0000BEEF", 8), 0u); // only lowercase digits count
    EXPECT_EQ(Font_Hex_Lesen("1a", 8), 0x1au);
}

TEST(FontPrintf, RefusesWhatItCannotDraw)
{
    Font_Guard font(standard_font());
    Rp_Guard t(text_target(40, 20));
    EXPECT_EQ(Font_Printf(nullptr, font.f, "A", 0, 10), 0);
    EXPECT_EQ(Font_Printf(t.rp, nullptr, "A", 0, 10), 0);
    EXPECT_EQ(Font_Printf(t.rp, font.f, nullptr, 0, 10), 0);
    const char* leer = "";
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wformat-security"  // an empty text as the format, on purpose
#endif
    EXPECT_EQ(Font_Printf(t.rp, font.f, leer, 0, 10), 0);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    EXPECT_EQ(Font_Printf_Ohne_Ausgabe(t.rp, font.f, "A", 0, 10), 1);
    EXPECT_TRUE(ink_rows(t.rp).empty());

    // An 8-bit strip on a 16-bit target: only a coverage font may do that.
    Font_Guard acht(text_font({{'A', 3}}, 8, 1, -1, 8));
    acht.f->colour = 0xF800;
    EXPECT_EQ(Font_Printf(t.rp, acht.f, "A", 0, 10), 0);
    EXPECT_TRUE(ink_rows(t.rp).empty());
    acht.f->coverage = 1;
    EXPECT_EQ(Font_Printf(t.rp, acht.f, "A", 0, 10), 1);
    EXPECT_EQ(runs(t.rp, 6), (std::vector<Lauf>{{0, 2, 0xF800}}));
}

TEST(FontPrintf, OutsideTextIsNeverAFormatAndLongTextsAreCut)
{
    Font_Guard font(standard_font());
    font.f->colour = START;
    Rp_Guard t(text_target(80, 20));
    // A name with "%" prints as it stands.
    EXPECT_EQ(Font_Printf(t.rp, font.f, "%s", 10, 10, "A%sB"), 1);
    // A 3 wide, % 4 wide at 14, s 3 wide at 19, B at 23.
    EXPECT_EQ(runs(t.rp, ROW), (std::vector<Lauf>{{10, 12, START}, {14, 17, START}, {19, 21, START}, {23, 25, START}}));

    // Far more than the print buffer holds: drawn up to the buffer's end, nothing beyond.
    std::string lang(5000, 'A');
    lang += "^c00777";
    EXPECT_EQ(Font_Printf(t.rp, font.f, "%s%s", 0, 10, lang.c_str(), lang.c_str()), 1);
    EXPECT_EQ(font.f->colour, START); // the colour code lies past the cut
}

TEST(FontPrintf, NamesFromOutsideLoseTheirCodes)
{
    char name[] = "^c31000Kai^^tl0100^x";
    EXPECT_STREQ(Font_Codes_Entfernen(name), "c31000Kaitl0100x");
    EXPECT_EQ(Font_Codes_Entfernen(nullptr), nullptr);
    Font_Guard font(standard_font());
    font.f->colour = START;
    Rp_Guard t(text_target(120, 20));
    Font_Printf(t.rp, font.f, "%s", 10, 10, name);
    const auto r = runs(t.rp, ROW);
    ASSERT_EQ(r.size(), 16u); // every letter and digit drawn as text, in the font's colour
    for (const auto& l : r) EXPECT_EQ(std::get<2>(l), START);
}

TEST(FontPrintf, FontSwitchOnlyThroughAHandle)
{
    Font_Guard klein(standard_font(8));
    Font_Guard gross(standard_font(14)); // ascent 12
    klein.f->colour = START;
    gross.f->colour = 0;
    const uint32_t h = Font_Handle_Font_Anmelden(gross.f);
    ASSERT_NE(h, 0u);
    char text[64];
    std::snprintf(text, sizeof text, "A^xzz%08xB", h);
    Rp_Guard t(text_target(60, 40));
    Font_Markup_Ausgabe(t.rp, klein.f, 0x2222, text, 10, 20);
    // The baseline stays at 20: the small A inks rows 15..20, the big B rows 9..20,
    // in the base colour.
    EXPECT_EQ(runs(t.rp, 10), (std::vector<Lauf>{{14, 16, 0x2222}}));
    EXPECT_EQ(runs(t.rp, 16), (std::vector<Lauf>{{10, 12, START}, {14, 16, 0x2222}}));
    EXPECT_EQ(Font_Text_Breite(klein.f, text), 8);

    // The font's address, or any number not handed out, is refused: the rest of the
    // text stays in the font in use.
    Font_Handle_Abmelden(h);
    EXPECT_EQ(Font_Handle_Font(h), nullptr);
    std::snprintf(text, sizeof text, "A^xzz%08xB",
                  static_cast<unsigned>(reinterpret_cast<uintptr_t>(gross.f) & 0xFFFFFFFFu));
    Rp_Guard u(text_target(60, 40));
    Font_Markup_Ausgabe(u.rp, klein.f, 0x2222, text, 10, 20);
    EXPECT_EQ(runs(u.rp, 10), std::vector<Lauf>{});
    EXPECT_EQ(runs(u.rp, 16), (std::vector<Lauf>{{10, 12, START}, {14, 16, START}}));
}

TEST(FontPrintf, InlinePictureByHandleIsFreedOnlyWhenRegistered)
{
    Font_Guard font(standard_font());
    font.f->colour = START;
    Rastport* bild = text_target(5, 3);
    for (int i = 0; i < 15; ++i) static_cast<uint16_t*>(bild->bitmap->pixels)[i] = 0x0F0F;
    const uint32_t h = Font_Handle_Bild_Anmelden(bild);
    char text[64];
    std::snprintf(text, sizeof text, "A^gnlzz%08xB", h);
    Rp_Guard t(text_target(60, 30));
    EXPECT_EQ(Font_Text_Breite(font.f, text), 4 + 5 + 2 + 2 + 4);
    Font_Markup_Ausgabe(t.rp, font.f, START, text, 10, 10);
    // "A"'s ink starts on row 1 of the strip: T = -1, the picture at line top + 0.
    EXPECT_EQ(runs(t.rp, 4), (std::vector<Lauf>{{14, 18, 0x0F0F}}));
    EXPECT_EQ(runs(t.rp, 6), (std::vector<Lauf>{{10, 12, START}, {14, 18, 0x0F0F}, {21, 23, START}}));
    // Keep flag "l": the picture was freed and its handle is gone; drawing the same
    // text again neither frees nor draws anything.
    EXPECT_EQ(Font_Handle_Bild(h), nullptr);
    Rp_Guard u(text_target(60, 30));
    Font_Markup_Ausgabe(u.rp, font.f, START, text, 10, 10);
    EXPECT_EQ(runs(u.rp, 7), (std::vector<Lauf>{{10, 12, START}, {14, 16, START}}));

    // A handle of 0 draws nothing.
    Rp_Guard v(text_target(60, 30));
    Font_Markup_Ausgabe(v.rp, font.f, START, "A^gnlzz00000000B", 10, 10);
    EXPECT_EQ(runs(v.rp, 7), (std::vector<Lauf>{{10, 12, START}, {14, 16, START}}));
}

TEST(FontPrintf, InlineCrestMovesThePenByItsBoxAndASpace)
{
    Font_Guard font(standard_font());
    font.f->colour = START;
    Rp_Guard t(text_target(60, 30));
    Font_Markup_Ausgabe(t.rp, font.f, START, "A^gll0012B", 10, 10);
    // Ink of "A" over 6 rows: a box of 11, then the space of 2.
    EXPECT_EQ(std::get<0>(runs(t.rp, ROW).back()), 14 + 11 + 2);
}

TEST(FontPrintf, CutTextShortensFromTheEndToTheWidth)
{
    Font_Tabelle_Guard fonts(3);
    ASSERT_TRUE(fonts.ok);
    Util_Get_Font(2)->colour = START;
    // Letters advance 4: "ABCDE" is 20 wide.
    char text[16] = "ABCDE";
    EXPECT_EQ(Util_Cut_Text(text, nullptr, 0, 2, 13), 12);
    EXPECT_STREQ(text, "ABC");
    EXPECT_EQ(Util_Cut_Text(text, nullptr, 0, 2, 12), 12);
    EXPECT_STREQ(text, "ABC");

    char kurz[4];
    char name[] = "^c00099ABCDEFG";
    EXPECT_EQ(Util_Cut_Text(name, kurz, sizeof kurz, 2, 100), 0); // "^c0" is all that fits: no glyph
    EXPECT_STREQ(kurz, "^c0");
    EXPECT_STREQ(name, "^c00099ABCDEFG");
    char lang[32];
    EXPECT_EQ(Util_Cut_Text(name, lang, sizeof lang, 2, 9), 8);
    EXPECT_STREQ(lang, "^c00099AB");

    char leer[8] = "ABC";
    EXPECT_EQ(Util_Cut_Text(leer, nullptr, 0, 2, -5), 0);
    EXPECT_STREQ(leer, "");
    char ohne_font[8] = "ABC";
    EXPECT_EQ(Util_Cut_Text(ohne_font, nullptr, 0, 7, 1), 0); // font 7 not loaded
}

TEST(FontPrintf, AFittedNameIsWholeOrEndsInDots)
{
    Font_Tabelle_Guard fonts(3);
    ASSERT_TRUE(fonts.ok);
    FONT* f = Util_Get_Font(2);
    const int punkte = Font_Text_Breite(f, "...");
    // Letters advance 4: "ABCDE" is 20 wide.
    struct Fall {
        const char* text;
        int breite;
        const char* erwartet;
    } faelle[] = {
        {"ABCDE", 20, "ABCDE"},                          // fits: unchanged
        {"ABCDE", 8 + punkte, "AB..."},                  // two letters and the dots
        {"AB CDE", 12 + punkte, "AB..."},                // no blank before the dots
        {"^ubABCDE^ue", 8 + punkte, "^ubAB...^ue"},      // the club at the computer stays underlined
        {"ABCDE", punkte - 1, ""},                       // not even the dots fit
    };
    for (const Fall& c : faelle) {
        char aus[32];
        const int w = Util_Text_Einpassen(c.text, aus, sizeof aus, 2, c.breite);
        EXPECT_STREQ(aus, c.erwartet) << c.text << " in " << c.breite;
        EXPECT_EQ(w, Font_Text_Breite(f, aus)) << c.text;
        EXPECT_LE(w, c.breite) << c.text;
    }
}

// The colour printer draws what the printf form with its colour code draws, pixel for
// pixel and with the font's colour left the same, whatever codes the text holds: codes
// that bring the colour back or fix it, a colour of more than five digits, and texts
// that the print buffer cuts right at or inside a code.
TEST(FontPrintf, ColourPrinterDrawsWhatThePrintfFormDraws)
{
    const std::string voll(1016, 'A'), zu_lang = std::string(1010, 'A') + "^c00777B";
    struct Fall {
        int farbe;
        std::string text;
    };
    const Fall faelle[] = {
        {31000, "AB"},        {0, "AB"},          {1, "A^c00000B"},      {65535, "A^c00000B^c00000C"},
        {12345, "^ic00077A^c00033B^yC"}, {23456, "^c00000A^c00044B^y"}, {100000, "AB"}, {7, ""},
        {321, voll + "^c00777"}, {321, voll + "B"}, {321, zu_lang}, {4444, "A^c12"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.farbe) + " " + f.text.substr(0, 24) + " (" + std::to_string(f.text.size()) + ")");
        Font_Guard a(standard_font()), b(standard_font());
        a.f->colour = b.f->colour = START;
        Rp_Guard ta(text_target(160, 30)), tb(text_target(160, 30));
        EXPECT_EQ(Font_Printf_Farbig(ta.rp, a.f, f.farbe, f.text.c_str(), X0, BASE),
                  Font_Printf(tb.rp, b.f, "^c%05d%s", X0, BASE, f.farbe, f.text.c_str()));
        for (int y = 0; y < 30; ++y) EXPECT_EQ(runs(ta.rp, y), runs(tb.rp, y)) << "row " << y;
        EXPECT_EQ(a.f->colour, b.f->colour);
    }
    Font_Guard font(standard_font());
    Rp_Guard t(text_target(20, 20));
    EXPECT_EQ(Font_Printf_Farbig(nullptr, font.f, 1, "A", 0, 10), 0);
    EXPECT_EQ(Font_Printf_Farbig(t.rp, nullptr, 1, "A", 0, 10), 0);
    EXPECT_EQ(Font_Printf_Farbig(t.rp, font.f, 1, nullptr, 0, 10), 0);
}

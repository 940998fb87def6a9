#include "text_fixture.h"

#include "gfx/font.h"
#include "gfx/textblock.h"
#include "gfx/textblock_test.h"
#include "os/os_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint16_t FARBE = 0x7777;

// Every hyphenation point of the word, rightmost first as the search finds them when
// the room shrinks, shown as the word with "-" at each point.
std::string trennen(const char* wort)
{
    char puffer[64];
    std::strncpy(puffer, wort, sizeof puffer - 1);
    puffer[sizeof puffer - 1] = 0;
    std::vector<int> punkte;
    int max = 1000000;
    int k = -1;
    while (Textblock_Trennstelle_Suchen(puffer, max, 0, &k)) {
        punkte.push_back(k);
        max = Textblock_Breite(puffer, k + 1); // the next search must find a shorter first part
    }
    std::string out;
    for (int i = 0; puffer[i]; ++i) {
        out += puffer[i];
        for (int p : punkte)
            if (p == i) out += '-';
    }
    return out;
}

// First ink row of each drawn line (lines are apart by more than one row).
std::vector<int> zeilen(const Rastport* rp)
{
    std::vector<int> anfaenge;
    int vorher = -10;
    for (int y : ink_rows(rp)) {
        if (y != vorher + 1) anfaenge.push_back(y);
        vorher = y;
    }
    return anfaenge;
}

struct Block {
    Font_Guard font{standard_font()};
    Rp_Guard t{text_target(120, 80)};
    Block() { font.f->colour = FARBE; }
    int16_t ausgabe(const char* text, int rechts, int flags, int unten = 0, int abstand = -1)
    {
        return Textblock_Ausgabe(t.rp, font.f, text, 0, rechts, 0, unten, FARBE, flags, abstand);
    }
    std::vector<int> starts(int y) const
    {
        std::vector<int> s;
        for (const auto& r : runs(t.rp, y)) s.push_back(std::get<0>(r));
        return s;
    }
};

} // namespace

TEST(Textblock, GermanWordsSplitByTheSyllableRule)
{
    Font_Guard font(standard_font());
    Textblock_Font_Setzen(font.f);
    struct Fall {
        const char* wort;
        const char* getrennt;
    };
    const Fall faelle[] = {
        {"Mannschaft", "Mann-schaft"},           // "sch" stays together
        {"Spieler", "Spie-ler"},                 // the second part never starts with a vowel
        {"Zucker", "Zuk-ker"},                   // "ck" becomes "k-k"
        {"Rücken"_cp, "Rük-ken"_cp},
        {"Torwart", "Tor-wart"},
        {"Meisterschaft", "Mei-ster-schaft"},    // "st" stays together
        {"Schiedsrichter", "Schieds-rich-ter"},  // "ch" stays together
        {"Verteidiger", "Ver-tei-di-ger"},
        {"Strafstoß"_cp, "Straf-stoß"_cp},
        {"Abstoß"_cp, "Ab-stoß"_cp},
        {"Gegenüber"_cp, "Ge-ge-nüber"_cp},      // "üb" stays together
        {"Trainer", "Trai-ner"},
        {"Spiel", "Spiel"},                      // each part needs two letters and a vowel
        {"Glück"_cp, "Glück"_cp},
        {"Tor !", "Tor !"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wort);
        EXPECT_EQ(trennen(f.wort), f.getrennt);
    }
    EXPECT_TRUE(Textblock_Ist_Vokal(0xE4)); // ä
    EXPECT_TRUE(Textblock_Ist_Vokal('y'));
    EXPECT_FALSE(Textblock_Ist_Vokal('Y'));
    EXPECT_FALSE(Textblock_Ist_Vokal(0));
}

TEST(Textblock, WordsWrapJustifyAndTheLastLineStaysLeft)
{
    // Letters advance 4, a space 3. Box width 30: a line may be 26 wide.
    Block b;
    const int16_t y = b.ausgabe("AB CD EF GH", 32, TEXTBLOCK_BLOCKSATZ);
    EXPECT_EQ(zeilen(b.t.rp), (std::vector<int>{1, 8}));
    EXPECT_EQ(y, 6 + 7 + 7);
    // "AB CD" (19) widened to end 3 before the box's width; the last line as it is.
    EXPECT_EQ(b.starts(3), (std::vector<int>{0, 4, 19, 23}));
    EXPECT_EQ(b.starts(10), (std::vector<int>{0, 4, 11, 15}));

    Block c; // without justification
    c.ausgabe("AB CD EF GH", 32, 0);
    EXPECT_EQ(c.starts(3), (std::vector<int>{0, 4, 11, 15}));

    Block d; // a line ended by "^l" is not justified either
    d.ausgabe("AB CD^lEF", 62, TEXTBLOCK_BLOCKSATZ);
    EXPECT_EQ(d.starts(3), (std::vector<int>{0, 4, 11, 15}));
    EXPECT_EQ(d.starts(10), (std::vector<int>{0, 4}));
}

// A justified line's extra room is shared by all its gaps, a pixel more or less each:
// whole spaces put into the first gaps would leave them twice as wide as the rest.
TEST(Textblock, JustifiedGapsDifferByAPixelAtMost)
{
    struct Fall {
        const char* text;
        int rechts, flags;
    } faelle[] = {
        {"AB AB AB AB AB", 50, TEXTBLOCK_BLOCKSATZ},           // 4 pixels over 3 gaps
        {"AB AB AB AB AB AB AB", 78, TEXTBLOCK_BLOCKSATZ},     // 10 over 5
        {"AB AB AB AB AB", 52, 13},                             // centred, justified, hyphenated
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Block b;
        b.ausgabe(f.text, f.rechts, f.flags);
        const std::vector<int> s = b.starts(3);
        ASSERT_GE(s.size(), 6u);
        ASSERT_EQ(s.size() % 2, 0u);
        int kleinste = 1000, groesste = 0;
        for (size_t i = 2; i < s.size(); i += 2) {
            const int luecke = s[i] - (s[i - 1] + 4);  // from the end of a word to the next
            kleinste = std::min(kleinste, luecke);
            groesste = std::max(groesste, luecke);
        }
        EXPECT_LE(groesste - kleinste, 1);
        // The line ends 3 pixels before the box's width (right - 2).
        EXPECT_EQ(s.back() + 4 - s.front(), f.rechts - 2 - 3);
    }
}

TEST(Textblock, CentringAndTheHashThatTurnsItOff)
{
    Block b;
    b.ausgabe("AB", 62, 13);
    EXPECT_EQ(b.starts(3), (std::vector<int>{27, 31})); // 62/2 - 8/2
    Block c;
    c.ausgabe("#AB", 62, 13);
    EXPECT_EQ(c.starts(3), (std::vector<int>{0, 4}));
    EXPECT_EQ(runs(c.t.rp, 3).size(), 2u); // no "#" drawn
}

TEST(Textblock, LongWordsAreHyphenatedOrCut)
{
    Block b;
    b.ausgabe("Mannschaft", 32, TEXTBLOCK_TRENNEN);
    EXPECT_EQ(b.starts(3), (std::vector<int>{0, 4, 8, 12, 16})); // Mann-
    EXPECT_EQ(runs(b.t.rp, 3).back(), (Lauf{16, 17, FARBE}));
    EXPECT_EQ(b.starts(10).size(), 6u); // schaft

    Block c; // no hyphenation: the empty line takes the first 10/2 + 1 letters and "-"
    c.ausgabe("ABCDEFGHIJ", 32, 0);
    EXPECT_EQ(c.starts(3), (std::vector<int>{0, 4, 8, 12, 16, 20, 24}));
    EXPECT_EQ(c.starts(10), (std::vector<int>{0, 4, 8, 12}));

    Block d; // the mark stays with its word on the next line
    d.ausgabe("AB Tor !", 30, 0);
    EXPECT_EQ(d.starts(3), (std::vector<int>{0, 4}));
    EXPECT_EQ(d.starts(10), (std::vector<int>{0, 4, 8, 15}));
}

TEST(Textblock, TheBottomCutsTheLineAndEverythingAfter)
{
    // Ascent 9, strip 12, spacing 33: baselines 523 and 556; 589 + 12 passes 572 + 9.
    Font_Guard font(standard_font(12));
    font.f->ascent = 9;
    font.f->colour = FARBE;
    Rp_Guard t(text_target(40, 600));
    const int16_t y = Textblock_Ausgabe(t.rp, font.f, "AB CD EF GH IJ", 0, 32, 514, 572, FARBE, 0, 33);
    EXPECT_EQ(zeilen(t.rp), (std::vector<int>{515, 548}));
    EXPECT_EQ(y, 589);

    Block b; // bottom 10: the second line (baseline 13) would reach row 21 > 16
    EXPECT_EQ(b.ausgabe("AB CD EF GH", 32, 0, 10), 13);
    EXPECT_EQ(zeilen(b.t.rp), (std::vector<int>{1}));
}

TEST(Textblock, OutsideTextIsDrawnAsItStands)
{
    Block b; // "%" prints as a glyph, a carriage return separates words
    b.ausgabe("50% A\rB", 62, 0);
    EXPECT_EQ(b.starts(3), (std::vector<int>{0, 8, 16, 24, 31}));

    Block c; // two spaces give an empty word: one more space
    c.ausgabe("A  B", 62, 0);
    EXPECT_EQ(c.starts(3), (std::vector<int>{0, 10}));
}

TEST(Textblock, BuffersHoldWhateverTheTextIs)
{
    // A word longer than the word buffer, a line of more words than the table holds,
    // and lines of characters without width: all end, nothing is written past a buffer.
    Font_Guard font(standard_font());
    font.f->colour = FARBE;
    Rp_Guard t(text_target(400, 80));
    std::string lang(1500, 'A');
    EXPECT_GT(Textblock_Ausgabe(t.rp, font.f, lang.c_str(), 0, 3000, 0, 0, FARBE, 12, -1), 6);
    std::string viele;
    for (int i = 0; i < 800; ++i) viele += "~ ";
    EXPECT_GT(Textblock_Ausgabe(t.rp, font.f, viele.c_str(), 0, 30000, 0, 0, FARBE, 4, -1), 6);
    std::string leer(3000, '\x01');
    EXPECT_GT(Textblock_Ausgabe(t.rp, font.f, leer.c_str(), 0, 30000, 0, 0, FARBE, 4, -1), 0);
    // A box narrower than any letter still ends.
    EXPECT_GT(Textblock_Ausgabe(t.rp, font.f, "ABC DEF", 0, 3, 0, 0, FARBE, 12, -1), 6);
}

TEST(Textblock, LinesFlowAroundTheObstacleBesideThem)
{
    // The right side (40 wide from x 60) is wider than the left (30) while the
    // baseline lies within 0..10; the next line has the whole box again.
    Block b;
    Textblock_Hindernis_Setzen(30, 0, 60, 10);
    b.ausgabe("AB CD EF GH IJ KL", 102, 0);
    Textblock_Hindernis_Loeschen();
    EXPECT_EQ(b.starts(3), (std::vector<int>{60, 64, 71, 75, 82, 86}));
    EXPECT_EQ(b.starts(10), (std::vector<int>{0, 4, 11, 15, 22, 26}));
}

#include "text_fixture.h"
#include "../box_capture.h"

#include "gfx/hilfe.h"
#include "gfx/rastport.h"
#include "platform/app.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The menu target is an 800 x 600 picture of our own for each test.
struct Bildschirm {
    Rastport* alt = Screen_Rastport;
    Rp_Guard rp{text_target(800, 600)};
    Font_Tabelle_Guard fonts{HILFE_FONT + 1};
    Bildschirm()
    {
        Screen_Rastport = rp.rp;
        Hilfe_Text_Loeschen();
    }
    ~Bildschirm()
    {
        Hilfe_Text_Loeschen();
        Screen_Rastport = alt;
    }
    void leeren() { std::memset(rp.rp->bitmap->pixels, 0, rp.rp->bitmap->raw_size); }
    // The smallest rectangle holding every drawn pixel: {x0, y0, x1, y1}, or all -1.
    std::vector<int> rahmen() const
    {
        int x0 = 800, y0 = 600, x1 = -1, y1 = -1;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (text_px(rp.rp, x, y)) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        if (x1 < 0) return {-1, -1, -1, -1};
        return {x0, y0, x1, y1};
    }
};

void zeiger(int x, int y)
{
    W32_Win_Frame_Clock.mouse_x = x;
    W32_Win_Frame_Clock.mouse_y = y;
}

} // namespace

TEST(Hilfe, LinesAreCountedByTheirCodes)
{
    EXPECT_EQ(Hilfe_Text_Zeilen(nullptr), 0);
    EXPECT_EQ(Hilfe_Text_Zeilen(""), 0);
    EXPECT_EQ(Hilfe_Text_Zeilen("AB"), 0);
    EXPECT_EQ(Hilfe_Text_Zeilen("A^lB^lC"), 2);
    EXPECT_EQ(Hilfe_Text_Zeilen("^^l^"), 1);
}

TEST(Hilfe, TheBoxShowsFromTheSecondCallNearThePointerAndInsideTheScreen)
{
    Bildschirm s;
    // "AB" in font 9 is 8 wide: the box is 15 x 13.
    struct Fall {
        int zx, zy;
        const char* text;
        std::vector<int> rahmen;
    };
    const Fall faelle[] = {
        {100, 200, "AB", {96, 228, 110, 240}},              // 4 left of and 28 below the pointer
        {100, 570, "AB", {96, 558, 110, 570}},              // near the bottom: above the pointer
        {100, 595, "AB^lCD^lEF", {96, 567, 110, 599}},      // three lines, kept inside the screen
        {795, 100, "AB", {785, 128, 799, 140}},             // kept inside at the right
        {2, 3, "AB", {0, 31, 14, 43}},                      // never left of the screen
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.zx) + "," + std::to_string(f.zy) + " " + f.text);
        Hilfe_Text_Loeschen();
        s.leeren();
        zeiger(f.zx, f.zy);
        Hilfe_Text_Ausgabe(f.text, -1, -1);
        EXPECT_EQ(s.rahmen(), (std::vector<int>{-1, -1, -1, -1})); // the first call only prepares
        Hilfe_Text_Ausgabe(f.text, -1, -1);
        EXPECT_EQ(s.rahmen(), f.rahmen);
    }
}

TEST(Hilfe, TwoMoreLinesMakeTheBoxTwentyHigherAndTheTextIsWhiteOverItsShadow)
{
    Bildschirm s;
    Hilfe_Text_Ausgabe("AB", 300, 100);
    Hilfe_Text_Ausgabe("AB", 300, 100);
    const auto eine = s.rahmen();
    // The box (translucent 0x838D over black) with the text at (304, 117): white ink
    // from row 112 on, its shadow one pixel right and down.
    EXPECT_EQ(text_px(s.rp.rp, 304, 112), 0xFFFF);
    EXPECT_EQ(text_px(s.rp.rp, 307, 113), HILFE_FARBE_SCHATTEN);
    EXPECT_NE(text_px(s.rp.rp, 300, 108), 0);
    EXPECT_NE(text_px(s.rp.rp, 300, 108), HILFE_FARBE_BOX); // blended, not painted
    s.leeren();
    Hilfe_Text_Ausgabe("AB^lCD^lEF", 300, 100);
    const auto drei = s.rahmen();
    EXPECT_EQ(drei[3] - drei[1], eine[3] - eine[1] + 20);
    EXPECT_EQ(drei[0], eine[0]);

    // A "%" in a help text is printed, not read as a conversion.
    s.leeren();
    Hilfe_Text_Ausgabe("%s%n", 300, 100);
    EXPECT_NE(s.rahmen()[0], -1);
}

TEST(Hilfe, TooWideTextsAreReportedAndPlacedLeftOfTheEdge)
{
    Bildschirm s;
    Box_Capture cap;
    const std::string breit(200, 'A'); // 800 wide
    zeiger(400, 300);
    Hilfe_Text_Ausgabe(breit.c_str(), -1, -1);
    EXPECT_TRUE(cap.logged("Hilfe_Text: zu lang!!"));
    Hilfe_Text_Ausgabe(breit.c_str(), -1, -1); // x = 793 - 800: partly left of the screen
    EXPECT_EQ(s.rahmen()[0], 0);
    Hilfe_Text_Ausgabe("", -1, -1);
    Hilfe_Text_Ausgabe(nullptr, -1, -1);
}

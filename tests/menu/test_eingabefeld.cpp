// The text input field driven frame by frame: keys through the window procedure as the
// game receives them, the clock through its hook, the field drawn on a small screen.
#include "gfx/text_fixture.h"
#include "menu/eingabefeld.h"
#include "os/os_clock.h"
#include "os/os_clock_test.h"
#include "os/os_text.h"
#include "os/os_video.h"
#include "platform/app.h"
#include "platform/w32_win.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

uint32_t uhr = 100000;
uint32_t uhr_lesen() { return uhr; }

struct Eingabe : ::testing::Test {
    FONT* font = nullptr;
    Rastport* alter_screen = nullptr;
    // Letters 4 pixels with spacing, digits 8: fields are 200 wide unless a test says otherwise.
    int breite = 200;
    int flags = EINGABE_TEXT;
    int x = 100, y = 50;
    unsigned int* zahl = nullptr;

    void SetUp() override
    {
        Os_Clock_Hook_Setzen(uhr_lesen);
        font = standard_font();
        alter_screen = Screen_Rastport;
        Screen_Rastport = text_target(800, 600);
        IO_Clear_Keys();
        maus(0, 0);
    }
    void TearDown() override
    {
        Eingabefeld_Beenden();
        Rastport_Befreien(Screen_Rastport);
        Screen_Rastport = alter_screen;
        Font_Befreien(font);
        W32_Win_Window_Proc(Os_Event{Os_Event_Type::Mouse_Up, 0, 3, 0, 0});
        App_Mouse_Poll();
        App_Mouse_Buttons();
        IO_Clear_Keys();
        Os_Clock_Hook_Setzen(nullptr);
    }

    static void maus(int mx, int my)
    {
        W32_Win_Window_Proc(Os_Event{Os_Event_Type::Mouse_Move, 0, 0, mx, my});
        W32_Win_Frame_Clock.mouse_x = mx;
        W32_Win_Frame_Clock.mouse_y = my;
    }
    static void taste(int vk, int zeichen = 0, bool shift = false)
    {
        W32_Win_Window_Proc(Os_Event{Os_Event_Type::Key_Down, vk, 0, 0, 0, shift});
        if (zeichen) W32_Win_Window_Proc(Os_Event{Os_Event_Type::Text, zeichen});
        W32_Win_Window_Proc(Os_Event{Os_Event_Type::Key_Up, vk, 0, 0, 0, shift});
    }
    // One frame of the screen that edits the field; the game clears the keys after it.
    int bild(char* puffer, int size, int max_laenge, int schritt_ms = 200)
    {
        uhr += schritt_ms;
        App_Mouse_Poll();
        const int r = Eingabefeld_Bearbeiten(font, puffer, size, max_laenge, flags, x, y, breite, 20, 2, 2, nullptr, 0,
                                             0, zahl, 0xFFFF);
        IO_Clear_Keys();
        return r;
    }
    // Types a text as the window would deliver it, one key per frame.
    void tippen(char* puffer, int size, int max_laenge, const std::string& text)
    {
        for (unsigned char c : text) {
            const bool gross = c >= 'A' && c <= 'Z';
            // Punctuation comes from the OEM keys, never from codes the field treats as keys.
            int vk = 0xBF;
            if (c >= 'a' && c <= 'z') vk = c - 32;
            if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) vk = c;
            taste(vk, c, gross);
            ASSERT_EQ(bild(puffer, size, max_laenge), EINGABE_LAEUFT) << c;
        }
    }
};

TEST_F(Eingabe, TypingEditingAndTheKeysThatEndIt)
{
    char puffer[32] = "ab";
    EXPECT_EQ(bild(puffer, 32, 30), EINGABE_LAEUFT);
    tippen(puffer, 32, 30, "cD");
    EXPECT_STREQ(puffer, "abcD");
    // Left twice, Delete removes the c; Backspace the b.
    taste(37);
    bild(puffer, 32, 30);
    taste(37);
    bild(puffer, 32, 30);
    taste(46, 0);
    bild(puffer, 32, 30);
    EXPECT_STREQ(puffer, "abD");
    taste(8, 8);
    bild(puffer, 32, 30);
    EXPECT_STREQ(puffer, "aD");
    // Up and Down do nothing; Home then a character inserts at the start.
    taste(38);
    bild(puffer, 32, 30);
    taste(36);
    bild(puffer, 32, 30);
    tippen(puffer, 32, 30, "x");
    EXPECT_STREQ(puffer, "xaD");
    taste(13, 13);
    EXPECT_EQ(bild(puffer, 32, 30), EINGABE_FERTIG);
    EXPECT_FALSE(Eingabefeld_Ist_Aktiv());

    // Tab and Shift+Tab have their own results.
    EXPECT_EQ(bild(puffer, 32, 30), EINGABE_LAEUFT);
    taste(9, 9);
    EXPECT_EQ(bild(puffer, 32, 30), EINGABE_TAB);
    EXPECT_EQ(bild(puffer, 32, 30), EINGABE_LAEUFT);
    taste(9, 9, true);
    EXPECT_EQ(bild(puffer, 32, 30), EINGABE_SHIFT_TAB);
}

TEST_F(Eingabe, EscapeRestoresTheTextOfTheOpening)
{
    char puffer[32] = "Alt";
    bild(puffer, 32, 30);
    tippen(puffer, 32, 30, "neu");
    taste(8, 8);
    bild(puffer, 32, 30);
    EXPECT_STREQ(puffer, "Altne");
    taste(27, 27);
    EXPECT_EQ(bild(puffer, 32, 30), EINGABE_ABBRUCH);
    EXPECT_STREQ(puffer, "Alt");
}

TEST_F(Eingabe, ShiftHomeSelectsTheWholeTextAndBackspaceEmptiesIt)
{
    char puffer[32] = "abc";
    bild(puffer, 32, 30);
    taste(36, 0, true);
    bild(puffer, 32, 30);
    // Frames without keys keep the selection (Shift reads as held after a clear).
    bild(puffer, 32, 30);
    taste(8, 8);
    bild(puffer, 32, 30);
    EXPECT_STREQ(puffer, "");
    tippen(puffer, 32, 30, "q");
    EXPECT_STREQ(puffer, "q");
}

// A field whose text has its maximum length: a typed character replaces a selection
// (the whole text, or its last letter), and is refused only while nothing is selected.
TEST_F(Eingabe, AFullFieldTakesTypingOverItsSelection)
{
    struct Fall {
        bool ganz;            // Shift+Home from the end, else Shift+Left
        const char* erwartet;
    };
    for (const Fall& f : {Fall{true, "x"}, Fall{false, "abcx"}}) {
        char puffer[32] = "abcd";
        bild(puffer, 32, 4);
        taste(f.ganz ? 36 : 37, 0, true);
        bild(puffer, 32, 4);
        tippen(puffer, 32, 4, "x");
        EXPECT_STREQ(puffer, f.erwartet) << f.ganz;
        taste(27, 27);
        bild(puffer, 32, 4);
    }
    char puffer[32] = "abcd";
    bild(puffer, 32, 4);
    tippen(puffer, 32, 4, "x");
    EXPECT_STREQ(puffer, "abcd") << "nothing selected, the full field takes nothing";
}

// A new press always counts, however soon after the last: "Müller" keeps its two l,
// Backspace pressed 30 times 50 ms apart removes 30 characters. Only the keyboard's
// own repeat of a held key is taken at most once per 150 ms.
TEST_F(Eingabe, NewPressesAlwaysCountOnlyTheKeyboardsRepeatIsSlowed)
{
    char puffer[40] = "";
    flags = EINGABE_NAME;
    breite = 400;
    bild(puffer, 40, 36);
    for (const char* name : {"M", "\xFC", "l", "l", "e", "r"}) {
        const unsigned char c = static_cast<unsigned char>(name[0]);
        taste(c == 0xFC ? 0xBA : (c == 'M' ? 'M' : c - 32), c, c == 'M');
        bild(puffer, 40, 36, 16);  // one frame each
    }
    EXPECT_STREQ(puffer, "M\xFCller");
    // Two presses of L eight frames apart.
    taste('L', 'l');
    bild(puffer, 40, 36, 16);
    for (int i = 0; i < 7; ++i) bild(puffer, 40, 36, 16);
    taste('L', 'l');
    bild(puffer, 40, 36, 16);
    EXPECT_STREQ(puffer, "M\xFCllerll");
    for (int i = 0; i < 22; ++i) {
        taste('A', 'a');
        bild(puffer, 40, 36, 50);
    }
    ASSERT_EQ(std::strlen(puffer), 30u);
    for (int i = 0; i < 30; ++i) {
        taste(8, 8);
        bild(puffer, 40, 36, 50);
    }
    EXPECT_STREQ(puffer, "");

    // Holding a key: the first press, then the keyboard's repeats every 30 ms; one
    // repeat per 150 ms gets through.
    taste('A', 'a');
    bild(puffer, 40, 36, 10);
    for (int i = 0; i < 9; ++i) {
        W32_Win_Window_Proc(Os_Event{Os_Event_Type::Key_Down, 'A', 0, 0, 0, false, false, false, true});
        W32_Win_Window_Proc(Os_Event{Os_Event_Type::Text, 'a'});
        bild(puffer, 40, 36, 30);
    }
    EXPECT_STREQ(puffer, "aa") << "held for 270 ms: the press and the repeat at 150 ms";
    // A held Backspace the same way.
    std::snprintf(puffer, sizeof puffer, "%s", "abcdef");
    taste(35);  // End
    bild(puffer, 40, 36, 200);
    for (int i = 0; i < 5; ++i) {
        W32_Win_Window_Proc(Os_Event{Os_Event_Type::Key_Down, 8, 0, 0, 0, false, false, false, true});
        W32_Win_Window_Proc(Os_Event{Os_Event_Type::Text, 8});
        bild(puffer, 40, 36, 50);
    }
    EXPECT_STREQ(puffer, "abcd");
}

TEST_F(Eingabe, NumberFieldsEditTheirNumberAndNeverOverflow)
{
    flags = EINGABE_ZAHL | EINGABE_ALLES_MARKIEREN;
    unsigned int wert = 12;
    zahl = &wert;
    char puffer[16] = "";
    bild(puffer, 16, 15);
    EXPECT_STREQ(puffer, "12");
    tippen(puffer, 16, 15, "5");
    EXPECT_STREQ(puffer, "5");
    taste(13, 13);
    EXPECT_EQ(bild(puffer, 16, 15), EINGABE_FERTIG);
    EXPECT_EQ(wert, 5u);

    // Letters are not number characters; a value past the unsigned range saturates.
    bild(puffer, 16, 15);
    tippen(puffer, 16, 15, "a99999999999");
    taste(13, 13);
    bild(puffer, 16, 15);
    EXPECT_EQ(wert, UINT_MAX);

    // A number too long for a small buffer is cut, not written past it.
    wert = 1234567;
    char klein[4] = "";
    bild(klein, 4, 3);
    EXPECT_STREQ(klein, "123");
    taste(27, 27);
    EXPECT_EQ(bild(klein, 4, 3), EINGABE_ABBRUCH);
}

TEST_F(Eingabe, TheMaximumLengthIsClampedToTheBufferAndTheWidthLimitsToo)
{
    char puffer[5] = "";
    bild(puffer, 5, 100);
    tippen(puffer, 5, 100, "abcdefgh");
    EXPECT_STREQ(puffer, "abcd");

    Eingabefeld_Beenden();
    // 4 pixels a letter: a field of 30 with the text at 2 takes letters while the
    // width stays below 26, that is six of them.
    breite = 30;
    char lang[32] = "";
    bild(lang, 32, 30);
    tippen(lang, 32, 30, "abcdefghij");
    EXPECT_STREQ(lang, "abcdef");
}

// The caret keys move within the text and, with Shift, select from where the caret
// was; the next key acts on the caret or the selection. An insertion that would pass the
// field's width changes neither text, caret nor selection.
TEST_F(Eingabe, CaretKeysMoveAndSelectAndTheNextKeyActsThere)
{
    struct Druck {
        int vk, zeichen;
        bool shift;
    };
    constexpr Druck HOME{36, 0, false}, ENDE{35, 0, false}, LINKS{37, 0, false}, RECHTS{39, 0, false},
        S_LINKS{37, 0, true}, S_RECHTS{39, 0, true}, ENTF{46, 0, false}, RUECK{8, 8, false}, X{'X', 'x', false},
        EINS{'1', '1', false};
    struct Fall {
        const char* name;
        int breite;
        const char* start;
        std::vector<Druck> tasten;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"rechts", 200, "abc", {HOME, RECHTS, X}, "axbc"},
        {"ende", 200, "abc", {HOME, ENDE, X}, "abcx"},
        {"links_am_anfang", 200, "ab", {HOME, LINKS, X}, "xab"},
        {"rechts_am_ende", 200, "ab", {RECHTS, X}, "abx"},
        {"shift_links_entf", 200, "abcd", {S_LINKS, S_LINKS, ENTF}, "ab"},
        {"shift_rechts_tippen", 200, "abcd", {HOME, S_RECHTS, S_RECHTS, X}, "xcd"},
        {"links_hebt_auf", 200, "abcd", {S_LINKS, LINKS, RUECK}, "acd"},
        {"entf_mitten", 200, "abcd", {LINKS, LINKS, ENTF}, "abd"},
        // 4 pixels a letter, 8 a digit, room below 26: the digit for the selected f would
        // make 28, so nothing changes and Backspace still removes the selection.
        {"zu_breit_mit_auswahl", 30, "abcdef", {S_LINKS, EINS, RUECK}, "abcde"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        breite = f.breite;
        char puffer[32];
        std::snprintf(puffer, sizeof puffer, "%s", f.start);
        bild(puffer, 32, 30);
        for (const Druck& t : f.tasten) {
            taste(t.vk, t.zeichen, t.shift);
            ASSERT_EQ(bild(puffer, 32, 30), EINGABE_LAEUFT);
        }
        EXPECT_STREQ(puffer, f.erwartet);
        Eingabefeld_Beenden();
    }
}

TEST_F(Eingabe, CharacterSets)
{
    struct Fall {
        int flags;
        const char* getippt;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {EINGABE_NAME, "a!%b-", "ab-"},
        {EINGABE_TEXT, "a!%b-", "a!%b-"},
        {0, "a!%", "a!%"},  // no set named: the text set
        {EINGABE_ZAHL, "1a,2.", "1,2."},
        {EINGABE_NAME | EINGABE_ZAHL, "a1!", "a1"},
        {EINGABE_TEXT | EINGABE_NAME, "a!", "a!"},
    };
    for (const Fall& f : faelle) {
        flags = f.flags;
        char puffer[32] = "";
        bild(puffer, 32, 30);
        tippen(puffer, 32, 30, f.getippt);
        EXPECT_EQ(std::string(puffer), f.erwartet) << f.flags;
        Eingabefeld_Beenden();
    }
    // German letters belong to names and texts.
    flags = EINGABE_NAME;
    char puffer[32] = "";
    bild(puffer, 32, 30);
    const std::string umlaut = "ö"_cp;
    taste(0xC0, static_cast<unsigned char>(umlaut[0]));
    bild(puffer, 32, 30);
    EXPECT_EQ(std::string(puffer), umlaut);
}

TEST_F(Eingabe, AFieldAtAnotherPositionReplacesTheOpenOne)
{
    char a[16] = "eins", b[16] = "zwei";
    EXPECT_EQ(bild(a, 16, 15), EINGABE_LAEUFT);
    EXPECT_TRUE(Eingabefeld_Ist_Aktiv());
    y = 80;
    EXPECT_EQ(bild(b, 16, 15), EINGABE_ERSETZT);
    EXPECT_FALSE(Eingabefeld_Ist_Aktiv());
    EXPECT_EQ(bild(b, 16, 15), EINGABE_LAEUFT);
    tippen(b, 16, 15, "x");
    EXPECT_STREQ(b, "zweix");
    EXPECT_STREQ(a, "eins");
    // A field not serviced for a while no longer counts as active.
    uhr += 2000;
    EXPECT_FALSE(Eingabefeld_Ist_Aktiv());
}

TEST_F(Eingabe, TheMouseEndsEditingOnlyWhereTheFlagsLetIt)
{
    char puffer[16] = "abc";
    const auto klick = [&](int mx, int my) {
        maus(mx, my);
        W32_Win_Window_Proc(Os_Event{Os_Event_Type::Mouse_Down, 0, 1, mx, my});
        W32_Win_Window_Proc(Os_Event{Os_Event_Type::Mouse_Up, 0, 1, mx, my});
    };
    // The save screen's flags: keyboard only, so a press outside is ignored.
    flags = 0x1A4 | EINGABE_AUSSEN_ENDE;
    bild(puffer, 16, 15);
    klick(500, 500);
    EXPECT_EQ(bild(puffer, 16, 15), EINGABE_LAEUFT);
    W32_Win_Window_Proc(Os_Event{Os_Event_Type::Mouse_Down, 0, 2, 500, 500});
    EXPECT_EQ(bild(puffer, 16, 15), EINGABE_LAEUFT);
    W32_Win_Window_Proc(Os_Event{Os_Event_Type::Mouse_Up, 0, 2, 500, 500});
    bild(puffer, 16, 15);
    taste(13, 13);
    EXPECT_EQ(bild(puffer, 16, 15), EINGABE_FERTIG);

    // Without keyboard-only it ends editing.
    flags = EINGABE_TEXT | EINGABE_MAUS | EINGABE_AUSSEN_ENDE;
    bild(puffer, 16, 15);
    klick(500, 500);
    EXPECT_EQ(bild(puffer, 16, 15), EINGABE_FERTIG);

    // A press inside places the caret between the letters under the pointer.
    flags = EINGABE_TEXT | EINGABE_MAUS;
    bild(puffer, 16, 15);
    klick(x + 2 + 5, y + 5);  // over the b
    bild(puffer, 16, 15);
    bild(puffer, 16, 15);
    tippen(puffer, 16, 15, "z");
    EXPECT_STREQ(puffer, "azbc");
}

TEST_F(Eingabe, TheFieldDrawsSelectionCaretAndText)
{
    flags = EINGABE_TEXT | EINGABE_ALLES_MARKIEREN;
    char puffer[16] = "a%";
    // The first frame turns the caret off, the next (350 ms on) on again.
    bild(puffer, 16, 15, 0);
    bild(puffer, 16, 15, 400);
    const auto zaehle = [](uint16_t farbe) {
        int n = 0;
        for (int yy = 0; yy < 600; ++yy)
            for (int xx = 0; xx < 800; ++xx) n += text_px(Screen_Rastport, xx, yy) == farbe;
        return n;
    };
    // The selection under both characters (4 + 5 wide, 6 rows), partly covered by ink.
    EXPECT_GT(zaehle(50055), 0);
    EXPECT_EQ(text_px(Screen_Rastport, x + 2, y + 3), 50055);
    // The caret after the "%": 2 wide, 8 high, in its colour.
    EXPECT_EQ(zaehle(65504), 16);
    // The "%" is shown as a character (its 4 columns of ink), not read as a format.
    int tinte = 0;
    for (int xx = x + 2 + 4; xx < x + 2 + 8; ++xx) tinte += text_px(Screen_Rastport, xx, y + 2 + 3) == 0xFFFF;
    EXPECT_EQ(tinte, 4);
}

TEST(Eingabefeld, MeasuresAndRefusals)
{
    FONT* font = standard_font();
    EXPECT_EQ(Eingabefeld_Textbreite(font, "ab1", 3), 4 + 4 + 8);
    EXPECT_EQ(Eingabefeld_Textbreite(font, "ab1", 10), 16);
    EXPECT_EQ(Eingabefeld_Textbreite(font, "ab", 0), 0);
    EXPECT_EQ(Eingabefeld_Textbreite(nullptr, "ab", 2), 0);
    char puffer[4] = "";
    EXPECT_EQ(Eingabefeld_Bearbeiten(font, puffer, 0, 3, 4, 0, 0, 50, 20, 0, 0, nullptr, 0, 0, nullptr, 0), 0);
    EXPECT_EQ(Eingabefeld_Bearbeiten(nullptr, puffer, 4, 3, 4, 0, 0, 50, 20, 0, 0, nullptr, 0, 0, nullptr, 0), 0);
    EXPECT_EQ(Eingabefeld_Bearbeiten(font, puffer, 4, 3, 4, -1, 0, 50, 20, 0, 0, nullptr, 0, 0, nullptr, 0), 0);
    EXPECT_FALSE(Eingabefeld_Ist_Aktiv());
    Font_Befreien(font);
}

}  // namespace

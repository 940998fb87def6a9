/*
 * Checks how the numbered text files become the table Screen_Texte, and how screens then read from
 * it. Most tests write small files into a home of their own, run Text_cfg_Init and compare table
 * entries, while Box_Capture collects the dialogs and log lines of the reading. The table is
 * shared by the whole process, so each test that loads it also frees it through Texte_Home. Two
 * tests read the shipped file instead and check its encoding, sections and wording. The last one
 * needs no file and checks format texts against their arguments.
 */
#include "box_capture.h"
#include "config_home.h"
#include "menu/texte.h"
#include "os/os_text.h"
#include "platform/read_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// Builds one section with CR LF line ends; `to` is not included. texts("BANK_SCREEN", 0, 2, "B")
// gives the section line and the texts "B0" and "B1", so a text's number equals its index in the
// table.
std::string texts(const std::string& screen, int from, int to, const std::string& prefix = "T")
{
    std::string s = "SCREEN " + screen + "\r\n";
    for (int i = from; i < to; ++i) s += "TEXT \"" + prefix + std::to_string(i) + "\"\r\n";
    return s;
}

// A derived destructor runs before that of its base, so the texts are freed while the home still
// stands.
struct Texte_Home : Config_Home {
    ~Texte_Home() { Text_cfg_Befreien(); }
};

const char* entry(int section, int n) { return Screen_Texte[section][n]; }

} // namespace

TEST(Texte, SectionsFromSeveralFilesRefillFromTheStart)
{
    Texte_Home home;
    Box_Capture capture;
    // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
    // and the c of "ck" is one.
    home.config("1_text.cfg", "; Kopf\r\nSCREEN menue_screen\r\nTEXT \"Weiter\"\r\nTEXT \"Zur\xFC" "ck\"\r\nTEXT \"Ende\"\r\n" +
                                  texts("UNBEKANNT_SCREEN", 0, 3, "U") + texts("BANK_SCREEN", 0, 2, "B"));
    // Number 2 is missing, the section name is in capitals and the text has no quotes; all of that
    // must be accepted. The section fills again from entry 0.
    home.config("3_text.cfg", "SCREEN MENUE_SCREEN\r\nTEXT Neu\r\n");
    Text_cfg_Init();
    EXPECT_STREQ(entry(TEXT_MENUE_SCREEN, 0), "Neu");
    EXPECT_STREQ(entry(TEXT_MENUE_SCREEN, 1), "Zur\xFC" "ck"); // beyond the new count the earlier text stays
    EXPECT_STREQ(entry(TEXT_MENUE_SCREEN, 2), "Ende");
    EXPECT_EQ(entry(TEXT_MENUE_SCREEN, 3), nullptr);
    EXPECT_STREQ(entry(TEXT_BANK_SCREEN, 1), "B1");
    // an unknown section fills no array
    for (int s = 0; s < SCREEN_TEXTE_SECTIONS; ++s)
        for (int i = 0; i < 3; ++i)
            if (entry(s, i)) {
                // Only the unknown section's texts begin with U, so one of them found anywhere
                // would show where it had strayed.
                EXPECT_NE(entry(s, i)[0], 'U');
            }
    EXPECT_TRUE(capture.boxes().empty());
    EXPECT_TRUE(capture.logged("TEXT CONFIG AUSGELESEN !"));

    // free leaves no pointer into the freed blocks, and a new reading starts clean
    Text_cfg_Befreien();
    for (int s = 0; s < SCREEN_TEXTE_SECTIONS; ++s)
        for (int i = 0; i < SCREEN_TEXTE_ENTRIES; ++i) ASSERT_EQ(entry(s, i), nullptr);
    home.remove_config("1_text.cfg");
    Text_cfg_Init();
    EXPECT_STREQ(entry(TEXT_MENUE_SCREEN, 0), "Neu");
    // With the first file gone, the earlier "Zur\xFC" "ck" must not reappear; had the old entries
    // survived, it would stand here.
    EXPECT_EQ(entry(TEXT_MENUE_SCREEN, 1), nullptr);
}

// Entries 0 to 199 fit. The 201st text finds the array full and ends the section, so the TEXT
// lines after it stand outside any section and count as syntax errors until the next SCREEN line.
TEST(Texte, TheEntryLimitEndsTheSectionAndFurtherTextsAreCollectedErrors)
{
    Texte_Home home;
    Box_Capture capture;
    home.config("1_text.cfg", texts("TAKTIK_SCREEN", 0, 205) + "FALSCH 1\r\n" + texts("DISK_SCREEN", 0, 1));
    Text_cfg_Init();
    EXPECT_STREQ(entry(TEXT_TAKTIK_SCREEN, 199), "T199");
    EXPECT_TRUE(capture.logged("Text_cfg : Screen Array voll!!!"));
    EXPECT_STREQ(entry(TEXT_DISK_SCREEN, 0), "T0");
    // texts 202 to 205 and the unknown command: five errors, one dialog
    ASSERT_EQ(capture.boxes().size(), 1u);
    const std::string& box = capture.boxes()[0].text;
    EXPECT_NE(box.find("[203] Syntax-Error in 1_te.cfg:\n - (102) Expecting 'SCREEN' command, found 'TEXT'"),
              std::string::npos)
        << box;
    // Two of the five errors are written out, the other three only counted.
    EXPECT_NE(box.find("und 3 weitere Fehler"), std::string::npos) << box;
    EXPECT_TRUE(capture.logged("(101) Unknown Command (FALSCH)"));
}

// Each text takes its length plus a terminating zero, so eleven of 9000 bytes use 11 * 9001 =
// 99,011.
TEST(Texte, AFullBlockTakesNoMoreTextsAndNeverOverruns)
{
    Texte_Home home;
    Box_Capture capture;
    // eleven texts of 9000 bytes fill 99,011 bytes; a twelfth would run past the block
    std::string big(9000, 'x');
    std::string file = "SCREEN OPTIONEN_SCREEN\r\n";
    for (int i = 0; i < 12; ++i) file += "TEXT " + big + "\r\n";
    home.config("2_text.cfg", file + texts("KALENDER_SCREEN", 0, 1) + texts("STADION_SCREEN", 0, 1));
    Text_cfg_Init();
    EXPECT_NE(entry(TEXT_OPTIONEN_SCREEN, 10), nullptr);
    // The refused text leaves its entry empty, not cut short.
    EXPECT_EQ(entry(TEXT_OPTIONEN_SCREEN, 11), nullptr);
    EXPECT_TRUE(capture.logged("Memblok Text_cfg voll!!!"));
    // small texts still fit after the refused one
    EXPECT_STREQ(entry(TEXT_KALENDER_SCREEN, 0), "T0");

    // past 99,744 bytes nothing more is taken, however short
    std::string fill = "SCREEN OPTIONEN_SCREEN\r\n";
    for (int i = 0; i < 11; ++i) fill += "TEXT " + big + "\r\n";
    // The block stands at 99,011, still below the mark, so this text is taken and brings it to
    // 99,011 + 761 = 99,772. From then on even the three bytes of "K0" are refused.
    fill += "TEXT " + std::string(760, 'y') + "\r\n";
    home.config("2_text.cfg", fill + texts("KALENDER_SCREEN", 0, 1, "K"));
    Text_cfg_Init();
    EXPECT_NE(entry(TEXT_OPTIONEN_SCREEN, 11), nullptr);
    // The first reading had put "T0" here, so this also shows that a new reading clears the table
    // without an explicit free.
    EXPECT_EQ(entry(TEXT_KALENDER_SCREEN, 0), nullptr);
}

// A text "*n" stands for entry n of its section. The resolver replaces the caller's pointer and
// also returns it; text without an asterisk stays as it is, and a number without a text gives an
// empty string and a log line.
TEST(Texte, ReferencesResolveAndBadOnesGiveAnEmptyText)
{
    Texte_Home home;
    Box_Capture capture;
    home.config("1_text.cfg", texts("STADION_SCREEN", 0, 13));
    Text_cfg_Init();
    const char* const* section = Screen_Texte[TEXT_STADION_SCREEN];
    struct Case {
        const char* text;
        const char* want; // NULL: the pointer stays as it was
        bool logged;
    };
    // The bad numbers cover each kind: 13 and 199 are inside the table but unfilled, 200 is just
    // past its end, -1 is before it, and the last is too large for an integer.
    for (Case c : {Case{"*12", "T12", false}, Case{"*0", "T0", false}, Case{"12", nullptr, false},
                   Case{"Hallo", nullptr, false}, Case{"*13", "", true}, Case{"*199", "", true},
                   Case{"*200", "", true}, Case{"*-1", "", true}, Case{"*99999999999999999999", "", true}}) {
        // Cleared for each case, so a line logged by an earlier one cannot count for this one.
        capture.log().clear();
        const char* p = c.text;
        const char* r = Gfx_Text_Referenz_Aufloesen(&p, section);
        EXPECT_EQ(r, p);
        EXPECT_STREQ(p, c.want ? c.want : c.text) << c.text;
        if (!c.want) {
            // The pointer itself must be unchanged, not merely the wording.
            EXPECT_EQ(p, c.text);
        }
        EXPECT_EQ(!capture.log().empty(), c.logged) << c.text;
        // resolving again changes nothing
        const char* again = p;
        Gfx_Text_Referenz_Aufloesen(&p, section);
        EXPECT_EQ(p, again);
    }
    const char* none = nullptr;
    EXPECT_EQ(Gfx_Text_Referenz_Aufloesen(&none, section), nullptr);
    EXPECT_STREQ(Gfx_Text_Referenz("*3", section), "T3");
    // Unlike the resolver above, this lookup answers plain text with an empty string, so its
    // result is always a text of the table or "".
    EXPECT_STREQ(Gfx_Text_Referenz("Hallo", section), "");
    EXPECT_STREQ(Gfx_Text_Referenz("*300", section), "");
    EXPECT_STREQ(Gfx_Text_Referenz(nullptr, section), "");
    // a screen's own lookup by number: never out of the table, never NULL
    EXPECT_STREQ(Screen_Text(TEXT_STADION_SCREEN, 12), "T12");
    // Besides bad numbers and bad sections, the last pair is valid but nothing was loaded for it.
    for (auto [sec, n] : {std::pair<int, int>{TEXT_STADION_SCREEN, 13}, {TEXT_STADION_SCREEN, -1}, {TEXT_STADION_SCREEN, 200},
                          {-1, 0}, {SCREEN_TEXTE_SECTIONS, 0}, {TEXT_KALENDER_SCREEN, 0}})
        EXPECT_STREQ(Screen_Text(sec, n), "") << sec << " " << n;
}

TEST(Texte, TheShippedFirstFileHasEverySectionAndTheDialogCaption)
{
    Texte_Home home;
    Box_Capture capture;
    // Binary, so that the line ends arrive exactly as stored.
    std::ifstream in(TESSAROL_SOURCE_DIR "/data/config/1_text.cfg", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    // CP1252 with CR LF: every line feed follows a carriage return, no UTF-8 sequences
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "byte " << i;
        }
        // In UTF-8 the German umlauts and the sharp s all begin with byte 0xC3, so one such byte
        // betrays a file saved in the wrong encoding. The cast matters because plain char may be
        // signed and would then never equal 0xC3.
        ASSERT_NE(static_cast<unsigned char>(text[i]), 0xC3) << "byte " << i;
    }
    std::set<std::string> screens;
    ASSERT_TRUE(Read_Config_Open_MemBlock(text.data(), static_cast<int>(text.size()), 6, 0, -1));
    // An empty key marks the end of the entries.
    for (const char* key; *(key = Read_Config_Next_Entry(nullptr, true));)
        if (std::string(key) == "SCREEN") screens.insert(Read_Config_Get_Value());
    Read_Config_Close();
    for (int s = 0; s < SCREEN_TEXTE_SECTIONS; ++s) EXPECT_EQ(screens.count(Text_cfg_Section_Name(s)), 1u) << s;
    // With every known name found above, an equal count means that the file has no section the
    // game does not know.
    EXPECT_EQ(screens.size(), static_cast<size_t>(SCREEN_TEXTE_SECTIONS));

    home.config("1_text.cfg", text);
    Text_cfg_Init();
    // The one button of a plain message.
    EXPECT_STREQ(Screen_Texte[6][147], "OK");
    // The transfer market prints three of its entries with a name or an amount.
    for (int e : {27, 30, 31}) {
        // Checked before the format test, so a missing entry ends the test here.
        ASSERT_NE(Screen_Texte[TEXT_TRANSFER_SCREEN][e], nullptr) << e;
        EXPECT_TRUE(Gfx_Text_Format_Passt(Screen_Texte[TEXT_TRANSFER_SCREEN][e], "s", false)) << e;
    }
    // The learned-attribute window prints the player's name into its line.
    ASSERT_NE(Screen_Texte[TEXT_ZUSATZTEXTE_PAVO][23], nullptr);
    EXPECT_TRUE(Gfx_Text_Format_Passt(Screen_Texte[TEXT_ZUSATZTEXTE_PAVO][23], "s", false));
    EXPECT_TRUE(capture.boxes().empty());
}

// The texts address the player as "Sie", as the game's own texts always do: no "du",
// "dein" or a verb in its form anywhere in the shipped file.
TEST(Texte, TheShippedTextsAddressThePlayerAsSie)
{
    std::ifstream in(TESSAROL_SOURCE_DIR "/data/config/1_text.cfg", std::ios::binary);
    ASSERT_TRUE(in);
    // Whole words in either case: "Du" is found, "durch" is not.
    const std::regex du("\\b(du|dich|dir|dein|deine|deinem|deinen|deiner|deines|willst|kannst|musst|hast|bist|"
                        "sollst|wirst|darfst|brauchst)\\b",
                        std::regex::icase);
    std::string zeile;
    int n = 0, texte = 0;
    while (std::getline(in, zeile)) {
        ++n;
        // True unless the line begins with TEXT, so section lines and comments are not searched.
        if (zeile.rfind("TEXT", 0) != 0) continue;
        ++texte;
        EXPECT_FALSE(std::regex_search(zeile, du)) << "Zeile " << n << ": " << zeile;
    }
    // Without this the test would also pass if no text line had been recognised at all.
    EXPECT_GT(texte, 1000);
}

// The conversions must match the argument letters in number, order and type; "%%" uses no
// argument, and flags, width and precision are free. "%*d" would take an extra argument and "%ld"
// a wider one, so both are refused. A fitting text comes back as the same pointer, the others as
// "", so the result can always be printed.
TEST(Texte, FormatTextsMustMatchTheirArguments)
{
    Box_Capture capture;
    struct Case {
        const char* text;
        const char* conversions;
        bool ok;
    };
    for (Case c : {Case{"%s hat %d Tore", "sd", true}, Case{"^c%#05d%s", "ds", true}, Case{"100%% sicher", "", true},
                   Case{"%-12.3f", "f", true}, Case{"Kein Platz", "", true}, Case{"%s", "sd", false},
                   Case{"%d %s", "sd", false}, Case{"%s %s", "s", false}, Case{"%n", "n", false},
                   Case{"%*d", "d", false}, Case{"Ende %", "", false}, Case{"%ld", "d", false}}) {
        const char* got = Gfx_Text_Format(c.text, c.conversions);
        if (c.ok) {
            EXPECT_EQ(got, c.text) << c.text;
        } else {
            EXPECT_STREQ(got, "") << c.text;
        }
    }
    EXPECT_STREQ(Gfx_Text_Format(nullptr, "s"), "");
}

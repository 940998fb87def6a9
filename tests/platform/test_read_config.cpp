#include "box_capture.h"
#include "config_home.h"
#include "os/os_text.h"
#include "platform/read_config.h"
#include "platform/read_config_test.h"
#include "platform/util.h"

#include <gtest/gtest.h>

#include <strings.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string key;
    std::optional<std::string> value; // nullopt: no value on the key's line
    int line = 0;
    bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Entry& e)
{
    return os << "{" << e.key << (e.value ? "=" + *e.value : std::string(" (none)")) << " @" << e.line << "}";
}

// Reads a memory text to its end. The value is told apart from "no value" by
// Get_Value returning the key buffer itself when there is none.
std::vector<Entry> read_all(const std::string& text, const char* seps = nullptr, bool with_value = true)
{
    std::vector<Entry> out;
    EXPECT_TRUE(Read_Config_Open_MemBlock(text.data(), static_cast<int>(text.size()), 0, 0, -1));
    for (int guard = 0; guard < 100000; ++guard) {
        const char* key = Read_Config_Next_Entry(seps, with_value);
        if (!*key) break;
        const char* value = Read_Config_Get_Value();
        Entry e{key, std::nullopt, Read_Config_Get_Line()};
        if (value != key) e.value = std::string(value);
        out.push_back(e);
    }
    Read_Config_Close();
    return out;
}

Entry V(const char* k, const char* v, int line = 1) { return {k, std::string(v), line}; }
Entry N(const char* k, int line = 1) { return {k, std::nullopt, line}; }

} // namespace

TEST(ReadConfig, TokenizerTable)
{
    struct Case {
        std::string text;
        std::vector<Entry> want;
    };
    const Case cases[] = {
        // comments: ';' on an empty token starts one, directly after a token it only ends it
        {"KEY 5 ; note", {V("KEY", "5")}},
        {"KEY 5;note", {V("KEY", "5"), N("NOTE")}},
        {"; whole line\r\nKEY 5", {V("KEY", "5", 2)}},
        // a remark directly after a closing quote is a comment
        {"KEY \"a b\";remark\r\nNEXT 1", {V("KEY", "a b"), V("NEXT", "1", 2)}},
        // such a remark's blanks leave the line it stands on as the entry's line
        {"A\n\"v\";x y", {N("A"), N("V", 2)}},
        {"A\n  \"v\";x y\n  B 2", {N("A"), N("V", 2), V("B", "2", 3)}},
        // separators inside quotes are text; CR and LF end a quote anyway
        {"KEY \"x;y\tz\"", {V("KEY", "x;y\tz")}},
        {"KEY \"open\r\nNEXT 1", {V("KEY", "open"), V("NEXT", "1", 2)}},
        // a key alone on its line has no value, whatever ends the line
        {"KEY\r\nNEXT 2", {N("KEY"), V("NEXT", "2", 2)}},
        {"KEY\nNEXT 2", {N("KEY"), V("NEXT", "2", 2)}},
        {"KEY ; remark\r\nNEXT 2", {N("KEY"), V("NEXT", "2", 2)}},
        // only the first token after the key is its value
        {"KEY 1 2", {V("KEY", "1"), N("2")}},
        // tab and the non-breaking space 0xA0 separate
        {"A\t5\r\nB\xA0" "6", {V("A", "5"), V("B", "6", 2)}},
        // bracket blocks are dropped; an unclosed one drops the rest but separators and quotes
        {"KEY [old] 7", {V("KEY", "7")}},
        {"KEY [old 7\r\nX 1", {N("KEY")}},
        {"A x]y", {V("A", "x]y")}},
        // escapes
        {"A \\65BC", {V("A", "AC")}},
        {"A \\x41", {V("A", "A")}},
        {"A \\X4a!", {V("A", "J")}},
        {"A \\9", {V("A", "\t")}},
        {"A \\321", {V("A", "A")}}, // 321 keeps its low 8 bits: 65
        {"A \\65 B 1", {V("A", "A"), V("B", "1")}},
        {"A \\66\"x\"", {V("A", "Bx")}},
        {"A x\\92\"\"y", {V("A", "x\\y")}}, // an empty quote pair ends the escape without eating a character
        // empty quotes: an empty value that is present; an empty quoted key ends the text
        {"A \"\"\r\nB 1", {V("A", ""), V("B", "1", 2)}},
        {"A 1\r\n\"\" 5\r\nB 1", {V("A", "1")}},
        // keys are upper-cased a..z only, values keep their case
        {"sch\xFC" "ssel Wert", {V("SCH\xFC" "SSEL", "Wert")}},
        // line numbers
        {"A 1\r\nB\r\n\r\nC 3", {V("A", "1"), N("B", 2), V("C", "3", 4)}},
    };
    for (const Case& c : cases) {
        Box_Capture capture;
        EXPECT_EQ(read_all(c.text), c.want) << "text: " << c.text;
        EXPECT_TRUE(capture.boxes().empty()) << c.text;
    }
}

TEST(ReadConfig, ExtraQuotesAreIgnoredAndLogged)
{
    Box_Capture capture;
    EXPECT_EQ(read_all("A 1\r\nB \"ab\"c\"d\""), (std::vector<Entry>{V("A", "1"), V("B", "abcd", 2)}));
    EXPECT_TRUE(capture.logged("Too many Quotation-Marks in file"));
    EXPECT_TRUE(capture.logged("line 2"));
}

TEST(ReadConfig, CommaListsKeepTheirBlanks)
{
    auto got = read_all("1, 2,#ALT", ",", false);
    EXPECT_EQ(got, (std::vector<Entry>{N("1"), N(" 2"), N("#ALT")}));
}

TEST(ReadConfig, LongTokenIsCutWithAWarningAndReadingGoesOn)
{
    Box_Capture capture;
    std::string text = "A " + std::string(READ_CONFIG_MAX_TOKEN + 100, 'x') + "\r\nB 1";
    auto got = read_all(text);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].key, "A");
    EXPECT_EQ(got[0].value->size(), static_cast<size_t>(READ_CONFIG_MAX_TOKEN));
    // the rest of the long token becomes the next key
    EXPECT_EQ(got[1].key, std::string(100, 'X'));
    EXPECT_EQ(got[2], V("B", "1", 2));
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_NE(capture.boxes()[0].text.find("Maximale Buffergr"), std::string::npos);
}

TEST(ReadConfig, GetIntRules)
{
    struct Case {
        const char* text;
        int want;
    };
    const Case cases[] = {
        {"K", 1},       {"K ja", 1},    {"K YES", 1},   {"K Nein", 0}, {"K no", 0},   {"K 42", 42},
        {"K -12x", -12}, {"K +7", 7},   {"K abc", 0},   {"K \"\"", 0}, {"K 2147483647", 2147483647},
        {"K -2147483648", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        std::string t = c.text;
        ASSERT_TRUE(Read_Config_Open_MemBlock(t.data(), static_cast<int>(t.size()), 0, 0, -1));
        Read_Config_Next_Entry(nullptr, true);
        EXPECT_EQ(Read_Config_Get_Int(), c.want) << c.text;
        Read_Config_Close();
    }
}

TEST(ReadConfig, AliasWithoutListIsReportedOnceAndFlagged)
{
    Box_Capture capture;
    std::string t = "A #EINS\r\nB #ZWEI";
    ASSERT_TRUE(Read_Config_Open_MemBlock(t.data(), static_cast<int>(t.size()), 0, 0, -1));
    int v = 7;
    Read_Config_Next_Entry(nullptr, true);
    EXPECT_FALSE(Read_Config_Get_Int_Checked(&v));
    EXPECT_EQ(v, 0);
    Read_Config_Next_Entry(nullptr, true);
    EXPECT_EQ(Read_Config_Get_Int(), 0);
    EXPECT_EQ(Read_Config_Get_Alias_Status(), READ_CONFIG_ALIAS_KEINE_LISTE);
    Read_Config_Close();
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_NE(capture.boxes()[0].text.find("Alias-Liste nicht definiert"), std::string::npos);
}

TEST(ReadConfig, MemoryLevelsNestAndTheFourthIsRefused)
{
    Box_Capture capture;
    std::string a = "A 1\r\nA2 2", b = "B 1", c = "C 1", d = "D 1";
    ASSERT_TRUE(Read_Config_Open_MemBlock(a.data(), static_cast<int>(a.size()), 0, 0, -1));
    EXPECT_STREQ(Read_Config_Next_Entry(nullptr, true), "A");
    ASSERT_TRUE(Read_Config_Open_MemBlock(b.data(), static_cast<int>(b.size()), 0, 0, -1));
    ASSERT_TRUE(Read_Config_Open_MemBlock(c.data(), static_cast<int>(c.size()), 0, 0, -1));
    EXPECT_FALSE(Read_Config_Open_MemBlock(d.data(), static_cast<int>(d.size()), 0, 0, -1));
    EXPECT_TRUE(capture.logged("Maximale Schachtelungstiefe"));
    EXPECT_STREQ(Read_Config_Next_Entry(nullptr, true), "C");
    EXPECT_EQ(Read_Config_Get_Size(), 3);
    Read_Config_Close();
    EXPECT_STREQ(Read_Config_Next_Entry(nullptr, true), "B");
    Read_Config_Close();
    // the outer level goes on where it stood
    EXPECT_STREQ(Read_Config_Next_Entry(nullptr, true), "A2");
    EXPECT_EQ(Read_Config_Get_Int(), 2);
    Read_Config_Close();
    Read_Config_Close(); // nothing open: no effect
    EXPECT_STREQ(Read_Config_Next_Entry(nullptr, true), "");
}

TEST(ReadConfig, ChecksumOfTextIgnoresTheChecksumLineAndSeesEveryCountedCharacter)
{
    std::string body = "NAME \"Liga A\"\r\nTEAMS 18 ; Kommentar\r\nSTART [alt] 3\r\n";
    uint32_t plain = Read_Config_Checksum_Of_Text(body.data(), static_cast<int>(body.size()));
    std::string with_line = "CHECKSUMME -123456789\r\n" + body;
    std::string with_short = "; Kopf\r\nCHECKSUMME 0\r\n" + body;
    EXPECT_EQ(Read_Config_Checksum_Of_Text(with_line.data(), static_cast<int>(with_line.size())), plain);
    EXPECT_EQ(Read_Config_Checksum_Of_Text(with_short.data(), static_cast<int>(with_short.size())), plain);
    // comments, separators and bracket blocks are not counted
    std::string reformatted = "NAME   \"Liga A\"\r\n\r\nTEAMS\t18\r\nSTART 3 ; neu\r\n";
    EXPECT_EQ(Read_Config_Checksum_Of_Text(reformatted.data(), static_cast<int>(reformatted.size())), plain);
    // a changed character, or two characters swapped, changes the sum
    std::string changed = "NAME \"Liga A\"\r\nTEAMS 19 ; Kommentar\r\nSTART [alt] 3\r\n";
    std::string swapped = "NAME \"Liga A\"\r\nTEAMS 81 ; Kommentar\r\nSTART [alt] 3\r\n";
    EXPECT_NE(Read_Config_Checksum_Of_Text(changed.data(), static_cast<int>(changed.size())), plain);
    EXPECT_NE(Read_Config_Checksum_Of_Text(swapped.data(), static_cast<int>(swapped.size())), plain);
}

TEST(ReadConfig, ChecksumOfLongTokensWeighsEveryCharacterByItsCount)
{
    // Tokens longer than the weights' period, of every byte that is neither a separator
    // nor special, bytes above 0x7F among them: one plain, one quoted, one quoted with
    // blanks and remarks' marks in it. The sum is checked against the rule itself: the
    // k-th counted character, as a signed byte, weighs (k mod 251) + 1.
    std::string plain, quoted;
    for (int i = 0; i < 700; ++i) {
        unsigned char c = static_cast<unsigned char>(0x21 + (i * 37) % 0xDF);
        if (c == '[' || c == ']' || c == '"' || c == '\\' || c == ';' || c == 0xA0) c = 'q';
        plain += static_cast<char>(c);
        quoted += static_cast<char>(i % 9 == 0 ? ' ' : i % 13 == 0 ? ';' : static_cast<char>(c));
    }
    const std::string text = "A " + plain + "\r\nB \"" + quoted + "\" ; Kommentar\r\n" + plain + "\r\n";
    const std::string counted = "A" + plain + "B" + quoted + plain;
    uint32_t want = Read_Config_Checksum_Of_Text("", 0);
    for (size_t k = 0; k < counted.size(); ++k)
        want += static_cast<uint32_t>(static_cast<int8_t>(counted[k]) * static_cast<int>(k % 251 + 1));
    EXPECT_EQ(Read_Config_Checksum_Of_Text(text.data(), static_cast<int>(text.size())), want);
    std::string plain_key = plain;
    for (char& c : plain_key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    EXPECT_EQ(read_all(text), (std::vector<Entry>{V("A", plain.c_str()), V("B", quoted.c_str(), 2), N(plain_key.c_str(), 3)}));
}

TEST(ReadConfig, ColumnsPaddedWithAnyNumberOfBlanks)
{
    // Blanks before a key and between key and value, from none to well past eight, and a
    // text that ends in blanks.
    std::string text;
    std::vector<Entry> want;
    for (int i = 0; i <= 19; ++i) {
        const std::string key = "K" + std::to_string(i), value = "v" + std::to_string(i);
        text += std::string(static_cast<size_t>(19 - i), ' ') + key + std::string(static_cast<size_t>(i + 1), ' ') + value + "\r\n";
        want.push_back(V(key.c_str(), value.c_str(), i + 1));
    }
    text += "  x" + std::string(17, ' ');
    want.push_back(N("X", 21));
    EXPECT_EQ(read_all(text), want);
}

// ---------------------------------------------------------------- files

namespace {

// Reads the innermost open level to its end.
std::vector<std::pair<std::string, int>> read_ints()
{
    std::vector<std::pair<std::string, int>> out;
    for (;;) {
        const char* key = Read_Config_Next_Entry(nullptr, true);
        if (!*key) break;
        std::string k = key;
        out.emplace_back(k, Read_Config_Get_Int());
    }
    return out;
}

using Ints = std::vector<std::pair<std::string, int>>;

} // namespace

TEST(ReadConfigFiles, FileNamesByKindSetAndRegistry)
{
    Config_Home home;
    Box_Capture capture;
    const std::string dir = home.work + "/config/";
    struct Case {
        int kind, set, alias;
        const char* name;
    };
    for (Case c : {Case{0, 0, 0, "1_spieler.cfg"}, Case{1, 10, 0, "11_team.cfg"}, Case{6, 4, 0, "5_text.cfg"},
                   Case{8, 0, 0, "1_wettbewerb_alias.cfg"}, Case{0, 0, 1, "1_spieler_alias.cfg"},
                   Case{2, 2, 1, "3_wettbewerb_alias.cfg"}, Case{7, 0, 0, "1_ereignis.cfg"}})
        EXPECT_EQ(std::string(Read_Config_Get_Filenamen(c.kind, c.set, c.alias)), dir + c.name) << c.name;
    // the lookup wrote its defaults; they do not rename anything
    EXPECT_EQ(home.get("conf_4"), "text.cfg");
    EXPECT_EQ(home.get("conf_13"), "wettbewerb_alias.cfg");
    // only a value beginning with "1_" overrides the name, for every set
    home.set("conf_1", "1_pokal.cfg");
    home.set("conf_0", "vereine.cfg");
    EXPECT_EQ(std::string(Read_Config_Get_Filenamen(2, 1, 0)), dir + "2_pokal.cfg");
    EXPECT_EQ(std::string(Read_Config_Get_Filenamen(1, 0, 0)), dir + "1_team.cfg");
    EXPECT_EQ(home.get("conf_0"), "team.cfg");
    // the alias files of all kinds share conf_13, which keeps its one default
    Read_Config_Get_Filenamen(3, 0, 0);
    Read_Config_Get_Filenamen(0, 0, 1);
    EXPECT_EQ(home.get("conf_13"), "wettbewerb_alias.cfg");
    EXPECT_EQ(Read_Config_Get_Filenamen(9, 0, 0), nullptr);
    EXPECT_EQ(Read_Config_Get_Filenamen(-1, 0, 0), nullptr);
    EXPECT_TRUE(capture.logged("Read_Config_Get_Filenamen: falscher Modus!"));
    EXPECT_FALSE(Read_Config_Open(8, 0, -1));
    EXPECT_TRUE(capture.logged("Read_Config_Open: falscher Modus!"));
}

TEST(ReadConfigFiles, ChecksumAcceptedRejectedOrAbsent)
{
    Config_Home home;
    Box_Capture capture;
    const std::string body = "LIGA \"Erste Liga\"\r\nTEAMS 18\r\nAUFSTEIGER 2 ; direkt\r\n";
    uint32_t sum = Read_Config_Checksum_Of_Text(body.data(), static_cast<int>(body.size()));
    const std::string line = "CHECKSUMME " + std::to_string(static_cast<int32_t>(sum)) + "\r\n";

    home.config("1_wettbewerb.cfg", "; Kopf\r\n" + line + body);
    ASSERT_TRUE(Read_Config_Open(2, 0, -1));
    // the checksum line is not handed to the caller
    EXPECT_EQ(read_ints(), (Ints{{"LIGA", 0}, {"TEAMS", 18}, {"AUFSTEIGER", 2}}));
    uint32_t got = 0;
    EXPECT_TRUE(Read_Config_Check_Checksum(&got));
    EXPECT_EQ(got, sum);
    EXPECT_EQ(Read_Config_Get_Checksum(), sum);
    Read_Config_Close();

    std::string tampered = body;
    tampered.replace(tampered.find("18"), 2, "20");
    home.config("1_wettbewerb.cfg", line + tampered);
    ASSERT_TRUE(Read_Config_Open(2, 0, -1));
    read_ints();
    EXPECT_FALSE(Read_Config_Check_Checksum(nullptr));
    // the switch turns the check off
    Read_Config_Set_Checksum_Check(false);
    EXPECT_TRUE(Read_Config_Check_Checksum(nullptr));
    Read_Config_Set_Checksum_Check(true);
    Read_Config_Close();

    // without the line the first entry is read like any other, and the sum is logged
    home.config("1_wettbewerb.cfg", body);
    ASSERT_TRUE(Read_Config_Open(2, 0, -1));
    EXPECT_EQ(read_ints().size(), 3u);
    EXPECT_TRUE(Read_Config_Check_Checksum(nullptr));
    EXPECT_TRUE(capture.logged("CHK:" + std::to_string(sum)));
    Read_Config_Close();
}

TEST(ReadConfigFiles, AliasesFoundInheritedAndUndefined)
{
    Config_Home home;
    Box_Capture capture;
    home.config("1_wettbewerb_alias.cfg", "sturm 3\r\nABWEHR #STURM\r\nAN JA\r\n");
    home.config("1_team.cfg", "A #Sturm\r\nB #abwehr\r\nC #AN\r\nD #FEHLT\r\nLISTE \"1,#STURM, 7\"\r\n");
    ASSERT_TRUE(Read_Config_Open(1, 0, 0));
    EXPECT_EQ(Read_Config_Get_Alias_Status(), READ_CONFIG_ALIAS_OK);
    int v = 0;
    Read_Config_Next_Entry(nullptr, true);
    EXPECT_TRUE(Read_Config_Get_Int_Checked(&v));
    EXPECT_EQ(v, 3);
    Read_Config_Next_Entry(nullptr, true);
    EXPECT_EQ(Read_Config_Get_Int(), 3);
    Read_Config_Next_Entry(nullptr, true);
    EXPECT_EQ(Read_Config_Get_Int(), 1);
    EXPECT_EQ(Read_Config_Get_Alias_Status(), READ_CONFIG_ALIAS_OK);
    // an undefined alias: the reading module is told, and the user sees it
    Read_Config_Next_Entry(nullptr, true);
    EXPECT_FALSE(Read_Config_Get_Int_Checked(&v));
    EXPECT_EQ(v, 1);
    EXPECT_EQ(Read_Config_Get_Alias_Status(), READ_CONFIG_ALIAS_UNDEFINIERT);
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_NE(capture.boxes()[0].text.find("Alias 'FEHLT' nicht definiert"), std::string::npos);
    // a list in a memory level uses the file's aliases
    Read_Config_Next_Entry(nullptr, true);
    std::string list = Read_Config_Get_Value();
    int values[4] = {};
    EXPECT_EQ(Util_Parse_Int_List(list.c_str(), values, 4), 3);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 3);
    EXPECT_EQ(values[2], 7);
    EXPECT_EQ(Util_Parse_Int_List(list.c_str(), values, 2), 2);
    EXPECT_TRUE(capture.logged("Util_Parse_Int_List: 1 Werte zuviel"));
    Read_Config_Close();

    // opening again resets the status; the warnings stop after five per file
    home.config("1_team.cfg", "A #X1\r\nB #X2\r\nC #X3\r\nD #X4\r\nE #X5\r\nF #X6\r\nG #X7\r\n");
    capture.boxes().clear();
    ASSERT_TRUE(Read_Config_Open(1, 0, 0));
    EXPECT_EQ(Read_Config_Get_Alias_Status(), READ_CONFIG_ALIAS_OK);
    for (auto& [k, value] : read_ints()) EXPECT_EQ(value, 1) << k;
    EXPECT_EQ(capture.boxes().size(), 5u);
    EXPECT_TRUE(capture.logged("Alias 'X7' nicht definiert"));
    Read_Config_Close();
}

TEST(ReadConfigFiles, MissingAliasListIsReportedOnce)
{
    Config_Home home;
    Box_Capture capture;
    home.config("1_team.cfg", "A #STURM\r\nB #ABWEHR\r\nC 4\r\n");
    ASSERT_TRUE(Read_Config_Open(1, 0, 0)); // alias set 0, but no alias file
    EXPECT_EQ(read_ints(), (Ints{{"A", 0}, {"B", 0}, {"C", 4}}));
    EXPECT_EQ(Read_Config_Get_Alias_Status(), READ_CONFIG_ALIAS_KEINE_LISTE);
    EXPECT_EQ(capture.boxes().size(), 1u);
    Read_Config_Close();
}

TEST(ReadConfigFiles, AMainFileAtTheThirdLevelStillLoadsItsAliases)
{
    Config_Home home;
    Box_Capture capture;
    home.config("1_wettbewerb_alias.cfg", "STURM 9\r\n");
    home.config("1_team.cfg", "A #STURM\r\n");
    home.config("1_global.cfg", "G 1\r\n");
    std::string outer = "O 1", middle = "M 2";
    ASSERT_TRUE(Read_Config_Open(5, 0, -1));
    ASSERT_TRUE(Read_Config_Open_MemBlock(middle.data(), static_cast<int>(middle.size()), 0, 0, -1));
    ASSERT_TRUE(Read_Config_Open(1, 0, 0));
    EXPECT_EQ(read_ints(), (Ints{{"A", 9}}));
    EXPECT_EQ(Read_Config_Get_Alias_Status(), READ_CONFIG_ALIAS_OK);
    // a fourth level is refused and the three stay readable
    EXPECT_FALSE(Read_Config_Open(5, 0, -1));
    EXPECT_FALSE(Read_Config_Open_MemBlock(outer.data(), static_cast<int>(outer.size()), 0, 0, -1));
    EXPECT_TRUE(capture.logged("Maximale Schachtelungstiefe"));
    Read_Config_Close();
    EXPECT_EQ(read_ints(), (Ints{{"M", 2}}));
    Read_Config_Close();
    EXPECT_EQ(read_ints(), (Ints{{"G", 1}}));
    Read_Config_Close();
    EXPECT_TRUE(capture.boxes().empty());
}

TEST(ReadConfigFiles, ContainerFallbackMatchesTheExactFileOfTheSet)
{
    Config_Home home;
    Box_Capture capture;
    // entry 5 holds set 1's texts, entries 6 to 9 sets 2 to 5, entry 0 the clubs of set 1
    std::vector<std::string> entries;
    for (int i = 0; i < 12; ++i) entries.push_back("QUELLE " + std::to_string(i) + "\r\n");
    home.container(entries, true);
    // the lookup writes its unprefixed defaults first, as in a real start
    Read_Config_Get_Filenamen(6, 0, 0);
    Read_Config_Get_Filenamen(1, 0, 0);
    ASSERT_EQ(home.get("conf_4"), "text.cfg");

    struct Case {
        int kind, set;
        bool opens;
        int quelle;
    };
    for (Case c : {Case{6, 0, true, 5}, Case{6, 1, true, 6}, Case{6, 4, true, 9}, Case{1, 0, true, 0},
                   Case{1, 10, false, 0}, Case{6, 5, false, 0}}) {
        bool opened = Read_Config_Open(c.kind, c.set, -1);
        EXPECT_EQ(opened, c.opens) << c.kind << "/" << c.set;
        if (!opened) continue;
        EXPECT_EQ(read_ints(), (Ints{{"QUELLE", c.quelle}})) << c.kind << "/" << c.set;
        Read_Config_Close();
    }
    EXPECT_TRUE(capture.logged("File in CFGRes nicht def..."));

    // a file of 8 bytes or less comes from the container, a longer one from disk
    home.config("1_text.cfg", "QUELLE 1");
    ASSERT_TRUE(Read_Config_Open(6, 0, -1));
    EXPECT_EQ(read_ints(), (Ints{{"QUELLE", 5}}));
    Read_Config_Close();
    home.config("1_text.cfg", "QUELLE 11");
    ASSERT_TRUE(Read_Config_Open(6, 0, -1));
    EXPECT_EQ(read_ints(), (Ints{{"QUELLE", 11}}));
    Read_Config_Close();

    // a registered name with a set prefix names that file; the container's name is a setting
    home.set("conf_5", "2_texte.cfg");
    home.set("conf_4", "1_texte.cfg");
    ASSERT_TRUE(Read_Config_Open(6, 1, -1));
    EXPECT_EQ(read_ints(), (Ints{{"QUELLE", 6}}));
    Read_Config_Close();
    home.set("res_26", "anders.res");
    EXPECT_FALSE(Read_Config_Open(6, 1, -1));
}

TEST(ReadConfigFiles, InfotextAndPositions)
{
    Config_Home home;
    const std::string text = "A 1\r\nINFOTEXT \"Ereignisse der ersten Saison\"\r\n";
    home.config("1_ereignis.cfg", text);
    EXPECT_STREQ(Read_Config_Get_Infotext(7, 0), "Ereignisse der ersten Saison");
    EXPECT_STREQ(Read_Config_Get_Infotext(7, 3), "Keine Beschreibung");
    ASSERT_TRUE(Read_Config_Open(7, 0, -1));
    Read_Config_Next_Entry(nullptr, true);
    Read_Config_Next_Entry(nullptr, true);
    // the second entry starts where the first one's value ended, at its line feed
    EXPECT_EQ(Read_Config_Get_Entry_Start(), 4);
    EXPECT_EQ(Read_Config_Get_Size(), static_cast<int>(text.size()));
    Read_Config_Close();
}

TEST(ReadConfig, KeywordTableFindsNamesAsStrcasecmpDoes)
{
    Read_Config_Schluessel t;
    t.add("NEUER_SPIELER", 0);
    t.add("NEW_PLAYER", 0);
    t.add("", 1);     // an empty slot never matches
    t.add("NAME", 2);
    t.add("NAME", 3); // the first index given for a name stays
    t.add("STÄRKE"_cp, 4);
    t.add("ÜBERSICHT"_cp, 5);
    t.add("NAME_X", 6);
    struct Fall {
        const char* key;
        int index;
    };
    const Fall faelle[] = {
        {"NEUER_SPIELER", 0}, {"neuer_spieler", 0}, {"New_Player", 0}, {"NAME", 2}, {"name", 2},
        {"NAM", -1},          {"NAMEN", -1},        {"NAME_x", 6},     {"", -1},    {"STÄRKE"_cp, 4},
        {"stÄrke"_cp, 4},     {"STäRKE"_cp, -1}, // beyond A-Z only equal bytes match
        {"übersicht"_cp, -1},  {"ÜBERSICHT"_cp, 5},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(t.find(f.key), f.index) << f.key;
        // The same answer strcasecmp gives, name by name.
        int erwartet = -1;
        for (const char* n : {"NEUER_SPIELER", "NEW_PLAYER", "NAME", "STÄRKE"_cp, "ÜBERSICHT"_cp, "NAME_X"})
            if (erwartet < 0 && strcasecmp(n, f.key) == 0) erwartet = t.find(n);
        EXPECT_EQ(t.find(f.key), erwartet) << f.key;
    }
    EXPECT_EQ(t.find(nullptr), -1);
}

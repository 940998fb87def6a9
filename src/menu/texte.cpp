/*
 * Loads the screen texts from the config files into one heap block per file and finds them again
 * by section and position. Text_cfg_Init frees the old state, allocates the blocks and has
 * Text_cfg_Datei_Lesen copy the values in, while Screen_Texte takes pointers into them. The files
 * share that table and are read in order, so a later file replaces an entry an earlier one set at
 * the same position. Pointers to loaded texts die with Text_cfg_Befreien. The format functions
 * compare a text's conversions with the expected ones before printf sees it.
 */
#include "menu/texte.h"

#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/read_config.h"
#include "platform/w32_memory.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

// The entries only point into the blocks and own nothing; null means that no file filled the
// position.
const char* Screen_Texte[SCREEN_TEXTE_SECTIONS][SCREEN_TEXTE_ENTRIES];

namespace {

// The position in this list is the section number and also indexes Screen_Texte and texte_noetig,
// so an inserted or moved name must be matched there and in the numbers callers use.
constexpr const char* section_names[SCREEN_TEXTE_SECTIONS] = {
    "SPIELER_INFO_SCREEN",       "TRANSFER_SCREEN",         "SPIELER_SUCHE_SCREEN",
    "SPIELER_TRAINING_SCREEN",   "SPIELER_TALENTE_SCREEN",  "SPIELER_TRAINING2_SCREEN",
    "WERBUNG_SCREEN",            "EDITOR_SCREEN",           "EINSETZEN_1_SCREEN",
    "EINSETZEN_2_SCREEN",        "BANK_SCREEN",             "TAKTIK_SCREEN",
    "EINSETZEN_IM_SPIEL_SCREEN", "TAKTIK_IM_SPIEL_SCREEN",  "DISK_SCREEN",
    "STADION_SCREEN",            "FINANZ_SCREEN",           "TRAININGS_LAGER_SCREEN",
    "RANGLISTE_SCREEN",          "OPTIONEN_SCREEN",         "REST_QUILLE",
    "KALENDER_SCREEN",           "TABELLE_SCREEN",          "MENUE_SCREEN",
    "VOSK_ZUSATZ",               "ZUSATZTEXTE_PAVO",        "ZUSATZTEXTE_BRANN",
};

char* blocks[SCREEN_TEXTE_FILES];

// The first set must hold every text of its sections: the screens name them by number,
// and a file with fewer was cut short. The counts are those of the file we ship.
constexpr int texte_noetig[SCREEN_TEXTE_SECTIONS] = {
    27, 61, 97, 41, 21, 31, 148, 49, 49, 57, 31, 51, 12, 15, 15, 25, 30, 23, 17, 49, 200, 27, 61, 31, 152, 24, 19,
};

void clear_sections() { std::memset(Screen_Texte, 0, sizeof Screen_Texte); }

// Upper and lower case count as equal. An unknown name gives -1, and the reader then consumes that
// section's texts without filing them.
int find_section(const char* name)
{
    for (int i = 0; i < SCREEN_TEXTE_SECTIONS; ++i)
        if (strcasecmp(section_names[i], name) == 0) return i;
    return -1;
}

// A broken file would otherwise show one dialog per bad line: the syntax
// errors of a file are logged one by one and shown together once, as many
// as fit into a message box and the count of the others.
struct Fehler_Sammlung {
    // Holds no valid string until the first add; show() therefore returns early while count is 0.
    char text[250];
    int length = 0;
    int shown = 0;
    int count = 0;

    void add(const char* format, int line, int file, const char* key)
    {
        // The key comes from the file and may be long; cutting it to 63 characters keeps one entry
        // from filling the whole box.
        char short_key[64];
        std::snprintf(short_key, sizeof short_key, "%s", key);
        char message[256];
        std::snprintf(message, sizeof message, format, line, file, short_key);
        Msg_Debug("%s", message);
        ++count;
        int n = static_cast<int>(std::strlen(message));
        // shown equals count - 1 only while every earlier message fitted, so after the first one
        // left out no shorter one slips in behind it. The 32 bytes held back are for the closing
        // line of show(): a text may grow to 217 characters, which leaves 33 bytes.
        if (shown == count - 1 && length + n < static_cast<int>(sizeof text) - 32) {
            std::memcpy(text + length, message, static_cast<size_t>(n) + 1);
            length += n;
            ++shown;
        }
    }

    void show()
    {
        if (count == 0) return;
        // With five errors of which two fitted, the box ends in "... und 3 weitere Fehler".
        if (count > shown)
            std::snprintf(text + length, sizeof text - static_cast<size_t>(length), "... und %d weitere Fehler\n",
                          count - shown);
        Util_Message("%s", text);
    }
};

constexpr const char* fehler_102 = "[%d] Syntax-Error in %d_te.cfg:\n - (102) Expecting 'SCREEN' command, found '%s'\n\n";
constexpr const char* fehler_101 = "[%d] Syntax-Error in %d_te.cfg:\n - (101) Unknown Command (%s)\n\n";

void report(Fehler_Sammlung& fehler, const char* key, int file)
{
    // A TEXT that arrives here stands outside a section, hence the message that expects SCREEN.
    // The files are counted from 0 in the code but from 1 in their names, hence file + 1.
    fehler.add(std::strcmp(key, "TEXT") == 0 ? fehler_102 : fehler_101, Read_Config_Get_Line(), file + 1, key);
}

const char* missing(const char* why, int n)
{
    Msg_Debug("Bildschirmtext *%d %s", n, why);
    return "";
}

// The entry a "*N" text names, or "" with a debug line.
const char* lookup(const char* text, const char* const* section)
{
    char* end = nullptr;
    long n = std::strtol(text + 1, &end, 10);
    if (!section) return missing("ohne Textbereich", static_cast<int>(n));
    // The range is tested on the long; narrowed to int first, a huge number could wrap into 0..199
    // and name a wrong entry.
    if (n < 0 || n >= SCREEN_TEXTE_ENTRIES) return missing("liegt außerhalb 0..199"_cp, static_cast<int>(n));
    if (!section[n]) return missing("fehlt", static_cast<int>(n));
    return section[n];
}

// Our texts are Windows-1252 and hold no control characters: a byte that is no
// character there (the five holes of 0x80..0x9F, or a control code) is a run of the file
// turned to rubbish, which flips plain letters into just those holes.
bool windows_1252(const char* text)
{
    // The bytes are read unsigned: as signed char, those from 0x80 up would be negative and fall
    // under the test for c < 0x20.
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        const unsigned char c = *p;
        if ((c < 0x20 && c != '\t') || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
            return false;
    }
    return true;
}

} // namespace

const char* Text_cfg_Section_Name(int section)
{
    return section >= 0 && section < SCREEN_TEXTE_SECTIONS ? section_names[section] : nullptr;
}

// Both loops share one key of look-ahead: the inner loop ends on the first key that is not TEXT
// and leaves it in key, so a SCREEN found there opens the next section without another read. An
// empty key ends the file. The block must outlive the use of the table, which points into it.
void Text_cfg_Datei_Lesen(int file, char* block)
{
    // The first file is the one the game cannot start without; the others are extras.
    const bool erste = file == 0;
    if (!block) return;
    if (erste ? !Read_Config_Open_Noetig(READ_CONFIG_TEXT, 0, -1) : !Read_Config_Open(READ_CONFIG_TEXT, file, -1)) return;
    Fehler_Sammlung fehler;
    int gelesen[SCREEN_TEXTE_SECTIONS] = {};
    char* write = block;
    const char* key = Read_Config_Next_Entry(nullptr, true);
    while (*key) {
        if (std::strcmp(key, "SCREEN") != 0) {
            if (erste)
                Read_Config_Schaden(READ_CONFIG_TEXT, 0, 0, "ist beschädigt (Zeile %d: unbekannter Eintrag \"%s\")"_cp,
                                    Read_Config_Get_Line(), Read_Config_Zitat(key));
            report(fehler, key, file);
            key = Read_Config_Next_Entry(nullptr, true);
            continue;
        }
        // A section: its texts follow until another key ends it.
        char name[252];
        std::snprintf(name, sizeof name, "%s", Read_Config_Get_Value());
        int section = find_section(name);
        int counter = 0;
        for (;;) {
            key = Read_Config_Next_Entry(nullptr, true);
            if (std::strcmp(key, "TEXT") != 0) break;
            const char* value = Read_Config_Get_Value();
            size_t length = std::strlen(value);
            if (erste && !windows_1252(value))
                Read_Config_Schaden(READ_CONFIG_TEXT, 0, 0, "ist beschädigt (Zeile %d: ein Zeichen, das es nicht gibt)"_cp,
                                    Read_Config_Get_Line());
            size_t used = static_cast<size_t>(write - block);
            // At 99744 bytes used, a text of 255 characters still fits exactly (99744 + 255 + 1 =
            // 100000), while one of 256 is refused. From 99745 on even a short text is refused.
            if (used > SCREEN_TEXTE_BLOCK_LIMIT || used + length + 1 > SCREEN_TEXTE_BLOCK) {
                Msg_Log(1, "Memblok Text_cfg voll!!!\n");
                // The empty key only means "stopped here": the code after the loop finds nothing
                // to report and reads the next entry itself.
                key = "";
                break;
            }
            if (counter > SCREEN_TEXTE_ENTRIES - 1) {
                Msg_Log(1, "Text_cfg : Screen Array voll!!!\n");
                key = "";
                break;
            }
            std::memcpy(write, value, length + 1);
            // Texts of an unknown section still take room in the block and are counted, but no
            // table entry points to them.
            if (section >= 0) Screen_Texte[section][counter] = write;
            ++counter;
            write += length + 1;
        }
        // The maximum, not the sum: a section named twice starts again at entry 0 and overwrites,
        // so 10 and then 15 texts fill 15 entries, not 25.
        if (section >= 0 && counter > gelesen[section]) gelesen[section] = counter;
        if (std::strcmp(key, "SCREEN") == 0) continue;
        if (*key) {
            if (erste)
                Read_Config_Schaden(READ_CONFIG_TEXT, 0, 0, "ist beschädigt (Zeile %d: unbekannter Eintrag \"%s\")"_cp,
                                    Read_Config_Get_Line(), Read_Config_Zitat(key));
            report(fehler, key, file);
        }
        // A section stopped by a full block or array goes on with the next key.
        key = Read_Config_Next_Entry(nullptr, true);
    }
    Read_Config_Close();
    fehler.show();
    for (int i = 0; erste && i < SCREEN_TEXTE_SECTIONS; ++i) {
        // More texts than needed are fine. Only the first section that falls short is reported: 20
        // texts in section 0 give "20 statt 27".
        if (gelesen[i] >= texte_noetig[i]) continue;
        if (gelesen[i] == 0)
            Read_Config_Schaden(READ_CONFIG_TEXT, 0, 0, "ist unvollständig (der Abschnitt %s fehlt)"_cp, section_names[i]);
        else
            Read_Config_Schaden(READ_CONFIG_TEXT, 0, 0, "ist unvollständig (der Abschnitt %s hat %d statt %d Texte)"_cp,
                                section_names[i], gelesen[i], texte_noetig[i]);
        break;
    }
    Msg_Log(1, "TEXT CONFIG AUSGELESEN !\n");
}

void Text_cfg_Befreien()
{
    for (char*& b : blocks) b = static_cast<char*>(W32_Memory_H_Free(b));
    // Without this the table would keep pointing into the freed blocks.
    clear_sections();
}

void Text_cfg_Init()
{
    // Makes a repeated call possible: the old blocks go before their pointers are overwritten.
    Text_cfg_Befreien();
    for (int f = 0; f < SCREEN_TEXTE_FILES; ++f) {
        blocks[f] = static_cast<char*>(W32_Memory_H_Alloc(SCREEN_TEXTE_BLOCK, reinterpret_cast<const void*>(&Text_cfg_Init)));
        if (blocks[f]) Text_cfg_Datei_Lesen(f, blocks[f]);
    }
}

// The result is also written back to *text, so the caller's table then holds the text itself in
// place of the reference.
const char* Gfx_Text_Referenz_Aufloesen(const char** text, const char* const* section)
{
    if (!text) return nullptr;
    if (*text && (*text)[0] == '*') *text = lookup(*text, section);
    return *text;
}

const char* Screen_Text(int section, int n)
{
    if (section < 0 || section >= SCREEN_TEXTE_SECTIONS || n < 0 || n >= SCREEN_TEXTE_ENTRIES) return "";
    const char* t = Screen_Texte[section][n];
    return t ? t : "";
}

// Unlike Gfx_Text_Referenz_Aufloesen, a text without the leading '*' gives "" here, not itself.
const char* Gfx_Text_Referenz(const char* text, const char* const* section)
{
    if (!text || text[0] != '*') return "";
    return lookup(text, section);
}

// Walks the text and moves one letter on in the expected list per conversion: "%-5s %3d%%" against
// "sd" matches s, then d, and skips the "%%".
bool Gfx_Text_Format_Passt(const char* text, const char* conversions, bool kuerzer)
{
    if (!text) return false;
    if (!conversions) conversions = "";
    const char* want = conversions;
    for (const char* p = text; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9') ++p;
        }
        // The end of the text is tested first because strchr also finds the terminating zero. One
        // conversion too many fails as well, since *want is then zero.
        if (!*p || !std::strchr("diouxXcsfeEgG", *p) || *p != *want) return false;
        ++want;
    }
    return kuerzer || !*want;
}

const char* Gfx_Text_Format(const char* text, const char* conversions)
{
    if (!text) return "";
    if (!Gfx_Text_Format_Passt(text, conversions, false)) {
        Msg_Debug("Bildschirmtext passt nicht zu '%s': %.60s", conversions ? conversions : "", text);
        return "";
    }
    return text;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
// The check compares the text with conversions, not with the arguments, so the caller must pass
// arguments of just those types. A missing entry counts as an empty text. Output beyond
// MSG_TEXTPUFFER_GROESSE is cut off.
const char* Gfx_Text_Drucken(const char* const* section, int entry, const char* conversions, ...)
{
    const char* roh = section && entry >= 0 && entry < SCREEN_TEXTE_ENTRIES && section[entry] ? section[entry] : "";
    const char* format = Gfx_Text_Format(roh, conversions);
    char* out = Msg_Get_Buffer();
    va_list ap;
    va_start(ap, conversions);
    std::vsnprintf(out, MSG_TEXTPUFFER_GROESSE, format, ap);
    va_end(ap);
    return out;
}
#pragma GCC diagnostic pop

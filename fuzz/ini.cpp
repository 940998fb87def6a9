// INI-style text files: sections, integer keys and lists, quoted text lists.
#include "ziel.h"

#include "platform/ini.h"
#include "platform/ini_test.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    const std::string pfad = Fuzz_Datei("probe.ini", daten, groesse);
    if (!Ini_Open(pfad.c_str())) return 0;
    int genommen = 0;
    for (const char* abschnitt : {"[Video]", "[Ton]", "[Netz]"}) {
        if (!Ini_Find(abschnitt)) continue;
        // One section found counts as success, whatever its keys yield.
        genommen = 1;
        int wert = 0;
        char text[40];
        Ini_Get_Int("Breite", &wert);
        // The cap of 64 bounds the work however long the list is; the values themselves are not
        // needed.
        for (int i = 0; i < 64 && Ini_Next_Int(&wert); ++i) {
        }
        Ini_Get_String("Name", text, sizeof text);
        for (int i = 0; i < 64 && Ini_Next_String(text, sizeof text); ++i) {
        }
        // The size given is 3 although text holds 40, so the six letters in the seed meet a limit
        // smaller than themselves.
        Ini_Get_String("Kurz", text, 3);
    }
    Ini_Close();
    return genommen;
}

std::vector<Fuzz_Bytes> saat()
{
    // Covers a negative list entry, quotes inside a quoted text, and a last line without a line
    // break.
    const std::string t = "[Video]\r\nBreite=800\r\nListe=12,7,-3\r\nName=\"Er sagt /\"ja/\"\",\"zwei\"\r\n"
                          "[Ton]\r\nBreite=90\r\nKurz=\"abcdef\"\r\n[Netz]\r\nName=\"Server\"\r\nBreite=3040";
    return {Fuzz_Bytes(t.begin(), t.end())};
}

} // namespace

FUZZ_ZIEL(ini, lauf, saat)

// The screen texts (1_text.cfg .. 5_text.cfg): sections and their texts, "*N"
// references between them, and the checked printing of a text with arguments.
#include "ziel.h"

#include "menu/texte.h"
#include "platform/w32_registry.h"

#include <filesystem>
#include <fstream>

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    const std::string pfad = std::string(W32_Dir_Tabelle[W32_DIR_CONFIG]) + "/1_text.cfg";
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before Text_cfg_Init reads them.
    std::ofstream(pfad, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    Text_cfg_Init();
    int texte = 0;
    for (int s = 0; s < SCREEN_TEXTE_SECTIONS; ++s)
        for (int e = 0; e < SCREEN_TEXTE_ENTRIES; ++e) {
            const char* t = Screen_Texte[s][e];
            if (!t) continue;
            ++texte;
            Gfx_Text_Referenz(t, Screen_Texte[s]);
            // "sd" stands for a string and then an integer, the order in which "Wort" and 42 are
            // passed below. The last call declares no arguments, so texts with placeholders are
            // tried without them as well.
            Gfx_Text_Format(t, "sd");
            Gfx_Text_Drucken(Screen_Texte[s], e, "sd", "Wort", 42);
            Gfx_Text_Drucken(Screen_Texte[s], e, "", 0);
        }
    Text_cfg_Befreien();
    std::filesystem::remove(pfad);
    return texte > 0;
}

std::vector<Fuzz_Bytes> saat()
{
    // The literal breaks after \xFC because a hex escape takes in every hex digit that follows,
    // and the c of "ck" is one. TEXT *0 gives Gfx_Text_Referenz a reference to follow.
    const std::string t = "; Texte\r\nSCREEN MENUE_SCREEN\r\nTEXT \"Weiter\"\r\nTEXT \"Zur\xFC" "ck\"\r\nTEXT *0\r\n"
                          "SCREEN BANK_SCREEN\r\nTEXT \"%s sind nicht gedeckt\"\r\nTEXT \"Kredit %s zu %d%%\"\r\n"
                          "TEXT \"^c31000rot^l\"\r\nSCREEN UNBEKANNT\r\nTEXT x\r\n";
    return {Fuzz_Bytes(t.begin(), t.end())};
}

} // namespace

FUZZ_ZIEL(texte, lauf, saat)

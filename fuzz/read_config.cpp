// The text configuration reader every .cfg file goes through: tokens, values, quotes,
// comments, integer values with "JA"/"NEIN" and "#" aliases (from an alias list in the
// config folder), the checksum, and the integer lists the utilities parse with it.
#include "ziel.h"

#include "platform/read_config.h"
#include "platform/read_config_test.h"
#include "platform/util.h"
#include "platform/w32_registry.h"

#include <fstream>

namespace {

// Writes the alias list anew for each input that asks for aliases. KESSEL points at #NORDLAND
// instead of a number, so looking it up has to go through a second alias. The stream is a
// temporary, closed at the end of its statement, so the file is complete before the reader opens.
void alias_liste()
{
    const std::string pfad = std::string(W32_Dir_Tabelle[W32_DIR_CONFIG]) + "/1_wettbewerb_alias.cfg";
    std::ofstream(pfad, std::ios::binary) << "NORDLAND 7\r\nSUEDLAND 12\r\nKESSEL #NORDLAND\r\n";
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse < 1) return 0;
    // The first byte picks the mode: bit 0 turns aliases on, bit 1 passes the separators ",;", bit
    // 2 reads keys without values. For example, 4 means no aliases, no separators, keys only.
    const uint8_t art = daten[0];
    const char* text = reinterpret_cast<const char*>(daten + 1);
    const int n = static_cast<int>(groesse - 1);
    const bool mit_alias = art & 1;
    if (mit_alias) alias_liste();
    if (!Read_Config_Open_MemBlock(text, n, READ_CONFIG_TEAM, 1, mit_alias ? 1 : -1)) return 0;
    const char* trenner = (art & 2) ? ",;" : nullptr;
    const bool mit_wert = !(art & 4);
    int eintraege = 0;
    // An empty key ends the walk; the limit of 4000 bounds a run whose text yields entries for
    // longer.
    for (; eintraege < 4000; ++eintraege) {
        const char* key = Read_Config_Next_Entry(trenner, mit_wert);
        if (!*key) break;
        Read_Config_Get_Value();
        int wert = 0;
        Read_Config_Get_Int_Checked(&wert);
        Read_Config_Get_Line();
        Read_Config_Get_Position();
        Read_Config_Get_Entry_Start();
    }
    uint32_t summe = 0;
    Read_Config_Check_Checksum(&summe);
    Read_Config_Close();
    Read_Config_Checksum_Of_Text(text, n);
    // The list parser gets no length, so it needs a terminated copy; the input bytes have no zero
    // after them.
    const std::string terminiert(text, static_cast<size_t>(n));
    int werte[64];
    Util_Parse_Int_List(terminiert.c_str(), werte, 64);
    return 1;
}

std::vector<Fuzz_Bytes> saat()
{
    const std::string koerper = "; Vereine\r\nLETZTES_TEAM 4\r\nNAME \"SV Kesselbach\"\r\nKURZNAME Kessel ; Kurz\r\n"
                                "SPIELER \"1700,1701,1702\"\r\nKLIMA 10,20,3000\r\nNATIONALTEAM JA\r\nLANDNAME NEIN\r\n"
                                "NATION #NORDLAND\r\nKONTINENT #KESSEL\r\nSTADION_SITZPL -12345\r\n";
    // The checksum line as the writers put it in front.
    const std::string mit_summe = "CHECKSUMME " +
                                  std::to_string(static_cast<int32_t>(Read_Config_Checksum_Of_Text(
                                      koerper.data(), static_cast<int>(koerper.size())))) +
                                  "\r\n" + koerper;
    std::vector<Fuzz_Bytes> s;
    for (uint8_t art : {0, 1, 2, 4}) {
        Fuzz_Bytes b{art};
        b.insert(b.end(), mit_summe.begin(), mit_summe.end());
        s.push_back(b);
    }
    const std::string liste = "3, 5,#NORDLAND,JA,-8";
    // Byte 1 has the alias list written, since this list names #NORDLAND.
    Fuzz_Bytes b{1};
    b.insert(b.end(), liste.begin(), liste.end());
    s.push_back(b);
    return s;
}

} // namespace

FUZZ_ZIEL(read_config, lauf, saat)

// What the clubs and players files are read into: the global tables (attribute
// definitions as a global parameters file would give them), the stadiums, and a
// measure for club names where no font is loaded. Put back after every run.
#pragma once
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/spielerconfig_test.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamconfig.h"
#include "club/teamconfig_test.h"
#include "net/netzwerk.h"
#include "platform/w32_registry.h"

#include <cstring>
#include <fstream>
#include <string>

inline void Fuzz_Vereine_Auf()
{
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Team_Globale.daten_version = 1;
    Team_Globale.aktives_team = -1;
    Global_Tabellen_Leeren();
    for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) {
        Attribut_Definition_Struct& d = Attribut_Definition[a];
        d.id = a;
        d.noetige_punkte = 200;
        for (int& v : d.voraussetzung) v = -1;
        for (int& v : d.moeglich_wann) v = -1;
        for (int& v : d.schutz_gegen_neg) v = -1;
    }
    Attribut_Definition_Anzahl = GLOBAL_MAX_ATTRIBUTE;
    Stadion_Init();
    Team_Namensbreite_Hook_Setzen([](const char* t) { return static_cast<int>(std::strlen(t)) * 6; });
}

inline void Fuzz_Vereine_Ab()
{
    Team_Namensbreite_Hook_Setzen(nullptr);
    Spieler_Config_Zuruecksetzen();
    Team_Freigeben(1);
    Stadion_DeInit();
    Global_Tabellen_Leeren();
    Team_Globale.daten_version = 1;
}

inline std::string Fuzz_Config_Pfad(const char* name) { return std::string(W32_Dir_Tabelle[W32_DIR_CONFIG]) + "/" + name; }

inline void Fuzz_Config_Schreiben(const char* name, const void* daten, size_t groesse)
{
    std::ofstream(Fuzz_Config_Pfad(name), std::ios::binary | std::ios::trunc)
        .write(static_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
}

// A small clubs file as the writer writes it: the market and two clubs, one of them a
// country team (1740 players).
inline std::string Fuzz_Vereinsdatei()
{
    const std::string roh = "LETZTES_TEAM 2\r\nDATA_VERSION 1\r\nNEUES_TEAM\r\nNUMMER 0\r\nNAME \"Transfermarkt\"\r\n"
                            "SPIELER \"0,1,2\"\r\nNEUES_TEAM\r\nNUMMER 1\r\nNAME \"Nordland\"\r\nLANDNAME\r\nNATIONALTEAM\r\n"
                            "KONTINENT \"Norden\"\r\nKLIMA 10,20,3000\r\nNEUES_TEAM\r\nNUMMER 2\r\nNAME \"SV Kesselbach\"\r\n"
                            "KURZNAME \"Kessel\"\r\nGRAFIK_NR 12\r\nSTARTPLATZ 7\r\nSPIELER \"1700,1701,1702,1703\"\r\n"
                            "STADION_NAME \"Kesselarena\"\r\nSTADT \"Kesselbach\"\r\nNATION \"Nordland\"\r\n"
                            "STADION_SITZPL 12345\r\nSTADION_STEHPL 2000\r\nTRIKOT_ART 11\r\nF_TRIKOT_SPIELER \"255,254,253\"\r\n";
    Fuzz_Config_Schreiben("1_team.cfg", roh.data(), roh.size());
    std::string geschrieben;
    if (Team(0)) {
        const std::string pfad = Fuzz_Config_Pfad("geschrieben_team.cfg");
        if (Convert_Team_Config_Speichern_Nach(pfad.c_str(), nullptr, "Probe")) {
            std::ifstream in(pfad, std::ios::binary);
            geschrieben.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return geschrieben;
}

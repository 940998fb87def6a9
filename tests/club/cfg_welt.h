// Fixtures for the clubs and players files: a registry with a config directory, the
// warnings the readers give (debug-log lines and boxes, not the trace lines), and a
// clean team and player state before and after each test.
#pragma once
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/spielerconfig_test.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamconfig.h"
#include "club/teamconfig_test.h"
#include "config_home.h"
#include "net/netzwerk.h"
#include "os/os_msgbox.h"
#include "os/os_msgbox_test.h"
#include "platform/msg.h"
#include "platform/msg_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

struct Meldungen {
    static std::vector<std::string>& warnungen()
    {
        static std::vector<std::string> w;
        return w;
    }
    static std::vector<std::string>& spuren()
    {
        static std::vector<std::string> s;
        return s;
    }
    static std::vector<std::string>& boxen()
    {
        static std::vector<std::string> b;
        return b;
    }
    Meldungen()
    {
        warnungen().clear();
        spuren().clear();
        boxen().clear();
        Msg_Log_Hook_Setzen([](int level, const char* t) { (level > 0 ? warnungen() : spuren()).push_back(t); });
        Os_Message_Box_Hook_Setzen([](const char*, const char* t) { boxen().push_back(t); });
    }
    ~Meldungen()
    {
        Msg_Log_Hook_Setzen(nullptr);
        Os_Message_Box_Hook_Setzen(nullptr);
    }
    static int gezaehlt(const std::string& teil)
    {
        int n = 0;
        for (const std::string& w : warnungen()) n += w.find(teil) != std::string::npos;
        return n;
    }
    static bool box(const std::string& teil)
    {
        for (const std::string& b : boxen())
            if (b.find(teil) != std::string::npos) return true;
        return false;
    }
};

// Lines joined with CR LF, as the game writes its config files. The lines are views:
// clang 14 crashes on a _cp literal in a braced list of std::string.
inline std::string crlf(std::initializer_list<std::string_view> zeilen)
{
    std::string s;
    for (std::string_view z : zeilen) {
        s += z;
        s += "\r\n";
    }
    return s;
}

inline std::string datei_lesen(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Cfg_Welt : ::testing::Test {
    Config_Home home;
    void SetUp() override
    {
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Team_Globale.daten_version = 1;
        Team_Globale.aktives_team = -1;
        Global_Tabellen_Leeren();
        Stadion_Init();
    }
    void TearDown() override
    {
        Team_Namensbreite_Hook_Setzen(nullptr);
        // Also forgets a read players file, so that the next test's first read is a first one.
        Spieler_Config_Zuruecksetzen();
        Team_Freigeben(1);
        Stadion_DeInit();
        Global_Tabellen_Leeren();
        Team_Globale.daten_version = 1;
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
    }
    static void kontinente(std::initializer_list<const char*> namen)
    {
        int i = 0;
        for (const char* n : namen) {
            Global_Kontinent[i].id = i;
            std::strncpy(Global_Kontinent[i].name, n, sizeof Global_Kontinent[i].name - 1);
            Global_Kontinent[i].echter_kontinent = 1;
            ++i;
        }
        Global_Kontinent_Anzahl = i;
    }
};

// A set-up competition module with a config directory of its own, the messages the
// reader shows (message boxes) and writes to the debug log, and a small world of
// teams with their nations for the queries.
#pragma once
#include "season/rangliste.h"
#include "club/global.h"
#include "club/team.h"
#include "config_home.h"
#include "menu/texte.h"
#include "net/netzwerk.h"
#include "os/os_msgbox.h"
#include "os/os_msgbox_test.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "platform/msg_test.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/wettbewerb.h"
#include "season/wettbewerbconfig.h"
#include "season/wettbewerbconfig_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

struct Wettbewerb_Welt : ::testing::Test {
    Config_Home home;

    static std::vector<std::string>& boxen()
    {
        static std::vector<std::string> b;
        return b;
    }
    static std::vector<std::string>& protokoll()
    {
        static std::vector<std::string> p;
        return p;
    }

    void SetUp() override
    {
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        W32_Win_Quit_Status = 0;
        boxen().clear();
        protokoll().clear();
        Os_Message_Box_Hook_Setzen([](const char*, const char* t) { boxen().push_back(t); });
        Msg_Log_Hook_Setzen([](int, const char* t) { protokoll().push_back(t); });
        Kalender_Set_Saison(0);
        Wettbewerb_Config_Zuruecksetzen();
        ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
    }
    void TearDown() override
    {
        // Ranking records sized for this test's team table must not reach the next test.
        Rangliste_Free();
        Wettbewerb_Alias_Listen_Free();
        Wettbewerb_Free();
        Wettbewerb_Config_Zuruecksetzen();
        Team_Freigeben(1);
        Global_Tabellen_Leeren();
        Os_Message_Box_Hook_Setzen(nullptr);
        Msg_Log_Hook_Setzen(nullptr);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        W32_Win_Quit_Status = 0;
        Kalender_Set_Saison(0);
    }

    // Lines joined with CR LF, as the game's config files are written.
    static std::string crlf(std::initializer_list<std::string> zeilen)
    {
        std::string s;
        for (const std::string& z : zeilen) s += z + "\r\n";
        return s;
    }

    // Writes the competitions file (and the alias file when given) of the set and reads it.
    int lesen(const std::string& text, const std::string& alias = "", int satz = 0)
    {
        home.config(std::to_string(satz + 1) + "_wettbewerb.cfg", text);
        if (!alias.empty()) home.config(std::to_string(satz + 1) + "_wettbewerb_alias.cfg", alias);
        Wettbewerb_Alias_Listen_Init();
        return Wettbewerb_Config_Lesen(satz, satz);
    }

    static Wettbewerb_Struktur& w(int i) { return Wettbewerb_Array[i]; }

    static int gezaehlt(const std::vector<std::string>& texte, const std::string& teil)
    {
        int n = 0;
        for (const std::string& t : texte) n += t.find(teil) != std::string::npos;
        return n;
    }
    static int boxen_mit(const std::string& teil) { return gezaehlt(boxen(), teil); }
    static int protokoll_mit(const std::string& teil) { return gezaehlt(protokoll(), teil); }

    // A competition at record index i with n teams, team s + 1 in slot s (and bracket
    // position s); played every season from the first.
    static Wettbewerb_Struktur& anlegen(int i, int n, uint32_t modus, int spieltage, int best_of = 1)
    {
        Wettbewerb_Vorlage_Setzen(i);
        Wettbewerb_Struktur& r = w(i);
        std::snprintf(r.name, sizeof r.name, "W%d", i);
        r.id = WETTBEWERB_ERSTE_ID + i;
        r.teams = n;
        r.modus = modus;
        r.spieltage = spieltage;
        r.best_of = best_of;
        r.anzahl_teams = n;
        for (int s = 0; s < n; ++s) {
            r.slot_teams[s] = static_cast<int16_t>(s + 1);
            r.ko_plaetze[s] = static_cast<uint8_t>(s);
        }
        return r;
    }

    // Teams 0..n-1: 0 the market, then the given nations (the number of each team's
    // country team); a negative nation marks a national team of that country.
    static void teams(std::initializer_list<int> nationen)
    {
        const int n = static_cast<int>(nationen.size()) + 1;
        ASSERT_EQ(Team_Arrays_Anlegen(n, n, 0), 1);
        int t = 1;
        for (int nation : nationen) {
            Team_Fix_Array[t].nation = static_cast<int16_t>(nation < 0 ? -nation : nation);
            if (nation < 0) Team_Struktur_Array[t].flags |= TEAM_FLAG_NATIONALTEAM;
            ++t;
        }
    }
};

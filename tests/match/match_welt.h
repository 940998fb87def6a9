// The shipped game world for the engine's tests: clubs, players and line-ups read from
// data/config, the match module started, and a small stand-in for the match store
// whose matches the tests put there.
#pragma once
#include "club/cfg_welt.h"
#include "club/aufstellung.h"
#include "club/global.h"
#include "club/teamaufbau.h"
#include "club/teamdaten.h"
#include "match/spielfeld.h"
#include "season/spiele.h"

#include <map>

struct Match_Welt : Cfg_Welt {
    static std::map<int, Spiele_Datensatz>& spiele()
    {
        static std::map<int, Spiele_Datensatz> s;
        return s;
    }
    void SetUp() override
    {
        Cfg_Welt::SetUp();
        for (const char* n : {"1_global.cfg", "1_team.cfg", "1_spieler.cfg"})
            home.config(n, datei_lesen(std::string(TESSAROL_SOURCE_DIR "/data/config/") + n));
        Global_Config_Lesen();
        ASSERT_TRUE(Team(0));
        bool anzahl_ok = false;
        ASSERT_TRUE(Spieler(0, -1, false, &anzahl_ok));
        Team_Nach_Spieler(0);
        // Every club gets its formations and line-up as at the start of a season.
        for (int t = 0; t < Team_Globale.anzahl_vereinsteams; ++t)
            if (t != Team_Globale.transfermarkt_team) Team_Init_Computerteam(t);
        Team_Alle_Aufstellungen_Bauen();
        spiele().clear();
        Spiele_Get_Spiel_Set_Hook([](int handle) -> Spiele_Datensatz* {
            auto it = spiele().find(handle);
            return it == spiele().end() ? nullptr : &it->second;
        });
        Spielfeld_Init();
    }
    void TearDown() override
    {
        Spielfeld_Beenden();
        Spiele_Get_Spiel_Set_Hook(nullptr);
        spiele().clear();
        Cfg_Welt::TearDown();
    }
    // A stored match between two clubs under a handle.
    static Spiele_Datensatz& spiel(int handle, int heim, int gast, int wettbewerb = 50)
    {
        Spiele_Datensatz& s = spiele()[handle];
        s = Spiele_Datensatz{};
        s.heim = static_cast<int16_t>(heim);
        s.gast = static_cast<int16_t>(gast);
        s.wettbewerb = static_cast<uint8_t>(wettbewerb);
        s.zuschauer = 20000;
        s.temperatur = 15;
        s.niederschlag = 40;
        return s;
    }
};

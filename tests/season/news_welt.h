// A small game world for the news, the judge and the random events: ten clubs and
// their players, the calendar on day 0, the news store in a private work directory.
#pragma once
#include "box_capture.h"
#include "club/bank.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "net/netzwerk.h"
#include "platform/w32_registry.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/news_test.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// A private work directory for one test's news file, the calendar on day 0 and the news
// store in that directory with the options at their defaults.
struct News_Verzeichnis {
    std::filesystem::path dir;
    char alt_dir[W32_DIR_LAENGE] = "";

    void auf()
    {
        static int zaehler = 0;
        dir = std::filesystem::temp_directory_path() /
              ("tessarol_news_" + std::to_string(::getpid()) + "_" + std::to_string(zaehler++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::memcpy(alt_dir, W32_Dir_Tabelle[W32_DIR_WORK], sizeof alt_dir);
        std::snprintf(W32_Dir_Tabelle[W32_DIR_WORK], W32_DIR_LAENGE, "%s", dir.c_str());
        Kalender_Init(nullptr);
        News_Optionen_Vorgabe();
        News_Init();
    }
    void ab()
    {
        News_Free();
        Kalender_Free();
        std::memcpy(W32_Dir_Tabelle[W32_DIR_WORK], alt_dir, sizeof alt_dir);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

struct News_Welt : ::testing::Test, News_Verzeichnis {
    static constexpr int TEAMS = 10;

    void SetUp() override
    {
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Internet_Sitzung = {};
        Team_Globale.aktives_team = -1;
        ASSERT_EQ(Team_Arrays_Anlegen(TEAMS, TEAMS, 0), 1);
        ASSERT_EQ(Spieler_Arrays_Anlegen(MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (TEAMS - 1)), 1);
        Global_Tabellen_Leeren();
        auf();
        ASSERT_TRUE(News_Ist_Init());
    }
    void TearDown() override
    {
        ab();
        Spieler_Free();
        Team_Freigeben(1);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Internet_Sitzung = {};
        Team_Globale.aktives_team = -1;
    }

    static void manager(int team, const char* name = "Test") { Manager_Neuer_Mitspieler(team, name, -1); }
    // The first player number of a club's block of players.
    static int erster(int team) { return MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (team - 1); }

    // A question's data block: kind, the two clubs, the deadline, the kind's values, no answer.
    static std::vector<uint8_t> block(int art, int team, int anderes, int frist, int w16 = 0, int w20 = 0,
                                      int w24 = 0, int w28 = 0, int w32 = 0, int antwort = -1)
    {
        const int32_t v[10] = {art, team, anderes, frist, w16, w20, w24, w28, w32, antwort};
        std::vector<uint8_t> b(40);
        std::memcpy(b.data(), v, 40);
        return b;
    }
    static int32_t feld(const uint8_t* daten, int i)
    {
        int32_t v;
        std::memcpy(&v, daten + 4 * i, 4);
        return v;
    }

    // The texts of every live news, in store order.
    static std::vector<std::string> texte()
    {
        std::vector<std::string> t;
        for (int i = 0; i < News_Anzahl(); ++i) t.push_back(News_Get_Text(i));
        return t;
    }
    // The ids the walk (team, mask) visits.
    static std::vector<int> walk(int team, int maske)
    {
        std::vector<int> ids;
        for (int i = News_Erste(team, maske); i >= 0; i = News_Naechste()) ids.push_back(News_Get_Id(i));
        return ids;
    }
};

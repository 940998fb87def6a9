// A small game world for the club tests: the transfer market (team 0), three clubs
// and their players, no network.
#pragma once
#include "season/rangliste.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/team.h"
#include "net/netzwerk.h"

#include <gtest/gtest.h>

#include <initializer_list>

struct Club_Welt : ::testing::Test {
    static constexpr int TEAMS = 4;
    static constexpr int SPIELER = MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (TEAMS - 1);

    void SetUp() override
    {
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Internet_Sitzung = {};
        Team_Globale.aktives_team = -1;
        ASSERT_EQ(Team_Arrays_Anlegen(TEAMS, TEAMS, 0), 1);
        ASSERT_EQ(Spieler_Arrays_Anlegen(SPIELER), 1);
        Global_Tabellen_Leeren();
    }
    void TearDown() override
    {
        // Ranking records sized for this test's team table must not reach the next test.
        Rangliste_Free();
        Spieler_Free();
        Team_Freigeben(1);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Internet_Sitzung = {};
        Team_Globale.aktives_team = -1;
    }

    // Puts the players into the team's list in this order.
    static void kader(int team, std::initializer_list<int> spieler)
    {
        int i = 0;
        for (int p : spieler) Team_Spielerlisten[team][i++] = p;
        Team_Struktur_Array[team].spieleranzahl = static_cast<int16_t>(i);
    }
    // The first player number of a club's block.
    static int erster(int team) { return MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (team - 1); }
    static void spieler(int p, int art, int staerke, uint32_t status = 0)
    {
        Spieler_Struktur_Array[p].staerke = static_cast<int16_t>(staerke);
        Spieler_Fix_Array[p].art = static_cast<int8_t>(art);
        Spieler_Struktur_Array[p].status = status;
    }
};

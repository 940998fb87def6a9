// Competitions with stored results for the tables and the knock-out ties: eight clubs of
// one country, a three-point league and a two-point league of four clubs each, knock-out
// competitions over two and three legs, and a league played in two-legged ties. The
// match store, the career statistics (with the table archive) and the calendar are set
// up; every result is written into the store as the match day leaves it.
#pragma once
#include "platform/sortmisch.h"
#include "season/spiele.h"
#include "season/statistik.h"
#include "wettbewerb_welt.h"
#include "club/team.h"

#include <initializer_list>
#include <string>

constexpr int T_LIGA = 50, T_ZWEI = 51, T_KO = 52, T_KO_OHNE = 53, T_SERIE = 54, T_HINRUECK = 55;

inline const std::string TABELLEN_WETTBEWERBE = Wettbewerb_Welt::crlf({
    "VERSION 201",
    "NEUER_WETTBEWERB", "IDENTIFIKATION LIGA", "NAME Liga", "TEAMS 4", "BASISLIGA JA", "LAND 1",
    "MODUS ENGLISCHE_TABELLE", "STARTTEILNEHMER 1,2,3,4",
    "NEUER_WETTBEWERB", "IDENTIFIKATION ZWEI", "NAME Altliga", "TEAMS 4", "BASISLIGA JA", "LAND 1",
    "STARTTEILNEHMER 5,6,7,8",
    "NEUER_WETTBEWERB", "IDENTIFIKATION KO", "NAME Pokal", "TEAMS 4", "LAND 1", "BEST_OF_X 2",
    "MODUS KO_SYSTEM", "MODUS AUSWTORE_DOPPELT", "MODUS VERLAENGERUNG", "MODUS ELFMETERSCHIESSEN",
    "NEUER_WETTBEWERB", "IDENTIFIKATION KOOHNE", "NAME Ohne", "TEAMS 2", "LAND 1", "BEST_OF_X 2", "MODUS KO_SYSTEM",
    "NEUER_WETTBEWERB", "IDENTIFIKATION SERIE", "NAME Serie", "TEAMS 2", "LAND 1", "BEST_OF_X 3", "MODUS KO_SYSTEM",
    "NEUER_WETTBEWERB", "IDENTIFIKATION HINRUECK", "NAME Hinrueck", "TEAMS 2", "LAND 1", "BEST_OF_X 2",
});

struct Tabellen_Welt : Wettbewerb_Welt {
    void SetUp() override
    {
        Wettbewerb_Welt::SetUp();
        teams({1, 1, 1, 1, 1, 1, 1, 1});
        for (int t = 1; t <= 8; ++t)
            std::snprintf(Team_Fix_Array[t].name, sizeof Team_Fix_Array[t].name, "Verein %c", 'A' + t - 1);
        ASSERT_EQ(lesen(TABELLEN_WETTBEWERBE), 1);
        ASSERT_TRUE(boxen().empty()) << boxen().front();
        SortMisch_Zufall(0, 1);
        Kalender_Init(nullptr);
        Statistik_Init();
        Spiele_Init();
        Spiele_Tabellen_Cache_Leeren();
        Spiele_Tabellen_Cache_Aus(0);
    }
    void TearDown() override
    {
        Spiele_Tabellen_Cache_Leeren();
        Statistik_Free();
        Spiele_Free();
        Kalender_Free();
        Wettbewerb_Welt::TearDown();
    }

    // The round has started with these teams in its slots, and it has dates this season.
    static Wettbewerb_Struktur& starten(int wettbewerb, std::initializer_list<int> slots)
    {
        Wettbewerb_Struktur& r = *Wettbewerb_Rec(wettbewerb);
        int s = 0;
        for (int t : slots) r.slot_teams[s++] = static_cast<int16_t>(t);
        r.anzahl_teams = r.teams = s;
        r.kalender_id = wettbewerb - 50;
        r.runde_laeuft = 1;
        return r;
    }

    // A schedule of the competition, kept in its record.
    static int plan(int wettbewerb, int liga, int teams, int runden, int durchgaenge, int paare = -1)
    {
        const int id = Spiele_Spielplan_Anlegen(static_cast<int8_t>(liga), teams, runden, durchgaenge, wettbewerb,
                                                paare);
        EXPECT_GE(id, 0);
        Wettbewerb_Rec(wettbewerb)->spielplan_id = id;
        Wettbewerb_Rec(wettbewerb)->spieltage = runden;
        return id;
    }

    // The teams of a stored match, and its result when given (h -1: not played).
    static void spiel(int wettbewerb, int runde, int durchgang, int index, int heim, int gast, int h = -1, int a = -1)
    {
        const int handle = Spiele_Lock(wettbewerb, runde, durchgang, index);
        ASSERT_GT(handle, 0) << wettbewerb << "/" << runde << "/" << durchgang << "/" << index;
        Spiele_Set_Teams(handle, heim, gast);
        if (h >= 0) {
            Spiele_Set_Ergebnis(handle, h, a, 0);
            Spiele_Set_Minute(handle, 90);
        }
        Spiele_Unlock(handle);
    }

    // A match that has kicked off and scored its goals as events at the given minutes
    // (positive: the home side, negative: the away side).
    static void live(int wettbewerb, int runde, int index, int heim, int gast, std::initializer_list<int> tore)
    {
        const int handle = Spiele_Lock(wettbewerb, runde, 0, index);
        ASSERT_GT(handle, 0);
        Spiele_Set_Teams(handle, heim, gast);
        Spiele_Set_Anpfiff(handle);
        Spiele_Ereignis_Speicher_Anlegen(handle);
        for (int m : tore)
            Spiele_Ereignis_Eintragen(handle, SPIEL_EREIGNIS_TOR | (m > 0 ? SPIEL_EREIGNIS_HEIM : 0u), m > 0 ? m : -m,
                                      -1, -1);
        Spiele_Unlock(handle);
    }

    // A table prepared from the record's slots and computed with the normal options.
    static int rechnen(Wettbewerb_Tabelle& t, int wettbewerb, int erste = -1, int letzte = -1, int team = 0,
                       int flags = TABELLE_NORMAL, int prognose = 0, int end_minute = -1)
    {
        EXPECT_EQ(Wettbewerb_Tabelle_Vorbereiten(wettbewerb, &t), 1);
        return Spiele_Tabelle_Berechnen(wettbewerb, &t,
                                        {.erste_runde = erste,
                                         .letzte_runde = letzte,
                                         .flags = flags,
                                         .team = team,
                                         .prognose = prognose,
                                         .end_minute = end_minute});
    }
    // The team on each place, best first.
    static std::vector<int> reihe(const Wettbewerb_Tabelle& t)
    {
        std::vector<int> r;
        for (int p = 0; p < t.anzahl; ++p) r.push_back(t.teams[t.reihenfolge[p]]);
        return r;
    }
    static int slot(const Wettbewerb_Tabelle& t, int team)
    {
        for (int s = 0; s < t.anzahl; ++s)
            if (t.teams[s] == team) return s;
        return -1;
    }
};

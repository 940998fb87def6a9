// A small world for a new game under the game's menu pictures: the transfer market
// (team 0), two countries (Nordland 1, Suedland 2) and their clubs with twenty players
// each and a stadium, and three base leagues: "Nord 1" (id 50, clubs 3-6, the strongest)
// above "Nord 2" (id 51, clubs 7-9, the weakest), and "Sued" (id 52, clubs 10-12). The start screen's first pass has
// run, so the transfer market holds the placeholder manager.
#pragma once
#include "season/rangliste.h"
#include "club/bank.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamwertung.h"
#include "club/werbung.h"
#include "menu/shell_fixture.h"
#include "net/netzmanager.h"
#include "net/netzmanager_test.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "net/spielstart.h"
#include "net/spielstart_test.h"
#include "season/kalender.h"
#include "season/wettbewerb.h"

#include <cstring>
#include <initializer_list>
#include <vector>

namespace spielstart_test {

constexpr int MARKT = 0, NORDLAND = 1, SUEDLAND = 2;
constexpr int TEAMS = 13;
constexpr int NORD_1 = 50, NORD_2 = 51, SUED = 52;

struct Spielstart_Welt : shell_test::Shell_Fixture {
    static constexpr int SPIELER = MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (TEAMS - 3);

    void SetUp() override
    {
        Shell_Fixture::SetUp();
        // The network club records start empty and answer the club floor, as after the
        // game's network start.
        Verbindung_Peer_Vereine_Vergessen();
        Netzmanager_Anmelden();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Internet_Sitzung = {};
        Spiel_Schwierigkeit = 2;
        Manager_Anzahl = 0;
        Team_Freigeben(1);
        ASSERT_EQ(Team_Arrays_Anlegen(TEAMS, TEAMS, MARKT), 1);
        ASSERT_EQ(Spieler_Arrays_Anlegen(SPIELER), 1);
        Stadion_Init();
        Bank_Init();
        Werbung_Init();
        ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
        land(NORDLAND, "Nordland");
        land(SUEDLAND, "Suedland");
        liga(0, NORD_1, "Nord 1", NORDLAND, 9000, {3, 4, 5, 6});
        liga(1, NORD_2, "Nord 2", NORDLAND, 5000, {7, 8, 9});
        liga(2, SUED, "Sued", SUEDLAND, 7000, {10, 11, 12});
        Wettbewerb_Array[0].visuell_nachfolger = 1;
        Wettbewerb_Array[1].visuell_vorgaenger = 0;
        // Stadiums: seats and terraces by club, the first club of a league the largest.
        for (int t = 3; t < TEAMS; ++t) stadion(t, 4000 + 1000 * (t % 4), 3000 + 500 * t);
        Spielstart_Zuruecksetzen();
        Spielstart_Welt_Hook_Setzen(nullptr);
        Spielstart_Run(nullptr);
    }
    void TearDown() override
    {
        // Ranking records sized for this test's team table must not reach the next test.
        Rangliste_Free();
        Spielstart_Assistent_Zuruecksetzen();
        Spielstart_Zuruecksetzen();
        Spielstart_Welt_Hook_Zuruecksetzen();
        Menue_Alles_Loeschen();
        Wettbewerb_Free();
        Werbung_DeInit();
        Bank_DeInit();
        Stadion_DeInit();
        Spieler_Free();
        Team_Freigeben(1);
        Manager_Anzahl = 0;
        Spiel_Schwierigkeit = 2;
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Team_Globale.aktives_team = -1;
        Shell_Fixture::TearDown();
    }

    static void land(int t, const char* name)
    {
        Team_Struktur_Array[t].flags = TEAM_FLAG_LANDNAME;
        std::snprintf(Team_Fix_Array[t].name, sizeof Team_Fix_Array[t].name, "%s", name);
        Team_Fix_Array[t].nation = static_cast<int16_t>(t);
        Team_Fix_Array[t].liga = -1;
    }

    static int spieler(int team, int k) { return MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (team - 3) + k; }

    // A base league of the country and its clubs, each with twenty players; the clubs'
    // strength falls from the first to the last, from the league's strength on.
    static void liga(int index, int id, const char* name, int land_team, int staerke,
                     std::initializer_list<int> vereine)
    {
        Wettbewerb_Struktur& w = Wettbewerb_Array[index];
        w = Wettbewerb_Vorlage();
        std::snprintf(w.name, sizeof w.name, "%s", name);
        w.id = id;
        w.land = land_team;
        w.basisliga = 1;
        w.teams = static_cast<int32_t>(vereine.size());
        w.anzahl_teams = w.teams;
        int k = 0;
        for (int t : vereine) {
            w.slot_teams[k] = static_cast<int16_t>(t);
            w.reihenfolge[k] = static_cast<int16_t>(t);
            ++k;
            std::snprintf(Team_Fix_Array[t].name, sizeof Team_Fix_Array[t].name, "Verein %d", t);
            Team_Fix_Array[t].nation = static_cast<int16_t>(land_team);
            Team_Fix_Array[t].liga = static_cast<int8_t>(id);
            for (int j = 0; j < MAX_SPIELER_PRO_TEAM; ++j) {
                const int p = spieler(t, j);
                Team_Spielerlisten[t][j] = p;
                Spieler_Fix_Array[p].art = static_cast<int8_t>(j == 0 ? 0 : 1 + j % 3);
                Spieler_Struktur_Array[p].staerke = static_cast<int16_t>(staerke - 300 * k);
                Spieler_Struktur_Array[p].max_staerke = 12000;
                Spieler_Struktur_Array[p].aufstellungsplatz = static_cast<int8_t>(j);
            }
            Team_Struktur_Array[t].spieleranzahl = MAX_SPIELER_PRO_TEAM;
        }
    }

    static void stadion(int team, int sitze, int steh)
    {
        Stadion_Daten s{};
        s.kapazitaet = sitze + steh;
        s.sitze = sitze;
        s.stehplaetze = steh;
        s.preis = 20;
        std::snprintf(s.name, sizeof s.name, "Stadion %d", team);
        Stadion_Neu(team, &s);
    }
    static int kapazitaet(int team)
    {
        const Stadion_Daten* s = Stadion_Get_Stadion(team, 0);
        return s ? s->kapazitaet : -1;
    }
    static std::vector<int> teams_von(int liga_id)
    {
        int teams[WETTBEWERB_MAX_TEAMS];
        const int n = Wettbewerb_Get_Teams(liga_id, teams);
        return std::vector<int>(teams, teams + (n > 0 ? n : 0));
    }

    // A participant of the new game.
    static void teilnehmer(int i, const char* name, int team, int liga_id, int kopf = -1, int halten = 0)
    {
        Spielstart_Teilnehmer_Eintrag& e = Spielstart_Teilnehmer[i];
        std::snprintf(e.name, sizeof e.name, "%s", name);
        e.team = team;
        e.nation = Team_Fix_Array[team].nation;
        e.liga = liga_id;
        e.kopf = kopf < 0 ? i : kopf;
        e.halten = halten;
        if (i + 1 > Spielstart_Teilnehmer_Anzahl) Spielstart_Teilnehmer_Anzahl = i + 1;
    }
};

} // namespace spielstart_test

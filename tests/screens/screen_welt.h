// A small world under the game's menu pictures for the player screens: the transfer
// market (team 0) and two clubs of twenty players each, club 1 the active human club;
// attribute definitions with one threshold; the pictures of the card and the pop-up;
// every picture and text the screens draw written down.
#pragma once
#include "club/attribut.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "menu/shell_fixture.h"
#include "platform/sortmisch.h"
#include "platform/sortmisch_test.h"
#include "screens/spielerzeile.h"
#include "season/spiele.h"
#include "season/spiele_test.h"
#include "menu/menue_zeichnen_test.h"

#include <cstdio>
#include <string>
#include <vector>

namespace screen_test {

using menu_test::jetzt;

struct Gezeichnet {
    int bild, x, y;
};
inline std::vector<Gezeichnet> bilder;
inline std::vector<std::string> geschrieben;
inline void bild_merken(int bild, int x, int y) { bilder.push_back({bild, x, y}); }
inline void text_merken(int, int, int, const char* t) { geschrieben.emplace_back(t); }

// Counter 8 of every player in every competition, for the suspension tests.
inline int sperre = 0;
inline int sperre_lesen(int, int zaehler, int) { return zaehler == 8 ? sperre : 0; }

// Every draw of the game's random table gives `wert` from here on (the table loaded as
// a saved game's block would be; the game itself never fills such a table).
inline void zufallstabelle(int32_t wert)
{
    static SortMisch_Block b;
    b.cursor = b.saved_cursor = b.reference_cursor = 0;
    for (int32_t& t : b.table) t = wert;
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fwrite(&b, sizeof b, 1, f);
    std::rewind(f);
    SortMisch_Test_Jede_Tabelle(true);
    const int ok = SortMisch_Laden(f);
    SortMisch_Test_Jede_Tabelle(false);
    std::fclose(f);
    ASSERT_EQ(ok, 1);
}

// Eight camps alike (fee 300 x 100, each bar's value in the middle) and the camp's
// parameters, for the camp screens.
inline void trainingslager_definieren()
{
    for (int k = 0; k < GLOBAL_MAX_TRAININGSLAGER; ++k) {
        Global_Trainingslager_Struct& l = Global_Trainingslager[k];
        l = Global_Trainingslager_Struct{};
        std::snprintf(l.name, sizeof l.name, "Lager %d", k);
        l.kosten = 300;
        l.moral = 50;
        l.erholung = 50;
        l.staerke = 60;
    }
    Global_Trainingslager_Anzahl = GLOBAL_MAX_TRAININGSLAGER;
    Global_Parameter.faktor_trainingslager_kosten = 100;
    Global_Parameter.training_lager_balken_moral = 3;
    Global_Parameter.training_lager_balken_erholung = 3;
    Global_Parameter.training_lager_balken_staerke = 6;
    Global_Parameter.training_lager_staerke = 10;
    Global_Parameter.training_lager_verletzung = 3;
}

struct Screen_Welt : shell_test::Shell_Fixture {
    static constexpr int T = 200;  // every attribute's threshold
    static constexpr int SPIELER = MAX_TRANSFERMARKTSPIELER + 2 * MAX_SPIELER_PRO_TEAM;
    int slots[2] = {-1, -1};  // brann_res and pavo_res

    void SetUp() override
    {
        Shell_Fixture::SetUp();
        slots[0] = Resf_Oeffnen(shell_test::resfile("brann_res.res").c_str(), 0);
        slots[1] = Resf_Oeffnen(shell_test::resfile("pavo_res.res").c_str(), 0);
        ASSERT_GE(slots[0], 0);
        ASSERT_GE(slots[1], 0);
        Resdateien_Tabelle.handle[5] = slots[0];
        Resdateien_Tabelle.handle[6] = slots[1];
        Menue_Slave_Rastports_Init();

        Team_Freigeben(1);
        ASSERT_EQ(Team_Arrays_Anlegen(3, 3, 0), 1);
        Team_Globale.transfermarkt_team = 0;
        Team_Zeiger(TEAM_MANAGER, 1, W32_Memory_H_New<Manager_Struktur>(1, this), WRITE);
        Team_Globale.aktives_team = 1;
        ASSERT_EQ(Spieler_Arrays_Anlegen(SPIELER), 1);
        for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) {
            Attribut_Definition_Struct& d = Attribut_Definition[a];
            d = Attribut_Definition_Struct{};  // nothing an earlier test set stays
            d.id = a;
            std::snprintf(d.name, sizeof d.name, "Attr%d", a);
            d.noetige_punkte = T;
            d.punkte_training = 20;
            for (int& v : d.voraussetzung) v = -1;
            for (int& v : d.schutz_gegen_neg) v = -1;
            d.moeglich_wann[0] = d.moeglich_wann[1] = -1;
        }
        // Each club: player k holds line-up slot k and shirt k + 1.
        for (int team = 1; team <= 2; ++team) {
            for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
                const int p = spieler(team, k);
                Team_Spielerlisten[team][k] = p;
                Spieler_Struktur_Array[p].aufstellungsplatz = static_cast<int8_t>(k);
                Spieler_Struktur_Array[p].rueckennummer = static_cast<int8_t>(k + 1);
                Spieler_Fix_Array[p].art = static_cast<int8_t>(k == 10 ? 0 : 1 + k % 3);
            }
            Team_Struktur_Array[team].spieleranzahl = MAX_SPIELER_PRO_TEAM;
        }
        bilder.clear();
        geschrieben.clear();
        sperre = 0;
        Spielerzeile_Beobachter_Setzen(bild_merken, text_merken);
        Spiele_Wettbewerb_Ereignis_Hook_Setzen(sperre_lesen);
    }
    void TearDown() override
    {
        Spiele_Wettbewerb_Ereignis_Hook_Setzen(nullptr);
        Spielerzeile_Beobachter_Setzen(nullptr, nullptr);
        Global_Testflag = 0;
        Menue_Alles_Loeschen();
        Spieler_Free();
        Resdateien_Tabelle.handle[5] = -1;
        Resdateien_Tabelle.handle[6] = -1;
        for (int s : slots)
            if (s >= 0) Resf_Schliessen(s);
        Shell_Fixture::TearDown();
    }

    static int spieler(int team, int k) { return MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (team - 1) + k; }
    static int zustand(int p, int a) { return Spieler_Struktur_Array[p].attribute[a]; }
    static void setze(int p, int a, int v) { Spieler_Struktur_Array[p].attribute[a] = static_cast<int16_t>(v); }
    static bool aktiv(int p, int a) { return zustand(p, a) > T; }
    static bool gezeichnet(int bild)
    {
        for (const Gezeichnet& g : bilder)
            if (g.bild == bild) return true;
        return false;
    }
    static bool text_da(const std::string& teil)
    {
        for (const std::string& t : geschrieben)
            if (t.find(teil) != std::string::npos) return true;
        return false;
    }
    static Screen_Icon* icon(int n) { return Menue_Screen_Icon_Aus_Nummer(n); }
    static bool offen(int n) { return Menue_Screen_Icon_Ist_Vorhanden(n) != 0; }
    // Draws one frame and forgets what the frames before drew.
    static void zeichnen()
    {
        bilder.clear();
        geschrieben.clear();
        frame();
    }
};

} // namespace screen_test

// The competition screens in the game on the null display: a new game with the shipped
// competitions played, a few matchdays quick-simulated by the calendar's own match days,
// then the competitions menu's league table, pairings and strengths pages and the
// rankings, clicked through as a manager would. Frames go to
// <build dir>/test-frames/wettbewerb.
#include "game/ablauf.h"
#include "season/spielstand_welt.h"

#include "gfx/font.h"
#include "gfx/font_printf.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "gfx/wappen.h"
#include "club/club.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "menu/menue.h"
#include "menu/menue_bildcache.h"
#include "menu/menue_icon.h"
#include "os/os_png.h"
#include "screens/rangliste.h"
#include "screens/rangliste_test.h"
#include "screens/statistik_screen.h"
#include "screens/statistik_screen_test.h"
#include "screens/tabelle.h"
#include "screens/tabelle_test.h"
#include "season/rangliste.h"
#include "season/kalender.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using spielstand_test::Spielstand_Welt;

void welt_mit_wettbewerben()
{
    bool anzahl_ok = true;
    if (!Team(0) || !Spieler(0, -1, false, &anzahl_ok)) return;
    Wettbewerb_Spielstart_Laden(0, 0);
}

// A club's half stars, its strength and its maximum, summed from its players' records.
struct Halbsterne {
    int staerke = 0;
    int maximum = 0;
};
Halbsterne halbsterne(int team)
{
    Halbsterne h;
    int n = 0;
    const int32_t* liste = Team_Spielerliste(team, &n);
    for (int i = 0; liste && i < Team_Struktur_Array[team].spieleranzahl; ++i) {
        if (liste[i] < 0) continue;
        h.staerke += Spieler_Struktur_Array[liste[i]].staerke / 1000;
        h.maximum += Spieler_Struktur_Array[liste[i]].max_staerke / 1000;
    }
    return h;
}

// The number that follows the mark in a line of text; -1 without the mark.
int zahl_nach(const std::string& zeile, const std::string& marke)
{
    const size_t at = zeile.find(marke);
    return at == std::string::npos ? -1 : std::atoi(zeile.c_str() + at + marke.size());
}

struct Wettbewerb_E2E : Spielstand_Welt {
    int slots[3] = {-1, -1, -1};
    Wettbewerb_E2E() { welt = welt_mit_wettbewerben; }

    void SetUp() override
    {
        Spielstand_Welt::SetUp();
        if (HasFatalFailure()) return;
        // The game's own fonts and the pictures of the crests and the rankings.
        Font_Alle_Befreien();
        const int f = Resf_Oeffnen(shell_test::resfile("fontres.res").c_str(), 0);
        ASSERT_GE(f, 0);
        ASSERT_EQ(Font_Alle_Laden(f, 0, FONT_ANZAHL), 1);
        Resf_Schliessen(f);
        const char* namen[3] = {"quille_res.res", "wappen.res", "brann_res.res"};
        const int tabelle[3] = {3, 8, 5};
        for (int i = 0; i < 3; ++i) {
            slots[i] = Resf_Oeffnen(shell_test::resfile(namen[i]).c_str(), 0);
            ASSERT_GE(slots[i], 0);
            Resdateien_Tabelle.handle[tabelle[i]] = slots[i];
        }
        // Pictures looked for before these files were open are looked for again.
        Menue_Slave_Rastports_Init();
    }
    void TearDown() override
    {
        const int tabelle[3] = {3, 8, 5};
        for (int i = 0; i < 3; ++i) {
            Resdateien_Tabelle.handle[tabelle[i]] = -1;
            if (slots[i] >= 0) Resf_Schliessen(slots[i]);
        }
        Spielstand_Welt::TearDown();
    }

    static void bild(const std::string& name)
    {
        namespace fs = std::filesystem;
        const fs::path dir = fs::path(TESSAROL_BINARY).parent_path() / "test-frames" / "wettbewerb";
        fs::create_directories(dir);
        schleife();
        Rastport* rp = Screen_Rastport;
        ASSERT_TRUE(rp && rp->bitmap);
        ASSERT_TRUE(Os_Png_Write((dir / (name + ".png")).string(), static_cast<const uint16_t*>(rp->bitmap->pixels),
                                 rp->width, rp->height, false));
    }
};

// The pointer moves to (x, y), rests for two frames, presses and lets go.
void klicken(int x, int y)
{
    Spielstand_Welt::bewegen(x, y);
    for (int i = 0; i < 5; ++i) Spielstand_Welt::schleife();
    Spielstand_Welt::druecken(1, x, y);
    for (int i = 0; i < 3; ++i) Spielstand_Welt::schleife();
    Spielstand_Welt::loslassen(1, x, y);
    for (int i = 0; i < 3; ++i) Spielstand_Welt::schleife();
}

// Opens an entry of the competitions drop-down (button 703) the way a manager does.
void menue(int eintrag)
{
    Spielstand_Welt::bewegen(420, 585);
    for (int i = 0; i < 30; ++i) Spielstand_Welt::schleife();
    // Up into the list, off the tab that opened it.
    Spielstand_Welt::bewegen(420, Menue_Hauptmenue_Hoch_Y(703) + 40);
    for (int i = 0; i < 3; ++i) Spielstand_Welt::schleife();

    const int y = Menue_Hauptmenue_Hoch_Y(703) + 39 + 22 * Menue_Hauptmenue_Zeile(703, eintrag) - 4;
    klicken(420, y);
    Spielstand_Welt::bewegen(400, 40);
    for (int i = 0; i < 30; ++i) Spielstand_Welt::schleife();
}

// The table of the tables module itself, as a manager would have it after `spieltag` matchdays.
std::vector<int> reihenfolge(int liga, int spieltag)
{
    static Wettbewerb_Tabelle t;
    Wettbewerb_Tabelle_Vorbereiten(liga, &t);
    const int drei = Wettbewerb_Ist_Englische_Tabelle(liga) ? 1 : 0;
    Spiele_Tabelle_Berechnen(liga, &t, {.erste_runde = 0, .letzte_runde = spieltag - 1, .drei_punkte = drei});
    std::vector<int> v;
    for (int k = 0; k < t.anzahl; ++k) v.push_back(t.teams[t.reihenfolge[k]]);
    return v;
}

std::vector<int> gezeigt()
{
    const Wettbewerb_Tabelle* t = Tabelle_Screen_Tabelle();
    std::vector<int> v;
    for (int k = 0; k < Tabelle_Screen_Zeilen(); ++k) v.push_back(t->teams[t->reihenfolge[k]]);
    return v;
}

TEST_F(Wettbewerb_E2E, TheLeagueTablePairingsAndStrengthsAfterThreeMatchdays)
{
    const int team = Team_Globale.aktives_team;
    const int liga = Team_Wert(TEAM_LIGA, team, 0, READ);
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(liga);
    ASSERT_NE(info, nullptr);
    // The base nation's first division: the top of its league system.
    EXPECT_EQ(info->land, Team_Globale.basis_nation);
    EXPECT_EQ(Wettbewerb_Hierarchie_Spitze(liga), liga);
    // Line-ups and match days by themselves, the matches quick-simulated.
    Kalender_Debug_Aktion(ENTWICKLER_AUTOPILOT);
    Kalender_Debug_Aktion(ENTWICKLER_OHNE_SPIELGRAFIK);
    for (int d = 0; d < 80 && Wettbewerb_Get_Info(liga)->spieltag < 3; ++d) ASSERT_TRUE(tag());
    ASSERT_EQ(Wettbewerb_Get_Info(liga)->spieltag, 3);
    Kalender_Debug_Aktion(ENTWICKLER_AUTOPILOT);
    const int heute = Kalender_Get_Tag();

    menue(0);
    EXPECT_EQ(Kalender_Get_Tag(), heute);
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(TABELLE_ERSTE_ZEILE));
    // The own league is chosen; next and previous competition lead back to it at the
    // matchdays played.
    klicken(312, 502);
    const std::string anderer = Wettbewerb_Get_Name(Tabelle_Screen_Tabelle()->wettbewerb, 0);
    bild("tabelle_naechster");
    klicken(280, 502);
    bild("tabelle");
    EXPECT_NE(anderer, Wettbewerb_Get_Name(liga, 0));
    EXPECT_EQ(Tabelle_Screen_Tabelle()->wettbewerb, liga);
    EXPECT_EQ(Manager_Icon_Word_Data_Lesen(team, TABELLE_SPIELTAG), 3);
    ASSERT_EQ(Tabelle_Screen_Zeilen(), 18);
    EXPECT_EQ(gezeigt(), reihenfolge(liga, 3));
    for (int k = 0; k < 18; ++k) {
        const int slot = Tabelle_Screen_Tabelle()->reihenfolge[k];
        EXPECT_EQ(Tabelle_Screen_Tabelle()->spiele[0][slot], 3) << k;
    }
    // One matchday back: the table after matchday 2.
    klicken(29, 472);
    bild("tabelle_spieltag_2");
    EXPECT_EQ(Manager_Icon_Word_Data_Lesen(team, TABELLE_SPIELTAG), 2);
    EXPECT_EQ(gezeigt(), reihenfolge(liga, 2));
    // Home matches only.
    klicken(150, 537);
    EXPECT_EQ(Manager_Icon_Button_Lesen(team, TABELLE_TEIL), 1);
    bild("tabelle_heim");
    klicken(150, 537);
    klicken(150, 537);
    EXPECT_EQ(Manager_Icon_Button_Lesen(team, TABELLE_TEIL), 0);
    klicken(61, 472);

    // The pairings of the last matchday played, with their results.
    menue(1);
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(TABELLE_ERSTE_PAARUNG));
    bild("paarungen");
    ASSERT_EQ(Tabelle_Screen_Zeilen(), 9);
    const Tabelle_Paarung* p = Tabelle_Screen_Paarungen();
    for (int i = 0; i < 9; ++i) {
        EXPECT_GE(p[i].tore_1[0], 0) << i;
        EXPECT_GE(p[i].tore_1[1], 0) << i;
        bool gefunden = false;
        for (int k = 0; k < 9 && !gefunden; ++k) {
            const int h = Spiele_Lock(liga, 2, 0, k);
            const Spiele_Datensatz* s = Spiele_Get_Spiel(h, 1);
            gefunden = s && s->heim == p[i].heim && s->gast == p[i].gast && s->heimtore == p[i].tore_1[0] &&
                       s->gasttore == p[i].tore_1[1];
            Spiele_Unlock(h);
        }
        EXPECT_TRUE(gefunden) << i;
    }
    // The own club's fixtures: every match of the club in the league.
    klicken(150, 537);
    bild("paarungen_eigene");
    EXPECT_EQ(Tabelle_Screen_Zeilen(), 34);
    for (int i = 0; i < Tabelle_Screen_Zeilen(); ++i)
        EXPECT_TRUE(p[i].heim == team || p[i].gast == team) << i;
    klicken(150, 537);

    // The strengths of the clubs on that matchday, strongest first.
    menue(2);
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(TABELLE_ERSTE_STAERKE));
    bild("staerken");
    ASSERT_EQ(Tabelle_Screen_Zeilen(), 18);
    const Tabelle_Staerke* st = Tabelle_Screen_Staerken();
    for (int i = 0; i + 1 < 18; ++i) EXPECT_GE(st[i].staerke, st[i + 1].staerke) << i;
    for (int i = 0; i < 18; ++i) EXPECT_EQ(st[i].staerke, Team_Get_Staerke(st[i].team, 0)) << i;
}

TEST_F(Wettbewerb_E2E, TheCalendarsDeveloperActionShowsTheStrengthStatistics)
{
#ifdef NDEBUG
    GTEST_SKIP() << "a player's build has no developer actions";
#endif
    Kalender_Debug_Aktion(ENTWICKLER_STAERKE_SCREEN);
    bild("staerke_statistik");
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(STAERKE_SCREEN_ICON));
    // One line per competition of the season, under its name; then the transfer market
    // in two pools of six star classes; then the players and the clubs short of players.
    int liste[TABELLE_LISTE_MAX];
    const int wettbewerbe = Tabelle_Screen_Wettbewerbe_Sammeln(liste, 0);
    ASSERT_GT(wettbewerbe, 0);
    ASSERT_EQ(Staerke_Screen_Zeilen(), wettbewerbe + 2 * 7 + 2);
    // A competition's line: its clubs' mean, least and greatest strength and the mean
    // maximum per player, in half stars, summed here from the players' records.
    int mit_clubs = 0;
    for (int c = 0; c < wettbewerbe; ++c) {
        const std::string z = Staerke_Screen_Zeile(c);
        const std::string name = Font_Name_Ohne_Codes(Wettbewerb_Get_Name(liste[c], 0));
        EXPECT_NE(z.find(name + "^fb0010^tr0270D="), std::string::npos) << z;
        int teams[WETTBEWERB_MAX_TEAMS];
        const int n = Wettbewerb_Get_Teams(liste[c], teams);
        if (n <= 0) {
            // Without clubs yet there is nothing to average.
            EXPECT_NE(z.find("D=   -^tr0370Min=   -"), std::string::npos) << z;
            continue;
        }
        int summe = 0, minimum = INT_MAX, maximum = 0, max_summe = 0;
        for (int t = 0; t < n; ++t) {
            const Halbsterne h = halbsterne(teams[t]);
            summe += h.staerke;
            minimum = std::min(minimum, h.staerke);
            maximum = std::max(maximum, h.staerke);
            max_summe += h.maximum;
        }
        EXPECT_EQ(zahl_nach(z, "^tr0270D="), summe / n) << z;
        EXPECT_EQ(zahl_nach(z, "^tr0370Min="), minimum) << z;
        EXPECT_EQ(zahl_nach(z, "^tr0470Max="), maximum) << z;
        EXPECT_EQ(zahl_nach(z, "^tr0570D-Max="), max_summe / (n * 20)) << z;
        ++mit_clubs;
    }
    EXPECT_GT(mit_clubs, 0);
    // The market's players by full stars (class k: k stars, the last also more), first
    // those without the scouted mark, then the scouted ones.
    int klassen[2][6] = {};
    int n_markt = 0;
    const int32_t* markt = Team_Spielerliste(Team_Globale.transfermarkt_team, &n_markt);
    ASSERT_NE(markt, nullptr);
    int im_markt = 0;
    for (int i = 0; i < Team_Struktur_Array[Team_Globale.transfermarkt_team].spieleranzahl; ++i) {
        if (markt[i] < 0) continue;
        const Spieler_Struktur& sp = Spieler_Struktur_Array[markt[i]];
        const int scout = (static_cast<uint32_t>(sp.status) & SP_STATUS_SCOUT) != 0;
        ++klassen[scout][std::clamp(sp.staerke / 2000, 0, 5)];
        ++im_markt;
    }
    EXPECT_GT(im_markt, 0);
    for (int pool = 0; pool < 2; ++pool)
        for (int k = 0; k < 6; ++k) {
            const std::string z = Staerke_Screen_Zeile(wettbewerbe + pool * 7 + 1 + k);
            EXPECT_EQ(zahl_nach(z, "<" + std::to_string(k + 1) + ": "), klassen[pool][k]) << z;
        }
    EXPECT_NE(std::string(Staerke_Screen_Zeile(wettbewerbe + 14)).find(std::to_string(Spieler_Anzahl) + " Spieler, "),
              std::string::npos);
    EXPECT_EQ(std::string(Staerke_Screen_Zeile(wettbewerbe + 15)).rfind("NOT-Teams: ", 0), 0u);
}

// The rankings after three quick-simulated matchdays: the own club's last matches as
// its ranking record holds them, the clubs by their total from the first place on with
// a scroll step, and the top scorers of the own league system.
TEST_F(Wettbewerb_E2E, TheRankingsAfterThreeMatchdays)
{
    const int team = Team_Globale.aktives_team;
    const int liga = Team_Wert(TEAM_LIGA, team, 0, READ);
    Kalender_Debug_Aktion(ENTWICKLER_AUTOPILOT);
    Kalender_Debug_Aktion(ENTWICKLER_OHNE_SPIELGRAFIK);
    for (int d = 0; d < 80 && Wettbewerb_Get_Info(liga)->spieltag < 3; ++d) ASSERT_TRUE(tag());
    ASSERT_EQ(Wettbewerb_Get_Info(liga)->spieltag, 3);
    Kalender_Debug_Aktion(ENTWICKLER_AUTOPILOT);
    // The new day has sorted the places.
    ASSERT_TRUE(tag());
    Rangliste_Eintrag* eigen = nullptr;
    ASSERT_TRUE(Rangliste_Get_Team(team, &eigen));
    ASSERT_GT(Rangliste_Anzahl(), 100);

    menue(3);
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(RANGLISTE_HINTERGRUND));
    auto reiter = [](int tab) { klicken(2 + 198 * (tab % 4) + 98, 448 + 40 * (tab / 4) + 19); };
    reiter(RANGLISTE_TAB_LETZTE);
    ASSERT_EQ(Rangliste_Screen_Tab(), RANGLISTE_TAB_LETZTE);
    bild("rangliste_letzte");
    Rangliste_Screen_Zeile z[RANGLISTE_ZEILEN];
    ASSERT_EQ(Rangliste_Screen_Zeilen(z), RANGLISTE_SPIELE);
    // At least the three league matches, each against a club of the league, newest first.
    int gespielt = 0;
    for (int i = 0; i < RANGLISTE_SPIELE; ++i) {
        EXPECT_EQ(z[i].team, eigen->gegner[i]) << i;
        EXPECT_EQ(z[i].wert, eigen->punkte[i]) << i;
        if (z[i].team >= 0) {
            ++gespielt;
            EXPECT_GT(z[i].wert, 0) << i;
        }
    }
    EXPECT_GE(gespielt, 3);
    EXPECT_EQ(Rangliste_Screen_Schrittzahl(), 0);

    // The total ranking: ten clubs from the first place, totals falling.
    reiter(RANGLISTE_TAB_GESAMT);
    bild("rangliste_gesamt");
    EXPECT_EQ(Rangliste_Screen_Schrittzahl(), Rangliste_Anzahl() - 9);
    ASSERT_EQ(Rangliste_Screen_Zeilen(z), RANGLISTE_ZEILEN);
    for (int i = 0; i < RANGLISTE_ZEILEN; ++i) {
        EXPECT_EQ(z[i].rang, i + 1);
        Rangliste_Eintrag* e = nullptr;
        ASSERT_TRUE(Rangliste_Get_Team(z[i].team, &e));
        EXPECT_EQ(e->platz_gesamt, i);
        EXPECT_EQ(z[i].wert, e->gesamt_stand);
        if (i > 0) {
            EXPECT_LE(z[i].wert, z[i - 1].wert);
        }
    }
    EXPECT_GT(z[0].wert, 0);
    Rangliste_Screen_Zeile eigene;
    ASSERT_TRUE(Rangliste_Screen_Eigene_Zeile(&eigene));
    EXPECT_EQ(eigene.rang, eigen->platz_gesamt + 1);
    // One step down with the arrow: the list starts at the second place.
    const int zweiter = z[1].team;
    klicken(781, 399);
    EXPECT_EQ(Rangliste_Screen_Offset(), 1);
    ASSERT_EQ(Rangliste_Screen_Zeilen(z), RANGLISTE_ZEILEN);
    EXPECT_EQ(z[0].rang, 2);
    EXPECT_EQ(z[0].team, zweiter);
    bild("rangliste_gesamt_2");

    // The top scorers: only players of the own league system, goals falling, none without a goal.
    reiter(RANGLISTE_TAB_TORE);
    EXPECT_EQ(Rangliste_Screen_Offset(), 0);
    bild("rangliste_tore");
    const int n = Rangliste_Screen_Anzahl();
    ASSERT_GT(n, 0);
    EXPECT_LE(n, RANGLISTE_TOP);
    int system[WETTBEWERB_ANZAHL];
    const int s = Wettbewerb_Get_System_Teams(liga, system);
    const int k = Rangliste_Screen_Zeilen(z);
    ASSERT_EQ(k, std::min(n, RANGLISTE_ZEILEN));
    for (int i = 0; i < k; ++i) {
        EXPECT_GT(z[i].wert, 0) << i;
        if (i > 0) {
            EXPECT_LE(z[i].wert, z[i - 1].wert) << i;
        }
        EXPECT_NE(std::find(system, system + s, z[i].team), system + s) << i;
        EXPECT_EQ(Spieler_Get_Team(z[i].spieler), z[i].team) << i;
    }

    // A league title (as the end of a season counts it): the titles per competition show
    // it, and the club leads the ranking by titles.
    Rangliste_Titel_Eintragen(Wettbewerb_Hierarchie_Spitze(liga), team);
    ASSERT_GT(eigen->titelpunkte, 0);
    // The club may hold a title of a competition that ended in these weeks (the super cup)
    // beside it.
    const auto liga_titel = [&](int zeilen) {
        int gefunden = 0;
        for (int i = 0; i < zeilen; ++i)
            if (z[i].wettbewerb == Wettbewerb_Hierarchie_Spitze(liga)) gefunden += z[i].wert;
        return gefunden;
    };
    reiter(RANGLISTE_TAB_TITEL);
    bild("rangliste_erfolge");
    const int zeilen = Rangliste_Screen_Zeilen(z);
    ASSERT_GE(zeilen, 1);
    ASSERT_LE(zeilen, 2);
    EXPECT_EQ(liga_titel(zeilen), 1);
    EXPECT_EQ(Rangliste_Screen_Schrittzahl(), 0);
    reiter(RANGLISTE_TAB_TITEL_LISTE);
    bild("rangliste_titelliste");
    ASSERT_EQ(Rangliste_Screen_Zeilen(z), RANGLISTE_ZEILEN);
    EXPECT_EQ(z[0].team, team);
    EXPECT_EQ(z[0].wert, eigen->titelpunkte);
    // Others hold only titles of the competitions that ended in these weeks (the super cup).
    EXPECT_LT(z[1].wert, z[0].wert);

    // The titles screen of the same menu: its titles tab lists the same title.
    menue(5);
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(ERFOLGE_HINTERGRUND));
    reiter(RANGLISTE_TAB_TITEL);
    bild("erfolge");
    ASSERT_EQ(Rangliste_Screen_Tab(), RANGLISTE_TAB_TITEL);
    ASSERT_EQ(Rangliste_Screen_Zeilen(z), zeilen);
    EXPECT_EQ(liga_titel(zeilen), 1);
}

} // namespace

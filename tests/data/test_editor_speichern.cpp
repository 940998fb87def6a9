// The data editor on copies of the world we ship: a club's name and a player's strength
// typed in, the files written, read back: the changes are there, every other line of
// the clubs and players files is as it was, the competitions keep their clubs, and the
// settings cache is gone. Reloading brings the
// files' values back over what was changed in memory.
#include "club/club.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/spielerconfig_test.h"
#include "club/team.h"
#include "club/teamconfig.h"
#include "club/teamspieler.h"
#include "config_home.h"
#include "menu/texte.h"
#include "net/netzwerk.h"
#include "os/os_msgbox.h"
#include "os/os_msgbox_test.h"
#include "screens/editor.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/wettbewerb.h"
#include "season/wettbewerbconfig.h"
#include "season/wettbewerbconfig_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string quelle(const std::string& name)
{
    std::ifstream in(TESSAROL_SOURCE_DIR "/data/config/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string lesen(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> zeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        z.push_back(l);
    }
    return z;
}

// The lines that differ, as "before -> after"; the files must have as many lines.
std::vector<std::string> unterschiede(const std::string& a, const std::string& b)
{
    const std::vector<std::string> x = zeilen(a), y = zeilen(b);
    EXPECT_EQ(x.size(), y.size());
    std::vector<std::string> d;
    for (size_t i = 0; i < std::min(x.size(), y.size()); ++i)
        if (x[i] != y[i]) d.push_back(x[i] + " -> " + y[i]);
    return d;
}

const char* const DATEIEN[] = {"1_team.cfg", "1_spieler.cfg", "1_wettbewerb.cfg", "1_wettbewerb_alias.cfg"};

struct Editor_Dateien : ::testing::Test {
    Config_Home home;
    void SetUp() override
    {
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Kalender_Set_Saison(0);
        for (const char* n : {"1_global.cfg", "1_team.cfg", "1_spieler.cfg", "1_text.cfg", "1_wettbewerb.cfg",
                              "1_wettbewerb_alias.cfg"})
            home.config(n, quelle(n));
        Global_Config_Lesen();
        ASSERT_TRUE(Team(0));
        bool anzahl_ok = true;
        ASSERT_TRUE(Spieler(0, -1, false, &anzahl_ok));
        Text_cfg_Init();
        Os_Message_Box_Hook_Setzen([](const char*, const char*) {});
        Wettbewerb_Config_Zuruecksetzen();
        ASSERT_EQ(Config_Modify_Init(0, 0), 1);
    }
    void TearDown() override
    {
        Config_Modify_Free();
        Os_Message_Box_Hook_Setzen(nullptr);
        Wettbewerb_Free();
        Wettbewerb_Config_Zuruecksetzen();
        Text_cfg_Befreien();
        Team_Freigeben(1);
        Spieler_Free();
        Spieler_Config_Zuruecksetzen();
        Global_Tabellen_Leeren();
    }
    std::vector<std::string> stand() const
    {
        std::vector<std::string> s;
        for (const char* n : DATEIEN) s.push_back(lesen(home.config_path(n)));
        return s;
    }
    // A club that plays in a league and a player of it.
    static int verein()
    {
        for (int t = 1; t < Team_Globale.anzahl_teams; ++t)
            if (t != Team_Globale.transfermarkt_team && Wettbewerb_Von_Team(t, 1) >= 0) return t;
        return -1;
    }
};

// Records that the files would not give back (set behind the editor's fields, which
// refuse them): nothing is written, every file stays byte for byte.
TEST_F(Editor_Dateien, RecordsThatWouldNotReadBackLeaveTheFilesAsTheyWere)
{
    ASSERT_TRUE(Editor_Screen_Dateien_Schreiben());
    const std::vector<std::string> vorher = stand();
    const int team = verein();
    ASSERT_GT(team, 0);
    int liste[MAX_SPIELER_PRO_TEAM];
    ASSERT_GT(Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0), 0);
    const int p = liste[0];
    struct Fall {
        bool spieler;
        int code;
        const char* wert;
    } faelle[] = {
        {false, TEAM_NAME_ZEIGER, ""},       {false, TEAM_NAME_ZEIGER, "O\"Neil"}, {false, TEAM_KURZNAME_ZEIGER, "[x]"},
        {false, TEAM_STADION_NAME, "a;b\""}, {false, TEAM_STADT, "a\"b"},         {true, SP_NACHNAME, ""},
        {true, SP_NACHNAME, "O\"Neil"},
    };
    for (const Fall& f : faelle) {
        const std::string alt = f.spieler ? Spieler_String(f.code, p, nullptr, READ) : Team_String(f.code, team, nullptr, READ);
        if (f.spieler)
            Spieler_String(f.code, p, f.wert, WRITE);
        else
            Team_String(f.code, team, f.wert, WRITE);
        EXPECT_FALSE(Editor_Screen_Dateien_Schreiben()) << f.code << " " << f.wert;
        EXPECT_TRUE(stand() == vorher) << f.code << " " << f.wert;
        if (f.spieler)
            Spieler_String(f.code, p, alt.c_str(), WRITE);
        else
            Team_String(f.code, team, alt.c_str(), WRITE);
    }
    EXPECT_TRUE(Editor_Screen_Dateien_Schreiben());
}

TEST_F(Editor_Dateien, TypedNameAndStrengthAreSavedAndNothingElseChanges)
{
    // The files as the editor writes them unchanged: the shipped ones carry other
    // information texts.
    Editor_Screen_Dateien_Schreiben();
    const std::vector<std::string> vorher = stand();
    for (const std::string& d : vorher) ASSERT_FALSE(d.empty());
    EXPECT_NE(vorher[0].find("INFOTEXT"), std::string::npos);
    EXPECT_NE(vorher[0].find("test01"), std::string::npos);

    const int team = verein();
    ASSERT_GT(team, 0);
    int liste[MAX_SPIELER_PRO_TEAM];
    ASSERT_GT(Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0), 0);
    const int p = liste[0];
    const std::string alter_name = Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ);
    const std::string alter_kurzname = Team_String(TEAM_KURZNAME_ZEIGER, team, nullptr, READ);
    const int max = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ);
    const int alt = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ);
    const int neu = alt > 1 ? alt - 1 : alt + 1;
    ASSERT_LE(neu, max);

    Editor_Screen_Feld_Starten(EDITOR_FELD_VEREINSNAME, team, 24, 116, alter_name.c_str(), 24, 0, -1);
    std::snprintf(Editor_Screen_Eingabe.text, sizeof Editor_Screen_Eingabe.text, "%s", "Umbenannt Nord");
    Editor_Screen_Eingabe_Uebernehmen();
    Editor_Screen_Feld_Starten(EDITOR_FELD_STAERKE, p, 560, 114, "0", 2, 2, 4);
    std::snprintf(Editor_Screen_Eingabe.text, sizeof Editor_Screen_Eingabe.text, "%d", neu);
    Editor_Screen_Eingabe_Uebernehmen();
    Editor_Screen_Eingabe_Zuruecksetzen();

    // A settings cache of the set is removed, so the next start reads the text files.
    const std::string cache = home.config_path("1_config.bin");
    std::ofstream(cache) << "alt";
    Editor_Screen_Dateien_Schreiben();
    EXPECT_FALSE(std::filesystem::exists(cache));
    const std::vector<std::string> nachher = stand();

    // The clubs file: the club's name and short name lines (the short name follows the
    // new name) and its strength, which is its players' sum.
    const std::string kurz = Team_String(TEAM_KURZNAME_ZEIGER, team, nullptr, READ);
    EXPECT_NE(kurz, alter_kurzname);
    const std::vector<std::string> team_diff = unterschiede(vorher[0], nachher[0]);
    ASSERT_EQ(team_diff.size(), 3u) << team_diff.front();
    EXPECT_NE(team_diff[0].find(alter_name), std::string::npos) << team_diff[0];
    EXPECT_NE(team_diff[0].find("\"Umbenannt Nord\""), std::string::npos) << team_diff[0];
    EXPECT_NE(team_diff[1].find("\"" + alter_kurzname + "\""), std::string::npos) << team_diff[1];
    EXPECT_NE(team_diff[1].find("\"" + kurz + "\""), std::string::npos) << team_diff[1];
    EXPECT_NE(team_diff[2].find("STAERKE"), std::string::npos) << team_diff[2];
    int s_vorher = 0, s_nachher = 0;
    ASSERT_EQ(std::sscanf(team_diff[2].c_str(), " STAERKE %d -> STAERKE %d", &s_vorher, &s_nachher), 2) << team_diff[2];
    EXPECT_EQ(s_nachher - s_vorher, neu - alt);
    const std::vector<std::string> spieler_diff = unterschiede(vorher[1], nachher[1]);
    ASSERT_EQ(spieler_diff.size(), 1u);
    EXPECT_NE(spieler_diff[0].find(std::to_string(neu)), std::string::npos) << spieler_diff[0];
    // The alias list names the club after its new short name, and the competitions read
    // back hold every club where it was.
    char zeile[32];
    std::snprintf(zeile, sizeof zeile, "\n%s   \t\t%3d\r", kurz.substr(0, 3).c_str(), team);
    EXPECT_NE(nachher[3].find(zeile), std::string::npos) << zeile;
    std::vector<Wettbewerb_Struktur> wettbewerbe(Wettbewerb_Array, Wettbewerb_Array + WETTBEWERB_ANZAHL);
    Config_Modify_Free();
    Wettbewerb_Free();
    Wettbewerb_Config_Zuruecksetzen();
    ASSERT_EQ(Config_Modify_Init(0, 0), 1);
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i)
        EXPECT_EQ(std::memcmp(&wettbewerbe[static_cast<size_t>(i)], &Wettbewerb_Array[i], sizeof(Wettbewerb_Struktur)), 0)
            << "Wettbewerb " << i << " " << wettbewerbe[static_cast<size_t>(i)].alias;

    // Read back: the changes are there.
    ASSERT_TRUE(Team(0));
    bool anzahl_ok = true;
    ASSERT_TRUE(Spieler(0, -1, false, &anzahl_ok));
    EXPECT_STREQ(Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ), "Umbenannt Nord");
    EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ), neu);
    EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ), max);
}

// The competitions and the alias list are written in one save: the competitions name
// their clubs and countries by the names the alias list written with them gives, which
// come from the short names of clubs and the names of countries. Whatever of these was
// renamed, every club and country stays where it played.
TEST_F(Editor_Dateien, RenamedClubsAndCountriesKeepTheirCompetitions)
{
    const int club = verein();
    ASSERT_GT(club, 0);
    const int land = Team_Wert(TEAM_NATION, club, 0, READ);
    ASSERT_GT(land, 0);
    ASSERT_TRUE(Team_Struktur_Array[land].flags & TEAM_FLAG_LANDNAME);
    // The number of clubs whose short name begins as the renamed one's: later ones
    // took numbered names after it.
    const std::string kurz = Team_String(TEAM_KURZNAME_ZEIGER, club, nullptr, READ);
    int gleich = 0;
    for (int t = 1; t < Team_Globale.anzahl_teams; ++t)
        gleich += std::strncmp(Team_String(TEAM_KURZNAME_ZEIGER, t, nullptr, READ), kurz.c_str(), 3) == 0;
    ASSERT_GT(gleich, 1) << kurz;
    // A short name that other clubs' names begin with as well.
    std::string anderer;
    for (int t = club + 1; t < Team_Globale.anzahl_teams && anderer.empty(); ++t)
        if (std::strncmp(Team_String(TEAM_KURZNAME_ZEIGER, t, nullptr, READ), kurz.c_str(), 3) != 0)
            anderer = Team_String(TEAM_KURZNAME_ZEIGER, t, nullptr, READ);
    ASSERT_FALSE(anderer.empty());

    struct Fall {
        int team, code;
        const char* name;
    } const faelle[] = {
        {club, TEAM_KURZNAME, "Umbenannt"},        // the club window's short name
        {club, TEAM_KURZNAME, anderer.c_str()},    // one that another club's name begins with
        {land, TEAM_NAME_ZEIGER, "Nordland"},      // a country renamed in the list
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(Config_Modify_Init(0, 0), 1);
        std::vector<Wettbewerb_Struktur> vorher(Wettbewerb_Array, Wettbewerb_Array + WETTBEWERB_ANZAHL);
        Team_String(f.code, f.team, f.name, WRITE);
        Editor_Screen_Dateien_Schreiben();
        Config_Modify_Free();
        Wettbewerb_Free();
        Wettbewerb_Config_Zuruecksetzen();
        ASSERT_TRUE(Team(0));
        EXPECT_STREQ(Team_String(f.code == TEAM_KURZNAME ? TEAM_KURZNAME_ZEIGER : f.code, f.team, nullptr, READ), f.name);
        ASSERT_EQ(Config_Modify_Init(0, 0), 1);
        for (int i = 0; i < WETTBEWERB_ANZAHL; ++i)
            EXPECT_EQ(std::memcmp(&vorher[static_cast<size_t>(i)], &Wettbewerb_Array[i], sizeof(Wettbewerb_Struktur)), 0)
                << "Wettbewerb " << i << " " << vorher[static_cast<size_t>(i)].alias;
    }
}

TEST_F(Editor_Dateien, ReloadBringsBackTheFilesValues)
{
    const int team = verein();
    ASSERT_GT(team, 0);
    const std::string name = Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ);
    const std::string nachname = Spieler_String(SP_NACHNAME, 0, nullptr, READ);
    Team_String(TEAM_NAME_ZEIGER, team, "Vergessen", WRITE);
    Spieler_String(SP_NACHNAME, 0, "Vergessen", WRITE);
    Editor_Screen_Neu_Laden_Ja(nullptr, nullptr);
    EXPECT_EQ(Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ), name);
    EXPECT_EQ(Spieler_String(SP_NACHNAME, 0, nullptr, READ), nachname);
    EXPECT_EQ(Editor_Screen_Aktuelles_Team(), 1);
}

} // namespace

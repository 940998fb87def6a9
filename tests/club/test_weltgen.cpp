// The game world we ship in data/config: it reads without a warning, it is complete,
// and the generator makes the same bytes again.
#include "cfg_welt.h"
#include "club/spielerconfig.h"
#include "club/teamaufbau.h"
#include "os/os_text.h"
#include "club/team_test.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <strings.h>

namespace {

namespace fs = std::filesystem;

std::string quelle(const char* name) { return datei_lesen(std::string(TESSAROL_SOURCE_DIR "/data/config/") + name); }

struct Weltgen_Test : Cfg_Welt {};

TEST_F(Weltgen_Test, TheShippedWorldReadsWithoutAWarningAndIsComplete)
{
    for (const char* n : {"1_global.cfg", "1_team.cfg", "1_spieler.cfg"}) home.config(n, quelle(n));
    Meldungen m;
    Global_Config_Lesen();
    ASSERT_TRUE(Team(0));
    bool anzahl_ok = false;
    ASSERT_TRUE(Spieler(0, -1, false, &anzahl_ok));
    EXPECT_TRUE(anzahl_ok);

    // Every club, country team and the market full, every player listed once.
    const int teams = Team_Globale.anzahl_teams;
    EXPECT_LT(teams, TEAM_MAX_ANZAHL);
    EXPECT_EQ(Team_Globale.transfermarkt_team, 0);
    EXPECT_STREQ(Team_Fix_Array[0].name, "Transfermarkt");
    EXPECT_EQ(Team_Struktur_Array[0].spieleranzahl, MAX_TRANSFERMARKTSPIELER);
    std::vector<int> gelistet(static_cast<size_t>(Spieler_Anzahl), 0);
    for (int t = 0; t < teams; ++t) {
        int n = 0;
        const int32_t* l = Team_Spielerliste(t, &n);
        if (t) {
            EXPECT_EQ(n, MAX_SPIELER_PRO_TEAM) << t;
        }
        for (int i = 0; i < n; ++i) ++gelistet[static_cast<size_t>(l[i])];
        EXPECT_LE(Team_Fix_Array[t].startplatz, 127);
        EXPECT_GE(Team_Fix_Array[t].startplatz, 0);
    }
    for (int p = 0; p < Spieler_Anzahl; ++p) ASSERT_EQ(gelistet[static_cast<size_t>(p)], 1) << p;

    // One country team per country of the global file, every nation and region resolving.
    const int base = Team_Globale.basis_nation;
    ASSERT_GE(base, 0);
    EXPECT_STREQ(Team_Fix_Array[base].name, "Deutschland");
    EXPECT_EQ(Global_Kontinent_Anzahl, GLOBAL_MAX_KONTINENTE);
    std::map<std::string, int> laender;
    std::vector<int> je_region(GLOBAL_MAX_KONTINENTE, 0);
    for (int t = 0; t < teams; ++t) {
        if (!(Team_Struktur_Array[t].flags & TEAM_FLAG_LANDNAME)) continue;
        ++laender[Team_Fix_Array[t].name];
        ++je_region[static_cast<size_t>(Team_Fix_Array[t].kontinent)];
    }
    ASSERT_EQ(static_cast<int>(laender.size()), Global_Land_Anzahl);
    for (int i = 0; i < Global_Land_Anzahl; ++i) {
        bool gefunden = false;
        for (const auto& [name, anzahl] : laender) {
            EXPECT_EQ(anzahl, 1) << name;
            gefunden = gefunden || strcasecmp(name.c_str(), Global_Land[i].name) == 0;
        }
        EXPECT_TRUE(gefunden) << Global_Land[i].name;
        const int nr = Global_Land[i].nummer;
        ASSERT_TRUE(nr > 0 && nr < teams);
        EXPECT_EQ(strcasecmp(Team_Fix_Array[nr].name, Global_Land[i].name), 0) << nr;
    }
    for (int k = 0; k < GLOBAL_MAX_KONTINENTE; ++k) EXPECT_GT(je_region[static_cast<size_t>(k)], 0) << k;

    // Clubs per country: Deutschland's three divisions and at least eight other league countries.
    std::map<int, int> vereine;
    for (int t = 1; t < teams; ++t) {
        // The file gives a country team without a national team no nation of its own.
        if (Team_Ist_Reines_Landteam(t)) continue;
        const int nation = Team_Fix_Array[t].nation;
        ASSERT_TRUE(nation > 0 && nation < teams && (Team_Struktur_Array[nation].flags & TEAM_FLAG_LANDNAME)) << t;
        if (!(Team_Struktur_Array[t].flags & (TEAM_FLAG_LANDNAME | TEAM_FLAG_NATIONALTEAM))) ++vereine[nation];
    }
    EXPECT_EQ(vereine[base], 18 + 18 + 20);
    EXPECT_GE(vereine.size(), 9u);

    // Every short name is one a reader knows: a word of the name or the town (or words
    // of it in a row), or the start of such a word shortened with a dot before a vowel.
    for (int t = 1; t < teams; ++t) {
        const Team_Fix& f = Team_Fix_Array[t];
        const std::string kurz = f.kurzname, name = f.name, stadt = Team_String(TEAM_STADT, t, nullptr, READ);
        if (kurz.empty()) continue;  // a country without a team of its own has none
        bool erkannt = false;
        for (const std::string& s : {name, stadt}) {
            if (kurz.back() != '.') {
                erkannt = erkannt || (" " + s + " ").find(" " + kurz + " ") != std::string::npos;
                continue;
            }
            const std::string stamm = kurz.substr(0, kurz.size() - 1);
            for (size_t i = (" " + s).find(" " + stamm); i != std::string::npos; i = (" " + s).find(" " + stamm, i + 1))
                erkannt = erkannt || (i + stamm.size() < s.size() && std::strchr("aeiou", s[i + stamm.size()]));
        }
        EXPECT_TRUE(erkannt) << t << " " << name << ": " << kurz;
    }

    // Squads that a match can be played with.
    for (int t = 1; t < teams; ++t) {
        int art[4] = {};
        int n = 0;
        const int32_t* l = Team_Spielerliste(t, &n);
        for (int i = 0; i < n; ++i) {
            const int p = l[i];
            const Spieler_Fix& f = Spieler_Fix_Array[p];
            ++art[f.art];
            EXPECT_EQ(f.art == 0, f.lieblings_x == 3 && f.lieblings_y == 0) << p;
            EXPECT_GT(Spieler_Struktur_Array[p].staerke, 0) << p;
            EXPECT_GE(Spieler_Struktur_Array[p].max_staerke, Spieler_Struktur_Array[p].staerke / 2000 * 2000) << p;
            EXPECT_GT(f.gesicht, 0) << p;
        }
        EXPECT_GE(art[0], 2) << t;
        EXPECT_GE(art[1], 4) << t;
        EXPECT_GE(art[2], 5) << t;
        EXPECT_GE(art[3], 4) << t;
    }

    Team_Nach_Spieler(0);
    for (const std::string& w : m.warnungen()) {
        const bool erlaubt = w.rfind("STARS:", 0) == 0 || w.rfind("Global Cfg ausgelesen", 0) == 0;
        EXPECT_TRUE(erlaubt) << w;
    }
    EXPECT_TRUE(m.boxen().empty()) << m.boxen().size();
}

TEST_F(Weltgen_Test, TheGeneratorMakesTheSameBytesAgain)
{
    const fs::path programm = fs::path(TESSAROL_BINARY).parent_path() / "weltgen";
    ASSERT_TRUE(fs::exists(programm));
    const fs::path ziel = home.dir / "neu";
    fs::create_directories(ziel);
    const std::string befehl = "'" + programm.string() + "' '" + ziel.string() + "' > /dev/null";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    for (const char* n : {"1_team.cfg", "1_spieler.cfg", "1_wettbewerb_alias.cfg", "1_wettbewerb.cfg"}) {
        SCOPED_TRACE(n);
        const std::string neu = datei_lesen((ziel / n).string());
        EXPECT_FALSE(neu.empty());
        EXPECT_TRUE(neu == quelle(n));
    }
}

} // namespace

// Two whole seasons of the shipped world, played headless by the game itself with every
// club in the computer's hands (TESSAROL_SAISONLAUF), read back from its debug log: the
// league tables after every matchday, the winners as each competition ends, and the
// season change between them.
#include "temp_ordner.h"

#include <gtest/gtest.h>


#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int TAGE = 730; // 3 July 2009 to 3 July 2011

// One league table as the log prints it after a matchday: the team names by place.
struct Tabelle {
    std::string liga;
    int spieltag = 0;
    std::vector<std::string> teams;
};

struct Saison {
    std::vector<Tabelle> tabellen;
    std::multimap<std::string, std::string> sieger; // competition -> winner
    std::multimap<std::string, std::string> zweite; // competition -> runner-up
};

struct Lauf {
    std::vector<Saison> saisons{1};
    std::vector<std::string> zeilen; // every line of the log
};

Lauf lesen(const fs::path& log)
{
    Lauf l;
    std::ifstream in(log, std::ios::binary);
    const std::regex kopf(R"(^Tabelle (.+), (\d+)\.Spieltag$)");
    const std::regex zeile(R"(^\s*\d+\.\((?:---|\s*\d+\.)\)\s*(.+?)\s+-?\d+\s+\d+:\s*\d+\s*$)");
    const std::regex sieger(R"(^SIEGER (.+): (.+), Zweiter (.+)$)");
    std::string s;
    Tabelle* offen = nullptr;
    while (std::getline(in, s)) {
        if (!s.empty() && s.back() == '\r') s.pop_back();
        l.zeilen.push_back(s);
        std::smatch m;
        if (s == "JEDES JAHR") {
            l.saisons.emplace_back();
            offen = nullptr;
        } else if (std::regex_match(s, m, kopf)) {
            l.saisons.back().tabellen.push_back({m[1], std::stoi(m[2]), {}});
            offen = &l.saisons.back().tabellen.back();
        } else if (offen && std::regex_match(s, m, zeile)) {
            offen->teams.push_back(m[1]);
        } else if (std::regex_match(s, m, sieger)) {
            l.saisons.back().sieger.emplace(m[1], m[2]);
            l.saisons.back().zweite.emplace(m[1], m[3]);
            offen = nullptr;
        } else if (!s.empty()) {
            offen = nullptr;
        }
    }
    return l;
}

// The tables of a league in a season, by matchday.
std::map<int, Tabelle> tabellen(const Saison& s, const std::string& liga)
{
    std::map<int, Tabelle> r;
    for (const Tabelle& t : s.tabellen)
        if (t.liga == liga) r[t.spieltag] = t;
    return r;
}

std::set<std::string> menge(const std::vector<std::string>& v, size_t von, size_t bis)
{
    return {v.begin() + static_cast<std::ptrdiff_t>(von), v.begin() + static_cast<std::ptrdiff_t>(bis)};
}

// The preparation of the play command into a home and work directory of the run's own.
void vorbereiten(const fs::path& dir)
{
    fs::create_directories(dir / "home");
    const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
    const std::string prepare = "TESSAROL_HOME='" + (dir / "home").string() + "' TESSAROL_WORK='" +
                                (dir / "work").string() + "' bash '" TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" +
                                build + "' >/dev/null";
    ASSERT_EQ(std::system(prepare.c_str()), 0);
}

std::string befehl(const fs::path& dir)
{
    return "(env -u DISPLAY -u WAYLAND_DISPLAY TESSAROL_VIDEO=null SDL_AUDIODRIVER=dummy TESSAROL_TICK=20 "
           "TESSAROL_SEED=4711 TESSAROL_SAISONLAUF=" +
           std::to_string(TAGE) + " TESSAROL_HOME='" + (dir / "home").string() + "' TESSAROL_LOG='" +
           (dir / "log.txt").string() + "' '" TESSAROL_BINARY "' -i >/dev/null 2>&1; echo $? > '" +
           (dir / "rc").string() + "')";
}

int ende(const fs::path& dir)
{
    std::ifstream in(dir / "rc");
    int rc = -1;
    in >> rc;
    return rc;
}

struct Liga {
    const char* name;
    int teams;
};
const Liga ligen[] = {{"Erste Liga", 18},         {"Zweite Liga", 18},           {"Dritte Liga", 20},
                      {"Englische Liga", 18},     {"Italienische Liga", 18},     {"Spanische Liga", 18},
                      {"Schwedische Liga", 16},   {"Portugiesische Liga", 16},   {"Franz\xf6" "sische Liga", 18},
                      {"Niederl\xe4ndische Liga", 16}, {"\xd6sterreichische Liga", 16}};

TEST(Saisonlauf_E2E, TwoSeasonsPlayEveryCompetitionAndTheSameSeedGivesTheSameTables)
{
    // The same seed twice, side by side, each in a work directory of its own.
    Temp_Ordner ordner{"tessarol_saison"};
    const fs::path eins = ordner.dir / "eins", zwei = ordner.dir / "zwei";
    vorbereiten(eins);
    vorbereiten(zwei);
    ASSERT_FALSE(HasFatalFailure());
    std::system((befehl(eins) + " & " + befehl(zwei) + " & wait").c_str());
    ASSERT_EQ(ende(eins), 0);
    ASSERT_EQ(ende(zwei), 0);
    const Lauf a = lesen(eins / "log.txt");
    const Lauf b = lesen(zwei / "log.txt");

    // The run ends on 3 July 2011: two season changes, the second starts the third season.
    ASSERT_EQ(a.saisons.size(), 3u);
    bool ende = false;
    for (const std::string& z : a.zeilen) ende = ende || z == "Saisonlauf: Tag 730 erreicht";
    EXPECT_TRUE(ende);

    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE("Saison " + std::to_string(s));
        const Saison& saison = a.saisons[static_cast<size_t>(s)];
        // Every league plays all its matchdays, each once, and its winner is the first of
        // its last table.
        for (const Liga& l : ligen) {
            SCOPED_TRACE(l.name);
            const std::map<int, Tabelle> t = tabellen(saison, l.name);
            const int spieltage = 2 * (l.teams - 1);
            ASSERT_EQ(static_cast<int>(t.size()), spieltage);
            EXPECT_EQ(t.begin()->first, 1);
            EXPECT_EQ(t.rbegin()->first, spieltage);
            for (const auto& [tag, tab] : t) EXPECT_EQ(static_cast<int>(tab.teams.size()), l.teams) << tag;
            ASSERT_EQ(saison.sieger.count(l.name), 1u);
            EXPECT_EQ(saison.sieger.find(l.name)->second, t.rbegin()->second.teams[0]);
        }
        // One winner of the cup, the super cup and each continental club competition.
        for (const char* w : {"Landespokal", "Supercup", "Meisterliga", "Europapokal", "Englischer Pokal"})
            EXPECT_EQ(saison.sieger.count(w), 1u) << w;
        // The continental club competitions' groups are full in both seasons: in the second
        // their clubs came by qualification from the first.
        const std::map<int, Tabelle> ml = tabellen(saison, "Meisterliga");
        EXPECT_EQ(ml.size(), 6u);
        size_t gruppen = 0;
        for (const Tabelle& t : saison.tabellen)
            if (t.liga == "Meisterliga" && t.spieltag == 6) {
                ++gruppen;
                EXPECT_EQ(t.teams.size(), 4u);
            }
        EXPECT_EQ(gruppen, 4u);
    }

    // The world tournament of the national teams belongs to the first season only.
    EXPECT_EQ(a.saisons[0].sieger.count("Weltmeisterschaft"), 1u);
    EXPECT_EQ(a.saisons[0].sieger.count("WM-Qualifikation"), 7u);
    EXPECT_EQ(a.saisons[1].sieger.count("Weltmeisterschaft"), 0u);

    // Promotion and relegation at the season change: the three divisions of the second
    // season are made of the first season's final places.
    const auto ende_0 = [&](const char* liga) { return tabellen(a.saisons[0], liga).rbegin()->second.teams; };
    const auto start_1 = [&](const char* liga) {
        const std::vector<std::string> t = tabellen(a.saisons[1], liga).begin()->second.teams;
        return std::set<std::string>(t.begin(), t.end());
    };
    const std::vector<std::string> l1 = ende_0("Erste Liga"), l2 = ende_0("Zweite Liga"), l3 = ende_0("Dritte Liga");
    std::set<std::string> erste = menge(l1, 0, 15), zweite = menge(l1, 15, 18), dritte = menge(l2, 15, 18);
    for (const std::string& t : menge(l2, 0, 3)) erste.insert(t);
    for (const std::string& t : menge(l2, 3, 15)) zweite.insert(t);
    for (const std::string& t : menge(l3, 0, 3)) zweite.insert(t);
    for (const std::string& t : menge(l3, 3, 20)) dritte.insert(t);
    EXPECT_EQ(start_1("Erste Liga"), erste);
    EXPECT_EQ(start_1("Zweite Liga"), zweite);
    EXPECT_EQ(start_1("Dritte Liga"), dritte);
    // The champions of the first season meet in the second season's super cup; a club
    // that won both meets the league's runner-up.
    const std::string meister = a.saisons[0].sieger.find("Erste Liga")->second;
    const std::string pokal = a.saisons[0].sieger.find("Landespokal")->second;
    {
        const auto s = a.saisons[1].sieger.find("Supercup");
        const auto z = a.saisons[1].zweite.find("Supercup");
        ASSERT_NE(s, a.saisons[1].sieger.end());
        ASSERT_NE(z, a.saisons[1].zweite.end());
        const std::set<std::string> finale = {s->second, z->second};
        const std::set<std::string> erwartet = {meister, meister == pokal ? l1[1] : pokal};
        EXPECT_EQ(finale, erwartet);
    }

    // Nothing went wrong on the way: no competition without dates or teams, no tie
    // without a winner, no match without its lock, no misuse reported, no club without
    // a goalkeeper in its goal.
    for (const std::string& z : a.zeilen)
        for (const char* warnung : {"Fehler", "Keine Termine", "konnte nicht eingetragen", "angehalten", "falsche Teamanzahl",
                                    "Kein weiterer Lock", "Overflow", "NULL", "nicht initialisiert", "misslungen",
                                    "ungueltig", "Cl: ", "Falscher Aufruf", "falscher Aufruf", "doppelt",
                                    "FELDSPIELER INS TOR"})
            EXPECT_EQ(z.find(warnung), std::string::npos) << z;

    // The same seed plays the same two seasons: every table and every winner again.
    ASSERT_EQ(b.saisons.size(), a.saisons.size());
    for (size_t s = 0; s < a.saisons.size(); ++s) {
        ASSERT_EQ(b.saisons[s].tabellen.size(), a.saisons[s].tabellen.size()) << s;
        for (size_t i = 0; i < a.saisons[s].tabellen.size(); ++i)
            EXPECT_EQ(b.saisons[s].tabellen[i].teams, a.saisons[s].tabellen[i].teams)
                << a.saisons[s].tabellen[i].liga << " " << a.saisons[s].tabellen[i].spieltag;
        EXPECT_EQ(b.saisons[s].sieger, a.saisons[s].sieger) << s;
    }
    // And the last weekly autosave of both runs is the same file, byte for byte.
    const auto datei = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string save_a = datei(eins / "work" / "spielstand" / "game_9.tsl");
    const std::string save_b = datei(zwei / "work" / "spielstand" / "game_9.tsl");
    ASSERT_GT(save_a.size(), 1000000u);
    EXPECT_TRUE(save_a == save_b) << "the autosaves differ";
}

} // namespace

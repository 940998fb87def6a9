// The competitions we ship in data/config: the file reads without a warning, every
// name in it resolves, the structure is the one the game is built around (the base
// nation's three divisions with promotion and relegation, its cup and super cup, a
// league and cup for every other country with clubs, two continental club competitions
// fed from the leagues and cups, the national teams' tournaments), and every picture
// number has its trophy and its office film in the built work directory.
#include "data/manifest.h"

#include "club/global.h"
#include "club/team.h"
#include "club/teamconfig.h"
#include "config_home.h"
#include "gfx/farbe.h"
#include "gfx/resf.h"
#include "menu/texte.h"
#include "net/netzwerk.h"
#include "os/os_msgbox.h"
#include "os/os_msgbox_test.h"
#include "platform/msg.h"
#include "platform/msg_test.h"
#include "platform/res.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/wettbewerb.h"
#include "season/wettbewerbconfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

namespace {

std::string quelle(const std::string& name)
{
    std::ifstream in(TESSAROL_SOURCE_DIR "/data/config/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string>& boxen()
{
    static std::vector<std::string> b;
    return b;
}
std::vector<std::string>& protokoll()
{
    static std::vector<std::string> p;
    return p;
}

struct Wettbewerbe_Test : ::testing::Test {
    Config_Home home;
    void SetUp() override
    {
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Kalender_Set_Saison(0);
        for (const char* n : {"1_global.cfg", "1_team.cfg", "1_text.cfg", "1_wettbewerb.cfg", "1_wettbewerb_alias.cfg"})
            home.config(n, quelle(n));
        Global_Config_Lesen();
        ASSERT_TRUE(Team(0));
        Text_cfg_Init();
        boxen().clear();
        protokoll().clear();
        Os_Message_Box_Hook_Setzen([](const char*, const char* t) { boxen().push_back(t); });
        Msg_Log_Hook_Setzen([](int, const char* t) { protokoll().push_back(t); });
        ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
        Wettbewerb_Spielstart_Laden(0, 0);
    }
    void TearDown() override
    {
        Os_Message_Box_Hook_Setzen(nullptr);
        Msg_Log_Hook_Setzen(nullptr);
        Wettbewerb_Free();
        Text_cfg_Befreien();
        Team_Freigeben(1);
        Global_Tabellen_Leeren();
    }

    static int index(const char* kennung)
    {
        for (int i = 0; i < WETTBEWERB_ANZAHL; ++i)
            if (Wettbewerb_Array[i].name[0] && std::strcmp(Wettbewerb_Array[i].alias, kennung) == 0) return i;
        ADD_FAILURE() << kennung << " fehlt";
        return 0;
    }
    static Wettbewerb_Struktur& w(const char* kennung) { return Wettbewerb_Array[index(kennung)]; }
    static std::vector<int> teilnehmer(const Wettbewerb_Struktur& r)
    {
        return std::vector<int>(r.teilnehmer, r.teilnehmer + r.anzahl_teilnehmer);
    }
    static bool verein(int t)
    {
        return t > 0 && t < Team_Globale.anzahl_teams && !(Team_Struktur_Array[t].flags & TEAM_FLAG_LANDNAME);
    }
    static bool nationalteam(int t)
    {
        return t > 0 && t < Team_Globale.anzahl_teams && (Team_Struktur_Array[t].flags & TEAM_FLAG_NATIONALTEAM);
    }
    static std::vector<int> vereine_von(int land)
    {
        std::vector<int> v;
        for (int t = 1; t < Team_Globale.anzahl_teams; ++t)
            if (verein(t) && Team_Fix_Array[t].nation == land) v.push_back(t);
        return v;
    }
    // The places of every used record's qualification lists that name the target.
    static int plaetze_nach(int ziel)
    {
        int n = 0;
        for (int i = 0; i < WETTBEWERB_ANZAHL; ++i)
            for (int k = 0; k < Wettbewerb_Array[i].anzahl_quali_listen; ++k)
                for (int p = 0; p < Wettbewerb_Array[i].teams; ++p) n += Wettbewerb_Array[i].quali_ziele[k][p] == ziel;
        return n;
    }
    static std::vector<int> sortiert(std::vector<int> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
};

} // namespace

TEST_F(Wettbewerbe_Test, TheShippedFileReadsWithoutAWarningAndEveryNameResolves)
{
    EXPECT_TRUE(boxen().empty()) << boxen().front();
    for (const std::string& z : protokoll()) {
        EXPECT_EQ(z.find("(200)"), std::string::npos) << z;
        EXPECT_EQ(z.find("Alias"), std::string::npos) << z;
        EXPECT_EQ(z.find("CHK:"), std::string::npos) << z; // it carries its checksum
    }
    // CP1252 text with CR LF line ends.
    const std::string text = quelle("1_wettbewerb.cfg");
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << i;
        }
    }
    EXPECT_NE(text.find("\"\xD6sterreichische Liga\""), std::string::npos);

    // Every qualification target is a competition of the file (a name the reader does
    // not know would leave its place empty without a word).
    std::set<std::string> kennungen;
    int benutzt = 0;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i)
        if (Wettbewerb_Array[i].name[0]) {
            kennungen.insert(Wettbewerb_Array[i].alias);
            ++benutzt;
            EXPECT_EQ(Wettbewerb_Array[i].id, 50 + i);
        }
    EXPECT_EQ(static_cast<int>(kennungen.size()), benutzt);
    std::istringstream zeilen(text);
    std::string zeile;
    int quali_zeilen = 0;
    while (std::getline(zeilen, zeile)) {
        std::istringstream z(zeile);
        std::string schluessel, wert;
        if (!(z >> schluessel >> wert) || schluessel != "QUALI_FUER") continue;
        ++quali_zeilen;
        std::istringstream werte(wert);
        for (std::string ziel; std::getline(werte, ziel, ',');)
            EXPECT_TRUE(ziel == "NIX" || kennungen.count(ziel)) << zeile;
    }
    EXPECT_GT(quali_zeilen, 60);

    // Entrants are teams of the world, never the transfer market; base leagues keep ids
    // that fit the club record's league byte.
    for (int i = 0; i < benutzt; ++i) {
        const Wettbewerb_Struktur& r = Wettbewerb_Array[i];
        for (int t : teilnehmer(r)) EXPECT_TRUE(verein(t) || nationalteam(t)) << r.alias << " " << t;
        if (r.basisliga) {
            EXPECT_LE(r.id, 127) << r.alias;
        }
    }
}

TEST_F(Wettbewerbe_Test, TheBaseNationHasThreeDivisionsWithPromotionAndRelegationACupAndASuperCup)
{
    const int basis = Team_Globale.basis_nation;
    const std::vector<int> vereine = vereine_von(basis);
    ASSERT_EQ(vereine.size(), 56u);
    const char* ligen[3] = {"DE_LIGA1", "DE_LIGA2", "DE_LIGA3"};
    const int groesse[3] = {18, 18, 20};
    std::vector<int> alle;
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(ligen[s]);
        const Wettbewerb_Struktur& l = w(ligen[s]);
        EXPECT_EQ(l.teams, groesse[s]);
        EXPECT_EQ(l.anzahl_teilnehmer, groesse[s]);
        EXPECT_EQ(l.spieltage, 2 * groesse[s] - 2);
        EXPECT_TRUE(l.basisliga);
        EXPECT_EQ(l.land, basis);
        EXPECT_EQ(l.kontinent, Team_Fix_Array[basis].kontinent);
        EXPECT_EQ(l.wochentag, 6); // Saturday
        EXPECT_TRUE(l.quali_zu_saisonstart);
        EXPECT_EQ(l.visuell_nachfolger, s < 2 ? index(ligen[s + 1]) : -1);
        EXPECT_EQ(l.visuell_vorgaenger, s > 0 ? index(ligen[s - 1]) : -1);
        for (int t : teilnehmer(l)) alle.push_back(t);
        // List 0: the first three go up, the last three go down, the rest stay.
        for (int p = 0; p < l.teams; ++p) {
            int ziel = index(ligen[s]);
            if (s > 0 && p < 3) ziel = index(ligen[s - 1]);
            if (s < 2 && p >= l.teams - 3) ziel = index(ligen[s + 1]);
            EXPECT_EQ(l.quali_ziele[0][p], ziel) << p;
        }
    }
    EXPECT_EQ(sortiert(alle), vereine);
    EXPECT_EQ(Wettbewerb_Hierarchie_Spitze(w("DE_LIGA3").id), w("DE_LIGA1").id);

    // The cup: all 56 clubs, knock-out, single legs with extra time and penalties; the
    // first round of 48 hands 24 winners to the second, where the best eight wait.
    const Wettbewerb_Struktur& p1 = w("DE_POKAL1");
    const Wettbewerb_Struktur& p2 = w("DE_POKAL2");
    for (const Wettbewerb_Struktur* p : {&p1, &p2}) {
        EXPECT_TRUE(p->modus & WETTBEWERB_KO_SYSTEM);
        EXPECT_TRUE(p->modus & WETTBEWERB_VERLAENGERUNG);
        EXPECT_TRUE(p->modus & WETTBEWERB_ELFMETERSCHIESSEN);
        EXPECT_EQ(p->best_of, 1);
        EXPECT_FALSE(p->basisliga);
        EXPECT_EQ(p->familie, p1.familie);
    }
    EXPECT_EQ(p1.teams, 48);
    EXPECT_EQ(p1.spieltage, 1);
    EXPECT_EQ(p1.naechste_runde, index("DE_POKAL2"));
    EXPECT_EQ(p2.teams, 32);
    EXPECT_EQ(p2.spieltage, 5);
    EXPECT_EQ(p2.vorige_runde, index("DE_POKAL1"));
    std::vector<int> pokal = teilnehmer(p1);
    for (int t : teilnehmer(p2)) pokal.push_back(t);
    EXPECT_EQ(sortiert(pokal), vereine);
    for (int p = 0; p < 24; ++p) EXPECT_EQ(p1.quali_ziele[0][p], index("DE_POKAL2"));
    EXPECT_EQ(plaetze_nach(index("DE_POKAL1")), 48);
    EXPECT_EQ(plaetze_nach(index("DE_POKAL2")), 8 + 24);
    EXPECT_EQ(Wettbewerb_Get_Wurzel(p2.id), p1.id);
    EXPECT_FALSE(Wettbewerb_Ist_International(p1.id));

    // The super cup: the champion and the cup winner.
    const Wettbewerb_Struktur& s = w("DE_SUPER");
    EXPECT_EQ(s.teams, 2);
    EXPECT_TRUE(s.modus & WETTBEWERB_KO_SYSTEM);
    EXPECT_EQ(s.anzahl_teilnehmer, 2);
    EXPECT_EQ(w("DE_LIGA1").quali_ziele[3][0], index("DE_SUPER"));
    EXPECT_EQ(p2.quali_ziele[0][0], index("DE_SUPER"));
}

TEST_F(Wettbewerbe_Test, TheThreeDivisionsMarkTheirPromotionAndRelegationPlaces)
{
    const char* ligen[3] = {"DE_LIGA1", "DE_LIGA2", "DE_LIGA3"};
    // The last promotion place and the first relegation place, 1-based, 0 for none.
    const int auf[3] = {0, 3, 3}, ab[3] = {16, 16, 0};
    const uint16_t hoch = Farbe_RGB_Zu_Screen_Pixel(17, 255, 34);
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(ligen[s]);
        const Wettbewerb_Struktur& l = w(ligen[s]);
        int a = -1, b = -1;
        Wettbewerb_Get_Auf_Abstieg(l.id, &a, &b);
        EXPECT_EQ(a, auf[s]);
        EXPECT_EQ(b, ab[s]);
        for (int p = 0; p < l.teams; ++p) {
            const int farbe = Wettbewerb_Get_Platz_Farbe(l.id, p);
            if (p < auf[s]) EXPECT_EQ(farbe, hoch) << p;
            else if (ab[s] && p >= ab[s] - 1) EXPECT_EQ(farbe, 0xC387) << p;
            else EXPECT_NE(farbe, 0xC387) << p;
        }
    }
}

TEST_F(Wettbewerbe_Test, EveryOtherCountryWithClubsHasALeagueAndACup)
{
    std::set<int> laender;
    for (int t = 1; t < Team_Globale.anzahl_teams; ++t)
        if (verein(t)) laender.insert(Team_Fix_Array[t].nation);
    laender.erase(Team_Globale.basis_nation);
    ASSERT_GE(laender.size(), 8u);
    for (int land : laender) {
        SCOPED_TRACE(Team_Fix_Array[land].name);
        const std::vector<int> vereine = vereine_von(land);
        int ligen = 0, pokale = 0;
        for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
            const Wettbewerb_Struktur& r = Wettbewerb_Array[i];
            if (!r.name[0] || r.land != land) continue;
            if (r.basisliga) {
                ++ligen;
                EXPECT_EQ(sortiert(teilnehmer(r)), vereine);
                EXPECT_EQ(r.teams, static_cast<int>(vereine.size()));
                EXPECT_EQ(r.kontinent, Team_Fix_Array[land].kontinent);
            } else {
                ++pokale;
                EXPECT_TRUE(r.modus & WETTBEWERB_KO_SYSTEM);
                EXPECT_EQ(r.teams, 16);
                for (int t : teilnehmer(r)) EXPECT_EQ(Team_Fix_Array[t].nation, land);
            }
        }
        EXPECT_EQ(ligen, 1);
        EXPECT_EQ(pokale, vereine.size() >= 16 ? 1 : 0);
    }
    EXPECT_EQ(Wettbewerb_Wettbewerbe_Von_Land(Team_Globale.basis_nation, nullptr, 1), 3);
}

TEST_F(Wettbewerbe_Test, TwoContinentalClubCompetitionsAreFedFromTheLeaguesAndCups)
{
    // The champions' competition: a qualifying round over two legs, four groups, then
    // knock-out over two legs.
    const Wettbewerb_Struktur& q = w("ML_QUALI");
    EXPECT_TRUE(q.modus & WETTBEWERB_KO_SYSTEM);
    EXPECT_EQ(q.best_of, 2);
    EXPECT_EQ(q.naechste_runde, index("ML_GR_A"));
    const char* gruppen[4] = {"ML_GR_A", "ML_GR_B", "ML_GR_C", "ML_GR_D"};
    std::vector<int> teams = teilnehmer(q);
    for (int g = 0; g < 4; ++g) {
        const Wettbewerb_Struktur& r = w(gruppen[g]);
        EXPECT_EQ(r.teams, 4);
        EXPECT_FALSE(r.modus & WETTBEWERB_KO_SYSTEM);
        EXPECT_EQ(r.vorige_runde, index("ML_QUALI"));
        EXPECT_EQ(r.naechste_runde, index("ML_FINALE"));
        EXPECT_EQ(r.naechste_gruppe, g < 3 ? index(gruppen[g + 1]) : -1);
        EXPECT_EQ(r.visuell_parallel, index("ML_GR_B"));
        EXPECT_EQ(r.familie, q.familie);
        for (int t : teilnehmer(r)) teams.push_back(t);
    }
    const Wettbewerb_Struktur& f = w("ML_FINALE");
    EXPECT_TRUE(f.modus & WETTBEWERB_KO_SYSTEM);
    EXPECT_EQ(f.teams, 8);
    EXPECT_EQ(f.best_of, 2);
    EXPECT_EQ(f.spieltage, 3);
    EXPECT_EQ(Wettbewerb_Get_Wurzel(f.id), q.id);

    // The second one: 32 clubs, knock-out over two legs, in the same family.
    const Wettbewerb_Struktur& e = w("EUROPAPOK");
    EXPECT_TRUE(e.modus & WETTBEWERB_KO_SYSTEM);
    EXPECT_EQ(e.teams, 32);
    EXPECT_EQ(e.best_of, 2);
    EXPECT_EQ(e.spieltage, 5);
    EXPECT_EQ(e.familie, q.familie);
    // Its qualifiers come after the champions' qualifying round, whose return legs are
    // played two weeks after a first leg in its last week, and before its own first dates.
    EXPECT_GT(e.qualiwoche, q.endwoche + 2);
    EXPECT_LE(e.qualiwoche, e.startwoche);
    for (int t : teilnehmer(e)) teams.push_back(t);
    EXPECT_EQ(e.anzahl_teilnehmer, 28);

    // Every club once over the three rounds that take entrants, clubs of countries with
    // a league; both competitions are international.
    std::set<int> einmal(teams.begin(), teams.end());
    EXPECT_EQ(einmal.size(), teams.size());
    EXPECT_EQ(teams.size(), 8u + 12u + 28u);
    for (int t : teams) EXPECT_TRUE(verein(t) && Team_Nation_Hat_Liga(Team_Fix_Array[t].nation)) << t;
    EXPECT_TRUE(Wettbewerb_Ist_International(q.id));
    EXPECT_TRUE(Wettbewerb_Ist_International(e.id));

    // Fed by the leagues' places and the cup winners, and by the qualifying round.
    EXPECT_EQ(plaetze_nach(index("ML_GR_A")), 12 + 4 + 0);
    EXPECT_EQ(plaetze_nach(index("ML_QUALI")), 8);
    EXPECT_EQ(plaetze_nach(index("EUROPAPOK")), 28 + 4);
    int pokalsieger = 0;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        const Wettbewerb_Struktur& r = Wettbewerb_Array[i];
        if (r.name[0] && !r.basisliga && r.land > 0 && r.naechste_runde == -1)
            for (int k = 0; k < r.anzahl_quali_listen; ++k) pokalsieger += r.quali_ziele[k][0] == index("EUROPAPOK");
    }
    EXPECT_EQ(pokalsieger, 9);
}

TEST_F(Wettbewerbe_Test, NationalTeamsPlayAWorldTournamentEveryFourYearsAndTheirContinentalOnes)
{
    std::vector<int> national;
    for (int t = 1; t < Team_Globale.anzahl_teams; ++t)
        if (nationalteam(t)) national.push_back(t);
    ASSERT_GE(national.size(), 16u);

    // The world tournament: qualification groups of all national teams in the same
    // season, then four groups and the last eight; every four seasons from the first.
    std::vector<int> quali;
    for (int g = 1; g <= 7; ++g) {
        const Wettbewerb_Struktur& r = w(("WMQ_" + std::to_string(g)).c_str());
        EXPECT_EQ(r.alle_x_jahre, 4);
        EXPECT_EQ(r.startjahr, 0);
        EXPECT_EQ(r.teams, 4);
        EXPECT_TRUE(r.quali_mischen);
        EXPECT_EQ(r.weiterkommen[0] + r.weiterkommen[1], 16);
        EXPECT_EQ(r.quali_ziele[0][0], index("WM_GR_A"));
        EXPECT_EQ(r.quali_ziele[1][2], index("WM_GR_A"));
        for (int t : teilnehmer(r)) quali.push_back(t);
    }
    EXPECT_EQ(sortiert(quali), national);
    for (const char* g : {"WM_GR_A", "WM_GR_B", "WM_GR_C", "WM_GR_D"}) {
        EXPECT_EQ(w(g).teams, 4);
        EXPECT_EQ(w(g).spieltage, 3);
        EXPECT_EQ(w(g).alle_x_jahre, 4);
        EXPECT_GE(w(g).qualiwoche, w("WMQ_1").endwoche);
        EXPECT_EQ(w(g).naechste_runde, index("WM_FINALE"));
    }
    EXPECT_EQ(w("WM_FINALE").teams, 8);
    EXPECT_TRUE(w("WM_FINALE").modus & WETTBEWERB_ELFMETERSCHIESSEN);
    for (int saison : {0, 4, 8}) {
        Kalender_Set_Saison(saison);
        EXPECT_TRUE(Wettbewerb_Saison_Aktiv(&w("WM_FINALE"))) << saison;
    }
    Kalender_Set_Saison(2);
    EXPECT_FALSE(Wettbewerb_Saison_Aktiv(&w("WM_FINALE")));

    // Each national team plays one continental tournament, two seasons after the world's.
    std::vector<int> kontinental;
    for (const char* k : {"EMQ_1", "EMQ_2", "EMQ_3", "AM_GRUPPE", "AA_GRUPPE"}) {
        EXPECT_EQ(w(k).alle_x_jahre, 4);
        EXPECT_EQ(w(k).startjahr, 2);
        EXPECT_TRUE(Wettbewerb_Saison_Aktiv(&w(k)));
        for (int t : teilnehmer(w(k))) kontinental.push_back(t);
    }
    EXPECT_EQ(sortiert(kontinental), national);
    for (int t : teilnehmer(w("EMQ_1"))) EXPECT_LE(Team_Fix_Array[t].kontinent, 6);
    EXPECT_EQ(w("EM_FINALE").teams, 4);
    EXPECT_EQ(w("AM_FINALE").teams, 2);
    // National teams make no competition international.
    EXPECT_FALSE(Wettbewerb_Ist_International(w("AM_GRUPPE").id));
}

TEST_F(Wettbewerbe_Test, EveryPictureNumberHasItsTrophyAndItsOfficeFilm)
{
    std::string fehler;
    const auto manifest = manifest_lesen(TESSAROL_SOURCE_DIR "/data/manifest.txt", &fehler);
    ASSERT_EQ(fehler, "");
    int von = -1, bis = -1;
    for (const auto& z : manifest)
        if (z.art == "wettbewerbe" && z.datei == "config/1_wettbewerb.cfg") {
            von = z.von;
            bis = z.bis;
        }
    ASSERT_EQ(von, 0);
    ASSERT_EQ(bis, 17);

    std::set<int> grafiken;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i)
        if (Wettbewerb_Array[i].name[0]) grafiken.insert(Wettbewerb_Array[i].grafik);
    grafiken.insert(6); // the friendly matches' placeholder
    const auto res = arbeitsverzeichnis() / "resfile";
    const int pokale = Resf_Oeffnen((res / "vosk_res.res").c_str(), 0);
    ASSERT_GE(pokale, 0);
    Res_Datei* filme = Res_Open_Path((res / "animationen.res").c_str());
    ASSERT_NE(filme, nullptr);
    for (int g : grafiken) {
        EXPECT_GE(g, von);
        EXPECT_LE(g, bis);
        int typ = -1;
        EXPECT_GE(Resf_Eintrag_Suchen(pokale, 135 + g, &typ), 0) << "Pokal " << g;
        EXPECT_EQ(typ, RESF_TYP_RASTPORT) << g;
        uint32_t groesse = 0;
        EXPECT_TRUE(Res_Seek_Entry(filme, 59 + g, &groesse)) << "Film " << g;
        EXPECT_GT(groesse, 0u) << g;
    }
    Res_Close(filme);
    Resf_Schliessen(pokale);
    EXPECT_GE(grafiken.size(), 15u);
}

TEST_F(Wettbewerbe_Test, AtTheSeasonsEndTheThreeDivisionsSendTheirClubsUpDownIntoTheCupsAndAbroad)
{
    // Each division finished in the order of its entrants; every entry list is empty
    // again, as after the rounds have started.
    const char* ligen[3] = {"DE_LIGA1", "DE_LIGA2", "DE_LIGA3"};
    std::vector<int> ende[3];
    for (int s = 0; s < 3; ++s) {
        Wettbewerb_Struktur& l = w(ligen[s]);
        ende[s] = teilnehmer(l);
        ASSERT_EQ(static_cast<int>(ende[s].size()), l.teams) << ligen[s];
        l.spielplan_id = -1;
        for (int p = 0; p < l.teams; ++p) {
            l.reihenfolge[p] = static_cast<int16_t>(ende[s][static_cast<size_t>(p)]);
            l.platz_wert[p] = 1000 - p;
        }
    }
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) Wettbewerb_Array[i].anzahl_teilnehmer = 0;
    for (const char* l : ligen) Wettbewerb_Neuronales_System(&w(l));

    auto teil = [&](int s, int von, int bis) {
        return std::vector<int>(ende[s].begin() + von, ende[s].begin() + bis);
    };
    auto und = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        std::sort(a.begin(), a.end());
        return a;
    };
    EXPECT_EQ(sortiert(teilnehmer(w("DE_LIGA1"))), und(teil(0, 0, 15), teil(1, 0, 3)));
    EXPECT_EQ(sortiert(teilnehmer(w("DE_LIGA2"))), und(und(teil(0, 15, 18), teil(1, 3, 15)), teil(2, 0, 3)));
    EXPECT_EQ(sortiert(teilnehmer(w("DE_LIGA3"))), und(teil(1, 15, 18), teil(2, 3, 20)));
    // The champion plays the super cup; the first two go abroad.
    EXPECT_EQ(teilnehmer(w("DE_SUPER")), (std::vector<int>{ende[0][0]}));
    for (int p = 0; p < 2; ++p) EXPECT_TRUE(Wettbewerb_Team_Ist_Dabei(index("ML_GR_A"), ende[0][static_cast<size_t>(p)], 1, 1));
    EXPECT_TRUE(Wettbewerb_Team_Ist_Dabei(index("ML_QUALI"), ende[0][2], 0, 1));
    // Every club of the three divisions goes on in one of the two cup rounds.
    for (int s = 0; s < 3; ++s)
        for (int t : ende[s])
            EXPECT_TRUE(Wettbewerb_Team_Ist_Dabei(index("DE_POKAL1"), t, 0, 1) ||
                        Wettbewerb_Team_Ist_Dabei(index("DE_POKAL2"), t, 0, 1))
                << t;
    for (const char* fehler : {"Fehler in neuronalem System", "kein Platz mehr"})
        EXPECT_EQ(std::count_if(protokoll().begin(), protokoll().end(),
                                [&](const std::string& z) { return z.find(fehler) != std::string::npos; }),
                  0)
            << fehler;
}

// The club rankings on the small world of the match store: clubs 1..4 play the league,
// club 5 only the international competition. Matches entered with their points, the ring
// of the last ten, the daily places, titles, the save-game block and the network fetch.
#include "season/spiele_welt.h"

#include "club/club.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "menu/menue_icon.h"
#include "screens/rangliste.h"
#include "screens/rangliste_test.h"
#include "season/rangliste.h"
#include "season/rangliste_test.h"
#include "season/wettbewerb_test.h"

#include <cstdarg>
#include <vector>

namespace {

struct Rangliste : Spiele_Welt {
    void SetUp() override
    {
        Spiele_Welt::SetUp();
        Rangliste_Init();
        ASSERT_TRUE(Rangliste_Ist_Init());
    }
    void TearDown() override
    {
        Internet_Client_Read_Hook_Setzen(nullptr);
        Wettbewerb_Tabellen_Hook_Setzen(nullptr);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Internet_Sitzung = {};
        Rangliste_Free();
        Spiele_Welt::TearDown();
    }
    // A finished match as the store keeps it, entered for both clubs.
    static Spiele_Datensatz spiel(int heim, int gast, int tore_h, int tore_g)
    {
        Spiele_Datensatz d{};
        d.heim = static_cast<int16_t>(heim);
        d.gast = static_cast<int16_t>(gast);
        d.wettbewerb = LIGA;
        d.heimtore = static_cast<int8_t>(tore_h);
        d.gasttore = static_cast<int8_t>(tore_g);
        return d;
    }
    static void eintragen(int heim, int gast, int tore_h, int tore_g)
    {
        Spiele_Datensatz d = spiel(heim, gast, tore_h, tore_g);
        Rangliste_Spiel_Eintragen(heim, &d);
        Rangliste_Spiel_Eintragen(gast, &d);
    }
    static Rangliste_Eintrag& satz(int team)
    {
        Rangliste_Eintrag* e = nullptr;
        EXPECT_TRUE(Rangliste_Get_Team(team, &e)) << team;
        static Rangliste_Eintrag leer{};
        return e ? *e : leer;
    }
    static int s(int team) { return Team_Get_Staerke(team, 16); }
};

} // namespace

// Every ordinary club gets a record in team-number order with an empty ring and the
// season's competitions as its title list; the market and unknown numbers have none.
TEST_F(Rangliste, EveryClubGetsAnEmptyRecordWithTheSeasonsCompetitions)
{
    EXPECT_EQ(Rangliste_Anzahl(), VEREINE);
    for (int t = 1; t <= VEREINE; ++t) {
        const Rangliste_Eintrag& e = satz(t);
        EXPECT_EQ(e.team, t);
        for (int k = 0; k < RANGLISTE_SPIELE; ++k) {
            EXPECT_EQ(e.gegner[k], -1);
            EXPECT_EQ(e.punkte[k], 0);
        }
    }
    int liste[RANGLISTE_TITEL];
    const int k = Wettbewerb_Aktive_Wettbewerbe(liste, -1, -1);
    ASSERT_GT(k, 0);
    for (int i = 0; i < RANGLISTE_TITEL; ++i) {
        EXPECT_EQ(satz(2).titel[i].wettbewerb, i < k ? liste[i] : RANGLISTE_KEIN_WETTBEWERB) << i;
        EXPECT_EQ(satz(2).titel[i].anzahl, 0);
    }
    Rangliste_Eintrag* e = reinterpret_cast<Rangliste_Eintrag*>(1);
    for (int t : {0, -1, VEREINE + 1, 5000}) {
        EXPECT_FALSE(Rangliste_Get_Team(t, &e)) << t;
        EXPECT_EQ(e, nullptr);
    }
}

// Win: own strength plus the opponent's; draw: plus half of it; defeat: the own alone.
// A club without players counts as strength 1 on either side.
TEST_F(Rangliste, PointsFollowTheResultAndTheStrengths)
{
    Team_Struktur_Array[4].spieleranzahl = 0;
    ASSERT_EQ(s(4), 0);
    ASSERT_GT(s(1), 0);
    ASSERT_GT(s(2), 0);
    struct Fall {
        int heim, gast, th, tg;
        int punkte_heim, punkte_gast;
    };
    const Fall faelle[] = {
        {1, 2, 2, 1, s(1) + s(2), s(2)},
        {1, 2, 0, 3, s(1), s(2) + s(1)},
        {1, 2, 1, 1, s(1) + s(2) / 2, s(2) + s(1) / 2},
        {4, 1, 0, 1, 1, s(1) + 1},
        {1, 4, 2, 2, s(1) + 1 / 2, 1 + s(1) / 2},
        {4, 2, 5, 0, 1 + s(2), s(2)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.heim) + "-" + std::to_string(f.gast) + " " + std::to_string(f.th) + ":" +
                     std::to_string(f.tg));
        const int vorher_h = satz(f.heim).gesamt, vorher_g = satz(f.gast).gesamt;
        eintragen(f.heim, f.gast, f.th, f.tg);
        for (int t : {f.heim, f.gast}) {
            const Rangliste_Eintrag& e = satz(t);
            const bool heim = t == f.heim;
            EXPECT_EQ(e.punkte[0], heim ? f.punkte_heim : f.punkte_gast);
            EXPECT_EQ(e.gesamt, (heim ? vorher_h : vorher_g) + e.punkte[0]);
            EXPECT_EQ(e.gegner[0], heim ? f.gast : f.heim);
            EXPECT_EQ(e.auswaerts[0], heim ? 0 : 1);
            EXPECT_EQ(e.tore_heim[0], f.th);
            EXPECT_EQ(e.tore_gast[0], f.tg);
        }
    }
}

// The first match fills slot 0 only; the eleventh pushes the oldest out of every ring
// while the total keeps growing; the daily run sums the ten.
TEST_F(Rangliste, TheLastTenMatchesMoveAsARing)
{
    eintragen(1, 2, 3, 0);
    EXPECT_EQ(satz(1).punkte[0], s(1) + s(2));
    for (int k = 1; k < RANGLISTE_SPIELE; ++k) {
        EXPECT_EQ(satz(1).punkte[k], 0);
        EXPECT_EQ(satz(1).gegner[k], -1);
    }
    ASSERT_TRUE(Rangliste_Berechnen());
    EXPECT_EQ(satz(1).summe_10, s(1) + s(2));
    EXPECT_EQ(satz(1).gesamt_stand, s(1) + s(2));

    // Ten more, each against club 3 and lost, with the goals telling them apart.
    for (int i = 1; i <= 10; ++i) eintragen(3, 1, i, 0);
    const Rangliste_Eintrag& e = satz(1);
    for (int k = 0; k < RANGLISTE_SPIELE; ++k) {
        EXPECT_EQ(e.gegner[k], 3);
        EXPECT_EQ(e.auswaerts[k], 1);
        EXPECT_EQ(e.tore_heim[k], 10 - k);
        EXPECT_EQ(e.punkte[k], s(1));
    }
    EXPECT_EQ(e.gesamt, s(1) + s(2) + 10 * s(1));
    ASSERT_TRUE(Rangliste_Berechnen());
    EXPECT_EQ(e.summe_10, 10 * s(1));
    EXPECT_EQ(e.gesamt_stand, e.gesamt);
}

// Not entered: a club in no base league, a club the match is not about, a match not
// played, no match at all.
TEST_F(Rangliste, MatchesOutsideTheBaseLeaguesOrNotPlayedAreNotEntered)
{
    ASSERT_EQ(Wettbewerb_Von_Team(5, 1), -1);
    Spiele_Datensatz euro = spiel(5, 1, 1, 0);
    euro.wettbewerb = EURO;
    Rangliste_Spiel_Eintragen(5, &euro);
    Spiele_Datensatz fremd = spiel(2, 3, 1, 0);
    Rangliste_Spiel_Eintragen(1, &fremd);
    Spiele_Datensatz offen = spiel(1, 2, -1, -1);
    Rangliste_Spiel_Eintragen(1, &offen);
    Rangliste_Spiel_Eintragen(1, nullptr);
    for (int t : {1, 5}) {
        EXPECT_EQ(satz(t).gesamt, 0);
        EXPECT_EQ(satz(t).gegner[0], -1);
    }
    // Club 1's side of the international match is entered: it plays in a base league.
    Rangliste_Spiel_Eintragen(1, &euro);
    EXPECT_EQ(satz(1).gegner[0], 5);
}

// Places by the last-ten sum and by the total, read back through every kind; a run
// without a change since the last one does nothing.
TEST_F(Rangliste, TheDailyRunSortsBothRankings)
{
    // Club 4 wins ten and then loses ten to club 2: it leads the total, club 2 the last ten.
    for (int i = 0; i < 10; ++i) eintragen(4, 1, 5, 0);
    for (int i = 0; i < 10; ++i) eintragen(2, 4, 4, 0);
    eintragen(3, 5, 0, 0);
    ASSERT_GT(s(4) + s(1), s(2));
    ASSERT_GT(s(2) + s(4), s(1));
    ASSERT_TRUE(Rangliste_Berechnen());
    EXPECT_FALSE(Rangliste_Berechnen());

    std::vector<std::pair<int, int>> nach_gesamt, nach_zehn;
    for (int t = 1; t <= VEREINE; ++t) {
        nach_gesamt.emplace_back(satz(t).gesamt_stand, t);
        nach_zehn.emplace_back(satz(t).summe_10, t);
    }
    struct Art {
        int art;
        int32_t Rangliste_Eintrag::*platz;
        int32_t Rangliste_Eintrag::*wert;
    };
    for (const Art& a : {Art{1, &Rangliste_Eintrag::platz_gesamt, &Rangliste_Eintrag::gesamt_stand},
                         Art{2, &Rangliste_Eintrag::platz_10, &Rangliste_Eintrag::summe_10},
                         Art{0, &Rangliste_Eintrag::platz_10, &Rangliste_Eintrag::gesamt_stand}}) {
        SCOPED_TRACE(a.art);
        int teams[VEREINE], werte[VEREINE];
        std::fill(std::begin(teams), std::end(teams), -9);
        ASSERT_TRUE(Rangliste_Get_Plaetze(0, VEREINE, teams, werte, a.art));
        for (int p = 0; p < VEREINE; ++p) {
            ASSERT_GE(teams[p], 1);
            EXPECT_EQ(satz(teams[p]).*a.platz, p);
            EXPECT_EQ(werte[p], satz(teams[p]).*a.wert);
            // Descending by the key the ranking sorts by.
            const auto schluessel = a.art == 1 ? &Rangliste_Eintrag::gesamt_stand : &Rangliste_Eintrag::summe_10;
            if (p > 0) {
                EXPECT_GE(satz(teams[p - 1]).*schluessel, satz(teams[p]).*schluessel);
            }
        }
    }
    EXPECT_EQ(satz(4).platz_gesamt, 0);
    EXPECT_EQ(satz(2).platz_10, 0);
    // A window of two from place 3 on; places past the last are not found.
    int teams[2] = {-9, -9};
    ASSERT_TRUE(Rangliste_Get_Plaetze(3, 2, teams, nullptr, 1));
    EXPECT_EQ(satz(teams[0]).platz_gesamt, 3);
    EXPECT_EQ(satz(teams[1]).platz_gesamt, 4);
    EXPECT_FALSE(Rangliste_Get_Plaetze(VEREINE, 10, teams, nullptr, 1));
}

// Title points by the competition's weight, and the title list with places past the
// last club marked empty.
TEST_F(Rangliste, TitlesCountByTheCompetitionsWeight)
{
    static int stufe = 100;
    Wettbewerb_Tabellen_Hook h;
    h.ligastufe_prozent = [](int) { return stufe; };
    Wettbewerb_Tabellen_Hook_Setzen(&h);
    ASSERT_TRUE(Wettbewerb_Ist_Basisliga(LIGA));
    ASSERT_FALSE(Wettbewerb_Ist_Basisliga(POKAL));
    ASSERT_TRUE(Wettbewerb_Ist_International(EURO));
    ASSERT_FALSE(Wettbewerb_Ist_International(POKAL));
    struct Fall {
        int wettbewerb, stufe, punkte;
    };
    const Fall faelle[] = {{LIGA, 100, 3}, {LIGA, 99, 2}, {LIGA, 75, 2}, {LIGA, 74, 1},
                           {LIGA, 50, 1}, {LIGA, 49, 0}, {EURO, 100, 4}, {POKAL, 100, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.wettbewerb) + " " + std::to_string(f.stufe));
        stufe = f.stufe;
        const int vorher = satz(2).titelpunkte;
        Rangliste_Titel_Eintragen(f.wettbewerb, 2);
        EXPECT_EQ(satz(2).titelpunkte, vorher + f.punkte);
    }
    auto anzahl = [](int team, int w) {
        for (const Rangliste_Titel& t : satz(team).titel)
            if (t.wettbewerb == w) return t.anzahl;
        return -1;
    };
    EXPECT_EQ(anzahl(2, LIGA), 6);
    EXPECT_EQ(anzahl(2, EURO), 1);
    // No pair for a competition that is not a root of the season, nor for the marker.
    const int punkte = satz(2).titelpunkte;
    Rangliste_Titel_Eintragen(FINALE, 2);
    Rangliste_Titel_Eintragen(RANGLISTE_KEIN_WETTBEWERB, 2);
    Rangliste_Titel_Eintragen(LIGA, 0);
    EXPECT_EQ(satz(2).titelpunkte, punkte);
    EXPECT_EQ(anzahl(2, FINALE), -1);

    stufe = 100;
    Rangliste_Titel_Eintragen(POKAL, 3);
    int teams[10], werte[10];
    ASSERT_TRUE(Rangliste_Get_Titel_Bestenliste(0, 10, teams, werte, 0));
    EXPECT_EQ(teams[0], 2);
    EXPECT_EQ(werte[0], punkte);
    EXPECT_EQ(teams[1], 3);
    EXPECT_EQ(werte[1], 1);
    for (int k = 2; k < VEREINE; ++k) EXPECT_EQ(werte[k], 0);
    for (int k = VEREINE; k < 10; ++k) {
        EXPECT_EQ(teams[k], -1);
        EXPECT_EQ(werte[k], 0);
    }
    ASSERT_TRUE(Rangliste_Get_Titel_Bestenliste(1, 10, teams, werte, 0));
    EXPECT_EQ(teams[0], 3);
}

// The block is written and read back to the same bytes; a block whose records do not
// belong to this game's clubs, or hold values out of range, is refused.
TEST_F(Rangliste, TheSaveBlockComesBackAndDamagedRecordsAreRefused)
{
    for (int i = 0; i < 3; ++i) eintragen(1, 2, i, 1);
    Rangliste_Titel_Eintragen(LIGA, 1);
    ASSERT_TRUE(Rangliste_Berechnen());
    eintragen(3, 4, 2, 2);
    const std::string gut = speichern(Rangliste_Speichern);
    ASSERT_EQ(gut.size(), 8u + static_cast<size_t>(Team_Globale.anzahl_teams) * sizeof(Rangliste_Eintrag));
    ASSERT_EQ(laden(gut, Rangliste_Laden), 1);
    EXPECT_EQ(speichern(Rangliste_Speichern, "wieder.bin"), gut);
    EXPECT_EQ(satz(1).gegner[2], 2);
    // The match entered after the run still waits for the next one.
    EXPECT_TRUE(Rangliste_Berechnen());

    auto feld = [&](int eintrag, size_t offset, int32_t wert) {
        std::string b = gut;
        std::memcpy(&b[8 + static_cast<size_t>(eintrag) * sizeof(Rangliste_Eintrag) + offset], &wert, 4);
        return b;
    };
    struct Fall {
        const char* was;
        std::string bytes;
    };
    std::string anzahl = gut;
    const int32_t falsch = VEREINE + 1;
    std::memcpy(&anzahl[0], &falsch, 4);
    const Fall faelle[] = {
        {"another club in the slot", feld(0, offsetof(Rangliste_Eintrag, team), 3)},
        {"a place past the last", feld(1, offsetof(Rangliste_Eintrag, platz_10), VEREINE)},
        {"a negative place", feld(1, offsetof(Rangliste_Eintrag, platz_gesamt), -1)},
        {"an opponent past the team table", feld(2, offsetof(Rangliste_Eintrag, gegner) + 4, 9999)},
        {"a negative total", feld(3, offsetof(Rangliste_Eintrag, gesamt), -5)},
        {"a title of no competition", feld(0, offsetof(Rangliste_Eintrag, titel) + 8 * 3, 4000)},
        {"another number of clubs", anzahl},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(laden(f.bytes, Rangliste_Laden), 0);
    }
    // Not set up: nothing is written.
    Rangliste_Free();
    FILE* f = IO_Open_Write((home.dir / "leer.bin").string().c_str());
    EXPECT_EQ(Rangliste_Speichern(f), 0);
    IO_Close(f);
}

namespace {

// The server as a test stands in for it: the block it answers with.
std::vector<uint8_t>& antwort()
{
    static std::vector<uint8_t> a;
    return a;
}
int anfragen = 0;

int server(int id, const char* typen, va_list va)
{
    ++anfragen;
    if (id != 1020 || std::string(typen) != "iC<=0i") return 0;
    void** block = va_arg(va, void**);
    *block = nullptr;
    if (antwort().empty()) return 0;
    *block = W32_Memory_H_Alloc(antwort().size(), nullptr);
    std::memcpy(*block, antwort().data(), antwort().size());
    return static_cast<int>(antwort().size());
}

} // namespace

// The server answers only the club asking for itself; a client takes an answer of the
// right size whose records are its own clubs', once until the reset.
TEST_F(Rangliste, TheServerHandsTheRecordsToTheClubAskingAndTheClientChecksThem)
{
    eintragen(1, 2, 1, 0);
    ASSERT_TRUE(Rangliste_Berechnen());
    const size_t groesse = static_cast<size_t>(Team_Globale.anzahl_teams) * sizeof(Rangliste_Eintrag);
    Internet_Sitzung.aktuelles_team = 1;
    void* block = reinterpret_cast<void*>(1);
    EXPECT_EQ(Rangliste_Internet_Server_Send(&block, 2), 0);
    EXPECT_EQ(block, nullptr);
    Internet_Sitzung.aktuelles_team = -1;
    EXPECT_EQ(Rangliste_Internet_Server_Send(&block, -1), 0);
    EXPECT_EQ(block, nullptr);
    Internet_Sitzung.aktuelles_team = 1;
    ASSERT_EQ(Rangliste_Internet_Server_Send(&block, 1), static_cast<int>(groesse));
    ASSERT_EQ(W32_Memory_H_Groesse(block), groesse);
    std::vector<uint8_t> server_daten(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + groesse);
    W32_Memory_H_Free(block);

    // The client's own records before: nothing played.
    Rangliste_Init();
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Client_Read_Hook_Setzen(server);
    auto mit = [&](size_t offset, int32_t wert) {
        std::vector<uint8_t> b = server_daten;
        std::memcpy(&b[offset], &wert, 4);
        return b;
    };
    const std::vector<std::vector<uint8_t>> schlecht = {
        {},
        std::vector<uint8_t>(server_daten.begin(), server_daten.end() - 1),
        [&] {
            auto b = server_daten;
            b.resize(b.size() + sizeof(Rangliste_Eintrag));
            return b;
        }(),
        mit(offsetof(Rangliste_Eintrag, team), 4),
        mit(sizeof(Rangliste_Eintrag) + offsetof(Rangliste_Eintrag, gegner), -2),
        mit(offsetof(Rangliste_Eintrag, punkte), -1),
        mit(offsetof(Rangliste_Eintrag, auswaerts), 2),
    };
    for (size_t i = 0; i < schlecht.size(); ++i) {
        SCOPED_TRACE(i);
        antwort() = schlecht[i];
        EXPECT_FALSE(Rangliste_Internet_Client_Get(1));
        EXPECT_EQ(satz(1).gesamt, 0);
        EXPECT_EQ(satz(1).gegner[0], -1);
    }
    antwort() = server_daten;
    anfragen = 0;
    ASSERT_TRUE(Rangliste_Internet_Client_Get(1));
    EXPECT_EQ(satz(1).gegner[0], 2);
    EXPECT_EQ(satz(1).summe_10, s(1) + s(2));
    EXPECT_TRUE(Rangliste_Internet_Client_Get(1));
    EXPECT_EQ(anfragen, 1);
    Rangliste_Internet_Client_Reset();
    EXPECT_TRUE(Rangliste_Internet_Client_Get(1));
    EXPECT_EQ(anfragen, 2);
    EXPECT_TRUE(Rangliste_Internet_Client_Neu_Holen(1));
    EXPECT_EQ(anfragen, 3);
}

// The screen's top scorers of the own league system: the league's clubs only (club 5's
// goals in the international competition do not count), most goals first, none
// without a goal, and the own club's best scorer with his rank.
TEST_F(Rangliste, TheTopScorersComeFromTheOwnLeagueAndStopAtNoGoal)
{
    const int aktiv_vorher = Team_Globale.aktives_team;
    Team_Globale.aktives_team = 1;
    Wettbewerb_Rec(LIGA)->teams = Wettbewerb_Rec(LIGA)->anzahl_teams = 4;
    for (int s = 0; s < 4; ++s) Wettbewerb_Rec(LIGA)->slot_teams[s] = static_cast<int16_t>(s + 1);
    plan(LIGA, 1, 4, 6, 1);
    plan(EURO, 0, 2, 1, 1);
    auto spiel_mit_toren = [](int wettbewerb, int index, int heim, int gast, std::vector<int> torschuetzen_heim) {
        const int h = anpfiff(wettbewerb, 0, index, heim, gast);
        for (int p : torschuetzen_heim)
            Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_SCHUSS | SPIEL_EREIGNIS_HEIM, 20, p,
                                      SPIEL_EREIGNIS_KEIN_SPIELER);
        Spiele_Set_Minute(h, 90);
        Spiele_Set_Ergebnis(h, static_cast<int>(torschuetzen_heim.size()), 0, 0);
        Spiele_Set_Nachspiel_Statistik(h);
        Spiele_Unlock(h);
    };
    spiel_mit_toren(LIGA, 0, 2, 1, {spieler(2, 9), spieler(2, 9), spieler(2, 9), spieler(2, 8)});
    spiel_mit_toren(LIGA, 1, 1, 3, {spieler(1, 7), spieler(1, 7), spieler(1, 5)});
    spiel_mit_toren(EURO, 0, 5, 1, {spieler(5, 9), spieler(5, 9), spieler(5, 9), spieler(5, 9), spieler(5, 9)});

    Screen_Icon reiter{};
    reiter.nummer = static_cast<int16_t>(RANGLISTE_ERSTER_REITER + RANGLISTE_TAB_TORE);
    Rangliste_Screen_Tab_Klick(&reiter, MENUE_EVENT_KLICK);
    ASSERT_EQ(Rangliste_Screen_Tab(), RANGLISTE_TAB_TORE);
    ASSERT_EQ(Rangliste_Screen_Anzahl(), 4);
    Rangliste_Screen_Zeile z[RANGLISTE_ZEILEN];
    ASSERT_EQ(Rangliste_Screen_Zeilen(z), 4);
    EXPECT_EQ(z[0].spieler, spieler(2, 9));
    EXPECT_EQ(z[0].team, 2);
    EXPECT_EQ(z[0].wert, 3);
    EXPECT_EQ(z[1].spieler, spieler(1, 7));
    EXPECT_EQ(z[1].wert, 2);
    for (int i = 2; i < 4; ++i) {
        EXPECT_EQ(z[i].wert, 1);
        EXPECT_TRUE(z[i].spieler == spieler(2, 8) || z[i].spieler == spieler(1, 5)) << z[i].spieler;
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(z[i].rang, i + 1);
    Rangliste_Screen_Zeile eigen;
    ASSERT_TRUE(Rangliste_Screen_Eigene_Zeile(&eigen));
    EXPECT_EQ(eigen.spieler, spieler(1, 7));
    EXPECT_EQ(eigen.rang, 2);
    EXPECT_EQ(eigen.wert, 2);
    // Tabs without a player statistic have no list.
    reiter.nummer = static_cast<int16_t>(RANGLISTE_ERSTER_REITER + RANGLISTE_TAB_TITEL_LISTE);
    Rangliste_Screen_Tab_Klick(&reiter, MENUE_EVENT_KLICK);
    EXPECT_EQ(Rangliste_Screen_Statistik_Sammeln(), 0);
    EXPECT_FALSE(Rangliste_Screen_Eigene_Zeile(&eigen));
    reiter.nummer = static_cast<int16_t>(RANGLISTE_ERSTER_REITER);
    Rangliste_Screen_Tab_Klick(&reiter, MENUE_EVENT_KLICK);
    Team_Globale.aktives_team = aktiv_vorher;
}

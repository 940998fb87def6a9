// The match store and the calendar across the network: the server's answers to good and
// hostile request blocks, the client's ring cache (one request per round, hits, missing
// matches, a refresh), and a whole client over the loopback against a server process.
#include "season/spiele_welt.h"

#include "club/manager.h"
#include "club/teamdaten.h"
#include "net/internet.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "net/netzspiel.h"
#include "loopback_server.h"
#include "netz_welt.h"
#include "platform/rle.h"
#include "season/news.h"
#include "season/rangliste.h"
#include "season/wettbewerb.h"
#include "season/kalender_test.h"
#include "season/spiele_test.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdarg>
#include <map>
#include <memory>

namespace {

// How often the client asked for each request since the last reset.
std::map<int, int>& anfragen()
{
    static std::map<int, int> a;
    return a;
}

// The remote call done in this process: the client's block is built from the arguments,
// served as a server would serve club 1's connection, and read back by the client.
int durchreichen(int id, const char* typen, va_list va)
{
    ++anfragen()[id];
    std::vector<Internet_Typ> t;
    if (!Internet_Typen_Zerlegen(typen, t)) return 0;
    std::vector<Internet_Wert> w(t.size());
    for (size_t k = 1; k < t.size(); ++k) {
        if (t[k].zeiger) w[k - 1].zeiger = va_arg(va, void*);
        else if (t[k].buchstabe == 'f') w[k - 1].gleitkomma = static_cast<float>(va_arg(va, double));
        else if (t[k].buchstabe != 'v') w[k - 1].zahl = va_arg(va, int);
    }
    std::vector<uint8_t> block, antwort;
    if (!Internet_Client_Block_Bauen(id, std::max<int>(Team_Globale.aktives_team, 0), typen, w.data(), static_cast<int>(w.size()), block)) return 0;
    const Netzmodus modus = Netzwerk_Modus_Lesen();
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    const Internet_Status s = Internet_Server_Block_Ausfuehren(1, block.data(), block.size(), antwort);
    Netzwerk_Modus_Setzen(modus);
    int32_t ergebnis = 0;
    if (s != Internet_Status::ANTWORT ||
        !Internet_Client_Antwort_Lesen(id, typen, w.data(), static_cast<int>(w.size()), antwort, &ergebnis, nullptr))
        return 0;
    return ergebnis;
}

void le32(std::vector<uint8_t>& b, int32_t v)
{
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
}

// A request block with the type string and data area given.
std::vector<uint8_t> anfrage(int id, const std::string& typen, const std::vector<uint8_t>& daten)
{
    std::vector<uint8_t> b;
    le32(b, static_cast<int32_t>(INTERNET_MARKER));
    le32(b, id);
    le32(b, static_cast<int32_t>(typen.size()) + 1);
    le32(b, 0);
    b.insert(b.end(), typen.begin(), typen.end());
    b.push_back(0);
    b.insert(b.end(), daten.begin(), daten.end());
    return b;
}

// What the server made of a request: its reply's type string, result and data area.
struct Antwort {
    Internet_Status status{};
    std::string typen;
    int32_t ergebnis = 0;
    std::vector<uint8_t> daten;
};
Antwort ausfuehren(int id, const std::string& typen, const std::vector<uint8_t>& daten)
{
    const auto b = anfrage(id, typen, daten);
    std::vector<uint8_t> a;
    const Netzmodus modus = Netzwerk_Modus_Lesen();
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Antwort r;
    r.status = Internet_Server_Block_Ausfuehren(1, b.data(), b.size(), a);
    Netzwerk_Modus_Setzen(modus);
    if (r.status != Internet_Status::ANTWORT) return r;
    r.typen = reinterpret_cast<const char*>(a.data() + 12);
    const size_t start = 12 + r.typen.size() + 1;
    r.daten.assign(a.begin() + static_cast<long>(start), a.end());
    if (r.daten.size() >= 4) std::memcpy(&r.ergebnis, r.daten.data(), 4);
    return r;
}

// Slots: a present pointer with its data, an absent one, a value.
std::vector<uint8_t> werte(std::initializer_list<int32_t> v)
{
    std::vector<uint8_t> b;
    for (int32_t x : v) le32(b, x);
    return b;
}

constexpr int RUNDE_64 = 0;

// The first round's table by three points, sorted by nothing, without a team or with team 1.
constexpr Tabelle_Optionen EINE_RUNDE{.erste_runde = 0, .letzte_runde = 0, .drei_punkte = 1, .flags = 0, .team = -1,
                                      .variante = 0};
constexpr Tabelle_Optionen EINE_RUNDE_TEAM_1{.erste_runde = 0, .letzte_runde = 0, .drei_punkte = 1, .flags = 0,
                                             .team = 1, .variante = 0};

struct Spiele_Netz : Spiele_Welt {
    void SetUp() override
    {
        Spiele_Welt::SetUp();
        anfragen().clear();
        // A knock-out of 128 clubs: its first round has 64 matches, each with its own attendance.
        Wettbewerb_Rec(POKAL)->teams = Wettbewerb_Rec(POKAL)->anzahl_teams = 128;
        plan(POKAL, 0, 128, 7, 1, 64);
        for (int i = 0; i < 64; ++i) {
            const int h = Spiele_Lock(POKAL, RUNDE_64, 0, i);
            ASSERT_GT(h, 0);
            Spiele_Set_Teams(h, 1 + i % 5, 1 + (i + 1) % 5);
            Spiele_Set_Zuschauer(h, 1000 + i);
            Spiele_Unlock(h);
        }
        // A league of four: two matches a matchday, the first matchday played.
        Wettbewerb_Rec(LIGA)->teams = Wettbewerb_Rec(LIGA)->anzahl_teams = 4;
        for (int s = 0; s < 4; ++s) Wettbewerb_Rec(LIGA)->slot_teams[s] = static_cast<int16_t>(s + 1);
        plan(LIGA, 1, 4, 6, 1);
        gespielt(0, 1, 2, 3, 1);
        gespielt(1, 3, 4, 0, 0);
    }
    void TearDown() override
    {
        Internet_Client_Read_Hook_Setzen(nullptr);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Spiele_Internet_Client_Reset();
        Spiele_Welt::TearDown();
    }
    static void gespielt(int index, int heim, int gast, int tore_h, int tore_g)
    {
        const int h = anpfiff(LIGA, 0, index, heim, gast);
        Spiele_Set_Minute(h, 90);
        Spiele_Set_Ergebnis(h, tore_h, tore_g, 0);
        Spiele_Set_Nachspiel_Statistik(h);
        Spiele_Unlock(h);
    }
    void client()
    {
        Internet_Client_Read_Hook_Setzen(durchreichen);
        Netzwerk_Modus_Setzen(Netzmodus::Client);
        Spiele_Internet_Client_Reset();
    }
    static int zuschauer(int wettbewerb, int runde, int index)
    {
        const int h = Spiele_Lock(wettbewerb, runde, 0, index);
        if (h <= 0) return -1;
        const int z = Spiele_Get_Spiel(h, 1)->zuschauer;
        Spiele_Unlock(h);
        return z;
    }
};

} // namespace

// A round of 64 arrives whole in two answers of 50 and 14; later locks of the round are
// answered from the cache; an index the round lacks is asked once and then remembered.
TEST_F(Spiele_Netz, AClientSeesEveryMatchOfARoundAndLocksFromItsCache)
{
    client();
    EXPECT_EQ(zuschauer(POKAL, RUNDE_64, 6), 1006);
    EXPECT_EQ(anfragen()[1006], 2);
    EXPECT_EQ(anfragen()[1005], 1);
    EXPECT_EQ(anfragen()[1007], 1);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(zuschauer(POKAL, RUNDE_64, i), 1000 + i) << i;
    EXPECT_EQ(anfragen()[1006], 2);

    // A round of two matches: one request; an index beyond it is asked once.
    EXPECT_GT(zuschauer(LIGA, 3, 1), -1);
    EXPECT_EQ(anfragen()[1006], 3);
    EXPECT_EQ(zuschauer(LIGA, 3, 0), 0);
    EXPECT_EQ(anfragen()[1006], 3);
    EXPECT_EQ(zuschauer(LIGA, 3, 12), -1);
    EXPECT_EQ(anfragen()[1006], 4);
    EXPECT_EQ(zuschauer(LIGA, 3, 12), -1);
    EXPECT_EQ(anfragen()[1006], 4);

    // The cache keeps its copy until the client's day changes; then it asks again.
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    const int h = Spiele_Lock(POKAL, RUNDE_64, 0, 7);
    Spiele_Set_Zuschauer(h, 77);
    Spiele_Unlock(h);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    EXPECT_EQ(zuschauer(POKAL, RUNDE_64, 7), 1007);
    Spiele_Internet_Client_Reset();
    EXPECT_EQ(zuschauer(POKAL, RUNDE_64, 7), 77);
    EXPECT_EQ(anfragen()[1006], 6);
    EXPECT_EQ(anfragen()[1007], 2);

    // A taken handle holds the refresh off: the copy it points into stays.
    const int fest = Spiele_Lock(POKAL, RUNDE_64, 0, 8);
    ASSERT_GT(fest, 0);
    Spiele_Internet_Client_Reset();
    EXPECT_EQ(Spiele_Get_Spiel(fest, 1), nullptr) << "a reset frees every handle";
    const int neu = Spiele_Lock(POKAL, RUNDE_64, 0, 8);
    EXPECT_EQ(anfragen()[1007], 3);
    Spiele_Unlock(neu);
}

// The ring: the newest entry of a key wins; after 5000 newer entries a key is gone.
TEST_F(Spiele_Netz, TheRingCacheFindsTheNewestEntryAndForgetsTheOldest)
{
    client();
    ASSERT_GT(zuschauer(POKAL, RUNDE_64, 0), 0); // refreshed: an empty ring with one round in it
    const int32_t k = Spiele_Cache_Schluessel(POKAL, 2, 1, 3);
    EXPECT_EQ(k, 3 + 256 * 2 + 32768 + 524288 * POKAL + 1);
    Spiele_Datensatz a{};
    a.zuschauer = 1;
    Spiele_Cache_Eintragen(k, &a);
    a.zuschauer = 2;
    Spiele_Cache_Eintragen(k, &a);
    ASSERT_NE(Spiele_Cache_Suchen(k), nullptr);
    EXPECT_EQ(Spiele_Cache_Suchen(k)->zuschauer, 2);
    EXPECT_EQ(Spiele_Cache_Eintragen(k + 1, nullptr)->zuschauer, -1);
    for (int i = 0; i < 5000; ++i) Spiele_Cache_Eintragen(100000000 + i, &a);
    EXPECT_EQ(Spiele_Cache_Suchen(k), nullptr);
    EXPECT_NE(Spiele_Cache_Suchen(100000000 + 4999), nullptr);
}

// The server computes tables, scores, series, head-to-head records, statistics and
// winners; the client gets the same values as the server has.
TEST_F(Spiele_Netz, ClientQueriesGiveTheServersValues)
{
    Spiele_Set_Wettbewerb_Sieger(LIGA, 3, 2010, -1, 0, 0);
    auto server_tabelle = std::make_unique<Wettbewerb_Tabelle>();
    ASSERT_EQ(Wettbewerb_Tabelle_Vorbereiten(LIGA, server_tabelle.get()), 1);
    const int server_ergebnis = Spiele_Tabelle_Berechnen(LIGA, server_tabelle.get(), EINE_RUNDE_TEAM_1);
    ASSERT_EQ(server_tabelle->anzahl, 4);
    ASSERT_NE(server_ergebnis, -1);
    int sv[7], gv[3], liste_s[6];
    std::fill(liste_s, liste_s + 6, -1);
    ASSERT_EQ(Spiele_Get_Serien(-1, 1, &sv[0], &sv[1], &sv[2], &sv[3], &sv[4], &sv[5], &sv[6], 2), 1);
    const int gegen = Spiele_Get_Spiele_Gegen(-1, 1, 2, &gv[0], &gv[1], &gv[2], liste_s, 2);
    Spiele_Teamstatistik st{};
    ASSERT_EQ(Spiele_Get_Teamstatistik(1, -1, LIGA, -1, -1, -1, 0, &st), 1);

    client();
    Spiele_Tabellen_Cache_Leeren(); // the client's tables are its own
    auto t = std::make_unique<Wettbewerb_Tabelle>();
    Wettbewerb_Tabelle_Vorbereiten(LIGA, t.get());
    EXPECT_EQ(Spiele_Tabelle_Berechnen(LIGA, t.get(), EINE_RUNDE_TEAM_1), server_ergebnis);
    EXPECT_EQ(std::memcmp(t.get(), server_tabelle.get(), sizeof *t), 0);
    EXPECT_EQ(anfragen()[1010], 1);
    int cv[7], cg[3], liste_c[6];
    EXPECT_EQ(Spiele_Get_Serien(-1, 1, &cv[0], &cv[1], &cv[2], &cv[3], &cv[4], &cv[5], &cv[6], 2), 1);
    EXPECT_EQ(std::vector<int>(cv, cv + 7), std::vector<int>(sv, sv + 7));
    EXPECT_EQ(Spiele_Get_Spiele_Gegen(-1, 1, 2, &cg[0], &cg[1], &cg[2], liste_c, 2), gegen);
    EXPECT_EQ(std::vector<int>(cg, cg + 3), std::vector<int>(gv, gv + 3));
    EXPECT_EQ(std::vector<int>(liste_c, liste_c + 6), std::vector<int>(liste_s, liste_s + 6));
    EXPECT_EQ(cg[0], 1);
    Spiele_Teamstatistik cs{};
    EXPECT_EQ(Spiele_Get_Teamstatistik(1, -1, LIGA, -1, -1, -1, 0, &cs), 1);
    EXPECT_EQ(std::memcmp(&cs, &st, sizeof cs), 0);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Sieger(LIGA, 2010, nullptr, nullptr, nullptr), 3);
    EXPECT_EQ(anfragen()[1033] + anfragen()[1034] + anfragen()[1035] + anfragen()[1041], 4);
}

// A live table on a client at minute 30 of a running matchday shows the goals the
// server's records hold at that minute.
TEST_F(Spiele_Netz, ALiveTableOnAClientShowsTheGoalsUpToItsMinute)
{
    const int h = anpfiff(LIGA, 1, 0, 4, 1);
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_HEIM, 20, spieler(4, 9), -1);
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR, 40, spieler(1, 9), -1);
    Spiele_Set_Minute(h, 45);
    Spiele_Unlock(h);
    auto live = [] {
        auto t = std::make_unique<Wettbewerb_Tabelle>();
        Wettbewerb_Tabelle_Vorbereiten(LIGA, t.get());
        Spiele_Tabelle_Berechnen(LIGA, t.get(),
                                 {.erste_runde = 0,
                                  .letzte_runde = 1,
                                  .drei_punkte = 1,
                                  .flags = 0,
                                  .team = -1,
                                  .variante = 0,
                                  .prognose = 2,
                                  .end_minute = 30});
        return t;
    };
    const auto server = live();
    ASSERT_EQ(server->anzahl, 4);
    client();
    const auto c = live();
    EXPECT_EQ(std::memcmp(c.get(), server.get(), sizeof *c), 0);
    int tore_4 = -1;
    for (int slot = 0; slot < c->anzahl; ++slot)
        if (c->teams[slot] == 4) tore_4 = c->tore[0][slot];
    EXPECT_EQ(tore_4, 1);
}

// Live scores: the goals up to the minute asked, 0:0 for a match not kicked off, into
// the client's cached records by their home team.
TEST_F(Spiele_Netz, LiveScoresUpToAMinuteReachTheCachedRecords)
{
    const int h = anpfiff(LIGA, 1, 0, 2, 1);
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_HEIM, 10, spieler(2, 9), -1);
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR, 40, spieler(1, 9), -1);
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_HEIM, 70, spieler(2, 8), -1);
    Spiele_Unlock(h);
    const int h2 = Spiele_Lock(LIGA, 1, 0, 1);
    Spiele_Set_Teams(h2, 3, 4);
    Spiele_Unlock(h2);

    const Antwort a = ausfuehren(1011, "iC<=0iiiiI<4", werte({1, 1, LIGA, 1, 0, 45, 1}));
    ASSERT_EQ(a.status, Internet_Status::ANTWORT);
    EXPECT_EQ(a.typen, "iC<=12iiiiI<4");
    ASSERT_EQ(a.daten.size(), 4u + 4 + 12 + 16 + 4 + 4);
    const uint8_t* b = a.daten.data() + 8;
    EXPECT_EQ(std::vector<int>(b, b + 4), (std::vector<int>{1, 1, 0, 0}));
    int32_t heim[2];
    std::memcpy(heim, b + 4, 8);
    EXPECT_EQ(heim[0], 2);
    EXPECT_EQ(heim[1], 3);

    client();
    EXPECT_EQ(Spiele_Internet_Client_Get_Spielstaende(LIGA, 1, 0, -1, nullptr), 2);
    const int c = Spiele_Lock(LIGA, 1, 0, 0);
    ASSERT_GT(c, 0);
    EXPECT_EQ(Spiele_Get_Spiel(c, 1)->heimtore, 2);
    EXPECT_EQ(Spiele_Get_Spiel(c, 1)->gasttore, 1);
    Spiele_Unlock(c);
}

// Hostile values: every handler refuses them with an empty answer and the store stays
// as it was; only a layout that does not fit drops the peer.
TEST_F(Spiele_Netz, HostileValuesGetEmptyAnswersAndChangeNothing)
{
    Spiele_Set_Wettbewerb_Ereignis(LIGA, spieler(1, 3), SPIELE_ZAEHLER_GELB, 2);
    const std::string vorher = speichern(Spiele_Speichern, "vorher.bin");
    struct Fall {
        int id;
        std::string typen;
        std::vector<uint8_t> daten;
        int32_t ergebnis;
    };
    const std::vector<Fall> faelle = {
        {1006, "iC<=0C<4iiii", werte({1, 1, 1, 999, 0, 0, 0}), 0},
        {1006, "iC<=0C<4iiii", werte({1, 1, 1, POKAL, -1, 0, 0}), 0},
        {1006, "iC<=0C<4iiii", werte({1, 1, 1, POKAL, 0, 256, 0}), 0},
        {1006, "iC<=0C<4iiii", werte({1, 1, 1, POKAL, 0, 0, -5}), 0},
        {1006, "iC<=0C<4iiii", werte({1, 1, 1, POKAL, 0, 0, 64}), 0},
        {1010, "iC<=0iiiiciiciicciI4", werte({1, 1, 999, 0, 0, 0, 1, 0, 1, 0, -1, -1, 0, 0, -1, 1, 0}), 0},
        {1010, "iC<=0iiiiciiciicciI4", werte({1, 1, LIGA, 0, -9, 0, 1, 0, 1, 0, -1, -1, 0, 0, -1, 1, 0}), 0},
        {1010, "iC<=0iiiiciiciicciI4", werte({1, 1, LIGA, 0, 0, 0, 1, 0, 1, 0, -1, 900, 0, 0, -1, 1, 0}), 0},
        {1010, "iC<=0iiiiciiciicciI4", werte({1, 1, LIGA, 0, 0, 0, 1, 0, 4000, 0, -1, -1, 0, 0, -1, 1, 0}), 0},
        {1011, "iC<=0iiiiI<4", werte({1, 1, LIGA, 0, 0, 300, 1}), 0},
        {1011, "iC<=0iiiiI<4", werte({1, 1, 88, 0, 0, -1, 1}), 0},
        {1033, "iiiI<4I<4I<4I<4I<4I<4I<4i", werte({1, -1, 99, 1, 1, 1, 1, 1, 1, 1, 2}), 0},
        {1033, "iiiI<4I<4I<4I<4I<4I<4I<4i", werte({1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 7}), 0},
        {1034, "iiiiI<4I<4I<4I<24i", werte({1, -1, 1, 2, 1, 1, 1, 1, 10}), 0},
        {1034, "iiiiI<4I<4I<4I<24i", werte({1, -1, 1, -2, 1, 1, 1, 1, 2}), 0},
        {1035, "iiiiiiiiC<3368", werte({1, 1, -1, 999, -1, -1, -1, 0, 1}), 0},
        {1035, "iiiiiiiiC<3368", werte({1, 17, -1, -1, -1, -1, -1, 0, 1}), 0},
        {1036, "iiiiiciiciicciC<368", werte({1, 999, 0, -1, -1, 1, 0, 1, 0, -1, -1, 0, 0, -1, 1}), 0},
        {1041, "iii", werte({1, 999, 2010}), -1},
        {1042, "iC<=0C<4i", werte({1, 1, 1, 0}), 0},
        {1042, "iC<=0C<4i", werte({1, 1, 1, -7}), 0},
        {1042, "iC<=0C<4i", werte({1, 1, 1, INT32_MAX}), 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typen + " " + std::to_string(f.id));
        const Antwort a = ausfuehren(f.id, f.typen, f.daten);
        ASSERT_EQ(a.status, Internet_Status::ANTWORT);
        EXPECT_EQ(a.ergebnis, f.ergebnis);
        // A variable output stays empty.
        if (f.typen.find("<=0") != std::string::npos) {
            EXPECT_NE(a.typen.find("<=0"), std::string::npos) << a.typen;
        }
    }
    // Events past the array's end are not sent: the rest of the answer stays zero.
    const int kap = Spiele_Get_Ereignis_Kapazitaet();
    const Antwort e = ausfuehren(1009, "vC<180ii", werte({1, kap - 10, 20}));
    ASSERT_EQ(e.status, Internet_Status::ANTWORT);
    ASSERT_EQ(e.daten.size(), 4u + 180 + 8);
    EXPECT_EQ(std::count(e.daten.begin() + 4 + 90, e.daten.begin() + 4 + 180, 0), 90);
    // A head-to-head list the request has no room for is refused.
    const Antwort g = ausfuehren(1034, "iiiiI<4I<4I<4I<24i", werte({1, -1, 1, 2, 1, 1, 1, 1, 10}));
    EXPECT_EQ(std::count(g.daten.end() - 28, g.daten.end() - 4, 0xFF), 24);

    EXPECT_EQ(speichern(Spiele_Speichern, "nachher.bin"), vorher);
}

// The counters of 100 keys from the one asked: each key's family and player, its eight
// counters; a client stores only the keys it asked for.
TEST_F(Spiele_Netz, CountersTravelInBlocksOfAHundredKeys)
{
    Spiele_Set_Wettbewerb_Ereignis(LIGA, spieler(1, 3), SPIELE_ZAEHLER_GELB, 2);
    Spiele_Set_Wettbewerb_Ereignis(LIGA, spieler(1, 5), SPIELE_ZAEHLER_ROT, 1);
    Spiele_Set_Wettbewerb_Ereignis(LIGA, spieler(5, 3), SPIELE_ZAEHLER_GELB, 1);
    const int familie = Wettbewerb_Get_Wurzel(LIGA);
    const int32_t k = Spiele_Zaehler_Schluessel(familie, spieler(1, 0));
    const Antwort a = ausfuehren(1042, "iC<=0C<4i", werte({1, 1, 1, k}));
    ASSERT_EQ(a.status, Internet_Status::ANTWORT);
    EXPECT_EQ(a.typen, "iC<=48C<4i");
    ASSERT_EQ(a.daten.size(), 4u + 4 + 48 + 4 + 4 + 4);
    int32_t f = 0, s = 0;
    std::memcpy(&f, a.daten.data() + 8, 4);
    std::memcpy(&s, a.daten.data() + 12, 4);
    EXPECT_EQ(f, familie);
    EXPECT_EQ(s, spieler(1, 3));
    EXPECT_EQ(a.daten[16], 2);
    EXPECT_EQ(k - 1, familie * 65536 + spieler(1, 0));

    client();
    Spiele_Internet_Client_Vor_Menue(); // the client's counters start empty
    EXPECT_EQ(Spiele_Anzahl_Wettbewerb_Ereignis(), 0);
}

// Two processes: a server with the world, and a client whose store starts empty. The
// client fetches the calendar and the competitions, locks a late match of the round of
// 64, reads a match's events and a player's counters, and computes a table.
TEST_F(Spiele_Netz, LoopbackClientFillsItsCopyFromTheServer)
{
    ASSERT_EQ(Netzwerk_Init(), 1);
    for (int t = 1; t <= VEREINE; ++t) Team_Fix_Array[t].liga = 1;
    const int h = anpfiff(POKAL, RUNDE_64, 5, 1, 2);
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_HEIM, 12, spieler(1, 9), -1);
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_GELB | SPIEL_EREIGNIS_FOUL, 33, spieler(2, 4), spieler(1, 9));
    Spiele_Unlock(h);
    Spiele_Set_Wettbewerb_Ereignis(LIGA, spieler(1, 3), SPIELE_ZAEHLER_GELB, 2);
    Kalender_Set_Tag(40);
    auto server_tabelle = std::make_unique<Wettbewerb_Tabelle>();
    Wettbewerb_Tabelle_Vorbereiten(LIGA, server_tabelle.get());
    Spiele_Tabelle_Berechnen(LIGA, server_tabelle.get(), EINE_RUNDE);

    Loopback_Server server;
    ASSERT_TRUE(server.starten());
    // The client: an empty store, another day.
    Spiele_Init();
    Kalender_Set_Tag(3);
    ASSERT_TRUE(server.verbinden());
    Team_Globale.aktives_team = -1;

    Kalender_Internet_Client_Init();
    EXPECT_EQ(Kalender_Get_Tag(), 40);
    const int spaet = Spiele_Lock(POKAL, RUNDE_64, 0, 63);
    ASSERT_GT(spaet, 0);
    EXPECT_EQ(Spiele_Get_Spiel(spaet, 1)->zuschauer, 1063);
    Spiele_Unlock(spaet);
    const int c = Spiele_Lock(POKAL, RUNDE_64, 0, 5);
    ASSERT_GT(c, 0);
    Spiel_Ereignis e{};
    ASSERT_EQ(Spiele_Erstes_Ereignis(c, &e), 1);
    EXPECT_EQ(e.minute, 12);
    EXPECT_EQ(e.spieler, spieler(1, 9));
    ASSERT_EQ(Spiele_Naechstes_Ereignis(&e), 1);
    EXPECT_EQ(e.minute, 33);
    EXPECT_EQ(e.spieler_2, spieler(1, 9));
    Spiele_Unlock(c);
    const int32_t k = Spiele_Zaehler_Schluessel(Wettbewerb_Get_Wurzel(LIGA), spieler(1, 3));
    Spiele_Internet_Client_Suche_Wettbewerb_Ereignis(k);
    const int i = Spiele_Suche_Wettbewerb_Ereignis(k);
    ASSERT_GE(i, 0);
    EXPECT_EQ(Spiele.zaehler.daten[i].zaehler[SPIELE_ZAEHLER_GELB - 1], 2);
    auto t = std::make_unique<Wettbewerb_Tabelle>();
    Wettbewerb_Tabelle_Vorbereiten(LIGA, t.get());
    Spiele_Tabelle_Berechnen(LIGA, t.get(), EINE_RUNDE);
    EXPECT_EQ(std::memcmp(t.get(), server_tabelle.get(), sizeof *t), 0);

    EXPECT_EQ(server.beenden(), 0);
    Internet_Sitzung = {};
}

// The rankings travel through the packed request and the server's dispatch: the club
// asking for itself gets the records (here the process's own, so nothing changes), a
// request for another club gets nothing.
TEST_F(Spiele_Netz, TheRankingsReachTheClientOfTheClubAskingForItself)
{
    Rangliste_Init();
    Spiele_Datensatz d{};
    d.heim = 1;
    d.gast = 2;
    d.heimtore = 2;
    d.gasttore = 0;
    Rangliste_Spiel_Eintragen(1, &d);
    ASSERT_TRUE(Rangliste_Berechnen());
    const std::string server = speichern(Rangliste_Speichern, "server.bin");

    client();
    EXPECT_FALSE(Rangliste_Internet_Client_Get(2));
    ASSERT_TRUE(Rangliste_Internet_Client_Get(1));
    EXPECT_EQ(anfragen()[1020], 2);
    EXPECT_TRUE(speichern(Rangliste_Speichern, "client.bin") == server);
    Rangliste_Free();
}

// A client takes its server's options within their ranges only: a server that sends nine
// managers, a weekly save of 7 and a club past the last leaves the client with four
// managers, the weekly save on and the last club.
TEST_F(Spiele_Netz, AClientHoldsItsServersOptionsToTheirRanges)
{
    const Optionen vorher = Optionen_Block();
    Internet_Client_Read_Hook_Setzen([](int id, const char* typen, va_list va) {
        va_list kopie;
        va_copy(kopie, va);
        const int ergebnis = durchreichen(id, typen, va);
        if (id == Anfrage_Id(Anfrage::KALENDER_SAISON)) {
            va_arg(kopie, void*);
            va_arg(kopie, void*);
            auto* o = static_cast<Optionen*>(va_arg(kopie, void*));
            o->manager_anzahl = 9;
            o->manager_team[2] = TEAM_MAX_ANZAHL + 5;
            o->option[OPTION_AUTOSAVE] = 7;
        }
        va_end(kopie);
        return ergebnis;
    });
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Kalender_Internet_Client_Init();
    EXPECT_EQ(anfragen()[Anfrage_Id(Anfrage::KALENDER_SAISON)], 1);
    EXPECT_EQ(News_Optionen(OPTION_MANAGER_ANZAHL, 0, 0), OPTIONEN_MANAGER);
    EXPECT_EQ(News_Optionen(OPTION_MANAGER_TEAM, 0, 2), TEAM_MAX_ANZAHL - 1);
    EXPECT_EQ(News_Optionen(OPTION_AUTOSAVE, 0, 0), 1);
    Optionen_Block_Uebernehmen(vorher);
}

// A client's day run stops before the season's change, so the camps of a season come back
// when the server's season reaches it: the client that used both of its camps has two
// again once its server counts a new season, and not before.
TEST_F(Spiele_Netz, AClientHasTheCampsOfANewSeasonOnceItsServerCountsIt)
{
    static int32_t saison_des_servers = 0;
    Internet_Client_Read_Hook_Setzen([](int id, const char* typen, va_list va) {
        va_list kopie;
        va_copy(kopie, va);
        const int ergebnis = durchreichen(id, typen, va);
        if (id == Anfrage_Id(Anfrage::KALENDER_SAISON)) *static_cast<int32_t*>(va_arg(kopie, void*)) = saison_des_servers;
        va_end(kopie);
        return ergebnis;
    });
    Kalender_Set_Saison(3);
    Team_Globale.aktives_team = Internet_Sitzung.aktuelles_team = 1;
    Manager_Set_Formation(1, 0);
    Netzwerk_Modus_Setzen(Netzmodus::Client);

    saison_des_servers = 3;
    Kalender_Internet_Client_Auffrischen();
    EXPECT_EQ(Kalender_Get_Saison(), 3);
    EXPECT_EQ(Manager_Lager_Kontingent(1), 0) << "the same season gives nothing back";

    saison_des_servers = 4;
    Kalender_Internet_Client_Auffrischen();
    EXPECT_EQ(Kalender_Get_Saison(), 4);
    EXPECT_EQ(Manager_Lager_Kontingent(1), MANAGER_LAGER_PRO_SAISON);

    Manager_Lager_Nehmen(1);
    Kalender_Internet_Client_Auffrischen();
    EXPECT_EQ(Manager_Lager_Kontingent(1), MANAGER_LAGER_PRO_SAISON - 1) << "a camp of the new season stays used";
    Team_Globale.aktives_team = -1;
    Internet_Sitzung = {};
}

// The camps a client may still book are its server's count, taken when it joins and at
// every refresh, whatever its own copy held: a client started again mid-season began with
// the season's two, and one whose camp the server took otherwise than it booked it (played
// to its end, or refused) holds what the server holds.
TEST_F(Spiele_Netz, AClientHoldsTheCampsItsServerCounts)
{
    static int beim_server = 0;
    Internet_Client_Read_Hook_Setzen([](int id, const char* typen, va_list va) {
        // The copies share one record here: the server's count while it answers.
        const int beim_client = Manager_Lager_Kontingent(1);
        Manager_Set_Formation(1, beim_server);
        const int ergebnis = durchreichen(id, typen, va);
        Manager_Set_Formation(1, beim_client);
        return ergebnis;
    });
    Kalender_Set_Saison(3);
    Team_Globale.aktives_team = Internet_Sitzung.aktuelles_team = 1;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    struct Fall {
        const char* was;
        int client, server;
        bool beitritt; // the join's request, else the turn's refresh
    };
    const Fall faelle[] = {
        {"joined again after one camp", 2, 1, true},
        {"joined again after both", 2, 0, true},
        {"refreshed after the server played a camp to its end", 1, 0, false},
        {"refreshed after the server refused a camp", 0, 1, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Manager_Set_Formation(1, f.client);
        beim_server = f.server;
        if (f.beitritt) ASSERT_EQ(Manager_Internet_Client_Get_Managerdaten(), 1);
        else ASSERT_TRUE(Kalender_Internet_Client_Auffrischen());
        EXPECT_EQ(Manager_Lager_Kontingent(1), f.server);
    }
    Team_Globale.aktives_team = -1;
    Internet_Sitzung = {};
}

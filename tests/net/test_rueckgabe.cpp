// A network client's turns as its server sees them through request 1: a client that works
// on its screens (line-up, captain, sessions paid for, a camp of the season, a session's
// setback) has every record taken, over two rounds; what the turn did not pay for, a round
// without a session left, a second camp result for one camp and a camp beyond the season's
// two are not taken. After every request every club is compared with what it should be.
#include "box_capture.h"
#include "club/attribut.h"
#include "club/bank.h"
#include "club/club_welt.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/rueckgabe.h"
#include "club/spielerdaten.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "club/training_einheit.h"
#include "club/trainingslager_lauf.h"
#include "game/game.h"
#include "match/spieltag.h"
#include "net/internet.h"
#include "netz_welt.h"
#include "platform/sortmisch.h"
#include "platform/w32_memory.h"
#include "season/news.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <cstring>
#include <map>
#include <vector>

namespace {

constexpr int ICH = 1, ANDERER = 2;
constexpr int T = 200; // every attribute's threshold
constexpr int SCHUTZ = 42, SCHWAECHE = 43; // attribute 4 cures 42; 43 a camp may take away

struct Rueckgabe_Test : Netz_Fixture {
    static constexpr int TEAMS = Club_Welt::TEAMS;
    const int a = Club_Welt::erster(ICH), b = Club_Welt::erster(ANDERER);
    std::array<Attribut_Definition_Struct, GLOBAL_MAX_ATTRIBUTE> definitionen_vorher{};
    std::array<Global_Trainingslager_Struct, GLOBAL_MAX_TRAININGSLAGER> lager_vorher{};
    int anzahl_vorher = 0;
    Global_Parameter_Struct parameter_vorher{};
    float geld = 5000000.0f; // club 1's money as its payments leave it

    void SetUp() override
    {
        Netz_Fixture::SetUp();
        Netzwerk_Modus_Setzen(Netzmodus::Server);
        Internet_Sitzung = {};
        Team_Globale.aktives_team = -1;
        ASSERT_EQ(Team_Arrays_Anlegen(TEAMS, TEAMS, 0), 1);
        ASSERT_EQ(Spieler_Arrays_Anlegen(Club_Welt::SPIELER), 1);
        Global_Tabellen_Leeren();
        for (int t = 1; t < TEAMS; ++t) Team_Zeiger(TEAM_MANAGER, t, W32_Memory_H_Alloc_Fill(MANAGER_STRUKTUR_GROESSE, nullptr, 0), WRITE);
        Manager_Set_Formation(ICH, 2);
        definitionen_vorher = std::to_array(Attribut_Definition);
        lager_vorher = std::to_array(Global_Trainingslager);
        anzahl_vorher = Attribut_Definition_Anzahl;
        parameter_vorher = Global_Parameter;
        Attribut_Definition_Anzahl = GLOBAL_MAX_ATTRIBUTE;
        for (int k = 0; k < GLOBAL_MAX_ATTRIBUTE; ++k) {
            Attribut_Definition_Struct& d = Attribut_Definition[k];
            d = Attribut_Definition_Struct{};
            d.noetige_punkte = T;
            d.punkte_training = 20;
            d.kostpreis_pro_training = 4000 + 1000 * (k % 3);
            for (int& v : d.voraussetzung) v = -1;
            for (int& v : d.schutz_gegen_neg) v = -1;
            d.moeglich_wann[0] = d.moeglich_wann[1] = -1;
        }
        Attribut_Definition[4].schutz_gegen_neg[0] = SCHUTZ;
        Global_Parameter.trainings_einheiten_pro_runde = 3;
        Global_Parameter.faktor_attribut_training_kosten = 5;
        for (int& f : Global_Parameter.faktor_training_stern) f = 30;
        for (int l = 0; l < GLOBAL_MAX_TRAININGSLAGER; ++l) Global_Trainingslager[l].kosten = 100 * (l + 1);
        Global_Parameter.faktor_trainingslager_kosten = 1000;
        Bank_Init();
        for (int t = 1; t < TEAMS; ++t) ASSERT_EQ(Bank_Konto_Eroeffnen(t, 5000000, 0), 1);
        News_Init();
        Club_Welt::kader(ICH, {a, a + 1, a + 2, a + 3, a + 4, a + 5});
        Club_Welt::kader(ANDERER, {b, b + 1});
        for (int p : {a, a + 1, a + 2, a + 3, a + 4, a + 5, b, b + 1}) {
            Spieler_Struktur& s = Spieler_Struktur_Array[p];
            const int k = p - (p >= b ? b : a);
            Spieler_Fix_Array[p].art = static_cast<int8_t>(k == 0 ? 0 : 1 + k % 3);
            s.aufstellungsplatz = static_cast<int8_t>(k == 0 ? 10 : k - 1);
            s.staerke = static_cast<int16_t>(4000 + 1000 * k);
            s.max_staerke = 10000;
            s.moral = 3;
            s.einsatzserie = 5;
            s.manndecker = -1;
            s.status = SP_STATUS_STARTELF;
            for (int x = 0; x < SPIELER_ATTRIBUT_ANZAHL; ++x) s.attribute[x] = k == 0 ? (x < 40 ? -1 : 0) : (x >= 47 && x < 53 ? -1 : 0);
        }
        Spieler_Struktur_Array[a + 1].status |= SP_STATUS_SONDERROLLE;
        Spieler_Struktur_Array[a + 1].attribute[SCHUTZ] = T + 1;
        Spieler_Struktur_Array[a + 4].attribute[SCHWAECHE] = T + 1;
    }
    void TearDown() override
    {
        News_Free();
        Bank_DeInit();
        std::copy(definitionen_vorher.begin(), definitionen_vorher.end(), Attribut_Definition);
        std::copy(lager_vorher.begin(), lager_vorher.end(), Global_Trainingslager);
        Attribut_Definition_Anzahl = anzahl_vorher;
        Global_Parameter = parameter_vorher;
        Spieler_Free();
        Team_Freigeben(1);
        Internet_Sitzung = {};
        Netz_Fixture::TearDown();
    }

    static void le32(std::vector<uint8_t>& d, int32_t v)
    {
        for (int k = 0; k < 4; ++k) d.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
    }
    static Internet_Status ausfuehren(int id, const char* typen, const std::vector<uint8_t>& daten)
    {
        std::vector<uint8_t> block;
        for (int32_t v : {static_cast<int32_t>(INTERNET_MARKER), id, static_cast<int32_t>(std::strlen(typen) + 1), 0}) le32(block, v);
        block.insert(block.end(), typen, typen + std::strlen(typen) + 1);
        block.insert(block.end(), daten.begin(), daten.end());
        std::vector<uint8_t> antwort;
        return Internet_Server_Block_Ausfuehren(ICH, block.data(), block.size(), antwort);
    }
    // A payment for training through the bank request, as the session's start and the
    // camp's start make it.
    void zahlen(int betrag)
    {
        std::vector<uint8_t> d(4, 0);
        for (int v : {ICH, -1, betrag, static_cast<int>(BANK_KAT_TRAINING), 0, -1}) le32(d, v);
        ASSERT_EQ(ausfuehren(1026, "ciiiiii", d), Internet_Status::ANTWORT);
        geld -= static_cast<float>(betrag);
        ASSERT_FLOAT_EQ(Bank_Block.kontostand[ICH], geld);
    }
    // The client's copies of its club's players: what its screens work on.
    std::map<int, Spieler_Struktur> klient;
    // What the server should hold of them: what it took so far.
    std::map<int, Spieler_Struktur> genommen;
    // Every other player and the other clubs' money as the test began.
    std::vector<Spieler_Struktur> fremde;
    std::vector<float> konten;

    void turn_beginnen()
    {
        klient.clear();
        for (int i = 0; i < Team_Struktur_Array[ICH].spieleranzahl; ++i) {
            const int q = Team_Spielerlisten[ICH][i];
            klient[q] = Spieler_Struktur_Array[q];
        }
        genommen = klient;
        if (fremde.empty()) {
            fremde.assign(Spieler_Struktur_Array, Spieler_Struktur_Array + Spieler_Anzahl);
            for (int t = 0; t < TEAMS; ++t) konten.push_back(Bank_Block.kontostand[t]);
        }
    }
    // What the client's screens make of player q: f runs the game's own rules on the
    // client's record.
    template <class F> void am_client(int q, F f)
    {
        const Spieler_Struktur server = Spieler_Struktur_Array[q];
        Spieler_Struktur_Array[q] = klient[q];
        f();
        klient[q] = Spieler_Struktur_Array[q];
        Spieler_Struktur_Array[q] = server;
    }
    // A session of player q on the attribute begins at the client: its fee paid, the
    // progress set to where the session counts from: the fee and that start.
    void einheit_beginnen(int q, int attribut, int& gebuehr, int& start)
    {
        gebuehr = Global_Get_Attribut_Trainingskosten(attribut, q);
        zahlen(gebuehr);
        am_client(q, [&] {
            start = Training_Startwert(Spieler_Wert(attribut, q, 0, READ), attribut);
            Training_Einheit_Beginnen(q, attribut, start);
        });
    }
    // The client sends its players back (request 1, the whole squad, as the game does). The
    // server must then hold the client's records but those of `abgelehnt` (which keep what it
    // took before, and the client fetches them anew), every other player as at the start,
    // and the other clubs' money.
    void senden(const std::vector<int>& abgelehnt = {})
    {
        std::vector<uint8_t> d = {1, 0, 0, 0}; // the block's pointer slot: data follows
        std::vector<uint8_t> r(SPIELER_RUECK_GROESSE, 0xFF);
        int i = 0;
        for (const auto& [q, s] : klient) {
            std::memcpy(r.data() + 4 * i, &q, 4);
            std::memcpy(r.data() + 4 * SPIELER_RUECK_PLAETZE + i * sizeof s, &s, sizeof s);
            ++i;
        }
        d.insert(d.end(), r.begin(), r.end());
        ASSERT_EQ(ausfuehren(1, "vV>3520", d), Internet_Status::ANTWORT);
        for (auto& [q, s] : klient)
            if (std::find(abgelehnt.begin(), abgelehnt.end(), q) == abgelehnt.end()) genommen[q] = s;
            else s = genommen[q];
        for (int q = 0; q < Spieler_Anzahl; ++q) {
            const Spieler_Struktur& soll = genommen.count(q) ? genommen[q] : fremde[static_cast<size_t>(q)];
            EXPECT_EQ(std::memcmp(&Spieler_Struktur_Array[q], &soll, sizeof soll), 0) << "player " << q;
        }
        for (int t = 0; t < TEAMS; ++t)
            if (t != ICH) {
                EXPECT_FLOAT_EQ(Bank_Block.kontostand[t], konten[static_cast<size_t>(t)]) << "club " << t;
            }
        EXPECT_FLOAT_EQ(Bank_Block.kontostand[ICH], geld);
    }
    static int kontingent()
    {
        return Manager_Wert(MANAGER_FORMATION, static_cast<Manager_Struktur*>(Team_Zeiger(TEAM_MANAGER, ICH, nullptr, READ)), 0,
                            READ);
    }
    // A session's end as the session screen writes it (through the training's own writer):
    // the progress, or the attribute learned (the star: a half star), the money spent and
    // the round's count.
    static void sitzung(int q, int attribut, int gesamt, int gebuehr)
    {
        Training_Einheit_Beginnen(q, attribut, Training_Startwert(Spieler_Wert(attribut, q, 0, READ), attribut));
        Training_Einheit_Abschliessen(q, attribut, gesamt, gebuehr, false);
    }
    // A paid session of player q on the attribute, ending at `gesamt` points.
    void trainieren(int q, int attribut, int gesamt)
    {
        const int gebuehr = Global_Get_Attribut_Trainingskosten(attribut, q);
        zahlen(gebuehr);
        am_client(q, [&] { sitzung(q, attribut, gesamt, gebuehr); });
    }
    // A camp of the season: paid, its start sends what the client holds; then it runs on
    // the client's records as the camp screen runs it, ended after `ticks` ticks or at its
    // own end. Returns the ticks it ran.
    int lager(int nummer, int ticks = LAGER_TICKS_MAX)
    {
        zahlen(Global_Get_Trainingslager_Kosten_Verein(ICH, nummer));
        senden();
        return lager_laufen(nummer, ticks);
    }
    int lager_laufen(int nummer, int ticks, int saison_lager = -1)
    {
        std::map<int, Spieler_Struktur> server;
        for (auto& [q, s] : klient) {
            server[q] = Spieler_Struktur_Array[q];
            Spieler_Struktur_Array[q] = s;
        }
        Trainingslager_Lauf l{};
        Trainingslager_Lauf_Starten(l, ICH, nummer, saison_lager >= 0 ? saison_lager : Trainingslager_Lauf_Nummer(kontingent()));
        while (l.ticks < ticks && Trainingslager_Lauf_Tick(l, nullptr, nullptr)) {
        }
        Trainingslager_Lauf_Abschluss(l);
        for (auto& [q, s] : klient) {
            s = Spieler_Struktur_Array[q];
            Spieler_Struktur_Array[q] = server[q];
        }
        return l.ticks;
    }
    // The players whose records the client holds other than the server took them.
    std::vector<int> anders()
    {
        std::vector<int> r;
        for (const auto& [q, s] : klient)
            if (std::memcmp(&s, &genommen[q], sizeof s) != 0) r.push_back(q);
        return r;
    }
};

TEST_F(Rueckgabe_Test, AnHonestClientsTurnsAreTakenAndWhatTheyDidNotPayForIsNot)
{
    Box_Capture cap;
    turn_beginnen();
    // The line-up: two players change places, the captain's mark moves, two free-kick takers.
    am_client(a + 1, [&] {
        Spieler_Wert(SP_AUFSTELLUNGSPLATZ, a + 1, 1, WRITE);
        Spieler_Wert(SP_STATUS, a + 1, static_cast<int>(SP_STATUS_SONDERROLLE), CLR_FLAG);
    });
    am_client(a + 2, [&] { Spieler_Wert(SP_AUFSTELLUNGSPLATZ, a + 2, 0, WRITE); });
    am_client(a + 3, [&] { Spieler_Wert(SP_STATUS, a + 3, static_cast<int>(SP_STATUS_SONDERROLLE | SP_STATUS_FREISTOSS), OR_FLAG); });
    am_client(a + 4, [&] { Spieler_Wert(SP_STATUS, a + 4, static_cast<int>(SP_STATUS_FREISTOSS), OR_FLAG); });
    senden();

    // The round's three sessions of player a + 1: attribute 4 begun, then learned (it cures
    // his weakness 42 and takes an active place), then the star at once (a half star).
    const int p = a + 1;
    trainieren(p, 4, 37);
    senden();
    trainieren(p, 4, T);
    ASSERT_EQ(klient[p].attribute[SCHUTZ], -1);
    ASSERT_EQ(klient[p].attribute[4], T + 1);
    senden();
    trainieren(p, ATTRIBUT_STERN, T);
    ASSERT_EQ(klient[p].staerke, 6000);
    senden();
    // A fourth is beyond the round, paid or not.
    trainieren(p, 6, 50);
    senden({p});
    // Nor is a session taken that nobody paid for (its fee is not the one paid above).
    ASSERT_NE(Global_Get_Attribut_Trainingskosten(8, p + 1), Global_Get_Attribut_Trainingskosten(6, p));
    am_client(p + 1, [&] { sitzung(p + 1, 8, 50, Global_Get_Attribut_Trainingskosten(8, p + 1)); });
    senden({p + 1});

    // A session of player a + 2 ends in a setback that costs him two of his morale.
    const int gebuehr = Global_Get_Attribut_Trainingskosten(7, a + 2);
    zahlen(gebuehr);
    am_client(a + 2, [&] {
        Spieler_Wert(SP_MORAL, a + 2, 1, WRITE);
        sitzung(a + 2, 7, 80, gebuehr);
    });
    senden();

    // A camp: its result is taken and uses one of the season's two camps.
    ASSERT_EQ(kontingent(), 2);
    lager(2, 400);
    ASSERT_FALSE(anders().empty());
    senden();
    EXPECT_EQ(kontingent(), 1);
    // One camp gives one result: a second is not taken.
    am_client(a + 2, [&] {
        Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, a + 2, SPIELER_HALBSTERNE_MAX, WRITE);
        Spieler_Wert(SP_HALBSTERN_STAERKE, a + 2, SPIELER_HALBSTERNE_MAX, WRITE);
    });
    ASSERT_EQ(anders(), std::vector<int>{a + 2});
    senden({a + 2});
    EXPECT_EQ(kontingent(), 1);

    // The round ends on the server (its matches count every session again); the client
    // fetches its players at its next turn, trains again and takes its second camp.
    for (int q = a; q < a + 6; ++q) Spieler_Wert(SP_ATTRIBUT_TRAININGS, q, 0, WRITE);
    turn_beginnen();
    trainieren(p, 6, 45);
    senden();
    lager(0);
    senden();
    EXPECT_EQ(kontingent(), 0);
    // A third camp of the season gives nothing, and its fee goes back.
    turn_beginnen();
    lager(1);
    const std::vector<int> dritte = anders();
    ASSERT_FALSE(dritte.empty());
    geld += static_cast<float>(Global_Get_Trainingslager_Kosten_Verein(ICH, 1));
    senden(dritte);
    EXPECT_EQ(kontingent(), 0);
    EXPECT_TRUE(cap.logged("(Trainingslager ueber das Kontingent der Saison)"));
    EXPECT_FALSE(cap.logged("(Trainingslager ohne Buchung)"));
}

// Forty camps of every kind of values, each ended at its own end or before: the server
// takes every one as the client's camp made it, and nothing its run does not make: one
// half star more, the squad at its twelve half stars of maximum, a squad short of a player.
TEST_F(Rueckgabe_Test, EveryHonestCampIsTakenAndNothingBeyondItsRun)
{
    Box_Capture cap;
    for (int l = 0; l < GLOBAL_MAX_TRAININGSLAGER; ++l) Global_Trainingslager[l].kosten = 10 * (l + 1);
    geld = Bank_Block.kontostand[ICH] = 50000000.0f;
    // The bars' and the effects' parameters as the game's data has them.
    Global_Parameter.training_lager_balken_moral = 3;
    Global_Parameter.training_lager_balken_erholung = 3;
    Global_Parameter.training_lager_balken_staerke = 6;
    Global_Parameter.training_lager_staerke = 10;
    Global_Parameter.training_lager_verletzung = 3;
    uint32_t z = 12345;
    const auto wuerfel = [&z](int n) {
        z = z * 1103515245u + 12345u;
        return static_cast<int>((z >> 8) % static_cast<uint32_t>(n));
    };
    int taken = 0, leer = 0, ticks_max = 0, gefaelscht = 0;
    double lauf_ms = 0, falsch_ms = 0;
    std::vector<Spieler_Struktur> kader(Spieler_Struktur_Array + a, Spieler_Struktur_Array + a + 6);
    for (int i = 0; i < 40; ++i) {
        const int nummer = i % GLOBAL_MAX_TRAININGSLAGER;
        Global_Trainingslager_Struct& g = Global_Trainingslager[nummer];
        g.moral = wuerfel(101);
        g.erholung = i % 5 == 0 ? 0 : wuerfel(101);
        g.staerke = i % 7 == 0 ? 100 : wuerfel(101);
        Ablauf_Zug_Beenden(ICH, Zugende::Client); // each camp a turn of its own
        std::copy(kader.begin(), kader.end(), Spieler_Struktur_Array + a); // a fresh squad
        Manager_Set_Formation(ICH, 1 + i % 2);
        turn_beginnen();
        // The camp to its own end, and a forged result one half star beyond it.
        const auto start = klient;
        zahlen(Global_Get_Trainingslager_Kosten_Verein(ICH, nummer));
        senden();
        const auto t0 = std::chrono::steady_clock::now();
        const int ende = lager_laufen(nummer, LAGER_TICKS_MAX);
        lauf_ms = std::max(lauf_ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        ticks_max = std::max(ticks_max, ende);
        const auto ehrlich = klient;
        int q = -1;
        for (const auto& [x, s] : klient)
            if (!(s.status & SP_STATUS_VERLETZT) && s.staerke / 1000 < s.max_staerke / 1000) q = x;
        if (q >= 0) {
            klient[q].staerke = static_cast<int16_t>(klient[q].staerke + 1000);
            senden(anders());
            EXPECT_EQ(kontingent(), 1 + i % 2) << i;
            ++gefaelscht;
            // The forged try used the payment up: the honest block needs another.
            klient = ehrlich;
            senden(anders());
            zahlen(Global_Get_Trainingslager_Kosten_Verein(ICH, nummer));
        }
        // The squad at 12/12, unless the camp made it so: a camp never lowers a half star, so
        // a squad short of 12/12 at the end never had it earlier. (The server runs the one
        // camp of the season that is due, so the other one's run is no excuse.)
        const auto voll = [&] {
            return std::all_of(klient.begin(), klient.end(), [](const auto& x) {
                return x.second.staerke == SPIELER_HALBSTERNE_MAX * 1000 && x.second.max_staerke == SPIELER_HALBSTERNE_MAX * 1000;
            });
        };
        klient = ehrlich;
        if (!voll()) {
            for (auto& [x, s] : klient) s.staerke = s.max_staerke = static_cast<int16_t>(SPIELER_HALBSTERNE_MAX * 1000);
            const auto t1 = std::chrono::steady_clock::now();
            senden(anders());
            falsch_ms = std::max(falsch_ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count());
            EXPECT_EQ(kontingent(), 1 + i % 2) << i;
            ++gefaelscht;
            zahlen(Global_Get_Trainingslager_Kosten_Verein(ICH, nummer));
        }
        // A squad short of a player.
        klient = ehrlich;
        const Spieler_Struktur fehlt = klient.rbegin()->second;
        klient.erase(std::prev(klient.end()));
        senden(anders());
        EXPECT_EQ(kontingent(), 1 + i % 2) << i;
        klient[a + 5] = fehlt;
        zahlen(Global_Get_Trainingslager_Kosten_Verein(ICH, nummer));
        // An honest camp ended early (every other one) or at its end is taken.
        klient = start;
        const int bis = i % 2 ? wuerfel(ende + 1) : ende;
        ASSERT_EQ(lager_laufen(nummer, bis), bis);
        if (anders().empty()) {
            ++leer; // a camp ended before it changed anyone
            continue;
        }
        senden();
        EXPECT_EQ(kontingent(), i % 2) << i << " ended at " << bis << " of " << ende;
        taken += kontingent() == i % 2;
    }
    if (taken + leer != 40)
        for (const std::string& l : Box_Capture::log())
            if (l.find("Get_Data_Back") != std::string::npos) std::printf("%s\n", l.c_str());
    EXPECT_EQ(taken + leer, 40);
    EXPECT_LE(leer, 2);
    EXPECT_GE(gefaelscht, 40);
    EXPECT_GT(ticks_max, 0);
    std::printf("longest camp: %d ticks; longest run %.1f ms; slowest forged block %.1f ms\n", ticks_max, lauf_ms, falsch_ms);
}

// A line-up comes back as the line-up screens leave it (eleven starters, each on a slot of
// his own, and a bench of at most six) or the server keeps its own: twelve or fourteen
// starters, on slots of their own or all on one, are not taken. A starter and a substitute
// who changed places are.
TEST_F(Rueckgabe_Test, ALineUpOfMoreThanElevenStartersIsNotTaken)
{
    Box_Capture cap;
    // Sixteen players: eleven starters on slots 0..10, five substitutes on 11..15.
    for (int k = 6; k < 16; ++k) {
        Spieler_Struktur& s = Spieler_Struktur_Array[a + k];
        s = Spieler_Struktur_Array[a + 5];
        s.aufstellungsplatz = static_cast<int8_t>(k < 11 ? k - 1 : k);
        s.status = k < 11 ? SP_STATUS_STARTELF : SP_STATUS_BANK;
        Spieler_Fix_Array[a + k].art = static_cast<int8_t>(1 + k % 3);
        Team_Spielerlisten[ICH][k] = a + k;
    }
    Team_Struktur_Array[ICH].spieleranzahl = 16;
    struct Fall {
        const char* was;
        int starter;
        bool ein_platz; // all starters on slot 0
    };
    const Fall faelle[] = {
        {"twelve on slots of their own", 12, false},
        {"fourteen on slots of their own", 14, false},
        {"twelve on one slot", 12, true},
        {"fourteen on one slot", 14, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        turn_beginnen();
        for (auto& [q, s] : klient) {
            if (s.aufstellungsplatz >= f.starter) continue;
            s.status = (s.status & ~SP_STATUS_BANK) | SP_STATUS_STARTELF;
            if (f.ein_platz) s.aufstellungsplatz = 0;
        }
        const std::vector<int> geaendert = anders();
        ASSERT_FALSE(geaendert.empty());
        Box_Capture::log().clear();
        senden(geaendert);
        EXPECT_TRUE(cap.logged("Aufstellung von Team 1 steht nicht"));
        int elf = 0;
        for (const auto& [q, s] : klient) elf += (Spieler_Struktur_Array[q].status & SP_STATUS_STARTELF) != 0;
        EXPECT_EQ(elf, 11);
    }
    // The screens' swap of a starter (slot 9) and a substitute (slot 11) is taken.
    turn_beginnen();
    std::swap(klient[a + 10].aufstellungsplatz, klient[a + 11].aufstellungsplatz);
    std::swap(klient[a + 10].status, klient[a + 11].status);
    Box_Capture::log().clear();
    senden();
    EXPECT_FALSE(cap.logged("steht nicht"));
}

// The server's menus passing a client's club on (its manager takes his turn on his own
// copy) do not end that turn: a fee paid in it still buys its session.
TEST_F(Rueckgabe_Test, AClubPassedOnByTheServersMenusKeepsItsTurnsFee)
{
    turn_beginnen();
    const int gebuehr = Global_Get_Attribut_Trainingskosten(4, a + 1);
    zahlen(gebuehr);
    const uint32_t flags = Team_Struktur_Array[ICH].flags;
    Team_Struktur_Array[ICH].flags |= TEAM_FLAG_NETZ_AKTIV;
    Ablauf_Zug_Beenden(ICH, Zugende::Manager);
    Team_Struktur_Array[ICH].flags = flags;
    am_client(a + 1, [&] { sitzung(a + 1, 4, 37, gebuehr); });
    ASSERT_EQ(anders(), std::vector<int>{a + 1});
    senden(); // the session is taken: the server's records are the client's
}

// A fee is spent in its turn: what a club paid and left unused buys nothing once its turn
// has ended on the server, a session no more than a camp. (The turn's end gives the
// session's fee back and plays the camp, whose result never came, to its end.)
TEST_F(Rueckgabe_Test, LastTurnsFeeBuysNothingThisTurn)
{
    turn_beginnen();
    const int gebuehr = Global_Get_Attribut_Trainingskosten(4, a + 1);
    zahlen(gebuehr);
    zahlen(Global_Get_Trainingslager_Kosten_Verein(ICH, 3));
    Ablauf_Zug_Beenden(ICH, Zugende::Client);
    geld += static_cast<float>(gebuehr);
    EXPECT_EQ(kontingent(), 1);
    turn_beginnen();
    am_client(a + 1, [&] { sitzung(a + 1, 4, 37, gebuehr); });
    ASSERT_EQ(anders(), std::vector<int>{a + 1});
    senden({a + 1});
    lager_laufen(3, LAGER_TICKS_MAX);
    const std::vector<int> alle = anders();
    ASSERT_GT(alle.size(), 1u);
    senden(alle);
    EXPECT_EQ(kontingent(), 1);
    // Paid in this turn, both are taken.
    turn_beginnen();
    trainieren(a + 1, 4, 37);
    senden();
    lager(3);
    senden();
    EXPECT_EQ(kontingent(), 0);
}

// A setback is what a session may cost: a record that comes back a half star weaker, with
// less morale or more tired, without a session of the round counted is not taken, whatever
// step it went down.
TEST_F(Rueckgabe_Test, ASetbackWithoutASessionIsNotTaken)
{
    Box_Capture cap;
    struct Fall {
        const char* was;
        int wert, schritt;
    };
    const Fall faelle[] = {
        {"strength a half star down", SP_HALBSTERN_STAERKE, -1},
        {"morale one down", SP_MORAL, -1},
        {"exhaustion one up", SP_EINSATZSERIE, +1},
    };
    const int q = a + 3;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        turn_beginnen();
        am_client(q, [&] { Spieler_Wert(f.wert, q, Spieler_Wert(f.wert, q, 0, READ) + f.schritt, WRITE); });
        ASSERT_NE(std::memcmp(&klient[q], &genommen[q], sizeof klient[q]), 0) << "the client changed the record";
        ASSERT_EQ(klient[q].attribut_trainings, genommen[q].attribut_trainings) << "no session counted";
        senden({q});
    }
}

// Three hundred sessions as the session screen plays them, on players of every kind of
// morale, exhaustion and strength: an attribute the player may take up, any points, and
// the setback the roll gives, with the game's own draws. The server takes every one, and
// nothing the session's writer cannot make: a setback beyond its draws, a second setback,
// a half star more, an injury the training does not give or longer than its row, money
// beyond the fee, a session counted twice.
TEST_F(Rueckgabe_Test, EveryHonestSessionIsTakenAndNothingBeyondWhatItsWriterMakes)
{
    Box_Capture cap;
    // The setbacks draw from the game's table: from its start, whatever ran before.
    SortMisch_Init();
    SortMisch_Set_Index(0, 0);
    geld = Bank_Block.kontostand[ICH] = 50000000.0f;
    uint32_t z = 4711;
    const auto wuerfel = [&z](int n) {
        z = z * 1103515245u + 12345u;
        return static_cast<int>((z >> 8) % static_cast<uint32_t>(n));
    };
    // An injury the training never gives.
    int fremde_verletzung = -1;
    for (int v = 0; v < VERLETZUNG_ANZAHL && fremde_verletzung < 0; ++v)
        if (!(Verletzung[v].kategorie & 2)) fremde_verletzung = v;
    ASSERT_GE(fremde_verletzung, 0);

    struct Faelschung {
        const char* was;
        // Whether the forgery is beyond the writer for this session (s0 the record it started
        // from, art the setback that happened), and the forgery itself.
        std::function<bool(const Spieler_Struktur& s0, int art)> geht;
        std::function<void(const Spieler_Struktur& s0, Spieler_Struktur& e)> machen;
    };
    const auto ohne_rueckschlag = [](int art) { return art == ERGEBNIS_NICHTS || art == ERGEBNIS_PUNKTE_WEG; };
    const Faelschung faelschungen[] = {
        {"morale down by one more than a draw gives",
         [&](const Spieler_Struktur& s0, int art) { return ohne_rueckschlag(art) && s0.moral > TRAINING_MORAL_ABZUG_MAX; },
         [](const Spieler_Struktur& s0, Spieler_Struktur& e) { e.moral = static_cast<int8_t>(s0.moral - TRAINING_MORAL_ABZUG_MAX - 1); }},
        {"exhaustion up by one from an even value",
         [&](const Spieler_Struktur& s0, int art) { return ohne_rueckschlag(art) && s0.einsatzserie % 2 == 0 && s0.einsatzserie < TRAINING_ERSCHOEPFUNG_MAX; },
         [](const Spieler_Struktur& s0, Spieler_Struktur& e) { e.einsatzserie = static_cast<decltype(e.einsatzserie)>(s0.einsatzserie + 1); }},
        {"exhaustion beyond the setback's top",
         [&](const Spieler_Struktur& s0, int art) { return ohne_rueckschlag(art) && s0.einsatzserie < TRAINING_ERSCHOEPFUNG_MAX; },
         [](const Spieler_Struktur&, Spieler_Struktur& e) { e.einsatzserie = TRAINING_ERSCHOEPFUNG_MAX + 1; }},
        {"three half stars down",
         [](const Spieler_Struktur& s0, int) { return s0.staerke >= 3000; },
         [](const Spieler_Struktur& s0, Spieler_Struktur& e) { e.staerke = static_cast<int16_t>(s0.staerke - 3000); }},
        {"a half star more than it had and the star gives",
         [](const Spieler_Struktur&, int) { return true; },
         [](const Spieler_Struktur& s0, Spieler_Struktur& e) { e.staerke = static_cast<int16_t>(std::max(e.staerke, s0.staerke) + 1000); }},
        {"morale down besides another setback",
         [](const Spieler_Struktur& s0, int art) {
             return (art == ERGEBNIS_ERSCHOEPFUNG || art == ERGEBNIS_HALBSTERNE || art == ERGEBNIS_VERLETZUNG) && s0.moral > 0;
         },
         [](const Spieler_Struktur&, Spieler_Struktur& e) { e.moral = static_cast<int8_t>(e.moral - 1); }},
        {"a half star down besides a morale setback",
         [](const Spieler_Struktur& s0, int art) { return art == ERGEBNIS_MORAL && s0.staerke >= 1000; },
         [](const Spieler_Struktur&, Spieler_Struktur& e) { e.staerke = static_cast<int16_t>(e.staerke - 1000); }},
        {"an injury the training does not give",
         [](const Spieler_Struktur&, int art) { return art != ERGEBNIS_VERLETZUNG; },
         [&](const Spieler_Struktur&, Spieler_Struktur& e) {
             e.verletzung = static_cast<decltype(e.verletzung)>(fremde_verletzung);
             e.verletzt_wochen = 1;
             e.status |= SP_STATUS_VERLETZT;
         }},
        {"an injury longer than its row",
         [](const Spieler_Struktur&, int art) { return art == ERGEBNIS_VERLETZUNG; },
         [](const Spieler_Struktur&, Spieler_Struktur& e) { e.verletzt_wochen = static_cast<decltype(e.verletzt_wochen)>(e.verletzt_wochen + 20); }},
        {"money beyond the fee",
         [](const Spieler_Struktur&, int) { return true; },
         [](const Spieler_Struktur&, Spieler_Struktur& e) { e.trainingsgeld += 1; }},
        {"the session counted twice",
         [](const Spieler_Struktur&, int) { return true; },
         [](const Spieler_Struktur&, Spieler_Struktur& e) { ++e.attribut_trainings; }},
    };

    const std::vector<Spieler_Struktur> kader(Spieler_Struktur_Array + a, Spieler_Struktur_Array + a + 6);
    std::map<int, int> arten;
    std::map<std::string, int> abgelehnt;
    int sitzungen = 0, gelernt = 0;
    double falsch_ms = 0;
    for (int i = 0; i < 300; ++i) {
        if (i % 20 == 0) std::copy(kader.begin(), kader.end(), Spieler_Struktur_Array + a); // a fresh squad
        const int q = a + wuerfel(6);
        Spieler_Struktur& h = Spieler_Struktur_Array[q];
        h.moral = static_cast<int8_t>(wuerfel(7));
        h.einsatzserie = static_cast<decltype(h.einsatzserie)>(wuerfel(TRAINING_ERSCHOEPFUNG_MAX + 1));
        h.max_staerke = static_cast<int16_t>(1000 * (1 + wuerfel(SPIELER_HALBSTERNE_MAX)));
        h.staerke = static_cast<int16_t>(1000 * wuerfel(h.max_staerke / 1000 + 1));
        h.verletzung = 0;
        h.verletzt_wochen = 0;
        h.status &= ~SP_STATUS_VERLETZT;
        h.attribut_trainings = 0;
        Ablauf_Zug_Beenden(ICH, Zugende::Client); // each session a turn of its own
        turn_beginnen();
        // The attribute being learned, else one the player may take up (the star only below
        // the player's maximum). Now and then the manager gives up the one being learned for
        // another, which clears the money spent on him.
        int attribut = -1;
        const bool wechsel = wuerfel(3) == 0;
        am_client(q, [&] {
            attribut = Attribute_Get_Lernattribut(q);
            if (attribut >= 0 && wechsel) {
                Spieler_Wert(attribut, q, 0, WRITE);
                Spieler_Wert(SP_TRAININGSGELD, q, 0, WRITE);
                attribut = -1;
            }
            if (attribut >= 0 && !Attribute_Ist_Trainierbar(q, attribut)) attribut = -2;
            for (int k = 0; k < 200 && attribut == -1; ++k)
                if (const int x = wuerfel(ATTRIBUT_STERN + 1); Attribute_Ist_Trainierbar(q, x)) attribut = x;
        });
        if (attribut < 0) continue;
        const Spieler_Struktur s0 = klient[q];
        // The start: paid, the progress set to where the session counts from, and mostly
        // sent (else the server sees the choice and the session in one block).
        int gebuehr = 0, start = 0;
        einheit_beginnen(q, attribut, gebuehr, start);
        const bool start_gesendet = wuerfel(3) != 0;
        if (start_gesendet) senden();
        // The play: points, and a setback of any kind rolled on the game's draws.
        const int rolle = wuerfel(6);
        const int punkte = rolle == ERGEBNIS_PUNKTE_WEG ? 0 : wuerfel(2 * T);
        int art = ERGEBNIS_NICHTS;
        am_client(q, [&] {
            int abzug = 0;
            if (wuerfel(3) != 0)
                art = Training_Einheit_Rueckschlag(ICH, q, rolle, {SortMisch_Zufall, Rnd, true}, &abzug);
            Training_Einheit_Abschliessen(q, attribut, start + punkte, gebuehr, true);
        });
        const Spieler_Struktur ehrlich = klient[q];
        ASSERT_EQ(ehrlich.attribut_trainings, s0.attribut_trainings + 1);
        for (const Faelschung& f : faelschungen) {
            if (!f.geht(s0, art)) continue;
            SCOPED_TRACE(testing::Message() << "session " << i << ": " << f.was);
            Spieler_Struktur e = ehrlich;
            f.machen(s0, e);
            klient[q] = e;
            const auto t0 = std::chrono::steady_clock::now();
            senden({q});
            falsch_ms = std::max(falsch_ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            ++abgelehnt[f.was];
        }
        klient[q] = ehrlich;
        {
            SCOPED_TRACE(testing::Message() << "honest session " << i << " of player " << q << " on " << attribut
                                            << ", setback " << art << ", " << punkte << " points from " << start << (wechsel ? ", switched" : "")
                                            << (start_gesendet ? ", start sent" : "") << " progress before " << s0.attribute[attribut]
                                            << " injury " << static_cast<int>(ehrlich.verletzung) << " weeks " << static_cast<int>(ehrlich.verletzt_wochen));
            senden();
        }
        ++sitzungen;
        ++arten[art];
        gelernt += start + punkte >= T;
    }
    int gefaelscht = 0;
    for (const auto& [was, n] : abgelehnt) gefaelscht += n;
    std::printf("%d honest sessions taken (setbacks: %d points lost, %d injuries, %d morale, %d exhaustion, %d half stars, "
                "%d none; %d learned); %d forged refused, slowest forged block %.1f ms\n",
                sitzungen, arten[ERGEBNIS_PUNKTE_WEG], arten[ERGEBNIS_VERLETZUNG], arten[ERGEBNIS_MORAL],
                arten[ERGEBNIS_ERSCHOEPFUNG], arten[ERGEBNIS_HALBSTERNE], arten[ERGEBNIS_NICHTS], gelernt, gefaelscht, falsch_ms);
    EXPECT_GE(sitzungen, 250);
    // Every kind of setback came up, and sessions that learned the attribute.
    for (const int art : {ERGEBNIS_PUNKTE_WEG, ERGEBNIS_VERLETZUNG, ERGEBNIS_MORAL, ERGEBNIS_ERSCHOEPFUNG,
                          ERGEBNIS_HALBSTERNE, ERGEBNIS_NICHTS})
        EXPECT_GE(arten[art], 5) << "setback " << art;
    EXPECT_GE(gelernt, 20);
    for (const Faelschung& f : faelschungen) EXPECT_GE(abgelehnt[f.was], 5) << f.was;
}

// The session screen trains the attribute the player is learning even when it is the star
// and he stands at his maximum. Begun without points (progress 1), the star is set to 0 by
// the session's start, and the start sends that: the session's end is still the writer's
// result and is taken, with the start sent or not, and so is a session on another attribute
// after the manager gave the star up. A star at the maximum never begun is not trained.
TEST_F(Rueckgabe_Test, AStarBegunAtThePlayersMaximumIsTrainedOn)
{
    geld = Bank_Block.kontostand[ICH] = 50000000.0f;
    const int q = a + 2;
    const Spieler_Struktur vorher = Spieler_Struktur_Array[q];
    struct Fall {
        const char* was;
        int stern;       // the star's progress on both sides before the session
        bool aufgeben;   // the manager gives the star up and trains attribute 5 instead
        int punkte;
        bool start_senden;
        bool ehrlich;
    };
    const Fall faelle[] = {
        {"no points, start sent", 1, false, 0, true, true},
        {"some points, start sent", 1, false, 50, true, true},
        {"the half star, start sent", 1, false, T, true, true},
        {"some points, start and end in one block", 1, false, 50, false, true},
        {"the half star, start and end in one block", 1, false, T, false, true},
        {"the star given up, another attribute trained", 1, true, 50, true, true},
        {"the star never begun", 0, false, T, true, false},
        {"the star never begun, some points", 0, false, 50, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Ablauf_Zug_Beenden(ICH, Zugende::Client);
        Spieler_Struktur& h = Spieler_Struktur_Array[q];
        h = vorher;
        h.staerke = h.max_staerke = 6000;
        h.attribute[ATTRIBUT_STERN] = static_cast<int16_t>(f.stern);
        turn_beginnen();
        int attribut = ATTRIBUT_STERN;
        am_client(q, [&] {
            EXPECT_EQ(Attribute_Ist_Trainierbar(q, ATTRIBUT_STERN), 0);
            if (f.aufgeben) {
                Spieler_Wert(ATTRIBUT_STERN, q, 0, WRITE);
                attribut = 5;
            }
        });
        if (f.aufgeben) senden();
        int gebuehr = 0, start = 0;
        einheit_beginnen(q, attribut, gebuehr, start);
        if (f.start_senden) senden();
        am_client(q, [&] { Training_Einheit_Abschliessen(q, attribut, start + f.punkte, gebuehr, true); });
        if (f.ehrlich) {
            senden();
            continue;
        }
        senden({q});
        // The turn's end gives the fee of the session it refused back.
        Ablauf_Zug_Beenden(ICH, Zugende::Client);
        geld += static_cast<float>(gebuehr);
        EXPECT_FLOAT_EQ(Bank_Block.kontostand[ICH], geld);
    }
}

} // namespace

// What a turn paid for counts, or goes back. A camp whose result has not come when the
// turn ends (the server's clock ended it while the camp ran) is played to its end by the
// server and taken: the records the client's camp makes when nobody ends it, whatever the
// client's screen showed of an earlier end. A session whose result never came, and a camp
// beyond the season's quota, claimed or not, get their fees back: the club's money moves
// only for what the server took, and the log names why a fee went back.
TEST_F(Rueckgabe_Test, WhatATurnPaidForIsTakenAtItsEndOrGivenBack)
{
    Box_Capture cap;
    Global_Parameter.training_lager_balken_moral = 3;
    Global_Parameter.training_lager_balken_erholung = 3;
    Global_Parameter.training_lager_balken_staerke = 6;
    Global_Parameter.training_lager_staerke = 10;
    Global_Parameter.training_lager_verletzung = 3;
    for (int l = 0; l < GLOBAL_MAX_TRAININGSLAGER; ++l) {
        Global_Trainingslager[l].moral = 60 + 10 * l;
        Global_Trainingslager[l].erholung = 70;
        Global_Trainingslager[l].staerke = 90;
    }
    constexpr int ENDE = LAGER_TICKS_MAX, KEIN = -1;
    struct Fall {
        const char* was;
        int kontingent;      // the season's camps left
        int lager_bis;       // a camp paid, run at the client up to this tick (its own end: ENDE)
        bool lager_gesendet; // its result sent within the turn
        bool einheit;        // a session paid and played, its result never sent
        bool lager_zurueck;  // the camp's fee goes back
        const char* grund;   // the log line of the fee or the refusal
        bool andere_nummer;  // the client ran the season's other camp (it held another count)
    };
    const Fall faelle[] = {
        {"the season's first camp cut by the turn's end", 2, ENDE, false, false, false, nullptr, false},
        {"the season's second camp cut by the turn's end", 1, ENDE, false, false, false, nullptr, false},
        {"a camp cut by the turn's end after its screen was ended early", 2, 30, false, false, false, nullptr, false},
        {"a camp taken within the turn", 2, ENDE, true, false, false, nullptr, false},
        {"a session whose result never came", 2, KEIN, false, true, false, "(Training ohne Ergebnis im Zug)", false},
        {"a camp beyond the quota, never claimed", 0, ENDE, false, false, true, "(Trainingslager ueber das Kontingent der Saison)", false},
        {"a camp beyond the quota, claimed", 0, ENDE, true, false, true, "(Trainingslager ueber das Kontingent der Saison)", false},
        // The server runs the one camp the season's count makes due: another is a forgery,
        // which uses its payment up.
        {"the season's other camp claimed", 2, ENDE, true, false, false, "nicht nachvollziehbar", true},
    };
    const std::vector<Spieler_Struktur> kader(Spieler_Struktur_Array + a, Spieler_Struktur_Array + a + 6);
    int spaet_abgelehnt = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Box_Capture::log().clear();
        std::copy(kader.begin(), kader.end(), Spieler_Struktur_Array + a);
        Manager_Set_Formation(ICH, f.kontingent);
        geld = Bank_Block.kontostand[ICH];
        const float vorher = geld;
        turn_beginnen();
        const int lager_nr = 1, nummer = Trainingslager_Lauf_Nummer(std::max(f.kontingent, 1));
        const int gebuehr = Global_Get_Trainingslager_Kosten_Verein(ICH, lager_nr);
        // What the camp makes when nobody ends it.
        lager_laufen(lager_nr, ENDE, nummer);
        const std::map<int, Spieler_Struktur> voll = klient;
        ASSERT_FALSE(anders().empty());
        klient = genommen;
        float bezahlt = 0;
        if (f.lager_bis != KEIN) {
            zahlen(gebuehr);
            senden();
            lager_laufen(lager_nr, f.lager_bis, f.andere_nummer ? 1 - nummer : nummer);
            bezahlt += static_cast<float>(gebuehr);
            if (f.lager_gesendet) {
                if (f.lager_zurueck) geld += static_cast<float>(gebuehr);
                senden(f.kontingent >= 1 && !f.andere_nummer ? std::vector<int>{} : anders());
            }
        }
        int sitzung_gebuehr = 0;
        if (f.einheit) {
            sitzung_gebuehr = Global_Get_Attribut_Trainingskosten(4, a + 1);
            trainieren(a + 1, 4, 60);
            bezahlt += static_cast<float>(sitzung_gebuehr);
        }
        Ablauf_Zug_Beenden(ICH, Zugende::Client);

        const bool genommen_lager = f.lager_bis != KEIN && f.kontingent >= 1 && !f.andere_nummer;
        for (int q = a; q < a + 6; ++q) {
            const Spieler_Struktur& soll = genommen_lager ? voll.at(q) : kader[static_cast<size_t>(q - a)];
            EXPECT_EQ(std::memcmp(&Spieler_Struktur_Array[q], &soll, sizeof soll), 0) << "player " << q;
        }
        EXPECT_EQ(kontingent(), genommen_lager ? f.kontingent - 1 : f.kontingent);
        float zurueck = static_cast<float>(sitzung_gebuehr);
        if (f.lager_zurueck) zurueck += static_cast<float>(gebuehr);
        EXPECT_FLOAT_EQ(Bank_Block.kontostand[ICH], vorher - bezahlt + zurueck);
        if (f.grund) {
            EXPECT_TRUE(cap.logged(f.grund));
        }
        EXPECT_FALSE(cap.logged("(Trainingslager ohne Buchung)"));
        EXPECT_EQ(cap.logged("vom Server zu Ende gespielt"), genommen_lager && !f.lager_gesendet);
        if (genommen_lager && !f.lager_gesendet) {
            // The client's result comes after the turn: what differs from the camp the server
            // took is refused as late, and it costs nothing more.
            geld = Bank_Block.kontostand[ICH];
            genommen = voll;
            const std::vector<int> spaet = anders();
            senden(spaet);
            EXPECT_EQ(cap.logged("das Trainingslager hat der Server zum Zugende zu Ende gespielt"), !spaet.empty());
            spaet_abgelehnt += !spaet.empty();
        }
    }
    EXPECT_EQ(spaet_abgelehnt, 1) << "the camp whose screen was ended early";
}

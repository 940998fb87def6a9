#include "net/netzmanager.h"
#include "net/netzmanager_test.h"
#include "box_capture.h"
#include "club/manager.h"
#include "club/teamdaten.h"
#include "club/teamdaten_test.h"
#include "club_welt.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "net/spielstart.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "save_datei.h"

#include <cstdarg>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Teamdaten_Test : Club_Welt {
    void SetUp() override
    {
        Club_Welt::SetUp();
        std::strcpy(Team_Fix_Array[0].name, "Transfermarkt");
        for (int t = 1; t < TEAMS; ++t) {
            std::snprintf(Team_Fix_Array[t].name, sizeof Team_Fix_Array[t].name, "Verein %d", t);
            Team_Fix_Array[t].liga = 1;
        }
        for (auto& p : Verbindung_Peer) p = {};
        Verbindung_Peer_Vereine_Vergessen();
        Netzmanager_Anmelden();
    }
    void TearDown() override
    {
        for (auto& p : Verbindung_Peer) p = {};
        Verbindung_Peer_Vereine_Vergessen();
        Netzmanager_Anmelden();
        Club_Welt::TearDown();
    }
    static void manager_geben(int team, unsigned char muster)
    {
        void* m = W32_Memory_H_Alloc_Fill(MANAGER_STRUKTUR_GROESSE, nullptr, muster);
        Team_Zeiger(TEAM_MANAGER, team, m, WRITE);
    }
};

// Byte images of what a round trip must keep, taken before the write.
struct Bild {
    std::vector<Team_Struktur> s;
    std::vector<Team_Fix> f;
    std::vector<Team_Own> o;
    std::vector<std::vector<int32_t>> listen;
    Bild()
    {
        int n = Team_Globale.anzahl_teams;
        s.assign(Team_Struktur_Array, Team_Struktur_Array + n);
        f.assign(Team_Fix_Array, Team_Fix_Array + n);
        o.assign(Team_Own_Array, Team_Own_Array + n);
        for (int t = 0; t < n; ++t) {
            std::vector<int32_t> l;
            if (Team_Spielerlisten[t]) l.assign(Team_Spielerlisten[t], Team_Spielerlisten[t] + f[static_cast<size_t>(t)].listengroesse);
            listen.push_back(l);
        }
    }
};

void vergleichen(const Bild& b, bool mit_managern)
{
    ASSERT_EQ(Team_Globale.anzahl_teams, static_cast<int>(b.s.size()));
    for (size_t t = 0; t < b.s.size(); ++t) {
        SCOPED_TRACE(t);
        Team_Fix f = Team_Fix_Array[t];
        Team_Fix fe = b.f[t];
        if (!mit_managern) fe.manager = 0;
        EXPECT_EQ(std::memcmp(&f, &fe, sizeof f), 0);
        EXPECT_EQ(std::memcmp(&Team_Own_Array[t], &b.o[t], sizeof(Team_Own)), 0);
        Team_Struktur s = Team_Struktur_Array[t], se = b.s[t];
        s.flags &= ~TEAM_FLAG_WAPPEN; // set anew from the crest files
        se.flags &= ~TEAM_FLAG_WAPPEN;
        EXPECT_EQ(std::memcmp(&s, &se, sizeof s), 0);
        if (b.listen[t].empty()) {
            EXPECT_EQ(Team_Spielerlisten[t], nullptr);
        } else {
            ASSERT_NE(Team_Spielerlisten[t], nullptr);
            EXPECT_EQ(std::memcmp(Team_Spielerlisten[t], b.listen[t].data(), b.listen[t].size() * 4), 0);
        }
    }
}

TEST_F(Teamdaten_Test, SaveBlockRestoresRecordsManagersListsAndTheGlobalValues)
{
    for (int t = 0; t < TEAMS; ++t) {
        Team_Own_Array[t].formationen[2][5] = static_cast<int16_t>(100 + t);
        Team_Own_Array[t].freie_tausche = static_cast<int8_t>(t);
        Team_Struktur_Array[t].moral = static_cast<int8_t>(50 + t);
        Team_Fix_Array[t].nation = static_cast<int16_t>(t * 3);
    }
    kader(1, {1700, 1701, 1702});
    kader(0, {4, 9, 1});
    manager_geben(1, 0x5A);
    manager_geben(0, 0x11);
    // A team without a list goes without one and comes back without one.
    Team_Spielerlisten[3] = static_cast<int32_t*>(W32_Memory_H_Free(Team_Spielerlisten[3]));
    Team_Globale.basis_nation = 2;
    Team_Globale.aktives_team = 1;
    Team_Globale.gegner = 2;
    Team_Globale.seite = 1;
    Team_Globale.wichtigkeit = 40;
    Team_Globale.wettbewerb = 6;
    Team_Globale.wochenlauf_team = 3;
    Team_Globale.wochenlauf_countdown = 7;
    Team_Globale.saison_zaehler = 4;
    Spielstart_Set_Spiel_Gestartet(1);
    Bild b;
    b.s[3].spielerliste = 0;

    Save_Datei datei;
    ASSERT_EQ(datei.schreiben(Team_Write_Bin_Block), 1);
    Team_Globale = {};
    Spielstart_Set_Spiel_Gestartet(0);
    ASSERT_EQ(datei.lesen(Team_Read_Bin_Block), 1);
    vergleichen(b, true);
    EXPECT_EQ(Team_Globale.transfermarkt_team, 0);
    EXPECT_EQ(Team_Globale.anzahl_vereinsteams, TEAMS);
    EXPECT_EQ(Team_Globale.basis_nation, 2);
    EXPECT_EQ(Team_Globale.aktives_team, 1);
    EXPECT_EQ(Team_Globale.gegner, 2);
    EXPECT_EQ(Team_Globale.seite, 1);
    EXPECT_EQ(Team_Globale.wichtigkeit, 40);
    EXPECT_EQ(Team_Globale.wettbewerb, 6);
    EXPECT_EQ(Team_Globale.wochenlauf_team, 3);
    EXPECT_EQ(Team_Globale.wochenlauf_countdown, 7);
    EXPECT_EQ(Team_Globale.saison_zaehler, 4);
    EXPECT_EQ(Spielstart_Ist_Spiel_Gestartet(), 1);
    ASSERT_NE(Team_Manager[1], nullptr);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(Team_Manager[1])[MANAGER_STRUKTUR_GROESSE - 1], 0x5A);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(Team_Manager[0])[0], 0x11);
    EXPECT_EQ(Team_Manager[2], nullptr);
}

TEST_F(Teamdaten_Test, TheTransferMarketIsFoundByItsNameAfterReading)
{
    struct Fall {
        const char* namen[TEAMS];
        int erwartet, ergebnis;
    };
    const Fall faelle[] = {
        {{"Verein A", "Verein B", "FREE TRANSFER", "Verein C"}, 2, 1},
        {{"Transfermarkt", "Verein B", "transfermarkt", "Verein C"}, 2, 1}, // the last one
        {{"Verein A", "Verein B", "Verein C", "Verein D"}, -1, -1},
    };
    for (const Fall& fall : faelle) {
        for (int t = 0; t < TEAMS; ++t) IO_Copy_String(Team_Fix_Array[t].name, fall.namen[t], 25);
        Save_Datei datei;
        ASSERT_EQ(datei.schreiben(Team_Write_Bin_Block), 1);
        Box_Capture cap;
        EXPECT_EQ(datei.lesen(Team_Read_Bin_Block), fall.ergebnis);
        EXPECT_EQ(Team_Globale.transfermarkt_team, fall.erwartet);
        EXPECT_EQ(cap.logged("TRANSFERMARKT nicht gefunden"), fall.erwartet == -1);
    }
}

TEST_F(Teamdaten_Test, CacheBlockKeepsRecordsAndListsButNoManagers)
{
    kader(2, {1720, 1721});
    Team_Own_Array[2].taktik[3] = 9;
    Team_Fix_Array[1].farben[7] = 200;
    manager_geben(1, 0x33);
    Team_Spielerlisten[3] = static_cast<int32_t*>(W32_Memory_H_Free(Team_Spielerlisten[3]));
    Bild b;
    b.s[3].spielerliste = 0;
    Save_Datei datei;
    ASSERT_EQ(datei.schreiben(Team_Write_Config_Bin), 1);
    ASSERT_EQ(datei.lesen(Team_Read_Config_Bin), 1);
    vergleichen(b, false);
    EXPECT_EQ(Team_Manager[1], nullptr);
    EXPECT_EQ(Team_Globale.transfermarkt_team, 0);
}

TEST_F(Teamdaten_Test, AListWithoutASizeIsLeftOutSoWriterAndReaderAgree)
{
    Team_Fix_Array[2].listengroesse = 0; // a list present in memory, but of no size
    Save_Datei datei;
    ASSERT_EQ(datei.schreiben(Team_Write_Bin_Block), 1);
    // The writer leaves such a list out, so the file reads back consistently.
    ASSERT_EQ(datei.lesen(Team_Read_Bin_Block), 1);
    EXPECT_EQ(Team_Spielerlisten[2], nullptr);
    EXPECT_EQ(Team_Spielerlisten[1] != nullptr, true);
}

TEST_F(Teamdaten_Test, Request15TakesFormationsAndTacticsButNeverTheWindowOrSwaps)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.aktuelles_team = 1;
    Team_Own& o = Team_Own_Array[1];
    o.freie_tausche = 2;
    o.tausch_countdown = 1;
    o.bewertung = 60;
    for (int& w : o.transferfenster) w = 5;
    Team_Own neu{};
    neu.freie_tausche = 5;
    neu.tausch_countdown = 3;
    neu.bewertung = 99;
    for (int& w : neu.transferfenster) w = 1701; // another club's player
    neu.aktive_formation = 0x82;
    neu.formationen[1][0] = 6;
    neu.taktik[6] = 4;
    neu.verhandlung = 2;
    neu.verhandlungs_spieler = 5;
    Team_Internet_Server_Get_Data_Back(&neu, sizeof neu);
    EXPECT_EQ(o.freie_tausche, 2);
    EXPECT_EQ(o.tausch_countdown, 1);
    EXPECT_EQ(o.bewertung, 60);
    for (int w : o.transferfenster) EXPECT_EQ(w, 5);
    EXPECT_EQ(o.aktive_formation, 0x82);
    EXPECT_EQ(o.formationen[1][0], 6);
    EXPECT_EQ(o.taktik[6], 4);
    EXPECT_EQ(o.verhandlung, 2);
    EXPECT_EQ(o.verhandlungs_spieler, 5);
    // Forged: a negotiation about a player who does not exist, a short block, no block.
    Box_Capture cap;
    neu.verhandlungs_spieler = Spieler_Anzahl + 5;
    neu.taktik[6] = 1;
    Team_Internet_Server_Get_Data_Back(&neu, sizeof neu);
    EXPECT_EQ(o.verhandlungs_spieler, 5);
    EXPECT_TRUE(cap.logged("Verhandlung von Team 1 verworfen"));
    neu.taktik[6] = 2;
    Team_Internet_Server_Get_Data_Back(&neu, sizeof neu - 1);
    EXPECT_EQ(o.taktik[6], 1);
    Team_Internet_Server_Get_Data_Back(nullptr, sizeof neu);
    EXPECT_TRUE(cap.logged("Team_Internet_Server_Get_Data_Back: NULL-Pointer!"));
    // A request without a bound club changes nothing.
    Internet_Sitzung.aktuelles_team = -1;
    neu.taktik[6] = 3;
    Team_Internet_Server_Get_Data_Back(&neu, sizeof neu);
    EXPECT_EQ(o.taktik[6], 1);
}

TEST_F(Teamdaten_Test, StartTableMarksTheServersTeamAndThePeerBoundClubs)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    manager_geben(1, 0);
    manager_geben(2, 0);
    manager_geben(3, 0);
    Team_Struktur_Array[3].flags |= TEAM_FLAG_NATIONALTEAM; // not an ordinary club
    Internet_Sitzung.server_team = 1;
    Internet_Sitzung.anfragender_peer = 4;
    Team_Struktur_Array[1].flags |= TEAM_FLAG_NETZ_AKTIV | 0x100;
    Team_Struktur_Array[2].flags |= TEAM_FLAG_NETZ_USER | TEAM_FLAG_NETZ_AKTIV; // stale: no peer is bound
    std::vector<Mitspieler_Zeile> tabelle(MITSPIELER_ZEILEN);
    int zeilen = 0;
    Team_Internet_Server_Send_Startteams(tabelle.data(), &zeilen);
    EXPECT_EQ(zeilen, TEAMS);
    EXPECT_EQ(tabelle[0].team, -1);
    EXPECT_EQ(tabelle[3].team, -1);
    EXPECT_EQ(tabelle[1].team, 1);
    EXPECT_STREQ(tabelle[1].name, "Verein 1");
    EXPECT_EQ(tabelle[1].flags, 0x430 | TEAM_FLAG_NETZ_AKTIV);
    EXPECT_TRUE(Team_Struktur_Array[1].flags & TEAM_FLAG_NETZ_AKTIV);
    EXPECT_EQ(tabelle[2].flags, TEAM_FLAG_NETZ_USER);
    EXPECT_EQ(tabelle[2].verbindung, 4);
    // A peer slot in use bound to club 2 marks it active.
    Verbindung_Peer[3] = {1, 0, nullptr, 0};
    Verbindung_Peer_Verein_Setzen(3, 2);
    Team_Internet_Server_Send_Startteams(tabelle.data(), &zeilen);
    EXPECT_EQ(tabelle[2].flags, TEAM_FLAG_NETZ_USER | TEAM_FLAG_NETZ_AKTIV);
    EXPECT_EQ(tabelle[2].peer_belegt, 1);
}

// Request 19 binds the asking connection, and only to a club offered to the clients that
// no other connection plays. The first taker gets the club's secret; once a club has been
// taken, a connection that does not show that secret gets nothing of it (not its manager's
// name either), and the one that shows it gets the club back. A connection that plays a
// club takes no second one.
TEST_F(Teamdaten_Test, Request19BindsOnlyTheAskingConnectionToAFreeHumanClub)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    manager_geben(1, 0);
    manager_geben(2, 0);
    Team_Struktur_Array[3].flags |= TEAM_FLAG_NETZ_USER;
    Internet_Sitzung.server_team = 1;
    Verbindung_Peer[2].in_use = 1;
    Verbindung_Peer[5] = {1, 0, nullptr, 0};
    Verbindung_Peer_Verein_Setzen(5, 2);
    struct Fall {
        int peer, schluessel, team;
        bool angeboten; // club 2 offered to the clients
        const char* warum;
    };
    const Fall gefaelscht[] = {
        {2, 3, 2, true, "a key of another connection"},
        {2, 2, 1, true, "the server's own club"},
        {2, 2, 2, true, "a club another connection plays"},
        {2, 2, 3, true, "a club without a manager"},
        {2, 2, 99, true, "no such club"},
        {1, 1, 3, true, "a connection not in use"},
        {2, 2, 2, false, "a club of the server's managers, not offered"},
    };
    uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES] = {1, 2, 3, 4, 5, 6, 7};
    for (const Fall& f : gefaelscht) {
        SCOPED_TRACE(f.warum);
        if (!f.angeboten) Verbindung_Peer[5] = {};
        Team_Struktur_Array[2].flags = f.angeboten ? (Team_Struktur_Array[2].flags | TEAM_FLAG_NETZ_USER)
                                                   : (Team_Struktur_Array[2].flags & ~TEAM_FLAG_NETZ_USER);
        Internet_Sitzung.anfragender_peer = f.peer;
        Box_Capture cap;
        EXPECT_EQ(Team_Internet_Server_Set_User_Active(f.schluessel, f.team, "Eindringling", 3, geheimnis), 0);
        EXPECT_TRUE(cap.logged("Team_Internet_Server_Set_User_Active():ERROR!"));
        EXPECT_EQ(Verbindung_Peer_Verein(2), -1);
        EXPECT_EQ(std::count(std::begin(geheimnis), std::end(geheimnis), 0), MANAGER_GEHEIMNIS_BYTES);
    }
    Team_Struktur_Array[2].flags |= TEAM_FLAG_NETZ_USER;
    // The first taker of club 2 shows no secret and gets one.
    Internet_Sitzung.anfragender_peer = 2;
    ASSERT_EQ(Team_Internet_Server_Set_User_Active(2, 2, "Neuer Chef", -1, geheimnis), 1);
    EXPECT_EQ(Verbindung_Peer_Verein(2), 2);
    EXPECT_EQ(Team_Struktur_Array[2].flags & 0x30, 0x30);
    EXPECT_STREQ(Team_String(TEAM_MANAGER_NAME, 2, nullptr, READ), "Neuer Chef");
    uint8_t gemerkt[MANAGER_GEHEIMNIS_BYTES];
    std::memcpy(gemerkt, geheimnis, sizeof gemerkt);
    EXPECT_LT(std::count(std::begin(gemerkt), std::end(gemerkt), 0), MANAGER_GEHEIMNIS_BYTES);
    // Taken without a secret, the club is no claim of its client's until it has played.
    EXPECT_TRUE(Team_Internet_Server_Verein_Ohne_Anspruch(2));
    Team_Internet_Server_Verein_Gespielt(2);
    EXPECT_FALSE(Team_Internet_Server_Verein_Ohne_Anspruch(2));

    // Its client is gone; another connection tries without the secret, then with a wrong one.
    Verbindung_Peer[2] = {};
    Team_Struktur_Array[2].flags &= ~TEAM_FLAG_NETZ_AKTIV;
    Verbindung_Peer[4].in_use = 1;
    Internet_Sitzung.anfragender_peer = 4;
    uint8_t falsch[MANAGER_GEHEIMNIS_BYTES] = {};
    for (int versuch = 0; versuch < 2; ++versuch) {
        SCOPED_TRACE(versuch);
        if (versuch == 1) std::memcpy(falsch, gemerkt, sizeof falsch), falsch[6] ^= 1;
        Box_Capture cap;
        EXPECT_EQ(Team_Internet_Server_Set_User_Active(4, 2, "Eindringling", 3, falsch), 0);
        EXPECT_TRUE(cap.logged("ohne Nachweis"));
        EXPECT_EQ(Verbindung_Peer_Verein(4), -1);
        EXPECT_STREQ(Team_String(TEAM_MANAGER_NAME, 2, nullptr, READ), "Neuer Chef");
        EXPECT_EQ(Team_Struktur_Array[2].flags & TEAM_FLAG_NETZ_AKTIV, 0);
    }
    // The manager comes back with his secret: the club is his again, the secret the same.
    std::memcpy(geheimnis, gemerkt, sizeof geheimnis);
    ASSERT_EQ(Team_Internet_Server_Set_User_Active(4, 2, "Neuer Chef", -1, geheimnis), 1);
    EXPECT_EQ(Verbindung_Peer_Verein(4), 2);
    EXPECT_EQ(std::memcmp(geheimnis, gemerkt, sizeof gemerkt), 0);
    // Taken back with its secret, it is his.
    EXPECT_FALSE(Team_Internet_Server_Verein_Ohne_Anspruch(2));

    // A connection plays one club: asking for another free one as well gets nothing, and
    // its own stays bound.
    manager_geben(3, 0);
    uint8_t ohne[MANAGER_GEHEIMNIS_BYTES] = {};
    Box_Capture cap;
    EXPECT_EQ(Team_Internet_Server_Set_User_Active(4, 3, "Zweiter Chef", -1, ohne), 0);
    EXPECT_TRUE(cap.logged("spielt schon Verein 2"));
    EXPECT_EQ(Verbindung_Peer_Verein(4), 2);
    EXPECT_EQ(Team_Struktur_Array[3].flags & TEAM_FLAG_NETZ_AKTIV, 0);
    const char* name = Team_String(TEAM_MANAGER_NAME, 3, nullptr, READ);
    EXPECT_STRNE(name ? name : "", "Zweiter Chef");
}

TEST_F(Teamdaten_Test, PlayerListBlockTravelsIntoTheClientsLists)
{
    kader(1, {1700, 1701});
    kader(2, {1720});
    kader(0, {3, 4, 5});
    void* block = nullptr;
    int laenge = Team_Internet_Server_Send_Spielerblock(&block, -1, -1);
    ASSERT_EQ(laenge, 4 * (1 + 4 * 2 + 3 + 2 + 1 + 0));
    // The client's lists start empty and are filled to exactly the sent counts.
    for (int t = 0; t < TEAMS; ++t) Team_Struktur_Array[t].spieleranzahl = 0;
    EXPECT_EQ(Team_Client_Spielerblock_Uebernehmen(block, laenge), TEAMS);
    int n = 0;
    int32_t* l = Team_Spielerliste(1, &n);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(l[1], 1701);
    Team_Spielerliste(0, &n);
    EXPECT_EQ(n, 3);
    W32_Memory_H_Free(block);
    // One team asked by number; a truncated or lying block stops at the damage.
    laenge = Team_Internet_Server_Send_Spielerblock(&block, 7, 2);
    ASSERT_EQ(laenge, 4 * 4);
    auto* w = static_cast<int32_t*>(block);
    w[2] = 1000000; // claims more entries than the block holds
    EXPECT_EQ(Team_Client_Spielerblock_Uebernehmen(block, laenge), 0);
    W32_Memory_H_Free(block);
    // One entry naming a club the client does not have refuses the whole block: the
    // entry before it is not taken either.
    Team_Struktur_Array[1].spieleranzahl = 0;
    const int32_t fremd[] = {2, 1, 1, 1701, TEAMS, 0};
    EXPECT_EQ(Team_Client_Spielerblock_Uebernehmen(fremd, sizeof fremd), 0);
    EXPECT_EQ(Team_Struktur_Array[1].spieleranzahl, 0);
    Box_Capture cap;
    EXPECT_EQ(Team_Internet_Server_Send_Spielerblock(nullptr, -1, -1), 0);
    EXPECT_TRUE(cap.logged("Team_Internet_Server_Send_Spielerblock: NULL-Pointer!"));
}

// The test's server answers the client's team requests from a copy of the records.
struct Team_Server {
    static inline std::vector<Team_Struktur> s;
    static inline int saison = 0;
    static inline std::vector<unsigned char> listen;
    static int antwort(int request, const char*, va_list werte)
    {
        switch (request) {
        case Anfrage_Id(Anfrage::TEAM_T_OWN): {
            int* sz = va_arg(werte, int*);
            void* own = va_arg(werte, void*);
            int team = va_arg(werte, int);
            Team_Own o = Team_Own_Array[team];
            o.taktik[0] = 7;
            std::memcpy(own, &o, sizeof o);
            *sz = saison;
            return 0;
        }
        case Anfrage_Id(Anfrage::TEAM_T_BLOCK): std::memcpy(va_arg(werte, void*), s.data(), s.size() * sizeof(Team_Struktur)); return 0;
        case Anfrage_Id(Anfrage::TEAM_T_FIX_BLOCK): return 0;
        case Anfrage_Id(Anfrage::TEAM_SPIELERBLOCK): {
            void** block = va_arg(werte, void**);
            *block = W32_Memory_H_Alloc(listen.size(), nullptr);
            std::memcpy(*block, listen.data(), listen.size());
            return static_cast<int>(listen.size());
        }
        default: return 0;
        }
    }
};

TEST_F(Teamdaten_Test, ClientRefreshKeepsItsOwnCrestFlagsAndTakesTheServersLists)
{
    kader(1, {1700, 1701});
    Team_Server::s.assign(Team_Struktur_Array, Team_Struktur_Array + TEAMS);
    Team_Server::s[1].flags = TEAM_FLAG_WAPPEN;
    Team_Server::s[2].flags = 0;
    Team_Server::s[2].moral = 77;
    Team_Server::saison = Team_Globale.saison_zaehler;
    void* block = nullptr;
    int laenge = Team_Internet_Server_Send_Spielerblock(&block, -1, -1);
    Team_Server::listen.assign(static_cast<unsigned char*>(block), static_cast<unsigned char*>(block) + laenge);
    W32_Memory_H_Free(block);
    // No crest files exist here, so the client's own flags are all clear.
    Team_Struktur_Array[1].flags = 0;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = 1;
    Internet_Client_Read_Hook_Setzen(Team_Server::antwort);
    Team_Internet_Client_Refresh();
    Internet_Client_Read_Hook_Setzen(nullptr);
    EXPECT_EQ(Team_Struktur_Array[1].flags & TEAM_FLAG_WAPPEN, 0);
    EXPECT_EQ(Team_Struktur_Array[2].moral, 77);
    EXPECT_EQ(Team_Own_Array[1].taktik[0], 7);
    int n = 0;
    Team_Spielerliste(1, &n);
    EXPECT_EQ(n, 2);
}

} // namespace

// A server's day that waits for a client's club: whom it waits for, and when it stops
// waiting. Club 4 is a client's (connection slot 1), in a league match against the server's
// own club 1 that the day's matches have started; the game's clock and the wall clock are
// the test's.
#include "net/netzmanager.h"
#include "net/netzmanager_test.h"
#include "net/netzspiel.h"
#include "season/news_welt.h"
#include "season/spiele_welt.h"

#include "club/aufstellung.h"
#include "club/bank.h"
#include "club/club.h"
#include "club/manager.h"
#include "club/spielerdaten.h"
#include "club/sitzung.h"
#include "club/teamdaten.h"
#include "game/warten.h"
#include "gfx/rastport.h"
#include "match/spieltag.h"
#include "match/spieltag_test.h"
#include "net/internet.h"
#include "os/os_clock_test.h"
#include "platform/w32_memory.h"
#include "platform/netzmodus.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/news_test.h"
#include "season/optionen_test.h"
#include "transport/verbindung.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int CLIENT = 4, SERVER = 1;
int zugzeit = 0;
uint32_t echtzeit = 0;
std::vector<std::string> meldungen;

struct Warten_Test : Spiele_Welt, News_Verzeichnis {
    uint32_t spielzeit = 1000;
    int spiel = 0;

    void SetUp() override
    {
        Spiele_Welt::SetUp();
        auf();
        zugzeit = 0;
        echtzeit = 50000;
        meldungen.clear();
        News_Optionen_Hook_Setzen([](int code, int, int wert) { return code == OPTION_ZUGZEIT ? zugzeit : wert; });
        News_Neu_Hook_Setzen([](int, int, int, int, const void*, const char* t) { meldungen.push_back(t); });
        Os_Echtzeit_Hook_Setzen([] { return echtzeit; });
        Netz_Vereine_Taetigkeit_Vergessen();
        Ablauf_Warten_Zuruecksetzen();
        Netzwerk_Modus_Setzen(Netzmodus::Server);
        Internet_Sitzung.server_team = SERVER;
        Manager_Neuer_Mitspieler(CLIENT, "Gast", 0);
        Team_Struktur_Array[CLIENT].flags |= TEAM_FLAG_NETZ_USER | TEAM_FLAG_NETZ_AKTIV;
        Verbindung_Peer_Vereine_Vergessen();
        Netzmanager_Anmelden();
        Verbindung_Peer[1].in_use = 1;
        Verbindung_Peer_Verein_Setzen(1, CLIENT);
        Bank_Init();
        Spieltag_Spielfeld_Hook_Setzen(0);
        Spieltag_Init();
        plan(LIGA, 1, 4, 6, 1);
        spiel = Spiele_Lock(LIGA, 0, 0, 0);
        ASSERT_GT(spiel, 0);
        Spiele_Set_Teams(spiel, CLIENT, SERVER);
        Spieltag_Slot* s = Spieltag_Get_Slot(0);
        *s = Spieltag_Slot{};
        s->spiel = static_cast<int16_t>(spiel);
        ASSERT_EQ(Spieltag_Spiele_Starten(), 1);
        ASSERT_EQ(Spieltag_Server_Wartet_Auf(CLIENT), SPIELTAG_WARTET_ZUG);
    }
    void TearDown() override
    {
        Ablauf_Warten_Zuruecksetzen();
        Netz_Vereine_Taetigkeit_Vergessen();
        Spieltag_Beenden();
        Spieltag_Spielfeld_Hook_Setzen(0);
        Bank_DeInit();
        for (auto& p : Verbindung_Peer) p = {};
        Verbindung_Peer_Vereine_Vergessen();
        Netzmanager_Anmelden();
        Internet_Sitzung = {};
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Os_Echtzeit_Hook_Setzen(nullptr);
        News_Neu_Hook_Setzen(nullptr);
        News_Optionen_Hook_Setzen(nullptr);
        ab();
        Spiele_Welt::TearDown();
    }

    // One frame of the running day, `spiel_ms` and `echt_ms` after the last.
    void frame(uint32_t spiel_ms, uint32_t echt_ms)
    {
        spielzeit += spiel_ms;
        echtzeit += echt_ms;
        Ablauf_Warten_Pruefen(true, nullptr, 0, spielzeit);
    }
    // What the client sends: player n's record (0 and up, the head naming `kopf` as its
    // club), its sign of life, its goodbye (request 1029 with -1), the binding of its own
    // club again (refused when it shows no secret), a payment of its club for a building
    // (ZAHLUNG + n: n marks), or one of the requests the server refuses: a swap between two
    // other clubs or another club's stadium (FREMD + n: club n).
    enum : int { LEBENSZEICHEN = -1, KEINE = -2, ABSCHIED = -3, BINDEN_OHNE_NACHWEIS = -4, BINDEN = -5,
                 ZAHLUNG = 100000, FREMDER_TAUSCH = 200000, FREMDES_STADION = 300000 };
    // `peer` and `verein`: the slot it comes from and the club that slot plays.
    void anfrage(int n, int kopf = CLIENT, int peer = 1, int verein = CLIENT)
    {
        int32_t a = 0, b = 0;
        void* var = nullptr;
        char name[36] = "Gast";
        uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES] = {};
        std::vector<uint8_t> block, antwort;
        if (n == LEBENSZEICHEN) {
            const Internet_Wert w[] = {{.zeiger = &a}, {.zeiger = &b}};
            ASSERT_TRUE(Internet_Client_Block_Bauen(Anfrage_Id(Anfrage::KALENDER_ZEITPLAN), kopf,
                                                    Anfrage_Zeile(Anfrage::KALENDER_ZEITPLAN).typen, w, 2, block));
        } else if (n == ABSCHIED) {
            const Internet_Wert w[] = {{.zahl = -1}};
            ASSERT_TRUE(Internet_Client_Block_Bauen(Anfrage_Id(Anfrage::SPIELTAG_BEREIT), kopf,
                                                    Anfrage_Zeile(Anfrage::SPIELTAG_BEREIT).typen, w, 1, block));
        } else if (n == BINDEN_OHNE_NACHWEIS || n == BINDEN) {
            if (n == BINDEN) Manager_Netz_Geheimnis(CLIENT, geheimnis);
            const Internet_Wert w[] = {{.zahl = 1}, {.zahl = CLIENT}, {.zeiger = name}, {.zahl = 0}, {.zeiger = geheimnis}};
            ASSERT_TRUE(Internet_Client_Block_Bauen(Anfrage_Id(Anfrage::TEAM_SET_USER_ACTIVE), kopf,
                                                    Anfrage_Zeile(Anfrage::TEAM_SET_USER_ACTIVE).typen, w, 5, block));
        } else if (n >= FREMDES_STADION) {
            const Internet_Wert w[] = {{.zahl = n - FREMDES_STADION}};
            ASSERT_TRUE(Internet_Client_Block_Bauen(Anfrage_Id(Anfrage::STADION_SCHREIBE_WERTE_OHNE), kopf,
                                                    Anfrage_Zeile(Anfrage::STADION_SCHREIBE_WERTE_OHNE).typen, w, 1, block));
        } else if (n >= FREMDER_TAUSCH) {
            int32_t ok = 0;
            const Internet_Wert w[] = {{.zahl = n - FREMDER_TAUSCH}, {.zahl = n - FREMDER_TAUSCH + 1}, {.zahl = 0},
                                       {.zahl = 0}, {.zahl = 1000}, {.zeiger = &ok}};
            ASSERT_TRUE(Internet_Client_Block_Bauen(Anfrage_Id(Anfrage::SPIELER_TAUSCH_OKAY), kopf,
                                                    Anfrage_Zeile(Anfrage::SPIELER_TAUSCH_OKAY).typen, w, 6, block));
        } else if (n >= ZAHLUNG) {
            const Internet_Wert w[] = {{.zahl = CLIENT}, {.zahl = -1},  {.zahl = n - ZAHLUNG + 1}, {.zahl = BANK_KAT_STADIONBAU},
                                       {.zahl = 0},      {.zahl = -1}};
            ASSERT_TRUE(Internet_Client_Block_Bauen(Anfrage_Id(Anfrage::BANK_UEBERWEISUNG), kopf,
                                                    Anfrage_Zeile(Anfrage::BANK_UEBERWEISUNG).typen, w, 6, block));
        } else {
            const Internet_Wert w[] = {{.zeiger = &var}, {.zahl = 1}, {.zahl = -1}, {.zahl = -1}, {.zahl = n}};
            ASSERT_TRUE(Internet_Client_Block_Bauen(Anfrage_Id(Anfrage::SPIELER), kopf,
                                                    Anfrage_Zeile(Anfrage::SPIELER).typen, w, 5, block));
        }
        // What the server refuses it answers with a refusal.
        const bool abgelehnt = n >= FREMDER_TAUSCH && verein == CLIENT;
        EXPECT_EQ(Internet_Server_Peer_Ausfuehren(peer, verein, block.data(), block.size(), antwort),
                  abgelehnt ? Internet_Status::ABGELEHNT : Internet_Status::ANTWORT);
        W32_Memory_H_Free(var);
    }
    // The next day: the same pairing started again, the day waiting for the client's turn.
    void naechster_tag()
    {
        Kalender_Set_Tag(Kalender_Get_Tag() + 1);
        Team_Struktur_Array[CLIENT].flags |= TEAM_FLAG_NETZ_AKTIV; // also after its goodbye
        Spieltag_Neuer_Tag();
        Spieltag_Slot* s = Spieltag_Get_Slot(0);
        *s = Spieltag_Slot{};
        s->spiel = static_cast<int16_t>(spiel);
        ASSERT_EQ(Spieltag_Spiele_Starten(), 1);
        ASSERT_EQ(Spieltag_Server_Wartet_Auf(CLIENT), SPIELTAG_WARTET_ZUG);
    }
    static bool abgenommen() { return Spieltag_Server_Zug_Abgenommen(CLIENT) != 0; }
    static std::vector<int> warteliste()
    {
        Netz_Wartender liste[NETZ_WARTENDE_MAX];
        const int n = Netzspiel_Server_Warteliste_Senden(liste, NETZ_WARTENDE_MAX);
        std::vector<int> teams;
        for (int i = 0; i < n; ++i) teams.push_back(liste[i].team);
        return teams;
    }
};

// The turn clock of the options ends the client's turn as it ends one at the server's screen,
// with a minute more for the client's own clock to end it first; it counts the frames of
// the running day, a late one as a second at most. Until then the client's manager is
// named to whoever asks whom the day waits for, after the server's own managers still due;
// then every manager is told, the client's side is ready and the client is named no more.
TEST_F(Warten_Test, TheTurnClockEndsANetworkManagersTurnAMinuteAfterItsTime)
{
    struct Fall {
        const char* was;
        int zugzeit;
        uint32_t frame_ms;
        int frames; // until his turn ends, -1 never (within 3000)
    };
    const Fall faelle[] = {
        {"one minute, frames of 100 ms", 60000, 100, 1200},
        {"two minutes, frames of 100 ms", 120000, 100, 1800},
        {"late frames count a second each", 60000, 5000, 120},
        {"no turn clock", 0, 100, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TearDown();
        SetUp();
        zugzeit = f.zugzeit;
        anfrage(0);
        const int lokal[] = {2};
        Ablauf_Warten_Pruefen(true, lokal, 1, spielzeit);
        EXPECT_EQ(warteliste(), (std::vector<int>{2, CLIENT}));
        Netz_Wartender liste[NETZ_WARTENDE_MAX];
        ASSERT_EQ(Netzspiel_Server_Warteliste_Senden(liste, NETZ_WARTENDE_MAX), 2);
        EXPECT_STREQ(liste[1].manager, "Gast");
        int frames = 0;
        while (!abgenommen() && frames < 3000) {
            frame(f.frame_ms, 0);
            ++frames;
        }
        EXPECT_EQ(frames, f.frames < 0 ? 3000 : f.frames);
        if (f.frames < 0) {
            EXPECT_FALSE(abgenommen());
            EXPECT_TRUE(meldungen.empty());
            continue;
        }
        EXPECT_EQ(Spieltag_Get_Slot(0)->bereit[0], 2);
        EXPECT_EQ(meldungen, (std::vector<std::string>{"Gast (Verein D) hat seinen Zug nicht rechtzeitig beendet."}));
        frame(100, 0);
        EXPECT_TRUE(warteliste().empty());
    }
}

// A client that announces itself while another holds the day, and takes it back once that
// one's turn is over, starts no new turn: the day's wait for it adds up.
TEST_F(Warten_Test, AnAnnouncementTakenBackStartsNoNewTurn)
{
    zugzeit = 60000;
    anfrage(0);
    frame(0, 0); // the day's first wait for it
    int frames = 0;
    for (; frames < 600; ++frames) frame(100, 0);
    Spieltag_Server_Team_Bereit(CLIENT);
    EXPECT_EQ(Spieltag_Server_Wartet_Auf(CLIENT), SPIELTAG_WARTET_NICHT);
    for (int i = 0; i < 100; ++i) frame(100, 0);
    Spieltag_Bereitschaft_Zuruecknehmen(CLIENT);
    ASSERT_EQ(Spieltag_Server_Wartet_Auf(CLIENT), SPIELTAG_WARTET_ZUG);
    while (!abgenommen() && frames < 3000) {
        frame(100, 0);
        ++frames;
    }
    EXPECT_EQ(frames, 1200);
}

// A client that comes back on another connection the same day starts no new turn, while
// another club's client takes its old slot and asks new things there: the day's wait for it
// adds up. The turn the server takes then stays taken, however its client comes again,
// until the next day.
TEST_F(Warten_Test, AClientComingBackOnAnotherSlotStartsNoNewTurnAndATakenTurnLastsTheDay)
{
    constexpr int ANDERER = 3;
    zugzeit = 60000;
    anfrage(0);
    frame(0, 0); // the day's first wait for it
    int frames = 0;
    for (; frames < 600; ++frames) frame(100, 0);
    Verbindung_Peer[2].in_use = 1;
    Verbindung_Peer_Verein_Setzen(2, CLIENT);
    Verbindung_Peer_Verein_Setzen(1, ANDERER);
    ASSERT_EQ(Verbindung_Peer_Verein(2), CLIENT);
    ASSERT_EQ(Verbindung_Peer_Verein(1), ANDERER);
    while (!abgenommen() && frames < 3000) {
        if (frames % 100 == 0) anfrage(frames, ANDERER, 1, ANDERER);
        frame(100, 0);
        ++frames;
    }
    EXPECT_EQ(frames, 1200);
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Gast (Verein D) hat seinen Zug nicht rechtzeitig beendet."}));
    Verbindung_Peer_Verein_Setzen(1, CLIENT);
    Verbindung_Peer_Verein_Loesen(1);
    Verbindung_Peer_Verein_Setzen(2, CLIENT);
    EXPECT_TRUE(abgenommen());
    EXPECT_EQ(Spieltag_Server_Wartet_Auf(CLIENT), SPIELTAG_WARTET_NICHT);
    frame(100, 0);
    EXPECT_TRUE(warteliste().empty());
    Spieltag_Neuer_Tag();
    EXPECT_FALSE(abgenommen());
}

// Without a turn clock, a client that does nothing new for five minutes loses its turn the
// same way. Asking again what it asked before is nothing new: its signs of life, the few
// checks an idle copy repeats, one request sent again and again, also when its head names
// another club each time. Nor is a request that changes nothing of the manager's turn: its
// goodbye (which only takes its club out of the network's active ones) or a binding of
// its own club sent again, refused or taken. A request it has not made before is, and so
// is a match it plays. One that asks something new every half minute keeps the day
// waiting, but no longer than fifteen minutes from the start of its turn or its last change
// of its club's records (a payment): mere looks at records, new or not, hold the day no
// longer, and a request the server refuses (another club named where only its own may be)
// is nothing at all. One that looks at something new every half minute and pays for
// something every ten keeps the day waiting: only the turn clock ends its turn. The next
// day, the client doing the same after ten silent minutes, its turn is the same again,
// counted from the turn's start: what it asked the day before is new again.
TEST_F(Warten_Test, AClientThatOnlyRepeatsItselfLosesItsTurnAfterFiveMinutes)
{
    struct Fall {
        const char* was;
        // The request of second s of each day's turn (KEINE none).
        int (*anfrage)(int s);
        int sekunden; // until its turn ends, -1 never (within 20 minutes)
        int (*kopf)(int s) = [](int) { return CLIENT; };
    };
    const uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES] = {1, 2, 3, 4, 5, 6, 7};
    const Fall faelle[] = {
        {"signs of life every ten seconds", [](int s) -> int { return s % 10 == 0 ? LEBENSZEICHEN : KEINE; }, 300},
        {"three checks in turn every five seconds", [](int s) -> int { return s % 5 == 0 ? s / 5 % 3 : KEINE; }, 310},
        {"the same request every two seconds", [](int s) -> int { return s % 2 == 0 ? 7 : KEINE; }, 300},
        {"the same request naming another club each time", [](int s) -> int { return s % 2 == 0 ? 7 : KEINE; }, 300,
         [](int s) -> int { return s % 3; }},
        {"its goodbye every ten seconds", [](int s) -> int { return s % 10 == 0 ? ABSCHIED : KEINE; }, 300},
        {"its own club bound again without its secret every ten seconds",
         [](int s) -> int { return s % 10 == 0 ? BINDEN_OHNE_NACHWEIS : KEINE; }, 300},
        {"its own club bound again with its secret every ten seconds",
         [](int s) -> int { return s % 10 == 0 ? BINDEN : KEINE; }, 300},
        {"one new request at four minutes", [](int s) -> int { return s == 240 ? 99 : s % 10 == 0 ? LEBENSZEICHEN : KEINE; }, 540},
        {"65 different records in turn every three seconds", [](int s) -> int { return s % 3 == 0 ? s / 3 % 65 : KEINE; }, 492},
        {"a new player's record every three seconds", [](int s) -> int { return s % 3 == 0 ? s / 3 : KEINE; }, 900},
        {"something new every half minute",
         [](int s) -> int { return s % 30 == 0 ? 100 + s : s % 10 == 0 ? LEBENSZEICHEN : KEINE; }, 900},
        {"something new every half minute, a payment every ten minutes",
         [](int s) -> int { return s % 600 == 300 ? ZAHLUNG + s : s % 30 == 0 ? 100 + s : KEINE; }, -1},
        {"a swap between two other clubs every ten seconds, each new",
         [](int s) -> int { return s % 10 == 0 ? FREMDER_TAUSCH + 10 + s / 10 % 50 * 2 : KEINE; }, 300},
        {"another club's stadium every ten seconds, each new",
         [](int s) -> int { return s % 10 == 0 ? FREMDES_STADION + 5 + s / 10 % 100 : KEINE; }, 300},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TearDown();
        SetUp();
        Manager_Netz_Geheimnis_Setzen(CLIENT, geheimnis);
        for (int tag = 0; tag < 2; ++tag) {
            SCOPED_TRACE(tag == 0 ? "first day" : "next day");
            if (tag == 1) {
                frame(0, 600000);
                naechster_tag();
            }
            const int sekunden = f.sekunden;
            frame(0, 0); // the turn's first wait for it
            int s = 0;
            for (; s < 1200 && !abgenommen(); ++s) {
                if (const int a = f.anfrage(s); a != KEINE) anfrage(a, f.kopf(s));
                frame(1000, 1000);
            }
            EXPECT_EQ(s, sekunden < 0 ? 1200 : sekunden);
            EXPECT_EQ(abgenommen(), sekunden >= 0);
            EXPECT_EQ(Verbindung_Peer_Verein(1), CLIENT);
        }
    }
}

// A client's turn that the server ends, by the turn clock or by his silence, with a gap in
// his eleven (a starter injured and another banned for his yellow cards since his last
// turn): his club plays with a full eleven, the automatic line-up's, as at the end of a turn
// this copy's clock ends. The records his copy sends back for that turn afterwards (its
// players with the gap, its team record) come too late and are refused.
TEST_F(Warten_Test, AClubWhoseTurnTheServerEndsPlaysAFullElevenAndItsLateRecordsAreRefused)
{
    struct Fall {
        const char* was;
        int zugzeit;
        int (*anfrage)(int s); // the request of second s (KEINE none)
    };
    const Fall faelle[] = {
        {"the turn clock", 60000, [](int s) -> int { return s % 30 == 0 ? 100 + s : KEINE; }},
        {"his silence", 0, [](int s) -> int { return s % 10 == 0 ? LEBENSZEICHEN : KEINE; }},
    };
    const int verletzt = spieler(CLIENT, 3), gesperrt = spieler(CLIENT, 6);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TearDown();
        SetUp();
        zugzeit = f.zugzeit;
        // His eleven as his last turn left it: the first eleven of the squad start and the
        // next three sit on the bench, each on the slot of his place in the squad.
        for (int i = 0; i < KADER; ++i) {
            Spieler_Struktur& s = Spieler_Struktur_Array[spieler(CLIENT, i)];
            s.aufstellungsplatz = static_cast<int8_t>(i);
            s.status = (s.status & ~(SP_STATUS_STARTELF | SP_STATUS_BANK)) |
                       (i < AUFSTELLUNG_ELF ? SP_STATUS_STARTELF : i < 14 ? SP_STATUS_BANK : 0);
        }
        ASSERT_TRUE(Aufstellung_Elf_Steht(CLIENT));
        Spieler_Struktur_Array[verletzt].status = (Spieler_Struktur_Array[verletzt].status & ~SP_STATUS_STARTELF) | SP_STATUS_VERLETZT;
        Spieler_Struktur_Array[gesperrt].status = (Spieler_Struktur_Array[gesperrt].status & ~SP_STATUS_STARTELF) | 0x80;
        ASSERT_FALSE(Aufstellung_Elf_Steht(CLIENT));
        // What his copy holds of his club: the eleven with its gap, formation 1.
        std::vector<uint8_t> spieler_block(SPIELER_RUECK_GROESSE, 0);
        for (int i = 0; i < SPIELER_RUECK_PLAETZE; ++i) {
            const int32_t p = i < KADER ? spieler(CLIENT, i) : -1;
            std::memcpy(spieler_block.data() + 4 * i, &p, 4);
            if (p >= 0)
                std::memcpy(spieler_block.data() + 4 * SPIELER_RUECK_PLAETZE + i * sizeof(Spieler_Struktur),
                            &Spieler_Struktur_Array[p], sizeof(Spieler_Struktur));
        }
        Team_Own team_block = Team_Own_Array[CLIENT];
        team_block.aktive_formation = static_cast<uint8_t>((team_block.aktive_formation & 0x80) | 1);

        int s = 0;
        for (; s < 1200 && !abgenommen(); ++s) {
            if (const int a = f.anfrage(s); a != KEINE) anfrage(a);
            frame(1000, 1000);
        }
        ASSERT_TRUE(abgenommen());
        EXPECT_TRUE(Aufstellung_Elf_Steht(CLIENT)) << "a full eleven plays";
        EXPECT_FALSE(Spieler_Struktur_Array[verletzt].status & SP_STATUS_STARTELF);
        EXPECT_FALSE(Spieler_Struktur_Array[gesperrt].status & SP_STATUS_STARTELF);
        const auto status_vorher = [&] {
            std::vector<uint32_t> v;
            for (int i = 0; i < KADER; ++i) v.push_back(Spieler_Struktur_Array[spieler(CLIENT, i)].status);
            return v;
        }();
        const uint8_t formation_vorher = Team_Own_Array[CLIENT].aktive_formation;

        // His copy ends the turn now and sends back what it holds.
        std::vector<uint8_t> block, antwort;
        const Internet_Wert ws[] = {{.zeiger = spieler_block.data()}};
        ASSERT_TRUE(Internet_Client_Block_Bauen(Anfrage_Id(Anfrage::SPIELER_CLIENT_SEND), CLIENT,
                                                Anfrage_Zeile(Anfrage::SPIELER_CLIENT_SEND).typen, ws, 1, block));
        EXPECT_EQ(Internet_Server_Peer_Ausfuehren(1, CLIENT, block.data(), block.size(), antwort), Internet_Status::ABGELEHNT);
        const Internet_Wert wt[] = {{.zeiger = &team_block}, {.zahl = team_block.freie_tausche},
                                    {.zahl = team_block.tausch_countdown}};
        ASSERT_TRUE(Internet_Client_Block_Bauen(Anfrage_Id(Anfrage::TEAM_CLIENT_SEND), CLIENT,
                                                Anfrage_Zeile(Anfrage::TEAM_CLIENT_SEND).typen, wt, 3, block));
        EXPECT_EQ(Internet_Server_Peer_Ausfuehren(1, CLIENT, block.data(), block.size(), antwort), Internet_Status::ABGELEHNT);

        EXPECT_TRUE(Aufstellung_Elf_Steht(CLIENT)) << "the eleven still stands";
        std::vector<uint32_t> status_nachher;
        for (int i = 0; i < KADER; ++i) status_nachher.push_back(Spieler_Struktur_Array[spieler(CLIENT, i)].status);
        EXPECT_EQ(status_nachher, status_vorher);
        EXPECT_EQ(Team_Own_Array[CLIENT].aktive_formation, formation_vorher);
    }
}

// A client's camp hurt one of his starters (the server took the camp: the player keeps his
// starter's mark beside the injury, 0x50), and his copy then did nothing until the silence
// ended his turn. The injured player does not play: the automatic line-up builds the
// eleven, his manager is told, and the kick-off fields that eleven.
TEST_F(Warten_Test, AStarterACampHurtDoesNotPlayWhenTheSilenceEndsTheTurn)
{
    for (int i = 0; i < KADER; ++i) {
        Spieler_Struktur& s = Spieler_Struktur_Array[spieler(CLIENT, i)];
        s.aufstellungsplatz = static_cast<int8_t>(i);
        s.status = i < AUFSTELLUNG_ELF ? SP_STATUS_STARTELF : i < 14 ? SP_STATUS_BANK : 0;
    }
    const int verletzt = spieler(CLIENT, 2);
    Spieler_Struktur_Array[verletzt].status |= SP_STATUS_VERLETZT;
    Spieler_Struktur_Array[verletzt].verletzt_wochen = 3;
    ASSERT_EQ(Spieler_Struktur_Array[verletzt].status, 0x50u);
    const auto elf = [] {
        std::vector<int> r;
        for (int i = 0; i < KADER; ++i)
            if (Spieler_Struktur_Array[spieler(CLIENT, i)].status & SP_STATUS_STARTELF) r.push_back(spieler(CLIENT, i));
        return r;
    };
    for (int s = 0; s < 1200 && !abgenommen(); ++s) {
        if (s % 10 == 0) anfrage(LEBENSZEICHEN);
        frame(1000, 1000);
    }
    ASSERT_TRUE(abgenommen());
    const std::vector<int> gebaut = elf();
    EXPECT_EQ(gebaut.size(), 11u);
    EXPECT_EQ(std::count(gebaut.begin(), gebaut.end(), verletzt), 0);
    EXPECT_TRUE(std::any_of(meldungen.begin(), meldungen.end(),
                            [](const std::string& m) { return m.find("automatische Aufstellung") != std::string::npos; }));

    Spieltag_Spielfeld_Hook_Setzen(1);
    Spieltag_Run();
    ASSERT_EQ(Spieltag_Get_Slot(0)->zustand, SLOT_ANGEPFIFFEN);
    EXPECT_EQ(elf(), gebaut);
}

// A client that ended its turn takes its match within a second of the kick-off: one that
// has not a minute later never will, and the server plays its side without it. One that
// takes it in time plays it.
TEST_F(Warten_Test, AMatchTheClientDoesNotTakeWithinAMinuteIsPlayedWithoutIt)
{
    for (const bool geholt : {false, true}) {
        SCOPED_TRACE(geholt ? "taken" : "not taken");
        TearDown();
        SetUp();
        Spieltag_Spielfeld_Hook_Setzen(1);
        Spieltag_Server_Team_Bereit(CLIENT);
        Spieltag_Run();
        ASSERT_EQ(Spieltag_Get_Slot(0)->zustand, SLOT_ANGEPFIFFEN);
        ASSERT_EQ(Spieltag_Server_Wartet_Auf(CLIENT), SPIELTAG_WARTET_LADEN);
        frame(100, 0);
        EXPECT_EQ(warteliste(), (std::vector<int>{CLIENT}));
        for (int s = 0; s < 59; ++s) frame(1000, 1000);
        EXPECT_FALSE(abgenommen());
        if (geholt) Spieltag_Seite_Laden(spiel, 0);
        frame(1000, 1000);
        EXPECT_EQ(abgenommen(), !geholt);
        EXPECT_EQ(Spieltag_Get_Slot(0)->bereit[0], 2);
        EXPECT_TRUE(warteliste().empty());
    }
}

// The box over a frozen screen: drawn again in every frame it stays the same (the screen
// under it does not darken), and once nobody is waited for the screen is as it was.
TEST_F(Warten_Test, TheBoxStaysTheSameFrameByFrameAndLeavesTheScreenAsItWas)
{
    Rastport* vorher = Screen_Rastport;
    Rastport* schirm = Rastport_Erzeugen(800, 600, 16, 0, 0);
    ASSERT_NE(schirm, nullptr);
    Screen_Rastport = schirm;
    auto* pixel = static_cast<uint16_t*>(schirm->bitmap->pixels);
    for (int i = 0; i < 800 * 600; ++i) pixel[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
    const std::vector<uint16_t> leer(pixel, pixel + 800 * 600);
    auto bild = [&] { return std::vector<uint16_t>(pixel, pixel + 800 * 600); };

    frame(100, 0);
    Ablauf_Warten_Zeichnen();
    Ablauf_Warten_Frame_Ende();
    const std::vector<uint16_t> mit_box = bild();
    EXPECT_NE(mit_box, leer) << "the box is drawn";
    for (int i = 0; i < 5; ++i) {
        frame(100, 0);
        Ablauf_Warten_Zeichnen();
        Ablauf_Warten_Frame_Ende();
    }
    EXPECT_EQ(bild(), mit_box) << "five frames later the box is as it was";
    // The client ends its turn: nobody is waited for, the screen comes back.
    Spieltag_Server_Team_Bereit(CLIENT);
    frame(100, 0);
    Ablauf_Warten_Zeichnen();
    Ablauf_Warten_Frame_Ende();
    EXPECT_EQ(bild(), leer);

    Screen_Rastport = vorher;
    Rastport_Befreien(schirm);
}

} // namespace

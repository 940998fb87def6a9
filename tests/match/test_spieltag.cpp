// The match day on a small world: a day's fixtures from the table to the processing
// after them, start groups, breaks and the periods of matches with a record, the
// quick simulation's results over many matches, penalty shoot-outs, morale and
// suspensions over a run of match days, and the save block.
#include "net/netzmanager.h"
#include "net/netzmanager_test.h"
#include "season/spiele_welt.h"

#include "club/aufstellung.h"
#include "club/global.h"
#include "club/bank.h"
#include "club/manager.h"
#include "club/sitzung.h"
#include "club/stadion.h"
#include "club/teamdaten.h"
#include "club/teamspieler.h"
#include "platform/netzmodus.h"
#include "transport/verbindung.h"
#include "match/netzspiel.h"
#include "match/spielfeld.h"
#include "match/spieltag_test.h"
#include "menu/menue.h"
#include "platform/liste.h"
#include "platform/sortmisch.h"
#include "platform/sortmisch_test.h"
#include "season/news_test.h"
#include "season/wettbewerb_test.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& nachrichten()
{
    static std::vector<std::string> n;
    return n;
}

int ligastufe_43(int) { return 43; }

// This process is a server while it lives; afterwards one computer again, without peers.
struct Als_Server {
    Als_Server()
    {
        Verbindung_Peer_Vereine_Vergessen();
        Netzmanager_Anmelden();
        Netzwerk_Modus_Setzen(Netzmodus::Server);
    }
    ~Als_Server()
    {
        for (auto& p : Verbindung_Peer) p = {};
        Verbindung_Peer_Vereine_Vergessen();
        Netzmanager_Anmelden();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Internet_Sitzung = {};
    }
};

struct Spieltag_Test : Spiele_Welt {
    std::array<int, GLOBAL_MAX_ATTRIBUTE> schwellen{};

    void SetUp() override
    {
        Spiele_Welt::SetUp();
        // Every attribute needs points, so that nobody has one by chance.
        for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) {
            schwellen[static_cast<size_t>(a)] = Attribut_Definition[a].noetige_punkte;
            Attribut_Definition[a].noetige_punkte = 100;
        }
        nachrichten().clear();
        News_Neu_Hook_Setzen([](int, int, int, int, const void*, const char* t) { nachrichten().push_back(t); });
        Bank_Init();
        Spieltag_Spielfeld_Hook_Setzen(0);
        Spieltag_Init();
    }
    void TearDown() override
    {
        Spieltag_Beenden();
        Spieltag_Spielfeld_Hook_Setzen(0);
        Bank_DeInit();
        News_Neu_Hook_Setzen(nullptr);
        Wettbewerb_Tabellen_Hook_Setzen(nullptr);
        for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a)
            Attribut_Definition[a].noetige_punkte = schwellen[static_cast<size_t>(a)];
        Spiele_Welt::TearDown();
    }

    // Puts a fixture into the first free slot of the table; its handle.
    static int eintragen(int wettbewerb, int runde, int index, int heim, int gast, int leg = 0)
    {
        const int h = Spiele_Lock(wettbewerb, runde, leg, index);
        EXPECT_GT(h, 0);
        Spiele_Set_Teams(h, heim, gast);
        for (int i = 0; i < SPIELTAG_SLOTS; ++i) {
            Spieltag_Slot* s = Spieltag_Get_Slot(i);
            if (s->spiel != -1) continue;
            *s = Spieltag_Slot{};
            s->spiel = static_cast<int16_t>(h);
            return h;
        }
        ADD_FAILURE() << "table full";
        return h;
    }
    static int slot_von(int spiel)
    {
        for (int i = 0; i < SPIELTAG_SLOTS && Spieltag_Get_Slot(i)->spiel != -1; ++i)
            if (Spieltag_Get_Slot(i)->spiel == spiel) return i;
        return -1;
    }
    static Spieltag_Slot& slot(int spiel) { return *Spieltag_Get_Slot(slot_von(spiel)); }
    static Spiele_Datensatz& gespeichert(int spiel) { return *Spiele_Get_Spiel(spiel, 1); }
    // Ticks until nothing is open; the number of ticks.
    static int spielen(int max_ticks = 400)
    {
        int ticks = 0;
        while (Spieltag_Spiele_Offen() && ticks < max_ticks) {
            Spieltag_Run();
            ++ticks;
        }
        return ticks;
    }
    static void kader_zuruecksetzen()
    {
        for (int t = 1; t <= VEREINE; ++t)
            for (int i = 0; i < KADER; ++i)
                Spieler_Struktur_Array[spieler(t, i)].status = i < 11 ? SP_STATUS_STARTELF : i < 14 ? SP_STATUS_BANK : 0;
    }
};

// ---------------------------------------------------------------- a day of fixtures

TEST_F(Spieltag_Test, ADayOfFixturesEndsWithEverySlotProcessed)
{
    plan(LIGA, 1, 4, 6, 1);
    plan(POKAL, 0, 4, 2, 1);
    Wettbewerb_Tabellen_Hook h{};
    h.ligastufe_prozent = ligastufe_43;
    Wettbewerb_Tabellen_Hook_Setzen(&h);
    // Club 5 has seven players only: its match is called off.
    Team_Struktur_Array[5].spieleranzahl = 7;
    for (int i = 7; i < KADER; ++i) Team_Spielerlisten[5][i] = -1;

    const int a = eintragen(LIGA, 0, 0, 2, 3);
    const int b = eintragen(LIGA, 0, 1, 4, 1);
    const int frei = eintragen(POKAL, 0, 0, -1, 2);
    const int abgesagt = eintragen(POKAL, 0, 1, 3, 5);
    // The morning: every match gets its weather.
    Spieltag_Neuer_Tag();
    for (int s : {a, b, abgesagt}) {
        SCOPED_TRACE(s);
        EXPECT_GE(gespeichert(s).temperatur, -43);
        EXPECT_LE(gespeichert(s).temperatur, 50);
        EXPECT_LE(gespeichert(s).niederschlag, 100);
        EXPECT_EQ(slot(s).zustand, SLOT_WARTET);
    }
    EXPECT_EQ(Spieltag_Spielt_Heute(1), 1);
    EXPECT_EQ(Spieltag_Team_Hat_Offenes_Spiel(1), 1);
    EXPECT_EQ(Spieltag_Team_Spielbereit(1), 0);
    int seite = -1, spiel = -1, wettbewerb = -1;
    EXPECT_EQ(Spieltag_Get_Gegner(1, &seite, nullptr, &spiel, &wettbewerb), 4);
    EXPECT_EQ(seite, 0); // the league has no home right in this file
    EXPECT_EQ(spiel, b);
    EXPECT_EQ(wettbewerb, LIGA);

    ASSERT_EQ(Spieltag_Spiele_Starten(), 1);
    const int gruppe = slot(a).startgruppe;
    EXPECT_GE(gruppe, 1);
    for (int s : {a, b, frei, abgesagt}) {
        EXPECT_EQ(slot(s).startgruppe, gruppe);
        EXPECT_EQ(slot(s).bereit[0], 2);
        EXPECT_EQ(slot(s).bereit[1], 2);
    }
    EXPECT_EQ(Spieltag_Team_Spielbereit(1), 1);
    // Without match records every match is played whole at its kick-off, and finished
    // in the next tick.
    EXPECT_EQ(spielen(), 2);
    for (int s : {a, b, frei, abgesagt}) EXPECT_EQ(slot(s).zustand, SLOT_FERTIG) << s;
    for (int s : {a, b}) {
        EXPECT_GE(gespeichert(s).heimtore, 0);
        EXPECT_GE(gespeichert(s).gasttore, 0);
        EXPECT_EQ(gespeichert(s).minute, 89);
    }
    // The free draw never kicked off.
    EXPECT_EQ(gespeichert(frei).heimtore, -1);
    // Called off: lost 0:2 on the pitch of nobody, and a fine of a whole 10,000.
    EXPECT_EQ(gespeichert(abgesagt).heimtore, 2);
    EXPECT_EQ(gespeichert(abgesagt).gasttore, 0);
    EXPECT_EQ(gespeichert(abgesagt).status, SPIELE_STATUS_ABBRUCH);
    EXPECT_EQ(gespeichert(abgesagt).zuschauer, 0);
    const std::string betrag = Bank_Geld_Zu_Text(80000.0f, 5, -1);
    std::vector<std::string> absagen;
    for (const std::string& t : nachrichten())
        if (t.find("zu wenig Spieler eingesetzt") != std::string::npos) absagen.push_back(t);
    ASSERT_EQ(absagen.size(), 1u);
    EXPECT_NE(absagen[0].find(betrag), std::string::npos) << absagen[0];
    // Each competition moved on once: its next date plays the next matchday.
    EXPECT_EQ(Wettbewerb_Rec(LIGA)->spieltag, 1);
    EXPECT_EQ(Wettbewerb_Rec(POKAL)->spieltag, 1);
    EXPECT_EQ(Spieltag_Team_Hat_Offenes_Spiel(1), 0);

    // The next day drops the processed slots and unlocks their matches.
    Spieltag_Neuer_Tag();
    EXPECT_EQ(Spieltag_Get_Slot(0)->spiel, -1);
    EXPECT_EQ(Spiele_Get_Spiel(a, 0), nullptr);
    EXPECT_EQ(Spieltag_Spielt_Heute(1), 0);
}

TEST_F(Spieltag_Test, ANewDayKeepsTheOpenSlotsInTheirOrder)
{
    plan(LIGA, 1, 4, 6, 1);
    std::vector<int> h;
    for (int i = 0; i < 5; ++i) h.push_back(eintragen(LIGA, i / 2, i % 2, 2 + i % 3, 1 + i % 3));
    const uint8_t zustand[5] = {SLOT_FERTIG, SLOT_LAEUFT, SLOT_LAEUFT, SLOT_FERTIG, SLOT_LAEUFT};
    for (int i = 0; i < 5; ++i) Spieltag_Get_Slot(i)->zustand = zustand[i];
    // A free slot in the middle: the table is walked past it all the same.
    Spieltag_Get_Slot(2)->spiel = -1;
    Spiele_Unlock(h[2]);
    Spieltag_Neuer_Tag();
    EXPECT_EQ(Spieltag_Get_Slot(0)->spiel, h[1]);
    EXPECT_EQ(Spieltag_Get_Slot(1)->spiel, h[4]);
    EXPECT_EQ(Spieltag_Get_Slot(1)->zustand, SLOT_LAEUFT);
    EXPECT_EQ(Spieltag_Get_Slot(2)->spiel, -1);
    EXPECT_EQ(Spiele_Get_Spiel(h[0], 0), nullptr);
    EXPECT_EQ(Spiele_Get_Spiel(h[3], 0), nullptr);
}

TEST_F(Spieltag_Test, AStartGroupKicksOffTogether)
{
    plan(LIGA, 1, 4, 6, 1);
    const int a = eintragen(LIGA, 0, 0, 2, 3);
    const int b = eintragen(LIGA, 0, 1, 4, 1);
    for (int s : {a, b}) {
        Spiele_Ereignis_Speicher_Anlegen(s);
        slot(s).startgruppe = 1;
        slot(s).bereit[0] = 2;
    }
    slot(a).bereit[1] = 2;
    // b's away side is not ready: a waits for it.
    Spieltag_Run();
    EXPECT_EQ(slot(a).zustand, SLOT_WARTET);
    EXPECT_EQ(slot(b).zustand, SLOT_WARTET);
    EXPECT_EQ(slot(b).startgruppe, 1); // no second start pulls it into another group
    slot(b).bereit[1] = 1;
    Spieltag_Run();
    EXPECT_EQ(slot(a).zustand, SLOT_BEENDET);
    EXPECT_EQ(slot(b).zustand, SLOT_BEENDET);
    // Group numbers: with groups 2 and 1 in use, the next start takes 3.
    slot(a).startgruppe = 2;
    const int c = eintragen(LIGA, 1, 0, 3, 2);
    ASSERT_EQ(Spieltag_Spiele_Starten(), 1);
    EXPECT_EQ(slot(c).startgruppe, 3);
}

// On a server, club 4 is a client's: its connection bound it and holds its secret. The
// client's first match kicks off, and the client is gone before the final whistle (its
// program killed): the club waits for its manager. Another connection that shows no
// secret cannot take it, nor rename its manager.
TEST_F(Spieltag_Test, AClubWhoseMatchKickedOffWithItsManagerStaysHisWhenHeIsLostDuringIt)
{
    const Als_Server server;
    Internet_Sitzung.server_team = -1;
    Manager_Neuer_Mitspieler(4, "Chef", 0);
    Team_Struktur_Array[4].flags |= TEAM_FLAG_NETZ_USER;
    Team_Fix_Array[4].liga = LIGA;
    Verbindung_Peer[1].in_use = 1;
    Internet_Sitzung.anfragender_peer = 1;
    uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES] = {};
    ASSERT_EQ(Team_Internet_Server_Set_User_Active(1, 4, "Chef", 0, geheimnis), 1);

    plan(LIGA, 1, 4, 6, 1);
    const int spiel = eintragen(LIGA, 0, 0, 4, 1);
    Spiele_Ereignis_Speicher_Anlegen(spiel);
    slot(spiel).startgruppe = 1;
    slot(spiel).bereit[0] = 1; // the client ended its turn
    slot(spiel).bereit[1] = 2;
    Spieltag_Run();
    ASSERT_NE(slot(spiel).zustand, SLOT_WARTET) << "kicked off";
    ASSERT_NE(slot(spiel).zustand, SLOT_FERTIG);

    // The client is lost during the match.
    Verbindung_Peer[1] = {};
    Team_Struktur_Array[4].flags &= ~TEAM_FLAG_NETZ_AKTIV;
    Team_Internet_Server_Verein_Verlassen(4);
    uint8_t danach[MANAGER_GEHEIMNIS_BYTES];
    Manager_Netz_Geheimnis(4, danach);
    EXPECT_EQ(std::memcmp(danach, geheimnis, sizeof danach), 0) << "the club keeps its manager's secret";

    Verbindung_Peer[3].in_use = 1;
    Internet_Sitzung.anfragender_peer = 3;
    uint8_t ohne[MANAGER_GEHEIMNIS_BYTES] = {};
    EXPECT_EQ(Team_Internet_Server_Set_User_Active(3, 4, "Fremder", 0, ohne), 0);
    EXPECT_EQ(Verbindung_Peer_Verein(3), -1);
    EXPECT_STREQ(Team_String(TEAM_MANAGER_NAME, 4, nullptr, READ), "Chef");
}

// On a server, club 4 is a client's, in a start group with another match. Its side is not
// announced: the group waits for it. The server takes its turn: its side is ready at once
// and stays so when the client announces itself after all, the client gets no match of
// today (no slot, no record), the server plays the club's side of a shown match without
// waiting for the client's minutes, and the day's matches are played. The next day the
// club is the client's again.
TEST_F(Spieltag_Test, AClientsClubWhoseTurnTheServerTookPlaysTodayWithoutItsClient)
{
    const Als_Server server;
    Internet_Sitzung.server_team = 1;
    Manager_Neuer_Mitspieler(4, "Gast", 0);
    Team_Struktur_Array[4].flags |= TEAM_FLAG_NETZ_USER | TEAM_FLAG_NETZ_AKTIV;
    Verbindung_Peer[1].in_use = 1;
    Verbindung_Peer_Verein_Setzen(1, 4);
    plan(LIGA, 1, 4, 6, 1);
    const int spiel = eintragen(LIGA, 0, 0, 4, 1);
    const int andere = eintragen(LIGA, 0, 1, 2, 3);
    EXPECT_EQ(Spieltag_Server_Wartet_Auf(4), SPIELTAG_WARTET_NICHT) << "nothing started yet";
    ASSERT_EQ(Spieltag_Spiele_Starten(), 1);
    EXPECT_EQ(slot(spiel).bereit[0], 0);
    EXPECT_EQ(slot(spiel).bereit[1], 2);
    EXPECT_EQ(Spieltag_Server_Wartet_Auf(4), SPIELTAG_WARTET_ZUG);
    EXPECT_EQ(Spieltag_Server_Wartet_Auf(1), SPIELTAG_WARTET_NICHT);
    Spieltag_Run();
    EXPECT_EQ(slot(spiel).zustand, SLOT_WARTET);
    EXPECT_EQ(slot(andere).zustand, SLOT_WARTET) << "the group waits for the client";
    // A shown match of the club waits for the client's minutes.
    auto d = std::make_unique<Spielfeld_Daten>();
    d->team[0] = 4;
    d->team[1] = 1;
    d->minute = 10;
    Spielfeld_Netz_Warte_Bits(d.get());
    EXPECT_EQ(d->warte_bits & 3, 2) << "the server waits for the client's minutes";

    Spieltag_Server_Zug_Abnehmen(4);
    EXPECT_EQ(Spieltag_Server_Zug_Abgenommen(4), 1);
    EXPECT_EQ(slot(spiel).bereit[0], 2);
    EXPECT_EQ(Spieltag_Server_Wartet_Auf(4), SPIELTAG_WARTET_NICHT);
    Internet_Sitzung.aktuelles_team = 4;
    Spieltag_Server_Team_Bereit(4);
    EXPECT_EQ(slot(spiel).bereit[0], 2) << "a late end of the turn changes nothing";
    Spieltag_Slot geschickt{};
    int wettbewerb = 99, runde = 0, gruppe = 0, index = 0;
    Spieltag_Server_Spieltag_Senden(&geschickt, &wettbewerb, &runde, &gruppe, &index, 4);
    EXPECT_EQ(wettbewerb, -1) << "no match of today for the client";
    std::vector<uint8_t> satz(SPIELFELD_NETZ_SATZ);
    EXPECT_EQ(Spielfeld_Netz_Server_Spielfeld_Senden(satz.data(), nullptr, nullptr, nullptr, nullptr),
              SPIELFELD_NETZ_SPIEL_VORBEI);
    Internet_Sitzung.aktuelles_team = -1;

    // Now the server reports the club's minutes itself.
    d->warte_bits = 0;
    Spielfeld_Netz_Warte_Bits(d.get());
    EXPECT_EQ(d->warte_bits & 3, 3) << "the server does not wait for the client's minutes";

    EXPECT_LT(spielen(), 400);
    EXPECT_EQ(slot(spiel).zustand, SLOT_FERTIG);
    EXPECT_EQ(slot(andere).zustand, SLOT_FERTIG);
    EXPECT_GE(gespeichert(spiel).heimtore, 0);

    Spieltag_Neuer_Tag();
    EXPECT_EQ(Spieltag_Server_Zug_Abgenommen(4), 0);
    d->warte_bits = 0;
    d->netz_minute[0] = 0;
    Spielfeld_Netz_Warte_Bits(d.get());
    EXPECT_EQ(d->warte_bits & 1, 0) << "the next day the server waits for the client's minutes again";
}

// ---------------------------------------------------------------- matches with a record

TEST_F(Spieltag_Test, AMatchWithARecordRunsItsPeriodsMinuteByMinute)
{
    Spieltag_Spielfeld_Hook_Setzen(1);
    plan(LIGA, 1, 4, 6, 1);
    const int a = eintragen(LIGA, 0, 0, 2, 3);
    const int b = eintragen(LIGA, 0, 1, 4, 5);
    Spieltag_Neuer_Tag();
    Spieltag_Spiele_Starten();
    Spieltag_Run();
    ASSERT_NE(Spielfeld_Suchen(a), nullptr);
    EXPECT_EQ(Spielfeld_Suchen(a)->voll, 0);
    EXPECT_EQ(slot(a).zustand, SLOT_ANGEPFIFFEN);
    Spieltag_Run();
    EXPECT_EQ(slot(a).zustand, SLOT_LAEUFT);
    // One minute a tick: the break after 45, both matches of the group wait for it.
    int ticks = 0;
    while (slot(a).zustand == SLOT_LAEUFT && ticks < 100) {
        EXPECT_EQ(Spieltag_Run(), 1);
        ++ticks;
    }
    EXPECT_EQ(ticks, 45);
    EXPECT_EQ(slot(a).zustand, SLOT_PAUSE);
    EXPECT_EQ(slot(b).zustand, SLOT_PAUSE);
    EXPECT_EQ(gespeichert(a).minute, 45);
    Spieltag_Run();
    EXPECT_EQ(slot(a).zustand, SLOT_LAEUFT);
    EXPECT_EQ(slot(a).periode, 1);
    ticks = 0;
    while (slot(a).zustand == SLOT_LAEUFT && ticks < 100) {
        Spieltag_Run();
        ++ticks;
    }
    EXPECT_EQ(ticks, 45);
    EXPECT_EQ(slot(a).zustand, SLOT_BEENDET);
    EXPECT_EQ(gespeichert(a).minute, 90);
    EXPECT_EQ(spielen(), 1);
    EXPECT_EQ(slot(a).zustand, SLOT_FERTIG);
    // The competition's records go with its processing.
    EXPECT_EQ(Spielfeld_Suchen(a), nullptr);
    EXPECT_EQ(Spielfeld_Suchen(b), nullptr);
}

// Club 1 has a manager: on a day his club plays in the league, each of the league's matches
// gets the full engine, the matches of other clubs too.
TEST_F(Spieltag_Test, ALeagueDayAManagersClubPlaysRunsEveryMatchInFull)
{
    Spieltag_Spielfeld_Hook_Setzen(1);
    plan(LIGA, 1, 4, 6, 1);
    // The league's pairings: its four clubs in their slots, every one of them plays each day.
    Wettbewerb_Struktur* liga = Wettbewerb_Rec(LIGA);
    liga->anzahl_teams = 4;
    for (int i = 0; i < 4; ++i) liga->slot_teams[i] = static_cast<int16_t>(i + 1);
    const int a = eintragen(LIGA, 0, 0, 2, 3);
    const int b = eintragen(LIGA, 0, 1, 1, 4);
    Spieltag_Neuer_Tag();
    Spieltag_Spiele_Starten();
    Spieltag_Run();
    ASSERT_NE(Spielfeld_Suchen(a), nullptr);
    EXPECT_EQ(Spielfeld_Suchen(a)->voll, 1);
    ASSERT_NE(Spielfeld_Suchen(b), nullptr);
    EXPECT_EQ(Spielfeld_Suchen(b)->voll, 1);
}

TEST_F(Spieltag_Test, ABreakWhoseRecordIsGoneIsFinishedAllTheSame)
{
    Spieltag_Spielfeld_Hook_Setzen(1);
    plan(POKAL, 0, 4, 2, 1);
    const int a = eintragen(POKAL, 0, 0, 2, 3);
    Spieltag_Neuer_Tag();
    Spieltag_Spiele_Starten();
    for (int i = 0; i < 60 && slot(a).zustand != SLOT_PAUSE; ++i) Spieltag_Run();
    ASSERT_EQ(slot(a).zustand, SLOT_PAUSE);
    Spielfeld_Wettbewerb_Entfernen(POKAL);
    ASSERT_EQ(Spielfeld_Suchen(a), nullptr);
    EXPECT_LE(spielen(10), 3);
    EXPECT_EQ(slot(a).zustand, SLOT_FERTIG);
}

// ---------------------------------------------------------------- quick simulation

struct Bilanz {
    int heim = 0, remis = 0, gast = 0, tore = 0;
};

// n matches of club 2 at home to club 3 with the given strengths.
Bilanz schnell_spielen(int n, int staerke_heim, int staerke_gast)
{
    Spiele_Welt::plan(LIGA, 1, 4, 6, 1);
    const int h = Spiele_Lock(LIGA, 0, 0, 0);
    Spiele_Set_Teams(h, 2, 3);
    Spieltag_Slot* s = Spieltag_Get_Slot(0);
    *s = Spieltag_Slot{};
    s->spiel = static_cast<int16_t>(h);
    Bilanz b;
    for (int k = 0; k < n; ++k) {
        // The random table repeats every 6000 draws: the matches start all over it, so
        // that they are not one short cycle of the same few matches.
        SortMisch_Set_Index(k * 3571 % SORTMISCH_ANZAHL, 0);
        Spieltag_Test::kader_zuruecksetzen();
        Spiele_Datensatz& m = *Spiele_Get_Spiel(h, 1);
        m.erstes_ereignis = 0;
        Spiele_Ereignisse_Reset();
        Spiele_Ereignis_Speicher_Anlegen(h);
        Spiele_Set_Anpfiff(h);
        Spieltag_Schnell w{};
        w.staerke[0] = staerke_heim;
        w.staerke[1] = staerke_gast;
        w.anzahl[0] = Teamspieler_Ins_Array(2, w.spieler[0], 20, 16);
        w.anzahl[1] = Teamspieler_Ins_Array(3, w.spieler[1], 20, 16);
        s->zustand = SLOT_LAEUFT;
        s->periode = 0;
        for (int minute = 0; minute < 90; ++minute) {
            if (minute == 46) s->periode = 1;
            Spiele_Set_Minute(h, minute);
            Spieltag_Schnellsimulation(0, &w);
        }
        const int th = m.heimtore, tg = m.gasttore;
        b.tore += th + tg;
        if (th > tg) ++b.heim;
        else if (th < tg) ++b.gast;
        else ++b.remis;
    }
    Spiele_Loesche_Wettbewerb_Ereignis(-1);
    return b;
}

TEST_F(Spieltag_Test, QuickSimulationResultsOverTenThousandMatches)
{
    constexpr int N = 10000;
    const Bilanz gleich = schnell_spielen(N, 60, 60);
    const Bilanz stark = schnell_spielen(N, 90, 40);
    const Bilanz schwach = schnell_spielen(N, 40, 90);
    const auto anteil = [](int x) { return 100.0 * x / N; };
    for (const Bilanz* b : {&gleich, &stark, &schwach}) {
        // Goals per match like a real league's, and every kind of result.
        const double tore = static_cast<double>(b->tore) / N;
        EXPECT_GT(tore, 1.8);
        EXPECT_LT(tore, 3.8);
        EXPECT_GT(anteil(b->remis), 12.0);
        EXPECT_LT(anteil(b->remis), 40.0);
    }
    // Equal sides: the home side wins more often.
    EXPECT_GT(anteil(gleich.heim), anteil(gleich.gast) + 5.0);
    EXPECT_GT(anteil(gleich.gast), 15.0);
    // The stronger side wins more, at home and away, and most of all at home.
    EXPECT_GT(anteil(stark.heim), anteil(gleich.heim) + 5.0);
    EXPECT_GT(anteil(schwach.gast), anteil(gleich.gast) + 5.0);
    EXPECT_GT(anteil(schwach.gast), anteil(schwach.heim));
    EXPECT_GT(anteil(stark.heim), anteil(schwach.gast));
    RecordProperty("gleich", std::to_string(gleich.heim) + "/" + std::to_string(gleich.remis) + "/" +
                                 std::to_string(gleich.gast) + " Tore " + std::to_string(gleich.tore));
    RecordProperty("stark", std::to_string(stark.heim) + "/" + std::to_string(stark.remis) + "/" +
                                std::to_string(stark.gast) + " Tore " + std::to_string(stark.tore));
    RecordProperty("schwach", std::to_string(schwach.heim) + "/" + std::to_string(schwach.remis) + "/" +
                                  std::to_string(schwach.gast) + " Tore " + std::to_string(schwach.tore));
}

// A club's strength at kick-off is its starting eleven's, on the scale of an eleven: two
// clubs with the same eleven are equally strong whatever sits on their benches.
TEST_F(Spieltag_Test, TheKickOffStrengthIsTheStartingElevens)
{
    kader_zuruecksetzen();
    for (int i = 0; i < KADER; ++i) {
        Spieler_Struktur_Array[spieler(2, i)].staerke = static_cast<int16_t>((i < 11 ? 8 : 12) * 1000);
        Spieler_Struktur_Array[spieler(3, i)].staerke = static_cast<int16_t>((i < 11 ? 8 : 0) * 1000);
    }
    const int reich = Spieltag_Schnell_Staerke(2), arm = Spieltag_Schnell_Staerke(3);
    EXPECT_GT(arm, 0);
    EXPECT_EQ(reich, arm);
}

// A manager's club kicks off with the eleven its slots give when that eleven stands; else
// (all starters on one slot, a starter injured or banned with his mark kept) with the
// automatic line-up's, and its manager is told. Never more than eleven, nor fewer while
// eleven are available, and nobody unavailable.
TEST_F(Spieltag_Test, AManagersClubKicksOffWithElevenAvailableStarters)
{
    struct Fall {
        const char* was;
        int starter;       // starters marked before the kick-off, the first by slot
        bool ein_platz;    // ... all on slot 0
        uint32_t ausfall;  // the bits of starter 3, who keeps his mark
        bool gebaut;       // the automatic line-up replaces the slots' eleven
    };
    const Fall faelle[] = {
        {"the slots' eleven", 11, false, 0, false},
        {"fourteen starters on slots of their own", 14, false, 0, false},
        {"fourteen starters on one slot", 14, true, 0, true},
        {"a starter injured in a camp", 11, false, SP_STATUS_VERLETZT, true},
        {"a starter banned", 11, false, SPIELE_MARKE_GESPERRT_ANDERS, true},
    };
    static std::vector<std::pair<int, std::string>> news;
    News_Neu_Hook_Setzen([](int, int an, int, int, const void*, const char* t) { news.emplace_back(an, t); });
    constexpr int CLUB = 4;
    Manager_Neuer_Mitspieler(CLUB, "Chef", 0);
    plan(LIGA, 1, 4, 6, 1);
    const int spiel = eintragen(LIGA, 0, 0, CLUB, 2);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        news.clear();
        for (int i = 0; i < KADER; ++i) {
            Spieler_Struktur& s = Spieler_Struktur_Array[spieler(CLUB, i)];
            s.aufstellungsplatz = static_cast<int8_t>(f.ein_platz && i < f.starter ? 0 : i);
            s.status = i < f.starter ? SP_STATUS_STARTELF : i < 17 ? SP_STATUS_BANK : 0;
            if (i == 3) s.status |= f.ausfall;
        }
        Spieltag_Spiel_Vorbereiten(slot_von(spiel));
        std::set<int> plaetze;
        bool slots_elf = true;
        for (int i = 0; i < KADER; ++i) {
            const Spieler_Struktur& s = Spieler_Struktur_Array[spieler(CLUB, i)];
            if (!(s.status & SP_STATUS_STARTELF)) continue;
            EXPECT_EQ(s.status & SP_STATUS_NICHT_VERFUEGBAR, 0u) << i;
            plaetze.insert(s.aufstellungsplatz);
            slots_elf = slots_elf && i < 11;
        }
        EXPECT_EQ(plaetze.size(), 11u) << "eleven starters, each on a slot of his own";
        EXPECT_EQ(*plaetze.rbegin(), 10);
        EXPECT_EQ(slots_elf, !f.gebaut);
        const bool gesagt = std::any_of(news.begin(), news.end(), [](const auto& n) {
            return n.first == CLUB && n.second.find("automatische Aufstellung") != std::string::npos;
        });
        EXPECT_EQ(gesagt, f.gebaut);
    }
    News_Neu_Hook_Setzen(nullptr);
}

// ---------------------------------------------------------------- penalty shoot-out

struct Elfmeter_Test : Spieltag_Test {
    int spiel = 0;
    // A cup tie level at its break, with a match record (full engine or not).
    void aufbauen(int voll)
    {
        Spieltag_Spielfeld_Hook_Setzen(1);
        plan(POKAL, 0, 4, 2, 1);
        spiel = eintragen(POKAL, 0, 0, 2, 3);
        Spiele_Ereignis_Speicher_Anlegen(spiel);
        Spiele_Set_Anpfiff(spiel);
        ASSERT_EQ(Spielfeld_Erzeugen(spiel, 0, 0, 0, -1, voll), 1);
        Spielfeld_Daten* d = Spielfeld_Suchen(spiel);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->voll, voll);
        for (int e = 0; e < 34; ++e) d->spieler[e].status = e % 17 < 11 ? SF_STATUS_FELD : SF_STATUS_BANK;
        slot(spiel).zustand = SLOT_PAUSE;
        slot(spiel).periode = 1;
        gespeichert(spiel).minute = 90;
        d->minute = 90;
    }
    const Spieltag_Elfmeter& k() const { return *Spieltag_Elfmeter_Suchen(spiel); }
    int tore(int seite) { return seite == 0 ? gespeichert(spiel).heimtore : gespeichert(spiel).gasttore; }
};

TEST_F(Elfmeter_Test, KicksOnThePitchAreDecidedAsSoonAsOneSideCannotDrawLevel)
{
    // Each case: the kicks in order (first side, second side, ...), 1 a goal, and the
    // kick after which the shoot-out is decided.
    struct Fall {
        std::vector<int> schuesse;
        int entschieden;
    };
    const Fall faelle[] = {
        {{1, 0, 1, 0, 1, 0}, 6},                             // 3:0 after the second side's third miss
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 12},          // five each, then the second side misses
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}, 12},          // five each, then the first side misses
        {{0, 1, 0, 1, 0, 1, 0}, 6},                          // 0:3 is over after six kicks
        {{1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1}, 16}, // level after seven rounds
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.entschieden);
        aufbauen(1);
        Spieltag_Naechste_Periode(spiel);
        ASSERT_EQ(slot(spiel).zustand, SLOT_ELFMETER);
        EXPECT_TRUE(gespeichert(spiel).status & SPIELE_STATUS_ELFMETER);
        EXPECT_EQ(slot(spiel).periode, 2);
        EXPECT_EQ(k().anzahl[0], 11);
        EXPECT_EQ(k().anzahl[1], 11);
        const int erste = k().erste_seite;
        int n = 0;
        for (int tor : f.schuesse) {
            ++n;
            const int seite = k().seite;
            EXPECT_EQ(seite, (n - 1) % 2 == 0 ? erste : 1 - erste);
            if (tor) Spiele_Ereignis_Eintragen(spiel, SPIEL_EREIGNIS_TOR | (seite == 0 ? 1 : 0), 120, 7, 32767);
            const int ergebnis = Spieltag_Elferschiessen_Schritt(spiel);
            if (n < f.entschieden) { ASSERT_EQ(ergebnis, 0) << "kick " << n; }
            if (n == f.entschieden) {
                EXPECT_EQ(ergebnis, 1);
                EXPECT_EQ(k().runden, 0);
                break;
            }
        }
        EXPECT_EQ(n, f.entschieden);
        EXPECT_NE(tore(0), tore(1));
        Spieltag_Beenden();
        Spieltag_Init();
        Spiele_Init();
    }
}

// On the pitch each kick is set up for the side's next kicker at the goal on x = 0, and
// the match day waits until the kick is over before it counts it and sets up the next.
TEST_F(Elfmeter_Test, AKickOnThePitchHoldsTheMatchDayUntilItIsOver)
{
    aufbauen(1);
    Spieltag_Naechste_Periode(spiel);
    ASSERT_EQ(slot(spiel).zustand, SLOT_ELFMETER);
    Spielfeld_Daten* d = Spielfeld_Suchen(spiel);
    for (int kick = 0; kick < 2; ++kick) {
        SCOPED_TRACE(kick);
        const int s = k().seite;
        const int nummer = k().schuetzen[s][k().naechster[s]];
        EXPECT_EQ(d->phase, PHASE_ELFERSCHIESSEN);
        EXPECT_EQ(d->elfmeterschiessen, 1);
        EXPECT_EQ(d->seiten_getauscht, 1 - s);
        EXPECT_EQ(d->tor_x[s], 0);
        EXPECT_EQ(d->ballholer[0], nummer);
        for (int i = 0; i < 5; ++i) Spieltag_Run();
        EXPECT_EQ(k().seite, s);
        ASSERT_GE(d->ballhalter, 0);
        EXPECT_EQ(d->spieler[d->ballhalter].spieler, nummer);
        // He is on his way to the kick, or already on the ball.
        const int aufgabe = d->objekt[d->ballhalter].aktion;
        EXPECT_TRUE(aufgabe == 19 || aufgabe == 20 || aufgabe == 1) << aufgabe;
        // The kick is over (the frame step's countdown ran out): the next side kicks.
        d->elfmeterschiessen = 2;
        Spieltag_Run();
        EXPECT_EQ(k().seite, 1 - s);
        EXPECT_EQ(slot(spiel).zustand, SLOT_ELFMETER);
    }
}

TEST_F(Elfmeter_Test, ElevenKickersTakeTurnsAndTheFirstKicksAgainInTheTwelfthRound)
{
    aufbauen(1);
    Spieltag_Naechste_Periode(spiel);
    const int f = k().erste_seite;
    const int erster = k().schuetzen[f][0];
    std::vector<int> schuetzen;
    for (int runde = 0; runde < 12; ++runde)
        for (int i = 0; i < 2; ++i) {
            const int seite = k().seite;
            if (seite == f) schuetzen.push_back(k().schuetzen[seite][k().naechster[seite]]);
            Spiele_Ereignis_Eintragen(spiel, SPIEL_EREIGNIS_TOR | (seite == 0 ? 1 : 0), 120, 7, 32767);
            ASSERT_EQ(Spieltag_Elferschiessen_Schritt(spiel), 0);
        }
    ASSERT_EQ(schuetzen.size(), 12u);
    EXPECT_EQ(schuetzen[11], erster);
    EXPECT_EQ(std::set<int>(schuetzen.begin(), schuetzen.begin() + 11).size(), 11u);
    EXPECT_EQ(k().runden, 1);
    EXPECT_EQ(k().runden_merker, 1);
}

TEST_F(Elfmeter_Test, DrawnKicksTakeOneTickEachUntilOneSideIsAhead)
{
    for (int wiederholung = 0; wiederholung < 12; ++wiederholung) {
        SCOPED_TRACE(wiederholung);
        aufbauen(0);
        Spieltag_Naechste_Periode(spiel);
        ASSERT_EQ(slot(spiel).zustand, SLOT_ELFMETER);
        const std::array<int, 11> heim_schuetzen = [&] {
            std::array<int, 11> a{};
            std::copy(k().schuetzen[0], k().schuetzen[0] + 11, a.begin());
            return a;
        }();
        int ticks = 0;
        std::array<int, 2> geschossen{};
        while (slot(spiel).zustand == SLOT_ELFMETER && ticks < 200) {
            ++geschossen[static_cast<size_t>(k().seite)];
            Spieltag_Run();
            ++ticks;
        }
        ASSERT_EQ(slot(spiel).zustand, SLOT_BEENDET);
        // At least three kicks each; the sides kick in turn.
        EXPECT_GE(ticks, 6);
        EXPECT_LE(std::abs(geschossen[0] - geschossen[1]), 1);
        EXPECT_NE(tore(0), tore(1));
        // Every goal is a kicker's of its side.
        Spiel_Ereignis e{};
        for (int ok = Spiele_Erstes_Ereignis(spiel, &e); ok; ok = Spiele_Naechstes_Ereignis(&e))
            if ((e.art & SPIEL_EREIGNIS_TOR) && (e.art & SPIEL_EREIGNIS_HEIM)) {
                EXPECT_NE(std::find(heim_schuetzen.begin(), heim_schuetzen.end(), e.spieler), heim_schuetzen.end());
            }
        EXPECT_EQ(spielen(5), 1);
        Spieltag_Beenden();
        Spieltag_Init();
        Spiele_Init();
    }
}

TEST_F(Elfmeter_Test, WithoutAShootOutRecordTheKicksAreDrawnAtOnce)
{
    aufbauen(0);
    // Find the table's shoot-out list through a first shoot-out and take it out of the
    // registry, so that the next one cannot get a record.
    Spieltag_Elferschiessen_Start(slot_von(spiel));
    int eintrag = -1;
    for (int i = 0; i < LISTEN_ANZAHL; ++i) {
        Liste_Element* kopf = Listen_Verwaltung[i];
        if (kopf && kopf->next && kopf->next->key == spiel &&
            kopf->next->total_size == LISTE_KNOTEN_GROESSE + static_cast<int>(sizeof(Spieltag_Elfmeter)))
            eintrag = i;
    }
    ASSERT_GE(eintrag, 0);
    Liste_Element* kopf = Listen_Verwaltung[eintrag];
    Listen_Verwaltung[eintrag] = nullptr;

    plan(FINALE, 0, 2, 1, 1);
    const int b = eintragen(FINALE, 0, 0, 4, 1);
    Spiele_Ereignis_Speicher_Anlegen(b);
    Spiele_Set_Anpfiff(b);
    ASSERT_EQ(Spielfeld_Erzeugen(b, 0, 0, 0, -1, 0), 1);
    slot(b).zustand = SLOT_PAUSE;
    slot(b).periode = 1;
    protokoll().clear();
    Spieltag_Naechste_Periode(b);
    Listen_Verwaltung[eintrag] = kopf;
    EXPECT_EQ(protokoll_mit("kein Elferschiessen m"), 1);
    // Decided in the same step: the slot has ended and the tie has a winner.
    EXPECT_EQ(slot(b).zustand, SLOT_BEENDET);
    EXPECT_NE(gespeichert(b).heimtore, gespeichert(b).gasttore);
    EXPECT_TRUE(gespeichert(b).status & SPIELE_STATUS_ELFMETER);
    EXPECT_EQ(Spieltag_Elfmeter_Suchen(b), nullptr);
}

TEST_F(Elfmeter_Test, ASideWithoutKickersMissesEveryKick)
{
    aufbauen(0);
    Spielfeld_Daten* d = Spielfeld_Suchen(spiel);
    for (int e = 0; e < 17; ++e) d->spieler[e].status = SF_STATUS_BANK;
    Spieltag_Naechste_Periode(spiel);
    ASSERT_EQ(k().anzahl[0], 0);
    int ticks = 0;
    while (slot(spiel).zustand == SLOT_ELFMETER && ticks < 50) {
        Spieltag_Run();
        ++ticks;
    }
    ASSERT_EQ(slot(spiel).zustand, SLOT_BEENDET);
    EXPECT_EQ(tore(0), 0);
    EXPECT_GT(tore(1), 0);
    Spiel_Ereignis e{};
    for (int ok = Spiele_Erstes_Ereignis(spiel, &e); ok; ok = Spiele_Naechstes_Ereignis(&e))
        EXPECT_FALSE(e.art & SPIEL_EREIGNIS_HEIM) << e.spieler;

    // Neither side with a kicker: decided at the first step, nobody scores.
    Spieltag_Beenden();
    Spieltag_Init();
    Spiele_Init();
    aufbauen(0);
    d = Spielfeld_Suchen(spiel);
    for (int e2 = 0; e2 < 34; ++e2) d->spieler[e2].status = SF_STATUS_BANK;
    Spieltag_Naechste_Periode(spiel);
    EXPECT_EQ(Spieltag_Elferschiessen_Schritt(spiel), 1);
    EXPECT_EQ(tore(0), 0);
    EXPECT_EQ(tore(1), 0);
}

// ---------------------------------------------------------------- the venue

TEST_F(Spieltag_Test, ANeutralVenueIsAThirdCountrysGroundOrElseTheHomeClubs)
{
    Stadion_Init();
    const int kapazitaet[VEREINE + 1] = {0, 50000, 60000, 20000, 36000, 70000};
    for (int t = 1; t <= VEREINE; ++t) {
        Stadion_Daten s{};
        s.kapazitaet = s.sitze = kapazitaet[t];
        ASSERT_GE(Stadion_Neu(t, &s), 0);
    }
    // The international tie of club 1 (country 1) and club 5 (country 2); club 4 lies
    // in a third country.
    Team_Fix_Array[4].nation = 3;
    plan(EURO, 0, 2, 1, 1);
    const int h = eintragen(EURO, 0, 0, 1, 5);
    const Spiele_Datensatz* m = Spiele_Get_Spiel(h, 1);
    ASSERT_EQ(Wettbewerb_Hat_Heimrecht(EURO), 0);
    ASSERT_NE(Wettbewerb_Ist_International(EURO), 0);
    struct Fall {
        int kapazitaet_4, nation_4, wichtigkeit, ort;
    };
    const Fall faelle[] = {
        {36000, 3, 50, 4}, // it holds the 35,000 the importance asks for
        {20000, 3, 50, 4}, // the search lowers its demand until the third country's club fits
        {36000, 1, 50, 1}, // no club of a third country: the home club's ground
        {36000, 3, 1, 1},  // an importance that asks for no crowd at all: home as well
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ort);
        Stadion_Get_Stadion(4, 1)->kapazitaet = f.kapazitaet_4;
        Team_Fix_Array[4].nation = static_cast<int16_t>(f.nation_4);
        EXPECT_EQ(Spieltag_Spielort(m, f.wichtigkeit), f.ort);
    }
    // A competition with home right plays at the home club.
    plan(LIGA, 1, 4, 6, 1);
    Wettbewerb_Rec(LIGA)->modus |= WETTBEWERB_HEIMRECHT;
    EXPECT_EQ(Spieltag_Spielort(Spiele_Get_Spiel(eintragen(LIGA, 0, 0, 3, 2), 1), 100), 3);
    Stadion_DeInit();
}

// The office header and the finance page put the club that is at home in the match on the
// left, also in a final on neutral ground, where nobody has home advantage.
TEST_F(Spieltag_Test, TheManagersTurnKnowsWhichSideOfTheMatchHisClubIsOn)
{
    plan(EURO, 0, 2, 1, 1);
    plan(LIGA, 1, 4, 6, 1);
    ASSERT_EQ(Wettbewerb_Hat_Heimrecht(EURO), 0);
    eintragen(EURO, 0, 0, 5, 1);
    eintragen(LIGA, 0, 0, 2, 3);
    Spieltag_Neuer_Tag();
    struct Fall {
        int team, heimrecht, gegner, seite;
    };
    const Fall faelle[] = {
        {1, 0, 5, 1}, // away in the final
        {5, 0, 1, 0},
        {3, 1, 2, 1}, // away in the league with home advantage
        {2, 1, 3, 0},
        {3, 0, 2, 1}, // and without it
        {4, 1, -1, 0}, // no match: the club stands on the left
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "team " << f.team << " heimrecht " << f.heimrecht);
        if (f.heimrecht)
            Wettbewerb_Rec(LIGA)->modus |= WETTBEWERB_HEIMRECHT;
        else
            Wettbewerb_Rec(LIGA)->modus &= ~WETTBEWERB_HEIMRECHT;
        Team_Globale.seite = -1;
        Menue_Aktiven_Manager_Setzen(f.team);
        EXPECT_EQ(Team_Globale.gegner, f.gegner);
        EXPECT_EQ(Team_Globale.seite, f.seite);
    }
    Team_Globale.aktives_team = -1;
    Team_Globale.gegner = -1;
    Team_Globale.seite = 0;
}

// Before its day the final is only the club's next fixture on the calendar, which names no
// home side on neutral ground; the header already shows it as the match will be played.
TEST_F(Spieltag_Test, BeforeItsDayTheFinalShowsItsHomeClubOnTheLeftToo)
{
    Wettbewerb_Rec(EURO)->kalender_id = 5;
    ASSERT_TRUE(Kalender_Setze_Spieltag(Kalender_Get_Tag() - Kalender_Get_Saisonstart() + 3, 5, 1));
    plan(EURO, 0, 2, 1, 1);
    const int h = Spiele_Lock(EURO, 0, 0, 0);
    ASSERT_GT(h, 0);
    Spiele_Set_Teams(h, 5, 1);
    Spiele_Unlock(h);
    for (const auto& [team, gegner, seite] : {std::array{1, 5, 1}, std::array{5, 1, 0}}) {
        SCOPED_TRACE(team);
        Menue_Aktiven_Manager_Setzen(team);
        EXPECT_EQ(Team_Globale.gegner, gegner);
        EXPECT_EQ(Team_Globale.seite, seite);
    }
    Team_Globale.aktives_team = -1;
    Team_Globale.gegner = -1;
    Team_Globale.seite = 0;
}

// ---------------------------------------------------------------- morale

Spiele_Datensatz ergebnis_von(int heim, int gast, int tore_heim, int tore_gast)
{
    Spiele_Datensatz m{};
    m.heim = static_cast<int16_t>(heim);
    m.gast = static_cast<int16_t>(gast);
    m.wettbewerb = LIGA;
    m.heimtore = static_cast<int8_t>(tore_heim);
    m.gasttore = static_cast<int8_t>(tore_gast);
    return m;
}

TEST_F(Spieltag_Test, MoraleFollowsTheResultWithinItsBounds)
{
    const int drei = spieler(2, 1), sechs = spieler(2, 2), beides = spieler(2, 3), bank = spieler(2, 15);
    const int nur_45 = spieler(2, 4);
    for (int runde = 0; runde < 30; ++runde) {
        Spieler_Struktur_Array[drei].moral = 3;
        Spieler_Struktur_Array[sechs].moral = 6;
        Spieler_Struktur_Array[beides].moral = static_cast<uint8_t>(runde % 2 ? 0 : 6);
        Spieler_Struktur_Array[beides].attribute[10] = Spieler_Struktur_Array[beides].attribute[45] = 100;
        Spieler_Struktur_Array[nur_45].attribute[45] = 100;
        Spieler_Struktur_Array[nur_45].moral = 6;
        Spieler_Struktur_Array[bank].moral = 2;
        const Spiele_Datensatz m = ergebnis_von(2, 3, 2, 1);
        Spieltag_Moral_Nach_Spiel(&m);
        // A 2:1 home win (base 100): morale 3 stays, 6 drops to 5 or 4, and the
        // attributes hold a player at 3 and below 4.
        EXPECT_EQ(Spieler_Struktur_Array[drei].moral, 3);
        EXPECT_GE(Spieler_Struktur_Array[sechs].moral, 4);
        EXPECT_LE(Spieler_Struktur_Array[sechs].moral, 6);
        EXPECT_EQ(Spieler_Struktur_Array[beides].moral, 3);
        EXPECT_LE(Spieler_Struktur_Array[nur_45].moral, 3);
        // Players outside the match are not touched.
        EXPECT_EQ(Spieler_Struktur_Array[bank].moral, 2);
    }

    // A run of heavy defeats lowers a squad's morale, a run of wins raises it.
    for (int t : {2, 3})
        for (int i = 0; i < KADER; ++i) Spieler_Struktur_Array[spieler(t, i)].moral = 3;
    const auto schnitt = [](int t) {
        int s = 0;
        for (int i = 0; i < 11; ++i) s += Spieler_Struktur_Array[spieler(t, i)].moral;
        return s / 11.0;
    };
    for (int runde = 0; runde < 8; ++runde) {
        const Spiele_Datensatz m = ergebnis_von(2, 3, 4, 0);
        Spieltag_Moral_Nach_Spiel(&m);
    }
    EXPECT_GT(schnitt(2), 4.0);
    EXPECT_LT(schnitt(3), 2.0);

    // The easiest difficulty's start: the whole squad of a human club at 4.
    Spiel_Schwierigkeit = 0;
    const Spiele_Datensatz m = ergebnis_von(1, 3, 0, 5);
    Spieltag_Moral_Nach_Spiel(&m);
    for (int i = 0; i < KADER; ++i) EXPECT_EQ(Spieler_Struktur_Array[spieler(1, i)].moral, 4) << i;
}

// ---------------------------------------------------------------- a run of match days

TEST_F(Spieltag_Test, ASentOffPlayerSitsOutHisBanAndIsPickedAgain)
{
    // The same draws whichever test ran before.
    SortMisch_Set_Index(0, 0);
    plan(LIGA, 1, 4, 10, 1);
    int rot = -1;
    int gesperrt = 0, wieder_dabei = 0, tage = 0;
    bool verwiesen = false;
    for (int runde = 0; runde < 8; ++runde) {
        SCOPED_TRACE(runde);
        const int h = eintragen(LIGA, runde, 0, 2 + runde % 2, 3 - runde % 2);
        eintragen(LIGA, runde, 1, 4, 1);
        Spieltag_Neuer_Tag();
        // The one to be sent off: a field player of club 2's first line-up.
        for (int i = 1; rot < 0 && i < KADER; ++i)
            if (Spieler_Struktur_Array[spieler(2, i)].status & SP_STATUS_STARTELF) rot = spieler(2, i);
        ASSERT_GE(rot, 0);
        const uint32_t status = Spieler_Struktur_Array[rot].status;
        const bool spielt = (status & SP_STATUS_STARTELF) != 0;
        const bool im_kader = (status & (SP_STATUS_STARTELF | SP_STATUS_BANK)) != 0;
        const bool markiert = (status & SPIELE_MARKE_GESPERRT_ROT) != 0;
        // A suspended player is neither in the eleven nor on the bench.
        EXPECT_FALSE(im_kader && markiert);
        if (verwiesen) {
            if (markiert) ++gesperrt;
            // Once the ban is over the line-up takes him again (whether he starts is
            // the line-up's choice: his morale sinks while he sits out).
            if (im_kader && gesperrt > 0) ++wieder_dabei;
        }
        Spieltag_Spiele_Starten();
        Spieltag_Run();
        ASSERT_EQ(slot(h).zustand, SLOT_BEENDET);
        if (runde == 0) {
            ASSERT_TRUE(spielt);
            // Sent off in the first match.
            Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_ROT | SPIEL_EREIGNIS_HEIM, 50, rot, 32767);
            verwiesen = true;
        }
        spielen();
        ++tage;
    }
    EXPECT_EQ(tage, 8);
    EXPECT_GE(gesperrt, 1);
    EXPECT_GE(wieder_dabei, 1);
}

// A saved game whose random table holds one value throughout (12, 34, 1000): the game
// never fills such a table, so loading refuses it. Were it taken all the same, a match
// day on it plays to its end, quick and minute by minute: every loop that draws until a
// draw fits (a second player of a chance, the ball off a post, an injury and its text)
// gives up once it has gone round the table. (On 12 the quick match drew the second
// player of a chance for ever.)
TEST_F(Spieltag_Test, AMatchDayOnATableOfOneValuePlaysToItsEnd)
{
    plan(LIGA, 1, 4, 10, 1);
    int runde = 0;
    for (int32_t wert : {12, 34, 1000}) {
        for (int mit_record : {0, 1}) {
            SCOPED_TRACE(testing::Message() << wert << " " << mit_record);
            SortMisch_Init();
            std::string block = speichern(SortMisch_Speichern);
            ASSERT_EQ(block.size(), sizeof(SortMisch_Block));
            for (int i = 0; i < SORTMISCH_ANZAHL; ++i) std::memcpy(&block[static_cast<size_t>(4 + 4 * i)], &wert, 4);
            EXPECT_EQ(laden(block, SortMisch_Laden), 0);
            SortMisch_Test_Jede_Tabelle(true);
            ASSERT_EQ(laden(block, SortMisch_Laden), 1);
            SortMisch_Test_Jede_Tabelle(false);
            ASSERT_EQ(SortMisch_Zufall(0, 32767), wert);

            Spieltag_Spielfeld_Hook_Setzen(mit_record);
            kader_zuruecksetzen();
            const int a = eintragen(LIGA, runde, 0, 2, 3);
            const int b = eintragen(LIGA, runde, 1, 4, 1);
            runde = (runde + 1) % 8;
            Spieltag_Neuer_Tag();
            ASSERT_EQ(Spieltag_Spiele_Starten(), 1);
            spielen();
            EXPECT_EQ(Spieltag_Spiele_Offen(), 0);
            for (int s : {a, b}) {
                EXPECT_EQ(slot(s).zustand, SLOT_FERTIG) << s;
                EXPECT_GE(gespeichert(s).heimtore, 0);
                EXPECT_GE(gespeichert(s).gasttore, 0);
            }
            Spieltag_Neuer_Tag();
        }
    }
    Spieltag_Spielfeld_Hook_Setzen(0);
    SortMisch_Init();
}

// ---------------------------------------------------------------- save block

TEST_F(Spieltag_Test, TheSaveBlockKeepsTheTableAndTheShootOuts)
{
    plan(LIGA, 1, 4, 6, 1);
    const int a = eintragen(LIGA, 0, 0, 2, 3);
    eintragen(LIGA, 0, 1, 4, 1);
    Spieltag_Spiele_Starten();
    slot(a).zustand = SLOT_PAUSE;
    slot(a).periode = 1;
    Spieltag_Elferschiessen_Start(slot_von(a));
    ASSERT_NE(Spieltag_Elfmeter_Suchen(a), nullptr);
    const std::string block = speichern(Spieltag_Speichern);
    ASSERT_GT(block.size(), 1u + 7200u + 4u + 24u + 4u + 4u);

    std::vector<Spieltag_Slot> vorher(Spieltag_Get_Slot(0), Spieltag_Get_Slot(0) + SPIELTAG_SLOTS);
    const Spieltag_Elfmeter k = *Spieltag_Elfmeter_Suchen(a);
    Spieltag_Beenden();
    ASSERT_EQ(laden(block, Spieltag_Laden), 1);
    EXPECT_EQ(Spieltag_Ist_Init(), 1);
    EXPECT_EQ(std::memcmp(vorher.data(), Spieltag_Get_Slot(0), sizeof(Spieltag_Slot) * SPIELTAG_SLOTS), 0);
    ASSERT_NE(Spieltag_Elfmeter_Suchen(a), nullptr);
    EXPECT_EQ(std::memcmp(&k, Spieltag_Elfmeter_Suchen(a), sizeof k), 0);
    EXPECT_EQ(speichern(Spieltag_Speichern, "zwei.bin"), block);

    // Damage is refused and leaves the table as it was.
    const auto kaputt = [&](size_t stelle, char wert) {
        std::string b = block;
        b[stelle] = wert;
        return b;
    };
    const std::string schaeden[] = {
        kaputt(0, 2),                                   // the flag
        kaputt(1 + 13, 3),                              // a slot state
        kaputt(1 + 2, 7),                               // a readiness
        kaputt(1 + 1, 0x7f),                            // a handle past the store's
        block.substr(0, 500),                           // cut short
        kaputt(block.size() - 4, 0),                    // match length 0
    };
    for (const std::string& b : schaeden) {
        EXPECT_EQ(laden(b, Spieltag_Laden), 0);
        EXPECT_EQ(std::memcmp(vorher.data(), Spieltag_Get_Slot(0), sizeof(Spieltag_Slot) * SPIELTAG_SLOTS), 0);
    }
    // A block without a match day ends a running one.
    Spieltag_Beenden();
    const std::string leer = speichern(Spieltag_Speichern, "leer.bin");
    EXPECT_EQ(leer.size(), 1u + 4u + 4u);
    Spieltag_Init();
    EXPECT_EQ(laden(leer, Spieltag_Laden), 1);
    EXPECT_EQ(Spieltag_Ist_Init(), 0);
}

} // namespace

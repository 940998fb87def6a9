// The minute lock-step of a shown network match: the server's checks and merge of a
// client's minute signal, the command queue, the match-day requests, and whole matches
// over the loopback between a server process and a client process, one of them thrown
// out of step on purpose.
#include "net/netzmanager.h"
#include "match/match_welt.h"

#include "club/team.h"
#include "club/teamdaten.h"
#include "match/ki_standard.h"
#include "match/netzspiel_test.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_frame.h"
#include "match/spielfeld_intern.h"
#include "match/spieltag_intern.h"
#include "match/spieltag_lauf.h"
#include "season/netzrueckrufe.h"
#include "season/news.h"
#include "season/news_test.h"
#include "season/spieleintern.h"
#include "net/netzspiel.h"
#include "net/anfragen.h"
#include "net/loopback_server.h"
#include "net/netz_welt.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "os/os_clock.h"
#include "os/os_clock_test.h"
#include "platform/sortmisch.h"
#include "platform/w32_memory.h"
#include "match/spieltag_test.h"
#include "season/spiele_test.h"

#include <sys/wait.h>

#include <array>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// Four clubs of the shipped world that a network user may take (no national sides).
int HEIM = -1, GAST = -1, DRITTER = -1, VIERTER = -1;

struct Netzspiel_Test : Match_Welt {
    int h = 0;
    Spielfeld_Daten* d = nullptr;

    void SetUp() override
    {
        Match_Welt::SetUp();
        std::vector<int> vereine;
        for (int t = 1; t < Team_Globale.anzahl_vereinsteams && vereine.size() < 4; ++t)
            if (t != Team_Globale.transfermarkt_team && Team_Ist_Normal(t, 0x40)) vereine.push_back(t);
        ASSERT_EQ(vereine.size(), 4u);
        // They play in a league, as a network user's club must.
        for (int t : vereine) Team_Fix_Array[t].liga = 1;
        HEIM = vereine[0];
        GAST = vereine[1];
        DRITTER = vereine[2];
        VIERTER = vereine[3];
        Spielfeld_Netz_Zaehler_Loeschen();
        Spielfeld_Modul.resync = 0;
        // The home club is played by a manager on a client.
        Team_Manager[HEIM] = static_cast<Manager_Struktur*>(W32_Memory_H_Alloc_Fill(33848, nullptr, 0));
        Team_Wert(TEAM_FLAGS, HEIM, TEAM_FLAG_NETZ_AKTIV, OR_FLAG);
        h = spiel(HEIM, GAST);
        Spiele_Ereignis_Speicher_Anlegen(h);
        Spieltag_Init();
        Spieltag_Slot& s = *Spieltag_Get_Slot(0);
        s = Spieltag_Slot{};
        s.spiel = static_cast<int16_t>(h);
        s.bereit[0] = s.bereit[1] = 2;
        s.zustand = SLOT_LAEUFT;
        d = Spieltag_Lauf_Anpfiff(h, 1, 20000, HEIM);
        ASSERT_NE(d, nullptr);
    }
    void TearDown() override
    {
        Spieltag_Beenden();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Internet_Sitzung = {};
        Spielfeld_Modul.resync = 0;
        Spielfeld_Steuerungsblock.fast = 0;
        if (HEIM > 0) Team_Manager[HEIM] = static_cast<Manager_Struktur*>(W32_Memory_H_Free(Team_Manager[HEIM]));
        Match_Welt::TearDown();
    }

    // The signal the client of the home club sends at the record's minute.
    Spielfeld_Netz_Signal signal_von(const Spielfeld_Daten* r) const
    {
        Spielfeld_Netz_Signal s{};
        s.marker = SPIELFELD_NETZ_MARKER;
        s.typ = SPIELFELD_NETZ_SIGNAL_TYP;
        s.team = HEIM;
        for (int i = 0; i < 2; ++i) {
            s.netz_minute[i] = r->minute + 2;
            s.netz_halbzeit[i] = r->halbzeit;
            s.minute_alt[i] = r->minute - 2;
            s.pruefsumme[i] = r->minute > 2 ? r->pruefsummen[r->minute - 2][i] : 0;
        }
        std::memcpy(s.befehle, r->befehle, sizeof s.befehle);
        return s;
    }
};

// ------------------------------------------------------------------ the server's checks

// A signal naming the other club, a short one, and one with numbers out of range are
// dropped: the record and the answer stay as they were. A good one after them is merged.
TEST_F(Netzspiel_Test, TheServerDropsForeignShortAndOutOfRangeSignalsAndGoesOn)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    d->minute = 20;
    struct Fall {
        const char* was;
        std::function<void(Spielfeld_Netz_Signal&)> verderben;
        int laenge;
    };
    const std::vector<Fall> faelle = {
        {"the other club", [](Spielfeld_Netz_Signal& s) { s.team = GAST; }, 6284},
        {"short", [](Spielfeld_Netz_Signal&) {}, 6283},
        {"substitute 34", [](Spielfeld_Netz_Signal& s) { s.befehle[3].einwechseln[2] = 34; }, 6284},
        {"substitute -2", [](Spielfeld_Netz_Signal& s) { s.befehle[9].auswechseln[0] = -2; }, 6284},
        {"progress below 0", [](Spielfeld_Netz_Signal& s) { s.netz_minute[0] = -7; }, 6284},
        {"period 200", [](Spielfeld_Netz_Signal& s) { s.netz_halbzeit[0] = 200; }, 6284},
        {"checksum minute far out", [](Spielfeld_Netz_Signal& s) { s.minute_alt[0] = 1 << 30; }, 6284},
        {"not a minute signal", [](Spielfeld_Netz_Signal& s) { s.typ = 2; }, 6284},
    };
    for (const Fall& f : faelle) {
        Spielfeld_Netz_Signal s = signal_von(d);
        s.netz_minute[0] = 25;
        f.verderben(s);
        std::vector<uint8_t> block(sizeof s + 8, 0xAB);
        std::memcpy(block.data(), &s, sizeof s);
        const std::vector<uint8_t> vorher_block = block;
        const auto vorher = std::make_unique<Spielfeld_Daten>(*d);
        const int verworfen = Spielfeld_Netz_Zaehler_Lesen().verworfen;
        const bool geprueft = Spielfeld_Netz_Signal_Pruefen(block.data(), f.laenge, HEIM);
        if (geprueft) Spielfeld_Netz_Server_Sync(block.data(), block.data(), HEIM);
        EXPECT_FALSE(geprueft) << f.was;
        // The server step checks the same on its own, whoever calls it.
        if (f.laenge == 6284) {
            EXPECT_EQ(Spielfeld_Netz_Server_Sync(block.data(), block.data(), HEIM), 0) << f.was;
        }
        EXPECT_EQ(std::memcmp(vorher.get(), d, sizeof *d), 0) << f.was;
        EXPECT_EQ(block, vorher_block) << f.was;
        EXPECT_GT(Spielfeld_Netz_Zaehler_Lesen().verworfen, verworfen) << f.was;
    }
    Spielfeld_Netz_Signal gut = signal_von(d);
    gut.netz_minute[0] = 23;
    ASSERT_TRUE(Spielfeld_Netz_Signal_Pruefen(&gut, sizeof gut, HEIM));
    EXPECT_EQ(Spielfeld_Netz_Server_Sync(&gut, &gut, HEIM), 1);
    EXPECT_EQ(d->netz_minute[0], 23);
    EXPECT_EQ(gut.minute_alt[0], 18);
}

// The merge takes only the sender's side, and every value held to its range: tactic
// bytes and effort, flags, home points on the pitch, substitutions of its own players.
TEST_F(Netzspiel_Test, TheMergeTakesOnlyTheSendersSideHeldToItsRanges)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Netz_Befehl& gast_teil = d->befehle[0];
    gast_teil.faellig_minute[1] = 12;
    gast_teil.einsatzwert[1] = 40;
    gast_teil.einwechseln[SPIELFELD_WECHSEL_PLAETZE] = 30;
    const Netz_Befehl vorher = gast_teil;

    Spielfeld_Netz_Signal s = signal_von(d);
    Netz_Befehl& b = s.befehle[0];
    b.faellig_minute[0] = 14;
    b.faellig_halbzeit[0] = 1;
    b.aenderung[0] = 0xFF;
    b.wechsel_ki[0] = 9;
    for (int i = 0; i < 12; ++i) b.taktik[0][i] = 250;
    b.einsatzwert[0] = 200;
    b.ki_taktik[0] = 7;
    b.auto_wechsel[0] = 3;
    b.einwechseln[0] = 20;  // a player of the other side
    b.einwechseln[1] = 12;
    b.auswechseln[0] = 4;
    b.aktionszone[3][0] = -500;
    b.aktionszone[3][1] = 99999;
    b.aktionszone[3][2] = -1;
    b.aktionszone[3][3] = 7000;
    // The other side's part of the signal is not the sender's to change.
    b.faellig_minute[1] = 0;
    b.einsatzwert[1] = 99;
    b.aktionszone[20][0] = 1;
    ASSERT_TRUE(Spielfeld_Netz_Signal_Pruefen(&s, sizeof s, HEIM));
    ASSERT_EQ(Spielfeld_Netz_Server_Sync(&s, &s, HEIM), 1);

    const Netz_Befehl& n = d->befehle[0];
    EXPECT_EQ(n.faellig_minute[0], 14);
    EXPECT_EQ(n.aenderung[0], 0x17);
    EXPECT_EQ(n.wechsel_ki[0], 1);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(n.taktik[0][i], i < 6 ? 100 : 1) << i;
    EXPECT_EQ(n.einsatzwert[0], 100);
    EXPECT_EQ(n.ki_taktik[0], 1);
    EXPECT_EQ(n.auto_wechsel[0], 1);
    EXPECT_EQ(n.einwechseln[0], -1);
    EXPECT_EQ(n.einwechseln[1], 12);
    EXPECT_EQ(n.auswechseln[0], 4);
    EXPECT_EQ(n.aktionszone[3][0], 0);
    EXPECT_EQ(n.aktionszone[3][1], SPIELFELD_LAENGE);
    EXPECT_EQ(n.aktionszone[3][2], 0);
    EXPECT_EQ(n.aktionszone[3][3], SPIELFELD_BREITE);
    EXPECT_EQ(n.faellig_minute[1], vorher.faellig_minute[1]);
    EXPECT_EQ(n.einsatzwert[1], vorher.einsatzwert[1]);
    EXPECT_EQ(n.einwechseln[SPIELFELD_WECHSEL_PLAETZE], 30);
    EXPECT_EQ(std::memcmp(n.aktionszone[20], vorher.aktionszone[20], sizeof n.aktionszone[20]), 0);
}

// A checksum that differs from the server's is flagged once towards the client, which
// then asks for its record anew; a signal of minute 2 or less compares nothing.
TEST_F(Netzspiel_Test, AChecksumMismatchReachesTheClientOnceAndAsksForAResync)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    d->minute = 12;
    d->pruefsummen[10][0] = 321;
    Spielfeld_Netz_Signal s = signal_von(d);
    s.pruefsumme[0] = 322;
    s.minute_alt[0] = 2;  // too early: nothing compared
    ASSERT_EQ(Spielfeld_Netz_Server_Sync(&s, &s, HEIM), 1);
    EXPECT_EQ(Spielfeld_Netz_Zaehler_Lesen().pruefsummen_fehler, 0);

    s = signal_von(d);
    s.pruefsumme[0] = 322;
    ASSERT_EQ(Spielfeld_Netz_Server_Sync(&s, &s, HEIM), 1);
    EXPECT_EQ(Spielfeld_Netz_Zaehler_Lesen().pruefsummen_fehler, 1);
    EXPECT_EQ(s.befehle[0].sync_fehler[0], 1) << "the answer carries the flag";
    EXPECT_EQ(d->befehle[0].sync_fehler[0], 0) << "and only this answer";

    // The client's side of the same answer.
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    EXPECT_EQ(Spielfeld_Netz_Neu_Angefordert(), 0);
    Spielfeld_Netz_Client_Sync(&s, HEIM);
    EXPECT_EQ(Spielfeld_Netz_Neu_Angefordert(), 1);
    EXPECT_EQ(d->befehle[0].sync_fehler[0], 0);
}

// A change made during minute 10 is queued at the boundary to 11, due at 15, applied
// then, and its place is free again from minute 20 on; a change of the other side in
// the next minute takes the same place without touching the first.
TEST_F(Netzspiel_Test, ACommandIsDueFourMinutesOnAppliedOnceAndFreedAfterFive)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.server_team = GAST;
    Team_Manager[GAST] = static_cast<Manager_Struktur*>(W32_Memory_H_Alloc_Fill(33848, nullptr, 0));
    Team_Wert(TEAM_FLAGS, HEIM, TEAM_FLAG_NETZ_AKTIV, CLR_FLAG);  // both sides managed here
    std::memset(d->befehle, 0, sizeof d->befehle);
    const uint8_t einsatz_vorher = d->einsatzwert[0];
    const auto minute = [&](int m) {
        d->minute = static_cast<int16_t>(m);
        Spielfeld_Netz_Befehle_Ausfuehren(d);
        Spielfeld_Netz_Befehl_Puffern(d, &d->befehl_neu);
    };
    minute(10);
    d->befehl_neu.einsatzwert[0] = static_cast<uint8_t>(einsatz_vorher == 90 ? 80 : 90);
    d->befehl_neu.aenderung[0] = 1;
    minute(11);
    d->befehl_neu.taktik[1][2] = 33;
    d->befehl_neu.aenderung[1] = 2;
    minute(12);
    EXPECT_EQ(d->befehle[0].faellig_minute[0], 15);
    EXPECT_EQ(d->befehle[0].faellig_minute[1], 16) << "the other side shares the first place";
    EXPECT_EQ(d->befehl_neu.aenderung[0], 0);
    for (int m = 13; m < 15; ++m) minute(m);
    EXPECT_EQ(d->einsatzwert[0], einsatz_vorher);
    minute(15);
    EXPECT_EQ(d->einsatzwert[0], d->befehl_neu.einsatzwert[0]);
    minute(16);
    EXPECT_EQ(d->taktik[1][2], 33);
    for (int m = 17; m < 20; ++m) minute(m);
    EXPECT_EQ(d->befehle[0].faellig_minute[0], 15) << "kept until five minutes on";
    minute(20);
    EXPECT_EQ(d->befehle[0].faellig_minute[0], 0);
    EXPECT_EQ(d->befehle[0].faellig_minute[1], 16);
    minute(21);
    EXPECT_EQ(d->befehle[0].faellig_minute[1], 0);
    Team_Manager[GAST] = static_cast<Manager_Struktur*>(W32_Memory_H_Free(Team_Manager[GAST]));
}

// The server and the client run the match from the same draws. Only the server books an
// injury in the club data, and only a copy that knows a club's manager draws the longer
// ban of its sent-off player (a client knows its own club's manager alone). Neither may
// move the match's draws, or the copies part at the next one.
TEST_F(Netzspiel_Test, AnInjuryOrASendingOffLeavesServerAndClientOnTheSameDraws)
{
    constexpr int verletzt = 5;
    ASSERT_EQ(d->objekt[verletzt].torwart, 0);
    // The first place of the draws from which the fallen player is carried off.
    int start = 1;
    for (SortMisch_Set_Index(start, 0); SortMisch_Zufall(0, 1) != 1; SortMisch_Set_Index(++start, 0)) {}
    struct Fall {
        const char* was;
        std::function<void(Spielfeld_Daten*)> ereignis;
    };
    const std::vector<Fall> faelle = {
        {"a visitor sent off",
         [](Spielfeld_Daten* r) { Spielfeld_Ereignis(r, SPIEL_EREIGNIS_ROT | SPIEL_EREIGNIS_FOUL, SPIELFELD_SEITE + 4, 3); }},
        {"a home player carried off injured",
         [](Spielfeld_Daten* r) {
             r->phase = PHASE_VERLETZUNG;
             r->pfiff_opfer = verletzt;
             r->objekt[verletzt].aktion = AKTION_VERLETZT_LIEGT;
             KI_Standard_Situation(r, verletzt, 0);
         }},
    };
    auto* gast_manager = static_cast<Manager_Struktur*>(W32_Memory_H_Alloc_Fill(33848, nullptr, 0));
    struct Stand {
        int zeiger;
        std::vector<uint8_t> objekte;
    };
    for (const Fall& f : faelle) {
        const auto kopie_laufen = [&](Netzmodus modus, bool kennt_gast) {
            Netzwerk_Modus_Setzen(modus);
            Team_Manager[GAST] = kennt_gast ? gast_manager : nullptr;
            auto r = std::make_unique<Spielfeld_Daten>(*d);
            SortMisch_Set_Index(start, 0);
            f.ereignis(r.get());
            const auto* o = reinterpret_cast<const uint8_t*>(r->objekt);
            return Stand{SortMisch_Get_Index(), std::vector<uint8_t>(o, o + sizeof r->objekt)};
        };
        const Stand server = kopie_laufen(Netzmodus::Server, true);
        const Stand client = kopie_laufen(Netzmodus::Client, false);
        EXPECT_EQ(server.zeiger, client.zeiger) << f.was;
        EXPECT_TRUE(server.objekte == client.objekte) << f.was;
    }
    Team_Manager[GAST] = nullptr;
    W32_Memory_H_Free(gast_manager);
}

// ------------------------------------------------------------------ the match-day requests

// The slot a client's club receives: the later of two open matches, none for an ended
// match or another club, competition -2 for team 0; an announcement is withdrawn by
// the fetch unless the lock-step has raised the side already.
TEST_F(Netzspiel_Test, TheServerSendsTheLaterOpenSlotOfTheAskingClubOnly)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    const int zweites = spiel(DRITTER, HEIM);
    const int beendet = spiel(GAST, VIERTER);
    Spiele_Set_Ergebnis(beendet, 1, 0, 0);
    const int16_t spiele[3] = {static_cast<int16_t>(h), static_cast<int16_t>(zweites), static_cast<int16_t>(beendet)};
    for (int i = 0; i < 3; ++i) {
        Spieltag_Slot& s = *Spieltag_Get_Slot(i);
        s = Spieltag_Slot{};
        s.spiel = spiele[i];
        s.zustand = i == 2 ? SLOT_BEENDET : SLOT_WARTET;
    }
    Spieltag_Server_Team_Bereit(HEIM);
    EXPECT_EQ(Spieltag_Get_Slot(0)->bereit[0], 1);
    EXPECT_EQ(Spieltag_Get_Slot(1)->bereit[1], 1);
    Spieltag_Get_Slot(0)->bereit[0] = 2;  // raised by the lock-step meanwhile

    struct Fall {
        int sitzung, team, wettbewerb, spiel;
    };
    const Fall faelle[] = {
        {HEIM, HEIM, 50, zweites},
        {HEIM, GAST, -1, -1},
        {VIERTER, VIERTER, -1, -1},
        {0, 0, -2, -1},
    };
    for (const Fall& f : faelle) {
        Internet_Sitzung.aktuelles_team = f.sitzung;
        std::array<uint8_t, 24> slot{};
        int w = 99, r = -9, g = -9, i = -9;
        Spieltag_Server_Spieltag_Senden(slot.data(), &w, &r, &g, &i, f.team);
        EXPECT_EQ(w, f.wettbewerb) << f.team;
        Spieltag_Slot gesendet{};
        std::memcpy(&gesendet, slot.data(), sizeof gesendet);
        EXPECT_EQ(gesendet.spiel, f.spiel) << f.team;
        if (f.spiel > 0) {
            const Spiele_Datensatz& m = gespeichert(f.spiel);
            EXPECT_EQ(r, m.spieltag);
            EXPECT_EQ(i, m.index);
        }
    }
    EXPECT_EQ(Spieltag_Get_Slot(0)->bereit[0], 2);
    EXPECT_EQ(Spieltag_Get_Slot(1)->bereit[1], 0);
    EXPECT_EQ(Team_Wert(TEAM_FLAGS, HEIM, 0, READ) & TEAM_FLAG_BEREIT, 0);
}

// A client's club announces itself (its manager ended his turn) before or after the
// server's last manager ends his and starts the day's matches: either way its side is
// announced when the match starts, the server's computer-run side is ready, and the next
// tick kicks the match off.
TEST_F(Netzspiel_Test, AClientsAnnouncementCountsWhetherItComesBeforeOrAfterTheStart)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    for (const bool vorher : {true, false}) {
        SCOPED_TRACE(vorher ? "announced before the start" : "announced after the start");
        Spieltag_Slot& s = *Spieltag_Get_Slot(0);
        s = Spieltag_Slot{};
        s.spiel = static_cast<int16_t>(h);
        if (vorher) Spieltag_Server_Team_Bereit(HEIM);
        ASSERT_EQ(Spieltag_Spiele_Starten(), 1);
        if (!vorher) Spieltag_Server_Team_Bereit(HEIM);
        EXPECT_EQ(s.bereit[0], 1);
        EXPECT_EQ(s.bereit[1], 2);
        Spieltag_Run();
        EXPECT_NE(s.zustand, SLOT_WARTET);
    }
}

// A client whose connection ends before its match kicks off (closed, or cut with a reset)
// holds the server's day no longer: the slot the server started while it waited for the
// client's side kicks off at the next tick as a computer club's would, the club is no
// longer the client's, and the server's manager is told who left.
TEST_F(Netzspiel_Test, AClientThatGoesBeforeItsKickOffNoLongerHoldsTheDay)
{
    ASSERT_EQ(Netzwerk_Init(), 1);
    News_Init();
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Team_Manager[GAST] = static_cast<Manager_Struktur*>(W32_Memory_H_Alloc_Fill(33848, nullptr, 0));
    Internet_Sitzung.server_team = GAST;
    Team_String(TEAM_MANAGER_NAME, HEIM, "Gast Manager", WRITE);
    Verbindung_Daten* listen = nullptr;
    for (int versuch = 0; versuch < 20 && !listen; ++versuch)
        listen = Verbindung_Oeffnen(VERBINDUNG_SERVER, freier_game_port(), LOOPBACK);
    ASSERT_NE(listen, nullptr);
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "cut with a reset" : "closed");
        Team_Wert(TEAM_FLAGS, HEIM, TEAM_FLAG_NETZ_AKTIV, OR_FLAG);
        Roh peer;
        ASSERT_TRUE(peer.verbinden(listen->socket->adresse.port));
        ASSERT_TRUE(bis([] { return netz_peers_belegt() == 1; }, [] { W32_Win_Pump_Messages(); }));
        int slot = 0;
        while (!Verbindung_Peer[slot].in_use) ++slot;
        Verbindung_Peer_Verein_Setzen(slot, HEIM);
        // The server's manager ended his turn: the match starts, the client's side waits.
        Spieltag_Slot& s = *Spieltag_Get_Slot(0);
        s = Spieltag_Slot{};
        s.spiel = static_cast<int16_t>(h);
        ASSERT_EQ(Spieltag_Spiele_Starten(), 1);
        Spieltag_Run();
        ASSERT_EQ(s.zustand, SLOT_WARTET);
        ASSERT_EQ(s.bereit[0], 0);
        const int news = News_Anzahl();
        if (reset)
            peer.abbrechen();
        else
            peer.zu();
        ASSERT_TRUE(bis([] { return netz_peers_belegt() == 0; }, [] { W32_Win_Pump_Messages(); }));
        EXPECT_EQ(Team_Wert(TEAM_FLAGS, HEIM, 0, READ) & TEAM_FLAG_NETZ_AKTIV, 0);
        Spieltag_Run();
        EXPECT_NE(s.zustand, SLOT_WARTET);
        ASSERT_EQ(News_Anzahl(), news + 1);
        const std::string verein = Team_String(TEAM_NAME_ZEIGER, HEIM, nullptr, READ);
        EXPECT_EQ(std::string(News_Get_Text(news)), "Gast Manager (" + verein + ") hat das Spiel verlassen.");
    }
    Verbindung_Schliessen(listen);
    News_Free();
    Team_Manager[GAST] = static_cast<Manager_Struktur*>(W32_Memory_H_Free(Team_Manager[GAST]));
}

// A client takes its day's slot from the server, where the computer-run side may be
// ready already (the server's manager ended his turn first). Its own side is announced
// only by its own turn: until then the slot waits and the client's manager gets his turn;
// once announced, the match kicks off.
TEST_F(Netzspiel_Test, AClientsSlotWaitsForItsOwnTurnWhateverTheServersSideSays)
{
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = HEIM;
    // The client's (home) side and the other as taken, then after one tick: the slot's
    // state, both sides, and whether the club counts as ready (no turn for it).
    struct Fall {
        uint8_t eigen, anderer;
        uint8_t zustand, eigen_nach, anderer_nach;
        int bereit;
    };
    const Fall faelle[] = {
        {0, 0, SLOT_WARTET, 0, 0, 0},
        {0, 2, SLOT_WARTET, 0, 2, 0},
        {1, 0, SLOT_WARTET, 1, 2, 1},
        {1, 2, SLOT_ANGEPFIFFEN, 1, 2, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "own " << int(f.eigen) << ", other " << int(f.anderer));
        Spieltag_Slot& s = *Spieltag_Get_Slot(0);
        s = Spieltag_Slot{};
        s.spiel = static_cast<int16_t>(h);
        s.bereit[0] = f.eigen;
        s.bereit[1] = f.anderer;
        Spieltag_Run();
        EXPECT_EQ(s.zustand, f.zustand);
        EXPECT_EQ(s.bereit[0], f.eigen_nach);
        EXPECT_EQ(s.bereit[1], f.anderer_nach);
        EXPECT_EQ(Spieltag_Team_Spielbereit(HEIM), f.bereit);
    }
}

// The end of a client's turn starts its match day: its own side is announced and the
// slot kicks off, so that the client waits for its match instead of opening a new turn
// on the same day with the match still offered. The slot it took from the server may
// carry the start group the server gave it (the server's manager ended his turn first):
// that group is the server's and must not keep the client's side from being announced.
TEST_F(Netzspiel_Test, AClientsTurnEndAnnouncesItsSideAlsoInASlotTheServerHadStarted)
{
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = HEIM;
    struct Fall {
        uint8_t gruppe, anderer;
    };
    const Fall faelle[] = {{0, 0}, {0, 2}, {1, 2}, {3, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "group " << int(f.gruppe) << ", other side " << int(f.anderer));
        Spieltag_Slot& s = *Spieltag_Get_Slot(0);
        s = Spieltag_Slot{};
        s.spiel = static_cast<int16_t>(h);
        s.startgruppe = f.gruppe;
        s.bereit[1] = f.anderer;
        ASSERT_FALSE(Spieltag_Team_Spielbereit(HEIM));
        EXPECT_EQ(Spieltag_Spiele_Starten(), 1);
        EXPECT_EQ(s.bereit[0], 1);
        EXPECT_EQ(s.bereit[1], 2);
        EXPECT_TRUE(Spieltag_Team_Spielbereit(HEIM));
        Spieltag_Run();
        EXPECT_EQ(s.zustand, SLOT_ANGEPFIFFEN);
    }
}

// The server's answer to a client asking for its match's record: the record when the
// match has one and the slot lets the side load; "not yet" while the announced match
// waits or stands at a break; "over" when the club has no announced match of today left
// to play (settled without a record, none at all, or only the next one still waiting for
// the client's turn), so that the client stops asking.
TEST_F(Netzspiel_Test, TheRecordRequestSaysWhetherAClientMayStillWaitForItsMatch)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.aktuelles_team = HEIM;
    Spieltag_Slot& s = *Spieltag_Get_Slot(0);
    struct Fall {
        const char* was;
        uint8_t zustand, bereit_heim;
        bool mit_satz;
        int erwartet;
    };
    const Fall faelle[] = {
        {"running with its record", SLOT_LAEUFT, 2, true, 1},
        {"at a break", SLOT_PAUSE, 2, true, 0},
        // The client asks only after announcing: a match not yet announced is a later
        // one (the server went on to the next match day), and the one it waits for is over.
        {"waiting for the client's announcement", SLOT_WARTET, 0, true, SPIELFELD_NETZ_SPIEL_VORBEI},
        {"waiting, before kick-off", SLOT_WARTET, 1, false, 0},
        {"settled at kick-off without a record", SLOT_FERTIG, 2, false, SPIELFELD_NETZ_SPIEL_VORBEI},
        {"ended, its record gone", SLOT_BEENDET, 2, false, SPIELFELD_NETZ_SPIEL_VORBEI},
    };
    std::vector<uint8_t> satz(SPIELFELD_NETZ_SATZ);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (!f.mit_satz) Spielfeld_Beenden();
        s.zustand = f.zustand;
        s.bereit[0] = f.bereit_heim;
        s.bereit[1] = 2;
        int zuschauer = -1;
        EXPECT_EQ(Spielfeld_Netz_Server_Spielfeld_Senden(satz.data(), nullptr, nullptr, nullptr, &zuschauer), f.erwartet);
    }
    // A club that plays no match today.
    Internet_Sitzung.aktuelles_team = DRITTER;
    EXPECT_EQ(Spielfeld_Netz_Server_Spielfeld_Senden(satz.data(), nullptr, nullptr, nullptr, nullptr),
              SPIELFELD_NETZ_SPIEL_VORBEI);
}

// The server kicked the client's match off on its announcement; before the client asks
// for the record it fetches its slot again (a refresh on news of another opponent: the
// running match counts as played there). The fetch must leave the announcement that the
// kick-off used, or the side can never load and the client is told its match is over.
TEST_F(Netzspiel_Test, AFetchAfterTheKickOffLeavesTheClientsSideAnnounced)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.aktuelles_team = HEIM;
    Spieltag_Slot& s = *Spieltag_Get_Slot(0);
    s.zustand = SLOT_ANGEPFIFFEN;
    s.bereit[0] = 1;
    s.bereit[1] = 2;
    std::array<uint8_t, 24> slot{};
    int w = -9, r = 0, g = 0, i = 0;
    Spieltag_Server_Spieltag_Senden(slot.data(), &w, &r, &g, &i, HEIM);
    EXPECT_EQ(w, 50);
    EXPECT_EQ(s.bereit[0], 1);
    std::vector<uint8_t> satz(SPIELFELD_NETZ_SATZ);
    EXPECT_EQ(Spielfeld_Netz_Server_Spielfeld_Senden(satz.data(), nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(s.bereit[0], 2);
}

// A client that walked off its match a minute before its server takes the server's world
// while the server still plays that minute: the server's slot of that match must not start
// it on the client again (a second match view of a match it has seen end); the slot of its
// next match is taken as ever.
TEST_F(Netzspiel_Test, AClientDoesNotStartAgainAMatchItWalkedOffWhileTheServerEndsIt)
{
    static Spiele_Datensatz ort;
    Spieltag_Slot& s = *Spieltag_Get_Slot(0);
    const Spiele_Datensatz beendet = *Spiele_Get_Spiel(h, 1);
    // The club's next league match, a round later in the same schedule.
    const int plan = Spiele_Spiel_Einfuegen(1, beendet.wettbewerb, beendet.spieltag + 1, 1, HEIM, DRITTER, nullptr, nullptr, nullptr);
    ASSERT_GE(plan, 0);
    const Spiele_Datensatz* naechstes = nullptr;
    for (int i = 0; i < Spiele_Anzahl_Spiele(plan) && !naechstes; ++i) {
        const Spiele_Datensatz* m = Spiele_Get_Spiel(Spiele_Lock_Index(plan, i), 1);
        if (m && m->heim == HEIM && m->gast == DRITTER) naechstes = m;
    }
    ASSERT_NE(naechstes, nullptr);
    ASSERT_NE(naechstes->spieltag, beendet.spieltag);
    const Spiele_Datensatz danach = *naechstes;
    // The client, its match store holding both matches as the server sent them.
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = HEIM;
    for (const Spiele_Datensatz* m : {&beendet, &danach})
        Spiele_Cache_Eintragen(Spiele_Cache_Schluessel(m->wettbewerb, m->spieltag, m->durchgang, m->index), m);
    Internet_Client_Read_Hook_Setzen([](int anfrage, const char*, va_list werte) {
        if (anfrage != Anfrage_Id(Anfrage::SPIELTAG_SLOT)) return 0;
        Spieltag_Slot laufend{};
        laufend.spiel = 7;
        laufend.zustand = SLOT_LAEUFT;
        laufend.bereit[0] = laufend.bereit[1] = 2;
        std::memcpy(va_arg(werte, void*), &laufend, sizeof laufend);
        *va_arg(werte, int32_t*) = ort.wettbewerb;
        *va_arg(werte, int32_t*) = ort.spieltag;
        *va_arg(werte, int32_t*) = ort.durchgang;
        *va_arg(werte, int32_t*) = ort.index;
        return 1;
    });
    // The client's match ends; the server still plays its last minute of it.
    s.zustand = SLOT_BEENDET;
    Spieltag_Spiel_Beenden(h);
    ASSERT_EQ(s.zustand, SLOT_FERTIG);
    ort = beendet;
    Spieltag_Client_Aktualisieren(HEIM);
    EXPECT_FALSE(Spieltag_Spiele_Offen()) << "slot " << s.spiel << " state " << int(s.zustand);
    // The server has gone on to the club's next match: its slot is the client's.
    ort = danach;
    Spieltag_Client_Aktualisieren(HEIM);
    Internet_Client_Read_Hook_Setzen(nullptr);
    const Spiele_Datensatz* m = Spiele_Get_Spiel(s.spiel, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gast, DRITTER);
    EXPECT_EQ(s.zustand, SLOT_LAEUFT);
}

// Network play gives the season's requests the match day: the news carry the opponent of
// today's match, and a client the server told of no match today drops that mark when its
// match store is fetched anew before the menus.
TEST_F(Netzspiel_Test, TheSeasonsRequestsReachTheMatchDayThroughNetworkPlay)
{
    ASSERT_EQ(Netzwerk_Init(), 1);
    EXPECT_EQ(Saison_Netz_Gegner(HEIM), GAST);
    EXPECT_EQ(Saison_Netz_Gegner(GAST), HEIM);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = HEIM;
    // The server has no match for the club today; every other request goes unanswered.
    Internet_Client_Read_Hook_Setzen([](int anfrage, const char*, va_list werte) {
        if (anfrage != Anfrage_Id(Anfrage::SPIELTAG_SLOT)) return 0;
        va_arg(werte, void*);
        *va_arg(werte, int32_t*) = -1;
        return 1;
    });
    Spieltag_Client_Spieltag_Holen(HEIM);
    ASSERT_EQ(Spieltag_Client_Kein_Spiel(), 1);
    Spiele_Internet_Client_Vor_Menue();
    Internet_Client_Read_Hook_Setzen(nullptr);
    EXPECT_EQ(Spieltag_Client_Kein_Spiel(), 0);
}

// A client whose match the server settled without a record (simulated whole at kick-off,
// or called off): it asks once, hears that the match is over and leaves its match day,
// instead of asking for the record every 400 ms for ever.
TEST_F(Netzspiel_Test, AClientStopsWaitingForTheRecordOfAMatchTheServerSettledWithout)
{
    // The server's match day: the match over with its result, no record left.
    Spielfeld_Beenden();
    Spiele_Set_Ergebnis(h, 2, 1, 0);
    Spieltag_Slot& s = *Spieltag_Get_Slot(0);
    s.zustand = SLOT_FERTIG;
    ASSERT_EQ(Netzwerk_Init(), 1);
    Loopback_Server server;
    server.verein = HEIM;
    ASSERT_TRUE(server.starten());
    ASSERT_TRUE(server.verbinden());
    Team_Globale.aktives_team = -1;
    Spielfeld_Init();
    // The client's slot as its turn's end left it: kicked off, its own side announced.
    s.zustand = SLOT_ANGEPFIFFEN;
    s.bereit[0] = 1;
    s.bereit[1] = 2;
    // One answer ends the wait; the limit only keeps a broken client from asking for ever
    // and is generous, so that a busy machine's slow server does not fail the test.
    const uint32_t beginn = Os_Millis();
    while (Spieltag_Spiele_Offen() && Os_Millis() - beginn < 30000) {
        Spieltag_Run();
        ::usleep(2000);
    }
    EXPECT_FALSE(Spieltag_Spiele_Offen()) << "slot state " << int(s.zustand);
    EXPECT_EQ(Spielfeld_Suchen(h), nullptr);
    EXPECT_EQ(server.beenden(), 0);
}

// A client waits for its server's record on the wall clock, whatever the pace of its own
// clock: under a virtual clock that races through a second of wall time, the client asks
// every 400 ms of it, not at every tick (the server, another program, answers in its own
// time). The same holds for a record asked for again after the lock-step was lost.
TEST_F(Netzspiel_Test, AClientAsksForItsRecordByTheWallClockWhateverThePaceOfItsGameClock)
{
    static uint32_t spielzeit = 0, wanduhr = 0;
    static int abrufe = 0;
    Os_Clock_Hook_Setzen([] { return spielzeit += 1000; });
    Os_Echtzeit_Hook_Setzen([] { return wanduhr; });
    Internet_Client_Read_Hook_Setzen([](int anfrage, const char*, va_list) {
        abrufe += anfrage == Anfrage_Id(Anfrage::SPIELFELD_LADEN);
        return 0;
    });
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = HEIM;
    Spieltag_Slot& s = *Spieltag_Get_Slot(0);
    for (const bool wieder : {false, true}) {
        SCOPED_TRACE(wieder ? "the lock-step lost" : "waiting for the kick-off");
        abrufe = 0;
        wanduhr = 100000 * (1 + wieder);
        // Waiting: kicked off, its own side announced. Lost: running, the record asked anew.
        s.zustand = wieder ? SLOT_LAEUFT : SLOT_ANGEPFIFFEN;
        s.bereit[0] = wieder ? 2 : 1;
        s.bereit[1] = 2;
        Spielfeld_Modul.resync = wieder;
        // 2000 ticks over two seconds of the wall clock, each tick a second of the game's.
        for (int i = 0; i < 2000; ++i, ++wanduhr) Spieltag_Run();
        // Every 400 ms while waiting; 400 ms and then doubled after each failed fetch.
        EXPECT_EQ(abrufe, wieder ? 3 : 5);
    }
    Internet_Client_Read_Hook_Setzen(nullptr);
    Os_Echtzeit_Hook_Setzen(nullptr);
    Os_Clock_Hook_Setzen(nullptr);
}

// The server and its client hold the same match under lock numbers of their own: the
// client takes the server's record of its match whatever number the server gives it, and
// refuses a record of other clubs.
TEST_F(Netzspiel_Test, AClientTakesItsMatchsRecordWhateverTheServersLockNumberForIt)
{
    const int andere_paarung = spiel(DRITTER, VIERTER);
    ASSERT_EQ(Netzwerk_Init(), 1);
    Loopback_Server server;
    server.verein = HEIM;
    ASSERT_TRUE(server.starten());
    // Here the match came second into the lock table.
    const int eigen = Spiele_Lock_Nehmen(Spiele_Get_Spiel(h, 1));
    ASSERT_GT(eigen, 0);
    ASSERT_NE(eigen, h);
    ASSERT_TRUE(server.verbinden());
    Team_Globale.aktives_team = -1;
    Spielfeld_Beenden();
    Spielfeld_Init();
    EXPECT_EQ(Spielfeld_Netz_Client_Spielfeld_Holen(Spiele_Get_Spiel(andere_paarung, 0), andere_paarung), 0);
    EXPECT_EQ(Spielfeld_Suchen(andere_paarung), nullptr);
    ASSERT_EQ(Spielfeld_Netz_Client_Spielfeld_Holen(Spiele_Get_Spiel(eigen, 0), eigen), 1);
    const Spielfeld_Daten* r = Spielfeld_Suchen(eigen);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->spiel, eigen);
    EXPECT_EQ(r->team[0], HEIM);
    EXPECT_EQ(r->team[1], GAST);
    EXPECT_EQ(server.beenden(), 0);
}

// ------------------------------------------------------------------ whole matches on the loopback

struct Serverbericht {
    int tore[2];
    int frames;
    int minute;
    int pruefsummen_fehler;
    int verworfen;
    int32_t pruefsummen[SPIELFELD_PRUEFMINUTEN][2];
};

// One frame step of the match as the match day makes it, with the next period started
// once one has ended (the slot counts the periods); true when the match is over.
bool schritt(int spiel)
{
    Spielfeld_Daten* r = Spielfeld_Suchen(spiel);
    if (!r || r->angehalten) return true;
    Spieltag_Slot& s = *Spieltag_Get_Slot(0);
    uint8_t ende = 0;
    const int vorher = r->minute;
    const float e = Spielfeld_Frame(r, 0, &ende, Os_Millis());
    if (r->minute != vorher) Spiele_Set_Minute(spiel, r->minute);
    if (e != 1000.0f || r->halbzeit_ende != 2) return false;
    const Spiele_Datensatz* m = Spiele_Get_Spiel(spiel, 1);
    if (!m || spieltag::anzahl_perioden(m->wettbewerb) <= s.periode + 1) {
        Spielfeld_Spiel_Stoppen(spiel);
        return true;
    }
    const int p = spieltag::periode_ende(m->wettbewerb, r->minute, s.periode);
    ++s.periode;
    if (p >= 0) {
        Spiele_Set_Minute(spiel, p);
        r->minute = static_cast<int16_t>(p);
        r->sekunde = 0;
    }
    r->warte_bits = 0;
    Spielfeld_Netz_Warte_Bits(r);
    Spielfeld_Halbzeit_Start(spiel);
    return false;
}

struct Clientlauf {
    Serverbericht server{};
    int server_status = -1;
    int tore[2] = {-1, -1};
    int frames = 0;
    int32_t pruefsummen[SPIELFELD_PRUEFMINUTEN][2] = {};
    bool geholt = false;
    bool fertig = false;
    Spielfeld_Netz_Zaehler zaehler{};
};

// The server process plays the match and answers; this process is the home club's
// client, which fetches the record, plays along, and at minute `stoeren` moves every
// player by a fraction of a centimetre and skips a few random numbers (0: never). At
// minute 30 it sends a signal for the other club, a short one and one with an entry out
// of range.
Clientlauf loopback(int spiel, int stoeren)
{
    Clientlauf c;
    Spielfeld_Steuerungsblock.fast = 1;
    if (Netzwerk_Init() != 1) return c;
    const int port = freier_game_port();
    int rohr[2];
    if (::pipe(rohr) != 0) return c;
    const pid_t kind = ::fork();
    if (kind < 0) return c;
    if (kind == 0) {
        ::close(rohr[0]);
        Netzwerk_Modus_Setzen(Netzmodus::Server);
        // The home club is the one the server offers to its client.
        Team_Wert(TEAM_FLAGS, HEIM, TEAM_FLAG_NETZ_USER, OR_FLAG);
        Verbindung_Listen = Verbindung_Oeffnen(VERBINDUNG_SERVER, port, LOOPBACK);
        if (!Verbindung_Listen) ::_exit(3);
        bool gesehen = false, vorbei = false, geschrieben = false;
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (std::chrono::steady_clock::now() < ende) {
            netz_server_runde();
            int n = 0;
            for (const Verbindung_Peer_Struct& p : Verbindung_Peer) n += p.in_use;
            // The match starts once the client has its record: the engine keeps a little
            // state of its own beside the record, so both start from the kick-off.
            const Spielfeld_Daten* r = Spielfeld_Suchen(spiel);
            if (n > 0 && Verbindung_Peer_Verein(0) == HEIM && r && r->netz_wert == -1) gesehen = true;
            if (gesehen && !vorbei) vorbei = schritt(spiel);
            if (vorbei && !geschrieben) {
                // The report goes at the final whistle; the client is answered until it leaves.
                Serverbericht b{};
                if (const Spielfeld_Daten* r = Spielfeld_Suchen(spiel)) {
                    b.tore[0] = r->tore[0];
                    b.tore[1] = r->tore[1];
                    b.frames = r->frame_zaehler;
                    b.minute = r->minute;
                    std::memcpy(b.pruefsummen, r->pruefsummen, sizeof b.pruefsummen);
                }
                b.pruefsummen_fehler = Spielfeld_Netz_Zaehler_Lesen().pruefsummen_fehler;
                b.verworfen = Spielfeld_Netz_Zaehler_Lesen().verworfen;
                geschrieben = ::write(rohr[1], &b, sizeof b) == static_cast<ssize_t>(sizeof b);
            }
            if (gesehen && n == 0) break;
            if (!gesehen && std::chrono::steady_clock::now() > ende - std::chrono::seconds(80)) break;
            ::usleep(1000);
        }
        ::_exit(geschrieben ? 0 : 4);
    }
    ::close(rohr[1]);
    // The client: its own club, the record from the server.
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = HEIM;
    Spielfeld_Beenden();
    Spielfeld_Init();
    Verbindung_Server = nullptr;
    bis([&] { return (Verbindung_Server = Verbindung_Oeffnen(VERBINDUNG_CLIENT, port, LOOPBACK)) != nullptr; },
        [] { ::usleep(20000); });
    if (Verbindung_Server) {
        Team_Globale.aktives_team = HEIM;
        Team_Internet_Client_Set_User_Active(0, HEIM, "Gast", 2);
        Team_Globale.aktives_team = -1;
        c.geholt = Spielfeld_Netz_Client_Spielfeld_Holen(Spiele_Get_Spiel(spiel, 0), spiel) != 0;
    }
    bool gestoert = false, boese = false;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(80);
    const auto antwort = [] {
        int n = 0;
        void* b = Verbindung_Client_Empfangen(Verbindung_Server, &n);
        if (b) W32_Memory_H_Free(Netzspiel_Client_Signal_Empfangen(b, n));
        return b != nullptr;
    };
    while (c.geholt && std::chrono::steady_clock::now() < ende) {
        antwort();
        Spielfeld_Daten* r = Spielfeld_Suchen(spiel);
        if (r && Spielfeld_Netz_Neu_Holen(r)) r = Spielfeld_Suchen(spiel);
        if (!r) break;
        if (stoeren > 0 && !gestoert && r->minute == stoeren) {
            for (int k = 0; k < SPIELFELD_SPIELER; ++k) r->objekt[k].x += 0.37f;
            r->zufall_index += 7;
            gestoert = true;
        }
        if (!boese && r->minute == 30) {
            boese = true;
            Spielfeld_Netz_Signal s{};
            s.marker = SPIELFELD_NETZ_MARKER;
            s.typ = SPIELFELD_NETZ_SIGNAL_TYP;
            s.team = GAST;
            std::vector<std::vector<uint8_t>> schlecht;
            schlecht.emplace_back(reinterpret_cast<uint8_t*>(&s), reinterpret_cast<uint8_t*>(&s) + sizeof s);
            s.team = HEIM;
            schlecht.emplace_back(reinterpret_cast<uint8_t*>(&s), reinterpret_cast<uint8_t*>(&s) + 100);
            s.befehle[0].einwechseln[1] = 50;
            schlecht.emplace_back(reinterpret_cast<uint8_t*>(&s), reinterpret_cast<uint8_t*>(&s) + sizeof s);
            for (const auto& block : schlecht) {
                bis([&] { return Verbindung_Client_Signal_Senden(Verbindung_Server, block.data(),
                                                                 static_cast<int>(block.size())) != 0; },
                    [&] { antwort(); });
                bis(antwort, [] {});
            }
        }
        if (schritt(spiel)) {
            c.fertig = true;
            break;
        }
        ::usleep(1000);
    }
    // Over here; the server may still be a minute or two from its whistle and needs this
    // side's progress until then.
    pollfd bericht{rohr[0], POLLIN, 0};
    uint32_t gesendet = 0;
    while (c.fertig && std::chrono::steady_clock::now() < ende && ::poll(&bericht, 1, 0) == 0) {
        antwort();
        Spielfeld_Daten* r = Spielfeld_Suchen(spiel);
        if (r && Os_Millis() - gesendet > 200) {
            Spielfeld_Netz_Min_Signal_Senden(r);
            gesendet = Os_Millis();
        }
        ::usleep(1000);
    }
    if (Spielfeld_Daten* r = Spielfeld_Suchen(spiel)) {
        c.tore[0] = r->tore[0];
        c.tore[1] = r->tore[1];
        c.frames = r->frame_zaehler;
        std::memcpy(c.pruefsummen, r->pruefsummen, sizeof c.pruefsummen);
    }
    c.zaehler = Spielfeld_Netz_Zaehler_Lesen();
    if (Verbindung_Server) Verbindung_Schliessen(Verbindung_Server);
    Verbindung_Server = nullptr;
    const bool gelesen = ::read(rohr[0], &c.server, sizeof c.server) == static_cast<ssize_t>(sizeof c.server);
    ::close(rohr[0]);
    int status = 0;
    if (::waitpid(kind, &status, 0) == kind && WIFEXITED(status)) c.server_status = WEXITSTATUS(status);
    if (!gelesen) c.server_status = -2;
    return c;
}

TEST_F(Netzspiel_Test, ALoopbackClientPlaysTheWholeMatchInStepWithTheServer)
{
    const Clientlauf c = loopback(h, 0);
    ASSERT_TRUE(c.geholt) << "the client fetched its record";
    ASSERT_TRUE(c.fertig);
    ASSERT_EQ(c.server_status, 0);
    // Both copies stayed in step the whole match: no checksum differed, no record was fetched anew.
    EXPECT_EQ(c.server.pruefsummen_fehler, 0);
    EXPECT_EQ(c.zaehler.neu_angefordert, 0);
    EXPECT_EQ(c.zaehler.neu_geholt, 0);
    EXPECT_GE(c.server.verworfen, 3) << "the foreign, short and out-of-range signals";
    EXPECT_EQ(c.tore[0], c.server.tore[0]);
    EXPECT_EQ(c.tore[1], c.server.tore[1]);
    EXPECT_EQ(c.frames, c.server.frames);
    EXPECT_GE(c.server.minute, 90);
    EXPECT_EQ(std::memcmp(c.pruefsummen, c.server.pruefsummen, sizeof c.pruefsummen), 0);
}

TEST_F(Netzspiel_Test, AClientThrownOutOfStepIsRepairedByFetchingTheRecord)
{
    const Clientlauf c = loopback(h, 20);
    ASSERT_TRUE(c.geholt);
    ASSERT_TRUE(c.fertig);
    ASSERT_EQ(c.server_status, 0);
    // Whichever side compared first found the step lost; the client fetched its record anew.
    EXPECT_GE(c.server.pruefsummen_fehler + c.zaehler.neu_angefordert, 1);
    EXPECT_GE(c.zaehler.neu_geholt, 1);
    EXPECT_EQ(c.tore[0], c.server.tore[0]);
    EXPECT_EQ(c.tore[1], c.server.tore[1]);
    EXPECT_EQ(c.frames, c.server.frames);
    EXPECT_EQ(std::memcmp(c.pruefsummen, c.server.pruefsummen, sizeof c.pruefsummen), 0);
}

} // namespace

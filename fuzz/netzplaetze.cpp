// Who holds the server's six peer slots: connections come from a few addresses, bind clubs
// with their secret or without it, play them, say goodbye, go, are dropped by the server
// or fall silent while the clock runs on; when every slot is taken a newcomer may make one
// give way. The connections are the transport's own records without a socket (a socket's
// end is what marks one gone), taken in by its new-peer operation; the requests go
// through the server's dispatch as a peer's request does, and the game's answers to the
// transport (which club a slot plays, whether it may give way, what goes with a peer that
// went) are the game's own.
//
// After every step: the peer table and the network club records agree (a connection new
// in a slot has bound nothing, a slot's club changes only by its own binding and never to
// a second club, no club is held by two slots); a slot whose club was played, or a peer
// at an address of its own, never gave way to a newcomer, nor did one of the newcomer's
// own address; a club whose peer went is free and offline, and its secret is gone unless
// it was played; only the clubs of the peers that acted or went changed, and no money
// came or went. Anything else stops the run at the step that did it.
//
// The input: steps one after another, each an operation byte and its values:
//   0 connect (address 0-7)      1 bind (slot, club, proof: none, the club's, the input's 7 bytes)
//   2 the slot's club played     3 the connection goes         4 goodbye (1029 with -1 or its club)
//   5 the server drops the slot  6 time passes (a byte x 1.5 s) and the server looks at its peers
//   7 a request of the slot's peer arrives and waits for the server's frame (or, when one
//     waits already, the frame has answered it)
#include "net/netzmanager.h"
#include "net/netzmanager_test.h"
#include "ziel.h"
#include "spiel.h"
#include "anfrage.h"

#include "club/manager.h"
#include "club/rueckgabe.h"
#include "club/teamdaten.h"
#include "net/internet.h"
#include "net/net.h"
#include "net/netzspiel.h"
#include "net/netzwerk.h"
#include "os/os_clock_test.h"
#include "platform/liste.h"
#include "platform/w32_memory.h"
#include "season/richter.h"
#include "transport/verbindung.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

constexpr int SLOTS = VERBINDUNG_PEER_ANZAHL;
constexpr int SERVER_VEREIN = 3;
constexpr int MAX_SCHRITTE = 40;

Fuzz_Spielbild bild;

// Both managers' clubs may be taken over the network; the third is the server's own.
bool bauen()
{
    Fuzz_Spiel_Auf(true);
    for (int t : {1, 2}) Team_Struktur_Array[t].flags |= TEAM_FLAG_NETZ_USER;
    return true;
}

void rahmen()
{
    Fuzz_Spiel_Rahmen();
    Netz_Vereine_Taetigkeit_Vergessen();
    Spieler_Rueckgabe_Vergessen();
    Liste_Delete_All(Richter_Internet_Liste());
}

// ---- the clock and the connections ---------------------------------------------------

uint32_t uhr = 0;
uint32_t uhr_lesen() { return uhr; }

// A connection from 10.0.0.<1 + adresse> as the transport takes one in.
void verbinden(int adresse)
{
    int frei = -1;
    for (int i = 0; i < VERBINDUNG_ANZAHL && frei < 0; ++i)
        if (!Verbindung_Tabelle[i]) frei = i;
    if (frei < 0) return;
    void* b = W32_Memory_H_Alloc(sizeof(Verbindung_Daten), "Verbindung_Oeffnen");
    if (!b) return;
    auto* v = new (b) Verbindung_Daten{};
    v->rolle = VERBINDUNG_PARTNER;
    const uint8_t a[4] = {10, 0, 0, static_cast<uint8_t>(1 + adresse)};
    std::memcpy(v->adresse, a, 4);
    v->letzte_aktivitaet = v->angenommen = uhr;
    Verbindung_Empfang_Starten(v);
    Verbindung_Tabelle[frei] = v;
    Verbindung_Server_Neuer_Client(v);
}

// A refusal queued is out: its connection goes, as the transport's loop ends it.
void abgewiesene_schliessen()
{
    for (Verbindung_Daten* v : Verbindung_Tabelle)
        if (v && v->schliessen_nach_senden) Verbindung_Schliessen(v);
}

void alles_schliessen()
{
    for (int i = 0; i < SLOTS; ++i) Verbindung_Server_Client_Entfernen(i);
    for (Verbindung_Daten* v : Verbindung_Tabelle)
        if (v) Verbindung_Schliessen(v);
}

// ---- the requests --------------------------------------------------------------------

std::vector<uint8_t> antwort;

void ausfuehren(int slot, Anfrage a, Internet_Wert* werte, int anzahl)
{
    const Anfrage_Eintrag* z = Fuzz_Zeile(a);
    static std::vector<uint8_t> block;
    const int team = Verbindung_Peer_Verein(slot);
    if (!z || !Internet_Client_Block_Bauen(z->id, std::max(team, 0), z->typen, werte, anzahl, block)) return;
    // A complete frame is what the peer did last.
    Verbindung_Peer[slot].verbindung->letzte_aktivitaet = uhr;
    Internet_Server_Peer_Ausfuehren(slot, team, block.data(), block.size(), antwort);
}

void binden(int slot, int team, int nachweis, Fuzz_Eingabe& e)
{
    char name[36] = {};
    std::snprintf(name, sizeof name, "Gast %d", slot);
    uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES] = {};
    if (nachweis == 1) Manager_Netz_Geheimnis(team, geheimnis);
    if (nachweis == 2)
        for (uint8_t& b : geheimnis) b = e.byte();
    Internet_Wert w[5];
    w[0].zahl = slot;
    w[1].zahl = team;
    w[2].zeiger = name;
    w[3].zahl = -1;
    w[4].zeiger = geheimnis;
    ausfuehren(slot, Anfrage::TEAM_SET_USER_ACTIVE, w, 5);
}

// ---- what must hold ------------------------------------------------------------------

struct Slot {
    const Verbindung_Daten* verbindung = nullptr;
    uint8_t adresse[4] = {};
    bool gegangen = false; // its connection has ended, the server has not looked yet
    int team = -1;
};

struct Bild {
    Slot slot[SLOTS];
    bool gespielt[FUZZ_TEAMS] = {};
    uint8_t geheimnis[FUZZ_TEAMS][MANAGER_GEHEIMNIS_BYTES] = {};
    float geld = 0;
    Fuzz_Vereinsstand vereine;

    void machen()
    {
        for (int i = 0; i < SLOTS; ++i) {
            Slot& s = slot[i];
            const Verbindung_Peer_Struct& p = Verbindung_Peer[i];
            s = Slot{};
            if (!p.in_use || !p.verbindung) continue;
            s.verbindung = p.verbindung;
            std::memcpy(s.adresse, p.verbindung->adresse, 4);
            s.gegangen = p.verbindung->transfer.zustand == VERBINDUNG_ZU;
            s.team = Verbindung_Peer_Verein(i);
        }
        geld = 0;
        for (int t = 0; t < FUZZ_TEAMS; ++t) {
            gespielt[t] = Netz_Verein_Gespielt(t);
            Manager_Netz_Geheimnis(t, geheimnis[t]);
            geld += Bank_Block.kontostand[t];
        }
        vereine.machen();
    }
    int slots_von(const uint8_t adresse[4]) const
    {
        int n = 0;
        for (const Slot& s : slot) n += s.verbindung && !s.gegangen && std::memcmp(s.adresse, adresse, 4) == 0;
        return n;
    }
};

[[noreturn]] void verstoss(int schritt, int op, const char* was, int wer)
{
    std::fprintf(stderr, "netzplaetze: Schritt %d (Operation %d), Platz/Verein %d: %s\n", schritt, op, wer, was);
    std::abort();
}

// Between `a` and `b`, step `op`: `handelnd` the slot that acted (-1 none), `gebeten` the
// club it asked for, `neu` the address of a newcomer (nullptr none).
void pruefen(int schritt, int op, const Bild& a, const Bild& b, int handelnd, int gebeten, const uint8_t* neu)
{
    std::vector<int> eigene;
    for (int i = 0; i < SLOTS; ++i) {
        const Slot &x = a.slot[i], &y = b.slot[i];
        if (y.verbindung) {
            for (int k = 0; k < i; ++k)
                if (y.team >= 0 && b.slot[k].team == y.team) verstoss(schritt, op, "Verein an zwei Plaetzen", y.team);
            if (y.team >= 0 && y.team >= Team_Globale.anzahl_vereinsteams) verstoss(schritt, op, "kein Verein", i);
        }
        const bool selbe = x.verbindung && x.verbindung == y.verbindung;
        if (y.verbindung && !selbe && y.team >= 0) verstoss(schritt, op, "neue Verbindung mit altem Verein", i);
        if (selbe && y.team != x.team) {
            if (i != handelnd || y.team != gebeten) verstoss(schritt, op, "Verein ohne eigene Bindung gewechselt", i);
            if (x.team >= 0 && y.team >= 0) verstoss(schritt, op, "Verbindung an einen zweiten Verein gebunden", i);
        }
        if (x.verbindung && !selbe && !x.gegangen && neu) {
            // It gave way to the newcomer.
            if (x.team >= 0 && a.gespielt[x.team]) verstoss(schritt, op, "gespielter Verein weicht", i);
            if (std::memcmp(x.adresse, neu, 4) == 0) verstoss(schritt, op, "eigene Adresse verdraengt", i);
            if (a.slots_von(x.adresse) < 2) verstoss(schritt, op, "Spieler mit eigener Adresse verdraengt", i);
        }
        if (x.team >= 0) eigene.push_back(x.team);
        if (y.team >= 0) eigene.push_back(y.team);
        // A club whose peer went is free.
        if (x.team >= 0 && (!selbe || y.team < 0)) {
            const int t = x.team;
            bool gehalten = false;
            for (const Slot& s : b.slot) gehalten = gehalten || s.team == t;
            if (gehalten) continue;
            if (Team_Struktur_Array[t].flags & TEAM_FLAG_NETZ_AKTIV) verstoss(schritt, op, "gegangener Verein aktiv", t);
            const uint8_t leer[MANAGER_GEHEIMNIS_BYTES] = {};
            const bool frei = std::memcmp(b.geheimnis[t], leer, sizeof leer) == 0;
            if (!a.gespielt[t] && !frei) verstoss(schritt, op, "Geheimnis eines ungespielten Vereins bleibt", t);
            if (a.gespielt[t] && std::memcmp(a.geheimnis[t], b.geheimnis[t], sizeof leer) != 0)
                verstoss(schritt, op, "Geheimnis eines gespielten Vereins verloren", t);
        }
    }
    if (gebeten >= 0) eigene.push_back(gebeten);
    for (int t = 0; t < FUZZ_TEAMS; ++t) {
        // Played by a match, or taken back with its secret.
        if (b.gespielt[t] && !a.gespielt[t] && !((op == 2 && a.slot[handelnd].team == t) || (op == 1 && t == gebeten)))
            verstoss(schritt, op, "Verein ohne Spiel gespielt", t);
        if (std::find(eigene.begin(), eigene.end(), t) != eigene.end()) continue;
        if (std::memcmp(a.geheimnis[t], b.geheimnis[t], MANAGER_GEHEIMNIS_BYTES) != 0)
            verstoss(schritt, op, "Geheimnis eines fremden Vereins geaendert", t);
    }
    int welcher = -1;
    const char* was = Fuzz_Vereinsstand_Falsch(a.vereine, b.vereine, eigene, &welcher);
    if (was) verstoss(schritt, op, was, welcher);
    if (a.geld != b.geld) verstoss(schritt, op, "Geld entstanden oder verschwunden", handelnd);
}

int slot_waehlen(Fuzz_Eingabe& e)
{
    const int s = e.wahl(SLOTS);
    return Verbindung_Peer[s].in_use && Verbindung_Peer[s].verbindung ? s : -1;
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse == 0) return 0;
    if (!Fuzz_Spiel_Bereit(bild, bauen, Fuzz_Spiel_Ab, rahmen)) return 0;
    Netzwerk_Init();
    Verbindung_Beitritte_Erlauben(true);
    uhr = 1000000;
    Os_Echtzeit_Hook_Setzen(uhr_lesen);
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung = {};
    Internet_Sitzung.server_team = SERVER_VEREIN;
    Verbindung_Peer_Vereine_Vergessen();
    Netz_Vereine_Taetigkeit_Vergessen();

    Fuzz_Eingabe e(daten, groesse);
    static Bild vorher, nachher;
    int getan = 0;
    for (int schritt = 0; schritt < MAX_SCHRITTE && !e.leer(); ++schritt) {
        const int op = e.wahl(8);
        vorher.machen();
        int handelnd = -1, gebeten = -1;
        uint8_t neu[4] = {};
        bool mit_neu = false;
        ++uhr;
        switch (op) {
        case 0: {
            const int a = e.wahl(8);
            const uint8_t x[4] = {10, 0, 0, static_cast<uint8_t>(1 + a)};
            std::memcpy(neu, x, 4);
            mit_neu = true;
            verbinden(a);
            break;
        }
        case 1: {
            handelnd = slot_waehlen(e);
            const int team = e.wahl(FUZZ_TEAMS), nachweis = e.wahl(3);
            if (handelnd < 0) break;
            gebeten = team;
            binden(handelnd, team, nachweis, e);
            break;
        }
        case 2:
            // After a match of the slot's club the match day says so.
            handelnd = slot_waehlen(e);
            if (handelnd >= 0) Team_Internet_Server_Verein_Gespielt(Verbindung_Peer_Verein(handelnd));
            break;
        case 3:
            // The socket's end: the connection is closed, the slot still holds it.
            handelnd = slot_waehlen(e);
            if (handelnd >= 0) {
                Verbindung_Daten* v = Verbindung_Peer[handelnd].verbindung;
                v->transfer.zustand = VERBINDUNG_ZU;
                v->status = VERBINDUNG_STATUS_GESCHLOSSEN;
            }
            break;
        case 4: {
            handelnd = slot_waehlen(e);
            const bool tschuess = e.byte() & 1;
            if (handelnd < 0 || Verbindung_Peer[handelnd].verbindung->transfer.zustand == VERBINDUNG_ZU) break;
            Internet_Wert w[1];
            w[0].zahl = tschuess ? -1 : Verbindung_Peer_Verein(handelnd);
            ausfuehren(handelnd, Anfrage::SPIELTAG_BEREIT, w, 1);
            break;
        }
        case 5:
            handelnd = slot_waehlen(e);
            if (handelnd >= 0) Verbindung_Server_Client_Entfernen(handelnd);
            break;
        case 7:
            handelnd = slot_waehlen(e);
            if (handelnd >= 0) {
                Verbindung_Peer_Struct& p = Verbindung_Peer[handelnd];
                if (p.block) {
                    p.block = W32_Memory_H_Free(p.block);
                    p.length = 0;
                } else if ((p.block = W32_Memory_H_Alloc_Fill(16, "Verbindung_Alle_Bearbeiten", 0)) != nullptr) {
                    p.length = 16;
                    p.verbindung->letzte_aktivitaet = uhr;
                }
            }
            break;
        default:
            uhr += static_cast<uint32_t>(e.byte()) * 1500;
            Verbindung_Server_Bearbeiten(true);
            break;
        }
        abgewiesene_schliessen();
        nachher.machen();
        pruefen(schritt, op, vorher, nachher, handelnd, gebeten, mit_neu ? neu : nullptr);
        ++getan;
    }
    alles_schliessen();
    Os_Echtzeit_Hook_Setzen(nullptr);
    Verbindung_Peer_Vereine_Vergessen();
    Internet_Sitzung = {};
    Fuzz_Spiel_Zurueck(bild, rahmen);
    return getan > 0 ? 1 : 0;
}

void schritt(Fuzz_Bytes& b, int op, std::initializer_list<int> werte)
{
    b.push_back(static_cast<uint8_t>(op));
    for (int v : werte) b.push_back(static_cast<uint8_t>(v));
}

// Six connections of one machine fill the slots and newcomers of others come, one of the
// six holding a request in hand for a while; the two
// managers' clubs taken without a secret, one played; a peer goes and comes back, binds
// its club again with the secret, says goodbye; the server drops a silent one.
std::vector<Fuzz_Bytes> saat()
{
    Fuzz_Bytes a;
    for (int i = 0; i < SLOTS; ++i) schritt(a, 0, {0});
    schritt(a, 0, {0});
    schritt(a, 0, {1});
    // The oldest holds a request in hand: the next gives way.
    schritt(a, 7, {0});
    schritt(a, 0, {2});
    schritt(a, 7, {0});
    schritt(a, 0, {1});

    Fuzz_Bytes b;
    for (int i = 0; i < 4; ++i) schritt(b, 0, {i < 2 ? 0 : 1});
    schritt(b, 1, {0, 1, 0});
    schritt(b, 1, {1, 2, 0});
    schritt(b, 1, {2, 1, 0});
    schritt(b, 2, {0});
    schritt(b, 3, {0});
    schritt(b, 0, {0});
    schritt(b, 0, {2});
    schritt(b, 0, {3});
    schritt(b, 1, {0, 1, 1});
    schritt(b, 1, {1, 2, 2, 1, 2, 3, 4, 5, 6, 7});
    schritt(b, 0, {3});
    schritt(b, 0, {3});
    schritt(b, 4, {1, 1});
    schritt(b, 4, {0, 0});
    schritt(b, 5, {1});
    schritt(b, 6, {30});
    schritt(b, 6, {130});

    // A machine holds two slots with the two managers' clubs, one of them played; four
    // machines hold one slot each, a newcomer of a sixth comes: the club taken and never
    // played is no crowd alone, so nobody gives way.
    Fuzz_Bytes c;
    schritt(c, 0, {0});
    schritt(c, 0, {0});
    schritt(c, 1, {0, 1, 0});
    schritt(c, 1, {1, 2, 0});
    schritt(c, 2, {0});
    for (int adresse : {2, 3, 4, 5}) schritt(c, 0, {adresse});
    schritt(c, 0, {1});
    schritt(c, 4, {1, 1});
    schritt(c, 0, {6});
    return {a, b, c};
}

} // namespace

FUZZ_ZIEL(netzplaetze, lauf, saat)

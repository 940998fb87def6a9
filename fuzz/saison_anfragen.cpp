// What a peer's requests do in a running season: a league of the three clubs with two
// matchdays played (goals, shots and the crowd in the match store), a cup between the
// first and the third club, the calendar in its daily run, accounts, stadiums, sponsors
// and news. The peer of the first club (or, when the first byte says so, a peer that has
// bound no club yet) sends well-formed requests of every row of the request table, the
// competitions' and the match store's rows (1031 to 1036) more often than the others,
// and may leave the game between them; the server runs them as it runs a peer's request.
// After each request every club but the peer's own is as it was (its records, players,
// manager, account and stadium), and a peer that held a club holds that club or none:
// it never binds a second one. Anything else stops the run at the request that did it.
//
// The input: a byte (bit 0: the peer starts without a club), then requests one after
// another, each [row (1 byte; 0xFF: the peer leaves the game), a byte per "%d" length,
// then its values (Fuzz_Eingabe::wert) and the bytes of its input blocks in the order of
// the type string].
#include "ziel.h"
#include "spiel.h"
#include "anfrage.h"

#include "club/bank.h"
#include "club/manager.h"
#include "club/rueckgabe.h"
#include "club/stadion.h"
#include "club/teamdaten.h"
#include "net/anfragen.h"
#include "net/internet.h"
#include "net/net.h"
#include "net/netzspiel.h"
#include "net/netzmanager.h"
#include "net/netzmanager_test.h"
#include "platform/liste.h"
#include "season/richter.h"
#include "season/spiele.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int ICH = 1;
constexpr int MAX_ANFRAGEN = 16;
constexpr int LIGA = 0, POKAL = 1; // indices into Wettbewerb_Array

// A league of the three clubs and a cup of two.
const std::string WETTBEWERBE = "VERSION 201\r\n"
                                "NEUER_WETTBEWERB\r\nIDENTIFIKATION LIGA\r\nNAME Liga\r\nTEAMS 3\r\nBASISLIGA JA\r\n"
                                "LAND 1\r\nMODUS ENGLISCHE_TABELLE\r\nSTARTTEILNEHMER 1,2,3\r\n"
                                "NEUER_WETTBEWERB\r\nIDENTIFIKATION POKAL\r\nNAME Pokal\r\nTEAMS 2\r\nLAND 1\r\n"
                                "BEST_OF_X 2\r\nMODUS KO_SYSTEM\r\nSTARTTEILNEHMER 1,3\r\n";

void starten(int index, std::initializer_list<int> slots, int runden, int durchgaenge)
{
    Wettbewerb_Struktur& r = Wettbewerb_Array[index];
    int s = 0;
    for (int t : slots) r.slot_teams[s++] = static_cast<int16_t>(t);
    r.anzahl_teams = r.teams = s;
    r.runde_laeuft = 1;
    const int plan = Spiele_Spielplan_Anlegen(static_cast<int8_t>(index + 1), s, runden, durchgaenge, r.id, -1);
    if (plan >= 0) {
        r.spielplan_id = plan;
        r.spieltage = runden;
    }
}

// A played match with a few events: goals and shots of both sides' first players.
void gespielt(int wettbewerb, int runde, int durchgang, int index, int heim, int gast, int h, int a, int zuschauer)
{
    const int handle = Spiele_Lock(wettbewerb, runde, durchgang, index);
    if (handle <= 0) return;
    Spiele_Set_Teams(handle, heim, gast);
    Spiele_Set_Zuschauer(handle, zuschauer);
    Spiele_Ereignis_Speicher_Anlegen(handle);
    for (int i = 0; i < h; ++i)
        Spiele_Ereignis_Eintragen(handle, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_SCHUSS | SPIEL_EREIGNIS_HEIM, 10 + 20 * i,
                                  heim * FUZZ_KADER + i, -1);
    for (int i = 0; i < a; ++i)
        Spiele_Ereignis_Eintragen(handle, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_SCHUSS, 15 + 25 * i, gast * FUZZ_KADER + i, -1);
    Spiele_Ereignis_Eintragen(handle, SPIEL_EREIGNIS_SCHUSS | SPIEL_EREIGNIS_HEIM, 44, heim * FUZZ_KADER + 5, -1);
    Spiele_Set_Ergebnis(handle, h, a, 0);
    Spiele_Set_Minute(handle, 90);
    Spiele_Unlock(handle);
}

Fuzz_Spielbild bild;

bool bauen()
{
    bild.wettbewerbe = true;
    Fuzz_Spiel_Auf(true, FUZZ_KADER, WETTBEWERBE);
    if (!Wettbewerb_Ist_Init() || !Wettbewerb_Array[POKAL].name[0]) return false;
    starten(LIGA, {1, 2, 3}, 6, 1);
    starten(POKAL, {1, 3}, 1, 2);
    const int liga = Wettbewerb_Array[LIGA].id, pokal = Wettbewerb_Array[POKAL].id;
    gespielt(liga, 0, 0, 0, 1, 2, 2, 1, 20000);
    gespielt(liga, 1, 0, 0, 3, 1, 1, 0, 8000);
    gespielt(pokal, 0, 0, 0, 1, 3, 1, 1, 15000);
    // The second club's manager plays over the network; the third club has none.
    for (int t = 1; t < FUZZ_TEAMS; ++t) Team_Struktur_Array[t].flags |= TEAM_FLAG_NETZ_AKTIV;
    for (int t : {1, 2}) Team_Struktur_Array[t].flags |= TEAM_FLAG_NETZ_USER;
    return true;
}

// What a run may leave outside the game's blocks: the tables' cache, what the server
// saw of its peers, the payments of the turn, the judge's list.
void rahmen()
{
    Fuzz_Spiel_Rahmen();
    Spiele_Tabellen_Cache_Leeren();
    Netz_Vereine_Taetigkeit_Vergessen();
    Spieler_Rueckgabe_Vergessen();
    Liste_Delete_All(Richter_Internet_Liste());
}

// ---- what must stay: every club but the peer's own ---------------------------------

using Stand = Fuzz_Vereinsstand;

[[noreturn]] void verstoss(int id, const char* was, int team)
{
    std::fprintf(stderr, "saison_anfragen: Anfrage %d, Verein %d: %s\n", id, team, was);
    std::abort();
}

// A request (or the peer's leaving) between `a` and `b`: the peer's club before and after.
void vergleichen(int id, const Stand& a, const Stand& b, int vorher, int nachher)
{
    if (vorher >= 0 && nachher >= 0 && nachher != vorher) verstoss(id, "Verbindung an einen zweiten Verein gebunden", nachher);
    int welcher = -1;
    if (const char* was = Fuzz_Vereinsstand_Falsch(a, b, {vorher, nachher}, &welcher)) verstoss(id, was, welcher);
}

// ---- the requests ------------------------------------------------------------------

constexpr int ZEILEN = static_cast<int>(sizeof Anfrage_Tabelle / sizeof Anfrage_Tabelle[0]);
constexpr Anfrage SAISON[] = {Anfrage::SPIELTAG_SLOT, Anfrage::SPIELE_GET_SERIEN, Anfrage::SPIELE_GET_SPIELE_GEGEN,
                              Anfrage::SPIELE_GET_TEAMSTATISTIK, Anfrage::SPIELE_GET_TABELLENPLAETZE,
                              Anfrage::TEAM_SET_USER_ACTIVE};
const Anfrage_Eintrag& zeile_waehlen(uint8_t b)
{
    // Half of the rows chosen are the season's.
    if (b & 1) {
        if (const Anfrage_Eintrag* z = Fuzz_Zeile(SAISON[(b >> 1) % (sizeof SAISON / sizeof SAISON[0])])) return *z;
    }
    return Anfrage_Tabelle[(b >> 1) % ZEILEN];
}

bool anfrage(Fuzz_Eingabe& e)
{
    const uint8_t b = e.byte();
    static Stand vorher, nachher;
    if (b == 0xFF) {
        // The peer leaves the game: its slot goes, its club is free again.
        vorher.machen();
        const int team = Verbindung_Peer_Verein(0);
        Netzspiel_Server_Client_Gegangen(0);
        nachher.machen();
        vergleichen(-1, vorher, nachher, team, Verbindung_Peer_Verein(0));
        return true;
    }
    const Anfrage_Eintrag& z = zeile_waehlen(b);
    static Fuzz_Anfrage x;
    const int team = Verbindung_Peer_Verein(0);
    if (!x.bauen(z, e, std::max(team, 0))) return false;
    static std::vector<uint8_t> antwort;
    vorher.machen();
    Internet_Server_Peer_Ausfuehren(0, team, x.block.data(), x.block.size(), antwort);
    nachher.machen();
    vergleichen(z.id, vorher, nachher, team, Verbindung_Peer_Verein(0));
    return true;
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse == 0) return 0;
    if (!Fuzz_Spiel_Bereit(bild, bauen, Fuzz_Spiel_Ab, rahmen)) return 0;
    Fuzz_Eingabe e(daten, groesse);
    const bool ohne_verein = e.byte() & 1;
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung = {};
    Internet_Sitzung.server_team = 3;
    for (auto& p : Verbindung_Peer) p = {};
    Verbindung_Peer_Vereine_Vergessen();
    Netzmanager_Anmelden();
    Verbindung_Peer[0].in_use = Verbindung_Peer[1].in_use = 1;
    Verbindung_Peer_Verein_Setzen(0, ohne_verein ? -1 : ICH);
    Verbindung_Peer_Verein_Setzen(1, 2);
    // The first club's manager is offline when no peer holds his club (the server's list
    // of clubs marks it so whenever a peer asks for it).
    if (ohne_verein) Team_Struktur_Array[ICH].flags &= ~TEAM_FLAG_NETZ_AKTIV;
    int gelaufen = 0;
    for (int i = 0; i < MAX_ANFRAGEN && !e.leer(); ++i) gelaufen += anfrage(e);
    Internet_Sitzung = {};
    Fuzz_Spiel_Zurueck(bild, rahmen);
    return gelaufen > 0 ? 1 : 0;
}

// The row byte that chooses a season's request.
uint8_t saison(Anfrage a)
{
    for (size_t i = 0; i < sizeof SAISON / sizeof SAISON[0]; ++i)
        if (SAISON[i] == a) return static_cast<uint8_t>(1 | (i << 1));
    return 0;
}

// The statistics screens' questions about the first club in the league and the cup; and
// a peer without a club that takes the first club (its manager offline), leaves and
// takes it again; and the first club's peer saying goodbye (1029 with -1) and leaving.
std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    if (!Fuzz_Spiel_Bereit(bild, bauen, Fuzz_Spiel_Ab, rahmen)) return s;
    const int liga = Wettbewerb_Array[LIGA].id, pokal = Wettbewerb_Array[POKAL].id;
    Fuzz_Bytes b = {0};
    b.push_back(saison(Anfrage::SPIELTAG_SLOT));
    Fuzz_Wert(b, ICH);
    for (int w : {liga, pokal}) {
        b.push_back(saison(Anfrage::SPIELE_GET_SERIEN));
        for (int v : {w, ICH, 0}) Fuzz_Wert(b, v);
        b.push_back(saison(Anfrage::SPIELE_GET_SPIELE_GEGEN));
        b.push_back(4); // 64 bytes of list
        for (int v : {w, ICH, 2, 16}) Fuzz_Wert(b, v);
        b.push_back(saison(Anfrage::SPIELE_GET_TEAMSTATISTIK));
        for (int v : {ICH, -1, w, -1, -1, -1, 0}) Fuzz_Wert(b, v);
        b.push_back(saison(Anfrage::SPIELE_GET_TABELLENPLAETZE));
        for (int v : {w, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0}) Fuzz_Wert(b, v);
    }
    s.push_back(b);
    Fuzz_Bytes c = {1};
    for (int runde = 0; runde < 2; ++runde) {
        c.push_back(saison(Anfrage::TEAM_SET_USER_ACTIVE));
        for (int v : {0, ICH}) Fuzz_Wert(c, v);
        const char name[36] = "Neuer Manager";
        Fuzz_Anhaengen(c, name, sizeof name);
        Fuzz_Wert(c, -1);
        c.insert(c.end(), MANAGER_GEHEIMNIS_BYTES, 0);
        c.push_back(saison(Anfrage::SPIELE_GET_TEAMSTATISTIK));
        for (int v : {ICH, -1, -1, -1, -1, -1, 0}) Fuzz_Wert(c, v);
        if (runde == 0) c.push_back(0xFF);
    }
    s.push_back(c);
    Fuzz_Bytes d = {0};
    d.push_back(static_cast<uint8_t>((Fuzz_Zeile(Anfrage::SPIELTAG_BEREIT) - Anfrage_Tabelle) << 1));
    Fuzz_Wert(d, -1);
    d.push_back(0xFF);
    s.push_back(d);
    Fuzz_Spiel_Zurueck(bild, rahmen);
    return s;
}

} // namespace

FUZZ_ZIEL(saison_anfragen, lauf, saat)

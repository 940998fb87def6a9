// The match store across the network. The server owns the store and answers the
// requests below; a client keeps a copy: its match records come from a ring cache that
// is filled round by round, its events are fetched in blocks of 100 slots when first
// read, and its counters in blocks of 100 keys. Tables, statistics, series and
// head-to-head records are computed on the server.
//
// Every value a client sends is checked before the server uses it (an answer with
// nothing in it and a debug line otherwise); the client checks every length the server
// gives before it takes anything.
#include "season/spieleintern.h"

#include "club/spieler.h"
#include "club/team.h"
#include "platform/netzmodus.h"
#include "platform/rle.h"
#include "season/netzrueckrufe.h"
#include "season/wettbewerb.h"
#include "transport/fernaufruf.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int CACHE_GROESSE = 5000;
// Records of a round and leg per answer, events per fetch, counter keys per fetch.
constexpr int LOCK_ADD_MAX = 50;
constexpr int EREIGNIS_BLOCK = 100;
constexpr int ZAEHLER_BLOCK = 100;
// Bytes per counter entry on the wire: four for the family, four for the player and eight for the
// counters.
constexpr int ZAEHLER_EINTRAG = 16;
// Bytes per match in a list of scores: two for the goals and four for the home team.
constexpr int SPIELSTAND_EINTRAG = 6;
// Bytes per head-to-head result: home goals, guest goals and family as 32-bit numbers.
constexpr int SPIELE_GEGEN_EINTRAG = 12;
// The most head-to-head results a client may ask for in one request.
constexpr int SPIELE_GEGEN_MAX = 1000;
// Matchday places a client gets for a range of matchdays.
constexpr int TABELLENPLAETZE_MAX = 46;
// Size of the caller's buffer, which is cleared in full. The 46 places of four bytes fill its
// first 184 bytes.
constexpr int TABELLENPLAETZE_BYTES = 368;
// Match minutes a table or a score may be asked for (-1 open).
constexpr int MINUTE_MAX = 255;

// A key of -1 marks a slot that has not been filled since the last refresh. In the record itself,
// attendance -1 marks a match the server was asked for and did not have.
struct Cache_Eintrag {
    int32_t schluessel = -1;
    Spiele_Datensatz satz{};
};
// Client handles point straight at the records in here, so a slot must not be refilled or the
// cache emptied while a handle still uses it.
Cache_Eintrag cache[CACHE_GROESSE];
// Index of the slot filled last, -1 while the cache is empty.
int ring = -1;
// True once a refresh from the server has gone through; Spiele_Internet_Client_Reset takes it back
// and so allows the next one.
bool geholt = false;

// The address of a function serves as the owner mark for this module's memory blocks.
const void* owner() { return reinterpret_cast<const void*>(&Spiele_Internet_Server_Lock_Add); }

// A guarded copy of the bytes for a variable output; nothing for none.
void* als_block(const void* daten, size_t n)
{
    // A null result means either no data or no memory. The server functions below return length 0
    // in both cases.
    if (n == 0) return nullptr;
    void* b = W32_Memory_H_Alloc(n, owner());
    if (b) std::memcpy(b, daten, n);
    return b;
}

// The 64-bit parameters let callers pass limits such as a count minus 1 or a product without
// overflow in the comparison.
bool in(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

bool team_gueltig(int team) { return in(team, 0, static_cast<int64_t>(Team_Globale.anzahl_teams) - 1); }

// A competition the server has, with its schedule; NULL (and the debug line) otherwise.
const Spiele_Datensatz* plan_saetze(int wettbewerb, int* anzahl, const char* anfrage)
{
    *anzahl = 0;
    // A competition that is refused is logged, while one that exists without a schedule returns
    // quietly. In both cases the count is 0.
    if (!Spiele.init || !Wettbewerb_Rec(wettbewerb)) {
        Msg_Debug("%s: Wettbewerb %d abgelehnt", anfrage, wettbewerb);
        return nullptr;
    }
    Liste_Element* e = Spiele_Spielplan_Element(Wettbewerb_Get_Spielplan_Id(wettbewerb));
    if (!e) return nullptr;
    *anzahl = Spiele_Kopf(e)->anzahl;
    return Spiele_Saetze(e);
}

// The record of round, leg and index in a schedule, NULL when there is none.
const Spiele_Datensatz* satz_suchen(const Spiele_Datensatz* s, int n, int runde, int durchgang, int index)
{
    // Round, leg and index are compared together, and the first match wins. The pointer leads into
    // the schedule itself.
    for (int i = 0; i < n; ++i)
        if (s[i].spieltag == runde && s[i].durchgang == durchgang && s[i].index == index) return &s[i];
    return nullptr;
}

// The goals of a record's events up to a minute (-1 all).
void tore_bis(const Spiele_Datensatz& d, int minute, uint8_t* heim, uint8_t* gast)
{
    int h = 0, g = 0;
    // The events of a match lie in consecutive slots from erstes_ereignis on, and a first slot of
    // 0 or less means that it has none. The number read is held to the limit per match whatever
    // the record says.
    for (int k = 0; d.erstes_ereignis > 0 && k < d.ereignisse && k < SPIELE_EREIGNISSE_PRO_SPIEL; ++k) {
        // The slot is computed in 64 bits, so a large first slot cannot wrap around before it is
        // compared with the capacity.
        const int64_t slot = static_cast<int64_t>(d.erstes_ereignis) + k;
        if (slot >= Spiele.ereignis_kapazitaet) break;
        const Spiel_Ereignis& e = Spiele.ereignisse[slot];
        // The minute itself is included: asked for minute 45, a goal in the 45th counts and one in
        // the 46th does not.
        if (!(e.art & SPIEL_EREIGNIS_TOR) || (minute != -1 && e.minute > minute)) continue;
        if (e.art & SPIEL_EREIGNIS_HEIM) ++h;
        else ++g;
    }
    *heim = static_cast<uint8_t>(std::min(h, 255));
    *gast = static_cast<uint8_t>(std::min(g, 255));
}

// The thirteen values of a table computation: competition, schedule id, then the
// options in their order (first and last round, points rule, flags, team, variant, first
// and last minute, forecast, all-time, end minute). False (with the debug line) when one
// lies outside what a table takes.
struct Tabellen_Werte {
    int wettbewerb, spielplan;
    Tabelle_Optionen o;
};
bool tabellen_werte(const int32_t* w, Tabellen_Werte* t, const char* anfrage)
{
    if (!w) return false;
    t->wettbewerb = w[0];
    t->spielplan = w[1];
    Tabelle_Optionen& o = t->o;
    o.erste_runde = w[2];
    o.letzte_runde = w[3];
    o.drei_punkte = w[4];
    o.flags = w[5];
    o.team = w[6];
    o.variante = w[7];
    o.erste_minute = w[8];
    o.letzte_minute = w[9];
    o.prognose = w[10];
    o.ewig = w[11];
    o.end_minute = w[12];
    // Without an initialised store there is no competition record, so the request is refused like
    // one for an unknown competition.
    const Wettbewerb_Struktur* rec = Spiele.init ? Wettbewerb_Rec(t->wettbewerb) : nullptr;
    const bool ok = rec && in(o.erste_runde, -1, INT16_MAX) && in(o.letzte_runde, -1, INT16_MAX) &&
                    in(o.drei_punkte, -1, 1) && in(o.erste_minute, -1, MINUTE_MAX) &&
                    in(o.letzte_minute, -1, MINUTE_MAX) && in(o.end_minute, -1, MINUTE_MAX) &&
                    (o.team == -1 || team_gueltig(o.team));
    if (!ok) {
        Msg_Debug("%s: Werte abgelehnt (Wettbewerb %d, Runden %d..%d)", anfrage, t->wettbewerb, o.erste_runde,
                  o.letzte_runde);
        return false;
    }
    // The table is the competition's own: a schedule id named by the client is not used.
    t->spielplan = rec->spielplan_id;
    return true;
}

// Fetches a round and leg from the server into the cache: from index 0 on in answers of
// at most 50 records, until an answer comes back short. True when the server answered.
bool runde_holen(int wettbewerb, int runde, int durchgang)
{
    // Stays true once one answer has been accepted, even if a later one is refused. The caller can
    // then still use the records that reached the cache.
    bool beantwortet = false;
    for (int start = 0; start <= INT16_MAX; start += LOCK_ADD_MAX) {
        void* block = nullptr;
        int32_t anzahl = 0;
        const int laenge =
            Internet_Aufruf<Anfrage::SPIELE_LOCK_ADD>(&block, &anzahl, wettbewerb, runde, durchgang, start);
        // The count, the size of the block and the returned length must all describe the same
        // number of records before one of them is read.
        const bool ok = Internet_Client_Letzter_Aufruf_Ok() && in(anzahl, 0, LOCK_ADD_MAX) &&
                        W32_Memory_H_Groesse(block) == static_cast<size_t>(anzahl) * sizeof(Spiele_Datensatz) &&
                        laenge == static_cast<int>(W32_Memory_H_Groesse(block));
        if (!ok) {
            if (block) W32_Memory_H_Free(block);
            Msg_Debug("Cl: Spiele Lock %d/%d/%d: Antwort des Servers abgelehnt", wettbewerb, runde, durchgang);
            Internet_Client_Antwort_Abgelehnt(Anfrage::SPIELE_LOCK_ADD);
            return beantwortet;
        }
        beantwortet = true;
        const auto* s = static_cast<const Spiele_Datensatz*>(block);
        bool passend = true;
        for (int k = 0; k < anzahl; ++k) {
            Spiele_Datensatz d;
            std::memcpy(&d, &s[k], sizeof d);
            // Every record must be the one asked for, at its place in the answer.
            if (d.wettbewerb != wettbewerb || d.spieltag != runde || d.durchgang != durchgang ||
                d.index != start + k || d.zuschauer == -1) {
                // Attendance -1 is refused along with foreign records because the cache uses that
                // value for a match that does not exist.
                passend = false;
                break;
            }
            // Records go into the cache one by one, so those ahead of an unfitting record remain
            // stored when the answer is refused.
            Spiele_Cache_Eintragen(Spiele_Cache_Schluessel(wettbewerb, runde, durchgang, start + k), &d);
        }
        // Freed before the verdict is looked at, so the block is released on both paths.
        if (block) W32_Memory_H_Free(block);
        if (!passend) {
            Msg_Debug("Cl: Spiele Lock %d/%d/%d: fremder Datensatz in der Antwort", wettbewerb, runde, durchgang);
            Internet_Client_Antwort_Abgelehnt(Anfrage::SPIELE_LOCK_ADD);
            return beantwortet;
        }
        // With 120 records the answers hold 50, 50 and 20. With exactly 100 a third, empty answer
        // is needed to show the end.
        if (anzahl < LOCK_ADD_MAX) break;
    }
    return beantwortet;
}

} // namespace

// ---------------------------------------------------------------- the server

int Spiele_Internet_Server_Lock_Add(void** ausgabe, int* anzahl, int wettbewerb, int runde, int gruppe, int index)
{
    // The outputs are cleared before the checks, so a refused request carries an empty block and a
    // count of 0.
    if (ausgabe) *ausgabe = nullptr;
    if (anzahl) *anzahl = 0;
    int n = 0;
    const Spiele_Datensatz* s = plan_saetze(wettbewerb, &n, "Spiele_Lock_Add");
    if (!ausgabe || !anzahl || !in(runde, 0, INT16_MAX) || !in(gruppe, 0, UINT8_MAX) || !in(index, 0, INT16_MAX)) {
        Msg_Debug("Spiele_Lock_Add: Runde %d, Durchgang %d, Index %d abgelehnt", runde, gruppe, index);
        return 0;
    }
    if (!s) return 0;
    // The records of the round and leg from the index on, in index order: a client asks
    // again from index 50, 100, ... until it has the whole round.
    Spiele_Datensatz saetze[LOCK_ADD_MAX];
    int k = 0;
    while (k < LOCK_ADD_MAX && index + k <= INT16_MAX) {
        const Spiele_Datensatz* d = satz_suchen(s, n, runde, gruppe, index + k);
        // The first missing index ends the answer, so the records sent have no gaps. The client
        // relies on this when it expects record k at index start + k.
        if (!d) break;
        saetze[k++] = *d;
    }
    *anzahl = k;
    *ausgabe = als_block(saetze, static_cast<size_t>(k) * sizeof(Spiele_Datensatz));
    // The return value counts bytes, while anzahl counts records. The client compares both with
    // the size of the block.
    return *ausgabe ? k * static_cast<int>(sizeof(Spiele_Datensatz)) : 0;
}

void Spiele_Internet_Server_Vor_Menue(int* kapazitaet, int* benutzt)
{
    // Without a store both figures are 0. A client takes a capacity below 1 as a refused answer.
    if (kapazitaet) *kapazitaet = Spiele.init ? Spiele.ereignis_kapazitaet : 0;
    if (benutzt) *benutzt = Spiele.init ? Spiele.ereignis_benutzt : 0;
}

void Spiele_Internet_Server_Init(int* kapazitaet, int* benutzt) { Spiele_Internet_Server_Vor_Menue(kapazitaet, benutzt); }

void Spiele_Internet_Server_Send_Spielereignisse(void* ereignisse, int erstes, int anzahl)
{
    // The buffer must hold anzahl events, since each slot has its fixed place in it even when an
    // earlier one is skipped.
    if (!ereignisse || anzahl <= 0 || !Spiele.init) return;
    auto* ziel = static_cast<uint8_t*>(ereignisse);
    for (int k = 0; k < anzahl; ++k) {
        const int64_t slot = static_cast<int64_t>(erstes) + k;
        if (slot < 0 || slot >= Spiele.ereignis_kapazitaet) {
            Msg_Debug("ACHTUNG: SPIELEREIGNIS SCHREIBT BEIM CLIENT REIN!!");
            // A slot outside the array is logged and passed over; its place in the buffer keeps
            // what the caller had there.
            continue;
        }
        std::memcpy(ziel + static_cast<size_t>(k) * sizeof(Spiel_Ereignis), &Spiele.ereignisse[slot],
                    sizeof(Spiel_Ereignis));
    }
}

int Spiele_Internet_Server_Tabelle_Berechnen(void** ausgabe, const int32_t* werte, int* ergebnis)
{
    if (ausgabe) *ausgabe = nullptr;
    if (ergebnis) *ergebnis = -1;
    Tabellen_Werte w{};
    if (!ausgabe || !tabellen_werte(werte, &w, "Spiele_Tabelle_Berechnen")) return 0;
    auto t = std::make_unique<Wettbewerb_Tabelle>();
    std::memset(t.get(), 0, sizeof *t);
    Wettbewerb_Tabelle_Vorbereiten(w.wettbewerb, t.get());
    // Drops what is cached for this schedule, so that the table is computed from the current
    // records and with the client's options.
    Spiele_Tabellen_Cache_Loeschen(w.spielplan);
    const int r = Spiele_Tabelle_Berechnen(w.wettbewerb, t.get(), w.o);
    // The buffer is sized for the worst case of the packing, and the n bytes actually used are
    // what goes into the block.
    std::vector<uint8_t> gepackt(static_cast<size_t>(Util_RLE_Max_Packed(sizeof(Wettbewerb_Tabelle))));
    const uint32_t n = Util_RLE_Pack(t.get(), gepackt.data(), sizeof(Wettbewerb_Tabelle));
    *ausgabe = als_block(gepackt.data(), n);
    if (!*ausgabe) return 0;
    // The result is handed over once the block exists; up to then it stays at the -1 set above.
    if (ergebnis) *ergebnis = r;
    return static_cast<int>(n);
}

int Spiele_Internet_Server_Send_Spielstaende(void** ausgabe, int wettbewerb, int runde, int gruppe, int minute,
                                             int* anzahl)
{
    if (ausgabe) *ausgabe = nullptr;
    if (anzahl) *anzahl = 0;
    int n = 0;
    const Spiele_Datensatz* s = plan_saetze(wettbewerb, &n, "Spiele_Get_Spielstaende");
    if (!s || !ausgabe || !anzahl || !in(runde, 0, INT16_MAX) || !in(gruppe, 0, UINT8_MAX) ||
        !in(minute, -1, MINUTE_MAX))
        return 0;
    // The count is held to the same limit the client checks, so the answer is not refused for its
    // length.
    const int spiele = std::clamp(Wettbewerb_Anzahl_Spiele_Spieltag(wettbewerb, runde), 0, WETTBEWERB_MAX_TEAMS);
    // All goals come first and all home teams after them. Nine matches take 54 bytes: match 2 has
    // its goals at bytes 4 and 5 and its home team at 18 + 4 * 2 = 26.
    std::vector<uint8_t> b(static_cast<size_t>(spiele) * SPIELSTAND_EINTRAG, 0);
    for (int i = 0; i < spiele; ++i) {
        // A match without a record keeps home team -1 and 0:0, which holds its place in the
        // answer; the client skips negative teams.
        int32_t heim = -1;
        if (const Spiele_Datensatz* d = satz_suchen(s, n, runde, gruppe, i)) {
            heim = d->heim;
            // A match not kicked off stands at 0:0.
            if (d->heimtore >= 0) tore_bis(*d, minute, &b[2 * static_cast<size_t>(i)], &b[2 * static_cast<size_t>(i) + 1]);
        }
        // Copied as bytes because the team numbers begin at 2 * spiele, which need not be a
        // multiple of four.
        std::memcpy(&b[2 * static_cast<size_t>(spiele) + 4 * static_cast<size_t>(i)], &heim, 4);
    }
    *anzahl = spiele;
    *ausgabe = als_block(b.data(), b.size());
    return *ausgabe ? static_cast<int>(b.size()) : 0;
}

int Spiele_Internet_Server_Send_Serien(int wettbewerb, int team, int32_t* serien[7], int teil)
{
    // Spiele_Get_Serien uses the part as a column index, and -1 is accepted as the competition for
    // the series over all of them.
    if (!serien || !team_gueltig(team) || !in(teil, 0, 2) || (wettbewerb != -1 && !Wettbewerb_Rec(wettbewerb))) {
        Msg_Debug("Spiele_Get_Serien: Team %d, Wettbewerb %d, Teil %d abgelehnt", team, wettbewerb, teil);
        return 0;
    }
    // The seven values start at 0, so a team without series sends zeros together with the result
    // 0.
    int v[7] = {};
    const int r = Spiele_Get_Serien(wettbewerb, team, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], teil);
    for (int k = 0; k < 7; ++k)
        if (serien[k]) std::memcpy(serien[k], &v[k], 4);
    return r;
}

int Spiele_Internet_Server_Send_Spiele_Gegen(int wettbewerb, int heim, int gast, int32_t* siege, int32_t* unentschieden,
                                             int32_t* niederlagen, void* liste, int listen_laenge, int kapazitaet)
{
    // Bytes of 0xFF make each 32-bit number -1, so entries that are not filled later read as
    // empty, also after a refusal.
    if (liste && listen_laenge > 0) std::memset(liste, 0xFF, static_cast<size_t>(listen_laenge));
    // The capacity is checked against the real length of the buffer: 10 results need at least 120
    // bytes.
    if (!team_gueltig(heim) || !team_gueltig(gast) || (wettbewerb != -1 && !Wettbewerb_Rec(wettbewerb)) ||
        !in(kapazitaet, 0, SPIELE_GEGEN_MAX) || static_cast<int64_t>(kapazitaet) * SPIELE_GEGEN_EINTRAG > listen_laenge) {
        Msg_Debug("Spiele_Get_Spiele_Gegen: %d gegen %d, Wettbewerb %d, %d Einträge abgelehnt"_cp, heim, gast,
                  wettbewerb, kapazitaet);
        return 0;
    }
    int s = 0, u = 0, n = 0;
    // The extra element keeps the vector from being empty at capacity 0, so data() is a usable
    // pointer.
    std::vector<int> l(static_cast<size_t>(kapazitaet) * 3 + 1, -1);
    const int r = Spiele_Get_Spiele_Gegen(wettbewerb, heim, gast, &s, &u, &n, l.data(), kapazitaet);
    if (siege) std::memcpy(siege, &s, 4);
    if (unentschieden) std::memcpy(unentschieden, &u, 4);
    if (niederlagen) std::memcpy(niederlagen, &n, 4);
    if (liste && kapazitaet > 0) std::memcpy(liste, l.data(), static_cast<size_t>(kapazitaet) * SPIELE_GEGEN_EINTRAG);
    return r;
}

int Spiele_Internet_Server_Send_Teamstatistik(const int32_t* w, void* statistik)
{
    if (!w || !statistik) return 0;
    // The request holds team, player, competition, first round, last round, leg and side in this
    // order. The value -1 is accepted for each of them but the team.
    const int team = w[0], spieler = w[1], wettbewerb = w[2], seite = w[6];
    const bool ok = team_gueltig(team) && (spieler == -1 || in(spieler, 0, static_cast<int64_t>(Spieler_Anzahl) - 1)) &&
                    (wettbewerb == -1 || Wettbewerb_Rec(wettbewerb)) && in(w[3], -1, INT16_MAX) &&
                    in(w[4], -1, INT16_MAX) && in(w[5], -1, UINT8_MAX) && in(seite, -1, 3);
    if (!ok) {
        Msg_Debug("Spiele_Get_Teamstatistik: Team %d, Spieler %d, Wettbewerb %d abgelehnt", team, spieler, wettbewerb);
        return 0;
    }
    // The figures are gathered in a local record and then copied as bytes, so the caller's buffer
    // needs no particular alignment.
    Spiele_Teamstatistik s;
    const int r = Spiele_Get_Teamstatistik(team, spieler, wettbewerb, w[3], w[4], w[5], seite, &s);
    std::memcpy(statistik, &s, sizeof s);
    return r;
}

int Spiele_Internet_Server_Send_Tabellenplaetze(const int32_t* werte, void* plaetze)
{
    Tabellen_Werte w{};
    if (!plaetze || !tabellen_werte(werte, &w, "Spiele_Get_Tabellenplaetze")) return 0;
    std::memset(plaetze, 0, TABELLENPLAETZE_BYTES);
    // An open start means matchday 0, and an open end the competition's number of matchdays. The
    // end is not included in the loop below.
    const int erste = w.o.erste_runde == -1 ? 0 : w.o.erste_runde;
    const int letzte = w.o.letzte_runde == -1 ? Wettbewerb_Rec(w.wettbewerb)->spieltage : w.o.letzte_runde;
    auto t = std::make_unique<Wettbewerb_Tabelle>();
    // Each pass needs a table over a different range of rounds, so the table cache is off for the
    // whole loop. No return lies between here and the call that ends this state.
    Spiele_Tabellen_Cache_Aus(1);
    int n = 0;
    for (int j = erste; j < letzte && n < TABELLENPLAETZE_MAX; ++j) {
        std::memset(t.get(), 0, sizeof *t);
        Wettbewerb_Tabelle_Vorbereiten(w.wettbewerb, t.get());
        Tabelle_Optionen o = w.o;
        // Each table runs from the first round up to j. For the range 3 to 6 the answer holds
        // three places, from the tables after rounds 3, 4 and 5.
        o.erste_runde = 0;
        o.letzte_runde = j;
        Spiele_Tabelle_Berechnen(w.wettbewerb, t.get(), o);
        // Stays -1 if the team is not in the table. Otherwise the place counts from 0, so the
        // leader has 0.
        int32_t platz = -1;
        const int m = std::clamp(t->anzahl, 0, WETTBEWERB_MAX_TEAMS);
        for (int p = 0; p < m; ++p) {
            // reihenfolge gives the team slot for each place, so the team number is reached in two
            // steps; a slot outside the table is skipped.
            const int slot = t->reihenfolge[p];
            if (in(slot, 0, m - 1) && t->teams[slot] == w.o.team) platz = p;
        }
        std::memcpy(static_cast<uint8_t*>(plaetze) + 4 * static_cast<size_t>(n++), &platz, 4);
    }
    Spiele_Tabellen_Cache_Aus(0);
    return n;
}

int Spiele_Internet_Server_Get_Sieger(int wettbewerb, int saison)
{
    if (!Wettbewerb_Rec(wettbewerb) || !in(saison, 0, 1000000)) {
        Msg_Debug("Spiele_Get_Wettbewerb_Sieger: Wettbewerb %d, Saison %d abgelehnt", wettbewerb, saison);
        return -1;
    }
    // A client gets just the winner, so the runner-up and the goals are not asked for.
    return Spiele_Get_Wettbewerb_Sieger(wettbewerb, saison, nullptr, nullptr, nullptr);
}

int Spiele_Internet_Server_Suche_Wettbewerb_Ereignis(void** ausgabe, int* anzahl, int schluessel)
{
    if (ausgabe) *ausgabe = nullptr;
    if (anzahl) *anzahl = 0;
    if (!ausgabe || !anzahl || !Spiele.init ||
        !in(schluessel, 1, static_cast<int64_t>(SPIELE_MAX_FAMILIE) * SPIELE_ZAEHLER_SPIELER + SPIELE_ZAEHLER_SPIELER - 1)) {
        Msg_Debug("Spiele_Suche_Wettbewerb_Ereignis: Schlüssel %d abgelehnt"_cp, schluessel);
        return 0;
    }
    std::vector<uint8_t> b;
    b.reserve(ZAEHLER_BLOCK * ZAEHLER_EINTRAG);
    const auto& f = Spiele.zaehler;
    int k = 0;
    // The loop relies on ascending keys: it starts at the place for the requested key and stops at
    // the first one 100 or more above it. Keys without an entry are left out, so the answer may be
    // short or empty.
    for (int i = f.einfuegestelle(schluessel - 1); i < f.anzahl && f.daten[i].schluessel < schluessel + ZAEHLER_BLOCK; ++i) {
        // Turns the key back into its parts: the 1 added to it is taken off, then the quotient is
        // the family and the remainder the player.
        const int32_t familie = (f.daten[i].schluessel - 1) / SPIELE_ZAEHLER_SPIELER;
        const int32_t spieler = (f.daten[i].schluessel - 1) % SPIELE_ZAEHLER_SPIELER;
        uint8_t e[ZAEHLER_EINTRAG];
        std::memcpy(e, &familie, 4);
        std::memcpy(e + 4, &spieler, 4);
        std::memcpy(e + 8, f.daten[i].zaehler, 8);
        b.insert(b.end(), e, e + ZAEHLER_EINTRAG);
        ++k;
    }
    *anzahl = k;
    *ausgabe = als_block(b.data(), b.size());
    return *ausgabe ? static_cast<int>(b.size()) : 0;
}

// ---------------------------------------------------------------- the client's cache

int32_t Spiele_Cache_Schluessel(int wettbewerb, int runde, int durchgang, int index)
{
    const uint32_t r = static_cast<uint32_t>(runde) & 0xFFFFFFu;
    const uint32_t g = static_cast<uint32_t>(durchgang) & 0xFFFFFFu;
    // Index, round, leg and competition have the steps 1, 256, 32768 and 524288, which keep them
    // apart for an index below 256, a round below 128 and a leg below 16. Competition 2, round 10,
    // leg 1 and index 3 give 1083908. Unsigned arithmetic keeps an overflow defined.
    return static_cast<int32_t>(static_cast<uint32_t>(index) + 256u * r + 32768u * g +
                                524288u * static_cast<uint32_t>(wettbewerb) + 1u);
}

Spiele_Datensatz* Spiele_Cache_Eintragen(int32_t schluessel, const Spiele_Datensatz* satz)
{
    // The slots are filled in turn, and after the last one the oldest record is overwritten. The
    // returned pointer therefore holds its match until the ring comes round again.
    if (++ring >= CACHE_GROESSE) ring = 0;
    Cache_Eintrag& e = cache[ring];
    // A handle still pointing at the slot would now see another match.
    Spiele_Locks_Freigeben(&e.satz, 1);
    e.schluessel = schluessel;
    if (satz) {
        e.satz = *satz;
    } else {
        e.satz = Spiele_Datensatz{};
        // A null record is stored as a match that does not exist, so that the next request for it
        // is answered without asking the server.
        e.satz.zuschauer = -1;
    }
    return &e.satz;
}

Spiele_Datensatz* Spiele_Cache_Suchen(int32_t schluessel)
{
    if (ring < 0) return nullptr;
    // The search runs from the newest slot backwards, so if a key was stored twice the later
    // record is found.
    int i = ring;
    for (int n = 0; n < CACHE_GROESSE; ++n) {
        // Slots are filled without gaps from 0 on, so the first unused one ends the search. With
        // ring at 2 it looks at 2, 1, 0 and then 4999, which is still unused.
        if (cache[i].schluessel == -1) return nullptr;
        if (cache[i].schluessel == schluessel) return &cache[i].satz;
        if (--i < 0) i = CACHE_GROESSE - 1;
    }
    return nullptr;
}

// ---------------------------------------------------------------- the client

void Spiele_Internet_Client_Reset()
{
    // The handles must be dropped first, because an open one makes
    // Spiele_Internet_Client_Vor_Menue put the refresh off. The cached records themselves are
    // discarded there, not here.
    if (Spiele.init)
        for (auto& l : Spiele.lock) l = nullptr;
    geholt = false;
}

bool Spiele_Internet_Client_Init()
{
    if (!Netzwerk_Ist_Client()) return true;
    Spiele_Internet_Client_Reset();
    return Spiele_Internet_Client_Vor_Menue();
}

bool Spiele_Internet_Client_Vor_Menue()
{
    if (!Netzwerk_Ist_Client()) return true;
    Saison_Netz_Kein_Spiel_Loeschen();
    // Callers may come here before each access: after one successful refresh the function returns
    // at once until the next reset.
    if (!Spiele.init || geholt) return true;
    // The refresh empties the cache, which would pull the record from under an open handle. It is
    // put off, not failed: geholt stays false, and a later call without open handles carries it
    // out.
    for (const auto* l : Spiele.lock)
        if (l) return true;
    Spiele_Tabellen_Cache_Leeren();
    if (!Wettbewerb_Internet_Client_Vor_Menue()) return false;
    // Clearing the keys and setting ring back belong together, since the search trusts that slots
    // are filled from 0 on.
    for (auto& e : cache) e.schluessel = -1;
    ring = -1;
    int32_t kapazitaet = 0;
    int32_t benutzt = Spiele.ereignis_benutzt;
    Internet_Aufruf<Anfrage::SPIELE_VOR_MENUE>(&kapazitaet, &benutzt);
    // The capacity must lie within the fixed maximum and the used count within the capacity;
    // otherwise the local event array stays untouched and the next call asks again.
    if (!Internet_Client_Letzter_Aufruf_Ok() || !in(kapazitaet, 1, SPIELE_MAX_EREIGNISSE) ||
        !in(benutzt, 0, kapazitaet)) {
        Msg_Debug("Cl: Spiele Vor_Menue: Antwort des Servers abgelehnt (%d/%d)", kapazitaet, benutzt);
        return false;
    }
    // The array grows but does not shrink. The old events are copied before the old block is
    // freed, and the new capacity is set last, so the two always match.
    if (kapazitaet > Spiele.ereignis_kapazitaet) {
        auto* neu = W32_Memory_H_New<Spiel_Ereignis>(static_cast<size_t>(kapazitaet), owner());
        if (!neu) {
            Msg_To_Manager(0, -1, "Kann %d Bytes nicht bekommen.(%d Elemente)",
                           static_cast<int>(static_cast<int64_t>(kapazitaet) * 9), kapazitaet);
            Util_End_Program("Speicher für Ereigniserweiterung nicht vorhanden\n"_cp);
            return false;
        }
        std::memcpy(neu, Spiele.ereignisse, static_cast<size_t>(Spiele.ereignis_kapazitaet) * sizeof(Spiel_Ereignis));
        W32_Memory_H_Free(Spiele.ereignisse);
        Spiele.ereignisse = neu;
        Spiele.ereignis_kapazitaet = kapazitaet;
    }
    Spiele.ereignis_benutzt = benutzt;
    Spiele_Ereignisse_Geschrieben(0);
    // The counters are thrown away and begun again at their starting size; they come back from the
    // server in blocks as they are read.
    Spiele.zaehler.freigeben();
    Spiele.zaehler.start = SPIELE_ZAEHLER_START;
    if (!Spiele.zaehler.anlegen()) {
        Util_End_Program("Kein Speicher mehr");
        return false;
    }
    // Set after the last step that can fail, so a refresh that broke off is tried again.
    geholt = true;
    return true;
}

int Spiele_Internet_Client_Lock(int wettbewerb, int runde, int durchgang, int index)
{
    if (!Netzwerk_Ist_Client() || !Spiele.init) return 0;
    // Must come before the search, because a refresh empties the cache and would make a record
    // found earlier worthless.
    Spiele_Internet_Client_Vor_Menue();
    // The index stops at 255 because the cache key leaves 256 places before the next round begins.
    if (!in(wettbewerb, 0, UINT8_MAX) || !in(runde, 0, INT16_MAX) || !in(durchgang, 0, UINT8_MAX) ||
        !in(index, 0, 255))
        return 0;
    const int32_t schluessel = Spiele_Cache_Schluessel(wettbewerb, runde, durchgang, index);
    Spiele_Datensatz* d = Spiele_Cache_Suchen(schluessel);
    if (!d) {
        // One miss fetches the whole round and leg; an index the server does not have is
        // remembered as missing.
        if (!runde_holen(wettbewerb, runde, durchgang)) return 0;
        d = Spiele_Cache_Suchen(schluessel);
        if (!d) d = Spiele_Cache_Eintragen(schluessel, nullptr);
    }
    // Covers both the miss just stored and one remembered from an earlier call; neither yields a
    // handle.
    if (d->zuschauer == -1) return 0;
    return Spiele_Lock_Nehmen(d);
}

void Spiele_Internet_Client_Get_Spielereignisse(Spiel_Ereignis* slot, int index)
{
    if (!Netzwerk_Ist_Client() || !Spiele.init || !slot) return;
    // The refresh may grow the event array: the slot is taken by its index afterwards.
    Spiele_Internet_Client_Vor_Menue();
    // An event with art 0 counts as not yet received. If the slot is already filled, no request is
    // sent.
    if (index < 0 || index >= Spiele.ereignis_kapazitaet || Spiele.ereignisse[index].art != 0) return;
    // The block is cut off at the end of the array: with a capacity of 1250 and index 1200, 50
    // events are fetched.
    const int n = std::min(EREIGNIS_BLOCK, Spiele.ereignis_kapazitaet - index);
    // The reply's length is the one asked for (the remote call refuses any other).
    std::vector<Spiel_Ereignis> block(static_cast<size_t>(n));
    Internet_Aufruf<Anfrage::SPIELE_SPIELEREIGNIS>(Anfrage_Laengen{n * 9}, block.data(), index, n);
    if (!Internet_Client_Letzter_Aufruf_Ok()) return;
    // Slots already received stay as they are.
    Spiele_Ereignisse_Geschrieben(index);
    // Slots are tested one by one, since an earlier block that overlaps this one may have filled
    // some of them.
    for (int k = 0; k < n; ++k)
        if (Spiele.ereignisse[index + k].art == 0) Spiele.ereignisse[index + k] = block[static_cast<size_t>(k)];
}

void Spiele_Internet_Client_Suche_Wettbewerb_Ereignis(int32_t schluessel)
{
    // Valid keys begin at 1, so anything lower is dropped without a request.
    if (!Netzwerk_Ist_Client() || !Spiele.init || schluessel < 1) return;
    Spiele_Internet_Client_Vor_Menue();
    void* block = nullptr;
    int32_t anzahl = 0;
    Internet_Aufruf<Anfrage::SPIELE_SUCHE_WETTBEWERB_EREIGNIS>(&block, &anzahl, schluessel);
    const size_t n = W32_Memory_H_Groesse(block);
    // The size must be 16 bytes for each announced entry, so the loop below cannot read past the
    // block.
    if (!Internet_Client_Letzter_Aufruf_Ok() || !in(anzahl, 0, ZAEHLER_BLOCK) ||
        n != static_cast<size_t>(anzahl) * ZAEHLER_EINTRAG) {
        if (block) W32_Memory_H_Free(block);
        Msg_Debug("Cl: Spiele Suche_Wettbewerb_Ereignis %d: Antwort abgelehnt", schluessel);
        Internet_Client_Antwort_Abgelehnt(Anfrage::SPIELE_SUCHE_WETTBEWERB_EREIGNIS);
        return;
    }
    const auto* p = static_cast<const uint8_t*>(block);
    for (int k = 0; k < anzahl; ++k, p += ZAEHLER_EINTRAG) {
        int32_t familie = 0, spieler = 0;
        std::memcpy(&familie, p, 4);
        std::memcpy(&spieler, p + 4, 4);
        // The key is built again from family and player with the client's own function, so both
        // sides must use the same number of players per family.
        const int32_t key = Spiele_Zaehler_Schluessel(familie, spieler);
        // Only the keys asked for.
        if (key < schluessel || static_cast<int64_t>(key) >= static_cast<int64_t>(schluessel) + ZAEHLER_BLOCK) continue;
        // holen adds the entry if the client does not have it yet. The eight counter bytes replace
        // whatever was there.
        if (Wettbewerb_Ereignis* e = Spiele.zaehler.holen(key)) std::memcpy(e->zaehler, p + 8, 8);
    }
    W32_Memory_H_Free(block);
}

int Spiele_Internet_Client_Tabelle_Berechnen(int wettbewerb, Wettbewerb_Tabelle* tabelle, const Tabelle_Optionen& o)
{
    // A result of -1 tells the caller that there is no table; the same value is returned for a
    // refused answer.
    if (!Netzwerk_Ist_Client() || !tabelle) return -1;
    void* block = nullptr;
    int32_t ergebnis = -1;
    // The values go out in the order in which tabellen_werte reads them on the server, with the
    // result last as an output.
    Internet_Aufruf<Anfrage::SPIELE_TABELLE_BERECHNEN>(&block, wettbewerb, Wettbewerb_Get_Spielplan_Id(wettbewerb),
                                                       o.erste_runde, o.letzte_runde, o.drei_punkte, o.flags, o.team,
                                                       o.variante, o.erste_minute, o.letzte_minute, o.prognose, o.ewig,
                                                       o.end_minute, &ergebnis);
    const size_t n = W32_Memory_H_Groesse(block);
    // The packed table must announce exactly one table and unpack to it.
    bool ok = Internet_Client_Letzter_Aufruf_Ok() && n >= RLE_HEADER &&
              Util_RLE_Raw_Length(block, n) == static_cast<int64_t>(sizeof(Wettbewerb_Tabelle));
    // The table is unpacked into a copy of its own, so a broken answer leaves the caller's table
    // as it was.
    auto t = std::make_unique<Wettbewerb_Tabelle>();
    // Unpacking is skipped if the announced length was already wrong, and it must yield exactly
    // one whole table.
    ok = ok && Util_RLE_Unpack(block, n, t.get(), sizeof *t) == static_cast<int64_t>(sizeof *t);
    if (block) W32_Memory_H_Free(block);
    if (!ok) {
        Msg_Debug("Cl: Spiele Tabelle_Berechnen %d: Antwort des Servers abgelehnt", wettbewerb);
        Internet_Client_Antwort_Abgelehnt(Anfrage::SPIELE_TABELLE_BERECHNEN);
        return -1;
    }
    *tabelle = *t;
    return ergebnis;
}

int Spiele_Internet_Client_Get_Spielstaende(int wettbewerb, int runde, int durchgang, int minute,
                                            const Spiele_Datensatz* eigenes)
{
    if (!Netzwerk_Ist_Client() || !Spiele.init) return 0;
    void* block = nullptr;
    int32_t anzahl = 0;
    Internet_Aufruf<Anfrage::SPIELE_GET_SPIELSTAENDE>(&block, wettbewerb, runde, durchgang, minute, &anzahl);
    const size_t n = W32_Memory_H_Groesse(block);
    if (!Internet_Client_Letzter_Aufruf_Ok() || !in(anzahl, 0, WETTBEWERB_MAX_TEAMS) ||
        n != static_cast<size_t>(anzahl) * SPIELSTAND_EINTRAG) {
        if (block) W32_Memory_H_Free(block);
        // An announced count of 0 ends quietly here; the debug line and the refusal are kept for
        // answers that claim to hold scores.
        if (anzahl != 0) {
            Msg_Debug("Cl: Spiele Get_Spielstaende %d: Antwort abgelehnt", wettbewerb);
            Internet_Client_Antwort_Abgelehnt(Anfrage::SPIELE_GET_SPIELSTAENDE);
        }
        return 0;
    }
    const auto* p = static_cast<const uint8_t*>(block);
    int gesetzt = 0;
    for (int i = 0; i < anzahl; ++i) {
        // Taking the handle may itself fetch the round into the cache. A match that cannot be had
        // is passed over and needs no unlock.
        const int h = Spiele_Lock(wettbewerb, runde, durchgang, i);
        if (h <= 0) continue;
        Spiele_Datensatz* d = Spiele_Get_Spiel(h, 1);
        // The match handed in as eigenes keeps the score it has locally. A missing record is
        // treated the same way, which also keeps the inner loop from touching a null pointer.
        const bool eigen = !d || (eigenes && eigenes->heim == d->heim && eigenes->gast == d->gast);
        // The score is found by the home team and not by position, so the order of matches in the
        // answer need not agree with the client's.
        for (int k = 0; !eigen && k < anzahl; ++k) {
            int32_t heim = -1;
            std::memcpy(&heim, p + 2 * static_cast<size_t>(anzahl) + 4 * static_cast<size_t>(k), 4);
            if (heim != d->heim || heim < 0) continue;
            // The answer carries goals as unsigned bytes up to 255, but the record has a signed
            // byte, so they are held at 127 and cannot turn negative, which would read as not
            // kicked off.
            d->heimtore = static_cast<int8_t>(std::min<int>(p[2 * k], INT8_MAX));
            d->gasttore = static_cast<int8_t>(std::min<int>(p[2 * k + 1], INT8_MAX));
            ++gesetzt;
            break;
        }
        // Reached for each match whose handle was taken, whether or not a score was set.
        Spiele_Unlock(h);
    }
    W32_Memory_H_Free(block);
    return gesetzt;
}

int Spiele_Internet_Client_Get_Serien(int wettbewerb, int team, int* werte[7], int teil)
{
    // The answer lands in local values first, so a failed call leaves the caller's numbers
    // unchanged.
    int32_t v[7] = {};
    const int r = Internet_Aufruf<Anfrage::SPIELE_GET_SERIEN>(wettbewerb, team, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                                                              &v[6], teil);
    if (!Internet_Client_Letzter_Aufruf_Ok()) return 0;
    for (int k = 0; k < 7; ++k)
        if (werte[k]) *werte[k] = v[k];
    return r;
}

int Spiele_Internet_Client_Get_Spiele_Gegen(int wettbewerb, int heim, int gast, int* siege, int* unentschieden,
                                            int* niederlagen, int* liste, int kapazitaet)
{
    // A list of length 0 would read as the variable output: at least one entry travels.
    const int gefragt = std::clamp(kapazitaet, 0, SPIELE_GEGEN_MAX);
    // gefragt remembers what the caller asked for. With 0 asked, one entry of 12 bytes still
    // travels, but none is copied into the list.
    kapazitaet = std::max(gefragt, 1);
    int32_t s = 0, u = 0, n = 0;
    std::vector<int32_t> l(static_cast<size_t>(kapazitaet) * 3 + 1, -1);
    const int r = Internet_Aufruf<Anfrage::SPIELE_GET_SPIELE_GEGEN>(Anfrage_Laengen{kapazitaet * SPIELE_GEGEN_EINTRAG},
                                                                    wettbewerb, heim, gast, &s, &u, &n, l.data(), kapazitaet);
    if (!Internet_Client_Letzter_Aufruf_Ok()) return 0;
    if (siege) *siege = s;
    if (unentschieden) *unentschieden = u;
    if (niederlagen) *niederlagen = n;
    // The caller's list needs room for 3 * gefragt ints. Places without a result hold -1.
    if (liste) std::copy(l.begin(), l.begin() + 3 * gefragt, liste);
    return r;
}

int Spiele_Internet_Client_Get_Teamstatistik(int team, int spieler, int wettbewerb, int erste_runde, int letzte_runde,
                                             int durchgang, int seite, Spiele_Teamstatistik* statistik)
{
    // The seven values travel in the order in which the server reads them from its request, and
    // the figures go straight into the caller's record.
    return Internet_Aufruf<Anfrage::SPIELE_GET_TEAMSTATISTIK>(team, spieler, wettbewerb, erste_runde, letzte_runde,
                                                              durchgang, seite, statistik);
}

int Spiele_Internet_Client_Get_Sieger(int wettbewerb, int saison)
{
    const int r = Internet_Aufruf<Anfrage::SPIELE_GET_SIEGER>(wettbewerb, saison);
    // A failed call gives the same -1 as a season without a winner, so callers need to handle just
    // one case.
    return Internet_Client_Letzter_Aufruf_Ok() ? r : -1;
}

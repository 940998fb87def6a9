// The club rankings. After every match of a club its result is entered: the club earns
// its own strength, plus the opponent's for a win or half of it for a draw. The daily
// run takes the totals and the sums of the last ten matches and sorts both into places.
// A won competition counts as a title with title points by its weight.
//
// One slot per entry of the team table is kept (the first n hold records, in team-number
// order); the save game and the network answer carry all slots. What comes from a save
// file or from the server is taken only when every record belongs to the club this
// game holds in that slot and every value lies in its range.
#include "season/rangliste.h"
#include "season/rangliste_test.h"

#include "club/club.h"
#include "club/sitzung.h"
#include "club/team.h"
#include "os/os_text.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/w32_memory.h"
#include "season/rueckrufe.h"
#include "season/wettbewerb.h"
#include "transport/fernaufruf.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr size_t EINTRAG = sizeof(Rangliste_Eintrag);

struct Zustand {
    Rangliste_Eintrag* feld = nullptr; // W32 H block of `slots` records
    int slots = 0;
    int n = 0;
    int32_t geaendert = 0;
    bool init = false;
    bool geholt = false;
};
Zustand R;

int32_t summe(int64_t a, int64_t b) { return static_cast<int32_t>(std::clamp<int64_t>(a + b, 0, INT32_MAX)); }

int staerke(int team)
{
    const int s = Team_Get_Staerke(team, 16);
    return s == 0 ? 1 : s;
}

// The records with their indices sorted descending by the key.
std::vector<int> reihenfolge(int32_t Rangliste_Eintrag::*feld)
{
    std::vector<int> items(static_cast<size_t>(R.n)), keys(static_cast<size_t>(R.n));
    for (int i = 0; i < R.n; ++i) {
        items[static_cast<size_t>(i)] = i;
        keys[static_cast<size_t>(i)] = R.feld[i].*feld;
    }
    if (R.n > 1) SortMisch_Sortiere(items.data(), keys.data(), R.n, 1);
    return items;
}

bool in(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

// A record from outside: the club of the slot, places among n, opponents in the team
// table, nothing negative that only grows.
bool eintrag_gueltig(const Rangliste_Eintrag& e, int team, int n)
{
    if (e.team != team || e.gesamt < 0 || e.gesamt_stand < 0 || e.summe_10 < 0 || e.titelpunkte < 0 ||
        !in(e.platz_10, 0, n - 1) || !in(e.platz_gesamt, 0, n - 1))
        return false;
    for (int k = 0; k < RANGLISTE_SPIELE; ++k)
        if (!in(e.gegner[k], -1, R.slots - 1) || e.auswaerts[k] > 1 || e.punkte[k] < 0) return false;
    for (const Rangliste_Titel& t : e.titel)
        if (!in(t.wettbewerb, RANGLISTE_KEIN_WETTBEWERB, UINT8_MAX) || t.anzahl < 0) return false;
    return true;
}

// Takes the n records of a block of all slots when each fits the slot's own record.
bool uebernehmen(const void* block, int n, const char* woher)
{
    if (n != R.n) {
        Msg_Debug("Rangliste: %s mit %d statt %d Vereinen abgelehnt", woher, n, R.n);
        return false;
    }
    const auto* p = static_cast<const uint8_t*>(block);
    for (int i = 0; i < R.n; ++i) {
        Rangliste_Eintrag e;
        std::memcpy(&e, p + static_cast<size_t>(i) * EINTRAG, EINTRAG);
        if (!eintrag_gueltig(e, R.feld[i].team, R.n)) {
            Msg_Debug("Rangliste: %s, Eintrag %d (Team %d) abgelehnt", woher, i, e.team);
            return false;
        }
    }
    std::memcpy(R.feld, block, static_cast<size_t>(R.n) * EINTRAG);
    return true;
}

Rangliste_Eintrag* suchen(int team)
{
    if (!R.init || team < 0 || team >= R.slots || team >= Team_Globale.anzahl_teams) return nullptr;
    // The records stand in team-number order.
    Rangliste_Eintrag* ende = R.feld + R.n;
    Rangliste_Eintrag* e =
        std::lower_bound(R.feld, ende, team, [](const Rangliste_Eintrag& a, int t) { return a.team < t; });
    return e != ende && e->team == team ? e : nullptr;
}

// The competitions a club's titles are counted in: the k active ones, into liste.
int aktive_titel(int* liste) { return std::clamp(Wettbewerb_Aktive_Wettbewerbe(liste, -1, -1), 0, RANGLISTE_TITEL); }

// A club's record before its first game: no opponents yet, no title in any of the k
// competitions of liste.
void team_anlegen(Rangliste_Eintrag& e, int team, const int* liste, int k)
{
    std::memset(&e, 0, EINTRAG);
    e.team = team;
    for (int32_t& g : e.gegner) g = -1;
    for (int i = 0; i < RANGLISTE_TITEL; ++i) e.titel[i] = {i < k ? liste[i] : RANGLISTE_KEIN_WETTBEWERB, 0};
}

} // namespace

void Rangliste_Init()
{
    Rangliste_Free();
    const int teams = Team_Globale.anzahl_teams;
    if (teams <= 0) return;
    void* block = W32_Memory_H_Alloc_Fill(static_cast<size_t>(teams) * EINTRAG, &R, 0);
    if (!block) return;
    R.feld = static_cast<Rangliste_Eintrag*>(block);
    R.slots = teams;
    R.init = true;
    R.n = 0;
    // Every club starts with the same competitions, gathered once for all of them.
    int liste[RANGLISTE_TITEL];
    const int k = aktive_titel(liste);
    for (int t = 0; t < teams; ++t) {
        if (!Team_Ist_Normal(t, 64)) continue;
        ++R.n;
        team_anlegen(R.feld[R.n - 1], t, liste, k);
    }
    R.geaendert = 1;
}

void Rangliste_Init_Falls_Noetig()
{
    if (!R.init) Rangliste_Init();
}

void Rangliste_Free()
{
    if (R.feld) W32_Memory_H_Free(R.feld);
    R = Zustand{};
}

int Rangliste_Ist_Init()
{
    if (R.init) return 1;
    Msg_Debug("%s", "Rangliste muß initialisiert werden"_cp);
    return 0;
}

int Rangliste_Anzahl() { return R.init ? R.n : 0; }

void Rangliste_Team_Init(int slot, int team)
{
    if (!R.init || slot < 0 || slot >= R.n) return;
    int liste[RANGLISTE_TITEL];
    team_anlegen(R.feld[slot], team, liste, aktive_titel(liste));
}

int Rangliste_Get_Team(int team, Rangliste_Eintrag** eintrag)
{
    Rangliste_Eintrag* e = suchen(team);
    if (eintrag) *eintrag = e;
    return e ? 1 : 0;
}

void Rangliste_Spiel_Eintragen(int team, void* spiel)
{
    if (!spiel || !R.init) return;
    if (Wettbewerb_Von_Team(team, 1) == -1) return;
    Spiele_Datensatz m;
    std::memcpy(&m, spiel, sizeof m);
    // A match not played has no result to enter.
    if (m.heimtore < 0 || m.gasttore < 0) return;
    Rangliste_Eintrag* e = suchen(team);
    if (!e || (m.heim != team && m.gast != team)) return;
    const bool heim = m.heim == team;
    const int gegner = heim ? m.gast : m.heim;
    const int eigene = heim ? m.heimtore : m.gasttore, fremde = heim ? m.gasttore : m.heimtore;
    const int64_t s_eigen = staerke(team), s_gegner = staerke(gegner);
    int64_t punkte = s_eigen;
    if (eigene > fremde) punkte += s_gegner;
    else if (eigene == fremde) punkte += s_gegner / 2;
    for (int k = RANGLISTE_SPIELE - 1; k > 0; --k) {
        e->gegner[k] = e->gegner[k - 1];
        e->auswaerts[k] = e->auswaerts[k - 1];
        e->tore_heim[k] = e->tore_heim[k - 1];
        e->tore_gast[k] = e->tore_gast[k - 1];
        e->punkte[k] = e->punkte[k - 1];
    }
    e->gegner[0] = gegner;
    e->auswaerts[0] = heim ? 0 : 1;
    e->tore_heim[0] = static_cast<uint8_t>(m.heimtore);
    e->tore_gast[0] = static_cast<uint8_t>(m.gasttore);
    e->punkte[0] = summe(punkte, 0);
    e->gesamt = summe(e->gesamt, punkte);
    R.geaendert = 1;
}

int Rangliste_Berechnen()
{
    if (!R.init || !R.geaendert) return 0;
    for (int i = 0; i < R.n; ++i) {
        Rangliste_Eintrag& e = R.feld[i];
        e.gesamt_stand = e.gesamt;
        int64_t s = 0;
        for (int32_t p : e.punkte) s += p;
        e.summe_10 = summe(s, 0);
    }
    const std::vector<int> zehn = reihenfolge(&Rangliste_Eintrag::summe_10);
    for (int p = 0; p < R.n; ++p) R.feld[zehn[static_cast<size_t>(p)]].platz_10 = p;
    const std::vector<int> gesamt = reihenfolge(&Rangliste_Eintrag::gesamt_stand);
    for (int p = 0; p < R.n; ++p) R.feld[gesamt[static_cast<size_t>(p)]].platz_gesamt = p;
    R.geaendert = 0;
    Saison_Rangliste_Berechnet();
    return 1;
}

int Rangliste_Get_Plaetze(int erster, int anzahl, int* teams, int* werte, int art)
{
    if (!R.init || anzahl <= 0) return 0;
    bool gefunden = false;
    for (int i = 0; i < R.n; ++i) {
        const Rangliste_Eintrag& e = R.feld[i];
        const int platz = art == 1 ? e.platz_gesamt : e.platz_10;
        if (platz < erster || static_cast<int64_t>(platz) >= static_cast<int64_t>(erster) + anzahl) continue;
        const int at = platz - erster;
        if (teams) teams[at] = e.team;
        if (werte) werte[at] = art == 2 ? e.summe_10 : e.gesamt_stand;
        gefunden = true;
    }
    return gefunden ? 1 : 0;
}

void Rangliste_Titel_Eintragen(int wettbewerb, int team)
{
    if (wettbewerb < 0) return;
    Rangliste_Eintrag* e = suchen(team);
    if (!e) return;
    for (Rangliste_Titel& t : e->titel) {
        if (t.wettbewerb != wettbewerb) continue;
        ++t.anzahl;
        int punkte;
        if (Wettbewerb_Ist_Basisliga(wettbewerb)) {
            const int prozent = Wettbewerb_Ligastufe_Prozent(team);
            punkte = prozent >= 100 ? 3 : prozent >= 75 ? 2 : prozent >= 50 ? 1 : 0;
        } else {
            punkte = Wettbewerb_Ist_International(wettbewerb) ? 4 : 1;
        }
        e->titelpunkte = summe(e->titelpunkte, punkte);
        return;
    }
}

int Rangliste_Get_Titel_Bestenliste(int erster, int, int* teams, int* punkte, int)
{
    const std::vector<int> folge = R.init ? reihenfolge(&Rangliste_Eintrag::titelpunkte) : std::vector<int>{};
    for (int k = 0; k < 10; ++k) {
        const int64_t platz = static_cast<int64_t>(erster) + k;
        const bool da = in(platz, 0, static_cast<int64_t>(folge.size()) - 1);
        const Rangliste_Eintrag* e = da ? &R.feld[folge[static_cast<size_t>(platz)]] : nullptr;
        if (teams) teams[k] = e ? e->team : -1;
        if (punkte) punkte[k] = e ? e->titelpunkte : 0;
    }
    return 1;
}

int Rangliste_Speichern(FILE* stream)
{
    if (!Rangliste_Ist_Init()) return 0;
    const int32_t n = R.n;
    return IO_Write(stream, &n, 4) && IO_Write(stream, &R.geaendert, 4) &&
                   IO_Write(stream, R.feld, static_cast<size_t>(R.slots) * EINTRAG)
               ? 1
               : 0;
}

int Rangliste_Laden(FILE* stream)
{
    Rangliste_Free();
    int32_t n = 0, geaendert = 0;
    if (!IO_Read(stream, &n, 4) || !IO_Read(stream, &geaendert, 4)) return 0;
    Rangliste_Init();
    if (!R.init) return 0;
    std::vector<uint8_t> block(static_cast<size_t>(R.slots) * EINTRAG);
    if (!IO_Read(stream, block.data(), block.size())) return 0;
    if (!uebernehmen(block.data(), n, "Spielstand")) return 0;
    // The records are the saved ones, and so is whether they still wait for the daily run:
    // a game saved and loaded again goes on exactly as it would have.
    R.geaendert = geaendert != 0 ? 1 : 0;
    return 1;
}

// ---------------------------------------------------------------- the network

int Rangliste_Internet_Server_Send(void** ausgabe, int team)
{
    if (ausgabe) *ausgabe = nullptr;
    if (!ausgabe || !Rangliste_Ist_Init()) return 0;
    // Only the club asking gets the records, and only for itself.
    if (team < 0 || Internet_Sitzung.aktuelles_team != team) return 0;
    const size_t n = static_cast<size_t>(R.slots) * EINTRAG;
    void* b = W32_Memory_H_Alloc(n, &R);
    if (!b) return 0;
    std::memcpy(b, R.feld, n);
    *ausgabe = b;
    return static_cast<int>(n);
}

int Rangliste_Internet_Client_Get(int team)
{
    if (!Rangliste_Ist_Init()) return 0;
    if (R.geholt) return 1;
    void* block = nullptr;
    const int laenge = Internet_Aufruf<Anfrage::RANGLISTE>(&block, team);
    const size_t groesse = W32_Memory_H_Groesse(block);
    // The answer is all slots of this game's team table, and its length is the block's.
    const bool ok = Internet_Client_Letzter_Aufruf_Ok() && block &&
                    groesse == static_cast<size_t>(R.slots) * EINTRAG && laenge >= 0 &&
                    static_cast<size_t>(laenge) == groesse && uebernehmen(block, R.n, "Server");
    if (block) W32_Memory_H_Free(block);
    if (!ok) {
        Msg_Debug("Cl: Rangliste %d: Antwort des Servers abgelehnt", team);
        Internet_Client_Antwort_Abgelehnt(Anfrage::RANGLISTE);
        return 0;
    }
    R.geholt = true;
    return 1;
}

void Rangliste_Internet_Client_Reset() { R.geholt = false; }

int Rangliste_Internet_Client_Neu_Holen(int team)
{
    Rangliste_Internet_Client_Reset();
    return Rangliste_Internet_Client_Get(team);
}

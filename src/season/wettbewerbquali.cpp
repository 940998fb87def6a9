// Qualification between competitions: when a round has ended, its final places send
// their teams on along the QUALI_FUER lines (next round, league above or below, cups,
// international competitions). Places that cannot be used carry over to the next place
// of the line, and a team that qualifies twice stays where it matters more.
#include "season/wettbewerb.h"
#include "season/wettbewerb_test.h"
#include "season/wettbewerb_intern.h"

#include "club/team.h"
#include "platform/netzmodus.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "season/wettbewerbconfig.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

using wettbewerb_intern::index_ok;
using wettbewerb_intern::rec;
using wettbewerb_intern::benutzt;

// The first group of the record's round.
int erste_gruppe(int i)
{
    for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(i).vorige_gruppe); ++n) i = rec(i).vorige_gruppe;
    return i;
}

// The groups of the round from the first on; a chain that runs back into itself ends.
int gruppen(int erste, int* liste)
{
    int g = 0;
    for (int i = erste; benutzt(i) && g < WETTBEWERB_ANZAHL; i = rec(i).naechste_gruppe) {
        if (std::find(liste, liste + g, i) != liste + g) break;
        liste[g++] = i;
    }
    return g;
}

int frei(const Wettbewerb_Struktur& w) { return w.teams - std::clamp(w.anzahl_teilnehmer, 0, WETTBEWERB_MAX_TEAMS); }

int wurzel(int i)
{
    const Wettbewerb_Struktur& w = rec(i);
    if (index_ok(w.wurzel)) return w.wurzel;
    int b = erste_gruppe(i);
    for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(b).vorige_runde); ++n) b = erste_gruppe(rec(b).vorige_runde);
    return b;
}

bool in_liste(const int16_t* liste, int n, int team)
{
    return std::find(liste, liste + std::clamp(n, 0, WETTBEWERB_MAX_TEAMS), team) != liste + std::clamp(n, 0, WETTBEWERB_MAX_TEAMS);
}

// Whether record j belongs to what a presence test of record i covers; records without
// a family share no family.
bool gehoert_dazu(int i, int j, int ganze_familie)
{
    const int f = rec(i).familie;
    return benutzt(j) && (j == i || (ganze_familie && f != WETTBEWERB_KEINE_FAMILIE && rec(j).familie == f));
}

int anzahl_teams() { return Team_Globale.anzahl_teams; }

// The shared answer of Get_Qualifikanten.
int32_t qualifikanten[6];

} // namespace

int Wettbewerb_Freie_Plaetze(const Wettbewerb_Struktur* w)
{
    const int i = Wettbewerb_Index_Von_Rec(w);
    if (!benutzt(i)) return 0;
    int liste[WETTBEWERB_ANZAHL];
    const int g = gruppen(erste_gruppe(i), liste);
    int summe = 0;
    for (int k = 0; k < g; ++k) summe += frei(rec(liste[k]));
    return summe;
}

int Wettbewerb_Team_Ist_Dabei(int index, int team, int ganze_familie, int modus)
{
    if (!Wettbewerb_Ist_Init() || !benutzt(index)) return 0;
    for (int j = 0; j < WETTBEWERB_ANZAHL; ++j) {
        if (!gehoert_dazu(index, j, ganze_familie)) continue;
        const Wettbewerb_Struktur& w = rec(j);
        // A started round holds its teams in the slots; before the start, after its
        // qualification or without slots they are still in the entered list.
        bool slots = modus == 0;
        if (modus == -1) slots = w.runde_laeuft && !w.abschluss && w.anzahl_teams > 0;
        if (slots ? in_liste(w.slot_teams, w.anzahl_teams, team) : in_liste(w.teilnehmer, w.anzahl_teilnehmer, team))
            return 1;
    }
    return 0;
}

int Wettbewerb_Doppelte_Quali(int ziel, int team, int ganze_familie, int modus)
{
    if (!Wettbewerb_Ist_Init() || !benutzt(ziel) || modus != 1) return 0;
    for (int j = 0; j < WETTBEWERB_ANZAHL; ++j) {
        if (!gehoert_dazu(ziel, j, ganze_familie)) continue;
        Wettbewerb_Struktur& y = rec(j);
        const int n = std::clamp(y.anzahl_teilnehmer, 0, WETTBEWERB_MAX_TEAMS);
        const int k = static_cast<int>(std::find(y.teilnehmer, y.teilnehmer + n, team) - y.teilnehmer);
        if (k == n) continue;
        // The team stays where it matters at least as much.
        if (rec(ziel).wichtig <= y.wichtig) return 1;
        // It leaves Y: the next team of the competition it came from takes its entry.
        const int s = y.herkunft[k];
        int ersatz = -1;
        if (benutzt(s))
            for (int p = 0; p < rec(s).teams && p < WETTBEWERB_MAX_TEAMS && ersatz < 0; ++p) {
                const int t = rec(s).reihenfolge[p];
                if (t >= 0 && t != team && !Wettbewerb_Team_Ist_Dabei(ziel, t, 1, 1)) ersatz = t;
            }
        if (ersatz >= 0) {
            y.teilnehmer[k] = static_cast<int16_t>(ersatz);
        } else {
            std::copy(y.teilnehmer + k + 1, y.teilnehmer + n, y.teilnehmer + k);
            std::copy(y.herkunft + k + 1, y.herkunft + n, y.herkunft + k);
            y.teilnehmer[n - 1] = -1;
            y.herkunft[n - 1] = -1;
            y.anzahl_teilnehmer = n - 1;
        }
        return 0;
    }
    return 0;
}

void Team_Qualifiziert(const Wettbewerb_Struktur* sender, Wettbewerb_Struktur* ziel, int gruppe, int team)
{
    const int z = Wettbewerb_Index_Von_Rec(ziel);
    if (!benutzt(z)) return;
    int liste[WETTBEWERB_ANZAHL];
    const int g = gruppen(erste_gruppe(z), liste);
    int treffer = -1;
    for (int versuch = 0; versuch < 999 && treffer < 0 && g > 0; ++versuch) {
        const int k = SortMisch_Zufall(0, g - 1);
        const int x = benutzt(gruppe) ? gruppe : liste[k];
        if (frei(rec(x)) > 0) treffer = x;
        else gruppe = -1;
    }
    if (treffer < 0) {
        Msg_Debug("Team_Qualifiziert: kein Platz mehr!\n");
        return;
    }
    Wettbewerb_Struktur& w = rec(treffer);
    if (team > 0 && Team_Hat_Manager(team)) w.anzeige_45 |= 2;
    // Team 0 stands for any club that is not in the family yet; when every club is in
    // it already the place stays free.
    if (team == 0) {
        for (int n = 0; team == 0 && anzahl_teams() > 1 && n < 999; ++n) {
            const int t = SortMisch_Zufall(1, anzahl_teams() - 1);
            if (!Wettbewerb_Team_Ist_Dabei(treffer, t, 1, -1)) team = t;
        }
        if (team == 0) return;
        Msg_Debug("e:Team 0 eingetragen");
    }
    const int k = std::clamp(w.anzahl_teilnehmer, 0, WETTBEWERB_MAX_TEAMS - 1);
    w.teilnehmer[k] = static_cast<int16_t>(team);
    w.herkunft[k] = Wettbewerb_Index_Von_Rec(sender);
    w.anzahl_teilnehmer = k + 1;
}

void Wettbewerb_Neuronales_System(Wettbewerb_Struktur* c)
{
    const int ci = Wettbewerb_Index_Von_Rec(c);
    if (!benutzt(ci)) return;
    int gruppe[WETTBEWERB_ANZAHL];
    const int g = gruppen(erste_gruppe(ci), gruppe);
    if (g == 0) return;
    c = &rec(gruppe[0]);
    // A knock-out round holds its final order already.
    for (int k = 0; k < g; ++k) {
        Wettbewerb_Abschlusstabelle(&rec(gruppe[k]));
        rec(gruppe[k]).abschluss = 1;
    }
    const bool mischen = c->quali_mischen != 0;
    const int plaetze = std::clamp(c->teams, 0, WETTBEWERB_MAX_TEAMS);
    for (int linie = 0; linie < WETTBEWERB_QUALI_LISTEN; ++linie) {
        const int anzahl = c->weiterkommen[linie];
        const bool gezaehlt = mischen && anzahl != -1;
        int quote = anzahl == -1 ? 129 : anzahl;
        int uebertrag = 0, versatz = 0;
        for (int p = 0; p < plaetze && p - versatz < WETTBEWERB_MAX_TEAMS; ++p) {
            const int h = c->quali_ziele[linie][p - versatz];
            if (h == -1) {
                if (uebertrag != 0) Msg_Debug("Fehler in neuronalem System\n");
                continue;
            }
            // The places of the line are used up: what carried over goes on from here.
            int n = -1;
            if (p - versatz + 1 < WETTBEWERB_MAX_TEAMS && uebertrag > 0 && c->quali_ziele[linie][p] == -1) {
                if (uebertrag < g) {
                    n = g - uebertrag;
                    uebertrag = 0;
                } else {
                    uebertrag -= g;
                    n = g;
                }
            }
            if (!gezaehlt) quote = 0;
            int team[WETTBEWERB_ANZAHL], ziel[WETTBEWERB_ANZAHL];
            // The place values are table keys, which rank as unsigned numbers.
            uint32_t wert[WETTBEWERB_ANZAHL];
            for (int k = 0; k < g; ++k) {
                const Wettbewerb_Struktur& x = rec(gruppe[k]);
                team[k] = x.reihenfolge[p];
                wert[k] = static_cast<uint32_t>(x.platz_wert[p]);
                ziel[k] = gezaehlt ? -1 : x.quali_ziele[linie][p - versatz];
                if (index_ok(ziel[k])) ++quote;
            }
            if (n != 1) {
                // The best of the place go first; the targets stay with their groups.
                SortMisch_Sortiere_Unsigned(team, wert, g, 1);
                if (quote < g) {
                    n = quote;
                    for (; uebertrag > 0 && n < g; --uebertrag) ++n;
                } else {
                    n = g;
                }
            }
            int rest = n;
            int r = h;
            for (int i = 0; i < n; ++i) {
                if (index_ok(ziel[i])) r = ziel[i];
                if (!benutzt(r)) continue;
                if (Wettbewerb_Freie_Plaetze(&rec(r)) <= 0) {
                    --rest;
                    --quote;
                    continue;
                }
                // Into the next round of its own chain a team is looked for there only.
                const bool ganze_familie = !(wurzel(r) == wurzel(ci) && index_ok(rec(r).vorige_runde) &&
                                             index_ok(c->naechste_runde));
                const bool doppelt = Wettbewerb_Doppelte_Quali(h, team[i], ganze_familie, 1) != 0;
                while (i < g && (team[i] == -1 || doppelt)) ++i;
                if (i < n && i < g) {
                    Team_Qualifiziert(c, &rec(r), ziel[i], team[i]);
                    --rest;
                    --quote;
                }
            }
            uebertrag += rest;
            versatz += (rest + g - 1) / g;
        }
    }
}

const int32_t* Get_Qualifikanten(int wettbewerb, int platz)
{
    std::fill(std::begin(qualifikanten), std::end(qualifikanten), -1);
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Cl: Wettbewerb Get_Qualifikanten");
        return qualifikanten;
    }
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w || platz < 0 || platz >= w->teams || platz >= WETTBEWERB_MAX_TEAMS) return qualifikanten;
    for (int linie = 0; linie < WETTBEWERB_QUALI_LISTEN; ++linie) {
        const int z = w->quali_ziele[linie][platz];
        if (!benutzt(z)) break;
        qualifikanten[linie] = rec(z).id;
    }
    return qualifikanten;
}

int Wettbewerb_Set_Qu(int wettbewerb, int platz, int ziel)
{
    if (Netzwerk_Ist_Client() || !Config_Modify_Offen()) return 0;
    Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w) {
        Msg_Debug("Wettbewerb_Set_Qu.: Wettbewerb nicht da!");
        return 0;
    }
    if (platz < 0 || platz >= w->teams || platz >= WETTBEWERB_MAX_TEAMS) {
        Msg_Debug("Wettbewerb_Set_Qu.: Platzangabe falsch!");
        return 0;
    }
    w->quali_ziele[0][platz] = ziel == -1 ? -1 : Wettbewerb_Index(ziel);
    return 1;
}

// League systems and importance: base leagues stacked by their visual links give every
// league a level (0 at the top); the club, finance and match modules turn the levels,
// a competition's WICHTIG and a team's progress into percentages. Each competition
// chain also carries five display flags on its root.
#include "season/wettbewerb.h"
#include "season/wettbewerb_intern.h"

#include "club/team.h"
#include "platform/msg.h"

#include <algorithm>
#include <vector>

namespace {

using wettbewerb_intern::index_ok;
using wettbewerb_intern::rec;
using wettbewerb_intern::benutzt;

// Indexed by progress in tenths. The last entry is also the scale's headroom:
// Wettbewerb_Spieltag_Wichtigkeit divides by 100 plus this entry, so a changed table shifts every
// result there.
constexpr int FORTSCHRITT_BONUS[11] = {0, 0, 0, 0, 2, 4, 5, 6, 7, 9, 12};
// Shared by the upward and the downward walk of one call, so a ring of visual links ends instead
// of looping for ever.
constexpr int SCHRITTE_MAX = 50000;

// The root of a record's chain: its first group, then back along the previous rounds.
int wurzel_index(int i)
{
    // A root already recorded is returned without walking. The loops below are bounded by the
    // number of records, so circular links cannot hang them.
    if (index_ok(rec(i).wurzel)) return rec(i).wurzel;
    for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(i).vorige_gruppe); ++n) i = rec(i).vorige_gruppe;
    for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(i).vorige_runde); ++n) i = rec(i).vorige_runde;
    return i;
}

int erste_gruppe(int i)
{
    for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(i).vorige_gruppe); ++n) i = rec(i).vorige_gruppe;
    return i;
}

// Calls f with the record index of each group in the round, starting at the first group whichever
// group i is. A return inside f leaves only that one group; the walk goes on.
template <typename F> void gruppen(int i, F&& f)
{
    int n = 0;
    for (int g = erste_gruppe(i); index_ok(g) && n < WETTBEWERB_ANZAHL; g = rec(g).naechste_gruppe, ++n) f(g);
}

// The pairings kept while a Paarungen_Merken lives: for each group and matchday the
// offset of its list in the pool (-1: not read yet) and the list's length.
struct Gemerkte_Paarungen {
    // Offsets are kept rather than pointers because the pool may move in memory when it grows.
    std::vector<int> anfang = std::vector<int>(WETTBEWERB_ANZAHL * WETTBEWERB_RUNDENTEXTE, -1);
    std::vector<int> laenge = std::vector<int>(WETTBEWERB_ANZAHL * WETTBEWERB_RUNDENTEXTE, 0);
    std::vector<int> pool;
};
// Null while no Paarungen_Merken lives; spielt_am then reads the pairings afresh on every call.
Gemerkte_Paarungen* gemerkt = nullptr;
int merken_tiefe = 0;

// Whether the team plays on a matchday of a group (leg 0; the matchday before when this
// one has no matches).
bool spielt_am(int g, int spieltag, int team)
{
    // Matchdays outside this range have no place in the table: the key would run into the next
    // group's entries. They take the direct read at the end.
    if (gemerkt && index_ok(g) && spieltag >= 0 && spieltag < WETTBEWERB_RUNDENTEXTE) {
        const size_t k = static_cast<size_t>(g * WETTBEWERB_RUNDENTEXTE + spieltag);
        if (gemerkt->anfang[k] < 0) {
            int paare[2 * WETTBEWERB_PAARUNGSPUFFER];
            const int n = Wettbewerb_Get_Paarungen(rec(g).id, spieltag, paare);
            // The offset must be taken before the insert, as the list is appended at the old end
            // of the pool. A matchday without pairings still gets an offset of 0 or more, so it is
            // not read again.
            gemerkt->anfang[k] = static_cast<int>(gemerkt->pool.size());
            gemerkt->laenge[k] = n;
            gemerkt->pool.insert(gemerkt->pool.end(), paare, paare + n);
        }
        // Taken only after a possible insert, which can reallocate the pool.
        const int* a = gemerkt->pool.data() + gemerkt->anfang[k];
        return std::find(a, a + gemerkt->laenge[k], team) != a + gemerkt->laenge[k];
    }
    int paare[2 * WETTBEWERB_PAARUNGSPUFFER];
    const int n = Wettbewerb_Get_Paarungen(rec(g).id, spieltag, paare);
    return std::find(paare, paare + n, team) != paare + n;
}

// Looks in the slots and in the entries, because a team may stand in just one of the two. The
// counts are clamped so that the search stays inside the arrays.
bool in_listen(const Wettbewerb_Struktur& w, int team)
{
    const int s = std::clamp(w.anzahl_teams, 0, WETTBEWERB_MAX_TEAMS);
    const int e = std::clamp(w.anzahl_teilnehmer, 0, WETTBEWERB_MAX_TEAMS);
    return std::find(w.slot_teams, w.slot_teams + s, team) != w.slot_teams + s ||
           std::find(w.teilnehmer, w.teilnehmer + e, team) != w.teilnehmer + e;
}

int basisliga(int team) { return Wettbewerb_Von_Team(team, 1); }

} // namespace

Paarungen_Merken::Paarungen_Merken()
{
    // Only the outermost object creates the store; nested ones share it. Lists already read are
    // not refreshed while it lives, so fixtures changed in the meantime go unseen by spielt_am.
    if (merken_tiefe++ == 0) gemerkt = new Gemerkte_Paarungen;
}

Paarungen_Merken::~Paarungen_Merken()
{
    // The store goes with the last living object, so an inner one that ends early leaves it to the
    // outer.
    if (--merken_tiefe == 0) {
        delete gemerkt;
        gemerkt = nullptr;
    }
}

// ---------------------------------------------------------------- levels

void Wettbewerb_Visuell_Vertikal_Anz(int wettbewerb, int* ebenen, int* ebene)
{
    // One level, at the top, is the answer for an unknown competition or before initialisation.
    int e = 1, s = 0;
    if (!Wettbewerb_Ist_Init()) {
        Msg_Debug("Anz_Hierarchien: Falscher Aufruf\n");
    } else if (const int i = Wettbewerb_Index(wettbewerb); i >= 0) {
        int oben = 0, unten = 0, x = i, schritte = 0;
        bool fertig = false;
        while (index_ok(rec(x).visuell_vorgaenger)) {
            x = rec(x).visuell_vorgaenger;
            ++oben;
            if (++schritte > SCHRITTE_MAX) {
                Msg_Debug("Wettbewerb_Visuell_Vertikal_Anz: Counter-Overflow #1!");
                e = 4;
                fertig = true;
                break;
            }
        }
        // The descent starts again from the competition itself, since x stands at the top of the
        // stack after the climb.
        x = i;
        while (!fertig && index_ok(rec(x).visuell_nachfolger)) {
            x = rec(x).visuell_nachfolger;
            ++unten;
            if (++schritte > SCHRITTE_MAX) {
                Msg_Debug("Wettbewerb_Visuell_Vertikal_Anz: Counter-Overflow #2!");
                e = rec(x).basisliga ? 4 : 1;
                fertig = true;
            }
        }
        if (!fertig) {
            e = 1 + oben + unten;
            // x is now the lowest record of the stack, so the level counts only if the stack ends
            // in a base league. With one league above and two below, the result is 4 levels and
            // level 1.
            s = rec(x).basisliga ? oben : 0;
        }
    }
    if (ebenen) *ebenen = e;
    if (ebene) *ebene = s;
}

int Wettbewerb_Ligastufe_Prozent(int team)
{
    if (const auto h = Wettbewerb_Tabellen_Hook_Stand().ligastufe_prozent) return h(team);
    const int liga = basisliga(team);
    if (liga == -1) return 100;
    int ebenen = 1, ebene = 0;
    Wettbewerb_Visuell_Vertikal_Anz(liga, &ebenen, &ebene);
    // Fewer than four levels are treated as four. In a system of three the step is 25, giving 100,
    // 75 and 50; with five levels it is 20 and the lowest league gets 20. A team without a base
    // league ranks like the top level.
    return 100 - (100 / std::max(ebenen, 4)) * ebene;
}

int Wettbewerb_Wert_Nach_Ligastufe(int team, int wert, int anteil)
{
    // Only the share anteil of the value shrinks with the level. For wert 1000, anteil 40 and a
    // level of 75 percent: 600 stays fixed, 400 becomes 300, together 900.
    return (100 - anteil) * wert / 100 + wert * anteil / 100 * Wettbewerb_Ligastufe_Prozent(team) / 100;
}

int Wettbewerb_Wert_Nach_Teamzahl(int team, int wert, int mit_anteil)
{
    if (const auto h = Wettbewerb_Tabellen_Hook_Stand().wert_nach_teamzahl) return h(team, wert);
    const Wettbewerb_Struktur* liga = Wettbewerb_Rec(basisliga(team));
    if (!liga) return wert;
    // Five percent per team, full from 20 teams on. With 18 teams e is 90, so a wert of 200 splits
    // into 180 with mit_anteil and 20 without.
    const int e = std::clamp(5 * liga->teams, 1, 100);
    return mit_anteil ? wert * e / 100 : wert * (100 - e) / 100;
}

int Wettbewerb_Team_Liga_Wert(int team)
{
    if (const auto h = Wettbewerb_Liga_Wert_Hook_Stand()) return h(team);
    if (!Wettbewerb_Ist_Init()) return -1;
    const int prozent = Wettbewerb_Ligastufe_Prozent(team);
    const Wettbewerb_Struktur* liga = Wettbewerb_Rec(basisliga(team));
    if (!liga) return prozent;
    // Level weighs 70 and importance 30: a level of 75 and wichtig 80 give (5250 + 2400) / 100 =
    // 76.
    return std::min(100, (prozent * 70 + liga->wichtig * 30) / 100);
}

// Fills ids with the top league of each system, in record order, and returns their number, or -1
// on a wrong call. No size is passed, so the caller must provide room for every system.
int Wettbewerb_Get_Ligasysteme(int* ids)
{
    if (!ids || !Wettbewerb_Ist_Init()) {
        Msg_Debug("Wettbewerb_Get_Ligasysteme falscher Aufruf");
        return -1;
    }
    int n = 0;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        if (!benutzt(i) || !rec(i).basisliga || rec(i).spieltage == 0) continue;
        const int spitze = Wettbewerb_Hierarchie_Spitze(rec(i).id);
        // Several leagues of one system lead to the same top, which is entered once.
        if (spitze != -1 && std::find(ids, ids + n, spitze) == ids + n) ids[n++] = spitze;
    }
    return n;
}

int Visuell_Horizontal_Anz(int wettbewerb, int* anzahl, int* position)
{
    if (!anzahl || !position || !Wettbewerb_Ist_Init()) {
        Msg_Debug("Visuell_Horizontal: Falscher Aufruf\n");
        return 0;
    }
    *anzahl = 1;
    *position = 0;
    const int i = Wettbewerb_Index(wettbewerb);
    if (i < 0 || rec(i).visuell_parallel == -1) return 1;
    const int erster = rec(i).visuell_parallel;
    int n = 0, pos = 0;
    for (int j = 0; j < WETTBEWERB_ANZAHL; ++j) {
        // Parallel leagues count only with a calendar id, but the competition asked about counts
        // even without one, so that it has a position among them.
        const bool dabei = benutzt(j) && rec(j).visuell_parallel == erster && (rec(j).kalender_id >= 0 || j == i);
        if (!dabei) continue;
        if (j == i) pos = n;
        ++n;
    }
    *anzahl = n;
    *position = pos;
    return n;
}

// ---------------------------------------------------------------- importance

int Wettbewerb_Spieltag_Wichtigkeit(int wettbewerb, int spieltag)
{
    const int i = Wettbewerb_Index(wettbewerb);
    if (i < 0) return 0;
    const Wettbewerb_Struktur& w = rec(i);
    const int s = w.spieltage;
    // A matchday outside the competition, such as -1, means the current one.
    const int m = spieltag < 0 || spieltag >= s ? w.spieltag : spieltag;
    int t = 0;
    for (int n = 0, j = w.vorige_runde; index_ok(j) && n < WETTBEWERB_ANZAHL; j = rec(j).vorige_runde, ++n)
        t += rec(j).spieltage;
    int r = w.wichtig;
    if (s > 2) {
        // Earlier rounds weigh double above the line, so the value can pass 100 and needs the
        // clamp: 6 earlier matchdays and the first of 4 give 12 * 100 / 10 = 120, hence the full
        // bonus. Halfway through a league of 34 without earlier rounds it is 50, a bonus of 4.
        const int fortschritt = (m + 2 * t) * 100 / (s + t);
        r += FORTSCHRITT_BONUS[std::clamp(fortschritt / 10, 0, 10)];
    }
    // Brings wichtig 100 with the full bonus of 12 back to 100.
    r = r * 100 / (FORTSCHRITT_BONUS[10] + 100);
    int ebenen = 1, ebene = 0;
    Wettbewerb_Visuell_Vertikal_Anz(wettbewerb, &ebenen, &ebene);
    const int d = 100 / std::max(ebenen, 4);
    // The middle of the level's band: with four levels 88 at the top and 63 one below.
    int e = 100 - ebene * d - d / 2;
    // Importance moves the value around that middle: r of 50 leaves it, 25 turns 88 into 44, and
    // 75 gives 132, which the clamp cuts to 100.
    e += (2 * r - 100) * e / 100;
    return std::clamp(e, 0, 100);
}

// With ganze_kette the answer covers every round and anteil stays 0. Otherwise only the current
// round's near matchdays are searched, and anteil is the hits as a percentage of the matchdays of
// all its groups.
int Wettbewerb_Team_In_Paarungen(int wettbewerb, int team, int ganze_kette, int* anteil)
{
    if (anteil) *anteil = 0;
    const int i = Wettbewerb_Index(wettbewerb);
    if (i < 0 || team <= 0) return 0;
    const int wurzel = wurzel_index(i);
    if (ganze_kette) {
        // Whether the team takes part in the chain at all. A started round keeps its
        // entrants in its slots (its entry count is 0 then), so every round and group of
        // the chain is looked at in its slot and entry lists.
        bool dabei = false;
        for (int n = 0, r = wurzel; index_ok(r) && n < WETTBEWERB_ANZAHL && !dabei; r = rec(r).naechste_runde, ++n)
            gruppen(r, [&](int g) { dabei = dabei || in_listen(rec(g), team); });
        return dabei ? 1 : 0;
    }
    // The chain's current round: the first whose groups still have matchdays, else the last.
    int runde = wurzel;
    for (int n = 0; n < WETTBEWERB_ANZAHL; ++n) {
        bool laeuft = false;
        // One group with matchdays left is enough to keep the round current.
        gruppen(runde, [&](int g) { laeuft = laeuft || rec(g).spieltag < rec(g).spieltage; });
        if (laeuft || !index_ok(rec(runde).naechste_runde)) break;
        runde = rec(runde).naechste_runde;
    }
    int basis = 0, treffer = 0;
    gruppen(runde, [&](int g) {
        const Wettbewerb_Struktur& w = rec(g);
        basis += w.spieltage;
        // A knock-out looks at the current matchday alone, a league also at the next one, and a
        // competition with variable matches at as many matchdays as it has. In a single league of
        // 34, two hits give an anteil of 5.
        int von = w.spieltag, bis = w.spieltag;
        if (w.modus & WETTBEWERB_SPIELE_VARIABEL)
            bis = w.spieltag + w.spieltage - 1;
        else if (!(w.modus & WETTBEWERB_KO_SYSTEM))
            bis = w.spieltag + 1;
        for (int m = von; m <= bis; ++m) treffer += spielt_am(g, m, team);
    });
    if (anteil && basis > 0) *anteil = treffer * 100 / basis;
    return treffer > 0 ? 1 : 0;
}

// Walks the chain from its root and returns whether the team still has something to play for. The
// reached matchday is given even for a team already out, and later rounds overwrite what earlier
// ones found. It relies on kette_vorher being set for the season.
int Wettbewerb_Team_Noch_Dabei(int wettbewerb, int team, int* anteil, int* erreicht_aus, int* kette_aus,
                               int mit_basisligen)
{
    if (anteil) *anteil = 0;
    if (erreicht_aus) *erreicht_aus = 0;
    if (kette_aus) *kette_aus = 0;
    const int i = Wettbewerb_Index(wettbewerb);
    if (i < 0 || team <= 0) return 0;
    const int wurzel = wurzel_index(i);
    int kette = 0;
    for (int n = 0, r = wurzel; index_ok(r) && n < WETTBEWERB_ANZAHL; r = rec(r).naechste_runde, ++n)
        kette += rec(r).spieltage;
    int erreicht = 0;
    bool dabei = false, vorige_laeuft = false;
    for (int n = 0, r = wurzel; index_ok(r) && n < WETTBEWERB_ANZAHL; r = rec(r).naechste_runde, ++n) {
        const bool letzte = !index_ok(rec(r).naechste_runde);
        if (rec(r).basisliga && !mit_basisligen) {
            // A skipped base league still tells the next round whether it is running; its
            // matchdays also remain in kette.
            vorige_laeuft = rec(r).spieltag < rec(r).spieltage;
            continue;
        }
        gruppen(r, [&](int g) {
            const Wettbewerb_Struktur& w = rec(g);
            // While the round before still runs, this one is judged by its lists instead of its
            // pairings. A team found there is credited with the round's first matchday: 7 when 6
            // lie before it.
            if (vorige_laeuft) {
                if (in_listen(w, team)) {
                    dabei = true;
                    erreicht = w.kette_vorher + 1;
                }
                return;
            }
            const bool ko = (w.modus & WETTBEWERB_KO_SYSTEM) != 0;
            // Knock-out pairings are drawn matchday by matchday, so nothing past the current one
            // is searched. After the end spieltag equals spieltage, and the minimum keeps the last
            // matchday in reach.
            const int bis = ko ? std::min(w.spieltag, w.spieltage - 1) : w.spieltage - 1;
            bool gefunden = false;
            for (int m = 0; m <= bis; ++m) {
                if (!spielt_am(g, m, team)) continue;
                // The count restarts from the matchdays before this round at the first hit: with 6
                // before and hits on two matchdays, erreicht is 8.
                if (!gefunden) erreicht = w.kette_vorher;
                gefunden = true;
                ++erreicht;
                // A current or coming matchday keeps the team in. Once the last round is over,
                // both sides of its last matchday still count as in, while teams that dropped out
                // earlier do not.
                if (m >= w.spieltag || (letzte && m == w.spieltage - 1 && w.spieltag >= w.spieltage)) dabei = true;
            }
        });
        vorige_laeuft = rec(r).spieltag < rec(r).spieltage;
    }
    if (anteil && kette > 0) *anteil = erreicht * 100 / kette;
    if (erreicht_aus) *erreicht_aus = erreicht;
    if (kette_aus) *kette_aus = kette;
    return dabei ? 1 : 0;
}

// Adds up half the importance of the competitions the team is in, capped at 100. With kette set,
// each chain is asked once, through its root; otherwise each record is asked about its current
// round.
int Wettbewerb_Team_Wichtigkeit(int team, int kette, int* anzahl, int* gewichtet)
{
    if (const auto h = Wettbewerb_Tabellen_Hook_Stand().wichtigkeit) return h(team);
    if (anzahl) *anzahl = 0;
    if (gewichtet) *gewichtet = 0;
    if (!Wettbewerb_Ist_Init()) return 0;
    int ergebnis = 0;
    for (int i = 0; i < WETTBEWERB_ANZAHL && benutzt(i); ++i) {
        const Wettbewerb_Struktur& w = rec(i);
        // Below an importance of 30 the query is not made, so anteil stays 0 and the competition
        // enters none of the three results.
        int anteil = 0;
        bool zaehlt = false;
        if (!kette)
            zaehlt = w.wichtig >= 30 && Wettbewerb_Team_In_Paarungen(w.id, team, 0, &anteil);
        else
            zaehlt = wurzel_index(i) == i && w.wichtig >= 30 &&
                     Wettbewerb_Team_Noch_Dabei(w.id, team, &anteil, nullptr, nullptr, 1);
        if (zaehlt) ergebnis += w.wichtig / 2;
        // Tested apart from zaehlt: in chain mode a team already out keeps the share it reached
        // and is still counted here. A share of 50 at wichtig 80 adds 40 to gewichtet, which has
        // no cap.
        if (anteil != 0) {
            if (gewichtet) *gewichtet += anteil * w.wichtig / 100;
            if (anzahl) ++*anzahl;
        }
    }
    return std::min(ergebnis, 100);
}

// ---------------------------------------------------------------- display flags

int Wettbewerb_Get_Anzeige_Flag(int wettbewerb, int flag)
{
    const int i = Wettbewerb_Index(wettbewerb);
    if (i < 0 || flag < 1 || flag > 5) return 0;
    // The root's flags speak for the whole chain; without a root the record's own are read.
    const Wettbewerb_Struktur& w = rec(index_ok(rec(i).wurzel) ? rec(i).wurzel : i);
    if (flag <= 3) return w.anzeige[flag - 1] ? 1 : 0;
    // Flags 4 and 5 share one byte, as bits 0 and 1.
    return (w.anzeige_45 >> (flag - 4)) & 1;
}

void Wettbewerb_Set_Anzeige_Flag(int wettbewerb, int flag, int aktion)
{
    const int i = Wettbewerb_Index(wettbewerb);
    // aktion 8 sets the flag, 4 clears it and 2 toggles it; other values change nothing.
    if (i < 0 || flag < 1 || flag > 5 || (aktion != 8 && aktion != 4 && aktion != 2)) return;
    const int wurzel = rec(i).wurzel;
    for (int j = 0; j < WETTBEWERB_ANZAHL; ++j) {
        // The flag is written to every record with the same root, so the root that
        // Wettbewerb_Get_Anzeige_Flag reads is reached from any round or group. Without a root
        // only the competition itself changes.
        if (!benutzt(j) || (j != i && (wurzel == -1 || rec(j).wurzel != wurzel))) continue;
        Wettbewerb_Struktur& w = rec(j);
        uint8_t& feld = flag <= 3 ? w.anzeige[flag - 1] : w.anzeige_45;
        const uint8_t bit = flag <= 3 ? 1 : static_cast<uint8_t>(1u << (flag - 4));
        if (aktion == 8) feld = static_cast<uint8_t>(feld | bit);
        if (aktion == 4) feld = static_cast<uint8_t>(feld & ~bit);
        // Each record flips its own value, so a chain stays uniform only if its records agreed
        // before.
        if (aktion == 2) feld = static_cast<uint8_t>(feld ^ bit);
    }
}

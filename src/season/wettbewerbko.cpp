// How long a competition's matches last and who goes through a knock-out tie: period
// ends with added time, golden goals and shoot-outs for the match day, the winner of a
// tie over its legs, and the winners and losers of a knock-out round.
#include "season/wettbewerb.h"

#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"
#include "season/spiele.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int PERIODE_WEITER = 2;
constexpr int PERIODE_PAUSE = 4;
constexpr int PERIODE_ENDE = 8;
// A knock-out round never holds more matches than a competition has places.
constexpr int MAX_SPIELE = WETTBEWERB_MAX_TEAMS;

// The end minute of a period, -1 past the last extra-time period.
int ende_von(const Wettbewerb_Struktur& w, int periode)
{
    const int p = w.halbzeiten;
    if (periode < 0) return -1;
    if (periode < p) return (periode + 1) * w.halbzeit_laenge;
    if (periode < p + w.halbzeiten_verl) return p * w.halbzeit_laenge + (periode - p + 1) * w.halbzeit_laenge_verl;
    return -1;
}

// The stored goals of a match, -1 for the home goals when it has not been played or
// does not exist.
bool spiel_lesen(int wettbewerb, int spieltag, int durchgang, int index, int* heim_team, int* gast_team, int* h,
                 int* a)
{
    const int handle = Spiele_Lock(wettbewerb, spieltag, durchgang, index);
    if (handle == 0) return false;
    const Spiele_Datensatz* d = Spiele_Get_Spiel(handle, 0);
    if (d) {
        *heim_team = d->heim;
        *gast_team = d->gast;
        *h = d->heimtore;
        *a = d->gasttore;
    }
    Spiele_Unlock(handle);
    return d != nullptr;
}

int matches_der_runde(const Wettbewerb_Struktur& w, int spieltag)
{
    int n = 0;
    while (n < MAX_SPIELE) {
        const int handle = Spiele_Lock(w.id, spieltag, 0, n);
        if (handle == 0) break;
        Spiele_Unlock(handle);
        ++n;
    }
    return n;
}

} // namespace

// ---------------------------------------------------------------- periods

int Wettbewerb_Periode_Ende(int wettbewerb, int minute, int periode)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    return w ? Wettbewerb_Periode_Ende_Von(*w, minute, periode) : -1;
}

int Wettbewerb_Periode_Ende_Von(const Wettbewerb_Struktur& w, int minute, int periode)
{
    const int ende = ende_von(w, periode);
    if (ende < 0) return -1;
    return ende - minute <= 0 ? ende : -1;
}

int Wettbewerb_Periode_Entscheidung(int wettbewerb, int minute, int periode, int ende_erzwingen, int darf_stoppen)
{
    if (!Wettbewerb_Ist_Init()) return 0;
    const int e = Wettbewerb_Periode_Ende(wettbewerb, minute, periode);
    if (e == -1) return PERIODE_WEITER;
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    const int d = std::min(std::abs(e - minute), 5);
    // Each minute past the end makes the whistle likelier; five minutes at most.
    const int r1 = SortMisch_Zufall(d, 5);
    int r2 = 0;
    if (r1 != 5) r2 = SortMisch_Zufall(0, 2);
    if (!ende_erzwingen && d < 5 && (!darf_stoppen || (r1 != 5 && r2 != 0))) return PERIODE_WEITER;
    const int p = w->halbzeiten;
    return periode + 1 == p || periode + 1 == p + w->halbzeiten_verl ? PERIODE_ENDE : PERIODE_PAUSE;
}

int Wettbewerb_Anzahl_Perioden(int wettbewerb)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w) return 0;
    int n = w->halbzeiten;
    if (w->modus & WETTBEWERB_VERLAENGERUNG) n += w->halbzeiten_verl;
    // The shoot-out counts as a period of its own.
    if (w->modus & (WETTBEWERB_ELFMETERSCHIESSEN | WETTBEWERB_KO_SYSTEM)) ++n;
    return n;
}

int Wettbewerb_Ist_Golden_Goal(int wettbewerb, int periode)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    return w && (w->modus & WETTBEWERB_SUDDEN_DEATH) && periode >= w->halbzeiten ? 1 : 0;
}

int Wettbewerb_Hat_Heimrecht(int wettbewerb)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    return w && (w->modus & WETTBEWERB_HEIMRECHT) ? 1 : 0;
}

int Wettbewerb_Elfmeterschiessen_Noetig(int wettbewerb, int spieltag, int index, int periode, int durchgang,
                                        int extra_heim, int extra_gast)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w || !(w->modus & WETTBEWERB_ELFMETERSCHIESSEN)) return 0;
    int regulaer = w->halbzeiten;
    if (w->modus & WETTBEWERB_VERLAENGERUNG) regulaer += w->halbzeiten_verl;
    if (periode + 1 < regulaer) return 0;
    return Wettbewerb_KO_Sieger(w, spieltag, index, nullptr, nullptr, durchgang, extra_heim, extra_gast) < 0 ? 1 : 0;
}

// ---------------------------------------------------------------- ties

int Wettbewerb_KO_Sieger(const Wettbewerb_Struktur* w, int spieltag, int index, int* sieger, int* verlierer,
                         int durchgang, int extra_heim, int extra_gast)
{
    if (!w) return -2;
    if (spieltag == -1) spieltag = w->spieltag;
    if (durchgang == -1) durchgang = w->durchgang;
    const int legs = std::max(w->best_of, 1);
    int team[2] = {-1, -1};
    int siege[2] = {0, 0}, heimtore[2] = {0, 0}, auswaertstore[2] = {0, 0};
    int gewinner = -1;
    for (int j = 0; j < legs && gewinner < 0; ++j) {
        int ht = -1, gt = -1, h = -1, a = -1;
        if (!spiel_lesen(w->id, spieltag, j, index, &ht, &gt, &h, &a)) return -2;
        if (j == 0) {
            team[0] = ht;
            team[1] = gt;
        }
        if (h < 0) {
            // Decided already when the legs left cannot change the winner on wins.
            const int rest = legs - j;
            if (siege[0] + rest < siege[1]) gewinner = 1;
            else if (siege[0] <= siege[1] + rest) return -2;
            else gewinner = 0;
            break;
        }
        if (j == durchgang) {
            h += extra_heim;
            a += extra_gast;
        }
        const int heimseite = j % 2;
        heimtore[heimseite] += h;
        auswaertstore[1 - heimseite] += a;
        if (h > a) ++siege[heimseite];
        else if (a > h) ++siege[1 - heimseite];
    }
    if (gewinner < 0) {
        const int tore0 = heimtore[0] + auswaertstore[0], tore1 = heimtore[1] + auswaertstore[1];
        // Wins decide first: a side that won more legs goes through, whatever the goals.
        if (siege[0] != siege[1]) gewinner = siege[0] > siege[1] ? 0 : 1;
        else if (tore0 != tore1) gewinner = tore0 > tore1 ? 0 : 1;
        else if ((w->modus & WETTBEWERB_AUSWTORE_DOPPELT) && auswaertstore[0] != auswaertstore[1])
            gewinner = auswaertstore[0] > auswaertstore[1] ? 0 : 1;
        else if (w->modus & (WETTBEWERB_KO_SYSTEM | WETTBEWERB_VERLAENGERUNG | WETTBEWERB_ELFMETERSCHIESSEN))
            return -1;
        else
            return -2;
    }
    if (sieger) *sieger = team[gewinner];
    if (verlierer) *verlierer = team[1 - gewinner];
    return team[gewinner];
}

int Wettbewerb_KO_Ergebnis(int wettbewerb, int spieltag, int index, int durchgang, int extra_heim, int extra_gast)
{
    return Wettbewerb_KO_Sieger(Wettbewerb_Rec(wettbewerb), spieltag, index, nullptr, nullptr, durchgang, extra_heim,
                                extra_gast);
}

int Wettbewerb_Team_KO_Ergebnis(int wettbewerb, int team, int spieltag, int durchgang)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w || w->kalender_id < 0) return -1;
    if (spieltag == -1) spieltag = w->spieltag;
    if (durchgang == -1) durchgang = w->durchgang;
    for (int i = 0; i < MAX_SPIELE; ++i) {
        int ht = -1, gt = -1, h = -1, a = -1;
        if (!spiel_lesen(wettbewerb, spieltag, durchgang, i, &ht, &gt, &h, &a)) break;
        if (ht == team || gt == team) return Wettbewerb_KO_Sieger(w, spieltag, i, nullptr, nullptr, -1, 0, 0);
    }
    return -1;
}

// The winners and losers of a knock-out round into the final order: winners on the
// first places in match order, losers after them; a tie still level after extra time
// and penalties is settled by a coin, so every round has its winners.
void Wettbewerb_KO_Runde_Auswerten(Wettbewerb_Struktur* w)
{
    if (!w) return;
    const int m = std::min(matches_der_runde(*w, w->spieltag), WETTBEWERB_MAX_TEAMS / 2);
    for (int i = 0; i < m; ++i) {
        int sieger = -1, verlierer = -1;
        if (Wettbewerb_KO_Sieger(w, w->spieltag, i, &sieger, &verlierer, -1, 0, 0) == -1) {
            const int r = SortMisch_Zufall(0, 1);
            Wettbewerb_KO_Sieger(w, w->spieltag, i, &sieger, &verlierer, 0, 1 - r, r);
            Msg_Debug("Fehler: Kein Sieger in Wettbewerb %s\n", w->name);
        }
        w->reihenfolge[i] = static_cast<int16_t>(sieger);
        w->reihenfolge[m + i] = static_cast<int16_t>(verlierer);
        w->platz_slot[i] = i;
        w->platz_slot[m + i] = m + i;
        w->platz_wert[i] = 2 * m - i;
        w->platz_wert[m + i] = m - i;
        const bool finale = w->spieltag == w->spieltage - 1 && w->durchgang == std::max(w->best_of, 1) - 1 &&
                            w->naechste_runde < 0;
        if (!finale || sieger < 0) continue;
        int ht = -1, gt = -1, h = -1, a = -1;
        if (!spiel_lesen(w->id, w->spieltag, 0, i, &ht, &gt, &h, &a)) continue;
        const Datum* heute = Kalender_Get_Datum();
        Spiele_Set_Wettbewerb_Sieger(w->id, sieger, heute ? heute->jahr : 0, verlierer, std::max(h, a),
                                     std::min(h, a));
    }
}

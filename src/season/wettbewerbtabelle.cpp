// A league's table as the competitions use it: prepared from the slot list, worked out
// by the match store, turned into the final order and place values, reserve sides moved
// out of the promotion places, the places the screens and the clubs ask for, how much a
// match matters for the places, promotion and relegation, and the colours of the places.
#include "season/wettbewerb.h"
#include "season/wettbewerb_test.h"
#include "season/wettbewerb_intern.h"
#include "season/statistik.h"

#include "club/spieler.h"
#include "club/nachspiel.h"
#include "club/team.h"
#include "club/teamwertung.h"
#include "gfx/farbe.h"
#include "platform/netzmodus.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "season/spiele.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using wettbewerb_intern::index_ok;
using wettbewerb_intern::rec;
using wettbewerb_intern::benutzt;

bool ist_ko(const Wettbewerb_Struktur& w) { return (w.modus & WETTBEWERB_KO_SYSTEM) != 0; }
bool gestartet(const Wettbewerb_Struktur& w) { return w.anzahl_teams > 0 && w.slot_teams[0] != -1; }

// A table block of the heap, freed with its owner.
struct Tabelle_Frei {
    void operator()(Wettbewerb_Tabelle* t) const { W32_Memory_H_Free(t); }
};
using Tabelle_Ptr = std::unique_ptr<Wettbewerb_Tabelle, Tabelle_Frei>;
Tabelle_Ptr tabelle_holen() { return Tabelle_Ptr(W32_Memory_H_New<Wettbewerb_Tabelle>(1, "Wettbewerb_Tabelle")); }

// The shared table of the range query.
Wettbewerb_Tabelle bereich_tabelle;

// A league's level in its system (0 at the top) and the record at the top.
int stufe(int i, int* spitze)
{
    int oben = 0, x = i;
    while (index_ok(rec(x).visuell_vorgaenger) && oben < WETTBEWERB_ANZAHL) {
        x = rec(x).visuell_vorgaenger;
        ++oben;
    }
    if (spitze) *spitze = x;
    return oben;
}

int team_auf_platz(const Wettbewerb_Tabelle& t, int platz) { return t.teams[t.reihenfolge[platz]]; }

int reserve(int team)
{
    return static_cast<int>(reinterpret_cast<intptr_t>(Team_Zeiger(TEAM_ZWEITE_MANNSCHAFT, team, nullptr, READ)));
}

// A league table after all matchdays so far, with the reserve-side rule.
bool liga_tabelle(Wettbewerb_Struktur* w, Wettbewerb_Tabelle* t)
{
    Wettbewerb_Tabelle_Fuellen(w, t);
    Spiele_Tabelle_Berechnen(w->id, t, {.drei_punkte = (w->modus & WETTBEWERB_ENGLISCHE_TABELLE) ? 1 : 0});
    // The place values follow their teams when the reserve-side rule moves them.
    uint32_t schluessel_von_slot[WETTBEWERB_MAX_TEAMS] = {};
    const int n = std::clamp(t->anzahl, 0, WETTBEWERB_MAX_TEAMS);
    for (int p = 0; p < n; ++p) schluessel_von_slot[t->reihenfolge[p]] = t->schluessel[p];
    Wettbewerb_Tabelle_Nachsortieren(w->id, t);
    for (int p = 0; p < n && p < w->teams; ++p) {
        const int slot = t->reihenfolge[p];
        w->reihenfolge[p] = static_cast<int16_t>(t->teams[slot]);
        w->platz_slot[p] = slot;
        w->platz_wert[p] = static_cast<int32_t>(schluessel_von_slot[slot]);
    }
    return true;
}

// A computed table into the debug log, place by place.
void tabelle_loggen(const Wettbewerb_Tabelle& t)
{
    const bool aktiv = Msg_Debug_Aktiv();
    for (int p = 0; p < std::clamp(t.anzahl, 0, WETTBEWERB_MAX_TEAMS); ++p) {
        const int slot = t.reihenfolge[p];
        // The name is written into the ring of text buffers, on which the texts after it
        // depend: it is taken with the log off as well; only the line is left out then.
        const char* name = Team_String(TEAM_NAME, t.teams[slot], nullptr, 0);
        if (!aktiv) continue;
        char vorher[16] = "---";
        for (int q = 0; q < t.anzahl; ++q)
            if (t.vorher[q] == slot) std::snprintf(vorher, sizeof vorher, "%2d.", q + 1);
        Msg_Debug("%2d.(%s) %20s  %2d %2d:%2d\n", p + 1, vorher, name ? name : "", t.punkte[0][slot], t.tore[0][slot],
                  t.gegentore[0][slot]);
    }
}

Tabelle_Ptr tabelle_oder_ende()
{
    Tabelle_Ptr t = tabelle_holen();
    if (!t) Util_End_Program("Kein Speicher für Tabellenberechnung"_cp);
    return t;
}

// The place (from 0) of a team in a computed table; the last matching place wins.
int platz_von(const Wettbewerb_Tabelle& t, int team)
{
    int platz = -1;
    for (int p = 0; p < std::clamp(t.anzahl, 0, WETTBEWERB_MAX_TEAMS); ++p)
        if (team_auf_platz(t, p) == team) platz = p;
    return platz;
}

// Whether a competition has dates this season and ranks in a table.
const Wettbewerb_Struktur* liga_mit_terminen(int wettbewerb)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w || ist_ko(*w) || w->kalender_id < 0) return nullptr;
    return w;
}

} // namespace

// ---------------------------------------------------------------- preparing

void Wettbewerb_Tabelle_Fuellen(const Wettbewerb_Struktur* w, Wettbewerb_Tabelle* t)
{
    if (!w || !t) return;
    if (!gestartet(*w)) {
        t->anzahl = 0;
        return;
    }
    std::memset(t, 0, sizeof *t);
    for (int16_t& e : t->ergebnis) e = -1;
    t->anzahl = std::clamp(w->teams, 0, WETTBEWERB_MAX_TEAMS);
    for (int s = 0; s < t->anzahl; ++s) t->teams[s] = w->slot_teams[s];
    t->wettbewerb = w->id;
}

int Wettbewerb_Tabelle_Vorbereiten(int wettbewerb, Wettbewerb_Tabelle* t)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w) return 0;
    Wettbewerb_Tabelle_Fuellen(w, t);
    return 1;
}

// ---------------------------------------------------------------- final order

void Wettbewerb_Tabellen_Berechnen(Wettbewerb_Struktur* w)
{
    if (!w) return;
    if (ist_ko(*w)) {
        Wettbewerb_KO_Runde_Auswerten(w);
        return;
    }
    Tabelle_Ptr t = tabelle_oder_ende();
    if (!t) return;
    liga_tabelle(w, t.get());
    Msg_Debug("\nTabelle %s, %d.Spieltag\n", w->name, w->spieltag + 1);
    tabelle_loggen(*t);
}

void Wettbewerb_Tabelle_Loggen(int wettbewerb)
{
    const Wettbewerb_Struktur* w = liga_mit_terminen(wettbewerb);
    if (!w || !Msg_Debug_Aktiv()) return;
    Tabelle_Ptr t = tabelle_holen();
    if (!t) return;
    Wettbewerb_Tabelle_Fuellen(w, t.get());
    // (A client whose server refused the table says so in its own line.)
    Spiele_Tabelle_Berechnen(w->id, t.get(), {.drei_punkte = (w->modus & WETTBEWERB_ENGLISCHE_TABELLE) ? 1 : 0});
    Wettbewerb_Tabelle_Nachsortieren(w->id, t.get());
    Msg_Debug("\nTabelle %s\n", w->name);
    tabelle_loggen(*t);
}

void Wettbewerb_Abschlusstabelle(Wettbewerb_Struktur* w)
{
    if (!w || ist_ko(*w) || Wettbewerb_Get_Spielplan_Id(w->id) < 0) return;
    Tabelle_Ptr t = tabelle_oder_ende();
    if (t) liga_tabelle(w, t.get());
}

void Wettbewerb_Tabelle_Archivieren(Wettbewerb_Struktur* w)
{
    if (!w || ist_ko(*w) || Wettbewerb_Get_Spielplan_Id(w->id) < 0) return;
    Tabelle_Ptr t = tabelle_oder_ende();
    if (t && liga_tabelle(w, t.get()) && t->anzahl > 0) Statistik_Tabelle_Archivieren(t.get());
}

void Wettbewerb_Tabelle_Nachsortieren(int wettbewerb, Wettbewerb_Tabelle* t)
{
    Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w || !t || !w->basisliga || !index_ok(w->visuell_vorgaenger)) return;
    const Wettbewerb_Struktur& oben = rec(w->visuell_vorgaenger);
    if (!benutzt(w->visuell_vorgaenger) || !oben.basisliga || oben.amateur_liga) return;
    int aufstieg = 0, abstieg = 0;
    Wettbewerb_Get_Auf_Abstieg(wettbewerb, &aufstieg, &abstieg);
    const int n = std::clamp(t->anzahl, 0, WETTBEWERB_MAX_TEAMS);
    auto tauschen = [&](int x, int y) {
        std::swap(t->reihenfolge[x], t->reihenfolge[y]);
        std::swap(w->platz_slot[x], w->platz_slot[y]);
        std::swap(w->platz_wert[x], w->platz_wert[y]);
        std::swap(w->reihenfolge[x], w->reihenfolge[y]);
    };
    // A reserve side may not go up: inside the promotion places it falls below every
    // other side, down to the first place past them.
    for (int i = 0; i < w->teams && i < aufstieg; ++i)
        for (int j = i; j < n - 1 && j < aufstieg; ++j) {
            const int a = reserve(team_auf_platz(*t, j)), b = reserve(team_auf_platz(*t, j + 1));
            if (b < a) {
                tauschen(j, j + 1);
            } else if (a == b && a) {
                for (int k = j + 1; k < n - 1; ++k)
                    if (reserve(team_auf_platz(*t, k)) < a) {
                        tauschen(j, k);
                        break;
                    }
            }
        }
}

// ---------------------------------------------------------------- places

int Wettbewerb_Get_Tabellenplatz(int wettbewerb, int team)
{
    if (!liga_mit_terminen(wettbewerb)) return -1;
    Tabelle_Ptr t = tabelle_holen();
    if (!t || !Wettbewerb_Tabelle_Vorbereiten(wettbewerb, t.get())) return -1;
    Spiele_Tabelle_Berechnen(wettbewerb, t.get(), {.team = team, .prognose = 2});
    const int platz = platz_von(*t, team);
    return platz < 0 ? -1 : platz + 1;
}

int Wettbewerb_Get_Tabellenplatz_Bereich(int wettbewerb, int team, int erste, int letzte, int flags, int live)
{
    if (!liga_mit_terminen(wettbewerb)) return -1;
    if (!Wettbewerb_Tabelle_Vorbereiten(wettbewerb, &bereich_tabelle)) return -1;
    Spiele_Tabelle_Berechnen(wettbewerb, &bereich_tabelle,
                             {.erste_runde = erste,
                              .letzte_runde = letzte,
                              .flags = flags == -1 ? TABELLE_NORMAL : flags,
                              .team = team,
                              .prognose = live ? 2 : 0});
    return platz_von(bereich_tabelle, team);
}

int Wettbewerb_Platz_Spanne(int wettbewerb, int n, const int* teams, int* schlechtester, int* bester, int* aktuell)
{
    Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w || n <= 0 || !teams) return -1;
    // Asked for every match a crowd comes to: the table is worked out in a scratch table
    // of its own rather than in a block taken from the heap per question. A round that
    // has not started leaves the table empty, as a new block would be. The matches of a
    // matchday ask for the same table, which the first leaves in the cache: the others
    // take only the places, teams and points from there rather than the whole table.
    static Wettbewerb_Tabelle spanne_tabelle;
    Wettbewerb_Tabelle* t = &spanne_tabelle;
    const auto vorbereiten = [](Wettbewerb_Tabelle* tabelle, const void* daten) {
        const Wettbewerb_Struktur* satz = static_cast<const Wettbewerb_Struktur*>(daten);
        if (!gestartet(*satz)) std::memset(tabelle, 0, sizeof *tabelle);
        Wettbewerb_Tabelle_Fuellen(satz, tabelle);
    };
    const Wettbewerb_Tabelle* gelesen = t;
    Spiele_Tabelle_Lesen(wettbewerb, t, {}, vorbereiten, w, &gelesen);
    if (gelesen != t) {
        t->anzahl = gelesen->anzahl;
        std::copy(std::begin(gelesen->teams), std::end(gelesen->teams), t->teams);
        std::copy(std::begin(gelesen->reihenfolge), std::end(gelesen->reihenfolge), t->reihenfolge);
        std::copy(std::begin(gelesen->punkte[0]), std::end(gelesen->punkte[0]), t->punkte[0]);
    }
    Wettbewerb_Tabelle_Nachsortieren(wettbewerb, t);
    const int anzahl = std::clamp(t->anzahl, 0, WETTBEWERB_MAX_TEAMS);
    const int sieg = (w->modus & WETTBEWERB_ENGLISCHE_TABELLE) ? 3 : 2;
    const int rest = w->spieltage - w->spieltag;
    bool gefunden = false;
    for (int k = 0; k < n; ++k) {
        const int platz = platz_von(*t, teams[k]);
        gefunden = gefunden || platz >= 0;
        int jetzt = platz >= 0 ? platz : anzahl / 2, best = 0, worst = anzahl - 1;
        if (rest <= 0) {
            best = worst = jetzt;
        } else if (platz >= 0) {
            const int punkte = t->punkte[0][t->reihenfolge[platz]];
            for (int q = 0; q < anzahl; ++q) {
                if (q == t->reihenfolge[platz]) continue;
                if (t->punkte[0][q] + rest * sieg < punkte) --worst;
                if (punkte + rest * sieg < t->punkte[0][q]) ++best;
            }
        }
        if (schlechtester) schlechtester[k] = worst;
        if (bester) bester[k] = best;
        if (aktuell) aktuell[k] = jetzt;
    }
    return gefunden ? anzahl : -1;
}

int Wettbewerb_Spiel_Tabellen_Werte(int wettbewerb, const int* teams, int* werte, int n)
{
    if (!werte || !teams || n < 0 || n > 2) return 0;
    for (int k = 0; k < n; ++k) werte[k] = 80;
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (wettbewerb == -1 || !w || ist_ko(*w) || n == 0) return 0;
    int schlechtester[2], bester[2], aktuell[2];
    const int anzahl = Wettbewerb_Platz_Spanne(wettbewerb, n, teams, schlechtester, bester, aktuell);
    if (anzahl <= 0) return 0;
    const int i0 = Platz_Quali_Wichtig(wettbewerb, 0);
    for (int k = 0; k < n; ++k) {
        int wert = (anzahl - aktuell[k]) * 100 / anzahl;
        if (schlechtester[k] - bester[k] < anzahl / 2 && i0 != 0) {
            const int ib = Platz_Quali_Wichtig(wettbewerb, bester[k]);
            const int iw = Platz_Quali_Wichtig(wettbewerb, schlechtester[k]);
            int m = ib != iw ? ib + (iw - ib) / 2 : ib;
            m = std::clamp(m * 100 / i0, 0, 100);
            wert = (wert * 70 + m * 30) / 100;
        }
        werte[k] = wert;
    }
    return 1;
}

int Platz_Quali_Wichtig(int wettbewerb, int platz)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Cl: Wettbewerb Platz_Quali_Wichtig");
        return 50;
    }
    const Wettbewerb_Struktur* w = liga_mit_terminen(wettbewerb);
    if (!w || platz < 0 || platz >= WETTBEWERB_MAX_TEAMS) return 50;
    int summe = 0;
    bool ziel = false;
    for (const auto& linie : w->quali_ziele) {
        const int z = linie[platz];
        if (!benutzt(z)) continue;
        summe += rec(z).wichtig;
        ziel = true;
    }
    return ziel ? summe : 50;
}

// ---------------------------------------------------------------- promotion, relegation, colours

void Wettbewerb_Get_Auf_Abstieg(int wettbewerb, int* aufstieg, int* abstieg)
{
    int auf = 0, ab = 0;
    const int i = Wettbewerb_Index(wettbewerb);
    if (i >= 0 && rec(i).basisliga) {
        int spitze = -1;
        const int ebene = stufe(i, &spitze);
        const Wettbewerb_Struktur& w = rec(i);
        for (int p = 0; p < w.teams && p < WETTBEWERB_MAX_TEAMS; ++p)
            for (const auto& linie : w.quali_ziele) {
                const int z = linie[p];
                if (!benutzt(z)) continue;
                int ziel_spitze = -1;
                const int ziel_ebene = stufe(z, &ziel_spitze);
                if (ziel_spitze != spitze) continue;
                if (ziel_ebene > ebene && ab == 0) ab = p + 1;
                if (ziel_ebene < ebene) auf = p + 1;
            }
    }
    if (aufstieg) *aufstieg = auf;
    if (abstieg) *abstieg = ab;
}

void Wettbewerb_Auf_Abstieg_Markieren(Wettbewerb_Struktur* w)
{
    const int i = Wettbewerb_Index_Von_Rec(w);
    if (!benutzt(i) || !w->basisliga) return;
    const int n = std::clamp(w->teams, 0, WETTBEWERB_MAX_TEAMS);
    int slots[WETTBEWERB_MAX_TEAMS];
    int menschen = 0;
    for (int s = 0; s < n; ++s) {
        slots[s] = w->slot_teams[s];
        if (slots[s] >= 0 && Team_Hat_Manager(slots[s])) ++menschen;
    }
    Team_Spieler_Saisonstatistik_Sichern(slots, n);
    int spitze = -1;
    const int ebene = stufe(i, &spitze);
    struct Wechsel {
        int team, ziel, marke;
    };
    std::vector<Wechsel> wechsel;
    {
        // The finances of each team ask for its importance, which reads the pairings of every
        // chain; nothing here changes them, so they are read once for all the teams.
        const Paarungen_Merken merken;
        for (int p = 0; p < n; ++p) {
            const int team = w->reihenfolge[p];
            if (team < 0) continue;
            for (const auto& linie : w->quali_ziele) {
                const int z = linie[p];
                if (!benutzt(z)) continue;
                int ziel_spitze = -1;
                const int ziel_ebene = stufe(z, &ziel_spitze);
                if (ziel_spitze != spitze) continue;
                // 1 up, 2 down, 0 a league of the same level.
                const int marke = ziel_ebene > ebene ? 2 : ziel_ebene < ebene ? 1 : 0;
                if (marke != 0) wechsel.push_back({team, z, marke});
                Team_Set_Finanzdaten(team, marke);
            }
        }
    }
    // The relegated first, then the promoted.
    std::stable_sort(wechsel.begin(), wechsel.end(), [](const Wechsel& a, const Wechsel& b) { return a.marke > b.marke; });
    const int vorher = menschen;
    for (const Wechsel& x : wechsel) {
        if (Team_Hat_Manager(x.team)) {
            --menschen;
            // The screens follow the human club into its new league.
            for (int flag = 1; flag <= 2; ++flag)
                if (Wettbewerb_Get_Anzeige_Flag(w->id, flag)) Wettbewerb_Set_Anzeige_Flag(rec(x.ziel).id, flag, 8);
        }
        Team_Saison_Staerken_Variieren(x.team, x.marke == 1 ? 1 : 0);
    }
    if (vorher > 0 && menschen <= 0)
        for (int flag = 1; flag <= 2; ++flag) Wettbewerb_Set_Anzeige_Flag(w->id, flag, 4);
}

int Wettbewerb_Get_Platz_Farbe(int wettbewerb, int platz)
{
    const int i = Wettbewerb_Index(wettbewerb);
    if (i < 0) {
        Msg_Debug("Wettbewerb_Set_Qu.: Wettbewerb nicht da!");
        return -1;
    }
    const Wettbewerb_Struktur& w = rec(i);
    if (platz < 0 || platz >= w.teams || platz >= WETTBEWERB_MAX_TEAMS) {
        Msg_Debug("Wettbewerb_Set_Qu.: Platzangabe falsch!");
        return -1;
    }
    static constexpr int RGB[5][3] = {{198, 216, 244}, {164, 221, 244}, {53, 227, 253}, {0, 159, 250}, {252, 254, 40}};
    const int ebene = stufe(i, nullptr);
    int farbe = -1;
    for (const auto& linie : w.quali_ziele) {
        const int z = linie[platz];
        if (!benutzt(z) || z == i) continue;
        const Wettbewerb_Struktur& ziel = rec(z);
        if (ziel.basisliga) {
            const int ziel_ebene = stufe(z, nullptr);
            if (ziel_ebene > ebene) return 0xC387;
            if (ziel_ebene < ebene) return Farbe_RGB_Zu_Screen_Pixel(17, 255, 34);
            continue;
        }
        if (!Wettbewerb_Ist_International(ziel.id)) continue;
        const int k = ziel.wichtig < 70 ? ziel.wichtig * 5 / 101 : 4;
        farbe = Farbe_RGB_Zu_Screen_Pixel(RGB[k][0], RGB[k][1], RGB[k][2]);
    }
    return farbe;
}

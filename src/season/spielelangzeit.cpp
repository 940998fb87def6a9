// The long-term records of the match store (all-time tables, series, head-to-head
// records, winners) and the marks set on players before a match.
#include "club/attribut.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "platform/netzmodus.h"
#include "season/kalender.h"
#include "season/spieleintern.h"
#include "season/statistik.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <vector>

namespace {

// Attributes are unlocked once per run for the first player the beginner's help meets.
bool anfaengerhilfe_attribute = true;

int team_anzahl() { return Team_Globale.anzahl_teams; }

// A key of the form family * team count + team + 1 (or the head-to-head form), -1
// when a part is out of range or the key would not fit.
int32_t team_schluessel(int familie, int team)
{
    // The arithmetic runs in 64 bits so that the result can be compared with INT32_MAX before it
    // is narrowed. With 1000 teams, family 3 and team 5 give 3 * 1000 + 5 + 1 = 3006. The added 1
    // keeps 0 from being a key.
    const int64_t t = team_anzahl();
    if (familie < 0 || team < 0 || t <= 0 || team >= t) return -1;
    const int64_t k = familie * t + team + 1;
    return k > INT32_MAX ? -1 : static_cast<int32_t>(k);
}

// The key depends on who plays at home. With 100 teams and family 2, team 3 at home to team 4
// gives 4 + 100 * (3 + 200) + 1 = 20305, the return match 20404, so the two fixtures have separate
// records.
int32_t gegen_schluessel(int familie, int heim, int gast)
{
    const int64_t t = team_anzahl();
    if (familie < 0 || heim < 0 || gast < 0 || t <= 0 || heim >= t || gast >= t) return -1;
    const int64_t k = gast + t * (heim + familie * t) + 1;
    return k > INT32_MAX ? -1 : static_cast<int32_t>(k);
}

// One key per season and family. The family must stay under 1000 or it would run into the next
// season: family 4 in 1998 gives 1998005, family 999 gives 1999000, and 1999 begins at 1999001.
int32_t sieger_schluessel(int familie, int saison)
{
    if (familie < 0 || familie >= 1000 || saison < 0) return -1;
    const int64_t k = static_cast<int64_t>(saison) * 1000 + familie + 1;
    return k > INT32_MAX ? -1 : static_cast<int32_t>(k);
}

// The pointer leads into the store's own array, not to a copy. A key out of range and a team
// without an entry both give nullptr.
const Ewige_Tabelle* ewige_eintrag(int familie, int team)
{
    const int32_t k = team_schluessel(familie, team);
    const int i = k < 0 ? -1 : Spiele.ewige.suchen(k);
    return i < 0 ? nullptr : &Spiele.ewige.daten[i];
}

// Lets the getters below take a null pointer for an output the caller does not want.
void setze(int* ziel, int wert)
{
    if (ziel) *ziel = wert;
}

// The list must have room for MAX_SPIELER_PRO_TEAM players. The clamp turns a negative count into
// 0 and holds a large one to the size of the list, so callers can loop over the result directly.
int spieler_des_teams(int team, int filter, int* liste)
{
    return std::clamp(Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, filter), 0, MAX_SPIELER_PRO_TEAM);
}

} // namespace

// ---------------------------------------------------------------- after a match

void Spiele_Set_Nachspiel_Statistik(int handle)
{
    if (!Spiele_Bereit()) return;
    Spiele_Ist_Client("Set_Nachspiel_Statistik");
    const Spiele_Datensatz* d = Spiele_Datensatz_Von(handle);
    if (!d) return;
    const int c = d->wettbewerb, h = d->heim, a = d->gast, gh = d->heimtore, ga = d->gasttore;
    // Friendlies leave here, before anything is booked: they touch neither the all-time table nor
    // the series nor the head-to-head record.
    if (Wettbewerb_Ist_Freundschaftsspiele(c)) return;
    // Points for a win: three where the competition uses the English table, otherwise two.
    const int pw = Wettbewerb_Ist_Englische_Tabelle(c) ? 3 : 2;
    // The values start as a draw, one point each and result 0. Result 1 is a win and 2 a defeat,
    // seen from each side: a 2:1 with the three-point rule gives ph 3, pa 0, rh 1, ra 2.
    int ph = 1, pa = 1, rh = 0, ra = 0;
    if (gh > ga) {
        ph = pw, pa = 0, rh = 1, ra = 2;
    } else if (ga > gh) {
        ph = 0, pa = pw, rh = 2, ra = 1;
    }
    // Each team is booked from its own view, so the guest's call swaps the goals. The last
    // argument is the side: 0 at home, 1 away.
    Spiele_Set_Ewige_Tabelle(c, h, 128, ph, gh, ga, rh, 0);
    Spiele_Set_Ewige_Tabelle(c, a, 128, pa, ga, gh, ra, 1);
    // Each match counts twice in the series, once for its competition's family and once under -1,
    // the collection over all competitions.
    for (int w : {c, -1}) {
        // The conditions overlap on purpose: a 0:0 continues the runs without a goal, without a
        // goal conceded, of draws, without a win and without a defeat, and ends those of wins and
        // defeats.
        Spiele_Set_Serien(w, h, gh == 0, ga == 0, rh == 1, rh == 0, rh == 2, rh != 1, rh != 2, 0);
        Spiele_Set_Serien(w, a, ga == 0, gh == 0, ra == 1, ra == 0, ra == 2, ra != 1, ra != 2, 1);
    }
    // Called once, from the home team's view. The guest gets no mirrored entry, since the key
    // already tells the two fixtures apart.
    Spiele_Set_Spiele_Gegen(c, h, a, gh, ga);
}

// ---------------------------------------------------------------- all-time tables

void Spiele_Set_Ewige_Tabelle(int wettbewerb, int team, int, int punkte, int tore, int gegentore, int ergebnis,
                              int seite)
{
    if (!Spiele_Bereit()) return;
    if ((seite != 0 && seite != 1) || wettbewerb < 0 || team < 0) return;
    const int32_t k = team_schluessel(Spiele_Familie(wettbewerb), team);
    if (k < 0) return;
    Ewige_Tabelle* e = Spiele.ewige.holen(k);
    if (!e) return;
    // The sum is formed as int and cut back to 16 bits, so a total beyond 65535 starts again from
    // 0. The same holds for the two goal totals.
    e->punkte[seite] = static_cast<uint16_t>(e->punkte[seite] + punkte);
    e->tore[seite] = static_cast<uint16_t>(e->tore[seite] + tore);
    e->gegentore[seite] = static_cast<uint16_t>(e->gegentore[seite] + gegentore);
    // A result other than 0, 1 or 2 still adds points and goals but raises none of the three match
    // counts.
    if (ergebnis == 1) ++e->siege[seite];
    else if (ergebnis == 0) ++e->unentschieden[seite];
    else if (ergebnis == 2) ++e->niederlagen[seite];
}

int Spiele_Get_Ewige_Tabelle(int spielplan, int team, int* punkte, int* tore, int* gegentore, int* siege,
                             int* unentschieden, int* niederlagen, int teil)
{
    if (!Spiele_Bereit()) return 0;
    Liste_Element* p = Spiele_Spielplan_Element(spielplan);
    // The family is taken from the schedule's first record, so an empty schedule cannot name one
    // and gives 0. On each return of 0 the outputs stay as the caller left them.
    if (!p || Spiele_Kopf(p)->anzahl < 1) return 0;
    const Ewige_Tabelle* e = ewige_eintrag(Spiele_Familie(Spiele_Saetze(p)[0].wettbewerb), team);
    if (!e) return 0;
    // Part 1 is away, 2 the sum, and other values mean home. Points stored as 30 and 18 read as 30
    // for part 0, 18 for part 1 and 48 for part 2.
    auto wert = [&](const uint16_t* v) { return teil == 2 ? v[0] + v[1] : v[teil == 1 ? 1 : 0]; };
    setze(punkte, wert(e->punkte));
    setze(tore, wert(e->tore));
    setze(gegentore, wert(e->gegentore));
    setze(siege, wert(e->siege));
    setze(unentschieden, wert(e->unentschieden));
    setze(niederlagen, wert(e->niederlagen));
    return 1;
}

// ---------------------------------------------------------------- series

void Spiele_Set_Serien(int wettbewerb, int team, int ohne_tor, int ohne_gegentor, int gewonnen, int unentschieden,
                       int verloren, int ohne_sieg, int ohne_niederlage, int seite)
{
    if (!Spiele_Bereit()) return;
    if (seite != 0 && seite != 1) return;
    // Competition -1 does not go through the family lookup; it has a family number of its own for
    // the series over all competitions.
    const int familie = wettbewerb == -1 ? SPIELE_SERIEN_ALLE : Spiele_Familie(wettbewerb);
    const int32_t k = team_schluessel(familie, team);
    if (k < 0) return;
    Spiele_Serie* s = Spiele.serien.holen(k);
    if (!s) return;
    // This is the storage order of serie[], not the order of the parameters: defeats come before
    // wins. Spiele_Get_Serien reads the same rows by the SERIE_ constants, so the two must stay in
    // step.
    const int bedingung[7] = {ohne_tor, ohne_gegentor, verloren, gewonnen, unentschieden, ohne_sieg, ohne_niederlage};
    // Each match moves its side's column and column 2, which covers home and away together. After
    // a home win, an away win and a home defeat, the run of wins is 0 at home, 1 away and 0 in
    // column 2.
    for (int art = 0; art < 7; ++art)
        for (int spalte : {seite, 2}) {
            uint8_t& z = s->serie[art][spalte];
            // A run grows by one while its condition holds and falls to 0 at the first match that
            // breaks it. It is kept in one byte, so 255 is followed by 0.
            z = bedingung[art] ? static_cast<uint8_t>(z + 1) : 0;
        }
}

int Spiele_Get_Serien(int wettbewerb, int team, int* ohne_tor, int* ohne_gegentor, int* gewonnen, int* unentschieden,
                      int* verloren, int* ohne_sieg, int* ohne_niederlage, int teil)
{
    if (!Spiele_Bereit()) return 0;
    if (Netzwerk_Ist_Client()) {
        // The pointers go out in the order of this function's parameters, which the server
        // function also uses, and not in the storage order of serie[].
        int* werte[7] = {ohne_tor, ohne_gegentor, gewonnen, unentschieden, verloren, ohne_sieg, ohne_niederlage};
        return Spiele_Internet_Client_Get_Serien(wettbewerb, team, werte, teil);
    }
    // The part is used directly as a column index below, so it must be 0, 1 or 2. A client's
    // request has already left for the server, which makes the same check.
    if (teil < 0 || teil > 2) return 0;
    const int familie = wettbewerb == -1 ? SPIELE_SERIEN_ALLE : Spiele_Familie(wettbewerb);
    const int32_t k = team_schluessel(familie, team);
    const int i = k < 0 ? -1 : Spiele.serien.suchen(k);
    if (i < 0) return 0;
    const Spiele_Serie& s = Spiele.serien.daten[i];
    setze(ohne_tor, s.serie[SERIE_OHNE_TOR][teil]);
    setze(ohne_gegentor, s.serie[SERIE_OHNE_GEGENTOR][teil]);
    setze(gewonnen, s.serie[SERIE_SIEGE][teil]);
    setze(unentschieden, s.serie[SERIE_UNENTSCHIEDEN][teil]);
    setze(verloren, s.serie[SERIE_NIEDERLAGEN][teil]);
    setze(ohne_sieg, s.serie[SERIE_OHNE_SIEG][teil]);
    setze(ohne_niederlage, s.serie[SERIE_OHNE_NIEDERLAGE][teil]);
    return 1;
}

// ---------------------------------------------------------------- head-to-head

void Spiele_Set_Spiele_Gegen(int wettbewerb, int heim, int gast, int heimtore, int gasttore)
{
    if (!Spiele_Bereit()) return;
    const int32_t k = gegen_schluessel(Spiele_Familie(wettbewerb), heim, gast);
    if (k < 0) return;
    // This must be asked before holen, because holen adds the entry and the pair would no longer
    // look new.
    const bool neu = Spiele.gegen.suchen(k) < 0;
    Spiele_Gegen* g = Spiele.gegen.holen(k);
    if (!g) return;
    // A new pair has no results yet; 0 would read as a goalless draw.
    if (neu) std::memset(g->letzte, 255, sizeof g->letzte);
    // The three counts are the home team's: siege are its wins in this fixture, niederlagen its
    // defeats.
    if (heimtore > gasttore) ++g->siege;
    else if (heimtore == gasttore) ++g->unentschieden;
    else ++g->niederlagen;
    // The shift runs from the back so that no result is overwritten before it has moved. The
    // newest stands at 0, and the fifth falls out.
    for (int i = 4; i > 0; --i) g->letzte[i] = g->letzte[i - 1];
    // Both scores share a byte, home goals in the low four bits and guest goals in the high four:
    // 3:1 is stored as 3 + 16 * 1 = 19. Scores above 15 are held at 15 to fit.
    g->letzte[0] = static_cast<uint8_t>(std::clamp(heimtore, 0, 15) + 16 * std::clamp(gasttore, 0, 15));
}

int Spiele_Get_Spiele_Gegen(int wettbewerb, int heim, int gast, int* siege, int* unentschieden, int* niederlagen,
                            int* liste, int kapazitaet)
{
    // The outputs are zeroed before any check, so the caller has defined counts even when the
    // function returns early.
    setze(siege, 0);
    setze(unentschieden, 0);
    setze(niederlagen, 0);
    if (!Spiele_Bereit()) return 0;
    if (Netzwerk_Ist_Client())
        return Spiele_Internet_Client_Get_Spiele_Gegen(wettbewerb, heim, gast, siege, unentschieden, niederlagen, liste,
                                                       kapazitaet);
    // The families to read: the competition's, or every family once.
    std::vector<int> familien;
    if (wettbewerb != -1) {
        familien.push_back(Spiele_Familie(wettbewerb));
    } else {
        // Several competitions can share a family, and the records are kept per family. Without
        // the search in the list such a family would be added to the totals once for each of its
        // competitions.
        for (int w = 0; w < 1200; ++w) {
            const int f = Spiele_Familie(w);
            if (f >= 0 && std::find(familien.begin(), familien.end(), f) == familien.end()) familien.push_back(f);
        }
    }
    int s = 0, u = 0, n = 0, eintraege = 0;
    bool gefunden = false;
    for (int f : familien) {
        const int32_t k = gegen_schluessel(f, heim, gast);
        const int i = k < 0 ? -1 : Spiele.gegen.suchen(k);
        if (i < 0) continue;
        const Spiele_Gegen& g = Spiele.gegen.daten[i];
        gefunden = true;
        s += g.siege;
        u += g.unentschieden;
        n += g.niederlagen;
        // Each result takes three numbers, home goals, guest goals and family, so the list needs
        // room for 3 * kapazitaet ints. A full list stops the copying but not the counting: the
        // totals still cover the remaining families.
        for (int j = 0; j < 5 && liste && eintraege < kapazitaet; ++j) {
            // Results are filled in from the front, so the first 255 means that no older one
            // follows.
            if (g.letzte[j] == 255) break;
            liste[3 * eintraege] = g.letzte[j] & 15;
            liste[3 * eintraege + 1] = g.letzte[j] >> 4;
            liste[3 * eintraege + 2] = f;
            ++eintraege;
        }
    }
    setze(siege, s);
    setze(unentschieden, u);
    setze(niederlagen, n);
    return gefunden ? 1 : 0;
}

// ---------------------------------------------------------------- winners

void Spiele_Set_Wettbewerb_Sieger(int wettbewerb, int sieger, int saison, int zweiter, int tore_sieger,
                                  int tore_zweiter)
{
    if (!Spiele_Bereit()) return;
    const int32_t k = sieger_schluessel(Spiele_Familie(wettbewerb), saison);
    if (k < 0) return;
    Wettbewerb_Sieger* w = Spiele.sieger.holen(k);
    if (!w) return;
    // A second call for the same family and season overwrites the first, since both use the same
    // key.
    w->sieger = static_cast<int16_t>(sieger);
    w->zweiter = static_cast<int16_t>(zweiter);
    w->tore_sieger = static_cast<uint8_t>(tore_sieger);
    w->tore_zweiter = static_cast<uint8_t>(tore_zweiter);
}

int Spiele_Get_Wettbewerb_Sieger(int wettbewerb, int saison, int* zweiter, int* tore_sieger, int* tore_zweiter)
{
    if (!Spiele_Bereit()) return -1;
    // A client learns only the winner.
    if (Netzwerk_Ist_Client()) return Spiele_Internet_Client_Get_Sieger(wettbewerb, saison);
    const int32_t k = sieger_schluessel(Spiele_Familie(wettbewerb), saison);
    const int i = k < 0 ? -1 : Spiele.sieger.suchen(k);
    if (i < 0) return -1;
    const Wettbewerb_Sieger& w = Spiele.sieger.daten[i];
    setze(zweiter, w.zweiter);
    setze(tore_sieger, w.tore_sieger);
    setze(tore_zweiter, w.tore_zweiter);
    // The stored 16 bits are read without a sign, so a team number above 32767 comes back positive
    // and -1 stays free for "no entry".
    return static_cast<uint16_t>(w.sieger);
}

int Spiele_Get_Wettbewerb_Sieger_Liste(int team, const int* wettbewerbe, int* gewonnen, int* saisons, int kapazitaet)
{
    // The array must have WETTBEWERB_ANZAHL entries; a negative one is skipped. The two output
    // arrays may each be null, and the count is returned all the same.
    if (!Spiele_Bereit() || !wettbewerbe) return 0;
    if (Netzwerk_Ist_Client()) Msg_Debug("Cl: Spiele Get_Wettbewerb_Sieger_Array");
    int n = 0;
    const int bis = Kalender_Get_Startjahr();
    // The newest season comes first, and the start year itself is included. Both loops watch the
    // capacity, so the search ends as soon as the arrays are full.
    for (int jahr = Kalender_Get_Datum()->jahr; jahr >= bis && n < kapazitaet; --jahr)
        for (int i = 0; i < WETTBEWERB_ANZAHL && n < kapazitaet; ++i) {
            if (wettbewerbe[i] < 0) continue;
            // The winner is looked up by family, so two listed competitions of one family would
            // both be reported for the same title.
            const int32_t k = sieger_schluessel(Spiele_Familie(wettbewerbe[i]), jahr);
            const int j = k < 0 ? -1 : Spiele.sieger.suchen(k);
            if (j < 0 || Spiele.sieger.daten[j].sieger != team) continue;
            if (gewonnen) gewonnen[n] = wettbewerbe[i];
            if (saisons) saisons[n] = jahr;
            ++n;
        }
    return n;
}

// ---------------------------------------------------------------- before a match

void Spiele_Setze_Eingesetzte_Spieler_Vor_Spiel(int wettbewerb, int team)
{
    if (!Spiele_Bereit() || wettbewerb == -1 || team == -1) return;
    Spiele_Ist_Client("Setze_Eingesetzte_Spieler_Vor_Spiel");
    int liste[MAX_SPIELER_PRO_TEAM];
    // The list is narrowed to the players whose status marks them as starters; the rest of the
    // squad gets no appearance here.
    const int n = spieler_des_teams(team, static_cast<int>(SP_STATUS_STARTELF), liste);
    for (int i = 0; i < n; ++i) Spiele_Set_Wettbewerb_Ereignis(wettbewerb, liste[i], SPIELE_ZAEHLER_EINSAETZE, -1);
}

void Spiele_Setze_Eingesetzte_Spieler_Gesamtstatistik_Vor_Spiel(int wettbewerb, int team)
{
    if (!Spiele_Bereit() || wettbewerb == -1 || team == -1) return;
    Spiele_Ist_Client("Setze_Eingesetzte_Spieler_Gesamtstatistik_Vor_Spiel");
    int liste[MAX_SPIELER_PRO_TEAM];
    // Starts with every field at "no change", so that just the fields set below reach the players'
    // statistics.
    Statistik_Spieler a = Statistik_Keine_Aenderung();
    a.einsaetze = 1;
    if (Wettbewerb_Ist_International(wettbewerb)) a.einsaetze_international = 1;
    int n = spieler_des_teams(team, static_cast<int>(SP_STATUS_STARTELF), liste);
    for (int i = 0; i < n; ++i) Statistik_Spieler_Eintragen(liste[i], &a, 1);
    // The record is reset before the second group, or these players would be booked with the
    // starters' appearance. The list buffer is reused in the same way.
    a = Statistik_Keine_Aenderung();
    a.spielminuten[0] = 0;
    n = spieler_des_teams(team, TS_FILTER_OHNE_KADER, liste);
    for (int i = 0; i < n; ++i) {
        Statistik_Spieler_Eintragen(liste[i], &a, 1);
        Spieler_Wert(SP_EINSATZSERIE, liste[i], 0, WRITE);
    }
}

void Spiele_Setze_Sperren_Spieler_Vor_Spiel(int wettbewerb, int team, int vorbereitung)
{
    if (!Spiele_Bereit() || wettbewerb == -1 || team == -1) return;
    Spiele_Ist_Client("Setze_Sperren_Spieler_Vor_Spiel");
    Spiele_Check_Wettbewerb_Ereignis();
    int liste[MAX_SPIELER_PRO_TEAM];
    const int n = spieler_des_teams(team, 0, liste);
    // Both squads before and after every match: the competition's family is looked up
    // once, and its rule for yellow cards once per count of cards, not for every player.
    const int familie = Spiele_Familie(wettbewerb);
    constexpr int GELB_GEMERKT = 128;
    int8_t gelb_sperre_bei[GELB_GEMERKT + 1];  // -1 not asked yet
    std::memset(gelb_sperre_bei, -1, sizeof gelb_sperre_bei);
    // The squad's counter entries are looked up together. The loop below writes only to
    // entries that exist, so none is added or removed and the pointers hold; should the
    // array change all the same, each player is looked up on his own again.
    const Wettbewerb_Ereignis* eintraege[MAX_SPIELER_PRO_TEAM];
    const bool gesammelt = Spiele_Zaehler_Eintraege(familie, liste, n, eintraege);
    const Wettbewerb_Ereignis* const daten = Spiele.zaehler.daten;
    const int32_t anzahl = Spiele.zaehler.anzahl;
    for (int i = 0; i < n; ++i) {
        const int p = liste[i];
        // On difficulty 0 and before day 90 each player of the team starts with morale 4 and a
        // fresh SP_EINSATZSERIE, whatever had built up before.
        if (Spiel_Schwierigkeit == 0 && Kalender_Get_Tag() < 90) {
            Spieler_Wert(SP_MORAL, p, 4, WRITE);
            Spieler_Wert(SP_EINSATZSERIE, p, 0, WRITE);
            if (anfaengerhilfe_attribute) {
                anfaengerhilfe_attribute = false;
                int attribute[SPIELER_ATTRIBUT_ANZAHL];
                const int k = std::clamp(Attribute_Get_Attribute(p, attribute, SPIELER_ATTRIBUT_ANZAHL, 0), 0,
                                         SPIELER_ATTRIBUT_ANZAHL);
                for (int j = 0; j < k; ++j) Attribut_Spieler_Setze_Wert(p, attribute[j], 3);
            }
        }
        constexpr int ZAEHLER[2] = {SPIELE_ZAEHLER_GELB, SPIELE_ZAEHLER_SPERRE};
        int stand[2];
        // Entry i belongs to player i of the list. The counters are numbered from 1 but stored
        // from 0, hence the minus 1 below; a player without an entry has both counters at 0.
        if (gesammelt && p >= 0 && Spiele.zaehler.daten == daten && Spiele.zaehler.anzahl == anzahl) {
            const Wettbewerb_Ereignis* e = eintraege[i];
            stand[0] = e ? e->zaehler[ZAEHLER[0] - 1] : 0;
            stand[1] = e ? e->zaehler[ZAEHLER[1] - 1] : 0;
        } else {
            Spiele_Get_Spieler_Zaehler_In_Familie(wettbewerb, familie, p, ZAEHLER, 2, stand);
        }
        const int gelb = stand[0];
        // Asks about the next yellow card, not the last. The flag for the latest match is masked
        // out first: a counter of 4 with the flag set gives y = 5, and the mark is set if a fifth
        // card brings a ban.
        const int y = (gelb & ~SPIELE_GELB_IM_LETZTEN_SPIEL) + 1;
        bool gelb_sperre;
        // Counts from 0 to 128 are answered from the table after the first question; anything
        // outside it would index past the array and is asked directly.
        if (y >= 0 && y <= GELB_GEMERKT) {
            if (gelb_sperre_bei[y] < 0) gelb_sperre_bei[y] = Wettbewerb_Ist_Gelbsperre(wettbewerb, y) != 0 ? 1 : 0;
            gelb_sperre = gelb_sperre_bei[y] != 0;
        } else {
            gelb_sperre = Wettbewerb_Ist_Gelbsperre(wettbewerb, y) != 0;
        }
        Spieler_Wert(SP_STATUS, p, static_cast<int>(SPIELE_MARKE_EINE_GELBE_VOR_SPERRE), gelb_sperre ? OR_FLAG : CLR_FLAG);
        const int s = stand[1];
        // The marks for card bans are taken off first and set again below if matches remain, so a
        // ban that has been served leaves no mark behind.
        Spieler_Wert(SP_STATUS, p,
                     static_cast<int>(SPIELE_MARKE_GESPERRT_GELB | SPIELE_MARKE_GESPERRT_GELBROT |
                                      SPIELE_MARKE_GESPERRT_ROT),
                     CLR_FLAG);
        if (s > 0) {
            uint32_t marke = SPIELE_MARKE_GESPERRT_ANDERS;
            int art = 0;
            // One kind is chosen even if several flags are set: yellow goes before yellow-red, and
            // yellow-red before red. With none of them the ban keeps art 0 and the mark for other
            // bans.
            if (s & SPIELE_SPERRE_GELB) marke = SPIELE_MARKE_GESPERRT_GELB, art = SPIELE_SPERRE_GELB;
            else if (s & SPIELE_SPERRE_GELBROT) marke = SPIELE_MARKE_GESPERRT_GELBROT, art = SPIELE_SPERRE_GELBROT;
            else if (s & SPIELE_SPERRE_ROT) marke = SPIELE_MARKE_GESPERRT_ROT, art = SPIELE_SPERRE_ROT;
            int rest = s & SPIELE_SPERRE_SPIELE;
            bool gezaehlt = false;
            // A ban for cards shown in the player's latest match begins with the next one.
            const bool frisch = (gelb & SPIELE_GELB_IM_LETZTEN_SPIEL) &&
                                (art == SPIELE_SPERRE_GELB || art == SPIELE_SPERRE_GELBROT);
            if (vorbereitung && !frisch) {
                // One match is served. The clamp keeps the count from going below 0 and limits
                // long bans: 3 becomes 2, 1 and 0 become 0, and 12 becomes 9.
                rest = std::clamp(rest, 1, 10) - 1;
                gezaehlt = true;
            }
            if (rest > 0) {
                Spieler_Wert(SP_STATUS, p, static_cast<int>(marke), OR_FLAG);
                // The kind must be stored again with the remaining matches, or the next call could
                // not tell which mark to set. Without a countdown the stored value is still right
                // and is left alone.
                if (gezaehlt) Spiele_Set_Wettbewerb_Ereignis(wettbewerb, p, SPIELE_ZAEHLER_SPERRE, rest | art);
            } else {
                Spiele_Set_Wettbewerb_Ereignis(wettbewerb, p, SPIELE_ZAEHLER_SPERRE, 0);
            }
        }
        // The count of cards stays; just the flag goes, so that the ban starts to run next time. A
        // one-match yellow ban with the flag set marks the player in this preparation, and in the
        // next one falls to 0 and is deleted.
        if (vorbereitung && (gelb & SPIELE_GELB_IM_LETZTEN_SPIEL))
            Spiele_Set_Wettbewerb_Ereignis(wettbewerb, p, SPIELE_ZAEHLER_GELB, gelb & ~SPIELE_GELB_IM_LETZTEN_SPIEL);
    }
}

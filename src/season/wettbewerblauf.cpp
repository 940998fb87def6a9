// The competitions through the season: the set-up of a new season (what last season
// handed on, counters, fixture patterns, first rounds and draws, the dates in the
// calendar, the friendly matches), the daily step that starts rounds waiting for their
// week, and the end of a matchday leg: tables or knock-out winners, the next round's
// bracket and draw, the champion with its title, announcement, winners' list, archived
// table and top-scorer prize, promotion and relegation, and the qualification for the
// competitions that follow. Beside them the bonuses of a match.
#include "season/wettbewerb.h"
#include "season/wettbewerb_intern.h"

#include "club/bank.h"
#include "club/spieler.h"
#include "club/team.h"
#include "platform/netzmodus.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/rangliste.h"
#include "season/rueckrufe.h"
#include "season/spiele.h"
#include "season/statistik.h"
#include "season/wettbewerbconfig.h"

#include <algorithm>
#include <vector>

namespace {

using wettbewerb_intern::index_ok;
using wettbewerb_intern::rec;
using wettbewerb_intern::benutzt;

constexpr int VERSUCHE = 50;

bool aktiv(int i) { return benutzt(i) && Wettbewerb_Saison_Aktiv(&rec(i)); }

int erste_gruppe(int i)
{
    for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(i).vorige_gruppe); ++n) i = rec(i).vorige_gruppe;
    return i;
}

std::vector<int> gruppen_von(int i)
{
    std::vector<int> g;
    for (int j = erste_gruppe(i); index_ok(j) && g.size() < static_cast<size_t>(WETTBEWERB_ANZAHL);
         j = rec(j).naechste_gruppe)
        g.push_back(j);
    return g;
}

// The record's chain from its root: rounds by their first groups.
std::vector<int> runden_von(int wurzel)
{
    std::vector<int> r;
    for (int j = wurzel; index_ok(j) && r.size() < static_cast<size_t>(WETTBEWERB_ANZAHL); j = rec(j).naechste_runde)
        r.push_back(erste_gruppe(j));
    return r;
}

// A round without matchdays hands its slots on as they stand: each group's slot list
// becomes its final order.
void slots_als_reihenfolge(int runde)
{
    for (int g : gruppen_von(runde)) {
        Wettbewerb_Struktur& r = rec(g);
        const int n = std::clamp(r.teams, 0, WETTBEWERB_MAX_TEAMS);
        for (int k = 0; k < n; ++k) r.reihenfolge[k] = r.slot_teams[k];
    }
}

// First pass: what last season left to hand on, then every record back to the start
// of a season.
void zuruecksetzen(std::vector<char>& markiert)
{
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        if (!benutzt(i)) continue;
        Wettbewerb_Struktur& w = rec(i);
        // A finished last round whose teams go on only at the season change.
        if (aktiv(i) && !markiert[static_cast<size_t>(i)] && w.runde_laeuft && w.quali_zu_saisonstart &&
            !w.mehrmals_pro_jahr && !index_ok(w.naechste_runde) && !index_ok(w.vorige_gruppe)) {
            markiert[static_cast<size_t>(i)] = 1;
            if (w.spieltage == 0) slots_als_reihenfolge(i);
            Wettbewerb_Neuronales_System(&w);
        }
        w.kalender_id = -1;
        // A first round without matchdays only passes its entries on: its slots are fixed now.
        if (aktiv(i) && !markiert[static_cast<size_t>(i)] && w.spieltage == 0 &&
            (w.quali_zu_saisonstart || !index_ok(w.vorige_runde)) && !index_ok(w.vorige_gruppe)) {
            markiert[static_cast<size_t>(i)] = 1;
            for (int g : gruppen_von(i)) {
                Wettbewerb_Struktur& r = rec(g);
                r.kalender_id = Kalender_Neue_Id();
                const int n = std::clamp(r.teams, 0, WETTBEWERB_MAX_TEAMS);
                int folge[WETTBEWERB_MAX_TEAMS];
                for (int k = 0; k < n; ++k) folge[k] = k;
                if (r.modus & WETTBEWERB_LOSEN) SortMisch_Mische_Int(folge, n);
                for (int k = 0; k < n; ++k) {
                    r.slot_teams[k] = r.teilnehmer[folge[k]];
                    r.reihenfolge[k] = r.teilnehmer[folge[k]];
                }
                r.anzahl_teams = n;
            }
            Wettbewerb_Neuronales_System(&w);
        }
        w.runde_laeuft = 0;
        w.ausrichter_saison = w.ausrichter;
        if (w.spielplan_id != -1) {
            Wettbewerb_Spielplan_Erzeugen(&w);
            Spiele_Ergebnisse_Loeschen(w.id);
        }
        w.spieltag = w.durchgang = 0;
        w.kette_spieltage = w.kette_vorher = 0;
        int wurzel = i;
        for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(wurzel).vorige_gruppe); ++n) wurzel = rec(wurzel).vorige_gruppe;
        for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(wurzel).vorige_runde); ++n) wurzel = rec(wurzel).vorige_runde;
        w.wurzel = wurzel;
        const int eigene_runde = erste_gruppe(i);
        bool erreicht = false;
        for (int r : runden_von(wurzel)) {
            erreicht = erreicht || r == eigene_runde;
            w.kette_spieltage += rec(r).spieltage;
            if (!erreicht) w.kette_vorher += rec(r).spieltage;
        }
    }
}

// Second pass: each round of the season gets its dates, earlier rounds of a chain
// first. When the calendar has no room the whole placement starts again from the same
// records with fresh draws; a competition that never fits is dropped.
void termine_setzen(const std::vector<char>& markiert)
{
    int32_t gesichert[WETTBEWERB_ANZAHL];
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) gesichert[i] = rec(i).kalender_id;
    const std::vector<Wettbewerb_Struktur> kopie(Wettbewerb_Array, Wettbewerb_Array + WETTBEWERB_ANZAHL);
    int fehler = 0;
    for (int i = 0; i < WETTBEWERB_ANZAHL;) {
        if (!benutzt(i)) {
            ++i;
            continue;
        }
        rec(i).spieltag = rec(i).durchgang = 0;
        if (!aktiv(i)) {
            ++i;
            continue;
        }
        int x = i;
        for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(x).vorige_runde); ++n) x = rec(x).vorige_runde;
        x = x == i ? i : erste_gruppe(x);
        if (x != i)
            for (int n = 0; n < WETTBEWERB_ANZAHL && rec(x).kalender_id >= 0 && index_ok(rec(x).naechste_runde); ++n)
                x = erste_gruppe(rec(x).naechste_runde);
        // A later round found without dates is placed first, then the record is visited again.
        if (x != i && (rec(x).kalender_id >= 0 || rec(x).anzahl_teilnehmer == 0 || !aktiv(x))) {
            ++i;
            continue;
        }
        Wettbewerb_Struktur& r = rec(x);
        const bool vorrunde = index_ok(r.vorige_runde) && rec(r.vorige_runde).spieltage > 0;
        if (r.kalender_id >= 0 || !(vorrunde || r.runde_laeuft || Wettbewerb_Runde_Starten(&r, 0))) {
            // Nothing to place, or a round that could not be filled.
            ++i;
            continue;
        }
        const std::vector<int> gruppen = gruppen_von(x);
        for (int g : gruppen)
            if (g != x && !index_ok(rec(g).vorige_runde) && rec(g).kalender_id < 0 && !rec(g).runde_laeuft)
                Wettbewerb_Runde_Starten(&rec(g), 0);
        const int vorher_slot = index_ok(r.vorige_runde) ? rec(r.vorige_runde).kalender_id : -1;
        int spaeter = 0;
        for (int n = 0, j = r.naechste_runde; index_ok(j) && n < WETTBEWERB_ANZAHL; j = rec(j).naechste_runde, ++n)
            if (rec(j).startwoche <= r.endwoche) spaeter += rec(j).spieltage * rec(j).best_of;
        if (!vorrunde && !markiert[static_cast<size_t>(x)] && r.runde_laeuft)
            for (int g : gruppen) Wettbewerb_Runde_Auslosen(&rec(g));
        if (!index_ok(r.vorige_gruppe)) {
            const int slot = Wettbewerb_Runde_Termine(&r, vorher_slot, spaeter);
            if (slot >= 0) {
                Wettbewerb_Runde_Termine_Uebernehmen(&r, slot);
            } else if (!r.mehrmals_pro_jahr && r.spieltage * r.best_of > 0) {
                Msg_Debug("Keine Termine für Wettbewerb %s\n"_cp, r.name);
                for (int k = 0; k < WETTBEWERB_ANZAHL; ++k) rec(k).kalender_id = gesichert[k];
                Kalender_Re_Init();
                if (++fehler < VERSUCHE) {
                    std::copy(kopie.begin(), kopie.end(), Wettbewerb_Array);
                } else {
                    Util_Message("Wettbewerb %s konnte nicht eingetragen werden\n", r.name);
                    // The competition is dropped for good; the others are placed without it.
                    int wurzel = r.wurzel;
                    if (!index_ok(wurzel)) wurzel = x;
                    for (int runde : runden_von(wurzel))
                        for (int g : gruppen_von(runde)) {
                            Kalender_Wettbewerb_Austragen(rec(g).id);
                            rec(g).alle_x_jahre = -1;
                            rec(g).runde_laeuft = 0;
                            rec(g).kalender_id = -1;
                        }
                    fehler = 0;
                }
                i = 0;
                continue;
            }
        }
        if (x == i || r.kalender_id < 0) ++i;
    }
}


// Third pass: a first round without matchdays that is neither started nor waiting for
// the season change hands its slots on at once.
void ohne_spieltage_weitergeben()
{
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        if (!aktiv(i)) continue;
        Wettbewerb_Struktur& w = rec(i);
        if (w.spieltage != 0 || index_ok(w.vorige_runde) || index_ok(w.vorige_gruppe)) continue;
        if (w.runde_laeuft && w.quali_zu_saisonstart && !w.mehrmals_pro_jahr && !index_ok(w.naechste_runde)) continue;
        slots_als_reihenfolge(i);
        for (int g : gruppen_von(i)) {
            rec(g).kette_spieltage = w.kette_spieltage;
            rec(g).kette_vorher = w.kette_vorher;
        }
        Wettbewerb_Neuronales_System(&w);
    }
}

// The season's friendly matches: a placeholder without teams whose matchdays come with
// the matches arranged.
void freundschaftsspiele_anlegen()
{
    const int id = Wettbewerb_Dummy_Anlegen("Freundschaftsspiele");
    Wettbewerb_Set_Freundschaftsspiele(id);
    Wettbewerb_Struktur* w = Wettbewerb_Rec(id);
    if (!w) return;
    w->spielplan_id = -1;
    w->dummy = 1;
    w->modus = WETTBEWERB_HEIMRECHT | WETTBEWERB_SPIELE_VARIABEL;
    w->wurzel = Wettbewerb_Index(id);
    w->kette_spieltage = w->kette_vorher = 0;
    w->spieltag = w->durchgang = 0;
    w->spieltage = 0;
    w->kalender_position = 5;
    w->grafik = 6;
    w->wichtig = 1;
    w->kalender_id = Kalender_Neue_Id();
}

// ---- the end of a matchday leg


int ebenen_prozent(int wettbewerb)
{
    int ebenen = 1, ebene = 0;
    Wettbewerb_Visuell_Vertikal_Anz(wettbewerb, &ebenen, &ebene);
    ebenen = std::max(ebenen, 4);
    const int schritt = 100 / ebenen;
    return std::clamp(schritt * (ebenen - ebene) - schritt / 2 + 5, 10, 100);
}

// The player with the most goals of the competition (a later player number wins a tie)
// earns his club a prize when it plays in a base league.
void torschuetzenkoenig(const Wettbewerb_Struktur& w, int prozent)
{
    if (Spieler_Anzahl <= 0) return;
    std::vector<int> tore(static_cast<size_t>(Spieler_Anzahl), 0);
    const int id = w.id;
    const int maske = static_cast<int>(SPIEL_EREIGNIS_TOR);
    if (!Spiele_Get_Statistik(1, 0, &id, 1, &maske, 1, -1, -1, -1, -1, tore.data(), 0)) return;
    int bester = -1, meiste = 0;
    for (int p = 0; p < Spieler_Anzahl; ++p)
        if (tore[static_cast<size_t>(p)] > 0 && tore[static_cast<size_t>(p)] >= meiste) {
            meiste = tore[static_cast<size_t>(p)];
            bester = p;
        }
    if (bester < 0) return;
    const int team = Spieler_Get_Team(bester);
    if (team < 0 || Wettbewerb_Von_Team(team, 1) == -1) return;
    const float praemie = static_cast<float>(prozent) * 10000.0f;
    Bank_Ueberweisung(-1, team, praemie, BANK_KAT_PRAEMIE, 1, -1);
    if (Team_Hat_Manager(team)) {
        const char* name = Spieler_String(SP_VOLLNAME, bester, nullptr, READ);
        News_Neu(-1, team, -1, NEWS_MELDUNG, nullptr,
                 "Ihr Spieler %s wurde Torschützenkönig. Sie erhalten eine Prämie von %s"_cp, name ? name : "",
                 Bank_Geld_Zu_Text(praemie, team, -1));
    }
}

// Whether a human manager's club plays in any group of the round.
bool mit_manager(int runde)
{
    for (int g : gruppen_von(runde))
        if (Wettbewerb_Hat_Manager_Team(rec(g).id)) return true;
    return false;
}

// A group that has played its last matchday: winner and runner-up, and for the end of
// the competition its title, announcement, winners' list and prizes.
void gruppe_beendet(Wettbewerb_Struktur& g, int runde)
{
    g.sieger = g.reihenfolge[0];
    g.zweiter = g.reihenfolge[1];
    const bool ko = (g.modus & WETTBEWERB_KO_SYSTEM) != 0;
    if (!index_ok(g.naechste_runde)) {
        const char* sieger = g.sieger >= 0 ? Team_String(TEAM_NAME_ZEIGER, g.sieger, nullptr, 0) : nullptr;
        const char* zweiter = g.zweiter >= 0 ? Team_String(TEAM_NAME_ZEIGER, g.zweiter, nullptr, 0) : nullptr;
        Msg_Debug("SIEGER %s: %s, Zweiter %s\n", g.name, sieger ? sieger : "-", zweiter ? zweiter : "-");
        const int wurzel = index_ok(g.wurzel) ? rec(g.wurzel).id : g.id;
        Rangliste_Titel_Eintragen(wurzel, g.sieger);
        if (mit_manager(runde) || Wettbewerb_Ist_International(g.id))
            Saison_Sieger_Ankuendigen(g.id, g.sieger, g.zweiter, static_cast<int>(g.modus));
        if (!ko && g.sieger >= 0) {
            // The winner counts for the calendar year in which the season ends.
            const Datum* start = Kalender_Tag_Zu_Datum(Kalender_Get_Saisonstart(), 0);
            Spiele_Set_Wettbewerb_Sieger(g.id, g.sieger, start ? start->jahr + 1 : 0, -1, 0, 0);
        }
        if (g.basisliga) {
            const int prozent = ebenen_prozent(g.id);
            Wettbewerb_Tabelle_Archivieren(&g);
            torschuetzenkoenig(g, prozent);
        }
    } else if (g.basisliga && !ko) {
        Wettbewerb_Tabelle_Archivieren(&g);
    }
    if (g.sieger >= 0) Wettbewerb_Auf_Abstieg_Markieren(&g);
}

// A round has played all its matchdays: its teams go on, and the next round starts.
void runde_beendet(Wettbewerb_Struktur& w, int runde)
{
    if (!w.quali_zu_saisonstart || index_ok(w.naechste_runde) || w.mehrmals_pro_jahr) Wettbewerb_Neuronales_System(&w);
    if (!index_ok(w.naechste_runde)) {
        if (!w.mehrmals_pro_jahr) return;
        const int wurzel = index_ok(w.wurzel) ? w.wurzel : runde;
        for (int r : runden_von(wurzel))
            for (int g : gruppen_von(r)) {
                rec(g).runde_laeuft = 0;
                Kalender_Wettbewerb_Austragen(rec(g).id);
                rec(g).kalender_id = -1;
            }
        Wettbewerb_Familie_Neustart(&rec(wurzel));
        return;
    }
    const int naechste = erste_gruppe(w.naechste_runde);
    for (int g : gruppen_von(naechste)) Wettbewerb_Runde_Starten(&rec(g), 0);
    // Rounds without matchdays pass their slots straight on.
    for (int r = naechste, n = 0; index_ok(r) && n < WETTBEWERB_ANZAHL && rec(r).spieltage == 0; ++n) {
        slots_als_reihenfolge(r);
        Wettbewerb_Neuronales_System(&rec(r));
        r = index_ok(rec(r).naechste_runde) ? erste_gruppe(rec(r).naechste_runde) : -1;
    }
    for (int g : gruppen_von(naechste))
        if (rec(g).runde_laeuft && rec(g).spieltage > 0 && aktiv(g)) Wettbewerb_Runde_Auslosen(&rec(g));
}

} // namespace

void Jedes_Jahr()
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Cl: Wettbewerb Jedes_Jahr");
        return;
    }
    if (!Wettbewerb_Ist_Init()) return;
    if (Config_Modify_Offen()) {
        Util_Message("%s", "Config_Modify noch aktiv\rSpielstart nicht möglich\rDas Programm muss nun leider beendet "
                           "werden."_cp);
        Util_End_Program("Config_Modify");
        return;
    }
    const int alt = Wettbewerb_Get_Freundschaftsspiele();
    if (alt != -1) Dummy_Free(alt);
    Wettbewerb_Set_Freundschaftsspiele(-1);
    Spiele_Ereignisse_Reset();
    std::vector<char> markiert(WETTBEWERB_ANZAHL, 0);
    zuruecksetzen(markiert);
    std::fill(markiert.begin(), markiert.end(), 0);
    termine_setzen(markiert);
    ohne_spieltage_weitergeben();
    freundschaftsspiele_anlegen();
}

// Rounds that wait for their qualification week start in that week, and are drawn.
void Jeden_Tag()
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Cl: Wettbewerb Jeden_Tag");
        return;
    }
    if (!Wettbewerb_Ist_Init()) return;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        if (!benutzt(i)) continue;
        Wettbewerb_Struktur& w = rec(i);
        const uint8_t vorher = w.runde_laeuft;
        if (vorher || !aktiv(i)) continue;
        Wettbewerb_Runde_Starten(&w, 1);
        if (w.runde_laeuft != vorher) Wettbewerb_Runde_Auslosen(&w);
        // A round that could not be filled is not played: its dates go.
        if (w.alle_x_jahre == -1)
            for (int g : gruppen_von(i)) {
                Kalender_Wettbewerb_Austragen(rec(g).id);
                rec(g).kalender_id = -1;
            }
    }
}

void Spiele_Beendet(int wettbewerb)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Cl: Wettbewerb Spiele_Beendet");
        return;
    }
    Wettbewerb_Struktur* erste = Wettbewerb_Rec(wettbewerb);
    if (!erste) return;
    Spiele_Check_Wettbewerb_Ereignis();
    Wettbewerb_Qualiziele_Nach_Uebernahme_Bereinigen();
    const int i = Wettbewerb_Index(wettbewerb);
    if (index_ok(erste->vorige_gruppe)) return;
    Wettbewerb_Struktur& w = *erste;
    const int legs = std::max(w.best_of, 1);
    ++w.durchgang;
    Spiele_Tabellen_Cache_Leeren();
    const std::vector<int> gruppen = gruppen_von(i);
    // Every group of the round plays the same leg.
    for (int g : gruppen) rec(g).durchgang = w.durchgang;
    if (w.durchgang < legs) return;
    for (int g : gruppen) {
        Wettbewerb_Struktur& r = rec(g);
        // The tables and ties look at the leg just played.
        r.durchgang = legs - 1;
        Wettbewerb_Tabellen_Berechnen(&r);
        ++r.spieltag;
        r.durchgang = 0;
        if (r.spieltag < r.spieltage) {
            if (r.modus & WETTBEWERB_KO_SYSTEM) {
                // The winners of the round just played fill the new round's bracket.
                const int b = Wettbewerb_Anzahl_Spiele_Bis(&r, -1);
                const int m = Wettbewerb_Anzahl_Spiele_Runde(&r, -1);
                for (int k = 0; k < 2 * m && b + k < WETTBEWERB_KO_PLAETZE && k < WETTBEWERB_MAX_TEAMS; ++k) {
                    const int slot = Wettbewerb_Team_Slot(&r, r.reihenfolge[k]);
                    if (slot >= 0) r.ko_plaetze[b + k] = static_cast<uint8_t>(slot);
                }
                Wettbewerb_Runde_Auslosen(&r);
            }
        } else {
            gruppe_beendet(r, i);
        }
    }
    if (w.spieltag >= w.spieltage) runde_beendet(w, i);
}

void Zahle_Punkt_U(int wettbewerb, int team, int ergebnis)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Cl: Wettbewerb Zahle_Punkt_U");
        return;
    }
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w) return;
    const int praemie = ergebnis == 1 ? w->sieg_praemie : ergebnis == 0 ? w->unentschieden_praemie : 0;
    if (praemie != 0) Bank_Ueberweisung(-1, team, static_cast<float>(praemie), BANK_KAT_PRAEMIE, 1, -1);
}

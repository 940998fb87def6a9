// The competitions through the season: the set-up of a new season (counters, fixture
// patterns, first rounds and draws, the dates in the calendar) and the daily step.
// What a finished round hands on (tables, qualification, promotion) comes with the
// tables; until then a season is set up and its fixtures stand, and nothing advances.
#include "season/wettbewerb.h"

#include "net/net.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "season/kalender.h"
#include "season/spiele.h"
#include "season/wettbewerbconfig.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int VERSUCHE = 50;

bool index_ok(int i) { return i >= 0 && i < WETTBEWERB_ANZAHL; }
Wettbewerb_Struktur& rec(int i) { return Wettbewerb_Array[i]; }
bool benutzt(int i) { return index_ok(i) && rec(i).name[0] != 0; }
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

// First pass: every record back to the start of a season.
void zuruecksetzen(std::vector<char>& markiert)
{
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        if (!benutzt(i)) continue;
        Wettbewerb_Struktur& w = rec(i);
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

} // namespace

void Jedes_Jahr()
{
    if (Netzwerk_Modus == 1) {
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
    Spiele_Ereignisse_Reset();
    std::vector<char> markiert(WETTBEWERB_ANZAHL, 0);
    zuruecksetzen(markiert);
    termine_setzen(markiert);
}

// Rounds that wait for their qualification week start once the qualification between
// competitions hands their entrants over; until then the daily step starts nothing.
void Jeden_Tag()
{
    if (Netzwerk_Modus == 1) Msg_Debug("Cl: Wettbewerb Jeden_Tag");
}

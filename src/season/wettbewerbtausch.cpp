// The placeholder records the module makes itself (the season's friendly matches
// among them) and the exchange of teams in the competitions' team lists: a human club
// swapped into the league its manager chose, human clubs taken out of the international
// competitions they were drawn into, and a team moved from one competition to another.
#include "season/wettbewerb.h"
#include "season/wettbewerb_test.h"

#include "club/spieler.h"
#include "club/team.h"
#include "platform/netzmodus.h"
#include "platform/msg.h"
#include "season/kalender.h"
#include "season/spiele.h"

#include <cstring>
#include <vector>

namespace {

// Records up to the first unused one.
int benutzte()
{
    int n = 0;
    while (n < WETTBEWERB_ANZAHL && Wettbewerb_Array[n].name[0]) ++n;
    return n;
}

// Exchanges the two teams in one pass. The else-if gives each entry at most one change, so 5, 9
// with a = 5 and b = 9 becomes 9, 5 and is not turned back. If only one of the two is in the list,
// the other simply takes its place. The first -1 ends the list.
void tauschen(int16_t* liste, int laenge, int a, int b)
{
    for (int k = 0; k < laenge && liste[k] != -1; ++k) {
        if (liste[k] == a)
            liste[k] = static_cast<int16_t>(b);
        else if (liste[k] == b)
            liste[k] = static_cast<int16_t>(a);
    }
}

bool in_liste(const int16_t* liste, int laenge, int team)
{
    for (int k = 0; k < laenge && liste[k] != -1; ++k)
        if (liste[k] == team) return true;
    return false;
}

// The record's team count held within 0 and WETTBEWERB_MAX_TEAMS, so that loops over slot_teams
// and reihenfolge stay inside the arrays whatever the record says.
int slot_laenge(const Wettbewerb_Struktur& w)
{
    return w.teams < 0 ? 0 : w.teams > WETTBEWERB_MAX_TEAMS ? WETTBEWERB_MAX_TEAMS : w.teams;
}

} // namespace

// The two leagues only serve as a check that at least one of them exists. The exchange itself runs
// through the records up to the first unused one, so cups and other lists naming either team
// change too. The result is 0 even after an exchange.
int Team_Tauschen(int liga_1, int liga_2, int team_1, int team_2)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Cl: Wettbewerb Team_Tauschen");
        return 0;
    }
    if (!Wettbewerb_Ist_Init() || (!Wettbewerb_Rec(liga_1) && !Wettbewerb_Rec(liga_2))) return 0;
    const int n = benutzte();
    for (int i = 0; i < n; ++i) {
        Wettbewerb_Struktur& w = Wettbewerb_Array[i];
        tauschen(w.slot_teams, slot_laenge(w), team_1, team_2);
        tauschen(w.reihenfolge, slot_laenge(w), team_1, team_2);
        // The participants have a count of their own, independent of teams, so the whole array is
        // offered and its -1 ends the pass.
        tauschen(w.teilnehmer, WETTBEWERB_MAX_TEAMS, team_1, team_2);
        if (w.spielplan_id != -1) Spiele_Team_Tausch(w.spielplan_id, team_1, team_2);
    }
    return 0;
}

// ---------------------------------------------------------------- placeholders

int Wettbewerb_Dummy_Anlegen(const char* name)
{
    if (!Wettbewerb_Ist_Init()) return -1;
    int frei = -1;
    // The search stops at the first record with an empty name, which is what marks a record as
    // unused.
    for (int i = 0; i < WETTBEWERB_ANZAHL && frei < 0; ++i)
        if (!Wettbewerb_Array[i].name[0]) frei = i;
    if (frei < 0) return -1;
    // The smallest placeholder id no record has.
    int id = WETTBEWERB_ERSTE_DUMMY_ID;
    // The records are not sorted by id, so a raised id may belong to one already passed, and the
    // scan starts again. With the first id E and records holding E+1, E, the second record raises
    // id to E+1, the new scan meets the first and raises it to E+2, and the last scan finds no
    // match.
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i)
        if (Wettbewerb_Array[i].name[0] && Wettbewerb_Array[i].id == id) {
            ++id;
            i = -1;
        }
    Wettbewerb_Struktur& w = Wettbewerb_Array[frei];
    std::memset(w.name, 0, sizeof w.name);
    // A null or empty name gets the default text, because a record with an empty name would count
    // as unused. The copy stops one byte short, so the zero from the memset ends a long name.
    std::strncpy(w.name, name && *name ? name : "Dummy-Wettbewerb", sizeof w.name - 1);
    w.id = id;
    w.teams = 0;
    w.spieltage = 0;
    w.anzahl_teams = 0;
    w.dummy = 1;
    Wettbewerb_Set_Dummy_Anzahl(Wettbewerb_Get_Dummy_Anzahl() + 1);
    return id;
}

int Dummy_Free(int wettbewerb)
{
    if (!Wettbewerb_Ist_Init() || Wettbewerb_Get_Dummy_Anzahl() <= 0) {
        Msg_Debug("Dummy_Free ohne Init");
        return 0;
    }
    Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    // Only records made as placeholders can be released here; a regular competition is left
    // untouched.
    if (!w || !w->dummy) return 0;
    if (w->spielplan_id != -1) {
        Spiele_Wettbewerb_Loeschen(w->spielplan_id);
        w->spielplan_id = -1;
    }
    // The shared id of the friendlies must not outlive its record, since
    // Freundschaftsspiel_Einfuegen looks the record up by it.
    if (wettbewerb == Wettbewerb_Get_Freundschaftsspiele()) Wettbewerb_Set_Freundschaftsspiele(-1);
    // The empty name gives the record back to Wettbewerb_Dummy_Anlegen.
    std::memset(w->name, 0, sizeof w->name);
    w->id = -1;
    Wettbewerb_Set_Dummy_Anzahl(Wettbewerb_Get_Dummy_Anzahl() - 1);
    return 1;
}

// Puts a friendly on the given day, either into the matchday the friendlies already have there or
// into a new one. Returns 1 on success; runde, durchgang and index are handed through to the match
// store.
int Freundschaftsspiel_Einfuegen(int tag, int heim, int gast, int* runde, int* durchgang, int* index)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Cl: Wettbewerb Freundschaftsspiel_Einfuegen");
        return 0;
    }
    const int id = Wettbewerb_Get_Freundschaftsspiele();
    Wettbewerb_Struktur* w = Wettbewerb_Rec(id);
    if (!w) return 0;
    int spieltag = -1, neu = 0;
    int heute[WETTBEWERB_ANZAHL];
    const int n = Kalender_Wettbewerbe_Am_Tag(tag, 1, heute);
    bool spielt = false;
    for (int k = 0; k < n && k < WETTBEWERB_ANZAHL && !spielt; ++k) spielt = heute[k] == id;
    if (spielt) {
        spieltag = Kalender_Spieltag_Von_Tag(tag, id, nullptr);
    }
    if (spieltag < 0) {
        // The friendlies' last day before this one, back to the season start.
        int letzter = -1;
        for (int t = tag - 1; t >= Kalender_Get_Saisonstart() && letzter < 0; --t) {
            const int m = Kalender_Wettbewerbe_Am_Tag(t, 1, heute);
            for (int k = 0; k < m && k < WETTBEWERB_ANZAHL; ++k)
                if (heute[k] == id) letzter = t;
        }
        // A new matchday follows the last earlier one: if the closest earlier day with friendlies
        // is matchday 1, this becomes 2, and with none since the season start it is 0. The flag
        // neu tells the match store that the number stands for a new matchday.
        spieltag = letzter < 0 ? 0 : Kalender_Spieltag_Von_Tag(letzter, id, nullptr) + 1;
        neu = 1;
        ++w->spieltage;
        ++w->kette_spieltage;
    }
    // The friendlies get their calendar id with the first match that needs one: the smallest from
    // 1 that no used record holds. As with the placeholder ids, each hit restarts the scan.
    if (w->kalender_id < 0) {
        int frei = 1;
        for (int i = 0; i < WETTBEWERB_ANZAHL; ++i)
            if (Wettbewerb_Array[i].name[0] && Wettbewerb_Array[i].kalender_id == frei) {
                ++frei;
                i = -1;
            }
        w->kalender_id = frei;
    }
    Kalender_Spieltag_Eintragen(tag, w->kalender_id, -1);
    const int plan = Spiele_Spiel_Einfuegen(0, id, spieltag, neu, heim, gast, runde, durchgang, index);
    if (plan < 0) return 0;
    // Kept so that Dummy_Free can delete the matches and Team_Tauschen can reach them.
    w->spielplan_id = plan;
    return 1;
}

// ---------------------------------------------------------------- moving a team

namespace {

// Takes the team out of a list by moving the list's last entry into its place.
bool entfernen(int16_t* liste, int32_t& anzahl, int team)
{
    const int n = anzahl < 0 ? 0 : anzahl > WETTBEWERB_MAX_TEAMS ? WETTBEWERB_MAX_TEAMS : anzahl;
    for (int k = 0; k < n; ++k)
        if (liste[k] == team) {
            // The order of the list is not kept: taking 4 out of 4, 7, 9 leaves 9, 7, -1 and a
            // count of 2. The -1 matters to the loops that stop there instead of using the count.
            liste[k] = liste[n - 1];
            liste[n - 1] = -1;
            anzahl = n - 1;
            return true;
        }
    return false;
}

// Adds the team at the end; a full list or a team already in it gives false and changes nothing.
bool anhaengen(int16_t* liste, int32_t& anzahl, int team)
{
    const int n = anzahl < 0 ? 0 : anzahl;
    if (n >= WETTBEWERB_MAX_TEAMS) return false;
    for (int k = 0; k < n; ++k)
        if (liste[k] == team) return false;
    liste[n] = static_cast<int16_t>(team);
    anzahl = n + 1;
    return true;
}

} // namespace

// A record that does not exist is skipped without counting as a failure. A result of 0 can still
// leave some lists changed, as nothing is rolled back.
int Team_Wettbewerb_Wechsel(int team, int von, int nach)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Cl: Wettbewerb Team_Wettbewerb_Wechsel");
        return 0;
    }
    if (!Wettbewerb_Ist_Init()) return 0;
    bool ok = true;
    if (Wettbewerb_Struktur* q = Wettbewerb_Rec(von)) {
        // The call stands before "&& ok" so that each list is worked on even when an earlier one
        // failed.
        ok = entfernen(q->slot_teams, q->anzahl_teams, team) && ok;
        ok = entfernen(q->teilnehmer, q->anzahl_teilnehmer, team) && ok;
        if (q->basisliga) Team_Wert(TEAM_LIGA, team, -1, WRITE);
    }
    if (Wettbewerb_Struktur* z = Wettbewerb_Rec(nach)) {
        ok = anhaengen(z->slot_teams, z->anzahl_teams, team) && ok;
        ok = anhaengen(z->teilnehmer, z->anzahl_teilnehmer, team) && ok;
        // Written after the source league's -1, so that a move between two base leagues ends with
        // the new league's id.
        if (z->basisliga) Team_Wert(TEAM_LIGA, team, z->id, WRITE);
    }
    return ok ? 1 : 0;
}

void Wettbewerb_Manager_Teams_Ersetzen()
{
    if (Netzwerk_Ist_Client() || !Wettbewerb_Ist_Init() || !Team_Ist_Initialisiert()) return;
    const int n = benutzte();
    // One buffer with room for all clubs, reused for each nation's list.
    std::vector<int> vereine(static_cast<size_t>(Team_Globale.anzahl_teams));
    for (int i = 0; i < n; ++i) {
        Wettbewerb_Struktur& w = Wettbewerb_Array[i];
        if (!Wettbewerb_Ist_International(w.id)) continue;
        // A club already in any list of the family cannot come in once more.
        auto in_familie = [&](int team) {
            // The competition itself is always searched, the others only when they share its
            // family; WETTBEWERB_KEINE_FAMILIE links no records with each other.
            for (int j = 0; j < n; ++j) {
                const Wettbewerb_Struktur& f = Wettbewerb_Array[j];
                if (j != i && (w.familie == WETTBEWERB_KEINE_FAMILIE || f.familie != w.familie)) continue;
                if (in_liste(f.slot_teams, slot_laenge(f), team) || in_liste(f.teilnehmer, WETTBEWERB_MAX_TEAMS, team))
                    return true;
            }
            return false;
        };
        // The first club of the same nation that has no manager and is not yet in the family, or
        // -1, in which case the human club keeps its place.
        auto ersatz = [&](int team) {
            if (team < 0 || team >= Team_Globale.anzahl_teams) return -1;
            const int m = Team_Get_Vereine_Von_Nation(Team_Fix_Array[team].nation, vereine.data(), 0, 0);
            for (int k = 0; k < m; ++k)
                if (!Team_Hat_Manager(vereine[static_cast<size_t>(k)]) && !in_familie(vereine[static_cast<size_t>(k)]))
                    return vereine[static_cast<size_t>(k)];
            return -1;
        };
        for (int k = 0; k < slot_laenge(w) && w.slot_teams[k] != -1; ++k) {
            if (!Team_Hat_Manager(w.slot_teams[k])) continue;
            const int neu = ersatz(w.slot_teams[k]);
            // Written at once, so the next search already finds this club in the family and cannot
            // pick it a second time.
            if (neu >= 0) w.slot_teams[k] = static_cast<int16_t>(neu);
        }
        for (int k = 0; k < WETTBEWERB_MAX_TEAMS && w.teilnehmer[k] != -1; ++k) {
            if (!Team_Hat_Manager(w.teilnehmer[k])) continue;
            const int neu = ersatz(w.teilnehmer[k]);
            if (neu < 0) continue;
            w.teilnehmer[k] = static_cast<int16_t>(neu);
            // The origin shares its index with the participant, so it is cleared only when the
            // entry was really replaced.
            w.herkunft[k] = -1;
        }
    }
}

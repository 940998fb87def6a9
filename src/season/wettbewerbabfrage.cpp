// What the rest of the game asks the competitions: the info record, names and round
// names, the lists of active competitions and of a competition's teams, and the
// properties (root of a chain, international, yellow-card bans). Beside them the walks
// through a league system.
#include "season/wettbewerb.h"
#include "season/wettbewerb_intern.h"
#include "season/wettbewerb_test.h"

#include "club/spieler.h"
#include "club/team.h"
#include "menu/texte.h"
#include "platform/msg.h"
#include "season/kalender.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using wettbewerb_intern::index_ok;
using wettbewerb_intern::rec;
using wettbewerb_intern::benutzt;

Wettbewerb_Grafik_Fn grafik_hook = nullptr;
Wettbewerb_International_Fn international_hook = nullptr;
// Held by value, so a single member can be set while the others stay nullptr; each is tested on
// its own where it is used.
Wettbewerb_Tabellen_Hook tabellen_hooks;
Wettbewerb_Team_Fn liga_wert_hook = nullptr;
Wettbewerb_Teams_Fn teams_hook = nullptr;
Wettbewerb_Saison_Fn saison_hook = nullptr;

// -1 stands before the first record and WETTBEWERB_ANZAHL behind the last, so a walk that has
// ended stays ended until it is started again.
int aktiv_cursor = -1;       // record index of the active competition returned last
int hierarchie_cursor = -1;  // record index on the way down a league system
int hierarchie_schritte = 0; // steps taken down from the top; links in a circle end the walk
int reihe_cursor = -1;       // record index in a visual row
// One record shared by all calls: a second query overwrites what the pointer from the first one
// shows.
Wettbewerb_Info info;
// A single buffer, so two matchday names cannot be used in one expression; the first must be
// copied before the second is asked for.
char spieltag_text[64];

bool aktiv(int i)
{
    // i must already be a valid index, because the record is referenced before benutzt tests it. A
    // record without matchdays does not count as active even in its season.
    const Wettbewerb_Struktur& w = rec(i);
    return benutzt(i) && w.spieltage != 0 && Wettbewerb_Saison_Aktiv(&w);
}

bool team_gueltig(int team) { return team > 0 && team < Team_Globale.anzahl_teams; }

// The root index of a record's chain, worked out and kept when it is not known yet:
// the first group of the round, then back along the previous rounds.
int wurzel_index(int i)
{
    Wettbewerb_Struktur& w = rec(i);
    // The kept root is not checked against the links again, so code that relinks records must also
    // clear or correct wurzel.
    if (index_ok(w.wurzel)) return w.wurzel;
    int b = i;
    // Both walks stop after WETTBEWERB_ANZAHL steps, so links in a circle cannot hang them. Groups
    // come first: from record 12, whose previous group is 11, whose previous round is 5, the root
    // is 5 when 5 has no previous round. Group links are not followed again after a step back in
    // the rounds.
    for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(b).vorige_gruppe); ++n) b = rec(b).vorige_gruppe;
    for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(b).vorige_runde); ++n) b = rec(b).vorige_runde;
    // Only the record asked about keeps the answer; those passed on the way work out their own
    // when asked.
    w.wurzel = b;
    return b;
}

// The teams of a record's slot list up to its first -1, or its entered list while the
// first slot is empty.
int teams_von(int i, int* liste)
{
    const Wettbewerb_Struktur& w = rec(i);
    // The first slot alone decides which list is read; the two are never mixed.
    const bool gestartet = w.anzahl_teams > 0 && w.slot_teams[0] != -1;
    const int16_t* quelle = gestartet ? w.slot_teams : w.teilnehmer;
    int n = gestartet ? w.anzahl_teams : w.anzahl_teilnehmer;
    if (n > WETTBEWERB_MAX_TEAMS) {
        Msg_Debug("Wettbewerb_Get_Teams: Index>MAX_TEAMS_PRO_WETTBEWERB!");
        n = WETTBEWERB_MAX_TEAMS;
    }
    int anzahl = 0;
    // The first -1 ends the list, so teams behind a gap are not counted. With liste nullptr the
    // teams are only counted; otherwise it needs room for WETTBEWERB_MAX_TEAMS entries, and no end
    // mark is written.
    for (int k = 0; k < n && quelle[k] != -1; ++k) {
        if (liste) liste[anzahl] = quelle[k];
        ++anzahl;
    }
    return anzahl;
}

// Whether a list holds clubs of more than one nation: -1 when it gives no answer (no
// team, or a national team first), else 0 or 1.
int mehrere_nationen(const int16_t* liste, int n)
{
    int nation = -1;
    bool erstes = true;
    for (int k = 0; k < n && k < WETTBEWERB_MAX_TEAMS; ++k) {
        const int t = liste[k];
        // Empty slots and numbers outside the team table are passed over, so gaps do not end this
        // search.
        if (!team_gueltig(t)) continue;
        if (erstes) {
            erstes = false;
            // Only the first valid team is tested for being a national team; it also sets the
            // nation the rest are compared with. Nations 3, 3, 7 give 1 at the third team, 3, 3
            // give 0, and a single club gives 0 as well.
            if (Team_Wert(TEAM_FLAGS, t, 0, READ) & TEAM_FLAG_NATIONALTEAM) return -1;
            nation = Team_Wert(TEAM_NATION, t, 0, READ);
            continue;
        }
        if (Team_Wert(TEAM_NATION, t, 0, READ) != nation) return 1;
    }
    return erstes ? -1 : 0;
}

int international(int i, int tiefe)
{
    const Wettbewerb_Struktur& w = rec(i);
    // The record asked about must itself be running this season; the root then goes through the
    // same test in the call below.
    if (w.basisliga || w.spieltage == 0 || !Wettbewerb_Saison_Aktiv(&w)) return 0;
    const int wurzel = wurzel_index(i);
    // The root decides for its whole chain. Normally this is one step, as a root is its own root;
    // tiefe ends the recursion when circular links make it point elsewhere.
    if (wurzel != i && tiefe < WETTBEWERB_ANZAHL) return international(wurzel, tiefe + 1);
    // Places given out by country settle the question without looking at the teams.
    if (w.anzahl_quali_land > 0) return 1;
    int antwort = mehrere_nationen(w.slot_teams, w.teams);
    // The entered teams are asked only when the slots gave no answer. If these give none either,
    // the -1 ends as 0, not international.
    if (antwort < 0 && w.anzahl_teilnehmer > 1) antwort = mehrere_nationen(w.teilnehmer, w.anzahl_teilnehmer);
    return antwort > 0 ? 1 : 0;
}

// Distinct root ids of the active records shown as competitions.
int wurzeln_sammeln(int* liste, bool (*passt)(int, int, int), int a, int b)
{
    std::vector<int> ids;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        if (!aktiv(i)) continue;
        const Wettbewerb_Struktur& w = rec(i);
        // A round followed by another is shown through the chain, unless it is a base
        // league handing on to a round that is not one.
        if (index_ok(w.naechste_runde) && !(w.basisliga && !rec(w.naechste_runde).basisliga)) continue;
        // The filter sees the record that ends the chain, not the root whose id is listed. In a
        // chain 4, 5, 6 of rounds that are no base leagues, 4 and 5 are skipped above, 6 is
        // tested, and the id of the root goes into the list.
        if (!passt(i, a, b)) continue;
        const int wurzel = Wettbewerb_Get_Wurzel(w.id);
        // Parallel groups of a last round lead to the same root, which must appear once.
        bool neu = true;
        for (int id : ids) neu = neu && id != wurzel;
        if (neu) ids.push_back(wurzel);
    }
    // liste may be nullptr to get the count alone; otherwise the caller provides room for every
    // id, and no end mark follows the last.
    for (size_t k = 0; liste && k < ids.size(); ++k) liste[k] = ids[k];
    return static_cast<int>(ids.size());
}

const char* in_ring(const char* text)
{
    // The text is copied and cut to the buffer size, so the caller never holds a pointer into the
    // record.
    char* puffer = Msg_Get_Buffer();
    std::snprintf(puffer, MSG_TEXTPUFFER_GROESSE, "%s", text);
    return puffer;
}

} // namespace

void Wettbewerb_Cursor_Zuruecksetzen()
{
    // The step counter of the league system needs no reset: without a cursor that walk ends at
    // once, and starting a new one sets it to 0.
    aktiv_cursor = -1;
    hierarchie_cursor = -1;
    reihe_cursor = -1;
    Wettbewerb_Runden_Cursor_Zuruecksetzen();
}

int Wettbewerb_Saison_Aktiv(const Wettbewerb_Struktur* w)
{
    if (!w) return 0;
    const int s = Kalender_Get_Saison();
    // Starting in 2000 every 4 years gives 2000, 2004 and 2008, while 2002 leaves a remainder of
    // 2. The interval is tested before the division, so a 0 there means not active instead of a
    // division by zero.
    return w->startjahr <= s && w->alle_x_jahre >= 1 && (s - w->startjahr) % w->alle_x_jahre == 0;
}

// ---------------------------------------------------------------- info record and lookups

Wettbewerb_Info* Wettbewerb_Get_Info(int wettbewerb)
{
    const int i = Wettbewerb_Index(wettbewerb);
    if (i < 0) return nullptr;
    const Wettbewerb_Struktur& w = rec(i);
    info.flags = static_cast<int32_t>(w.modus);
    // The friendlies are reported as a knock-out competition only in this answer; the record's own
    // modus stays as it is.
    if (Wettbewerb_Ist_Freundschaftsspiele(wettbewerb)) info.flags |= static_cast<int32_t>(WETTBEWERB_KO_SYSTEM);
    info.teams = w.teams;
    info.spieltage = w.spieltage;
    info.spieltag = w.spieltag;
    info.kette_spieltage = w.kette_spieltage;
    info.kette_vorher = w.kette_vorher;
    // Before the first season set-up a record has no root; the field keeps what the
    // last query wrote.
    if (index_ok(w.wurzel)) info.wurzel_id = rec(w.wurzel).id;
    info.durchgang = w.durchgang;
    info.halbzeit_laenge = w.halbzeit_laenge;
    info.halbzeit_laenge_verl = w.halbzeit_laenge_verl;
    info.halbzeiten = w.halbzeiten;
    info.halbzeiten_verl = w.halbzeiten_verl;
    info.best_of = w.best_of;
    info.spielplan_id = w.spielplan_id;
    info.land = w.land;
    info.ausrichter = w.ausrichter;
    info.ausrichter_stadion = w.ausrichter_stadion;
    info.grafik = w.grafik;
    info.audio = w.audio;
    info.sieger = w.sieger;
    info.team_mittel = w.team_mittel;
    info.basisliga = w.basisliga;
    info.pokal_praemie = w.pokal_praemie;
    return &info;
}

int Wettbewerb_Index_Nach_Kalender_Id(int kalender_id)
{
    // Negative ids are refused, so records without a calendar id cannot be found by asking for -1.
    // When two records share an id, the lower index is returned.
    if (!Wettbewerb_Ist_Init() || kalender_id < 0) return -1;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i)
        if (benutzt(i) && rec(i).kalender_id == kalender_id) return i;
    return -1;
}

int Wettbewerb_Nach_Kalender_Id(int kalender_id)
{
    const int i = Wettbewerb_Index_Nach_Kalender_Id(kalender_id);
    return i < 0 ? -1 : rec(i).id;
}

int Wettbewerb_Get_Kalender_Id(int wettbewerb)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    return w ? w->kalender_id : -1;
}

int Wettbewerb_Index_Von_Rec(const Wettbewerb_Struktur* r)
{
    // The pointer must point into the record array itself; a copy of a record yields -1, since the
    // index comes from the distance to the array's start.
    if (!Wettbewerb_Ist_Init() || !r || r < Wettbewerb_Array || r >= Wettbewerb_Array + WETTBEWERB_ANZAHL) return -1;
    return static_cast<int>(r - Wettbewerb_Array);
}

int Wettbewerb_Team_Slot(const Wettbewerb_Struktur* r, int team)
{
    // Refusing 0 and below keeps a search for -1 from matching an empty slot. The search does not
    // stop at gaps, so a team behind one is still found.
    if (!r || team <= 0) return -1;
    for (int s = 0; s < r->anzahl_teams && s < WETTBEWERB_MAX_TEAMS; ++s)
        if (r->slot_teams[s] == team) return s;
    return -1;
}

// ---------------------------------------------------------------- names

const char* Wettbewerb_Get_Name(int wettbewerb, int mit_gruppe)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    char* puffer = Msg_Get_Buffer();
    // An unknown competition gives an empty text, never nullptr.
    puffer[0] = 0;
    if (!w) return puffer;
    // One stored name is replaced for display only; the record keeps it, and comparisons with the
    // record must use the stored form.
    const char* name = std::strcmp(w->name, "DFB-Pokal2") == 0 ? "Deutscher Pokal" : w->name;
    if (mit_gruppe && w->gruppen_name[0])
        std::snprintf(puffer, MSG_TEXTPUFFER_GROESSE, "%s, %s", name, w->gruppen_name);
    else
        std::snprintf(puffer, MSG_TEXTPUFFER_GROESSE, "%s", name);
    return puffer;
}

const char* Wettbewerb_Get_Alias(int wettbewerb)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    return in_ring(w ? w->alias : "");
}

const char* Wettbewerb_Get_Gruppen_Name(int wettbewerb)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    return in_ring(w ? w->gruppen_name : "");
}

const char* Wettbewerb_Spieltag_Name(int wettbewerb, int spieltag, int)
{
    spieltag_text[0] = 0;
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w) return spieltag_text;
    // -1 asks for the current matchday. The last parameter has no effect.
    const int tag = spieltag == -1 ? w->spieltag : spieltag;
    // A matchday outside the table, or one whose entry is no valid round kind, falls through to
    // the number below.
    const int art = tag >= 0 && tag < WETTBEWERB_RUNDENTEXTE ? w->rundentext[tag] : -1;
    if (art >= 0 && art < WETTBEWERB_RUNDENARTEN) {
        std::snprintf(spieltag_text, sizeof spieltag_text, "%s",
                      Gfx_Text_Referenz(Wettbewerb_Rundenarten[art].referenz, Screen_Texte[TEXT_OPTIONEN_SCREEN]));
    } else {
        // Matchdays count from 0 but are shown from 1: tag 4 gives "5" followed by the text from
        // the calendar screen.
        std::snprintf(spieltag_text, sizeof spieltag_text, "%d%s", tag + 1,
                      Gfx_Text_Referenz("*20", Screen_Texte[TEXT_KALENDER_SCREEN]));
    }
    return spieltag_text;
}

int Wettbewerb_Get_Grafik_Nummer(int wettbewerb, int* position)
{
    if (grafik_hook) return grafik_hook(wettbewerb, position);
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    // For an unknown competition position is left untouched, so the caller must look at the result
    // first.
    if (!w) return -1;
    if (position) *position = w->kalender_position;
    return w->grafik;
}

// ---------------------------------------------------------------- lists

int Wettbewerb_Aktive_Wettbewerbe(int* liste, int basis_aus, int international_filter)
{
    if (!Wettbewerb_Ist_Init()) return 0;
    // The filters travel as two plain ints because a lambda passed as a function pointer cannot
    // capture anything.
    return wurzeln_sammeln(
        liste,
        [](int i, int aus, int filter) {
            // The value to leave out: 1 drops the base leagues, 0 drops the rest, -1 drops
            // nothing. The second filter works the other way round and names the value to keep.
            if (aus != -1 && rec(i).basisliga == aus) return false;
            return filter == -1 || Wettbewerb_Ist_International(rec(i).id) == filter;
        },
        basis_aus, international_filter);
}

int Wettbewerb_Wettbewerbe_Von_Land(int land, int* liste, int nur_basisligen)
{
    if (!Wettbewerb_Ist_Init()) return 0;
    return wurzeln_sammeln(
        liste,
        [](int i, int l, int nur) { return (l == -1 || rec(i).land == l) && (!nur || rec(i).basisliga); },
        land, nur_basisligen);
}

int Wettbewerb_Wettbewerbe_Der_Saison(int* liste)
{
    const int n = saison_hook ? saison_hook(liste) : Wettbewerb_Wettbewerbe_Von_Land(-1, liste, 0);
    return std::clamp(n, 0, WETTBEWERB_SAISON_MAX);
}

int Wettbewerb_Erste_Aktive()
{
    // Must come before the call below, because -1 there means go on from the cursor.
    aktiv_cursor = -1;
    return Wettbewerb_Naechste_Aktive(-1);
}

int Wettbewerb_Naechste_Aktive(int wettbewerb)
{
    if (!Wettbewerb_Ist_Init()) return -1;
    // A given id continues behind that record instead of behind the cursor. Either way a hit moves
    // the cursor, so asking by id also shifts a walk done with -1.
    int start = wettbewerb == -1 ? aktiv_cursor : Wettbewerb_Index(wettbewerb);
    for (int i = start + 1; i < WETTBEWERB_ANZAHL; ++i)
        if (aktiv(i)) {
            aktiv_cursor = i;
            return rec(i).id;
        }
    aktiv_cursor = WETTBEWERB_ANZAHL;
    return -1;
}

int Wettbewerb_Get_Teams(int wettbewerb, int* liste)
{
    if (teams_hook) return teams_hook(wettbewerb, liste);
    const int i = Wettbewerb_Index(wettbewerb);
    // -1 means the competition is unknown, 0 that it has no teams yet.
    return i < 0 ? -1 : teams_von(i, liste);
}

int Wettbewerb_Get_System_Teams(int wettbewerb, int* liste)
{
    const int i = Wettbewerb_Index(wettbewerb);
    if (i < 0) return -1;
    const int wurzel = wurzel_index(i);
    std::vector<int> alle;
    for (int j = 0; j < WETTBEWERB_ANZAHL; ++j) {
        // Every used record with the same root belongs to the system, whatever its round or group
        // and whether or not it is active this season.
        if (!benutzt(j) || wurzel_index(j) != wurzel) continue;
        int teams[WETTBEWERB_MAX_TEAMS];
        const int n = teams_von(j, teams);
        for (int k = 0; k < n; ++k) {
            // A team that goes on from a group to a later round stands in several records but is
            // listed once.
            bool neu = true;
            for (int t : alle) neu = neu && t != teams[k];
            // The caller's list holds 200 entries.
            if (neu && alle.size() < static_cast<size_t>(WETTBEWERB_ANZAHL)) alle.push_back(teams[k]);
        }
    }
    for (size_t k = 0; liste && k < alle.size(); ++k) liste[k] = alle[k];
    return static_cast<int>(alle.size());
}

int Wettbewerb_Von_Team(int team, int nur_basisligen)
{
    if (tabellen_hooks.von_team) return tabellen_hooks.von_team(team, nur_basisligen);
    // The transfer market never takes part.
    if (!Wettbewerb_Ist_Init() || team <= 0) return -1;
    // The slots of all records are searched before any entered list. A team entered in record 2
    // but already holding a slot in record 9 therefore gives the id of record 9. The season plays
    // no part in either search.
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        if (!benutzt(i) || (nur_basisligen && !rec(i).basisliga)) continue;
        const Wettbewerb_Struktur& w = rec(i);
        for (int s = 0; s < w.anzahl_teams && s < WETTBEWERB_MAX_TEAMS && w.slot_teams[s] != -1; ++s)
            if (w.slot_teams[s] == team) return w.id;
    }
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        if (!benutzt(i) || (nur_basisligen && !rec(i).basisliga)) continue;
        const Wettbewerb_Struktur& w = rec(i);
        for (int k = 0; k < w.anzahl_teilnehmer && k < WETTBEWERB_MAX_TEAMS; ++k)
            if (w.teilnehmer[k] == team) return w.id;
    }
    return -1;
}

// ---------------------------------------------------------------- properties

int Wettbewerb_Ist_Basisliga(int wettbewerb)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    return w && w->basisliga ? 1 : 0;
}

int Wettbewerb_Ist_Englische_Tabelle(int wettbewerb)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    return w && (w->modus & WETTBEWERB_ENGLISCHE_TABELLE) ? 1 : 0;
}

int Wettbewerb_Ist_Freundschaftsspiele(int wettbewerb)
{
    // -1 is refused first, so it cannot match even if the query for the friendlies gives -1.
    return wettbewerb != -1 && Wettbewerb_Rec(wettbewerb) && wettbewerb == Wettbewerb_Get_Freundschaftsspiele() ? 1
                                                                                                                : 0;
}

int Wettbewerb_Get_Best_Of(int wettbewerb)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    return w ? w->best_of : 1;
}

int Wettbewerb_Get_Wurzel(int wettbewerb)
{
    if (tabellen_hooks.wurzel) return tabellen_hooks.wurzel(wettbewerb);
    const int i = Wettbewerb_Index(wettbewerb);
    if (i < 0) return -1;
    int b = wurzel_index(i);
    // A root without matchdays is not played, so the walk goes forward to the first round that has
    // some: root 5 with 0 matchdays and next round 6 with 4 gives the id of 6. If the chain runs
    // out, the id asked about comes back unchanged.
    for (int n = 0; index_ok(b) && rec(b).spieltage == 0 && n < WETTBEWERB_ANZAHL; ++n) b = rec(b).naechste_runde;
    return index_ok(b) ? rec(b).id : wettbewerb;
}

int Wettbewerb_Ist_International(int wettbewerb)
{
    if (international_hook) return international_hook(wettbewerb);
    const int i = Wettbewerb_Index(wettbewerb);
    return i < 0 ? 0 : international(i, 0);
}

int Wettbewerb_Get_Spielplan_Id(int wettbewerb)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    return w ? w->spielplan_id : -1;
}

int Wettbewerb_Ist_Gelbsperre(int wettbewerb, int gelbe_karten)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    // A first ban or an interval below 1 switches these bans off, which also keeps the remainder
    // below from dividing by zero.
    if (!w || w->erste_gelbsperre < 1 || w->intervall_gelbsperre < 1) return 0;
    // With a first ban at 5 cards and an interval of 3, bans fall at 5, 8 and 11; 7 cards leave a
    // remainder of 2 and give none.
    return gelbe_karten >= w->erste_gelbsperre && (gelbe_karten - w->erste_gelbsperre) % w->intervall_gelbsperre == 0;
}

void Wettbewerb_Indizes_Verschieben(int ab_index, int richtung)
{
    if (!Wettbewerb_Ist_Init()) return;
    auto schieben = [&](int32_t& v) {
        // For an insertion at 10 a link to 10 becomes 11, one to 9 stays, and -1 stays as the mark
        // for no link, whatever ab_index is.
        if (v >= ab_index && v >= 0) v += richtung;
    };
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        if (!benutzt(i)) continue;
        Wettbewerb_Struktur& w = rec(i);
        // Only links are changed here, not the places of the records. The kept root must move with
        // them, since wurzel_index would otherwise return the old index unchecked.
        for (int32_t* v : {&w.visuell_parallel, &w.visuell_nachfolger, &w.visuell_vorgaenger, &w.vorige_gruppe,
                           &w.naechste_gruppe, &w.vorige_runde, &w.naechste_runde, &w.wurzel})
            schieben(*v);
        for (auto& liste : w.quali_ziele)
            for (int32_t& z : liste) schieben(z);
    }
}

int Wettbewerb_Get_Land(int wettbewerb)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    return w ? w->land : -1;
}

// ---------------------------------------------------------------- league systems

int Wettbewerb_Hierarchie_Spitze(int wettbewerb)
{
    if (!Wettbewerb_Ist_Init()) {
        Msg_Debug("Hierarchien: Falscher Aufruf\n");
        return -1;
    }
    int b = Wettbewerb_Index(wettbewerb);
    if (b < 0) return -1;
    // Climbs to the top level from wherever the given league stands; the step limit ends a circle
    // of links.
    for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(b).visuell_vorgaenger); ++n) b = rec(b).visuell_vorgaenger;
    // Sets the start for Wettbewerb_Hierarchie_Naechste, which continues below the top returned
    // here.
    hierarchie_cursor = b;
    hierarchie_schritte = 0;
    return rec(b).id;
}

int Wettbewerb_Hierarchie_Naechste()
{
    if (!Wettbewerb_Ist_Init()) {
        Msg_Debug("Hierarchien: Falscher Aufruf\n");
        return -1;
    }
    // The order matters: the cursor is tested before its record is read, and the counter rises
    // only when there is a next level to go to.
    if (!index_ok(hierarchie_cursor) || !index_ok(rec(hierarchie_cursor).visuell_nachfolger) ||
        ++hierarchie_schritte >= WETTBEWERB_ANZAHL) {
        // Further calls keep giving -1 until Wettbewerb_Hierarchie_Spitze starts a new walk.
        hierarchie_cursor = -1;
        return -1;
    }
    hierarchie_cursor = rec(hierarchie_cursor).visuell_nachfolger;
    return rec(hierarchie_cursor).id;
}

namespace {
bool in_reihe(int j, int erster)
{
    // Records belong to one row when they carry the same visuell_parallel value; one without a
    // calendar id is left out.
    return benutzt(j) && rec(j).kalender_id >= 0 && rec(j).visuell_parallel == erster;
}
} // namespace

int Visuell_Horizontal(int wettbewerb)
{
    if (!Wettbewerb_Ist_Init()) {
        Msg_Debug("Visuell_Horizontal: Falscher Aufruf\n");
        return -1;
    }
    // Cleared before anything can fail, so that Hierarchien does not carry on with the row of an
    // earlier call.
    reihe_cursor = -1;
    const int i = Wettbewerb_Index(wettbewerb);
    // A competition outside any row is returned as its own single entry, and as no cursor is set
    // the next Hierarchien call gives -1.
    if (i < 0 || rec(i).visuell_parallel == -1) return wettbewerb;
    for (int j = 0; j < WETTBEWERB_ANZAHL; ++j)
        if (in_reihe(j, rec(i).visuell_parallel)) {
            reihe_cursor = j;
            return rec(j).id;
        }
    return wettbewerb;
}

int Hierarchien()
{
    if (!Wettbewerb_Ist_Init()) {
        Msg_Debug("Hierarchien: Falscher Aufruf\n");
        return -1;
    }
    // Continues the row begun by Visuell_Horizontal, not the walk down a league system, which has
    // its own cursor.
    if (!index_ok(reihe_cursor)) return -1;
    // The row's value is read from the record returned last, so it must not change while the row
    // is being walked.
    const int erster = rec(reihe_cursor).visuell_parallel;
    for (int j = reihe_cursor + 1; j < WETTBEWERB_ANZAHL; ++j)
        if (in_reihe(j, erster)) {
            reihe_cursor = j;
            return rec(j).id;
        }
    reihe_cursor = -1;
    return -1;
}

// ---------------------------------------------------------------- the table share

// 100 at the top of the team's base league, less by place; 80 without league or place.
float Wettbewerb_Team_Tabellen_Prozent(int team, int* platz)
{
    if (tabellen_hooks.tabellen_prozent) return tabellen_hooks.tabellen_prozent(team, platz);
    const int liga = Wettbewerb_Von_Team(team, 1);
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(liga);
    const int p = w ? Wettbewerb_Get_Tabellenplatz_Bereich(liga, team, -1, -1, -1, 0) : -1;
    // Written before the fallback, so the caller gets -1 here when the result is 80 for want of a
    // league or place.
    if (platz) *platz = p;
    // An unknown league has already made p -1, so this test also keeps w from being read when it
    // is nullptr.
    if (p < 0 || w->teams <= 0) return 80.0f;
    // The division drops the fraction: in a league of 18 teams, p 0 gives 100, p 9 gives 50, and p
    // 17 gives 100 - 94 = 6.
    return static_cast<float>(std::clamp(100 - p * 100 / w->teams, 0, 100));
}


// ---------------------------------------------------------------- test seams

void Wettbewerb_Grafik_Hook_Setzen(Wettbewerb_Grafik_Fn fn) { grafik_hook = fn; }
void Wettbewerb_Saison_Hook_Setzen(Wettbewerb_Saison_Fn fn) { saison_hook = fn; }
void Wettbewerb_International_Hook_Setzen(Wettbewerb_International_Fn fn) { international_hook = fn; }
void Wettbewerb_Tabellen_Hook_Setzen(const Wettbewerb_Tabellen_Hook* hooks)
{
    // The set is copied, so the caller's struct need not outlive the call; nullptr clears all
    // members at once.
    tabellen_hooks = hooks ? *hooks : Wettbewerb_Tabellen_Hook{};
}
void Wettbewerb_Liga_Wert_Hook_Setzen(Wettbewerb_Team_Fn fn) { liga_wert_hook = fn; }
const Wettbewerb_Tabellen_Hook& Wettbewerb_Tabellen_Hook_Stand() { return tabellen_hooks; }
Wettbewerb_Team_Fn Wettbewerb_Liga_Wert_Hook_Stand() { return liga_wert_hook; }
void Wettbewerb_Teams_Hook_Setzen(Wettbewerb_Teams_Fn fn) { teams_hook = fn; }

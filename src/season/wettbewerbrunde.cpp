// Rounds and groups: a competition is a chain of rounds, each round one or more
// parallel groups. Starting a round completes its entries (country quotas, fill-up
// lists), spreads the clubs of one nation over the groups and fixes the team of every
// slot; a knock-out round is drawn with its national and amateur rules; a competition
// played several times a season starts its family again; and the iterators walk the
// rounds and groups for the screens.
#include "season/wettbewerb.h"
#include "season/wettbewerb_test.h"
#include "season/wettbewerb_intern.h"

#include "club/spieler.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "platform/netzmodus.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"
#include "season/spiele.h"

#include <algorithm>
#include <vector>

namespace {

using wettbewerb_intern::index_ok;
using wettbewerb_intern::rec;
using wettbewerb_intern::benutzt;

// Index of the record the round walk stands on, -1 when no walk is running. Wettbewerb_Erste_Runde
// sets it and Wettbewerb_Naechste_Runde moves it, so a second round walk begun inside a first one
// takes over its place. Groups have a cursor of their own, so a group walk can run inside a round
// walk.
int runden_cursor = -1;
int gruppen_cursor = -1;

int index_von(const Wettbewerb_Struktur* w) { return Wettbewerb_Index_Von_Rec(w); }
bool international(const Wettbewerb_Struktur& w) { return Wettbewerb_Ist_International(w.id) != 0; }
int nation(int team) { return Team_Wert(TEAM_NATION, team, 0, READ); }
// Team 0 and the -1 of an empty place both fail here, so callers can pass the content of a slot
// unchecked.
bool team_ok(int team) { return team > 0 && team < Team_Globale.anzahl_teams; }

// Links walked with a bound, so that links in a circle (a broken file) end the walk.
int erste_gruppe_index(int i)
{
    for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(i).vorige_gruppe); ++n) i = rec(i).vorige_gruppe;
    return i;
}

// Goes back over vorige_runde from the record itself and changes to the first group only at the
// end, in the round it has reached.
int erste_runde_index(int i)
{
    for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(i).vorige_runde); ++n) i = rec(i).vorige_runde;
    return erste_gruppe_index(i);
}

// The groups of the record's round, from the first.
std::vector<int> gruppen_von(int i)
{
    std::vector<int> g;
    for (int j = erste_gruppe_index(i); index_ok(j) && g.size() < static_cast<size_t>(WETTBEWERB_ANZAHL);
         j = rec(j).naechste_gruppe)
        g.push_back(j);
    return g;
}

// A full list drops the entry silently. The bound is the size of the array, not w.teams, so
// callers check the places of the round themselves. A herkunft of -1 marks a club no competition
// sent; Wettbewerb_Doppelte_Quali then has no final order to take a replacement from.
void eintragen(Wettbewerb_Struktur& w, int team, int herkunft)
{
    if (w.anzahl_teilnehmer < 0 || w.anzahl_teilnehmer >= WETTBEWERB_MAX_TEAMS) return;
    w.teilnehmer[w.anzahl_teilnehmer] = static_cast<int16_t>(team);
    w.herkunft[w.anzahl_teilnehmer] = herkunft;
    ++w.anzahl_teilnehmer;
}

int eintraege(const Wettbewerb_Struktur& w) { return std::clamp(w.anzahl_teilnehmer, 0, WETTBEWERB_MAX_TEAMS); }

// Country quotas: each (nation, count) of a round asks for that many clubs of the
// nation over all its groups; the stronger clubs are likelier to be picked.
void quoten_runde(int runde)
{
    const Wettbewerb_Struktur& r = rec(runde);
    const int paare = std::clamp(r.anzahl_quali_land, 0, WETTBEWERB_QUALI_LAENDER);
    // Sum of all quotas of the round, used below as a second limit per group: with quotas of 2 and
    // 3 a group takes no more quota clubs once it holds 5 entries, even if it has 16 places.
    int gesamt = 0;
    for (int q = 0; q < paare; ++q) gesamt += r.quali_land[q][1];
    const std::vector<int> gruppen = gruppen_von(runde);
    for (int q = 0; q < paare; ++q) {
        const int land = r.quali_land[q][0];
        int bedarf = r.quali_land[q][1];
        // Clubs of the nation that are already entered count towards the quota: with 3 asked for
        // and 1 present in some group, 2 are still to be picked.
        for (int g : gruppen)
            for (int k = 0; k < eintraege(rec(g)); ++k)
                if (team_ok(rec(g).teilnehmer[k]) && nation(rec(g).teilnehmer[k]) == land) --bedarf;
        if (bedarf <= 0) continue;
        // Asked without an array first, for the number of clubs alone; the second call fills the
        // array sized by it.
        const int n = Team_Get_Vereine_Von_Nation(land, nullptr, 0, 1);
        if (n <= 0) continue;
        std::vector<int> vereine(static_cast<size_t>(n)), staerke(static_cast<size_t>(n));
        Team_Get_Vereine_Von_Nation(land, vereine.data(), 0, 1);
        for (int k = 0; k < n; ++k) staerke[static_cast<size_t>(k)] = Team_Get_Staerke_Summe(vereine[static_cast<size_t>(k)]);
        SortMisch_Sortiere(vereine.data(), staerke.data(), n, 1);
        bedarf = std::min(bedarf, n);
        bool aufgegeben = false;
        // Each pass gives every group with room at most one club, which spreads the nation over
        // the groups. It ends when the quota is met, when a pass places nobody, or when 1000 tries
        // for one group found no club that is still free.
        while (bedarf > 0 && !aufgegeben) {
            bool genommen = false;
            for (int g : gruppen) {
                if (bedarf <= 0 || aufgegeben) break;
                Wettbewerb_Struktur& w = rec(g);
                if (eintraege(w) >= w.teams || eintraege(w) >= gesamt) continue;
                for (int versuch = 0;; ++versuch) {
                    if (versuch >= 1000) {
                        aufgegeben = true;
                        break;
                    }
                    int pos = 0;
                    // Walks down the sorted list and stops at the first 0 drawn. If 0 and 1 come
                    // equally often, the first club is hit in 1/2 of the tries, the second in 1/4,
                    // the third in 1/8; past the end it starts again at the top. The step limit
                    // only bounds the loop.
                    for (int schritt = 0; schritt < 100000 && SortMisch_Zufall(0, 1) != 0; ++schritt) pos = (pos + 1) % n;
                    const int team = vereine[static_cast<size_t>(pos)];
                    if (team == 0) {
                        Msg_Debug("a:Team 0 eingetragen!");
                        continue;
                    }
                    // Tests the whole family, so a club already in another group or another round
                    // is not entered a second time.
                    if (Wettbewerb_Team_Ist_Dabei(g, team, 1, -1)) continue;
                    eintragen(w, team, -1);
                    --bedarf;
                    genommen = true;
                    break;
                }
            }
            if (!genommen) break;
        }
    }
}

// International competitions ask for more than a valid club outside the family:
// Wettbewerb_Von_Team must give -1 and bit 8 of the club's Art must be set. Other competitions
// skip both tests.
bool passt_zum_auffuellen(int i, int team, bool intl)
{
    if (!team_ok(team) || Wettbewerb_Team_Ist_Dabei(i, team, 1, -1)) return false;
    return !intl || (Wettbewerb_Von_Team(team, 1) == -1 && (Team_Get_Art(team) & 8) != 0);
}

// Works through the fill-up ranges in order until w.teams entries are reached. A later range is
// used only when the earlier ones could not fill the round.
void auffuellen(int i)
{
    Wettbewerb_Struktur& w = rec(i);
    const bool intl = international(w);
    const int listen = std::clamp(w.anzahl_auffuellen, 0, WETTBEWERB_AUFFUELLEN);
    for (int l = 0; l < listen && eintraege(w) < w.teams; ++l) {
        const int von = w.auffuellen[l][0], bis = w.auffuellen[l][1];
        // The third value is just a switch: zero or less turns the range off, and a larger number
        // does not limit how many clubs are taken from it.
        if (w.auffuellen[l][2] <= 0) continue;
        const auto nehmen = [&](int team) {
            if (team == 0) {
                Msg_Debug("b:Team 0 eingetragen!");
                return false;
            }
            if (!passt_zum_auffuellen(i, team, intl)) return false;
            eintragen(w, team, -1);
            return true;
        };
        // Drawn first; after 400 draws in a row that found nothing the range is scanned.
        for (int vergeblich = 0; eintraege(w) < w.teams;) {
            const int team = Rnd(von, bis);
            if (nehmen(team))
                vergeblich = 0;
            else if (++vergeblich >= 400)
                break;
        }
        // The scan takes the remaining suitable clubs in ascending order, so a range is given up
        // only once it is truly exhausted. If the draws filled the round, it ends at once.
        for (int team = von; team <= bis && eintraege(w) < w.teams; ++team) nehmen(team);
    }
}

// The clubs of one nation go to different groups: the teams of all groups, each nation's
// together, dealt out one per group in turn.
void national_verteilen(int i)
{
    // Team and herkunft travel together, so that a club moved to another group keeps the
    // competition it came from.
    struct Eintrag {
        int team, herkunft;
    };
    const std::vector<int> gruppen = gruppen_von(i);
    std::vector<Eintrag> alle;
    for (int g : gruppen) {
        Wettbewerb_Struktur& w = rec(g);
        // Groups already started hold their teams in the slots, the one being started still in its
        // entered list; both kinds can occur in the same call.
        const bool gestartet = w.runde_laeuft != 0;
        int16_t* liste = gestartet ? w.slot_teams : w.teilnehmer;
        const int n = std::clamp(gestartet ? w.anzahl_teams : w.anzahl_teilnehmer, 0, WETTBEWERB_MAX_TEAMS);
        for (int k = 0; k < n; ++k) {
            alle.push_back({liste[k], w.herkunft[k]});
            // The -1 marks the place as free for the dealing below. The counts stay as they are,
            // so each group gets back as many teams as it gave.
            liste[k] = -1;
        }
    }
    // Nations in the order A B A C B become A A B B C. Dealt over two groups, the first gets A, B,
    // C and the second A, B. An entry without a valid team has no nation and stands alone.
    std::vector<Eintrag> geordnet;
    std::vector<bool> genommen(alle.size(), false);
    for (size_t a = 0; a < alle.size(); ++a) {
        if (genommen[a]) continue;
        const int land = team_ok(alle[a].team) ? nation(alle[a].team) : -1;
        for (size_t b = a; b < alle.size(); ++b)
            if (!genommen[b] && (b == a || (land != -1 && team_ok(alle[b].team) && nation(alle[b].team) == land))) {
                genommen[b] = true;
                geordnet.push_back(alle[b]);
            }
    }
    size_t g = 0;
    for (const Eintrag& e : geordnet) {
        // A full group is passed over. After a hit the break skips the loop's own step, so the
        // line behind the loop moves on; without it the next club of the same nation would land in
        // the same group.
        for (size_t versuch = 0; versuch < gruppen.size(); ++versuch, g = (g + 1) % gruppen.size()) {
            Wettbewerb_Struktur& w = rec(gruppen[g]);
            const bool gestartet = w.runde_laeuft != 0;
            int16_t* liste = gestartet ? w.slot_teams : w.teilnehmer;
            const int n = std::clamp(gestartet ? w.anzahl_teams : w.anzahl_teilnehmer, 0, WETTBEWERB_MAX_TEAMS);
            int k = 0;
            while (k < n && liste[k] != -1) ++k;
            if (k < n) {
                liste[k] = static_cast<int16_t>(e.team);
                w.herkunft[k] = e.herkunft;
                break;
            }
        }
        g = (g + 1) % gruppen.size();
    }
}

// Turns the entered list into the slots of the running round, entry s becoming slot s. The caller
// has to make sure the list is complete, and empties it afterwards.
void slots_festlegen(int i)
{
    Wettbewerb_Struktur& w = rec(i);
    const int erste = rec(erste_runde_index(i)).id;
    const int n = eintraege(w);
    for (int s = 0; s < n; ++s) {
        int team = w.teilnehmer[s];
        // The transfer market never plays: an entry of team 0 is replaced by a random club.
        if (team == 0) Msg_Debug("c:Team 0 eingetragen");
        for (int versuch = 0; team == 0 && versuch < 10000; ++versuch) {
            const int t = SortMisch_Zufall(1, Team_Globale.anzahl_teams - 1);
            if (!Wettbewerb_Team_Ist_Dabei(i, t, 1, -1)) team = t;
        }
        w.slot_teams[s] = static_cast<int16_t>(team);
        // Knock-out place s points to slot s at first; the draw later shuffles these pointers.
        w.ko_plaetze[s] = static_cast<uint8_t>(s);
        if (!team_ok(team)) continue;
        if (w.basisliga) Team_Set_Basisdaten(team, w.id);
        // Written only where nothing is set yet, so a club keeps a league it already has. The
        // value is the id of the chain's first round, even when a later round is starting; the
        // players' SP_HEIMSYSTEM below follows the same rule.
        if (Team_Wert(TEAM_LIGA, team, 0, READ) == -1) Team_Wert(TEAM_LIGA, team, erste, WRITE);
        int spieler[MAX_SPIELER_PRO_TEAM];
        const int anzahl = Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, 0);
        for (int k = 0; k < anzahl; ++k)
            if (Spieler_Wert(SP_HEIMSYSTEM, spieler[k], 0, READ) == -1) Spieler_Wert(SP_HEIMSYSTEM, spieler[k], erste, WRITE);
    }
    for (int s = n; s < WETTBEWERB_MAX_TEAMS; ++s) w.slot_teams[s] = -1;
    // The state changes last: while runde_laeuft is 0, the presence test above reads the entered
    // list, which still holds the teams not yet copied.
    w.anzahl_teams = n;
    w.abschluss = 0;
    w.runde_laeuft = 1;
}

} // namespace

// ---------------------------------------------------------------- the round start

int Wettbewerb_Runde_Starten(Wettbewerb_Struktur* w, int taeglich)
{
    // A result of 1 does not prove a start: it also comes back on a network client and when the
    // round is not due. 0 means an unusable record, a round already running or too few teams.
    if (Netzwerk_Ist_Client()) return 1;
    const int i = index_von(w);
    if (i < 0 || !benutzt(i)) return 0;
    // Days 1 to 7 after the season start give week 1, day 8 gives (8 + 6) / 7 = 2, and the start
    // day itself gives 0.
    const int woche = (Kalender_Get_Tag() - Kalender_Get_Saisonstart() + 6) / 7;
    // The daily call starts just the rounds whose qualiwoche is this week; the other call starts
    // just those without a qualiwoche.
    if (taeglich ? !(w->qualiwoche && w->qualiwoche == woche) : w->qualiwoche != 0) return 1;

    // Group mixing: a drawn group exchanges entries with the slots of the group before it.
    const int vorher = w->vorige_gruppe;
    if (index_ok(vorher) && (w->modus & WETTBEWERB_LOSEN) && eintraege(*w) > 0 && rec(vorher).runde_laeuft) {
        Wettbewerb_Struktur& v = rec(vorher);
        const int slots = std::clamp(v.anzahl_teams, 0, WETTBEWERB_MAX_TEAMS);
        // Needs the group before to be running, since its teams are taken from the slots. Each
        // swap moves herkunft along with the team.
        for (int k = 0; k < w->teams && slots > 0; ++k) {
            const int a = SortMisch_Zufall(0, eintraege(*w) - 1);
            const int b = SortMisch_Zufall(0, slots - 1);
            std::swap(w->teilnehmer[a], v.slot_teams[b]);
            std::swap(w->herkunft[a], v.herkunft[b]);
        }
    }

    // The first group of the first round fills the quotas of the whole chain. Clubs set for a
    // later round thus hold their places before Team_Qualifiziert counts the free ones, and the
    // family test keeps them from being picked twice.
    if (!index_ok(w->vorige_gruppe) && !index_ok(w->vorige_runde))
        for (int r = i, n = 0; index_ok(r) && n < WETTBEWERB_ANZAHL; r = rec(r).naechste_runde, ++n) quoten_runde(r);

    if (w->runde_laeuft) return 0;

    // A basisliga that is not international gets no fill-up clubs; if it is short of teams, it is
    // stopped below.
    if (eintraege(*w) < w->teams && (international(*w) || !w->basisliga)) auffuellen(i);

    if (eintraege(*w) < w->teams) {
        Msg_Debug("Wettbewerb %s angehalten: Zu wenig Teams\n", w->name);
        w->alle_x_jahre = -1;
        w->anzahl_teilnehmer = 0;
        return 0;
    }

    // Waits for the last group, because the teams of all groups are dealt out together. It must
    // come before the slots are fixed, as this group's share goes back into its entered list.
    if ((w->modus & WETTBEWERB_LOSEN) && !index_ok(w->naechste_gruppe) && index_ok(w->vorige_gruppe) &&
        international(*w))
        national_verteilen(i);

    slots_festlegen(i);
    // An empty list gives all places of the round free again for the next qualification.
    w->anzahl_teilnehmer = 0;
    return 1;
}

// ---------------------------------------------------------------- the draw

void Wettbewerb_Auslosung_Land(Wettbewerb_Struktur* w, int team, int position, int b, int m)
{
    // Looks for a pair without a club of this nation and with two different nations, and swaps its
    // away place with the given position. GER-GER and ESP-FRA become GER-FRA and ESP-GER. If no
    // pair fits, the draw stays as it is.
    if (!w || !team_ok(team) || position < 0 || position >= WETTBEWERB_KO_PLAETZE) return;
    const int land = nation(team);
    const auto team_an = [&](int p) {
        return p < WETTBEWERB_KO_PLAETZE && w->ko_plaetze[p] < WETTBEWERB_MAX_TEAMS ? w->slot_teams[w->ko_plaetze[p]]
                                                                                   : -1;
    };
    const auto land_an = [&](int p) { return team_ok(team_an(p)) ? nation(team_an(p)) : -1; };
    for (int j = 0; j < m; ++j) {
        const int heim = b + 2 * j, gast = heim + 1;
        if (gast == position || heim == position || gast >= WETTBEWERB_KO_PLAETZE) continue;
        if (land_an(gast) != land && land_an(heim) != land_an(gast) && land_an(heim) != land) {
            std::swap(w->ko_plaetze[position], w->ko_plaetze[gast]);
            return;
        }
    }
}

void Wettbewerb_Auslosung(Wettbewerb_Struktur* w)
{
    if (!w || !(w->modus & WETTBEWERB_KO_SYSTEM)) return;
    const int b = Wettbewerb_Anzahl_Spiele_Bis(w, -1);
    const int m = Wettbewerb_Anzahl_Spiele_Runde(w, -1);
    // The places of the current round are b to b + 2m - 1, two per match: with b = 8 and m = 2 the
    // pairs are 8/9 and 10/11. A place holds a slot number, and the slot holds the team.
    if (m <= 0 || b + 2 * m > WETTBEWERB_KO_PLAETZE) return;
    uint8_t* platz = w->ko_plaetze + b;
    const auto team_an = [&](int p) { return platz[p] < WETTBEWERB_MAX_TEAMS ? w->slot_teams[platz[p]] : -1; };
    const bool intl = international(*w);
    if (w->modus & WETTBEWERB_LOSEN) {
        SortMisch_Mische_Byte(platz, 2 * m);
        // With one or two pairs left, clubs of the same nation may meet. The position handed over
        // counts from the start of ko_plaetze, while team_an here counts from b.
        if (intl && m > 2)
            for (int i = 0; i < m; ++i) {
                const int heim = team_an(2 * i), gast = team_an(2 * i + 1);
                if (team_ok(heim) && team_ok(gast) && nation(heim) == nation(gast))
                    Wettbewerb_Auslosung_Land(w, gast, b + 2 * i + 1, b, m);
            }
    }
    if (!intl) {
        SortMisch_Mische_Byte(platz, 2 * m);
        // Amateur sides meet professional ones as far as professional pairs last.
        for (int i = 0; i < m; ++i) {
            if (Wettbewerb_Ist_Amateur(team_an(2 * i)) != Wettbewerb_Ist_Amateur(team_an(2 * i + 1))) continue;
            // Finds the first pair of two professionals and trades one side at random:
            // amateur-amateur and pro-pro become two mixed pairs. If pair i is itself
            // professional, only professionals change places. Here the teams move between slots
            // while the places keep their slot numbers.
            int j = 0;
            while (j < m && (Wettbewerb_Ist_Amateur(team_an(2 * j)) || Wettbewerb_Ist_Amateur(team_an(2 * j + 1)))) ++j;
            if (j >= m) continue;
            const int seite_j = SortMisch_Zufall(0, 1);
            const int seite_i = SortMisch_Zufall(0, 1);
            const int sj = platz[2 * j + seite_j], si = platz[2 * i + seite_i];
            if (sj < WETTBEWERB_MAX_TEAMS && si < WETTBEWERB_MAX_TEAMS) std::swap(w->slot_teams[sj], w->slot_teams[si]);
        }
    }
}

int Wettbewerb_Ist_Amateur(int team)
{
    if (!team_ok(team) || !Wettbewerb_Ist_Init()) return 0;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        const Wettbewerb_Struktur& r = rec(i);
        if (!benutzt(i) || !r.amateur_liga) continue;
        const bool gestartet = r.runde_laeuft != 0;
        const int16_t* liste = gestartet ? r.slot_teams : r.teilnehmer;
        const int n = std::clamp(gestartet ? r.anzahl_teams : r.anzahl_teilnehmer, 0, WETTBEWERB_MAX_TEAMS);
        for (int k = 0; k < n; ++k)
            if (liste[k] == team) return 1;
    }
    // A club found in no amateur league still counts as amateur if it belongs to the basis nation
    // and Wettbewerb_Von_Team gives -1; clubs of other nations do not.
    return Wettbewerb_Von_Team(team, 1) == -1 && nation(team) == Team_Globale.basis_nation ? 1 : 0;
}

// ---------------------------------------------------------------- a family played again

int Wettbewerb_Runde_Termine(Wettbewerb_Struktur* w, int vorher_slot, int spaeter)
{
    // Asks for one date per match day and repetition: 4 match days with best_of 3 need 12. The
    // result is the calendar slot, and callers take a negative one as no dates found.
    if (!w) return -1;
    Msg_Debug("WETTBEWERB '%s' wird eingetragen\n", w->name);
    return Kalender_Termine_Verteilen(w->spieltage * w->best_of,
                                      {.vorher_slot = vorher_slot,
                                       .spaeter = spaeter,
                                       .wochentag = w->wochentag,
                                       .quote = w->quote_wochentag,
                                       .erste_woche = w->startwoche,
                                       .letzte_woche = w->endwoche,
                                       .besitzer = w->familie,
                                       .pause_von = w->spielfrei_start,
                                       .pause_bis = w->spielfrei_ende,
                                       .slot = -1,
                                       .nicht_mischen = w->mehrmals_pro_jahr,
                                       .zwei_wochen = w->rueckspiel_zwei_wochen});
}

void Wettbewerb_Runde_Termine_Uebernehmen(Wettbewerb_Struktur* w, int slot)
{
    const int i = index_von(w);
    if (i < 0) return;
    Spiele_Loesche_Wettbewerb_Ereignis(w->id);
    // All groups of a round share one calendar slot, so dates are looked for once and handed to
    // each group.
    for (int g : gruppen_von(i)) {
        rec(g).kalender_id = slot;
        rec(g).kette_spieltage = w->kette_spieltage;
        rec(g).kette_vorher = w->kette_vorher;
    }
}

// Wettbewerb_Familie_Neustart takes the same steps in the same order, but holds back the home
// rights until the groups before the last are running.
void Wettbewerb_Runde_Auslosen(Wettbewerb_Struktur* w)
{
    Wettbewerb_Auslosung(w);
    Wettbewerb_Paarungen_Eintragen(w);
    Wettbewerb_Heimrecht_Setzen(w);
}

void Wettbewerb_Familie_Neustart(Wettbewerb_Struktur* w)
{
    const int start = index_von(w);
    if (start < 0 || Netzwerk_Ist_Client()) return;
    const int familie = w->familie;
    // The family starts again only when no other record of it has match days left; the record
    // passed in is exempt from this test.
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i)
        if (i != start && benutzt(i) && rec(i).familie == familie && rec(i).spieltag < rec(i).spieltage) return;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        if (!benutzt(i) || rec(i).familie != familie) continue;
        Wettbewerb_Struktur& r = rec(i);
        // The earliest round of the chain still without dates is the one set up now.
        int x = erste_runde_index(i);
        // With round 1 dated and round 2 not, record 3 stops at round 2 and is skipped. Once round
        // 2 has been given dates earlier in this loop, record 3 is reached and set up as well.
        for (int n = 0; n < WETTBEWERB_ANZAHL && x != i && rec(x).kalender_id >= 0 && index_ok(rec(x).naechste_runde);
             ++n)
            x = erste_gruppe_index(rec(x).naechste_runde);
        if (x != i && erste_gruppe_index(i) != x) {
            if (rec(x).mehrmals_pro_jahr) r.runde_laeuft = 0;
            continue;
        }
        r.spieltag = 0;
        r.durchgang = 0;
        r.ausrichter_saison = r.ausrichter;
        Wettbewerb_Spielplan_Erzeugen(&r);
        Spiele_Ergebnisse_Loeschen(r.id);
        const bool vorrunde = index_ok(r.vorige_runde);
        // Just the first round is started here. Later rounds get a plan and dates, while their
        // teams arrive through the qualification.
        if (!vorrunde && !Wettbewerb_Runde_Starten(&r, 0)) continue;
        const int vorher_slot = vorrunde ? rec(r.vorige_runde).kalender_id : -1;
        int spaeter = 0;
        for (int n = 0, j = r.naechste_runde; index_ok(j) && n < WETTBEWERB_ANZAHL; j = rec(j).naechste_runde, ++n)
            spaeter += rec(j).spieltage;
        if (!vorrunde) {
            Wettbewerb_Auslosung(&r);
            Wettbewerb_Paarungen_Eintragen(&r);
        }
        // Only the first group asks for dates; the slot found is then copied to the others.
        if (!index_ok(r.vorige_gruppe)) {
            const int slot = Wettbewerb_Runde_Termine(&r, vorher_slot, spaeter);
            if (slot < 0) {
                if (r.spieltage * r.best_of > 0) Msg_Debug("Keine Termine für Wettbewerb %s\n"_cp, r.name);
                // The round waits unscheduled; its teams stand ready for a later start.
                r.runde_laeuft = 0;
                const int n = std::clamp(r.teams, 0, WETTBEWERB_MAX_TEAMS);
                // The start emptied the entered list, so the teams are copied back from the slots;
                // otherwise a later start would find too few entries and stop the competition.
                for (int k = 0; k < n; ++k) r.teilnehmer[k] = r.slot_teams[k];
                r.anzahl_teilnehmer = n;
            } else {
                Wettbewerb_Runde_Termine_Uebernehmen(&r, slot);
            }
        }
        if (!vorrunde) {
            const std::vector<int> gruppen = gruppen_von(i);
            bool alle = true;
            // The last group is left out of the test, so a round with a single group passes at
            // once.
            for (size_t k = 0; k + 1 < gruppen.size(); ++k) alle = alle && rec(gruppen[k]).runde_laeuft;
            if (alle) Wettbewerb_Heimrecht_Setzen(&rec(gruppen.front()));
        }
    }
}

// ---------------------------------------------------------------- iterators and links

int Wettbewerb_Erste_Runde(int wettbewerb)
{
    if (!Wettbewerb_Ist_Init()) return -1;
    const int i = Wettbewerb_Index(wettbewerb);
    // An unknown competition gives its own number back and leaves a running walk untouched,
    // whereas Wettbewerb_Erste_Gruppe ends the group walk in that case.
    if (i < 0) return wettbewerb;
    int b = i;
    for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(b).vorige_runde); ++n) b = rec(b).vorige_runde;
    runden_cursor = b;
    return rec(b).id;
}

int Wettbewerb_Naechste_Runde()
{
    // The end of the chain clears the cursor, so further calls keep giving -1 until
    // Wettbewerb_Erste_Runde starts a new walk.
    if (!Wettbewerb_Ist_Init() || !index_ok(runden_cursor) || !benutzt(rec(runden_cursor).naechste_runde)) {
        runden_cursor = -1;
        return -1;
    }
    runden_cursor = rec(runden_cursor).naechste_runde;
    return rec(runden_cursor).id;
}

int Wettbewerb_Erste_Gruppe(int wettbewerb)
{
    if (!Wettbewerb_Ist_Init()) return -1;
    const int i = Wettbewerb_Index(wettbewerb);
    if (i < 0) {
        gruppen_cursor = -1;
        return wettbewerb;
    }
    gruppen_cursor = erste_gruppe_index(i);
    return rec(gruppen_cursor).id;
}

int Wettbewerb_Naechste_Gruppe()
{
    if (!Wettbewerb_Ist_Init() || !index_ok(gruppen_cursor) || !benutzt(rec(gruppen_cursor).naechste_gruppe)) {
        gruppen_cursor = -1;
        return -1;
    }
    gruppen_cursor = rec(gruppen_cursor).naechste_gruppe;
    return rec(gruppen_cursor).id;
}

int Wettbewerb_Anzahl_Gruppen(int wettbewerb)
{
    const int i = Wettbewerb_Index(wettbewerb);
    return i < 0 ? 0 : static_cast<int>(gruppen_von(i).size());
}

namespace {
// The caller names the link field to follow. The result is nullptr when w is not a record in use
// or when the link leads to none, so callers must test it.
Wettbewerb_Struktur* verbunden(const Wettbewerb_Struktur* w, int32_t Wettbewerb_Struktur::*feld)
{
    if (index_von(w) < 0 || !benutzt(index_von(w))) return nullptr;
    const int j = w->*feld;
    return benutzt(j) ? &rec(j) : nullptr;
}
} // namespace

Wettbewerb_Struktur* Wettbewerb_Naechste_Runde_Rec(const Wettbewerb_Struktur* w)
{
    return verbunden(w, &Wettbewerb_Struktur::naechste_runde);
}
Wettbewerb_Struktur* Wettbewerb_Vorige_Runde_Rec(const Wettbewerb_Struktur* w)
{
    return verbunden(w, &Wettbewerb_Struktur::vorige_runde);
}
Wettbewerb_Struktur* Wettbewerb_Naechste_Gruppe_Rec(const Wettbewerb_Struktur* w)
{
    return verbunden(w, &Wettbewerb_Struktur::naechste_gruppe);
}
Wettbewerb_Struktur* Wettbewerb_Vorige_Gruppe_Rec(const Wettbewerb_Struktur* w)
{
    return verbunden(w, &Wettbewerb_Struktur::vorige_gruppe);
}

// Ends both walks; the next step of either gives -1 until it is begun again.
void Wettbewerb_Runden_Cursor_Zuruecksetzen()
{
    runden_cursor = -1;
    gruppen_cursor = -1;
}

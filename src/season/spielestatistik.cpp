// What the stored matches say about a team or a player over a season: goals and shots
// per minute and in total, results, the goal counts of the matches, who scored first,
// comebacks and their newest matches; and event counts per player or per team over
// competitions, for the statistics screens and the pre-match report.
#include "club/spieler.h"
#include "club/team.h"
#include "platform/netzmodus.h"
#include "season/spieleintern.h"
#include "season/spiele_test.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

namespace {

// Ids beyond this cap are dropped from the chain list, though their competitions are still marked
// as visited.
constexpr int MAX_KETTE = 1200;
// The flag constants travel in the `arten` masks next to the event bits. This one makes a
// per-player count credit spieler_2 of an event instead of spieler.
constexpr uint32_t ZWEITER_SPIELER = 0x80000000u;
// The two top bits steer the query and are stripped before a mask is compared with the kind bits
// of an event.
constexpr uint32_t OBERE_BITS = 0xC0000000u;
constexpr uint32_t ZUSCHAUER = 0x8000000u;
constexpr uint32_t HEIMSPIELE = 0x20000000u;
constexpr uint32_t SPIELE = 0x10000000u;
constexpr uint32_t GEGEN = 0x4000000u;

Spiele_Get_Statistik_Fn statistik_hook = nullptr;

// The competitions of a chain: every round and parallel group from the root on, each
// once; the visited ones are marked so that a root met twice adds nothing.
void kette(int wettbewerb, std::vector<int>& ids, std::vector<char>& besucht)
{
    // Starting at the root makes any member of a chain stand for the whole of it; a competition
    // whose root has no record is walked from its own record.
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(Wettbewerb_Get_Wurzel(wettbewerb));
    if (!w) w = Wettbewerb_Rec(wettbewerb);
    int runde = Wettbewerb_Index_Von_Rec(w);
    // The counters r and g bound both walks, so links that run in a circle still end.
    for (int r = 0; runde >= 0 && runde < WETTBEWERB_ANZAHL && r < WETTBEWERB_ANZAHL; ++r) {
        int gruppe = runde;
        for (int g = 0; gruppe >= 0 && gruppe < WETTBEWERB_ANZAHL && g < WETTBEWERB_ANZAHL; ++g) {
            const Wettbewerb_Struktur& x = Wettbewerb_Array[gruppe];
            // An unused or visited record ends this round's groups, but the walk goes on to the
            // next round.
            if (x.name[0] == 0 || besucht[static_cast<size_t>(gruppe)]) break;
            besucht[static_cast<size_t>(gruppe)] = 1;
            if (static_cast<int>(ids.size()) < MAX_KETTE) ids.push_back(x.id);
            gruppe = x.naechste_gruppe;
        }
        // The next round hangs on the first group of this one, not on the last group reached.
        // Round A with group A2 and next round B gives A, A2, B.
        runde = Wettbewerb_Array[runde].naechste_runde;
    }
}

// One set of marks is shared by all the chains, so two competitions with the same root yield its
// ids once, at the place of the first. Without initialised competitions the list is empty.
std::vector<int> ketten(const int* wettbewerbe, int anzahl)
{
    std::vector<int> ids;
    if (!Wettbewerb_Ist_Init()) return ids;
    std::vector<char> besucht(WETTBEWERB_ANZAHL, 0);
    for (int k = 0; k < anzahl; ++k) kette(wettbewerbe[k], ids, besucht);
    return ids;
}

// A borrowed view into the stored schedule that owns nothing. The default is an empty view, so
// loops over a missing schedule simply do not run.
struct Sicht {
    const Spiele_Datensatz* saetze = nullptr;
    int anzahl = 0;
};

Sicht spielplan(int wettbewerb)
{
    Liste_Element* e = Spiele_Spielplan_Element(Wettbewerb_Get_Spielplan_Id(wettbewerb));
    if (!e) return {};
    return {Spiele_Saetze(e), Spiele_Kopf(e)->anzahl};
}

// The schedules of many competitions, in their order, found in one walk over the list
// of schedules: a search of its own for each went through the whole list every time.
// Each gets the first schedule of its id, as the search gives it.
std::vector<Sicht> spielplaene(const std::vector<int>& wettbewerbe)
{
    std::vector<std::pair<int32_t, size_t>> gesucht; // schedule id, place in the list asked for
    // Sorting by schedule id while keeping the place lets one stored schedule serve several
    // askers. Schedules 7, 3, 7 sort to (3,1), (7,0), (7,2), and the element with key 7 then fills
    // places 0 and 2. A negative id is not looked up and leaves an empty view at its place.
    for (size_t i = 0; i < wettbewerbe.size(); ++i) {
        const int plan = Wettbewerb_Get_Spielplan_Id(wettbewerbe[i]);
        if (plan >= 0) gesucht.emplace_back(plan, i);
    }
    std::sort(gesucht.begin(), gesucht.end());
    std::vector<Sicht> sichten(wettbewerbe.size());
    std::vector<char> gefunden(wettbewerbe.size(), 0);
    for (Liste_Element* e = Spiele.plaene.next; e && !gesucht.empty(); e = e->next) {
        // Place 0 is the smallest possible, so the search lands on the first entry with this key
        // and the loop takes the rest.
        auto it = std::lower_bound(gesucht.begin(), gesucht.end(), std::pair<int32_t, size_t>{e->key, 0});
        for (; it != gesucht.end() && it->first == e->key; ++it) {
            // A later element with the same key must not replace the first one found.
            if (gefunden[it->second]) continue;
            gefunden[it->second] = 1;
            sichten[it->second] = {Spiele_Saetze(e), Spiele_Kopf(e)->anzahl};
        }
    }
    return sichten;
}

// The events of a record, in their order, where they are stored: the statistics read a
// whole season's events at a time (a tooltip asks every frame), so nothing is copied.
std::span<const Spiel_Ereignis> ereignisse(const Spiele_Datensatz& d)
{
    if (d.erstes_ereignis <= 0 || !Spiele.ereignisse) return {};
    // The stored count is cut to the per-match limit and to what is left of the event pool. With a
    // capacity of 1000 and a start at 990, at most 10 events are read, whatever the record says.
    const int n = std::min({static_cast<int>(d.ereignisse), SPIELE_EREIGNISSE_PRO_SPIEL,
                            Spiele.ereignis_kapazitaet - d.erstes_ereignis});
    if (n <= 0) return {};
    return {Spiele.ereignisse + d.erstes_ereignis, static_cast<size_t>(n)};
}

// Both ends are inclusive and -1 leaves an end open: 12 lies within 5 to -1, but not within -1 to
// 10.
bool in_bereich(int wert, int von, int bis) { return (von == -1 || wert >= von) && (bis == -1 || wert <= bis); }

// Keeps the index into the per-minute tables between 0 and 199; a minute beyond that is counted in
// the last slot.
int minute_index(int minute) { return std::clamp(minute, 0, 199); }

} // namespace

// Team -1 takes the home side's view of every match, so with `seite` 2 nothing is left to count.
// The `spieler` filter narrows shots, goals and the minutes since the last goal; results, first
// goals and comebacks still come from the whole match. Returns 1 when at least one match was
// counted, except on a network client, which passes on the answer to its forwarded query.
int Spiele_Get_Teamstatistik(int team, int spieler, int wettbewerb, int erste_runde, int letzte_runde,
                             int durchgang, int seite, Spiele_Teamstatistik* s)
{
    if (!s) return 0;
    std::memset(s, 0, sizeof *s);
    // Zero is a valid match number and position, so -1 marks "none yet". letzter_sieg_position and
    // letzte_niederlage_position stay 0 here and mean something only once their match number is no
    // longer -1.
    s->letzter_sieg = s->letzte_niederlage = -1;
    s->fuehrung_zuerst_position = s->rueckstand_zuerst_position = -1;
    s->siege_nach_rueckstand_position = s->niederlagen_nach_fuehrung_position = -1;
    if (!Spiele.init) return 0;
    if (Netzwerk_Ist_Client())
        return Spiele_Internet_Client_Get_Teamstatistik(team, spieler, wettbewerb, erste_runde, letzte_runde, durchgang,
                                                        seite, s);
    std::vector<int> wurzeln(WETTBEWERB_ANZAHL);
    int n = 0;
    if (wettbewerb != -1) wurzeln[static_cast<size_t>(n++)] = wettbewerb;
    else n = std::clamp(Wettbewerb_Wettbewerbe_Von_Land(-1, wurzeln.data(), 0), 0, WETTBEWERB_ANZAHL);
    const std::vector<int> ids = ketten(wurzeln.data(), n);
    // Numbers and positions of the newest matches mean something in one schedule only.
    const bool einzeln = wettbewerb != -1;
    // Both stay true until the newest goal of their kind is met, across all schedules of the walk.
    // If the newest match ran 90 minutes without a goal and the one before had its last goal in
    // minute 70 of 90, minuten_ohne_tor becomes 90 + 20 = 110.
    bool tor_offen = true, gegentor_offen = true;
    bool gezaehlt = false;
    for (int id : ids) {
        const Wettbewerb_Struktur* w = Wettbewerb_Rec(id);
        // The per-minute tables take only matches of two 45-minute halves, so that their minutes
        // compare; the totals count the other formats too.
        const bool pro_minute = w && w->halbzeiten == 2 && w->halbzeit_laenge == 45;
        const Sicht plan = spielplan(id);
        // Walking backwards from the end of the schedule is what makes the first hit of each kind
        // the newest one. The match numbers and the minutes since a goal depend on this order.
        for (int pos = plan.anzahl - 1; pos >= 0; --pos) {
            const Spiele_Datensatz& d = plan.saetze[pos];
            if (d.minute == 0 || d.heimtore == -1) continue;
            if (!in_bereich(d.spieltag, erste_runde, letzte_runde) || (durchgang != -1 && d.durchgang != durchgang))
                continue;
            const bool heim = team == -1 || d.heim == team;
            if (team != -1 && d.heim != team && d.gast != team) continue;
            if ((seite == 1 && !heim) || (seite == 2 && heim)) continue;
            gezaehlt = true;
            ++s->spiele;
            const std::span<const Spiel_Ereignis> ev = ereignisse(d);
            // An event is the team's own when its home flag agrees with the side the team plays on
            // in this match.
            auto eigen = [&](const Spiel_Ereignis& e) { return ((e.art & SPIEL_EREIGNIS_HEIM) != 0) == heim; };
            // Newest event first: shots and goals, and how long ago the last goals fell.
            for (auto it = ev.rbegin(); it != ev.rend(); ++it) {
                const Spiel_Ereignis& e = *it;
                if (spieler != -1 && e.spieler != spieler) continue;
                const int m = minute_index(e.minute);
                // The shot and goal bits are tested separately, so an event carrying both counts
                // in both totals.
                if (e.art & SPIEL_EREIGNIS_SCHUSS) {
                    if (eigen(e)) {
                        ++s->schuesse;
                        if (pro_minute) ++s->schuesse_minute[m];
                    } else {
                        ++s->gegenschuesse;
                        if (pro_minute) ++s->gegenschuesse_minute[m];
                    }
                }
                if (!(e.art & SPIEL_EREIGNIS_TOR)) continue;
                if (eigen(e)) {
                    ++s->tore;
                    if (pro_minute) ++s->tore_minute[m];
                    if (tor_offen) s->minuten_ohne_tor += d.minute - e.minute;
                    tor_offen = false;
                } else {
                    ++s->gegentore;
                    if (pro_minute) ++s->gegentore_minute[m];
                    if (gegentor_offen) s->minuten_ohne_gegentor += d.minute - e.minute;
                    gegentor_offen = false;
                }
            }
            // In match order: who scored first, and whether the team led or trailed.
            int wir = 0, die = 0;
            bool erstes = true, zuerst = false, gefuehrt = false, zurueck = false;
            // This pass ignores the player filter, because a lead depends on the goals of both
            // teams. For goals running 0-1, 1-1, 2-1, `zurueck` stays set after the equaliser and
            // the win counts as one after trailing.
            for (const Spiel_Ereignis& e : ev) {
                if (!(e.art & SPIEL_EREIGNIS_TOR)) continue;
                if (eigen(e)) ++wir;
                else ++die;
                if (erstes) zuerst = eigen(e);
                erstes = false;
                gefuehrt = gefuehrt || wir > die;
                zurueck = zurueck || wir < die;
            }
            // Still open after the event loop means that no such goal fell in this match, so its
            // full length is added.
            if (tor_offen) s->minuten_ohne_tor += d.minute;
            if (gegentor_offen) s->minuten_ohne_gegentor += d.minute;
            // Numbers the counted matches from 0 for the first one walked; matches that the
            // filters skip do not use up a number.
            const int nummer = s->spiele - 1;
            auto neuestes = [&](int32_t* feld) {
                // Keeps the first position written, so later, older matches leave it alone.
                if (einzeln && *feld == -1) *feld = pos;
            };
            // Without a goal event nobody scored first, and the match enters neither count.
            if (!erstes) {
                if (zuerst) {
                    ++s->fuehrung_zuerst;
                    neuestes(&s->fuehrung_zuerst_position);
                } else {
                    ++s->rueckstand_zuerst;
                    neuestes(&s->rueckstand_zuerst_position);
                }
            }
            // Results use the stored score, not the goals counted from the events.
            const int eigene = heim ? d.heimtore : d.gasttore;
            const int andere = heim ? d.gasttore : d.heimtore;
            // Matches with this status stay out of the goal-count tables but still count as won,
            // lost or drawn below. Scores of 10 or more have no slot and are left out of the
            // tables.
            if (!(d.status & SPIELE_STATUS_ELFMETER)) {
                if (eigene >= 0 && eigene < 10) ++s->spiele_mit_toren[eigene];
                if (andere >= 0 && andere < 10) ++s->spiele_mit_gegentoren[andere];
            }
            if (eigene > andere) {
                ++s->siege;
                if (einzeln && s->letzter_sieg == -1) {
                    s->letzter_sieg = nummer;
                    s->letzter_sieg_position = pos;
                }
                if (zurueck) {
                    ++s->siege_nach_rueckstand;
                    neuestes(&s->siege_nach_rueckstand_position);
                }
            } else if (eigene < andere) {
                ++s->niederlagen;
                if (einzeln && s->letzte_niederlage == -1) {
                    s->letzte_niederlage = nummer;
                    s->letzte_niederlage_position = pos;
                }
                if (gefuehrt) {
                    ++s->niederlagen_nach_fuehrung;
                    neuestes(&s->niederlagen_nach_fuehrung_position);
                }
            } else {
                ++s->unentschieden;
            }
        }
    }
    return gezaehlt ? 1 : 0;
}

namespace {

// A query counts one to ten kinds of event at once.
bool arten_anzahl_gueltig(int arten_anzahl)
{
    if (arten_anzahl >= 1 && arten_anzahl <= 10) return true;
    Msg_Debug("Cl: Spiele Get_Statistik");
    return false;
}

// One walk over the matches of the competitions and their chains: every event counted
// goes to `zaehlen(kind, player or team, amount)`.
template <class Zaehlen>
void statistik_laufen(bool pro_spieler, bool pro_team, const int* wettbewerbe, int wettbewerb_anzahl, const int* arten,
                      int arten_anzahl, int erste_runde, int letzte_runde, int erste_minute, int letzte_minute, int seite,
                      Zaehlen zaehlen)
{
    // The loop keeps the returned vector of views alive; the list of ids may go earlier, since the
    // views point into the stored schedules and not into it. A negative count is treated as no
    // competitions.
    for (const Sicht& plan : spielplaene(ketten(wettbewerbe, std::max(wettbewerb_anzahl, 0)))) {
        for (int pos = 0; pos < plan.anzahl; ++pos) {
            const Spiele_Datensatz& d = plan.saetze[pos];
            if (d.heimtore == -1 || !in_bereich(d.spieltag, erste_runde, letzte_runde)) continue;
            const std::span<const Spiel_Ereignis> ev = ereignisse(d);
            for (int k = 0; k < arten_anzahl; ++k) {
                uint32_t maske = static_cast<uint32_t>(arten[k]);
                // This kind and the next must stand alone apart from the top bits, hence the
                // comparison for equality. They describe the match, so the minute range and
                // `seite` do not apply, and only the home team is credited.
                if (pro_team && (maske & ~OBERE_BITS) == ZUSCHAUER) {
                    zaehlen(k, d.heim, d.zuschauer);
                    continue;
                }
                if (pro_team && (maske & ~OBERE_BITS) == HEIMSPIELE) {
                    zaehlen(k, d.heim, 1);
                    continue;
                }
                // May be combined with event bits, and both then add up in the same cell: a match
                // with two matching home events gives the home team 1 + 2 = 3 and the away team 1.
                if (maske & SPIELE) {
                    if (pro_team) {
                        zaehlen(k, d.heim, 1);
                        zaehlen(k, d.gast, 1);
                    }
                    maske &= ~SPIELE;
                    if (maske == 0) continue;
                }
                bool gegen = false;
                if (maske & GEGEN) {
                    gegen = true;
                    maske &= ~GEGEN;
                    if (maske == 0) continue;
                }
                const uint32_t bits = maske & ~OBERE_BITS;
                for (const Spiel_Ereignis& e : ev) {
                    if (e.art == 0) continue;
                    const bool heimseite = (e.art & SPIEL_EREIGNIS_HEIM) != 0;
                    if ((seite == 1 && !heimseite) || (seite == 2 && heimseite)) continue;
                    // An event must carry all the bits asked for, so goal and home bits together
                    // count home goals only.
                    if (!in_bereich(e.minute, erste_minute, letzte_minute) || (e.art & bits) != bits) continue;
                    if (pro_spieler) {
                        const int wer = (maske & ZWEITER_SPIELER) ? e.spieler_2 : e.spieler;
                        if (wer != -1 && wer != SPIEL_EREIGNIS_KEIN_SPIELER) zaehlen(k, wer, 1);
                    } else {
                        // The comparison swaps the credited team when GEGEN is set: a home event
                        // then goes to the away team. In a per-player count that flag does not
                        // change who is credited.
                        zaehlen(k, heimseite != gegen ? d.heim : d.gast, 1);
                    }
                }
            }
        }
    }
}

} // namespace

// Fills one block of `anzahl` numbers per kind, so `ausgabe` must hold arten_anzahl times the
// number of players or teams. With 500 players, kind 2 of player 7 stands at 2 * 500 + 7 = 1007.
int Spiele_Get_Statistik(int pro_spieler, int pro_team, const int* wettbewerbe, int wettbewerb_anzahl,
                         const int* arten, int arten_anzahl, int erste_runde, int letzte_runde, int erste_minute,
                         int letzte_minute, int* ausgabe, int seite)
{
    if (!arten_anzahl_gueltig(arten_anzahl)) return 0;
    // The hook runs before the argument checks and the clearing, and is not told `pro_spieler`,
    // `pro_team` or `seite`; filling the table is left to it.
    if (statistik_hook) {
        statistik_hook(wettbewerbe, wettbewerb_anzahl, arten, arten_anzahl, erste_runde, letzte_runde, erste_minute,
                       letzte_minute, ausgabe);
        return 1;
    }
    // Exactly one of the two modes must be chosen; both or neither is refused with `ausgabe`
    // untouched.
    if (!pro_spieler == !pro_team || !ausgabe || !arten || (!wettbewerbe && wettbewerb_anzahl > 0)) return 0;
    const int anzahl = pro_spieler ? std::max(Spieler_Anzahl, 0) : std::max(Team_Globale.anzahl_teams, 0);
    // Cleared before the store is checked, so an uninitialised store answers with zeros and
    // success.
    std::fill(ausgabe, ausgabe + static_cast<size_t>(anzahl) * static_cast<size_t>(arten_anzahl), 0);
    if (!Spiele.init) return 1;
    statistik_laufen(pro_spieler != 0, pro_team != 0, wettbewerbe, wettbewerb_anzahl, arten, arten_anzahl, erste_runde,
                     letzte_runde, erste_minute, letzte_minute, seite, [&](int k, int wer, int wert) {
                         // Numbers outside the table are dropped; a write for them would land in
                         // another kind's block or outside the buffer.
                         if (wer >= 0 && wer < anzahl)
                             ausgabe[static_cast<size_t>(k) * static_cast<size_t>(anzahl) + wer] += wert;
                     });
    return 1;
}

// Gives the same counts for one player over all rounds and minutes and both sides, filtering
// during the walk so that no table of all players is needed.
int Spiele_Get_Spielerstatistik(int spieler, const int* wettbewerbe, int wettbewerb_anzahl, const int* arten,
                                int arten_anzahl, int* werte)
{
    if (!arten_anzahl_gueltig(arten_anzahl)) return 0;
    if (!werte) return 0;
    std::fill(werte, werte + arten_anzahl, 0);
    const int anzahl = std::max(Spieler_Anzahl, 0);
    // Also guards the table index used in the hook branch below. By now `werte` is already zeroed,
    // so a refused player leaves zeros.
    if (spieler < 0 || spieler >= anzahl) return 0;
    if (statistik_hook) {
        // What stands in for the store answers in a table of every player.
        std::vector<int> tabelle(static_cast<size_t>(anzahl) * static_cast<size_t>(arten_anzahl));
        statistik_hook(wettbewerbe, wettbewerb_anzahl, arten, arten_anzahl, -1, -1, -1, -1, tabelle.data());
        for (int k = 0; k < arten_anzahl; ++k) werte[k] = tabelle[static_cast<size_t>(k) * anzahl + spieler];
        return 1;
    }
    if (!arten || (!wettbewerbe && wettbewerb_anzahl > 0)) return 0;
    if (!Spiele.init) return 1;
    statistik_laufen(true, false, wettbewerbe, wettbewerb_anzahl, arten, arten_anzahl, -1, -1, -1, -1, 0,
                     [&](int k, int wer, int wert) {
                         if (wer == spieler) werte[k] += wert;
                     });
    return 1;
}

// One hook serves both event-count queries, while Spiele_Get_Teamstatistik does not consult it.
// Passing null brings back the walk over the stored matches.
void Spiele_Get_Statistik_Hook_Setzen(Spiele_Get_Statistik_Fn fn) { statistik_hook = fn; }

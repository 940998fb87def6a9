/*
 * Carries each club through the time after a match and at the turn of a season: salaries,
 * contracts, injuries, line-ups, computer transfers and the drift of strengths. Team_Nach_Spieltag
 * handles one club per call, and among the clubs one at a time, held in Team_Globale with a
 * countdown, also triggers the work that concerns the whole game: trading and the ageing of the
 * transfer market. The trading pass ends by storing how strong each competition is against its set
 * average, and the next matches read that percentage to decide how readily players improve.
 * Expired contracts run through one shared routine that asks a human manager but decides for a
 * computer club. Routines that change game data return early on a network client.
 */
#include "club/nachspiel.h"
#include "club/nachspiel_test.h"

#include "club/aufstellung.h"
#include "club/autoaufstellung.h"
#include "club/bank.h"
#include "club/compi_training.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/spielergen.h"
#include "club/spielervertrag.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "club/werbung.h"
#include "platform/netzmodus.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "season/season.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Guard for writing routines: on a client it logs the caller's name and returns true, and the
// caller must then leave before it changes anything.
bool client(const char* name)
{
    if (!Netzwerk_Ist_Client()) return false;
    Msg_Debug("%s: CLIENT-WRITE!", name);
    return true;
}

// Checked before a team number is used as an index; it also fails while the team array does not
// exist.
bool team_ok(int t) { return Team_Struktur_Array && t >= 0 && t < Team_Globale.anzahl_teams; }
int markt() { return Team_Globale.transfermarkt_team; }
int liga(int team) { return Team_Wert(TEAM_LIGA, team, 0, READ); }

// Returns a copy of the squad list, so callers can replace or swap players while they walk it. The
// reported count is forced into 0..limit before the vector is cut to it.
std::vector<int> spieler_von(int team, int limit)
{
    std::vector<int> l(static_cast<size_t>(limit));
    int n = Teamspieler_Ins_Array(team, l.data(), limit, 0);
    if (n > limit) n = limit;
    if (n < 0) n = 0;
    l.resize(static_cast<size_t>(n));
    return l;
}

// A squad's strength sum and its maximum per player (0 for an empty squad, which adds
// no players and no average).
struct Kader_Summen {
    int staerke = 0;
    int mittel_max = 0;
    // Marks a filled cache entry. Without it an empty squad, whose sums are both 0, would look
    // like one not worked out yet.
    bool da = false;
};

Kader_Summen kader_summen(int team)
{
    Kader_Summen x;
    x.da = true;
    // Without the arrays or a valid team the sums come from the team routines instead of the
    // direct walk.
    if (!team_ok(team) || !Team_Own_Array || Spieler_Anzahl < 0) {
        x.staerke = Team_Get_Staerke_Summe(team);
        const int spieler = static_cast<int>(spieler_von(team, MAX_SPIELER_PRO_TEAM).size());
        if (spieler > 0) x.mittel_max = Team_Get_Maxstaerke_Summe(team) / spieler;
        return x;
    }
    // The sums of the strength and the maximum over the squad's list, read in one walk.
    int liste[MAX_SPIELER_PRO_TEAM];
    int n = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0);
    if (n > MAX_SPIELER_PRO_TEAM) n = MAX_SPIELER_PRO_TEAM;
    int max = 0;
    for (int i = 0; i < n; ++i) {
        x.staerke += Spieler_Wert(SP_HALBSTERN_STAERKE, liste[i], 0, READ);
        max += Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, liste[i], 0, READ);
    }
    // Integer division: a maximum sum of 190 over 22 players gives 8. An empty squad keeps 0 and
    // avoids the division by zero.
    if (n > 0) x.mittel_max = max / n;
    return x;
}

// The last type whose count is below the minimum squad, else -1.
int fehlende_art(int team)
{
    int anzahl[4] = {0, 0, 0, 0};
    Team_Get_Spieler_Art_Array(team, anzahl, -1, nullptr);
    int art = -1;
    // A later type overwrites an earlier one: with types 1 and 3 both short, the result is 3.
    for (int a = 0; a < 4; ++a)
        if (anzahl[a] < Team_Globale.min_spieler_pro_art[a]) art = a;
    return art;
}

// A player who leaves is regenerated; his club gets a replacement near the league's
// average player.
void spieler_geht(int team, int spieler)
{
    int mittel = Wettbewerb_Get_Spieler_Mittel(liga(team));
    // A negative league average is passed on as -1 and not converted into half stars.
    int ziel = mittel < 0 ? -1 : Spieler_Halbsterne_Umrechnen(mittel, 1);
    Spieler_Auferstehung(team, spieler, 0, ziel);
}

void verlaengerung_anbieten(int team, int spieler)
{
    // One question per contract: while the manager has not answered it (or the judge has
    // not yet carried out his answer), the contract is not offered again, so that no
    // second answer can undo the first.
    if (News_Finde_Nach_Daten(RICHTER_VERTRAGSVERLAENGERUNG, 4, spieler) >= 0) return;
    // The amount is fixed here and goes into both the request and the text, so the manager answers
    // the price he was shown.
    int betrag = Team_Verlaengerung_Betrag(spieler);
    // The offer is open (no answer yet) until the manager answers or the judge lets it expire.
    const Richter_Anfrage angebot{RICHTER_VERTRAGSVERLAENGERUNG, team, team, Kalender_Get_Tag() + NACHSPIEL_ANGEBOT_TAGE,
                                  spieler, betrag, 0, 0, 0, RICHTER_OFFEN};
    char name[32];
    std::snprintf(name, sizeof name, "%s", Spieler_String(SP_NACHNAME, spieler, nullptr, READ));
    News_Neu(team, team, -1, 0x101, &angebot,
             "Der Vertrag von %s läuft aus. Wollen Sie %s für %s einen neuen Vertrag geben?"_cp, name, name,
             Bank_Geld_Zu_Text(static_cast<float>(betrag), team, -1));
}

// A contract that has run out: offered to a human manager, settled by the computer,
// or ended. The tool variant keeps the player in the last case and only withdraws
// the offers.
void vertrag_ende(int team, int p, int n, bool mensch, bool behalten)
{
    // n is the number of matches left after this one: 0 when the contract runs out now, negative
    // when it had already run out. A human manager is asked in both cases, a computer club decides
    // only at 0. From 100 extensions on nobody is asked and the contract simply ends.
    const int verlaengerungen = Spieler_Wert(SP_VERLAENGERUNGEN, p, 0, READ);
    if ((n == 0 || mensch) && verlaengerungen < 100) {
        if (mensch) {
            verlaengerung_anbieten(team, p);
        } else {
            int r = SortMisch_Zufall(0, 100);
            // Roughly nine of ten expiring players leave a computer club; the rest are extended.
            // This branch does not look at behalten, so the player can leave in the tool variant
            // too.
            if (r < 90) spieler_geht(team, p);
            else Spieler_Verlaengerung(p);
        }
        return;
    }
    if (!behalten) spieler_geht(team, p);
    // Withdraws an offer still open for this player, since his contract can no longer be extended.
    if (mensch) News_Loesche_Nach_Daten(RICHTER_VERTRAGSVERLAENGERUNG, 4, p);
}

} // namespace

// Counts every club contract down by one match without playing, paying or training; the transfer
// market is left out.
void Team_Vertraege_Abzaehlen()
{
    if (Netzwerk_Ist_Client() || !Team_Struktur_Array || !Spieler_Struktur_Array) return;
    for (int team = 0; team < Team_Globale.anzahl_teams; ++team) {
        if (team == markt()) continue;
        const bool mensch = Team_Hat_Manager(team) != 0;
        for (int p : spieler_von(team, MAX_SPIELER_PRO_TEAM)) {
            int n = Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ) - 1;
            // The stored counter stops at 0: a player with 1 left is written as 0, one already at
            // 0 gives n = -1 and is not written again.
            if (n >= 0) Spieler_Wert(SP_REST_EINSAETZE, p, n, WRITE);
            if (n <= 0) vertrag_ende(team, p, n, mensch, true);
        }
    }
}

// Endurance run without real matches: each round takes the normal clubs through the after-match
// work and the stadium and advertising bookings, then lets the computer clubs trade once more.
void Team_Dauerspiel()
{
    if (client("Team_Dauerspiel")) return;
    if (!Team_Struktur_Array || !Spieler_Struktur_Array) return;
    for (int runde = 0; runde < TEAM_DAUERSPIEL_RUNDEN; ++runde) {
        Msg_Debug("Dauerspiel Nr. %d", runde);
        for (int team = 0; team < Team_Globale.anzahl_teams; ++team) {
            if (!Team_Ist_Normal(team, 0)) continue;
            Team_Nach_Spieltag(team);
            Werbung_Einnahmen_Buchen(team);
            Stadion_Betriebskosten_Buchen(team);
            // Every second round a home match before a crowd of four fifths of the places.
            if (runde % 2 == 1)
                if (const Stadion_Daten* s = Stadion_Get_Stadion(team, 0)) {
                    // Widened to 64 bits before multiplying, so that places times price cannot
                    // overflow an int. 30,000 places at 20 give 480,000.
                    const int64_t geld = static_cast<int64_t>(s->kapazitaet) * s->preis * 80 / 100;
                    if (geld > 0) Bank_Ueberweisung(-1, team, static_cast<float>(geld), BANK_KAT_ZUSCHAUER, 1, -1);
                }
        }
        Team_Simuliere_Agieren();
    }
}

// Turns a competition's percentage into the width of the draw in
// Team_Variiere_Staerken_Und_Attribute, so a larger result means rarer growth. At 100 percent the
// result is 210; at 95, 5 to the power 3.5 is 279, and 379 gives 795; at 90 the cap of 500 gives
// 1050; at 105 the sum is negative and becomes 0. Leagues stronger than their set average thus
// slow down and weaker ones catch up.
int Team_Entwicklungschance(int prozent)
{
    int d = 100 - prozent;
    // The power is taken of the absolute value, because a negative base with a fractional exponent
    // gives NaN; the sign is put back below.
    double p = std::pow(std::abs(static_cast<double>(d)), 3.5);
    // Capped before the cast, since converting a double too large for the integer type is
    // undefined.
    int64_t e = p > 1e9 ? 1000000000 : static_cast<int64_t>(p);
    if (d < 0) e = -e;
    int64_t k = e + 100;
    if (k < 0) k = 0;
    if (k > 500) k = 500;
    return static_cast<int>(210 * k / 100);
}

// The price grows with each earlier extension: before the cost factor it is 1.4 salaries for the
// first and 3.5 salaries after five, from (3 * 5 + 10) * 1.4 / 10.
int Team_Verlaengerung_Betrag(int spieler)
{
    double c = Spieler_Wert(SP_VERLAENGERUNGEN, spieler, 0, READ);
    double gehalt = Spieler_Get_Gehalt(spieler);
    double betrag = (3 * c + 10) * gehalt * Faktor_0_100.verlaengerung_kosten * 1.4 / 10;
    // Kept below the int limit of 2,147,483,647 before the cast.
    if (betrag > 2e9) betrag = 2e9;
    return static_cast<int>(betrag);
}

// The work for one club after its match. The order matters: salaries and contracts come before the
// final line-up and training steps, which therefore work on the squad as the contracts left it.
void Team_Nach_Spieltag(int team)
{
    if (Netzwerk_Ist_Client() || !team_ok(team) || !Spieler_Struktur_Array) return;
    Team_Globale_Struct& g = Team_Globale;

    // When the countdown has run out, the next club to come through here takes over the role for a
    // newly drawn number of its matches.
    if (g.wochenlauf_countdown == 0) {
        g.wochenlauf_team = team;
        g.wochenlauf_countdown = Rnd(4, 10);
    }
    // Tying the trading to one club keeps it from running again for every club that has played.
    if (team == g.wochenlauf_team) {
        Team_Simuliere_Agieren();
        --g.wochenlauf_countdown;
    }

    const bool mensch = Team_Hat_Manager(team) != 0;
    if (mensch) {
        // Every third match earns a human club one free exchange, up to five: the countdown goes
        // 3, 2, 1 and then starts again at 3. At five it still restarts, without a gain.
        int countdown = Team_Wert(TEAM_TAUSCH_COUNTDOWN, team, 0, READ) - 1;
        if (countdown <= 0) {
            countdown = 3;
            int frei = Team_Wert(TEAM_FREIE_TAUSCHE, team, 0, READ);
            if (frei < 5) Team_Wert(TEAM_FREIE_TAUSCHE, team, frei + 1, WRITE);
        }
        Team_Wert(TEAM_TAUSCH_COUNTDOWN, team, countdown, WRITE);
    }

    Assi_Mannschaftsaufstellung(-1, team, 0);

    const int chance = Team_Entwicklungschance(Wettbewerb_Get_Mittel_Prozent(liga(team)));

    // The market has no matches of its own, so its players develop and age with the same chosen
    // club, using the chance of that club's league.
    if (team == g.wochenlauf_team && team_ok(markt())) {
        for (int p : spieler_von(markt(), MAX_TRANSFERMARKTSPIELER)) {
            Team_Variiere_Staerken_Und_Attribute(markt(), p, chance);
            int rest = Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ) - 1;
            // A market player whose time is up is regenerated on the market at once, with -1 in
            // place of a target strength.
            if (rest <= 0) Spieler_Auferstehung(markt(), p, 0, -1);
            else Spieler_Wert(SP_REST_EINSAETZE, p, rest, WRITE);
        }
    }

    // The list as it was before the match: a replacement who joins now starts next time.
    Gehalt_Anteile gehalt;
    // Worked out once before the loop and reused for every salary of the squad.
    Spieler_Gehalt_Anteile(gehalt);
    for (int p : spieler_von(team, MAX_SPIELER_PRO_TEAM)) {
        // Paid before the contract is counted down, so a player who leaves today still gets this
        // match's salary.
        Bank_Ueberweisung(team, -1, static_cast<float>(Spieler_Get_Gehalt(p, gehalt)), BANK_KAT_GEHALT, 1, -1);
        int n = Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ) - 1;
        if (n >= 0) Spieler_Wert(SP_REST_EINSAETZE, p, n, WRITE);
        Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 0, WRITE);
        if (static_cast<uint32_t>(Spieler_Wert(SP_STATUS, p, 0, READ)) & SP_STATUS_VERLETZT) {
            // A player with one week left is healed now: the weeks become 0 and the injury flag is
            // cleared together.
            int wochen = Spieler_Wert(SP_VERLETZT_WOCHEN, p, 0, READ) - 1;
            if (wochen <= 0) {
                Spieler_Wert(SP_VERLETZT_WOCHEN, p, 0, WRITE);
                Spieler_Wert(SP_STATUS, p, static_cast<int>(SP_STATUS_VERLETZT), CLR_FLAG);
            } else {
                Spieler_Wert(SP_VERLETZT_WOCHEN, p, wochen, WRITE);
            }
        }
        // Only players whose contract goes on can improve; the others fall through to the end of
        // the contract.
        if (n > 0) {
            Team_Variiere_Staerken_Und_Attribute(team, p, chance);
            continue;
        }
        vertrag_ende(team, p, n, mensch, false);
    }

    if (mensch) {
        // The first window slot is renewed after every match.
        Team_Own_Array[team].transferfenster[0] = -1;
        Team_Transferfenster_Refresh(team, -1, -1);
        if (Team_Own_Array[team].aktive_formation & AUFSTELLUNG_AUTOMATIK) Autoaufstellung_Bauen(team);
        if (Manager_Icon_Button_Lesen(team, NACHSPIEL_ICON_AUTO_TRAINING)) Compi_Training_Team(team);
    } else {
        Team_Setze_Startformationen(team);
        Check_Und_Set_Aa(team);
        Compi_Training_Team_Zweimal(team);
    }
}

// Gives a player of a club without a manager a chance to gain one half star, up to his maximum.
// The draw passes at 1000 or below: a chance of 210 draws up to 210,000, about one in 210, while a
// chance of 0 or 1 lets everyone through.
void Team_Variiere_Staerken_Und_Attribute(int team, int spieler, int chance)
{
    if (client("Team_Variiere_Staerken_Und_Attribute")) return;
    if (!team_ok(team) || Team_Hat_Manager(team)) return;
    int r = Rnd(0, chance * 1000);
    if (r > 1000) return;
    int s = Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ);
    if (s < Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, spieler, 0, READ))
        Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, s + 1, WRITE);
}

// Picks a random exchange partner whose sum of maximum strengths differs by at most toleranz. The
// transfer market is the answer whenever no club can be chosen, so callers must expect it.
int Team_Suche_Team_Aehnlicher_Staerke(int team, int toleranz, int art, int menschen_erlaubt, int ausland_selten)
{
    if (client("Team_Suche_Team_Aehnlicher_Staerke")) return markt();
    if (!team_ok(team)) return markt();
    const int m = Team_Get_Maxstaerke_Summe(team);
    const int land = Wettbewerb_Get_Land(liga(team));
    std::vector<int> passend;
    for (int j = 0; j < Team_Globale.anzahl_teams; ++j) {
        if (j == markt() || liga(j) == -1 || j == team) continue;
        if (Team_Hat_Manager(j) && !menschen_erlaubt) continue;
        if (ausland_selten && Wettbewerb_Get_Land(liga(j)) != land) {
            int r = SortMisch_Zufall(0, 100);
            // With ausland_selten, about 19 of 20 foreign clubs are passed over before their
            // strength is looked at.
            if (r < 96) continue;
        }
        if (std::abs(m - Team_Get_Maxstaerke_Summe(j)) > toleranz) continue;
        if (art != -1) {
            int anzahl[4] = {0, 0, 0, 0};
            Team_Get_Spieler_Art_Array(j, anzahl, -1, nullptr);
            // The partner must hold more than the minimum of the wanted type, so that giving one
            // away does not leave it short.
            if (anzahl[art] <= Team_Globale.min_spieler_pro_art[art]) continue;
        }
        passend.push_back(j);
    }
    // A single match is not enough: it too leads to the transfer market.
    if (passend.size() < 2) return markt();
    int i = SortMisch_Zufall(0, static_cast<int>(passend.size()) - 1);
    return passend[static_cast<size_t>(i)];
}

// Works in two parts: first the computer clubs swap players, then the averages of all the season's
// competitions are worked out from the new squads. The second part must follow the first, because
// it caches the squad sums.
void Team_Simuliere_Agieren()
{
    if (client("Team_Simuliere_Agieren")) return;
    if (!Team_Struktur_Array || !Spieler_Struktur_Array) return;
    const Faktor_0_100_Struct& f = Faktor_0_100;
    const bool autopilot = Kalender_Ist_Autopilot() != 0;
    for (int team = 0; team < Team_Globale.anzahl_teams; ++team) {
        if (!Team_Ist_Normal(team, 0)) continue;
        // Human clubs are traded for only while the calendar runs on autopilot.
        if (Team_Hat_Manager(team) && !autopilot) continue;
        // Only a draw of 0 trades, so a larger setting means fewer transfers.
        if (SortMisch_Zufall(0, f.compi_transfer_haeufigkeit_abs) != 0) continue;

        int gesucht = fehlende_art(team);
        std::vector<int> kader = spieler_von(team, MAX_SPIELER_PRO_TEAM);
        const int n = static_cast<int>(kader.size());
        if (n == 0) continue;
        // A club short of a type offers a player of another type (as the partner below
        // does): offering the type it lacks gave a club's last goalkeeper away. A club that
        // lacks nothing draws its 500 tries and offers the fallback's pick, as it always did.
        int p = -1;
        for (int versuch = 0; versuch < 500 && p < 0; ++versuch) {
            int i = SortMisch_Zufall(0, n - 1);
            int kandidat = kader[static_cast<size_t>(i)];
            if (gesucht >= 0 && Spieler_Wert(SP_ART, kandidat, 0, READ) != gesucht) p = kandidat;
        }
        if (p < 0) {
            int i = SortMisch_Zufall(0, n - 1);
            p = kader[static_cast<size_t>(i)];
        }
        const int x = Spieler_Wert(SP_MAX_STAERKE, p, 0, READ);

        int partner;
        int r = SortMisch_Zufall(0, 100);
        if (r < f.compi_transfer_mit_tm) partner = markt();
        else partner = Team_Suche_Team_Aehnlicher_Staerke(team, f.compi_transfer_delta_teams_abs, gesucht, 0, 1);
        if (!team_ok(partner)) continue;
        // From here gesucht means the type the partner lacks, which it must not give away; -1
        // excludes nothing when dealing with the market.
        gesucht = partner == markt() ? -1 : fehlende_art(partner);

        std::vector<int> passend;
        // The larger market limit is used because the partner may be the transfer market itself.
        for (int q : spieler_von(partner, MAX_TRANSFERMARKTSPIELER))
            if (std::abs(Spieler_Wert(SP_MAX_STAERKE, q, 0, READ) - x) <= f.compi_transfer_delta_spieler_abs * 1000 &&
                Spieler_Wert(SP_ART, q, 0, READ) != gesucht)
                passend.push_back(q);
        if (passend.empty()) continue;
        int i = SortMisch_Zufall(0, static_cast<int>(passend.size()) - 1);
        Spieler_Tausche_Alles_Easy(p, passend[static_cast<size_t>(i)], team, partner, 0);
    }

    // A club plays in several of the competitions (league, cup, friendlies) and nothing
    // below changes a squad: its strength and average maximum are worked out once.
    std::vector<Kader_Summen> summen(static_cast<size_t>(Team_Globale.anzahl_teams));
    std::vector<int> wettbewerbe(1200);
    int w_anzahl = Wettbewerb_Wettbewerbe_Der_Saison(wettbewerbe.data());
    if (w_anzahl > static_cast<int>(wettbewerbe.size())) w_anzahl = static_cast<int>(wettbewerbe.size());
    for (int i = 0; i < w_anzahl; ++i) {
        const int w = wettbewerbe[static_cast<size_t>(i)];
        int teams[128];
        int n = Wettbewerb_Get_Teams(w, teams);
        if (n > 128) n = 128;
        if (n <= 0) continue;
        int64_t s = 0, a = 0;
        for (int k = 0; k < n; ++k) {
            const int t = teams[k];
            Kader_Summen x;
            if (team_ok(t)) {
                // A reference into the cache, so the sums filled in here serve the club's other
                // competitions too.
                Kader_Summen& m = summen[static_cast<size_t>(t)];
                if (!m.da) m = kader_summen(t);
                x = m;
            } else {
                // An invalid team number has no cache entry and is worked out each time.
                x = kader_summen(t);
            }
            s += x.staerke;
            a += x.mittel_max;
        }
        int64_t mittel = s / n;
        // Skips competitions whose squads add up to nothing, which would otherwise divide by zero
        // below.
        if (mittel == 0) continue;
        // The set average as a percentage of the real one: 120 against a real 150 gives 80, which
        // Team_Entwicklungschance turns into its slowest growth.
        Wettbewerb_Set_Mittel_Prozent(w, static_cast<int>(Wettbewerb_Get_Team_Mittel(w) * 100 / mittel));
        Wettbewerb_Set_Spieler_Mittel(w, static_cast<int>(a / n));
    }
}

int Team_Saisonzaehler_Erhoehen() { return ++Team_Globale.saison_zaehler; }

// Shifts a squad's strengths up or down for a season, scaled by the league value as a percentage.
// Lowering takes from the current strength and leaves the maximum alone.
void Team_Saison_Staerken_Variieren(int team, int hoch)
{
    if (Netzwerk_Ist_Client() || !team_ok(team)) return;
    const double f = Wettbewerb_Team_Liga_Wert(team) / 100.0;
    for (int p : spieler_von(team, MAX_SPIELER_PRO_TEAM)) {
        int s = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ);
        int m = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ);
        if (hoch) {
            // Weaker players gain more when raised, and stronger ones lose more when lowered,
            // which draws the squad together.
            int r = s <= 8 ? Rnd(1, 2) : Rnd(0, 1);
            // The cast drops fractions: with f = 0.5 a strength of 6 stays 6 on a draw of 1 and
            // becomes 7 on a draw of 2.
            s = static_cast<int>(s + f * r);
            if (m < 12) {
                int r2 = Rnd(1, 2);
                m = static_cast<int>(m + f * r2);
                // An odd maximum is rounded up to an even number of half stars: 9 becomes 10.
                if (m % 2) ++m;
            }
        } else {
            int r = s > 9 ? Rnd(1, 2) : Rnd(0, 1);
            s = static_cast<int>(s - f * r);
        }
        if (s < 0) s = 0;
        if (s > 12) s = 12;
        // Keeps the maximum at or above the strength, after the strength has been held within
        // 0..12.
        if (m < s) m = s;
        Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, m, WRITE);
        Spieler_Wert(SP_HALBSTERN_STAERKE, p, s, WRITE);
    }
}

void Team_Spieler_Saisonstatistik_Sichern(const int* teams, int anzahl)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Team_String: CLIENT-WRITE!");
        return;
    }
    if (!teams || anzahl <= 0 || Spieler_Anzahl <= 0) return;
    // One work table for all the calls below, ten entries per player and one more.
    std::vector<int> tabelle(static_cast<size_t>(Spieler_Anzahl) * 10 + 1);
    // Differs from -1, the league number of a club without a league, so the first team always
    // counts as a change.
    int vorige_liga = -2;
    for (int i = 0; i < anzahl; ++i) {
        const int team = teams[i];
        if (!team_ok(team)) continue;
        int l = liga(team);
        // neu is 1 only for the first player handled after the league changes; clubs should
        // therefore come grouped by league.
        int neu = l != vorige_liga ? 1 : 0;
        vorige_liga = l;
        for (int p : spieler_von(team, MAX_TRANSFERMARKTSPIELER)) {
            // The duel counters start again at zero for every player of the club, with or without
            // a career record.
            Spieler_Wert(SP_ZWEIKAEMPFE, p, 0, WRITE);
            Spieler_Wert(SP_ZWEIKAEMPFE_GEWONNEN, p, 0, WRITE);
            Spieler_Wert(SP_ZAEHLER_N, p, 0, WRITE);
            int masken = 0, aus = 0, werte[10] = {};
            int wert = Spieler_Get_Spieler_Statistik(0, &l, 1, team, p, -1, -1, -1, -1, tabelle.data(), &masken, werte,
                                                     neu, &aus);
            neu = 0;
            // The season's league goals and the strength go onto the career histories of
            // players who have a career record.
            Statistik_Spieler aenderung = Statistik_Keine_Aenderung();
            // The record starts as no change, so only the two fields set here alter the history.
            aenderung.saisontore[0] = static_cast<uint8_t>(wert);
            aenderung.staerke[0] = static_cast<int16_t>(Spieler_Wert(SP_STAERKE, p, 0, READ));
            Statistik_Spieler_Eintragen(p, &aenderung, 0);
        }
    }
}

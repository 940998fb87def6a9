/*
 * Completes the club tables once the players are loaded and keeps squads, shirt numbers and
 * transfer windows consistent afterwards. Team_Nach_Spieler drives the set-up: market strengths,
 * full squads from Team_Spielercheck, then numbers, stadiums and windows, and last the competition
 * averages, because later steps read what earlier ones wrote. Team_Spieler_Tauschen swaps two list
 * entries and then repairs what depends on them through the number and window functions. They
 * share the player lists, the player values and the window slots of each club, where -1 marks an
 * empty slot. The set-up and the exchange return at once on a network client.
 */
#include "club/teamaufbau.h"
#include "club/teamaufbau_test.h"

#include "club/attribut.h"
#include "club/global.h"
#include "club/nachspiel.h"
#include "club/rueckrufe.h"
#include "club/spieler.h"
#include "club/spielergen.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "platform/netzmodus.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "season/season.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Guard for functions that change shared tables: on a network client it logs the caller's name and
// returns true, and the caller then leaves without writing.
bool client(const char* routine)
{
    if (!Netzwerk_Ist_Client()) return false;
    Msg_Debug("%s: CLIENT-WRITE!", routine);
    return true;
}

// The initialisation test comes first, so the team count is not consulted before the tables exist.
// Valid numbers run from 0 to anzahl_teams - 1.
bool team_ok(int team) { return Team_Ist_Initialisiert() && team >= 0 && team < Team_Globale.anzahl_teams; }

// Progress of the long loops of the set-up. No frame is shown for it: every shown
// frame counts toward the frame limit and the input script of a run, and the set-up
// is over in well under a second.
void fortschritt(const char* text)
{
    // One line each, so that the next line of the log starts a line of its own.
    Msg_Log(0, Msg_Format("%s\n", text));
    Msg_Draw_Console();
}

// The value is -1 when the clubs file names no market; comparisons with a valid team number then
// simply fail, and markt_spieler returns an empty list.
int markt() { return Team_Globale.transfermarkt_team; }

// Returns a copy of the market's player numbers, so callers can sort it or change the market while
// walking it. Without a valid market the result is empty, and the count is held between 0 and the
// buffer size before the resize.
std::vector<int> markt_spieler(int filter)
{
    std::vector<int> l(MAX_TRANSFERMARKTSPIELER);
    int n = team_ok(markt()) ? Teamspieler_Ins_Array(markt(), l.data(), MAX_TRANSFERMARKTSPIELER, filter) : 0;
    if (n > MAX_TRANSFERMARKTSPIELER) n = MAX_TRANSFERMARKTSPIELER;
    l.resize(static_cast<size_t>(n < 0 ? 0 : n));
    return l;
}

// Free list slots hold -1, so a number taken from a list has to pass this test before it is used
// as a player index.
bool spieler_ok(int p) { return p >= 0 && p < Spieler_Anzahl; }

} // namespace

// Expects loaded players and clubs whose league entry is already set, since the home country is
// derived from it. With ohne_korrekturen set, the count of listings is skipped, but the squads are
// still filled further down.
void Team_Nach_Spieler(int ohne_korrekturen)
{
    if (client("Team_Nach_Spieler") || !Team_Ist_Initialisiert() || Spieler_Anzahl <= 0) return;
    if (!ohne_korrekturen) Team_Config_Korrekturen();

    for (int p : markt_spieler(TS_FILTER_OHNE_SCOUTS)) {
        // m lies between 2 and 6, so the ceiling in half-stars is an even number from 4 to 12.
        int m = Rnd(2, 6);
        Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 2 * m, WRITE);
        Spieler_Wert(SP_MAX_STAERKE_START, p, Spieler_Wert(SP_MAX_STAERKE, p, 0, READ), WRITE);
        int einsaetze = SortMisch_Zufall(12, 150);
        Spieler_Wert(SP_REST_EINSAETZE, p, einsaetze, WRITE);
        // The floor grows with the remaining appearances. With 120 left, 120 / 50 gives 2, and a
        // factor of 2 makes s = 4; with m = 3 the ceiling is 6, so the strength is then drawn
        // between 4 and 6. With fewer than 50 left the floor is 0.
        int s = Rnd(1, 2) * (Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ) / 50);
        if (s < 2 * m) {
            int z = SortMisch_Zufall(s, 2 * m);
            s = z < s ? s : (z > 2 * m ? 2 * m : z);
        }
        Spieler_Wert(SP_HALBSTERN_STAERKE, p, s, WRITE);
    }

    // All squads are filled in a loop of their own, because the window picks and the averages
    // below read strengths and the market list, which would otherwise still be incomplete for
    // teams later in the order.
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) Team_Spielercheck(t);
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        if (!Team_Ist_Normal(t, 0)) continue;
        int anzahl = 0;
        int32_t* liste = Team_Spielerliste(t, &anzahl);
        // The home country follows the club's league, not the player's nation, so TEAM_LIGA must
        // be valid by now. Team_Set_Basisdaten is the function here that writes it.
        const int land = Wettbewerb_Get_Land(Team_Wert(TEAM_LIGA, t, 0, READ));
        for (int i = 0; liste && i < anzahl; ++i) {
            if (!spieler_ok(liste[i])) continue;
            Team_Vergib_Rueckennummer(t, liste[i]);
            Spieler_Wert(SP_HEIMATLAND, liste[i], land, WRITE);
        }
        if (const Stadion_Daten* s = Stadion_Get_Stadion(t, 0)) {
            // Stadion_Neu gets a local copy, so that its input is not the stored record of the
            // same team.
            Stadion_Daten kopie = *s;
            Stadion_Neu(t, &kopie);
        }
        // With -1 as the player sought, the refresh matches the empty slots and so fills a window
        // that has just been created.
        Team_Transferfenster_Refresh(t, -1, -1);
    }

    std::vector<int> wettbewerbe(1000);
    int n = Wettbewerb_Wettbewerbe_Der_Saison(wettbewerbe.data());
    for (int i = 0; i < n && i < static_cast<int>(wettbewerbe.size()); ++i) {
        int teams[128];
        int k = Wettbewerb_Get_Teams(wettbewerbe[static_cast<size_t>(i)], teams);
        if (k <= 0) continue;
        if (k > 128) k = 128;
        // The mean is an integer division over the teams counted in k; competitions without teams
        // were skipped above, so k is at least 1. Three teams with sums 100, 110 and 121 give 331
        // / 3 = 110.
        long summe = 0;
        for (int j = 0; j < k; ++j) summe += Team_Get_Staerke_Summe(teams[j]);
        Wettbewerb_Set_Team_Mittel(wettbewerbe[static_cast<size_t>(i)], static_cast<int>(summe / k));
    }
    // Runs last, when squads, numbers, windows and averages are in place.
    Team_Simuliere_Agieren();
}

// Counts in how many clubs each player is listed. A player in three clubs is logged twice, once
// per surplus club, but stays in all three lists; a player in none gets a marker as surname.
void Team_Config_Korrekturen()
{
    if (client("Team_Config_Korrekturen") || !Team_Ist_Initialisiert() || Spieler_Anzahl <= 0) return;
    // How many lists name each player; one walk over the lists instead of one per player.
    std::vector<int> listen(static_cast<size_t>(Spieler_Anzahl), 0);
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        int anzahl = 0;
        const int32_t* liste = Team_Spielerliste(t, &anzahl);
        for (int i = 0; liste && i < anzahl; ++i) {
            int p = liste[i];
            if (!spieler_ok(p)) continue;
            // A player listed twice by one club counts once for that club.
            bool schon = false;
            for (int j = 0; j < i && !schon; ++j) schon = liste[j] == p;
            if (!schon) ++listen[static_cast<size_t>(p)];
        }
    }
    for (int p = 0; p < Spieler_Anzahl; ++p) {
        // One progress line per 1000 players, starting with player 0.
        if (p % 1000 == 0) fortschritt(Msg_Format("Sortiere Spieler %d", p));
        int n = listen[static_cast<size_t>(p)];
        for (int k = 1; k < n; ++k) Msg_Debug("SPIELER DOPPELT!");
        if (n == 0) Spieler_String(SP_NACHNAME, p, "WEG!", WRITE);
    }
    fortschritt("Team_Config_Korrekturen ok.");
    // Has to follow the marking loop: the counts in listen were taken earlier, so a player added
    // to a squad before that loop would still count as unlisted and lose his surname.
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) Team_Spielercheck(t);
}

// Appends generated players until the list is as long as listengroesse and returns the resulting
// count. The result is 0 on a client, for an invalid team and for a team without a list. For the
// market it also assigns nations and scout flags, and does so again on each call.
int Team_Spielercheck(int team)
{
    if (client("Team_Spielercheck") || !team_ok(team)) return 0;
    if (team % 100 == 0) fortschritt(Msg_Format("Korrigiere Team %d...", team));
    int32_t* liste = Team_Spielerlisten ? Team_Spielerlisten[team] : nullptr;
    if (!liste) return 0;
    Team_Struktur& s = Team_Struktur_Array[team];
    const int groesse = Team_Fix_Array[team].listengroesse;
    const bool ist_markt = team == markt();
    while (s.spieleranzahl < groesse) {
        int stufe;
        if (ist_markt) {
            stufe = Rnd(10, 990);
        } else {
            int summe = Team_Get_Staerke_Summe(team);
            // The level follows the strength of the squad so far and is worked out anew for each
            // added player: a sum of 120 gives 120 * 1000 / 240 = 500. A squad whose sum is 0
            // offers no measure, so the level is drawn at random.
            stufe = summe > 0 ? summe * 1000 / 240 : Rnd(30, 990);
        }
        int p = Spieler_Get_Und_Init_Leeren_Spieler(Team_Fix_Array[team].nation, stufe);
        // The count does not grow when no player is found, so without the break this loop would
        // not end.
        if (p < 0) {
            Msg_Debug("Team_Spielercheck: keinen Spieler gefunden!");
            break;
        }
        liste[s.spieleranzahl] = p;
        ++s.spieleranzahl;
    }
    if (ist_markt) {
        const int basis = Team_Globale.basis_nation;
        for (int i = 0; i < s.spieleranzahl; ++i) {
            int p = liste[i];
            if (!spieler_ok(p)) continue;
            // The first 500 market slots belong to the base nation. Which slots become scouts
            // depends purely on the position in the list.
            if (i < 500) {
                Spieler_Wert(SP_NATION, p, basis, WRITE);
                continue;
            }
            // From slot 500 on, blocks of 80 slots share a continent: 500 to 579 give 0, 580 to
            // 659 give 1. A block number past the last continent returns -1 and falls back to the
            // base nation.
            int nation = Team_Suche_Zufaelligen_Spieler_Von_Kontinent((i - 500) / 80);
            // A continent without a country keeps the player at home rather than nowhere.
            Spieler_Wert(SP_NATION, p, nation >= 0 ? nation : basis, WRITE);
            // This flag keeps the player out of the picks for transfer windows. OR_FLAG adds it to
            // the status bits that are already set.
            Spieler_Wert(SP_STATUS, p, static_cast<int>(SP_STATUS_SCOUT), OR_FLAG);
        }
    }
    if (s.spieleranzahl != groesse) Msg_Debug("Team_Spielercheck: ERROR!");
    return s.spieleranzahl;
}

// For a continent in use, all country teams assigned to it are candidates. For an entry outside
// the used range or without a name, the team carrying the entry's own name is sought instead, and
// the first match ends the search.
int Team_Suche_Zufaelligen_Spieler_Von_Kontinent(int kontinent)
{
    if (kontinent < 0 || kontinent >= GLOBAL_MAX_KONTINENTE) {
        Msg_Debug("Team_Suche_Zufaelligen_Spieler_Von_Kontinent: falscher Kontinent!");
        return -1;
    }
    if (!Team_Ist_Initialisiert()) return -1;
    const bool in_benutzung = kontinent < Global_Kontinent_Anzahl && Global_Kontinent[kontinent].name[0];
    std::vector<int> kandidaten;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        if (t == markt() || !(Team_Struktur_Array[t].flags & TEAM_FLAG_LANDNAME)) continue;
        if (in_benutzung) {
            if (Team_Fix_Array[t].kontinent == kontinent) kandidaten.push_back(t);
        } else if (std::strcmp(Team_Fix_Array[t].name, Global_Kontinent[kontinent].name) == 0) {
            kandidaten.push_back(t);
            break;
        }
    }
    if (kandidaten.empty()) return -1;
    return kandidaten[static_cast<size_t>(Rnd(0, static_cast<int>(kandidaten.size()) - 1))];
}

// With wettbewerb -1 the competition is looked up for each team separately; any other value is
// written as given. The loop over all teams leaves out the market, while a team named explicitly
// is written in any case.
void Team_Set_Basisdaten(int team, int wettbewerb)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Client-Zugriff: Team_Set_Basisdaten");
        return;
    }
    if (!Team_Ist_Initialisiert()) return;
    auto setzen = [&](int t) {
        int w = wettbewerb == -1 ? Wettbewerb_Von_Team(t, 1) : wettbewerb;
        Team_Wert(TEAM_LIGA, t, w, WRITE);
    };
    if (team != -1) {
        setzen(team);
        return;
    }
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t)
        if (t != markt()) setzen(t);
}

// The number from the player's file entry wins if it lies in 0..99 and no team-mate wears it.
// Otherwise the lowest free number is taken, from 1 for a player whose SP_ART is 0 and from 2 for
// others. If team-mates wear 2 and 3, the first kind gets 1 and the second 4. With nothing free,
// the present number stays. The market assigns no numbers.
void Team_Vergib_Rueckennummer(int team, int spieler)
{
    if (!team_ok(team) || team == markt() || !spieler_ok(spieler)) return;
    bool belegt[100] = {};
    int anzahl = 0;
    const int32_t* liste = Team_Spielerliste(team, &anzahl);
    for (int i = 0; liste && i < anzahl && i < MAX_SPIELER_PRO_TEAM; ++i) {
        int p = liste[i];
        // The player may already stand in the list, as he does during an exchange; his own number
        // must not count as taken.
        if (p == spieler || !spieler_ok(p)) continue;
        int nr = Spieler_Wert(SP_RUECKENNUMMER, p, 0, READ);
        if (nr >= 0 && nr < 100) belegt[nr] = true;
    }
    int nr = Spieler_Wert(SP_RUECKENNUMMER_DATEI, spieler, 0, READ);
    if (nr < 0 || nr > 99 || belegt[nr]) {
        nr = Spieler_Wert(SP_RUECKENNUMMER, spieler, 0, READ);
        for (int k = Spieler_Wert(SP_ART, spieler, 0, READ) == 0 ? 1 : 2; k <= 99; ++k)
            if (!belegt[k]) {
                nr = k;
                break;
            }
    }
    Spieler_Wert(SP_RUECKENNUMMER, spieler, nr, WRITE);
}

// Works in a fixed order: find and check both players, swap the entries, settle the shirt numbers,
// reset spieler2 if asked, recheck the attributes, then repair the windows. Nothing is changed
// before both checks have passed.
void Team_Spieler_Tauschen(int team1, int team2, int spieler1, int spieler2, int zuruecksetzen)
{
    if (client("Team_Spieler_Tauschen")) return;
    // The team count, not the largest possible one: the lists exist only for these.
    if (!team_ok(team1) || !team_ok(team2)) {
        Msg_Debug("Team_Spieler_Kommt_Und_Geht: Team falsch!");
        return;
    }
    int n1 = 0, n2 = 0;
    int32_t* l1 = Team_Spielerliste(team1, &n1);
    int32_t* l2 = Team_Spielerliste(team2, &n2);
    int i1 = -1, i2 = -1;
    for (int i = 0; l1 && i < n1 && i1 < 0; ++i)
        if (l1[i] == spieler1) i1 = i;
    for (int i = 0; l2 && i < n2 && i2 < 0; ++i)
        if (l2[i] == spieler2) i2 = i;
    if (i1 < 0) Msg_Debug("Team_Spieler_Kommt_Und_Geht: VON-Spieler nicht gefunden!");
    if (i2 < 0) Msg_Debug("Team_Spieler_Kommt_Und_Geht: NACH-Spieler nicht gefunden!");
    // Nothing is exchanged unless both stand in their lists.
    if (i1 < 0 || i2 < 0) return;
    if (!spieler_ok(spieler1) || !spieler_ok(spieler2)) {
        Msg_Debug("Team_Spieler_Tauschen: ERROR!");
        return;
    }
    // The entries are overwritten in place, so the list lengths and the positions of all other
    // players stay the same.
    l1[i1] = spieler2;
    l2[i2] = spieler1;

    // Both old numbers are read before either is written, because the second half of the swap
    // still needs nr2 after spieler2 may have got a new number.
    const int nr1 = Spieler_Wert(SP_RUECKENNUMMER, spieler1, 0, READ);
    const int nr2 = Spieler_Wert(SP_RUECKENNUMMER, spieler2, 0, READ);
    // A market player without a number in his file entry inherits the shirt of the man he
    // replaces: if spieler1 wore 7, spieler2 now wears 7. Number 1 is not inherited; then the
    // ordinary assignment decides.
    if (team2 == markt() && Spieler_Wert(SP_RUECKENNUMMER_DATEI, spieler2, 0, READ) == 0 && nr1 != 1)
        Spieler_Wert(SP_RUECKENNUMMER, spieler2, nr1, WRITE);
    else
        Team_Vergib_Rueckennummer(team1, spieler2);
    // The same in the other direction. If team2 is the market, the assignment returns at once and
    // spieler1 takes his old number along.
    if (team1 == markt() && Spieler_Wert(SP_RUECKENNUMMER_DATEI, spieler1, 0, READ) == 0 && nr2 != 1)
        Spieler_Wert(SP_RUECKENNUMMER, spieler1, nr2, WRITE);
    else
        Team_Vergib_Rueckennummer(team2, spieler1);

    if (zuruecksetzen) {
        Spieler_Wert(SP_STAERKE, spieler2, 0, WRITE);
        Spieler_Wert(SP_REST_EINSAETZE, spieler2, 150, WRITE);
        // Positive attributes are cleared, negative ones stay with the player.
        for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a)
            if (Spieler_Wert(a, spieler2, 0, READ) > 0) Spieler_Wert(a, spieler2, 0, WRITE);
    }
    // Follows the reset, so that the check sees the values the player keeps.
    Attribute_Alle_Neu_Pruefen(spieler1);
    Attribute_Alle_Neu_Pruefen(spieler2);

    // Replaces the player who has just left the market and bars the one just handed over, so he is
    // not offered straight back to the same club. This has to precede
    // Team_Transferfenster_Pruefen, which would fill the same slot without barring anyone.
    if (team2 == markt()) Team_Transferfenster_Refresh(team1, spieler2, spieler1);
    if (team1 == markt()) Team_Transferfenster_Refresh(team2, spieler1, spieler2);
    Team_Transferfenster_Pruefen();
    const int aktiv = Team_Globale.aktives_team;
    if (aktiv >= 0 && (team1 == aktiv || team2 == aktiv)) Club_Kader_Geaendert();
}

int Team_Ist_In_Transferfenster(int team, int spieler)
{
    if (!team_ok(team)) return 0;
    for (int32_t p : Team_Own_Array[team].transferfenster)
        if (p == spieler) return 1;
    return 0;
}

// Aims at the average strength of the squad, plus 2 for a club with a manager, and sorts the
// eligible market players by their distance from it. A sum of 92 over 23 players gives 4, so 6
// with a manager; a player of 5 then has distance 1, one of 9 distance 3. Returns -1 if nobody is
// eligible.
int Team_Suche_Passenden_Transferfenster_Spieler(int team, int ausgenommen)
{
    if (!team_ok(team)) return -1;
    const int anzahl = Team_Struktur_Array[team].spieleranzahl;
    int ziel = anzahl > 0 ? Team_Get_Staerke_Summe(team) / anzahl : 0;
    if (Team_Hat_Manager(team)) ziel += 2;
    std::vector<int> spieler, schluessel;
    for (int p : markt_spieler(0)) {
        if (Spieler_Wert(SP_STATUS, p, 0, READ) & static_cast<int>(SP_STATUS_SCOUT)) continue;
        // Players already on offer are left out, so one window does not show the same player
        // twice.
        if (p == ausgenommen || Team_Ist_In_Transferfenster(team, p)) continue;
        spieler.push_back(p);
        schluessel.push_back(std::abs(ziel - Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ)));
    }
    const int n = static_cast<int>(spieler.size());
    if (n == 0) return -1;
    SortMisch_Sortiere(spieler.data(), schluessel.data(), n, 0);
    int r = SortMisch_Zufall(0, 100);
    // A draw above 83 ignores the distance and takes any candidate, which brings some variety into
    // the window.
    if (r > 83) return spieler[static_cast<size_t>(SortMisch_Zufall(0, n - 1))];
    // Draws among the 101 nearest, which needs more than 100 candidates; with fewer, the nearest
    // one is taken.
    if (n > 100) return spieler[static_cast<size_t>(Rnd(0, 100))];
    return spieler[0];
}

void Team_Transferfenster_Refresh(int team, int spieler, int ausgenommen)
{
    if (client("Team_Transferfenster_Refresh") || !team_ok(team) || !Team_Hat_Manager(team)) return;
    // The pick is stored before the next slot is searched, so several empty slots filled in one
    // call get different players. If the search finds nobody, the slot becomes -1.
    for (int32_t& p : Team_Own_Array[team].transferfenster)
        if (p == spieler) p = Team_Suche_Passenden_Transferfenster_Spieler(team, ausgenommen);
}

void Team_Transferfenster_Pruefen()
{
    if (client("Team_Transferfenster_Pruefen") || !Team_Ist_Initialisiert()) return;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        if (!Team_Hat_Manager(t)) continue;
        // Empty slots are left as they are here; filling them is the task of
        // Team_Transferfenster_Refresh.
        for (int32_t& p : Team_Own_Array[t].transferfenster)
            if (p != -1 && Spieler_Get_Team(p) != markt()) p = Team_Suche_Passenden_Transferfenster_Spieler(t, -1);
    }
}

int Team_Suche_Billigen_Tausch_Transferspieler(int)
{
    std::vector<int> spieler = markt_spieler(0);
    const int n = static_cast<int>(spieler.size());
    if (n == 0) return -1;
    std::vector<int> schluessel;
    for (int p : spieler) schluessel.push_back(Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ));
    SortMisch_Sortiere(spieler.data(), schluessel.data(), n, 0);
    int i = SortMisch_Zufall(0, 15);
    // A market of fewer than 16 players gives its weakest rather than a slot past its end.
    return spieler[static_cast<size_t>(i < n ? i : 0)];
}

// Changes morale by a percentage of its present value and keeps it within 0..6. The division drops
// fractions: at +50 a morale of 3 becomes 3 + 1 = 4, while 1 stays 1. Returns 0 without changing
// anything if prozent lies outside -100..100.
int Team_Set_Moral(int prozent)
{
    if (prozent > 100 || prozent < -100) return 0;
    if (client("Team_Set_Moral") || !Team_Ist_Initialisiert()) return 0;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        if (!Team_Ist_Normal(t, 0)) continue;
        int anzahl = 0;
        const int32_t* liste = Team_Spielerliste(t, &anzahl);
        for (int i = 0; liste && i < anzahl; ++i) {
            int p = liste[i];
            if (!spieler_ok(p)) continue;
            int z = Spieler_Wert(SP_MORAL, p, 0, READ);
            z += prozent * z / 100;
            Spieler_Wert(SP_MORAL, p, z < 0 ? 0 : (z > 6 ? 6 : z), WRITE);
        }
    }
    return 1;
}

void Team_Schwaeche_Vier_Spieler(int team)
{
    if (client("Team_Schwaeche_Vier_Spieler") || !team_ok(team)) return;
    int anzahl = 0;
    const int32_t* liste = Team_Spielerliste(team, &anzahl);
    if (!liste || anzahl <= 0) return;
    // A squad of fewer than four has each of its players weakened once.
    const int ziel = anzahl < 4 ? anzahl : 4;
    std::vector<bool> gewaehlt(static_cast<size_t>(anzahl), false);
    // vergeblich counts draws in a row that hit a player already chosen and ends the loop when
    // luck fails for too long. A slot without a valid player still uses up one of the picks.
    for (int k = 0, vergeblich = 0; k < ziel && vergeblich < SORTMISCH_VERSUCHE;) {
        int i = Rnd(0, anzahl - 1);
        if (gewaehlt[static_cast<size_t>(i)]) {
            ++vergeblich;
            continue;
        }
        gewaehlt[static_cast<size_t>(i)] = true;
        ++k;
        vergeblich = 0;
        int p = liste[i];
        if (spieler_ok(p)) Spieler_Wert(SP_STAERKE, p, Spieler_Wert(SP_STAERKE, p, 0, READ) / 2, WRITE);
    }
}

int Team_Basisnation_Heisst_Deutschland()
{
    int basis = Team_Globale.basis_nation;
    return basis >= 0 && Team_Heisst_Deutschland(basis) ? 1 : 0;
}

void Team_Set_Ligaspanne()
{
    if (client("Team_Set_Ligaspanne") || !Team_Ist_Initialisiert()) return;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        if (t == markt() || Team_Fix_Array[t].liga == -1) continue;
        int anzahl = 0;
        const int32_t* liste = Team_Spielerliste(t, &anzahl);
        for (int i = 0; liste && i < anzahl; ++i) {
            const int p = liste[i];
            if (!spieler_ok(p)) continue;
            // Few remaining appearances allow a larger draw and so a better d. With 20 left, a
            // draw of 120 gives 120 / 50 - 1 = 1; with 120 left the draw stays below 50 and d
            // starts at -1.
            int d = SortMisch_Zufall(0, 149 - Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ)) / 50 - 1;
            if (SortMisch_Zufall(0, 100) > 85) ++d;
            // The step is a multiple of 500: a draw of 64 with d = 1 adds 6 * 500 = 3000, with d =
            // -1 it takes 3000 away. The result is then held within 0..12000.
            int staerke = Spieler_Wert(SP_STAERKE, p, 0, READ) + SortMisch_Zufall(0, 100) / 10 * d * 500;
            Spieler_Wert(SP_STAERKE, p, staerke < 0 ? 0 : (staerke > 12000 ? 12000 : staerke), WRITE);
            Spieler_Set_Maxstaerke(p);
            // Read after Spieler_Set_Maxstaerke, so the start value takes over the maximum as it
            // stands after the change of strength.
            Spieler_Wert(SP_MAX_STAERKE_START, p, Spieler_Wert(SP_MAX_STAERKE, p, 0, READ), WRITE);
        }
    }
}

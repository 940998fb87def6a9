/*
 * Rates clubs from their players and turns a season's outcome into money. The strength functions
 * share one path: check the team, fetch the filtered list, add up one value for each player; the
 * comparison of two clubs puts such sums against each other. The tactic is copied out of and
 * checked into the club's own record. At the season's end Team_Set_Finanzdaten stores a rating for
 * each club it handles and, for clubs with a manager, takes the amount from Team_Get_Budget,
 * reports it as news and books it.
 */
#include "club/teamwertung.h"

#include "club/aufstellung.h"
#include "club/bank.h"
#include "club/manager.h"
#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "gfx/blit.h"
#include "gfx/rastport.h"
#include "menu/menue_bildcache.h"
#include "menu/texte.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "season/season.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Both team arrays must exist and the number must be in range before a record is touched; the sums
// below answer -1 otherwise.
bool team_ok(int team)
{
    return Team_Struktur_Array && Team_Own_Array && team >= 0 && team < Team_Globale.anzahl_teams;
}

const char* finanz_text(int n)
{
    return Screen_Text(TEXT_FINANZ_SCREEN, n);
}


// The team's players that pass the type bits of the filter, the starters only when it asks.
int spieler_liste(int team, int filter, int* liste)
{
    // Only the type bits and the starter wish are handed on. Other bits, such as the one for
    // available players, would be taken for status bits by Teamspieler_Ins_Array, so the callers
    // test them themselves.
    const int auswahl = (filter & 0xF) | ((filter & TEAM_STAERKE_STARTELF) ? static_cast<int>(SP_STATUS_STARTELF) : 0);
    int n = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, auswahl);
    return n > MAX_SPIELER_PRO_TEAM ? MAX_SPIELER_PRO_TEAM : n;
}

// x * 100 / ((x + y) / 2), or 100 when the mean is 0; then halved.
int anteil(int x, int y)
{
    // 50 means equal sides: 30 against 10 has the mean 20, 30 * 100 / 20 = 150, and half of it is
    // 75. Two zeros give 50.
    int mittel = (x + y) / 2;
    int wert = mittel ? x * 100 / mittel : 100;
    return wert / 2;
}

// The half stars less the grid row's deduction, as the accessor reads them: asked for
// both squads before and after every match, so a record at hand is read without the
// accessor's dispatch.
int staerke_mit_abzug(int spieler)
{
    const Spieler_Struktur* s = Spieler_Lesbarer_Datensatz(spieler);
    if (!s) return Spieler_Wert(SP_HALBSTERN_STAERKE_MIT_ABZUG, spieler, 0, READ);
    // A strength of 7400 is 7 half stars; with a deduction of 2 it counts 5. A deduction larger
    // than the strength gives 0, so no player lowers the team's sum.
    const int h = s->staerke / 1000 - Spieler_Get_Positionsabzug(spieler, 0);
    return h < 0 ? 0 : h;
}

} // namespace

int Team_Get_Staerke(int team, int filter)
{
    if (!team_ok(team) || Spieler_Anzahl < 0) return -1;
    int liste[MAX_SPIELER_PRO_TEAM];
    int n = spieler_liste(team, filter, liste);
    int summe = 0;
    for (int i = 0; i < n; ++i) {
        int sp = liste[i];
        // With this bit unavailable players are left out and the others count less their deduction
        // for position; without it the full half stars of each listed player are added.
        if (filter & TEAM_STAERKE_VERFUEGBAR) {
            if (static_cast<uint32_t>(Spieler_Wert(SP_STATUS, sp, 0, READ)) & SP_STATUS_NICHT_VERFUEGBAR) continue;
            summe += staerke_mit_abzug(sp);
        } else {
            summe += Spieler_Wert(SP_HALBSTERN_STAERKE, sp, 0, READ);
        }
    }
    return summe;
}

int Team_Get_Staerke_Summe(int team) { return Team_Get_Staerke(team, 0); }

int Team_Get_Maxstaerke(int team, int filter)
{
    if (!team_ok(team) || Spieler_Anzahl < 0) return -1;
    int liste[MAX_SPIELER_PRO_TEAM];
    int n = spieler_liste(team, filter, liste);
    int summe = 0;
    for (int i = 0; i < n; ++i) {
        if ((filter & TEAM_STAERKE_VERFUEGBAR) &&
            (static_cast<uint32_t>(Spieler_Wert(SP_STATUS, liste[i], 0, READ)) & SP_STATUS_NICHT_VERFUEGBAR))
            continue;
        summe += Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, liste[i], 0, READ);
    }
    return summe;
}

int Team_Get_Maxstaerke_Summe(int team) { return Team_Get_Maxstaerke(team, 0); }

int Team_Get_Attribut_Anzahl(int team, int filter)
{
    if (!team_ok(team) || Spieler_Anzahl < 0) return -1;
    int liste[MAX_SPIELER_PRO_TEAM];
    int n = spieler_liste(team, filter, liste);
    int summe = 0;
    for (int i = 0; i < n; ++i) {
        int a = Spieler_Get_Aktive_Anzahl(liste[i], 0);
        // The cap applies to the sum only; the player's own attributes are left as they are.
        if (a > 3) {
            Msg_Debug("%s (%s) hat mehr als 3 Attribute", Spieler_String(SP_NACHNAME, liste[i], nullptr, READ),
                      Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ));
            a = 3;
        }
        summe += a;
    }
    return summe;
}

// Counts players by type, from the list given or, with n at -1 or no list, from the team's own.
// The result is the length of the list, so it exceeds the sum of the four counts when a player has
// an invalid type.
int Team_Get_Spieler_Art_Array(int team, int* anzahl, int n, const int* liste)
{
    if (!anzahl) return 0;
    for (int t = 0; t < 4; ++t) anzahl[t] = 0;
    std::vector<int> eigene;
    if (n == -1 || !liste) {
        if (!team_ok(team) || Spieler_Anzahl < 0) return 0;
        // Sized for the transfer market, whose list can be longer than a squad's.
        eigene.resize(MAX_TRANSFERMARKTSPIELER);
        n = Teamspieler_Ins_Array(team, eigene.data(), MAX_TRANSFERMARKTSPIELER, 0);
        if (n > MAX_TRANSFERMARKTSPIELER) n = MAX_TRANSFERMARKTSPIELER;
        liste = eigene.data();
    }
    for (int i = 0; i < n; ++i) {
        int art = Spieler_Wert(SP_ART, liste[i], 0, READ);
        if (art < 0 || art > 3) {
            Msg_Debug("Team_Get_Spieler_Art_Array: ART!");
            continue;
        }
        ++anzahl[art];
    }
    return n < 0 ? 0 : n;
}

// Compares line against line as seen by team_a: its defence with the other attack, midfield with
// midfield, its attack with the other defence. Values above 50 favour team_a.
int Team_Vergleiche_Abw_Mit_Stu(int team_a, int team_b, int* gesamt, int* abwehr, int* mittelfeld, int* sturm,
                                int filter)
{
    if (!gesamt || !abwehr || !mittelfeld || !sturm) {
        Msg_Debug("Team_Vergleiche_Abw_Mit_Stu: NULL-Pointer!");
        return 0;
    }
    if (team_a == -1 || team_b == -1 || filter == -1) {
        Msg_Debug("Team_Vergleiche_Abw_Mit_Stu: Parameter-Fehler (NIX)!");
        return 0;
    }
    // The caller's type bits are dropped because each sum below sets its own; the remaining wishes
    // hold for both clubs.
    int f = filter & ~0xF;
    // Defenders count 55 percent against the other side's forwards.
    int d_a = Team_Get_Staerke(team_a, f | TS_FILTER_ABWEHR) * 55 / 100;
    int s_b = Team_Get_Staerke(team_b, f | TS_FILTER_STURM);
    *abwehr = anteil(d_a, s_b);
    int m_a = Team_Get_Staerke(team_a, f | TS_FILTER_MITTELFELD);
    int m_b = Team_Get_Staerke(team_b, f | TS_FILTER_MITTELFELD);
    *mittelfeld = anteil(m_a, m_b);
    int s_a = Team_Get_Staerke(team_a, f | TS_FILTER_STURM);
    int d_b = Team_Get_Staerke(team_b, f | TS_FILTER_ABWEHR) * 55 / 100;
    *sturm = anteil(s_a, d_b);
    *gesamt = anteil(d_a + m_a + s_a, s_b + m_b + d_b);
    return *gesamt;
}

// Writes half stars as stars: 7 becomes "3.5", 6 becomes "3.0".
char* Team_Halbsterne_Text(int n) { return Msg_Format("%d.%d", n / 2, n % 2 ? 5 : 0); }

void Team_Zeichne_Sterne(int wert, Rastport* ziel, int x, int y)
{
    if (Rastport* stern = Menue_Get_Slave_Rastport(8324, nullptr)) {
        // A whole star stands for 40 and a half one for 20: a value of 100 draws two whole stars,
        // and 100 / 20 = 5 is odd, so a half one follows at the advanced x.
        for (int i = 0; i < wert / 40; ++i) {
            Blit_Draw(stern, 0, 0, stern->width, stern->height, ziel, x, y, Blit_Preset[1]);
            x += stern->width + 2;
        }
    }
    if ((wert / 20) % 2 != 0)
        if (Rastport* halb = Menue_Get_Slave_Rastport(8325, nullptr))
            Blit_Draw(halb, 0, 0, halb->width, halb->height, ziel, x, y, Blit_Preset[1]);
}

void Team_Get_Aktuelle_Taktik(int team, int8_t* bytes)
{
    if (!bytes) {
        Msg_Debug("Team_Get_Aktuelle_Taktik: NULL-Pointer!");
        return;
    }
    if (!team_ok(team)) return;
    std::memcpy(bytes, Team_Own_Array[team].taktik, TEAM_TAKTIK_BYTES);
}

// Stores the tactic after forcing each byte into its range. The corrections are also written to
// the caller's array, which then matches what was stored.
void Team_Set_Aktuelle_Taktik(int team, int8_t* bytes)
{
    if (Sitzung_Fremder_Verein(team)) {
        Msg_Debug("Team_String: CLIENT-WRITE!");
        return;
    }
    if (!bytes) {
        Msg_Debug("Team_Get_Aktuelle_Taktik: NULL-Pointer!");
        return;
    }
    if (!team_ok(team)) return;
    for (int i = 0; i < TEAM_TAKTIK_BYTES; ++i) {
        if (bytes[i] > TEAM_TAKTIK_MAXIMUM[i]) {
            Msg_Debug("%s", "Team_Get_Aktuelle_Taktik: Wert zu groß"_cp);
            bytes[i] = TEAM_TAKTIK_MAXIMUM[i];
        }
        // A negative byte would select no tactic at all (and index before the match
        // engine's tables): it becomes the lowest choice.
        if (bytes[i] < 0) {
            Msg_Debug("Team_Get_Aktuelle_Taktik: Wert negativ");
            bytes[i] = 0;
        }
        Team_Own_Array[team].taktik[i] = static_cast<uint8_t>(bytes[i]);
    }
}

int Team_Get_Budget(int team, int* basis)
{
    static constexpr int nach_schwierigkeit[5] = {2500000, 1500000, 1000000, 500000, 0};
    // The difficulty is limited to the table's five entries; a higher one gives a smaller amount.
    int s = Spiel_Schwierigkeit < 0 ? 0 : Spiel_Schwierigkeit > 4 ? 4 : Spiel_Schwierigkeit;
    int b = Wettbewerb_Ligastufe_Prozent(team) * 75000 + nach_schwierigkeit[s];
    b = (b / 2) / 100000 * 100000;
    int x = b / 4;
    int p = static_cast<int>(std::lround(Wettbewerb_Team_Tabellen_Prozent(team, nullptr)));
    // Adds two and a half times the table percentage of half the base. With league percent 50 and
    // difficulty 1 the base is 5250000 / 2 rounded down to 2600000, a quarter is 650000, and 60
    // percent of 1300000 times 2.5 adds 1950000, making 2600000.
    x += ((b / 2) * p / 100) / 10 * 25;
    x = Wettbewerb_Wert_Nach_Teamzahl(team, x, 1);
    if (basis) *basis = b;
    // Rounds down to full hundred thousands and adds one more, so an amount from 0 to 99999 still
    // pays 100000.
    return x / 100000 * 100000 + 100000;
}

void Team_Set_Finanzdaten(int team, int ergebnis)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Client-Zugriff: Team_Set_Finanzdaten");
        return;
    }
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        // A team of -1 means all clubs but the transfer market; otherwise only the one named.
        if (team != -1 ? t != team : t == Team_Globale.transfermarkt_team) continue;
        if (!team_ok(t)) continue;
        int platz = 0;
        float prozent = Wettbewerb_Team_Tabellen_Prozent(t, &platz);
        int wichtigkeit = Wettbewerb_Team_Wichtigkeit(t, 1, 0, 0);
        Team_Own_Array[t].bewertung =
            static_cast<uint8_t>(static_cast<int>(0.8 * static_cast<double>(prozent) + 0.2 * wichtigkeit));
        if (!Team_Hat_Manager(t)) continue;
        int basis = 0;
        int geld = Team_Get_Budget(t, &basis);
        const char* text;
        // The order decides: relegation pays nothing whatever the place, and a champion who is
        // also promoted gets the champion's bonus, not the promotion one. For a base of 2600000
        // these are 1700000 and 1300000.
        if (ergebnis == 2) {
            text = finanz_text(TEAM_TEXT_ABSTIEG);
            geld = 0;
        } else if (platz == 0) {
            geld += (basis / 3 * 2) / 100000 * 100000;
            text = Gfx_Text_Drucken(Screen_Texte[TEXT_FINANZ_SCREEN], TEAM_TEXT_MEISTER, "s", Bank_Geld_Zu_Text(static_cast<float>(geld), t, -1));
        } else if (ergebnis == 1) {
            int bonus = (basis / 4 * 2) / 100000 * 100000;
            text = Gfx_Text_Drucken(Screen_Texte[TEXT_FINANZ_SCREEN], TEAM_TEXT_AUFSTIEG, "ss", Bank_Geld_Zu_Text(static_cast<float>(geld), t, -1),
                                    Bank_Geld_Zu_Text(static_cast<float>(bonus), t, -1));
            // Added only after the text was made, since the news names the amount and the bonus
            // separately while the booking carries both.
            geld += bonus;
        } else {
            text = Gfx_Text_Drucken(Screen_Texte[TEXT_FINANZ_SCREEN], TEAM_TEXT_SAISON, "ds", platz + 1,
                                    Bank_Geld_Zu_Text(static_cast<float>(geld), t, -1));
        }
        News_Neu(-1, t, -1, 0x1004, nullptr, "%s", text);
        if (geld != 0) Bank_Ueberweisung(-1, t, static_cast<float>(geld), BANK_KAT_PRAEMIE, 1, -1);
    }
}

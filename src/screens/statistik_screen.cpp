/*
 * Draws a plain text report on the loaded data and keeps a copy of the lines it writes. Opening
 * builds the single icon on first use and takes a snapshot of the season's competitions. The
 * icon's draw handler then computes the report anew at each drawing, from that snapshot and the
 * current club and player data. Text passes through one helper, which stores the line and then
 * paints it if there is a drawing surface. The stored lines stay readable until the next drawing,
 * which begins by clearing them.
 */
#include "screens/statistik_screen.h"
#include "screens/statistik_screen_test.h"

#include "club/attribut.h"
#include "club/club.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "gfx/font_printf.h"
#include "gfx/rastport.h"
#include "menu/menue_icon.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "screens/tabelle.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int WEISS = 65535;
// The collecting call is given no capacity, so this must hold a whole season's list; the clamp
// after the call limits the count, not what was written.
constexpr int LISTE_MAX = 200;
constexpr int ZEILEN_MAX = 260;
// The fewest players of each type (keeper, defender, midfielder, forward) a squad needs.
constexpr int MINDESTENS[4] = {2, 4, 5, 4};

int wettbewerbe[LISTE_MAX];
int wettbewerbe_anzahl = 0;
// Set at the end of the first drawing, so the names of the short clubs go to the debug log once
// per program run and not at each repaint.
bool protokolliert = false;
Screen_Icon icons[2];
bool gebaut = false;
std::vector<std::string> zeilen;

void zeile(int x, int y, const char* text)
{
    // Stored before the surface check, so the lines exist without a surface too. Past the limit a
    // line is still painted but no longer kept.
    if (zeilen.size() < ZEILEN_MAX) zeilen.emplace_back(text);
    if (Screen_Rastport) Font_Printf(Screen_Rastport, Util_Get_Font(10), "%s", x, y, text);
}

// The transfer-market players with (or without) the scouted mark, by full stars.
void sterne_zaehlen(bool scouts, int* eimer)
{
    const int markt = Team_Globale.transfermarkt_team;
    std::vector<int> liste(MAX_TRANSFERMARKTSPIELER);
    const int n = markt < 0 ? 0
                            : std::clamp(Teamspieler_Ins_Array(markt, liste.data(), MAX_TRANSFERMARKTSPIELER, 0), 0,
                                         MAX_TRANSFERMARKTSPIELER);
    for (int k = 0; k < 6; ++k) eimer[k] = 0;
    for (int i = 0; i < n; ++i) {
        const bool scout = (static_cast<uint32_t>(Spieler_Wert(SP_STATUS, liste[i], 0, READ)) & SP_STATUS_SCOUT) != 0;
        if (scout != scouts) continue;
        // Half stars halve downwards: 7 half stars count as 3 full ones. The clamp puts anything
        // above 5 stars into the last bucket.
        const int sterne = Spieler_Wert(SP_HALBSTERN_STAERKE, liste[i], 0, READ) / 2;
        ++eimer[std::clamp(sterne, 0, 5)];
    }
}

} // namespace

void Staerke_Screen_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(STAERKE_SCREEN_ICON)) return;
    if (!gebaut) {
        gebaut = true;
        icons[0] = Menue_Icon_Neu(STAERKE_SCREEN_ICON, -1, ICON_FLAG_KEINE_EINGABE, 0, 0, 100, 1);
        icons[0].breite = 800;
        icons[0].hoehe = 460;
        icons[0].farbe = 1;
        icons[0].draw_handler = Staerke_Screen_Zeichnen;
        icons[1] = Screen_Icon{};
    }
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    Menue_Screen_Icon_Liste_Hinzufuegen(icons);
    wettbewerbe_anzahl = std::clamp(Tabelle_Screen_Wettbewerbe_Sammeln(wettbewerbe, 0), 0, LISTE_MAX);
}

void Staerke_Screen_Zeichnen(Screen_Icon* icon, int, int y, int)
{
    zeilen.clear();
    const int oben = y;
    // With many competitions the whole text would run past the bottom: the two pools then
    // stand in a column of their own at the right.
    const int hoehe = icon && icon->hoehe > 0 ? icon->hoehe : 460;
    // Adds up the height of a single column: 12 per competition, 2 * (22 + 72) = 188 for the pools
    // and 54 for the closing lines. At height 460 the limit is 448, so 17 competitions (446) still
    // fit and 18 (458) move the pools to the right.
    const bool rechts = wettbewerbe_anzahl * 12 + 2 * (22 + 6 * 12) + 42 + 12 > hoehe - 12;
    char buf[256];
    for (int c = 0; c < wettbewerbe_anzahl; ++c) {
        y += 12;
        int teams[WETTBEWERB_MAX_TEAMS];
        const int n = std::clamp(Wettbewerb_Get_Teams(wettbewerbe[c], teams), 0, WETTBEWERB_MAX_TEAMS);
        int minimum = 999999, maximum = -1, summe = 0, max_summe = 0;
        for (int t = 0; t < n; ++t) {
            const int s = Team_Get_Staerke_Summe(teams[t]);
            minimum = std::min(minimum, s);
            maximum = std::max(maximum, s);
            summe += s;
            std::vector<int> spieler(MAX_TRANSFERMARKTSPIELER);
            const int k = std::clamp(Teamspieler_Ins_Array(teams[t], spieler.data(), MAX_TRANSFERMARKTSPIELER, 0), 0,
                                     MAX_TRANSFERMARKTSPIELER);
            for (int i = 0; i < k; ++i) max_summe += Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, spieler[i], 0, READ);
        }
        const char* name = Font_Name_Ohne_Codes(Wettbewerb_Get_Name(wettbewerbe[c], 0));
        // D-Max divides by a fixed 20 players per club, whatever the real squad size: 2 clubs with
        // a sum of 320 show 320 / 40 = 8.
        if (n > 0)
            std::snprintf(buf, sizeof buf, "^c%05d%s^fb0010^tr0270D=%4d^tr0370Min=%4d^tr0470Max=%4d^tr0570D-Max=%2d^fe",
                          WEISS, name, summe / n, minimum, maximum, max_summe / (n * 20));
        else
            // Without clubs there is no average to show.
            std::snprintf(buf, sizeof buf, "^c%05d%s^fb0010^tr0270D=   -^tr0370Min=   -^tr0470Max=   -^tr0570D-Max= -^fe",
                          WEISS, name);
        zeile(5, y, buf);
    }
    const int links_y = y;
    const int x = rechts ? 583 : 5;
    // The heading step of 22 follows, so the right column starts at oben + 12, level with the
    // first competition.
    if (rechts) y = oben - 10;
    for (int scouts = 0; scouts < 2; ++scouts) {
        y += 22;
        std::snprintf(buf, sizeof buf, "^c%05d%s", WEISS,
                      scouts ? "Transfermarkt-Stärken (nur Scouts):"_cp : "Transfermarkt-Stärken (ohne Scouts):"_cp);
        zeile(x, y, buf);
        int eimer[6];
        sterne_zaehlen(scouts != 0, eimer);
        for (int k = 0; k < 6; ++k) {
            y += 12;
            std::snprintf(buf, sizeof buf, "^c%05d^fb0010<%d: %d^fe", WEISS, k + 1, eimer[k]);
            zeile(x, y, buf);
        }
    }
    // Back to the left column: with the 42 added next, the closing lines start 22 below the last
    // competition.
    if (rechts) y = links_y - 20;
    y += 42;
    long long attribute = 0;
    const int spieler_anzahl = std::max(0, Spieler_Anzahl);
    for (int p = 0; p < spieler_anzahl; ++p) {
        int feld[18];
        attribute += std::max(0, Attribute_Get_Attribute(p, feld, 18, 1));
    }
    std::snprintf(buf, sizeof buf, "^c%05d%d Spieler, %lld Attribute, Schnitt=%2.2f pro Spieler", WEISS, spieler_anzahl,
                  attribute, spieler_anzahl > 0 ? static_cast<double>(attribute) / spieler_anzahl : 0.0);
    zeile(5, y, buf);
    y += 12;
    int not_teams = 0;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        if (!Team_Ist_Normal(t, 0)) continue;
        int arten[4] = {};
        Team_Get_Spieler_Art_Array(t, arten, -1, nullptr);
        bool knapp = false;
        // One short type is enough, and a club counts once: 2, 4, 4, 6 is short because of the 4
        // midfielders.
        for (int a = 0; a < 4; ++a) knapp = knapp || arten[a] < MINDESTENS[a];
        if (!knapp) continue;
        ++not_teams;
        if (!protokolliert) Msg_Debug("%s\n", Team_String(TEAM_NAME, t, nullptr, READ));
    }
    std::snprintf(buf, sizeof buf, "NOT-Teams: %d", not_teams);
    zeile(5, y, buf);
    protokolliert = true;
}

// The pointer is valid until the next drawing clears the lines; an index out of range gives an
// empty text.
const char* Staerke_Screen_Zeile(int n) { return n >= 0 && n < static_cast<int>(zeilen.size()) ? zeilen[n].c_str() : ""; }
int Staerke_Screen_Zeilen() { return static_cast<int>(zeilen.size()); }

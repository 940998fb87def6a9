/*
 * Shows the clubs on the left and, on the right, the players of one club or of the transfer
 * market, and lets the manager exchange leagues, swap players and start editing single fields. The
 * icon arrays are built once and double as the model: a row's wert1 holds the club or player it
 * shows, -1 for none, and the drawing handlers read it back. Club and player numbers go into
 * teamliste and pool and from there through an offset into the rows. aktuelles decides which
 * player view is active. Opening fills teamliste, so it comes before sorting, scrolling and
 * clicks.
 */
#include "screens/editor.h"
#include "screens/editor_test.h"

#include "club/attribut.h"
#include "club/club.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "club/aufstellung.h"
#include "gfx/font_printf.h"
#include "gfx/gesicht.h"
#include "gfx/gfx.h"
#include "gfx/wappen.h"
#include "gfx/rastport.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/menue_scroll.h"
#include "menu/texte.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "screens/buero.h"
#include "screens/editor_fenster.h"
#include "screens/spielerzeile.h"
#include "season/wettbewerb.h"
#include "season/wettbewerbconfig.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int WEISS = 0xFFFF;
constexpr int ZEILE_Y0 = 116;
constexpr int ZEILE_H = 17;
constexpr int ZEILE_W = 355;
constexpr int TEAM_X = 8;
constexpr int SPIELER_X = 382;
constexpr int SCROLL_OBEN = 116;
constexpr int SCROLL_UNTEN = 372;

// Texts of the section.
enum {
    T_LIGA = 0,
    T_NUMMER = 1,
    T_POSITION = 2,
    T_NAME = 3,
    T_STAERKE = 4,
    T_ATTRIBUTE = 5,
    T_NATION = 6,
    T_GEHALTEN_AUS = 7,
    T_GEHALTENER_VEREIN = 8,
    T_NACH_LIGA = 9,
    T_NACH_NAME = 10,
    T_NEU_LADEN = 11,
    T_SPEICHERN = 12,
    T_EINSAETZE = 17,
    T_KONTINENT = 22,
    T_BEENDEN = 23,
    T_TITEL = 31,
    T_SPIELER_HALTEN = 34,
    T_VEREIN_HALTEN = 35,
    T_MARKT = 47,
    T_MARKT_SCOUT = 48,
};

Screen_Icon rahmen[12];
// Behind the club rows lie the two market rows, the strip of the held club and an empty icon that
// ends the list. spielerzeilen ends likewise with the held player's strip and an empty icon.
Screen_Icon teamzeilen[EDITOR_ZEILEN + 4];
Screen_Icon spielerzeilen[EDITOR_ZEILEN + 2];
Screen_Icon sortierung[3];
Icon_Text_Eintrag kopf_texte[8];
Icon_Text_Eintrag knopf_labels[3];
Icon_Text_Eintrag sort_labels[2];
Scrollbar_Typ team_balken, pool_balken;
bool gebaut = false;

// Club numbers in display order, without the transfer market's club. team_anzahl must not exceed
// its size, because sorting and the rows index the list up to that count.
std::vector<int> teamliste;
int team_anzahl = 0;
int team_versatz = 0;
int aktuelles = 1;
// The market players last read. They stay here while a club is shown, and scrolling works on them
// without a new read.
int pool[EDITOR_POOL_MAX];
int pool_anzahl = 0;
int kontinent_zahl[EDITOR_KONTINENTE];
int pool_versatz = 1;
// The player whose row shows stars in place of his names, -1 for none.
int sterne_spieler = -1;
// Stands in for the manager's stored button state while the active club has no manager.
int ordnung_ohne_manager = 0;

int markt() { return Team_Globale.transfermarkt_team; }
bool team_gueltig(int t) { return t >= 0 && t < Team_Globale.anzahl_teams; }
bool spieler_gueltig(int p) { return p >= 0 && p < Spieler_Anzahl; }
// The two strips are also the store of what is held: wert1 is the held club or player, and for a
// player wert2 is the club he was taken from.
Screen_Icon& teamablage() { return teamzeilen[EDITOR_ZEILEN + 2]; }
Screen_Icon& spielerablage() { return spielerzeilen[EDITOR_ZEILEN]; }
Screen_Icon& pool_zeile(int k) { return teamzeilen[EDITOR_ZEILEN + k]; }

const char* team_name(int t) { return team_gueltig(t) ? Font_Name_Ohne_Codes(Team_String(TEAM_NAME_ZEIGER, t, nullptr, READ)) : ""; }

Screen_Icon knopf(int nummer, int bild, int bild_an, int x, int y, Icon_Text_Eintrag& label, Menue_Event_Fn f)
{
    Screen_Icon i = Menue_Icon_Neu(nummer, bild, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE, ICON_GEDRUECKT_BILD, x, y, 4);
    i.bild_gedrueckt = bild_an;
    i.event_handler = f;
    Buero_Knopf_Label(i, label);
    return i;
}

// Resets heading k and hangs it behind heading k - 1. The headings must be made in ascending
// order: making k - 1 after k would reset its link and cut the chain there.
void kopftext(int k, int16_t x, int16_t flags)
{
    Icon_Text_Eintrag& e = kopf_texte[k];
    e = Icon_Text_Eintrag{};
    e.font = 9;
    e.flags = flags;
    e.x = x;
    e.y = 21;
    if (k > 0) kopf_texte[k - 1].naechster = &e;
}

// Builds the icon lists a single time. Functions that may run before the screen was opened call it
// first, so they find rows with -1 instead of zeroed icons, whose 0 would read as club or player
// 0.
void bauen()
{
    if (gebaut) return;
    gebaut = true;
    int k = 0;
    rahmen[k++] = Menue_Icon_Neu(EDITOR_HINTERGRUND, 28346, ICON_FLAG_STANDARD, 0, 0, 0, 1);
    Screen_Icon kopf = Menue_Icon_Neu(EDITOR_KOPF, 28354, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE, ICON_TRANSPARENT, 3, 82, 2);
    kopf.draw_handler = Editor_Screen_Kopf_Zeichnen;
    // Headings: three at fixed places, the rest centred on the header's middle plus an offset.
    static constexpr int16_t LINKS[3] = {253, 397, 420};
    static constexpr int16_t MITTE[5] = {82, 158, 262, 213, 321};
    for (int i = 0; i < 3; ++i) kopftext(i, LINKS[i], 0);
    for (int i = 0; i < 5; ++i) kopftext(3 + i, MITTE[i], ICON_TEXT_ZENTRIERT_X);
    // The icon points to the first heading; the other seven are reached through naechster.
    kopf.extra = &kopf_texte[0];
    rahmen[k++] = kopf;
    // The order in rahmen matters: the club list's scroll button lands at index 3 and the player
    // list's at 5, and other functions address them by these numbers. An icon put in before them
    // shifts both.
    rahmen[k] = Menue_Icon_Neu(EDITOR_TEAM_SCROLL_BAHN, 28366, ICON_FLAG_STANDARD, 0, 363, 112, 3);
    rahmen[k + 1] = Menue_Icon_Neu(EDITOR_TEAM_SCROLL_KNOPF, 16152, ICON_FLAG_STANDARD, 0, 364, SCROLL_OBEN, 4);
    Menue_Scrollbar_Verbinden(rahmen[k], rahmen[k + 1], team_balken, Editor_Screen_Teamliste_Scroll, 364, SCROLL_OBEN,
                              SCROLL_UNTEN);
    k += 2;
    rahmen[k] = Menue_Icon_Neu(EDITOR_POOL_SCROLL_BAHN, 28366, ICON_FLAG_STANDARD, 0, 779, 112, 3);
    rahmen[k + 1] = Menue_Icon_Neu(EDITOR_POOL_SCROLL_KNOPF, 16152, ICON_FLAG_STANDARD, 0, 780, SCROLL_OBEN, 4);
    Menue_Scrollbar_Verbinden(rahmen[k], rahmen[k + 1], pool_balken, Editor_Screen_Spielerliste_Scroll, 780, SCROLL_OBEN,
                              SCROLL_UNTEN);
    k += 2;
    rahmen[k++] = knopf(EDITOR_SPEICHERN, 28378, 28377, 610, 569, knopf_labels[0], Editor_Screen_Speichern_Klick);
    rahmen[k++] = knopf(EDITOR_NEU_LADEN, 28380, 28379, 510, 569, knopf_labels[1], Editor_Screen_Neu_Laden_Klick);
    rahmen[k++] = knopf(EDITOR_BEENDEN, 28382, 28381, 710, 569, knopf_labels[2], Editor_Screen_Beenden_Klick);
    rahmen[k] = Screen_Icon{};

    for (int r = 0; r < EDITOR_ZEILEN; ++r) {
        Screen_Icon& z = teamzeilen[r];
        // The numbers run on from EDITOR_TEAMZEILE_0. The drawing handler recognises the top row
        // by that first number and runs the field input after it.
        z = Menue_Icon_Neu(EDITOR_TEAMZEILE_0 + r, 28355, ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK | ICON_FLAG_MAUS_INFO,
                           ICON_TRANSPARENT, TEAM_X, ZEILE_Y0 + ZEILE_H * r, 3);
        z.event_handler = Editor_Screen_Teamzeile_Klick;
        z.draw_handler = Editor_Screen_Teamzeile_Zeichnen;
        z.tooltip_callback = Editor_Screen_Team_Tooltip;
        z.wert1 = z.wert2 = -1;
    }
    // Both rows share their handlers, which tell players from scouts by the icon number. wert2 is
    // 1 on the row that was chosen last.
    for (int m = 0; m < 2; ++m) {
        Screen_Icon& z = pool_zeile(m);
        z = Menue_Icon_Neu(m ? EDITOR_MARKT_SCOUT : EDITOR_MARKT, 28355, ICON_FLAG_STANDARD, ICON_TRANSPARENT, TEAM_X,
                           m ? 475 : 458, 3);
        z.event_handler = Editor_Screen_Markt_Klick;
        z.draw_handler = Editor_Screen_Markt_Zeichnen;
    }
    Screen_Icon& ta = teamablage();
    // Shares the rows' drawing handler, which draws nothing while wert1 is -1 and leaves out the
    // crest and the selection mark for this icon.
    ta = Menue_Icon_Neu(EDITOR_TEAMABLAGE, 28355, ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK, ICON_TRANSPARENT, TEAM_X, 515, 3);
    ta.event_handler = Editor_Screen_Teamablage_Klick;
    ta.draw_handler = Editor_Screen_Teamzeile_Zeichnen;
    ta.wert1 = ta.wert2 = -1;
    teamzeilen[EDITOR_ZEILEN + 3] = Screen_Icon{};

    for (int r = 0; r < EDITOR_ZEILEN; ++r) {
        Screen_Icon& z = spielerzeilen[r];
        z = Menue_Icon_Neu(EDITOR_SPIELERZEILE_0 + r, 28356,
                           ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK | ICON_FLAG_MAUS_INFO | ICON_FLAG_MAUS_INFO_IMMER,
                           ICON_TRANSPARENT, SPIELER_X, ZEILE_Y0 + ZEILE_H * r, 3);
        z.event_handler = Editor_Screen_Spielerzeile_Klick;
        z.draw_handler = Editor_Screen_Spielerzeile_Zeichnen;
        z.wert1 = z.wert2 = -1;
    }
    Screen_Icon& sa = spielerablage();
    sa = Menue_Icon_Neu(EDITOR_SPIELERABLAGE, 28356, ICON_FLAG_STANDARD, ICON_TRANSPARENT, SPIELER_X, 479, 3);
    sa.event_handler = Editor_Screen_Spielerablage_Klick;
    sa.draw_handler = Editor_Screen_Spielerzeile_Zeichnen;
    sa.wert1 = sa.wert2 = -1;
    spielerzeilen[EDITOR_ZEILEN + 1] = Screen_Icon{};

    sortierung[0] = Menue_Icon_Neu(EDITOR_SORT_NAME, 28344, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE, ICON_TRANSPARENT, 53, 90, 4);
    sortierung[0].event_handler = Editor_Screen_Sortierung_Name;
    Buero_Knopf_Label(sortierung[0], sort_labels[0]);
    sortierung[1] = Menue_Icon_Neu(EDITOR_SORT_LIGA, 28345, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE, ICON_TRANSPARENT, 167, 90, 4);
    sortierung[1].event_handler = Editor_Screen_Sortierung_Liga;
    Buero_Knopf_Label(sortierung[1], sort_labels[1]);
    sortierung[2] = Screen_Icon{};
}

void texte_setzen()
{
    // The order must match the headings made in bauen. The last one, index 7, is the column whose
    // text changes between nation and continent.
    static constexpr int KOPF[8] = {T_LIGA, T_NUMMER, T_POSITION, T_NAME, T_STAERKE, T_ATTRIBUTE, T_EINSAETZE, T_NATION};
    for (int i = 0; i < 8; ++i) kopf_texte[i].text = Editor_Screen_Text(KOPF[i]);
    knopf_labels[0].text = Editor_Screen_Text(T_SPEICHERN);
    knopf_labels[1].text = Editor_Screen_Text(T_NEU_LADEN);
    knopf_labels[2].text = Editor_Screen_Text(T_BEENDEN);
    sort_labels[0].text = Editor_Screen_Text(T_NACH_NAME);
    sort_labels[1].text = Editor_Screen_Text(T_NACH_LIGA);
}

// The direction for the name sort belongs to the manager of the active club and is kept as the
// state of his sort button. Without a manager the local variable serves, and ordnung_setzen makes
// the same choice when writing.
int ordnung_lesen()
{
    const int a = Team_Globale.aktives_team;
    return team_gueltig(a) && Team_Hat_Manager(a) ? Manager_Icon_Button_Lesen(a, EDITOR_SORT_NAME) : ordnung_ohne_manager;
}

void ordnung_setzen(int wert)
{
    const int a = Team_Globale.aktives_team;
    if (team_gueltig(a) && Team_Hat_Manager(a))
        Manager_Icon_Button_An_Aus(a, EDITOR_SORT_NAME, wert);
    else
        ordnung_ohne_manager = wert;
}

// Sets how far a list can scroll; a negative count, from a list shorter than the window, becomes
// 0. The button is moved and shown or hidden just while it is on the screen, so the count can be
// set beforehand.
void scroll_schritte(Screen_Icon* knopf, Scrollbar_Typ& b, int schritte)
{
    b.schritte = static_cast<int16_t>(std::max(0, schritte));
    if (knopf && Menue_Screen_Icon_Ist_Vorhanden(knopf->nummer)) {
        Menue_Scrollbuttonpos_Zuweisen(knopf);
        Menue_Scrollbar_Sichtbarkeit(knopf);
    }
}

void teamzeilen_setzen()
{
    for (int r = 0; r < EDITOR_ZEILEN; ++r) {
        // With an offset of 5, row 3 shows teamliste[8]. Rows past the end get -1, which the
        // drawing and click handlers take as empty.
        const int i = team_versatz + r;
        Screen_Icon& z = teamzeilen[r];
        z.wert1 = i >= 0 && i < team_anzahl ? teamliste[static_cast<size_t>(i)] : -1;
        z.x = TEAM_X;
        z.y = static_cast<int16_t>(ZEILE_Y0 + ZEILE_H * r);
    }
    for (int m = 0; m < 2; ++m) pool_zeile(m).wert1 = markt();
}

void spielerzeilen_leeren()
{
    for (int r = 0; r < EDITOR_ZEILEN; ++r) spielerzeilen[r].wert1 = -1;
}

// A null name counts as empty. strcmp compares bytes, so capitals sort before small letters and
// characters outside ASCII after both.
int vergleich(const char* a, const char* b)
{
    return std::strcmp(a ? a : "", b ? b : "");
}

// Nation name, then league, then club name.
bool liga_spaeter(int a, int b)
{
    // A nation is itself a record in the club table, so its number is checked like a club's and
    // its name read from there. An invalid nation counts as an empty name and sorts to the front.
    const int na = Team_Wert(TEAM_NATION, a, 0, READ), nb = Team_Wert(TEAM_NATION, b, 0, READ);
    const int c = vergleich(team_gueltig(na) ? Team_String(TEAM_NAME_ZEIGER, na, nullptr, READ) : "",
                            team_gueltig(nb) ? Team_String(TEAM_NAME_ZEIGER, nb, nullptr, READ) : "");
    if (c != 0) return c > 0;
    const int la = Team_Wert(TEAM_LIGA, a, 0, READ), lb = Team_Wert(TEAM_LIGA, b, 0, READ);
    if (la != lb) return la > lb;
    // Equal names give false, so the sort does not swap two clubs that compare equal.
    return vergleich(Team_String(TEAM_NAME_ZEIGER, a, nullptr, READ), Team_String(TEAM_NAME_ZEIGER, b, nullptr, READ)) > 0;
}

const char* kontinent_name(int k)
{
    // The empty name for an unknown number lets callers pass on the -1 of a player without a
    // continent.
    return k >= 0 && k < GLOBAL_MAX_KONTINENTE ? Global_Kontinent[k].name : "";
}

bool echter_kontinent(int k) { return k >= 0 && k < GLOBAL_MAX_KONTINENTE && Global_Kontinent[k].echter_kontinent; }

void halten_team(int t)
{
    teamablage().wert1 = t;
    teamablage().wert2 = -1;
}

void halten_spieler(int p, int team)
{
    // Letting go also clears the club of origin, so no old club is left for the next exchange.
    spielerablage().wert1 = p;
    spielerablage().wert2 = p < 0 ? -1 : team;
}

// The market view has no flag of its own: it is on exactly while aktuelles is the market's club.
bool pool_gezeigt() { return aktuelles == markt(); }

} // namespace

const char* Editor_Screen_Text(int n)
{
    return Screen_Text(TEXT_EDITOR_SCREEN, n);
}

void Editor_Screen_Oeffnen()
{
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    // A header still on the screen means the editor is open. Leaving here keeps the lists from
    // being added twice and the held entries and scroll positions from being reset.
    if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_KOPF)) return;
    bauen();
    team_balken.schritte = 0;
    Editor_Screen_Eingabe_Zuruecksetzen();
    Config_Modify_Init(EDITOR_SATZ, 0);
    Editor_Screen_Weiter_Flag_Setzen(false);
    Editor_Screen_Tab_Index_Setzen(0);
    teamliste.clear();
    // The market's club is left out because its players are reached through the two market rows
    // instead.
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t)
        if (t != markt()) teamliste.push_back(t);
    halten_team(-1);
    halten_spieler(-1, -1);
    pool_zeile(0).wert2 = pool_zeile(1).wert2 = 0;
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    texte_setzen();
    Gfx_Textcache_Leeren();
    Menue_Screen_Icon_Liste_Hinzufuegen(rahmen);
    Menue_Screen_Icon_Liste_Hinzufuegen(teamzeilen);
    Menue_Screen_Icon_Liste_Hinzufuegen(spielerzeilen);
    Menue_Screen_Icon_Liste_Hinzufuegen(sortierung);
    team_versatz = 0;
    // Must be set before the sort, which takes its length from team_anzahl and then fills the
    // rows.
    team_anzahl = static_cast<int>(teamliste.size());
    pool_versatz = 1;
    Editor_Screen_Teamliste_Sortieren(0, 0);
    // The first club after sorting is the one shown; with an empty list club 1 is taken.
    aktuelles = teamzeilen[0].wert1 >= 0 ? teamzeilen[0].wert1 : 1;
    Editor_Screen_Spielerliste_Team(aktuelles);
    // With 100 clubs the bar gets 81 steps, with 19 or fewer it gets 0. A club's squad is not
    // scrolled, so the right-hand bar starts at 0.
    scroll_schritte(&rahmen[3], team_balken, team_anzahl - 19);
    scroll_schritte(&rahmen[5], pool_balken, 0);
    Editor_Screen_Zeilenmarken_Loeschen();
    Msg_Debug("Editor: %d Vereine, erster %d", team_anzahl, aktuelles);
}

// Order 0 sorts by name upwards, 1 by name downwards, 2 by nation, league and name; another value
// keeps the order. The rows are refilled from the given offset in all cases, and the offset is
// taken as it is, without a range check.
void Editor_Screen_Teamliste_Sortieren(int versatz, int ordnung)
{
    bauen();
    const int n = team_anzahl;
    std::vector<int>& l = teamliste;
    if (ordnung == 0 || ordnung == 1) {
        // Neighbours are exchanged pass by pass, so clubs of the same name keep their order. There
        // is no early end: 100 clubs take 100 passes of 99 comparisons.
        for (int pass = 0; pass < n; ++pass)
            for (int i = 0; i + 1 < n; ++i) {
                const int c = vergleich(Team_String(TEAM_NAME_ZEIGER, l[static_cast<size_t>(i)], nullptr, READ),
                                        Team_String(TEAM_NAME_ZEIGER, l[static_cast<size_t>(i + 1)], nullptr, READ));
                if (ordnung == 0 ? c > 0 : c < 0) std::swap(l[static_cast<size_t>(i)], l[static_cast<size_t>(i + 1)]);
            }
    } else if (ordnung == 2) {
        // Place i is compared with all later places and takes over whichever club belongs earlier,
        // so after the inner loop it holds its final club.
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (liga_spaeter(l[static_cast<size_t>(i)], l[static_cast<size_t>(j)]))
                    std::swap(l[static_cast<size_t>(i)], l[static_cast<size_t>(j)]);
    }
    team_versatz = versatz;
    teamzeilen_setzen();
}

// Fills the right-hand rows with a club's squad in the order of the line-up slots. It leaves
// aktuelles alone; Editor_Screen_Team_Zeigen changes both together. An invalid club gives empty
// rows, while -1 stands for club 1.
void Editor_Screen_Spielerliste_Team(int team)
{
    bauen();
    if (team == -1) team = 1;
    int liste[MAX_SPIELER_PRO_TEAM];
    int n = team_gueltig(team) ? Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0) : 0;
    // Keeps the count within the two local arrays, whatever the read returned.
    n = std::clamp(n, 0, MAX_SPIELER_PRO_TEAM);
    int slots[MAX_SPIELER_PRO_TEAM];
    // The slots are the sort keys and stand at the same index as their players.
    for (int i = 0; i < n; ++i) slots[i] = Spieler_Wert(SP_AUFSTELLUNGSPLATZ, liste[i], 0, READ);
    if (n > 1) SortMisch_Sortiere(liste, slots, n, 0);
    spielerzeilen_leeren();
    for (int i = 0; i < n && i < EDITOR_ZEILEN; ++i) {
        spielerzeilen[i].wert1 = liste[i];
        spielerzeilen[i].y = static_cast<int16_t>(ZEILE_Y0 + ZEILE_H * i);
    }
}

void Editor_Screen_Team_Zeigen(int team)
{
    aktuelles = team == -1 ? 1 : team;
    Editor_Screen_Spielerliste_Team(aktuelles);
}

// A player's continent comes from his nation. If the nation's name is itself found among the
// continents, that number counts; otherwise the continent stored with the nation does. An invalid
// nation gives -1.
int Editor_Screen_Spieler_Kontinent(int spieler)
{
    const int nation = Spieler_Wert(SP_NATION, spieler, 0, READ);
    if (!team_gueltig(nation)) return -1;
    const int k = Global_Get_Kontinent_Nr(Team_String(TEAM_NAME_ZEIGER, nation, nullptr, READ));
    return k >= 0 ? k : Team_Wert(TEAM_KONTINENT, nation, 0, READ);
}

void Editor_Screen_Markt_Sortieren(int modus, int anzahl)
{
    anzahl = std::clamp(anzahl, 0, EDITOR_POOL_MAX);
    // Says whether a belongs behind b: mode 0 compares nation numbers, other modes the names of
    // the continents. Within the same nation or continent SP_ART decides, the lower value first.
    auto spaeter = [modus](int a, int b) {
        if (modus == 0) {
            const int na = Spieler_Wert(SP_NATION, a, 0, READ), nb = Spieler_Wert(SP_NATION, b, 0, READ);
            if (na != nb) return na > nb;
        } else {
            const int c = vergleich(kontinent_name(Editor_Screen_Spieler_Kontinent(a)),
                                    kontinent_name(Editor_Screen_Spieler_Kontinent(b)));
            if (c != 0) return c > 0;
        }
        return Spieler_Wert(SP_ART, a, 0, READ) > Spieler_Wert(SP_ART, b, 0, READ);
    };
    // Sorts pool in place, so rows filled earlier show the old order until they are filled again.
    for (int i = 0; i < anzahl; ++i)
        for (int j = i + 1; j < anzahl; ++j)
            if (spaeter(pool[i], pool[j])) std::swap(pool[i], pool[j]);
}

// Counts the first entries of pool per continent. The names are compared, not the numbers, so an
// entry is counted under each number that carries its continent's name.
void Editor_Screen_Markt_Kontinente_Zaehlen(int anzahl)
{
    anzahl = std::clamp(anzahl, 0, EDITOR_POOL_MAX);
    for (int k = 0; k < EDITOR_KONTINENTE; ++k) {
        kontinent_zahl[k] = 0;
        for (int i = 0; i < anzahl; ++i)
            if (vergleich(kontinent_name(Editor_Screen_Spieler_Kontinent(pool[i])), kontinent_name(k)) == 0)
                ++kontinent_zahl[k];
    }
}

// Modes 0 and 1 read the market again, without scouts or with scouts as the filter, and return the
// count. Another mode, such as the -1 from scrolling, keeps the loaded pool, moves the window over
// it and returns 0.
int Editor_Screen_Spielerliste_Markt(int versatz, int modus)
{
    bauen();
    int ergebnis = 0;
    if (modus == 0 || modus == 1) {
        pool_anzahl = team_gueltig(markt())
                          ? Teamspieler_Ins_Array(markt(), pool, EDITOR_POOL_MAX, modus == 0 ? TS_FILTER_OHNE_SCOUTS
                                                                                             : static_cast<int>(SP_STATUS_SCOUT))
                          : 0;
        pool_anzahl = std::clamp(pool_anzahl, 0, EDITOR_POOL_MAX);
        Editor_Screen_Markt_Sortieren(modus, pool_anzahl);
        // The continent counts are refreshed for the scouts here; a read in mode 0 leaves the
        // earlier counts standing.
        if (modus == 1) Editor_Screen_Markt_Kontinente_Zaehlen(pool_anzahl);
        ergebnis = pool_anzahl;
    }
    pool_versatz = versatz;
    spielerzeilen_leeren();
    for (int r = 0; r < EDITOR_ZEILEN; ++r) {
        const int i = versatz + r;
        spielerzeilen[r].y = static_cast<int16_t>(ZEILE_Y0 + ZEILE_H * r);
        // The rows were emptied above, so those beyond the end of the pool stay at -1. With 30
        // players and an offset of 25, rows 0 to 4 are filled.
        if (i >= 0 && i < pool_anzahl) spielerzeilen[r].wert1 = pool[i];
    }
    return ergebnis;
}

// Takes the selection mark from the player rows; wert1, the player shown, stays.
void Editor_Screen_Zeilenmarken_Loeschen()
{
    bauen();
    for (int r = 0; r < EDITOR_ZEILEN; ++r) spielerzeilen[r].wert2 = -1;
}

bool Editor_Screen_Ligen_Tauschen(int geklickt, int gehalten)
{
    if (geklickt == gehalten) {
        Msg_Debug("Gleiches Team");
        return false;
    }
    // Both leagues are read before either club moves, because the first move already changes what
    // a later look-up would find.
    const int l1 = Wettbewerb_Von_Team(geklickt, 1);
    const int l2 = Wettbewerb_Von_Team(gehalten, 1);
    // A club without a league would take the other's and leave it with none: the
    // exchange needs two leagues.
    if (l1 < 0 || l2 < 0) {
        Msg_Debug("Editor: Ligatausch %d/%d abgelehnt, ohne Liga", geklickt, gehalten);
        return false;
    }
    // If the clicked club plays in league 3 and the held one in league 5, the clicked club goes
    // from 3 to 5 and the held one from 5 to 3, so both leagues keep their size.
    Team_Wettbewerb_Wechsel(geklickt, l1, l2);
    Team_Wettbewerb_Wechsel(gehalten, l2, l1);
    Config_Modify_Schreiben(EDITOR_SATZ, 0, EDITOR_INFOTEXT);
    Msg_Debug("Editor: Ligatausch Verein %d nach %d, Verein %d nach %d", geklickt, l2, gehalten, l1);
    return true;
}

// ---- handlers ---------------------------------------------------------------------

void Editor_Screen_Sortierung_Name(Screen_Icon*, int event)
{
    if (!(event & MENUE_EVENT_KLICK)) return;
    Editor_Screen_Eingabe_Zuruecksetzen();
    // The stored value is the direction of this click and is flipped for the next: at 0 the list
    // is sorted upwards and 1 is stored, at 1 it is sorted downwards and 0 is stored. Opening the
    // screen sorts upwards without touching it.
    const int b = ordnung_lesen();
    ordnung_setzen(1 - b);
    Editor_Screen_Teamliste_Sortieren(team_versatz, b == 1 ? 1 : 0);
}

void Editor_Screen_Sortierung_Liga(Screen_Icon*, int event)
{
    if (!(event & MENUE_EVENT_KLICK)) return;
    Editor_Screen_Eingabe_Zuruecksetzen();
    // Leaves the stored name direction as it is and keeps the scroll offset, so the same rows may
    // now show other clubs.
    Editor_Screen_Teamliste_Sortieren(team_versatz, 2);
}

void Editor_Screen_Teamliste_Scroll(Screen_Icon*, int schritt, uint32_t)
{
    if (schritt == team_versatz) return;
    // The largest offset is the last club, so the top row stays filled as long as there are clubs.
    team_versatz = std::clamp(schritt, 0, std::max(0, team_anzahl - 1));
    teamzeilen_setzen();
    // An input field is placed at a row's position, and that row now shows another club, so the
    // input is ended.
    Editor_Screen_Eingabe_Zuruecksetzen();
}

void Editor_Screen_Spielerliste_Scroll(Screen_Icon*, int schritt, uint32_t)
{
    if (schritt == pool_versatz) return;
    // Mode -1 moves the window over the loaded pool without reading or sorting it again.
    Editor_Screen_Spielerliste_Markt(std::max(0, schritt), -1);
    Editor_Screen_Eingabe_Zuruecksetzen();
}

void Editor_Screen_Markt_Klick(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    pool_zeile(0).wert2 = pool_zeile(1).wert2 = 0;
    const int modus = icon->nummer == EDITOR_MARKT_SCOUT ? 1 : 0;
    Editor_Screen_Spielerliste_Markt(0, modus);
    kopf_texte[7].text = Editor_Screen_Text(modus ? T_KONTINENT : T_NATION);
    icon->wert2 = 1;
    // Must follow the filling of the list, which sets pool_anzahl: 250 players give 231 steps.
    scroll_schritte(&rahmen[5], pool_balken, pool_anzahl - 19);
    aktuelles = markt();
    // Market players take no part in the exchange, so a player held from a club is let go here.
    halten_spieler(-1, -1);
    Editor_Screen_Eingabe_Zuruecksetzen();
    Editor_Screen_Zeilenmarken_Loeschen();
}

// Does not look at the event bits, so a right click lets the club go as well as a left one.
void Editor_Screen_Teamablage_Klick(Screen_Icon*, int) { halten_team(-1); }

void Editor_Screen_Spielerablage_Klick(Screen_Icon*, int event)
{
    if (event & MENUE_EVENT_KLICK) halten_spieler(-1, -1);
}

// Either button first makes the row's club the shown one and leaves the market view. Then the
// column under the pointer decides: 9 to 23 holds or exchanges clubs, 25 to 178 edits the name,
// 348 to 359 opens the club's window. A held player is kept, so he can be carried into another
// club's list and exchanged there.
void Editor_Screen_Teamzeile_Klick(Screen_Icon* icon, int event)
{
    if (!icon) return;
    const bool links = (event & MENUE_EVENT_KLICK) != 0;
    const bool rechts = (event & MENUE_EVENT_RECHTSKLICK) != 0;
    const int team = icon->wert1;
    if (!links && !rechts) return;
    if (!team_gueltig(team)) return;
    const int x = App_Mouse_X();
    kopf_texte[7].text = Editor_Screen_Text(T_NATION);
    pool_zeile(0).wert2 = pool_zeile(1).wert2 = 0;
    Editor_Screen_Zeilenmarken_Loeschen();
    // A squad is shown from its first player on, so the bar that the market view may have set goes
    // back to 0.
    scroll_schritte(&rahmen[5], pool_balken, 0);
    Editor_Screen_Weiter_Flag_Setzen(false);
    Editor_Screen_Eingabe_Zuruecksetzen();
    aktuelles = team;
    Editor_Screen_Spielerliste_Team(team);
    Editor_Screen_Eingabe.team_klick = 1;

    if (x > 8 && x < 24) {
        const int gehalten = Editor_Screen_Gehaltenes_Team();
        // A right click replaces whatever club was held before; the left button below is the one
        // that exchanges.
        if (rechts) {
            halten_team(team);
            return;
        }
        if (gehalten >= 0) {
            if (gehalten != team) Editor_Screen_Ligen_Tauschen(team, gehalten);
            else Msg_Debug("Gleiches Team");
            // The club is let go whether or not the exchange took place. The list is not sorted
            // again, so both clubs stay on their rows even under the league order.
            halten_team(-1);
            teamzeilen_setzen();
            return;
        }
        // While a player is held, a click here just changes the club shown, so club and player are
        // not held together by it.
        if (Editor_Screen_Gehaltener_Spieler() < 0) halten_team(team);
        return;
    }
    if (!links) return;
    if (x > 24 && x < 179 && !Editor_Screen_Eingabe.aktiv && Editor_Screen_Gehaltener_Spieler() < 0) {
        Editor_Screen_Feld_Starten(EDITOR_FELD_VEREINSNAME, team, icon->x + 16, icon->y, team_name(team), EDITOR_VEREINSNAME_MAX, 0, -1);
        Editor_Screen_Eingabe.team_klick = 1;
        return;
    }
    if (x > 347 && x < 360 && !Editor_Screen_Eingabe.aktiv) Vereinseditor_Oeffnen(team);
}

// Works in stages: a left click resets the input and marks the row, the pointer position decides
// about the stars, then the column starts a field or opens a window, and last the hold strip
// exchanges players. The later stages need a valid player, the resets do not.
void Editor_Screen_Spielerzeile_Klick(Screen_Icon* icon, int event)
{
    if (!icon) return;
    const int p = icon->wert1;
    const bool links = (event & MENUE_EVENT_KLICK) != 0;
    const bool rechts = (event & MENUE_EVENT_RECHTSKLICK) != 0;
    const int x = App_Mouse_X();
    const int feld = Editor_Screen_Eingabe.feld;
    if (links) {
        Editor_Screen_Weiter_Flag_Setzen(false);
        Editor_Screen_Eingabe_Zuruecksetzen();
        halten_team(-1);
    }
    Editor_Screen_Eingabe.team_klick = 0;
    if (links) {
        Editor_Screen_Zeilenmarken_Loeschen();
        icon->wert2 = 1;
        sterne_spieler = -1;
        Editor_Screen_Eingabe_Zuruecksetzen();
        Editor_Screen_Picker_Schliessen();
        // A left click outside the hold strip drops the held player; inside it he must stay, as
        // the exchange below needs him.
        if (!(x > 381 && x < 397)) halten_spieler(-1, -1);
    }
    // Clicking an empty row ends here, after the resets above have taken effect.
    if (!spieler_gueltig(p)) return;
    // Moving on or a right click takes the stars away, except while one of the two strength fields
    // is being edited, where they stay with the player.
    if (feld != EDITOR_FELD_STAERKE && feld != EDITOR_FELD_MAXIMUM && !links) sterne_spieler = -1;
    const bool sterne_bereich = x > 558 && x < 591;
    if ((event & MENUE_EVENT_MAUS_REIN) && sterne_bereich && !Editor_Screen_Eingabe.aktiv &&
        Editor_Screen_Eingabe.feld != EDITOR_FELD_POSITION)
        sterne_spieler = p;
    const int bx = icon->x, by = icon->y;
    if (links) {
        // The bounds are exclusive on both sides. Ending at EDITOR_SPIELERFELDER means that no
        // editable field was hit, and the window columns are tried instead.
        int f = 0;
        while (f < EDITOR_SPIELERFELDER && !(x > EDITOR_SPIELERFELD[f].von && x < EDITOR_SPIELERFELD[f].bis)) ++f;
        if (f < EDITOR_SPIELERFELDER) {
            Editor_Screen_Spielerfeld_Starten(f, p, bx + EDITOR_SPIELERFELD[f].klick_dx, by - 2);
        } else if (x > 630 && x < 685) {
            Editor_Attribute_Oeffnen(p, bx, by, aktuelles);
            sterne_spieler = p;
        } else if (x > 697 && x < 762) {
            Editor_Screen_Kontinente_Oeffnen(p);
            sterne_spieler = p;
        } else if (x >= 762 && x < 783) {
            Gesichtseditor_Oeffnen(p);
            sterne_spieler = -1;
        }
    }
    // The hold strip: only the clubs' players are held and exchanged.
    if (x > 381 && x < 397 && !pool_gezeigt()) {
        // The first click holds a player, the second on another player exchanges the two, and a
        // second click on the same player just lets him go. von tells whether both belong to the
        // club shown.
        const int h = Editor_Screen_Gehaltener_Spieler();
        const int von = spielerablage().wert2;
        if (rechts) {
            halten_spieler(p, aktuelles);
            return;
        }
        // The row also gets events from the pointer alone, and these must not hold or exchange
        // anybody.
        if (!links) return;
        if (h < 0) {
            halten_spieler(p, aktuelles);
            return;
        }
        if (h != p) {
            if (von == aktuelles)
                Spieler_Tauschen_Intern(p, h, aktuelles, aktuelles);
            else if (team_gueltig(von)) {
                Team_Spieler_Tauschen(aktuelles, von, p, h, 0);
                // Each takes the other's place in the line-up too: a club never has two
                // players on one slot.
                const int slot_p = Spieler_Wert(SP_AUFSTELLUNGSPLATZ, p, 0, READ);
                // slot_p was saved because p is overwritten first. With p on slot 3 and h on 14, p
                // ends on 14 and h on 3; without the saved value both would end on 14.
                Spieler_Wert(SP_AUFSTELLUNGSPLATZ, p, Spieler_Wert(SP_AUFSTELLUNGSPLATZ, h, 0, READ), WRITE);
                Spieler_Wert(SP_AUFSTELLUNGSPLATZ, h, slot_p, WRITE);
            }
            Msg_Debug("Editor: Spielertausch %d (Verein %d) mit %d (Verein %d)", p, aktuelles, h, von);
            // Reads the squad again, since the exchange changed its members or their slots.
            Editor_Screen_Spielerliste_Team(aktuelles);
        }
        halten_spieler(-1, -1);
    }
}

// ---- drawing ----------------------------------------------------------------------

void Editor_Screen_Kopf_Zeichnen(Screen_Icon*, int, int, int)
{
    if (!Screen_Rastport) return;
    Spielerzeile_Text(11, 300, 26, "^c%05d^tz0100%s", WEISS, Editor_Screen_Text(T_TITEL));
    // The hints for held entries are written at fixed screen positions, outside the header's own
    // area.
    const int h = Editor_Screen_Gehaltener_Spieler();
    if (spieler_gueltig(h)) {
        Spielerzeile_Text(9, 387, 472, "^c%05d%s %s", WEISS, Editor_Screen_Text(T_GEHALTEN_AUS),
                          team_name(spielerablage().wert2));
        Spielerzeile_Text(11, 240, 588, "^c%05d%s", WEISS, Editor_Screen_Text(T_SPIELER_HALTEN));
    }
    const int t = Editor_Screen_Gehaltenes_Team();
    if (team_gueltig(t)) {
        Spielerzeile_Text(9, 12, 508, "^c%05d%s %s", WEISS, Editor_Screen_Text(T_GEHALTENER_VEREIN), team_name(t));
        Spielerzeile_Text(11, 240, 588, "^c%05d%s", WEISS, Editor_Screen_Text(T_VEREIN_HALTEN));
    }
}

namespace {

// Draws a club row or the held club's strip from wert1. The layers go from back to front: pointer
// and selection pictures, texts and crest, and last the translucent mark.
void teamzeile(const Screen_Icon* icon)
{
    const int team = icon->wert1;
    const int x = icon->x, y = icon->y;
    if (!team_gueltig(team)) return;
    const int mx = App_Mouse_X(), my = App_Mouse_Y();
    if (mx >= x && mx < x + ZEILE_W && my >= y && my < y + ZEILE_H) Spielerzeile_Bild_Pulsierend(28351, x, y);
    const bool ablage = icon->nummer == EDITOR_TEAMABLAGE;
    if (!ablage && team == aktuelles) Spielerzeile_Bild(28348, x, y);
    const bool bearbeitet = Editor_Screen_Eingabe.feld == EDITOR_FELD_VEREINSNAME && Editor_Screen_Eingabe.datensatz == team;
    if (bearbeitet) {
        Spielerzeile_Bild(28374, x + 16, y - 1);
    } else {
        char name[64];
        // The name starts at x + 20 and may be 125 wide, so it ends at x + 145, just before the
        // nation's column at x + 146.
        Util_Text_Einpassen(team_name(team), name, sizeof name, 9, 125);
        Spielerzeile_Text(9, x + 20, y + 12, "^c%05d%s", WEISS, name);
    }
    // While a player's strength is edited, the row of the club shown gives the squad's strength
    // sum in place of the nation, so the effect can be watched.
    const bool staerke = Editor_Screen_Eingabe.aktiv && Editor_Screen_Eingabe.feld == EDITOR_FELD_STAERKE && team == aktuelles;
    if (staerke) {
        Spielerzeile_Text(9, x + 146, y + 12, "^c%05d%s %d", WEISS, Editor_Screen_Text(T_STAERKE), Team_Get_Staerke_Summe(team));
    } else {
        const int nation = Team_Wert(TEAM_NATION, team, 0, READ);
        if (team_gueltig(nation)) {
            // Up to the league's column.
            char land[96];
            Util_Cut_Text(const_cast<char*>(Team_String(TEAM_NAME_LAND, nation, nullptr, READ)), land, sizeof land, 9, 104);
            Spielerzeile_Text(9, x + 146, y + 12, "^c%05d%s", WEISS, land);
        }
    }
    // The crest column opens the club's window.
    if (Screen_Rastport && !ablage) Wappen_Zeichnen(team, Screen_Rastport, x + 340, y + 1, 13, 15, nullptr);
    const int liga = Team_Wert(TEAM_LIGA, team, 0, READ);
    const char* ln = liga >= 0 ? Wettbewerb_Get_Name(liga, 0) : nullptr;
    if (ln) {
        // Up to the crest's column.
        char liga_name[64];
        // From x + 252 with a width of 86 the name ends at x + 338, before the crest at x + 340.
        Util_Text_Einpassen(Font_Name_Ohne_Codes(ln), liga_name, sizeof liga_name, 15, 86);
        Spielerzeile_Text(15, x + 252, y + 11, "^c%05d%s", WEISS, liga_name);
    }
    const int gehalten = Editor_Screen_Gehaltenes_Team();
    // While a club is held the rows are tinted, the held one with a picture and strength of its
    // own, which makes the possible partners stand out.
    if (team_gueltig(gehalten)) Spielerzeile_Bild_Durchscheinend(team == gehalten ? 28369 : 28370, x, y, team == gehalten ? 50 : 40);
}

} // namespace

void Editor_Screen_Teamzeile_Zeichnen(Screen_Icon* icon, int, int, int)
{
    if (!icon) return;
    if (icon->nummer == EDITOR_TEAMZEILE_0) Gfx_Textcache_Leeren();
    teamzeile(icon);
    // The field input runs once per frame, over the rows: the top row is drawn last
    // (the icons of one priority are drawn from the last added to the first), so the
    // field goes on after it, also when it edits that row.
    if (icon->nummer == EDITOR_TEAMZEILE_0) Editor_Screen_Eingabe_Bearbeiten();
}

const char* Editor_Screen_Team_Tooltip(Screen_Icon* icon)
{
    if (!icon || !team_gueltig(icon->wert1)) return nullptr;
    return Msg_Format("%s : %d", Editor_Screen_Text(T_STAERKE), Team_Get_Staerke_Summe(icon->wert1));
}

void Editor_Screen_Markt_Zeichnen(Screen_Icon* icon, int, int, int)
{
    if (!icon) return;
    const int x = icon->x, y = icon->y;
    const int mx = App_Mouse_X(), my = App_Mouse_Y();
    if (mx >= x && mx < x + ZEILE_W && my >= y && my < y + ZEILE_H) Spielerzeile_Bild_Pulsierend(28353, x, y);
    // Both conditions are needed: Editor_Screen_Team_Zeigen changes the shown club without
    // clearing wert2, and the mark must then go out.
    if (pool_gezeigt() && icon->wert2 == 1) Spielerzeile_Bild(28350, x, y);
    Spielerzeile_Text(9, x + 5, y + 12, "^c%05d%s", WEISS,
                      Editor_Screen_Text(icon->nummer == EDITOR_MARKT ? T_MARKT : T_MARKT_SCOUT));
}

void Editor_Screen_Spielerzeile_Zeichnen(Screen_Icon* icon, int, int, int)
{
    if (!icon) return;
    const int p = icon->wert1;
    if (!spieler_gueltig(p)) return;
    const int x = icon->x, y = icon->y;
    const int mx = App_Mouse_X(), my = App_Mouse_Y();
    const bool zeiger = mx >= x && mx < x + 390 && my >= y && my < y + ZEILE_H;
    if (zeiger) Spielerzeile_Bild_Pulsierend(28352, x, y);
    const Editor_Screen_Eingabe_Struktur& e = Editor_Screen_Eingabe;
    const bool ablage = icon->nummer == EDITOR_SPIELERABLAGE;
    if (e.datensatz == p || (!ablage && Editor_Screen_Gehaltener_Spieler() == p) || icon->wert2 == 1)
        Spielerzeile_Bild(28349, x, y);
    // While a club's name is edited, datensatz is a club number. Without the second test, editing
    // club 12 would count as an open field of player 12.
    const bool hier = e.datensatz == p && e.feld != EDITOR_FELD_VEREINSNAME;
    const int feld = hier ? e.feld : EDITOR_FELD_KEINS;
    // The position is marked without asking for aktiv, unlike the typed fields below.
    if (feld == EDITOR_FELD_POSITION) Spielerzeile_Bild(28375, x + 34, y - 1);
    if (hier && e.aktiv) {
        switch (feld) {
        case EDITOR_FELD_EINSAETZE: Spielerzeile_Bild(28376, x + 211, y); break;
        case EDITOR_FELD_NACHNAME: Spielerzeile_Bild(28371, x + 85, y); break;
        case EDITOR_FELD_VORNAME: Spielerzeile_Bild(28372, x + 69, y); break;
        case EDITOR_FELD_NUMMER: Spielerzeile_Bild(28373, x + 16, y); break;
        case EDITOR_FELD_STAERKE: Spielerzeile_Bild(28373, x + 175, y); break;
        case EDITOR_FELD_MAXIMUM: Spielerzeile_Bild(28373, x + 189, y); break;
        default: break;
        }
    }
    const int gehalten = Editor_Screen_Gehaltener_Spieler();
    if (spieler_gueltig(gehalten)) Spielerzeile_Bild_Durchscheinend(p == gehalten ? 28369 : 28370, x, y, p == gehalten ? 50 : 40);
    // The value being typed is left out of the row, so the old text does not show through the
    // input.
    const bool edit = hier && e.aktiv;
    if (!(edit && feld == EDITOR_FELD_NUMMER))
        Spielerzeile_Text(9, x + 2, y + 12, "^c%05d^tr0030%d", WEISS, Spieler_Wert(SP_RUECKENNUMMER_DATEI, p, 0, READ));
    static constexpr int TYPBILD[4] = {28357, 28358, 28359, 28360};
    // The array has four pictures, so the type must lie between 0 and 3; nothing here checks it.
    Spielerzeile_Bild(TYPBILD[Spielerzeile_Typ(p)], 418, y);
    Spielerzeile_Text(9, x + 37, y + 12, "^c%05d^tz0016%s", WEISS, Spielerzeile_Typ_Kurzname(p));
    // The stars take the space of the first and last name, so one or the other is drawn.
    if (sterne_spieler == p) {
        Global_Zeichne_Spieler_Sterne(p, 0, x + 72, y + 1, 0, -1);
    } else {
        if (!(edit && feld == EDITOR_FELD_VORNAME))
            Spielerzeile_Text(9, x + 74, y + 12, "^c%05d%s", WEISS, Font_Name_Ohne_Codes(Spieler_String(SP_VORNAME, p, nullptr, READ)));
        if (!(edit && feld == EDITOR_FELD_NACHNAME)) {
            char name[64];
            Util_Text_Einpassen(Font_Name_Ohne_Codes(Spieler_String(SP_NACHNAME, p, nullptr, READ)), name,
                          sizeof name, 9, 88);
            Spielerzeile_Text(9, x + 93, y + 12, "^c%05d%s", WEISS, name);
        }
    }
    if (!(edit && feld == EDITOR_FELD_EINSAETZE))
        Spielerzeile_Text(9, x + 211, y + 12, "^c%05d^tr0030%d", WEISS, Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ));
    // Editing the last name hides both strength numbers too, not just the name itself.
    if (!(edit && feld == EDITOR_FELD_NACHNAME)) {
        if (!(edit && feld == EDITOR_FELD_STAERKE))
            Spielerzeile_Text(9, x + 170, y + 12, "^c%05d^tr0020%d", WEISS, Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ));
        if (!(edit && feld == EDITOR_FELD_MAXIMUM))
            Spielerzeile_Text(9, x + 188, y + 12, "^c%05d^tr0020%d", WEISS, Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ));
    }
    // Preset to -1 so that places the call does not fill are skipped when drawing.
    int aktive[3] = {-1, -1, -1};
    Attribute_Get_Attribute(p, aktive, 3, 0);
    // The pictures stand 18 apart, at x + 251, x + 269 and x + 287; an empty place leaves its gap.
    for (int i = 0; i < 3; ++i)
        if (aktive[i] >= 0) Spielerzeile_Bild(ATTRIBUTBILD_KLEIN + aktive[i], x + 251 + 18 * i, y + 1);
    const int nation = Spieler_Wert(SP_NATION, p, 0, READ);
    const char* land = team_gueltig(nation) ? Team_String(TEAM_NAME_ZEIGER, nation, nullptr, READ) : "";
    // A scout's row names his continent instead of his nation, as the column heading does in the
    // scouts' view. If the number is no real continent, the nation's name stays.
    if (Spieler_Wert(SP_STATUS, p, 0, READ) & static_cast<int>(SP_STATUS_SCOUT)) {
        const int k = Editor_Screen_Spieler_Kontinent(p);
        if (echter_kontinent(k)) land = kontinent_name(k);
    }
    Spielerzeile_Text(15, x + 310, y + 10, "^c%05d%s", WEISS, Font_Name_Ohne_Codes(land));
    // The face beside the row under the pointer's face column.
    if (zeiger && mx >= 762 && mx < 783) {
        // The frame is placed 20 below the row's top at a fixed x, with the face 4 further in both
        // ways. It shows just while the pointer is on the column that opens the face editor.
        Spielerzeile_Bild(28441, 676, y + 20);
        if (Screen_Rastport) Gesicht_Zeichnen(p, aktuelles, Screen_Rastport, 680, y + 24, 0, 0);
    }
}

// ---- what the screen shows ----------------------------------------------------------

const int* Editor_Screen_Teamliste(int* anzahl)
{
    if (anzahl) *anzahl = team_anzahl;
    // The pointer refers to the live list: sorting changes its order, and opening the screen again
    // refills it and may move it.
    return teamliste.data();
}

const int* Editor_Screen_Poolliste(int* anzahl)
{
    // Gives the pool last loaded, even while a club is shown; the entries beyond the count are
    // left over and not valid.
    if (anzahl) *anzahl = pool_anzahl;
    return pool;
}

int Editor_Screen_Kontinent_Zahl(int k) { return k >= 0 && k < EDITOR_KONTINENTE ? kontinent_zahl[k] : 0; }
int Editor_Screen_Aktuelles_Team() { return aktuelles; }
int Editor_Screen_Sterne_Spieler() { return sterne_spieler; }
void Editor_Screen_Sterne_Spieler_Setzen(int spieler) { sterne_spieler = spieler; }
int Editor_Screen_Zeile_Team(int zeile) { return zeile >= 0 && zeile < EDITOR_ZEILEN ? teamzeilen[zeile].wert1 : -1; }
int Editor_Screen_Zeile_Spieler(int zeile) { return zeile >= 0 && zeile < EDITOR_ZEILEN ? spielerzeilen[zeile].wert1 : -1; }
// Before the icons are built the strip is all zero, and its wert1 would read as club 0 being held.
// The test turns that into -1.
int Editor_Screen_Gehaltenes_Team() { return gebaut ? teamablage().wert1 : -1; }
int Editor_Screen_Gehaltener_Spieler() { return gebaut ? spielerablage().wert1 : -1; }
Screen_Icon* Editor_Screen_Spielerzeile(int zeile)
{
    bauen();
    // The index EDITOR_ZEILEN is allowed on purpose: it is the strip of the held player, which
    // lies right behind the rows.
    return zeile >= 0 && zeile <= EDITOR_ZEILEN ? &spielerzeilen[zeile] : nullptr;
}
bool Editor_Screen_Pool_Gezeigt() { return pool_gezeigt(); }

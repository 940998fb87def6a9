/*
 * Shows a competition as one of three views that share a frame: the table, the pairings of a
 * matchday, or the strengths of the clubs playing on it. The choice of competition, matchday and
 * group is kept in the active manager's icon data, and the clicks change it there. A rebuild then
 * translates the choice into a concrete round or group, fills the row arrays of the view on screen
 * and sets the scroll bar. The draw handlers read those arrays and add the scroll offset to their
 * row number. Changed data therefore shows up in the rows after a rebuild, not after a mere
 * repaint.
 */
#include "screens/tabelle.h"
#include "screens/tabelle_test.h"

#include "club/bank.h"
#include "club/club.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "gfx/gfx.h"
#include "gfx/filter.h"
#include "gfx/font_printf.h"
#include "gfx/rastport.h"
#include "gfx/wappen.h"
#include "menu/menue_icon.h"
#include "menu/menue_scroll.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "platform/w32_win.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "screens/buero.h"
#include "screens/spielerzeile.h"
#include "season/kalender.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

constexpr int WEISS = 0xFFFF;
// Rows visible at once. The rebuild gives the scroll bar rows - (visible - 1) steps: 18 clubs make
// 1 step and cannot scroll, 20 clubs make 3 steps for the offsets 0 to 2.
constexpr int TABELLE_ZEILEN = 18;
constexpr int PAARUNG_ZEILEN = 9;
constexpr int STAERKE_ZEILEN = 18;
// The bar's y range. The bar's position is also stored as its button value, so a stored value
// below the minimum means that no position has been set yet.
constexpr int SCROLL_MIN = 141, SCROLL_MAX = 357;

// The frame's pictures. The overview's own numbers from 12200 (those it was designed
// with lie on the manager portraits): a fixed offset keeps their order.
constexpr int BILD = 12200 - 12100;
// With the offset of 100 this is picture 12221; the literal picture numbers in the build function
// get the same offset added.
constexpr int BILD_TAFEL = 12121 + BILD;
constexpr int BILD_TAFEL_KO = 12130 + BILD;
constexpr int BILD_TAFEL_STAERKE = 12102 + BILD;
constexpr int BILD_TAFEL_PAARUNGEN = 12153 + BILD;
// First of five consecutive pictures, picked by adding the 0 to 4 from Tabelle_Screen_Formpfeil.
constexpr int BILD_FORM = 12123 + BILD;
constexpr int BILD_KO_RAUS = 12131 + BILD;
constexpr int BILD_KO_WEITER = 12132 + BILD;

// Entries of the screen's texts.
enum {
    T_SPALTEN = 7,        // 7..16 the league table's columns
    T_VOR = 17,
    T_NACH = 18,
    T_PAARUNGEN = 20,
    T_STAERKE = 21,
    T_PAARUNG_SPALTEN = 22, // 22..24
    T_EIGENE = 25,
    T_STAERKEN = 29,
    T_RANG = 30,
    T_GEHAELTER = 32,
    T_SPIELTAG_NACH = 33,
    T_SPIELTAG_VOR = 34,
    T_MANNSCHAFTEN = 35,
    T_WEITER = 36,
    T_RAUS = 37,
    T_LAND = 38,
    T_STATUS = 39,
    T_LIGA = 40,
    T_NICHT_GESPIELT = 41,
    T_SPIELTAG_PAARUNGEN = 42,
    T_UNBEKANNT = 43,
    T_KEINE_SPIELE = 44,
    T_SIEGER = 46,
    T_FINALIST = 47,
    T_GEHALT_SCHNITT = 59,
    T_STERNE_SCHNITT = 60,
};
constexpr int EINSETZEN_1_ATTRIBUTE = 8;

// The label texts of the toggles by row and state (-1 none).
constexpr int SCHALTER_TEXTE[6][5] = {
    {0, 1, 2, -1, -1}, {3, 4, -1, -1, -1}, {-1, -1, -1, -1, -1},
    {49, 51, 52, 53, 54}, {-1, -1, -1, -1, -1}, {55, 56, 57, 58, -1},
};
// The rows' form thresholds by min(matchday - 1, 4).
constexpr int FORM_SCHWELLEN[5][4] = {{0, 1, 2, 3}, {1, 2, 3, 5}, {2, 4, 5, 7}, {2, 5, 7, 9}, {4, 7, 8, 11}};

// The season's competitions as last collected for this screen. The word stored at the background
// icon is an index into this list, not a competition number.
int liste[TABELLE_LISTE_MAX];
int liste_anzahl = 0;
// Matchdays of the whole chain of rounds, compared with the stored matchday to recognise the last
// one of a knockout.
int spieltage_gesamt = 0;
// Matches on the shown matchday of the shown round or group; pairings and strengths loop up to
// this count.
int spiele_anzahl = 0;
// The first visible row; a row icon draws the entry at its own position plus this offset.
int scroll_offset = 0;
int zeilen = 0;  // rows of the view on screen
Wettbewerb_Tabelle tabelle;
Tabelle_Paarung paarungen[TABELLE_PAARUNGEN_MAX];
// One own match per row: competition, matchday from 0, leg (0 here) and match index, which are the
// arguments needed to lock its record again.
int eigene[TABELLE_EIGENE_MAX][4];
Tabelle_Staerke staerken[TABELLE_STAERKEN_MAX];
// Describes the round or group in auswahl_runde, not the competition picked from the list. Its
// flags decide between league table and knockout list in both building and drawing.
Wettbewerb_Info auswahl_info{};
int auswahl_runde = -1;   // the round (group) the rows come from
// 0 means before the first matchday, a state the titles and the table rows treat on their own.
int auswahl_spieltag = 0; // the matchday within that round, 1-based
char eigener_name[64];
char spieltag_texte[2][160];
char titel[320];

// The first entry must stay the background, because opening a view sets its picture through index
// 0. The list ends with an empty record.
Screen_Icon rahmen[20];
Scrollbar_Typ balken{};
Screen_Icon tabellen_zeilen[TABELLE_ZEILEN + 1];
Screen_Icon paarung_zeilen[PAARUNG_ZEILEN + 1];
Screen_Icon staerke_zeilen[STAERKE_ZEILEN + 1];
bool gebaut = false;

using buero::eigenes;

const char* text(int n)
{
    return Screen_Text(TEXT_TABELLE_SCREEN, n);
}

// The selection is stored per manager under the icon's number. Without an active manager reads
// give 0 and writes are dropped, so the screen then shows the first competition.
int wort(int icon) { return eigenes() >= 0 ? Manager_Icon_Word_Data_Lesen(eigenes(), icon) : 0; }
void wort_setzen(int icon, int w)
{
    if (eigenes() >= 0) Manager_Icon_Word_Data_Schreiben(eigenes(), icon, w);
}
// The button value holds a toggle's state or, for the scroll bar, its y position.
int knopf(int icon) { return eigenes() >= 0 ? Manager_Icon_Button_Lesen(eigenes(), icon) : 0; }
void knopf_setzen(int icon, int w)
{
    if (eigenes() >= 0) Manager_Icon_Button_An_Aus(eigenes(), icon, w);
}

Screen_Icon* icon_von(int nummer) { return Menue_Screen_Icon_Aus_Nummer(nummer); }
// An icon that is not on the screen is skipped, so a rebuild can name icons without checking for
// them first.
void verstecken(int nummer, bool ja)
{
    if (Screen_Icon* i = icon_von(nummer)) {
        if (ja)
            i->status |= ICON_VERSTECKT;
        else
            i->status &= ~ICON_VERSTECKT;
    }
}
void dimmen(int nummer, bool ja)
{
    if (Screen_Icon* i = icon_von(nummer)) {
        if (ja)
            i->status |= ICON_DEAKTIVIERT;
        else
            i->status &= ~ICON_DEAKTIVIERT;
    }
}
void hintergrund_bild(int bild)
{
    if (Screen_Icon* i = icon_von(TABELLE_HINTERGRUND)) i->bild = bild;
}

// Copies the record, so the caller's data does not depend on the returned pointer. On failure the
// target is left as it was, which is why callers clear theirs beforehand.
bool info_lesen(int wettbewerb, Wettbewerb_Info* aus)
{
    const Wettbewerb_Info* i = Wettbewerb_Get_Info(wettbewerb);
    if (!i) return false;
    if (aus) *aus = *i;
    return true;
}
int spieltage_von(int wettbewerb)
{
    Wettbewerb_Info i{};
    return info_lesen(wettbewerb, &i) ? std::max(0, i.spieltage) : 0;
}
bool ko(const Wettbewerb_Info& i) { return (static_cast<uint32_t>(i.flags) & WETTBEWERB_KO_SYSTEM) != 0; }
// A club's name as its letters (a name never starts a code), the active club's marked.
const char* team_name(int team)
{
    char* t = Msg_Format("%s", Font_Name_Ohne_Codes(Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ)));
    Team_Name_Markieren(team, t);
    return t;
}
int basis_nation() { return Team_Globale.basis_nation; }

// Sets the number of scroll steps and has the bar's visibility brought up to date. With fewer than
// two steps there is nothing to scroll, so the bar and its stored position go back to the top;
// otherwise a short list could inherit the position of a long one.
void scrollbar_setzen(int schritte)
{
    balken.schritte = static_cast<int16_t>(std::max(0, schritte));
    if (Screen_Icon* b = icon_von(TABELLE_BALKEN)) {
        Menue_Scrollbar_Sichtbarkeit(b);
        if (balken.schritte < 2) {
            b->y = SCROLL_MIN;
            knopf_setzen(TABELLE_BALKEN, SCROLL_MIN);
        }
    }
}

} // namespace

// ---- chain operations ------------------------------------------------------------------

int Tabelle_Screen_Runden_Liste(int wettbewerb, int* l)
{
    int n = 0;
    if (l) l[0] = -1;
    if (!Wettbewerb_Get_Info(wettbewerb)) return 0;
    // The call for the next round takes no argument, so the walk's position is kept outside this
    // function. Collecting the list first lets callers nest loops over rounds and groups. One
    // place stays reserved for the closing -1.
    for (int r = Wettbewerb_Erste_Runde(wettbewerb); r != -1 && n < TABELLE_LISTE_MAX - 1; r = Wettbewerb_Naechste_Runde())
        l[n++] = r;
    l[n] = -1;
    return n;
}

int Tabelle_Screen_Gruppen_Liste(int wettbewerb, int* l)
{
    int n = 0;
    if (l) l[0] = -1;
    if (!Wettbewerb_Get_Info(wettbewerb)) return 0;
    // Same scheme as for the rounds: the walk is finished before the caller uses the list, and the
    // closing -1 still fits.
    for (int g = Wettbewerb_Erste_Gruppe(wettbewerb); g != -1 && n < TABELLE_LISTE_MAX - 1; g = Wettbewerb_Naechste_Gruppe())
        l[n++] = g;
    l[n] = -1;
    return n;
}

// Adds up the matchdays of the rounds, which gives the range of the chain-wide matchday number
// that the arrows step through.
int Tabelle_Screen_Spieltage_Gesamt(int wettbewerb)
{
    int runden[TABELLE_LISTE_MAX];
    const int n = Tabelle_Screen_Runden_Liste(wettbewerb, runden);
    int summe = 0;
    for (int k = 0; k < n; ++k) summe += spieltage_von(runden[k]);
    return summe;
}

int Tabelle_Screen_Spieltage_Gespielt(int wettbewerb)
{
    int runden[TABELLE_LISTE_MAX];
    const int n = Tabelle_Screen_Runden_Liste(wettbewerb, runden);
    int summe = 0;
    for (int k = 0; k < n; ++k) {
        Wettbewerb_Info i{};
        // A round's counter is held between 0 and its length, so an odd value in one round cannot
        // shift the sum for the rounds after it.
        if (info_lesen(runden[k], &i)) summe += std::clamp(i.spieltag, 0, std::max(0, i.spieltage));
    }
    return summe;
}

int Tabelle_Screen_Spieltage_Runde(int wettbewerb) { return spieltage_von(wettbewerb); }

// Turns a chain-wide index counted from 0 into a round and an index inside it. With rounds of 6, 2
// and 2 matchdays, index 7 gives the second round and 1 inside it. Index -1, which is stored
// matchday 0, gives the first round and 0. Without rounds the result is -1.
int Tabelle_Screen_Runde_Von_Spieltag(int wettbewerb, int index, int* in_runde)
{
    int runden[TABELLE_LISTE_MAX];
    const int n = Tabelle_Screen_Runden_Liste(wettbewerb, runden);
    if (in_runde) *in_runde = 0;
    if (n == 0) return -1;
    int summe = 0;
    for (int k = 0; k < n; ++k) {
        const int t = spieltage_von(runden[k]);
        // A round without matchdays does not raise the sum, so for an index from 0 up it is passed
        // over.
        if (summe + t > index) {
            if (in_runde) *in_runde = std::max(0, index - summe);
            return runden[k];
        }
        summe += t;
    }
    // At (or past) the chain's end: the last matchday of the last round, counted inside
    // that round.
    if (in_runde) *in_runde = std::max(0, spieltage_von(runden[n - 1]) - 1);
    return runden[n - 1];
}

// The counterpart for numbers from 1, changing both arguments in place. With rounds of 6 and 2
// matchdays, 6 stays 6 in the first round and 7 becomes 1 in the second. 0 stays 0 in the first
// round, which keeps the state before the first matchday.
void Tabelle_Screen_Spieltag_In_Runde(int* wettbewerb, int* spieltag)
{
    if (!wettbewerb || !spieltag) return;
    int runden[TABELLE_LISTE_MAX];
    const int n = Tabelle_Screen_Runden_Liste(*wettbewerb, runden);
    if (n == 0) return;
    int k = 0;
    // The second condition stops at the last round, so a number past the end of the chain stays
    // there and is cut to that round's length below.
    while (*spieltag > spieltage_von(runden[k]) && k + 1 < n) {
        *spieltag -= spieltage_von(runden[k]);
        ++k;
    }
    if (*spieltag > spieltage_von(runden[k])) *spieltag = spieltage_von(runden[k]);
    // Where the round has groups, the first one is returned instead of the round; choosing a group
    // afterwards counts from there.
    int gruppen[TABELLE_LISTE_MAX];
    *wettbewerb = Tabelle_Screen_Gruppen_Liste(runden[k], gruppen) > 0 ? gruppen[0] : runden[k];
}

// Moves n places on from the current group, not to group n. The rebuild passes a round's first
// group, so there n equals the group index. The target is held inside the list, and a number
// missing from its own group list is left unchanged.
void Tabelle_Screen_Gruppe_Waehlen(int* wettbewerb, int n)
{
    if (!wettbewerb) return;
    int gruppen[TABELLE_LISTE_MAX];
    const int anzahl = Tabelle_Screen_Gruppen_Liste(*wettbewerb, gruppen);
    for (int k = 0; k < anzahl; ++k)
        if (gruppen[k] == *wettbewerb) {
            *wettbewerb = gruppen[std::clamp(k + n, 0, anzahl - 1)];
            return;
        }
}

// ---- selection ---------------------------------------------------------------------

static_assert(TABELLE_LISTE_MAX >= WETTBEWERB_SAISON_MAX, "the screen's list holds the whole season");

// Fills the caller's array if one is given, otherwise the screen's own list. A caller's array
// leaves the screen's count alone, so another screen can collect without disturbing this one. The
// array must hold a whole season, since no capacity is passed on.
int Tabelle_Screen_Wettbewerbe_Sammeln(int* aus, int waehlen)
{
    int* l = aus ? aus : liste;
    const int n = Wettbewerb_Wettbewerbe_Der_Saison(l);
    if (!aus) liste_anzahl = n;
    // A stored -1 means the manager has no choice yet. His club's league is then looked up, and an
    // existing choice is left alone.
    if (waehlen && eigenes() >= 0 && wort(TABELLE_HINTERGRUND) == -1) {
        const int liga = Team_Wert(TEAM_LIGA, eigenes(), 0, READ);
        const int wurzel = liga >= 0 ? Wettbewerb_Get_Wurzel(liga) : -1;
        int gefunden = -1;
        // The season's list may hold either the league itself or the root of its chain, so both
        // are compared and the first match wins.
        for (int k = 0; k < n && gefunden < 0; ++k)
            if (l[k] == liga || (wurzel >= 0 && l[k] == wurzel)) gefunden = k;
        if (gefunden < 0) {
            Msg_Debug("Manager: Wettbew. nicht gef.!");
            gefunden = 0;
        }
        wort_setzen(TABELLE_HINTERGRUND, gefunden);
    }
    return n;
}

// The view is not stored anywhere but read off the row icons on the screen. The rows therefore
// have to be on the screen before a rebuild. 2 is also the answer when none of the rows are there.
int Tabelle_Screen_Ansicht()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(TABELLE_ERSTE_ZEILE)) return 0;
    if (Menue_Screen_Icon_Ist_Vorhanden(TABELLE_ERSTE_PAARUNG)) return 1;
    return 2;
}

namespace {

int gewaehlt()
{
    if (liste_anzahl <= 0) return -1;
    // The clamp covers a stored index that no longer fits the list, and a stored -1, which becomes
    // the first entry.
    return liste[std::clamp(wort(TABELLE_HINTERGRUND), 0, liste_anzahl - 1)];
}

} // namespace

// Reads the stored choice without changing it. The competition is the entry from the list, while
// the info belongs to the round that contains the stored matchday. If there is no round, the info
// comes back empty. Null targets are skipped.
void Tabelle_Screen_Auswahl_Lesen(int* wettbewerb, Wettbewerb_Info* info, int* spieltag, int* gruppe)
{
    const int w = gewaehlt();
    if (wettbewerb) *wettbewerb = w;
    const int tag = wort(TABELLE_SPIELTAG);
    if (spieltag) *spieltag = tag;
    int in_runde = 0;
    // The stored matchday counts from 1 and the search from 0. Stored 0 becomes -1, which lands in
    // the first round.
    const int runde = w >= 0 ? Tabelle_Screen_Runde_Von_Spieltag(w, tag - 1, &in_runde) : -1;
    Wettbewerb_Info kopie{};
    if (runde >= 0) info_lesen(runde, &kopie);
    if (info) *info = kopie;
    if (gruppe) {
        int gruppen[TABELLE_LISTE_MAX];
        const int n = runde >= 0 ? Tabelle_Screen_Gruppen_Liste(runde, gruppen) : 0;
        *gruppe = n <= 1 ? 0 : std::clamp(wort(TABELLE_GRUPPE), 0, n - 1);
    }
}

// ---- the own fixtures and the orders -------------------------------------------------

int Tabelle_Screen_Eigene_Spiele(int wettbewerb, int team, int, int (*l)[4], int kapazitaet)
{
    // The caller's array has to hold at least this many rows; the function stops and returns as
    // soon as it is full, in the order of rounds, groups and matchdays.
    kapazitaet = std::clamp(kapazitaet, 0, TABELLE_EIGENE_MAX);
    // Starting from the root makes the search cover the whole chain even when the caller passes a
    // round or a group.
    const int wurzel = Wettbewerb_Get_Wurzel(wettbewerb);
    if (wurzel < 0 || !l) return 0;
    int runden[TABELLE_LISTE_MAX];
    const int nr = Tabelle_Screen_Runden_Liste(wurzel, runden);
    int n = 0;
    for (int r = 0; r < nr; ++r) {
        int gruppen[TABELLE_LISTE_MAX];
        const int ng = Tabelle_Screen_Gruppen_Liste(runden[r], gruppen);
        for (int g = 0; g < ng; ++g) {
            const int tage = spieltage_von(gruppen[g]);
            for (int t = 0; t < tage; ++t) {
                const int spiele = Wettbewerb_Anzahl_Spiele_Spieltag(gruppen[g], t);
                for (int i = 0; i < spiele; ++i) {
                    const int h = Spiele_Lock(gruppen[g], t, 0, i);
                    if (h <= 0) continue;
                    const Spiele_Datensatz* s = Spiele_Get_Spiel(h, 1);
                    // Evaluated while the record is still locked; after the unlock the pointer is
                    // not used again. Matches with an unknown side do not count.
                    const bool dabei = s && s->heim > 0 && s->gast > 0 && (s->heim == team || s->gast == team);
                    Spiele_Unlock(h);
                    if (!dabei) continue;
                    if (n >= kapazitaet) return n;
                    l[n][0] = gruppen[g];
                    l[n][1] = t;
                    l[n][2] = 0;
                    l[n][3] = i;
                    ++n;
                }
            }
        }
    }
    return n;
}

// Sorting value of a pairing, the sum of both clubs. Importance counts squared: importance 3,
// league 5 and place 2 give 9000 + 5 + 98 = 9103. A club of the base nation gets its nation number
// and 99999 on top, which lifts it above clubs of moderate importance elsewhere. An unknown club
// adds 0.
int Tabelle_Screen_Interesse(int heim, int gast, int heim_platz, int gast_platz)
{
    auto k = [](int t, int p) {
        if (t < 0) return 0;
        const int n = Team_Wert(TEAM_NATION, t, 0, READ);
        const int l = Team_Wert(TEAM_LIGA, t, 0, READ);
        const int w = l >= 0 ? std::max(0, Wettbewerb_Spieltag_Wichtigkeit(l, 0)) : 0;
        int wert = 1000 * w * w + l + 100 - p;
        if (n == basis_nation()) wert += n + 99999;
        return wert;
    };
    return k(heim, heim_platz) + k(gast, gast_platz);
}

// Grades the form from 0 (best) to 4 (worst), with 2 as the middle and as the answer before the
// first matchday. The thresholds grow until matchday 5 and then stay. On matchday 3 they are 2, 4,
// 5, 7: form 8 gives 0, 6 gives 1, 4 gives 2, 3 gives 3 and 1 gives 4.
int Tabelle_Screen_Formpfeil(int spieltag, int form)
{
    if (spieltag <= 0) return 2;
    const int* t = FORM_SCHWELLEN[std::min(spieltag - 1, 4)];
    if (form > t[3]) return 0;
    if (form > t[2]) return 1;
    if (form < t[0]) return 4;
    if (form < t[1]) return 3;
    return 2;
}

// ---- the rebuild ---------------------------------------------------------------------

namespace {

// Fills the table for a round or group up to a matchday counted from 1. A league is computed from
// its results. A knockout round has no points, so the same structure just carries its clubs in
// display order.
void tabelle_aufbauen(int wettbewerb, int spieltag)
{
    for (int n : {TABELLE_TEIL, TABELLE_LIVE, TABELLE_SPIELTAG, TABELLE_SPIELTAG_ZURUECK, TABELLE_SPIELTAG_VOR})
        verstecken(n, false);
    for (int n : {TABELLE_EIGENE, TABELLE_SPIELERART, TABELLE_SPIELERFILTER}) verstecken(n, true);
    const bool k_o = ko(auswahl_info);
    if (k_o) {
        hintergrund_bild(BILD_TAFEL_KO);
        dimmen(TABELLE_LIVE, true);
        // The toggle must be cleared before it is read below; a live state left over from a league
        // would otherwise push the matchday of the knockout round past its end.
        knopf_setzen(TABELLE_LIVE, 0);
    } else {
        hintergrund_bild(BILD_TAFEL);
        dimmen(TABELLE_LIVE, false);
    }
    const int live = knopf(TABELLE_LIVE);
    // Live ignores the chosen matchday and computes through to the end of the round, with the
    // prognosis switched on in the call below.
    if (live) spieltag = std::max(0, auswahl_info.spieltage) + 1;
    // Index 0 counts both parts, 1 leaves out the away matches and 2 the home matches. The row
    // painter uses the same index for goals, points and its own counting, so the order must agree
    // there.
    static constexpr int TEILE[3] = {TABELLE_NORMAL, TABELLE_NORMAL & ~TABELLE_AUSWAERTS,
                                     TABELLE_NORMAL & ~TABELLE_HEIM};
    const int teil = TEILE[std::clamp(knopf(TABELLE_TEIL), 0, 2)];
    Wettbewerb_Tabelle_Vorbereiten(wettbewerb, &tabelle);
    if (!k_o) {
        // Passed on as 1 or 0; the bit test is done unsigned because the flags are stored as a
        // plain number.
        const int drei = (static_cast<uint32_t>(auswahl_info.flags) & WETTBEWERB_ENGLISCHE_TABELLE) ? 1 : 0;
        Spiele_Tabelle_Berechnen(
            wettbewerb, &tabelle,
            {.erste_runde = 0, .letzte_runde = spieltag - 1, .drei_punkte = drei, .flags = teil, .prognose = live});
    } else {
        // Filled with -1 beforehand, so an entry the call does not write reads as an unknown club.
        int paare[2 * WETTBEWERB_MAX_TEAMS + 2];
        std::fill(std::begin(paare), std::end(paare), -1);
        const int n = std::clamp(Wettbewerb_Get_Paarungen(wettbewerb, std::max(0, spieltag - 1), paare), 0,
                                 WETTBEWERB_MAX_TEAMS);
        tabelle.anzahl = n;
        for (int k = 0; k < n; ++k) {
            tabelle.teams[k] = paare[k];
            // Starts as the identity; the sort below moves these indices and leaves the clubs
            // where they are.
            tabelle.reihenfolge[k] = k;
        }
        const bool heimat = auswahl_info.land == basis_nation();
        uint32_t schluessel[WETTBEWERB_MAX_TEAMS];
        for (int k = 0; k < n; ++k) {
            const int t = tabelle.teams[k];
            if (heimat) {
                const int liga = t >= 0 ? Team_Wert(TEAM_LIGA, t, 0, READ) : -1;
                const int w = liga >= 0 ? Wettbewerb_Spieltag_Wichtigkeit(liga, 0) : 0;
                // Smaller keys come first, so importance is subtracted: importance 3 in league 12
                // gives 997112, importance 2 gives 998112. The added million keeps the unsigned
                // value from wrapping at such sizes.
                schluessel[k] = static_cast<uint32_t>(liga + 100 - 1000 * w + 1000000);
            } else {
                // The other teams share key 0 and, as the sort is stable, keep the order in which
                // they were paired.
                schluessel[k] = t >= 0 && t == basis_nation() ? 999999u : 0u;
            }
        }
        // Highest leagues first; the home country's own national team last.
        std::stable_sort(tabelle.reihenfolge, tabelle.reihenfolge + n,
                         [&](int a, int b) { return schluessel[a] < schluessel[b]; });
    }
    zeilen = std::max(0, tabelle.anzahl);
    scrollbar_setzen(zeilen - (TABELLE_ZEILEN - 1));
}

// Reads the goals of a match record, live or stored.
void tore_lesen(int h, bool live, int* heim, int* gast)
{
    // Without a record the goals keep the values the caller set, which are -1 for not played.
    const Spiele_Datensatz* s = Spiele_Get_Spiel(h, 1);
    if (!s) return;
    if (live) {
        int th = -1, tg = -1;
        Spiele_Get_Ergebnis(h, &th, &tg, nullptr, 0, 0);
        *heim = th;
        *gast = tg;
    } else {
        *heim = s->heimtore;
        *gast = s->gasttore;
    }
}

// Fills one row per match, either from the shown matchday with its return leg or from the active
// club's matches in the whole chain. Rows of a matchday are then sorted by interest, while own
// matches stay in the order in which they were found.
void paarungen_aufbauen(int wettbewerb, int spieltag)
{
    for (int n : {TABELLE_TEIL, TABELLE_LIVE, TABELLE_SPIELTAG, TABELLE_EIGENE, TABELLE_SPIELTAG_ZURUECK,
                  TABELLE_SPIELTAG_VOR})
        verstecken(n, false);
    verstecken(TABELLE_SPIELERART, true);
    verstecken(TABELLE_SPIELERFILTER, true);
    // The own-fixtures toggle lies over the part toggle.
    verstecken(TABELLE_TEIL, true);
    const bool live = knopf(TABELLE_LIVE) != 0;
    const bool eigen = knopf(TABELLE_EIGENE) != 0;
    // Remembers the matchday as passed in, because 0 is raised to 1 for reading the matches while
    // the live check further down needs the original.
    const int m0 = spieltag;
    if (spieltag == 0) spieltag = 1;
    int anzahl = 0;
    if (!eigen) {
        anzahl = spiele_anzahl;
        dimmen(TABELLE_SPIELTAG_ZURUECK, false);
        dimmen(TABELLE_SPIELTAG_VOR, false);
    } else {
        // The table holds 135 rows; a club with more matches in the chain shows its first 135.
        anzahl = Tabelle_Screen_Eigene_Spiele(wettbewerb, eigenes(), spieltag, eigene, TABELLE_PAARUNGEN_MAX);
        // The own list already spans the whole chain, so stepping through matchdays would change
        // nothing in it.
        dimmen(TABELLE_SPIELTAG_ZURUECK, true);
        dimmen(TABELLE_SPIELTAG_VOR, true);
    }
    anzahl = std::clamp(anzahl, 0, TABELLE_PAARUNGEN_MAX);
    for (int i = 0; i < anzahl; ++i) paarungen[i] = Tabelle_Paarung{};
    // Stays true as long as matches are found. The first failed lock on a matchday clears it, and
    // the remaining rows and legs then only get their defaults.
    bool sperren = true;
    // Leg 0 fills the row and leg 1 adds the return match. An own match is shown by itself, so one
    // pass is enough.
    for (int leg = 0; leg < (eigen ? 1 : 2); ++leg) {
        for (int i = 0; i < anzahl; ++i) {
            Tabelle_Paarung& p = paarungen[i];
            (leg == 0 ? p.text_1 : p.text_2)[0] = 0;
            // Marks the return match as missing. The row painter tests the first goal value of the
            // return leg, so a row that gets no second leg is drawn as a single match.
            if (leg == 0)
                p.tore_2[0] = -1;
            else
                p.tore_2[1] = -1;
            if (!sperren) continue;
            const int h = eigen ? Spiele_Lock(eigene[i][0], eigene[i][1], 0, eigene[i][3])
                                : Spiele_Lock(wettbewerb, spieltag - 1, leg, i);
            if (h <= 0) {
                // A round without return matches.
                if (!eigen) sperren = false;
                continue;
            }
            const Spiele_Datensatz* s = Spiele_Get_Spiel(h, 1);
            if (s) {
                // Leg 1 keeps the goals in the order of the return match; the row painter turns
                // them round.
                int* tore = leg == 0 ? p.tore_1 : p.tore_2;
                int th = -1, tg = -1;
                tore_lesen(h, live, &th, &tg);
                if (leg == 0) {
                    tore[0] = th;
                    tore[1] = tg;
                    p.heim = s->heim;
                    p.gast = s->gast;
                    const int runde = eigen ? eigene[i][0] : wettbewerb;
                    // Places count from 1 here, and 0 stands for a missing club. An own match is
                    // ranked within its own round or group, not within the one on screen.
                    p.heim_platz = p.heim >= 0
                                       ? Wettbewerb_Get_Tabellenplatz_Bereich(runde, p.heim, 0, -1, TABELLE_NORMAL, live) + 1
                                       : 0;
                    p.gast_platz = p.gast >= 0
                                       ? Wettbewerb_Get_Tabellenplatz_Bereich(runde, p.gast, 0, -1, TABELLE_NORMAL, live) + 1
                                       : 0;
                    p.tag = Kalender_Tag_Von_Spieltag(s->wettbewerb, s->spieltag, s->durchgang);
                } else {
                    // The return match has the teams swapped.
                    tore[0] = th;
                    tore[1] = tg;
                }
                const char* kurz = Spiele_Get_Ergebnis_Text_Kurz(h, live ? 1 : 0);
                // The size of text_1 limits both buffers, so text_2 must not be smaller. The text
                // is copied before the record is unlocked.
                std::snprintf(leg == 0 ? p.text_1 : p.text_2, sizeof p.text_1, "%s", kurz ? kurz : "");
            }
            Spiele_Unlock(h);
        }
    }
    // Live makes no sense without a known pairing or for a matchday already behind the games. With
    // 10 matchdays played, 9 switches it off and 10 leaves it available. This looks at row 0 and
    // so runs before the sort below moves the rows.
    if (anzahl == 0 || paarungen[0].heim == -1 || m0 < Tabelle_Screen_Spieltage_Gespielt(gewaehlt())) {
        dimmen(TABELLE_LIVE, true);
        knopf_setzen(TABELLE_LIVE, 0);
    } else {
        dimmen(TABELLE_LIVE, false);
    }
    if (!eigen) {
        // The most interesting pairings first; rows not yet drawn stay where they are.
        int key[TABELLE_PAARUNGEN_MAX];
        // The keys are worked out once and kept beside the rows, so the sort does not repeat the
        // club lookups for each comparison.
        for (int i = 0; i < anzahl; ++i)
            key[i] = Tabelle_Screen_Interesse(paarungen[i].heim, paarungen[i].gast, paarungen[i].heim_platz,
                                              paarungen[i].gast_platz);
        for (int i = 0; i < anzahl; ++i) {
            if (paarungen[i].heim == -1) continue;
            for (int j = i + 1; j < anzahl; ++j)
                if (paarungen[j].heim != -1 && key[i] < key[j]) {
                    // Row and key have to move together, or the later comparisons would use the
                    // key of a different pairing.
                    std::swap(paarungen[i], paarungen[j]);
                    std::swap(key[i], key[j]);
                }
        }
    }
    zeilen = anzahl;
    scrollbar_setzen(zeilen - (PAARUNG_ZEILEN - 1));
}

// Lists the clubs of the matchday's first leg, one row per side, with the strength, attributes,
// number and wages of the players that pass the filter.
void staerken_aufbauen(int wettbewerb, int spieltag)
{
    for (int n : {TABELLE_TEIL, TABELLE_LIVE, TABELLE_SPIELTAG, TABELLE_EIGENE, TABELLE_SPIELERART,
                  TABELLE_SPIELTAG_ZURUECK, TABELLE_SPIELTAG_VOR})
        verstecken(n, true);
    verstecken(TABELLE_SPIELERFILTER, false);
    hintergrund_bild(BILD_TAFEL_STAERKE);
    dimmen(TABELLE_SPIELTAG_ZURUECK, false);
    dimmen(TABELLE_SPIELTAG_VOR, false);
    static constexpr int ARTEN[5] = {0, 1, 2, 4, 8};
    // The filter toggle sets bit 0x10 and the type state picks one of the small values: toggle on
    // with state 3 gives 0x10 | 4 = 0x14. The same filter goes into strength, attributes and squad
    // list, so the averages drawn later refer to the same players.
    const int filter = (knopf(TABELLE_SPIELERFILTER) ? 0x10 : 0) | ARTEN[std::clamp(knopf(TABELLE_SPIELERART), 0, 4)];
    if (spieltag == 0) spieltag = 1;
    int n = 0;
    for (int i = 0; i < spiele_anzahl && n < TABELLE_STAERKEN_MAX; ++i) {
        const int h = Spiele_Lock(wettbewerb, spieltag - 1, 0, i);
        if (h <= 0) continue;
        const Spiele_Datensatz* s = Spiele_Get_Spiel(h, 1);
        const int seiten[2] = {s ? s->heim : -1, s ? s->gast : -1};
        for (int seite = 0; seite < 2 && n < TABELLE_STAERKEN_MAX; ++seite) {
            Tabelle_Staerke& z = staerken[n];
            z = Tabelle_Staerke{};
            z.team = seiten[seite];
            ++n;
            // The row is already counted, so an unknown side is shown as such. With an unknown
            // home side the guest gets no row. The break leaves just the inner loop, so the record
            // is still unlocked.
            if (z.team == -1) break;
            z.staerke = Team_Get_Staerke(z.team, filter);
            z.attribute = Team_Get_Attribut_Anzahl(z.team, filter);
            int spieler[MAX_SPIELER_PRO_TEAM];
            z.spieler = std::clamp(Teamspieler_Ins_Array(z.team, spieler, MAX_SPIELER_PRO_TEAM, filter), 0,
                                   MAX_SPIELER_PRO_TEAM);
            // The sum starts from the cleared row and covers the filtered players, the same number
            // the painter divides by.
            for (int k = 0; k < z.spieler; ++k) z.gehalt += Spieler_Wert(SP_GEHALT, spieler[k], 0, READ);
        }
        Spiele_Unlock(h);
    }
    // Strongest first; equal strengths by the higher team number.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            // Rows with an unknown club are left where they are and the known ones are sorted
            // around them.
            if (staerken[i].team == -1 || staerken[j].team == -1) continue;
            // The strength weighs 100000, so team numbers must stay below that. Two clubs of
            // strength 150 with numbers 7 and 3 give 15000007 and 15000003, and number 7 comes
            // first.
            const long long a = static_cast<long long>(staerken[i].staerke) * 100000 + staerken[i].team;
            const long long b = static_cast<long long>(staerken[j].staerke) * 100000 + staerken[j].team;
            if (a < b) std::swap(staerken[i], staerken[j]);
        }
    zeilen = n;
    scrollbar_setzen(zeilen - (STAERKE_ZEILEN - 1));
}

} // namespace

// Brings the screen in line with the stored choice: correct the matchday, find round and group,
// fill the rows of the open view, then take over the scroll position. The selection, the rows and
// the counters are overwritten, so anything that changes the choice or the data has to call this
// before the next drawing.
void Tabelle_Screen_Aufbauen()
{
    Wettbewerb_Info info{};
    int wettbewerb = -1;
    Tabelle_Screen_Auswahl_Lesen(&wettbewerb, &info, nullptr, nullptr);
    // Starts from an empty list, so the bar and the row count hold sensible values even if no view
    // fills them below.
    scrollbar_setzen(0);
    zeilen = 0;
    spiele_anzahl = 0;
    const int ansicht = Tabelle_Screen_Ansicht();
    spieltage_gesamt = wettbewerb >= 0 ? Tabelle_Screen_Spieltage_Gesamt(wettbewerb) : 0;
    const int gespielt = wettbewerb >= 0 ? Tabelle_Screen_Spieltage_Gespielt(wettbewerb) : 0;
    int spieltag = wort(TABELLE_SPIELTAG);
    // The table never runs ahead of the games.
    if (ansicht == 0 && gespielt <= spieltag) {
        spieltag = gespielt;
        wort_setzen(TABELLE_SPIELTAG, spieltag);
    }
    // With fewer than two matchdays played, the table has no second one to step to.
    const bool dunkel = ansicht == 0 && gespielt < 2;
    dimmen(TABELLE_SPIELTAG_ZURUECK, dunkel);
    dimmen(TABELLE_SPIELTAG_VOR, dunkel);
    int gruppe = 0;
    // Read again because the matchday may just have been corrected, and this time into the shared
    // selection, with the group as well.
    Tabelle_Screen_Auswahl_Lesen(&wettbewerb, &auswahl_info, &spieltag, &gruppe);
    int runden[TABELLE_LISTE_MAX];
    int gruppen_anzahl = 1;
    int runde = wettbewerb;
    int tag = spieltag;
    if (wettbewerb >= 0 && Tabelle_Screen_Runden_Liste(wettbewerb, runden) > 0) {
        // From here on runde is the concrete group or round and tag the matchday within it, while
        // wettbewerb keeps the entry from the list. The order matters: this step delivers the
        // first group, from which the group choice counts on.
        Tabelle_Screen_Spieltag_In_Runde(&runde, &tag);
        int gruppen[TABELLE_LISTE_MAX];
        gruppen_anzahl = Tabelle_Screen_Gruppen_Liste(runde, gruppen);
        Tabelle_Screen_Gruppe_Waehlen(&runde, gruppe);
        // Replaces the round's info with that of the chosen group, whose flags and matchdays the
        // views go by.
        info_lesen(runde, &auswahl_info);
        // Matchday 0 asks for the matches of the first matchday, the one the pairings then show.
        spiele_anzahl = std::max(0, Wettbewerb_Anzahl_Spiele_Spieltag(runde, std::max(0, tag - 1)));
    } else {
        runde = -1;
    }
    for (int n : {TABELLE_GRUPPE, TABELLE_GRUPPE_ZURUECK, TABELLE_GRUPPE_VOR}) verstecken(n, gruppen_anzahl <= 1);
    // The painters and the title work from these two values and do not go through the stored
    // choice to find the round again.
    auswahl_runde = runde;
    auswahl_spieltag = tag;
    if (runde >= 0) {
        if (ansicht == 0) tabelle_aufbauen(runde, tag);
        if (ansicht == 1) paarungen_aufbauen(runde, tag);
        if (ansicht == 2) staerken_aufbauen(runde, tag);
    } else {
        // Without a round the old table must go, or its clubs would remain on the screen.
        tabelle = Wettbewerb_Tabelle{};
        if (ansicht == 0) tabelle_aufbauen(-1, 0);
    }
    // The offset comes from the bar after the views have set its steps; reading it earlier would
    // use the length of the previous list.
    if (Screen_Icon* b = icon_von(TABELLE_BALKEN)) scroll_offset = std::max(0, Menue_Raster_Balkenpos(b));
    if (balken.schritte < 2) scroll_offset = 0;
    // The same rows now show different texts, so the cached ones are dropped.
    Gfx_Textcache_Leeren();
    Msg_Debug("Tabelle: Ansicht %d Wettbewerb %d Runde %d Spieltag %d/%d Zeilen %d", ansicht, wettbewerb, runde,
              wort(TABELLE_SPIELTAG), spieltage_gesamt, zeilen);
}

// ---- building and opening ----------------------------------------------------------------

namespace {

void neu(Screen_Icon& i, int nummer, int bild, uint32_t flags, uint32_t status, int x, int y, int prio)
{
    i = Menue_Icon_Neu(nummer, bild, flags, status, x, y, prio);
}

// A list of rows without input, one below the other (the height and a pixel between),
// each drawn by the painter, and the end record after the last.
void zeilen_bauen(Screen_Icon* zeilen, int anzahl, int erste, int hoehe, Menue_Draw_Fn zeichnen)
{
    // The parameter zeilen hides the global row count of the same name. Rows lie height + 1 apart:
    // with height 16 the third one starts at 136 + 2 * 17 = 170.
    for (int z = 0; z < anzahl; ++z) {
        neu(zeilen[z], erste + z, -1, ICON_FLAG_KEINE_EINGABE, ICON_TRANSPARENT, 9, 136 + (hoehe + 1) * z, 3);
        zeilen[z].breite = 768;
        zeilen[z].hoehe = static_cast<int16_t>(hoehe);
        zeilen[z].draw_handler = zeichnen;
    }
    zeilen[anzahl] = Screen_Icon{};
}

// Builds the icon lists once; they are reused at every opening. The frame takes 16 icons and the
// end record, 17 of the 20 places in rahmen, so new icons have to be counted against that.
void bauen()
{
    if (gebaut) return;
    gebaut = true;
    int k = 0;
    neu(rahmen[k], TABELLE_HINTERGRUND, BILD_TAFEL, ICON_FLAG_STANDARD, ICON_TRANSPARENT, 4, 86, 1);
    rahmen[k].event_handler = Tabelle_Screen_Hintergrund_Klick;
    rahmen[k++].draw_handler = Tabelle_Screen_Kopf_Zeichnen;
    struct Pfeil {
        int nummer, x, y, bild_gedrueckt, bild;
    };
    static constexpr Pfeil PFEILE[6] = {
        {TABELLE_WETTBEWERB_ZURUECK, 265, 487, 12107, 12108}, {TABELLE_WETTBEWERB_VOR, 297, 487, 12109, 12110},
        {TABELLE_SPIELTAG_ZURUECK, 14, 457, 12111, 12112},    {TABELLE_SPIELTAG_VOR, 46, 457, 12113, 12114},
        {TABELLE_GRUPPE_ZURUECK, 570, 457, 12115, 12116},     {TABELLE_GRUPPE_VOR, 602, 457, 12117, 12118},
    };
    neu(rahmen[k], TABELLE_SPIELTAG, 12119 + BILD, ICON_FLAG_STANDARD | ICON_FLAG_KEINE_EINGABE, ICON_TRANSPARENT, 7,
        452, 2);
    rahmen[k++].draw_handler = Tabelle_Screen_Spieltag_Zeichnen;
    neu(rahmen[k], TABELLE_GRUPPE, 12119 + BILD, ICON_FLAG_STANDARD | ICON_FLAG_KEINE_EINGABE, ICON_TRANSPARENT, 563,
        452, 2);
    rahmen[k++].draw_handler = Tabelle_Screen_Gruppe_Zeichnen;
    for (const Pfeil& p : PFEILE) {
        // The table holds the numbers without the offset, which is added here and for the pressed
        // picture.
        neu(rahmen[k], p.nummer, p.bild + BILD, ICON_FLAG_STANDARD, ICON_GEDRUECKT_BILD | ICON_TRANSPARENT, p.x, p.y, 3);
        rahmen[k].bild_gedrueckt = p.bild_gedrueckt + BILD;
        rahmen[k++].event_handler = Tabelle_Screen_Pfeil_Klick;
    }
    struct Schalter {
        int nummer, x, y, bild, bild_an;
    };
    // Three toggles share the place at 57 and two the place at 600. The rebuild of each view hides
    // all but at most one of them per place.
    static constexpr Schalter SCHALTER[5] = {
        {TABELLE_TEIL, 57, 522, 12104, 12103},        {TABELLE_LIVE, 600, 522, 12106, 12105},
        {TABELLE_EIGENE, 57, 522, 12156, 12155},      {TABELLE_SPIELERART, 57, 522, 12104, 12103},
        {TABELLE_SPIELERFILTER, 600, 522, 12101, 12100},
    };
    for (const Schalter& s : SCHALTER) {
        neu(rahmen[k], s.nummer, s.bild + BILD, ICON_FLAG_STANDARD, ICON_TOGGLE | ICON_TRANSPARENT, s.x, s.y, 3);
        rahmen[k].bild_an = s.bild_an + BILD;
        rahmen[k].event_handler = Tabelle_Screen_Schalter_Klick;
        rahmen[k++].draw_handler = Tabelle_Screen_Schalter_Zeichnen;
    }
    neu(rahmen[k], TABELLE_SPUR, 12129 + BILD, ICON_FLAG_STANDARD, ICON_TRANSPARENT, 777, 132, 3);
    neu(rahmen[k + 1], TABELLE_BALKEN, 12128 + BILD, ICON_FLAG_STANDARD, ICON_TRANSPARENT, 781, SCROLL_MIN, 4);
    // Links track and bar with the step data that scrollbar_setzen changes later, and with the
    // handler that takes over a new position.
    Menue_Scrollbar_Verbinden(rahmen[k], rahmen[k + 1], balken, Tabelle_Screen_Scrollen, 781, SCROLL_MIN, SCROLL_MAX);
    k += 2;
    rahmen[k] = Screen_Icon{};

    zeilen_bauen(tabellen_zeilen, TABELLE_ZEILEN, TABELLE_ERSTE_ZEILE, 16, Tabelle_Screen_Tabellenzeile_Zeichnen);
    zeilen_bauen(paarung_zeilen, PAARUNG_ZEILEN, TABELLE_ERSTE_PAARUNG, 33, Tabelle_Screen_Paarung_Zeichnen);
    zeilen_bauen(staerke_zeilen, STAERKE_ZEILEN, TABELLE_ERSTE_STAERKE, 16, Tabelle_Screen_Staerkezeile_Zeichnen);
}

// Opens a view. The area is cleared first, so the rows of another view are gone, and the new rows
// are added before the rebuild, which recognises the view by them. Collecting comes before the
// rebuild as well, because the stored choice is an index into that list.
void oeffnen(int bild, Screen_Icon* zeilen_liste)
{
    bauen();
    // The frame is shared by the three views, so the picture left by the last one is replaced.
    rahmen[0].bild = bild;
    // Without a stored position the value lies below the track, and the bar would start above its
    // range.
    if (eigenes() >= 0 && knopf(TABELLE_BALKEN) < SCROLL_MIN) knopf_setzen(TABELLE_BALKEN, SCROLL_MIN);
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    Gfx_Textcache_Leeren();
    Menue_Screen_Icon_Liste_Hinzufuegen(rahmen);
    Menue_Screen_Icon_Liste_Hinzufuegen(zeilen_liste);
    Tabelle_Screen_Wettbewerbe_Sammeln(nullptr, 1);
    Tabelle_Screen_Aufbauen();
}

} // namespace

void Tabelle_Screen_Tabelle_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(TABELLE_ERSTE_ZEILE)) return;
    oeffnen(BILD_TAFEL, tabellen_zeilen);
}

void Tabelle_Screen_Spielplan_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(TABELLE_ERSTE_PAARUNG)) return;
    // The name is taken at opening; the title and the own-matches toggle show this copy from then
    // on.
    std::snprintf(eigener_name, sizeof eigener_name, "%s", eigenes() >= 0 ? team_name(eigenes()) : "");
    oeffnen(BILD_TAFEL_PAARUNGEN, paarung_zeilen);
}

void Tabelle_Screen_Staerken_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(TABELLE_ERSTE_STAERKE)) return;
    oeffnen(BILD_TAFEL_STAERKE, staerke_zeilen);
}

// Moves the stored matchday to the one after the last played. This happens with the screen closed
// too, so the next opening starts there; the rebuild is needed only while the frame is on the
// screen.
void Tabelle_Screen_Aktualisieren()
{
    Tabelle_Screen_Wettbewerbe_Sammeln(nullptr, 1);
    if (eigenes() != -1) {
        const int w = gewaehlt();
        if (w >= 0) wort_setzen(TABELLE_SPIELTAG, Tabelle_Screen_Spieltage_Gespielt(w) + 1);
    }
    if (Menue_Screen_Icon_Ist_Vorhanden(TABELLE_HINTERGRUND)) Tabelle_Screen_Aufbauen();
}

// ---- handlers ------------------------------------------------------------------------

void Tabelle_Screen_Pfeil_Klick(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK) || eigenes() < 0) return;
    Gfx_Textcache_Leeren();
    const int ansicht = Tabelle_Screen_Ansicht();
    const int w = gewaehlt();
    switch (icon->nummer) {
    case TABELLE_WETTBEWERB_ZURUECK:
    case TABELLE_WETTBEWERB_VOR: {
        if (liste_anzahl <= 0) break;
        int i = std::clamp(wort(TABELLE_HINTERGRUND), 0, liste_anzahl - 1);
        // Both directions wrap: back from the first entry leads to the last, forward from the last
        // to the first.
        i = icon->nummer == TABELLE_WETTBEWERB_ZURUECK ? (i <= 0 ? liste_anzahl - 1 : i - 1)
                                                       : (i >= liste_anzahl - 1 ? 0 : i + 1);
        wort_setzen(TABELLE_HINTERGRUND, i);
        // The matchday and group of the previous competition mean nothing in the new one. It
        // starts at the coming matchday, which the table view takes back to the last one played,
        // and at the first group.
        wort_setzen(TABELLE_SPIELTAG, Tabelle_Screen_Spieltage_Gespielt(liste[i]) + 1);
        wort_setzen(TABELLE_GRUPPE, 0);
        break;
    }
    case TABELLE_SPIELTAG_ZURUECK:
    case TABELLE_SPIELTAG_VOR: {
        if (w < 0) break;
        // The table can go as far as the games have, the other views to the end of the chain. With
        // 5 played, the table's arrows lead from 1 back to 5 and from 5 on to 1.
        const int groesster = ansicht == 0 ? Tabelle_Screen_Spieltage_Gespielt(w) : Tabelle_Screen_Spieltage_Gesamt(w);
        int tag = wort(TABELLE_SPIELTAG);
        if (icon->nummer == TABELLE_SPIELTAG_ZURUECK)
            tag = tag < 2 ? groesster : tag - 1;
        else
            tag = tag < groesster ? tag + 1 : 1;
        wort_setzen(TABELLE_SPIELTAG, tag);
        break;
    }
    case TABELLE_GRUPPE_ZURUECK:
    case TABELLE_GRUPPE_VOR: {
        int gruppe = 0;
        int runde_info = -1;
        // Delivers the group already held within the groups of the current round, so a stored
        // value that is too high does not upset the step.
        Tabelle_Screen_Auswahl_Lesen(nullptr, nullptr, nullptr, &gruppe);
        int in = 0;
        // The number of groups depends on the round, and the round on the stored matchday, so it
        // is looked up afresh.
        runde_info = w >= 0 ? Tabelle_Screen_Runde_Von_Spieltag(w, wort(TABELLE_SPIELTAG) - 1, &in) : -1;
        int gruppen[TABELLE_LISTE_MAX];
        const int n = runde_info >= 0 ? Tabelle_Screen_Gruppen_Liste(runde_info, gruppen) : 0;
        if (n <= 1) break;
        if (icon->nummer == TABELLE_GRUPPE_ZURUECK)
            gruppe = gruppe > 0 ? gruppe - 1 : n - 1;
        else
            gruppe = gruppe < n - 1 ? gruppe + 1 : 0;
        wort_setzen(TABELLE_GRUPPE, gruppe);
        break;
    }
    default: return;
    }
    // Must come before the rebuild, which reads the toggle: a new choice starts with the stored
    // results.
    knopf_setzen(TABELLE_LIVE, 0);
    Tabelle_Screen_Aufbauen();
}

void Tabelle_Screen_Hintergrund_Klick(Screen_Icon* icon, int event)
{
    // Makes the two neighbouring trophies clickable by passing an icon with the arrow's number to
    // the arrow handler, which looks at nothing else in it. The areas belong to the fixed
    // positions where the trophies are drawn and must move with them.
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    const int mx = App_Mouse_X(), my = App_Mouse_Y();
    if (my < 478 || my > 556) return;
    Screen_Icon ersatz{};
    if (mx >= 329 && mx <= 400) ersatz.nummer = TABELLE_WETTBEWERB_ZURUECK;
    else if (mx >= 470 && mx <= 541) ersatz.nummer = TABELLE_WETTBEWERB_VOR;
    else return;
    Tabelle_Screen_Pfeil_Klick(&ersatz, MENUE_EVENT_KLICK);
}

void Tabelle_Screen_Schalter_Klick(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK) || eigenes() < 0) return;
    if (icon->status & ICON_DEAKTIVIERT) return;
    // The highest state of the toggle; after it comes 0 again. The part toggle thus goes 0, 1, 2,
    // 0, and the rebuild expects states in this range.
    int maximum = 0;
    switch (icon->nummer) {
    case TABELLE_TEIL: maximum = 2; break;
    case TABELLE_LIVE: maximum = 1; break;
    case TABELLE_EIGENE: maximum = 1; break;
    case TABELLE_SPIELERART: maximum = 0; break;
    case TABELLE_SPIELERFILTER: maximum = 1; break;
    default: return;
    }
    int s = knopf(icon->nummer) + 1;
    if (s > maximum) s = 0;
    knopf_setzen(icon->nummer, s);
    Tabelle_Screen_Aufbauen();
}

namespace {

// The row in SCHALTER_TEXTE for a toggle. The own-matches toggle has none, since it is drawn with
// the club's name instead of a label per state.
int schalter_zeile(int nummer)
{
    switch (nummer) {
    case TABELLE_TEIL: return 0;
    case TABELLE_LIVE: return 1;
    case TABELLE_SPIELERART: return 3;
    case TABELLE_SPIELERFILTER: return 5;
    default: return -1;
    }
}

FONT* font(int n) { return Util_Get_Font(n); }

} // namespace

void Tabelle_Screen_Schalter_Zeichnen(Screen_Icon* icon, int x, int y, int)
{
    if (!icon || !Screen_Rastport) return;
    const int zustand = knopf(icon->nummer);
    if (icon->nummer == TABELLE_EIGENE) {
        Gfx_Text_Schatten_Printf(Screen_Rastport, font(9), "^c%05d%s", x + 28, y + 13, WEISS, text(T_EIGENE));
        Gfx_Text_Schatten_Printf(Screen_Rastport, font(9), "^c%05d%s", x + 28, y + 25, 0xCE79, eigener_name);
        return;
    }
    const int zeile = schalter_zeile(icon->nummer);
    if (zeile < 0) return;
    // The clamp protects the column but not the entry: -1 in the table means no text. A toggle
    // given more states in the click handler needs a label for each of them here.
    const int t = SCHALTER_TEXTE[zeile][std::clamp(zustand, 0, 4)];
    Gfx_Text_Schatten_Printf(Screen_Rastport, font(9), "^c%05d%s", x + 28, y + 19,
                             (icon->status & ICON_DEAKTIVIERT) ? 0x8410 : WEISS, text(t));
}

void Tabelle_Screen_Scrollen(Screen_Icon*, int position, uint32_t)
{
    // An unchanged position ends here, so the sound plays when the list moves and not while the
    // bar is merely held.
    if (position == scroll_offset) return;
    scroll_offset = std::max(0, position);
    Sound_Effekt_Allein_Laut(13, 0, 100);
    Gfx_Textcache_Leeren();
}

// ---- drawing ---------------------------------------------------------------------------

namespace {

const char* spieltag_name(int runde, int spieltag)
{
    // The screen counts matchdays from 1, the name lookup from 0.
    return runde >= 0 ? Wettbewerb_Spieltag_Name(runde, spieltag - 1, 0) : "";
}

// Puts the headline together from the result of the last rebuild. For a knockout it starts with
// the number of clubs, for a league with a fixed word.
void titel_setzen()
{
    const int ansicht = Tabelle_Screen_Ansicht();
    const char* name = auswahl_runde >= 0 ? Wettbewerb_Get_Name(auswahl_runde, 1) : "";
    char buf[320];
    if (ansicht == 0) {
        char subjekt[96];
        if (ko(auswahl_info))
            std::snprintf(subjekt, sizeof subjekt, "%d %s", zeilen, text(T_MANNSCHAFTEN));
        else
            std::snprintf(subjekt, sizeof subjekt, "%s", text(5));
        std::snprintf(buf, sizeof buf, "%s %s %s %s", subjekt, name,
                      text(auswahl_spieltag == 0 ? T_VOR : T_NACH), spieltag_name(auswahl_runde, auswahl_spieltag));
    } else if (ansicht == 1) {
        // The date is that of the first row, which after sorting is the most interesting pairing.
        // A day below 0 or a null text leaves it empty.
        const char* datum = zeilen > 0 && paarungen[0].tag >= 0 ? Kalender_Datum_Text(paarungen[0].tag, 1) : "";
        if (knopf(TABELLE_EIGENE))
            std::snprintf(buf, sizeof buf, "%s %s    %s^tr%04d%s", text(T_EIGENE), eigener_name, name, 766 - 4,
                          datum ? datum : "");
        else
            std::snprintf(buf, sizeof buf, "%s %s    %s^tr%04d%s", text(T_PAARUNGEN), name,
                          spieltag_name(auswahl_runde, std::max(1, auswahl_spieltag)), 766 - 4, datum ? datum : "");
    } else {
        std::snprintf(buf, sizeof buf, "%s %s %s", text(T_STAERKEN), text(T_MANNSCHAFTEN), name);
    }
    std::snprintf(titel, sizeof titel, "%s", buf);
}

void trophaeen(int x0)
{
    (void)x0;
    if (liste_anzahl <= 0 || !Screen_Rastport) return;
    const int i = std::clamp(wort(TABELLE_HINTERGRUND), 0, liste_anzahl - 1);
    // The neighbours wrap like the arrows do, so the pictures show where a click leads. With a
    // single competition the three pictures are the same.
    const int vorher = liste[i <= 0 ? liste_anzahl - 1 : i - 1];
    const int nachher = liste[i >= liste_anzahl - 1 ? 0 : i + 1];
    static const Schatten_Parameter schatten = {3, 3, 3, 60};
    // The positions are fixed and ignore the icon's place; the click areas of the background
    // handler are laid out for them. The chosen trophy is drawn after its neighbours.
    Pokal_Zeichnen(vorher, -1, Screen_Rastport, 333, 482, 0, 0, &schatten);
    Pokal_Zeichnen(nachher, -1, Screen_Rastport, 464, 482, 0, 0, &schatten);
    Pokal_Zeichnen(liste[i], -1, Screen_Rastport, 400, 481, 0, 0, &schatten);
    Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^tz0097%s", 332, 471, WEISS,
                             Wettbewerb_Get_Name(liste[i], 0));
}

} // namespace

void Tabelle_Screen_Kopf_Zeichnen(Screen_Icon*, int x, int y, int)
{
    if (!Screen_Rastport) return;
    titel_setzen();
    Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d%s", x + 10, y + 21, WEISS, titel);
    const int ansicht = Tabelle_Screen_Ansicht();
    if (ansicht == 0) {
        if (!ko(auswahl_info)) {
            Font_Printf(Screen_Rastport, font(10),
                        "^c%05d^tz0051%s^tz0201%s^tz0333%s^tz0379%s^tz0412%s^tz0444%s^tz0496%s^tz0589%s^tz0685%s^tz0751%s",
                        0, y + 45, WEISS, text(7), text(8), text(9), text(10), text(11), text(12), text(13), text(14),
                        text(15), text(16));
        } else {
            // In a competition of the base nation the column names the club's league, otherwise
            // its country; the rows make the same distinction.
            const bool heimat = auswahl_info.land == basis_nation();
            Font_Printf(Screen_Rastport, font(10), "^c%05d^tz0149%s^tz0430%s^tz0677%s", 0, y + 45, WEISS,
                        text(T_MANNSCHAFTEN), text(heimat ? T_LIGA : T_LAND), text(T_STATUS));
        }
    } else if (ansicht == 1) {
        Font_Printf(Screen_Rastport, font(10), "^c%05d^tz0137%s^tz0414%s^tz0660%s", x - 3, y + 45, WEISS,
                    text(T_PAARUNG_SPALTEN), text(T_PAARUNG_SPALTEN + 1), text(T_PAARUNG_SPALTEN + 2));
    } else {
        // This label is borrowed from another screen's texts and may be null, which would not do
        // for a %s.
        const char* attr = Screen_Texte[TEXT_EINSETZEN_1_SCREEN][EINSETZEN_1_ATTRIBUTE];
        Font_Printf(Screen_Rastport, font(10),
                    "^c%05d^tl0019%s^tl0052%s^tz0321%s^tz0392%s^tz0454%s^tz0556%s^tz0705%s", x - 3, y + 45, WEISS,
                    text(T_RANG), text(8), text(T_STAERKE), attr ? attr : "", text(T_STERNE_SCHNITT),
                    text(T_GEHAELTER), text(T_GEHALT_SCHNITT));
    }
    trophaeen(x);
}

// Writes both lines of the label at each call and returns one of them, 0 for the heading and
// anything else for the matchday's name. The pointers lead to shared buffers that the next call
// overwrites.
const char* Tabelle_Screen_Spieltag_Text(int zeile)
{
    const int ansicht = Tabelle_Screen_Ansicht();
    int t = T_SPIELTAG_NACH;
    if (ansicht == 0 && auswahl_spieltag == 0) t = T_SPIELTAG_VOR;
    if (ansicht == 1) t = T_SPIELTAG_PAARUNGEN;
    if (ansicht == 2) t = T_STAERKEN;
    std::snprintf(spieltag_texte[0], sizeof spieltag_texte[0], "%s", text(t));
    // Before the first matchday the label names matchday 1.
    std::snprintf(spieltag_texte[1], sizeof spieltag_texte[1], "%s",
                  spieltag_name(auswahl_runde, std::max(1, auswahl_spieltag)));
    return spieltag_texte[zeile == 0 ? 0 : 1];
}

void Tabelle_Screen_Spieltag_Zeichnen(Screen_Icon*, int, int y, int)
{
    if (!Screen_Rastport) return;
    Font_Printf(Screen_Rastport, font(11), TABELLE_SPIELTAG_FORMAT, 0, y + 25, WEISS, Tabelle_Screen_Spieltag_Text(0));
    Font_Printf(Screen_Rastport, font(11), TABELLE_SPIELTAG_FORMAT, 0, y + 43, WEISS, Tabelle_Screen_Spieltag_Text(1));
}

void Tabelle_Screen_Gruppe_Zeichnen(Screen_Icon*, int x, int y, int)
{
    if (!Screen_Rastport || auswahl_runde < 0) return;
    Font_Printf(Screen_Rastport, font(11), TABELLE_GRUPPE_FORMAT, x, y + 35, WEISS,
                Font_Name_Ohne_Codes(Wettbewerb_Get_Gruppen_Name(auswahl_runde)));
}

void Tabelle_Screen_Tabellenzeile_Zeichnen(Screen_Icon* icon, int x, int y, int)
{
    if (!icon || !Screen_Rastport) return;
    // Row icon number 3 with an offset of 5 gives r = 8, shown as place 9.
    const int r = icon->nummer - TABELLE_ERSTE_ZEILE + scroll_offset;
    if (r < 0 || r >= zeilen || r >= WETTBEWERB_MAX_TEAMS) return;
    // Two steps: the rank leads to an index, and the index to the club and its goals, points and
    // form. Using r directly in those arrays would mix up the clubs.
    const int index = tabelle.reihenfolge[r];
    if (index < 0 || index >= WETTBEWERB_MAX_TEAMS) return;
    const int team = tabelle.teams[index];
    if (team < 0) return;
    const int spieltag = auswahl_spieltag;
    const int wettbewerb = auswahl_runde;
    if (!ko(auswahl_info)) {
        int vorher = -1;
        // vorher lists indices by their earlier rank, so the club's old place is found by
        // searching for its index. Not found leaves -1, drawn as a dash.
        for (int k = 0; k < tabelle.anzahl && k < WETTBEWERB_MAX_TEAMS; ++k)
            if (tabelle.vorher[k] == index) vorher = k;
        // Live counts over the whole round, matching the table that was computed through to its
        // end.
        const int tage = knopf(TABELLE_LIVE) ? std::max(0, auswahl_info.spieltage) : spieltag;
        const int teil = std::clamp(knopf(TABELLE_TEIL), 0, 2);
        int zaehler[3] = {0, 0, 0};
        // The results lie in one array with TABELLE_RUNDEN_PLAETZE entries per matchday. The
        // second condition stops before the end of that array when a round is longer than it can
        // hold.
        for (int t = 0; t < tage && t * TABELLE_RUNDEN_PLAETZE + index < TABELLE_RUNDEN_EINTRAEGE; ++t) {
            const int e = t * TABELLE_RUNDEN_PLAETZE + index;
            // An index beyond the width of a matchday would read into the next matchday's entries.
            if (index >= TABELLE_RUNDEN_PLAETZE) break;
            const int code = tabelle.ergebnis[e];
            // Codes other than 0, 1 and 2 belong in none of the three columns and are passed over.
            if (code < 0 || code > 2) continue;
            if (teil == 1 && tabelle.heim[e] != 1) continue;
            if (teil == 2 && tabelle.heim[e] != 0) continue;
            ++zaehler[code];
        }
        const int tore = tabelle.tore[teil][index], gegen = tabelle.gegentore[teil][index];
        const int diff = tore - gegen;
        char diff_text[24];
        // The sign is printed apart from the number so that the digits line up: -7 becomes a
        // minus, a space and the 7 in three places.
        if (diff > 0)
            std::snprintf(diff_text, sizeof diff_text, "^tz0685+ %3d", diff);
        else if (diff < 0)
            std::snprintf(diff_text, sizeof diff_text, "^tz0685- %3d", -diff);
        else
            std::snprintf(diff_text, sizeof diff_text, "^tz0685    0");
        char vorher_text[24];
        // Before matchday 2 there is no earlier table to compare with.
        if (spieltag < 2 || vorher < 0)
            std::snprintf(vorher_text, sizeof vorher_text, "^tr0088(-)");
        else
            std::snprintf(vorher_text, sizeof vorher_text, "^tr0094(%2d.)", vorher + 1);
        // Goes by the rank and not by the club; a negative result means no special colour and
        // becomes white.
        const int farbe = Wettbewerb_Get_Platz_Farbe(wettbewerb, r);
        // The gll code is written with four digits, so the team number is held within 0 to 9999 to
        // keep the format's length.
        Gfx_Text_Schatten_Printf(
            Screen_Rastport, font(11),
            "^c%05d^tr0049^fb0011%d.%s^c%05d^fe^tl0099^gll%04d^tl0124%s^fb0011^tz0333%2d^tz0379%2d^tz0412%2d^tz0444%2d"
            "^tz0496%3d^tz0586%3d:%3d%s^fe",
            0, y + 12, farbe >= 0 ? farbe : WEISS, r + 1, vorher_text, Gfx_Team_Listenfarbe(team, wettbewerb),
            std::clamp(team, 0, 9999), team_name(team), tabelle.spiele[teil][index], zaehler[0], zaehler[1],
            zaehler[2], tabelle.punkte[teil][index], tore, gegen, diff_text);
        // Takes the low byte of the form as a signed number, so a stored 255 counts as -1 and
        // falls below the thresholds.
        const int pfeil = Tabelle_Screen_Formpfeil(spieltag, static_cast<int8_t>(tabelle.form[index]));
        Spielerzeile_Bild(BILD_FORM + pfeil, 746, y);
        return;
    }
    const char* status = text(T_NICHT_GESPIELT);
    if (spieltag > 0) {
        const int sieger = Wettbewerb_Team_KO_Ergebnis(wettbewerb, team, spieltag - 1, 0);
        // Compares the chain-wide matchday with the whole chain, because the last matchday of a
        // round is not yet the final. There the winner and the loser get words of their own.
        const bool letzter = wort(TABELLE_SPIELTAG) == spieltage_gesamt;
        // A club is through when the result names its own number; another answer marks it as out.
        // The picture is painted first so that the text lies on top of it.
        if (sieger == team) {
            Spielerzeile_Bild_Durchscheinend(BILD_KO_WEITER, x, y, 35);
            status = text(letzter ? T_SIEGER : T_WEITER);
        } else {
            Spielerzeile_Bild_Durchscheinend(BILD_KO_RAUS, x, y, 35);
            status = text(letzter ? T_FINALIST : T_RAUS);
        }
    }
    char herkunft[160];
    if (auswahl_info.land == basis_nation()) {
        const int liga = Team_Wert(TEAM_LIGA, team, 0, READ);
        std::snprintf(herkunft, sizeof herkunft, "^tl0301%s", liga >= 0 ? Wettbewerb_Get_Name(liga, 0) : "");
    } else {
        const int nation = Team_Wert(TEAM_NATION, team, 0, READ);
        std::snprintf(herkunft, sizeof herkunft, "^gll%04d^tl0323%s", std::clamp(nation, 0, 9999),
                      nation >= 0 ? team_name(nation) : "");
    }
    Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^tl0018^gll%04d^tl0043%s^tl0298%s^tl0580%s", 0, y + 12,
                             Gfx_Team_Listenfarbe(team, wettbewerb), std::clamp(team, 0, 9999), team_name(team),
                             herkunft, status);
}

namespace {

// The second line under a club of a pairing: its place or where it comes from.
void paarung_herkunft(int team, int platz, int x, int y, bool gast)
{
    const int wettbewerb = auswahl_runde;
    // The same columns in which the names of the home club and the guest start.
    const int spalte = gast ? 321 : 52;
    if (!ko(auswahl_info)) {
        // Before matchday 2 the places say nothing yet. The own list covers many matchdays, so
        // there they are shown regardless.
        if (auswahl_spieltag < 2 && !knopf(TABELLE_EIGENE)) return;
        Font_Printf(Screen_Rastport, font(9), "^c%05d^tl%04d%d. %s", x, y + 28, WEISS, spalte, platz, text(7));
        return;
    }
    const int liga = Team_Wert(TEAM_LIGA, team, 0, READ);
    const int farbe = Gfx_Team_Listenfarbe(team, wettbewerb);
    if (liga >= 0 && (auswahl_info.land == basis_nation() || Wettbewerb_Ist_Basisliga(liga))) {
        // In a knockout the place comes from the club's own league and not from the round, and it
        // follows the live toggle.
        const int p = Wettbewerb_Get_Tabellenplatz_Bereich(liga, team, -1, -1, TABELLE_NORMAL, knopf(TABELLE_LIVE)) + 1;
        Font_Printf(Screen_Rastport, font(9), "^c%05d^tl%04d%d. (%s)", x, y + 28, farbe, spalte, p,
                    Wettbewerb_Get_Name(liga, 0));
    } else {
        const int nation = Team_Wert(TEAM_NATION, team, 0, READ);
        Font_Printf(Screen_Rastport, font(9), "^c%05d^tl%04d(^gll%04d %s)", x, y + 28, farbe, spalte,
                    std::clamp(nation, 0, 9999), nation >= 0 ? team_name(nation) : "");
    }
}

} // namespace

void Tabelle_Screen_Paarung_Zeichnen(Screen_Icon* icon, int x, int y, int)
{
    if (!icon || !Screen_Rastport) return;
    const int r = icon->nummer - TABELLE_ERSTE_PAARUNG + scroll_offset;
    // An empty list leaves one message in the first row; the other rows fail the range check below
    // and stay blank.
    if (zeilen == 0 && r == 0) {
        Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^tl0052%s", x, y + 25, WEISS, text(T_KEINE_SPIELE));
        return;
    }
    if (r < 0 || r >= zeilen) return;
    const Tabelle_Paarung& p = paarungen[r];
    if (p.heim < 0 || p.gast < 0) {
        Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^tl0052%s", x, y + 25, WEISS, text(T_UNBEKANNT));
        return;
    }
    static const Schatten_Parameter schatten = {2, 2, 3, 60};
    const int wettbewerb = auswahl_runde;
    Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^tl0052%s", x, y + 15,
                             Gfx_Team_Listenfarbe(p.heim, wettbewerb), team_name(p.heim));
    Wappen_Zeichnen(p.heim, Screen_Rastport, x + 7, y + 1, 28, 28, &schatten);
    paarung_herkunft(p.heim, p.heim_platz, x, y, false);
    // 0x10 is the bit the strength view sets with its filter toggle, so these stars match that
    // view with the toggle on.
    Font_Printf(Screen_Rastport, font(9), "^c%05d^tr0250%s %s", x, y + 28, WEISS, text(T_STAERKE),
                Team_Halbsterne_Text(Team_Get_Staerke(p.heim, 0x10)));
    Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^tl0321%s", x, y + 15,
                             Gfx_Team_Listenfarbe(p.gast, wettbewerb), team_name(p.gast));
    Wappen_Zeichnen(p.gast, Screen_Rastport, x + 276, y + 1, 28, 28, &schatten);
    paarung_herkunft(p.gast, p.gast_platz, x, y, true);
    Font_Printf(Screen_Rastport, font(9), "^c%05d^tr0514%s %s", x, y + 28, WEISS, text(T_STAERKE),
                Team_Halbsterne_Text(Team_Get_Staerke(p.gast, 0x10)));
    // A negative first goal means not yet played: a dash on a matchday, the date in the own list.
    // Otherwise a negative return goal means a single match. After a 2:1 and a return match stored
    // as 0:3, the row reads 3:0 (2:1), both from the side of the club that was at home first.
    if (p.tore_1[0] < 0) {
        if (!knopf(TABELLE_EIGENE)) {
            Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^tz0650- : -^fe", x, y + 22, WEISS);
        } else {
            const char* datum = p.tag >= 0 ? Kalender_Datum_Text(p.tag, 0) : "";
            Font_Printf(Screen_Rastport, font(11), "^c%05d^tr0742(%s)^fe", x, y + 22, WEISS, datum ? datum : "");
        }
    } else if (p.tore_2[0] < 0) {
        Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^tl0630^fb0012%1d:%1d ^fe%s", x, y + 25, WEISS,
                                 p.tore_1[0], p.tore_1[1], p.text_1);
    } else {
        // Both scores as the first match's home club sees them.
        Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^tl0570^fb0010%1d:%1d (%1d:%1d) ^fe%s", x, y + 25,
                                 WEISS, p.tore_2[1], p.tore_2[0], p.tore_1[0], p.tore_1[1], p.text_2);
    }
}

void Tabelle_Screen_Staerkezeile_Zeichnen(Screen_Icon* icon, int x, int y, int)
{
    if (!icon || !Screen_Rastport) return;
    const int r = icon->nummer - TABELLE_ERSTE_STAERKE + scroll_offset;
    if (zeilen == 0 && r == 0) {
        Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^tl0052%s", x, y + 12, WEISS, text(T_KEINE_SPIELE));
        return;
    }
    if (r < 0 || r >= zeilen) return;
    const Tabelle_Staerke& z = staerken[r];
    if (z.team < 0) {
        Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^tl0052%s", x, y + 12, WEISS, text(T_UNBEKANNT));
        return;
    }
    const int farbe = Gfx_Team_Listenfarbe(z.team, auswahl_runde);
    char staerke[32];
    // The texts are copied into buffers of their own, so the line does not depend on how long the
    // returned pointers stay valid across the following calls.
    std::snprintf(staerke, sizeof staerke, "%s", Team_Halbsterne_Text(z.staerke));
    char gehalt[48];
    std::snprintf(gehalt, sizeof gehalt, "%s", Bank_Geld_Zu_Text(static_cast<float>(z.gehalt), z.team, -1));
    if (z.spieler > 0) {
        char schnitt[48];
        std::snprintf(schnitt, sizeof schnitt, "%s", Bank_Geld_Zu_Text(static_cast<float>(z.gehalt / z.spieler), z.team, -1));
        // The strength is a sum of half stars: 88 over 11 players are 8 half stars each, shown as
        // 4.0.
        const double sterne = static_cast<double>(z.staerke) / z.spieler / 2.0;
        Gfx_Text_Schatten_Printf(Screen_Rastport, font(11),
                                 "^c%05d^tr0040^fb0011%d.^fe^tl0044^gll%04d^tl0074%s^fb0011^tr0336%s^tr0395%d^tr0463%2.1f"
                                 "^tr0607%s^tr0762%s^fe",
                                 x, y + 12, farbe, r + 1, std::clamp(z.team, 0, 9999), team_name(z.team), staerke,
                                 z.attribute, sterne, gehalt, schnitt);
    } else {
        // No players in the filter: nothing to divide by.
        char null_sterne[32];
        std::snprintf(null_sterne, sizeof null_sterne, "%s", Team_Halbsterne_Text(0));
        Gfx_Text_Schatten_Printf(Screen_Rastport, font(11),
                                 "^c%05d^tr0040^fb0011%d.^fe^tl0044^gll%04d^tl0074%s^fb0011^tz0313%s^tz0384%d^tz0446%s"
                                 "^tr0607%s^tr0762%s^fe",
                                 x, y + 12, farbe, r + 1, std::clamp(z.team, 0, 9999), team_name(z.team), staerke,
                                 z.attribute, null_sterne, gehalt, Bank_Geld_Zu_Text(0.0f, z.team, -1));
    }
}

// ---- what the views show -----------------------------------------------------------------

const Wettbewerb_Tabelle* Tabelle_Screen_Tabelle() { return &tabelle; }
// The row count belongs to the view built last, so it bounds the array of that view and says
// nothing about the others.
int Tabelle_Screen_Zeilen() { return zeilen; }
// This and the next one hand out the screen's own arrays without a copy; the next rebuild of that
// view overwrites them.
const Tabelle_Paarung* Tabelle_Screen_Paarungen() { return paarungen; }
const Tabelle_Staerke* Tabelle_Screen_Staerken() { return staerken; }


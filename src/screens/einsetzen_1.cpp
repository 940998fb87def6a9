/*
 * Shows a club's squad both as a list of rows and as tokens on a small pitch, and turns clicks and
 * drops into swaps, moves between grid cells and line-up switches. Static icon tables are built
 * once and given to the menu, which then calls the handlers stored in them. Each row or token
 * carries its player in wert1 and its club in wert2; a change goes to the player data first, and
 * the tables are then refilled from it. Selection switches are kept per club and icon number,
 * while swap marks and the drag preview live in z. Drawing row 0 also does the upkeep for the
 * other rows.
 */
#include "screens/einsetzen_1.h"
#include "screens/einsetzen_1_test.h"

#include "club/aufstellung.h"
#include "club/autoaufstellung.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "menu/menue_input.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "net/net.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "screens/attribut_popup.h"
#include "screens/buero.h"
#include "screens/spieler_info.h"
#include "screens/spielerzeile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Colours go into the text codes as five decimal digits (^c%05d), so 0xFFFF is written as 65535.
constexpr int WEISS = 0xFFFF;
constexpr int GEGNER_FARBE = 0xFEAC;
constexpr int FEHLT_FARBE = 0xFAA0;
// Compared with the stopwatch by "<=", so the marks go at the first check after more than 300 has
// elapsed.
constexpr uint32_t VERZOEGERUNG_MS = 300;
constexpr int FORMATIONS_ICON = 2496;  // the formation screen's opponent button

// Entries of the screen's texts.
enum {
    T_STARTELF = 0,
    // Serves both as the number of list text items and as the index just behind them, which is why
    // it equals T_FORMATION. Another heading would shift both.
    T_UEBERSCHRIFTEN = 11,  // 0..10 go to the list's text items
    T_FORMATION = 11,
    T_AUTOMATIK = 12,
    T_EIGENES_TEAM = 13,
    T_GEGNER = 14,
    T_TIP_SPALTEN = 16,    // 16..23 the column headings
    T_TIP_ELF = 24,
    T_TIP_BANK = 25,
    T_TIP_TRIBUENE = 26,
    T_TIP_LISTE = 27,
    T_TIP_SPIELFELD = 28,
    T_TIP_FORMATIONEN = 34,
    T_TIP_AUTOMATIK = 35,
    T_TIP_GEGNER = 36,
    T_TIP_EIGENES_TEAM = 33,
    T_GEHT_NICHT = 48,
};

// State that outlives a single event. The preview entries hold the last line-up that
// Set_Preview_Array could work out, and -1 means there is none yet. The initialiser spells out
// eleven values; with a larger E1_MARKEN the rest would start at 0, which zeile_zeigt takes for a
// real player.
struct Zustand {
    bool verzoegert = false;     // the marks of the last swap stay a moment
    bool uhr_laeuft = false;
    bool marke_ueber_feld = false;  // a token is dragged over the pitch preview
    int preview[E1_MARKEN] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int preview_zeile[E1_MARKEN] = {};
};
Zustand z;

// The tables have one record more than they show, because a walk over them stops at the record
// whose number is -1.
Screen_Icon kopf[3];
Screen_Icon zeilen[E1_ZEILEN + 1];
Screen_Icon marken[E1_MARKEN + 1];
Screen_Icon knoepfe[4];
Icon_Text_Eintrag liste_texte[T_UEBERSCHRIFTEN];
Icon_Text_Eintrag knopf_texte[3];
// Rows snap to the three blocks, tokens to the grid and the goal cell.
Icon_Raster zeilen_raster[3];
Icon_Raster marken_raster[2];
Move_Struktur zeilen_move;
Move_Struktur marken_move;
bool gebaut = false;

const char* text(int n)
{
    return Screen_Text(TEXT_EINSETZEN_1_SCREEN, n);
}

using buero::eigenes;
// Negative when there is no opponent; callers test for that before they use it as a club.
int gegner() { return Team_Globale.gegner; }
// An invalid player reads as 0. An empty row (-1) would therefore look available and stand in slot
// 0, so callers have to rule out -1 before they rely on verfuegbar or platz.
int wert(int code, int p) { return Buero_Spieler_Gueltig(p) ? Spieler_Wert(code, p, 0, READ) : 0; }
bool verfuegbar(int p) { return (static_cast<uint32_t>(wert(SP_STATUS, p)) & SP_STATUS_NICHT_VERFUEGBAR) == 0; }
int platz(int p) { return wert(SP_AUFSTELLUNGSPLATZ, p); }
// The switches belong to the own club even while the opponent is shown. Reading without an own
// club gives "off"; setzen has no such check, so its callers make sure that there is one.
bool an(int icon) { return eigenes() >= 0 && Manager_Icon_Button_Lesen(eigenes(), icon) != 0; }
void setzen(int icon, int wert) { Manager_Icon_Button_An_Aus(eigenes(), icon, wert); }
bool automatik(int team) { return Aufstellung_Ist_Automatisch(team); }

// Rows and tokens are recognised by their address in the table, not by their number. A null
// pointer and the end record both give false.
bool ist_zeile(const Screen_Icon* i) { return i && i >= &zeilen[0] && i < &zeilen[E1_ZEILEN]; }
bool ist_marke(const Screen_Icon* i) { return i && i >= &marken[0] && i < &marken[E1_MARKEN]; }
bool ist_feld(const Screen_Icon* i) { return i == &kopf[1]; }
// Works only while the three button numbers follow one another from E1_ZU_FORMATIONEN on, in the
// order in which bauen fills the table.
Screen_Icon& knopf(int nummer) { return knoepfe[nummer - E1_ZU_FORMATIONEN]; }

// Empty rows hold -1, so without the test for spieler >= 0 a search for "no player" would find the
// first empty row.
Screen_Icon* zeile_von(int spieler)
{
    for (int k = 0; k < E1_ZEILEN; ++k)
        if (zeilen[k].wert1 == spieler && spieler >= 0) return &zeilen[k];
    return nullptr;
}
// Gives null for anyone outside the eleven players on the pitch, so callers check the result
// before they mark a token.
Screen_Icon* marke_von(int spieler)
{
    for (int k = 0; k < E1_MARKEN; ++k)
        if (marken[k].wert1 == spieler && spieler >= 0) return &marken[k];
    return nullptr;
}

// The dragged row or token of the own club, NULL when nothing of it is dragged.
Screen_Icon* gezogen()
{
    Screen_Icon* g = Menue_Get_Drag_Icon();
    return (ist_zeile(g) || ist_marke(g)) ? g : nullptr;
}

void icon_bauen(Screen_Icon& i, int nummer, int bild, uint32_t flags, uint32_t status, int x, int y, int prio)
{
    i = Menue_Icon_Neu(nummer, bild, flags, status, x, y, prio);
    i.tooltip_callback = E1_Screen_Tooltip;
}

// A record at its defaults ends a table.
void ende(Screen_Icon& i) { i = Screen_Icon{}; }

// Fills the tables a single time. The icons point to one another's static data (texts, rasters,
// move groups), so these must stay where they are. The functions that may run before the screen
// was opened call this first.
void bauen()
{
    if (gebaut) return;
    gebaut = true;
    constexpr uint32_t ZIEHBAR = ICON_FLAG_MAUS_INFO_IMMER | ICON_FLAG_MAUS_INFO | ICON_FLAG_RECHTSKLICK |
                                 ICON_FLAG_ZIEHBAR | ICON_FLAG_STANDARD;

    icon_bauen(kopf[0], E1_LISTE, 24047, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE, ICON_TRANSPARENT, 197, 86, 2);
    kopf[0].draw_handler = E1_Screen_Titel_Zeichnen;
    kopf[0].extra = &liste_texte[0];
    static constexpr int UEBERSCHRIFT_X[8] = {210, 240, 285, 420, 500, 565, 655, 725};
    // Entries 0 to 2 are the block titles, at x 210 and the heights 131, 339 and 462. Entries 3 to
    // 10 are the column headings at height 107, with entry 3 taking UEBERSCHRIFT_X[0]. They are
    // chained through naechster, so the first one is enough for the icon.
    for (int k = 0; k < T_UEBERSCHRIFTEN; ++k) {
        Icon_Text_Eintrag& e = liste_texte[k];
        e = Icon_Text_Eintrag{};
        e.font = 9;
        e.flags = ICON_TEXT_ABSOLUT;
        e.farbe_an = e.farbe_aus = WEISS;
        e.x = static_cast<int16_t>(k < 3 ? 210 : UEBERSCHRIFT_X[k - 3]);
        e.y = static_cast<int16_t>(k == 0 ? 131 : k == 1 ? 339 : k == 2 ? 462 : 107);
        e.naechster = k + 1 < T_UEBERSCHRIFTEN ? &liste_texte[k + 1] : nullptr;
    }
    icon_bauen(kopf[1], E1_SPIELFELD, 24041, ICON_FLAG_STANDARD, ICON_TRANSPARENT, 3, 85, 2);
    kopf[1].breite = 189;
    kopf[1].hoehe = 287;
    kopf[1].event_handler = E1_Screen_Spielfeld_Ereignis;
    ende(kopf[2]);

    // The three rasters describe the same places as the y formula below: 11, 6 and 3 rows of 17
    // pixels from 136, 344 and 467. Changing one without the other would let rows snap beside
    // their places.
    zeilen_raster[0] = {1, 11, 204, 136, 28, 17, 0, 0, &zeilen_raster[1]};
    zeilen_raster[1] = {1, 6, 204, 344, 28, 17, 0, 0, &zeilen_raster[2]};
    zeilen_raster[2] = {1, 3, 204, 467, 28, 17, 0, 0, nullptr};
    zeilen_move = Menue_Move_Gruppe_0(MOVE_SICHTBAR | MOVE_ZEICHNEN, E1_Screen_Zeile_Ablegen, 204, 135, 782, 560);
    for (int k = 0; k < E1_ZEILEN; ++k) {
        // Row 10 lies at 306, row 11 starts the second block at 344 and row 17 the third at 467.
        const int y = k < 11 ? 136 + 17 * k : k < 17 ? 344 + 17 * (k - 11) : 467 + 17 * (k - 17);
        Screen_Icon& i = zeilen[k];
        icon_bauen(i, E1_ERSTE_ZEILE + k, -1, ZIEHBAR, ICON_ZIEHEN_MIT_AN_BILD | ICON_TRANSPARENT | ICON_TOGGLE, 204, y, 4);
        i.bild_an = 24048;
        Buero_Ziehbar(i, 578, 17, E1_Screen_Zeile_Ereignis, E1_Screen_Zeile_Zeichnen, &zeilen_raster[0], &zeilen_move);
    }
    ende(zeilen[E1_ZEILEN]);

    // Seven columns by ten rows for grid rows 10 down to 1, in steps of 24 by 25, and a single
    // cell for the goal. The last raster line is at 92 + 9 * 25 = 317, where
    // E1_Screen_Marken_Anordnen puts the own club's grid row 1.
    marken_raster[0] = {7, 10, 10, 92, 24, 25, 0, 0, &marken_raster[1]};
    marken_raster[1] = {1, 1, 82, 341, 24, 25, 0, 0, nullptr};
    // The tokens' group also carries MOVE_BEWEGUNG_MELDEN, and its handler checks the event before
    // it changes anything. The rows' handler does not look at the event, so the flag must not
    // simply be added to their group.
    marken_move = Menue_Move_Gruppe_0(MOVE_SICHTBAR | MOVE_ZEICHNEN | MOVE_BEWEGUNG_MELDEN, E1_Screen_Marke_Ablegen, 0, 87, 782, 566);
    for (int k = 0; k < E1_MARKEN; ++k) {
        Screen_Icon& i = marken[k];
        icon_bauen(i, E1_ERSTE_MARKE + k, -1, ZIEHBAR, ICON_TRANSPARENT, 20, 95, 3);
        Buero_Ziehbar(i, 29, 23, E1_Screen_Marke_Ereignis, E1_Screen_Marke_Zeichnen, &marken_raster[0], &marken_move);
    }
    ende(marken[E1_MARKEN]);

    // Per button: normal image, image when on, image when pressed, y position. Only the middle
    // one, the automatic line-up, is a toggle with an image of its own for "on".
    static constexpr int KNOPF[3][4] = {{24028, -1, 24024, 386}, {24029, 24025, 24025, 431}, {24030, -1, 24026, 476}};
    for (int k = 0; k < 3; ++k) {
        Screen_Icon& i = knoepfe[k];
        icon_bauen(i, E1_ZU_FORMATIONEN + k, KNOPF[k][0], ICON_FLAG_STANDARD | ICON_FLAG_TEXTE,
                   ICON_GEDRUECKT_BILD | (k == 1 ? ICON_TOGGLE : 0), 28, KNOPF[k][3], 4);
        i.bild_an = KNOPF[k][1];
        i.bild_gedrueckt = KNOPF[k][2];
        i.extra = &knopf_texte[k];
        // Resets the text record; the wording itself is filled in by E1_Screen_Team_Zeigen,
        // because it depends on the club shown.
        E1_Screen_Knopf_Text(&knopf_texte[k]);
    }
    knoepfe[0].event_handler = E1_Screen_Zu_Formationen;
    knoepfe[1].event_handler = E1_Screen_Automatik_Knopf;
    knoepfe[2].event_handler = E1_Screen_Gegner_Knopf;
    knoepfe[2].draw_handler = E1_Screen_Gegner_Knopf_Zeichnen;
    ende(knoepfe[3]);
}

// Off while the opponent is shown, so that his players can be looked at but not moved.
void ziehbar(bool ja)
{
    for (int k = 0; k < E1_ZEILEN; ++k)
        zeilen[k].flags = ja ? zeilen[k].flags | ICON_FLAG_ZIEHBAR : zeilen[k].flags & ~ICON_FLAG_ZIEHBAR;
    for (int k = 0; k < E1_MARKEN; ++k)
        marken[k].flags = ja ? marken[k].flags | ICON_FLAG_ZIEHBAR : marken[k].flags & ~ICON_FLAG_ZIEHBAR;
}

// The squad in the order of the rows: the own club by slot; the opponent's eleven from
// his goalkeeper on, then his bench, then his reserves.
int kader(int team, int* liste)
{
    // The returned count is clamped before use, since it limits loops over arrays of
    // MAX_SPIELER_PRO_TEAM entries.
    int n = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0);
    n = std::clamp(n, 0, MAX_SPIELER_PRO_TEAM);
    int schluessel[MAX_SPIELER_PRO_TEAM];
    const bool eigen = team == eigenes();
    for (int i = 0; i < n; ++i) {
        const int s = platz(liste[i]);
        // The opponent is sorted downwards, and the added amount keeps the blocks apart. Slots 10,
        // 0, 16 and 17 become 10010, 10000, 1016 and 117, which is also their order in the list.
        schluessel[i] = eigen ? s : s + (s <= 10 ? 10000 : s <= 16 ? 1000 : 100);
    }
    int index[MAX_SPIELER_PRO_TEAM];
    for (int i = 0; i < n; ++i) index[i] = i;
    // Indices are sorted instead of players because the keys sit in a parallel array. With equal
    // keys the players keep the order in which the squad was delivered.
    std::stable_sort(index, index + n, [&](int a, int b) {
        return eigen ? schluessel[a] < schluessel[b] : schluessel[a] > schluessel[b];
    });
    int sortiert[MAX_SPIELER_PRO_TEAM];
    for (int i = 0; i < n; ++i) sortiert[i] = liste[index[i]];
    std::copy(sortiert, sortiert + n, liste);
    return n;
}

// The row that is chosen first (0..19), -1 when none.
int erste_wahl()
{
    // Rows without a player are skipped, because the switch of a row number may still be on
    // although the row is now empty.
    for (int k = 0; k < E1_ZEILEN; ++k)
        if (zeilen[k].wert1 >= 0 && an(zeilen[k].nummer)) return k;
    return -1;
}

// Removes the partner marks (reserve1) that link a row and a token while the pointer is over one
// of them; the selection stays.
void alle_partner_loeschen()
{
    E1_Screen_Icons_Zuruecksetzen(zeilen, 1);
    E1_Screen_Icons_Zuruecksetzen(marken, 1);
}

// The counterpart: switches the selection off and leaves the partner marks alone.
void auswahl_loeschen()
{
    E1_Screen_Icons_Zuruecksetzen(zeilen, 0);
    E1_Screen_Icons_Zuruecksetzen(marken, 0);
}

void geht_nicht() { Msg_To_Manager(1, eigenes(), "%s", text(T_GEHT_NICHT)); }

// The refusals of a swap by two clicks: two unavailable players; an unavailable one
// with another player of the eleven when both are in it, or when he is outside it.
bool tausch_verweigert(int a, int b)
{
    // With one unavailable player the outcome depends on the other one. An injured starter in slot
    // 4 may change with a healthy player in slot 12, who replaces him; an injured player in slot
    // 18 may not change with the healthy starter in slot 4.
    const bool fa = !verfuegbar(a), fb = !verfuegbar(b);
    const bool ea = platz(a) < AUFSTELLUNG_ELF, eb = platz(b) < AUFSTELLUNG_ELF;
    if (fa && fb) return true;
    if ((fa || fb) && ea && eb) return true;
    // Every slot from the bench on counts as outside the eleven, the first bench slot too.
    return (fa && !ea && eb) || (fb && !eb && ea);
}

// To be called after a change by hand. The automatic line-up ends, and the marks are held:
// uhr_laeuft is false, so the next E1_Screen_Markierungen_Loeschen starts the clock instead of
// clearing them.
void getauscht()
{
    Team_Automatik_Aus(eigenes());
    z.verzoegert = true;
    z.uhr_laeuft = false;
}

// Uses the slot as row index, which fits because the own club's rows are sorted by slot. It must
// run after the swap, when the player already has his new slot. Slots without a row are ignored.
void zeile_an_fuer(int spieler)
{
    const int s = platz(spieler);
    if (s >= 0 && s < E1_ZEILEN) setzen(E1_ERSTE_ZEILE + s, 1);
}

// The grid cell a drop would go to: the dragged image's snapped place, else (a row
// keeps to its list) the pointer.
bool ziel_zelle(int* spalte, int* zeile)
{
    // E1_Screen_Position_In_Raster replaces the pixels by column and row on success, so x and y
    // hold cells from then on.
    int x = 0, y = 0;
    Menue_Get_Drag_Position(&x, &y);
    if (E1_Screen_Position_In_Raster(&x, &y)) {
        *spalte = x;
        *zeile = y;
        return true;
    }
    x = App_Mouse_X();
    y = App_Mouse_Y();
    if (!E1_Screen_Position_In_Raster(&x, &y)) return false;
    *spalte = x;
    *zeile = y;
    return true;
}

// A player from the bench or the reserves has no cell of his own: he comes onto the
// pitch only by taking a starter's place.
bool auf_feld(int spieler, int spalte, int zeile)
{
    // Returns false after telling the manager, so the caller knows that nothing was moved and sets
    // no marks.
    if (platz(spieler) >= AUFSTELLUNG_ELF) {
        geht_nicht();
        return false;
    }
    Team_Spieler_Auf_Rasterfeld(spieler, spalte, zeile);
    Team_Automatik_Aus(eigenes());
    return true;
}

// What row k shows while nothing or something is dragged: the player and the grid row
// his deduction is taken at.
void zeile_zeigt(int k, int* spieler, int* rasterzeile)
{
    // The default is the row's own player at his own grid row; what follows replaces both only
    // while something of the own club is dragged.
    const Screen_Icon& i = zeilen[k];
    *spieler = i.wert1;
    *rasterzeile = wert(SP_RASTER_ZEILE, i.wert1);
    Screen_Icon* g = gezogen();
    if (!g || i.wert2 != eigenes()) return;
    Screen_Icon* u = Menue_Get_Maus_Icon();
    const bool starter_zeile = ist_zeile(g) && platz(g->wert1) < AUFSTELLUNG_ELF;
    // Over the pitch the first eleven rows show the line-up as it would be after the drop. A
    // dragged row counts here only if its player is a starter; for a bench player the exchange
    // further down applies.
    if (k < AUFSTELLUNG_ELF && ((ist_marke(g) && ist_feld(u)) || (starter_zeile && (ist_feld(u) || ist_marke(u))))) {
        if (z.preview[k] >= 0) {
            *spieler = z.preview[k];
            *rasterzeile = z.preview_zeile[k];
        }
        return;
    }
    // Exchanges two rows in the display. Each of the two players is shown with the grid row of the
    // one he replaces, so the stars already reflect the deduction in the new place. Comparing
    // players instead of icons makes this work for a dragged token too.
    if ((ist_zeile(u) || ist_marke(u)) && u->wert1 >= 0 && u->wert1 != g->wert1) {
        if (i.wert1 == g->wert1) {
            *spieler = u->wert1;
            *rasterzeile = wert(SP_RASTER_ZEILE, g->wert1);
        } else if (i.wert1 == u->wert1) {
            *spieler = g->wert1;
            *rasterzeile = wert(SP_RASTER_ZEILE, u->wert1);
        }
    }
}

// What token k shows during a swap preview.
int marke_zeigt(const Screen_Icon& i)
{
    Screen_Icon* g = gezogen();
    Screen_Icon* u = Menue_Get_Maus_Icon();
    if (!g || !u || u == g || u->wert1 < 0 || i.wert2 != eigenes()) return i.wert1;
    // With a token over a token only the home place of the dragged one changes: it shows the other
    // player, provided he is available.
    if (ist_marke(g) && ist_marke(u) && &i == g) return verfuegbar(u->wert1) ? u->wert1 : i.wert1;
    // With a row over a token, that token shows the dragged player. If he is a starter himself,
    // his own token shows the player he would change with; a bench player has no token, so nothing
    // else changes.
    if (ist_zeile(g) && ist_marke(u)) {
        if (&i == u) return g->wert1;
        if (i.wert1 == g->wert1) return u->wert1;
    }
    // The same exchange seen from the token: the token of the row's player, if he has one, and the
    // home place of the dragged token swap their faces.
    if (ist_marke(g) && ist_zeile(u)) {
        if (i.wert1 == u->wert1) return g->wert1;
        if (&i == g) return u->wert1;
    }
    return i.wert1;
}

// While the pop-up is open, the selection follows its player, and a selection made before is
// dropped. Without a pop-up nothing is touched.
void popup_zeigt_auswahl()
{
    const int p = Attribut_Popup_Spieler();
    if (p < 0) return;
    auswahl_loeschen();
    if (Screen_Icon* r = zeile_von(p)) setzen(r->nummer, 1);
    if (Screen_Icon* m = marke_von(p)) setzen(m->nummer, 1);
}

// A right click on a row or token: with the pop-up open it only closes it, otherwise
// the card opens.
void karte_oeffnen(const Screen_Icon* i)
{
    if (!Attribut_Popup_Schliessen()) Spieler_Info_Screen_Oeffnen(i->wert1, i->wert2, i->wert2 != eigenes() ? 1 : 0);
    // Must come first: with verzoegert still set, the next call would only start or check the
    // clock and leave the marks.
    z.verzoegert = false;
    E1_Screen_Markierungen_Loeschen();
}

// Writes the entry only if x lies in a column. For x = 300 that is the third range, so entry 18; x
// = 640 falls between two ranges and leaves the caller's value as it is.
void tooltip_spalten(int x, int* eintrag)
{
    static constexpr int GRENZEN[8][2] = {{205, 230}, {233, 267}, {268, 399}, {400, 495},
                                          {496, 545}, {546, 635}, {654, 699}, {724, 760}};
    for (int k = 0; k < 8; ++k)
        if (x >= GRENZEN[k][0] && x <= GRENZEN[k][1]) *eintrag = T_TIP_SPALTEN + k;
}

void protokoll_nach(const char* anlass) { E1_Screen_Aufstellung_Protokollieren(eigenes(), anlass); }

} // namespace

// ---- screen ----------------------------------------------------------------------------

namespace {
// True only during the menu call in E1_Screen_Zwilling_Oeffnen. A screen opened within that call
// can tell the change between the twin screens from a choice in the menu, and then keeps the
// opponent in view.
bool zwillingswechsel = false;
} // namespace

void E1_Screen_Zwilling_Oeffnen()
{
    zwillingswechsel = true;
    Menue_Hauptmenue_Ereignis(Menue_Screen_Icon_Aus_Nummer(MENUE_ICON_ERSTES_MENUE),
                              MENUE_EVENT_KLICK | MENUE_EVENT_ZWILLING);
    zwillingswechsel = false;
}

bool E1_Screen_Zwillingswechsel() { return zwillingswechsel; }

// Both switches have to go, since either one alone makes E1_Screen_Gezeigtes_Team return the
// opponent.
void E1_Screen_Gegner_Vergessen()
{
    if (eigenes() < 0) return;
    setzen(E1_GEGNER, 0);
    setzen(FORMATIONS_ICON, 0);
}

void E1_Screen_Oeffnen()
{
    // The screen is already open: its icons must not be added a second time, so at most the club
    // shown changes.
    if (Menue_Screen_Icon_Ist_Vorhanden(E1_LISTE)) {
        // Chosen in the team menu while it shows the opponent: the own club, as at every
        // opening from the menu.
        if (!zwillingswechsel && E1_Screen_Gezeigtes_Team() != eigenes()) {
            E1_Screen_Gegner_Vergessen();
            E1_Screen_Team_Zeigen();
        }
        return;
    }
    bauen();
    // Before E1_Screen_Team_Zeigen, which reads these switches to choose the club.
    if (!zwillingswechsel) E1_Screen_Gegner_Vergessen();
    // Fills the rows and tokens before they are handed to the menu below, so that no icon appears
    // with an old player.
    E1_Screen_Team_Zeigen();
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    Gfx_Textcache_Leeren();
    Menue_Screen_Icon_Liste_Hinzufuegen(kopf);
    Menue_Screen_Icon_Liste_Hinzufuegen(zeilen);
    Menue_Screen_Icon_Liste_Hinzufuegen(marken);
    Menue_Screen_Icon_Liste_Hinzufuegen(knoepfe);
    protokoll_nach("Oeffnen");
}

// Without an opponent the switches are ignored. The result can be negative when no own club is
// active, so callers that use it as a club test it.
int E1_Screen_Gezeigtes_Team()
{
    if (gegner() >= 0 && (an(E1_GEGNER) || an(FORMATIONS_ICON))) return gegner();
    return eigenes();
}

void E1_Screen_Team_Zeigen()
{
    bauen();
    const int own = eigenes();
    if (own < 0) return;
    for (int k = 0; k < T_UEBERSCHRIFTEN; ++k) liste_texte[k].text = text(T_STARTELF + k);
    knopf_texte[0].text = text(T_FORMATION);
    knopf_texte[1].text = text(T_AUTOMATIK);
    const int opp = gegner();
    int team = own;
    // The switch of the formation screen counts as well. Setting E1_GEGNER here brings this
    // screen's button into line with it.
    if (opp >= 0 && (an(E1_GEGNER) || an(FORMATIONS_ICON))) {
        team = opp;
        setzen(E1_GEGNER, 1);
        knopf_texte[2].text = text(T_EIGENES_TEAM);
        knopf(E1_GEGNER).status &= ~ICON_DEAKTIVIERT;
        knopf(E1_AUTOMATIK).status |= ICON_DEAKTIVIERT;
        ziehbar(false);
        // The opponent's line-up is checked here only if no manager runs that club and this
        // machine is not a network client.
        if (!Team_Hat_Manager(opp) && !Netzwerk_Ist_Client()) Check_Und_Set_Aa(opp);
    } else {
        Check_Und_Set_Aa(own);
        setzen(E1_GEGNER, 0);
        knopf_texte[2].text = text(T_GEGNER);
        if (opp < 0) {
            knopf(E1_GEGNER).status |= ICON_DEAKTIVIERT;
            Gfx_Textcache_Leeren();
        } else {
            knopf(E1_GEGNER).status &= ~ICON_DEAKTIVIERT;
        }
        knopf(E1_AUTOMATIK).status &= ~ICON_DEAKTIVIERT;
        ziehbar(true);
        // The button follows the state stored for the club, which the check above may have just
        // changed.
        setzen(E1_AUTOMATIK, automatik(own) ? 1 : 0);
    }
    // Cancels marks still waiting after a swap, so that the next call clears them at once and none
    // are carried over to the club now shown.
    z.verzoegert = false;
    E1_Screen_Markierungen_Loeschen();
    E1_Screen_Listen_Fuellen(team);
    E1_Screen_Marken_Anordnen(team);
}

// Rebuilds the rows from the player data, then the tokens and the preview. Handlers call it after
// a change; since it may give rows other players, an icon's old player has to be read before the
// call.
void E1_Screen_Listen_Fuellen(int team)
{
    if (team < 0) return;
    bauen();
    int liste[MAX_SPIELER_PRO_TEAM];
    const bool eigen = team == eigenes();
    if (eigen) {
        // Whoever cannot play holds no place in the eleven or on the bench.
        int alle[MAX_SPIELER_PRO_TEAM];
        const int n = std::clamp(Teamspieler_Ins_Array(team, alle, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
        // Done before the squad is read and sorted below, so that the rows are built from the
        // corrected flags. It applies to the own club only.
        for (int i = 0; i < n; ++i)
            if (!verfuegbar(alle[i]) && (wert(SP_STATUS, alle[i]) & (SP_STATUS_STARTELF | SP_STATUS_BANK)))
                Spieler_Wert(SP_STATUS, alle[i], static_cast<int>(SP_STATUS_STARTELF | SP_STATUS_BANK), CLR_FLAG);
        setzen(E1_AUTOMATIK, automatik(team) ? 1 : 0);
    }
    const int n = kader(team, liste);
    for (int k = 0; k < E1_ZEILEN; ++k) {
        // Rows beyond the squad get -1 and are hidden; the handlers return early on -1.
        zeilen[k].wert1 = k < n ? liste[k] : -1;
        zeilen[k].wert2 = team;
        if (k < n)
            zeilen[k].status &= ~ICON_VERSTECKT;
        else
            zeilen[k].status |= ICON_VERSTECKT;
    }
    E1_Screen_Marken_Anordnen(team);
    // With -1 nobody is taken as moved, so the preview falls back to the real line-up instead of
    // keeping the one from the last drag.
    Set_Preview_Array(-1);
}

void E1_Screen_Marken_Anordnen(int team)
{
    if (team < 0) return;
    bauen();
    int liste[MAX_SPIELER_PRO_TEAM];
    const int n = kader(team, liste);
    const bool eigen = team == eigenes();
    for (int k = 0; k < E1_MARKEN; ++k) {
        Screen_Icon& i = marken[k];
        // The sorted squad starts with the eleven, so its first players get the tokens.
        i.wert1 = k < n ? liste[k] : -1;
        i.wert2 = team;
        if (i.wert1 < 0) {
            i.status |= ICON_VERSTECKT;
            continue;
        }
        i.status &= ~ICON_VERSTECKT;
        const int spalte = wert(SP_RASTER_SPALTE, i.wert1), zeile = wert(SP_RASTER_ZEILE, i.wert1);
        // The own club plays upwards: its goalkeeper in column 3, row 0 stands at (82, 342). The
        // opponent is turned by 180 degrees, so his goalkeeper stands at (82, 92), and his column
        // 0 is on the right at x 154.
        i.x = static_cast<int16_t>(eigen ? 10 + 24 * spalte : 154 - 24 * spalte);
        i.y = static_cast<int16_t>(eigen ? 342 - 25 * zeile : 92 + 25 * zeile);
    }
}

void E1_Screen_Aktualisieren()
{
    // May be called while another screen is open; then there is nothing to refresh.
    if (!Menue_Screen_Icon_Ist_Vorhanden(E1_LISTE)) return;
    if (!Netzwerk_Ist_Client()) {
        // The daily ranking run also comes while no manager's club is active (between
        // the turns, in a season without managers): then there is no line-up to check.
        if (gegner() >= 0) Check_Und_Set_Aa(gegner());
        if (eigenes() >= 0) Check_Und_Set_Aa(eigenes());
    }
    E1_Screen_Team_Zeigen();
}

void E1_Screen_Team_Automatisch_Aufstellen(int team)
{
    if (team < 0 || team >= Team_Globale.anzahl_teams) return;
    Team_Automatik_Aus(team);
    // Written for the given club directly, because setzen would always switch the own club's
    // button.
    Manager_Icon_Button_An_Aus(team, E1_AUTOMATIK, 1);
    Autoaufstellung_Bauen(team);
    Team_Wert(TEAM_AKTIVE_FORMATION, team, Aufstellung_Aktive_Formation(team) | AUFSTELLUNG_AUTOMATIK, WRITE);
    // The lists follow only when they show that club.
    if (Menue_Screen_Icon_Ist_Vorhanden(E1_LISTE) && E1_Screen_Gezeigtes_Team() == team) E1_Screen_Listen_Fuellen(team);
}

// ---- grid, deduction, preview ------------------------------------------------------------

int E1_Screen_Position_In_Raster(int* x, int* y)
{
    // Takes pixels and returns column and row in the same variables. On 0 they are left untouched,
    // so a caller can go on using its pixels.
    if (!x || !y) return 0;
    const int px = *x, py = *y;
    if (px < 10 || py <= 90 || px > 183 || py > 363) return 0;
    if (py > 341) {
        // Below row 1 only the goal counts, and all of its band is the goalkeeper's cell.
        if (px < 82 || px > 108) return 0;
        *x = 3;
        *y = 0;
        return 1;
    }
    // The last few pixels of the grid's right edge would make a column 7, which is none.
    const int spalte = std::min(px / 25, 6);
    int zeile = (365 - py) / 26;
    // Heights 340 and 341 give row 0, which exists only in the goalkeeper's column; beside it they
    // count as row 1.
    if (zeile == 0 && spalte != 3) zeile = 1;
    *x = spalte;
    *y = zeile;
    return 1;
}

int E1_Screen_Positionsabzug(int spieler, int zeile) { return Aufstellung_Positionsabzug(spieler, zeile, true); }

// Works out the eleven rows as they would be if the given player were dropped now; -1 gives the
// present line-up. Nothing is written to the players.
void Set_Preview_Array(int spieler)
{
    const int own = eigenes();
    if (own < 0) return;
    int liste[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(own, liste, MAX_SPIELER_PRO_TEAM, 0);
    // Needs a full squad and exactly eleven starters. Otherwise it returns early, and the preview
    // keeps its previous content.
    if (n < MAX_SPIELER_PRO_TEAM) {
        Msg_Debug("E1_Screen Set_Preview_Array: spzahl<MAX_SPIELER_PRO_TEAM");
        return;
    }
    int elf[MAX_SPIELER_PRO_TEAM];
    int m = 0;
    for (int i = 0; i < MAX_SPIELER_PRO_TEAM; ++i)
        if (platz(liste[i]) <= 10) elf[m++] = liste[i];
    if (m != AUFSTELLUNG_ELF) {
        Msg_Debug("E1_Screen Set_Preview_Array: spzahl!=MAX_SPIELER_EINGESETZT");
        return;
    }
    // Row times ten plus column: columns end at 6, so the two never mix, and dividing by ten gives
    // the row back. Sorted downwards, the most advanced players come first and the goalkeeper,
    // with 3, comes last.
    auto schluessel_von = [](int p) { return wert(SP_RASTER_ZEILE, p) * 10 + wert(SP_RASTER_SPALTE, p); };
    Screen_Icon* u = Menue_Get_Drag_Icon() ? Menue_Get_Maus_Icon() : nullptr;
    // The player under the pointer, if it is over another player's token. He would change places
    // with the dragged one, so the two exchange keys below; over a free cell only the dragged
    // player gets a new key.
    const int partner = ist_marke(u) && u->wert1 != spieler ? u->wert1 : -1;
    int schluessel[AUFSTELLUNG_ELF];
    for (int i = 0; i < AUFSTELLUNG_ELF; ++i) {
        const int p = elf[i];
        schluessel[i] = schluessel_von(p);
        if (spieler < 0) continue;
        if (p == spieler) {
            int spalte = 0, zeile = 0;
            // Example: a player at row 2, column 3 has key 23. Dragged to row 7, column 2 he gets
            // 72, moves up in the list, and his deduction is taken at row 7. Outside the grid he
            // keeps 23.
            if (partner >= 0)
                schluessel[i] = schluessel_von(partner);
            else if (ziel_zelle(&spalte, &zeile))
                schluessel[i] = zeile * 10 + spalte;
        } else if (p == partner) {
            schluessel[i] = schluessel_von(spieler);
        }
    }
    int index[AUFSTELLUNG_ELF];
    for (int i = 0; i < AUFSTELLUNG_ELF; ++i) index[i] = i;
    std::stable_sort(index, index + AUFSTELLUNG_ELF, [&](int a, int b) { return schluessel[a] > schluessel[b]; });
    for (int k = 0; k < AUFSTELLUNG_ELF; ++k) {
        z.preview[k] = elf[index[k]];
        z.preview_zeile[k] = schluessel[index[k]] / 10;
    }
}

// Returns -1 for an index outside the eleven as well as for an entry not yet worked out.
int E1_Screen_Preview(int k) { return k >= 0 && k < E1_MARKEN ? z.preview[k] : -1; }

bool E1_Screen_Markierung_Verzoegert() { return z.verzoegert; }

void E1_Screen_Icons_Zuruecksetzen(Screen_Icon* tabelle, int modus)
{
    if (!tabelle) return;
    // Runs up to the end record, so the table must have been closed by ende. Mode 0 clears the
    // selection, mode 1 the partner marks; other values change nothing.
    for (Screen_Icon* i = tabelle; i->nummer != -1; ++i) {
        if (modus == 0)
            setzen(i->nummer, 0);
        else if (modus == 1)
            i->reserve1 = -1;
    }
}

// Clears selection and row marks, but after a swap only with a delay. The first call starts the
// clock, later ones return until the time is up, and the next one clears. It therefore depends on
// being called repeatedly, which drawing row 0 takes care of.
void E1_Screen_Markierungen_Loeschen()
{
    if (z.verzoegert) {
        if (!z.uhr_laeuft) {
            Util_Stopwatch_Start(1);
            z.uhr_laeuft = true;
            return;
        }
        if (Util_Stopwatch_Elapsed(1) <= VERZOEGERUNG_MS) return;
        z.verzoegert = false;
        z.uhr_laeuft = false;
    }
    // The selection is stored under the own club, so without one there is nothing that could be
    // cleared.
    if (!gebaut || eigenes() < 0) return;
    auswahl_loeschen();
    E1_Screen_Icons_Zuruecksetzen(zeilen, 1);
}

// ---- drawing ---------------------------------------------------------------------------

void E1_Screen_Titel_Zeichnen(Screen_Icon*, int, int, int)
{
    const int team = E1_Screen_Gezeigtes_Team();
    if (team < 0 || !Screen_Rastport) return;
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(14), "^c%05d^tz0495%s", 0, 129,
                             team == eigenes() ? WEISS : GEGNER_FARBE,
                             Font_Name_Ohne_Codes(Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ)));
}

void E1_Screen_Zeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag)
{
    if (!ist_zeile(icon)) return;
    // The row's place in the table also tells its block: below AUFSTELLUNG_ELF it belongs to the
    // eleven.
    const int k = static_cast<int>(icon - zeilen);
    const bool eigen = icon->wert2 == eigenes();
    if (flag) {
        // The image that follows the pointer: the dragged player, lit.
        if (Buero_Spieler_Gueltig(icon->wert1)) {
            Spielerzeile_Bild_Pulsierend(24049, x, y);
            Spielerzeile_Kopf(icon->wert1, x, y, true);
        }
        return;
    }
    // Work for the whole list, done with the first row so that the rows after it are drawn from
    // the new state: the pop-up's selection, the end of the automatic line-up, the preview and the
    // delayed clearing.
    if (k == 0) {
        // A right click anywhere but on a player closes the pop-up; on a player his own
        // handler closes it, and that is all the click does there.
        Screen_Icon* h = Menue_Get_Maus_Icon();
        if ((W32_Win_Mouse_Buttons() & 2) && !ist_zeile(h) && !ist_marke(h)) Attribut_Popup_Schliessen();
        popup_zeigt_auswahl();
        Screen_Icon* g = gezogen();
        if (g && eigen && automatik(eigenes())) {
            // A drag on the own club ends its automatic line-up.
            Team_Automatik_Aus(eigenes());
            E1_Screen_Listen_Fuellen(eigenes());
        }
        Screen_Icon* u = Menue_Get_Maus_Icon();
        z.marke_ueber_feld = ist_marke(g) && ist_feld(u);
        // The preview is worked out anew while the drag is over the pitch, because the target cell
        // changes with the pointer.
        if (g && eigen && (z.marke_ueber_feld || (ist_zeile(g) && (ist_feld(u) || ist_marke(u)))))
            Set_Preview_Array(g->wert1);
        if (z.verzoegert) E1_Screen_Markierungen_Loeschen();
    }
    int p = -1, rasterzeile = 0;
    zeile_zeigt(k, &p, &rasterzeile);
    if (!Buero_Spieler_Gueltig(p)) return;

    Screen_Icon* g = gezogen();
    Screen_Icon* u = Menue_Get_Maus_Icon();
    const int gp = g ? g->wert1 : -1, up = (g && (ist_zeile(u) || ist_marke(u))) ? u->wert1 : -1;
    // The deduction applies to the eleven only; on the bench and among the reserves a player has
    // no position to be wrong in.
    const int abzug = k < AUFSTELLUNG_ELF ? E1_Screen_Positionsabzug(p, rasterzeile) : 0;
    if (!verfuegbar(p)) Spielerzeile_Bild_Durchscheinend(24040, x + 1, y, 35);
    bool hell;
    // For the opponent only the partner mark lights a row. For the own club the row under the
    // pointer does too when nothing is dragged; during a drag the dragged row is lit, and so are
    // the rows now showing either of the two players involved.
    if (!eigen)
        hell = icon->reserve1 != -1;
    else
        hell = (!g && (u == icon || icon->reserve1 != -1)) || g == icon || (g && (p == gp || (up >= 0 && p == up)));
    if (hell) Spielerzeile_Bild_Pulsierend(24049, x, y);
    const bool gewaehlt = an(icon->nummer);
    Spielerzeile_Kopf(p, x, y, hell);
    const uint32_t status = static_cast<uint32_t>(wert(SP_STATUS, p));
    // Injury is tested first, so an injured player with a further reason for absence is shown as
    // injured. Morale appears only for those who can play.
    if (status & SP_STATUS_VERLETZT)
        Spielerzeile_Text(9, x, y + 12, "^c%05d^tr0575%s", FEHLT_FARBE, Spieler_Text(SPIELER_TEXT_ALLGEMEIN + 8));
    else if (status & (SP_STATUS_NICHT_VERFUEGBAR & ~SP_STATUS_VERLETZT))
        Spielerzeile_Text(9, x, y + 12, "^c%05d^tr0575%s", FEHLT_FARBE, Spieler_Text(SPIELER_TEXT_ALLGEMEIN + 7));
    else
        Spielerzeile_Text(9, x, y + 12, "^c%05d^tr0575%s", SPIELERZEILE_MORAL_FARBE[Spielerzeile_Moral(p)],
                          Spielerzeile_Moral_Text(p));
    Spielerzeile_Sterne(p, x + 197, y + 1, abzug, gewaehlt);
    Spielerzeile_Aktive_Attribute(p, x + 349, y + 1, 28, gewaehlt);
    const int fitness = Spielerzeile_Fitness_Bild(p, FITNESSBILD_ZEILE);
    // A negative value means that there is no fitness image to draw.
    if (fitness >= 0) Spielerzeile_Bild(fitness, x + 469, y);
}

void E1_Screen_Marke_Zeichnen(Screen_Icon* icon, int x, int y, int flag)
{
    if (!ist_marke(icon)) return;
    const bool eigen = icon->wert2 == eigenes();
    Screen_Icon* g = gezogen();
    Screen_Icon* u = Menue_Get_Maus_Icon();
    // The image at the pointer keeps the dragged player, while the token left at home may show the
    // one he would change with.
    int p = flag ? icon->wert1 : marke_zeigt(*icon);
    if (!Buero_Spieler_Gueltig(p)) return;
    if (!flag) {
        // A token whose player cannot play is switched off and not drawn. It comes back on at a
        // later drawing, but not while Attribut_Popup_Verdeckt reports true, so that the pop-up's
        // hold on it is kept.
        if (!verfuegbar(p)) {
            icon->status |= ICON_DEAKTIVIERT;
            return;
        }
        if (!Attribut_Popup_Verdeckt()) icon->status &= ~ICON_DEAKTIVIERT;
    }
    bool hell;
    if (flag)
        hell = true;
    else
        hell = icon->reserve1 != -1 || ((ist_zeile(u) || ist_marke(u)) && u->wert1 == p && !g) ||
               an(icon->nummer) || g == icon || (ist_zeile(g) && g->wert1 == icon->wert1);
    // Overrides the result above for the opponent, whose tokens react to the partner mark alone.
    if (!eigen && !flag) hell = icon->reserve1 != -1;
    // While something is dragged over the pitch its player's home token is only a shadow.
    const bool schatten = !flag && eigen && ist_feld(u) && g && (g == icon || (ist_zeile(g) && g->wert1 == icon->wert1));
    const int bild = Spielerzeile_Typ_Bild(p, hell ? TYPBILD_MARKE_HELL : TYPBILD_MARKE);
    // The lit image is drawn two pixels further up and to the left; the number keeps its own
    // offset from x and y.
    const int bx = hell ? x - 2 : x, by = hell ? y - 2 : y;
    if (schatten)
        Spielerzeile_Bild_Durchscheinend(bild, bx, by, 50);
    else
        Spielerzeile_Bild(bild, bx, by);
    const int nummer = wert(SP_RUECKENNUMMER, p);
    // Numbers from 10 to 19 are moved one pixel to the left.
    const int links = nummer >= 10 && nummer <= 19 ? 1 : 0;
    const int farbe = schatten ? 0xC618 : WEISS;
    if (hell)
        Spielerzeile_Text(9, x - links, y + 17, "^c%05d^fb0008^tz0014%d^fe", farbe, nummer);
    else
        Spielerzeile_Text(15, x - links, y + 16, "^c%05d^fb0006^tz0014%d^fe", farbe, nummer);
}

// Brings the button into line with whether there is an opponent and returns true only if something
// changed.
bool E1_Screen_Gegner_Knopf_Folgen(Screen_Icon* icon)
{
    if (!icon) return false;
    const bool ohne = gegner() < 0;
    const bool aus = icon->status & ICON_DEAKTIVIERT;
    if (ohne == aus) return false;
    if (ohne)
        icon->status |= ICON_DEAKTIVIERT;
    else
        icon->status &= ~ICON_DEAKTIVIERT;
    return true;
}

void E1_Screen_Knopf_Text(Icon_Text_Eintrag* e)
{
    if (!e) return;
    *e = Icon_Text_Eintrag{};
    e->font = 9;
    e->flags = ICON_TEXT_ZENTRIERT_X | ICON_TEXT_ZENTRIERT_Y;
    e->farbe_an = GEGNER_FARBE;
    e->farbe_aus = WEISS;
}

void E1_Screen_Gegner_Knopf_Zeichnen(Screen_Icon* icon, int, int, int)
{
    // Runs at each drawing, but the whole screen is refilled only when an opponent appeared or
    // vanished. The button already has its new state by then, so the next drawing does not trigger
    // it again.
    if (E1_Screen_Gegner_Knopf_Folgen(icon)) E1_Screen_Team_Zeigen();
}

// ---- events ------------------------------------------------------------------------------

void E1_Screen_Zeile_Ereignis(Screen_Icon* icon, int event)
{
    // Empty rows react to nothing. The player and club are read here, before the refill at the end
    // can change them.
    if (!ist_zeile(icon) || icon->wert1 < 0) return;
    const int own = eigenes();
    const int p = icon->wert1;
    const bool eigen = icon->wert2 == own;
    if (event == MENUE_EVENT_MAUS_REIN) {
        // The token lights up with its row through reserve1; the partner's number is stored, and
        // -1 means no mark.
        if (Screen_Icon* m = marke_von(p)) m->reserve1 = icon->nummer;
    } else if (event == MENUE_EVENT_MAUS_RAUS) {
        if (Screen_Icon* m = marke_von(p)) m->reserve1 = -1;
    } else if (event & MENUE_EVENT_RECHTSKLICK) {
        karte_oeffnen(icon);
    } else if (event & MENUE_EVENT_KLICK) {
        const int mx = App_Mouse_X();
        // With the pop-up open, a click changes its player and neither selects nor swaps.
        if (Attribut_Popup_Spieler() >= 0) {
            Attribut_Popup_Spieler_Wechseln(p, icon->wert2);
        } else if (mx >= 549 && mx <= 630) {
            Attribut_Popup_Oeffnen(p, mx, App_Mouse_Y(), icon->wert2);
            setzen(icon->nummer, 0);
        } else if (eigen) {
            const int erste = erste_wahl();
            // Nothing is chosen yet, or the chosen row is clicked again: the click switches the
            // selection on or off. A click on a second row tries the swap.
            if (erste < 0 || &zeilen[erste] == icon) {
                const int neu = an(icon->nummer) ? 0 : 1;
                setzen(icon->nummer, neu);
                // Only an available starter has a visible token to be switched along with his row.
                if (verfuegbar(p) && platz(p) < AUFSTELLUNG_ELF)
                    if (Screen_Icon* m = marke_von(p)) setzen(m->nummer, neu);
            } else {
                const int q = zeilen[erste].wert1;
                if (tausch_verweigert(q, p)) {
                    geht_nicht();
                } else {
                    Spieler_Tauschen_Intern(q, p, own, own);
                    getauscht();
                    protokoll_nach("Tausch");
                }
            }
        }
    }
    E1_Screen_Listen_Fuellen(icon->wert2);
}

void E1_Screen_Marke_Ereignis(Screen_Icon* icon, int event)
{
    if (!ist_marke(icon) || icon->wert1 < 0) return;
    const int own = eigenes();
    const int p = icon->wert1;
    const bool eigen = icon->wert2 == own;
    if (event == MENUE_EVENT_MAUS_REIN) {
        if (Screen_Icon* r = zeile_von(p)) r->reserve1 = icon->nummer;
    } else if (event == MENUE_EVENT_MAUS_RAUS) {
        // Clears the marks of the whole list, so it does not matter whether the player's row
        // changed since the pointer came in.
        E1_Screen_Icons_Zuruecksetzen(zeilen, 1);
    } else if (event & MENUE_EVENT_RECHTSKLICK) {
        karte_oeffnen(icon);
    } else if (event & MENUE_EVENT_KLICK) {
        if (Attribut_Popup_Spieler() >= 0) {
            Attribut_Popup_Spieler_Wechseln(p, icon->wert2);
        } else if (eigen) {
            const int erste = erste_wahl();
            Screen_Icon* r = zeile_von(p);
            if (erste < 0) {
                const int neu = an(icon->nummer) ? 0 : 1;
                setzen(icon->nummer, neu);
                if (r) setzen(r->nummer, neu);
            } else if (&zeilen[erste] == r) {
                setzen(icon->nummer, 0);
                setzen(r->nummer, 0);
            } else {
                const int q = zeilen[erste].wert1;
                if (tausch_verweigert(q, p)) {
                    geht_nicht();
                    E1_Screen_Icons_Zuruecksetzen(zeilen, 1);
                } else {
                    Spieler_Tauschen_Intern(q, p, own, own);
                    getauscht();
                    protokoll_nach("Tausch");
                }
            }
        }
    }
    E1_Screen_Listen_Fuellen(icon->wert2);
    E1_Screen_Marken_Anordnen(icon->wert2);
}

void E1_Screen_Spielfeld_Ereignis(Screen_Icon*, int event)
{
    if (!(event & MENUE_EVENT_KLICK)) return;
    const int erste = erste_wahl();
    // The second step of a move by two clicks: a chosen starter goes to the cell that was clicked.
    // While the opponent is shown, the click only clears the selection.
    if (erste >= 0 && E1_Screen_Gezeigtes_Team() == eigenes()) {
        const int p = zeilen[erste].wert1;
        int x = App_Mouse_X(), y = App_Mouse_Y();
        if (!verfuegbar(p)) {
            geht_nicht();
        } else if (E1_Screen_Position_In_Raster(&x, &y)) {
            auf_feld(p, x, y);
            protokoll_nach("Feld");
        }
    }
    // Also after a refusal, so the next click starts a new choice.
    auswahl_loeschen();
    E1_Screen_Listen_Fuellen(E1_Screen_Gezeigtes_Team());
}

// Called during the drag as well as at the drop. Movement only renews the preview; swaps and moves
// wait for MOVE_EVENT_ABLEGEN.
void E1_Screen_Marke_Ablegen(Screen_Icon* g, Screen_Icon* u, int, int, int event)
{
    if (!ist_marke(g) || g->wert2 != eigenes()) return;
    const int own = eigenes();
    const int p = g->wert1;
    if (ist_feld(Menue_Get_Maus_Icon()) || ist_feld(u)) Set_Preview_Array(p);
    if (event == MOVE_EVENT_ABLEGEN) {
        // Over another player the two swap places; over the pitch the player moves to the cell. A
        // drop anywhere else changes no player data.
        if (u && u != g && (ist_marke(u) || ist_zeile(u)) && u->wert1 >= 0) {
            const int q = u->wert1;
            Spieler_Tauschen_Intern(p, q, own, own);
            getauscht();
            setzen(g->nummer, 1);
            setzen(u->nummer, 1);
            // The slots are already exchanged here, so this lights the rows in which the two will
            // stand after the refill below.
            zeile_an_fuer(p);
            zeile_an_fuer(q);
            protokoll_nach("Tausch");
        } else if (ist_feld(u)) {
            int spalte = 0, zeile = 0;
            if (ziel_zelle(&spalte, &zeile)) {
                Team_Spieler_Auf_Rasterfeld(p, spalte, zeile);
                getauscht();
                zeile_an_fuer(p);
                protokoll_nach("Feld");
            }
        }
        E1_Screen_Listen_Fuellen(own);
    }
    // Puts the token back on its player's cell, which also undoes the shift of a drag that led
    // nowhere.
    E1_Screen_Marken_Anordnen(own);
    setzen(E1_AUTOMATIK, 0);
}

void E1_Screen_Zeile_Ablegen(Screen_Icon* g, Screen_Icon* u, int, int, int)
{
    if (!ist_zeile(g) || g->wert2 != eigenes()) return;
    const int own = eigenes();
    // A drop on nothing is treated like a drop on itself, which only takes the selection back.
    if (!u) u = g;
    const int p = g->wert1;
    // A row at the same height as the dragged one is not a swap partner, nor is an empty row or
    // token.
    if ((ist_zeile(u) && u != g && u->y != g->y && u->wert1 >= 0) || (ist_marke(u) && u->wert1 >= 0)) {
        const int q = u->wert1;
        Spieler_Tauschen_Intern(p, q, own, own);
        getauscht();
        setzen(g->nummer, 1);
        setzen(u->nummer, 1);
        protokoll_nach("Tausch");
        E1_Screen_Listen_Fuellen(own);
    } else if (ist_feld(u)) {
        int spalte = 0, zeile = 0;
        if (!verfuegbar(p)) {
            geht_nicht();
        } else if (ziel_zelle(&spalte, &zeile)) {
            // Whoever cannot play gives his place in the eleven to the player dropped.
            int fehlend[MAX_SPIELER_PRO_TEAM];
            const int n = std::clamp(
                Teamspieler_Ins_Array(own, fehlend, MAX_SPIELER_PRO_TEAM, static_cast<int>(SP_STATUS_NICHT_VERFUEGBAR)), 0,
                MAX_SPIELER_PRO_TEAM);
            // Looks for the first unavailable player who still holds a place in the eleven.
            // Swapping with him first gives a bench player a starter's slot, and auf_feld then
            // accepts him. If there is none, auf_feld turns the bench player away.
            int ersatz = -1;
            for (int i = 0; i < n && ersatz < 0; ++i)
                if (platz(fehlend[i]) < AUFSTELLUNG_ELF) ersatz = fehlend[i];
            if (ersatz >= 0) Spieler_Tauschen_Intern(p, ersatz, own, own);
            if (auf_feld(p, spalte, zeile)) {
                zeile_an_fuer(p);
                setzen(E1_AUTOMATIK, 0);
                getauscht();
                protokoll_nach("Feld");
            }
            E1_Screen_Listen_Fuellen(own);
        }
    } else if (u == g) {
        setzen(g->nummer, 0);
    }
    alle_partner_loeschen();
}

void E1_Screen_Zu_Formationen(Screen_Icon*, int event)
{
    if (event & MENUE_EVENT_KLICK) E1_Screen_Zwilling_Oeffnen();
}

void E1_Screen_Automatik_Knopf(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    const int own = eigenes();
    // The switch is turned over here; the club's own setting follows it below.
    const int neu = an(E1_AUTOMATIK) ? 0 : 1;
    setzen(E1_AUTOMATIK, neu);
    Team_Automatik_Aus(own);
    if (neu) {
        // Written before automatik(own) is asked in the next line, so that the question is put to
        // the new setting.
        Team_Wert(TEAM_AKTIVE_FORMATION, own, Aufstellung_Aktive_Formation(own) | AUFSTELLUNG_AUTOMATIK, WRITE);
        if (!Team_Hat_Manager(own) || automatik(own)) Autoaufstellung_Bauen(own);
    }
    protokoll_nach("Automatik");
    E1_Screen_Listen_Fuellen(own);
}

void E1_Screen_Gegner_Knopf(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    const int own = eigenes(), opp = gegner();
    // Without an opponent the branch below falls back to the own club and sets the switch to 0
    // again.
    const int neu = an(E1_GEGNER) ? 0 : 1;
    setzen(E1_GEGNER, neu);
    int team = own;
    if (neu && opp >= 0) {
        team = opp;
        knopf_texte[2].text = text(T_EIGENES_TEAM);
        knopf(E1_AUTOMATIK).status |= ICON_DEAKTIVIERT;
        ziehbar(false);
        // The formation screen's switch goes along, so that it shows the same club after a change
        // to it.
        setzen(FORMATIONS_ICON, 1);
        // A managed club is set up here only if its line-up is automatic, so a line-up made by
        // hand stays.
        if (!Team_Hat_Manager(opp) || automatik(opp)) Autoaufstellung_Bauen(opp);
    } else {
        setzen(E1_GEGNER, 0);
        knopf_texte[2].text = text(T_GEGNER);
        knopf(E1_AUTOMATIK).status &= ~ICON_DEAKTIVIERT;
        ziehbar(true);
        setzen(FORMATIONS_ICON, 0);
    }
    z.verzoegert = false;
    E1_Screen_Markierungen_Loeschen();
    E1_Screen_Listen_Fuellen(team);
    E1_Screen_Marken_Anordnen(team);
}

// ---- tooltips ------------------------------------------------------------------------------

const char* E1_Screen_Tooltip(Screen_Icon* icon)
{
    // The headings share one icon, so the pointer's place decides; buttons go by number, and rows
    // and tokens by their player.
    if (!icon) return nullptr;
    const int mx = App_Mouse_X(), my = App_Mouse_Y();
    switch (icon->nummer) {
    case E1_LISTE: {
        int eintrag = -1;
        // Above 110 the columns decide, and a gap between two of them gives no tip. Below that a
        // place beside the block titles falls back to the list's general tip.
        if (my < 110)
            tooltip_spalten(mx, &eintrag);
        else if (my >= 121 && my <= 135 && mx <= 244)
            eintrag = T_TIP_ELF;
        else if (my >= 328 && my <= 342 && mx <= 314)
            eintrag = T_TIP_BANK;
        else if (my >= 450 && my <= 465 && mx <= 264)
            eintrag = T_TIP_TRIBUENE;
        else
            eintrag = T_TIP_LISTE;
        return eintrag >= 0 ? text(eintrag) : nullptr;
    }
    case E1_SPIELFELD: return text(T_TIP_SPIELFELD);
    case E1_ZU_FORMATIONEN: return text(T_TIP_FORMATIONEN);
    case E1_AUTOMATIK: return text(T_TIP_AUTOMATIK);
    case E1_GEGNER: return text(E1_Screen_Gezeigtes_Team() != eigenes() ? T_TIP_EIGENES_TEAM : T_TIP_GEGNER);
    default: break;
    }
    const int p = icon->wert1;
    if (!Buero_Spieler_Gueltig(p)) return nullptr;
    const bool eigen = icon->wert2 == eigenes();
    const int eigene_zeilen = eigen ? SPIELERZEILE_TIP_LERNEN | SPIELERZEILE_TIP_ROLLEN : 0;
    if (ist_zeile(icon)) {
        // Three attributes of 30 pixels each: x 546 to 575 gives 0, 576 to 605 gives 1, 606 to 635
        // gives 2.
        if (mx >= 546 && mx <= 635) return Global_Get_Aktives_Attribut_Name(p, (mx - 546) / 30);
        return Spielerzeile_Tooltip(p, icon->wert2, 116, eigene_zeilen);
    }
    if (ist_marke(icon)) {
        const char* name = Spielerzeile_Name_Mit_Land(p);
        return Spielerzeile_Tooltip_Zeilen(name, p, icon->wert2, 116,
                                           eigene_zeilen | SPIELERZEILE_TIP_AKTIVE | SPIELERZEILE_TIP_OHNE_ZWEIKAEMPFE);
    }
    return nullptr;
}

// ---- the records in the log ------------------------------------------------------------------

void E1_Screen_Aufstellung_Protokollieren(int team, const char* anlass)
{
    // Does nothing for a club number out of range, so it may be called without an own club.
    if (team < 0 || team >= Team_Globale.anzahl_teams) return;
    int liste[MAX_SPIELER_PRO_TEAM];
    const int n = std::clamp(Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
    std::stable_sort(liste, liste + n, [](int a, int b) { return platz(a) < platz(b); });
    // Two lines, the eleven with their cells and then the others, each short enough
    // for one line of the log.
    std::string elf, rest;
    char teil[48];
    for (int i = 0; i < n; ++i) {
        const int p = liste[i];
        if (platz(p) < AUFSTELLUNG_ELF) {
            // Slot, player, column and row: player 312 in slot 4 on column 3, row 2 gives "
            // 4=312(3/2)". snprintf cuts off what does not fit into teil.
            std::snprintf(teil, sizeof teil, " %d=%d(%d/%d)", platz(p), p, wert(SP_RASTER_SPALTE, p), wert(SP_RASTER_ZEILE, p));
            elf += teil;
        } else {
            std::snprintf(teil, sizeof teil, " %d=%d", platz(p), p);
            rest += teil;
        }
    }
    // A null pointer must not reach %s.
    if (!anlass) anlass = "";
    Msg_Debug("Aufstellung %s: Verein %d Formation %d Automatik %d Elf:%s", anlass, team,
              Aufstellung_Aktive_Formation(team), automatik(team) ? 1 : 0, elf.c_str());
    Msg_Debug("Aufstellung %s: Verein %d Kader:%s", anlass, team, rest.c_str());
}

/*
 * Edits one club, held in `team`, through icon tables that are built once and also carry the
 * state: an item's reset button stores its value at opening in wert1 and the current one in wert2,
 * the ceiling icon stores the selected item. Arrows, resets and grid clicks end in wert_schreiben,
 * which sets the club and wert2 together, and the window's draw handler pushes wert2 into the club
 * again. The text fields share one input: Feld_Starten fills it, Eingabe_Bearbeiten runs it while
 * the rows are drawn, Eingabe_Uebernehmen writes it. Vereinseditor_Oeffnen has to run first, as it
 * builds the icons and sets the club.
 */
#include "screens/vereinseditor.h"
#include "screens/vereinseditor_test.h"

#include "club/club.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamconfig.h"
#include "club/teamspieler.h"
#include "club/trikot.h"
#include "gfx/blit.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/wappen.h"
#include "menu/eingabefeld.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/menue_scroll.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "screens/buero.h"
#include "screens/editor.h"
#include "screens/editor_fenster.h"
#include "screens/gesichtseditor.h"
#include "screens/spielerzeile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int WEISS = 0xFFFF;
constexpr int DECKE = 3831;
constexpr int SCHLIESSEN = 3832;
constexpr int ZURUECK_ALLE = 3833;
constexpr int RESERVE = 3860;
constexpr int FELD_0 = 3854;
constexpr int BAHN = 3840;
constexpr int KNOPF = 3841;
constexpr int ITEMS = 4;
constexpr int FELDER = 6;
constexpr uint32_t SCHRITT_MS = 200;
// The grid's picture and its place on screen. Vereinseditor_Auswahl_Probe tests the pointer
// against plain screen coordinates, so moving the grid means changing the numbers there too.
constexpr int RASTER_X = 73, RASTER_Y = 187, RASTER_W = 600, RASTER_H = 380;
// T_NAME is the first of six consecutive texts: row f takes its label from T_NAME + f, 36 to 41.
constexpr int T_SCHLIESSEN = 32, T_ZURUECK = 33, T_NAME = 36, T_TRIKOT = 44, T_VERGEBEN = 45;
constexpr int VOSK_WAPPEN = 89;

// Per item: previous, next, back to the opening, grid.
constexpr int ITEM_ICON[ITEMS][4] = {{3835, 3836, 3838, 3837}, {3842, 3843, 3845, 3844},
                                     {3846, 3847, 3849, 3848}, {3850, 3851, 3853, 3852}};

// The field rows: field code, box, maximum length, digits.
struct Feldzeile {
    // The box is where the input is drawn and lies just inside the row's icon: row 4 has its icon
    // at 353, 182 and its box at 358, 182.
    int code, box_x, box_y, max_laenge;
    bool ziffern;
};
// The index is the row number used for the icon number, its reserve1, the label text and the tab
// order, so reordering the rows touches all four. The last row has no code because it shows the
// nation and takes no input; loops over editable rows stop at FELDER - 1.
constexpr Feldzeile FELD[FELDER] = {{TEAM_NAME_ZEIGER, 70, 160, EDITOR_VEREINSNAME_MAX, false}, {TEAM_KURZNAME, 70, 182, 10, false},
                                    {TEAM_STADION_NAME, 70, 204, TEAM_STADIONNAME_MAX, false}, {VEREINSEDITOR_FELD_KAPAZITAET, 358, 160, 6, true},
                                    {TEAM_STADT, 358, 182, 18, false},      {-1, 0, 0, 0, false}};

// Ceiling, window, two general buttons, four buttons per item, the reserve button, the field rows
// and an empty icon at the end: 28 slots, which bauen must fill exactly.
Screen_Icon fenster[4 + 4 * ITEMS + 1 + FELDER + 1];
Screen_Icon raster[4];
Icon_Text_Eintrag labels[2];
Scrollbar_Typ balken;
bool gebaut = false;

int team = -1;
// The first visible row of samples, not a full page: 2 skips 14 samples.
int seite = 0;
// Asks for the cached grid picture to be painted again; set on opening and on scrolling, cleared
// once the picture is done.
bool neu_zeichnen = false;
uint32_t zeit_zurueck = 0, zeit_vor = 0, zeit_tab = 0;
bool je_zurueck = false, je_vor = false, je_tab = false;
// The painted samples of the visible rows, kept between frames. Owned here: made by the grid's
// draw handler, freed by Vereinseditor_Auswahl_Schliessen.
Rastport* proben = nullptr;

// The field input.
char text[400] = {};
char text_vorher[400] = {}; // the field's text when it opened
int feld_code = -1;
// The row being edited, -1 for none; that row leaves its value to the input box when drawn.
int feld_index = -1;
int box_x = 0, box_y = 0;
int max_laenge = 0;
bool ziffern = false;
bool aktiv = false;
// Outlives the end of an input, so Tab goes on from the field last started.
int tab_index = -1;

Screen_Icon& decke() { return fenster[0]; }
// Searches the window's table only, so the grid's icons are not found here, and before bauen no
// button is.
Screen_Icon* icon_von(int nummer)
{
    for (Screen_Icon& i : fenster)
        if (i.nummer == nummer) return &i;
    return nullptr;
}
// The item's value icon: its first user value the value of the opening, its second the current.
Screen_Icon& wert_icon(int item) { return *icon_von(ITEM_ICON[item][2]); }
bool team_gueltig(int t) { return t >= 0 && t < Team_Globale.anzahl_teams; }
bool raster_offen() { return Menue_Screen_Icon_Ist_Vorhanden(VEREINSEDITOR_RASTER) != 0; }
// The selected item, -1 for none. Vereinseditor_Trikot_Frei judges a design against this
// selection.
int gewaehlt() { return decke().wert1; }

int wert_lesen(int item)
{
    if (item == 0) return Team_Wert(TEAM_WAPPEN, team, 0, READ);
    // Items 1 to 3 are shirt kinds 0 to 2, hence the shift by one here and in wert_schreiben.
    return Trikot_Get_Team_TrikotNr(team, item - 1);
}

// Writes the item's value into the club; a new crest is drawn anew.
void wert_schreiben(int item, int wert)
{
    // Without a valid club neither the club nor wert2 changes, so the two stay in step.
    if (!team_gueltig(team)) return;
    if (item == 0) {
        // The window writes the crest whenever it is drawn, so the cache is emptied only when the
        // number really differs.
        if (Team_Wert(TEAM_WAPPEN, team, 0, READ) != wert) Bildcache_Leeren();
        Team_Wert(TEAM_WAPPEN, team, wert, WRITE);
    } else {
        Trikot_Set_TrikotNr(team, wert, item - 1);
    }
    wert_icon(item).wert2 = wert;
}

void waehlen(int item)
{
    // The grid belongs to one item; stepping or resetting another one closes it.
    if (item != gewaehlt() && raster_offen()) Vereinseditor_Auswahl_Schliessen();
    decke().wert1 = item;
}

Screen_Icon knopf(int nummer, int bild, int bild_an, int x, int y, Menue_Event_Fn f, int item)
{
    Screen_Icon i = Buero_Editor_Knopf(nummer, bild, bild_an, x, y, f);
    // The handlers are shared by the four items and learn from reserve1 which one was meant.
    // Buttons without an item carry -1, which the range checks of the item handlers refuse.
    i.reserve1 = static_cast<int16_t>(item);
    return i;
}

int item_von(const Screen_Icon* icon) { return icon ? icon->reserve1 : -1; }

void bauen()
{
    // Built only once, because the tables hold the values of the open window and rebuilding would
    // wipe them.
    if (gebaut) return;
    gebaut = true;
    int k = 0;
    // The ceiling has to be slot 0, since decke() reads the selection from there.
    fenster[k++] = Buero_Decke(DECKE);
    Screen_Icon t = Menue_Icon_Neu(VEREINSEDITOR_FENSTER, 28408, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, 0, 58, 20, 17);
    t.draw_handler = Vereinseditor_Zeichnen;
    fenster[k++] = t;
    fenster[k] = knopf(SCHLIESSEN, 28431, 28430, 653, 79, Vereinseditor_Schliessen, -1);
    fenster[k].flags |= ICON_FLAG_TEXTE;
    Buero_Knopf_Label(fenster[k++], labels[0]);
    fenster[k] = knopf(ZURUECK_ALLE, 28433, 28432, 653, 171, Vereinseditor_Zuruecksetzen, -1);
    fenster[k].flags |= ICON_FLAG_TEXTE;
    Buero_Knopf_Label(fenster[k++], labels[1]);
    for (int item = 0; item < ITEMS; ++item) {
        // One column of 150 per item: the buttons of item 2 start at 64 + 300 = 364 and follow at
        // 395, 425 and 455.
        const int x = 64 + 150 * item;
        fenster[k++] = knopf(ITEM_ICON[item][0], 28423, 28422, x, 132, Vereinseditor_Zurueck, item);
        fenster[k++] = knopf(ITEM_ICON[item][1], 28419, 28418, x + 31, 132, Vereinseditor_Vor, item);
        // This button doubles as the item's store for the opening and current values, which
        // wert_icon finds by its number.
        fenster[k++] = knopf(ITEM_ICON[item][2], 28415, 28414, x + 61, 132, Vereinseditor_Einzeln_Zuruecksetzen, item);
        fenster[k++] = knopf(ITEM_ICON[item][3], 28429, 28428, x + 91, 132, Vereinseditor_Auswahl_Oeffnen, item);
    }
    fenster[k] = knopf(RESERVE, 28425, 28424, 114, 132, nullptr, -1);
    fenster[k++].status |= ICON_VERSTECKT;
    for (int f = 0; f < FELDER; ++f) {
        // Rows 0 to 2 form the left column and 3 to 5 the right one, 22 apart: row 4 stands at
        // 353, 160 + 22 = 182.
        Screen_Icon z = Menue_Icon_Neu(FELD_0 + f, 28438, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, ICON_TRANSPARENT,
                                       f < 3 ? 63 : 353, 160 + 22 * (f % 3), 18);
        if (f == 5) z.bild_an = 28021;
        z.event_handler = Vereinseditor_Feld_Klick;
        z.draw_handler = Vereinseditor_Felder_Zeichnen;
        z.reserve1 = static_cast<int16_t>(f);
        fenster[k++] = z;
    }
    fenster[k] = Screen_Icon{};

    Screen_Icon r = Menue_Icon_Neu(VEREINSEDITOR_RASTER, 28409, ICON_FLAG_STANDARD | ICON_FLAG_MODAL | ICON_FLAG_RECHTSKLICK,
                                   0, RASTER_X, RASTER_Y, 18);
    r.event_handler = Vereinseditor_Auswahl_Klick;
    r.draw_handler = Vereinseditor_Auswahl_Zeichnen;
    raster[0] = r;
    raster[1] = Menue_Icon_Neu(BAHN, 28411, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, 0, 655, 250, 19);
    raster[2] = Menue_Icon_Neu(KNOPF, 16152, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, 0, 656, 250, 20);
    // Ties track and button to `balken` and names the callback that turns a scroll position into
    // `seite`.
    Menue_Scrollbar_Verbinden(raster[1], raster[2], balken, Vereinseditor_Auswahl_Scroll, 656, 250, 476);
    raster[3] = Screen_Icon{};
}

bool takt(uint32_t& zeit, bool& je)
{
    const uint32_t jetzt = Os_Millis();
    // Lets one call through per 200 ms: after one at 1000, a call at 1150 is refused and one at
    // 1200 passes. Refused calls leave the time alone, so they do not prolong the wait. The
    // unsigned difference stays right when the counter wraps, and `je` lets the very first call
    // through whatever the clock says.
    if (je && jetzt - zeit < SCHRITT_MS) return false;
    je = true;
    zeit = jetzt;
    return true;
}

// The grid's samples: crests 1..999, or the 80 designs.
int proben_anzahl(int item) { return item == 0 ? VEREINSEDITOR_WAPPEN_MAX - VEREINSEDITOR_WAPPEN_MIN + 1 : VEREINSEDITOR_TRIKOTS; }
// Crest numbers begin at 1 and designs at 0: sample 0 is crest 1 or design 0.
int probe_wert(int item, int i) { return item == 0 ? VEREINSEDITOR_WAPPEN_MIN + i : i; }

const char* feld_wert(int f)
{
    // The capacity's text lives in this one buffer until the next capacity call; Feld_Starten
    // copies the result at once.
    static char puffer[32];
    switch (FELD[f].code) {
    case TEAM_NAME_ZEIGER:
    case TEAM_KURZNAME:
    case TEAM_STADION_NAME:
    case TEAM_STADT: {
        const char* s = Team_String(FELD[f].code, team, nullptr, READ);
        return s ? Font_Name_Ohne_Codes(s) : "";
    }
    // A club without a stadium shows 0.
    case VEREINSEDITOR_FELD_KAPAZITAET: {
        const Stadion_Daten* s = Stadion_Get_Stadion(team, 1);
        std::snprintf(puffer, sizeof puffer, "%d", s ? s->kapazitaet : 0);
        return puffer;
    }
    default: return "";
    }
}

} // namespace

void Vereinseditor_Oeffnen(int t)
{
    bauen();
    // Stays out while the face editor or this window is already open; a second opening would
    // otherwise overwrite the values the resets go back to.
    if (Menue_Screen_Icon_Ist_Vorhanden(GESICHTSEDITOR_FENSTER) || Menue_Screen_Icon_Ist_Vorhanden(VEREINSEDITOR_FENSTER))
        return;
    if (!team_gueltig(t)) return;
    team = t;
    labels[0].text = Editor_Screen_Text(T_SCHLIESSEN);
    labels[1].text = Editor_Screen_Text(T_ZURUECK);
    Gfx_Textcache_Leeren();
    Menue_Screen_Icon_Liste_Hinzufuegen(fenster);
    if (Screen_Icon* r = icon_von(RESERVE)) r->status |= ICON_VERSTECKT;
    // Nothing is selected at first; with -1 as with the crest, Vereinseditor_Trikot_Frei accepts
    // every design.
    decke().wert1 = -1;
    // Both values start as the club's own. From here on wert1 stays fixed as the target of the
    // resets while wert2 follows the changes.
    for (int item = 0; item < ITEMS; ++item) wert_icon(item).wert1 = wert_icon(item).wert2 = wert_lesen(item);
    Vereinseditor_Eingabe_Zuruecksetzen();
    tab_index = -1;
    neu_zeichnen = true;
    balken.schritte = 0;
    seite = 0;
    Msg_Debug("Vereinseditor: Verein %d Wappen %d Trikots %d %d %d", team, wert_lesen(0), wert_lesen(1), wert_lesen(2),
              wert_lesen(3));
}

bool Vereinseditor_Trikot_Frei(int design)
{
    const int item = gewaehlt();
    if (item <= 0) return true;
    // Compares with the other two shirts only, so the design the selected kind already wears
    // counts as free.
    for (int andere = 1; andere < ITEMS; ++andere)
        if (andere != item && wert_lesen(andere) == design) return false;
    return true;
}

void Vereinseditor_Schritt(int item, int vor)
{
    if (item < 0 || item >= ITEMS || !team_gueltig(team)) return;
    Vereinseditor_Eingabe_Zuruecksetzen();
    // Selecting comes before the search below, because Vereinseditor_Trikot_Frei leaves out the
    // selected item's own shirt.
    waehlen(item);
    int w = wert_lesen(item);
    if (item == 0) {
        // Wraps at both ends and brings a number from outside the range back in: 999 goes to 1,
        // and so do 0 and 1200.
        if (vor)
            w = w >= VEREINSEDITOR_WAPPEN_MAX || w < VEREINSEDITOR_WAPPEN_MIN ? VEREINSEDITOR_WAPPEN_MIN : w + 1;
        else
            w = w <= VEREINSEDITOR_WAPPEN_MIN || w > VEREINSEDITOR_WAPPEN_MAX ? VEREINSEDITOR_WAPPEN_MAX : w - 1;
    } else {
        // At most the 80 designs: two are worn by the other kinds.
        for (int n = 0; n < VEREINSEDITOR_TRIKOTS; ++n) {
            if (vor)
                w = w < VEREINSEDITOR_TRIKOTS - 1 ? w + 1 : 0;
            else
                w = w <= 0 ? VEREINSEDITOR_TRIKOTS - 1 : w - 1;
            // Taken designs are skipped: with the others wearing 6 and 7, a step forward from 5
            // ends on 8. The loop's bound ends the search after one full round.
            if (Vereinseditor_Trikot_Frei(w)) break;
        }
    }
    wert_schreiben(item, w);
    Msg_Debug("Vereinseditor: Verein %d Teil %d Wert %d", team, item, w);
}

void Vereinseditor_Zurueck(Screen_Icon* icon, int event)
{
    if (!icon || !takt(zeit_zurueck, je_zurueck) || !(event & MENUE_EVENT_KLICK)) return;
    Vereinseditor_Schritt(item_von(icon), 0);
}

void Vereinseditor_Vor(Screen_Icon* icon, int event)
{
    if (!icon || !takt(zeit_vor, je_vor) || !(event & MENUE_EVENT_KLICK)) return;
    Vereinseditor_Schritt(item_von(icon), 1);
}

void Vereinseditor_Einzeln_Zuruecksetzen(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    const int item = item_von(icon);
    if (item < 0 || item >= ITEMS) return;
    waehlen(item);
    // Goes back to the value at opening, not to the one before the last step.
    wert_schreiben(item, wert_icon(item).wert1);
}

void Vereinseditor_Zuruecksetzen(Screen_Icon*, int event)
{
    if (!(event & MENUE_EVENT_KLICK)) return;
    // A text still being typed is dropped. The crest and the shirts go back, while names, city and
    // capacity already taken over stay as they are.
    Vereinseditor_Eingabe_Zuruecksetzen();
    for (int item = 0; item < ITEMS; ++item) wert_schreiben(item, wert_icon(item).wert1);
}

void Vereinseditor_Schliessen(Screen_Icon*, int event)
{
    if (!(event & MENUE_EVENT_KLICK)) return;
    // Closing drops an unconfirmed text, then removes the grid before the window it belongs to;
    // changes already written to the club remain.
    Vereinseditor_Eingabe_Zuruecksetzen();
    Vereinseditor_Auswahl_Schliessen();
    if (Menue_Screen_Icon_Ist_Vorhanden(VEREINSEDITOR_FENSTER)) Menue_Screen_Icon_Liste_Loeschen(fenster);
    Msg_Debug("Vereinseditor: Verein %d geschlossen", team);
}

// ---- the sample grid ---------------------------------------------------------------

void Vereinseditor_Auswahl_Oeffnen_Item(int item)
{
    if (item < 0 || item >= ITEMS) return;
    bauen();
    // Ends a running input without taking its text.
    Vereinseditor_Eingabe_Zuruecksetzen();
    // The grid may already be open for another item, and its old picture must not be shown for the
    // new one.
    neu_zeichnen = true;
    if (!raster_offen()) Menue_Screen_Icon_Liste_Hinzufuegen(raster);
    seite = 0;
    // Positions enough to bring the last row of samples into the grid's last row.
    balken.schritte = static_cast<int16_t>((proben_anzahl(item) + 6) / 7 - 4 + 1);
    Menue_Scrollbuttonpos_Zuweisen(&raster[2]);
    Menue_Scrollbar_Sichtbarkeit(&raster[2]);
    // Set directly and not through waehlen, which would close the grid just opened when the item
    // changes. The grid's own copy must match it, since the free check reads the selection and the
    // samples follow the grid's item.
    decke().wert1 = item;
    raster[0].wert1 = item;
}

void Vereinseditor_Auswahl_Oeffnen(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    Vereinseditor_Auswahl_Oeffnen_Item(item_von(icon));
}

void Vereinseditor_Auswahl_Schliessen()
{
    if (raster_offen()) Menue_Screen_Icon_Liste_Loeschen(raster);
    // Freed apart from the icon check, so calling this with the grid closed is harmless and a
    // later opening paints afresh.
    if (proben) {
        Rastport_Befreien(proben);
        proben = nullptr;
    }
}

int Vereinseditor_Auswahl_Probe(int x, int y)
{
    const int item = raster_offen() ? raster[0].wert1 : -1;
    // The limits keep the divisions below within seven columns and four rows: x = 653 gives column
    // 6, y = 555 gives row 3.
    if (item < 0 || !(112 < x && x < 654 && 249 < y && y < 556)) return -1;
    // At x = 200, y = 330 with seite = 2 this is column 1, row 1: 1 + 7 + 14 = 22, so crest 23 or
    // design 22.
    const int i = (x - 110) / 78 + 7 * ((y - 250) / 78) + 7 * seite;
    // On the last rows the pointer can rest on a cell without a sample; that gives -1 too.
    return i < proben_anzahl(item) ? probe_wert(item, i) : -1;
}

void Vereinseditor_Auswahl_Klick(Screen_Icon*, int event)
{
    Vereinseditor_Eingabe_Zuruecksetzen();
    // Read before the grid closes, as the writes below still need the item.
    const int item = raster[0].wert1;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        Vereinseditor_Auswahl_Schliessen();
        // A right click leaves without a choice and writes the current value again.
        wert_schreiben(item, wert_icon(item).wert2);
        return;
    }
    if (!(event & MENUE_EVENT_KLICK)) return;
    const int x = App_Mouse_X(), y = App_Mouse_Y();
    const int w = Vereinseditor_Auswahl_Probe(x, y);
    if (w >= 0) {
        // A shirt worn by another kind cannot be picked, and the grid stays open for another try.
        if (item > 0 && !Vereinseditor_Trikot_Frei(w)) return;
        Vereinseditor_Auswahl_Schliessen();
        wert_schreiben(item, w);
        Msg_Debug("Vereinseditor: Verein %d Teil %d Wert %d", team, item, w);
        return;
    }
    // A click on the strip along the grid's lower edge closes it without a choice.
    if (76 < x && x < 712 && 560 <= y && y < 576) Vereinseditor_Auswahl_Schliessen();
}

void Vereinseditor_Auswahl_Scroll(Screen_Icon*, int schritt, uint32_t)
{
    // Negative positions become the first row.
    seite = std::max(0, schritt);
    neu_zeichnen = true;
}

void Vereinseditor_Auswahl_Zeichnen(Screen_Icon* icon, int, int, int)
{
    if (!icon || !Screen_Rastport || !team_gueltig(team)) return;
    const int item = icon->wert1;
    // Painting up to 28 samples is done only when something changed; other frames copy the
    // finished picture.
    if (neu_zeichnen || !proben) {
        if (!proben) proben = Rastport_Erzeugen(RASTER_W, RASTER_H, Screen_Rastport->bitmap ? Screen_Rastport->bitmap->depth : 16, 0, 0);
        // If no picture could be made, nothing is drawn and the next frame tries again.
        if (!proben) return;
        Blit_Fill(proben, 0, 0, RASTER_W, RASTER_H, 0, nullptr);
        // Wappen_Zeichnen takes a club and no crest number, so the club wears each sample in turn
        // while it is painted. Its real crest is kept here and has to be put back before the
        // method ends.
        const int wappen = Team_Wert(TEAM_WAPPEN, team, 0, READ);
        for (int k = 0; k < 28; ++k) {
            const int i = seite * 7 + k;
            if (i >= proben_anzahl(item)) break;
            const int w = probe_wert(item, i);
            const int x = 41 + 78 * (k % 7), y = 78 * (k / 7);
            if (item == 0) {
                Team_Wert(TEAM_WAPPEN, team, w, WRITE);
                // Emptied per sample, so that the crest just written is drawn and not the one
                // cached before it.
                Bildcache_Leeren();
                Wappen_Zeichnen(team, proben, x, y + 67, 0, 0, nullptr);
            } else if (Vereinseditor_Trikot_Frei(w)) {
                Trikot_Blt_Trikot(proben, w, x, y + 64, 2, 4, 2);
            } else {
                Trikot_Blt_Trikot(proben, w, x, y + 64, 2, 2, 40);
            }
        }
        if (item == 0) {
            // Puts the club's crest back and clears the last sample from the cache; without this
            // the club would keep the last crest painted.
            Team_Wert(TEAM_WAPPEN, team, wappen, WRITE);
            Bildcache_Leeren();
        }
        neu_zeichnen = false;
    }
    Blit_Draw(proben, 0, 0, RASTER_W, RASTER_H, Screen_Rastport, icon->x, icon->y, Blit_Preset[1]);
    // Numbers and the note on taken shirts go straight to the screen, after the copy that would
    // cover them.
    for (int k = 0; k < 28; ++k) {
        const int i = seite * 7 + k;
        if (i >= proben_anzahl(item)) break;
        const int w = probe_wert(item, i);
        const int x = icon->x + 41 + 78 * (k % 7), y = icon->y + 78 * (k / 7);
        if (item == 0)
            Spielerzeile_Text(15, x + 31, y + 136 - 60, "^c%05d^tr0040%d", WEISS, w);
        else if (!Vereinseditor_Trikot_Frei(w))
            Spielerzeile_Text(9, x, y + 95 - 40, "^c%05d^tz0062%s %s", WEISS, Editor_Screen_Text(T_TRIKOT),
                              Editor_Screen_Text(T_VERGEBEN));
    }
    // The frame snaps to the cell under the pointer: x = 200 gives 90 / 78 * 78 + 107 = 185. Taken
    // shirts get none, matching the click that refuses them.
    const int mx = App_Mouse_X(), my = App_Mouse_Y();
    const int w = Vereinseditor_Auswahl_Probe(mx, my);
    if (w >= 0 && (item == 0 || Vereinseditor_Trikot_Frei(w)))
        Spielerzeile_Bild(28435, (mx - 110) / 78 * 78 + 107, (my - 250) / 78 * 78 + 249);
}

// ---- the window --------------------------------------------------------------------

void Vereinseditor_Zeichnen(Screen_Icon*, int, int, int)
{
    if (!team_gueltig(team)) return;
    for (int item = 0; item < ITEMS; ++item) {
        // Drawn first, so the item's panel comes to lie over the selection mark.
        if (item == gewaehlt()) Spielerzeile_Bild(28434, 63 + 150 * item, 26);
        Spielerzeile_Bild(28410, 63 + 150 * item, 26);
    }
    const char* wappen = Screen_Texte[TEXT_VOSK_ZUSATZ][VOSK_WAPPEN];
    Spielerzeile_Text(9, 83, 43, "^c%05d^tz0040%s", WEISS, wappen ? wappen : "");
    const char* trikot = Editor_Screen_Text(T_TRIKOT);
    Spielerzeile_Text(9, 233, 43, "^c%05d^tz0040%s %d", WEISS, trikot, 1);
    Spielerzeile_Text(9, 383, 43, "^c%05d^tz0040%s %d", WEISS, trikot, 2);
    Spielerzeile_Text(9, 533, 43, "^c%05d^tz0040%s %s", WEISS, trikot, Spieler_Text(SPIELER_TEXT_TYP_KURZ));
    // The crest and the shirts are the club's as long as the window is open.
    wert_schreiben(0, wert_icon(0).wert2);
    if (Screen_Rastport) Wappen_Zeichnen(team, Screen_Rastport, 90, 56, 0, 0, nullptr);
    for (int art = 0; art < 3; ++art) {
        if (Trikot_Get_Team_TrikotNr(team, art) != wert_icon(art + 1).wert2) wert_schreiben(art + 1, wert_icon(art + 1).wert2);
        if (Screen_Rastport) Trikot_Blt_Trikot(Screen_Rastport, wert_icon(art + 1).wert2, 247 + 150 * art, 60, 2, 4, 2);
    }
    if (!raster_offen()) Spielerzeile_Bild(28391, 73, 230);
}

// ---- the fields --------------------------------------------------------------------

void Vereinseditor_Eingabe_Zuruecksetzen()
{
    // Ends the input and forgets its text without writing it; whoever wants to keep the text calls
    // Vereinseditor_Eingabe_Uebernehmen before.
    if (aktiv && Eingabefeld_Ist_Aktiv()) Eingabefeld_Beenden();
    text[0] = 0;
    feld_code = -1;
    feld_index = -1;
    box_x = box_y = 0;
    max_laenge = 0;
    ziffern = false;
    aktiv = false;
}

void Vereinseditor_Feld_Starten(int code)
{
    // An unknown code matches no row and leaves a running input untouched; the nation's row is
    // left out of the search.
    for (int f = 0; f < FELDER - 1; ++f) {
        if (FELD[f].code != code) continue;
        if (aktiv && Eingabefeld_Ist_Aktiv()) Eingabefeld_Beenden();
        feld_code = code;
        feld_index = f;
        tab_index = f;
        box_x = FELD[f].box_x;
        box_y = FELD[f].box_y;
        max_laenge = FELD[f].max_laenge;
        ziffern = FELD[f].ziffern;
        std::snprintf(text, sizeof text, "%s", feld_wert(f));
        // The comparison in Vereinseditor_Eingabe_Uebernehmen needs this copy to tell a real
        // change from a mere confirmation.
        std::memcpy(text_vorher, text, sizeof text);
        aktiv = true;
        return;
    }
}

void Vereinseditor_Eingabe_Uebernehmen()
{
    if (!team_gueltig(team)) return;
    // A field confirmed as it opened changes nothing: a shipped name longer than the
    // field may hold keeps its end, a stadium keeps its terraces.
    if (std::strcmp(text, text_vorher) == 0) return;
    switch (feld_code) {
    case TEAM_NAME_ZEIGER:
    case TEAM_KURZNAME:
    case TEAM_STADION_NAME:
    case TEAM_STADT:
        // A name the clubs file's reader would refuse or read otherwise is not taken.
        if (!Config_Name_Zulaessig(text)) {
            Msg_Debug("Vereinseditor: Verein %d Feld %d abgelehnt: \"%s\"", team, feld_code, text);
            return;
        }
        Team_String(feld_code, team, text, WRITE);
        break;
    case VEREINSEDITOR_FELD_KAPAZITAET: {
        long n = 0;
        // Reads leading digits and stops at the first other character, so an empty text gives 0.
        // The bound keeps n below 100000000, so it cannot overflow.
        for (const char* c = text; *c >= '0' && *c <= '9' && n < 10000000; ++c) n = n * 10 + (*c - '0');
        // The stadium holds what its model allows.
        const Stadion_Daten* s = Stadion_Get_Stadion(team, 1);
        if (s) {
            // The model is forced into the table's range before it serves as an index.
            const Stadion_Modell& m = Stadion_Modelle[std::clamp(static_cast<int>(s->modell), 0, STADION_MODELLE - 1)];
            // A figure outside the model's range moves to the nearer limit, so an empty field ends
            // as the minimum.
            n = std::clamp<long>(n, m.min_kapazitaet, m.max_kapazitaet);
        }
        Team_Wert(TEAM_STADION_SITZPLAETZE, team, static_cast<int>(n), WRITE);
        break;
    }
    default: return;
    }
    Msg_Debug("Vereinseditor: Verein %d Feld %d: \"%s\"", team, feld_code, feld_wert(std::max(feld_index, 0)));
}

void Vereinseditor_Naechstes_Feld(int rueckwaerts)
{
    if (!takt(zeit_tab, je_tab)) return;
    // Runs round the five editable rows: 4 goes on to 0, and backwards 0 goes to 4. From -1,
    // before a field was started, forward begins at 0 and backward at 4.
    if (!rueckwaerts)
        tab_index = tab_index > 3 ? 0 : tab_index + 1;
    else
        tab_index = tab_index < 1 ? 4 : tab_index - 1;
    Vereinseditor_Feld_Starten(FELD[tab_index].code);
}

void Vereinseditor_Eingabe_Bearbeiten()
{
    if (!aktiv || max_laenge <= 0) return;
    const int r = Eingabefeld_Bearbeiten(Util_Get_Font(11), text, static_cast<int>(sizeof text), max_laenge,
                                         ziffern ? EINGABE_ZAHL | EINGABE_ALLES_MARKIEREN : EINGABE_DATEI | EINGABE_ALLES_MARKIEREN, box_x,
                                         box_y, std::min(400, 800 - box_x), 20, 4, 0, nullptr, 0, 0, nullptr, WEISS);
    // Enter and Tab take the text over, Cancel drops it. A refused name also ends the input after
    // Enter, and the club keeps its former one.
    if (r == EINGABE_FERTIG) {
        Vereinseditor_Eingabe_Uebernehmen();
        Vereinseditor_Eingabe_Zuruecksetzen();
    } else if (r == EINGABE_TAB || r == EINGABE_SHIFT_TAB) {
        // Has to come before the change of field, which refills the shared buffer.
        Vereinseditor_Eingabe_Uebernehmen();
        Vereinseditor_Naechstes_Feld(r == EINGABE_SHIFT_TAB || IO_Shift_Held() ? 1 : 0);
    } else if (r == EINGABE_ABBRUCH) {
        Vereinseditor_Eingabe_Zuruecksetzen();
    }
}

void Vereinseditor_Feld_Klick(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    const int f = icon->reserve1;
    // Comes before the row check, so a click on the nation's row also ends a running input. The
    // text typed so far is dropped.
    Vereinseditor_Eingabe_Zuruecksetzen();
    if (f < 0 || f >= FELDER - 1) return;
    Vereinseditor_Feld_Starten(FELD[f].code);
    const int a = Team_Globale.aktives_team;
    if (team_gueltig(a) && Team_Hat_Manager(a)) Manager_Icon_Button_An_Aus(a, icon->nummer, 1);
}

void Vereinseditor_Felder_Zeichnen(Screen_Icon* icon, int, int, int)
{
    if (!icon || !team_gueltig(team)) return;
    const int f = icon->reserve1;
    const int x = icon->x, y = icon->y;
    if (f == 0) Gfx_Textcache_Leeren();
    const int mx = App_Mouse_X(), my = App_Mouse_Y();
    if (f != 5 && mx >= x && mx < x + 290 && my >= y && my < y + 20 && f != feld_index) Spielerzeile_Bild_Pulsierend(28440, x, y);
    const int label_x = f < 3 ? 68 : 358;
    const int wert_x = f < 3 ? 337 : 627;
    Spielerzeile_Text(8, label_x, y + 16, "^c%05d%s", WEISS, Editor_Screen_Text(T_NAME + f));
    if (f == feld_index) {
        Spielerzeile_Bild(28440, x, y);
    } else if (f == 5) {
        // The nation is itself an index into the teams, and the country's name is read from that
        // entry; an index out of range leaves the row without a value.
        const int nation = Team_Wert(TEAM_NATION, team, 0, READ);
        if (team_gueltig(nation))
            Spielerzeile_Text(8, 673 - 200, y + 16, "^c%05d^tr0200%s", WEISS, Team_String(TEAM_NAME_LAND, nation, nullptr, READ));
    } else {
        Spielerzeile_Text(8, wert_x - 200, y + 16, "^c%05d^tr0200%s", WEISS, feld_wert(f));
    }
    // The field input runs once per frame, over the rows: the first row is drawn last
    // (the icons of one priority are drawn from the last added to the first).
    if (f == 0) Vereinseditor_Eingabe_Bearbeiten();
}

// Before the icons are built wert_icon would find nothing to point to, hence the check of
// `gebaut`.
int Vereinseditor_Wert(int item) { return item >= 0 && item < ITEMS && gebaut ? wert_icon(item).wert2 : -1; }
int Vereinseditor_Rasteritem() { return raster_offen() ? raster[0].wert1 : -1; }
// Goes straight to the scroll callback and leaves the scrollbar's button where it is.
void Vereinseditor_Seite_Setzen(int s) { Vereinseditor_Auswahl_Scroll(nullptr, s, 0); }
int Vereinseditor_Raster_Schritte() { return balken.schritte; }
int Vereinseditor_Feld() { return feld_code; }
// The live buffer, not a copy: what is written into it is what Vereinseditor_Eingabe_Uebernehmen
// takes over.
char* Vereinseditor_Text() { return text; }

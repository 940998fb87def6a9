/*
 * Runs a small draggable panel of attribute rows built from menu icons. Opening puts one static
 * icon table on the screen, writes player and club into value fields of two of its icons and lays
 * the rows out from the player's record; stepping through the squad runs the same layout again in
 * place. The handlers read the player back from those fields, so they must be set before a layout.
 * The shared state z holds the header's place, the drag and a copy of the active places. The panel
 * moves while its header is drawn, not in the event handler.
 */
#include "screens/attribut_popup.h"
#include "screens/attribut_popup_test.h"

#include "club/attribut.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "gfx/font_printf.h"
#include "menu/menue_icon.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "screens/attribut_fenster.h"
#include "screens/einsetzen_1.h"
#include "screens/spielerzeile.h"

#include <cstring>

namespace {

constexpr int WEISS = 65535;
// A step counts once more than this time has passed since the last one.
constexpr uint32_t BLAETTERN_MS = 250;
// With three weaknesses a list can reach 21 entries, one more than the panel has rows; the layout
// cuts it.
constexpr int MAX_GELERNT = 18;
constexpr int ZEILEN_ABSTAND = 22;
// The line-up screen's pitch tokens lie under the pop-up's usual place.
constexpr int VERDECKT_ERSTES = 2423;
constexpr int VERDECKT_ANZAHL = 11;

// Texts of the training screen's section.
enum { T_LEER = 19, T_WAEHLBAR = 20, T_ATTRIBUTE = 21, T_ATTRIBUT = 22, T_NOCH = 23, T_VOLL = 24 };

// Survives closing and reopening, so opening resets the drag and the cover mark by hand. In aktiv
// -1 marks a free place.
struct Zustand {
    int kopf_x = 0, kopf_y = 0;
    int aktiv[3] = {-1, -1, -1};
    bool ziehen = false;
    // Distance from the header's corner to the pointer at the press; it keeps the panel from
    // jumping under the pointer.
    int greif_x = 0, greif_y = 0;
    uint32_t blaettern_zeit = 0;
    bool verdeckt = false;
};
Zustand z;

// 0 is the header, 1 to 20 the rows, 21 the player's record icon, 22 to 24 the buttons; 25 and 26
// carry the number -1 and close the table, which is handed over without a length.
Screen_Icon icons[POPUP_ZEILEN + 7];
bool gebaut = false;

void bauen();

// The table is built before the first look-up; every number asked for is in it.
Screen_Icon& icon(int nummer)
{
    bauen();
    return *Menue_Icon_In_Liste_Suchen(icons, nummer);
}
// Does not build the table itself: callers go through bauen or icon first.
Screen_Icon& zeile(int k) { return icons[1 + k]; }  // k = 0..19

const char* text(int n)
{
    return Screen_Text(TEXT_SPIELER_TRAINING_SCREEN, n);
}

void bauen()
{
    if (gebaut) return;
    gebaut = true;
    // Gives a complete icon that replaces the old entry, so extra flags, status bits and handlers
    // must be added after the assignment.
    auto neu = [](int nummer, int bild, int bild_an, int gedrueckt, int prio) {
        Screen_Icon i;
        i.nummer = static_cast<int16_t>(nummer);
        i.bild = bild;
        i.bild_an = bild_an;
        i.bild_gedrueckt = gedrueckt;
        // Right clicks close the pop-up, so every icon takes them.
        i.flags = ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK;
        i.status = ICON_TRANSPARENT;
        i.prioritaet = static_cast<int8_t>(prio);
        return i;
    };
    icons[0] = neu(POPUP_KOPF, 28300, -1, -1, 16);
    // Held down it keeps reporting, so the drag starts with the press, not the release.
    icons[0].status |= ICON_WIEDERHOLEN;
    icons[0].event_handler = Attribut_Popup_Kopf_Ereignis;
    icons[0].draw_handler = Attribut_Popup_Kopf_Zeichnen;
    for (int k = 0; k < POPUP_ZEILEN; ++k) {
        Screen_Icon& r = icons[1 + k];
        // Rows start hidden and without an event handler; the layout shows the ones it needs and
        // decides which of them can be clicked.
        r = neu(POPUP_ERSTE_ZEILE + k, 28303, 28301, -1, 17);
        r.flags |= ICON_FLAG_MAUS_INFO;
        r.status |= ICON_TOGGLE | ICON_VERSTECKT;
        r.draw_handler = Attribut_Popup_Zeile_Zeichnen;
    }
    // Shares the row handlers, which tell it from a row by its number. It carries the player and
    // the row count, and shows itself when the list is empty.
    icons[21] = neu(POPUP_SPIELER, 28306, -1, -1, 15);
    icons[21].event_handler = Attribut_Popup_Zeile_Ereignis;
    icons[21].draw_handler = Attribut_Popup_Zeile_Zeichnen;
    icons[22] = neu(POPUP_SCHLIESSEN, 28311, -1, 28312, 18);
    icons[23] = neu(POPUP_ZURUECK, 28314, -1, 28313, 18);
    icons[24] = neu(POPUP_VOR, 28316, -1, 28315, 18);
    for (int i = 22; i <= 24; ++i) {
        icons[i].status |= ICON_GEDRUECKT_BILD;
        icons[i].event_handler = Attribut_Popup_Knopf_Ereignis;
    }
    icons[25] = Screen_Icon{};
    icons[25].nummer = -1;
    icons[26] = Screen_Icon{};
    icons[26].nummer = -1;
}

int spieler() { return icon(POPUP_SPIELER).wert1; }
int zeilen() { return icon(POPUP_SPIELER).wert2; }
int team() { return icon(POPUP_SCHLIESSEN).wert1; }
// The second test matters when no club is active: -1 on both sides would otherwise count as a
// match.
bool eigener_club() { return team() == Team_Globale.aktives_team && team() >= 0; }
bool ist_negativ(int a) { return Attribute_Ist_Negativ(-1, a) != 0; }

void setzen(Screen_Icon& i, int x, int y)
{
    i.x = static_cast<int16_t>(x);
    i.y = static_cast<int16_t>(y);
}

// The header at (hx, hy) and everything else at its fixed place below and beside it.
void platzieren(int hx, int hy)
{
    // Remembered for the drag, the covering of the tokens and a later layout in place. The row
    // count must already be in the record icon, since the loop reads it.
    z.kopf_x = hx;
    z.kopf_y = hy;
    setzen(icon(POPUP_KOPF), hx, hy);
    const int n = zeilen();
    // With the header at y 80, three rows lie at 122, 144 and 166. The last row has its own
    // picture and sits one pixel further left; the row's drawing adds that pixel back for the
    // text.
    for (int k = 1; k <= n && k <= POPUP_ZEILEN; ++k) setzen(zeile(k - 1), hx - (k == n ? 1 : 0), hy + 20 + ZEILEN_ABSTAND * k);
    // An empty list puts the record icon where the single last row would lie.
    if (n == 0) setzen(icon(POPUP_SPIELER), hx - 1, hy + 20 + ZEILEN_ABSTAND);
    setzen(icon(POPUP_SCHLIESSEN), hx + 225, hy + 10);
    setzen(icon(POPUP_ZURUECK), hx + 185, hy + 5);
    setzen(icon(POPUP_VOR), hx + 205, hy + 5);
}

void abdecken() { Attribut_Popup_Knoepfe_Abdecken(z.kopf_x, z.kopf_y); }

// The last argument picks the list: 0 the active ones, as here, 1 the learned ones, 2 the
// weaknesses.
void aktive_lesen() { Attribute_Get_Attribute(spieler(), z.aktiv, 3, 0); }

void blaettern(int richtung)
{
    if (Os_Millis() - z.blaettern_zeit <= BLAETTERN_MS) return;
    z.blaettern_zeit = Os_Millis();
    const int platz = Attribut_Popup_Platz_Weiter(icon(POPUP_ZURUECK).wert1, richtung, eigener_club());
    icon(POPUP_ZURUECK).wert1 = platz;
    // A negative answer keeps the player shown so far; the layout below then reads the slot again
    // from his record.
    const int neu = Spielerzeile_Spieler_Auf_Platz(team(), platz);
    if (neu >= 0) icon(POPUP_SPIELER).wert1 = neu;
    Attribut_Popup_Anordnen(z.kopf_x, z.kopf_y, 1);
}

} // namespace

// Clicks on a panel must not reach the tokens lying under it.
void Attribut_Popup_Knoepfe_Abdecken(int x, int y)
{
    // Goes by the header's corner alone. Tokens are released only when this function had covered
    // them before, so a panel that was never over them leaves their state alone. A token that is
    // not on the screen is skipped.
    const bool drueber = x < 187 && y < 370;
    for (int n = VERDECKT_ERSTES; n < VERDECKT_ERSTES + VERDECKT_ANZAHL; ++n) {
        Screen_Icon* i = Menue_Screen_Icon_Aus_Nummer(n);
        if (!i) continue;
        if (drueber)
            i->status |= ICON_DEAKTIVIERT;
        else if (z.verdeckt)
            i->status &= ~ICON_DEAKTIVIERT;
    }
    // Set after the loop, which still needs the previous value to know whether there is something
    // to release.
    z.verdeckt = drueber;
}

// Reckons with 18 pixels a row. At pointer (400, 400) with five rows, four of them learned, y
// starts at 390, goes up by 72 to 318 and ends at 458 with the 50 pixels of extra height, so (390,
// 318) stays.
void Attribut_Popup_Position(int maus_x, int maus_y, int zeilen_anzahl, int gelernt, int* x, int* y)
{
    int px = maus_x - 10, py = maus_y - 10;
    if (py > 330) py -= gelernt * 18;
    if (py + zeilen_anzahl * 18 + 50 > 565) py = 565 - (zeilen_anzahl * 18 + 50);
    // Comes last because the shift upwards can overshoot: 331 less 18 learned rows gives 7. From
    // 100 even twenty rows end at 510, within the limit of 565.
    if (py < 20) py = 100;
    if (maus_x + 236 >= 800) px = 534;
    *x = px;
    *y = py;
}

// Takes the wished place and corrects it. The lower limit depends on the rows: three allow y up to
// 460, twenty up to 103, which still lies below the upper limit of 84, so the two limits do not
// fight.
void Attribut_Popup_Zieh_Position(int zeilen_anzahl, int* x, int* y)
{
    if (*x + 246 >= 800) *x = 553;
    if (*x <= 0) *x = 1;
    if (*y <= 83) *y = 84;
    if (*y + zeilen_anzahl * 21 + 42 > 564) *y = 523 - zeilen_anzahl * 21;
}

int Attribut_Popup_Platz_Weiter(int platz, int richtung, bool eigener)
{
    // Another club's list runs the other way, so forward steps back through its order.
    return Spielerzeile_Platz_Weiter(platz, eigener ? richtung : -richtung, eigener);
}

void Attribut_Popup_Oeffnen(int sp, int x, int y, int tm)
{
    if (Menue_Screen_Icon_Ist_Vorhanden(POPUP_KOPF)) return;
    if (Global_Testflag) {
        Attribut_Fenster_Oeffnen(sp, x, y, tm);
        return;
    }
    bauen();
    Menue_Screen_Icon_Liste_Hinzufuegen(icons);
    // Player and club must stand in the icons before the layout, which reads them from there.
    icon(POPUP_SPIELER).wert1 = sp;
    icon(POPUP_SCHLIESSEN).wert1 = tm;
    z.ziehen = false;
    // Starts as uncovered, so the first layout cannot switch on tokens that something else had
    // made inactive.
    z.verdeckt = false;
    Attribut_Popup_Anordnen(x, y, 0);
}

// Rebuilds the rows from the player's record. With nochmal 0 the point is the pointer's, otherwise
// the header's. A player number out of range leaves the panel as it was.
void Attribut_Popup_Anordnen(int x, int y, int nochmal)
{
    bauen();
    const int sp = spieler();
    if (sp < 0 || sp >= Spieler_Anzahl) return;
    // Read from the record, so that the step buttons start from the slot of the player shown,
    // however he was chosen.
    icon(POPUP_ZURUECK).wert1 = Spieler_Wert(SP_AUFSTELLUNGSPLATZ, sp, 0, READ);
    aktive_lesen();
    // Learned attributes come first and weaknesses follow, so an index below n means learned; the
    // row loop relies on this order.
    int liste[MAX_GELERNT + 3];
    const int n = Attribute_Get_Attribute(sp, liste, MAX_GELERNT, 1);
    int negative[3] = {-1, -1, -1};
    const int m = Attribute_Get_Attribute(sp, negative, 3, 2);
    for (int i = 0; i < m; ++i) liste[n + i] = negative[i];
    // The panel has twenty rows; a list beyond them shows its first twenty.
    const int anzahl = n + m > POPUP_ZEILEN ? POPUP_ZEILEN : n + m;
    icon(POPUP_SPIELER).wert2 = anzahl;

    int px = x, py = y;
    if (!nochmal) {
        Attribut_Popup_Position(x, y, anzahl, n, &px, &py);
    } else {
        // From the header to the first line, undone by the -20 at the end. A long list is pushed
        // up: header at 400 and ten rows give 420 + 216 = 636, so the line moves to 566 - 198 =
        // 368 and the header to 348.
        py = y + 20;
        if (py + (anzahl + 2) * 18 >= 600) py = 566 - (anzahl + 1) * 18;
    }
    icon(POPUP_KOPF).status &= ~ICON_VERSTECKT;
    Screen_Icon& leer = icon(POPUP_SPIELER);
    // Hides the rows of the previous player first, as his list may have been longer.
    for (int k = 0; k < POPUP_ZEILEN; ++k) zeile(k).status |= ICON_VERSTECKT;
    if (anzahl > 0) {
        // The player's record icon stays on the screen without a picture of its own.
        leer.status |= ICON_VERSTECKT;
        for (int k = 0; k < anzahl; ++k) {
            Screen_Icon& r = zeile(k);
            const bool letzte = k == anzahl - 1;
            const bool gelernt = k < n;
            r.status &= ~ICON_VERSTECKT;
            r.wert1 = liste[k];
            // A weakness gets no handler and no switched-on picture, so it cannot be chosen. Both
            // are set anew at each layout because a row may have held a learned attribute before.
            r.event_handler = gelernt ? Attribut_Popup_Zeile_Ereignis : nullptr;
            r.bild = letzte ? 28304 : 28303;
            r.bild_an = gelernt ? (letzte ? 28305 : 28301) : -1;
        }
    } else {
        leer.status &= ~ICON_VERSTECKT;
        leer.bild = 28306;
    }
    platzieren(px, py - 20);
    // Covers the tokens at once instead of waiting for the header's next drawing.
    abdecken();
}

int Attribut_Popup_Schliessen()
{
    if (!Menue_Screen_Icon_Ist_Vorhanden(POPUP_KOPF)) return 0;
    Menue_Screen_Icon_Liste_Loeschen(icons);
    z.ziehen = false;
    if (z.verdeckt) {
        // A place far outside the token area makes the covering function release the tokens; it
        // does so only while the cover mark is still set.
        z.kopf_x = z.kopf_y = 1000;
        abdecken();
    }
    if (Menue_Screen_Icon_Ist_Vorhanden(E1_LISTE)) E1_Screen_Markierungen_Loeschen();
    return 1;
}

// The record icon's field would give a number with the panel closed too, so the header's presence
// decides.
int Attribut_Popup_Spieler() { return Menue_Screen_Icon_Ist_Vorhanden(POPUP_KOPF) ? spieler() : -1; }

void Attribut_Popup_Spieler_Wechseln(int sp, int tm)
{
    if (!Menue_Screen_Icon_Ist_Vorhanden(POPUP_KOPF)) return;
    icon(POPUP_SPIELER).wert1 = sp;
    icon(POPUP_SCHLIESSEN).wert1 = tm;
    Attribut_Popup_Anordnen(z.kopf_x, z.kopf_y, 1);
}

bool Attribut_Popup_Verdeckt() { return z.verdeckt; }

void Attribut_Popup_Aktive_Liste(int liste[3]) { std::memcpy(liste, z.aktiv, sizeof z.aktiv); }

namespace {
// Switches an attribute off, or on in the first free place, or on in place of the oldest entry.
// The first two places of z.aktiv count with one weakness: {4, 7, -1} and a choice of 9 switches 4
// off and leaves {7, 9, -1}.
void waehlen(int sp, int a)
{
    int negative[3];
    const int m = Attribute_Get_Attribute(sp, negative, 3, 2);
    if (Attribute_Attribut_Aktief(sp, a)) {
        Attribut_Toggle_Aktive(sp, a);
        // After switching off, the copy is read anew from the record; the branches below keep it
        // up to date by hand.
        aktive_lesen();
        return;
    }
    // Three weaknesses take every place: nothing can be switched on.
    const int frei = 3 - m;
    if (frei <= 0) return;
    for (int i = 0; i < frei; ++i)
        if (z.aktiv[i] == -1) {
            z.aktiv[i] = a;
            Attribut_Toggle_Aktive(sp, a);
            return;
        }
    // The call flips the state, so an entry that is already off must be left out or it would be
    // switched on.
    if (z.aktiv[0] >= 0 && Attribute_Attribut_Aktief(sp, z.aktiv[0])) Attribut_Toggle_Aktive(sp, z.aktiv[0]);
    for (int i = 1; i <= 2 - m; ++i) z.aktiv[i - 1] = z.aktiv[i];
    z.aktiv[2 - m] = a;
    Attribut_Toggle_Aktive(sp, a);
}
} // namespace

// Checks the numbers but not the club; the row's event handler does that before it calls.
void Attribut_Popup_Waehlen(int a)
{
    const int sp = spieler();
    if (sp < 0 || sp >= Spieler_Anzahl || a < 0 || a >= GLOBAL_MAX_ATTRIBUTE) return;
    waehlen(sp, a);
    // What the record holds now, for the developer's log and the scripted runs.
    Msg_Debug("Attribut_Popup: Spieler %d Attribut %d aktiv %d", sp, a, Attribute_Attribut_Aktief(sp, a));
}

void Attribut_Popup_Kopf_Ereignis(Screen_Icon*, int event)
{
    if (event & MENUE_EVENT_RECHTSKLICK) {
        Attribut_Popup_Schliessen();
        return;
    }
    if (event & MENUE_EVENT_KLICK) {
        // The held header reports again and again; the grip is taken from the first report. Header
        // at (300, 200) and press at (310, 215) give a grip of (10, 15), so the pointer at (330,
        // 215) moves the header to (320, 200).
        if (!z.ziehen) {
            z.greif_x = App_Mouse_X() - z.kopf_x;
            z.greif_y = App_Mouse_Y() - z.kopf_y;
        }
        z.ziehen = true;
    }
}

// Drives the drag: while the left button is down the panel follows the pointer, and the first
// drawing after the release ends it.
void Attribut_Popup_Kopf_Zeichnen(Screen_Icon*, int x, int y, int)
{
    if (z.ziehen) {
        if (!(W32_Win_Mouse_Buttons() & 1)) {
            z.ziehen = false;
        } else {
            int nx = App_Mouse_X() - z.greif_x, ny = App_Mouse_Y() - z.greif_y;
            Attribut_Popup_Zieh_Position(zeilen(), &nx, &ny);
            if (nx != z.kopf_x || ny != z.kopf_y) {
                platzieren(nx, ny);
                // The text below is drawn at the new place in the same pass.
                x = nx;
                y = ny;
            }
        }
    }
    // Repeated at each drawing, so tokens that joined the screen after the layout are covered too.
    abdecken();
    const int sp = spieler();
    if (sp < 0 || sp >= Spieler_Anzahl) return;
    const int n = zeilen();
    if (n > 0) {
        // Someone with fewer than three entries cannot fill three places, so his row count is the
        // measure. With five rows and two active, one place is left and the singular text is used.
        const int g = n < 3 ? n : 3;
        int aktive[3];
        const int f = Attribute_Get_Attribute(sp, aktive, 3, 0);
        if (g - f == 1)
            Spielerzeile_Text(6, x + 3, y + 32, "^c%05d %s %d %s %s", WEISS, text(T_NOCH), 1, text(T_ATTRIBUT), text(T_WAEHLBAR));
        else if (g - f > 1)
            Spielerzeile_Text(6, x + 3, y + 32, "^c%05d %s %d %s %s", WEISS, text(T_NOCH), 3 - f, text(T_ATTRIBUTE),
                              text(T_WAEHLBAR));
        else if (g == f)
            Spielerzeile_Text(6, x + 3, y + 32, "^c%05d %s", WEISS, text(T_VOLL));
    }
    char name[128];
    Util_Text_Einpassen(Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, sp, nullptr, READ)), name, sizeof name, 9, 130);
    Spielerzeile_Text(9, x + 115, y + 14, "^c%05d^tz0001%s", WEISS, name);
    Spielerzeile_Bild(Spielerzeile_Typ_Bild(sp, TYPBILD_POPUP), x + 3, y + 3, true);
    Spielerzeile_Text(9, x + 20, y + 14, "^c%05d^tz0001%s", Spielerzeile_Typ_Farbe(sp), Spielerzeile_Typ_Kurzname(sp));
}

void Attribut_Popup_Zeile_Ereignis(Screen_Icon* r, int event)
{
    if (!r || !eigener_club()) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        Attribut_Popup_Schliessen();
        return;
    }
    // The record icon stands for no attribute, so beyond closing it ignores events.
    if (r->nummer == POPUP_SPIELER) return;
    const int manager = Team_Globale.aktives_team;
    if (event == MENUE_EVENT_MAUS_REIN) Manager_Icon_Button_An_Aus(manager, r->nummer, 1);
    if (event == MENUE_EVENT_MAUS_RAUS) Manager_Icon_Button_An_Aus(manager, r->nummer, 0);
    if (event & MENUE_EVENT_KLICK) Attribut_Popup_Waehlen(r->wert1);
}

void Attribut_Popup_Zeile_Zeichnen(Screen_Icon* r, int x, int y, int)
{
    if (!r) return;
    if (r->nummer == POPUP_SPIELER) {
        if (zeilen() == 0) Spielerzeile_Text(6, x + 123, y + 13, "^c%05d^tz0001%s", WEISS, text(T_LEER));
        return;
    }
    const int sp = spieler();
    const int a = r->wert1;
    if (sp < 0 || sp >= Spieler_Anzahl || a < 0 || a >= GLOBAL_MAX_ATTRIBUTE) return;
    // Evens out the pixel by which the last row was set to the left.
    const int o = r->bild == 28304 ? 1 : 0;
    const bool negativ = ist_negativ(a);
    Spielerzeile_Bild(ATTRIBUTBILD_KLEIN + a, x + 23, y + 3);
    if (negativ)
        Spielerzeile_Bild(28308, x + 5, y + 3);
    else if (Attribute_Attribut_Aktief(sp, a))
        Spielerzeile_Bild(28307, x + 5, y + 3);
    // The veil goes over the row's pictures but under its name, which stays clear. It marks rows
    // that cannot be switched.
    if (negativ || !eigener_club()) Spielerzeile_Bild_Durchscheinend(28310, x + o, y, 40);
    Spielerzeile_Text(6, x + o + 50, y + 13, "^c%05d%s", WEISS, Attribut_Definition[a].name);
}

void Attribut_Popup_Knopf_Ereignis(Screen_Icon* k, int event)
{
    if (!k) return;
    if ((event & MENUE_EVENT_RECHTSKLICK) || k->nummer == POPUP_SCHLIESSEN) {
        Attribut_Popup_Schliessen();
        return;
    }
    // The close button has returned above, so a number other than POPUP_VOR means back.
    if (event & MENUE_EVENT_KLICK) blaettern(k->nummer == POPUP_VOR ? 1 : -1);
}

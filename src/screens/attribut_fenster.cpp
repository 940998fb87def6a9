/*
 * Shows a window with one player's attributes as a table of screen icons, through which the user
 * can switch learned attributes and page to other players. Opening registers the table and stores
 * player and team in it; the layout step then fetches the attributes, assigns them to rows and
 * places all parts. The icons' own value fields are the shared state: the foot holds the player
 * and the row count, the close button the team, and the back button the line-up place. Event
 * handlers change these values and the draw handlers read them afresh, so paging only has to store
 * a new player and lay out again.
 */
#include "screens/attribut_fenster.h"

#include "club/attribut.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "gfx/font_printf.h"
#include "menu/menue_icon.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "screens/attribut_popup.h"
#include "screens/spielerzeile.h"

namespace {

constexpr int WEISS = 65535;
constexpr uint32_t BLAETTERN_MS = 200;
constexpr int MAX_GELERNT = 50;
constexpr int FENSTER_Y = 20;
constexpr int T_LEER = 19;

// What the icons do not hold: the window's left edge after its correction in
// Attribut_Fenster_Anordnen, and the time of the last page turn.
struct Zustand {
    int x = 0;
    uint32_t blaettern_zeit = 0;
};
Zustand z;

// The six extra entries are header, foot, three buttons and the closing entry with number -1. The
// rows start at index 1, so the header stays at 0 and the foot comes at 54.
Screen_Icon icons[FENSTER_ZEILEN + 6];
bool gebaut = false;

void bauen();

// The table is built before the first look-up; every number asked for is in it.
Screen_Icon& icon(int nummer)
{
    bauen();
    return *Menue_Icon_In_Liste_Suchen(icons, nummer);
}
Screen_Icon& zeile(int k) { return icons[1 + k]; }  // k = 0..52

int spieler() { return icon(FENSTER_FUSS).wert1; }
int zeilen() { return icon(FENSTER_FUSS).wert2; }
int team() { return icon(FENSTER_SCHLIESSEN).wert1; }

// Fills the table once; later calls return at the flag, so the values stored in the icons survive
// closing and reopening.
void bauen()
{
    if (gebaut) return;
    gebaut = true;
    auto neu = [](int nummer, int bild, int bild_an, int gedrueckt) {
        Screen_Icon i;
        i.nummer = static_cast<int16_t>(nummer);
        i.bild = bild;
        i.bild_an = bild_an;
        i.bild_gedrueckt = gedrueckt;
        i.flags = ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK;
        i.status = ICON_TRANSPARENT;
        i.prioritaet = 17;
        return i;
    };
    icons[0] = neu(FENSTER_KOPF, 28300, -1, -1);
    icons[0].prioritaet = 16;
    icons[0].event_handler = Attribut_Fenster_Kopf_Ereignis;
    icons[0].draw_handler = Attribut_Fenster_Kopf_Zeichnen;
    for (int k = 0; k < FENSTER_ZEILEN; ++k) {
        // The first 50 rows are for learned attributes and can be toggled. The last three show
        // negative ones and get no event handler here, so a click on them switches nothing.
        const bool gelernt = k < MAX_GELERNT;
        Screen_Icon& r = icons[1 + k];
        r = neu(FENSTER_ERSTE_ZEILE + k, 28303, gelernt ? 28301 : -1, -1);
        r.status |= ICON_VERSTECKT | (gelernt ? ICON_TOGGLE : 0);
        if (gelernt) {
            r.flags |= ICON_FLAG_MAUS_INFO;
            r.event_handler = Attribut_Fenster_Zeile_Ereignis;
        }
        r.draw_handler = Attribut_Fenster_Zeile_Zeichnen;
    }
    icons[54] = neu(FENSTER_FUSS, 28304, -1, -1);
    icons[54].prioritaet = 16;
    static const char* const abbruch = "Abbruch";
    icons[55] = neu(FENSTER_SCHLIESSEN, 28311, -1, 28312);
    icons[56] = neu(FENSTER_ZURUECK, 28314, -1, 28313);
    icons[57] = neu(FENSTER_VOR, 28316, -1, 28315);
    for (int i = 55; i <= 57; ++i) {
        // Priorities are graded where parts overlap: 16 for header and foot, 17 for the rows, 18
        // for these buttons, which are placed on the header.
        icons[i].prioritaet = 18;
        icons[i].status |= ICON_GEDRUECKT_BILD;
        icons[i].hilfe_text = abbruch;
        icons[i].event_handler = Attribut_Fenster_Knopf_Ereignis;
    }
    icons[58] = Screen_Icon{};
    icons[58].nummer = -1;
}

void setzen(Screen_Icon& i, int x, int y)
{
    i.x = static_cast<int16_t>(x);
    i.y = static_cast<int16_t>(y);
}

void blaettern(int richtung)
{
    // Events within 200 ms of the last page turn are dropped, so one press does not run through
    // several players.
    if (Os_Millis() - z.blaettern_zeit <= BLAETTERN_MS) return;
    z.blaettern_zeit = Os_Millis();
    const bool eigener = team() == Team_Globale.aktives_team;
    const int platz = Attribut_Fenster_Platz_Weiter(icon(FENSTER_ZURUECK).wert1, richtung, eigener);
    icon(FENSTER_ZURUECK).wert1 = platz;
    const int neu = Spielerzeile_Spieler_Auf_Platz(team(), platz);
    // A negative result means no player to show for that place: the present one stays, and the
    // layout reads his place back into the back button.
    if (neu >= 0) icon(FENSTER_FUSS).wert1 = neu;
    Attribut_Fenster_Anordnen(z.x, 1);
}

} // namespace

// Gives the next line-up place, or the same one at either end. For the own team the places simply
// run from 0 to 20. For another club, forward runs 10 down to 0, then 16 down to 11, then 19 down
// to 17; backward is the exact reverse, so 0 leads to 16 and 16 back to 0.
int Attribut_Fenster_Platz_Weiter(int platz, int richtung, bool eigener)
{
    if (eigener) {
        if (richtung > 0) return platz < 20 ? platz + 1 : platz;
        return platz > 0 ? platz - 1 : platz;
    }
    // Another club's order, without the step between 10 and the reserves.
    if (richtung > 0) {
        if (platz == 0) return 16;
        if (platz == 11) return 19;
        return platz == 17 ? platz : platz - 1;
    }
    if (platz == 19) return 11;
    if (platz == 16) return 0;
    return platz == 10 ? platz : platz + 1;
}

void Attribut_Fenster_Oeffnen(int sp, int x, int, int tm)
{
    // A window already open is left as it is, even when another player is asked for.
    if (Menue_Screen_Icon_Ist_Vorhanden(FENSTER_KOPF)) return;
    bauen();
    Menue_Screen_Icon_Liste_Hinzufuegen(icons);
    icon(FENSTER_FUSS).wert1 = sp;
    icon(FENSTER_SCHLIESSEN).wert1 = tm;
    Attribut_Fenster_Anordnen(x, 0);
}

void Attribut_Fenster_Schliessen()
{
    if (!Menue_Screen_Icon_Ist_Vorhanden(FENSTER_KOPF)) return;
    Menue_Screen_Icon_Liste_Loeschen(icons);
    // This position lies outside the 800 by 600 display and replaces the window corner passed
    // while it is open.
    Attribut_Popup_Knoepfe_Abdecken(1000, 1000);
}

// Lays out the window for the stored player; an invalid player number leaves everything as it was.
// A non-zero nochmal means x comes from an earlier layout and needs no correction at the edge.
void Attribut_Fenster_Anordnen(int x, int nochmal)
{
    bauen();
    const int sp = spieler();
    if (sp < 0 || sp >= Spieler_Anzahl) return;
    // Read again at each layout, so that paging starts from the place the shown player has now.
    icon(FENSTER_ZURUECK).wert1 = Spieler_Wert(SP_AUFSTELLUNGSPLATZ, sp, 0, READ);
    int gelernt[MAX_GELERNT];
    const int n = Attribute_Get_Attribute_Fenster(sp, gelernt, MAX_GELERNT, 1);
    int negative[3] = {-1, -1, -1};
    const int m = Attribute_Get_Attribute_Fenster(sp, negative, 3, 2);
    const int y = FENSTER_Y;
    // From x = 308 on, the 492 pixels would reach the right edge at 800, so the window moves to
    // 288 and ends at 780.
    if (!nochmal && x + 492 >= 800) x = 288;
    z.x = x;
    icon(FENSTER_FUSS).wert2 = n + m;
    setzen(icon(FENSTER_KOPF), x, y - 19);
    // With three learned attributes and one negative, the rows lie at 38, 56, 74 and 92 and the
    // foot at 110.
    setzen(icon(FENSTER_FUSS), x, y + (n + m + 1) * 18);
    // All rows are hidden first; otherwise a player with fewer attributes would keep rows of the
    // one shown before.
    for (int k = 0; k < FENSTER_ZEILEN; ++k) zeile(k).status |= ICON_VERSTECKT;
    for (int k = 1; k <= n; ++k) {
        Screen_Icon& r = zeile(k - 1);
        r.wert1 = gelernt[k - 1];
        r.status &= ~ICON_VERSTECKT;
        // A long list goes on in a second column.
        if (k <= 22)
            setzen(r, x, y + 18 * k);
        else
            setzen(r, x + 200, y + 18 * (k - 21));
    }
    for (int i = 0; i < m; ++i) {
        // Negative attributes always use the rows from index 50 on, whatever n is; only their
        // position follows the learned ones.
        Screen_Icon& r = zeile(MAX_GELERNT + i);
        r.wert1 = negative[i];
        r.status &= ~ICON_VERSTECKT;
        setzen(r, x, y + 18 * (n + 1 + i));
    }
    if (n + m == 0) setzen(icon(FENSTER_FUSS), x, y + 18);
    setzen(icon(FENSTER_SCHLIESSEN), x + 177, y - 15);
    setzen(icon(FENSTER_ZURUECK), x + 140, y - 15);
    setzen(icon(FENSTER_VOR), x + 156, y - 15);
    Attribut_Popup_Knoepfe_Abdecken(x, y - 19);
}

void Attribut_Fenster_Kopf_Ereignis(Screen_Icon*, int event)
{
    if (event & MENUE_EVENT_RECHTSKLICK) Attribut_Fenster_Schliessen();
}

void Attribut_Fenster_Kopf_Zeichnen(Screen_Icon*, int x, int y, int)
{
    // Repeated at each drawing with the header's actual position, the same corner the layout
    // passes.
    Attribut_Popup_Knoepfe_Abdecken(x, y);
    const int sp = spieler();
    if (sp < 0 || sp >= Spieler_Anzahl) return;
    Spielerzeile_Text(9, x + 86, y + 14, "^c%05d^tz0001%s", WEISS,
                      Font_Name_Ohne_Codes(Spieler_String(SP_NACHNAME, sp, nullptr, READ)));
    Spielerzeile_Bild(Spielerzeile_Typ_Bild(sp, TYPBILD_POPUP), x + 3, y + 3, true);
    Spielerzeile_Text(9, x + 20, y + 14, "^c%05d^tz0001%s", Spielerzeile_Typ_Farbe(sp), Spielerzeile_Typ_Kurzname(sp));
    if (zeilen() == 0) {
        const char* leer = Screen_Texte[TEXT_SPIELER_TRAINING_SCREEN][T_LEER];
        Spielerzeile_Text(6, x + 123, y + 32, "^c%05d^tz0001%s", WEISS, leer ? leer : "");
    }
}

void Attribut_Fenster_Zeile_Ereignis(Screen_Icon* r, int event)
{
    if (!r) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        Attribut_Fenster_Schliessen();
        return;
    }
    const int manager = Team_Globale.aktives_team;
    // Entering and leaving are compared as whole values, while clicks are tested as bits. The
    // guard keeps a negative team number from being passed on as the manager.
    if (event == MENUE_EVENT_MAUS_REIN && manager >= 0) Manager_Icon_Button_An_Aus(manager, r->nummer, 1);
    if (event == MENUE_EVENT_MAUS_RAUS && manager >= 0) Manager_Icon_Button_An_Aus(manager, r->nummer, 0);
    if (event & MENUE_EVENT_KLICK) Attribut_Toggle_Aktive_Fenster(spieler(), r->wert1);
}

void Attribut_Fenster_Zeile_Zeichnen(Screen_Icon* r, int x, int y, int)
{
    const int sp = spieler();
    // The attribute number is checked here because it indexes Attribut_Definition below.
    if (!r || sp < 0 || sp >= Spieler_Anzahl || r->wert1 < 0 || r->wert1 >= GLOBAL_MAX_ATTRIBUTE) return;
    const int a = r->wert1;
    const bool negativ = Attribute_Ist_Negativ(sp, a) != 0;
    Spielerzeile_Bild(ATTRIBUTBILD_KLEIN + a, x + 22, y + 3);
    if (negativ)
        Spielerzeile_Bild(28308, x + 5, y + 3);
    else if (Attribute_Attribut_Aktief(sp, a))
        Spielerzeile_Bild(28307, x + 5, y + 3);
    // Comes after the pictures and before the name, so the overlay tints the pictures while the
    // text stays on top.
    if (negativ) Spielerzeile_Bild_Durchscheinend(28310, x, y, 40);
    Spielerzeile_Text(6, x + 50, y + 13, "^c%05d%s", WEISS, Attribut_Definition[a].name);
}

void Attribut_Fenster_Knopf_Ereignis(Screen_Icon* k, int event)
{
    if (!k) return;
    if ((event & MENUE_EVENT_RECHTSKLICK) || k->nummer == FENSTER_SCHLIESSEN) {
        Attribut_Fenster_Schliessen();
        return;
    }
    // Paging needs the click bit; forward is 1, and the only other button left at this point is
    // back, -1.
    if (event & MENUE_EVENT_KLICK) blaettern(k->nummer == FENSTER_VOR ? 1 : -1);
}

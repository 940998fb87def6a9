// The data editor's attribute window: every special attribute a player of his kind can
// hold, each row cycled through not held, held and locked by the editor's attribute
// setter, so that the game's rules (how many, at most three weaknesses, protections,
// prerequisites) hold; the arrows walk the club's squad by slot or the pool list.
#include "screens/editor_attribute.h"
#include "screens/editor_attribute_test.h"

#include "club/attribut.h"
#include "club/club.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "screens/editor.h"
#include "screens/editor_fenster.h"
#include "screens/spielerzeile.h"

#include <algorithm>
#include <cstring>

namespace {

// Shows one player's attributes as a table of icons and lets clicks change them. The table is
// built once and kept; Editor_Screen_Attribute_Aufbauen fills it from the player's record after
// opening, after a click and after an arrow step, so what the rows show is always read back. A
// click goes through Editor_Screen_Attribut_Weiter, which may also give prerequisites or clear
// other attributes. The shown player and the list the arrows walk live in module variables set by
// Editor_Attribute_Oeffnen; until then the player is -1 and no rows are laid out.
constexpr int WEISS = 0xFFFF;
constexpr int FENSTER = 3736;
constexpr int ZEILE_0 = 3737;
constexpr int ZURUECK = 3792;
constexpr int VOR = 3793;
constexpr int SCHLIESSEN = 3791;
constexpr uint32_t SCHRITT_MS = 200;
constexpr int MAX_ATTRIBUTE = 18;
constexpr int T_ATTRIBUTE = 46;

// The window, 47 rows, the hidden close button and the two arrows.
Screen_Icon tabelle[1 + EDITOR_ATTRIBUT_ZEILEN + 3 + 1];
bool gebaut = false;

int spieler = -1;
int team = -1;
int slot_zaehler = 0;  // kept between openings
// 0 walks the club's slots, 1 walks the pool list; Editor_Attribute_Oeffnen chooses by comparing
// the club with the transfer market's.
int modus = 0;
int pool_index = 0;
uint32_t schritt_zeit = 0;
bool schritt_je = false;
int fehlend = 0;

Screen_Icon& zeile(int r) { return tabelle[r]; }  // r = 1..47
Screen_Icon& knopf(int k) { return tabelle[1 + EDITOR_ATTRIBUT_ZEILEN + k]; }

bool spieler_gueltig(int p) { return p >= 0 && p < Spieler_Anzahl; }
bool torwart(int p) { return Spieler_Wert(SP_ART, p, 0, READ) == 0; }

void bauen()
{
    if (gebaut) return;
    gebaut = true;
    tabelle[0] = Menue_Icon_Neu(FENSTER, 28300, ICON_FLAG_STANDARD, ICON_TRANSPARENT, 5, 10, 10);
    tabelle[0].draw_handler = Editor_Attribut_Zeichnen;
    // The rows get no click handler and no final place here; Editor_Screen_Attribute_Aufbauen sets
    // both each time it lays them out.
    for (int r = 1; r <= EDITOR_ATTRIBUT_ZEILEN; ++r) {
        Screen_Icon& z = zeile(r);
        z = Menue_Icon_Neu(ZEILE_0 + r - 1, 28303, ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK | ICON_FLAG_MAUS_INFO,
                           ICON_VERSTECKT, 5, 30, 10);
        z.draw_handler = Editor_Attribut_Zeichnen;
    }
    knopf(0) = Menue_Icon_Neu(SCHLIESSEN, 28311, ICON_FLAG_STANDARD, ICON_VERSTECKT | ICON_GEDRUECKT_BILD, 230, 20, 11);
    knopf(0).bild_gedrueckt = 28312;
    knopf(0).hilfe_text = "Abbruch";
    knopf(1) = Menue_Icon_Neu(ZURUECK, 28314, ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK, ICON_GEDRUECKT_BILD, 190, 15, 11);
    knopf(1).bild_gedrueckt = 28313;
    knopf(1).event_handler = Editor_Attribut_Blaettern;
    knopf(1).hilfe_text = "Abbruch";
    knopf(2) = Menue_Icon_Neu(VOR, 28316, ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK, ICON_GEDRUECKT_BILD, 210, 15, 11);
    knopf(2).bild_gedrueckt = 28315;
    knopf(2).event_handler = Editor_Attribut_Blaettern;
    knopf(2).hilfe_text = "Abbruch";
    tabelle[1 + EDITOR_ATTRIBUT_ZEILEN + 3] = Screen_Icon{};
}

// The button is switched through the active club's manager, so nothing happens while that club
// number is out of range or the club has no manager.
void knopf_zustand(Screen_Icon* icon, int an)
{
    const int a = Team_Globale.aktives_team;
    if (icon && a >= 0 && a < Team_Globale.anzahl_teams && Team_Hat_Manager(a))
        Manager_Icon_Button_An_Aus(a, icon->nummer, an);
}

int gehaltene(int p)
{
    int feld[MAX_ATTRIBUTE];
    return Attribute_Get_Attribute(p, feld, MAX_ATTRIBUTE, 1);
}

int zeilen_anzahl(int p) { return torwart(p) ? EDITOR_ATTRIBUT_TORWART_ZEILEN : EDITOR_ATTRIBUT_ZEILEN; }

} // namespace

// Sets the player before the layout, which reads him. While the window is already open the call
// changes nothing, not even the player.
void Editor_Attribute_Oeffnen(int p, int, int, int t)
{
    bauen();
    if (Menue_Screen_Icon_Ist_Vorhanden(FENSTER)) return;
    Menue_Screen_Icon_Liste_Hinzufuegen(tabelle);
    Menue_Rechtsklick_Icon_Setzen(ZEILE_0);
    spieler = p;
    Editor_Screen_Attribute_Aufbauen();
    team = t;
    modus = 0;
    if (t == Team_Globale.transfermarkt_team) {
        modus = 1;
        int n = 0;
        const int* pool = Editor_Screen_Poolliste(&n);
        for (int i = 0; i < n; ++i)
            if (pool[i] == p) pool_index = i;
    }
}

void Editor_Screen_Attribute_Aufbauen()
{
    bauen();
    tabelle[0].x = 5;
    tabelle[0].y = 10;
    tabelle[0].wert1 = -1;
    // Everything but the window is hidden first, so the rows a field player used vanish for a
    // keeper, and an invalid player shows neither rows nor arrows. The close button stays hidden;
    // only its place is set below.
    for (int i = 1; i < 1 + EDITOR_ATTRIBUT_ZEILEN + 3; ++i) tabelle[i].status |= ICON_VERSTECKT;
    tabelle[0].status &= ~ICON_VERSTECKT;
    if (!spieler_gueltig(spieler)) return;
    const bool tw = torwart(spieler);
    const int n = zeilen_anzahl(spieler);
    for (int r = 1; r <= n; ++r) {
        Screen_Icon& z = zeile(r);
        z.event_handler = Editor_Attribut_Klick;
        // Rows 23 and n end a column and row 24 starts the second one, so they take other
        // pictures. The pictures are set on each layout because row 13 ends a keeper's column but
        // lies in the middle of a field player's.
        if (r == 23 || r == n) {
            z.bild = 28304;
            z.bild_an = 28305;
            z.status = ICON_TOGGLE | ICON_TRANSPARENT;
        } else if (r == 24) {
            z.bild = 28298;
            z.bild_an = 28299;
            z.status = ICON_TOGGLE | ICON_TRANSPARENT;
        } else {
            z.bild = 28303;
            z.bild_an = 28301;
            z.status = ICON_TOGGLE;
        }
        z.x = static_cast<int16_t>(r <= 23 ? 5 : 252);
        // Rows 1 to 23 stand at x 5 from y 52 (30 + 22) to 536; row 24 starts again at y 52 in the
        // column at x 252, and row 47 ends at 558.
        z.y = static_cast<int16_t>(30 + 22 * (r <= 23 ? r : r - 23));
        // A keeper's row 1 is attribute 40 and row 13 is 52; a field player's row 1 is 0 and row
        // 47 is 46. Attributes 40 to 46 therefore appear for both kinds.
        const int a = tw ? r + 39 : r - 1;
        z.wert1 = a;
        z.wert2 = Attribute_Ist_Gesperrt(spieler, a) ? 2 : Attribute_Hat_Attribut(spieler, a) ? 1 : 0;
    }
    const int x = tabelle[0].x, y = tabelle[0].y;
    knopf(0).x = static_cast<int16_t>(x + 225);
    knopf(0).y = static_cast<int16_t>(y + 10);
    for (int k = 1; k <= 2; ++k) {
        knopf(k).status &= ~ICON_VERSTECKT;
        knopf(k).x = static_cast<int16_t>(x + 165 + 20 * k);
        knopf(k).y = static_cast<int16_t>(y + 5);
    }
}

void Editor_Screen_Attribute_Schliessen()
{
    if (gebaut && Menue_Screen_Icon_Ist_Vorhanden(FENSTER)) Menue_Screen_Icon_Liste_Loeschen(tabelle);
}

// Adds to fehlend without clearing it, so a fresh count starts through
// Editor_Screen_Fehlende_Voraussetzungen. It goes on below a prerequisite that is held, because
// one further down may still be missing. Only an attribute naming itself is skipped; the table
// must hold no longer circle, or the recursion would not end.
void Editor_Screen_Voraussetzungen_Zaehlen(int p, int a)
{
    int v[3] = {-1, -1, -1};
    Attribute_Get_Voraussetzungen(a, v);
    for (int vor : v) {
        if (vor < 0 || vor >= SPIELER_ATTRIBUT_ANZAHL || vor == a) continue;
        if (!Attribute_Hat_Attribut(p, vor)) ++fehlend;
        Editor_Screen_Voraussetzungen_Zaehlen(p, vor);
    }
}

void Editor_Screen_Voraussetzungen_Geben(int p, int a)
{
    int v[3] = {-1, -1, -1};
    Attribute_Get_Voraussetzungen(a, v);
    for (int vor : v) {
        if (vor < 0 || vor >= SPIELER_ATTRIBUT_ANZAHL || vor == a) continue;
        // The prerequisite's own prerequisites come first, so that they are in place when the
        // prerequisite itself is given.
        Editor_Screen_Voraussetzungen_Geben(p, vor);
        if (!Attribute_Hat_Attribut(p, vor)) Attribut_Spieler_Setze_Wert_Editor(p, vor, 0);
    }
}

int Editor_Screen_Fehlende_Voraussetzungen(int p, int a)
{
    fehlend = 0;
    Editor_Screen_Voraussetzungen_Zaehlen(p, a);
    return fehlend;
}

void Editor_Screen_Voraussetzungen_Pruefen(int p)
{
    if (!spieler_gueltig(p) || torwart(p)) return;
    // Only what the player has or is learning goes; a lock stays a lock.
    for (int a = 0; a <= 39; ++a)
        if (Spieler_Wert(a, p, 0, READ) > 0 && !Attribute_Voraussetzungen_Erfuellt(p, a, 0))
            Attribut_Spieler_Setze_Wert_Editor(p, a, 3);
}

// Cycles 0, 1, 2 and back to 0, but returns the state that was reached: an attribute that is
// refused or whose prerequisites do not fit goes from 0 straight to 2. The setter's codes are not
// the states: 0 gives, 2 locks and 3 clears. An invalid player or attribute gives -1 and changes
// nothing.
int Editor_Screen_Attribut_Weiter(int p, int a)
{
    if (!spieler_gueltig(p) || a < 0 || a >= SPIELER_ATTRIBUT_ANZAHL) return -1;
    const int s = Attribute_Ist_Gesperrt(p, a) ? 2 : Attribute_Hat_Attribut(p, a) ? 1 : 0;
    int neu = s == 2 ? 0 : s + 1;
    if (neu == 1) {
        if (!Attribut_Spieler_Setze_Wert_Editor(p, a, 0)) {
            Attribut_Spieler_Setze_Wert_Editor(p, a, 2);
            neu = 2;
        } else if (a < 40 || a > 46) {
            // The attribute is given before this count, so gehaltene is asked with it in place.
            // With 16 held and 2 missing the sum is 18 and the prerequisites are given; with 17
            // held it is 19 and the attribute is locked instead.
            const int n = Editor_Screen_Fehlende_Voraussetzungen(p, a);
            if (gehaltene(p) + n <= MAX_ATTRIBUTE) {
                Editor_Screen_Voraussetzungen_Geben(p, a);
            } else {
                Attribut_Spieler_Setze_Wert_Editor(p, a, 2);
                neu = 2;
            }
        }
    } else if (neu == 2) {
        Attribut_Spieler_Setze_Wert_Editor(p, a, 2);
        // Locking takes the attribute away, so others that needed it may have to go as well.
        Editor_Screen_Voraussetzungen_Pruefen(p);
    } else {
        Attribut_Spieler_Setze_Wert_Editor(p, a, 3);
        Editor_Screen_Voraussetzungen_Pruefen(p);
    }
    Msg_Debug("Editor: Spieler %d Attribut %d Zustand %d", p, a, neu);
    return neu;
}

void Editor_Attribut_Klick(Screen_Icon* icon, int event)
{
    if (!icon) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        Editor_Screen_Attribute_Schliessen();
        return;
    }
    if (event & MENUE_EVENT_MAUS_REIN) knopf_zustand(icon, 1);
    if (event & MENUE_EVENT_MAUS_RAUS) knopf_zustand(icon, 0);
    if (!(event & MENUE_EVENT_KLICK)) return;
    icon->wert2 = Editor_Screen_Attribut_Weiter(spieler, icon->wert1);
    // The whole table is read again, since one click can also give prerequisites or clear
    // attributes in other rows.
    Editor_Screen_Attribute_Aufbauen();
}

void Editor_Attribut_Blaettern(Screen_Icon* icon, int event)
{
    if (!icon) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        Editor_Screen_Attribute_Schliessen();
        return;
    }
    const uint32_t jetzt = Os_Millis();
    if (schritt_je && jetzt - schritt_zeit < SCHRITT_MS) return;
    schritt_je = true;
    schritt_zeit = jetzt;
    const bool vor = icon->nummer == VOR;
    if (modus == 0) {
        // Stops at slots 0 and 19 instead of wrapping. When nobody stands in the slot reached, the
        // shown player stays and the next step goes on from that slot.
        if (vor && slot_zaehler < 19) ++slot_zaehler;
        if (!vor && slot_zaehler > 0) --slot_zaehler;
        int liste[MAX_SPIELER_PRO_TEAM];
        const int n = team >= 0 && team < Team_Globale.anzahl_teams ? Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0) : 0;
        for (int i = 0; i < n; ++i)
            if (Spieler_Wert(SP_AUFSTELLUNGSPLATZ, liste[i], 0, READ) == slot_zaehler) spieler = liste[i];
    } else {
        int n = 0;
        const int* pool = Editor_Screen_Poolliste(&n);
        // The list is fetched anew for each step, so the index is tested against its present
        // length before it is used.
        if (vor && pool_index < n - 1) ++pool_index;
        if (!vor && pool_index > 0) --pool_index;
        if (pool_index >= 0 && pool_index < n) spieler = pool[pool_index];
    }
    Editor_Screen_Attribute_Aufbauen();
}

void Editor_Attribut_Zeichnen(Screen_Icon* icon, int, int, int)
{
    if (!icon || !spieler_gueltig(spieler)) return;
    const int x = icon->x, y = icon->y;
    if (icon->nummer == FENSTER) {
        char name[64];
        Util_Text_Einpassen(Font_Name_Ohne_Codes(Spieler_String(SP_NACHNAME, spieler, nullptr, READ)), name,
                      sizeof name, 9, 85);
        Spielerzeile_Text(9, x + 86, y + 14, "^c%05d%s", WEISS, name);
        Spielerzeile_Bild(Spielerzeile_Typ_Bild(spieler, TYPBILD_POPUP), x + 3, y + 3);
        Spielerzeile_Text(9, x + 20, y + 14, "^c%05d%s", Spielerzeile_Typ_Farbe(spieler), Spielerzeile_Typ_Kurzname(spieler));
        int neg[3];
        // The heading adds two kinds that are asked for separately; the second is limited to the
        // three places of neg.
        const int n = gehaltene(spieler) + Attribute_Get_Attribute(spieler, neg, 3, 2);
        Spielerzeile_Text(9, x + 20, y + 33, "^c%05d%s %d", WEISS, Editor_Screen_Text(T_ATTRIBUTE), n);
        return;
    }
    const int a = icon->wert1;
    if (a < 0 || a >= SPIELER_ATTRIBUT_ANZAHL) return;
    Spielerzeile_Bild(ATTRIBUTBILD_KLEIN + a, x + 22, y + 3);
    if (icon->wert2 == 1) Spielerzeile_Bild(28307, x + 5, y + 3);
    if (icon->wert2 == 2) {
        Spielerzeile_Bild(28309, x + 5, y + 3);
        Spielerzeile_Bild_Durchscheinend(28310, x, y, 40);
    }
    Spielerzeile_Text(6, x + 50, y + 13, "^c%05d%s", WEISS, Font_Name_Ohne_Codes(Attribut_Definition[a].name));
}

int Editor_Attribute_Spieler() { return spieler; }
int Editor_Attribute_Zeilen()
{
    int n = 0;
    for (int r = 1; r <= EDITOR_ATTRIBUT_ZEILEN; ++r) n += !(zeile(r).status & ICON_VERSTECKT);
    return n;
}
int Editor_Attribute_Zeile_Attribut(int r) { return r >= 1 && r <= EDITOR_ATTRIBUT_ZEILEN ? zeile(r).wert1 : -1; }
int Editor_Attribute_Zeile_Zustand(int r) { return r >= 1 && r <= EDITOR_ATTRIBUT_ZEILEN ? zeile(r).wert2 : -1; }

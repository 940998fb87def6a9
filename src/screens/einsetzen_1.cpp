#include "screens/einsetzen_1.h"

#include "club/autoaufstellung.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "gfx/font_printf.h"
#include "menu/leerscreen.h"
#include "platform/sortmisch.h"
#include "platform/w32_win.h"
#include "screens/attribut_popup.h"
#include "screens/spieler_info.h"
#include "screens/spielerzeile.h"

// Until the screen is built it shows its title over the work area and the club's squad
// in line-up order: a right click on a row opens the player card, a left click on the
// attribute pictures the attribute pop-up.
namespace {

constexpr int ERSTE_ZEILE = 2403;
constexpr int ZEILEN = 20;
constexpr int WEISS = 65535;

Leerscreen screen_2401 = {2401, 1, {}, {}, false};
Screen_Icon zeilen[ZEILEN + 1];
bool gebaut = false;

void bauen()
{
    if (gebaut) return;
    gebaut = true;
    for (int k = 0; k < ZEILEN; ++k) {
        Screen_Icon& i = zeilen[k];
        i = Screen_Icon{};
        i.nummer = static_cast<int16_t>(ERSTE_ZEILE + k);
        i.flags = ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK;
        i.status = ICON_TRANSPARENT;
        i.x = 204;
        // The eleven, the bench and the reserves in three blocks.
        i.y = static_cast<int16_t>(k < 11 ? 136 + 17 * k : k < 17 ? 344 + 17 * (k - 11) : 467 + 17 * (k - 17));
        i.breite = 578;
        i.hoehe = 17;
        i.prioritaet = 4;
        i.event_handler = E1_Screen_Zeile_Ereignis;
        i.draw_handler = E1_Screen_Zeile_Zeichnen;
        i.tooltip_callback = E1_Screen_Tooltip;
    }
    zeilen[ZEILEN] = Screen_Icon{};
    zeilen[ZEILEN].nummer = -1;
}

void fuellen(int team)
{
    int liste[MAX_SPIELER_PRO_TEAM], schluessel[MAX_SPIELER_PRO_TEAM];
    int anzahl = 0;
    const int32_t* kader = Team_Spielerliste(team, &anzahl);
    int n = 0;
    for (int i = 0; kader && i < anzahl && n < MAX_SPIELER_PRO_TEAM; ++i)
        if (kader[i] >= 0 && kader[i] < Spieler_Anzahl) {
            liste[n] = kader[i];
            schluessel[n++] = Spieler_Wert(SP_AUFSTELLUNGSPLATZ, kader[i], 0, READ);
        }
    SortMisch_Sortiere(liste, schluessel, n, 0);
    for (int k = 0; k < ZEILEN; ++k) {
        zeilen[k].wert1 = k < n ? liste[k] : -1;
        zeilen[k].wert2 = team;
        if (k < n)
            zeilen[k].status &= ~ICON_VERSTECKT;
        else
            zeilen[k].status |= ICON_VERSTECKT;
    }
}

} // namespace

void E1_Screen_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(2401)) return;
    Leerscreen_Oeffnen(screen_2401);
    const int team = Team_Globale.aktives_team;
    if (team < 0 || team >= Team_Globale.anzahl_teams) return;
    bauen();
    fuellen(team);
    Menue_Screen_Icon_Liste_Hinzufuegen(zeilen);
}

void E1_Screen_Markierungen_Loeschen()
{
    const int team = Team_Globale.aktives_team;
    if (team < 0) return;
    for (int k = 0; k < ZEILEN; ++k) Manager_Icon_Button_An_Aus(team, ERSTE_ZEILE + k, 0);
}

void E1_Screen_Zeile_Ereignis(Screen_Icon* i, int event)
{
    if (!i || i->wert1 < 0) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        // With the pop-up open the click only closes it.
        if (!Attribut_Popup_Schliessen()) Spieler_Info_Screen_Oeffnen(i->wert1, i->wert2, i->wert2 != Team_Globale.aktives_team);
        return;
    }
    if ((event & MENUE_EVENT_KLICK) && App_Mouse_X() >= 549 && App_Mouse_X() <= 630)
        Attribut_Popup_Oeffnen(i->wert1, App_Mouse_X(), App_Mouse_Y(), i->wert2);
}

void E1_Screen_Zeile_Zeichnen(Screen_Icon* i, int x, int y, int)
{
    if (!i || i->wert1 < 0 || i->wert1 >= Spieler_Anzahl) return;
    const int p = i->wert1;
    Spielerzeile_Text(15, x - 2, y + 12, "^c%05d^fb0006^tz0014%d^fe", WEISS, Spieler_Wert(SP_RUECKENNUMMER, p, 0, READ));
    Spielerzeile_Text(9, x, y + 12, "^c%05d^tz0045%s", Spielerzeile_Typ_Farbe(p), Spielerzeile_Typ_Kurzname(p));
    Spielerzeile_Text(9, x, y + 12, "^c%05d^tl0070%s", WEISS,
                      Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, p, nullptr, READ)));
    Spielerzeile_Text(9, x, y + 12, "^c%05d^fb0010^tr0330%d^fe", WEISS, Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ));
    Spielerzeile_Sterne(p, x + 197, y + 1, 0, false);
    Spielerzeile_Aktive_Attribute(p, x + 349, y + 1, 28, false);
}

const char* E1_Screen_Tooltip(Screen_Icon* i)
{
    if (!i || i->wert1 < 0) return nullptr;
    return Spielerzeile_Tooltip(i->wert1, i->wert2, 116, SPIELERZEILE_TIP_LERNEN);
}

// Until the screen is built its squad rows are filled when it opens and read their
// players' values as they draw; a refresh has nothing more to do.
void E1_Screen_Aktualisieren() {}

// Until the line-up screen is built: the club's automatic line-up mark (bit 7 of its
// formation byte) is set and its line-up built at once.
void E1_Screen_Team_Automatisch_Aufstellen(int team)
{
    if (team < 0 || team >= Team_Globale.anzahl_teams) return;
    Team_Wert(TEAM_AKTIVE_FORMATION, team, (Team_Wert(TEAM_AKTIVE_FORMATION, team, 0, READ) & 0xff) | 0x80, WRITE);
    Autoaufstellung_Bauen(team);
}

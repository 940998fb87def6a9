/*
 * Shows the clubs of a network game as a scrollable list over the current menu screen, each with
 * its manager, role and status. Opening builds the icons once, brings the shared club table up to
 * date, collects the rows that hold a club and hands the icons to the menu. From then on the menu
 * drives it through handlers: scrolling moves the first shown entry, and each row looks up its own
 * texts when it is drawn. Whether the list is open is not stored here but read from the presence
 * of the cover icon.
 */
#include "net/spielerliste.h"
#include "net/spielerliste_test.h"

#include "club/team.h"
#include "club/teamdaten.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "menu/menu.h"
#include "menu/menue_icon.h"
#include "menu/menue_input.h"
#include "menu/menue_scroll.h"
#include "menu/menue_zeichnen.h"
#include "net/net.h"
#include "platform/msg.h"
#include "platform/sound.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int WEISS = 0xFFFF;
constexpr int GELB = 0xCE07;
constexpr int ZEILE_X = 20;
constexpr int ZEILE_Y = 200;
constexpr int ZEILE_ABSTAND = 30;
constexpr int ZEILE_BREITE = 690;
constexpr int ZEILE_HOEHE = 20;
constexpr int ROLL_OBEN = 200;
// The knob's lowest y: bar top 200 plus bar height 350 less the knob's own 8 gives 542. Change it
// together with the sizes in bauen.
constexpr int ROLL_UNTEN = 542;

Screen_Icon decke, zeilen[SPIELERLISTE_ZEILEN], raus, balken, knopf;
Scrollbar_Typ rollen;
std::vector<int> eintraege; // table indices of the listed clubs
// Index in eintraege of the club in the top row; a row shows the entry at erster plus its own
// number.
int erster = 0;

void klick(Screen_Icon* icon, int event);
void zeichnen_zeile(Screen_Icon* icon, int x, int y, int);
void zeichnen_raus(Screen_Icon* icon, int x, int y, int);
void gerollt(Screen_Icon*, int schritt, uint32_t);

Screen_Icon neu(int nummer, int bild, int x, int y, int w, int h, int prio)
{
    Screen_Icon i;
    i.nummer = static_cast<int16_t>(nummer);
    i.bild = bild;
    i.flags = ICON_FLAG_STANDARD | ICON_FLAG_MODAL;
    i.status = ICON_TRANSPARENT;
    i.x = static_cast<int16_t>(x);
    i.y = static_cast<int16_t>(y);
    i.breite = static_cast<int16_t>(w);
    i.hoehe = static_cast<int16_t>(h);
    i.prioritaet = static_cast<int8_t>(prio);
    return i;
}

// Runs its body once. The menu and the scrollbar are given references to these icons, so they live
// at file level and are reused at every opening.
void bauen()
{
    static bool gebaut = false;
    if (gebaut) return;
    gebaut = true;
    decke = neu(SPIELERLISTE_DECKE, 12036, 0, 0, 800, 600, 22);
    decke.event_handler = klick;
    for (int k = 0; k < SPIELERLISTE_ZEILEN; ++k) {
        zeilen[k] = neu(SPIELERLISTE_ZEILE_0 + k, -1, ZEILE_X, ZEILE_Y + ZEILE_ABSTAND * k, ZEILE_BREITE, ZEILE_HOEHE, 23);
        zeilen[k].flags |= ICON_FLAG_OHNE_KLICKTON;
        zeilen[k].draw_handler = zeichnen_zeile;
    }
    raus = neu(SPIELERLISTE_RAUS, -1, ZEILE_X, ZEILE_Y + ZEILE_ABSTAND * SPIELERLISTE_ZEILEN, ZEILE_BREITE, ZEILE_HOEHE, 23);
    raus.event_handler = klick;
    raus.draw_handler = zeichnen_raus;
    balken = neu(SPIELERLISTE_BALKEN, 12039, 740, ROLL_OBEN, 9, 350, 23);
    knopf = neu(SPIELERLISTE_KNOPF, 12128, 740, ROLL_OBEN, 8, 8, 24);
    Menue_Scrollbar_Verbinden(balken, knopf, rollen, gerollt, 740, ROLL_OBEN, ROLL_UNTEN);
}

// Without a network mode the table is taken as it stands. The row count the server reports is not
// used, because the scan below decides by content: row 7 is listed only if its team reads 7.
void tabelle_holen()
{
    if (Netzwerk_Ist_Server()) {
        int zeilen_anzahl = 0;
        Team_Internet_Server_Send_Startteams(Mitspieler_Tabelle, &zeilen_anzahl);
    } else if (Netzwerk_Ist_Client()) {
        Team_Internet_Client_Get_Startteams();
    }
    // A club's entry stands in the row of its team number; the rows past the clubs are empty.
    eintraege.clear();
    for (int n = 0; n < MITSPIELER_ZEILEN; ++n)
        if (Mitspieler_Tabelle[n].team == n) eintraege.push_back(n);
}

void klick(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    if (icon->nummer == SPIELERLISTE_RAUS || icon->nummer == SPIELERLISTE_DECKE) Spielstart_Spielerliste_Schliessen();
}

// A negative or unchanged step is ignored. The rest is capped so that the last page stays full:
// with three entries more than rows, erster ends at 3 at most.
void gerollt(Screen_Icon*, int schritt, uint32_t)
{
    if (schritt < 0 || schritt == erster) return;
    erster = std::min(schritt, std::max(0, static_cast<int>(eintraege.size()) - SPIELERLISTE_ZEILEN));
    Sound_Effekt_Allein_Laut(13, 0, 100);
    Gfx_Textcache_Leeren();
}

void zeichnen_zeile(Screen_Icon* icon, int x, int y, int)
{
    Spielerliste_Texte t;
    if (!Spielstart_Spielerliste_Texte(icon->nummer - SPIELERLISTE_ZEILE_0, &t)) return;
    if (Menue_Get_Maus_Icon() == icon) Spielerzeile_Bild(12037, x, y, false);
    Spielerzeile_Text(9, x + 10, y + 15, "^c%05d%s", WEISS, t.verein);
    Spielerzeile_Text(9, x + 300, y + 15, "^c%05d%s", WEISS, t.rolle);
    if (*t.online) Spielerzeile_Text(9, x + 450, y + 15, "^c%05d%s", WEISS, t.online);
    // The colour code takes five digits, enough for any 16-bit colour: GELB becomes ^c52743.
    if (*t.bereit) Spielerzeile_Text(9, x + 550, y + 15, "^c%05d%s", GELB, t.bereit);
}

void zeichnen_raus(Screen_Icon* icon, int x, int y, int)
{
    Spielerzeile_Bild(Menue_Get_Maus_Icon() == icon ? 12037 : 12038, x, y, false);
    Spielerzeile_Text(9, x + 20, y + 15, "^c%05dRAUS!", WEISS);
}

} // namespace

void Spielstart_Spielerliste_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(SPIELERLISTE_DECKE)) return;
    bauen();
    tabelle_holen();
    erster = 0;
    // Must follow bauen, which sets up the knob on the first opening; later it undoes the position
    // left by earlier scrolling.
    knopf.y = ROLL_OBEN;
    rollen.schritte = static_cast<int16_t>(std::max(0, static_cast<int>(eintraege.size()) - SPIELERLISTE_ZEILEN));
    Gfx_Textcache_Leeren();
    Menue_Screen_Icon_Hinzufuegen(&decke);
    for (Screen_Icon& z : zeilen) Menue_Screen_Icon_Hinzufuegen(&z);
    Menue_Screen_Icon_Hinzufuegen(&raus);
    if (rollen.schritte > 0) {
        Menue_Screen_Icon_Hinzufuegen(&balken);
        Menue_Screen_Icon_Hinzufuegen(&knopf);
    }
    Msg_Debug("Spielerliste: %d Vereine, Netzwerk %d", static_cast<int>(eintraege.size()),
              static_cast<int>(Netzwerk_Modus_Lesen()));
}

void Spielstart_Spielerliste_Schliessen()
{
    if (!Menue_Screen_Icon_Ist_Vorhanden(SPIELERLISTE_DECKE)) return;
    // Relies on the list's icon numbers lying between the bar's and the cover's. The check is
    // needed because bar and knob are missing when everything fits.
    for (int n = SPIELERLISTE_BALKEN; n <= SPIELERLISTE_DECKE; ++n)
        if (Menue_Screen_Icon_Ist_Vorhanden(n)) Menue_Screen_Icon_Loeschen(n, nullptr);
    Gfx_Textcache_Leeren();
    Msg_Debug("Spielerliste: geschlossen");
}

int Spielstart_Spielerliste_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(SPIELERLISTE_DECKE) ? 1 : 0; }
// Counts the entries collected at the last opening, also after the list was closed.
int Spielstart_Spielerliste_Anzahl() { return static_cast<int>(eintraege.size()); }

// Gives the table index, or -1 for a row off the list or without a club. With erster at 3, row 2
// reads entry 5.
int Spielstart_Spielerliste_Eintrag(int zeile)
{
    const int i = erster + zeile;
    if (zeile < 0 || zeile >= SPIELERLISTE_ZEILEN || i < 0 || i >= static_cast<int>(eintraege.size())) return -1;
    return eintraege[static_cast<size_t>(i)];
}

bool Spielstart_Spielerliste_Texte(int zeile, Spielerliste_Texte* texte)
{
    const int n = Spielstart_Spielerliste_Eintrag(zeile);
    if (n < 0 || !texte) return false;
    const Mitspieler_Zeile& z = Mitspieler_Tabelle[n];
    // The precision stops the copy at the field's width, so a name that fills its field without a
    // closing zero is not read past its end.
    char name[sizeof z.name + 1] = {}, manager[sizeof z.manager + 1] = {};
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof z.name), z.name);
    std::snprintf(manager, sizeof manager, "%.*s", static_cast<int>(sizeof z.manager), z.manager);
    std::snprintf(texte->verein, sizeof texte->verein, "%s (%s)", name, manager);
    texte->rolle = (z.flags & MITSPIELER_FLAG_SERVER) ? "SERVER" : "CLIENT";
    // A status that is not set becomes an empty string, never null: the drawing code tests its
    // first character.
    texte->online = (z.flags & TEAM_FLAG_NETZ_AKTIV) ? "ONLINE!" : "";
    texte->bereit = (z.flags & TEAM_FLAG_BEREIT) ? "...ist bereit..." : "";
    return true;
}

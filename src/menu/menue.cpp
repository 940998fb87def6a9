#include "menu/menue.h"
#include "menu/menue_test.h"

#include "club/club.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/wappen.h"
#include "match/match.h"
#include "matchview/matchview.h"
#include "menu/meldung.h"
#include "menu/menue_bildcache.h"
#include "menu/menue_icon.h"
#include "menu/menue_input.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "platform/app.h"
#include "platform/bink.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "season/season.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <utility>

namespace {

constexpr int FARBE_WEISS = 65535;
constexpr int FARBE_GEWAEHLT = 52743;
constexpr int FARBE_GELD_FAELLT = 60688;
constexpr int FARBE_GELD_STEIGT = 42897;
constexpr int ANZ_MENUES = MENUE_ANZAHL;
constexpr int EINTRAG_Y0 = 39;
constexpr int EINTRAG_ABSTAND = 22;

// ---- the main-menu bar -------------------------------------------------------------

// The screen table and the turn's end, as the game registered them; an empty cell does nothing.
Menue_Oben oben;
Menue_Screen_Fn (&screen_tabelle)[ANZ_MENUES][MENUE_EINTRAEGE] = oben.screens;

// A screen of the game menu the match bar opens too (load 0, save 1).
void spiel_menue_oeffnen(int eintrag)
{
    if (Menue_Screen_Fn f = screen_tabelle[3][eintrag]) f();
}

// The "*N" texts of the drop-downs: title, then the entries ("" for none).
const char* const menue_texte[ANZ_MENUES][1 + MENUE_EINTRAEGE] = {
    {"*0", "*1", "*2", "*3", "*4", "*5", "*6"},
    {"*7", "*8", "*9", "*10", "*11", "", "*29"},
    {"*12", "*13", "*14", "*15", "*16", nullptr, nullptr},
    {"*17", "*18", "*19", "*20", "*21", nullptr, nullptr},
};

// The rows of a drop-down: its entries that have a text, in order. A cell without a
// screen and without a text gets no row of its own, so no empty row shows.
int zeilen(int m)
{
    int n = 0;
    for (int k = 1; k <= MENUE_EINTRAEGE && menue_texte[m][k]; ++k) n += *menue_texte[m][k] ? 1 : 0;
    return n;
}

int eintrag_in_zeile(int m, int zeile)
{
    for (int k = 1; k <= MENUE_EINTRAEGE && menue_texte[m][k]; ++k)
        if (*menue_texte[m][k] && zeile-- == 0) return k - 1;
    return -1;
}

Icon_Text_Eintrag menue_items[ANZ_MENUES][1 + MENUE_EINTRAEGE];
char weiter_label[64];
char weiter_geloggt[64];
int weiter_geloggt_tag = -1;
Icon_Text_Eintrag weiter_item;

Screen_Icon hauptmenue[8];
Screen_Icon status_icons[5];
Screen_Icon spielleiste[12];

void wiederholung_zeichnen(Screen_Icon* s, int, int, int)
{
    // Inactive while nothing of the shown match is recorded yet (and in network play,
    // where the match cannot wait for a replay).
    if (!s) return;
    if (Netzwerk_Ist_Netzspiel() || !Spielfeld_Wiederholung_Moeglich(nullptr))
        s->status |= ICON_DEAKTIVIERT;
    else
        s->status &= ~ICON_DEAKTIVIERT;
}

Screen_Icon icon(int nummer, int bild, uint32_t flags, uint32_t status, int x, int y, int prio)
{
    return Menue_Icon_Neu(nummer, bild, flags, status, x, y, prio);
}

void tabellen_bauen()
{
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    const int xs[ANZ_MENUES] = {274, 374, 474, 574};
    for (int m = 0; m < ANZ_MENUES; ++m) {
        Icon_Text_Eintrag* vorher = nullptr;
        for (int k = 0; k <= MENUE_EINTRAEGE; ++k) {
            if (!menue_texte[m][k]) break;
            Icon_Text_Eintrag& e = menue_items[m][k];
            e = Icon_Text_Eintrag{};
            e.font = 10;
            e.flags = ICON_TEXT_ZENTRIERT_X;
            e.text = menue_texte[m][k];
            if (k > 0 && !*menue_texte[m][k]) continue;
            e.y = static_cast<int16_t>(k == 0 ? 14 : EINTRAG_Y0 + EINTRAG_ABSTAND * Menue_Hauptmenue_Zeile(MENUE_ICON_ERSTES_MENUE + m, k - 1));
            if (vorher) vorher->naechster = &e;
            vorher = &e;
        }
        // The button's picture has as many rows as the menu: six, five or four.
        const int rows = zeilen(m);
        Screen_Icon& b = hauptmenue[m];
        b = icon(MENUE_ICON_ERSTES_MENUE + m, rows >= 6 ? 4005 : rows == 5 ? 4009 : 4004, 0x8243, 0x1820, xs[m], MENUE_LEISTE_Y, 10);
        b.event_handler = Menue_Hauptmenue_Ereignis;
        b.draw_handler = Menue_Hauptmenue_Zeichnen;
        b.extra = &menue_items[m][0];
    }
    weiter_item = Icon_Text_Eintrag{};
    weiter_item.font = 10;
    weiter_item.flags = ICON_TEXT_ZENTRIERT_X | ICON_TEXT_ZENTRIERT_Y;
    weiter_item.text = weiter_label;
    Screen_Icon& w = hauptmenue[4];
    w = icon(MENUE_ICON_STATUSZEILE, 4013, 0x8043, ICON_TOGGLE | ICON_GEDRUECKT_BILD, 707, 566, 2);
    w.bild_gedrueckt = 4008;
    w.extra = &weiter_item;
    w.event_handler = Menue_Weiter_Klick;
    w.draw_handler = Menue_Statuszeile_Zeichnen;
    hauptmenue[5] = icon(MENUE_ICON_LEISTE, 4003, 0x41, 0, 268, 592, 11);
    hauptmenue[6] = Screen_Icon{};
    hauptmenue[6].nummer = -1;

    status_icons[0] = icon(MENUE_ICON_ANKUENDIGUNG, 12134, 0x41, ICON_TRANSPARENT, 0, 0, 1);
    status_icons[0].event_handler = Menue_Ankuendigung_Klick;
    status_icons[1] = icon(MENUE_ICON_KOPFZEILE, -1, 0x41, ICON_TRANSPARENT, 0, 0, 1);
    status_icons[1].breite = status_icons[1].hoehe = 1;
    status_icons[1].draw_handler = Menue_Kopfzeile_Zeichnen;
    status_icons[2] = icon(710, 4001, 0x41, ICON_TRANSPARENT, 643, 4, 1);
    status_icons[3] = icon(711, -1, 0x41, ICON_TRANSPARENT, 0, 0, 1);
    status_icons[3].breite = status_icons[3].hoehe = 1;
    status_icons[3].draw_handler = Menue_Geld_Zeichnen;
    status_icons[4] = Screen_Icon{};
    status_icons[4].nummer = -1;

    const int leiste_x[9] = {111, 169, 224, 282, 342, 435, 501, 573, 639};
    for (int i = 0; i < 9; ++i) {
        Screen_Icon& s = spielleiste[i];
        s = icon(SPIELLEISTE_WIEDERHOLUNG + i, 12010 + i, 0x1, ICON_TOGGLE, leiste_x[i], 565, 12);
        s.bild_an = 12001 + i;
        s.bild_gedrueckt = 12010 + i;
        s.event_handler = Menue_Spielleiste_Klick;
    }
    spielleiste[0].draw_handler = wiederholung_zeichnen;
    spielleiste[9] = icon(SPIELLEISTE_VORSPULEN, 12019, 0x200000 | 0x200 | 0x1, 0, 752, 565, 12);
    spielleiste[9].event_handler = Menue_Spielleiste_Klick;
    spielleiste[10] = icon(726, 12000, 0x1 | ICON_FLAG_KEINE_EINGABE, 0, 0, 565, 11);
    spielleiste[11] = Screen_Icon{};
    spielleiste[11].nummer = -1;
}

// ---- shell state ---------------------------------------------------------------------

Bink_Slot* hintergrund_video = nullptr;
int video_bild = -1;
int video_an = 0;
int spiel_angehalten = 0;
int letzter_eintrag = -1;
// The drop-down that slid up under a pointer resting on its tab: the pointer is on the
// tab, not on the entry that came to lie under it, until it moves once the list stands
// at its top (where it rested then is kept here). A hand that goes on from there, up to
// the last entry or anywhere, means the entry it finds.
int tab_unter_zeiger = -1;
int tab_zeiger_x = -1, tab_zeiger_y = -1;
int letzte_staerke[2] = {-1, -1};

int aktiv() { return Team_Globale.aktives_team; }

const char* eintrag(int section, int n)
{
    const char* t = (n >= 0 && n < SCREEN_TEXTE_ENTRIES) ? Screen_Texte[section][n] : nullptr;
    if (!t) {
        Msg_Debug("Menue: Text %d von %s fehlt", n, Text_cfg_Section_Name(section));
        return "";
    }
    return t;
}


void wahl_lesen(int team, int* menue, int* eintrag_nr)
{
    int wahl[2] = {0, 0};
    if (team >= 0 && Team_Hat_Manager(team)) Team_Zeiger(MANAGER_LETZTES_MENUE, team, wahl, COPY_OUT);
    *menue = (wahl[0] >= 0 && wahl[0] < ANZ_MENUES) ? wahl[0] : 0;
    *eintrag_nr = (wahl[1] >= 0 && wahl[1] < MENUE_EINTRAEGE) ? wahl[1] : 0;
}

// The choice the bar marks: the load, save or options screen when one of them is
// shown (they are not stored as the manager's choice), else the stored one.
void gezeigte_wahl(int* menue, int* eintrag_nr)
{
    for (int e = 0; e < 3; ++e)
        if (oben.spiel_tafeln[e] >= 0 && Menue_Screen_Icon_Ist_Vorhanden(oben.spiel_tafeln[e])) {
            *menue = 3;
            *eintrag_nr = e;
            return;
        }
    wahl_lesen(aktiv(), menue, eintrag_nr);
}

void wahl_schreiben(int team, int menue, int eintrag_nr)
{
    int wahl[2] = {menue, eintrag_nr};
    if (team >= 0 && Team_Hat_Manager(team)) Team_Zeiger(MANAGER_LETZTES_MENUE, team, wahl, WRITE);
}

int button_an(int nummer)
{
    return aktiv() >= 0 ? Manager_Icon_Button_Lesen(aktiv(), nummer) : 0;
}
void button_setzen(int nummer, int wert)
{
    if (aktiv() >= 0) Manager_Icon_Button_An_Aus(aktiv(), nummer, wert);
}

void hooks_der_menues_entfernen()
{
    for (Screen_Icon& b : std::span(hauptmenue, ANZ_MENUES))
        if (Menue_Hook_Vorhanden(Menue_Hauptmenue_Ereignis, &b)) Menue_Hook_Setzen(Menue_Hauptmenue_Ereignis, &b, 1, 0);
}

// On a client the screens show what the server holds.
void client_daten_holen()
{
    if (!Netzwerk_Ist_Client()) return;
    Spieler_Internet_Client_Refresh();
    Team_Internet_Client_Refresh();
}

void shell_hinzufuegen()
{
    Menue_Screen_Icon_Liste_Hinzufuegen(hauptmenue);
    Menue_Screen_Icon_Liste_Hinzufuegen(status_icons);
}

void wahl_oeffnen()
{
    int m = 0, e = 0;
    wahl_lesen(aktiv(), &m, &e);
    Menue_Screen_Funktion_Aufrufen(screen_tabelle[m][e]);
}

} // namespace

// ---- tables ------------------------------------------------------------------------

int Menue_Hauptmenue_Hoch_Y(int button)
{
    // The list's bottom edge on the screen's: 26 for the tab, 22 a row, 6 below.
    if (button < MENUE_ICON_ERSTES_MENUE || button > MENUE_ICON_LETZTES_MENUE) return 480;
    return 600 - (26 + EINTRAG_ABSTAND * zeilen(button - MENUE_ICON_ERSTES_MENUE) + 6);
}

int Menue_Hauptmenue_Zeile(int button, int eintrag)
{
    if (button < MENUE_ICON_ERSTES_MENUE || button > MENUE_ICON_LETZTES_MENUE) return -1;
    const int m = button - MENUE_ICON_ERSTES_MENUE;
    for (int z = 0; z < zeilen(m); ++z)
        if (eintrag_in_zeile(m, z) == eintrag) return z;
    return -1;
}

int Menue_Zug_Beendet() { return Menue_Registry.zug_beendet; }

void Menue_Oben_Setzen(const Menue_Oben& o) { oben = o; }

// ---- turns -------------------------------------------------------------------------

void Menue_Aktiven_Manager_Setzen(int team)
{
    Team_Globale.aktives_team = team;
    int wichtigkeit = 0, slot = 0, wettbewerb = -1;
    Team_Globale.gegner = Spieltag_Get_Gegner(team, nullptr, &wichtigkeit, &slot, &wettbewerb);
    // Which side the club stands on (the header, the finances): as the match has it, the
    // home club on the left, also where the competition gives no home advantage.
    Team_Globale.seite = Team_Globale.gegner < 0 ? 0 : Spieltag_Team_Auswaerts(team);
    Team_Globale.wichtigkeit = wichtigkeit;
    Team_Globale.wettbewerb = wettbewerb;
    // A manager's turn begins with his money as it is. The display's count shows what
    // changes while he looks at it; what changed since his last turn (the matches, a
    // loaded game, a new game counting up from nothing) would otherwise count on the
    // turn's first frame, which the match announcement keeps as its picture of the screen.
    Bank_Kontostand_Anzeige_Angleichen(team);
    Gfx_Textcache_Leeren();
}

bool Menue_Leiste_Zug_Starten(int team)
{
    tabellen_bauen();
    for (Hook_Procedure& h : Menue_Hooks) h = Hook_Procedure{};
    // With their timed callbacks gone the drop-downs could no longer slide: every turn
    // begins with the four menus closed.
    for (int k = 0; k < ANZ_MENUES; ++k) hauptmenue[k].y = MENUE_LEISTE_Y;
    if (team == Team_Globale.transfermarkt_team) return false;
    Msg_Debug("Zug: Team %d", team);
    // Resolved from the "*N" references each time, so that texts read anew are taken
    // and no item keeps a pointer into texts that were freed.
    for (int m = 0; m < ANZ_MENUES; ++m)
        for (int k = 0; k <= MENUE_EINTRAEGE && menue_texte[m][k]; ++k)
            menue_items[m][k].text = Gfx_Text_Referenz(menue_texte[m][k], Screen_Texte[TEXT_MENUE_SCREEN]);
    return true;
}

void Menue_Leiste_Zug_Oeffnen()
{
    for (int k = 0; k < ANZ_MENUES; ++k) button_setzen(hauptmenue[k].nummer, 0);
    if (!Menue_Registry.zug_beendet) {
        client_daten_holen();
        Menue_Screen_Bereich_Loeschen(5, 0, 0, 800, 600);
        Menue_Hintergrund_Setzen(4000);
        shell_hinzufuegen();
        wahl_oeffnen();
    }
}

void Menue_Manager_Screen_Oeffnen()
{
    tabellen_bauen();
    client_daten_holen();
    Menue_Hintergrund_Setzen(4000);
    Menue_Screen_Bereich_Loeschen(5, 0, 0, 800, 600);
    shell_hinzufuegen();
    wahl_oeffnen();
}

void Menue_Screen_Funktion_Aufrufen(Menue_Screen_Fn funktion)
{
    Sound_Effekte_Stop();
    Menue_Registry.zug_beendet = 0;
    if (funktion) funktion();
}

void Menue_Zugende_Aufraeumen()
{
    for (int n = SPIELLEISTE_WIEDERHOLUNG; n <= SPIELLEISTE_VORSPULEN; ++n) button_setzen(n, 0);
    Menue_Screen_Bereich_Loeschen(5, -9999, -9999, 9999, 9999);
    Menue_Bitmaps_Befreien(1);
}

void Menue_Leiste_Zug_Beenden()
{
    weiter_geloggt[0] = 0;
    Menue_Zugende_Aufraeumen();
    Sound_Effekte_Stop();
    Menue_Hintergrund_Video_Stoppen();
    Menue_Screen_Bereich_Loeschen(5, -9999, -9999, 9999, 9999);
    Menue_Registry.zug_beendet = 1;
}

namespace {
// The question when the eleven is short (OPTIONEN_SCREEN).
constexpr int WEITER_FRAGE = 32;

void zug_beenden()
{
    if (oben.zug_beenden) oben.zug_beenden();
}
void zug_trotzdem_beenden(int*, int*) { zug_beenden(); }
void nichts(int*, int*) {}
}

void Menue_Weiter_Klick(Screen_Icon*, int)
{
    if (Aufstellung_Elf_Steht(aktiv())) {
        zug_beenden();
        return;
    }
    int werte[2] = {0, 0};
    Menue_Meldung_Anzeigen(2, aktiv(), eintrag(TEXT_OPTIONEN_SCREEN, WEITER_FRAGE),
                           eintrag(TEXT_WERBUNG_SCREEN, TEXT_WERBUNG_JA), eintrag(TEXT_WERBUNG_SCREEN, TEXT_WERBUNG_NEIN),
                           zug_trotzdem_beenden, nichts, 1, werte, 1, werte + 1);
}

void Menue_Statuszeile_Umschalten(int an)
{
    tabellen_bauen();
    if (an)
        hauptmenue[4].status |= ICON_DEAKTIVIERT;
    else
        hauptmenue[4].status &= ~ICON_DEAKTIVIERT;
}

void Menue_Client_Daten_Aktualisieren() { client_daten_holen(); }

// ---- main menu -----------------------------------------------------------------------

int Menue_Hauptmenue_Eintrag(Screen_Icon* button, int hoch_y)
{
    const int y = App_Mouse_Y();
    if (button && button->nummer == tab_unter_zeiger) {
        if (tab_zeiger_x < 0 || (App_Mouse_X() == tab_zeiger_x && y == tab_zeiger_y)) return -1;
        tab_unter_zeiger = -1;
    }
    if (y < hoch_y + 23) return -1;
    const int zeile = (y - hoch_y - 23) / EINTRAG_ABSTAND;
    if (!button || button->nummer < MENUE_ICON_ERSTES_MENUE || button->nummer > MENUE_ICON_LETZTES_MENUE) return zeile;
    // Below the last row: no entry (past the table, so nothing happens).
    const int e = eintrag_in_zeile(button->nummer - MENUE_ICON_ERSTES_MENUE, zeile);
    return e < 0 ? MENUE_EINTRAEGE : e;
}

void Menue_Hauptmenue_Ereignis(Screen_Icon* button, int event)
{
    if (!button || button->nummer < MENUE_ICON_ERSTES_MENUE || button->nummer > MENUE_ICON_LETZTES_MENUE) return;
    const int m = button->nummer - MENUE_ICON_ERSTES_MENUE;
    const int hoch = Menue_Hauptmenue_Hoch_Y(button->nummer);
    if (event & MENUE_EVENT_KLICK) {
        int e;
        if (event & MENUE_EVENT_ZWILLING)
            e = Menue_Screen_Icon_Ist_Vorhanden(2401) ? 1 : Menue_Screen_Icon_Ist_Vorhanden(2438) ? 0 : -1;
        else if (button->y != hoch)
            e = -1;  // still sliding: no entry stands where it is drawn yet
        else
            e = Menue_Hauptmenue_Eintrag(button, hoch);
        // On the tab, past the last row, or a cell without a screen: nothing happens.
        if (e < 0 || e >= MENUE_EINTRAEGE || !screen_tabelle[m][e]) return;
        // For scripted runs: which entry a click took.
        Msg_Debug("Menue: Knopf %d Eintrag %d", button->nummer, e);
        if (button->nummer == MENUE_ICON_SPIEL_MENUE && e == 2) {
            screen_tabelle[m][e]();
            return;
        }
        if (button->nummer == MENUE_ICON_SPIEL_MENUE && e == 3) {
            Menue_Beenden_Fragen();
            return;
        }
        hooks_der_menues_entfernen();
        for (int k = 0; k < ANZ_MENUES; ++k) hauptmenue[k].y = MENUE_LEISTE_Y;
        if (!(button->nummer == MENUE_ICON_SPIEL_MENUE && e <= 1)) wahl_schreiben(aktiv(), m, e);
        Menue_Screen_Funktion_Aufrufen(screen_tabelle[m][e]);
        return;
    }
    if (event == MENUE_EVENT_HOOK_NICHT_FAELLIG) return;
    if (event == MENUE_EVENT_HOOK_FAELLIG) {
        const bool gleiten = News_Optionen(OPTION_MENUE_GLEITEN, 0, 0) != 0;
        if (!button_an(button->nummer)) {
            button->y = static_cast<int16_t>(gleiten ? button->y + 24 : MENUE_LEISTE_Y);
            if (button->y > 570) {
                button->y = MENUE_LEISTE_Y;
                Menue_Hook_Setzen(Menue_Hauptmenue_Ereignis, button, 1, 0);
            }
        } else {
            button->y = static_cast<int16_t>(gleiten ? button->y - 20 : hoch);
            if (button->y <= hoch) {
                button->y = static_cast<int16_t>(hoch);
                Menue_Hook_Setzen(Menue_Hauptmenue_Ereignis, button, 1, 0);
                if (button->nummer == tab_unter_zeiger) {
                    tab_zeiger_x = App_Mouse_X();
                    tab_zeiger_y = App_Mouse_Y();
                }
            }
        }
        return;
    }
    // Entered, left, right click: the drop-down follows the pointer. Entering opens it and
    // leaving closes it whatever the state said before: a state flipped on every event
    // would stay inverted after one missed or doubled event, and the list would then
    // sink under a pointer that rests on it. A right click flips it.
    int an;
    if (event & MENUE_EVENT_MAUS_RAUS)
        an = 0;
    else if (event == MENUE_EVENT_MAUS_REIN)
        an = 1;
    else
        an = !button_an(button->nummer);
    button_setzen(button->nummer, an);
    tab_unter_zeiger = an && App_Mouse_Y() >= MENUE_LEISTE_Y ? button->nummer : -1;
    tab_zeiger_x = tab_zeiger_y = -1;
    hooks_der_menues_entfernen();
    for (int k = 0; k < ANZ_MENUES; ++k)
        if (&hauptmenue[k] != button) hauptmenue[k].y = MENUE_LEISTE_Y;
    Menue_Hook_Setzen(Menue_Hauptmenue_Ereignis, button, 0, MENUE_SLIDE_MS);
}

void Menue_Hauptmenue_Zeichnen(Screen_Icon* button, int x, int y, int)
{
    if (!button || button->nummer < MENUE_ICON_ERSTES_MENUE || button->nummer > MENUE_ICON_LETZTES_MENUE) return;
    const int m = button->nummer - MENUE_ICON_ERSTES_MENUE;
    int wahl_m = 0, wahl_e = 0;
    gezeigte_wahl(&wahl_m, &wahl_e);
    for (int k = 0; k <= MENUE_EINTRAEGE; ++k) {
        Icon_Text_Eintrag& e = menue_items[m][k];
        if (!menue_texte[m][k]) break;
        int farbe = FARBE_WEISS;
        if (k == 0 && wahl_m == m) farbe = FARBE_GEWAEHLT;
        if (k > 0 && wahl_m == m && wahl_e == k - 1) farbe = FARBE_GEWAEHLT;
        e.farbe_an = e.farbe_aus = farbe;
    }
    const int hoch = Menue_Hauptmenue_Hoch_Y(button->nummer);
    if (button->y != hoch) return;
    const int k = Menue_Hauptmenue_Eintrag(button, hoch);
    if (k < 0 || k >= MENUE_EINTRAEGE || !screen_tabelle[m][k]) return;
    const int zeile = Menue_Hauptmenue_Zeile(button->nummer, k);
    const bool letzte = zeile == zeilen(m) - 1;
    Rastport* markierung = Menue_Get_Slave_Rastport(letzte ? 4007 : 4006, nullptr);
    if (markierung && Screen_Rastport)
        Blit_Draw(markierung, 0, 0, markierung->width, markierung->height, Screen_Rastport, x + 2,
                  y + 26 + EINTRAG_ABSTAND * zeile, Blit_Preset[1]);
    if (!Menue_Ist_Modal() && k != letzter_eintrag) {
        letzter_eintrag = k;
        Sound_Effekt_Allein_Laut(8, 0, 100);
    }
}

// ---- status and header -------------------------------------------------------------

void Menue_Statuszeile_Zeichnen(Screen_Icon* button, int, int, int)
{
    if (!button) return;
    if (button->status & ICON_DEAKTIVIERT) {
        // "3.7.2026" shows as "3.7.26".
        std::snprintf(weiter_label, sizeof weiter_label, "%s", Kalender_Datum_Text_Kurz(-1, 0));
        const size_t n = std::strlen(weiter_label);
        if (n >= 4) std::memmove(weiter_label + n - 4, weiter_label + n - 2, 3);
    } else {
        const char* t = eintrag(TEXT_MENUE_SCREEN, aktiv() >= 0 && Spieltag_Spielt_Heute(aktiv()) ? 28 : 22);
        std::snprintf(weiter_label, sizeof weiter_label, "%s", t);
    }
    // What the button offers goes to the log when it changes, and once more in every
    // turn and on every new day (a network client's day can change under a turn that stays
    // open), so that a scripted run can tell when its turn may be ended.
    const int tag = Kalender_Get_Tag();
    if (std::strcmp(weiter_geloggt, weiter_label) != 0 || tag != weiter_geloggt_tag) {
        std::snprintf(weiter_geloggt, sizeof weiter_geloggt, "%s", weiter_label);
        weiter_geloggt_tag = tag;
        Msg_Debug("Zugknopf: %s", weiter_label);
    }
}

void Menue_Kopfzeile_Zeichnen(Screen_Icon*, int, int, int)
{
    Rastport* ziel = Screen_Rastport;
    if (!ziel || aktiv() < 0) return;
    int links = aktiv(), rechts = Team_Globale.gegner;
    if (rechts >= 0 && Team_Globale.seite == 1) std::swap(links, rechts);
    FONT* gross = Util_Get_Font(14);
    FONT* mittel = Util_Get_Font(11);
    FONT* klein = Util_Get_Font(9);
    const char* tab[2] = {"^tz0182", "^tz0458"};
    const int teams[2] = {links, rechts};
    const int wappen_x[2] = {279, 558};
    for (int seite = 0; seite < 2; ++seite) {
        const int t = teams[seite];
        char format[32];
        if (t < 0) {
            std::snprintf(format, sizeof format, "^c%%05d%s%%s", tab[seite]);
            Gfx_Text_Schatten_Printf(ziel, gross, format, 0, 25, FARBE_WEISS, eintrag(TEXT_MENUE_SCREEN, 24));
            continue;
        }
        // The name stands between the boxes beside it (the office and the crest on the
        // left, the two crests on the right). A long one moves from the middle just as far
        // as it must to stay clear of them; one wider than the whole gap takes the bold
        // letters a size smaller, and only one too wide even then is shortened.
        static constexpr int FREI[2][2] = {{71, 271}, {353, 550}};
        static constexpr int MITTE[2] = {182, 458};
        const char* voll = Font_Name_Ohne_Codes(Team_String(TEAM_NAME_ZEIGER, t, nullptr, READ));
        const int frei = FREI[seite][1] - FREI[seite][0];
        const bool kleiner = Font_Text_Breite(gross, voll) > frei;
        char name[64];
        const int breite = Util_Text_Einpassen(voll, name, sizeof name, kleiner ? 12 : 14, frei);
        const int mitte = std::clamp(MITTE[seite], FREI[seite][0] + (breite + 1) / 2, FREI[seite][1] - (breite + 1) / 2);
        std::snprintf(format, sizeof format, "^c%%05d^tz%04d%%s", mitte);
        Gfx_Text_Schatten_Printf(ziel, Util_Get_Font(kleiner ? 12 : 14), format, 0, kleiner ? 26 : 25,
                                 FARBE_WEISS, name);
        const int staerke = Team_Get_Staerke(t, 16);
        if (staerke != letzte_staerke[seite]) {
            Gfx_Textcache_Leeren();
            letzte_staerke[seite] = staerke;
        }
        std::snprintf(format, sizeof format, "^c%%05d%s%%s: %%s", tab[seite]);
        Gfx_Text_Schatten_Printf(ziel, mittel, format, 0, 45, FARBE_WEISS, eintrag(TEXT_MENUE_SCREEN, 23),
                                 Team_Halbsterne_Text(staerke));
        std::snprintf(format, sizeof format, "^c%%05d%s%%s: %%d", tab[seite]);
        Gfx_Text_Schatten_Printf(ziel, klein, format, 0, 56, FARBE_WEISS, eintrag(TEXT_EINSETZEN_1_SCREEN, 8),
                                 Team_Get_Attribut_Anzahl(t, 16));
        Wappen_Zeichnen(t, ziel, wappen_x[seite], 5, 0, 0, nullptr);
    }
}

void Menue_Geld_Zeichnen(Screen_Icon*, int, int, int)
{
    Rastport* ziel = Screen_Rastport;
    if (!ziel || aktiv() < 0) return;
    // A dialog covers the shell with a picture of it taken when it opens, and that picture
    // stays while the manager decides: the money in it is the account as it is, not a
    // step of the display's count toward it (nor a count left from an earlier turn).
    if (Menue_Ist_Modal()) Bank_Kontostand_Anzeige_Angleichen(aktiv());
    const int a = Bank_Get_Kontostand(aktiv(), 0, -1);
    const int b = Bank_Get_Kontostand_Anzeige(aktiv(), 0, -1);
    const char* text = Bank_Geld_Zu_Text(static_cast<float>(b), aktiv(), -1);
    FONT* font = Util_Get_Font(11);
    if (a == b)
        Gfx_Text_Schatten_Printf(ziel, font, "^c%05d%s%s", 50, 588, FARBE_WEISS, text ? text : "", "");
    else
        Gfx_Text_Schatten_Printf(ziel, font, "#^c%05d%s%s", 50, 588, a < b ? FARBE_GELD_FAELLT : FARBE_GELD_STEIGT,
                                 text ? text : "", "");
}

void Menue_Ankuendigung_Klick(Screen_Icon*, int)
{
    Spielankuendigung_Vor_Menue_Zuruecksetzen();
    Spielankuendigung_Starten(0, 5000, 1);
}

// ---- background video --------------------------------------------------------------

void Menue_Hintergrund_Video(int an, int pausiert)
{
    if (an == -1 || an == 255)
        an = video_an;
    else
        video_an = an;
    if (!an) {
        if (hintergrund_video) Menue_Video_Spaeter_Befreien(hintergrund_video);
        hintergrund_video = nullptr;
        video_bild = -1;
        return;
    }
    int gegner_wettbewerb = Team_Globale.wettbewerb;
    const int p = Wettbewerb_Get_Grafik_Nummer(gegner_wettbewerb, nullptr);
    if (hintergrund_video && video_bild == p) {
        Bnk_PlayV(hintergrund_video, pausiert);
        return;
    }
    if (hintergrund_video) Bink_ReleaseVideo(hintergrund_video);
    hintergrund_video = nullptr;
    video_bild = -1;
    // Without a competition picture there is no video of its own to show.
    if (p < 0) return;
    hintergrund_video =
        Bnk_InitV(Bink_Eintrag(59 + p), "animationen.res", 0, 0, 0, 0, BINK_CONTAINER, "TestVideo", 0);
    if (hintergrund_video) {
        video_bild = p;
        Bnk_PlayV(hintergrund_video, pausiert);
    }
}

void Menue_Hintergrund_Video_Stoppen()
{
    hintergrund_video = nullptr;
    video_bild = -1;
    Bink_ReleaseAll();
}

// ---- match bar -----------------------------------------------------------------------

void Menue_Spiel_Anhalten(int halten)
{
    spiel_angehalten = halten ? 1 : 0;
    if (halten)
        Spielfeld_Set_Pause(1);
    else
        Spielfeld_Set_Pause(button_an(SPIELLEISTE_PAUSE) ? 1 : 0);
}

void Menue_Spielleiste_Oeffnen()
{
    tabellen_bauen();
    if (Menue_Screen_Icon_Ist_Vorhanden(SPIELLEISTE_WIEDERHOLUNG) || spiel_angehalten) return;
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 800, 600);
    Menue_Screen_Icon_Liste_Hinzufuegen(spielleiste);
    Menue_Hintergrund_Setzen(-1);
    Menue_Spiel_Anhalten(0);
    const auto schalten = [](int nummer, bool aus) {
        Screen_Icon& s = spielleiste[nummer - SPIELLEISTE_WIEDERHOLUNG];
        if (aus)
            s.status |= ICON_DEAKTIVIERT;
        else
            s.status &= ~ICON_DEAKTIVIERT;
    };
    schalten(SPIELLEISTE_WIEDERHOLUNG, Netzwerk_Ist_Netzspiel());
    schalten(SPIELLEISTE_PAUSE, Netzwerk_Ist_Netzspiel());
    schalten(SPIELLEISTE_LADEN, Netzwerk_Ist_Client());
    schalten(SPIELLEISTE_SPEICHERN, Netzwerk_Ist_Client());
    if (!button_an(SPIELLEISTE_WIEDERHOLUNG) || !Spielfeld_Wiederholung_Start(nullptr)) {
        button_setzen(SPIELLEISTE_WIEDERHOLUNG, 0);
        Spielfeld_Wiederholung_Stopp(nullptr);
    }
    Spielfeld_Set_Pause(button_an(SPIELLEISTE_PAUSE) ? 1 : 0);
    Spielfeld_Set_Fast(button_an(SPIELLEISTE_SCHNELL) ? 1 : 0);
    if (button_an(SPIELLEISTE_LIVE_TABELLE)) Spielankuendigung_Livefenster_Oeffnen(0);
    if (button_an(SPIELLEISTE_LIVE_ERGEBNISSE)) Spielankuendigung_Livefenster_Oeffnen(1);
    if (button_an(SPIELLEISTE_AUSWECHSELN)) Einsetzen_Im_Spiel_Oeffnen();
    if (button_an(SPIELLEISTE_TAKTIK)) Taktik_Im_Spiel_Oeffnen();
}

void Menue_Spielleiste_Klick(Screen_Icon* s, int event)
{
    if (!s) return;
    Msg_Debug("KLICK!");
    int neu = 0;
    switch (s->nummer) {
    case SPIELLEISTE_WIEDERHOLUNG:
        // The button stays off when there is nothing to replay.
        neu = (!button_an(SPIELLEISTE_WIEDERHOLUNG) && Spielfeld_Wiederholung_Start(nullptr)) ? 1 : 0;
        if (!neu) Spielfeld_Wiederholung_Stopp(nullptr);
        break;
    case SPIELLEISTE_PAUSE:
        neu = !Spielfeld_Get_Pause();
        Spielfeld_Set_Pause(neu);
        break;
    case SPIELLEISTE_SCHNELL:
        neu = !Spielfeld_Get_Fast();
        Spielfeld_Set_Fast(neu);
        if (neu) Spielfeld_Set_Pause(0);
        button_setzen(SPIELLEISTE_PAUSE, 0);
        break;
    case SPIELLEISTE_LIVE_TABELLE:
    case SPIELLEISTE_LIVE_ERGEBNISSE: {
        const int ergebnisse = s->nummer == SPIELLEISTE_LIVE_ERGEBNISSE;
        if (button_an(s->nummer)) {
            Spielankuendigung_Livefenster_Schliessen(ergebnisse);
            neu = 0;
        } else {
            neu = Spielankuendigung_Livefenster_Oeffnen(ergebnisse) ? 1 : 0;
        }
        break;
    }
    case SPIELLEISTE_AUSWECHSELN:
        neu = !button_an(SPIELLEISTE_AUSWECHSELN);
        if (!neu)
            Einsetzen_Im_Spiel_Schliessen();
        else
            Einsetzen_Im_Spiel_Oeffnen();
        break;
    case SPIELLEISTE_TAKTIK:
        neu = !button_an(SPIELLEISTE_TAKTIK);
        if (!neu)
            Taktik_Im_Spiel_Schliessen();
        else
            Taktik_Im_Spiel_Oeffnen();
        break;
    case SPIELLEISTE_LADEN:
    case SPIELLEISTE_SPEICHERN:
        neu = 0;
        Menue_Spiel_Anhalten(1);
        spiel_menue_oeffnen(s->nummer == SPIELLEISTE_LADEN ? 0 : 1);
        break;
    case SPIELLEISTE_VORSPULEN:
        if ((!Kalender_Ist_Autopilot() && App_Mouse_Buttons() != 1) || event == MENUE_EVENT_MAUS_RAUS)
            Kalender_Set_Spiel_Fast(0);
        else
            Kalender_Set_Spiel_Fast(1);
        return;
    default:
        return;
    }
    button_setzen(s->nummer, neu);
}

void Menue_Spiel_Auswechseln_Oeffnen()
{
    Menue_Spiel_Anhalten(1);
    if (!button_an(SPIELLEISTE_PAUSE)) button_setzen(SPIELLEISTE_PAUSE, 1);
    if (!button_an(SPIELLEISTE_AUSWECHSELN)) {
        button_setzen(SPIELLEISTE_AUSWECHSELN, 1);
        Einsetzen_Im_Spiel_Oeffnen();
    }
}

void Menue_Auswechsel_Team_Waehlen(int, int team) { Einsetzen_Im_Spiel_Team_Waehlen(team); }

// ---- quit ----------------------------------------------------------------------------

void Menue_Beenden_Ja(int*, int*) { W32_Win_Quit_Status = 1; }
void Menue_Beenden_Nein(int*, int*) {}

void Menue_Beenden_Fragen()
{
    Menue_Meldung_Anzeigen(2, aktiv(), eintrag(TEXT_REST_QUILLE, 162), eintrag(TEXT_REST_QUILLE, 163),
                           eintrag(TEXT_REST_QUILLE, 164), Menue_Beenden_Ja, Menue_Beenden_Nein, 0, nullptr, 0,
                           nullptr);
}

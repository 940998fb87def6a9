/*
 * Builds the options panel, lets it scroll and turns a click on a row into a change of that
 * option. Opening builds the icons the first time, refreshes their texts and takes the first shown
 * row from the stored scroll knob position. Drawing and clicking both add that offset to a row
 * index computed from the pointer, so they have to use the same row grid. Values are read and
 * written through News_Optionen, except the network row, which changes the network mode and opens
 * or closes the listening connection.
 */
#include "screens/optionen.h"
#include "screens/optionen_test.h"

#include "club/spieler.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "game/game.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/menue_scroll.h"
#include "menu/texte.h"
#include "net/net.h"
#include "net/sockettools.h"
#include "net/spielerliste.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "screens/buero.h"
#include "screens/spielerzeile.h"
#include "season/kalender.h"
#include "season/optionen.h"
#include "season/season.h"

#include <algorithm>
#include <cstring>

// Rows are shown in this order. Headings and blank rows carry option -1; the drawing and the click
// handler test the kind first, so -1 does not reach News_Optionen. A new row also changes
// OPTIONEN_SCREEN_ZEILEN and with it the number of scroll steps.
const Optionen_Zeile Optionen_Screen_Zeilen[OPTIONEN_SCREEN_ZEILEN] = {
    {20, -1, 0},
    {4, OPTION_ZUGZEIT, 2},
    {15, OPTION_AUTOSAVE, 2},
    {16, OPTION_MENUE_GLEITEN, 2},
    {24, OPTION_NETZWERK, 2},
    {-1, -1, 1},
    {21, -1, 0},
    {17, OPTION_HILFE, 2},
    {19, OPTION_MUSIK, 2},
    {23, OPTION_EFFEKTE, 2},
    {-1, -1, 1},
    {22, -1, 0},
    {5, OPTION_ANKUENDIGUNG_MENUE, 2},
    {6, OPTION_ANKUENDIGUNG_SPIEL, 2},
    {7, OPTION_AUSWECHSELN_OEFFNEN, 2},
    {8, OPTION_ERGEBNISSE, 2},
    {9, OPTION_TABELLE, 2},
    {11, OPTION_ANKUENDIGUNG_NACH_SPIEL, 2},
};

namespace {

constexpr int WEISS = 0xFFFF;
constexpr int GRAU = 0x8474;
constexpr int GELB = 0xDF1B;
constexpr int SCROLL_KNOPF = 1763;
constexpr int SCROLL_BAHN = 1762;
constexpr int SCROLL_OBEN = 186;
constexpr int SCROLL_UNTEN = 368;
// One step per possible first row: 18 rows with 10 shown give 18 - 10 + 1 = 9, so the offset runs
// from 0 to 8 and offset 8 ends on row 17.
constexpr int SCHRITTE = 9;

enum {
    T_SCHLIESSEN = 0,
    T_HILFE = 1,
    T_TITEL = 3,
    T_NETZ_ZU_WENIGE = 25,
    T_NETZ_OFFEN = 26,
    T_NETZ_ZU = 27,
    T_MITSPIELER = 12,
    T_MITSPIELER_HILFE = 29,
    T_ZUGZEIT = 4,
    T_ZUGZEIT_EINE_MINUTE = 18  // the turn timer's row for a single minute
};

Screen_Icon tafel[7];
Icon_Text_Eintrag label, mitspieler_label;
Scrollbar_Typ balken;
bool gebaut = false;
int versatz = 0;

const char* text(int n)
{
    return Screen_Text(TEXT_OPTIONEN_SCREEN, n);
}

int wert(int option) { return News_Optionen(option, 0, 0); }
void speichern(int option, int w) { News_Optionen(option, 1, w); }
int manager() { return News_Optionen(OPTION_MANAGER_ANZAHL, 0, 0); }

// Fills the static icon array once per program run; texts are left out because
// Optionen_Screen_Oeffnen sets them at each opening. The labels are static too, since the icons
// stay tied to them and later openings change just their text field.
void bauen()
{
    if (gebaut) return;
    gebaut = true;
    tafel[0] = Buero_Decke(1766);
    tafel[1] = Menue_Icon_Neu(OPTIONEN_SCREEN_TAFEL, 16179, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, 0, 32, 83, 17);
    tafel[1].event_handler = Optionen_Screen_Klick;
    tafel[1].draw_handler = Optionen_Screen_Zeichnen;
    tafel[2] = Menue_Icon_Neu(OPTIONEN_SCREEN_SCHLIESSEN, 16181, ICON_FLAG_STANDARD | ICON_FLAG_MODAL | ICON_FLAG_TEXTE,
                              ICON_GEDRUECKT_BILD, 684, 461, 19);
    tafel[2].bild_gedrueckt = 16182;
    tafel[2].event_handler = Optionen_Screen_Schliessen;
    Buero_Knopf_Label(tafel[2], label);
    tafel[3] = Menue_Icon_Neu(SCROLL_BAHN, 16180, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, 0, 748, 181, 18);
    tafel[4] = Menue_Icon_Neu(SCROLL_KNOPF, 16152, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, 0, 751, SCROLL_OBEN, 19);
    Menue_Scrollbar_Verbinden(tafel[3], tafel[4], balken, Optionen_Screen_Scrollen, 751, SCROLL_OBEN, SCROLL_UNTEN,
                              SCHRITTE);
    // In network play: the list of the human players and who of them is online.
    tafel[5] = Menue_Icon_Neu(OPTIONEN_SCREEN_MITSPIELER, 16181, ICON_FLAG_STANDARD | ICON_FLAG_MODAL | ICON_FLAG_TEXTE,
                              ICON_GEDRUECKT_BILD, 534, 461, 19);
    tafel[5].bild_gedrueckt = 16182;
    tafel[5].event_handler = Optionen_Screen_Mitspieler;
    Buero_Knopf_Label(tafel[5], mitspieler_label);
    // The list is handed to the menu without a length, so this empty entry closes it.
    tafel[6] = Screen_Icon{};
}

// The players' list button shows in network play only.
void mitspieler_knopf(Screen_Icon* knopf)
{
    if (!knopf) return;
    if (Netzwerk_Ist_Netzspiel())
        knopf->status &= ~ICON_VERSTECKT;
    else
        knopf->status |= ICON_VERSTECKT;
}

// Needs at least two managers. Switching off closes the listening connection, marks the users
// inactive and stops the running day before the mode falls back to single computer play. Switching
// on goes the other way round: mode first, then the connection, then the flags of the clubs.
void netz_umschalten()
{
    if (manager() < 2) return;
    if (wert(OPTION_NETZWERK)) {
        if (Netzwerk_Ist_Server() && Verbindung_Listen) {
            // The returned value replaces the global, so the check above sees no open connection
            // the next time.
            Verbindung_Listen = Verbindung_Schliessen(Verbindung_Listen);
            Team_Alle_User_Inaktiv();
            Kalender_Stop_Tageslauf();
            Msg_To_Manager(0, Team_Globale.aktives_team, "%s", text(T_NETZ_ZU));
        }
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        return;
    }
    // A client plays through another computer's server: this one serves nothing.
    if (Netzwerk_Ist_Client()) return;
    // A server: its listening connection, or single-computer play again when it cannot open.
    // The option is the mode, so it reads on only while the connection is really open.
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    // The mode is tested again after opening, because success needs both an open connection and a
    // mode that is still server. Otherwise the mode goes back before the message is shown.
    if (!Internet_Verbindung_Oeffnen() || !Netzwerk_Ist_Server()) {
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Util_Message("%s", Internet_Server_Fehler_Text());
        return;
    }
    const int eigen = Team_Globale.aktives_team;
    Internet_Sitzung.server_team = eigen;
    Internet_Sitzung.aktuelles_team = eigen;
    Msg_To_Manager(0, eigen, "%s", text(T_NETZ_OFFEN));
    // Clubs of the other managers are marked as network users; the host's own club and clubs
    // without a manager are left out.
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t)
        if (t != eigen && Team_Hat_Manager(t)) Team_Wert(TEAM_FLAGS, t, TEAM_FLAG_NETZ_USER, OR_FLAG);
}

} // namespace

void Optionen_Screen_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(OPTIONEN_SCREEN_TAFEL)) return;
    bauen();
    const int eigen = Team_Globale.aktives_team;
    // A stored position of 0 means this manager has none yet, as the track starts at 186; the knob
    // then begins at the top.
    if (eigen >= 0 && Manager_Icon_Button_Lesen(eigen, SCROLL_KNOPF) == 0)
        Manager_Icon_Button_An_Aus(eigen, SCROLL_KNOPF, SCROLL_OBEN);
    balken.schritte = SCHRITTE;
    label.text = text(T_SCHLIESSEN);
    tafel[2].hilfe_text = text(T_HILFE);
    mitspieler_label.text = text(T_MITSPIELER);
    tafel[5].hilfe_text = text(T_MITSPIELER_HILFE);
    mitspieler_knopf(&tafel[5]);
    Gfx_Textcache_Leeren();
    Menue_Screen_Icon_Liste_Hinzufuegen(tafel);
    Menue_Scrollbuttonpos_Zuweisen(&tafel[4]);
    Menue_Scrollbar_Sichtbarkeit(&tafel[4]);
    // Read after the knob has been given its stored position, so list and knob agree. The clamp
    // keeps the offset within 0 to 8.
    versatz = std::clamp(Menue_Raster_Balkenpos(&tafel[4]), 0, SCHRITTE - 1);
    Menue_Rechtsklick_Icon_Setzen(OPTIONEN_SCREEN_SCHLIESSEN);
}

void Optionen_Screen_Schliessen(Screen_Icon* icon, int)
{
    if (!icon || icon->nummer != OPTIONEN_SCREEN_SCHLIESSEN) return;
    if (Menue_Screen_Icon_Ist_Vorhanden(OPTIONEN_SCREEN_TAFEL)) Menue_Screen_Icon_Liste_Loeschen(tafel);
}

void Optionen_Screen_Mitspieler(Screen_Icon* icon, int event)
{
    if (!icon || icon->nummer != OPTIONEN_SCREEN_MITSPIELER || !(event & MENUE_EVENT_KLICK)) return;
    if (Netzwerk_Ist_Netzspiel()) Spielstart_Spielerliste_Oeffnen();
}

void Optionen_Screen_Scrollen(Screen_Icon*, int schritt, uint32_t)
{
    versatz = std::clamp(schritt, 0, SCHRITTE - 1);
    Sound_Effekt_Allein_Laut(13, 0, 100);
    Gfx_Textcache_Leeren();
}

int Optionen_Screen_Versatz() { return versatz; }

// The turn timer cycles through whole steps and wraps to 0 past the maximum; a client cannot
// change it, and a value of 0 starts no timer. The help option turns any nonzero value into 0. The
// default case flips the lowest bit, so 0 and 1 swap.
void Optionen_Screen_Umschalten(int option)
{
    switch (option) {
    case OPTION_ZUGZEIT: {
        if (Netzwerk_Ist_Client()) return;
        int w = wert(OPTION_ZUGZEIT) + OPTION_ZUGZEIT_SCHRITT;
        if (w > OPTION_ZUGZEIT_MAX) w = 0;
        speichern(OPTION_ZUGZEIT, w);
        if (w) Kalender_Starte_Zugzeit();
        break;
    }
    case OPTION_NETZWERK:
        netz_umschalten();
        // Looked up by number, since the network change may show or hide the button while the
        // screen is open; a null result is accepted by mitspieler_knopf.
        mitspieler_knopf(Menue_Screen_Icon_Aus_Nummer(OPTIONEN_SCREEN_MITSPIELER));
        break;
    case OPTION_HILFE: speichern(OPTION_HILFE, wert(OPTION_HILFE) == 0 ? 1 : 0); break;
    default: speichern(option, wert(option) ^ 1); break;
    }
    Msg_Debug("Optionen: Option %d Wert %d", option, wert(option));
}

void Optionen_Screen_Klick(Screen_Icon*, int event)
{
    if (!(event & MENUE_EVENT_KLICK)) return;
    const int x = App_Mouse_X(), y = App_Mouse_Y();
    if (x < 30 || x > 651 || y < 184) return;
    // Rows are 27 pixels high, counted from 181: y 207 gives 26 / 27 = 0, y 208 gives row 1, and y
    // 451 gives 10, which the next line rejects.
    const int zeile = (y - 181) / 27;
    if (zeile < 0 || zeile >= OPTIONEN_SCREEN_SICHTBAR) return;
    const int n = versatz + zeile;
    if (n < 0 || n >= OPTIONEN_SCREEN_ZEILEN || Optionen_Screen_Zeilen[n].art != 2) return;
    Optionen_Screen_Umschalten(Optionen_Screen_Zeilen[n].option);
}

const char* Optionen_Screen_Zugzeit_Text(int wert)
{
    // The minutes in place of the text's first word; one minute has a text of its own.
    const int minuten = wert / OPTION_ZUGZEIT_SCHRITT;
    // The pointer starts at the space, so the number joins without a gap of its own: three steps
    // give "3" followed by the text from its first space on. A text without a space leaves the
    // number alone.
    const char* rest = std::strchr(text(minuten == 1 ? T_ZUGZEIT_EINE_MINUTE : T_ZUGZEIT), ' ');
    return Msg_Format("%d%s", minuten, rest ? rest : "");
}

void Optionen_Screen_Zeichnen(Screen_Icon*, int, int, int)
{
    if (!Screen_Rastport) return;
    // The rows change under the pointer and the text field: no text is kept from the
    // frame before.
    Gfx_Textcache_Leeren();
    FONT* f9 = Util_Get_Font(9);
    FONT* f11 = Util_Get_Font(11);
    Gfx_Text_Schatten_Printf(Screen_Rastport, f11, "^c%05d%s", 249, 146, WEISS, text(T_TITEL));
    const int mx = App_Mouse_X(), my = App_Mouse_Y();
    // Uses the same grid as the click handler, so the highlighted row is the one a click would
    // switch. Headings and blank rows get no highlight.
    if (mx >= 30 && mx <= 651 && my >= 184 && my <= 450) {
        const int r = (my - 181) / 27;
        const int n = versatz + r;
        if (r >= 0 && r < OPTIONEN_SCREEN_SICHTBAR && n < OPTIONEN_SCREEN_ZEILEN && Optionen_Screen_Zeilen[n].art == 2)
            Spielerzeile_Bild_Pulsierend(16184, 37, 184 + 27 * r);
    }
    for (int i = 0; i < OPTIONEN_SCREEN_SICHTBAR; ++i) {
        const int n = versatz + i;
        if (n >= OPTIONEN_SCREEN_ZEILEN) break;
        const Optionen_Zeile& z = Optionen_Screen_Zeilen[n];
        const int y = 201 + 27 * i;
        if (z.art == 0) {
            Gfx_Text_Schatten_Printf(Screen_Rastport, f11, "^c%05d^tl0083%s", 0, y, WEISS, text(z.text));
            continue;
        }
        if (z.art != 2) continue;
        const int w = wert(z.option);
        // Any nonzero value gets the mark, so the turn timer shows it at each setting but 0.
        if (w != 0) Spielerzeile_Bild(16183, 43, 187 + 27 * i);
        if (z.option == OPTION_ZUGZEIT) {
            Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tl0123%s", 0, y, Netzwerk_Ist_Client() ? GRAU : GELB,
                                     Optionen_Screen_Zugzeit_Text(w));
        } else if (z.option == OPTION_NETZWERK) {
            if (manager() < 2) {
                Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tl0123%s", 0, y, GRAU, text(T_NETZ_ZU_WENIGE));
            } else {
                const uint8_t* a = Verbindung_Lokale_Adresse;
                // The four address bytes fill the placeholders of the row's text; with fewer than
                // two managers the grey hint above takes its place.
                Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tl0123%s", 0, y, GELB,
                                         Gfx_Text_Drucken(Screen_Texte[TEXT_OPTIONEN_SCREEN], z.text, "dddd", a[0],
                                                          a[1], a[2], a[3]));
            }
        } else {
            Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tl0123%s", 0, y, GELB, text(z.text));
        }
    }
}

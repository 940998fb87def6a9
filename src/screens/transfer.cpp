/*
 * Shows the active club's squad beside the players on the market and turns clicks into sales and
 * exchanges. The market player held in z.ausgewaehlt decides what a click on an own player means:
 * with none chosen it asks about a sale, otherwise it opens the negotiation for an exchange. The
 * icons are built once and refilled with players at each opening and after each completed deal,
 * which also drops the selection. Rows carry their player in wert1, and the event, drawing and
 * tooltip functions work from that. A scout corner leads on to the player search.
 */
#include "screens/transfer.h"
#include "screens/transfer_test.h"

#include "club/aufstellung.h"
#include "club/bank.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/spielervertrag.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamspieler.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "menu/menu.h"
#include "menu/menue_icon.h"
#include "menu/menue_input.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "net/net.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "screens/attribut_popup.h"
#include "screens/buero.h"
#include "screens/spieler_info.h"
#include "screens/spieler_suche.h"
#include "screens/spielerzeile.h"
#include "season/kalender.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr int WEISS = 65535;
constexpr int AN_FARBE = 0xFEAC;
constexpr uint32_t SCOUT_PFEIL_MS = 300;
// Headings are entries 0 to 14 of the screen's text section; Transfer_Screen_Oeffnen uses the loop
// index as the entry number, so ORT must keep the same order.
constexpr int TEXT_ANZAHL = 15;

// Entries of the screen's section beyond the column headings.
enum {
    T_SENDEN = 16,
    T_SCOUT = 17,
    T_SCOUT_NAME = 18,
    T_SCOUT_PREIS = 19,
    T_HINWEIS_MARKT = 20,
    T_VERHANDLUNGEN_NOCH = 21,
    T_HINWEIS_EIGENE = 22,
    T_VERHANDLUNGEN = 23,
    T_GEFUNDEN_VON = 24,
    T_JA = 25,
    T_NEIN = 26,
    T_VERKAUF_FRAGE = 27,  // a format with the proceeds as its one argument
    T_SPIELER = 28,
    T_MARKTWERT = 29,
    T_KEINE_1 = 35,
    T_KEINE_2 = 36,
    T_KEINE_3 = 37,
    T_KEINE_MEHR = 40,
    T_VERHANDLUNG = 42,
};
// EINSETZEN_1_SCREEN: column headings of the tooltip.
constexpr int E1_SPALTEN = 16;
// ZUSATZTEXTE_PAVO help texts.
constexpr int PAVO_KARTE = 1;
constexpr int PAVO_SENDEN = 4;
constexpr int PAVO_START = 5;
constexpr int PAVO_PFEILE = 9;
constexpr int PAVO_PREIS = 18;
// ZUSATZTEXTE_BRANN: the exchange was refused.
constexpr int BRANN_ABGELEHNT = 18;

// White fading to red and back: the hint that waits for the own player's click.
constexpr int PULS[17] = {65535,  65535,  65535,  0xFEFB, 0xE679, 0xE5B6, 0xE4F3, 0xE450, 0xE38D,
                          0xE2EB, 0xE249, 0xE1A6, 0xE104, 0xE0E3, 0xE000, 0xE000, 0xE000};

struct Zustand {
    // The player number of the chosen market player, not his row; -1 means none is chosen.
    int ausgewaehlt = -1;
    int scout = 0;
    int eigene_anzahl = 0;
    // Index into PULS, kept within 0..16. The first three and last three colours are equal, so the
    // fade rests briefly at both ends.
    int puls = 0;
    bool puls_steigt = true;
    uint32_t puls_zeit = 0;
    uint32_t pfeil_zeit = 0;
};
Zustand z;

// Four icons and a blank one that closes the list, because the lists are handed to the menu
// without a count.
Screen_Icon kopf[5];
Screen_Icon eigene[TRANSFER_EIGENE_ZEILEN + 1];
// The two extra places are the scouted player's row, at index TRANSFER_MARKT_ZEILEN, and the blank
// end.
Screen_Icon markt[TRANSFER_MARKT_ZEILEN + 2];
Icon_Text_Eintrag kopf_texte[TEXT_ANZAHL];
Icon_Text_Eintrag senden_text;
bool gebaut = false;

const char* text(int n) { return Screen_Text(TEXT_TRANSFER_SCREEN, n); }

using buero::eigenes;
int markt_team() { return Team_Globale.transfermarkt_team; }
// An invalid player yields 0, so callers can pass -1 without asking first.
int wert(int code, int p) { return Buero_Spieler_Gueltig(p) ? Spieler_Wert(code, p, 0, READ) : 0; }
int team_wert(int code) { return eigenes() >= 0 ? Team_Wert(code, eigenes(), 0, READ) : 0; }
const char* geld(int betrag) { return Bank_Geld_Zu_Text(static_cast<float>(betrag), eigenes(), -1); }
const char* name(int p) { return Buero_Spieler_Gueltig(p) ? Font_Name_Ohne_Codes(Spieler_String(SP_NACHNAME, p, nullptr, READ)) : ""; }

// Recognises a row by its address in the array; the blank end is not counted as a row.
bool ist_eigene(const Screen_Icon* i) { return i && i >= &eigene[0] && i < &eigene[TRANSFER_EIGENE_ZEILEN]; }
// The upper bound is inclusive here because the scouted player's row sits at index
// TRANSFER_MARKT_ZEILEN.
bool ist_markt(const Screen_Icon* i) { return i && i >= &markt[0] && i <= &markt[TRANSFER_MARKT_ZEILEN]; }

// Sets up pictures, places and handlers a single time. Texts and players are not set here but on
// opening, so values kept in the icons, such as the scout in kopf[3].wert1, outlive closing the
// screen.
void bauen()
{
    if (gebaut) return;
    gebaut = true;
    kopf[0] = Menue_Icon_Neu(TRANSFER_HINTERGRUND, 28019, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE, ICON_TRANSPARENT, 3, 86, 2);
    kopf[0].breite = 794;
    kopf[0].hoehe = 478;
    kopf[0].draw_handler = Transfer_Screen_Zeichnen;
    kopf[0].tooltip_callback = Transfer_Screen_Tooltip;
    kopf[0].extra = &kopf_texte[0];
    // The headings: some at fixed places, the others centred on the board's middle.
    static constexpr int ORT[TEXT_ANZAHL][3] = {
        {1, 11, 108},    {1, 35, 108},  {0, -290, 22}, {0, -195, 22},  {0, -125, 22},
        {0, -60, 22},    {1, 405, 108}, {0, 80, 22},   {0, 180, 22},   {0, 253, 22},
        {0, 337, 22},    {1, 11, 131},  {1, 11, 338},  {1, 11, 461},   {1, 405, 131}};
    for (int k = 0; k < TEXT_ANZAHL; ++k) {
        Icon_Text_Eintrag& e = kopf_texte[k];
        e = Icon_Text_Eintrag{};
        e.font = 9;
        // The first number in ORT picks the kind of position. An absolute heading at y 108 and a
        // centred one at y 22 share a line, as the board begins at 86. A centred x of -290 lies
        // around 3 + 397 - 290 = 110, above the names of the own squad.
        e.flags = ORT[k][0] ? ICON_TEXT_ABSOLUT : ICON_TEXT_ZENTRIERT_X;
        e.x = static_cast<int16_t>(ORT[k][1]);
        e.y = static_cast<int16_t>(ORT[k][2]);
        e.naechster = k + 1 < TEXT_ANZAHL ? &kopf_texte[k + 1] : nullptr;
    }
    kopf[1] = Menue_Icon_Neu(TRANSFER_SCOUT_ZURUECK, 28032, ICON_FLAG_STANDARD, ICON_TRANSPARENT | ICON_GEDRUECKT_BILD,
                             523, 462, 3);
    kopf[1].bild_gedrueckt = 28031;
    kopf[2] = Menue_Icon_Neu(TRANSFER_SCOUT_VOR, 28034, ICON_FLAG_STANDARD, ICON_TRANSPARENT | ICON_GEDRUECKT_BILD, 563,
                             462, 3);
    kopf[2].bild_gedrueckt = 28033;
    // Both arrows share one handler, which tells them apart by their icon number.
    kopf[1].event_handler = kopf[2].event_handler = Transfer_Screen_Scout_Pfeil;
    kopf[3] = Menue_Icon_Neu(TRANSFER_SCOUT_SENDEN, 28036, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE,
                             ICON_TRANSPARENT | ICON_GEDRUECKT_BILD, 608, 475, 3);
    kopf[3].bild_gedrueckt = 28035;
    kopf[3].event_handler = Transfer_Screen_Scout_Senden;
    kopf[3].extra = &senden_text;
    senden_text = Icon_Text_Eintrag{};
    senden_text.font = 9;
    senden_text.flags = ICON_TEXT_ZENTRIERT_X;
    senden_text.farbe_an = AN_FARBE;
    senden_text.y = 18;
    kopf[4] = Screen_Icon{};

    constexpr uint32_t ZEILE = ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK | ICON_FLAG_MAUS_INFO;
    for (int k = 0; k < TRANSFER_EIGENE_ZEILEN; ++k) {
        // Three blocks with a gap for a heading before each: rows 0 to 10 start at 136, rows 11 to
        // 16 at 344, the rest at 467. Row 10 is at 306 and row 11 at 344 instead of 323. Headings
        // 11 to 13 in ORT, at y 131, 338 and 461, belong to these blocks and must move with them.
        const int y = k < 11 ? 136 + 17 * k : k < 17 ? 344 + 17 * (k - 11) : 467 + 17 * (k - 17);
        Screen_Icon& i = eigene[k];
        i = Menue_Icon_Neu(TRANSFER_ERSTE_EIGENE + k, 28022, ZEILE, ICON_TRANSPARENT | ICON_TOGGLE, 9, y, 4);
        i.bild_an = 28021;
        i.breite = 382;
        i.hoehe = 17;
        i.event_handler = Transfer_Screen_Eigene_Zeile;
        i.tooltip_callback = Transfer_Screen_Tooltip;
        i.wert1 = -1;
    }
    eigene[TRANSFER_EIGENE_ZEILEN] = Screen_Icon{};
    for (int k = 0; k <= TRANSFER_MARKT_ZEILEN; ++k) {
        // The last pass builds the scouted player's row, which stands apart at the bottom but
        // shares the handlers of the market rows.
        const bool scout = k == TRANSFER_MARKT_ZEILEN;
        Screen_Icon& i = markt[k];
        i = Menue_Icon_Neu(scout ? TRANSFER_SCOUT_ZEILE : TRANSFER_ERSTE_MARKT + k, 28025, ZEILE,
                           ICON_TRANSPARENT | ICON_TOGGLE, scout ? 404 : 402, scout ? 538 : 136 + 17 * k, 4);
        i.bild_an = 28024;
        i.breite = 382;
        i.hoehe = 17;
        i.event_handler = Transfer_Screen_Markt_Zeile;
        i.tooltip_callback = Transfer_Screen_Tooltip;
        i.wert1 = -1;
    }
    markt[TRANSFER_MARKT_ZEILEN + 1] = Screen_Icon{};
}

// Global_Icon_Gruppe_Zuruecksetzen takes a list of pointers, so these two arrays are filled from
// the icon arrays before each reset.
Screen_Icon* markt_zeilen[TRANSFER_MARKT_ZEILEN + 1];
Screen_Icon* eigene_zeilen[TRANSFER_EIGENE_ZEILEN];

// Every row of a group off, back to its plain picture.
void eigene_zuruecksetzen()
{
    for (int k = 0; k < TRANSFER_EIGENE_ZEILEN; ++k) eigene_zeilen[k] = &eigene[k];
    Global_Icon_Gruppe_Zuruecksetzen(eigene_zeilen, TRANSFER_EIGENE_ZEILEN, 28022, 0);
}
// Every market row, the scouted player's too: a row left on would show a selection that
// is no longer held.
void markt_zuruecksetzen(int loeschen)
{
    for (int k = 0; k <= TRANSFER_MARKT_ZEILEN; ++k) markt_zeilen[k] = &markt[k];
    Global_Icon_Gruppe_Zuruecksetzen(markt_zeilen, TRANSFER_MARKT_ZEILEN + 1, 28025, loeschen);
}

// Puts the squad into the rows, sorted by line-up place. Rows beyond the squad's size are hidden
// and get player -1 and no draw handler, so nothing of an earlier squad stays behind after a sale.
void eigene_fuellen()
{
    const int t = eigenes();
    if (t < 0) return;
    Check_Und_Set_Aa(t);
    int liste[MAX_SPIELER_PRO_TEAM];
    // The count is used as an array bound below, so it is forced into the range of the buffer.
    int n = std::clamp(Teamspieler_Ins_Array(t, liste, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
    int schluessel[MAX_SPIELER_PRO_TEAM];
    for (int i = 0; i < n; ++i) schluessel[i] = wert(SP_AUFSTELLUNGSPLATZ, liste[i]);
    SortMisch_Sortiere(liste, schluessel, n, 0);
    z.eigene_anzahl = n;
    for (int k = 0; k < TRANSFER_EIGENE_ZEILEN; ++k) {
        Screen_Icon& i = eigene[k];
        i.farbe = WEISS;
        i.wert1 = k < n ? liste[k] : -1;
        i.wert2 = 0;
        i.draw_handler = k < n ? Transfer_Screen_Eigene_Zeichnen : nullptr;
        if (k < n)
            i.status &= ~ICON_VERSTECKT;
        else
            i.status |= ICON_VERSTECKT;
    }
}

// Fills the market rows and, separately, the row of the player a scout has found. Without an
// active club the rows stay as they were.
void markt_fuellen()
{
    const int t = eigenes();
    if (t < 0) return;
    // The callee gets no size, so this array must be as long as the longest list it writes.
    int liste[12];
    const int n = Spieler_Info_Screen_Transferliste(liste);
    const int gefunden = team_wert(TEAM_VERHANDLUNGS_SPIELER);
    // A found player at the end of the list is cut off here because he has his own row below. With
    // eleven entries and the last one equal to gefunden, fenster is 10; if he is not last, the
    // full count stands.
    const int fenster = Buero_Spieler_Gueltig(gefunden) && n > 0 && liste[n - 1] == gefunden ? n - 1 : n;
    for (int k = 0; k < TRANSFER_MARKT_ZEILEN; ++k) {
        Screen_Icon& i = markt[k];
        i.farbe = WEISS;
        i.wert1 = k < fenster ? liste[k] : -1;
        i.draw_handler = k < fenster ? Transfer_Screen_Markt_Zeichnen : nullptr;
        if (k < fenster)
            i.status &= ~ICON_VERSTECKT;
        else
            i.status |= ICON_VERSTECKT;
    }
    Screen_Icon& s = markt[TRANSFER_MARKT_ZEILEN];
    if (!Buero_Spieler_Gueltig(gefunden)) {
        s.wert1 = -1;
        s.status |= ICON_VERSTECKT;
        s.draw_handler = nullptr;
    } else {
        s.wert1 = gefunden;
        s.draw_handler = Transfer_Screen_Markt_Zeichnen;
        s.status = (s.status & ~ICON_VERSTECKT) | ICON_TOGGLE | ICON_TRANSPARENT;
    }
}

void listen_fuellen()
{
    eigene_fuellen();
    markt_fuellen();
}

// The answer No to the sale question: both groups of rows go off and nothing is sold. The unused
// parameters are there to match the callback's signature.
void nur_zuruecksetzen(int*, int*)
{
    eigene_zuruecksetzen();
    markt_zuruecksetzen(0);
    z.ausgewaehlt = -1;
}

void abgelehnt()
{
    Msg_To_Manager(1, eigenes(), "%s", Screen_Text(TEXT_ZUSATZTEXTE_BRANN, BRANN_ABGELEHNT));
    if (Netzwerk_Ist_Client()) Team_Internet_Client_Refresh();
}

// The answer Yes to the sale question. The player arrives in werte[0] and is checked again, since
// the answer comes some time after the click.
void verkaufen(int* werte, int*)
{
    const int spieler = werte ? werte[0] : -1;
    const int t = eigenes();
    if (!Buero_Spieler_Gueltig(spieler) || t < 0) return;
    // A sale is an exchange with -1 as the player bought and a price of 0.
    if (Spieler_Tausch_Anfrage(t, markt_team(), spieler, -1, 0)) {
        Msg_Debug("Transfer: Verkauf Spieler %d, Verein %d, Konto %d, Verhandlungen %d", spieler, t,
                  Bank_Get_Kontostand(t, 0, -1), team_wert(TEAM_FREIE_TAUSCHE));
        z.ausgewaehlt = -1;
        eigene_zuruecksetzen();
        markt_zuruecksetzen(0);
        // The selection and the rows are reset before refilling, because the lists close up after
        // a sale and a lit row would then stand for another player.
        listen_fuellen();
    } else {
        abgelehnt();
    }
}

// The row under the pointer by the pointer's place, for tooltips and the pulse.
bool unter_zeiger(const Screen_Icon* i) { return Menue_Get_Maus_Icon() == i; }

// Finds the help text for the heading under the pointer. An entry has one x range for the own
// squad and one for the market, with -1 where there is no second range, then the text offset. At x
// 450, y 100 the third entry matches by its range 437..537 and gives text 16 + 2 = 18.
const char* tooltip_kopf()
{
    const int x = App_Mouse_X(), y = App_Mouse_Y();
    if (y < 97 || y > 110 || x < 12 || x > 780) return nullptr;
    static constexpr int SPALTE[7][5] = {{12, 30, -1, -1, 0},       {31, 64, 404, 436, 1},   {65, 165, 437, 537, 2},
                                         {166, 250, 538, 632, 3},   {251, 294, 633, 674, 4}, {295, 386, -1, -1, 5},
                                         {675, 780, -1, -1, 6}};
    for (const auto& s : SPALTE) {
        if (!((x >= s[0] && x <= s[1]) || (s[2] >= 0 && x >= s[2] && x <= s[3]))) continue;
        // Offset 6 is the price column, which exists on the market side alone and has its text in
        // another section.
        if (s[4] == 6) return Screen_Text(TEXT_ZUSATZTEXTE_PAVO, PAVO_PREIS);
        return Screen_Text(TEXT_EINSETZEN_1_SCREEN, E1_SPALTEN + s[4]);
    }
    return nullptr;
}

} // namespace

// ---- prices and money ----------------------------------------------------------------

int Transfer_Screen_Verfuegbares_Geld()
{
    const int t = eigenes();
    if (t < 0) return 0;
    // Balance plus the proceeds of the own player under negotiation, summed in 64 bits so that two
    // large amounts cannot overflow. A balance of 300000 and proceeds of 200000 give 500000; a
    // negative sum counts as 0, and the upper end is cut at INT32_MAX.
    const int64_t summe = static_cast<int64_t>(Bank_Get_Kontostand(t, 0, -1)) +
                          Transfer_Screen_Verkaufserloes(Transfer_Screen_Verhandlung().eigener);
    return summe > 0 ? static_cast<int>(std::min<int64_t>(summe, INT32_MAX)) : 0;
}

// More than a query: with no negotiation left it also puts up the message with the countdown, so a
// caller just returns on false and must not add a message of its own.
bool Transfer_Screen_Verhandlung_Moeglich()
{
    if (team_wert(TEAM_FREIE_TAUSCHE) > 0) return true;
    const char* t = Msg_Format("^c%05d%s %s %d  %s", WEISS, text(T_KEINE_1), text(T_KEINE_2),
                               team_wert(TEAM_TAUSCH_COUNTDOWN), text(T_KEINE_3));
    Menue_Meldung_Anzeigen(1, eigenes(), t, "NOK", "OK", nullptr, nullptr, 0, nullptr, 0, nullptr);
    return false;
}

// Exchanges the given own player for the chosen market player at the bid of the current
// negotiation. The selection therefore has to be kept until this call; it is cleared on success
// and stays after a refusal.
void Transfer_Screen_Tausch_Ausfuehren(int eigener)
{
    const int t = eigenes();
    const int gekauft = z.ausgewaehlt;
    const int preis = Transfer_Screen_Verhandlung().gebot;
    // Worked out before the exchange, while the player still belongs to the club; afterwards it
    // serves the log line.
    const int erloes = Transfer_Screen_Verkaufserloes(eigener);
    if (t >= 0 && Spieler_Tausch_Anfrage(t, markt_team(), eigener, gekauft, preis)) {
        Msg_Debug("Transfer: Kauf Spieler %d fuer %d gegen Spieler %d (Erloes %d), Verein %d, Konto %d", gekauft, preis,
                  eigener, erloes, t, Bank_Get_Kontostand(t, 0, -1));
        z.ausgewaehlt = -1;
        eigene_zuruecksetzen();
        markt_zuruecksetzen(0);
        listen_fuellen();
    } else {
        abgelehnt();
    }
}

int Transfer_Screen_Ausgewaehlt() { return z.ausgewaehlt; }
int Transfer_Screen_Scout() { return z.scout; }

// ---- the screen -------------------------------------------------------------------------

void Transfer_Screen_Oeffnen()
{
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    // With the background already on the screen the icons are in the menu's list, and adding them
    // again would duplicate them.
    if (Menue_Screen_Icon_Ist_Vorhanden(TRANSFER_HINTERGRUND)) return;
    bauen();
    // Brings back the scout last chosen, which the arrows store in the send button; a value
    // outside 0..3 falls back to the first.
    z.scout = kopf[3].wert1;
    if (z.scout < 0 || z.scout > 3) z.scout = 0;
    Gfx_Textcache_Leeren();
    Menue_Screen_Icon_Liste_Hinzufuegen(kopf);
    Menue_Screen_Icon_Liste_Hinzufuegen(eigene);
    Menue_Screen_Icon_Liste_Hinzufuegen(markt);
    Team_Transferfenster_Pruefen();
    // A window with empty places (a game whose clubs were set up without one) gets them
    // filled; in a running game every place is taken and this draws nothing.
    if (!Netzwerk_Ist_Client()) Team_Transferfenster_Refresh(eigenes(), -1, -1);
    for (int k = 0; k < TEXT_ANZAHL; ++k) kopf_texte[k].text = text(k);
    senden_text.text = text(T_SENDEN);
    kopf[3].hilfe_text = Screen_Text(TEXT_ZUSATZTEXTE_PAVO, PAVO_SENDEN);
    kopf[1].hilfe_text = kopf[2].hilfe_text = Screen_Text(TEXT_ZUSATZTEXTE_PAVO, PAVO_PFEILE);
    (void)PAVO_START;
    (void)PAVO_KARTE;
    // Comes after the transfer window has been checked and refilled, so that the rows show its new
    // players.
    listen_fuellen();
    // Each opening starts without a chosen player, and the market rows are switched off to match.
    z.ausgewaehlt = -1;
    markt_zuruecksetzen(1);
    z.puls_steigt = true;
    Msg_Debug("Transfer: Verein %d, Konto %d, Verhandlungen %d, Scoutspieler %d", eigenes(), Bank_Get_Kontostand(eigenes(), 0, -1),
              team_wert(TEAM_FREIE_TAUSCHE), markt[TRANSFER_MARKT_ZEILEN].wert1);
}

// Handles a row of the own squad in a fixed order: right click opens the player's card, then the
// attribute popup gets its turn, and what remains is a sale or a negotiation. Hover events are
// dropped first.
void Transfer_Screen_Eigene_Zeile(Screen_Icon* icon, int event)
{
    if (!ist_eigene(icon) || !Buero_Spieler_Gueltig(icon->wert1)) return;
    if (event & (MENUE_EVENT_MAUS_REIN | MENUE_EVENT_MAUS_RAUS)) return;
    const int spieler = icon->wert1;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        Spieler_Info_Screen_Oeffnen(spieler, eigenes(), KARTE_MODUS_EIGENER_CLUB);
        return;
    }
    if (!(event & MENUE_EVENT_KLICK)) return;
    const int x = App_Mouse_X();
    // An open popup follows the clicked player. A click within 299..390 ends there, while one
    // further left goes on to the sale or negotiation as well. With the popup closed, a click
    // within 304..359 opens it.
    if (Attribut_Popup_Spieler() >= 0) {
        Attribut_Popup_Spieler_Wechseln(spieler, eigenes());
        if (x >= 299 && x <= 390) return;
    } else if (x >= 304 && x <= 359) {
        Attribut_Popup_Oeffnen(spieler, App_Mouse_X(), App_Mouse_Y(), eigenes());
        return;
    }
    if (z.ausgewaehlt < 0) {
        if (!Transfer_Screen_Verhandlung_Moeglich()) return;
        const char* frage = Gfx_Text_Drucken(Screen_Texte[TEXT_TRANSFER_SCREEN], T_VERKAUF_FRAGE, "s",
                                             geld(Transfer_Screen_Verkaufserloes(spieler)));
        // Copied because more text and money calls follow before the question is put together, and
        // they could reuse the buffer behind the pointer.
        const std::string erste = frage;
        const char* t = Msg_Format("^c%05d%s^l%s^tl0130: %s^l%s^tl0130: %s", WEISS, erste.c_str(), text(T_SPIELER),
                                   name(spieler), text(T_MARKTWERT), geld(Spieler_Get_Marktwert(spieler)));
        // The first value is what verkaufen reads as the player to sell.
        const int werte[2] = {spieler, -1};
        Menue_Meldung_Anzeigen(2, eigenes(), t, text(T_JA), text(T_NEIN), verkaufen, nur_zuruecksetzen, 2, werte, 0,
                               nullptr);
        return;
    }
    if (!Transfer_Screen_Verhandlung_Moeglich()) return;
    // Reached with a market player chosen: the clicked own player is the one offered in exchange.
    Transfer_Screen_Verhandlung_Oeffnen(spieler);
}

// Chooses or releases a market player. At most one row is lit: a click on a lit row switches it
// off, a click on another resets the whole group first. z.ausgewaehlt changes together with the
// button, and the two must stay in step.
void Transfer_Screen_Markt_Zeile(Screen_Icon* icon, int event)
{
    if (!ist_markt(icon)) return;
    if (event & MENUE_EVENT_MAUS_RAUS) {
        // When the pointer leaves, the row returns to its plain picture, except where wert2 is 1.
        if (icon->wert2 != 1) {
            icon->bild = 28025;
            icon->status &= ~ICON_PULSIEREN;
        }
        return;
    }
    if (!Buero_Spieler_Gueltig(icon->wert1) || (event & MENUE_EVENT_MAUS_REIN)) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        Spieler_Info_Screen_Oeffnen(icon->wert1, markt_team(), KARTE_MODUS_TRANSFERLISTE);
        return;
    }
    if (!(event & MENUE_EVENT_KLICK)) return;
    // Asked before the selection changes, so without a negotiation left a click neither chooses
    // nor releases a row.
    if (!Transfer_Screen_Verhandlung_Moeglich()) return;
    if (Manager_Icon_Button_Lesen(eigenes(), icon->nummer)) {
        Manager_Icon_Button_An_Aus(eigenes(), icon->nummer, 0);
        z.ausgewaehlt = -1;
        return;
    }
    markt_zuruecksetzen(0);
    Manager_Icon_Button_An_Aus(eigenes(), icon->nummer, 1);
    z.ausgewaehlt = icon->wert1;
}

void Transfer_Screen_Scout_Pfeil(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    // Clicks less than 300 ms after the last accepted one are ignored, so the arrows do not race
    // through the scouts.
    if (Os_Millis() - z.pfeil_zeit < SCOUT_PFEIL_MS) return;
    z.pfeil_zeit = Os_Millis();
    Manager_Icon_Button_An_Aus(eigenes(), icon->nummer, !Manager_Icon_Button_Lesen(eigenes(), icon->nummer));
    // Steps round the four scouts. Adding 3 goes back by one without turning negative: 0 becomes
    // 3, and 2 becomes 5 % 4 = 1.
    z.scout = icon->nummer == TRANSFER_SCOUT_ZURUECK ? (z.scout + 3) % 4 : (z.scout + 1) % 4;
    kopf[3].wert1 = z.scout;
    Gfx_Textcache_Leeren();
}

// Leaves for the search with the chosen scout. Rows and selection are cleared first, so no
// half-made choice is left over.
void Transfer_Screen_Scout_Senden(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    kopf[3].wert1 = z.scout;
    eigene_zuruecksetzen();
    markt_zuruecksetzen(0);
    z.ausgewaehlt = -1;
    Spieler_Suche_Screen_Oeffnen(z.scout);
}

// ---- drawing ------------------------------------------------------------------------------

void Transfer_Screen_Eigene_Zeichnen(Screen_Icon* icon, int x, int y, int)
{
    if (!ist_eigene(icon) || !Buero_Spieler_Gueltig(icon->wert1)) return;
    const int p = icon->wert1;
    const int h = icon->hoehe;
    const bool an = Manager_Icon_Button_Lesen(eigenes(), icon->nummer) != 0;
    if (static_cast<uint32_t>(wert(SP_STATUS, p)) & SP_STATUS_NICHT_VERFUEGBAR)
        Spielerzeile_Bild_Durchscheinend(28020, x + 1, y, 35);
    if (unter_zeiger(icon)) {
        Spielerzeile_Bild_Pulsierend(28023, x, y);
        icon->bild = 28022;
    }
    Spielerzeile_Bild(Spielerzeile_Typ_Bild(p, TYPBILD_ZEILE), x, y);
    Spielerzeile_Text(15, x - 2, y + h - 5, "^c%05d^fb0006^tz0014%d^fe", WEISS, wert(SP_RUECKENNUMMER, p));
    Spielerzeile_Text(9, x - 4, y + h - 4, "^c%05d^tz0045%s", Spielerzeile_Typ_Farbe(p), Spielerzeile_Typ_Kurzname(p));
    char n[64];
    // Shortens the name to its column, so a long one does not run into the number that follows.
    Util_Text_Einpassen(name(p), n, sizeof n, 9, 102);
    Spielerzeile_Text(9, x + 2, y + 12, "^c%05d^tl0059%s^tr0280%d", WEISS, n, wert(SP_REST_EINSAETZE, p));
    Global_Zeichne_Spieler_Sterne(p, an ? 1 : 0, 170, y, 0, 1);
    Spielerzeile_Aktive_Attribute(p, 306, y + 1, 30, an);
}

void Transfer_Screen_Markt_Zeichnen(Screen_Icon* icon, int x, int y, int)
{
    if (!ist_markt(icon) || !Buero_Spieler_Gueltig(icon->wert1)) return;
    const int p = icon->wert1;
    const int h = icon->hoehe;
    const bool an = Manager_Icon_Button_Lesen(eigenes(), icon->nummer) != 0;
    // The pulse is for a row that is off and has its plain picture; a chosen row keeps its own
    // look under the pointer.
    if (icon->bild == 28025 && !an && unter_zeiger(icon)) Spielerzeile_Bild_Pulsierend(28026, x, y);
    Global_Zeichne_Spieler_Sterne(p, an ? 1 : 0, 541, y, 0, 1);
    // The offset differs from the own rows because the market has no shirt number in front: 402 -
    // 26 + 45 = 421 falls into the type column 404..436, while an own row has 9 - 4 + 45 = 50 in
    // 31..64.
    Spielerzeile_Text(9, x - 26, y + h - 4, "^c%05d^tz0045%s", Spielerzeile_Typ_Farbe(p), Spielerzeile_Typ_Kurzname(p));
    char n[64];
    Util_Text_Einpassen(name(p), n, sizeof n, 9, 98);
    Spielerzeile_Text(9, x + 2, y + 12, "^c%05d^tl0038%s^tr0265%d", WEISS, n, wert(SP_REST_EINSAETZE, p));
    Spielerzeile_Text(9, x + 270, y + 12, "^c%05d^fb0009^tr0110%s^fe", WEISS, geld(Global_Get_Spieler_Forderung(p)));
}

// Draws the scout corner, the hints below both lists and the name of the scout who found a player.
// The hints depend on two things: whether a market player is chosen and how many negotiations are
// left.
void Transfer_Screen_Zeichnen(Screen_Icon*, int, int, int)
{
    const int t = eigenes();
    if (t < 0) return;
    // The scout corner.
    const int s = std::clamp(z.scout, 0, GLOBAL_MAX_SCOUTS - 1);
    const Global_Scout_Struct& scout = Global_Scout[s];
    Spielerzeile_Text(9, 580, 415, "^c%05d%s", WEISS, text(T_SCOUT));
    Spielerzeile_Text(9, 580, 435, "^c%05d%s %s %s", WEISS, text(T_SCOUT_NAME), Font_Name_Ohne_Codes(scout.vorname),
                      Font_Name_Ohne_Codes(scout.name));
    Spielerzeile_Text(9, 580, 452, "^c%05d%s %s", WEISS, text(T_SCOUT_PREIS), geld(Global_Get_Scout_Grundpreis(s)));
    Spielerzeile_Bild(28027 + s, 411, 409);

    const int verhandlungen = team_wert(TEAM_FREIE_TAUSCHE);
    // Exactly one negotiation takes the singular word; 0 and larger numbers take the plural.
    const char* wort = text(verhandlungen == 1 ? T_VERHANDLUNG : T_VERHANDLUNGEN);
    if (z.ausgewaehlt < 0) {
        if (verhandlungen > 0) {
            Spielerzeile_Text(9, 207, 558, "^c%05d^tz0001%s", WEISS, text(T_HINWEIS_EIGENE));
            Spielerzeile_Text(9, 207, 541, "^c%05d^tz0001%s %d %s", WEISS, text(T_VERHANDLUNGEN_NOCH), verhandlungen,
                              wort);
            Spielerzeile_Text(9, 595, 365, "^c%05d^tz0001%s", WEISS, text(T_HINWEIS_MARKT));
            Spielerzeile_Text(9, 595, 348, "^c%05d^tz0001%s %d %s", WEISS, text(T_VERHANDLUNGEN_NOCH), verhandlungen,
                              wort);
        } else {
            Spielerzeile_Text(9, 207, 550, "^c%05d^tz0001%s", WEISS, text(T_KEINE_MEHR));
            Spielerzeile_Text(9, 595, 357, "^c%05d^tz0001%s", WEISS, text(T_KEINE_MEHR));
        }
    } else {
        if (verhandlungen > 0) {
            // With a market player chosen the next step is a click on an own player, so the hint
            // on that side pulses and the market's hint is left out.
            Spielerzeile_Text(9, 207, 558, "^c%05d^tz0001%s", PULS[z.puls], text(T_HINWEIS_EIGENE));
            Spielerzeile_Text(9, 207, 541, "^c%05d^tz0001%s %d %s", WEISS, text(T_VERHANDLUNGEN_NOCH), verhandlungen,
                              wort);
        } else {
            Spielerzeile_Text(9, 207, 541, "^c%05d^tz0001%s", WEISS, text(T_KEINE_MEHR));
            Spielerzeile_Text(9, 595, 348, "^c%05d^tz0001%s", WEISS, text(T_KEINE_MEHR));
        }
        // The fade advances while drawing, by one step at most per call and after more than 10 ms,
        // so a slow frame rate slows it down. At 16 the direction turns and the next index is 15;
        // at 0 it turns again and goes to 1.
        if (Os_Millis() - z.puls_zeit > 10) {
            z.puls_zeit = Os_Millis();
            if (z.puls_steigt && z.puls >= 16) z.puls_steigt = false;
            else if (!z.puls_steigt && z.puls <= 0) z.puls_steigt = true;
            z.puls = std::clamp(z.puls + (z.puls_steigt ? 1 : -1), 0, 16);
        }
    }
    const int gefunden = team_wert(TEAM_VERHANDLUNGS_SPIELER);
    if (Buero_Spieler_Gueltig(gefunden)) {
        // This club value is the index of the scout who found the player; it is clamped before use
        // on the array.
        const int v = std::clamp(team_wert(TEAM_VERHANDLUNG), 0, GLOBAL_MAX_SCOUTS - 1);
        Spielerzeile_Text(9, 428, 533, "^c%05d%s %s %s", WEISS, Font_Name_Ohne_Codes(Global_Scout[v].vorname),
                          Font_Name_Ohne_Codes(Global_Scout[v].name), text(T_GEFUNDEN_VON));
    }
}

const char* Transfer_Screen_Tooltip(Screen_Icon* icon)
{
    if (!icon) return nullptr;
    // The background is handled first, as it is no player row and its wert1 must not be read as a
    // player.
    if (icon->nummer == TRANSFER_HINTERGRUND) return tooltip_kopf();
    if (!Buero_Spieler_Gueltig(icon->wert1)) return nullptr;
    const int p = icon->wert1;
    if (ist_eigene(icon)) {
        const int x = App_Mouse_X();
        static constexpr int SPALTE[3][2] = {{303, 327}, {328, 358}, {359, 388}};
        // Over the three attribute columns the tooltip names that one attribute: x 340 lies in
        // 328..358, so k is 1. Elsewhere on the row the general player tooltip appears.
        for (int k = 0; k < 3; ++k)
            if (x >= SPALTE[k][0] && x <= SPALTE[k][1]) return Global_Get_Aktives_Attribut_Name(p, k);
        return Spielerzeile_Tooltip(p, eigenes(), 97,
                                    SPIELERZEILE_TIP_ERLOES | SPIELERZEILE_TIP_GELD | SPIELERZEILE_TIP_LERNEN);
    }
    // A market row's tooltip leaves out the proceeds, which are asked for on own players.
    if (ist_markt(icon))
        return Spielerzeile_Tooltip(p, markt_team(), 97, SPIELERZEILE_TIP_GELD | SPIELERZEILE_TIP_LERNEN);
    return nullptr;
}

/*
 * Shows a club's open bank contracts and lets its manager put together a credit: lender, amount,
 * term and rate. Opening builds the icon table once, puts it on the screen and restores the last
 * choices from the manager's stored button values. Clicks change the choices and store them again;
 * amount and term live in Bank_Block, lender and rate in this unit. The board's drawing shows
 * them, but also dims buttons and resets the rate to the bank's where the bank lends. Concluding
 * either sends an offer to another manager or closes the contract with the bank at once.
 */
#include "screens/bank_screen.h"
#include "screens/bank_screen_test.h"

#include "club/bank.h"
#include "club/club.h"
#include "club/manager.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/wappen.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "net/net.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "screens/buero.h"
#include "screens/spielerzeile.h"
#include "screens/wertpfeil.h"
#include "season/season.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int WEISS = 0xFFFF;
// The colour goes into the text as five decimal digits: this one as 20051, the one for debts as
// 64160.
constexpr int GUTHABEN = 0x4E53;
constexpr int SCHULD = 0xFAA0;
// Shortest pause between two steps of a held button, kept separately for the lender and for the
// values.
constexpr uint32_t SCHRITT_MS = 150;
constexpr int LISTE_MAX = 1000;
constexpr int NEWS_KREDITANGEBOT = 5;
// Added to the current calendar day: an offer made on day 100 carries 140 as its deadline.
constexpr int FRIST_TAGE = 40;
// A contract row: the partner's name from x 330 to the term's three cells, which start at 428.
constexpr int VERTRAG_NAME_BREITE = 92;

enum {
    T_TITEL = 0,
    T_PARTNER = 1,
    T_LAUFZEIT = 2,
    T_BETRAG = 3,
    T_SUMME = 4,
    T_LABEL = 5, // 5..8 lender, amount, term, rate
    T_ABSCHLUSS = 9,
    T_SPIEL = 17,
    T_SPIELE = 18,
};
// Tooltips and the offer texts of the additional texts.
enum { B_LISTE = 0, B_SUMME = 4, B_GELDGEBER = 5, B_BETRAG = 6, B_LAUFZEIT = 7, B_ZINS = 8, B_ABSCHLUSS = 9,
       B_ANGEBOT = 16, B_GESCHICKT = 17 };

// 0 is the board, 1 the lender, 2 to 4 amount, term and rate, 5 the conclude button, 6 an empty
// closing entry. Other functions reach the icons by these indices, so the order must stay.
Screen_Icon tafel[7];
Icon_Text_Eintrag label;
bool gebaut = false;

// 0 is the bank, a positive number the club that is asked to lend.
int geldgeber = 0;
// In whole percent; follows the bank's rate while the bank lends, else it is the manager's own
// choice.
int zins = 1;
int liste[LISTE_MAX];
int liste_anzahl = 0;
uint32_t letzter_wechsel = 0, letzte_aenderung = 0;
// Tell a first click from a later one, since a time of 0 alone could not.
bool je_gewechselt = false, je_geaendert = false;

const char* text(int n)
{
    return Screen_Text(TEXT_BANK_SCREEN, n);
}
const char* brann(int n)
{
    return Screen_Text(TEXT_ZUSATZTEXTE_BRANN, n);
}

using buero::eigenes;
// Keeps a choice under the icon's number with the manager, from where the next opening takes it.
// Without an own club nothing is stored, and reading gives 0.
void knopf_setzen(int icon, int wert)
{
    if (eigenes() >= 0) Manager_Icon_Button_An_Aus(eigenes(), icon, wert);
}
int knopf(int icon) { return eigenes() >= 0 ? Manager_Icon_Button_Lesen(eigenes(), icon) : 0; }
const char* geld(float betrag) { return Bank_Geld_Zu_Text(betrag, eigenes(), -1); }

int betrag() { return static_cast<int>(Bank_Block.kredit_betrag); }
int laufzeit() { return Bank_Block.kredit_laufzeit; }

// The answer is held between 0 and LISTE_MAX, so a negative count reads as an empty list.
void liste_fuellen()
{
    // The human clubs in turn order; on a single computer only the ones at this computer.
    liste_anzahl = std::clamp(Manager_Ist_Dran(liste, 0, !Netzwerk_Ist_Netzspiel() ? 1 : 0), 0, LISTE_MAX);
}

// The lender's name: the bank's, or the other club's manager, on a client from the
// start table the server sent (without the markup a peer might have put in it).
const char* geldgeber_name(int team)
{
    if (team <= 0) return Bank_Name ? Bank_Name : "";
    if (Netzwerk_Ist_Client() && team < MITSPIELER_ZEILEN && Mitspieler_Tabelle[team].team == team) {
        // One byte longer than the table's field and zeroed, so that a name filling the whole
        // field still ends.
        char name[sizeof Mitspieler_Tabelle[0].manager + 1] = {};
        std::memcpy(name, Mitspieler_Tabelle[team].manager, sizeof Mitspieler_Tabelle[0].manager);
        return Font_Name_Ohne_Codes(name);
    }
    const char* n = Team_String(TEAM_MANAGER_NAME, team, nullptr, 0);
    return n ? n : "";
}

// For lines with a single string; the format must take the colour first and then the text. Lines
// with numbers call the printing function directly.
void schatten(int font, int farbe, int x, int y, const char* format, const char* a)
{
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(font), format, x, y, farbe, a);
}

// The lender's name is the button's label: drawn with the button, after its picture,
// which would otherwise cover it.
void geldgeber_zeichnen(Screen_Icon*, int, int, int)
{
    if (Screen_Rastport) schatten(11, WEISS, 0, 300, "^c%05d^tr0370%s", geldgeber_name(geldgeber));
}

void protokoll(const char* was)
{
    Msg_Debug("Bank %s: Verein %d Geldgeber %d Betrag %d Laufzeit %d Zins %d Vertraege %d Konto %d", was, eigenes(),
              geldgeber, betrag(), laufzeit(), zins, Bank_Anzahl_Vertraege(eigenes()),
              Bank_Get_Kontostand(eigenes(), 0, -1));
}

// Runs once and leaves the texts out; Bank_Screen_Init sets them at each opening.
void bauen()
{
    if (gebaut) return;
    gebaut = true;
    tafel[0] = Menue_Icon_Neu(BANK_SCREEN_TAFEL, 24106, ICON_FLAG_STANDARD | ICON_FLAG_MAUS_INFO, ICON_TRANSPARENT, 0,
                              107, 2);
    tafel[0].draw_handler = Bank_Screen_Zeichnen;
    tafel[0].tooltip_callback = Bank_Screen_Tooltip;
    tafel[1] = Menue_Icon_Neu(BANK_SCREEN_GELDGEBER, 24105, ICON_FLAG_STANDARD, ICON_GEDRUECKT_BILD | ICON_WIEDERHOLEN,
                              95, 284, 3);
    tafel[1].bild_gedrueckt = 24104;
    tafel[1].event_handler = Bank_Screen_Geldgeber_Klick;
    tafel[1].draw_handler = geldgeber_zeichnen;
    // Icon number, picture, x and y of the three value buttons.
    static constexpr int PFEIL[3][4] = {{BANK_SCREEN_BETRAG, 24108, 95, 347},
                                        {BANK_SCREEN_LAUFZEIT, 24109, 95, 412},
                                        {BANK_SCREEN_ZINS, 24109, 95, 477}};
    for (int k = 0; k < 3; ++k) {
        Screen_Icon& i = tafel[2 + k];
        i = Menue_Icon_Neu(PFEIL[k][0], PFEIL[k][1], ICON_FLAG_STANDARD, ICON_GEDRUECKT_BILD | ICON_WIEDERHOLEN,
                           PFEIL[k][2], PFEIL[k][3], 3);
        // A starting picture; each accepted click replaces it according to where the pointer
        // stands on the button.
        i.bild_gedrueckt = 24113;
        i.event_handler = Bank_Screen_Wert_Klick;
    }
    tafel[5] = Menue_Icon_Neu(BANK_SCREEN_ABSCHLUSS, 24103, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE, ICON_GEDRUECKT_BILD,
                              409, 471, 3);
    tafel[5].bild_gedrueckt = 24102;
    tafel[5].event_handler = Bank_Screen_Abschliessen;
    Buero_Knopf_Label(tafel[5], label);
    tafel[6] = Screen_Icon{};
}

void dimmen(Screen_Icon& i, bool ja)
{
    if (ja)
        i.status |= ICON_DEAKTIVIERT;
    else
        i.status &= ~ICON_DEAKTIVIERT;
}

// Asks the same question as liste_fuellen but into its own array, so that drawing leaves the
// lender list alone.
int human_vereine()
{
    int feld[LISTE_MAX];
    return std::clamp(Manager_Ist_Dran(feld, 0, !Netzwerk_Ist_Netzspiel() ? 1 : 0), 0, LISTE_MAX);
}

} // namespace

// Opens once; a second call while the board is on the screen does nothing. The table must be built
// before it is handed to the menu, and the choices are restored before the log line prints them.
void Bank_Screen_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(BANK_SCREEN_TAFEL)) return;
    bauen();
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    Gfx_Textcache_Leeren();
    Menue_Screen_Icon_Liste_Hinzufuegen(tafel);
    Bank_Screen_Init();
    // The buttons' pace holds a held button back within one visit of the screen; a
    // screen opened anew takes its first click at once.
    je_gewechselt = je_geaendert = false;
    protokoll("Oeffnen");
}

// Restores the stored choices and brings them into range. A missing value reads as 0, which gives
// the bank, the smallest amount and the shortest term. An amount that is too high falls to the
// maximum, a term that is too long to the minimum.
void Bank_Screen_Init()
{
    bauen();
    label.text = text(T_ABSCHLUSS);
    tafel[1].hilfe_text = brann(B_GELDGEBER);
    tafel[2].hilfe_text = brann(B_BETRAG);
    tafel[3].hilfe_text = brann(B_LAUFZEIT);
    tafel[4].hilfe_text = nullptr;
    tafel[5].hilfe_text = brann(B_ABSCHLUSS);
    geldgeber = knopf(BANK_SCREEN_GELDGEBER);
    int b = knopf(BANK_SCREEN_BETRAG);
    if (b < BANK_SCREEN_MIN_BETRAG) b = BANK_SCREEN_MIN_BETRAG;
    if (b > BANK_SCREEN_MAX_BETRAG) b = BANK_SCREEN_MAX_BETRAG;
    Bank_Block.kredit_betrag = static_cast<float>(b);
    int l = knopf(BANK_SCREEN_LAUFZEIT);
    if (l < BANK_SCREEN_MIN_LAUFZEIT || l > BANK_SCREEN_MAX_LAUFZEIT) l = BANK_SCREEN_MIN_LAUFZEIT;
    Bank_Block.kredit_laufzeit = l;
    // The rate starts from the bank's for this term, also when another club is the stored lender.
    zins = Bank_Screen_Bankzins(l);
}

int Bank_Screen_Geldgeber() { return geldgeber; }

// Gives null without a contract.
const char* Bank_Screen_Vertragspartner(int team, const Bank_Vertrag* v)
{
    if (!v) return nullptr;
    // A loan between two clubs names the other club on both sides: the lender sees whom
    // she lent to, the borrower whom he owes. A deposit names the club itself, a credit
    // of the bank the bank.
    if (v->partner > 0 && v->partner != team) return Team_String(TEAM_NAME, v->partner, nullptr, 0);
    // Whatever is not below -1 counts as a deposit, the same limit the list's colours use, so name
    // and colour agree: -0.5 still reads as a deposit.
    if (v->gesamt >= -1.0f) return Team_String(TEAM_NAME, team, nullptr, 0);
    return Bank_Name;
}
int Bank_Screen_Betrag() { return betrag(); }
int Bank_Screen_Laufzeit() { return laufzeit(); }
int Bank_Screen_Zins() { return zins; }

// Cuts off the decimals: a rate of 7.9 gives 7.
int Bank_Screen_Bankzins(int l)
{
    return static_cast<int>(Bank_Get_Kreditzins(Bank_Laufzeit_Index(l), 0));
}

// Goes round from the bank through the other clubs and back to the bank, leaving out the own club.
// With the list {3, 5, 8} and 5 as the own club the steps are 0, 3, 8, 0. An empty list gives the
// bank.
int Bank_Screen_Naechster_Geldgeber(int gg, const int* l, int n, int aktiv)
{
    if (!l || n <= 0) return 0;
    if (gg == 0) {
        for (int i = 0; i < n; ++i)
            if (l[i] != aktiv) return l[i];
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        if (l[i] != gg) continue;
        if (i == n - 1) return 0;
        // Skipping one place is enough because a club is expected once in the list; if the own
        // club is the last entry, the bank follows.
        if (l[i + 1] == aktiv) return i + 2 < n ? l[i + 2] : 0;
        return l[i + 1];
    }
    return gg;
}

void Bank_Screen_Geldgeber_Klick(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    // Filled anew at a click, so the step goes by the clubs as they stand now.
    liste_fuellen();
    const uint32_t jetzt = Os_Millis();
    // The unsigned difference stays right when the millisecond counter wraps: from 4294967290 to
    // 10 it is 16. A step that comes too soon is dropped, not put off.
    if (je_gewechselt && jetzt - letzter_wechsel <= SCHRITT_MS) return;
    je_gewechselt = true;
    letzter_wechsel = jetzt;
    geldgeber = Bank_Screen_Naechster_Geldgeber(geldgeber, liste, liste_anzahl, eigenes());
    knopf_setzen(BANK_SCREEN_GELDGEBER, geldgeber);
    protokoll("Geldgeber");
}

void Bank_Screen_Wert_Klick(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    const uint32_t jetzt = Os_Millis();
    if (je_geaendert && jetzt - letzte_aenderung <= SCHRITT_MS) return;
    je_geaendert = true;
    letzte_aenderung = jetzt;
    // The pointer's distance from the button's left edge decides both the pressed picture and how
    // the value changes, so one button serves both directions.
    const int dx = App_Mouse_X() - icon->x;
    icon->bild_gedrueckt = Wertpfeil_Bild(dx);
    switch (icon->nummer) {
    case BANK_SCREEN_BETRAG: {
        const int b = Wertpfeil_Wert(betrag(), dx, 100000, BANK_SCREEN_MIN_BETRAG, BANK_SCREEN_MAX_BETRAG);
        Bank_Block.kredit_betrag = static_cast<float>(b);
        knopf_setzen(BANK_SCREEN_BETRAG, b);
        break;
    }
    case BANK_SCREEN_LAUFZEIT: {
        const int l = Wertpfeil_Wert(laufzeit(), dx, 1, BANK_SCREEN_MIN_LAUFZEIT, BANK_SCREEN_MAX_LAUFZEIT);
        Bank_Block.kredit_laufzeit = l;
        knopf_setzen(BANK_SCREEN_LAUFZEIT, l);
        // The bank's rate depends on the term. A rate set for another club as lender is left as
        // the manager chose it.
        if (geldgeber == 0) zins = Bank_Screen_Bankzins(l);
        break;
    }
    case BANK_SCREEN_ZINS:
        // Held between 1 and 100 percent. With the bank as lender the next drawing puts the bank's
        // rate back.
        zins = Wertpfeil_Wert(zins, dx, 1, 1, 100);
        knopf_setzen(BANK_SCREEN_ZINS, zins);
        break;
    default: return;
    }
    protokoll("Wert");
}

void Bank_Screen_Abschliessen(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    const int team = eigenes();
    if (team < 0) return;
    // Flipped here and back at the end, so a return added in between would leave the button
    // switched over. The checks that leave early stand before it.
    icon->status ^= ICON_TOGGLE;
    // Taken before the contract call, which may change the amount in Bank_Block.
    const int b = betrag(), l = laufzeit();
    // An offer needs another club as lender and at most three contracts of the own club. With
    // four, the request goes the bank's way below even if a club was chosen. The news carries, in
    // this order, its kind, borrower, lender, deadline, amount, rate and term.
    if (geldgeber > 0 && geldgeber != team && Bank_Anzahl_Vertraege(team) <= 3) {
        // An offer to the other manager; the judge of pending offers settles it by its deadline.
        int32_t daten[10] = {NEWS_KREDITANGEBOT, team, geldgeber, Kalender_Get_Tag() + FRIST_TAGE, b, zins, l, 0, 0, 0};
        const char* name = Team_String(TEAM_NAME, team, nullptr, 0);
        const char* angebot = Gfx_Text_Drucken(Screen_Texte[TEXT_ZUSATZTEXTE_BRANN], B_ANGEBOT, "ssdd", name ? name : "",
                                               geld(static_cast<float>(b)), l, zins);
        News_Neu(team, geldgeber, -1, 4101, daten, "%s", angebot);
        Msg_To_Manager(0, team, "%s",
                       Gfx_Text_Drucken(Screen_Texte[TEXT_ZUSATZTEXTE_BRANN], B_GESCHICKT, "s", geldgeber_name(geldgeber)));
        protokoll("Angebot");
    } else {
        // The bank refuses a fifth contract with its own news, and an amount above the
        // credit frame by proposing the largest credit it grants.
        const int ok = Bank_Vertrag_Abschliessen(-1, team, static_cast<float>(b), l, 0, static_cast<float>(zins), 0);
        if (!ok) {
            // Reads the amount again after the refusal and rounds it down to the button's step of
            // 100000: before the upper limit applies, 250000 becomes 200000 and 99999 becomes 0.
            // It is stored, so the proposal is also there at the next opening.
            const int neu = std::clamp(static_cast<int>(Bank_Block.kredit_betrag) / 100000 * 100000, 0,
                                       BANK_SCREEN_MAX_BETRAG);
            Bank_Block.kredit_betrag = static_cast<float>(neu);
            knopf_setzen(BANK_SCREEN_BETRAG, neu);
        }
        protokoll(ok ? "Kredit" : "Abgelehnt");
    }
    icon->status ^= ICON_TOGGLE;
}

// Draws the whole board except the lender's name. It settles the button states and the rate first,
// because the values drawn further down depend on them.
void Bank_Screen_Zeichnen(Screen_Icon*, int, int, int)
{
    if (!Screen_Rastport) return;
    const int team = eigenes();
    // With fewer than two human clubs there is nobody else to borrow from: the lender and rate
    // buttons go dim and the bank's rate holds.
    if (human_vereine() < 2) {
        dimmen(tafel[1], true);
        dimmen(tafel[4], true);
        zins = Bank_Screen_Bankzins(laufzeit());
    } else {
        dimmen(tafel[1], false);
        // The rate can be set only for a loan from another club.
        dimmen(tafel[4], geldgeber == 0);
        if (geldgeber == 0) zins = Bank_Screen_Bankzins(laufzeit());
    }
    FONT* f9 = Util_Get_Font(9);
    FONT* f11 = Util_Get_Font(11);
    schatten(11, WEISS, 198, 125, "^c%05d%s", text(T_TITEL));
    // The tab codes carry the columns, counted from the given x: 0 with ^tl0330 and 330 with
    // ^tl0000 start at the same place.
    schatten(9, WEISS, 0, 126, "^c%05d^tl0330%s", text(T_PARTNER));
    schatten(9, WEISS, 0, 126, "^c%05d^tr0496%s", text(T_LAUFZEIT));
    schatten(9, WEISS, 0, 126, "^c%05d^tr0656%s", text(T_BETRAG));
    schatten(11, WEISS, 0, 218, "^c%05d^tl0441%s", text(T_SUMME));
    static constexpr int LABEL_Y[4] = {273, 337, 403, 468};
    for (int k = 0; k < 4; ++k) schatten(9, WEISS, 100, LABEL_Y[k], "^c%05d%s", text(T_LABEL + k));
    // Without an own club the headings stay and the contracts and choices are left out.
    if (team < 0) return;

    // The open contracts.
    Liste_Element* cursor = nullptr;
    int n = 0;
    // Wider than int, since four large amounts together could overflow it.
    long long summe = 0;
    while (Bank_Vertrag* v = Bank_Get_Naechster_Vertrag(team, &cursor)) {
        // The board has room for four rows, at y 145, 162, 179 and 196, above the total at 218. A
        // further contract is neither drawn nor added up.
        if (n >= 4) break;
        const int y = 145 + 17 * n;
        // Cut to whole units before it is added, so the total matches the rows shown. The sign is
        // dropped in the print; the colour tells a debt from a deposit.
        const int betrag_int = static_cast<int>(v->gesamt);
        const int farbe = v->gesamt >= -1.0f ? GUTHABEN : SCHULD;
        // The partner's name ends before the term's digits (at most three of ten pixels).
        char name[64];
        Util_Text_Einpassen(Bank_Screen_Vertragspartner(team, v), name, sizeof name, 9, VERTRAG_NAME_BREITE);
        schatten(9, farbe, 330, y, "^c%05d^tl0000%s", name);
        // The term's cells end a blank's width before its unit, so that the two read as two
        // words, however wide the font's cells are.
        Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^fb0010^tr0031%d^fe", 423, y, farbe, v->faellig);
        schatten(9, farbe, 0, y, "^c%05d^tl0460%s", text(v->faellig == 1 ? T_SPIEL : T_SPIELE));
        schatten(9, farbe, 0, y, "^c%05d^fb0010^tr0656%s^fe", geld(static_cast<float>(std::abs(betrag_int))));
        summe += betrag_int;
        ++n;
    }
    // No contracts, no total; contracts that cancel out show 0 in the colour of a credit balance.
    if (Bank_Anzahl_Vertraege(team) > 0)
        schatten(11, summe < 0 ? SCHULD : GUTHABEN, 0, 218, "^c%05d^fb0010^tr0656%s^fe",
                 geld(static_cast<float>(std::llabs(summe))));

    // The lender (its name is drawn by its button), the amount, the term and the rate.
    if (geldgeber > 0) {
        // A club as lender shows its crest and name, the bank a fixed picture in the same area.
        Wappen_Zeichnen(geldgeber, Screen_Rastport, 639, 308, 0, 0, nullptr);
        const char* name = Team_String(TEAM_NAME, geldgeber, nullptr, 0);
        schatten(11, WEISS, 0, 290, "^c%05d^tz0672%s", name ? name : "");
    } else {
        Spielerzeile_Bild(24107, 572, 266);
    }
    schatten(11, WEISS, 0, 365, "^c%05d^tr0370%s", geld(static_cast<float>(betrag())));
    Gfx_Text_Schatten_Printf(Screen_Rastport, f11, "^c%05d^tr0370%d %s", 0, 430, WEISS, laufzeit(),
                             text(laufzeit() == 1 ? T_SPIEL : T_SPIELE));
    Gfx_Text_Schatten_Printf(Screen_Rastport, f11, "^c%05d^tr0370%d%%", 0, 495, WEISS, zins);
}

// The board is a single icon with several labelled areas, so the pointer decides which text it
// gives; outside them there is none. Another icon of the table answers with its own help text.
const char* Bank_Screen_Tooltip(Screen_Icon* icon)
{
    if (!icon || icon->nummer != BANK_SCREEN_TAFEL) return icon ? icon->hilfe_text : nullptr;
    const int x = App_Mouse_X(), y = App_Mouse_Y();
    if (y >= 111 && y <= 129) {
        // The four column headings have consecutive texts from B_LISTE on: the pointer at (350,
        // 120) falls into the second area and gets B_LISTE + 1.
        if (x >= 196 && x <= 309) return brann(B_LISTE);
        if (x >= 326 && x <= 391) return brann(B_LISTE + 1);
        if (x >= 431 && x <= 509) return brann(B_LISTE + 2);
        if (x >= 531 && x <= 659) return brann(B_LISTE + 3);
    }
    if (y >= 201 && y <= 224 && x >= 436 && x <= 659) return brann(B_SUMME);
    // The rate's text comes from this area, as its button has no help text of its own.
    if (y >= 456 && y <= 504 && x >= 91 && x <= 374) return brann(B_ZINS);
    return nullptr;
}

/*
 * Collects the active club's bookings of one period into a single shared record and draws it as a
 * table with shares, totals, balance and the match. Opening the screen and paging set the offset
 * and refill the record; drawing reads it and refills it first when the calendar day has changed.
 * Finanz_Zeilen_Holen returns a pointer to that same record, so a call with another offset also
 * changes what an open screen draws.
 */
#include "matchview/finanz.h"

#include "club/bank.h"
#include "club/club.h"
#include "club/team.h"
#include "gfx/blit.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "menu/menu.h"
#include "menu/menue_icon.h"
#include "menu/texte.h"
#include "platform/util.h"
#include "season/kalender.h"
#include "season/season.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

constexpr int ICON_TAFEL = 1731;
constexpr int ICON_FRUEHER = 1732;
constexpr int ICON_SPAETER = 1733;
constexpr int WEISS = 65535;
constexpr int SPIELFARBE = 50744;

enum { T_TITEL = 0, T_BLAETTERN = 1, T_EINNAHMEN = 4, T_AUSGABEN = 5, T_SUMME = 6, T_BILANZ = 7, T_ZUSCHAUER = 26 };

// The rows: label, category, money in.
constexpr int ZEILEN[FINANZ_ZEILEN][3] = {
    {10, BANK_KAT_WERBUNG, 1},     {9, BANK_KAT_ZUSCHAUER, 1},      {8, BANK_KAT_TRANSFER_VERKAUF, 1},
    {11, BANK_KAT_PRAEMIE, 1},     {17, BANK_KAT_WERBUNG_SUCHE, 0}, {16, BANK_KAT_STADIONKOSTEN, 0},
    {15, BANK_KAT_STADIONBAU, 0},  {13, BANK_KAT_TRANSFER_KAUF, 0}, {12, BANK_KAT_GEHALT, 0},
    {14, BANK_KAT_TRAINING, 0},    {18, BANK_KAT_SONSTIGES, 0},
};

Finanz_Daten daten{};
// Stays at 0 or below: paging wraps round instead of going past the current period.
int offset = 0;
int tag_gebaut = -1;
Screen_Icon tafel[4];
bool gebaut = false;

// A missing entry becomes an empty string, so the %s formats below do not receive a null pointer.
const char* text(int n)
{
    const char* t = Screen_Texte[TEXT_FINANZ_SCREEN][n];
    return t ? t : "";
}

int team() { return Team_Globale.aktives_team; }

// Whether the period holds the match's home-club booking. The club number is its
// amount, so presence is told by the booking itself, not by a sum that is 0 for club 0.
bool spiel_gebucht(int t, int off)
{
    const Bank_Konto* k = Bank_Get_Konto(t);
    if (!k) return false;
    // The mask compares the category by its low seven bits alone. Bookings carry absolute period
    // numbers: with the account in period 12 and an offset of -1, those of period 11 match.
    for (const Bank_Buchung& b : k->buchungen)
        if ((b.kategorie & 0x7F) == BANK_KAT_MARKE_HEIM && b.periode == k->periode + off) return true;
    return false;
}

// The marker bookings carry a club number, a goal count or the attendance as their amount, so the
// period sum gives the value back. A sum of 0 may also mean no booking, which is why spiel_gebucht
// has to be asked first.
int marke(int t, int off, int kat) { return static_cast<int>(Bank_Get_Periodensumme(t, off, kat | BANK_KAT_EINNAHME)); }

void bauen()
{
    // The icons are built once and used again at each later opening.
    if (gebaut) return;
    gebaut = true;
    tafel[0] = Menue_Icon_Neu(ICON_TAFEL, 16092, ICON_FLAG_STANDARD, 0, 63, 86, 0);
    tafel[0].draw_handler = Finanz_Screen_Zeichnen;
    tafel[1] = Menue_Icon_Neu(ICON_FRUEHER, 16093, ICON_FLAG_STANDARD, ICON_GEDRUECKT_BILD, 81, 466, 19);
    tafel[1].bild_gedrueckt = 16094;
    tafel[1].event_handler = Finanz_Screen_Blaettern;
    tafel[2] = Menue_Icon_Neu(ICON_SPAETER, 16095, ICON_FLAG_STANDARD, ICON_GEDRUECKT_BILD, 113, 466, 19);
    tafel[2].bild_gedrueckt = 16096;
    tafel[2].event_handler = Finanz_Screen_Blaettern;
    // The list is handed over without a count, so an empty icon closes it.
    tafel[3] = Screen_Icon{};
}

// The format must take one integer, the colour, and then two strings, in that order.
void zeile(int font, const char* format, int y, int farbe, const char* a, const char* b)
{
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(font), format, 0, y, farbe, a, b);
}

// A total of 0 is replaced by 1, so an empty block shows 0 % instead of dividing by zero. Adding
// 0.5 rounds amounts of 0 or more: 2 of 3 gives 67. Rows are rounded singly, so three equal ones
// show 33 each and add up to 99.
int anteil(int betrag, int summe) { return static_cast<int>(static_cast<float>(betrag) / static_cast<float>(summe ? summe : 1) * 100.0f + 0.5f); }

} // namespace

const Finanz_Daten* Finanz_Zeilen_Holen(int off)
{
    Finanz_Daten& d = daten;
    const int t = team();
    d.einnahmen = d.ausgaben = 0;
    for (int i = 0; i < FINANZ_ZEILEN; ++i) {
        Finanz_Zeile& z = d.zeile[i];
        z.text = ZEILEN[i][0];
        z.kategorie = ZEILEN[i][1];
        z.einnahme = ZEILEN[i][2];
        z.label = text(z.text);
        // Without an active club the rows keep their labels and categories but show 0.
        z.betrag = t >= 0 ? static_cast<int>(Bank_Get_Periodensumme(t, off, z.kategorie | (z.einnahme ? BANK_KAT_EINNAHME : 0))) : 0;
        (z.einnahme ? d.einnahmen : d.ausgaben) += z.betrag;
    }
    d.zuschauer = 0;
    if (t >= 0 && spiel_gebucht(t, off)) {
        d.heim = marke(t, off, BANK_KAT_MARKE_HEIM);
        d.gast = marke(t, off, BANK_KAT_MARKE_GAST);
        d.heimtore = marke(t, off, BANK_KAT_MARKE_HEIMTORE);
        d.gasttore = marke(t, off, BANK_KAT_MARKE_GASTTORE);
        d.zuschauer = marke(t, off, BANK_KAT_MARKE_ZUSCHAUER);
    } else {
        d.heim = t;
        d.gast = Team_Globale.gegner;
        // The active club was entered as the home side first; side 1 means it plays away.
        if (Team_Globale.seite == 1) std::swap(d.heim, d.gast);
        // -1 tells the drawing code that there is no score, as 0 is a valid goal count.
        d.heimtore = -1;
        d.gasttore = -1;
    }
    return &d;
}

int Finanz_Screen_Offset() { return offset; }

void Finanz_Screen_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(ICON_TAFEL)) return;
    bauen();
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    Gfx_Textcache_Leeren();
    Menue_Screen_Icon_Liste_Hinzufuegen(tafel);
    tafel[1].hilfe_text = text(T_BLAETTERN);
    tafel[2].hilfe_text = text(T_BLAETTERN);
    // Starts on the period before the current one if the account has it, otherwise on the current
    // one.
    offset = team() >= 0 && Bank_Periode_Vorhanden(team(), -1) ? -1 : 0;
    Finanz_Zeilen_Holen(offset);
    tag_gebaut = Kalender_Get_Tag();
}

void Finanz_Screen_Blaettern(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK) || team() < 0) return;
    if (icon->nummer == ICON_FRUEHER) {
        --offset;
        // Going back past the oldest period wraps to the current one: with periods down to -3, the
        // next step from -3 shows 0.
        if (!Bank_Periode_Vorhanden(team(), offset)) offset = 0;
    } else {
        ++offset;
        // Going forward from 0 wraps to the oldest period, found by stepping back until one is
        // missing; BANK_BUCHUNGEN bounds the search.
        if (offset > 0) {
            offset = 0;
            while (offset > -BANK_BUCHUNGEN && Bank_Periode_Vorhanden(team(), offset - 1)) --offset;
        }
    }
    Gfx_Textcache_Leeren();
    Finanz_Zeilen_Holen(offset);
}

void Finanz_Screen_Zeichnen(Screen_Icon*, int, int, int)
{
    if (!Screen_Rastport) return;
    if (Kalender_Get_Tag() != tag_gebaut) {
        Finanz_Zeilen_Holen(offset);
        tag_gebaut = Kalender_Get_Tag();
    }
    const Finanz_Daten& d = daten;
    const int t = team();
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(11), "^c%05d%s", 213, 108, WEISS, text(T_TITEL));
    for (int i = 0; i < FINANZ_ZEILEN; ++i) {
        const Finanz_Zeile& z = d.zeile[i];
        // Money-in rows run from y 151 to 202, money-out rows from 265 to 367; the gap holds the
        // first total and the second heading.
        const int y = i < FINANZ_EINNAHMEN ? 151 + 17 * i : 265 + 17 * (i - FINANZ_EINNAHMEN);
        zeile(9, "^c%05d^tl0228%s^fb0009^tr0564%s^fe", y, WEISS, z.label,
              Bank_Geld_Zu_Text(static_cast<float>(z.betrag), t, -1));
        Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(9), "^c%05d^fb0009^tr0735%d^fe %%", 0, y, WEISS,
                                 anteil(z.betrag, i < FINANZ_EINNAHMEN ? d.einnahmen : d.ausgaben));
    }
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(11), "^c%05d%s", 213, 131, WEISS, text(T_EINNAHMEN));
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(11), "^c%05d^tl0213%s^fb0012^tr0564%s^tr0735%d^fe %%", 0,
                             222, WEISS, text(T_SUMME), Bank_Geld_Zu_Text(static_cast<float>(d.einnahmen), t, -1), 100);
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(11), "^c%05d%s", 213, 245, WEISS, text(T_AUSGABEN));
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(11), "^c%05d^tl0213%s^fb0012^tr0564%s^tr0735%d^fe %%", 0,
                             388, WEISS, text(T_SUMME), Bank_Geld_Zu_Text(static_cast<float>(d.ausgaben), t, -1), 100);
    const int bilanz = d.einnahmen - d.ausgaben;
    // A balance of exactly 0 gets the same picture as a surplus.
    if (Rastport* b = Menue_Get_Slave_Rastport(bilanz >= 0 ? 16097 : 16098, nullptr))
        Blit_Draw(b, 0, 0, b->width, b->height, Screen_Rastport, 422, 398, Blit_Preset[1]);
    zeile(11, "^c%05d^tl0213%s^fb0012^tr0564%s^fe", 417, WEISS, text(T_BILANZ),
          Bank_Geld_Zu_Text(static_cast<float>(bilanz), t, -1));
    // An unknown opponent is -1, and then the pairing is left out.
    if (d.heim >= 0 && d.gast >= 0) {
        const char* h = Team_String(TEAM_NAME_ZEIGER, d.heim, nullptr, 0);
        const char* g = Team_String(TEAM_NAME_ZEIGER, d.gast, nullptr, 0);
        zeile(11, "^c%05d^tr0324%s^tz0334-^tl0348%s", 475, WEISS, h ? h : "", g ? g : "");
    }
    if (d.heimtore < 0) {
        Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(8), "^c%05d^tz0334%s", 0, 508, SPIELFARBE, "( - : - )");
    } else {
        Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(8), "^c%05d^tr0328%d^tz0334:^tl0344%d", 0, 495,
                                 SPIELFARBE, d.heimtore, d.gasttore);
        char zahl[32] = "";
        Bank_Zahl_Zu_Text(zahl, d.zuschauer, 1);
        zeile(8, "^c%05d^tz0344%s %s", 515, SPIELFARBE, zahl, text(T_ZUSCHAUER));
    }
}

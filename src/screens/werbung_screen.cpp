/*
 * Shows a club's sponsoring contracts beside the current offer and handles three buttons: accept,
 * search and the automatic switch. Opening builds the icons once, sets labels and button states
 * from the contracts and adds the board. Clicks pass the work to the Werbung functions and change
 * little here themselves. The draw handler reads the contracts afresh each time it runs, so
 * results of a click show at the next drawing without being handed over.
 */
#include "screens/werbung_screen.h"

#include "club/bank.h"
#include "club/club.h"
#include "club/team.h"
#include "club/werbung.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "net/net.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "screens/buero.h"
#include "screens/spielerzeile.h"

#include <algorithm>

namespace {

constexpr int WEISS = 0xFFFF;
constexpr int GELB = 0xDF1B;
constexpr int GRAU = 0x8C51;
constexpr int HELL = 0xC638;
// Text heights of the eight contract rows, by slot; the gaps differ, so they are listed and not
// computed.
constexpr int ZEILE_Y[8] = {154, 187, 220, 249, 278, 307, 336, 365};
constexpr int ERSATZ_Y = 410;
// The company column: from its left edge at 424 to the term centred on 588, which keeps
// half a two-digit term and a gap of four to its left.
constexpr int NAME_BREITE = 588 - 424 - 12;

enum {
    // The first of three button labels, 0 to 2, in the order of the buttons in bauen; T_HILFE runs
    // in the same order.
    T_ANNEHMEN = 0,
    T_HILFE = 3, // 3..5
    T_SPALTEN = 6, // 6..10
    T_SUMME = 11,
    T_ERSATZ_1 = 12,
    T_ERSATZ_2 = 13,
    T_SUMME_ERSATZ = 14,
    T_EINNAHMEN = 15,
    T_ANGEBOT_LABEL = 16, // 16..19
    T_SUCHE = 20,
    T_KOSTEN = 21,
    T_SPIEL = 22,
    T_SPIELE = 23,
    T_JE_SPIEL = 24,
    T_LETZTES = 25,
    T_LETZTE = 26,
    T_ANGEBOT = 51,
    T_VERTRAEGE = 52,
    T_VERHANDLUNG = 55, // 55..57
};

// The board, the three buttons in slots 1 to 3 and an empty icon at the end; labels[k] belongs to
// tafel[1 + k].
Screen_Icon tafel[5];
Icon_Text_Eintrag labels[3];
bool gebaut = false;

const char* text(int n)
{
    return Screen_Text(TEXT_WERBUNG_SCREEN, n);
}

using buero::eigenes;
// Null when there is no own club. The callers check for it before they read.
Werbung_Vertraege* vertraege() { return eigenes() >= 0 ? Werbung_Get_Vertraege(eigenes()) : nullptr; }
const char* geld(int betrag) { return Bank_Geld_Zu_Text(static_cast<float>(betrag), eigenes(), -1); }

void protokoll(const char* was)
{
    const Werbung_Vertraege* v = vertraege();
    if (!v) return;
    Msg_Debug("Werbung %s: Verein %d Angebot %d/%d/%d Automatik %d Konto %d Vertraege %d %d %d %d %d %d %d %d Ersatz %d",
              was, eigenes(), v->angebot_sponsor, v->angebot_art, v->angebot_betrag, v->automatik & 1,
              Bank_Get_Kontostand(eigenes(), 0, -1), v->betrag[0], v->betrag[1], v->betrag[2], v->betrag[3],
              v->betrag[4], v->betrag[5], v->betrag[6], v->betrag[7], v->ersatz_betrag[0]);
}

void bauen()
{
    // The icons are made once; texts and states that can change are set at each opening instead.
    if (gebaut) return;
    gebaut = true;
    tafel[0] = Menue_Icon_Neu(WERBUNG_SCREEN_TAFEL, 16099, ICON_FLAG_STANDARD, ICON_TRANSPARENT, 3, 86, 2);
    tafel[0].draw_handler = Werbung_Screen_Zeichnen;
    // Per button: number, normal image, second image, x and y. The order fixes the slot, the label
    // and the help text.
    static constexpr int KNOPF[3][5] = {{WERBUNG_SCREEN_ANNEHMEN, 16100, 16101, 61, 405},
                                        {WERBUNG_SCREEN_SUCHEN, 16102, 16103, 61, 521},
                                        {WERBUNG_SCREEN_AUTOMATIK, 16104, 16105, 442, 520}};
    for (int k = 0; k < 3; ++k) {
        Screen_Icon& i = tafel[1 + k];
        // The third button is a switch that stays on, so its second image is the one for "on";
        // with the other two it is the one shown while pressed.
        const bool schalter = k == 2;
        i = Menue_Icon_Neu(KNOPF[k][0], KNOPF[k][1], ICON_FLAG_STANDARD | ICON_FLAG_TEXTE,
                           schalter ? ICON_TOGGLE : ICON_GEDRUECKT_BILD, KNOPF[k][3], KNOPF[k][4], 3);
        if (schalter)
            i.bild_an = KNOPF[k][2];
        else
            i.bild_gedrueckt = KNOPF[k][2];
        i.event_handler = Werbung_Screen_Klick;
        Buero_Knopf_Label(i, labels[k]);
    }
    tafel[4] = Screen_Icon{};
}

void suche_dimmen(const Werbung_Vertraege* v)
{
    // tafel[2] is the search button. During a pause it is disabled, otherwise enabled again.
    if (v && v->pause)
        tafel[2].status |= ICON_DEAKTIVIERT;
    else
        tafel[2].status &= ~ICON_DEAKTIVIERT;
}

void text_aus(int font, int farbe, int y, const char* format, const char* a)
{
    // The format has to take the colour first and the text second, as the two are passed in that
    // order.
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(font), format, 0, y, farbe, a);
}

} // namespace

void Werbung_Screen_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(WERBUNG_SCREEN_TAFEL)) return;
    bauen();
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    Gfx_Textcache_Leeren();
    for (int k = 0; k < 3; ++k) {
        labels[k].text = text(T_ANNEHMEN + k);
        tafel[1 + k].hilfe_text = text(T_HILFE + k);
    }
    const Werbung_Vertraege* v = vertraege();
    // The switch is kept in the icon as well as in the contracts, so it is matched to bit 0 here,
    // before the board appears.
    if (v && eigenes() >= 0) Manager_Icon_Button_An_Aus(eigenes(), WERBUNG_SCREEN_AUTOMATIK, v->automatik & 1);
    suche_dimmen(v);
    Menue_Screen_Icon_Liste_Hinzufuegen(tafel);
    protokoll("Oeffnen");
}

void Werbung_Screen_Klick(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    const int team = eigenes();
    Werbung_Vertraege* v = vertraege();
    // Without an own club the buttons do nothing.
    if (!v) return;
    switch (icon->nummer) {
    case WERBUNG_SCREEN_ANNEHMEN:
        Werbung_Angebot_Annehmen(team);
        protokoll("Annehmen");
        break;
    case WERBUNG_SCREEN_SUCHEN: {
        // The same condition that dims the button, tested again so that a search during a pause
        // has no effect.
        if (v->pause) return;
        Werbung_Neues_Angebot(team, 1);
        const int stufe = Werbung_Verhandeln(team);
        // Results 1 to 3 select the texts 55 to 57; with another result the manager gets no
        // message.
        if (stufe >= 1 && stufe <= 3) Msg_To_Manager(0, team, "%s", text(T_VERHANDLUNG + stufe - 1));
        if (Netzwerk_Ist_Client()) Bank_Internet_Client_Get_Daten_1(team);
        // Reads the contracts again, since the search may have begun a pause and the button has to
        // show it at once.
        suche_dimmen(vertraege());
        protokoll("Suchen");
        break;
    }
    case WERBUNG_SCREEN_AUTOMATIK: {
        // Flips bit 0 and leaves the others alone: 6 becomes 7, and 7 becomes 6 again.
        v->automatik = static_cast<int16_t>(v->automatik ^ 1);
        const int an = v->automatik & 1;
        // A network client reports both switching on and switching off. Elsewhere the automatic
        // runs at once, and only when it was switched on.
        if (Netzwerk_Ist_Client())
            Werbung_Internet_Client_Vertrag_Abschliessen(team, an, 0, 0);
        else if (an)
            Werbung_Automatik(team, 0);
        Manager_Icon_Button_An_Aus(team, WERBUNG_SCREEN_AUTOMATIK, an);
        protokoll("Automatik");
        break;
    }
    default: break;
    }
}

void Werbung_Screen_Zeichnen(Screen_Icon*, int, int, int)
{
    if (!Screen_Rastport) return;
    FONT* f9 = Util_Get_Font(9);
    FONT* f11 = Util_Get_Font(11);
    // Headings and labels come before the contracts are looked up, so they appear even without an
    // own club.
    text_aus(11, WEISS, 108, "^c%05d^tz0116%s", text(T_ANGEBOT));
    text_aus(11, WEISS, 108, "^c%05d^tl0269%s", text(T_VERTRAEGE));
    Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tz0370%s^tz0488%s^tz0580%s^tz0640%s^tz0726%s", 0, 132, WEISS,
                             text(T_SPALTEN), text(T_SPALTEN + 1), text(T_SPALTEN + 2), text(T_SPALTEN + 3),
                             text(T_SPALTEN + 4));
    text_aus(9, GELB, 387, "^c%05d^tl0269%s", text(T_SUMME));
    text_aus(9, GRAU, 415, "^c%05d^tl0264%s", text(T_ERSATZ_1));
    text_aus(9, GRAU, 435, "^c%05d^tl0264%s", text(T_ERSATZ_2));
    text_aus(9, GELB, 466, "^c%05d^tl0269%s", text(T_SUMME_ERSATZ));
    text_aus(11, GELB, 495, "^c%05d^tl0269%s", text(T_EINNAHMEN));
    static constexpr int LABEL_Y[4] = {199, 239, 279, 363};
    for (int k = 0; k < 4; ++k) text_aus(9, HELL, LABEL_Y[k], "^c%05d^tl0019%s", text(T_ANGEBOT_LABEL + k));
    text_aus(11, GELB, 488, "^c%05d^tz0119%s", text(T_SUCHE));

    const Werbung_Vertraege* v = vertraege();
    if (!v) return;
    Gfx_Text_Schatten_Printf(Screen_Rastport, f11, "^c%05d^tz0119%s %s", 0, 506, GELB, text(T_KOSTEN),
                             geld(Werbung_Get_Angebotskosten(eigenes())));
    // Counts the empty slots per kind of contract; the reserve contract below is paid by these
    // numbers.
    int frei[3] = {};
    int summe = 0;
    for (int s = 0; s < 8; ++s) {
        const int art = Werbung_Get_Vertragsart(s);
        // An amount of 0 marks an empty slot. It is counted under its kind, if that is 0 to 2, and
        // draws no row.
        if (v->betrag[s] == 0) {
            if (art >= 0 && art < 3) ++frei[art];
            continue;
        }
        text_aus(11, GELB, ZEILE_Y[s] + 2, "^c%05d^fb0012^tr0777%s^fe", geld(v->betrag[s]));
        summe += v->betrag[s];
    }
    int ersatz = 0;
    // The first rate decides whether there is a reserve contract; the other two are not tested.
    if (v->ersatz_betrag[0] != 0)
        for (int k = 0; k < 3; ++k) {
            Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tr0699%dx^fb0009^tr0777%s^fe", 0, ERSATZ_Y + 19 * k,
                                     GELB, frei[k], geld(v->ersatz_betrag[k]));
            // Each kind pays its rate per empty slot: with 2, 0 and 1 free and rates of 500, 300
            // and 200 that is 1000 + 0 + 200 = 1200.
            ersatz += frei[k] * v->ersatz_betrag[k];
        }
    for (int s = 0; s < WERBUNG_SLOTS; ++s) {
        // Slots from 8 on stand for the reserve contract, whose amounts are kept apart in
        // ersatz_betrag, and are drawn at ERSATZ_Y.
        const bool belegt = s < 8 ? v->betrag[s] != 0 : v->ersatz_betrag[0] != 0;
        if (!belegt) continue;
        const int y = s < 8 ? ZEILE_Y[s] : ERSATZ_Y;
        // Kept within the sponsors, because the number selects both the name and the image 16128 +
        // sponsor.
        const int sponsor = std::clamp<int>(v->sponsor[s], 0, WERBUNG_SPONSOREN - 1);
        // The name ends before the column of the term; a name cut there shows it.
        char name[64];
        Util_Text_Einpassen(Werbung_Get_Sponsor_Name(sponsor), name, sizeof name, 11, NAME_BREITE);
        Gfx_Text_Schatten_Printf(Screen_Rastport, f11, "^c%05d^tl0424%s^tz0588%d", 0, y + 2, WEISS, name,
                                 v->laufzeit[s]);
        Spielerzeile_Bild(16128 + sponsor, 327, y - 17, true);
        if (v->sperre[s] == 0) Spielerzeile_Bild(16106, 617, y - 16);
    }
    // Printed after the loops that add them up: the fixed contracts, the reserve and the two
    // together.
    text_aus(9, GELB, 387, "^c%05d^tr0777%s", geld(summe));
    text_aus(9, GELB, 466, "^c%05d^tr0777%s", geld(ersatz));
    text_aus(11, GELB, 498, "^c%05d^tr0777%s", geld(summe + ersatz));

    // An amount of 0 means there is no offer, and the offer's side shows its labels alone.
    if (v->angebot_betrag == 0) return;
    const int sponsor = std::clamp(v->angebot_sponsor, 0, WERBUNG_SPONSOREN - 1);
    Spielerzeile_Bild(16108 + sponsor, 67, 122, true);
    text_aus(11, WEISS, 173, "^c%05d^tz0117%s", Werbung_Get_Sponsor_Name(sponsor));
    text_aus(9, HELL, 216, "^c%05d^tl0019%s", Werbung_Get_Vertragsart_Name(v->angebot_art));
    Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tl0019%d %s", 0, 256, WEISS, v->angebot_laufzeit,
                             text(v->angebot_laufzeit == 1 ? T_SPIEL : T_SPIELE));
    // An offer of kind 3 is a reserve contract and has a rate for each of the three kinds, in rows
    // at 296, 318 and 340.
    if (v->angebot_art == 3) {
        for (int k = 0; k < 3; ++k)
            Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^fb0009^tr0212%s^fe %s", 0, 296 + 22 * k, WEISS,
                                     geld(v->angebot_ersatz[k]), text(T_JE_SPIEL));
    } else {
        // Other offers have one amount, set in the row of their kind: kind 1 at 296 + 22 = 318.
        // The two remaining rows get an image instead.
        const int art = std::clamp(v->angebot_art, 0, 2);
        Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tr0212%s %s", 0, 296 + 22 * art, WEISS,
                                 geld(v->angebot_betrag), text(T_JE_SPIEL));
        for (int k = 0; k < 3; ++k)
            if (k != art) Spielerzeile_Bild(16107, 18, 285 + 22 * k);
    }
    // The matches left once the lock is taken off the term: a term of 10 with a lock of 4 gives 6.
    // The singular text is used for exactly 1.
    const int frei_ab = v->angebot_laufzeit - v->angebot_sperre;
    Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tl0019%d %s", 0, 380, WEISS, frei_ab,
                             text(frei_ab == 1 ? T_LETZTES : T_LETZTE));
}

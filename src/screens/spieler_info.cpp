/*
 * Shows one player on a modal card and lets the user step to others from there. Opening the card
 * hooks a static icon table into the menu's list, looks up the label texts and stores player,
 * team, browse mode and line-up slot in one shared state. The drawing handler takes its player and
 * team from that state, and the event handler changes it through the browse step, opens the
 * talents or closes the card. Closing sets the player to -1, which stops the drawing.
 */
#include "screens/spieler_info.h"
#include "screens/spieler_info_test.h"

#include "club/attribut.h"
#include "club/bank.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "gfx/font_printf.h"
#include "gfx/gesicht.h"
#include "gfx/rastport.h"
#include "gfx/wappen.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "screens/spieler_talente.h"
#include "screens/spielerzeile.h"
#include "season/spiele.h"

#include <string>

namespace {

constexpr int WEISS = 65535;
// Shortest pause between two browse steps. A step exactly 200 ms after the last one is still
// refused, because the test is "<=".
constexpr uint32_t BLAETTERN_MS = 200;
constexpr int TEXTE = 16;

// Entries of the card's section beyond the labels.
enum {
    T_SCHLIESSEN = 16,
    T_ROTSPERRE = 17,
    T_GELBSPERRE = 18,
    T_GELBROTSPERRE = 19,
    T_SPIELE = 20,
    T_SPIEL = 21,
    T_LERNT_NICHTS = 22,
    T_VERLETZT = 23,
    T_GESPERRT = 24,
    T_BEREIT = 25,
    T_GELBROT = 26,
};
// Help texts of ZUSATZTEXTE_PAVO.
constexpr int HILFE_TALENTE = 1;
constexpr int HILFE_PFEILE = 15;

// What the card shows and where browsing stands. A player of -1 means nothing is drawn; a team of
// -1 is allowed and gives an empty club name. The slot matters in the two club modes, while the
// transfer list finds its position anew from the player.
struct Zustand {
    int spieler = -1;
    int team = -1;
    int modus = 0;
    int platz = 0;
    uint32_t blaettern_zeit = 0;
};
Zustand z;

// Six icons and a closing entry. The icons hold pointers into the text arrays below, so all of
// these must outlive the time the card is on screen.
Screen_Icon icons[7];
Icon_Text_Eintrag texte[TEXTE];
Icon_Text_Eintrag schliessen_text;
bool gebaut = false;

void bauen();

// The table is built before the first look-up; every number asked for is in it.
Screen_Icon& icon(int nummer)
{
    bauen();
    return *Menue_Icon_In_Liste_Suchen(icons, nummer);
}

const char* text(int n)
{
    return Screen_Text(TEXT_SPIELER_INFO_SCREEN, n);
}

// Looks a text up by a key made of a star and the number, so n = 5 asks for "*5" in the given
// section.
const char* referenz(int section, int n)
{
    return Gfx_Text_Referenz(std::string("*").append(std::to_string(n)).c_str(), Screen_Texte[section]);
}

void bauen()
{
    // The table is filled once and then kept, so whatever an opening changes in the icons is still
    // there at the next one.
    if (gebaut) return;
    gebaut = true;
    auto neu = [](int nummer, int bild, int gedrueckt, int x, int y, int prio) {
        Screen_Icon i;
        i.nummer = static_cast<int16_t>(nummer);
        i.bild = bild;
        i.bild_gedrueckt = gedrueckt;
        i.flags = ICON_FLAG_STANDARD | ICON_FLAG_MODAL | ICON_FLAG_RECHTSKLICK;
        i.status = ICON_TRANSPARENT;
        i.x = static_cast<int16_t>(x);
        i.y = static_cast<int16_t>(y);
        i.prioritaet = static_cast<int8_t>(prio);
        i.event_handler = Spieler_Info_Screen_Ereignis;
        return i;
    };
    // The priorities rise from 12 for the background over 13 for the card to 14 for the buttons
    // lying on it. The background spans 800 by 600, so a click beside the card also reaches the
    // event handler and closes it.
    icons[0] = neu(KARTE_HINTERGRUND, -1, -1, 0, 0, 12);
    icons[0].flags |= ICON_FLAG_ABGEDUNKELT;
    icons[0].breite = 800;
    icons[0].hoehe = 600;
    icons[1] = neu(KARTE, 28000, -1, 32, 101, 13);
    icons[1].flags |= ICON_FLAG_TEXTE;
    icons[1].draw_handler = Spieler_Info_Screen_Zeichnen;
    icons[1].extra = &texte[0];
    icons[2] = neu(KARTE_LINKS, 28004, 28006, 36, 412, 14);
    icons[3] = neu(KARTE_RECHTS, 28005, 28007, 86, 412, 14);
    icons[4] = neu(KARTE_SCHLIESSEN, 28010, 28011, 684, 415, 14);
    icons[4].flags |= ICON_FLAG_TEXTE;
    icons[4].extra = &schliessen_text;
    icons[5] = neu(KARTE_TALENTE, 28009, 28008, 70, 412, 14);
    // Only the four buttons have a pressed picture; background and card were given -1 for it and
    // stay without this status.
    for (int i = 2; i <= 5; ++i) icons[i].status |= ICON_GEDRUECKT_BILD;
    // The entry numbered -1 marks the end of the table, as no count is passed along with it. New
    // icons go before it, and the array grows with them.
    icons[6] = Screen_Icon{};
    icons[6].nummer = -1;

    // The labels: absolute places, but for two lines centred on the card's middle.
    static constexpr int ORT[TEXTE][2] = {{100, 247}, {548, 247}, {43, 290},  {224, 290}, {50, 180},  {50, 195},
                                          {43, 380},  {43, 398},  {152, 428}, {290, 421}, {450, 428}, {152, 446},
                                          {290, 450}, {450, 446}, {580, 350}, {290, 436}};
    for (int k = 0; k < TEXTE; ++k) {
        Icon_Text_Eintrag& e = texte[k];
        e = Icon_Text_Eintrag{};
        e.font = 9;
        e.flags = (k == 4 || k == 5) ? ICON_TEXT_ZENTRIERT_X : ICON_TEXT_ABSOLUT;
        e.x = static_cast<int16_t>(ORT[k][0]);
        e.y = static_cast<int16_t>(ORT[k][1]);
        // Chains the labels so that the card's single pointer to the first one reaches all
        // sixteen; the null in the last ends the chain.
        e.naechster = k + 1 < TEXTE ? &texte[k + 1] : nullptr;
    }
    schliessen_text = Icon_Text_Eintrag{};
    schliessen_text.font = 9;
    schliessen_text.flags = ICON_TEXT_ZENTRIERT_X;
    schliessen_text.x = -1;
    schliessen_text.y = 18;
}

bool pfeile_aktiv() { return z.modus != KARTE_MODUS_FEST; }

// Mode, team and slot keep their old values here, since the next opening sets them again. The time
// of the last browse step is not reset, so the pause also holds across two cards.
void schliessen()
{
    Menue_Screen_Icon_Liste_Loeschen(icons);
    z.spieler = -1;
}

// Writes the state twice, as a short label and as a detail line. Injury comes first and returns,
// so a player who is both injured and suspended shows only the injury.
void status_zeichnen(int sp)
{
    const uint32_t status = static_cast<uint32_t>(Spieler_Wert(SP_STATUS, sp, 0, READ));
    if (status & SP_STATUS_VERLETZT) {
        const int wochen = Spieler_Wert(SP_VERLETZT_WOCHEN, sp, 0, READ);
        Spielerzeile_Bild(24013, 172, 386);
        Spielerzeile_Text(9, 326, 290, "^c%05d^tz0001%s", WEISS, text(T_VERLETZT));
        Spielerzeile_Text(9, 190, 398, "^c%05d%s (%d %s)", WEISS,
                          Spieler_Get_Verletzungsname(Spieler_Wert(SP_VERLETZUNG, sp, 0, READ)), wochen,
                          text(wochen == 1 ? T_SPIEL : T_SPIELE));
        return;
    }
    // Leaves the reasons other than injury. When the competition's counter has no positive value,
    // the code falls through to the ready texts below.
    if (status & (SP_STATUS_NICHT_VERFUEGBAR & ~SP_STATUS_VERLETZT)) {
        const int wettbewerb = Spielerzeile_Aktueller_Wettbewerb(z.team);
        const int zaehler = Spiele_Get_Wettbewerb_Ereignis(wettbewerb, 8, -1, sp, -1, -1);
        if (zaehler > 0) {
            // The pictures share one place, so with several bits set the last one drawn lies on
            // top: 0x20 and 0x80 together end with 24010. The label follows the single bit that
            // the suspension look-up returns.
            if (zaehler & 0x20) Spielerzeile_Bild(24012, 172, 386);
            if (zaehler & 0x40) Spielerzeile_Bild(24011, 172, 386);
            if (zaehler & 0x80) Spielerzeile_Bild(24010, 172, 386);
            const Spielerzeile_Sperre s = Spielerzeile_Sperre_Lesen(sp, wettbewerb);
            const int label = s.bit == 0x80 ? T_ROTSPERRE : s.bit == 0x40 ? T_GELBROTSPERRE : s.bit == 0x20 ? T_GELBSPERRE
                                                                                                         : T_GESPERRT;
            Spielerzeile_Text(9, 326, 290, "^c%05d^tz0001%s", WEISS, text(label));
            Spielerzeile_Text(9, 190, 398, "^c%05d%s: (%d %s)", WEISS, text(label), s.spiele,
                              text(s.spiele == 1 ? T_SPIEL : T_SPIELE));
            return;
        }
    }
    Spielerzeile_Text(9, 326, 290, "^c%05d^tz0001%s", WEISS, text(T_BEREIT));
    Spielerzeile_Text(9, 190, 398, "^c%05d%s", WEISS, text(T_BEREIT));
}

void attribute_zeichnen(int sp)
{
    // Preset to -1 so that places without an active attribute are skipped when drawing.
    int aktive[3] = {-1, -1, -1};
    Attribute_Get_Attribute(sp, aktive, 3, 0);
    for (int i = 0; i < 3; ++i)
        if (aktive[i] >= 0) Spielerzeile_Bild(ATTRIBUTBILD_GROSS + aktive[i], 515 + 80 * i, 264);

    int gelernt[ATTRIBUT_MAX_FELD];
    const int n = Attribute_Get_Attribute(sp, gelernt, ATTRIBUT_MAX_FELD, 1);
    // Ten medium pictures 46 apart start at x 47 to 461. The compact row advances by 26, so an
    // eleventh one starts at 305.
    if (n > 10) {
        // Too many for the large pictures: one compact row without marks.
        Spielerzeile_Bild(28001, 36, 313);
        for (int i = 0; i < n && gelernt[i] >= 0; ++i) Spielerzeile_Bild(ATTRIBUTBILD_KLEIN_AN + gelernt[i], 45 + 26 * i, 330);
        return;
    }
    for (int i = 0; i < n && gelernt[i] >= 0; ++i) {
        Spielerzeile_Bild(ATTRIBUTBILD_MITTEL + gelernt[i], 47 + 46 * i, 318);
        // Drawn after the picture and 7 pixels further left and up, so the mark for an active
        // attribute lies over it.
        if (Attribute_Attribut_Aktief(sp, gelernt[i])) Spielerzeile_Bild(28018, 40 + 46 * i, 311);
    }
}

} // namespace

void Spieler_Info_Screen_Oeffnen(int sp, int tm, int modus)
{
    if (Menue_Screen_Icon_Ist_Vorhanden(KARTE_HINTERGRUND)) return;
    if (sp < 0 || sp >= Spieler_Anzahl) return;
    bauen();
    Menue_Screen_Icon_Liste_Hinzufuegen(icons);
    // The labels use the text of their own index, except 15: it takes text 26, the yellow-red
    // label, and stands at y 436 beside that number.
    for (int k = 0; k < TEXTE; ++k) texte[k].text = referenz(TEXT_SPIELER_INFO_SCREEN, k == 15 ? 26 : k);
    schliessen_text.text = referenz(TEXT_SPIELER_INFO_SCREEN, T_SCHLIESSEN);
    icon(KARTE_LINKS).hilfe_text = icon(KARTE_RECHTS).hilfe_text = referenz(TEXT_ZUSATZTEXTE_PAVO, HILFE_PFEILE);
    icon(KARTE_TALENTE).hilfe_text = referenz(TEXT_ZUSATZTEXTE_PAVO, HILFE_TALENTE);

    z.modus = modus;
    Screen_Icon& links = icon(KARTE_LINKS);
    Screen_Icon& rechts = icon(KARTE_RECHTS);
    // Both branches set status and picture, because the icons keep what an earlier opening left.
    // Without the second one, the arrows would stay disabled after a card opened in the fixed
    // mode.
    if (!pfeile_aktiv()) {
        links.status |= ICON_DEAKTIVIERT;
        rechts.status |= ICON_DEAKTIVIERT;
        links.bild = 28063;
        rechts.bild = 28062;
    } else {
        links.status &= ~ICON_DEAKTIVIERT;
        rechts.status &= ~ICON_DEAKTIVIERT;
        links.bild = 28004;
        rechts.bild = 28005;
    }
    z.team = tm;
    z.spieler = sp;
    // Browsing through a club starts from the slot of the player shown first.
    z.platz = Spieler_Wert(SP_AUFSTELLUNGSPLATZ, sp, 0, READ);
    Msg_Debug("Spielerkarte: Spieler %d, Verein %d, Modus %d", sp, tm, modus);
}

void Spieler_Info_Screen_Schliessen()
{
    // Before the first opening the table is still unfilled and there is nothing to take off the
    // list.
    if (gebaut) schliessen();
}

int Spieler_Info_Screen_Spieler() { return Menue_Screen_Icon_Ist_Vorhanden(KARTE) ? z.spieler : -1; }

// The array must hold the whole transfer window plus one scouted player. Empty or out-of-range
// entries are dropped, so the result has no gaps and may have length 0.
int Spieler_Info_Screen_Transferliste(int liste[12])
{
    int32_t fenster[TEAM_TRANSFERFENSTER];
    for (int32_t& f : fenster) f = -1;
    Team_Zeiger(TEAM_TRANSFERFENSTER_BLOCK, Team_Globale.aktives_team, fenster, COPY_OUT);
    int schluessel[TEAM_TRANSFERFENSTER];
    int n = 0;
    for (int32_t p : fenster)
        if (p >= 0 && p < Spieler_Anzahl) {
            liste[n] = p;
            // List and keys must fill in step, because the sort orders the one by the other.
            schluessel[n++] = Spielerzeile_Typ(p);
        }
    SortMisch_Sortiere(liste, schluessel, n, 1);
    const int scout = Team_Wert(TEAM_VERHANDLUNGS_SPIELER, Team_Globale.aktives_team, 0, READ);
    // Added after sorting, so the scouted player stays last whatever his type.
    if (scout >= 0 && scout < Spieler_Anzahl) liste[n++] = scout;
    return n;
}

void Spieler_Info_Screen_Blaettern(int richtung)
{
    if (Os_Millis() - z.blaettern_zeit <= BLAETTERN_MS) return;
    z.blaettern_zeit = Os_Millis();
    switch (z.modus) {
    case KARTE_MODUS_EIGENER_CLUB:
    case KARTE_MODUS_ANDERER_CLUB: {
        const bool eigener = z.modus == KARTE_MODUS_EIGENER_CLUB;
        // In another club's order the left arrow goes forward.
        z.platz = Spielerzeile_Platz_Weiter(z.platz, eigener ? richtung : -richtung, eigener);
        // The slot moves on even when nobody stands there; the card then keeps its player, and the
        // next step continues from the new slot.
        const int neu = Spielerzeile_Spieler_Auf_Platz(z.team, z.platz);
        if (neu >= 0) z.spieler = neu;
        break;
    }
    case KARTE_MODUS_TRANSFERLISTE: {
        int liste[12];
        // The list is fetched anew for each step, so changes to the window are followed. A shown
        // player who is no longer in it stays on the card.
        const int n = Spieler_Info_Screen_Transferliste(liste);
        for (int i = 0; i < n; ++i)
            if (liste[i] == z.spieler) {
                // Adding n before the second remainder keeps the index from going negative: from i
                // = 0 to the left with n = 5, -1 becomes 4, the last entry.
                z.spieler = liste[((i + richtung) % n + n) % n];
                break;
            }
        break;
    }
    default: return;
    }
    Msg_Debug("Spielerkarte: Spieler %d", z.spieler);
}

// A right click closes the card from every icon. The arrows and the talents button act on a left
// click; the other icons close the card without looking at the event bits.
void Spieler_Info_Screen_Ereignis(Screen_Icon* i, int event)
{
    if (!i) return;
    const int n = i->nummer;
    const bool rechtsklick = event & MENUE_EVENT_RECHTSKLICK;
    if (n == KARTE_LINKS || n == KARTE_RECHTS) {
        if (rechtsklick)
            schliessen();
        else if (event & MENUE_EVENT_KLICK)
            Spieler_Info_Screen_Blaettern(n == KARTE_RECHTS ? 1 : -1);
        return;
    }
    if (n == KARTE_TALENTE) {
        if (rechtsklick) {
            schliessen();
        } else if (event & MENUE_EVENT_KLICK) {
            // The talents screen numbers the last two modes the other way round: the fixed mode 2
            // becomes 3 and the transfer list 3 becomes 2. The mask keeps the index within the
            // four entries.
            static constexpr int TALENT_MODUS[4] = {0, 1, 3, 2};
            Spieler_Talente_Screen_Oeffnen(z.spieler, TALENT_MODUS[z.modus & 3]);
        }
        return;
    }
    schliessen();
}

// Draws at fixed screen coordinates and ignores the icon and position passed in.
void Spieler_Info_Screen_Zeichnen(Screen_Icon*, int, int, int)
{
    const int sp = z.spieler;
    if (sp < 0 || sp >= Spieler_Anzahl) return;
    Gesicht_Zeichnen(sp, z.team, Screen_Rastport, 117, 103, -1, -1);

    const int tore = Spielerzeile_Saisonwert(sp, 4);
    // Bit 31 does not fit a positive int, so the mask is written unsigned and cast.
    const int zweite = Spielerzeile_Saisonwert(sp, static_cast<int>(0x80000000u));
    // These masks differ from the suspension bits in status_zeichnen: 32 counts yellow-red cards
    // here, while 0x20 there stands for a yellow-card suspension.
    const int gelb = Spielerzeile_Saisonwert(sp, 16);
    const int rot = Spielerzeile_Saisonwert(sp, 64);
    const int gelbrot = Spielerzeile_Saisonwert(sp, 32);

    Wappen_Zeichnen(z.team, Screen_Rastport, 541, 160, 0, 0, nullptr);
    const char* verein = z.team >= 0 ? Team_String(TEAM_NAME_ZEIGER, z.team, nullptr, READ) : nullptr;
    Spielerzeile_Text(14, 364, 205, "^c%05d^tz0001%s", WEISS, Font_Name_Ohne_Codes(verein ? verein : ""));

    Spielerzeile_Bild(Spielerzeile_Typ_Bild(sp, TYPBILD_KARTE), 251, 114, true);
    // Players of the transfer market's team are shown without a shirt number.
    if (z.team != Team_Globale.transfermarkt_team)
        Spielerzeile_Text(14, 260, 135, "^c%05d^tr0025%d", WEISS, Spieler_Wert(SP_RUECKENNUMMER, sp, 0, READ));
    Spielerzeile_Text(14, 260, 135, "^c%05d^tr0073%s", WEISS, Spielerzeile_Typ_Kurzname(sp));
    Spielerzeile_Text(14, 260, 160, "^c%05d%s", WEISS,
                      Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, sp, nullptr, READ)));

    const int fitness = Spielerzeile_Fitness_Bild(sp, FITNESSBILD_KARTE);
    if (fitness >= 0) Spielerzeile_Bild(fitness, 166, 268, true);
    Global_Zeichne_Spieler_Sterne(sp, -1, 205, 214, 1, 1);
    // The contract in matches: the number with its unit, a little left of the bare number's
    // place so that both fit the box.
    const int vertrag = Spieler_Wert(SP_REST_EINSAETZE, sp, 0, READ);
    Spielerzeile_Text(9, 600, 247, "^c%05d%d %s", WEISS, vertrag, text(vertrag == 1 ? T_SPIEL : T_SPIELE));

    status_zeichnen(sp);

    const int lernt = Attribute_Get_Lernattribut(sp);
    if (lernt < 0) {
        Spielerzeile_Text(9, 190, 380, "^c%05d%s", WEISS, text(T_LERNT_NICHTS));
    } else {
        // The number of the learned attribute serves both as the player field holding his points
        // and as the index of its definition, so the two numberings must stay the same.
        const int prozent = Util_Percent(static_cast<float>(Spieler_Wert(lernt, sp, 0, READ)),
                                         static_cast<float>(Attribut_Definition[lernt].noetige_punkte));
        // The percent sign goes in as an argument, which keeps a bare one out of the format
        // string.
        Spielerzeile_Text(9, 190, 380, "^c%05d%s (%d %s)", WEISS, Attribut_Definition[lernt].name, prozent, "%");
    }

    // The heights of these seven lines match those of their labels in ORT, for example 428 for
    // label 8, so both have to be moved together.
    Spielerzeile_Text(9, 0, 428, "^c%05d^tr0258%d", WEISS, tore);
    Spielerzeile_Text(9, 0, 446, "^c%05d^tr0258%d", WEISS, zweite);
    Spielerzeile_Text(9, 0, 421, "^c%05d^tr0418%d", WEISS, gelb);
    Spielerzeile_Text(9, 0, 436, "^c%05d^tr0418%d", WEISS, gelbrot);
    Spielerzeile_Text(9, 0, 450, "^c%05d^tr0418%d", WEISS, rot);
    Spielerzeile_Text(9, 515, 428, "^c%05d^tr0150%s", WEISS,
                      Bank_Geld_Zu_Text(static_cast<float>(Spieler_Get_Gehalt(sp)), z.team, -1));
    Spielerzeile_Text(9, 515, 446, "^c%05d^fb0008^fe^tr0150%s", WEISS,
                      Bank_Geld_Zu_Text(static_cast<float>(Spieler_Get_Marktwert(sp)), z.team, -1));

    attribute_zeichnen(sp);
}

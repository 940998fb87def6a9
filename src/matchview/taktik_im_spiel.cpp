/*
 * Shows a draggable window over a running match and lets the user step values and flip switches
 * for one side. Opening fills a static icon table once, restores the window's stored place and the
 * switch states, and hands the table to the menu, whose click and draw handlers then do the work.
 * Clicks and drawing reach the values through the same two accessors, so the window shows what a
 * click has just written. Dragging is carried out while drawing, which is why the buttons are
 * placed again at the end of each drawn frame.
 */
#include "matchview/taktik_im_spiel.h"
#include "matchview/taktik_im_spiel_test.h"
#include "matchview/einsetzen_im_spiel.h"
#include "matchview/fenster_griff.h"

#include "club/manager.h"
#include "club/team.h"
#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "menu/menu.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "menu/menue_zeichnen.h"
#include "menu/texte.h"
#include "platform/netzmodus.h"
#include "os/os_clock.h"
#include "platform/msg.h"

#include <algorithm>

namespace {

// Bytes of a side's tactic block.
constexpr int B = 0, B_HALB = 1, D = 2, SCHALTER_2 = 3, C_HALB = 4, C = 5, SCHALTER_1 = 6, C_NULL = 9;
// The network command's change bits of a side.
constexpr uint8_t NETZ_A = 0x1;
constexpr uint8_t NETZ_TAKTIK = 0x2;
// Contains the bit of NETZ_TAKTIK (0x22 = 0x20 | 0x2), so a change of C also counts as a change of
// the block.
constexpr uint8_t NETZ_C = 0x22;

constexpr int BREITE = 246, HOEHE = 113;
constexpr int WEISS = 65535, GELB_AN = 65196;
constexpr int FONT_KLEIN = 9;
constexpr int BILD_FENSTER = 24015, BILD_SPUR = 24016, BILD_KNAUF = 24017;
// The sliders' tracks (36 wide, the knob 6 and 35 of travel) end before the window's right edge.
constexpr int SPUR_X = 200;

struct Zustand {
    Fenster_Griff griff;
    bool geklickt = false;
    uint32_t letzter_klick = 0;
};
Zustand z;

void fenster_klick(Screen_Icon* s, int event);
void fenster_zeichnen(Screen_Icon* s, int x, int y, int flag);
void knopf_klick(Screen_Icon* s, int event);
const char* tooltip(Screen_Icon* s);

// Offsets of the buttons from the window, 2614..2623.
constexpr int KNOPF_X[10] = {15, 15, 38, 56, 38, 56, 38, 56, 38, 56};
constexpr int KNOPF_Y[10] = {0, 19, 38, 38, 57, 57, 76, 76, 95, 95};

// Entry 0 is the window and 1 to 10 are its buttons, so button i sits at 1 + i. The last entry is
// never filled; the menu's list calls get the table without a count.
Screen_Icon tabelle[12];
bool tabelle_da = false;

void tabelle_bauen()
{
    // Filling again would put the window back to its starting place and undo a drag.
    if (tabelle_da) return;
    tabelle_da = true;
    Screen_Icon& f = tabelle[0];
    f.nummer = TAKTIK_FENSTER;
    f.bild = BILD_FENSTER;
    f.flags = 0x200301;
    f.prioritaet = 2;
    f.x = 466;
    f.y = 451;
    f.breite = BREITE;
    f.hoehe = HOEHE;
    f.event_handler = fenster_klick;
    f.draw_handler = fenster_zeichnen;
    f.tooltip_callback = tooltip;
    for (int i = 0; i < 10; ++i) {
        Screen_Icon& k = tabelle[1 + i];
        k.nummer = static_cast<int16_t>(TAKTIK_SCHALTER_1 + i);
        if (i < 2) {
            k.bild = 24022;
            k.bild_an = k.bild_gedrueckt = 24023;
            k.breite = 46;
        } else {
            // From i = 2 on the buttons come in pairs, the odd one raising its value: 2616 (i = 2)
            // lowers, 2617 (i = 3) raises.
            const bool hoch = (i % 2) == 1;
            k.bild = hoch ? 24018 : 24020;
            k.bild_gedrueckt = hoch ? 24019 : 24021;
            k.breite = hoch ? 19 : 18;
        }
        k.hoehe = 16;
        k.flags = 0x101;
        k.prioritaet = 3;
        k.event_handler = knopf_klick;
        k.tooltip_callback = tooltip;
    }
}

Spielfeld_Daten* spiel() { return Spielfeld_Get_Angezeigtes_Spiel(); }
bool netz() { return Netzwerk_Ist_Netzspiel(); }

// The reference points into the live match or the pending command, so writing through it takes
// effect there without a copy back.
uint8_t* block(Spielfeld_Daten* d, int seite) { return netz() ? d->befehl_neu.taktik[seite] : d->taktik[seite]; }
uint8_t& wert_a(Spielfeld_Daten* d, int seite) { return netz() ? d->befehl_neu.einsatzwert[seite] : d->einsatzwert[seite]; }

void knoepfe_setzen()
{
    const Screen_Icon& f = tabelle[0];
    for (int i = 0; i < 10; ++i) {
        tabelle[1 + i].x = static_cast<int16_t>(f.x + KNOPF_X[i]);
        tabelle[1 + i].y = static_cast<int16_t>(f.y + KNOPF_Y[i]);
    }
}

// Takes the button's index, 0 or 1 for the switches, not its icon number. The state goes both to
// the icon and to the active team's stored buttons.
void schalter_zeigen(int i, bool an)
{
    Screen_Icon& k = tabelle[1 + i];
    if (an)
        k.status |= ICON_TOGGLE;
    else
        k.status &= ~ICON_TOGGLE;
    if (Team_Globale.aktives_team >= 0) Manager_Icon_Button_An_Aus(Team_Globale.aktives_team, k.nummer, an ? 1 : 0);
}

void einrichten()
{
    tabelle_bauen();
    Screen_Icon& f = tabelle[0];
    const int team = Team_Globale.aktives_team;
    if (team >= 0) {
        const int x = Manager_Icon_Button_Lesen(team, TAKTIK_FENSTER);
        const int y = Manager_Icon_Word_Data_Lesen(team, TAKTIK_FENSTER);
        // A zero in either coordinate counts as nothing stored, and the window stays where the
        // table has it. Otherwise x is held to -206..760 and y to 32..452.
        if (x != 0 && y != 0) {
            // Kept on the screen as a drag keeps it.
            f.x = static_cast<int16_t>(std::clamp(x, -206, 1006 - f.breite));
            f.y = static_cast<int16_t>(std::clamp(y, 32, 565 - f.hoehe));
        }
    }
    knoepfe_setzen();
    Spielfeld_Daten* d = spiel();
    const int seite = Einsetzen_Im_Spiel_Seite();
    if (d && seite >= 0) {
        const uint8_t* t = block(d, seite);
        schalter_zeigen(0, t[SCHALTER_1] != 0);
        schalter_zeigen(1, t[SCHALTER_2] != 0);
    }
}

// Sets the zone point of each occupied slot of the side again; the side's slots lie in one run
// starting at seite * SPIELFELD_SEITE.
void zonen_neu(Spielfeld_Daten* d, int seite)
{
    const int team = Einsetzen_Im_Spiel_Get_Team();
    for (int k = seite * SPIELFELD_SEITE; k < (seite + 1) * SPIELFELD_SEITE; ++k) {
        if (d->spieler[k].spieler < 0) continue;
        int x = 0, y = 0;
        Einsetzen_Im_Spiel_Zonenpunkt(d, k, &x, &y);
        Spielfeld_Set_Spieler_Zone_Netz(d, team, k, x, y);
    }
}

void knopf(int nummer)
{
    Spielfeld_Daten* d = spiel();
    if (!d || nummer < TAKTIK_SCHALTER_1 || nummer > TAKTIK_D_HOCH) return;
    const int seite = Einsetzen_Im_Spiel_Seite();
    if (seite < 0 || !Einsetzen_Im_Spiel_Darf_Aendern()) return;
    // Cleared before the click spacing is tested, so even a click that is then dropped switches
    // this off.
    d->ki_taktik[seite] = 0;
    if (netz()) d->befehl_neu.ki_taktik[seite] = 0;
    const uint32_t jetzt = Os_Millis();
    // The unsigned difference stays right when the clock wraps. A dropped click does not renew the
    // time: of clicks at 0, 30 and 60 ms the second is dropped and the third counts. The flag
    // keeps a first click from being measured against the initial 0.
    if (z.geklickt && jetzt - z.letzter_klick <= TAKTIK_KLICK_ABSTAND_MS) return;
    z.geklickt = true;
    z.letzter_klick = jetzt;

    uint8_t* t = block(d, seite);
    // The sum is an int, so the clamp sees it before it is cut to a byte: 3 - 5 becomes 0, not
    // 254.
    const auto schritt = [](uint8_t& w, int um) { w = static_cast<uint8_t>(std::clamp(w + um, 0, 100)); };
    uint8_t bits = NETZ_TAKTIK;
    switch (nummer) {
    case TAKTIK_SCHALTER_1:
        t[SCHALTER_1] = t[SCHALTER_1] ? 0 : 1;
        schalter_zeigen(0, t[SCHALTER_1] != 0);
        break;
    case TAKTIK_SCHALTER_2:
        // Switches between 0 and 100, unlike the first switch with its 0 and 1.
        t[SCHALTER_2] = static_cast<uint8_t>((1 - t[SCHALTER_2] / 100) * 100);
        schalter_zeigen(1, t[SCHALTER_2] != 0);
        break;
    case TAKTIK_A_RUNTER:
    case TAKTIK_A_RUNTER + 1:
        schritt(wert_a(d, seite), nummer == TAKTIK_A_RUNTER ? -5 : 5);
        bits = NETZ_A;
        break;
    case TAKTIK_A_RUNTER + 2:
    case TAKTIK_A_RUNTER + 3:
        schritt(t[B], nummer == TAKTIK_A_RUNTER + 2 ? -5 : 5);
        // Keeps the derived byte in step with B, halfway between it and 50: B = 60 gives 55, and 0
        // to 100 maps to 25 to 75.
        t[B_HALB] = static_cast<uint8_t>(std::clamp((t[B] + 50) / 2, 0, 100));
        break;
    case TAKTIK_A_RUNTER + 4:
    case TAKTIK_A_RUNTER + 5:
        schritt(t[C], nummer == TAKTIK_A_RUNTER + 4 ? -5 : 5);
        if (nummer == TAKTIK_A_RUNTER + 4) {
            // The mark is set only by lowering C to 0, or pressing down while it is there, and any
            // press upwards clears it.
            if (t[C] == 0) t[C_NULL] = 1;
        } else {
            t[C_NULL] = 0;
        }
        t[C_HALB] = static_cast<uint8_t>(std::clamp((t[C] + 50) / 2, 0, 100));
        bits = NETZ_C;
        break;
    default:
        schritt(t[D], nummer == TAKTIK_D_HOCH - 1 ? -5 : 5);
        break;
    }
    // Added with OR so that bits from earlier clicks on other values are kept.
    if (netz()) d->befehl_neu.aenderung[seite] |= bits;
    Msg_Debug("TAKTIK IM SPIEL: Knopf %d, Einsatz %d, Block %d %d %d %d %d, Minute %d", nummer, wert_a(d, seite), t[B], t[C],
              t[D], t[SCHALTER_1], t[SCHALTER_2], d->minute + 1);
    // The zones follow how far the side pushes up.
    if (bits == NETZ_C) zonen_neu(d, seite);
}

void knopf_klick(Screen_Icon* s, int event)
{
    if (!s) return;
    if (event == MENUE_EVENT_RECHTSKLICK) {
        Spielfeld_Daten* d = spiel();
        const int seite = Einsetzen_Im_Spiel_Seite();
        // A right click on a button clears this before closing, while one on the window itself
        // only closes.
        if (d && seite >= 0 && Einsetzen_Im_Spiel_Darf_Aendern()) d->ki_taktik[seite] = 0;
        Taktik_Im_Spiel_Schliessen();
        return;
    }
    if (event == MENUE_EVENT_KLICK) knopf(s->nummer);
}

void fenster_klick(Screen_Icon* s, int event)
{
    if (!s) return;
    if (event == MENUE_EVENT_RECHTSKLICK) {
        Taktik_Im_Spiel_Schliessen();
        return;
    }
    // Only takes hold of the window; the movement follows in fenster_zeichnen.
    if (event == MENUE_EVENT_MAUS_REIN) Fenster_Griff_Fassen(z.griff, *s);
}

const char* text(int n) { return Screen_Text(TEXT_TAKTIK_IM_SPIEL_SCREEN, n); }

void fenster_zeichnen(Screen_Icon* s, int, int, int)
{
    Spielfeld_Daten* d = spiel();
    if (!s || !d) return;
    if (Fenster_Griff_Folgen(z.griff, *s, -206, 1006 - s->breite, 32)) {
        if (Team_Globale.aktives_team >= 0) {
            // The x goes into the team's button value and the y into its word value, the same pair
            // einrichten reads back.
            Manager_Icon_Button_An_Aus(Team_Globale.aktives_team, TAKTIK_FENSTER, s->x);
            Manager_Icon_Word_Data_Schreiben(Team_Globale.aktives_team, TAKTIK_FENSTER, s->y);
        }
    }
    const int x = s->x, y = s->y;
    const int seite = Einsetzen_Im_Spiel_Seite();
    if (seite >= 0) {
        uint8_t* t = block(d, seite);
        const int werte[4] = {wert_a(d, seite), t[B], t[C], t[D]};
        for (int i = 0; i < 4; ++i) {
            int v = werte[i];
            // Outside a network game the block's values are shown rounded down to a step of five,
            // so 63 appears as 60; the stored byte stays 63.
            if (!netz() && i > 0) v = v / 5 * 5;
            // The value in its column at the left, the slider after the row's label, so
            // that neither the value nor the arrows lie on the track or the knob.
            Spielerzeile_Bild(BILD_SPUR, x + SPUR_X, y + 39 + 19 * i, false);
            // One pixel for three points: 50 puts the knob at 16 and 100 at 33.
            Spielerzeile_Bild(BILD_KNAUF, x + SPUR_X + std::clamp(v / 3, 0, 35), y + 39 + 19 * i, false);
            Spielerzeile_Text(FONT_KLEIN, x, y + 52 + 19 * i, "^c%05d^tr0027%d", WEISS, v);
        }
        const bool s1 = t[SCHALTER_1] != 0, s2 = t[SCHALTER_2] != 0;
        Spielerzeile_Text(FONT_KLEIN, x + 85, y + 12, "^c%05d%s", s1 ? GELB_AN : WEISS, text(s1 ? 0 : 1));
        Spielerzeile_Text(FONT_KLEIN, x + 85, y + 31, "^c%05d%s", s2 ? GELB_AN : WEISS, text(s2 ? 2 : 3));
        // Catches a switch value that changed without a click here. Comparing first avoids writing
        // the team's stored button in every frame.
        if (((tabelle[1].status & ICON_TOGGLE) != 0) != s1) schalter_zeigen(0, s1);
        if (((tabelle[2].status & ICON_TOGGLE) != 0) != s2) schalter_zeigen(1, s2);
    }
    for (int i = 0; i < 4; ++i) Spielerzeile_Text(FONT_KLEIN, x + 85, y + 50 + 19 * i, "^c%05d%s", WEISS, text(4 + i));
    // Comes after the drag has moved the window, otherwise the buttons would trail behind it.
    knoepfe_setzen();
}

const char* tooltip(Screen_Icon* s)
{
    if (!s) return nullptr;
    if (s->nummer == TAKTIK_FENSTER) return text(14);
    // The arrows explain their value, the switches theirs.
    const int i = s->nummer - TAKTIK_SCHALTER_1;
    if (i < 2) return text(8 + i);
    // Both arrows of a pair share one text: 2616 and 2617 give 10, 2622 and 2623 give 13.
    return text(10 + (i - 2) / 2);
}

} // namespace

void Taktik_Im_Spiel_Oeffnen()
{
    tabelle_bauen();
    if (Menue_Screen_Icon_Ist_Vorhanden(TAKTIK_SCHALTER_1)) {
        if (Team_Globale.aktives_team >= 0) Manager_Icon_Button_An_Aus(Team_Globale.aktives_team, SPIELLEISTE_TAKTIK, 0);
        return;
    }
    // Drops a hold left from before, so the window does not open already following the mouse.
    z.griff.zieht = false;
    einrichten();
    Menue_Screen_Icon_Liste_Hinzufuegen(tabelle);
    if (Team_Globale.aktives_team >= 0) Manager_Icon_Button_An_Aus(Team_Globale.aktives_team, SPIELLEISTE_TAKTIK, 1);
}

void Taktik_Im_Spiel_Schliessen()
{
    // Closing may come before any opening, and the table must be filled before the menu searches
    // by it.
    tabelle_bauen();
    Menue_Screen_Icon_Liste_Loeschen(tabelle);
    z.griff.zieht = false;
    if (Team_Globale.aktives_team >= 0) Manager_Icon_Button_An_Aus(Team_Globale.aktives_team, SPIELLEISTE_TAKTIK, 0);
}

void Taktik_Im_Spiel_Knopf(int nummer) { knopf(nummer); }

// Resets the hold and the click timing only; the table keeps its position and switch states.
void Taktik_Im_Spiel_Zuruecksetzen() { z = Zustand{}; }

/*
 * Runs the tactics screen: pictures and controls for the seven tactic values, beside eleven player
 * rows with four role buttons each. The club's record holds the values. Opening copies them into
 * the manager's word data, arranges rows and switches from them, and only then hands the icon
 * lists to the menu. A click on a control copies the record again, changes one value and writes
 * all seven back. Role clicks skip the word data and change the player's status flags directly.
 * Whether a button or row is lit is kept in the manager's button state under the icon's number,
 * not in the icon.
 */
#include "screens/taktik.h"

#include "club/aufstellung.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "menu/menue_icon.h"
#include "menu/menue_input.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "screens/attribut_popup.h"
#include "screens/buero.h"
#include "screens/spieler_info.h"
#include "screens/spielerzeile.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int WEISS = 0xFFFF;
constexpr int AN_FARBE = 0xFEAC;
constexpr int BYTES = 7;
constexpr int ZEILEN = 11;
// Seven value pictures followed by eleven buttons. An icon's slot is its number minus
// TAKTIK_ERSTES_BILD, so the numbers must stay without gaps.
constexpr int REGLER = 18;  // 2507..2524
constexpr int ROLLEN = 4 * ZEILEN;
constexpr uint32_t SCHRITT_MS = 150;

// Entries of the screen's texts.
enum {
    // This is a count, while T_LABEL with the same value is an index: the labels start right
    // behind the eight headings.
    T_UEBERSCHRIFTEN = 8,  // 0..7
    T_LABEL = 8,           // 8..14 the labels of bytes 0..6
    T_TIP_REGLER = 17,     // 17..34 for 2507..2524
    T_LABEL_AN_0 = 41,     // 41, 42 for bytes 0 and 1 while on
    T_LABEL_AN_3 = 43,
    T_WERTNAME = 44,       // 44..50 the names of byte 5's values
};
constexpr int BRANN_ROLLEN = 10;

constexpr int SCHALTER_1 = 2514, SCHALTER_2 = 2515, MANNDECKUNG = 2518;
constexpr int BILD_MANNDECKUNG = 2510;

// Where each byte is shown: its picture (icon 2507 + byte), position, its pictures off
// and on (or the base of its value pictures), and its label's place.
struct Byte_Ort {
    // bild_an of -1 marks a value that is stepped through instead of switched; bauen() picks the
    // event handler by it.
    int x, y, bild, bild_an, label_x, label_y;
};
constexpr Byte_Ort ORT[BYTES] = {
    {10, 112, 24115, 24114, 17, 106}, {10, 271, 24120, 24119, 17, 266}, {10, 434, 24124, -1, 17, 429},
    {240, 367, 24138, 24139, 247, 361}, {240, 475, 24144, -1, 247, 469}, {530, 367, 24153, -1, 537, 361},
    {530, 475, 24164, -1, 537, 469},
};
// The switches of bytes 0, 1, 3 and the arrow pairs of bytes 2, 4, 5, 6.
struct Knopf_Ort {
    // richtung is -1 for a down arrow, 1 for an up arrow and 0 for a switch, which
    // Taktik_Screen_Wert_Stellen refuses.
    int nummer, byte, x, y, bild, bild_an, bild_gedrueckt, richtung;
};
// The order here is free, because regler_icon() finds the slot by number. The numbers must cover
// 2514 to 2524, or a default record would stay in the middle of the list and end it early.
constexpr Knopf_Ort KNOPF[11] = {
    {2514, 0, 12, 206, 24116, 24117, 24118, 0},   {2515, 1, 12, 365, 24121, 24122, 24123, 0},
    {2518, 3, 242, 420, 24140, 24141, 24143, 0},
    {2516, 2, 12, 523, 24134, -1, 24135, -1},     {2517, 2, 34, 523, 24136, -1, 24137, 1},
    {2519, 4, 242, 523, 24149, -1, 24150, -1},    {2520, 4, 264, 523, 24151, -1, 24152, 1},
    {2521, 5, 532, 415, 24160, -1, 24161, -1},    {2522, 5, 554, 415, 24162, -1, 24163, 1},
    {2523, 6, 532, 523, 24169, -1, 24170, -1},    {2524, 6, 554, 523, 24171, -1, 24172, 1},
};
// The role buttons' pictures off and on, by column.
constexpr int ROLLE_BILD[4][2] = {{24183, 24188}, {24184, 24189}, {24182, 24187}, {24185, 24190}};

// Each of the four icon arrays has one slot more than it has icons, for the record that ends the
// list.
Screen_Icon tafel[2];
Screen_Icon regler[REGLER + 1];
Screen_Icon zeilen[ZEILEN + 1];
Screen_Icon rollen[ROLLEN + 1];
Icon_Text_Eintrag ueberschriften[T_UEBERSCHRIFTEN];
Icon_Text_Eintrag labels[BYTES];
bool gebaut = false;
// Time of the last accepted step. All arrows share it, so changing quickly from one arrow to
// another is held back as well.
uint32_t letzter_schritt = 0;

const char* text(int n)
{
    return Screen_Text(TEXT_TAKTIK_SCREEN, n);
}

using buero::eigenes;
// The validity test comes first, so the status of an empty row's -1 is not read.
bool verfuegbar(int p)
{
    return Buero_Spieler_Gueltig(p) &&
           !(static_cast<uint32_t>(Spieler_Wert(SP_STATUS, p, 0, READ)) & SP_STATUS_NICHT_VERFUEGBAR);
}
bool an(int icon) { return eigenes() >= 0 && Manager_Icon_Button_Lesen(eigenes(), icon) != 0; }
void setzen(int icon, int w) { Manager_Icon_Button_An_Aus(eigenes(), icon, w); }
Screen_Icon& regler_icon(int nummer) { return regler[nummer - TAKTIK_ERSTES_BILD]; }
// The ending record is excluded. Handlers rely on this check before they turn the pointer into a
// row index.
bool ist_zeile(const Screen_Icon* i) { return i && i >= &zeilen[0] && i < &zeilen[ZEILEN]; }
bool ist_rolle(const Screen_Icon* i) { return i && i >= &rollen[0] && i < &rollen[ROLLEN]; }

// Byte n lives under the number of its picture, so byte 4 is the word data of icon 2511.
int wortdaten(int byte) { return Manager_Icon_Word_Data_Lesen(eigenes(), TAKTIK_ERSTES_BILD + byte); }

// The team's bytes into the word data of the seven pictures.
void wortdaten_holen()
{
    int8_t b[BYTES] = {};
    Team_Get_Aktuelle_Taktik(eigenes(), b);
    for (int i = 0; i < BYTES; ++i) Manager_Icon_Word_Data_Schreiben(eigenes(), TAKTIK_ERSTES_BILD + i, b[i]);
}

// The club's seven values as its record holds them, into the debug log.
void werte_protokoll()
{
    int8_t g[BYTES] = {};
    Team_Get_Aktuelle_Taktik(eigenes(), g);
    Msg_Debug("Taktik: Verein %d Werte %d %d %d %d %d %d %d", eigenes(), g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
}

// The word data back into the team's bytes.
void schreiben()
{
    int8_t b[BYTES];
    // All seven bytes go back, not just the changed one. A caller must therefore run
    // wortdaten_holen() before its change, or stale word data would overwrite the other six.
    for (int i = 0; i < BYTES; ++i) b[i] = static_cast<int8_t>(wortdaten(i));
    Team_Set_Aktuelle_Taktik(eigenes(), b);
    werte_protokoll();
}

// Only bytes 0, 1 and 3 have a second wording; for the others this does nothing. Byte 1 shows text
// 42 while on and text 9 while off.
void label_setzen(int byte, int wert)
{
    if (byte == 0) labels[0].text = text(wert ? T_LABEL_AN_0 : T_LABEL);
    if (byte == 1) labels[1].text = text(wert ? T_LABEL_AN_0 + 1 : T_LABEL + 1);
    if (byte == 3) labels[3].text = text(wert ? T_LABEL_AN_3 : T_LABEL + 3);
}

// The value is added to the first picture of its series: byte 5 at 3 shows 24153 + 3 = 24156. The
// clamp keeps a value out of range from showing a picture of another series; the word data itself
// stays as it is.
void bilder_setzen()
{
    for (int byte : {2, 4, 5, 6}) regler[byte].bild = ORT[byte].bild + std::clamp(wortdaten(byte), 0, TAKTIK_WERTE[byte] - 1);
}

void icon_bauen(Screen_Icon& i, int nummer, int bild, uint32_t flags, uint32_t status, int x, int y, int prio)
{
    i = Menue_Icon_Neu(nummer, bild, flags, status, x, y, prio);
    i.tooltip_callback = Taktik_Screen_Tooltip;
}

// A record at its defaults ends a table.
void ende(Screen_Icon& i) { i = Screen_Icon{}; }

// Fills the icon tables once; later calls return at once, so players, texts and states set since
// then survive. The functions that need the tables call it themselves and so do not depend on the
// screen having been opened. Texts and players are left to Taktik_Screen_Texte_Setzen and
// Taktik_Screen_Anordnen.
void bauen()
{
    if (gebaut) return;
    gebaut = true;
    icon_bauen(tafel[0], TAKTIK_TAFEL, 24173, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE, ICON_TRANSPARENT, 3, 86, 2);
    tafel[0].draw_handler = Taktik_Screen_Wert_Zeichnen;
    tafel[0].extra = &ueberschriften[0];
    static constexpr int UEBERSCHRIFT[T_UEBERSCHRIFTEN][2] = {{210, 107}, {240, 107}, {285, 107}, {420, 107},
                                                              {500, 107}, {565, 107}, {672, 107}, {210, 131}};
    for (int k = 0; k < T_UEBERSCHRIFTEN; ++k) {
        Icon_Text_Eintrag& e = ueberschriften[k];
        e = Icon_Text_Eintrag{};
        e.font = 9;
        e.flags = ICON_TEXT_ABSOLUT;
        e.x = static_cast<int16_t>(UEBERSCHRIFT[k][0]);
        e.y = static_cast<int16_t>(UEBERSCHRIFT[k][1]);
        // The headings form a chain that starts at the panel's extra pointer; the last one must
        // end it with a null pointer.
        e.naechster = k + 1 < T_UEBERSCHRIFTEN ? &ueberschriften[k + 1] : nullptr;
    }
    ende(tafel[1]);

    for (int i = 0; i < REGLER; ++i) ende(regler[i]);
    for (int byte = 0; byte < BYTES; ++byte) {
        const Byte_Ort& o = ORT[byte];
        const bool schalter = o.bild_an >= 0;
        uint32_t status = schalter ? ICON_TOGGLE : ICON_WIEDERHOLEN | ICON_TRANSPARENT;
        // Byte 2 differs only in its status flags. It has no on picture and so still gets the
        // stepping handler below.
        if (byte == 2) status = ICON_TOGGLE | ICON_WIEDERHOLEN;
        Screen_Icon& i = regler[byte];
        icon_bauen(i, TAKTIK_ERSTES_BILD + byte, o.bild, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE, status, o.x, o.y, 3);
        i.bild_an = o.bild_an;
        i.event_handler = schalter ? Taktik_Screen_Schalter_Bild : Taktik_Screen_Wert_Stellen;
        i.extra = &labels[byte];
        Icon_Text_Eintrag& e = labels[byte];
        e = Icon_Text_Eintrag{};
        e.font = 9;
        e.flags = ICON_TEXT_ABSOLUT;
        e.x = static_cast<int16_t>(o.label_x);
        e.y = static_cast<int16_t>(o.label_y);
        // Byte 3 is a switch too, but its label changes only its wording and stays white.
        e.farbe_an = byte <= 1 ? AN_FARBE : WEISS;
        e.farbe_aus = WEISS;
    }
    for (const Knopf_Ort& k : KNOPF) {
        Screen_Icon& i = regler_icon(k.nummer);
        const bool schalter = k.bild_an >= 0;
        icon_bauen(i, k.nummer, k.bild, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE,
                   schalter ? ICON_GEDRUECKT_BILD | ICON_TOGGLE : ICON_GEDRUECKT_BILD | ICON_TRANSPARENT | ICON_WIEDERHOLEN,
                   k.x, k.y, 4);
        i.bild_an = k.bild_an;
        i.bild_gedrueckt = k.bild_gedrueckt;
        i.event_handler = schalter ? Taktik_Screen_Schalter : Taktik_Screen_Wert_Stellen;
    }
    ende(regler[REGLER]);

    for (int k = 0; k < ZEILEN; ++k) {
        Screen_Icon& i = zeilen[k];
        // Rows are 17 pixels apart and 16 high: row 0 starts at y 136, row 10 at 306 and ends at
        // 321. The mouse test in Taktik_Screen_Zeile_Zeichnen uses the same numbers and must
        // change with them.
        icon_bauen(i, TAKTIK_ERSTE_ZEILE + k, -1, ICON_FLAG_MAUS_INFO | ICON_FLAG_RECHTSKLICK | ICON_FLAG_STANDARD,
                   ICON_TOGGLE | ICON_TRANSPARENT, 204, 136 + 17 * k, 3);
        i.bild_an = 24174;
        i.breite = 579;
        i.hoehe = 16;
        i.event_handler = Taktik_Screen_Zeile_Ereignis;
        i.draw_handler = Taktik_Screen_Zeile_Zeichnen;
        // No player yet. The drawing and event handlers ignore a row until Taktik_Screen_Anordnen
        // gives it one.
        i.wert1 = -1;
    }
    ende(zeilen[ZEILEN]);
    static constexpr int ROLLE_X[4] = {676, 703, 730, 757};
    for (int k = 0; k < ZEILEN; ++k)
        for (int c = 0; c < 4; ++c) {
            // Row k and column c share one index, 4 * k + c, which the click handler takes apart
            // again. The column order must match SPIELERZEILE_ROLLEN and ROLLE_BILD.
            Screen_Icon& i = rollen[4 * k + c];
            // Above the rows: the lit row's band runs behind the buttons, not over them.
            icon_bauen(i, TAKTIK_ERSTE_ROLLE + 4 * k + c, ROLLE_BILD[c][0], ICON_FLAG_STANDARD, ICON_TOGGLE, ROLLE_X[c],
                       136 + 17 * k, 4);
            i.bild_an = ROLLE_BILD[c][1];
            i.event_handler = Taktik_Screen_Rolle_Ereignis;
            // icon_bauen() has set the shared tooltip function, which has no answer for role
            // buttons. They carry a fixed hilfe_text instead.
            i.tooltip_callback = nullptr;
        }
    ende(rollen[ROLLEN]);
}

} // namespace

// Bytes 0, 1 and 3 get their off wording here whatever their value, so Taktik_Screen_Anordnen has
// to run afterwards to set the labels that are on.
void Taktik_Screen_Texte_Setzen()
{
    for (int k = 0; k < T_UEBERSCHRIFTEN; ++k) ueberschriften[k].text = text(k);
    for (int b = 0; b < BYTES; ++b) labels[b].text = text(T_LABEL + b);
    for (int k = 0; k < ROLLEN; ++k) rollen[k].hilfe_text = text(SPIELERZEILE_ROLLEN[k % 4].text);
}

namespace {

void rollen_protokoll()
{
    std::string zeile;
    char teil[32];
    for (int k = 0; k < ZEILEN; ++k) {
        const int p = zeilen[k].wert1;
        if (!Buero_Spieler_Gueltig(p)) continue;
        // Only the role bits are kept; players without a role are left out of the log line.
        const uint32_t r = static_cast<uint32_t>(Spieler_Wert(SP_STATUS, p, 0, READ)) & SP_STATUS_ROLLEN;
        if (!r) continue;
        std::snprintf(teil, sizeof teil, " %d=%X", p, r);
        zeile += teil;
    }
    Msg_Debug("Taktik: Verein %d Rollen:%s", eigenes(), zeile.c_str());
}

} // namespace

void Taktik_Screen_Oeffnen()
{
    // Does nothing when the panel is already on screen, which keeps the lists from being added
    // twice, or when there is no own club.
    if (Menue_Screen_Icon_Ist_Vorhanden(TAKTIK_TAFEL) || eigenes() < 0) return;
    bauen();
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    Gfx_Textcache_Leeren();
    // The values must be fetched before arranging, because the value pictures are chosen from the
    // word data.
    Taktik_Screen_Werte_Holen();
    Taktik_Screen_Anordnen(eigenes());
    Menue_Screen_Icon_Liste_Hinzufuegen(tafel);
    Menue_Screen_Icon_Liste_Hinzufuegen(regler);
    Menue_Screen_Icon_Liste_Hinzufuegen(zeilen);
    Menue_Screen_Icon_Liste_Hinzufuegen(rollen);
    werte_protokoll();
}

void Taktik_Screen_Werte_Holen()
{
    bauen();
    Taktik_Screen_Texte_Setzen();
    wortdaten_holen();
}

// The rows show the players of the given team, while the tactic values come from the own club. A
// negative team leaves the rows as they were.
void Taktik_Screen_Anordnen(int team)
{
    bauen();
    if (team < 0) return;
    Check_Und_Set_Aa(team);
    int8_t b[BYTES] = {};
    Team_Get_Aktuelle_Taktik(eigenes(), b);
    int liste[MAX_SPIELER_PRO_TEAM];
    // The clamp keeps the sort and the loop below inside the array whatever count comes back.
    const int n = std::clamp(Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
    // Sorted by line-up position, so the eleven lowest positions get the rows; players with equal
    // positions keep their order from the team list.
    std::stable_sort(liste, liste + n, [](int a, int c) {
        return Spieler_Wert(SP_AUFSTELLUNGSPLATZ, a, 0, READ) < Spieler_Wert(SP_AUFSTELLUNGSPLATZ, c, 0, READ);
    });
    for (int k = 0; k < ZEILEN; ++k) {
        Screen_Icon& i = zeilen[k];
        // With nine players, rows 9 and 10 get -1 and are hidden.
        i.wert1 = k < n ? liste[k] : -1;
        i.wert2 = team;
        i.breite = 579;
        i.hoehe = 16;
        setzen(i.nummer, 0);
        if (i.wert1 < 0)
            i.status |= ICON_VERSTECKT;
        else
            i.status &= ~ICON_VERSTECKT;
    }
    bilder_setzen();
    for (int byte : {0, 1, 3}) label_setzen(byte, b[byte]);
    // Each switch consists of two icons, the picture and the button below it. Both must start from
    // the same value, because Taktik_Screen_Schalter_Bild flips each from its own state.
    setzen(2507, b[0]);
    setzen(SCHALTER_1, b[0]);
    setzen(2508, b[1]);
    setzen(SCHALTER_2, b[1]);
    setzen(BILD_MANNDECKUNG, b[3]);
    setzen(MANNDECKUNG, b[3]);
    // Must come after the rows are filled, since it reads the player of each row.
    Taktik_Screen_Rollen_Setzen();
}

void Taktik_Screen_Rollen_Setzen()
{
    // Everything is put out first; below, buttons are only lit, never put out. An unavailable
    // player's buttons thus stay dark and disabled even if his status still carries a role.
    for (int k = 0; k < ROLLEN; ++k) setzen(rollen[k].nummer, 0);
    for (int k = 0; k < ZEILEN; ++k) {
        const int p = zeilen[k].wert1;
        const bool frei = verfuegbar(p);
        const uint32_t status =
            Buero_Spieler_Gueltig(p) ? static_cast<uint32_t>(Spieler_Wert(SP_STATUS, p, 0, READ)) : 0;
        for (int c = 0; c < 4; ++c) {
            Screen_Icon& r = rollen[4 * k + c];
            if (!Buero_Spieler_Gueltig(p)) {
                r.status |= ICON_VERSTECKT;
                continue;
            }
            r.status &= ~ICON_VERSTECKT;
            if (frei) {
                r.status &= ~ICON_DEAKTIVIERT;
                if (status & SPIELERZEILE_ROLLEN[c].flag) setzen(r.nummer, 1);
            } else {
                r.status |= ICON_DEAKTIVIERT;
            }
        }
    }
}

// Steps around in a ring of anzahl values: with five, 4 goes up to 0 and 0 goes down to 4. A
// direction of 0 would count as up; the caller sorts that case out beforehand.
int Taktik_Screen_Schritt(int wert, int richtung, int anzahl)
{
    if (anzahl <= 0) return 0;
    if (richtung < 0) return wert <= 0 ? anzahl - 1 : wert - 1;
    return wert >= anzahl - 1 ? 0 : wert + 1;
}

// ---- switches and values ---------------------------------------------------------------

void Taktik_Screen_Schalter(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    const int own = eigenes();
    wortdaten_holen();
    // Only the three switch buttons use this handler, so whatever is neither of the first two is
    // byte 3.
    const int byte = icon->nummer == SCHALTER_1 ? 0 : icon->nummer == SCHALTER_2 ? 1 : 3;
    const int neu = 1 - wortdaten(byte);
    label_setzen(byte, neu);
    if (icon->nummer == MANNDECKUNG) {
        // The pressed picture has to follow the new state, as this button has a different one for
        // on and off.
        icon->bild_gedrueckt = neu ? 24142 : 24143;
        const int gegner = Team_Globale.gegner;
        // Off, or without an opponent, the assistant only takes the markers away.
        Assi_Mannschaftsaufstellung(own, gegner, neu && gegner >= 0 ? 100 : 0);
    }
    setzen(icon->nummer, neu);
    // The picture above the button is switched along with it, so that the two keep showing the
    // same state.
    setzen(TAKTIK_ERSTES_BILD + byte, neu);
    Manager_Icon_Word_Data_Schreiben(own, TAKTIK_ERSTES_BILD + byte, neu);
    schreiben();
}

void Taktik_Screen_Schalter_Bild(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    wortdaten_holen();
    const int byte = icon->nummer - TAKTIK_ERSTES_BILD;
    const int schalter = byte == 0 ? SCHALTER_1 : byte == 1 ? SCHALTER_2 : MANNDECKUNG;
    const int neu = an(icon->nummer) ? 0 : 1;
    setzen(icon->nummer, neu);
    label_setzen(byte, neu);
    setzen(schalter, an(schalter) ? 0 : 1);
    // What is stored is the state of the switch button after its flip, read back from the manager,
    // not the picture's new state.
    Manager_Icon_Word_Data_Schreiben(eigenes(), TAKTIK_ERSTES_BILD + byte, an(schalter) ? 1 : 0);
    schreiben();
}

void Taktik_Screen_Wert_Stellen(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    wortdaten_holen();
    int nummer = icon->nummer;
    // A click on a value picture counts as its up arrow.
    if (nummer == 2509) nummer = 2517;
    if (nummer == 2511) nummer = 2520;
    if (nummer == 2512) nummer = 2522;
    if (nummer == 2513) nummer = 2524;
    const Knopf_Ort* k = nullptr;
    for (const Knopf_Ort& o : KNOPF)
        if (o.nummer == nummer) k = &o;
    // Leaves for an unknown number and for a switch, which has no direction.
    if (!k || k->richtung == 0) return;
    const uint32_t jetzt = Os_Millis();
    // A step counts only when more than 150 ms have passed since the last accepted one: after a
    // step at 1000, a click at 1100 is dropped and one at 1151 counts. Dropped clicks do not
    // restart the wait. The unsigned difference stays right when the millisecond counter wraps.
    if (jetzt - letzter_schritt <= SCHRITT_MS) return;
    letzter_schritt = jetzt;
    const int neu = Taktik_Screen_Schritt(wortdaten(k->byte), k->richtung, TAKTIK_WERTE[k->byte]);
    Manager_Icon_Word_Data_Schreiben(eigenes(), TAKTIK_ERSTES_BILD + k->byte, neu);
    // Must follow the write to the word data, from which the pictures are chosen.
    bilder_setzen();
    schreiben();
}

void Taktik_Screen_Wert_Zeichnen(Screen_Icon*, int, int, int)
{
    if (!Screen_Rastport || eigenes() < 0) return;
    const int wert = std::clamp(wortdaten(5), 0, TAKTIK_WERTE[5] - 1);
    // Writes the name of byte 5's value on the panel. The colour table runs the other way round:
    // value 0 takes entry 6 and value 6 takes entry 0, so more than seven values would index below
    // the table.
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(9), "^c%05d%s", 630, 360,
                             SPIELERZEILE_MORAL_FARBE[6 - wert], text(T_WERTNAME + wert));
}

// ---- rows and roles ------------------------------------------------------------------------

void Taktik_Screen_Rolle_Ereignis(Screen_Icon* icon, int event)
{
    if (!ist_rolle(icon) || !(event & MENUE_EVENT_KLICK)) return;
    const int b = static_cast<int>(icon - rollen);
    // Button 27 is row 6, column 3.
    const int k = b / 4, c = b % 4;
    const int p = zeilen[k].wert1;
    if (!Buero_Spieler_Gueltig(p)) return;
    if (c == 3) {
        // One captain: his column is a group, the mark moves from whoever had it.
        for (int r = 0; r < ZEILEN; ++r) setzen(rollen[4 * r + 3].nummer, r == k ? 1 : 0);
        int liste[MAX_SPIELER_PRO_TEAM];
        const int n = std::clamp(Teamspieler_Ins_Array(eigenes(), liste, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
        // The flag is cleared for the whole squad, not only the eleven shown, so a captain without
        // a row loses it too. As it is then set again for the clicked player, a second click on
        // the captain does not remove him.
        for (int i = 0; i < n; ++i) Spieler_Wert(SP_STATUS, liste[i], static_cast<int>(SP_STATUS_SONDERROLLE), CLR_FLAG);
        Spieler_Wert(SP_STATUS, p, static_cast<int>(SP_STATUS_SONDERROLLE), OR_FLAG);
    } else {
        setzen(icon->nummer, an(icon->nummer) ? 0 : 1);
        // The other roles are plain toggles and may be held by several players at once.
        Spieler_Wert(SP_STATUS, p, static_cast<int>(SPIELERZEILE_ROLLEN[c].flag), XOR_FLAG);
    }
    rollen_protokoll();
}

void Taktik_Screen_Zeile_Ereignis(Screen_Icon* icon, int event)
{
    if (!ist_zeile(icon) || !Buero_Spieler_Gueltig(icon->wert1)) return;
    const int p = icon->wert1;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        // A right click first closes an open attribute popup; the player's page opens only when
        // there was none to close.
        if (!Attribut_Popup_Schliessen()) Spieler_Info_Screen_Oeffnen(p, icon->wert2, icon->wert2 != eigenes() ? 1 : 0);
        setzen(icon->nummer, 0);
    } else if (event & MENUE_EVENT_KLICK) {
        const int mx = App_Mouse_X();
        // The attribute columns open the popup instead of selecting the row.
        if (mx >= 549 && mx <= 630) {
            Attribut_Popup_Oeffnen(p, mx, App_Mouse_Y(), icon->wert2);
            setzen(icon->nummer, 0);
            return;
        }
        // Read before the loop clears all rows: a click on the selected row then deselects it, and
        // a click on another moves the selection there.
        const int neu = an(icon->nummer) ? 0 : 1;
        for (int k = 0; k < ZEILEN; ++k) setzen(zeilen[k].nummer, 0);
        setzen(icon->nummer, neu);
    }
}

void Taktik_Screen_Zeile_Zeichnen(Screen_Icon* icon, int x, int y, int)
{
    if (!ist_zeile(icon) || !Buero_Spieler_Gueltig(icon->wert1)) return;
    const int p = icon->wert1;
    const int k = static_cast<int>(icon - zeilen);
    Screen_Icon* h = Menue_Get_Maus_Icon();
    // Only the first row looks at the right button, so the check runs once per pass over the rows
    // and not for each of them. Right clicks on a row itself are left to
    // Taktik_Screen_Zeile_Ereignis.
    if (k == 0 && (W32_Win_Mouse_Buttons() & 2) && !ist_zeile(h)) Attribut_Popup_Schliessen();
    const int mx = App_Mouse_X(), my = App_Mouse_Y();
    bool ueber_rollen = false;
    if (mx >= 649 && mx <= 782 && my >= 136 && my <= 321 && h != icon) {
        // Over the role buttons the mouse icon is the button and not the row, so the row is worked
        // out from the height: y 170 gives (170 - 136) / 17 = row 2.
        const int zeile = std::min((my - 136) / 17, ZEILEN - 1);
        ueber_rollen = zeile == k;
    }
    if (!verfuegbar(p)) Spielerzeile_Bild_Durchscheinend(24181, x, y, 35);
    if (h == icon || (ueber_rollen && mx > 204)) {
        // The highlight is drawn before the name, stars and attributes so that they lie on top of
        // it. The second picture carries it on behind the role buttons.
        Spielerzeile_Bild_Pulsierend(24180, x, y);
        Spielerzeile_Bild_Pulsierend(24179, 675, y);
    }
    const bool gewaehlt = an(icon->nummer);
    Spielerzeile_Kopf(p, x, y, false);
    Global_Zeichne_Spieler_Sterne(p, gewaehlt ? 1 : 0, x + 197, y + 1, 0, 0);
    Spielerzeile_Aktive_Attribute(p, x + 349, y + 1, 28, gewaehlt);
}

const char* Taktik_Screen_Tooltip(Screen_Icon* icon)
{
    if (!icon) return nullptr;
    const int mx = App_Mouse_X(), my = App_Mouse_Y();
    if (icon->nummer == TAKTIK_TAFEL) {
        // Within the panel only the strip with the column headings, y 91 to 109, has tooltips.
        if (my < 91 || my > 109) return nullptr;
        static constexpr int GRENZEN[6][2] = {{205, 230}, {233, 267}, {268, 399}, {400, 495}, {496, 545}, {546, 635}};
        for (int k = 0; k < 6; ++k)
            if (mx >= GRENZEN[k][0] && mx <= GRENZEN[k][1]) {
                const char* t = Screen_Texte[TEXT_EINSETZEN_1_SCREEN][16 + k];
                return t ? t : "";
            }
        if (mx >= 665 && mx <= 785) {
            const char* t = Screen_Texte[TEXT_ZUSATZTEXTE_BRANN][BRANN_ROLLEN];
            return t ? t : "";
        }
        return nullptr;
    }
    // The texts run parallel to the icon numbers: 2507 takes text 17 and 2524 takes text 34.
    if (icon->nummer >= TAKTIK_ERSTES_BILD && icon->nummer <= 2524) return text(T_TIP_REGLER + icon->nummer - TAKTIK_ERSTES_BILD);
    if (ist_zeile(icon) && Buero_Spieler_Gueltig(icon->wert1)) {
        // Three attributes of 30 pixels each: x 546 to 575 gives 0, 576 to 605 gives 1 and 606 to
        // 635 gives 2.
        if (mx >= 546 && mx <= 635) return Global_Get_Aktives_Attribut_Name(icon->wert1, (mx - 546) / 30);
        return Spielerzeile_Tooltip(icon->wert1, icon->wert2, 116,
                                    icon->wert2 == eigenes() ? SPIELERZEILE_TIP_LERNEN : 0);
    }
    return nullptr;
}

/*
 * Edits a player's face, which is packed into one 32-bit word of six parts, in a modal window with
 * an optional grid of samples. The player and the working word are kept in wert1 and wert2 of the
 * cover icon, the word from opening in wert1 of fenster[3]. Edits go to the working word and at
 * once to the player's record, because the face is drawn from the record. The grid keeps its own
 * copy of the word as the base of its samples and as the way back on a right click. Closing the
 * window derives hair and skin colour from the final word.
 */
#include "screens/gesichtseditor.h"
#include "screens/gesichtseditor_test.h"

#include "club/club.h"
#include "club/spieler.h"
#include "club/team.h"
#include "gfx/blit.h"
#include "gfx/font_printf.h"
#include "gfx/gesicht.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/menue_scroll.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/sys.h"
#include "platform/w32_win.h"
#include "screens/buero.h"
#include "screens/editor.h"
#include "screens/editor_fenster.h"
#include "screens/spielerzeile.h"

#include <algorithm>

namespace {

constexpr int WEISS = 0xFFFF;
constexpr int DECKE = 3808;
constexpr int SCHLIESSEN = 3805;
constexpr int ZURUECK = 3806;
constexpr int WAHL_0 = 3797;
constexpr int PFEIL_ZURUECK_0 = 3809;
constexpr int PFEIL_VOR_0 = 3815;
constexpr int RASTERKNOPF_0 = 3821;
constexpr int BAHN = 3827;
constexpr int KNOPF = 3828;
constexpr int TEILE = 6;
constexpr uint32_t SCHRITT_MS = 200;
constexpr int RASTER_X = 73, RASTER_Y = 126, RASTER_W = 630, RASTER_H = 440;
constexpr int T_TEIL = 25, T_SCHLIESSEN = 32, T_ZURUECK = 33;

// Bits and widths of the parts 1..5 (part 0, the kind, is bits 0-1).
constexpr int BIT[TEILE] = {0, 2, 7, 13, 20, 26};
// Each part starts where the one before ends, up to 26 + 6 = 32, so the six fill the word without
// gaps. BIT and BREITE must be changed together.
constexpr int BREITE[TEILE] = {2, 5, 6, 7, 6, 6};
// The editor's choices of parts 1..5 for kind 1 and for the other kinds.
constexpr int WAHL_ART_1[TEILE] = {-1, 1, 10, 10, 10, 10};
constexpr int WAHL_ANDERE[TEILE] = {-1, 12, 31, 64, 31, 32};

Screen_Icon fenster[2 + 1 + 2 + 4 * TEILE + 1];
Screen_Icon raster[4];
Icon_Text_Eintrag labels[2 + TEILE];
Scrollbar_Typ balken;
bool gebaut = false;

// The part marked in the window, or -1 for none; it can stay marked while the grid is closed.
int gewaehlt = -1;
// The grid's scroll position in rows of seven samples, not in full pages.
int seite = 0;
bool neu_zeichnen = false;
uint32_t zeit_zurueck = 0, zeit_vor = 0;
bool je_zurueck = false, je_vor = false;
// Picture of the samples, owned here: made by the first drawing of the grid and freed when the
// grid closes.
Rastport* proben = nullptr;

Screen_Icon& decke() { return fenster[0]; }
Screen_Icon& zurueck_knopf() { return fenster[3]; }
Screen_Icon& rasterfeld() { return raster[0]; }

int spieler() { return decke().wert1; }
uint32_t wort() { return static_cast<uint32_t>(decke().wert2); }
void wort_setzen(uint32_t w) { decke().wert2 = static_cast<int32_t>(w); }
uint32_t startwort() { return static_cast<uint32_t>(zurueck_knopf().wert1); }
bool spieler_gueltig(int p) { return p >= 0 && p < Spieler_Anzahl; }
uint32_t spieler_wort(int p) { return static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, p, 0, READ)); }
void spieler_wort_setzen(int p, uint32_t w)
{
    if (spieler_gueltig(p)) Spieler_Wert(SP_GESICHT, p, static_cast<int>(w), WRITE);
}
bool raster_offen() { return Menue_Screen_Icon_Ist_Vorhanden(GESICHTSEDITOR_RASTER) != 0; }

// The part goes into wert1, where the shared handlers find out which of the six rows was pressed.
Screen_Icon knopf(int nummer, int bild, int bild_an, int x, int y, Menue_Event_Fn f, int teil)
{
    Screen_Icon i = Buero_Editor_Knopf(nummer, bild, bild_an, x, y, f);
    i.wert1 = teil;
    return i;
}

void bauen()
{
    if (gebaut) return;
    gebaut = true;
    int k = 0;
    // decke() and zurueck_knopf() reach into the table by fixed index, so the first four entries
    // must keep their places.
    fenster[k++] = Buero_Decke(DECKE);
    Screen_Icon t = Menue_Icon_Neu(GESICHTSEDITOR_FENSTER, 28388, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, 0, 58, 20, 17);
    t.event_handler = Gesichtseditor_Fenster_Klick;
    t.draw_handler = Gesichtseditor_Zeichnen;
    fenster[k++] = t;
    fenster[k] = knopf(ZURUECK, 28397, 28396, 656, 94, Gesichtseditor_Zuruecksetzen, -1);
    fenster[k].flags |= ICON_FLAG_TEXTE;
    Buero_Knopf_Label(fenster[k++], labels[1]);
    fenster[k] = knopf(SCHLIESSEN, 28395, 28394, 656, 52, Gesichtseditor_Schliessen, -1);
    fenster[k].flags |= ICON_FLAG_TEXTE;
    Buero_Knopf_Label(fenster[k++], labels[0]);
    for (int teil = 0; teil < TEILE; ++teil) {
        const bool rechts = teil >= 3;
        // Parts 0..2 form the left column and 3..5 the right one: part 4 is at y 50 + 26 = 76 in
        // the right column.
        const int y = 50 + 26 * (teil % 3);
        Screen_Icon w = Menue_Icon_Neu(WAHL_0 + teil, 28404, ICON_FLAG_STANDARD | ICON_FLAG_MODAL | ICON_FLAG_TEXTE,
                                       ICON_TRANSPARENT, rechts ? 432 : 184, y, 18);
        w.event_handler = Gesichtseditor_Teil_Waehlen;
        w.wert1 = teil;
        Buero_Knopf_Label(w, labels[2 + teil]);
        fenster[k++] = w;
        fenster[k++] = knopf(PFEIL_ZURUECK_0 + teil, 28399, 28398, rechts ? 408 : 160, y, Gesichtseditor_Teil_Zurueck, teil);
        fenster[k++] = knopf(PFEIL_VOR_0 + teil, 28401, 28400, rechts ? 601 : 353, y, Gesichtseditor_Teil_Vor, teil);
        fenster[k++] = knopf(RASTERKNOPF_0 + teil, 28403, 28402, rechts ? 626 : 377, y, Gesichtseditor_Rasterknopf_Klick, teil);
    }
    fenster[k] = Screen_Icon{};

    Screen_Icon r = Menue_Icon_Neu(GESICHTSEDITOR_RASTER, 28389, ICON_FLAG_STANDARD | ICON_FLAG_MODAL | ICON_FLAG_RECHTSKLICK,
                                   0, RASTER_X, RASTER_Y, 18);
    r.event_handler = Gesichtseditor_Raster_Klick;
    r.draw_handler = Gesichtseditor_Raster_Zeichnen;
    raster[0] = r;
    raster[1] = Menue_Icon_Neu(BAHN, 28390, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, 0, 695, 147, 19);
    raster[2] = Menue_Icon_Neu(KNOPF, 16152, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, 0, 696, 147, 20);
    Menue_Scrollbar_Verbinden(raster[1], raster[2], balken, Gesichtseditor_Raster_Scroll, 696, 147, 476);
    raster[3] = Screen_Icon{};
}

Screen_Icon* icon_von(int nummer)
{
    for (Screen_Icon& i : fenster)
        if (i.nummer == nummer) return &i;
    return nullptr;
}

// Within 200 ms of the last accepted call a handler ignores every call.
bool takt(uint32_t& zeit, bool& je)
{
    const uint32_t jetzt = Os_Millis();
    // The unsigned difference stays right when the clock wraps round: from 0xFFFFFFF0 to 0x20 it
    // is 48 ms. The flag je lets the first call through even if the clock itself is still below
    // 200.
    if (je && jetzt - zeit < SCHRITT_MS) return false;
    je = true;
    zeit = jetzt;
    return true;
}

void raster_zeigen(int teil)
{
    neu_zeichnen = true;
    Gesichtseditor_Raster_Oeffnen(teil);
    // Another part may have fewer choices, so the grid starts again at its top row and the
    // scrollbar is set to match. For part 0 nothing opens, and a grid already open keeps its part.
    seite = 0;
    if (raster_offen()) {
        Menue_Scrollbuttonpos_Zuweisen(&raster[2]);
        Menue_Scrollbar_Sichtbarkeit(&raster[2]);
    }
}

} // namespace

uint32_t Gesicht_Wort_Teil(uint32_t wort, int teil)
{
    // Part 0 reads as 0 here; its value is only asked for through Gesicht_Wort_Art_1. For part 2
    // the word 0xA80 gives 0xA80 >> 7 = 21.
    if (teil <= 0 || teil >= TEILE) return 0;
    return (wort >> BIT[teil]) & ((1u << BREITE[teil]) - 1u);
}

uint32_t Gesicht_Wort_Setzen(uint32_t wort, int teil, uint32_t wert)
{
    if (teil < 0 || teil >= TEILE) return wort;
    // Unlike reading, this accepts part 0. A value too wide for its part is cut and cannot spill
    // into the neighbours: 33 in the 5 bits of part 1 is stored as 1.
    const uint32_t maske = ((1u << BREITE[teil]) - 1u) << BIT[teil];
    return (wort & ~maske) | ((wert << BIT[teil]) & maske);
}

// The two bits can hold four values; 0, 2 and 3 are all treated as the other kind.
int Gesicht_Wort_Art_1(uint32_t wort) { return (wort & 3u) == 1u ? 1 : 0; }

int Gesichtseditor_Auswahl_Anzahl(int art_1, int teil)
{
    if (teil <= 0 || teil >= TEILE) return -1;
    // A choice the face has no picture of would draw the same as the last one: the
    // choices stop where the face's pictures do.
    const int tabelle = art_1 ? WAHL_ART_1[teil] : WAHL_ANDERE[teil];
    const int bilder = Gesicht_Teil_Anzahl(art_1 ? 1 : 0, teil);
    // Without a picture count the table alone decides. Part 0 and parts out of range have returned
    // -1 before, which callers treat as no choices.
    return bilder > 0 ? std::min(tabelle, bilder) : tabelle;
}

void Gesichtseditor_Oeffnen(int p)
{
    bauen();
    // A second call while the window is open changes nothing, so the edit in progress and its
    // start word survive.
    if (Menue_Screen_Icon_Ist_Vorhanden(GESICHTSEDITOR_FENSTER) || !spieler_gueltig(p)) return;
    labels[0].text = Editor_Screen_Text(T_SCHLIESSEN);
    labels[1].text = Editor_Screen_Text(T_ZURUECK);
    for (int teil = 0; teil < TEILE; ++teil) labels[2 + teil].text = Editor_Screen_Text(T_TEIL + teil);
    Gfx_Textcache_Leeren();
    Menue_Screen_Icon_Liste_Hinzufuegen(fenster);
    Menue_Rechtsklick_Icon_Setzen(WAHL_0);
    decke().wert1 = p;
    wort_setzen(spieler_wort(p));
    zurueck_knopf().wert1 = static_cast<int32_t>(spieler_wort(p));
    neu_zeichnen = true;
    gewaehlt = -1;
    rasterfeld().wert1 = -1;
    // The kind has no samples, since the grid takes parts 1..5 only, so its grid button stays
    // disabled.
    if (Screen_Icon* g = icon_von(RASTERKNOPF_0)) g->status |= ICON_DEAKTIVIERT;
    Msg_Debug("Gesichtseditor: Spieler %d Wort %08x", p, wort());
}

int Gesichtseditor_Art_Ist_1(int p) { return Gesicht_Wort_Art_1(spieler_wort(p)); }

int Gesichtseditor_Teil_Lesen(int teil) { return static_cast<int>(Gesicht_Wort_Teil(wort(), teil)); }

void Gesichtseditor_Teil_Schreiben(int teil, int wert)
{
    wort_setzen(Gesicht_Wort_Setzen(wort(), teil, static_cast<uint32_t>(wert)));
    // Written through at once; there is no separate step that saves the edit.
    spieler_wort_setzen(spieler(), wort());
}

void Gesichtseditor_Art_Wechseln()
{
    const int t = Gesicht_Wort_Art_1(wort());
    const uint32_t start = startwort();
    // Switching to the kind the face had at the start brings back the whole start word, and
    // switching away from it gives a bare word of 0 or 1. Changes made to the other parts are lost
    // either way.
    uint32_t neu = start;
    if (t == 1 && Gesicht_Wort_Art_1(start))
        neu = 0;
    else if (t == 0 && !Gesicht_Wort_Art_1(start))
        neu = 1;
    wort_setzen(neu);
    spieler_wort_setzen(spieler(), neu);
}

void Gesichtseditor_Teil_Schritt(int teil, int vor)
{
    if (teil == 0) {
        Gesichtseditor_Raster_Schliessen();
        Gesichtseditor_Art_Wechseln();
        return;
    }
    const int n = Gesichtseditor_Auswahl_Anzahl(Gesicht_Wort_Art_1(wort()), teil);
    if (n <= 0) return;
    const int v = Gesichtseditor_Teil_Lesen(teil);
    int neu;
    // Both directions wrap round. With 10 choices, 9 goes forward to 0 and 0 goes back to 9. The
    // word can hold a value beyond the choices, such as 15; it goes to 0 or 9 as well.
    if (vor)
        neu = v < n - 1 ? v + 1 : 0;
    else
        neu = v == 0 || v > n - 1 ? n - 1 : v - 1;
    Gesichtseditor_Teil_Schreiben(teil, neu);
    gewaehlt = teil;
    // An open grid is shown again for this part, so its samples and its way back start from the
    // word just written.
    if (raster_offen()) raster_zeigen(teil);
}

void Gesichtseditor_Raster_Oeffnen(int teil)
{
    if (teil <= 0 || teil >= TEILE) return;
    bauen();
    if (!raster_offen()) Menue_Screen_Icon_Liste_Hinzufuegen(raster);
    rasterfeld().wert1 = teil;
    // The word as it is now: the samples vary only this part of it, and a right click in the grid
    // restores it.
    rasterfeld().wert2 = static_cast<int32_t>(wort());
    const int n = Gesichtseditor_Auswahl_Anzahl(Gesicht_Wort_Art_1(wort()), teil);
    // The division cuts towards zero: 64 choices give 5 + 7 = 12, 31 give 0 + 7 = 7 and 10 give -2
    // + 7 = 5.
    balken.schritte = static_cast<int16_t>((n - 28) / 7 + 7);
    neu_zeichnen = true;
}

void Gesichtseditor_Raster_Schliessen()
{
    if (raster_offen()) Menue_Screen_Icon_Liste_Loeschen(raster);
    // From here on Gesichtseditor_Raster_Probe finds no choice, as part -1 has a count of -1.
    rasterfeld().wert1 = -1;
    if (proben) {
        Rastport_Befreien(proben);
        proben = nullptr;
    }
}

void Gesichtseditor_Farben_Setzen(int p)
{
    if (!spieler_gueltig(p)) return;
    uint16_t haar = 0, haut = 0;
    Sys_Player_Colors(spieler_wort(p), &haar, &haut);
    Spieler_Wert(SP_HAUTFARBE, p, haut, WRITE);
    Spieler_Wert(SP_HAARFARBE, p, haar, WRITE);
    Msg_Debug("Farben gesetzt");
}

int Gesichtseditor_Raster_Probe(int x, int y)
{
    // Turns a screen point into a choice, seven by four cells of 88 x 103 pixels. With seite 1 the
    // point 260,300 is column 2, row 1 and gives 2 + 7 + 7 = 16. Cells after the last choice give
    // -1 like points outside.
    if (!(80 < x && x < 691 && 145 < y && y < 556)) return -1;
    const int teil = rasterfeld().wert1;
    const int n = Gesichtseditor_Auswahl_Anzahl(Gesicht_Wort_Art_1(static_cast<uint32_t>(rasterfeld().wert2)), teil);
    const int v = (x - 78) / 88 + 7 * ((y - 146) / 103) + 7 * seite;
    return v <= n - 1 ? v : -1;
}

// ---- handlers ----------------------------------------------------------------------

void Gesichtseditor_Fenster_Klick(Screen_Icon*, int event)
{
    if (!(event & MENUE_EVENT_KLICK)) return;
    const int x = App_Mouse_X(), y = App_Mouse_Y();
    // A click on the narrow strip at y 132..140 opens the grid for the marked part. Part 0 is left
    // out because it has no grid.
    if (76 < x && x < 712 && 131 < y && y < 141 && gewaehlt >= 1 && gewaehlt < TEILE) raster_zeigen(gewaehlt);
}

void Gesichtseditor_Teil_Waehlen(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    raster_zeigen(icon->wert1);
    // Set also for part 0, which is then marked in the window although no grid opens for it.
    gewaehlt = icon->wert1;
}

void Gesichtseditor_Rasterknopf_Klick(Screen_Icon* icon, int event) { Gesichtseditor_Teil_Waehlen(icon, event); }

void Gesichtseditor_Teil_Zurueck(Screen_Icon* icon, int event)
{
    if (!icon || !takt(zeit_zurueck, je_zurueck) || !(event & MENUE_EVENT_KLICK)) return;
    Gesichtseditor_Teil_Schritt(icon->wert1, 0);
}

void Gesichtseditor_Teil_Vor(Screen_Icon* icon, int event)
{
    if (!icon || !takt(zeit_vor, je_vor) || !(event & MENUE_EVENT_KLICK)) return;
    Gesichtseditor_Teil_Schritt(icon->wert1, 1);
}

void Gesichtseditor_Zuruecksetzen(Screen_Icon*, int event)
{
    if (!(event & MENUE_EVENT_KLICK)) return;
    wort_setzen(startwort());
    spieler_wort_setzen(spieler(), startwort());
}

void Gesichtseditor_Schliessen(Screen_Icon*, int event)
{
    if (!(event & MENUE_EVENT_KLICK)) return;
    // The colours are taken from the player's record, which already holds the last edit.
    Gesichtseditor_Farben_Setzen(spieler());
    Gesichtseditor_Raster_Schliessen();
    if (Menue_Screen_Icon_Ist_Vorhanden(GESICHTSEDITOR_FENSTER)) Menue_Screen_Icon_Liste_Loeschen(fenster);
    Menue_Rechtsklick_Icon_Setzen(-1);
    Msg_Debug("Gesichtseditor: Spieler %d Wort %08x", spieler(), spieler_wort(spieler()));
}

void Gesichtseditor_Raster_Klick(Screen_Icon*, int event)
{
    const int x = App_Mouse_X(), y = App_Mouse_Y();
    const int v = Gesichtseditor_Raster_Probe(x, y);
    if (event & MENUE_EVENT_RECHTSKLICK) {
        // Cancels: the word from the opening of the grid goes back into both the working word and
        // the player's record.
        const uint32_t vorher = static_cast<uint32_t>(rasterfeld().wert2);
        Gesichtseditor_Raster_Schliessen();
        wort_setzen(vorher);
        spieler_wort_setzen(spieler(), vorher);
        return;
    }
    if (!(event & MENUE_EVENT_KLICK)) return;
    if (v >= 0) {
        // Has to be read before the grid closes, because closing sets the part to -1.
        const int teil = rasterfeld().wert1;
        Gesichtseditor_Raster_Schliessen();
        Gesichtseditor_Teil_Schreiben(teil, v);
        return;
    }
    // The strip below the grid, y 568..575, closes it without a choice and drops the mark as well.
    if (76 < x && x < 712 && 567 < y && y < 576) {
        gewaehlt = -1;
        Gesichtseditor_Raster_Schliessen();
    }
}

void Gesichtseditor_Raster_Scroll(Screen_Icon*, int schritt, uint32_t)
{
    // A negative scroll step would give negative choices, so the top row is the lower limit.
    seite = std::max(0, schritt);
    neu_zeichnen = true;
}

void Gesichtseditor_Zeichnen(Screen_Icon*, int, int, int)
{
    const int p = spieler();
    if (!spieler_gueltig(p)) return;
    // The face is drawn by player number, so the record must hold the working word first.
    spieler_wort_setzen(p, wort());
    const int team = Editor_Screen_Aktuelles_Team();
    if (Screen_Rastport) Gesicht_Zeichnen_Direkt(p, team, Screen_Rastport, 71, 25);
    Spielerzeile_Text(8, 180, 39, "^c%05d%s", WEISS, Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, p, nullptr, READ)));
    if (gewaehlt >= 0 && gewaehlt < TEILE)
        Spielerzeile_Bild(28405, gewaehlt >= 3 ? 406 : 158, 49 + 26 * (gewaehlt % 3));
    // With the grid closed its strip is drawn instead, at the place where
    // Gesichtseditor_Fenster_Klick waits for a click.
    if (!raster_offen()) Spielerzeile_Bild(28391, 73, 130);
}

void Gesichtseditor_Raster_Zeichnen(Screen_Icon* icon, int, int, int)
{
    if (!icon || !Screen_Rastport) return;
    const int p = spieler();
    const int teil = icon->wert1;
    if (!spieler_gueltig(p) || teil <= 0) return;
    // Up to 28 faces are drawn into the picture only when something has changed; the other frames
    // just copy it.
    if (neu_zeichnen || !proben) {
        if (!proben) proben = Rastport_Erzeugen(RASTER_W, RASTER_H, Screen_Rastport->bitmap ? Screen_Rastport->bitmap->depth : 16, 0, 0);
        if (!proben) return;
        Blit_Fill(proben, 0, 0, RASTER_W, RASTER_H, 0, nullptr);
        const uint32_t vorher = static_cast<uint32_t>(icon->wert2);
        const int n = Gesichtseditor_Auswahl_Anzahl(Gesicht_Wort_Art_1(vorher), teil);
        const int team = Editor_Screen_Aktuelles_Team();
        for (int i = 0; i < 28; ++i) {
            const int v = seite * 7 + i;
            if (v > n - 1) break;
            // The player's record is borrowed for each sample, because drawing takes the face from
            // there. The line after the loop that writes wort() back is therefore essential, or
            // the player would keep the last sample's face.
            spieler_wort_setzen(p, Gesicht_Wort_Setzen(vorher, teil, static_cast<uint32_t>(v)));
            // Sample 9 is column 2, row 1 and lands at 184,126 in the picture, which is 257,252 on
            // the screen and inside the cell that Gesichtseditor_Raster_Probe works out for that
            // point.
            Gesicht_Zeichnen_Direkt(p, team, proben, 8 + 88 * (i % 7), 23 + 103 * (i / 7));
        }
        spieler_wort_setzen(p, wort());
        neu_zeichnen = false;
    }
    Blit_Draw(proben, 0, 0, RASTER_W, RASTER_H, Screen_Rastport, icon->x, icon->y, Blit_Preset[1]);
    Spielerzeile_Bild(28393, icon->x, icon->y);
    const int mx = App_Mouse_X(), my = App_Mouse_Y();
    // The frame appears only over a cell with a choice. Dividing and multiplying again snaps the
    // pointer to the cell's corner: 260,300 becomes 253,249.
    if (Gesichtseditor_Raster_Probe(mx, my) >= 0)
        Spielerzeile_Bild(28406, (mx - 78) / 88 * 88 + 77, (my - 146) / 103 * 103 + 146);
}

int Gesichtseditor_Gewaehlt() { return gewaehlt; }
int Gesichtseditor_Rasterteil() { return raster_offen() ? rasterfeld().wert1 : -1; }
int Gesichtseditor_Raster_Schritte() { return balken.schritte; }

#include "menu/menue_input.h"
#include "menu/menue_input_test.h"

#include "club/club.h"
#include "gfx/blit.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/hilfe.h"
#include "gfx/rastport.h"
#include "menu/menue.h"
#include "menu/menue_bildcache.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/menue_scroll.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "platform/w32_win.h"

namespace {

constexpr int KLICK_SOUND = 9;
constexpr int KLICK_SOUND_RECHTS = 10;
constexpr uint32_t RAD_PAUSE_MS = 500;
constexpr uint32_t TOOLTIP_MS = 1000;
constexpr int TOOLTIP_GRENZE_Y = 531;

// Menue_Eingabe_Zustand: the dispatcher's state from one pass to the next.
struct Eingabe_Zustand {
    Screen_Icon* maus_icon = nullptr;  // the hover icon
    int letzte_rein = -1;              // number of the icon last told "entered"
    Screen_Icon* gezogen = nullptr;
    Rastport* drag_bild = nullptr;
    int grab_x = 0, grab_y = 0;
    int drag_x = 0, drag_y = 0;  // pointer position belonging to the image
    int bild_x = 0, bild_y = 0;  // image corner last drawn
    Screen_Icon* scharf = nullptr;     // drawn pressed
    Screen_Icon* gedrueckt = nullptr;  // the icon a left press started on
    Screen_Icon* pend = nullptr;       // pending drag
    int pend_x = 0, pend_y = 0, pend_buttons = 0, pend_entscheidung = 0;
    int aufgeschoben = 0;  // deferred click: 0 none, 1 waiting for the release, 2 released now
    int aufgeschoben_buttons = 0;
    int repeat_intervall = 400;
    uint32_t letztes_event = 0;
    int klick_sound = -1;
    bool rad_pause = false;
    uint32_t rad_pause_zeit = 0;
    Icon_Raster* letzter_block = nullptr;
    // Where the left button went down, while it is held: a press that begins over an icon
    // is that icon's, also when the pointer came straight from another and the icon is
    // not the hover icon yet.
    bool links_unten = false;
    int druck_x = 0, druck_y = 0;
};
Eingabe_Zustand z;

struct Kandidat {
    Screen_Icon* icon;
    int prioritaet;
};

int aktives_team() { return Team_Globale.aktives_team; }

void button_setzen(Screen_Icon* icon, int wert)
{
    if (aktives_team() >= 0) Manager_Icon_Button_An_Aus(aktives_team(), icon->nummer, wert);
}

// The tooltip switch is the active manager's first option byte; the manager records
// do not keep option bytes yet, so tooltips are on.
bool tooltips_an() { return true; }

bool ist_hauptmenue_button(const Screen_Icon* icon) { return icon->nummer >= MENUE_ICON_ERSTES_MENUE && icon->nummer <= MENUE_ICON_LETZTES_MENUE; }

bool unter_zeiger(Screen_Icon* icon, int px, int py)
{
    if (px < icon->clip_links || px > icon->clip_rechts || py < icon->clip_oben || py > icon->clip_unten) return false;
    if (icon->flags & ICON_FLAG_MASKE) return App_Mouse_In_Mask(Menue_Screen_Icon_Bitmap(icon, nullptr, nullptr), icon->x, icon->y);
    const int hoehe = icon->hoehe + (ist_hauptmenue_button(icon) ? 10 : 0);
    return px >= icon->x && px < icon->x + icon->breite && py >= icon->y && py < icon->y + hoehe;
}

void hover_verlassen(int event)
{
    Screen_Icon* h = z.maus_icon;
    Menue_Tooltip_Verbergen();
    Menue_Mouse_Not_Over_Info(h, z.gezogen, 0, event);
    Menue_Wippe_Loslassen(h);
    z.maus_icon = nullptr;
}

void drag_beenden()
{
    z.gezogen = nullptr;
    z.drag_bild = nullptr;
}

void drag_starten(Screen_Icon* h, int px, int py)
{
    z.gezogen = h;
    Menue_Tooltip_Verbergen();
    z.drag_bild = Menue_Screen_Icon_Bitmap(h, nullptr, nullptr);
    if (Move_Struktur* m = h->move) {
        if (m->move_flags & MOVE_ZEICHNEN) m->draw_callback = h->draw_handler;
        if (m->bild_rp)
            z.drag_bild = m->bild_rp;
        else if (m->bild != -1)
            z.drag_bild = Menue_Get_Slave_Rastport(m->bild, nullptr);
        if (!(m->move_flags & MOVE_SICHTBAR)) h->status |= ICON_VERSTECKT;
    }
    if (Scrollbar_Typ* sb = Menue_Scrollbar_Von(h)) {
        h->status |= ICON_VERSTECKT;
        if (sb->fest_y == -1) {
            z.grab_x = 0;
            z.grab_y = py - h->y;
        } else {
            z.grab_x = px - h->x;
            z.grab_y = 0;
        }
    } else if (z.drag_bild && z.drag_bild->width == h->breite && z.drag_bild->height == h->hoehe) {
        z.grab_x = px - h->x;
        z.grab_y = py - h->y;
    } else {
        z.grab_x = z.drag_bild ? z.drag_bild->width / 2 : 0;
        z.grab_y = z.drag_bild ? z.drag_bild->height / 2 : 0;
    }
    z.drag_x = h->x;
    z.drag_y = h->y;
    z.bild_x = h->x;
    z.bild_y = h->y;
    Util_Stopwatch_Start(2);
}

void drag_aktualisieren(int* px, int* py, int* buttons)
{
    Screen_Icon* g = z.gezogen;
    if (Scrollbar_Typ* sb = Menue_Scrollbar_Von(g)) {
        int cx = *px - z.grab_x, cy = *py - z.grab_y;
        if (sb->min_x != -1)
            cx = Util_Clamp(cx, sb->min_x, sb->max_x, -1);
        else if (sb->min_y != -1)
            cy = Util_Clamp(cy, sb->min_y, sb->max_y, -1);
        if (sb->fest_x == -1 && sb->fest_y != -1) {
            cy = sb->fest_y;
            if (cx < sb->min_x || cx > sb->max_x) Msg_Debug("Moven: Scrollbutton-Pos falsch!");
            button_setzen(g, cx);
        } else if (sb->fest_x != -1) {
            cx = sb->fest_x;
            if (cy < sb->min_y || cy > sb->max_y) Msg_Debug("Moven: Scrollbutton-Pos falsch!");
            button_setzen(g, cy);
        }
        *px = cx + z.grab_x;
        *py = cy + z.grab_y;
        *buttons = App_Mouse_Buttons();
        g->x = static_cast<int16_t>(cx);
        g->y = static_cast<int16_t>(cy);
        Menue_Scrollbar_Melden(g, SCROLL_EVENT_ZIEHEN);
    }
    if (Move_Struktur* m = g->move) {
        if ((m->move_flags & MOVE_BEWEGUNG_MELDEN) && m->callback)
            m->callback(g, g, *px - z.grab_x, *py - z.grab_y, MOVE_EVENT_BEWEGUNG);
        int links = 0, oben = 0, rechts = 799, unten = 599;
        if (m->links != -1) {
            links = m->links;
            oben = m->oben;
            rechts = m->rechts;
            unten = m->unten;
        }
        int w = g->breite, h = g->hoehe;
        if ((m->bild_rp || m->bild != -1) && z.drag_bild) {
            w = z.drag_bild->width;
            h = z.drag_bild->height;
        }
        if (*px - z.grab_x < links) *px = links + z.grab_x;
        if (*px - z.grab_x + w > rechts) *px = rechts - w + z.grab_x;
        if (*py - z.grab_y < oben) *py = oben + z.grab_y;
        if (*py - z.grab_y + h > unten) *py = unten - h + z.grab_y;
    }
    int cx = *px - z.grab_x, cy = *py - z.grab_y;
    if (g->raster) {
        Menue_Check_Icon_Raster(g->raster, &cx, &cy);
        z.grab_x = 0;
        z.grab_y = 0;
    }
    if (Menue_Button_An(g) && (g->status & ICON_ZIEHEN_MIT_AN_BILD) && g->bild_an != -1) {
        if (Rastport* an = Menue_Get_Slave_Rastport(g->bild_an, nullptr))
            Blit_Draw(an, 0, 0, an->width, an->height, Screen_Rastport, cx, cy, Blit_Preset[1]);
    }
    if (Rastport* b = z.drag_bild) {
        if (g->status & ICON_HALBDURCHSICHTIG)
            Gfx_Blit_Transparent(b, 0, 0, b->width, b->height, Screen_Rastport, cx, cy, 50);
        else
            Blit_Draw(b, 0, 0, b->width, b->height, Screen_Rastport, cx, cy, Blit_Preset[1]);
    }
    z.bild_x = cx;
    z.bild_y = cy;
    if (g->move && g->move->draw_callback) g->move->draw_callback(g, cx, cy, 1);
    z.drag_x = *px;
    z.drag_y = *py;
}

void ablegen(int px, int py)
{
    Screen_Icon* g = z.gezogen;
    if (Menue_Scrollbar_Von(g)) {
        g->status &= ~ICON_VERSTECKT;
        Menue_Scrollbar_Melden(g, SCROLL_EVENT_GESETZT);
        Menue_Tooltip_Verbergen();
        drag_beenden();
        return;
    }
    Move_Struktur* m = g->move;
    if (!m) {
        // Without a move record nothing can take the drop; the drag ends here instead
        // of repeating the complaint every frame.
        Msg_Debug("Menue_Icons_Check: Icon %d ohne Move-Struktur!", g->nummer);
        Menue_Tooltip_Verbergen();
        drag_beenden();
        return;
    }
    if (!(m->move_flags & MOVE_SICHTBAR)) g->status &= ~ICON_VERSTECKT;
    Screen_Icon* u = z.maus_icon;
    bool zaehlt = m->drop_gruppe == 0xFF || !(m->move_flags & MOVE_NUR_GRUPPE);
    if (!zaehlt) {
        zaehlt = u && (u->nummer != g->nummer || (g->status & ICON_AUF_SICH_ABLEGEN)) && u->drop_gruppe != 0xFF &&
                 (u->drop_gruppe & m->drop_gruppe) &&
                 (m->links == -1 || (px >= m->links && px <= m->rechts && py >= m->oben && py <= m->unten));
    }
    Menue_Tooltip_Verbergen();
    drag_beenden();
    z.letzte_rein = -1;
    Menue_Wippe_Loslassen(u);
    z.maus_icon = nullptr;
    if (zaehlt && m->callback) {
        m->callback(g, u, z.drag_x - z.grab_x, z.drag_y - z.grab_y, MOVE_EVENT_ABLEGEN);
        Gfx_Textcache_Leeren();
    }
}

// The lowest icon that will be examined; the drag image is drawn when the pass gets
// there, after every other icon. An icon that takes no input is passed over before
// that point, so it cannot be the one: a screen whose lowest icon is a plain panel
// would never move its drag image.
Screen_Icon* unterstes_icon()
{
    Menue_Registry_Struct& r = Menue_Registry;
    for (int p = 0; p < SCREEN_ICON_PRIORITAETEN; ++p)
        for (int s = 0; s <= r.top[p]; ++s) {
            Screen_Icon* icon = r.slot[p][s];
            if (Menue_Icon_Beachtet(icon) && !(icon->status & ICON_VERSTECKT) &&
                !(icon->flags & ICON_FLAG_KEINE_EINGABE))
                return icon;
        }
    return nullptr;
}

} // namespace

Screen_Icon* Menue_Get_Maus_Icon() { return z.maus_icon; }
Screen_Icon* Menue_Get_Drag_Icon() { return z.gezogen; }
Screen_Icon* Menue_Get_Scharf_Icon() { return z.scharf; }
Icon_Raster* Menue_Letzter_Raster_Block() { return z.letzter_block; }

void Menue_Get_Drag_Position(int* x, int* y)
{
    if (!x || !y) return;
    *x = z.bild_x;
    *y = z.bild_y;
}

void Menue_Eingabe_Icon_Vergessen(Screen_Icon* icon)
{
    if (!icon) return;
    if (z.maus_icon == icon) z.maus_icon = nullptr;
    if (z.scharf == icon) z.scharf = nullptr;
    if (z.gedrueckt == icon) z.gedrueckt = nullptr;
    if (z.pend == icon) z.pend = nullptr;
}

void Menue_Eingabe_Zuruecksetzen() { z = Eingabe_Zustand{}; }

void Menue_Mouse_Not_Over_Info(Screen_Icon* icon, Screen_Icon* gezogen, int leise, int event)
{
    if (!icon || (icon->status & ICON_DEAKTIVIERT) || gezogen || !(icon->flags & ICON_FLAG_MAUS_INFO) ||
        !icon->event_handler)
        return;
    if (icon->nummer == z.letzte_rein) {
        z.letzte_rein = -1;
        icon->event_handler(icon, event);
    } else if (!leise) {
        Msg_Debug("Menue_Mouse_Not_Over_Info: 2x aufgerufen!");
    }
}

void Menue_Mouse_Over_Info(Screen_Icon* icon, Screen_Icon* gezogen)
{
    if (!icon || (icon->status & ICON_DEAKTIVIERT) || gezogen || !(icon->flags & ICON_FLAG_MAUS_INFO) ||
        !icon->event_handler)
        return;
    if (icon->nummer != z.letzte_rein || (icon->flags & ICON_FLAG_MAUS_INFO_IMMER)) {
        z.letzte_rein = icon->nummer;
        icon->event_handler(icon, MENUE_EVENT_MAUS_REIN);
    }
}

void Menue_Tooltip_Zeigen(Screen_Icon* icon, const char* text, int x, int y)
{
    if (!text && icon && icon->tooltip_callback) text = icon->tooltip_callback(icon);
    if (!text && icon && icon->hilfe_text && icon->hilfe_text[0]) text = icon->hilfe_text;
    if (text) Hilfe_Text_Ausgabe(text, x, y);
}

void Menue_Tooltip_Verbergen() { Hilfe_Text_Loeschen(); }

void Menue_Check_Icon_Raster(Icon_Raster* raster, int* x, int* y)
{
    const int px = App_Mouse_X(), py = App_Mouse_Y();
    int gezaehlt = 0;
    float beste = -1.0f;
    int bx = 0, by = 0;
    Icon_Raster* block = nullptr;
    for (Icon_Raster* b = raster; b; b = b->naechster) {
        if (gezaehlt >= ICON_RASTER_MAX) {
            Msg_Debug("Menue_Check_Icon_Raster: MAX-RASTERSIZE erreicht!");
            break;
        }
        for (int c = 0; c < b->spalten; ++c)
            for (int r = 0; r < b->zeilen && gezaehlt < ICON_RASTER_MAX; ++r) {
                ++gezaehlt;
                const int cx = b->x + c * (b->breite + b->abstand_x);
                const int cy = b->y + r * (b->hoehe + b->abstand_y);
                const float laenge = Util_Length(static_cast<float>(px - (cx + b->breite / 2)),
                                                 static_cast<float>(py - (cy + b->hoehe / 2)));
                if (beste < 0.0f || laenge < beste) {
                    beste = laenge;
                    bx = cx;
                    by = cy;
                    block = b;
                }
            }
    }
    if (!block) {
        Msg_Debug("Menue_Check_Icon_Raster: Raster-Fehler!");
        return;
    }
    if (x) *x = bx;
    if (y) *y = by;
    z.letzter_block = block;
}

namespace {

// One pass of the dispatch over the icons: the buttons as the pass sees them (a deferred
// click puts back the buttons of its press), the pointer, the icons under it that may
// become the hover icon and the wheel's notches when the wheel chooses instead.
struct Durchlauf {
    uint32_t jetzt = 0;
    int buttons = 0;
    int px = 0, py = 0;
    Screen_Icon* unterstes = nullptr;
    Kandidat* kandidaten = nullptr;
    int anzahl = 0;
    int rad = 0;
    bool tooltip_geprueft = false;
};

// The wheel's pause ends; with no button held the repeat starts over; a left press
// remembers where it went down.
int tasten_lesen(uint32_t jetzt)
{
    if (z.rad_pause && static_cast<int32_t>(jetzt - z.rad_pause_zeit) > static_cast<int32_t>(RAD_PAUSE_MS))
        z.rad_pause = false;
    const int buttons = App_Mouse_Buttons();
    if (!buttons) {
        z.repeat_intervall = 400;
        z.letztes_event = jetzt - 500;
    }
    if (!(buttons & 1)) {
        z.links_unten = false;
    } else if (!z.links_unten) {
        z.links_unten = true;
        z.druck_x = App_Mouse_X();
        z.druck_y = App_Mouse_Y();
    }
    return buttons;
}

// The right-click icon takes the right button wherever the pointer is; the held button is
// masked until it is released. True when it took it.
bool rechtsklick_icon(int buttons)
{
    Menue_Registry_Struct& r = Menue_Registry;
    if (!((buttons & 2) && r.rechtsklick_icon >= 0 && r.rechtsklick_icon < ANZ_SCREEN_ICONS)) return false;
    Screen_Icon* icon = r.nach_nummer[r.rechtsklick_icon];
    if (icon && icon->event_handler) icon->event_handler(icon, MENUE_EVENT_RECHTSKLICK);
    App_Right_Button_Hold = 1;
    return true;
}

void kandidat_merken(Durchlauf& D, Screen_Icon* icon, int prioritaet)
{
    if (D.anzahl < MENUE_KANDIDATEN_MAX)
        D.kandidaten[D.anzahl++] = {icon, prioritaet};
    else
        Msg_Debug("Menue_Icons_Check: neue_gefunden zu klein!\n");
}

// A wheel notch: every shown, enabled scroll button is a candidate, and the hover choice
// pauses; without one the notch is dropped.
void rad_kandidaten(Durchlauf& D)
{
    Menue_Registry_Struct& r = Menue_Registry;
    D.rad = W32_Win_Wheel;
    bool gefunden = false;
    for (int n = 0; n < ANZ_SCREEN_ICONS; ++n) {
        Screen_Icon* icon = r.nach_nummer[n];
        if (!icon || !r.auf_screen[n] || !(icon->flags & ICON_FLAG_SCROLLBUTTON)) continue;
        if (icon->status & (ICON_VERSTECKT | ICON_DEAKTIVIERT)) continue;
        if (D.anzahl >= MENUE_KANDIDATEN_MAX) {
            Msg_Debug("Menue_Icons_Check: neue_gefunden zu klein!\n");
            break;
        }
        D.kandidaten[D.anzahl++] = {icon, Menue_Icon_Prioritaet(icon)};
        z.rad_pause = true;
        z.rad_pause_zeit = D.jetzt;
        gefunden = true;
    }
    if (!gefunden) {
        W32_Win_Wheel = 0;
        D.rad = 0;
    }
}

// A pending drag is decided by the pointer: moved, it is a drag; the button released in
// place, a click. With no button held a deferred click fires now with its press's
// buttons (once), and nothing is drawn pressed any more.
void aufgeschobenes_entscheiden(Durchlauf& D)
{
    if (z.pend) {
        if (App_Mouse_X() != z.pend_x || App_Mouse_Y() != z.pend_y)
            z.pend_entscheidung = 2;
        else if (!(D.buttons & z.pend_buttons))
            z.pend_entscheidung = 1;
    }
    if (!D.buttons) {
        if (z.scharf && !z.pend && z.aufgeschoben == 1) {
            D.buttons = z.aufgeschoben_buttons;
            z.aufgeschoben = 2;
        } else {
            z.aufgeschoben = 0;
        }
        z.scharf = nullptr;
        z.gedrueckt = nullptr;
    }
}

// Whether the pointer is over the icon, as far as a left press goes: a press that starts
// on an icon that is not yet the hover icon is no click; a drag that began on a draggable
// before the dispatch had chosen it (the pointer came straight from another icon) makes
// it the hover icon now, so that the press is taken before the pointer moves on.
bool unter_zeiger_beim_druck(Durchlauf& D, Screen_Icon* icon)
{
    bool unter = unter_zeiger(icon, D.px, D.py);
    Screen_Icon*& h = z.maus_icon;
    if (unter && (D.buttons & 1) && icon != h && !z.gezogen) {
        if (!(icon->flags & ICON_FLAG_ZIEHBAR) || !unter_zeiger(icon, z.druck_x, z.druck_y)) {
            unter = false;
            D.buttons = 0;
        } else if (!h) {
            h = icon;
            Util_Stopwatch_Start(2);
            Menue_Mouse_Over_Info(icon, z.gezogen);
        }
    }
    return unter;
}

// The hover icon's tooltip, once a pass, after it rested more than a second (above it
// when it sits low on the screen).
void tooltip_pruefen(Durchlauf& D)
{
    Screen_Icon* h = z.maus_icon;
    if (D.tooltip_geprueft || !h) return;
    D.tooltip_geprueft = true;
    if (Util_Stopwatch_Elapsed(2) > TOOLTIP_MS && tooltips_an() && !z.gezogen) {
        if (h->y < TOOLTIP_GRENZE_Y)
            Menue_Tooltip_Zeigen(h, nullptr, -1, -1);
        else
            Menue_Tooltip_Zeigen(h, nullptr, h->x, h->y - 40);
    }
}

// Whether the icon acts now: a drag ends when the left button is released; otherwise a
// button the icon takes, pressed over it, unless the hover icon is disabled; a decided
// pending drag always acts.
bool feuert(Durchlauf& D, const Screen_Icon* icon, bool unter)
{
    const int maske = ((icon->flags & ICON_FLAG_RECHTSKLICK) || icon->kontext_callback) ? 3 : 1;
    bool feuer;
    if (z.gezogen) {
        feuer = !(D.buttons & 1);
        if (feuer) D.buttons = 0;
    } else {
        z.drag_x = D.px;
        z.drag_y = D.py;
        feuer = unter && (D.buttons & maske);
        if (z.maus_icon && (z.maus_icon->status & ICON_DEAKTIVIERT)) feuer = false;
    }
    if (z.pend && z.pend_entscheidung) feuer = true;
    return feuer;
}

// The hover icon's context menu: the right button, or the left on an icon whose left
// button opens it. True when it was opened.
bool kontextmenue(const Durchlauf& D)
{
    Screen_Icon* k = z.maus_icon;
    if (!((k->kontext_callback && (D.buttons & 2)) || ((k->flags & ICON_FLAG_LINKS_KONTEXT) && (D.buttons & 1))))
        return false;
    Menue_Tooltip_Verbergen();
    Menue_Mouse_Not_Over_Info(k, z.gezogen, 0, MENUE_EVENT_MAUS_RAUS_KONTEXT);
    Menue_Wippe_Loslassen(k);
    z.maus_icon = nullptr;
    if (k->kontext_callback) k->kontext_callback(k);
    return true;
}

// A press on a draggable is pending until the pointer moves or the button is released.
void druck_vormerken(const Durchlauf& D)
{
    z.pend = z.maus_icon;
    z.pend_entscheidung = 0;
    z.pend_x = D.px;
    z.pend_y = D.py;
    z.pend_buttons = D.buttons;
    Util_Stopwatch_Start(0);
}

// The click's sound: none for a silent icon; the click for a plain one; a rocker or a
// drag clicks only for the right button.
void klickton_waehlen(const Durchlauf& D, const Screen_Icon* h, int entscheidung)
{
    const bool wippe = h->flags & ICON_FLAG_WIPPE;
    if (h->flags & ICON_FLAG_OHNE_KLICKTON)
        z.klick_sound = -1;
    else if (!wippe && entscheidung != 2)
        z.klick_sound = KLICK_SOUND;
    else
        z.klick_sound = D.buttons == 2 ? KLICK_SOUND_RECHTS : -1;
}

// A repeating icon fires at once, then after 350 ms and every 50 ms while held; any other
// fires once.
bool wiederholung_faellig(const Durchlauf& D, const Screen_Icon* h)
{
    bool liefern = static_cast<int32_t>(D.jetzt - z.letztes_event) > z.repeat_intervall && D.buttons != 0;
    if ((h->flags & ICON_FLAG_MAUS_INFO_IMMER) && z.aufgeschoben == 1)
        liefern = liefern && z.aufgeschoben_buttons == 0 && D.buttons != 0;
    return liefern;
}

// The event goes to the hover icon: with its sound, the repeat's pace taken up.
void ereignis_liefern(const Durchlauf& D, Screen_Icon* h, int event)
{
    if (z.repeat_intervall > 50) z.repeat_intervall -= 50;
    if (z.repeat_intervall < 350) z.repeat_intervall = 50;
    if (z.klick_sound != -1) Sound_Effekt_Allein_Laut(z.klick_sound, 0, 100);
    z.letztes_event = D.jetzt;
    if (h->event_handler) h->event_handler(h, event);
}

// The hover icon acts on the buttons: its context menu, a drag decided or started, or a
// click or right click. A left click on a plain icon is deferred to the release; a
// repeating icon fires while held. True when the pass ends here.
bool klick(Durchlauf& D)
{
    if (kontextmenue(D)) return true;
    Screen_Icon* h = z.maus_icon;
    if (!h->event_handler && !(h->flags & ICON_FLAG_ZIEHBAR) && !(h->status & ICON_GEDRUECKT_BILD)) return false;

    // A draggable's press: 1 a click, 2 a drag of the icon it was pressed on.
    int entscheidung = 0;
    if (h->flags & ICON_FLAG_ZIEHBAR) {
        if (!z.pend) {
            druck_vormerken(D);
            return false;
        }
        if (!z.pend_entscheidung) return false;
        entscheidung = z.pend_entscheidung;
        if (entscheidung == 2) h = z.maus_icon = z.pend;
        z.pend = nullptr;
        z.pend_entscheidung = 0;
    }
    klickton_waehlen(D, h, entscheidung);
    if (entscheidung == 2) {
        drag_starten(h, D.px, D.py);
        return true;
    }
    if (h->flags & ICON_FLAG_ZIEHBAR) D.buttons = z.pend_buttons;
    int event = (D.buttons & 1) ? MENUE_EVENT_KLICK : MENUE_EVENT_RECHTSKLICK;
    if (h->flags & ICON_FLAG_WIPPE) event += Menue_Wippe_Druecken(h, event);
    const bool wiederholen = h->status & ICON_WIEDERHOLEN;
    if (D.buttons & 1) {
        if ((h->status & ICON_GEDRUECKT_BILD) && wiederholen) z.scharf = h;
        if (!wiederholen) z.gedrueckt = h;
    }
    bool neu = true;
    if (h == z.gedrueckt && !wiederholen) {
        neu = z.scharf != h;
        z.scharf = h;
    }
    if (!neu) {
        Menue_Mouse_Over_Info(h, z.gezogen);
        return true;
    }
    if ((D.buttons & 1) && !(h->flags & ICON_FLAG_ZIEHBAR) && !wiederholen && z.aufgeschoben != 2) {
        z.aufgeschoben_buttons = D.buttons;
        z.aufgeschoben = 1;
        return true;
    }
    if (!wiederholen || wiederholung_faellig(D, h)) ereignis_liefern(D, h, event);
    // The handler may have changed the screen; the hover icon is read from the state again.
    if (!wiederholen) {
        z.aufgeschoben_buttons = 0;
        z.scharf = nullptr;
    }
    if (D.buttons & 2) App_Right_Button_Hold = 1;
    Gfx_Textcache_Leeren();
    if (!wiederholen) z.maus_icon = nullptr;
    z.aufgeschoben = 0;
    if (event == MENUE_EVENT_KLICK || event == MENUE_EVENT_RECHTSKLICK) Util_Stopwatch_Start(2);
    return z.maus_icon != nullptr;
}

// One icon of the pass, from the top priority down. True when the pass ends here.
bool icon_bedienen(Durchlauf& D, int p, int s)
{
    Menue_Registry_Struct& r = Menue_Registry;
    Screen_Icon* icon = r.slot[p][s];
    if (!Menue_Icon_Beachtet(icon)) return false;
    Menue_Scrollbar_Sichtbarkeit(icon);
    aufgeschobenes_entscheiden(D);
    if (icon->status & ICON_VERSTECKT) return false;
    Menue_Hooks_Ticken();
    // A hook may have taken the icon off the screen.
    if (r.slot[p][s] != icon) return false;
    if (icon->flags & ICON_FLAG_KEINE_EINGABE) return false;
    D.px = App_Mouse_X();
    D.py = App_Mouse_Y();
    if (z.gezogen && icon == D.unterstes) drag_aktualisieren(&D.px, &D.py, &D.buttons);
    const bool unter = unter_zeiger_beim_druck(D, icon);
    Screen_Icon* h = z.maus_icon;
    // A pressed draggable that the pointer has already left is being dragged, not left:
    // forgetting it would leave its pending drag to fire at whatever icon is chosen next.
    if (!z.gezogen && h && h != z.pend && !unter_zeiger(h, D.px, D.py)) {
        hover_verlassen(MENUE_EVENT_MAUS_RAUS);
        return true;
    }
    if (h && D.buttons != 1 && (h->flags & ICON_FLAG_WIPPE)) Menue_Wippe_Loslassen(h);
    if (unter && !z.rad_pause) kandidat_merken(D, icon, p);
    if (z.aufgeschoben != 2) D.buttons = App_Mouse_Buttons();
    tooltip_pruefen(D);
    if (!feuert(D, icon, unter)) return false;
    if ((icon->flags & ICON_FLAG_TEXTE) && icon->extra &&
        (static_cast<Icon_Text_Eintrag*>(icon->extra)->flags & ICON_TEXT_SCHATTEN))
        Gfx_Textcache_Leeren();
    if (z.gezogen) {
        ablegen(D.px, D.py);
        return true;
    }
    if (!z.maus_icon) return false;
    return klick(D);
}

// The score of a candidate for the hover icon, the lowest wins: the distance of its
// centre to the pointer less 1000 a priority level; for the wheel, the distance of the
// scroll button's partner. A main-menu button counts two levels higher, a disabled icon
// loses a tie.
int wertung(const Durchlauf& D, const Kandidat& k)
{
    Menue_Registry_Struct& r = Menue_Registry;
    Screen_Icon* c = k.icon;
    int w;
    if (!D.rad) {
        w = Util_Length_Int(D.px - (c->x + c->breite / 2), D.py - (c->y + c->hoehe / 2)) - 1000 * k.prioritaet;
    } else {
        Screen_Icon* partner = (c->flags & ICON_FLAG_SCROLLBUTTON) && c->partner >= 0 && c->partner < ANZ_SCREEN_ICONS
                                   ? r.nach_nummer[c->partner]
                                   : nullptr;
        w = partner ? Util_Length_Int(D.px - (partner->x + partner->breite / 2),
                                      D.py - (partner->y + partner->hoehe / 2))
                    : 2000000;
    }
    if (ist_hauptmenue_button(c)) w -= 2000;
    if (c->status & ICON_DEAKTIVIERT) w += 2;
    return w;
}

// The hover icon for the next pass: the best candidate, told it was entered; a wheel
// notch scrolls the chosen bar instead. Without a candidate the hover icon is left.
void hover_waehlen(const Durchlauf& D)
{
    Screen_Icon*& h = z.maus_icon;
    if (D.anzahl == 0) {
        Menue_Tooltip_Verbergen();
        if (h) hover_verlassen(MENUE_EVENT_MAUS_RAUS);
        return;
    }
    int beste = 0;
    int beste_wertung = 0;
    for (int i = 0; i < D.anzahl; ++i) {
        const int wert = wertung(D, D.kandidaten[i]);
        if (i == 0 || wert < beste_wertung) {
            beste = i;
            beste_wertung = wert;
        }
    }
    Screen_Icon* w = D.kandidaten[beste].icon;
    if (h && h != w) hover_verlassen(MENUE_EVENT_MAUS_RAUS);
    if (w != h || (w->flags & ICON_FLAG_MAUS_INFO_IMMER) || D.rad) {
        if (!(w->flags & ICON_FLAG_MAUS_INFO_IMMER)) Menue_Wippe_Loslassen(h);
        if (w != h) Util_Stopwatch_Start(2);
        h = w;
        if (!D.rad) {
            Menue_Mouse_Over_Info(w, z.gezogen);
        } else if (w->flags & ICON_FLAG_SCROLLBUTTON) {
            Menue_Scrollbar_Rad(w);
            h = nullptr;
        }
        W32_Win_Wheel = 0;
    }
    if (h != z.scharf) z.scharf = nullptr;
}

} // namespace

void Menue_Icons_Check()
{
    Menue_Registry_Struct& r = Menue_Registry;
    static Kandidat kandidaten[MENUE_KANDIDATEN_MAX];
    Durchlauf D;
    D.jetzt = Os_Millis();
    D.buttons = tasten_lesen(D.jetzt);
    if (rechtsklick_icon(D.buttons)) return;
    D.unterstes = unterstes_icon();
    D.kandidaten = kandidaten;
    D.px = App_Mouse_X();
    D.py = App_Mouse_Y();
    for (int p = MAX_SCREEN_ICON_PRIORITY; p >= 0; --p) {
        if (p == MAX_SCREEN_ICON_PRIORITY - 1 && W32_Win_Wheel != 0) rad_kandidaten(D);
        for (int s = r.top[p]; s >= 0; --s)
            if (icon_bedienen(D, p, s)) return;
    }
    hover_waehlen(D);
}

/*
 * Runs the menu's compound controls: scrollbars, number rockers, the context menu of an input
 * field and one scrolling window. An icon's flags tell which record its extra pointer holds, and
 * linked icons find each other by number through Menue_Registry. A click on a track or a turn of
 * the wheel moves the button, stores its position for the active manager, and passes the step
 * worked out from that position to the callback. A rocker press picks a sub-button by the pointer
 * and steps the value behind it. The scrolling window draws background, content and overlay icons,
 * then shifts its icons by the distance scrolled.
 */
#include "menu/menue_scroll.h"
#include "menu/menue_scroll_test.h"

#include "club/club.h"
#include "gfx/blit.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "menu/menue_bildcache.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_win.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// One memory for all scrollbars: the last callback told and the step it was told.
Scrollbar_Callback_Fn letzter_callback = nullptr;
// Together with the null callback this stands for "nothing told yet", so the first bar to report
// gets through.
int letzter_schritt = -9999;

// Default places of the sub-buttons from left to right, relative to the icon. The index is shared
// with the width and factor tables: index 1 is 9 wide and counts tenfold.
constexpr int16_t wippe_x_standard[WIPPE_KNOEPFE] = {9, 25, 38, 58, 68, 82};
constexpr int16_t wippe_y_standard[WIPPE_KNOEPFE] = {23, 25, 26, 26, 25, 23};
constexpr int wippe_breite[WIPPE_KNOEPFE] = {12, 9, 7, 7, 9, 12};
constexpr int wippe_faktor[WIPPE_KNOEPFE] = {100, 10, 1, 1, 10, 100};

// Zeroed at program start; its null callback is what makes Menue_Get_Scrollscreen fill in the
// defaults on first use.
Scrollscreen scrollscreen_0;

// One menu and one set of texts serve every input field, so a further call of
// Menue_Kontext_Eingabefeld overwrites what an earlier one returned. The entries point into these
// texts, which therefore have to outlive that function.
Kontextmenue eingabefeld_menue;
char eingabefeld_texte[KONTEXT_EINTRAEGE][32];

int aktives_team() { return Team_Globale.aktives_team; }

void button_setzen(int team, Screen_Icon* icon, int wert)
{
    if (team >= 0) Manager_Icon_Button_An_Aus(team, icon->nummer, wert);
}

// Without an active manager (negative team) the position reads as 0, just as button_setzen then
// stores nothing.
int button_lesen(int team, const Screen_Icon* icon)
{
    return team >= 0 ? Manager_Icon_Button_Lesen(team, icon->nummer) : 0;
}

// The default -1 in fest_y makes a bar vertical; fest_x is not consulted.
bool senkrecht(const Scrollbar_Typ* sb) { return sb->fest_y == -1; }

// Links are icon numbers, not pointers, so the range is checked first. A number without an icon
// gives nullptr, and callers have to cope with that.
Screen_Icon* partner_von(const Screen_Icon* icon)
{
    if (!icon || icon->partner < 0 || icon->partner >= ANZ_SCREEN_ICONS) return nullptr;
    return Menue_Registry.nach_nummer[icon->partner];
}

// The flag decides what type extra points to, so it must be tested before the cast.
Wippe_Wert* wippe_von(const Screen_Icon* icon)
{
    return icon && (icon->flags & ICON_FLAG_WIPPE) ? static_cast<Wippe_Wert*>(icon->extra) : nullptr;
}

// -1 asks for the default place, so it cannot serve as a real offset; 0 and -2 are taken as they
// are.
int wippe_x(const Wippe_Wert* w, int k) { return w->x_offset[k] == -1 ? wippe_x_standard[k] : w->x_offset[k]; }
int wippe_y(const Wippe_Wert* w, int k) { return w->y_offset[k] == -1 ? wippe_y_standard[k] : w->y_offset[k]; }

// Moves the button to a position inside its bar, stores it for the active manager and
// tells the callback.
void button_auf(Screen_Icon* button, Scrollbar_Typ* sb, int pos)
{
    if (senkrecht(sb)) {
        pos = Util_Clamp(pos, sb->min_y, sb->max_y, -1);
        button->y = static_cast<int16_t>(pos);
    } else {
        pos = Util_Clamp(pos, sb->min_x, sb->max_x, -1);
        button->x = static_cast<int16_t>(pos);
    }
    // The icon has to be moved before this, because Menue_Scrollbar_Melden works out the step from
    // the icon's position.
    button_setzen(aktives_team(), button, pos);
    Menue_Scrollbar_Melden(button, SCROLL_EVENT_GESETZT);
}

// The first reference that is set takes the value, in the order float, short, int. The code that
// reads rocker values tests in the same order, so a record with two references is read and written
// in the same place. Integer targets drop the fraction.
void wert_schreiben(Wippe_Wert* w, double wert)
{
    if (w->wert_float)
        *w->wert_float = static_cast<float>(wert);
    else if (w->wert_short)
        *w->wert_short = static_cast<int16_t>(wert);
    else if (w->wert_int)
        *w->wert_int = static_cast<int32_t>(wert);
}

} // namespace

// ---- scrollbars ------------------------------------------------------------------

Scrollbar_Typ* Menue_Scrollbar_Von(const Screen_Icon* icon)
{
    return icon && (icon->flags & ICON_FLAG_SCROLLBUTTON) ? static_cast<Scrollbar_Typ*>(icon->extra) : nullptr;
}

namespace {

// The scrollbar a button moves; without the button or without a scrollbar the caller's
// message goes to the debug log and the answer is nullptr.
Scrollbar_Typ* scrollbar_oder_melden(Screen_Icon* button, const char* ohne_button, const char* ohne_scrollbar)
{
    if (!button) {
        Msg_Debug("%s", ohne_button);
        return nullptr;
    }
    Scrollbar_Typ* sb = Menue_Scrollbar_Von(button);
    if (!sb) Msg_Debug("%s", ohne_scrollbar);
    return sb;
}

} // namespace

// Maps the pixel position to a step from 0 to schritte - 1, rounding down. With 11 steps between
// 100 and 200, position 155 gives 10 * 55 / 100 = 5, and the last step is reached only at 200
// itself. The result is -1 without a button or scrollbar record.
int Menue_Raster_Balkenpos(Screen_Icon* button)
{
    if (!button) return -1;
    Scrollbar_Typ* sb = Menue_Scrollbar_Von(button);
    if (!sb) {
        Msg_Debug("Menue_Abs_Balkenpos: sc=NULL!\n");
        return -1;
    }
    if (sb->schritte < 2) return 0;
    const int min = senkrecht(sb) ? sb->min_y : sb->min_x;
    const int max = senkrecht(sb) ? sb->max_y : sb->max_x;
    const int pos = senkrecht(sb) ? button->y : button->x;
    // An empty range has one position only.
    if (max == min) return 0;
    return (sb->schritte - 1) * (pos - min) / (max - min);
}

void Menue_Scrollbar_Melden(Screen_Icon* button, uint32_t event)
{
    Scrollbar_Typ* sb = Menue_Scrollbar_Von(button);
    if (!sb) return;
    const int schritt = Menue_Raster_Balkenpos(button);
    if (sb->callback == letzter_callback && schritt == letzter_schritt) return;
    // Remembered before the call, so a callback that reports the same bar at the same step again
    // does not recurse.
    letzter_callback = sb->callback;
    letzter_schritt = schritt;
    if (sb->callback) sb->callback(button, schritt, event);
}

// After this the next report gets through even if it repeats the last callback and step.
void Menue_Scrollbar_Gedaechtnis_Loeschen()
{
    letzter_callback = nullptr;
    letzter_schritt = -9999;
}

// A list with fewer than two positions has nothing to scroll, so button and track are hidden
// together. Call this again when schritte changes, since the status bits do not follow it by
// themselves.
void Menue_Scrollbar_Sichtbarkeit(Screen_Icon* icon)
{
    if (!icon || !(icon->flags & ICON_FLAG_SCROLLBUTTON)) return;
    Scrollbar_Typ* sb = Menue_Scrollbar_Von(icon);
    if (!sb) return;
    Screen_Icon* partner = partner_von(icon);
    if (sb->schritte < 2) {
        icon->status |= ICON_VERSTECKT;
        if (partner) partner->status |= ICON_VERSTECKT;
    } else {
        icon->status &= ~ICON_VERSTECKT;
        if (partner) partner->status &= ~ICON_VERSTECKT;
    }
}

// The way back from button_auf: the active manager's stored position goes into the icon. It
// neither clamps the position nor tells the callback.
void Menue_Scrollbuttonpos_Zuweisen(Screen_Icon* button)
{
    if (!button) {
        Msg_Debug("Menue_Scrollbuttonpos_Zuweisen: icon==NULL!");
        return;
    }
    Scrollbar_Typ* sb = Menue_Scrollbar_Von(button);
    if (!sb) return;
    const int pos = button_lesen(aktives_team(), button);
    if (senkrecht(sb))
        button->y = static_cast<int16_t>(pos);
    else
        button->x = static_cast<int16_t>(pos);
}

void Menue_Scrollbar_Verbinden(Screen_Icon& bahn, Screen_Icon& knopf, Scrollbar_Typ& balken,
                               Scrollbar_Callback_Fn callback, int fest_x, int min_y, int max_y, int schritte)
{
    // The reset leaves fest_y at -1, which makes the bar vertical, and removes what an earlier use
    // left in the record. With schritte at 0, Menue_Scrollbar_Sichtbarkeit hides the bar until a
    // count is set.
    balken = Scrollbar_Typ{};
    balken.callback = callback;
    balken.fest_x = static_cast<int16_t>(fest_x);
    balken.min_y = static_cast<int16_t>(min_y);
    balken.max_y = static_cast<int16_t>(max_y);
    balken.schritte = static_cast<int16_t>(schritte);
    // The links are stored as numbers, so both icons need their final nummer before this call.
    bahn.partner = knopf.nummer;
    bahn.event_handler = Menue_Scrollbar_Klick;
    knopf.flags |= ICON_FLAG_SCROLLBUTTON | ICON_FLAG_ZIEHBAR;
    knopf.extra = &balken;
    knopf.partner = bahn.nummer;
}

void Menue_Scrollbar_Klick(Screen_Icon* track, int)
{
    Screen_Icon* button = partner_von(track);
    if (!track || !button) {
        Msg_Debug("Menue_Scrollbar_Klick: icon=NULL!");
        return;
    }
    Scrollbar_Typ* sb = Menue_Scrollbar_Von(button);
    if (!sb) {
        Msg_Debug("Menue_Scrollbar_Klick: Kein Scr_Icon!\n");
        return;
    }
    // Centres the button on the pointer: with the pointer at y 150 and a button 20 high the target
    // is 140, which button_auf then keeps inside the bar.
    if (senkrecht(sb))
        button_auf(button, sb, App_Mouse_Y() - button->hoehe / 2);
    else
        button_auf(button, sb, App_Mouse_X() - button->breite / 2);
}

// One wheel unit moves the button by the range divided by the steps, plus 2 pixels: a range of 100
// with 10 steps gives 12. The extra 2 keep the button moving when the division gives 0.
void Menue_Scrollbar_Rad(Screen_Icon* button)
{
    Scrollbar_Typ* sb =
        scrollbar_oder_melden(button, "Menue_Scrollbar_Klick: icon=NULL!", "Menue_Scrollbar_Klick: Kein Scr_Icon!\n");
    if (!sb) return;
    // A count still at 0 is taken as one step, as the divisions below would otherwise divide by
    // zero.
    const int schritte = sb->schritte > 0 ? sb->schritte : 1;
    if (senkrecht(sb))
        button_auf(button, sb, button->y + W32_Win_Wheel * ((sb->max_y - sb->min_y) / schritte + 2));
    else
        button_auf(button, sb, button->x + W32_Win_Wheel * ((sb->max_x - sb->min_x) / schritte + 2));
}

// ---- rockers -----------------------------------------------------------------------

void Menue_Wippe_Startwert(Screen_Icon* icon)
{
    // The copy is what the first entry of the context menu restores, so it has to be taken before
    // the player changes the value.
    Wippe_Wert* w = wippe_von(icon);
    if (!w) return;
    if (w->wert_float)
        w->start_float = *w->wert_float;
    else if (w->wert_short)
        w->start_short = *w->wert_short;
    else if (w->wert_int)
        w->start_int = *w->wert_int;
}

// Measures from the pointer to the middle of each sub-button's picture and takes the nearest; on a
// tie the lower index wins. Missing pictures are skipped. If none is found, index 0 counts as
// pressed, nothing is drawn and the result is 1.
int Menue_Wippe_Druecken(Screen_Icon* icon, int event)
{
    Wippe_Wert* w = wippe_von(icon);
    if (!w) return 0;
    const int px = App_Mouse_X(), py = App_Mouse_Y();
    int naechster = -1;
    float beste = 0.0f;
    Rastport* bild = nullptr;
    for (int k = 0; k < WIPPE_KNOEPFE; ++k) {
        // -1 picks the default picture, numbers 1 to 6 for indices 0 to 5.
        const int nummer = w->bild[k] == -1 ? k + 1 : w->bild[k];
        Rastport* rp = Menue_Get_Slave_Rastport(nummer, nullptr);
        if (!rp) {
            Msg_Debug("Wippe: Slave_Rp==NULL!");
            continue;
        }
        const int cx = icon->x + wippe_x(w, k) + rp->width / 2;
        const int cy = icon->y + wippe_y(w, k) + rp->height / 2;
        const float laenge = Util_Length(static_cast<float>(px - cx), static_cast<float>(py - cy));
        if (naechster < 0 || laenge < beste) {
            naechster = k;
            beste = laenge;
            bild = rp;
        }
    }
    if (naechster < 0) {
        Msg_Debug("Menue_Icons_Check:found_eingabefeld_button_nr==NIX!");
        naechster = 0;
    }
    if (bild)
        Blit_Draw(bild, 0, 0, bild->width, bild->height, Screen_Rastport, icon->x + wippe_x(w, naechster),
                  icon->y + wippe_y(w, naechster), Blit_Preset[1]);
    // Notes that the pressed picture is on the screen; Menue_Wippe_Loslassen looks for this mark.
    icon->wert2 = WIPPE_GEDRUECKT;
    // 1 and 2 are the bits the stepper reads as down and up. They are added to event, so its two
    // low bits must be clear: 1 + 1 would give 2 and turn down into up.
    const int zusatz = naechster <= 2 ? 1 : 2;
    if (icon->flags & ICON_FLAG_WIPPE_SOFORT) {
        Menue_Universaler_Wippe_Weiterschalter(icon, event + zusatz);
        Gfx_Textcache_Leeren();
    }
    return zusatz;
}

// The pointer's horizontal distance alone chooses the size of the step, and event its direction:
// 0x1 lowers, 0x2 raises. With schritt 5 and the pointer nearest index 1 the value changes by 5 *
// 10 = 50. The flag is not tested here, so extra must really be a rocker's record.
void Menue_Universaler_Wippe_Weiterschalter(Screen_Icon* icon, int event)
{
    Wippe_Wert* w = icon ? static_cast<Wippe_Wert*>(icon->extra) : nullptr;
    if (!icon || !w) {
        Msg_Debug("Menue_Universaler_Wippe_Weiterschalter: NULL-Pointer!");
        return;
    }
    const int px = App_Mouse_X();
    int naechster = -1, beste = 0;
    for (int k = 0; k < WIPPE_KNOEPFE; ++k) {
        const int cx = icon->x + wippe_x(w, k) + 1 + wippe_breite[k] / 2;
        const int d = px > cx ? px - cx : cx - px;
        if (naechster < 0 || d < beste) {
            naechster = k;
            beste = d;
        }
    }
    if (naechster < 0) {
        Msg_Debug("Menue_Universaler_Wippe_Weiterschalter: naechster==NIX!");
        return;
    }
    // A double holds every int32 value exactly, which a float does not above 16777216, so one
    // calculation serves all three kinds.
    double wert;
    if (w->wert_float)
        wert = *w->wert_float;
    else if (w->wert_short)
        wert = *w->wert_short;
    else if (w->wert_int)
        wert = *w->wert_int;
    else {
        Msg_Debug("Menue_Universaler_Wippe_Weiterschalter: Kein Wert!");
        return;
    }
    const double betrag = static_cast<double>(w->schritt) * wippe_faktor[naechster];
    if (event & 1) {
        wert -= betrag;
        // A step too large ends at the limit instead of being refused: 30 lowered by 100 with
        // minimum 0 gives 0.
        if (wert < w->minimum) wert = w->minimum;
    }
    if (event & 2) {
        wert += betrag;
        if (wert > w->maximum) wert = w->maximum;
    }
    wert_schreiben(w, wert);
}

void Menue_Wippe_Loslassen(Screen_Icon* icon)
{
    // Without the pressed mark there is nothing to restore, so other icons and null are passed
    // over.
    if (!icon || !(icon->flags & ICON_FLAG_WIPPE) || icon->wert2 != WIPPE_GEDRUECKT) return;
    Menue_Icon_Blit(icon);
    icon->wert2 = 0;
}

// ---- context menus -------------------------------------------------------------------

void Menue_Init_Kontextmenue(Kontextmenue* k, const char* titel, int user_wert, int default_status,
                             Kontext_Callback_Fn callback)
{
    if (!k) {
        Msg_Debug("Menue_Init_Kontextmenue: k==NULL!");
        return;
    }
    if (default_status == -1) {
        Msg_Debug("Menue_Init_Kontextmenue: default_status: falscher Wert!");
        default_status = 0;
    }
    // Has to come before the fields are set, as it wipes the whole record. All entries get
    // defaults while anzahl stays 0; a caller adds one by setting its text and raising anzahl.
    std::memset(k, 0, sizeof *k);
    k->gezeigt = 1;
    k->byte2 = 1;
    k->titel = titel;
    for (int i = 0; i < KONTEXT_EINTRAEGE; ++i) {
        k->text[i] = nullptr;
        k->status[i] = static_cast<int16_t>(default_status);
        k->wert[i] = -1;
        k->feld2[i] = -1;
        k->user_wert[i] = user_wert;
        k->callback[i] = callback;
        k->feld3[i] = 0;
    }
    k->anzahl = 0;
}

// Offers three fixed entries and, for a rocker with a step above 1, up to five round values. The
// icon's number travels as user_wert, by which the callback finds the icon again; a null icon
// gives -1, which the callback rejects.
Kontextmenue* Menue_Kontext_Eingabefeld(Screen_Icon* icon)
{
    Kontextmenue* k = &eingabefeld_menue;
    Menue_Init_Kontextmenue(k, "Eingabefeld ändern:"_cp, icon ? icon->nummer : -1, 1,
                            Menue_Kontext_Eingabefeld_Jump_Call);
    k->text[0] = "Zurücksetzen auf Vorgabewert"_cp;
    k->text[1] = "Zurücksetzen auf Minimalwert"_cp;
    k->text[2] = "Zurücksetzen auf Maximalwert"_cp;
    k->anzahl = 3;
    Wippe_Wert* w = wippe_von(icon);
    if (!w || w->schritt <= 1) return k;
    k->status[2] = static_cast<int16_t>(k->status[2] | 0x2);
    // einheit becomes the power of ten of spanne's leading digit. With minimum 1000 and maximum
    // 50000, spanne is 9800 and einheit 1000, so 10800, 20600, 30400 and 40200 become 10000,
    // 20000, 30000 and 40000. The round i = 0 gives the minimum, which entry 1 already offers, and
    // is skipped.
    const int spanne = (w->maximum - w->minimum) / 5;
    int einheit = 1;
    for (int rest = spanne / 10; rest != 0; rest /= 10) einheit *= 10;
    int vorher = w->minimum;
    for (int i = 0; i < 5 && k->anzahl < KONTEXT_EINTRAEGE; ++i) {
        const int v = ((spanne * i + w->minimum) / einheit) * einheit;
        if (v == vorher) continue;
        // Rounding can fall below the minimum: 1500 with einheit 1000 becomes 1000 and is lifted
        // back to 1500.
        const int geklemmt = Util_Clamp(v, w->minimum, w->maximum, -1);
        const int n = k->anzahl++;
        std::snprintf(eingabefeld_texte[n], sizeof eingabefeld_texte[n], "Setzen auf %d", geklemmt);
        k->text[n] = eingabefeld_texte[n];
        k->wert[n] = geklemmt;
        vorher = geklemmt;
    }
    return k;
}

// Entries 0 to 2 are the fixed ones; 3 to 7 are the round values, which arrive in wert. Returns 1
// once the value is written, 0 when the entry or the icon does not fit.
int Menue_Kontext_Eingabefeld_Jump_Call(int eintrag, int icon_nummer, int wert)
{
    Screen_Icon* icon = icon_nummer >= 0 && icon_nummer < ANZ_SCREEN_ICONS ? Menue_Registry.nach_nummer[icon_nummer]
                                                                          : nullptr;
    Wippe_Wert* w = wippe_von(icon);
    if (eintrag < 0 || eintrag > 7 || !icon || !w) {
        Msg_Debug("Menue_Kontext_Eingabefeld_Jump_Call: item/icon-error!");
        return 0;
    }
    double neu;
    switch (eintrag) {
    case 0:
        neu = w->wert_float ? w->start_float : w->wert_short ? w->start_short : w->start_int;
        break;
    case 1: neu = w->minimum; break;
    case 2: neu = w->maximum; break;
    default: neu = wert; break;
    }
    wert_schreiben(w, neu);
    // A handler of the screen's own learns of the new value. The general stepper is left out, as
    // it works from the pointer's position, which here belongs to the menu.
    if (icon->event_handler && icon->event_handler != Menue_Universaler_Wippe_Weiterschalter)
        icon->event_handler(icon, MENUE_EVENT_KONTEXT_WERT);
    return 1;
}

// ---- the scroll screen ---------------------------------------------------------------

void Menue_Scrollscreen_Init()
{
    // The assignment below overwrites the pointer, so the bitmap must be freed first.
    if (scrollscreen_0.bitmap) Rastport_Befreien(scrollscreen_0.bitmap);
    // Flags 14 are 0x2, 0x4 and 0x8: vertical, keyed background, no restore. The last position -1
    // means not drawn yet.
    scrollscreen_0 = Scrollscreen{nullptr, 155, 200, 155, 348, 1, 124, 0, -8,
                                  Menue_Universale_Scroll_Blit_Prozedur, -1, -1, 14, -1, 0, 0, -1,
                                  {-1, -1, -1, -1, -1}};
}

void Menue_Scrollscreen_Bitmap_Befreien()
{
    if (scrollscreen_0.bitmap) scrollscreen_0.bitmap = Rastport_Befreien(scrollscreen_0.bitmap);
    scrollscreen_0.bitmap = nullptr;
}

Scrollscreen* Menue_Get_Scrollscreen(int nummer)
{
    if (nummer != 0) {
        Msg_Debug("Menue_Get_Scrollscreen: nr falsch!");
        return nullptr;
    }
    // A null callback counts as not set up, so clearing it later would bring back the defaults and
    // free the bitmap.
    if (!scrollscreen_0.callback) Menue_Scrollscreen_Init();
    return &scrollscreen_0;
}

Rastport* Menue_Screen_Icon_Scroll_Bitmap(int nummer)
{
    Scrollscreen* ss = Menue_Get_Scrollscreen(nummer);
    if (!ss) return nullptr;
    // Made on first request and kept until it is freed; after a failure the next call tries again.
    if (!ss->bitmap) {
        ss->bitmap = Rastport_Erzeugen(ss->inhalt_breite, ss->inhalt_hoehe, W32_Win_Display.depth, 0, 0);
        if (!ss->bitmap)
            Msg_Debug("Menue_Screen_Icon_Scroll_Bitmap: Kein Speicher f. Nr. %d (br=%d, ho=%d)\n", nummer,
                      ss->inhalt_breite, ss->inhalt_hoehe);
    }
    return ss->bitmap;
}

void Menue_Kill_Scrollscreen(int nummer)
{
    if (nummer != 0) {
        Msg_Debug("Menue_Kill_Scrollscreen: nr falsch!");
        return;
    }
    Scrollscreen* ss = Menue_Get_Scrollscreen(0);
    Menue_Scrollscreen_Bitmap_Befreien();
    ss->letzte_position = -1;
    ss->position = 0;
    Menue_Registry_Struct& r = Menue_Registry;
    // Runs downward, so a deletion that closes the gap in a list would not make the loop miss an
    // icon.
    for (int p = MAX_SCREEN_ICON_PRIORITY; p >= 0; --p)
        for (int s = r.top[p]; s >= 0; --s)
            if (r.slot[p][s] && r.slot[p][s]->scroll_screen == nummer) Menue_Screen_Icon_Loeschen(-1, r.slot[p][s]);
    if (ss->scrollbutton >= 0 && ss->scrollbutton < ANZ_SCREEN_ICONS) {
        Screen_Icon* button = r.nach_nummer[ss->scrollbutton];
        // Looked up before the button is deleted, because the link is read from the button.
        Screen_Icon* partner = partner_von(button);
        if (button) Menue_Screen_Icon_Loeschen(-1, button);
        if (partner) Menue_Screen_Icon_Loeschen(-1, partner);
    }
}

// The order of drawing sets what lies on top: background, then the visible part of the content,
// then the icons in darueber.
void Menue_Universale_Scroll_Blit_Prozedur(int nummer)
{
    if (nummer != 0) {
        Msg_Debug("%s", "Menue_Universale_Scroll_Prozedur: pseudonr ungültig!\n"_cp);
        return;
    }
    Scrollscreen* ss = Menue_Get_Scrollscreen(nummer);
    if (!ss) {
        Msg_Debug("Menue_Universale_Scroll_Blit_Prozedur: ss=NULL!\n");
        return;
    }
    const bool waagerecht = ss->flags & 0x1;
    if (ss->hintergrund_bild != -1) {
        if (Rastport* bg = Menue_Get_Slave_Rastport(ss->hintergrund_bild, nullptr))
            Blit_Draw(bg, 0, 0, bg->width, bg->height, Screen_Rastport, ss->fenster_x + ss->hintergrund_dx,
                      ss->fenster_y + ss->hintergrund_dy, Blit_Preset[(ss->flags & 0x4) ? 1 : 0]);
    }
    if (ss->bitmap) {
        const int sx = waagerecht ? ss->position : 0;
        const int sy = waagerecht ? 0 : ss->position;
        Blit_Draw(ss->bitmap, sx, sy, ss->fenster_breite, ss->fenster_hoehe, Screen_Rastport, ss->fenster_x,
                  ss->fenster_y, Blit_Preset[1]);
    }
    for (int16_t n : ss->darueber) {
        if (n < 0 || n >= ANZ_SCREEN_ICONS) continue;
        Screen_Icon* icon = Menue_Registry.nach_nummer[n];
        if (!icon) continue;
        if (icon->draw_handler) icon->draw_handler(icon, icon->x, icon->y, 0);
        if (Rastport* rp = Menue_Screen_Icon_Bitmap(icon, nullptr, nullptr))
            Blit_Draw(rp, 0, 0, rp->width, rp->height, Screen_Rastport, icon->x, icon->y, Blit_Preset[1]);
    }
    // On the first draw there is no earlier position, so nothing is shifted. Later a move from 40
    // to 60 gives delta 20 and puts the icons 20 pixels further up, or left on a horizontal
    // screen.
    if (ss->letzte_position != -1 && ss->letzte_position != ss->position) {
        // The icons follow the content, so a click lands where the icon is shown.
        const int delta = ss->position - ss->letzte_position;
        Menue_Registry_Struct& r = Menue_Registry;
        for (int p = 0; p < SCREEN_ICON_PRIORITAETEN; ++p)
            for (int s = 0; s <= r.top[p]; ++s) {
                Screen_Icon* icon = r.slot[p][s];
                if (!icon || icon->scroll_screen != nummer) continue;
                if (waagerecht)
                    icon->x = static_cast<int16_t>(icon->x - delta);
                else
                    icon->y = static_cast<int16_t>(icon->y - delta);
            }
    }
    // Stored after the shift, which needs the old position; a second draw at the same position
    // then moves nothing.
    ss->letzte_position = ss->position;
}

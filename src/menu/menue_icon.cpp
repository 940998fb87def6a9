/*
 * Keeps the set of icons that are on the screen and runs the work done once per frame. An added
 * icon is held by pointer in two places, a slot of its priority and an entry under its number, and
 * removal clears both, returns its bitmap and drops mouse and right-click references to it. The
 * records stay the caller's, so one must live until it is removed. Menue_Init comes before the
 * first icon. Hooks sit in a table of their own that Menue_Hooks_Ticken walks, while
 * Menue_Screen_Frame releases queued videos, redraws and then checks the icons.
 */
#include "menu/menue_icon.h"

#include "club/club.h"
#include "gfx/rastport.h"
#include "menu/menue.h"
#include "menu/menue_bildcache.h"
#include "menu/menue_input.h"
#include "menu/menue_refresh.h"
#include "menu/menue_scroll.h"
#include "os/os_clock.h"
#include "platform/bink.h"
#include "platform/io.h"
#include "platform/msg.h"

Menue_Registry_Struct Menue_Registry;
// An entry is free when its function is null; adding, removing and ticking all go by that.
Hook_Procedure Menue_Hooks[MENUE_HOOK_ANZAHL];

namespace {

// Guards the arrays indexed by icon number, auf_screen and nach_nummer.
bool nummer_gueltig(int nummer) { return nummer >= 0 && nummer < ANZ_SCREEN_ICONS; }

// The upper bounds are inclusive: 800 still gives the first text, 801 the second.
const char* ersteller(int nummer)
{
    if (nummer <= 800) return "Ersteller: System\n";
    if (nummer <= 1700) return "Ersteller: Vosk\n";
    if (nummer <= 2200) return "Ersteller: Quille\n";
    return "Ersteller: Lumo\n";
}

// Takes the icon in slot s of priority p off the screen.
void slot_leeren(int p, int s)
{
    Menue_Registry_Struct& r = Menue_Registry;
    Screen_Icon* icon = r.slot[p][s];
    r.auf_screen[icon->nummer] = 0;
    r.slot[p][s] = nullptr;
    // The next icon of this priority goes into the slot just emptied, which also makes a full
    // priority usable again.
    r.frei[p] = static_cast<int16_t>(s);
    // Must run while nach_nummer still holds the icon, because the freeing function finds the
    // record through it.
    if (icon->bild == -1 && !(icon->flags & ICON_FLAG_BILDNAME)) Menue_Einzel_Icon_Speicher_Befreien(icon);
    // The record is the screen's: once off the screen it may be gone, so nothing keeps
    // its address (freeing the bitmaps walks the registrations).
    if (r.nach_nummer[icon->nummer] == icon) r.nach_nummer[icon->nummer] = nullptr;
    // The icon under the mouse gets its leave event while its record still exists; only then does
    // the input code forget it.
    if (Menue_Get_Maus_Icon() == icon) {
        Menue_Mouse_Not_Over_Info(icon, Menue_Get_Drag_Icon(), 1, MENUE_EVENT_MAUS_RAUS);
        Menue_Eingabe_Icon_Vergessen(icon);
    }
    if (r.rechtsklick_icon == icon->nummer) r.rechtsklick_icon = -1;
}

// With bit 2 the rectangle must lie wholly inside the area, otherwise touching it is enough, edges
// included. For x = 10, b = 20 and an area from 0 to 25, the right edge 30 fails the inside test
// but passes the touching one.
bool im_bereich(int modus, int x, int y, int b, int h, int links, int oben, int rechts, int unten)
{
    if (modus & 2) return links <= x && x + b <= rechts && oben <= y && y + h <= unten;
    return x <= rechts && x + b >= links && y <= unten && y + h >= oben;
}

} // namespace

// While the modal state is on, only icons carrying the modal flag count; a null icon never does.
bool Menue_Icon_Beachtet(const Screen_Icon* icon)
{
    return icon && (!Menue_Registry.modal || (icon->flags & ICON_FLAG_MODAL));
}

// Clamps to 0..MAX_SCREEN_ICON_PRIORITY, so the result can index the slot table. Adding and list
// removal both use it and so agree on where an icon belongs.
int Menue_Icon_Prioritaet(const Screen_Icon* icon)
{
    if (icon->prioritaet > MAX_SCREEN_ICON_PRIORITY) return MAX_SCREEN_ICON_PRIORITY;
    return icon->prioritaet < 0 ? 0 : icon->prioritaet;
}

// The pressed state is stored per team, not in the icon; without an active team every button reads
// as off.
bool Menue_Button_An(const Screen_Icon* icon)
{
    const int team = Team_Globale.aktives_team;
    return team >= 0 && Manager_Icon_Button_Lesen(team, icon->nummer) != 0;
}

void Menue_Init()
{
    Menue_Registry_Struct& r = Menue_Registry;
    // A repeated call must remove the old icons first: the loop below only nulls the slots and
    // would leave their numbers marked as on the screen.
    if (r.initialisiert) Menue_Alles_Loeschen();
    r.initialisiert = 1;
    for (int p = 0; p < SCREEN_ICON_PRIORITAETEN; ++p) {
        for (Screen_Icon*& s : r.slot[p]) s = nullptr;
        r.top[p] = 0;
        r.frei[p] = 0;
    }
    Menue_Slave_Rastports_Init();
    Menue_Scrollscreen_Init();
}

void Menue_Screen_Icon_Hinzufuegen(Screen_Icon* icon)
{
    Menue_Registry_Struct& r = Menue_Registry;
    if (!icon) {
        Msg_Debug("Menue_Screen_Icon_Hinzufuegen: s_icon=NULL!");
        return;
    }
    const int n = icon->nummer;
    if (!nummer_gueltig(n)) {
        Msg_Debug("Menue_Screen_Icon_Hinzufuegen: screen_icon_nr>ANZ_SCREEN_ICONS");
        return;
    }
    // Adding the same record again is silently ignored. A different record with a number already
    // in use is logged and refused, and the first one stays.
    if (r.auf_screen[n]) {
        if (r.nach_nummer[n] != icon) {
            Msg_Log(0, Msg_Format("Icon Nr. %d doppelt definiert!", n));
            Msg_Debug("%s", ersteller(n));
            if (icon->hilfe_text)
                Msg_Log(0, Msg_Format("Hilfet.=%s", icon->hilfe_text));
            else
                Msg_Log(0, "Kein Hilfetext!");
        }
        return;
    }
    // Too high a priority is only reported; the icon is still added under the clamped value.
    if (icon->prioritaet > MAX_SCREEN_ICON_PRIORITY)
        Msg_Debug("Menue_Screen_Icon_Hinzufuegen: pri>MAX_SCREEN_ICON_PRIORITY!");
    const int p = Menue_Icon_Prioritaet(icon);
    const int s = r.frei[p];
    // A full priority keeps its icons: overwriting the slot would lose an icon that
    // stays marked as on the screen and could never be removed.
    if (r.slot[p][s]) {
        Msg_Debug("Menue_Screen_Icon_Hinzufuegen: Maximum erreicht!");
        return;
    }
    r.slot[p][s] = icon;
    r.nach_nummer[n] = icon;
    r.auf_screen[n] = 1;
    Menue_Screen_Icon_Bitmap_Anlegen(icon, nullptr, nullptr);
    if (icon->flags & ICON_FLAG_SCROLLBUTTON) Menue_Scrollbuttonpos_Zuweisen(icon);
    if (icon->flags & ICON_FLAG_WIPPE) {
        icon->kontext_callback = Menue_Kontext_Eingabefeld;
        Menue_Wippe_Startwert(icon);
    }
    // top is the highest slot used since Menue_Init and bounds the removal loops. Removing an icon
    // does not lower it, so those loops must expect empty slots.
    if (s > r.top[p]) r.top[p] = static_cast<int16_t>(s);
    // The search for the next free slot starts behind the one just filled and wraps round: after s
    // = 3 it tries 4, 5 and so on to the last, then 0 to 3.
    const int start = s == SCREEN_ICON_SLOTS - 1 ? s : s + 1;
    for (int k = 0; k < SCREEN_ICON_SLOTS; ++k) {
        const int kandidat = (start + k) % SCREEN_ICON_SLOTS;
        if (!r.slot[p][kandidat]) {
            r.frei[p] = static_cast<int16_t>(kandidat);
            return;
        }
    }
    // The icon just added is in place, but it took the last free slot. frei still points at that
    // occupied slot, so the next add is refused until a removal frees one.
    Msg_Debug("Menue_Screen_Icon_Hinzufuegen: Maximum erreicht!");
}

// The list ends at the record with number -1.
void Menue_Screen_Icon_Liste_Hinzufuegen(Screen_Icon* liste)
{
    if (!liste) return;
    for (Screen_Icon* i = liste; i->nummer != -1; ++i) Menue_Screen_Icon_Hinzufuegen(i);
}

// Removes by number, or by record when the number is -1; a valid number overrides the icon passed
// in.
void Menue_Screen_Icon_Loeschen(int nummer, Screen_Icon* icon)
{
    Menue_Registry_Struct& r = Menue_Registry;
    if (nummer != -1) {
        if (!nummer_gueltig(nummer)) {
            Msg_Debug("Menue_Screen_Icon_Loeschen: Nr= %d", nummer);
            return;
        }
        icon = r.nach_nummer[nummer];
        // A number that is not on the screen has nothing to remove.
        if (!icon && !r.auf_screen[nummer]) return;
    }
    if (!icon) {
        Msg_Debug("Menue_Screen_Icon_Loeschen: s_icon=NULL!");
        return;
    }
    if (!nummer_gueltig(icon->nummer) || !r.auf_screen[icon->nummer]) return;
    // The search compares addresses, so a record that merely shares its number with the icon on
    // the screen removes nothing.
    for (int p = 0; p < SCREEN_ICON_PRIORITAETEN; ++p)
        for (int s = 0; s <= r.top[p]; ++s)
            if (r.slot[p][s] == icon) {
                slot_leeren(p, s);
                return;
            }
}

// Goes from the highest priority to the lowest, in list order within each; entries that are not on
// the screen are skipped.
void Menue_Screen_Icon_Liste_Loeschen(Screen_Icon* liste)
{
    if (!liste) return;
    for (int p = MAX_SCREEN_ICON_PRIORITY; p >= 0; --p)
        for (Screen_Icon* i = liste; i->nummer != -1; ++i)
            if (Menue_Icon_Prioritaet(i) == p) Menue_Screen_Icon_Loeschen(-1, i);
}

// Bits of modus: 1 also removes protected icons, 2 demands that an icon lie wholly inside the
// area, 8 spares the scroll screen.
void Menue_Screen_Bereich_Loeschen(int modus, int links, int oben, int rechts, int unten)
{
    Menue_Registry_Struct& r = Menue_Registry;
    for (int p = MAX_SCREEN_ICON_PRIORITY; p >= 0; --p)
        for (int s = r.top[p]; s >= 0; --s) {
            Screen_Icon* icon = r.slot[p][s];
            if (!icon || !r.auf_screen[icon->nummer]) continue;
            if ((icon->flags & ICON_FLAG_GESCHUETZT) && !(modus & 1)) continue;
            if (!im_bereich(modus, icon->x, icon->y, icon->breite, icon->hoehe, links, oben, rechts, unten)) continue;
            slot_leeren(p, s);
        }
    // The scroll screen occupies no icon slot, so it needs its own test against the same area.
    if (!(modus & 8)) {
        Scrollscreen* ss = Menue_Get_Scrollscreen(0);
        if (ss && ss->bitmap &&
            im_bereich(modus, ss->fenster_x, ss->fenster_y, ss->fenster_breite, ss->fenster_hoehe, links, oben, rechts,
                       unten))
            Menue_Kill_Scrollscreen(0);
    }
}

void Menue_Alles_Loeschen()
{
    // Mode 5 contains bit 1, so protected icons go too, and lacks bit 8, so the scroll screen is
    // included.
    Menue_Screen_Bereich_Loeschen(5, -9999, -9999, 9999, 9999);
    Menue_Bitmaps_Befreien(0);
}

void Menue_Leere_Prozedur() {}

void Menue_Zaehler_Erhoehen() { ++Menue_Registry.zaehler; }

void Menue_Bitmaps_Befreien(int bilder_behalten)
{
    Menue_Scrollscreen_Bitmap_Befreien();
    // Runs before the bitmap stock is freed below, since plain icon bitmaps are put back into that
    // stock here.
    for (Screen_Icon* icon : Menue_Registry.nach_nummer)
        if (icon) Menue_Einzel_Icon_Speicher_Befreien(icon);
    if (!bilder_behalten) {
        Menue_Slave_Rastports_Bilder_Befreien();
        Menue_Icon_Bitmaps_Vorrat_Befreien();
    }
}

void Menue_Einzel_Icon_Speicher_Befreien(Screen_Icon* icon)
{
    if (!icon) {
        Msg_Debug("Menue_Einzel_Icon_Speicher_Befreien: s_icon=NULL!");
        return;
    }
    if (!nummer_gueltig(icon->nummer)) return;
    // Only the number of the icon passed in matters; the bitmap freed is that of the record
    // registered under it.
    Screen_Icon* rec = Menue_Registry.nach_nummer[icon->nummer];
    // The field holds a name, not a bitmap, on icons whose picture is named.
    if (!rec || (rec->flags & ICON_FLAG_BILDNAME)) return;
    Rastport* rp = rec->bitmap_oder_name.bitmap;
    // Cleared before the bitmap is given away, so a second call finds nothing to free.
    rec->bitmap_oder_name.bitmap = nullptr;
    if (!rp) return;
    // A screen copy is made anew each time; a plain bitmap may serve the next icon.
    if (rec->flags & ICON_FLAG_ABGEDUNKELT)
        Rastport_Befreien(rp);
    else
        Menue_Icon_Bitmap_Zuruecklegen(rp);
}

int Menue_Screen_Icon_Ist_Vorhanden(int nummer)
{
    if (!nummer_gueltig(nummer)) {
        Msg_Debug("Menue_Screen_Icon_Ist_Vorhanden: Nr= %d", nummer);
        return 0;
    }
    return Menue_Registry.auf_screen[nummer];
}

Screen_Icon* Menue_Screen_Icon_Aus_Nummer(int nummer)
{
    if (!nummer_gueltig(nummer)) {
        Msg_Debug("Menue_Screen_Icon_Aus_Nummer: Nr= %d", nummer);
        return nullptr;
    }
    return Menue_Registry.nach_nummer[nummer];
}

void Menue_Hintergrund_Setzen(int bild) { Menue_Registry.hintergrund = bild; }

void Menue_Rechtsklick_Icon_Setzen(int nummer) { Menue_Registry.rechtsklick_icon = nummer; }

int Menue_Ist_Modal() { return Menue_Registry.modal; }

// Removal needs both function and icon to match and clears the first such entry. Adding does not
// look for duplicates: the same pair added twice is called twice per pass, which
// Menue_Hook_Vorhanden lets a caller check beforehand.
void Menue_Hook_Setzen(Menue_Event_Fn funktion, Screen_Icon* icon, int entfernen, int intervall)
{
    if (entfernen) {
        for (Hook_Procedure& h : Menue_Hooks)
            if (h.funktion && h.funktion == funktion && h.icon == icon) {
                h = Hook_Procedure{};
                return;
            }
        Msg_Debug("Hook-Procedure nicht gefunden!\n");
        return;
    }
    for (Hook_Procedure& h : Menue_Hooks)
        if (!h.funktion) {
            h.funktion = funktion;
            h.icon = icon;
            h.intervall = static_cast<uint32_t>(intervall);
            h.faellig = Os_Millis() - 1;  // the first call is due at once
            return;
        }
    Msg_Debug("Zuviele Hooked-Procedures!\n");
}

// A null argument matches anything, but two nulls give false.
bool Menue_Hook_Vorhanden(Menue_Event_Fn funktion, Screen_Icon* icon)
{
    if (!funktion && !icon) return false;
    for (const Hook_Procedure& h : Menue_Hooks) {
        if (!h.funktion) continue;
        if (funktion && h.funktion != funktion) continue;
        if (icon && h.icon != icon) continue;
        return true;
    }
    return false;
}

// Every hook is called on each pass, due or not, and the event tells it which. One added by a
// handler into a later free entry is already called in the same pass.
void Menue_Hooks_Ticken()
{
    for (Hook_Procedure& h : Menue_Hooks) {
        if (!h.funktion) continue;
        const uint32_t jetzt = Os_Millis();
        // Copied out first, as the handler may clear or reuse the entry.
        Menue_Event_Fn f = h.funktion;
        Screen_Icon* icon = h.icon;
        // The signed difference survives the wrap of the 32-bit clock: due at 0xFFFFFFF0 and now
        // 0x10 gives 32, so the hook is due.
        if (static_cast<int32_t>(jetzt - h.faellig) > 0) {
            // Rescheduled before the call: the handler may remove or re-add its entry.
            h.faellig = jetzt + h.intervall;
            f(icon, MENUE_EVENT_HOOK_FAELLIG);
        } else {
            f(icon, MENUE_EVENT_HOOK_NICHT_FAELLIG);
        }
    }
}

// The video is released at the start of the next Menue_Screen_Frame; one queued during that
// frame's redraw or icon check waits for the following frame.
void Menue_Video_Spaeter_Befreien(Bink_Slot* video)
{
    for (Bink_Slot*& v : Menue_Registry.video_queue)
        if (!v) {
            v = video;
            return;
        }
}

void Menue_Screen_Frame()
{
    Menue_Registry_Struct& r = Menue_Registry;
    int benutzt = 0;
    for (const Hook_Procedure& h : Menue_Hooks)
        if (h.funktion) ++benutzt;
    r.hooks_benutzt = benutzt;
    for (Bink_Slot*& v : r.video_queue)
        if (v) {
            Bink_ReleaseVideo(v);
            v = nullptr;
        }
    Menue_Screen_Refresh();
    Menue_Icons_Check();
}

void Menue_Status_Speichern(FILE* stream)
{
    const uint8_t byte = Menue_Registry.zug_beendet ? 1 : 0;
    IO_Write(stream, &byte, 1);
}

void Menue_Status_Laden(FILE* stream)
{
    Menue_Alles_Loeschen();
    uint8_t byte = 0;
    // If the byte can't be read, the previous turn state stays.
    if (IO_Read(stream, &byte, 1)) Menue_Registry.zug_beendet = byte ? 1 : 0;
    // Switches off the buttons of all four drop-downs, 702 to 705, for the active team.
    for (int n = MENUE_ICON_ERSTES_MENUE; n <= MENUE_ICON_LETZTES_MENUE; ++n) Manager_Icon_Button_An_Aus(Team_Globale.aktives_team, n, 0);
    Menue_Init();
}

// ---- offered to screens ------------------------------------------------------------

Screen_Icon Menue_Icon_Neu(int nummer, int bild, uint32_t flags, uint32_t status, int x, int y, int prio)
{
    // Fields not set here keep the defaults of Screen_Icon. The record is returned by value, so
    // the caller must store it somewhere lasting before adding it.
    Screen_Icon i;
    i.nummer = static_cast<int16_t>(nummer);
    i.bild = bild;
    i.flags = flags;
    i.status = status;
    i.x = static_cast<int16_t>(x);
    i.y = static_cast<int16_t>(y);
    i.prioritaet = static_cast<int8_t>(prio);
    return i;
}

// The first match wins; -1 is the end mark and therefore can't be found.
Screen_Icon* Menue_Icon_In_Liste_Suchen(Screen_Icon* liste, int nummer)
{
    if (!liste) return nullptr;
    for (Screen_Icon* i = liste; i->nummer != -1; ++i)
        if (i->nummer == nummer) return i;
    return nullptr;
}

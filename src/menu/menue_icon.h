// Screen icons and the icon registry: what a screen puts on the screen, ordered by
// 27 priorities, the timed callbacks, the framework's save block and its frame step.
#pragma once
#include <cstdint>
#include <cstdio>

struct Rastport;
struct Icon_Raster;
struct Move_Struktur;
struct Kontextmenue;
struct Bink_Slot;
struct Icon_Text_Eintrag;
struct Screen_Icon;

constexpr int ANZ_SCREEN_ICONS = 4202;
constexpr int MAX_SCREEN_ICON_PRIORITY = 26;
constexpr int SCREEN_ICON_PRIORITAETEN = 27;
constexpr int SCREEN_ICON_SLOTS = 600;
constexpr int MENUE_HOOK_ANZAHL = 20;
constexpr int MENUE_VIDEO_QUEUE = 5;

// Flags: behaviour bits set in the tables.
constexpr uint32_t ICON_FLAG_STANDARD = 0x1;
constexpr uint32_t ICON_FLAG_TEXTE = 0x2;
constexpr uint32_t ICON_FLAG_WIPPE = 0x4;
constexpr uint32_t ICON_FLAG_SCROLLBUTTON = 0x8;
constexpr uint32_t ICON_FLAG_ZIEHBAR = 0x10;
constexpr uint32_t ICON_FLAG_KEINE_EINGABE = 0x20;
constexpr uint32_t ICON_FLAG_GESCHUETZT = 0x40;
constexpr uint32_t ICON_FLAG_MODAL = 0x80;
constexpr uint32_t ICON_FLAG_RECHTSKLICK = 0x100;
constexpr uint32_t ICON_FLAG_MAUS_INFO = 0x200;
constexpr uint32_t ICON_FLAG_WIPPE_SOFORT = 0x1000;
constexpr uint32_t ICON_FLAG_BILDNAME = 0x2000;
constexpr uint32_t ICON_FLAG_MASKE = 0x4000;
constexpr uint32_t ICON_FLAG_ZEICHNEN_VOR_TEXT = 0x8000;
constexpr uint32_t ICON_FLAG_TOOLTIP_ART = 0x10000;
constexpr uint32_t ICON_FLAG_OHNE_KLICKTON = 0x40000;
constexpr uint32_t ICON_FLAG_LINKS_KONTEXT = 0x100000;
constexpr uint32_t ICON_FLAG_MAUS_INFO_IMMER = 0x200000;
constexpr uint32_t ICON_FLAG_ABGEDUNKELT = 0x400000;

// State bits: display and input state, changed by screens and the framework.
constexpr uint32_t ICON_VERSTECKT = 0x1;
constexpr uint32_t ICON_DEAKTIVIERT = 0x2;
constexpr uint32_t ICON_TOGGLE = 0x4;
constexpr uint32_t ICON_WIEDERHOLEN = 0x8;
constexpr uint32_t ICON_AUF_SCROLLSCREEN = 0x10;
constexpr uint32_t ICON_TRANSPARENT = 0x20;
constexpr uint32_t ICON_AUF_SICH_ABLEGEN = 0x40;
constexpr uint32_t ICON_GEDRUECKT_BILD = 0x80;
constexpr uint32_t ICON_ZIEHEN_MIT_AN_BILD = 0x100;
constexpr uint32_t ICON_PULSIEREN = 0x200;
constexpr uint32_t ICON_OHNE_MASKE = 0x400;
constexpr uint32_t ICON_SCHATTEN = 0x800;
constexpr uint32_t ICON_UEBER_CLIP = 0x1000;
constexpr uint32_t ICON_HALBDURCHSICHTIG = 0x8000;

// Events an icon's handler receives.
constexpr int MENUE_EVENT_KLICK = 4;
constexpr int MENUE_EVENT_RECHTSKLICK = 8;
// Added to a click on the first drop-down by the line-up and formation screens: it
// switches between the two (the formation screen from the line-up, and back).
constexpr int MENUE_EVENT_ZWILLING = 0x200;
constexpr int MENUE_EVENT_MAUS_REIN = 16;
constexpr int MENUE_EVENT_MAUS_RAUS = 32;
constexpr int MENUE_EVENT_MAUS_RAUS_KONTEXT = 40;
constexpr int MENUE_EVENT_KONTEXT_WERT = 1024;
constexpr int MENUE_EVENT_HOOK_NICHT_FAELLIG = 0x800;
constexpr int MENUE_EVENT_HOOK_FAELLIG = 0x2000;

using Menue_Event_Fn = void (*)(Screen_Icon* icon, int event);
using Menue_Draw_Fn = void (*)(Screen_Icon* icon, int x, int y, int flag);
using Menue_Kontext_Fn = Kontextmenue* (*)(Screen_Icon* icon);
using Menue_Tooltip_Fn = const char* (*)(Screen_Icon* icon);

// One element of a screen. Screens declare static tables of these, ended by a
// record numbered -1. Never saved or sent, so the record holds real pointers.
struct Screen_Icon {
    int16_t nummer = -1;
    int32_t bild = -1;
    int32_t bild_an = -1;
    int32_t bild_gedrueckt = -1;
    uint32_t flags = 0;
    Icon_Raster* raster = nullptr;
    int16_t x = 0, y = 0;
    int16_t clip_links = 0, clip_oben = 0, clip_rechts = 800, clip_unten = 600;
    // Text items (flag 0x2), Scrollbar_Typ (flag 0x8) or Wippe_Wert (flag 0x4).
    void* extra = nullptr;
    Move_Struktur* move = nullptr;
    uint8_t drop_gruppe = 0xFF;
    uint32_t status = 0;
    const char* hilfe_text = nullptr;
    int16_t reserve1 = -1;
    Menue_Event_Fn event_handler = nullptr;
    Menue_Draw_Fn draw_handler = nullptr;
    int8_t prioritaet = 0;
    // The generated bitmap (picture -1), or the picture's name (flag 0x2000).
    union {
        Rastport* bitmap;
        const char* name;
    } bitmap_oder_name = {nullptr};
    int8_t scroll_screen = -1;
    uint32_t farbe = 0;
    int16_t breite = 0, hoehe = 0;
    Menue_Kontext_Fn kontext_callback = nullptr;
    Menue_Tooltip_Fn tooltip_callback = nullptr;
    uint32_t reserve2 = 0xFFFFFFFFu;
    int16_t partner = -1;
    int32_t wert1 = 0, wert2 = 0;
};

// One timed callback of the table of 20; a free entry has no function.
struct Hook_Procedure {
    Menue_Event_Fn funktion = nullptr;
    Screen_Icon* icon = nullptr;
    uint32_t intervall = 0;
    uint32_t faellig = 0;
};

// The registry, file-level state of the framework; screens read it through the
// functions below, the refresh and the dispatcher walk it directly.
struct Menue_Registry_Struct {
    Screen_Icon* slot[SCREEN_ICON_PRIORITAETEN][SCREEN_ICON_SLOTS];
    int16_t top[SCREEN_ICON_PRIORITAETEN];
    int16_t frei[SCREEN_ICON_PRIORITAETEN];
    Screen_Icon* nach_nummer[ANZ_SCREEN_ICONS];
    uint8_t auf_screen[ANZ_SCREEN_ICONS];
    int32_t hintergrund = 4000;
    int32_t rechtsklick_icon = -1;
    uint8_t modal;
    uint8_t zug_beendet;
    Bink_Slot* video_queue[MENUE_VIDEO_QUEUE];
    uint8_t initialisiert;
    int32_t zaehler;
    int32_t hooks_benutzt;
};
extern Menue_Registry_Struct Menue_Registry;
extern Hook_Procedure Menue_Hooks[MENUE_HOOK_ANZAHL];

void Menue_Init();
void Menue_Screen_Icon_Hinzufuegen(Screen_Icon* icon);
void Menue_Screen_Icon_Liste_Hinzufuegen(Screen_Icon* liste);
void Menue_Screen_Icon_Loeschen(int nummer, Screen_Icon* icon);
void Menue_Screen_Icon_Liste_Loeschen(Screen_Icon* liste);
// mode bits: 1 protected icons too, 2 only icons wholly inside, 8 keep the scroll screen.
void Menue_Screen_Bereich_Loeschen(int modus, int links, int oben, int rechts, int unten);
void Menue_Alles_Loeschen();
void Menue_Leere_Prozedur();
void Menue_Zaehler_Erhoehen();
void Menue_Bitmaps_Befreien(int bilder_behalten);
void Menue_Einzel_Icon_Speicher_Befreien(Screen_Icon* icon);
int Menue_Screen_Icon_Ist_Vorhanden(int nummer);
// The record on the screen under the number (or registered for it); NULL once its icon
// has been taken off the screen.
Screen_Icon* Menue_Screen_Icon_Aus_Nummer(int nummer);
void Menue_Hintergrund_Setzen(int bild);
void Menue_Rechtsklick_Icon_Setzen(int nummer);
int Menue_Ist_Modal();
void Menue_Hook_Setzen(Menue_Event_Fn funktion, Screen_Icon* icon, int entfernen, int intervall);
bool Menue_Hook_Vorhanden(Menue_Event_Fn funktion, Screen_Icon* icon);
// Gives the due entries (icon, 0x2000) and reschedules them, the others (icon, 0x800).
void Menue_Hooks_Ticken();
void Menue_Video_Spaeter_Befreien(Bink_Slot* video);
void Menue_Screen_Frame();
void Menue_Status_Speichern(FILE* stream);
void Menue_Status_Laden(FILE* stream);

Screen_Icon* Menue_Icon_In_Liste_Suchen(Screen_Icon* liste, int nummer);
// A table entry with its number, picture, flags, state, place and priority, the rest as
// a new record has it (a record left at its defaults ends a table).
Screen_Icon Menue_Icon_Neu(int nummer, int bild, uint32_t flags, uint32_t status, int x, int y, int prio);

// True while the icon is in a slot and counts under the modal rule of the last refresh.
bool Menue_Icon_Beachtet(const Screen_Icon* icon);
// The priority the icon stands at: its own, limited to 0..MAX_SCREEN_ICON_PRIORITY.
int Menue_Icon_Prioritaet(const Screen_Icon* icon);
// The active manager's button state of the icon; without an active club nothing is on.
bool Menue_Button_An(const Screen_Icon* icon);

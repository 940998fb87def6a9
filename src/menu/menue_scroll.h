// Scrollbars, rockers, the scroll screen and context menus: compound controls built
// from several screen icons.
#pragma once
#include <cstdint>

struct Rastport;
struct Screen_Icon;

// Scrollbar callback events.
constexpr uint32_t SCROLL_EVENT_ZIEHEN = 0;
constexpr uint32_t SCROLL_EVENT_GESETZT = 0x4000000;
constexpr uint32_t SCROLL_EVENT_REFRESH = 0x80000000u;

using Scrollbar_Callback_Fn = void (*)(Screen_Icon* button, int schritt, uint32_t event);

// The extra record of a scrollbar button (flags 0x8 and 0x10). A vertical bar has
// fixed y -1; a horizontal bar has fixed x -1. Screens may keep values of their own
// behind these fields.
struct Scrollbar_Typ {
    Scrollbar_Callback_Fn callback = nullptr;
    int16_t reserve1 = 0;
    int16_t min_x = -1, max_x = -1;
    int16_t fest_y = -1;
    int16_t min_y = -1, max_y = -1;
    int16_t fest_x = -1;
    int16_t reserve2 = 0;
    float prozent_faktor = 0.0f;
    int16_t scroll_screen = -1;
    int16_t schritte = 0;  // positions of the list; below 2 the bar is hidden
};

constexpr int WIPPE_KNOEPFE = 6;
constexpr int WIPPE_GEDRUECKT = 4112;

// The extra record of a rocker (flag 0x4): six sub-buttons step one of the three
// value references.
struct Wippe_Wert {
    int16_t x_offset[WIPPE_KNOEPFE] = {-1, -1, -1, -1, -1, -1};
    int16_t y_offset[WIPPE_KNOEPFE] = {-1, -1, -1, -1, -1, -1};
    int32_t bild[WIPPE_KNOEPFE] = {-1, -1, -1, -1, -1, -1};
    int32_t* wert_int = nullptr;
    float* wert_float = nullptr;
    int16_t* wert_short = nullptr;
    int32_t minimum = 0, maximum = 0, schritt = 1;
    int32_t start_int = 0;
    float start_float = 0.0f;
    int16_t start_short = 0;
};

constexpr int KONTEXT_EINTRAEGE = 35;
using Kontext_Callback_Fn = int (*)(int eintrag, int user_wert, int eintrag_wert);

struct Kontextmenue {
    uint8_t gezeigt;
    int32_t feld1[KONTEXT_EINTRAEGE];
    uint8_t byte2;
    const char* titel;
    const char* text[KONTEXT_EINTRAEGE];
    int16_t status[KONTEXT_EINTRAEGE];
    int32_t wert[KONTEXT_EINTRAEGE];
    int32_t feld2[KONTEXT_EINTRAEGE];
    int32_t user_wert[KONTEXT_EINTRAEGE];
    Kontext_Callback_Fn callback[KONTEXT_EINTRAEGE];
    int32_t feld3[KONTEXT_EINTRAEGE];
    int32_t anzahl;
};

using Scrollscreen_Callback_Fn = void (*)(int nummer);

// The one scroll screen: a window onto a bitmap larger than the window.
struct Scrollscreen {
    Rastport* bitmap;
    int16_t inhalt_breite, inhalt_hoehe;
    int16_t fenster_breite, fenster_hoehe;
    int16_t fenster_x, fenster_y;
    int16_t hintergrund_dx, hintergrund_dy;
    Scrollscreen_Callback_Fn callback;
    int16_t scrollbutton;
    int32_t hintergrund_bild;
    int32_t flags;  // 0x1 horizontal, 0x2 vertical, 0x4 keyed background, 0x8 no restore
    int32_t letzte_position;
    int32_t position;
    int32_t inhalt_anfang;
    int32_t inhalt_ende;
    int16_t darueber[5];
};

// Scrollbars.
// The scrollbar record of a scrollbar button (flag 0x8), NULL for any other icon.
Scrollbar_Typ* Menue_Scrollbar_Von(const Screen_Icon* icon);
int Menue_Raster_Balkenpos(Screen_Icon* button);
void Menue_Scrollbar_Sichtbarkeit(Screen_Icon* icon);
void Menue_Scrollbuttonpos_Zuweisen(Screen_Icon* button);
void Menue_Scrollbar_Klick(Screen_Icon* track, int event);
// Ties a scrollbar's track and button together, as every list with a bar has them: a
// click on the track moves the button there (the track's handler), and the button is
// dragged on the column fest_x between min_y and max_y, reporting each step through the
// callback. `balken` is set anew and must live as long as the button (it is its extra).
void Menue_Scrollbar_Verbinden(Screen_Icon& bahn, Screen_Icon& knopf, Scrollbar_Typ& balken,
                               Scrollbar_Callback_Fn callback, int fest_x, int min_y, int max_y, int schritte = 0);
void Menue_Scrollbar_Rad(Screen_Icon* button);
// Calls the button's callback with (button, step, event) when the callback or the
// step differs from the last call of any scrollbar.
void Menue_Scrollbar_Melden(Screen_Icon* button, uint32_t event);

// Rockers.
void Menue_Universaler_Wippe_Weiterschalter(Screen_Icon* icon, int event);
void Menue_Wippe_Loslassen(Screen_Icon* icon);
// The dispatcher's part of a rocker click: picks the sub-button nearest the pointer,
// draws it pressed and returns 1 (left three) or 2 (right three) to add to the event.
int Menue_Wippe_Druecken(Screen_Icon* icon, int event);
// Copies the rocker's current value into its starting value (when added).
void Menue_Wippe_Startwert(Screen_Icon* icon);

// Context menus.
void Menue_Init_Kontextmenue(Kontextmenue* k, const char* titel, int user_wert, int default_status,
                             Kontext_Callback_Fn callback);
Kontextmenue* Menue_Kontext_Eingabefeld(Screen_Icon* icon);
int Menue_Kontext_Eingabefeld_Jump_Call(int eintrag, int icon_nummer, int wert);

// The scroll screen.
Scrollscreen* Menue_Get_Scrollscreen(int nummer);
void Menue_Kill_Scrollscreen(int nummer);
void Menue_Universale_Scroll_Blit_Prozedur(int nummer);
// Resets scroll screen 0 to its program values without a bitmap.
void Menue_Scrollscreen_Init();
// Frees the content bitmap of scroll screen 0.
void Menue_Scrollscreen_Bitmap_Befreien();

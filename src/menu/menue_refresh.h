// Screen refresh and icon drawing: the whole menu screen is drawn every frame from
// the registry, priority by priority, each icon from its picture, state bits, text
// items and draw handler.
#pragma once
#include <cstdint>

struct Rastport;
struct Screen_Icon;

// Item flags of Icon_Text_Eintrag.
constexpr int16_t ICON_TEXT_SCHATTEN = 0x1;
constexpr int16_t ICON_TEXT_FETT = 0x2;
constexpr int16_t ICON_TEXT_ABSOLUT = 0x4;
constexpr int16_t ICON_TEXT_ZENTRIERT_X = 0x10;
constexpr int16_t ICON_TEXT_ZENTRIERT_Y = 0x20;
constexpr int16_t ICON_TEXT_LINKS = 0x40;
constexpr int16_t ICON_TEXT_RECHTS = 0x80;
constexpr int16_t ICON_TEXT_UMRANDET = 0x100;
constexpr int16_t ICON_TEXT_UMRANDET_WENN_AN = 0x800;

struct Icon_Text_Eintrag;
using Icon_Text_Callback_Fn = void (*)(Screen_Icon* icon, Icon_Text_Eintrag* eintrag);

// One text of an icon; the icon's extra field points to the first (flag 0x2).
struct Icon_Text_Eintrag {
    int8_t font = 0;
    int16_t flags = 0;
    int32_t farbe_an = 0xFFFF;
    int32_t farbe_aus = 0xFFFF;
    int32_t reserve = 0;
    const char* text = nullptr;  // marked-up text; NULL shows the number
    int32_t zahl = 0;
    int8_t stellen = -1;         // printf field width; -1 left-aligned width 1
    int16_t x = 0, y = 0;        // y is the baseline
    int16_t reserve2 = 0;
    Icon_Text_Callback_Fn callback = nullptr;
    Icon_Text_Eintrag* naechster = nullptr;
};

void Menue_Screen_Refresh();
// A headless season on the null display: while no frame capture is still to come nobody
// can see the screen, and the refresh leaves out the background and the icons' own
// pictures, and the frames shown leave the display's surface as it was. Draw handlers,
// texts and callbacks run as always (some of them change state), the glyphs of texts
// that go to the screen aside.
void Menue_Bilder_Ungesehen_Auslassen(bool an);
void Menue_Icon_Blit(Screen_Icon* icon);
Rastport* Menue_Screen_Icon_Bitmap(Screen_Icon* icon, int* breite, int* hoehe);
// The same bitmap and size for whoever only needs to know it is there: a plain icon's
// bitmap may still wait for its colour, which goes in when the bitmap is drawn or handed
// out by the call above.
Rastport* Menue_Screen_Icon_Bitmap_Anlegen(Screen_Icon* icon, int* breite, int* hoehe);
// The bitmap of a plain-colour icon that leaves the screen: kept for the next such icon
// of its size (which fills it whole), or freed when it is not as made or no room is left.
void Menue_Icon_Bitmap_Zuruecklegen(Rastport* rp);
// Frees the kept bitmaps.
void Menue_Icon_Bitmaps_Vorrat_Befreien();
Rastport* Menue_Blit_Rastport(Screen_Icon* icon, int* x, int* y);
void Menue_Icon_Bild_Blit(Screen_Icon* icon, uint32_t status, int sx, int sy, int breite, int hoehe, Rastport* ziel,
                          int x, int y);

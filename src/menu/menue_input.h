// Icon input dispatch: the one place where the mouse reaches the screens. One pass
// per frame chooses the icon under the pointer and delivers clicks, right clicks,
// repeats, pointer events, drags with their drops and snapping, wheel steps, the
// timed callbacks and tooltips.
#pragma once
#include <cstdint>

struct Rastport;
struct Screen_Icon;

// Move flags of Move_Struktur.
constexpr uint8_t MOVE_SICHTBAR = 0x1;
constexpr uint8_t MOVE_ZEICHNEN = 0x2;
constexpr uint8_t MOVE_BEWEGUNG_MELDEN = 0x4;
constexpr uint8_t MOVE_NUR_GRUPPE = 0x8;

constexpr int MOVE_EVENT_BEWEGUNG = 0x40;
constexpr int MOVE_EVENT_ABLEGEN = 0x80;

constexpr int ICON_RASTER_MAX = 300;
constexpr int MENUE_KANDIDATEN_MAX = 700;

using Move_Callback_Fn = void (*)(Screen_Icon* gezogen, Screen_Icon* darunter, int x, int y, int event);
using Move_Draw_Fn = void (*)(Screen_Icon* icon, int x, int y, int flag);

// The drag record of a draggable icon, declared by the screen beside its table.
struct Move_Struktur {
    uint8_t drop_gruppe = 0xFF;
    uint8_t move_flags = 0;
    Move_Callback_Fn callback = nullptr;
    Move_Draw_Fn draw_callback = nullptr;
    int16_t links = -1, oben = 0, rechts = 0, unten = 0;  // left -1: the whole screen
    Rastport* bild_rp = nullptr;
    int16_t bild = -1;
};

// The drag record of drop group 0 with its flags, its drop callback and the box a drag
// stays in.
inline Move_Struktur Menue_Move_Gruppe_0(uint8_t flags, Move_Callback_Fn callback, int links, int oben, int rechts,
                                         int unten)
{
    Move_Struktur m;
    m.drop_gruppe = 0;
    m.move_flags = flags;
    m.callback = callback;
    m.links = static_cast<int16_t>(links);
    m.oben = static_cast<int16_t>(oben);
    m.rechts = static_cast<int16_t>(rechts);
    m.unten = static_cast<int16_t>(unten);
    return m;
}

// One block of snap cells; blocks chain through `naechster`.
struct Icon_Raster {
    int16_t spalten = 0, zeilen = 0;
    int16_t x = 0, y = 0;
    int16_t breite = 0, hoehe = 0;
    int16_t abstand_x = 0, abstand_y = 0;
    Icon_Raster* naechster = nullptr;
};

void Menue_Icons_Check();
Screen_Icon* Menue_Get_Maus_Icon();
Screen_Icon* Menue_Get_Drag_Icon();
void Menue_Get_Drag_Position(int* x, int* y);
void Menue_Mouse_Not_Over_Info(Screen_Icon* icon, Screen_Icon* gezogen, int leise, int event);
void Menue_Mouse_Over_Info(Screen_Icon* icon, Screen_Icon* gezogen);
void Menue_Tooltip_Zeigen(Screen_Icon* icon, const char* text, int x, int y);
void Menue_Tooltip_Verbergen();
void Menue_Check_Icon_Raster(Icon_Raster* raster, int* x, int* y);
// The icon drawn pressed (armed) by the last pass, NULL none.
Screen_Icon* Menue_Get_Scharf_Icon();
// Forgets the icon as hover, armed, pressed, pending or dragged icon; the registry
// calls it when the icon leaves the screen, so no pass reaches a removed record.
void Menue_Eingabe_Icon_Vergessen(Screen_Icon* icon);

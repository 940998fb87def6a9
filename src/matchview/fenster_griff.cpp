/*
 * Moves a window with the left mouse button. Fassen stores the pointer's distance from the
 * window's corner when a hold begins, and Folgen subtracts it from the pointer again, so the
 * window does not jump to the pointer.
 */
#include "matchview/fenster_griff.h"

#include "menu/menue_icon.h"
#include "platform/w32_win.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int LEISTE_OBEN = 565;  // the control bar's top edge

bool linke_taste() { return (W32_Win_Mouse_Buttons() & 1) != 0; }

} // namespace

void Fenster_Griff_Fassen(Fenster_Griff& g, const Screen_Icon& s, bool erlaubt)
{
    if (erlaubt && linke_taste()) {
        if (!g.zieht) {
            g.x = App_Mouse_X() - s.x;
            g.y = App_Mouse_Y() - s.y;
        }
        g.zieht = true;
    } else {
        g.zieht = false;
    }
}

bool Fenster_Griff_Folgen(Fenster_Griff& g, Screen_Icon& s, int lo_x, int hi_x, int lo_y)
{
    if (!g.zieht) return false;
    if (!linke_taste()) {
        g.zieht = false;
        return true;
    }
    s.x = static_cast<int16_t>(std::clamp(App_Mouse_X() - g.x, lo_x, hi_x));
    // lo_y must not exceed LEISTE_OBEN - s.hoehe, since std::clamp needs ordered bounds; a window
    // 200 high stops at y 365.
    s.y = static_cast<int16_t>(std::clamp(App_Mouse_Y() - g.y, lo_y, LEISTE_OBEN - s.hoehe));
    return true;
}

#include "screens/werbung_screen.h"

#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_1734 = {1734, 14, {}, {}, false};
} // namespace

void Werbung_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_1734); }

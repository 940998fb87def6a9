#include "screens/statistik_screen.h"

#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_1760 = {1760, 29, {}, {}, false};
} // namespace

void Statistik_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_1760); }

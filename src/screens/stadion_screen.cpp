#include "screens/stadion_screen.h"

#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_1720 = {1720, 15, {}, {}, false};
} // namespace

void Stadion_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_1720); }

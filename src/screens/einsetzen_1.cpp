#include "screens/einsetzen_1.h"

#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_2401 = {2401, 1, {}, {}, false};
} // namespace

void E1_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_2401); }

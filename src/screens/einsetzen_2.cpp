#include "screens/einsetzen_2.h"

#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_2438 = {2438, 2, {}, {}, false};
} // namespace

void E2_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_2438); }

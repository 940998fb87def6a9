#include "screens/taktik.h"

#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_2505 = {2505, 3, {}, {}, false};
} // namespace

void Taktik_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_2505); }

#include "matchview/finanz.h"

#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_1731 = {1731, 16, {}, {}, false};
} // namespace

void Finanz_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_1731); }

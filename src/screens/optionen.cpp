#include "screens/optionen.h"

#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_1746 = {1746, 20, {}, {}, false};
} // namespace

void Optionen_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_1746); }

#include "screens/trainingslager.h"

#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_3537 = {3537, 6, {}, {}, false};
} // namespace

void Trainingslager_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_3537); }

#include "screens/bank_screen.h"

#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_2499 = {2499, 13, {}, {}, false};
} // namespace

void Bank_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_2499); }

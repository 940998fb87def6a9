#include "screens/transfer.h"

#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_3310 = {3310, 4, {}, {}, false};
} // namespace

void Transfer_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_3310); }

#include "screens/disk.h"

#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_1701 = {1701, 18, {}, {}, false};
Leerscreen screen_1715 = {1715, 19, {}, {}, false};
} // namespace

void Disk_Screen_Laden_Oeffnen() { Leerscreen_Oeffnen(screen_1701); }
void Disk_Screen_Speichern_Oeffnen() { Leerscreen_Oeffnen(screen_1715); }

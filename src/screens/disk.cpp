#include "screens/disk.h"

#include "menu/leerscreen.h"
#include "season/season.h"

#include <cstring>

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_1701 = {1701, 18, {}, {}, false};
Leerscreen screen_1715 = {1715, 19, {}, {}, false};
} // namespace

void Disk_Screen_Laden_Oeffnen() { Leerscreen_Oeffnen(screen_1701); }
void Disk_Screen_Speichern_Oeffnen() { Leerscreen_Oeffnen(screen_1715); }

// Until the panel takes a description from the manager, a save is described by its day.
void Disk_Screen_Get_Spielstand_Name(int, char* name)
{
    if (!name) return;
    std::memset(name, 0, 30);
    std::strncpy(name, Kalender_Datum_Text_Kurz(-1, 1), 29);
}

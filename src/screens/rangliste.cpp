#include "screens/rangliste.h"

#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_1742 = {1742, 11, {}, {}, false};
Leerscreen screen_1760 = {1760, 29, {}, {}, false};
} // namespace

void Rangliste_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_1742); }
void Erfolge_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_1760); }
// The screen reads the rankings at every drawing.
void Rangliste_Screen_Aktualisieren() {}

#include "screens/wettbewerb_screen.h"

#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_815 = {815, 8, {}, {}, false};
Leerscreen screen_837 = {837, 9, {}, {}, false};
Leerscreen screen_849 = {849, 10, {}, {}, false};
} // namespace

void Wettbewerb_Screen_1_Oeffnen() { Leerscreen_Oeffnen(screen_815); }
void Wettbewerb_Screen_2_Oeffnen() { Leerscreen_Oeffnen(screen_837); }
void Wettbewerb_Screen_3_Oeffnen() { Leerscreen_Oeffnen(screen_849); }

#include "screens/training.h"
#include "screens/training_test.h"

// The training screen does not exist yet, so there is nothing to refresh.
void Spieler_Training_Screen_Aktualisieren() {}

#include "menu/leerscreen.h"

namespace {
// Until the screen is built it shows its title over the empty work area.
Leerscreen screen_3466 = {3466, 5, {}, {}, false};
} // namespace

void Training_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_3466); }
namespace {
Compi_Training_Fn compi_hook = nullptr;
}

// The training screens are not built yet: the computer trains nobody.
void Compi_Training_Team(int team)
{
    if (compi_hook) compi_hook(team);
}

void Compi_Training_Hook_Setzen(Compi_Training_Fn fn) { compi_hook = fn; }

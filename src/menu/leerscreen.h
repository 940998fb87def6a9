// A screen that is not built yet: its main icon over the work area with the screen's
// title, so that the main menu can open it and the next screen clears it away.
#pragma once
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"

struct Leerscreen {
    int icon;          // the screen's main icon
    int titel_eintrag; // its title: entry of MENUE_SCREEN
    Screen_Icon tabelle[2];
    Icon_Text_Eintrag titel;
    bool gebaut;
};

// Nothing when the main icon is on the screen; else clears the work area (the bar and
// status icons stay) and adds the icon with its title.
void Leerscreen_Oeffnen(Leerscreen& screen);
// Takes the screen off again.
void Leerscreen_Schliessen(Leerscreen& screen);

// The sponsor screen: the active club's advertising contracts, the pending offer, and
// the buttons that accept it, look for the next one and switch the automatic
// management on or off.
#pragma once
#include "screens/screens.h"

struct Screen_Icon;

constexpr int WERBUNG_SCREEN_TAFEL = 1734;
constexpr int WERBUNG_SCREEN_ANNEHMEN = 1735;
constexpr int WERBUNG_SCREEN_SUCHEN = 1736;
constexpr int WERBUNG_SCREEN_AUTOMATIK = 1737;

void Werbung_Screen_Klick(Screen_Icon* icon, int event);
void Werbung_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
// Opens the screen (main icon 1734) unless it is on the screen already.
void Werbung_Screen_Oeffnen();

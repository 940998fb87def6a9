// The team strength statistics: a plain text screen for checking the balance of the
// loaded data, opened by one of the calendar's developer actions.
#pragma once
#include "screens/screens.h"

struct Screen_Icon;

constexpr int STAERKE_SCREEN_ICON = 867;

void Staerke_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int flag);

// ---- what the game-state loop calls
// The developer's check of the data: strength spread per competition, the transfer
// market by stars, attributes per player, clubs short of players (main icon 867).
void Staerke_Screen_Oeffnen();

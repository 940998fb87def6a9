// The line-up screen.
#pragma once
#include "screens/screens.h"

struct Screen_Icon;

// Clears the selection marks of the rows.
void E1_Screen_Markierungen_Loeschen();

// The rows of the squad (icons 2403-2422, by line-up slot).
void E1_Screen_Zeile_Ereignis(Screen_Icon* icon, int event);
void E1_Screen_Zeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
const char* E1_Screen_Tooltip(Screen_Icon* icon);

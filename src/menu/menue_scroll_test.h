// What only the tests reach of menue_scroll: the game itself never calls these.
#pragma once
#include "menu/menue_scroll.h"

// Forgets the last callback and step (a new game).
void Menue_Scrollbar_Gedaechtnis_Loeschen();

// The content bitmap of a scroll screen.
Rastport* Menue_Screen_Icon_Scroll_Bitmap(int nummer);

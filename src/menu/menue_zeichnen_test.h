// What only the tests reach of menue_zeichnen: the game itself never calls these.
#pragma once
#include "menu/menue_zeichnen.h"

void Spielerzeile_Beobachter_Setzen(Spielerzeile_Bild_Fn bild, Spielerzeile_Text_Fn text);

// What only the tests reach of training: the game itself never calls these.
#pragma once
#include "screens/training.h"

// The player the screen has chosen, -1 before the first build.
int Spieler_Training_Screen_Spieler();
// The attribute a session would train for the chosen player: the one he learns, else
// the window's current one; -1 when none.
int Spieler_Training_Screen_Attribut();
// The window: previous, current, next (-1 empty).
void Spieler_Training_Screen_Fenster(int aus[3]);

// What only the tests reach of editor: the game itself never calls these.
#pragma once
#include "screens/editor.h"

const int* Editor_Screen_Teamliste(int* anzahl);
int Editor_Screen_Sterne_Spieler();
int Editor_Screen_Zeile_Team(int zeile);
int Editor_Screen_Tab_Index();
bool Editor_Screen_Weiter_Flag();

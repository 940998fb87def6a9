// What only the tests reach of editor_attribute: the game itself never calls these.
#pragma once
#include "screens/editor_attribute.h"

int Editor_Attribute_Spieler();
// What the window shows, for tests.
int Editor_Attribute_Zeilen();
int Editor_Attribute_Zeile_Attribut(int zeile);  // rows 1..47
int Editor_Attribute_Zeile_Zustand(int zeile);

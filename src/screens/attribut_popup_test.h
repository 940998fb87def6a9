// What only the tests reach of attribut_popup: the game itself never calls these.
#pragma once
#include "screens/attribut_popup.h"

// The active places as the pop-up knows them (-1 free).
void Attribut_Popup_Aktive_Liste(int liste[3]);

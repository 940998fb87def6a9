// What only the tests reach of stadion: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "club/stadion.h"

int Stadion_Loeschen(int team);
int Stadion_Get_Max_Kapazitaet(int modell);
void Stadion_Set_Cache_Ungueltig();

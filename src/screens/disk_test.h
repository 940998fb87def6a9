// What only the tests reach of disk: the game itself never calls these.
#pragma once
#include "screens/disk.h"

// The selected slot, -1 none.
int Disk_Screen_Gewaehlt();
// The cached header of a slot (NULL outside 0..9).
Spielstand_Info* Disk_Screen_Kopf(int slot);

// What only the tests reach of menue_bildcache: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "menu/menue_bildcache.h"

void Menue_Slave_Rastport_Befreien(int nummer, Screen_Icon* icon);

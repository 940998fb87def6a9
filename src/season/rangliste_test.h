// What only the tests reach of rangliste: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "season/rangliste.h"

int Rangliste_Internet_Client_Neu_Holen(int team);

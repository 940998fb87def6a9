// The league tables screen: what the computer transfers ask of it.
#pragma once
#include "screens/screens.h"

// Tests stand in for the competition list; nullptr restores it.
using Tabelle_Sammeln_Fn = int (*)(int* liste, int modus);
void Tabelle_Screen_Sammeln_Set_Hook(Tabelle_Sammeln_Fn fn);

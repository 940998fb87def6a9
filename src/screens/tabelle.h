// The league tables screen: what the computer transfers ask of it.
#pragma once

// Fills the list with the competitions of the competition list; their count.
int Tabelle_Screen_Wettbewerbe_Sammeln(int* liste, int modus);
// Tests stand in for the competition list; nullptr restores it.
using Tabelle_Sammeln_Fn = int (*)(int* liste, int modus);
void Tabelle_Screen_Sammeln_Set_Hook(Tabelle_Sammeln_Fn fn);
